/*
 * Samples solids and grids at a list of points and writes the nearest node's value as text. Work
 * goes in two stages: a Load method appends points to the list, then ExtractValues loads the
 * model, picks the target table and column and writes one cell per point. Because loading appends,
 * several boreholes can end up in one table. A point's Row ties it to its datasheet row, and the
 * OutputToSource flag together with Source decides whether that row or the next ledger row
 * receives the value.
 */
#include "compilers/surfaces/Extract_Values.h"

#include "boreholes/Worm.h"
#include "commands/Command_Data_Source.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "datasheet/ASCII_Extract.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/XYZ_Extract.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const Section = "EXTRACT_VALUES";
// The default depth of a Txyzd; a depth above it marks a borehole point.
constexpr double Null_Depth = -1e27;
// Slightly above -1e27, so a null that was rounded in single precision is still recognised.
constexpr double Null_Below = -9.99999e26;
// Columns of the ledger, the row-number column included (Clear adds that one).
constexpr int Ledger_Columns = 25;

void Log(const std::string& Line) { Current_Logger->Add(Line); }

std::string Number(double Value, int Decimals) { return Float_To_Text(Value, Decimals); }

std::string Model_Value(double Value, int Decimals) { return Value < Null_Below ? "NULL" : Number(Value, Decimals); }

// Columns 0 and 1 are the row numbers and the Use cells: values never go there.
bool Value_Column_Usable(int Column)
{
    if (Column >= 2 && Column < TSuperGrid::Max_Columns) return true;
    Log("Error: The value column for extracted values must be a datasheet column from 2 to " +
        std::to_string(TSuperGrid::Max_Columns - 1) + " (given " + std::to_string(Column) + ").");
    return false;
}

// The points of a reader into the list; datasheet points keep their row.
void Add_Points(const TParticles& Points, bool With_Z, bool From_Datasheet, std::vector<Txyzd>& List)
{
    for (int i = 0; i < Points.Population; ++i) {
        Txyzd p;
        p.X = Points.X3.Dat[static_cast<std::size_t>(i)];
        p.Y = Points.Y3.Dat[static_cast<std::size_t>(i)];
        // Without Z the point keeps 0, which the grid sampling never reads.
        if (With_Z) p.Z = Points.Z3.Dat[static_cast<std::size_t>(i)];
        // ID holds the datasheet row. Points that skip this line keep Row at -1, so they have no
        // row to be written back to.
        if (From_Datasheet && Points.ID.Defined) p.Row = Points.ID.Dat[static_cast<std::size_t>(i)];
        List.push_back(p);
    }
}

// The row that receives a point's value: its own row in the source, the next one in the ledger.
// A source point without a row gets none (-1).
int Target_Row(bool To_Source, const Txyzd& Point, int Next_Row) { return To_Source ? Point.Row : Next_Row; }

}  // namespace

// Counts spacings from the first node and rounds. With minimum 100, spacing 10 and 5 nodes, 124
// gives 2.4 and node 2, 125 gives 2.5 and also node 2, 135 gives 3.5 and node 4, and 146 gives
// 4.6, rounds to 5 and returns -1. A point less than half a spacing beyond an outer node therefore
// still takes that node.
int Nearest_Node_Index(double Coordinate, double Minimum, double Spacing, int Nodes)
{
    if (Nodes < 1 || !std::isfinite(Coordinate)) return -1;
    // Without a usable spacing only an exact hit on the minimum counts, as node 0. The negated
    // comparison sends a NaN spacing here too.
    if (!(Spacing > 0) || !std::isfinite(Spacing)) return Coordinate == Minimum ? 0 : -1;
    const double at = Round_Half_Even((Coordinate - Minimum) / Spacing);
    // Checked as a double first: a far point must not overflow the integer.
    if (!(at >= 0) || at > Nodes - 1) return -1;
    return static_cast<int>(at);
}

// ============================================================ solid

TSolidValueExtractor::TSolidValueExtractor(TSuperGrid* ALedger) : Ledger(ALedger)
{
    Interval = Read_Opt_Float(Section, "SAMPLE_INTERVAL", 0);
    Decimals = Read_Opt_Int(Section, "DECIMALS", 0);
    SolidName = Read_Opt_Filename(Section, "INPUT_SOLID", "");
    OutputToSource = Read_Opt_Bool(Section, "OUTPUT", false);
    // Data rows start at 2, as they do in the loop of LoadFromBHList.
    NextRow = 2;
}

// Defined here because TSolid is only forward-declared in the header, and unique_ptr needs the
// complete type to delete it.
TSolidValueExtractor::~TSolidValueExtractor() = default;

bool TSolidValueExtractor::LoadFromBorehole(const std::string& BhName)
{
    // Borehole points carry no datasheet row, so their values can only go to the ledger.
    OutputToSource = false;
    if (!dmf) {
        Log("Error: Value extraction along boreholes needs an open project database.");
        return false;
    }
    const int id = dmf->GetBoreholeByName(BhName);
    Interval = Read_Opt_Float(Section, "SAMPLE_INTERVAL", 0);
    if (!(Interval > 0)) {
        Log("Error: Value-extraction sample interval must be greater than zero.");
        return false;
    }
    // An unknown name would otherwise fall back on the current borehole.
    if (id < 0) {
        Log("Unable to locate borehole " + BhName + " in project.");
        return false;
    }
    double z_conversion = 1;
    std::unique_ptr<TWorm> path = dmf->GetAnOutputWorm(z_conversion, id, Interval);
    if (!path) {
        Log("Warning: Unable to create borehole path for " + BhName + ".");
        return false;
    }
    const double total = path->TD();
    // Multiples of the step, not a running sum, so a long hole gathers no rounding drift; the
    // small allowance keeps a total depth that is a multiple of the step.
    const double allowance = 1e-9 * std::max(1.0, std::fabs(total));
    // The end of the hole is sampled only when it falls on a step: a total depth of 10 with step 3
    // gives 0, 3, 6 and 9, while a total depth of 9 includes 9.
    for (long long k = 0;; ++k) {
        const double d = static_cast<double>(k) * Interval;
        if (d > total + allowance) break;
        // The last depth may exceed the total by the allowance, so the lookup is held at the
        // total.
        const TWormRec at = path->Depth_To_XYZ(std::min(d, total));
        Txyzd p;
        p.X = at.x;
        p.Y = at.y;
        p.Z = at.z;
        p.D = d;
        p.Bh = BhName;
        XYZDList.push_back(p);
    }
    return !XYZDList.empty();
}

bool TSolidValueExtractor::LoadFromBHList(int bh_col)
{
    // The caller must have set Supergrid, and a project database must be open.
    if (!Supergrid || !dmf) return false;
    int loaded = 0;
    for (int r = 2; r < Supergrid->RowCount(); ++r) {
        const std::string& name = Supergrid->Cells(bh_col, r);
        if (Trim(name).empty()) continue;
        // An unknown name is logged and skipped, so it does not end the run for the other
        // boreholes.
        if (dmf->GetBoreholeByName(name) < 0) {
            Log("Unable to locate borehole " + name + " in project.");
            continue;
        }
        Log("Processing " + name + "...");
        if (LoadFromBorehole(name)) ++loaded;
    }
    // The run fails only if no borehole loaded. Otherwise one extraction covers the points of all
    // loaded holes, so the solid is read once.
    if (loaded == 0) return false;
    return ExtractValues();
}

bool TSolidValueExtractor::LoadFromDataSheet(TSuperGrid* DataSheet)
{
    Source = DataSheet;
    const int x = Read_Opt_Int(Section, "X_COLUMN", 0);
    const int y = Read_Opt_Int(Section, "Y_COLUMN", 0);
    const int z = Read_Opt_Int(Section, "Z_COLUMN", 0);
    const int kind = Read_Opt_Int(Section, "DATA_SOURCE", 0);
    // Points from a file or spreadsheet have no row in the datasheet, so the write-back is
    // switched off for them.
    if (kind == 1 || kind == 2) OutputToSource = false;
    TParticles points;
    bool read = false;
    if (kind == 1) {
        // An exception from the text reader becomes a log line and a false result.
        try {
            read = Extract_ASCII_XYZ(Read_Opt_Int(Section, "ASCII_X_COLUMN", 1), Read_Opt_Int(Section, "ASCII_Y_COLUMN", 2),
                                     Read_Opt_Int(Section, "ASCII_Z_COLUMN", 3), -1, -1,
                                     Read_Source_File_Option(Section, "ASCII_FILE"),
                                     Read_Opt_Int(Section, "ASCII_DELIMITER", 32), 1, false, points);
        } catch (const Exception& e) {
            Log("Error reading solid extraction ASCII input: " + e.Message());
            return false;
        }
    } else if (kind == 2) {
        read = Load_XYZ_Source_To_Particles(Section, 1, points, false);
    } else {
        if (!DataSheet) {
            Log("Error: Value extraction needs an open datasheet.");
            return false;
        }
        read = Datasheet_XYZ_To_Particles(DataSheet, x, y, z, -1, -1, 1, false, points, "");
    }
    if (!read) return false;
    Add_Points(points, true, kind != 1 && kind != 2, XYZDList);
    return !XYZDList.empty();
}

bool TSolidValueExtractor::ExtractValues()
{
    // The model lives only for this call, whatever its end.
    struct TFree {
        // Refers to the member itself, so each early return below also releases the model.
        std::unique_ptr<TSolid>& s;
        ~TFree() { s.reset(); }
    } free_solid{Solid};
    Solid = std::make_unique<TSolid>();
    if (!Load_Solid_Logged(Solid.get(), SolidName, "value-extraction input solid", nullptr, false)) {
        Log("Warning: Unable to load value-extraction input solid: " + SolidName);
        return false;
    }
    std::string message;
    if (!Check_Solid_Min_Nodes(Solid.get(), "Value-extraction solid", 1, 1, 1, message)) {
        Log(message);
        return false;
    }
    if (XYZDList.empty()) {
        Log("Error: No extraction points were found for solid \"" + SolidName + "\".");
        return false;
    }
    // Write-back needs a source datasheet as well as the option; otherwise the ledger is used.
    const bool to_source = OutputToSource && Source;
    TSuperGrid* target = to_source ? Source : Ledger;
    if (!target) return false;
    int value_column = 0;
    // The first point decides for the whole list: borehole points have depths from 0 up, the
    // others keep the default. With the depth column the values land in column 7, without it in
    // column 6.
    const bool with_depth = XYZDList.front().D > Null_Depth;
    if (to_source) {
        value_column = Read_Opt_Int(Section, "V_COLUMN", 0);
        if (!Value_Column_Usable(value_column)) return false;
    } else {
        // Two rows more than there are points, because data starts at row 2. Only the ledger is
        // cleared; a source datasheet keeps its contents.
        Ledger->Clear(Ledger_Columns - 1, static_cast<int>(XYZDList.size()) + 2);
        int c = 2;
        Ledger->Define_Column(c++, "Borehole", ctTEXT, Units_Undefined, 60, taRightJustify);
        if (with_depth) Ledger->Define_Column(c++, "Depth", ctZVALUE, Solid->unitz.Z_Units, 40, taRightJustify);
        Ledger->Define_Column(c++, "X", ctXY, Solid->unitz.XY_Units, 40, taRightJustify);
        Ledger->Define_Column(c++, "Y", ctXY, Solid->unitz.XY_Units, 40, taRightJustify);
        Ledger->Define_Column(c++, "Z", ctZVALUE, Solid->unitz.Z_Units, 40, taRightJustify);
        value_column = c;
    }
    target->Define_Column(value_column, "Value", ctTEXT, Units_Undefined, 40, taRightJustify);
    const TSolid& s = *Solid;
    for (const Txyzd& p : XYZDList) {
        const int row = Target_Row(to_source, p, NextRow);
        ++NextRow;
        // A datasheet point without a known row has no cell to receive its value.
        if (row < 0) continue;
        if (!to_source) {
            // The cells must follow the same column order as the definitions above, including the
            // optional depth.
            int c = 2;
            Ledger->Add(c++, row, p.Bh);
            if (with_depth) Ledger->Add(c++, row, Number(p.D, Decimals));
            Ledger->Add(c++, row, Number(p.X, Decimals));
            Ledger->Add(c++, row, Number(p.Y, Decimals));
            Ledger->Add(c++, row, Number(p.Z, Decimals));
        }
        const int ix = Nearest_Node_Index(p.X, s.X_Min, s.X_Spacing, s.X_Nodes);
        const int iy = Nearest_Node_Index(p.Y, s.Y_Min, s.Y_Spacing, s.Y_Nodes);
        const int iz = Nearest_Node_Index(p.Z, s.Z_Min, s.Z_Spacing, s.Z_Nodes);
        // The index tests come first, so Inside and Node are never called with -1.
        const bool inside = ix >= 0 && iy >= 0 && iz >= 0 && s.Inside(ix, iy, iz);
        // A point outside the model still gets a write, with empty text.
        target->Add(value_column, row, inside ? Model_Value(s.Node(ix, iy, iz), Decimals) : std::string());
    }
    return true;
}

// ============================================================ grid

TGridValueExtractor::TGridValueExtractor(TSuperGrid* ALedger) : Ledger(ALedger)
{
    Decimals = Read_Opt_Int(Section, "DECIMALS", 0);
    GridName = Read_Opt_Filename(Section, "INPUT_GRID", "");
    const int kind = Read_Opt_Int(Section, "DATA_SOURCE", 0);
    // The write-back option counts only for datasheet points, since the other sources supply no
    // row to return to.
    OutputToSource = kind != 1 && kind != 2 && Read_Opt_Bool(Section, "OUTPUT", false);
}

// Placed here for the same reason as the solid extractor's destructor: TVN_Grid must be complete.
TGridValueExtractor::~TGridValueExtractor() = default;

bool TGridValueExtractor::LoadFromDataSheet(TSuperGrid* Datasheet)
{
    Source = Datasheet;
    const int x = Read_Opt_Int(Section, "X_COLUMN", 0);
    const int y = Read_Opt_Int(Section, "Y_COLUMN", 0);
    const int kind = Read_Opt_Int(Section, "DATA_SOURCE", 0);
    TParticles points;
    bool read = false;
    if (kind == 1 || kind == 2) {
        read = Load_XY_Source_To_Particles(Section, kind, points);
    } else {
        if (!Datasheet) {
            Log("Error: Value extraction needs an open datasheet.");
            return false;
        }
        // The -1 in the Z position means no Z column is read; a grid needs only X and Y.
        read = Datasheet_XYZ_To_Particles(Datasheet, x, y, -1, -1, -1, 1, false, points, "");
    }
    if (!read) return false;
    Add_Points(points, false, kind != 1 && kind != 2, XYDList);
    return !XYDList.empty();
}

bool TGridValueExtractor::ExtractValues()
{
    struct TFree {
        std::unique_ptr<TVN_Grid>& g;
        ~TFree() { g.reset(); }
    } free_grid{Grid};
    Grid = std::make_unique<TVN_Grid>();
    if (!Load_Grid_Logged(Grid.get(), GridName, "value-extraction input grid", nullptr, true)) return false;
    if (XYDList.empty()) {
        Log("Error: No grid extraction points were found for grid \"" + GridName + "\".");
        return false;
    }
    const bool to_source = OutputToSource && Source;
    TSuperGrid* target = to_source ? Source : Ledger;
    if (!target) return false;
    // In the ledger the value follows X and Y in columns 2 and 3; write-back replaces this with
    // V_COLUMN.
    int value_column = 4;
    if (to_source) {
        value_column = Read_Opt_Int(Section, "V_COLUMN", 0);
        if (!Value_Column_Usable(value_column)) return false;
    } else {
        Ledger->Clear(Ledger_Columns - 1, static_cast<int>(XYDList.size()) + 2);
        Ledger->Define_Column(2, "Grid X", ctXY, Grid->Unitz.XY_Units, 40, taRightJustify);
        Ledger->Define_Column(3, "Grid Y", ctXY, Grid->Unitz.XY_Units, 40, taRightJustify);
    }
    target->Define_Column(value_column, "Value", ctTEXT, Units_Undefined, 40, taRightJustify);
    const TVN_Grid& g = *Grid;
    // A local counter, so each call fills the ledger from row 2 again.
    int next = 2;
    for (const Txyzd& p : XYDList) {
        const int row = Target_Row(to_source, p, next);
        ++next;
        if (row < 0) continue;
        if (!to_source) {
            Ledger->Add(2, row, Number(p.X, Decimals));
            Ledger->Add(3, row, Number(p.Y, Decimals));
        }
        // With X_Min 500 and spacing 25, an X of 530 gives 1.2 and so node 1.
        const int ix = Nearest_Node_Index(p.X, g.X_Min, g.X_Spacing, g.X_Nodes);
        const int iy = Nearest_Node_Index(p.Y, g.Y_Min, g.Y_Spacing, g.Y_Nodes);
        const bool inside = ix >= 0 && iy >= 0 && g.Inside(ix, iy);
        target->Add(value_column, row, inside ? Model_Value(g.Node(ix, iy), Decimals) : std::string());
    }
    return true;
}
