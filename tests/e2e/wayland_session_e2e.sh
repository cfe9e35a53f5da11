#!/usr/bin/env bash
# A student's Wayland desktop: weston's headless back end with Xwayland, a session in which Qt
# would by itself open Wayland windows (qt6-wayland installed, XDG_SESSION_TYPE=wayland). The
# program runs on Xwayland instead: its start screen and its exam bar are X11 windows, the
# start screen asks to be centred and the bar to sit centred at the top edge (and above all
# others where the compositor's window manager offers that). With the Wayland session but no X
# display, it ends with a Chinese message naming Xwayland.
set -euo pipefail
# shellcheck source=e2e_lib.sh
source "$E2E_LIB"

missing=""
command -v weston >/dev/null 2>&1 || missing="$missing weston"
command -v Xwayland >/dev/null 2>&1 || missing="$missing xwayland"
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
    missing="$missing qt6-wayland"
if [ -n "$missing" ]; then
    [ -n "${CI:-}" ] && e2e_fail "the set-up left out:$missing"
    echo "SKIPPED: no headless Wayland session here; missing:$missing" >&2
    exit 77
fi

e2e_setup_drive
out="$QV_ARTIFACTS/wayland_session_e2e.out"
: >"$out"
session=$(mktemp -d)
chmod 700 "$session"
pids=()
app=""
cleanup() {
    for p in $app "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$WINEPREFIX" "$session"
}
trap cleanup EXIT

printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n' >"$session/weston.ini"
export XDG_RUNTIME_DIR="$session" XDG_SESSION_TYPE=wayland
weston --config="$session/weston.ini" --backend=headless-backend.so --xwayland \
    --socket=wayland-qv --width=1280 --height=1024 >"$session/weston.log" 2>&1 &
pids+=($!)
wait_for "grep -q 'xserver listening on display' '$session/weston.log'" 20 ||
    e2e_fail "weston did not start Xwayland: $(tail -n 5 "$session/weston.log")"
export WAYLAND_DISPLAY=wayland-qv
export DISPLAY
DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$session/weston.log")
unset QT_QPA_PLATFORM
wait_for "xdpyinfo" 20 || e2e_fail "Xwayland at $DISPLAY does not answer"
read -r width height < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
echo "weston with Xwayland on $DISPLAY, $width x $height" >>"$out"

# The location a window asks for (WM_NORMAL_HINTS "user specified location: X, Y").
asked_location() {
    xprop -id "$1" WM_NORMAL_HINTS | sed -n 's/.*user specified location: \([0-9-]*\), \([0-9-]*\).*/\1,\2/p'
}

# --- no X display in a Wayland session: told, in Chinese, and the program ends -----------------
status=0
told=$(env -u DISPLAY "$QV_BIN/quorvane" 2>&1 >/dev/null) || status=$?
echo "without DISPLAY: status $status: $told" >>"$out"
[ "$status" = 1 ] || e2e_fail "without an X display the program ended with $status"
[[ "$told" == *"Quorvane无法启动"*"Xwayland"* ]] || e2e_fail "without an X display it said: $told"

# --- the start screen: an X11 window of Xwayland, centred ---------------------------------------
"$QV_BIN/quorvane" >>"$out" 2>&1 &
app=$!
start=$(wait_window "Quorvane" 20) || e2e_fail "the start screen is no X11 window on Xwayland"
wait_for "[ \"\$(geometry_of $start)\" = 640x455 ]" 10 || e2e_fail "start screen not laid out"
[ "$(asked_location "$start")" = "$(((width - 640) / 2)),$(((height - 455) / 2))" ] ||
    e2e_fail "the start screen asks for $(asked_location "$start")"
kill "$app"
wait "$app" 2>/dev/null || true
app=""

# --- the exam bar: an X11 window at the top edge, asking to stay above the others ------------
# The same process that showed the start screen shows the bar; the harness starts the
# examination at once, on the platform the program chose.
student="$WINEPREFIX/drive_c/WEXAM/27010001"
mkdir -p "$student/WARN"
printf ' 5400 \r\n' >"$student/tovo.tim"
QT_QPA_PLATFORM=xcb "$QV_BIN/../../tests/e2e/helpers/qv_exam_harness" --start >>"$out" 2>&1 &
app=$!
wait_for find_bar 20 || e2e_fail "the exam bar is no X11 window on Xwayland"
bar=$(find_bar)
[ "$(asked_location "$bar")" = "$(((width - 462) / 2)),0" ] ||
    e2e_fail "the bar asks for $(asked_location "$bar")"
# weston's X window manager offers no "above" state (it supports only maximised and full
# screen), so no X11 client can stay on top there; where a window manager offers it, the bar
# takes it (the openbox runs check that).
if xprop -root _NET_SUPPORTED | grep -q _NET_WM_STATE_ABOVE; then
    xprop -id "$bar" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
        e2e_fail "the bar does not ask to stay above: $(xprop -id "$bar" _NET_WM_STATE)"
else
    echo "this compositor's X window manager offers no _NET_WM_STATE_ABOVE" >>"$out"
fi
echo "start screen and bar are X11 windows asking for their places" >>"$out"
echo "wayland session e2e passed"
