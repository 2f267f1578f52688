/*
 * Cuts dated, scattered measurements into time intervals, grids the points of those intervals that
 * hold enough of them and passes the grid files to a morph. Run_Contour_Animation sets up a
 * TContour_Animator, whose Process first lets the extractor fill points_ through a shared
 * reference, then settles the date range, then has Make_Interval_Grids write the files and fill
 * the morph's list. The free date functions define the interval steps and the precision of
 * comparison. The grid files belong to the animator, so it has to stay alive until the morph is
 * done.
 */
#include "compilers/grid/Contour_Animator.h"

#include "commands/Animation_Frames.h"
#include "compilers/grid/Grid_Morph.h"
#include "compilers/common/Date_Intervals.h"
#include "core/Cancellation.h"
#include "core/Private_Temp_Folder.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/Project_Frame.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Maker.h"
#include "modelling/Grid_Size.h"
#include "modelling/Model_Checks.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

constexpr const char* Section = "CONTOUR_ANIMATION";
constexpr long long Ms_Per_Day = 86400000LL;

void Say(const std::string& Line) { Current_Logger->Add(Line); }

// Shows milliseconds, the precision at which points are assigned to intervals.
std::string Interval_Stamp(TDateTime T) { return Format_Date_Time("yyyy/MM/dd HH:mm:zzz", T, Fixed_Format); }

}  // namespace

// A date counts days, so 1.5 becomes 129600000. Rounding to an integer removes the tiny errors
// that adding fractions such as 1.0 / 24 leaves in a double, so that interval ends compare
// exactly.
long long Contour_Milliseconds(TDateTime T) { return std::llround(T * Ms_Per_Day); }

int Contour_Interval_Count(TDateTime Initial, TDateTime Final, int Sampling_Interval)
{
    // The absolute difference makes the order of the two dates irrelevant.
    const long long ms = std::llabs(Contour_Milliseconds(Final) - Contour_Milliseconds(Initial));
    const double days = static_cast<double>(ms) / Ms_Per_Day;
    switch (Sampling_Interval) {
    // Years, quarters and months use average lengths here, while Next_Contour_Interval steps by
    // calendar. The count therefore serves messages and progress, and the loop in
    // Make_Interval_Grids ends by date instead. For 100 days, 100 / 30.4375 is 3.29, which gives 3
    // months and 3 / 3 = 1 quarter.
    case 0: return static_cast<int>(std::floor(days / 365.25));
    case 1: return static_cast<int>(std::floor(days / 30.4375)) / 3;
    case 2: return static_cast<int>(std::floor(days / 30.4375));
    case 3: return static_cast<int>(ms / Ms_Per_Day);
    case 4: return static_cast<int>(ms / 3600000LL);
    case 5: return static_cast<int>(ms / 60000LL);
    case 6: return static_cast<int>(ms / 1000LL);
    default: return 0;
    }
}

std::string Contour_Interval_Unit(int Sampling_Interval)
{
    static const char* const units[] = {"year", "quarter", "month", "day", "hour", "minute", "second"};
    return Sampling_Interval >= 0 && Sampling_Interval <= 6 ? units[Sampling_Interval] : "";
}

TDateTime Next_Contour_Interval(TDateTime T, int Sampling_Interval)
{
    switch (Sampling_Interval) {
    case 0: return Add_Months(T, 12);
    case 1: return Add_Months(T, 3);
    case 2: return Add_Months(T, 1);
    case 3: return T + 1;
    case 4: return T + 1.0 / 24;
    case 5: return T + 1.0 / 1440;
    case 6: return T + 1.0 / 86400;
    case 7: return T + 1.0 / Ms_Per_Day;
    // An unknown code returns T unchanged, which would keep the loop in Make_Interval_Grids from
    // advancing; Process refuses such codes first.
    default: return T;
    }
}

TExtract_Spatiotemporal_Data::TExtract_Spatiotemporal_Data(int Op_Type, TSuperGrid* Grid,
                                                           std::vector<TSpatiotemporal_Record>& Points)
    : TDataGator(Op_Type, Grid, false), points_(Points)
{
}

void TExtract_Spatiotemporal_Data::Initialize()
{
    // The column numbers must be set before ProcessMe runs, since they are handed to DefCol here.
    DefCol(XY, X_Column, Y_Column, false, true, Project_Out_XY_Units());
    DefCol(Date, Date_Column, true);
    DefCol(Z, Z_Column, true, false, Units_Undefined);
}

void TExtract_Spatiotemporal_Data::Process_Row(int)
{
    // The fallback carries across several rows, because the location used is stored again below:
    // after a row at (5, 7), two rows without a location both land at (5, 7).
    double x = X_Previous, y = Y_Previous;
    if (XY && XY->Found) {
        x = XY->X;
        y = XY->Y;
    }
    points_.push_back({x, y, Date->Value, Z->Value});
    X_Previous = x;
    Y_Previous = y;
}

TContour_Animator::TContour_Animator(const std::vector<int>& Column_Map)
{
    X_Column = Read_Opt_Int(Section, "X_COLUMN", 0);
    Y_Column = Read_Opt_Int(Section, "Y_COLUMN", 0);
    Date_Column = Read_Opt_Int(Section, "T_COLUMN", 0);
    Z_Column = Read_Opt_Int(Section, "Z_COLUMN", 0);
    // The map's order is X, Y, date, Z. A map of another size, including an empty one, leaves the
    // option values in place.
    if (Column_Map.size() == 4) {
        X_Column = Column_Map[0];
        Y_Column = Column_Map[1];
        Date_Column = Column_Map[2];
        Z_Column = Column_Map[3];
    }
    Manual_Duration = Read_Opt_Bool(Section, "MANUAL_DURATION", false);
    // These dates count when MANUAL_DURATION is on; otherwise Process replaces them by the range
    // of the points, unless there are no points.
    Initial_Date = Read_Opt_Date(Section, "INITIAL_DATE", 0);
    Final_Date = Read_Opt_Date(Section, "FINAL_DATE", 0);
    Sampling_Interval = Read_Opt_Int(Section, "SAMPLING_INTERVAL", 0);
}

TContour_Animator::~TContour_Animator()
{
    // The interval grids are this run's own: nothing of them is left behind.
    std::error_code ec;
    // The error_code overload reports a failed removal instead of throwing, so a file that cannot
    // be deleted neither stops the others nor raises an exception from the destructor.
    for (const std::string& g : grids_) std::filesystem::remove(g, ec);
}

bool TContour_Animator::Process()
{
    if (Sampling_Interval < 0 || Sampling_Interval > 7) {
        Say("Error: Contour animation sampling interval " + std::to_string(Sampling_Interval) +
            " is not one of 0 (year) to 7 (millisecond).");
        return false;
    }
    points_.clear();
    {
        TExtract_Spatiotemporal_Data extract(static_cast<int>(Command), SuperGrid, points_);
        extract.X_Column = X_Column;
        extract.Y_Column = Y_Column;
        extract.Date_Column = Date_Column;
        extract.Z_Column = Z_Column;
        if (!extract.ProcessMe()) return false;
    }
    if (!Manual_Duration && !points_.empty()) {
        const auto [lo, hi] = std::minmax_element(points_.begin(), points_.end(),
                                                  [](const auto& a, const auto& b) { return a.Date < b.Date; });
        Initial_Date = lo->Date;
        Final_Date = hi->Date;
    }
    const int n = Contour_Interval_Count(Initial_Date, Final_Date, Sampling_Interval);
    // The n + 1 allows for a part interval at the end: 10.5 days in daily steps count 10 whole
    // days but take 11 passes.
    Current_Logger->Add("Creating %d grids ranging from %s to %s at 1-%s intervals.",
                        {n + 1, Date_To_Text(Initial_Date, User_Format), Date_To_Text(Final_Date, User_Format),
                         Contour_Interval_Unit(Sampling_Interval)});

    TGrid_Morph_Compiler morph(SuperGrid, Morph_2D);
    morph.Input_Type = 0;
    if (!Make_Interval_Grids(morph.Morph_List)) return false;
    Current_Logger->Percent(20, 100);
    // Gridding has the first 20 percent and the morph's fraction fills the rest, so 0.5 shows as
    // 20 + 80 * 0.5 = 60.
    morph.On_Frame_Range = [](double From, double) { Current_Logger->Percent(20 + 80 * From, 100); };
    morph.On_Frame_Progress = [](double Fraction) { Current_Logger->Percent(std::lround(80 * Fraction) + 20, 100); };
    morph.Morph_2D = Morph_2D;
    return morph.Process();
}

bool TContour_Animator::Make_Interval_Grids(TMorph_List& Morphs)
{
    const int n = Contour_Interval_Count(Initial_Date, Final_Date, Sampling_Interval);
    // One lattice for every interval, from all the points: the morph blends node by node.
    if (points_.size() > 2) {
        // With two points or fewer in total no interval can reach the three it needs, so no
        // lattice is required then.
        TParticles all;
        all.Initialize(XYZ_Particles);
        for (std::size_t i = 0; i < points_.size(); ++i)
            all.Add_XYZ(static_cast<std::int32_t>(i), points_[i].X, points_[i].Y, points_[i].Z);
        if (!all.Finalize(3, false, true, "Contour animation") || !Particles_Grid_Dimensions(all)) return false;
    }
    int g = 0, c = 0;
    TDateTime t = Initial_Date;
    // The body runs once even when both dates are equal, so points that share a single date can
    // still give a grid.
    do {
        const TDateTime t2 = Next_Contour_Interval(t, Sampling_Interval);
        const long long from = Contour_Milliseconds(t), to = Contour_Milliseconds(t2);
        TParticles points;
        points.Initialize(XYZ_Particles);
        // All points are tested in each interval, so the records need no sorting, but the time
        // grows with points times intervals.
        for (std::size_t i = 0; i < points_.size(); ++i) {
            const long long at = Contour_Milliseconds(points_[i].Date);
            if (at >= from && at <= to)
                points.Add_XYZ(static_cast<std::int32_t>(i), points_[i].X, points_[i].Y, points_[i].Z);
        }
        const int count = points.Population;
        Say(Interval_Stamp(t) + " to " + Interval_Stamp(t2) + " - " + std::to_string(count) + " Points");
        // An interval with too few points or a failed Finalize is passed over without ending the
        // run; the morph list gets no entry for it.
        if (count > 2 && points.Finalize(3, false, true, "Contour animation")) {
            // g advances after a successful save, so skipped intervals leave no gaps in the file
            // numbers. The log counts from one: TmpGrd0 is reported as Grid #1.
            const std::string file = Program_Temp_Folder() + "TmpGrd" + std::to_string(g) + ".VnGrd";
            Say("Creating " + file + " ...");
            std::unique_ptr<TVN_Grid> grid;
            {
                TGrid_Maker maker(Command, SuperGrid);
                grid = maker.Create_Grid_Model(points, file);
            }
            if (grid) {
                // Recorded before saving, so that the destructor also removes a file left behind
                // by a failed save.
                grids_.push_back(file);
                if (!Save_Grid_Logged(grid.get(), file, "contour animation grid", nullptr, true)) return false;
                Morphs.Add(file, t, t2);
                ++g;
                Say("Grid #" + std::to_string(g) + " (" + file + ") has been created.");
            }
        }
        ++c;
        // With n = 9, pass 1 gives 1.9 + 1, cut to 2, and pass 10 gives 20, where the morph takes
        // over.
        Current_Logger->Percent(static_cast<int>(c * 19.0 / (n + 1) + 1), 100);
        if (Poll_Global_Abort()) {
            Say("Aborted by user.");
            return false;
        }
        t = t2;
    } while (t < Final_Date);
    return true;
}

bool Run_Contour_Animation(unsigned Command, TSuperGrid* Datasheet, bool Flag_2D, const std::vector<int>& Column_Map)
{
    Animation_Frames::Clear_Animation_Frames();
    // A local object: its destructor deletes the interval grids on return, after the morph has
    // finished with them.
    TContour_Animator animator(Column_Map);
    animator.Command = Command;
    animator.SuperGrid = Datasheet;
    animator.Morph_2D = Flag_2D;
    const bool ok = animator.Process();
    if (ok) Current_Logger->Percent(100, 100);
    return ok;
}
