#!/usr/bin/env bash
# A second start of the program while an examination runs, with real processes under a real X
# server. The student of program A has changed sjt1.frm and saved a file of their own; then:
#   - a second start on the same drive C (with the main window behind another window, with only
#     the exam bar shown, with a message box open) hands over to A, brings A's window to the
#     front and ends at once, writing nothing; A's files, clock and bar go on;
#   - quorvane-admin paper write/answers refuse the folder;
#   - a program on "another machine" (its own host name, its own drive C whose WEXAM is A's,
#     as a lab's shared folder) is refused at the login with A's host name; A's claim stays;
#   - A is killed (SIGKILL): the next start is a normal start, the continue password resumes
#     with the student's files, and the claim passes to the new program;
#   - hand-in and 重新登录: the fresh copy starts at its start screen and the folder is free;
#   - the fresh copy resumes, and SIGTERM (the end of the session) gives the folder back.
set -euo pipefail
# shellcheck source=e2e_lib.sh
source "$E2E_LIB"
e2e_setup_drive

need_helpers qv_title_window
bank="$WINEPREFIX/drive_c/windows/system32/cwmx/vb9708.mdb"
[ -f "$bank" ] || e2e_fail "no sample bank in $QV_DATA_DIR"
exam_root="$WINEPREFIX/drive_c/WEXAM"
student="$exam_root/26010001"
claim="$exam_root/.26010001.claim"
out="$QV_ARTIFACTS/second_start_e2e.out"
: >"$out"
main_title='Quorvane_二级Visual Basic考试系统--姓名:模拟1, 准考证号:2601999988880001 \(单机版\)'
answers_title='Quorvane答案及评析——考生文件夹 C:\\WEXAM\\26010001'
other_prefix=""
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
    rm -rf "$WINEPREFIX" ${other_prefix:+"$other_prefix"}
}
trap cleanup EXIT

fail() {
    screenshot second_start_failure || true
    e2e_fail "$*"
}
time_count() { tr -d ' \r\n' <"$student/tovo.tim"; }
student_sums() { exam_folder_sums "$student"; }
# The id of a shown window titled Quorvane of 640 × 455 (start screen, login, notice) other than
# the one given, waiting for it: the exam bar has the same title.
screen_window() {
    local id
    for id in $(windows_named '^Quorvane$'); do
        [ "$id" != "${1:-}" ] && [ "$(geometry_of "$id")" = "640x455" ] && { echo "$id"; return 0; }
    done
    return 1
}
wait_screen() {
    wait_for "screen_window ${1:-}" 15 || return 1
    screen_window "${1:-}"
}
# Every entry of the prefix but the time file's half-written copies.
drive_entries() { find "$WINEPREFIX" ! -name '.tovo.tim.*' | sort; }
# The pid a claim file names.
claim_pid() { sed -n 's/^pid=//p' "$claim" 2>/dev/null; }

# Starts quorvane (with the command prefix given, if any) and goes to the login window; leaves
# the program in $app and the login window in $login.
open_login() {
    "$@" "$QV_BIN/quorvane" >>"$out" 2>&1 &
    app=$!
    pids+=("$app")
    local start
    start=$(wait_screen) || fail "start screen did not appear"
    login_from "$start"
}
# From the start screen given to the login window, the ticket typed and checked.
login_from() {
    local start="$1"
    send_keys "$start" Return
    wait_for "gone $start" 10 || fail "start screen still open"
    login=$(wait_screen "$start") || fail "login window did not appear"
    xdotool windowactivate --sync "$login" >/dev/null 2>&1 || true
    xdotool type --delay 30 "01"
    send_keys "$login" Return
}
# From the login window ready to draw: the draw, the notice and the main window ($main, $bar).
draw_and_start() {
    local notice
    send_keys "$login" Return
    wait_for "gone $login" 20 || fail "login window still open after the draw"
    notice=$(wait_screen "$login") || fail "notice window did not appear"
    send_keys "$notice" Return
    main=$(wait_window "$main_title") || fail "main exam window did not appear"
    wait_for find_bar 10 || fail "exam bar did not appear"
    bar=$(find_bar)
}
# The clock of the running examination goes on.
clock_runs() {
    local seen
    seen=$(time_count)
    wait_for "[ \"\$(time_count)\" -lt $seen ]" 3 || fail "$1: the clock stays at $seen"
}

# --- A: a fresh examination, and the student's own work ------------------------------------------
open_login
answer_box "Quorvane_登录提示" screenshot second_start_confirmation
draw_and_start
a=$app
[ "$(claim_pid)" = "$a" ] || fail "the draw did not claim the folder: $(cat "$claim" 2>&1)"
printf "' the student's change\r\n" >>"$student/sjt1.frm"
printf 'Private Sub Form_Load()\r\nEnd Sub\r\n' >"$student/mywork.bas"
work=$(student_sums)
claimed=$(cat "$claim")
clock_runs "A"

# --- B: a second start on the same drive hands over and ends -------------------------------------
"$helpers/qv_title_window" "工程1 - Microsoft Visual Basic [设计]" &
ide_pid=$!
pids+=("$ide_pid")
ide=$(wait_window "工程1 - Microsoft Visual Basic \[设计\]") || fail "IDE stand-in not shown"
# The IDE covers the whole screen below the bar, as a student's would.
xdotool windowsize "$ide" 1270 990 windowmove "$ide" 0 30
# second_start WINDOW NAME: a second start brings WINDOW to the front and ends, writing nothing.
second_start() {
    local marker b status=0
    xdotool windowactivate --sync "$ide" >/dev/null 2>&1 || true
    wait_for "[ \"\$(xdotool getactivewindow)\" = $ide ]" 5 || fail "$2: the IDE is not in front"
    marker=$(mktemp -p "$WINEPREFIX")
    entries=$(drive_entries)
    "$QV_BIN/quorvane" >>"$out" 2>&1 &
    b=$!
    pids+=("$b")
    wait_for "! kill -0 $b" 15 || fail "$2: the second start did not end"
    wait "$b" || status=$?
    [ "$status" = 0 ] || fail "$2: the second start ended with status $status"
    wait_for "[ \"\$(xdotool getactivewindow)\" = $1 ]" 5 ||
        fail "$2: window $1 not brought to the front (active: $(xdotool getactivewindow))"
    screenshot "second_start_$2"
    # Nothing written in the prefix but A's time file: no file changed, none came or went.
    changed=$(find "$WINEPREFIX" ! -type d -newer "$marker" ! -name tovo.tim \
        ! -name '.tovo.tim.*' -print)
    [ -z "$changed" ] || fail "$2: the second start wrote $changed"
    [ "$(drive_entries)" = "$entries" ] || fail "$2: the second start changed the prefix's entries"
    rm -f "$marker"
    kill -0 "$a" || fail "$2: A ended"
    [ "$(student_sums)" = "$work" ] || fail "$2: the student's files changed"
    [ "$(cat "$claim")" = "$claimed" ] || fail "$2: the claim changed"
    [ "$(windows_named '^Quorvane$' | wc -l)" = 1 ] || fail "$2: another window titled Quorvane"
    clock_runs "$2"
}
second_start "$main" main_window
# With the main window hidden from the bar, the bar alone comes to the front.
click_at "$bar" 40 9
wait_for "gone $main" 5 || fail "隐藏窗口 did not hide the main window"
second_start "$bar" bar_only
click_at "$bar" 40 9
wait_for "! gone $main" 5 || fail "显示窗口 did not show the main window"
# With a message box open (the hand-in confirmation), the box comes to the front.
click_at "$bar" 430 9
box=$(wait_window "Quorvane_信息提示" 10) || fail "no hand-in confirmation"
second_start "$box" message_box
send_keys "$box" Return  # Cancel, the default: the examination goes on
wait_for "gone $box" 5 || fail "the hand-in confirmation stays"

# --- the teachers' tool refuses the folder -------------------------------------------------------
for action in write answers; do
    status=0
    "$QV_BIN/quorvane-admin" paper "$action" --bank "$bank" --set 1 --dir "$student" \
        2>"$QV_ARTIFACTS/second_start_admin.err" || status=$?
    cat "$QV_ARTIFACTS/second_start_admin.err" >>"$out"
    [ "$status" = 1 ] || fail "paper $action on the running examination: status $status"
    [ "$(wc -l <"$QV_ARTIFACTS/second_start_admin.err")" = 1 ] || fail "paper $action: not one line"
    grep -q "$(hostname)" "$QV_ARTIFACTS/second_start_admin.err" || fail "paper $action: no host"
    [ "$(student_sums)" = "$work" ] || fail "paper $action changed the student's files"
done

# --- another machine sharing C:\WEXAM is refused at the login ------------------------------------
other_prefix=$(mktemp -d)
mkdir -p "$other_prefix/drive_c/windows/system32"
cp -r "$WINEPREFIX/drive_c/windows/system32/cwmx" "$other_prefix/drive_c/windows/system32/"
ln -s "$exam_root" "$other_prefix/drive_c/WEXAM"
# Its own host name: a UTS namespace (as an ordinary user, inside a user namespace).
other_machine=()
for candidate in "unshare --user --map-root-user --uts" "unshare --uts"; do
    # shellcheck disable=SC2086
    if $candidate true 2>/dev/null; then
        # shellcheck disable=SC2206
        other_machine=($candidate sh -c 'hostname lab-pc-2 && exec "$0"')
        break
    fi
done
if [ ${#other_machine[@]} -gt 0 ]; then
    WINEPREFIX="$other_prefix" open_login "${other_machine[@]}"
    answer_box "Quorvane_登录提示" screenshot other_machine_confirmation
    refusal=$(wait_window "Quorvane_登录提示" 10) || fail "the other machine was not refused"
    screenshot other_machine_refused
    send_keys "$refusal" Return
    wait_for "gone $refusal" 10 || fail "the refusal stayed open"
    # Back at the ticket entry: the same ticket again is refused again.
    xdotool windowactivate --sync "$login" >/dev/null 2>&1 || true
    send_keys "$login" Return
    answer_box "Quorvane_登录提示" screenshot other_machine_confirmation_again
    answer_box "Quorvane_登录提示" screenshot other_machine_refused_again
    windows_named '^Quorvane$' | grep -qx "$login" || fail "the login window closed"
    [ "$(student_sums)" = "$work" ] || fail "the other machine changed the student's files"
    [ "$(cat "$claim")" = "$claimed" ] || fail "the other machine changed the claim"
    kill -0 "$a" || fail "A ended"
    clock_runs "other machine"
    kill "$app"
    wait "$app" 2>/dev/null || true
    wait_for "gone $login" 10 || fail "the other machine's login stays"
    [ "$(cat "$claim")" = "$claimed" ] || fail "the other machine's end changed the claim"
else
    echo "no UTS namespace here: the other machine was not tried" | tee -a "$out"
fi

# --- a crash of A: the next start is a normal one, and the resume works --------------------------
kill -9 "$a"
wait "$a" 2>/dev/null || true
wait_for "gone $main" 10 || fail "A's windows stay after the kill"
[ "$(claim_pid)" = "$a" ] || fail "the crash took the claim along"
left=$(time_count)
open_login
answer_box "Quorvane_登录提示" screenshot after_crash_confirmation
answer_box "Quorvane_登录提示" screenshot after_crash_second_login
xdotool type --delay 30 "qzt"
send_keys "$login" Return
draw_and_start
c=$app
[ "$(student_sums)" = "$work" ] || fail "the resume changed the student's files"
[ "$(claim_pid)" = "$c" ] || fail "the resumed examination does not hold the folder"
[ "$(time_count)" -le "$left" ] && [ "$(time_count)" -ge $((left - 3)) ] ||
    fail "resumed at $(time_count) after the kill at $left"
clock_runs "resumed"
screenshot after_crash_resumed

# --- hand-in and 重新登录: a fresh copy starts, and the folder is free ---------------------------
kill "$ide_pid"
wait_for "[ -z \"\$(windows_named '工程1 - Microsoft Visual Basic')\" ]" 5 || fail "IDE stays"
click_at "$bar" 430 9
box=$(wait_window "Quorvane_信息提示" 10) || fail "no hand-in confirmation"
send_keys "$box" shift+Tab space
end=$(wait_window "Form1" 10) || fail "end-of-exam window did not appear"
click_at "$end" 333 30
answers=$(wait_window "$answers_title" 20) || fail "answers window did not appear"
[ "$(claim_pid)" = "$c" ] || fail "the claim was given back before the answers window was left"
# 重新登录 at 8400, 7800 twips, 1575 × 375.
click_at "$answers" 612 532
wait_for "! kill -0 $c" 10 || fail "the program did not end at 重新登录"
start=$(wait_screen) || fail "重新登录 did not start a fresh copy"
fresh=$(xdotool getwindowpid "$start")
pids+=("$fresh")
[ "$fresh" != "$c" ] || fail "the start screen is the old program's"
[ ! -e "$claim" ] || fail "the folder stays claimed after the program ended: $(cat "$claim")"
screenshot after_restart

# --- the end of the session (SIGTERM) while the examination runs gives the folder back too -------
login_from "$start"
answer_box "Quorvane_登录提示" screenshot after_restart_confirmation
answer_box "Quorvane_登录提示" screenshot after_restart_second_login
xdotool type --delay 30 "qzt"
send_keys "$login" Return
draw_and_start
[ "$(claim_pid)" = "$fresh" ] || fail "the fresh copy does not hold the folder"
kill -TERM "$fresh"
wait_for "! kill -0 $fresh" 10 || fail "the program did not end at SIGTERM"
[ ! -e "$claim" ] || fail "the folder stays claimed after SIGTERM: $(cat "$claim")"
[ "$(student_sums)" = "$work" ] || fail "the student's files changed"
echo "second start e2e passed"
