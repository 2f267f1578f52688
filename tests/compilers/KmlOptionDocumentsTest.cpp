// Google Earth documents made from options and copied text rather than datasheet rows, through
// the executor: fly-over tours (places and headings checked with geod on the writer's sphere),
// the sea-level animation and the legend overlay.

#include "compilers/googleearth/Google_Earth_Commands.h"

#include "commands/KML_Writers.h"
#include "commands/dmCommand.h"
#include "core/Conversions.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/SuperGrid_Edit.h"
#include "settings/Settings.h"
#include "tests/common/Kml_Text.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/platform/DbTestUtil.h"

#include <QImage>

#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>

namespace {

struct TFly {
    double Duration = 0, Lon = 0, Lat = 0, Heading = 0, Tilt = 0;
    std::string Mode;
};

std::vector<TFly> Fly_Tos(const std::string& kml)
{
    static const std::regex fly("<gx:FlyTo>\\s*<gx:duration>([^<]*)</gx:duration>\\s*<gx:flyToMode>([^<]*)"
                                "</gx:flyToMode>\\s*<LookAt>\\s*<longitude>([^<]*)</longitude>\\s*<latitude>([^<]*)"
                                "</latitude>\\s*<altitude>[^<]*</altitude>\\s*<heading>([^<]*)</heading>\\s*"
                                "<tilt>([^<]*)</tilt>");
    std::vector<TFly> out;
    for (auto it = std::sregex_iterator(kml.begin(), kml.end(), fly); it != std::sregex_iterator(); ++it)
        out.push_back({std::stod((*it)[1]), std::stod((*it)[3]), std::stod((*it)[4]), std::stod((*it)[5]),
                       std::stod((*it)[6]), (*it)[2]});
    return out;
}

// Signed difference of two bearings, in -180..180.
double Angle_Between(double a, double b) { return std::fmod(a - b + 720 + 180, 360) - 180; }

std::string Kml(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><kml xmlns=\"http://www.opengis.net/kml/2.2\"><Document>" + body +
           "</Document></kml>";
}

// Azimuth and distance on the writer's sphere.
std::pair<double, double> Geod(double lon1, double lat1, double lon2, double lat2)
{
    return Geod_Inverse(lon1, lat1, lon2, lat2, "+a=6378137 +b=6378137");
}

}  // namespace

class KML_Option_Documents : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Clear_KML_Writers();
        old_clip = Set_Sheet_Clipboard({[this] { return clipboard; }, nullptr});
    }
    void TearDown() override
    {
        Set_Sheet_Clipboard(old_clip);
        Clear_KML_Writers();
        Compiler_Test_Env::TearDown();
    }
    void Open(const std::string& ini)
    {
        Open_Executor([](TCommand_Registry& r) { Google_Earth_Commands::Register_Commands(r); }, {}, ini);
        for (const int c : {144, 372, 383, 392}) {
            Write_Opt_String(nullptr, Command_Name_Of(c, true), "OUTPUT_KMZ_AUTOMATIC", "0");
            Write_Opt_String(nullptr, Command_Name_Of(c, true), "OUTPUT_KMZ_FILE", "tour.kmz");
        }
    }
    std::string Tour_Kml() const
    {
        const std::string kmz = project_folder + "tour.kmz";
        const std::string list = RunProgram("unzip", {"-Z1", kmz}).out;
        return RunProgram("unzip", {"-p", kmz, list.substr(0, list.find('\n'))}).out;
    }
    std::string clipboard;
    TSheet_Clipboard old_clip;
    TSuperGrid sheet{Generic_Personality};
};

TEST_F(KML_Option_Documents, CircleAroundACopiedPoint)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("geod", "proj-bin");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    Open("[GE_CLIP2CIRC]\nTOUR_TITLE=Site & tour\nDURATION=36\nALTITUDE=300\nTILT=-30\nRADIUS=1000\n");
    const double lon = -105.25, lat = 40.5;
    clipboard = Kml("<Placemark><name>first</name><Point><coordinates>1,1</coordinates></Point></Placemark>"
                    "<Placemark><name>Well</name><Point><coordinates>-105.25,40.5,0</coordinates></Point></Placemark>");
    ASSERT_TRUE(Run(144, &sheet)) << ::testing::PrintToString(log.Lines);
    const std::string kml = Tour_Kml();
    EXPECT_NE(kml.find("<gx:Tour>\r\n<name>Site &amp; tour</name>\r\n<gx:Playlist>"), std::string::npos) << kml;
    const std::vector<TFly> f = Fly_Tos(kml);
    ASSERT_EQ(f.size(), 37u);
    EXPECT_EQ(f[0].Mode, "bounce");
    EXPECT_DOUBLE_EQ(f[0].Duration, 0);
    EXPECT_DOUBLE_EQ(f[0].Heading, 0);
    const auto start = Geod(lon, lat, f[0].Lon, f[0].Lat);
    EXPECT_NEAR(start.first, 180, 1e-6);
    EXPECT_NEAR(start.second, 1000, 1e-4);
    for (std::size_t i = 1; i < f.size(); ++i) {
        EXPECT_EQ(f[i].Mode, "smooth") << i;
        EXPECT_DOUBLE_EQ(f[i].Duration, 1) << i;
        EXPECT_DOUBLE_EQ(f[i].Tilt, 60) << i;
        const auto from_centre = Geod(lon, lat, f[i].Lon, f[i].Lat);
        EXPECT_NEAR(from_centre.second, 1000, 1e-4) << i;
        EXPECT_NEAR(Angle_Between(from_centre.first, 180 + 10.0 * i), 0, 1e-6) << i;
        // The camera faces the centre.
        EXPECT_NEAR(Angle_Between(f[i].Heading, Geod(f[i].Lon, f[i].Lat, lon, lat).first), 0, 1e-6) << i;
    }
    EXPECT_NEAR(f.back().Lon, f[0].Lon, 1e-12);
    EXPECT_NEAR(f.back().Lat, f[0].Lat, 1e-12);
    EXPECT_EQ(RunProgram("ogrinfo", {"-ro", "-so", project_folder + "tour.kmz"}).exitCode, 0);
}

TEST_F(KML_Option_Documents, FlightAlongACopiedPath)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("geod", "proj-bin");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    const std::vector<std::pair<double, double>> path = {
        {-0.002, 51.0}, {-0.001, 51.001}, {0.001, 51.003}, {0.002, 51.002}, {0.003, 51.004}};
    std::string coords;
    for (const auto& [x, y] : path) coords += std::to_string(x) + "," + std::to_string(y) + ",0\n";
    clipboard = Kml("<Placemark><LineString><coordinates>" + coords + "</coordinates></LineString></Placemark>");

    struct TCase {
        int Smoothing;
        bool Final_Tilt;
        std::vector<std::pair<double, double>> Flown;  // the path as flown
    };
    // One pass: longitudes beside the crossing of 0 stay, the rest and all inner latitudes take the
    // three-point mean; the ends never move.
    const std::vector<std::pair<double, double>> smoothed = {
        {-0.002, 51.0}, {-0.001, (51.0 + 51.001 + 51.003) / 3}, {0.001, (51.001 + 51.003 + 51.002) / 3},
        {0.002, (51.003 + 51.002 + 51.004) / 3}, {0.003, 51.004}};
    const TCase cases[] = {{0, false, path}, {0, true, path}, {1, true, smoothed}};
    Open("[GE_CLIP2FLY]\nTOUR_TITLE=Road\nDURATION=4\nALTITUDE=100\nTILT=-20\n");
    for (const TCase& c : cases) {
        Write_Opt_String(nullptr, "GE_CLIP2FLY", "SMOOTHING_FACTOR", std::to_string(c.Smoothing));
        Write_Opt_String(nullptr, "GE_CLIP2FLY", "FINAL_TILT", c.Final_Tilt ? "1" : "0");
        ASSERT_TRUE(Run(372, &sheet)) << ::testing::PrintToString(log.Lines);
        const std::vector<TFly> f = Fly_Tos(Tour_Kml());
        // Four legs to the first four vertices; the fifth only by the closing look.
        ASSERT_EQ(f.size(), c.Final_Tilt ? 5u : 4u) << c.Smoothing;
        for (std::size_t i = 0; i < f.size(); ++i) {
            EXPECT_NEAR(f[i].Lon, c.Flown[i].first, 1e-9) << i;
            EXPECT_NEAR(f[i].Lat, c.Flown[i].second, 1e-9) << i;
            EXPECT_DOUBLE_EQ(f[i].Duration, 4);
            if (i < 4) {
                EXPECT_DOUBLE_EQ(f[i].Tilt, 70);
                const double toward = Geod(f[i].Lon, f[i].Lat, c.Flown[i + 1].first, c.Flown[i + 1].second).first;
                EXPECT_NEAR(Angle_Between(f[i].Heading, toward), 0, 1e-6) << i;
            } else {
                EXPECT_DOUBLE_EQ(f[i].Tilt, 0) << "the closing look straight down";
                EXPECT_DOUBLE_EQ(f[i].Heading, f[i - 1].Heading) << "it keeps the last leg's heading";
            }
        }
        EXPECT_EQ(RunProgram("ogrinfo", {"-ro", "-so", project_folder + "tour.kmz"}).exitCode, 0);
    }
}

TEST_F(KML_Option_Documents, CopiedTextWithoutAPlaceFailsAndPacksNothing)
{
    struct TCase {
        int Command;
        std::string Copied, Message;
    };
    const TCase cases[] = {
        {144, "", "Error: Clipboard does not contain text."},
        {372, "", "Error: Clipboard does not contain text."},
        {144, Kml("<Placemark><LineString><coordinates>1,2 3,4</coordinates></LineString></Placemark>"),
         "no placemark point"},
        {372, Kml("<Placemark><Point><coordinates>1,2</coordinates></Point></Placemark>"), "no path"},
        {372, "not a document", "Clipboard"},
    };
    Open("[GE_CLIP2CIRC]\nRADIUS=100\nDURATION=10\n[GE_CLIP2FLY]\nDURATION=3\n");
    for (const TCase& c : cases) {
        clipboard = c.Copied;
        log.Lines.clear();
        EXPECT_FALSE(Run(c.Command, &sheet)) << c.Command << " " << c.Copied;
        EXPECT_TRUE(log.Has(c.Message)) << ::testing::PrintToString(log.Lines);
        EXPECT_FALSE(std::filesystem::exists(project_folder + "tour.kmz"));
    }
}

// 2020-01-01 and 2020-01-04 as the settings' day numbers.
const char* const Sea_Dates = "STARTING_DATE=43831\nENDING_DATE=43834\n";

TEST_F(KML_Option_Documents, SeaLevelStepsTileTheDateRange)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    struct TCase {
        double Start, End, Increment;
        std::vector<std::string> Names;
        std::vector<std::string> Begins;
    };
    const TCase cases[] = {
        {0, 10, 5, {"Level = 0.0 Meters", "Level = 5.0 Meters", "Level = 10.0 Meters"},
         {"2020-01-01T00:00:00Z", "2020-01-02T00:00:00Z", "2020-01-03T00:00:00Z"}},
        {10, 0, 5, {"Level = 10.0 Meters", "Level = 5.0 Meters", "Level = 0.0 Meters"}, {}},
        {10, 0, -5, {"Level = 10.0 Meters", "Level = 5.0 Meters", "Level = 0.0 Meters"}, {}},
        {3, 3, 1, {"Level = 3.0 Meters"}, {"2020-01-01T00:00:00Z"}},
        {0, 10, 20, {"Level = 0.0 Meters"}, {}},
    };
    Open(std::string("[GE_FLOAT_SEA_LEVEL]\nDEFAULT_IMAGE=1\nOPACITY=60\nLON_MIN=-105.3\nLON_MAX=-105.2\n"
                     "LAT_MIN=40.1\nLAT_MAX=40.2\n") + Sea_Dates);
    for (const TCase& c : cases) {
        Write_Opt_String(nullptr, "GE_FLOAT_SEA_LEVEL", "STARTING_ELEVATION", std::to_string(c.Start));
        Write_Opt_String(nullptr, "GE_FLOAT_SEA_LEVEL", "ENDING_ELEVATION", std::to_string(c.End));
        Write_Opt_String(nullptr, "GE_FLOAT_SEA_LEVEL", "ELEVATION_INCREMENTS", std::to_string(c.Increment));
        ASSERT_TRUE(Run(383, &sheet)) << c.Start << ::testing::PrintToString(log.Lines);
        const std::string kml = Tour_Kml();
        const std::string overlays = kml.substr(kml.find("<GroundOverlay>"));
        EXPECT_EQ(Kml_All(overlays, "<GroundOverlay>\r\n<name>([^<]*)</name>"), c.Names) << c.Start;
        const std::vector<std::string> begins = Kml_All(overlays, "<begin>([^<]*)</begin>");
        const std::vector<std::string> ends = Kml_All(overlays, "<end>([^<]*)</end>");
        ASSERT_EQ(begins.size(), c.Names.size());
        if (!c.Begins.empty()) EXPECT_EQ(begins, c.Begins);
        EXPECT_EQ(begins.front(), "2020-01-01T00:00:00Z");
        EXPECT_EQ(ends.back(), "2020-01-04T00:00:00Z") << "the slices tile the range";
        EXPECT_NE(RunProgram("unzip", {"-Z1", project_folder + "tour.kmz"}).out.find("Ocean_Blue.png"),
                  std::string::npos)
            << "the shipped water image is packed";
        EXPECT_EQ(RunProgram("ogrinfo", {"-ro", "-so", project_folder + "tour.kmz"}).exitCode, 0);
    }

    // The caption of a step, with both times (dates only) and the level.
    for (const char* key : {"ANNOTATION", "SHOW_STARTING_TIME", "SHOW_ENDING_TIME", "SHOW_SEA_LEVEL", "DATE_ONLY"})
        Write_Opt_String(nullptr, "GE_FLOAT_SEA_LEVEL", key, "1");
    Write_Opt_String(nullptr, "GE_FLOAT_SEA_LEVEL", "FONT_SIZE", "12");
    Write_Opt_String(nullptr, "GE_FLOAT_SEA_LEVEL", "ELEVATION_INCREMENTS", "20");
    ASSERT_TRUE(Run(383, &sheet)) << ::testing::PrintToString(log.Lines);
    const std::vector<std::string> captions = Kml_All(Tour_Kml(), "<ScreenOverlay>\r\n<name>([^<]*)</name>");
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0], DateTime_To_Text(43831, User_Format) + " to " + DateTime_To_Text(43834, User_Format) +
                               " - 0.0 Meters");
}

TEST_F(KML_Option_Documents, SeaLevelRefusals)
{
    struct TCase {
        std::vector<std::pair<std::string, std::string>> Keys;
        std::string Message;
    };
    const TCase cases[] = {
        {{{"DEFAULT_IMAGE", "1"}, {"ELEVATION_INCREMENTS", "0"}, {"ENDING_ELEVATION", "10"}}, "ELEVATION_INCREMENTS"},
        {{{"DEFAULT_IMAGE", "0"}, {"WATER_IMAGE", "no-such-water.png"}, {"ELEVATION_INCREMENTS", "1"}},
         "Error: Unable to load image file: "},
    };
    Open(std::string("[GE_FLOAT_SEA_LEVEL]\n") + Sea_Dates);
    for (const TCase& c : cases) {
        for (const auto& [key, value] : c.Keys) Write_Opt_String(nullptr, "GE_FLOAT_SEA_LEVEL", key, value);
        log.Lines.clear();
        EXPECT_FALSE(Run(383, &sheet)) << c.Message;
        EXPECT_TRUE(log.Has(c.Message)) << ::testing::PrintToString(log.Lines);
        EXPECT_FALSE(std::filesystem::exists(project_folder + "tour.kmz"));
    }
}

TEST_F(KML_Option_Documents, LegendIsPinnedToTheLowerLeftCorner)
{
    REQUIRE_TOOL("unzip");
    Open("[GE_LEGEND]\nIMAGE_NAME=legend.png\n");
    QImage legend(40, 20, QImage::Format_RGB888);
    legend.fill(Qt::green);
    ASSERT_TRUE(legend.save(QString::fromStdString(project_folder + "legend.png")));
    ASSERT_TRUE(Run(392, &sheet)) << ::testing::PrintToString(log.Lines);
    const std::string kml = Tour_Kml();
    EXPECT_NE(kml.find("<ScreenOverlay>\r\n<name>Legend</name>\r\n<Icon>\r\n<href>legend.png</href>\r\n</Icon>\r\n"
                       "<overlayXY x=\"0.005\" y=\"0.04\" xunits=\"fraction\" yunits=\"fraction\"/>\r\n"
                       "<screenXY x=\"0.005\" y=\"0.04\" xunits=\"fraction\" yunits=\"fraction\"/>\r\n"
                       "<size x=\"0\" y=\"0\" xunits=\"fraction\" yunits=\"fraction\"/>\r\n</ScreenOverlay>"),
              std::string::npos)
        << kml;
    EXPECT_NE(RunProgram("unzip", {"-Z1", project_folder + "tour.kmz"}).out.find("legend.png"), std::string::npos);
}
