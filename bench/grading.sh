#!/usr/bin/env bash
# Grading one paper in-process (Google Benchmark, bench/grading_bench.cpp) on one core: the
# median of REPS repetitions, wall and CPU time per paper, against the goal of 2 ms; then the
# worst paper a checked bank lets through (most and longest check-data segments, none found,
# in form and output files of the largest size read), against the goal of well under a second;
# then what the detail (what each check found and missed, shown as text and JSON) adds: for the
# worst accepted paper against its grading alone, and for the paper that costs the detail most
# against its own grading (form checks whose grading searches only after an anchor at the end).
# Usage: bench/grading.sh [BUILD_DIR=build] [REPS=5]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
reps="${2:-5}"
bench="$build/bench/grading_bench"
[ -x "$bench" ] || { echo "grading_bench not built (needs libbenchmark-dev)" >&2; exit 1; }
# Never the user's own data or drive.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data-home" WINEPREFIX="$work/wine"
results=$(taskset -c 0 "$bench" --benchmark_min_time=1 --benchmark_repetitions="$reps" \
    --benchmark_report_aggregates_only=true 2>/dev/null | grep '_median')
times_of() {  # NAME: sets wall and cpu to its median times in ms
    local line wunit cunit
    line=$(echo "$results" | grep "^$1_median")
    read -r _ wall wunit cpu cunit _ <<<"$line"
    if [ "$wunit" != ms ] || [ "$cunit" != ms ]; then
        echo "unexpected output: $line" >&2
        exit 1
    fi
}
report() {  # NAME GOAL_MS LABEL
    times_of "$1"
    echo "$3 (median of $reps, one core): wall $wall ms, CPU $cpu ms (goal < $2 ms):" \
        "$(awk "BEGIN{print ($cpu < $2) ? \"met\" : \"MISSED\"}") (CPU; wall" \
        "$(awk "BEGIN{print ($wall < $2) ? \"met\" : \"missed\"}"))"
}
ratio() {  # WITH_DETAIL ALONE GOAL LABEL
    local with
    times_of "$1"
    with=$cpu
    times_of "$2"
    echo "$4 (CPU, median of $reps, one core): $with ms against $cpu ms =" \
        "$(awk "BEGIN{printf \"%.2f\", $with / $cpu}")× (goal ≤ $3×):" \
        "$(awk "BEGIN{print ($with <= $3 * $cpu) ? \"met\" : \"MISSED\"}")"
}
report BM_GradeOnePaper 2 "grading one paper"
report BM_GradeWorstAcceptedPaper 500 "grading the worst accepted paper"
ratio BM_DetailOnePaper BM_GradeOnePaper 3 "one paper graded with its detail, against grading alone"
ratio BM_DetailWorstAcceptedPaper BM_GradeWorstAcceptedPaper 3 \
    "the worst accepted paper graded with its detail, against grading alone"
ratio BM_DetailWorstOrderedPaper BM_GradeWorstOrderedPaper 5 \
    "the paper worst for the detail, with its detail against its grading alone"
ratio BM_DetailWorstOrderedPaper BM_GradeWorstAcceptedPaper 1 \
    "the paper worst for the detail, with its detail against the worst accepted paper's grading"
