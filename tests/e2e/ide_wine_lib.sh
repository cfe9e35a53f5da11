# Helpers for the end-to-end tests that run the IDE stand-in (tests/e2e/standin) through wine.
# Sourced after e2e_lib.sh; every wait is bounded.

standin_built="${QV_BIN:?}/../../tests/e2e/standin"
wine_template="$QV_BIN/../../tests/e2e/wine-template"
vb98_windows='C:\Program Files\Microsoft Visual Studio\VB98'
ide_title='工程1 - Microsoft Visual Basic \[设计\]'

# Ends the test as skipped (77) where this machine cannot run a 32-bit Windows program, saying
# what is missing; under CI, whose set-up installs both, that is a failure instead.
wine_require() {
    local missing=""
    [ -f "$standin_built/vb6_standin.exe" ] ||
        missing="the i686 cross compiler (gcc-mingw-w64-i686), so no IDE stand-in was built;"
    command -v wine >/dev/null 2>&1 || missing="$missing wine is not installed;"
    # Debian's 32-bit loader, which wine32:i386 brings.
    [ -x /usr/lib/wine/wine ] || missing="$missing no 32-bit wine (wine32:i386);"
    [ -z "$missing" ] && return 0
    if [ -n "${CI:-}" ]; then e2e_fail "the set-up left out:$missing"; fi
    echo "SKIPPED: this machine cannot run the IDE stand-in through wine:$missing" >&2
    exit 77
}

# Makes $WINEPREFIX (a fresh folder) a prefix wine has set up. Wine's first start of a prefix
# takes half a minute and writes a gigabyte of DLLs, so that is done once per build folder into
# a template, which each test takes as hard links; the files wine rewrites are real copies.
wine_prefix_from_template() {
    local stamp
    stamp="$(wine --version) $(stat -c %Y /usr/share/wine/wine.inf 2>/dev/null || true)"
    if [ "$(cat "$wine_template.stamp" 2>/dev/null)" != "$stamp" ]; then
        rm -rf "$wine_template" "$wine_template.stamp"
        local started
        started=$(date +%s.%N)
        WINEPREFIX="$wine_template" wineboot -i >"$wine_template.log" 2>&1 ||
            e2e_fail "wineboot could not set up a prefix (see $wine_template.log)"
        WINEPREFIX="$wine_template" wineserver -w
        echo "$stamp" >"$wine_template.stamp"
        echo "wine prefix template set up in $(echo "$(date +%s.%N) - $started" | bc) s"
    fi
    cp -al "$wine_template/." "$WINEPREFIX/"
    local file
    for file in system.reg user.reg userdef.reg .update-timestamp; do
        cp --remove-destination "$wine_template/$file" "$WINEPREFIX/$file"
    done
}

# The host folder of C:\Program Files\Microsoft Visual Studio\VB98 in the test's prefix.
vb98_host() {
    echo "$WINEPREFIX/drive_c/Program Files/Microsoft Visual Studio/VB98"
}

# standin_install FILE: puts FILE (one of the built stand-ins, or any file) where the IDE goes.
standin_install() {
    mkdir -p "$(vb98_host)/inbox"
    cp "$1" "$(vb98_host)/VB6.EXE"
    rm -f "$(vb98_host)/standin.log"
}

# The last value the stand-in logged for KEY (its log has "key=value" lines, CR LF).
standin_value() {
    [ -f "$(vb98_host)/standin.log" ] || return 1
    tr -d '\r' <"$(vb98_host)/standin.log" | sed -n "s/^$1=//p" | tail -n 1
}

# standin_save FILE...: the stand-in saves the files into its current folder, as a student
# saving from the IDE; waits until it has.
standin_save() {
    local file
    cp "$@" "$(vb98_host)/inbox/"
    for file in "$@"; do
        wait_for "tr -d '\r' <'$(vb98_host)/standin.log' | grep -qx 'saved=$(basename "$file")'" 10 ||
            e2e_fail "the stand-in did not save $(basename "$file")"
    done
}

# Ends every wine process of the test's prefix.
wine_stop() {
    [ -d "${WINEPREFIX:-}" ] && WINEPREFIX="$WINEPREFIX" wineserver -k 2>/dev/null || true
}
