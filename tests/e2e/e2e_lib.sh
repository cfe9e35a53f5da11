# Helpers for the end-to-end scripts (sourced). Every wait is bounded.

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

# --- the examination from the start screen (used by the IDE and Wayland scripts) --------------

# The window is no longer shown (closed or unmapped).
e2e_gone() { ! xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1"; }
e2e_geometry_of() { xdotool getwindowgeometry "$1" 2>/dev/null | awk '/Geometry/ {print $2}'; }
# The exam bar: the window titled Quorvane that is 462 × 19.
e2e_find_bar() {
    local id
    for id in $(windows_named '^Quorvane$'); do
        [ "$(e2e_geometry_of "$id")" = "462x19" ] && { echo "$id"; return 0; }
    done
    return 1
}
# Answers the message box with this title by its default button.
e2e_answer_box() {
    local box
    box=$(wait_window "$1" 10) || e2e_fail "no message box titled $1"
    send_keys "$box" Return
    wait_for "e2e_gone $box" 10 || e2e_fail "message box $1 stayed open"
}
# Starts $QV_BIN/quorvane (its pid in $app, output appended to $out) and logs in with ticket
# 2601999988880001 up to the running countdown; "resume" gives the continue password.
e2e_login_to_examination() {
    local start login notice
    "$QV_BIN/quorvane" >>"${out:-/dev/null}" 2>&1 &
    app=$!
    start=$(wait_window "Quorvane") || e2e_fail "start screen did not appear"
    wait_for "[ \"\$(e2e_geometry_of $start)\" = 640x455 ]" 10 || e2e_fail "start screen not laid out"
    send_keys "$start" Return
    wait_for "e2e_gone $start" 10 || e2e_fail "start screen still open"
    login=$(wait_window "Quorvane") || e2e_fail "login window did not appear"
    wait_for "[ \"\$(e2e_geometry_of $login)\" = 640x455 ]" 10 || e2e_fail "login window not laid out"
    xdotool windowactivate --sync "$login" >/dev/null 2>&1 || true
    xdotool type --delay 30 "01"
    send_keys "$login" Return
    e2e_answer_box "Quorvane_登录提示"
    if [ "${1:-}" = resume ]; then
        e2e_answer_box "Quorvane_登录提示"
        xdotool type --delay 30 "qzt"
        send_keys "$login" Return
    fi
    send_keys "$login" Return
    wait_for "e2e_gone $login" 20 || e2e_fail "login window still open after the draw"
    notice=$(wait_window "Quorvane") || e2e_fail "notice window did not appear"
    wait_for "[ \"\$(e2e_geometry_of $notice)\" = 640x455 ]" 10 || e2e_fail "notice window not laid out"
    # A window manager may give a fresh window the keyboard a moment after mapping it; a Return
    # that came too early is given again.
    local i
    for i in 1 2 3; do
        send_keys "$notice" Return
        wait_window 'Quorvane_二级Visual Basic考试系统--.*' 5 >/dev/null && break
        [ "$i" = 3 ] && e2e_fail "main window did not appear"
    done
    wait_for e2e_find_bar 10 || e2e_fail "exam bar did not appear"
}
