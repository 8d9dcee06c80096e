#!/bin/sh
# Installs the build into a scratch prefix and validates the desktop entry and the metainfo there.
# usage: check-install.sh BUILD_DIR SCRATCH_PREFIX BINDIR (bin, or games for the Debian package)
set -eu
build=$1
prefix=$2
bindir=$3
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in "$bindir/marble-path" "$bindir/marble-path-launcher" \
         share/applications/org.marblepath.marblepath.desktop \
         share/metainfo/org.marblepath.marblepath.metainfo.xml \
         share/man/man6/marble-path.6 share/man/man6/marble-path-launcher.6; do
    test -e "$prefix/$f" || { echo "missing after install: $f"; exit 1; }
done
for size in 16 32 48 64 128 256; do
    test -s "$prefix/share/icons/hicolor/${size}x${size}/apps/marble-path.png" ||
        { echo "missing icon ${size}x${size}"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/org.marblepath.marblepath.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.marblepath.marblepath.metainfo.xml"
echo "installed and validated in $prefix"
