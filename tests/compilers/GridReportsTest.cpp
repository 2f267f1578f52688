// The resource reports of the grid family: grade-thickness volumetrics on a five-hole sheet
// (masses against the class grids they wrote, density codes, the feet factor, the fifteen class
// grids, a class without nodes, command 325's thickness from top and base) and the
// distance-qualified isopach volume report through the executor (cutoff checks, captions, the
// boundaries of the levels, mass cells and percentages).

#include "compilers/grid/GT_Volumetrics.h"
#include "compilers/grid/Grid_Commands.h"
#include "compilers/grid/Isopach_Volume.h"

#include "core/Conversions.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The tests grid or load a few points with known coordinates, run a report, and compare its
// classes and ledger cells with sums that can be done by hand. Grade-thickness tests drive
// GT_Object directly when they need its Classes or a ledger of their own, and go through Run when
// the command itself is under test. The isopach fixture builds on the first one and turns the
// ledger back into rows of text. Options persist within a test, so each loop rewrites the keys its
// cases depend on. The two strings here are ledger indents of three and six no-break spaces, and
// I6 must follow I3 because it is built from it.
const std::string I3 = "\u00A0\u00A0\u00A0", I6 = I3 + I3;

class Grid_Reports : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        // The distance limits 20, 40 and 60 apply wherever a test sets none of its own; the first
        // of them appears in the caption checked for command 324.
        Open_Executor(Grid_Commands::Register_Commands, {},
                      "[MAP]\nX_COLUMN=2\nY_COLUMN=3\n"
                      "[GRIDDING]\nMETHOD=2\nINVERSE_EXPONENT=2\nINVERSE_POINTS=8\n"
                      "[GRIDSIZE]\nDIMENSIONING_METHOD=1\nNODE_DENSITY=5\nY_NODE_DENSITY=5\n"
                      "[GT_VOLUMETRICS]\nTHICKNESS_COLUMN=4\nGRADE_COLUMN=5\nOUTPUT_PREFIX=Ore\nORE_NAME=Cu\n"
                      "[VOLUMETRICS]\nPROVEN_DISTANCE=20\nPROBABLE_DISTANCE=40\nINFERRED_DISTANCE=60\n");
        Units(XY_LCS_Meters, Linear_Meters);
        sheet.Define_Column(2, "X", ctXY, XY_LCS_Meters, taRightJustify);
        sheet.Define_Column(3, "Y", ctXY, XY_LCS_Meters, taRightJustify);
        sheet.Define_Column(4, "Thickness", ctTEXT, Units_Undefined, taRightJustify);
        sheet.Define_Column(5, "Grade", ctTEXT, Units_Undefined, taRightJustify);
        // Each row is X, Y, thickness and grade. Thickness times grade gives 3, 2, 3, 6 and 5 at
        // the holes, so cutoffs of 2 and 5 put holes on both sides of the high one.
        const char* holes[][4] = {{"0", "0", "2", "1.5"},     {"100", "0", "4", "0.5"}, {"0", "100", "1", "3"},
                                  {"100", "100", "3", "2"}, {"50", "50", "5", "1"}};
        // Five holes fill six data rows, which leaves the last one blank.
        sheet.SetRowCount(sheet.FixedRows() + 6);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 4; ++c) sheet.Add(2 + c, sheet.FixedRows() + r, holes[r][c]);
    }
    // Input and output XY units are set together and mass stays in kilograms, so changing to feet
    // alters the geometry but not the unit of the reported mass.
    void Units(TVN_Units xy, TVN_Units z)
    {
        proj->SetXYUnits(xy);
        proj->SetOutXYUnits(xy);
        proj->SetZUnits(z);
        proj->SetMassUnits(Mass_Kilograms);
        proj->SetVolumeUnits(Volume_Cubic_Meters);
    }
    // Σ cell area x GT over the class grid's nodes.
    static double Area_GT(const std::string& file)
    {
        TVN_Grid g;
        // The check is non-fatal because a function that returns a value cannot use ASSERT_TRUE.
        EXPECT_TRUE(g.Load(file, "", false)) << file;
        // Nulls are -1e27, below the -9.99999e26 limit of the loop, and stay out of the sum. A
        // class grid without any nodes therefore gives 0.
        double sum = 0;
        for (int i = 0; i < g.X_Nodes; ++i)
            for (int j = 0; j < g.Y_Nodes; ++j)
                if (g.Node(i, j) > -9.99999e26) sum += g.Node(i, j) * g.X_Spacing * g.Y_Spacing;
        return sum;
    }
    std::string Logged() const { return ::testing::PrintToString(log.Lines); }
    TSuperGrid sheet;
};

}  // namespace

TEST_F(Grid_Reports, GTMassesEqualTheirClassGridsForEveryDensityCode)
{
    // Codes 0 and 1 take volume per mass, so the factor divides: 0.4 under code 1 is 1000 / 0.4 =
    // 2500 kg/m3. The others multiply: 2.6 under code 2 is 2600, code 3 is already in kg/m3, and
    // 165 under code 4 is about 2643. The last case repeats code 3 with lengths in feet.
    struct Case {
        int code;
        double density, kg_m3;
        bool feet;
    } cases[] = {
        {0, 12.5, 32036.92672842616 / 12.5, false}, {1, 0.4, 2500, false}, {2, 2.6, 2600, false},
        {3, 2700, 2700, false}, {4, 165, 165 * 16.01846337764601, false}, {3, 2700, 2700, true},
    };
    Write_Opt_Double(nullptr, "GT_VOLUMETRICS", "LOW_CUTOFF", 2);
    Write_Opt_Double(nullptr, "GT_VOLUMETRICS", "HIGH_CUTOFF", 5);
    for (const Case& c : cases) {
        Units(c.feet ? XY_LCS_Feet : XY_LCS_Meters, c.feet ? Linear_Feet : Linear_Meters);
        // The X and Y columns carry units of their own, so they are redefined along with the
        // project's; otherwise the sheet would stay in metres in the feet case.
        sheet.Define_Column(2, "X", ctXY, c.feet ? XY_LCS_Feet : XY_LCS_Meters, taRightJustify);
        sheet.Define_Column(3, "Y", ctXY, c.feet ? XY_LCS_Feet : XY_LCS_Meters, taRightJustify);
        Write_Opt_Int(nullptr, "GT_VOLUMETRICS", "DENSITY_UNITS", c.code);
        Write_Opt_Double(nullptr, "VOLUMETRICS", "DENSITY_FACTOR", c.density);
        GT_Object gt;
        gt.Command = 324;
        gt.SuperGrid = &sheet;
        ASSERT_TRUE(gt.Crunch()) << Logged();
        EXPECT_NEAR(GT_Density_Kg_M3(c.density, c.code), c.kg_m3, 1e-9 * c.kg_m3);
        // Classes holds five distance groups of three, each in the order low, high, all: 0 to 2
        // measured, 3 to 5 indicated, 6 to 8 those two together, 9 to 11 inferred, 12 to 14 all
        // three. Index 6 is thus the low class of measured and indicated together.
        for (const Rec_Type& r : gt.Classes) {
            // Area times GT is a volume times a grade, and the division by 100 takes that grade as
            // per cent. In feet the volume is first turned into cubic metres. A 10 x 10 m cell
            // with GT 3 at 2700 kg/m3 holds 3 x 100 x 2700 / 100 = 8100 kg.
            const double want = Area_GT(r.GT_Grid_Name) * (c.feet ? 0.0283168466 : 1) * c.kg_m3 / 100;
            // The tolerance is relative, but does not shrink below 1e-9, so a class with an
            // expected mass of 0 can still be compared.
            EXPECT_NEAR(r.Mass, want, 1e-9 * std::max(1.0, want)) << r.GT_Grid_Name << " code " << c.code;
        }
        // The cumulative group holds the sum of its parts.
        EXPECT_NEAR(gt.Classes[6].Mass, gt.Classes[0].Mass + gt.Classes[3].Mass, 1e-6 * gt.Classes[6].Mass);
        // The widest class must hold something, or the equalities above could pass with zeros
        // throughout.
        EXPECT_GT(gt.Classes[14].Mass, 0);
    }
}

TEST_F(Grid_Reports, Command324WritesFifteenClassGridsAndTheReport)
{
    Write_Opt_Double(nullptr, "GT_VOLUMETRICS", "LOW_CUTOFF", 0.5);
    // No node reaches the high cutoff: the high classes have no population.
    Write_Opt_Double(nullptr, "GT_VOLUMETRICS", "HIGH_CUTOFF", 1000);
    Write_Opt_Int(nullptr, "GT_VOLUMETRICS", "DENSITY_UNITS", 3);
    Write_Opt_Double(nullptr, "VOLUMETRICS", "DENSITY_FACTOR", 2700);
    ASSERT_TRUE(Run(324, &sheet)) << Logged();
    const std::string p = project_folder + "Ore_";
    // All fifteen names are expected, including the five high classes that have no nodes: an empty
    // class still writes its grid.
    for (const char* group : {"Measured", "Indicated", "Measured_Indicated", "Inferred", "Measured_Indicated_Inferred"})
        for (const char* sub : {"Low", "High", "All"})
            EXPECT_TRUE(fs::exists(p + group + "_" + sub + "_GT.VnGrd")) << group << "_" << sub;
    for (const char* g : {"Distance", "Grade", "Thickness", "GT"}) EXPECT_TRUE(fs::exists(p + g + ".VnGrd")) << g;

    // The report through the object with a ledger of our own.
    TSuperGrid l(Generic_Personality);
    // The ledger's write position is set by hand because this run bypasses the executor.
    l.Ledger_Y = 1;
    GT_Object gt;
    gt.Command = 324;
    gt.SuperGrid = &sheet;
    gt.Ledger = &l;
    ASSERT_TRUE(gt.Crunch());
    EXPECT_EQ(gt.Classes[1].Population, 0);
    // The same caption can return in later distance groups, so the search stops at the first hit,
    // which belongs to the measured group. The -1 marks a caption that was not found.
    int sub = -1;
    for (int r = 0; r < l.RowCount(); ++r)
        if (l.Cells(2, r) == I3 + "Cu GT > " + Float_To_Text(1000, 2) + ":") {
            sub = r;
            break;
        }
    // The first twelve rows are gathered only to be printed if the caption is missing.
    std::string all;
    for (int r = 0; r < 12 && r < l.RowCount(); ++r) all += l.Cells(2, r) + "|" + l.Cells(3, r) + "\n";
    // This has to be fatal, since the checks below index rows relative to sub.
    ASSERT_GT(sub, 0) << all;
    EXPECT_EQ(l.Cells(2, sub + 1), I6 + "Mass");
    EXPECT_EQ(l.Cells(3, sub + 1), Float_To_Text(0, 1));
    // An empty class prints its mass of 0 and nothing more, so the next class begins two rows
    // after it. That one has nodes and goes on with an average thickness after its mass.
    EXPECT_EQ(l.Cells(2, sub + 2), I3 + "Cu GT > " + Float_To_Text(0.5, 2) + ":");
    EXPECT_EQ(l.Cells(2, sub + 3), I6 + "Mass");
    EXPECT_EQ(l.Cells(2, sub + 4), I6 + "Average Thickness");
    EXPECT_EQ(l.Cells(2, 3), "Measured ( Distance < 20 " + Units_Caption(Linear_Meters) + " ):");
    // The flag stays false both when the row is missing and when its unit is wrong, so one check
    // covers the two.
    bool density = false;
    for (int r = 0; r < l.RowCount(); ++r)
        if (l.Cells(2, r) == I3 + "Rock Density") density = l.Cells(4, r) == "Kilograms Per Cubic Meter";
    EXPECT_TRUE(density);
}

TEST_F(Grid_Reports, GTEdgeCases)
{
    // With a low cutoff of 0 no positive GT is turned away, so the population of an "all" class
    // depends on distance alone.
    Write_Opt_Double(nullptr, "GT_VOLUMETRICS", "LOW_CUTOFF", 0);
    Write_Opt_Double(nullptr, "GT_VOLUMETRICS", "HIGH_CUTOFF", 0);
    Write_Opt_Double(nullptr, "VOLUMETRICS", "DENSITY_FACTOR", 2700);
    Write_Opt_Int(nullptr, "GT_VOLUMETRICS", "DENSITY_UNITS", 3);
    struct Case {
        double m, i, f;
        int measured_all;  // nodes of the first group's third class
    } cases[] = {
        // All cutoffs 0: only the nodes under the holes (distance exactly 0).
        {0, 0, 0, 5},
        // A node at exactly the measured cutoff (10, one node from a hole) is indicated.
        {10, 20, 30, 5},
    };
    for (const Case& c : cases) {
        Write_Opt_Double(nullptr, "VOLUMETRICS", "PROVEN_DISTANCE", c.m);
        Write_Opt_Double(nullptr, "VOLUMETRICS", "PROBABLE_DISTANCE", c.i);
        Write_Opt_Double(nullptr, "VOLUMETRICS", "INFERRED_DISTANCE", c.f);
        GT_Object gt;
        gt.Command = 324;
        gt.SuperGrid = &sheet;
        ASSERT_TRUE(gt.Crunch()) << Logged();
        // Both cases expect five, one node for each hole. In the second, nodes 10 away lie exactly
        // on the limit; counting them as measured would raise the number well above five.
        EXPECT_EQ(gt.Classes[2].Population, c.measured_all) << c.m;
        // HIGH equal to LOW: sub 1 keeps only GT equal to the cutoff; subs 2 and 3 hold the same.
        EXPECT_EQ(gt.Classes[13].Population, gt.Classes[14].Population) << c.m;
    }
    // DENSITY_FACTOR 0: no mass and no weighted values.
    Write_Opt_Double(nullptr, "VOLUMETRICS", "DENSITY_FACTOR", 0);
    GT_Object gt;
    gt.Command = 324;
    gt.SuperGrid = &sheet;
    // A zero density is not a failure of the run: Crunch still succeeds, the mass is 0, and the
    // log names the class that has no weighted values.
    ASSERT_TRUE(gt.Crunch());
    EXPECT_EQ(gt.Classes[14].Mass, 0);
    EXPECT_TRUE(log.Has("Error: Unable to compute weighted stats. - No resources for the Ore_Measured_Low_GT.VnGrd model."));
}

// ---- the isopach report

namespace {

// The sheet, units and logging of the base fixture are kept, but these tests read the control
// point from points and not from the five holes.
class Isopach_Report : public Grid_Reports {
protected:
    void SetUp() override
    {
        Grid_Reports::SetUp();
        // 7 x 1 nodes 10 apart from the one control point at (0, 0); thickness 2 but -1 at x = 60.
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 7, 0, 10, 1);
        // The seven nodes lie 0, 10, ... 60 from the control point, so a distance limit can be
        // checked by counting nodes. The -1 in the last one shows how a negative thickness enters
        // the totals.
        for (int i = 0; i < 7; ++i) g.Save_Node(i, 0, i == 6 ? -1 : 2);
        ASSERT_TRUE(g.Save(project_folder + "iso.VnGrd", false));
        points.Define_Column(2, "X", ctXY, XY_LCS_Meters, taRightJustify);
        points.Define_Column(3, "Y", ctXY, XY_LCS_Meters, taRightJustify);
        points.SetRowCount(points.FixedRows() + 2);
        points.Add(2, points.FixedRows(), "0");
        points.Add(3, points.FixedRows(), "0");
        Write_Opt_String(nullptr, "ISOPACH_VOLUME", "INPUT_GRID", project_folder + "iso.VnGrd");
        Write_Opt_Int(nullptr, "ISOPACH_VOLUME", "X_COLUMN", 2);
        Write_Opt_Int(nullptr, "ISOPACH_VOLUME", "Y_COLUMN", 3);
        Write_Opt_String(nullptr, "ISOPACH_VOLUME", "MASS_UNITS", "t");
        Write_Opt_Int(nullptr, "ISOPACH_VOLUME", "VOLUME_DECIMALS", 1);
    }
    // Class rows: caption -> cells, volume, mass, percent.
    struct TRow {
        std::string caption, cells, volume, mass, percent;
    };
    // Each call writes to a new ledger and refills title and cutoff_rows, so they describe the
    // latest report only. The outcome is handed back through ok because the rows are the return
    // value.
    std::vector<TRow> Report(bool& ok)
    {
        TSuperGrid l(Generic_Personality);
        l.Ledger_Y = 1;
        ok = Isopach_Volume_Report(&points, l);
        title = l.Column_Name(7);
        cutoff_rows.clear();
        std::vector<TRow> rows;
        for (int r = 0; r < l.RowCount(); ++r) {
            const std::string c = l.Cells(2, r);
            // " Cutoff" is seven characters long. The length test comes first because c.size() - 7
            // would wrap around for a shorter text.
            if (c.size() > 7 && c.compare(c.size() - 7, 7, " Cutoff") == 0) cutoff_rows.push_back(c);
            // A filled percent cell in column 8 marks a class row. The header row has one too, so
            // the first entry returned is the header and the classes start at index 1.
            if (!l.Cells(8, r).empty()) rows.push_back({c, l.Cells(3, r), l.Cells(6, r), l.Cells(7, r), l.Cells(8, r)});
        }
        return rows;
    }
    TSuperGrid points;
    std::string title;
    std::vector<std::string> cutoff_rows;
};

}  // namespace

TEST_F(Isopach_Report, ClassesCaptionsAndBoundaries)
{
    // With limits 10, 20 and 40 the nodes fall as 0 and 10, then 20, then 30 and 40, then 50 and
    // 60: counts 2, 1, 2, 2. Reserves have no third level, so 30 to 60 make a last class of 4. The
    // title numbers run opposite ways: 0 is Proven and Probable for resources but Measured and
    // Indicated for reserves.
    struct Case {
        int type, title1, title2;
        double l1, l2, l3;
        bool mass;
        std::vector<std::string> captions, cells;
        int cutoffs;
    } cases[] = {
        // Nodes at 0 ... 60: 10 lies in level 1 and 20 in level 2 (the limits are inclusive).
        {0, 0, 0, 10, 20, 40, false, {"Proven", "Probable", "Inferred", "Unclassified"}, {"2", "1", "2", "2"}, 3},
        {0, 1, 1, 10, 20, 40, true, {"Measured", "Indicated", "Inferred", "Unclassified"}, {"2", "1", "2", "2"}, 3},
        // Reserves: three rows, the third holding everything beyond level 2.
        {1, 0, 0, 10, 20, 0, true, {"Measured", "Indicated", "Unclassified"}, {"2", "1", "4"}, 2},
        {1, 1, 1, 10, 20, 0, false, {"Proven", "Probable", "Unclassified"}, {"2", "1", "4"}, 2},
    };
    for (const Case& c : cases) {
        Write_Opt_Int(nullptr, "VOLUMETRICS", "REPORT_TYPE", c.type);
        Write_Opt_Int(nullptr, "VOLUMETRICS", "RESOURCES_LEVEL_1_TITLE", c.title1);
        Write_Opt_Int(nullptr, "VOLUMETRICS", "RESOURCES_LEVEL_2_TITLE", c.title2);
        Write_Opt_Int(nullptr, "VOLUMETRICS", "RESERVES_LEVEL_1_TITLE", c.title1);
        Write_Opt_Int(nullptr, "VOLUMETRICS", "RESERVES_LEVEL_2_TITLE", c.title2);
        // Levels 1 and 2 have a key for each report type, while level 3 exists for resources only.
        // The reserves cases set it to 0 and must still succeed, so it may not take part in their
        // cutoff check.
        const char* k = c.type == 0 ? "RESOURCES" : "RESERVES";
        Write_Opt_Double(nullptr, "VOLUMETRICS", std::string(k) + "_LEVEL_1_CUTOFF", c.l1);
        Write_Opt_Double(nullptr, "VOLUMETRICS", std::string(k) + "_LEVEL_2_CUTOFF", c.l2);
        Write_Opt_Double(nullptr, "VOLUMETRICS", "RESOURCES_LEVEL_3_CUTOFF", c.l3);
        Write_Opt_Bool(nullptr, "VOLUMETRICS", "MASSCALC", c.mass);
        Write_Opt_Double(nullptr, "VOLUMETRICS", "DENSITY_FACTOR", 2);
        bool ok = false;
        const std::vector<TRow> rows = Report(ok);
        ASSERT_TRUE(ok) << Logged();
        ASSERT_EQ(rows.size(), c.captions.size() + 1) << c.type;  // the header row titles "Percent"
        double percent = 0;
        for (std::size_t i = 0; i < c.captions.size(); ++i) {
            const TRow& r = rows[i + 1];
            EXPECT_EQ(r.caption, c.captions[i]) << c.type << " " << i;
            EXPECT_EQ(r.cells, c.cells[i]) << c.type << " " << i;
            // The mass cell is blank exactly when MASSCALC is off; a 0 there would fail.
            EXPECT_EQ(r.mass.empty(), !c.mass) << c.type << " " << i;
            percent += QString::fromStdString(r.percent).remove(',').toDouble();
        }
        // Negative thicknesses count in the classes and the total alike.
        EXPECT_NEAR(percent, 100, 0.02) << c.type;
        // The column keeps its mass title even in the cases that leave its cells empty.
        EXPECT_EQ(title, "Mass (t)");
        EXPECT_EQ(static_cast<int>(cutoff_rows.size()), c.cutoffs) << c.type;
    }
}

TEST_F(Isopach_Report, Command1091FailsOnCutoffsThatDoNotIncrease)
{
    // Default options: all cutoffs 0.
    EXPECT_FALSE(Run(1091, &points));
    EXPECT_TRUE(log.Has(
        "Error: Distance qualification cutoffs must be positive and increase from Level 1 through Level 3."));
    // Levels 2 and 3 are equal at 20, which is refused because each limit must be greater than the
    // one before it. Raising level 3 to 30 is the only change needed for the run to pass.
    Write_Opt_Double(nullptr, "VOLUMETRICS", "RESOURCES_LEVEL_1_CUTOFF", 10);
    Write_Opt_Double(nullptr, "VOLUMETRICS", "RESOURCES_LEVEL_2_CUTOFF", 20);
    Write_Opt_Double(nullptr, "VOLUMETRICS", "RESOURCES_LEVEL_3_CUTOFF", 20);
    EXPECT_FALSE(Run(1091, &points));
    Write_Opt_Double(nullptr, "VOLUMETRICS", "RESOURCES_LEVEL_3_CUTOFF", 30);
    EXPECT_TRUE(Run(1091, &points)) << Logged();
    // The cutoffs are valid by now, so this failure comes from the grid file that does not exist.
    Write_Opt_String(nullptr, "ISOPACH_VOLUME", "INPUT_GRID", project_folder + "none.VnGrd");
    EXPECT_FALSE(Run(1091, &points));
}

TEST_F(Grid_Reports, Command325SubtractsTopAndBaseAndNullsNegativeThickness)
{
    // Base in column 4, top in 5, grade in 6; the hole at (100, 100) has its top below its base.
    sheet.Define_Column(6, "Grade", ctTEXT, Units_Undefined, taRightJustify);
    // Top minus base gives 4, 3, 2, -10 and 5 at the holes. Columns 4 and 5, thickness and grade
    // in SetUp, now hold base and top, which is why the grade column moves to 6 below.
    const char* holes[][5] = {{"0", "0", "10", "14", "1.5"},     {"100", "0", "10", "13", "0.5"},
                              {"0", "100", "10", "12", "3"},     {"100", "100", "20", "10", "2"},
                              {"50", "50", "10", "15", "1"}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) sheet.Add(2 + c, sheet.FixedRows() + r, holes[r][c]);
    Write_Opt_Int(nullptr, "GT_VOLUMETRICS", "Z_MIN_COLUMN", 4);
    Write_Opt_Int(nullptr, "GT_VOLUMETRICS", "Z_MAX_COLUMN", 5);
    Write_Opt_Int(nullptr, "GT_VOLUMETRICS", "GRADE_COLUMN", 6);
    Write_Opt_Int(nullptr, "GT_VOLUMETRICS", "DENSITY_UNITS", 3);
    Write_Opt_Double(nullptr, "VOLUMETRICS", "DENSITY_FACTOR", 2700);
    ASSERT_TRUE(Run(325, &sheet)) << Logged();
    TVN_Grid t;
    ASSERT_TRUE(t.Load(project_folder + "Ore_Thickness.VnGrd", "", false));
    // Top 10 below base 20 would give -10, and that node must be null, not negative or zero. The
    // holes at (50, 50) and (0, 0) keep 15 - 10 = 5 and 14 - 10 = 4.
    EXPECT_TRUE(TVN_Grid::Is_Null(t.Node(t.X_Local(100), t.Y_Local(100))));
    EXPECT_NEAR(t.Node(t.X_Local(50), t.Y_Local(50)), 5, 1e-6);
    EXPECT_NEAR(t.Node(t.X_Local(0), t.Y_Local(0)), 4, 1e-6);
    // The whole grid is searched because nodes around the bad hole can come out negative as well.
    // A node is either null or at least 0.001, so no zero or negative thickness is left in the
    // grid.
    int nulls = 0;
    for (int i = 0; i < t.X_Nodes; ++i)
        for (int j = 0; j < t.Y_Nodes; ++j) {
            const double v = t.Node(i, j);
            if (TVN_Grid::Is_Null(v)) ++nulls;
            else EXPECT_GE(v, 0.001);
        }
    EXPECT_GT(nulls, 0);
}
