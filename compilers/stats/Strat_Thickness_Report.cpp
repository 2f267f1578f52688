/*
 * Fills the ledger with one row per borehole and one column per unit flagged for the legend. The
 * units set up the columns first, the intervals are then grouped by borehole, and each hole's path
 * turns their depths into elevations whose differences are summed per column. An interval finds
 * its column by comparing its name with the header cell, not by an id. Rows go straight into the
 * caller's ledger, with no scratch copy in between.
 */
#include "compilers/stats/Strat_Thickness_Report.h"

#include "boreholes/Worm.h"
#include "core/TextHelpers.h"
#include "database/DbDataDefs.h"
#include "database/VnDmF.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/DataSet.h"
#include "platform/FDQuery.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>
#include <map>

bool Strat_Thickness_Report_Compiler(TSuperGrid& Ledger)
{
    const bool strat = Read_Opt_Bool("STRAT_TYPE", "TABLE", false);
    const TLayerTrackType kind = strat ? lttStrat : lttZerezIviri;
    Current_Logger->Add(Format_Args("Creating %s thickness report ...", {Lower_Case(LayerTrackCaption[kind])}));

    const TVN_Units xy_units = Project ? Project->OutXYUnits() : Units_Undefined;
    const TVN_Units z_units = Project ? Project->ZUnits() : Units_Undefined;
    Ledger.SetColCount(6);
    Ledger.SetRowCount(100);
    Ledger.Define_Column(2, "Borehole", ctTEXT, Units_Undefined, 60, taLeftJustify);
    Ledger.Define_Column(3, "Easting", ctXY, xy_units, 60, taRightJustify);
    Ledger.Define_Column(4, "Northing", ctXY, xy_units, 70, taRightJustify);

    std::unique_ptr<TFDQuery> units = dmf->GetUnits(kind, true, "GValue");
    // Index of the last column in use, starting at Northing. Units hidden from the legend do not
    // advance it, so the unit columns stay contiguous from 5.
    int last = 4;
    for (units->First(); !units->Eof(); units->Next()) {
        if (!units->FieldByName("ShowInLegend").AsBoolean()) continue;
        ++last;
        // The six columns set above already hold the first unit at index 5; the second, at index
        // 6, needs a count of 7.
        if (Ledger.ColCount() - 1 < last) Ledger.SetColCount(last + 1);
        Ledger.Define_Column(last, units->FieldByName("Name").AsString(), ctZVALUE, z_units, 60, taRightJustify);
    }

    std::unique_ptr<TDataSet> holes = dmf->BoreholeData(ibhEnabled, "", "");
    std::unique_ptr<TDataSet> intervals = strat ? dmf->StratData() : dmf->ZerezIviriData();
    // The intervals with both depths, by borehole, read once.
    struct TInterval {
        double Depth1, Depth2;
        std::string Name;
    };
    std::multimap<int, TInterval> by_hole;
    for (intervals->First(); !intervals->Eof(); intervals->Next()) {
        const TField& d1 = intervals->FieldByName("Depth1");
        const TField& d2 = intervals->FieldByName("Depth2");
        // Without both depths there is no thickness to measure, so the interval is dropped.
        if (d1.IsNull() || d2.IsNull()) continue;
        by_hole.emplace(intervals->FieldByName("BhId").AsInteger(),
                        TInterval{d1.AsFloat(), d2.AsFloat(), intervals->FieldByName("Name").AsString()});
    }
    int row = Ledger.FixedRows();
    // The row advances in the loop header so that the continue for a hole without a path still
    // moves on to the next row.
    for (holes->First(); !holes->Eof(); holes->Next(), ++row) {
        const int id = holes->FieldByName("BhId").AsInteger();
        Ledger.Add(2, row, holes->FieldByName("Name").AsString());
        Ledger.Add(3, row, holes->FieldByName("ProjectX").AsString());
        Ledger.Add(4, row, holes->FieldByName("ProjectY").AsString());
        double factor = 1;
        std::unique_ptr<TWorm> worm = dmf->GetAnOutputWorm(factor, id, -1);
        // A hole without a path keeps its row, with no unit thicknesses.
        if (!worm) continue;
        // Repeated intervals of a unit add up rather than the last one replacing the rest.
        std::map<int, double> sums;
        const auto [from, to] = by_hole.equal_range(id);
        for (auto it = from; it != to; ++it) {
            // Only z is compared, so an inclined hole gives less than its drilled length: points
            // at 95 and 87 count as 8 even if 10 was drilled between them. The absolute difference
            // makes the order of the two depths irrelevant.
            const double top = worm->Depth_To_XYZ(it->second.Depth1 * factor).z;
            const double base = worm->Depth_To_XYZ(it->second.Depth2 * factor).z;
            // The scan does not stop at the first match, so columns sharing a name each receive
            // the thickness. A unit left out of the legend matches no header and is ignored.
            for (int c = 5; c <= last; ++c)
                if (Ledger.Cells(c, 0) == it->second.Name) sums[c] += std::fabs(top - base);
        }
        // Only units with a matching interval have an entry in sums, so a unit not logged in the
        // hole gets no cell rather than a 0.
        for (const auto& [c, thickness] : sums) Ledger.Add(c, row, thickness, 2);
    }
    Ledger.SetModified(true);
    return true;
}
