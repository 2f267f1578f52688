#!/usr/bin/env python3
"""Ordinary kriging of one node, solved with numpy, as the outside reference of the kriging
tests. One case per input line:

    type nugget sill major_range minor_range minor_direction node_x node_y | x y z ; x y z ; ...

Covariances are C0 - gamma(direction, h) over C0 = sill + nugget, with gamma the model
variogram (0/1 exponential, 2/3 Gaussian, 4/5 linear, 6/7 spherical) capped at the sill plus
the nugget, and the range of the offset's azimuth on the ellipse of the two ranges. Negative
weights are dropped and the rest rescaled; a scaled kriging variance above 10 gives the
inverse-distance-squared mean. Prints one estimate per line, full precision.
"""
import math
import sys

import numpy as np


def direction(dx, dy):
    if abs(dx) >= abs(60 * dy):
        return 90.0
    d = math.atan(dx / dy) * 57.29578
    if d < 0:
        d += 180
    if d >= 180:
        d -= 180
    return d


def model_range(a, b, m, azimuth):
    theta = azimuth - m
    while theta < 0:
        theta += 360
    theta = math.radians(theta)
    c = b * b * math.sin(theta) ** 2 + a * a * math.cos(theta) ** 2
    return a if c == 0 else math.sqrt(a * a * b * b / c)


def gamma(t, n, s, r, h):
    if not r > 0:
        g = s if h > 0 else 0.0
    elif t in (0, 1):
        g = s * (1 - math.exp(-h / r))
    elif t in (2, 3):
        g = s * (1 - math.exp(-(h * h) / (r * r)))
    elif t in (4, 5):
        g = s if h > r else s * h / r
    elif t in (6, 7):
        g = s if h > r else s * (1.5 * h / r - 0.5 * (h / r) ** 3)
    else:
        g = 0.0
    g = min(g, s) + n
    return max(g, 0.0)


def krige(t, n, s, a, b, m, x0, y0, pts):
    c0 = s + n
    rng = (lambda dx, dy: a) if a == b else (lambda dx, dy: model_range(a, b, m, direction(dx, dy)))
    cov = lambda dx, dy: (c0 - gamma(t, n, s, rng(dx, dy), math.hypot(dx, dy))) / c0
    k = len(pts)
    K = np.zeros((k + 1, k + 1))
    r = np.zeros(k + 1)
    for i, (xi, yi, _) in enumerate(pts):
        for j, (xj, yj, _) in enumerate(pts):
            K[i, j] = 1.0 if i == j else cov(xi - xj, yi - yj)
        K[i, k] = K[k, i] = 1.0
        r[i] = cov(xi - x0, yi - y0)
    r[k] = 1.0
    w = np.linalg.solve(K, r)
    variance = 1.0 - float(w @ r)
    if 100 * variance > 1000:
        d2 = [(x - x0) ** 2 + (y - y0) ** 2 for x, y, _ in pts]
        return sum(z / d for (_, _, z), d in zip(pts, d2)) / sum(1 / d for d in d2)
    kept = np.clip(w[:k], 0, None)
    return float(sum(kw * z for kw, (_, _, z) in zip(kept, pts)) / kept.sum())


for line in sys.stdin:
    if not line.strip():
        continue
    head, tail = line.split("|")
    t, n, s, a, b, m, x0, y0 = (float(v) for v in head.split())
    pts = [tuple(float(v) for v in p.split()) for p in tail.split(";") if p.strip()]
    print(repr(krige(int(t), n, s, a, b, m, x0, y0, pts)))
