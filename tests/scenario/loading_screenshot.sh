#!/usr/bin/env bash
# A headless run photographed while the loading screen is up: the progress bar's fill colour shows
# at the bar's left end, its dark track at the right end, and the background picture's ring above.
set -euo pipefail
exe="$1"
frames="$2"
out="$3"
mkdir -p "$(dirname "$out")"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
"$exe" --headless --frames "$frames" --screenshot "$out" --data-dir "$dir" >"$dir/run.log" 2>&1
PYTHONPATH="$(dirname "$0")" python3 - "$out" <<'PY'
import sys

from png_pixels import read_png

w, h, px = read_png(sys.argv[1])
s = w / 1080.0                    # the canvas is 1080 units wide
bar_y = h - 1 - int(480 * s)      # the bar's centre line, 480 units above the bottom
fill = px(int(w / 2 - 380 * s), bar_y)
track = px(int(w / 2 + 380 * s), bar_y)
ring = px(int(w / 2 - w * 0.36), int(h * 0.42))  # the ring's left side
print(f"{w}x{h} fill {fill} track {track} ring {ring}")
assert fill[1] > 180 and fill[0] < 110 and fill[2] < 160, f"no green fill at the bar's left end: {fill}"
assert max(track) < 70, f"no dark track at the bar's right end: {track}"
assert ring[0] > 170 and 100 < ring[1] < 200 and ring[2] < 120, f"no background ring: {ring}"
print("loading screen drawn: bar, track and background")
PY
