#!/usr/bin/env bash
# The program under the POSIX locale, as a server install or a container leaves a user who set
# none: from the start screen through the login and the draw to the running exam bar. Only the
# test's own tools get a UTF-8 locale (e2e_lib.sh); the program sees none.
set -euo pipefail
# shellcheck source=e2e_lib.sh
source "$E2E_LIB"
e2e_setup_drive
unset LANG LANGUAGE LC_CTYPE LC_MESSAGES
export LC_ALL=POSIX

student="$WINEPREFIX/drive_c/WEXAM/26010001"
main_title='Quorvane_二级Visual Basic考试系统--姓名:模拟1, 准考证号:2601999988880001 \(单机版\)'
QV_PID=""
trap '[ -z "$QV_PID" ] || kill "$QV_PID" 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT

qv_login 01
[ -f "$student/sjt1.frm" ] && [ -f "$student/WARN/sjt1.frm" ] || e2e_fail "the paper was not written"
qv_begin_exam "$main_title"
# The old-style title, which tools and older window managers read, is not garbled either.
LC_ALL=C.UTF-8 xprop -id "$QV_MAIN" WM_NAME | grep -q '准考证号:2601999988880001' ||
    e2e_fail "main window's WM_NAME is $(LC_ALL=C.UTF-8 xprop -id "$QV_MAIN" WM_NAME)"
[ "$(position_of "$QV_BAR")" = "409,0" ] || e2e_fail "bar at $(position_of "$QV_BAR"), not at the top"
wait_for "[ \"\$(tr -d ' \r\n' <'$student/tovo.tim')\" -lt 5400 ]" 8 ||
    e2e_fail "the countdown does not run: $(od -c "$student/tovo.tim")"
screenshot posix_locale_exam
echo "POSIX locale e2e passed"
