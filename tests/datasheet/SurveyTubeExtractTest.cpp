// Survey stations and tube segments from datasheet rows: the inclination conventions, the
// datasheet order of stations, and rows with a missing radius.

#include "datasheet/Survey_Tube_Extract.h"

#include "datasheet/SuperGrid_Core.h"
#include "tests/datasheet/Gator_Env.h"

// Fills grids with survey or tube rows, extracts them into a TParticles and compares its arrays or
// fields with the cells. The column numbers passed to the extractors must match the columns
// defined just before. For surveys the BH_INCLINATION setting decides how the angle is read, so it
// is written before the extraction. Both kinds of input are also tried with something missing: a
// blank radius, and a sheet without rows.
class SurveyTubeExtract : public Gator_Env {};

TEST_F(SurveyTubeExtract, InclinationConventionsAndStationOrder)
{
    // Straight down, 45 down and horizontal in each convention's own terms; an unknown
    // convention keeps the values.
    struct Case {
        int convention;
        std::vector<std::string> in;
    } cases[] = {
        {0, {"-90", "-45", "0"}},
        {1, {"0", "45", "90"}},
        {2, {"90", "45", "0"}},
        {7, {"-90", "-45", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.convention);
        // Set anew for each case, since the extractor is not given the convention as an argument.
        Write_Opt_Int(nullptr, "BH_INCLINATION", "CONVENTION", c.convention);
        TSuperGrid g;
        g.Define_Column(2, "Depth", ctZVALUE, Linear_Meters, taRightJustify);
        g.Define_Column(3, "Azimuth", ctTEXT, Units_Undefined, taRightJustify);
        g.Define_Column(4, "Inclination", ctTEXT, Units_Undefined, taRightJustify);
        // Depths are out of order on purpose, so that sorting by depth would show.
        Fill(g, {{"30", "10", c.in[0]}, {"10", "20", c.in[1]}, {"20", "30", c.in[2]}});
        TParticles p;
        ASSERT_TRUE(DSurvey_To_Particles(&g, 2, 3, 4, p));
        EXPECT_EQ(p.D1.Dat, (std::vector<double>{30, 10, 20})) << "datasheet order";
        EXPECT_EQ(p.Azi1.Dat, (std::vector<double>{10, 20, 30}));
        // All conventions end at -90 for straight down and 0 for horizontal. Convention 1
        // subtracts 90 (45 becomes -45, 90 becomes 0); convention 2 changes the sign (90 becomes
        // -90).
        EXPECT_EQ(p.Dip1.Dat, (std::vector<double>{-90, -45, 0}));
    }
    EXPECT_EQ(Inclination_From_Convention(0, 1), -90) << "straight down from the vertical";
    EXPECT_EQ(Inclination_From_Convention(90, 2), -90);
    // Changing the sign and also subtracting 90 would give -135.
    EXPECT_EQ(Inclination_From_Convention(45, 2), -45) << "not -135";
    EXPECT_EQ(Inclination_From_Convention(0, 2), 0) << "horizontal stays horizontal";
}

TEST_F(SurveyTubeExtract, TubesNeedEveryValue)
{
    TSuperGrid g;
    g.Define_Column(2, "X1", ctXY, XY_LCS_Meters, taRightJustify);
    g.Define_Column(3, "Y1", ctXY, XY_LCS_Meters, taRightJustify);
    g.Define_Column(4, "Z1", ctZVALUE, Linear_Meters, taRightJustify);
    g.Define_Column(5, "X2", ctXY, XY_LCS_Meters, taRightJustify);
    g.Define_Column(6, "Y2", ctXY, XY_LCS_Meters, taRightJustify);
    g.Define_Column(7, "Z2", ctZVALUE, Linear_Meters, taRightJustify);
    g.Define_Column(8, "R", ctZVALUE, Linear_Meters, taRightJustify);
    // The rows differ only in the radius, so the blank cell alone decides that the second is
    // dropped. The call still succeeds with one segment.
    Fill(g, {{"1", "2", "3", "4", "5", "6", "0.5"}, {"1", "2", "3", "4", "5", "6", ""}});
    TParticles p;
    ASSERT_TRUE(Datasheet_Tubes_To_Particles(&g, 2, 3, 4, 5, 6, 7, 8, p));
    // Fatal, because particle 0 is read next.
    ASSERT_EQ(p.Population, 1) << "an empty radius gives no segment";
    const TParticle t = p.Get_Particle(0);
    EXPECT_EQ(t.X1, 1);
    EXPECT_EQ(t.Z1, 3);
    EXPECT_EQ(t.Y2, 5);
    EXPECT_EQ(t.Z2, 6);
    EXPECT_EQ(t.Radius, 0.5);

    TSuperGrid empty;
    empty.Define_Column(2, "Depth", ctZVALUE, Linear_Meters, taRightJustify);
    empty.Define_Column(3, "Azimuth", ctTEXT, Units_Undefined, taRightJustify);
    empty.Define_Column(4, "Inclination", ctTEXT, Units_Undefined, taRightJustify);
    // Batch mode is set before the call that fails, as its message is looked for in the log.
    Set_Dialog_Batch_Mode(true);
    EXPECT_FALSE(DSurvey_To_Particles(&empty, 2, 3, 4, p));
    EXPECT_TRUE(log.Has_Line_Containing("requires at least 1 data point."));
}
