#!/usr/bin/env python3
"""Writes "Land Grid.tab", the land-survey grid system table: the 36 sections of two townships
of the Sixth Principal Meridian (meridian number 6), T5S R69W and T5S R68W, each section one
mile square on a regular grid from the townships' south-west corner, numbered from the
north-east corner back and forth as survey sections are. Every line: meridian, range,
township, section, the SW, NW, NE and SE corners (longitude, latitude), range and township
numbers (west and south negative), acreage, point count and the closed outline as
blank-separated "lon,lat" items.

    python3 tables/make-land-grid.py
"""

import math
import os

MILE_LAT = 1609.344 / 111320.0  # degrees of latitude per mile


def section_number(row, col):
    """Row 0 is the northern row, col 0 the western column."""
    return 6 * row + (6 - col) if row % 2 == 0 else 6 * row + col + 1


def lines():
    out = []
    lat0 = 39.55
    mile_lon = MILE_LAT / math.cos(math.radians(lat0))
    for range_number, lon0 in ((69, -105.05), (68, -105.05 + 6 * mile_lon)):
        for row in range(6):
            for col in range(6):
                w = lon0 + col * mile_lon
                e = w + mile_lon
                s = lat0 + (5 - row) * MILE_LAT
                n = s + MILE_LAT
                ring = [(w, s), (w, n), (e, n), (e, s), (w, s)]
                values = ["6", f"R{range_number}W", "T5S", str(section_number(row, col)),
                          f"{w:.6f}", f"{s:.6f}", f"{w:.6f}", f"{n:.6f}", f"{e:.6f}", f"{n:.6f}", f"{e:.6f}", f"{s:.6f}",
                          str(-range_number), "-5", "640", str(len(ring)),
                          " ".join(f"{x:.6f},{y:.6f}" for x, y in ring)]
                out.append("\t".join(values))
    return out


def main():
    target = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Land Grid.tab")
    with open(target, "w", newline="\r\n") as f:
        f.write("\n".join(lines()) + "\n")


if __name__ == "__main__":
    main()
