// Draped, floating and time-spanned images and text labels for Google Earth, run through the
// executor on a datasheet in degrees: overlay names, extents, altitude modes, time spans, the
// one "location" marker of the floating series, and rows the commands must refuse. unzip and
// xmllint read every archive.

#include "compilers/googleearth/GE_Images.h"

#include "core/Geometry.h"
#include "tests/common/Cs2cs.h"
#include "tests/compilers/Kml_Image_Env.h"

class Kml_Images : public Kml_Image_Env {
protected:
    std::string Kml() { return Linted_Kml(); }
};

// Every image command on two rows: the first with a blank name cell is named after its file, the
// second by its trimmed name; corners go in as given (the second row's first corner lies north-east
// of its second), centred boxes surround their point; draped overlays are clamped, floating ones
// absolute at the row's elevation; only the floating series opens with one "location" marker, at
// the first image; the animations carry the rows' time spans and the OPACITY option.
TEST_F(Kml_Images, NamesExtentsModesAndTimeSpans)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("cs2cs", "proj-bin");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    const std::string second = Picture("Second.png");
    // x1 y1 x2 y2 (or width height in metres), file, name, start, end, elevation.
    const std::vector<std::vector<std::string>> rect_rows = {
        {"-105.2", "40.1", "-105.1", "40.2", photo, " ", "01/01/2001", "12/31/2001", "1800"},
        {"-104.9", "40.6", "-105.0", "40.5", second, "  Second ", "03/01/2002", "04/30/2002", "1900"}};
    const std::vector<std::vector<std::string>> centred_rows = {
        {"-105.2", "40.1", "200", "100", photo, "", "", "", "1800"},
        {"-105.0", "40.5", "400", "300", second, "Second", "", "", "1900"}};
    const std::string rect_kinds = "xxxxttddm", centred_kinds = "xxmmttddm";
    struct Case {
        int command;
        const char* ini;
        bool centred, floating, spanned;
    } cases[] = {
        {377, "[GE_PICS_1]\nFILE_NAME_COLUMN=6\nNAME_COLUMN=7\n[GE_DRAPE_ANIMATION]\nSW_X_COLUMN=2\nSW_Y_COLUMN=3\n"
              "NE_X_COLUMN=4\nNE_Y_COLUMN=5\nSTART_DATE_COLUMN=8\nEND_DATE_COLUMN=9\nOPACITY=40\n",
         false, false, true},
        {378, "[GE_PICS_1]\nFILE_NAME_COLUMN=6\nNAME_COLUMN=7\n[GE_PICS_2]\nX_COLUMN=2\nY_COLUMN=3\n"
              "[GE_PICS_4]\nWIDTH_COLUMN=4\nHEIGHT_COLUMN=5\n",
         true, false, false},
        {379, "[GE_PICS_1]\nFILE_NAME_COLUMN=6\nNAME_COLUMN=7\n[GE_PICS_3]\nX1_COLUMN=2\nY1_COLUMN=3\nX2_COLUMN=4\n"
              "Y2_COLUMN=5\n",
         false, false, false},
        {380, "[GE_PICS_1]\nFILE_NAME_COLUMN=6\nNAME_COLUMN=7\n[GE_PICS_3]\nX1_COLUMN=2\nY1_COLUMN=3\nX2_COLUMN=4\n"
              "Y2_COLUMN=5\n[GE_FLOAT_ANIMATION]\nSTART_DATE_COLUMN=8\nEND_DATE_COLUMN=9\nELEVATION_COLUMN=10\n"
              "OPACITY=40\n",
         false, true, true},
        {381, "[GE_PICS_1]\nFILE_NAME_COLUMN=6\nNAME_COLUMN=7\n[GE_PICS_2]\nX_COLUMN=2\nY_COLUMN=3\n"
              "[GE_PICS_4]\nWIDTH_COLUMN=4\nHEIGHT_COLUMN=5\n[GE_FLOAT_CENTERED_IMAGES]\nELEVATION_COLUMN=10\n",
         true, true, false},
        {382, "[GE_PICS_1]\nFILE_NAME_COLUMN=6\nNAME_COLUMN=7\n[GE_PICS_3]\nX1_COLUMN=2\nY1_COLUMN=3\nX2_COLUMN=4\n"
              "Y2_COLUMN=5\n[GE_FLOAT_RECT_IMAGES]\nELEVATION_COLUMN=10\n",
         false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        TearDown();
        SetUp();
        Save_Picture(second);
        Open(c.command, c.ini);
        Sheet(c.centred ? centred_kinds : rect_kinds, c.centred ? centred_rows : rect_rows);
        ASSERT_TRUE(Run(c.command, &sheet)) << ::testing::PrintToString(log.Lines);
        const std::string kml = Kml();
        const std::string entries = Entries();
        EXPECT_NE(entries.find("Photo.png\n"), std::string::npos) << entries;
        EXPECT_NE(entries.find("Second.png\n"), std::string::npos) << entries;
        EXPECT_EQ(Kml_All(kml, "<GroundOverlay>\r\n<name>([^<]*)</name>"),
                  (std::vector<std::string>{"Photo.png", "Second"}));
        EXPECT_EQ(Kml_Count(kml, "<altitudeMode>clampToGround</altitudeMode>"), c.floating ? 0u : 2u);
        const std::vector<double> west = Kml_Numbers(kml, "west"), east = Kml_Numbers(kml, "east"),
                                  south = Kml_Numbers(kml, "south"), north = Kml_Numbers(kml, "north");
        ASSERT_EQ(west.size(), 2u) << kml;
        if (c.centred) {
            // The box is width by height metres about the point in UTM zone 13, by cs2cs.
            const auto utm = Cs2cs("+proj=longlat +ellps=WGS84", "+proj=utm +zone=13 +ellps=WGS84",
                                   {{west[0], south[0]}, {east[0], north[0]}, {west[1], south[1]}, {east[1], north[1]},
                                    {-105.2, 40.1}, {-105.0, 40.5}});
            ASSERT_EQ(utm.size(), 6u);
            for (std::size_t i = 0; i < 2; ++i) {
                const auto& row = centred_rows[i];
                const auto& sw = utm[2 * i];
                const auto& ne = utm[2 * i + 1];
                const auto& centre = utm[4 + i];
                EXPECT_NEAR(ne.first - sw.first, std::stod(row[2]), 1e-3);
                EXPECT_NEAR(ne.second - sw.second, std::stod(row[3]), 1e-3);
                EXPECT_NEAR((sw.first + ne.first) / 2, centre.first, 1e-3);
                EXPECT_NEAR((sw.second + ne.second) / 2, centre.second, 1e-3);
            }
        } else {
            for (std::size_t i = 0; i < 2; ++i) {
                const auto& row = rect_rows[i];
                EXPECT_EQ(west[i], std::stod(row[0]));
                EXPECT_EQ(south[i], std::stod(row[1]));
                EXPECT_EQ(east[i], std::stod(row[2]));
                EXPECT_EQ(north[i], std::stod(row[3]));
            }
        }
        if (c.floating) {
            const std::vector<double> altitudes = Kml_Numbers(kml, "altitude");
            EXPECT_EQ(altitudes, (std::vector<double>{1800, 1900})) << kml;
        }
        const bool marker = c.floating && !c.spanned;
        EXPECT_EQ(Kml_Count(kml, "<Folder>\r\n<name>location</name>"), marker ? 1u : 0u) << kml;
        if (marker) {
            const std::size_t at = kml.find("<Folder>\r\n<name>location</name>");
            ASSERT_LT(at, kml.find("<GroundOverlay>")) << "the marker comes before the first image";
            const std::size_t from = kml.find("<coordinates>", at);
            const auto ring = Kml_Tuples(kml.substr(from + 13, kml.find("</coordinates>", from) - from - 13));
            ASSERT_EQ(ring.size(), 38u);
            const double cx = c.centred ? -105.2 : -105.15, cy = c.centred ? 40.1 : 40.15;
            for (const auto& [x, y] : ring) EXPECT_NEAR(Great_Circle_Distance(cx, cy, x, y), 1.0, 1e-6);
        }
        if (c.spanned) {
            EXPECT_EQ(Kml_All(kml, "<begin>([^<]*)</begin>"),
                      (std::vector<std::string>{"2001-01-01T00:00:00Z", "2002-03-01T00:00:00Z"}));
            EXPECT_EQ(Kml_All(kml, "<end>([^<]*)</end>"),
                      (std::vector<std::string>{"2001-12-31T00:00:00Z", "2002-04-30T00:00:00Z"}));
        } else {
            EXPECT_EQ(Kml_Count(kml, "<TimeSpan>"), 0u);
        }
        const std::string colour = c.spanned ? "66FFFFFF" : "FFFFFFFF";
        EXPECT_EQ(Kml_All(kml, "<GroundOverlay>[\\s\\S]*?<color>([^<]*)</color>"),
                  (std::vector<std::string>{colour, colour}));
    }
}

// Without OPACITY in the settings the animations are written fully transparent.
TEST_F(Kml_Images, AnimationOpacityDefaultsToZero)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    Open(377, "[GE_PICS_1]\nFILE_NAME_COLUMN=6\nNAME_COLUMN=7\n[GE_DRAPE_ANIMATION]\nSW_X_COLUMN=2\nSW_Y_COLUMN=3\n"
              "NE_X_COLUMN=4\nNE_Y_COLUMN=5\nSTART_DATE_COLUMN=8\nEND_DATE_COLUMN=9\n");
    Sheet("xxxxttdd", {{"-105.2", "40.1", "-105.1", "40.2", photo, "", "01/01/2001", "12/31/2001"}});
    ASSERT_TRUE(Run(377, &sheet)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(Kml_All(Kml(), "<GroundOverlay>[\\s\\S]*?<color>([^<]*)</color>"), std::vector<std::string>{"00FFFFFF"});
}

// Rows an image command cannot place: unreadable dates name the field and the row; a missing image
// is named with its row, as a warning in a desktop run and as an error in a batch run; the good
// row is still written.
TEST_F(Kml_Images, BadDatesAndMissingImagesAreNamed)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    for (const bool batch : {false, true}) {
        SCOPED_TRACE(batch ? "batch" : "desktop");
        TearDown();
        SetUp();
        Open(377, "[GE_PICS_1]\nFILE_NAME_COLUMN=6\nNAME_COLUMN=7\n[GE_DRAPE_ANIMATION]\nSW_X_COLUMN=2\n"
                  "SW_Y_COLUMN=3\nNE_X_COLUMN=4\nNE_Y_COLUMN=5\nSTART_DATE_COLUMN=8\nEND_DATE_COLUMN=9\n");
        dna->Set_Batch_Mode(batch);
        const std::string lost = Picture("Lost.png");
        Sheet("xxxxttdd", {{"-105.2", "40.1", "-105.1", "40.2", photo, "Early", "someday", "12/31/2001"},
                           {"-105.2", "40.1", "-105.1", "40.2", photo, "Late", "01/01/2001", ""},
                           {"-105.2", "40.1", "-105.1", "40.2", lost, "Lost", "01/01/2001", "12/31/2001"},
                           {"-105.2", "40.1", "-105.1", "40.2", photo, "Good", "01/01/2001", "12/31/2001"}});
        const bool ok = Run(377, &sheet);
        dna->Set_Batch_Mode(false);
        ASSERT_TRUE(ok) << ::testing::PrintToString(log.Lines);
        EXPECT_TRUE(log.Has("Error: Bad starting date (\"someday\") within row #1."))
            << ::testing::PrintToString(log.Lines);
        EXPECT_TRUE(log.Has("Error: Bad ending date (\"\") within row #2.")) << ::testing::PrintToString(log.Lines);
        const std::string missing = std::string(batch ? "Error: " : "Warning: ") + "The image file \"" + lost +
                                    "\" of row #3 does not exist";
        EXPECT_TRUE(log.Has(missing)) << ::testing::PrintToString(log.Lines);
        EXPECT_EQ(Kml_All(Kml(), "<GroundOverlay>\r\n<name>([^<]*)</name>"), std::vector<std::string>{"Good"});
    }
}

// Labels: the row's text as a transparent PNG in the row's own colour, centred on the point, one
// text line as tall as the row's size; a two-line text is twice as tall.
TEST_F(Kml_Images, RasterLabelsTakeColourAndSizeFromTheRow)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    Open(409, "[GE_RASTER_LABELS]\nX_COLUMN=2\nY_COLUMN=3\nLABEL_COLUMN=4\nCOLOR_COLUMN=5\nSIZE_COLUMN=6\n");
    Sheet("xxttm", {{"-105.2", "40.1", "Well", "255", "10"}, {"-105.0", "40.3", "North^Well", "16711680", "20"}});
    ASSERT_TRUE(Run(409, &sheet)) << ::testing::PrintToString(log.Lines);
    const std::string kml = Kml();
    EXPECT_EQ(Kml_All(kml, "<GroundOverlay>\r\n<name>([^<]*)</name>"), (std::vector<std::string>{"Label", "Label"}));
    EXPECT_EQ(Kml_All(kml, "<GroundOverlay>[\\s\\S]*?<color>([^<]*)</color>"),
              (std::vector<std::string>{"FF0000FF", "FFFF0000"}));
    EXPECT_EQ(Kml_Count(kml, "<altitudeMode>clampToGround</altitudeMode>"), 2u);
    const std::vector<double> west = Kml_Numbers(kml, "west"), east = Kml_Numbers(kml, "east"),
                              south = Kml_Numbers(kml, "south"), north = Kml_Numbers(kml, "north");
    ASSERT_EQ(west.size(), 2u);
    const double xs[] = {-105.2, -105.0}, ys[] = {40.1, 40.3};
    double heights[2] = {};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR((west[i] + east[i]) / 2, xs[i], 1e-6);
        EXPECT_NEAR((south[i] + north[i]) / 2, ys[i], 1e-6);
        heights[i] = Great_Circle_Distance(xs[i], south[i], xs[i], north[i]);
    }
    // On the ground within the metric frame's scale error; two lines of size 20 are four of size 10.
    EXPECT_NEAR(heights[0], 10, 0.2);
    EXPECT_NEAR(heights[1] / heights[0], 4, 0.02);
    const std::string entries = Entries();
    EXPECT_NE(entries.find("Well.png"), std::string::npos) << entries;
}

// The floating images read the skirt options of section GE: a box of four filled panels in the
// fill colour, or one post in the line colour and thickness, from the ground to the image; the
// skirt switch off writes none.
TEST_F(Kml_Images, FloatingImagesTakeTheirSkirtFromTheOptions)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    const std::string columns = "[GE_PICS_1]\nFILE_NAME_COLUMN=6\nNAME_COLUMN=7\n[GE_PICS_3]\nX1_COLUMN=2\n"
                                "Y1_COLUMN=3\nX2_COLUMN=4\nY2_COLUMN=5\n[GE_FLOAT_RECT_IMAGES]\nELEVATION_COLUMN=8\n"
                                "[GE_PICS_2]\nX_COLUMN=2\nY_COLUMN=3\n[GE_PICS_4]\nWIDTH_COLUMN=4\nHEIGHT_COLUMN=5\n"
                                "[GE_FLOAT_CENTERED_IMAGES]\nELEVATION_COLUMN=8\n";
    struct Case {
        const char* what;
        int command;
        const char* ini;
        std::vector<std::string> names;
        const char* colour;
    } cases[] = {
        {"box", 382, "[GE]\nIMAGE_SKIRT=1\nIMAGE_SKIRT_TYPE=0\nIMAGE_SKIRT_FILL_PANELS=1\nIMAGE_SKIRT_FILL_COLOR=65280\n"
                     "IMAGE_SKIRT_LINE_COLOR=255\nIMAGE_SKIRT_LINE_THICKNESS=2\n",
         {"W", "N", "E", "S"}, "<color>FF00FF00</color>\r\n<outline>1</outline>\r\n<fill>1</fill>"},
        {"post", 381, "[GE]\nIMAGE_SKIRT=1\nIMAGE_SKIRT_TYPE=2\nIMAGE_SKIRT_LINE_COLOR=255\n"
                      "IMAGE_SKIRT_LINE_THICKNESS=3\n",
         {"Mid"}, "<color>FF0000FF</color>\r\n<width>3</width>"},
        {"off", 382, "[GE]\nIMAGE_SKIRT=0\nIMAGE_SKIRT_TYPE=2\n", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Open(c.command, columns + c.ini);
        Sheet(c.command == 382 ? "xxxxttm" : "xxmmttm", {{"-105.2", "40.1", c.command == 382 ? "-105.1" : "200", c.command == 382 ? "40.2" : "100",
                           photo, "P", "1800"}});
        ASSERT_TRUE(Run(c.command, &sheet)) << ::testing::PrintToString(log.Lines);
        const std::string kml = Kml();
        const std::size_t skirt = kml.find("<Folder>\r\n<name>Skirt</name>");
        ASSERT_EQ(skirt == std::string::npos, c.names.empty()) << kml;
        if (c.names.empty()) continue;
        const std::string folder = kml.substr(skirt);
        EXPECT_EQ(Kml_All(folder, "<Placemark>\r\n<name>([^<]*)</name>"), c.names);
        EXPECT_EQ(Kml_Count(folder, c.colour), c.names.size()) << folder;
        // Every vertex on the ground or at the image's elevation, both present.
        std::set<std::string> heights;
        for (const std::string& tuple : Kml_All(folder, "<coordinates>\r\n([\\s\\S]*?)</coordinates>"))
            for (const std::string& z : Kml_All(tuple, "[-0-9.E]+,[-0-9.E]+,([-0-9.E]+)")) heights.insert(z);
        EXPECT_EQ(heights, (std::set<std::string>{"0", "1800"}));
    }
}
