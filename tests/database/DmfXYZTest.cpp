// Downhole XYZ positions: vertical, inclined and deviated boreholes against their closed
// forms, the path table, the stick-up of collar-measured tables, cancel and rollback of a
// borehole in progress, batches, single rows and the paths handed to commands.

#include "tests/database/DmfTestEnv.h"

#include <cmath>

namespace {

// Checks the positions that the module computes for rows stored by depth. The fixture makes one
// borehole of each kind and gives it Lithology and Point rows without positions; a calculation
// fills them in, and the tests read them back by SQL and compare them with Line, which needs the
// degree factor below. Positions are offsets from the top of the hole, not map coordinates. The
// NeedXYZCalc flag of each borehole ties the tests together: a finished calculation clears it,
// while a cancel or an error leaves it set for the borehole concerned.
constexpr double kRad = 0.017453292519943295;

class DmfXYZ : public DmfFixture {
protected:
    // The module is opened last, after the boreholes, surveys and rows exist. The Lithology and
    // Point rows refer to type 1, so the two types inserted here must be the first in their
    // tables.
    void SetUp() override
    {
        DmfFixture::SetUp();
        vertical = AddBorehole("V-1", 1000, 2000, 100, 100);
        inclined = AddBorehole("I-1", 1100, 2000, 90, 100);
        AddSurvey(inclined, 0, 90, -60);
        // The last argument puts the collar at 82 over a ground elevation of 80, which is the
        // stick-up of 2 used further down.
        deviated = AddBorehole("D-1", 1200, 2000, 80, 100, 82);
        // Both stations have the same angles, so the path is handled as deviated yet stays
        // straight, and Line gives its exact positions too. The second station lies below the
        // total depth of 100.
        AddSurvey(deviated, 0, 30, -60);
        AddSurvey(deviated, 200, 30, -60);
        Sql("INSERT INTO LithType (Name, GValue) VALUES ('Sand', 1); INSERT INTO PointType (Name) VALUES ('Gamma')");
        for (int id : {vertical, inclined, deviated}) {
            Sql("INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) VALUES (" + std::to_string(id) + ", 10, 20, 1)");
            Sql("INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) VALUES (" + std::to_string(id) + ", 20, NULL, 1)");
            Sql("INSERT INTO Point (BhId, PointTypeId, Depth, Value) VALUES (" + std::to_string(id) + ", 1, 50, 1.5)");
        }
        Open();
    }

    // Stored positions of a row.
    std::array<TVariant, 3> PointXYZ(int bhId)
    {
        // The row is picked by borehole alone, so this is meant for boreholes with a single Point
        // row.
        const std::string w = " FROM Point WHERE BhId = " + std::to_string(bhId);
        return {Scalar("SELECT X" + w), Scalar("SELECT Y" + w), Scalar("SELECT Z" + w)};
    }
    // Elements 0 to 2 are the position of the top depth and 3 to 5 that of the base. Depth1 tells
    // apart the two Lithology rows of a borehole, 10 and 20.
    std::array<TVariant, 6> LithXYZ(int bhId, double depth1)
    {
        const std::string w = " FROM Lithology WHERE BhId = " + std::to_string(bhId) + " AND Depth1 = " + std::to_string(depth1);
        return {Scalar("SELECT X1" + w), Scalar("SELECT Y1" + w), Scalar("SELECT Z1" + w),
                Scalar("SELECT X2" + w), Scalar("SELECT Y2" + w), Scalar("SELECT Z2" + w)};
    }
    bool Needs(int bhId) { return Scalar("SELECT NeedXYZCalc FROM Location WHERE BhId = :b", {TVariant(bhId)}).AsBoolean(); }

    int vertical = 0, inclined = 0, deviated = 0;
};

void ExpectXYZ(const std::array<TVariant, 3>& v, double x, double y, double z)
{
    // A fatal assertion leaves just this helper, so a null position skips the comparisons while
    // the calling test goes on.
    ASSERT_FALSE(v[0].IsNull());
    EXPECT_NEAR(v[0].AsFloat(), x, 1e-6);
    EXPECT_NEAR(v[1].AsFloat(), y, 1e-6);
    EXPECT_NEAR(v[2].AsFloat(), z, 1e-6);
}

// Along a straight line of azimuth a and inclination i from the top of the hole.
std::array<double, 3> Line(double d, double a, double i)
{
    // Azimuth runs clockwise from north, so its sine gives X (east) and its cosine Y (north); a
    // negative inclination points down. For d = 50, a = 90, i = -60 the result is about 25, 0,
    // -43.30.
    return {d * std::cos(i * kRad) * std::sin(a * kRad), d * std::cos(i * kRad) * std::cos(a * kRad), d * std::sin(i * kRad)};
}

}  // namespace

TEST_F(DmfXYZ, PositionsOfTheThreeKindsOfBoreholeMatchTheirClosedForms)
{
    // The arguments ask for all boreholes, not just flagged ones, for all rows, not just those
    // without positions, and, with dttUnknown, for no particular table, so that both Lithology and
    // Point are filled.
    dm->Calculate_XYZ(false, false, dttUnknown);

    ExpectXYZ(PointXYZ(vertical), 0, 0, -50);
    const auto l = Line(50, 90, -60);
    ExpectXYZ(PointXYZ(inclined), l[0], l[1], l[2]);
    const auto d = Line(50, 30, -60);
    ExpectXYZ(PointXYZ(deviated), d[0], d[1], d[2]);

    const auto lith = LithXYZ(inclined, 10);
    const auto top = Line(10, 90, -60), base = Line(20, 90, -60);
    EXPECT_NEAR(lith[0].AsFloat(), top[0], 1e-9);
    EXPECT_NEAR(lith[2].AsFloat(), top[2], 1e-9);
    EXPECT_NEAR(lith[3].AsFloat(), base[0], 1e-9);
    EXPECT_NEAR(lith[5].AsFloat(), base[2], 1e-9);
    const auto open = LithXYZ(vertical, 20);
    EXPECT_NEAR(open[2].AsFloat(), -20, 1e-12);
    EXPECT_TRUE(open[3].IsNull() && open[4].IsNull() && open[5].IsNull()) << "a null base depth has null positions";

    // The calculation also stores the kind it found: 1 for no survey, 2 for the single station at
    // depth 0, 3 for several stations.
    EXPECT_EQ(Scalar("SELECT Orientation FROM Location WHERE BhId = :b", {TVariant(vertical)}).AsInteger(), 1);
    EXPECT_EQ(Scalar("SELECT Orientation FROM Location WHERE BhId = :b", {TVariant(inclined)}).AsInteger(), 2);
    EXPECT_EQ(Scalar("SELECT Orientation FROM Location WHERE BhId = :b", {TVariant(deviated)}).AsInteger(), 3);
    EXPECT_EQ(Count("SELECT Count(*) FROM Ouroboros WHERE BhId <> " + std::to_string(deviated)), 0);
    // Path rows are kept for the deviated borehole alone. They run from depth 0 to 101 in steps of
    // 1, one step past the total depth, which makes 102.
    EXPECT_EQ(Count("SELECT Count(*) FROM Ouroboros WHERE BhId = " + std::to_string(deviated)), 102)
        << "total depth 100, increment 1";
    EXPECT_EQ(Scalar("SELECT Min(Depth) FROM Ouroboros").AsFloat(), 0);
    EXPECT_EQ(Scalar("SELECT Max(Depth) FROM Ouroboros").AsFloat(), 101);
    EXPECT_EQ(Count("SELECT Count(*) FROM Location WHERE NeedXYZCalc <> 0"), 0);
    // A separate program reads the file here, so it sees what was committed and not the state of
    // the module's connection.
    const auto check = Sqlite3(db, "PRAGMA integrity_check; SELECT count(*) FROM Ouroboros;");
    EXPECT_EQ(check.out, "ok\n102\n");
}

TEST_F(DmfXYZ, CollarMeasuredTablesLoseTheStickupInBatchesAndInSingleRows)
{
    dm->WriteInteger("DepthsMeasure", "Lithology", 1);
    dm->Calculate_XYZ(false, false, dttUnknown);
    // D-1 sticks up 2 above the ground: Lithology depths are 2 shallower on the path, Point depths are not.
    const auto lith = LithXYZ(deviated, 10);
    // The depth of 10 is counted from the collar, so the row lies 10 - 2 = 8 along the path, at
    // about X 2 and Z -6.93.
    const auto top = Line(8, 30, -60);
    EXPECT_NEAR(lith[0].AsFloat(), top[0], 1e-6);
    EXPECT_NEAR(lith[2].AsFloat(), top[2], 1e-6);
    const auto p = Line(50, 30, -60);
    ExpectXYZ(PointXYZ(deviated), p[0], p[1], p[2]);

    // The same row placed on its own gets the same positions as the batch gave it.
    TFDQuery q(&dm->dmConnection);
    q.SetSQL("SELECT * FROM {id Lithology} WHERE {id BhId} = :b AND {id Depth1} = 10");
    q.ParamByName("b").SetAsInteger(deviated);
    q.Open();
    q.Edit();
    // The batch has already filled these fields. Clearing them makes sure that the values compared
    // below come from SetRowXYZ.
    for (const char* n : {"X1", "Y1", "Z1"}) q.FieldByName(n).Clear();
    dm->SetRowXYZ(q, deviated);
    EXPECT_NEAR(q.FieldByName("X1").AsFloat(), lith[0].AsFloat(), 1e-9);
    EXPECT_NEAR(q.FieldByName("Y1").AsFloat(), lith[1].AsFloat(), 1e-9);
    EXPECT_NEAR(q.FieldByName("Z1").AsFloat(), lith[2].AsFloat(), 1e-9);
    // SetRowXYZ changes just the edit buffer, and cancelling drops the edit without writing it.
    q.Cancel();
}

TEST_F(DmfXYZ, ACancelRollsBackOnlyTheBoreholeInProgress)
{
    dm->Calculate_XYZ(false, false, dttUnknown);
    const auto before = PointXYZ(deviated);
    // The survey changes; then the user cancels while the borehole's tables are being written.
    Sql("UPDATE Orientation SET Azimuth = 120 WHERE BhId = " + std::to_string(deviated));
    Sql("UPDATE Location SET NeedXYZCalc = 1 WHERE BhId = " + std::to_string(deviated));
    // V-1 is flagged as well, though the cancelled update is for D-1. It gives the later run,
    // which does only what is needed, a second borehole to complete.
    Sql("UPDATE Location SET NeedXYZCalc = 1, Elevation = 90 WHERE BhId = " + std::to_string(vertical));
    // The abort is requested from within the progress report, so it arrives while the update is at
    // work and not before it starts.
    class CancellingLog : public TRecordingLogger {
    public:
        void SetProgress(int) override { Request_Global_Abort(); }
    } cancelling;
    Set_Current_Logger(&cancelling);
    dm->UpdateXYZValues(deviated, nullptr);
    // The cancelling logger is a local object, so the fixture's logger must be back in place
    // before the test ends.
    Set_Current_Logger(&log);

    EXPECT_TRUE(Global_Abort_Requested()) << "the request stays for the caller to see";
    const auto after = PointXYZ(deviated);
    // Compared exactly, without a tolerance, because the old values must still be there and not
    // merely be close.
    EXPECT_EQ(after[0].AsFloat(), before[0].AsFloat());
    EXPECT_EQ(after[1].AsFloat(), before[1].AsFloat());
    EXPECT_TRUE(Needs(deviated));
    EXPECT_EQ(Count("SELECT Count(*) FROM Ouroboros WHERE BhId = " + std::to_string(deviated) + " AND Azimuth = 120"), 0)
        << "the path rebuilt inside the borehole's transaction is rolled back too";
    // The 102 rows are the old path, with its old azimuth.
    EXPECT_EQ(Count("SELECT Count(*) FROM Ouroboros WHERE BhId = " + std::to_string(deviated)), 102);

    // The next run starts afresh and completes.
    dm->Calculate_XYZ(true, false, dttUnknown);
    // The request left by the cancelled update does not stop the new run, which clears it.
    EXPECT_FALSE(Global_Abort_Requested());
    EXPECT_FALSE(Needs(deviated));
    EXPECT_FALSE(Needs(vertical));
    // With the azimuth now 120 the point moves from about 12.5, 21.65 to 21.65, -12.5, while Z
    // stays at -43.30.
    const auto moved = Line(50, 120, -60);
    ExpectXYZ(PointXYZ(deviated), moved[0], moved[1], moved[2]);
}

TEST_F(DmfXYZ, ACancelledBatchKeepsTheBoreholesDoneAndStopsBeforeTheNext)
{
    // Name order: D-1, I-1, V-1; the cancel comes while D-1 is done and I-1 is next.
    std::vector<std::pair<double, double>> progress;
    // The hook is called with the number of boreholes done and the total. The first call reports 0
    // of 0, and the abort is requested at 1, when D-1 has been committed.
    dm->Hooks.OverallPercent = [&](double i, double n) {
        progress.emplace_back(i, n);
        if (i == 1) Request_Global_Abort();
    };
    int reconnects = 0;
    dm->Hooks.AddOptionalFields = [&] { ++reconnects; };
    dm->Calculate_XYZ(true, false, dttUnknown);
    EXPECT_FALSE(Needs(deviated));
    EXPECT_TRUE(Needs(inclined));
    EXPECT_TRUE(Needs(vertical));
    EXPECT_TRUE(PointXYZ(inclined)[0].IsNull());
    EXPECT_EQ(reconnects, 1);
    EXPECT_EQ(progress.front(), std::make_pair(0.0, 0.0));
    EXPECT_TRUE(log.Has("Calculating XYZ Values only as needed"));

    // The hook is still installed and asks for the abort again at 1. Calculate_XYZ returned
    // quietly after the cancel, whereas CheckXYZValues turns it into an exception.
    EXPECT_THROW(dm->CheckXYZValues(false), ECancelledXYZCalc) << "the same cancel, now reported";
    dm->Hooks.OverallPercent = nullptr;
    EXPECT_TRUE(dm->CheckXYZValues(false));
    EXPECT_FALSE(Needs(inclined));
    EXPECT_FALSE(Needs(vertical));
}

TEST_F(DmfXYZ, ADatabaseErrorUndoesTheBoreholeAndStopsTheBatch)
{
    // The trigger refuses the position update for I-1 alone, the middle borehole in name order, so
    // one borehole comes before the failure and one after it.
    Sql("CREATE TRIGGER refuse BEFORE UPDATE OF Z1 ON Lithology WHEN NEW.BhId = " + std::to_string(inclined) +
        " BEGIN SELECT RAISE(ABORT, 'no positions here'); END");
    dialogs.Expect(TDialogKind::dkMessage, "no positions here", mrOk);
    dm->Calculate_XYZ(false, false, dttUnknown);
    dialogs.Verify();
    EXPECT_FALSE(Needs(deviated)) << "D-1 came first and stays committed";
    EXPECT_TRUE(Needs(inclined));
    EXPECT_TRUE(PointXYZ(inclined)[0].IsNull()) << "its other tables are rolled back with it";
    // A completed calculation would have stored 2 for I-1. The 1 shows that the change of kind was
    // undone together with the positions.
    EXPECT_EQ(Scalar("SELECT Orientation FROM Location WHERE BhId = :b", {TVariant(inclined)}).AsInteger(), 1);
    EXPECT_TRUE(Needs(vertical)) << "the batch stopped";
}

TEST_F(DmfXYZ, OutputPathsUseTheMetreAndFootFactors)
{
    struct Case {
        TVN_Units z, outXY;
        double factor;
    };
    // The factor converts from the project's depth unit to the unit of the output coordinates: 1
    // for metres to metres, 3.2808399 for metres to feet, 0.3048 for feet to metres.
    for (const Case& c : {Case{Linear_Meters, XY_UTM_Meters, 1}, Case{Linear_Meters, XY_UTM_Feet, 3.2808399},
                          Case{Linear_Feet, XY_UTM_Meters, 0.3048}}) {
        SCOPED_TRACE(c.factor);
        Set_Units(c.z, c.z == Linear_Feet ? XY_UTM_Feet : XY_UTM_Meters, c.outXY);
        double f = 0;
        // With -1 as the depth the path takes the borehole's own total depth, 100 times the
        // factor.
        std::unique_ptr<TWorm> w = dm->GetAnOutputWorm(f, deviated, -1);
        ASSERT_TRUE(w);
        EXPECT_EQ(f, c.factor);
        // The finished path is addressed in output units, so depth 50 becomes 50 times the factor,
        // about 164.04 in feet.
        const TWormRec n = w->Depth_To_XYZ(50 * c.factor);
        const auto line = Line(50, 30, -60);
        EXPECT_NEAR(w->TD(), 100 * c.factor, 1e-9);
        // Points on the path include its origin, which is subtracted because Line starts at zero.
        EXPECT_NEAR(n.x - w->Origin().x, line[0] * c.factor, 1e-6);
        EXPECT_NEAR(n.z - w->Origin().z, line[2] * c.factor, 1e-6);
        EXPECT_NEAR(w->Stickup(), 2 * Convert_Units_Value(1, c.z, c.outXY == XY_UTM_Feet ? Linear_Feet : Linear_Meters), 1e-9);
    }
    EXPECT_FALSE(Needs(deviated)) << "the first request recalculated the borehole";

    // Centimetres have no factor here: the user is told, and the caller gets a null path that it
    // has to check for.
    Set_Units(Linear_Centimeters, proj->XYUnits(), XY_UTM_Meters);
    dialogs.Expect(TDialogKind::dkTask, "Invalid units (Centimeters)", mrOk);
    double f = 0;
    EXPECT_EQ(dm->GetAnOutputWorm(f, deviated, -1), nullptr);
    dialogs.Verify();
}

TEST_F(DmfXYZ, PathKindsForCommands)
{
    // The vertical kind ignores the survey of D-1 but keeps its name and stick-up.
    std::unique_ptr<TWorm> vertical_ = dm->MakeAWorm(deviated, 100, wtVertical, 0, 1);
    EXPECT_EQ(vertical_->Orientation(), otVertical);
    EXPECT_EQ(vertical_->BhName(), "D-1");
    EXPECT_EQ(vertical_->Stickup(), 2);
    std::unique_ptr<TWorm> unwound = dm->MakeAWorm(deviated, 100, wtUnwind, 90, 1);
    EXPECT_NEAR(unwound->Depth_To_XYZ(40).y, 0, 1e-9) << "every station turned to the east";
    // This path goes straight down, but depth 40 lies at the true vertical depth of the surveyed
    // path: 40 * sin(-60) is about -34.64, not -40.
    std::unique_ptr<TWorm> tvd = dm->MakeAWorm(deviated, 100, wtVerticalTVD, 0, 1);
    const TWormRec r = tvd->GetWormRec(40);
    EXPECT_EQ(r.x, 0);
    EXPECT_NEAR(r.z, Line(40, 30, -60)[2], 1e-9);
    // A single station below the collar gets a vertical one above it: a deviated path.
    const int one = AddBorehole("S-1", 0, 0, 0, 10);
    AddSurvey(one, 30, 45, -70);
    dm->BuildSnake(one);
    EXPECT_EQ(Scalar("SELECT Orientation FROM Location WHERE BhId = :b", {TVariant(one)}).AsInteger(), 3);
}

TEST_F(DmfXYZ, FlagsAreSetForTheListedBoreholesOnly)
{
    // A list holding -1 stands for all boreholes, here to clear every flag, whereas the empty list
    // below stands for none.
    dm->SetNeedXYZCalc(std::vector<int>{-1}, false);
    EXPECT_EQ(Count("SELECT Count(*) FROM Location WHERE NeedXYZCalc <> 0"), 0);
    EXPECT_NO_THROW(dm->SetNeedXYZCalc(std::vector<int>{}, true)) << "an empty list marks nothing and issues no IN ()";
    EXPECT_EQ(Count("SELECT Count(*) FROM Location WHERE NeedXYZCalc <> 0"), 0);
    dm->SetNeedXYZCalc(std::vector<int>{inclined, vertical}, true);
    EXPECT_EQ(Count("SELECT Count(*) FROM Location WHERE NeedXYZCalc <> 0"), 2);
    dm->SetNeedXYZCalc(deviated, true);
    EXPECT_TRUE(Needs(deviated));
    dm->SetNeedXYZCalc(std::vector<int>{-1}, false);
    // Deviated boreholes are found by the stored Orientation. No path has been built in this test,
    // so D-1 does not count as one yet.
    dm->SetNeedXYZCalcForDeviated();
    EXPECT_FALSE(Needs(deviated)) << "Orientation is still 1 until the path was built";
}

TEST_F(DmfXYZ, RecalculatingOneTableForListedBoreholes)
{
    dm->CalcXYZValues(dttPData, {inclined}, {});
    EXPECT_FALSE(PointXYZ(inclined)[0].IsNull());
    EXPECT_TRUE(PointXYZ(vertical)[0].IsNull());
    EXPECT_TRUE(LithXYZ(inclined, 10)[0].IsNull()) << "other tables are left alone";
    EXPECT_FALSE(Needs(inclined)) << "the flag is cleared whatever tables were done";

    // All flags are cleared first, so a flag found set afterwards on V-1 was raised by the call
    // itself.
    dm->SetNeedXYZCalc(std::vector<int>{-1}, false);
    dm->CalcXYZValues(dttUnknown, {vertical}, {});
    EXPECT_TRUE(Needs(vertical)) << "nothing to do counts as not done";
    EXPECT_FALSE(Needs(inclined));

    dm->CalcXYZValues("Lithology", {vertical});
    EXPECT_NEAR(LithXYZ(vertical, 10)[2].AsFloat(), -10, 1e-12);
}

TEST_F(DmfXYZ, OnlyMissingPositionsAreFilledWhenAsked)
{
    dm->Calculate_XYZ(false, false, dttUnknown);
    // The 99s cannot come from a calculation of this borehole, so they show whether the row was
    // written again.
    Sql("UPDATE Point SET X = 99, Y = 99, Z = 99 WHERE BhId = " + std::to_string(vertical));
    // One null coordinate is enough to make a row count as missing, even though Y and Z are still
    // filled.
    Sql("UPDATE Point SET X = NULL WHERE BhId = " + std::to_string(inclined));
    dm->Calculate_XYZ(false, true, dttPData);
    EXPECT_EQ(PointXYZ(vertical)[0].AsFloat(), 99) << "rows with positions are skipped";
    const auto l = Line(50, 90, -60);
    ExpectXYZ(PointXYZ(inclined), l[0], l[1], l[2]);
}

TEST_F(DmfXYZ, ABatchWithNothingToDoKeepsTheCurrentBorehole)
{
    dm->Calculate_XYZ(false, false, dttUnknown);
    // I-1 is not the first borehole in name order, so finding it again after the batch shows that
    // the position was restored, not reset.
    dm->qLocNames.Locate("Name", TVariant("I-1"));
    std::vector<TConnectionOperation> heard;
    struct Listener : UObserver::IObserver {
        std::vector<TConnectionOperation>* ops;
        void UpdateV(void*, TConnectionOperation op) override { ops->push_back(op); }
    } listener;
    listener.ops = &heard;
    // The listener is a local object, so it is detached before it goes out of scope. Even a batch
    // with nothing to do closes the connection and opens it again, and observers hear that.
    dm->Attach(&listener);
    dm->Calculate_XYZ(true, false, dttUnknown);
    dm->Detach(&listener);
    EXPECT_EQ(dm->Current_Log(), inclined);
    EXPECT_EQ(dm->qLocData.FieldByName("Name").AsString(), "I-1");
    EXPECT_EQ(heard, (std::vector<TConnectionOperation>{coDisconnecting, coDisconnected, coConnected}));
}

TEST_F(DmfXYZ, EditedRowsOfAnUpToDateBoreholeGetTheirPositionsAtOnce)
{
    dm->Calculate_XYZ(false, false, dttUnknown);
    dm->qLocNames.Locate("Name", TVariant("D-1"));
    // True is the answer for a borehole whose positions are up to date, the reverse of what the
    // method's name suggests.
    ASSERT_TRUE(dm->IsXYZCalcOutdated()) << "its positions are current";
    TFDQuery q(&dm->dmConnection);
    q.SetSQL("SELECT * FROM {id Point} WHERE {id BhId} = :b ORDER BY {id PointId}");
    q.ParamByName("b").SetAsInteger(deviated);
    // The query is made by the test, so the module's handlers are attached by hand: the one after
    // insert fills BhId, the one before post sets the positions.
    q.BeforePost = [this](TDataSet& d) { dm->qBeforePost(d); };
    q.AfterInsert = [this](TDataSet& d) { dm->DataSetAfterInsert(d); };
    q.Open();
    q.Append();
    EXPECT_EQ(q.FieldByName("BhId").AsInteger(), deviated) << "a new row belongs to the current borehole";
    q.FieldByName("PointTypeId").SetAsInteger(1);
    q.FieldByName("Depth").SetAsFloat(70);
    q.Post();
    const auto p = Line(70, 30, -60);
    EXPECT_NEAR(Scalar("SELECT Z FROM Point WHERE Depth = 70").AsFloat(), p[2], 1e-6);

    // Every row from the current one gets the positions of the current row's depth.
    Sql("INSERT INTO Point (BhId, PointTypeId, Depth) VALUES (" + std::to_string(deviated) + ", 1, 30)");
    // The row at depth 30 was inserted behind the query's back and shows up after a refresh.
    // Ordered by PointId it follows the row at 70, so an update starting there reaches it.
    q.Refresh();
    q.Locate("Depth", TVariant(70.0));
    dm->UpdateRowsXYZ(q);
    // The row at 30 takes Z for depth 70, about -60.62, where its own depth would give about
    // -25.98.
    EXPECT_NEAR(Scalar("SELECT Z FROM Point WHERE Depth = 30").AsFloat(), p[2], 1e-6);
}
