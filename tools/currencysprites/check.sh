#!/usr/bin/env bash
# Redraws the currency sprites into a scratch folder and compares them with the committed ones.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
committed="$here/../../assets/Resources/UI/Currencies"
out="${1:?usage: check.sh OUTPUT_FOLDER}"
rm -rf "$out"
python3 "$here/make_currency_sprites.py" "$out"
status=0
for f in "$out"/*; do
    name="$(basename "$f")"
    if ! cmp -s "$f" "$committed/$name"; then
        echo "assets/Resources/UI/Currencies/$name differs from what tools/currencysprites/make_currency_sprites.py writes"
        status=1
    fi
done
exit $status
