/*
 * Converts between bitmap pixels and world coordinates and works out the windows, scales and zoom
 * factors a 2D view is built from. The functions keep no state: what they need comes in as
 * arguments, and results go back by value or through reference parameters. Scales come in two
 * steps, since Best_Fit_Scales overwrites the pair that Stretch_Scales produced. World Y grows
 * upwards while pixel rows grow downwards, so the Y conversions count from the bitmap height.
 */
#include "plot2d/Viewer_Geometry.h"

#include "core/Conversions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

// Not an exact inverse of X_To_Pixel: pixel 97 at 96 PPI and scale 1 gives X_Min + 1, which maps
// back to pixel 96.
double Pixel_To_X(const TView_Geometry& View, int px)
{
    return View.X_Min + (px - 1) / static_cast<double>(View.PPI) * View.X_Scale;
}

// The round trip shifts the other way from X: row py comes back from Y_To_Pixel as py + 1.
double Pixel_To_Y(const TView_Geometry& View, int py)
{
    return View.Y_Min + (View.Y_Pixels - py - 1) / static_cast<double>(View.PPI) * View.Y_Scale;
}

int X_To_Pixel(const TView_Geometry& View, double x)
{
    return static_cast<int>(std::lround((x - View.X_Min) / View.X_Scale * View.PPI));
}

int Y_To_Pixel(const TView_Geometry& View, double y)
{
    return static_cast<int>(std::lround(View.Y_Pixels - (y - View.Y_Min) / View.Y_Scale * View.PPI));
}

Rectangle_Type View_Window_Of_Bounds(double X_Min, double Y_Min, double X_Max, double Y_Max)
{
    // A zero width or height gets no margin and stays zero.
    const double mx = std::fabs(X_Max - X_Min) / 200, my = std::fabs(Y_Max - Y_Min) / 200;
    return New_Rectangle(X_Min - mx, Y_Min - my, X_Max + mx, Y_Max + my);
}

void Stretch_Scales(const Rectangle_Type& Window, int X_Pixels, int Y_Pixels, int PPI, double& X_Scale,
                    double& Y_Scale)
{
    // A bitmap without pixels gives scale 0, which the world-to-pixel functions cannot divide by.
    X_Scale = X_Pixels > 0 ? (Window.X_Max - Window.X_Min) / (static_cast<double>(X_Pixels) / PPI) : 0;
    Y_Scale = Y_Pixels > 0 ? (Window.Y_Max - Window.Y_Min) / (static_cast<double>(Y_Pixels) / PPI) : 0;
}

void Best_Fit_Scales(double& X_Scale, double& Y_Scale, double Vertical_Exaggeration)
{
    const double ve = Vertical_Exaggeration > 0 ? Vertical_Exaggeration : 1;
    // Y is put into X's terms before the comparison: scales 10 and 4 with exaggeration 5 compare
    // as 10 and 20, giving X 20 and Y 4.
    Y_Scale *= ve;
    X_Scale = std::max(X_Scale, Y_Scale);
    Y_Scale = X_Scale / ve;
}

int Handle_Half_Size(int PPI) { return std::max(6, PPI / 16); }

xy_type Pick_Tolerance(double X_Scale, double Y_Scale, int PPI)
{
    // Integer division: 96 PPI gives max(6 + 4, 9) = 10 pixels.
    const double h = std::max(Handle_Half_Size(PPI) + 4, PPI / 10);
    return {X_Scale * h / PPI, Y_Scale * h / PPI};
}

double Zoom_After_Rectangle(double Zoom, const TRect& Rect, int Bitmap_Width, int Bitmap_Height, bool Super_Zoom)
{
    const int w = std::abs(Rect.Right - Rect.Left), h = std::abs(Rect.Bottom - Rect.Top);
    if (w == 0 || h == 0) return Zoom * 1.5;
    // The smaller ratio keeps the whole rectangle visible: 200 x 100 in 800 x 600 gives min(6, 4)
    // = 4.
    const double f = std::min(static_cast<double>(Bitmap_Height) / h, static_cast<double>(Bitmap_Width) / w);
    return Super_Zoom ? Zoom * f : f;
}

std::optional<double> Zoom_From_Combo_Text(const std::string& Text, const std::string& Decimal_Separator)
{
    std::string kept;
    for (std::size_t i = 0; i < Text.size();) {
        // The separator is matched whole, as it may be several bytes. With a comma, "1.250,5"
        // becomes "1250.5"; a minus sign is dropped too.
        if (!Decimal_Separator.empty() && Text.compare(i, Decimal_Separator.size(), Decimal_Separator) == 0) {
            kept += '.';
            i += Decimal_Separator.size();
        } else {
            if (Text[i] >= '0' && Text[i] <= '9') kept += Text[i];
            ++i;
        }
    }
    double value = 0;
    if (kept.empty() || !Try_Text_To_Float_Fmt(kept, value, Fixed_Format)) return std::nullopt;
    return value <= 100 ? 1.0 : value / 100;
}

std::string Zoom_Combo_Text(double Zoom)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f%%", Zoom * 100);
    return buf;
}

double Zoom_After_Wheel(double Zoom, int Delta)
{
    return std::max(1.0, Delta > 0 ? Zoom * 1.15 : Zoom / 1.15);
}

Rectangle_Type Super_Zoom_Window(const Rectangle_Type& Full, double Zoom, double cx, double cy)
{
    const double w = (Full.X_Max - Full.X_Min) / Zoom, h = (Full.Y_Max - Full.Y_Min) / Zoom;
    return New_Rectangle(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
}

Rectangle_Type Wheel_Zoom_Window(const Rectangle_Type& Full, double Zoom, double wx, double wy, int sx, int sy,
                                 int Client_Width, int Client_Height)
{
    const double W = (Full.X_Max - Full.X_Min) / Zoom, H = (Full.Y_Max - Full.Y_Min) / Zoom;
    // The cursor's fraction of the client area fixes the edges; y1 is the top because sy counts
    // downwards.
    const double x0 = wx - static_cast<double>(sx) / Client_Width * W;
    const double y1 = wy + static_cast<double>(sy) / Client_Height * H;
    return New_Rectangle(x0, y1 - H, x0 + W, y1);
}

std::string Numbered_Name(const std::string& base, int& counter)
{
    std::string name = base;
    if (counter != 0) {
        char buf[16];
        // Counters 0, 1 and 2 give base, base01 and base02; from 100 on the number takes three
        // digits or more.
        std::snprintf(buf, sizeof buf, "%.2d", counter);
        name += buf;
    }
    ++counter;
    return name;
}
