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

# Starts openbox on the X display and waits until it manages windows, which is when it announces
# _NET_WM_MOVERESIZE; it goes when the script exits. Sets manager.
start_openbox() {
    openbox --sm-disable >/dev/null 2>&1 &
    manager=$!
    on_exit="kill $manager 2>/dev/null; ${on_exit:-}"
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_WM_MOVERESIZE && return 0
        sleep 0.1
    done
    fail "openbox never started"
}

# Starts weston nested in the X display (its X11 back end, one X window an output), listening on
# the socket $1 in a runtime folder of its own, with what every test wants of it (never idle, no
# panel, no animation, a black desktop) and the settings $2 added; the other arguments go to
# weston. Sets runtime, socket and compositor; weston and the folder go when the script exits.
# Weston's log is $runtime/weston.log.
start_weston() {
    socket=$1
    local settings=$2
    shift 2
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    on_exit="kill \"\$compositor\" 2>/dev/null; wait \"\$compositor\" 2>/dev/null; rm -rf '$runtime'; ${on_exit:-}"
    cat >"$runtime/weston.ini" <<INI
[core]
idle-time=0
[shell]
background-color=0xff000000
panel-position=none
locking=false
animation=none
startup-animation=none
$settings
INI
    # The compositor keeps the real clock: under faketime (a preloaded libfaketime) weston shows
    # no client and moves none, while the game is still run on the fake one.
    XDG_RUNTIME_DIR=$runtime env -u LD_PRELOAD weston --backend=x11-backend.so --use-pixman \
        --socket="$socket" --config="$runtime/weston.ini" "$@" >"$runtime/weston.log" 2>&1 &
    compositor=$!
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

# The window's layout as the game has it, from the probe: a line "NAME LEFT TOP WIDTH HEIGHT" in
# pixels from the window's top left corner for the window, each cell image, preview, hot spot and
# panel (see screen_probe.cpp). No script keeps a copy of those numbers. Scripts that click by
# place set `probe` before they source this file; the others need no layout.
layout_table=
if [ -n "${probe:-}" ]; then
    layout_table=$("$probe" layout) || fail "the screen probe gave no layout"
fi
rect_of() { # NAME: its LEFT TOP WIDTH HEIGHT
    [ -n "$layout_table" ] || fail "no layout: set probe before sourcing window_driver.sh"
    echo "$layout_table" | awk -v name="$1" '$1 == name { print $2, $3, $4, $5; found = 1 }
        END { exit !found }' || fail "no $1 in the layout"
}
centre_of() { # NAME: the X Y of its centre, relative to the window
    local rect
    rect=$(rect_of "$1") || exit 1
    set -- $rect
    echo $(($1 + $3 / 2)) $(($2 + $4 / 2))
}
cell_centre() { centre_of "Image1($((($2 - 1) * 9 + $1)))"; } # column row

# Pixels from twips, rounded to nearest: places inside a panel, which the layout doesn't list.
px() { echo $(( ($1 * 2 + 15) / 30 )); }
click_at() {
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
    sleep 0.3
}
click_cell() { click_at $(cell_centre "$1" "$2"); } # column row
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

# Waits for the first game's three balls, which mapped is not yet: sets `before` to that board.
# Exactly three: a window mapped but not yet painted reads as a board full of balls.
wait_for_first_game() {
    for _ in $(seq 50); do
        before=$(board)
        [ "$(count_balls "$before")" -eq 3 ] && return 0
        sleep 0.1
    done
    fail "expected three balls at start, saw:"$'\n'"$before"
}

# Moves a ball of board `before` one step and waits out the travel's one tick and the turn step's
# three new balls: sets from, to and `after`, the board then, and checks the ball arrived.
play_one_step_move() {
    find_one_step_move "$before"
    click_cell $from
    click_cell $to
    after=$(wait_for_balls 6)
    set -- $to
    ball_at "$2" "$after" "$1" || fail "the moved ball isn't at $to:"$'\n'"$after"
}

# The options hot spot, then "Block" (Option2, 480 and 4320 twips into the panel), each by the
# command $1 that clicks at X Y in the window, click_at unless told.
choose_block() {
    local click=${1:-click_at}
    $click $(centre_of Image10)
    set -- $(rect_of Frame3)
    $click $(($1 + $(px $((480 + 150))))) $(($2 + $(px $((4320 + 127)))))
}
