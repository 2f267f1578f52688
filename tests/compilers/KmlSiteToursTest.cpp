// The site and golf tours through the executor on a datasheet in degrees: camera steps along
// their arcs, the balloons, the placemarks after the tour, and what a site's cell may put into
// the document. xmllint reads every document.

#include "compilers/googleearth/GE_Site_Tours.h"
#include "compilers/googleearth/Google_Earth_Commands.h"

#include "commands/KML_Writers.h"
#include "commands/dmCommand.h"
#include "core/Geometry.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/VNSurface.h"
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

constexpr double Earth = 6378137;
constexpr double Deg = 180 / M_PI;

}  // namespace

TEST(Tour_Arc, HeightIsZeroAtTheEndsAndFullAtTheMidpoint)
{
    const xy_type a{-105, 40}, b{-105, 40.01};
    const double H = 100;
    EXPECT_DOUBLE_EQ(Tour_Arc_Height(a, a, b, H), 0);
    EXPECT_DOUBLE_EQ(Tour_Arc_Height(b, a, b, H), 0);
    EXPECT_DOUBLE_EQ(Tour_Arc_Height({-105, 40.005}, a, b, H), H);
    const double quarter = Tour_Arc_Height({-105, 40.0025}, a, b, H);
    EXPECT_GT(quarter, 0);
    EXPECT_LT(quarter, H);
    for (const auto& [v, d, text] : std::vector<std::tuple<double, int, std::string>>{
             {-105.1234567, 6, "-105.123457"}, {40.5, 6, "40.5"}, {1609, 1, "1609.0"}, {1609.25, 1, "1609.2"}})
        EXPECT_EQ(Golf_Number(v, d), text) << v;
}

class KML_Site_Tours : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Clear_KML_Writers();
        std::filesystem::create_directories(tmp.file("symbols"));
        QImage icon(4, 4, QImage::Format_RGB888);
        icon.fill(Qt::red);
        icon.save(QString::fromStdString(tmp.file("symbols/0182.bmp")), "BMP");
        Set_Raster_Symbols_Folder(tmp.file("symbols/"));
    }
    void TearDown() override
    {
        Set_Raster_Symbols_Folder("");
        Clear_KML_Writers();
        Compiler_Test_Env::TearDown();
    }
    // Columns of coordinates ('x'), metres ('m') or text (anything else), from column 2.
    void Open(const std::string& ini, const std::string& kinds, const std::vector<std::vector<std::string>>& rows)
    {
        Open_Executor([](TCommand_Registry& r) { Google_Earth_Commands::Register_Commands(r); }, {}, ini);
        for (const int c : {389, 413}) {
            Write_Opt_String(nullptr, Command_Name_Of(c, true), "OUTPUT_KMZ_AUTOMATIC", "0");
            Write_Opt_String(nullptr, Command_Name_Of(c, true), "OUTPUT_KMZ_FILE", "tour.kmz");
        }
        sheet.Unitz.XY_Units = XY_DD;
        for (std::size_t c = 0; c < kinds.size(); ++c) {
            const int col = 2 + static_cast<int>(c);
            if (kinds[c] == 'x') sheet.Define_Column(col, "XY", ctXY, XY_DD, taRightJustify);
            else if (kinds[c] == 'm') sheet.Define_Column(col, "Z", ctZVALUE, Linear_Meters, taRightJustify);
            else sheet.Define_Column(col, "T", ctTEXT, Units_Undefined, taLeftJustify);
        }
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                sheet.Add(2 + static_cast<int>(c), sheet.FixedRows() + static_cast<int>(r), rows[r][c]);
    }
    std::string Kml()
    {
        const std::string kmz = project_folder + "tour.kmz";
        const std::string list = RunProgram("unzip", {"-Z1", kmz}).out;
        const std::string kml = RunProgram("unzip", {"-p", kmz, list.substr(0, list.find('\n'))}).out;
        Write_Bytes(tmp.file("tour.kml"), kml);
        EXPECT_EQ(RunProgram("xmllint", {"--noout", tmp.file("tour.kml")}).exitCode, 0) << kml;
        return kml;
    }
    TSuperGrid sheet{Generic_Personality};
};

const char* const Site_Columns = "[GE_VIRTUAL_TOUR]\nX_COLUMN=2\nY_COLUMN=3\nZ_COLUMN=4\nOFFSET=5\nNAME_COLUMN=6\n"
                                 "URL_COLUMN=7\nTOUR_TITLE=Sites\n";

TEST_F(KML_Site_Tours, OneSiteIsALookStraightDownAndAPausedBalloon)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    Open(Site_Columns, "xxmmtt", {{"-105.2", "40.1", "1600", "50", "Only", ""}});
    ASSERT_TRUE(Run(413, &sheet)) << ::testing::PrintToString(log.Lines);
    const std::string kml = Kml();
    EXPECT_EQ(Kml_Count(kml, "<gx:FlyTo>"), 1u);
    EXPECT_NE(kml.find("<gx:flyToMode>bounce</gx:flyToMode>"), std::string::npos);
    EXPECT_EQ(Kml_All(kml, "<altitude>([^<]*)</altitude>").front(), "1650");
    EXPECT_EQ(Kml_All(kml, "<tilt>([^<]*)</tilt>"), std::vector<std::string>{"0"});
    EXPECT_NE(kml.find("<gx:playMode>pause</gx:playMode>"), std::string::npos);
    EXPECT_EQ(Kml_Count(kml, "<Placemark id="), 1u);
    EXPECT_EQ(Kml_Count(kml, "<LineString>"), 0u) << "one site has no route";
}

TEST_F(KML_Site_Tours, SitesAreVisitedAlongArcsAndDescribedSafely)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    Write_Bytes(project_folder + "notes.txt", "<b>Pump</b>\r\nends ]]> here\r\n");
    Write_Bytes(tmp.file("data/outside.txt"), "secret");
    const std::string long_name(100, 'N');
    Open(Site_Columns, "xxmmtt", {{"-105.2", "40.1", "1600", "50", "A", "WWW.example.com/a?b=1&c=\"2\""},
                        {"-105.2", "40.11", "1700", "50", long_name, "notes.txt"},
                        {"-105.19", "40.11", "1650", "20", "C", "../outside.txt"}});
    ASSERT_TRUE(Run(413, &sheet)) << ::testing::PrintToString(log.Lines);
    const std::string kml = Kml();
    // A bounce onto the first site, then eleven steps per leg.
    EXPECT_EQ(Kml_Count(kml, "<gx:FlyTo>"), 1u + 2 * 11);
    const std::vector<std::string> alts = Kml_All(kml, "<altitude>([^<]*)</altitude>");
    const double D = 0.01 / Deg * Earth;  // the first leg runs due north
    EXPECT_NEAR(std::stod(alts[1]), 1650, 1e-6) << "the leg starts at the previous stop";
    EXPECT_NEAR(std::stod(alts[6]), 1700 + 0.2 * D, 0.2 * D * 1e-3) << "the arc tops out at the midpoint";
    EXPECT_NEAR(std::stod(alts[11]), 1750, 1e-6) << "and ends at the new stop";
    EXPECT_EQ(Kml_Count(kml, "<gx:balloonVisibility>1</gx:balloonVisibility>"), 3u);

    // The placemarks follow the tour, in row order, named and described.
    const std::string after = kml.substr(kml.find("</gx:Tour>"));
    const int r0 = sheet.FixedRows();
    EXPECT_EQ(Kml_All(after, "<Placemark id=\"([0-9]+)\">"),
              (std::vector<std::string>{std::to_string(r0), std::to_string(r0 + 1), std::to_string(r0 + 2)}));
    EXPECT_NE(after.find("<name>" + long_name.substr(0, 80) + "</name>"), std::string::npos);
    EXPECT_NE(after.find("<a href=\"WWW.example.com/a?b=1&amp;c=&quot;2&quot;\">Click here"), std::string::npos);
    EXPECT_NE(after.find("<description><![CDATA[<b>Pump</b>ends ]]]]><![CDATA[> here]]></description>"),
              std::string::npos)
        << after;
    EXPECT_EQ(after.find("secret"), std::string::npos) << "a file outside the project is not read";
    EXPECT_EQ(Kml_Count(after, "<LineString>"), 1u);
}

TEST_F(KML_Site_Tours, GolfHolesFlyFromBehindTheTeeTowardsThePin)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    // Hole 1: the pin 285 m due north of the tee, so 300 m from the start behind it. Hole 2: a
    // pin 10 m from the tee, whose start lies within the cut-off.
    const double lat = 40.0, lon = -105.0;
    const double pin1 = lat + 285 / Earth * Deg, pin2 = lat + 10 / Earth * Deg;
    auto t = [](double v) {
        std::ostringstream s;
        s.precision(15);
        s << v;
        return s.str();
    };
    Open("[GE_GOLFSIM01]\nID_COLUMN=2\nX1_COLUMN=3\nY1_COLUMN=4\nZ1_COLUMN=5\nX2_COLUMN=6\nY2_COLUMN=7\n"
         "Z2_COLUMN=8\nTOUR_TITLE=Club & Course\n",
         "txxmxxm", {{"1", t(lon), t(lat), "1609.25", t(lon), t(pin1), "1615"},
          {"2", t(lon), t(lat), "1600", t(lon), t(pin2), "1600"}});
    ASSERT_TRUE(Run(389, &sheet)) << ::testing::PrintToString(log.Lines);
    const std::string kml = Kml();
    const std::string tour = kml.substr(0, kml.find("</gx:Tour>"));
    // Steps of 300/14 m stop at the first one closer than 30 m to the pin: k = 0 .. 12.
    EXPECT_EQ(Kml_Count(tour, "<gx:FlyTo>"), 13u);
    const std::vector<std::string> lats = Kml_All(tour, "<latitude>([^<]*)</latitude>");
    const std::vector<std::string> tilts = Kml_All(tour, "<tilt>([^<]*)</tilt>");
    const std::vector<std::string> alts = Kml_All(tour, "<altitude>([^<]*)</altitude>");
    ASSERT_EQ(lats.size(), 13u);
    EXPECT_NEAR(std::stod(lats[0]), lat - 15 / Earth * Deg, 1e-9) << "the first step is behind the tee";
    EXPECT_EQ(tilts[0], "90") << "level at the start";
    EXPECT_NEAR(std::stod(alts[0]), 1612.25, 1e-9);
    for (std::size_t k = 1; k < lats.size(); ++k)
        EXPECT_NEAR((std::stod(lats[k]) - std::stod(lats[k - 1])) / Deg * Earth, 300.0 / 14, 1e-6) << k;
    EXPECT_EQ(Kml_Count(tour, "<gx:duration>3.0</gx:duration>"), 1u) << "one balloon pause, for hole 1 only";
    EXPECT_EQ(Kml_Count(tour, "<gx:duration>1.0</gx:duration>"), 2u) << "a pin wait per hole";

    const std::string after = kml.substr(kml.find("</gx:Tour>"));
    EXPECT_EQ(Kml_All(after, "<name>Hole #([0-9]+)</name>"), (std::vector<std::string>{"1", "2"}));
    EXPECT_NE(after.find("<description>Club &amp; Course</description>"), std::string::npos);
    EXPECT_NE(after.find("<coordinates>-105.0,40.0,1609.2</coordinates>"), std::string::npos) << after;
}
