#pragma once
// Polygon lookup tables of the project database drawn on a 2D map: one polygon table, or every
// polygon the polygons table lists with its own line style and pattern. Each polygon goes to
// layer 0 with its caption at the mean of its vertices ("^" starts a new line, each 1.05 text
// heights below the one before). Unless Front is on, the polygon moves to the bottom of the
// item list and its caption lines just above it. A missing or unreadable table is a warning and
// a false answer that leaves the diagram as it was. Main thread only.

#include "compilers/mapshapes/Datasheet_Shapes.h"
#include "core/TypeDefs.h"

#include <string>

class Zb2D_Object;

class TTable_2_Polygon_Compiler {
public:
    // "PGON" "DATA_TYPE" 2: the table Polygon_Table with the options' style and caption.
    bool Process_Single_Polygon();
    // "PGON" "DATA_TYPE" 3: every row of Polygons_Table, in order; the first that fails stops.
    bool Process_Multiple_Polygons();

    bool Front = false;
    TPgon_Parameters Pgon;  // section "PGON"
    Zb2D_Object* Zb2D = nullptr;

private:
    bool Plot_Polygon_Table(const std::string& Table, bool Plot_Caption, const std::string& Caption,
                            const Pattern_Rec& Pattern, bool Plot_Perimeter, const LType& Perimeter, bool Plot_Pattern,
                            double Text_Size, TColor Text_Color, bool Text_Opaque, TColor Text_Background);
};
