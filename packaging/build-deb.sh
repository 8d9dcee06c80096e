#!/bin/sh
# `make deb`: the Debian package of the last commit, built by dpkg-buildpackage in a copy of it
# under OUT, so the packages land in OUT and nothing is written beside the checkout.
# usage: build-deb.sh OUT [JOBS]
set -eu
out=$1
jobs=${2:-4}
cd "$(dirname "$0")/.."
fail() { echo "make deb: $*" >&2; exit 1; }

command -v dpkg-buildpackage >/dev/null || fail "dpkg-buildpackage is missing: apt-get install dpkg-dev debhelper"
unmet=$(dpkg-checkbuilddeps 2>&1 | sed -n 's/.*Unmet build dependencies: //p')
[ -z "$unmet" ] || fail "missing build dependencies: $unmet (install them with: apt-get install $unmet)"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
    fail "builds from a git checkout; in an unpacked tree run dpkg-buildpackage -us -uc -b"
changes=$(git status --porcelain)
[ -z "$changes" ] ||
    fail "the tree has local changes (git status lists $(echo "$changes" | wc -l)): commit or stash them"

version=$(dpkg-parsechangelog -S Version)
source=$out/marble-path-$version
rm -rf "$source" "$out"/marble-path_* "$out"/marble-path-dbgsym_*
mkdir -p "$source"
git archive HEAD | tar -x -C "$source"
log=$out/dpkg-buildpackage.log
echo "make deb: building marble-path $version in $source (log: $log)"
( cd "$source" &&
  DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-} parallel=$jobs" dpkg-buildpackage -us -uc -b ) \
    >"$log" 2>&1 || { tail -n 30 "$log"; fail "dpkg-buildpackage failed (log: $log)"; }
rm -rf "$source"
ls -1 "$out"/marble-path_"$version"* "$out"/marble-path-dbgsym_"$version"*
