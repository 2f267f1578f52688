#include "compilers/extras/VnCanvasTools.h"

#include "core/Geometry.h"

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
    return static_cast<int>(Round_Half_Even(Canvas_Width * (x - x_min_global) / x_range));
}

int TVnCanvasTools::y_local(double y) const
{
    return Canvas_Height - static_cast<int>(Round_Half_Even(Canvas_Height * (y - y_min_global) / y_range));
}

double TVnCanvasTools::x_global(int Pixel_X) const { return x_min_global + x_range * Pixel_X / Canvas_Width; }

double TVnCanvasTools::y_global(int Pixel_Y) const
{
    return y_min_global + y_range * (Canvas_Height - Pixel_Y) / Canvas_Height;
}
