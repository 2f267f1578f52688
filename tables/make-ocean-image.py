#!/usr/bin/python3
"""Draws Ocean_Blue.png beside this script: the default water image of the sea-level overlays,
256 x 256 RGB, deep blue with soft ripples so that a stretched overlay still reads as water.
Run again after changing the look; the file is committed.
"""
import math
import os
import struct
import zlib

SIZE = 256


def pixel(x, y):
    ripple = (math.sin(x * 0.11 + math.sin(y * 0.07) * 2.0) + math.sin(y * 0.13 + x * 0.03)) / 4.0
    r = int(20 + 10 * ripple)
    g = int(84 + 22 * ripple)
    b = int(160 + 30 * ripple)
    return bytes((r, g, b))


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def main():
    rows = b"".join(b"\x00" + b"".join(pixel(x, y) for x in range(SIZE)) for y in range(SIZE))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "Ocean_Blue.png"), "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
