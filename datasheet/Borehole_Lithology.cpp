// Rock-colour and lithology intervals sampled at their mid-points or at regular depth steps,
// with the spatial filter, duplicate removal, the G filter of lithology and the summaries.

#include "datasheet/Borehole_Particles.h"

#include "boreholes/Worm.h"
#include "core/Cancellation.h"
#include "core/Conversions.h"
#include "core/Text_Files.h"
#include "database/VnDmF.h"
#include "datasheet/SpatialFilter.h"
#include "datasheet/XYZ_Extract.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

namespace {

// Samples colour and lithology intervals into a point set. The three public functions check the
// database and the step, fill a TSampler and load the rows grouped by borehole. Run then walks the
// boreholes, Borehole chooses the depths, and Sample filters them and adds the points. The sampler
// gathers its removal counts and notes on the way, so one sampler serves one extraction. After
// Finalize succeeds, those counts and the ranges of the set go into an optional summary.
struct TInterval {
    double Depth1 = 0, Depth2 = 0, G = 0;
};
// By borehole, in data order.
using TIntervals = std::map<int, std::vector<TInterval>>;

// Reads the rows once and groups them by borehole. The field references are taken before the loop
// and follow the current row. Boreholes without rows get no key, and the order kept within a
// borehole matters, because Borehole takes the first interval that matches a level.
TIntervals Load_Intervals(TDataSet& rows, const char* value)
{
    TIntervals out;
    const TField& bh = rows.FieldByName("BhId");
    const TField& d1 = rows.FieldByName("Depth1");
    const TField& d2 = rows.FieldByName("Depth2");
    const TField& g = rows.FieldByName(value);
    for (rows.First(); !rows.Eof(); rows.Next()) out[bh.AsInteger()].push_back({d1.AsFloat(), d2.AsFloat(), g.AsFloat()});
    return out;
}

std::string Real(double v) { return Float_To_Text(v, 6); }

// Splits a report block so that each list entry is one line. "a\r\nb\r\n" gives "a" and "b", and
// an empty block gives nothing.
std::vector<std::string> Lines_Of(const std::string& block)
{
    std::vector<std::string> out;
    std::istringstream in(block);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    return out;
}

// The kind decides more than the title: colour ignores the G filter, sLith also stores the
// interval's ends, and sLithModel skips duplicate removal.
enum TSampled { sColor, sLith, sLithModel };

// One sampling run; the settings and counters of its summary.
struct TSampler {
    TSampled Kind = sColor;
    bool Regular = false;
    double Interval = 0;
    bool G_Filter = false;
    double Low = 0, High = 0;
    bool Remove_Duplicates = false;
    bool Report = false;
    TSpatial_Filter Filter;
    // Counts rejected samples, not intervals: with regular steps one long interval can be counted
    // many times.
    int G_Removals = 0;
    int Duplicates = 0;
    std::vector<std::string> Errors;

    // The error notes are kept while the summary will be written.
    bool Noting() const { return Report && (Filter.Active || (Kind != sColor && G_Filter)); }

    // False when the sample is dropped.
    bool Sample(const TBorehole_Visit& v, double Depth, const TInterval& From, TParticles& Particles)
    {
        // Comes first, so a sample outside the G range costs no path lookup and is not counted as
        // another kind of removal. With cutoffs 2 and 5, values 2 and 5 stay and 5.5 goes.
        if (Kind != sColor && G_Filter && (From.G < Low || From.G > High)) {
            ++G_Removals;
            return false;
        }
        // Depth is already corrected by the caller, unlike the depths in From, which are still in
        // database units.
        const TWormRec w = v.Worm->Depth_To_XYZ(Depth);
        if (Filter.Is_Spatially_Filtered(w.x, w.y, w.z, Depth)) return false;
        if (Kind != sLithModel && Remove_Duplicates) {
            // Compares with the points accepted so far from all boreholes, so the first one stays
            // and its value wins, even if the G values differ. The time grows with the square of
            // the number of points.
            for (int i = 0; i < Particles.Population; ++i) {
                const double dx = Particles.X3.Dat[i] - w.x, dy = Particles.Y3.Dat[i] - w.y, dz = Particles.Z3.Dat[i] - w.z;
                if (std::sqrt(dx * dx + dy * dy + dz * dz) < 1e-6) {
                    ++Duplicates;
                    // Names the borehole of the dropped sample, not that of the point it repeats.
                    if (Noting()) Errors.push_back("Duplicate Point Removed: Borehole ID = " + dmf->GetBhName(v.BhId));
                    return false;
                }
            }
        }
        TParticle p{};
        p.ID = v.BhId;
        p.X3 = w.x, p.Y3 = w.y, p.Z3 = w.z;
        p.G = From.G;
        // The interval's ends come straight from the database, so they are corrected here before
        // they are placed on the path.
        if (Kind == sLith) {
            p.D3 = Depth;
            p.D1 = v.Corrected(From.Depth1);
            p.D2 = v.Corrected(From.Depth2);
            const TWormRec a = v.Worm->Depth_To_XYZ(p.D1), b = v.Worm->Depth_To_XYZ(p.D2);
            p.X1 = a.x, p.Y1 = a.y, p.Z1 = a.z;
            p.X2 = b.x, p.Y2 = b.y, p.Z2 = b.z;
        }
        Particles.Add(p);
        return true;
    }

    // Without regular steps, each interval gives one sample at its middle. With them, levels run
    // down from First_Depth and each takes the first interval that contains it. Intervals thinner
    // than 1e-7 are skipped in both modes.
    void Borehole(const TBorehole_Visit& v, const std::vector<TInterval>& rows, double First_Depth, TParticles& Particles)
    {
        // The factor is applied before the stick-up is taken off: 10 to 20 with factor 1 and
        // stick-up 2 is sampled at 13.
        if (!Regular) {
            for (const TInterval& r : rows)
                if (std::fabs(r.Depth2 - r.Depth1) > 1e-7) Sample(v, (r.Depth1 + r.Depth2) * v.Depth_Factor / 2 - v.Stickup, r, Particles);
            return;
        }
        double last = -1e300;
        // Looks at every row, because the last one in data order need not be the deepest.
        for (const TInterval& r : rows) last = std::max(last, r.Depth2);
        if (rows.empty()) return;
        last *= v.Depth_Factor;
        // Steps counted, not summed, so that the last level is not lost to rounding.
        for (long n = 0;; ++n) {
            // With a start of -3 and an interval of 5 the levels are -3, 2, 7 and so on. The
            // interval must be above zero or the loop would not end, which the public functions
            // check before a run.
            const double depth = First_Depth + static_cast<double>(n) * Interval;
            // The small tolerance keeps a level that rounding has pushed just past the deepest
            // end.
            if (depth > last + 1e-9) break;
            for (const TInterval& r : rows) {
                if (std::fabs(r.Depth2 - r.Depth1) <= 1e-7) continue;
                // Both ends are inclusive, so a level on a shared boundary fits two intervals. For
                // 0 to 10 and 10 to 20, level 10 goes to whichever comes first in the data.
                if (v.Corrected(r.Depth1) <= depth && depth <= v.Corrected(r.Depth2)) {
                    Sample(v, depth, r, Particles);
                    // Leaves after the first match even when Sample dropped it, so a filtered
                    // level is not filled from an overlapping interval.
                    break;
                }
            }
        }
    }

    // The walk over the loaded intervals; Model_Levels starts regular steps at the level of the
    // model's top, so that samples fall on the model's levels. False when Before_Row stopped it.
    bool Run(const TIntervals& Intervals, const char* Skip_Text, const char* Offset_Table, bool Model_Levels,
             std::function<bool(int, int)> Before_Row, TParticles& Particles)
    {
        TBorehole_Walk walk;
        walk.Skip_Text = Skip_Text;
        walk.Use_Offset = dmf->ReadInteger("DepthsMeasure", Offset_Table, 0) != 0;
        walk.Before_Row = std::move(Before_Row);
        // Without a project the top counts as elevation 0.
        const double top = Project ? Project->Z.Max : 0;
        return Walk_Boreholes(walk, [&](const TBorehole_Visit& v) {
            const auto it = Intervals.find(v.BhId);
            // A collar at 117 under a model top of 120 starts at depth -3. In a vertical hole a
            // step of 5 then samples depths 2 and 7, at elevations 115 and 110. Levels above the
            // first interval match nothing and add no point.
            if (it != Intervals.end()) Borehole(v, it->second, Model_Levels ? v.Worm->Origin().z - top : 0, Particles);
        });
    }

    // Reads the ranges and population of the set, so it is meant for a set that has been
    // finalized. Lines that do not apply to the kind are left out.
    std::vector<std::string> Summary(const TParticles& p) const
    {
        std::vector<std::string> s = {Kind == sColor ? "Color Data Extraction Summary" : "Lithology Data Extraction Summary", "",
                                      "   Menu Settings:", ""};
        for (const std::string& l : Lines_Of(Filter.Report(6))) s.push_back(l);
        if (Kind != sLithModel) {
            s.push_back("         Remove Duplicates .............. " + Bool_To_Text(Remove_Duplicates));
            s.push_back("      Resample At Regular Intervals ..... " + Bool_To_Text(Regular));
        } else {
            s.push_back("      Resample At Regular Intervals ..... True (Hardwired)");
        }
        s.push_back("         Depth Interval ................. " + Real(Interval));
        s.insert(s.end(), {"", "   Statistics:", ""});
        s.push_back("      X-Min ........ " + Real(p.X3.Min));
        s.push_back("      X-Max ........ " + Real(p.X3.Max));
        s.push_back("      Y-Min ........ " + Real(p.Y3.Min));
        s.push_back("      Y-Max ........ " + Real(p.Y3.Max));
        s.push_back("      Z-Min ........ " + Real(p.Z3.Min));
        s.push_back("      Z-Max ........ " + Real(p.Z3.Max));
        if (Kind != sColor) {
            s.push_back("      G-Min ........ " + Real(p.G.Min));
            s.push_back("      G-Max ........ " + Real(p.G.Max));
        }
        s.insert(s.end(), {"", "      Population ... " + Int_To_Text(p.Population), "", "      Points Removed By Filters:", ""});
        for (const std::string& l : Lines_Of(Filter.ReportRemovals(9))) s.push_back(l);
        if (Kind != sColor) s.push_back("         G-Filter ........... " + Int_To_Text(G_Removals));
        if (Kind != sLithModel) s.push_back("         Duplicates ......... " + Int_To_Text(Duplicates));
        s.insert(s.end(), {"", "Errors / Warnings:", ""});
        // Notes are collected just while Noting holds, so this line speaks for the noted
        // duplicates and not for the removal counts above.
        if (Errors.empty()) s.push_back("   No errors or warnings.");
        for (const std::string& e : Errors) s.push_back("   " + e);
        return s;
    }

    // To the named file, or to the project's untitled text shown in the editor.
    void Publish(const TParticles& p, const std::string& Report_File) const
    {
        if (Report_File.empty()) {
            Publish_Extraction_Summary(Summary(p));
            return;
        }
        const std::vector<std::string> lines = Summary(p);
        TZap_Conversion_Result result;
        // A failed write leaves as an exception and not as a false result, although the point set
        // is already complete by then.
        if (!Save_Text_List(Report_File, &lines, &result)) throw EInOutError("The extraction summary could not be written: " + Report_File);
    }
};

// Without a borehole database there are no intervals to read; say so instead of failing later.
bool Database_Open()
{
    if (dmf && dmf->Connected()) return true;
    Current_Logger->Add("Error: The borehole database is not open.");
    return false;
}

// Returning true lets the walk go on, so colour and lithology extraction cannot be stopped here
// and their callers ignore the result of Run.
bool Show_Progress(int Row, int Rows)
{
    Current_Logger->Percent(Row, Rows);
    return true;
}

}  // namespace

// Regular steps start at depth 0 and not at the model's top. An unusable interval fails before
// Initialize, so the caller's set is left as it was.
bool Color_To_Particles(bool Regular_Interval, double Interval, int Minimum_Points, bool Check_ProDim, TParticles& Particles)
{
    if (!Database_Open()) return false;
    // Written as a negated comparison so that NaN is refused along with zero and negative steps.
    if (Regular_Interval && !(Interval > 0)) {
        Current_Logger->Add("Error: Color regular-interval extraction depth interval must be greater than zero.");
        return false;
    }
    Current_Logger->Add("Loading color data into memory ...");
    TSampler s;
    s.Kind = sColor;
    s.Regular = Regular_Interval;
    s.Interval = Interval;
    s.Remove_Duplicates = Read_Opt_Bool("SPATIAL_FILTER", "REMOVE_DUPLICATES", false);
    s.Report = Read_Opt_Bool("COLOR_REPORT", "SHOW_REPORT", false);
    Particles.Initialize(XYZG_Particles);
    Particles.G.Title = "G (Color)";
    s.Run(Load_Intervals(*dmf->ColorData(-1), "Color"), ". Color extraction skipped.", "RockColor", false, Show_Progress, Particles);
    if (!Particles.Finalize(Minimum_Points, Check_ProDim, false, "")) return false;
    // For colour this is the same condition as Noting. The empty name sends the summary to the
    // editor.
    if (s.Filter.Active && s.Report) s.Publish(Particles, "");
    return true;
}

// Works like the colour extraction but adds the G filter and the ends of each interval. Its
// regular steps are aligned with the model's top.
bool Lith_To_Particles(bool Regular_Interval, double Interval, bool G_Filter, double Low_Cutoff, double High_Cutoff,
                       const std::string& Report_File, int Minimum_Points, bool Check_ProDim, TParticles& Particles)
{
    if (!Database_Open()) return false;
    if (Regular_Interval && !(Interval > 0)) {
        Current_Logger->Add("Error: Lithology regular-interval extraction depth interval must be greater than zero.");
        return false;
    }
    TSampler s;
    s.Kind = sLith;
    s.Regular = Regular_Interval;
    s.Interval = Interval;
    s.G_Filter = G_Filter;
    s.Low = Low_Cutoff;
    s.High = High_Cutoff;
    s.Remove_Duplicates = Read_Opt_Bool("SPATIAL_FILTER", "REMOVE_DUPLICATES", false);
    s.Report = Read_Opt_Bool("LITH_REPORT", "SHOW_REPORT", false);
    Particles.Initialize(Lith_Particles);
    Particles.G.Title = "G (LithoCode)";
    s.Run(Load_Intervals(*dmf->LithData(-1), "GValue"), ". Lithology extraction skipped.", "Lithology", true, Show_Progress, Particles);
    if (!Particles.Finalize(Minimum_Points, Check_ProDim, false, "")) return false;
    // A summary needs both the report option and an active spatial or G filter. With no filter
    // active, Report_File is not written.
    if (s.Noting()) s.Publish(Particles, Report_File);
    return true;
}

// Prepares lithology samples for a model: steps are regular, so the interval is checked in every
// case, and the user can stop the walk between location rows.
bool Lith_Model_To_Particles(double Interval, bool G_Filter, double Low_Cutoff, double High_Cutoff, const std::string& Report_File,
                             int Minimum_Points, bool Check_ProDim, TParticles& Particles)
{
    if (!Database_Open()) return false;
    (void)Minimum_Points, (void)Check_ProDim;
    if (!(Interval > 0)) {
        Current_Logger->Add("Error: Lithology modeling extraction depth interval must be greater than zero.");
        return false;
    }
    TSampler s;
    s.Kind = sLithModel;
    s.Regular = true;
    s.Interval = Interval;
    s.G_Filter = G_Filter;
    s.Low = Low_Cutoff;
    s.High = High_Cutoff;
    s.Report = Read_Opt_Bool("LITH_REPORT", "SHOW_REPORT", false);
    Particles.Initialize(XYZG_Particles);
    Particles.G.Title = "G (LithoCode)";
    const bool done = s.Run(Load_Intervals(*dmf->LithData(-1), "GValue"), ". Lithology modeling extraction skipped.", "Lithology", true,
                            [](int, int) { return !Poll_Global_Abort(); }, Particles);
    // Points added before the abort stay in the set, which has not been finalized, so the caller
    // must not use it after a false result.
    if (!done) {
        Current_Logger->Add("Lithologic model creation cancelled by user.");
        return false;
    }
    // An empty set is a failure, not a model of nothing.
    if (!Particles.Finalize(1, false, false, "")) return false;
    if (s.Noting()) s.Publish(Particles, Report_File);
    return true;
}
