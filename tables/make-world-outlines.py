#!/usr/bin/env python3
"""Writes the world outlines of the sphere plots: earth_01.bin (coastlines), earth_02.bin
(islands), earth_04.bin (countries) and earth_05.bin (states and provinces), coarsened from the
Digital Chart of the World of Debian's gmt-dcw package (/usr/share/gmt-dcw/dcw-gmt.nc, LGPL-3+).

Coastlines and islands are the outlines of the union of all countries: each land mass of at
least ISLAND_AREA square degrees is a coastline, the smaller ones are islands. The data set has
no rivers, so no earth_03.bin is written.

Each file: headerless 4-byte records, two signed 16-bit little-endian integers, longitude then
latitude in minutes of arc; a record whose longitude is -32627 ends the line. Lines are
simplified (Douglas-Peucker, TOLERANCE degrees) and lines shorter than MIN_EXTENT degrees are
dropped, so that the files stay small.

    apt-get install gmt-dcw python3-gdal python3-numpy
    /usr/bin/python3 tables/make-world-outlines.py
"""

import os
import struct

import numpy as np
from osgeo import gdal, ogr

DCW = "/usr/share/gmt-dcw/dcw-gmt.nc"
COUNTRY_LIST = "/usr/share/gmt-dcw/dcw-countries.txt"
STATE_LIST = "/usr/share/gmt-dcw/dcw-states.txt"
SEPARATOR_IN = 65535  # a longitude of this value starts a new part in the data set
SEPARATOR_OUT = -32627
TOLERANCE = 0.1
MIN_EXTENT = 0.3
ISLAND_AREA = 5.0


class Chart:
    def __init__(self, path):
        self.root = gdal.OpenEx(path, gdal.OF_MULTIDIM_RASTER).GetRootGroup()
        self.names = set(self.root.GetMDArrayNames())

    def _axis(self, code, axis):
        a = self.root.OpenMDArray(f"{code}_{axis}")
        att = {x.GetName(): x.Read() for x in a.GetAttributes()}
        return np.frombuffer(a.Read(), dtype=np.uint16), att["min"], att["scale"]

    def rings(self, code):
        """The parts of a code as lists of (lon, lat), longitudes in -180..180 where they can be."""
        if f"{code}_lon" not in self.names:
            return []
        lon, lon_min, lon_scale = self._axis(code, "lon")
        lat, lat_min, lat_scale = self._axis(code, "lat")
        starts = list(np.flatnonzero(lon == SEPARATOR_IN)) + [len(lon)]
        out = []
        for a, b in zip(starts[:-1], starts[1:]):
            if b - a < 4:
                continue
            x = lon[a + 1:b] / lon_scale + lon_min
            y = lat[a + 1:b] / lat_scale + lat_min
            if x.min() >= 180:
                x = x - 360
            out.append(list(zip(x.tolist(), y.tolist())))
        return out


def codes(list_file, state):
    out = []
    for line in open(list_file, encoding="utf-8"):
        if line.startswith("#") or not line.strip():
            continue
        parts = line.split()
        out.append(parts[0] + parts[1] if state else parts[1])
    return out


def polygon(ring):
    r = ogr.Geometry(ogr.wkbLinearRing)
    for x, y in ring:
        r.AddPoint_2D(x, y)
    r.CloseRings()
    p = ogr.Geometry(ogr.wkbPolygon)
    p.AddGeometry(r)
    return p


def polygons(geometry):
    if geometry is None or geometry.IsEmpty():
        return []
    kind = ogr.GT_Flatten(geometry.GetGeometryType())
    if kind == ogr.wkbPolygon:
        return [geometry]
    if kind in (ogr.wkbMultiPolygon, ogr.wkbGeometryCollection):
        out = []
        for i in range(geometry.GetGeometryCount()):
            out += polygons(geometry.GetGeometryRef(i))
        return out
    return []


def simplified(ring):
    line = ogr.Geometry(ogr.wkbLineString)
    for x, y in ring:
        line.AddPoint_2D(x, y)
    line = line.Simplify(TOLERANCE)
    points = [(line.GetX(i), line.GetY(i)) for i in range(line.GetPointCount())]
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    if len(points) < 2 or max(max(xs) - min(xs), max(ys) - min(ys)) < MIN_EXTENT:
        return []
    return points


def split_at_antimeridian(ring):
    """Pieces with longitudes in -180..180, broken where a line crosses the 180th meridian."""
    pieces, current, last = [], [], None
    for x, y in ring:
        x = (x + 180) % 360 - 180 if x > 180 or x < -180 else x
        if last is not None and abs(x - last) > 180:
            pieces.append(current)
            current = []
        current.append((x, y))
        last = x
    pieces.append(current)
    return [p for p in pieces if len(p) >= 2]


def write(name, rings):
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), name)
    records = bytearray()
    count = 0
    for ring in rings:
        for piece in split_at_antimeridian(ring):
            points = simplified(piece)
            if not points:
                continue
            for x, y in points:
                records += struct.pack("<hh", round(x * 60), round(y * 60))
            records += struct.pack("<hh", SEPARATOR_OUT, 0)
            count += 1
    with open(path + ".tmp", "wb") as f:
        f.write(records)
    os.replace(path + ".tmp", path)
    print(name, count, "lines,", len(records), "bytes")


def main():
    chart = Chart(DCW)
    countries = [ring for code in codes(COUNTRY_LIST, False) for ring in chart.rings(code)]
    write("earth_04.bin", countries)
    write("earth_05.bin", [ring for code in codes(STATE_LIST, True) for ring in chart.rings(code)])

    # The land masses: the union of every country's parts, each simplified first.
    land = ogr.Geometry(ogr.wkbMultiPolygon)
    for ring in countries:
        p = polygon(ring).Simplify(TOLERANCE / 4)
        for q in polygons(p.MakeValid() if not p.IsValid() else p):
            land.AddGeometry(q)
    union = land.UnionCascaded()
    coasts, islands = [], []
    for p in polygons(union):
        outer = p.GetGeometryRef(0)
        ring = [(outer.GetX(i), outer.GetY(i)) for i in range(outer.GetPointCount())]
        (coasts if p.GetArea() >= ISLAND_AREA else islands).append(ring)
    write("earth_01.bin", coasts)
    write("earth_02.bin", islands)


if __name__ == "__main__":
    main()
