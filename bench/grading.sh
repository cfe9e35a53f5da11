#!/usr/bin/env bash
# Grading one paper in-process (Google Benchmark, bench/grading_bench.cpp) on one core: the
# median of REPS repetitions, wall and CPU time per paper, against the goal of 2 ms; then the
# worst paper a checked bank lets through (most and longest check-data segments, none found,
# in form and output files of the largest size read), against the goal of well under a second.
# Usage: bench/grading.sh [BUILD_DIR=build] [REPS=5]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
reps="${2:-5}"
bench="$build/bench/grading_bench"
[ -x "$bench" ] || { echo "grading_bench not built (needs libbenchmark-dev)" >&2; exit 1; }
results=$(taskset -c 0 "$bench" --benchmark_min_time=1 --benchmark_repetitions="$reps" \
    --benchmark_report_aggregates_only=true 2>/dev/null | grep '_median')
report() {  # NAME GOAL_MS LABEL
    local line wall wunit cpu cunit
    line=$(echo "$results" | grep "^$1_median")
    read -r _ wall wunit cpu cunit _ <<<"$line"
    if [ "$wunit" != ms ] || [ "$cunit" != ms ]; then
        echo "unexpected output: $line" >&2
        exit 1
    fi
    echo "$3 (median of $reps, one core): wall $wall ms, CPU $cpu ms (goal < $2 ms):" \
        "$(awk "BEGIN{print ($cpu < $2) ? \"met\" : \"MISSED\"}") (CPU; wall" \
        "$(awk "BEGIN{print ($wall < $2) ? \"met\" : \"missed\"}"))"
}
report BM_GradeOnePaper 2 "grading one paper"
report BM_GradeWorstAcceptedPaper 500 "grading the worst accepted paper"
