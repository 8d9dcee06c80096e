#!/bin/bash
# The real game under openbox on screens scaled by 1.25, 1.5, 1.75 and 2: rolled up and let down
# again by its hot spot, the window keeps its width and gets back its height, in the X server's
# pixels (the sizes Qt scales the layout to, each rounded to the nearest pixel).
#   dense_roll_up.sh GAME SCREEN_PROBE
set -euo pipefail

game=$(realpath "$1")
probe=$(realpath "$2")
source "$(dirname "$0")/window_driver.sh"
run_under_xvfb 1280x1024 "xdotool xwininfo xprop openbox" "$@"
export QT_QPA_PLATFORM=xcb

start_openbox

# Device-independent pixels to the server's, as Qt rounds them: the nearest, halves up.
scaled() { awk -v v="$1" -v s="$2" 'BEGIN { printf "%d", int(v * s + 0.5) }'; }

# Waits up to three seconds for the window to measure $1 x $2 on the server.
expect_size() {
    local info
    for _ in $(seq 30); do
        info=$(xwininfo -id "$window")
        width=$(sed -n 's/.*Width: *//p' <<<"$info")
        height=$(sed -n 's/.*Height: *//p' <<<"$info")
        [ "$width" = "$1" ] && [ "$height" = "$2" ] && return 0
        sleep 0.1
    done
    fail "at x$scale $3 the window is $width x $height, not $1 x $2"
}

set -- $(rect_of Form1)
wide=$3 high=$4
set -- $(centre_of Image4)
spot_x=$1 spot_y=$2
for scale in 1.25 1.5 1.75 2; do
    start_game env QT_SCALE_FACTOR="$scale" "$game"
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Marble Path$' | head -1) ||
        fail "x$scale: the window never showed"
    width=$(scaled "$wide" "$scale")
    expect_size "$width" "$(scaled "$high" "$scale")" "at first"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + $(scaled "$spot_x" "$scale"))) $((Y + $(scaled "$spot_y" "$scale")))
    xdotool click 1
    expect_size "$width" "$(scaled 31 "$scale")" "rolled up"
    xdotool click 1
    expect_size "$width" "$(scaled "$high" "$scale")" "let down again"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
    rm -rf "$folder"
    echo "x$scale: the window measured $width pixels across throughout the roll-up"
done
