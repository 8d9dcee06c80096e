#!/bin/bash
# A blind session of the real game read by Orca itself, in the private AT-SPI session the
# screen-reader test makes; what Orca says comes from its debug log. orca_session.py plays
# the session and writes what was said after each step, with its delay.
#   orca_session.sh GAME [LOG_FOLDER [bare|openbox]]    leaves orca-debug.txt and session.txt
#                                                      there; bare X server unless openbox
set -euo pipefail

game=$(realpath "$1")
logs=$(realpath "${2:-$(mktemp -d)}")
desktop=${3:-bare}
here=$(dirname "$(realpath "$0")")
source "$here/window_driver.sh"
source "$here/atspi_session.sh"
source "$here/orca_setup.sh"
run_under_xvfb 1280x1024 "orca xdotool xprop openbox dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher" "$@"
trap 'eval "${on_exit:-}"' EXIT

start_atspi_session
if [ "$desktop" = openbox ]; then
    start_openbox
fi
# Orca's settings of its own, and no speech server: without a sound device speech-dispatcher
# hangs Orca after its first utterance. Every utterance still goes to the debug log.
prefs=$(mktemp -d)
cat >"$prefs/orca-customizations.py" <<'PY'
import orca.speech


def _noSpeechServer(moduleName, speechServerInfo):
    pass


# Orca 43 names the hook _initSpeechServer, Orca 48 _init_speech_server.
orca.speech._initSpeechServer = _noSpeechServer
orca.speech._init_speech_server = _noSpeechServer

# The debug log line by line, so each utterance can be read as soon as it is said.
import orca.debug

if orca.debug.debugFile is not None:
    orca.debug.debugFile = open(orca.debug.debugFile.name, "a", buffering=1, encoding="utf-8")
PY
mkdir -p "$logs"
debug=$logs/orca-debug.txt
rm -f "$debug"
# Orca refuses to start while another Orca of the same user runs anywhere on the machine; as
# root it runs in a process namespace of its own, where it sees none.
own_pids=()
[ "$(id -u)" != 0 ] || own_pids=(unshare --pid --fork --mount-proc --kill-child)
start_orca "$prefs" "$debug" "$logs" "${own_pids[@]}"

start_reader_game "$game"
timeout 400 /usr/bin/python3 "$here/orca_session.py" "$debug" "$logs/session.txt"
