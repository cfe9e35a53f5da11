#!/usr/bin/env bash
# The development environment through wine, for real: 答题 → 启动Visual Basic runs a 32-bit
# ANSI Windows stand-in of the IDE (tests/e2e/standin) in a private prefix, on a desktop whose
# locale is C.UTF-8 and whose prefix already has a wineserver started under that locale. A
# VB6.EXE that is no program is told to the student while the clock runs on; the stand-in runs
# with code page 936 and Chinese fonts for 宋体 and 黑体, starts in the student folder, saves
# answer files there, blocks the hand-in while open, brings the delay prompt at a time-out after
# a resume, and once closed lets the hand-in grade what it saved.
set -euo pipefail
# shellcheck source=e2e_lib.sh
source "$E2E_LIB"
# shellcheck source=ide_wine_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/ide_wine_lib.sh"
wine_require
e2e_setup_drive
# The desktop of CI, and of many a student: no Chinese locale anywhere in the environment.
export LANG=C.UTF-8
unset LC_ALL LC_CTYPE LC_MESSAGES LANGUAGE

bank="$WINEPREFIX/drive_c/windows/system32/cwmx/vb9708.mdb"
student="$WINEPREFIX/drive_c/WEXAM/26010001"
out="$QV_ARTIFACTS/ide_through_wine_e2e.out"
: >"$out"
main_title='Quorvane_二级Visual Basic考试系统--姓名:模拟1, 准考证号:2601999988880001 \(单机版\)'
answers_title='Quorvane答案及评析——考生文件夹 C:\\WEXAM\\26010001'
app=""
work=$(mktemp -d)
cleanup() {
    [ -n "$app" ] && kill -9 "$app" 2>/dev/null || true
    wine_stop
    rm -rf "$WINEPREFIX" "$work"
}
trap cleanup EXIT
fail() {
    screenshot ide_through_wine_failure || true
    cp "$(vb98_host)/standin.log" "$QV_ARTIFACTS/ide_through_wine_standin.log" 2>/dev/null || true
    e2e_fail "$*"
}
now() { date +%s.%N; }
since() { echo "$(now) - $1" | bc; }
time_count() { tr -d ' \r\n' <"$student/tovo.tim"; }

wine_prefix_from_template
echo "wine $(wine --version), prefix $WINEPREFIX" >>"$out"
# --- quorvane --check: everything ready but VB6, then with the stand-in everything --------------
status=0
"$QV_BIN/quorvane" --check >"$work/check.txt" 2>>"$out" || status=$?
cat "$work/check.txt" >>"$out"
[ "$status" = 1 ] || fail "--check without VB6 ended with $status"
[ "$(grep -c '^\[缺少\]' "$work/check.txt")" = 1 ] || fail "--check: $(cat "$work/check.txt")"
grep -q '^\[缺少\] Visual Basic 6：' "$work/check.txt" || fail "--check: $(cat "$work/check.txt")"
standin_install "$standin_built/vb6_standin.exe"
"$QV_BIN/quorvane" --check >"$work/check.txt" 2>>"$out" || fail "--check: $(cat "$work/check.txt")"
[ "$(grep -c '^\[就绪\]' "$work/check.txt")" = 11 ] || fail "--check: $(cat "$work/check.txt")"

# Another Windows program open before the IDE: the prefix's wineserver runs under C.UTF-8.
wine notepad >>"$out" 2>&1 &
wait_window '.*Notepad' 60 >/dev/null || fail "wine's notepad did not show"

# 答题(&T) → 启动Visual Basic, with the keyboard: Qt hands the Return to the menu that alt+t
# opened, as it comes after it.
start_ide() {
    send_keys "$main" alt+t Return
}
# Clicks 交卷 on the bar and confirms with OK (Cancel is the default button).
hand_in() {
    local box
    bar_click "$bar" 430
    box=$(wait_window "Quorvane_信息提示" 10) || fail "no hand-in confirmation"
    send_keys "$box" shift+Tab space
    wait_for "gone $box" 5 || fail "confirmation box stays"
}

# --- a VB6.EXE that is no program: the student is told, and the clock runs on ----------------
QV_LOG="$out" qv_login 01
qv_begin_exam "$main_title"
app=$QV_PID main=$QV_MAIN bar=$QV_BAR
echo "this is not a program" >"$work/VB6.EXE"
standin_install "$work/VB6.EXE"
seen=$(time_count)
start_ide
box=$(wait_window "考试提示" 60) || fail "no message when wine cannot run VB6.EXE"
screenshot ide_through_wine_not_a_program
wait_for "[ \"\$(time_count)\" -lt $seen ]" 3 || fail "the clock stood still while wine tried"
send_keys "$box" Return
wait_for "gone $box" 5 || fail "the message stays"
# Then the set-up check is offered (Yes is the default); it runs wine while the clock goes on.
offer=$(wait_window "考试提示" 10) || fail "no offer of the set-up check"
send_keys "$offer" Return
check=$(wait_window "环境检查" 10) || fail "the set-up check window did not open"
seen=$(time_count)
wait_for "[ \"\$(time_count)\" -lt $seen ]" 3 || fail "the clock stood still under the check"
wait_for "xdotool getwindowname $check >/dev/null" 5
screenshot ide_through_wine_check_window
send_keys "$check" Escape
xdotool windowclose "$check" 2>/dev/null || true
wait_for "gone $check" 5 || fail "the set-up check window stays"

# --- the stand-in starts in the student folder -----------------------------------------------
standin_install "$standin_built/vb6_standin.exe"
clicked=$(now)
start_ide
ide=$(wait_window "$ide_title" 60) || fail "the IDE stand-in did not show"
echo "stand-in shown $(since "$clicked") s after 启动Visual Basic (prefix set up before)" |
    tee -a "$out"
[ -z "$(windows_named '^考试提示$')" ] || fail "a failure was told although the IDE started"
[ "$(standin_value cwd)" = 'C:\WEXAM\26010001' ] || fail "the IDE runs in $(standin_value cwd)"
[ "$(standin_value command_line)" = "\"$vb98_windows\\VB6.EXE\"" ] ||
    fail "the IDE was given $(standin_value command_line)"
[ "$(standin_value acp)" = 936 ] || fail "the IDE runs with code page $(standin_value acp)"
for font in songti heiti; do
    [ "$(standin_value ${font}_missing)" = 0 ] ||
        fail "$font gives $(standin_value ${font}_face), without glyphs for Chinese"
done
echo "宋体 is $(standin_value songti_face), 黑体 is $(standin_value heiti_face)" >>"$out"
screenshot ide_through_wine_ide_open

# --- the student saves items 1 and 3 from the IDE ---------------------------------------------
cp -r "$student" "$work/answers"
"$QV_BIN/quorvane-admin" paper answers --bank "$bank" --set 1 --dir "$work/answers" >>"$out"
standin_save "$work/answers/sjt1.frm" "$work/answers/sjt3.frm" "$work/answers/out.txt"
for file in sjt1.frm sjt3.frm out.txt; do
    cmp -s "$work/answers/$file" "$student/$file" || fail "$file is not what the IDE saved"
done

# --- hand-in refused while the IDE is open ----------------------------------------------------
hand_in
refusal=$(wait_window "Quorvane_信息提示" 10) || fail "hand-in not refused with the IDE open"
[ -z "$(windows_named '^Form1$')" ] || fail "the paper was handed in with the IDE open"
send_keys "$refusal" Return
wait_for "gone $refusal" 5 || fail "the refusal stays"
find_bar >/dev/null || fail "the bar went after the refusal"

# --- a resume with 3 seconds left: the time-out sees the IDE and gives the delay --------------
kill -9 "$app"
wait "$app" 2>/dev/null || true
app=""
wait_for "[ -z \"\$(windows_named '^Quorvane')\" ]" 10 || fail "windows of the killed run stay"
[ -n "$(windows_named "^$ide_title\$")" ] || fail "the IDE ended with the program"
printf ' 3 \r\n' >"$student/tovo.tim"
QV_LOG="$out" qv_login 01 qzt
qv_begin_exam "$main_title"
app=$QV_PID main=$QV_MAIN bar=$QV_BAR
prompt=$(wait_window "Quorvane_信息提示" 15) || fail "no delay prompt at the time-out"
screenshot ide_through_wine_delay_prompt
[ -z "$(windows_named '^Form1$')" ] || fail "handed in by force with the IDE open"
send_keys "$prompt" plus plus plus Return
wait_for "gone $prompt" 5 || fail "the delay prompt stays after +++"
wait_for "[ \"\$(time_count)\" -ge 50 ] && [ \"\$(time_count)\" -le 59 ]" 5 ||
    fail "+++ did not give 60 seconds: $(od -c "$student/tovo.tim")"
find_bar >/dev/null || fail "the bar went after the delay"

# --- the IDE closed, the hand-in grades what it saved -----------------------------------------
wmctrl -i -c "$ide"
wait_for "[ \"\$(standin_value event)\" = end ]" 10 || fail "the stand-in did not end on close"
wait_for "[ -z \"\$(windows_named '$ide_title')\" ]" 10 || fail "the IDE window stays"
hand_in
end=$(wait_window "Form1" 10) || fail "the end-of-exam window did not appear"
send_keys "$end" Return
answers=$(wait_window "$answers_title" 20) || fail "the answers window did not appear"
screenshot ide_through_wine_answers
grade=$("$QV_BIN/quorvane-admin" grade --bank "$bank" --set 1 --dir "$student" --json)
echo "$grade" >>"$out"
[[ "$grade" == '{"set": 1, "total": 35, '* ]] || fail "graded $grade"
[[ "$grade" == *'"item": 1, "score": 15,'* ]] || fail "item 1 not full marks: $grade"
[[ "$grade" == *'"item": 3, "score": 20,'* ]] || fail "item 3 not full marks: $grade"
kill "$app" 2>/dev/null || true
echo "ide through wine e2e passed"
