#!/bin/bash
# Runs a Qt program (a test) on X11 under Xvfb with a private D-Bus session and the AT-SPI bus,
# its accessibility bridge switched on, and returns its status.
#   in_atspi_session.sh PROGRAM [ARGUMENTS...]
set -euo pipefail

here=$(dirname "$(realpath "$0")")
source "$here/window_driver.sh"
source "$here/atspi_session.sh"
run_under_xvfb 1280x1024 "dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher" "$@"
trap 'eval "${on_exit:-}"' EXIT

start_atspi_session
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
