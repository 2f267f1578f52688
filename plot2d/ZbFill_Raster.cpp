// The colour fill's bands written straight into a raster image: instead of cutting every
// triangle into the parts of each class and filling each part as a polygon, each triangle is
// scan-converted once and every pixel it covers takes the class of its own value. The corners
// are mapped as the surface's triangle fill maps them (rounded, kept on the page); a pixel
// belongs to a triangle when its centre lies inside or on its edges, as the filled and
// outlined parts cover it; its value is the triangle's plane through the mapped corners, and
// its class the last drawn class whose range holds the value (classes are drawn in order, so
// the later one shows on a shared edge). Tiles of columns run on the pool; a tile keeps to its
// own columns, so a pixel is written once, by one tile, with the triangles in their order
// (the later one wins where two meet; translucent bands are laid on a clear tile first and
// then over the image once, as the surface draws them). Results never depend on the number of
// workers.

#include "plot2d/ZbFill.h"

#include "core/Lattice_Mesh.h"
#include "core/VN_MultiThread.h"
#include "plot2d/VNSurface.h"
#include "plot2d/Zb_Banding.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// What one class gives a triangle: its range and the pixel it writes (none when Clear).
struct TCandidate {
    double Min, Max;
    std::uint32_t Pixel;
    bool Clear;
};

std::uint32_t Opaque_Pixel(TColor c)
{
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// Channel by channel x * a / 255, rounded as the raster engine rounds.
std::uint32_t Byte_Mul(std::uint32_t x, std::uint32_t a)
{
    std::uint32_t t = (x & 0xFF00FFu) * a;
    t = (t + ((t >> 8) & 0xFF00FFu) + 0x800080u) >> 8;
    t &= 0xFF00FFu;
    x = ((x >> 8) & 0xFF00FFu) * a;
    x = x + ((x >> 8) & 0xFF00FFu) + 0x800080u;
    x &= 0xFF00FF00u;
    return x | t;
}

// The device corners of a triangle in rising row order, with their values.
struct TDevice_Triangle {
    int X[3], Y[3];
    double Z[3];
};

}  // namespace

bool TZbColorFill::Raster_Bands(TVNSurface& Surface, const TColorfill_Array& Classes, const std::vector<bool>& Drawn,
                                bool Relief, TColor Transparent) const
{
    QImage* image = Surface.Direct_Image;
    if (!image || image->isNull())
        return false;
    const bool opaque = fOpacity >= 100;
    // Opaque pixels are the same bits in any of the three 32-bit formats; blending is done in
    // premultiplied colours only.
    const QImage::Format format = image->format();
    if (format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32 &&
        !(opaque && format == QImage::Format_ARGB32))
        return false;
    const int W = image->width(), H = image->height();
    const int runs = Triangle_Runs();
    if (W <= 0 || H <= 0 || runs <= 0 || Classes.empty())
        return true;
    // Written through the painter's own buffer: a detaching access would leave the painter
    // drawing into another copy.
    uchar* const bits = const_cast<uchar*>(image->constBits());
    const qsizetype stride = image->bytesPerLine();
    const std::uint32_t alpha = static_cast<std::uint32_t>(std::clamp(std::lround(fOpacity * 255.0 / 100), 0L, 255L));
    const bool skip_transparent = fOpacity != 100 && Transparent != -1;

    const TClass_Index index(Classes);
    const auto reaches = [&](size_t j, double zhi) {
        const TColorfill_interval& e = Classes[j];
        return Drawn[j] && !(e.Max > e.Min && (j > 0 || fLoFilter) && zhi <= e.Min);
    };
    // The values any drawn class holds: a lattice's cells outside them give no pixel.
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    for (size_t j = 0; j < Classes.size(); ++j)
        if (Drawn[j]) {
            lo = std::min(lo, Classes[j].Min);
            hi = std::max(hi, Classes[j].Max);
        }
    if (lo > hi)
        return true;

    // The columns each run of triangles reaches.
    std::vector<std::pair<int, int>> reach(static_cast<size_t>(runs), {W, -1});
    const std::size_t n = static_cast<std::size_t>(std::clamp<std::int64_t>(tricnt, 0, static_cast<std::int64_t>(Tris.size())));
    if (fLattice) {
        const TLattice_Mesh& L = *fLattice;
        for (int k = 0; k < runs; ++k) {
            const auto [c0, c1] = L.Band_Column_Range(k);
            if (c1 <= c0)
                continue;
            double x0 = L.X_Min + c0 * L.X_Spacing, x1 = L.X_Min + c1 * L.X_Spacing;
            if (L.X_Offset != 0) {
                x0 += L.X_Offset;
                x1 += L.X_Offset;
            }
            const double y = L.Y_Min + L.Y_Offset;
            reach[static_cast<size_t>(k)] = {Surface.Clamped_Local({x0, y}).X, Surface.Clamped_Local({x1, y}).X};
        }
    } else {
        Get_Thread_Pool()->For(0, runs - 1, [&](int k) {
            const std::size_t first = static_cast<std::size_t>(k) * Run_Length;
            const std::size_t m = std::min<std::size_t>(Run_Length, n - first);
            auto& [a, b] = reach[static_cast<size_t>(k)];
            for (std::size_t i = first; i < first + m; ++i)
                for (const xyz_type* p : {&Tris[i].P1, &Tris[i].P2, &Tris[i].P3}) {
                    const int x = Surface.Clamped_Local({p->X, p->Y}).X;
                    a = std::min(a, x);
                    b = std::max(b, x);
                }
        });
    }

    const int tile_columns = std::max(1, Raster_Tile_Columns);
    const int tiles = (W + tile_columns - 1) / tile_columns;
    Get_Thread_Pool()->For(0, tiles - 1, [&](int tile) {
        const int c0 = tile * tile_columns, c1 = std::min(W, c0 + tile_columns) - 1;
        thread_local std::vector<triangle_item_type> scratch;
        std::vector<TCandidate> cand;
        TClass_Index::THint hint;
        // Translucent bands are first laid on a clear tile and then over the image once, so
        // that a pixel two triangles share is not covered twice.
        const size_t span = static_cast<size_t>(c1 - c0 + 1);
        std::vector<std::uint32_t> held(opaque ? 0 : span * static_cast<size_t>(H), 0u);
        const auto draw = [&](const triangle_item_type& t) {
            const xyz_type* corner[3] = {&t.P1, &t.P2, &t.P3};
            TDevice_Triangle d;
            for (int i = 0; i < 3; ++i) {
                const TPoint q = Surface.Clamped_Local({corner[i]->X, corner[i]->Y});
                d.X[i] = q.X;
                d.Y[i] = q.Y;
                d.Z[i] = corner[i]->Z;
            }
            if (std::max({d.X[0], d.X[1], d.X[2]}) < c0 || std::min({d.X[0], d.X[1], d.X[2]}) > c1)
                return;
            const long long cross = static_cast<long long>(d.X[1] - d.X[0]) * (d.Y[2] - d.Y[0]) -
                                    static_cast<long long>(d.Y[1] - d.Y[0]) * (d.X[2] - d.X[0]);
            if (cross == 0)
                return;
            const double zlo = std::min({t.P1.Z, t.P2.Z, t.P3.Z}), zhi = std::max({t.P1.Z, t.P2.Z, t.P3.Z});
            const auto [first, last] = index.Span(zlo, zhi, hint);
            cand.clear();
            for (size_t j = first; j < last; ++j) {
                const TColorfill_interval& e = Classes[j];
                if (!reaches(j, zhi))
                    continue;
                // The part of the triangle in the class: whole, or none at all.
                if (!(zlo >= e.Min && zhi <= e.Max) && (zlo >= e.Max || zhi < e.Min))
                    continue;
                const TColor color = Relief ? Shaded(e.Color, t) : e.Color;
                const bool clear = skip_transparent && (color & 0xFFFFFF) == (Transparent & 0xFFFFFF);
                std::uint32_t pixel = Opaque_Pixel(color);
                if (!opaque)
                    pixel = qPremultiply((pixel & 0x00FFFFFFu) | (alpha << 24));
                cand.push_back({e.Min, e.Max, pixel, clear});
            }
            if (cand.empty())
                return;
            // The plane through the mapped corners.
            const double dx1 = d.X[1] - d.X[0], dy1 = d.Y[1] - d.Y[0], dx2 = d.X[2] - d.X[0], dy2 = d.Y[2] - d.Y[0];
            const double dz1 = d.Z[1] - d.Z[0], dz2 = d.Z[2] - d.Z[0];
            const double det = static_cast<double>(cross);
            const double a = (dz1 * dy2 - dz2 * dy1) / det, b = (dx1 * dz2 - dx2 * dz1) / det;
            // Corners by row: A the top, C the bottom.
            int o[3] = {0, 1, 2};
            std::sort(o, o + 3, [&](int p, int q) { return d.Y[p] < d.Y[q]; });
            const double ax = d.X[o[0]], ay = d.Y[o[0]], bx = d.X[o[1]], by = d.Y[o[1]], cx = d.X[o[2]],
                         cy = d.Y[o[2]];
            const int y0 = std::max(0, d.Y[o[0]]), y1 = std::min(H - 1, d.Y[o[2]]);
            for (int y = y0; y <= y1; ++y) {
                const double x_long = ax + (y - ay) * (cx - ax) / (cy - ay);
                double x_short;
                if (y < by)
                    x_short = ax + (y - ay) * (bx - ax) / (by - ay);
                else if (cy > by)
                    x_short = bx + (y - by) * (cx - bx) / (cy - by);
                else
                    x_short = bx;
                const int l = std::max(c0, static_cast<int>(std::ceil(std::min(x_long, x_short) - 1e-9)));
                const int r = std::min(c1, static_cast<int>(std::floor(std::max(x_long, x_short) + 1e-9)));
                if (l > r)
                    continue;
                std::uint32_t* line = opaque ? reinterpret_cast<std::uint32_t*>(bits + static_cast<qsizetype>(y) * stride)
                                             : held.data() + static_cast<size_t>(y) * span - c0;
                const double zr = d.Z[0] + b * (y - d.Y[0]) - a * d.X[0];
                for (int x = l; x <= r; ++x) {
                    const double z = std::clamp(zr + a * x, zlo, zhi);
                    for (size_t i = cand.size(); i-- > 0;) {
                        const TCandidate& c = cand[i];
                        if (z < c.Min || z > c.Max)
                            continue;
                        if (!c.Clear)
                            line[x] = c.Pixel;
                        break;
                    }
                }
            }
        };
        for (int k = 0; k < runs; ++k) {
            const auto [a, b] = reach[static_cast<size_t>(k)];
            if (b < c0 || a > c1)
                continue;
            const triangle_item_type* T = nullptr;
            std::size_t m = 0;
            if (fLattice) {
                m = fLattice->Band_Triangles(k, scratch, nullptr, lo, hi);
                T = scratch.data();
            } else {
                const std::size_t first = static_cast<std::size_t>(k) * Run_Length;
                T = Tris.data() + first;
                m = std::min<std::size_t>(Run_Length, n - first);
            }
            for (std::size_t i = 0; i < m; ++i)
                draw(T[i]);
        }
        if (opaque)
            return;
        for (int y = 0; y < H; ++y) {
            auto* line = reinterpret_cast<std::uint32_t*>(bits + static_cast<qsizetype>(y) * stride);
            const std::uint32_t* from = held.data() + static_cast<size_t>(y) * span;
            for (int x = c0; x <= c1; ++x)
                if (const std::uint32_t p = from[x - c0])
                    line[x] = p + Byte_Mul(line[x], 255 - alpha);
        }
    });
    return true;
}
