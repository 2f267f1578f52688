#include "compilers/stats/Strat_2_Datasheet.h"

#include "database/VnDmF.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/DataSet.h"
#include "platform/DbErrors.h"
#include "platform/FDQuery.h"
#include "settings/Format_Args.h"
#include "settings/ProjectData.h"

#include <memory>

bool TStrat_2_Datasheet_Compiler::Process()
{
    if (!SuperGrid || !dmf->CheckXYZValues(true)) return false;
    TSuperGrid sheet(SuperGrid->Personality);
    sheet.NumericFormat = SuperGrid->NumericFormat;
    sheet.Clear(199, SuperGrid->RowCount());
    Project->SetUnitZFromProject(sheet.Unitz);
    const int fixed = sheet.FixedRows();
    sheet.SetRowCount(dmf->Total_Logs() + fixed + 10);

    const bool strat = LayerType == lttStrat;
    std::unique_ptr<TFDQuery> units = dmf->GetUnits(LayerType, true, "GValue");
    std::unique_ptr<TDataSet> intervals = strat ? dmf->StratData() : dmf->ZerezIviriData();
    std::unique_ptr<TDataSet> holes = dmf->BoreholeData(ibhEnabled, "", "");
    const std::string id_field = strat ? "StratTypeId" : "ZerezIviriTypeId";

    const TVN_Units xy = Project->OutXYUnits(), z = Project->OutZUnits();
    sheet.Define_Column(2, "Borehole", ctTEXT, Units_Undefined, 60, taLeftJustify);
    sheet.Define_Column(3, "Easting", ctXY, xy, 60, taRightJustify);
    sheet.Define_Column(4, "Northing", ctXY, xy, 70, taRightJustify);
    sheet.Define_Column(5, "Elevation", ctZVALUE, z, 60, taRightJustify);
    sheet.Define_Column(6, "Symbol", ctSYMBOL, Units_Undefined, 40, taCenter);
    std::vector<int> unit_ids;
    for (units->First(); !units->Eof(); units->Next()) {
        const int c = 7 + 2 * static_cast<int>(unit_ids.size());
        const std::string name = units->FieldByName("Name").AsString();
        sheet.Define_Column(c, "Top:" + name, ctZVALUE, z, 70, taRightJustify);
        sheet.Define_Column(c + 1, "Base:" + name, ctZVALUE, z, 70, taRightJustify);
        unit_ids.push_back(units->FieldByName(id_field).AsInteger());
    }
    sheet.SetColCount(2 * static_cast<int>(unit_ids.size()) + 7);

    int row = fixed;
    for (holes->First(); !holes->Eof(); holes->Next()) {
        if (!holes->FieldByName("Enabled").AsBoolean()) continue;
        const int bh = holes->FieldByName("BhId").AsInteger();
        const std::string name = holes->FieldByName("Name").AsString();
        const double collar = holes->FieldByName("ProjectZ").AsFloat();
        sheet.Set_Cell(1, row, "1");
        sheet.Add(2, row, name);
        sheet.Add(3, row, holes->FieldByName("ProjectX").AsFloat(), 6);
        sheet.Add(4, row, holes->FieldByName("ProjectY").AsFloat(), 6);
        sheet.Add(5, row, collar, 6);
        sheet.Add(6, row,
                  std::to_string(holes->FieldByName("SymbolTypeId").AsInteger()) + "/" +
                      std::to_string(holes->FieldByName("Color").AsInteger()));
        std::size_t unit = 0;
        for (intervals->First(); !intervals->Eof(); intervals->Next()) {
            if (intervals->FieldByName("BhId").AsInteger() != bh) continue;
            const TField& type = intervals->FieldByName(id_field);
            // The unit cursor only moves forward: intervals must follow the units' G order.
            while (unit < unit_ids.size() && unit_ids[unit] != type.AsInteger()) ++unit;
            if (unit == unit_ids.size()) {
                const std::string kind = LayerTrackTypeCaption[LayerType];
                throw EDatabaseError("Invalid " + kind + " Type referenced: " + id_field + " = " + type.AsString() +
                                     " or a " + kind + " layer is out of order.");
            }
            const TField& d1 = intervals->FieldByName("Depth1");
            const TField& d2 = intervals->FieldByName("Depth2");
            const TField& z1 = intervals->FieldByName("z1");
            const TField& z2 = intervals->FieldByName("z2");
            if ((!d1.IsNull() && z1.IsNull()) || (!d2.IsNull() && z2.IsNull()))
                throw EDatabaseError(Format_Args("XYZ values were not calculated for %s", {name}));
            const int c = 7 + 2 * static_cast<int>(unit);
            if (!d1.IsNull()) sheet.Add(c, row, collar + Project->Compute_Z(z1.AsFloat()), 6);
            if (!d2.IsNull()) sheet.Add(c + 1, row, collar + Project->Compute_Z(z2.AsFloat()), 6);
        }
        ++row;
    }

    // Only a finished sheet replaces the datasheet's contents.
    SuperGrid->Clear(199, sheet.RowCount());
    sheet.Clone(*SuperGrid);
    SuperGrid->Unitz = sheet.Unitz;
    SuperGrid->SetModified(true);
    return true;
}
