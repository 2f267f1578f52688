#pragma once
// The diagram-to-shapefile surface: a drawing surface that writes what a 2D diagram draws as up
// to three ESRI shapefile sets (points, polylines, polygons) instead of painting it. Each set has
// the fields LAYER (C 80), TEXT (C 255, the dBase writer keeps 254) and VALUE (N 20.6).
//
//   Plot_Circle, Plot_Raster_Symbol   points     "Circle", radius, the centre
//   Plot_Symbol                       points     "Symbol", symbol number, the origin
//   Plot_Text                         points     the text, 0, the origin
//   Plot_Line (both forms)            polylines  "Line", z (0 for two points), Z z
//   Plot_Polygon (3+ vertices)        polygons   remembered fill colour / pattern number, ring
//                                                closed by repeating the first vertex, Z 0
//   Plot_Rectangle (outline)          polygons   remembered pattern number in both, 5-point ring
//   Plot_Triangle with z              polygons   colour, z, closed ring, Z z
//   Plot_Triangle (vertex array)      polygons   colour, 0, closed ring, Z 0
//   Plot_Colorfill, Plot_Patternfill  remember the fill for the next polygon
//   Plot_Quad, Plot_Raster            dropped
//
// Colours are the decimal text of the 32-bit colour value ($00BBGGRR). Options come from
// section "ZB2D_SHAPE_EXPORT": PATH, ROOT, PROJECTION, PROJECTION_FILE, POINTS, POINT_NAME,
// POLYLINES, POLYLINE_NAME, POLYLINE_Z, POLYGONS, POLYGON_NAME, POLYGON_Z; each set is named
// PATH + ROOT + "_" + its NAME (the writer lower-cases the file name). The surface is GIS
// (GISPlot): items that skip GIS surfaces are not exported. Main thread only.

#include "coords/ShapeFile.h"
#include "plot2d/VNSurface.h"

#include <memory>
#include <string>

class TLayers;

class TZb2Shape : public TVNSurface {
public:
    // Reads the options and opens the enabled sets; a set that cannot be opened raises the
    // writer's exception after the sets opened before it are closed.
    TZb2Shape();
    // Closes the sets (headers, .prj, .dbf) and copies PrjFile over each .prj when it exists.
    ~TZb2Shape() override;

    std::string GetLayerName(std::int64_t LayerId) const;
    // Every open set takes the coordinate system as its .prj source.
    void Set_Coordinate_System(const TUnitz& Unitz);

    void Plot_Circle(std::int64_t Alayer, const xy_type& origin, double radius, bool filled, TColor fill, bool border,
                     const LType& border_style) override;
    void Plot_Line(std::int64_t Alayer, std::uint32_t Count, const TXYArray& Vertices, const LType& LineStyle,
                   double z) override;
    void Plot_Line(std::int64_t Alayer, const xy_type& XY1, const xy_type& XY2, const LType& LineStyle) override;
    void Plot_Polygon(std::int64_t Alayer, std::int32_t Count, const TXYArray& Vertices,
                      const LType& LineStyle) override;
    void Plot_Colorfill(std::int64_t Alayer, std::uint32_t Count, const TXYArray& Vertices, TColor fill,
                        std::int32_t opacity) override;
    void Plot_Patternfill(std::int64_t Alayer, std::uint32_t Count, const TZbHeader7& Header, const TXYArray& Vertices,
                          const Pattern_Rec& pattern_style, const Rectangle_Type& Bounds) override;
    void Plot_Raster(std::int64_t Alayer, const TXYArray& Vertices, const QImage& raster, bool Stretch,
                     std::uint8_t Opacity, TColor TranspColor) override;
    void Plot_Raster_Symbol(std::int64_t Alayer, std::int32_t Symbol, double Radius,
                            const TXYArray& Vertices) override;
    using TVNSurface::Plot_Rectangle;
    void Plot_Rectangle(std::int64_t Alayer, const xy_type& p1, const xy_type& p2, const LType& LineStyle) override;
    void Plot_Symbol(std::int64_t Alayer, const xy_type& Origin, const LType& LineStyle, std::int32_t Index,
                     double HorzSize, double VertSize, double angle) override;
    Rectangle_Type Plot_Text(std::int64_t Alayer, const std::string& text, const std::string& FontName,
                             TFontStyles FontStyle, const xy_type& origin, std::int32_t horz_align,
                             std::int32_t vert_align, TColor color, double size, std::int32_t angle, bool opaque,
                             TColor background, bool HaloMode, TColor HaloColor) override;
    void Plot_Triangle(std::int64_t Alayer, const TXYArray& Vertices, std::uint8_t opacity, TColor color) override;
    void Plot_Triangle(std::int64_t Alayer, const xy_type& p1, const xy_type& p2, const xy_type& p3,
                       std::uint8_t opacity, TColor color, double z) override;
    using TVNSurface::Plot_Quad;
    void Plot_Quad(std::int64_t Alayer, const TXYArray& Vertices, std::uint8_t opacity, TColor color) override;

    std::unique_ptr<TBitmap> dummy;
    const TLayers* Layers = nullptr;   // borrowed: the diagram's layer list
    std::string OutputFolder;
    std::string Root;
    std::string PrjFile;
    bool Point = false, Polyline = false, Polygon = false;
    bool PolylineZ = false, PolygonZ = false;
    std::unique_ptr<TShapeDbfHeader> PointFields, PolylineFields, PolygonFields;
    std::unique_ptr<TShapeFile> PointShp, PolylineShp, PolygonShp;
    bool PolyFill = false;
    TColor PolyFillColor = 0;
    bool PolyPattern = false;
    std::int32_t PolyPatternIndex = 0;
    TValues DbfData;

private:
    void Close_Sets();
    void Write_Ring(std::int64_t Alayer, TXYArray ring, const TVariant& Text, const TVariant& Value, double z);
    void Write_Line(std::int64_t Alayer, const TXYArray& points, double z);
    void Write_Point(std::int64_t Alayer, const xy_type& p, const TVariant& Text, const TVariant& Value);

    bool fPrjFileExists = false;
};
