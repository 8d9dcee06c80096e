#!/bin/bash
# The real game on a desktop: "wayland" (weston nested in Xvfb, the game a native Wayland client),
# "xwayland" (the same weston, the game an X11 client of its Xwayland), "openbox" (an X11 window
# manager on Xvfb) or "bare" (Xvfb alone, a 640 x 480 screen). Dragging the background with
# buttons 1 and 3 moves the window by the pointer's way, the About hot spot opens and closes its
# panel, the exit hot spot ends the game with status 0, and the window carries the desktop
# entry's id, the title "Marble Path" and, where X11 can say so, stays out of task bars. A click
# on the background with no time between press and release moves nothing, then or after. On
# openbox a drag also starts right where the press is when Qt was told an old place of the window.
#   desktops.sh wayland|xwayland|openbox|bare GAME SCREEN_PROBE [STALE_POSITION]
set -euo pipefail

desktop=$1
game=$(realpath "$2")
probe=$(realpath "$3")
stale_position=${4:+$(realpath "$4")}
app_id=org.marblepath.marblepath

case $desktop in
wayland) tools="xdotool weston" ;;
xwayland) tools="xdotool xprop xwininfo weston Xwayland" ;;
openbox) tools="xdotool xprop openbox" ;;
bare) tools="xdotool" ;;
*)
    echo "usage: $0 wayland|xwayland|openbox|bare GAME SCREEN_PROBE [STALE_POSITION]" >&2
    exit 2
    ;;
esac
source "$(dirname "$0")/window_driver.sh"
# The bare screen is smaller than the window: the start-up position must keep the title strip.
screen=1280x1024
[ "$desktop" = bare ] && screen=640x480
run_under_xvfb "$screen" "$tools" "$@"
on_exit=
# The screen probe reads the X screen (ctest runs the widget tests offscreen); the game on weston
# gets its own platform below.
export QT_QPA_PLATFORM=xcb

# Where the window stands on the X screen, X and Y, if it is 403 pixels wide and $height high.
height=504
if [ "$desktop" = wayland ]; then
    # A Wayland client can't learn its own place: read it off weston's output, a black desktop.
    locate() {
        local seen
        seen=$("$probe" find "$OX" "$OY" "$OW" "$OH" 2>/dev/null)
        found=${seen:-nothing}
        set -- $seen
        [ $# -eq 4 ] && [ "$3" = 403 ] && [ "$4" = "$height" ] || return 1
        X=$((OX + $1)) Y=$((OY + $2))
    }
elif [ "$desktop" = xwayland ]; then
    # Xwayland's screen is weston's output: its places are the output's, offset on the X screen.
    # weston's window manager sets the window 32 pixels into a frame of its own, which xdotool
    # counts twice; xwininfo's absolute place is the true one.
    locate() {
        local info
        info=$(DISPLAY=$xwayland xwininfo -id "$window") || return 1
        X=$((OX + $(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")))
        Y=$((OY + $(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")))
        WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
        HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
        [ "$WIDTH" = 403 ] && [ "$HEIGHT" = "$height" ]
    }
else
    locate() {
        eval "$(xdotool getwindowgeometry --shell "$window")"
        [ "$WIDTH" = 403 ] && [ "$HEIGHT" = "$height" ]
    }
fi

# Waits up to five seconds for the window to stand at $1 $2 (and measure 403 x $height).
expect_at() {
    for _ in $(seq 50); do
        locate && [ "$X" = "$1" ] && [ "$Y" = "$2" ] && return 0
        sleep 0.1
    done
    fail "$desktop: the window is at ${X:-?},${Y:-?}, not $1,$2 (or not 403 x $height)"
}

# Drags the bare background of the title strip by $2 $3 (towards the middle of the screen) with
# button $1, in two steps, and checks that the window followed. With $4 "stale", the window is
# told just before the press that it stands 137,91 pixels away from where it is.
drag() {
    locate || fail "$desktop: no window to drag"
    local dx=$2 dy=$3
    [ "$X" -gt 400 ] && dx=$((-dx))
    [ "$Y" -gt 300 ] && dy=$((-dy))
    local x=$((X + 100)) y=$((Y + 10)) want_x=$((X + dx)) want_y=$((Y + dy))
    xdotool mousemove "$x" "$y"
    sleep 0.2
    if [ "${4:-}" = stale ]; then
        # Twice: the manager's own word on the previous drag may come in between and put it right.
        for _ in 1 2; do
            "$stale_position" "$window" $((X + 137)) $((Y + 91))
            sleep 0.2
        done
    fi
    xdotool mousedown "$1"
    sleep 0.2
    xdotool mousemove $((x + dx / 2)) $((y + dy / 2))
    sleep 0.1
    xdotool mousemove $((x + dx)) $((y + dy))
    sleep 0.3
    xdotool mouseup "$1"
    expect_at "$want_x" "$want_y"
    # Released, the pointer moves on alone.
    xdotool mousemove $((x + dx + 20)) $((y + dy + 20))
    sleep 0.3
    expect_at "$want_x" "$want_y"
    echo "$desktop: button $1 dragged the window by $dx,$dy to $X,$Y"
}

# A press and its release with no time between them on the bare title strip (as a touchpad's tap,
# an assistive tool's click or `xdotool click`), then the pointer moved on with no button held:
# the window stays where it was.
instant_click() {
    locate || fail "$desktop: no window to click"
    local at_x=$X at_y=$Y
    xdotool mousemove $((X + 100)) $((Y + 10))
    sleep 0.2
    xdotool $1
    sleep 0.3
    xdotool mousemove_relative 120 120
    sleep 0.3
    xdotool mousemove_relative -- -60 90
    sleep 0.5
    locate || fail "$desktop: the window is ${WIDTH:-?} x ${HEIGHT:-?} after a click"
    [ "$X" = "$at_x" ] && [ "$Y" = "$at_y" ] ||
        fail "$desktop: after \"xdotool $1\" the window went from $at_x,$at_y to $X,$Y"
    echo "$desktop: \"xdotool $1\" on the background moved nothing"
}

click_hot_spot() { # NAME, as the layout lists it
    set -- $(centre_of "$1")
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
}

# The board panels' place: all of it changes when a panel covers the board.
board_digest() {
    set -- $(rect_of Frame1)
    "$probe" digest $((X + $1)) $((Y + $2)) "$3" "$4"
}

case $desktop in
wayland | xwayland)
    xwayland_flag=
    [ "$desktop" = xwayland ] && xwayland_flag=--xwayland
    start_weston marble-wl-$$ "" --width=1024 --height=768 $xwayland_flag
    output=
    for _ in $(seq 100); do
        output=$(xdotool search --classname '^weston' 2>/dev/null | head -1) || true
        [ -n "$output" ] && [ -S "$runtime/$socket" ] && break
        sleep 0.1
    done
    [ -n "$output" ] || fail "weston never showed its output:"$'\n'"$(cat "$runtime/weston.log")"
    eval "$(xdotool getwindowgeometry --shell "$output" | sed 's/^/O/')"
    OW=$OWIDTH OH=$OHEIGHT
    if [ "$desktop" = wayland ]; then
        # A native Wayland client: no X display at all.
        start_game env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
            QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$game"
        for _ in $(seq 100); do
            locate && break
            sleep 0.1
        done
        locate || fail "the window never showed on weston (found: $found)"
    else
        # An X11 client of weston's Xwayland, as where Qt's Wayland platform isn't installed.
        xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log")
        [ -n "$xwayland" ] || fail "weston started no Xwayland:"$'\n'"$(cat "$runtime/weston.log")"
        start_game env -u WAYLAND_DISPLAY DISPLAY="$xwayland" QT_QPA_PLATFORM=xcb "$game"
        window=$(DISPLAY=$xwayland timeout 20 xdotool search --sync --onlyvisible \
            --class "^${app_id//./\\.}\$" | head -1) || fail "no window of class $app_id on Xwayland"
        for _ in $(seq 50); do
            locate && break
            sleep 0.1
        done
        locate || fail "the window is ${WIDTH}x${HEIGHT} on Xwayland, not 403x504"
        # Not a utility window (it is a dialog, a normal one to weston): weston moves only those on
        # request.
        state=$(DISPLAY=$xwayland xprop -id "$window" _NET_WM_NAME _NET_WM_WINDOW_TYPE)
        grep -q '_NET_WM_NAME(UTF8_STRING) = "Marble Path"' <<<"$state" ||
            fail "xwayland: the window's title isn't Marble Path: $state"
        grep -q '_NET_WM_WINDOW_TYPE_NORMAL' <<<"$state" ||
            fail "xwayland: the window isn't of the normal type: $state"
    fi
    # Weston's X11 back end takes the pointer from the moment it enters the output: a pointer
    # that was there all along must leave it once (the X screen is larger than the output).
    xdotool mousemove $((OX + OW + 50)) $((OY + OH + 50))
    sleep 0.2
    if [ "$desktop" = wayland ]; then
        grep -q "set_app_id(\"$app_id\")" "$folder/stderr.log" ||
            fail "the Wayland app id isn't $app_id"
        grep -q 'set_title("Marble Path")' "$folder/stderr.log" ||
            fail "the Wayland title isn't Marble Path"
    fi
    echo "$desktop: the window showed at $X,$Y with the id $app_id"
    ;;
openbox)
    start_openbox
    ;;
esac

if [ "$desktop" = openbox ] || [ "$desktop" = bare ]; then
    start_game "$game"
    # Found by its class, the desktop entry's id.
    window=$(timeout 20 xdotool search --sync --onlyvisible --class "^${app_id//./\\.}\$" | head -1) ||
        fail "no window of class $app_id"
    locate || fail "the window is ${WIDTH}x${HEIGHT}, not 403x504"
    if [ "$desktop" = bare ]; then
        # Centred across, at the top edge: the screen is 24 pixels lower than the window.
        [ "$X" = 118 ] && [ "$Y" = 0 ] || fail "on a 640x480 screen the window starts at $X,$Y"
    fi
    # Kept out of task bars and pagers, and named by the game's name (X11 name and title).
    state=$(xprop -id "$window" WM_NAME _NET_WM_NAME _NET_WM_STATE)
    for want in 'WM_NAME(STRING) = "Marble Path"' '_NET_WM_NAME(UTF8_STRING) = "Marble Path"' \
        _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER; do
        grep -qF "$want" <<<"$state" || fail "$desktop: no $want in: $state"
    done
    echo "$desktop: the window showed at $X,$Y with the class $app_id, out of the task bar"
fi

# active_is WINDOW: waits up to three seconds for the window manager to make WINDOW the active one.
active_is() {
    for _ in $(seq 30); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}
if [ "$desktop" = openbox ]; then
    # Active when it appears, as an application's window is, so a screen reader starts there;
    # and out of task bars, yet reached by Alt+Tab from another window.
    active_is "$window" || fail "openbox: the window isn't active when it appears"
    xmessage -title "another window" "another window" &
    other=$!
    on_exit="kill $other 2>/dev/null || true; $on_exit"
    other_window=$(timeout 10 xdotool search --sync --onlyvisible --name '^another window$' |
        head -1) || fail "openbox: the other window never showed"
    xdotool windowactivate "$other_window" 2>/dev/null || true
    active_is "$other_window" || fail "openbox: the other window never became active"
    xdotool key alt+Tab
    active_is "$window" || fail "openbox: Alt+Tab didn't reach the window"
    kill "$other"
    echo "openbox: the window was active when it appeared, and Alt+Tab reached it"
fi

# Mapped is not yet painted: wait for the first game's three balls.
for _ in $(seq 50); do
    [ "$(count_balls "$(board)")" -ge 3 ] && break
    sleep 0.1
done

instant_click "mousedown 1 mouseup 1"
instant_click "click 1"
instant_click "mousedown 3 mouseup 3"
drag 1 60 40
drag 3 35 25
drag 1 -20 30
if [ "$desktop" = openbox ]; then
    # A manager that moved the window without telling it (weston's Xwayland one does) leaves Qt
    # an old place, and Qt's move request hands openbox that place plus the press as where the
    # drag starts: unless the game first tells Qt the place the press gives, the window jumps by
    # the difference.
    [ -n "$stale_position" ] || fail "openbox: no STALE_POSITION tool given"
    drag 1 45 35 stale
fi

# The About hot spot covers the board with its panel, and a second click takes it away again.
# The pointer rests on the hot spot, off the board, while the board is read.
set -- $(centre_of Image7)
xdotool mousemove $((X + $1)) $((Y + $2))
sleep 0.3
before=$(board_digest)
click_hot_spot Image7
for _ in $(seq 30); do
    [ "$(board_digest)" != "$before" ] && break
    sleep 0.1
done
[ "$(board_digest)" != "$before" ] || fail "$desktop: the About hot spot showed no panel"
click_hot_spot Image7
for _ in $(seq 30); do
    [ "$(board_digest)" = "$before" ] && break
    sleep 0.1
done
[ "$(board_digest)" = "$before" ] || fail "$desktop: the About panel didn't close"
echo "$desktop: the About hot spot opened and closed its panel"

# Rolled up to its title strip (460 twips) and let down again, the top edge staying put.
locate
top=$Y
click_hot_spot Image4
height=31
expect_at "$X" "$top"
click_hot_spot Image4
height=504
expect_at "$X" "$top"
echo "$desktop: the roll-up hot spot rolled the window up and down"

click_hot_spot Image5
expect_clean_exit
echo "$desktop: the exit hot spot ended the game with status 0"
