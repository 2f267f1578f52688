/*
 * Reads the depths of unit tops and bases from grids at each enabled borehole and stores them in
 * the stratigraphy or hydrostratigraphy table. Process first loads the units and checks the
 * datasheet rows, each of which ties a unit to a superface and a subface grid. For each borehole
 * it then loads the stored ends into the units, lets the grids fill or replace them, and writes
 * back the units that changed. All the writing happens inside one transaction, and coordinates are
 * recomputed after the commit for the boreholes written.
 */
#include "compilers/downhole/Grids_To_Logs.h"

#include "compilers/downhole/Log_Analyses.h"
#include "core/Conversions.h"
#include "core/VnUnits.h"
#include "database/VnDmF.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "platform/Dialogs.h"
#include "platform/FDConnection.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <filesystem>
#include <optional>

namespace {

// Without a current logger the line is dropped, so messages never stop a run.
void Say(const std::string& Line)
{
    if (Current_Logger) Current_Logger->Add(Line);
}

// depth means something only while set is true; it is held in the project's output units, not as
// stored.
struct TUnit_End {
    bool set = false;
    double depth = 0;
};

// id and name last for the whole run, while the other members describe the current borehole and
// are reset before each one.
struct TUnit {
    int id = 0;
    std::string name;
    TUnit_End top, base;
    // The unit's latest row in the borehole, with its stored ends.
    std::optional<std::int64_t> row;
    TVariant stored_top, stored_base;
    bool changed = false;
};

}  // namespace

// Only the pointer to the datasheet is kept, so the datasheet must outlive this object. It may be
// null, in which case Process logs an error and returns false.
TGrids_To_Logs_Compiler::TGrids_To_Logs_Compiler(std::uint32_t A_Command, TSuperGrid* A_SuperGrid)
    : Command(A_Command), SuperGrid(A_SuperGrid)
{
}

bool TGrids_To_Logs_Compiler::Process(Tdmf& Database)
{
    int name_column = Read_Opt_Int("GRIDS_2_LOGS", "UNIT_NAME_COLUMN", 0);
    int super_column = Read_Opt_Int("GRIDS_2_LOGS", "SUPERFACE_COLUMN", 0);
    int sub_column = Read_Opt_Int("GRIDS_2_LOGS", "SUBFACE_COLUMN", 0);
    const bool overwrite = Read_Opt_Bool("GRIDS_2_LOGS", "OVERWRITE", false);
    bool prompt = Read_Opt_Bool("GRIDS_2_LOGS", "PROMPT", false);
    // Three source columns replace the settings, in the order name, superface, subface; with any
    // other number the settings stand.
    if (Source_Columns.size() == 3) {
        name_column = Source_Columns[0];
        super_column = Source_Columns[1];
        sub_column = Source_Columns[2];
    }
    const bool strat = Read_Opt_Bool("STRAT_TYPE", "TABLE", false);
    const std::string table = strat ? "Stratigraphy" : "ZerezIviriigraphy";
    const std::string type_column = strat ? "StratTypeId" : "ZerezIviriTypeId";
    const std::string key_column = strat ? "StratId" : "ZerezIviriId";
    if (!SuperGrid) {
        Say("Error: Grids-to-logs needs a datasheet.");
        return false;
    }

    std::vector<TUnit> units;
    try {
        std::unique_ptr<TFDQuery> q = Database.GetUnits(strat ? lttStrat : lttZerezIviri, false, "GValue");
        for (q->First(); !q->Eof(); q->Next()) {
            TUnit u;
            u.id = q->FieldByName(type_column).AsInteger();
            u.name = q->FieldByName("Name").AsString();
            units.push_back(u);
        }
    } catch (const std::exception&) {
        Say(strat ? "Warning: Unable to load stratigraphy unit table for grids-to-logs."
                  : "Warning: Unable to load hydrostratigraphy unit table for grids-to-logs.");
        return false;
    }
    // Names must match exactly, case included. The loop runs to the end, so the last of several
    // units with the same name is returned.
    const auto find_unit = [&](const std::string& name) {
        TUnit* found = nullptr;
        for (TUnit& u : units)
            if (u.name == name) found = &u;
        return found;
    };

    const TVN_Units zin = Project ? Project->ZUnits() : Units_Undefined, zout = Project ? Project->OutZUnits() : Units_Undefined;
    // Factor from stored to output depths, used both ways: with feet stored and metres put out,
    // 100 becomes 30.48 on reading and is divided by 0.3048 again on writing.
    double f = 1;
    if (zin != zout) {
        if (zin == Linear_Feet) f = 0.3048;
        else if (zin == Linear_Meters) f = 3.2808399;
        else {
            Say("Warning: Invalid units (" + Units_Enum_Name(zin) + ").");
            return false;
        }
    }

    // The enabled rows of the datasheet, checked before any borehole is touched.
    struct TRow {
        // Points into units, which must therefore not grow or be reordered once the rows are
        // gathered.
        TUnit* unit;
        std::string superface, subface;
    };
    std::vector<TRow> rows;
    for (int r = SuperGrid->FixedRows(); r < SuperGrid->RowCount(); ++r) {
        if (!SuperGrid->RowEnabled(r)) continue;
        const std::string name = SuperGrid->Cells(name_column, r);
        if (name.empty()) continue;
        TUnit* unit = find_unit(name);
        if (!unit) {
            Say("Warning: Unable to locate \"" + name + "\" within stratigraphy table.");
            // An unknown name stops the whole run, while disabled rows and rows without a name are
            // passed over.
            return false;
        }
        rows.push_back({unit, SuperGrid->Cells(super_column, r), SuperGrid->Cells(sub_column, r)});
    }

    TFDConnection& c = Database.dmConnection;
    const std::string folder = Project ? Project->Folder() : std::string();
    std::vector<int> written;
    // Opened before the first borehole and committed after the last, so that the changes belong
    // together. A return or an exception in between leaves without reaching Commit.
    TTransaction_Guard run(c);
    std::unique_ptr<TClientDataSet> boreholes = Database.BoreholeData(ibhEnabled, "", "");
    for (boreholes->First(); !boreholes->Eof(); boreholes->Next()) {
        const int bh = boreholes->FieldByName("BhId").AsInteger();
        const std::string bh_name = boreholes->FieldByName("Name").AsString();
        const double x = boreholes->FieldByName("ProjectX").AsFloat(), y = boreholes->FieldByName("ProjectY").AsFloat(),
                     z = boreholes->FieldByName("ProjectZ").AsFloat();
        for (TUnit& u : units) {
            u.top = u.base = {};
            u.row.reset();
            u.stored_top = u.stored_base = TVariant();
            u.changed = false;
        }
        {
            std::unique_ptr<TDataSet> existing;
            c.ExecSQL("SELECT " + Id_Macro(key_column) + ", " + Id_Macro(type_column) + ", {id Depth1}, {id Depth2} FROM " +
                          Id_Macro(table) + " WHERE {id BhId} = :BhId ORDER BY {id Depth1}, " + Id_Macro(key_column),
                      existing, {TVariant(bh)});
            for (existing->First(); !existing->Eof(); existing->Next()) {
                const int type = existing->Fields()[1].AsInteger();
                for (TUnit& u : units) {
                    if (u.id != type) continue;
                    // When a unit occurs more than once in the borehole, later rows of the query
                    // overwrite earlier ones. Rows are sorted by Depth1 and then key, so only the
                    // last occurrence is kept and updated.
                    u.row = existing->Fields()[0].Value().AsInt64();
                    u.stored_top = existing->Fields()[2].Value();
                    u.stored_base = existing->Fields()[3].Value();
                    // A null end stays unset, which lets a grid fill it even when overwriting is
                    // off.
                    u.top = {!u.stored_top.IsNull(), u.stored_top.IsNull() ? 0 : u.stored_top.AsFloat() * f};
                    u.base = {!u.stored_base.IsNull(), u.stored_base.IsNull() ? 0 : u.stored_base.AsFloat() * f};
                }
            }
        }
        for (const TRow& row : rows) {
            for (int end = 0; end < 2; ++end) {
                const std::string& cell = end == 0 ? row.superface : row.subface;
                if (cell.empty()) continue;
                const std::string what = end == 0 ? "grids-to-logs superface grid" : "grids-to-logs subface grid";
                const std::string file = Project_Data_File(cell, folder);
                if (file.empty() || !std::filesystem::exists(file)) {
                    Say("Warning: Unable to locate " + what + " (" + (file.empty() ? cell : file) + ").");
                    // A missing file costs only this end at this borehole, whereas a grid that is
                    // found but can't be loaded ends the run below.
                    continue;
                }
                TVN_Grid grid;
                if (!Load_Grid_Logged(&grid, file, what, nullptr, false)) return false;
                const int i = grid.X_Local(x), j = grid.Y_Local(y);
                // Boreholes off the grid and nodes without a value, marked by huge negative
                // numbers, leave the end as it was.
                if (!grid.Inside(i, j) || grid.Node(i, j) < -9.99999e26) continue;
                // The grid holds elevations: with the collar at 250 and the node at 180 the depth
                // is 70.
                const double d = z - grid.Node(i, j);
                Say("Formation = " + row.unit->name + " Borehole = " + bh_name + (end == 0 ? " Superface = " : " Subface = ") +
                    Float_To_Text(d, 3));
                TUnit_End& e = end == 0 ? row.unit->top : row.unit->base;
                // An end counts as set once an earlier datasheet row has filled it, too. If two
                // rows name the same unit, the first therefore wins without overwriting, and the
                // later one replaces it with overwriting.
                bool replace = !e.set;
                if (e.set && overwrite) {
                    replace = true;
                    if (prompt) {
                        const TModalResult answer = Message_Dlg(
                            "Log: " + bh_name + "\rUnit = " + row.unit->name + (end == 0 ? " (TOP)" : " (BASE)") + "\rOld Depth = " +
                                Float_To_Text(e.depth, 2) + "\r" + (end == 0 ? "New Top = " : "New Base = ") + Float_To_Text(d, 2) +
                                "\rReplace old depth with new depth?",
                            mtConfirmation, TMsgDlgButtons{mbYes, mbNo, mbYesToAll});
                        replace = answer == mrYes || answer == mrYesToAll;
                        // Stops the questions for the remaining ends and boreholes of this run; a
                        // plain yes or no settles this end alone.
                        if (answer == mrYesToAll) prompt = false;
                    }
                }
                if (replace) {
                    e = {true, d};
                    row.unit->changed = true;
                }
            }
        }
        bool wrote = false;
        for (const TUnit& u : units) {
            // A new row needs its top: the tables hold no interval without one.
            if (!u.changed || (!u.row && !u.top.set)) continue;
            // Both ends are written even if just one changed; the other goes back with its stored
            // value, or as null if it was never set.
            const TVariant top = u.top.set ? TVariant(u.top.depth / f) : TVariant();
            const TVariant base = u.base.set ? TVariant(u.base.depth / f) : TVariant();
            // The row found earlier is updated by its key, so a repeated unit's other rows stay as
            // they are.
            if (u.row)
                c.ExecSQL("UPDATE " + Id_Macro(table) + " SET {id Depth1} = :Depth1, {id Depth2} = :Depth2 WHERE " +
                              Id_Macro(key_column) + " = :Id",
                          {top, base, TVariant(*u.row)});
            else
                c.ExecSQL("INSERT INTO " + Id_Macro(table) + " ( " + Id_Macro(type_column) +
                              ", {id BhId}, {id Depth1}, {id Depth2} ) VALUES ( :TypeId, :BhId, :Depth1, :Depth2 )",
                          {TVariant(u.id), TVariant(bh), top, base});
            wrote = true;
        }
        // Each borehole is listed once, however many of its units were written, and untouched
        // boreholes are spared the recomputation.
        if (wrote) written.push_back(bh);
    }
    boreholes.reset();
    run.Commit();
    if (!written.empty()) Database.CalcXYZValues(table, written);
    return true;
}
