#!/usr/bin/env bash
# The program in a real window on a virtual X display: it opens an SDL window with OpenGL, reaches
# the menu, and taps on Play take it into a fight, drawn in the window. In a window the clock is
# real, so a frame number does not say where the run is: the taps repeat and pictures are taken
# between them, and the log's order says which picture the menu or the fight was in.
# Usage: windowed_run.sh <executable> <output folder>
# Exits 77 (skipped) where there is no virtual X server.
set -euo pipefail
exe="$1"
out="$2"
command -v xvfb-run >/dev/null 2>&1 || { echo "SKIP: no xvfb-run"; exit 77; }
mkdir -p "$out"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
frames=2400
shots=()
{ for ((f = 300; f < frames - 100; f += 100)); do printf '%s down 0.5 0.27\n%s up 0.5 0.27\n' "$f" "$((f + 3))"; done
} >"$dir/touches.txt"
# A picture a frame before each tap (the menu, once it shows) and one halfway between taps.
for ((f = 299; f < frames; f += 50)); do shots+=(--screenshot-at "$f=$dir/shot-$f.png"); done
# The display's GL driver keeps a few allocations past exit that the leak checker cannot name once
# the driver is unloaded; leaks are checked by every headless run.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  timeout 600 xvfb-run -a -s "-screen 0 800x1000x24" "$exe" --frames "$frames" --data-dir "$dir/data" \
  --input-script "$dir/touches.txt" "${shots[@]}" >"$dir/run.log" 2>&1 || {
  tail -n 30 "$dir/run.log"; echo "FAIL: the run did not exit 0"; exit 1; }
if grep -q '^\[error\]' "$dir/run.log"; then grep '^\[error\]' "$dir/run.log"; echo "FAIL: errors logged"; exit 1; fi
PYTHONPATH="$(dirname "$0")" python3 - "$dir" "$out" <<'PY'
import os, re, shutil, sys

from png_pixels import read_png

d, out = sys.argv[1], sys.argv[2]
log = open(os.path.join(d, "run.log")).read()
assert re.search(r"Renderer: windowed \(SDL window", log), "no SDL window opened"
events = re.findall(r"Game state: (\w+)|Screenshot written: (\S+)", log)
order = [("state", s) if s else ("shot", p) for s, p in events]
states = [v for k, v in order if k == "state"]
assert states[:2] == ["Menu", "Game"], f"states: {states}"
menu_shots, fight_shots, state = [], [], None
for kind, value in order:
    if kind == "state":
        state = value
    elif state == "Menu":
        menu_shots.append(value)
    elif state == "Game":
        fight_shots.append(value)
assert fight_shots, f"no picture in the fight: in the menu {menu_shots}"

def blue(p):
    r, g, b = p
    return abs(r - 34) < 8 and abs(g - 51) < 8 and abs(b - 107) < 10

# The first picture taken a frame before a tap while the menu showed: the menu before any curtain.
# On a busy machine the menu may come and go between two such pictures; then only the fight counts.
before_tap = [p for p in menu_shots if int(re.search(r"shot-(\d+)", p).group(1)) % 100 == 99]
if before_tap:
    w, h, px = read_png(before_tap[0])
    play = px(w // 2, h - 1 - int(h * 0.27))
    assert blue(px(int(w * 0.1), int(h * 0.5))), "no menu backdrop in the window"
    assert play[1] > 150 and play[0] < 110 and play[2] < 130, f"no green Play button: {play}"
    shutil.copy(before_tap[0], os.path.join(out, "window-menu.png"))


def fight(path):
    w, h, px = read_png(path)
    pixels = [px(x, y) for y in range(0, h, 3) for x in range(0, w, 3)]
    shirt = sum(1 for r, g, b in pixels if b > 150 and b > r + 80 and b > g + 30)
    backdrop = sum(1 for p in pixels if blue(p))
    return w, h, backdrop < len(pixels) // 20 and shirt > 20


# The fight in the window: no menu over it and the player's blue shirt in it (in some picture: the
# player may have been shoved off by the last one).
shown = [p for p in fight_shots if fight(p)[2]]
assert shown, "no picture of the fight shows the player's fighter without the menu"
w, h, _ = fight(shown[0])
shutil.copy(shown[0], os.path.join(out, "window-fight.png"))
print(f"window {w}x{h}: states {' -> '.join(states)}; {len(menu_shots)} menu and {len(fight_shots)} fight pictures")
PY
echo "PASS"
