#pragma once
// The pixel scaler of the peripherals layout preview: percent-of-diagram coordinates (0 = left
// and bottom edge of the diagram, 100 = right and top edge) to preview pixels (y grows
// downwards) and back. Each peripherals frame owns its own scaler, which its placement boxes
// share while the frame lives. Roundings are half to even. Pure, any thread.

struct TScaler {
    bool Large = false;
    int Map_Width = 1200;
    int Map_Height = 700;
    double Global_X_Min = -100;
    double Global_X_Max = 300;
    double Global_Y_Min = -66;
    double Global_Y_Max = 166;
    int Cell_Spacing = 50;
    int Image_X_Offset = 300;
    int Image_Y_Offset = 200;
    int Image_Size = 300;
    int X_Midpoint = 450;
    int Y_Midpoint = 350;

    // The values of the peripherals frame's preview (1200 x 700, the diagram square at 300, 200
    // with side 300); the midpoints follow the square.
    void Initialize_Preview();

    double Global_X(int X_Pixel) const;
    double Global_Y(int Y_Pixel) const;
    int Pixel_X(double X_Global) const;
    int Pixel_Y(double Y_Global) const;
    int Width_In_Pixels(double Global_Width) const;
    int Height_In_Pixels(double Global_Height) const;
    double Global_Width(int Width_In_Pixels) const;
    double Global_Height(int Height_In_Pixels) const;
};
