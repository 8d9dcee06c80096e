#!/usr/bin/env bash
# CPU seconds the game takes while the player does nothing: first with nothing selected (60 s),
# then with a ball selected and bouncing (60 s), then with the name prompt open (30 s).
# usage: bench/idle_cpu.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
idle_seconds=${IDLE_SECONDS:-60}
prompt_seconds=${PROMPT_SECONDS:-30}
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "$build/shell/marble-path")
probe=$(realpath "$build/tests/e2e/e2e_screen_probe")

source "$here/../tests/e2e/window_driver.sh"
run_under_xvfb 1280x1024 xdotool "$@"
export QT_QPA_PLATFORM=xcb

start_game "$game"
find_window
before=$(wait_for_balls 3)

hz=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
seconds() { awk -v t="$1" -v hz="$hz" 'BEGIN { printf "%.2f", t / hz }'; }

# Nothing selected: the bounce timer still ticks, moving only the hidden template.
start=$(cpu_ticks)
sleep "$idle_seconds"
unselected=$(( $(cpu_ticks) - start ))

find_one_step_move "$before"
click_cell $from  # selected: the bounce timer moves it every 150 ms
start=$(cpu_ticks)
sleep "$idle_seconds"
idle=$(( $(cpu_ticks) - start ))

click_cell $to
wait_for_balls 6 >/dev/null
choose_block  # the score is 5, so the game over waits for a name
start=$(cpu_ticks)
sleep "$prompt_seconds"
prompt=$(( $(cpu_ticks) - start ))

echo "idle with nothing selected: $(seconds "$unselected") CPU s in ${idle_seconds} s"
echo "idle with a ball bouncing: $(seconds "$idle") CPU s in ${idle_seconds} s"
echo "name prompt open: $(seconds "$prompt") CPU s in ${prompt_seconds} s"
