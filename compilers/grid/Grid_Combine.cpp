/*
 * Implements six operations that load grid files, change or merge their nodes in memory and save
 * one result, and registers a command row for each. Options are read from the settings when a
 * command runs, either by Create, which has to come before Process, or by the row's own step. Work
 * happens on loaded copies, so an operation that fails before its save leaves the output file
 * alone. For five of the rows a shared wrapper then displays the saved grid and may export it; the
 * intersection is drawn as a map instead.
 */
#include "compilers/grid/Grid_Combine.h"

#include "commands/Command_Data_Source.h"
#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/XYZ_Extract.h"
#include "gridding/Neighbour_Queues.h"
#include "gridding/QuadTree.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Maker.h"
#include "modelling/Grid_Size.h"
#include "modelling/Harmonize.h"
#include "modelling/Model_Checks.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/Standby.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

void Say(const std::string& Line) { Current_Logger->Add(Line); }

std::string File(const std::string& Section, const std::string& Key) { return Read_Opt_Filename(Section, Key, ""); }

bool Load(TVN_Grid& Grid, const std::string& File_Name, const std::string& What)
{
    return Load_Grid_Logged(&Grid, File_Name, What, nullptr, true);
}

bool Save(TVN_Grid& Grid, const std::string& File_Name, const std::string& What)
{
    return Save_Grid_Logged(&Grid, File_Name, What, nullptr, true);
}

// Closes the standby on every path.
struct TStandby_Scope {
    // Opens the progress window for as long as the object lives, so an early return or an
    // exception still closes it. Copying is deleted because a second destructor would close the
    // window twice.
    explicit TStandby_Scope(const std::string& Title) { Standby_Show(Title, true); }
    ~TStandby_Scope() { Standby_Close(); }
    TStandby_Scope(const TStandby_Scope&) = delete;
    TStandby_Scope& operator=(const TStandby_Scope&) = delete;
};

// True when the cell names a file inside the project folder: not absolute, and not climbing
// above the folder once "." and ".." are resolved.
bool Stays_In_Folder(const std::string& Folder, const std::string& Name)
{
    const std::filesystem::path p(Name);
    // Root name and root directory are tested apart because Windows has paths with only one of
    // them: "C:a.grd" has a name and no directory, "\a.grd" the reverse. Either would replace part
    // of the base when joined to it.
    if (p.has_root_name() || p.has_root_directory()) return false;
    std::filesystem::path base = std::filesystem::path(Folder).lexically_normal();
    // A folder written with a trailing separator normalizes to a path whose last component is
    // empty. It is dropped so that the comparison below sees the same components with or without
    // the separator.
    if (base.filename().empty()) base = base.parent_path();
    const std::filesystem::path rel = (base / p).lexically_normal().lexically_relative(base);
    // With the folder /p/job, "a/../../x.grd" resolves to /p/x.grd, which is "../x.grd" relative
    // to the base and is refused; "sub/../b.grd" becomes "b.grd" and passes. A name that resolves
    // to the folder itself gives "." and is refused too.
    return !rel.empty() && *rel.begin() != ".." && rel != ".";
}

}  // namespace

// ---- GRID_FADE

void TGrid_Fade_Compiler::Create()
{
    const std::string s = "GRID_FADE";
    Input_File = File(s, "INPUT_FILE");
    Output_File = File(s, "OUTPUT_FILE");
    PreFilter = Read_Opt_Bool(s, "PREFILTER", false);
    PreFilter_Threshold = Read_Opt_Float(s, "PREFILTER_THRESHOLD", 0.0);
    Max_Distance = Read_Opt_Float(s, "MAX_DISTANCE", 0.0);
}

bool TGrid_Fade_Compiler::Process()
{
    TStandby_Scope standby("Performing gradational filtering ...");
    TVN_Grid grid;
    if (!Load(grid, Input_File, "grid-fade input grid")) return false;
    // Runs before the valid nodes are collected, so a node cut here counts as null from then on
    // and can be filled again by the fade from the nodes that remain.
    if (PreFilter)
        for (int i = 0; i < grid.X_Nodes; ++i)
            for (int j = 0; j < grid.Y_Nodes; ++j) {
                const double z = grid.Node(i, j);
                if (!TVN_Grid::Is_Null(z) && z < PreFilter_Threshold) grid.Save_Node(i, j, No_Data_Value);
            }
    // Max_Distance is a percentage: a project size of 5000 with a value of 10 gives a fade
    // distance of 500. Without a project the distance is 0 and the command ends below.
    const double d_max = Project ? Project->Size(Size_2D) * Max_Distance * 0.01 : 0.0;
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (!(d_max > 0)) return false;

    struct TValid {
        double x, y, z;
    };
    // The sources are fixed before any node is filled, which keeps filled values from spreading
    // further than the fade distance.
    std::vector<TValid> valid;
    for (int i = 0; i < grid.X_Nodes; ++i)
        for (int j = 0; j < grid.Y_Nodes; ++j)
            if (!TVN_Grid::Is_Null(grid.Node(i, j))) valid.push_back({grid.X_Global(i), grid.Y_Global(j), grid.Node(i, j)});

    struct TFilled {
        int x, y;
        double z;
    };
    std::vector<TFilled> filled;
    for (int i = 0; i < grid.X_Nodes; ++i) {
        for (int j = 0; j < grid.Y_Nodes; ++j) {
            if (!TVN_Grid::Is_Null(grid.Node(i, j))) continue;
            const double px = grid.X_Global(i), py = grid.Y_Global(j);
            // Starting at the limit with a strict comparison means that a source exactly at the
            // fade distance does not count, and that the first in scan order wins among equally
            // near ones.
            double best = d_max;
            const TValid* source = nullptr;
            // Every null node is compared with the whole list, so the time grows with nulls times
            // valid nodes: 10,000 of each make 100 million distances.
            for (const TValid& v : valid) {
                const double d = std::hypot(v.x - px, v.y - py);
                if (d < best) {
                    best = d;
                    source = &v;
                }
            }
            // The weight falls linearly from 1 at the source to 0 at the limit. A source of 50 at
            // distance 50 with a limit of 200 gives 50 * 150 / 200 = 37.5.
            if (source) filled.push_back({i, j, source->z * Safe_Divide(d_max - best, d_max, 0.0)});
        }
        // A false answer from the progress call abandons the run before anything is saved.
        if (!Standby_Progress(i + 1, grid.X_Nodes)) return false;
    }
    for (const TFilled& f : filled) grid.Save_Node(f.x, f.y, f.z);
    return Save(grid, Output_File, "grid-fade output");
}

// ---- GRID_LIMIT_FILTER

void grid_limit_filter_object::Create()
{
    const std::string s = "GRID_LIMIT_FILTER";
    grid_a_name = File(s, "INPUT_GRID_A");
    grid_b_name = File(s, "INPUT_GRID_B");
    grid_c_name = File(s, "OUTPUT_GRID");
    low_pass = Read_Opt_Bool(s, "LOW_PASS", false);
    truncation_type = Read_Opt_Int(s, "TRUNCATION_TYPE", 0);
    user_defined_z_value = Read_Opt_Float(s, "Z_VALUE", 0.0);
}

bool grid_limit_filter_object::process()
{
    Say("Performing grid filtering ...");
    TVN_Grid a;
    if (!Load(a, grid_a_name, "grid-limit input A")) return false;
    // Held by an owning pointer because Harmonize_Grid is handed the pointer itself. Take no
    // reference to the grid before that call; read it through b afterwards.
    auto b = std::make_unique<TVN_Grid>();
    if (!Load(*b, grid_b_name, "grid-limit input B")) return false;
    // Has to succeed before the loop, which uses the same i and j for both grids.
    if (!Harmonize_Grid(grid_b_name, grid_a_name, b, Grid_Dimensions(a))) return false;
    for (int i = 0; i < a.X_Nodes; ++i)
        for (int j = 0; j < a.Y_Nodes; ++j) {
            const double za = a.Node(i, j);
            // A null in A stays null, whatever B holds there.
            if (TVN_Grid::Is_Null(za)) continue;
            const double zb = b->Node(i, j);
            if (TVN_Grid::Is_Null(zb)) {
                a.Save_Node(i, j, No_Data_Value);
                continue;
            }
            // Equal values never count as passing. With low_pass, a node of 120 against a B of 100
            // is truncated while one of 90 is kept; without it, the 90 is truncated and the 120
            // kept.
            if (!(low_pass ? za > zb : za < zb)) continue;
            switch (truncation_type) {
            case 0: a.Save_Node(i, j, zb); break;
            case 1: a.Save_Node(i, j, No_Data_Value); break;
            case 2: a.Save_Node(i, j, user_defined_z_value); break;
            default: break;
            }
        }
    b.reset();
    return Save(a, grid_c_name, "grid-limit output");
}

// ---- GRID_INTERSECT

TGrid_Intersect_Compiler::TGrid_Intersect_Compiler() = default;
TGrid_Intersect_Compiler::~TGrid_Intersect_Compiler() { Free_Grids(); }

// May be called repeatedly: the pointers are reset to null after the deletes, and deleting null
// does nothing. Process calls it at both ends and the destructor once more.
void TGrid_Intersect_Compiler::Free_Grids()
{
    delete Grid_A;
    delete Grid_B;
    delete Grid_C;
    Grid_A = Grid_B = Grid_C = nullptr;
}

void TGrid_Intersect_Compiler::Create()
{
    const std::string s = "GRID_INTERSECT";
    Grid_A_Name = File(s, "GRID_A");
    Grid_B_Name = File(s, "GRID_B");
    Grid_C_Name = File(s, "GRID_C");
    Cutoff = Read_Opt_Float(s, "CUTOFF", 0.0);
}

bool TGrid_Intersect_Compiler::Process()
{
    Say("Computing grid intersections ...");
    // The three pointers are overwritten below, so grids still held in them must be released
    // first.
    Free_Grids();
    // Frees the working grids on every return below and when an exception passes. It holds a
    // reference to the compiler, which outlives this local.
    struct TFree {
        TGrid_Intersect_Compiler& c;
        ~TFree() { c.Free_Grids(); }
    } free_on_exit{*this};
    Grid_A = new TVN_Grid;
    Grid_B = new TVN_Grid;
    if (!Load(*Grid_A, Grid_A_Name, "grid-intersection input grid A")) return false;
    if (!Load(*Grid_B, Grid_B_Name, "grid-intersection input grid B")) return false;
    // Nothing is resampled here: the lattices must agree already, since the loop pairs nodes by
    // index alone.
    if (!Grids_Same_Dimensions(*Grid_A, Grid_A_Name, *Grid_B, Grid_B_Name)) return false;
    Grid_C = new TVN_Grid;
    const TVN_Grid& a = *Grid_A;
    Grid_C->Set_Dimensions_And_Allocate_Grid_Memory(a.X_Min, a.X_Spacing, a.X_Nodes, a.Y_Min, a.Y_Spacing, a.Y_Nodes);
    // The allocation call receives origin, spacing and counts but no maxima, so these are copied
    // to give C the same extent as A.
    Grid_C->X_Max = a.X_Max;
    Grid_C->Y_Max = a.Y_Max;
    Grid_C->Unitz = a.Unitz;
    bool any = false;
    for (int i = 0; i < a.X_Nodes; ++i)
        for (int j = 0; j < a.Y_Nodes; ++j) {
            const double za = a.Node(i, j), zb = Grid_B->Node(i, j);
            double zc = No_Data_Value;
            // The cutoff is inclusive. Values of 100 and 98.5 with a cutoff of 2 store 1.5; a
            // cutoff of 0 keeps only equal nodes, stored as 0, and a negative one matches nothing.
            if (!TVN_Grid::Is_Null(za) && !TVN_Grid::Is_Null(zb) && std::fabs(za - zb) <= Cutoff) {
                zc = std::fabs(za - zb);
                any = true;
            }
            Grid_C->Save_Node(i, j, zc);
        }
    if (!any) return false;
    return Save(*Grid_C, Grid_C_Name, "grid-intersection output");
}

// ---- GRIDGLOM

bool Grid_Glom(const std::string& Host_File, const std::string& Donor_File, const std::string& Output_File,
               bool Null_Is_Null, double Null_Value)
{
    Say("Replacing grid nodes with donor nodes ...");
    // The fixed threshold lies just above -1e27, so a node holding that marker fails the strict
    // test below while ordinary values pass. Otherwise Null_Value decides: with 0, only positive
    // donor nodes are pasted.
    const double threshold = Null_Is_Null ? -9.99999e26 : Null_Value;
    TVN_Grid host;
    if (!Load(host, Host_File, "grid-glom host grid")) return false;
    auto donor = std::make_unique<TVN_Grid>();
    if (!Load(*donor, Donor_File, "grid-glom donor grid")) return false;

    // The best donor found so far for one host node. The starting distance of 1e27 marks a slot
    // that no donor node has reached, which the paste recognizes by its test against 1e26.
    struct TSlot {
        double Distance = 1e27;
        double Z = 0;
    };
    // One slot per host node, indexed as x * Y_Nodes + y; with 50 Y nodes, node (3, 7) is slot
    // 157. The factors are widened first so that the product of a large grid does not overflow
    // int. The paste loop must use the same index.
    std::vector<TSlot> slots(static_cast<std::size_t>(host.X_Nodes) * static_cast<std::size_t>(host.Y_Nodes));
    for (int i = 0; i < donor->X_Nodes; ++i)
        for (int j = 0; j < donor->Y_Nodes; ++j) {
            const double z = donor->Node(i, j);
            if (!(z > threshold)) continue;
            const double x = donor->X_Global(i), y = donor->Y_Global(j);
            if (x < host.X_Min || x > host.X_Max || y < host.Y_Min || y > host.Y_Max) continue;
            const int hx = host.X_Local(x), hy = host.Y_Local(y);
            if (!host.Inside(hx, hy)) continue;
            const double d = std::hypot(x - host.X_Global(hx), y - host.Y_Global(hy));
            TSlot& slot = slots[static_cast<std::size_t>(hx) * host.Y_Nodes + hy];
            // Donors at distances 3 and 2 from the same host node leave the value of the second.
            // On a tie the donor scanned first stays.
            if (d < slot.Distance) slot = {d, z};
        }
    // The slots hold everything the paste needs, so the donor's memory is released early.
    donor.reset();
    for (int i = 0; i < host.X_Nodes; ++i)
        for (int j = 0; j < host.Y_Nodes; ++j) {
            const TSlot& slot = slots[static_cast<std::size_t>(i) * host.Y_Nodes + j];
            // A host node that no donor node fell on keeps its own value, so a donor coarser than
            // the host replaces only scattered nodes.
            if (slot.Distance < 1e26) host.Save_Node(i, j, slot.Z);
        }
    host.MetaData.clear();
    return Save(host, Output_File, "grid-glom output");
}

// ---- GRID_REPLACE_FILTER

bool Grid_Replace(TSuperGrid* Datasheet, int X_Column, int Y_Column, int Z_Column, const std::string& Input_File,
                  const std::string& Output_File)
{
    Say("Replacing grid nodes with XYZ points ...");
    TParticles points;
    if (!Datasheet_XYZ_To_Particles(Datasheet, X_Column, Y_Column, Z_Column, -1, -1, 1, false, points, ""))
        return false;
    TVN_Grid grid;
    if (!Load(grid, Input_File, "grid-replace input grid")) {
        Devavu_Error("Unable to load " + Input_File + " grid file.", 0);
        return false;
    }
    for (int k = 0; k < points.Population; ++k) {
        const int x = grid.X_Local(points.X3.Dat[k]), y = grid.Y_Local(points.Y3.Dat[k]);
        // Points that fall outside the grid are skipped without failing the command. Points on the
        // same node overwrite each other in order, so the last one stays.
        if (grid.Inside(x, y)) grid.Save_Node(x, y, points.Z3.Dat[k]);
        Devavu_Percent(k + 1, points.Population);
    }
    grid.MetaData.clear();
    return Save(grid, Output_File, "grid-replace output");
}

// ---- GRID_MOSAIC

bool Grid_Mosaic(TSuperGrid* Datasheet, int Column, const std::string& Output_File)
{
    if (!Datasheet) return false;
    TParticles points;
    points.Initialize(XYZ_Particles);
    int n = 0;
    const std::string folder = Project ? Project->Folder() : std::string();
    for (int row = 1; row < Datasheet->RowCount(); ++row) {
        const std::string cell = Trim(Datasheet->Cells(Column, row));
        if (cell.empty()) continue;
        // Checked before the load, so a refused name is never opened. One bad name ends the whole
        // mosaic and nothing is written.
        if (!Stays_In_Folder(folder, cell)) {
            Say("Error: The grid file name in row " + std::to_string(row) + " (" + cell +
                ") lies outside the project folder.");
            return false;
        }
        TVN_Grid grid;
        // Folder and cell are joined as plain text, so the project folder has to end with a
        // separator.
        if (!Load(grid, folder + cell, "mosaic input grid")) return false;
        // Counts the grids loaded; the count is also the number of neighbours asked for at each
        // output node.
        ++n;
        Say("Scanning " + cell + " ...");
        // Null nodes are added as well: they take part in the extent of the merged points, and the
        // search below passes over them.
        for (int i = 0; i < grid.X_Nodes; ++i)
            for (int j = 0; j < grid.Y_Nodes; ++j) points.Add_XYZ(0, grid.X_Global(i), grid.Y_Global(j), grid.Node(i, j));
        // The tree's bounds are built from these minima and maxima, so they must be current once
        // the last grid is in.
        TParticles::RecalcRealStats(points.X3);
        TParticles::RecalcRealStats(points.Y3);
    }
    if (n == 0 || points.Population == 0) {
        Say("Error: No grid files are listed for the mosaic.");
        return false;
    }
    // The rectangle takes the larger Y second and the smaller Y last.
    const TXYRect bounds{points.X3.Min, points.Y3.Max, points.X3.Max, points.Y3.Min};
    const std::unique_ptr<TQTree> tree = TQTree::Build(bounds, static_cast<std::size_t>(points.Population),
                                                       points.X3.Dat.data(), points.Y3.Dat.data(),
                                                       points.Z3.Dat.data());
    if (!Particles_Grid_Dimensions(points)) return false;
    TVN_Grid out;
    // The lattice comes from the shared Grid_Block, so the dimension step above has to succeed
    // first.
    out.Set_Dimensions_And_Allocate_Grid_Memory(Grid_Block);
    out.Data.Fill(No_Data_Value);
    Say("Creating output grid ...");
    TXYNodeArray near;
    for (int i = 0; i < out.X_Nodes; ++i) {
        for (int j = 0; j < out.Y_Nodes; ++j) {
            // One neighbour per input grid is requested. Where three grids share a node position
            // and two are null there, the third can still supply the value. The loop takes the
            // first non-null one, and if all of those found are null the output node stays null.
            const int found = tree->FindPoints(n, {out.X_Global(i), out.Y_Global(j)}, near);
            for (int k = 0; k < found; ++k)
                if (near[k].Z > -1e27) {
                    out.Save_Node(i, j, near[k].Z);
                    break;
                }
        }
        Devavu_Percent(i + 1, out.X_Nodes);
    }
    return Save(out, Output_File, "mosaic grid");
}

// ---- the executor's rows

namespace {


// The member's step; after a true result the output grid is shown and, when Exported, exported.
TCommand_Row Combine_Row(int Command, std::string Section, std::string Output_Key, bool Exported,
                         std::function<bool(TCommand_Context&)> Step)
{
    TCommand_Row row;
    row.Commands = {Command};
    // Section, key and step are moved into the body, which runs long after this function has
    // returned.
    row.Body = [Section = std::move(Section), Output_Key = std::move(Output_Key), Exported,
                Step = std::move(Step)](TMaster_Compiler& Run, TCommand_Context& Context) {
        bool done = false;
        // A step that raises or returns false ends the command here, so an older output file is
        // neither shown nor exported.
        if (!Run_Guarded_Step([&] { done = Step(Context); }) || !done) return false;
        bool ok = Run.Display_Output_Grid(Section, Output_Key);
        // The export stands on the left of the && so that it runs even when the display failed;
        // the command then still reports false.
        if (Exported) ok = Export_If_Asked(File(Section, Output_Key)) && ok;
        return ok;
    };
    return row;
}

// Sources 1 and 2 are loaded into a sheet of their own; with any other value the caller keeps the
// sheet of the command context.
bool External_Source(const std::string& Section)
{
    const int source = Read_Opt_Int(Section, "DATA_SOURCE", 0);
    return source == 1 || source == 2;
}

}  // namespace

bool Export_If_Asked(const std::string& Grid_File)
{
    // An export that is switched off counts as success, so that the caller can combine the result
    // with its own.
    if (!Read_Opt_Bool("GRID_EXPORT", "EXPORT", false)) return true;
    const TExecutor_Services& s = Executor_Services();
    if (!Service_Ready(s.Export_Grid, "The grid export")) return false;
    return s.Export_Grid(Read_Opt_Int("GRID_EXPORT", "EXPORT_CMD", 0), Grid_File);
}

void Add_Grid_Combine_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Combine_Row(986, "GRID_FADE", "OUTPUT_FILE", true, [](TCommand_Context&) {
        TGrid_Fade_Compiler c;
        c.Create();
        return c.Process();
    }));
    Registry.Register(Combine_Row(298, "GRID_LIMIT_FILTER", "OUTPUT_GRID", true, [](TCommand_Context&) {
        grid_limit_filter_object c;
        c.Create();
        return c.process();
    }));
    // Has its own row because the result is drawn with Map_Grid_File and is not exported.
    TCommand_Row intersect;
    intersect.Commands = {960};
    intersect.Outputs = {5};
    intersect.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TGrid_Intersect_Compiler c;
        c.Create();
        bool done = false;
        if (!Run_Guarded_Step([&] { done = c.Process(); }) || !done) return false;
        std::string file = c.Grid_C_Name;
        return Run.Map_Grid_File(file);
    };
    Registry.Register(std::move(intersect));
    Registry.Register(Combine_Row(1036, "GRIDGLOM", "OUTPUT_GRID", true, [](TCommand_Context&) {
        const std::string s = "GRIDGLOM";
        return Grid_Glom(File(s, "HOST_GRID"), File(s, "DONOR_GRID"), File(s, "OUTPUT_GRID"),
                         Read_Opt_Bool(s, "NULL_IS_NULL", false), Read_Opt_Float(s, "NULL_VALUE", 0.0));
    }));
    Registry.Register(Combine_Row(307, "GRID_REPLACE_FILTER", "OUTPUT_GRID", true, [](TCommand_Context& Context) {
        const std::string s = "GRID_REPLACE_FILTER";
        int x = Read_Opt_Int("MAP", "X_COLUMN", 0), y = Read_Opt_Int("MAP", "Y_COLUMN", 0),
            z = Read_Opt_Int("MAP", "Z_COLUMN", 0);
        // Owns the loaded sheet and must live until Grid_Replace returns, since sheet is only a
        // plain pointer to it.
        std::unique_ptr<TSuperGrid> loaded;
        TSuperGrid* sheet = Context.Grid;
        if (External_Source(s)) {
            int g = -1;
            if (!Load_XYZ_Source(s, false, loaded, x, y, z, g, false, "DATA_SOURCE")) return false;
            sheet = loaded.get();
        }
        return Grid_Replace(sheet, x, y, z, File(s, "INPUT_GRID"), File(s, "OUTPUT_GRID"));
    }));
    Registry.Register(Combine_Row(301, "GRID_MOSAIC", "OUTPUT_GRID", false, [](TCommand_Context& Context) {
        const std::string s = "GRID_MOSAIC";
        int column = Read_Opt_Int(s, "INPUT_COLUMN", 0);
        // Keeps the loaded sheet alive during the mosaic; it stays empty when the context's own
        // sheet is used.
        std::unique_ptr<TSuperGrid> loaded;
        TSuperGrid* sheet = Context.Grid;
        if (External_Source(s)) {
            if (!Load_Value_Column_Source(s, loaded, column, "INPUT_COLUMN", column)) return false;
            sheet = loaded.get();
        }
        return Grid_Mosaic(sheet, column, File(s, "OUTPUT_GRID"));
    }));
}
