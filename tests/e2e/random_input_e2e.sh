#!/usr/bin/env bash
# Random input against the real program under a real X server and window manager: clicks
# anywhere in its windows, keys (Return, Escape, Tab, letters, Alt+F4), typing, clicks on the exam
# bar, the window manager's close requests, and a window titled like the development environment
# opened and closed at random moments. It starts from the start screen, a fresh examination, and
# examinations resumed with a few seconds left (so the clock runs out while boxes are open).
# It fails on a crash (a signal, an abort or sanitizer report) or a stranded student (the program
# running with no window of its own on screen for several seconds), keeping the action log and a
# screenshot. Seeded: the same seed replays the same choices (timing may still differ).
#   random_input_e2e.sh [SECONDS [SEED]]   (or QV_RANDOM_SECONDS, QV_RANDOM_SEED; 75 s by default)
set -euo pipefail
# shellcheck source=e2e_lib.sh
source "$E2E_LIB"
e2e_setup_drive

seconds="${1:-${QV_RANDOM_SECONDS:-75}}"
seed="${2:-${QV_RANDOM_SEED:-$(($(date +%s) % 100000))}}"
RANDOM=$seed
need_helpers qv_title_window qv_wm_close
bank="$WINEPREFIX/drive_c/windows/system32/cwmx/vb9708.mdb"
student="$WINEPREFIX/drive_c/WEXAM/26010001"
main_title='Quorvane_二级Visual Basic考试系统--姓名:模拟1, 准考证号:2601999988880001 \(单机版\)'
ide_title="工程1 - Microsoft Visual Basic [设计]"
stranded_after=8  # seconds without a window of the program on screen
actions="$QV_ARTIFACTS/random_input_$seed.log"
out="$QV_ARTIFACTS/random_input_$seed.out"
export QV_LOG="$out"
: >"$actions"
: >"$out"
ide=""
QV_PID=""

say() { echo "$(date +%T.%N | cut -c1-12) $*" >>"$actions"; }
# The program's processes on this display (a fresh copy started by 重新登录 included).
program_pids() {
    local p
    for p in $(pgrep -x quorvane 2>/dev/null); do
        tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY" && echo "$p"
    done
    return 0
}
shown_windows() {
    local p
    for p in $(program_pids); do xdotool search --onlyvisible --pid "$p" 2>/dev/null; done
    return 0
}
crash_reported() {
    grep -E -q 'AddressSanitizer|LeakSanitizer|runtime error:|double free|free\(\): |corrupted|Aborted|Segmentation fault|terminate called' "$out"
}
stop_ide() {
    [ -n "$ide" ] && kill "$ide" 2>/dev/null || true
    [ -n "$ide" ] && wait "$ide" 2>/dev/null || true
    ide=""
}
stop_program() {
    local p
    for p in $(program_pids); do kill "$p" 2>/dev/null || true; done
    wait_for "[ -z \"\$(program_pids)\" ]" 10 || for p in $(program_pids); do kill -9 "$p"; done
    [ -n "$QV_PID" ] && wait "$QV_PID" 2>/dev/null || true
    QV_PID=""
    stop_ide
}
cleanup() {
    stop_program
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

failed() {
    say "FAILED: $*"
    screenshot "random_input_failure_$seed" || true
    echo "seed $seed; actions in $actions, program output in $out" >&2
    tail -n 30 "$actions" >&2
    e2e_fail "$*"
}

# --- the starting points ----------------------------------------------------------------------

fresh_folder() { rm -rf "$student" "$WEXAM_CLAIM"; }
WEXAM_CLAIM="$WINEPREFIX/drive_c/WEXAM/.26010001.claim"

start_at_start_screen() { qv_start "$out"; }
start_fresh_exam() {
    fresh_folder
    qv_login 01
    qv_begin_exam "$main_title"
}
# An examination resumed with a few seconds left; with "ide" a development environment may come.
start_short_exam() {
    fresh_folder
    "$QV_BIN/quorvane-admin" paper write --bank "$bank" --set 1 --dir "$student" >>"$out" 2>&1 ||
        failed "paper write failed"
    printf ' %d \r\n' $((3 + RANDOM % 10)) >"$student/tovo.tim"
    qv_login 01 qzt
    qv_begin_exam "$main_title"
}

# --- the actions ------------------------------------------------------------------------------

random_window() {
    local ids
    mapfile -t ids < <(shown_windows)
    [ ${#ids[@]} -gt 0 ] || return 1
    echo "${ids[RANDOM % ${#ids[@]}]}"
}
act_click() {
    local w WIDTH HEIGHT X Y SCREEN WINDOW
    w=$(random_window) || return 0
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)" || return 0
    local x=$((RANDOM % ${WIDTH:-1})) y=$((RANDOM % ${HEIGHT:-1}))
    say "click $w at $x,$y"
    xdotool mousemove --window "$w" "$x" "$y" click 1 2>/dev/null || true
}
act_key() {
    local keys=(Return Return Escape Tab shift+Tab space a y n q BackSpace alt+F4)
    local key=${keys[RANDOM % ${#keys[@]}]}
    say "key $key"
    xdotool key --clearmodifiers "$key" 2>/dev/null || true
}
act_type() {
    local words=(01 02 09 qzt QZT jud +++ ++ abc 99 2601999988880001)
    local word=${words[RANDOM % ${#words[@]}]}
    say "type $word"
    xdotool type --delay 20 "$word" 2>/dev/null || true
}
act_bar() {
    local bar spots=(430 430 50 200 300)
    bar=$(find_bar) || return 0
    local x=${spots[RANDOM % ${#spots[@]}]}
    say "bar click at $x"
    bar_click "$bar" "$x" 2>/dev/null || true
}
act_close() {
    local w
    w=$(random_window) || return 0
    say "close request to $w ($(xdotool getwindowname "$w" 2>/dev/null))"
    "$helpers/qv_wm_close" "$w" 2>/dev/null || true
}
act_ide() {
    if [ -n "$ide" ] && kill -0 "$ide" 2>/dev/null; then
        say "IDE closed"
        stop_ide
    else
        say "IDE opened"
        "$helpers/qv_title_window" "$ide_title" >/dev/null 2>&1 &
        ide=$!
    fi
}
act_move() {
    local x=$((RANDOM % 1280)) y=$((RANDOM % 1024))
    say "pointer to $x,$y"
    xdotool mousemove "$x" "$y" 2>/dev/null || true
}
random_action() {
    local with_ide="$1" roll=$((RANDOM % 100))
    if [ "$roll" -lt 35 ]; then act_click
    elif [ "$roll" -lt 60 ]; then act_key
    elif [ "$roll" -lt 70 ]; then act_type
    elif [ "$roll" -lt 82 ]; then act_bar
    elif [ "$roll" -lt 87 ]; then act_close
    elif [ "$roll" -lt 94 ] && [ -n "$with_ide" ]; then act_ide
    else act_move
    fi
}

# --- watching ---------------------------------------------------------------------------------

# After an action: a crash or a stranded student fails; true while the round goes on, false once
# the program has ended by one of its own ways.
round_goes_on() {
    crash_reported && failed "crash report in the program's output"
    if [ -n "$QV_PID" ] && ! kill -0 "$QV_PID" 2>/dev/null; then
        local status=0
        wait "$QV_PID" || status=$?
        QV_PID=""
        [ "$status" = 0 ] || failed "the program ended with status $status"
        say "the program ended (status 0)"
    fi
    [ -n "$(program_pids)" ] || return 1
    [ -n "$(shown_windows)" ] && return 0
    # Windows come and go between steps; only a lasting absence strands the student.
    wait_for "[ -n \"\$(shown_windows)\" ] || [ -z \"\$(program_pids)\" ]" "$stranded_after" ||
        failed "stranded: the program runs with no window on screen for $stranded_after s"
    [ -n "$(program_pids)" ]
}

# --- rounds until the time is up --------------------------------------------------------------

echo "random input: seed $seed, $seconds s" | tee -a "$actions"
deadline=$(($(date +%s) + seconds))
rounds=0
total=0
while [ "$(date +%s)" -lt "$deadline" ]; do
    rounds=$((rounds + 1))
    start=$((RANDOM % 4))
    with_ide=""
    case $start in
    0) say "round $rounds: start screen"; start_at_start_screen ;;
    1) say "round $rounds: fresh examination"; start_fresh_exam ;;
    2) say "round $rounds: examination with seconds left"; start_short_exam ;;
    3) say "round $rounds: seconds left, IDE at random"; with_ide=1; start_short_exam ;;
    esac
    steps=$((40 + RANDOM % 120))
    for _ in $(seq 1 "$steps"); do
        [ "$(date +%s)" -lt "$deadline" ] || break
        random_action "$with_ide"
        total=$((total + 1))
        # Random pacing: some actions in quick succession, some after a pause.
        sleep "0.$((RANDOM % 4))$((RANDOM % 10))"
        round_goes_on || break
    done
    round_goes_on || true
    stop_program
done
echo "random input e2e passed: seed $seed, $rounds rounds, $total actions" | tee -a "$actions"
