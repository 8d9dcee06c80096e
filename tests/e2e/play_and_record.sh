#!/bin/bash
# The real game under Xvfb: one move by mouse, "Block" with a score on the board, a Cyrillic name
# typed into the prompt, then the exit hot spot; the record file must hold exactly that game.
# With a file-size limit in bytes (third argument) the game runs under it, as `ulimit -f` would
# start it: the recording can't be written, and FILE must end as it began, empty, the game alive.
#   play_and_record.sh GAME SCREEN_PROBE [FILE_SIZE_LIMIT]
set -euo pipefail

game=$(realpath "$1")
probe=$(realpath "$2")
limit=${3:-}

source "$(dirname "$0")/window_driver.sh"
run_under_xvfb 1280x1024 "xdotool xmodmap" "$@"
# The widget tests run offscreen; this one needs the X server that xvfb-run started.
export QT_QPA_PLATFORM=xcb

if [ -n "$limit" ]; then
    start_game prlimit --fsize="$limit:$limit" "$game"
else
    start_game "$game"
fi
find_window
set -- $(rect_of Form1)
[ "$WIDTH" = "$3" ] && [ "$HEIGHT" = "$4" ] || fail "window is ${WIDTH}x${HEIGHT}, not $3x$4"
[ -f FILE ] && [ ! -s FILE ] || fail "start-up should leave an empty FILE"

wait_for_first_game
# A one-step move, which no ball can block; the turn step then brings three more balls.
play_one_step_move
# Six balls: nothing was cleared, so the score is the move's 5 points alone.
[ "$(count_balls "$after")" -eq 6 ] || fail "expected six balls after the move, saw:"$'\n'"$after"

# Options hot spot, then "Block": the game over asks for a name, the score being 5.
choose_block
[ ! -s FILE ] || fail "FILE written before the name was given"

# Into the name box (Text1), type, then "Ok" (Command1), both 240 twips into the prompt.
set -- $(rect_of Frame4)
prompt_left=$1 prompt_top=$2
click_at $((prompt_left + $(px $((240 + 1807))))) $((prompt_top + $(px $((840 + 142)))))
# The letters get keycodes of their own first: xdotool would otherwise remap one spare keycode for
# each letter in turn, and a letter whose key event is read after the next remap is lost. 203..207
# are keycodes no XKB layout names (200..202 are F22..F24, and xkb-data 2.48 gives F24 a key type
# of its own, under which the remapped letter never arrives).
xmodmap -e 'keycode 203 = Cyrillic_I' -e 'keycode 204 = Cyrillic_ghe' -e 'keycode 205 = Cyrillic_er' \
    -e 'keycode 206 = Cyrillic_o' -e 'keycode 207 = Cyrillic_ka'
xdotool key --delay 60 Cyrillic_I Cyrillic_ghe Cyrillic_er Cyrillic_o Cyrillic_ka
sleep 0.3
click_at $((prompt_left + $(px $((240 + 1807))))) $((prompt_top + $(px $((1320 + 247)))))
for _ in $(seq 50); do
    [ -s FILE ] && break
    [ -n "$limit" ] && grep -q "FILE: " "$folder/stderr.log" && break
    sleep 0.1
done

if [ -n "$limit" ]; then
    # The write past the limit failed and was undone; the game said so once and plays on.
    grep -q "FILE: cannot write: File too large" "$folder/stderr.log" ||
        fail "no word of the failed recording on standard error"
    [ -f FILE ] && [ ! -s FILE ] || fail "under a limit of $limit bytes FILE holds $(wc -c <FILE) bytes"
    kill -0 "$pid" 2>/dev/null || fail "the game died at the recording"
    # The options panel, still open, covers the board: close it to see the next game's balls.
    click_at $(centre_of Image10)
    next=$(wait_for_balls 3)
    [ "$(count_balls "$next")" -eq 3 ] || fail "no new game after the recording:"$'\n'"$next"
    click_at $(centre_of Image5)
    expect_clean_exit
    echo "e2e: 1 passed, 0 failed (file-size limit $limit)"
    exit 0
fi

# The exit hot spot: the program ends at once, with status 0.
click_at $(centre_of Image5)
expect_clean_exit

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
