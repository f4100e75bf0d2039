#!/usr/bin/env bash
# Regenerates the sounds into a scratch folder and compares them with the committed ones.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
committed="$here/../../assets/Resources/Sounds"
out="${1:?usage: check.sh OUTPUT_FOLDER}"
rm -rf "$out"
python3 "$here/sfxsynth.py" "$out"
status=0
for f in "$out"/*.wav; do
    name="$(basename "$f")"
    if ! cmp -s "$f" "$committed/$name"; then
        echo "assets/Resources/Sounds/$name differs from what tools/sfxsynth/sfxsynth.py writes"
        status=1
    fi
done
exit $status
