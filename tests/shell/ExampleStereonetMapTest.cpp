// The map of fracture stereonets (744) on a copy of the example project, through the playlist
// executor as the README's command runs a playlist: one small net per enabled borehole with at
// least MINIMUM_FRACTURES fractures, on its own layer, centred on its collar; the saved map
// reloads and its picture decodes.

#include "commands/Playlist_Command_Line.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Layer_Counts.h"
#include "tests/shell/Example_Program_Env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

// Fracture adds rows to the project's database and Run then draws the map from them, so a test
// adds its fractures first. Run can be repeated with another minimum on the same data.
class Example_Stereonet_Map : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({});
    }
    // The borehole's BhId is looked up by name inside the INSERT, so a name that is not in
    // Location adds no row and raises no SQL error.
    void Fracture(const std::string& Borehole, double Depth, double Azimuth, double Inclination)
    {
        dm->dmConnection.ExecSQL("INSERT INTO Fracture (BhId, Depth, Azimuth, Inclination, Color) SELECT BhId, " +
                                 std::to_string(Depth) + ", " + std::to_string(Azimuth) + ", " +
                                 std::to_string(Inclination) + ", 255 FROM Location WHERE Name = '" + Borehole + "'");
    }
    // Automatic naming is off, so every run writes the same Nets.Vn2D and Nets.png. The width and
    // height of 10 enter the expected half side in the test; change them together.
    int Run(int Minimum)
    {
        const std::string file = folder + "nets.VnPlaylist";
        std::ofstream(file, std::ios::binary)
            << "EXECUTE: 1 STEREONETMAP_CMD Stereonet Map\r\n"
               "DEFINE: GENERAL CREATE_2D 1\r\n"
               "DEFINE: STEREONET_MAP MINIMUM_FRACTURES "
            << Minimum
            << "\r\n"
               "DEFINE: STEREONET_MAP STEREONET_WIDTH 10\r\n"
               "DEFINE: STEREONET_MAP STEREONET_HEIGHT 10\r\n"
               "DEFINE: STEREO PLOT_GREAT_CIRCLES 1\r\n"
               "DEFINE: STEREO PLOT_PERIMETER 1\r\n"
               "DEFINE: STEREO EQUAL_AREA 1\r\n"
               "DEFINE: STEREONETMAP OUTPUT_2D_SAVE 1\r\n"
               "DEFINE: STEREONETMAP OUTPUT_2D_AUTOMATIC 0\r\n"
               "DEFINE: STEREONETMAP OUTPUT_2D_FILE Nets.Vn2D\r\n"
               "DEFINE: STEREONETMAP OUTPUT_2D_DISPLAY 0\r\n"
               "DEFINE: STEREONETMAP OUTPUT_2D_EXPORT 1\r\n"
               "DEFINE: STEREONETMAP OUTPUT_2D_EXPORT_PNG 1\r\n"
               "DEFINE: STEREONETMAP OUTPUT_2D_PNG_FILE_NAME Nets.png\r\n"
               "DEFINE: STEREONETMAP OUTPUT_2D_PNG_DISPLAY 0\r\n"
               "END: STEREONETMAP_CMD\r\n";
        return Run_Command_Line_Playlist(file);
    }
};

}  // namespace

TEST_F(Example_Stereonet_Map, OneNetPerBoreholeWithEnoughFracturesAtItsCollar)
{
    // Three fractures for EX-1 and one for EX-2 put the two boreholes on either side of a minimum
    // of 2.
    Fracture("EX-1", 10, 30, 40);
    Fracture("EX-1", 20, 50, 45);
    Fracture("EX-1", 30, 40, 35);
    Fracture("EX-2", 15, 200, 60);
    // EX-3 has none: skipped even when no minimum is asked for.
    const std::map<std::string, std::pair<double, double>> collars = {{"EX-1", {500100, 4400100}},
                                                                      {"EX-2", {500350, 4400180}}};
    // With a minimum of 0 both boreholes with fractures get a net. With 2, EX-1 passes with its
    // three and EX-2 drops out with its one.
    struct Case {
        int minimum;
        std::vector<std::string> nets;
    } cases[] = {{0, {"EX-1", "EX-2"}}, {2, {"EX-1"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minimum);
        // Both cases write the same names, so the old files are removed; otherwise a run that
        // wrote nothing would pass on the previous output.
        fs::remove(folder + "Nets.Vn2D");
        fs::remove(folder + "Nets.png");
        ASSERT_EQ(Run(c.minimum), 0) << Logged();
        ASSERT_TRUE(fs::exists(folder + "Nets.Vn2D")) << Logged();
        Zb2D_Object back(zbMap, false, folder + "Nets.Vn2D");
        const auto items = Items_By_Layer(back);
        for (const char* name : {"EX-1", "EX-2", "EX-3"}) {
            const bool drawn = std::count(c.nets.begin(), c.nets.end(), name) > 0;
            // A layer that is absent and one that is present but empty both count as not drawn.
            // The count test comes first because at() throws on a missing key.
            EXPECT_EQ(items.count(name) && items.at(name) > 0, drawn) << name;
        }
        // Each net, a square (perimeter and circles inside it), fills the square of half side
        // S x 10 x 0.005 about its collar.
        const double h = Project->Size(Size_2D) * 10 * 0.005;
        // The tolerances below are fractions of h, so a zero would leave them without meaning.
        ASSERT_GT(h, 0);
        for (const std::string& name : c.nets) {
            // Items carry a layer ID, not a name, so the borehole's layer is looked up first.
            std::int64_t layer = -1;
            for (int i = 0; i < back.Header().LayerCount(); ++i)
                if (back.Header().GetLayerName(i) == name) layer = back.Header().GetLayerID(i);
            // Starts inside out so that the first item sets all four sides. If no item matches the
            // layer, it stays that way and the checks below fail.
            Rectangle_Type r{1e300, 1e300, -1e300, -1e300};
            for (int i = 0; i < back.Count(); ++i) {
                const TZbBase* item = back.GetItem(i);
                // Without this filter the rectangle would grow over the other borehole's net and
                // whatever else the map holds.
                if (item->LayerID() != layer) continue;
                r.X_Min = std::min(r.X_Min, item->Bounds().X_Min);
                r.Y_Min = std::min(r.Y_Min, item->Bounds().Y_Min);
                r.X_Max = std::max(r.X_Max, item->Bounds().X_Max);
                r.Y_Max = std::max(r.Y_Max, item->Bounds().Y_Max);
            }
            const auto [e, n] = collars.at(name);
            // The tolerance is a thousandth of the half side, 0.05 for a half side of 50.
            EXPECT_NEAR(r.X_Min, e - h, h * 1e-3) << name;
            EXPECT_NEAR(r.X_Max, e + h, h * 1e-3) << name;
            EXPECT_NEAR(r.Y_Min, n - h, h * 1e-3) << name;
            EXPECT_NEAR(r.Y_Max, n + h, h * 1e-3) << name;
        }
    }
    // Asked for only now, so the map checks above run without Pillow. The picture examined is that
    // of the last case.
    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    // Image.open reads little more than the header; load() forces the pixels to be decoded. The
    // limit of 1 << 24 covers every RGB colour, so getcolors cannot return None.
    const QJsonObject png = Python_Json(
        "import json,sys\nfrom PIL import Image\nim=Image.open(sys.argv[1]); im.load()\n"
        "print(json.dumps({'format': im.format, 'colours': len(im.convert('RGB').getcolors(1 << 24))}))",
        {folder + "Nets.png"});
    EXPECT_EQ(png["format"].toString().toStdString(), "PNG");
    // A blank picture would have a single colour.
    EXPECT_GT(png["colours"].toInt(), 1);
}
