#pragma once
// The global coordinate window of the schematic previews (the map border cartoon, the slice
// annotation sketch): a canvas of Canvas_Width x Canvas_Height pixels shows x_min_global ..
// x_max_global from left to right and y_min_global .. y_max_global from bottom to top.
// Roundings are half to even. Pure, any thread.

struct TVnCanvasTools {
    int Canvas_Width = 0;
    int Canvas_Height = 0;
    double x_min_global = 0, x_max_global = 1, y_min_global = 0, y_max_global = 1;
    double x_range = 1, y_range = 1;

    void Initialize(int Width, int Height, double X_Min, double X_Max, double Y_Min, double Y_Max);
    int x_local(double x) const;
    int y_local(double y) const;
    double x_global(int Pixel_X) const;
    double y_global(int Pixel_Y) const;
};
