# Helpers for the end-to-end scripts (sourced). Every wait is bounded.

# xdotool matches titles as text of its locale: under POSIX or an unset locale the Chinese titles
# never match. The tools get a UTF-8 locale of their own; the program keeps the caller's.
xdotool() { LC_ALL=C.UTF-8 command xdotool "$@"; }

# A private drive C with the built sample data installed as the data folder.
e2e_setup_drive() {
    WINEPREFIX="$(mktemp -d)"
    export WINEPREFIX
    mkdir -p "$WINEPREFIX/drive_c/windows/system32/cwmx"
    if [ -d "${QV_DATA_DIR:-}" ]; then
        cp -r "$QV_DATA_DIR/." "$WINEPREFIX/drive_c/windows/system32/cwmx/"
    fi
    mkdir -p "${QV_ARTIFACTS:?}"
}

# A drive for the examination harness (qv_exam_harness) and its ticket: $student is the student
# folder, $main_title the main window's title (a pattern); the processes in $pids are stopped
# and the drive removed when the script ends.
harness_drive() {
    e2e_setup_drive
    need_helpers qv_exam_harness
    student="$WINEPREFIX/drive_c/WEXAM/27010001"
    mkdir -p "$student/WARN"
    pids=()
    trap harness_drive_cleanup EXIT
    # shellcheck disable=SC2034 # for the script that sourced this
    main_title='Quorvane_二级Visual Basic考试系统--姓名:模拟1, 准考证号:2701999988880001 \(单机版\)'
}

harness_drive_cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$WINEPREFIX"
}

# need_helpers NAME...: the small programs of tests/e2e/helpers the script starts, found in
# $helpers (QV_HELPERS, or the build folder of QV_BIN).
need_helpers() {
    helpers="${QV_HELPERS:-$QV_BIN/../../tests/e2e/helpers}"
    local name
    for name in "$@"; do
        [ -x "$helpers/$name" ] || e2e_fail "helper $name not built in $helpers"
    done
}

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# wait_for CONDITION-COMMAND [SECONDS]: polls until the command succeeds.
wait_for() {
    local cmd="$1" limit="${2:-15}" i
    for i in $(seq 1 $((limit * 10))); do
        if eval "$cmd" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    return 1
}

# Visible window ids whose title matches the regular expression exactly.
windows_named() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null || true
}

# The id of the one visible window with this exact title, waiting for it.
wait_window() {
    local title="$1" limit="${2:-15}"
    wait_for "[ -n \"\$(windows_named '^${title}\$')\" ]" "$limit" || return 1
    windows_named "^${title}\$" | tail -n 1
}

screenshot() {
    import -window root "$QV_ARTIFACTS/$1.png"
}

# Sends keys to a window after giving it the focus.
send_keys() {
    local id="$1"
    shift
    xdotool windowactivate --sync "$id" >/dev/null 2>&1 || xdotool windowfocus --sync "$id"
    xdotool key --clearmodifiers "$@"
}

# --- windows ----------------------------------------------------------------------------------

geometry_of() { xdotool getwindowgeometry "$1" 2>/dev/null | awk '/Geometry/ {print $2}'; }
position_of() { xdotool getwindowgeometry "$1" 2>/dev/null | awk '/Position/ {print $2}'; }
# The window is no longer shown (closed or unmapped). Asked of the window itself: a search over
# all windows can miss one while others are being destroyed.
gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# A left click at pixel X, Y of the window's inside.
click_at() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
# The start, login and notice windows are 9600 × 6820 twips.
laid_out() { [ "$(geometry_of "$1")" = 640x455 ]; }

# The exam bar: the window titled Quorvane that is 462 × 19.
find_bar() {
    local id
    for id in $(windows_named '^Quorvane$'); do
        [ "$(geometry_of "$id")" = "462x19" ] && { echo "$id"; return 0; }
    done
    return 1
}
# bar_click BAR X: a click at X pixels from the bar's left edge (交卷 at 430, 隐藏窗口 at 50).
bar_click() {
    local pos
    pos=$(position_of "$1")
    xdotool mousemove $((${pos%,*} + $2)) $((${pos#*,} + 9)) click 1
}

# answer_box TITLE [COMMAND...]: waits for the message box with this title, runs the command
# (a screenshot, say) and answers the box by its default button.
answer_box() {
    local title="$1" box
    shift
    box=$(wait_window "$title" 10) || e2e_fail "no message box titled $title"
    if [ $# -gt 0 ]; then "$@"; fi
    send_keys "$box" Return
    wait_for "gone $box" 10 || e2e_fail "message box $title stayed open"
}

# --- the program ------------------------------------------------------------------------------

# qv_start [LOG]: starts quorvane (its output appended to LOG) and waits for its start screen.
# Leaves the process in $QV_PID and the window in $QV_START.
qv_start() {
    local log="${1:-$QV_ARTIFACTS/quorvane.out}"
    "$QV_BIN/quorvane" >>"$log" 2>&1 &
    QV_PID=$!
    QV_START=$(wait_window "Quorvane") || e2e_fail "start screen did not appear"
    wait_for "laid_out $QV_START" 10 || e2e_fail "start screen not laid out"
}

# qv_open_login: Enter on the start screen; leaves the login window in $QV_LOGIN.
qv_open_login() {
    send_keys "$QV_START" Return
    wait_for "gone $QV_START" 10 || e2e_fail "start screen still open"
    QV_LOGIN=$(wait_window "Quorvane") || e2e_fail "login window did not appear"
    wait_for "laid_out $QV_LOGIN" 10 || e2e_fail "login window not laid out"
}

# qv_enter_ticket DIGITS [COMMAND...]: types the set digits after the prefilled ticket and
# confirms the data (the command runs while the confirmation is shown).
qv_enter_ticket() {
    local digits="$1"
    shift
    xdotool windowactivate --sync "$QV_LOGIN" >/dev/null 2>&1 || true
    xdotool type --delay 40 "$digits"
    send_keys "$QV_LOGIN" Return
    answer_box "Quorvane_登录提示" "$@"
}

# qv_give_password PASSWORD: answers the second-login message and types the proctor's password.
qv_give_password() {
    answer_box "Quorvane_登录提示"
    xdotool type --delay 40 "$1"
    send_keys "$QV_LOGIN" Return
}

# qv_draw: Enter in the login window draws; leaves the notice window in $QV_NOTICE.
qv_draw() {
    send_keys "$QV_LOGIN" Return
    wait_for "gone $QV_LOGIN" 20 || e2e_fail "login window still open after the draw"
    QV_NOTICE=$(wait_window "Quorvane") || e2e_fail "notice window did not appear"
    [ "$QV_NOTICE" != "$QV_LOGIN" ] || e2e_fail "the login window is still shown"
    wait_for "laid_out $QV_NOTICE" 10 || e2e_fail "notice window not laid out"
}

# qv_login DIGITS [PASSWORD]: from a fresh start of the program to the notice window; with a
# password the student folder exists already and the second login is answered with it.
qv_login() {
    qv_start "${QV_LOG:-$QV_ARTIFACTS/quorvane.out}"
    qv_open_login
    qv_enter_ticket "$1"
    if [ -n "${2:-}" ]; then qv_give_password "$2"; fi
    qv_draw
}

# qv_begin_exam MAIN-TITLE: Enter on the notice window; leaves the main exam window in $QV_MAIN
# and the bar in $QV_BAR.
qv_begin_exam() {
    send_keys "$QV_NOTICE" Return
    QV_MAIN=$(wait_window "$1" 10) || e2e_fail "main exam window did not appear"
    wait_for find_bar 10 || e2e_fail "exam bar did not appear"
    QV_BAR=$(find_bar)
}

# Checksums of every file of a student folder but the time file and its half-written copies.
exam_folder_sums() {
    (cd "$1" && find . -type f ! -name tovo.tim ! -name '.tovo.tim.*' -print0 |
        sort -z | xargs -0 md5sum)
}
