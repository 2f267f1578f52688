/*
 * Walks random paths through a voxel model of conductivities and reduces them to one averaged,
 * timed path. Process drives everything: Load_Model fills the shared cells and lattice numbers,
 * Starting_Layer settles the start, then each simulation runs Create_Flowpath, Resample and Smooth
 * and adds a usable walk to Paths. Average_Paths turns Paths into Probable, and Travel_Times gives
 * Times one entry per Probable point, which drawing and labelling rely on. Cell does no range
 * check, so indices must be tested first, and the index helpers mean nothing until Load_Model has
 * set origin and spacing.
 */
#include "compilers/solid/Flow_Path.h"

#include "Zembra3D/Zb3D_Object.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/Private_Temp_Folder.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "settings/Color_Helpers.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/Standby.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

namespace {

constexpr const char* Section = "FLOWPATH";
constexpr double Deg = std::numbers::pi / 180.0;

void Log(const std::string& Line) { Current_Logger->Add(Line); }

// Nearest index, halves to even; far-off coordinates give an index no model holds.
int Index_Of(double Value, double Minimum, double Spacing)
{
    const double v = std::nearbyint((Value - Minimum) / Spacing);
    // Written as a negated comparison so that NaN is caught too. The cast below would be undefined
    // for values an int can't hold, and the negative result fails each later range test.
    if (!(std::fabs(v) < 1e9)) return INT_MIN / 2;
    return static_cast<int>(v);
}

// Field is both the database column and the file stem, so Build_Conductivity_Model and Load_Model
// meet on the same file by passing the same "HK" or "VK".
std::string Temp_Model(const std::string& Field) { return Program_Temp_Folder() + Field + "_Temp.VnMod"; }

// Closes the standby on every way out.
struct TStandby_Scope {
    TStandby_Scope(const std::string& Title) { Standby_Show(Title, false); }
    ~TStandby_Scope() { Standby_Close(); }
};

xyz_type Point_Of(const TFlow_Point& p) { return {p.X, p.Y, p.Z}; }

}  // namespace

TFlowPath_Compiler::TFlowPath_Compiler()
{
    // One percent of the project's 3D size. Radii, offsets and cone sizes are given as percentages
    // and become model lengths here; without a project they are all 0.
    const double size = (Project ? Project->Size(Size_3D) : 0) * 0.01;
    Input_Type = Read_Opt_Int(Section, "INPUT_TYPE", 0);
    Lith_Name = Read_Opt_Filename(Section, "LITH_NAME", "");
    Strat_Name = Read_Opt_Filename(Section, "STRAT_NAME", "");
    HyStrat_Name = Read_Opt_Filename(Section, "ZEREZIVIRI_NAME", "");
    Anisotropic = Read_Opt_Bool(Section, "ANISOTROPIC", false);
    Z_Type = Read_Opt_Int(Section, "Z_TYPE", 0);
    Z_Grid_Name = Read_Opt_Filename(Section, "Z_GRID_NAME", "");
    Direction = Read_Opt_Float(Section, "DIRECTION", 0);
    Inclination = Read_Opt_Float(Section, "INCLINATION", 0);
    Regional_Weight = Read_Opt_Float(Section, "REGIONAL_WEIGHT", 0) / 100;
    Start.X = Read_Opt_Float(Section, "X", 0);
    Start.Y = Read_Opt_Float(Section, "Y", 0);
    Start.Z = Read_Opt_Float(Section, "Z", 0);
    Input_Units = Read_Opt_Int(Section, "INPUT_UNITS", 0);
    Simulations = Read_Opt_Int(Section, "SIMULATIONS", 0);
    Max_Points = Read_Opt_Int(Section, "MAX_POINTS", 0);
    Smoothing = Read_Opt_Int(Section, "SMOOTHING", 0);
    Variability = Read_Opt_Float(Section, "VARIABILITY", 0);
    Plot_Stochastics = Read_Opt_Bool(Section, "PLOT_STOCHASTICS", false);
    Stochastic_Radii = Read_Opt_Float(Section, "STOCHASTIC_RADII", 0) * size;
    Random_Color = Read_Opt_Bool(Section, "RANDOM_COLOR", false);
    Stochastic_Color = Read_Opt_Color(Section, "STOCHASTIC_COLOR", 0);
    Stochastic_Opacity = Read_Opt_Float(Section, "STOCHASTIC_OPACITY", 0) / 100;
    Plot_Probable = Read_Opt_Bool(Section, "PLOT_PROBABLE", false);
    Probable_Radius = Read_Opt_Float(Section, "PROBABLE_RADIUS", 0) * size;
    Add_Labels = Read_Opt_Bool(Section, "ADD_LABELS", false);
    Label_Font = Read_Opt_Font3d(Section, "LABEL_FONT");
    Label_Offset = Read_Opt_Float(Section, "LABEL_OFFSET", 0) * size;
    Decimals = Read_Opt_Int(Section, "DECIMALS", 0);
    Plot_Cone = Read_Opt_Bool(Section, "PLOT_CONE", false);
    Cone_Radius = Read_Opt_Float(Section, "CONE_RADIUS", 0) * size;
    Cone_Height = Read_Opt_Float(Section, "CONE_HEIGHT", 0) * size;
    Cone_Color = Read_Opt_Color(Section, "CONE_COLOR", 0);
    Plot_Regional = Read_Opt_Bool(Section, "PLOT_REGIONAL", false);
    Regional_Radius = Read_Opt_Float(Section, "Regional_Radius", 0) * size;
    Regional_Color = Read_Opt_Color(Section, "Regional_Color", 0);
    Output_Units = Read_Opt_Int(Section, "OUTPUT_UNITS", 0);
}

// Nodes are cell centres: with x_min 100 and dx 10, X from just above 115 to just below 125 gives
// index 2, whose centre is 120.
int TFlowPath_Compiler::I_Of(double X) const { return Index_Of(X, x_min, dx); }
int TFlowPath_Compiler::J_Of(double Y) const { return Index_Of(Y, y_min, dy); }
int TFlowPath_Compiler::K_Of(double Z) const { return Index_Of(Z, z_min, dz); }

// T is in days. For example 2 days is 2880 minutes in unit 0 and 48 hours in unit 1; a code
// without a case falls back to days.
void TFlowPath_Compiler::Time_In_Units(double T, int Units, double& Value, std::string& Word)
{
    switch (Units) {
    case 0: Value = T * 1440, Word = "Minutes"; break;
    case 1: Value = T * 24, Word = "Hours"; break;
    case 3: Value = T / 7, Word = "Weeks"; break;
    case 4: Value = T / 30, Word = "Months"; break;
    case 5: Value = T / 365, Word = "Years"; break;
    default: Value = T, Word = "Days"; break;
    }
}

// Turns a solid of type codes into a solid of conductivities by replacing each voxel's G value
// with that type's Field value, then saves it as a temporary model. The source file itself is not
// changed.
bool TFlowPath_Compiler::Build_Conductivity_Model(const std::string& Source, const std::string& Field,
                                                   TLayerTrackType Types)
{
    TSolid s;
    if (!Load_Solid_Logged(&s, Source, "flow-path conductivity source model", nullptr, false)) return false;
    if (!dmf || !dmf->Connected()) {
        Log("Error: Flow-path conductivities need an open project database.");
        return false;
    }
    // The types once, in table order: the first whose G value is near a voxel's gives its value.
    std::vector<std::pair<double, double>> types;
    std::unique_ptr<TFDQuery> q = dmf->GetUnits(Types, true, "Name");
    for (q->First(); !q->Eof(); q->Next())
        types.emplace_back(q->FieldByName("GValue").AsFloat(), q->FieldByName(Field).AsFloat());
    for (int i = 0; i < s.X_Nodes; ++i)
        for (int j = 0; j < s.Y_Nodes; ++j)
            for (int k = 0; k < s.Z_Nodes; ++k) {
                // A reference, so the solid is edited in place. A voxel that matches no type keeps
                // the value it had.
                float& v = s.Model[i][j][k];
                for (const auto& [g, value] : types)
                    if (Near_Zero(v - g)) {
                        v = static_cast<float>(value);
                        // Needed for correctness as well as speed: v now holds a conductivity, and
                        // going on could match it to another type's G value. With types 1 -> 5 and
                        // 5 -> 9, a voxel of 1 must end as 5.
                        break;
                    }
            }
    return Save_Solid_Logged(&s, Temp_Model(Field), "flow-path conductivity model", nullptr);
}

bool TFlowPath_Compiler::Load_Model()
{
    const TStandby_Scope standby("Loading models ...");
    struct TSource {
        const char* Line;
        const std::string* File;
        TLayerTrackType Types;
    };
    // Indexed by Input_Type, so the order of the rows must follow the option's codes 0, 1 and 2.
    const TSource sources[] = {
        {"Creating temporary HK & VK models from lithology model ...", &Lith_Name, lttLith},
        {"Creating temporary HK & VK models from stratigraphy model ...", &Strat_Name, lttStrat},
        {"Creating temporary HK & VK models from hydro stratigraphy model ...", &HyStrat_Name, lttZerezIviri},
    };
    if (Input_Type >= 0 && Input_Type <= 2) {
        const TSource& s = sources[Input_Type];
        Log(s.Line);
        if (!Build_Conductivity_Model(*s.File, "HK", s.Types)) return false;
        Standby_Progress(1, 5);
        if (!Build_Conductivity_Model(*s.File, "VK", s.Types)) return false;
    }
    TSolid hk, vk;
    std::string message;
    if (!Load_Solid_Logged(&hk, Temp_Model("HK"), "flow-path horizontal conductivity model", nullptr, false))
        return false;
    if (!Check_Solid_Min_Nodes(&hk, "Flow-path horizontal conductivity model", 1, 1, 1, message)) {
        Log(message);
        return false;
    }
    if (Anisotropic) {
        if (!Load_Solid_Logged(&vk, Temp_Model("VK"), "flow-path vertical conductivity model", nullptr, false))
            return false;
        if (!Check_Solid_Min_Nodes(&vk, "Flow-path vertical conductivity model", 1, 1, 1, message)) {
            Log(message);
            return false;
        }
        Standby_Progress(3, 5);
    }
    // The lattice is taken from the horizontal model alone; cells and all index helpers follow it.
    nx = hk.X_Nodes, ny = hk.Y_Nodes, nz = hk.Z_Nodes;
    x_min = hk.X_Min, y_min = hk.Y_Min, z_min = hk.Z_Min;
    dx = hk.X_Spacing, dy = hk.Y_Spacing, dz = hk.Z_Spacing;
    // Index_Of divides by these spacings. The negated form also rejects NaN.
    if (!(dx > 0) || !(dy > 0) || !(dz > 0)) {
        Log("Error: Flow-path model spacing must be greater than zero.");
        return false;
    }
    const double f = Input_Units == 1 ? 2 : Input_Units == 2 ? 864 : Input_Units == 4 ? 86400 : 1;
    // Every cell starts with State -1, which is what the null voxels skipped below keep. It also
    // drops the cells of an earlier run.
    cells.assign(static_cast<std::size_t>(nx) * ny * nz, TFlow_Cell{});
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j)
            for (int k = 0; k < nz; ++k) {
                TFlow_Cell& c = Cell(i, j, k);
                const double h = hk.Model[i][j][k];
                if (h < -9.99999e26) continue;
                // A vertical model of another layout reads 0 (impermeable) where it has no voxel.
                const double v = Anisotropic ? vk.Node(i, j, k) : h;
                // One conductivity near zero is enough to close the cell in both directions. State
                // 0 still counts as model for Starting_Layer, but the walk enters only State 1
                // cells by choice.
                if (h < 1e-27 || v < 1e-27) {
                    c = {0, 0, 0};
                    continue;
                }
                c = {h * f, v * f, 1};
            }
    Standby_Progress(4, 5);
    return true;
}

// Finds the layer k the walks start in. Z_Type 0 takes the highest node that has a value, 1 reads
// a grid, 2 uses the Z option. The first two also overwrite Start.Z, and i and j must already lie
// inside the model.
bool TFlowPath_Compiler::Starting_Layer(int i, int j, int& k)
{
    // Stays -1 for an empty column or an unknown Z_Type, so both end in the error below.
    k = -1;
    switch (Z_Type) {
    case 0:
        for (int l = nz - 1; l >= 0; --l)
            if (Cell(i, j, l).State != -1) {
                k = l;
                Start.Z = Z_Of(l);
                break;
            }
        break;
    case 1: {
        TVN_Grid grid;
        if (!Load_Grid_Logged(&grid, Z_Grid_Name, "flow-path starting-elevation grid", nullptr, false)) return false;
        // The grid is read by the model's column numbers, not by coordinates, so its nodes must
        // line up with the model's. Only the upper ends are tested because Process has already
        // refused negative indices.
        if (i >= grid.X_Nodes || j >= grid.Y_Nodes) {
            Log("Error: Flow-path starting point is outside the starting-elevation grid.");
            return false;
        }
        Start.Z = grid.Node(i, j);
        // A null elevation around -1e27 becomes a far negative index and fails the range test
        // below.
        k = K_Of(Start.Z);
        break;
    }
    case 2: k = K_Of(Start.Z); break;
    default: break;
    }
    if (k < 0 || k >= nz) {
        Log("Error: Unable to determine flow-path starting elevation.");
        return false;
    }
    return true;
}

// Moves the walker by at most one cell per axis and returns false once it has left the model. The
// direction blends a chosen neighbour, the regional gradient g and random scatter; ax, ay and az
// carry the part of a move too small for a whole cell over to the next call.
bool TFlowPath_Compiler::Find_Next_Point(int& i, int& j, int& k)
{
    struct TNeighbor {
        int X, Y, Z;
        double HK, VK, Gradient;
    };
    std::vector<TNeighbor> list;
    for (int di = -1; di <= 1; ++di)
        for (int dj = -1; dj <= 1; ++dj)
            for (int dk = -1; dk <= 0; ++dk) {
                if (di == 0 && dj == 0 && dk == 0) continue;
                const int a = i + di, b = j + dj, c = k + dk;
                if (!Inside(a, b, c) || Cell(a, b, c).State != 1) continue;
                const TFlow_Cell& cell = Cell(a, b, c);
                const double d = std::sqrt(di * dx * di * dx + dj * dy * dj * dy + dk * dz * dk * dz);
                // Drop per distance times the conductivity that suits the direction. A level
                // neighbour scores 0, while the cell straight below scores dz / dz * VK = VK, so
                // any active level neighbour ranks ahead of the lower ones.
                const double gradient = (Z_Of(k) - Z_Of(c)) / std::max(d, 1e-10) * (dk == 0 ? cell.HK : cell.VK);
                list.push_back({a, b, c, cell.HK, cell.VK, gradient});
            }
    // A walker with no active neighbour falls one layer and may shift by one towards lower i and
    // j. No range test is made here; the loop in Create_Flowpath does it.
    if (list.empty()) {
        i -= Random_Int(2);
        j -= Random_Int(2);
        --k;
        return true;
    }
    double least = list.front().Gradient;
    for (const TNeighbor& n : list) least = std::min(least, n.Gradient);
    // Exact comparison works because least is a copy of one of these values, so at least one entry
    // survives. Ties are settled at random.
    std::erase_if(list, [least](const TNeighbor& n) { return n.Gradient != least; });
    const TNeighbor chosen = list[static_cast<std::size_t>(Random_Int(static_cast<int>(list.size())))];
    const double r1 = Random_Fraction(), r2 = Random_Fraction();
    const double ux0 = chosen.X - i, uy0 = chosen.Y - j, uz0 = chosen.Z - k;
    // Cannot be 0, since the walker's own cell was left out of the list.
    const double ul = std::sqrt(ux0 * ux0 + uy0 * uy0 + uz0 * uz0);
    const double ux = ux0 / ul, uy = uy0 / ul, uz = uz0 / ul;
    const double w = Regional_Weight, theta = std::numbers::pi / 2 - 2 * std::numbers::pi * r1, s = r2 * Variability;
    // With w = 0.25 the direction is three quarters neighbour and one quarter regional gradient.
    // The scatter, of random length up to Variability and random angle, acts on X and Y only.
    double sx = (1 - w) * ux + w * g.X + s * std::cos(theta);
    double sy = (1 - w) * uy + w * g.Y + s * std::sin(theta);
    double sz = ((1 - w) * uz + w * g.Z) * (dz / dx);
    const double len = std::sqrt(sx * sx + sy * sy + sz * sz);
    // The parts can cancel out. A zero step then avoids a division by almost nothing, and the
    // walker stays for this call.
    if (len < 1e-6)
        sx = sy = sz = 0;
    else
        sx /= len, sy /= len, sz /= len;
    // Paths never rise.
    if (sz > 0) sz = 0;
    ax += sx, ay += sy, az += sz;
    const auto move = [](double& a, int& index) {
        // With a step of 0.6 per call the sums run 0.6, then 1.2, which moves one cell and leaves
        // 0.2. The remainder is below 1 and a step is at most 1, so one cell per call is enough.
        if (std::fabs(a) < 1) return;
        const int step = a > 0 ? 1 : -1;
        index += step;
        a -= step;
    };
    move(ax, i);
    move(ay, j);
    move(az, k);
    if (!Inside(i, j, k)) return false;
    // The blended move may land in a closed cell; the chosen neighbour is known to be active and
    // inside, so the walker goes there instead.
    if (Cell(i, j, k).State != 1) i = chosen.X, j = chosen.Y, k = chosen.Z;
    return true;
}

// Builds one walk from the starting point. The first point keeps the exact X and Y options, later
// ones are cell centres. A call that moves no cell still adds a point, so repeats can occur. False
// means the walker left the model on its first step.
bool TFlowPath_Compiler::Create_Flowpath(TFlow_Path& Path)
{
    Path.clear();
    Path.push_back({static_cast<float>(Start.X), static_cast<float>(Start.Y), static_cast<float>(z0)});
    int i = I_Of(Start.X), j = J_Of(Start.Y), k = K_Of(z0);
    ax = ay = az = 0;
    // The second test is not redundant: the branch without neighbours returns true even when it
    // steps outside.
    while (Find_Next_Point(i, j, k) && Inside(i, j, k)) {
        Path.push_back({static_cast<float>(X_Of(i)), static_cast<float>(Y_Of(j)), static_cast<float>(Z_Of(k))});
        // Tested after the point is added, so a limit below 2 still gives two points. The limit
        // also ends a walk that no longer moves.
        if (static_cast<std::int64_t>(Path.size()) >= Max_Points) break;
    }
    return Path.size() > 1;
}

// Places points every Step along the path's length, measured across corners, and keeps both end
// points. The last gap may be shorter than Step.
void TFlowPath_Compiler::Resample(TFlow_Path& Path, double Step)
{
    if (Path.empty() || !(Step > 0)) return;
    TFlow_Path out{Path.front()};
    double carried = 0;
    for (std::size_t m = 0; m + 1 < Path.size(); ++m) {
        const TFlow_Point& a = Path[m];
        const TFlow_Point& b = Path[m + 1];
        const double ex = b.X - a.X, ey = b.Y - a.Y, ez = b.Z - a.Z;
        const double L = std::sqrt(ex * ex + ey * ey + ez * ez);
        if (!(L > 0)) continue;
        while (L >= carried + Step) {
            const double t = (carried + Step) / L;
            out.push_back({static_cast<float>(a.X + t * ex), static_cast<float>(a.Y + t * ey),
                           static_cast<float>(a.Z + t * ez)});
            carried += Step;
        }
        // Leaves minus the length already covered since the last point. With Step 2 and L 5,
        // points fall at 2 and 4, carried becomes 4 - 5 = -1, and the next segment gets its first
        // point at 1.
        carried -= L;
    }
    out.push_back(Path.back());
    Path = std::move(out);
}

// One pass of a three-point running mean. The first point stays fixed, but the last has only two
// points to average, so each pass pulls the end back: X values 0, 3, 6 become 0, 3, 4.5.
void TFlowPath_Compiler::Smooth(TFlow_Path& Path)
{
    if (Path.empty()) return;
    TFlow_Path out{Path.front()};
    const std::size_t n = Path.size();
    for (std::size_t m = 1; m < n; ++m) {
        double x = 0, y = 0, z = 0;
        int count = 0;
        for (std::size_t q = m - 1; q <= m + 1 && q < n; ++q, ++count) x += Path[q].X, y += Path[q].Y, z += Path[q].Z;
        const TFlow_Point mean{static_cast<float>(x / count), static_cast<float>(y / count),
                               static_cast<float>(z / count)};
        const TFlow_Point& last = out.back();
        // Drops means that coincide with the point before, so a pass can shorten the path.
        if (std::fabs(mean.X - last.X) > 1e-6 || std::fabs(mean.Y - last.Y) > 1e-6 || std::fabs(mean.Z - last.Z) > 1e-6)
            out.push_back(mean);
    }
    Path = std::move(out);
}

// Averages the walks point by point by their position in the list, which is meaningful because
// Resample spaced them alike. Walks of 3 and 5 points give two-walk means for the first three
// points, and the longer walk alone supplies the rest.
void TFlowPath_Compiler::Average_Paths()
{
    Probable.clear();
    std::size_t longest = 0;
    for (const TFlow_Path& p : Paths) longest = std::max(longest, p.size());
    for (std::size_t m = 0; m < longest; ++m) {
        double x = 0, y = 0, z = 0;
        int count = 0;
        for (const TFlow_Path& p : Paths)
            if (p.size() > m) x += p[m].X, y += p[m].Y, z += p[m].Z, ++count;
        // count is at least 1, because m is below the length of the longest walk.
        x /= count, y /= count, z /= count;
        const int i = I_Of(x), j = J_Of(y), k = K_Of(z);
        // A mean can fall in a closed cell between diverging walks. It is left out, and the path
        // then runs straight to the next point kept.
        if (Inside(i, j, k) && Cell(i, j, k).State == 1)
            Probable.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
    }
}

// Adds up time per segment, using the cell at the segment's start. Anisotropic models add the
// level and vertical parts: 30 across and 40 down at 10 each way takes 3 + 4 = 7 days, against 50
// / 10 = 5 without anisotropy.
void TFlowPath_Compiler::Travel_Times()
{
    Times.clear();
    if (Probable.size() < 2) return;
    Times.push_back(0);
    double total = 0;
    for (std::size_t m = 0; m + 1 < Probable.size(); ++m) {
        const TFlow_Point& p = Probable[m];
        const TFlow_Point& q = Probable[m + 1];
        const int i = I_Of(p.X), j = J_Of(p.Y), k = K_Of(p.Z);
        // Smoothing has moved the points since Average_Paths tested them. A segment that starts
        // outside or in a closed cell adds no time, but still gets its entry so that Times stays
        // in step with Probable.
        if (Inside(i, j, k)) {
            const TFlow_Cell& c = Cell(i, j, k);
            const double ex = q.X - p.X, ey = q.Y - p.Y, ez = q.Z - p.Z;
            if (Anisotropic) {
                if (c.HK > 0) total += std::sqrt(ex * ex + ey * ey) / c.HK;
                if (c.VK > 0) total += std::fabs(ez) / c.VK;
            } else if (c.HK > 0) {
                total += std::sqrt(ex * ex + ey * ey + ez * ez) / c.HK;
            }
        }
        Times.push_back(total);
    }
}

void TFlowPath_Compiler::Draw_Probable()
{
    TScene_Element* group = Zb3D->group(Zb3D->DataNode, "Most Probable Flowpath");
    if (Probable.size() < 2 || Times.size() < Probable.size()) return;
    const auto [lo, hi] = std::minmax_element(Times.begin(), Times.end());
    TScene_Element* tubes = Zb3D->cylinders_start(group, "Most-Probable Path", true, 1.0);
    // Each tube is coloured by the time at its start, so the final time sets the scale without
    // colouring a tube.
    for (std::size_t m = 0; m + 1 < Probable.size(); ++m)
        Zb3D->cylinders_add(tubes, Spectrum_Color(Times[m], *lo, *hi - *lo, false), Point_Of(Probable[m]),
                            Point_Of(Probable[m + 1]), Probable_Radius);
}

// Puts a label at each multiple of the major tick interval along the path, with the distance and
// the interpolated travel time.
void TFlowPath_Compiler::Write_Labels()
{
    TScene_Element* group = Zb3D->group(Zb3D->DataNode, "Transit Time Annotation");
    if (Probable.size() < 2 || Times.size() < Probable.size()) return;
    std::vector<double> lengths;
    double total = 0;
    for (std::size_t m = 0; m + 1 < Probable.size(); ++m) {
        const TFlow_Point& p = Probable[m];
        const TFlow_Point& q = Probable[m + 1];
        lengths.push_back(std::sqrt((q.X - p.X) * (q.X - p.X) + (q.Y - p.Y) * (q.Y - p.Y) + (q.Z - p.Z) * (q.Z - p.Z)));
        total += lengths.back();
    }
    double minor = 0, major = 0;
    Nice_Tick_Intervals(0, total, 100, minor, major);
    // With an interval of 0 the loop below would not end.
    if (!(major > 0)) return;
    for (int n = 1; n * major < total; ++n) {
        const double a = n * major;
        double before = 0;
        for (std::size_t m = 0; m < lengths.size(); ++m) {
            if (!(lengths[m] > 0)) continue;
            // Finds the segment that holds distance a. With lengths 40 and 60 and a = 50, the
            // first is passed, before becomes 40, and t = 10 / 60 in the second.
            if (before + lengths[m] < a) {
                before += lengths[m];
                continue;
            }
            const double t = (a - before) / lengths[m];
            const TFlow_Point& p = Probable[m];
            const TFlow_Point& q = Probable[m + 1];
            const xyz_type P{p.X + t * (q.X - p.X), p.Y + t * (q.Y - p.Y), p.Z + t * (q.Z - p.Z)};
            double value = 0;
            std::string word;
            Time_In_Units(Times[m] + t * (Times[m + 1] - Times[m]), Output_Units, value, word);
            const std::string text = Float_To_General_Text(a, Default_Format_Settings) + "m " +
                                     Float_To_Number_Text(value, Decimals, Default_Format_Settings) + " " + word;
            Zb3D->Lab(group, P, {P.X + Label_Offset, P.Y + Label_Offset, P.Z + Label_Offset}, text, Label_Font, true,
                      0);
            break;
        }
    }
}

bool TFlowPath_Compiler::Process()
{
    Paths.clear();
    Probable.clear();
    Times.clear();
    Log("Initializing simulator ...");
    if (!Load_Model()) return false;
    const int i = I_Of(Start.X), j = J_Of(Start.Y);
    // Must come before Starting_Layer, which reads cells of this column unchecked.
    if (i < 0 || j < 0 || i >= nx || j >= ny) {
        Log("Error: Flow-path starting point is outside the model.");
        return false;
    }
    int k = -1;
    if (!Starting_Layer(i, j, k)) return false;
    // The walks start at the layer's centre height: with z_min 0 and dz 5, a start at 12 becomes
    // 10.
    z0 = Z_Of(k);

    // Direction is an angle clockwise from the Y axis: 0 gives (0, 1) and 90 gives (1, 0) in X and
    // Y. A negative Inclination points down.
    g = {std::cos((90 - Direction) * Deg) * std::cos(Inclination * Deg),
         std::sin((90 - Direction) * Deg) * std::cos(Inclination * Deg), std::sin(Inclination * Deg)};
    const double gl = std::sqrt(g.X * g.X + g.Y * g.Y + g.Z * g.Z);
    g = gl < 1e-6 ? xyz_type{0, 0, 0} : xyz_type{g.X / gl, g.Y / gl, g.Z / gl};

    const xyz_type start{Start.X, Start.Y, z0};
    if (Zb3D && Plot_Cone) {
        TScene_Element* group = Zb3D->group(Zb3D->DataNode, "Starting Point Symbol (Inverted Cone)");
        Zb3D->Cone(group, "Starting Point", Cone_Radius, Cone_Color, {Start.X, Start.Y, z0 + Cone_Height}, start, 1.0);
    }
    if (Zb3D && Plot_Regional) {
        TScene_Element* group = Zb3D->group(Zb3D->DataNode, "Regional Gradient (3D Arrow)");
        // The radius option sizes both arrows; without one they keep the unit radius.
        const double radius = Regional_Radius > 0 ? Regional_Radius : 1.0;
        Zb3D->save_arrow(group, "Regional Gradient", start, Direction, Inclination, 100.0, radius, Regional_Color);
        double azimuth = 0;
        if (g.X != 0 || g.Y != 0) {
            // Swapped arguments turn the vector back into the same clockwise angle: (-1, 0) gives
            // -90, then 270. A vertical gradient has no azimuth and keeps 0.
            azimuth = std::atan2(g.X, g.Y) / Deg;
            if (azimuth < 0) azimuth += 360;
        }
        Zb3D->save_arrow(group, "Regional Gradient2", start, azimuth, std::asin(g.Z) / Deg, 90.0, radius, 0xFF0000);
    }
    {
        const TStandby_Scope standby("Generating Stochastic Flowpaths");
        TScene_Element* group =
            Zb3D && Plot_Stochastics ? Zb3D->group(Zb3D->DataNode, "Stochastic FlowPaths") : nullptr;
        for (int n = 1; n <= Simulations; ++n) {
            TFlow_Path path;
            if (Create_Flowpath(path)) {
                // Equal spacing has to be set before smoothing and averaging, as Average_Paths
                // pairs points by index.
                Resample(path, 1.5 * dx);
                for (int s = 0; s < Smoothing; ++s) Smooth(path);
                Paths.push_back(path);
                if (group) {
                    TScene_Element* tubes = Zb3D->cylinders_start(group, std::to_string(n), false, Stochastic_Opacity);
                    if (Random_Color) {
                        const int r = Random_Int(256), gr = Random_Int(256), b = Random_Int(256);
                        // Red goes in the low byte: 255, 128, 0 gives 33023. These draws use the
                        // same generator as the walks, so random colours also change the walks
                        // that follow.
                        Stochastic_Color = r | (gr << 8) | (b << 16);
                    }
                    for (std::size_t m = 0; m + 1 < path.size(); ++m)
                        Zb3D->cylinders_add(tubes, Stochastic_Color, Point_Of(path[m]), Point_Of(path[m + 1]),
                                            Stochastic_Radii);
                }
            }
            Standby_Progress(n, Simulations);
        }
    }
    if (Plot_Probable) {
        Average_Paths();
        // Smoothing must finish before Travel_Times, since it can change the number of points that
        // Times is matched to.
        for (int s = 0; s < Smoothing; ++s) Smooth(Probable);
        Travel_Times();
        if (Zb3D) {
            Draw_Probable();
            if (Add_Labels) Write_Labels();
        }
    }
    return true;
}
