#pragma once
// A drawing surface that paints nothing and writes one line per drawing call (name and
// arguments, numbers with up to 10 significant digits and within 1e-9 of 0 as 0), so that what an item or a builder drew
// can be compared as a table. Its mapping is that of a canvas surface without a device; text
// extents are measured as on every surface.

#include "plot2d/VNSurface.h"

#include <string>
#include <vector>

class TRecording_Surface : public TVNSurface {
public:
    TRecording_Surface() : TVNSurface(nullptr) {}

    void Plot_Circle(std::int64_t Alayer, const xy_type& origin, double radius, bool filled, TColor fill, bool border,
                     const LType& border_style) override;
    void Plot_ColorCon_Triangles(std::int64_t Alayer, const TColorTriangles& Triangles, std::uint8_t Opacity,
                                 TColor TranspColor, const Rectangle_Type& r) override;
    // Gathered into one list, recorded as one call.
    void Plot_ColorCon_Chunks(std::int64_t Alayer, const TColorCon_Producer& Produce, std::uint8_t Opacity,
                              TColor TranspColor, const Rectangle_Type& r) override;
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
    using TVNSurface::Plot_Rectangle;

    // The calls whose line starts with the name.
    std::vector<std::string> Named(const std::string& name) const;
    std::vector<std::string> Calls;
};

// "(x, y)" with up to 10 significant digits.
std::string Point_Text(const xy_type& p);
