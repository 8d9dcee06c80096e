#!/bin/bash
# `make chroot-test`, as root: the README's test command as a new contributor meets it on a fresh
# machine of SUITE: a clone of the last commit in a fresh copy of that release's base chroot
# (chroot-base.sh: minimal, build-essential), and `make test` run there as root, which installs
# the developers' packages itself and runs every check, the end-to-end ones included. Xvfb,
# weston, openbox and D-Bus get /proc, /sys, /dev and a tmpfs on /tmp and /dev/shm, mounted in a
# mount namespace of its own that ends with the run. Ends with make's status; the log is OUT/log.
# CHROOT_TARGETS names other targets to run there instead (`test release-builds fuzz`).
#   chroot-test.sh SUITE [JOBS [OUT]]
set -euo pipefail
here=$(dirname "$(realpath "$0")")
suite=${1:-$(sh "$here/debian-suite.sh")}
jobs=${2:-$(nproc)}
out=${3:-build-chroot-test-$suite}
fail() { echo "chroot-test: $suite: $*" >&2; exit 1; }
targets=${CHROOT_TARGETS:-test}
started=$(date +%s)

[ "$(id -u)" = 0 ] || fail "debootstrap and chroot need root: run it as root"
for tool in unshare chroot git; do
    command -v "$tool" >/dev/null || fail "$tool is missing (make deps)"
done
tree=$(git -C "$here/.." rev-parse --show-toplevel)
commit=$(git -C "$tree" rev-parse --short HEAD)
mkdir -p "$out"
out=$(realpath "$out")
work=$(mktemp -d "${TMPDIR:-/tmp}/marble-path-chroot-test-XXXXXX")
trap 'rm -rf "$work"' EXIT
bash "$here/chroot-base.sh" "$work/base" "$suite" || exit 1 # it said what failed
root=$work/root
mkdir -p "$root"
tar -C "$root" -xf "$(cat "$work/base")"
# The contributor's checkout: a clone, so the format check finds the files git tracks.
git clone -q --no-hardlinks "$tree" "$root/root/marble-path"
git -C "$root/root/marble-path" checkout -q "$(git -C "$tree" rev-parse HEAD)"

log=$out/log
echo "== make $targets JOBS=$jobs as root in a fresh $suite chroot, commit $commit (log: $log)"
status=0
unshare --mount --propagation private sh -c '
    root=$1; shift
    mount -t proc proc "$root/proc" && mount -t sysfs sysfs "$root/sys" &&
    mount --rbind /dev "$root/dev" && mount -t tmpfs tmpfs "$root/dev/shm" &&
    mount -t tmpfs tmpfs "$root/tmp" && exec chroot "$root" "$@"' sh "$root" \
    env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LANG=C.UTF-8 TERM=dumb sh -c 'cd /root/marble-path && exec make $2 JOBS="$1"' sh "$jobs" "$targets" \
    >"$log" 2>&1 || status=$?
# What a contributor reads at the end: ctest's summary and the tests that failed, if any.
grep -E '^(installing:|format check:|[0-9]+% tests passed|Total Test time|The following tests FAILED)' "$log" || true
sed -n '/^The following tests FAILED/,/^[^ \t]/p' "$log" | grep -E '^[[:space:]]+[0-9]+ - ' || true
cp "$root/root/marble-path/build/Testing/Temporary/LastTest.log" "$out/LastTest.log" 2>/dev/null || true
took=$(( $(date +%s) - started ))
[ "$status" = 0 ] || { tail -n 5 "$log"; fail "make $targets ended with $status after $took s (log: $log)"; }
echo "chroot-test: $suite: make $targets passed in $took s (log: $log)"
