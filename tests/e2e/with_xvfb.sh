#!/usr/bin/env bash
# Runs one end-to-end script on a private X server (Xvfb) with a window manager (openbox).
# Usage: with_xvfb.sh SCRIPT [ARGS...]; the script gets DISPLAY and E2E_LIB (helpers to source).
set -euo pipefail
script="$1"
shift

xvfb_pid=""
wm_pid=""
workdir=$(mktemp -d)
# Never the user's own data: the programs under test keep theirs in the scratch folder.
export XDG_DATA_HOME="$workdir/data-home"
stop_display() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    wm_pid=""
    xvfb_pid=""
}
cleanup() {
    stop_display
    rm -rf "$workdir"
}
trap cleanup EXIT

# poll SECONDS COMMAND...: runs the command every 0.05 s until it succeeds or time is up.
poll() {
    local limit=$(($1 * 20))
    shift
    for _ in $(seq 1 "$limit"); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    return 1
}
display_number_known() { [ -s "$workdir/display" ]; }

# One attempt: a fresh server on a display it picks itself (so parallel runs never race for
# one), then the window manager. -noreset: without it the server resets when its last client
# leaves (the probe below), and a client connecting during the reset is refused.
start_display() {
    : >"$workdir/display"
    Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" \
        >"$workdir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    poll 10 display_number_known || { echo "Xvfb did not report a display" >&2; return 1; }
    DISPLAY=":$(head -n 1 "$workdir/display")"
    export DISPLAY
    poll 10 xdpyinfo || { echo "Xvfb on $DISPLAY does not answer" >&2; return 1; }
    openbox >"$workdir/openbox.log" 2>&1 &
    wm_pid=$!
    poll 15 wmctrl -m || {
        echo "openbox did not start on $DISPLAY:" >&2
        cat "$workdir/openbox.log" >&2
        return 1
    }
}

started=""
for attempt in 1 2 3; do
    if start_display; then
        started=1
        break
    fi
    echo "display attempt $attempt failed; trying a fresh one" >&2
    stop_display
done
[ -n "$started" ] || { echo "no X display with a window manager after 3 attempts" >&2; exit 1; }

export E2E_LIB
E2E_LIB="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/e2e_lib.sh"
bash "$script" "$@"
