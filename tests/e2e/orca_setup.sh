# Starts Orca on its own settings folder and waits until it has spoken, sourced by the Orca tests.
#   start_orca PREFS DEBUG_FILE LOG_FOLDER [LAUNCHER...]    Orca's output goes to LOG_FOLDER/orca.out

start_orca() {
    local prefs=$1 debug=$2 logs=$3
    shift 3
    "$@" orca -u "$prefs" --debug-file="$debug" >"$logs/orca.out" 2>&1 &
    orca_pid=$!
    on_exit="kill $orca_pid 2>/dev/null; rm -rf '$prefs'; ${on_exit:-}"
    for _ in $(seq 100); do
        grep -q "SPEECH OUTPUT: 'Screen reader on." "$debug" 2>/dev/null && break
        sleep 0.1
    done
    grep -q "SPEECH OUTPUT" "$debug" 2>/dev/null || fail "Orca never spoke (see $logs/orca.out)"
}
