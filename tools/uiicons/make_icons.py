#!/usr/bin/env python3
"""Writes the top bar's and the rate prompt's icons as RGBA pictures drawn from shapes: a coin,
a premium gem, a lit and an unlit key, a lit and an unlit star, and the rewarded-video mark.

    python3 tools/uiicons/make_icons.py assets/Resources/UI/Icons

Only the standard library is used (zlib for the PNG stream). Edges are smoothed by 4x4
supersampling."""
import math
import struct
import sys
import zlib
from pathlib import Path

SIZE = 128
SAMPLES = 4


def star(x, y, points=5, outer=0.48, inner=0.2):
    # Inside test of a five-pointed star centred in the unit square, one point up.
    dx, dy = x - 0.5, 0.52 - y
    r = math.hypot(dx, dy)
    if r > outer:
        return False
    a = math.atan2(dx, dy) % (2 * math.pi / points)
    half = math.pi / points
    # Distance to the edge between an outer and an inner point along this angle.
    t = abs(a - half) / half
    px0, py0 = inner * math.sin(half), inner * math.cos(half)
    px1, py1 = 0.0, outer
    ex, ey = px0 + (px1 - px0) * t, py0 + (py1 - py0) * t
    edge = math.hypot(ex, ey)
    return r <= edge


def coin(x, y):
    r = math.hypot(x - 0.5, y - 0.5)
    if r > 0.46:
        return None
    if r > 0.38:
        return (196, 130, 20, 255)
    if abs(x - 0.5) < 0.07 and 0.28 < y < 0.72:
        return (255, 236, 140, 255)
    return (250, 196, 40, 255)


def gem(x, y):
    dx, dy = abs(x - 0.5), y - 0.5
    if dy < -0.1:
        inside = dx < 0.42 - (-0.1 - dy) * 1.1 and dy > -0.34
    else:
        inside = dx < 0.42 * (1 - (dy + 0.1) / 0.5)
    if not inside:
        return None
    return (120, 235, 255, 255) if x < 0.5 else (40, 170, 230, 255)


def key(lit):
    body = (250, 200, 50, 255) if lit else (90, 90, 110, 255)

    def shape(x, y):
        r = math.hypot(x - 0.32, y - 0.5)
        if 0.1 < r < 0.24:
            return body
        if 0.5 < x < 0.9 and 0.44 < y < 0.56:
            return body
        if (0.72 < x < 0.8 or 0.84 < x < 0.9) and 0.56 <= y < 0.7:
            return body
        return None

    return shape


def star_shape(lit):
    fill = (255, 205, 40, 255) if lit else (150, 150, 165, 255)

    def shape(x, y):
        return fill if star(x, y) else None

    return shape


def video(x, y):
    # A play triangle on a rounded screen: the rewarded-video mark of offer buttons.
    if abs(x - 0.5) > 0.44 or abs(y - 0.5) > 0.34:
        return None
    cx, cy = min(abs(x - 0.5), 0.34), min(abs(y - 0.5), 0.24)
    if math.hypot(abs(x - 0.5) - cx, abs(y - 0.5) - cy) > 0.1:
        return None
    if 0.4 < x < 0.66 and abs(y - 0.5) < (0.66 - x) * 0.62:
        return (40, 60, 120, 255)
    return (255, 255, 255, 255)


def render(shape):
    rows = bytearray()
    for py in range(SIZE):
        rows.append(0)
        for px in range(SIZE):
            acc = [0, 0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = shape((px + (sx + 0.5) / SAMPLES) / SIZE, (py + (sy + 0.5) / SAMPLES) / SIZE)
                    if c:
                        for i in range(3):
                            acc[i] += c[i] * c[3]
                        acc[3] += c[3]
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if acc[3] > 0:
                rows.extend(int(round(acc[i] / acc[3])) for i in range(3))
            else:
                rows.extend((255, 255, 255))
            rows.append(int(round(alpha)))
    return bytes(rows)


def png(data):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(data, 9)) +
            chunk(b"IEND", b""))


ICONS = {
    "Coin": coin,
    "Gem": gem,
    "KeyLit": key(True),
    "KeyUnlit": key(False),
    "StarLit": star_shape(True),
    "StarUnlit": star_shape(False),
    "Video": video,
}


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/Resources/UI/Icons")
    out.mkdir(parents=True, exist_ok=True)
    for name, shape in ICONS.items():
        (out / f"{name}.png").write_bytes(png(render(shape)))


if __name__ == "__main__":
    main()
