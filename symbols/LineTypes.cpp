/*
 * Paints a small framed preview of a line type through a QPainter. The image and cell functions
 * only pick the rectangle and fix the state to unselected and enabled, then hand over to the
 * general function, which draws the box first and the line over it. That function saves the
 * painter on entry and restores it at the end, so the caller's pen, brush and transform survive.
 */
#include "symbols/LineTypes.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <vector>

namespace {

Qt::PenStyle Dash_Style(int style)
{
    switch (style) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    // A style without a case above is drawn solid.
    default: return Qt::SolidLine;
    }
}

} // namespace

void Draw_Line_Type_Sample(QPainter* canvas, const LType& ltype, int x1, int y1, int x2, int y2, bool selected,
                           bool enabled)
{
    if (!canvas) return;
    if (y2 < y1) std::swap(y1, y2);
    canvas->save();

    int b = 1;
    QColor frame = Qt::black, box = Qt::white;
    // Selection wins over the disabled look for the frame and box, while the line's colour below
    // depends on enabled alone.
    if (selected) {
        b = 5;
        frame = Qt::red;
    } else if (!enabled) {
        frame = QColor(0xC0, 0xC0, 0xC0);
        box = Sym_QColor(Sym_Button_Face_Color());
    }
    canvas->setRenderHint(QPainter::Antialiasing, false);
    // The frame pen is centred on the box's edge, as the platform's rectangles draw it.
    canvas->setPen(QPen(frame, b, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    canvas->setBrush(box);
    canvas->drawRect(QRectF(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1));

    // Integer halving keeps ym on a whole row: y1 = 0 and y2 = 15 give row 7.
    const double ym = y1 + (y2 - y1) / 2;
    const double xa = x1 + b, xb = x2 - b;
    canvas->setRenderHint(QPainter::Antialiasing, true);
    // Real coordinates name pixel centres, so a one-pixel line at ym covers that row alone.
    canvas->translate(0.5, 0.5);
    QPen pen(enabled ? Sym_QColor(ltype.Color) : QColor(0x80, 0x80, 0x80), std::max(0, ltype.Width),
             Dash_Style(ltype.Style), Qt::RoundCap, Qt::RoundJoin);
    canvas->setPen(pen);
    canvas->setBrush(Qt::NoBrush);
    // About 1.2 points per pixel: an inner width of 100 gives 120 points, 0.83 pixels apart.
    const int n = Sym_MulDiv(x2 - b - (x1 + b), 12, 10);
    if (ltype.IsWavy() && n > 1) {
        QPainterPath path;
        for (int i = 0; i < n; ++i) {
            const double x = xa + i * (xb - xa) / n;
            const double y = ym + ltype.WavAmp * std::sin(x / 1.2) * 1.0471975511965976;
            if (i == 0)
                path.moveTo(x, y);
            else
                path.lineTo(x, y);
        }
        canvas->drawPath(path);
    } else {
        canvas->drawLine(QPointF(xa, ym), QPointF(xb, ym));
    }
    canvas->restore();
}

void Draw_Line_Type_Image(QImage& image, const LType& ltype)
{
    QPainter p(&image);
    Draw_Line_Type_Sample(&p, ltype, 0, 0, image.width(), image.height(), false, true);
}

void Draw_Line_Type_Cell(QPainter* canvas, const LType& ltype, const TRect& rect)
{
    Draw_Line_Type_Sample(canvas, ltype, rect.Left, rect.Top, rect.Right, rect.Bottom, false, true);
}
