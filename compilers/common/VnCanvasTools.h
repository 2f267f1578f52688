#pragma once
// Schematic previews (the map border cartoon, the slice annotation sketch) in a global
// coordinate window: a canvas of Canvas_Width x Canvas_Height pixels shows x_min_global ..
// x_max_global from left to right and y_min_global .. y_max_global from bottom to top. Lines,
// rectangles, panels, rotated text, grid lines and the four labelled axes are drawn through the
// painter Canvas, set by the user. Switched-off items are drawn in disabled_ltype (silver,
// dotted) rather than hidden. Roundings are half to even. Main thread only while drawing.

#include "core/TypeDefs.h"

#include <QColor>
#include <QPainter>

#include <string>

struct TVnCanvasTools {
    TVnCanvasTools();

    QPainter* Canvas = nullptr;
    int Canvas_Width = 0;
    int Canvas_Height = 0;
    double x_min_global = 0, x_max_global = 1, y_min_global = 0, y_max_global = 1;
    double x_range = 1, y_range = 1;
    LType disabled_ltype;

    void Initialize(int Width, int Height, double X_Min, double X_Max, double Y_Min, double Y_Max);
    int x_local(double x) const;
    int y_local(double y) const;
    double x_global(int Pixel_X) const;
    double y_global(int Pixel_Y) const;

    void Clear(TColor Background, TColor Perimeter);
    void Line(const LType& Line_Type, double x1, double y1, double x2, double y2);
    void Rectangle(const LType& Line_Type, double x_min, double y_min, double x_max, double y_max);
    void Panel(const double (&X)[4], const double (&Y)[4], TColor Color);
    // Text with its reference corner at (x, y), turned Angle degrees.
    void Text(TColor Color, double x, double y, double Angle, const std::string& St);
    void Horizontals(bool Enabled, const LType& Line_Type, double x_min, double x_max, double y_min, double y_max,
                     double Spacing);
    void Verticals(bool Enabled, const LType& Line_Type, double x_min, double x_max, double y_min, double y_max,
                   double Spacing);
    // Tick style: 0 none, 1 inside, 2 outside, 3 both.
    void West_Axis(bool Include_Axis, const LType& Axis, double Minor_Width, double Major_Width, double x,
                   double y_min, double y_max, double Minor_Spacing, double Major_Spacing, int Tick_Style,
                   bool Include_Labels, TColor Label_Color);
    void East_Axis(bool Include_Axis, const LType& Axis, double Minor_Width, double Major_Width, double x,
                   double y_min, double y_max, double Minor_Spacing, double Major_Spacing, int Tick_Style,
                   bool Include_Labels, TColor Label_Color);
    void South_Axis(bool Include_Axis, const LType& Axis, double Minor_Width, double Major_Width, double y,
                    double x_min, double x_max, double Minor_Spacing, double Major_Spacing, int Tick_Style,
                    bool Include_Labels, TColor Label_Color);
    void North_Axis(bool Include_Axis, const LType& Axis, double Minor_Width, double Major_Width, double y,
                    double x_min, double x_max, double Minor_Spacing, double Major_Spacing, int Tick_Style,
                    bool Include_Labels, TColor Label_Color);
    // The text's width and height in pixels, used as global units by the callers' placements.
    double Text_Width(const std::string& St) const;
    double Text_Height(const std::string& St) const;

private:
    // Ticks and labels of a vertical (Vertical) or horizontal axis at Pos; Inside_Sign is the
    // direction of "inside" along the other coordinate.
    void Axis(bool Vertical, double Inside_Sign, bool Include_Axis, const LType& Axis_Type, double Minor_Width,
              double Major_Width, double Pos, double Min, double Max, double Minor_Spacing, double Major_Spacing,
              int Tick_Style, bool Include_Labels, TColor Label_Color);
};
