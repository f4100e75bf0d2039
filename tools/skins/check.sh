#!/usr/bin/env bash
# Regenerates the skin content into a scratch folder and compares it with the committed files.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
committed="$here/../../assets/Resources/Skins"
out="${1:?usage: check.sh OUTPUT_FOLDER}"
rm -rf "$out"
python3 "$here/make_skins.py" "$out"
if ! diff -r -q "$out" "$committed"; then
    echo "assets/Resources/Skins differs from what tools/skins/make_skins.py writes"
    exit 1
fi
