// The first playlist's contour map sent to Google Earth (564), as the program runs it: item by
// item, the contour lines and band polygons lie where cs2cs puts the diagram's coordinates and
// GDAL reads them; as one picture, Pillow reads it at the size the fixed screen gives and its
// box is where cs2cs puts the diagram's corners.

#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/Playlist_Command_Line.h"
#include "commands/dmCommand.h"
#include "datasheet/SuperGrid_Core.h"
#include "modelling/Model_Checks.h"
#include "plot2d/Diagram.h"
#include "plot2d/Raster_Export.h"
#include "plot2d/ZbHeader7.h"
#include "plot2d/ZbLines.h"
#include "settings/Settings.h"
#include "tests/common/Cs2cs.h"
#include "tests/common/Kml_Text.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <sstream>

namespace {

std::vector<std::pair<double, double>> All_Tuples(const std::string& kml)
{
    std::vector<std::pair<double, double>> pts;
    for (const std::string& text : Kml_All(kml, "<coordinates>([^<]*)</coordinates>")) {
        const auto t = Kml_Tuples(text);
        pts.insert(pts.end(), t.begin(), t.end());
    }
    return pts;
}

std::string First(const std::string& text, const std::string& pattern)
{
    std::smatch m;
    return std::regex_search(text, m, std::regex(pattern)) ? m[1].str() : std::string();
}

}  // namespace

class Example_Google_Earth : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"Surface_XYZ.VnDat", "M1-842.VnPlaylist"});
        Output_Services().Main_Datasheet = [this] { return &sheet; };
        old_screen = Override_Screen_Metrics(TScreen_Metrics{1920, 1056, 96});
    }
    void TearDown() override
    {
        Override_Screen_Metrics(old_screen);
        Example_Program_Env::TearDown();
    }
    bool Run_564()
    {
        const std::string section = Command_Name_Of(564, true);
        Write_Opt_String(nullptr, section, "OUTPUT_KMZ_AUTOMATIC", "0");
        Write_Opt_String(nullptr, section, "OUTPUT_KMZ_FILE", "Demo.kmz");
        Write_Opt_String(nullptr, section, "OUTPUT_KMZ_DISPLAY", "0");
        Write_Opt_String(nullptr, "VNZ2GE", "INPUT_FILE", folder + "Demo.Vn2D");
        TMaster_Compiler run;
        run.Command = 564;
        run.SuperGrid = &sheet;
        return run.Process();
    }
    std::string Kml()
    {
        const std::string list = RunProgram("unzip", {"-Z1", folder + "Demo.kmz"}).out;
        entries = list;
        const std::string kml = RunProgram("unzip", {"-p", folder + "Demo.kmz", list.substr(0, list.find('\n'))}).out;
        Write_Bytes(tmp.file("Demo.kml"), kml);
        EXPECT_EQ(RunProgram("xmllint", {"--noout", tmp.file("Demo.kml")}).exitCode, 0);
        return kml;
    }
    // Longitude and latitude of diagram coordinates, by cs2cs from the diagram's UTM zone.
    static std::vector<std::pair<double, double>> Lon_Lat(const std::vector<xy_type>& pts, int zone)
    {
        std::vector<std::pair<double, double>> in;
        for (const xy_type& p : pts) in.push_back({p.X, p.Y});
        return Cs2cs("+proj=utm +zone=" + std::to_string(zone) + " +ellps=WGS84", "+proj=longlat +ellps=WGS84", in);
    }
    TSuperGrid sheet;
    std::optional<TScreen_Metrics> old_screen;
    std::string entries;
};

TEST_F(Example_Google_Earth, TheContourMapItemByItemAndAsOnePicture)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("cs2cs", "proj-bin");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    ASSERT_EQ(Run_Command_Line_Playlist(folder + "M1-842.VnPlaylist"), 0) << Logged();

    Zb2D_Object diagram(zbMap);
    ASSERT_TRUE(Load_Diagram_Logged(&diagram, folder + "Demo.Vn2D", "diagram", nullptr));
    TZbHeader7& h = diagram.Header();
    ASSERT_EQ(h.CoordinateSystem.XY_Units, XY_UTM_Meters);
    const int zone = h.CoordinateSystem.UTM_Zone;
    // The example's datum is WGS 84, which cs2cs is told below.
    ASSERT_EQ(h.CoordinateSystem.DatumIdx, 22);
    std::vector<xy_type> contour;
    for (int i = 0; i < diagram.Count() && contour.empty(); ++i) {
        const std::string layer = h.Layers.FindLayer(diagram.Items(i)->LayerID())->Name;
        if (auto* line = dynamic_cast<TZbPolyline*>(diagram.Items(i));
            line && layer.size() > 9 && layer.substr(layer.size() - 9) == ".Contours" && line->Vertices().size() >= 3)
            contour.assign(line->Vertices().begin(), line->Vertices().begin() + 3);
    }
    ASSERT_EQ(contour.size(), 3u) << "the map has a contour line";

    // Item by item.
    Write_Opt_String(nullptr, "VNZ2GE", "RASTER", "0");
    Write_Opt_String(nullptr, "VNZ2GE", "OPACITY", "100");
    ASSERT_TRUE(Run_564()) << Logged();
    const std::string kml = Kml();
    const auto tuples = All_Tuples(kml);
    for (const auto& [lon, lat] : Lon_Lat(contour, zone)) {
        const bool found = std::any_of(tuples.begin(), tuples.end(), [&](const auto& t) {
            return std::abs(t.first - lon) < 1e-8 && std::abs(t.second - lat) < 1e-8;
        });
        EXPECT_TRUE(found) << lon << " " << lat;
    }
    const TProgramResult ogr = RunProgram("ogrinfo", {"-ro", "-al", "-q", folder + "Demo.kmz"});
    EXPECT_EQ(ogr.exitCode, 0) << ogr.err;
    EXPECT_NE(ogr.out.find("LINESTRING"), std::string::npos);
    EXPECT_NE(ogr.out.find("POLYGON"), std::string::npos);

    // As one picture draped over the map's extent.
    Write_Opt_String(nullptr, "VNZ2GE", "RASTER", "1");
    Write_Opt_String(nullptr, "VNZ2GE", "RESOLUTION", "120");
    Write_Opt_String(nullptr, "GE", "ALTITUDE_MODE2", "1");
    ASSERT_TRUE(Run_564()) << Logged();
    const std::string picture = Kml();
    const double w = h.X_Max - h.X_Min, ht = h.Y_Max - h.Y_Min;
    const double f = std::min(w / 20, ht / 11);
    const std::string png = First(picture, "<href>([^<]*\\.png)</href>");
    ASSERT_FALSE(png.empty());
    RunProgram("unzip", {"-o", "-q", folder + "Demo.kmz", png, "-d", tmp.file("out")});
    const QJsonObject size = Python_Json(
        "import json, sys\nfrom PIL import Image\nim = Image.open(sys.argv[1])\n"
        "print(json.dumps({'w': im.size[0], 'h': im.size[1]}))\n",
        {tmp.file("out/" + png)});
    EXPECT_EQ(size["w"].toInt(), static_cast<int>(std::lround(w * 120 / f)));
    EXPECT_EQ(size["h"].toInt(), static_cast<int>(std::lround(ht * 120 / f)));
    const auto corners = Lon_Lat({{h.X_Min, h.Y_Min}, {h.X_Max, h.Y_Min}, {h.X_Max, h.Y_Max}, {h.X_Min, h.Y_Max}}, zone);
    double west = 1e9, east = -1e9, south = 1e9, north = -1e9;
    for (const auto& [lon, lat] : corners) {
        west = std::min(west, lon);
        east = std::max(east, lon);
        south = std::min(south, lat);
        north = std::max(north, lat);
    }
    EXPECT_NEAR(std::stod(First(picture, "<west>([^<]*)</west>")), west, 1e-8);
    EXPECT_NEAR(std::stod(First(picture, "<east>([^<]*)</east>")), east, 1e-8);
    EXPECT_NEAR(std::stod(First(picture, "<south>([^<]*)</south>")), south, 1e-8);
    EXPECT_NEAR(std::stod(First(picture, "<north>([^<]*)</north>")), north, 1e-8);
}
