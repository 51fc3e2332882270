#!/usr/bin/env bash
# Prints a row of `replay --bench` at 1080x1920 for the menus and for the way to each stage's clear.
# Further arguments go to the replay tool: --no-cache, for one. Run it on a quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."

for script in tests/walkthroughs/menus/browse.replay tests/walkthroughs/stages/[0-9][0-9]_clear.replay; do
    printf '%-9s %s\n' "$(basename "$script" .replay)" "$(build/bin/replay --bench --screen 1080x1920 "$@" "$script")"
done
