/*
 * Builds the slash-separated font texts and their readable caption, and paints the preview of a
 * colour scheme.
 */
#include "datasheet/Font_Texts.h"

#include "settings/Color_Text.h"
#include "settings/Settings.h"
#include "symbols/ColorFill.h"

#include <QPainter>

#include <cstdio>

namespace {

// TColor holds red in its low byte: 0x0080FF80 gives red 128, green 255, blue 128.
QColor Qt_Color(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

std::string Font_Size_Text(double Size)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", Size);
    std::string s = buffer;
    // Zeros are stripped only beyond the first decimal, which the point + 2 limit protects: 1.25
    // goes from "1.250000" to "1.25", and 2 from "2.000000" to "2.0".
    const std::size_t point = s.find('.');
    if (point == std::string::npos) return s + ".0";
    while (s.size() > point + 2 && s.back() == '0') s.pop_back();
    return s;
}

std::string Font2D_Text(const Font2d& Font, bool With_Angle)
{
    std::string text = Font.name + "/" + Font_Size_Text(Font.size) + "/" + Color_To_Text(Font.color, 1, false);
    if (With_Angle) text += "/" + std::to_string(Font.angle);
    return text;
}

std::string Font3D_Text(const Font3d& Font)
{
    return Font.name + "/" + std::to_string(Font.size) + "/" + std::to_string(static_cast<std::int64_t>(Font.color));
}

std::string Font3D_Caption(const std::string& Font_Text)
{
    // Takes the stored text rather than a font, so name, size and colour are first parsed back out
    // of it.
    const Font3d f = Parse_Font3d(Font_Text);
    return "Name=" + f.name + ", Size=" + std::to_string(f.size) + ", Color=" + Color_To_Text(f.color, 1, true);
}

void Draw_Color_Scheme_Ramp(QPainter& Canvas, int Width, int Height, int Color_Scheme, TColor Min_Color,
                            TColor Mid_Color, TColor Max_Color, int Cycles)
{
    TColorFill table;
    TColorfill_Array colors;
    // The table spans 0 to Width, so a pixel's x position serves directly as the value to look up
    // in the loop below.
    table.Create_Color_Table(Color_Scheme, 0, Width, 1.0, false, 0, false, 0, false, 100, 0xFFFFFF, 0, Min_Color,
                             Max_Color, Min_Color, Mid_Color, Max_Color, Cycles, "", colors);
    // Saved and restored around the drawing so that the caller's pen and brush survive.
    Canvas.save();
    for (int x = 0; x <= Width; ++x) {
        Canvas.setPen(Qt_Color(table.Color(x)));
        Canvas.drawLine(x, 0, x, Height);
    }
    Canvas.setPen(Qt::black);
    Canvas.setBrush(Qt::NoBrush);
    // The corners lie at Width - 1 and Height - 1 to keep the right and bottom edges inside the
    // area; the first point is repeated because a polyline does not close itself.
    const QPoint frame[] = {{0, 0}, {0, Height - 1}, {Width - 1, Height - 1}, {Width - 1, 0}, {0, 0}};
    Canvas.drawPolyline(frame, 5);
    Canvas.restore();
}
