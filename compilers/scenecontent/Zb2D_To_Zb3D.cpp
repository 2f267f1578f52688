/*
 * Converts the drawing calls of a loaded 2D document into scene objects with elevations. Drape and
 * Float first call Start, which builds a new TZb3DSurface, then fill in its fields and hand over
 * to Convert, which loads the document and has it draw itself on that surface. The Plot_ methods
 * take their heights from Surface_Elevation and their parent from Layer_Group, then write through
 * the TScene_Calls pointer that converter and surface share. TZb3D_Forward passes those calls on
 * to the scene and remembers a refused drape, so that Convert can report the failure once drawing
 * has ended.
 */
#include "compilers/scenecontent/Zb2D_To_Zb3D.h"

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Output_Services.h"
#include "core/EnRasterTools.h"
#include "core/VNFiles_OS.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbHeader7.h"
#include "symbols/SymbolFile.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

// No_Data is lower than this limit (-1e27 < -9.99999e26), so a No_Data result from
// Surface_Elevation fails Has_Elevation.
constexpr double Null_Below = -9.99999e26;
constexpr double No_Data = -1e27;

class TZb3D_Forward : public TScene_Calls {
public:
    // Keeps a reference, so the scene must outlive this object.
    explicit TZb3D_Forward(Zb3D_Object& Scene) : s(Scene) {}
    TScene_Element* group(TScene_Element* Parent, const std::string& Name) override
    {
        // The writer takes a top-level group through a separate overload without a parent; Convert
        // uses this path for the top group.
        return Parent ? s.group(Parent, Name) : s.group(Name);
    }
    void disk(TScene_Element* Parent, const std::string& Title, bool Stretch, const xyz_type& Pt, double Direction,
              double Dip, TColor Color, double Thickness, double Radius) override
    {
        s.disk(Parent, Title, Stretch, Pt, Direction, Dip, Color, Thickness, Radius);
    }
    TScene_Element* polyline(TScene_Element* Parent, const std::string& Name, const LType& Style) override
    {
        return s.polyline(Parent, Name, Style);
    }
    void vertex(TScene_Element* Element, const xyz_type& Pt) override { s.vertex(Element, Pt); }
    void line(TScene_Element* Parent, const std::string& Name, TColor Color, std::int32_t Thickness, TPenStyle Style,
              const xyz_type& P1, const xyz_type& P2) override
    {
        s.line(Parent, Name, Color, Thickness, Style, P1, P2);
    }
    TScene_Element* polygon(TScene_Element* Parent, const std::string& Name, TColor Color,
                            double Transparency) override
    {
        return s.polygon(Parent, Name, Color, Transparency);
    }
    void Triangle(TScene_Element* Parent, const std::string& Name, TColor Color, std::int32_t Thickness,
                  double Tri_Thick, bool Fill, const xyz_type& P1, const xyz_type& P2, const xyz_type& P3,
                  double Opacity) override
    {
        s.Triangle(Parent, Name, Color, Thickness, Tri_Thick, Fill, P1, P2, P3, Opacity);
    }
    void save_rectangle(TScene_Element* Parent, const xyz_type& P1, const xyz_type& P2, const xyz_type& P3,
                        const xyz_type& P4) override
    {
        s.save_rectangle(Parent, P1, P2, P3, P4);
    }
    void save_text(TScene_Element* Parent, const xyz_type& P1, const xyz_type& P2, const Font3d& Font, bool Leaders,
                   TColor Leader_Color, const std::string& Text) override
    {
        s.save_text(Parent, P1, P2, Font, Leaders, Leader_Color, Text);
    }
    void bitmap(TScene_Element* Parent, const std::string& Name, const std::string& File, const xyz_type& SW,
                const xyz_type& NW, const xyz_type& NE, const xyz_type& SE, const TBitmap_Style& Style) override
    {
        s.bitmap(Parent, Name, File, SW, NW, NE, SE, Style);
    }
    bool drape(TScene_Element* Parent, const std::string& Image, const std::string& Layer, const std::string& Grid_Name,
               double Offset, const TImage_Drape_Style& Style) override
    {
        if (s.drape(Parent, Image, Layer, Grid_Name, Offset, Style))
            return true;
        // The flag stays set, so a later drape that succeeds cannot hide this failure. Plot_Raster
        // ignores the return value, which makes the flag the way a refusal reaches Convert.
        refused = true;
        return false;
    }
    bool Complete() const override { return !refused; }

private:
    Zb3D_Object& s;
    bool refused = false;
};

double Distance(const xy_type& a, const xy_type& b) { return std::hypot(b.X - a.X, b.Y - a.Y); }

// Linear interpolation: t = 0 gives a and t = 1 gives b. From (0, 0) to (10, 0), t = 0.25 gives
// (2.5, 0). t is not clamped, so callers keep k * step / length within 0 to 1.
xy_type Along(const xy_type& a, const xy_type& b, double t)
{
    return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
}

// The turn at b: (a - b) x (c - b); negative at a reflex vertex of a clockwise ring.
double Turn(const xy_type& a, const xy_type& b, const xy_type& c)
{
    // For the clockwise corner (0,0), (0,1), (1,1) this is 0 * 0 - (-1) * 1 = 1, positive at a
    // convex vertex. Three points in line give 0.
    return (a.X - b.X) * (c.Y - b.Y) - (a.Y - b.Y) * (c.X - b.X);
}

// Shoelace sum, positive for a counter-clockwise ring with Y pointing up: (0,0), (1,0), (1,1),
// (0,1) sums to 2 and returns 1. The modulo closes the ring, so the first point need not be
// repeated; an empty ring gives 0.
double Signed_Area(const TXYArray& v)
{
    double a = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const xy_type& p = v[i];
        const xy_type& q = v[(i + 1) % v.size()];
        a += p.X * q.Y - q.X * p.Y;
    }
    return a / 2;
}

// Each pixel of the colour becomes transparent.
QImage With_Transparent_Color(const QImage& raster, bool transparent, TColor color)
{
    // The cast of scanLine to QRgb below needs 32-bit pixels, so the conversion comes first
    // whatever format the raster has.
    QImage img = raster.convertToFormat(QImage::Format_ARGB32);
    if (!transparent) return img;
    // TColor holds red in its lowest byte while QRgb holds blue there, so the channels are
    // repacked: 0x0000FF (red) becomes 0xFFFF0000. The comparison below masks out alpha and wants
    // an exact match; a pixel one step off in a channel keeps its colour.
    const QRgb key = qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF)) line[x] = 0;
    }
    return img;
}

}  // namespace

std::unique_ptr<TScene_Calls> Zb3D_Scene_Calls(Zb3D_Object& Scene) { return std::make_unique<TZb3D_Forward>(Scene); }

// ---- TZb3DSurface

TZb3DSurface::TZb3DSurface() : TVNSurface(nullptr), dummy(std::make_unique<TBitmap>(16, 16))
{
    // The base class is constructed before the dummy member exists, so it starts with nullptr and
    // gets its canvas here. The bitmap is a member because its canvas must stay valid as long as
    // the surface uses it.
    SetCanvas(&dummy->Canvas());
}

// Defined here because the header only forward-declares TVN_Grid, and the unique_ptr needs the
// complete type to delete it.
TZb3DSurface::~TZb3DSurface() = default;

// A NaN fails this comparison too and so counts as having no elevation.
bool TZb3DSurface::Has_Elevation(double z) const { return z >= Null_Below; }

// Inside the node extent the height is an inverse-distance-squared mean of the up to nine nodes
// around the point; outside it is the height of the nearest node. grid_offset is added to grid
// heights but not to the fixed elevation.
double TZb3DSurface::Surface_Elevation(double x, double y) const
{
    // Must come before the grid test, since Float loads no grid.
    if (fixed_elevation) return elevation;
    if (!Grid || Grid->X_Nodes < 1 || Grid->Y_Nodes < 1) return No_Data;
    const TVN_Grid& g = *Grid;
    const double x_last = g.X_Global(g.X_Nodes - 1), y_last = g.Y_Min + (g.Y_Nodes - 1) * g.Y_Spacing;
    if (x >= g.X_Min && x <= x_last && y >= g.Y_Min && y <= y_last) {
        // The clamp keeps the indices valid for Node when the point lies on the edge of the
        // extent.
        const int c = std::clamp(g.X_Local(x), 0, g.X_Nodes - 1), r = std::clamp(g.Y_Local(y), 0, g.Y_Nodes - 1);
        // A null node at the point's own index makes the point null even where neighbours have
        // values, so holes in the grid are not filled in from their rims.
        if (TVN_Grid::Is_Null(g.Node(c, r))) return No_Data;
        double sum = 0, weights = 0;
        // The window is cut off at the grid edges and null neighbours are skipped. Each value
        // weighs 1 / d2: 10 at distance 1 and 20 at distance 2 give (10 + 5) / 1.25 = 12.
        for (int i = std::max(0, c - 1); i <= std::min(g.X_Nodes - 1, c + 1); ++i)
            for (int j = std::max(0, r - 1); j <= std::min(g.Y_Nodes - 1, r + 1); ++j) {
                const double v = g.Node(i, j);
                if (TVN_Grid::Is_Null(v)) continue;
                const double dx = x - g.X_Global(i), dy = y - (g.Y_Min + j * g.Y_Spacing);
                const double d2 = dx * dx + dy * dy;
                // On or almost on a node its own value is returned, which also avoids dividing by
                // zero.
                if (d2 <= 1e-7) return v + grid_offset;
                sum += v / d2;
                weights += 1 / d2;
            }
        return weights > 0 ? sum / weights + grid_offset : No_Data;
    }
    // -1 means no node has been measured yet. The strict comparison keeps the first of equally
    // near nodes, which is the one with the lower column, then the lower row. This scans the whole
    // grid for each point outside it, so large grids make such points costly.
    double best = -1;
    int bc = 0, br = 0;
    for (int i = 0; i < g.X_Nodes; ++i)
        for (int j = 0; j < g.Y_Nodes; ++j) {
            const double dx = x - g.X_Global(i), dy = y - (g.Y_Min + j * g.Y_Spacing);
            const double d2 = dx * dx + dy * dy;
            if (best < 0 || d2 < best) best = d2, bc = i, br = j;
        }
    // If the nearest node is null the point has no elevation; the next nearest is not tried.
    const double v = g.Node(bc, br);
    return TVN_Grid::Is_Null(v) ? No_Data : v + grid_offset;
}

xyz_type TZb3DSurface::Surface_Point(const xy_type& p) const { return {p.X, p.Y, Surface_Elevation(p.X, p.Y)}; }

std::string TZb3DSurface::Layer_Name(std::int64_t Layer_Id)
{
    // Convert sets Layers just for the duration of drawing. Without it the name is empty and
    // Layer_Group falls back to the top group.
    if (!Layers) return std::string();
    return Layers->FindLayer(Layer_Id)->Name;
}

// Groups are created on first use and remembered by layer id, so a layer's objects share one
// group. The pointers belong to one conversion, which is why Start makes a new surface with an
// empty map. Id 0 and nameless layers go straight into the top group.
TScene_Element* TZb3DSurface::Layer_Group(std::int64_t Layer_Id)
{
    if (Layer_Id == 0) return xTopGroup;
    if (auto it = LayerGroups.find(Layer_Id); it != LayerGroups.end()) return it->second;
    const std::string name = Layer_Name(Layer_Id);
    if (name.empty()) return xTopGroup;
    TScene_Element* g = Zb3D->group(xTopGroup, name);
    LayerGroups[Layer_Id] = g;
    return g;
}

// A circle is one level disk at the elevation of its centre and does not follow the grid. Its
// thickness is a twentieth of the radius, so radius 10 gives 0.5. An unfilled circle is a disk as
// well, in the border colour.
void TZb3DSurface::Plot_Circle(std::int64_t Alayer, const xy_type& origin, double radius, bool filled, TColor fill,
                               bool, const LType& border_style)
{
    const double z = Surface_Elevation(origin.X, origin.Y);
    if (!Has_Elevation(z)) return;
    Zb3D->disk(Layer_Group(Alayer), "Circle", false, {origin.X, origin.Y, z}, 0, 0,
               filled ? fill : border_style.Color, radius / 20, radius);
}

void TZb3DSurface::Plot_ColorCon_Triangles(std::int64_t Alayer, const TColorTriangles& Triangles,
                                           std::uint8_t Opacity, TColor TranspColor, const Rectangle_Type&)
{
    // Triangles in the transparent colour are left out. The z passed on is not used there: the
    // corners take their heights from the surface.
    for (const TTriangle& t : Triangles.Items)
        if (t.Color != TranspColor) Plot_Triangle(Alayer, t.p1, t.p2, t.p3, Opacity, t.Color, t.z);
}

// Walks the vertices and adds points between them, one grid X spacing apart, so that the line
// follows the surface. With a step of 10, a segment of length 25 gets points at 10 and 20 and then
// its end. run is the polyline being written; null means that the next point with an elevation
// opens a new one.
void TZb3DSurface::Draped_Polyline(TScene_Element* group, const TXYArray& v, std::uint32_t n, const LType& style)
{
    // Without a grid or a positive spacing the step test below fails and segments are written
    // without extra points.
    const double step = Grid ? Grid->X_Spacing : 0;
    TScene_Element* run = nullptr;
    // In contour mode this is the height written for the points, so that a contour line stays
    // level instead of picking up small interpolation differences.
    double level = No_Data;
    // The elevation a point is written at, or null.
    auto height = [&](const xy_type& p) {
        // The surface is asked in contour mode too, because a hole in the grid must break the line
        // although the written height comes from level.
        const double z = Surface_Elevation(p.X, p.Y);
        if (!Has_Elevation(z)) return No_Data;
        return contours ? level : z;
    };
    auto append = [&](const xy_type& p) {
        const double z = height(p);
        if (!Has_Elevation(z)) {
            // Dropping the pointer ends the current polyline; it needs no closing call.
            run = nullptr;
            return false;
        }
        if (!run) run = Zb3D->polyline(group, "Polyline", style);
        Zb3D->vertex(run, {p.X, p.Y, z});
        return true;
    };
    for (std::uint32_t i = 0; i < n; ++i) {
        const xy_type& p = v[i];
        if (!run) {
            const double z = Surface_Elevation(p.X, p.Y);
            if (!Has_Elevation(z)) continue;
            // Must be set before append, which in contour mode writes level. It is renewed only
            // when an input vertex opens a run; a run reopened between two vertices keeps the
            // earlier level.
            level = z;
            append(p);
            continue;
        }
        // run can only have been opened at an earlier vertex, so i is at least 1 here.
        const xy_type& prev = v[i - 1];
        const double length = Distance(prev, p);
        if (!(step > 0) || length <= step) {
            append(p);
            continue;
        }
        // Positions are computed as k * step rather than by repeated addition, so rounding errors
        // do not build up along a long segment.
        for (int k = 1; k * step <= length; ++k) append(Along(prev, p, k * step / length));
        if (Has_Elevation(Surface_Elevation(p.X, p.Y))) append(p);
    }
}

void TZb3DSurface::Plot_Line(std::int64_t Alayer, std::uint32_t Count, const TXYArray& Vertices,
                             const LType& LineStyle, double)
{
    // Count may exceed the array, so the smaller of the two is used.
    const std::uint32_t n = std::min<std::uint32_t>(Count, static_cast<std::uint32_t>(Vertices.size()));
    if (n < 2) return;
    TScene_Element* group = Layer_Group(Alayer);
    // At one fixed elevation straight segments are already exact, so no points are added between
    // the vertices.
    if (fixed_elevation) {
        TScene_Element* e = Zb3D->polyline(group, "Polyline", LineStyle);
        for (std::uint32_t i = 0; i < n; ++i) Zb3D->vertex(e, {Vertices[i].X, Vertices[i].Y, elevation});
        return;
    }
    Draped_Polyline(group, Vertices, n, LineStyle);
}

void TZb3DSurface::Plot_Line(std::int64_t Alayer, const xy_type& XY1, const xy_type& XY2, const LType& LineStyle)
{
    TScene_Element* group = Layer_Group(Alayer);
    if (fixed_elevation) {
        Zb3D->line(group, "Line", LineStyle.Color, LineStyle.Width, LineStyle.Style, {XY1.X, XY1.Y, elevation},
                   {XY2.X, XY2.Y, elevation});
        return;
    }
    const xyz_type a = Surface_Point(XY1), b = Surface_Point(XY2);
    // A null end drops the whole segment, unlike the polyline version, which keeps the parts that
    // have heights.
    if (!Has_Elevation(a.Z) || !Has_Elevation(b.Z)) return;
    const double step = Grid ? Grid->X_Spacing : 0, length = Distance(XY1, XY2);
    if (!(step > 0) || length <= step) {
        Zb3D->line(group, "Line", LineStyle.Color, LineStyle.Width, LineStyle.Style, a, b);
        return;
    }
    TScene_Element* run = Zb3D->polyline(group, "Polyline", LineStyle);
    Zb3D->vertex(run, a);
    // The strict comparison leaves the end to the last line of the method: with step 10 and length
    // 20 the loop writes just the point at 10, and b is not written twice.
    for (int k = 1; k * step < length; ++k) {
        const xyz_type p = Surface_Point(Along(XY1, XY2, k * step / length));
        if (!Has_Elevation(p.Z)) {
            run = nullptr;
            continue;
        }
        if (!run) run = Zb3D->polyline(group, "Polyline", LineStyle);
        Zb3D->vertex(run, p);
    }
    // When the last inner point had no elevation, run is null and b is left out, since it would be
    // a polyline of one vertex.
    if (run) Zb3D->vertex(run, b);
}

void TZb3DSurface::Plot_Polygon(std::int64_t Alayer, std::int32_t Count, const TXYArray& Vertices,
                                const LType& LineStyle)
{
    // A negative Count is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(Count, 0)), Vertices.size());
    if (n == 0) return;
    TXYArray ring(Vertices.begin(), Vertices.begin() + static_cast<std::ptrdiff_t>(n));
    // Repeating the first vertex makes Plot_Line draw the closing edge; four corners become five
    // vertices.
    ring.push_back(ring.front());
    Plot_Line(Alayer, static_cast<std::uint32_t>(ring.size()), ring, LineStyle, 0);
}

// Splits the ring at a reflex vertex into two smaller rings and recurses until none is left, then
// writes one polygon. Both halves contain the dividing line from the reflex vertex to the vertex n
// / 2 further on. With n = 5 they get 3 and 4 vertices; from n = 4 up both are smaller than n, so
// the recursion ends.
void TZb3DSurface::Convex_Fill(TScene_Element* group, const TXYArray& ring, TColor fill, std::int32_t opacity)
{
    TXYArray v = ring;
    // The sign test on Turn holds for clockwise rings, so others are reversed first.
    if (Signed_Area(v) >= 0) std::reverse(v.begin(), v.end());
    const std::size_t n = v.size();
    // A triangle has no reflex vertex, so smaller rings skip the search.
    if (n >= 4) {
        for (std::size_t r = 0; r < n; ++r) {
            if (Turn(v[(r + n - 1) % n], v[r], v[(r + 1) % n]) >= 0) continue;
            const std::size_t half = n / 2;
            TXYArray a, b;
            for (std::size_t k = 0; k <= half; ++k) a.push_back(v[(r + k) % n]);
            for (std::size_t k = half; k <= n; ++k) b.push_back(v[(r + k) % n]);
            Convex_Fill(group, a, fill, opacity);
            Convex_Fill(group, b, fill, opacity);
            return;
        }
    }
    // The outline begins at the first vertex with an elevation, because that point is written
    // again at the end to close the polygon.
    std::size_t first = 0;
    while (first < n && !Has_Elevation(Surface_Elevation(v[first].X, v[first].Y))) ++first;
    if (first >= n || n - first < 3) return;
    TScene_Element* e = Zb3D->polygon(group, "Polygon", fill, opacity);
    const xyz_type start = Surface_Point(v[first]);
    for (std::size_t i = first; i < n; ++i) {
        const xyz_type p = Surface_Point(v[i]);
        if (Has_Elevation(p.Z)) Zb3D->vertex(e, p);
    }
    Zb3D->vertex(e, start);
}

void TZb3DSurface::Plot_Colorfill(std::int64_t Alayer, std::uint32_t Count, const TXYArray& Vertices, TColor fill,
                                  std::int32_t opacity)
{
    const std::size_t n = std::min<std::size_t>(Count, Vertices.size());
    if (n < 3) return;
    // The convex pieces of one fill are collected in a group of their own, so that they stay
    // together under the layer.
    TScene_Element* group = Zb3D->group(Layer_Group(Alayer), "Fill");
    Convex_Fill(group, TXYArray(Vertices.begin(), Vertices.begin() + static_cast<std::ptrdiff_t>(n)), fill, opacity);
}

void TZb3DSurface::Plot_Patternfill(std::int64_t, std::uint32_t, const TZbHeader7&, const TXYArray&,
                                    const Pattern_Rec&, const Rectangle_Type&)
{
}

void TZb3DSurface::Plot_Raster(std::int64_t Alayer, const TXYArray& Vertices, const QImage& raster, bool,
                               std::uint8_t Opacity, TColor)
{
    // The image is placed by two opposite corners, in either order; they are sorted further down.
    if (Vertices.size() < 2 || raster.isNull()) return;
    const std::string layer = Layer_Name(Alayer);
    const std::string folder = Project ? Project->Folder() : std::string();
    // The scene refers to the image by file, so without a project folder to write it to the raster
    // is left out.
    if (folder.empty()) return;
    // The layer name is a file-name part only: it cannot reach outside the project folder.
    const std::string file = Next_Numbered_File_Name(Build_Safe_File_Name(folder, "3D", layer, "png"), 3);
    // A failed write costs this one image: it is logged as a warning and the rest of the document
    // is still converted.
    try {
        Write_Image_Bytes(file, Encode_With_Qt(With_Transparent_Color(raster, transparent, transparent_color), "PNG"));
    } catch (const Exception& e) {
        Current_Logger->Add(std::string("Warning: ") + e.what());
        return;
    }
    const double x0 = std::min(Vertices[0].X, Vertices[1].X), x1 = std::max(Vertices[0].X, Vertices[1].X);
    const double y0 = std::min(Vertices[0].Y, Vertices[1].Y), y1 = std::max(Vertices[0].Y, Vertices[1].Y);
    TScene_Element* group = Layer_Group(Alayer);
    bool flat_at_mid = false;
    if (!fixed_elevation) {
        if (!Grid) return;
        const TVN_Grid& g = *Grid;
        // An image wholly outside the grid has nothing to lie on and is placed flat at the middle
        // of the grid's Z range: 100 to 300 gives 200. One that overlaps the grid even partly is
        // draped.
        if (x1 < g.X_Min || x0 > g.X_Max || y1 < g.Y_Min || y0 > g.Y_Max)
            flat_at_mid = true;
        else {
            Zb3D->drape(group, file, layer, grid_name, grid_offset,
                        {.Dimensioning_Method = 2,
                         .Manual_X_Min = x0,
                         .Manual_Y_Min = y0,
                         .Manual_X_Max = x1,
                         .Manual_Y_Max = y1,
                         .Transparent = transparent,
                         .Transparent_Color = transparent_color,
                         .Opacity = Opacity});
            return;
        }
    }
    // Grid is dereferenced only when flat_at_mid is set, and that happens only after the grid was
    // found present. Otherwise the fixed elevation applies at all corners.
    auto corner = [&](double x, double y) {
        return xyz_type{x, y, flat_at_mid ? (Grid->Z_Min + Grid->Z_Max) / 2 : Surface_Elevation(x, y)};
    };
    Zb3D->bitmap(group, layer, file, corner(x0, y0), corner(x0, y1), corner(x1, y1), corner(x1, y0),
                 {.Transparent = transparent,
                  .Transparent_Color = transparent_color,
                  .Tolerance = tolerance,
                  .Opacity = Opacity});
}

void TZb3DSurface::Plot_Raster_Symbol(std::int64_t Alayer, std::int32_t Symbol, double, const TXYArray& Vertices)
{
    if (Vertices.size() < 2) return;
    const std::string file = Raster_Symbol_File(Symbol);
    QImage img;
    // A symbol whose image cannot be loaded is skipped without a message.
    if (!img.load(QString::fromStdString(file)) || img.isNull()) return;
    const xy_type &a = Vertices[0], &b = Vertices[1];
    // The symbol lies at its anchor, the rectangle's centre; without an elevation there it is left out.
    const double z = Surface_Elevation((a.X + b.X) / 2, (a.Y + b.Y) / 2);
    if (!Has_Elevation(z)) return;
    // The top left pixel is taken as the background colour to make transparent. It is repacked
    // with red in the lowest byte, as TColor holds it, so pure red becomes 0x0000FF.
    const QRgb p = img.pixel(0, 0);
    const TColor key = static_cast<TColor>(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16));
    Zb3D->bitmap(Layer_Group(Alayer), Layer_Name(Alayer), file, {a.X, a.Y, z}, {a.X, b.Y, z}, {b.X, b.Y, z},
                 {b.X, a.Y, z}, {.Transparent = true, .Transparent_Color = key, .Tolerance = tolerance});
}

void TZb3DSurface::Plot_Rectangle(std::int64_t Alayer, const xy_type& p1, const xy_type& p2, const LType&)
{
    const double x0 = std::min(p1.X, p2.X), x1 = std::max(p1.X, p2.X);
    const double y0 = std::min(p1.Y, p2.Y), y1 = std::max(p1.Y, p2.Y);
    // Corners run clockwise from the upper left. Only they take surface heights, so the edges
    // between them are straight, and one corner without an elevation drops the whole rectangle.
    const xyz_type c[4] = {Surface_Point({x0, y1}), Surface_Point({x1, y1}), Surface_Point({x1, y0}),
                           Surface_Point({x0, y0})};
    for (const xyz_type& p : c)
        if (!Has_Elevation(p.Z)) return;
    Zb3D->save_rectangle(Layer_Group(Alayer), c[0], c[1], c[2], c[3]);
}

void TZb3DSurface::Plot_Symbol(std::int64_t Alayer, const xy_type& Origin, const LType& LineStyle, std::int32_t Index,
                               double HorzSize, double VertSize, double)
{
    const double z = Surface_Elevation(Origin.X, Origin.Y);
    if (!Has_Elevation(z)) return;
    // Zeroed first, so a record that Load_Symbol leaves untouched has no segments and draws
    // nothing.
    symbol_type sym{};
    Load_Symbol(Index, sym);
    TScene_Element* group = Layer_Group(Alayer);
    // The stored count is capped at the size of a record, so the loop cannot read past the segment
    // array.
    const int total = std::min<int>(sym.total_segments, Symbol_Record_Segments);
    for (int k = 0; k < total; ++k) {
        const symbol_segment& g = sym.segment[k];
        // Segment coordinates are in tenths of the symbol size, relative to the origin: x1 = 5
        // with HorzSize 2 gives an offset of 1. The symbol lies level at its origin's elevation.
        const xyz_type a{Origin.X + HorzSize * g.x1 / 10.0, Origin.Y + VertSize * g.y1 / 10.0, z};
        const xyz_type b{Origin.X + HorzSize * g.x2 / 10.0, Origin.Y + VertSize * g.y2 / 10.0, z};
        Zb3D->line(group, "Line", LineStyle.Color, LineStyle.Width, LineStyle.Style, a, b);
    }
}

// Font, colour and size come from the font set by Drape or Float, not from the document's
// arguments. The returned extent is just the origin point, also when the text is omitted or has no
// elevation.
Rectangle_Type TZb3DSurface::Plot_Text(std::int64_t Alayer, const std::string& text, const std::string&, TFontStyles,
                                       const xy_type& origin, std::int32_t, std::int32_t, TColor, double,
                                       std::int32_t, bool, TColor, bool, TColor)
{
    Rectangle_Type extent{};
    extent.X_Min = extent.X_Max = origin.X;
    extent.Y_Min = extent.Y_Max = origin.Y;
    if (omit_text) return extent;
    const xyz_type p = Surface_Point(origin);
    if (!Has_Elevation(p.Z)) return extent;
    Zb3D->save_text(Layer_Group(Alayer), p, p, font, false, 0, text);
    return extent;
}

void TZb3DSurface::Plot_Triangle(std::int64_t Alayer, const TXYArray& Vertices, std::uint8_t opacity, TColor color)
{
    if (Vertices.size() < 3) return;
    Plot_Triangle(Alayer, Vertices[0], Vertices[1], Vertices[2], opacity, color, 0);
}

// Writes a filled triangle with each corner at its own surface height. White triangles are left
// out, and so is one with any corner lacking an elevation.
void TZb3DSurface::Plot_Triangle(std::int64_t Alayer, const xy_type& p1, const xy_type& p2, const xy_type& p3,
                                 std::uint8_t, TColor color, double)
{
    if (color == 0xFFFFFF) return;
    const xyz_type a = Surface_Point(p1), b = Surface_Point(p2), c = Surface_Point(p3);
    if (!Has_Elevation(a.Z) || !Has_Elevation(b.Z) || !Has_Elevation(c.Z)) return;
    Zb3D->Triangle(Layer_Group(Alayer), "Triangle", color, 1, 0, true, a, b, c, 1.0);
}

// Fans four triangles around the mean of the corners, which gives the quad a fifth height in its
// middle: (0,0), (4,0), (4,4), (0,4) meet at (2,2). A null corner drops the two triangles that
// touch it; a null centre drops all four.
void TZb3DSurface::Plot_Quad(std::int64_t Alayer, const TXYArray& Vertices, std::uint8_t opacity, TColor color)
{
    if (Vertices.size() < 4) return;
    xy_type centre{0, 0};
    for (int i = 0; i < 4; ++i) centre.X += Vertices[i].X / 4, centre.Y += Vertices[i].Y / 4;
    for (int i = 0; i < 4; ++i) Plot_Triangle(Alayer, centre, Vertices[i], Vertices[(i + 1) % 4], opacity, color, 0);
}

// ---- TZb2D_To_Zb3D

TZb2D_To_Zb3D::TZb2D_To_Zb3D() = default;
TZb2D_To_Zb3D::~TZb2D_To_Zb3D() = default;

// Replaces any earlier surface, so groups and settings of a previous run do not carry over. It
// must run before the caller fills in the surface's fields, which would otherwise be lost.
void TZb2D_To_Zb3D::Start(const char* Section)
{
    Current_Logger->Add("Converting Zembra/2D file to Zembra/3D file ...");
    Zb3DSurface = std::make_unique<TZb3DSurface>();
    Zb3DSurface->Zb3D = Zb3D;
    Zb3DSurface->transparent = Read_Opt_Bool(Section, "TRANSPARENT", false);
    Zb3DSurface->transparent_color = Read_Opt_Color(Section, "TRANSPARENT_COLOR", 0);
    Zb3DSurface->tolerance = Read_Opt_Int(Section, "TOLERANCE", 0);
}

// Needs a surface prepared by Start. The top group is made before drawing because Layer_Group
// hangs its groups under it.
bool TZb2D_To_Zb3D::Convert(const std::string& Zb2D_File_Name)
{
    TZb3DSurface& s = *Zb3DSurface;
    s.xTopGroup = s.xCurrNode = Zb3D->group(nullptr, s.group_title);
    Zb2D_Object document(&s, true);
    // A document that owns its items would free the surface too; the converter keeps it.
    struct TKeep_Surface {
        Zb2D_Object& d;
        // keep is declared after document and so destroyed before it, on the early return as well;
        // the pointer is already cleared when the document's destructor runs.
        ~TKeep_Surface() { d.VNSurface = nullptr; }
    } keep{document};
    if (!Load_Diagram_Logged(&document, Zb2D_File_Name, "Zembra2D-to-3D source diagram", nullptr)) return false;
    // Points into the local document, while the surface lives on as a member of the converter. It
    // is reset after drawing so that no dangling pointer remains.
    s.Layers = &document.Header().Layers;
    document.DrawObjects(true);
    s.Layers = nullptr;
    // The Plot_ methods return no success value, so refused writes are asked for here at the end.
    return Zb3D->Complete();
}

bool TZb2D_To_Zb3D::Drape(const std::string& Zb2D_File_Name, const std::string& Grid_Name, bool Contours,
                          double Drape_Offset, bool Omit_Text, const Font3d& Font, const std::string& Group_Name)
{
    if (!Zb3D) return false;
    Start("DRAPE");
    TZb3DSurface& s = *Zb3DSurface;
    s.fixed_elevation = false;
    s.grid_name = Grid_Name;
    s.contours = Contours;
    s.grid_offset = Drape_Offset;
    s.omit_text = Omit_Text;
    s.font = Font;
    s.group_title = Group_Name;
    s.Grid = std::make_unique<TVN_Grid>();
    // The grid is loaded before Convert makes any scene call, so a missing grid leaves the scene
    // untouched.
    if (!Load_Grid_Logged(s.Grid.get(), Grid_Name, "Zb2D-to-Zb3D drape grid", nullptr, false)) {
        s.Grid.reset();
        return false;
    }
    return Convert(Zb2D_File_Name);
}

bool TZb2D_To_Zb3D::Float(const std::string& Zb2D_File_Name, double Float_Elevation, bool Omit_Text,
                          const Font3d& Font, const std::string& Group_Name)
{
    if (!Zb3D) return false;
    Start("FLOAT");
    TZb3DSurface& s = *Zb3DSurface;
    // Makes Surface_Elevation return the given height everywhere; the new surface has no grid.
    s.fixed_elevation = true;
    s.elevation = Float_Elevation;
    s.omit_text = Omit_Text;
    s.font = Font;
    s.group_title = Group_Name;
    return Convert(Zb2D_File_Name);
}

void Install_Diagram_To_3D(TOutput_Services& Services)
{
    // Options are read at each call, not at installation. calls is declared before converter, so
    // it outlives the raw pointer the converter holds.
    Services.Diagram_To_3D = [](Zb3D_Object& Scene, const std::string& Diagram_File, bool Drape) {
        std::unique_ptr<TScene_Calls> calls = Zb3D_Scene_Calls(Scene);
        TZb2D_To_Zb3D converter;
        converter.Zb3D = calls.get();
        // Text and font options are shared by both modes; the others come from the DRAPE or FLOAT
        // section.
        const bool omit = Read_Opt_Bool("ZB2D_2_ZB3D", "OMIT_TEXT", false);
        const Font3d font = Read_Opt_Font3d("ZB2D_2_ZB3D", "FONT");
        if (Drape)
            return converter.Drape(Diagram_File, Read_Opt_Filename("DRAPE", "INPUT_GRID", ""),
                                   Read_Opt_Bool("DRAPE", "CONTOURS", false),
                                   Read_Opt_Float("DRAPE", "VERTICAL_OFFSET", 0), omit, font,
                                   Read_Opt_String("DRAPE", "LAYER_NAME", ""));
        return converter.Float(Diagram_File, Read_Opt_Float("FLOAT", "ELEVATION", 0), omit, font,
                               Read_Opt_String("FLOAT", "LAYER_NAME", ""));
    };
}
