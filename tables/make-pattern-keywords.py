#!/usr/bin/env python3
"""Writes the pattern assistant's keyword sheets, one datasheet per type table kind:
"Lithology_Patterns.vnDat", "Stratigraphy_Patterns.vnDat", "Aquifer_Patterns.vnDat" and
"Construction_Patterns.vnDat". Each row: the Use flag (1), a keyword (a type name as projects
commonly spell it) and its pattern "number/size/background/foreground/thickness", the numbers
those of the shipped pattern library Tessily.VaVuz (1 horizontal lines, 2 vertical lines,
3 and 4 diagonals, 5 and 6 grids, 7 and 8 circles and dots, 14 and 21 rectangles ...) and the
colours Windows colour numbers (blue * 65536 + green * 256 + red).

    python3 tables/make-pattern-keywords.py
"""

import os


def color(r, g, b):
    return b * 65536 + g * 256 + r


WHITE = color(255, 255, 255)
BLACK = 0

# keyword, pattern number, size, background (r, g, b), foreground (r, g, b), thickness
LITHOLOGY = [
    ("Clay", 1, 1.0, (189, 183, 107), (0, 0, 0), 1),
    ("Silt", 16, 1.0, (222, 184, 135), (0, 0, 0), 1),
    ("Sand", 8, 1.0, (255, 236, 139), (0, 0, 0), 1),
    ("Gravel", 7, 1.0, (255, 200, 120), (0, 0, 0), 1),
    ("Cobbles", 24, 1.5, (210, 180, 140), (0, 0, 0), 1),
    ("Boulders", 39, 2.0, (188, 143, 143), (0, 0, 0), 1),
    ("Silty Clay", 12, 1.0, (189, 183, 107), (0, 0, 0), 1),
    ("Sandy Clay", 25, 1.0, (205, 190, 112), (0, 0, 0), 1),
    ("Clayey Sand", 26, 1.0, (238, 221, 130), (0, 0, 0), 1),
    ("Silty Sand", 23, 1.0, (255, 228, 181), (0, 0, 0), 1),
    ("Sandy Gravel", 39, 1.0, (255, 211, 155), (0, 0, 0), 1),
    ("Till", 17, 1.0, (176, 196, 222), (0, 0, 0), 1),
    ("Topsoil", 18, 1.0, (139, 90, 43), (0, 0, 0), 1),
    ("Fill", 22, 1.0, (200, 200, 200), (0, 0, 0), 1),
    ("Peat", 29, 1.0, (101, 67, 33), (255, 255, 255), 1),
    ("Coal", 34, 1.0, (40, 40, 40), (255, 255, 255), 1),
    ("Shale", 13, 1.0, (119, 136, 153), (0, 0, 0), 1),
    ("Mudstone", 11, 1.0, (143, 143, 110), (0, 0, 0), 1),
    ("Siltstone", 20, 1.0, (205, 170, 125), (0, 0, 0), 1),
    ("Sandstone", 12, 1.5, (255, 215, 0), (0, 0, 0), 1),
    ("Conglomerate", 24, 2.0, (244, 164, 96), (0, 0, 0), 1),
    ("Breccia", 35, 2.0, (205, 133, 63), (0, 0, 0), 1),
    ("Limestone", 5, 2.0, (135, 206, 235), (0, 0, 0), 1),
    ("Dolomite", 6, 2.0, (173, 216, 230), (0, 0, 0), 1),
    ("Chalk", 21, 2.0, (245, 245, 245), (0, 0, 0), 1),
    ("Marl", 19, 1.5, (152, 251, 152), (0, 0, 0), 1),
    ("Evaporite", 14, 2.0, (255, 182, 193), (0, 0, 0), 1),
    ("Gypsum", 37, 2.0, (255, 192, 203), (0, 0, 0), 1),
    ("Salt", 38, 2.0, (230, 230, 250), (0, 0, 0), 1),
    ("Chert", 27, 1.0, (112, 128, 144), (0, 0, 0), 1),
    ("Granite", 9, 2.0, (255, 160, 122), (0, 0, 0), 1),
    ("Basalt", 10, 2.0, (105, 105, 105), (255, 255, 255), 1),
    ("Andesite", 33, 2.0, (160, 160, 160), (0, 0, 0), 1),
    ("Volcanic", 36, 2.0, (178, 34, 34), (0, 0, 0), 1),
    ("Tuff", 40, 1.5, (250, 128, 114), (0, 0, 0), 1),
    ("Gneiss", 30, 1.5, (216, 191, 216), (0, 0, 0), 1),
    ("Schist", 31, 1.5, (186, 85, 211), (0, 0, 0), 1),
    ("Slate", 32, 1.5, (72, 61, 139), (255, 255, 255), 1),
    ("Quartzite", 28, 1.5, (255, 250, 205), (0, 0, 0), 1),
    ("Marble", 15, 2.0, (240, 248, 255), (0, 0, 0), 1),
    ("Bedrock", 3, 2.0, (190, 190, 190), (0, 0, 0), 1),
    ("Weathered Bedrock", 4, 2.0, (210, 210, 210), (0, 0, 0), 1),
    ("Ore", 6, 1.0, (255, 140, 0), (0, 0, 0), 2),
]

STRATIGRAPHY = [
    ("Alluvium", 8, 1.0, (255, 236, 139), (0, 0, 0), 1),
    ("Colluvium", 39, 1.0, (238, 201, 0), (0, 0, 0), 1),
    ("Glacial Till", 17, 1.0, (176, 196, 222), (0, 0, 0), 1),
    ("Outwash", 7, 1.0, (255, 200, 120), (0, 0, 0), 1),
    ("Loess", 16, 1.0, (238, 213, 183), (0, 0, 0), 1),
    ("Lacustrine", 1, 1.0, (189, 183, 107), (0, 0, 0), 1),
    ("Overburden", 18, 1.0, (139, 90, 43), (0, 0, 0), 1),
    ("Quaternary", 23, 1.0, (255, 255, 153), (0, 0, 0), 1),
    ("Tertiary", 25, 1.0, (255, 204, 0), (0, 0, 0), 1),
    ("Cretaceous", 13, 1.0, (127, 198, 78), (0, 0, 0), 1),
    ("Jurassic", 5, 1.5, (52, 178, 201), (0, 0, 0), 1),
    ("Triassic", 20, 1.5, (129, 43, 146), (255, 255, 255), 1),
    ("Permian", 11, 1.5, (240, 64, 40), (0, 0, 0), 1),
    ("Pennsylvanian", 34, 1.5, (153, 194, 181), (0, 0, 0), 1),
    ("Mississippian", 6, 1.5, (103, 143, 102), (0, 0, 0), 1),
    ("Devonian", 12, 1.5, (203, 140, 55), (0, 0, 0), 1),
    ("Silurian", 19, 1.5, (179, 225, 182), (0, 0, 0), 1),
    ("Ordovician", 21, 1.5, (0, 146, 112), (0, 0, 0), 1),
    ("Cambrian", 14, 1.5, (127, 160, 86), (0, 0, 0), 1),
    ("Precambrian", 9, 2.0, (247, 67, 112), (0, 0, 0), 1),
    ("Basement", 10, 2.0, (105, 105, 105), (255, 255, 255), 1),
    ("Aquitard", 1, 1.5, (169, 169, 169), (0, 0, 0), 1),
    ("Aquifer", 8, 1.5, (135, 206, 250), (0, 0, 0), 1),
    ("Ore Zone", 6, 1.0, (255, 140, 0), (0, 0, 0), 2),
]

AQUIFER = [
    ("Unconfined Aquifer", 8, 1.0, (135, 206, 250), (0, 0, 139), 1),
    ("Confined Aquifer", 5, 1.0, (100, 149, 237), (0, 0, 139), 1),
    ("Perched Aquifer", 7, 1.0, (176, 224, 230), (0, 0, 139), 1),
    ("Artesian Aquifer", 6, 1.0, (65, 105, 225), (255, 255, 255), 1),
    ("Shallow Aquifer", 23, 1.0, (173, 216, 230), (0, 0, 139), 1),
    ("Deep Aquifer", 34, 1.0, (25, 25, 112), (255, 255, 255), 1),
    ("Alluvial Aquifer", 39, 1.0, (224, 255, 255), (0, 0, 139), 1),
    ("Bedrock Aquifer", 9, 1.5, (70, 130, 180), (255, 255, 255), 1),
    ("Aquitard", 1, 1.0, (169, 169, 169), (0, 0, 0), 1),
    ("Aquiclude", 13, 1.0, (128, 128, 128), (0, 0, 0), 1),
    ("Static Water Level", 16, 1.0, (0, 191, 255), (0, 0, 139), 1),
    ("Water Table", 1, 1.0, (0, 191, 255), (0, 0, 139), 2),
]

CONSTRUCTION = [
    ("Steel Casing", 2, 1.0, (192, 192, 192), (0, 0, 0), 1),
    ("PVC Casing", 16, 1.0, (255, 255, 255), (0, 0, 0), 1),
    ("Casing", 2, 1.5, (211, 211, 211), (0, 0, 0), 1),
    ("Screen", 5, 1.0, (255, 255, 255), (0, 0, 255), 1),
    ("Slotted Pipe", 10, 1.0, (255, 255, 255), (0, 0, 255), 1),
    ("Open Hole", 0, 1.0, (255, 255, 255), (0, 0, 0), 1),
    ("Blank", 0, 1.0, (245, 245, 245), (0, 0, 0), 1),
    ("Cement", 21, 1.5, (169, 169, 169), (0, 0, 0), 1),
    ("Grout", 14, 1.5, (190, 190, 190), (0, 0, 0), 1),
    ("Bentonite", 1, 1.0, (139, 69, 19), (255, 255, 255), 1),
    ("Bentonite Chips", 24, 1.0, (160, 82, 45), (255, 255, 255), 1),
    ("Sand Pack", 8, 1.0, (255, 236, 139), (0, 0, 0), 1),
    ("Filter Pack", 7, 1.0, (255, 215, 0), (0, 0, 0), 1),
    ("Gravel Pack", 39, 1.0, (255, 200, 120), (0, 0, 0), 1),
    ("Backfill", 22, 1.0, (205, 133, 63), (0, 0, 0), 1),
    ("Native Backfill", 18, 1.0, (139, 90, 43), (0, 0, 0), 1),
    ("Seal", 34, 1.0, (105, 105, 105), (255, 255, 255), 1),
    ("Surface Seal", 37, 1.0, (128, 128, 128), (0, 0, 0), 1),
    ("Centralizer", 28, 1.0, (255, 255, 255), (0, 0, 0), 1),
    ("Sump", 3, 1.0, (220, 220, 220), (0, 0, 0), 1),
]

HEADER = """<?xml version="1.0" encoding="UTF-8"?>
<VNDAT version="1.0">
  <HEADER>
    <NOTES><![CDATA[The pattern assistant's keywords: Use (1 on), keyword, pattern number/size/background/foreground/thickness.]]></NOTES>
    <NUMERIC_FORMAT>
      <DECIMAL_SEPARATOR>.</DECIMAL_SEPARATOR>
      <THOUSANDS_SEPARATOR>,</THOUSANDS_SEPARATOR>
      <DATE_SEPARATOR>/</DATE_SEPARATOR>
      <DATE_FORMAT>M/d/yyyy</DATE_FORMAT>
    </NUMERIC_FORMAT>
    <COLUMNS>
      <COLUMN>
        <TITLE></TITLE>
        <WIDTH>40</WIDTH>
        <TYPE>STATUS</TYPE>
        <UNIT>Units_Undefined</UNIT>
        <ALIGN>2</ALIGN>
      </COLUMN>
      <COLUMN>
        <TITLE>Keyword</TITLE>
        <WIDTH>160</WIDTH>
        <TYPE>TEXT</TYPE>
        <UNIT>Units_Undefined</UNIT>
        <ALIGN>0</ALIGN>
      </COLUMN>
      <COLUMN>
        <TITLE>Pattern</TITLE>
        <WIDTH>120</WIDTH>
        <TYPE>PATTERN</TYPE>
        <UNIT>Units_Undefined</UNIT>
        <ALIGN>0</ALIGN>
      </COLUMN>
    </COLUMNS>
  </HEADER>
  <ROWDATA><![CDATA["""

FOOTER = """]]></ROWDATA>
</VNDAT>
"""


def sheet(rows):
    lines = []
    for keyword, number, size, back, fore, thick in rows:
        pattern = "%d/%g/%d/%d/%d" % (number, size, color(*back), color(*fore), thick)
        lines.append("1\t%s\t%s" % (keyword, pattern))
    return HEADER + "\n".join(lines) + "\n" + FOOTER


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, rows in (("Lithology_Patterns.vnDat", LITHOLOGY), ("Stratigraphy_Patterns.vnDat", STRATIGRAPHY),
                       ("Aquifer_Patterns.vnDat", AQUIFER), ("Construction_Patterns.vnDat", CONSTRUCTION)):
        with open(os.path.join(here, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(sheet(rows))


if __name__ == "__main__":
    main()
