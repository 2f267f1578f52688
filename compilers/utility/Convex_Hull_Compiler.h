#pragma once
// Command 885: the convex hull (optionally inflated) of the enabled boreholes' collars or of a
// datasheet's XY points, drawn as a polygon on the map and listed vertex by vertex in the
// ledger; optionally stored as a polygon table of the project, which fails the command before
// anything is drawn while no polygon-table writer is installed.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <functional>
#include <string>

class TSuperGrid;
class Zb2D_Object;

// Writes the vertices as the named polygon table of the project; false when refused or failed.
using TPolygon_Table_Saver = std::function<bool(const std::string& Name, const TXYArray& Vertices)>;
// Answers the writer it replaces.
TPolygon_Table_Saver Set_Save_Polygon_Table(TPolygon_Table_Saver Saver);

class TConvex_Hull_From_Boreholes_Compiler {
public:
    Zb2D_Object* Zb2D = nullptr;
    TSuperGrid* Ledger = nullptr;
    bool Process();
};

class TConvex_Hull_From_Datasheet_Compiler : public TDataGator {
public:
    TConvex_Hull_From_Datasheet_Compiler(int Command, TSuperGrid* Grid) : TDataGator(Command, Grid, false) {}
    TGatorXY* XY = nullptr;
    TXYArray Pts;
    int External_X = 0, External_Y = 0;
    Zb2D_Object* Zb2D = nullptr;
    TSuperGrid* Ledger = nullptr;

    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;
};

// The hull of the points into the polygon table, the map and the ledger; Source names the
// points in the failure message ("enabled borehole", "datasheet").
bool Convex_Hull_Outputs(TXYArray& Points, const std::string& Source, Zb2D_Object& Map, TSuperGrid& Ledger,
                         int XY_Data_Type, TVN_Units XY_Units);
