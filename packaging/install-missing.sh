#!/bin/sh
# The Debian packages named that aren't installed: as root, installed with apt-get, which waits
# up to APT_LOCK_WAIT seconds (300 unless set) for the apt and dpkg locks another apt or dpkg
# holds; as another user, named in the one apt-get line to run, and the caller stops. A failure
# is one line naming what failed, and a non-zero exit.
#   install-missing.sh PACKAGE...
set -eu
wait=${APT_LOCK_WAIT:-300}
missing=$(for p in "$@"; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" = installed ] || echo "$p"
done | tr '\n' ' ' | sed 's/ $//')
[ -n "$missing" ] || exit 0
if [ "$(id -u)" != 0 ]; then
    echo "missing Debian packages, install them with: sudo apt-get install $missing" >&2
    exit 1
fi
echo "installing: $missing (apt-get waits up to $wait s for the apt/dpkg lock: APT_LOCK_WAIT)"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
lock="-o DPkg::Lock::Timeout=$wait"
# The line that says why: a fetch that failed (the network, the mirror), else apt's last error.
last() {
    grep -m 1 -E 'Failed to fetch|Temporary failure|Could not resolve|Unable to connect' "$log" ||
        grep -E '^(E|Err):' "$log" | tail -n 1
}
# shellcheck disable=SC2086 # $lock is two words
apt-get $lock update -qq >"$log" 2>&1 ||
    { echo "apt-get update failed (no network to the apt sources?): $(last)" >&2; exit 1; }
# shellcheck disable=SC2086 # $lock is two words, $missing a list
DEBIAN_FRONTEND=noninteractive apt-get $lock install -y -qq $missing >"$log" 2>&1 ||
    { echo "apt-get install $missing failed: $(last)" >&2; exit 1; }
