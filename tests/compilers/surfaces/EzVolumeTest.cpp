// The thickness volume report, command 216: prism volumes against hand values and scipy, a sum
// that does not depend on the pool, the thickness filter, and the executor's ledger.

#include "compilers/surfaces/EZ_Volume.h"
#include "compilers/surfaces/Surface_Commands.h"

#include "commands/dmCommand.h"
#include "core/Conversions.h"
#include "core/CoordServices.h"
#include "core/VN_MultiThread.h"
#include "core/VnUnits.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

namespace {

// One sample as Fill writes it to a datasheet row: X and Y in UTM metres and the thickness T in
// metres, going to columns 2, 3 and 4.
struct TPoint {
    double X, Y, T;
};

// Tests hand points to Report, which fills the shared sheet, runs the compiler directly and
// returns its ledger as a map. The executor test skips Report and calls Fill and Run itself. The
// column numbers given to Open_Executor must stay in step with the columns that Fill defines.
class EZ_Volume : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Surface_Commands::Register_Commands, {},
                      "[EZ_VOLUME]\nX_COLUMN=2\nY_COLUMN=3\nTHICKNESS_COLUMN=4\n");
        // Every project unit is metric, like the sheet's, so the expected volumes need no
        // conversion factor. The fields are changed in a copy, which takes effect only through
        // Set_Unit_Fields.
        TProjectUnitFields u = proj->Unit_Fields();
        u.OutXYUnits = XY_UTM_Meters;
        u.XYUnits = XY_UTM_Meters;
        u.ZUnits = Linear_Meters;
        u.Volume = Volume_Cubic_Meters;
        u.Mass = Mass_Kilograms;
        u.UTMZone = 13;
        u.UTMDatum = 22;
        proj->Set_Unit_Fields(u);
        // 2.5 g/cm3 is 2500 kg/m3, so the 200 m3 of the right triangle weigh 200 * 2500 = 500000
        // kg.
        Write_Opt_Double(nullptr, "VOLUMETRICS", "DENSITY_FACTOR", 2.5);
        Write_Opt_String(nullptr, "EZ_VOLUME", "DENSITY_UNITS", Units_Caption(Density_Grams_Per_Cubic_Centimeter));
    }
    void Fill(const std::vector<TPoint>& Points)
    {
        sheet.Clear(5, static_cast<int>(Points.size()) + 1);
        sheet.Unitz.XY_Units = XY_UTM_Meters;
        sheet.Unitz.Z_Units = Linear_Meters;
        sheet.Define_Column(2, "X", ctXY, XY_UTM_Meters, taRightJustify);
        sheet.Define_Column(3, "Y", ctXY, XY_UTM_Meters, taRightJustify);
        sheet.Define_Column(4, "Thickness", ctZVALUE, Linear_Meters, taRightJustify);
        for (std::size_t i = 0; i < Points.size(); ++i) {
            // Data rows start below the fixed rows, so point i lands in row FixedRows() + i.
            const int r = sheet.FixedRows() + static_cast<int>(i);
            sheet.Set_Row(r, true);
            sheet.Add(2, r, Points[i].X, 6);
            sheet.Add(3, r, Points[i].Y, 6);
            sheet.Add(4, r, Points[i].T, 6);
        }
    }
    // Description to result of the report over the points.
    bool Report(const std::vector<TPoint>& Points, std::map<std::string, std::string>& Rows)
    {
        Fill(Points);
        // The compiler holds only a pointer to this ledger, so the ledger is declared first and
        // outlives it.
        TSuperGrid ledger(Generic_Personality);
        ledger.Ledger_Y = 1;
        TEZ_Volume_Compiler volume(216, &sheet);
        volume.Ledger = &ledger;
        if (!volume.ProcessMe()) return false;
        // Descriptions are in column 2 and results in column 3. Rows without a description are
        // skipped, and a repeated description would keep its last result. After a failed run the
        // map is left as it was.
        for (int r = 0; r < ledger.RowCount(); ++r)
            if (!ledger.Cells(2, r).empty()) Rows[ledger.Cells(2, r)] = ledger.Cells(3, r);
        return true;
    }
    // Expected numbers are formatted with the default decimals of their unit, because the ledger
    // holds text. A comparison is therefore only as fine as the decimals shown.
    static std::string Value(double v, TVN_Units u) { return Float_To_Text(v, Default_Decimals_For_Units(u)); }
    TSuperGrid sheet;
};

// Three points that are not in line have exactly one triangulation, which is why the log must
// speak of 1 prism.
const std::vector<TPoint> Right_Triangle = {{0, 0, 1}, {10, 0, 2}, {0, 20, 3}};
// No-break spaces indent the ledger's sub-items. They are part of the description, so a key
// written with ordinary spaces would not match.
const std::string Nbsp3 = "\u00A0\u00A0\u00A0";

}  // namespace

// Legs 10 and 20 with thicknesses 1, 2, 3 m: plan area 100, 200 m3, and at 2.5 g/cm3 500000 kg.
TEST_F(EZ_Volume, RightTriangleGivesTheHandVolumeAndMass)
{
    std::map<std::string, std::string> rows;
    ASSERT_TRUE(Report(Right_Triangle, rows)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(rows["Volume"], Value(200, Volume_Cubic_Meters));
    EXPECT_EQ(rows["Mass"], Value(500000, Mass_Kilograms));
    EXPECT_EQ(rows["Minimum Thickness"], Value(1, Linear_Meters));
    EXPECT_EQ(rows["Maximum Thickness"], Value(3, Linear_Meters));
    EXPECT_EQ(rows["Total Points Used For Calculation"], "3");
    EXPECT_EQ(rows["Interpolation Method"], "Delaunay Triangulation");
    // count looks without inserting. The [] used above would add an empty entry for a missing
    // description, which then fails the comparison.
    EXPECT_FALSE(rows.count("Filtering:"));
    EXPECT_TRUE(log.Has("Adding volumes for 1 prisms..."));
}

// Limits 1 to 5 ft: 0.5, 1.0 and 1.2 m (1.6 to 3.9 ft) stay, the 2 m row (6.56 ft) goes.
TEST_F(EZ_Volume, ThicknessFilterRemovesRowsOutsideTheLimits)
{
    Write_Opt_Bool(nullptr, "EZ_VOLUME", "THICKNESS_FILTER", true);
    Write_Opt_Double(nullptr, "EZ_VOLUME", "MIN_THICKNESS_FILTER", 1);
    Write_Opt_Double(nullptr, "EZ_VOLUME", "MAX_THICKNESS_FILTER", 5);
    // The limits are in feet and the sheet in metres, so they act as 0.3048 m and 1.524 m.
    Write_Opt_String(nullptr, "EZ_VOLUME", "THICKNESS_FILTER_UNITS", Units_Caption(Linear_Feet));
    std::map<std::string, std::string> rows;
    ASSERT_TRUE(Report({{0, 0, 0.5}, {10, 0, 1.0}, {0, 20, 1.2}, {5, 5, 2.0}}, rows))
        << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(log.Has("Warning: 1 points will be ignored because they lie outside of the user-defined thickness range."));
    EXPECT_EQ(rows[Nbsp3 + "Points Removed By Filter"], "1");
    EXPECT_EQ(rows["Total Points Used For Calculation"], "3");
    // The mean of 0.5, 1.0 and 1.2 is 0.9 m over 100 m2, giving 90 m3. This is the check that
    // proves the unit conversion: limits read as 1 to 5 m would drop the 0.5 m row and keep the 2
    // m one, with the same count of one removed point.
    EXPECT_EQ(rows["Volume"], Value(100 * 2.7 / 3, Volume_Cubic_Meters));
    EXPECT_EQ(rows[Nbsp3 + "Maximum User-Defined Thickness"], Value(5 * 0.3048, Linear_Meters));
    EXPECT_TRUE(rows.count("Filtering:"));
}

// Fixed blocks added in order: the same bits on one worker and on several.
TEST_F(EZ_Volume, PrismSumDoesNotDependOnTheWorkers)
{
    std::mt19937 gen(216);
    std::uniform_real_distribution<double> u(0, 1000), t(0, 7);
    TTriangle_Type_List triangles(50000);
    // Values in a braced list are evaluated left to right, so the fixed seed deals out its draws
    // to the fields in a set order.
    for (triangle_type& tr : triangles)
        tr = {u(gen), u(gen), t(gen), 0, u(gen), u(gen), t(gen), 0, u(gen), u(gen), t(gen), 0};
    TThread_Pool one(1), several(5);
    const double a = Prism_Volume(triangles, one), b = Prism_Volume(triangles, several);
    // Equality is exact on purpose. Floating-point addition depends on its order, so a sum
    // gathered as workers finish could differ in the last bits, which a tolerance would hide.
    EXPECT_EQ(a, b);
    EXPECT_GT(a, 0);
    EXPECT_EQ(Prism_Volume(TTriangle_Type_List(), several), 0.0);
}

// Random points against scipy's Delaunay triangulation and a numpy prism sum.
TEST_F(EZ_Volume, VolumeMatchesScipyDelaunay)
{
    REQUIRE_PYTHON_MODULES({"scipy.spatial", "numpy"}, "python3-scipy");
    std::mt19937 gen(2160);
    std::uniform_real_distribution<double> u(0, 5000), t(0.1, 30);
    std::vector<TPoint> points(10000);
    for (TPoint& p : points) p = {u(gen), u(gen), t(gen)};
    const std::string data = tmp.file("points.txt");
    {
        std::ostringstream s;
        // Seventeen significant digits carry a double through text unchanged, so scipy
        // triangulates the very same points.
        s.precision(17);
        for (const TPoint& p : points) s << p.X << ' ' << p.Y << ' ' << p.T << '\n';
        // The temporary stream closes at the end of the statement, so the file is complete before
        // Python opens it.
        std::ofstream(data) << s.str();
    }
    std::string out;
    // Here a is twice the plan area, so area times mean thickness becomes a * sum / 6. For the
    // right triangle that is 200 * 6 / 6 = 200.
    ASSERT_TRUE(Run_Python(tmp.file("prisms.py"),
                           "import numpy as np\nfrom scipy.spatial import Delaunay\n"
                           "p = np.loadtxt('" + data + "')\n"
                           "s = p[Delaunay(p[:, :2]).simplices]\n"
                           "a = np.abs((s[:,1,0]-s[:,0,0])*(s[:,2,1]-s[:,0,1])-(s[:,2,0]-s[:,0,0])*(s[:,1,1]-s[:,0,1]))\n"
                           "print(repr(float((a * s[:,:,2].sum(axis=1) / 6).sum())))\n",
                           out))
        << out;
    Fill(points);
    TParticles particles;
    particles.Initialize(XYZ_Particles);
    for (std::size_t i = 0; i < points.size(); ++i)
        particles.Add_XYZ(static_cast<int>(i), points[i].X, points[i].Y, points[i].T);
    ASSERT_TRUE(particles.Finalize(3, false, false, ""));
    double volume = 0;
    Prism_Volume(Triangulate_Subdivided(particles, 0), volume);
    const double expected = std::stod(out);
    // The tolerance is relative, since both sides add thousands of prisms in different orders.
    // Thicknesses of at least 0.1 keep all terms positive, so nothing cancels.
    EXPECT_NEAR(volume, expected, 1e-9 * expected);
}

// Through the executor: the ledger as CSV that Python's csv reads with its indents; two points
// fail with the minimum message and release the ledger, so no file appears.
TEST_F(EZ_Volume, ExecutorWritesTheLedgerAndFailsOnTooFewPoints)
{
    const std::string root = Command_Name_Of(216, true), csv = tmp.file("volume.csv");
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
    Write_Opt_String(nullptr, root, "OUTPUT_CSV_FILE", csv);
    // The failing run has to come first: a successful one would leave the CSV in place and the
    // check for its absence would mean nothing.
    Fill({{0, 0, 1}, {10, 0, 2}});
    EXPECT_FALSE(Run(216, &sheet));
    EXPECT_TRUE(log.Has("This program requires at least 3 data points."));
    EXPECT_FALSE(std::filesystem::exists(csv));

    // Limits of 0 to 10 m keep all three points. The filter is on only so that the ledger gets an
    // indented row, with 0 points removed.
    Write_Opt_Bool(nullptr, "EZ_VOLUME", "THICKNESS_FILTER", true);
    Write_Opt_Double(nullptr, "EZ_VOLUME", "MIN_THICKNESS_FILTER", 0);
    Write_Opt_Double(nullptr, "EZ_VOLUME", "MAX_THICKNESS_FILTER", 10);
    Write_Opt_String(nullptr, "EZ_VOLUME", "THICKNESS_FILTER_UNITS", Units_Caption(Linear_Meters));
    Fill(Right_Triangle);
    ASSERT_TRUE(Run(216, &sheet)) << ::testing::PrintToString(log.Lines);
    REQUIRE_PYTHON();
    std::string out;
    // Only trailing spaces and dots are stripped from the description, so the leading no-break
    // spaces survive and are compared as well.
    ASSERT_TRUE(Run_Python(tmp.file("read_ledger.py"),
                           "import csv\nfor r in csv.reader(open('" + csv +
                               "', newline='', encoding='utf-8')):\n"
                               "    d = r[0].rstrip(' .') if r else ''\n"
                               "    if d in ('Volume', '\\u00a0\\u00a0\\u00a0Points Removed By Filter'):\n"
                               "        print(d + '|' + r[1].strip(' '))\n",
                           out))
        << out;
    EXPECT_EQ(out, "Volume|" + Value(200, Volume_Cubic_Meters) + "\n\u00A0\u00A0\u00A0Points Removed By Filter|0\n");
}
