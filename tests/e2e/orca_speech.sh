#!/bin/bash
# The real game read by Orca itself, in the private AT-SPI session the screen-reader test makes:
# what Orca says is taken from its debug log, so no sound device is needed. orca_speech.py plays
# through AT-SPI and checks what was said.
#   orca_speech.sh GAME [LOG_FOLDER]    leaves orca-debug.txt and speech.txt there
set -euo pipefail

game=$(realpath "$1")
logs=$(realpath "${2:-$(mktemp -d)}")
here=$(dirname "$(realpath "$0")")
source "$here/window_driver.sh"
source "$here/atspi_session.sh"
source "$here/orca_setup.sh"
run_under_xvfb 1280x1024 "orca xdotool dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher" "$@"
trap 'eval "${on_exit:-}"' EXIT

start_atspi_session
# Orca's settings of its own, and no speech server: without a sound device speech-dispatcher
# hangs Orca after its first utterance. Every utterance still goes to the debug log.
prefs=$(mktemp -d)
cat >"$prefs/orca-customizations.py" <<'PY'
import orca.speech


def _noSpeechServer(*args, **kwargs):
    pass


# Orca 43 names the hook _initSpeechServer, Orca 48 _init_speech_server.
for hook in ("_initSpeechServer", "_init_speech_server"):
    if hasattr(orca.speech, hook):
        setattr(orca.speech, hook, _noSpeechServer)

# The debug log line by line, so each utterance can be read as soon as it is said.
import orca.debug

if orca.debug.debugFile is not None:
    orca.debug.debugFile = open(orca.debug.debugFile.name, "a", buffering=1, encoding="utf-8")
PY
mkdir -p "$logs"
debug=$logs/orca-debug.txt
rm -f "$debug"
start_orca "$prefs" "$debug" "$logs"

start_reader_game "$game"
timeout 150 /usr/bin/python3 "$here/orca_speech.py" "$debug" "$logs/speech.txt"
