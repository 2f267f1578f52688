#pragma once
// Polygons and polylines given in datasheets, drawn into a 2D map. Four row processors:
//  - TDatasheet_2_Polygon_Compiler: one polygon from the X/Y columns of the rows (layer
//    "Polygon"); fewer than 3 vertices report the point shortfall and draw nothing;
//  - TDatasheet_2_Polygons_Compiler: one polygon per row from the file the row names (layer
//    "Polygons"), with an optional caption and a pattern per row;
//  - TDatasheet_2_Polyline_Compiler: one polyline from the X/Y columns (layer "Polyline"); fewer
//    than 2 vertices draw nothing and still succeed;
//  - TDatasheet_2_Polylines_Compiler: one polyline per row from the file the row names.
// Settings: section "PGON" (TPgon_Parameters, "FRONT", "DATA_TYPE") and "PLIN"
// (TPlin_Parameters, "SYMBOL_COLUMN", "DATA_TYPE"). Sizes are percents of the diagram size.
// Unless "PGON" "FRONT" is on, a polygon goes to the bottom of the item list and its caption
// lines directly above it. A row whose file is missing is reported by the file column; a file
// that gives too few points skips its row (an empty one reports the point shortfall).

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"
#include "datasheet/Particle_Core.h"

#include <cstdint>
#include <string>

class Zb2D_Object;

struct TPgon_Parameters {
    int X_Column = 0, Y_Column = 0, Name_Column = 0, File_Column = 0;
    std::string Polygon_Table, Polygons_Table;
    bool Plot_Perimeter = false;
    LType Perimeter_Ltype{};
    bool Fill = false;
    int Fill_Type = 0;  // 0 solid colour, 1 pattern, 2 pattern per row
    int Pattern_Column = 0;
    TColor Fill_Color = 0;  // white when "FILL" is off
    Pattern_Rec Fill_Pattern{};
    bool Plot_Caption = false;
    std::string Caption;  // "^" separates lines
    double Text_Size = 0;  // diagram units
    TColor Text_Color = 0;
    bool Text_Opaque = false;
    std::int32_t Text_Background = 0;
};

struct TPlin_Parameters {
    int X_Column = 0, Y_Column = 0, Name_Column = 0, File_Column = 0;
    int Ltype_Scheme = 0;  // 1: a line style per row
    LType Line_Type{};
    int Ltype_Column = 0;
    int Smoothing = 0;
    bool Plot_Labels = false;
    std::string Label_Caption;
    std::int32_t Label_Color = 0;
    double Label_Size = 0, Label_Spacing = 0;  // diagram units
    bool Label_Opaque = false;
    std::int32_t Label_Background = 0;
    bool Plot_Symbols = false;
    int Symbol_Type = 0;  // 0 hatchures, 1 triangles, 2 symbols
    int Hatchure_Position = 0, Triangle_Position = 0;
    Symbol_Rec Symbol{};
    double Symbol_Size = 0, Symbol_Spacing = 0;  // diagram units
    int Symbol_Code = 0;  // the polyline's appendage type
};

void Read_Pgon_Parameters(TPgon_Parameters& Pgon);
void Read_Plin_Parameters(TPlin_Parameters& Plin);
// 0 without symbols; hatchures 1-3, triangles 4-7, symbols 8; any other combination 0.
int Plin_Symbol_Code(bool Plot_Symbols, int Symbol_Type, int Hatchure_Position, int Triangle_Position);

class TDatasheet_2_Polygon_Compiler : public TDataGator {
public:
    using TDataGator::TDataGator;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    TGatorXY* XY = nullptr;
    std::int64_t Layer = 0;
    TParticles Particles;
    bool Front = false;
    TPgon_Parameters Pgon;
    Zb2D_Object* Zb2D = nullptr;
};

class TDatasheet_2_Polygons_Compiler : public TDataGator {
public:
    using TDataGator::TDataGator;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorString* Caption = nullptr;
    TGatorFile* File_Name = nullptr;
    TColor Fill_Color = 0;
    Pattern_Rec Pattern{};
    TGatorString* Pattern_String = nullptr;
    bool Plot_Pattern = false;
    std::int64_t Layer = 0;
    bool Front = false;
    TPgon_Parameters Pgon;
    Zb2D_Object* Zb2D = nullptr;
};

class TDatasheet_2_Polyline_Compiler : public TDataGator {
public:
    using TDataGator::TDataGator;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    TGatorXY* XY = nullptr;
    TPlin_Parameters PLin;
    std::int64_t Layer = 0;
    TParticles Particles;
    Zb2D_Object* Zb2D = nullptr;
};

class TDatasheet_2_Polylines_Compiler : public TDataGator {
public:
    using TDataGator::TDataGator;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TPlin_Parameters PLin;
    TGatorString* Line_Title = nullptr;
    TGatorFile* File_Name = nullptr;
    TGatorString* Line_Type_String = nullptr;
    std::int64_t Layer = 0;
    TGatorString* Symbol_String = nullptr;
    Zb2D_Object* Zb2D = nullptr;
};
