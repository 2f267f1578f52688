/*
 * Turns drawing calls into text lines appended to Calls, in the order they arrive. Small helpers
 * format numbers, points and booleans the same way throughout, so equal drawings give equal text
 * that can be compared line by line. Simple primitives are recorded and end there. Triangle sets
 * also go on to the base class, which comes back through the virtual Plot_Triangle, and text goes
 * on to obtain its rectangle. Named later picks lines out by their first word. Nothing here
 * empties Calls, so the lines of successive drawings pile up until the owner clears it.
 */
#include "plot2d/Recording_Surface.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Values closer to zero than 1e-9 are replaced by 0.0, which also turns -0 into 0; otherwise
// rounding noise such as -3e-17 would make two equal drawings differ as text. The buffer is ample,
// since ten significant digits with sign, point and exponent need fewer than 20 characters.
std::string Num(double v)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", std::fabs(v) < 1e-9 ? 0.0 : v);
    return buf;
}

// Stops at the smaller of count and the array's size, so a caller's count that is too large
// shortens the text instead of reading past the end. A count of 0 or an empty array gives an empty
// string.
std::string Points(std::size_t count, const TXYArray& v)
{
    std::string s;
    for (std::size_t i = 0; i < count && i < v.size(); ++i)
        s += (i ? " " : "") + Point_Text(v[i]);
    return s;
}

std::string B(bool b) { return b ? "true" : "false"; }

}  // namespace

std::string Point_Text(const xy_type& p) { return "(" + Num(p.X) + ", " + Num(p.Y) + ")"; }

void TRecording_Surface::Plot_Circle(std::int64_t Alayer, const xy_type& origin, double radius, bool filled,
                                     TColor fill, bool border, const LType& border_style)
{
    Calls.push_back("Plot_Circle " + std::to_string(Alayer) + " " + Point_Text(origin) + " r=" + Num(radius) +
                    " filled=" + B(filled) + " fill=" + std::to_string(fill) + " border=" + B(border) + " " +
                    border_style.AsString());
}

// Writes a summary line with the number of triangles, then lets the base class walk the set. The
// base calls the virtual Plot_Triangle for each triangle it doesn't skip as transparent, so three
// triangles of which one has the transparent colour give n=3 followed by two Plot_Triangle lines.
void TRecording_Surface::Plot_ColorCon_Triangles(std::int64_t Alayer, const TColorTriangles& Triangles,
                                                 std::uint8_t Opacity, TColor TranspColor, const Rectangle_Type& r)
{
    Calls.push_back("Plot_ColorCon_Triangles " + std::to_string(Alayer) + " n=" + std::to_string(Triangles.Count()) +
                    " opacity=" + std::to_string(Opacity));
    TVNBaseSurface::Plot_ColorCon_Triangles(Alayer, Triangles, Opacity, TranspColor, r);
}

// Records nothing itself: the base gathers the chunks and calls the virtual
// Plot_ColorCon_Triangles, which writes the line. A push here would record the same set twice.
void TRecording_Surface::Plot_ColorCon_Chunks(std::int64_t Alayer, const TColorCon_Producer& Produce,
                                              std::uint8_t Opacity, TColor TranspColor, const Rectangle_Type& r)
{
    TVNBaseSurface::Plot_ColorCon_Chunks(Alayer, Produce, Opacity, TranspColor, r);
}

void TRecording_Surface::Plot_Line(std::int64_t Alayer, std::uint32_t Count, const TXYArray& Vertices,
                                   const LType& LineStyle, double z)
{
    Calls.push_back("Plot_Line " + std::to_string(Alayer) + " " + LineStyle.AsString() + " z=" + Num(z) + " " +
                    Points(Count, Vertices));
}

// Recorded as Plot_Segment, not Plot_Line, so that Named can tell two-point calls from polylines
// with a vertex array.
void TRecording_Surface::Plot_Line(std::int64_t Alayer, const xy_type& XY1, const xy_type& XY2, const LType& LineStyle)
{
    Calls.push_back("Plot_Segment " + std::to_string(Alayer) + " " + LineStyle.AsString() + " " + Point_Text(XY1) + " " +
                    Point_Text(XY2));
}

void TRecording_Surface::Plot_Polygon(std::int64_t Alayer, std::int32_t Count, const TXYArray& Vertices,
                                      const LType& LineStyle)
{
    // The count is signed here, so a negative one is raised to 0 before the cast; cast directly,
    // -1 would become a huge number and the whole array would be listed.
    Calls.push_back("Plot_Polygon " + std::to_string(Alayer) + " " + LineStyle.AsString() + " " +
                    Points(static_cast<std::size_t>(std::max(0, Count)), Vertices));
}

void TRecording_Surface::Plot_Colorfill(std::int64_t Alayer, std::uint32_t Count, const TXYArray& Vertices,
                                        TColor fill, std::int32_t opacity)
{
    Calls.push_back("Plot_Colorfill " + std::to_string(Alayer) + " fill=" + std::to_string(fill) +
                    " opacity=" + std::to_string(opacity) + " " + Points(Count, Vertices));
}

// The header and the bounds are left out of the line, so calls that differ only in those compare
// as equal.
void TRecording_Surface::Plot_Patternfill(std::int64_t Alayer, std::uint32_t Count, const TZbHeader7&,
                                          const TXYArray& Vertices, const Pattern_Rec& pattern_style,
                                          const Rectangle_Type&)
{
    Calls.push_back("Plot_Patternfill " + std::to_string(Alayer) + " " + pattern_style.AsString() + " " +
                    Points(Count, Vertices));
}

void TRecording_Surface::Plot_Raster(std::int64_t Alayer, const TXYArray& Vertices, const QImage& raster, bool Stretch,
                                     std::uint8_t Opacity, TColor TranspColor)
{
    // Of the image only the pixel size is written, so two different images of equal size leave the
    // same line. At most the first two vertices are listed.
    Calls.push_back("Plot_Raster " + std::to_string(Alayer) + " " + Points(2, Vertices) + " " +
                    std::to_string(raster.width()) + "x" + std::to_string(raster.height()) + " stretch=" + B(Stretch) +
                    " opacity=" + std::to_string(Opacity) + " transparent=" + std::to_string(TranspColor));
}

void TRecording_Surface::Plot_Raster_Symbol(std::int64_t Alayer, std::int32_t Symbol, double Radius,
                                            const TXYArray& Vertices)
{
    Calls.push_back("Plot_Raster_Symbol " + std::to_string(Alayer) + " " + std::to_string(Symbol) + " r=" + Num(Radius) +
                    " " + Points(2, Vertices));
}

void TRecording_Surface::Plot_Symbol(std::int64_t Alayer, const xy_type& Origin, const LType& LineStyle,
                                     std::int32_t Index, double HorzSize, double VertSize, double angle)
{
    Calls.push_back("Plot_Symbol " + std::to_string(Alayer) + " " + Point_Text(Origin) + " " + LineStyle.AsString() +
                    " index=" + std::to_string(Index) + " " + Num(HorzSize) + "x" + Num(VertSize) +
                    " angle=" + Num(angle));
}

Rectangle_Type TRecording_Surface::Plot_Text(std::int64_t Alayer, const std::string& text, const std::string& FontName,
                                             TFontStyles FontStyle, const xy_type& origin, std::int32_t horz_align,
                                             std::int32_t vert_align, TColor color, double size, std::int32_t angle,
                                             bool opaque, TColor background, bool HaloMode, TColor HaloColor)
{
    // The text goes between quotes as it is, without escaping, so a quote or line break inside it
    // shows up unchanged in the record.
    Calls.push_back("Plot_Text " + std::to_string(Alayer) + " \"" + text + "\" " + FontName + " style=" +
                    std::to_string(FontStyle) + " " + Point_Text(origin) + " h=" + std::to_string(horz_align) +
                    " v=" + std::to_string(vert_align) + " color=" + std::to_string(color) + " size=" + Num(size) +
                    " angle=" + std::to_string(angle) + " opaque=" + B(opaque) + " bg=" + std::to_string(background) +
                    " halo=" + B(HaloMode) + " halocolor=" + std::to_string(HaloColor));
    // Callers use the returned rectangle for layout, so the base class must still supply it; a
    // dummy result here could change what they draw next.
    return TVNSurface::Plot_Text(Alayer, text, FontName, FontStyle, origin, horz_align, vert_align, color, size, angle,
                                 opaque, background, HaloMode, HaloColor);
}

void TRecording_Surface::Plot_Triangle(std::int64_t Alayer, const TXYArray& Vertices, std::uint8_t opacity,
                                       TColor color)
{
    Calls.push_back("Plot_Triangle " + std::to_string(Alayer) + " " + Points(Vertices.size(), Vertices) + " opacity=" +
                    std::to_string(opacity) + " color=" + std::to_string(color));
}

void TRecording_Surface::Plot_Triangle(std::int64_t Alayer, const xy_type& p1, const xy_type& p2, const xy_type& p3,
                                       std::uint8_t opacity, TColor color, double)
{
    // Goes through the array overload, so both forms leave an identical Plot_Triangle line; the
    // last argument, z, is dropped.
    Plot_Triangle(Alayer, TXYArray{p1, p2, p3}, opacity, color);
}

void TRecording_Surface::Plot_Quad(std::int64_t Alayer, const TXYArray& Vertices, std::uint8_t opacity, TColor color)
{
    Calls.push_back("Plot_Quad " + std::to_string(Alayer) + " " + Points(4, Vertices) + " opacity=" +
                    std::to_string(opacity) + " color=" + std::to_string(color));
}

// Returns copies in call order, so the result stays valid when Calls changes later.
std::vector<std::string> TRecording_Surface::Named(const std::string& name) const
{
    std::vector<std::string> out;
    // The space after the name is part of the comparison, so "Plot_Raster" doesn't also match
    // "Plot_Raster_Symbol" lines. A line shorter than the name simply compares unequal.
    for (const std::string& c : Calls)
        if (c.compare(0, name.size() + 1, name + " ") == 0)
            out.push_back(c);
    return out;
}
