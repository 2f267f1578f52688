#!/usr/bin/python3
# Writes DXF_Colors.txt: the 255 AutoCAD Color Index colours (index 1 on the first line) as
# Windows RGB values (red in the lowest byte), taken from the palette that ezdxf carries.
# Run from this folder: /usr/bin/python3 make-dxf-colors.py
from ezdxf.colors import DXF_DEFAULT_COLORS

with open("DXF_Colors.txt", "w", newline="\n") as out:
    for index in range(1, 256):
        rgb = DXF_DEFAULT_COLORS[index]  # 0xRRGGBB
        red, green, blue = (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF
        out.write("$%06X\n" % (blue << 16 | green << 8 | red))
