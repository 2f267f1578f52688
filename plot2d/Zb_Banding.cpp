#include "plot2d/Zb_Banding.h"

#include <algorithm>

namespace {

// A triangle cut by two levels has at most five corners.
struct TRing {
    xyz_type P[6];
    size_t N = 0;
};

xyz_type At_Level(const xyz_type& a, const xyz_type& b, double level)
{
    const double t = (level - a.Z) / (b.Z - a.Z);
    return {a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y), level};
}

// Keeps the part of the ring on one side of the level (above when keep_above).
TRing Cut(const TRing& ring, double level, bool keep_above)
{
    TRing out;
    const size_t n = ring.N;
    auto inside = [&](const xyz_type& p) { return keep_above ? p.Z >= level : p.Z <= level; };
    // Neighbours that come out equal (a corner exactly on the level) are kept once.
    auto add = [&](const xyz_type& p) {
        if (out.N == 0 || out.P[out.N - 1].X != p.X || out.P[out.N - 1].Y != p.Y)
            out.P[out.N++] = p;
    };
    for (size_t i = 0; i < n; ++i) {
        const xyz_type& cur = ring.P[i];
        const xyz_type& next = ring.P[(i + 1) % n];
        const bool ci = inside(cur), ni = inside(next);
        if (ci)
            add(cur);
        if (ci != ni)
            add(At_Level(cur, next, level));
    }
    while (out.N > 1 && out.P[0].X == out.P[out.N - 1].X && out.P[0].Y == out.P[out.N - 1].Y)
        --out.N;
    return out;
}

}  // namespace

TBand_Parts Band_Part_Of_Triangle(const xyz_type& A, const xyz_type& B, const xyz_type& C, double Lo, double Hi)
{
    TBand_Parts parts;
    const double z1 = std::min({A.Z, B.Z, C.Z});
    const double z3 = std::max({A.Z, B.Z, C.Z});
    if (z1 >= Lo && z3 <= Hi) {
        parts.Items[0] = TBand_Triangle{A, B, C};
        parts.Count = 1;
        return parts;
    }
    if (z1 >= Hi || z3 < Lo)
        return parts;
    TRing ring;
    ring.P[0] = A;
    ring.P[1] = B;
    ring.P[2] = C;
    ring.N = 3;
    if (z1 < Lo)
        ring = Cut(ring, Lo, true);
    if (ring.N >= 3 && z3 > Hi)
        ring = Cut(ring, Hi, false);
    for (size_t i = 1; i + 1 < ring.N; ++i)
        parts.Items[parts.Count++] = {ring.P[0], ring.P[i], ring.P[i + 1]};
    return parts;
}

TClass_Index::TClass_Index(const TColorfill_Array& Classes) : fClasses(Classes)
{
    for (size_t i = 1; i < Classes.size() && fSorted; ++i)
        fSorted = Classes[i - 1].Min <= Classes[i].Min && Classes[i - 1].Max <= Classes[i].Max;
}

std::pair<size_t, size_t> TClass_Index::Span(double Lo, double Hi) const
{
    if (!fSorted)
        return {0, fClasses.size()};
    const auto first = std::lower_bound(fClasses.begin(), fClasses.end(), Lo,
                                        [](const TColorfill_interval& c, double v) { return c.Max < v; });
    const auto last = std::upper_bound(fClasses.begin(), fClasses.end(), Hi,
                                       [](double v, const TColorfill_interval& c) { return v < c.Min; });
    const auto a = static_cast<size_t>(first - fClasses.begin());
    const auto b = static_cast<size_t>(last - fClasses.begin());
    return {a, std::max(a, b)};
}

std::pair<size_t, size_t> TClass_Index::Span(double Lo, double Hi, THint& Hint) const
{
    const size_t n = fClasses.size();
    if (!fSorted)
        return {0, n};
    const size_t a = Hint.First, b = Hint.Last;
    // a is the first class with Max >= Lo, b the first with Min > Hi, as the halving finds them.
    if (Hint.Set && (a == 0 || fClasses[a - 1].Max < Lo) && (a == n || !(fClasses[a].Max < Lo)) &&
        (b == 0 || !(Hi < fClasses[b - 1].Min)) && (b == n || Hi < fClasses[b].Min))
        return {a, std::max(a, b)};
    const auto first = std::lower_bound(fClasses.begin(), fClasses.end(), Lo,
                                        [](const TColorfill_interval& c, double v) { return c.Max < v; });
    const auto last = std::upper_bound(fClasses.begin(), fClasses.end(), Hi,
                                       [](double v, const TColorfill_interval& c) { return v < c.Min; });
    Hint.First = static_cast<size_t>(first - fClasses.begin());
    Hint.Last = static_cast<size_t>(last - fClasses.begin());
    Hint.Set = true;
    return {Hint.First, std::max(Hint.First, Hint.Last)};
}
