#!/usr/bin/env bash
# How long wine takes to show the IDE stand-in (tests/e2e/standin), from `wine VB6.EXE` to its
# window viewable, as 启动Visual Basic does it: in a fresh prefix (wine sets the prefix up
# first), in a warm prefix with no wineserver running, and in a warm prefix whose wineserver
# runs; each under the desktop locale C.UTF-8 and under the zh_CN.UTF-8 the program gives wine.
# Usage: bench/wine_start.sh [BUILD_DIR] [RUNS]   (starts its own Xvfb + openbox)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
runs="${2:-3}"
if [ -z "${E2E_LIB:-}" ]; then
    exec timeout $((120 + runs * 240)) "$here/tests/e2e/with_xvfb.sh" "$0" "$build" "$runs"
fi
# shellcheck source=bench_lib.sh
source "$here/bench/bench_lib.sh"
exe="$build/tests/e2e/standin/vb6_standin.exe"
[ -f "$exe" ] || { echo "build the IDE stand-in (vb6_standin) in $build first" >&2; exit 1; }
work="$(mktemp -d)"
trap 'for p in "$work"/p*; do WINEPREFIX="$p" wineserver -k 2>/dev/null || true; done; rm -rf "$work"' EXIT
unset LC_ALL LC_CTYPE LANGUAGE
export LANG=C.UTF-8

# show_ms PREFIX [VAR=VALUE...]: milliseconds until the stand-in's window is viewable; it is
# closed afterwards and the prefix's wineserver left running.
show_ms() {
    local prefix="$1" vb98 t0 t1 pid id
    shift
    vb98="$prefix/drive_c/Program Files/Microsoft Visual Studio/VB98"
    mkdir -p "$vb98" "$prefix/drive_c/WEXAM/26010001"
    cp "$exe" "$vb98/VB6.EXE"
    t0=$(date +%s%N)
    (cd "$prefix/drive_c/WEXAM/26010001" &&
        exec env WINEPREFIX="$prefix" "$@" wine 'C:\Program Files\Microsoft Visual Studio\VB98\VB6.EXE' \
            >/dev/null 2>&1) &
    pid=$!
    until id=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) && [ -n "$id" ]; do
        [ $(($(date +%s%N) - t0)) -lt 300000000000 ] || { echo "no window in 300 s" >&2; exit 1; }
        sleep 0.01
    done
    t1=$(date +%s%N)
    wmctrl -i -c "$id"
    wait "$pid" 2>/dev/null || true
    echo $(((t1 - t0) / 1000000))
}

n=0
for locale in "LANG=C.UTF-8" "LC_ALL=zh_CN.UTF-8"; do
    fresh=() cold=() warm=()
    for _ in $(seq 1 "$runs"); do
        n=$((n + 1))
        prefix="$work/p$n"
        fresh+=("$(show_ms "$prefix" "$locale")")
        WINEPREFIX="$prefix" wineserver -w
        cold+=("$(show_ms "$prefix" "$locale")")
        warm+=("$(show_ms "$prefix" "$locale")")
        WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
        rm -rf "$prefix"
    done
    printf '%-20s fresh prefix %6s ms   warm prefix, no server %5s ms   server running %5s ms   (median of %s; all: %s | %s | %s)\n' \
        "$locale" "$(printf '%s\n' "${fresh[@]}" | median)" "$(printf '%s\n' "${cold[@]}" | median)" \
        "$(printf '%s\n' "${warm[@]}" | median)" "$runs" "${fresh[*]}" "${cold[*]}" "${warm[*]}"
done
