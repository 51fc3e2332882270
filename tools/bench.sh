#!/usr/bin/env bash
# Times the menus and the way to each stage's clear at 1080x1920, a row each, against the limits of a frame:
#   p99 14 ms at most; a median at least 3 times better than with everything drawn from its vectors (--no-cache);
#   the build of a scene 100 ms at most; 200 MB at most. A row that breaks one names it at its end.
# Then it plays 100 plays in one process, and compares the resident memory after the first 31 with that after 100:
# it may grow by 10 % at most.
# The exit status is 1 when anything breaks a limit. Times are processor time, and BENCH_JOBS runs (3) share the machine.
# Other load on it still slows a frame, through the caches and memory that the cores share, and never speeds one up:
# so each way with the caches is played BENCH_RUNS times (3), and each frame counts at the least that it took.
# Further arguments go to the replay tool.
set -euo pipefail
cd "$(dirname "$0")/.."

replay=build/bin/replay
jobs=${BENCH_JOBS:-3}
runs=${BENCH_RUNS:-3}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

scripts=(tests/walkthroughs/menus/browse.replay tests/walkthroughs/stages/[0-9][0-9]_clear.replay)

# Each script is timed with the caches, several times, and without them, a few runs at a time.
export replay options="$*"
for script in "${scripts[@]}"; do
    name=$(basename "$script" .replay)
    for run in $(seq "$runs"); do
        printf '%s\0' "$script" "$out/$name.cached$run" "--frame-times $out/$name.frames$run"
    done
    printf '%s\0' "$script" "$out/$name.vectors" --no-cache
done | xargs -0 -n 3 -P "$jobs" bash -c '"$replay" --bench --screen 1080x1920 $3 $options "$1" > "$2"' _

# The frames of one script come in the same order in every run: each counts at its least, and so does the build.
# The percentiles are taken as the replay tool takes them: the smallest time that so many of the frames do not exceed.
for script in "${scripts[@]}"; do
    name=$(basename "$script" .replay)
    paste "$out/$name".frames* | awk '{
        least = ($1 == "build") ? $2 : $1
        for (i = ($1 == "build") ? 4 : 2; i <= NF; i += ($1 == "build") ? 2 : 1) if ($i < least) least = $i
        print (($1 == "build") ? "build " : "") least
    }' > "$out/$name.least"
    sort -n <(grep -v '^build' "$out/$name.least") > "$out/$name.sorted"
    count=$(wc -l < "$out/$name.sorted")
    at() { if ((count)); then sed -n "$(((count * $1 + 99) / 100))p" "$out/$name.sorted"; else echo 0; fi; }
    {
        echo "median_ms=$(at 50) p99_ms=$(at 99) build_ms=$(sed -n 's/^build //p' "$out/$name.least")"
        sed -n 's/.*\(peak_mb=[0-9.]*\).*/\1/p' "$out/$name".cached[0-9]* | sort -t= -k2 -n | tail -1
    } > "$out/$name.cached"
done

value() { sed -n "s/.*\b$1=\([0-9.]*\).*/\1/p" "$2" | head -1; }

broken=0
printf '%-9s %8s %9s %11s %6s %9s %8s\n' row p99_ms median_ms vectors_ms ratio build_ms peak_mb
for script in "${scripts[@]}"; do
    name=$(basename "$script" .replay)
    row=$(awk -v name="$name" -v p99="$(value p99_ms "$out/$name.cached")" \
        -v median="$(value median_ms "$out/$name.cached")" -v vectors="$(value median_ms "$out/$name.vectors")" \
        -v build="$(value build_ms "$out/$name.cached")" -v peak="$(value peak_mb "$out/$name.cached")" 'BEGIN {
        ratio = median > 0 ? vectors / median : 0
        flags = ""
        if (p99 > 14) flags = flags " p99"
        if (ratio < 3) flags = flags " ratio"
        if (build > 100) flags = flags " build"
        if (peak > 200) flags = flags " memory"
        printf "%-9s %8.2f %9.2f %11.2f %6.1f %9.1f %8.0f%s", name, p99, median, vectors, ratio, build, peak,
               (flags == "" ? "" : "  OVER:" flags)
    }')
    echo "$row"
    if [[ $row == *OVER:* ]]; then broken=1; fi
done

# A play is a stage entered and played at random for two seconds, round all the stages again and again.
for play in $(seq 0 99); do
    echo "stage $((play % 31)); monkey 48 stay"
    if [[ $play == 30 ]]; then echo "memory after_31"; fi
    if [[ $play == 99 ]]; then echo "memory after_100"; fi
done > "$out/plays.replay"
"$replay" --bench --screen 1080x1920 "$@" "$out/plays.replay" > "$out/plays.txt"
first=$(sed -n 's/^after_31 resident_mb=//p' "$out/plays.txt")
last=$(sed -n 's/^after_100 resident_mb=//p' "$out/plays.txt")
awk -v first="$first" -v last="$last" 'BEGIN {
    growth = 100 * (last - first) / first
    over = growth > 10
    printf "memory: %d MB resident after 31 plays, %d MB after 100: %+.1f %%%s\n", first, last, growth,
           (over ? "  OVER: growth" : "")
    exit over
}' || broken=1
exit "$broken"
