#pragma once
// Text measuring in diagram units. A text of size h (its character height, the em of the font)
// is measured with the font's own metrics scaled to h, unhinted, so that a measure does not
// depend on the device or its resolution. Main thread only (the font database needs the GUI
// application object).

#include "core/TypeDefs.h"

#include <cstdint>
#include <string>

// Font metrics per unit of character height: ascent, descent, internal and external leading.
struct TText_Cell_Metrics {
    double Ascent = 0.8;
    double Descent = 0.2;
    double Internal_Leading = 0;
    double External_Leading = 0;
};
TText_Cell_Metrics Text_Cell_Metrics(const std::string& FontName, std::uint8_t FontStyle = 0);

// The "%%^" and "%%v" codes removed.
std::string Text_Without_Codes(const std::string& text);

// Width (advance) and height (ascent + descent) in diagram units of a horizontal text at size;
// the height is divided by scale (the vertical exaggeration).
void Text_Width_And_Height(const std::string& text, const std::string& FontName, double size, double& width,
                           double& height, double scale);
double Text_Width(const std::string& text, const std::string& FontName, double size);
// The axis-aligned rectangle around the text cell (top of the cell to the descent) rotated to
// the azimuth angle and placed at the origin by the alignments; Y extents divided by scale.
Rectangle_Type Text_Bounding_Rectangle(double size, const std::string& FontName, int angle, int horz_align,
                                       int vert_align, const std::string& text, const xy_type& origin, double scale);
// Distance from the top of the text cell down to the origin, per the vertical alignment (0 the
// top of the characters, 1 halfway to the baseline, 2 the baseline), for a unit size.
double Text_Vertical_Offset(const TText_Cell_Metrics& m, int vert_align);
