#!/bin/sh
# A player's build, -DBUILD_TESTING=OFF, configured with the developers' packages hidden from
# CMake (GoogleTest, Google Benchmark, Qt Test, and xcb-damage's pkg-config file): it must
# configure, build the game and nothing else, and link nothing the game doesn't use.
# usage: check-player-build.sh SOURCE_DIR SCRATCH_DIR [JOBS]
set -eu
source_dir=$1
scratch=$2
jobs=${3:-4}
fail() { echo "check-player-build: $*" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch/pkgconfig"
# The machine's own pkg-config files, which Qt's configure reads, without xcb-damage.
for dir in $(pkg-config --variable pc_path pkg-config | tr : ' '); do
    [ -d "$dir" ] || continue
    for pc in "$dir"/*.pc; do
        [ -e "$pc" ] || continue
        name=$(basename "$pc")
        [ "$name" = xcb-damage.pc ] || [ -e "$scratch/pkgconfig/$name" ] || ln -s "$pc" "$scratch/pkgconfig/$name"
    done
done
[ -e "$scratch/pkgconfig/Qt6Widgets.pc" ] || [ -e "$scratch/pkgconfig/xcb.pc" ] ||
    fail "no pkg-config files found to copy"

build=$scratch/build
PKG_CONFIG_LIBDIR=$scratch/pkgconfig PKG_CONFIG_PATH= \
    cmake -S "$source_dir" -B "$build" -DBUILD_TESTING=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON >"$scratch/configure.log" 2>&1 ||
    { tail -n 20 "$scratch/configure.log"; fail "a player's configure failed (log: $scratch/configure.log)"; }
grep -E '^(GTest|benchmark|Qt6Test)_DIR|XCB_DAMAGE' "$build/CMakeCache.txt" &&
    fail "a player's configure looked for a developers' package"
cmake --build "$build" -j "$jobs" >"$scratch/build.log" 2>&1 ||
    { tail -n 20 "$scratch/build.log"; fail "a player's build failed (log: $scratch/build.log)"; }

# The programs built: the game, and raw-picture, which turns the pictures into resources for it.
programs=$(find "$build" -path '*/CMakeFiles' -prune -o -type f -perm -u+x -print |
    while read -r file; do
        case $(head -c 4 "$file" | od -An -c | tr -d ' ') in *ELF*) echo "${file#"$build"/}" ;; esac
    done | sort | tr '\n' ' ')
[ "$programs" = "assets/raw-picture shell/marble-path " ] ||
    fail "a player's build made more than the game: $programs"

# No library on the game's link line that it doesn't use.
needed=$(readelf -d "$build/shell/marble-path" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' ')
echo "$needed" | grep -q 'libQt6Test' && fail "the game links Qt Test: $needed"
unused=$(ldd -u -r "$build/shell/marble-path" 2>/dev/null | sed -n 's|^[[:space:]]*/.*/||p' | tr '\n' ' ')
[ -z "$unused" ] || fail "the game links libraries it never calls: $unused"
echo "player's build: $programs; the game needs $needed"
