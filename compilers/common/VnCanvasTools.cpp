/*
 * Draws schematic sketches given in global coordinates by turning each point into whole pixels
 * just before it reaches the painter. Initialize sets the canvas size and the window that x_local
 * and y_local scale by, so it comes before any drawing; without a painter in Canvas the drawing
 * calls do nothing. Grid lines, rectangles and axes are all built from Line. The four axis methods
 * share Axis and differ in direction and in the sign that tells which side is inside.
 */
#include "compilers/common/VnCanvasTools.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "symbols/Symbols_Support.h"

#include <QPolygon>

namespace {

Qt::PenStyle Qt_Style(TPenStyle Style)
{
    switch (Style) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

constexpr TColor Silver = 0xC0C0C0;

}  // namespace

TVnCanvasTools::TVnCanvasTools() { disabled_ltype.SetLine(Silver, 1, psDot, 0); }

void TVnCanvasTools::Initialize(int Width, int Height, double X_Min, double X_Max, double Y_Min, double Y_Max)
{
    Canvas_Width = Width;
    Canvas_Height = Height;
    x_min_global = X_Min;
    x_max_global = X_Max;
    y_min_global = Y_Min;
    y_max_global = Y_Max;
    x_range = X_Max - X_Min;
    y_range = Y_Max - Y_Min;
}

int TVnCanvasTools::x_local(double x) const
{
    // A canvas 200 pixels wide over 0 to 100 puts x = 25 at pixel 50; a result of 2.5 rounds to 2.
    return static_cast<int>(Round_Half_Even(Canvas_Width * (x - x_min_global) / x_range));
}

int TVnCanvasTools::y_local(double y) const
{
    // Pixels count down from the top, so the scaled height is taken from Canvas_Height: 100 pixels
    // over 0 to 10 put y = 2 at 80.
    return Canvas_Height - static_cast<int>(Round_Half_Even(Canvas_Height * (y - y_min_global) / y_range));
}

double TVnCanvasTools::x_global(int Pixel_X) const { return x_min_global + x_range * Pixel_X / Canvas_Width; }

double TVnCanvasTools::y_global(int Pixel_Y) const
{
    return y_min_global + y_range * (Canvas_Height - Pixel_Y) / Canvas_Height;
}

void TVnCanvasTools::Clear(TColor Background, TColor Perimeter)
{
    if (!Canvas) return;
    Canvas->setBrush(Sym_QColor(Background));
    Canvas->setPen(Sym_QColor(Perimeter));
    // The painter's clip, when it has one, sets the right and bottom edges in place of the canvas
    // size. QRect::right is the last pixel inside, hence the + 1 here and the - 1 below.
    const QRect clip = Canvas->clipBoundingRect().toRect();
    const int right = clip.isEmpty() ? Canvas_Width : clip.right() + 1;
    const int bottom = clip.isEmpty() ? Canvas_Height : clip.bottom() + 1;
    Canvas->drawRect(QRect(QPoint(0, 0), QPoint(right - 1, bottom - 1)));
}

void TVnCanvasTools::Line(const LType& Line_Type, double x1, double y1, double x2, double y2)
{
    if (!Canvas) return;
    Canvas->setPen(QPen(Sym_QColor(Line_Type.Color), std::max(1, Line_Type.Width), Qt_Style(Line_Type.Style)));
    Canvas->drawLine(x_local(x1), y_local(y1), x_local(x2), y_local(y2));
}

void TVnCanvasTools::Rectangle(const LType& Line_Type, double x_min, double y_min, double x_max, double y_max)
{
    Line(Line_Type, x_min, y_min, x_min, y_max);
    Line(Line_Type, x_min, y_max, x_max, y_max);
    Line(Line_Type, x_max, y_max, x_max, y_min);
    Line(Line_Type, x_max, y_min, x_min, y_min);
}

void TVnCanvasTools::Panel(const double (&X)[4], const double (&Y)[4], TColor Color)
{
    if (!Canvas) return;
    QPolygon poly;
    for (int i = 0; i < 4; ++i) poly << QPoint(x_local(X[i]), y_local(Y[i]));
    Canvas->setPen(Qt::black);
    Canvas->setBrush(Sym_QColor(Color));
    Canvas->drawPolygon(poly);
}

void TVnCanvasTools::Text(TColor Color, double x, double y, double Angle, const std::string& St)
{
    if (!Canvas) return;
    // The shift, the turn and the pen are undone by restore, so later calls still draw in unturned
    // pixels.
    Canvas->save();
    Canvas->setPen(Sym_QColor(Color));
    Canvas->translate(x_local(x), y_local(y));
    // The angle is the font orientation's complement (360 - angle counter-clockwise): the text
    // turns clockwise by the angle, as the painter's rotation does.
    Canvas->rotate(Angle);
    // drawText places the baseline; moving it down by the ascent makes (x, y) the top left corner
    // of the text before the turn.
    Canvas->drawText(0, Canvas->fontMetrics().ascent(), QString::fromStdString(St));
    Canvas->restore();
}

double TVnCanvasTools::Text_Width(const std::string& St) const
{
    return Canvas ? Canvas->fontMetrics().horizontalAdvance(QString::fromStdString(St)) : 0;
}

double TVnCanvasTools::Text_Height(const std::string&) const { return Canvas ? Canvas->fontMetrics().height() : 0; }

void TVnCanvasTools::Horizontals(bool Enabled, const LType& Line_Type, double x_min, double x_max, double y_min,
                                 double y_max, double Spacing)
{
    const LType& lt = Enabled ? Line_Type : disabled_ltype;
    double y = y_min;
    // The first line is drawn before Spacing is tested, so a spacing of 0 gives one line at y_min;
    // 0 to 10 by 4 gives lines at 0, 4 and 8.
    do {
        Line(lt, x_min, y, x_max, y);
        y += Spacing;
    } while (Spacing > 0 && y <= y_max);
}

void TVnCanvasTools::Verticals(bool Enabled, const LType& Line_Type, double x_min, double x_max, double y_min,
                               double y_max, double Spacing)
{
    const LType& lt = Enabled ? Line_Type : disabled_ltype;
    double x = x_min;
    do {
        Line(lt, x, y_min, x, y_max);
        x += Spacing;
    } while (Spacing > 0 && x <= x_max);
}

// Draws the axis line, the minor and major ticks and then the labels. Switching the axis or its
// labels off changes only colour and line style, so they still show in silver.
void TVnCanvasTools::Axis(bool Vertical, double Inside_Sign, bool Include_Axis, const LType& Axis_Type,
                          double Minor_Width, double Major_Width, double Pos, double Min, double Max,
                          double Minor_Spacing, double Major_Spacing, int Tick_Style, bool Include_Labels,
                          TColor Label_Color)
{
    const LType& lt = Include_Axis ? Axis_Type : disabled_ltype;
    const auto seg = [&](double along, double from, double to) {
        if (Vertical) Line(lt, Pos + from, along, Pos + to, along);
        else Line(lt, along, Pos + from, along, Pos + to);
    };
    if (Vertical) Line(lt, Pos, Min, Pos, Max);
    else Line(lt, Min, Pos, Max, Pos);
    const auto ticks = [&](double spacing, double width) {
        if (Tick_Style == 0 || spacing <= 0) return;
        // With Inside_Sign +1 the inside lies toward greater coordinates, with -1 toward smaller
        // ones.
        const double in = Inside_Sign * width, out = -Inside_Sign * width;
        for (double v = Min; v <= Max; v += spacing) {
            if (Tick_Style == 1) seg(v, 0, in);
            else if (Tick_Style == 2) seg(v, 0, out);
            else seg(v, in, out);
        }
    };
    ticks(Minor_Spacing, Minor_Width);
    ticks(Major_Spacing, Major_Width);
    // Outward ticks push the labels out by their length: a west axis at 10 with major ticks of 2
    // measures its labels from 8, an east axis from 12.
    const double line = (Tick_Style == 2 || Tick_Style == 3) ? Pos - Inside_Sign * Major_Width : Pos;
    const TColor color = Include_Labels ? Label_Color : Silver;
    // A spacing of 0 would keep the label loop from ending.
    if (Major_Spacing <= 0) return;
    // Labels skip both ends: 0 to 100 by 25 labels 25, 50 and 75, with the texts 250, 500 and 750.
    // The first one is drawn even when the spacing is as long as the axis.
    double v = Min + Major_Spacing;
    do {
        const std::string t = Float_To_Text(v * 10, 0);
        const double w = Text_Width(t), h = Text_Height(t);
        if (Vertical) {
            // Half the text width along the axis centres the label on its tick. Once turned, the
            // letters reach back toward the axis by their height, so the east label starts 1.2
            // heights out to leave a gap of 0.2, and the west one 1.3 to leave 0.3.
            if (Inside_Sign < 0) Text(color, line + 1.2 * h, v + 0.5 * w, 90, t);  // east
            else Text(color, line - 1.3 * h, v - 0.5 * w, -90, t);                 // west
        } else {
            // Text hangs down from its corner, so the north label starts 1.1 heights above the
            // line and the south one 0.1 below it.
            if (Inside_Sign < 0) Text(color, v - 0.5 * w, line + 1.1 * h, 0, t);  // north
            else Text(color, v - 0.5 * w, line - 0.1 * h, 0, t);                  // south
        }
        v += Major_Spacing;
    } while (v <= Max - Major_Spacing);
}

void TVnCanvasTools::West_Axis(bool Include_Axis, const LType& A, double Minor_Width, double Major_Width, double x,
                               double y_min, double y_max, double Minor_Spacing, double Major_Spacing, int Tick_Style,
                               bool Include_Labels, TColor Label_Color)
{
    Axis(true, +1, Include_Axis, A, Minor_Width, Major_Width, x, y_min, y_max, Minor_Spacing, Major_Spacing,
         Tick_Style, Include_Labels, Label_Color);
}

void TVnCanvasTools::East_Axis(bool Include_Axis, const LType& A, double Minor_Width, double Major_Width, double x,
                               double y_min, double y_max, double Minor_Spacing, double Major_Spacing, int Tick_Style,
                               bool Include_Labels, TColor Label_Color)
{
    Axis(true, -1, Include_Axis, A, Minor_Width, Major_Width, x, y_min, y_max, Minor_Spacing, Major_Spacing,
         Tick_Style, Include_Labels, Label_Color);
}

void TVnCanvasTools::South_Axis(bool Include_Axis, const LType& A, double Minor_Width, double Major_Width, double y,
                                double x_min, double x_max, double Minor_Spacing, double Major_Spacing,
                                int Tick_Style, bool Include_Labels, TColor Label_Color)
{
    // A horizontal axis sits at a y value, so y goes in as Pos and the x limits as Min and Max.
    Axis(false, +1, Include_Axis, A, Minor_Width, Major_Width, y, x_min, x_max, Minor_Spacing, Major_Spacing,
         Tick_Style, Include_Labels, Label_Color);
}

void TVnCanvasTools::North_Axis(bool Include_Axis, const LType& A, double Minor_Width, double Major_Width, double y,
                                double x_min, double x_max, double Minor_Spacing, double Major_Spacing,
                                int Tick_Style, bool Include_Labels, TColor Label_Color)
{
    // Inside is toward smaller y here, so inward ticks point down the canvas.
    Axis(false, -1, Include_Axis, A, Minor_Width, Major_Width, y, x_min, x_max, Minor_Spacing, Major_Spacing,
         Tick_Style, Include_Labels, Label_Color);
}
