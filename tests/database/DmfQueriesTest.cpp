// The commands' queries: collars in output coordinates, picks and layer intervals,
// populations and depth ranges, and the project summary.

#include "tests/database/DmfTestEnv.h"

#include "database/ProjectDb.h"

#include "core/Conversions.h"

#include <cstdio>

namespace {

class DmfQueries : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        saved = User_Format;
        // The expected lines are built by printf with a decimal point, so the user format is fixed
        // for the test. It is a global, which is why the old one is saved first.
        Set_User_Format(Fixed_Format);
        // In a fresh database these three get the ids 1, 2 and 3, which the inserts below use as
        // plain numbers, so their order matters. B-2 is the disabled one and has no
        // CollarElevation.
        b1 = AddBorehole("B-1", 100, 200, 10, 50, 12);
        b2 = AddBorehole("B-2", 300, 250, 20, 60, -1e27, false);
        b3 = AddBorehole("C-3", 150, 210, 30, 70);
        Sql("INSERT INTO IntervalType (Name) VALUES ('Gold'), ('Zinc'); INSERT INTO PointType (Name) VALUES ('Gamma')");
        Sql("INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES "
            "(1, 1, 0, 2, 1.5), (1, 1, 2, 4, 2.5), (2, 1, 1, 3, 6), (3, 2, 5, 9, 100)");
        Sql("INSERT INTO Point (BhId, PointTypeId, Depth, Value) VALUES (1, 1, 4, 10), (1, 1, 8, 30)");
        Open();
    }
    void TearDown() override
    {
        Set_User_Format(saved);
        DmfFixture::TearDown();
    }
    TFormatSettings saved;
    int b1 = 0, b2 = 0, b3 = 0;
};

// The arguments must match the conversions in fmt as for printf, so whole numbers meant for %f
// have to be written as 100.0. Text beyond 255 characters is cut off.
std::string Line(const char* fmt, ...)
{
    char buf[256];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    return buf;
}

std::vector<std::string> Names(TDataSet& ds)
{
    std::vector<std::string> r;
    // This leaves the dataset at its end, so a caller that wants to read fields afterwards has to
    // move it first.
    for (ds.First(); !ds.Eof(); ds.Next()) r.push_back(ds.FieldByName("Name").AsString());
    return r;
}

}  // namespace

TEST_F(DmfQueries, CollarsOfTheChosenBoreholes)
{
    struct Case {
        TIncludeBoreholes which;
        std::string name;
        std::vector<std::string> expected;
    };
    // The name counts only with ibhCurrent: there B-2 is returned although it is disabled, and an
    // empty name selects every borehole, disabled ones included. ibhEnabled and ibhAll ignore the
    // name.
    for (const Case& c : {Case{ibhEnabled, "B-2", {"B-1", "C-3"}}, Case{ibhCurrent, "B-2", {"B-2"}},
                          Case{ibhCurrent, "", {"B-1", "B-2", "C-3"}}, Case{ibhAll, "C-3", {"B-1", "B-2", "C-3"}}}) {
        std::unique_ptr<TClientDataSet> rows = dm->BoreholeData(c.which, "", c.name);
        EXPECT_EQ(Names(*rows), c.expected) << c.which << " " << c.name;
    }
    // Output in feet: the collars come back scaled from the stored metres.
    Set_Units(proj->ZUnits(), proj->XYUnits(), XY_UTM_Feet);
    std::unique_ptr<TClientDataSet> rows = dm->BoreholeData(ibhCurrent, "Comments", "B-1");
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->RecNo(), 1);
    // A foot is 0.3048 m, so the stored Easting of 100 comes back as a ProjectX of about 328.08.
    const double ft = 1 / 0.3048;
    EXPECT_NEAR(rows->FieldByName("ProjectX").AsFloat(), 100 * ft, 1e-6);
    EXPECT_NEAR(rows->FieldByName("ProjectY").AsFloat(), 200 * ft, 1e-6);
    EXPECT_NEAR(rows->FieldByName("ProjectZ").AsFloat(), 10 * ft, 1e-6);
    EXPECT_NEAR(rows->FieldByName("ProjectCE").AsFloat(), 12 * ft, 1e-6);
    EXPECT_NEAR(rows->FieldByName("ProjectTD").AsFloat(), 50 * ft, 1e-6);
    EXPECT_EQ(rows->FieldByName("Easting").AsFloat(), 100) << "the stored values stay";
    EXPECT_TRUE(rows->FindField("Comments"));
    // Name is in the basic selection already, so this result has one field fewer than the one that
    // added Comments.
    EXPECT_EQ(dm->BoreholeData(ibhAll, "Name", "")->FieldCount(), rows->FieldCount() - 1) << "a field already selected is not added twice";

    Sql("INSERT INTO WellPick (BhId) VALUES (3), (1), (3)");
    std::unique_ptr<TClientDataSet> picks = dm->BoreHolePicks();
    // There is one row for each pick, sorted by borehole name, so C-3 with its two picks appears
    // twice.
    EXPECT_EQ(Names(*picks), (std::vector<std::string>{"B-1", "C-3", "C-3"}));
}

TEST_F(DmfQueries, LayerIntervalsAndPopulations)
{
    Sql("INSERT INTO LithType (Name, GValue) VALUES ('Sand', 2), ('Clay', 1)");
    Sql("INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) VALUES (1, 0, 3, 1), (1, 3, NULL, 2), (3, 1, 2, 1)");
    // A borehole id of -1 means all boreholes.
    std::unique_ptr<TClientDataSet> all = dm->LithData(-1);
    EXPECT_EQ(all->RecordCount(), 3);
    std::unique_ptr<TClientDataSet> one = dm->LithData(b1);
    EXPECT_EQ(one->RecordCount(), 2);
    // GValue belongs to LithType, so it comes through a join: the first row is the Sand layer from
    // depth 0, with the value 2.
    EXPECT_EQ(one->FieldByName("GValue").AsFloat(), 2);

    // The -1 starting values show that results of 0 are really written and not just left as they
    // were.
    int n = -1;
    double lo = -1, hi = -1, t0 = -1, t1 = -1;
    dm->GetPopMinMaxInterval("Lithology", b1, n, lo, hi, t0, t1, false);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 3);
    dm->GetPopMinMaxInterval("Lithology", b2, n, lo, hi, t0, t1, false);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(hi, 0);
    Sql("UPDATE Lithology SET Depth2 = NULL");
    dm->GetPopMinMaxInterval("Lithology", b1, n, lo, hi, t0, t1, false);
    // B-1 has Depth1 values of 0 and 3, so the larger of them becomes the maximum.
    EXPECT_EQ(hi, 3) << "Depth1 alone when Depth2 is empty everywhere";

    Sql("INSERT INTO TmIntervalType (Name) VALUES ('Level')");
    Sql("INSERT INTO TmInterval (BhId, TmIntervalTypeId, Depth1, Depth2, SampleDate, Value) VALUES "
        "(1, 1, 1, 2, '2020-03-04 10:00:00', 1), (1, 1, 5, 7, '2021-12-31 00:00:00', 2)");
    dm->GetPopMinMaxInterval("TmInterval", b1, n, lo, hi, t0, t1, true);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 7);
    // The first sample was taken at 10:00, but the range holds whole days, so the time of day is
    // dropped.
    EXPECT_EQ(t0, Encode_Date(2020, 3, 4));
    EXPECT_EQ(t1, Encode_Date(2021, 12, 31));

    dm->GetPopMinMaxPoint("Point", b1, n, lo, hi);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(lo, 4);
    EXPECT_EQ(hi, 8);
    dm->GetPopMinMaxPoint("Point", b3, n, lo, hi);
    EXPECT_EQ(n, 0);
    // A table name that contains a closing brace has to end in an exception; the other arguments
    // are the ones that worked with the plain name.
    EXPECT_THROW(dm->GetPopMinMaxPoint("Point}; DROP TABLE Location; --", b1, n, lo, hi), EDatabaseError);
}

TEST_F(DmfQueries, StatisticsLines)
{
    // The dimensions take in the enabled boreholes, but the data lines do not leave out the
    // disabled B-2: Gold is (1.5 + 2.5 + 6) / 3. The diagonal is horizontal, so Z plays no part in
    // it. A heading without data keeps its place, as the time intervals show.
    const std::vector<std::string> lines = dm->Statistics();
    // Enabled boreholes B-1 (100, 200, 10 .. -40) and C-3 (150, 210, 30 .. -40), all vertical.
    const std::vector<std::string> expected = {
        "Project Dimensions",
        Line("%15s : Min = %12.2f, Max = %12.2f", "X (Easting)  ", 100.0, 150.0),
        Line("%15s : Min = %12.2f, Max = %12.2f", "Y (Northing) ", 200.0, 210.0),
        Line("%15s : Min = %12.2f, Max = %12.2f", "Z (Elevation)", -40.0, 30.0),
        Line("Diagonal Distance = %.2f", std::hypot(50.0, 10.0)),
        "",
        "Interval Data",
        Line("%15s : Min = %12.2f, Max = %12.2f, Population = %6d, Average = %12.2f", "Gold", 1.5, 6.0, 3, 10.0 / 3),
        Line("%15s : Min = %12.2f, Max = %12.2f, Population = %6d, Average = %12.2f", "Zinc", 100.0, 100.0, 1, 100.0),
        "",
        "Time Interval Data",
        "",
        "Point Data",
        Line("%15s : Min = %12.2f, Max = %12.2f, Population = %6d, Average = %12.2f", "Gamma", 10.0, 30.0, 2, 20.0),
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(Count("SELECT Count(*) FROM Location WHERE NeedXYZCalc <> 0"), 0) << "the limits brought the positions up to date first";
}

TEST_F(DmfQueries, LimitsCoverInclinedAndDeviatedPaths)
{
    // Azimuth 270 is west and an inclination of -30 points 30 degrees below the horizontal, so 50
    // m of hole reach 50 * cos 30, about 43.3, west of X = 100.
    AddSurvey(b1, 0, 270, -30);
    AddSurvey(b3, 0, 0, -90);
    AddSurvey(b3, 70, 0, -90);
    xyz_type hi{}, lo{};
    ASSERT_TRUE(GetProjLimits(*dm, *proj, hi, lo, ibhEnabled));
    EXPECT_NEAR(lo.X, 100 - 50 * std::cos(30 * 0.017453292519943295), 1e-6) << "B-1 reaches west along its line";
    EXPECT_EQ(hi.X, 150);
    // The fixture's settings give a path increment of 1, so the path runs to 71 where the total
    // depth is 70, and the lowest Z is -41.
    EXPECT_NEAR(lo.Z, 30 - 71, 1e-6) << "C-3's path ends one increment below its total depth";
    EXPECT_NEAR(hi.Z, 30, 1e-9);
    Sql("UPDATE Location SET Enabled = 0");
    // With no borehole enabled the call still returns true, and the limits become the range from 0
    // to 100.
    ASSERT_TRUE(GetProjLimits(*dm, *proj, hi, lo, ibhEnabled));
    EXPECT_EQ(lo.X, 0);
    EXPECT_EQ(hi.Z, 100);
}

TEST_F(DmfQueries, LimitsTakeEachOrientationKindAsItsOwn)
{
    // One enabled borehole at a time; the others are switched off.
    struct Case {
        int kind;
        bool survey;      // an Orientation row
        bool contributes;
    };
    // K lies outside the 0 to 100 range used when nothing contributes, so the two outcomes cannot
    // be confused. It spans Z from 50 down to 50 - 20 = 30.
    const int k = AddBorehole("K", 500, 600, 50, 20);
    // The kinds from 1 down to -2 need no survey, kind 2 counts only with one, and -3, 3, 4 and 9
    // add nothing; for 9 that holds even though a survey is there.
    for (const Case& c : {Case{1, false, true}, Case{0, false, true}, Case{-1, false, true}, Case{-2, false, true},
                          Case{-3, false, false}, Case{2, false, false}, Case{2, true, true}, Case{3, false, false},
                          Case{4, false, false}, Case{9, true, false}}) {
        SCOPED_TRACE(c.kind);
        // Both tables are emptied so that nothing from the case before carries over into this one.
        Sql("DELETE FROM Orientation; DELETE FROM Ouroboros");
        // The survey goes in before the update below, so that statement has the last word on
        // Orientation and NeedXYZCalc.
        if (c.survey) AddSurvey(k, 0, 0, -90);
        // The positions are current, so the limits read the kind as stored.
        Sql("UPDATE Location SET Enabled = (BhId = " + std::to_string(k) + "), NeedXYZCalc = 0, Orientation = " +
            std::to_string(c.kind));
        xyz_type hi{}, lo{};
        ASSERT_TRUE(GetProjLimits(*dm, *proj, hi, lo, ibhEnabled));
        if (c.contributes) {
            EXPECT_NEAR(lo.X, 500, 1e-9);
            EXPECT_NEAR(hi.Y, 600, 1e-9);
            EXPECT_NEAR(lo.Z, 30, 1e-9);
            EXPECT_NEAR(hi.Z, 50, 1e-9);
        } else {
            EXPECT_EQ(lo.X, 0);
            EXPECT_EQ(hi.X, 100) << "nothing contributed";
        }
    }
}
