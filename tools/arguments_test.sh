#!/usr/bin/env bash
# Every tool answers arguments it can't take with its usage line on standard error and exit 2,
# and --help with the usage line on standard output and exit 0; never a crash, never a run.
#   arguments_test.sh NAME=PROGRAM...   (NAME: soak, replay, draw-assets, first-frame)
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Bad argument lists per tool, one a line, words split at blanks ("" is no argument at all).
bad_soak=("" abc "10 x" 99999999999999999999999 -5 1e3 0 "+3" "1 2 3" --bogus
          "1 99999999999999999999999" "1 -1")
bad_replay=(x --bogus "--help x")
bad_draw_assets=("" "a b" --bogus)
bad_first_frame=("" --bogus "--settle-ms x -- true" "--settle-ms -1 -- true" "--snapshot")

check() {  # NAME PROGRAM WANT_STATUS STREAM_WITH_USAGE ARGS...
    local name=$1 program=$2 want=$3 stream=$4
    shift 4
    (cd "$work" && "$program" "$@" </dev/null >"$work/out" 2>"$work/err")
    local status=$? other=err
    [ "$stream" = err ] && other=out
    local shown="$name $*"
    if [ "$status" != "$want" ]; then
        echo "FAILED: '$shown' exited $status, want $want; stderr: $(head -c 300 "$work/err")"
        failures=$((failures + 1))
    elif ! grep -q "usage: $name" "$work/$stream"; then
        echo "FAILED: '$shown' gave no usage line on std$stream"
        failures=$((failures + 1))
    elif [ "$want" = 0 ] && [ -s "$work/$other" ]; then
        echo "FAILED: '$shown' wrote to std$other: $(head -c 300 "$work/$other")"
        failures=$((failures + 1))
    else
        echo "ok: '$shown' -> $status, $(grep -m 1 "usage: $name" "$work/$stream")"
    fi
    rm -rf "${work:?}"/* "$work"/.[!.]* 2>/dev/null
}

[ $# -gt 0 ] || { echo "usage: arguments_test.sh NAME=PROGRAM..." >&2; exit 2; }
for pair in "$@"; do
    name=${pair%%=*}
    program=${pair#*=}
    var="bad_${name//-/_}[@]"
    [ -n "${!var+x}" ] || { echo "no cases for $name" >&2; exit 2; }
    check "$name" "$program" 0 out --help
    for args in "${!var}"; do
        # shellcheck disable=SC2086  # the words of a case are split on purpose
        check "$name" "$program" 2 err $args
    done
done
[ "$failures" = 0 ] && echo "every tool answered as it should" || exit 1
