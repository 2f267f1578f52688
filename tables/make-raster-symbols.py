#!/usr/bin/python3
"""Draws the raster symbols (64 x 64, 24-bit BMP) into Raster_Symbols/ beside this script.

The corner pixel is white: the symbol readers take the colour at (0, 0) as transparent.
Run again after changing a shape; the files are committed.
"""
import math
import os
import struct

SIZE = 64
WHITE = (255, 255, 255)


def inside_polygon(x, y, pts):
    hit = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def regular(n, r, turn=-math.pi / 2, c=31.5):
    return [(c + r * math.cos(turn + 2 * math.pi * k / n), c + r * math.sin(turn + 2 * math.pi * k / n))
            for k in range(n)]


def star(points, outer, inner, c=31.5):
    pts = []
    for k in range(2 * points):
        r = outer if k % 2 == 0 else inner
        a = -math.pi / 2 + math.pi * k / points
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    return pts


# number -> (fill colour, inside test on pixel centres)
SHAPES = {
    1: ((220, 30, 30), lambda x, y: (x - 31.5) ** 2 + (y - 31.5) ** 2 <= 26 ** 2),
    2: ((30, 90, 220), lambda x, y: 8 <= x <= 55 and 8 <= y <= 55),
    3: ((30, 160, 60), lambda x, y: inside_polygon(x, y, regular(3, 30, c=34))),
    4: ((240, 170, 0), lambda x, y: abs(x - 31.5) + abs(y - 31.5) <= 28),
    5: ((150, 40, 170), lambda x, y: inside_polygon(x, y, star(5, 30, 12))),
    6: ((20, 20, 20), lambda x, y: abs(x - 31.5) <= 6 or abs(y - 31.5) <= 6),
    7: ((0, 150, 160), lambda x, y: 14 ** 2 <= (x - 31.5) ** 2 + (y - 31.5) ** 2 <= 26 ** 2),
    8: ((200, 90, 20), lambda x, y: inside_polygon(x, y, regular(6, 28, turn=0))),
}


def write_bmp(path, pixel):
    row_bytes = SIZE * 3
    pad = (4 - row_bytes % 4) % 4
    image = bytearray()
    for y in range(SIZE - 1, -1, -1):  # bottom-up rows
        for x in range(SIZE):
            r, g, b = pixel(x + 0.5, y + 0.5)
            image += bytes((b, g, r))
        image += b"\0" * pad
    header = struct.pack("<2sIHHI", b"BM", 54 + len(image), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + image)


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Raster_Symbols")
    os.makedirs(folder, exist_ok=True)
    for number, (colour, inside) in SHAPES.items():
        write_bmp(os.path.join(folder, "%04d.bmp" % number),
                  lambda x, y, c=colour, t=inside: c if t(x, y) else WHITE)


if __name__ == "__main__":
    main()
