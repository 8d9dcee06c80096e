#!/usr/bin/env bash
# What a player waits for and pays at start-up, the game against the minimal program of the same
# window structure (bench/minimal_window.cpp): the time from launch to the first frame the X
# server receives, the CPU (user + system, from the kernel, through 0.5 s after that frame) and
# the peak resident memory (VmHWM). One warm-up start of each, then RUNS starts of each,
# alternating, on one Xvfb of our own; prints the medians and their ratios.
# usage: bench/startup.sh [BUILD_DIR] [RUNS]   (RUNS at least 15, 15 by default)
# With MARBLE_ACCESSIBILITY=1 both start with the accessibility bridge on, in a private D-Bus
# session with the AT-SPI bus, as under a screen reader (the screen-reader tests' session).
set -euo pipefail
build=${1:-build}
runs=${2:-15}
[ "$runs" -ge 15 ] || { echo "startup.sh: at least 15 runs" >&2; exit 2; }
game=$(realpath "$build/shell/marble-path")
minimal=$(realpath "$build/bench/minimal-window")
first_frame=$(realpath "$build/tools/first_frame/first-frame")
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "startup.sh: $tool is missing (make deps)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT

# Xvfb picks a display number no other server holds and writes it out once it listens. Without
# -noreset it resets whenever its last client leaves, and a program that connects just then (the
# next start after xdotool's check, or after the previous run) is turned away.
exec 3>"$work/display"
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "startup.sh: Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display")
xdotool getdisplaygeometry >/dev/null || { echo "startup.sh: Xvfb on $DISPLAY does not answer" >&2; exit 1; }

# The same session for both: X11, no D-Bus session or system bus to talk to, a private runtime
# folder, a working folder of their own (the game keeps its FILE there).
mkdir -m 700 "$work/runtime" "$work/run"
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/no-bus
unset WAYLAND_DISPLAY QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
if [ "${MARBLE_ACCESSIBILITY:-0}" = 1 ]; then
    fail() { echo "startup.sh: $*" >&2; exit 1; }
    source "$(dirname "$(realpath "$0")")/../tests/e2e/atspi_session.sh"
    start_atspi_session
    trap 'eval "${on_exit:-}"; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    echo "accessibility bridge on, AT-SPI bus at $DBUS_SESSION_BUS_ADDRESS"
fi
cd "$work/run"

measure() { "$first_frame" -- "$1" 2>"$work/stderr" || { cat "$work/stderr" >&2; exit 1; }; }
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
measure "$game" >/dev/null
measure "$minimal" >/dev/null
for _ in $(seq "$runs"); do
    measure "$game" >>"$work/game"
    measure "$minimal" >>"$work/minimal"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

# median FILE KEY: the median of KEY=value over the lines of FILE.
median() {
    sed -n "s/.*$2=\([0-9]*\).*/\1/p" "$1" | sort -n |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
awk -v n="$runs" \
    -v gf="$(median "$work/game" frame-us)" -v mf="$(median "$work/minimal" frame-us)" \
    -v gc="$(median "$work/game" cpu-us)" -v mc="$(median "$work/minimal" cpu-us)" \
    -v gm="$(median "$work/game" hwm-kb)" -v mm="$(median "$work/minimal" hwm-kb)" 'BEGIN {
    printf "medians of %d alternating starts, game against minimal window:\n", n
    printf "  time to first frame  %6.1f ms  %6.1f ms  ratio %.2f\n", gf / 1000, mf / 1000, gf / mf
    printf "  start-up CPU (u+s)   %6.1f ms  %6.1f ms  ratio %.2f\n", gc / 1000, mc / 1000, gc / mc
    printf "  peak RSS (VmHWM)     %6.1f MiB %6.1f MiB ratio %.2f\n", gm / 1024, mm / 1024, gm / mm
}'
