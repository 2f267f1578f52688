/*
 * Draws a line of text with Qt into a bitmap whose background ends up transparent, and works out
 * where that bitmap goes in the view. Both functions depend on the label position: the first to
 * align the text inside the padded bitmap, the second to place the bitmap. Neither keeps any state
 * between calls.
 */
#include "Zembra3D/Morph_Caption.h"

#include "Zembra3D/Zb3D_Morph_Model.h"
#include "core/Vector3.h"
#include "settings/Color_Helpers.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

// TColor holds red in its lowest byte, then green, then blue.
QColor To_QColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

bool Right(TlPosition p) { return p == lpUpRight || p == lpMidRight || p == lpLowRight; }

}  // namespace

TCaption_Bitmap Render_Frame_Caption(const std::string& text, const TMorph_Labels& l, TColor background)
{
    TCaption_Bitmap b;
    if (text.empty()) return b;
    QFont font(QString::fromStdString(l.FontName), l.FontSize);
    const TFontStyleSet style = Font_Flags_To_Style(l.FontStyle);
    font.setBold(style & 1), font.setItalic(style & 2), font.setUnderline(style & 4), font.setStrikeOut(style & 8);
    // Edges in the background colour only, so that the background test below finds them all.
    font.setStyleStrategy(QFont::NoAntialias);
    const QString q = QString::fromStdString(text);
    const QFontMetrics m(font);
    const int cx = std::max(1, m.horizontalAdvance(q)), cy = std::max(1, m.height());
    // The size is rounded up, so a text of 100 x 20 pixels gets a bitmap of 128 x 32.
    b.W = Next_Power_Of_Two(cx), b.H = Next_Power_Of_Two(cy);
    QImage image(b.W, b.H, QImage::Format_ARGB32);
    image.fill(To_QColor(background));
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(To_QColor(l.AutoColor ? Contrasting_Color(background) : l.FontColor));
        // The padding goes above the text and, for right-hand positions, to its left, so the text
        // touches the edge it is aligned to; in the 128 x 32 case it starts at (28, 12).
        p.drawText(QRect(Right(l.Position) ? b.W - cx : 0, b.H - cy, cx, cy), Qt::AlignLeft | Qt::AlignBottom, q);
    }
    const QImage flipped = image.mirrored(false, true);
    // Rows of a 32-bit format carry no padding, so the pixels can be copied as one block.
    const std::size_t bytes = static_cast<std::size_t>(b.W) * b.H * 4;
    b.RGBA.assign(flipped.constBits(), flipped.constBits() + bytes);
    Swap_Rb_Set_Alpha(b.RGBA.data(), b.W * b.H, background, true, 255);
    return b;
}

void Caption_Position(TlPosition position, int w, int h, int W, int H, double& x, double& y)
{
    // The view is 2 units wide: a 128-pixel bitmap in a 1024-pixel panel takes 0.25, so x is 0.70
    // and the margin stays 0.05. The max avoids dividing by zero for a panel without size.
    const double right = 0.95 - 2.0 * w / std::max(W, 1), top = 0.95 - 2.0 * h / std::max(H, 1);
    switch (position) {
    case lpUpLeft: x = -0.95, y = top; break;
    case lpUpCenter: x = 0, y = top; break;
    case lpUpRight: x = right, y = top; break;
    case lpMidLeft: x = -0.95, y = 0; break;
    case lpMidCenter: x = 0, y = 0; break;
    case lpMidRight: x = right, y = 0; break;
    case lpLowLeft: x = -0.95, y = -0.95; break;
    case lpLowcenter: x = 0, y = -0.95; break;
    default: x = right, y = -0.95; break;
    }
}
