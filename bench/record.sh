#!/usr/bin/env bash
# The practice record's costs (bench/record_bench.cpp), medians of REPS repetitions on one core:
# one grading written with the record already holding 1,000 (the delay it adds before the
# answers window), 1,000 attempts read, and the record window opened and painted over them.
# Usage: bench/record.sh [BUILD_DIR=build] [REPS=5]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
reps="${2:-5}"
bench="$build/bench/record_bench"
[ -x "$bench" ] || { echo "record_bench not built (needs libbenchmark-dev)" >&2; exit 1; }
XDG_DATA_HOME="$(mktemp -d)"
export XDG_DATA_HOME
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
taskset -c 0 "$bench" --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
    2>/dev/null | grep '_median' | awk '{printf "%-40s wall %8s %s   CPU %8s %s\n", $1, $2, $3, $4, $5}'
