#pragma once
// Text measuring in diagram units. A text of size h (its character height, the em of the font)
// is measured with the font's own metrics scaled to h, unhinted, so that a measure does not
// depend on the device or its resolution. Main thread only (the font database needs the GUI
// application object).

#include "core/TypeDefs.h"

#include <cstdint>
#include <string>
#include <vector>

class TGPrime;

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

// The fixed-pitch face in which texts with script codes are drawn and measured.
inline constexpr const char* Script_Code_Font = "Lucida Sans Typewriter";
std::string Strip_Script_Codes(const std::string& Text);

// A size within 1e-7 of 0 measures as 1. Texts with script codes are measured without the codes
// in the script-code face. Each "&" widens the text by one capital A.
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

double Min_Of_4(double a, double b, double c, double d);
double Max_Of_4(double a, double b, double c, double d);

// Shrinks Height until the text fits the box both ways (a text that fits keeps its height).
// Heights below 1 are worked at a scale that brings them to 10. A box without positive width
// and height is refused: false, Height unchanged.
bool Fit_Text_Height(const std::string& Text, double BoxWidth, double BoxHeight, double& Height,
                     const std::string& FontName = "Arial");

// Writes the lines into the box as texts of the document, one row each from the top, at the
// height that fits every line (padded with a blank each side) times SizeFactor. Lines is
// rewritten with the padded texts; with DropEmpty empty lines are removed first. A box with its
// corners the wrong way round or without height is reported and writes nothing.
void Save_Text_Lines_In_Box(TGPrime* Document, std::int64_t LayerID, double X_Min, double Y_Min, double X_Max,
                            double Y_Max, std::vector<std::string>& Lines, bool DropEmpty, int HAlign,
                            double SizeFactor);
