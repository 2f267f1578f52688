// Pipes and parabolic arcs for Google Earth, run through the executor on a datasheet in UTM
// zone 13. Tubes are read back from the KML: each tube is an unnamed folder of facets and two
// caps, and a cone's far cap shrinks to one point. Outside readers check every archive.

#include "compilers/googleearth/GE_Pipes.h"

#include "core/Geometry.h"
#include "tests/compilers/Kml_Command_Env.h"

#include <regex>

class Kml_Pipes : public Kml_Command_Env {};

// The pipeline, the arcs of tubes and cones, and the arc as one polyline: how many tubes, and
// which of them are cones.
TEST_F(Kml_Pipes, TubesAndConesPerCommand)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    const std::vector<std::string> arc = {"500000", "4500000", "506000", "4500000", "Arc", "255", "300", "20"};
    struct Case {
        const char* what;
        int command;
        const char* ini;
        std::vector<std::vector<std::string>> rows;
        const char* kinds;
    } cases[] = {
        {"pipeline of one row", 400, "[GE_PIPELINE]\nX_COLUMN=2\nY_COLUMN=3\nRADIUS=5\nCOLOR=255\n",
         {{"500000", "4500000"}}, ""},
        {"pipeline of two rows", 400, "[GE_PIPELINE]\nX_COLUMN=2\nY_COLUMN=3\nRADIUS=5\nCOLOR=255\n",
         {{"500000", "4500000"}, {"501000", "4500500"}}, "T"},
        {"pipeline smoothed", 400, "[GE_PIPELINE]\nX_COLUMN=2\nY_COLUMN=3\nRADIUS=5\nSMOOTHING=2\n",
         {{"500000", "4500000"}, {"501000", "4500500"}, {"502000", "4500000"}}, "TT"},
        {"tubes, one segment", 396, "[GE]\nSEGMENTS=1\n", {arc}, "T"},
        {"cones, one segment, interval 0", 394, "[GE]\nSEGMENTS=1\nCONE_INTERVAL=0\n", {arc}, "C"},
        {"cones, interval 2", 394, "[GE]\nSEGMENTS=6\nCONE_INTERVAL=2\n", {arc}, "TTCTTC"},
        {"tubes, six segments", 396, "[GE]\nSEGMENTS=6\n", {arc}, "TTTTTT"},
        {"polyline", 395, "[GE]\nSEGMENTS=4\n[GE_PARABOLIC_POLYLINES]\nPLOT_POLYLINE=1\nTHICKNESS=2\n", {arc}, ""},
    };
    const std::string columns = "[GE_PARABOLAS]\nX1_COLUMN=2\nY1_COLUMN=3\nX2_COLUMN=4\nY2_COLUMN=5\n"
                                "NAME_COLUMN=6\nCOLOR_COLUMN=7\nHEIGHT_COLUMN=8\nRADIUS_COLUMN=9\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Open(c.command, columns + c.ini);
        TSuperGrid s(Generic_Personality);
        Utm_Sheet(s);
        Fill(s, c.rows);
        ASSERT_TRUE(Run(c.command, &s)) << ::testing::PrintToString(log.Lines);
        const std::string kinds = c.kinds;
        const std::string kml = Checked_Kml(kinds.empty() && c.command != 395 ? "" : c.command == 395 ? "LINESTRING"
                                                                                                      : "POLYGON");
        EXPECT_EQ(Tube_Kinds(kml), kinds) << kml;
        if (c.command == 400 && !kinds.empty()) {
            // The axis one radius above the ground.
            EXPECT_NE(kml.find("<altitudeMode>relativeToGround</altitudeMode>"), std::string::npos);
        }
        if (c.command == 395) {
            // Five vertices: the ends on the ground, the middle one at the row's height.
            const std::regex vertex("([-0-9.E]+),([-0-9.E]+),([-0-9.E]+)\r\n");
            std::vector<double> z;
            for (auto it = std::sregex_iterator(kml.begin(), kml.end(), vertex); it != std::sregex_iterator(); ++it)
                z.push_back(std::stod((*it)[3]));
            ASSERT_EQ(z.size(), 5u) << kml;
            EXPECT_NEAR(z[0], 0, 1e-6);
            EXPECT_NEAR(z[2], 300, 1e-3);
            EXPECT_NEAR(z[4], 0, 1e-6);
            EXPECT_GT(z[1], 0);
            EXPECT_LT(z[1], 300);
            EXPECT_NEAR(z[1], z[3], 1e-3);
        }
    }
}

// 401: one folder of tubes per row along its vertex file, the pipe one radius above the ground;
// a row naming a missing file is refused with an error naming it.
TEST_F(Kml_Pipes, PipelinesFromVertexFiles)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    Open(401, "[GE_PIPELINES]\nFILE_COLUMN=2\nNAME_COLUMN=3\nCOLOR_COLUMN=4\nRADIUS_COLUMN=5\nELEVATION_MODE=0\n");
    TSuperGrid vertices(Generic_Personality);
    Utm_Sheet(vertices);
    vertices.Define_Column(4, "Z", ctZVALUE, Linear_Meters, taRightJustify);
    Fill(vertices, {{"500000", "4500000", "100"}, {"501000", "4500000", "100"}, {"501000", "4501000", "100"}});
    const std::string file = project_folder + "route.vndat";
    ASSERT_TRUE(vertices.XML_Save(file, false));
    Fill(sheet, {{file, "Route", "65280", "7"}, {project_folder + "missing.vndat", "Lost", "255", "7"}});
    ASSERT_TRUE(Run(401, &sheet)) << ::testing::PrintToString(log.Lines);
    const std::string kml = Checked_Kml("POLYGON");
    EXPECT_EQ(Tube_Kinds(kml), "TT") << kml;
    EXPECT_NE(kml.find("<Folder>\r\n<name>Route</name>"), std::string::npos) << kml;
    EXPECT_EQ(kml.find("<name>Lost</name>"), std::string::npos) << kml;
    // Z is the radius, not the file's elevations.
    EXPECT_EQ(kml.find(",100\r\n"), std::string::npos) << kml;
    EXPECT_TRUE(log.Has("missing.vndat")) << ::testing::PrintToString(log.Lines);
}

// A SEGMENTS value below 1 fails the run before any row, naming the option; an arc whose two
// points coincide is skipped with a warning naming the row, and the others are drawn.
TEST_F(Kml_Pipes, BadSegmentsAndCoincidentPoints)
{
    REQUIRE_TOOL("unzip");
    const std::string columns = "[GE_PARABOLAS]\nX1_COLUMN=2\nY1_COLUMN=3\nX2_COLUMN=4\nY2_COLUMN=5\n"
                                "NAME_COLUMN=6\nCOLOR_COLUMN=7\nHEIGHT_COLUMN=8\nRADIUS_COLUMN=9\n";
    for (const int command : {394, 395, 396}) {
        for (const char* segments : {"0", "-3"}) {
            SCOPED_TRACE(std::to_string(command) + " SEGMENTS=" + segments);
            TearDown();
            SetUp();
            Open(command, columns + "[GE]\nSEGMENTS=" + segments + "\n");
            TSuperGrid s(Generic_Personality);
            Utm_Sheet(s);
            Fill(s, {{"500000", "4500000", "506000", "4500000", "Arc", "255", "300", "20"}});
            EXPECT_FALSE(Run(command, &s));
            EXPECT_TRUE(log.Has("SEGMENTS")) << ::testing::PrintToString(log.Lines);
            EXPECT_FALSE(std::filesystem::exists(project_folder + "out.kmz"));
        }
    }

    TearDown();
    SetUp();
    Open(396, columns + "[GE]\nSEGMENTS=3\n");
    TSuperGrid s(Generic_Personality);
    Utm_Sheet(s);
    Fill(s, {{"500000", "4500000", "506000", "4500000", "Arc", "255", "300", "20"},
             {"502000", "4502000", "502000", "4502000", "Dot", "255", "300", "20"}});
    ASSERT_TRUE(Run(396, &s)) << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(log.Has("Warning: Row #2")) << ::testing::PrintToString(log.Lines);
    const std::string kml = RunProgram("unzip", {"-p", project_folder + "out.kmz", "out.kml"}).out;
    EXPECT_EQ(Tube_Kinds(kml), "TTT") << kml;
    EXPECT_EQ(kml.find("<name>Dot</name>"), std::string::npos) << kml;
}

// The arc's vertices: Segments + 1 of them from the first point to the second.
TEST(Parabolic_Arc, EndsAndVertexCount)
{
    const xy_type P1{-105, 40}, P2{-104.9, 40.05};
    for (const int segments : {1, 2, 7, 50}) {
        SCOPED_TRACE(segments);
        const std::vector<xyz_type> arc = Parabolic_Arc(P1, P2, 250, segments);
        ASSERT_EQ(arc.size(), static_cast<std::size_t>(segments) + 1);
        EXPECT_EQ(arc.front().X, P1.X);
        EXPECT_EQ(arc.front().Y, P1.Y);
        EXPECT_LT(Great_Circle_Distance_XY({arc.back().X, arc.back().Y}, P2), 1e-3);
        EXPECT_EQ(arc.front().Z, 0);
        EXPECT_NEAR(arc.back().Z, 0, 1e-6);
        for (const xyz_type& v : arc) EXPECT_LE(v.Z, 250 + 1e-9);
    }
}
