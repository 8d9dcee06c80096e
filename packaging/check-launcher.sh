#!/bin/sh
# The installed command as players meet it, from a scratch install: --version and --help answer
# and end with 0 (also through a symlink to the launcher), the game started from a terminal keeps
# FILE in the player's data folder and not where the player stands, and a data folder that can't
# be written gives one line naming it while the game still starts. The folders it makes are 0700;
# a home or data folder with a slash at its end gives one slash in the name; an argument that only
# starts like --version (--version=2) starts the game; a run on a private folder stopped by
# SIGTERM, to its whole process group or to the launcher alone, ends the game and leaves no line
# but the launcher's own.
# usage: check-launcher.sh BUILD_DIR SCRATCH BINDIR VERSION
set -eu
build=$1
scratch=$2
bindir=$3
version=$4
fail() { echo "check-launcher: $*" >&2; exit 1; }
rm -rf "$scratch"
mkdir -p "$scratch/home" "$scratch/stand" "$scratch/links"
mkdir -m 0700 "$scratch/run"
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
launcher=$scratch/prefix/$bindir/marble-path
ln -s "$launcher" "$scratch/links/marble-path"
# A player's environment: the home, a runtime folder, a UTF-8 locale as every desktop session
# has (with none, Qt 6.11 says on stderr that it switched to C.UTF-8), and Qt's offscreen
# platform for the window.
player() {
    env -i HOME="$scratch/home" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$scratch/run" LANG=C.UTF-8 \
        QT_QPA_PLATFORM=offscreen "$@"
}
cd "$scratch/stand"

for command in "$launcher" "$scratch/links/marble-path"; do
    out=$(player "$command" --version) || fail "$command --version ended with $?"
    [ "$out" = "marble-path $version" ] || fail "$command --version printed '$out'"
    out=$(player "$command" --help --no-such-option) || fail "$command --help ended with $?"
    echo "$out" | grep -q '^Usage: marble-path \[options\]$' || fail "$command --help printed: $out"
    [ "$(echo "$out" | grep -c .)" -le 8 ] || fail "$command --help is longer than a short text: $out"
done
[ ! -e "$scratch/home/.local" ] || fail "--version and --help made a data folder"
out=$(player env XDG_DATA_HOME=/dev/null "$launcher" --version 2>&1) || fail "--version ended with $?"
[ "$out" = "marble-path $version" ] || fail "--version with no data folder printed '$out'"
for argument in -v -h; do
    player "$launcher" "$argument" | grep -q . || fail "$argument printed nothing"
done
# Spelt otherwise, an argument is one the game ignores: it starts, and prints nothing.
for argument in --version=2 --help=yes --versions -hv; do
    status=0
    out=$(player env XDG_DATA_HOME="$scratch/ignored" timeout 2 "$launcher" "$argument" 2>&1) ||
        status=$?
    [ "$status" = 124 ] || fail "$argument didn't start the game (it ended with $status): $out"
    [ -z "$out" ] || fail "$argument printed: $out"
done
echo "--version and --help: exit 0, directly and through a symlink, no data folder needed;" \
    "--version=2, --help=yes, --versions and -hv start the game"

# Started as from a terminal, with an argument the game ignores: it runs until stopped.
status=0
player timeout 3 "$scratch/links/marble-path" --no-such-option 2>"$scratch/stderr" || status=$?
[ "$status" = 124 ] || { cat "$scratch/stderr"; fail "the game ended by itself with $status"; }
data=$scratch/home/.local/share/marble-path
[ -f "$data/FILE" ] || fail "no FILE in the data folder $data"
[ ! -e "$scratch/stand/FILE" ] || fail "FILE landed in the folder the player stood in"
[ ! -s "$scratch/stderr" ] || { cat "$scratch/stderr"; fail "the game wrote to standard error"; }
for made in "$scratch/home/.local" "$scratch/home/.local/share" "$data"; do
    mode=$(stat -c %a "$made")
    [ "$mode" = 700 ] || fail "$made was made $mode, not 700"
done
echo "from a terminal: FILE in $data (made 0700 with its parents), none in the current folder"

# A data folder that can't be made, even by root: below a file that isn't a folder. The game is
# stopped by SIGINT, as from a terminal (a shell reports a child ended by SIGTERM on stderr).
status=0
player env XDG_DATA_HOME=/dev/null timeout -s INT 3 "$launcher" 2>"$scratch/stderr" || status=$?
[ "$status" = 124 ] || { cat "$scratch/stderr"; fail "with no data folder the game didn't start ($status)"; }
lines=$(grep -c . "$scratch/stderr" || true)
[ "$lines" = 1 ] || { cat "$scratch/stderr"; fail "with no data folder: $lines lines on standard error"; }
grep -q '/dev/null/marble-path' "$scratch/stderr" || fail "the line doesn't name the folder: $(cat "$scratch/stderr")"
[ ! -e "$scratch/stand/FILE" ] || fail "with no data folder FILE landed in the current folder"
[ -z "$(ls -A "$scratch/run")" ] || fail "the private folder stayed: $(ls -A "$scratch/run")"
echo "unwritable data folder: $(cat "$scratch/stderr")"

# The games still running in a private folder of $scratch/run, which the launcher removed: none
# may outlive it. Any found is ended here, as this script started it.
left_in_run() {
    left=
    for cwd in /proc/[0-9]*/cwd; do
        case $(readlink "$cwd" 2>/dev/null) in
            "$scratch/run/marble-path-"*)
                pid=${cwd#/proc/}
                pid=${pid%/cwd}
                left="$left $pid"
                kill -KILL "$pid" 2>/dev/null || true
                ;;
        esac
    done
    [ -z "$left" ] || fail "$1: the game outlived the launcher (process$left)"
}

# Stopped by SIGTERM: to the whole process group (timeout's way, a session's end), and to the
# launcher alone (a desktop's way), which hands it on. Folders named with slashes at their end,
# below a file or a pseudo-file system no one can make a folder in, even root.
printf 'not a folder' >"$scratch/a-file"
for case in "XDG_DATA_HOME=/dev/null/|/dev/null/marble-path|" \
    "HOME=$scratch/a-file/|$scratch/a-file/.local/share/marble-path|--foreground" \
    "HOME=/proc//|/proc/.local/share/marble-path|"; do
    setting=${case%%|*}
    rest=${case#*|}
    named=${rest%%|*}
    how=${rest#*|}
    status=0
    # shellcheck disable=SC2086 # $how is one option or none
    player env "$setting" timeout -k 5 $how 3 "$launcher" 2>"$scratch/stderr" || status=$?
    [ "$status" = 124 ] || { cat "$scratch/stderr"; fail "$setting, SIGTERM $how: ended with $status"; }
    line="marble-path: cannot write to $named ("
    lines=$(grep -c . "$scratch/stderr" || true)
    [ "$lines" = 1 ] || { cat "$scratch/stderr"; fail "$setting, SIGTERM $how: $lines lines on standard error"; }
    grep -qF "$line" "$scratch/stderr" || fail "$setting: the line doesn't name $named: $(cat "$scratch/stderr")"
    sleep 0.2
    left_in_run "$setting"
    [ -z "$(ls -A "$scratch/run")" ] || fail "$setting: the private folder stayed: $(ls -A "$scratch/run")"
done
echo "stopped by SIGTERM, to the group or to the launcher alone: one line, naming the folder with one slash"
