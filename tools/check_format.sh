#!/bin/sh
# The layout check of every C++ file git tracks, with clang-format 14 (Debian 12's), whose output
# differs from other major versions in a few constructs (19 and 21 lay out some brace
# initialisers, pointers to members and `emit` differently). Where no clang-format 14 is installed
# (Debian 13 and unstable ship 19 and 21) it says plainly that it skipped, and ends with 0: the
# verdict is clang-format 14's, given on Debian 12 and in CI. Fails when it can't list the files
# (outside a git checkout) or finds none.
set -eu
expected_major=14
cd "$(dirname "$0")/.."
fail() { echo "format check: $*" >&2; exit 1; }
major_of() { "$1" --version | sed -n 's/.*clang-format version \([0-9]*\).*/\1/p'; }

tool=
for candidate in clang-format-$expected_major clang-format; do
    command -v "$candidate" >/dev/null || continue
    [ "$(major_of "$candidate")" != "$expected_major" ] || { tool=$candidate; break; }
done
if [ -z "$tool" ]; then
    command -v clang-format >/dev/null || fail "clang-format is missing (make deps)"
    echo "format check: SKIPPED: it needs clang-format $expected_major, and this machine has" \
        "clang-format $(major_of clang-format) ($(command -v clang-format)), which lays out some" \
        "code differently; the check runs on Debian 12"
    exit 0
fi
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null) ||
    fail "cannot list the files to check: $(pwd) is not a git checkout"
[ -n "$files" ] || fail "git lists no C++ files to check in $(pwd)"
echo "$files" | xargs "$tool" --dry-run -Werror
echo "format check: $(echo "$files" | wc -l) files as clang-format $expected_major lays them out"
