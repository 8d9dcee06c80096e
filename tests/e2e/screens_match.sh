#!/bin/bash
# The real game under Xvfb looks exactly as the reference pictures: its first frame as the X
# server receives it, then the About, leaderboard and options panels, the board repainted once the
# panel is gone, and the name prompt.
# usage: screens_match.sh GAME FIRST_FRAME SCREEN_COMPARE SCREEN_PROBE REFERENCES [--record]
set -euo pipefail

game=$(realpath "$1")
first_frame=$(realpath "$2")
compare=$(realpath "$3")
probe=$(realpath "$4")
references=$(realpath "$5")
record=${6:-}

source "$(dirname "$0")/window_driver.sh"
run_under_xvfb 1280x1024 "xdotool fc-match" "$@"
export QT_QPA_PLATFORM=xcb
# The fonts the game names and no other: what else the machine has installed changes no pixel.
export FONTCONFIG_FILE
FONTCONFIG_FILE=$(realpath "$(dirname "$0")/fonts.conf")
for face in "Liberation Sans" "Liberation Mono:bold"; do
    fc-match "$face" | grep -q "\"${face%%:*}\"" ||
        fail "$face is not in the screenshots' fonts (fonts-liberation, make deps)"
done

# The first frame is read by first-frame, which starts the game and stays its parent.
start_game "$first_frame" --snapshot first_frame.ppm -- "$game"
find_window
for _ in $(seq 50); do
    [ -s first_frame.ppm ] && break
    sleep 0.1
done

judge() { # NAME [--cells] (CAPTURE | --grab X Y)
    local name=$1 cells=
    shift
    if [ "$1" = --cells ]; then
        cells=$1
        shift
    fi
    "$compare" $record $cells "$name" "$references/$name.png" "$@" ||
        { cp -f "$name.actual.png" "$OLDPWD/" 2>/dev/null || true; fail "$name differs"; }
}
# A click, then the pointer off the window before any tooltip shows.
press() {
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1 mousemove 0 0
    sleep 0.3
}

judge first_frame --cells first_frame.ppm
before=$(wait_for_balls 3)

press $(centre_of Image7)
judge about --grab "$X" "$Y"
press $(centre_of Image6)
judge leaders --grab "$X" "$Y"
press $(centre_of Image10)
judge options --grab "$X" "$Y"
press $(centre_of Image10) # again: the board is back
# Repainted where the panel lay, the board must be the first frame again.
[ -n "$record" ] || judge first_frame --cells --grab "$X" "$Y"

# A move for a score, then "Block": the game over asks for a name over the options panel.
find_one_step_move "$before"
click_cell $from
click_cell $to
wait_for_balls 6 >/dev/null
choose_block press
judge prompt --grab "$X" "$Y"
echo "e2e screens: all passed"
