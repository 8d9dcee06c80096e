# A private D-Bus session with the AT-SPI bus on it, for the screen-reader tests; sourced by them
# once they run under their Xvfb. Qt programs started afterwards talk to this bus, not to any
# desktop's.
#   start_atspi_session    sets DBUS_SESSION_BUS_ADDRESS; adds the teardown to $on_exit
#   start_reader_game GAME    starts GAME (start_game) on X11 with its accessibility bridge on,
#                             and waits until its window shows

start_atspi_session() {
    local out
    out=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) ||
        fail "dbus-daemon didn't start"
    export DBUS_SESSION_BUS_ADDRESS=${out%%$'\n'*}
    session_bus=${out##*$'\n'}
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    atspi_launcher=$!
    on_exit="kill $atspi_launcher $session_bus 2>/dev/null; ${on_exit:-}"
    # The AT-SPI bus is up once the launcher answers for its address.
    for _ in $(seq 50); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "the AT-SPI bus never came up"
}

start_reader_game() {
    start_game env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1"
    timeout 20 xdotool search --sync --onlyvisible --name '^Marble Path$' >/dev/null ||
        fail "the window never showed"
}
