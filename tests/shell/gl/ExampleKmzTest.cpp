// The second playlist's lithology scene sent to Google Earth from the 3D viewer, as the user
// does it: the KMZ holds valid Collada models and a doc.kml that GDAL reads, placed at the
// scene's south-west corner where cs2cs puts it, and the viewer gets its scene back unconverted.

#include "Zembra3D/ui/Render_To_PNG.h"
#include "commands/Output_Services.h"
#include "commands/Playlist_Command_Line.h"
#include "datasheet/SuperGrid_Core.h"
#include "tests/common/Cs2cs.h"
#include "tests/common/Kml_Text.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"
#include "tests/shell/gl/Viewer_Kmz_Export.h"

#include <gtest/gtest.h>

#include <filesystem>

class Example_Kmz : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"M2-solid.VnPlaylist"});
        Register_Render_Scene_To_PNG();
    }
    void TearDown() override
    {
        Release_Persistent_Viewer();
        Example_Program_Env::TearDown();
    }
};

TEST_F(Example_Kmz, TheLithologySceneBecomesAKmzOfValidModels)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("cs2cs", "proj-bin");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    ASSERT_EQ(Run_Command_Line_Playlist(folder + "M2-solid.VnPlaylist"), 0) << Logged();
    const std::string kmz = folder + "Demo-Lith.Kmz";
    std::string before, after;
    ASSERT_TRUE(Export_Scene_As_Kmz(folder + "Demo-Lith.Vn3D", kmz, before, after));
    ASSERT_TRUE(std::filesystem::exists(kmz)) << Logged();
    EXPECT_EQ(after, before) << "the scene comes back as it was";

    // Every model is well-formed Collada, and GDAL reads the document.
    const std::vector<std::string> entries = Lines(RunProgram("unzip", {"-Z1", kmz}).out);
    int models = 0;
    for (const std::string& e : entries) {
        if (e.size() < 4 || e.substr(e.size() - 4) != ".dae") continue;
        ++models;
        Write_Bytes(tmp.file("model.dae"), RunProgram("unzip", {"-p", kmz, e}).out);
        EXPECT_EQ(RunProgram("xmllint", {"--noout", tmp.file("model.dae")}).exitCode, 0) << e;
    }
    EXPECT_GT(models, 0);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back(), "doc.kml");
    const TProgramResult ogr = RunProgram("ogrinfo", {"-ro", "-al", "-so", kmz});
    EXPECT_EQ(ogr.exitCode, 0) << ogr.err;

    // Placed at the scene's south-west corner: the example's modelling extent starts at
    // 500000 E, 4400000 N in UTM zone 13 on WGS 84.
    const std::string kml = RunProgram("unzip", {"-p", kmz, "doc.kml"}).out;
    const std::vector<std::string> lon = Kml_All(kml, "<Location>\\s*<longitude>([^<]*)</longitude>");
    const std::vector<std::string> lat = Kml_All(kml, "<Location>[\\s\\S]*?<latitude>([^<]*)</latitude>");
    ASSERT_FALSE(lon.empty());
    ASSERT_FALSE(lat.empty());
    const auto corner = Cs2cs("+proj=utm +zone=13 +ellps=WGS84", "+proj=longlat +ellps=WGS84", {{500000, 4400000}});
    ASSERT_EQ(corner.size(), 1u);
    // Within a voxel of the corner: the scene's extent is the model's, not the project's.
    EXPECT_NEAR(std::stod(lon[0]), corner[0].first, 5e-4);
    EXPECT_NEAR(std::stod(lat[0]), corner[0].second, 5e-4);
}
