#!/usr/bin/env bash
# The whole program, headless, over five levels in five runs on one data folder (each run: the
# menu, a tap on Play, one level, its finish screen, back to the menu). Injected touches leave the
# finish screens: win 1 declines the rate-us prompt first (its rule allows it: five minutes of play
# are seeded), win 3 takes the x5 offer and watches the video, level 4 is lost (a finger held down
# through its end), win 4 takes the plain reward. After every run: the states went Menu, Game,
# Finish, Menu; the coins grew by the row's reward (x5 after the video, nothing for the loss); the
# progress skin has filled one step per win. A picture of win 2's screen shows the coins, the top
# bar and the Next button.
# Usage: finish_flow.sh <executable> <output folder>
set -euo pipefail
exe="$1"
out="$2"
mkdir -p "$out"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/data"
cat >"$dir/data/SaveFile.es3" <<'JSON'
{"IngameTimeSeconds": {"type": "float", "value": 400.0}}
JSON

# Tap points (fractions of the screen, y up from the bottom). Only Play and the rate prompt's
# close button lie where the menu has its Play button, so those two are tapped at fixed frames;
# the rest repeat harmlessly wherever they land.
PLAY="0.5 0.27"; NEXT="0.5 0.09"; X5="0.5 0.36"; NOT_RATE="0.5 0.411"; CLOSE="0.5 0.302"; HOLD="0.5 0.7"
tap() { printf '%s down %s\n%s up %s\n' "$1" "$2" "$(($1 + 3))" "$2"; }
every() {  # every <from> <to> <step> <point>
  for ((f = $1; f < $2; f += $3)); do tap "$f" "$4"; done
}
frames=1500

run() {  # run <name> <touch lines>; extra program arguments follow
  local name="$1" touches="$2"
  shift 2
  printf '%s\n' "$touches" >"$dir/$name.txt"
  # Ads close themselves at the end of their five seconds (a rewarded one is then watched), also in
  # the run that draws a picture.
  "$exe" --headless --frames "$frames" --data-dir "$dir/data" --input-script "$dir/$name.txt" --ads-close-after 5 "$@" \
    >"$dir/$name.log" 2>&1 || { tail -n 40 "$dir/$name.log"; echo "FAIL: run $name did not exit 0"; exit 1; }
  if grep -q '^\[error\]' "$dir/$name.log"; then grep '^\[error\]' "$dir/$name.log"; echo "FAIL: errors logged in $name"; exit 1; fi
  cp "$dir/data/SaveFile.es3" "$dir/$name.save.json"
  cp "$dir"/data/*urrenciesData.es3 "$dir/$name.coins.json"
}

run win1 "$(tap 200 "$PLAY"; every 300 780 20 "$NOT_RATE"; tap 800 "$CLOSE"; tap 830 "$CLOSE"; every 880 "$frames" 20 "$NEXT")"
run win2 "$(tap 200 "$PLAY"; every 940 "$frames" 20 "$NEXT")" --screenshot-at "900=$dir/win-screen.png"
run win3 "$(tap 200 "$PLAY"; every 300 "$frames" 20 "$X5")"
run loss "$(printf '206 down %s\n606 up %s\n' "$HOLD" "$HOLD"; tap 200 "$PLAY"; every 620 "$frames" 20 "$NEXT")"
run win4 "$(tap 200 "$PLAY"; every 300 "$frames" 20 "$NEXT")"
cp "$dir/win-screen.png" "$out/finish-win-screen.png"

PYTHONPATH="$(dirname "$0")" python3 - "$dir" "$out" <<'PY'
import json, os, re, sys

from png_pixels import read_png

d, out = sys.argv[1], sys.argv[2]
runs = ["win1", "win2", "win3", "loss", "win4"]
expected_coins = [100, 200, 700, 700, 800]   # the 0 s row pays 100; win 3 watched the x5 video
expected_progress = [20, 40, 60, 60, 80]     # one step of 20 percent per win
for name, coins, progress in zip(runs, expected_coins, expected_progress):
    log = open(os.path.join(d, f"{name}.log")).read()
    states = re.findall(r"Game state: (\w+)", log)
    assert states == ["Menu", "Game", "Finish", "Menu"], f"{name}: state sequence {states}"
    have = json.load(open(os.path.join(d, f"{name}.coins.json")))["CURRENCY_MAIN"]["value"]
    assert have == coins, f"{name}: {have} coins, expected {coins}"
    save = json.load(open(os.path.join(d, f"{name}.save.json")))
    # Skin id -> its gathered ways; the one legs skin on offer holds the percent.
    stored = save.get("factory_legs_skins_progress_key", {}).get("value", {})
    percent = sum(w["Value"] for ways in stored.values() for w in ways if w["Type"] == "PercentProgress")
    assert percent == progress, f"{name}: the progress skin holds {stored}, expected {progress} percent"
    print(f"{name}: states {' -> '.join(states)}, {have} coins, progress {percent}%")

save = json.load(open(os.path.join(d, "win4.save.json")))
assert save["RateShowsCount"]["value"] == 1, f"rate prompt shows: {save.get('RateShowsCount')}"
assert save["reward_button_level_number"]["value"] == 4, "four win screens counted for the x5 offer"
events = [json.loads(l) for l in open(os.path.join(d, "data", "analytics", "app_analytics.jsonl"))]
rates = [e["params"] for e in events if e["name"] == "rate_us"]
assert len(rates) == 1, f"rate_us events: {rates}"
finishes = [e["params"]["result"] for e in events if e["name"] == "level_finish"]
assert finishes == ["win", "win", "win", "lose", "win"], finishes
# Taps on x5 before a video has loaded are refused; one video is watched, under the win screen.
videos = [e["params"]["placement"] for e in events if e["name"] == "video_ads_watch"
          and e["params"]["ad_type"] == "rewarded" and e["params"]["result"] == "watched"]
assert videos == ["finish_win_screen"], f"watched rewarded videos: {videos}"

# The picture of win 2's screen: the top bar's coin and bar, the reward's coin, the green Next.
w, h, px = read_png(os.path.join(out, "finish-win-screen.png"))
def at(x, y):  # reference units of the 1080 x 1920 layout, y up from the bottom
    return px(int(x / 1080 * w), h - 1 - int(y / 1920 * h))
def gold(c):
    return c[0] > 200 and c[1] > 140 and c[2] < 110
def region(x0, x1, y0, y1, test):
    return sum(1 for y in range(y0, y1, 6) for x in range(x0, x1, 6) if test(at(x, y)))
top_coin = region(40, 400, 1720, 1920, gold)
reward_coin = region(260, 420, 820, 980, gold)
next_button = at(540, 120)
backdrop = at(60, 560)
print(f"top-bar coin {top_coin}, reward coin {reward_coin}, next {next_button}, backdrop {backdrop}")
assert top_coin > 20, "no coin in the top bar"
assert reward_coin > 20, "no coin beside the reward"
assert next_button[1] > 150 and next_button[0] < 110 and next_button[2] < 130, f"no green Next button: {next_button}"
assert backdrop[2] > 60 and backdrop[2] > backdrop[0] + 30, f"no win backdrop: {backdrop}"
print("five levels through the finish screens")
PY
echo "PASS"
