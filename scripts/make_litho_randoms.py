#!/usr/bin/env python3
"""Writes tables/LithoRandoms_01.bin: the 1001 percentages (34..89) that lateral blending
spreads each point by, drawn once with a fixed seed the same way "FULLY_RANDOM" draws them at
run time (uniform 0..89, drawn again while below 34). Little-endian int32, no header."""
import pathlib
import random
import struct

SEED = 20261219


def values():
    rng = random.Random(SEED)
    out = []
    for _ in range(1001):
        v = rng.randint(0, 89)
        while v < 34:
            v = rng.randint(0, 89)
        out.append(v)
    return out


if __name__ == "__main__":
    target = pathlib.Path(__file__).resolve().parent.parent / "tables" / "LithoRandoms_01.bin"
    target.write_bytes(struct.pack("<1001i", *values()))
