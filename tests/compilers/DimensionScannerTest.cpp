// The dimension scanner: tidy spacings, the tidy step, flat axes, the 50 x 50 refinement, the
// refusal of spacings at or below zero, and commands 663 and 664 on a project database in batch mode.

#include "tests/database/DmfTestEnv.h"

#include "commands/Command_Registry.h"
#include "compilers/common/Dimension_Scanner.h"
#include "compilers/sections/Section_Commands.h"
#include "core/Node_Arithmetic.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/DialogScript.h"
#include "settings/ProjectData.h"

#include <gtest/gtest.h>

namespace {

// One row of the tidy-spacing table: the limits of a range, a node count and the spacing expected
// for them.
struct Tidy_Case {
    double Min, Max;
    std::int32_t Nodes;
    double Expected;
};

// The raw step is the size of the range divided by twice the node count, so 32000 over 10 nodes
// gives 32000 / 20 = 1600, which moves up to the 2000 rung. The rows cover the rounding between
// rungs and the inputs that have no usable step.
TEST(Dimension_Scanner, TidySpacingClimbsTheLadder)
{
    const Tidy_Case cases[] = {
        {0, 100, 11, 5},             // raw 100 / 22 = 4.55
        {0, 100, 0, 1},              // no nodes
        {0, 0, 11, 1},               // a raw step of 0 counts as 1
        {0, 26000, 10, 1000},        // raw 1300: no 1500 rung, and 2000 would be too coarse
        {0, 32000, 10, 2000},        // raw 1600
        {0, 2400, 1, 1000},          // raw 1200: the step above 1000 and up to 1500 stays 1000
        {0, 1e9, 10, 1000000},       // the top of the ladder
        {0, 0.002, 10, 0.0001},      // raw 0.0001 comes back as it is
        {0, 0.0008, 10, 0.00004},    // and so does anything smaller
        {100, 0, 11, 5},             // a reversed range by its size
        {0, 1, 2000000000, 1},       // a huge node count does not overflow the step count
    };
    // The tolerance scales with the expected value, so the 0.00004 row is held as tightly in
    // proportion as the 1000000 row.
    for (const Tidy_Case& c : cases)
        EXPECT_NEAR(TScanner::Tidy_Spacing(c.Min, c.Max, c.Nodes), c.Expected, c.Expected * 1e-9)
            << c.Min << ".." << c.Max << " over " << c.Nodes;
}

// In the first scanner the spacing is derived and the limits are then moved outwards to multiples
// of it. In the second the spacing is fixed by the user and only its decimals may change.
TEST(Dimension_Scanner, TidyRoundsSnapsAndRecountsTheAxes)
{
    TScanner s;
    s.User_Clean_Data = true;
    // XY method 0 and Z method 1 leave the spacing open, so tidying picks it. XY method 1 and Z
    // method 0, used further down, hold a spacing given by the user.
    s.User_XY_Method = 0;
    s.User_Z_Method = 1;
    s.fDims.X = TDim('X');
    s.fDims.X.Min = 0.3;
    s.fDims.X.Max = 100.2;
    s.fDims.X.Nodes = 11;
    s.fDims.Y.Min = 3.7;
    s.fDims.Y.Max = 51;
    s.fDims.Z.Min = -12.3;
    s.fDims.Z.Max = 40;
    s.fDims.Z.Nodes = 11;
    s.Tidy_Dimensions();
    // The range 99.9 over 11 nodes gives 99.9 / 22 = 4.54, which becomes 5.
    EXPECT_DOUBLE_EQ(s.fDims.X.Spacing, 5);
    EXPECT_DOUBLE_EQ(s.fDims.Y.Spacing, 5) << "Y follows X";
    EXPECT_DOUBLE_EQ(s.fDims.X.Min, 0);
    EXPECT_DOUBLE_EQ(s.fDims.X.Max, 105);
    // The requested 11 nodes are not kept: the count is redone from the snapped limits, 105 / 5 +
    // 1 = 22.
    EXPECT_EQ(s.fDims.X.Nodes, 22);
    EXPECT_DOUBLE_EQ(s.fDims.Y.Min, 0);
    EXPECT_DOUBLE_EQ(s.fDims.Y.Max, 55);
    EXPECT_DOUBLE_EQ(s.fDims.Z.Spacing, 5);
    // The lower limit moves down, -12.3 to -15, while the upper limit 40 is already a multiple of
    // 5 and stays. That makes 55 / 5 + 1 = 12 nodes.
    EXPECT_DOUBLE_EQ(s.fDims.Z.Min, -15);
    EXPECT_DOUBLE_EQ(s.fDims.Z.Max, 40);
    EXPECT_EQ(s.fDims.Z.Nodes, 12);

    // Limits round by the size of the range before the snap: whole units above 1000, one
    // decimal above 100; a fixed spacing is kept and margins widen first.
    TScanner w;
    w.User_XY_Method = 1;
    w.User_Z_Method = 0;
    // A vertical margin of 10 percent widens Z from 0..100 to -10..110 before anything is rounded.
    w.User_V_Margin = 10;
    w.fDims.X.Min = 0.4;
    w.fDims.X.Max = 5000.6;
    w.fDims.X.Spacing = 0.7;
    // This range is just over 500, so its limits round to one decimal: 0.04 becomes 0 and 500.06
    // becomes 500.1.
    w.fDims.Y.Min = 0.04;
    w.fDims.Y.Max = 500.06;
    w.fDims.Y.Spacing = 0.7;
    w.fDims.Z.Min = 0;
    w.fDims.Z.Max = 100;
    w.fDims.Z.Spacing = 3.3333;
    w.Tidy_Dimensions();
    EXPECT_DOUBLE_EQ(w.fDims.X.Spacing, 0.7);
    EXPECT_NEAR(w.fDims.X.Min, 0, 1e-9) << "0 rounded, then snapped to 0";
    // 5000.6 rounds to 5001, and the next multiple of 0.7 lies a little above that. Only the lower
    // bound is checked, with a small allowance because multiples of 0.7 are not exact in binary.
    EXPECT_GE(w.fDims.X.Max, 5001 - 1e-9);
    EXPECT_NEAR(w.fDims.Y.Min, 0, 1e-9);
    EXPECT_DOUBLE_EQ(w.fDims.Z.Spacing, 3.33) << "one decimal more than the Z limits get (a range of 120: one)";
    EXPECT_LE(w.fDims.Z.Min, -10);
    EXPECT_GE(w.fDims.Z.Max, 110);
}

TEST(Dimension_Scanner, FlatAxesBorrowARange)
{
    // A vertical borehole: X and Y widen by half the Z range.
    TScanner v;
    // Half of the Z range of 40 is 20, so X becomes 50 - 20 to 50 + 20 and Y becomes 20 - 20 to 20
    // + 20.
    v.fDims.X.Min = v.fDims.X.Max = 50;
    v.fDims.Y.Min = v.fDims.Y.Max = 20;
    v.fDims.Z.Min = 0;
    v.fDims.Z.Max = 40;
    v.Widen_Flat_Axes();
    EXPECT_DOUBLE_EQ(v.fDims.X.Min, 30);
    EXPECT_DOUBLE_EQ(v.fDims.X.Max, 70);
    EXPECT_DOUBLE_EQ(v.fDims.Y.Min, 0);
    EXPECT_DOUBLE_EQ(v.fDims.Y.Max, 40);

    // Flat Z borrows from X first, X from Y first.
    TScanner z;
    // X keeps its default limits, which span 100, while Y spans 10. Z therefore shows which axis
    // it borrowed from: 5 plus or minus 50 comes from X, whereas Y would give 0..10.
    z.fDims.X = TDim('X');
    z.fDims.Y.Min = 0;
    z.fDims.Y.Max = 10;
    z.fDims.Z.Min = z.fDims.Z.Max = 5;
    z.Widen_Flat_Axes();
    EXPECT_DOUBLE_EQ(z.fDims.Z.Min, -45);
    EXPECT_DOUBLE_EQ(z.fDims.Z.Max, 55);

    // Nothing to borrow: one unit either side.
    TScanner p;
    // All three axes collapse to the same value, so none has a range to lend.
    for (TDim* d : {&p.fDims.X, &p.fDims.Y, &p.fDims.Z}) d->Min = d->Max = 7;
    p.Widen_Flat_Axes();
    for (TDim* d : {&p.fDims.X, &p.fDims.Y, &p.fDims.Z}) {
        EXPECT_DOUBLE_EQ(d->Min, 6);
        EXPECT_DOUBLE_EQ(d->Max, 8);
    }
}

TEST(Dimension_Scanner, RefinementReachesFiftyByFiftyOnlyWhenAllowed)
{
    // Builds a scanner whose X and Y start at 0 and whose average borehole distance is given
    // directly, so the XY method can be tested without boreholes. The flag switches the 50 x 50
    // refinement.
    auto scanner = [](double xr, double yr, double spacing, bool on) {
        auto s = std::make_unique<TScanner>();
        s->User_50x50 = on;
        s->fDims.X.Min = s->fDims.Y.Min = 0;
        s->fDims.X.Max = xr;
        s->fDims.Y.Max = yr;
        s->ave_min_dist = spacing;
        return s;
    };
    // 20 x 30 nodes: both shrink by 10 % a pass until both reach 50.
    auto a = scanner(190, 290, 10, true);
    // X is the slower axis here. Nine passes bring the spacing from 10 to about 3.87, where the
    // range 190 first holds 50 nodes; Y already has more by then.
    ASSERT_TRUE(a->Apply_XY_Method());
    EXPECT_GE(a->fDims.X.Nodes, 50);
    EXPECT_GE(a->fDims.Y.Nodes, 50);
    // The factor by which X shrank. Y must have shrunk by the same one, or the refinement would
    // change the ratio of the two spacings.
    const double k = a->fDims.X.Spacing / 10;
    EXPECT_DOUBLE_EQ(a->fDims.Y.Spacing, 10 * k);
    // Dividing by 0.9 undoes the last pass; that spacing of about 4.3 gives only 45 nodes.
    EXPECT_LT(Nodes_From_Spacing(0, 190, a->fDims.X.Spacing / 0.9), 50) << "no pass more than needed";

    auto off = scanner(190, 290, 10, false);
    // With the refinement off the counts follow from the distance alone: 190 / 10 + 1 and 290 / 10
    // + 1.
    ASSERT_TRUE(off->Apply_XY_Method());
    EXPECT_EQ(off->fDims.X.Nodes, 20);
    EXPECT_EQ(off->fDims.Y.Nodes, 30);

    // One borehole: the average is 0, one node each way, no refinement.
    auto one = scanner(0, 0, 0, true);
    // A spacing of 0 stays 0 however often it shrinks, so the refinement has to be left out here
    // or it could not reach 50 nodes.
    ASSERT_TRUE(one->Apply_XY_Method());
    EXPECT_EQ(one->fDims.X.Nodes, 1);
    EXPECT_EQ(one->fDims.Y.Nodes, 1);

    // A negative multiplier gives a negative spacing, whose node count never grows.
    auto neg = scanner(190, 290, -10, true);
    // The call must return, and with the spacing untouched: a single pass would already have made
    // it -9. It still reports success; spacings at or below zero are refused by the scan, as the
    // database tests show.
    ASSERT_TRUE(neg->Apply_XY_Method());
    EXPECT_DOUBLE_EQ(neg->fDims.X.Spacing, -10);
}

TEST(Dimension_Scanner, NodeMethodsReplaceCountsBelowTheirMinimum)
{
    TScanner s;
    // XY method 2 derives the spacing from node counts, as range / (nodes - 1). X asks for 0 nodes
    // and gets 10, so the default range of 100 gives 100 / 9; Y's 21 nodes are accepted and give
    // 100 / 20.
    s.User_XY_Method = 2;
    s.User_X_Nodes = 0;
    s.User_Y_Nodes = 21;
    ASSERT_TRUE(s.Apply_XY_Method());
    EXPECT_EQ(s.fDims.X.Nodes, 10);
    EXPECT_DOUBLE_EQ(s.fDims.X.Spacing, 100.0 / 9);
    EXPECT_DOUBLE_EQ(s.fDims.Y.Spacing, 5);
}

}  // namespace

// ============================================================ on a project database

namespace {

// Runs whole scans against a project database. Batch mode is on for the duration of a test so that
// messages go to the log instead of to dialogs.
class Dimension_Scan : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        dna->Set_Batch_Mode(true);
    }
    void TearDown() override
    {
        // Batch mode belongs to the shared dna object, so it is switched off before the base
        // fixture is taken down.
        dna->Set_Batch_Mode(false);
        DmfFixture::TearDown();
    }
    // Writes scan options to the SYS section. Keys that a call does not name keep what an earlier
    // call in the same test wrote, which some tests rely on.
    void Options(const std::vector<std::pair<std::string, std::string>>& sys)
    {
        for (const auto& [key, value] : sys) Write_Opt_String(nullptr, "SYS", key, value);
    }
    // Reads the saved record rather than the project object in memory, so a match proves that the
    // scan wrote its result to the database.
    double Stored(const std::string& column)
    {
        return Scalar("SELECT " + column + " FROM ProjectDesc WHERE ProjName = 'Full Project'").AsFloat();
    }
};

}  // namespace

TEST_F(Dimension_Scan, BatchScanPublishesTidyDimensions)
{
    // Eleven boreholes on a diagonal span 0..100 in X and Y. Each runs from elevation 50 down 40,
    // which gives the Z range 10..50.
    for (int i = 0; i <= 10; ++i) AddBorehole("B" + std::to_string(i), i * 10, i * 10, 50, 40);
    Open();
    // CLEAN_DATA turns tidying on. Without it 11 nodes over 100 would give a spacing of 10, not 5.
    Options({{"XY_METHOD", "2"}, {"X_NODES", "11"}, {"Y_NODES", "11"}, {"Z_METHOD", "1"}, {"Z_NODES", "5"},
             {"CLEAN_DATA", "1"}});
    Scan_Borehole_Dimensions();
    EXPECT_DOUBLE_EQ(proj->X.Spacing, 5) << "11 nodes over 0..100";
    EXPECT_DOUBLE_EQ(proj->Y.Spacing, 5);
    EXPECT_DOUBLE_EQ(proj->X.Min, 0);
    EXPECT_DOUBLE_EQ(proj->X.Max, 100);
    EXPECT_EQ(proj->X.Nodes, 21);
    EXPECT_DOUBLE_EQ(proj->Z.Min, 10);
    EXPECT_DOUBLE_EQ(proj->Z.Max, 50);
    EXPECT_DOUBLE_EQ(Stored("XSpacing"), 5) << "saved in the subsite record";
    EXPECT_DOUBLE_EQ(Stored("ZMin"), 10);
}

TEST_F(Dimension_Scan, AverageDistanceIgnoresSharedCollarsAndDisabledNeighbours)
{
    AddBorehole("A", 0, 0, 50, 40);
    AddBorehole("A2", 0, 0, 50, 40);
    AddBorehole("B", 30, 40, 50, 40);
    // The last argument disables this borehole. It lies 1 from A and A2, so counting it would pull
    // the average far below 50.
    AddBorehole("C", 1, 0, 50, 40, -1e27, false);
    Open();
    Options({{"XY_METHOD", "0"}, {"XY_MULTIPLIER", "2"}, {"Z_METHOD", "0"}, {"Z_SPACING", "5"}});
    Scan_Borehole_Dimensions();
    // A -> B 50, A2 -> B 50, B has no later neighbour: average 50, times 2.
    EXPECT_DOUBLE_EQ(proj->X.Spacing, 100);
    EXPECT_DOUBLE_EQ(Stored("XSpacing"), 100);
}

TEST_F(Dimension_Scan, SpacingsAtOrBelowZeroAreRefused)
{
    AddBorehole("A", 0, 0, 50, 40);
    AddBorehole("B", 100, 100, 50, 40);
    Open();
    // The value stored before any scan; a refused scan must leave it as it is.
    const double before = Stored("XSpacing");
    struct Case {
        const char *xy_method, *xy_spacing, *z_method, *z_spacing;
    } cases[] = {{"1", "-5", "0", "5"}, {"1", "0", "0", "5"}, {"2", "0", "0", "-1"}, {"2", "0", "0", "0"}};
    // The first two cases fail on the XY spacing. The last two take XY from node counts, so only
    // their Z spacing is bad, yet XSpacing must stay unchanged too: a scan is refused as a whole.
    for (const Case& c : cases) {
        Options({{"XY_METHOD", c.xy_method}, {"XY_SPACING", c.xy_spacing}, {"Z_METHOD", c.z_method},
                 {"Z_SPACING", c.z_spacing}, {"CLEAN_DATA", "1"}});
        Scan_Borehole_Dimensions();
        EXPECT_DOUBLE_EQ(Stored("XSpacing"), before) << c.xy_spacing << " / " << c.z_spacing;
    }

    // Imported dimensions that keep a fixed spacing of 0 or below are refused as well.
    Options({{"XY_METHOD", "1"}, {"Z_METHOD", "0"}, {"CLEAN_DATA", "1"}});
    TDimSet imported;
    imported.X.Spacing = -3;
    Adjust_Imported_Dimensions(imported);
    EXPECT_DOUBLE_EQ(Stored("XSpacing"), before);
    // The same import with a positive spacing goes through, so the sign alone caused the refusal.
    // The limit 98 is not a multiple of 4 and moves up to 100.
    imported.X.Spacing = 4;
    imported.X.Max = 98;
    Adjust_Imported_Dimensions(imported);
    EXPECT_DOUBLE_EQ(Stored("XSpacing"), 4);
    EXPECT_DOUBLE_EQ(Stored("XMax"), 100) << "snapped to the spacing";
}

TEST_F(Dimension_Scan, MissingSubsiteFallsBackThenFails)
{
    AddBorehole("A", 0, 0, 50, 40);
    AddBorehole("B", 100, 100, 50, 40);
    Open();
    Options({{"XY_METHOD", "2"}, {"Z_METHOD", "1"}});
    Write_Opt_String(nullptr, "SCAN_LOGS", "SCAN_SITE", "Nowhere");
    Scan_Borehole_Dimensions();
    EXPECT_DOUBLE_EQ(Stored("XMax"), 100) << "scanned into Full Project";
    // Emptying the table also removes Full Project, so the fallback that worked above has nothing
    // to find.
    TDataSet& sites = dm->SubsiteTable();
    while (!sites.IsEmpty()) {
        sites.First();
        sites.Delete();
    }
    EXPECT_THROW(
        {
            try {
                // The inner handler checks the text and throws again, because EXPECT_THROW sees
                // only the type. The message names the requested subsite, not the fallback.
                Scan_Borehole_Dimensions();
            } catch (const Exception& e) {
                EXPECT_STREQ(e.what(), "Subsite \"Nowhere\" could not be located.");
                throw;
            }
        },
        Exception);
}

TEST(Dimension_Scanner_Commands, BothScansAreRegistered)
{
    TCommand_Registry r;
    Section_Commands::Register_Commands(r);
    EXPECT_NE(r.Find(663), nullptr);
    EXPECT_NE(r.Find(664), nullptr);
}

namespace {

// Adds a datasheet with X, Y and Z in columns 2 to 4, matching the column options. Sheet and
// project share the same units, so cell values reach the stored dimensions unconverted.
class Datasheet_Scan : public Dimension_Scan {
protected:
    void SetUp() override
    {
        Dimension_Scan::SetUp();
        Open();
        TProjectUnitFields u = proj->Unit_Fields();
        u.XYUnits = u.OutXYUnits = XY_UTM_Meters;
        u.ZUnits = Linear_Meters;
        proj->Set_Unit_Fields(u);
        sheet.Unitz.XY_Units = XY_UTM_Meters;
        sheet.Unitz.UTM_Zone = 13;
        sheet.Unitz.DatumIdx = 22;
        sheet.Define_Column(2, "E", ctXY, XY_UTM_Meters, taRightJustify);
        sheet.Define_Column(3, "N", ctXY, XY_UTM_Meters, taRightJustify);
        sheet.Define_Column(4, "Z", ctZVALUE, Linear_Meters, taRightJustify);
        Write_Opt_Int(nullptr, "SCAN_DATASHEET", "X_COLUMN", 2);
        Write_Opt_Int(nullptr, "SCAN_DATASHEET", "Y_COLUMN", 3);
        Write_Opt_Int(nullptr, "SCAN_DATASHEET", "Z_COLUMN", 4);
    }
    // Writes rows from column 2 and the first row below the fixed ones.
    void Fill(const std::vector<std::vector<std::string>>& rows)
    {
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                sheet.Add(2 + static_cast<int>(c), sheet.FixedRows() + static_cast<int>(r), rows[r][c]);
    }
    TSuperGrid sheet;
};

}  // namespace

TEST_F(Datasheet_Scan, PointsGiveTheRangeAndTheAverageDistance)
{
    // The first point's nearest later neighbour is the second, 100 away; the third is about 112
    // away.
    Fill({{"1000", "2000", "-30"}, {"1100", "2000", "10"}, {"1100", "2050", "5"}});
    Write_Opt_Bool(nullptr, "SCAN_DATASHEET", "SCAN_XYZ", true);
    Options({{"XY_METHOD", "0"}, {"XY_MULTIPLIER", "1"}, {"Z_METHOD", "1"}, {"Z_NODES", "5"}});
    Scan_Datasheet_Dimensions(&sheet, {});
    // 100 from the first point, 50 from the second, nothing after the third: 75.
    EXPECT_DOUBLE_EQ(Stored("XSpacing"), 75);
    EXPECT_DOUBLE_EQ(Stored("XMin"), 1000);
    EXPECT_DOUBLE_EQ(Stored("YMax"), 2050);
    EXPECT_DOUBLE_EQ(Stored("ZMin"), -30);
    // Z runs from -30 to 10, and 40 / (5 - 1) = 10. Tidying is not requested, so the value is
    // stored as computed.
    EXPECT_DOUBLE_EQ(Stored("ZSpacing"), 10);

    // Without the Z scan the stored Z stays.
    Write_Opt_Bool(nullptr, "SCAN_DATASHEET", "SCAN_XYZ", false);
    Options({{"XY_METHOD", "2"}, {"X_NODES", "11"}, {"Y_NODES", "11"}});
    Scan_Datasheet_Dimensions(&sheet, {});
    EXPECT_DOUBLE_EQ(Stored("XSpacing"), 10);
    EXPECT_DOUBLE_EQ(Stored("ZMin"), -30);
}

TEST_F(Datasheet_Scan, ZeroAverageDistanceIsReportedAndChangesNothing)
{
    // A single point has no neighbour, so the average distance, and with it the XY spacing, would
    // be 0.
    Fill({{"1000", "2000", "1"}});
    Options({{"XY_METHOD", "0"}, {"XY_MULTIPLIER", "1"}, {"Z_METHOD", "1"}});
    const double before = Stored("XMax");
    Scan_Datasheet_Dimensions(&sheet, {});
    EXPECT_DOUBLE_EQ(Stored("XMax"), before);
    EXPECT_TRUE(log.Has("The average minimum distance is 0.")) << "the error reaches the log";
}

TEST_F(Datasheet_Scan, NoPointsGiveTheShortfallMessageAndChangeNothing)
{
    Options({{"XY_METHOD", "0"}, {"XY_MULTIPLIER", "1"}, {"Z_METHOD", "1"}});
    const double before = Stored("XMax");
    Scan_Datasheet_Dimensions(&sheet, {});
    EXPECT_DOUBLE_EQ(Stored("XMax"), before);
    EXPECT_TRUE(log.Has("This program requires at least 1 data point.")) << "the point-set check reports";
}

TEST_F(Datasheet_Scan, ManyPointsAskBeforeTheDistanceAndNoEndsTheScan)
{
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < 10001; ++i) rows.push_back({std::to_string(1000 + i), "2000", "0"});
    Fill(rows);
    Options({{"XY_METHOD", "0"}, {"XY_MULTIPLIER", "1"}, {"Z_METHOD", "1"}});
    const double before = Stored("XMax");
    // Questions appear only outside batch mode, and the script answers them in this order.
    dna->Set_Batch_Mode(false);
    TScriptedDialogs script;
    // Answering No skips the distance calculation. The average then stays 0, which brings up the
    // second message.
    script.Expect(TDialogKind::dkMessage, "With 10001 XY coordinates, this calculation may be very slow.", mrNo);
    script.Expect(TDialogKind::dkTask, "The average minimum distance is 0.", mrCancel);
    Scan_Datasheet_Dimensions(&sheet, {});
    script.Verify();
    EXPECT_DOUBLE_EQ(Stored("XMax"), before);
}
