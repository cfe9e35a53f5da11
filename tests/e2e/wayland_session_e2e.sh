#!/usr/bin/env bash
# A student's Wayland desktop: weston's headless back end with Xwayland, a session in which Qt
# would by itself open Wayland windows (qt6-wayland installed, XDG_SESSION_TYPE=wayland). The
# program runs on Xwayland instead: its start screen and its exam bar are X11 windows. Where
# the compositor shows them (its scene graph, through weston-debug): the start screen centred,
# the bar at the top edge, centred, and above another program's window raised over it. With the
# Wayland session but no X display, the program ends with a Chinese message naming Xwayland.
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
# --debug lets weston-debug read the scene graph: where each window is, and which is above.
weston --config="$session/weston.ini" --backend=headless-backend.so --xwayland --debug \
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

# The compositor's scene graph: every view, topmost first, with its place.
scene() { timeout 10 weston-debug scene-graph 2>/dev/null; }
# The place "X1 Y1 X2 Y2" of the first view whose line matches the pattern.
view_place() {
    scene | grep -A1 "$1" | sed -n 's/.*position: (\(-*[0-9]*\), \(-*[0-9]*\)) -> (\(-*[0-9]*\), \(-*[0-9]*\)).*/\1 \2 \3 \4/p' | head -n 1
}
# The line of the scene graph at which the view with this place or title starts (lower: above).
view_line() {
    scene | grep -n -B1 -- "$1" | sed -n 's/^\([0-9]*\)-.*View.*/\1/p; s/^\([0-9]*\):.*View.*/\1/p' | head -n 1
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
wait_for "[ -n \"\$(view_place \"top-level window 'Quorvane'\")\" ]" 10 ||
    e2e_fail "weston shows no start screen: $(scene)"
read -r x1 y1 x2 y2 < <(view_place "top-level window 'Quorvane'")
echo "start screen shown at ($x1, $y1) -> ($x2, $y2), frame included" >>"$out"
# Centred: the frame weston draws around it (title bar and border) moves the middle a little.
dx=$(((x1 + x2) / 2 - width / 2)) dy=$(((y1 + y2) / 2 - height / 2))
[ "${dx#-}" -le 24 ] && [ "${dy#-}" -le 24 ] ||
    e2e_fail "the start screen is not centred: ($x1, $y1) -> ($x2, $y2)"
kill "$app"
wait "$app" 2>/dev/null || true
app=""

# --- the exam bar: at the top edge, above another program's window raised over it -------------
# The same process that showed the start screen shows the bar; the harness starts the
# examination at once, on the platform the program chose.
student="$WINEPREFIX/drive_c/WEXAM/27010001"
mkdir -p "$student/WARN"
printf ' 5400 \r\n' >"$student/tovo.tim"
"$QV_BIN/../../tests/e2e/helpers/qv_exam_harness" --start >>"$out" 2>&1 &
app=$!
bar_place="($(((width - 462) / 2)), 0) -> ($(((width + 462) / 2)), 19)"
wait_for "scene | grep -qF -- 'position: $bar_place'" 20 ||
    e2e_fail "the bar is not at the top edge, centred: $(scene)"
QT_QPA_PLATFORM=xcb "$QV_BIN/../../tests/e2e/helpers/qv_title_window" "Another program" >>"$out" 2>&1 &
pids+=($!)
other=$(wait_window "Another program" 20) || e2e_fail "the other program's window did not show"
xdotool windowmove "$other" $(((width - 462) / 2)) 0
xdotool windowactivate "$other" 2>/dev/null || true
wait_for "[ -n \"\$(view_line \"top-level window 'Another program'\")\" ]" 10 ||
    e2e_fail "weston shows no other window"
scene >"$QV_ARTIFACTS/wayland_session_scene.txt"
bar_line=$(view_line "position: $bar_place")
other_line=$(view_line "top-level window 'Another program'")
[ -n "$bar_line" ] || e2e_fail "the bar left the top edge: $(scene)"
[ "$bar_line" -lt "$other_line" ] ||
    e2e_fail "the other program's window is above the bar (see wayland_session_scene.txt)"
echo "bar at $bar_place, above the other program's window" >>"$out"
echo "wayland session e2e passed"
