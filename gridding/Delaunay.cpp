/*
 * Builds a Delaunay triangulation of scattered points that carry two values, Z and G, and can
 * refine it. Points come in through Add_Point, which merges near-coincident ones with the help of
 * a hash of small cells. Create_TIN then sorts them into a favourable insertion order, seeds a
 * mesh with one triangle, inserts the rest one by one and copies the real triangles out. The mesh
 * takes its decisions from exact signs, so rounding cannot make it inconsistent. Subdivide_TIN
 * works on the finished triangles and takes new values from the data points. The first three
 * entries of Points are reserved, so data starts at index 3.
 */
#include "gridding/Delaunay.h"

#include "datasheet/Particle_Core.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// ------------------------------------------------------------------ exact predicates
// Orientation and in-circle signs: a floating-point evaluation with a forward error bound,
// and when that cannot decide, the same determinant in exact expansion arithmetic (sums of
// non-overlapping doubles). The bounds are those of the classic adaptive predicates.

constexpr double Epsilon = 1.1102230246251565e-16;  // 2^-53
// These factors belong to the exact sequence of operations in Orient and In_Circle. Rearranging
// the arithmetic there would need new bounds.
constexpr double Ccw_Err_Bound = (3.0 + 16.0 * Epsilon) * Epsilon;
constexpr double Icc_Err_Bound = (10.0 + 96.0 * Epsilon) * Epsilon;

// Gives x as the rounded sum and y as its rounding error, so that x + y equals a + b exactly,
// whichever operand is larger. This needs strict floating-point evaluation: a compiler allowed to
// reassociate would reduce y to zero and the exact predicates would lose their meaning.
inline void Two_Sum(double a, double b, double& x, double& y)
{
    x = a + b;
    const double bv = x - a;
    const double av = x - bv;
    y = (a - av) + (b - bv);
}

// Same result as Two_Sum in fewer operations, but it relies on a being at least as large as b in
// magnitude, or zero.
inline void Fast_Two_Sum(double a, double b, double& x, double& y)
{
    x = a + b;
    y = b - (x - a);
}

inline void Two_Diff(double a, double b, double& x, double& y)
{
    x = a - b;
    const double bv = a - x;
    const double av = x + bv;
    y = (a - av) + (bv - b);
}

inline void Two_Prod(double a, double b, double& x, double& y)
{
    x = a * b;
    // The fused operation rounds once, so it yields the rounding error of a * b exactly, barring
    // underflow and overflow.
    y = std::fma(a, b, -x);
}

using TExpansion = std::vector<double>;  // ascending magnitude, no zeros

// The exact difference as at most two components. Zeros are dropped, so an empty expansion stands
// for zero: 1 - 2^-60 gives {-2^-60, 1}, and equal arguments give {}.
TExpansion Diff_Expansion(double a, double b)
{
    double x = 0, y = 0;
    Two_Diff(a, b, x, y);
    TExpansion e;
    if (y != 0) e.push_back(y);
    if (x != 0) e.push_back(x);
    return e;
}

// e + b.
void Grow(TExpansion& e, double b)
{
    // q carries the running sum from the smallest component upwards, and the error of each
    // addition stays behind as a component. At most one is written per component read, so k cannot
    // overtake i and the work can be done in place.
    double q = b;
    std::size_t k = 0;
    for (std::size_t i = 0; i < e.size(); ++i) {
        double qn = 0, h = 0;
        Two_Sum(q, e[i], qn, h);
        if (h != 0) e[k++] = h;
        q = qn;
    }
    e.resize(k);
    if (q != 0) e.push_back(q);
}

TExpansion Sum(TExpansion e, const TExpansion& f)
{
    for (double b : f) Grow(e, b);
    return e;
}

TExpansion Negate(TExpansion e)
{
    for (double& v : e) v = -v;
    return e;
}

// Multiplies each component exactly into a high and a low part and carries the sum upwards in q.
// The result has up to twice as many components as e.
TExpansion Scale(const TExpansion& e, double b)
{
    TExpansion h;
    if (e.empty() || b == 0) return h;
    double q = 0, hh = 0;
    Two_Prod(e[0], b, q, hh);
    if (hh != 0) h.push_back(hh);
    for (std::size_t i = 1; i < e.size(); ++i) {
        double p1 = 0, p0 = 0, s = 0;
        Two_Prod(e[i], b, p1, p0);
        Two_Sum(q, p0, s, hh);
        if (hh != 0) h.push_back(hh);
        Fast_Two_Sum(p1, s, q, hh);
        if (hh != 0) h.push_back(hh);
    }
    if (q != 0) h.push_back(q);
    return h;
}

// Fewer components, same value.
void Compress(TExpansion& e)
{
    // Two passes: the first runs from the largest component down and gathers what it can into g,
    // filled from the top. The second runs back up and writes the result to e, which may be
    // overwritten because g holds all that is still needed.
    const std::size_t m = e.size();
    if (m < 2) return;
    TExpansion g(m);
    double q = e[m - 1];
    std::size_t bottom = m - 1;
    for (std::size_t i = m - 1; i-- > 0;) {
        double qn = 0, r = 0;
        Fast_Two_Sum(q, e[i], qn, r);
        if (r != 0) {
            g[bottom--] = qn;
            q = r;
        } else {
            q = qn;
        }
    }
    std::size_t top = 0;
    for (std::size_t i = bottom + 1; i < m; ++i) {
        double qn = 0, r = 0;
        Fast_Two_Sum(g[i], q, qn, r);
        if (r != 0) e[top++] = r;
        q = qn;
    }
    e.resize(top);
    if (q != 0) e.push_back(q);
}

TExpansion Multiply(const TExpansion& e, const TExpansion& f)
{
    TExpansion r;
    for (double b : f) r = Sum(std::move(r), Scale(e, b));
    // Without this the lists would grow quickly, as each factor component adds up to twice the
    // length of e, and the in-circle test multiplies products again.
    Compress(r);
    return r;
}

// The components do not overlap and hold no zeros, so the last and largest one outweighs all the
// others together and settles the sign.
inline int Sign_Of(const TExpansion& e) { return e.empty() ? 0 : (e.back() > 0 ? 1 : -1); }

int Orient_Exact(double ax, double ay, double bx, double by, double cx, double cy)
{
    // The coordinate differences are expansions too, since a plain subtraction could already have
    // rounded away the deciding digits.
    const TExpansion l = Multiply(Diff_Expansion(ax, cx), Diff_Expansion(by, cy));
    const TExpansion r = Multiply(Diff_Expansion(ay, cy), Diff_Expansion(bx, cx));
    return Sign_Of(Sum(l, Negate(r)));
}

// Positive when c lies to the left of a->b.
inline int Orient(double ax, double ay, double bx, double by, double cx, double cy)
{
    // Twice the signed area of a, b, c. For a = (0, 0), b = (1, 0), c = (0, 1), l is 0 and r is
    // -1, so det is 1 and c lies to the left.
    const double l = (ax - cx) * (by - cy);
    const double r = (ay - cy) * (bx - cx);
    const double det = l - r;
    double sum = 0;
    if (l > 0) {
        // With products of opposite sign, or one of them zero, the subtraction cannot cancel, so
        // the sign of det needs no error bound.
        if (r <= 0) return det > 0 ? 1 : (det < 0 ? -1 : 0);
        sum = l + r;
    } else if (l < 0) {
        if (r >= 0) return det > 0 ? 1 : (det < 0 ? -1 : 0);
        sum = -l - r;
    } else {
        return det > 0 ? 1 : (det < 0 ? -1 : 0);
    }
    const double bound = Ccw_Err_Bound * sum;
    if (det > bound) return 1;
    if (-det > bound) return -1;
    return Orient_Exact(ax, ay, bx, by, cx, cy);
}

int In_Circle_Exact(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy)
{
    // Evaluates the determinant of In_Circle term by term without rounding. It allocates many
    // small vectors, so it is kept for the cases the error bound leaves open.
    const TExpansion adx = Diff_Expansion(ax, dx), ady = Diff_Expansion(ay, dy);
    const TExpansion bdx = Diff_Expansion(bx, dx), bdy = Diff_Expansion(by, dy);
    const TExpansion cdx = Diff_Expansion(cx, dx), cdy = Diff_Expansion(cy, dy);
    const TExpansion alift = Sum(Multiply(adx, adx), Multiply(ady, ady));
    const TExpansion blift = Sum(Multiply(bdx, bdx), Multiply(bdy, bdy));
    const TExpansion clift = Sum(Multiply(cdx, cdx), Multiply(cdy, cdy));
    const TExpansion bc = Sum(Multiply(bdx, cdy), Negate(Multiply(bdy, cdx)));
    const TExpansion ca = Sum(Multiply(cdx, ady), Negate(Multiply(cdy, adx)));
    const TExpansion ab = Sum(Multiply(adx, bdy), Negate(Multiply(ady, bdx)));
    return Sign_Of(Sum(Sum(Multiply(alift, bc), Multiply(blift, ca)), Multiply(clift, ab)));
}

// Positive when d lies strictly inside the circle through the counter-clockwise a, b, c.
inline int In_Circle(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy)
{
    // Moving d to the origin leaves a 3 by 3 determinant. For a = (1, 0), b = (0, 1), c = (-1, 0)
    // and d = (0, 0) all lifts are 1 and det is 1 + 0 + 1 = 2, so d is inside. Four points on one
    // circle give exactly 0 through the exact path.
    const double adx = ax - dx, ady = ay - dy, bdx = bx - dx, bdy = by - dy, cdx = cx - dx, cdy = cy - dy;
    const double bdxcdy = bdx * cdy, cdxbdy = cdx * bdy;
    const double alift = adx * adx + ady * ady;
    const double cdxady = cdx * ady, adxcdy = adx * cdy;
    const double blift = bdx * bdx + bdy * bdy;
    const double adxbdy = adx * bdy, bdxady = bdx * ady;
    const double clift = cdx * cdx + cdy * cdy;
    const double det = alift * (bdxcdy - cdxbdy) + blift * (cdxady - adxcdy) + clift * (adxbdy - bdxady);
    // The same sum with all terms taken as magnitudes. The rounding error of det is bounded
    // relative to this and not to det itself, which may be tiny after cancellation.
    const double permanent = (std::fabs(bdxcdy) + std::fabs(cdxbdy)) * alift +
                             (std::fabs(cdxady) + std::fabs(adxcdy)) * blift +
                             (std::fabs(adxbdy) + std::fabs(bdxady)) * clift;
    const double bound = Icc_Err_Bound * permanent;
    if (det > bound) return 1;
    if (-det > bound) return -1;
    return In_Circle_Exact(ax, ay, bx, by, cx, cy, dx, dy);
}

// ------------------------------------------------------------------ insertion order
// Biased randomised rounds, each in Hilbert-curve order: a point joins round r with
// probability 2^-(r+1) (coin flips from a hash of its index), the rarest rounds go first.
// Points of one round are spread over the whole area (few large cavities) and close to each
// other in the order (short walks). One sort of packed keys does it all.

std::uint64_t Split_Mix(std::uint64_t z)
{
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Two axes of 13 bits give a 26-bit curve key, which just fits between the index and the round
// number in Brio_Order. More bits here would run into the round.
constexpr int Hilbert_Bits = 13;

// Position of a cell along the Hilbert curve, found from the largest quadrant down. At each level
// the quadrants (0,0), (0,1), (1,1), (1,0) count as 0 to 3, and the coordinates are flipped and
// swapped so that the next level starts in the right orientation. At the top level, s = 4096, the
// quadrant (1,1) adds 2 * 4096 * 4096.
std::uint32_t Hilbert_Key(std::uint32_t x, std::uint32_t y)
{
    constexpr std::uint32_t n = 1u << Hilbert_Bits;
    std::uint32_t d = 0;
    for (std::uint32_t s = n >> 1; s > 0; s >>= 1) {
        const std::uint32_t rx = (x & s) ? 1u : 0u;
        const std::uint32_t ry = (y & s) ? 1u : 0u;
        d += s * s * ((3u * rx) ^ ry);
        if (ry == 0) {
            if (rx == 1) {
                x = n - 1 - x;
                y = n - 1 - y;
            }
            std::swap(x, y);
        }
    }
    return d;
}

void Brio_Order(std::vector<std::int32_t>& order, const std::vector<TPt>& P)
{
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (std::int32_t k : order) {
        const TPt& p = P[static_cast<std::size_t>(k)];
        x0 = std::min(x0, p.X), x1 = std::max(x1, p.X);
        y0 = std::min(y0, p.Y), y1 = std::max(y1, p.Y);
    }
    constexpr double top = (1u << Hilbert_Bits) - 1;
    // With no extent along an axis the scale is 0, which puts all points in cell 0 and avoids a
    // division by zero.
    const double sx = x1 > x0 ? top / (x1 - x0) : 0.0;
    const double sy = y1 > y0 ? top / (y1 - y0) : 0.0;
    std::vector<std::uint64_t> keyed(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::int32_t k = order[i];
        const TPt& p = P[static_cast<std::size_t>(k)];
        const auto qx = static_cast<std::uint32_t>(std::clamp((p.X - x0) * sx, 0.0, top));
        const auto qy = static_cast<std::uint32_t>(std::clamp((p.Y - y0) * sy, 0.0, top));
        // The bit forced at position 31 limits the count of trailing zeros to 31, so the round
        // stays within 0 to 31. An odd hash gives round 31, which half of the points get and which
        // is inserted last; three trailing zeros give round 28.
        const std::uint64_t flips = Split_Mix(0x5EED0F0DE1A7ull ^ static_cast<std::uint64_t>(k)) | (1ull << 31);
        const auto round = static_cast<std::uint64_t>(31 - std::countr_zero(flips));
        // Round in the top bits, then curve key, then index. The index makes each key distinct, so
        // the order does not depend on how the sort treats ties, and it is read back from the low
        // 32 bits.
        keyed[i] = (round << 58) | (static_cast<std::uint64_t>(Hilbert_Key(qx, qy)) << 32) |
                   static_cast<std::uint32_t>(k);
    }
    std::sort(keyed.begin(), keyed.end());
    for (std::size_t i = 0; i < keyed.size(); ++i) order[i] = static_cast<std::int32_t>(keyed[i] & 0xFFFFFFFFu);
}

// ------------------------------------------------------------------ the triangulation
// Triangles are counter-clockwise vertex triples; neighbour i lies across the edge opposite
// vertex i. The hull is closed by ghost triangles that share the vertex Infinite: ghost
// (a, b, Infinite) has the outside to the left of a->b. A point conflicts with a ghost when it
// lies strictly outside its hull edge or strictly inside the edge segment.

constexpr std::int32_t Infinite = -1;

// The growing triangulation, with vertices given as positions in the coordinate arrays passed in.
// Those arrays are not owned and must outlive the mesh. Seed must succeed once before the first
// Insert, because the walk needs a triangle to start from. V and N hold three entries per
// triangle, and neighbour links must stay mutual, since both the walk and the cavity search follow
// them.
class TMesh {
public:
    TMesh(const double* x, const double* y, std::size_t n) : X(x), Y(y)
    {
        // With the ghosts a mesh of n vertices has 2n - 2 triangles, hence 6 entries per vertex
        // and no regrowth while inserting.
        V.reserve(6 * n + 16);
        N.reserve(6 * n + 16);
        mark.reserve(2 * n + 16);
        link.assign(n + 1, 0);
    }

    bool Seed(std::int32_t a, std::int32_t b, std::int32_t c);
    void Insert(std::int32_t p);

    std::vector<std::int32_t> V, N;
    std::size_t Triangles() const { return V.size() / 3; }

private:
    std::int32_t New_Triangle()
    {
        const auto t = static_cast<std::int32_t>(Triangles());
        V.insert(V.end(), {0, 0, 0});
        N.insert(N.end(), {0, 0, 0});
        mark.push_back(0);
        return t;
    }
    bool Is_Ghost(std::int32_t t) const
    {
        const std::int32_t* v = &V[3 * static_cast<std::size_t>(t)];
        return v[0] == Infinite || v[1] == Infinite || v[2] == Infinite;
    }
    bool Conflict(std::int32_t t, std::int32_t p) const;
    std::int32_t Locate(std::int32_t p, bool& duplicate);

    // A directed edge u->v of the cavity with the cavity on its left, the triangle beyond it, and
    // the position in that triangle's N that points back into the cavity.
    struct TBoundary {
        std::int32_t u, v, outside, slot;
    };

    const double* X;
    const double* Y;
    // Per triangle, the stamp of the last insertion that looked at it. Values below the current
    // stamp mean not yet visited, so nothing has to be cleared between insertions.
    std::vector<std::uint32_t> mark;
    std::vector<std::int32_t> link;  // by vertex + 1: the new triangle that starts at it
    std::vector<std::int32_t> stack, cavity;
    std::vector<TBoundary> boundary;
    std::uint32_t stamp = 0;
    // A real triangle from the latest insertion, where the next walk starts. Successive points
    // tend to be close together, which keeps walks short.
    std::int32_t last = 0;
    std::uint32_t turn = 0;
};

bool TMesh::Conflict(std::int32_t t, std::int32_t p) const
{
    const std::int32_t* v = &V[3 * static_cast<std::size_t>(t)];
    const double px = X[p], py = Y[p];
    int k = v[0] == Infinite ? 0 : v[1] == Infinite ? 1 : v[2] == Infinite ? 2 : -1;
    // Strictly inside is required, so a point exactly on the circle leaves the triangle standing.
    // Among points on one circle the insertion order therefore decides which diagonal appears.
    if (k < 0) return In_Circle(X[v[0]], Y[v[0]], X[v[1]], Y[v[1]], X[v[2]], Y[v[2]], px, py) > 0;
    const std::int32_t a = v[(k + 1) % 3], b = v[(k + 2) % 3];
    const int o = Orient(X[a], Y[a], X[b], Y[b], px, py);
    if (o != 0) return o > 0;
    // p is on the line of the hull edge. It conflicts strictly between the ends, so that a point
    // on the edge splits it instead of forming a flat triangle: for the edge (0, 0) to (4, 0), (2,
    // 0) conflicts but (4, 0) and (6, 0) do not. A vertical edge has to be compared by Y.
    if (X[a] != X[b]) return (X[a] < px && px < X[b]) || (X[b] < px && px < X[a]);
    return (Y[a] < py && py < Y[b]) || (Y[b] < py && py < Y[a]);
}

bool TMesh::Seed(std::int32_t a, std::int32_t b, std::int32_t c)
{
    const int o = Orient(X[a], Y[a], X[b], Y[b], X[c], Y[c]);
    if (o == 0) return false;
    if (o < 0) std::swap(b, c);
    // One real triangle and a ghost behind each of its edges. The ghosts list their edge in
    // reverse, so that their left side is the outside, and are neighbours of each other around
    // Infinite.
    const std::int32_t r = New_Triangle(), g0 = New_Triangle(), g1 = New_Triangle(), g2 = New_Triangle();
    auto set = [&](std::int32_t t, std::int32_t v0, std::int32_t v1, std::int32_t v2, std::int32_t n0,
                   std::int32_t n1, std::int32_t n2) {
        const std::size_t i = 3 * static_cast<std::size_t>(t);
        V[i] = v0, V[i + 1] = v1, V[i + 2] = v2;
        N[i] = n0, N[i + 1] = n1, N[i + 2] = n2;
    };
    set(r, a, b, c, g0, g1, g2);
    set(g0, c, b, Infinite, g2, g1, r);
    set(g1, a, c, Infinite, g0, g2, r);
    set(g2, b, a, Infinite, g1, g0, r);
    last = r;
    return true;
}

// The triangle where p lies (a real one containing it, or a ghost whose hull edge it sees).
std::int32_t TMesh::Locate(std::int32_t p, bool& duplicate)
{
    const double px = X[p], py = Y[p];
    std::int32_t t = last;
    duplicate = false;
    for (;;) {
        const std::size_t i = 3 * static_cast<std::size_t>(t);
        if (V[i] == Infinite || V[i + 1] == Infinite || V[i + 2] == Infinite) return t;
        // The edge tested first changes from step to step, so the walk does not favour one
        // direction.
        const std::uint32_t r = turn++ % 3;
        bool moved = false;
        for (std::uint32_t k = 0; k < 3; ++k) {
            const std::uint32_t e = (r + k) % 3;
            const std::int32_t a = V[i + (e + 1) % 3], b = V[i + (e + 2) % 3];
            // p is strictly on the far side of the edge opposite corner e, so the walk crosses
            // into that neighbour. If no edge says so, p is inside this triangle or on its border.
            if (Orient(X[a], Y[a], X[b], Y[b], px, py) < 0) {
                t = N[i + e];
                moved = true;
                break;
            }
        }
        if (!moved) {
            // A point equal to a vertex is not strictly outside any hull edge, so its walk ends in
            // a real triangle that has that vertex as a corner. Checking three corners is enough.
            for (int k = 0; k < 3; ++k)
                if (X[V[i + k]] == px && Y[V[i + k]] == py) duplicate = true;
            return t;
        }
    }
}

void TMesh::Insert(std::int32_t p)
{
    bool duplicate = false;
    const std::int32_t t0 = Locate(p, duplicate);
    if (duplicate) return;

    // Each insertion uses two fresh values, one for triangles in the cavity and one for those
    // tested and kept.
    stamp += 2;
    if (stamp < 2) {  // wrapped: forget old marks
        std::fill(mark.begin(), mark.end(), 0u);
        stamp = 2;
    }
    const std::uint32_t in = stamp, out = stamp + 1;
    stack.clear();
    cavity.clear();
    boundary.clear();
    mark[static_cast<std::size_t>(t0)] = in;
    stack.push_back(t0);
    cavity.push_back(t0);
    // Flood fill from the located triangle. The conflicting triangles form one connected region,
    // so following neighbours reaches them all.
    while (!stack.empty()) {
        const std::int32_t t = stack.back();
        stack.pop_back();
        const std::size_t i = 3 * static_cast<std::size_t>(t);
        for (int e = 0; e < 3; ++e) {
            const std::int32_t nb = N[i + static_cast<std::size_t>(e)];
            std::uint32_t& m = mark[static_cast<std::size_t>(nb)];
            if (m == in) continue;
            // A kept triangle is tested once, but may border the cavity along several edges, and
            // each of these is still recorded below.
            if (m != out) {
                if (Conflict(nb, p)) {
                    m = in;
                    stack.push_back(nb);
                    cavity.push_back(nb);
                    continue;
                }
                m = out;
            }
            const std::size_t j = 3 * static_cast<std::size_t>(nb);
            // The back link is found now, while the old numbering holds. Once cavity numbers are
            // reused, a search for t could match the wrong side.
            const std::int32_t slot = N[j] == t ? 0 : N[j + 1] == t ? 1 : 2;
            boundary.push_back({V[i + static_cast<std::size_t>((e + 1) % 3)],
                                V[i + static_cast<std::size_t>((e + 2) % 3)], nb, slot});
        }
    }

    // One new triangle (p, u, v) per boundary edge; the cavity's slots are reused.
    std::size_t reuse = 0;
    // The stack is empty at this point, so its storage serves for the list of new triangles.
    std::vector<std::int32_t>& made = stack;
    made.clear();
    for (const TBoundary& b : boundary) {
        // The boundary has two edges more than the cavity has triangles, so all cavity slots are
        // overwritten and two triangles are added: a cavity of 1 has 3 edges. New_Triangle may
        // move V and N, which is why indices are used and no pointers are held.
        const std::int32_t t = reuse < cavity.size() ? cavity[reuse++] : New_Triangle();
        const std::size_t i = 3 * static_cast<std::size_t>(t);
        V[i] = p, V[i + 1] = b.u, V[i + 2] = b.v;
        N[i] = b.outside;
        N[3 * static_cast<std::size_t>(b.outside) + static_cast<std::size_t>(b.slot)] = t;
        mark[static_cast<std::size_t>(t)] = 0;
        link[static_cast<std::size_t>(b.u + 1)] = t;
        made.push_back(t);
    }
    for (std::size_t k = 0; k < made.size(); ++k) {
        const std::int32_t t = made[k];
        const std::size_t i = 3 * static_cast<std::size_t>(t);
        // The boundary is a closed loop, so the triangle that starts where this one ends shares
        // the edge from p to that vertex. That edge is opposite corner 1 here and corner 2 there.
        // Links left from earlier insertions do no harm, as the loop above has set those of the
        // whole boundary.
        const std::int32_t next = link[static_cast<std::size_t>(V[i + 2] + 1)];
        N[i + 1] = next;
        N[3 * static_cast<std::size_t>(next) + 2] = t;
        if (V[i + 1] != Infinite && V[i + 2] != Infinite) last = t;
    }
}

}  // namespace

// ------------------------------------------------------------------ TDelaunay

namespace {

constexpr double Merge_Tolerance = 1e-7;
// The cell is ten times the tolerance, so the search window of 2e-7 touches at most two cells per
// axis.
constexpr double Hash_Cell = 1e-6;

inline std::int64_t Cell_Of(double v)
{
    const double c = std::floor(v / Hash_Cell);
    // The limits keep the conversion within the 64-bit range, and the negated comparison also
    // sends NaN to the lower one instead of into an undefined conversion.
    if (!(c > -4e18)) return static_cast<std::int64_t>(-4e18);
    if (!(c < 4e18)) return static_cast<std::int64_t>(4e18);
    return static_cast<std::int64_t>(c);
}

// Mixes both cell numbers into one key. Two cells may share a key, which costs time but not
// correctness, because Hash_Find compares the real coordinates.
inline std::uint64_t Cell_Key(std::int64_t ix, std::int64_t iy)
{
    std::uint64_t h = static_cast<std::uint64_t>(ix) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint64_t>(iy) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return h | 1ull;  // 0 marks a free slot
}

// The limit lies below the 1e27 with which Create_TIN starts its extents, so any accepted point
// narrows them.
inline bool Valid_Coordinate(double v) { return std::isfinite(v) && std::fabs(v) <= 9.99999e26; }

}  // namespace

TDelaunay::TDelaunay() : Points(3) {}

void TDelaunay::Hash_Grow()
{
    // The size stays a power of two, as the masks used for probing require. Just the chain heads
    // move; the links in cell_next_ go by point index and remain valid.
    const std::size_t size = hash_keys_.empty() ? 1024 : hash_keys_.size() * 2;
    std::vector<std::uint64_t> keys(size, 0);
    std::vector<std::int32_t> heads(size, -1);
    for (std::size_t i = 0; i < hash_keys_.size(); ++i) {
        if (hash_keys_[i] == 0) continue;
        std::size_t s = hash_keys_[i] & (size - 1);
        while (keys[s] != 0) s = (s + 1) & (size - 1);
        keys[s] = hash_keys_[i];
        heads[s] = hash_heads_[i];
    }
    hash_keys_.swap(keys);
    hash_heads_.swap(heads);
}

void TDelaunay::Hash_Insert(std::int32_t index)
{
    if (cell_next_.size() < Points.size()) cell_next_.resize(Points.size(), -1);
    // Keeping the table at most half full guarantees a free slot, without which the probing loops
    // might not end.
    if ((hash_used_ + 1) * 2 > hash_keys_.size()) Hash_Grow();
    const TPt& p = Points[static_cast<std::size_t>(index)];
    const std::uint64_t key = Cell_Key(Cell_Of(p.X), Cell_Of(p.Y));
    const std::size_t mask = hash_keys_.size() - 1;
    std::size_t s = key & mask;
    while (hash_keys_[s] != 0 && hash_keys_[s] != key) s = (s + 1) & mask;
    if (hash_keys_[s] == 0) {
        hash_keys_[s] = key;
        ++hash_used_;
    }
    // The new point becomes the head of its cell's chain and links to the former head.
    cell_next_[static_cast<std::size_t>(index)] = hash_heads_[s];
    hash_heads_[s] = index;
}

// The lowest-numbered data point within the tolerance in X and in Y, or -1.
std::int32_t TDelaunay::Hash_Find(double X, double Y) const
{
    if (hash_keys_.empty()) return -1;
    const std::size_t mask = hash_keys_.size() - 1;
    std::int32_t best = -1;
    const std::int64_t x0 = Cell_Of(X - Merge_Tolerance), x1 = Cell_Of(X + Merge_Tolerance);
    const std::int64_t y0 = Cell_Of(Y - Merge_Tolerance), y1 = Cell_Of(Y + Merge_Tolerance);
    for (std::int64_t ix = x0; ix <= x1; ++ix)
        for (std::int64_t iy = y0; iy <= y1; ++iy) {
            const std::uint64_t key = Cell_Key(ix, iy);
            std::size_t s = key & mask;
            while (hash_keys_[s] != 0 && hash_keys_[s] != key) s = (s + 1) & mask;
            if (hash_keys_[s] == 0) continue;
            // The chain is walked to its end, since a lower index may come later and the chain can
            // hold points of another cell with the same key.
            for (std::int32_t k = hash_heads_[s]; k >= 0; k = cell_next_[static_cast<std::size_t>(k)]) {
                const TPt& q = Points[static_cast<std::size_t>(k)];
                if (std::fabs(q.X - X) <= Merge_Tolerance && std::fabs(q.Y - Y) <= Merge_Tolerance &&
                    (best < 0 || k < best))
                    best = k;
            }
        }
    return best;
}

void TDelaunay::Add_Point(double X, double Y, double Z, double G)
{
    // Points may have been changed by the caller since the last addition: index them anew.
    if (cell_next_.size() != Points.size()) {
        hash_keys_.clear();
        hash_heads_.clear();
        cell_next_.assign(Points.size(), -1);
        hash_used_ = 0;
        for (std::size_t i = 3; i < Points.size(); ++i) Hash_Insert(static_cast<std::int32_t>(i));
    }
    const std::int32_t k = Hash_Find(X, Y);
    if (k >= 3) {
        TPt& q = Points[static_cast<std::size_t>(k)];
        // The merged point keeps its first position, and each newcomer weighs as much as all
        // before it: 10, 20 and 40 give 15 and then 27.5. The result thus depends on the order of
        // the calls.
        q.Z = (q.Z + Z) / 2;
        q.G = (q.G + G) / 2;
        return;
    }
    Points.push_back(TPt{X, Y, Z, G});
    // Grows along with Points, so that the size test above does not trigger a new index at the
    // next call.
    cell_next_.push_back(-1);
    Hash_Insert(static_cast<std::int32_t>(Points.size() - 1));
}

void TDelaunay::Add_Perimeter_Points(double X_Min, double X_Max, double Y_Min, double Y_Max)
{
    const double corners[4][2] = {{X_Min, Y_Min}, {X_Min, Y_Max}, {X_Max, Y_Max}, {X_Max, Y_Min}};
    for (const auto& c : corners) {
        double s1 = 0, s2 = 0;
        bool coincides = false;
        for (std::size_t i = 3; i < Points.size(); ++i) {
            const double dx = Points[i].X - c[0], dy = Points[i].Y - c[1];
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d < 1e-9) {
                coincides = true;
                break;
            }
            // Inverse-distance-squared weights: Z = 10 at distance 1 and Z = 20 at distance 2 give
            // 15 / 1.25 = 12. Corners added in earlier rounds take part like data points.
            s1 += Points[i].Z / (d * d);
            s2 += 1 / (d * d);
        }
        if (coincides) continue;
        Add_Point(c[0], c[1], s2 > 0 ? s1 / s2 : 0.0, 0.0);
    }
}

void TDelaunay::Create_TIN()
{
    TIN.clear();
    tin_index_.clear();
    if (Points.size() < 3) Points.resize(3);

    std::vector<std::int32_t> order;
    order.reserve(Points.size());
    double x0 = 1e27, x1 = -1e27, y0 = 1e27, y1 = -1e27;
    for (std::size_t i = 3; i < Points.size(); ++i) {
        const TPt& p = Points[i];
        // Skipped points stay in Points, so the indices of the others do not shift.
        if (!Valid_Coordinate(p.X) || !Valid_Coordinate(p.Y)) continue;
        order.push_back(static_cast<std::int32_t>(i));
        x0 = std::min(x0, p.X), x1 = std::max(x1, p.X);
        y0 = std::min(y0, p.Y), y1 = std::max(y1, p.Y);
    }
    // A triangle around the data, for callers that read the reserved entries.
    if (!order.empty()) {
        const double e = 2 * std::max(x1 - x0, y1 - y0), cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        Points[0] = TPt{cx, cy + e, 0, 0};
        Points[1] = TPt{cx - e, cy - e, 0, 0};
        Points[2] = TPt{cx + e, cy - e, 0, 0};
    }
    if (order.size() < 3) return;

    Brio_Order(order, Points);
    const std::size_t m = order.size();
    // Coordinates and values in insertion order: the mesh and the output read them close
    // together.
    std::vector<double> X(m), Y(m), Z(m), G(m);
    for (std::size_t i = 0; i < m; ++i) {
        const auto k = static_cast<std::size_t>(order[i]);
        X[i] = Points[k].X;
        Y[i] = Points[k].Y;
        Z[i] = Points[k].Z;
        G[i] = Points[k].G;
    }

    // Seed: the first point, the next one apart from it, the next one off their line.
    std::size_t b = 1;
    while (b < m && X[b] == X[0] && Y[b] == Y[0]) ++b;
    // No triangle exists when all points coincide, nor, below, when all lie on one line; TIN then
    // stays empty.
    if (b >= m) return;
    std::size_t c = b + 1;
    while (c < m && Orient(X[0], Y[0], X[b], Y[b], X[c], Y[c]) == 0) ++c;
    if (c >= m) return;
    TMesh mesh(X.data(), Y.data(), m);
    mesh.Seed(0, static_cast<std::int32_t>(b), static_cast<std::int32_t>(c));
    // Points passed over in the search for the seed are inserted here like the others, and exact
    // duplicates are dropped by Insert.
    for (std::size_t i = 1; i < m; ++i)
        if (i != b && i != c) mesh.Insert(static_cast<std::int32_t>(i));

    const std::size_t nt = mesh.Triangles();
    TIN.reserve(nt);
    tin_index_.reserve(3 * nt);
    for (std::size_t t = 0; t < nt; ++t) {
        const std::int32_t* v = &mesh.V[3 * t];
        if (v[0] == Infinite || v[1] == Infinite || v[2] == Infinite) continue;
        // Corners by ascending point index.
        std::int32_t l[3] = {v[0], v[1], v[2]};
        auto key = [&order](std::int32_t local) { return order[static_cast<std::size_t>(local)]; };
        // Three compare-and-swap steps sort the corners. The counter-clockwise order of the mesh
        // is lost here, so users of TIN cannot count on an orientation.
        if (key(l[0]) > key(l[1])) std::swap(l[0], l[1]);
        if (key(l[1]) > key(l[2])) std::swap(l[1], l[2]);
        if (key(l[0]) > key(l[1])) std::swap(l[0], l[1]);
        const auto a = static_cast<std::size_t>(l[0]), p = static_cast<std::size_t>(l[1]),
                   q = static_cast<std::size_t>(l[2]);
        TIN.push_back(triangle_type{X[a], Y[a], Z[a], G[a], X[p], Y[p], Z[p], G[p], X[q], Y[q], Z[q], G[q]});
        // Three entries per triangle, in step with TIN, as indices into Points and so 3 or higher.
        tin_index_.insert(tin_index_.end(), {key(l[0]), key(l[1]), key(l[2])});
    }
}

TPt TDelaunay::Interpolate_Data(double X, double Y) const
{
    double sz = 0, sg = 0, sw = 0;
    for (std::size_t i = 3; i < Points.size(); ++i) {
        const TPt& p = Points[i];
        const double dx = p.X - X, dy = p.Y - Y;
        const double d2 = dx * dx + dy * dy;
        // On a data point its own values are returned, which also avoids a division by zero.
        if (std::sqrt(d2) <= 1e-9) return TPt{X, Y, p.Z, p.G};
        sz += p.Z / d2;
        sg += p.G / d2;
        sw += 1 / d2;
    }
    if (sw == 0) return TPt{X, Y, 0, 0};
    return TPt{X, Y, sz / sw, sg / sw};
}

void TDelaunay::Subdivide_TIN(int Iterations)
{
    for (int it = 0; it < Iterations; ++it) {
        TTriangle_Type_List next;
        next.reserve(TIN.size() * 4);
        for (const triangle_type& t : TIN) {
            const TPt p1{t.x1, t.y1, t.z1, t.g1}, p2{t.x2, t.y2, t.z2, t.g2}, p3{t.x3, t.y3, t.z3, t.g3};
            // Midpoint values come from all data points and not from the two corners. Both
            // triangles at an edge compute the same midpoint and value, so no gap opens between
            // them.
            const TPt m12 = Interpolate_Data((p1.X + p2.X) / 2, (p1.Y + p2.Y) / 2);
            const TPt m23 = Interpolate_Data((p2.X + p3.X) / 2, (p2.Y + p3.Y) / 2);
            const TPt m13 = Interpolate_Data((p1.X + p3.X) / 2, (p1.Y + p3.Y) / 2);
            auto add = [&next](const TPt& a, const TPt& b, const TPt& c) {
                next.push_back(triangle_type{a.X, a.Y, a.Z, a.G, b.X, b.Y, b.Z, b.G, c.X, c.Y, c.Z, c.G});
            };
            // Three corner triangles and the middle one, all turning the same way as t. Each pass
            // multiplies the count by four: 100 triangles become 6400 after three.
            add(p1, m12, m13);
            add(m12, p2, m23);
            add(m13, m23, p3);
            add(m12, m23, m13);
        }
        TIN.swap(next);
        tin_index_.clear();  // the corners are no longer data points
    }
}

void Triangulate_Subdivided(const TParticles& Particles, int Iterations, TTriangle_Type_List& Triangles)
{
    TDelaunay d;
    // The shortest array limits the count, and a negative Population counts as 0, so no read runs
    // past an end.
    const std::size_t n = std::min({static_cast<std::size_t>(std::max(Particles.Population, 0)),
                                    Particles.X3.Dat.size(), Particles.Y3.Dat.size(), Particles.Z3.Dat.size()});
    const bool with_g = Particles.G.Defined && Particles.G.Dat.size() >= n;
    d.Points.reserve(n + 3);
    for (std::size_t i = 0; i < n; ++i)
        d.Add_Point(Particles.X3.Dat[i], Particles.Y3.Dat[i], Particles.Z3.Dat[i], with_g ? Particles.G.Dat[i] : 0.0);
    d.Create_TIN();
    d.Subdivide_TIN(Iterations);
    // Replaces whatever the caller's list held.
    Triangles = std::move(d.TIN);
}

TTriangle_Type_List Triangulate_Subdivided(const TParticles& Particles, int Iterations)
{
    TTriangle_Type_List t;
    Triangulate_Subdivided(Particles, Iterations, t);
    return t;
}
