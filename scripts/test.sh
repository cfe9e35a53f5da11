#!/usr/bin/env bash
# Sets everything up, then runs every test: unit and window tests (offscreen platform) and the
# end-to-end tests under Xvfb with openbox (the random-input test among them), first on the
# release build, then again on a build with the address and undefined-behaviour sanitizers,
# where any report fails the run. Exits non-zero on any failure.
#   QV_SKIP_SANITIZERS=1 scripts/test.sh    the release build's tests only (a quicker local run)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh"
cd "$here"
echo "== formatting"
"$here/scripts/check-format.sh"
echo "== tests"
ctest --preset default
if [ -n "${QV_SKIP_SANITIZERS:-}" ]; then
    echo "== sanitizer build skipped (QV_SKIP_SANITIZERS)"
    exit 0
fi
echo "== tests under the address and undefined-behaviour sanitizers"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
