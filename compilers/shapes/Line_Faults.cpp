/*
 * Makes faults from a straight line or from the vertices of a polyline, and holds the triangle
 * writer that other compilers use too. The writer is used in a fixed order: set Fault, call
 * SetQuery, add triangles, then call ExecuteQry. For polylines, Initialize reads the options and
 * loads any grids, Process_Row turns a row into an upper and a lower point stored as one particle,
 * and Finalize joins neighbouring particles into triangles. The line geometry between them works
 * in radians and finds where a dipping line meets an elevation or a grid surface.
 */
#include "compilers/shapes/Line_Faults.h"

#include "core/Geometry.h"
#include "datasheet/Project_Frame.h"
#include "gridding/Fault_Exchange.h"
#include "gridding/Model_Reports.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "settings/Settings.h"

#include <algorithm>
#include <climits>
#include <cmath>

// ============================================================ TArray_2_Fault_3D_Compiler

void TArray_2_Fault_3D_Compiler::SetQuery()
{
    // Fault is left untouched, so its properties may be set before this call.
    cnt = 0;
    Ordr = 1;
    Triangles.clear();
}

void TArray_2_Fault_3D_Compiler::Add_Triangle(const xyz_type& V1, const xyz_type& V2, const xyz_type& V3)
{
    Triangles.push_back({V1, V2, V3});
    ++cnt;
}

bool TArray_2_Fault_3D_Compiler::ExecuteQry()
{
    // The SCRATCH properties carry their own two-dimensional flag, which must not decide how a
    // list of triangles is stored.
    Fault.Two_Dimensional = false;
    return Save_New_Fault(fFaults, Fault, Triangles);
}

// Defaults are set first so that the SCRATCH settings are laid over them.
TFault_Properties Scratch_Fault_Properties()
{
    TFault_Properties f;
    f.SetDefaults2D();
    f.LoadFromIni("SCRATCH");
    return f;
}

// ============================================================ TLine_2_Fault_Compiler

TLine_2_Fault_Compiler::TLine_2_Fault_Compiler(TFaults& Owner) : fFaults(Owner)
{
    const double x1 = Read_Opt_Float("LINE2FAULT", "X1", 0), y1 = Read_Opt_Float("LINE2FAULT", "Y1", 0);
    const double x2 = Read_Opt_Float("LINE2FAULT", "X2", 0), y2 = Read_Opt_Float("LINE2FAULT", "Y2", 0);
    const double z_max = Read_Opt_Float("LINE2FAULT", "Z_MAX", 0), z_min = Read_Opt_Float("LINE2FAULT", "Z_MIN", 0);
    // The corners go round the upright rectangle: up at the first end, along the top, down at the
    // second. The two triangles in Process therefore share the diagonal P1 to P3.
    P1 = {x1, y1, z_min};
    P2 = {x1, y1, z_max};
    P3 = {x2, y2, z_max};
    P4 = {x2, y2, z_min};
}

bool TLine_2_Fault_Compiler::Process()
{
    TFault_Properties fault = Scratch_Fault_Properties();
    if (fault.Two_Dimensional) {
        Model_Say("Converting line to a 2D fault ...");
        // A trace has no elevations, so one corner from each end of the line is enough.
        return Save_New_Fault(fFaults, fault, std::vector<xy_type>{{P1.X, P1.Y}, {P3.X, P3.Y}});
    }
    Model_Say("Converting line to a vertical 3D fault ...");
    TArray_2_Fault_3D_Compiler writer(fFaults);
    writer.Fault = fault;
    writer.SetQuery();
    writer.Add_Triangle(P1, P2, P3);
    writer.Add_Triangle(P3, P4, P1);
    return writer.ExecuteQry();
}

// ============================================================ line geometry

namespace {

// Relies on the callers: Usable_Grid has passed and the indices are clamped before this is
// reached.
double Node_At(const TVN_Grid& g, int i, int j) { return g.Data[i][j]; }

// The lattice cell Grid_Bilinear_Z uses at (X, Y), and its fractions.
void Bilinear_Cell(const TVN_Grid& g, double X, double Y, int& i, int& j, double& fx, double& fy)
{
    // Position counted in nodes from the origin: with the first node at 100 and a spacing of 50, X
    // = 230 gives u = 2.6, so i = 2 and fx = 0.6.
    const double u = (X - g.X_Global(0)) / g.X_Spacing;
    const double v = (Y - g.Y_Global(0)) / g.Y_Spacing;
    // The index stops one short of the last node so that a right-hand neighbour exists. The
    // fraction is not clamped: u = -0.5 gives i = 0 and fx = -0.5, which is what extends the edge
    // cell outwards.
    i = std::clamp(static_cast<int>(std::floor(u)), 0, std::max(0, g.X_Nodes - 2));
    j = std::clamp(static_cast<int>(std::floor(v)), 0, std::max(0, g.Y_Nodes - 2));
    fx = u - i;
    fy = v - j;
}

// A grid of one node column or row has no cell: its one node stands for the whole side.
int Next(int k, int nodes) { return std::min(k + 1, nodes - 1); }

// All four corners must hold a value, even one whose weight at this point is zero, so a point
// exactly on a good node is still refused if its cell has a null corner.
bool Cell_Defined(const TVN_Grid& g, double X, double Y)
{
    int i = 0, j = 0;
    double fx = 0, fy = 0;
    Bilinear_Cell(g, X, Y, i, j, fx, fy);
    const int i1 = Next(i, g.X_Nodes), j1 = Next(j, g.Y_Nodes);
    for (double z : {Node_At(g, i, j), Node_At(g, i1, j), Node_At(g, i, j1), Node_At(g, i1, j1)})
        if (TVN_Grid::Is_Null(z)) return false;
    return true;
}

// The spacings are divisors in Bilinear_Cell, and Data must be at least as large as the node
// counts claim, since those counts bound the indices.
bool Usable_Grid(const TVN_Grid& g)
{
    return g.X_Nodes > 0 && g.Y_Nodes > 0 && g.Data.Columns() >= g.X_Nodes && g.Data.Rows() >= g.Y_Nodes &&
           g.X_Spacing != 0 && g.Y_Spacing != 0;
}

}  // namespace

double Grid_Bilinear_Z(const TVN_Grid& g, double X, double Y)
{
    if (!Usable_Grid(g)) return No_Data_Value;
    int i = 0, j = 0;
    double fx = 0, fy = 0;
    Bilinear_Cell(g, X, Y, i, j, fx, fy);
    const int i1 = Next(i, g.X_Nodes), j1 = Next(j, g.Y_Nodes);
    // The four weights add up to 1: fx = 0.25 and fy = 0.5 give 0.375 and 0.125 for the first row
    // of nodes and the same for the second.
    return (1 - fx) * (1 - fy) * Node_At(g, i, j) + fx * (1 - fy) * Node_At(g, i1, j) +
           (1 - fx) * fy * Node_At(g, i, j1) + fx * fy * Node_At(g, i1, j1);
}

// Solves for s, the length along the line. From Z = 100 to 0 at a dip of -30 degrees, s is 200 and
// the horizontal shift about 173. If the target lies against the dip, s is negative and the line
// is followed backwards.
bool Dip_Line_To_Elevation(double X, double Y, double Z, double Azimuth, double Dip, double Target_Z, double& X_Out,
                           double& Y_Out, double& Z_Out)
{
    X_Out = X;
    Y_Out = Y;
    Z_Out = Z;
    const double sd = std::sin(Dip);
    if (std::fabs(sd) < 1e-12) return false;
    const double s = (Target_Z - Z) / sd;
    X_Out = X + s * std::cos(Dip) * std::sin(Azimuth);
    Y_Out = Y + s * std::cos(Dip) * std::cos(Azimuth);
    Z_Out = Target_Z;
    return true;
}

// Steep lines read the grid straight at the start point; others are bisected between the start and
// the depth of the grid's lowest value. The outputs get the start point first, so each early
// return leaves them usable.
bool Dip_Line_To_Grid(double X, double Y, double Z, double Azimuth, double Dip, const TVN_Grid& Grid, double& X_Out,
                      double& Y_Out, double& Z_Out)
{
    X_Out = X;
    Y_Out = Y;
    Z_Out = Z;
    if (!Usable_Grid(Grid)) return false;
    // Within a degree of vertical the sideways shift is ignored, and the start point may lie above
    // or below the surface.
    if (std::fabs(Dip) * Rad_To_Deg >= 89) {
        const double x_last = Grid.X_Global(Grid.X_Nodes - 1), y_last = Grid.Y_Global(Grid.Y_Nodes - 1);
        // min and max keep the test right when a spacing is negative and the last node has the
        // smaller coordinate.
        const bool inside = X >= std::min(Grid.X_Min, x_last) && X <= std::max(Grid.X_Min, x_last) &&
                            Y >= std::min(Grid.Y_Min, y_last) && Y <= std::max(Grid.Y_Min, y_last);
        if (!inside || !Cell_Defined(Grid, X, Y)) return false;
        Z_Out = Grid_Bilinear_Z(Grid, X, Y);
        return true;
    }
    const double sd = std::sin(Dip);
    // The search runs downwards only, so it needs a start on or above the surface and a line that
    // descends.
    if (Z < Grid_Bilinear_Z(Grid, X, Y) || sd >= 0) return false;
    const double dx = std::cos(Dip) * std::sin(Azimuth), dy = std::cos(Dip) * std::cos(Azimuth);
    // Height of the line over the surface after length s; its change of sign marks the crossing.
    auto above = [&](double s) { return Z + s * sd - Grid_Bilinear_Z(Grid, X + s * dx, Y + s * dy); };
    // Length needed to get down to Z_Min: from Z = 0 to -1000 at a dip of -30 degrees it is 2000.
    const double f = (Grid.Z_Min - Z) / sd;
    // Still above the surface at that depth means there is no sign change to bisect.
    if (above(f) > 0) return false;
    double lo = 0, hi = f;
    // lo stays above the surface and hi on or below it. A range of 2000 falls under the 1e-6 limit
    // after 31 halvings; the cap of 50 ends the loop for very long ranges.
    for (int k = 0; k < 50 && hi - lo >= 1e-6; ++k) {
        const double mid = (lo + hi) / 2;
        if (above(mid) > 0) lo = mid;
        else hi = mid;
    }
    const double s = (lo + hi) / 2;
    // Null nodes read as deep pits: a crossing next to one is no point of the surface.
    if (!Cell_Defined(Grid, X + s * dx, Y + s * dy)) return false;
    X_Out = X + s * dx;
    Y_Out = Y + s * dy;
    Z_Out = Z + s * sd;
    return true;
}

// ============================================================ TPlin_2_Fault_3D_Compiler

TPlin_2_Fault_3D_Compiler::TPlin_2_Fault_3D_Compiler(TFaults& Owner, int Command, TSuperGrid* Grid)
    : TDataGator(Command, Grid, false), fFaults(Owner)
{
}

// Defined here because the header only declares TVN_Grid, and the unique_ptr members need the full
// type to delete it.
TPlin_2_Fault_3D_Compiler::~TPlin_2_Fault_3D_Compiler() = default;

void TPlin_2_Fault_3D_Compiler::Initialize()
{
    // The fault row itself is only made once every triangle is known (Finalize).
    Write_Opt_Bool(nullptr, "SCRATCH", "TWO_DIMENSIONAL", false);
    FaultId = -1;
    Null_Upper_Vertices = 0;
    Unplaced_Lower_Points = 0;
    DefCol(XY, "MAP", "X_COLUMN", "Y_COLUMN", true, true, Project_Out_XY_Units());

    // A failed load empties the pointer and aborts, so the setup returns at the next Aborting
    // test.
    auto load = [&](std::unique_ptr<TVN_Grid>& grid, const char* key, const char* what, const char* which) {
        const std::string name = Read_Opt_Filename("FAULTS", key, "");
        grid = std::make_unique<TVN_Grid>();
        if (Load_Grid_Logged(grid.get(), name, what, nullptr, true)) return;
        grid.reset();
        Model_Say(std::string("Error: Unable to load ") + which + " fault grid " + name + ".");
        AbortProcessing();
    };
    Z_Max_Type = Read_Opt_Int("FAULTS", "Z_MAX_TYPE", 0);
    if (Z_Max_Type == 0) Z_Max_Constant = Read_Opt_Float("FAULTS", "MAX", 0);
    else if (Z_Max_Type == 1) DefCol(Z_Max_Variable, "FAULTS", "Z_MAX_COLUMN", true, true, Project_Out_Z_Units());
    else if (Z_Max_Type == 2 && !Aborting) load(Upper_Grid, "Z_MAX_GRID_NAME", "3D fault upper grid", "upper");
    if (Aborting) return;
    Z_Min_Type = Read_Opt_Int("FAULTS", "Z_MIN_TYPE", 0);
    if (Z_Min_Type == 0) Z_Min_Constant = Read_Opt_Float("FAULTS", "MIN", 0);
    else if (Z_Min_Type == 1) DefCol(Z_Min_Variable, "FAULTS", "Z_MIN_COLUMN", true, true, Project_Out_Z_Units());
    else if (Z_Min_Type == 2 && !Aborting) load(Lower_Grid, "Z_MIN_GRID_NAME", "3D fault lower grid", "lower");
    if (Aborting) return;

    Dip_Type = Read_Opt_Int("FAULTS", "DIP_TYPE", 0);
    if (Dip_Type == 1) {
        // Converted once here; the per-row angles of type 2 are converted in Process_Row instead.
        Constant_Azimuth = Read_Opt_Float("FAULTS", "CONSTANT_DIP_AZIMUTH", 0) * Deg_To_Rad;
        Constant_Dip = Read_Opt_Float("FAULTS", "CONSTANT_DIP_ANGLE", 0) * Deg_To_Rad;
    } else if (Dip_Type == 2) {
        DefCol(Variable_Azimuth, "FAULTS", "AZIMUTH_COLUMN", true, false, Units_Undefined);
        DefCol(Variable_Dip, "FAULTS", "DIP_COLUMN", true, false, Units_Undefined);
    } else if (Dip_Type == 3) {
        Conical_X = Read_Opt_Float("FAULTS", "CONICAL_X", 0);
        Conical_Y = Read_Opt_Float("FAULTS", "CONICAL_Y", 0);
        Conical_Z = Read_Opt_Float("FAULTS", "CONICAL_Z", 0);
    }
    // A vector particle holds two ends: the upper point goes into X1, Y1, Z1 and the lower into
    // X2, Y2, Z2.
    Particles.Initialize(Vector_Particles);
    Model_Say("Converting polyline vertices to fault ...");
}

void TPlin_2_Fault_3D_Compiler::Process_Row(int GatorRow)
{
    if (!XY) return;
    const double x = XY->X, y = XY->Y;
    double zu = Z_Max_Constant;
    if (Z_Max_Type == 1 && Z_Max_Variable) zu = Z_Max_Variable->Value;
    else if (Z_Max_Type == 2 && Upper_Grid) {
        const TVN_Grid& g = *Upper_Grid;
        if (!Usable_Grid(g)) return;
        // Nearest node, not interpolated: 2.6 spacings from the origin picks node 3. Vertices
        // outside the grid take the closest border node.
        const int i = std::clamp(static_cast<int>(std::lround((x - g.X_Min) / g.X_Spacing)), 0, g.X_Nodes - 1);
        const int j = std::clamp(static_cast<int>(std::lround((y - g.Y_Min) / g.Y_Spacing)), 0, g.Y_Nodes - 1);
        zu = g.Node(i, j);
        // No particle is added for this row, so Finalize joins the vertices on either side of it
        // directly.
        if (TVN_Grid::Is_Null(zu)) {
            ++Null_Upper_Vertices;
            return;
        }
    }

    double a = 0, d = 0;
    bool dipped = true;
    if (Dip_Type == 0) {
        // Straight down; the azimuth has no effect then, and on a lower grid this takes the
        // near-vertical branch of Dip_Line_To_Grid.
        a = 90 * Deg_To_Rad;
        d = -90 * Deg_To_Rad;
    } else if (Dip_Type == 1) {
        a = Constant_Azimuth;
        d = Constant_Dip;
    } else if (Dip_Type == 2 && Variable_Azimuth && Variable_Dip) {
        a = Variable_Azimuth->Value * Deg_To_Rad;
        d = Variable_Dip->Value * Deg_To_Rad;
    } else if (Dip_Type == 3) {
        double azimuth = 0, plunge = 0, length = 0;
        Azimuth_Plunge_3D(x, y, zu, Conical_X, Conical_Y, Conical_Z, azimuth, plunge, length);
        a = azimuth * Deg_To_Rad;
        d = plunge * Deg_To_Rad;
    } else {
        // With no usable dip the lower point stays unplaced.
        dipped = false;
    }

    xyz_type lower{x, y, zu};
    bool placed = false;
    if (Z_Min_Type == 2 && Lower_Grid) {
        placed = dipped && Dip_Line_To_Grid(x, y, zu, a, d, *Lower_Grid, lower.X, lower.Y, lower.Z);
    } else {
        const double zl = Z_Min_Type == 1 && Z_Min_Variable ? Z_Min_Variable->Value : Z_Min_Constant;
        // The vertical case copies x and y rather than using the tangent, which is huge at -90
        // degrees.
        if (Dip_Type == 0) {
            lower = {x, y, zl};
            placed = true;
        } else if (Dip_Type == 3) {
            placed = Dip_Line_To_Elevation(x, y, zu, a, d, zl, lower.X, lower.Y, lower.Z);
        } else if (dipped) {
            // A horizontal dip never reaches another elevation.
            const double t = std::tan(d);
            if (std::fabs(t) >= 1e-12) {
                // Here s is the horizontal distance, not the length along the line: a drop of 100
                // at a dip of -45 degrees moves the point 100 sideways.
                const double s = (zl - zu) / t;
                lower = {x + s * std::sin(a), y + s * std::cos(a), zl};
                placed = true;
            }
        }
    }
    // The row is kept even so, which leaves the strip unbroken; it narrows to a single point at
    // this vertex.
    if (!placed) {
        lower = {x, y, zu};
        ++Unplaced_Lower_Points;
    }
    TParticle p{};
    p.ID = GatorRow;
    p.X1 = x;
    p.Y1 = y;
    p.Z1 = zu;
    p.X2 = lower.X;
    p.Y2 = lower.Y;
    p.Z2 = lower.Z;
    Particles.Add(p);
}

bool TPlin_2_Fault_3D_Compiler::Finalize()
{
    TDataGator::Finalize();
    if (Null_Upper_Vertices > 0)
        Model_Say("Warning: " + std::to_string(Null_Upper_Vertices) +
                  " polyline vertices lie under null nodes of the upper fault grid and were left out.");
    if (Unplaced_Lower_Points > 0)
        Model_Say("Warning: " + std::to_string(Unplaced_Lower_Points) +
                  " lower fault points could not be placed; each equals its upper point.");
    if (!Check_Minimum_Points(Particles, 2)) return false;
    const int n = Particles.Population;
    // The reserve below computes 2 * n in int, which would overflow beyond this limit.
    if (n > INT_MAX / 2) {
        Model_Say("Error: Too many polyline vertices for one fault.");
        return false;
    }
    TArray_2_Fault_3D_Compiler writer(fFaults);
    writer.Fault = Scratch_Fault_Properties();
    writer.SetQuery();
    writer.Reserve(2 * n);
    auto upper = [&](int i) { return xyz_type{Particles.X1.Dat[i], Particles.Y1.Dat[i], Particles.Z1.Dat[i]}; };
    auto lower = [&](int i) { return xyz_type{Particles.X2.Dat[i], Particles.Y2.Dat[i], Particles.Z2.Dat[i]}; };
    for (int i = 0; i + 1 < n; ++i) {
        // The two triangles run the same way round the panel and share the edge from upper i to
        // lower i + 1. In all n points give 2 * (n - 1) triangles.
        writer.Add_Triangle(upper(i), lower(i), lower(i + 1));
        writer.Add_Triangle(lower(i + 1), upper(i + 1), upper(i));
    }
    if (!writer.ExecuteQry()) return false;
    // The id is known only after a successful save; otherwise FaultId keeps the -1 set in
    // Initialize.
    FaultId = static_cast<int>(writer.Fault.fId);
    return true;
}
