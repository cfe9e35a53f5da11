#!/usr/bin/env bash
# scripts/install-data.sh on prepared drives: it installs the sample data where there is no bank,
# replaces the sample bank it installed itself, and leaves a teacher's bank and pictures alone,
# however often it runs (scripts/run.sh and scripts/test.sh both run it).
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Two builds of the sample data, so that a replaced bank can be told from the one before.
for build in old new; do
    mkdir -p "$work/$build/img"
    echo "sample bank, $build build" >"$work/$build/vb9708.mdb"
    echo "sample picture, $build build" >"$work/$build/img/pic1.bmp"
done

install() {  # install DRIVE BUILD
    WINEPREFIX="$work/$1" QV_DATA_DIR="$work/$2" HOME="$work/home" \
        "$repo/scripts/install-data.sh" >/dev/null
}
cwmx() { echo "$work/$1/drive_c/windows/system32/cwmx"; }
expect_file() {  # expect_file CASE PATH CONTENT
    local held
    held=$(head -c 64 "$2" 2>/dev/null | tr -cd '[:print:]') || true
    [ "$(cat "$2" 2>/dev/null)" = "$3" ] || fail "$1: $2 holds '$held', not '$3'"
}

# A fresh drive gets the sample bank and its pictures; a second run changes nothing.
install fresh old && install fresh old
expect_file fresh "$(cwmx fresh)/vb9708.mdb" "sample bank, old build"
expect_file fresh "$(cwmx fresh)/img/pic1.bmp" "sample picture, old build"
[ -d "$work/fresh/drive_c/WEXAM" ] || fail "fresh: no WEXAM folder"

# The sample bank this script installed is replaced by a newer build.
install upgrade old && install upgrade new
expect_file upgrade "$(cwmx upgrade)/vb9708.mdb" "sample bank, new build"
expect_file upgrade "$(cwmx upgrade)/img/pic1.bmp" "sample picture, new build"

# A teacher's bank, put there by hand or over the installed sample, under either letter case,
# stays byte for byte with its pictures; no second bank appears beside it.
for case in own:vb9708.mdb own-upper:VB9708.MDB over-sample:vb9708.mdb; do
    drive=${case%%:*}
    name=${case#*:}
    [ "$drive" = over-sample ] && install "$drive" old
    mkdir -p "$(cwmx "$drive")/img"
    echo "teacher's bank" >"$(cwmx "$drive")/$name"
    echo "teacher's picture" >"$(cwmx "$drive")/img/pic1.bmp"
    install "$drive" new && install "$drive" new
    expect_file "$drive" "$(cwmx "$drive")/$name" "teacher's bank"
    expect_file "$drive" "$(cwmx "$drive")/img/pic1.bmp" "teacher's picture"
    banks=$(find "$(cwmx "$drive")" -maxdepth 1 -iname 'vb9708.mdb*' | wc -l)
    [ "$banks" = 1 ] || fail "$drive: $banks bank files in the data folder"
done

# Pictures a teacher put in before any bank was there are kept when the sample comes in.
mkdir -p "$(cwmx early)/img"
echo "teacher's picture" >"$(cwmx early)/img/pic1.bmp"
install early new
expect_file early "$(cwmx early)/vb9708.mdb" "sample bank, new build"
expect_file early "$(cwmx early)/img/pic1.bmp" "teacher's picture"

[ "$failures" = 0 ] || exit 1
echo "install-data.sh: every case passed"
