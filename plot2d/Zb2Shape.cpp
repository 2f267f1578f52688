// The diagram-to-shapefile surface: options, the three sets and the mapping of each operation.

#include "plot2d/Zb2Shape.h"

#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "plot2d/ZbHeader7.h"
#include "settings/Settings.h"

namespace {

const char* const Section = "ZB2D_SHAPE_EXPORT";

// The cast to unsigned keeps the text free of a minus sign when the top bit is set. Pure red,
// $000000FF, becomes "255".
std::string Color_Text(TColor c) { return std::to_string(static_cast<std::uint32_t>(c)); }

}  // namespace

// The base starts without a canvas because base classes are constructed before members, so the
// bitmap does not exist yet; SetCanvas in the body supplies it. Nothing of the export is painted
// there, but Plot_Text needs a canvas to measure on.
TZb2Shape::TZb2Shape() : TVNSurface(nullptr), dummy(std::make_unique<TBitmap>(16, 16))
{
    SetCanvas(&dummy->Canvas());
    GISPlot = true;
    OutputFolder = Include_Trailing_Separator(Read_Opt_String(Section, "PATH", ""));
    Root = Read_Opt_String(Section, "ROOT", "");
    PrjFile = Read_Opt_Bool(Section, "PROJECTION", false) ? Read_Opt_String(Section, "PROJECTION_FILE", "") : "";
    // Tested once here; Close_Sets relies on this answer when it decides whether to copy the
    // projection file.
    fPrjFileExists = !PrjFile.empty() && File_Exists(PrjFile);
    Point = Read_Opt_Bool(Section, "POINTS", false);
    Polyline = Read_Opt_Bool(Section, "POLYLINES", false);
    Polygon = Read_Opt_Bool(Section, "POLYGONS", false);
    // The Z flags are true only together with their set, so the writing methods can choose the
    // record type from them alone.
    PolylineZ = Polyline && Read_Opt_Bool(Section, "POLYLINE_Z", false);
    PolygonZ = Polygon && Read_Opt_Bool(Section, "POLYGON_Z", false);
    try {
        // Opens one set. The fields are created first because the writer receives a raw pointer to
        // them; the member keeps ownership and must outlive the writer.
        const auto open = [this](std::unique_ptr<TShapeDbfHeader>& fields, std::unique_ptr<TShapeFile>& shp,
                                 const char* name_key, TShapeType type) {
            fields = Layer_Text_Value_Fields();
            shp = std::make_unique<TShapeFile>(OutputFolder + Root + "_" + Read_Opt_String(Section, name_key, ""),
                                               fields.get());
            shp->CreateShapeAndIndexHeader(type);
        };
        if (Point) open(PointFields, PointShp, "POINT_NAME", shpPoint);
        if (Polyline) open(PolylineFields, PolylineShp, "POLYLINE_NAME", PolylineZ ? shpPolylineZ : shpPolyline);
        if (Polygon) open(PolygonFields, PolygonShp, "POLYGON_NAME", PolygonZ ? shpPolygonZ : shpPolygon);
    } catch (...) {
        // A destructor does not run for an object whose constructor throws, so the sets opened so
        // far are closed here before the exception goes on.
        Close_Sets();
        throw;
    }
    // One slot for each field, in the order LAYER, TEXT, VALUE. The Write_ methods assign slots 0
    // to 2 by index and rely on this size.
    DbfData.resize(3);
}

TZb2Shape::~TZb2Shape() { Close_Sets(); }

// Closes each open set in turn; a failure in one does not keep the others from being closed. The
// pointers are empty afterwards, so a second call does nothing.
void TZb2Shape::Close_Sets()
{
    for (auto* set : {&PointShp, &PolylineShp, &PolygonShp}) {
        if (!*set) continue;
        // The name is read while the writer still exists, since it is needed after the reset.
        const std::string prj = (*set)->Base_Name() + ".prj";
        try {
            (*set)->CloseShapeFiles();
        } catch (const Exception&) {
            // the writer's destruction below still saves what it can
        }
        set->reset();
        // Copied only after the writer is gone, so that the user's projection file replaces any
        // .prj the writer produced and is not overwritten by it.
        if (fPrjFileExists) Copy_File_Logged(PrjFile, prj, "shape projection file", true, nullptr);
    }
    // The field lists go last because the writers were given plain pointers to them.
    PointFields.reset();
    PolylineFields.reset();
    PolygonFields.reset();
}

// Without a layer list, or for an id the list does not hold, the name is empty and the shape is
// still written with a blank LAYER.
std::string TZb2Shape::GetLayerName(std::int64_t LayerId) const
{
    if (!Layers) return {};
    const int i = Layers->IndexOfID(LayerId);
    return i >= 0 ? (*Layers)[i]->Name : std::string();
}

void TZb2Shape::Set_Coordinate_System(const TUnitz& Unitz)
{
    for (auto* set : {&PointShp, &PolylineShp, &PolygonShp})
        if (*set) (*set)->Set_PJ_Str(Unitz);
}

// Does nothing when points are not exported. DbfData is shared by the three Write_ methods, so
// each of them must fill all three slots, or a value of the previous shape would end up in the
// record.
void TZb2Shape::Write_Point(std::int64_t Alayer, const xy_type& p, const TVariant& Text, const TVariant& Value)
{
    if (!PointShp) return;
    DbfData[0] = GetLayerName(Alayer);
    DbfData[1] = Text;
    DbfData[2] = Value;
    PointShp->WritePoint(p.X, p.Y, DbfData);
}

void TZb2Shape::Write_Line(std::int64_t Alayer, const TXYArray& points, double z)
{
    if (!PolylineShp || points.empty()) return;
    DbfData[0] = GetLayerName(Alayer);
    DbfData[1] = "Line";
    // The elevation goes into VALUE even when the set has no Z, so a plain polyline keeps it as an
    // attribute.
    DbfData[2] = z;
    const auto n = static_cast<std::int32_t>(points.size());
    // 13 and 3 are the shapefile codes of PolylineZ and Polyline and must agree with the type the
    // set was created with. The single z is repeated for every vertex.
    if (PolylineZ) PolylineShp->WritePolyZShape(13, points, std::vector<double>(points.size(), z), n, DbfData);
    else PolylineShp->WritePolyShape(3, points, n, DbfData);
}

// The ring must arrive closed, its first vertex repeated at the end; nothing here checks or closes
// it. Codes 15 and 5 are PolygonZ and Polygon.
void TZb2Shape::Write_Ring(std::int64_t Alayer, TXYArray ring, const TVariant& Text, const TVariant& Value, double z)
{
    if (!PolygonShp) return;
    DbfData[0] = GetLayerName(Alayer);
    DbfData[1] = Text;
    DbfData[2] = Value;
    const auto n = static_cast<std::int32_t>(ring.size());
    if (PolygonZ) PolygonShp->WritePolyZShape(15, ring, std::vector<double>(ring.size(), z), n, DbfData);
    else PolygonShp->WritePolyShape(5, ring, n, DbfData);
}

void TZb2Shape::Plot_Circle(std::int64_t Alayer, const xy_type& origin, double radius, bool, TColor, bool,
                            const LType&)
{
    Write_Point(Alayer, origin, "Circle", radius);
}

void TZb2Shape::Plot_Raster_Symbol(std::int64_t Alayer, std::int32_t, double Radius, const TXYArray& Vertices)
{
    if (Vertices.size() < 2) return;
    // The centre is the midpoint of the first two vertices: (0, 0) and (10, 4) give (5, 2). The
    // record then reads "Circle" like that of any other circle.
    Plot_Circle(Alayer, {(Vertices[0].X + Vertices[1].X) / 2, (Vertices[0].Y + Vertices[1].Y) / 2}, Radius, false, 0,
                false, LType{});
}

void TZb2Shape::Plot_Symbol(std::int64_t Alayer, const xy_type& Origin, const LType&, std::int32_t Index, double,
                            double, double)
{
    Write_Point(Alayer, Origin, "Symbol", Index);
}

Rectangle_Type TZb2Shape::Plot_Text(std::int64_t Alayer, const std::string& text, const std::string& FontName,
                                    TFontStyles FontStyle, const xy_type& origin, std::int32_t horz_align,
                                    std::int32_t vert_align, TColor color, double size, std::int32_t angle,
                                    bool opaque, TColor background, bool HaloMode, TColor HaloColor)
{
    // The extent is measured on the dummy canvas, as items expect an answer.
    const Rectangle_Type r = TVNSurface::Plot_Text(Alayer, text, FontName, FontStyle, origin, horz_align, vert_align,
                                                   color, size, angle, opaque, background, HaloMode, HaloColor);
    // The point is the text's origin as passed in; alignment, angle, font and colour do not reach
    // the shapefile.
    Write_Point(Alayer, origin, text, 0);
    return r;
}

void TZb2Shape::Plot_Line(std::int64_t Alayer, std::uint32_t Count, const TXYArray& Vertices, const LType&, double z)
{
    // Count is limited to the vertices present so that the copy cannot run past the end of the
    // array. A count of 0 yields an empty line, which Write_Line skips.
    const std::size_t n = std::min<std::size_t>(Count, Vertices.size());
    Write_Line(Alayer, TXYArray(Vertices.begin(), Vertices.begin() + static_cast<std::ptrdiff_t>(n)), z);
}

void TZb2Shape::Plot_Line(std::int64_t Alayer, const xy_type& XY1, const xy_type& XY2, const LType&)
{
    Write_Line(Alayer, TXYArray{XY1, XY2}, 0);
}

void TZb2Shape::Plot_Polygon(std::int64_t Alayer, std::int32_t Count, const TXYArray& Vertices, const LType&)
{
    // A negative Count is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number and let every vertex through.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(Count, 0)), Vertices.size());
    if (n < 3 || !PolygonShp) return;
    TXYArray ring(Vertices.begin(), Vertices.begin() + static_cast<std::ptrdiff_t>(n));
    ring.push_back(ring.front());
    Write_Ring(Alayer, std::move(ring), PolyFill ? Color_Text(PolyFillColor) : std::string("0"),
               PolyPattern ? PolyPatternIndex : 0, 0);
    // The remembered fill and pattern serve one polygon. Plot_Colorfill and Plot_Patternfill must
    // therefore come before the outline they belong to; a polygon without them gets "0" and 0.
    PolyFill = false;
    PolyPattern = false;
}

void TZb2Shape::Plot_Rectangle(std::int64_t Alayer, const xy_type& p1, const xy_type& p2, const LType&)
{
    const std::int32_t pattern = PolyPattern ? PolyPatternIndex : 0;
    // Corners (0, 0) and (4, 2) give the ring (0, 0), (0, 2), (4, 2), (4, 0), (0, 0).
    Write_Ring(Alayer, TXYArray{p1, {p1.X, p2.Y}, p2, {p2.X, p1.Y}, p1}, std::to_string(pattern), pattern, 0);
}

void TZb2Shape::Plot_Triangle(std::int64_t Alayer, const xy_type& p1, const xy_type& p2, const xy_type& p3,
                              std::uint8_t, TColor color, double z)
{
    // z is written twice, as VALUE and as the elevation of the ring, so it survives when the set
    // is not a Z set.
    Write_Ring(Alayer, TXYArray{p1, p2, p3, p1}, Color_Text(color), z, z);
}

void TZb2Shape::Plot_Triangle(std::int64_t Alayer, const TXYArray& Vertices, std::uint8_t, TColor color)
{
    if (Vertices.size() < 3) return;
    Write_Ring(Alayer, TXYArray{Vertices[0], Vertices[1], Vertices[2], Vertices[0]}, Color_Text(color), 0, 0);
}

// Writes nothing: the fill and its outline arrive as separate calls, and only the colour is kept
// until Plot_Polygon writes the record.
void TZb2Shape::Plot_Colorfill(std::int64_t, std::uint32_t, const TXYArray&, TColor fill, std::int32_t)
{
    PolyFill = true;
    PolyFillColor = fill;
}

void TZb2Shape::Plot_Patternfill(std::int64_t, std::uint32_t, const TZbHeader7&, const TXYArray&,
                                 const Pattern_Rec& pattern_style, const Rectangle_Type&)
{
    PolyPattern = true;
    PolyPatternIndex = pattern_style.Number;
}

// The empty override keeps the base class's version from running; an image has no counterpart in
// the three sets.
void TZb2Shape::Plot_Raster(std::int64_t, const TXYArray&, const QImage&, bool, std::uint8_t, TColor) {}

void TZb2Shape::Plot_Quad(std::int64_t, const TXYArray&, std::uint8_t, TColor) {}
