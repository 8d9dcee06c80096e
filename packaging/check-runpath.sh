#!/bin/sh
# The game's RUNPATH, in the build tree and installed: no entry may be empty or relative, since
# the loader reads those from the folder the game is started in (an empty entry is that folder).
# usage: check-runpath.sh BUILD_DIR SCRATCH_PREFIX BUILT_BINARY GAMEDIR
set -eu
build=$1
prefix=$2
built=$3
gamedir=$4
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
status=0
for binary in "$built" "$prefix/$gamedir/marble-path"; do
    readelf -d "$binary" >/dev/null || { echo "readelf cannot read $binary"; exit 1; }
    # Each RPATH or RUNPATH line's list, split at the colons; an empty list is one empty entry.
    entries=$(readelf -d "$binary" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p' |
        awk '{ n = split($0, part, ":"); for (i = 1; i <= n; ++i) print "<" part[i] ">" }')
    for entry in $entries; do
        path=${entry#<}
        path=${path%>}
        case $path in
            /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
            *) echo "$binary: RUNPATH entry '$path' is read from the current folder"; status=1 ;;
        esac
    done
    echo "$binary: RUNPATH entries: ${entries:-none}"
done
exit $status
