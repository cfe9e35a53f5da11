#!/usr/bin/env bash
# Fails when a C++ file of ours is not formatted with the repo's .clang-format. With --fix it
# formats them in place instead (the build's `format` target), so both see the same files.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
files=$(git ls-files '*.cpp' '*.h')
[ -z "$files" ] && exit 0
case "${1:-}" in
    "")
        # shellcheck disable=SC2086
        clang-format --dry-run --Werror $files
        ;;
    --fix)
        # shellcheck disable=SC2086
        clang-format -i $files
        ;;
    *)
        echo "usage: scripts/check-format.sh [--fix]" >&2
        exit 2
        ;;
esac
