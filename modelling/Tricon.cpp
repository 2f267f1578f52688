/*
 * Draws contour lines over a network of triangles. Corners are mapped to an integer frame so that
 * segment ends can be matched exactly. Each level then cuts a triangle into at most one segment,
 * indexes the segments by end point, draws isolated ones as lines and chains the rest into
 * polylines. Segments is refilled for each level and TLevel_Run refers to it, so the index must be
 * rebuilt after a refill and before any neighbour query. Clearing In_Use when a segment is drawn
 * keeps it out of later chains.
 */
#include "modelling/Tricon.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "modelling/Contour_Levels.h"
#include "modelling/ModPlot.h"
#include "plot2d/GPrime.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Devavu.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

constexpr double Frame = 30000;

std::uint64_t Key(std::int32_t x, std::int32_t y)
{
    // y goes through uint32 so that a negative value cannot spread its sign bits over the half
    // that holds x. (1, 2) gives 4294967298.
    return (std::uint64_t(std::uint32_t(x)) << 32) | std::uint32_t(y);
}

struct TLevel_Run {
    std::vector<tricon_object::TSegment>& s;
    // The segments at each end point, in list order.
    std::unordered_map<std::uint64_t, std::vector<int>> at;

    void Index()
    {
        at.clear();
        at.reserve(s.size() * 2);
        for (int i = 0; i < int(s.size()); ++i) {
            at[Key(s[i].X1, s[i].Y1)].push_back(i);
            std::vector<int>& b = at[Key(s[i].X2, s[i].Y2)];
            if (b.empty() || b.back() != i) b.push_back(i);
        }
    }
    // A key not seen before gets an empty list. Adding one may rehash the map, but references to
    // its lists stay valid, which the callers holding two at once rely on.
    const std::vector<int>& Bucket(std::int32_t x, std::int32_t y) { return at[Key(x, y)]; }
    void Count_Neighbours()
    {
        for (int i = 0; i < int(s.size()); ++i) {
            const std::vector<int>& a = Bucket(s[i].X1, s[i].Y1);
            const std::vector<int>& b = Bucket(s[i].X2, s[i].Y2);
            int n = 0;
            for (int j : a) n += j != i;
            // A segment touching both ends was counted in the first loop, so it is skipped here.
            for (int j : b) n += j != i && std::find(a.begin(), a.end(), j) == a.end();
            s[i].Neighbours = n;
        }
    }
    // The first other in-use segment touching either end of i; -1 when none.
    int First_In_Use_Neighbour(int i)
    {
        int best = -1;
        for (const std::vector<int>* b : {&Bucket(s[i].X1, s[i].Y1), &Bucket(s[i].X2, s[i].Y2)})
            for (int j : *b)
                if (j != i && s[j].In_Use && (best < 0 || j < best)) best = j;
        return best;
    }
    // The first other in-use segment with (x, y) as an end; -1 when none.
    int Next_At(int i, std::int32_t x, std::int32_t y)
    {
        for (int j : Bucket(x, y))
            if (j != i && s[j].In_Use) return j;
        return -1;
    }
};

void Swap_Ends(tricon_object::TSegment& g)
{
    std::swap(g.X1, g.X2);
    std::swap(g.Y1, g.Y2);
}

} // namespace

void tricon_object::contour_triangles(std::int64_t layer, std::vector<triangle_item_type>& triangles, TGPrime& diagram)
{
    contour_triangles(layer, triangles, diagram, ModPlot);
}

// Works on the caller's triangles in place: their X and Y are in frame units afterwards, so a
// second call on the same list would take those for map coordinates. The return after a failed
// level table leaves them changed as well.
void tricon_object::contour_triangles(std::int64_t layer, std::vector<triangle_item_type>& triangles, TGPrime& diagram,
                                      const TModPlot_Rec& mp)
{
    if (!mp.Include_Contours || triangles.empty()) return;
    double x0 = 1e27, x1 = -1e27, y0 = 1e27, y1 = -1e27, z0 = 1e27, z1 = -1e27;
    for (const triangle_item_type& t : triangles)
        for (const xyz_type* p : {&t.P1, &t.P2, &t.P3}) {
            x0 = std::min(x0, p->X), x1 = std::max(x1, p->X);
            y0 = std::min(y0, p->Y), y1 = std::max(y1, p->Y);
            if (p->Z > -9.99999e26) z0 = std::min(z0, p->Z), z1 = std::max(z1, p->Z);
        }
    const double xs = x1 - x0, ys = y1 - y0;
    // A network without width or height has no frame to map onto.
    if (!(xs > 0) || !(ys > 0)) return;
    for (triangle_item_type& t : triangles)
        for (xyz_type* p : {&t.P1, &t.P2, &t.P3}) {
            // Rounded to whole frame units: with x0 = 1000 and xs = 500, X = 1250 becomes 15000,
            // and real_x turns 15000 back into 1250.
            p->X = std::nearbyint((p->X - x0) / xs * Frame);
            p->Y = std::nearbyint((p->Y - y0) / ys * Frame);
        }
    if (mp.Omit_Low_Contours && mp.Low_Contour_Cutoff > z0) z0 = mp.Low_Contour_Cutoff;
    if (mp.Omit_High_Contours && mp.High_Contour_Cutoff < z1) z1 = mp.High_Contour_Cutoff;
    TContour_Lookup_List levels;
    if (!Create_Contour_Lookup_Table(mp.Contour_Interval_Method, mp.Contour_Table_Name, z0, z1, mp.Minor_Interval,
                                     mp.Major_Interval, mp.Label_Contours, mp.Major_Contour_Ltype,
                                     mp.Minor_Contour_Ltype, !mp.Manual_Decimals, mp.Contour_Label_Decimals,
                                     mp.Logarithmic_Subdivisions, levels))
        return;
    double font_size = mp.Font_Size, label_spacing = mp.Label_Spacing;
    if (mp.Label_Contours) {
        const double d = std::hypot(xs, ys);
        // Sizes are percentages of the network's diagonal: 2 on a diagonal of 1000 gives 20.
        font_size = d * mp.Font_Size * 0.01;
        label_spacing = d * mp.Label_Spacing * 0.01;
    }
    const auto real_x = [&](double x) { return x0 + x / Frame * xs; };
    const auto real_y = [&](double y) { return y0 + y / Frame * ys; };

    TLevel_Run run{Segments, {}};
    std::vector<std::pair<std::int32_t, std::int32_t>> buffer;
    for (const contour_description_type& level : levels) {
        Segments.clear();
        const double L = level.z;
        if (mp.Skip_Zero_Contour && std::fabs(L) < 1e-5) continue;
        Devavu_Say("Interval = " + Float_To_Text(L, 6));
        for (const triangle_item_type& t : triangles) {
            const double a = t.P1.Z, b = t.P2.Z, c = t.P3.Z;
            if (std::fabs(a - b) < 1e-6 && std::fabs(b - c) < 1e-6) continue;
            if (L > std::max({a, b, c}) || L < std::min({a, b, c})) continue;
            // Two equal corners would give a zero divisor. With heights 10, 10, 20 and level 15,
            // tt becomes 5 / 0.000001, far above 1, so the edge P1-P2 is passed over and the other
            // two give the segment.
            const double e = (a == b || b == c || a == c) ? 1e-6 : 0;
            const auto on = [](const xyz_type& p, const xyz_type& q, double f) {
                return std::pair<std::int32_t, std::int32_t>(std::int32_t(std::nearbyint(p.X + (q.X - p.X) * f)),
                                                             std::int32_t(std::nearbyint(p.Y + (q.Y - p.Y) * f)));
            };
            std::pair<std::int32_t, std::int32_t> A, B;
            bool got = false;
            const double tt = (L - a) / (b - a + e);
            // The ends of P1-P2 are excluded; a level through P1 or P2 is left to the other two
            // edges. With heights 10, 20, 30 and level 15, tt is 0.5 and r is 0.25, so the segment
            // runs from P1-P2 to P1-P3.
            if (tt > 0 && tt < 1) {
                A = on(t.P1, t.P2, tt);
                const double r = (L - a) / (c - a + e);
                if (r >= 0 && r <= 1) {
                    B = on(t.P1, t.P3, r);
                    got = true;
                } else {
                    const double m = (L - b) / (c - b + e);
                    if (m >= 0 && m <= 1) B = on(t.P2, t.P3, m), got = true;
                }
            } else {
                const double s = (L - a) / (c - a + e);
                if (s >= 0 && s <= 1) {
                    A = on(t.P1, t.P3, s);
                    const double m = (L - b) / (c - b + e);
                    if (m >= 0 && m <= 1) B = on(t.P2, t.P3, m), got = true;
                }
            }
            if (got && A != B) Segments.push_back({A.first, A.second, B.first, B.second, true, 0});
        }
        if (!Segments.empty()) {
            run.Index();
            run.Count_Neighbours();
            // A segment without neighbours belongs to no chain, so it is drawn alone, as a line
            // without a label.
            for (TSegment& g : Segments)
                if (g.In_Use && g.Neighbours == 0) {
                    TZbObjectFactory::Save_Line(&diagram, layer, level.line, real_x(g.X1), real_y(g.Y1), real_x(g.X2),
                                                real_y(g.Y2), true);
                    g.In_Use = false;
                }
            // Follows a chain from the second end of start until no unused segment touches it.
            // Each pass uses up a segment, so a closed ring ends as well, back at its first point.
            const auto trace = [&](int start) {
                buffer.clear();
                buffer.push_back({Segments[start].X1, Segments[start].Y1});
                buffer.push_back({Segments[start].X2, Segments[start].Y2});
                Segments[start].In_Use = false;
                int cur = start;
                for (;;) {
                    const int next = run.Next_At(cur, Segments[cur].X2, Segments[cur].Y2);
                    if (next < 0) break;
                    TSegment& n = Segments[next];
                    // Turned so that it begins where the last one ended. Both ends are in the
                    // index, so the swap leaves the index valid.
                    if (n.X1 != Segments[cur].X2 || n.Y1 != Segments[cur].Y2) Swap_Ends(n);
                    buffer.push_back({n.X2, n.Y2});
                    n.In_Use = false;
                    cur = next;
                }
                if (buffer.size() < 2) return;
                // The points travel to Save_Polyline through the diagram's shared list, which must
                // be cleared first.
                diagram.XyList.Clear();
                for (const auto& [x, y] : buffer) diagram.XyList.Add({real_x(x), real_y(y)});
                TZbObjectFactory::Save_Polyline(&diagram, layer, level.line,
                                                {.Caption = level.label_it ? level.lab : std::string(),
                                                 .Caption_Font_Color = mp.Font_Color,
                                                 .Caption_Font_Size = font_size,
                                                 .Caption_Opaque = mp.Opaque,
                                                 .Caption_Background = mp.Opaque_Color,
                                                 .Caption_Spacing = label_spacing,
                                                 .Appendage_Size = font_size / 2,
                                                 .Appendage_Spacing = font_size,
                                                 .Symbol_Number = 14});
            };
            // Chains from two-neighbour starts; a segment that fails the test never passes later.
            for (int i = 0; i < int(Segments.size()); ++i) {
                TSegment& g = Segments[i];
                if (!g.In_Use || g.Neighbours != 2) continue;
                const int j = run.First_In_Use_Neighbour(i);
                if (j < 0) continue;
                const TSegment& n = Segments[j];
                // trace leaves through X2, Y2, so g is turned when its first end is the one that
                // touches the neighbour.
                if ((g.X1 == n.X1 && g.Y1 == n.Y1) || (g.X1 == n.X2 && g.Y1 == n.Y2)) Swap_Ends(g);
                trace(i);
            }
            // Picks up what is left, such as chain ends with one neighbour and branches, which the
            // loop above does not start from.
            for (int i = 0; i < int(Segments.size()); ++i)
                if (Segments[i].In_Use) trace(i);
        }
        if (z1 - z0 > 1e-7) Devavu_Percent(L - z0, z1 - z0);
    }
}

void Contour_Triangle_Network(std::int64_t layer, std::vector<triangle_item_type>& triangles, TGPrime& diagram)
{
    tricon_object t;
    t.contour_triangles(layer, triangles, diagram);
}
