#!/bin/bash
# The real game as a Wayland client of weston with two outputs side by side, of scale 1 and 2
# (weston's X11 back end nested in Xvfb). Dragged from the first output onto the second, the
# window draws its pictures at twice the size there (its empty cells show the empty-cell picture
# of ratio 2 pixel for pixel, not the plain one doubled up); dragged back, they show the plain
# picture again.
#   two_scales.sh GAME SCREEN_PROBE
set -euo pipefail

game=$(realpath "$1")
probe=$(realpath "$2")
source "$(dirname "$0")/window_driver.sh"
run_under_xvfb 2200x1400 "xdotool weston" "$@"
export QT_QPA_PLATFORM=xcb

trap 'eval "$on_exit"' EXIT
# The first output 800 x 700 at scale 1, the second 700 x 700 at scale 2 (1400 x 1400 of the
# server's pixels), its left edge at 800 in weston's layout.
start_weston marble-scales-$$ "[output]
name=X1
mode=800x700
scale=1
[output]
name=X2
mode=700x700
scale=2" --output-count=2
plain= dense=
for _ in $(seq 100); do
    for output in $(xdotool search --classname '^weston' 2>/dev/null); do
        case $(xdotool getwindowgeometry "$output" | sed -n 's/.*Geometry: //p') in
        800x700) plain=$output ;;
        1400x1400) dense=$output ;;
        esac
    done
    [ -n "$plain" ] && [ -n "$dense" ] && [ -S "$runtime/$socket" ] && break
    sleep 0.1
done
[ -n "$plain" ] && [ -n "$dense" ] ||
    fail "weston never showed two outputs:"$'\n'"$(cat "$runtime/weston.log")"
# On the X screen as in weston's layout: the dense output right of the plain one.
xdotool windowmove "$plain" 0 0 windowmove "$dense" 800 0
sleep 0.3
# Waits up to three seconds for the first game's 78 empty cells to show the empty-cell picture
# taken at ratio $1, pixel for pixel; fails saying where ($2) they didn't. Sets sharp, the count.
expect_sharp_cells() {
    sharp=0
    for _ in $(seq 30); do
        sharp=$("$probe" empty "$X" "$Y" "$1")
        [ "$sharp" -ge 78 ] && return 0
        sleep 0.1
    done
    fail "$2, $sharp empty cells show the empty-cell picture of ratio $1, not 78"
}
# Weston opens a window on the output the pointer is on; its X11 back end takes the pointer once
# it has entered an output: outside both, then into the plain one.
xdotool mousemove 2150 1350
sleep 0.2
xdotool mousemove 400 350
sleep 0.2

start_game env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
    QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$game"
# The window on the output area L T W H of the X screen, SIZE pixels wide: sets X and Y.
locate_in() {
    local seen left=$1 top=$2 wide=$5
    seen=$("$probe" find "$1" "$2" "$3" "$4" 2>/dev/null) || return 1
    set -- $seen
    [ $# -eq 4 ] && [ "$3" = "$wide" ] || return 1
    X=$((left + $1)) Y=$((top + $2))
}
for _ in $(seq 100); do
    locate_in 0 0 800 700 403 && break
    sleep 0.1
done
locate_in 0 0 800 700 403 ||
    fail "the window never showed on the plain output (found: $("$probe" find 0 0 800 700))"
set -- $(rect_of Frame1)
board_left=$1 board_top=$2 board_width=$3 board_height=$4
# Mapped is not yet painted: wait for the first game's three balls.
for _ in $(seq 50); do
    [ "$(count_balls "$(board)")" -ge 3 ] && break
    sleep 0.1
done
# The pointer off the window, so that no tooltip covers a cell.
xdotool mousemove 790 690
sleep 0.3
expect_sharp_cells 1 "at first"
echo "plain output: the window showed at $X,$Y, its $sharp empty cells drawn plain"

# Drags the title strip's bare background from the pointer's place by DX DY of the X screen, in
# steps. Weston reads the pointer on the output it is over: on the dense one at half the server's
# pixels from its left edge at 800.
drag_by() {
    local x=$1 y=$2 dx=$3 dy=$4
    xdotool mousemove "$x" "$y"
    sleep 0.3
    xdotool mousedown 1
    sleep 0.2
    for step in 1 2 3 4; do
        xdotool mousemove $((x + dx * step / 4)) $((y + dy * step / 4))
        sleep 0.1
    done
    sleep 0.3
    xdotool mouseup 1
    sleep 0.3
}

# The back end keeps the pointer within the output the press was on while the button is down, and
# Qt draws a window on two outputs at the scale of the one it was on first: the window goes over
# in two drags, each ending with the pointer on the output it began on. The title strip's bare
# background lies from 28 to 331 pixels across the window (device-independent).
# Onto the dense output: first half over (the pointer stops at the plain output's edge, 799) ...
drag_by $((X + 100)) $((Y + 10)) $((799 - X - 100)) 20
locate_in 0 0 800 700 101 || fail "the window didn't go halfway onto the dense output"
# ... then by a press on its part there, the rest of the way, 200 pixels further right.
drag_by $((800 + 2 * (X + 150 - 800))) $((2 * (Y + 10))) 400 0
for _ in $(seq 50); do
    locate_in 800 0 1400 1400 806 && break
    sleep 0.1
done
locate_in 800 0 1400 1400 806 || fail "the window didn't go wholly onto the dense output"
# The scale Qt draws the window's own surface at (the first one given a toplevel role; the
# pointer's surface has a scale of its own): its last set_buffer_scale.
# (Debian 12's libwayland names an object wl_surface@20, Debian 13's wl_surface#20.)
surface=$(sed -n \
    's/.*get_xdg_surface(new id xdg_surface[#@][0-9]*, \(wl_surface[#@][0-9]*\)).*/\1/p' \
    "$folder/stderr.log" | head -n 1)
[ -n "$surface" ] || fail "the window's Wayland surface is not in the protocol log"
scale=
for _ in $(seq 30); do
    scale=$(sed -n "s/.*-> $surface\.set_buffer_scale(\([0-9]*\)).*/\1/p" "$folder/stderr.log" |
        tail -n 1)
    [ "$scale" = 2 ] && break
    sleep 0.1
done
if [ "$scale" != 2 ]; then
    # Qt 6.8's Wayland platform under weston 14 (wl_compositor 5: no preferred scale for a
    # surface) sets buffer scale 1 as the window leaves the plain output for the dense one, and
    # the window's ratio stays 1 there: the compositor doubles the plain pictures up. The game
    # draws at the ratio Qt gives it, so its pictures for a new ratio can't be judged here.
    echo "two_scales.sh: skipped: on the dense output Qt $(qtpaths6 --qt-version 2>/dev/null ||
        echo '?') draws the window at buffer scale ${scale:-?}, not 2" >&2
    exit 77
fi
# The first game's 78 empty cells show the empty-cell picture taken at ratio 2, pixel for pixel.
xdotool mousemove 2190 1390
expect_sharp_cells 2 "on the dense output"
echo "dense output: the window at $X,$Y, its $sharp empty cells drawn from the pictures of ratio 2"

# Back: halfway, the pointer stopping at the dense output's left edge (the server's 800) ...
drag_by $((X + 2 * 300)) $((Y + 2 * 10)) $((800 - X - 2 * 300)) 0
locate_in 0 0 800 700 300 || fail "the window didn't come halfway back to the plain output"
# ... then by a press on its part on the plain output, 300 pixels further left.
drag_by $((X + 100)) $((Y + 10)) -300 0
for _ in $(seq 50); do
    locate_in 0 0 800 700 403 && break
    sleep 0.1
done
locate_in 0 0 800 700 403 || fail "the window didn't come back to the plain output"
# The plain output's pictures again: the 78 empty cells show the plain empty-cell picture.
xdotool mousemove 790 690
expect_sharp_cells 1 "back on the plain output"
echo "plain output: the window at $X,$Y, its $sharp empty cells drawn from the plain pictures again"
