#!/usr/bin/python3
# Seeds of the contour scratch polylines: little-endian X, Y doubles, 16 bytes a point.
import os
import struct

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "polyline_xy")
os.makedirs(here, exist_ok=True)


def points(*xy):
    return b"".join(struct.pack("<dd", x, y) for x, y in xy)


seeds = {
    "three.bin": points((0.0, 0.0), (3.0, 3.0), (6.0, 0.0)),
    "one.bin": points((500000.0, 4400000.0)),
    "cut.bin": points((1.0, 2.0), (3.0, 4.0))[:27],
    "not_numbers.bin": points((float("nan"), float("inf")), (-1e308, 1e308), (0.0, -0.0)),
    "empty.bin": b"",
}
for name, data in seeds.items():
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)
