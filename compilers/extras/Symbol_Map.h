#pragma once
// Datasheet points drawn as symbols on a 2D map: the symbol map's point drawing and the
// point-symbol overlay that EXTRAS 2D_POINT_MAP puts on other commands' maps.
//
// TPointMap draws a point set into a layer of a diagram. Of its schemes, the uniform vector
// symbol is built (SYMAP PLOT_UNISYM: UNISYM_SYMBOL number/colour, UNISYM_FIXED with
// UNISYM_FIXED_SIZE, or sized from UNISYM_Z_COLUMN between UNISYM_MIN and UNISYM_MAX, or with
// UNISYM_LINEAR the value times UNISYM_SCALER in map units). Sizes in percent are percent of
// Project_Size. Raster symbols, the other vector schemes, circles, images, hyperlinks and the
// radial, block and anchored labels are not built yet: switched on, they fail the map with that
// line and draw nothing. Values are the datasheet's cells (column of the option, row = the
// point's ID); a cell that does not parse gives the point no symbol of a sized scheme.
//
// TSymbol_Map_Compiler extracts the datasheet's X and Y columns (SYMAP INCLUDE_Z with the
// spatial filter's Z filter adds SYMAP Z_COLUMN for the filter) and draws them on the layer
// "Points" with the diagonal of the project's X and Y dimensions as Project_Size.

#include "core/TypeDefs.h"

#include <cstdint>
#include <string>

class TSuperGrid;
class Zb2D_Object;
struct TParticles;

class TPointMap {
public:
    TPointMap();
    // Draws what is switched on; false when a switched-on part is not built yet.
    bool Create_Symbol_Map(const TParticles& Particles, TSuperGrid* DataGrid, std::int64_t layer_number);

    Zb2D_Object* Zb2D = nullptr;
    double Project_Size = 0;
    bool use_preset_range_for_size = false;
    bool Ignore_Datasheet = false;

    struct TMapType {
        bool Active = false;
        Symbol_Rec Vector_Symbol{14, 0};
        bool Fixed_Size = false, Linear = false;
        double Size = 0, Scaler = 0, Min_Size = 0, Max_Size = 0, Size_Range = 0;
        int Z_Column = 0;
        double Z_Min = 0, Z_Max = 0, Z_Range = 0;
    };
    TMapType UniVec;

private:
    // "The ... of the point map" for the first switched-on part that is not built, else empty.
    std::string Unbuilt_Part() const;
    std::string Unbuilt;
};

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
