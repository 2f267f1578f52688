/*
 * Sums each included solid down its columns into one grid per solid and has the base class draw
 * these grids as the elements of a symbol map. The constructor reads the options; Process then
 * fills Element from index 1, checks the geometry, loads the bounding surfaces, converts the
 * solids in turn and ends in Process_Grids. The conversion tests the surface pointers, so the
 * surfaces have to be loaded before it. The registered row builds a fresh compiler for each run
 * and lends it the run's drawing target.
 */
#include "compilers/solid/Solid_MultiMap.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "plot2d/Diagram.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

namespace {

// The limit is strict and lies above the null marker: a voxel of -1e27 is skipped, while one of
// -9.9e26 still counts.
constexpr double Null_Below = -9.99999e26;

// Frees the element and surface grids on every way out of Process.
struct TGrids_Freed {
    TMultiMap_Compiler& M;
    std::unique_ptr<TVN_Grid>& Upper;
    std::unique_ptr<TVN_Grid>& Lower;
    ~TGrids_Freed()
    {
        for (TMultiMap_Compiler::TElement& e : M.Element) e.Grid.reset();
        Upper.reset();
        Lower.reset();
    }
};

// An unused surface succeeds with Grid left empty, and that empty pointer is what
// Solid_Column_Sum_Grid takes as no bound.
bool Load_Surface(bool Used, const std::string& Name, const char* What, std::unique_ptr<TVN_Grid>& Grid)
{
    if (!Used) return true;
    Grid = std::make_unique<TVN_Grid>();
    return Load_Grid_Logged(Grid.get(), Name, What, nullptr, false);
}

}  // namespace

TSolid_MultiMap_Compiler::TSolid_MultiMap_Compiler(std::uint32_t aCommand) : TMultiMap_Compiler(aCommand)
{
    const std::string S = "SOLID_MULTIMAP";
    for (int i = 0; i < Solids; ++i) {
        const std::string n = std::to_string(i + 1);
        const auto k = static_cast<std::size_t>(i);
        Solid_Name[k] = Read_Opt_Filename(S, "FILE_" + n + "_NAME", "");
        // The first two solids short-circuit the option, so no INCLUDE_FILE_1 or INCLUDE_FILE_2 is
        // ever read.
        Solid_Include[k] = i < 2 || Read_Opt_Bool(S, "INCLUDE_FILE_" + n, false);
        Solid_Title[k] = Read_Opt_String(S, "TITLE_" + n, "");
        Solid_Pattern[k] = Read_Opt_Pattern(S, "PATTERN_" + n);
    }
    Use_Upper_Grid = Read_Opt_Bool(S, "USE_UPPER_GRID", false);
    Use_Lower_Grid = Read_Opt_Bool(S, "USE_LOWER_GRID", false);
    Upper_Grid_Name = Read_Opt_Filename(S, "UPPER_GRID_NAME", "");
    Lower_Grid_Name = Read_Opt_Filename(S, "LOWER_GRID_NAME", "");
}

TSolid_MultiMap_Compiler::~TSolid_MultiMap_Compiler() = default;

bool TSolid_MultiMap_Compiler::Process()
{
    // Declared before the first return, so failed checks and the normal end both release the
    // grids.
    TGrids_Freed freed{*this, Upper_Grid, Lower_Grid};
    // Elements is one past the last used index, hence n below is Elements - 1; index 0 stays out
    // of the loops.
    Elements = 1;
    for (std::size_t k = 0; k < Solids; ++k)
        if (Solid_Include[k]) Initialize_Element(Solid_Title[k], Solid_Pattern[k], Solid_Name[k]);
    const int n = Elements - 1;
    const std::string& first_name = Element[1].File_Name;
    for (int i = 2; i <= n; ++i)
        if (!Solid_Files_Same_Dimensions(first_name, Element[static_cast<std::size_t>(i)].File_Name)) return false;
    if (Use_Upper_Grid && !Grid_Solid_Files_Same_XY(Upper_Grid_Name, first_name)) return false;
    if (Use_Lower_Grid && !Grid_Solid_Files_Same_XY(Lower_Grid_Name, first_name)) return false;
    if (!Load_Surface(Use_Upper_Grid, Upper_Grid_Name, "solid multimap upper grid", Upper_Grid) ||
        !Load_Surface(Use_Lower_Grid, Lower_Grid_Name, "solid multimap lower grid", Lower_Grid))
        return false;
    {
        TSolid first;
        if (!Load_Solid_Logged(&first, first_name, "solid multimap first solid", nullptr, false)) return false;
        // Written as a negated test so that a NaN spacing is refused along with zero and negative
        // ones.
        if (!(first.X_Spacing > 0)) {
            Current_Logger->Add("Error: Solid multimap X-spacing must be greater than zero.");
            return false;
        }
        // With a spacing of 100 and Diagram_Radii of 1 the radius is 50, so full-size symbols on
        // neighbouring nodes just touch.
        Max_Radius = first.X_Spacing * Diagram_Radii / 2;
    }
    Current_Logger->Add("Converting solids to grids ...");
    for (int i = 1; i <= n; ++i) {
        TElement& e = Element[static_cast<std::size_t>(i)];
        if (!Solid_Column_Sum_Grid(e.File_Name, e.Grid)) return false;
        Devavu_Percent(i, n);
    }
    if (Zb2D && Project)
        Zb2D->Save_Project_Dimensions(Project->X.Min, Project->X.Max, Project->Y.Min, Project->Y.Max, Project->Z.Min,
                                      Project->Z.Max);
    // The grids are still alive here; they are freed after the result has been computed.
    return Process_Grids();
}

bool TSolid_MultiMap_Compiler::Solid_Column_Sum_Grid(const std::string& Solid_File, std::unique_ptr<TVN_Grid>& Grid)
{
    TSolid solid;
    if (!Load_Solid_Logged(&solid, Solid_File, "solid multimap source solid", nullptr, false)) return false;
    Grid = std::make_unique<TVN_Grid>();
    Copy_Solid_XY_To_Grid(solid, *Grid);
    for (int x = 0; x < solid.X_Nodes; ++x)
        for (int y = 0; y < solid.Y_Nodes; ++y) {
            // A null surface node compares below every voxel: a null top admits none, a null
            // base admits all.
            const double top = Upper_Grid ? Upper_Grid->Node(x, y) : 0;
            // The 0 only fills the variable when there is no surface; the tests below check the
            // pointer first, so it never acts as an elevation.
            const double base = Lower_Grid ? Lower_Grid->Node(x, y) : 0;
            double sum = 0;
            for (int k = 0; k < solid.Z_Nodes; ++k) {
                const double v = solid.Node(x, y, k);
                if (v < Null_Below) continue;
                const double z = solid.Z_Global(k);
                // With top 120 and base 100, voxels at 100, 110 and 120 are summed and one at 130
                // is dropped: both limits are inclusive.
                if (Upper_Grid && !(top >= z)) continue;
                if (Lower_Grid && !(base <= z)) continue;
                sum += v;
            }
            Grid->Save_Node(x, y, sum);
        }
    return true;
}

void Add_Solid_MultiMap_Rows(TCommand_Registry& Registry)
{
    TCommand_Row row;
    row.Commands = {1009};
    row.Outputs = {5};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        if (!Run.Zb2D) return false;
        TSolid_MultiMap_Compiler compiler(1009);
        // Run keeps ownership; the compiler only borrows the pointer for this call.
        compiler.Zb2D = Run.Zb2D.get();
        return compiler.Process();
    };
    Registry.Register(std::move(row));
}
