#pragma once
// Datasheet points drawn as symbols on a 2D map: the symbol map's point drawing and the
// point-symbol overlay that EXTRAS 2D_POINT_MAP puts on other commands' maps.
//
// The points are drawn by the point-map builder (Point_Map.h).
//
// TSymbol_Map_Compiler extracts the datasheet's X and Y columns (SYMAP INCLUDE_Z with the
// spatial filter's Z filter adds SYMAP Z_COLUMN for the filter) and draws them on the layer
// "Points" with the diagonal of the project's X and Y dimensions as Project_Size.
// With SYMAP PLOT_STRIKE_DIP (not for command 188) the same rows also get strike-and-dip
// symbols on the layer "Points.Strike & Dip".

#include "compilers/common/Point_Map.h"
#include "core/TypeDefs.h"

#include <cstdint>
#include <string>

class TSuperGrid;
class Zb2D_Object;
struct TParticles;

class TSymbol_Map_Compiler {
public:
    // Negative columns are SYMAP X_COLUMN and Y_COLUMN.
    TSymbol_Map_Compiler(int Command, TSuperGrid* SuperGrid, int X_Column, int Y_Column);
    bool Process();

    int Command;
    TSuperGrid* SuperGrid;
    Zb2D_Object* Zb2D = nullptr;
    std::string Layer_Name = "Points";
    int X_Column, Y_Column;
};
