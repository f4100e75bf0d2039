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
python3 - "$out" <<'PY'
import struct, sys, zlib

def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and ctype in (2, 6), "8-bit RGB or RGBA expected"
            bpp = 3 if ctype == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return w, h, lambda x, y: tuple(rows[y][x * bpp:x * bpp + 3])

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
