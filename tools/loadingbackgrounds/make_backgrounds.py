#!/usr/bin/env python3
"""Writes the loading-screen backgrounds: a vertical gradient with an arena ring, diagonal
light bands and a floor strip, one picture per screen shape (height / width).

    python3 tools/loadingbackgrounds/make_backgrounds.py assets/Resources/Loading

Only the standard library is used (zlib for the PNG stream)."""
import math
import struct
import sys
import zlib
from pathlib import Path

WIDTH = 540
# Screen shape -> file stem; the ratios are written into the loading scene's background list.
SHAPES = {1.7778: "LoadingBackground16x9", 2.1667: "LoadingBackground19x9"}

TOP = (22, 24, 64)
BOTTOM = (120, 34, 92)
RING = (255, 170, 60)
BAND = (255, 255, 255)
FLOOR = (14, 12, 30)


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def pixel(x, y, w, h):
    t = y / (h - 1)
    c = mix(TOP, BOTTOM, t)
    # Soft diagonal bands of light.
    band = (x + y * 0.6) / (w * 0.45)
    if (band % 1.0) < 0.18:
        c = mix(c, BAND, 0.07)
    # The arena ring, centred a little above the middle.
    cx, cy, r = w * 0.5, h * 0.42, w * 0.36
    d = math.hypot(x - cx, y - cy)
    if abs(d - r) < w * 0.018:
        c = mix(c, RING, 0.85)
    elif d < r:
        c = mix(c, RING, 0.08 * (1.0 - d / r))
    # The floor strip at the bottom.
    if y > h * 0.86:
        c = mix(c, FLOOR, 0.7)
    return c


def png(w, h):
    rows = bytearray()
    for y in range(h):
        rows.append(0)  # no filter
        for x in range(w):
            rows.extend(pixel(x, y, w, h))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)  # 8-bit RGB
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
            chunk(b"IEND", b""))


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/Resources/Loading")
    out.mkdir(parents=True, exist_ok=True)
    for ratio, stem in SHAPES.items():
        h = int(round(WIDTH * ratio))
        (out / (stem + ".png")).write_bytes(png(WIDTH, h))
        print(f"{stem}.png {WIDTH}x{h}")


if __name__ == "__main__":
    main()
