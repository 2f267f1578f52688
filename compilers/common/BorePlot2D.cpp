/*
 * Draws borehole logs. Plot_Logs prepares the settings, the borehole data and the point-track
 * ranges, selects boreholes by list type and gives them one by one to Process_Log, which builds
 * the borehole's path, leaves out holes that do not belong in the plot and runs the column
 * renderers. The column settings live in fVars and are published through the global L2_Vars;
 * Initialize fills them and Closing_Steps drops them, also after an exception. Data sets supplied
 * by the caller are used as they are, while those opened here are released here.
 */
#include "compilers/common/BorePlot2D.h"

#include "compilers/common/Warning_Message.h"
#include "compilers/common/Log_Renderers.h"
#include "core/Atomic_Output.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "core/VnUnits.h"
#include "database/VnDmF.h"
#include "database/WellPick.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/XYZ_Extract.h"
#include "platform/ClientDataSet.h"
#include "platform/DataSet.h"
#include "platform/MemoryStream.h"
#include "platform/SQLPreprocessor.h"
#include "plot2d/Diagram.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* const kPdata_Sections[] = {"L2_PDATA_1", "L2_PDATA_2", "L2_PDATA_3", "L2_PDATA_4"};
const char* const kIdata_Sections[] = {"L2_IDATA_1", "L2_IDATA_2", "L2_IDATA_3", "L2_IDATA_4"};
const char* const kTdata_Sections[] = {"L2_TDATA_1", "L2_TDATA_2", "L2_TDATA_3", "L2_TDATA_4"};

bool Has_Fields(const TDataSet& d, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (!d.FindField(n)) return false;
    return true;
}

// A missing field and a null one both read as 0. Build_Worm relies on this: a borehole without
// TotalDepth gets depth 0 and is skipped like one with an invalid depth.
double Field_Float(const TDataSet& d, const char* name)
{
    const TField* f = d.FindField(name);
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

int Field_Int(const TDataSet& d, const char* name)
{
    const TField* f = d.FindField(name);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

// A borehole name inside a format text.
std::string Format_Escaped(const std::string& s)
{
    // Doubles the percent signs, so that a name such as A%1 becomes A%%1 and is not taken for a
    // format code.
    std::string r;
    for (char c : s) {
        r += c;
        if (c == '%') r += '%';
    }
    return r;
}

}  // namespace

void Strip_Log_Message(const std::string& Line)
{
    // Devavu takes precedence over the logger; with neither present the message is dropped.
    if (Devavu)
        Devavu_Say(Line);
    else if (Current_Logger)
        Current_Logger->Add(Line);
}

TBorePlot2D::TBorePlot2D() = default;

TBorePlot2D::~TBorePlot2D()
{
    // The global is cleared only if it still points at this object's settings; those of another
    // plot are left in place.
    if (L2_Vars == fVars.get()) L2_Vars = nullptr;
}

// ---- small accessors ----

int TBorePlot2D::Current_BhId() const { return Location ? Field_Int(*Location, "BhId") : -1; }

std::string TBorePlot2D::Current_Name() const
{
    if (!Location) return std::string();
    const TField* f = Location->FindField("Name");
    return f ? f->AsString() : std::string();
}

// These three read 0 while no path is loaded, which is the state between boreholes, since
// Process_Log releases the path when it ends.
double TBorePlot2D::fInc() const { return fWorm ? fWorm->Increment() : 0.0; }
double TBorePlot2D::fTD() const { return fWorm ? fWorm->TD() : 0.0; }
double TBorePlot2D::fStickup() const { return fWorm ? fWorm->Stickup() : 0.0; }

std::unique_ptr<TWorm> TBorePlot2D::Swap_Worm(std::unique_ptr<TWorm> Other)
{
    // Ownership is traded: the caller receives the previous path and can hand it back later to
    // restore it.
    std::swap(fWorm, Other);
    return Other;
}

std::unique_ptr<TWorm> TBorePlot2D::Swap_True_Worm(std::unique_ptr<TWorm> Other)
{
    std::swap(fTrue_Worm, Other);
    return Other;
}

// ---- Initialize ----

void TBorePlot2D::Read_Engine_Options()
{
    aquifer_unit = Read_Opt_Bool("AQ_UNITS", "ALL", false) ? std::string() : Read_Opt_String("AQ_UNITS", "TRACK", "");
    vclip_distance = Read_Opt_Float("LOG_PROFILE", "CLIP_DISTANCE", 0);
    // An unwound projection ignores the stored direction. Projection must therefore be set before
    // this runs, as Initialize does.
    view_direction = Projection == wtUnwind ? 0.0 : Read_Opt_Float("LOG2D", "VIEW_DIRECTION", 0);
    Snip = Read_Opt_Bool("EXTRAS", "SNIP", false);
    Snip_Top_Elevation = Read_Opt_Float("SNIP", "TOP_ELEVATION", 0);
    Snip_Base_Elevation = Read_Opt_Float("SNIP", "BASE_ELEVATION", 0);
    Infer_Partial_Contacts = Read_Opt_Bool("STRAT_PREF", "INFER_PARTIAL_CONTACTS", false);
    Infer_Missing_Contacts = Read_Opt_Bool("STRAT_PREF", "INFER_MISSING_CONTACTS", false);
    Insert_Missing_Units = Read_Opt_Bool("STRAT_PREF", "INSERT_MISSING_UNITS", false);
}

void TBorePlot2D::Load_Track_Ranges()
{
    const bool db = dmf && dmf->Connected();
    // One data track: its column, scaling, stats, section and kind.
    auto range = [&](TColumn& col, const TScaling& scale, TStats& stats, int& track, const std::string& section,
                     TDataTrackType kind, bool log_values) {
        // A manual scale keeps the limits loaded with the settings. The automatic, table and
        // uniform-radius types take theirs from the database, with -1 in place of a borehole id so
        // that the query is not tied to one hole. The early returns leave the stats as loaded.
        if (!col.Active) return;
        if (scale.Scale_Type != Manual_Scale_Type) {
            if (scale.Scale_Type != Automatic_Scale_Type && scale.Scale_Type != Table_Scale_Type &&
                scale.Scale_Type != Uniform_Radius_type)
                return;
            const int id = db ? dmf->GetTrackId(Read_Opt_String(section, "TRACK", ""), kind) : -1;
            if (id <= 0) return;
            col.Title.clear();
            std::string name;
            double lo = 0, hi = 0;
            bool found = false;
            if (kind == dttIData) found = dmf->Get_Idata_Limits(id, scale.Logarithmic, name, lo, hi, -1);
            if (kind == dttTData) found = dmf->Get_Tdata_Limits(id, scale.Logarithmic, name, lo, hi, -1);
            if (kind == dttPData) found = dmf->Get_Pdata_Limits(id, scale.Logarithmic, name, lo, hi, -1);
            if (!found) return;
            col.Title = name;
            stats.Min = lo;
            stats.Max = hi;
        }
        // Limits of 10 and 1000 become 1 and 3, which makes Range 2. A limit of zero or less has
        // no logarithm and becomes 0. Point tracks pass false for log_values and keep their plain
        // limits.
        if (log_values && scale.Logarithmic) {
            stats.Min = stats.Min <= 0 ? 0.0 : std::log10(stats.Min);
            stats.Max = stats.Max <= 0 ? 0.0 : std::log10(stats.Max);
        }
        // The absolute value keeps Range positive for a reversed scale, where Min is larger than
        // Max.
        stats.Range = std::fabs(stats.Max - stats.Min);
        if (col.Auto_Title)
            col.Title = db ? dmf->Track_Title(kind, track) : std::string();
        else
            col.Title = Read_Opt_String(section, "TITLE", "");
    };
    TL2_Vars& v = *fVars;
    // The track arrays are used from index 1 and the section names from 0, so track 3 reads entry
    // 2.
    for (int n = 1; n <= 4; ++n) {
        range(v.Idata[n].Col, v.Idata[n].Scale, v.Idata[n].Stats, v.Idata[n].Track, kIdata_Sections[n - 1], dttIData,
              true);
        range(v.Tdata[n].Col, v.Tdata[n].Scale, v.Tdata[n].Stats, v.Tdata[n].Track, kTdata_Sections[n - 1], dttTData,
              true);
        range(v.Pdata[n].Col, v.Pdata[n].Scale, v.Pdata[n].Stats, v.Pdata[n].Track, kPdata_Sections[n - 1], dttPData,
              false);
    }
}

bool TBorePlot2D::Initialize(bool user_single_log, TWormType User_Projection)
{
    auto vars = std::make_unique<TL2_Vars>();
    // The global must let go of the old settings before the next assignment frees them. The new
    // ones are allocated first, so a failed allocation leaves the old settings intact.
    if (L2_Vars == fVars.get()) L2_Vars = nullptr;
    fVars = std::move(vars);
    L2_Vars = fVars.get();
    fVars->Load();

    single_log = user_single_log;
    Projection = User_Projection;
    Read_Engine_Options();

    TDepthbar& bar = fVars->Depthbar;
    if (bar.Automatic_Intervals) {
        const double zmin = Project ? Project->Z.Min : 0.0, zmax = Project ? Project->Z.Max : 0.0;
        Nice_Tick_Intervals(zmin, zmax, 40, minor_depth_spacing, major_depth_spacing);
    } else if (std::fabs(bar.Interval) <= 1e-7) {
        // An interval of practically zero cannot space any labels, so the depth bar is switched
        // off and the rest of the log is still drawn.
        Strip_Log_Message("Error: Depthbar labeling interval is set to zero.  Disabling depthbar.");
        bar.Col.Active = false;
    } else {
        major_depth_spacing = bar.Interval;
        // An Interval of 50 with 5 ticks gives a minor spacing of 10; zero ticks would divide by
        // zero, so the minor spacing then equals the major one.
        minor_depth_spacing = bar.Ticks_Per_Interval == 0 ? bar.Interval : bar.Interval / bar.Ticks_Per_Interval;
    }
    Load_Track_Ranges();
    return true;
}

// ---- point-track ranges ----

void TBorePlot2D::Set_Pdata_Range(int n)
{
    // Refines the limits of an automatically scaled point track; tracks with other scale types
    // keep what Load_Track_Ranges gave them. Resampled tracks are measured on their extracted
    // values, the others by a database query that is then corrected for the filter.
    TPdata_Rec& p = fVars->Pdata[n];
    if (!p.Col.Active || p.Scale.Scale_Type != Automatic_Scale_Type) return;
    if (!dmf || !dmf->Connected()) return;
    // Resampling changes the values themselves, so the limits must come from the filtered
    // particles and not from the stored table. A failed extraction leaves the limits unchanged; an
    // empty one gives 0 to 100.
    if (p.G_Filter.resample) {
        TParticles particles;
        const TIncludeBoreholes which = p.Scale.Autoscale_All ? ibhEnabled : ibhCurrent;
        if (!Borehole_PData_To_Particles(which, Current_Name(), p.Track, extract_all_g_data, p.G_Filter, false, nullptr,
                                         false, 0, 0, 0, 0, 0, particles))
            return;
        if (particles.G.Dat.empty()) {
            p.Stats.Min = 0;
            p.Stats.Max = 100;
        } else {
            const auto mm = std::minmax_element(particles.G.Dat.begin(), particles.G.Dat.end());
            p.Stats.Min = *mm.first;
            p.Stats.Max = *mm.second;
        }
        return;
    }
    std::string name;
    double lo = 0, hi = 0;
    // The query is narrowed to the current borehole only for a single log without Autoscale_All;
    // otherwise -1 covers the boreholes together.
    const int bh = single_log && !p.Scale.Autoscale_All ? Current_BhId() : -1;
    const bool found = dmf->Get_Pdata_Limits(p.Track, p.Scale.Logarithmic, name, lo, hi, bh);
    p.Col.Title = name;
    if (!found) {
        p.Stats.Min = 0;
        p.Stats.Max = 100;
        return;
    }
    p.Stats.Min = lo;
    p.Stats.Max = hi;
    const TG_Filter& f = p.G_Filter;
    if (!f.filter_g) return;
    // The filter is applied to the limits, replacements before discards. With Min 2, a replacement
    // cutoff of 5 and a replacement of 4, Min becomes 4; a discard cutoff of 6 then raises it to
    // 6. The upper limit is treated the same way in the other direction.
    if (f.replace_lows && f.replace_lows_cutoff > p.Stats.Min) p.Stats.Min = f.replace_lows_replacement;
    if (f.replace_highs && p.Stats.Max > f.replace_highs_cutoff) p.Stats.Max = f.replace_highs_replacement;
    if (f.discard_lows && f.discard_lows_cutoff > p.Stats.Min) p.Stats.Min = f.discard_lows_cutoff;
    if (f.discard_highs && p.Stats.Max > f.discard_highs_cutoff) p.Stats.Max = f.discard_highs_cutoff;
}

// ---- the plot ----

bool TBorePlot2D::Plot_Logs(Zb2D_Object* plt, std::int32_t list_type, const std::string& log_file_name,
                            double profile_x_start, double profile_y_start, double profile_x_end,
                            double profile_y_end, bool vclip, const std::string& loginfo_file_name,
                            bool Allow_Log_List)
{
    fPlt = plt;
    fList_Type = list_type;
    Profile_X_Start = profile_x_start;
    Profile_Y_Start = profile_y_start;
    Profile_X_End = profile_x_end;
    Profile_Y_End = profile_y_end;
    fVclip = vclip;
    fAllow_Log_List = Allow_Log_List;
    fRenderers_Missing = false;
    fReported_Missing.clear();
    bool result = true;
    try {
        // Closing_Steps drops the settings after each plot, so a repeated call without a new
        // Initialize loads them again here with the last mode and projection.
        if (!fVars) Initialize(single_log, Projection);
        fDepths_Measure.clear();
        // Starts as an inverted, empty range, and remains so if no log gets drawn.
        Log_Girth = {1e27, -1e27};
        const double vexag = Read_Opt_Float("PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", 1.0);
        if (fPlt && fPlt->VNSurface) fPlt->VNSurface->VertExag = vexag;

        const bool db = dmf && dmf->Connected();
        // Without a data set from the caller one is opened here: the current borehole for list
        // type 1, all boreholes otherwise. The flag tells Closing_Steps to release it and clear
        // Location again.
        if (!Location && db) {
            fOwned_Location = dmf->BoreholeData(list_type == 1 ? ibhCurrent : ibhAll, "", log_file_name);
            Location = fOwned_Location.get();
            UseDefaultLocation = true;
        }
        // The ranges come first because Set_Pdata_Range may overwrite a column title with the name
        // its query returns; the loop below then sets the final titles.
        for (int n = 1; n <= 4; ++n) Set_Pdata_Range(n);
        for (int n = 1; n <= 4; ++n) {
            TPdata_Rec& p = fVars->Pdata[n];
            if (p.Col.Auto_Title)
                p.Col.Title = db ? dmf->Track_Title(dttPData, p.Track) : std::string();
            else
                p.Col.Title = Read_Opt_String(kPdata_Sections[n - 1], "TITLE", "");
        }
        if (db) dmf->ReadSection("DepthsMeasure", fDepths_Measure);
        std::sort(fDepths_Measure.begin(), fDepths_Measure.end());
        if (!Construction_data && db) {
            fOwned_Construction = dmf->WellConstData(-1);
            Construction_data = fOwned_Construction.get();
            UseDefaultConstructionData = true;
        }

        // Type 1 draws one log found by name, type 2 the enabled boreholes that reach the profile,
        // type 3 the picked boreholes, and type 4 one named log in normal projection without
        // vertical exaggeration. Other values draw nothing and are not an error.
        switch (list_type) {
        case 1: {
            if (!Location || !Location->Locate("Name", TVariant(log_file_name), loCaseInsensitive)) {
                Devavu_Error_Or_Log("Unable to locate data.  Log ID = " + log_file_name);
                result = false;
                break;
            }
            Process_Log();
            if (fPlt) {
                const Rectangle_Type b = fPlt->Header().GetBounds();
                Rectangle_Type moved = b;
                // Shifts the finished diagram left without changing its size: X bounds of 1500010
                // and 1500060 become 10 and 60.
                moved.X_Min -= 1500000.0;
                moved.X_Max -= 1500000.0;
                fPlt->Rescale(moved);
            }
            break;
        }
        case 2: {
            if (!loginfo_file_name.empty()) {
                // The records are gathered in memory and written in one go after the loop, so an
                // exception in between leaves no half-filled file behind.
                fLog_Info_Open = true;
                fLog_Info_Name = loginfo_file_name;
                fLog_Info_Text.clear();
                Write_Log_Info_Header();
            }
            if (Location)
                for (Location->First(); !Location->Eof(); Location->Next()) {
                    const TField* enabled = Location->FindField("Enabled");
                    // A missing or null Enabled field counts as disabled here, whereas list type 3
                    // skips a borehole only if the field is explicitly false.
                    if (enabled && !enabled->IsNull() && enabled->AsBoolean()) Process_Log();
                }
            if (fLog_Info_Open) {
                fLog_Info_Open = false;
                TMemoryStream bytes;
                bytes.Write(fLog_Info_Text.data(), static_cast<std::int64_t>(fLog_Info_Text.size()));
                Atomic_Write_Stream(fLog_Info_Name, &bytes, "log-info file");
            }
            break;
        }
        case 3: {
            // Projected positions are written back into these two fields, so their absence is
            // found before anything is drawn.
            if (!Location || !Has_Fields(*Location, {"ProjectX", "ProjectY"}))
                throw Exception("ProjectX and ProjectY variables were not found.");
            const TWellPick picked;
            for (int bh : picked) {
                if (!Location->Locate("BhId", TVariant(bh))) continue;
                const TField* enabled = Location->FindField("Enabled");
                if (enabled && !enabled->IsNull() && !enabled->AsBoolean()) continue;
                Process_Log();
                double px = 0, py = 0;
                bool ok = false;
                Project_Point(WormOrigin.X, WormOrigin.Y, WormOrigin.Z, px, py, ok);
                Location->Edit();
                Location->FieldByName("ProjectX").SetAsFloat(px);
                Location->FieldByName("ProjectY").SetAsFloat(py);
                Location->Post();
            }
            // A query is closed after the section takes its positions; an in-memory table stays.
            if (!dynamic_cast<TClientDataSet*>(Location)) Location->Close();
            break;
        }
        case 4: {
            // Overrides the projection given to Initialize and the exaggeration set above. Unlike
            // list type 1, a name that is not found is passed over without a message and the
            // result stays true.
            Projection = wtNormal;
            Exaggeration = 1;
            if (fPlt && fPlt->VNSurface) fPlt->VNSurface->VertExag = 1;
            if (Location && Location->Locate("Name", TVariant(log_file_name), loCaseInsensitive)) Process_Log();
            break;
        }
        default: break;
        }
    } catch (...) {
        // Drops the unfinished log-info text and releases the settings and data sets before the
        // exception travels on to the caller.
        fLog_Info_Open = false;
        Closing_Steps();
        throw;
    }
    Closing_Steps();
    // A column without a renderer makes the result false even though the other columns have been
    // drawn.
    return result && !fRenderers_Missing;
}

void TBorePlot2D::Closing_Steps()
{
    // The flags mark what Plot_Logs opened by itself; a data set supplied by the caller is left
    // alone. The plain pointer is cleared along with its owner so that it does not dangle.
    if (UseDefaultLocation) {
        Location = nullptr;
        fOwned_Location.reset();
        UseDefaultLocation = false;
    }
    if (UseDefaultConstructionData) {
        Construction_data = nullptr;
        fOwned_Construction.reset();
        UseDefaultConstructionData = false;
    }
    fDepths_Measure.clear();
    if (Log_List) {
        // The names are taken out and the member reset before the file is written, so a failed
        // write cannot carry them over into the next plot's list.
        std::vector<std::string> names = std::move(*Log_List);
        Log_List.reset();
        std::sort(names.begin(), names.end());
        const std::string file = Read_Opt_Filename("LOG_LIST", "FILE_NAME", "");
        if (!file.empty()) {
            std::string text;
            for (const std::string& n : names) text += n + "\n";
            TMemoryStream bytes;
            bytes.Write(text.data(), static_cast<std::int64_t>(text.size()));
            Atomic_Write_Stream(file, &bytes, "log list");
            if (Read_Opt_Bool("LOG_LIST", "DISPLAY", false) && Show_Text_File_Editor) Show_Text_File_Editor(file);
        }
    }
    if (L2_Vars == fVars.get()) L2_Vars = nullptr;
    fVars.reset();
}

// ---- one borehole ----

std::unique_ptr<TWorm> TBorePlot2D::Build_Worm(TWormType projection)
{
    // A null result tells Process_Log to skip the borehole.
    if (!Project || !dmf || !Location) return nullptr;
    double z_factor = 1;
    // Converts between feet and metres, taking the output unit to be the other of the two: a depth
    // of 100 feet comes out as 30.48 metres. Any other project unit is reported and ends the
    // build.
    if (Project->OutZUnits() != Project->ZUnits()) {
        if (Project->ZUnits() == Linear_Feet)
            z_factor = 0.3048;
        else if (Project->ZUnits() == Linear_Meters)
            z_factor = 3.2808399;
        else {
            Devavu_Error_Or_Log("Invalid units (" + Units_Caption(Project->ZUnits()) + ")");
            return nullptr;
        }
    }
    const double td = Field_Float(*Location, "TotalDepth");
    if (td <= 0) {
        // Both answers skip the borehole: continuing skips it, and a closed window must not
        // draw a hole without depth either; Halt ends the program inside the question.
        Show_Warning_Message("SYS", "ZERO_DEPTH_WARNING", "WARNING: Invalid Borehole Depth",
                             "Borehole ID: " + Format_Escaped(Current_Name()) +
                                 "\nThe Total Depth (%f) for this borehole is invalid.\r\nRun File / Check Data "
                                 "Integrity or edit the TD in the Location tab.",
                             {td});
        return nullptr;
    }
    std::unique_ptr<TWorm> worm = projection == wtUnwind
                                      ? dmf->MakeAWorm(Current_BhId(), td, wtUnwind, 90, -1)
                                      : dmf->MakeAWorm(Current_BhId(), td, projection, 0, -1);
    if (!worm) return nullptr;
    double ce = 0;
    // Positions already stored with the borehole take precedence; without the three fields the
    // project computes the collar from the location record.
    if (Has_Fields(*Location, {"ProjectX", "ProjectY", "ProjectZ"})) {
        WormOrigin = {Field_Float(*Location, "ProjectX"), Field_Float(*Location, "ProjectY"),
                      Field_Float(*Location, "ProjectZ")};
        ce = Field_Float(*Location, "ProjectCE");
    } else {
        double total = 0;
        Project->Compute_Collar(*Location, WormOrigin.X, WormOrigin.Y, WormOrigin.Z, total, ce);
    }
    // The last argument is the height of ce above the origin: 105 over an origin Z of 100 passes
    // 5.
    worm->Convert_Worm(z_factor, WormOrigin, ce - WormOrigin.Z);
    worm->SetBhName(Current_Name());
    return worm;
}

void TBorePlot2D::Process_Log()
{
    fWorm = Build_Worm(Projection);
    if (!fWorm) return;
    // The destructor frees both paths on each way out of this method, early returns and exceptions
    // included, so no path is left over for the next borehole.
    struct TRelease {
        TBorePlot2D& p;
        ~TRelease()
        {
            p.fWorm.reset();
            p.fTrue_Worm.reset();
        }
    } release{*this};

    Vertical_Borehole = fWorm->Orientation() == otVertical;
    // Seen from above, a vertical hole is a single point with no length to draw columns along.
    if (Plan_View() && Vertical_Borehole) return;
    // A vertical projection loses the true course of the hole, so a second path in normal
    // projection is built when the depth bar shows elevations.
    if (Projection == wtVertical && fVars->Depthbar.Include_Elevations) fTrue_Worm = Build_Worm(wtNormal);

    if (fVars->Misc.Omit_Barren_Columns) {
        // Every borehole starts from the full set of columns; the snip window stays the one the
        // caller may have set after Initialize (the log plan sets its own).
        const bool snip = Snip;
        const double top = Snip_Top_Elevation, base = Snip_Base_Elevation;
        // This replaces fVars, so references into the former settings must not be used past this
        // call.
        Initialize(single_log, Projection);
        Snip = snip;
        Snip_Top_Elevation = top;
        Snip_Base_Elevation = base;
    }

    if (fList_Type == 1) Fit_Single_Log_Profile();
    // The profile may run in either direction: a start X of 500 and an end X of 200 give a minimum
    // of 200 and a maximum of 500.
    Profile_X_Min = std::min(Profile_X_Start, Profile_X_End);
    Profile_X_Max = std::max(Profile_X_Start, Profile_X_End);
    Profile_Y_Min = std::min(Profile_Y_Start, Profile_Y_End);
    Profile_Y_Max = std::max(Profile_Y_Start, Profile_Y_End);
    // The profile test applies to list type 2 alone; the other types draw the boreholes they were
    // asked for.
    if (fList_Type == 2 && !Log_Enters_Profile(fTD())) return;

    if (fAllow_Log_List && Read_Opt_Bool("EXTRAS", "SAVE_LOG_LIST", false)) {
        // The list is created with the first name, so a plot that draws no log writes no list
        // file. Boreholes skipped above do not get in.
        if (!Log_List) Log_List = std::make_unique<std::vector<std::string>>();
        Log_List->push_back(Current_Name());
    }
    fLayer = fPlt ? fPlt->LayerNumber("Log." + Current_Name()) : 0;

    Run_Renderers();
    // Overwritten by each log, so after several boreholes it holds the value of the last one
    // drawn.
    Log_Girth = fVars->Girth();
    if (fLog_Info_Open) Write_Path_Record();
}

void TBorePlot2D::Run_Renderers()
{
    // Barren columns are switched off before the render order is asked for, so that the order is
    // based on the columns that remain.
    if (fVars->Misc.Omit_Barren_Columns) Omit_Barren_Columns();
    for (const TLog_Render_Step& step : Log_Render_Order(*this)) {
        const TLog_Renderer* renderer = Find_Log_Renderer(step.Kind);
        if (renderer) {
            (*renderer)(*this, step.Track);
            continue;
        }
        // Flags the plot as incomplete for Plot_Logs and goes on with the next column. The caption
        // is remembered, so the message appears once per plot and not once per borehole.
        fRenderers_Missing = true;
        const std::string caption = Log_Column_Caption(step.Kind, step.Track);
        if (std::find(fReported_Missing.begin(), fReported_Missing.end(), caption) != fReported_Missing.end())
            continue;
        fReported_Missing.push_back(caption);
        Strip_Log_Message("Error: " + caption + " track is not built yet.");
    }
}

// ---- the profile mode ----

bool TBorePlot2D::Log_Enters_Profile(double total_depth) const
{
    // A vertical hole has the same X and Y at any depth, so testing its origin is enough. An
    // inclined one is followed downwards until a point falls inside the profile.
    if (fWorm->Orientation() == otVertical) {
        const TWormRec o = fWorm->Origin();
        return !Outside_Profile(o.x, o.y);
    }
    const double inc = fInc();
    for (long k = 0;; ++k) {
        // The depth is a product and not a running sum, so rounding errors do not add up over a
        // long hole.
        const double d = static_cast<double>(k) * inc;
        if (d > total_depth) return false;
        double px, py;
        if (Log_Point(d, 0, px, py)) return true;
    }
}

std::string TBorePlot2D::Log_Info_Real(double Value)
{
    // printf gives at least two exponent digits; the file has four.
    char buf[64];
    // The sign is split off first and written separately: -1234.5 is formatted as
    // 1.23450000000000E+03 and returned as -1.23450000000000E+0003. Positive values start with a
    // blank, which keeps the width equal.
    std::snprintf(buf, sizeof buf, "%.14E", std::fabs(Value));
    const char* e = std::strchr(buf, 'E');
    const int exponent = std::atoi(e + 1);
    char out[64];
    std::snprintf(out, sizeof out, "%c%.*sE%c%04d", Value < 0 ? '-' : ' ', static_cast<int>(e - buf), buf,
                  exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    return out;
}

void TBorePlot2D::Log_Info_Line(const std::string& Line)
{
    fLog_Info_Text += Line;
    fLog_Info_Text += "\n";
}

void TBorePlot2D::Write_Log_Info_Header()
{
    // The header is five lines in fixed order: start X, start Y, end X, end Y and the clip
    // distance.
    for (double v : {Profile_X_Start, Profile_Y_Start, Profile_X_End, Profile_Y_End, vclip_distance})
        Log_Info_Line(Log_Info_Real(v));
}

void TBorePlot2D::Write_Path_Record()
{
    // A record holds the name, the origin's X and Y, the symbol and the colour, one item per line.
    // Then comes 1 for a vertical hole, or 2 followed by a 3 with X and Y for each path point; 4
    // closes the record. A depth of 10 with steps of 5 gives three points, at 0, 5 and 10.
    const TWormRec o = fWorm->Origin();
    Log_Info_Line(Current_Name());
    Log_Info_Line(Log_Info_Real(o.x));
    Log_Info_Line(Log_Info_Real(o.y));
    Log_Info_Line(std::to_string(Field_Int(*Location, "SymbolTypeId")));
    Log_Info_Line(std::to_string(Field_Int(*Location, "Color")));
    if (fWorm->Orientation() == otVertical) {
        Log_Info_Line("1");
    } else {
        Log_Info_Line("2");
        const double inc = fInc(), td = fTD();
        for (long k = 0;; ++k) {
            const double d = static_cast<double>(k) * inc;
            // The tolerance keeps the bottom point when rounding lifts it slightly above the
            // depth: 3 * 0.1 comes out a little over 0.3.
            if (d > td + 1e-9) break;
            const TWormRec p = Path_Point(d);
            Log_Info_Line("3");
            Log_Info_Line(Log_Info_Real(p.x));
            Log_Info_Line(Log_Info_Real(p.y));
        }
    }
    Log_Info_Line("4");
}

// ---- barren columns ----

std::string TBorePlot2D::Barren_Table_Count_SQL(const std::string& Table_Name)
{
    return "SELECT Count(*) FROM " + Id_Macro(Table_Name) + " WHERE ({id BhId} = :BhId)";
}

std::string TBorePlot2D::Barren_Track_Count_SQL(const std::string& Table_Name)
{
    // The type column is named after its table, so Interval is filtered on IntervalTypeId. The ids
    // stay bound parameters.
    return "SELECT Count(*) FROM " + Id_Macro(Table_Name) + " WHERE ({id BhId} = :BhId) AND (" +
           Id_Macro(Table_Name + "TypeId") + " = :TypeId) ";
}

bool TBorePlot2D::Omit_Barren_Table(TColumn& Col, const std::string& Table_Name)
{
    // The result says whether this call switched the column off: a column that is already inactive
    // gives false and costs no query, and so does one with data.
    if (!Col.Active) return false;
    const int count =
        dmf->dmConnection.ExecSQLScalar(Barren_Table_Count_SQL(Table_Name), {TVariant(Current_BhId())}).AsInteger();
    if (count != 0) return false;
    Col.Active = false;
    return true;
}

bool TBorePlot2D::Omit_Barren_Track(TColumn& Col, int Type_Id, const std::string& Table_Name)
{
    if (!Col.Active) return false;
    const int count = dmf->dmConnection
                          .ExecSQLScalar(Barren_Track_Count_SQL(Table_Name), {TVariant(Current_BhId()), TVariant(Type_Id)})
                          .AsInteger();
    if (count != 0) return false;
    Col.Active = false;
    return true;
}

void TBorePlot2D::Omit_Barren_Columns()
{
    // Without a database nothing can be counted, so the columns stay as they are.
    if (!dmf || !dmf->Connected()) return;
    TL2_Vars& v = *fVars;
    bool changed = false;
    // A table's graphic and text columns are separate entries, since either may be active without
    // the other.
    const std::pair<TColumn*, const char*> tables[] = {
        {&v.Aquifers.Col, "Aquifer"},       {&v.Aquifers_Text.Col, "Aquifer"},
        {&v.Bitmaps.Col, "Bitmap"},         {&v.Colors.Col, "RockColor"},
        {&v.Frac.Col, "Fracture"},          {&v.Frac_Text.Col, "Fracture"},
        {&v.Lith.Col, "Lithology"},         {&v.Lith_Text.Col, "Lithology"},
        {&v.Patterns.Col, "Pattern"},       {&v.Patterns_Text.Col, "Pattern"},
        {&v.Strat.Col, "Stratigraphy"},     {&v.Strat_Text.Col, "Stratigraphy"},
        {&v.HyStrat.Col, "ZerezIviriigraphy"}, {&v.HyStrat_Text.Col, "ZerezIviriigraphy"},
        {&v.Symbols.Col, "Symbol"},         {&v.Symbols_Text.Col, "Symbol"},
        {&v.Vectors.Col, "Vector"},         {&v.Vectors_Text.Col, "Vector"},
        {&v.WellCon.Col, "WellConstruction"}, {&v.WellCon_Text.Col, "WellConstruction"},
    };
    // The call stands before the || on purpose: the other way round, the first omitted column
    // would short-circuit the rest and leave them unchecked. The loop below depends on the same
    // order.
    for (const auto& t : tables) changed = Omit_Barren_Table(*t.first, t.second) || changed;
    for (int n = 1; n <= 4; ++n) {
        changed = Omit_Barren_Track(v.Idata[n].Col, v.Idata[n].Track, "Interval") || changed;
        // The text column shows the values of its data track, so it is tested with the track of
        // Idata; the Tdata text below works likewise.
        changed = Omit_Barren_Track(v.Idata_Text[n].Col, v.Idata[n].Track, "Interval") || changed;
        changed = Omit_Barren_Track(v.Itext[n].Col, v.Itext[n].Track, "IText") || changed;
        changed = Omit_Barren_Track(v.Ttext[n].Col, v.Ttext[n].Track, "TText") || changed;
        changed = Omit_Barren_Track(v.Pdata[n].Col, v.Pdata[n].Track, "Point") || changed;
        changed = Omit_Barren_Track(v.Ptext[n].Col, v.Ptext[n].Track, "PText") || changed;
        changed = Omit_Barren_Track(v.Tdata[n].Col, v.Tdata[n].Track, "TmInterval") || changed;
        changed = Omit_Barren_Track(v.Tdata_Text[n].Col, v.Tdata[n].Track, "TmInterval") || changed;
    }
    // The positions depend on which columns are active, so they are worked out again once at least
    // one has dropped out.
    if (changed) v.Determine_Column_Positions();
}
