/*
 * Builds a grid from contour points by snapping them to the project's lattice, adding averaged
 * points between them and filling the nodes that remain. Process runs the steps in a fixed order
 * over two shared members: Grid, created first because its origin and spacing define the lattice,
 * and Points, which the readers append to, Reductorate replaces and Densify extends. Assign_Points
 * and Fill_Missing_Nodes then set node values from Points. A step that fails ends the run before
 * the grid is saved.
 */
#include "compilers/grid/Contours_2_Grid.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "core/Logged_File_Ops.h"
#include "datasheet/Make_XYZ_List.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "platform/Exceptions.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/Standby.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace {

const std::string Section = "CONTOURS2GRID";

std::string Quoted(const std::string& Name) { return "\"" + Name + "\"."; }

// The nearest node index along one axis, as a double; false when it is no usable number (a
// coordinate that is not finite or lies absurdly far from the grid).
bool Node_Index(double Coordinate, double Min, double Spacing, double& Index)
{
    // With a minimum of 100 and a spacing of 10, a coordinate of 118 gives 1.8 and so node 2. A
    // spacing of zero gives infinity or NaN, which the next line rejects.
    Index = Round_Half_Even((Coordinate - Min) / Spacing);
    // The limit keeps the later casts to a 64-bit integer defined and lies within the range where
    // a double holds whole numbers exactly.
    return std::isfinite(Index) && std::fabs(Index) < 1e15;
}

struct TKey_Hash {
    std::size_t operator()(const std::pair<std::int64_t, std::int64_t>& k) const
    {
        // Unsigned arithmetic lets negative indices wrap without undefined behaviour. The
        // multiplier makes the order matter: (1, 2) gives 1000001 and (2, 1) gives 2000007.
        // Colliding cells cost time, not correctness, since the map compares the whole pair.
        const auto x = static_cast<std::uint64_t>(k.first), y = static_cast<std::uint64_t>(k.second);
        return std::hash<std::uint64_t>()(x * 1000003u ^ y);
    }
};

}  // namespace

TContours_2_Grid::TContours_2_Grid()
{
    Add_VnDat = Read_Opt_Bool(Section, "ADD_VNDAT", false);
    VnDat_Name = Read_Opt_Filename(Section, "VNDAT_NAME", "");
    Add_Vn2d = Read_Opt_Bool(Section, "ADD_VN2D", false);
    Vn2d_Name = Read_Opt_Filename(Section, "VN2D_NAME", "");
    Grid_Name = Read_Opt_Filename(Section, "GRID_NAME", "");
}

TContours_2_Grid::~TContours_2_Grid() = default;

bool TContours_2_Grid::Process()
{
    Standby_Show("Converting contour polylines to grid model ...", false);
    // Closes the standby display on each way out of Process, early returns included.
    struct TClose {
        ~TClose() { Standby_Close(); }
    } close;
    Points.clear();
    if (!Project) {
        Devavu_Error("A project must be open to create a contour grid.", 0);
        return false;
    }
    const TModel_Axis x{Project->X.Min, Project->X.Spacing, Project->X.Nodes};
    const TModel_Axis y{Project->Y.Min, Project->Y.Spacing, Project->Y.Nodes};
    Grid = TVN_Grid::Create_To_Project_Dimensions(x, y);
    // Nodes start without data; those that Assign_Points does not reach are left for the fill.
    Grid->Initialize(No_Data_Value);
    if (Add_VnDat && !Add_Datasheet_Points()) return false;
    if (Add_Vn2d && !Add_Diagram_Points()) return false;
    // This is also the exit when both sources are switched off, as Points is then empty.
    if (Points.size() < 3) {
        Devavu_Error("At least three contour points are required to create a grid.", 0);
        return false;
    }
    // Merging comes before triangulation, so that the first pass gets one point per location.
    Reductorate();
    if (!Densify()) return false;
    Assign_Points();
    if (!Fill_Missing_Nodes()) return false;
    bool saved = false;
    // A thrown Exception counts like a refused save, so both end in the same message and a false
    // result.
    try {
        saved = Save_Grid_Logged(Grid.get(), Grid_Name, "contour grid", nullptr, true);
    } catch (const Exception&) {
        saved = false;
    }
    if (!saved) {
        Devavu_Error("Unable to save contour grid: " + Quoted(Grid_Name), 0);
        return false;
    }
    return true;
}

bool TContours_2_Grid::Add_Datasheet_Points()
{
    if (!Locate_Input_File_Logged(VnDat_Name)) {
        Devavu_Error("Unable to locate contours-to-grid datasheet file: " + Quoted(VnDat_Name), 0);
        return false;
    }
    TSuperGrid sheet(Generic_Personality);
    bool loaded = false;
    try {
        loaded = sheet.XML_Load(VnDat_Name);
    } catch (const Exception&) {
        loaded = false;
    }
    if (!loaded) {
        Devavu_Error("Unable to load contours-to-grid datasheet file: " + Quoted(VnDat_Name), 0);
        return false;
    }
    TGU_Make_XYZ_List list(&sheet);
    list.ProcessMe();
    // Appending lets both sources contribute; datasheet points come first and so lead the order
    // that Reductorate keeps.
    Points.insert(Points.end(), list.XYZ_List.begin(), list.XYZ_List.end());
    return true;
}

bool TContours_2_Grid::Add_Diagram_Points()
{
    if (!Locate_Input_File_Logged(Vn2d_Name)) {
        Devavu_Error("Unable to locate contours-to-grid Zembra2D file: " + Quoted(Vn2d_Name), 0);
        return false;
    }
    const TContours_To_XYZ& reader = Contours_To_XYZ();
    if (!Service_Ready(reader, "Reading the lines of 2D diagrams")) return false;
    // Reading into a local list leaves Points untouched when the reader fails.
    std::vector<xyz_type> points;
    if (!reader(Vn2d_Name, points)) return false;
    Points.insert(Points.end(), points.begin(), points.end());
    return true;
}

// Groups the points by nearest node and moves each group onto that node. With X_Min 100 and a
// spacing of 10, points at X 118 and 123 in the same row both belong to node 2, and their Z values
// 50 and 54 become one point at X 120 with Z 52. Points with an unusable coordinate or Z are
// dropped, while negative indices are kept.
void TContours_2_Grid::Reductorate()
{
    struct TReductor_Data {
        std::int64_t X = 0, Y = 0;
        int Population = 0;
        double Sum = 0;
    };
    const std::size_t before = Points.size();
    std::unordered_map<std::pair<std::int64_t, std::int64_t>, std::size_t, TKey_Hash> index;
    // Keys in the order they were first seen: that order is the one of the points that follow.
    std::vector<TReductor_Data> keys;
    for (const xyz_type& p : Points) {
        double kx = 0, ky = 0;
        if (!std::isfinite(p.Z) || !Node_Index(p.X, Grid->X_Min, Grid->X_Spacing, kx) ||
            !Node_Index(p.Y, Grid->Y_Min, Grid->Y_Spacing, ky))
            continue;
        const std::pair<std::int64_t, std::int64_t> key{static_cast<std::int64_t>(kx), static_cast<std::int64_t>(ky)};
        // keys.size() is the slot the new entry is about to take; for a node seen before, emplace
        // inserts nothing and returns the slot stored earlier.
        const auto [at, added] = index.emplace(key, keys.size());
        if (added) keys.push_back({key.first, key.second, 0, 0});
        TReductor_Data& d = keys[at->second];
        ++d.Population;
        d.Sum += p.Z;
    }
    Points.clear();
    Points.reserve(keys.size());
    for (const TReductor_Data& d : keys)
        Points.push_back({Grid->X_Min + static_cast<double>(d.X) * Grid->X_Spacing,
                          Grid->Y_Min + static_cast<double>(d.Y) * Grid->Y_Spacing, d.Sum / d.Population});
    Current_Logger->Add("Points Consolidated: Initial Population = " + std::to_string(before) +
                        " Final Population = " + std::to_string(Points.size()));
}

bool TContours_2_Grid::Densify()
{
    // The negated test also catches NaN. With a zero spacing Reductorate has already dropped all
    // points, and the run ends here with a message.
    if (!(Grid->X_Spacing > 0) || !(Grid->Y_Spacing > 0)) {
        Current_Logger->Add("Error: Contour grid spacing must be greater than zero.");
        return false;
    }
    Standby_Show("Densifying ...", false);
    // Each pass triangulates afresh, so the centroids of one pass can become corners in the next.
    for (int pass = 1; pass <= 3; ++pass) {
        Densify_Pass();
        Standby_Progress(pass, 3);
    }
    return true;
}

std::vector<TIndex_Triangle> TContours_2_Grid::Densify_Pass()
{
    // With cells of 10 by 10 the limit is 100. A triangle (0, 0), (30, 0), (0, 30) covers 450 and
    // adds a point at (10, 10) with the mean Z of its corners.
    const double cell = Grid->X_Spacing * Grid->Y_Spacing;
    std::vector<TIndex_Triangle> triangles = Super_Triangle_Triangles(Points);
    // Centroids are collected apart because growing Points inside the loop could invalidate the
    // references a, b and c.
    std::vector<xyz_type> centroids;
    for (const TIndex_Triangle& t : triangles) {
        const xyz_type &a = Points[static_cast<std::size_t>(t.A)], &b = Points[static_cast<std::size_t>(t.B)],
                       &c = Points[static_cast<std::size_t>(t.C)];
        if (Triangle_Area_XY(a.X, a.Y, b.X, b.Y, c.X, c.Y) < cell) continue;
        centroids.push_back({(a.X + b.X + c.X) / 3, (a.Y + b.Y + c.Y) / 3, (a.Z + b.Z + c.Z) / 3});
    }
    // Appending keeps the positions of the existing points, so the indices in the returned
    // triangles remain valid.
    Points.insert(Points.end(), centroids.begin(), centroids.end());
    return triangles;
}

void TContours_2_Grid::Assign_Points()
{
    // Centroids follow the contour points in the list, so where both round to one node the
    // centroid's Z is the one kept.
    for (const xyz_type& p : Points) {
        double c = 0, r = 0;
        if (!Node_Index(p.X, Grid->X_Min, Grid->X_Spacing, c) || !Node_Index(p.Y, Grid->Y_Min, Grid->Y_Spacing, r))
            continue;
        // The last column and row are left to the fill.
        if (c < 0 || r < 0 || c > Grid->X_Nodes - 2 || r > Grid->Y_Nodes - 2) continue;
        // The range test above makes both casts fit an int: with 11 columns, indices 0 to 9 get
        // here and 10 does not.
        Grid->Save_Node(static_cast<int>(c), static_cast<int>(r), p.Z);
    }
}

// Points still holds the centroids, so they take part in the fill as well.
bool TContours_2_Grid::Fill_Missing_Nodes() { return Fill_Octant_Nodes(*Grid, Points); }

void Add_Contours_To_Grid_Rows(TCommand_Registry& Registry)
{
    TCommand_Row row;
    row.Commands = {1079};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TContours_2_Grid compiler;
        if (!compiler.Process()) return false;
        // The display finds the grid through the same option that Process saved it under, so it
        // has to follow a successful save.
        return Run.Display_Output_Grid(Section, "GRID_NAME");
    };
    row.Output_Files = [](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename(Section, "GRID_NAME", "")};
    };
    Registry.Register(std::move(row));
}
