#!/usr/bin/env bash
# Builds the leaderboard file fuzzer with clang into build-fuzz/ and runs it for SECONDS seconds.
# gcc has no libFuzzer, so this stays out of the CMake build. Needs clang-14 and libclang-rt-14-dev.
set -euo pipefail

seconds=${1:?usage: tools/run-fuzz.sh SECONDS}
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build-fuzz
mkdir -p "$out"

# The file half of the leaderboard only: whatever else lands in leaders/ may need Qt.
clang++-14 -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -Wall -Wextra -Wshadow -Wconversion -Wno-sign-conversion -Werror \
    -I "$root/leaders" \
    "$root/leaders/cp1251.cpp" "$root/leaders/leader_record.cpp" "$root/leaders/score_text.cpp" \
    "$root/leaders/leader_table.cpp" "$root/leaders/high_score_file.cpp" "$root/leaders/leader_board.cpp" \
    "$root/tests/fuzz/leaders_fuzz.cpp" -o "$out/leaders_fuzz"

# A copy, so the inputs the fuzzer adds never end up among the seeds we keep.
rm -rf "$out/corpus" "$out/artifacts"
cp -r "$root/tests/fuzz/seeds" "$out/corpus"
mkdir -p "$out/artifacts"

status=0
# Longer than the seeds, so files well past the nine records come up too.
"$out/leaders_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
    -max_len=1024 -artifact_prefix="$out/artifacts/" "$out/corpus" 2>"$out/fuzz.log" || status=$?

grep -E '^#[0-9]+[[:space:]]+DONE' "$out/fuzz.log" || tail -n 20 "$out/fuzz.log"
grep -E '^(Done [0-9]+ runs|stat::)' "$out/fuzz.log" || true
echo "corpus files: $(find "$out/corpus" -type f | wc -l)"
echo "crashes: $(find "$out/artifacts" -type f | wc -l) (in $out/artifacts)"
echo "log: $out/fuzz.log"
exit "$status"
