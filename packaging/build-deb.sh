#!/bin/sh
# `make deb`: the Debian source package of the last commit (3.0 (quilt): the orig tarball and
# debian/) and its binary packages, built by dpkg-buildpackage in a copy of it under OUT, so the
# packages land in OUT and nothing is written beside the checkout.
# usage: build-deb.sh OUT [JOBS]
set -eu
out=$1
jobs=${2:-4}
cd "$(dirname "$0")/.."
fail() { echo "make deb: $*" >&2; exit 1; }

command -v dpkg-buildpackage >/dev/null || fail "dpkg-buildpackage is missing: apt-get install dpkg-dev debhelper"
# The Build-Depends not installed, without their version bounds: installed as root, named else.
unmet=$(dpkg-checkbuilddeps 2>&1 | sed -n 's/.*Unmet build dependencies: //p' |
    sed 's/([^)]*)//g; s/<[^>]*>//g; s/|[^ ]*//g')
if [ -n "$unmet" ]; then
    # shellcheck disable=SC2086 # a list of names
    sh packaging/install-missing.sh $unmet >&2 || exit 1 # its one line says what failed
fi
git rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
    fail "builds from a git checkout; in an unpacked source package run dpkg-buildpackage -us -uc"
changes=$(git status --porcelain)
[ -z "$changes" ] ||
    fail "the tree has local changes (git status lists $(echo "$changes" | wc -l)): commit or stash them"

version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
source=$out/marble-path-$upstream
rm -rf "$source" "$out"/marble-path_* "$out"/marble-path-dbgsym_*
mkdir -p "$source"
# The release's own tarball is the commit without debian/: the orig tarball of a 3.0 (quilt)
# source package, the same bytes for the same commit (git archive stamps the commit's time).
orig=$out/marble-path_$upstream.orig.tar.xz
git archive --format=tar --prefix="marble-path-$upstream/" HEAD -- . ':(exclude)debian' |
    xz -6 -T1 >"$orig"
git archive HEAD | tar -x -C "$source"
log=$out/dpkg-buildpackage.log
echo "make deb: building marble-path $version in $source (log: $log)"
# The source package and the binary ones: DEB_BUILD_OPTIONS gets parallel=N without a leading
# blank, whatever the caller's holds.
options=$(echo "${DEB_BUILD_OPTIONS:-} parallel=$jobs" | sed 's/^ *//')
( cd "$source" && DEB_BUILD_OPTIONS="$options" dpkg-buildpackage -us -uc ) \
    >"$log" 2>&1 || { tail -n 30 "$log"; fail "dpkg-buildpackage failed (log: $log)"; }
rm -rf "$source"
ls -1 "$out"/marble-path_"$upstream"* "$out"/marble-path-dbgsym_"$version"*
