#!/usr/bin/env bash
# Random play over the whole game, in several processes at once, under AddressSanitizer and UBSan.
#
#   tools/soak.sh [-j PROCESSES] [FRAMES] [FIRST_SEED]      # 3 processes, 2,000,000 frames in all, seeds from 1
#
# Each process plays its share of the frames with a seed of its own, and writes its report and whatever the sanitizers
# say to a log in the folder that the script names. It builds build-sanitize/ first. The exit status is 1 when any
# process found something, crashed, or was told off by a sanitizer; the finding's seed and frame repeat it:
#   build-sanitize/bin/soak --seed SEED --frames FRAME
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=3
if [[ ${1:-} == -j ]]; then jobs=$2; shift 2; elif [[ ${1:-} == -j* ]]; then jobs=${1#-j}; shift; fi
frames=${1:-2000000}
first_seed=${2:-1}
share=$(((frames + jobs - 1) / jobs))

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --target soak >/dev/null
logs=$(mktemp -d "${TMPDIR:-/tmp}/soak.XXXXXX")
echo "soak: $jobs processes of $share frames, seeds $first_seed to $((first_seed + jobs - 1)); logs in $logs"

export LSAN_OPTIONS="suppressions=$PWD/.ci/leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
export ASAN_OPTIONS="detect_leaks=1"
start=$SECONDS
pids=()
for ((i = 0; i < jobs; ++i)); do
    seed=$((first_seed + i))
    build-sanitize/bin/soak --frames "$share" --seed "$seed" >"$logs/$seed.log" 2>&1 &
    pids+=($!)
done

failed=0
for ((i = 0; i < jobs; ++i)); do
    seed=$((first_seed + i))
    status=0
    wait "${pids[$i]}" || status=$?
    if ((status != 0)) || grep -qE 'Sanitizer|runtime error' "$logs/$seed.log"; then
        failed=1
        echo "soak: seed $seed ended with status $status:"
        grep -E 'FINDING|Sanitizer|runtime error|SUMMARY' "$logs/$seed.log" | head -20 || tail -20 "$logs/$seed.log"
    fi
done

total=$(grep -ho '^frames=[0-9]*' "$logs"/*.log | awk -F= '{ n += $2 } END { print n + 0 }')
peak=$(grep -ho 'peak_mb=[0-9]*' "$logs"/*.log | awk -F= '$2 > m { m = $2 } END { print m + 0 }')
echo "soak: ${total:-0} frames in $((SECONDS - start)) s; the largest process peaked at ${peak:-?} MB"
((failed == 0)) && echo "soak: nothing found"
exit "$failed"
