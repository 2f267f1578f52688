#include "compilers/utility/Convex_Hull_Compiler.h"

#include "boreholes/Worm.h"
#include "core/Conversions.h"
#include "database/VnDmF.h"
#include "datasheet/SuperGrid_Core.h"
#include "modelling/Convex_Hull.h"
#include "platform/ClientDataSet.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <utility>

namespace {

TPolygon_Table_Saver& Saver()
{
    static TPolygon_Table_Saver s;
    return s;
}

void Say(const std::string& Text) { Current_Logger->Add(Text); }

}  // namespace

TPolygon_Table_Saver Set_Save_Polygon_Table(TPolygon_Table_Saver S) { return std::exchange(Saver(), std::move(S)); }

bool Convex_Hull_Outputs(TXYArray& Points, const std::string& Source, Zb2D_Object& Map, TSuperGrid& Ledger,
                         int XY_Data_Type, TVN_Units XY_Units)
{
    const std::size_t count = Points.size();
    const double inflation = Read_Opt_Float("CONVEX_HULL", "INFLATION_DISTANCE", 0);
    if (!Convex_Hull_Buffered(Points, inflation)) {
        Say("Error: Unable to create convex hull from " + std::to_string(count) + " " + Source +
            " points. Inflation distance: " + Float_To_Text(inflation, 6) + ".");
        return false;
    }
    if (Read_Opt_Bool("LEDGER", "OUTPUT_POLYGON_TABLE", false)) {
        if (!Saver()) {
            Say("Error: Saving polygon tables is not built yet.");
            return false;
        }
        if (!Saver()(Read_Opt_String("POLYGON_TABLE", "NAME", ""), Points)) return false;
    }
    Map.XyList.Clear();
    for (const xy_type& p : Points) Map.XyList.Add(p);
    TZbObjectFactory::Save_Polyfill(
        &Map, 0,
        {.Border = true, .Border_Style = Read_Opt_LType("CONVEX_HULL", "PERIMETER_LTYPE"), .Pattern_Size = 1.0});
    Ledger.Define_Column(2, "X", XY_Data_Type, XY_Units, 40, taRightJustify);
    Ledger.Define_Column(3, "Y", XY_Data_Type, XY_Units, 40, taRightJustify);
    int row = 2;
    for (const xy_type& p : Points) {
        Ledger.Add(2, row, Float_To_Text(p.X, 2));
        Ledger.Add(3, row++, Float_To_Text(p.Y, 2));
    }
    return true;
}

bool TConvex_Hull_From_Boreholes_Compiler::Process()
{
    if (!Zb2D) {
        Say("Error: No 2D diagram is available for the convex hull.");
        return false;
    }
    if (!Ledger) {
        Say("Error: No datasheet is available for the convex hull vertices.");
        return false;
    }
    if (!dmf) return false;
    TXYArray points;
    {
        std::unique_ptr<TClientDataSet> list = dmf->BoreholeData(ibhEnabled, "", "");
        for (list->First(); !list->Eof(); list->Next()) {
            if (!list->FieldByName("Enabled").AsBoolean()) continue;
            double z_conversion = 1;
            const std::unique_ptr<TWorm> worm = dmf->GetAnOutputWorm(z_conversion, list->FieldByName("BhID").AsInteger(), -1);
            if (worm) points.push_back({worm->Origin().x, worm->Origin().y});
        }
    }
    if (points.size() < 3) {
        Say("Error: At least three enabled boreholes are required to create a convex hull; found " +
            std::to_string(points.size()) + ".");
        return false;
    }
    return Convex_Hull_Outputs(points, "enabled borehole", *Zb2D, *Ledger, 21,
                               Project ? Project->OutXYUnits() : Units_Undefined);
}

void TConvex_Hull_From_Datasheet_Compiler::Initialize()
{
    if (External_X > 0)
        DefCol(XY, External_X, External_Y, true, false, Units_Undefined);
    else
        DefCol(XY, "CONVEX_HULL", "X_COLUMN", "Y_COLUMN", true, false, Units_Undefined);
    Pts.clear();
}

void TConvex_Hull_From_Datasheet_Compiler::Process_Row(int)
{
    if (XY) Pts.push_back({XY->X, XY->Y});
}

bool TConvex_Hull_From_Datasheet_Compiler::Finalize()
{
    if (Pts.size() < 3) {
        Say("Warning: At least three points are required to create a convex hull; found " + std::to_string(Pts.size()) +
            ".");
        return false;
    }
    if (!Zb2D || !Ledger) return false;
    if (!Convex_Hull_Outputs(Pts, "datasheet", *Zb2D, *Ledger, 18, Units_Undefined)) return false;
    TDataGator::Finalize();
    return true;
}
