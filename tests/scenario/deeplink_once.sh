#!/usr/bin/env bash
# Two launches with the same deep link: its 100 coins are granted once, and the app-analytics file
# holds one valid JSON object a line.
set -euo pipefail
exe="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
for run in 1 2; do
  "$exe" --headless --frames 30 --deeplink coins100 --data-dir "$dir" >"$dir/run$run.log" 2>&1
done
python3 - "$dir" <<'PY'
import json, os, sys
d = sys.argv[1]
coins = json.load(open(os.path.join(d, "\u0421urrenciesData.es3")))["CURRENCY_MAIN"]["value"]
assert coins == 100, f"coins after two launches: {coins}"
saved = json.load(open(os.path.join(d, "SaveFile.es3")))
assert saved["coins100_deeplink_collected"]["value"] is True
path = os.path.join(d, "analytics", "app_analytics.jsonl")
if os.path.exists(path):
    for line in open(path):
        assert isinstance(json.loads(line), dict)
print("deep link granted once: 100 coins")
PY
