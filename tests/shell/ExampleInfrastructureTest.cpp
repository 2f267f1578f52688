// The example's site infrastructure through the playlist executor: 358 draws it into a map at
// the file's coordinates, 357 into a scene that xmllint reads, and a map command with EXTRAS
// 2D_INFRA_MAP on gets it as its extra.

#include "commands/Playlist_Command_Line.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class Example_Infrastructure : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"M1-842.VnPlaylist", "Surface_XYZ.VnDat", "Site_Infrastructure.txt"});
    }
    int Run(const std::string& Name, const std::string& Text)
    {
        const std::string file = folder + Name + ".VnPlaylist";
        std::ofstream(file, std::ios::binary) << Text;
        return Run_Command_Line_Playlist(file);
    }
    static bool Has_Layer(Zb2D_Object& d, const std::string& name)
    {
        for (int i = 0; i < d.Header().LayerCount(); ++i)
            if (d.Header().GetLayerName(i) == name) return true;
        return false;
    }
};

TEST_F(Example_Infrastructure, TheMapCommandDrawsTheItemsWhereTheFilePutsThem)
{
    ASSERT_EQ(Run("map", "EXECUTE: 1 INFRAMAP_CMD Map Infrastructure\r\n"
                         "DEFINE: MAP_INFRASTRUCTURE INPUT Site_Infrastructure.txt\r\n"
                         "DEFINE: MAP_INFRASTRUCTURE FILL_2D_OBJECTS 1\r\n"
                         "DEFINE: MAP_INFRASTRUCTURE PLOT_LABELS 1\r\n"
                         "DEFINE: GENERAL CREATE_2D 1\r\n"
                         "DEFINE: INFRAMAP OUTPUT_2D_SAVE 1\r\n"
                         "DEFINE: INFRAMAP OUTPUT_2D_AUTOMATIC 0\r\n"
                         "DEFINE: INFRAMAP OUTPUT_2D_FILE Infra.Vn2D\r\n"
                         "DEFINE: INFRAMAP OUTPUT_2D_DISPLAY 0\r\n"
                         "END: INFRAMAP_CMD\r\n"),
              0)
        << Logged();
    const std::string file = folder + "Infra.Vn2D";
    ASSERT_TRUE(fs::exists(file)) << Logged();
    Zb2D_Object back(zbMap, false, file);
    EXPECT_TRUE(Has_Layer(back, "Pump Station.Pump House.Walls"));
    EXPECT_TRUE(Has_Layer(back, "Pump Station.Storage Tank.Circle"));
    EXPECT_TRUE(Has_Layer(back, "Pump Station.Water Main")) << "the group name stays after its end";
    // The pump house's corners, the tank's radius of 8 around its centre and the water main's
    // band 0.6 either side of its line, each on its own layer.
    struct TCase {
        const char* layer;
        Rectangle_Type bounds;
    };
    const TCase cases[] = {
        {"Pump Station.Pump House.Walls", {{{500300, 4400150, 500330, 4400180}}}},
        {"Pump Station.Storage Tank.Circle", {{{500372, 4400197, 500388, 4400213}}}},
        {"Pump Station.Water Main", {{{500290, 4400249.4, 500400, 4400250.6}}}},
    };
    for (const TCase& c : cases) {
        std::int64_t id = -1;
        for (int i = 0; i < back.Header().LayerCount(); ++i)
            if (back.Header().GetLayerName(i) == c.layer) id = back.Header().GetLayerID(i);
        Rectangle_Type got{{{1e27, 1e27, -1e27, -1e27}}};
        for (int i = 0; i < back.Count(); ++i) {
            const TZbBase* item = back.GetItem(i);
            if (!item || item->LayerID() != id) continue;
            got.X_Min = std::min(got.X_Min, item->Bounds().X_Min);
            got.Y_Min = std::min(got.Y_Min, item->Bounds().Y_Min);
            got.X_Max = std::max(got.X_Max, item->Bounds().X_Max);
            got.Y_Max = std::max(got.Y_Max, item->Bounds().Y_Max);
        }
        EXPECT_NEAR(got.X_Min, c.bounds.X_Min, 1e-6) << c.layer;
        EXPECT_NEAR(got.Y_Min, c.bounds.Y_Min, 1e-6) << c.layer;
        EXPECT_NEAR(got.X_Max, c.bounds.X_Max, 1e-6) << c.layer;
        EXPECT_NEAR(got.Y_Max, c.bounds.Y_Max, 1e-6) << c.layer;
    }
}

TEST_F(Example_Infrastructure, TheSceneCommandWritesAValidScene)
{
    ASSERT_EQ(Run("scene", "EXECUTE: 1 INFRA3D_CMD 3D Infrastructure\r\n"
                           "DEFINE: 3D_INFRASTRUCTURE INPUT Site_Infrastructure.txt\r\n"
                           "DEFINE: 3D_INFRASTRUCTURE PLOT_LABELS 1\r\n"
                           "DEFINE: INFRASTRUCTURE HEIGHT_SCALER 1\r\n"
                           "DEFINE: GENERAL CREATE_3D 1\r\n"
                           "DEFINE: GENERAL DISPLAY_3D 0\r\n"
                           "DEFINE: INFRA3D OUTPUT_3D_SAVE 1\r\n"
                           "DEFINE: INFRA3D OUTPUT_3D_AUTOMATIC 0\r\n"
                           "DEFINE: INFRA3D OUTPUT_3D_FILE Infra.Vn3D\r\n"
                           "DEFINE: INFRA3D OUTPUT_3D_EXPORT 0\r\n"
                           "END: INFRA3D_CMD\r\n"),
              0)
        << Logged();
    const std::string file = folder + "Infra.Vn3D";
    ASSERT_TRUE(fs::exists(file)) << Logged();
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(file.c_str()));
    const pugi::xpath_node station = doc.select_node("//GROUP[@Name='Pump Station']");
    ASSERT_TRUE(station);
    EXPECT_TRUE(station.node().select_node("GROUP[@Name='Pump House']/GROUP[@Name='Roof']/TRIANGLE"));
    EXPECT_TRUE(doc.select_node("//GROUP[@Name='Water Main']"));
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    const TProgramResult check = RunProgram("xmllint", {"--noout", file});
    EXPECT_EQ(check.exitCode, 0) << check.err;
}

TEST_F(Example_Infrastructure, AMapWithTheExtraSwitchedOnGetsTheInfrastructure)
{
    std::string text = Read_Bytes(folder + "M1-842.VnPlaylist");
    text.insert(text.find("END: XYZ2GRID_CMD"), "DEFINE: EXTRAS 2D_INFRA_MAP 1\r\n"
                                                "DEFINE: MAP_INFRASTRUCTURE INPUT Site_Infrastructure.txt\r\n"
                                                "DEFINE: XYZ2GRID OUTPUT_2D_DISPLAY 0\r\n");
    ASSERT_EQ(Run("grid-map", text), 0) << Logged();
    EXPECT_EQ(Logged().find("The infrastructure map is not built yet."), std::string::npos) << Logged();
    Zb2D_Object back(zbMap, false, folder + "Demo.Vn2D");
    EXPECT_TRUE(Has_Layer(back, "Pump Station.Pump House.Walls"));
}

}  // namespace
