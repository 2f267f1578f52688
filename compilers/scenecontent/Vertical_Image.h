#pragma once
// Command 824 (options VERTICAL_IMAGE): one image file stood upright in the scene between two
// map points, from a bottom to a top elevation, optionally see-through in one colour; with
// margins the corners are those of a calibration rectangle inside the image and the panel
// grows to the whole picture.

#include "core/TypeDefs.h"

#include <string>

class Zb3D_Object;

class TVertical_Image_Compiler {
public:
    TVertical_Image_Compiler();
    bool Process();

    std::string Image_Name;
    double X1 = 0, Y1 = 0, Z1 = 0, X2 = 0, Y2 = 0, Z2 = 0;
    std::string Layer_Name;
    bool Transparent = false;
    TColor Transparent_Color = 0;
    int Tolerance = 0;
    bool Margins = false;
    int Left_Margin = 0, Right_Margin = 0, Top_Margin = 0, Base_Margin = 0;
    Zb3D_Object* Zb3D = nullptr;
};
