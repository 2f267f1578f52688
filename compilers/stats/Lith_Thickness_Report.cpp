/*
 * Sums logged interval lengths per borehole and lithology type and lays them out as a ledger
 * table. Load does the arithmetic on three data sets: it indexes type names and boreholes, adds
 * each interval to its borehole's totals, then builds the sorted column list from the types that
 * received a length. The compiler picks the boreholes, runs Load, and touches the ledger only
 * after the result has proved non-empty and narrow enough. Skipped intervals are counted on the
 * way and reported at the end.
 */
#include "compilers/stats/Lith_Thickness_Report.h"

#include "core/TextHelpers.h"
#include "core/VnUnits.h"
#include "database/VnDmF.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/DataSet.h"
#include "platform/Exceptions.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

void Log(const std::string& line) { Current_Logger->Add(line); }

// False for null, NaN, infinities and anything at or below -9.99999e26. v may already hold the
// rejected number then, so use it only after true.
bool Usable_Depth(const TField& f, double& v)
{
    if (f.IsNull()) return false;
    v = f.AsFloat();
    return std::isfinite(v) && v > -9.99999e26;
}

std::string Lower(const std::string& s)
{
    std::string r = s;
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return r;
}

}  // namespace

// Looks up with find, so asking for a missing type adds no entry to Totals.
double TLithThicknessRow::Thickness(int TypeId) const
{
    const auto at = Totals.find(TypeId);
    return at == Totals.end() ? 0.0 : at->second;
}

void TLithThicknessReport::Load(TDataSet& Locations, TDataSet& Intervals, TDataSet& Types)
{
    Rows.clear();
    Columns.clear();
    InvalidIntervals = UnknownTypes = 0;
    std::map<int, std::string> type_names;
    for (Types.First(); !Types.Eof(); Types.Next())
        type_names[Types.FieldByName("LithTypeId").AsInteger()] = Types.FieldByName("Name").AsString();
    // Holds plain pointers into Rows. They stay valid while the vector grows because each row is
    // allocated on its own. For a repeated BhId the first row collects the lengths and later ones
    // stay at zero.
    std::map<int, TLithThicknessRow*> by_id;
    for (Locations.First(); !Locations.Eof(); Locations.Next()) {
        auto row = std::make_unique<TLithThicknessRow>();
        row->BhId = Locations.FieldByName("BhId").AsInteger();
        row->Name = Locations.FieldByName("Name").AsString();
        by_id.emplace(row->BhId, row.get());
        Rows.push_back(std::move(row));
    }
    std::set<int> used;
    for (Intervals.First(); !Intervals.Eof(); Intervals.Next()) {
        const auto row = by_id.find(Intervals.FieldByName("BhId").AsInteger());
        // Intervals of boreholes that were not selected are passed over without counting, so both
        // counters describe the selected boreholes only.
        if (row == by_id.end()) continue;
        double d1 = 0, d2 = 0;
        if (!Usable_Depth(Intervals.FieldByName("Depth1"), d1) || !Usable_Depth(Intervals.FieldByName("Depth2"), d2) ||
            d1 > d2) {
            ++InvalidIntervals;
            continue;
        }
        // A zero-length interval is no fault: it is not counted and does not give its type a
        // column.
        if (d1 == d2) continue;
        const TField& type_field = Intervals.FieldByName("LithTypeId");
        const int type = type_field.IsNull() ? 0 : type_field.AsInteger();
        // Depths are tested first, so an interval with bad depths and an unknown type counts once,
        // as invalid.
        if (type_field.IsNull() || !type_names.count(type)) {
            ++UnknownTypes;
            continue;
        }
        // Starts at 0 for a new type. Intervals 10 to 12.5 and 20 to 21 of one type give 2.5 + 1 =
        // 3.5.
        double& total = row->second->Totals[type];
        total += d2 - d1;
        // Finite depths can still overflow to infinity when subtracted or summed.
        if (!std::isfinite(total))
            throw EArgumentOutOfRangeException("Lithology thickness total is outside the supported numeric range.");
        used.insert(type);
    }
    for (int id : used) {
        std::string name = type_names[id];
        if (Trim(name).empty()) name = "Lithology " + std::to_string(id);
        Columns.push_back({id, name});
    }
    // Names that differ only in case are ordered by id, so the column order does not depend on the
    // data order.
    std::stable_sort(Columns.begin(), Columns.end(), [](const TLithThicknessColumn& a, const TLithThicknessColumn& b) {
        const std::string la = Lower(a.Name), lb = Lower(b.Name);
        return la != lb ? la < lb : a.TypeId < b.TypeId;
    });
}

bool Lith_Thickness_Report_Compiler(TSuperGrid& Ledger)
{
    const int selection = Read_Opt_Int("LITH_THICKNESS_REPORT", "BOREHOLES_TO_INCLUDE", 1);
    // The value indexes include[] below, so it must be 0 (current), 1 (enabled) or 2 (all).
    if (selection < 0 || selection > 2) {
        Log("Error: Invalid borehole selection for Lithology Thickness Report.");
        return false;
    }
    std::string current;
    if (selection == 0) {
        current = Trim(Read_Current_Borehole_Name(""));
        if (current.empty()) {
            Log("Error: Select a current borehole for Lithology Thickness Report.");
            return false;
        }
    }
    Log("Summing logged lithology interval lengths ...");
    const TIncludeBoreholes include[] = {ibhCurrent, ibhEnabled, ibhAll};
    std::unique_ptr<TDataSet> locations = dmf->BoreholeData(include[selection], "", current);
    std::unique_ptr<TDataSet> intervals = dmf->LithData(-1);
    std::unique_ptr<TDataSet> types = dmf->GetUnits(lttLith, true, "Name");
    TLithThicknessReport report;
    report.Load(*locations, *intervals, *types);
    // Boreholes without any usable interval do not trigger this as long as another has one; they
    // keep a ledger row of zeros.
    if (report.Rows.empty() || report.Columns.empty()) {
        Log("Warning: No valid lithology intervals were found for the selected boreholes.");
        return false;
    }
    const int keywords = static_cast<int>(report.Columns.size());
    // Columns 0 to 2 come before the keywords, so five keywords fill columns 3 to 7 and need a
    // count of 8.
    if (keywords + 3 > TSuperGrid::Max_Columns) {
        Log("Error: Too many lithology keywords for a single Datasheet. Select fewer boreholes.");
        return false;
    }
    const TVN_Units z_units = Project ? Project->ZUnits() : Units_Undefined;
    const int fixed = Ledger.FixedRows();
    const int rows = static_cast<int>(report.Rows.size());
    Ledger.SetColCount(keywords + 3);
    Ledger.SetRowCount(fixed + rows);
    Ledger.Define_Column(2, "Borehole", ctTEXT, Units_Undefined, 140, taLeftJustify);
    for (int k = 0; k < keywords; ++k)
        Ledger.Define_Column(3 + k, report.Columns[static_cast<std::size_t>(k)].Name, ctZVALUE, z_units, 140,
                             taRightJustify);
    for (int r = 0; r < rows; ++r) {
        const TLithThicknessRow& row = *report.Rows[static_cast<std::size_t>(r)];
        Ledger.Set_Cell(1, fixed + r, "1");
        Ledger.Add(2, fixed + r, row.Name);
        for (int k = 0; k < keywords; ++k)
            Ledger.Add(3 + k, fixed + r, row.Thickness(report.Columns[static_cast<std::size_t>(k)].TypeId), 6);
        Current_Logger->Percent(r + 1, rows);
    }
    Ledger.Notes = "Lithology Thickness Report: summed logged interval lengths (Depth2 - Depth1), not vertical "
                   "thickness.\r\nDepth units: " +
                   Units_Caption(z_units) +
                   ".\r\nRepeated occurrences of each keyword are summed. Overlapping records are counted as "
                   "recorded; category totals need not sum to borehole depth.";
    // The skipped counts go to the log and also into the notes, so that they stay with the ledger.
    if (report.InvalidIntervals + report.UnknownTypes > 0) {
        const std::string text =
            Format_Args("Skipped %d intervals with missing/invalid depths and %d intervals with unknown lithology types.",
                        {report.InvalidIntervals, report.UnknownTypes});
        Log("Warning: " + text);
        Ledger.Notes += "\r\n" + text;
    }
    Ledger.SetModified(true);
    return true;
}
