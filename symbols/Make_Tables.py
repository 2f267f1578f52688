#!/usr/bin/env python3
"""Writes the installed pattern library (tables/Tessily.VaVuz) and vector symbol library
(tables/vn_sym.sym) from the drawings below. Run from the repository root after changing them:

    python3 symbols/Make_Tables.py

The pattern file is written exactly as the program writes a library (tab-indented XML), so
loading and saving it again leaves it unchanged.
"""

import math
import os
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# ---------------------------------------------------------------- patterns
# An element: (kind, vertices, options). Design units, y upward; the tile is the extent of the
# vertices (largest x and y), so every pattern below places something at its period.


def line(*pts, width=1, smooth=False):
    return ("LINE", list(pts), {"width": width, "smooth": smooth})


def poly(*pts, fill=False, width=1, smooth=False):
    return ("POLY", list(pts), {"width": width, "smooth": smooth, "fill": fill})


def circle(cx, cy, r, fill=False, width=1):
    return ("CIRCLE", [(cx - r, cy - r), (cx + r, cy + r)], {"width": width, "fill": fill})


def rect(x0, y0, x1, y1, fill=False, width=1):
    return ("RECT", [(x0, y0), (x1, y1)], {"width": width, "fill": fill})


def quincunx(p, r, fill=True):
    """Dots on a centred square lattice of period p."""
    return [circle(p // 2 - r, p // 2 - r, r, fill), circle(p - r, p - r, r, fill)]


PATTERNS = {
    0: [],  # reserved: background only
    # 1 horizontal lines (shale)
    1: [line((0, 200), (400, 200))],
    # 2 vertical lines
    2: [line((200, 0), (200, 200))],
    # 3 forward diagonal
    3: [line((0, 0), (300, 300))],
    # 4 backward diagonal
    4: [line((0, 300), (300, 0))],
    # 5 square grid
    5: [line((0, 300), (300, 300)), line((300, 0), (300, 300))],
    # 6 diagonal cross-hatch
    6: [line((0, 0), (300, 300)), line((0, 300), (300, 0))],
    # 7 fine dots (sand)
    7: quincunx(300, 15),
    # 8 open pebbles (gravel)
    8: [circle(120, 110, 70), circle(330, 320, 90), circle(480, 120, 40), circle(180, 460, 40),
        circle(520, 520, 40)],
    # 9 brick (limestone)
    9: [line((0, 250), (600, 250)), line((0, 500), (600, 500)), line((300, 0), (300, 250)),
        line((600, 250), (600, 500))],
    # 10 dolomite: brick with slanted joints
    10: [line((0, 250), (600, 250)), line((0, 500), (600, 500)), line((200, 0), (300, 250)),
         line((500, 250), (600, 500))],
    # 11 staggered dashes (siltstone)
    11: [line((0, 150), (200, 150)), line((300, 300), (500, 300))],
    # 12 sandstone: dots between bedding lines
    12: [line((0, 400), (600, 400)), circle(100, 100, 20, True), circle(300, 250, 20, True),
         circle(500, 100, 20, True)],
    # 13 clay: short dashes on two rows
    13: [line((0, 200), (250, 200)), line((350, 400), (600, 400))],
    # 14 solid
    14: [rect(0, 0, 300, 300, True)],
    # 15 zigzag
    15: [line((0, 0), (200, 200), (400, 0)), line((0, 200), (200, 400), (400, 200))],
    # 16 waves, smoothed
    16: [line((0, 100), (150, 200), (300, 100), (450, 0), (600, 100), smooth=True)],
    # 17 open triangles (breccia)
    17: [poly((50, 50), (250, 50), (150, 230)), poly((300, 300), (480, 320), (360, 480))],
    # 18 filled triangles
    18: [poly((50, 50), (250, 50), (150, 230), fill=True), poly((300, 300), (500, 300), (400, 480), fill=True)],
    # 19 crosses (granite)
    19: [line((160, 120), (160, 200)), line((120, 160), (200, 160)), line((360, 320), (360, 400)),
         line((320, 360), (400, 360))],
    # 20 v marks (volcanics)
    20: [line((80, 200), (140, 80), (200, 200)), line((280, 400), (340, 280), (400, 400))],
    # 21 checkerboard
    21: [rect(0, 0, 200, 200, True), rect(200, 200, 400, 400, True)],
    # 22 diamonds
    22: [poly((150, 0), (300, 150), (150, 300), (0, 150))],
    # 23 open circles on a grid
    23: [circle(200, 200, 100)],
    # 24 large filled dots
    24: quincunx(400, 60),
    # 25 lines with dots (silty sand)
    25: [line((0, 300), (400, 300)), circle(100, 130, 20, True), circle(300, 130, 20, True)],
    # 26 diagonal lines with dots
    26: [line((0, 0), (400, 400)), circle(300, 90, 20, True)],
    # 27 lenses, smoothed outlines
    27: [poly((50, 150), (250, 100), (450, 150), (250, 200), smooth=True),
         poly((300, 380), (500, 330), (700, 380), (500, 430), smooth=True)],
    # 28 dashed diagonals
    28: [line((0, 0), (150, 150)), line((250, 250), (400, 400))],
    # 29 dashed horizontal lines
    29: [line((100, 150), (300, 150))],
    # 30 coal seams: thick horizontal lines
    30: [line((0, 150), (400, 150), width=3)],
    # 31 dense horizontal lines
    31: [line((0, 100), (300, 100))],
    # 32 dense vertical lines
    32: [line((100, 0), (100, 100))],
    # 33 peat: short horizontal dashes with ticks
    33: [line((100, 100), (300, 100)), line((200, 100), (200, 180)), line((400, 300), (600, 300)),
         line((500, 300), (500, 380))],
    # 34 fill with open squares
    34: [rect(50, 50, 250, 250)],
    # 35 chert: small filled triangles in rows
    35: [poly((50, 40), (150, 40), (100, 130), fill=True), poly((250, 240), (350, 240), (300, 330), fill=True)],
    # 36 basement: crosses and diagonals
    36: [line((0, 0), (400, 400)), line((250, 80), (330, 80)), line((290, 40), (290, 120))],
    # 37 anhydrite: open rectangles staggered
    37: [rect(20, 20, 280, 130), rect(320, 220, 580, 330)],
    # 38 salt: crossed squares
    38: [rect(20, 20, 280, 280), line((20, 20), (280, 280)), line((20, 280), (280, 20))],
    # 39 fill: sparse dots
    39: quincunx(600, 20),
    # 40 cross-hatch, wide
    40: [line((0, 600), (600, 600)), line((600, 0), (600, 600)), line((0, 300), (600, 300))],
}


def xml_patterns():
    out = ['<?xml version="1.0" encoding="utf-8" standalone="yes"?>', '<PATTERNS version="1.0">']
    for n in range(max(PATTERNS) + 1):
        elements = PATTERNS.get(n, [])
        if not elements:
            out.append(f'\t<PATTERN PINDEX="{n}" />')
            continue
        out.append(f'\t<PATTERN PINDEX="{n}">')
        for kind, pts, o in elements:
            out.append(f"\t\t<{kind}>")
            fill = "0" if o.get("fill") else "1"
            smooth = "true" if o.get("smooth") else "false"
            if kind == "LINE":
                out.append(f"\t\t\t<LINEWIDTH>{o['width']}</LINEWIDTH>")
                out.append(f"\t\t\t<CATMULL>{smooth}</CATMULL>")
            elif kind == "POLY":
                out.append(f"\t\t\t<CATMULL>{smooth}</CATMULL>")
                out.append(f"\t\t\t<FILLSTYLE>{fill}</FILLSTYLE>")
                out.append(f"\t\t\t<LINEWIDTH>{o['width']}</LINEWIDTH>")
            else:
                out.append(f"\t\t\t<FILLSTYLE>{fill}</FILLSTYLE>")
                out.append(f"\t\t\t<LINEWIDTH>{o['width']}</LINEWIDTH>")
            out.append("\t\t\t<VERTICES>")
            for x, y in pts:
                out.append(f'\t\t\t\t<VERTEX X="{x}" Y="{y}" />')
            out.append("\t\t\t</VERTICES>")
            out.append(f"\t\t</{kind}>")
        out.append("\t</PATTERN>")
    out.append("</PATTERNS>")
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------- symbols
# Segments (x1, y1, x2, y2) on the -10..10 grid, y upward; equal ends make a dot.


def polygon(points):
    return [(*points[i], *points[(i + 1) % len(points)]) for i in range(len(points))]


def regular(n, r, start=90.0):
    return [(round(r * math.cos(math.radians(start + 360.0 * i / n))),
             round(r * math.sin(math.radians(start + 360.0 * i / n)))) for i in range(n)]


def chords(r):
    """Horizontal chords filling a disc."""
    segs = []
    for y in range(-r, r + 1):
        x = round(math.sqrt(max(0, r * r - y * y)))
        segs.append((-x, y, x, y))
    return segs


SQUARE = [(-8, -8), (8, -8), (8, 8), (-8, 8)]
CIRCLE = regular(16, 8)

SYMBOLS = {
    1: [(-8, 0, 8, 0), (0, -8, 0, 8)],  # plus
    2: [(-7, -7, 7, 7), (-7, 7, 7, -7)],  # cross
    3: polygon(SQUARE),  # square
    4: polygon([(0, 9), (9, 0), (0, -9), (-9, 0)]),  # diamond
    5: polygon([(0, 9), (8, -6), (-8, -6)]),  # triangle up
    6: polygon([(0, -9), (8, 6), (-8, 6)]),  # triangle down
    7: polygon(regular(8, 8, 22.5)),  # octagon
    8: [(-8, 0, 8, 0), (0, -8, 0, 8), (-6, -6, 6, 6), (-6, 6, 6, -6)],  # asterisk
    9: polygon([p for pair in zip(regular(5, 9), regular(5, 4, 126)) for p in pair]),  # star
    10: polygon(SQUARE) + [(-8, -8, 8, 8), (-8, 8, 8, -8)],  # crossed square
    11: polygon(CIRCLE) + [(-8, 0, 8, 0), (0, -8, 0, 8)],  # circle with plus
    12: [(-7, y, 7, y) for y in range(-7, 8)],  # filled square
    13: [(-(8 * (8 - y)) // 16, y, (8 * (8 - y)) // 16, y) for y in range(-7, 9)],  # filled triangle
    14: polygon(CIRCLE) + [(0, 0, 0, 0)],  # circle with centre dot (the default)
    15: polygon(CIRCLE) + polygon(regular(12, 4)),  # double circle
    16: polygon(regular(6, 9)),  # hexagon
    17: polygon(regular(5, 9)),  # pentagon
    18: [(0, -9, 0, 9), (0, 9, -5, 4), (0, 9, 5, 4)],  # arrow up
    19: [(-9, 0, 9, 0), (9, 0, 4, 5), (9, 0, 4, -5)],  # arrow right
    20: polygon(regular(12, 5)) + [(-9, 0, -5, 0), (5, 0, 9, 0), (0, 5, 0, 9), (0, -9, 0, -5)],  # well
    21: polygon(regular(12, 5)) + [(-8, -8, -4, -4), (4, 4, 8, 8), (-8, 8, -4, 4), (4, -4, 8, -8)],  # dry hole
    22: [(-6, -9, -6, 9), (-6, 9, 7, 5), (7, 5, -6, 1)],  # flag
    23: polygon([(-8, -8), (8, -8), (8, 2), (0, 9), (-8, 2)]),  # house
    24: [(0, -9, 0, -3)] + polygon([(0, 9), (7, -3), (-7, -3)]),  # tree
    25: [(0, -9, 0, 9)],  # bar
    26: [(-9, 0, 9, 0)],  # dash
    27: [(0, 0, 0, 0)],  # dot
    28: polygon([(-4, -4), (4, -4), (4, 4), (-4, 4)]),  # small square
    29: polygon([(-7, 8), (7, 8), (-7, -8), (7, -8)]),  # hourglass
    30: polygon([(-8, 7), (8, -7), (8, 7), (-8, -7)]),  # bow tie
    31: polygon([(0, 9), (8, -5), (-8, -5)]) + polygon([(0, -9), (8, 5), (-8, 5)]),  # six-point star
    32: polygon(CIRCLE) + [(0, 0, 0, 0), (0, 8, 0, 10), (0, -8, 0, -10), (8, 0, 10, 0), (-8, 0, -10, 0)],  # target
    33: [(0, -9, 0, 0), (0, 0, -7, 7), (0, 0, 7, 7)],  # Y
    34: chords(7),  # filled disc
    35: [(-8, -8, 8, -8), (-8, -8, 0, 8), (8, -8, 0, 8), (0, -8, 0, 8)],  # tent
    36: polygon([(-9, 0), (0, 9), (9, 0)]) + [(-9, 0, 9, 0), (0, 0, 0, -9)],  # anchor-like
    37: polygon(regular(8, 9, 22.5)) + polygon(regular(8, 5, 22.5)),  # double octagon
    38: [(-9, 3, 9, 3), (-9, -3, 9, -3), (-3, -9, -3, 9), (3, -9, 3, 9)],  # hash
    39: polygon(regular(3, 9)) + [(0, 0, 0, 0)],  # triangle with dot
    40: polygon(regular(16, 9)),  # open circle
}


def sym_bytes():
    records = []
    for n in range(1001):
        segs = SYMBOLS.get(n, [])
        assert len(segs) <= 50, n
        rec = struct.pack("<H", len(segs))
        for s in segs:
            assert all(-128 <= v <= 127 for v in s), (n, s)
            rec += struct.pack("<4b", *s)
        rec += b"\0" * (202 - len(rec))
        records.append(rec)
    return b"".join(records)


def main():
    tables = os.path.join(ROOT, "tables")
    with open(os.path.join(tables, "Tessily.VaVuz"), "w", encoding="utf-8", newline="\n") as f:
        f.write(xml_patterns())
    with open(os.path.join(tables, "vn_sym.sym"), "wb") as f:
        f.write(sym_bytes())


if __name__ == "__main__":
    main()
