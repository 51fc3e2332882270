#!/usr/bin/env bash
# Runs clang-tidy, with the checks of .clang-tidy, over every source file of build/, and fails on any finding.
# It needs a build made by test.sh, whose compile commands it reads. An argument narrows the files: try src/data.
set -euo pipefail
cd "$(dirname "$0")/.."

[[ -f build/compile_commands.json ]] || { echo "tools/tidy.sh: run ./test.sh first" >&2; exit 1; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy-19 -p build -quiet -j "$(nproc)" "${1:-src/|tests/|tools/}" 2>&1 | sed 's/\x1b\[[0-9;]*m//g' >"$log" ||
    status=$?
if ((status)) || grep -qE '^/.*: (warning|error):' "$log"; then
    grep -E -A3 '^/.*: (warning|error):' "$log" >&2 || cat "$log" >&2
    exit 1
fi
echo "clang-tidy found nothing"
