#!/usr/bin/env bash
# Installs every dependency, builds Quorvane and installs the sample data into drive C.
# Usage: scripts/setup.sh            (as root, or as a user with sudo for the package step)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# The VB6 IDE is a 32-bit Windows program: the wine that runs it (wine32) and the cross
# compiler of its test stand-in come from the i386 architecture.
if [ "$(dpkg --print-architecture)" = amd64 ] &&
    ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "== enabling the i386 architecture (for wine32)"
    as_root dpkg --add-architecture i386
fi

packages=$(grep -v -E '^\s*(#|$)' scripts/packages.txt | tr '\n' ' ')
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "== installing packages:$missing"
    # Another user of the machine may hold the package lock for a while.
    as_root apt-get -o DPkg::Lock::Timeout=900 update
    # shellcheck disable=SC2086
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y \
        --no-install-recommends $missing
fi

# wine gives the IDE (an ANSI program) the code page of its locale: the program starts it under
# zh_CN.UTF-8, which must be generated.
if ! locale -a 2>/dev/null | grep -qix 'zh_CN\.utf-\?8'; then
    echo "== generating the zh_CN.UTF-8 locale (wine runs the IDE under it)"
    as_root sed -i 's/^# *\(zh_CN\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^zh_CN\.UTF-8 UTF-8' /etc/locale.gen ||
        echo 'zh_CN.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    as_root locale-gen
fi

echo "== building"
cmake --preset default
cmake --build --preset default

"$here/scripts/install-data.sh"

# wine's first start of a prefix takes half a minute: done now rather than at the student's
# first 启动Visual Basic. VB6 itself is installed into this prefix by hand (README).
prefix="${WINEPREFIX:-$HOME/.wine}"
if [ ! -f "$prefix/system.reg" ]; then
    echo "== setting up the wine prefix $prefix"
    WINEPREFIX="$prefix" wineboot -i >/dev/null 2>&1 || echo "wineboot failed: see quorvane --check"
    WINEPREFIX="$prefix" wineserver -w || true
fi
