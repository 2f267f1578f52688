#pragma once
// The gradient-vector map: an arrow at every n-th node of a grid, pointing down the slope (or
// up it), centred on the node, with length, colour and width that may grow with the slope.
// Options are those of GRADIENT_VECTOR_MAP and SLOPE_ASPECT.

#include "core/TypeDefs.h"

#include <memory>
#include <string>

class TGPrime;
class TVN_Grid;

class TGradient_Vector_Map_Compiler {
public:
    TGradient_Vector_Map_Compiler();
    // True when the sweep ran to its end.
    bool Process();

    TGPrime* Zb2D = nullptr;
    TVN_Grid* grid = nullptr;
    std::string grid_name;
    bool Normalize = false;
    bool Normalize_Automatic = false;
    double Normalize_Z_Min = 0;
    double Normalize_Z_Max = 0;
    bool Downgradient = false;
    double Min_Dip = 0;
    double Max_Dip = 0;
    bool fixed_length_arrows = false;
    bool fixed_colors = false;
    TColor line_color = 0;
    bool Fixed_Thickness = false;
    std::int32_t Min_Thickness = 0;
    std::int32_t Max_Thickness = 0;
    std::int32_t line_thickness = 0;
    std::int32_t Frequency = 0;
    double Length_Multiplier = 0;

private:
    std::unique_ptr<TVN_Grid> loaded;
};
