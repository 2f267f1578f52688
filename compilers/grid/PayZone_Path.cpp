/*
 * Computes a well path that drops vertically, bends through a quarter circle and follows the
 * surface midway between two grids, then writes it as a table, a section diagram or a 3D scene. A
 * compiler reads its options when constructed; Process loads and averages the grids and has
 * Build_Path fill Particles, whose arrays the Create methods then read. Run_Output makes a fresh
 * compiler for each chosen output, so values that one output rewrites do not reach the next. These
 * runs share the Kickoff_Warned flag, which PayZone_Path clears before the first of them.
 */
#include "compilers/grid/PayZone_Path.h"

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <numbers>
#include <vector>

namespace {

const std::string S = "PAYZONE2PATH";
using F = TZbObjectFactory;

constexpr TColor Yellow = 0x0000FFFF, Purple = 0x00800080, Green = 0x00008000, Red = 0x000000FF;

// Each chosen output computes the path anew, so without this flag one run could repeat the same
// warning up to four times.
bool Kickoff_Warned = false;

void Say(const std::string& Line) { Current_Logger->Add(Line); }

LType Line(TColor Color)
{
    LType l{};
    l.SetLine(Color, 1, psSolid, 0);
    return l;
}

// A NaN compares false and so counts as null.
bool Is_Set(double Value) { return Value > No_Data_Limit; }

// How many steps k * Step (k >= 1) stay within Span; a tiny tolerance keeps an exact multiple
// in. NaN for spans that are not finite, so the size check refuses them.
double Steps_Within(double Span, double Step)
{
    // In doubles 0.3 / 0.1 comes out just under 3, and floor alone would give 2; the tolerance
    // makes it 3.
    const double steps = std::floor(Span / Step + 1e-9);
    // A negative span, as when the initial point lies below the kickoff elevation, gives 0 steps,
    // not a negative count.
    return std::isfinite(steps) ? std::max(0.0, steps) : std::nan("");
}

// The node nearest to (x, y), when it lies in the grid; far points are refused before the
// index is rounded into an int.
bool Grid_Node(const TVN_Grid& Grid, double x, double y, int& i, int& j)
{
    const double u = (x - Grid.X_Min) / Grid.X_Spacing, v = (y - Grid.Y_Min) / Grid.Y_Spacing;
    // The limits are one node wider than the grid, because rounding may still bring such a point
    // onto an edge node; Inside decides in the end. The negated form refuses NaN coordinates as
    // well.
    if (!(u > -1 && u < Grid.X_Nodes && v > -1 && v < Grid.Y_Nodes)) return false;
    i = Grid.X_Local(x);
    j = Grid.Y_Local(y);
    return Grid.Inside(i, j);
}

bool Load_Grid(TVN_Grid& Grid, const std::string& File, const std::string& What)
{
    bool ok = false;
    std::string reason;
    try {
        ok = Load_Grid_Logged(&Grid, File, What, nullptr, false);
    } catch (const std::exception& e) {
        // Kept until after the warning, so the log names the file first and the cause second. The
        // exception itself ends here and becomes a false answer.
        reason = e.what();
    }
    if (ok) return true;
    Say("Warning: Unable to load " + What + ": " + File);
    if (!reason.empty()) Say("Error: " + reason);
    return false;
}

}  // namespace

void Clear_Kickoff_Warning_Flag() { Kickoff_Warned = false; }

PayZone_2_Path_Compiler::PayZone_2_Path_Compiler()
{
    Initial_X = Read_Opt_Float(S, "INITIAL_X", 0);
    Initial_Y = Read_Opt_Float(S, "INITIAL_Y", 0);
    Initial_Z = Read_Opt_Float(S, "INITIAL_Z", 0);
    Final_X = Read_Opt_Float(S, "FINAL_X", 0);
    Final_Y = Read_Opt_Float(S, "FINAL_Y", 0);
    Radius = Read_Opt_Float(S, "RADIUS", 0);
    Increment = Read_Opt_Float(S, "INCREMENT", 0);
    Smoothing = Read_Opt_Int(S, "SMOOTHING", 0);
    Superface = Read_Opt_Filename(S, "INPUT_GRID_A", "");
    Subface = Read_Opt_Filename(S, "INPUT_GRID_B", "");
}

bool PayZone_2_Path_Compiler::Inputs_Are_Valid() const
{
    // Written as negations so that a NaN option fails too.
    if (!(Increment > 0)) {
        Say("Warning: Pay zone path increment must be greater than zero.");
        return false;
    }
    if (!(Radius > 0)) {
        Say("Warning: Pay zone path radius must be greater than zero.");
        return false;
    }
    if (Superface.empty() || !File_Exists(Superface)) {
        Say("Warning: Unable to load pay-zone path superface grid: " + Superface);
        return false;
    }
    if (Subface.empty() || !File_Exists(Subface)) {
        Say("Warning: Unable to load pay-zone path subface grid: " + Subface);
        return false;
    }
    return true;
}

bool PayZone_2_Path_Compiler::Process()
{
    if (!Inputs_Are_Valid()) return false;
    TVN_Grid top, base;
    if (!Load_Grid(top, Superface, "pay-zone path superface grid")) return false;
    if (!Load_Grid(base, Subface, "pay-zone path subface grid")) return false;

    TVN_Grid middle;
    middle.Copy_Attributes(top);
    for (int i = 0; i < middle.X_Nodes; ++i)
        for (int j = 0; j < middle.Y_Nodes; ++j) {
            const double a = top.Node(i, j), b = base.Node(i, j);
            // Nodes at 100 and 80 give 90. If either is null the result is null, so the null
            // marker is never averaged into something that looks like an elevation.
            middle.Save_Node(i, j, Is_Set(a) && Is_Set(b) ? (a + b) / 2 : No_Data_Value);
        }
    return Build_Path(top, base, middle);
}

// The landing point lies Radius along the azimuth from the initial point, at the middle surface's
// elevation H. The arc's centre is straight above it at K = H + Radius, and the kickoff point is
// level with that centre, below the initial point. With Initial_Z 1000, Radius 300 and H 400, K is
// 700 and the kickoff depth 300. Elevations must be final before the last loop, since drilled
// depth, dip and thickness are all derived from them.
bool PayZone_2_Path_Compiler::Build_Path(const TVN_Grid& Top, const TVN_Grid& Base, const TVN_Grid& Middle)
{
    const double A = Azimuth_Between(Initial_X, Initial_Y, Final_X, Final_Y);
    double lx = 0, ly = 0;
    Offset_By_Azimuth(Initial_X, Initial_Y, A, Radius, lx, ly);
    int li = 0, lj = 0;
    if (!Grid_Node(Middle, lx, ly, li, lj)) {
        Say("Warning: Intercept point is outside grids defined by superface and/or subface.");
        return false;
    }
    const double H = Middle.Node(li, lj);
    if (!Is_Set(H)) {
        Say("Warning: Elevation of horizon of interest at intercept point cannot be null.");
        return false;
    }
    const double K = H + Radius;
    // This only warns. The path is still built, with the initial point alone as its vertical
    // section, because Steps_Within gives 0 for the negative span.
    if (Initial_Z < K && !Kickoff_Warned) {
        Say("Warning: Elevation of kickoff point is above initial point. Decrease radius of curvature.");
        Kickoff_Warned = true;
    }
    Kickoff_Depth = std::fabs(Initial_Z - K);

    // Point counts of the three sections, checked before anything is allocated.
    const double f = Increment / (2 * std::numbers::pi * Radius) * 360;
    const double D = Distance_2D(lx, ly, Final_X, Final_Y);
    const double steps[3] = {Steps_Within(Initial_Z - K, Increment), Steps_Within(90, f), Steps_Within(D, Increment)};
    // The 2 stands for the initial point and the landing point, which the step counts leave out.
    // The sum stays in doubles until it has passed the test, as casting a huge or NaN count to
    // long would be undefined.
    const double total = 2 + steps[0] + steps[1] + steps[2];
    if (!(total <= static_cast<double>(Max_Path_Points))) {
        Say("Warning: Pay zone path increment is too small: the path would need more than " +
            std::to_string(Max_Path_Points) + " points.");
        return false;
    }
    const long vertical = static_cast<long>(steps[0]), build = static_cast<long>(steps[1]),
               horizontal = static_cast<long>(steps[2]);

    Particles.Initialize(false, false, true, true, false, true, true, true, true, false, true, false, false, true, true,
                         true, true, false, false, false, false, false, false, false, false, false);
    auto add = [&](double x, double y, double z) {
        TParticle p{};
        p.X1 = x, p.Y1 = y, p.Z1 = z, p.Azi1 = A;
        // These start as null, so Z2, Z3 and G stay null wherever the last loop finds no node or
        // the elevation test fails.
        p.D1 = p.D2 = p.X2 = p.Z2 = p.Z3 = p.G = p.Dip1 = No_Data_Value;
        Particles.Add(p);
    };

    // Vertical section: the initial point always, then every step that stays at or above K.
    add(Initial_X, Initial_Y, Initial_Z);
    // Each elevation is computed from the top, so rounding errors do not add up. The kickoff point
    // becomes a path point only if the drop is a multiple of Increment: a drop of 305 in steps of
    // 10 ends at 300, and the next point is already on the arc.
    for (long k = 1; k <= vertical; ++k) add(Initial_X, Initial_Y, Initial_Z - static_cast<double>(k) * Increment);

    // Build section: from the kickoff point down the arc round C to the landing point.
    const xyz_type c{lx, ly, K};
    for (long k = 1; k <= build; ++k) {
        // The tolerance in Steps_Within can let k * f pass 90 by a hair; the clamp keeps the arc
        // from swinging beyond its lowest point.
        const double theta = std::max(-90.0, -static_cast<double>(k) * f);
        xyz_type p{};
        // A - 180 looks from the centre back towards the well. Angle 0 would be the kickoff point,
        // and -90 lies Radius below the centre, at K - Radius = H, which is the landing elevation.
        Offset_XYZ_By_Azimuth_Inclination(c, A - 180, theta, Radius, p);
        add(p.X, p.Y, p.Z);
    }

    // Horizontal section over the middle surface; null nodes leave gaps.
    for (long k = 0; k <= horizontal; ++k) {
        // k = 0 is the landing point, which the arc reaches only when 90 is a multiple of f. The
        // last point can fall short of the final point by less than one increment: a distance of
        // 1005 in steps of 10 ends at 1000.
        double px = 0, py = 0;
        Offset_By_Azimuth(lx, ly, A, static_cast<double>(k) * Increment, px, py);
        int i = 0, j = 0;
        if (!Grid_Node(Middle, px, py, i, j)) continue;
        // The elevation jumps from node to node, and points closer together than the nodes can
        // share one value; the smoothing passes below soften these jumps.
        const double z = Middle.Node(i, j);
        if (Is_Set(z)) add(px, py, z);
    }

    const int n = Particles.Population;
    std::vector<double>& X = Particles.X1.Dat;
    std::vector<double>& Y = Particles.Y1.Dat;
    std::vector<double>& Z = Particles.Z1.Dat;
    for (int pass = 0; pass < Smoothing && n > 2; ++pass) {
        std::vector<double>& before = Particles.X2.Dat;
        // Each pass averages a copy, so a point never sees a neighbour already changed in the same
        // pass. Elevations 0, 9, 0 become 0, 3, 0: the first and last points stay fixed. The
        // passes run over the whole path, so the vertical and build sections are smoothed too.
        before = Z;
        for (int k = 1; k + 1 < n; ++k) Z[k] = (before[k - 1] + before[k] + before[k + 1]) / 3;
    }
    if (n < 2) {
        Say("Warning: Unable to create pay zone path because fewer than two path points were generated.");
        return false;
    }

    double drilled = 0;
    for (int k = 0; k < n; ++k) {
        // Straight distances between neighbouring points, so the drilled depth follows the
        // smoothed path and includes any gap left by null nodes.
        if (k > 0) drilled += Distance_3D(X[k - 1], Y[k - 1], Z[k - 1], X[k], Y[k], Z[k]);
        Particles.D1.Dat[k] = drilled;
        Particles.D2.Dat[k] = Initial_Z - Z[k];
        // The last point has no successor and takes the dip of the segment before it: with 5
        // points, point 4 uses points 3 and 4.
        const int a = k + 1 < n ? k : k - 1;
        double az = 0, plunge = 0, length = 0;
        XYZ_Azimuth_Plunge({X[a], Y[a], Z[a]}, {X[a + 1], Y[a + 1], Z[a + 1]}, az, plunge, length);
        Particles.Dip1.Dat[k] = plunge;
        int i = 0, j = 0;
        // Depths and dip are already stored at this point, so a path point off the grid loses only
        // its pay-zone values.
        if (!Grid_Node(Middle, X[k], Y[k], i, j)) continue;
        const double up = Top.Node(i, j), down = Base.Node(i, j);
        // The two tests are independent. With the top at 100 and the base at 80, a point at 90
        // sets Z2, Z3 and G = 20, while one at 110 sets Z3 alone. G is therefore the field that
        // tells whether a point is inside the zone.
        const bool z2 = Is_Set(up) && Z[k] <= up, z3 = Is_Set(down) && Z[k] >= down;
        if (z2) Particles.Z2.Dat[k] = up;
        if (z3) Particles.Z3.Dat[k] = down;
        if (z2 && z3) Particles.G.Dat[k] = std::fabs(up - down);
    }
    // The values were written straight into the arrays, so the statistics must be computed again;
    // Z1 is included because smoothing may have changed it.
    for (TReal_Particles* r : {&Particles.D1, &Particles.D2, &Particles.Dip1, &Particles.Z1, &Particles.Z2,
                               &Particles.Z3, &Particles.G})
        TParticles::RecalcRealStats(*r);
    return true;
}

bool PayZone_2_Path_Compiler::Create_XYZ_List(TSuperGrid& Ledger) const
{
    const int n = Particles.Population;
    if (n < 2) return false;
    const TVN_Units xy = Project ? Project->OutXYUnits() : Units_Undefined;
    const TVN_Units z = Project ? Project->OutZUnits() : Units_Undefined;
    if (Project) Ledger.UpdateUnits(Project->OutUnitZ());
    Ledger.Define_Column(2, "Drilled Depth", ctZVALUE, z, taRightJustify);
    Ledger.Define_Column(3, "X", ctXY, xy, taRightJustify);
    Ledger.Define_Column(4, "Y", ctXY, xy, taRightJustify);
    Ledger.Define_Column(5, "Z", ctZVALUE, z, taRightJustify);
    Ledger.Define_Column(6, "Azimuth", ctTEXT, Units_Undefined, taRightJustify);
    Ledger.Define_Column(7, "Inclination", ctTEXT, Units_Undefined, taRightJustify);
    Ledger.Define_Column(8, "True Depth", ctZVALUE, z, taRightJustify);
    Ledger.Define_Column(9, "Vertical Thickness", ctZVALUE, z, taRightJustify);
    Ledger.Define_Column(10, "Comments", ctTEXT, Units_Undefined, taLeftJustify);
    const TParticles& p = Particles;
    // The drilled depth is a sum of segment lengths; the tolerance lets it reach the kickoff
    // depth it equals.
    const double reach = Kickoff_Depth - 1e-9 * std::max(1.0, Kickoff_Depth);
    bool commented = false;
    int row = Ledger.FixedRows();
    for (int k = 0; k < n; ++k, ++row) {
        // The order must match columns 2 to 8 as defined above, since the loop below places the
        // values by index alone.
        const double values[] = {p.D1.Dat[k], p.X1.Dat[k], p.Y1.Dat[k], p.Z1.Dat[k], p.Azi1.Dat[k], p.Dip1.Dat[k],
                                 p.D2.Dat[k]};
        for (int c = 0; c < 7; ++c) Ledger.Add(c + 2, row, Float_To_Text(values[c], 2));
        if (Is_Set(p.G.Dat[k])) Ledger.Add(9, row, Float_To_Text(p.G.Dat[k], 2));
        // The note goes on the first row that reaches the kickoff depth. For a depth of 305 in
        // steps of 10, the vertical rows end at 300 and the note lands on the first arc row.
        if (!commented && p.D1.Dat[k] >= reach) {
            Ledger.Add(10, row, "Kickoff Depth = " + Float_To_Text(Kickoff_Depth, 2));
            commented = true;
        }
    }
    Ledger.Ledger_Y = row;
    Ledger.Widen_Columns_To_Contents();
    Ledger.SetModified(true);
    return true;
}

// Depth is the drilled length D1, not the vertical depth. The azimuth is the same in every row
// because the whole path lies in one vertical plane; only the inclination changes.
bool PayZone_2_Path_Compiler::Create_Survey_List(TSuperGrid& Ledger) const
{
    const int n = Particles.Population;
    if (n < 2) return false;
    const TVN_Units z = Project ? Project->OutZUnits() : Units_Undefined;
    if (Project) Ledger.UpdateUnits(Project->OutUnitZ());
    Ledger.Define_Column(2, "Depth", ctZVALUE, z, taRightJustify);
    Ledger.Define_Column(3, "Azimuth", ctTEXT, Units_Undefined, taRightJustify);
    Ledger.Define_Column(4, "Inclination", ctTEXT, Units_Undefined, taRightJustify);
    int row = Ledger.FixedRows();
    for (int k = 0; k < n; ++k, ++row) {
        Ledger.Add(2, row, Float_To_Text(Particles.D1.Dat[k], 2));
        Ledger.Add(3, row, Float_To_Text(Particles.Azi1.Dat[k], 2));
        Ledger.Add(4, row, Float_To_Text(Particles.Dip1.Dat[k], 2));
    }
    Ledger.Ledger_Y = row;
    Ledger.Widen_Columns_To_Contents();
    Ledger.SetModified(true);
    return true;
}

bool PayZone_2_Path_Compiler::Create_2D_Diagram(std::unique_ptr<Zb2D_Object>& Slot)
{
    const int n = Particles.Population;
    if (n < 2) return false;
    std::vector<double>& X = Particles.X1.Dat;
    // The distance is measured from the current X1, so a second call on the same compiler would
    // start from values already replaced. Y1 is left alone.
    for (int k = 0; k < n; ++k) X[k] = Distance_2D(Initial_X, Initial_Y, X[k], Particles.Y1.Dat[k]);
    TParticles::RecalcRealStats(Particles.X1);

    Say("Creating diagram ...");
    Slot = std::make_unique<Zb2D_Object>(zbSection, true, "Horizontal Well Path");
    Zb2D_Object& D = *Slot;
    const std::int64_t background = D.Save_Layer("Pay-Zone Background", true, false, -1);
    const std::int64_t foreground = D.Save_Layer("Pay-Zone Foreground", true, false, -1);
    const std::int64_t axis = D.Save_Layer("Well Axis", true, false, -1);
    const std::vector<double>& Z2 = Particles.Z2.Dat;
    const std::vector<double>& Z3 = Particles.Z3.Dat;
    const std::vector<double>& G = Particles.G.Dat;

    std::vector<int> inside;
    for (int k = 0; k < n; ++k)
        if (Is_Set(G[k])) inside.push_back(k);
    D.XyList.Clear();
    for (int k : inside) D.XyList.Add(xy_type{X[k], Z2[k]});
    // Going back along the base closes the outline without crossing: for inside points 3, 4, 5 it
    // visits the tops at 3, 4, 5 and then the bases at 5, 4, 3. Points outside the zone are
    // skipped, so one polygon spans such gaps.
    for (auto it = inside.rbegin(); it != inside.rend(); ++it) D.XyList.Add(xy_type{X[*it], Z3[*it]});
    if (!inside.empty())
        F::Save_Polyfill(&D, background,
                         {.Fill = true, .Fill_Color = Yellow, .Border = true, .Border_Style = Line(Purple)});
    // The list is the working outline for the factory calls and must be empty before the well axis
    // is collected in it.
    D.XyList.Clear();

    for (int k : inside) F::Save_Line(&D, foreground, Line(Green), xy_type{X[k], Z2[k]}, xy_type{X[k], Z3[k]}, true);

    for (int k = 0; k < n; ++k) D.XyList.Add(xy_type{X[k], Particles.Z1.Dat[k]});
    F::Save_Polyline(&D, axis, Line(Red), {.Caption_Background = 0});
    D.XyList.Clear();
    return true;
}

bool PayZone_2_Path_Compiler::Create_3D_Diagram(std::unique_ptr<Zb3D_Object>& Slot) const
{
    const int n = Particles.Population;
    if (n < 2) return false;
    Slot = std::make_unique<Zb3D_Object>("", true, 498u);
    Zb3D_Object& scene = *Slot;
    TScene_Element* group = scene.group(Read_Opt_String(S, "OUTPUT_3D_GROUP", ""));
    const TParticles& p = Particles;
    auto at = [&](int k) { return xyz_type{p.X1.Dat[k], p.Y1.Dat[k], p.Z1.Dat[k]}; };
    if (Read_Opt_Bool(S, "PLOT_SPHERES", false)) {
        const double r = Read_Opt_Float(S, "SPHERE_RADIUS", 0);
        const TColor color = Read_Opt_Color(S, "SPHERE_COLOR", 0);
        TScene_Element* spheres = scene.Spheres_Start(group, "Vertices");
        for (int k = 0; k < n; ++k) scene.Spheres_Add(spheres, at(k), color, r, r);
    }
    if (Read_Opt_Bool(S, "PLOT_TUBE", false)) {
        const double r = Read_Opt_Float(S, "TUBE_RADIUS", 0);
        const TColor color = Read_Opt_Color(S, "TUBE_COLOR", 0);
        TScene_Element* tube = scene.cylinders_start(group, "Tube", true, 1.0);
        // Each piece joins a point to the one before it, so n points give n - 1 pieces.
        for (int k = 1; k < n; ++k) scene.cylinders_add(tube, color, at(k - 1), at(k), r);
    }
    if (Read_Opt_Bool(S, "PLOT_CONES", false)) {
        const double r = Read_Opt_Float(S, "CONE_RADIUS", 0);
        const TColor upper = Read_Opt_Color(S, "UPPER_CONE_COLOR", 0);
        const TColor lower = Read_Opt_Color(S, "LOWER_CONE_COLOR", 0);
        TScene_Element* cones = scene.group(group, "Cones");
        for (int k = 0; k < n; ++k) {
            // At zero thickness top, base and path point coincide, which would leave both cones
            // without height.
            if (!(Is_Set(p.G.Dat[k]) && p.G.Dat[k] > 0)) continue;
            const xyz_type tip = at(k);
            scene.Cone(cones, "", r, upper, xyz_type{tip.X, tip.Y, p.Z2.Dat[k]}, tip, 1.0);
            scene.Cone(cones, "", r, lower, xyz_type{tip.X, tip.Y, p.Z3.Dat[k]}, tip, 1.0);
        }
    }
    return true;
}

namespace {

// One chosen output: prepared, computed by a fresh compiler, written and finished; a failed
// one is freed at once.
bool Run_Output(TMaster_Compiler& Run, int Kind, const std::string& Suffix,
                const std::function<bool(PayZone_2_Path_Compiler&)>& Write)
{
    Run.Prepare_Output(Kind);
    bool ok = false;
    {
        // The inner block frees the path arrays before the output is finished. Write runs only
        // after a successful Process, as the output methods require.
        PayZone_2_Path_Compiler compiler;
        ok = compiler.Process() && Write(compiler);
    }
    if (ok) return Run.Finish_Output(Kind, Suffix);
    if (Kind == 4) Run.Release_Ledger();
    else if (Kind == 2) Run.Zb3D.reset();
    else Run.Zb2D.reset();
    return false;
}

struct TPath_Output {
    const char* Key;
    int Kind;
    const char* Suffix;
};

// Kind selects both the writer in PayZone_Path and what Run_Output frees on failure. The two
// ledger outputs share kind 4 and are told apart by their suffix, so a new kind 4 row needs its
// own test there.
const TPath_Output Path_Outputs[] = {
    {"XYZ_LIST", 4, "_XYZ"}, {"DOWNHOLE_SURVEY", 4, "_SURVEY"}, {"2D_PROFILE", 6, ""}, {"3D_DIAGRAM", 2, ""}};

bool PayZone_Path(TMaster_Compiler& Run, TCommand_Context&)
{
    Clear_Kickoff_Warning_Flag();
    // Bad options stop the command before any output is prepared. With good options and no output
    // chosen, the answer is true.
    if (!PayZone_2_Path_Compiler().Inputs_Are_Valid()) return false;
    bool all = true;
    for (const TPath_Output& o : Path_Outputs) {
        if (!Read_Opt_Bool(S, o.Key, false)) continue;
        // Run_Output stands left of the &&, so the remaining outputs are still made after one has
        // failed.
        all = Run_Output(Run, o.Kind, o.Suffix, [&](PayZone_2_Path_Compiler& c) {
                  switch (o.Kind) {
                  case 4:
                      if (!Run.Ledger) return false;
                      // Comparing through std::string compares the characters; two char pointers
                      // would compare addresses.
                      return o.Suffix == std::string("_XYZ") ? c.Create_XYZ_List(*Run.Ledger)
                                                             : c.Create_Survey_List(*Run.Ledger);
                  case 6: return c.Create_2D_Diagram(Run.Zb2D);
                  default: return c.Create_3D_Diagram(Run.Zb3D);
                  }
              }) && all;
    }
    return all;
}

}  // namespace

void Add_PayZone_Path_Rows(TCommand_Registry& Registry)
{
    TCommand_Row row;
    row.Commands = {498};
    row.Body = PayZone_Path;
    row.Output_Files = [](const TMaster_Compiler& Run) {
        std::vector<std::string> files;
        for (const TPath_Output& o : Path_Outputs) {
            // Ledger outputs are left out of the list of files.
            if (o.Kind == 4 || !Read_Opt_Bool(S, o.Key, false)) continue;
            for (const std::string& f : Run.Chosen_Output_Files(o.Kind, o.Suffix)) files.push_back(f);
        }
        return files;
    };
    Registry.Register(std::move(row));
}
