#!/bin/sh
# The Debian changelog's newest entry (less its Debian revision) and the metainfo's newest release
# carry the project's version (CMakeLists.txt, project()), its one home.
# usage: check-version.sh PROJECT_VERSION SOURCE_DIR
set -eu
version=$1
source_dir=$2
status=0
changelog=$(sed -n '1s/^[a-z0-9.+-]* (\([^)]*\)-[^-)]*).*/\1/p' "$source_dir/debian/changelog")
[ "$changelog" = "$version" ] ||
    { echo "debian/changelog is at '$changelog', the project at $version"; status=1; }
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' \
    "$source_dir/packaging/org.marblepath.marblepath.metainfo.xml" | head -n 1)
[ "$release" = "$version" ] ||
    { echo "the metainfo's newest release is '$release', the project at $version"; status=1; }
[ $status -ne 0 ] || echo "version $version everywhere"
exit $status
