// Borehole extractors on a fixture project of two boreholes, one vertical and one inclined,
// plus a disabled one: collar, total-depth and field points, the walk's missing-path warning.

#include "datasheet/Borehole_Particles.h"

#include "tests/datasheet/Borehole_Env.h"

TEST_F(BoreholeParticles, LocationModesAndTheTotalDepthFilter)
{
    Open();
    TParticles p;
    ASSERT_TRUE(Borehole_Locations_To_Particles(0, "", 1, false, false, false, 0, false, 0, p));
    EXPECT_EQ(Points(p), "1:1000,2000,100 2:1500,2000,90") << "the disabled hole is left out";

    ASSERT_TRUE(Borehole_Locations_To_Particles(1, "", 1, false, false, false, 0, false, 0, p));
    EXPECT_EQ(Points(p), "1:1000,2000,20 2:1570.710678,2000,19.289322") << "the inclined hole's end lies east and up the path";

    struct Case {
        const char* what;
        bool shallow;
        double shallow_cut;
        bool deep;
        double deep_cut;
        const char* points;
    } cases[] = {
        {"shallow cutoff 100 drops 80, keeps 100", true, 100, false, 0, "2:1570.710678,2000,19.289322"},
        {"deep cutoff 80 keeps 80, drops 100", false, 0, true, 80, "1:1000,2000,20"},
        {"both switches off", false, 100, false, 0, "1:1000,2000,20 2:1570.710678,2000,19.289322"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Borehole_Locations_To_Particles(1, "", 0, false, true, c.shallow, c.shallow_cut, c.deep, c.deep_cut, p);
        EXPECT_EQ(Points(p), c.points);
    }

    ASSERT_TRUE(Borehole_Locations_To_Particles(2, " CollarElevation ", 1, false, false, false, 0, false, 0, p));
    EXPECT_EQ(Points(p), "1:1000,2000,101") << "an empty field gives no point";

    EXPECT_FALSE(Borehole_Locations_To_Particles(2, "  ", 1, false, false, false, 0, false, 0, p));
    EXPECT_TRUE(log.Has("Error: No field defined for data extraction."));
}

TEST_F(BoreholeParticles, NoEnabledBoreholeAndNoPath)
{
    Open();
    Sql("UPDATE Location SET Enabled = 0");
    TParticles p;
    EXPECT_FALSE(Borehole_Locations_To_Particles(0, "", 1, false, false, false, 0, false, 0, p));
    EXPECT_TRUE(Run_Log().find("There are no enabled logs!") != std::string::npos) << Run_Log();

    Sql("UPDATE Location SET Enabled = 1 WHERE Name <> 'B-3'");
    Set_Units(Linear_Centimeters, XY_UTM_Meters, XY_UTM_Meters);
    dialogs.Expect(TDialogKind::dkTask, "Invalid units (Centimeters)", mrOk).Expect(TDialogKind::dkTask, "Invalid units (Centimeters)", mrOk);
    EXPECT_TRUE(Borehole_Locations_To_Particles(1, "", 0, false, false, false, 0, false, 0, p));
    dialogs.Verify();
    EXPECT_EQ(p.Population, 0);
    EXPECT_TRUE(log.Has("Warning: Unable to create borehole path for \"B-1\". TD extraction skipped."));
    EXPECT_TRUE(log.Has("for \"B-2\"")) << "the next borehole is tried";

    std::vector<std::string> visited;
    dialogs.Expect(TDialogKind::dkTask, "Invalid units (Centimeters)", mrOk).Expect(TDialogKind::dkTask, "Invalid units (Centimeters)", mrOk);
    log.Lines.clear();
    int rows = 0;
    TBorehole_Walk walk{". Test extraction skipped.", false, [&](int, int n) {
                            rows = n;
                            return true;
                        }};
    EXPECT_TRUE(Walk_Boreholes(walk, [&](const TBorehole_Visit& v) { visited.push_back(v.Name); }));
    dialogs.Verify();
    EXPECT_TRUE(visited.empty());
    EXPECT_EQ(rows, 3) << "every row is seen, enabled or not";
    EXPECT_TRUE(log.Has("Warning: Unable to create borehole path for \"B-2\". Test extraction skipped."));
}

TEST_F(BoreholeParticles, TheWalkSubtractsTheStickupOnlyWhenAsked)
{
    Sql("UPDATE Location SET CollarElevation = 102 WHERE Name = 'B-1'");
    Open();
    struct Case {
        bool offset;
        const char* seen;
    } cases[] = {{false, "B-1:10 B-2:10"}, {true, "B-1:8 B-2:10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        std::string seen;
        int calls = 0;
        TBorehole_Walk walk{"", c.offset, [&](int row, int) { return ++calls, row < 3; }};
        EXPECT_FALSE(Walk_Boreholes(walk, [&](const TBorehole_Visit& v) {
            seen += (seen.empty() ? "" : " ") + v.Name + ":" + Float_To_Invariant_Text(v.Corrected(10));
            EXPECT_NEAR(v.Worm->Depth_To_XYZ(0).z, v.Name == "B-1" ? 100 : 90, 1e-9);
        })) << "the third row stops the walk";
        EXPECT_EQ(calls, 3);
        EXPECT_EQ(seen, c.seen);
    }
}
