#!/usr/bin/env bash
# Start-up to first paint and resident memory of the game, against the minimal window program,
# in one run on one X server (Xvfb). usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
game=$build/shell/marble-path
minimal=$build/bench/minimal-window
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
work=$(mktemp -d)
sleep 1

# One start: milliseconds from launch to first paint, and the resident kilobytes then.
measure() {
    local start line paint rss
    start=$(date +%s%N)
    line=$(cd "$work" && DISPLAY=$display MARBLE_STARTUP_PROBE=1 "$1" 2>/dev/null | tail -n 1)
    paint=${line#first-paint-epoch-ns=}
    paint=${paint%% *}
    rss=${line##*rss-kb=}
    echo "$(( (paint - start) / 1000 )) $rss"
}

for i in $(seq "$runs"); do
    measure "$(realpath "$game")" >>"$work/game"
    measure "$(realpath "$minimal")" >>"$work/minimal"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
game_us=$(cut -d' ' -f1 "$work/game" | median)
minimal_us=$(cut -d' ' -f1 "$work/minimal" | median)
game_kb=$(cut -d' ' -f2 "$work/game" | median)
minimal_kb=$(cut -d' ' -f2 "$work/minimal" | median)
awk -v g="$game_us" -v m="$minimal_us" -v gk="$game_kb" -v mk="$minimal_kb" -v n="$runs" 'BEGIN {
    printf "start-up to first paint, median of %d: game %.1f ms, minimal window %.1f ms, ratio %.2f\n", n, g / 1000, m / 1000, g / m
    printf "resident memory at first paint: game %d kB, minimal window %d kB, ratio %.2f\n", gk, mk, gk / mk
}'
