#!/usr/bin/env bash
# Headless starts over hostile save files (the deep link makes the game read and write them): each
# start exits 0, a file that cannot be read is moved aside with an error line, and the next start
# finds nothing to complain about.
set -euo pipefail
exe="$1"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
python3 - "$root" <<'PY'
import os, sys
root = sys.argv[1]
deep = b"[" * 5000 + b"]" * 5000
cases = {
    "deep": (deep, True),
    "too-large": (b'{"CURRENCY_MAIN": {"type": "float", "value": 1e400}}', True),
    "not-utf8": (b'{"CURRENCY_MAIN": {"type": "float", "value": "\xff\xfe"}}', True),
    "cut-short": (b'{"CURRENCY_MAIN": {"type": "flo', True),
    "wrong-types": (b'{"CURRENCY_MAIN": {"type": "float", "value": "lots"}, "a": {"type": "int", "value": 4294967297}}', False),
}
for name, (text, unreadable) in cases.items():
    d = os.path.join(root, name)
    os.makedirs(d)
    for f in ("\u0421urrenciesData.es3", "SaveFile.es3"):
        open(os.path.join(d, f), "wb").write(text)
    open(os.path.join(d, "unreadable" if unreadable else "readable"), "w").close()
PY
for d in "$root"/*/; do
  name="$(basename "$d")"
  if ! "$exe" --headless --frames 240 --deeplink coins100 --data-dir "$d" >"$root/$name-1.log" 2>&1; then
    echo "$name: the first start failed"; tail -n 20 "$root/$name-1.log"; exit 1
  fi
  if [ -e "$d/unreadable" ]; then
    grep -q "cannot be read" "$root/$name-1.log" || { echo "$name: no error line for the bad file"; exit 1; }
    ls "$d" | grep -q "corrupt-" || { echo "$name: the bad file was not moved aside"; exit 1; }
  fi
  if ! "$exe" --headless --frames 240 --deeplink coins100 --data-dir "$d" >"$root/$name-2.log" 2>&1; then
    echo "$name: the second start failed"; tail -n 20 "$root/$name-2.log"; exit 1
  fi
  if grep -q "cannot be read" "$root/$name-2.log"; then
    echo "$name: the second start still found a bad file"; grep "cannot be read" "$root/$name-2.log"; exit 1
  fi
  echo "$name: both starts exit 0"
done
