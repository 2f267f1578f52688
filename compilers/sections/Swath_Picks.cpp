#include "compilers/sections/Swath_Picks.h"

#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"

#include <algorithm>
#include <cmath>

namespace {

xy_type Foot(const xy_type& A, const xy_type& B, const xy_type& P)
{
    xy_type f = P;
    Segment_Perpendicular_Foot(A, B, P, f);
    return f;
}

}  // namespace

int TComparePicks::Compare(const TBHPick& Left, const TBHPick& Right)
{
    const double a = Left.projx, b = Right.projx;
    const double tolerance = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
    if (std::fabs(a - b) <= tolerance) return 0;
    return a < b ? -1 : 1;
}

TSwathQuads Build_Swath_Quads(const std::vector<xy_type>& v, const std::vector<xy_type>& Swath)
{
    TSwathQuads quads;
    const size_t n = v.size();
    if (n < 2 || Swath.size() < 2 * n) return quads;
    std::vector<xy_type> R(n), L(n);
    for (size_t i = 0; i < n; ++i) {
        R[i] = Swath[i];
        L[i] = Swath[2 * n - 1 - i];
    }
    double acc = 0;
    for (size_t q = 1; q + 1 < n; ++q) {
        const bool right_outer = XY_Distance(R[q - 1], R[q]) > XY_Distance(L[q - 1], L[q]);
        const std::vector<xy_type>& O = right_outer ? R : L;
        const std::vector<xy_type>& I = right_outer ? L : R;
        const xy_type F1 = Foot(O[q - 1], O[q], v[q]);
        quads.emplace_back(v[q - 1], v[q], F1, O[q - 1], true, acc);
        quads.emplace_back(v[q - 1], v[q], I[q], I[q - 1], true, acc);
        acc += XY_Distance(v[q - 1], v[q]);
        const xy_type F2 = Foot(O[q], O[q + 1], v[q]);
        quads.emplace_back(v[q], F1, O[q], F2, false, acc);
    }
    const size_t q = n - 1;
    const double lenR = XY_Distance(R[q - 1], R[q]), lenL = XY_Distance(L[q - 1], L[q]);
    if (lenR > lenL) {
        const xy_type F = Foot(R[q - 1], R[q], v[q - 1]);
        quads.emplace_back(v[q - 1], v[q], R[q], F, true, acc);
        quads.emplace_back(v[q - 1], v[q], L[q], L[q - 1], true, acc);
    } else if (lenL > lenR) {
        const xy_type F = Foot(L[q - 1], L[q], v[q - 1]);
        quads.emplace_back(v[q - 1], v[q], L[q], F, true, acc);
        quads.emplace_back(v[q - 1], v[q], R[q], R[q - 1], true, acc);
    } else {
        quads.emplace_back(v[q - 1], v[q], L[q], L[q - 1], true, acc);
        quads.emplace_back(v[q - 1], v[q], R[q], R[q - 1], true, acc);
    }
    return quads;
}

bool Pick_In_Swath(const std::vector<xy_type>& v, const std::vector<xy_type>& Swath, const TSwathQuads& Quads,
                   const xy_type& c, double& projx, double& offset)
{
    double along = 0;
    for (size_t k = 0; k < v.size(); ++k) {
        if (k > 0) along += XY_Distance(v[k - 1], v[k]);
        if (std::fabs(c.X - v[k].X) <= 1e-7 && std::fabs(c.Y - v[k].Y) <= 1e-7) {
            projx = along;
            offset = 0;
            return true;
        }
    }
    if (!Point_In_Polygon(c, Swath.data(), static_cast<int>(Swath.size()))) return false;
    for (const TPolySwath& piece : Quads) {
        if (!Point_In_Polygon(c, piece.pts, 4)) continue;
        if (piece.Project) {
            const xy_type F = Foot(piece.pts[0], piece.pts[1], c);
            offset = XY_Distance(c, F);
            projx = piece.x_offset + XY_Distance(piece.pts[0], F);
        } else {
            projx = piece.x_offset;
            offset = XY_Distance(c, piece.pts[0]);
        }
        return true;
    }
    return false;
}
