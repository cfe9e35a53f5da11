#!/usr/bin/env bash
# The login under a real X server: type the set digits, confirm and draw a fresh paper (the
# student folder holds exactly what `paper write` produces); a second login with the continue
# password resumes with the time left and touches nothing; one with the redraw password wipes
# the folder and draws afresh.
set -euo pipefail
# shellcheck source=e2e_lib.sh
source "$E2E_LIB"
e2e_setup_drive

data="$WINEPREFIX/drive_c/windows/system32/cwmx"
[ -f "$data/vb9708.mdb" ] || e2e_fail "no sample bank in $QV_DATA_DIR"
student="$WINEPREFIX/drive_c/WEXAM/26010001"
reference="$(mktemp -d)/paper"
QV_PID=""
cleanup() {
    [ -n "$QV_PID" ] && kill "$QV_PID" 2>/dev/null || true
    rm -rf "$WINEPREFIX" "$(dirname "$reference")"
}
trap cleanup EXIT

time_file_is() { [ "$(cat "$student/tovo.tim" 2>/dev/null)" = "$(printf '%s\r' "$1")" ]; }

export QV_LOG="$QV_ARTIFACTS/login_e2e.out"

stop_program() {
    kill "$QV_PID" 2>/dev/null || true
    wait "$QV_PID" 2>/dev/null || true
}

# --- first login: a fresh paper --------------------------------------------------------------
qv_start "$QV_LOG"
qv_open_login
screenshot login_first
qv_enter_ticket 01 screenshot login_confirmation
screenshot login_ready_to_draw
qv_draw
screenshot login_notice_fresh
[ -d "$student/WARN" ] || e2e_fail "no student folder with WARN at $student"
time_file_is ' 5400 ' || e2e_fail "tovo.tim is $(od -c "$student/tovo.tim" | head -2)"
"$QV_BIN/quorvane-admin" paper write --bank "$data/vb9708.mdb" --set 1 --dir "$reference" \
    || e2e_fail "paper write failed"
diff -r "$reference" "$student" >"$QV_ARTIFACTS/login_e2e.diff" \
    || e2e_fail "student folder differs from paper write (see login_e2e.diff)"
stop_program

# --- second login with qzt: resume -----------------------------------------------------------
printf ' 3125 \r\n' >"$student/tovo.tim"
echo "my work" >"$student/mine.txt"
before=$(cd "$student" && find . -type f -exec md5sum {} + | sort)
qv_start "$QV_LOG"
qv_open_login
qv_enter_ticket 01 screenshot login_confirmation_second
answer_box "Quorvane_登录提示" screenshot login_second_login
screenshot login_password_panel
xdotool type --delay 50 "QZT"
send_keys "$QV_LOGIN" Return
qv_draw
screenshot login_notice_resumed
after=$(cd "$student" && find . -type f -exec md5sum {} + | sort)
[ "$before" = "$after" ] || e2e_fail "resume changed the student folder"
stop_program

# --- third login with jud: a fresh paper again -----------------------------------------------
qv_start "$QV_LOG"
qv_open_login
qv_enter_ticket 01 screenshot login_confirmation_third
answer_box "Quorvane_登录提示" screenshot login_second_login_again
xdotool type --delay 50 "jud"
send_keys "$QV_LOGIN" Return
qv_draw
screenshot login_notice_redrawn
[ ! -e "$student/mine.txt" ] || e2e_fail "the redraw kept the earlier work"
time_file_is ' 5400 ' || e2e_fail "tovo.tim after the redraw is $(od -c "$student/tovo.tim" | head -2)"
diff -r "$reference" "$student" >"$QV_ARTIFACTS/login_e2e.diff" \
    || e2e_fail "redrawn folder differs from paper write (see login_e2e.diff)"
stop_program
echo "login e2e passed"
