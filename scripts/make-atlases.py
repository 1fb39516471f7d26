#!/usr/bin/env python3
"""Draws the sprite atlas images of content/assets/atlases/.

Each atlas JSON lists its sprites (rectangle, colour, shape); this script
paints every sprite into its rectangle and writes the PNG the JSON names as
"image". Icons are simple shapes drawn here, so the game ships no outside
art. Standard library only. Run it after changing an atlas:

    scripts/make-atlases.py [content/assets/atlases]
"""
import json
import math
import struct
import sys
import zlib
from pathlib import Path

SUPERSAMPLE = 4


def hex_colour(text):
    text = text.lstrip("#")
    r, g, b = (int(text[i:i + 2], 16) for i in (0, 2, 4))
    a = int(text[6:8], 16) if len(text) == 8 else 255
    return (r, g, b, a)


def shade(colour, factor):
    r, g, b, a = colour
    if factor >= 1.0:
        return tuple(int(c + (255 - c) * (factor - 1.0)) for c in (r, g, b)) + (a,)
    return tuple(int(c * factor) for c in (r, g, b)) + (a,)


# --- shapes in unit coordinates: x right, y down, both in [-1, 1] -----------

def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r_out, r_in):
    return lambda x, y: r_in * r_in <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def rounded(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        qx = max(x0 + r - x, 0, x - (x1 - r))
        qy = max(y0 + r - y, 0, y - (y1 - r))
        return qx * qx + qy * qy <= r * r
    return inside


def polygon(points):
    def inside(x, y):
        hit = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit
    return inside


def star(cx, cy, r_out, r_in, spikes=5, turn=-math.pi / 2):
    points = []
    for i in range(spikes * 2):
        r = r_out if i % 2 == 0 else r_in
        a = turn + i * math.pi / spikes
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(points)


def thick_arc(cx, cy, r, width, a0, a1):
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        if abs(d - r) > width:
            return False
        a = math.atan2(y - cy, x - cx)
        return a0 <= a <= a1
    return inside


def segment(x0, y0, x1, y1, width):
    def inside(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= width * width
    return inside


def heart(cx, cy, s):
    left = circle(cx - 0.5 * s, cy - 0.25 * s, 0.52 * s)
    right = circle(cx + 0.5 * s, cy - 0.25 * s, 0.52 * s)
    tip = polygon([(cx - 0.98 * s, cy - 0.05 * s), (cx + 0.98 * s, cy - 0.05 * s), (cx, cy + 1.0 * s)])
    return lambda x, y: left(x, y) or right(x, y) or tip(x, y)


# --- the pictures -----------------------------------------------------------

WHITE = (255, 255, 255, 255)
DARK = (40, 30, 25, 255)


def coin(c):
    return [(circle(0, 0, 0.92), shade(c, 0.7)), (circle(0, 0, 0.78), c), (ring(0, 0, 0.6, 0.5), shade(c, 0.8)),
            (box(-0.1, -0.42, 0.1, 0.42), shade(c, 0.7)), (circle(-0.3, -0.35, 0.14), shade(c, 1.5))]


def gem(c):
    outline = [(0, -0.85), (0.85, -0.15), (0, 0.9), (-0.85, -0.15)]
    facet = [(0, -0.85), (0.4, -0.15), (0, 0.9), (-0.4, -0.15)]
    return [(polygon(outline), shade(c, 0.75)), (polygon(facet), c), (polygon([(0, -0.85), (0.4, -0.15), (-0.4, -0.15)]), shade(c, 1.4))]


def token(c, inner):
    hexagon = [(0.9 * math.cos(a), 0.9 * math.sin(a)) for a in (math.pi / 6 + i * math.pi / 3 for i in range(6))]
    return [(polygon(hexagon), shade(c, 0.7)), (circle(0, 0, 0.68), c), (inner, shade(c, 1.5))]


def key(c):
    return [(ring(-0.42, 0, 0.45, 0.2), c), (box(-0.05, -0.12, 0.9, 0.12), c), (box(0.45, 0.1, 0.6, 0.45), c),
            (box(0.72, 0.1, 0.87, 0.35), c)]


def face(c, mood):
    layers = [(circle(0, 0, 0.92), shade(c, 0.7)), (circle(0, 0, 0.82), c),
              (circle(-0.32, -0.25, 0.12), DARK), (circle(0.32, -0.25, 0.12), DARK)]
    if mood == "Happy":
        layers.append((thick_arc(0, 0.05, 0.45, 0.09, 0.3, math.pi - 0.3), DARK))
    elif mood == "Sad":
        layers.append((thick_arc(0, 0.75, 0.42, 0.09, -math.pi + 0.6, -0.6), DARK))
    elif mood == "Worried":
        layers.append((segment(-0.4, 0.45, 0.4, 0.3, 0.08), DARK))
    else:
        layers.append((segment(-0.38, 0.38, 0.38, 0.38, 0.08), DARK))
    return layers


def tile(c, symbol):
    return [(rounded(-0.95, -0.95, 0.95, 0.95, 0.3), shade(c, 0.7)), (rounded(-0.85, -0.85, 0.85, 0.85, 0.25), c)] + symbol


def upgrade_symbol(name):
    if name == "Attack":  # a kitchen knife
        return [(polygon([(-0.7, 0.45), (0.55, -0.6), (0.7, -0.45), (-0.45, 0.6)]), WHITE),
                (segment(-0.55, 0.55, -0.8, 0.8, 0.13), DARK)]
    if name == "Speed":  # lightning
        return [(polygon([(0.15, -0.8), (-0.45, 0.1), (-0.02, 0.1), (-0.2, 0.8), (0.45, -0.15), (0.03, -0.15)]), WHITE)]
    if name == "CriticalAttackChance":  # target
        return [(ring(0, 0, 0.62, 0.45), WHITE), (circle(0, 0, 0.2), WHITE)]
    if name == "CriticalAttack":  # burst
        return [(star(0, 0, 0.75, 0.35, spikes=8), WHITE)]
    if name == "Health":
        return [(heart(0, -0.05, 0.62), WHITE)]
    if name == "HealthRegen":  # plus
        return [(box(-0.15, -0.6, 0.15, 0.6), WHITE), (box(-0.6, -0.15, 0.6, 0.15), WHITE)]
    return []


def layers_for(name, colour, shape):
    if name == "Icon.Soft":
        return coin(colour)
    if name == "Icon.Hard":
        return gem(colour)
    if name == "Icon.Experience":
        return [(star(0, 0.05, 0.95, 0.42), shade(colour, 0.7)), (star(0, 0.05, 0.75, 0.33), colour)]
    if name == "Icon.EnhancementToken":
        return token(colour, star(0, 0, 0.45, 0.2, spikes=4))
    if name == "Icon.AwakeningToken":
        return token(colour, circle(0, 0, 0.3))
    if name.startswith("Icon.Key"):
        return key(colour)
    if name.startswith("Smile."):
        return face(colour, name.split(".", 1)[1])
    if name.startswith("Upgrade."):
        return tile(colour, upgrade_symbol(name.split(".", 1)[1]))
    # Frames are drawn white: the widget's own colour tints them.
    if name in ("Panel", "Button"):
        colour = (255, 255, 255, 255)
    if name == "Panel":
        return [(rounded(-1, -1, 1, 1, 0.35), shade(colour, 0.8)), (rounded(-0.9, -0.9, 0.9, 0.9, 0.3), colour)]
    if name == "Button":
        return [(rounded(-1, -1, 1, 1, 0.4), shade(colour, 0.72)), (rounded(-1, -1, 1, 0.8, 0.4), shade(colour, 0.92)),
                (rounded(-0.85, -0.85, 0.85, -0.2, 0.3), colour)]
    if shape == "circle":
        return [(circle(0, 0, 0.95), colour)]
    if shape == "rounded":
        return [(rounded(-1, -1, 1, 1, 0.35), colour)]
    return [(box(-1, -1, 1, 1), colour)]


def paint(pixels, width, rect, layers):
    x0, y0, w, h = (int(v) for v in rect)
    n = SUPERSAMPLE
    for py in range(h):
        for px in range(w):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(n):
                for sx in range(n):
                    u = ((px + (sx + 0.5) / n) / w) * 2 - 1
                    v = ((py + (sy + 0.5) / n) / h) * 2 - 1
                    colour = None
                    for inside, c in layers:
                        if inside(u, v):
                            colour = c
                    if colour is not None:
                        a = colour[3] / 255.0
                        acc[0] += colour[0] * a
                        acc[1] += colour[1] * a
                        acc[2] += colour[2] * a
                        acc[3] += a
            samples = n * n
            alpha = acc[3] / samples
            i = ((y0 + py) * width + (x0 + px)) * 4
            if alpha > 0:
                pixels[i:i + 4] = bytes((int(acc[0] / acc[3]), int(acc[1] / acc[3]), int(acc[2] / acc[3]),
                                         int(round(alpha * 255))))


def write_png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    Path(path).write_bytes(png)


def make_atlas(json_path):
    document = json.loads(Path(json_path).read_text())
    image = document.get("image")
    if not image:
        print(f"{json_path}: no \"image\" named; skipped")
        return
    sprites = document["sprites"]
    width = max(int(s["rect"][0] + s["rect"][2]) for s in sprites.values())
    height = max(int(s["rect"][1] + s["rect"][3]) for s in sprites.values())
    pixels = bytearray(width * height * 4)
    for name, sprite in sprites.items():
        paint(pixels, width, sprite["rect"], layers_for(name, hex_colour(sprite.get("color", "#FFFFFF")),
                                                         sprite.get("shape", "rect")))
    out = Path(json_path).parent / image
    write_png(out, width, height, pixels)
    print(f"wrote {out} ({width}x{height}, {len(sprites)} sprites)")


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "content/assets/atlases"
    for json_path in sorted(folder.glob("*.json")):
        make_atlas(json_path)


if __name__ == "__main__":
    main()
