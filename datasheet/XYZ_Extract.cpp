/*
 * Turns datasheet rows into point sets in two flavours, XYZ with optional direction and dip, and
 * XYZG with a value per point. An entry function fills in the column fields of an extractor on the
 * stack, runs ProcessMe and copies the collected points out. Initialize prepares columns, spatial
 * filter and point set, Process_Row tests a row and stores it, and Finalize drops the filter. Both
 * extractors share TDuplicate_Finder, but only the XYZG path goes through TXYZG_Sieve, decimation
 * and the summary report. A point is recorded as seen only after it has entered the set, so a
 * dropped row never makes a later one a duplicate.
 */
#include "datasheet/XYZ_Extract.h"

#include "core/Geometry.h"
#include "core/Text_Files.h"
#include "core/VNFiles_OS.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>

// Starts empty, and calling an empty std::function throws, so Publish_Extraction_Summary tests it
// before the call.
std::function<void(const std::string&)> Show_Text_File_Editor;

namespace {

// Serves both as the cell edge and as the distance limit. The neighbour search in Is_Duplicate
// relies on the two being equal.
constexpr double Duplicate_Distance = 1e-4;

// Maps one coordinate to the number of its cell. The test is written as a negated "less than" so
// that NaN, for which every comparison is false, also ends in the shared cell. The limit of 9e18
// lies below the int64 maximum of about 9.22e18, so the cast stays in range.
std::int64_t Cell_Index(double v)
{
    // floor rather than truncation keeps all cells equally wide across zero: -0.00005 gives -0.5
    // and cell -1, while 0.00005 gives cell 0. Truncation would put both in cell 0 and make it
    // twice as wide.
    const double q = std::floor(v / Duplicate_Distance);
    // Values far out (no-data among them) share one cell and are compared directly.
    if (!(std::fabs(q) < 9e18)) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(q);
}

// A line break at the end adds no empty last line, but empty lines inside are kept: "a\n\nb\n"
// gives "a", "" and "b". Empty text gives no lines at all.
std::vector<std::string> Split_Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

std::string Real(double v) { return Float_To_Text(v, 6); }

}  // namespace

// ============================================================ duplicates

TDuplicate_Finder::TKey TDuplicate_Finder::Key_Of(double x, double y, double z)
{
    return {Cell_Index(x), Cell_Index(y), Cell_Index(z)};
}

// The running hash is shifted and added in before each further coordinate, so the order of X, Y
// and Z matters and swapped coordinates do not simply cancel out. Equal hashes of different keys
// only cost time, since the map still compares the keys themselves.
std::size_t TDuplicate_Finder::TKey_Hash::operator()(const TKey& k) const
{
    std::size_t h = std::hash<std::int64_t>()(k.X);
    h ^= std::hash<std::int64_t>()(k.Y) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h ^= std::hash<std::int64_t>()(k.Z) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

// Two points closer than one cell edge differ by less than that edge on each axis, so their cell
// numbers differ by at most 1 and the 27 cells around the point are enough. For example, x =
// 0.00019 and x = 0.00021 fall into cells 1 and 2 although they are only 0.00002 apart. The final
// test is strict, so a distance of exactly the limit is no duplicate.
bool TDuplicate_Finder::Is_Duplicate(double x, double y, double z) const
{
    if (cells_.empty()) return false;
    const TKey c = Key_Of(x, y, z);
    // Must be the same value Cell_Index returns for far values. Skipping the offsets on such an
    // axis also avoids adding 1 to the largest int64, which would overflow.
    constexpr std::int64_t far = std::numeric_limits<std::int64_t>::max();
    for (std::int64_t dx = -1; dx <= 1; ++dx)
        for (std::int64_t dy = -1; dy <= 1; ++dy)
            for (std::int64_t dz = -1; dz <= 1; ++dz) {
                // The shared far cell has no neighbours.
                if ((c.X == far && dx) || (c.Y == far && dy) || (c.Z == far && dz)) continue;
                const auto it = cells_.find({c.X + dx, c.Y + dy, c.Z + dz});
                if (it == cells_.end()) continue;
                // Sharing a cell proves nothing by itself, because a cell's diagonal is longer
                // than the limit and the far cell is unbounded. The real distance decides.
                for (const xyz_type& p : it->second)
                    if (Distance_3D(x, y, z, p.X, p.Y, p.Z) < Duplicate_Distance) return true;
            }
    return false;
}

// Stores the point without looking for an equal one; a caller that wants unique points asks
// Is_Duplicate first.
void TDuplicate_Finder::Add(double x, double y, double z) { cells_[Key_Of(x, y, z)].push_back({x, y, z}); }

// ============================================================ XYZG rules

bool TXYZG_Sieve::Keep(const TXYZG_Rules& r, TSpatial_Filter& filter, double x, double y, double z, double& g,
                       std::ostream* errors)
{
    // A point dropped here changes none of the sieve's own counters. The summary takes the spatial
    // removals from the filter's ReportRemovals instead.
    if (filter.Is_Spatially_Filtered(x, y, z, No_Data_Value)) return false;
    if (r.filter_g) {
        // The discards come before the replacements, so they judge the G value as it was read. A
        // value equal to a cutoff stays.
        if (r.discard_lows && g < r.discard_lows_cutoff) {
            ++g_removals;
            return false;
        }
        if (r.discard_highs && g > r.discard_highs_cutoff) {
            ++g_removals;
            return false;
        }
        if (r.replace_lows && g < r.replace_lows_cutoff) {
            g = r.replace_lows_replacement;
            ++replaced_points;
        }
        // Tests the value that the low replacement may just have set. With lows below 0 replaced
        // by 100 and highs above 50 replaced by 50, a G of -5 becomes 100 and then 50.
        if (r.replace_highs && g > r.replace_highs_cutoff) {
            g = r.replace_highs_replacement;
            ++replaced_points;
        }
    }
    // Comes last, so a point already rejected by position or G is not counted as a duplicate too.
    // Only points passed to Accepted are compared.
    if (filter.Active && r.remove_duplicates && duplicates_seen_.Is_Duplicate(x, y, z)) {
        ++duplicates;
        if (r.show_report && errors)
            *errors << "Duplicate Point Removed: X = " << Real(x) << " " << " Y = " << Real(y) << " "
                    << " Z = " << Real(z) << "\n";
        return false;
    }
    // Passing does not record the point. The caller still has to call Accepted once the point is
    // really in the set, because decimation may yet drop it.
    return true;
}

// Builds the report in a fixed order: settings, statistics, removals, messages. Cutoffs and
// replacement values are printed even when their option is off. The numbers are read from the
// sieve and the point set as they stand, so call it after the last row.
std::vector<std::string> XYZG_Extraction_Summary(const TXYZG_Rules& r, const TSpatial_Filter& filter,
                                                 const TXYZG_Sieve& sieve, const TParticles& p, bool filter_removals,
                                                 const std::vector<std::string>& error_lines)
{
    std::vector<std::string> s = {"Data Extraction Summary", "", "   Menu Settings:", ""};
    // The filter reports as one text with line breaks; it is split so that it fits the list of
    // single lines.
    for (const std::string& l : Split_Lines(filter.Report(6))) s.push_back(l);
    s.push_back("         Remove Duplicates .............. " + Bool_To_Text(r.remove_duplicates));
    s.push_back("      Filter Based On G-Values .......... " + Bool_To_Text(r.filter_g));
    s.push_back("         Discard Low Values ............. " + Bool_To_Text(r.discard_lows));
    s.push_back("            Low Cutoff .................. " + Real(r.discard_lows_cutoff));
    s.push_back("         Discard High Values ............ " + Bool_To_Text(r.discard_highs));
    s.push_back("            High Cutoff ................. " + Real(r.discard_highs_cutoff));
    s.push_back("         Replace Low Values ............. " + Bool_To_Text(r.replace_lows));
    s.push_back("            Low Value Cutoff ............ " + Real(r.replace_lows_cutoff));
    s.push_back("            Low Value Replacement ....... " + Real(r.replace_lows_replacement));
    s.push_back("         Replace High Values ............ " + Bool_To_Text(r.replace_highs));
    s.push_back("            High Value Cutoff ........... " + Real(r.replace_highs_cutoff));
    s.push_back("            High Value Replacement ...... " + Real(r.replace_highs_replacement));
    s.push_back("      Decimation Interval ............... " + Int_To_Text(r.decimation_interval));
    s.push_back("");
    s.push_back("   Statistics:");
    s.push_back("");
    s.push_back("      X-Min ........ " + Real(p.X3.Min));
    s.push_back("      X-Max ........ " + Real(p.X3.Max));
    s.push_back("      Y-Min ........ " + Real(p.Y3.Min));
    s.push_back("      Y-Max ........ " + Real(p.Y3.Max));
    s.push_back("      Z-Min ........ " + Real(p.Z3.Min));
    s.push_back("      Z-Max ........ " + Real(p.Z3.Max));
    s.push_back("      G-Min ........ " + Real(p.G.Min));
    s.push_back("      G-Max ........ " + Real(p.G.Max));
    s.push_back("");
    s.push_back("      Population ... " + Int_To_Text(p.Population));
    s.push_back("");
    s.push_back("      Points Removed By Filters:");
    s.push_back("");
    if (filter_removals)
        for (const std::string& l : Split_Lines(filter.ReportRemovals(9))) s.push_back(l);
    s.push_back("         Duplicates ......... " + Int_To_Text(sieve.duplicates));
    s.push_back("         G-Filters .......... " + Int_To_Text(sieve.g_removals));
    s.push_back("");
    s.push_back("      Replaced Points ....... " + Int_To_Text(sieve.replaced_points));
    s.push_back("");
    s.push_back("Errors / Warnings:");
    s.push_back("");
    if (error_lines.empty())
        s.push_back("   No errors or warnings.");
    else
        for (const std::string& l : error_lines) s.push_back("   " + l);
    return s;
}

void Publish_Extraction_Summary(const std::vector<std::string>& lines)
{
    const std::string file = Project_Untitled_Txt();
    TZap_Conversion_Result result;
    if (!Save_Text_List(file, &lines, &result)) {
        // The last message is taken as the reason; if the result holds none, the file name stands
        // in so that the error still says something.
        const std::string reason = result.Message_Count() ? result.Messages(result.Message_Count() - 1).Text : file;
        throw EInOutError("The extraction summary could not be written: " + reason);
    }
    if (Show_Text_File_Editor)
        Show_Text_File_Editor(file);
    else
        Current_Logger->Add("Info: The extraction summary was written to " + file);
}

// ============================================================ TExtract_XYZ

void TExtract_XYZ::Initialize()
{
    Direction_Is_Strike = Read_Opt_Bool("GENERAL", "DIRECTION_IS_STRIKE", false);
    Declination_Correction = Read_Opt_Float("GENERAL", "DECLINATION", 0.0);
    DefCol(XY, X_Column, Y_Column, true, true, Project_Out_XY_Units());
    // A unit set by the caller wins. The fallback has to be settled before the Z column is defined
    // with it just below.
    if (Z_Output_Units == Units_Undefined) Z_Output_Units = Project_Out_Z_Units();
    // An optional column numbered -1 is never defined, so its pointer stays null. Process_Row
    // therefore checks both the number and the pointer.
    if (Z_Column != -1) DefCol(Z1, Z_Column, Require_Z_Value, false, Z_Output_Units);
    if (Azi_Column != -1) DefCol(Azi1, Azi_Column, false, false, Units_Undefined);
    if (Dip_Column != -1) DefCol(Dip1, Dip_Column, false, false, Units_Undefined);
    Spatial_Filter = std::make_unique<TSpatial_Filter>();
    // No Z range for data without Z.
    Spatial_Filter->Filter_Z = Spatial_Filter->Filter_Z && Z_Column >= 0;
    // Needs the filter created above: duplicates are only removed while the spatial filter is
    // active, whatever the option itself says.
    Remove_Duplicates = Spatial_Filter->Active && Read_Opt_Bool("SPATIAL_FILTER", "REMOVE_DUPLICATES", false);
    Particles.Initialize(XYZ_Particles);
}

// Turns one row into at most one point. Duplicate test and spatial filter may both reject it, and
// only a point that passes both is remembered for later rows.
void TExtract_XYZ::Process_Row(int GatorRow)
{
    if (!XY) return;
    const double x = XY->X, y = XY->Y;
    double z = 0;
    // z stays 0 without a Z column, and also when Z is optional and the cell held no value.
    if (Z_Column != -1 && Z1 && (Require_Z_Value || Z1->Found)) z = Z1->Value;
    if (Remove_Duplicates && seen_.Is_Duplicate(x, y, z)) return;
    if (Spatial_Filter->Is_Spatially_Filtered(x, y, z, No_Data_Value)) return;
    double direction = No_Data_Value, dip = No_Data_Value;
    // Direction and dip count only as a pair: if either is missing, both stay at No_Data_Value.
    if (Azi_Column != -1 && Dip_Column != -1 && Azi1 && Dip1 && Azi1->Found && Dip1->Found) {
        direction = Azi1->Value;
        if (Direction_Is_Strike) {
            // Strike becomes dip direction by going back 90 degrees and wrapping below zero: 135
            // gives 45, while 30 gives -60 and then 300.
            direction -= 90;
            if (direction < 0) direction += 360;
        }
        dip = Dip1->Value;
    }
    TParticle p{};
    // The row number becomes the ID, which links the point back to its datasheet row.
    p.ID = GatorRow;
    p.X3 = x;
    p.Y3 = y;
    p.Z3 = z;
    p.Azi1 = direction;
    p.Dip1 = dip;
    Particles.Add(p);
    if (Remove_Duplicates) seen_.Add(x, y, z);
}

// Only the filter is released. Particles must survive, as the entry function copies them after
// ProcessMe has returned.
bool TExtract_XYZ::Finalize()
{
    Spatial_Filter.reset();
    return TDataGator::Finalize();
}

bool Datasheet_XYZ_To_Particles(TSuperGrid* Grid, int X_Column, int Y_Column, int Z_Column, int Azi_Column,
                                int Dip_Column, int Minimum_Points, bool Check_ProDim, TParticles& Particles,
                                const std::string& Minimum_Point_Context)
{
    return Datasheet_XYZ_To_Particles(Grid, X_Column, Y_Column, Z_Column, Azi_Column, Dip_Column, Minimum_Points,
                                      Check_ProDim, Project_Out_Z_Units(), Particles, Minimum_Point_Context);
}

bool Datasheet_XYZ_To_Particles(TSuperGrid* Grid, int X_Column, int Y_Column, int Z_Column, int Azi_Column,
                                int Dip_Column, int Minimum_Points, bool Check_ProDim, TVN_Units Z_Output_Units,
                                TParticles& Particles, const std::string& Minimum_Point_Context)
{
    try {
        {
            // The inner block ends the extractor's life, with its own points and duplicate cells,
            // before the final check runs on the caller's set.
            TExtract_XYZ x(0, Grid, false);
            x.X_Column = X_Column;
            x.Y_Column = Y_Column;
            x.Z_Column = Z_Column;
            x.Azi_Column = Azi_Column;
            x.Dip_Column = Dip_Column;
            x.Z_Output_Units = Z_Output_Units;
            // Has no effect without a Z column, because Initialize then defines none and the
            // points get z = 0.
            x.Require_Z_Value = true;
            x.ProcessMe();
            Particles.Copy_Particles(x.Particles);
        }
        return Particles.Finalize(Minimum_Points, Check_ProDim, false, Minimum_Point_Context);
    } catch (const Exception& e) {
        // Errors from the run and from the final check both end here as a log line and false. Grid
        // may be null, in which case the file name is left blank.
        Current_Logger->Add(Format_Args("Datasheet Error: %s \r\n  %s", {Grid ? Grid->File_Name : std::string(),
                                                                          e.Message()}));
        return false;
    }
}

// ============================================================ TXYZG_Extract

void TXYZG_Extract::Initialize()
{
    // The counter is compared for equality, so a value below 1 could not work as an interval: with
    // 0 the first point would match, and the counter would then climb away from 0.
    if (decimation_interval <= 0) {
        Current_Logger->Add("Error: The decimation interval must be 1 or more (" + Int_To_Text(decimation_interval) +
                            "); no points were extracted.");
        AbortProcessing();
        return;
    }
    DefCol(XY, X_Column, Y_Column, true, true, Project_Out_XY_Units());
    DefCol(Z1, Z_Column, true, true, Project_Out_Z_Units());
    DefCol(G1, G_Column, true, false, Units_Undefined);
    Spatial_Filter = std::make_unique<TSpatial_Filter>();
    Particles.Initialize(XYZG_Particles);
    // A fresh sieve clears the counters and the points seen, so nothing carries over from an
    // earlier run.
    Sieve = TXYZG_Sieve();
    if (show_report) {
        error_file_name = Unique_Temp_File_Name("Errors", ".tmp");
        error_file.open(error_file_name, std::ios::out | std::ios::trunc);
        if (!error_file) throw EFCreateError("Cannot create file \"" + error_file_name + "\". " + std::strerror(errno));
    }
    // Starting one short of the interval lets the first surviving point through. With 3 the
    // counter goes from 2 to 3 and resets, so points 1, 4 and 7 are kept.
    decimation_counter = decimation_interval - 1;
}

void TXYZG_Extract::Process_Row(int GatorRow)
{
    if (!XY || !Z1 || !G1) return;
    const double x = XY->X, y = XY->Y, z = Z1->Value;
    // A copy, because Keep may replace the value; the replaced one is what gets stored.
    double g = G1->Value;
    if (!Sieve.Keep(*this, *Spatial_Filter, x, y, z, g, show_report ? &error_file : nullptr)) return;
    // Counts only points that passed the sieve, so filtered rows do not use up the interval.
    if (++decimation_counter != decimation_interval) return;
    decimation_counter = 0;
    Particles.Add_XYZG(GatorRow, x, y, z, g);
    Sieve.Accepted(x, y, z);
}

bool TXYZG_Extract::Finalize()
{
    if (show_report) {
        // Closing flushes the buffered messages to disk; reading the file back before that could
        // miss the last ones.
        error_file.close();
        std::vector<std::string> errors;
        std::ifstream in(error_file_name);
        for (std::string line; std::getline(in, line);) errors.push_back(line);
        // The summary needs more than one point, and it uses the filter, so it has to be made
        // before the reset below.
        if (Particles.Population > 1)
            Publish_Extraction_Summary(XYZG_Extraction_Summary(*this, *Spatial_Filter, Sieve, Particles, true, errors));
    }
    Spatial_Filter.reset();
    return TDataGator::Finalize();
}

bool Datasheet_XYZG_To_Particles(TSuperGrid* Grid, int X_Column, int Y_Column, int Z_Column, int G_Column,
                                 const TXYZG_Rules& rules, int Minimum_Points, bool Check_ProDim,
                                 TParticles& Particles, const std::string& Minimum_Point_Context)
{
    {
        TXYZG_Extract x(0, Grid, false);
        x.X_Column = X_Column;
        x.Y_Column = Y_Column;
        x.Z_Column = Z_Column;
        x.G_Column = G_Column;
        // Assigns only the rules part of the extractor; the column numbers set above are left
        // alone.
        static_cast<TXYZG_Rules&>(x) = rules;
        // A failed run leaves the caller's set untouched. Exceptions are not caught here and reach
        // the caller.
        if (!x.ProcessMe()) return false;
        Particles.Copy_Particles(x.Particles);
    }
    return Particles.Finalize(Minimum_Points, Check_ProDim, false, Minimum_Point_Context);
}

// Packs the flat argument list into a TXYZG_Rules. bool, int and double convert into each other
// silently, so swapped arguments would still compile; check the order when changing it.
bool Datasheet_XYZG_To_Particles(TSuperGrid* Grid, int X_Column, int Y_Column, int Z_Column, int G_Column,
                                 bool remove_duplicates, bool filter_g, bool discard_lows, double discard_lows_cutoff,
                                 bool discard_highs, double discard_highs_cutoff, bool replace_lows,
                                 double replace_lows_cutoff, double replace_lows_replacement, bool replace_highs,
                                 double replace_highs_cutoff, double replace_highs_replacement,
                                 int decimation_interval, bool show_report, int Minimum_Points, bool Check_ProDim,
                                 TParticles& Particles, const std::string& Minimum_Point_Context)
{
    TXYZG_Rules r;
    r.remove_duplicates = remove_duplicates;
    r.filter_g = filter_g;
    r.discard_lows = discard_lows;
    r.discard_lows_cutoff = discard_lows_cutoff;
    r.discard_highs = discard_highs;
    r.discard_highs_cutoff = discard_highs_cutoff;
    r.replace_lows = replace_lows;
    r.replace_lows_cutoff = replace_lows_cutoff;
    r.replace_lows_replacement = replace_lows_replacement;
    r.replace_highs = replace_highs;
    r.replace_highs_cutoff = replace_highs_cutoff;
    r.replace_highs_replacement = replace_highs_replacement;
    r.decimation_interval = decimation_interval;
    r.show_report = show_report;
    return Datasheet_XYZG_To_Particles(Grid, X_Column, Y_Column, Z_Column, G_Column, r, Minimum_Points, Check_ProDim,
                                       Particles, Minimum_Point_Context);
}
