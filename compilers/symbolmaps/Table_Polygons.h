#pragma once
// Polygon lookup tables of the project database drawn on a 2D map: one polygon table, or every
// polygon the polygons table lists with its own line style and pattern. Each polygon goes to
// layer 0 with its caption at the mean of its vertices ("^" starts a new line, each 1.05 text
// heights below the one before). Unless Front is on, the polygon moves to the bottom of the
// item list and its caption lines just above it. A missing or unreadable table is a warning and
// a false answer that leaves the diagram as it was. Main thread only.

#include "core/TypeDefs.h"

#include <string>

class Zb2D_Object;

// The polygon options these drawings read (section "PGON").
struct TPolygon_Table_Options {
    std::string Polygon_Table, Polygons_Table;
    bool Plot_Perimeter = false;
    LType Perimeter_Ltype{};
    int Fill_Type = 0;  // 0 solid colour, 1 pattern
    TColor Fill_Color = 0;
    Pattern_Rec Fill_Pattern{};
    bool Plot_Caption = false;
    std::string Caption;
    double Text_Size = 0;  // diagram units
    TColor Text_Color = 0;
    bool Text_Opaque = false;
    TColor Text_Background = 0xFFFFFF;
};

class TTable_2_Polygon_Compiler {
public:
    // "PGON" "DATA_TYPE" 2: the table Polygon_Table with the options' style and caption.
    bool Process_Single_Polygon();
    // "PGON" "DATA_TYPE" 3: every row of Polygons_Table, in order; the first that fails stops.
    bool Process_Multiple_Polygons();

    bool Front = false;
    TPolygon_Table_Options Pgon;
    Zb2D_Object* Zb2D = nullptr;

private:
    bool Plot_Polygon_Table(const std::string& Table, bool Plot_Caption, const std::string& Caption,
                            const Pattern_Rec& Pattern, bool Plot_Perimeter, const LType& Perimeter, bool Plot_Pattern,
                            double Text_Size, TColor Text_Color, bool Text_Opaque, TColor Text_Background);
};
