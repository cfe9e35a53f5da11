#!/usr/bin/env bash
# Writes grade_json_sample_bank.jsonl anew: for every set of the sample bank, what
# `quorvane-admin grade --json` prints for a fresh paper and then for the reference answers, one
# line each, without the "detail" key. Only for a sample bank changed on purpose: the file pins
# the keys before "detail" byte for byte.
# Usage: tests/teacher/golden/refresh_grade_json.sh [BUILD_DIR=build]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:-$here/../../../build}"
admin="$build/src/app/quorvane-admin"
bank="$build/data/cwmx/vb9708.mdb"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" WINEPREFIX="$work/wine"
grade() {  # SET DIR
    "$admin" grade --json --bank "$bank" --set "$1" --dir "$2" | sed 's/, "detail": \[.*$/}/'
}
count="$("$admin" bank count "$bank")"
for set in $(seq 1 "$count"); do
    "$admin" paper write --bank "$bank" --set "$set" --dir "$work/$set"
    grade "$set" "$work/$set"
    "$admin" paper answers --bank "$bank" --set "$set" --dir "$work/$set"
    grade "$set" "$work/$set"
done >"$here/grade_json_sample_bank.jsonl"
