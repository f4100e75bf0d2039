#!/usr/bin/env bash
# A copy of the executable and of the build's assets folder runs on its own, from any folder: the
# program reads the assets beside it, never the source or build tree.
# Usage: copied-build.sh <executable> <build assets folder>
set -euo pipefail
exe=$1
assets=$2
dir=$(mktemp -d "${TMPDIR:-/tmp}/qb-copied-build-XXXXXX")
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/game"
cp "$exe" "$dir/game/"
cp -r "$assets" "$dir/game/assets"
run() { (cd "$dir" && "$dir/game/$(basename "$exe")" --headless --frames "$1" --data-dir "$dir/data" 2>&1); }

out=$(run 30) || { echo "$out"; echo "FAIL: the copied build did not run"; exit 1; }
echo "$out"
if grep -q '^\[error\]' <<<"$out"; then echo "FAIL: the copied build logged errors"; exit 1; fi
grep -q 'Game Loaded' <<<"$out" || { echo "FAIL: the copied build did not load its main scene"; exit 1; }

# Without the copy's scene list there is no scene to load, so the scene above came from the copy.
rm "$dir/game/assets/SceneList.json"
out=$(run 30) || { echo "$out"; echo "FAIL: the copied build without a scene list did not run"; exit 1; }
if grep -q 'Game Loaded' <<<"$out"; then echo "FAIL: the scene list was read from somewhere else"; exit 1; fi
echo "PASS"
