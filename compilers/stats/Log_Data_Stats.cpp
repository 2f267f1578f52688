/*
 * Pulls the values of one downhole data track out of the database and feeds them to a histogram or
 * to a univariate report. Both public methods start with Extract, which reads the track name,
 * borehole choice and filters from the settings and returns a plain list of numbers. MakeHistogram
 * then charts the list in Zb2D with the range filters switched off, while MakeReport runs it
 * through TUniStats into Ledger.
 */
#include "compilers/stats/Log_Data_Stats.h"

#include "compilers/common/Histogram.h"
#include "database/DbDataDefs.h"
#include "database/Downhole_Filter.h"
#include "database/VnDmF.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/UniStats.h"
#include "settings/Logger.h"

#include <vector>

namespace {

const char* const Display_Names[] = {"Unknown", "I-Data", "I-Text", "P-Data", "P-Text", "T-Data", "T-Text"};
const char* const Section_Stems[] = {"Unknown", "IData", "IText", "PData", "PText", "TData", "TText"};
const char* const Long_Names[] = {"Unknown",    "Interval Data", "Interval Text",      "Point Data",
                                  "Point Text", "Time Interval Data", "Time Text Data"};

void Say(const std::string& Line)
{
    if (Current_Logger) Current_Logger->Add(Line);
}

// Any type outside 0..6 maps to entry 0, Unknown, which keeps the lookups in the three parallel
// name tables within bounds.
int Kind_Index(int TrackType) { return TrackType >= 0 && TrackType <= 6 ? TrackType : 0; }

// The id of a named layer type, -1 when unknown.
int Layer_Id(TLayerTrackType Kind, const std::string& Name)
{
    if (Name.empty() || !dmf) return -1;
    std::unique_ptr<TIdValueList> ids;
    dmf->LoadIdList(Kind, ids);
    std::int32_t at = -1;
    if (!ids || !ids->Find(Name, at)) return -1;
    return (*ids)[at].Id;
}

}  // namespace

bool TLogDataStats::Extract(int TrackType, bool Report, std::vector<double>& Values)
{
    const int k = Kind_Index(TrackType);
    const std::string section = std::string(Section_Stems[k]) + "_0";
    const auto kind = static_cast<TDataTrackType>(TrackType);
    const std::string track_name = Read_Opt_String(section, "TRACK", "");
    const int choice = Read_Opt_Int("GENERAL", "BOREHOLES_TO_INCLUDE", 1);
    // 0 is the current borehole and 1 the enabled ones; every other number means all.
    const TIncludeBoreholes boreholes = choice == 0 ? ibhCurrent : choice == 1 ? ibhEnabled : ibhAll;
    const std::string borehole = Read_Opt_String("GENERAL", "BOREHOLE_NAME", "");
    TG_Filter filter;
    filter.Load_Filter(section);
    const std::string ls = "LITH_STRAT_FILTER";
    const bool ls_active = Read_Opt_Bool(ls, "ACTIVE", false);
    const int ls_type = Read_Opt_Int(ls, "FILTER_TYPE", 0);
    const double g_min = Read_Opt_Float(ls, "G_MIN", 0), g_max = Read_Opt_Float(ls, "G_MAX", 0);
    Say("Extracting " + std::string(Long_Names[k]) + " ...");
    // Only the three numeric kinds pass; text tracks are refused here, without an error line of
    // their own.
    if (!dmf || (kind != dttIData && kind != dttPData && kind != dttTData)) return false;
    // An empty track name is never looked up, and it ends in the same error line as an unknown
    // one.
    const int track = track_name.empty() ? -1 : dmf->GetTrackId(track_name, kind);
    if (track < 0) {
        Say("Error: Unknown " + std::string(Display_Names[k]) + " track \"" + track_name + "\".");
        return false;
    }
    TParticles p;
    if (!Borehole_TrackData_To_Particles(kind, boreholes, borehole, track, extract_all_g_data, filter, Report, Ledger,
                                         ls_active, ls_type, Layer_Id(lttLith, Read_Opt_String(ls, "LITH_UNIT", "")),
                                         g_min, g_max, Layer_Id(lttStrat, Read_Opt_String(ls, "STRAT_UNIT", "")), p))
        return false;
    // Only the first Population entries of the particle array are taken. Values keeps its former
    // content when an earlier step fails.
    Values.assign(p.G.Dat.begin(), p.G.Dat.begin() + p.Population);
    return true;
}

bool TLogDataStats::MakeHistogram(int TrackType)
{
    Say("Creating " + std::string(Display_Names[Kind_Index(TrackType)]) + " Histogram ...");
    std::vector<double> values;
    if (!Extract(TrackType, false, values)) return false;
    const bool min_filter = Read_Opt_Bool("UNIVARIATE", "MIN_FILTER", false);
    const bool max_filter = Read_Opt_Bool("UNIVARIATE", "MAX_FILTER", false);
    Write_Opt_Bool(&Script, "UNIVARIATE", "MIN_FILTER", false);
    Write_Opt_Bool(&Script, "UNIVARIATE", "MAX_FILTER", false);
    // The destructor puts both filters back on every way out, including the missing chart document
    // below and an exception. It writes the values read above, so a setting that was absent ends
    // up stored as false.
    struct TRestore {
        TScript_List& s;
        bool lo, hi;
        ~TRestore()
        {
            Write_Opt_Bool(&s, "UNIVARIATE", "MIN_FILTER", lo);
            Write_Opt_Bool(&s, "UNIVARIATE", "MAX_FILTER", hi);
        }
    } restore{Script, min_filter, max_filter};
    if (!Zb2D) {
        Say("Error: No chart document for the histogram.");
        return false;
    }
    THistogram h;
    // The histogram only points at values, which therefore has to outlive Process.
    h.DataList = &values;
    h.plt = Zb2D;
    return h.Process();
}

bool TLogDataStats::MakeReport(int TrackType)
{
    Say("Creating " + std::string(Display_Names[Kind_Index(TrackType)]) + " Statistical Report ...");
    std::vector<double> values;
    // A missing ledger is noticed only after the extraction, and ends the report without a
    // message.
    if (!Extract(TrackType, true, values) || !Ledger) return false;
    Say("Creating report ...");
    TUniStats stats;
    for (double v : values) stats.Add(v);
    // Process has to come after the last Add and before the ledger is filled. The report starts at
    // Ledger_Y as it stands after the extraction, which was given the same ledger.
    stats.Process();
    stats.Populate_Two_Column_Ledger_Report(*Ledger, Ledger->Ledger_Y);
    return true;
}
