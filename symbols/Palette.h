#pragma once
// A colour scheme with its parameters (the scheme numbers of ColorFill.h), as map settings hold
// it, the colour-scheme editor moves it and the 2D and 3D writers take it. Only the type:
// headers that pass a palette need not know the colour tables.

#include "core/TypeDefs.h"

#include <cstdint>
#include <string>

struct TPalette {
    std::int32_t Color_Scheme = 0;
    TColor Min_Color = 0, Max_Color = 0;
    TColor MMM_Min_Color = 0, MMM_Mid_Color = 0, MMM_Max_Color = 0;
    TColor True_Color = 0, False_Color = 0;
    std::int32_t Cycles = 0;
    std::string Table_Name = "";
    bool Shaded_Relief = false;
    std::int32_t Shaded_Angle = 0, Shaded_Intensity = 0;
};
