/*
 * Builds voxel models from grids, polygons or numbers, edits existing ones, and reduces them to
 * grids. The plain compilers do their work in one Process call; the two TDataGator classes spread
 * it over Initialize, Process_Row and Finalize, gathering state in members between the calls.
 * Grids pass through Check_Grid_For_Solid before their nodes are read by the solid's column
 * indexes, and that step may replace the grid in memory. Nulls travel as -1e27 and are tested with
 * Present on grid values or TSolid::Is_Null on voxels, so arithmetic must come after those tests.
 */
#include "compilers/solid/Solid_Fill.h"

#include "compilers/common/Grids_To_List.h"
#include "core/Logged_File_Ops.h"
#include "core/TypeDefs.h"
#include "datasheet/LoadPoly.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Loaders.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Methods.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Dimensions.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/Standby.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

namespace {

constexpr double Null_Value = -1e27;

// The comparison is strict, and it is also false for NaN, so such a node is treated as having no
// data.
bool Present(double v) { return v > No_Data_Limit; }

// The standby window for the time of one conversion.
struct TStandby {
    explicit TStandby(const std::string& Title) { Standby_Show(Title, false); }
    ~TStandby() { Standby_Close(); }
    TStandby(const TStandby&) = delete;
    TStandby& operator=(const TStandby&) = delete;
};

// A null solid over the project's extent, or none when there is no project or the user cancels.
std::unique_ptr<TSolid> Project_Solid(double Initial_Value)
{
    // Null is a normal result here, and callers must test it before touching the solid. Most of
    // them pass Null_Value and then fill; TSolid_Init_Compiler passes its default value, which may
    // already be the finished content.
    if (!Project) return nullptr;
    return Create_Solid_With_Dimensions(Project->X.Min, Project->X.Max, Project->Y.Min, Project->Y.Max,
                                        Project->Z.Min, Project->Z.Max, Initial_Value);
}

// A grid of another XY layout that the check accepted (batch, or the user) is resampled to the
// solid's columns by nearest node, null outside it, so that reads by column index are sound.
void Fit_Grid_To_Solid(TVN_Grid& Grid, const TSolid& Solid)
{
    // Origins and spacings may differ by up to 0.001 and still count as the same layout, so
    // rounding in stored headers does not trigger a resampling. The node counts must match
    // exactly.
    const auto close = [](double a, double b) { return std::fabs(a - b) <= 0.001; };
    if (Grid.X_Nodes == Solid.X_Nodes && Grid.Y_Nodes == Solid.Y_Nodes && close(Grid.X_Min, Solid.X_Min) &&
        close(Grid.Y_Min, Solid.Y_Min) && close(Grid.X_Spacing, Solid.X_Spacing) &&
        close(Grid.Y_Spacing, Solid.Y_Spacing))
        return;
    TVN_Grid fitted;
    Copy_Solid_XY_To_Grid(Solid, fitted);
    // The range starts inverted, low end at 1e27 and high end at -1e27, so that any real value
    // lies beyond both ends and can replace them.
    fitted.Z_Min = 1e27, fitted.Z_Max = -1e27;
    for (int x = 0; x < Solid.X_Nodes; ++x)
        for (int y = 0; y < Solid.Y_Nodes; ++y)
            fitted.Save_Node(x, y, Grid.Node(Grid.X_Local(Solid.X_Global(x)), Grid.Y_Local(Solid.Y_Global(y))));
    Grid = std::move(fitted);
}

// Grid is taken by reference because a differing layout is replaced by the fitted copy. The grid's
// file is not written. Reading a grid by the solid's indexes without this step could pick the
// wrong column or run past its nodes.
bool Check_Grid_For_Solid(TVN_Grid& Grid, const std::string& Name, const TSolid& Solid, const std::string& Solid_Name)
{
    if (!Grid_Solid_Same_XY(Grid, Name, Solid, Solid_Name)) return false;
    Fit_Grid_To_Solid(Grid, Solid);
    return true;
}

// Loaded, checked against the solid's XY layout and fitted to it.
bool Load_Grid_For_Solid(TVN_Grid& Grid, const std::string& Name, const char* What, const TSolid& Solid,
                         const std::string& Solid_Name)
{
    return Load_Grid_Logged(&Grid, Name, What, nullptr, false) && Check_Grid_For_Solid(Grid, Name, Solid, Solid_Name);
}

// Both ends belong to the range. When Min is above Max nothing is in it, so swapped limits select
// no voxels.
bool In_Range(double v, double Min, double Max) { return Min <= v && v <= Max; }

}  // namespace

// ---- solid to isopach

TSolid_2_Isopach_Compiler::TSolid_2_Isopach_Compiler()
    : Input_Name(Read_Opt_Filename("SOLID2ISOPACH", "INPUT_NAME", "")),
      Output_Name(Read_Opt_Filename("SOLID2ISOPACH", "OUTPUT_NAME", "")),
      Min(Read_Opt_Float("SOLID2ISOPACH", "MIN", 0.0)),
      Max(Read_Opt_Float("SOLID2ISOPACH", "MAX", 0.0)),
      Smooth(Read_Opt_Bool("SOLID2ISOPACH", "SMOOTH", false))
{
}

bool TSolid_2_Isopach_Compiler::Process()
{
    // The inner block ends the standby and frees the solid and grid before the smoothing starts,
    // which works on the saved file and not on the grid in memory.
    bool saved = false;
    {
        TStandby standby("Converting solid to grid ...");
        TSolid solid;
        if (!Load_Solid_Logged(&solid, Input_Name, "solid-to-isopach input solid", nullptr, false)) return false;
        TVN_Grid grid;
        Copy_Solid_XY_To_Grid(solid, grid);
        grid.Z_Min = 1e27, grid.Z_Max = -1e27;
        for (int x = 0; x < solid.X_Nodes; ++x) {
            for (int y = 0; y < solid.Y_Nodes; ++y) {
                // A column without a match gets thickness 0, not null. Five matching voxels at a Z
                // spacing of 2 give 10, whether or not they are adjacent.
                int count = 0;
                // Null voxels compare as -1e27: they count when MIN is at or below it.
                for (int z = 0; z < solid.Z_Nodes; ++z)
                    if (In_Range(solid.Model[x][y][z], Min, Max)) ++count;
                grid.Save_Node(x, y, count * solid.Z_Spacing);
            }
            Standby_Progress(x + 1, solid.X_Nodes);
        }
        saved = Save_Grid_Logged(&grid, Output_Name, "solid-to-isopach output grid", nullptr, false);
    }
    if (!Smooth || !saved) return saved;
    const char* g = "GRIDDING";
    // Input and output are the same file, so the smoothed grid replaces the one just saved. If
    // this step fails the result is false, although the first save has already been made.
    return Smooth_Grid_File(Output_Name, Output_Name, Read_Opt_Int(g, "SMOOTHING_METHOD", 0),
                            Read_Opt_Int(g, "SMOOTHING_FILTER_SIZE", 0), Read_Opt_Int(g, "SMOOTHING_PASSES", 0),
                            Read_Opt_Bool(g, "SMOOTHING_EXCLUDE_BASED_ON_Z", false),
                            Read_Opt_Float(g, "SMOOTHING_EXCLUDE_Z_MIN", 0.0),
                            Read_Opt_Float(g, "SMOOTHING_EXCLUDE_Z_MAX", 0.0), Read_Opt_Bool(g, "SMOOTH_NULL_NODES", false),
                            Read_Opt_Bool(g, "USE_ENABLED_FAULTS", false));
}

// ---- solid to layer

TSolid_2_Layer_Compiler::TSolid_2_Layer_Compiler()
    : Input_Name(Read_Opt_Filename("SOLID2LAYER", "INPUT_NAME", "")),
      Upper_Grid_Name(Read_Opt_Filename("SOLID2LAYER", "UPPER_GRID_NAME", "")),
      Lower_Grid_Name(Read_Opt_Filename("SOLID2LAYER", "LOWER_GRID_NAME", "")),
      Min(Read_Opt_Float("SOLID2LAYER", "MIN", 0.0)),
      Max(Read_Opt_Float("SOLID2LAYER", "MAX", 0.0))
{
}

bool TSolid_2_Layer_Compiler::Process()
{
    TStandby standby("Converting solid to grids ...");
    TSolid solid;
    if (!Load_Solid_Logged(&solid, Input_Name, "solid-to-layer input solid", nullptr, false)) return false;
    TVN_Grid upper, lower;
    for (TVN_Grid* g : {&upper, &lower}) {
        Copy_Solid_XY_To_Grid(solid, *g);
        g->Z_Min = 1e27, g->Z_Max = -1e27;
    }
    for (int x = 0; x < solid.X_Nodes; ++x) {
        for (int y = 0; y < solid.Y_Nodes; ++y) {
            // Both nodes start as null, so a column with no voxel in range stays null in both
            // grids.
            upper.Save_Node(x, y, Null_Value);
            lower.Save_Node(x, y, Null_Value);
            // The scan runs upward: the first match fixes base and each later match moves top.
            // Matches at levels 2, 3 and 7 give base 2 and top 7, and the gap between them leaves
            // no trace in the grids. A single match gives both grids the same elevation.
            int top = -1, base = -1;
            for (int z = 0; z < solid.Z_Nodes; ++z) {
                const double v = solid.Model[x][y][z];
                if (!Present(v) || !In_Range(v, Min, Max)) continue;
                if (base < 0) base = z;
                top = z;
            }
            if (top < 0) continue;
            upper.Save_Node(x, y, solid.Z_Global(top));
            lower.Save_Node(x, y, solid.Z_Global(base));
        }
        Standby_Progress(x + 1, solid.X_Nodes);
    }
    // The lower grid is saved only after the upper one succeeded. A failure on the second save
    // therefore leaves a new upper grid beside whatever lower grid was there before.
    return Save_Grid_Logged(&upper, Upper_Grid_Name, "solid-to-layer upper grid", nullptr, false) &&
           Save_Grid_Logged(&lower, Lower_Grid_Name, "solid-to-layer lower grid", nullptr, false);
}

// ---- stacked surfaces to block

bool TGrids_2_Block_Compiler::Process(TSuperGrid* Datasheet)
{
    TGU_Grids_To_List list(1051, Datasheet);
    list.External_Columns = External_Columns;
    if (!list.ProcessMe()) return false;
    // All surfaces are located before the solid is created, so one missing file ends the run
    // before any grid is loaded or voxel filled.
    for (const TGrid_Item& item : list.Grid_List)
        if (!Locate_Input_File_Logged(item.SuperFace, "grids-to-block superface grid")) {
            Current_Logger->Add("Warning: Unable to locate grids-to-block superface grid (" + item.SuperFace + ").");
            return false;
        }
    const std::string output = Read_Opt_Filename("GRIDS_2_BLOCK", "SOLID_OUTPUT", "");
    // Filled in memory and saved once: a failure leaves the old output untouched.
    std::unique_ptr<TSolid> solid = Project_Solid(Null_Value);
    if (!solid) return false;
    const double z_min = Project->Z.Min, z_max = Project->Z.Max;
    // Going backwards lets the deeper surface claim its voxels first when rows are listed from top
    // to bottom. With row 1 at elevation 100 and G 1, and row 2 at 50 and G 2, row 2 fills up to
    // 50 and row 1 then takes only the nulls between 50 and 100.
    for (auto it = list.Grid_List.rbegin(); it != list.Grid_List.rend(); ++it) {
        TVN_Grid grid;
        if (!Load_Grid_For_Solid(grid, it->SuperFace, "grids-to-block input grid", *solid, output)) return false;
        const float g = static_cast<float>(it->G);
        for (int x = 0; x < solid->X_Nodes; ++x)
            for (int y = 0; y < solid->Y_Nodes; ++y) {
                const double t = grid.Node(x, y);
                // A surface node that is null or outside the project's elevation range adds
                // nothing to its column. It is skipped and not clamped, so a surface above the
                // project top does not fill the column from the top down.
                if (!Present(t) || t < z_min || t > z_max) continue;
                float* column = solid->Model[x][y];
                for (int z = solid->Z_Local(t); z >= 0; --z)
                    if (TSolid::Is_Null(column[z])) column[z] = g;
            }
    }
    solid->MetaData.clear();
    return Save_Solid_Logged(solid.get(), output, "grids-to-block solid", nullptr);
}

// ---- grade between two grids

TGrids_2_BlockMod_Compiler::TGrids_2_BlockMod_Compiler()
    : Upper_Grid_Name(Read_Opt_Filename("GRIDS2BLOCK", "UPPER_GRID", "")),
      Lower_Grid_Name(Read_Opt_Filename("GRIDS2BLOCK", "LOWER_GRID", "")),
      Grade_Grid_Name(Read_Opt_Filename("GRIDS2BLOCK", "GRADE_GRID", "")),
      Solid_Name(Read_Opt_Filename("GRIDS2BLOCK", "SOLID_OUTPUT", ""))
{
}

bool TGrids_2_BlockMod_Compiler::Process()
{
    TVN_Grid upper, lower, grade;
    // The three grids are loaded before the solid is created, so an unreadable file fails the run
    // before the user can be asked for dimensions. They can be fitted only afterwards, once the
    // solid's layout is known.
    if (!Load_Grid_Logged(&upper, Upper_Grid_Name, "grids-to-block upper grid", nullptr, false) ||
        !Load_Grid_Logged(&lower, Lower_Grid_Name, "grids-to-block lower grid", nullptr, false) ||
        !Load_Grid_Logged(&grade, Grade_Grid_Name, "grids-to-block grade grid", nullptr, false))
        return false;
    std::unique_ptr<TSolid> solid = Project_Solid(Null_Value);
    if (!solid) return false;
    if (!Check_Grid_For_Solid(upper, Upper_Grid_Name, *solid, Solid_Name) ||
        !Check_Grid_For_Solid(lower, Lower_Grid_Name, *solid, Solid_Name) ||
        !Check_Grid_For_Solid(grade, Grade_Grid_Name, *solid, Solid_Name))
        return false;
    const int columns = std::min(upper.X_Nodes, solid->X_Nodes), rows = std::min(upper.Y_Nodes, solid->Y_Nodes);
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            const double u = upper.Node(i, j), l = lower.Node(i, j), g = grade.Node(i, j);
            if (!Present(u) || !Present(l) || !Present(g)) continue;
            // Both ends are clamped, so surfaces reaching beyond the model fill only the part
            // inside it. When the lower surface lies above the upper one the loop has no steps and
            // the column stays null.
            const int top = std::min(solid->Z_Local(u), solid->Z_Nodes - 1);
            for (int z = std::max(solid->Z_Local(l), 0); z <= top; ++z) solid->Model[i][j][z] = static_cast<float>(g);
        }
    return Save_Solid_Logged(solid.get(), Solid_Name, "grids-to-block model", nullptr);
}

// ---- polygon prisms

TPolyBlock::TPolyBlock(int Command, TSuperGrid* Sheet) : TDataGator(Command, Sheet, false) {}
// Defined here because the header only declares TSolid, and destroying the unique_ptr to it needs
// the complete type.
TPolyBlock::~TPolyBlock() = default;

void TPolyBlock::Initialize()
{
    const TVN_Units z_units = Project_Out_Z_Units();
    // Exactly four column numbers, in the order file, lower elevation, upper elevation, G,
    // override the columns named in the settings. Any other count falls back to the settings.
    if (External_Columns.size() == 4) {
        DefCol(File_Name, External_Columns[0], true);
        DefCol(Lower_Elevation, External_Columns[1], true, false, z_units);
        DefCol(Upper_Elevation, External_Columns[2], true, false, z_units);
        DefCol(PolyG, External_Columns[3], true, false, Units_Undefined);
    } else {
        DefCol(File_Name, "POLYBLOCK", "FILE_COLUMN", true);
        DefCol(Lower_Elevation, "POLYBLOCK", "LOWER_ELEVATION_COLUMN", true, false, z_units);
        DefCol(Upper_Elevation, "POLYBLOCK", "UPPER_ELEVATION_COLUMN", true, false, z_units);
        DefCol(PolyG, "POLYBLOCK", "G_COLUMN", true, false, Units_Undefined);
    }
    if (File_Name) File_Name->Validate_Exists = true;
    Solid_Name = Read_Opt_Filename("POLYBLOCK", "OUTPUT_SOLID", "");
    Solid = Project_Solid(Null_Value);
    // Solid may stay null after this call, so Process_Row and Finalize both test it.
    if (!Solid) AbortProcessing();
}

void TPolyBlock::Process_Row(int)
{
    if (!Solid || !File_Name || !Lower_Elevation || !Upper_Elevation || !PolyG) return;
    TParticles points;
    // A row whose polygon cannot be loaded is skipped, and the rows after it are still applied.
    if (!Load_Particles_From_Datasheet(File_Name->Value, points, false, 0, 3, false, false, 0, Project_Out_XY_Units(),
                                       Project_Out_Z_Units()))
        return;
    PolyStream_Object polygon;
    polygon.Load_From_Particles(points);
    const int bottom = Solid->Z_Local(Lower_Elevation->Value), top = Solid->Z_Local(Upper_Elevation->Value);
    const float g = static_cast<float>(PolyG->Value);
    for (int i = 0; i < Solid->X_Nodes; ++i)
        for (int j = 0; j < Solid->Y_Nodes; ++j) {
            // The test uses the node's XY position alone, so a column is filled over the whole
            // elevation interval or not at all. Lower above upper writes nothing.
            if (!polygon.Inside(Solid->X_Global(i), Solid->Y_Global(j))) continue;
            for (int z = bottom; z <= top; ++z) Solid->Save_Node(i, j, z, g);
        }
}

bool TPolyBlock::Finalize()
{
    TDataGator::Finalize();
    if (!Solid) return false;
    Solid->MetaData.clear();
    const bool saved = Save_Solid_Logged(Solid.get(), Solid_Name, "polygon-to-block solid", nullptr);
    // The voxels are released here whether or not the save worked. A second Finalize without a new
    // Initialize finds no solid and returns false.
    Solid.reset();
    return saved;
}

// ---- pressure model

TPressure_Model_Compiler::TPressure_Model_Compiler()
    : Surface_Model_Name(Read_Opt_Filename("PRESSURE_MODEL", "SURFACE_GRID", "")),
      Upper_Grid_Name(Read_Opt_Filename("PRESSURE_MODEL", "UPPER_GRID", "")),
      Lower_Grid_Name(Read_Opt_Filename("PRESSURE_MODEL", "LOWER_GRID", "")),
      Solid_Name(Read_Opt_Filename("PRESSURE_MODEL", "SOLID_OUTPUT", "")),
      Upper_Filter(Read_Opt_Bool("PRESSURE_MODEL", "UPPER_FILTER", false)),
      Lower_Filter(Read_Opt_Bool("PRESSURE_MODEL", "LOWER_FILTER", false)),
      Pressure_Gradient(Read_Opt_Float("PRESSURE_MODEL", "PRESSURE_GRADIENT", 0.0))
{
}

bool TPressure_Model_Compiler::Process()
{
    std::unique_ptr<TSolid> solid = Project_Solid(Null_Value);
    if (!solid) return false;
    TVN_Grid surface, upper, lower;
    // A filter grid is loaded only when its filter is on, so its name may be empty or stale
    // otherwise. The matching node reads below depend on the same two flags.
    if (!Load_Grid_For_Solid(surface, Surface_Model_Name, "pressure-model surface grid", *solid, Solid_Name) ||
        (Upper_Filter &&
         !Load_Grid_For_Solid(upper, Upper_Grid_Name, "pressure-model upper filter grid", *solid, Solid_Name)) ||
        (Lower_Filter &&
         !Load_Grid_For_Solid(lower, Lower_Grid_Name, "pressure-model lower filter grid", *solid, Solid_Name)))
        return false;
    for (int i = 0; i < solid->X_Nodes; ++i)
        for (int j = 0; j < solid->Y_Nodes; ++j) {
            const double h = surface.Node(i, j);
            if (!Present(h)) continue;
            const double u = Upper_Filter ? upper.Node(i, j) : 0, l = Lower_Filter ? lower.Node(i, j) : 0;
            for (int k = std::clamp(solid->Z_Local(h), 0, solid->Z_Nodes - 1); k >= 0; --k) {
                const double z = solid->Z_Global(k);
                // With a filter on, a null filter node blocks the whole column.
                // TSolid_Bgrid_Compiler treats this case differently: there a null surface node
                // sets no limit.
                if (Upper_Filter && (!Present(u) || z > u)) continue;
                if (Lower_Filter && (!Present(l) || z < l)) continue;
                // With the surface at 100, a voxel centre at 80 and a gradient of 0.5, the stored
                // value is (100 - 80) * 0.5 = 10. Voxels that the filters passed over keep the
                // null they were created with.
                solid->Model[i][j][k] = static_cast<float>((h - z) * Pressure_Gradient);
            }
        }
    return Save_Solid_Logged(solid.get(), Solid_Name, "pressure model", nullptr);
}

// ---- table filter

void TGU_Solid_Table_Filter::Initialize()
{
    const char* s = "SOLID_TABLE_FILTER";
    if (External_Columns.size() == 3) {
        DefCol(Min, External_Columns[0], true, false, Units_Undefined);
        DefCol(Max, External_Columns[1], true, false, Units_Undefined);
        DefCol(Replacement, External_Columns[2], true, false, Units_Undefined);
    } else {
        DefCol(Min, s, "MIN_COLUMN", true, false, Units_Undefined);
        DefCol(Max, s, "MAX_COLUMN", true, false, Units_Undefined);
        DefCol(Replacement, s, "REPLACEMENT_COLUMN", true, false, Units_Undefined);
    }
    Input_Name = Read_Opt_Filename(s, "INPUT_SOLID", "");
    Output_Name = Read_Opt_Filename(s, "OUTPUT_SOLID", "");
    Unfiltered_Action = Read_Opt_Int(s, "UNFILTERED_ACTION", 0);
    Default_Value = Read_Opt_Float(s, "DEFAULT_VALUE", 0.0);
    // Emptying the list here and again in Finalize keeps the rows of one run from leaking into the
    // next when the object is reused.
    List.clear();
}

void TGU_Solid_Table_Filter::Process_Row(int)
{
    // Rows are kept in sheet order, which matters because Filtered stops at the first match.
    if (Min && Max && Replacement) List.push_back({Min->Value, Max->Value, Replacement->Value});
}

float TGU_Solid_Table_Filter::Filtered(float Value) const
{
    const double v = Value;
    // Ranges that share an end are settled by order: with 0 to 10 giving 1 and 10 to 20 giving 2,
    // the value 10 becomes 1. Nulls are compared too, so a row with a low enough minimum can
    // replace them.
    for (const TFilter& f : List)
        if (In_Range(v, f.Min, f.Max)) return static_cast<float>(f.Replacement);
    // Action 0 writes the default, 1 writes null, and any other number leaves the value as it was.
    switch (Unfiltered_Action) {
    // A null that no row claims is no value to replace: it stays null.
    case 0: return TSolid::Is_Null(Value) ? Value : static_cast<float>(Default_Value);
    case 1: return static_cast<float>(Null_Value);
    default: return Value;
    }
}

bool TGU_Solid_Table_Filter::Finalize()
{
    // The voxels can be filtered only now, since the table is complete only after the last row.
    // The rows are dropped on both ways out, after a failed load and after the filtering.
    TDataGator::Finalize();
    TSolid solid;
    std::string input = Input_Name;
    if (!solid.Load_Model(input, false)) {
        List.clear();
        return false;
    }
    Current_Logger->Add("Applying table-based filter ...");
    for (int z = 0; z < solid.Z_Nodes; ++z) {
        for (int y = 0; y < solid.Y_Nodes; ++y)
            for (int x = 0; x < solid.X_Nodes; ++x) solid.Model[x][y][z] = Filtered(solid.Model[x][y][z]);
        Current_Logger->Percent(z + 1, solid.Z_Nodes);
    }
    List.clear();
    solid.MetaData.clear();
    return Save_Solid_Logged(&solid, Output_Name, "table-filtered solid", nullptr);
}

// ---- boolean grid filter

TSolid_Bgrid_Compiler::TSolid_Bgrid_Compiler()
    : Input_Solid_Name(Read_Opt_Filename("SOLID_BGRID", "INPUT_SOLID_NAME", "")),
      Upper_Surface_Name(Read_Opt_Filename("SOLID_BGRID", "UPPER_SURFACE_NAME", "")),
      Lower_Surface_Name(Read_Opt_Filename("SOLID_BGRID", "LOWER_SURFACE_NAME", "")),
      Boolean_Grid_Name(Read_Opt_Filename("SOLID_BGRID", "BOOLEAN_GRID_NAME", "")),
      Output_Solid_Name(Read_Opt_Filename("SOLID_BGRID", "OUTPUT_SOLID_NAME", "")),
      Upper_Surface_Filter(Read_Opt_Bool("SOLID_BGRID", "UPPER_SURFACE_FILTER", false)),
      Lower_Surface_Filter(Read_Opt_Bool("SOLID_BGRID", "LOWER_SURFACE_FILTER", false)),
      Boolean_Filter(Read_Opt_Bool("SOLID_BGRID", "BOOLEAN_FILTER", false))
{
}

bool TSolid_Bgrid_Compiler::Process()
{
    TStandby standby("Performing boolean grid filtering ...");
    TSolid solid;
    if (!Load_Solid_Logged(&solid, Input_Solid_Name, "boolean-grid input solid", nullptr, false)) {
        Current_Logger->Add("Error: Unable to load " + Input_Solid_Name + " solid model.");
        return false;
    }
    TVN_Grid upper, lower, mask;
    struct TUse {
        bool On;
        TVN_Grid& Grid;
        const std::string& Name;
        const char* What;
    };
    // The solid is already loaded at this point because each grid is checked against its layout.
    // Each entry refers to the local grid, so loading through it fills upper, lower or mask
    // directly.
    for (const TUse& u : {TUse{Upper_Surface_Filter, upper, Upper_Surface_Name, "boolean-grid upper filter grid"},
                          TUse{Lower_Surface_Filter, lower, Lower_Surface_Name, "boolean-grid lower filter grid"},
                          TUse{Boolean_Filter, mask, Boolean_Grid_Name, "boolean-grid mask grid"}}) {
        if (!u.On) continue;
        if (!Load_Grid_Logged(&u.Grid, u.Name, u.What, nullptr, false)) {
            Current_Logger->Add("Error: Unable to load " + u.Name + " grid model.");
            return false;
        }
        if (!Check_Grid_For_Solid(u.Grid, u.Name, solid, Input_Solid_Name)) return false;
    }
    for (int x = 0; x < solid.X_Nodes; ++x) {
        for (int y = 0; y < solid.Y_Nodes; ++y) {
            float* column = solid.Model[x][y];
            // A surface that is switched off gets the null value, so the Present tests below
            // ignore it just like a null node in a surface that is on.
            const double top = Upper_Surface_Filter ? upper.Node(x, y) : Null_Value;
            const double base = Lower_Surface_Filter ? lower.Node(x, y) : Null_Value;
            // Null mask nodes are negative and so mask their column, as do zero and any other
            // negative value. Only a positive node keeps it.
            const bool masked = Boolean_Filter && mask.Node(x, y) <= 0;
            for (int z = 0; z < solid.Z_Nodes; ++z) {
                const double c = solid.Z_Global(z);
                // The comparisons are strict, so a voxel whose centre lies exactly on a surface is
                // kept. The tests only remove values; voxels that pass keep what they held, nulls
                // included.
                if (masked || (Present(top) && c > top) || (Present(base) && c < base))
                    column[z] = static_cast<float>(Null_Value);
            }
        }
        Standby_Progress(x + 1, solid.X_Nodes);
    }
    solid.MetaData.clear();
    return Save_Solid_Logged(&solid, Output_Solid_Name, "boolean-grid output solid", nullptr);
}

// ---- initialize

TSolid_Init_Compiler::TSolid_Init_Compiler()
    : Output_Solid(Read_Opt_Filename("SOLID_INITIALIZE", "OUTPUT_SOLID", "")),
      Uniform(Read_Opt_Bool("SOLID_INITIALIZE", "UNIFORM", false)),
      Normal(Read_Opt_Bool("SOLID_INITIALIZE", "NORMAL", false)),
      Default_G(Read_Opt_Float("SOLID_INITIALIZE", "DEFAULT_G", 0.0)),
      Min_Value(Read_Opt_Float("SOLID_INITIALIZE", "MIN_VALUE", 0.0)),
      Max_Value(Read_Opt_Float("SOLID_INITIALIZE", "MAX_VALUE", 0.0)),
      Mean(Read_Opt_Float("SOLID_INITIALIZE", "MEAN", 0.0)),
      Deviation(Read_Opt_Float("SOLID_INITIALIZE", "DEVIATION", 0.0))
{
}

namespace {
// One generator serves all instances and is seeded once, at first use, from random_device. No
// setting fixes the seed, so a run cannot be repeated with the same values. Its state has no lock,
// so calls must not overlap between threads.
std::mt19937_64& Generator()
{
    static std::mt19937_64 g{std::random_device{}()};
    return g;
}
}  // namespace

double TSolid_Init_Compiler::Uniform01() { return std::uniform_real_distribution<double>(0.0, 1.0)(Generator()); }

// Uses the polar method: a random point inside the unit circle is scaled into a normal deviate.
// With u = 0.6 and v = 0, s is 0.36 and the deviate about 1.43, so mean 10 and deviation 2 give
// about 12.86.
double TSolid_Init_Compiler::Random_Gaussian(double M, double D)
{
    double u = 0, v = 0, s = 0;
    do {
        u = 2 * Uniform01() - 1;
        v = 2 * Uniform01() - 1;
        s = u * u + v * v;
    } while (!(s > 0 && s < 1));
    return M + u * std::sqrt(-2 * std::log(s) / s) * D;
}

bool TSolid_Init_Compiler::Process()
{
    // Built in memory and saved once, at the end: an abort leaves an existing output as it was.
    std::unique_ptr<TSolid> solid = Project_Solid(Default_G);
    if (!solid) return false;
    // Uniform here means one value throughout, so the solid goes straight to the save with
    // Default_G. Uniformly distributed random values come from the case where both Uniform and
    // Normal are off.
    if (!Uniform) {
        bool normal = Normal;
        double mean = Mean, deviation = Deviation, range = 0;
        if (!normal) {
            range = std::fabs(Max_Value - Min_Value);
            // With practically equal limits the run switches to the normal branch with deviation
            // 0, so each voxel becomes Min_Value.
            if (range <= 1e-7) normal = true, mean = Min_Value, deviation = 0;
        }
        std::string message;
        if (!Check_Solid_Min_Nodes(solid.get(), "Solid initialize", 1, 1, 1, message)) {
            Current_Logger->Add(message);
            return false;
        }
        Current_Logger->Add("Generating random voxel values ...");
        std::uniform_int_distribution<int> step(0, 9999);
        for (int z = 0; z < solid->Z_Nodes; ++z) {
            for (int y = 0; y < solid->Y_Nodes; ++y)
                for (int x = 0; x < solid->X_Nodes; ++x) {
                    // The non-normal branch picks one of 10000 evenly spaced steps. For limits 0
                    // and 10 the values run from 0 to 9.999 in steps of 0.001, so the upper limit
                    // itself is not produced.
                    const double value = normal ? Random_Gaussian(mean, deviation)
                                                : Min_Value + step(Generator()) * range / 10000.0;
                    solid->Model[x][y][z] = static_cast<float>(value);
                }
            Current_Logger->Percent(z + 1, solid->Z_Nodes);
            // The abort is asked once per Z level, so a level that has been started is always
            // finished first.
            if (Current_Logger->Aborted()) {
                Current_Logger->Hides();
                return false;
            }
        }
    }
    return Save_Solid_Logged(solid.get(), Output_Solid, "initialized solid",
                             nullptr);
}
