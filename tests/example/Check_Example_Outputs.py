#!/usr/bin/python3
"""Reads the example's outputs with readers of their own and checks what a geologist reads off
them. Arguments: the example folder.

- Demo.Vn2D (the tagged binary stream of 2D documents) posts one symbol item per point of the
  datasheet, and holds text items whose strings are index levels of the map (multiples of the playlist's MAJOR_INTERVAL within the grid's range), and in
  Demo.png the box of each such item, mapped through the grid's extent onto the coloured area,
  holds dark text pixels on the band colours; the band above the map holds the title; the
  document holds the colour key, and right of the map the picture shows its band colours and
  labels.
- Demo-Lith.VnMod (XML; layers of little-endian single floats) has no voxel above the ground
  gridded from the collars by inverse distance squared, none at or below a hole's depth, and the
  column of each collar starts within one layer below it.
- Demo-Lith.png: the model (the pixels of the legend's lithology colours) covers at least half of
  the picture; each legend colour is found in the model, and each legend swatch has its name
  drawn beside it.
- Demo-Log.Vn2D holds the layer of EX-1's strip log; Demo-Section.Vn2D the logs of the three
  boreholes of the stored route; the three pictures of M3 are not of one colour.
- Demo-Boremap.Vn2D holds one label per borehole naming it and the trace of the 2D fault, and in Demo-Boremap.png the pixels of
  the collar symbols' colour gather in three places that stand to each other as the collars do
  (one scale both ways, north up); the band of its title above the map holds text.
Prints one line per finding; exits 1 when a check fails.
"""
import base64
import os
import re
import sqlite3
import struct
import sys
import xml.etree.ElementTree as ET

from PIL import Image

folder = sys.argv[1]
failures = []


def check(ok, what):
    print(('ok: ' if ok else 'FAIL: ') + what)
    if not ok:
        failures.append(what)


# ---- the 2D document stream

# Payload kind after each tag byte: t a typed value (its own prefix byte says which), xy/xyz
# points, line types, patterns, blocks, vertex and triangle arrays; '?' and '-' never follow a
# tag in a text item.
KINDS = [
    'version', 'object', 'eof', 't', 't', 't', 't', 't', 't', 't', 'block', 't', 'ltype', 'xy', 'xy', 't', 'ltype', 't', 't', 't', 't', 't', 't', 'colorfill', 't', 't', 't', 't', 't', 't', 't', 't', 'filter', 't', 't', 't', 't', 'xyz', 'xyz', 't', 'ltype', 't', 't', 't', 't', 't', 't', 't', 't', 't', 't', 't', 't', 't', 't', '-', 't', 't', 't', 't', 't', 'ltype', 't', 't', 't', 'block', 'xyz', 't', 'xyz', 't', 't', 't', 't', 't', 't', 't', 't', 't', 'pattern', 't', 't', 't', 't', 't', 't', '?', '-', 't', 't', 't', 't', 't', 't', 't', 't', 't', 'strings', 't', 't', '?', 't', 't', 't', 't', '?', 't', 't', 't', 't', 't', 't', 't', 'triangles', 't', 't', 't', 't', 't', 'vertices', 'ltype', 't', 't', 't', 't', 'ltype', 't', 't', 'ltype', 'ltype', 't', 't', 'ltype', 't', 't', '?', '-', 't', 't', 'xy', 'block', 'block', 't', 't', 'xy', 't', 't', 'xy', 'ltype', 't', 't', '-', 'ltype', 'block', 't', 't', 't', 't', 't', 't', 't', 't', 't', 't', 't', 't', 't', 't', '-', 't', 't', 't', 't', 't'
]


class Stream:
    def __init__(self, data, at):
        self.d, self.p = data, at

    def take(self, n):
        b = self.d[self.p:self.p + n]
        if len(b) < n:
            raise ValueError('the stream ends inside a value')
        self.p += n
        return b

    def typed(self):
        k = self.take(1)[0]
        if k == 0x02: return struct.unpack('<b', self.take(1))[0]
        if k == 0x03: return struct.unpack('<h', self.take(2))[0]
        if k == 0x04: return struct.unpack('<i', self.take(4))[0]
        if k == 0x13: return struct.unpack('<q', self.take(8))[0]
        if k == 0x08: return False
        if k == 0x09: return True
        if k == 0x15: return struct.unpack('<d', self.take(8))[0]
        if k == 0x06: return self.take(self.take(1)[0]).decode('latin-1')
        if k == 0x0C: return self.take(struct.unpack('<I', self.take(4))[0]).decode('latin-1')
        if k == 0x14: return self.take(struct.unpack('<I', self.take(4))[0]).decode('utf-8')
        if k == 0x12: return self.take(2 * struct.unpack('<I', self.take(4))[0]).decode('utf-16-le')
        raise ValueError('unknown value kind %#x at %d' % (k, self.p - 1))

    def value(self, kind):
        if kind == 't': return self.typed()
        if kind == 'xy': return struct.unpack('<2d', self.take(16))
        if kind == 'xyz': return struct.unpack('<3d', self.take(24))
        if kind == 'ltype': return self.take(9)
        if kind == 'pattern': return self.take(24)
        if kind == 'block': return self.take(self.typed())
        if kind == 'vertices':
            n = self.typed()
            return [struct.unpack('<2d', self.take(16)) for _ in range(n)]
        raise ValueError('a value of kind %s cannot stand in a text item' % kind)


TAG = {'zbAngle': 3, 'zbBoundsLeftBottom': 13, 'zbBoundsRightTop': 14, 'zbFontName': 33, 'zbSize': 95,
       'zbTitle': 105, 'zbVertices': 118}


def text_items(data):
    """Every object of class TZbText: its properties by tag."""
    items = []
    for m in re.finditer(rb'\x01\x06\x07TZbText', data):
        s = Stream(data, m.end())
        props = {}
        while s.p < len(data) and data[s.p] not in (1, 2):
            tag = s.take(1)[0]
            props[tag] = s.value(KINDS[tag])
        items.append(props)
    return items


def grid(file):
    root = ET.parse(file).getroot()
    d = root.find('DIMENSIONS')
    num = lambda k: float(d.find(k).text)
    nx, ny = int(d.find('X_NODES').text), int(d.find('Y_NODES').text)
    raw = base64.b64decode(''.join(root.find('GRID').text.split()))
    nodes = [v for v in struct.unpack('<%dd' % (nx * ny), raw[:8 * nx * ny]) if v > -9.99999e26]
    x0, y0 = num('X_MIN'), num('Y_MIN')
    return (x0, y0, x0 + (nx - 1) * num('X_SPACING'), y0 + (ny - 1) * num('Y_SPACING'), min(nodes), max(nodes))


def playlist_value(file, section, key):
    text = open(file, encoding='utf-8-sig').read()
    m = re.search(r'^DEFINE: %s %s (.*)$' % (section, key), text, re.M)
    return m.group(1).strip() if m else None


def dark(c): return max(c) < 90


def saturated(c): return max(c) - min(c) > 60


def widest_run(values, gap):
    """The longest run of the sorted values whose steps are at most gap."""
    runs, run = [], []
    for v in values:
        if run and v - run[-1] > gap:
            runs.append(run)
            run = []
        run.append(v)
    if run:
        runs.append(run)
    return max(runs, key=lambda r: r[-1] - r[0]) if runs else [0]


def check_map():
    data = open(os.path.join(folder, 'Demo.Vn2D'), 'rb').read()
    gx0, gy0, gx1, gy1, zmin, zmax = grid(os.path.join(folder, 'Demo.VnGrd'))
    major = float(playlist_value(os.path.join(folder, 'M1-842.VnPlaylist'), 'MODPLOT', 'MAJOR_INTERVAL'))
    index = {int(round(k * major)) for k in range(int(zmin // major), int(zmax // major) + 2)
             if zmin <= k * major <= zmax}
    sheet = open(os.path.join(folder, 'Surface_XYZ.VnDat'), encoding='utf-8').read()
    points = len(sheet.split('<ROWDATA>')[1].split('</ROWDATA>')[0].strip().splitlines())
    symbols = len(re.findall(rb'\x01\x06\x09TZbSymbol', data))
    check(symbols == points, 'Demo.Vn2D posts %d symbols for the %d data points' % (symbols, points))
    texts = text_items(data)
    labels = [t for t in texts if re.fullmatch(r'-?[0-9][0-9,]*', t.get(TAG['zbTitle'], ''))]
    values = [int(t[TAG['zbTitle']].replace(',', '')) for t in labels]
    check(len(labels) >= 3, 'Demo.Vn2D holds %d contour labels as text items' % len(labels))
    check(all(v in index for v in values),
          'every label is an index level %s of %s' % (sorted(set(values)), sorted(index)))
    check(len(set(values)) >= 2, 'labels of %d index levels' % len(set(values)))
    im = Image.open(os.path.join(folder, 'Demo.png')).convert('RGB')
    px = im.load()
    W, H = im.size
    # The coloured area is the grid's extent: the widest run of band colours across the middle
    # (contour lines and labels break it for a few pixels; the colour key stands apart).
    xs = widest_run([x for x in range(W) if saturated(px[x, H // 2])], 12)
    ys = widest_run([y for y in range(H) if saturated(px[W // 2, y])], 12)
    bx0, bx1, by0, by1 = min(xs), max(xs), min(ys), max(ys)
    title = sum(1 for y in range(0, by0 - 30) for x in range(bx0, bx1 + 1) if dark(px[x, y]))
    check(title > 2000, 'the band above the map in Demo.png holds its title (%d dark pixels)' % title)
    check(b'TZbColorLegend' in data, 'Demo.Vn2D holds the colour key of the bands')
    # Right of the map the key shows the band colours and its labels.
    key = [(x, y) for x in range(bx1 + 8, W) for y in range(by0, by1 + 1)]
    key_colours = sum(1 for p in key if saturated(px[p]))
    key_ink = sum(1 for p in key if dark(px[p]))
    check(key_colours > 200 and key_ink > 50,
          'Demo.png shows the colour key beside the map (%d band and %d dark pixels)' % (key_colours, key_ink))
    to_px = lambda x, y: (bx0 + (x - gx0) / (gx1 - gx0) * (bx1 - bx0), by0 + (gy1 - y) / (gy1 - gy0) * (by1 - by0))
    for t in labels:
        (lx, ly), (rx, ry) = t[TAG['zbBoundsLeftBottom']], t[TAG['zbBoundsRightTop']]
        (ax, ay), (cx, cy) = to_px(lx, ly), to_px(rx, ry)
        box = [(x, y) for x in range(int(ax) + 1, int(cx)) for y in range(int(cy) + 1, int(ay))]
        ink = sum(1 for p in box if dark(px[p]))
        band = sum(1 for p in box if saturated(px[p]))
        check(ink >= 30 and band > ink,
              'label %s: %d dark text pixels on %d band pixels in its box' % (t[TAG['zbTitle']], ink, band))


def check_solid():
    root = ET.parse(os.path.join(folder, 'Demo-Lith.VnMod')).getroot()
    d = root.find('DIMENSIONS')
    num = lambda k: float(d.find(k).text)
    nx, ny, nz = (int(d.find(k).text) for k in ('X_NODES', 'Y_NODES', 'Z_NODES'))
    x0, y0, z0, dx, dy, dz = (num(k) for k in ('X_MIN', 'Y_MIN', 'Z_MIN', 'X_SPACING', 'Y_SPACING', 'Z_SPACING'))
    raw = b''.join(base64.b64decode(''.join(b.text.split())) for b in root.find('MODEL'))
    v = struct.unpack('<%df' % (nx * ny * nz), raw[:4 * nx * ny * nz])
    node = lambda x, y, z: v[(z * ny + y) * nx + x]
    db = sqlite3.connect(os.path.join(folder, 'Example_Project.sqlite'))
    holes = list(db.execute('SELECT Name, Easting, Northing, Elevation, TotalDepth FROM Location WHERE Enabled'))

    def ground(x, y):
        w = wz = 0.0
        for _, e, n, top, _ in holes:
            d2 = (x - e) ** 2 + (y - n) ** 2
            if d2 < 1e-12: return top
            w += 1 / d2
            wz += top / d2
        return wz / w

    above = kept = 0
    for x in range(nx):
        for y in range(ny):
            g = ground(x0 + x * dx, y0 + y * dy)
            for z in range(nz):
                if node(x, y, z) > -9.99999e26:
                    kept += 1
                    above += z0 + z * dz > g + 1e-6
    check(kept > 0 and above == 0, 'Demo-Lith.VnMod: %d of %d voxels above the ground' % (above, kept))
    for name, e, n, top, depth in holes:
        ix, iy = int((e - x0) / dx + 0.5), int((n - y0) / dy + 0.5)
        zs = [z0 + z * dz for z in range(nz) if node(ix, iy, z) > -9.99999e26]
        check(bool(zs) and top - dz <= max(zs) <= top,
              '%s: topmost voxel %s within a layer below the collar at %s' % (name, max(zs) if zs else None, top))
        check(bool(zs) and min(zs) > top - depth,
              '%s: lowest voxel %s above the hole\'s depth at %s' % (name, min(zs) if zs else None, top - depth))


def check_picture():
    scene = ET.parse(os.path.join(folder, 'Demo-Lith.Vn3D')).getroot()
    colours = {}
    for t in scene.iter('TABLE'):
        if t.get('Type') == 'LITHOLOGY':
            for e in t.iter('LEGEND_ENTRY'):
                c = e.find('BG_COLOR')
                colours[e.find('NAME').text] = tuple(int(c.get(k)) for k in ('Red', 'Green', 'Blue'))
    check(any(l.get('Type') == 'Lithology' for l in scene.iter('PATLEGEND')), 'the scene has a lithology legend')
    im = Image.open(os.path.join(folder, 'Demo-Lith.png')).convert('RGB')
    px = im.load()
    W, H = im.size
    bg = px[0, H - 1] if px[0, H - 1] == (255, 255, 255) else (255, 255, 255)
    used = [any(px[x, y] != bg for y in range(H)) for x in range(W)]
    # Runs of columns apart by at least 8 empty ones; the last is the legend.
    runs, start, gap, last = [], None, 0, 0
    for x, u in enumerate(used + [False] * 8):
        if u:
            start = x if start is None else start
            gap, last = 0, x
        elif start is not None:
            gap += 1
            if gap >= 8:
                runs.append((start, last))
                start = None
    check(len(runs) >= 2, 'the picture shows the model and, apart from it, the legend (%s)' % runs)
    if len(runs) < 2:
        return
    lx0, lx1 = runs[-1]
    near = lambda c, k: max(abs(c[i] - k[i]) for i in range(3)) <= 32
    box = [W, H, -1, -1]
    found = {name: 0 for name in colours}
    for y in range(H):
        for x in range(lx0):
            c = px[x, y]
            for name, k in colours.items():
                if near(c, k):
                    found[name] += 1
                    box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
    share = (box[2] - box[0] + 1) * (box[3] - box[1] + 1) / (W * H)
    check(share >= 0.5, 'the model covers %.0f%% of the %dx%d picture' % (100 * share, W, H))
    for name, count in found.items():
        check(count > 0.005 * W * H, '%s %s found in the model on %d pixels' % (name, colours[name], count))
    for name, k in colours.items():
        swatch = [(x, y) for y in range(H) for x in range(lx0, lx1 + 1) if px[x, y] == k]
        if not swatch:
            check(False, 'the legend has a %s swatch' % name)
            continue
        # The swatch's own columns: a text pixel smoothed to the swatch colour is no swatch.
        per_column = {}
        for x, _ in swatch:
            per_column[x] = per_column.get(x, 0) + 1
        columns = [x for x, n in per_column.items() if n >= 10] or list(per_column)
        sx1 = max(columns)
        rows = [y for x, y in swatch if x in columns]
        sy0, sy1 = min(rows), max(rows)
        ink = sum(1 for y in range(sy0, sy1 + 1) for x in range(sx1 + 3, lx1 + 1) if dark(px[x, y]))
        check(ink >= 40, 'the legend names %s beside its swatch (%d dark pixels)' % (name, ink))


def not_one_colour(name):
    with Image.open(os.path.join(folder, name)) as im:
        im = im.convert('RGB')
        counts = im.getcolors(im.width * im.height)
    top = max(n for n, _ in counts)
    check(len(counts) > 1 and top < 0.999 * im.width * im.height,
          '%s is not one colour (%d colours, the commonest on %.1f %% of it)'
          % (name, len(counts), 100.0 * top / (im.width * im.height)))


def collars():
    db = sqlite3.connect(os.path.join(folder, 'Example_Project.sqlite'))
    rows = db.execute('SELECT Name, Easting, Northing FROM Location WHERE Enabled ORDER BY Name').fetchall()
    db.close()
    return rows


def check_logs_and_map():
    log = open(os.path.join(folder, 'Demo-Log.Vn2D'), 'rb').read()
    check(b'Log.EX-1' in log, 'Demo-Log.Vn2D holds the layer of the strip log of EX-1')
    section = open(os.path.join(folder, 'Demo-Section.Vn2D'), 'rb').read()
    holes = collars()
    for name, _, _ in holes:
        check(('Log.' + name).encode() in section, 'Demo-Section.Vn2D holds the strip log of %s' % name)
    for name in ('Demo-Log.png', 'Demo-Section.png', 'Demo-Boremap.png'):
        not_one_colour(name)

    data = open(os.path.join(folder, 'Demo-Boremap.Vn2D'), 'rb').read()
    labels = len(re.findall(rb'\x01\x06\x0dTZbAnchorText', data))
    check(labels == len(holes), 'Demo-Boremap.Vn2D holds %d labels for %d boreholes' % (labels, len(holes)))
    for name, _, _ in holes:
        check((name + '\r\n').encode() in data, 'a label of Demo-Boremap.Vn2D names %s' % name)

    unit = playlist_value(os.path.join(folder, 'M3-logs.VnPlaylist'), 'BOREHOLE_MAP', 'STRAT_UNIT')
    prefix = playlist_value(os.path.join(folder, 'M3-logs.VnPlaylist'), 'BOREHOLE_MAP', 'STRAT_TOP_ELEVATION_PREFIX')
    db = sqlite3.connect(os.path.join(folder, 'Example_Project.sqlite'))
    with_unit = db.execute('SELECT COUNT(DISTINCT s.BhId) FROM Stratigraphy s JOIN StratType t ON s.StratTypeId = t.StratTypeId '
                           'JOIN Location l ON l.BhId = s.BhId WHERE t.Name = ? AND l.Enabled', (unit,)).fetchone()[0]
    shown = data.count(prefix.encode())
    check(shown == with_unit, 'the labels give the top of %s for the %d holes that have it (%d)' % (unit, with_unit, shown))
    faults = [r[0] for r in db.execute('SELECT Name FROM Fault WHERE Enabled AND Is2D')]
    db.close()
    check(len(faults) > 0, 'the example database holds a 2D fault')
    for name in faults:
        check(name.encode() in data and b'TZbPolyline' in data, 'Demo-Boremap.Vn2D draws the trace of %s' % name)
    colour = int(playlist_value(os.path.join(folder, 'M3-logs.VnPlaylist'), 'BOREHOLE_MAP', 'UNIFORM_SYMBOL').split('/')[1])
    rgb = (colour & 255, (colour >> 8) & 255, (colour >> 16) & 255)
    with Image.open(os.path.join(folder, 'Demo-Boremap.png')) as im:
        im = im.convert('RGB')
        w, h = im.size
        px = im.load()
        hits = [(x, y) for y in range(0, h, 2) for x in range(0, w, 2)
                if all(abs(a - b) < 40 for a, b in zip(px[x, y], rgb))]
        title = sum(1 for y in range(0, h // 12, 2) for x in range(0, w, 2) if dark(px[x, y]))
    check(title > 200, 'the title band above Demo-Boremap.png holds text (%d dark pixels)' % title)
    check(len(hits) > 30, 'Demo-Boremap.png shows the symbol colour (%d pixels)' % len(hits))
    if len(hits) <= 30:
        return
    # The symbols' pixels split by the nearest collar, mapped by the fit of the collars' box onto
    # the box of those pixels; each group's centre then lies on its collar.
    xs = [e for _, e, _ in holes]
    ys = [n for _, _, n in holes]
    centres = []
    seeds = [(min(hx for hx, _ in hits) + (e - min(xs)) / (max(xs) - min(xs)) * (max(hx for hx, _ in hits) - min(hx for hx, _ in hits)),
              max(hy for _, hy in hits) - (n - min(ys)) / (max(ys) - min(ys)) * (max(hy for _, hy in hits) - min(hy for _, hy in hits)))
             for _, e, n in holes]
    groups = [[] for _ in holes]
    for p in hits:
        k = min(range(len(seeds)), key=lambda i: (p[0] - seeds[i][0]) ** 2 + (p[1] - seeds[i][1]) ** 2)
        groups[k].append(p)
    for g in groups:
        centres.append((sum(x for x, _ in g) / max(len(g), 1), sum(y for _, y in g) / max(len(g), 1)))
    sx = (centres[1][0] - centres[0][0]) / (xs[1] - xs[0])
    sy = (centres[1][1] - centres[0][1]) / (ys[1] - ys[0])
    check(sx > 0 and sy < 0 and abs(sx + sy) < 0.05 * sx,
          'the symbols of EX-1 and EX-2 lie east and north of each other at one scale (%.4f, %.4f px/m)' % (sx, sy))
    px3 = centres[0][0] + (xs[2] - xs[0]) * sx
    py3 = centres[0][1] + (ys[2] - ys[0]) * sx * -1
    check(abs(px3 - centres[2][0]) < 0.02 * w and abs(py3 - centres[2][1]) < 0.02 * h,
          'the symbol of %s lies where its collar is (%.0f, %.0f against %.0f, %.0f)'
          % (holes[2][0], centres[2][0], centres[2][1], px3, py3))


check_map()
check_logs_and_map()
check_solid()
check_picture()
print('example checks: %d failed' % len(failures))
sys.exit(1 if failures else 0)
