// The project's perimeter in Google Earth through the executor, on a project in UTM zone 13
// metres: the fixed perimeter of 398, the floating copy of 399 with its legs and elevation
// markers, where grid lines start and end, the calibration circles, and intervals that would
// never end. Lengths on the ground are checked with geod.

#include "compilers/googleearth/GE_ProjDim.h"
#include "compilers/googleearth/Google_Earth_Commands.h"

#include "commands/KML_Writers.h"
#include "commands/dmCommand.h"
#include "core/Geometry.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/common/Kml_Text.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/platform/DbTestUtil.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>

namespace {

// The text of folder name (the first one), up to its end.
std::string Folder(const std::string& kml, const std::string& name)
{
    const auto a = kml.find("<Folder>\r\n<name>" + name + "</name>");
    if (a == std::string::npos) return {};
    int depth = 0;
    for (auto p = a; p < kml.size();) {
        const auto open = kml.find("<Folder>", p + 1), close = kml.find("</Folder>", p + 1);
        if (close == std::string::npos) break;
        if (open != std::string::npos && open < close) {
            ++depth;
            p = open;
        } else {
            if (depth == 0) return kml.substr(a, close - a);
            --depth;
            p = close;
        }
    }
    return {};
}

std::vector<std::pair<double, double>> Coordinates(const std::string& block)
{
    return Kml_Tuples(Kml_All(block, "<coordinates>([^<]*)</coordinates>").at(0));
}

double Geod_Distance(double lon1, double lat1, double lon2, double lat2)
{
    return Geod_Inverse(lon1, lat1, lon2, lat2).second;
}

}  // namespace

class KML_Perimeter : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Clear_KML_Writers();
    }
    void TearDown() override
    {
        Clear_KML_Writers();
        Compiler_Test_Env::TearDown();
    }
    void Open(const std::string& ini, double x0, double x1, double y0, double y1)
    {
        Open_Executor([](TCommand_Registry& r) { Google_Earth_Commands::Register_Commands(r); }, {}, ini);
        for (const int c : {397, 398, 399, 1041}) {
            Write_Opt_String(nullptr, Command_Name_Of(c, true), "OUTPUT_KMZ_AUTOMATIC", "0");
            Write_Opt_String(nullptr, Command_Name_Of(c, true), "OUTPUT_KMZ_FILE", "perimeter.kmz");
        }
        TProjectUnitFields u = Project->Unit_Fields();
        u.XYUnits = u.OutXYUnits = XY_UTM_Meters;
        u.ZUnits = Linear_Meters;
        Project->Set_Unit_Fields(u);
        Project->SetUTMZone(13);
        // Near 105° W, so that the corners are real places.
        Project->X.Min = 500000 + x0;
        Project->X.Max = 500000 + x1;
        Project->Y.Min = 4500000 + y0;
        Project->Y.Max = 4500000 + y1;
    }
    std::string Kml()
    {
        const std::string kmz = project_folder + "perimeter.kmz";
        const std::string list = RunProgram("unzip", {"-Z1", kmz}).out;
        const std::string kml = RunProgram("unzip", {"-p", kmz, list.substr(0, list.find('\n'))}).out;
        Write_Bytes(tmp.file("perimeter.kml"), kml);
        EXPECT_EQ(RunProgram("xmllint", {"--noout", tmp.file("perimeter.kml")}).exitCode, 0);
        return kml;
    }
    TSuperGrid sheet{Generic_Personality};
};

TEST_F(KML_Perimeter, FixedPerimeterOfAThousandMetreSquare)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("geod", "proj-bin");
    Open("", 0, 1000, 0, 1000);
    ASSERT_TRUE(Run(398, &sheet)) << ::testing::PrintToString(log.Lines);
    const std::string kml = Kml();
    EXPECT_EQ(Kml_Count(kml, "<name>Fill</name>"), 0u);
    EXPECT_TRUE(Folder(kml, "Interior Ticks").empty());
    EXPECT_TRUE(Folder(kml, "Legs").empty());
    // The pieces in their order, each once: no floating copy.
    const auto grid = kml.find("<name>Grid</name>"), ticks = kml.find("<name>Exterior Ticks</name>"),
               labels = kml.find("<name>Perimeter Labels</name>"), outline = kml.find("<name>Perimeter</name>");
    ASSERT_NE(outline, std::string::npos);
    EXPECT_LT(grid, ticks);
    EXPECT_LT(ticks, labels);
    EXPECT_LT(labels, outline);
    EXPECT_EQ(Kml_Count(kml, "<name>Grid</name>"), 1u);

    // Ticks of size/200 and size/400 on the ground, size the diagonal 1414.2 m.
    const std::string ticks_folder = Folder(kml, "Exterior Ticks");
    const auto placemarks = Kml_All(ticks_folder, "(<Placemark>[\\s\\S]*?</Placemark>)");
    ASSERT_FALSE(placemarks.empty());
    std::vector<double> lengths;
    for (const std::string& p : placemarks) {
        const auto pts = Coordinates(p);
        lengths.push_back(Geod_Distance(pts.front().first, pts.front().second, pts.back().first, pts.back().second));
    }
    const double size = std::sqrt(2.0) * 1000;
    // UTM's scale near the central meridian is 0.9996.
    EXPECT_NEAR(*std::min_element(lengths.begin(), lengths.end()), size * 0.0025 / 0.9996, 0.01);
    EXPECT_NEAR(*std::max_element(lengths.begin(), lengths.end()), size * 0.005 / 0.9996, 0.01);

    // Labels 35.4 m tall, every major interval on each side.
    const std::string label_folder = Folder(kml, "Perimeter Labels");
    const auto norths = Kml_All(label_folder, "<north>([^<]*)</north>"), souths = Kml_All(label_folder, "<south>([^<]*)</south>");
    ASSERT_FALSE(norths.empty());
    const std::string west = Kml_All(label_folder, "<west>([^<]*)</west>").at(0);
    const double tall = Geod_Distance(std::stod(west), std::stod(souths[0]), std::stod(west), std::stod(norths[0]));
    EXPECT_NEAR(tall, size * 0.025 / 0.9996, 0.5);
    double minor = 0, major = 0;
    Nice_Tick_Intervals(0, size, 25, minor, major);
    const int per_side = static_cast<int>(std::floor(1000 / major + 1e-9)) + 1;
    EXPECT_EQ(norths.size(), static_cast<std::size_t>(4 * per_side));
}

TEST_F(KML_Perimeter, FloatingCopyLegsAndElevationMarkers)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    Open("[GE_PERIMETER]\nFILL=1\nFILL_COLOR=255\nFILL_BUFFER=1\nEAST_WEST_BUFFER_SIZE=2\nNORTH_SOUTH_BUFFER_SIZE=1\n"
         "PERIMETER=1\nPERIMETER_COLOR=65535\nPERIMETER_THICKNESS=2\nGRID=1\nMAJOR_INTERVAL=50\nMINOR_INTERVAL=25\n"
         "PERIMETER_LABELS=1\nDECIMATION_FACTOR=2\nLABEL_HEIGHT=10\n"
         "[GE_PERIMETER_FLOAT]\nFLOAT_MIN_ELEVATION=0\nFLOAT_MAX_ELEVATION=500\nPLOT_LEGS=1\nPLOT_ELEVATIONS=1\n"
         "MAJOR_ELEVATION_INTERVAL=100\nMINOR_ELEVATION_INTERVAL=50\n",
         105, 290, 0, 100);
    ASSERT_TRUE(Run(399, &sheet)) << ::testing::PrintToString(log.Lines);
    const std::string kml = Kml();
    // Both fills have the same outline, on the ground and at 500 m.
    const auto fills = Kml_All(kml, "(<Placemark>\\s*<name>Fill</name>[\\s\\S]*?</Placemark>)");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(Coordinates(fills[0]), Coordinates(fills[1]));
    EXPECT_NE(fills[1].find("<altitudeMode>absolute</altitudeMode>"), std::string::npos);
    EXPECT_EQ(Kml_Count(kml, "<name>Grid</name>"), 2u);
    EXPECT_EQ(Kml_Count(kml, "<name>Perimeter Labels</name>"), 1u) << "labels only on the ground";
    // A minimum of 105 starts the major lines at 150 and a maximum of 290 ends them at 250; the
    // minor ones run 125 .. 275.
    const std::string grid = Folder(kml, "Grid");
    EXPECT_EQ(Kml_All(grid, "<name>S/N: X= ([0-9,]+)</name>"),
              (std::vector<std::string>{"500,125", "500,150", "500,175", "500,200", "500,225", "500,250", "500,275",
                                        "500,150", "500,200", "500,250"}));

    EXPECT_EQ(Kml_Count(Folder(kml, "Legs"), "<LineString>"), 4u);
    const std::string dividers = Folder(kml, "Elevation Dividers");
    std::vector<std::string> one_edge;
    for (int z = 0; z <= 500; z += 100) one_edge.push_back(std::to_string(z));
    for (int z = 0; z <= 500; z += 50) one_edge.push_back(std::to_string(z));
    std::vector<std::string> expected;
    for (int edge = 0; edge < 4; ++edge) expected.insert(expected.end(), one_edge.begin(), one_edge.end());
    EXPECT_EQ(Kml_All(dividers, "<Placemark>\\s*<name>([0-9]+)</name>"), expected);
    EXPECT_EQ(Kml_Count(Folder(kml, "Elevation Labels"), "<Placemark>"), 4u * 6);

    // Without legs there are no elevation markers.
    Write_Opt_String(nullptr, "GE_PERIMETER_FLOAT", "PLOT_LEGS", "0");
    ASSERT_TRUE(Run(399, &sheet));
    const std::string no_legs = Kml();
    EXPECT_TRUE(Folder(no_legs, "Legs").empty());
    EXPECT_TRUE(Folder(no_legs, "Elevation Dividers").empty());
}

TEST_F(KML_Perimeter, CalibrationCirclesAndRefusedIntervals)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    Open("[KML_CALIBRATE]\nSIZE=20\nCOLOR=255\n[GE_PERIMETER]\nGRID=1\nMAJOR_INTERVAL=100\nMINOR_INTERVAL=50\n"
         "PERIMETER_LABELS=1\nDECIMATION_FACTOR=1\n",
         0, 1000, 0, 500);
    ASSERT_TRUE(Run(1041, &sheet)) << ::testing::PrintToString(log.Lines);
    // Each circle sits in a folder of its own name.
    EXPECT_EQ(Kml_All(Kml(), "<name>(Point #[0-9])</name>"),
              (std::vector<std::string>{"Point #1", "Point #1", "Point #2", "Point #2", "Point #3", "Point #3"}));

    struct TCase {
        const char* Key;
        const char* Value;
    };
    // Each setting on its own would loop for ever.
    const TCase cases[] = {{"MAJOR_INTERVAL", "0"}, {"MINOR_INTERVAL", "-5"}, {"DECIMATION_FACTOR", "0"}};
    for (const TCase& c : cases) {
        std::filesystem::remove(project_folder + "perimeter.kmz");
        Write_Opt_String(nullptr, "GE_PERIMETER", "MAJOR_INTERVAL", "100");
        Write_Opt_String(nullptr, "GE_PERIMETER", "MINOR_INTERVAL", "50");
        Write_Opt_String(nullptr, "GE_PERIMETER", "DECIMATION_FACTOR", "1");
        Write_Opt_String(nullptr, "GE_PERIMETER", c.Key, c.Value);
        log.Lines.clear();
        EXPECT_FALSE(Run(397, &sheet)) << c.Key;
        EXPECT_TRUE(log.Has(std::string("Error: ") + c.Key + " must be greater than 0.")) << c.Key;
        EXPECT_FALSE(std::filesystem::exists(project_folder + "perimeter.kmz"));
    }
    Write_Opt_String(nullptr, "GE_PERIMETER", "DECIMATION_FACTOR", "1");
    Write_Opt_String(nullptr, "GE_PERIMETER", "MINOR_INTERVAL", "0.001");
    EXPECT_FALSE(Run(397, &sheet));
    EXPECT_TRUE(log.Has("too small"));
}
