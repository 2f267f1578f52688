/*
 * Sets up bench volumetrics from the stored options and registers three ledger commands. A block
 * model takes its components from a single cutoff or from the datasheet rows, a stratigraphic
 * model from a table of formations. Each Initialize ends by adding "Undefined", since the count
 * uses the last component as its catch-all. Components are appended, so each report starts with a
 * new object, initializes it once and then calls Compute.
 */
#include "compilers/stats/Solid_Volumetrics_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/stats/Strata_Volumetrics.h"
#include "core/Conversions.h"
#include "database/Formations.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <limits>

namespace {

// What a cell that is not a number reads as.
constexpr double Not_A_Number = -1.7e308;

// Without a project the captions fall back to cubic metres and kilograms. grade_suffix is left to
// the callers.
void Set_Suffixes(Solid_Volumetrics_Object& o)
{
    o.elevation_suffix = Units_Caption(Project_Out_Z_Units());
    o.node_suffix = " (Nodes)";
    o.volume_suffix = " (" + Units_Caption(Project ? Project->VolumeUnits() : Volume_Cubic_Meters) + ")";
    o.mass_suffix = " (" + Units_Caption(Project ? Project->MassUnits() : Mass_Kilograms) + ")";
    o.percent_suffix = " (%)";
    o.Omit_Nonexistents = false;
}

// s is the option section to read from, which lets both kinds of report share this code. A missing
// INTERVAL reads as 0, which Fixed_Benches refuses unless ALL_LAYERS is on.
void Read_Benches(Solid_Volumetrics_Object& o, const std::string& s)
{
    o.model_name = Read_Opt_Filename(s, "INPUT_SOLID", "");
    o.all_layers = Read_Opt_Bool(s, "ALL_LAYERS", false);
    o.top_elevation = Read_Opt_Float(s, "TOP_ELEVATION", 0);
    o.base_elevation = Read_Opt_Float(s, "BASE_ELEVATION", 0);
    o.bench_height = Read_Opt_Float(s, "INTERVAL", 0);
    o.decimals = Read_Opt_Int(s, "DECIMALS", 0);
    o.show_nodes = Read_Opt_Bool(s, "SHOW_NODES", false);
    o.show_volume = Read_Opt_Bool(s, "SHOW_VOLUME", false);
    o.show_mass = Read_Opt_Bool(s, "SHOW_MASS", false);
    o.show_percent = Read_Opt_Bool(s, "SHOW_PERCENT", false);
}

}  // namespace

void block_model_volumetrics_object::Initialize(const TSuperGrid* DataGrid)
{
    const std::string s = "BLOCK_MOD_STATS";
    Read_Benches(*this, s);
    show_minimum = Read_Opt_Bool(s, "SHOW_MINIMUM", false);
    show_maximum = Read_Opt_Bool(s, "SHOW_MAXIMUM", false);
    show_average = Read_Opt_Bool(s, "SHOW_AVERAGE", false);
    grade_suffix = Read_Opt_String(s, "GRADE_SUFFIX", "");
    Density_Units = Read_Opt_Units(s, "DENSITY_UNITS");
    Set_Suffixes(*this);
    // The single cutoff takes its density from the VOLUMETRICS section. With an empty title
    // Add_Component ignores it, and with neither a cutoff nor a datasheet no component is added
    // here; either way only "Undefined" remains.
    if (Read_Opt_Bool(s, "SINGLE_CUTOFF", false)) {
        Add_Component(Read_Opt_String(s, "SINGLE_TITLE", ""), Read_Opt_Float(s, "MINIMUM_G", 0),
                      Read_Opt_Float(s, "MAXIMUM_G", 0), Read_Opt_Float("VOLUMETRICS", "DENSITY_FACTOR", 0));
    } else if (DataGrid) {
        const int name_col = Read_Opt_Int(s, "NAME_COLUMN", 0), min_col = Read_Opt_Int(s, "MINIMUM_COLUMN", 0),
                  max_col = Read_Opt_Int(s, "MAXIMUM_COLUMN", 0), density_col = Read_Opt_Int(s, "DENSITY_COLUMN", 0);
        for (int r = DataGrid->FixedRows(); r < DataGrid->RowCount(); ++r) {
            if (!DataGrid->RowEnabled(r)) continue;
            const std::string& name = DataGrid->Cells(name_col, r);
            if (name.empty()) continue;
            const double min = Text_To_Float_Def(DataGrid->Cells(min_col, r), Not_A_Number);
            // Such a range would start below every value and take the nulls as well.
            if (min == Not_A_Number) {
                Current_Logger->Add("Warning: Row " + std::to_string(DataGrid->Row_Number(r)) +
                                    " of the datasheet has no minimum value; the component \"" + name +
                                    "\" is left out.");
                continue;
            }
            // A missing maximum puts the upper end below any voxel value, so the component keeps
            // its column but matches nothing.
            Add_Component(name, min, Text_To_Float_Def(DataGrid->Cells(max_col, r), Not_A_Number),
                          Text_To_Float_Def(DataGrid->Cells(density_col, r), Not_A_Number));
        }
    }
    // The -1 to -1 range is a filler, as the last component is never matched by range; a density
    // of 0 goes with it.
    Add_Component("Undefined", -1, -1, 0);
}

void stratmod_volumetrics_object::Initialize()
{
    // The same flag picks the section for the density units and the table of formations below, so
    // the densities and their units come from matching sources.
    const bool strat = Read_Opt_Bool("STRAT_TYPE", "TABLE", false);
    Read_Benches(*this, "STRATVOL");
    show_minimum = show_maximum = show_average = false;
    Density_Units = Read_Opt_Units(strat ? "STRAT_TABLE" : "ZEREZIVIRI_TABLE", "DENSITY_UNITS");
    Set_Suffixes(*this);
    grade_suffix.clear();
    TFormations types;
    types.Load(strat ? lttStrat : lttZerezIviri);
    // The margin turns a single value into a narrow range: a formation with G = 3 takes voxels
    // from 2.9999 to 3.0001, which allows for rounding in the model's float values.
    for (const TFormation& t : types) Add_Component(t.Name, t.G - 0.0001, t.G + 0.0001, t.Rock_Density);
    Add_Component("Undefined", -1, -1, 0);
}

bool Block_Model_Volumetrics_Report(const TSuperGrid* DataGrid, TSuperGrid& Ledger)
{
    block_model_volumetrics_object o;
    o.Initialize(DataGrid);
    return o.Compute(Ledger);
}

bool Stratmod_Volumetrics_Report(TSuperGrid& Ledger)
{
    stratmod_volumetrics_object o;
    o.Initialize();
    return o.Compute(Ledger);
}

namespace {

// The report is captured by value because the row keeps the body after this function returns.
// Without a ledger the body gives false before the report is called.
TCommand_Row Ledger_Row(int Command, std::function<bool(TSuperGrid& Ledger, TCommand_Context& Context)> Report)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Outputs = {4};
    row.Ledger_Released_On_Failure = true;
    row.Body = [Report](TMaster_Compiler& Run, TCommand_Context& Context) {
        return Run.Ledger && Report(*Run.Ledger, Context);
    };
    return row;
}

}  // namespace

// Only command 706 needs the datasheet from the context; the other two ignore the context and work
// from stored options.
void Add_Bench_Volumetrics_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Ledger_Row(706, [](TSuperGrid& Ledger, TCommand_Context& Context) {
        return Block_Model_Volumetrics_Report(Context.Grid, Ledger);
    }));
    Registry.Register(Ledger_Row(762, [](TSuperGrid& Ledger, TCommand_Context&) { return Stratmod_Volumetrics_Report(Ledger); }));
    Registry.Register(Ledger_Row(766, [](TSuperGrid& Ledger, TCommand_Context&) { return Strata_Volumetrics_Report(Ledger); }));
}
