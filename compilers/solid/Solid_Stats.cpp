/*
 * Measures solid models voxel by voxel and lays the figures out as rows of a ledger. The reporting
 * entry points share TBlock_Stats: the caller sets its file name and percentage options, has it
 * load and measure the solid, then writes the row titles in column 2 and the values in a column
 * from 3 on. One TBlock_Stats can serve several solids in turn, because each measurement starts by
 * resetting the totals. The datasheet variant only gathers file names while its rows are read and
 * does the measuring at the end. The histogram takes another path: it copies the voxel values into
 * a list and hands that to the chart code.
 */
#include "compilers/solid/Solid_Stats.h"

#include "commands/Output_Files.h"
#include "commands/Output_Services.h"
#include "compilers/common/Histogram.h"
#include "core/CoordServices.h"
#include "core/VN_MultiThread.h"
#include "core/File_Paths.h"
#include "core/Text_Files.h"
#include "core/VNFiles_OS.h"
#include "datasheet/Ledger_Report.h"
#include "datasheet/SuperGrid_Core.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QStringConverter>

#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>
#include <filesystem>

namespace {

// The no-value mark used here is -1e27, but voxels are stored as floats and the mark can come back
// slightly rounded. A limit about one millionth short of it still catches the rounded value.
constexpr double Null_Below = -9.99999e26;
const std::string Indent3 = "\u00A0\u00A0\u00A0";

// Days since 1899-12-30 in local time of the file's last write; 0 when it cannot be read.
TDateTime File_Date(const std::string& name)
{
    // The error_code overload keeps an unreadable file from throwing; the caller just gets date 0.
    std::error_code ec;
    const auto t = std::filesystem::last_write_time(name, ec);
    if (ec) return 0;
    const auto sys = std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(t));
    const double seconds = std::chrono::duration<double>(sys.time_since_epoch()).count();
    const std::time_t tt = std::chrono::system_clock::to_time_t(sys);
    std::tm local{};
    localtime_r(&tt, &local);
    // 25569 is the day number of 1970-01-01 in this count. The zone offset is added in seconds
    // first: 43200 s with an offset of 3600 s gives 46800 / 86400 + 25569 = 25569.5417, which is
    // 13:00 local time.
    return (seconds + static_cast<double>(local.tm_gmtoff)) / 86400.0 + 25569.0;
}

// NaN and infinities count as missing along with the null mark. The large positive start value
// 1e27 does not, so a minimum that was never set has to be caught by its caller.
bool Null_Or_Bad(double v) { return !std::isfinite(v) || v <= Null_Below; }

std::string Number(double v) { return Null_Or_Bad(v) ? "n/a" : Float_To_Text(v, 6); }

std::string Integer(std::int64_t n) { return Int64_To_Grouped_Text(n); }

// A custom coordinate system matches neither this test nor the metre one, so its volume caption
// falls back to a neutral wording.
bool Feet_XY(TVN_Units u) { return u == XY_LCS_Feet || u == XY_SPC_Feet || u == XY_UTM_Feet; }
bool Meters_XY(TVN_Units u) { return u == XY_LCS_Meters || u == XY_SPC_Meters || u == XY_UTM_Meters; }

}  // namespace

// ---- TBlock_Stats

bool TBlock_Stats::Compute_Stats_From_File()
{
    Current_Logger->Add("Evaluating " + File_Name + "block model statistics...");
    TSolid solid;
    if (!Load_Solid_Logged(&solid, File_Name, "block model statistics input", nullptr, false)) return false;
    // Taken only after a successful load; on failure the object keeps the date and figures it had
    // before.
    Date_Created = File_Date(File_Name);
    Compute_Stats_From_Model(solid);
    return true;
}

// Resets the statistics, gathers them by one of two routes, then derives the means, deviation and
// volumes from the shared totals. File_Name and Date_Created are not touched, so a direct caller
// has to set them itself.
void TBlock_Stats::Compute_Stats_From_Model(const TSolid& Block)
{
    Sum = 0;
    population = null_voxels = non_zero_nodes = 0;
    non_zero_volume = Percent_Based_Volume = mean = 0;
    // -1e27 marks a result that may stay without a value and is printed as "n/a"; the extremes
    // start reversed so that the first valid voxel replaces both.
    Standard_Deviation = non_zero_mean = -1e27;
    min_non_zero = 1e27;
    min = 1e27;
    max = -1e27;
    double squares = 0, positive_sum = 0;
    bool invalid = false;

    // The cast comes first so that the whole product is 64-bit: 2000 x 2000 x 1000 nodes make
    // 4,000,000,000 voxels, more than a 32-bit int holds.
    Total_Voxels = static_cast<std::int64_t>(Block.X_Nodes) * Block.Y_Nodes * Block.Z_Nodes;
    area = Block.X_Spacing * Block.Y_Spacing;
    Voxel_Volume = area * Block.Z_Spacing;
    Model_Volume = static_cast<double>(Total_Voxels) * Voxel_Volume;

    // The count is tested first because an empty model has no node (0, 0, 0) to read. In this
    // branch squares stays 0, which later gives a standard deviation of 0.
    if (Total_Voxels > 0 && Block.AllValuesEqual()) {
        // One step with the voxel count as weight.
        const double v = Block.Node(0, 0, 0);
        if (!std::isfinite(v)) {
            invalid = true;
            null_voxels = Total_Voxels;
        } else if (v <= Null_Below) {
            null_voxels = Total_Voxels;
        } else {
            const double n = static_cast<double>(Total_Voxels);
            Sum = v * n;
            min = max = mean = v;
            population = Total_Voxels;
            if (v > 0) {
                non_zero_nodes = Total_Voxels;
                positive_sum = v * n;
                min_non_zero = v;
            }
        }
    } else {
        // One Welford pass per column x, the columns merged in order: every worker count gives
        // the same digits.
        struct TPart {
            std::int64_t n = 0, nulls = 0, positive = 0;
            double mean = 0, squares = 0, sum = 0, positive_sum = 0, min = 1e27, max = -1e27, min_positive = 1e27;
            bool invalid = false;
        };
        // One slot per x column, written only by that column's task, so the tasks need no lock.
        // The clamp matters because a negative node count cast to size_t would ask for an enormous
        // vector.
        std::vector<TPart> parts(static_cast<std::size_t>(std::max(0, Block.X_Nodes)));
        VN_MultiThread(0, Block.X_Nodes - 1, [&](int x) {
            TPart& p = parts[static_cast<std::size_t>(x)];
            for (int y = 0; y < Block.Y_Nodes; ++y) {
                // Voxels of one (x, y) are contiguous: z innermost keeps the pass in memory order.
                const float* column = &Block.Model[x][y][0];
                for (int z = 0; z < Block.Z_Nodes; ++z) {
                    const double v = column[z];
                    // This test has to precede the null test: NaN compares false with everything,
                    // so it would pass that one and spoil every running total.
                    if (!std::isfinite(v)) {
                        p.invalid = true;
                        ++p.nulls;
                        continue;
                    }
                    if (v <= Null_Below) {
                        ++p.nulls;
                        continue;
                    }
                    p.sum += v;
                    if (v < p.min) p.min = v;
                    if (v > p.max) p.max = v;
                    ++p.n;
                    // Welford's update uses the distance to the mean before and after the step.
                    // For 2 then 4, the mean goes 2, 3 and squares goes 0, then 2 * (4 - 3) = 2,
                    // so the sample variance is 2 / 1 = 2.
                    const double delta = v - p.mean;
                    p.mean += delta / static_cast<double>(p.n);
                    p.squares += delta * (v - p.mean);
                    if (v > 0) {
                        ++p.positive;
                        p.positive_sum += v;
                        if (v < p.min_positive) p.min_positive = v;
                    }
                }
            }
        }, "block model statistics");
        for (const TPart& p : parts) {
            // Null counts and the invalid flag are taken before the empty-column test, since a
            // column with no valid voxel still contributes both.
            null_voxels += p.nulls;
            invalid = invalid || p.invalid;
            // Without this skip, leading columns that hold only nulls would give n = 0 and a
            // division by zero below.
            if (p.n == 0) continue;
            Sum += p.sum;
            min = std::min(min, p.min);
            max = std::max(max, p.max);
            const std::int64_t n = population + p.n;
            // Joins two partial results exactly. Merging {9} into {2, 4} (mean 3, squares 2) gives
            // delta 6, mean 3 + 6 * 1 / 3 = 5 and squares 2 + 36 * 2 * 1 / 3 = 26, the same as a
            // single pass over 2, 4, 9.
            const double delta = p.mean - mean;
            mean += delta * static_cast<double>(p.n) / static_cast<double>(n);
            squares += p.squares + delta * delta * static_cast<double>(population) * static_cast<double>(p.n) /
                                       static_cast<double>(n);
            population = n;
            non_zero_nodes += p.positive;
            positive_sum += p.positive_sum;
            min_non_zero = std::min(min_non_zero, p.min_positive);
        }
    }
    // With no valid voxel the reversed start values must not reach the report, so they become the
    // no-value mark.
    if (population <= 0) {
        min = max = mean = -1e27;
    } else {
        // Sample deviation with divisor n - 1; a single voxel would divide by zero and is given 0
        // instead.
        Standard_Deviation =
            population == 1 ? 0 : std::sqrt(std::max(0.0, squares / static_cast<double>(population - 1)));
    }
    // The non_zero figures count values above zero only; negative voxels are in Sum and mean but
    // not here.
    if (non_zero_nodes > 0) non_zero_mean = positive_sum / static_cast<double>(non_zero_nodes);
    non_zero_volume = static_cast<double>(non_zero_nodes) * Voxel_Volume;
    // Each voxel adds its volume times its filled fraction. Ten voxels of volume 2 holding 50
    // percent give 2 * 500 / 100 = 10, half the model; with Zero_To_One the values are already
    // fractions.
    if (Nodes_Equal_Percent) Percent_Based_Volume = Voxel_Volume * Sum / (Zero_To_One ? 1.0 : 100.0);

    Center_Of_Mass_X = Center_Of_Mass_Y = Center_Of_Mass_Z = -1e27;
    // A single NaN or infinite voxel is enough to leave the centre without a value.
    if (population > 0 && !invalid) {
        double cx = 0, cy = 0, cz = 0;
        if (Block.Center_Of_Mass(cx, cy, cz)) Center_Of_Mass_X = cx, Center_Of_Mass_Y = cy, Center_Of_Mass_Z = cz;
    }
    // The geometry is copied because the report is written after the solid loaded by
    // Compute_Stats_From_File is gone.
    Unitz = Block.unitz;
    Notes = Block.Notes;
    X_Max = Block.X_Max, X_Min = Block.X_Min, X_Nodes = Block.X_Nodes, X_Spacing = Block.X_Spacing;
    Y_Max = Block.Y_Max, Y_Min = Block.Y_Min, Y_Nodes = Block.Y_Nodes, Y_Spacing = Block.Y_Spacing;
    Z_Max = Block.Z_Max, Z_Min = Block.Z_Min, Z_Nodes = Block.Z_Nodes, Z_Spacing = Block.Z_Spacing;
}

std::string TBlock_Stats::Volume_Units_Text() const
{
    // Cubic units are named only when both axes agree; feet across with metres in depth gives
    // "Square Feet x" and the Z caption.
    const std::string word = Feet_XY(Unitz.XY_Units)     ? "Feet"
                             : Meters_XY(Unitz.XY_Units) ? "Meters"
                                                         : "XY coordinate units";
    if (word == "Feet" && Unitz.Z_Units == Linear_Feet) return "Cubic Feet";
    if (word == "Meters" && Unitz.Z_Units == Linear_Meters) return "Cubic Meters";
    return "Square " + word + " x " + Units_Caption(Unitz.Z_Units);
}

// The same sequence of row calls writes either the titles or the values, which keeps both on the
// same ledger lines. A new row belongs in this sequence and nowhere else.
void TBlock_Stats::Populate_Report(TSuperGrid& Ledger, int Column, bool Titles)
{
    int y = 3;
    const auto row = [&](const std::string& title, const std::string& value) {
        // A trailing colon marks a section heading, whose value is never written; a data title
        // must therefore not end in one.
        const bool section = !title.empty() && title.back() == ':';
        if (Titles)
            Ledger.Add(2, y, section ? title : Indent3 + title);
        else if (!section)
            Ledger.Add(Column, y, value);
        // Advances even when nothing was written, so headings take up a line in the value columns
        // too.
        ++y;
    };
    const TVN_Units xy = Unitz.XY_Units;
    const bool lcs = xy == XY_LCS_Feet || xy == XY_LCS_Meters;
    const bool utm = xy == XY_UTM_Feet || xy == XY_UTM_Meters;
    const bool spc = xy == XY_SPC_Feet || xy == XY_SPC_Meters;
    row("Model Information:", "");
    row("Solid Name", Extract_File_Name(File_Name));
    row("File Date", DateTime_To_Text(Date_Created, User_Format));
    row("XY Units", Units_Caption(xy));
    row("Z Units", Units_Caption(Unitz.Z_Units));
    row("Volume Units", Volume_Units_Text());
    row("Projection Information:", "");
    row("Coordinate System", Units_Caption(xy));
    // Rows that do not apply to the coordinate system are left blank rather than dropped, so
    // solids in different systems still line up side by side.
    row("LCS Longitude (Degrees)", lcs ? Float_To_Text(Unitz.LCS_Lon, 6) : "");
    row("LCS Latitude (Degrees)", lcs ? Float_To_Text(Unitz.LCS_Lat, 6) : "");
    row("UTM Datum", utm ? Datum_Index_Caption(Unitz.DatumIdx, false) : "");
    row("UTM Zone", utm ? UTM_Zone_Caption(Unitz.UTM_Zone, false) : "");
    row("SPCS Zone", spc ? SPC_Zone_Caption(Unitz.SPC_Zone, false) : "");
    row("CRS Parameters", xy == XY_Custom ? Unitz.PJ_Params : "");
    row("Dimensions:", "");
    row("X-Min (XY Units)", Number(X_Min));
    row("X-Max (XY Units)", Number(X_Max));
    row("X-Spacing (XY Units)", Number(X_Spacing));
    row("X-Nodes", Integer(X_Nodes));
    row("Y-Min (XY Units)", Number(Y_Min));
    row("Y-Max (XY Units)", Number(Y_Max));
    row("Y-Spacing (XY Units)", Number(Y_Spacing));
    row("Y-Nodes", Integer(Y_Nodes));
    row("Z-Min (Z Units)", Number(Z_Min));
    row("Z-Max (Z Units)", Number(Z_Max));
    row("Z-Spacing (Z Units)", Number(Z_Spacing));
    row("Z-Nodes", Integer(Z_Nodes));
    row("Total Voxels", Integer(Total_Voxels));
    row("Volumetrics:", "");
    row("Voxel Volume (Volume Units)", Number(Voxel_Volume));
    row("Model Volume (Volume Units)", Number(Model_Volume));
    row("Center of Mass X (XY Units)", Number(Center_Of_Mass_X));
    row("Center of Mass Y (XY Units)", Number(Center_Of_Mass_Y));
    row("Center of Mass Z (Z Units)", Number(Center_Of_Mass_Z));
    row("Voxel Statistics:", "");
    row("Valid Voxels", Integer(population));
    row("Null / Invalid Voxels", Integer(null_voxels));
    row("Minimum Value", Number(min));
    row("Maximum Value", Number(max));
    row("Mean", Number(mean));
    row("Standard Deviation", Number(Standard_Deviation));
    row("Sum", Number(Sum));
    row("Voxels > Zero", Integer(non_zero_nodes));
    // min_non_zero is still 1e27 when no voxel exceeds zero, and Number would print that as a
    // figure, so the count decides.
    row("Minimum Value > Zero", non_zero_nodes <= 0 ? "n/a" : Number(min_non_zero));
    row("Mean of Values > Zero", Number(non_zero_mean));
    row("Volume of Voxels > Zero (Volume Units)", Number(non_zero_volume));
    row("Percentage-Based Material Volume (Volume Units)", Nodes_Equal_Percent ? Number(Percent_Based_Volume) : "n/a");
}

// Needs no measured solid, since only the titles are written; the multi-solid report calls it
// before loading anything.
void TBlock_Stats::Create_Titles(TSuperGrid& Ledger)
{
    Ledger.Define_Column(2, "Description", ctTEXT, Units_Undefined, 48, taLeftJustify);
    Ledger_Add_Lines(Ledger, {"Solid Statistics"});
    Populate_Report(Ledger, 2, true);
}

void TBlock_Stats::Create_Report(TSuperGrid& Ledger, int Column)
{
    Ledger.Define_Column(Column, Extract_File_Base(Extract_File_Name(File_Name)), ctTEXT, Units_Undefined, 40,
                         taRightJustify);
    Populate_Report(Ledger, Column, false);
}

// ---- TSolid_Stats_Compiler

TSolid_Stats_Compiler::TSolid_Stats_Compiler()
    : Input_File_Name(Read_Opt_Filename("MODSTATS", "INPUT_SOLID", "")),
      Output_Percent(Read_Opt_Bool("MODSTATS", "OUTPUT_PERCENT", false)),
      Zero_To_One(Read_Opt_Bool("MODSTATS", "ZERO_TO_ONE", false))
{
}

bool TSolid_Stats_Compiler::Process()
{
    if (!Ledger) return false;
    TBlock_Stats stats;
    // Both options must be set before measuring, because the percentage volume is computed there
    // and not when the report is written.
    stats.Nodes_Equal_Percent = Output_Percent;
    stats.Zero_To_One = Zero_To_One;
    stats.File_Name = Input_File_Name;
    if (!stats.Compute_Stats_From_File()) return false;
    stats.Create_Titles(*Ledger);
    stats.Create_Report(*Ledger, 3);
    return true;
}

// ---- TGUMultiSolidStats

void TGUMultiSolidStats::Initialize()
{
    // A column number given by the caller wins over the one in the section.
    if (External_File_Column <= 0)
        DefCol(File_Name, "MULTISOLID_STATS", "FILE_COLUMN", true);
    else
        DefCol(File_Name, External_File_Column, true);
    // A missing file is skipped at the end, not refused here with an error line.
    if (File_Name) File_Name->Validate_Exists = false;
    StringList.clear();
    Written = false;
}

void TGUMultiSolidStats::Process_Row(int)
{
    // Any folder in the cell is dropped; Finalize looks for the bare name in the project folder.
    if (File_Name) StringList.push_back(Extract_File_Name(File_Name->Value));
}

bool TGUMultiSolidStats::Finalize()
{
    TDataGator::Finalize();
    if (!Ledger) return false;
    TBlock_Stats stats;
    stats.Nodes_Equal_Percent = Output_Percent;
    stats.Zero_To_One = Zero_To_One;
    stats.Create_Titles(*Ledger);
    const std::string folder = Project ? Project->Folder() : std::string();
    int column = 3;
    for (const std::string& name : StringList) {
        const std::string file = folder + name;
        std::error_code ec;
        // Passing ec makes a path that cannot be examined count as missing instead of throwing.
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        stats.File_Name = file;
        if (!stats.Compute_Stats_From_File()) continue;
        // The column advances only after a solid was measured, so skipped files leave no gap.
        stats.Create_Report(*Ledger, column++);
        Written = true;
    }
    StringList.clear();
    return Written;
}

// ---- TSolid_Histogram_Compiler

TSolid_Histogram_Compiler::TSolid_Histogram_Compiler()
    : solid_name(Read_Opt_Filename("SOLID_HISTOGRAM", "INPUT_SOLID", ""))
{
}

bool TSolid_Histogram_Compiler::process()
{
    Current_Logger->Add("Extracting nodes into histogram input array ...");
    TSolid solid;
    if (!Load_Solid_Logged(&solid, solid_name, "solid histogram input", nullptr, false)) return false;
    TValue_List values;
    for (int x = 0; x < solid.X_Nodes; ++x)
        for (int y = 0; y < solid.Y_Nodes; ++y)
            for (int z = 0; z < solid.Z_Nodes; ++z) {
                const double v = solid.Node(x, y, z);
                // NaN fails this comparison as well, so it is left out together with the nulls.
                if (v > Null_Below) values.push_back(v);
            }
    Current_Logger->Add("Creating histogram...");
    if (!Zb2D) return false;
    THistogram histogram;
    // The histogram is given the address of the list, which therefore has to live until Process
    // returns.
    histogram.DataList = &values;
    histogram.plt = Zb2D;
    histogram.Process();
    return true;
}

// ---- the project manager's report

bool Show_Solid_Statistics(const std::string& File, std::string* File_Written)
{
    // The percentage option keeps its default of false, so that row of the report reads "n/a".
    TBlock_Stats stats;
    stats.File_Name = File;
    if (!stats.Compute_Stats_From_File()) return false;
    TSuperGrid ledger(Generic_Personality);
    ledger.Ledger_Y = 1;
    stats.Create_Titles(ledger);
    stats.Create_Report(ledger, 3);
    std::vector<std::string> lines;
    TFormat_Converter::SuperGrid_2_StringList(ledger, lines, '\t', false, true, false);
    // A fresh name each time: the project's own files are never overwritten.
    const std::string file = Unique_Temp_File_Name("SolidStats", ".txt");
    if (!Save_Text_List_Encoded(file, &lines, std::nullopt)) return false;
    // Set only once the file is saved, so a failed call leaves the caller's string unchanged.
    if (File_Written) *File_Written = file;
    const TOutput_Services& s = Output_Services();
    // Opening is optional: without this service the report is still written and the result is
    // true.
    if (s.Open_Document) s.Open_Document(file);
    return true;
}
