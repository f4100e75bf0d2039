#!/usr/bin/env bash
# The voxel demo run headless: from the menu into a fight, balls thrown at the enemy crack its
# body (fewer cubes alive from throw to throw) until a limb comes off. A picture of the fight is
# kept for a person to look at.
# Usage: voxels_demo.sh <executable> <output folder>
set -euo pipefail
exe="$1"
out="$2"
mkdir -p "$out"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
"$exe" --headless --demo voxels --frames 1400 --data-dir "$dir/data" \
  --screenshot-at "1000=$dir/voxels-demo.png" >"$dir/run.log" 2>&1 || {
  tail -n 30 "$dir/run.log"; echo "FAIL: the run did not exit 0"; exit 1; }
cp "$dir/voxels-demo.png" "$out/"
python3 - "$dir/run.log" <<'PY'
import re, sys

log = open(sys.argv[1], errors="replace").read()
throws = [(int(a), int(b)) for a, b in re.findall(r"VoxelsDemo: throw \d+ at \w+ at \d+ m/s; cubes alive (\d+) of (\d+)", log)]
lost = re.findall(r"VoxelsDemo: part lost (\w+)", log)
print(f"throws {len(throws)}, cubes alive {[a for a, _ in throws]}, parts lost {lost}")
assert "VoxelsDemo: starting a fight" in log, "the fight never started"
assert len(throws) >= 4, "too few throws"
assert throws[-1][0] < throws[0][0], "no cubes were shed"
assert lost, "no part came off"
PY
echo "PASS"
