#!/bin/sh
# The layout check of every C++ file git tracks, with clang-format 14, whose output differs from
# other major versions. Fails when it can't list the files (outside a git checkout) or finds none.
set -eu
expected_major=14
cd "$(dirname "$0")/.."
fail() { echo "format check: $*" >&2; exit 1; }

command -v clang-format >/dev/null || fail "clang-format $expected_major is missing (make deps)"
major=$(clang-format --version | sed -n 's/.*clang-format version \([0-9]*\).*/\1/p')
[ "$major" = "$expected_major" ] ||
    fail "expects clang-format $expected_major, found '${major:-unknown}' ($(command -v clang-format))"
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null) ||
    fail "cannot list the files to check: $(pwd) is not a git checkout"
[ -n "$files" ] || fail "git lists no C++ files to check in $(pwd)"
echo "$files" | xargs clang-format --dry-run -Werror
echo "format check: $(echo "$files" | wc -l) files as clang-format $expected_major lays them out"
