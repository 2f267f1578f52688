/*
 * Measures text with Qt font metrics taken at one fixed pixel size and scaled to the size asked
 * for, so results grow in proportion to the size. Script codes are removed before measuring, and a
 * text that has them is measured in another face. The widths and heights feed the bounding
 * rectangle in document coordinates and the fitting of a text into a box, which in turn sets the
 * common size when a list of lines is stored as text objects, one row each.
 */
#include "plot2d/ZbTextMetrics.h"

#include "core/TextHelpers.h"
#include "plot2d/Font_Face.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include "plot2d/GPrime.h"
#include "plot2d/ZbObjectFactory.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

// Measured at a large pixel size and scaled: hinting off keeps the advances proportional.
constexpr double Reference_Pixels = 256.0;

QFont Reference_Font(const std::string& FontName, std::uint8_t FontStyle)
{
    QFont f(QString::fromStdString(Drawing_Face(FontName)));
    f.setPixelSize(static_cast<int>(Reference_Pixels));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setBold((FontStyle & 1) != 0);
    f.setItalic((FontStyle & 2) != 0);
    f.setUnderline((FontStyle & 4) != 0);
    f.setStrikeOut((FontStyle & 8) != 0);
    f.setKerning(false);
    return f;
}

bool Has_Script_Codes(const std::string& text)
{
    return text.find("%%^") != std::string::npos || text.find("%%v") != std::string::npos;
}

std::string Measuring_Font(const std::string& text, const std::string& FontName)
{
    // Coded texts are drawn in the fixed-pitch face, so they are measured in it too.
    return Has_Script_Codes(text) ? std::string(Script_Code_Font) : FontName.substr(0, 31);
}

// A size of practically zero is measured as 1, so that the text still has an extent; other sizes,
// negative ones too, pass unchanged.
double Measuring_Height(double size) { return std::fabs(size) <= 1e-7 ? 1.0 : size; }

}  // namespace

TText_Cell_Metrics Text_Cell_Metrics(const std::string& FontName, std::uint8_t FontStyle)
{
    static std::map<std::pair<std::string, std::uint8_t>, TText_Cell_Metrics> cache;
    const auto key = std::make_pair(FontName, FontStyle);
    // The metrics are fractions of the font size, so one entry per name and style serves all
    // sizes. Entries are kept until the program ends.
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    const QFontMetricsF fm(Reference_Font(FontName, FontStyle));
    TText_Cell_Metrics m;
    m.Ascent = fm.ascent() / Reference_Pixels;
    m.Descent = fm.descent() / Reference_Pixels;
    // The part of the cell beyond the nominal pixel size: ascent 232 and descent 54 give (286 -
    // 256) / 256 = 0.117. A smaller cell gives 0, not a negative value.
    m.Internal_Leading = std::max(0.0, (fm.ascent() + fm.descent() - Reference_Pixels) / Reference_Pixels);
    m.External_Leading = std::max(0.0, fm.leading() / Reference_Pixels);
    cache[key] = m;
    return m;
}

std::string Text_Without_Codes(const std::string& text)
{
    return Replace_All(Replace_All(text, "%%^", ""), "%%v", "");
}

std::string Strip_Script_Codes(const std::string& Text) { return Text_Without_Codes(Text); }

void Text_Width_And_Height(const std::string& text, const std::string& FontName, double size, double& width,
                           double& height, double scale)
{
    size = Measuring_Height(size);
    const QFontMetricsF fm(Reference_Font(Measuring_Font(text, FontName), 0));
    const double k = size / Reference_Pixels;
    const QString measured = QString::fromStdString(Text_Without_Codes(text));
    width = fm.horizontalAdvance(measured) * k;
    // Ampersands are counted once more as capital A widths, as the text layer of the drawing
    // surfaces may take them for mnemonic marks.
    const auto amps = static_cast<int>(std::count(text.begin(), text.end(), '&'));
    if (amps > 0)
        width += fm.horizontalAdvance(QString(amps, QChar('A'))) * k;
    height = (fm.ascent() + fm.descent()) * k;
    // Only the height is divided by the vertical scale; the width is horizontal and stays. A scale
    // of zero, infinity or NaN counts as none.
    if (scale != 0 && std::isfinite(scale))
        height /= scale;
}

double Text_Width(const std::string& text, const std::string& FontName, double size)
{
    double w = 0, h = 0;
    Text_Width_And_Height(text, FontName, size, w, h, 1.0);
    return w;
}

// Gives the distance from the cell's top down to the text origin as a fraction of the size. With
// Ascent 0.9 and leadings of 0.1 together, alignment 0 gives 0.1, 1 gives 0.5 and 2, the baseline,
// gives 0.9.
double Text_Vertical_Offset(const TText_Cell_Metrics& m, int vert_align)
{
    const double lead = m.Internal_Leading + m.External_Leading;
    switch (vert_align) {
    case 0: return lead;
    case 1: return lead + (m.Ascent - lead) / 2;
    case 2: return m.Ascent;
    default: return 0;
    }
}

// Turns the four corners of the text cell about the origin and takes their extremes. At angle 90,
// left-aligned, with w 40, h 10, down 8 and scale 1, an origin at (0, 0) gives X 0 to 40 and Y -2
// to 8.
Rectangle_Type Text_Bounding_Rectangle(double size, const std::string& FontName, int angle, int horz_align,
                                       int vert_align, const std::string& text, const xy_type& origin, double scale)
{
    size = Measuring_Height(size);
    const std::string face = Measuring_Font(text, FontName);
    const QFontMetricsF fm(Reference_Font(face, 0));
    const double w = fm.horizontalAdvance(QString::fromStdString(Text_Without_Codes(text))) * size / Reference_Pixels;
    const double h = (fm.ascent() + fm.descent()) * size / Reference_Pixels;
    const TText_Cell_Metrics m = Text_Cell_Metrics(face);
    const double down = Text_Vertical_Offset(m, vert_align) * size;  // origin below the cell's top
    const double left = horz_align == 1 ? -w / 2 : horz_align == 2 ? -w : 0;
    // Cell corners in the text's own frame: u along the reading direction, v upwards.
    const double us[2] = {left, left + w};
    const double vs[2] = {down, down - h};
    // Reading direction (sin a, cos a); its upward normal (-cos a, sin a).
    const double a = angle * 0.017453292519943295;
    const double dx = std::sin(a), dy = std::cos(a);
    const double nx = -dy, ny = dx;
    if (scale == 0 || !std::isfinite(scale))
        scale = 1;
    Rectangle_Type r = Empty_Bounds();
    for (double u : us)
        for (double v : vs) {
            const double x = origin.X + u * dx + v * nx;
            const double y = origin.Y + (u * dy + v * ny) / scale;
            r.X_Min = std::min(r.X_Min, x);
            r.X_Max = std::max(r.X_Max, x);
            r.Y_Min = std::min(r.Y_Min, y);
            r.Y_Max = std::max(r.Y_Max, y);
        }
    return r;
}

double Min_Of_4(double a, double b, double c, double d) { return std::min(std::min(a, b), std::min(c, d)); }

double Max_Of_4(double a, double b, double c, double d) { return std::max(std::max(a, b), std::max(c, d)); }

bool Fit_Text_Height(const std::string& Text, double BoxWidth, double BoxHeight, double& Height,
                     const std::string& FontName)
{
    // A box without room would shrink the text for ever: it is refused.
    if (!(BoxWidth > 0) || !(BoxHeight > 0) || !std::isfinite(BoxWidth) || !std::isfinite(BoxHeight) ||
        !(Height > 0) || !std::isfinite(Height))
        return false;
    // Heights below 1 are worked on as 10 and the box grows with them, away from the tiny sizes
    // that Measuring_Height replaces: 0.2 gives d 50. Dividing by d at the end restores the units.
    const double d = Height < 1 ? 10 / Height : 1;
    Height *= d;
    BoxWidth *= d;
    BoxHeight *= d;
    for (int pass = 0; pass < 1000; ++pass) {
        double w = 0, h = 0;
        Text_Width_And_Height(Text, FontName, Height, w, h, 1.0);
        bool fits = true;
        // Height is only ever reduced. w and h both come from the start of the pass, so a text
        // twice too wide and twice too high shrinks to a quarter.
        if (BoxWidth < w) {
            Height *= BoxWidth / w;
            fits = false;
        }
        if (BoxHeight < h) {
            Height *= BoxHeight / h;
            fits = false;
        }
        if (fits)
            break;
    }
    Height /= d;
    return true;
}

void Save_Text_Lines_In_Box(TGPrime* Document, std::int64_t LayerID, double X_Min, double Y_Min, double X_Max,
                            double Y_Max, std::vector<std::string>& Lines, bool DropEmpty, int HAlign,
                            double SizeFactor)
{
    if (X_Min > X_Max) {
        Zb_Message("Error: X_Min > X_Max");
        return;
    }
    if (Y_Min > Y_Max) {
        Zb_Message("Error: Y_min > Y_Max");
        return;
    }
    if (std::fabs(Y_Max - Y_Min) < 1e-7) {
        Zb_Message("Error: Y_Min = Y_Max");
        return;
    }
    // Going from the back keeps the indices still to be visited valid after an erase. The caller's
    // list itself is changed, here and by the padding below.
    if (DropEmpty)
        for (size_t i = Lines.size(); i-- > 0;)
            if (Lines[i].empty())
                Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(i));
    if (Lines.empty())
        return;
    const double g = (Y_Max - Y_Min) / static_cast<double>(Lines.size());
    double height = 0.8 * g;
    // All lines share one height, which each line can only lower, so the line hardest to fit
    // decides. The added spaces count in the width and leave room at both sides.
    for (std::string& line : Lines) {
        line = " " + line + " ";
        Fit_Text_Height(line, X_Max - X_Min, g, height);
    }
    const double x = HAlign == 0 ? X_Min : HAlign == 2 ? X_Max : (X_Min + X_Max) / 2;
    // y is the middle of a row, matching Vert_Align 1 below: three lines between 0 and 30 are
    // placed at 25, 15 and 5.
    double y = Y_Max - g / 2;
    for (const std::string& line : Lines) {
        Rectangle_Type r{};
        TZbObjectFactory::Save_Text(
            Document, LayerID, x, y, line, r,
            {.Size = height * SizeFactor, .Horz_Align = HAlign, .Vert_Align = 1, .Background = 0});
        y -= g;
    }
}
