#!/usr/bin/python3
"""Checks the charts of the example's fourth playlist against the datasheets they were drawn
from, computed here on their own. Arguments: the example folder and the folder of item lists
that check_example_diagrams wrote (one per diagram, as the document reader gave it back).

- Demo-Scatter: one symbol per row on "Points", where the rows' Na and Cl put them; the
  regression line is numpy.polyfit of the two columns, and its report in the run log gives
  their correlation coefficient.
- Demo-Piper: each sample's three symbols sit where its meq/L put them in the cation and anion
  triangles and the diamond, in its symbol's colour; every sample's ions balance within 5 %; the
  labels read the IDs as the datasheet holds them; the TDS bar says the input's unit and reaches
  past the largest TDS (but not tenfold).
- Demo-Boxplot: one box per ion of the playlist, its quartiles and median numpy.percentile's
  (linear interpolation), its whiskers the extremes.
- Demo-Stereo: one great circle per joint, starting on the primitive at its strike; the
  eigenvalues of the statistics table are numpy.linalg.eigh of the poles' orientation matrix.
- Demo-Ternmap: one diagram per site, inside its WIDTH x HEIGHT % rectangle centred on the site,
  each sample at (1 - l - u/2) * 1000, 866 * u rescaled with its diagram's triangle, which keeps
  the single diagram's shape (height 0.866 of the side, the apex over the base's middle); each
  borehole's collar marker and name from the database, the title, north arrow and scale bar.
- The pictures: none of one colour; the Piper symbol colours and the box fills each cover a
  visible share; the stereonet's primitive circle, at pixels computed from the extents, is not
  background.
Prints one line per finding; exits 1 when a check fails.
"""
import math
import os
import re
import sqlite3
import sys

import numpy as np
from PIL import Image

folder, dumps, run_log = sys.argv[1], sys.argv[2], sys.argv[3]
failures = []


def check(ok, what):
    print(('ok: ' if ok else 'FAIL: ') + what)
    if not ok:
        failures.append(what)


def sheet(name):
    """The enabled rows of a datasheet, each a list of its cells (column 1 first)."""
    text = open(os.path.join(folder, name), encoding='utf-8').read()
    rows = []
    for line in text.split('<ROWDATA>')[1].split('</ROWDATA>')[0].strip().splitlines():
        cells = [c.strip().strip('"') for c in line.split('\t')]
        if cells[0] == '1':
            rows.append(cells)
    return rows


def playlist():
    """The DEFINE lines of the fourth playlist, by command: {command: {(section, key): value}}."""
    out, current = {}, None
    for line in open(os.path.join(folder, 'M4-charts.VnPlaylist'), encoding='utf-8-sig').read().splitlines():
        m = re.match(r'EXECUTE: 1 (\S+)', line)
        if m:
            current = out.setdefault(m.group(1), {})
        m = re.match(r'DEFINE: (\S+) (\S+) ?(.*)$', line)
        if m and current is not None:
            current[(m.group(1), m.group(2))] = m.group(3).strip()
    return out


class Item:
    def __init__(self, fields):
        self.layer, self.cls = fields[0], fields[1]
        self.colour, self.width, self.filled = int(fields[2]), int(fields[3]), fields[4] == '1'
        self.v = [tuple(map(float, p.split(','))) for p in fields[5].split()] if fields[5] else []
        self.text = fields[6:]


def items(name):
    lines = open(os.path.join(dumps, name + '.items'), encoding='utf-8').read().splitlines()
    extents = tuple(map(float, lines[0].split('\t')[1:]))
    return extents, [Item(l.split('\t')) for l in lines[1:]]


def column(rows, n):
    return np.array([float(r[n - 1]) for r in rows])


def rgb(colour):
    return (colour & 255, (colour >> 8) & 255, (colour >> 16) & 255)


def picture(name):
    im = Image.open(os.path.join(folder, name))
    im.load()
    return im.convert('RGB')


def share(im, colour, reach=40):
    """The fraction of the picture's pixels within reach of the colour in every channel."""
    a = np.asarray(im).astype(int)
    c = np.array(rgb(colour))
    return float(np.all(np.abs(a - c) < reach, axis=2).mean())


def not_one_colour(im, name):
    a = np.asarray(im).reshape(-1, 3)
    _, counts = np.unique(a, axis=0, return_counts=True)
    check(len(counts) > 1 and counts.max() < 0.999 * len(a),
          '%s is not one colour (%d colours, the commonest on %.1f %% of it)' % (name, len(counts), 100.0 * counts.max() / len(a)))


def nearest(points, p):
    return min(math.hypot(p[0] - q[0], p[1] - q[1]) for q in points) if points else float('inf')


keys = playlist()
water = sheet('Water_Chemistry.VnDat')


def check_scatter():
    k = keys['SCATTERGRAM_CMD']
    xc, yc = int(k[('SCATTERGRAM', 'X_COLUMN')]), int(k[('SCATTERGRAM', 'Y_COLUMN')])
    x, y = column(water, xc), column(water, yc)
    _, its = items('Demo-Scatter.Vn2D')
    symbols = [i.v[0] for i in its if i.layer == 'Points' and i.cls == 'TZbSymbol']
    check(len(symbols) == len(water), 'Demo-Scatter: %d symbols on "Points" for %d rows' % (len(symbols), len(water)))
    if len(symbols) != len(water):
        return
    # Each axis is linear: the sorted page positions against the sorted values give its map.
    px = np.sort([s[0] for s in symbols])
    py = np.sort([s[1] for s in symbols])
    ax, bx = np.polyfit(np.sort(x), px, 1)
    ay, by = np.polyfit(np.sort(y), py, 1)
    to_page = lambda u, v: (ax * u + bx, ay * v + by)
    off = max(nearest(symbols, to_page(u, v)) for u, v in zip(x, y))
    check(off < 1e-4, 'Demo-Scatter: every row has its symbol where Na and Cl put it (worst %.2g)' % off)
    width = float(k[('SCATTERGRAM', 'REGRESSION_LTYPE')].split('/')[1])
    colour = int(k[('SCATTERGRAM', 'REGRESSION_LTYPE')].split('/')[2])
    lines = [i for i in its if i.cls == 'TZbLine' and i.colour == colour and i.width == width]
    check(len(lines) == 1, 'Demo-Scatter: one regression line (%d)' % len(lines))
    if len(lines) != 1:
        return
    slope, intercept = np.polyfit(x, y, 1)
    (p0, p1) = lines[0].v[0], lines[0].v[-1]
    data = [((p[0] - bx) / ax, (p[1] - by) / ay) for p in (p0, p1)]
    b = (data[1][1] - data[0][1]) / (data[1][0] - data[0][0])
    a = data[0][1] - b * data[0][0]
    check(abs(b - slope) < 1e-6 * abs(slope) and abs(a - intercept) < 1e-4 * max(1, abs(intercept)),
          'Demo-Scatter: the regression line y = %.6f x + %.4f is numpy.polyfit\'s y = %.6f x + %.4f' % (b, a, slope, intercept))
    r = abs(np.corrcoef(x, y)[0, 1])
    reports = re.findall(r'Linear Regression Correlation Coefficient = ([0-9.,-]+)', open(run_log, encoding='utf-8', errors='replace').read())
    check(len(reports) == 1 and abs(float(reports[0].replace(',', '.')) - round(r, 2)) < 1e-9,
          'Demo-Scatter: the regression report %s gives the correlation %.2f' % (reports, r))
    not_one_colour(picture('Demo-Scatter.png'), 'Demo-Scatter.png')


FACTORS = dict(Na=0.0435, K=0.02558, Ca=0.0499, Mg=0.08229, Cl=0.02821, HCO3=0.01639, CO3=0.03333, SO4=0.02082)


def ternary(a, b, c):
    """Component a at the apex (0.5, 0.866), b at the left corner, c at the right, side 1."""
    s = a + b + c
    return (0.5, 0.5) if abs(s) <= 1e-7 else (1 - b / s - a / s / 2, 0.866 * a / s)


def diamond(cation, anion):
    """Where the line from the cation point at azimuth 30 meets the line from the anion point
    (in a triangle placed right beside the cation one) at azimuth -30."""
    ax, ay = anion[0] + 1, anion[1]
    cx, cy = cation
    # x = cx + t sin 30 = ax - u sin 30, y = cy + t cos 30 = ay + u cos 30
    t = ((ax - cx) + (ay - cy) * math.tan(math.radians(30))) / (2 * math.sin(math.radians(30)))
    return cx + t * math.sin(math.radians(30)), cy + t * math.cos(math.radians(30))


def check_piper():
    k = keys['PIPER_CMD']
    col = lambda ion: int(k[('HYDROCHEM', ion.upper() + '_COLUMN')])
    nitrate = k.get(('PIPER', 'INCLUDE_NITRATE')) == '1'
    _, its = items('Demo-Piper.Vn2D')
    symbols = [i for i in its if i.layer == 'Piper.Point Symbols' and i.cls == 'TZbSymbol']
    check(len(symbols) == 3 * len(water), 'Demo-Piper: %d symbols for %d samples' % (len(symbols), len(water)))
    worst = 0.0
    wrong_colour = unbalanced = 0
    for r in water:
        m = {ion: float(r[col(ion) - 1]) * f for ion, f in FACTORS.items()}
        no3 = float(r[int(k[('PIPER', 'NITRATE_COLUMN')]) - 1]) / 62.0049 if nitrate else 0.0
        cations, anions = m['Na'] + m['K'] + m['Ca'] + m['Mg'], m['Cl'] + m['HCO3'] + m['CO3'] + m['SO4'] + no3
        unbalanced += abs(cations - anions) / (cations + anions) > 0.05
        cat = ternary(m['Mg'], m['Ca'], m['Na'] + m['K'])
        an = ternary(m['SO4'], m['HCO3'] + m['CO3'], m['Cl'] + no3)
        dx, dy = diamond(cat, an)
        colour = int(r[int(k[('HYDROCHEM', 'SYMBOL_COLUMN')]) - 1].split('/')[1])
        for p in (cat, (an[0] + 1.2, an[1]), (dx + 0.1, dy + 0.175)):
            d = nearest([s.v[0] for s in symbols], p)
            worst = max(worst, d)
            near = min(symbols, key=lambda s: math.hypot(s.v[0][0] - p[0], s.v[0][1] - p[1]))
            wrong_colour += near.colour != colour
    check(worst < 1e-6, 'Demo-Piper: every sample\'s three symbols where its meq/L put them (worst %.2g)' % worst)
    check(unbalanced == 0, 'Demo-Piper: every sample\'s ions balance within 5 %% (%d do not)' % unbalanced)
    check(wrong_colour == 0, 'Demo-Piper: every symbol in its sample\'s colour (%d not)' % wrong_colour)
    # Labels read the sample IDs as the datasheet holds them, at each of the three points.
    labels = [' '.join(i.text).strip() for i in its if i.layer == 'Piper.Point Labels' and i.cls == 'TZbText']
    ids = [r[int(k[('HYDROCHEM', 'ID_COLUMN')]) - 1] for r in water]
    check(sorted(labels) == sorted(ids * 3), 'Demo-Piper: the labels read the IDs %s' % sorted(set(labels)))
    # The TDS bar: the unit of the input, and a top value above the largest TDS but not ten times it.
    bar = [' '.join(i.text).strip() for i in its if i.layer == 'Piper.Scalebar' and i.cls == 'TZbText']
    values = [float(t.replace(',', '')) for t in bar if re.fullmatch(r'[0-9,.]+', t)]
    tds = [sum(float(r[col(ion) - 1]) for ion in FACTORS) + (float(r[int(k[('PIPER', 'NITRATE_COLUMN')]) - 1]) if nitrate else 0)
           for r in water]
    unit = '(mg/L)' if k.get(('HYDROCHEM', 'CONVERT_MGL_TO_MEQL')) == '1' else '(Parts Per Million)'
    check(unit in bar, 'Demo-Piper: the TDS bar says %s' % unit)
    check(bool(values) and max(tds) <= max(values) < 10 * max(tds),
          'Demo-Piper: the TDS bar runs to %s for samples of %.0f to %.0f' % (max(values) if values else None, min(tds), max(tds)))
    im = picture('Demo-Piper.png')
    not_one_colour(im, 'Demo-Piper.png')
    for colour in sorted({int(r[int(k[('HYDROCHEM', 'SYMBOL_COLUMN')]) - 1].split('/')[1]) for r in water}):
        f = share(im, colour)
        check(f > 1e-4, 'Demo-Piper.png shows symbol colour %d on %.3f %% of it' % (colour, 100 * f))


def box_rule(v):
    """The extremes, and the quartiles and median of numpy.percentile (linear interpolation)."""
    q25, med, q75 = np.percentile(v, [25, 50, 75])
    return min(v), q25, med, q75, max(v)


def check_boxes():
    k = keys['BOXPLOT_CMD']
    series = []
    for i in range(1, 13):
        s = '0%d' % i if i < 10 else '_%d' % i
        if k.get(('MULTIVAR', 'PLOT_' + s)) == '1':
            series.append((int(k[('MULTIVAR', 'COLUMN_' + s)]), int(k[('MULTIVAR', 'COLOR_' + s)])))
    _, its = items('Demo-Boxplot.Vn2D')
    boxes = sorted((i for i in its if i.layer == 'Box Plot' and i.cls == 'TZbRectangle' and not i.filled),
                   key=lambda i: min(p[0] for p in i.v))
    check(len(boxes) == len(series), 'Demo-Boxplot: %d boxes for %d ions' % (len(boxes), len(series)))
    if len(boxes) != len(series):
        return
    medians = sorted((i for i in its if i.layer == 'Box Plot' and i.cls == 'TZbLine' and i.width == 2),
                     key=lambda i: i.v[0][0])
    thin = [i for i in its if i.layer == 'Box Plot' and i.cls == 'TZbLine' and i.width == 1]
    for (col, colour), box, median in zip(series, boxes, medians):
        lo, q25, med, q75, hi = box_rule(column(water, col))
        ys = [p[1] for p in box.v]
        x0, x1 = min(p[0] for p in box.v), max(p[0] for p in box.v)
        inside = [i for i in thin if x0 - 1e-6 <= min(p[0] for p in i.v) and max(p[0] for p in i.v) <= x1 + 1e-6]
        ends = sorted({round(p[1], 6) for i in inside for p in i.v})
        ok = (abs(min(ys) - q25) < 1e-6 and abs(max(ys) - q75) < 1e-6 and abs(median.v[0][1] - med) < 1e-6
              and abs(ends[0] - lo) < 1e-5 and abs(ends[-1] - hi) < 1e-5)
        check(ok, 'Demo-Boxplot: column %d box %.1f..%.1f median %.1f whiskers %.1f..%.1f against the rule\'s %.1f..%.1f, %.1f, %.1f..%.1f'
              % (col, min(ys), max(ys), median.v[0][1], ends[0], ends[-1], q25, q75, med, lo, hi))
    im = picture('Demo-Boxplot.png')
    not_one_colour(im, 'Demo-Boxplot.png')
    for col, colour in series:
        f = share(im, colour, 20)
        check(f > 2e-3, 'Demo-Boxplot.png shows the fill %d of column %d on %.2f %% of it' % (colour, col, 100 * f))


def check_stereo():
    k = keys['STEREONET_CMD']
    joints = sheet('Orientations.VnDat')
    strike = np.radians(column(joints, int(k[('STEREO', 'STRIKE_COLUMN')])))
    dip = np.radians(column(joints, int(k[('STEREO', 'DIP_COLUMN')])))
    extents, its = items('Demo-Stereo.Vn2D')
    girdle = k[('STEREO', 'BEST_FIT_CIRCLE_STYLE')].split('/')
    circles = [i for i in its if i.layer == 'Great Circles' and i.cls == 'TZbPolyline'
               and not (i.colour == int(girdle[2]) and i.width == int(girdle[1]))]
    check(len(circles) == len(joints), 'Demo-Stereo: %d great circles for %d joints' % (len(circles), len(joints)))
    # A plane's circle starts on the primitive at its strike (right-hand rule).
    starts = [c.v[0] for c in circles]
    off = max(nearest(starts, (500 * (math.sin(s) + 1), 500 * (math.cos(s) + 1))) for s in strike)
    check(off < 1e-6, 'Demo-Stereo: every joint\'s circle starts at its strike on the primitive (worst %.2g)' % off)
    # Poles: trend strike - 90, angle from the vertical the dip.
    trend = strike - math.pi / 2
    v = np.stack([np.sin(dip) * np.cos(trend), np.sin(dip) * np.sin(trend), np.cos(dip)], axis=1)
    w = np.sort(np.linalg.eigh(v.T @ v)[0])[::-1]
    w = w / w.sum()
    table = {i.text[0]: i.text[1] for i in its if i.cls == 'TABLE_ROW'}
    shown = [float(table.get(name, 'nan').replace(',', '')) for name in ('1st Eigenvalue:', '2nd Eigenvalue:', '3rd Eigenvalue:')]
    check(all(abs(a - round(b, 3)) < 1e-9 for a, b in zip(shown, w)),
          'Demo-Stereo: the table\'s eigenvalues %s are numpy.linalg.eigh\'s %s' % (shown, [round(x, 3) for x in w]))
    im = picture('Demo-Stereo.png')
    not_one_colour(im, 'Demo-Stereo.png')
    W, H = im.size
    x0, y0, x1, y1 = extents
    bx, by = 0.05 * (x1 - x0), 0.05 * (y1 - y0)
    x0, x1, y0, y1 = x0 - bx, x1 + bx, y0 - by, y1 + by
    px = im.load()
    background = (255, 255, 255)
    missing = 0
    for a in range(0, 360, 3):
        x, y = 500 + 500 * math.cos(math.radians(a)), 500 + 500 * math.sin(math.radians(a))
        cx = round((x - x0) / (x1 - x0) * (W - 1))
        cy = round((y1 - y) / (y1 - y0) * (H - 1))
        hit = any(px[cx + dx, cy + dy] != background for dx in range(-2, 3) for dy in range(-2, 3)
                  if 0 <= cx + dx < W and 0 <= cy + dy < H)
        missing += not hit
    check(missing == 0, 'Demo-Stereo.png: the primitive circle is drawn at its pixels (%d of 120 places are background)' % missing)


def check_ternmap():
    k = keys['TERNMAP_CMD']
    sites = sheet('Ternary_Sites.VnDat')
    extents, its = items('Demo-Ternmap.Vn2D')
    # The project's 2D size: the diagonal of its dimensions, kept in the database.
    db = sqlite3.connect(os.path.join(folder, 'Example_Project.sqlite'))
    d = dict(db.execute("SELECT Item, Value FROM ProjectInfo WHERE Category = 'Dimensions'").fetchall())
    db.close()
    size = math.hypot(float(d.get('XMax', 0)) - float(d.get('XMin', 0)), float(d.get('YMax', 0)) - float(d.get('YMin', 0)))
    check(size > 0, 'Demo-Ternmap: the project\'s 2D size is %.1f' % size)
    w = size * float(k[('TERNARY_MAP', 'WIDTH')]) / 100
    h = size * float(k[('TERNARY_MAP', 'HEIGHT')]) / 100
    xc, yc, fc = (int(k[('TERNARY_MAP', key)]) for key in ('X_COLUMN', 'Y_COLUMN', 'FILE_COLUMN'))
    upper, left, right = (int(k[('TERNARY', key)]) for key in ('UPPER_COLUMN', 'LEFT_COLUMN', 'RIGHT_COLUMN'))
    symbols = [i.v[0] for i in its if i.layer == 'Points' and i.cls == 'TZbSymbol']
    placed = 0
    for r in sites:
        x, y = float(r[xc - 1]), float(r[yc - 1])
        box = (x - w / 2, y - h / 2, x + w / 2, y + h / 2)
        inside = [i for i in its if i.v and all(box[0] - 1e-6 <= p[0] <= box[2] + 1e-6 and box[1] - 1e-6 <= p[1] <= box[3] + 1e-6
                                                for p in i.v)]
        # The triangle's outline gives the diagram's rescaling: its corners are (0, 0), (1000, 0), (500, 866).
        outline = [i for i in inside if len(i.v) >= 3 and i.cls in ('TZbPolyfill', 'TZbPolyline')
                   and max(p[1] for p in i.v) - min(p[1] for p in i.v) > 0.3 * h]
        if not inside or not outline:
            check(False, 'Demo-Ternmap: a diagram inside the rectangle of %s' % r[1])
            continue
        placed += 1
        tri = outline[0].v
        x0, x1 = min(p[0] for p in tri), max(p[0] for p in tri)
        y0, y1 = min(p[1] for p in tri), max(p[1] for p in tri)
        base = sorted(tri, key=lambda p: p[1])[:2]
        apex = max(tri, key=lambda p: p[1])
        side = abs(base[1][0] - base[0][0])
        # to the item list's 12 significant digits of coordinates in the millions
        check(abs(base[0][1] - base[1][1]) < 1e-7 * side and abs(apex[0] - (base[0][0] + base[1][0]) / 2) < 1e-7 * side
              and abs((apex[1] - base[0][1]) / side - 0.866) < 1e-7,
              'Demo-Ternmap: %s: the triangle keeps its shape (height / side %.9f, the diagram\'s 0.866)'
              % (r[1], (apex[1] - base[0][1]) / side))
        to_map = lambda u, v: (x0 + u / 1000 * (x1 - x0), y0 + v / 866 * (y1 - y0))
        grains = sheet(r[fc - 1])
        worst = 0.0
        for g in grains:
            uu, ll, rr = float(g[upper - 1]), float(g[left - 1]), float(g[right - 1])
            s = uu + ll + rr
            worst = max(worst, nearest(symbols, to_map((1 - ll / s - uu / s / 2) * 1000, 866 * uu / s)))
        check(worst < 1e-6 * w, 'Demo-Ternmap: %s: every sample of %s where its sand, silt and clay put it (worst %.2g)'
              % (r[1], r[fc - 1], worst))
        in_box = sum(1 for p in symbols if box[0] <= p[0] <= box[2] and box[1] <= p[1] <= box[3])
        check(in_box == len(grains), 'Demo-Ternmap: %s: %d symbols in its rectangle for %d samples' % (r[1], in_box, len(grains)))
    check(placed == len(sites), 'Demo-Ternmap: %d diagrams for %d sites' % (placed, len(sites)))
    boxes = [(float(r[xc - 1]) - w / 2, float(r[yc - 1]) - h / 2, float(r[xc - 1]) + w / 2, float(r[yc - 1]) + h / 2)
             for r in sites]
    extras = ('Borehole Location Map.', 'Title', 'North Arrow', 'Scalebar')
    diagrams = [i for i in its if not i.layer.startswith(extras)]
    outside = [i for i in diagrams if i.v and not any(all(b[0] - 1e-6 <= p[0] <= b[2] + 1e-6 and b[1] - 1e-6 <= p[1] <= b[3] + 1e-6
                                                           for p in i.v) for b in boxes)]
    check(not outside, 'Demo-Ternmap: no diagram item outside the sites\' rectangles (%d)' % len(outside))
    # The boreholes from the database: a collar marker at each and its name east of it.
    db = sqlite3.connect(os.path.join(folder, 'Example_Project.sqlite'))
    holes = db.execute('SELECT Name, Easting, Northing FROM Location WHERE Enabled').fetchall()
    db.close()
    markers = [i.v[0] for i in its if i.layer.startswith('Borehole Location Map.') and i.cls == 'TZbSymbol']
    names = {' '.join(i.text).strip(): i for i in its if i.layer.startswith('Borehole Location Map.') and i.cls in ('TZbText', 'TZbAnchorText')}
    triangles = [i.v for i in diagrams if i.cls == 'TZbPolyfill' and len(i.v) == 3]
    for name, x, y in holes:
        check(nearest(markers, (x, y)) < 1e-6, 'Demo-Ternmap: a collar marker at %s' % name)
        label = next((t for n, t in names.items() if name in n), None)
        check(label is not None and label.v[0][0] > x, 'Demo-Ternmap: the name %s east of its collar' % name)
    titles = [' '.join(i.text) for i in its if i.layer == 'Title' and i.cls == 'TZbText']
    check(any(k[('PERI2D', 'TITLE_PRIMARY')] in t for t in titles), 'Demo-Ternmap: the title %s' % titles)
    check(any(i.layer == 'North Arrow' for i in its), 'Demo-Ternmap: a north arrow')
    check(any(i.layer == 'Scalebar' for i in its), 'Demo-Ternmap: a scale bar')
    not_one_colour(picture('Demo-Ternmap.png'), 'Demo-Ternmap.png')


for step in (check_scatter, check_piper, check_boxes, check_stereo, check_ternmap):
    try:
        step()
    except Exception as e:  # one chart that cannot be read must not hide the others' findings
        check(False, '%s: %s: %s' % (step.__name__, type(e).__name__, e))
print('chart checks: %d failed' % len(failures))
sys.exit(1 if failures else 0)
