#!/usr/bin/env python3
"""Draws the sample item icons (resources/Sprites/Icon_Item/*.png): small RGBA pictures made of
discs and boxes, our own content. Run again after changing a shape."""
import math
import struct
import zlib
from pathlib import Path

SIZE = 64
OUT = Path(__file__).resolve().parent.parent / "resources/Sprites/Icon_Item"


def png(path, pixels):
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    path.write_bytes(data)


def canvas():
    return [[(0, 0, 0, 0) for _ in range(SIZE)] for _ in range(SIZE)]


def over(pixels, x, y, colour, coverage):
    if coverage <= 0:
        return
    r, g, b, a = colour
    a = int(a * min(1.0, coverage))
    pr, pg, pb, pa = pixels[y][x]
    out_a = a + pa * (255 - a) // 255
    if out_a == 0:
        return
    mix = lambda c, p: (c * a + p * pa * (255 - a) // 255) // out_a
    pixels[y][x] = (mix(r, pr), mix(g, pg), mix(b, pb), out_a)


def disc(pixels, cx, cy, radius, colour):
    for y in range(SIZE):
        for x in range(SIZE):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            over(pixels, x, y, colour, radius - d + 0.5)


def box(pixels, x0, y0, x1, y1, colour, angle=0.0):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hw, hh = (x1 - x0) / 2, (y1 - y0) / 2
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    for y in range(SIZE):
        for x in range(SIZE):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            u, v = dx * c + dy * s, -dx * s + dy * c
            over(pixels, x, y, colour, min(hw - abs(u), hh - abs(v)) + 0.5)


def square():
    p = canvas()
    box(p, 6, 6, 58, 58, (60, 60, 70, 255))
    box(p, 10, 10, 54, 54, (170, 170, 185, 255))
    return p


def biscuit():
    p = canvas()
    disc(p, 32, 32, 27, (150, 90, 40, 255))
    disc(p, 32, 32, 24, (235, 185, 90, 255))
    for x, y in ((24, 24), (40, 26), (30, 40), (42, 40), (20, 36)):
        disc(p, x, y, 2.5, (150, 90, 40, 255))
    return p


def stick_sword():
    p = canvas()
    box(p, 8, 28, 56, 36, (90, 55, 25, 255), -45)
    box(p, 11, 29.5, 53, 34.5, (170, 115, 60, 255), -45)
    box(p, 16, 24, 28, 40, (60, 60, 70, 255), -45)
    return p


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    for name, draw in (("Square", square), ("Biscuit", biscuit), ("StickSword", stick_sword)):
        png(OUT / f"{name}.png", draw())
