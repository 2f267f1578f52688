/*
 * Converts linearly between preview pixels and diagram percentages, turning the y axis over on the
 * way. The width and height conversions reuse the position conversions and measure from coordinate
 * or pixel zero. The map sizes and global ranges are divisors and must not be zero.
 */
#include "compilers/common/Scaler.h"

#include "core/Geometry.h"

#include <cmath>

void TScaler::Initialize_Preview()
{
    Map_Width = 1200;
    Map_Height = 700;
    Global_X_Min = -100;
    Global_X_Max = 300;
    Global_Y_Min = -66;
    Global_Y_Max = 166;
    Cell_Spacing = 50;
    Image_X_Offset = 300;
    Image_Y_Offset = 200;
    Image_Size = 300;
    // With these values Pixel_X(0) is 300 and Pixel_X(100) is 600, the square's left and right
    // edges.
    X_Midpoint = Image_X_Offset + Image_Size / 2;
    Y_Midpoint = Image_Y_Offset + Image_Size / 2;
}

double TScaler::Global_X(int X_Pixel) const
{
    return static_cast<double>(X_Pixel) / Map_Width * (Global_X_Max - Global_X_Min) + Global_X_Min;
}

double TScaler::Global_Y(int Y_Pixel) const
{
    return static_cast<double>(Map_Height - Y_Pixel) / Map_Height * (Global_Y_Max - Global_Y_Min) + Global_Y_Min;
}

int TScaler::Pixel_X(double X_Global) const
{
    return static_cast<int>(Round_Half_Even(Map_Width * (X_Global - Global_X_Min) / (Global_X_Max - Global_X_Min)));
}

int TScaler::Pixel_Y(double Y_Global) const
{
    return static_cast<int>(
        Round_Half_Even(Map_Height - Map_Height * (Y_Global - Global_Y_Min) / (Global_Y_Max - Global_Y_Min)));
}

int TScaler::Width_In_Pixels(double Global_Width) const { return Pixel_X(Global_Width) - Pixel_X(0); }

int TScaler::Height_In_Pixels(double Global_Height) const { return std::abs(Pixel_Y(Global_Height) - Pixel_Y(0)); }

// Adding the pixel of coordinate 0 cancels the left margin: 150 becomes Global_X(450) = 50.
double TScaler::Global_Width(int Width_In_Pixels) const { return Global_X(Width_In_Pixels + Pixel_X(0)); }

double TScaler::Global_Height(int Height_In_Pixels) const
{
    return std::fabs(Global_Y(Height_In_Pixels) - Global_Y(0));
}
