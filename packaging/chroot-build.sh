#!/bin/bash
# `make chroot-deb`, as root: the source package `make deb-source` left in OUT, built by an
# unprivileged user in a fresh minimal chroot of SUITE (bookworm, trixie or sid) that holds only
# build-essential and the Build-Depends: first with the nocheck profile (and only the
# Build-Depends it keeps), then with the tests, the source package again beside the binary ones;
# then that release's lintian on both, where an error or a warning fails the build.
# The base chroot comes from chroot-base.sh: debootstrap from this machine's own Debian mirror,
# cached on this machine under a key of the release and those sources.
#   chroot-build.sh OUT [JOBS [SUITE]]
set -euo pipefail
out=$(realpath "$1")
jobs=${2:-2}
here=$(dirname "$(realpath "$0")")
suite=${3:-$(sh "$here/debian-suite.sh")}
fail() { echo "chroot-build: $suite: $*" >&2; exit 1; }
step() { echo "== $*"; }
started=$(date +%s)

[ "$(id -u)" = 0 ] || fail "debootstrap and chroot need root: run it as root"
for tool in unshare chroot dpkg-source; do
    command -v "$tool" >/dev/null || fail "$tool is missing (make deps)"
done
dsc=$(ls "$out"/marble-path_*.dsc 2>/dev/null | head -n 1)
[ -n "$dsc" ] || fail "no source package in $out: make deb-source SUITE=$suite first"

work=$(mktemp -d "${TMPDIR:-/tmp}/marble-path-chroot-XXXXXX")
trap 'rm -rf "$work"' EXIT
bash "$here/chroot-base.sh" "$work/base" "$suite" || exit 1 # it said what failed
base=$(cat "$work/base")
root=$work/root
mkdir -p "$root"
tar -C "$root" -xf "$base"
mkdir -p "$root/build/source"
# The .dsc and the files it lists (its Checksums-Sha256 lines: " SUM SIZE NAME").
cp "$dsc" "$root/build/source/"
for part in $(awk '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 } on { print $3 }' "$dsc"); do
    cp "$(dirname "$dsc")/$part" "$root/build/source/"
done
chroot "$root" chown -R builder:builder /build

# Everything inside runs in a mount namespace of its own: /proc and /dev go when it ends, however
# it ends. The user's build gets a plain environment, as a build daemon's would.
inside() { # LOG COMMAND...: runs COMMAND in the chroot as root, its output to LOG
    local log=$1
    shift
    unshare --mount --propagation private sh -c '
        root=$1; shift
        mount -t proc proc "$root/proc" && mount --rbind /dev "$root/dev" &&
        mount -t tmpfs tmpfs "$root/dev/shm" && exec chroot "$root" "$@"' sh "$root" \
        env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 "$@" \
        >>"$log" 2>&1
}
as_builder() { # LOG DIR COMMAND...: as the user builder in DIR of the chroot
    local log=$1 dir=$2
    shift 2
    inside "$log" setpriv --reuid=builder --regid=builder --init-groups \
        env HOME=/build sh -c 'cd "$1" && shift && exec "$@"' sh "$dir" "$@"
}

apt_log=$out/chroot-apt.log
: >"$apt_log"
# The line of the apt log that says why: a fetch that failed, else apt's last error.
why() {
    grep -m 1 'Failed to fetch' "$apt_log" ||
        grep -m 1 -E 'Temporary failure|Could not resolve|Unable to connect' "$apt_log" ||
        grep -E '^(E|Err):' "$apt_log" | tail -n 1
}
step "apt-get update in the chroot"
# apt-get update ends with 0 when it only warns that it could fetch nothing: read its log too.
if ! inside "$apt_log" apt-get update ||
    grep -q -E 'Failed to fetch|Temporary failure|Could not resolve|Unable to connect' "$apt_log"; then
    fail "apt-get update in the chroot failed (no network to the apt sources?): $(why) (log: $apt_log)"
fi

dsc_name=$(basename "$dsc")
build_once() { # NAME PROFILE(nocheck or empty)
    local name=$1 profile=$2 log=$out/chroot-$1.log start
    : >"$log"
    step "build-dependencies ${profile:+for the $profile profile }(apt-get build-dep)"
    inside "$apt_log" apt-get build-dep -y -q ${profile:+-P $profile} "/build/source/$dsc_name" ||
        fail "apt-get build-dep in the chroot failed: $(why) (log: $apt_log)"
    rm -rf "$root/build/$name"
    as_builder "$log" /build mkdir "$name"
    as_builder "$log" /build dpkg-source -x "source/$dsc_name" "$name/marble-path" ||
        fail "dpkg-source -x failed (log: $log)"
    as_builder "$log" /build sh -c 'cp source/marble-path_*.orig.tar.* "$1"/' sh "$name"
    # With the tests, the source package is built again too, for lintian to see it beside them.
    local what=-b
    [ -n "$profile" ] || what=-F
    step "dpkg-buildpackage $what as builder${profile:+, profile $profile} (log: $log)"
    start=$(date +%s)
    as_builder "$log" "/build/$name/marble-path" env DEB_BUILD_OPTIONS="parallel=$jobs${profile:+ $profile}" \
        ${profile:+DEB_BUILD_PROFILES=$profile} dpkg-buildpackage -us -uc $what ||
        { tail -n 30 "$log"; fail "dpkg-buildpackage in the chroot failed${profile:+ ($profile)} (log: $log)"; }
    rm -rf "${out:?}/chroot-$name"
    mkdir -p "$out/chroot-$name"
    cp "$root/build/$name"/marble-path*_* "$out/chroot-$name/"
    echo "-- the log's end (${profile:-with the tests}), $(( $(date +%s) - start )) s:"
    grep -E '^(ctest|[0-9]+% tests passed|Total Test time|   dh_auto_test)' "$log" | tail -n 4 || true
    tail -n 8 "$log"
}
# nocheck first, in the chroot with the Build-Depends that profile keeps; the others come then.
build_once nocheck nocheck
build_once check ""

# The release's own lintian on the source and binary packages of the build with the tests: every
# tag down to the pedantic and experimental ones printed, an error or a warning fails it.
step "lintian of $suite on the source and binary packages"
inside "$apt_log" apt-get install -y -q --no-install-recommends lintian ||
    fail "apt-get install lintian in the chroot failed: $(why) (log: $apt_log)"
lintian_log=$out/chroot-lintian.log
: >"$lintian_log"
changes_name=$(cd "$root/build/check" && ls marble-path_*.changes)
as_builder "$lintian_log" /build/check lintian --version || true
status=0
as_builder "$lintian_log" /build/check lintian --fail-on error,warning -I -E --pedantic "$changes_name" ||
    status=$?
grep -E '^[EWIPXO]: ' "$lintian_log" || echo "lintian: no tag at all (errors, warnings, informational, pedantic, experimental)"
[ "$status" = 0 ] || fail "lintian found errors or warnings (log: $lintian_log)"
grep -q '\.dsc$' "$root/build/check/$changes_name" || fail "$changes_name holds no source package"
echo "lintian $(head -n 1 "$lintian_log" | sed 's/^Lintian v//'): no error, no warning on source and binary"

step "packages built in the chroot"
ls -1 "$out"/chroot-check/ "$out"/chroot-nocheck/
grep -H '^Build-Tainted-By' "$out"/chroot-*/*.buildinfo || echo "buildinfo: not tainted"
echo "chroot-build: $suite: both builds and lintian passed in $(( $(date +%s) - started )) s"
