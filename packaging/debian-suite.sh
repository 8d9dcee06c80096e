#!/bin/sh
# The Debian release this machine runs, by its suite name: bookworm, trixie or sid (testing and
# unstable name the next release in os-release, so sid is told by /etc/debian_version).
set -eu
if grep -q '/sid' /etc/debian_version 2>/dev/null; then
    echo sid
    exit 0
fi
codename=$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")
[ -n "$codename" ] || { echo "debian-suite: this machine's /etc/os-release names no release" >&2; exit 1; }
echo "$codename"
