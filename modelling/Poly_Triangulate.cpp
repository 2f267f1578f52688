/*
 * Cleans a polygon's outline and cuts it into triangles by ears and diagonals. Triangulate passes
 * the cleaned vertices to Triangulate_List, which shortens its own copy of the list and calls
 * itself for the part split off. All levels append to the same result and add to the same tricnt.
 * Area stands apart and uses no state.
 */
#include "modelling/Poly_Triangulate.h"

#include <cmath>

namespace {

struct TPrepPt {
    double x, y;
    bool Delete;
};

bool Same(const xy_type& a, const xy_type& b) { return std::fabs(a.X - b.X) <= 1e-7 && std::fabs(a.Y - b.Y) <= 1e-7; }

double Cross(const xy_type& o, const xy_type& a, const xy_type& b)
{
    return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

std::vector<xy_type> Prepare(const TfPoints& in)
{
    std::vector<TPrepPt> kept;
    if (in.empty()) return {};
    kept.push_back({in[0].X, in[0].Y, false});
    for (size_t i = 1; i < in.size(); ++i)
        if (!Same(in[i], in[i - 1])) kept.push_back({in[i].X, in[i].Y, false});
    // A closed outline repeats its first point at the end; that copy goes, as the neighbours below
    // wrap round by modulo.
    if (in.size() > 1 && Same(in.back(), in.front()) && kept.size() > 1) kept.pop_back();
    const size_t n = kept.size();
    for (size_t i = 0; i < n && n >= 3; ++i) {
        const TPrepPt& p = kept[(i + n - 1) % n];
        const TPrepPt& c = kept[i];
        const TPrepPt& q = kept[(i + 1) % n];
        const double cr = (c.x - p.x) * (q.y - p.y) - (c.y - p.y) * (q.x - p.x);
        // Points are only marked here, so each is judged against its neighbours in the full list.
        // For (0,0), (1,0), (2,0), (2,2), the cross product at (1,0) is 0 and that point is
        // dropped.
        if (std::fabs(cr) <= 1e-18) kept[i].Delete = true;
    }
    std::vector<xy_type> out;
    for (const TPrepPt& p : kept)
        if (!p.Delete) out.push_back({p.x, p.y});
    return out;
}

}  // namespace

TfTriList TfPolyToTri::Triangulate(const TfPoints& Points)
{
    TfTriList result;
    std::vector<xy_type> prepared = Prepare(Points);
    tricnt = 0;
    if (prepared.size() < 3) return result;
    // A polygon of n vertices splits into n - 2 triangles: 4 vertices give 2 triangles, stored as
    // 6 points.
    result.reserve(3 * (prepared.size() - 2));
    Triangulate_List(std::move(prepared), result);
    return result;
}

void TfPolyToTri::Triangulate_List(std::vector<xy_type> L, TfTriList& Result)
{
    while (L.size() > 2) {
        const int m = static_cast<int>(L.size());
        int a = 0;
        for (int i = 1; i < m; ++i)
            if (L[i].X < L[a].X) a = i;
        const int p = (a + m - 1) % m;
        const int n = (a + 1) % m;
        int b = -1;
        for (int i = 0; i < m; ++i) {
            if (i == p || i == a || i == n) continue;
            const double c1 = Cross(L[p], L[a], L[i]);
            const double c2 = Cross(L[a], L[n], L[i]);
            const double c3 = Cross(L[n], L[p], L[i]);
            // Accepting either sign makes the test work for both orientations; a vertex on the
            // ear's edge counts as inside.
            const bool inside = (c1 >= 0 && c2 >= 0 && c3 >= 0) || (c1 <= 0 && c2 <= 0 && c3 <= 0);
            if (inside && (b < 0 || L[i].X < L[b].X)) b = i;
        }
        if (b < 0) {
            Result.push_back(L[p]);
            Result.push_back(L[a]);
            Result.push_back(L[n]);
            // Counts points rather than triangles, in step with the size of Result.
            tricnt += 3;
            L.erase(L.begin() + a);
            continue;
        }
        int lo = a < b ? a : b;
        int hi = a < b ? b : a;
        // Both parts keep the two ends of the diagonal. With 6 vertices, a = 0 and b = 3, the call
        // takes 0,1,2,3 and L keeps 0,3,4,5. Since b is never a neighbour of a, both parts are
        // smaller than before, so the recursion ends.
        Triangulate_List(std::vector<xy_type>(L.begin() + lo, L.begin() + hi + 1), Result);
        L.erase(L.begin() + lo + 1, L.begin() + hi);
    }
}

double TfPolyToTri::Area(const TfPoints& contour)
{
    double s = 0;
    // Writing k + 1 < size avoids the unsigned wrap of size - 1 on an empty contour. The closed
    // unit square sums to 2 and gives 1.
    for (size_t k = 0; k + 1 < contour.size(); ++k)
        s += contour[k].X * contour[k + 1].Y - contour[k + 1].X * contour[k].Y;
    return s * 0.5;
}
