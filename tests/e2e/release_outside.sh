#!/bin/bash
# The real game under Xvfb: a press on a cell or a hot spot, carried off the window before the
# button comes up, is no click. The X server hands that release to the window all the same (the
# press grabbed the pointer), so only the game can tell it from a click.
#   release_outside.sh GAME SCREEN_PROBE
set -euo pipefail

game=$(realpath "$1")
probe=$(realpath "$2")

source "$(dirname "$0")/window_driver.sh"
run_under_xvfb 1280x1024 xdotool "$@"
export QT_QPA_PLATFORM=xcb

start_game "$game"
find_window
wait_for_first_game
find_one_step_move "$before"

# Presses at the window's X, Y plus $1, $2, leaves the window for the screen's corner, releases.
press_and_leave() {
    xdotool mousemove $((X + $1)) $((Y + $2)) mousedown 1
    sleep 0.2
    xdotool mousemove 1 1
    sleep 0.2
    xdotool mouseup 1
    sleep 0.5
}
# Fails unless the board still reads as $1 (a travel takes a few ticks of 20 ms).
expect_board() {
    sleep 0.5
    local seen
    seen=$(board)
    [ "$seen" = "$1" ] || fail "$2; the board was:"$'\n'"$1"$'\n'"and is:"$'\n'"$seen"
}

# A ball's cell pressed and left: no selection, so its empty neighbour takes no move.
press_and_leave $(cell_centre $from)
click_cell $to
expect_board "$before" "a press on a ball released off the window selected it"

# A ball selected by a click, then its empty neighbour pressed and left: no move.
click_cell $from
press_and_leave $(cell_centre $to)
expect_board "$before" "a press on an empty cell released off the window moved the ball there"
# The same neighbour clicked: the selected ball moves, three more come.
click_cell $to
after=$(wait_for_balls 6)
set -- $to
ball_at "$2" "$after" "$1" || fail "the ball didn't move to $to by a click:"$'\n'"$after"

# The About hot spot pressed and left: no panel over the board. Clicked: its panel covers it.
press_and_leave $(centre_of Image7)
expect_board "$after" "a press on the About hot spot released off the window opened its panel"
click_at $(centre_of Image7)
[ "$(board)" != "$after" ] || fail "a click on the About hot spot showed no panel"

click_at $(centre_of Image5)
expect_clean_exit
echo "e2e release outside: all passed"
