#!/usr/bin/env bash
# Whole-program ads: a headless run shows a rewarded video and then, after the ad lock, an
# interstitial through the ad stand-in, and the app-analytics file holds their events in order. A
# second run quits while a rewarded video is on screen (shown ads wait for a close that never
# comes); the third run reports that video as "canceled".
set -euo pipefail
exe="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
analytics="$dir/analytics/app_analytics.jsonl"
# Two completed levels, so interstitials may show.
cat >"$dir/SaveFile.es3" <<'JSON'
{"completed_levels_count": {"type": "int", "value": 2}}
JSON
if ! "$exe" --headless --demo ads --frames 3600 --data-dir "$dir" >"$dir/run1.log" 2>&1; then
  echo "the ads run failed"; tail -n 30 "$dir/run1.log"; exit 1
fi
grep -q "AdsDemo: rewarded video ended, watched true" "$dir/run1.log" || { echo "no rewarded video"; tail -n 30 "$dir/run1.log"; exit 1; }
grep -q "AdsDemo: interstitial ended, shown true" "$dir/run1.log" || { echo "no interstitial"; tail -n 30 "$dir/run1.log"; exit 1; }
if grep -q "qb-android-\|qb-standin-sdk-key" "$dir/run1.log"; then
  echo "an ad unit id or the SDK key was logged"; grep "qb-android-\|qb-standin-sdk-key" "$dir/run1.log"; exit 1
fi
python3 - "$analytics" <<'PY'
import json, sys
events = [json.loads(line) for line in open(sys.argv[1])]
ads = [(e["name"], e["params"]["ad_type"], e["params"]["placement"], e["params"]["result"])
       for e in events if e["name"].startswith("video_ads_")]
expected = [
    ("video_ads_available", "rewarded", "demo_rewarded", "success"),
    ("video_ads_started", "rewarded", "demo_rewarded", "start"),
    ("video_ads_watch", "rewarded", "demo_rewarded", "watched"),
    ("video_ads_available", "interstitial", "DemoInterstitial", "success"),
    ("video_ads_started", "interstitial", "DemoInterstitial", "start"),
    ("video_ads_watch", "interstitial", "DemoInterstitial", "watched"),
]
assert ads == expected, f"ad events: {ads}"
watch = [e for e in events if e["name"] == "video_ads_watch"][0]["params"]
assert list(watch)[:5] == ["ad_type", "placement", "result", "connection", "level_number"], list(watch)
print("rewarded video and interstitial reported in order")
PY
: >"$analytics"
# Run 2 ends with the rewarded video still up; run 3 reports it.
"$exe" --headless --demo ads --ads-close-after 0 --frames 900 --data-dir "$dir" >"$dir/run2.log" 2>&1
grep -q "Ads: showing REWARDED" "$dir/run2.log" || { echo "run 2 showed no video"; tail -n 30 "$dir/run2.log"; exit 1; }
"$exe" --headless --frames 300 --data-dir "$dir" >"$dir/run3.log" 2>&1
python3 - "$analytics" <<'PY'
import json, sys
events = [json.loads(line) for line in open(sys.argv[1])]
ads = [(e["name"], e["params"]["placement"], e["params"]["result"]) for e in events if e["name"].startswith("video_ads_")]
assert ads[-1] == ("video_ads_watch", "demo_rewarded", "canceled"), f"ad events: {ads}"
assert [a for a in ads if a[0] == "video_ads_watch"] == [ads[-1]], f"ad events: {ads}"
print("a video cut short by the end of the run is reported as canceled")
PY
