#!/usr/bin/env bash
# Outer rectangles, frame included, under a real window manager: the main exam window opens at
# 9915 × 7425 twips (661 × 495 pixels) from its first look, and the five-minute warning is
# 450 × 120 pixels with its top-left corner at 200, 200.
set -euo pipefail
# shellcheck source=e2e_lib.sh
source "$E2E_LIB"
harness_drive
# "WIDTHxHEIGHT+X+Y" of a window with the frame the window manager put around it.
outer_of() {
    local id="$1" info x y w h extents l r t b
    # xwininfo, not xdotool, for the place: xdotool counts the frame twice in a framed window's.
    info=$(xwininfo -id "$id") || return 1
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    w=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    h=$(awk '/^ *Height:/ {print $2}' <<<"$info")
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    [ -n "$extents" ] || return 1
    IFS=, read -r l r t b <<<"$extents"
    echo "$((w + l + r))x$((h + t + b))+$((x - l))+$((y - t))"
}
outer_size() { outer_of "$1" | cut -d + -f 1; }

# Two seconds before the warning: it comes at 300 seconds left.
printf ' 302 \r\n' >"$student/tovo.tim"
"$helpers/qv_exam_harness" --start >"$QV_ARTIFACTS/window_sizes.out" 2>&1 &
pids+=($!)
main=$(wait_window "$main_title") || e2e_fail "main exam window did not appear"
# Measured the moment it is there: it must not need a resize to get its size.
wait_for "outer_of $main" 5 || e2e_fail "main window has no frame"
first=$(outer_size "$main")
[ "$first" = 661x495 ] || e2e_fail "main window opened at $first, not 661x495 with its frame"
screenshot sizes_main_window

warning=$(wait_window "Quorvane_信息提示" 10) || e2e_fail "no five-minute warning"
wait_for "outer_of $warning" 5 || e2e_fail "warning has no frame"
wait_for "[ \"\$(outer_of $warning)\" = 450x120+200+200 ]" 5 ||
    e2e_fail "warning is $(outer_of "$warning"), not 450x120+200+200"
screenshot sizes_five_minute_warning
# The main window kept its size meanwhile.
[ "$(outer_size "$main")" = 661x495 ] || e2e_fail "main window now $(outer_size "$main")"
echo "window sizes: main $first, warning $(outer_of "$warning")"
