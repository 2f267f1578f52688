// The sheet's coordinate needs, what a new file takes from the project, and the coordinate
// summary's text, colours and hint.

#include "datasheet/Datasheet_MetaData.h"
#include "tests/datasheet/Datasheet_Env.h"

#include <gtest/gtest.h>

// The three tested functions form a chain: column units give a set of TCoord_Needs flags, the
// flags decide which settings a sheet takes from the project, and a set of shown flags picks the
// groups that the summary names and compares. The flags are given by position, in the order LCS,
// SPC, UTM, PJ4. The fixture adds nothing to Datasheet_Env, which sets up the global DNA and
// Project before each test.
class DatasheetMetaData : public Datasheet_Env {};

TEST_F(DatasheetMetaData, SummaryTexts)
{
    TUnitz sheet, project;
    // Equal zones on both sides keep every case below free of a mismatch, so the background
    // depends only on whether a group is shown.
    sheet.UTM_Zone = project.UTM_Zone = 13;
    sheet.SPC_Zone = project.SPC_Zone = 502;
    struct Case {
        TCoord_Needs shown;
        std::string text;
        TColor background;
    };
    // The texts must match exactly, including the outer spaces, the plural for two or more groups
    // and the double space before SPC.
    const Case cases[] = {
        {{}, " Undefined Coordinate System ", Summary_Yellow},
        {{false, false, true, false}, " Coordinate System: UTM Zone 13 ", Summary_Light_Green},
        {{true, true, false, false}, " Coordinate Systems: Local +  SPC Zone 502 ", Summary_Light_Green},
        {{false, false, false, true}, " Coordinate System: Custom (UTM 13) ", Summary_Light_Green},
        {{true, false, true, true}, " Coordinate Systems: Local + UTM Zone 13 + Custom (UTM 13) ", Summary_Light_Green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TCoordinate_Summary s = Build_Coordinate_Summary(c.shown, sheet, project, "UTM 13");
        EXPECT_EQ(s.Text, c.text);
        EXPECT_EQ(s.Background, c.background);
        EXPECT_FALSE(s.Mismatch);
    }
    EXPECT_EQ(Build_Coordinate_Summary({}, sheet, project, "").Hint, "");
    EXPECT_EQ(Build_Coordinate_Summary({false, false, true, false}, sheet, project, "").Hint,
              "Click here to toggle Additional File Information display.");
}

TEST_F(DatasheetMetaData, ZonesOrDefinitionsUnlikeTheProjectsTurnTheSummaryRed)
{
    TUnitz sheet, project;
    sheet.UTM_Zone = 14;
    project.UTM_Zone = 13;
    TCoordinate_Summary s = Build_Coordinate_Summary({false, false, true, false}, sheet, project, "");
    EXPECT_EQ(s.Text, " Coordinate System: UTM Zone 14 ");
    EXPECT_TRUE(s.Mismatch);
    EXPECT_EQ(s.Background, Summary_Red);
    EXPECT_EQ(s.Font_Color, Summary_Yellow);
    EXPECT_EQ(s.Hint, "Datasheet zone is not the same as the Project Zone!");
    EXPECT_FALSE(Build_Coordinate_Summary({true, false, false, false}, sheet, project, "").Mismatch)
        << "a hidden group's zone does not count";

    // Copying the project removes the 14 against 13 difference, so letter case in the definitions
    // is all that differs.
    sheet = project;
    sheet.PJ_Params = "+PROJ=UTM +ZONE=13 +ELLPS=WGS84";
    project.PJ_Params = "+proj=utm +zone=13 +ellps=WGS84";
    EXPECT_FALSE(Build_Coordinate_Summary({false, false, false, true}, sheet, project, "").Mismatch)
        << "definitions compare without case";
    // The project still has its initial SPC zone, so 4203 on the sheet alone makes the difference.
    sheet.SPC_Zone = 4203;
    EXPECT_TRUE(Build_Coordinate_Summary({false, true, false, false}, sheet, project, "").Mismatch);
}

TEST_F(DatasheetMetaData, NeedsFollowColumnUnitsAndNewFilesTakeHiddenGroupsFromTheProject)
{
    TSuperGrid g(Datasheet_Personality);
    EXPECT_EQ(Coordinate_Needs(g).Count(), 0);
    g.Define_Column(2, "E", ctXY, XY_LCS_Feet, taLeftJustify);
    g.Define_Column(3, "N", ctXY, XY_SPC_Meters, taLeftJustify);
    const TCoord_Needs n = Coordinate_Needs(g);
    EXPECT_TRUE(n.LCS);
    EXPECT_TRUE(n.SPC);
    EXPECT_FALSE(n.UTM);
    EXPECT_FALSE(n.PJ4);

    TUnitz sheet, project;
    sheet.LCS_Lon = 1;
    sheet.SPC_Zone = 1;
    project.LCS_Lon = 2;
    project.SPC_Zone = 4203;
    project.UTM_Zone = 20;
    // Only SPC is both needed and hidden, so its zone goes from 1 to 4203, while LCS is needed but
    // shown and keeps 1 instead of 2.
    Take_Project_Coordinates(sheet, project, n, TCoord_Needs{true, false, false, false});
    EXPECT_EQ(sheet.LCS_Lon, 1) << "a shown group keeps the user's values";
    EXPECT_EQ(sheet.SPC_Zone, 4203);
    // The test never sets this zone on the sheet, so 13 is the value a new TUnitz starts with.
    EXPECT_EQ(sheet.UTM_Zone, 13) << "an unneeded group takes nothing";
}
