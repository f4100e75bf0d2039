#!/usr/bin/env bash
# The whole program, headless: start-up ends in the menu, an injected tap on Play takes the player
# into the level under the curtain, the level ends, a tap on the finish screen's Next and the
# curtain bring the menu back with the next level; three levels in a row. Checks the state
# sequence of the log, the analytics lines and the saved level position.
# Usage: menu_to_fight.sh <executable> [frames]
set -euo pipefail
exe="$1"
frames="${2:-2400}"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
# A tap on the Play button (bottom centre of the menu) every 40 frames and, between them, one on
# the finish screen's Next (below it): taps that land while a level runs or the curtain is up, or
# where the page shown has no button, change nothing.
python3 - "$dir/touches.txt" "$frames" <<'PY'
import sys
path, frames = sys.argv[1], int(sys.argv[2])
with open(path, "w") as f:
    f.write("# taps on Play and on Next\n")
    for start in range(200, frames - 30, 40):
        f.write(f"{start} down 0.5 0.27\n{start + 3} up 0.5 0.27\n")
        f.write(f"{start + 20} down 0.5 0.09\n{start + 23} up 0.5 0.09\n")
PY
"$exe" --headless --frames "$frames" --data-dir "$dir/data" --input-script "$dir/touches.txt" >"$dir/run.log" 2>&1 || {
  tail -n 40 "$dir/run.log"; echo "FAIL: the run did not exit 0"; exit 1; }
if grep -q '^\[error\]' "$dir/run.log"; then grep '^\[error\]' "$dir/run.log"; echo "FAIL: errors logged"; exit 1; fi
python3 - "$dir" <<'PY'
import json, os, re, sys
d = sys.argv[1]
log = open(os.path.join(d, "run.log")).read()
states = re.findall(r"Game state: (\w+)", log)
expected = ["Menu"] + ["Game", "Finish", "Menu"] * 3
assert states[:len(expected)] == expected, f"state sequence: {states}"
lines = [json.loads(l) for l in open(os.path.join(d, "data", "analytics", "app_analytics.jsonl"))]
starts = [e["params"] for e in lines if e["name"] == "level_start"]
finishes = [e["params"] for e in lines if e["name"] == "level_finish"]
assert len(starts) >= 3 and len(finishes) >= 3, f"{len(starts)} starts, {len(finishes)} finishes"
assert [s["level_number"] for s in starts[:3]] == [1, 2, 3], starts
assert [s["level_count"] for s in starts[:3]] == [1, 2, 3], starts
assert all(f["result"] == "win" for f in finishes[:3]), finishes
# Each finish follows its own start.
order = [e["name"] for e in lines if e["name"] in ("level_start", "level_finish")]
assert order[:6] == ["level_start", "level_finish"] * 3, order
saved = json.load(open(os.path.join(d, "data", "SaveFile.es3")))
completed = saved["completed_levels_count"]["value"]
# The placeholder locations hold one level each: every win moves on to the next location.
location = saved["current_location_index"]["value"]
level = saved["current_location_level_index"]["value"]
assert completed == len(finishes), f"completed {completed} after {len(finishes)} wins"
assert (location, level) == (len(finishes), 0), f"saved position: location {location}, level {level}"
print(f"states {' -> '.join(states[:10])} ...; {len(finishes)} levels won; position: location {location}")
PY
echo "PASS"
