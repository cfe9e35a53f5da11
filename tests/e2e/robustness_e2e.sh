#!/usr/bin/env bash
# The ways a student could crash the program or be left without a window, under a real X server
# and window manager: the exit button's highlight under real pointer moves; closing the start
# screen or the login window with the window manager ends the program; the notice window and the
# exam bar refuse Alt+F4 and the close request, and the bar cannot be dragged away; the clock
# running out while the hand-in confirmation is open hands the paper in without a crash, and the
# late answer does nothing; the answers window offers no minimise and comes back if minimised.
set -euo pipefail
# shellcheck source=e2e_lib.sh
source "$E2E_LIB"
e2e_setup_drive

need_helpers qv_wm_close
bank="$WINEPREFIX/drive_c/windows/system32/cwmx/vb9708.mdb"
student="$WINEPREFIX/drive_c/WEXAM/26010001"
out="$QV_ARTIFACTS/robustness_e2e.out"
: >"$out"
export QV_LOG="$out"
main_title='Quorvane_二级Visual Basic考试系统--姓名:模拟1, 准考证号:2601999988880001 \(单机版\)'
answers_title='Quorvane答案及评析——考生文件夹 C:\\WEXAM\\26010001'
views=$(mktemp -d)
QV_PID=""
cleanup() {
    [ -n "$QV_PID" ] && kill "$QV_PID" 2>/dev/null || true
    rm -rf "$WINEPREFIX" "$views"
}
trap cleanup EXIT

fail() {
    screenshot robustness_failure || true
    e2e_fail "$*"
}
running() { kill -0 "$QV_PID" 2>/dev/null; }
# The program ended by itself, with status 0 and no sanitizer or abort report.
ended_cleanly() {
    wait_for "! running" 10 || fail "$1: the program is still running"
    local status=0
    wait "$QV_PID" || status=$?
    QV_PID=""
    [ "$status" = 0 ] || fail "$1: the program ended with status $status"
    ! grep -E -q 'AddressSanitizer|runtime error|double free|Aborted' "$out" ||
        fail "$1: a crash report in $out"
}
# still_there ID WHAT: the window stays on screen for a second after a close request.
still_there() {
    ! wait_for "gone $1" 1 || fail "$2 went away"
    running || fail "the program ended after $2 was asked to close"
}
# The exit button as the start screen shows it now, 105 × 33 pixels at 130, 383.
exit_button() { import -window "$QV_START" "$views/start.png" &&
    convert "$views/start.png" -crop 105x33+130+383 +repage "$views/$1.png"; }
alike() { [ "$(compare -metric AE "$views/$1.png" "$views/$2.png" null: 2>&1)" = 0 ]; }

# --- the exit button lights up under the pointer, the background puts it out ---------------------
qv_start
xdotool mousemove --window "$QV_START" 40 40
wait_for "exit_button normal && exit_button normal_again && alike normal normal_again" 5 ||
    fail "the start screen does not settle"
# Over the middle of the button, where the transparent click target lies above the pictures.
xdotool mousemove --window "$QV_START" 182 399
wait_for "exit_button lit && ! alike lit normal" 5 || fail "the exit button does not light up"
screenshot robustness_exit_highlight
xdotool mousemove --window "$QV_START" 40 40
wait_for "exit_button unlit && alike unlit normal" 5 || fail "the highlight stays on the background"

# --- closing the start screen or the login window ends the program ----------------------------
"$helpers/qv_wm_close" "$QV_START"
ended_cleanly "closing the start screen"
qv_start
qv_open_login
"$helpers/qv_wm_close" "$QV_LOGIN"
ended_cleanly "closing the login window"

# --- a resumed examination with twelve seconds left ---------------------------------------------
"$QV_BIN/quorvane-admin" paper write --bank "$bank" --set 1 --dir "$student" >>"$out" 2>&1 ||
    fail "paper write failed"
printf ' 12 \r\n' >"$student/tovo.tim"
qv_login 01 qzt
send_keys "$QV_NOTICE" alt+F4
still_there "$QV_NOTICE" "the notice window (Alt+F4)"
"$helpers/qv_wm_close" "$QV_NOTICE"
still_there "$QV_NOTICE" "the notice window (close request)"
qv_begin_exam "$main_title"
home=$(position_of "$QV_BAR")
"$helpers/qv_wm_close" "$QV_BAR"
still_there "$QV_BAR" "the exam bar (close request)"
xdotool mousemove --window "$QV_BAR" 200 9 keydown alt mousedown 1 mousemove 700 400 \
    mousemove 720 420 mouseup 1 keyup alt
! wait_for "[ \"\$(position_of $QV_BAR)\" != '$home' ]" 1 ||
    wait_for "[ \"\$(position_of $QV_BAR)\" = '$home' ]" 2 || fail "the bar was dragged away"

# The confirmation stays open while the clock runs out.
bar_click "$QV_BAR" 430
confirmation=$(wait_window "Quorvane_信息提示" 5) || fail "no hand-in confirmation"
end=$(wait_window "Form1" 15) || fail "no end-of-exam window at the time-out"
screenshot robustness_time_out_with_box_open
wait_for "! find_bar" 5 || fail "the bar stays after the time-out"
running || fail "the program ended at the time-out"
[ "$(tr -d ' \r\n' <"$student/tovo.tim")" = 0 ] || fail "time file: $(od -c "$student/tovo.tim")"
# OK, given after the forced hand-in, does nothing more.
if ! gone "$confirmation"; then
    send_keys "$confirmation" shift+Tab space
    wait_for "gone $confirmation" 5 || fail "the confirmation stays"
fi
! wait_for "[ -n \"\$(windows_named '^Quorvane_信息提示\$')\" ]" 1 || fail "a box after the late OK"
[ "$(windows_named '^Form1$' | wc -l)" = 1 ] || fail "not exactly one end-of-exam window"
running || fail "the program ended after the late answer"

# --- the end password, grading and the answers window ------------------------------------------
click_at "$end" 333 30
answers=$(wait_window "$answers_title" 20) || fail "answers window did not appear"
# It asks the window manager for moving alone: no minimise (0x8), maximise (0x10) or close (0x20).
wm_functions() { xprop -id "$answers" _MOTIF_WM_HINTS | awk -F', ' '{print $2}'; }
wait_for "[ \"\$(wm_functions)\" = 0x4 ]" 5 || fail "answers window asks for functions $(wm_functions)"
# openbox minimises it all the same from its title bar's button (it leaves those functions to
# the user): the window comes back by itself.
xprop -spy -id "$answers" _NET_WM_STATE >"$views/states" 2>/dev/null &
spy=$!
# It prints the state once it watches.
wait_for "[ -s '$views/states' ]" 5 || fail "cannot watch the answers window"
left=$(xwininfo -id "$answers" | awk '/Absolute upper-left X/ {print $4}')
top=$(xwininfo -id "$answers" | awk '/Absolute upper-left Y/ {print $4}')
width=$(xwininfo -id "$answers" | awk '/Width:/ {print $2}')
# The frame may still be settling after the hints changed: a click that missed is repeated.
for _ in 1 2 3; do
    xdotool mousemove $((left + width - 44)) $((top - 8)) click 1
    wait_for "grep -q HIDDEN '$views/states'" 2 && break
done
grep -q HIDDEN "$views/states" || fail "the minimise button did not minimise"
wait_for "tail -n 1 '$views/states' | grep -v -q HIDDEN && ! gone $answers" 5 ||
    fail "the answers window stays minimised"
kill "$spy" 2>/dev/null || true
"$helpers/qv_wm_close" "$answers"
still_there "$answers" "the answers window (close request)"
screenshot robustness_answers
# 退出系统 at 10080, 7800 twips.
click_at "$answers" 724 532
ended_cleanly "退出系统"
echo "robustness e2e passed"
