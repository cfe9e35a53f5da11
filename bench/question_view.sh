#!/usr/bin/env bash
# How long a question text holds the window thread (bench/question_view_bench.cpp): the start of
# the examination and the three question buttons, for a sample-sized statement and for the
# statements of a hostile bank (one paragraph of 200,000 characters in one-character runs, about
# 10 MB of RTF, 50,000 paragraphs, six pictures at the caps the view decodes), on Qt's offscreen
# platform. Prints each step's hold, the
# longest gap of a 10 ms beat in the second after it, and the seconds the clock took off.
# Goal: no step holds the thread for a second, so no tick of the countdown is lost.
# Usage: bench/question_view.sh [BUILD_DIR=build] [CASE...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
shift || true
bench="$build/bench/question_view_bench"
[ -x "$bench" ] || { echo "question_view_bench not built in $build" >&2; exit 1; }
out="$(QT_QPA_PLATFORM=offscreen "$bench" "$@" 2>/dev/null)"
echo "$out"
worst=$(echo "$out" | awk '{ for (i = 1; i < NF; ++i) if ($i == "held" && $(i + 1) > w) w = $(i + 1) }
                           END { print w + 0 }')
verdict=$(awk "BEGIN{print ($worst < 1000) ? \"met\" : \"MISSED\"}")
echo "longest hold: $worst ms (goal < 1000 ms: $verdict)"
