// The solid reports: the statistics of one solid written by command 726 through the executor as
// a CSV ledger (read back by Python's csv module and checked against numpy on the solid file),
// the statistics' edge cases, the columns of 897, the histogram of 702 and the project
// manager's text report.

#include "compilers/solid/Solid_Report_Rows.h"
#include "compilers/solid/Solid_Stats.h"

#include "core/Conversions.h"
#include "core/Private_Temp_Folder.h"
#include "datasheet/SuperGrid_Core.h"
#include "modelling/Solid_Core.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/platform/DbTestUtil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Three no-break spaces, not ordinary blanks, so a title matches only when it is built with this
// constant. In UTF-8 each takes two bytes, so I3.size() is 6, and code that strips the indent must
// cut by that size, not by 3.
const std::string I3 = "\u00A0\u00A0\u00A0";

// The solid file read as numpy does it, the CSV rows as Python's csv module reads them.
const char* Check = R"(
import base64, csv, json, sys
import xml.etree.ElementTree as ET
import numpy as np
root = ET.parse(sys.argv[1]).getroot()
d = root.find('DIMENSIONS')
nx, ny, nz = (int(d.find(k).text) for k in ('X_NODES', 'Y_NODES', 'Z_NODES'))
raw = b''.join(base64.b64decode(''.join(b.text.split())) for b in root.find('MODEL'))
a = np.frombuffer(raw[:4 * nx * ny * nz], '<f4').astype(np.float64)
valid = np.isfinite(a) & (a > -9.99999e26)
v = a[valid]
with open(sys.argv[2], newline='', encoding='utf-8-sig') as f:
    rows = list(csv.reader(f))
print(json.dumps({'rows': rows, 'total': int(a.size), 'valid': int(valid.sum()),
                  'mean': float(v.mean()), 'sd': float(v.std(ddof=1)), 'sum': float(v.sum())}))
)";

// Runs the report commands with the document opener replaced by a recorder, so no viewer starts.
// Save writes a solid into the project folder, Stats_Of computes its statistics without going
// through a command, Value_Of looks one figure up in a ledger, and Python recomputes the figures
// outside the program.
class Solid_Reports : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        // The path is only recorded; the project manager test compares the list with the files it
        // was told about.
        outputs.Open_Document = [this](const std::string& f) { opened.push_back(f); };
        Open_Executor(Add_Solid_Report_Rows, std::move(outputs));
    }
    // An nx x ny x nz solid at (100, 200, 300), spacings 10, 20, 5, values from f(x, y, z).
    template <class F>
    std::string Save(const std::string& name, int nx, int ny, int nz, F f, TVN_Units xy = XY_UTM_Meters,
                     TVN_Units z = Linear_Meters)
    {
        // f receives node indexes, not coordinates. The maxima are those of the last node, so they
        // follow from the counts: seven X nodes at spacing 10 run from 100 to 100 + 10 * 6 = 160.
        TSolid s;
        s.X_Min = 100, s.Y_Min = 200, s.Z_Min = 300;
        s.X_Spacing = 10, s.Y_Spacing = 20, s.Z_Spacing = 5;
        s.X_Nodes = nx, s.Y_Nodes = ny, s.Z_Nodes = nz;
        s.X_Max = 100 + 10 * (nx - 1), s.Y_Max = 200 + 20 * (ny - 1), s.Z_Max = 300 + 5 * (nz - 1);
        s.unitz.XY_Units = xy;
        s.unitz.Z_Units = z;
        s.Initialize(0);
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j)
                for (int k = 0; k < nz; ++k) s.Save_Node(i, j, k, f(i, j, k));
        const std::string file = project_folder + name;
        EXPECT_TRUE(s.Save_Model(file));
        return file;
    }
    // The two flags must be set before the statistics are computed, since the percentage-based
    // volume is a result of that same pass.
    static TBlock_Stats Stats_Of(const TSolid& s, bool percent = false, bool zero_to_one = true)
    {
        TBlock_Stats b;
        b.Nodes_Equal_Percent = percent;
        b.Zero_To_One = zero_to_one;
        b.Compute_Stats_From_Model(s);
        return b;
    }
    // The value cell of the row titled Title in a ledger's column.
    static std::string Value_Of(const TSuperGrid& g, const std::string& title, int column = 3)
    {
        for (int r = 0; r < g.RowCount(); ++r)
            if (g.Cells(2, r) == title || g.Cells(2, r) == I3 + title) return g.Cells(column, r);
        return "<no row " + title + ">";
    }
    // With -c Python puts "-c" itself in sys.argv[0], so the first of args is sys.argv[1], the
    // solid, and the second is the CSV file. A failing script is reported with its error output
    // but does not stop the test; output that is not JSON gives an empty object.
    QJsonObject Python(const std::vector<std::string>& args)
    {
        std::vector<std::string> all = {"-c", Check};
        all.insert(all.end(), args.begin(), args.end());
        const TProgramResult r = RunProgram(VN_PYTHON3, all);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
    }

    std::vector<std::string> opened;
};

// Drops the thousands separators before converting: "1,234.5" gives 1234.5. The text is copied
// because remove works in place. Text that is no number, such as "n/a", gives 0, so a row that may
// hold it has to be compared as text.
double Plain(const QString& text) { return QString(text).remove(',').toDouble(); }

// The titles in report order; the sections carry no indent.
const std::vector<std::string> Titles = {
    "Model Information:", I3 + "Solid Name", I3 + "File Date", I3 + "XY Units", I3 + "Z Units",
    I3 + "Volume Units", "Projection Information:", I3 + "Coordinate System", I3 + "LCS Longitude (Degrees)",
    I3 + "LCS Latitude (Degrees)", I3 + "UTM Datum", I3 + "UTM Zone", I3 + "SPCS Zone", I3 + "CRS Parameters",
    "Dimensions:", I3 + "X-Min (XY Units)", I3 + "X-Max (XY Units)", I3 + "X-Spacing (XY Units)", I3 + "X-Nodes",
    I3 + "Y-Min (XY Units)", I3 + "Y-Max (XY Units)", I3 + "Y-Spacing (XY Units)", I3 + "Y-Nodes",
    I3 + "Z-Min (Z Units)", I3 + "Z-Max (Z Units)", I3 + "Z-Spacing (Z Units)", I3 + "Z-Nodes",
    I3 + "Total Voxels", "Volumetrics:", I3 + "Voxel Volume (Volume Units)", I3 + "Model Volume (Volume Units)",
    I3 + "Center of Mass X (XY Units)", I3 + "Center of Mass Y (XY Units)", I3 + "Center of Mass Z (Z Units)",
    "Voxel Statistics:", I3 + "Valid Voxels", I3 + "Null / Invalid Voxels", I3 + "Minimum Value",
    I3 + "Maximum Value", I3 + "Mean", I3 + "Standard Deviation", I3 + "Sum", I3 + "Voxels > Zero",
    I3 + "Minimum Value > Zero", I3 + "Mean of Values > Zero", I3 + "Volume of Voxels > Zero (Volume Units)",
    I3 + "Percentage-Based Material Volume (Volume Units)"};

}  // namespace

TEST_F(Solid_Reports, Command726WritesItsLedgerAsCsvThatNumpyAgreesWith)
{
    // The expected figures come from numpy, so the test cannot run without that module.
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    // Values spread over several magnitudes, a null layer at the top and scattered nulls.
    const std::string solid = Save("Demo-Stats.VnMod", 7, 5, 6, [](int i, int j, int k) {
        if (k == 5 || (i + j + k) % 7 == 0) return Null_Voxel;
        return static_cast<float>(std::pow(1.7, i) - 3.25 * j + 0.125 * k * k - 2);
    });
    Write_Opt_String(nullptr, "MODSTATS", "INPUT_SOLID", solid);
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
    Write_Opt_String(nullptr, "SOLIDSTATS", "OUTPUT_CSV_FILE", project_folder + "stats.csv");
    ASSERT_TRUE(Run(726)) << ::testing::PrintToString(log.Lines);
    ASSERT_TRUE(fs::exists(project_folder + "stats.csv"));

    const QJsonObject r = Python({solid, project_folder + "stats.csv"});
    std::vector<std::string> titles;
    std::map<std::string, QString> value;
    for (const auto& row : r["rows"].toArray()) {
        const QJsonArray cells = row.toArray();
        // Rows with fewer than two cells have no title and value pair, and reading cells[1] needs
        // both.
        if (cells.size() < 2) continue;
        const std::string t = cells[0].toString().toStdString();
        // The column titles, the title line and the blank row come first.
        if (titles.empty() && t != "Model Information:") continue;
        titles.push_back(t);
        // The titles list keeps the indent, because the layout is part of what is checked, while
        // the map is keyed by the bare title to keep the lookups below readable.
        value[t.rfind(I3, 0) == 0 ? t.substr(I3.size()) : t] = cells[1].toString();
    }
    // Compares names, indents and order in one go. It also backs the lookups that follow: a title
    // missing from the map would yield an empty text, which Plain turns into 0.
    EXPECT_EQ(titles, Titles);
    // Valid and null voxels must split the model without overlap or gap, so their sum is compared
    // with the size of the array numpy decoded.
    const double valid = Plain(value["Valid Voxels"]), nulls = Plain(value["Null / Invalid Voxels"]);
    EXPECT_EQ(valid, r["valid"].toInt());
    EXPECT_EQ(valid + nulls, r["total"].toInt());
    EXPECT_EQ(Plain(value["Total Voxels"]), r["total"].toInt());
    // These figures have been through decimal text, so they are compared within a tolerance, while
    // the counts above must match exactly. The deviation is the sample one: the script passes
    // ddof=1, which divides by n - 1.
    EXPECT_NEAR(Plain(value["Mean"]), r["mean"].toDouble(), 1e-6);
    EXPECT_NEAR(Plain(value["Standard Deviation"]), r["sd"].toDouble(), 1e-6);
    EXPECT_NEAR(Plain(value["Sum"]), r["sum"].toDouble(), 1e-5);
    EXPECT_EQ(value["Solid Name"], "Demo-Stats.VnMod");
    EXPECT_EQ(value["Volume Units"], "Cubic Meters");
    // No percentage option is written in this test; the row still appears, but without a figure.
    EXPECT_EQ(value["Percentage-Based Material Volume (Volume Units)"], "n/a");

    // A solid that cannot be loaded fails the command and writes no ledger.
    fs::remove(project_folder + "stats.csv");
    Write_Opt_String(nullptr, "MODSTATS", "INPUT_SOLID", project_folder + "missing.VnMod");
    EXPECT_FALSE(Run(726));
    // The ledger of the successful run was deleted above, so a file found here could only come
    // from the failed run.
    EXPECT_FALSE(fs::exists(project_folder + "stats.csv"));
}

TEST_F(Solid_Reports, StatisticsEdgeCases)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each case gives the values and the statistics they must produce. Where no voxel is valid,
    // the mean and the deviation are the null value -1e27, but the sum is a plain 0. A single
    // valid voxel has a deviation of 0, although dividing by n - 1 would be a division by zero.
    struct Case {
        const char* name;
        std::vector<float> values;  // cycled over the 2 x 2 x 3 voxels
        std::int64_t population, nulls;
        double mean, sd, sum;
        // Whether the X centre of mass is a usable number. It is compared as "greater than the
        // null limit", which is false for a null and also for a not-a-number result.
        bool centre;
    } cases[] = {
        {"only nulls", {Null_Voxel}, 0, 12, -1e27, -1e27, 0, false},
        {"one valid voxel", {4, Null_Voxel, Null_Voxel, Null_Voxel, Null_Voxel, Null_Voxel, Null_Voxel, Null_Voxel,
                             Null_Voxel, Null_Voxel, Null_Voxel, Null_Voxel},
         1, 11, 4, 0, 4, true},
        {"constant 5", {5}, 12, 0, 5, 0, 60, true},
        {"two values", {1, 3}, 12, 0, 2, std::sqrt(12.0 / 11.0), 24, true},
        {"not a number and infinity", {1, nan, 3, inf}, 6, 6, 2, std::sqrt(6.0 / 5.0), 12, false},
    };
    // The values 1 and 3 fill six voxels each: the mean is 2, the squared deviations add up to 12,
    // and 12 / 11 is the variance. With a not-a-number and an infinity in the cycle, three 1s and
    // three 3s remain: the sum is 12, the squared deviations add up to 6, and the variance is 6 /
    // 5.
    for (const Case& c : cases) {
        TSolid s;
        s.X_Nodes = s.Y_Nodes = 2, s.Z_Nodes = 3;
        s.X_Spacing = s.Y_Spacing = s.Z_Spacing = 1;
        s.X_Max = s.Y_Max = 1, s.Z_Max = 2;
        s.Initialize(0);
        // Counts voxels in the order they are stored, with Z running fastest, so the cycle climbs
        // each column before it moves to the next.
        int n = 0;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                for (int k = 0; k < 3; ++k) s.Save_Node(i, j, k, c.values[static_cast<std::size_t>(n++) % c.values.size()]);
        const TBlock_Stats b = Stats_Of(s);
        EXPECT_EQ(b.population, c.population) << c.name;
        EXPECT_EQ(b.null_voxels, c.nulls) << c.name;
        EXPECT_EQ(b.Total_Voxels, 12) << c.name;
        EXPECT_NEAR(b.mean, c.mean, 1e-12) << c.name;
        EXPECT_NEAR(b.Standard_Deviation, c.sd, 1e-12) << c.name;
        EXPECT_DOUBLE_EQ(b.Sum, c.sum) << c.name;
        EXPECT_EQ(b.Center_Of_Mass_X > -9.99999e26, c.centre) << c.name;

        TSuperGrid ledger(Generic_Personality);
        ledger.Ledger_Y = 1;
        // The statistics are constant here, so a copy takes the file name. The titles go in first,
        // then the figures go to column 3, where Value_Of looks by default.
        TBlock_Stats r = b;
        r.File_Name = "/x/edge.VnMod";
        r.Create_Titles(ledger);
        r.Create_Report(ledger, 3);
        if (c.population == 0) {
            for (const char* t : {"Minimum Value", "Maximum Value", "Mean", "Standard Deviation",
                                  "Center of Mass X (XY Units)", "Center of Mass Z (Z Units)", "Minimum Value > Zero"})
                EXPECT_EQ(Value_Of(ledger, t), "n/a") << c.name << " " << t;
            EXPECT_EQ(Plain(QString::fromStdString(Value_Of(ledger, "Sum"))), 0) << c.name;
        }
        // The figures' column is named after the file without its folder and extension:
        // /x/edge.VnMod gives "edge".
        EXPECT_EQ(ledger.Column_Name(3), "edge");
    }
}

TEST_F(Solid_Reports, PercentagesAndVolumeUnits)
{
    TSolid s;
    s.X_Nodes = 2, s.Y_Nodes = 1, s.Z_Nodes = 1;
    // One voxel measures 10 x 20 x 5 = 1000, and the two values saved below add up to 100.
    s.X_Spacing = 10, s.Y_Spacing = 20, s.Z_Spacing = 5;
    s.X_Max = 10;
    s.Initialize(0);
    s.Save_Node(0, 0, 0, 40);
    s.Save_Node(1, 0, 0, 60);
    // 0-100 percentages: voxel volume x sum / 100; 0-1: voxel volume x sum.
    EXPECT_DOUBLE_EQ(Stats_Of(s, true, false).Percent_Based_Volume, 1000.0 * 100 / 100);
    // Read as fractions, 40 and 60 are taken as they stand and not cut to 1, so the result is
    // 100,000, a hundred times that of the line above.
    EXPECT_DOUBLE_EQ(Stats_Of(s, true, true).Percent_Based_Volume, 1000.0 * 100);
    // Without the percentage option the volume stays 0, although both voxels hold positive values.
    EXPECT_DOUBLE_EQ(Stats_Of(s).Percent_Based_Volume, 0);

    // The caption depends on the unit pair alone, so no model is needed. Matching lengths give one
    // cubic unit; mixed or custom ones are spelled out as an area times a height.
    struct Case {
        TVN_Units xy, z;
        std::string want;
    } units[] = {
        {XY_UTM_Meters, Linear_Feet, "Square Meters x " + Units_Caption(Linear_Feet)},
        {XY_SPC_Feet, Linear_Feet, "Cubic Feet"},
        {XY_LCS_Meters, Linear_Meters, "Cubic Meters"},
        {XY_Custom, Linear_Meters, "Square XY coordinate units x " + Units_Caption(Linear_Meters)},
    };
    for (const Case& c : units) {
        TBlock_Stats b;
        b.Unitz.XY_Units = c.xy;
        b.Unitz.Z_Units = c.z;
        EXPECT_EQ(b.Volume_Units_Text(), c.want);
    }
}

TEST_F(Solid_Reports, Command897ReportsEveryListedSolidAndSkipsMissingOnes)
{
    Save("a.VnMod", 2, 2, 2, [](int i, int, int) { return static_cast<float>(i + 1); });
    Save("b.VnMod", 2, 2, 2, [](int, int, int) { return 7.0f; });
    TSuperGrid sheet(Generic_Personality);
    sheet.SetRowCount(6);
    sheet.Define_Column(2, "Files", ctTEXT, Units_Undefined, 20, taLeftJustify);
    int row = 1;
    for (const std::string& name : {"a.VnMod", "/elsewhere/b.VnMod", "gone.VnMod", "a.VnMod"})
        sheet.Add(2, row++, name);
    // Points the command at the sheet column that holds the file names; the list starts in row 1.
    Write_Opt_Int(nullptr, "MULTISOLID_STATS", "FILE_COLUMN", 2);
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
    Write_Opt_String(nullptr, "MULTISOLIDSTATS", "OUTPUT_CSV_FILE", project_folder + "multi.csv");
    ASSERT_TRUE(Run(897, &sheet)) << ::testing::PrintToString(log.Lines);
    // The folder is dropped and the name found in the project; the same file twice gives two
    // equal columns; the missing one none.
    std::ifstream in(project_folder + "multi.csv");
    std::string line, header;
    std::getline(in, header);
    // The three names must stand side by side, so a column for the missing solid between b and the
    // second a would break the match.
    EXPECT_NE(header.find("\"a\",\"b\",\"a\""), std::string::npos) << header;

    // Row 3 already names the missing solid, so with these three changes none of the listed files
    // can be found and the command must fail instead of writing an empty report.
    sheet.Add(2, 1, "gone.VnMod");
    sheet.Add(2, 2, "gone.VnMod");
    sheet.Add(2, 4, "gone.VnMod");
    EXPECT_FALSE(Run(897, &sheet));
}

TEST_F(Solid_Reports, Command702FailsWhenTheSolidCannotBeLoaded)
{
    Write_Opt_String(nullptr, "SOLID_HISTOGRAM", "INPUT_SOLID", project_folder + "missing.VnMod");
    EXPECT_FALSE(Run(702));
    // A compiler that was given no settings at all must fail too, not just one pointed at a
    // missing file.
    TSolid_Histogram_Compiler c;
    EXPECT_FALSE(c.process());
}

TEST_F(Solid_Reports, ProjectManagerReportGoesToAFreshPrivateFile)
{
    const std::string solid = Save("pm.VnMod", 2, 2, 2, [](int i, int j, int k) { return float(i + j + k); });
    // Stands for a file the user already has in the project folder; showing a report must leave it
    // untouched.
    std::ofstream(project_folder + "untitled.txt") << "the user's notes\n";
    std::string first, second;
    // The same solid is shown twice, because a report that is still open must not be replaced by
    // the next one: the two paths have to differ.
    ASSERT_TRUE(Show_Solid_Statistics(solid, &first));
    ASSERT_TRUE(Show_Solid_Statistics(solid, &second));
    EXPECT_NE(first, second);
    EXPECT_EQ(opened, (std::vector<std::string>{first, second}));
    // A position of 0 means that the path starts with the private temporary folder.
    EXPECT_EQ(first.rfind(Program_Temp_Folder(), 0), 0u) << first;
    std::ifstream notes(project_folder + "untitled.txt");
    std::string kept;
    std::getline(notes, kept);
    EXPECT_EQ(kept, "the user's notes");
    std::ifstream report(first);
    // The extra parentheses around the first argument keep the compiler from reading this line as
    // a function declaration.
    std::string all((std::istreambuf_iterator<char>(report)), std::istreambuf_iterator<char>());
    // Title and value are separated by a tab. The node at the origin holds 0 and still counts as
    // valid, which gives all 2 x 2 x 2 = 8.
    EXPECT_NE(all.find(I3 + "Valid Voxels\t8"), std::string::npos) << all;
    EXPECT_FALSE(Show_Solid_Statistics(project_folder + "missing.VnMod"));
}
