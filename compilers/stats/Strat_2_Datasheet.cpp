/*
 * Lays out logged unit intervals as a wide sheet from three queries. The units fix the columns and
 * the order held in unit_ids, the intervals are grouped by borehole in a multimap, and the
 * boreholes then drive the rows, each pulling its own intervals from that map. SuperGrid has to be
 * set before Process runs, while LayerType picks the interval source, the id field and the wording
 * of errors. Exceptions for bad intervals are raised while the scratch sheet is filled, before the
 * target is cleared.
 */
#include "compilers/stats/Strat_2_Datasheet.h"

#include "database/VnDmF.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/DataSet.h"
#include "platform/DbErrors.h"
#include "platform/FDQuery.h"
#include "settings/Format_Args.h"
#include "settings/ProjectData.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

bool TStrat_2_Datasheet_Compiler::Process()
{
    // A missing datasheet or a failed XYZ check ends with false, while bad interval data further
    // down raises an exception, so a caller has to handle both.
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
    // The intervals by borehole, read once, in the query's order.
    struct TInterval {
        int Type;
        std::string Type_Text;
        std::optional<double> Depth1, Depth2, Z1, Z2;
    };
    // Keeps a null apart from a real 0: a depth of 0 is a valid position, and the tests below ask
    // whether a value is present, not what it is.
    auto value = [](const TField& f) { return f.IsNull() ? std::optional<double>() : std::optional<double>(f.AsFloat()); };
    // A multimap keeps equal keys in insertion order, so equal_range later returns a hole's
    // intervals as the query delivered them, which the unit cursor depends on.
    std::multimap<int, TInterval> by_hole;
    for (intervals->First(); !intervals->Eof(); intervals->Next()) {
        const TField& type = intervals->FieldByName(id_field);
        by_hole.emplace(intervals->FieldByName("BhId").AsInteger(),
                        TInterval{type.AsInteger(), type.AsString(), value(intervals->FieldByName("Depth1")),
                                  value(intervals->FieldByName("Depth2")), value(intervals->FieldByName("z1")),
                                  value(intervals->FieldByName("z2"))});
    }

    const TVN_Units xy = Project->OutXYUnits(), z = Project->OutZUnits();
    sheet.Define_Column(2, "Borehole", ctTEXT, Units_Undefined, 60, taLeftJustify);
    sheet.Define_Column(3, "Easting", ctXY, xy, 60, taRightJustify);
    sheet.Define_Column(4, "Northing", ctXY, xy, 70, taRightJustify);
    sheet.Define_Column(5, "Elevation", ctZVALUE, z, 60, taRightJustify);
    sheet.Define_Column(6, "Symbol", ctSYMBOL, Units_Undefined, 40, taCenter);
    std::vector<int> unit_ids;
    for (units->First(); !units->Eof(); units->Next()) {
        // Unit 0 takes columns 7 and 8, unit 2 takes 11 and 12. The row loop repeats this formula,
        // so both must change together.
        const int c = 7 + 2 * static_cast<int>(unit_ids.size());
        const std::string name = units->FieldByName("Name").AsString();
        sheet.Define_Column(c, "Top:" + name, ctZVALUE, z, 70, taRightJustify);
        sheet.Define_Column(c + 1, "Base:" + name, ctZVALUE, z, 70, taRightJustify);
        unit_ids.push_back(units->FieldByName(id_field).AsInteger());
    }
    // Columns count from 0: three units give 13 columns, the last being 12, the base of the third
    // unit.
    sheet.SetColCount(2 * static_cast<int>(unit_ids.size()) + 7);

    int row = fixed;
    for (holes->First(); !holes->Eof(); holes->Next()) {
        // The row counter moves only at the end of the loop body, so a skipped hole leaves no gap.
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
        const auto [from, to] = by_hole.equal_range(bh);
        for (auto it = from; it != to; ++it) {
            const TInterval& in = it->second;
            // The unit cursor only moves forward: intervals must follow the units' G order.
            while (unit < unit_ids.size() && unit_ids[unit] != in.Type) ++unit;
            // With unit ids 5, 8, 3, intervals 5 then 3 pass and leave unit 8 without values, but
            // a following 8 runs the cursor off the end. An unknown id ends the same way, hence
            // the two causes in the message.
            if (unit == unit_ids.size()) {
                const std::string kind = LayerTrackTypeCaption[LayerType];
                throw EDatabaseError("Invalid " + kind + " Type referenced: " + id_field + " = " + in.Type_Text +
                                     " or a " + kind + " layer is out of order.");
            }
            // A null depth is allowed and just leaves its cell unwritten; a depth whose elevation
            // is null stops the run.
            if ((in.Depth1 && !in.Z1) || (in.Depth2 && !in.Z2))
                throw EDatabaseError(Format_Args("XYZ values were not calculated for %s", {name}));
            const int c = 7 + 2 * static_cast<int>(unit);
            // The converted Z is an offset from the collar: a collar of 100 and an offset of -12.5
            // give 87.5.
            if (in.Depth1) sheet.Add(c, row, collar + Project->Compute_Z(*in.Z1), 6);
            if (in.Depth2) sheet.Add(c + 1, row, collar + Project->Compute_Z(*in.Z2), 6);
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
