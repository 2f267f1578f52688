// Geosteering (996) of a planned survey in the datasheet against the borehole S1: the three
// outputs through the executor (the scene accepted by xmllint), the axis intervals, a pay-zone
// base of -30 and of 30 alike, a log track alone in the lowest band, and the refusals (a depth
// column that is the row-number column, a planned survey too shallow); the datasheet survey
// processors under convention 1, disabled and text rows, and a first station below 0.

#include "compilers/wellpath/Datasheet_Worm.h"
#include "compilers/wellpath/GeoSteer.h"

#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Well_Path_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class GeoSteer : public Well_Path_Env {
protected:
    void SetUp() override
    {
        Well_Path_Env::SetUp();
        Write_Opt_String(nullptr, "GEOSTEER", "BOREHOLE_NAME", "S1");
        Write_Opt_Int(nullptr, "GEOSTEER", "DEPTH_COLUMN", 2);
        Write_Opt_Int(nullptr, "GEOSTEER", "DIRECTION_COLUMN", 3);
        Write_Opt_Int(nullptr, "GEOSTEER", "INCLINATION_COLUMN", 4);
        Fill({{"0", "90", "-90"}, {"40", "90", "-60"}, {"120", "100", "-20"}});
    }
    void Fill(const std::vector<std::vector<std::string>>& rows)
    {
        sheet.Clear(4, static_cast<int>(rows.size()) + 1);
        sheet.Define_Column(2, "Depth", ctZVALUE, Linear_Meters, taRightJustify);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                sheet.Add(2 + static_cast<int>(c), sheet.FixedRows() + static_cast<int>(r), rows[r][c]);
    }
    std::string Scene_Of(double Payzone_Base)
    {
        Write_Opt_Bool(nullptr, "GEOSTEER", "PLOT_PAYZONE_BASE", true);
        Write_Opt_Double(nullptr, "GEOSTEER", "PAYZONE_BASE", Payzone_Base);
        Write_Opt_Double(nullptr, "GEOSTEER", "PAYZONE_WIDTH", 5);
        TGeoSteer_Compiler c;
        c.SuperGrid = &sheet;
        Zb3D_Object scene("", true, 996);
        c.Zb3D = &scene;
        EXPECT_TRUE(c.Create_3D()) << Logged();
        EXPECT_EQ(c.Payzone_Base_Offset, 30);
        const std::string file = folder + "payzone.Vn3D";
        EXPECT_TRUE(scene.Save_To_File(file));
        return Read_Text_File(file);
    }
    TSuperGrid sheet;
};

TEST(GeoSteer_Axis, IntervalFollowsTheSpan)
{
    struct TCase {
        double a, b, interval;
    };
    for (const TCase& c : {TCase{0, 10, 1}, TCase{0, 10.5, 2}, TCase{100, 120, 2}, TCase{0, 20.5, 5}, TCase{0, 75, 10},
                           TCase{0, 150, 20}, TCase{0, 300, 50}, TCase{0, 900, 100}, TCase{0, 1500, 250},
                           TCase{0, 3000, 500}, TCase{0, 6000, 1000}, TCase{0, 10001, 2000}, TCase{5, 3, 1}})
        EXPECT_EQ(Axis_Interval(c.a, c.b), c.interval) << c.a << " .. " << c.b;
}

// Map, profile and scene, each in its own file; the scene holds both paths and the connectors.
TEST_F(GeoSteer, ThreeOutputs)
{
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    for (const char* key : {"CREATE_MAP", "CREATE_PROFILE", "CREATE_3D"}) Write_Opt_Bool(nullptr, "GEOSTEER", key, true);
    Write_Opt_Bool(nullptr, "GEOSTEER", "PLOT_PAYZONE_TOP", true);
    Write_Opt_Double(nullptr, "GEOSTEER", "PAYZONE_TOP", 10);
    Write_Opt_Bool(nullptr, "GEOSTEER", "OUTPUT_2D_SAVE", true);
    Write_Opt_Bool(nullptr, "GEOSTEER", "OUTPUT_2D_AUTOMATIC", true);
    Write_Opt_Bool(nullptr, "GEOSTEER", "OUTPUT_3D_SAVE", true);
    Write_Opt_Bool(nullptr, "GEOSTEER", "OUTPUT_3D_AUTOMATIC", true);
    Write_Opt_Bool(nullptr, "GEOSTEER", "OUTPUT_2D_DISPLAY", false);
    Write_Opt_Bool(nullptr, "GEOSTEER", "OUTPUT_3D_DISPLAY", false);
    ASSERT_TRUE(Run(996, &sheet)) << Logged();
    const std::string map = folder + "GEOSTEER_1.Vn2D", profile = folder + "GEOSTEER_2.Vn2D", scene = folder + "GEOSTEER_1.Vn3D";
    ASSERT_TRUE(fs::exists(map)) << Logged();
    ASSERT_TRUE(fs::exists(profile)) << Logged();
    ASSERT_TRUE(fs::exists(scene)) << Logged();
    EXPECT_NE(Read_Text_File(map).find("Depth Connectors"), std::string::npos);
    EXPECT_NE(Read_Text_File(profile).find("Measured Depth"), std::string::npos);
    EXPECT_NE(Read_Text_File(profile).find("Payzone"), std::string::npos);
    EXPECT_EQ(std::system(("xmllint --noout '" + scene + "'").c_str()), 0);
    const std::string xml = Read_Text_File(scene);
    for (const char* name : {"Planned Wellpath", "Actual Wellpath", "Planned Survey Points", "Connectors", "Payzone Top"})
        EXPECT_NE(xml.find(name), std::string::npos) << name;
}

// The base offset is the absolute value: -30 and 30 draw the same base, 30 below the planned path.
TEST_F(GeoSteer, PayzoneBaseSignDoesNotMatter)
{
    const std::string below = Scene_Of(-30), above = Scene_Of(30);
    EXPECT_EQ(below, above);
    EXPECT_NE(below.find("Payzone Base"), std::string::npos);
    TGeoSteer_Compiler c;
    c.SuperGrid = &sheet;
    ASSERT_TRUE(c.Prepare_Paths()) << Logged();
    double lowest = 1e27;
    for (int k = 0; k <= 1000; ++k) lowest = std::min(lowest, c.Planned_Worm->Wormey->Depth_To_Elevation(k * c.Step));
    EXPECT_LE(c.Elevation_Min, lowest - 30 + 1e-9) << "the elevation range reaches the base";
}

// Track 2 alone takes the lowest band, 2110 .. 2360; its scale bars stand at X 0 and 5000.
TEST_F(GeoSteer, SingleTrackTakesTheLowestBand)
{
    Sql("INSERT INTO PointType (PointTypeId, Name) VALUES (1, 'Gamma'); INSERT INTO Point (BhId, PointTypeId, Depth, Value) "
        "VALUES (" + std::to_string(well) + ", 1, 10, 3), (" + std::to_string(well) + ", 1, 20, 5), (" +
        std::to_string(well) + ", 1, 30, 4), (" + std::to_string(well) + ", 1, 40, 6)");
    Write_Opt_Bool(nullptr, "GEOSTEER", "PLOT_TRACK_2", true);
    Write_Opt_String(nullptr, "GEOSTEER", "TRACK_2", "Gamma");
    TGeoSteer_Compiler c;
    c.SuperGrid = &sheet;
    Zb2D_Object out(zbUnknown);
    c.Zb2D = &out;
    TRecording_Object_Factory f;
    ASSERT_TRUE(c.Create_Profile()) << Logged();
    int bars = 0;
    for (const std::string& call : f.Calls_Named({"Save_Scalebar"})) {
        const std::vector<std::string> a = TRecording_Object_Factory::Arguments(call);
        if (std::stod(a[2]) == 2110 && std::stod(a[4]) == 2360) ++bars;
    }
    EXPECT_EQ(bars, 2);
    EXPECT_EQ(f.Calls_Named({"Save_Polyfill"}).size(), 2u + 0u) << "two inner points of the track (no pay zone)";
}

// Nothing runs on a bad depth column; a planned survey shallower than 0.001 has no depth range.
TEST_F(GeoSteer, RefusalsMakeNoOutput)
{
    Write_Opt_Bool(nullptr, "GEOSTEER", "CREATE_3D", true);
    Write_Opt_Int(nullptr, "GEOSTEER", "DEPTH_COLUMN", 0);
    EXPECT_FALSE(Run(996, &sheet));
    EXPECT_NE(Logged().find("Warning: GeoSteer skipped because the planned-survey depth column is invalid or undefined."),
              std::string::npos)
        << Logged();
    log.Lines.clear();
    Write_Opt_Int(nullptr, "GEOSTEER", "DEPTH_COLUMN", 2);
    Fill({{"0", "90", "-90"}, {"0.0005", "90", "-90"}});
    EXPECT_FALSE(Run(996, &sheet));
    EXPECT_NE(Logged().find("Error: Unable to determine maximum depth from planned survey datasheet."), std::string::npos)
        << Logged();
    log.Lines.clear();
    Fill({{"0", "90", "-90"}, {"50", "90", "-90"}});
    Write_Opt_String(nullptr, "GEOSTEER", "BOREHOLE_NAME", "Elsewhere");
    EXPECT_FALSE(Run(996, &sheet));
    EXPECT_NE(Logged().find("Error: Unable to locate GeoSteer borehole \"Elsewhere\"."), std::string::npos) << Logged();
}

// Convention 1 turns 0 into straight down and stores it back; a disabled row and a text cell add
// no station; a first station below 0 gets a vertical one at 0 in front.
TEST_F(GeoSteer, DatasheetSurveyProcessors)
{
    Write_Opt_Int(nullptr, "BH_INCLINATION", "CONVENTION", 1);
    Fill({{"10", "45", "0"}, {"20", "45", "30"}, {"30", "45", "x"}, {"40", "45", "30"}});
    sheet.Set_Cell(1, sheet.FixedRows() + 1, "0");
    TVnDat2Worm w(996, &sheet, false);
    w.Depth_Column = 2, w.Azimuth_Column = 3, w.Inclination_Column = 4;
    w.Z_Output_Units = Linear_Meters;
    w.Initial_X = 1, w.Initial_Y = 2, w.Initial_Z = 3;
    w.Total_Depth = 40;
    ASSERT_TRUE(w.ProcessMe()) << Logged();
    ASSERT_EQ(w.Wormey->SurveyCount(), 3) << "0 in front of 10, then 10 and 40";
    EXPECT_EQ(w.Wormey->GetSurveyRec(0).Depth, 0);
    EXPECT_EQ(w.Wormey->GetSurveyRec(0).Inclination, -90);
    EXPECT_EQ(w.Wormey->GetSurveyRec(1).Inclination, -90);
    EXPECT_EQ(w.Wormey->GetSurveyRec(2).Depth, 40);
    EXPECT_EQ(w.Wormey->GetSurveyRec(2).Inclination, -60);
    EXPECT_EQ(w.Inclination->Value, -60) << "the converted value goes back into the row's value";

    TVnDat2MaxDepth deepest(996, &sheet, false);
    deepest.Depth_Column = 2;
    deepest.Depth_Output_Units = Linear_Meters;
    ASSERT_TRUE(deepest.ProcessMe());
    EXPECT_EQ(deepest.Max_Depth, 40);
    Fill({{"-5", "0", "0"}, {"0", "0", "0"}});
    TVnDat2MaxDepth none(996, &sheet, false);
    none.Depth_Column = 2;
    none.Depth_Output_Units = Linear_Meters;
    ASSERT_TRUE(none.ProcessMe());
    EXPECT_EQ(none.Max_Depth, 0);
}

}  // namespace
