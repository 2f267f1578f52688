/*
 * Proposes model dimensions for a subsite and stores them. Both scans follow one path: read the
 * options, load the subsite's stored dimensions into fDims, overwrite the limits with the envelope
 * found, then choose the X/Y and the Z resolution. Set_Z_Resolution goes on into
 * Finish_Dimensions, which widens, tidies, expands and publishes; imported dimensions join at that
 * last stage. The steps share fDims and the User_ options, and saving comes last, so a scan that
 * returns early leaves the stored record as it was.
 */
#include "compilers/common/Dimension_Scanner.h"

#include "core/Geometry.h"
#include "core/Node_Arithmetic.h"
#include "database/ProjectDb.h"
#include "database/VnDmF.h"
#include "datasheet/Particle_Core.h"
#include "settings/Format_Args.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/Standby.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A range below this counts as having no length when the axes are widened.
constexpr double Flat = 1e-6;
// Above this many points the quadratic distance search asks first.
constexpr std::size_t Slow_Distance_Points = 10000;

// Here the spacing leads and the node count follows, so this is repeated whenever the limits or
// the spacing of an axis have changed.
void Nodes_From_Own_Spacing(TDim& d) { d.Nodes = Nodes_From_Spacing(d.Min, d.Max, d.Spacing); }

// The decimals that keep a range of size r readable: 0 above 1000, one more per decade below.
int Range_Decimals(double r)
{
    // The comparison is strict: a range of 2500 gives 0, 1000 gives 1, 250 gives 1 and 40 gives 2.
    // The lower bound on c ends the loop for ranges close to 0.
    if (r == 0) return 6;
    double c = 1000;
    int k = 0;
    while (!(r > c) && c >= 1e-6) {
        c /= 10;
        ++k;
    }
    return k;
}

double Round_To(double v, int k)
{
    // With k = 1, 12.34 becomes 123.4, is rounded to 123 and comes back as 12.3.
    const double f = std::pow(10.0, k);
    return Round_Half_Even(v * f) / f;
}

// Closes the standby however the scan ends.
struct Standby_Guard {
    explicit Standby_Guard(const std::string& title) { Standby_Show(title, true); }
    ~Standby_Guard() { Standby_Close(); }
};

}  // namespace

// A missing option reads as 0 or false. With nothing stored both methods are therefore 0: X and Y
// go by the average distance, and the Z spacing of 0 is refused in Set_Z_Resolution. XY_50X50 is
// not read here but in the borehole scan.
void TScanner::Read_Options()
{
    x_column = Read_Opt_Int("SCAN_DATASHEET", "X_COLUMN", 0);
    y_column = Read_Opt_Int("SCAN_DATASHEET", "Y_COLUMN", 0);
    z_column = Read_Opt_Int("SCAN_DATASHEET", "Z_COLUMN", 0);
    scan_z = Read_Opt_Bool("SCAN_DATASHEET", "SCAN_XYZ", false);
    User_Scan_All_Logs = Read_Opt_Bool("SCAN_LOGS", "SCAN_ALL_LOGS", false);
    User_XY_Method = Read_Opt_Int("SYS", "XY_METHOD", 0);
    User_XY_Multiplier = Read_Opt_Float("SYS", "XY_MULTIPLIER", 0);
    User_XY_Spacing = Read_Opt_Float("SYS", "XY_SPACING", 0);
    User_X_Nodes = Read_Opt_Int("SYS", "X_NODES", 0);
    User_Y_Nodes = Read_Opt_Int("SYS", "Y_NODES", 0);
    User_Z_Method = Read_Opt_Int("SYS", "Z_METHOD", 0);
    User_Z_Spacing = Read_Opt_Float("SYS", "Z_SPACING", 0);
    User_Z_Nodes = Read_Opt_Int("SYS", "Z_NODES", 0);
    User_Clean_Data = Read_Opt_Bool("SYS", "CLEAN_DATA", false);
    User_H_Margin = Read_Opt_Float("SYS", "H_MARGIN", 0);
    User_V_Margin = Read_Opt_Float("SYS", "V_MARGIN", 0);
    User_Expand = Read_Opt_Bool("SYS", "EXPAND_PERIMETER", false);
    User_Expand_Dist = Read_Opt_Float("SYS", "EXPANSION_DISTANCE", 0);
}

// Has to run before the envelope is written into fDims, because it fills fDims with stored values.
// What a scan does not overwrite, such as Z when a datasheet is scanned without it, keeps the
// stored value.
void TScanner::Select_Subsite()
{
    const std::string name = Read_Opt_String("SCAN_LOGS", "SCAN_SITE", Full_Project_Subsite);
    if (!dmf) throw Exception("Subsite \"" + name + "\" could not be located.");
    TDataSet& sites = dmf->SubsiteTable();
    if (!fDims.SetSubsite(sites, name) && !fDims.SetSubsite(sites, Full_Project_Subsite))
        throw Exception("Subsite \"" + name + "\" could not be located.");
}

// Methods 0 and 1 set the spacing and derive the node counts; method 2 sets the node counts and
// derives the spacing. The limits in fDims must already be final for the scan, since both
// directions divide up the range.
bool TScanner::Apply_XY_Method()
{
    switch (User_XY_Method) {
    case 1:
        // A spacing at or below 0 never reaches the maximum when the range is snapped.
        if (!(User_XY_Spacing > 0)) {
            Devavu_Error(Spacing_Not_Positive_Text, 0);
            return false;
        }
        fDims.X.Spacing = fDims.Y.Spacing = User_XY_Spacing;
        Nodes_From_Own_Spacing(fDims.X);
        Nodes_From_Own_Spacing(fDims.Y);
        break;
    case 2:
        // A count below 1 is replaced by 10.
        fDims.X.Nodes = User_X_Nodes < 1 ? 10 : User_X_Nodes;
        fDims.Y.Nodes = User_Y_Nodes < 1 ? 10 : User_Y_Nodes;
        fDims.X.SetSpacing();
        fDims.Y.SetSpacing();
        break;
    case 0:
        fDims.X.Spacing = fDims.Y.Spacing = ave_min_dist;
        Nodes_From_Own_Spacing(fDims.X);
        Nodes_From_Own_Spacing(fDims.Y);
        Refine_To_50x50();
        break;
    // Any other method keeps the spacing and node counts loaded with the subsite.
    default:
        break;
    }
    return true;
}

void TScanner::Refine_To_50x50()
{
    TDim &x = fDims.X, &y = fDims.Y;
    // One axis below 50 nodes is enough to start. An axis of one node is left alone: on a range
    // without length a smaller step adds no nodes, and the loop below would not end.
    if (!User_50x50 || x.Nodes == 1 || y.Nodes == 1 || (x.Nodes >= 50 && y.Nodes >= 50) ||
        std::fabs(x.Spacing * y.Spacing) <= 1e-7)
        return;
    // Shrinking a negative or non-finite spacing never gives more nodes.
    if (!(x.Spacing > 0) || !(y.Spacing > 0) || !std::isfinite(x.Spacing) || !std::isfinite(y.Spacing)) return;
    // Both axes shrink on each pass, so equal spacings stay equal; five passes take 10 down to
    // about 5.9. An axis that already has 50 nodes keeps shrinking until the other one gets there.
    do {
        x.Spacing *= 0.9;
        Nodes_From_Own_Spacing(x);
        y.Spacing *= 0.9;
        Nodes_From_Own_Spacing(y);
    } while (x.Nodes < 50 || y.Nodes < 50);
}

void TScanner::Scan_Borehole_Limits()
{
    Standby_Guard standby("Scanning logs ...");
    Read_Options();
    Select_Subsite();
    xyz_type hi{0, 0, 0}, lo{0, 0, 0};
    if (!GetProjLimits(*dmf, *Project, hi, lo, User_Scan_All_Logs ? ibhAll : ibhEnabled)) return;
    fDims.X.Min = lo.X;
    fDims.X.Max = hi.X;
    fDims.Y.Min = lo.Y;
    fDims.Y.Max = hi.Y;
    fDims.Z.Min = lo.Z;
    fDims.Z.Max = hi.Z;
    if (User_XY_Method == 0) {
        // Read for method 0 only; otherwise the flag keeps its initial false.
        User_50x50 = Read_Opt_Bool("SYS", "XY_50X50", false);
        struct Hole {
            double X, Y;
            bool Enabled;
        };
        // The collars are copied into memory and the record set goes out of scope before the long
        // pairwise search.
        std::vector<Hole> holes;
        {
            auto list = dmf->BoreholeData(User_Scan_All_Logs ? ibhAll : ibhEnabled, "", "");
            for (list->First(); !list->Eof(); list->Next())
                holes.push_back({list->FieldByName("ProjectX").AsFloat(), list->FieldByName("ProjectY").AsFloat(),
                                 list->FieldByName("Enabled").AsBoolean()});
        }
        Standby_Show("Computing average minimum distance between boreholes ...", true);
        double sum = 0;
        int count = 0;
        // Each hole is compared with later ones only, so every pair is measured once. Collars at
        // 0, 10 and 30 on a line give 10 and 20, an average of 15; a multiplier of 2 makes that a
        // spacing of 30.
        for (std::size_t i = 0; i < holes.size(); ++i) {
            double best = 1e27;
            for (std::size_t j = i + 1; j < holes.size(); ++j) {
                if (!User_Scan_All_Logs && !holes[j].Enabled) continue;
                const double d = Distance_2D(holes[i].X, holes[i].Y, holes[j].X, holes[j].Y);
                // Boreholes at one collar say nothing about the spacing.
                if (d > 1e-7 && d < best) best = d;
            }
            // The start value survives when no later hole stands apart from this one, as for the
            // last hole. Such a hole is left out of the average instead of distorting it.
            if (best < 1e26) {
                sum += best;
                ++count;
            }
            if (Standby_Check_Abort()) return;
        }
        ave_min_dist = (count > 0 ? sum / count : 0) * User_XY_Multiplier;
    }
    if (!Apply_XY_Method()) return;
    Set_Z_Resolution();
}

// Exactly three external columns are used as direct indexes; any other number falls back to the
// columns in the settings. scan_z must be set beforehand, because Z1 stays null without it and
// Process_Row relies on that.
void TDatasheetScanner::Initialize()
{
    const TVN_Units xy_units = Project ? Project->OutXYUnits() : Units_Undefined;
    const TVN_Units z_units = Project ? Project->OutZUnits() : Units_Undefined;
    if (External_Columns.size() == 3) {
        DefCol(XY, External_Columns[0], External_Columns[1], true, true, xy_units);
        if (scan_z) DefCol(Z1, External_Columns[2], true, true, z_units);
    } else {
        DefCol(XY, "SCAN_DATASHEET", "X_COLUMN", "Y_COLUMN", true, true, xy_units);
        if (scan_z) DefCol(Z1, "SCAN_DATASHEET", "Z_COLUMN", true, true, z_units);
    }
}

void TDatasheetScanner::Process_Row(int GatorRow)
{
    (void)GatorRow;
    if (!XY) return;
    // The 0 for a missing Z is a filler; the caller takes over the Z limits only when scan_z is
    // on.
    Particles.push_back({XY->X, XY->Y, scan_z && Z1 ? Z1->Value : 0});
}

bool TDatasheetScanner::Finalize()
{
    // The point set's own check gives the shortfall message.
    if (Particles.empty()) {
        TParticles none;
        none.Initialize(XYZ_Particles);
        none.Finalize(1, false, false, "");
    }
    // 10001 points already need about 50 million distances. Answering no leaves amhd at 0, so
    // Scan_Datasheet_Limits then shows the zero distance message and saves nothing. The batch
    // answer is yes.
    if (compute_amhd && Particles.size() > Slow_Distance_Points) {
        TDialogQuestion q;
        q.Kind = TDialogKind::dkMessage;
        q.DlgType = mtWarning;
        q.Caption = Dialog_Kind_Caption(mtWarning);
        q.Text = Format_Args("With %d XY coordinates, this calculation may be very slow.", {static_cast<int>(Particles.size())}) +
                 "\r\n\r\nDo you want to continue?";
        q.Buttons = mbYesNo;
        q.DefaultResult = mrYes;
        q.BatchResult = mrYes;
        if (Ask_Dialog(q).ModalResult != mrYes) compute_amhd = false;
    }
    if (!Particles.empty() && compute_amhd) {
        double sum = 0;
        int count = 0;
        // Stopping before the last point gives every i at least one later point. Unlike in the
        // borehole scan, duplicates count as 0: points at 0, 0 and 10 give 0 and 10, an average of
        // 5. A single point leaves the average at 0.
        for (std::size_t i = 0; i + 1 < Particles.size(); ++i) {
            double best = 1e300;
            for (std::size_t j = i + 1; j < Particles.size(); ++j)
                best = std::min(best, Distance_2D(Particles[i].X, Particles[i].Y, Particles[j].X, Particles[j].Y));
            sum += best;
            ++count;
            if (Standby_Check_Abort()) {
                Aborting = true;
                return false;
            }
        }
        amhd = count > 0 ? sum / count : 0;
    }
    return TDataGator::Finalize();
}

void TScanner::Scan_Datasheet_Limits(TSuperGrid* Datasheet, const std::vector<int>& Columns)
{
    Standby_Guard standby("Scanning datasheet ...");
    Read_Options();
    Select_Subsite();
    TDatasheetScanner scanner(0, Datasheet, false);
    // These three fields steer Initialize and Finalize, so they are set before ProcessMe runs. The
    // distance search is skipped when the X/Y method does not need it.
    scanner.External_Columns = Columns;
    scanner.scan_z = scan_z;
    scanner.compute_amhd = User_XY_Method == 0;
    if (!scanner.ProcessMe()) return;
    if (scanner.Particles.empty()) return;
    double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
    for (const auto& p : scanner.Particles) {
        const double v[3] = {p.X, p.Y, p.Z};
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::min(lo[i], v[i]);
            hi[i] = std::max(hi[i], v[i]);
        }
    }
    fDims.X.Min = lo[0];
    fDims.X.Max = hi[0];
    fDims.Y.Min = lo[1];
    fDims.Y.Max = hi[1];
    if (scan_z) {
        fDims.Z.Min = lo[2];
        fDims.Z.Max = hi[2];
    }
    if (User_XY_Method == 0) {
        ave_min_dist = scanner.amhd * User_XY_Multiplier;
        // A multiplier of 0 ends here too, as does a sheet whose points all coincide.
        if (std::fabs(ave_min_dist) <= 1e-7) {
            Devavu_Error(Zero_Distance_Text, 0);
            return;
        }
    }
    // The refinement belongs to the borehole scan only.
    User_50x50 = false;
    if (!Apply_XY_Method()) return;
    Set_Z_Resolution();
}

// The method numbers differ from those for X and Y: here 0 is the fixed spacing and 1 the node
// count. Both scans call this last, and it carries on to the saving.
void TScanner::Set_Z_Resolution()
{
    TDim& z = fDims.Z;
    switch (User_Z_Method) {
    case 0:
        if (!(User_Z_Spacing > 0)) {
            Devavu_Error(Spacing_Not_Positive_Text, 0);
            return;
        }
        z.Spacing = User_Z_Spacing;
        break;
    case 1: {
        // At least 2 nodes are needed so that n - 1 is not 0. A range of 0 to 90 with 10 nodes
        // gives a spacing of 90 / 9 = 10.
        const std::int32_t n = User_Z_Nodes < 2 ? 10 : User_Z_Nodes;
        z.Spacing = (z.Max - z.Min) / (n - 1);
        break;
    }
    default:
        break;
    }
    Nodes_From_Own_Spacing(z);
    Finish_Dimensions();
}

// Widening comes first so that margins and tidy values work on ranges with length. The expansion
// follows the snap, so the user's distance is added unrounded.
void TScanner::Finish_Dimensions()
{
    Widen_Flat_Axes();
    // The snap of the tidy step walks the range by the kept spacings.
    const bool kept_xy = User_XY_Method == 1 && !(fDims.X.Spacing > 0 && fDims.Y.Spacing > 0);
    // These two cases are the ones where Tidy_Dimensions does not compute a new spacing. The scans
    // have refused such values earlier; imported dimensions arrive here with their own spacing.
    const bool kept_z = User_Z_Method == 0 && !(fDims.Z.Spacing > 0);
    if (User_Clean_Data && (kept_xy || kept_z)) {
        Devavu_Error(Spacing_Not_Positive_Text, 0);
        return;
    }
    if (User_Clean_Data) Tidy_Dimensions();
    if (User_Expand) Expand_Perimeter();
    Publish_Dimensions();
}

void TScanner::Widen_Flat_Axes()
{
    TDim &x = fDims.X, &y = fDims.Y, &z = fDims.Z;
    // The three lengths are taken before any axis changes, so an axis borrows an original length
    // and not one that was itself borrowed.
    const double rx = std::fabs(x.Max - x.Min), ry = std::fabs(y.Max - y.Min), rz = std::fabs(z.Max - z.Min);
    auto widen = [](TDim& d, double by) {
        d.Min -= by;
        d.Max += by;
    };
    auto lend = [](TDim& d, double first, double second) {
        if (first > Flat)
            d.Min -= first / 2, d.Max += first / 2;
        else if (second > Flat)
            d.Min -= second / 2, d.Max += second / 2;
    };
    // A flat axis is centred on its value and takes the length of another: X at 5 beside Y from 0
    // to 100 becomes -45 to 55. X and Y prefer each other to Z, and Z prefers X.
    if (rx < Flat) lend(x, ry, rz);
    if (ry < Flat) lend(y, rx, rz);
    if (rz < Flat) lend(z, rx, ry);
    // Reached when there was no length to borrow, as with a single point; each axis then gets 1 on
    // both sides.
    if (std::fabs(x.Max - x.Min) < Flat && std::fabs(y.Max - y.Min) < Flat && std::fabs(z.Max - z.Min) < Flat) {
        widen(x, 1);
        widen(y, 1);
        widen(z, 1);
    }
}

void TScanner::Tidy_Dimensions()
{
    TDim &x = fDims.X, &y = fDims.Y, &z = fDims.Z;
    // The horizontal margin is a percentage of the diagonal and equal on all four sides: 300 by
    // 400 has a diagonal of 500, so 10 % adds 50 to each side.
    const double m = Distance_2D(x.Min, y.Min, x.Max, y.Max) * User_H_Margin * 0.01;
    x.Min -= m;
    y.Min -= m;
    x.Max += m;
    y.Max += m;
    const double v = (z.Max - z.Min) * User_V_Margin * 0.01;
    z.Min -= v;
    z.Max += v;
    int kz = 0;
    // Z must stay last in this list, because kz is left holding its decimals for the spacing
    // below.
    for (TDim* d : {&x, &y, &z}) {
        const int k = Range_Decimals(std::fabs(d->Max - d->Min));
        d->Min = Round_To(d->Min, k);
        d->Max = Round_To(d->Max, k);
        kz = k;
    }
    z.Spacing = Round_To(z.Spacing, kz + 1);
    // A fixed spacing is the user's own and stays. Otherwise Y takes the spacing found for X, so
    // the cells are square.
    if (User_XY_Method != 1) {
        x.Spacing = Tidy_Spacing(x.Min, x.Max, x.Nodes);
        y.Spacing = x.Spacing;
    }
    if (User_Z_Method != 0)
        z.Spacing = std::fabs(z.Max - z.Min) <= 1e-7 ? 0 : Tidy_Spacing(z.Min, z.Max, z.Nodes);
    for (TDim* d : {&x, &y, &z}) {
        // Node counts are derived again after the snap, since limits and spacing may both have
        // moved.
        Snap_Range_To_Step(d->Spacing, d->Min, d->Max);
        Nodes_From_Own_Spacing(*d);
    }
}

double TScanner::Tidy_Spacing(double Min, double Max, std::int32_t Nodes)
{
    double minor = 1, major = 1;
    // Doubling is done in 64 bits and then limited, because twice a large node count does not fit
    // an int: 1500000000 doubled is cut to 2000000000.
    const std::int64_t steps = std::clamp<std::int64_t>(2 * static_cast<std::int64_t>(Nodes), -2000000000, 2000000000);
    Nice_Tick_Intervals(Min, Max, static_cast<int>(steps), minor, major);
    return minor;
}

// Each horizontal range grows by twice the distance; Z is not touched.
void TScanner::Expand_Perimeter()
{
    fDims.X.Min -= User_Expand_Dist;
    fDims.Y.Min -= User_Expand_Dist;
    fDims.X.Max += User_Expand_Dist;
    fDims.Y.Max += User_Expand_Dist;
}

void TScanner::Publish_Dimensions()
{
    fDims.SaveDims();
    // Without a window to reload from the subsite record, the open project takes the result.
    if (DNA && DNA->Batch_Mode() && Project) Project->Assign(fDims);
}

// Applies neither resolution method: spacing and nodes are those assigned to fDims. The options
// are still needed for the tidy step and the expansion.
void TScanner::Adjust_Dimensions()
{
    Read_Options();
    Finish_Dimensions();
}

void Scan_Borehole_Dimensions()
{
    TScanner scanner;
    scanner.Scan_Borehole_Limits();
}

void Scan_Datasheet_Dimensions(TSuperGrid* Datasheet, const std::vector<int>& Columns)
{
    TScanner scanner;
    scanner.Scan_Datasheet_Limits(Datasheet, Columns);
}

void Adjust_Imported_Dimensions(const TDimSet& aDims)
{
    TScanner scanner;
    scanner.fDims.Assign(aDims);
    scanner.Adjust_Dimensions();
}
