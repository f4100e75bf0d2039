#!/usr/bin/env python3
"""Writes the currency sprites: a gold coin with a star (the main currency), a faceted violet
gem (the premium currency) and a golden key, each a square RGBA picture with a transparent
background, plus its .meta.json (fixed GUIDs, so the assets keep their links when redrawn).

    python3 tools/currencysprites/make_currency_sprites.py assets/Resources/UI/Currencies

Shapes are signed distances sampled 4 x 4 per pixel, so edges are smooth. Only the standard
library is used (zlib for the PNG stream); the output is the same on every run."""
import json
import math
import struct
import sys
import zlib
from pathlib import Path

SIZE = 128
SAMPLES = 4

# File stem -> GUID of the sprite asset.
SPRITES = {
    "CurrencyCoin": "a9007fdf8edf466892b2499e6ad5ba9f",
    "CurrencyGem": "d0563b47d0a1410b887957e6e5c5326d",
    "CurrencyKey": "470ce9157d6f4808a84a0914d2b717ea",
}


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def rgb(hex_text):
    v = int(hex_text, 16)
    return ((v >> 16) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0)


# --- distance helpers (negative inside) -------------------------------------------------------


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def box(x, y, cx, cy, hw, hh):
    dx, dy = abs(x - cx) - hw, abs(y - cy) - hh
    outside = math.hypot(max(dx, 0.0), max(dy, 0.0))
    return outside + min(max(dx, dy), 0.0)


def polygon(x, y, points):
    """Signed distance to a closed polygon (even-odd inside test)."""
    d = float("inf")
    inside = False
    n = len(points)
    for i in range(n):
        ax, ay = points[i]
        bx, by = points[(i + 1) % n]
        ex, ey = bx - ax, by - ay
        wx, wy = x - ax, y - ay
        t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
        d = min(d, math.hypot(wx - ex * t, wy - ey * t))
        if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
            inside = not inside
    return -d if inside else d


def star(cx, cy, outer, inner, tips=5, turn=-math.pi / 2):
    pts = []
    for i in range(tips * 2):
        r = outer if i % 2 == 0 else inner
        a = turn + i * math.pi / tips
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# --- the three pictures (x right, y down, 0..1) ------------------------------------------------

GOLD_LIGHT = rgb("ffe27a")
GOLD = rgb("f7b928")
GOLD_DARK = rgb("b86e0c")
OUTLINE = rgb("5a2e06")
STAR = rgb("fff3b8")

COIN_STAR = star(0.5, 0.52, 0.25, 0.105)


def coin(x, y):
    outer = circle(x, y, 0.5, 0.5, 0.46)
    if outer > 0:
        return None
    if outer > -0.035:
        return OUTLINE
    rim = circle(x, y, 0.5, 0.5, 0.355)
    # Light from the top left.
    shade = (x + y) * 0.5
    if rim > 0:
        c = mix(GOLD_LIGHT, GOLD_DARK, shade * 1.1)
    elif rim > -0.025:
        c = GOLD_DARK
    else:
        c = mix(GOLD, GOLD_DARK, shade * 0.7)
        s = polygon(x, y, COIN_STAR)
        if s < 0:
            c = mix(STAR, GOLD_LIGHT, (y - 0.3) * 2.0)
        elif s < 0.02:
            c = GOLD_DARK
    # A soft shine on the upper left.
    shine = circle(x, y, 0.33, 0.3, 0.09)
    if shine < 0:
        c = mix(c, (1.0, 1.0, 1.0), 0.55 * min(1.0, -shine / 0.05))
    return c


GEM_OUTLINE = rgb("2a0f4f")
GEM_POINTS = [(0.27, 0.16), (0.73, 0.16), (0.93, 0.38), (0.5, 0.9), (0.07, 0.38)]
# Facets: polygon and colour, drawn in order (later ones on top).
GEM_FACETS = [
    ([(0.07, 0.38), (0.93, 0.38), (0.5, 0.9)], rgb("7a3fe0")),
    ([(0.07, 0.38), (0.36, 0.38), (0.5, 0.9)], rgb("9d6bff")),
    ([(0.64, 0.38), (0.93, 0.38), (0.5, 0.9)], rgb("5a22b8")),
    ([(0.27, 0.16), (0.73, 0.16), (0.93, 0.38), (0.07, 0.38)], rgb("b690ff")),
    ([(0.36, 0.16), (0.64, 0.16), (0.72, 0.38), (0.28, 0.38)], rgb("d9c4ff")),
    ([(0.27, 0.16), (0.36, 0.16), (0.28, 0.38), (0.07, 0.38)], rgb("c7a8ff")),
]


def gem(x, y):
    d = polygon(x, y, GEM_POINTS)
    if d > 0:
        return None
    if d > -0.035:
        return GEM_OUTLINE
    c = GEM_FACETS[0][1]
    for pts, colour in GEM_FACETS:
        if polygon(x, y, pts) < 0:
            c = colour
    # Thin facet edges.
    for pts, _ in GEM_FACETS[1:]:
        if abs(polygon(x, y, pts)) < 0.008:
            c = mix(c, GEM_OUTLINE, 0.45)
    sparkle = polygon(x, y, star(0.4, 0.26, 0.085, 0.02, 4, 0.0))
    if sparkle < 0:
        c = (1.0, 1.0, 1.0)
    return c


KEY_LIGHT = rgb("ffe58f")
KEY = rgb("f2b630")
KEY_DARK = rgb("a9650e")


def key_shape(u, v):
    """The key laid flat (ring at the left, teeth below the shaft), in its own frame."""
    ring = abs(circle(u, v, 0.27, 0.5, 0.15)) - 0.06
    shaft = box(u, v, 0.6, 0.5, 0.22, 0.045)
    tooth1 = box(u, v, 0.76, 0.58, 0.035, 0.075)
    tooth2 = box(u, v, 0.64, 0.57, 0.03, 0.06)
    return min(ring, shaft, tooth1, tooth2)


def key(x, y):
    # Turned 35 degrees about the centre, ring at the top left.
    a = math.radians(35.0)
    dx, dy = x - 0.5, y - 0.5
    u = 0.5 + dx * math.cos(a) + dy * math.sin(a)
    v = 0.5 - dx * math.sin(a) + dy * math.cos(a)
    d = key_shape(u, v)
    if d > 0.03:
        return None
    if d > 0:
        return OUTLINE
    # Bevel: lighter towards the upper edge of every part.
    shade = max(0.0, min(1.0, 1.0 + d / 0.03))
    c = mix(KEY_LIGHT, KEY, 0.5 + 0.5 * (y - 0.3))
    c = mix(c, KEY_DARK, shade * 0.6)
    return c


DRAW = {"CurrencyCoin": coin, "CurrencyGem": gem, "CurrencyKey": key}


# --- writing -----------------------------------------------------------------------------------


def render(draw):
    rows = bytearray()
    for py in range(SIZE):
        rows.append(0)  # no filter
        for px in range(SIZE):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / SIZE
                    y = (py + (sy + 0.5) / SAMPLES) / SIZE
                    c = draw(x, y)
                    if c is None:
                        continue
                    r += c[0]
                    g += c[1]
                    b += c[2]
                    a += 1.0
            if a == 0.0:
                rows.extend((0, 0, 0, 0))
                continue
            # Colour is the average of the covered samples, alpha the covered share.
            rows.extend((round(255 * r / a), round(255 * g / a), round(255 * b / a),
                         round(255 * a / (SAMPLES * SAMPLES))))
    return bytes(rows)


def png(w, h, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
            chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 2:
        print("usage: make_currency_sprites.py OUTPUT_FOLDER", file=sys.stderr)
        return 2
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for stem, guid in SPRITES.items():
        (out / f"{stem}.png").write_bytes(png(SIZE, SIZE, render(DRAW[stem])))
        meta = {"$guid": guid, "_wrapMode": "Clamp"}
        (out / f"{stem}.png.meta.json").write_text(json.dumps(meta, indent=2) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
