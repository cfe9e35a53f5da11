#!/usr/bin/env bash
# Builds the Debian package as a distribution would (Debian's build flags with hardening, no
# warnings as errors, no tests) and checks it with lintian, which must report no error and no
# warning beyond those the package overrides, with reasons, in packaging/lintian-overrides.
# Usage: scripts/package.sh [BUILD-DIR]   (default build-pkg; the package is left there)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build-pkg}"
# CPack's archiver and lintian read file names as text of the locale: under POSIX or an unset
# locale they cannot take the data files' Chinese names.
export LC_ALL=C.UTF-8

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
# CMake reads CXXFLAGS and LDFLAGS only; the preprocessor flags (fortification) go with them.
export CXXFLAGS="$CXXFLAGS $CPPFLAGS"

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DQV_WARNINGS_AS_ERRORS=OFF -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j2
rm -f "$build"/quorvane_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/quorvane_*.deb)
echo "== package: $deb"

echo "== lintian"
# The package carries its overrides (packaging/lintian-overrides), each with its reason.
lintian --tag-display-limit 0 --display-info --fail-on error,warning "$deb"
echo "== lintian: no error, no warning"
