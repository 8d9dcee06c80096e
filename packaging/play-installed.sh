#!/bin/bash
# The installed game as a player starts it: the desktop entry's Exec, with a player's HOME and a
# plain PATH, under Xvfb; one move by mouse, a screenshot, then the exit hot spot. FILE must land
# in the player's data folder.
#   play-installed.sh DESKTOP_ENTRY SCREEN_PROBE PLAYER_HOME SCREENSHOT
set -euo pipefail

entry=$1
probe=$(realpath "$2")
home=$3
shot=$4

source "$(dirname "$(realpath "$0")")/../tests/e2e/window_driver.sh"
run_under_xvfb 1280x1024 "xdotool import" "$@"

# The command line as a desktop runs it: the Exec key without its field codes.
exec_line=$(sed -n 's/^Exec=//p' "$entry" | head -n 1 | sed 's/ %[a-zA-Z]//g')
[ -n "$exec_line" ] || fail "no Exec in $entry"
echo "play-installed: starting '$exec_line' as the desktop entry does"
# shellcheck disable=SC2086 # the Exec line is split into words, as a desktop splits it
mkdir -p -m 0700 "$home/.runtime"
start_game env -i HOME="$home" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" \
    XDG_RUNTIME_DIR="$home/.runtime" $exec_line
find_window

wait_for_first_game
play_one_step_move
echo "play-installed: moved the ball from $from to $to"
import -window root "$shot"

data_file=$home/.local/share/marble-path/FILE
[ -f "$data_file" ] || fail "no FILE in the player's data folder $home/.local/share/marble-path"
[ ! -e "$folder/FILE" ] || fail "FILE landed in the folder the desktop started the game from"

click_at $(px $((5640 + 142))) $(px $((70 + 145)))
expect_clean_exit
echo "play-installed: FILE in $data_file, quit by the exit hot spot, screenshot $shot"
