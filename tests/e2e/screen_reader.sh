#!/bin/bash
# The real game under Xvfb with a private D-Bus session and the AT-SPI bus, read and played by
# screen_reader.py through AT-SPI alone.
#   screen_reader.sh GAME [DUMP_FOLDER]
set -euo pipefail

game=$(realpath "$1")
dumps=$(realpath "${2:-$(mktemp -d)}")
here=$(dirname "$(realpath "$0")")
source "$here/window_driver.sh"
source "$here/atspi_session.sh"
run_under_xvfb 1280x1024 "xdotool dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher" "$@"
trap 'eval "${on_exit:-}"' EXIT

start_atspi_session
start_reader_game "$game"
timeout 60 /usr/bin/python3 "$here/screen_reader.py" "$dumps"
