#!/usr/bin/env python3
"""Writes the country and state outline resources, resources/COUNTRY_<NAME>.txt (210) and
resources/US_STATE_<NAME>.txt (53), coarsened from the Digital Chart of the World of Debian's
gmt-dcw package (/usr/share/gmt-dcw/dcw-gmt.nc, LGPL-3+, see resources/OUTLINES-README.md).

Each file: CR LF lines "longitude<TAB>latitude" in decimal degrees (WGS84, -180..180), one part
(island, exclave) after another, each part ended by a line "-999<TAB>-999". Parts are split at
the 180th meridian, simplified (Douglas-Peucker, tolerance 1/150 of the outline's extent)
and the smallest dropped, so that all files together stay a few hundred KB.

A few names have no outline of their own in the data set and are derived (the README says how):
Hong Kong and Macau are cut out of China by a box, the Gaza Strip out of Palestine, Jan Mayen
and Svalbard out of "Svalbard and Jan Mayen", Kerguelen out of the French Southern Territories,
Yugoslavia is Serbia, Montenegro and Kosovo together, and the Iraq-Saudi Arabia neutral zone is
a lozenge of its recorded area (7,044 km2) on the two countries' border west of Kuwait.

    apt-get install gmt-dcw python3-gdal python3-numpy
    /usr/bin/python3 tables/make-country-outlines.py
"""

import math
import os

import numpy as np
from osgeo import gdal, ogr

DCW = "/usr/share/gmt-dcw/dcw-gmt.nc"

# Resource name -> data set code ("US" + state code for the states), or a derivation below.
COUNTRIES = {
    "AFGHANISTAN": "AF", "ALBANIA": "AL", "ALGERIA": "DZ", "ANDORRA": "AD", "ANGOLA": "AO",
    "ANTARCTICA": "AQ", "ANTIGUA_AND_BARBUDA": "AG", "ARGENTINA": "AR", "ARMENIA": "AM",
    "AUSTRALIA": "AU", "AUSTRIA": "AT", "AZERBAIJAN": "AZ", "BAHAMAS": "BS", "BAHRAIN": "BH",
    "BANGLADESH": "BD", "BARBADOS": "BB", "BELARUS": "BY", "BELGIUM": "BE", "BELIZE": "BZ",
    "BENIN": "BJ", "BERMUDA": "BM", "BHUTAN": "BT", "BOLIVIA": "BO", "BOSNIA_AND_HERZEGOVINA": "BA",
    "BOTSWANA": "BW", "BRAZIL": "BR", "BRUNEI": "BN", "BULGARIA": "BG", "BURKINA_FASO": "BF",
    "BURMA": "MM", "BURUNDI": "BI", "CAMBODIA": "KH", "CAMEROON": "CM", "CANADA": "CA",
    "CAPE_VERDE": "CV", "CENTRAL_AFRICAN_REPUBLIC": "CF", "CHAD": "TD", "CHILE": "CL", "CHINA": "CN",
    "COLOMBIA": "CO", "COMOROS": "KM", "CONGO": "CG", "COSTA_RICA": "CR", "CROATIA": "HR",
    "CUBA": "CU", "CYPRUS": "CY", "CZECH_REPUBLIC": "CZ", "DENMARK": "DK", "DJIBOUTI": "DJ",
    "DOMINICA": "DM", "DOMINICAN_REPUBLIC": "DO", "DR_CONGO": "CD", "ECUADOR": "EC", "EGYPT": "EG",
    "EL_SALVADOR": "SV", "EQUATORIAL_GUINEA": "GQ", "ERITREA": "ER", "ESTONIA": "EE",
    "ETHIOPIA": "ET", "FALKLAND_ISLANDS": "FK", "FAROE_ISLANDS": "FO", "FIJI": "FJ", "FINLAND": "FI",
    "FRANCE": "FR", "FRENCH_GUIANA": "GF", "FRENCH_POLYNESIA": "PF", "GABON": "GA", "GAMBIA": "GM",
    "GAZA_STRIP": "gaza", "GEORGIA": "GE", "GERMANY": "DE", "GHANA": "GH", "GREECE": "GR",
    "GREENLAND": "GL", "GRENADA": "GD", "GUADELOUPE": "GP", "GUATEMALA": "GT", "GUINEA": "GN",
    "GUINEA_BISSAU": "GW", "GUYANA": "GY", "HAITI": "HT", "HONDURAS": "HN", "HONG_KONG": "hongkong",
    "HUNGARY": "HU", "ICELAND": "IS", "INDIA": "IN", "INDONESIA": "ID", "IRAN": "IR", "IRAQ": "IQ",
    "IRAQ_SAUDI_ARABIA_NEUTRAL_ZONE": "neutralzone", "IRELAND": "IE", "ISLE_OF_MAN": "IM",
    "ISRAEL": "IL", "ITALY": "IT", "IVORY_COAST": "CI", "JAMAICA": "JM", "JAN_MAYEN": "janmayen",
    "JAPAN": "JP", "JORDAN": "JO", "KAZAKHSTAN": "KZ", "KENYA": "KE", "KERGUELEN": "kerguelen",
    "KIRIBATI": "KI", "KUWAIT": "KW", "KYRGYZSTAN": "KG", "LAOS": "LA", "LATVIA": "LV",
    "LEBANON": "LB", "LESOTHO": "LS", "LIBERIA": "LR", "LIBYA": "LY", "LIECHTENSTEIN": "LI",
    "LITHUANIA": "LT", "LUXEMBOURG": "LU", "MACAU": "macau", "MACEDONIA": "MK", "MADAGASCAR": "MG",
    "MALAWI": "MW", "MALAYSIA": "MY", "MALDIVES": "MV", "MALI": "ML", "MALTA": "MT",
    "MARTINIQUE": "MQ", "MAURITANIA": "MR", "MAURITIUS": "MU", "MEXICO": "MX", "MOLDOVA": "MD",
    "MONACO": "MC", "MONGOLIA": "MN", "MOROCCO": "MA", "MOZAMBIQUE": "MZ", "NAMIBIA": "NA",
    "NEPAL": "NP", "NETHERLANDS": "NL", "NEW_CALEDONIA": "NC", "NEW_ZEALAND": "NZ",
    "NICARAGUA": "NI", "NIGER": "NE", "NIGERIA": "NG", "NORTHERN_MARIANA_ISLANDS": "MP",
    "NORTH_KOREA": "KP", "NORWAY": "NO", "OMAN": "OM", "PAKISTAN": "PK", "PANAMA": "PA",
    "PAPUA_NEW_GUINEA": "PG", "PARAGUAY": "PY", "PERU": "PE", "PHILIPPINES": "PH", "POLAND": "PL",
    "PORTUGAL": "PT", "PUERTO_RICO": "PR", "QATAR": "QA", "REUNION": "RE", "ROMANIA": "RO",
    "RUSSIA": "RU", "RWANDA": "RW", "SAN_MARINO": "SM", "SAO_TOME_AND_PRINCIPE": "ST",
    "SAUDI_ARABIA": "SA", "SENEGAL": "SN", "SERBIA": "RS", "SEYCHELLES": "SC", "SIERRA_LEONE": "SL",
    "SINGAPORE": "SG", "SLOVAKIA": "SK", "SLOVENIA": "SI", "SOLOMON_ISLANDS": "SB", "SOMALIA": "SO",
    "SOUTH_AFRICA": "ZA", "SOUTH_KOREA": "KR", "SPAIN": "ES", "SRI_LANKA": "LK",
    "ST_CHRISTOPHER_NEVIS": "KN", "ST_LUCIA": "LC", "ST_VINCENT_AND_THE_GRENADINES": "VC",
    "SUDAN": "SD", "SURINAME": "SR", "SVALBARD": "svalbard", "SWAZILAND": "SZ", "SWEDEN": "SE",
    "SWITZERLAND": "CH", "SYRIA": "SY", "TAIWAN": "TW", "TAJIKISTAN": "TJ", "TANZANIA": "TZ",
    "THAILAND": "TH", "TOGO": "TG", "TONGA": "TO", "TRINIDAD_AND_TOBAGO": "TT", "TUNISIA": "TN",
    "TURKEY": "TR", "TURKMENISTAN": "TM", "TURKS_AND_CAICOS_ISLANDS": "TC", "UGANDA": "UG",
    "UKRAINE": "UA", "UNITED_ARAB_EMIRATES": "AE", "UNITED_KINGDOM": "GB", "UNITED_STATES": "US",
    "URUGUAY": "UY", "UZBEKISTAN": "UZ", "VANUATU": "VU", "VENEZUELA": "VE", "VIETNAM": "VN",
    "WESTERN_SAHARA": "EH", "WESTERN_SAMOA": "WS", "YEMEN": "YE", "YUGOSLAVIA": "yugoslavia",
    "ZAMBIA": "ZM", "ZIMBABWE": "ZW",
}

STATES = {
    "ALABAMA": "AL", "ALASKA": "AK", "ARIZONA": "AZ", "ARKANSAS": "AR", "CALIFORNIA": "CA",
    "COLORADO": "CO", "CONNECTICUT": "CT", "DC": "DC", "DELAWARE": "DE", "FLORIDA": "FL",
    "GEORGIA": "GA", "HAWAII": "HI", "IDAHO": "ID", "ILLINOIS": "IL", "INDIANA": "IN", "IOWA": "IA",
    "KANSAS": "KS", "KENTUCKY": "KY", "LOUISIANA": "LA", "MAINE": "ME", "MARYLAND": "MD",
    "MASSACHUSETTS": "MA", "MICHIGAN": "MI", "MINNESOTA": "MN", "MISSISSIPPI": "MS",
    "MISSOURI": "MO", "MONTANA": "MT", "NEBRASKA": "NE", "NEVADA": "NV", "NEW_HAMPSHIRE": "NH",
    "NEW_JERSEY": "NJ", "NEW_MEXICO": "NM", "NEW_YORK": "NY", "NORTH_CAROLINA": "NC",
    "NORTH_DAKOTA": "ND", "OHIO": "OH", "OKLAHOMA": "OK", "OREGON": "OR", "PENNSYLVANIA": "PA",
    "RHODE_ISLAND": "RI", "SOUTH_CAROLINA": "SC", "SOUTH_DAKOTA": "SD", "TENNESSEE": "TN",
    "TEXAS": "TX", "UTAH": "UT", "VERMONT": "VT", "VIRGINIA": "VA", "WASHINGTON": "WA",
    "WEST_VIRGINIA": "WV", "WISCONSIN": "WI", "WYOMING": "WY",
}

SEPARATOR = 65535  # a longitude of this value starts a new part


class Chart:
    def __init__(self, path):
        self.root = gdal.OpenEx(path, gdal.OF_MULTIDIM_RASTER).GetRootGroup()

    def _axis(self, code, axis):
        a = self.root.OpenMDArray(f"{code}_{axis}")
        att = {x.GetName(): x.Read() for x in a.GetAttributes()}
        return np.frombuffer(a.Read(), dtype=np.uint16), att["min"], att["scale"]

    def rings(self, code):
        """The parts of a code as (lon, lat) arrays, longitudes -180..180 except for parts
        that cross the 180th meridian (those keep 0..360)."""
        lon, lon_min, lon_scale = self._axis(code, "lon")
        lat, lat_min, lat_scale = self._axis(code, "lat")
        starts = list(np.flatnonzero(lon == SEPARATOR)) + [len(lon)]
        out = []
        for a, b in zip(starts[:-1], starts[1:]):
            if b - a < 4:
                continue
            x = lon[a + 1:b] / lon_scale + lon_min
            y = lat[a + 1:b] / lat_scale + lat_min
            if x.min() >= 180:
                x = x - 360
            out.append((x, y))
        return out


def ring_area(x, y):
    return 0.5 * abs(float(np.dot(x, np.roll(y, 1)) - np.dot(y, np.roll(x, 1))))


def polygon(x, y):
    ring = ogr.Geometry(ogr.wkbLinearRing)
    for px, py in zip(x, y):
        ring.AddPoint_2D(float(px), float(py))
    ring.CloseRings()
    poly = ogr.Geometry(ogr.wkbPolygon)
    poly.AddGeometry(ring)
    return poly


def box(west, south, east, north):
    return ogr.CreateGeometryFromWkt(
        f"POLYGON(({west} {south},{east} {south},{east} {north},{west} {north},{west} {south}))")


def polygons(geometry):
    """The polygons of any geometry (collections and multipolygons flattened)."""
    if geometry is None or geometry.IsEmpty():
        return []
    kind = ogr.GT_Flatten(geometry.GetGeometryType())
    if kind == ogr.wkbPolygon:
        return [geometry.Clone()]
    if kind in (ogr.wkbMultiPolygon, ogr.wkbGeometryCollection):
        out = []
        for i in range(geometry.GetGeometryCount()):
            out += polygons(geometry.GetGeometryRef(i))
        return out
    return []


def select(rings, keep):
    """The parts whose mean point passes keep(lon, lat)."""
    return [(x, y) for x, y in rings if keep(float(x.mean()), float(y.mean()))]


def clip(rings, west, south, east, north):
    """The parts cut by a box."""
    cut = box(west, south, east, north)
    out = []
    for x, y in rings:
        if x.max() < west or x.min() > east or y.max() < south or y.min() > north:
            continue
        p = polygon(x, y)
        if not p.IsValid():
            p = p.Buffer(0)
        for q in polygons(p.Intersection(cut)):
            pts = np.array(q.GetGeometryRef(0).GetPoints())
            out.append((pts[:, 0], pts[:, 1]))
    return out


def neutral_zone(chart):
    """A lozenge of 7,044 km2 from Kuwait's western tip west along the Iraq-Saudi border: the
    Saudi border points that lie within 0.02 degrees of Iraq's."""
    tip = min(((float(x[i]), float(y[i])) for x, y in chart.rings("KW") for i in range(len(x))), key=lambda p: p[0])
    iraq = np.concatenate([np.column_stack(r) for r in chart.rings("IQ")])
    saudi = np.concatenate([np.column_stack(r) for r in chart.rings("SA")])
    near = saudi[(saudi[:, 0] < tip[0]) & (saudi[:, 0] > tip[0] - 3) & (abs(saudi[:, 1] - tip[1]) < 1.5)]
    iraq = iraq[(iraq[:, 0] < tip[0] + 0.1) & (iraq[:, 0] > tip[0] - 3.1) & (abs(iraq[:, 1] - tip[1]) < 1.6)]
    border = [p for p in near if np.min(np.hypot(iraq[:, 0] - p[0], iraq[:, 1] - p[1])) < 0.02]
    km_lat = 111.2
    km_lon = km_lat * math.cos(math.radians(tip[1]))

    def km(p):
        return math.hypot((p[0] - tip[0]) * km_lon, (p[1] - tip[1]) * km_lat)

    west = min(border, key=lambda p: abs(km(p) - 190.0))
    d = km(west)
    width = 2 * 7044.0 / d
    ux, uy = (west[0] - tip[0]) * km_lon / d, (west[1] - tip[1]) * km_lat / d
    mx, my = (tip[0] + west[0]) / 2, (tip[1] + west[1]) / 2
    nx, ny = -uy * width / 2 / km_lon, ux * width / 2 / km_lat
    return [(np.array([tip[0], mx + nx, west[0], mx - nx]), np.array([tip[1], my + ny, west[1], my - ny]))]


def source_rings(chart, code):
    if code == "hongkong":
        return clip(chart.rings("CN"), 113.82, 22.13, 114.45, 22.56)
    if code == "macau":
        return clip(chart.rings("CN"), 113.52, 22.10, 113.61, 22.22)
    if code == "gaza":
        return select(chart.rings("PS"), lambda x, y: x < 34.6)
    if code == "janmayen":
        return select(chart.rings("SJ"), lambda x, y: y < 75)
    if code == "svalbard":
        return select(chart.rings("SJ"), lambda x, y: y >= 75)
    if code == "kerguelen":
        return select(chart.rings("TF"), lambda x, y: 68 < x < 71 and -50.5 < y < -48)
    if code == "yugoslavia":
        return chart.rings("RS") + chart.rings("ME") + chart.rings("XK")
    if code == "neutralzone":
        return neutral_zone(chart)
    return chart.rings(code)


def parts(rings):
    """Coarse parts (lists of (lon, lat), -180..180, not closed), largest first: at most 20,
    none below 1/200 of the largest unless it covers a square degree, each simplified to 1/150 of the outline's extent."""
    rings = sorted(rings, key=lambda r: -ring_area(*r))
    largest = ring_area(*rings[0])
    kept = [r for k, r in enumerate(rings) if k == 0 or (k < 20 and ring_area(*r) >= min(largest * 0.005, 1.0))]
    west = min(float(x.min()) for x, _ in kept)
    east = max(float(x.max()) for x, _ in kept)
    south = min(float(y.min()) for _, y in kept)
    north = max(float(y.max()) for _, y in kept)
    extent = math.hypot(min(east - west, 360), north - south)
    tolerance = min(max(extent / 150, 0.0005), 0.5)
    out = []
    for x, y in kept:
        p = polygon(x, y).SimplifyPreserveTopology(tolerance)
        if p.IsEmpty():
            continue
        split = [p]
        if p.GetEnvelope()[1] > 180:
            split = polygons(p.Intersection(box(-180, -90, 180, 90)))
            for q in polygons(p.Intersection(box(180, -90, 540, 90))):
                ring = q.GetGeometryRef(0)
                for i in range(ring.GetPointCount()):
                    ring.SetPoint_2D(i, ring.GetX(i) - 360, ring.GetY(i))
                split.append(q)
        for q in split:
            points = []
            for px, py in q.GetGeometryRef(0).GetPoints():
                v = (round(max(-180.0, min(180.0, px)), 4), round(py, 4))
                if not points or points[-1] != v:
                    points.append(v)
            if len(points) > 1 and points[0] == points[-1]:
                points.pop()
            if len(points) >= 3:
                out.append(points)
    return out


def number(v):
    text = f"{v:.4f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def write(folder, name, outline):
    lines = []
    for part in outline:
        lines += [f"{number(x)}\t{number(y)}" for x, y in part]
        lines.append("-999\t-999")
    with open(os.path.join(folder, name + ".txt"), "w", newline="\r\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "resources")
    chart = Chart(DCW)
    jobs = [("COUNTRY_" + n, c) for n, c in COUNTRIES.items()]
    jobs += [("US_STATE_" + n, "US" + c) for n, c in STATES.items()]
    jobs += [("US_STATE_PUERTO_RICO", "PR"), ("US_STATE_USA", "US")]
    for name, code in jobs:
        outline = parts(source_rings(chart, code))
        if not outline:
            raise SystemExit(f"{name}: no outline from {code}")
        write(folder, name, outline)


if __name__ == "__main__":
    main()
