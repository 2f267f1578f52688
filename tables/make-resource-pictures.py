#!/usr/bin/python3
"""Draws the program's pictures into resources/ beside this script:
  PROJECT_DIMENSIONS.png  212 x 160 RGB, a block of cells with the minimum and maximum of each
                          axis at its corners and the spacing of one cell marked
  ZOOM.png                32 x 32 RGBA, a magnifier cursor (hot spot at the lens centre, 12, 12)
  ARROW_01.png            24 x 13 RGB, the pick marker pointing right; its bottom-left pixel's
                          colour (white) is the transparent one, so the arrow holds no white
Run again after changing the look; the files are committed.
"""
import os
import struct
import zlib

# 5 x 7 capitals for the labels, one string of five bits per row.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    " ": ["00000"] * 7,
}


class Canvas:
    def __init__(self, w, h, fill, alpha=False):
        self.w, self.h, self.alpha = w, h, alpha
        self.px = [[fill for _ in range(w)] for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def dot(self, x, y, c, r=0):
        for dy in range(-r, r + 1):
            for dx in range(-r, r + 1):
                if dx * dx + dy * dy <= r * r + r:
                    self.set(int(round(x)) + dx, int(round(y)) + dy, c)

    def line(self, x0, y0, x1, y1, c, r=0, dash=0):
        n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(n + 1):
            if dash and (i // dash) % 2:
                continue
            t = i / n
            self.dot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, c, r)

    def polygon(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            xs = []
            for (ax, ay), (bx, by) in zip(pts, pts[1:] + pts[:1]):
                if (ay <= y + 0.5 < by) or (by <= y + 0.5 < ay):
                    xs.append(ax + (y + 0.5 - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(int(round(a)), int(round(b))):
                    self.set(x, y, c)

    def text(self, x, y, s, c):
        for ch in s:
            for row, bits in enumerate(FONT[ch]):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        self.set(x + col, y + row, c)
            x += 6

    def png(self, path):
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        rows = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in self.px)
        kind = 6 if self.alpha else 2
        png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, kind, 0, 0, 0)) +
               chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
        with open(path, "wb") as f:
            f.write(png)


def project_dimensions(path):
    c = Canvas(212, 160, (255, 255, 255))
    nx, ny, nz = 4, 3, 3
    cell, depth = 24, 12
    ox, oy = 44, 136

    def at(x, y, z):
        # Oblique view: Y runs up and to the right.
        return ox + x * cell + y * depth, oy - z * cell - y * depth * 0.75

    def face(corners, colour):
        c.polygon([at(*p) for p in corners], colour)

    face([(0, 0, 0), (nx, 0, 0), (nx, 0, nz), (0, 0, nz)], (206, 224, 245))
    face([(nx, 0, 0), (nx, ny, 0), (nx, ny, nz), (nx, 0, nz)], (160, 190, 226))
    face([(0, 0, nz), (nx, 0, nz), (nx, ny, nz), (0, ny, nz)], (232, 240, 250))
    grid = (110, 140, 180)
    for i in range(1, nx):
        c.line(*at(i, 0, 0), *at(i, 0, nz), grid)
        c.line(*at(i, 0, nz), *at(i, ny, nz), grid)
    for k in range(1, nz):
        c.line(*at(0, 0, k), *at(nx, 0, k), grid)
        c.line(*at(nx, 0, k), *at(nx, ny, k), grid)
    for j in range(1, ny):
        c.line(*at(0, j, nz), *at(nx, j, nz), grid)
        c.line(*at(nx, j, 0), *at(nx, j, nz), grid)
    edge = (20, 40, 90)
    for a, b in [((0, 0, 0), (nx, 0, 0)), ((nx, 0, 0), (nx, 0, nz)), ((nx, 0, nz), (0, 0, nz)), ((0, 0, nz), (0, 0, 0)),
                 ((nx, 0, 0), (nx, ny, 0)), ((nx, ny, 0), (nx, ny, nz)), ((nx, ny, nz), (nx, 0, nz)),
                 ((0, 0, nz), (0, ny, nz)), ((0, ny, nz), (nx, ny, nz))]:
        c.line(*at(*a), *at(*b), edge)
    # Nodes along the front edges.
    for i in range(nx + 1):
        c.dot(*at(i, 0, 0), edge, 1)
    for k in range(nz + 1):
        c.dot(*at(0, 0, k), edge, 1)
    for j in range(ny + 1):
        c.dot(*at(nx, j, 0), edge, 1)
    red = (200, 30, 30)
    # One cell's spacing along X, above the front face.
    x0, y0 = at(1, 0, nz)
    x1, _ = at(2, 0, nz)
    c.line(x0, y0 + 3, x1, y0 + 3, red, 1)
    c.text(int(x0) - 10, int(y0) - 26, "SPACING", red)
    c.line((x0 + x1) / 2, y0 - 18, (x0 + x1) / 2, y0 + 1, red, 0, 2)
    label = (0, 0, 0)
    bx, by = at(0, 0, 0)
    c.text(int(bx) - 10, int(by) + 8, "XMIN", label)
    ex, ey = at(nx, 0, 0)
    c.text(int(ex) - 20, int(ey) + 8, "XMAX", label)
    c.text(int(bx) - 38, int(by) - 4, "ZMIN", label)
    tx, ty = at(0, 0, nz)
    c.text(int(tx) - 38, int(ty) - 4, "ZMAX", label)
    c.text(int(ex) + 6, int(ey) - 4, "YMIN", label)
    fx, fy = at(nx, ny, 0)
    c.text(int(fx) + 4, int(fy) - 4, "YMAX", label)
    for axis, (x, y) in (("X", at(nx / 2, 0, 0)), ("Z", at(0, 0, nz / 2)), ("Y", at(nx, ny / 2, 0))):
        dx = {"X": -2, "Z": -14, "Y": 6}[axis]
        dy = {"X": 8, "Z": -3, "Y": -2}[axis]
        c.text(int(x) + dx, int(y) + dy, axis, red)
    c.png(path)


def zoom(path):
    c = Canvas(32, 32, (0, 0, 0, 0), alpha=True)
    black, white = (0, 0, 0, 255), (255, 255, 255, 255)
    # The handle, then the rim around a clear lens.
    c.line(18, 18, 28, 28, black, 2)
    for y in range(32):
        for x in range(32):
            d = ((x - 12) ** 2 + (y - 12) ** 2) ** 0.5
            if d <= 10:
                c.set(x, y, black)
            if d <= 8:
                c.set(x, y, white)
            if d <= 7:
                c.set(x, y, (220, 235, 255, 90))
    c.line(8, 12, 16, 12, black)
    c.line(12, 8, 12, 16, black)
    c.png(path)


def arrow(path):
    c = Canvas(24, 13, (255, 255, 255))
    outline, body = (90, 0, 0), (230, 20, 20)
    shape = [(23, 6), (13, 0), (13, 3), (0, 3), (0, 9), (13, 9), (13, 12)]
    c.polygon([(x + 0.5, y + 0.5) for x, y in shape], body)
    for (ax, ay), (bx, by) in zip(shape, shape[1:] + shape[:1]):
        c.line(ax, ay, bx, by, outline)
    c.png(path)


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "resources")
    project_dimensions(os.path.join(folder, "PROJECT_DIMENSIONS.png"))
    zoom(os.path.join(folder, "ZOOM.png"))
    arrow(os.path.join(folder, "ARROW_01.png"))


if __name__ == "__main__":
    main()
