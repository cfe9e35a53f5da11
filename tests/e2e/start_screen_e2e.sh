#!/usr/bin/env bash
# The program starts at its start screen; Enter opens the login window in its place. The start
# screen comes up without the database engine (and the OpenSSL it brings) or Qt Network.
set -euo pipefail
# shellcheck source=e2e_lib.sh
source "$E2E_LIB"
e2e_setup_drive

"$QV_BIN/quorvane" &
app=$!
trap 'kill $app 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT

start=$(wait_window "Quorvane") || e2e_fail "start screen did not appear"
wait_for "laid_out $start" 10 || e2e_fail "start screen is $(geometry_of "$start"), expected 640x455"
screenshot start_screen
if grep -oE '[^/]*(libsqlcipher|libcrypto|libQt6Network)[^ ]*' "/proc/$app/maps" | sort -u |
    grep . >&2; then
    e2e_fail "the start screen maps the libraries above"
fi

send_keys "$start" Return
wait_for "! xdotool getwindowname $start" 10 || e2e_fail "start screen still open after Enter"
login=$(wait_window "Quorvane") || e2e_fail "login window did not appear"
[ "$login" != "$start" ] || e2e_fail "the same window is still shown"
screenshot login_window
echo "start screen e2e passed"
