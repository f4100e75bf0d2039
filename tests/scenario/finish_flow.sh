#!/usr/bin/env bash
# The whole program, headless, over five levels in five runs on one data folder (each run: the
# menu, a tap on Play, one level fought on the real arenas, its finish screen, back to the menu).
# Win runs drag the player's weapon toward the enemy; the loss idles or walks away from it. Only
# once the fight is over (the drags stop at FIGHT_END) do taps leave the finish screens: win 1
# declines the rate-us prompt first (its rule allows it: five minutes of play are seeded), win 3
# takes the x5 offer and watches the video, the loss takes Next, win 4 the plain reward. A fight's
# outcome depends on the physics, so a run that did not end as wanted is played again from the
# data folder as it was before it, with the gestures shifted (a few tries). After every run: the
# states went Menu, Game, Finish, Menu; the coins grew by the reward row of the level's play time
# (x5 after the video, nothing for the loss); the progress skin has filled one step per win. A
# picture of win 2's screen shows the coins, the top bar and the Next button.
# Usage: finish_flow.sh <executable> <output folder>
set -euo pipefail
exe="$1"
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
rows="$here/../../assets/Resources/Settings/WinRewardSettings.asset.json"
mkdir -p "$out"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/data"
cat >"$dir/data/SaveFile.es3" <<'JSON'
{"IngameTimeSeconds": {"type": "float", "value": 400.0}}
JSON

# Tap points (fractions of the screen, y up from the bottom). The rate prompt's close button lies
# where the menu has its Play button, so every finish-screen tap comes after the fight, while the
# finish screen waits, and none falls on the menu but the ones that repeat harmlessly there.
PLAY="0.5 0.27"; NEXT="0.5 0.09"; X5="0.5 0.36"; NOT_RATE="0.5 0.411"; CLOSE="0.5 0.302"
FIGHT_END=1700      # the drags stop here: every fight kept has ended by then
frames=2300
tries=6

tap() { printf '%s down %s\n%s up %s\n' "$1" "$2" "$(($1 + 3))" "$2"; }
every() {  # every <from> <to> <step> <point>
  for ((f = $1; f < $2; f += $3)); do tap "$f" "$4"; done
}
# drags <from> <to> <direction>: one gesture every 90 frames, a finger put down in the middle,
# dragged toward the enemy (direction 1, right and a little up) or away from it (-1), held, pulled
# back and lifted.
drags() {
  python3 - "$1" "$2" "$3" <<'PY'
import sys
start0, end, sign = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
for start in range(start0, end - 60, 90):
    print(f"{start} down 0.5 0.5")
    for i in range(1, 11):
        print(f"{start + i} move {0.5 + sign * 0.02 * i:.3f} {0.5 + 0.003 * i:.4f}")
    for i in range(1, 11):
        print(f"{start + 30 + i} move {0.5 + sign * (0.2 - 0.04 * i):.3f} 0.53")
    print(f"{start + 55} up {0.5 - sign * 0.2:.3f} 0.53")
PY
}

# finish <name>: the taps that leave that run's finish screen, after the fight.
finish() {
  local b=$((FIGHT_END + 20))
  case "$1" in
    win1) every "$b" $((b + 300)) 20 "$NOT_RATE"; tap $((b + 320)) "$CLOSE"; tap $((b + 350)) "$CLOSE"
          every $((b + 400)) "$frames" 20 "$NEXT" ;;
    win2) every $((b + 240)) "$frames" 20 "$NEXT" ;;
    win3) every "$b" "$frames" 20 "$X5" ;;
    *)    every "$b" "$frames" 20 "$NEXT" ;;
  esac
}

# touches <name> <try>: Play, then the fight's gestures (shifted by the try), then the finish taps.
touches() {
  local name="$1" try="$2" shift=$((23 * $2))
  tap 200 "$PLAY"
  if [ "$name" = loss ]; then
    # Idling loses; when the enemy cannot reach an idle player, walking away off the floor does.
    [ "$try" -gt 0 ] && drags $((236 + shift)) "$FIGHT_END" -1
  else
    drags $((236 + shift)) "$FIGHT_END" 1
  fi
  finish "$name"
}

finishes() {  # finishes <data folder>: the results of the levels finished there so far
  local file="$1/analytics/app_analytics.jsonl"
  [ -f "$file" ] || return 0
  python3 -c 'import json, sys
print(" ".join(e["params"]["result"] for e in map(json.loads, open(sys.argv[1])) if e["name"] == "level_finish"))' "$file"
}

run() {  # run <name> <wanted result>; extra program arguments follow
  local name="$1" wanted="$2"
  shift 2
  rm -rf "$dir/before" && cp -a "$dir/data" "$dir/before"
  for ((try = 0; try < tries; try++)); do
    touches "$name" "$try" | sort -n -s -k1,1 >"$dir/$name.txt"
    # Ads close themselves at the end of their five seconds (a rewarded one is then watched), also
    # in the run that draws a picture.
    "$exe" --headless --frames "$frames" --data-dir "$dir/data" --input-script "$dir/$name.txt" --ads-close-after 5 "$@" \
      >"$dir/$name.log" 2>&1 || { tail -n 40 "$dir/$name.log"; echo "FAIL: run $name did not exit 0"; exit 1; }
    if grep -q '^\[error\]' "$dir/$name.log"; then grep '^\[error\]' "$dir/$name.log"; echo "FAIL: errors logged in $name"; exit 1; fi
    local states results expected
    states="$(grep -o 'Game state: [A-Za-z]*' "$dir/$name.log" | cut -d' ' -f3 | tr '\n' ' ')"
    results="$(finishes "$dir/data")"
    expected="$(finishes "$dir/before") $wanted"
    if [ "$states" = "Menu Game Finish Menu " ] && [ "$results" = "${expected# }" ]; then
      echo "$name: a $wanted on try $((try + 1))"
      cp "$dir/data/SaveFile.es3" "$dir/$name.save.json"
      cp "$dir"/data/*urrenciesData.es3 "$dir/$name.coins.json"
      return 0
    fi
    echo "$name: try $((try + 1)) went [${states}] with results [${results}], wanted $wanted; playing it again"
    rm -rf "$dir/data" && cp -a "$dir/before" "$dir/data"
  done
  echo "FAIL: $name did not end in a $wanted in $tries tries"
  exit 1
}

run win1 win
run win2 win --screenshot-at "$((FIGHT_END + 240))=$dir/win-screen.png"
run win3 win
run loss lose
run win4 win
cp "$dir/win-screen.png" "$out/finish-win-screen.png"

PYTHONPATH="$here" python3 - "$dir" "$out" "$rows" <<'PY'
import json, os, re, sys

from png_pixels import read_png

d, out, rows_path = sys.argv[1], sys.argv[2], sys.argv[3]
rows = sorted(json.load(open(rows_path))["_infos"], key=lambda r: r["PlayTime"])
def row_reward(seconds):  # the last row whose play time the level reached (the first one else)
    reached = [r for r in rows if r["PlayTime"] <= seconds]
    return (reached[-1] if reached else rows[0])["RewardValue"]

events = [json.loads(l) for l in open(os.path.join(d, "data", "analytics", "app_analytics.jsonl"))]
finishes = [e["params"] for e in events if e["name"] == "level_finish"]
assert [f["result"] for f in finishes] == ["win", "win", "win", "lose", "win"], finishes
runs = ["win1", "win2", "win3", "loss", "win4"]
multiplier = {"win3": 5}                       # win 3 watched the x5 video
coins = 0
expected_progress = [20, 40, 60, 60, 80]     # one step of 20 percent per win
for name, finish, progress in zip(runs, finishes, expected_progress):
    seconds = int(finish["time"])
    if finish["result"] == "win":
        coins += row_reward(seconds) * multiplier.get(name, 1)
    log = open(os.path.join(d, f"{name}.log")).read()
    states = re.findall(r"Game state: (\w+)", log)
    assert states == ["Menu", "Game", "Finish", "Menu"], f"{name}: state sequence {states}"
    have = json.load(open(os.path.join(d, f"{name}.coins.json")))["CURRENCY_MAIN"]["value"]
    assert have == coins, f"{name}: {have} coins after {seconds} s of play, expected {coins}"
    save = json.load(open(os.path.join(d, f"{name}.save.json")))
    # Skin id -> its gathered ways; the one legs skin on offer holds the percent.
    stored = save.get("factory_legs_skins_progress_key", {}).get("value", {})
    percent = sum(w["Value"] for ways in stored.values() for w in ways if w["Type"] == "PercentProgress")
    assert percent == progress, f"{name}: the progress skin holds {stored}, expected {progress} percent"
    print(f"{name}: states {' -> '.join(states)}, {seconds} s, {have} coins, progress {percent}%")

save = json.load(open(os.path.join(d, "win4.save.json")))
assert save["RateShowsCount"]["value"] == 1, f"rate prompt shows: {save.get('RateShowsCount')}"
assert save["reward_button_level_number"]["value"] == 4, "four win screens counted for the x5 offer"
rates = [e["params"] for e in events if e["name"] == "rate_us"]
assert len(rates) == 1, f"rate_us events: {rates}"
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
