/*
 * Builds a grid from control points and the project's gridding options. Create_Grid_Model checks
 * the method, prepares a copy of the points and runs one or two passes through Make_Grid, which
 * transforms the points, runs the chosen method, undoes the transforms and applies the filters.
 * Kriging, hybrid and colour gridding are longer routes that reuse the same helpers. The shared
 * state is Grid_Block, which sets limits and spacing, and Faults, whose segments must be prepared
 * before a faulted method runs. A null grid means failure.
 */
#include "modelling/Grid_Maker.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/VNFiles_OS.h"
#include "datasheet/Particle_Core.h"
#include "gridding/Faults.h"
#include "gridding/Segment_Sequencer.h"
#include "gridding/Trend_Surface.h"
#include "gridding/VN_Grid.h"
#include "modelling/GeoStat_Core.h"
#include "modelling/Grid_Filters.h"
#include "modelling/Grid_Methods.h"
#include "modelling/Grid_Size.h"
#include "modelling/Krig_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Model_Math.h"
#include "modelling/Vario_Edit.h"
#include "modelling/Vario_Matrix.h"
#include "settings/Clock.h"
#include "settings/Devavu.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

// The lattice that the helpers here read instead of taking it as an argument, so it must be set
// before a grid is made. Each axis is minimum, maximum, spacing and node count; the start value
// spans 0 to 100 by 10, which is 100 / 10 + 1 = 11 nodes.
blok_type Grid_Block{0, 100, 10, 11, 0, 100, 10, 11};

namespace {

void Say(const std::string& line) { Current_Logger->Add(line); }

// An error the user must see: the message window when there is one, else the log.
void Report_Error(const std::string& text)
{
    if (Devavu)
        Devavu_Error(text, 0);
    else
        Say("Error: " + text);
}

std::string Two_Decimals(const std::string& format, double value) { return Format_Args(format, {value}); }

void Refresh_Z_Range(TVN_Grid& grid)
{
    double lo = 0, hi = 0;
    Init_Real_Range(lo, hi);
    for (int x = 0; x < grid.X_Nodes; ++x)
        for (int y = 0; y < grid.Y_Nodes; ++y) Update_Real_Range(lo, hi, grid.Node(x, y));
    grid.Z_Min = lo;
    grid.Z_Max = hi;
}

std::unique_ptr<TVN_Grid> Flat_Grid(double value)
{
    auto grid = std::make_unique<TVN_Grid>();
    grid->Set_Dimensions_And_Allocate_Grid_Memory(Grid_Block);
    grid->Initialize(value);
    return grid;
}

// Every non-null node held within [low, high].
void Truncate_To_Range(TVN_Grid& grid, double low, double high)
{
    for (int x = 0; x < grid.X_Nodes; ++x)
        for (int y = 0; y < grid.Y_Nodes; ++y) {
            const double v = grid.Node(x, y);
            // A null lies far below low and would otherwise be raised to it, turning a blank into
            // data.
            if (TVN_Grid::Is_Null(v)) continue;
            if (v < low) grid.Data[x][y] = low;
            else if (v > high) grid.Data[x][y] = high;
        }
    Refresh_Z_Range(grid);
}

// A new grid over the block that carries the fault segments of the pass: the neighbour
// searches of the methods test the grid's own segments.
std::unique_ptr<TVN_Grid> Block_Grid(bool faulted)
{
    auto grid = std::make_unique<TVN_Grid>();
    grid->Set_Dimensions_And_Allocate_Grid_Memory(Grid_Block);
    if (faulted && Faults) grid->Fault_Segments = Faults->Segments;
    return grid;
}

// Without faults the creator builds its own grid. With faults the grid is made first, because the
// segments have to be on it before interpolation starts. The unique_ptr is passed on by reference,
// so the interpolation may replace or drop the grid, and callers must test for null.
std::unique_ptr<TVN_Grid> Method_Grid(TParticles& points, int code, bool faulted)
{
    if (!faulted) return Create_Grid_By_Method(points, code, Grid_Block, faulted);
    std::unique_ptr<TVN_Grid> grid;
    try {
        grid = Block_Grid(faulted);
    } catch (const std::exception& e) {
        Say(std::string("Error: ") + e.what());
        Say("Error: Unable to interpolate grid.");
        return nullptr;
    }
    Interpolate_Grid_By_Method(points, code, faulted, grid);
    return grid;
}

std::unique_ptr<TVN_Grid> Krige(TParticles& points, TGeoStat& gs, int vario_type, int neighbors, bool faulted)
{
    if (!faulted) return Create_Kriged_Grid(points, gs, vario_type, neighbors, faulted, Grid_Block);
    try {
        std::unique_ptr<TVN_Grid> grid = Block_Grid(faulted);
        Interpolate_Kriging(*grid, points, gs, vario_type, neighbors, faulted);
        return grid;
    } catch (const std::exception& e) {
        Report_Error(std::string(e.what()) + " - unable to create grid.");
        return nullptr;
    }
}

// The fit works on a copy, so the caller's points keep their values whatever it does to its own.
std::unique_ptr<TVN_Grid> Trend_Grid(TParticles& points, int order)
{
    Trend_Object trend;
    trend.Particles.Copy_Particles(points);
    return trend.Polynomial_To_Grid(order, Grid_Block.X_Min, Grid_Block.Y_Min, Grid_Block.X_Nodes, Grid_Block.Y_Nodes,
                                    Grid_Block.X_Spacing, Grid_Block.Y_Spacing);
}

// The polynomial grid over the block, and the points' Z3 become their residuals from it.
bool Polynomial_Residuals(TParticles& points, int order, std::unique_ptr<TVN_Grid>& polynomial)
{
    Trend_Object trend;
    trend.Particles.Copy_Particles(points);
    // The fit leaves the points in data units again, ready for the residuals.
    polynomial = trend.Polynomial_To_Grid(order, Grid_Block.X_Min, Grid_Block.Y_Min, Grid_Block.X_Nodes,
                                          Grid_Block.Y_Nodes, Grid_Block.X_Spacing, Grid_Block.Y_Spacing);
    // The residuals need the fit above to have run, with the same order. Points is written only
    // after both succeed, so a failure leaves the caller's Z3 alone. Adding the polynomial grid to
    // a grid of these residuals brings back the surface.
    if (!polynomial || !trend.Change_Z_Values_To_Residuals(order)) return false;
    points.Z3 = trend.Particles.Z3;
    return true;
}

// Grids the departures from the trend and returns them as they are; the polynomial is dropped, not
// added back. The copy is needed because Polynomial_Residuals overwrites Z3.
std::unique_ptr<TVN_Grid> Trend_Residual_Grid(TParticles& points, int order, bool faulted)
{
    TParticles residuals;
    std::unique_ptr<TVN_Grid> polynomial;
    residuals.Copy_Particles(points);
    if (!Polynomial_Residuals(residuals, order, polynomial)) return nullptr;
    return Create_Grid_By_Method(residuals, gmSimple_Inverse_Distance, Grid_Block, faulted);
}

std::unique_ptr<TVN_Grid> Plane_Grid(TParticles& points)
{
    TPlane_Fit plane;
    plane.Particles.Copy_Particles(points);
    return plane.Polynomial_To_Grid(Grid_Block.X_Min, Grid_Block.Y_Min, Grid_Block.X_Nodes, Grid_Block.Y_Nodes,
                                    Grid_Block.X_Spacing, Grid_Block.Y_Spacing);
}

// A + B node by node (null where either is null) into a grid with empty metadata.
std::unique_ptr<TVN_Grid> Add_Grids(const TVN_Grid& a, const TVN_Grid& b)
{
    auto sum = std::make_unique<TVN_Grid>();
    if (!Grid_Math(a, "polynomial grid", mmMod_Plus_Mod, 0, &b, "residual grid", sum.get(), 0, No_Data_Value,
                   No_Data_Value))
        return nullptr;
    return sum;
}

// Grid math on files, null wherever an input is null.
bool Math_Files(const std::string& a, TModMath operation, double constant, const std::string& b,
                const std::string& out)
{
    return Grid_Math_Files(a, operation, constant, b, out, 0, No_Data_Value, No_Data_Value);
}

// Indexed by Decluster_Method, so the order must follow the codes 0 to 4.
const char* const Decluster_Method_Lines[5] = {"  Method: Automatic", "  Method: Closest Point",
                                               "  Method: Distance Weighted", "  Method: Highest Value",
                                               "  Method: Lowest Value"};

// Indexed by the polynomial order, 0 being automatic; callers clamp the order to 0..7 first.
const char* const Polyenhance_Lines[8] = {"Polyenhance Automatic", "Polyenhance 1st Order", "Polyenhance 2nd Order",
                                          "Polyenhance 3rd Order", "Polyenhance 4th Order", "Polyenhance 5th Order",
                                          "Polyenhance 6th Order", "Polyenhance 7th Order"};

// The smoothing options, read together once per Make_Grid call. Last decides whether smoothing
// runs before the distance and polygon filters or after them.
struct TSmoothing {
    bool On, Last;
    int Method, Size, Passes;
    bool Exclude;
    double Exclude_Min, Exclude_Max;
    bool Nulls;

    static TSmoothing Read()
    {
        TSmoothing s{};
        s.On = Read_Opt_Bool("GRIDDING", "SMOOTH", false);
        s.Last = Read_Opt_Bool("GRIDDING", "SMOOTH_LAST", false);
        s.Method = Read_Opt_Int("GRIDDING", "SMOOTHING_METHOD", 0);
        s.Size = Read_Opt_Int("GRIDDING", "SMOOTHING_FILTER_SIZE", 0);
        s.Passes = Read_Opt_Int("GRIDDING", "SMOOTHING_PASSES", 0);
        s.Exclude = Read_Opt_Bool("GRIDDING", "SMOOTHING_EXCLUDE_BASED_ON_Z", false);
        s.Exclude_Min = Read_Opt_Float("GRIDDING", "SMOOTHING_EXCLUDE_Z_MIN", 0);
        s.Exclude_Max = Read_Opt_Float("GRIDDING", "SMOOTHING_EXCLUDE_Z_MAX", 0);
        s.Nulls = Read_Opt_Bool("GRIDDING", "SMOOTH_NULL_NODES", false);
        return s;
    }
};

// Removes the file when it goes out of scope.
struct TTemp_File {
    std::string Name;
    explicit TTemp_File(std::string name) : Name(std::move(name)) {}
    // Not copyable: the destructor of a copy would delete the file while the original still needs
    // it.
    TTemp_File(const TTemp_File&) = delete;
    TTemp_File& operator=(const TTemp_File&) = delete;
    ~TTemp_File() { std::remove(Name.c_str()); }
};

// Removes the files when it goes out of scope.
struct TTemp_Files {
    std::vector<std::string> Names;
    // The reference points into Names and may dangle after the next Add, so callers store the name
    // as a string of their own.
    const std::string& Add(std::string name) { return Names.emplace_back(std::move(name)); }
    TTemp_Files() = default;
    TTemp_Files(const TTemp_Files&) = delete;
    TTemp_Files& operator=(const TTemp_Files&) = delete;
    ~TTemp_Files()
    {
        for (const std::string& n : Names) std::remove(n.c_str());
    }
};

struct TMethod_Name {
    int Code;
    const char* Name;
};

// The methods GRIDDING METHOD offers, with the captions of their option pages.
const TMethod_Name Method_Names[] = {
    {gmTriangulation, "Triangulation"},   {gmInverse_Distance, "Inverse Distance"},
    {gmTrend_Polynomial, "Trend Polynomial"}, {gmTrend_Residuals, "Trend Residuals"},
    {gmKriging, "Kriging"},               {gmDirectional, "Directional"},
    {gmDistance_To_Point, "Distance to Point"}, {gmClosest_Point, "Closest Point"},
    {gmHybrid, "Hybrid"},                 {gmCumulative, "Cumulative"},
    {gmSample_Density, "Sample Density"}, {gmDip, "Dip"},
    {gmPlane, "Plane"},                   {gmRadial_Basis, "Radial Basis"},
    {gmABOS, "ABOS"},
};

bool Offered_Method(int code)
{
    return std::any_of(std::begin(Method_Names), std::end(Method_Names), [code](const TMethod_Name& m) { return m.Code == code; });
}

// A method code the table does not offer: the error line, refused before any point is
// touched; else empty.
std::string Method_Code_Error(int method)
{
    if (Offered_Method(method)) return {};
    std::string list;
    for (const TMethod_Name& m : Method_Names) list += (list.empty() ? "" : ", ") + std::to_string(m.Code) + " " + m.Name;
    return "Error: Gridding method " + std::to_string(method) + " is not one of " + list + " (GRIDDING METHOD).";
}

// Inverse distance over the nearest points (not by sectors) with no point to take would give a
// grid of nulls: refused, with the error line, before it runs.
bool Inverse_Points_Refused()
{
    // The count matters only without sector search, so it is not checked with it. True means
    // refused; as the default is 0, a missing option is refused too.
    if (Read_Opt_Bool("GRIDDING", "SECTOR_SEARCH", false)) return false;
    const int points = Read_Opt_Int("GRIDDING", "INVERSE_POINTS", 0);
    if (points >= 1) return false;
    Say("Error: GRIDDING INVERSE_POINTS is " + std::to_string(points) +
        "; inverse-distance gridding needs 1 or more nearest points.");
    return true;
}

}  // namespace

int Gridding_Method_Minimum_Points(int Method)
{
    // A triangle or a sloping trend needs three points. Create_Grid_Model applies the minimum
    // after declustering, when the count is final.
    return Method == gmTriangulation || Method == gmTrend_Polynomial || Method == gmTrend_Residuals ? 3 : 1;
}

TGrid_Maker::TGrid_Maker(std::uint32_t A_Command, TSuperGrid* A_SuperGrid) : Command(A_Command), SuperGrid(A_SuperGrid)
{
    Add_XYZ = Read_Opt_Bool("ADD_XYZ", "ACTIVE", false);
    Decluster = Read_Opt_Bool("DECLUSTER_XYZ", "ACTIVE", false);
    Decluster_Method = Read_Opt_Int("DECLUSTER_XYZ", "METHOD", 0);
    Decluster_Report = Read_Opt_Bool("DECLUSTER_XYZ", "REPORT", false);
    const double x_spacing = Project ? Project->X.Spacing : Grid_Block.X_Spacing;
    // RESOLUTION is a percentage of the X spacing: 50 with a spacing of 20 gives 50 * 20 * 0.01 =
    // 10 map units.
    Decluster_Resolution = Read_Opt_Float("DECLUSTER_XYZ", "RESOLUTION", 0) * x_spacing * 0.01;
    Faulted = Read_Opt_Bool("GRIDDING", "FAULTED", false);
    Gridding_Method = Read_Opt_Int("GRIDDING", "METHOD", 0);
}

// Cuts the faults into segments for the coming pass and settles whether it is faulted. Without a
// first grid the points are used to place them; on the second pass the grid of the first one is.
// Faulted ends false whenever no segment remains, and the methods then take their unfaulted route.
void TGrid_Maker::Prepare_Faults(const TParticles& Points, const TVN_Grid* First_Pass)
{
    if (!First_Pass)
        Faulted = Faults_To_Point_Segments(Points, Grid_Block.X_Min, Grid_Block.X_Max, Grid_Block.Y_Min,
                                           Grid_Block.Y_Max);
    else
        Faults_To_Grid_Segments(First_Pass);
    if (Faults && !Faults->Segments.empty()) {
        // The builders leave pieces in the order they were cut: chain every fault's pieces
        // into runs so that each segment joins the next.
        const TTriSegment_List pieces = Faults->Segments;
        // Fault ids in order of first appearance: pieces 7, 7, 3, 7 give 7, 3. The rebuilt list
        // holds each fault's segments together in that order.
        std::vector<std::int32_t> ids;
        for (const TTriSegment& s : pieces)
            if (std::find(ids.begin(), ids.end(), s.FaultId) == ids.end()) ids.push_back(s.FaultId);
        Faults->Segments.clear();
        for (const std::int32_t id : ids) {
            TSegment_Sequencer sequencer(Grid_Block.X_Spacing * 0.1);
            for (const TTriSegment& s : pieces)
                if (s.FaultId == id) sequencer.Add_Segment(s.P1, s.P2);
            if (!sequencer.Process()) continue;
            // A chain of n points yields n - 1 segments, each starting where the last ended; a
            // chain of one point yields none.
            for (const std::vector<xyz_type>& chain : sequencer.Chains)
                for (std::size_t k = 1; k < chain.size(); ++k)
                    Faults->Segments.push_back(TTriSegment{id, chain[k - 1], chain[k]});
        }
    }
    if (!Faults || Faults->Segments.empty()) Faulted = false;
    if (Faulted)
        Say("Faulting = Active (" + std::to_string(Faults->Segments.size()) + " Segments)");
    else
        Say("No faulting.");
}

std::unique_ptr<TVN_Grid> TGrid_Maker::Create_Grid_Model(const TParticles& Particles, const std::string& Grid_Name,
                                                         TSuperGrid* Ledger)
{
    (void)Ledger;
    if (const std::string refused = Method_Code_Error(Gridding_Method); !refused.empty()) {
        Say(refused);
        return nullptr;
    }
    // The steps below change the points, so they work on a copy and the caller's set stays as it
    // was.
    TParticles points;
    points.Copy_Particles(Particles);
    points.block_size = Particles.block_size;

    if (Add_XYZ && Command != 81 && Command != 757) {
        TParticles more;
        more.Copy_Particles(points);
        // A failure leaves the points as they were.
        if (more.Add_External_XYZ()) points.Copy_Particles(more);
    }
    // Kept in a member because Make_Grid later records it in the metadata. Dip gridding is never
    // declustered.
    Declustered = Decluster && Gridding_Method != gmDip;
    if (Declustered) {
        TDecluster_Grid cells{};
        if (Project) {
            cells = {Project->X.Min, Project->X.Spacing, Project->Y.Min, Project->Y.Spacing};
        } else {
            cells = {Grid_Block.X_Min, Grid_Block.X_Spacing, Grid_Block.Y_Min, Grid_Block.Y_Spacing};
        }
        bool ok = false;
        try {
            ok = points.Decluster_XYZ(Decluster_Method, Decluster_Resolution, Decluster_Report, SuperGrid, false, cells);
        } catch (const Exception& e) {
            Say("Error: " + std::string(e.what()));
        }
        if (!ok) return nullptr;
    }
    points.Finalize(0, false, true, "");
    // Checked after external points and declustering have changed the count, so it applies to the
    // points that will be gridded.
    if (points.Population < Gridding_Method_Minimum_Points(Gridding_Method)) {
        Report_Error("Unable to generate surface.  Only " + std::to_string(points.Population) + " point(s)" +
                     (Declustered ? " - After Declustering." : "."));
        return nullptr;
    }
    // Sizing waits for the final points and comes before Prepare_Faults, which cuts the faults
    // with the Grid_Block limits.
    if (Set_Dimensions && !Particles_Grid_Dimensions(points)) return nullptr;

    std::unique_ptr<TVN_Grid> grid;
    // Normally one pass. A second runs only with DOUBLE_GRIDDING and while Faulted is still true
    // after the first, since Prepare_Faults may have cleared it.
    for (int pass = 1; pass <= 2; ++pass) {
        if (Faulted) Prepare_Faults(points, pass == 2 ? grid.get() : nullptr);
        std::unique_ptr<TVN_Grid> made = Z_Equals_Color ? Color_Channel_Grid(points) : Make_Grid(points, Grid_Name);
        // The first pass of double gridding only places the faults on a surface.
        grid = std::move(made);
        if (!grid) return nullptr;
        if (!(pass == 1 && Faulted && Read_Opt_Bool("GRIDDING", "DOUBLE_GRIDDING", false))) break;
    }

    grid->Faulted = Faulted;
    // Both lines go in at the front, so the blank one is inserted first and ends up second,
    // between the file line and the method's own lines.
    grid->MetaData.insert(grid->MetaData.begin(), "");
    grid->MetaData.insert(grid->MetaData.begin(),
                          "File: " + Grid_Name + " - " + DateTime_To_Text(Now_DateTime(), User_Format));
    return grid;
}

// Expects points already transformed by Make_Grid and returns a grid in those same units; adding
// the polynomial back and undoing logarithms are left to Make_Grid.
std::unique_ptr<TVN_Grid> TGrid_Maker::Run_Method(TParticles& Points, const std::string& Grid_Name)
{
    switch (Gridding_Method) {
    case gmInverse_Distance:
        if (Inverse_Points_Refused()) return nullptr;
        return Method_Grid(Points, Gridding_Method, Faulted);
    case gmTriangulation:
    case gmDirectional:
    case gmDistance_To_Point:
    case gmClosest_Point:
    case gmCumulative:
    case gmSample_Density:
    case gmDip:
    case gmRadial_Basis:
    case gmABOS:
        return Method_Grid(Points, Gridding_Method, Faulted);
    case gmTrend_Polynomial:
        return Trend_Grid(Points, Read_Opt_Int("GRIDDING", "TREND_ORDER", 0));
    case gmTrend_Residuals:
        return Trend_Residual_Grid(Points, Read_Opt_Int("TREND_RESIDUALS", "ORDER", 0), Faulted);
    case gmKriging:
        return Kriged_Grid(Points, Grid_Name);
    case gmHybrid:
        return Hybrid_Grid(Points, Grid_Name);
    case gmPlane: {
        std::unique_ptr<TVN_Grid> grid = Plane_Grid(Points);
        if (grid) grid->MetaData.push_back("Method: Plane");
        return grid;
    }
    // Create_Grid_Model has already refused codes outside the table; a null here is handled like a
    // failed method.
    default:
        return nullptr;
    }
}

// Transforms, grids and restores. The points are densified, then put in logarithms, then reduced
// to residuals; the grid is brought back in the reverse order, polynomial first and logarithms
// second. The filters then run against the original points in data units. Points is handed back as
// it came, on a null return too.
std::unique_ptr<TVN_Grid> TGrid_Maker::Make_Grid(TParticles& Points, const std::string& Grid_Name)
{
    // Recomputed from limits and spacing on each call, so a changed block cannot keep an old node
    // count: 0 to 100 by 10 gives 11.
    Grid_Block.X_Nodes = Grid_Nodes_From_Spacing(Grid_Block.X_Min, Grid_Block.X_Max, Grid_Block.X_Spacing);
    Grid_Block.Y_Nodes = Grid_Nodes_From_Spacing(Grid_Block.Y_Min, Grid_Block.Y_Max, Grid_Block.Y_Spacing);

    // The points as they came, restored once the transforms below have served.
    const TTemp_File saved(Unique_Temp_File_Name("XYZ", ".tmp"));
    // The caller reuses these points for a second pass or the next colour channel, so each return
    // below must come after restore. The temporary file goes when saved leaves scope.
    Points.Save_To_Binary_File(saved.Name);
    auto restore = [&] { Points.Load_From_Binary_File(saved.Name); };

    const bool densify = Read_Opt_Bool("GRIDDING", "DENSIFY", false);
    const int densify_passes = Read_Opt_Int("GRIDDING", "DENSIFICATION_PASSES", 0);
    const bool logarithmic = Read_Opt_Bool("GRIDDING", "LOGARITHMIC", false);
    // Trend residuals already remove a polynomial, so the option is ignored for that method.
    const bool polyenhance = Read_Opt_Bool("GRIDDING", "POLYENHANCE", false) && Gridding_Method != gmTrend_Residuals;
    const int polyenhance_order = Read_Opt_Int("GRIDDING", "POLYENHANCE_ORDER", 0);
    const bool hifi = Read_Opt_Bool("GRIDDING", "HIGH_FIDELITY", false);
    const bool hifi_lows = Read_Opt_Bool("GRIDDING", "HIFI_CLIP_LOWS", false);
    const bool hifi_highs = Read_Opt_Bool("GRIDDING", "HIFI_CLIP_HIGHS", false);
    const TSmoothing smooth = TSmoothing::Read();
    const bool max_distance = Read_Opt_Bool("GRIDDING", "MAX_DISTANCE_FILTER", false);
    const double max_cutoff = Read_Opt_Float("GRIDDING", "MAX_DISTANCE_CUTOFF", 0);
    const double max_replacement = Read_Opt_Float("GRIDDING", "MAX_DISTANCE_REPLACEMENT", 0);
    const bool polygon_filter = Read_Opt_Bool("MOD", "POLYGON_FILTER", false);

    if (densify) {
        const std::string file = Read_Opt_Bool("GRIDDING", "SAVE_DENSIFICATION_POINTS", false)
                                     ? Read_Opt_Filename("GRIDDING", "DENSIFICATION_FILE", "")
                                     : std::string();
        if (!Densify_Particles(Points, Grid_Block, densify_passes, file)) {
            restore();
            return nullptr;
        }
    }
    // Logarithms come before the polynomial, which is therefore fitted to log values.
    if (logarithmic) Log_Transform_Particles(Points);

    std::unique_ptr<TVN_Grid> polynomial;
    if (polyenhance && !Polynomial_Residuals(Points, polyenhance_order, polynomial)) {
        restore();
        return nullptr;
    }

    std::unique_ptr<TVN_Grid> grid;
    // Equal Z values do not make the result of these three methods flat, so they skip the shortcut
    // below.
    const bool distance_method =
        Gridding_Method == gmDistance_To_Point || Gridding_Method == gmCumulative || Gridding_Method == gmDip;
    // The test sees transformed values. Points lying exactly on the fitted polynomial have
    // residuals near 0, so they also come here, and adding the polynomial to the flat grid
    // restores the slope.
    if (!distance_method && std::fabs(Points.Z3.Max - Points.Z3.Min) < 1e-5) {
        // All values alike: the surface is flat. It is brought back to the units of the data
        // like every other result, and the points are restored for the filters below.
        grid = Flat_Grid(Points.Z3.Min);
        if (polynomial) {
            std::unique_ptr<TVN_Grid> sum = Add_Grids(*polynomial, *grid);
            if (!sum) {
                Say("Polyenhancement failed.");
                restore();
                return nullptr;
            }
            grid = std::move(sum);
            grid->MetaData.push_back(Polyenhance_Lines[std::clamp(polyenhance_order, 0, 7)]);
        }
        // After the sum, because the polynomial is in log units as well.
        if (logarithmic) Convert_Grid_From_Logs(*grid);
        restore();
    } else {
        grid = Run_Method(Points, Grid_Name);
        if (!grid) {
            restore();
            return nullptr;
        }
        if (Faulted) {
            grid->MetaData.push_back("");
            grid->MetaData.push_back("Faulting On");
            grid->Faulted = true;
            Add_Faults(*grid);
        } else {
            grid->Faulted = false;
        }
        if (Declustered) {
            grid->MetaData.push_back("");
            grid->MetaData.push_back("Decluster On");
            // The range check guards the table index; another code only loses its method line.
            if (Decluster_Method >= 0 && Decluster_Method <= 4)
                grid->MetaData.push_back(Decluster_Method_Lines[Decluster_Method]);
            grid->MetaData.push_back("  Horizontal Resolution = " + Float_To_Text(Decluster_Resolution, 1));
        }
        if (polynomial) {
            std::unique_ptr<TVN_Grid> sum = Add_Grids(*polynomial, *grid);
            if (!sum) {
                Say("Polyenhancement failed.");
                restore();
                return nullptr;
            }
            grid = std::move(sum);
            grid->MetaData.push_back(Polyenhance_Lines[std::clamp(polyenhance_order, 0, 7)]);
        }
        if (logarithmic) Convert_Grid_From_Logs(*grid);
        // From here on the filters need the original values and only the original points, without
        // the densification centroids.
        restore();

        if (hifi) {
            High_Fidelity_Filter(*grid, Points, hifi_lows, hifi_highs);
            grid->MetaData.push_back("High Fidelity On");
        }
        if (smooth.On && !smooth.Last) {
            grid->Smooth(smooth.Method, smooth.Size, smooth.Passes, smooth.Exclude, smooth.Exclude_Min,
                         smooth.Exclude_Max, smooth.Nulls, Faulted);
            // Smoothing pulls the data nodes away from their values, so the filter that honours
            // the data runs once more.
            if (hifi) {
                Say("Applying high-fidelity filter ...");
                High_Fidelity_Filter(*grid, Points, hifi_lows, hifi_highs);
                Say("High-fidelity filtering completed ...");
            }
        }
        if (densify) {
            grid->MetaData.push_back("Densify On");
            grid->MetaData.push_back("  Passes: " + std::to_string(densify_passes));
        }
        if (max_distance) {
            grid->MetaData.push_back("Max Distance Filter On");
            grid->MetaData.push_back(Two_Decimals("  Cutoff Distance: %f", max_cutoff));
            grid->MetaData.push_back(Two_Decimals("  Replacement Value: %f", max_replacement));
        }
    }

    if (logarithmic) grid->MetaData.push_back("Logarithmic On");
    // Outside the branches above, so a flat grid is filtered too.
    if (max_distance) Max_Distance_Filter(*grid, Points, max_cutoff, max_replacement);
    const TPolygon_Filter_Options polygon = polygon_filter ? Read_Polygon_Filter_Options() : TPolygon_Filter_Options{};
    // The result is not tested: without a usable polygon the filter logs its error and the grid
    // goes on unclipped.
    if (polygon_filter) Polygon_Filter(*grid, Points, polygon);

    if (smooth.On && smooth.Last) {
        // Null nodes are left out of the smoothing when the polygon filter is on, so that
        // smoothing does not fill the area it blanked.
        grid->Smooth(smooth.Method, smooth.Size, smooth.Passes, smooth.Exclude, smooth.Exclude_Min,
                     smooth.Exclude_Max, smooth.Nulls && !polygon_filter, Faulted);
        if (hifi) High_Fidelity_Filter(*grid, Points, hifi_lows, hifi_highs);
        // Run again because high-fidelity filtering writes data means into nodes the polygon may
        // have blanked.
        if (polygon_filter) Polygon_Filter(*grid, Points, polygon);
    }
    if (polygon_filter && Points.Population > 0) {
        const double low = Points.Z3.Min;
        for (int x = 0; x < grid->X_Nodes; ++x)
            for (int y = 0; y < grid->Y_Nodes; ++y) {
                const double v = grid->Node(x, y);
                // Nulls are passed over, or they would be raised to the lowest data value and
                // become data.
                if (!TVN_Grid::Is_Null(v) && v < low) grid->Data[x][y] = low;
            }
    }

    // Set again at the end because adding the polynomial may have replaced the grid object, and
    // its segments with it.
    if (Faulted && Faults) grid->Fault_Segments = Faults->Segments;
    Refresh_Z_Range(*grid);
    Write_Opt_Double(nullptr, "LEGEND", "VMIN", grid->Z_Min);
    Write_Opt_Double(nullptr, "LEGEND", "VMAX", grid->Z_Max);
    if (Project) Project->SetUnitZFromProjectOut(grid->Unitz);
    return grid;
}

std::unique_ptr<TVN_Grid> TGrid_Maker::Kriged_Grid(TParticles& Points, const std::string& Grid_Name)
{
    TGeoStat gs;
    gs.Two_Dimensional = true;
    gs.Variogram_File_Name = Unique_Temp_File_Name("KRIG", ".tmp");
    Load_Variography_Options(gs);
    if (!gs.Load_Particles(Points) || !gs.Create_Variograms()) return nullptr;

    int model = 0;
    // Spoke type 0 takes the best variogram held in gs. Type 1 treats the whole circle as one
    // spoke, hence the spacing of 360, and uses model code 5. Any other type is manual and reads
    // the model from the options.
    if (gs.Spoke_Type == 0) {
        model = gs.best_variogram;
    } else if (gs.Spoke_Type == 1) {
        model = 5;
        gs.Spoke_Spacing = 360;
        gs.Spoke_Tolerance = 1;
    } else {
        model = Read_Opt_Int("KRIG", "VARIOGRAM_TYPE", 0);
    }
    // A false return from the editor gives up the grid, so the temporary file is removed here
    // first.
    if (Read_Opt_Bool("VARIO", "EDIT_VARIOGRAMS", false) && !Edit_Variogram(gs, model)) {
        std::remove(gs.Variogram_File_Name.c_str());
        return nullptr;
    }

    std::unique_ptr<TVN_Grid> grid = Krige(Points, gs, model, Read_Opt_Int("KRIG", "NEIGHBORS", 0), Faulted);
    if (grid) {
        grid->MetaData.push_back("Method: Kriging");
        if (gs.Spoke_Type == 0) {
            grid->MetaData.push_back("  Automatic Variography");
        } else if (gs.Spoke_Type == 1) {
            grid->MetaData.push_back("  Automatic Single Spoke Variography");
        } else {
            grid->MetaData.push_back("  Manual Variography");
            grid->MetaData.push_back(Two_Decimals("    Spoke Spacing: %f", gs.Spoke_Spacing));
            grid->MetaData.push_back(Two_Decimals("    Spoke Tolerance: %f", gs.Spoke_Tolerance));
            grid->MetaData.push_back(Two_Decimals("    Distance Increment: %f", gs.Distance_Increment));
            grid->MetaData.push_back(Two_Decimals("    Distance Tolerance: %f", gs.Distance_Tolerance));
            grid->MetaData.push_back(Two_Decimals("    Maximum Distance: %f", gs.Cutoff_Distance));
        }
        if (gs.Pre_Grid) grid->MetaData.push_back("  Pre-Model Points");
    }
    // Report and matrix describe the variograms, so they are made even when kriging returned no
    // grid.
    if (Read_Opt_Bool("VARIO", "CREATE_VARIOGRAM_REPORT", false)) gs.Create_Report(Grid_Name, model);
    if (Read_Opt_Bool("VARIO", "CREATE_VARIOGRAM_MATRIX", false)) Show_Variogram_Matrix(New_Rectangle(Points.X3.Min, Points.Y3.Min, Points.X3.Max, Points.Y3.Max), gs);
    std::remove(gs.Variogram_File_Name.c_str());
    return grid;
}

// Averages up to six methods by weight. The running total and each component live in temporary
// grid files and are combined by grid math on files; the result is the sum of value times weight,
// divided by the sum of weights. Any failed component ends the whole hybrid, and files deletes
// what was written.
std::unique_ptr<TVN_Grid> TGrid_Maker::Hybrid_Grid(TParticles& Points, const std::string& Grid_Name)
{
    // Switch and Weight are option names in section HYBRID, Line is the summary line with the
    // weight, and What names the component's grid in the log.
    struct TComponent {
        const char* Switch;
        const char* Weight;
        const char* Line;
        const char* What;
        bool On = false;
        double W = 0;
    };
    // In the order the components are computed.
    TComponent parts[6] = {
        {"INVERSE", "INVERSE_WEIGHT", "  Inverse Distance Weighted: %f", "hybrid inverse-distance grid"},
        {"TREND", "TREND_WEIGHT", "  Trend Surface: %f", "hybrid trend grid"},
        {"KRIGING", "KRIGING_WEIGHT", "  Kriging: %f", "hybrid kriging grid"},
        {"DWEIGHT", "DWEIGHT_WEIGHT", "  Directional Weighting: %f", "hybrid directional-weighting grid"},
        {"CLOSEST_POINT", "CLOSEST_POINT_WEIGHT", "  Closest Point: %f", "hybrid closest-point grid"},
        {"TRIANGULATION", "TRIANGULATION_WEIGHT", "  Triangulation: %f", "hybrid triangulation grid"},
    };
    // The index of a component is also its case in the switch below and picks the ones to
    // truncate, so the table order must not change alone.
    for (TComponent& c : parts) {
        c.On = Read_Opt_Bool("HYBRID", c.Switch, false);
        c.W = Read_Opt_Float("HYBRID", c.Weight, 0);
    }
    // Tested up front, before a temporary file is made or another component computed.
    if (parts[0].On && Inverse_Points_Refused()) return nullptr;
    const std::string rule(95, '-');
    TText_Lines meta{"Method: Hybrid"};
    // The summary lists triangulation first, then the others as computed.
    for (int k : {5, 0, 1, 2, 3, 4})
        if (parts[k].On) meta.push_back(Two_Decimals(parts[k].Line, parts[k].W));
    meta.push_back(rule);

    TTemp_Files files;
    const std::string destination = files.Add(Unique_Temp_File_Name("HYBRID", ".VnGrd"));
    {
        // The total starts as a grid of zeros. Its scope ends before the components, which frees
        // the memory.
        std::unique_ptr<TVN_Grid> zero = Flat_Grid(0);
        if (!Save_Grid_Logged(zero.get(), destination, "hybrid destination grid", nullptr, false)) return nullptr;
    }
    double weights = 0;
    const double z_lo = Points.Z3.Min, z_hi = Points.Z3.Max;
    for (int k = 0; k < 6; ++k) {
        const TComponent& c = parts[k];
        if (!c.On) continue;
        std::unique_ptr<TVN_Grid> part;
        switch (k) {
        case 0: part = Method_Grid(Points, gmInverse_Distance, Faulted); break;
        case 1: {
            const int order = Read_Opt_Int("GRIDDING", "TREND_ORDER", 0);
            part = Trend_Grid(Points, order);
            if (part) {
                part->MetaData.push_back("Method: Trend Surface");
                part->MetaData.push_back(order == 0 ? "  Order: Automatic" : "  Order: " + std::to_string(order));
            }
            break;
        }
        case 2: part = Kriged_Grid(Points, Grid_Name); break;
        case 3: part = Method_Grid(Points, gmDirectional, Faulted); break;
        case 4: part = Method_Grid(Points, gmClosest_Point, Faulted); break;
        default: part = Method_Grid(Points, gmTriangulation, Faulted); break;
        }
        if (!part) return nullptr;
        meta.insert(meta.end(), part->MetaData.begin(), part->MetaData.end());
        meta.push_back(rule);
        // A trend surface or kriging can overshoot the data, so both are held within the range of
        // the points before they are weighted.
        if (k == 1 || k == 2) Truncate_To_Range(*part, z_lo, z_hi);
        const std::string file = files.Add(Unique_Temp_File_Name("HYBRID", ".VnGrd"));
        if (!Save_Grid_Logged(part.get(), file, c.What, nullptr, false)) return nullptr;
        // The component file is scaled in place, then added to the total. A node that is null in
        // one component becomes null in the total and stays so.
        if (!Math_Files(file, mmMod_X_Const, c.W, "", file) ||
            !Math_Files(destination, mmMod_Plus_Mod, 0, file, destination))
            return nullptr;
        weights += c.W;
    }
    // Weights need not add up to 1: values 10 and 20 with weights 1 and 3 give 70 / 4 = 17.5.
    if (!Math_Files(destination, mmMod_Div_Const, weights, "", destination)) return nullptr;
    auto grid = std::make_unique<TVN_Grid>();
    if (!Load_Grid_Logged(grid.get(), destination, "hybrid destination grid", nullptr, false)) return nullptr;
    grid->MetaData = meta;
    return grid;
}

// Grids packed colours by splitting them into red, green and blue, since averaging the packed
// numbers themselves would produce unrelated colours. Each channel runs through Make_Grid in full
// and goes to a temporary file, and the three are packed again at the end. Points is handed back
// with its packed values.
std::unique_ptr<TVN_Grid> TGrid_Maker::Color_Channel_Grid(TParticles& Points)
{
    TTemp_Files files;
    const std::string xyz_file = files.Add(Unique_Temp_File_Name("XYZ_File", ".tmp"));
    Points.Save_To_Binary_File(xyz_file);
    const std::string names[3] = {files.Add(Unique_Temp_File_Name("RED", ".VnGrd")),
                                  files.Add(Unique_Temp_File_Name("GREEN", ".VnGrd")),
                                  files.Add(Unique_Temp_File_Name("BLUE", ".VnGrd"))};
    for (int channel = 0; channel < 3; ++channel) {
        // The previous round replaced Z3 by one channel's bytes, so the packed colours are read
        // back first.
        Points.Load_From_Binary_File(xyz_file);
        for (double& z : Points.Z3.Dat) {
            if (!Is_Valid_Value(z)) continue;
            const auto colour = static_cast<std::int64_t>(std::trunc(z));
            // Red is the low byte: 4227327 is 255 + 256 * 128 + 65536 * 64, and channel 1 shifts
            // it by 8 bits and masks it to 128.
            z = static_cast<double>((colour >> (8 * channel)) & 0xFF);
        }
        // Needed because Z3.Dat was written directly, and Make_Grid reads Z3.Min and Z3.Max to
        // detect a flat channel.
        TParticles::RecalcRealStats(Points.Z3);
        std::unique_ptr<TVN_Grid> grid = Make_Grid(Points, names[channel]);
        if (!grid || !Save_Grid_Logged(grid.get(), names[channel], "RGB color-channel grid", nullptr, false)) {
            Points.Load_From_Binary_File(xyz_file);
            return nullptr;
        }
    }
    Points.Load_From_Binary_File(xyz_file);

    Say("Combining Models ... ");
    auto red = std::make_unique<TVN_Grid>();
    TVN_Grid green, blue;
    if (!Load_Grid_Logged(red.get(), names[0], "RGB color-channel grid", nullptr, false) ||
        !Load_Grid_Logged(&green, names[1], "RGB color-channel grid", nullptr, false) ||
        !Load_Grid_Logged(&blue, names[2], "RGB color-channel grid", nullptr, false))
        return nullptr;
    // Interpolated channels can be fractional or out of range: 127.6 becomes 128, 260 becomes 255
    // and -3 becomes 0. Without the limits an excess in one channel would carry into the next.
    auto byte = [](double v) { return std::clamp(std::nearbyint(v), 0.0, 255.0); };
    for (int x = 0; x < red->X_Nodes; ++x)
        for (int y = 0; y < red->Y_Nodes; ++y) {
            const double r = red->Node(x, y), g = green.Node(x, y), b = blue.Node(x, y);
            // One null channel blanks the node, since the colour cannot be packed from two.
            if (TVN_Grid::Is_Null(r) || TVN_Grid::Is_Null(g) || TVN_Grid::Is_Null(b))
                red->Data[x][y] = No_Data_Value;
            else
                red->Data[x][y] = byte(r) + 256 * byte(g) + 65536 * byte(b);
        }
    Refresh_Z_Range(*red);
    red->MetaData.push_back("");
    red->MetaData.push_back("Z Equals Color");
    return red;
}
