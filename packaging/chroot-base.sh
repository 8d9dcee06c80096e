#!/bin/bash
# The base of the clean builds and of the autopkgtest, as root: a minimal bookworm chroot with
# build-essential and an unprivileged user "builder", made by debootstrap from this machine's own
# apt sources and kept as a tarball in CACHE (default /var/cache/marble-path-chroot) under a key
# of those sources, so later runs on this machine start from it; another machine, or changed
# sources, makes its own. Writes the tarball's path into PATH_FILE; says what it does on stdout,
# and what failed in one line on stderr.
#   chroot-base.sh PATH_FILE
set -euo pipefail
path_file=$1
cache=${MARBLE_CHROOT_CACHE:-/var/cache/marble-path-chroot}
suite=bookworm
fail() { echo "chroot-base: $*" >&2; exit 1; }

[ "$(id -u)" = 0 ] || fail "debootstrap and chroot need root: run it as root"
command -v debootstrap >/dev/null || fail "debootstrap is missing (make deps)"

# The machine's Debian sources for the suite: every enabled list whose keys are Debian's own
# (a third-party key isn't in the chroot), and the first archive URI among them for debootstrap.
sources=$(mktemp -d)
fresh=
trap 'rm -rf "$sources"; [ -z "$fresh" ] || rm -rf "$fresh"' EXIT
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && grep -q "$suite" "$file" || continue
    if grep -io 'signed-by[:=] *[^] ]*' "$file" | grep -vq 'debian-archive-keyring'; then
        echo "chroot-base: leaving out $file (its key isn't Debian's)"
        continue
    fi
    cp "$file" "$sources/$(basename "$file" | sed 's/^sources\.list$/host.list/')"
done
mirror=$(cat "$sources"/*.list 2>/dev/null | awk -v s="$suite" '
    $1 == "deb" { for (i = 2; i <= NF; ++i) if ($i == s) { print $(i - 1); exit } }' || true)
if [ -z "$mirror" ]; then
    mirror=$(cat "$sources"/*.sources 2>/dev/null | awk -v s="$suite" '
        /^[[:space:]]*$/ { if (deb && suite && uri) { print uri; exit } deb = suite = 0; uri = "" }
        /^Types:/ { deb = / deb( |$)/ }
        /^Suites:/ { for (i = 2; i <= NF; ++i) if ($i == s) suite = 1 }
        /^URIs:/ { uri = $2 }
        END { if (deb && suite && uri) print uri }' | head -n 1 || true)
fi
[ -n "$mirror" ] || fail "no Debian $suite archive in /etc/apt/sources.list or sources.list.d"

# The key: the sources, debootstrap's version and this recipe; a change to any makes a new base.
recipe="minbase no-merged-usr build-essential user:builder v2"
key=$( { cat "$sources"/*; echo "$mirror $recipe"; dpkg-query -W -f='${Version}' debootstrap; } |
    sha256sum | cut -c1-16)
base=$cache/$suite-$key.tar
if [ -s "$base" ]; then
    echo "== base chroot from the cache: $base"
else
    echo "== debootstrap $suite from $mirror into a new base chroot (cache: $base)"
    mkdir -p "$cache"
    fresh=$(mktemp -d "$cache/new-XXXXXX")
    log=$cache/debootstrap.log
    debootstrap --variant=minbase --no-merged-usr --include=build-essential "$suite" "$fresh/root" "$mirror" \
        >"$log" 2>&1 ||
        fail "debootstrap of $suite from $mirror failed (no network to the apt sources?): $(grep -E '^[EW]:' "$log" | tail -n 1) (log: $log)"
    rm -f "$fresh"/root/etc/apt/sources.list
    cp "$sources"/* "$fresh/root/etc/apt/sources.list.d/"
    chroot "$fresh/root" useradd --create-home --home-dir /build --shell /bin/sh builder
    chroot "$fresh/root" apt-get clean
    tar -C "$fresh/root" -cf "$fresh/base.tar" .
    mv "$fresh/base.tar" "$base"
    echo "base chroot kept: $base ($(du -h "$base" | cut -f1)); older ones stay until removed by hand"
fi
echo "$base" >"$path_file"
