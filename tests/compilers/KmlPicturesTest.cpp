// Upright picture panels for Google Earth, run through the executor on a datasheet in degrees:
// each panel is a model placemark at its first end, turned along the panel and scaled to its
// length and height. Ends and lengths are checked against geod; unzip and xmllint read every
// archive and model.

#include "compilers/googleearth/GE_Pictures.h"

#include "core/Geometry.h"
#include "tests/compilers/Kml_Image_Env.h"

namespace {

// One model placemark as the document gives it.
struct TPanel {
    std::string name, mode;
    double lon, lat, altitude, heading, width, height;
};

std::vector<TPanel> Panels(const std::string& kml)
{
    const std::vector<std::string> names = Kml_All(kml, "<Placemark>\r\n<name>([^<]*)</name>"),
                                   modes = Kml_All(kml, "<altitudeMode>([^<]*)</altitudeMode>");
    const std::vector<double> lon = Kml_Numbers(kml, "longitude"), lat = Kml_Numbers(kml, "latitude"),
                              alt = Kml_Numbers(kml, "altitude"), heading = Kml_Numbers(kml, "heading"),
                              x = Kml_Numbers(kml, "x"), z = Kml_Numbers(kml, "z");
    std::vector<TPanel> p;
    for (std::size_t i = 0; i < names.size(); ++i)
        p.push_back({names[i], modes.at(i), lon.at(i), lat.at(i), alt.at(i), heading.at(i), x.at(i), z.at(i)});
    return p;
}

}  // namespace

class Kml_Pictures : public Kml_Image_Env {
protected:
    // The document after unzip and xmllint accept the archive, the document and the model; the
    // image and its model are packed once whatever the number of panels.
    std::string Kml()
    {
        const std::string kmz = project_folder + "out.kmz";
        EXPECT_EQ(RunProgram("unzip", {"-t", kmz}).exitCode, 0);
        const std::string entries = RunProgram("unzip", {"-Z1", kmz}).out;
        EXPECT_EQ(entries, "out.kml\nPhoto.png\nPhoto.png.dae\n");
        for (const char* entry : {"out.kml", "Photo.png.dae"}) {
            Write_Bytes(tmp.file(entry), RunProgram("unzip", {"-p", kmz, entry}).out);
            const TProgramResult lint = RunProgram("xmllint", {"--noout", tmp.file(entry)});
            EXPECT_EQ(lint.exitCode, 0) << entry << lint.err;
        }
        return RunProgram("unzip", {"-p", kmz, "out.kml"}).out;
    }
};

// 414 between absolute elevations scaled by OFFSET and EXAGGERATION (unset, 0 flattens the
// panel), named by the name cell or after the image; 416 a given height above the ground, always
// named after the image. Both run from the first end towards the second.
TEST_F(Kml_Pictures, PanelsBetweenTwoPoints)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("geod", "proj-bin");
    const std::string vpics2 = "[GE_VPICS_2]\nX1_COLUMN=2\nY1_COLUMN=3\nX2_COLUMN=4\nY2_COLUMN=5\nIMAGE_COLUMN=6\n"
                               "NAME_COLUMN=7\nZ1_COLUMN=8\nZ2_COLUMN=9\n";
    struct Case {
        const char* what;
        int command;
        std::string ini;
        double base, top;
        const char* mode;
        const char* first_name;
    } cases[] = {
        {"414 scaled", 414, vpics2 + "OFFSET=10\nEXAGGERATION=2\n", 220, 320, "absolute", "Gallery"},
        {"414 without exaggeration", 414, vpics2 + "OFFSET=10\n", 0, 0, "absolute", "Gallery"},
        {"416", 416, "[GE_VPICS_1]\nX1_COLUMN=2\nY1_COLUMN=3\nX2_COLUMN=4\nY2_COLUMN=5\nIMAGE_COLUMN=6\n"
                     "HEIGHT_COLUMN=8\n",
         0, 30, "relativeToGround", "Photo.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Open(c.command, c.ini);
        Sheet("xxxxttmm", {{"-105.2", "40.1", "-105.19", "40.105", photo, " Gallery ", c.command == 416 ? "30" : "100",
                            "150"},
                           {"-105.0", "40.3", "-105.0", "40.301", photo, "", c.command == 416 ? "30" : "100", "150"}});
        ASSERT_TRUE(Run(c.command, &sheet)) << ::testing::PrintToString(log.Lines);
        const std::vector<TPanel> p = Panels(Kml());
        ASSERT_EQ(p.size(), 2u);
        EXPECT_EQ(p[0].name, c.first_name);
        EXPECT_EQ(p[1].name, "Photo.png");
        const double ends[2][4] = {{-105.2, 40.1, -105.19, 40.105}, {-105.0, 40.3, -105.0, 40.301}};
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(p[i].mode, c.mode);
            EXPECT_EQ(p[i].lon, ends[i][0]);
            EXPECT_EQ(p[i].lat, ends[i][1]);
            EXPECT_NEAR(p[i].altitude, c.base, 1e-9);
            EXPECT_NEAR(p[i].height, c.top - c.base, 1e-9);
            const auto [azimuth, distance] =
                Geod_Inverse(ends[i][0], ends[i][1], ends[i][2], ends[i][3], "+a=6378137 +b=6378137");
            EXPECT_NEAR(p[i].width, distance, 1e-3);
            EXPECT_NEAR(std::fmod(p[i].heading + 90 + 720, 360), azimuth, 1e-6);
        }
    }
}

// 415: a panel of the row's width centred on the point along the azimuth, its ends width / 2
// either side by geod (UTM metres of the point's zone, so within the zone's scale error), the
// first end behind the centre; north and south of the equator, on and off the central meridian.
TEST_F(Kml_Pictures, CentredPanelSpansTheWidthAlongTheAzimuth)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("geod", "proj-bin");
    struct Case {
        double lon, lat, azimuth, width;
    } cases[] = {{-105, 40, 90, 100}, {-103.6, -30, 90, 100}, {-105.4, 41, 30, 60}, {12.3, 0, 0, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lon) + " " + std::to_string(c.lat) + " az " + std::to_string(c.azimuth));
        TearDown();
        SetUp();
        Open(415, "[GE_VPICS_3]\nX_COLUMN=2\nY_COLUMN=3\nWIDTH_COLUMN=4\nHEIGHT_COLUMN=5\nIMAGE_COLUMN=6\n"
                  "DIRECTION_COLUMN=7\n");
        Sheet("xxmmtn", {{std::to_string(c.lon), std::to_string(c.lat), std::to_string(c.width), "12", photo,
                          std::to_string(c.azimuth)}});
        ASSERT_TRUE(Run(415, &sheet)) << ::testing::PrintToString(log.Lines);
        const std::vector<TPanel> p = Panels(Kml());
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].name, "Photo.png");
        EXPECT_EQ(p[0].mode, "relativeToGround");
        EXPECT_EQ(p[0].altitude, 0);
        EXPECT_NEAR(p[0].height, 12, 1e-9);
        double x2 = 0, y2 = 0;
        Great_Circle_Destination(p[0].lon, p[0].lat, p[0].heading + 90, p[0].width, x2, y2);
        const auto [back_azimuth, back] = Geod_Inverse(c.lon, c.lat, p[0].lon, p[0].lat);
        const auto [ahead_azimuth, ahead] = Geod_Inverse(c.lon, c.lat, x2, y2);
        EXPECT_NEAR(back, c.width / 2, c.width / 2 * 1e-3);
        EXPECT_NEAR(ahead, c.width / 2, c.width / 2 * 1e-3);
        // Grid north departs from true north off the central meridian by under a degree here.
        EXPECT_NEAR(std::remainder(ahead_azimuth - c.azimuth, 360), 0, 1.0);
        EXPECT_NEAR(std::fmod(back_azimuth - ahead_azimuth + 720, 360), 180, 1e-3);
    }
    // On the central meridian grid and true north agree: azimuth 90 faces north or south exactly.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Panel_Ends(-105, 40, 90, 100, x1, y1, x2, y2);
    const auto [azimuth, distance] = Geod_Inverse(x1, y1, x2, y2);
    EXPECT_NEAR(azimuth, 90, 1e-3);
    EXPECT_NEAR(distance, 100, 0.05);
}

// 366: two unnamed panels of the row's width and height crossing at the point, west to east and
// south to north, each end half the width from the centre on the writer's sphere.
TEST_F(Kml_Pictures, NinetyDegreePanelsCrossAtThePoint)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("geod", "proj-bin");
    Open(366, "[GE_NINETY_DEGREE_IMAGES]\nX_COLUMN=2\nY_COLUMN=3\nWIDTH_COLUMN=4\nHEIGHT_COLUMN=5\nIMAGE_COLUMN=6\n");
    Sheet("xxmmt", {{"-105.1", "40.2", "20", "5", photo}, {"-104.9", "40.4", "8", "3", photo}});
    ASSERT_TRUE(Run(366, &sheet)) << ::testing::PrintToString(log.Lines);
    const std::vector<TPanel> p = Panels(Kml());
    ASSERT_EQ(p.size(), 4u);
    const double rows[2][4] = {{-105.1, 40.2, 20, 5}, {-104.9, 40.4, 8, 3}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const double* row = rows[i / 2];
        const bool west_east = i % 2 == 0;
        EXPECT_EQ(p[i].name, "");
        EXPECT_EQ(p[i].mode, "relativeToGround");
        EXPECT_EQ(p[i].altitude, 0);
        EXPECT_NEAR(p[i].height, row[3], 1e-9);
        EXPECT_NEAR(p[i].width, row[2], 1e-6);
        EXPECT_NEAR(p[i].heading, west_east ? 0 : -90, 1e-4);
        const auto [azimuth, distance] = Geod_Inverse(row[0], row[1], p[i].lon, p[i].lat, "+a=6378137 +b=6378137");
        EXPECT_NEAR(distance, row[2] / 2, 1e-6);
        EXPECT_NEAR(azimuth, west_east ? 270 : 180, 1e-4);
    }
}

// A panel whose image is missing is not written, and the warning names the file and the row.
TEST_F(Kml_Pictures, MissingImageIsNamed)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    Open(416, "[GE_VPICS_1]\nX1_COLUMN=2\nY1_COLUMN=3\nX2_COLUMN=4\nY2_COLUMN=5\nIMAGE_COLUMN=6\nHEIGHT_COLUMN=7\n");
    const std::string lost = tmp.file("pics/Lost.png");
    Sheet("xxxxtm",
          {{"-105.2", "40.1", "-105.19", "40.1", lost, "30"}, {"-105.2", "40.1", "-105.19", "40.1", photo, "30"}});
    ASSERT_TRUE(Run(416, &sheet)) << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(log.Has("Warning: The image file \"" + lost + "\" of row #1 does not exist"))
        << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(Panels(Kml()).size(), 1u);
}

// From a text file source the values come by their positions in the source's column list; the
// name key pointing outside the file gives no name, so the panel is named after its image.
TEST_F(Kml_Pictures, FileSourceByColumnPositions)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    Open(414, "[GE_VPICS_2]\nOFFSET=0\nEXAGGERATION=1\nDATA_SOURCE=1\nASCII_DELIMITER=32\nASCII_NAME_COLUMN=20\n"
              "ASCII_Z1_COLUMN=6\nASCII_Z2_COLUMN=7\n");
    TProjectUnitFields u = Project->Unit_Fields();
    u.UTMZone = 13;
    u.UTMDatum = 22;
    Project->Set_Unit_Fields(u);
    const std::string source = tmp.file("panels.txt");
    Write_Bytes(source, "500000 4500000 500100 4500000 " + photo + " 1500 1540\n");
    Write_Opt_String(nullptr, "GE_VPICS_2", "ASCII_FILE", source);
    ASSERT_TRUE(Run(414, &sheet)) << ::testing::PrintToString(log.Lines);
    const std::vector<TPanel> p = Panels(Kml());
    ASSERT_EQ(p.size(), 1u) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(p[0].name, "Photo.png");
    EXPECT_EQ(p[0].mode, "absolute");
    EXPECT_NEAR(p[0].altitude, 1500, 1e-9);
    EXPECT_NEAR(p[0].height, 40, 1e-9);
    EXPECT_NEAR(p[0].width, 100, 0.5);
    EXPECT_NEAR(p[0].lon, -105, 1e-9);
}
