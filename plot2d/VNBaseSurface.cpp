// The drawing surface's device-independent part: the symbol file and scratch bitmap it keeps,
// the smoothing, resampling and length of polylines, appendages along a line, and the triangle,
// rectangle and quad fills that reduce to the primitives a concrete surface draws.

#include "plot2d/VNSurface.h"

#include "core/Geometry.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "symbols/SymbolFile.h"
#include "symbols/Symbols_Support.h"
#include "symbols/Table_Paths.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// Holds the one shared override for both functions below; it returns a reference so that the
// setter can assign through it.
std::string& Raster_Folder_Override()
{
    static std::string folder;
    return folder;
}

}  // namespace

std::string Raster_Symbols_Folder()
{
    // A set override wins. Otherwise the folder lies under the tables folder, or is relative to
    // the working directory when no DNA is loaded.
    if (!Raster_Folder_Override().empty())
        return Raster_Folder_Override();
    return (DNA ? DNA->Vantrel_Tables_Folder : std::string()) + "Raster_Symbols/";
}

void Set_Raster_Symbols_Folder(const std::string& Folder)
{
    // Keeps the trailing slash that callers can append file names to. An empty folder stays empty
    // instead of becoming "/", and so switches back to the default.
    Raster_Folder_Override() = Folder.empty() || Folder.back() == '/' ? Folder : Folder + "/";
}

TVNBaseSurface::TVNBaseSurface()
{
    fSymF = std::make_unique<TSymbolFile>(Symbol_Table_File());
    fBmp = std::make_unique<TBitmap>(8, 8);
    Font.Name = Read_Opt_String("PROJECT", "2D_FONT_NAME", "Arial");
    FontQuality = Read_Opt_Int("SYS", "ANTI_ALIAS", 1);
}

TVNBaseSurface::~TVNBaseSurface() = default;

// Posted points draw the same few symbols many thousand times.
struct TVNBaseSurface::TSymbol_Cache {
    std::unordered_map<std::int32_t, symbol_type> symbols;
};

// Answers from the cache when it can, and otherwise reads the symbol file and remembers the
// result. While the file is not open the answer is an empty symbol that is not remembered, so a
// later call tries again.
void TVNBaseSurface::Load_Symbol(std::int32_t Index, symbol_type& Sym) const
{
    if (!fSymbols) fSymbols = std::make_unique<TSymbol_Cache>();
    if (const auto known = fSymbols->symbols.find(Index); known != fSymbols->symbols.end()) {
        Sym = known->second;
        return;
    }
    Sym = symbol_type{};
    if (!SymF() || !SymF()->Symbol_File_Open) return;
    try {
        SymF()->Load(Index);
        Sym = SymF()->symbol;
    } catch (const std::exception&) {
        // An index that fails to load is remembered as an empty symbol too, so a bad number costs
        // one attempt instead of one per posted point.
        Sym = symbol_type{};
    }
    fSymbols->symbols.emplace(Index, Sym);
}

// Drops remembered failures along with the good symbols; the next Load_Symbol builds a new cache.
// Needed whenever the symbol file's content changes, or old shapes keep being drawn.
void TVNBaseSurface::Forget_Symbols() const { fSymbols.reset(); }

void TVNBaseSurface::Plot_ColorCon_Triangles(std::int64_t Alayer, const TColorTriangles& Triangles,
                                             std::uint8_t Opacity, TColor TranspColor, const Rectangle_Type&)
{
    for (const TTriangle& t : Triangles.Items) {
        // A TranspColor of -1 means that no colour is transparent. Otherwise only the low 24 bits
        // are compared, so a difference in the top byte doesn't matter.
        if (TranspColor != -1 && (t.Color & 0xFFFFFF) == (TranspColor & 0xFFFFFF))
            continue;
        Plot_Triangle(Alayer, t.p1, t.p2, t.p3, Opacity, t.Color, t.z);
    }
}

void TVNBaseSurface::Plot_ColorCon_Chunks(std::int64_t Alayer, const TColorCon_Producer& Produce,
                                          std::uint8_t Opacity, TColor TranspColor, const Rectangle_Type& r)
{
    TColorTriangles all;
    // Copies each chunk as it arrives, so the full set is in memory before the first triangle is
    // drawn. A surface able to draw chunk by chunk can override this to avoid that.
    Produce([&](const TTriangle* first, std::size_t count) { all.Items.insert(all.Items.end(), first, first + count); });
    Plot_ColorCon_Triangles(Alayer, all, Opacity, TranspColor, r);
}

void TVNBaseSurface::Plot_Rectangle(std::int64_t Alayer, const xy_type& p1, const xy_type& p2,
                                    const LType& LineStyle)
{
    // The corners may come in any order: (4, 1) and (0, 3) give x from 0 to 4 and y from 1 to 3.
    // The first corner is repeated as the fifth point, since a polyline doesn't close itself.
    const double x0 = std::min(p1.X, p2.X), x1 = std::max(p1.X, p2.X);
    const double y0 = std::min(p1.Y, p2.Y), y1 = std::max(p1.Y, p2.Y);
    const TXYArray ring{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
    Plot_Line(Alayer, 5, ring, LineStyle, 0);
}

void TVNBaseSurface::Plot_Rectangle(std::int64_t Alayer, const xy_type& p1, const xy_type& p2,
                                    const LType& LineStyle, TColor FillColor)
{
    const double x0 = std::min(p1.X, p2.X), x1 = std::max(p1.X, p2.X);
    const double y0 = std::min(p1.Y, p2.Y), y1 = std::max(p1.Y, p2.Y);
    const TXYArray ring{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
    // The fill goes first, or it would cover the inner half of the outline.
    Plot_Colorfill(Alayer, 5, ring, FillColor, 100);
    Plot_Line(Alayer, 5, ring, LineStyle, 0);
}

void TVNBaseSurface::Plot_Quad(std::int64_t Alayer, const xy_type& p1, const xy_type& p2, std::uint8_t opacity,
                               TColor color)
{
    const double x0 = std::min(p1.X, p2.X), x1 = std::max(p1.X, p2.X);
    const double y0 = std::min(p1.Y, p2.Y), y1 = std::max(p1.Y, p2.Y);
    // Four corners in order around the edge, without a repeated first point; a crossed order would
    // no longer describe a rectangle.
    const TXYArray quad{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    Plot_Quad(Alayer, quad, opacity, color);
}

// Count is both input and output: the caller must go on with the returned value, which can be
// smaller. Vertices that fall on the same device point as the one before are dropped, so (10, 5),
// (10, 5), (11, 5) leaves two points. Only neighbours are compared, so a ring keeps its closing
// point if it spans more than one device point.
TDevicePoints TVNBaseSurface::GlobalToLocal(const TXYArray& Vertices, std::uint32_t& Count) const
{
    TDevicePoints out;
    const std::uint32_t n = std::min<std::uint32_t>(Count, static_cast<std::uint32_t>(Vertices.size()));
    out.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        const TPoint p{x_local(Vertices[i].X), y_local(Vertices[i].Y)};
        if (out.empty() || out.back().X != p.X || out.back().Y != p.Y)
            out.push_back(p);
    }
    Count = static_cast<std::uint32_t>(out.size());
    return out;
}

// Each pass replaces a point by the mean of itself and its two neighbours. An open line keeps its
// end points, while a polygon wraps round: heights 0, 3, 0 become 0, 1, 0 when open and 1, 1, 1 as
// a polygon. Two points or fewer come back unchanged.
TXYArray TVNBaseSurface::SmoothPolyline(std::int32_t PtCount, const TXYArray& XY, std::int32_t SmoothingFactor,
                                        bool Polygon)
{
    const std::int32_t n = std::clamp<std::int32_t>(PtCount, 0, static_cast<std::int32_t>(XY.size()));
    if (n <= 2)
        return XY;
    TXYArray P(XY.begin(), XY.begin() + n);
    const size_t m = static_cast<size_t>(n - 1);
    for (std::int32_t pass = 0; pass < SmoothingFactor; ++pass) {
        // Results go to a second array because every mean must use the values from before the
        // pass; in place, a smoothed point would leak into its neighbour.
        TXYArray Q(P.size());
        auto mean = [](const xy_type& a, const xy_type& b, const xy_type& c) {
            return xy_type{(a.X + b.X + c.X) / 3, (a.Y + b.Y + c.Y) / 3};
        };
        Q[0] = Polygon ? mean(P[m], P[0], P[1]) : P[0];
        for (size_t i = 1; i < m; ++i)
            Q[i] = mean(P[i - 1], P[i], P[i + 1]);
        Q[m] = Polygon ? mean(P[m - 1], P[m], P[0]) : P[m];
        P.swap(Q);
    }
    return P;
}

double TVNBaseSurface::PolyLineLength(const TXYArray& XY)
{
    double sum = 0;
    for (size_t i = 1; i < XY.size(); ++i)
        sum += XY_Distance(XY[i - 1], XY[i]);
    return sum;
}

TXYArray TVNBaseSurface::ResamplePolyline(const TXYArray& XY, double Divisor)
{
    if (XY.size() < 2)
        return XY;
    // Divisor is the number of steps the whole length is split into: a length of 10 with Divisor 4
    // gives a step of 2.5.
    const double step = PolyLineLength(XY) / Divisor;
    // Catches a line of no length and a zero Divisor, whose step would be infinite or NaN; the
    // input is then returned as it is.
    if (!(std::fabs(step) > 1e-7) || !std::isfinite(step))
        return XY;
    TXYArray out{XY[0]};
    xy_type A = XY[0];
    for (size_t i = 1; i < XY.size(); ++i) {
        const xy_type& P = XY[i];
        const double d = XY_Distance(A, P);
        if (d <= 1e-7)
            continue;
        if (d <= step) {
            out.push_back(P);
            continue;
        }
        const double az = XY_Azimuth(A, P);
        // Whole steps: the last one reaches P exactly when d is a multiple of step.
        const double ratio = d / step;
        // The small allowance keeps a ratio such as 3.9999999999, which is 4 but for rounding,
        // from losing its last step.
        const long whole = static_cast<long>(std::floor(ratio + 1e-9));
        for (long k = 1; k <= whole; ++k) {
            // On an exact multiple the vertex itself is stored, not a computed point, so no
            // rounding error creeps into it. A ratio of 4 gives three computed points and then P.
            if (k == whole && std::fabs(ratio - static_cast<double>(whole)) <= 1e-9) {
                out.push_back(P);
                break;
            }
            xy_type q{};
            Offset_XY_By_Azimuth(A, az, step * static_cast<double>(k), q);
            out.push_back(q);
        }
        A = P;
    }
    return out;
}

// Appendages sit on vertices, not between them, and the Start vertex gets none. Distance is summed
// until it reaches AppSpacing: with vertices 3 apart and a spacing of 5, the sum runs 3, 6, so
// every second vertex gets one. Closely spaced vertices therefore come nearer to the requested
// spacing.
void TVNBaseSurface::Plot_Appendages(std::int64_t Alayer, const TXYArray& XY, std::int32_t Start, std::int32_t Stop,
                                     const LType& line_type, TPLAppendage AppType, double AppSize, double AppSpacing,
                                     std::int32_t AppSymbol, TColor AppSymbol_Color, Mask_Object_Type* Mask)
{
    // Start and Stop are both included, so Stop must be a valid index.
    if (Start < 0 || Stop >= static_cast<std::int32_t>(XY.size()) || Start >= Stop)
        return;
    xy_type prev = XY[static_cast<size_t>(Start)];
    double sum = 0;
    const double h = AppSize / 2;
    auto at = [](const xy_type& from, double az, double dist) {
        xy_type r{};
        Offset_XY_By_Azimuth(from, az, dist, r);
        return r;
    };
    for (std::int32_t i = Start + 1; i <= Stop; ++i) {
        const xy_type cur = XY[static_cast<size_t>(i)];
        sum += XY_Distance(prev, cur);
        if (sum >= AppSpacing) {
            double D = XY_Azimuth(prev, cur);
            Normalize_Azimuth(D);
            switch (AppType) {
            case plHatchLeft: Plot_Line(Alayer, cur, at(cur, D - 90, AppSize), line_type); break;
            case plHatchRight: Plot_Line(Alayer, cur, at(cur, D + 90, AppSize), line_type); break;
            case plHatchCenter:
                Plot_Line(Alayer, at(cur, D - 90, AppSize), at(cur, D + 90, AppSize), line_type);
                break;
            case plTriLeft:
                // The base lies along the line, half of AppSize ahead and half behind, and the tip
                // stands AppSize to the side: for size 4, a base of 4 and a height of 4.
                Plot_Triangle(Alayer, at(cur, D, h), at(cur, D - 180, h), at(cur, D - 90, AppSize), 100,
                              line_type.Color, 0);
                break;
            case plTriRight:
                Plot_Triangle(Alayer, at(cur, D, h), at(cur, D - 180, h), at(cur, D + 90, AppSize), 100,
                              line_type.Color, 0);
                break;
            case plTriForward: {
                // B is the middle of the base, half a size behind the vertex. c1 lies half a size
                // to one side of it and c2 a full size back across, which centres the base on the
                // line, with the tip half a size ahead of the vertex.
                const xy_type B = at(cur, D - 180, h);
                const xy_type c1 = at(B, D - 90, h);
                const xy_type c2 = at(c1, D + 90, AppSize);
                Plot_Triangle(Alayer, at(cur, D, h), c1, c2, 100, line_type.Color, 0);
                break;
            }
            case plTriBackward: {
                const xy_type B = at(cur, D, h);
                const xy_type c1 = at(B, D - 90, h);
                const xy_type c2 = at(c1, D + 90, AppSize);
                Plot_Triangle(Alayer, at(cur, D - 180, h), c1, c2, 100, line_type.Color, 0);
                break;
            }
            case plSymbol: {
                if (Mask) {
                    const Rectangle_Type sq{{{cur.X - AppSize, cur.Y - AppSize, cur.X + AppSize, cur.Y + AppSize}}};
                    if (Mask->Overlap(sq))
                        continue;  // tried again at the next vertex, distance kept
                }
                LType pen{psSolid, 1, AppSymbol_Color, 0};
                // Turns the azimuth, which runs clockwise from north, into an angle counted from
                // the x axis: a segment heading east has D = 90 and gives 0.
                Plot_Symbol(Alayer, cur, pen, AppSymbol, AppSize, AppSize, 90 - D);
                break;
            }
            default: break;
            }
            sum = 0;
        }
        prev = cur;
    }
}
