#!/bin/bash
# `make piuparts`, as root: piuparts on the .deb the clean chroot of SUITE built (OUT/chroot-check,
# `make chroot-deb`): installed with its dependencies into a minimal chroot of SUITE, removed and
# purged, and the chroot compared with what it was before (no file left, none changed). The
# minimal chroot piuparts makes from this machine's Debian mirror is kept as a tarball in the
# same cache as the base chroots, under a key of the release, the mirror and piuparts' version.
#   piuparts-chroot.sh OUT [SUITE]
set -euo pipefail
out=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
suite=${2:-$(sh "$here/debian-suite.sh")}
cache=${MARBLE_CHROOT_CACHE:-/var/cache/marble-path-chroot}
fail() { echo "piuparts-chroot: $suite: $*" >&2; exit 1; }

[ "$(id -u)" = 0 ] || fail "piuparts makes chroots: run it as root"
command -v piuparts >/dev/null || fail "piuparts is missing (make piuparts installs it)"
deb=$(ls "$out"/chroot-check/marble-path_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no package in $out/chroot-check: make chroot-deb SUITE=$suite first"
# The mirror the base chroot of SUITE was made from (chroot-base.sh wrote it into the base).
work=$(mktemp -d "${TMPDIR:-/tmp}/marble-path-piuparts-XXXXXX")
trap 'rm -rf "$work"' EXIT
bash "$here/chroot-base.sh" "$work/base" "$suite" >/dev/null || exit 1 # it said what failed
mirror=$(tar -xOf "$(cat "$work/base")" ./etc/apt/sources.list.d/debian.list |
    awk -v s="$suite" '$1 == "deb" && $3 == s { print $2; exit }')
[ -n "$mirror" ] || fail "the base chroot names no $suite archive"

options=(-d "$suite" -m "$mirror" --no-upgrade-test)
# debconf since Debian 13 keeps its scratch folder /var/cache/debconf/tmp.ci, which the
# dependencies' maintainer scripts make: piuparts 1.6 ignores it itself, Debian 12's 1.1 doesn't
# know it yet.
options+=(--ignore=/var/cache/debconf/tmp.ci/)
# sid's Release file may be past its Valid-Until on this mirror (see chroot-base.sh).
[ "$suite" != sid ] || options+=(--no-check-valid-until)
key=$(echo "$suite $mirror $(dpkg-query -W -f='${Version}' piuparts) v1" | sha256sum | cut -c1-16)
tarball=$cache/piuparts-$suite-$key.tgz
exec 9>"$cache/piuparts-$suite-$key.lock"
flock 9
if [ -s "$tarball" ]; then
    echo "== piuparts on $(basename "$deb"), in a minimal $suite chroot from the cache: $tarball"
    options+=(-b "$tarball")
else
    echo "== piuparts on $(basename "$deb"), in a new minimal $suite chroot from $mirror (kept: $tarball)"
    options+=(-s "$work/piuparts.tgz")
fi
log=$out/piuparts.log
status=0
timeout 1800 piuparts "${options[@]}" "$deb" >"$log" 2>&1 || status=$?
if [ "$status" != 0 ]; then
    grep -E '^[0-9:.]+s (ERROR|FAIL)' "$log" | head -n 5 || tail -n 5 "$log"
    fail "piuparts ended with $status (log: $log)"
fi
# The chroot piuparts made is kept only once its run passed: a failed or stopped run caches none.
[ ! -s "$work/piuparts.tgz" ] || mv "$work/piuparts.tgz" "$tarball"
grep -E 'PASS:' "$log" | tail -n 3 || true
echo "piuparts-chroot: $suite: passed (log: $log)"
