#!/usr/bin/env bash
# A statement with a figure under a real X server: the ticket of set 9 draws its paper, and the
# main window's question 1 shows item 1 with the finished form (fig0901.png, painted at build
# time from the answer form) as a picture. The window is saved as
# $QV_ARTIFACTS/statement_figure_main.png.
set -euo pipefail
# shellcheck source=e2e_lib.sh
source "$E2E_LIB"
e2e_setup_drive
XDG_DATA_HOME="$(mktemp -d)"
export XDG_DATA_HOME
QV_PID=""
cleanup() {
    [ -n "$QV_PID" ] && kill "$QV_PID" 2>/dev/null || true
    rm -rf "$WINEPREFIX" "$XDG_DATA_HOME"
}
trap cleanup EXIT
export QV_LOG="$QV_ARTIFACTS/statement_figure_e2e.out"
: >"$QV_LOG"

shot="$QV_ARTIFACTS/statement_figure_main.png"
# The figure's form is painted in the button face of the classic scheme, 192,192,192, which
# nothing else of the main window uses: most of its 320 × 240 pixels show it.
figure_pixels() {
    convert "$shot" -fill black +opaque 'rgb(192,192,192)' -fill white -opaque 'rgb(192,192,192)' \
        -format '%[fx:int(mean*w*h)]' info:
}
figure_shown() {
    import -window "$QV_MAIN" "$shot" && [ "$(figure_pixels)" -ge 40000 ]
}

qv_login 09
qv_begin_exam 'Quorvane_二级Visual Basic考试系统--姓名:[^,]*, 准考证号:2601999988880009 \(单机版\)'
xdotool mousemove --window "$QV_MAIN" 5 5
wait_for figure_shown 10 || e2e_fail "no figure in the main window: $(figure_pixels) pixels of it"
echo "PASS: the statement of set 9 shows its figure ($(figure_pixels) pixels of it, $shot)"
