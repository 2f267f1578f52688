// Grade-thickness compositing: the composites of small sample runs, the ledger report of both
// kinds with its titles, the interval tracks written, point samples by top or midpoint with the
// filters, and a zero sample spacing refused (340 and 500 through the executor).

#include "compilers/downhole/GT_Compositing.h"
#include "core/Conversions.h"
#include "datasheet/SuperGrid_Core.h"
#include "tests/compilers/downhole/Downhole_Test_Env.h"

#include <gtest/gtest.h>

namespace {

using TIntervals = std::vector<std::array<double, 3>>;

// Calls Composite_Samples directly, with no database, and checks eight values per composite. A
// sample whose grade lies within min to max belongs to a composite. One outside is waste, which a
// composite may bridge while its waste total stays within the allowance. Thickness counts the
// samples in range only, while the sum, the average and the minimum also take in the bridged
// waste.
TEST(GT_Composites, SampleRunsMergeWithinTheirWasteAllowance)
{
    struct Case {
        const char* what;
        std::vector<TGT_Sample> samples;
        double min, max, waste;
        // top, bottom, thickness, sum GT, average GT, minimum, maximum, top of the maximum
        std::vector<std::array<double, 8>> expected;
    };
    // In "waste inside" the in-range thickness is 1 + 1 = 2, the sum is 0.5 + 0.05 + 0.5 = 1.05
    // and the average is 1.05 / 2 = 0.525, although the composite spans 3. In "the waste total is
    // not reset" the first gap of 0.6 fits the allowance of 1, but the second brings the total to
    // 1.2, so the composite closes at 2 and another starts at 2.6.
    const std::vector<Case> cases = {
        {"waste inside", {{0, 1, 0.5}, {1, 2, 0.05}, {2, 3, 0.5}}, 0.1, 100, 1, {{0, 3, 2, 1.05, 0.525, 0.05, 0.5, 0}}},
        {"waste too thick", {{0, 1, 0.5}, {1, 2, 0.05}, {2, 3, 0.5}}, 0.1, 100, 0.5, {{0, 1, 1, 0.5, 0.5, 0.5, 0.5, 0}, {2, 3, 1, 0.5, 0.5, 0.5, 0.5, 2}}},
        {"trailing waste stays out", {{0, 1, 0.5}, {1, 2, 0.05}}, 0.1, 100, 1, {{0, 1, 1, 0.5, 0.5, 0.5, 0.5, 0}}},
        {"the default range takes grade 0 only", {{0, 1, 0}, {1, 2, 1}, {2, 3, 0}}, 0, 0, 0, {{0, 1, 1, 0, 0, 0, 0, 0}, {2, 3, 1, 0, 0, 0, 0, 2}}},
        {"the waste total is not reset", {{0, 1, 1}, {1, 1.6, 0}, {1.6, 2, 1}, {2, 2.6, 0}, {2.6, 3, 1}}, 0.5, 2, 1,
         {{0, 2, 1.4, 1.4, 1, 0, 1, 0}, {2.6, 3, 0.4, 0.4, 1, 1, 1, 2.6}}},
        {"the first maximum", {{0, 1, 2}, {1, 2, 3}, {2, 3, 3}}, 1, 5, 0, {{0, 3, 3, 8, 8.0 / 3, 2, 3, 1}}},
    };
    for (const Case& c : cases) {
        const std::vector<TGT_Composite> got = Composite_Samples(c.samples, c.min, c.max, c.waste);
        // Stops the test on a wrong count, because the loop below uses the same index for the
        // expected rows and would run past their end if there were more composites than expected.
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (std::size_t k = 0; k < got.size(); ++k) {
            const TGT_Composite& g = got[k];
            const std::array<double, 8> v = {g.Top,        g.Bottom,        g.Thickness,     g.Sum_GT,
                                             g.Average_GT, g.Minimum_Grade, g.Maximum_Grade, g.Max_Grade_Top};
            // The tolerance absorbs binary rounding in sums such as 1.05 and in thicknesses such
            // as 2 - 1.6.
            for (int j = 0; j < 8; ++j) EXPECT_NEAR(v[j], c.expected[k][j], 1e-12) << c.what << " composite " << k << " field " << j;
        }
    }
}

// Gives EX-1 the three samples of the "waste inside" case as a stored interval track, so the
// ledger and the written tracks can be checked against the same figures: 0 to 3, thickness 2, sum
// 1.05, average 0.525. No other borehole gets samples here, which lets the tests see how a run
// treats boreholes without composites.
class GT_Compositing_Run : public Downhole_Env {
protected:
    void SetUp() override
    {
        Downhole_Env::SetUp();
        ex1 = Bh("EX-1");
        grades = New_Track("Interval", "GT Grade");
        for (const auto& s : std::vector<std::array<double, 3>>{{0, 1, 0.5}, {1, 2, 0.05}, {2, 3, 0.5}})
            Add_Interval(ex1, grades, s[0], s[1], TVariant(s[2]));
    }
    // Reads from sheet column 2 onwards, where the report's first column stands, so Cells(4, r)
    // elsewhere is the third report column.
    std::vector<std::string> Row(const TSuperGrid& L, int Row, int Columns)
    {
        std::vector<std::string> cells;
        for (int c = 2; c < 2 + Columns; ++c) cells.push_back(L.Cells(c, Row));
        return cells;
    }
    // The example's run over every borehole: grades from 0.1 to 100 with 1 m of waste.
    bool Report(TSuperGrid& Ledger, int Type)
    {
        // Runs the compiler directly with the track's id, whereas the executor tests name the
        // track in DEFINE lines.
        TGT_Compositing gt(*dm);
        gt.Create_Report = true;
        gt.Ledger = &Ledger;
        gt.Report_Type = Type;
        gt.z_decimals = 1;
        gt.InTrack = grades;
        gt.Minimum_Grade = 0.1;
        gt.Maximum_Grade = 100;
        gt.Maximum_Waste_Thickness = 1;
        gt.All_Boreholes = ibhAll;
        return gt.Process();
    }
    int ex1 = -1, grades = -1;
};

// Report type 0 writes one row per composite and a totals row, and type 1 writes one row per
// borehole with its total GT. They also differ for boreholes without composites: type 0 leaves
// them out, type 1 lists them with zero.
TEST_F(GT_Compositing_Run, TheLedgerReportsEachCompositeAndTheTotals)
{
    TSuperGrid ledger;
    ASSERT_TRUE(Report(ledger, 0)) << Logged();
    EXPECT_EQ(Row(ledger, 0, 9), (std::vector<std::string>{"Borehole ID", "Intercept Top", "Intercept Bottom", "Thickness", "Sum GT",
                                                           "AVG GT", "Max Grade", "Min Grade", "Max Grade Depth"}));
    // Depths and thickness carry two decimals, GT and grades ten.
    EXPECT_EQ(Row(ledger, 1, 9), (std::vector<std::string>{"EX-1", Float_To_Text(0, 2), Float_To_Text(3, 2), Float_To_Text(2, 2),
                                                           Float_To_Text(1.05, 10), Float_To_Text(0.525, 10), Float_To_Text(0.5, 10),
                                                           Float_To_Text(0.05, 10), Float_To_Text(0, 2)}));
    EXPECT_EQ(Row(ledger, 2, 5), (std::vector<std::string>{"", "", "Totals:", Float_To_Text(2, 2), Float_To_Text(1.05, 10)}));
    // The three rows are the titles, EX-1's composite and the totals. Ledger_Y is thus one past
    // the last row written, which the loop over the second ledger uses as its end.
    EXPECT_EQ(ledger.Ledger_Y, 3) << "the boreholes without composites add no row";

    TSuperGrid xyz;
    ASSERT_TRUE(Report(xyz, 1)) << Logged();
    EXPECT_EQ(Row(xyz, 0, 3), (std::vector<std::string>{"X", "Y", "Sum GT"}));
    std::map<std::string, std::string> gt_by_x;
    // Keyed by the X text, so the count of three below relies on the boreholes having different X
    // values at two decimals.
    for (int r = 1; r < xyz.Ledger_Y; ++r) gt_by_x[xyz.Cells(2, r)] = xyz.Cells(4, r);
    ASSERT_EQ(gt_by_x.size(), 3u) << "one row per borehole";
    double x = 0, y = 0, z = 0, td = 0, ce = 0;
    TFDQuery collar(&Db());
    collar.SetSQL("SELECT * FROM Location WHERE BhId = " + std::to_string(ex1));
    collar.Open();
    // The expected X comes from the project's own collar computation, so the key does not depend
    // on coordinates typed into the test.
    ASSERT_TRUE(Project->Compute_Collar(collar, x, y, z, td, ce));
    EXPECT_EQ(gt_by_x[Float_To_Text(x, 2)], Float_To_Text(1.1, 1)) << "EX-1's total GT 1.05 to one decimal";
    EXPECT_EQ(std::count_if(gt_by_x.begin(), gt_by_x.end(), [](const auto& p) { return p.second == Float_To_Text(0, 1); }), 2);
}

TEST_F(GT_Compositing_Run, CompositesGoIntoTheChosenTracksOfEveryBorehole)
{
    const int thickness = New_Track("Interval", "GT Thickness"), sum = New_Track("Interval", "GT Sum"), average = New_Track("Interval", "GT Average");
    const int ex2 = Bh("EX-2");
    // An old row in a borehole without samples; the run has to remove it although it has nothing
    // to put in its place.
    Add_Interval(ex2, thickness, 0, 1, TVariant(9.0));
    ASSERT_EQ(Run_Command("IDATAGTCOMPOSIT_CMD",
                          Defines("IDATA_0", {{"TRACK", "GT Grade"}}) +
                              Defines("GT_COMPOSITE", {{"OUTPUT_TO_IDATA", "1"},
                                                       {"SAVE_THICKNESS", "1"},
                                                       {"THICKNESS_TRACK", "GT Thickness"},
                                                       {"SAVE_SUM_GT", "1"},
                                                       {"SUM_GT_TRACK", "GT Sum"},
                                                       {"SAVE_AVERAGE_GT", "1"},
                                                       {"AVERAGE_GT_TRACK", "GT Average"},
                                                       {"MINIMUM_GRADE", "0.1"},
                                                       {"MAXIMUM_GRADE", "100"},
                                                       {"MAXIMUM_WASTE_THICKNESS", "1"}}) +
                              Defines("GENERAL", {{"BOREHOLES_TO_INCLUDE", "2"}})),
              0)
        << Logged();
    EXPECT_EQ(backups, 0) << "340 runs without a backup";
    // The interval spans 3 m but stores 2, since the metre of waste is not counted as thickness.
    EXPECT_EQ(Intervals(ex1, thickness), (TIntervals{{0, 3, 2}}));
    ASSERT_EQ(Intervals(ex1, sum).size(), 1u);
    EXPECT_NEAR(Intervals(ex1, sum)[0][2], 1.05, 1e-12);
    EXPECT_NEAR(Intervals(ex1, average)[0][2], 0.525, 1e-12);
    EXPECT_TRUE(Intervals(ex2, thickness).empty()) << "a chosen track is replaced also without composites";
    // The rows written must also have their X1 coordinate filled in.
    EXPECT_EQ(Db().ExecSQLScalar("SELECT COUNT(*) FROM Interval WHERE IntervalTypeId = :T AND X1 IS NULL", {TVariant(sum)}).AsInteger(), 0);
}

TEST_F(GT_Compositing_Run, PointSamplesStandForTheirSpacing)
{
    const int points = New_Track("Point", "Grade P"), thickness = New_Track("Interval", "GT Thickness");
    // With a spacing of 1, a midpoint sample at 5 stands for 4.5 to 5.5 and a top sample for 5 to
    // 6. The samples at 5 and 6 therefore touch and merge. The one at 8 has grade 0, outside 0.5
    // to 2, and forms no composite.
    for (double d : {5.0, 6.0, 10.0}) Add_Point(ex1, points, d, TVariant(1.0));
    Add_Point(ex1, points, 8, TVariant(0.0));
    struct Case {
        const char* what;
        std::string spacing, top, filter;
        TIntervals expected;
    };
    // The depth filter tests the whole interval, not the sample's depth: 5 and 10 are themselves
    // within the limits, but their intervals reach out to 4.5 and 10.5 and are dropped.
    const std::vector<Case> cases = {
        {"midpoints", "1", "0", "0", {{4.5, 6.5, 2}, {9.5, 10.5, 1}}},
        {"tops", "1", "1", "0", {{5, 7, 2}, {10, 11, 1}}},
        {"depth filter 5 to 10 drops [4.5, 5.5] and [9.5, 10.5]", "1", "0", "1", {{5.5, 6.5, 1}}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Run_Command("PDATA2GTCOMPOS_CMD",
                              Defines("PDATA_0", {{"TRACK", "Grade P"}}) +
                                  Defines("PDATA_GT_COMPOSITE", {{"SAMPLE_SPACING", c.spacing}, {"PDATA_REPRESENTS_TOP", c.top}}) +
                                  Defines("GT_COMPOSITE", {{"OUTPUT_TO_IDATA", "1"},
                                                           {"SAVE_THICKNESS", "1"},
                                                           {"THICKNESS_TRACK", "GT Thickness"},
                                                           {"MINIMUM_GRADE", "0.5"},
                                                           {"MAXIMUM_GRADE", "2"},
                                                           {"DEPTH_FILTERING", c.filter},
                                                           {"MINIMUM_DEPTH", "5"},
                                                           {"MAXIMUM_DEPTH", "10"}}) +
                                  Defines("GENERAL", {{"BOREHOLE_NAME", "EX-1"}})),
                  0)
            << c.what << Logged();
        // The cases share one output track, so the exact match also shows that a run replaces the
        // rows of the run before.
        EXPECT_EQ(Intervals(ex1, thickness), c.expected) << c.what;
    }
    EXPECT_EQ(backups, 3) << "500 backs the database up first";

    log.Lines.clear();
    // SAMPLE_SPACING is left out here, and the run must end with a failing status.
    EXPECT_NE(Run_Command("PDATA2GTCOMPOS_CMD", Defines("PDATA_0", {{"TRACK", "Grade P"}}) +
                                                    Defines("GT_COMPOSITE", {{"OUTPUT_TO_IDATA", "1"},
                                                                             {"SAVE_THICKNESS", "1"},
                                                                             {"THICKNESS_TRACK", "GT Thickness"}})),
              0);
    EXPECT_TRUE(log.Has("Error: The P-data sample spacing must be greater than zero.")) << Logged();
    // The row still there is 5.5 to 6.5 from the last case, so a refused run does not clear the
    // output track either.
    EXPECT_EQ(Intervals(ex1, thickness).size(), 1u) << "nothing written";
}

}  // namespace
