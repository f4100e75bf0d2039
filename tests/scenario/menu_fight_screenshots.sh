#!/usr/bin/env bash
# Pictures of one headless run: the menu after start-up, the fight after a tap on Play, and the
# menu again after the level has ended and its finish screen has been left. Pixels: the menu's
# blue backdrop and green Play button; in the fight, no menu backdrop, the player's fighter on the
# left and the enemy on the right.
# Usage: menu_fight_screenshots.sh <executable> <output folder>
set -euo pipefail
exe="$1"
out="$2"
mkdir -p "$out"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
tap=200
# Play, then the finish screen's Next (below where Play was) until the menu is back.
{ printf '%s down 0.5 0.27\n%s up 0.5 0.27\n' "$tap" "$((tap + 3))"
  for ((f = tap + 200; f < tap + 560; f += 20)); do printf '%s down 0.5 0.09\n%s up 0.5 0.09\n' "$f" "$((f + 3))"; done
} >"$dir/touches.txt"
"$exe" --headless --frames "$((tap + 620))" --data-dir "$dir/data" --input-script "$dir/touches.txt" \
  --screenshot-at "$((tap - 5))=$dir/menu.png" --screenshot-at "$((tap + 100))=$dir/fight.png" \
  --screenshot-at "$((tap + 610))=$dir/menu-again.png" >"$dir/run.log" 2>&1 || {
  tail -n 30 "$dir/run.log"; echo "FAIL: the run did not exit 0"; exit 1; }
# Written beside the run first: the leak checker's exit scan has been seen to fall over in runs
# that wrote pictures under long paths.
cp "$dir/menu.png" "$dir/fight.png" "$dir/menu-again.png" "$out/"
PYTHONPATH="$(dirname "$0")" python3 - "$out" <<'PY'
import os, sys

from png_pixels import read_png


def menu(path):
    w, h, px = read_png(path)
    backdrop = px(int(w * 0.1), int(h * 0.5))
    play = px(w // 2, h - 1 - int(h * 0.27))
    print(f"{os.path.basename(path)}: backdrop {backdrop} play {play}")
    assert backdrop[2] > 80 and backdrop[2] > backdrop[0] + 40, f"no menu backdrop: {backdrop}"
    assert play[1] > 150 and play[0] < 110 and play[2] < 130, f"no green Play button: {play}"
    # The menu character's pale face shows whole between the name field and the Play button:
    # nothing covers the top of its head.
    face = [px(x, y) for y in range(int(h * 0.36), int(h * 0.42)) for x in range(int(w * 0.44), int(w * 0.56))]
    pale = sum(1 for r, g, b in face if r > 200 and g > 180 and b > 120 and b < 200)
    field = sum(1 for r, g, b in face if r > 225 and g > 225 and b > 225)
    print(f"{os.path.basename(path)}: face {pale} field {field} of {len(face)}")
    assert pale > len(face) // 4, "no menu character's face below the name field"
    assert field == 0, "the name field covers the menu character's head"

def fight(path):
    w, h, px = read_png(path)
    pixels = [(x, px(x, y)) for y in range(0, h, 2) for x in range(0, w, 2)]
    # The player's blue shirt on the left half, the enemy's bare brown skin on the right half.
    shirt = sum(1 for x, (r, g, b) in pixels if x < w // 2 and b > 150 and b > r + 80 and b > g + 30)
    skin = sum(1 for x, (r, g, b) in pixels if x >= w // 2 and r > 150 and r > g + 40 and g > 80 and b < 120)
    menu_blue = sum(1 for _, (r, g, b) in pixels if abs(r - 34) < 8 and abs(g - 51) < 8 and abs(b - 107) < 10)
    print(f"{os.path.basename(path)}: shirt {shirt} skin {skin} menu backdrop {menu_blue} of {len(pixels)}")
    assert menu_blue < len(pixels) // 20, "the menu still covers the fight"
    assert shirt > 20, "no player fighter on the left"
    assert skin > 20, "no enemy fighter on the right"

out = sys.argv[1]
menu(os.path.join(out, "menu.png"))
fight(os.path.join(out, "fight.png"))
menu(os.path.join(out, "menu-again.png"))
print("menu, fight and menu again drawn")
PY
echo "PASS"
