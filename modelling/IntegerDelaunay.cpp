#include "modelling/IntegerDelaunay.h"

#include "core/Geometry.h"

#include <algorithm>
#include <climits>
#include <cmath>

TInteger_Delaunay::TInteger_Delaunay() { Pts.assign(3, TInt_Point{}); }

void TInteger_Delaunay::Add_Control_Point(std::int32_t X, std::int32_t Y) { Pts.push_back({X, Y}); }

void TInteger_Delaunay::Add_Triangle(int a, int b, int c)
{
    if (a == b || b == c || a == c) return;
    int v[3] = {a, b, c};
    std::sort(v, v + 3);
    for (const TTriplet& t : Triplets)
        if (t.V1 == v[0] && t.V2 == v[1] && t.V3 == v[2]) return;
    const TInt_Point& pa = Pts[static_cast<std::size_t>(v[0])];
    const TInt_Point& pb = Pts[static_cast<std::size_t>(v[1])];
    const TInt_Point& pc = Pts[static_cast<std::size_t>(v[2])];
    const double Ax = pa.X, Ay = pa.Y, Bx = pb.X, By = pb.Y, Cx = pc.X, Cy = pc.Y;
    if ((Ax == Bx && Ay == By) || (Bx == Cx && By == Cy) || (Ax == Cx && Ay == Cy)) return;
    const double m = 2 * (Ax * (By - Cy) + Bx * (Cy - Ay) + Cx * (Ay - By));
    if (m == 0) return;
    // Relative to A, which is the same centre with less cancellation for far corners.
    const double bx = Bx - Ax, by = By - Ay, cx = Cx - Ax, cy = Cy - Ay;
    const double sb = bx * bx + by * by, sc = cx * cx + cy * cy;
    const double CCx = Round_Half_Even(Ax + (sb * cy - sc * by) / m);
    const double CCy = Round_Half_Even(Ay + (sc * bx - sb * cx) / m);
    const double area = std::fabs((Ax - Cx) * (By - Ay) - (Ax - Bx) * (Cy - Ay)) / 2;
    if (Round_Half_Even(area) == 0) return;
    const double ab = std::hypot(Bx - Ax, By - Ay), bc = std::hypot(Cx - Bx, Cy - By), ca = std::hypot(Ax - Cx, Ay - Cy);
    Triplets.push_back({v[0], v[1], v[2], CCx, CCy, ab * bc * ca / (4 * area)});
}

bool TInteger_Delaunay::Process()
{
    if (Pts.size() < 6) return false;
    std::int64_t minX = INT_MAX, maxX = -INT_MAX, minY = INT_MAX, maxY = -INT_MAX;
    for (std::size_t i = 3; i < Pts.size(); ++i) {
        minX = std::min<std::int64_t>(minX, Pts[i].X), maxX = std::max<std::int64_t>(maxX, Pts[i].X);
        minY = std::min<std::int64_t>(minY, Pts[i].Y), maxY = std::max<std::int64_t>(maxY, Pts[i].Y);
    }
    if (maxX == minX || maxY == minY) return false;
    // A lattice triangle that is kept has an area of at least 1 and sides of at most the
    // diagonal L, so its circumradius is at most L^3 / 4: the corners stand outside every such
    // circle (capped where 32-bit corners would overflow).
    const double L = std::hypot(static_cast<double>(maxX - minX), static_cast<double>(maxY - minY));
    const double R = std::min(L * L * L / 4 + 2 * L + 10, 2.0e8);
    const double mx = (static_cast<double>(minX) + static_cast<double>(maxX)) / 2;
    const double my = (static_cast<double>(minY) + static_cast<double>(maxY)) / 2;
    // An equilateral triangle whose inscribed circle has radius 2R about the middle.
    const double s3 = std::sqrt(3.0);
    auto corner = [](double v) { return static_cast<std::int32_t>(std::llround(v)); };
    Pts[0] = {corner(mx), corner(my - 4 * R)};
    Pts[1] = {corner(mx - 2 * s3 * R), corner(my + 2 * R)};
    Pts[2] = {corner(mx + 2 * s3 * R), corner(my + 2 * R)};

    Triplets.clear();
    Add_Triangle(0, 1, 2);
    struct TEdge {
        int A, B;
    };
    std::vector<TEdge> edges;
    for (int i = 3; i < static_cast<int>(Pts.size()); ++i) {
        edges.clear();
        const double px = Pts[static_cast<std::size_t>(i)].X, py = Pts[static_cast<std::size_t>(i)].Y;
        auto toggle = [&](int a, int b) {
            if (a > b) std::swap(a, b);
            for (TEdge& e : edges)
                if (e.A == a && e.B == b) {
                    e.A = -1;
                    return;
                }
            edges.push_back({a, b});
        };
        for (TTriplet& t : Triplets) {
            if (t.V1 < 0) continue;
            if (std::hypot(px - t.CCx, py - t.CCy) < t.CCr) {
                toggle(t.V1, t.V2);
                toggle(t.V2, t.V3);
                toggle(t.V1, t.V3);
                t.V1 = -1;
            }
        }
        Triplets.erase(std::remove_if(Triplets.begin(), Triplets.end(), [](const TTriplet& t) { return t.V1 < 0; }),
                       Triplets.end());
        for (const TEdge& e : edges)
            if (e.A >= 0) Add_Triangle(e.A, e.B, i);
    }
    Triplets.erase(std::remove_if(Triplets.begin(), Triplets.end(), [](const TTriplet& t) { return t.V1 < 3; }),
                   Triplets.end());
    return !Triplets.empty();
}
