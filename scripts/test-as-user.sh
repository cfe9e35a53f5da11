#!/usr/bin/env bash
# Runs the unit and window tests as an ordinary user without sudo and with no locale, as a
# student's or teacher's own account meets the project: a clone of the committed work, built and
# tested by that user.
# Usage (as root): scripts/test-as-user.sh [USER]   (default qvtest, created when missing)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
user="${1:-qvtest}"
[ "$(id -u)" = 0 ] || {
    echo "test-as-user.sh: run it as root: it creates the user and runs the tests as that user" >&2
    exit 1
}

id -u "$user" >/dev/null 2>&1 || useradd --create-home --shell /bin/bash "$user"
home=$(getent passwd "$user" | cut -d: -f6)
work="$home/quorvane"
rm -rf "$work"
git clone --quiet --no-hardlinks "$here" "$work"
chown -R "$user:" "$work"

echo "== unit and window tests as $user (no locale, no sudo)"
runuser -u "$user" -- env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$home" bash -c '
    set -euo pipefail
    cd "$1"
    cmake --preset default -DQV_BUILD_BENCH=OFF >/dev/null
    cmake --build --preset default
    ctest --preset default --label-exclude "^(e2e|package)$"
' bash "$work"
