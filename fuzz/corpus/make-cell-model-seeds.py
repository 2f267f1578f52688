#!/usr/bin/python3
# Seeds of the cell-model fuzz target: 88-byte little-endian records as the cell map writes them
# (west, east, south, north, mean, nearest distance, estimate, maximum, minimum, count, padding,
# sum), a whole small mesh, an empty cell, and inputs cut short or out of order.
import os
import struct

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "cell_model")
os.makedirs(here, exist_ok=True)


def cell(w, s, step, mean, near, est, hi, lo, count, total):
    return struct.pack("<9di4xd", w, w + step, s, s + step, mean, near, est, hi, lo, count, total)


def write(name, data):
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)


mesh = b""
for i in range(4):
    for j in range(3):
        if (i + j) % 2:
            mesh += cell(-105 + i * 0.5, 40 + j * 0.5, 0.5, 0, 1200.0 * (i + j), 3.5, -1e27, 1e27, 0, 0)
        else:
            mesh += cell(-105 + i * 0.5, 40 + j * 0.5, 0.5, 2.5, 10.0, 2.6, 4.0, 1.0, 2, 5.0)
write("mesh.vnCell", mesh)
write("one_empty.vnCell", cell(170, 80, 10, 0, 5e5, -3.0, -1e27, 1e27, 0, 0))
write("negative_values.vnCell", cell(-10, -10, 10, -4, 0, -5, -3, -5, 2, -8))
write("empty.vnCell", b"")
write("cut_short.vnCell", mesh[:100])
write("out_of_order.vnCell", struct.pack("<9di4xd", 5, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0))
