#!/usr/bin/env bash
# The practice record end to end: three hand-ins of one examination with different scores (the
# untouched paper, the reference answers, the answers less one form), then 练习记录 from the
# answers window. The record holds the three gradings as one examination, newest first, and
# the window is saved as $QV_ARTIFACTS/record_window.png; `quorvane --record` shows the same.
set -euo pipefail
# shellcheck source=e2e_lib.sh
source "$E2E_LIB"
e2e_setup_drive
need_helpers qv_wm_close

student="$WINEPREFIX/drive_c/WEXAM/26010001"
record="$XDG_DATA_HOME/quorvane/practice-record.sqlite"
out="$QV_ARTIFACTS/practice_record_e2e.out"
: >"$out"
main_title='Quorvane_二级Visual Basic考试系统--姓名:模拟1, 准考证号:2601999988880001 \(单机版\)'
answers_title='Quorvane答案及评析——考生文件夹 C:\\WEXAM\\26010001'
app=""
alone=""
cleanup() {
    for p in $app $alone; do kill "$p" 2>/dev/null || true; done
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
fail() {
    screenshot record_failure || true
    e2e_fail "$*"
}

# The totals in the record, newest first, one line each: examination and total.
recorded() {
    python3 - "$record" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for row in db.execute("select examination_id, p1 + p2 + p3 + p4 + p5 from gradings order by id desc"):
    print(row[0], row[1])
PY
}
# Clicks 交卷 and confirms (Cancel is the default button).
hand_in() {
    bar_click "$(find_bar)" 430
    local box
    box=$(wait_window "Quorvane_信息提示" 10) || fail "no hand-in confirmation"
    send_keys "$box" shift+Tab space
    wait_for "gone $box" 5 || fail "confirmation box stays"
    local end
    end=$(wait_window "Form1" 10) || fail "end-of-exam window did not appear"
    click_at "$end" 333 30
    answers=$(wait_window "$answers_title" 20) || fail "answers window did not appear"
}
# 返回考试 (5040 twips) and the exam windows back.
back_to_exam() {
    click_at "$answers" 388 532
    wait_for "gone $answers" 10 || fail "answers window stays after 返回考试"
    wait_window "$main_title" 10 >/dev/null || fail "main window not shown again"
    wait_for find_bar 10 || fail "bar not shown again"
}

QV_LOG="$out" qv_login 01
app=$QV_PID
qv_begin_exam "$main_title"

hand_in                                   # the untouched paper
click_at "$answers" 500 532               # 生成答案
answer_box "Quorvane"
back_to_exam
hand_in                                   # the reference answers: full marks
back_to_exam
rm "$student/sjt1.frm"
hand_in                                   # without the first form
[ "$(recorded | wc -l)" = 3 ] || fail "the record holds $(recorded | wc -l) gradings"
recorded >>"$out"
totals=$(recorded | awk '{print $2}' | tr '\n' ' ')
examinations=$(recorded | awk '{print $1}' | sort -u | wc -l)
[ "$totals" = "85 100 0 " ] || fail "recorded totals $totals"
[ "$examinations" = 1 ] || fail "the three hand-ins are $examinations examinations"
[ "$(stat -c %a "$(dirname "$record")")" = 700 ] || fail "the record's folder is open to others"
[ "$(stat -c %a "$record")" = 600 ] || fail "the record is open to others"

# 练习记录: left of 获得帮助, 1680 twips from the left.
click_at "$answers" 164 532
window=$(wait_window "练习记录" 10) || fail "the record window did not appear"
sleep 0.5
import -window "$window" "$QV_ARTIFACTS/record_window.png"
screenshot record_over_answers
[ "$(geometry_of "$window")" = 800x600 ] || fail "record window is $(geometry_of "$window")"
click_at "$window" 733 576               # 关闭
wait_for "gone $window" 10 || fail "the record window does not close"
[ -n "$(windows_named "$answers_title")" ] || fail "the answers window went with the record"

click_at "$answers" 724 532              # 退出系统
wait_for "! kill -0 $app" 10 || fail "the program did not end at 退出系统"
app=""

# From the desktop menu's entry: the record alone.
"$QV_BIN/quorvane" --record >>"$out" 2>&1 &
alone=$!
window=$(wait_window "练习记录" 10) || fail "quorvane --record showed no window"
sleep 0.5
import -window "$window" "$QV_ARTIFACTS/record_alone.png"
"$helpers/qv_wm_close" "$window"          # the window manager's close
wait_for "! kill -0 $alone" 10 || fail "closing the record window did not end quorvane --record"
alone=""
echo "practice record e2e passed"
