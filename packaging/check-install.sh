#!/bin/sh
# Installs the build into a scratch prefix and validates the desktop entry and the metainfo there.
# usage: check-install.sh BUILD_DIR SCRATCH_PREFIX BINDIR GAMEDIR
#   BINDIR: bin, or games for the Debian package; GAMEDIR: the game's binary, lib/games/marble-path
set -eu
build=$1
prefix=$2
bindir=$3
gamedir=$4
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in "$bindir/marble-path" "$gamedir/marble-path" \
         share/applications/org.marblepath.marblepath.desktop \
         share/metainfo/org.marblepath.marblepath.metainfo.xml share/man/man6/marble-path.6; do
    test -e "$prefix/$f" || { echo "missing after install: $f"; exit 1; }
done
for size in 16 32 48 64 128 256; do
    test -s "$prefix/share/icons/hicolor/${size}x${size}/apps/marble-path.png" ||
        { echo "missing icon ${size}x${size}"; exit 1; }
done
# The command players type is the launcher, and it starts the installed game by its full path.
head -c 2 "$prefix/$bindir/marble-path" | grep -q '#!' || { echo "$bindir/marble-path is not the launcher"; exit 1; }
grep -qF "'$prefix/$gamedir/marble-path'" "$prefix/$bindir/marble-path" ||
    { echo "the launcher doesn't name $prefix/$gamedir/marble-path"; exit 1; }
desktop-file-validate "$prefix/share/applications/org.marblepath.marblepath.desktop"
# AppStream 1.x asks for a homepage link, and the game has no public homepage: that one tag is
# taken as information there. 0.16 has no such tag (and refuses to override a tag it lacks).
appstream=$(appstreamcli --version | sed -n 's/[^0-9]*\([0-9][0-9]*\)\..*/\1/p' | head -n 1)
set --
[ "${appstream:-0}" -lt 1 ] || set -- --override=url-homepage-missing=info
appstreamcli validate --no-net --pedantic "$@" "$prefix/share/metainfo/org.marblepath.marblepath.metainfo.xml"
echo "installed and validated in $prefix"

# Installs into several prefixes at once, as the packaging tests do side by side: each ends well
# and each launcher names its own prefix's game.
rounds=8
pids=
for n in $(seq "$rounds"); do
    rm -rf "$prefix-side-$n"
    cmake --install "$build" --prefix "$prefix-side-$n" >"$prefix-side-$n.log" 2>&1 &
    pids="$pids $!"
done
status=0
n=0
for pid in $pids; do
    n=$((n + 1))
    wait "$pid" || { echo "install $n of $rounds side by side failed:"; cat "$prefix-side-$n.log"; status=1; }
done
[ "$status" = 0 ] || exit 1
for n in $(seq "$rounds"); do
    grep -qF "'$prefix-side-$n/$gamedir/marble-path'" "$prefix-side-$n/$bindir/marble-path" ||
        { echo "side-by-side install $n: its launcher names another prefix's game"; exit 1; }
    rm -rf "$prefix-side-$n" "$prefix-side-$n.log"
done
echo "$rounds installs side by side: each launcher names its own game"
