#!/bin/bash
# `make autopkgtest`, as root: the autopkgtest of the source package in OUT (its debian/tests),
# run by autopkgtest's chroot back end against the .deb the clean chroot of SUITE built from it
# (OUT/chroot-check, `make chroot-deb`), in a throwaway copy of that release's base chroot
# (chroot-base.sh), so the host gets none of the test's packages. The copy gets /proc and /dev in
# a mount namespace of its own, which ends with the run.
#   autopkgtest-chroot.sh OUT [SUITE]
set -euo pipefail
out=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
suite=${2:-$(sh "$here/debian-suite.sh")}
fail() { echo "autopkgtest-chroot: $suite: $*" >&2; exit 1; }

[ "$(id -u)" = 0 ] || fail "the chroot back end needs root: run it as root"
command -v autopkgtest >/dev/null || fail "autopkgtest is missing (make deps)"
deb=$(ls "$out"/chroot-check/marble-path_*.deb 2>/dev/null | head -n 1)
dsc=$(ls "$out"/marble-path_*.dsc 2>/dev/null | head -n 1)
[ -n "$deb" ] && [ -n "$dsc" ] || fail "no package in $out/chroot-check: make chroot-deb SUITE=$suite first"
root=$(mktemp -d "${TMPDIR:-/tmp}/marble-path-autopkgtest-XXXXXX")
trap 'rm -rf "$root"' EXIT
bash "$here/chroot-base.sh" "$root/.base" "$suite" || exit 1 # it said what failed
base=$(cat "$root/.base")
rm "$root/.base"
tar -C "$root" -xf "$base"

log=$out/autopkgtest.log
status=0
unshare --mount --propagation private sh -c '
    root=$1; shift
    mount -t proc proc "$root/proc" && mount --rbind /dev "$root/dev" &&
    mount -t tmpfs tmpfs "$root/dev/shm" && exec "$@"' sh "$root" \
    autopkgtest "$deb" "$dsc" -- chroot "$root" >"$log" 2>&1 || status=$?
# The test's own lines and autopkgtest's summary.
grep -E '^(play-installed|play_one_move|autopkgtest \[[0-9:]+\]: (test|@@@@)|[a-z-]+ +(PASS|FAIL|SKIP))' "$log" || true
case $status in
    0) echo "autopkgtest: $suite: passed (log: $log)" ;;
    8) fail "autopkgtest found no test to run (log: $log)" ;;
    *) why=$(grep -m 1 -E 'Failed to fetch|Temporary failure|Could not resolve|Unable to connect' "$log" ||
           grep -E 'ERROR|FAIL' "$log" | tail -n 1 || true)
       fail "autopkgtest ended with $status: $why (log: $log)" ;;
esac
