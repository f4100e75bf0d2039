#!/usr/bin/env bash
# The whole program, headless: start-up ends in the menu, an injected tap on Play takes the player
# into the level under the curtain, the level ends, a tap on the finish screen's Next and the
# curtain bring the menu back with the next level; three levels in a row. Checks the state
# sequence of the log, the analytics lines and the saved level position.
# Usage: menu_to_fight.sh <executable> [frames]
set -euo pipefail
exe="$1"
frames="${2:-15000}"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
# One gesture every 90 frames: a tap on the Play button (bottom centre of the menu), then a finger
# put down in the middle, dragged right and a little up and held before it lifts: in a fight that
# swings the player's weapon into the enemy. In the menu the drag touches nothing. A tap on the
# finish screen's Next (below Play) ends each gesture. A lost level is played again, so the run is
# long enough for several tries at each of the first three levels. Taps that land while a level
# runs or the curtain is up, or where the page shown has no button, change nothing.
python3 - "$dir/touches.txt" "$frames" <<'PY'
import sys
path, frames = sys.argv[1], int(sys.argv[2])
with open(path, "w") as f:
    f.write("# taps on Play, drags toward the enemy, taps on Next\n")
    for start in range(200, frames - 100, 90):
        f.write(f"{start} down 0.5 0.27\n{start + 3} up 0.5 0.27\n")
        t = start + 6
        f.write(f"{t} down 0.5 0.5\n")
        for i in range(1, 11):
            f.write(f"{t + i} move {0.5 + 0.02 * i:.3f} {0.5 + 0.003 * i:.4f}\n")
        for i in range(1, 11):
            f.write(f"{t + 30 + i} move {0.7:.3f} 0.53\n")
        f.write(f"{t + 55} up 0.3 0.53\n")
        f.write(f"{start + 75} down 0.5 0.09\n{start + 78} up 0.5 0.09\n")
PY
"$exe" --headless --frames "$frames" --data-dir "$dir/data" --input-script "$dir/touches.txt" >"$dir/run.log" 2>&1 || {
  tail -n 40 "$dir/run.log"; echo "FAIL: the run did not exit 0"; exit 1; }
if grep -q '^\[error\]' "$dir/run.log"; then grep '^\[error\]' "$dir/run.log"; echo "FAIL: errors logged"; exit 1; fi
python3 - "$dir" <<'PY'
import json, os, re, sys
d = sys.argv[1]
log = open(os.path.join(d, "run.log")).read()
states = re.findall(r"Game state: (\w+)", log)
lines = [json.loads(l) for l in open(os.path.join(d, "data", "analytics", "app_analytics.jsonl"))]
order = [e for e in lines if e["name"] in ("level_start", "level_finish")]
starts = [e["params"] for e in order if e["name"] == "level_start"]
finishes = [e["params"] for e in order if e["name"] == "level_finish"]
results = [(s["level_number"], f["result"]) for s, f in zip(starts, finishes)]
print("levels played:", results)
# Every level played went Game -> Finish -> Menu, and each finish follows its own start.
assert states[0] == "Menu", states
played = len(finishes)
# The run may stop inside a level or on its finish screen, before the menu comes back.
back = states[1:].count("Menu")
assert states[1:1 + 3 * back] == ["Game", "Finish", "Menu"] * back, f"state sequence: {states}"
tail = states[1 + 3 * back:]
assert tail in ([], ["Game"], ["Game", "Finish"]), f"state sequence: {states}"
assert played == back + (1 if tail == ["Game", "Finish"] else 0), f"{played} finishes, states {states}"
assert [e["name"] for e in order[:2 * played]] == ["level_start", "level_finish"] * played, order
assert [s["level_count"] for s in starts] == list(range(1, len(starts) + 1)), starts
# A win moves on to the next level, a loss plays the same level again.
for i in range(1, len(starts)):
    previous, result = results[i - 1]
    expected = previous + 1 if result == "win" else previous
    assert starts[i]["level_number"] == expected, f"level {starts[i]['level_number']} after {results[i - 1]}"
wins = [n for n, r in results if r == "win"]
assert wins[:3] == [1, 2, 3], f"the first three levels were not all won: {results}"
saved = json.load(open(os.path.join(d, "data", "SaveFile.es3")))
completed = saved["completed_levels_count"]["value"]
location = saved["current_location_index"]["value"]
level = saved["current_location_level_index"]["value"]
assert completed == len(wins), f"completed {completed} after {len(wins)} wins"
# Every location holds two levels, the tutorial one first: each win moves one level on.
assert (location, level) == (len(wins) // 2, len(wins) % 2), f"saved position: location {location}, level {level}"
print(f"{played} levels played, {len(wins)} won; position: location {location}, level {level}; states {' -> '.join(states[:10])} ...")
PY
echo "PASS"
