#!/usr/bin/python3
"""Draws the twenty north arrows North_01.png ... North_20.png of the map peripherals: five arrow
shapes (a plain arrow, a half-filled arrow, a star, a needle, a chevron) in four finishes (black
with an "N", black without it, grey with an "N", outlined with an "N"), on a transparent ground.
Run it in this folder to make the files again."""
import math

from PIL import Image, ImageDraw, ImageFont

SIZE = 256


def font(size):
    for name in ('/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf',):
        try:
            return ImageFont.truetype(name, size)
        except OSError:
            pass
    return ImageFont.load_default()


def arrow(d, ink, fill):
    d.polygon([(128, 60), (188, 236), (128, 196), (68, 236)], fill=fill, outline=ink, width=6)


def half_arrow(d, ink, fill):
    d.polygon([(128, 60), (188, 236), (128, 196), (68, 236)], fill=None, outline=ink, width=6)
    d.polygon([(128, 60), (128, 196), (68, 236)], fill=ink if fill[:3] == (255, 255, 255) else fill, outline=ink)


def star(d, ink, fill):
    c, r, s = (128, 150), 96, 22
    for k in range(4):
        a = math.radians(90 * k)
        tip = (c[0] + r * math.sin(a), c[1] - r * math.cos(a))
        left = (c[0] + s * math.sin(a - math.pi / 2), c[1] - s * math.cos(a - math.pi / 2))
        right = (c[0] + s * math.sin(a + math.pi / 2), c[1] - s * math.cos(a + math.pi / 2))
        d.polygon([tip, left, c], fill=fill if k == 0 else None, outline=ink, width=4)
        d.polygon([tip, c, right], fill=ink if k else fill, outline=ink, width=4)


def needle(d, ink, fill):
    d.polygon([(128, 56), (150, 150), (128, 244), (106, 150)], fill=None, outline=ink, width=5)
    d.polygon([(128, 56), (150, 150), (106, 150)], fill=ink if fill[:3] == (255, 255, 255) else fill, outline=ink)
    d.ellipse([118, 140, 138, 160], fill=ink)


def chevron(d, ink, fill):
    d.line([(128, 60), (128, 244)], fill=ink, width=8)
    d.polygon([(128, 60), (178, 140), (128, 116), (78, 140)], fill=fill, outline=ink, width=5)


SHAPES = [arrow, half_arrow, star, needle, chevron]
FINISHES = [((0, 0, 0, 255), (0, 0, 0, 255), True), ((0, 0, 0, 255), (0, 0, 0, 255), False),
            ((64, 64, 64, 255), (128, 128, 128, 255), True), ((0, 0, 0, 255), (255, 255, 255, 255), True)]

n = 0
for finish in FINISHES:
    for shape in SHAPES:
        n += 1
        ink, fill, letter = finish
        im = Image.new('RGBA', (SIZE, SIZE), (255, 255, 255, 0))
        d = ImageDraw.Draw(im)
        shape(d, ink, fill)
        if letter:
            f = font(52)
            w = d.textlength('N', font=f)
            d.text(((SIZE - w) / 2, 0), 'N', font=f, fill=ink)
        im.save('North_%02d.png' % n, optimize=True)
