#include "compilers/solid/Time_Machine.h"

#include "commands/Animation_Frames.h"
#include "compilers/solid/Solid_To_Grid.h"
#include "core/Cancellation.h"
#include "core/Conversions.h"
#include "database/VnDmF.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/SuperGrid_Core.h"
#include "modelling/Grid_Methods.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Modeler.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

#include <cstdio>
#include <memory>

namespace {

const char* const Section = "TIME_MACHINE";

void Say(const std::string& Text) { Current_Logger->Add(Text); }

// Month, day and year with the locale's separator.
std::string Ledger_Date(TDateTime Date)
{
    int y = 0, m = 0, d = 0;
    Decode_Date(Date, y, m, d);
    const std::string& sep = User_Format.DateSeparator;
    char buf[16];
    std::snprintf(buf, sizeof(buf), "%02d", m);
    std::string r = buf + sep;
    std::snprintf(buf, sizeof(buf), "%02d", d);
    r += buf + sep;
    std::snprintf(buf, sizeof(buf), "%04d", y);
    return r + buf;
}

// The TIME keys as they stood before the run, written back on every way out.
class TTime_Keys_Guard {
public:
    TTime_Keys_Guard()
    {
        for (const char* k : Keys) Saved.push_back(Read_Opt_String("TIME", k, ""));
    }
    ~TTime_Keys_Guard()
    {
        for (std::size_t i = 0; i < Saved.size(); ++i) Write_Opt_String(nullptr, "TIME", Keys[i], Saved[i]);
    }
    TTime_Keys_Guard(const TTime_Keys_Guard&) = delete;
    TTime_Keys_Guard& operator=(const TTime_Keys_Guard&) = delete;

private:
    static constexpr const char* Keys[5] = {"FILTER", "INCLUDE_TIME", "EXACT_DATE", "MIN_DATE", "MAX_DATE"};
    std::vector<std::string> Saved;
};

std::string Project_File(const std::string& Name)
{
    return (Project ? Project->Folder() : std::string()) + Name;
}

}  // namespace

bool TTime_Machine_Compiler::Interpolate_Model(int Command, const std::string& File, TSuperGrid* Datasheet)
{
    Say("Interpolating Solid: " + File + " ...");
    const int duplicates = Read_Opt_Int(Section, "DUPLICATE_HANDLING", 0);
    const T_GValue_Extraction_Type extraction =
        duplicates >= 0 && duplicates <= 4 ? static_cast<T_GValue_Extraction_Type>(duplicates) : extract_all_g_data;
    TParticles points;
    if (!Borehole_IData_To_Particles(TData_Particles, ibhEnabled, "", Track, extraction, TG_Filter{}, false, nullptr,
                                     false, 0, 0, 0, 0, 0, points))
        return false;
    Say(std::to_string(points.Population) + " points extracted from borehole T-Data.");
    std::unique_ptr<TSolid> solid;
    const bool ok = Model_Solid_From_Points(Command, Generic_Flavor, points, false, "", File,
                                            Read_Opt_Int("MOD", "ALGORITHM", 10), solid, Datasheet);
    solid.reset();
    if (!ok) Say("ERROR: Unable to create block model (" + File + ").");
    return ok;
}

bool TTime_Machine_Compiler::Process(int Command, TSuperGrid* Datasheet)
{
    TTime_Keys_Guard restore_time_filter;
    Devavu_Say("Interpolating Solids:");
    Animation_Frames::Clear_Animation_Frames();
    const std::string track_name = Read_Opt_String("TDATA_0", "TRACK", "");
    const TDateTime min_date = Read_Opt_Date(Section, "MIN_DATE", 0);
    const TDateTime max_date = Read_Opt_Date(Section, "MAX_DATE", 0);
    const int interval = Read_Opt_Int(Section, "INTERVAL", 0);
    const bool create_grids = Read_Opt_Bool(Section, "CREATE_GRIDS", false);
    const std::string solid_suffix = Read_Opt_String(Section, "SOLID_SUFFIX", "");
    const std::string grid_suffix = Read_Opt_String(Section, "GRID_SUFFIX", "");
    const int conversion = Read_Opt_Int("SOLID2GRID", "CONVERSION_TYPE", 0);
    const bool smooth = Read_Opt_Bool("GRIDDING", "SMOOTH", false);
    Track = dmf ? dmf->GetTrackId(track_name, dttTData) : 0;
    if (interval <= 0) {
        Say("ERROR: Time Machine modeling interval must be greater than zero.");
        return false;
    }
    if (!Ledger) return false;
    Build_Date_Intervals(Series, min_date, max_date, interval);
    const int n = static_cast<int>(Series.size());
    Say("Creating " + std::to_string(n) + " models ...");
    Ledger->Define_Column(2, "Solid File", ctTEXT, Units_Undefined, 60, taRightJustify);
    Ledger->Define_Column(3, "Start Date", ctTEXT, Units_Undefined, 60, taRightJustify);
    Ledger->Define_Column(4, "End Date", ctTEXT, Units_Undefined, 60, taRightJustify);
    Ledger->Define_Column(5, "Grid File", ctTEXT, Units_Undefined, 60, taRightJustify);
    Models_Written = 0;
    int row = 2;
    for (int i = 0; i < n; ++i) {
        const TDate_Array_Rec& r = Series[static_cast<std::size_t>(i)];
        Devavu_Percent(i * 99.0 / n, 100);
        const std::string solid_file = r.Title + solid_suffix + ".VnMod";
        const std::string grid_file = r.Title + grid_suffix + ".VnGrd";
        Say("Interpolating " + solid_file);
        Write_Opt_Bool(&Script, "TIME", "FILTER", true);
        Write_Opt_Bool(&Script, "TIME", "INCLUDE_TIME", true);
        Write_Opt_Bool(&Script, "TIME", "EXACT_DATE", false);
        Write_Opt_DateTime(&Script, "TIME", "MIN_DATE", r.Start_Date);
        Write_Opt_DateTime(&Script, "TIME", "MAX_DATE", r.End_Date);
        if (Interpolate_Model(Command, Project_File(solid_file), Datasheet)) {
            Ledger->Add(2, row, solid_file);
            Ledger->Add(3, row, Ledger_Date(r.Start_Date));
            Ledger->Add(4, row, Ledger_Date(r.End_Date));
            Ledger->Add(5, row, grid_file);
            ++Models_Written;
            if (create_grids) {
                Say("Converting " + solid_file + " to " + grid_file + " ...");
                if (Solid_File_To_Grid_Unconstrained(Project_File(solid_file), Project_File(grid_file), conversion) &&
                    smooth) {
                    const std::string g = "GRIDDING";
                    Smooth_Grid_File(Project_File(grid_file), Project_File(grid_file),
                                     Read_Opt_Int(g, "SMOOTHING_METHOD", 0), Read_Opt_Int(g, "SMOOTHING_FILTER_SIZE", 0),
                                     Read_Opt_Int(g, "SMOOTHING_PASSES", 0),
                                     Read_Opt_Bool(g, "SMOOTHING_EXCLUDE_BASED_ON_Z", false),
                                     Read_Opt_Float(g, "SMOOTHING_EXCLUDE_Z_MIN", 0),
                                     Read_Opt_Float(g, "SMOOTHING_EXCLUDE_Z_MAX", 0),
                                     Read_Opt_Bool(g, "SMOOTH_NULL_NODES", false), false);
                }
            }
            ++row;
        } else {
            Say("Error: Unable to create " + r.Title + " model.");
        }
        if (Poll_Global_Abort()) return false;
        Devavu_Percent((i + 1) * 99.0 / n, 100);
    }
    Ledger->Optimize();
    Devavu_Percent(100, 100);
    if (Models_Written == 0) {
        Say("Error: No time machine models were created.");
        return false;
    }
    return true;
}
