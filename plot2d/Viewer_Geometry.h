#pragma once
// The 2D viewer's view geometry as plain functions: bitmap pixels to world coordinates and back,
// the full view window of a document, the stretch and best-fit scales, the pick tolerance, and
// the zoom factors of a zoom rectangle or click, of the zoom combo's text and of a wheel step.
// Scales are world units per screen inch; PPI is the screen's pixels per inch. The pixel-to-world
// direction carries a one-pixel offset that the world-to-pixel direction does not.

#include "core/Int_Rect.h"
#include "core/TypeDefs.h"

#include <optional>
#include <string>

// What the conversions need of a view: the world window's lower-left corner, the scales, the
// bitmap height and the resolution.
struct TView_Geometry {
    double X_Min = 0, Y_Min = 0;
    double X_Scale = 1, Y_Scale = 1;
    int X_Pixels = 0, Y_Pixels = 0;
    int PPI = 96;
};

double Pixel_To_X(const TView_Geometry& View, int px);
double Pixel_To_Y(const TView_Geometry& View, int py);
int X_To_Pixel(const TView_Geometry& View, double x);
int Y_To_Pixel(const TView_Geometry& View, double y);

// The full view window: the bounds widened by a two-hundredth of their width and height.
Rectangle_Type View_Window_Of_Bounds(double X_Min, double Y_Min, double X_Max, double Y_Max);

// Stretch scales: the window fills the bitmap in each direction on its own.
void Stretch_Scales(const Rectangle_Type& Window, int X_Pixels, int Y_Pixels, int PPI, double& X_Scale,
                    double& Y_Scale);
// Best fit from the stretch scales: equal world units per inch corrected by the vertical
// exaggeration, the direction that needs more room deciding; afterwards Y_Scale = X_Scale / VE.
void Best_Fit_Scales(double& X_Scale, double& Y_Scale, double Vertical_Exaggeration);

// Half the size of an item's selection handle, in pixels.
int Handle_Half_Size(int PPI);
// The pick tolerance in world units (X, Y).
xy_type Pick_Tolerance(double X_Scale, double Y_Scale, int PPI);

// The zoom after a zoom rectangle (pixels, any corner order): a click (zero width or height)
// multiplies by 1.5; a rectangle gives the factor that fits it in the bitmap, absolute with
// scroll bars and relative in super zoom.
double Zoom_After_Rectangle(double Zoom, const TRect& Rect, int Bitmap_Width, int Bitmap_Height, bool Super_Zoom);
// The zoom the combo's text asks for: only digits and the decimal separator count; none when
// the rest is not a number; 1 for values up to 100, else value / 100.
std::optional<double> Zoom_From_Combo_Text(const std::string& Text, const std::string& Decimal_Separator);
// "150.00%".
std::string Zoom_Combo_Text(double Zoom);
// One wheel step: x 1.15 for a positive delta, / 1.15 otherwise, never below 1.
double Zoom_After_Wheel(double Zoom, int Delta);

// The world window of a super zoom centred on (cx, cy), the full window shrunk by Zoom.
Rectangle_Type Super_Zoom_Window(const Rectangle_Type& Full, double Zoom, double cx, double cy);
// The wheel's world window: the point (wx, wy) stays under the cursor at (sx, sy) of a client
// area Client_Width x Client_Height.
Rectangle_Type Wheel_Zoom_Window(const Rectangle_Type& Full, double Zoom, double wx, double wy, int sx, int sy,
                                 int Client_Width, int Client_Height);

// base alone for counter 0, else base and the counter as two digits; the counter goes up by one.
std::string Numbered_Name(const std::string& base, int& counter);
