// Reassigning and reprojecting the project's coordinate system on a fixture database: a
// reprojection converts the Location positions, the survey depths and the elevations and depths
// in one transaction; a failing converter or a later failing statement rolls all of it back and
// leaves a sound database; a project without boreholes still commits; a missing backup changes
// nothing; reassigning stores the system and leaves the data.

#include "tests/database/DmfTestEnv.h"

#include "core/CoordinateConverter.h"
#include "settings/Project_System_Change.h"

#include <cmath>

namespace {

// Feet in one metre, 1 / 0.3048. The expected values multiply by it, so a survey at 40 m should be
// stored as about 131.234 ft.
constexpr double kMToFt = 3.2808398950131235;

// Runs the coordinate system commands on a project with two boreholes in UTM metres. The units
// window, backup, converter and summary refresh are replaced by lambdas that count or record their
// calls in the members below. They read chosen, answer_ok and converter_fails when called, so a
// test can change these after SetUp and before it starts the command.
class Project_System_Change : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        // After the name come easting, northing, elevation and total depth. The tests look for
        // these figures again after conversion, such as A-2's easting of 1500 as 1510.
        b1 = AddBorehole("A-1", 1000, 2000, 100, 50, 101);
        b2 = AddBorehole("A-2", 1500, 2500, 110, 60);
        // Both surveys belong to A-1. Depth 0 stays 0 in any unit, so the test that checks the
        // conversion selects the other one with Depth > 1.
        AddSurvey(b1, 0, 90, -60);
        AddSurvey(b1, 40, 95, -61);
        Open();
        Set_Units(Linear_Meters, XY_UTM_Meters, XY_UTM_Meters);
        // A copy of the project's units, taken after Set_Units so that it starts from UTM metres.
        // The lines below then change both the horizontal system and the vertical unit, which
        // gives a reprojection both kinds of work.
        chosen = proj->UnitZ();
        chosen.XY_Units = XY_LCS_Meters;
        chosen.SetLCSOrigin({-105, 40});
        chosen.Z_Units = Linear_Feet;

        TProject_System_Hooks h;
        h.Units_Window = [this](TProject_Units_Request& r) {
            // The request is stored before it is answered, so asked also counts windows that were
            // cancelled and keeps the units the window started with.
            asked.push_back(r);
            if (!answer_ok) return false;
            r.Units = chosen;
            r.Out_XY_Units = chosen.XY_Units;
            return true;
        };
        h.Backup_Database = [this] {
            ++backups;
            return true;
        };
        h.Reproject_XY_Arrays = [this](std::vector<double>& X, std::vector<double>& Y, std::string& Message) {
            ++reprojections;
            // The converter's two systems are copied during the call, so a test can check after
            // the command what the caller had set up.
            from = Global_Coordinate_Converter->InDat;
            to = Global_Coordinate_Converter->OutDat;
            if (converter_fails) {
                Message = "the datum grid is missing";
                return false;
            }
            // X is shifted and Y is scaled so that swapped axes would show up: easting 1500
            // becomes 1510 and northing 2000 becomes 4000.
            for (double& x : X) x += 10;
            for (double& y : Y) y *= 2;
            return true;
        };
        h.Update_Summary = [this] { ++refreshes; };
        // The hooks are global and these lambdas capture the fixture, so the previous set is kept
        // for TearDown to put back before this object goes away.
        saved = Set_Project_System_Hooks(std::move(h));
    }
    void TearDown() override
    {
        Set_Project_System_Hooks(std::move(saved));
        DmfFixture::TearDown();
    }
    // Positions, survey depths, elevations and depths, in one text to compare.
    std::string Data()
    {
        std::string s;
        std::unique_ptr<TDataSet> rows;
        // Reads through a connection of its own, so the text shows what is committed in the file
        // and not the state of a transaction still open on the module's connection. The ORDER BY
        // clauses keep the row order fixed, which makes two texts comparable.
        TFDConnection c;
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(db);
        c.ExecSQL("SELECT Easting, Northing, Elevation, CollarElevation, TotalDepth FROM Location ORDER BY BhId", rows);
        for (rows->First(); !rows->Eof(); rows->Next())
            for (int i = 0; i < rows->FieldCount(); ++i) s += rows->Fields()[i].AsString() + " ";
        c.ExecSQL("SELECT Depth FROM Orientation ORDER BY OrientationId", rows);
        for (rows->First(); !rows->Eof(); rows->Next()) s += rows->Fields()[0].AsString() + " ";
        return s;
    }
    double Value(const std::string& sql) { return Scalar(sql).AsFloat(); }
    std::string Log_Text() const
    {
        std::string s;
        for (const std::string& l : log.Lines) s += l + "\n";
        return s;
    }

    int b1 = 0, b2 = 0;
    TUnitz chosen;
    bool answer_ok = true, converter_fails = false;
    int backups = 0, reprojections = 0, refreshes = 0;
    std::vector<TProject_Units_Request> asked;
    TUnitz from, to;
    TProject_System_Hooks saved;
};

TEST_F(Project_System_Change, ReprojectingConvertsPositionsSurveysAndDepthsInOneCommit)
{
    ASSERT_TRUE(proj->GetProjUnitsReproject());
    // A fatal check, because the lines below index asked[0].
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Caption, "Reproject Coordinate System");
    EXPECT_EQ(asked[0].Help_Context, 353);
    EXPECT_EQ(asked[0].Units.XY_Units, XY_UTM_Meters) << "the window starts from the project's system";
    EXPECT_EQ(backups, 1);
    EXPECT_EQ(reprojections, 1);
    EXPECT_EQ(from.XY_Units, XY_UTM_Meters);
    EXPECT_EQ(to.XY_Units, XY_LCS_Meters);
    // The target keeps metres although the chosen vertical unit is feet. Elevations and depths are
    // scaled apart from the converter, which is handed X and Y alone.
    EXPECT_EQ(to.Z_Units, Linear_Meters) << "the horizontal systems are compared and converted alone";

    EXPECT_EQ(Value("SELECT Easting FROM Location WHERE Name = 'A-2'"), 1510);
    EXPECT_EQ(Value("SELECT Northing FROM Location WHERE Name = 'A-1'"), 4000);
    // Survey depths are compared unrounded, within 1e-9, while the elevation and total depth below
    // are expected at three decimals: 100 m gives 328.084 and 60 m gives 196.85.
    EXPECT_NEAR(Value("SELECT Depth FROM Orientation WHERE Depth > 1"), 40 * kMToFt, 1e-9);
    EXPECT_EQ(Value("SELECT Elevation FROM Location WHERE Name = 'A-1'"), std::round(100 * kMToFt * 1000) / 1000);
    EXPECT_EQ(Value("SELECT TotalDepth FROM Location WHERE Name = 'A-2'"), std::round(60 * kMToFt * 1000) / 1000);
    EXPECT_TRUE(log.Has("2 Location records converted (Easting and Northing values).")) << Log_Text();

    EXPECT_EQ(proj->XYUnits(), XY_LCS_Meters);
    EXPECT_EQ(proj->ZUnits(), Linear_Feet);
    EXPECT_EQ(proj->OutXYUnits(), XY_LCS_Meters);
    // Reads the stored row as well, since the getters above show just the project object in
    // memory.
    EXPECT_EQ(Scalar("SELECT Value FROM ProjectInfo WHERE Category = 'DBUnits' AND Item = 'Z Units'").AsString(), "Linear_Feet");
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(dm->dmConnection.Connected()) << "the database is open again";
    EXPECT_FALSE(dm->dmConnection.InTransaction());
}

TEST_F(Project_System_Change, AnyFailureRollsEverythingBack)
{
    const std::string before = Data();
    struct Case {
        const char* name;
        bool converter_fails;
        const char* trigger;    // a statement that makes a later step fail
        const char* message;
    };
    // The first case fails in the horizontal conversion, the second when TotalDepth is updated.
    // Both use the same database and the same before text, which works because the first case has
    // to leave the data as it found it.
    for (const Case& c : {Case{"converter", true, "", "Coordinate conversion error for the boreholes of Wells:"},
                          Case{"depth step", false,
                               "CREATE TRIGGER no_depths BEFORE UPDATE OF TotalDepth ON Location BEGIN "
                               "SELECT RAISE(ABORT, 'depths are locked'); END",
                               "depths are locked"}}) {
        SCOPED_TRACE(c.name);
        converter_fails = c.converter_fails;
        // RAISE(ABORT) undoes the failing statement but leaves SQLite's transaction open, so the
        // return of the positions and surveys shows that the program rolled back the whole
        // transaction.
        if (*c.trigger) Sql(c.trigger);
        // The answer has to be queued before the command runs; Verify then confirms that the
        // dialog was shown.
        dialogs.Expect(TDialogKind::dkTask, std::string("Error occured: all updates were cancelled!"), mrOk);
        EXPECT_FALSE(proj->GetProjUnitsReproject());
        dialogs.Verify();
        EXPECT_NE(dialogs.Asked().back().Text.find(c.message), std::string::npos) << dialogs.Asked().back().Text;
        EXPECT_EQ(Data(), before) << "positions, surveys and depths as they were";
        EXPECT_EQ(proj->XYUnits(), XY_UTM_Meters);
        EXPECT_EQ(proj->ZUnits(), Linear_Meters);
        EXPECT_EQ(Scalar("PRAGMA integrity_check").AsString(), "ok");
        EXPECT_FALSE(dm->dmConnection.InTransaction());
        EXPECT_EQ(refreshes, 0);
    }
}

TEST_F(Project_System_Change, WithoutBoreholesTheSystemStillChanges)
{
    // Surveys are deleted before the boreholes they refer to.
    Sql("DELETE FROM Orientation; DELETE FROM Location");
    ASSERT_TRUE(proj->GetProjUnitsReproject());
    EXPECT_EQ(reprojections, 0) << "no positions to convert";
    EXPECT_EQ(proj->XYUnits(), XY_LCS_Meters);
    EXPECT_EQ(Scalar("SELECT Value FROM ProjectInfo WHERE Category = 'DBUnits' AND Item = 'Z Units'").AsString(), "Linear_Feet")
        << "committed";
    EXPECT_FALSE(dm->dmConnection.InTransaction());
}

TEST_F(Project_System_Change, OnlyNewVerticalUnitsSkipThePositions)
{
    // Starts again from the project's own units, so the horizontal systems are equal and the
    // vertical unit alone differs. The converter must then stay unused and easting 1000 must stay
    // as it is.
    chosen = proj->UnitZ();
    chosen.Z_Units = Linear_Feet;
    ASSERT_TRUE(proj->GetProjUnitsReproject());
    EXPECT_EQ(reprojections, 0);
    EXPECT_EQ(Value("SELECT Easting FROM Location WHERE Name = 'A-1'"), 1000);
    EXPECT_EQ(proj->ZUnits(), Linear_Feet);
}

TEST_F(Project_System_Change, NoBackupOrNoOkChangesNothing)
{
    const std::string before = Data();
    // Installing an empty set is the way to get the current hooks back as the return value. The
    // copy in h still points to this fixture's lambdas, and saved is untouched, so TearDown works
    // as usual.
    TProject_System_Hooks h = Set_Project_System_Hooks({});
    TProject_System_Hooks without_backup = h;
    without_backup.Backup_Database = nullptr;
    Set_Project_System_Hooks(without_backup);
    EXPECT_FALSE(proj->GetProjUnitsReproject());
    EXPECT_EQ(asked.size(), 1u) << "the window comes first";
    EXPECT_TRUE(log.Has("Error: The database backup is not built yet.")) << Log_Text();
    EXPECT_EQ(Data(), before);
    EXPECT_EQ(proj->XYUnits(), XY_UTM_Meters);
    EXPECT_EQ(reprojections, 0);

    // With the backup available again, a cancelled window has to stop both commands by itself.
    Set_Project_System_Hooks(h);
    answer_ok = false;
    EXPECT_FALSE(proj->GetProjUnitsReproject());
    EXPECT_FALSE(proj->GetProjUnitsReassign());
    EXPECT_EQ(backups, 0) << "no backup without OK";
    EXPECT_EQ(Data(), before);
    EXPECT_EQ(proj->XYUnits(), XY_UTM_Meters);
}

TEST_F(Project_System_Change, ReassigningStoresTheSystemAndLeavesTheData)
{
    const std::string before = Data();
    // Only the meaning of the numbers changes here: elevation 100 stays 100 but now counts as
    // feet. That is why neither the backup nor the converter is expected to run.
    ASSERT_TRUE(proj->GetProjUnitsReassign());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Caption, "Reassign Coordinate System");
    EXPECT_EQ(asked[0].Header_Prefix, "Reassign ");
    EXPECT_EQ(asked[0].Help_Context, 352);
    EXPECT_EQ(asked[0].Extra_Warning, "This will change the coordinate system or units without changing any data.");
    EXPECT_EQ(backups, 0);
    EXPECT_EQ(reprojections, 0);
    EXPECT_EQ(Data(), before);
    EXPECT_EQ(proj->XYUnits(), XY_LCS_Meters);
    EXPECT_EQ(proj->ZUnits(), Linear_Feet);
    EXPECT_EQ(refreshes, 1);
}

}  // namespace
