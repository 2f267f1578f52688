/*
 * Compares the stored total depth of each selected borehole with the deepest value in the downhole
 * tables, and reports and optionally corrects the differences. The boreholes are loaded first,
 * then one grouped query per table raises their data depth, and only after the last table are the
 * two depths compared. The list of tables comes from the dictionary by their fields, so a new data
 * table with the right columns is included without a change here. The shorter overload supplies
 * the program-wide modules.
 */
#include "database/Total_Depth_Check.h"

#include "core/TextHelpers.h"
#include "platform/DbVariant.h"
#include "database/DictData.h"
#include "database/VnDmF.h"
#include "settings/Format_Args.h"
#include "settings/Settings.h"

#include <algorithm>
#include <map>

namespace {

// These names are compared with exact case, unlike the two tests that follow in Excluded.
const char* const Excluded_Tables[] = {"Location",    "Production", "Fault",      "FaultPolyline", "FaultTriangle",
                                       "Fence",       "LookupLists", "Ouroboros", "ProjectDesc",   "ProjectInfo",
                                       "ProjectSub",  "ProjectTables", "Section", "WellPick"};

// The lookup table kinds; "WellStatus" is one too but its table holds no depths anyway.
const char* const Lookup_Kinds[] = {"MinMaxColor",   "Contour",        "PointMapRange", "3DPointMapRange",
                                    "RasterSymbolRange", "XYCoordinate", "XYPair",      "XYZ",
                                    "Faults",        "Profile",        "Polygon",       "Polygons",
                                    "BargraphScale", "IDWSolidModelingSec", "DWGriddingSector", "Synonym",
                                    "ColorIndex",    "LineStyleIndex", "PatternIndex",  "SymbolIndex",
                                    "ColorNames",    "RockDensity",    "DlgAttributes", "LandGrid",
                                    "SectionRoute"};

bool Excluded(const std::string& name)
{
    for (const char* t : Excluded_Tables)
        if (name == t) return true;
    // Matches "type" anywhere in the name and in any case, so a data table whose name contains it
    // would be left out of the check.
    if (Lower_Case(name).find("type") != std::string::npos) return true;
    // The kinds are listed without the "t" that their table names start with: "Contour" excludes
    // "tContour".
    for (const char* k : Lookup_Kinds)
        if (SameTextNoCase(name, std::string("t") + k)) return true;
    return false;
}

// Has_Data separates a borehole whose data ends at depth 0 from one with no rows, as Data_Depth is
// 0 in both.
struct TBorehole {
    int Id = 0;
    std::string Name;
    double Total_Depth = 0, Data_Depth = 0;
    bool Has_Data = false;
};

std::string G(double v) { return Format_Args("%g", {v}); }

}  // namespace

std::vector<TDownhole_Table> List_Downhole_Tables(TdmDict& Dict)
{
    // The names are copied out before any table is examined, so positioning the dictionary on a
    // table cannot disturb the walk through cdTable.
    std::vector<std::string> names;
    if (!Dict.cdTable.Active()) Dict.cdTable.Open();
    for (Dict.cdTable.First(); !Dict.cdTable.Eof(); Dict.cdTable.Next())
        names.push_back(Dict.cdTable.FieldByName("TableName").AsString());
    std::vector<TDownhole_Table> r;
    for (const std::string& name : names) {
        if (Excluded(name)) continue;
        // Selects the table whose fields the loop over cdField is to see, so it must come first.
        Dict.PositionTable(name);
        bool bhid = false, depth = false, depth1 = false, depth2 = false;
        for (Dict.cdField.First(); !Dict.cdField.Eof(); Dict.cdField.Next()) {
            const std::string f = Dict.cdField.FieldByName("FieldName").AsString();
            bhid = bhid || SameTextNoCase(f, "BhId");
            depth = depth || SameTextNoCase(f, "Depth");
            depth1 = depth1 || SameTextNoCase(f, "Depth1");
            depth2 = depth2 || SameTextNoCase(f, "Depth2");
        }
        if (!bhid) continue;
        // A table with Depth1, Depth2 and Depth counts as an interval table. One with only half of
        // the pair and no Depth is left out.
        if (depth1 && depth2)
            r.push_back({name, true});
        else if (depth)
            r.push_back({name, false});
    }
    return r;
}

void Check_Total_Depths(Tdmf& Dm, TdmDict& Dict, std::vector<std::string>& Report, int Scope, bool Html)
{
    int fix = Read_Opt_Int("DATA_INTEGRITY", "FIXTDD", 0);
    // An unknown setting falls back to reporting only, so a bad value never changes a depth.
    if (fix < 0 || fix > 2) fix = 2;
    int current = -1;
    if (Scope == 0) current = Dm.GetBoreholeByName(Read_Opt_String("GENERAL", "BOREHOLE_NAME", ""));
    // The caller's report may already hold lines. Comparing with this size later tells whether
    // this check has added any, for the heading and for the closing line.
    const size_t start = Report.size();

    TFDConnection& c = Dm.dmConnection;
    std::string sql = "SELECT {id BhId}, {id Name}, {id TotalDepth} FROM {id Location}";
    if (Scope == 0)
        sql += " WHERE {id BhId} = :BhId";
    else if (Scope == 1)
        sql += " WHERE {id Enabled} = {l True}";
    sql += " ORDER BY {id BhId}";
    std::vector<TBorehole> holes;
    // Maps a BhId to its index in holes; an index stays valid while the vector grows, where a
    // pointer would not.
    std::map<int, size_t> by_id;
    {
        TFDQuery q(&c);
        q.SetSQL(sql);
        if (Scope == 0) q.ParamByName("BhId").SetAsInteger(current);
        q.Open();
        q.FetchAll();
        for (q.First(); !q.Eof(); q.Next()) {
            TBorehole b;
            b.Id = q.FieldByName("BhId").AsInteger();
            b.Name = q.FieldByName("Name").AsString();
            // A missing total depth counts as 0, so a borehole that also has no data is equal and
            // goes unreported.
            b.Total_Depth = q.FieldByName("TotalDepth").IsNull() ? 0 : q.FieldByName("TotalDepth").AsFloat();
            by_id[b.Id] = holes.size();
            holes.push_back(b);
        }
    }

    for (const TDownhole_Table& t : List_Downhole_Tables(Dict)) {
        const std::string T = Id_Macro(t.Name);
        // Both columns are needed because the deepest row may lack a base: with Depth1 at 120 and
        // no Depth2, and a deepest Depth2 of 110 elsewhere, the data reaches 120.
        std::string q_sql = t.Interval ? "SELECT " + T + ".{id BhId}, Max(" + T + ".{id Depth1}) as MaxDepth1, Max(" + T +
                                             ".{id Depth2}) as MaxDepth2 FROM " + T + " "
                                       : "SELECT " + T + ".{id BhId}, Max(" + T + ".{id Depth}) as MaxDepth FROM " + T + " ";
        // Restricts the rows to the same boreholes as the first query. The join brings in a second
        // BhId column, which is why the column is qualified with its table there.
        if (Scope == 0)
            q_sql += " WHERE {id BhId} = :BhId";
        else if (Scope == 1)
            q_sql += " INNER JOIN {id Location} ON {id Location}.{id BhId}=" + T + ".{id BhId} WHERE {id Location}.{id Enabled} = {l True}";
        q_sql += " GROUP BY " + T + ".{id BhId}";
        TFDQuery q(&c);
        q.SetSQL(q_sql);
        if (Scope == 0) q.ParamByName("BhId").SetAsInteger(current);
        q.Open();
        q.FetchAll();
        auto value = [&q](const char* f) { return q.FieldByName(f).IsNull() ? 0.0 : q.FieldByName(f).AsFloat(); };
        for (q.First(); !q.Eof(); q.Next()) {
            if (q.FieldByName("BhId").IsNull()) continue;
            const auto at = by_id.find(q.FieldByName("BhId").AsInteger());
            // Rows may refer to a borehole that is not in the selection or no longer in Location;
            // they are passed over.
            if (at == by_id.end()) continue;
            const double m = t.Interval ? std::max(value("MaxDepth1"), value("MaxDepth2")) : value("MaxDepth");
            TBorehole& b = holes[at->second];
            b.Has_Data = true;
            // Keeps the maximum over all tables. It starts at 0, so data lying wholly at negative
            // depths counts as reaching 0.
            b.Data_Depth = std::max(b.Data_Depth, m);
        }
    }

    for (const TBorehole& b : holes) {
        // The comparison is exact, so even a difference too small to show in the %g output is
        // reported.
        if (b.Data_Depth == b.Total_Depth) continue;
        if (Report.size() == start) Report.push_back(Html ? "<p><u>Total Depth Consistency</u></p>" : "Total Depth Consistency");
        const bool deeper = b.Data_Depth > b.Total_Depth;
        std::string line = Format_Args(deeper ? "Borehole '%s': Total Depth is set to %g, data extends beyond to %g."
                                              : "Borehole '%s': Total Depth is set to %g, data only extends to %g.",
                                       {b.Name, b.Total_Depth, b.Data_Depth});
        // With a total depth of 100 and data to 80, setting 0 lowers it to 80 and setting 1 leaves
        // it. With data to 120, both raise it to 120. Without any rows Has_Data blocks the change
        // under every setting.
        const bool change = b.Has_Data && (fix == 0 || (fix == 1 && deeper));
        if (change) {
            c.ExecSQL("UPDATE {id Location} SET {id TotalDepth} = :TD WHERE {id BhId} = :BhId", {TVariant(b.Data_Depth), TVariant(b.Id)});
            line += " - changed to " + G(b.Data_Depth);
        } else {
            line += " - was not changed.";
        }
        if (Html) line += change ? "<br><br>" : "<br>";
        Report.push_back(line);
    }
    if (Report.size() == start)
        Report.push_back(Html ? "<p>No change was necessary to Total Depth fields.</p>" : "No change was necessary to Total Depth fields.");
}

void Check_Total_Depths(std::vector<std::string>& Report, int Scope, bool Html)
{
    // Both modules are needed: one for the boreholes and their data, the other for the list of
    // tables.
    if (!dmf || !dmDict) throw Exception("The project database is not open.");
    Check_Total_Depths(*dmf, *dmDict, Report, Scope, Html);
}
