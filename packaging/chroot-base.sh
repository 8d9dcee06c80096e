#!/bin/bash
# The base of the clean builds, the autopkgtests and the in-chroot test runs, as root: a minimal
# chroot of one Debian release (bookworm, trixie or sid) with build-essential and an unprivileged
# user "builder", made by debootstrap from this machine's own Debian mirror and kept as a tarball
# in CACHE (default /var/cache/marble-path-chroot) under a key of the release, those sources and
# this recipe, so later runs on this machine start from it; another machine, or changed sources,
# makes its own. Writes the tarball's path into PATH_FILE; says what it does on stdout, and what
# failed in one line on stderr.
#   chroot-base.sh PATH_FILE [SUITE]   (SUITE: this machine's release unless given)
set -euo pipefail
path_file=$1
here=$(dirname "$(realpath "$0")")
suite=${2:-$(sh "$here/debian-suite.sh")}
cache=${MARBLE_CHROOT_CACHE:-/var/cache/marble-path-chroot}
fail() { echo "chroot-base: $suite: $*" >&2; exit 1; }

case $suite in
    bookworm | trixie | sid) ;;
    *) fail "not a release this package is built for (bookworm, trixie, sid)" ;;
esac
[ "$(id -u)" = 0 ] || fail "debootstrap and chroot need root: run it as root"
command -v debootstrap >/dev/null || fail "debootstrap is missing (make deps)"
command -v wget >/dev/null || fail "wget is missing (debootstrap fetches with it)"
host=$(sh "$here/debian-suite.sh")

# The machine's Debian archive entries, one "URI SUITE COMPONENTS" line each, from the one-line
# lists and the deb822 .sources: only enabled "deb" entries whose key is Debian's own (a
# third-party key isn't in the chroot).
entries() {
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        awk '$1 == "deb" {
            i = 2; opts = ""
            if ($2 ~ /^\[/) { while (i <= NF) { opts = opts " " $i; if ($i ~ /\]$/) break; ++i } ++i }
            if (opts ~ /signed-by=/ && opts !~ /debian-archive-keyring/) next
            line = $i " " $(i + 1); for (j = i + 2; j <= NF; ++j) line = line " " $j; print line }' "$file"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk 'function flush() {
                if (deb && on && uris != "" && (key == "" || key ~ /debian-archive-keyring/))
                    for (u in U) for (s in S) print U[u], S[s], comps
                deb = 0; on = 1; uris = ""; key = ""; comps = ""; delete U; delete S }
            BEGIN { flush() }
            /^[[:space:]]*$/ { flush(); next }
            /^#/ { next }
            /^Types:/ { deb = / deb( |$)/ }
            /^Enabled:/ { on = ($2 != "no") }
            /^URIs:/ { uris = $2; for (i = 2; i <= NF; ++i) U[i] = $i }
            /^Suites:/ { for (i = 2; i <= NF; ++i) S[i] = $i }
            /^Components:/ { comps = $2; for (i = 3; i <= NF; ++i) comps = comps " " $i }
            /^Signed-By:/ { key = $2 }
            END { flush() }' "$file"
    done
}
# The chroot's own list: the machine's entries for its release carried over to SUITE (bookworm,
# bookworm-updates, bookworm-security become trixie, trixie-updates, trixie-security); sid has
# no updates or security suites, so it keeps the plain one alone.
sources=$(entries | awk -v host="$host" -v suite="$suite" '
    { s = $2; rest = ""; for (i = 3; i <= NF; ++i) rest = rest " " $i }
    s == host || s == suite { print "deb " $1 " " suite rest; next }
    suite != "sid" && (s == host "-updates" || s == host "-security") {
        sub("^" host, suite, s); print "deb " $1 " " s rest }' | LC_ALL=C sort -u)
mirror=$(echo "$sources" | awk -v s="$suite" '$3 == s { print $2; exit }')
[ -n "$mirror" ] ||
    fail "no Debian archive in /etc/apt/sources.list or sources.list.d to make it from"

# The key: the release, its sources, debootstrap's version and this recipe; a change to any makes
# a new base. bookworm's buildds had no merged /usr; trixie and sid have nothing else.
options="--variant=minbase --include=build-essential"
[ "$suite" != bookworm ] || options="$options --no-merged-usr"
recipe="$options user:builder stamp v3"
key=$( { echo "$sources"; echo "$suite $mirror $recipe"; dpkg-query -W -f='${Version}' debootstrap; } |
    sha256sum | cut -c1-16)
base=$cache/$suite-$key.tar
stamp=etc/marble-path-base # written last, before the tarball: a base without it is half made
mkdir -p "$cache"
# One run makes a base at a time; another one waits for it, then takes it from the cache.
exec 9>"$cache/$suite-$key.lock"
flock 9
if [ "$suite" = sid ]; then
    echo "chroot-base: sid: apt in the chroot accepts a Release file past its Valid-Until (Acquire::Check-Valid-Until=false)"
fi
if [ -e "$base" ] && ! tar -tf "$base" "./$stamp" >/dev/null 2>&1; then
    echo "chroot-base: $suite: $base is half made (no $stamp in it): removed, making it again"
    rm -f "$base"
fi
if [ -s "$base" ]; then
    echo "== base chroot of $suite from the cache: $base"
    echo "$base" >"$path_file"
    exit 0
fi

fresh=$cache/new-$suite-$key
trap 'rm -rf "$fresh"' EXIT
if [ -e "$fresh" ]; then
    # debootstrap runs in a mount namespace of its own, so a stopped run leaves no mount here;
    # one that is there all the same (made by hand) is not removed through.
    ! grep -qF " $fresh/" /proc/mounts ||
        fail "$fresh, left half made by a run that was stopped, still has mounts: unmount them, then run again"
    echo "chroot-base: $suite: removing $fresh, left half made by a run that was stopped"
    rm -rf "$fresh"
fi
mkdir -p "$fresh"
# A mirror that doesn't answer is one line and exit 1, not a debootstrap that waits for ever.
release_url=$mirror/dists/$suite/Release
wget -q -T 20 -t 2 -O "$fresh/Release" "$release_url" ||
    fail "cannot fetch $release_url (wget exit $?): is the mirror reachable?"
echo "== debootstrap $suite from $mirror into a new base chroot (cache: $base)"
log=$cache/debootstrap-$suite.log
# shellcheck disable=SC2086 # $options is a list
timeout 1800 unshare --mount --propagation private debootstrap $options "$suite" "$fresh/root" "$mirror" >"$log" 2>&1 ||
    fail "debootstrap from $mirror failed: $(grep -E '^[EW]:' "$log" | tail -n 1) (log: $log)"
rm -f "$fresh"/root/etc/apt/sources.list
echo "$sources" >"$fresh/root/etc/apt/sources.list.d/debian.list"
if [ "$suite" = sid ]; then
    echo 'Acquire::Check-Valid-Until "false";' >"$fresh/root/etc/apt/apt.conf.d/50marble-path-valid-until"
fi
chroot "$fresh/root" useradd --create-home --home-dir /build --shell /bin/sh builder
chroot "$fresh/root" apt-get clean
echo "$suite $key" >"$fresh/root/$stamp"
tar -C "$fresh/root" -cf "$fresh/base.tar" .
mv "$fresh/base.tar" "$base"
echo "base chroot kept: $base ($(du -h "$base" | cut -f1)); older ones stay until removed by hand"
echo "$base" >"$path_file"
