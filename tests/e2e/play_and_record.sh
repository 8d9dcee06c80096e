#!/bin/bash
# The real game under Xvfb: one move by mouse, "Block" with a score on the board, a Cyrillic name
# typed into the prompt, then the exit hot spot; the record file must hold exactly that game.
set -euo pipefail

game=$(realpath "$1")
probe=$(realpath "$2")

if [ -z "${MARBLE_E2E_UNDER_XVFB:-}" ]; then
    for tool in xvfb-run xdotool; do
        command -v "$tool" >/dev/null || { echo "e2e: $tool is missing (make deps)"; exit 1; }
    done
    MARBLE_E2E_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

# The widget tests run offscreen; this one needs the X server that xvfb-run started.
export QT_QPA_PLATFORM=xcb

fail() {
    echo "e2e: $*" >&2
    exit 1
}

folder=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
    rm -rf "$folder"
}
trap cleanup EXIT
cd "$folder"

"$game" 2>"$folder/stderr.log" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -1) ||
    fail "the window never showed"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 403 ] && [ "$HEIGHT" = 504 ] || fail "window is ${WIDTH}x${HEIGHT}, not 403x504"
[ -f FILE ] && [ ! -s FILE ] || fail "start-up should leave an empty FILE"

# Pixels from twips, rounded to nearest, relative to the window.
px() { echo $(( ($1 * 2 + 15) / 30 )); }
click_at() {
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
    sleep 0.3
}
click_cell() { # column row: the centre of the cell's 43 x 41 image
    click_at $(($(px $((250 + 615 * ($1 - 1)))) + 21)) $(($(px $((1850 + 615 * ($2 - 1)))) + 20))
}
board() { "$probe" "$X" "$Y"; }
ball_at() { # row board column: does that board show a ball there?
    [ "$(echo "$2" | sed -n "${1}p" | cut -c"$3")" = o ]
}
count_balls() { echo "$1" | tr -cd o | wc -c; }

# Mapped is not yet painted: wait for the first game's three balls to show.
before=
for _ in $(seq 50); do
    before=$(board)
    [ "$(count_balls "$before")" -eq 3 ] && break
    sleep 0.1
done
[ "$(count_balls "$before")" -eq 3 ] || fail "expected three balls at start, saw:"$'\n'"$before"

# A ball with an empty neighbour: a one-step move, which no ball can block.
from= to=
for row in 1 2 3 4 5 6 7 8 9; do
    for column in 1 2 3 4 5 6 7 8 9; do
        ball_at "$row" "$before" "$column" || continue
        for step in "1 0" "-1 0" "0 1" "0 -1"; do
            set -- $step
            c=$((column + $1)) r=$((row + $2))
            if [ "$c" -ge 1 ] && [ "$c" -le 9 ] && [ "$r" -ge 1 ] && [ "$r" -le 9 ] &&
                ! ball_at "$r" "$before" "$c"; then
                from="$column $row" to="$c $r"
                break 3
            fi
        done
    done
done
[ -n "$from" ] || fail "no ball with an empty neighbour"
click_cell $from
click_cell $to

# The travel takes one tick, then the turn step brings three more balls.
after=
for _ in $(seq 50); do
    after=$(board)
    [ "$(count_balls "$after")" -ge 6 ] && break
    sleep 0.1
done
set -- $to
ball_at "$2" "$after" "$1" || fail "the moved ball isn't at $to:"$'\n'"$after"
# Six balls: nothing was cleared, so the score is the move's 5 points alone.
[ "$(count_balls "$after")" -eq 6 ] || fail "expected six balls after the move, saw:"$'\n'"$after"

# Options hot spot, then "Block": the game over asks for a name, the score being 5.
click_at $(px $((4970 + 137))) $(px $((70 + 145)))
click_at $(px $((120 + 480 + 150))) $(px $((1800 + 4320 + 127)))
[ ! -s FILE ] || fail "FILE written before the name was given"

# Into the name box, type, then "Ok".
click_at $(px $((960 + 240 + 1807))) $(px $((2040 + 840 + 142)))
xdotool type --delay 60 'Игрок'
sleep 0.3
click_at $(px $((960 + 240 + 1807))) $(px $((2040 + 1320 + 247)))
for _ in $(seq 50); do
    [ -s FILE ] && break
    sleep 0.1
done

# The exit hot spot: the program ends at once, with status 0.
click_at $(px $((5640 + 142))) $(px $((70 + 145)))
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the exit hot spot didn't end the game"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "exit status $status"

# Rank 1: " 5" and "Игрок" in code page 1251, padded with blanks; ranks 2..9 never held a name.
expected=$(
    {
        printf ' 5%18s' ''
        printf '\xC8\xE3\xF0\xEE\xEA%15s' ''
        for _ in 2 3 4 5 6 7 8 9; do
            printf ' 0%18s' ''
            head -c 20 /dev/zero
        done
    } | od -An -tx1 -v
)
actual=$(od -An -tx1 -v FILE)
if [ "$actual" != "$expected" ]; then
    echo "expected:"$'\n'"$expected"$'\n'"FILE:"$'\n'"$actual" >&2
    fail "FILE doesn't hold the game"
fi
echo "e2e: 1 passed, 0 failed"
