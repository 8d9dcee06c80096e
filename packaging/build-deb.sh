#!/bin/sh
# `make deb`: the Debian source package of the last commit (3.0 (quilt): the orig tarball and
# debian/) and its binary packages, built by dpkg-buildpackage in a copy of it under OUT, so the
# packages land in OUT and nothing is written beside the checkout. With --source, the source
# package alone (dpkg-source, no Build-Depends needed), for a clean chroot to build. The copy's
# debian/changelog names SUITE as its distribution (bookworm, trixie, or unstable for sid), the
# release the package is built for; SUITE is this machine's unless given.
# usage: build-deb.sh [--source] OUT [JOBS [SUITE]]
set -eu
only_source=
[ "${1:-}" != --source ] || { only_source=1; shift; }
out=$1
jobs=${2:-4}
cd "$(dirname "$0")/.."
suite=${3:-$(sh packaging/debian-suite.sh)}
fail() { echo "make deb: $*" >&2; exit 1; }

case $suite in
    bookworm | trixie) distribution=$suite ;;
    sid) distribution=unstable ;;
    *) fail "SUITE=$suite is not a release this package is built for (bookworm, trixie, sid)" ;;
esac
command -v dpkg-source >/dev/null || fail "dpkg-source is missing: apt-get install dpkg-dev"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
    fail "builds from a git checkout; in an unpacked source package run dpkg-buildpackage -us -uc"
changes=$(git status --porcelain)
[ -z "$changes" ] ||
    fail "the tree has local changes (git status lists $(echo "$changes" | wc -l)): commit or stash them"
if [ -z "$only_source" ]; then
    command -v dpkg-buildpackage >/dev/null || fail "dpkg-buildpackage is missing: apt-get install dpkg-dev debhelper"
    # The Build-Depends, resolved by apt itself from the tree's debian/control: installed as
    # root, named as the one command to run else.
    if ! dpkg-checkbuilddeps >/dev/null 2>&1; then
        [ "$(id -u)" = 0 ] ||
            fail "Build-Depends are missing, install them with: sudo apt-get build-dep $(pwd)"
        wait=${APT_LOCK_WAIT:-300}
        log=$(mktemp)
        trap 'rm -f "$log"' EXIT
        echo "make deb: installing the Build-Depends (apt-get build-dep ./, waits up to $wait s for the apt/dpkg lock)"
        why() { grep -m 1 -E 'Failed to fetch|Temporary failure|Could not resolve|Unable to connect' "$log" ||
            grep -E '^(E|Err):' "$log" | tail -n 1; }
        apt-get -o DPkg::Lock::Timeout="$wait" update -qq >"$log" 2>&1 ||
            fail "apt-get update failed (no network to the apt sources?): $(why)"
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$wait" build-dep -y -qq ./ \
            >"$log" 2>&1 || fail "apt-get build-dep ./ failed: $(why)"
    fi
fi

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
# The newest entry's distribution: the release this package is built for.
sed -i "1s/^\(marble-path ([^)]*)\) [a-z-]*;/\1 $distribution;/" "$source/debian/changelog"
[ "$(cd "$source" && dpkg-parsechangelog -S Distribution)" = "$distribution" ] ||
    fail "could not set debian/changelog's distribution to $distribution"
# Debian 12's lintian (2.116) has no tag appstream-metadata-validation-failed and calls an
# override of it an error (alien-tag); its AppStream 0.16 raises nothing there anyway.
if [ "$suite" = bookworm ]; then
    sed -i '/^# AppStream 1.x/,/^appstream-metadata-validation-failed$/d' \
        "$source/debian/marble-path.lintian-overrides"
fi
log=$out/dpkg-buildpackage.log
if [ -n "$only_source" ]; then
    echo "make deb: the source package of marble-path $version for $distribution in $out"
    ( cd "$out" && dpkg-source -b "marble-path-$upstream" ) >"$log" 2>&1 ||
        { tail -n 30 "$log"; fail "dpkg-source -b failed (log: $log)"; }
    rm -rf "$source"
    ls -1 "$out"/marble-path_"$upstream"*
    exit 0
fi
echo "make deb: building marble-path $version for $distribution in $source (log: $log)"
# The source package and the binary ones: DEB_BUILD_OPTIONS gets parallel=N without a leading
# blank, whatever the caller's holds.
options=$(echo "${DEB_BUILD_OPTIONS:-} parallel=$jobs" | sed 's/^ *//')
( cd "$source" && DEB_BUILD_OPTIONS="$options" dpkg-buildpackage -us -uc ) \
    >"$log" 2>&1 || { tail -n 30 "$log"; fail "dpkg-buildpackage failed (log: $log)"; }
rm -rf "$source"
ls -1 "$out"/marble-path_"$upstream"* "$out"/marble-path-dbgsym_"$version"*
