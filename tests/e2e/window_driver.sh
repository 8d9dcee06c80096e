# Drives the real game window under X with xdotool; sourced by the end-to-end test and the CPU
# benchmark. Needs $probe (the screen probe binary) and, after find_window, $X and $Y.

# Runs the calling script again under an Xvfb of its own with a SCREEN of that size, once the
# TOOLS it needs besides xvfb-run are found; returns at once when already there.
#   run_under_xvfb 1280x1024 "xdotool ..." "$@"
run_under_xvfb() {
    local screen=$1 tools=$2
    shift 2
    [ -z "${MARBLE_UNDER_XVFB:-}" ] || return 0
    for tool in xvfb-run $tools; do
        command -v "$tool" >/dev/null || { echo "$(basename "$0"): $tool is missing (make deps)"; exit 1; }
    done
    # -noreset: the server stays up between clients; a reset when the last one leaves would turn
    # away whichever program connects next in that moment.
    MARBLE_UNDER_XVFB=1 exec xvfb-run -a -s "-noreset -screen 0 ${screen}x24" bash "$0" "$@"
}

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# Starts the game (the command and its arguments) in a fresh empty folder, which becomes the
# working directory; sets pid. The game and the folder go when the script exits, and then the
# commands in $on_exit run.
start_game() {
    folder=$(mktemp -d)
    pid=
    trap 'if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi; rm -rf "$folder"; eval "${on_exit:-}"' EXIT
    cd "$folder"
    # Standard error through a pipe, as to a terminal: a file-size limit on the game must not
    # reach its error messages.
    mkfifo "$folder/stderr.pipe"
    cat "$folder/stderr.pipe" >"$folder/stderr.log" &
    "$@" 2>"$folder/stderr.pipe" &
    pid=$!
}

# Waits up to five seconds for the game to end by itself; fails unless its status is 0.
expect_clean_exit() {
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the exit hot spot didn't end the game"
    local status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || fail "exit status $status"
}

# Waits for the game's window and sets X, Y, WIDTH, HEIGHT from its geometry.
find_window() {
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Marble Path$' | head -1) ||
        fail "the window never showed"
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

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

# Waits until the board shows at least $1 balls; prints the board.
wait_for_balls() {
    local seen=
    for _ in $(seq 50); do
        seen=$(board)
        [ "$(count_balls "$seen")" -ge "$1" ] && break
        sleep 0.1
    done
    echo "$seen"
}

# A ball with an empty neighbour on board $1: sets from and to for a one-step move, which no ball
# can block.
find_one_step_move() {
    from= to=
    local row column step c r
    for row in 1 2 3 4 5 6 7 8 9; do
        for column in 1 2 3 4 5 6 7 8 9; do
            ball_at "$row" "$1" "$column" || continue
            for step in "1 0" "-1 0" "0 1" "0 -1"; do
                set -- "$1" $step
                c=$((column + $2)) r=$((row + $3))
                if [ "$c" -ge 1 ] && [ "$c" -le 9 ] && [ "$r" -ge 1 ] && [ "$r" -le 9 ] &&
                    ! ball_at "$r" "$1" "$c"; then
                    from="$column $row" to="$c $r"
                    return 0
                fi
            done
        done
    done
    fail "no ball with an empty neighbour"
}

# The options hot spot, then "Block".
choose_block() {
    click_at $(px $((4970 + 137))) $(px $((70 + 145)))
    click_at $(px $((120 + 480 + 150))) $(px $((1800 + 4320 + 127)))
}
