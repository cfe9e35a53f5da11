#!/usr/bin/env bash
# Installs the built sample data (the question bank and its img folder) as the data folder of
# drive C: $WINEPREFIX/drive_c/windows/system32/cwmx (WINEPREFIX defaults to ~/.wine).
# A bank that is already there is replaced only when it is the sample bank this script installed
# (its checksum is kept beside it); a teacher's own bank and pictures are never touched.
# QV_DATA_DIR names another built data folder (default: build/data/cwmx of this checkout).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
built="${QV_DATA_DIR:-$here/build/data/cwmx}"
drive="${WINEPREFIX:-$HOME/.wine}"
drive="${drive%/}/drive_c"
target="$drive/windows/system32/cwmx"
stamp="$target/.quorvane-sample.sha256"
mkdir -p "$target" "$drive/WEXAM"
if [ ! -f "$built/vb9708.mdb" ]; then
    echo "== no built sample data in $built; data folder left as it is: $target"
    exit 0
fi

# The program finds the bank under any letter case, and so must this check.
bank=$(find "$target" -maxdepth 1 -type f -iname vb9708.mdb -print -quit)
sum_of() { sha256sum "$1" | cut -d ' ' -f 1; }
if [ -n "$bank" ] && ! { [ -f "$stamp" ] && [ "$(sum_of "$bank")" = "$(cat "$stamp")" ]; }; then
    echo "== data folder keeps its own question bank: $bank"
    exit 0
fi

# The pictures first and the bank last, under a temporary name: an interrupted copy never leaves
# a bank that the next run would take for a teacher's.
# Pictures already there stay, unless they came with the sample bank being replaced.
if [ -d "$built/img" ]; then
    if [ -n "$bank" ]; then cp -r "$built/img" "$target/"; else cp -r -n "$built/img" "$target/"; fi
fi
cp "$built/vb9708.mdb" "$target/vb9708.mdb.part"
[ -n "$bank" ] && [ "$bank" != "$target/vb9708.mdb" ] && rm -f "$bank"
mv -f "$target/vb9708.mdb.part" "$target/vb9708.mdb"
sum_of "$target/vb9708.mdb" >"$stamp"
echo "== sample data installed in the data folder: $target"
