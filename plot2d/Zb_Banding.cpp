#include "plot2d/Zb_Banding.h"

#include <algorithm>

namespace {

using TRing = std::vector<xyz_type>;

xyz_type At_Level(const xyz_type& a, const xyz_type& b, double level)
{
    const double t = (level - a.Z) / (b.Z - a.Z);
    return {a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y), level};
}

// Keeps the part of the ring on one side of the level (above when keep_above).
TRing Cut(const TRing& ring, double level, bool keep_above)
{
    TRing out;
    const size_t n = ring.size();
    auto inside = [&](const xyz_type& p) { return keep_above ? p.Z >= level : p.Z <= level; };
    for (size_t i = 0; i < n; ++i) {
        const xyz_type& cur = ring[i];
        const xyz_type& next = ring[(i + 1) % n];
        const bool ci = inside(cur), ni = inside(next);
        if (ci)
            out.push_back(cur);
        if (ci != ni)
            out.push_back(At_Level(cur, next, level));
    }
    // Neighbours that came out equal (a corner exactly on the level) are kept once.
    TRing clean;
    for (const xyz_type& p : out)
        if (clean.empty() || clean.back().X != p.X || clean.back().Y != p.Y)
            clean.push_back(p);
    while (clean.size() > 1 && clean.front().X == clean.back().X && clean.front().Y == clean.back().Y)
        clean.pop_back();
    return clean;
}

}  // namespace

std::vector<TBand_Triangle> Band_Part_Of_Triangle(const xyz_type& A, const xyz_type& B, const xyz_type& C,
                                                  double Lo, double Hi)
{
    const double z1 = std::min({A.Z, B.Z, C.Z});
    const double z3 = std::max({A.Z, B.Z, C.Z});
    if (z1 >= Lo && z3 <= Hi)
        return {TBand_Triangle{A, B, C}};
    if (z1 >= Hi || z3 < Lo)
        return {};
    TRing ring{A, B, C};
    if (z1 < Lo)
        ring = Cut(ring, Lo, true);
    if (ring.size() >= 3 && z3 > Hi)
        ring = Cut(ring, Hi, false);
    std::vector<TBand_Triangle> parts;
    for (size_t i = 1; i + 1 < ring.size(); ++i)
        parts.push_back({ring[0], ring[i], ring[i + 1]});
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
