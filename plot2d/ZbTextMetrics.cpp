#include "plot2d/ZbTextMetrics.h"

#include "core/TextHelpers.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

// Measured at a large pixel size and scaled: hinting off keeps the advances proportional.
constexpr double Reference_Pixels = 256.0;

QFont Reference_Font(const std::string& FontName, std::uint8_t FontStyle)
{
    QFont f(QString::fromStdString(FontName));
    f.setPixelSize(static_cast<int>(Reference_Pixels));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setBold((FontStyle & 1) != 0);
    f.setItalic((FontStyle & 2) != 0);
    f.setUnderline((FontStyle & 4) != 0);
    f.setStrikeOut((FontStyle & 8) != 0);
    f.setKerning(false);
    return f;
}

}  // namespace

TText_Cell_Metrics Text_Cell_Metrics(const std::string& FontName, std::uint8_t FontStyle)
{
    static std::map<std::pair<std::string, std::uint8_t>, TText_Cell_Metrics> cache;
    const auto key = std::make_pair(FontName, FontStyle);
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    const QFontMetricsF fm(Reference_Font(FontName, FontStyle));
    TText_Cell_Metrics m;
    m.Ascent = fm.ascent() / Reference_Pixels;
    m.Descent = fm.descent() / Reference_Pixels;
    m.Internal_Leading = std::max(0.0, (fm.ascent() + fm.descent() - Reference_Pixels) / Reference_Pixels);
    m.External_Leading = std::max(0.0, fm.leading() / Reference_Pixels);
    cache[key] = m;
    return m;
}

std::string Text_Without_Codes(const std::string& text)
{
    return Replace_All(Replace_All(text, "%%^", ""), "%%v", "");
}

void Text_Width_And_Height(const std::string& text, const std::string& FontName, double size, double& width,
                           double& height, double scale)
{
    const QFontMetricsF fm(Reference_Font(FontName, 0));
    const double k = size / Reference_Pixels;
    width = fm.horizontalAdvance(QString::fromStdString(Text_Without_Codes(text))) * k;
    height = (fm.ascent() + fm.descent()) * k;
    if (scale != 0 && std::isfinite(scale))
        height /= scale;
}

double Text_Width(const std::string& text, const std::string& FontName, double size)
{
    double w = 0, h = 0;
    Text_Width_And_Height(text, FontName, size, w, h, 1.0);
    return w;
}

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

Rectangle_Type Text_Bounding_Rectangle(double size, const std::string& FontName, int angle, int horz_align,
                                       int vert_align, const std::string& text, const xy_type& origin, double scale)
{
    double w = 0, h = 0;
    Text_Width_And_Height(text, FontName, size, w, h, 1.0);
    const TText_Cell_Metrics m = Text_Cell_Metrics(FontName);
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
