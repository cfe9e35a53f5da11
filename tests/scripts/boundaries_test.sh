#!/usr/bin/env bash
# The house's boundaries, from the sources and the build: only the windows (src/*/windows), the
# widget kit (src/widgets) and src/app include a window's or the widget kit's headers or compile
# against Qt Widgets, a window includes no other subsystem's window, the teachers' tool maps
# neither Qt Gui nor Qt Widgets, neither program links Qt Network or the database engine (loaded
# when a database is first opened), rule tests include no window, and the rule test programs map
# no Qt Widgets, nor Qt Gui unless the build lists them as needing it.
# Needs QV_BUILD_DIR (the build folder with compile_commands.json, both programs and
# tests/rule_test_programs.txt).
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${QV_BUILD_DIR:?the build folder}"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Below the windows: everything in src/ but the windows, the widget kit and the programs.
below_windows() { [[ "$1" != */windows/* && "$1" != src/widgets/* && "$1" != src/app/* ]]; }

cd "$repo"
while IFS= read -r file; do
    below_windows "$file" || continue
    if grep -nE '#include "([a-z_]+/windows/|widgets/)' "$file" >/dev/null; then
        fail "$file includes a window or the widget kit: $(grep -nE '#include "([a-z_]+/windows/|widgets/)' "$file" | head -1)"
    fi
done < <(git ls-files 'src/*.cpp' 'src/*.h')

# A window includes no window of another subsystem: they meet only through the exam flow and
# the program's screens (src/app).
while IFS= read -r file; do
    own="${file#src/}"
    own="${own%%/*}"
    while IFS= read -r included; do
        [ "$included" = "$own" ] || fail "$file includes a window of $included"
    done < <(grep -oE '#include "[a-z_]+/windows/' "$file" | sed -E 's|#include "([a-z_]+)/windows/|\1|')
done < <(git ls-files 'src/*/windows/*.cpp' 'src/*/windows/*.h')

# Rule tests, and the test support beneath the window helpers, include no window, no widget kit
# and no window helper: window tests live in tests/*/windows (and tests/widgets, the widget kit's).
while IFS= read -r file; do
    [[ "$file" == */windows/* || "$file" == tests/widgets/* || "$file" == tests/e2e/* ]] && continue
    if grep -nE '#include "([a-z_]+/windows/|widgets/)' "$file" >/dev/null; then
        fail "$file is a rule test but includes $(grep -nE '#include "([a-z_]+/windows/|widgets/)' "$file" | head -1)"
    fi
done < <(git ls-files 'tests/*.cpp' 'tests/*.h')

# compile_commands.json: each entry's command comes before its file.
commands="$build/compile_commands.json"
[ -f "$commands" ] || { echo "FAIL: no $commands" >&2; exit 1; }
while IFS=$'\t' read -r widgets file; do
    file="${file#"$repo"/}"
    [[ "$file" == src/* ]] || continue
    if below_windows "$file" && [ "$widgets" = yes ]; then
        fail "$file is compiled against Qt Widgets"
    fi
done < <(awk -F'"' '/"command":/ { w = ($4 ~ /-DQT_WIDGETS_LIB/) ? "yes" : "no" }
                    /"file":/ { print w "\t" $4 }' "$commands")

admin="$build/src/app/quorvane-admin"
[ -x "$admin" ] || { echo "FAIL: no $admin" >&2; exit 1; }
if ldd "$admin" | grep -E 'libQt6(Gui|Widgets)' >/dev/null; then
    fail "quorvane-admin maps $(ldd "$admin" | grep -oE 'libQt6(Gui|Widgets)[^ ]*' | tr '\n' ' ')"
fi

for program in "$admin" "$build/src/app/quorvane"; do
    [ -x "$program" ] || { echo "FAIL: no $program" >&2; exit 1; }
    if ldd "$program" | grep -E 'libQt6Network|libsqlcipher|libcrypto' >/dev/null; then
        fail "$(basename "$program") links $(ldd "$program" |
            grep -oE '(libQt6Network|libsqlcipher|libcrypto)[^ ]*' | tr '\n' ' ')"
    fi
done

# The rule test programs run under a QCoreApplication: the build lists each one with the Qt
# library it may map beyond Qt Core ("core": none, "gui": Qt Gui).
rule_programs="$build/tests/rule_test_programs.txt"
[ -s "$rule_programs" ] || { echo "FAIL: no $rule_programs" >&2; exit 1; }
while IFS=$'\t' read -r program allowed; do
    [ -n "$program" ] || continue
    if [ ! -x "$program" ]; then
        fail "rule test program $program is not built"
        continue
    fi
    forbidden='libQt6(Gui|Widgets)'
    [ "$allowed" = gui ] && forbidden='libQt6Widgets'
    if ldd "$program" | grep -E "$forbidden" >/dev/null; then
        fail "rule test program ${program##*/} maps $(ldd "$program" | grep -E "$forbidden" | awk '{ printf "%s ", $1 }')"
    fi
done <"$rule_programs"

[ "$failures" -eq 0 ] || exit 1
echo "boundaries hold"
