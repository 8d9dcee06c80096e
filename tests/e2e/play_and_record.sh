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

source "$(dirname "$0")/window_driver.sh"

start_game "$game"
find_window
[ "$WIDTH" = 403 ] && [ "$HEIGHT" = 504 ] || fail "window is ${WIDTH}x${HEIGHT}, not 403x504"
[ -f FILE ] && [ ! -s FILE ] || fail "start-up should leave an empty FILE"

# Mapped is not yet painted: wait for the first game's three balls to show.
before=$(wait_for_balls 3)
[ "$(count_balls "$before")" -eq 3 ] || fail "expected three balls at start, saw:"$'\n'"$before"

# A one-step move, which no ball can block.
find_one_step_move "$before"
click_cell $from
click_cell $to

# The travel takes one tick, then the turn step brings three more balls.
after=$(wait_for_balls 6)
set -- $to
ball_at "$2" "$after" "$1" || fail "the moved ball isn't at $to:"$'\n'"$after"
# Six balls: nothing was cleared, so the score is the move's 5 points alone.
[ "$(count_balls "$after")" -eq 6 ] || fail "expected six balls after the move, saw:"$'\n'"$after"

# Options hot spot, then "Block": the game over asks for a name, the score being 5.
choose_block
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
