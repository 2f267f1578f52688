// Cylinders, cones, tubes and strike-and-dip glyphs for Google Earth, run through the executor.

#include "compilers/googleearth/GE_Glyphs.h"

#include "core/Geometry.h"
#include "tests/compilers/Kml_Command_Env.h"

#include <regex>

namespace {

// The longitude, latitude and altitude of every vertex of one coordinates block.
std::vector<xyz_type> Block_Points(const std::string& kml, std::size_t block)
{
    std::vector<xyz_type> out;
    std::size_t b = kml.find("<coordinates>\r\n");
    for (std::size_t i = 0; i < block && b != std::string::npos; ++i) b = kml.find("<coordinates>\r\n", b + 1);
    if (b == std::string::npos) return out;
    const std::string text = kml.substr(b + 15, kml.find("</coordinates>", b) - b - 15);
    const std::regex vertex("([-0-9.E]+),([-0-9.E]+),([-0-9.E]+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), vertex); it != std::sregex_iterator(); ++it)
        out.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])});
    return out;
}

// Half the widest chord of a ring.
double Ring_Radius(const std::vector<xyz_type>& ring)
{
    double widest = 0;
    for (const xyz_type& a : ring)
        for (const xyz_type& b : ring) widest = std::max(widest, Great_Circle_Distance(a.X, a.Y, b.X, b.Y));
    return widest / 2;
}

}  // namespace

class Kml_Glyphs : public Kml_Command_Env {};

// 374 stands cylinders, 373 cones with the apex on the ground (DOWNWARDS) or at the top; each
// reaches the height above the ground.
TEST_F(Kml_Glyphs, CylindersAndCones)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    struct Case {
        int command;
        const char* downwards;
        bool point_at_ground, point_at_top;
    } cases[] = {{374, "0", false, false}, {374, "1", false, false}, {373, "1", true, false}, {373, "0", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " DOWNWARDS=" + c.downwards);
        TearDown();
        SetUp();
        Open(c.command, std::string("[GE]\nX_COLUMN=2\nY_COLUMN=3\n[GE_CONES]\nDOWNWARDS=") + c.downwards +
                            "\n[GE_C]\nRADIUS_SCHEME=0\nRADIUS=10\nHEIGHT_SCHEME=0\nHEIGHT=50\nFILL_SCHEME=1\n"
                            "FILL_COLOR=255\nOpacity=100\n");
        Utm_Sheet(sheet);
        Fill(sheet, {{"500000", "4500000"}});
        ASSERT_TRUE(Run(c.command, &sheet)) << ::testing::PrintToString(log.Lines);
        const std::string kml = Checked_Kml("POLYGON");
        const auto caps = Tube_Caps(kml);
        ASSERT_EQ(caps.size(), 1u) << kml;
        EXPECT_EQ(caps[0].first == 1, c.point_at_ground);
        EXPECT_EQ(caps[0].second == 1, c.point_at_top);
        EXPECT_NE(kml.find("<altitudeMode>relativeToGround</altitudeMode>"), std::string::npos);
        EXPECT_NE(kml.find("FF0000FF"), std::string::npos) << kml;
        // The caps at 0 and 50 m.
        std::set<double> z;
        for (const std::string& tail : {std::string(",0\r\n"), std::string(",50\r\n")})
            if (kml.find(tail) != std::string::npos) z.insert(std::stod(tail.substr(1)));
        EXPECT_EQ(z.size(), 2u) << kml;
    }
}

// Radius scheme 2 maps the value column onto RADIUS_MIN .. RADIUS_MAX; a constant column gives
// every glyph the minimum. Scheme 1 takes the column in metres.
TEST_F(Kml_Glyphs, RadiusSchemes)
{
    REQUIRE_TOOL("unzip");
    struct Case {
        const char* scheme;
        std::vector<std::string> values;
        std::vector<double> radii;
    } cases[] = {
        {"2", {"10", "20", "30"}, {5, 15, 25}},
        {"2", {"7", "7"}, {5, 5}},
        {"1", {"3", "12"}, {3, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("scheme ") + c.scheme + " first value " + c.values[0]);
        TearDown();
        SetUp();
        Open(374, std::string("[GE]\nX_COLUMN=2\nY_COLUMN=3\n[GE_C]\nRADIUS_SCHEME=") + c.scheme +
                      "\nRADIUS_Z_COLUMN=4\nRADIUS_COLUMN=4\nRADIUS_MIN=5\nRADIUS_MAX=25\nHEIGHT_SCHEME=0\n"
                      "HEIGHT=100\nOpacity=100\n");
        TSuperGrid s(Generic_Personality);
        Utm_Sheet(s);
        s.Define_Column(4, "R", ctZVALUE, Linear_Meters, taRightJustify);
        std::vector<std::vector<std::string>> rows;
        for (std::size_t i = 0; i < c.values.size(); ++i)
            rows.push_back({std::to_string(500000 + 1000 * static_cast<int>(i)), "4500000", c.values[i]});
        Fill(s, rows);
        ASSERT_TRUE(Run(374, &s)) << ::testing::PrintToString(log.Lines);
        const std::string kml = RunProgram("unzip", {"-p", project_folder + "out.kmz", "out.kml"}).out;
        const std::size_t blocks_per_tube = [&] {
            std::size_t n = 0;
            for (std::size_t b = kml.find("<coordinates>"); b != std::string::npos; b = kml.find("<coordinates>", b + 1))
                ++n;
            return n / c.values.size();
        }();
        for (std::size_t i = 0; i < c.radii.size(); ++i) {
            // The bottom cap is the second last block of each tube.
            const double r = Ring_Radius(Block_Points(kml, (i + 1) * blocks_per_tube - 2));
            EXPECT_NEAR(r, c.radii[i], 0.02 * c.radii[i]) << i;
        }
    }
}

// Fill scheme 3 colours by the spectrum over the value column; a constant column gives every
// glyph the colour at the start of the spectrum.
TEST_F(Kml_Glyphs, SpectrumFillOverAConstantColumn)
{
    REQUIRE_TOOL("unzip");
    auto colours = [&](const std::vector<std::string>& values) {
        TearDown();
        SetUp();
        Open(374, "[GE]\nX_COLUMN=2\nY_COLUMN=3\n[GE_C]\nRADIUS_SCHEME=0\nRADIUS=10\nHEIGHT_SCHEME=0\nHEIGHT=20\n"
                  "FILL_SCHEME=3\nFILL_Z_COLUMN=4\nOpacity=100\n");
        TSuperGrid s(Generic_Personality);
        Utm_Sheet(s);
        std::vector<std::vector<std::string>> rows;
        for (std::size_t i = 0; i < values.size(); ++i)
            rows.push_back({std::to_string(500000 + 1000 * static_cast<int>(i)), "4500000", values[i]});
        Fill(s, rows);
        EXPECT_TRUE(Run(374, &s)) << ::testing::PrintToString(log.Lines);
        const std::string kml = RunProgram("unzip", {"-p", project_folder + "out.kmz", "out.kml"}).out;
        // The first fill colour of each tube.
        std::vector<std::string> out;
        for (std::size_t at = kml.find(Tube_Start); at != std::string::npos; at = kml.find(Tube_Start, at + 1)) {
            const std::size_t c = kml.find("<PolyStyle>\r\n<color>", at);
            out.push_back(kml.substr(c + 22, 8));
        }
        return out;
    };
    const std::vector<std::string> spread = colours({"7", "9"});
    ASSERT_EQ(spread.size(), 2u);
    EXPECT_NE(spread[0], spread[1]);
    EXPECT_EQ(colours({"7", "7"}), (std::vector<std::string>{spread[0], spread[0]}));
}

// The strike of a direction cell, and the dip direction of its disk.
TEST(Strike_And_Dip, DirectionsAndDeclination)
{
    struct Case {
        double direction, declination;
        bool is_strike;
        double strike, disk_dip_direction;
    } cases[] = {
        {30, 0, false, -60, 30},   // a dip direction, the negative strike kept
        {30, 0, true, 30, 120},
        {300, 0, true, 300, 30},   // 390 folded
        {30, 10, false, -50, 40},  // the declination first
        {30, 10, true, 40, 130},
        {355, 10, true, 5, 95},    // 365 folded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        const double strike = Strike_Of_Direction(c.direction, c.declination, c.is_strike);
        EXPECT_DOUBLE_EQ(strike, c.strike);
        EXPECT_DOUBLE_EQ(Disk_Dip_Direction(strike), c.disk_dip_direction);
    }
}

// 376: the icon of the plane (dipping, vertical, horizontal) turned to its strike; a horizontal
// plane has heading 0 whatever its direction. DECLINATION turns every heading.
TEST_F(Kml_Glyphs, StrikeAndDipSymbols)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    struct Case {
        const char* general;
        std::vector<std::string> headings;
    } cases[] = {
        {"DIRECTION_IS_STRIKE=0\nDECLINATION=0\n", {"-60", "0", "210"}},
        {"DIRECTION_IS_STRIKE=1\nDECLINATION=0\n", {"30", "0", "300"}},
        {"DIRECTION_IS_STRIKE=1\nDECLINATION=10\n", {"40", "0", "310"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.general);
        TearDown();
        SetUp();
        Open(376, std::string("[GE_STRIKE_DIP]\nX_COLUMN=2\nY_COLUMN=3\nDIRECTION_COLUMN=4\nDIP_COLUMN=5\n"
                              "DIPPING_PLANE_SYMBOL=1\nVERTICAL_PLANE_SYMBOL=2\nHORIZONTAL_PLANE_SYMBOL=3\n"
                              "[GE]\nSYMBOL_SCALE=1\nLABEL_SIZE=1\n[GENERAL]\n") +
                      c.general);
        TSuperGrid s(Generic_Personality);
        s.Unitz.XY_Units = XY_UTM_Meters;
        s.Unitz.UTM_Zone = 13;
        s.Unitz.DatumIdx = 22;
        for (int col : {2, 3}) s.Define_Column(col, "C", ctXY, XY_UTM_Meters, taRightJustify);
        Fill(s, {{"500000", "4500000", "30", "45"}, {"501000", "4500000", "30", "0"}, {"502000", "4500000", "300", "90"}});
        ASSERT_TRUE(Run(376, &s)) << ::testing::PrintToString(log.Lines);
        const std::string kml = Checked_Kml("POINT");
        const std::regex style("<heading>([-0-9.E]+)</heading>\r\n<Icon>\r\n<href>(000[0-9]).png</href>");
        std::vector<std::string> headings, icons;
        for (auto it = std::sregex_iterator(kml.begin(), kml.end(), style); it != std::sregex_iterator(); ++it) {
            headings.push_back((*it)[1]);
            icons.push_back((*it)[2]);
        }
        EXPECT_EQ(headings, c.headings) << kml;
        EXPECT_EQ(icons, (std::vector<std::string>{"0001", "0003", "0002"})) << kml;
    }
}

// 375 lays a "Disk" per row; 412 a tube per row, white and unnamed without those cells.
TEST_F(Kml_Glyphs, DisksAndTubes)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    struct Case {
        int command;
        const char* ini;
        std::vector<std::string> row;
        const char* fragment;
    } cases[] = {
        {375,
         "[GE_STRIKE_DIP]\nX_COLUMN=2\nY_COLUMN=3\nDIRECTION_COLUMN=6\nDIP_COLUMN=7\n[DISKS]\nUNIFORM_RADIUS=1\n"
         "RADIUS=20\nUNIFORM_THICKNESS=1\nTHICKNESS=2\nUNIFORM_COLOR=1\nCOLOR=65280\n",
         {"500000", "4500000", "", "", "30", "45"}, "<Folder>\r\n<name>Disk</name>"},
        {412,
         "[GE_TUBES]\nX1_COLUMN=2\nY1_COLUMN=3\nX2_COLUMN=4\nY2_COLUMN=5\nZ1_COLUMN=6\nZ2_COLUMN=7\n"
         "RADIUS_1_COLUMN=8\nRADIUS_2_COLUMN=9\nNAME_COLUMN=10\nCOLOR_COLUMN=11\n[GE]\nALTITUDE_MODE=1\n",
         {"500000", "4500000", "500500", "4500500", "10", "60", "3", "5"}, "<color>FFFFFFFF</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        TearDown();
        SetUp();
        Open(c.command, c.ini);
        TSuperGrid s(Generic_Personality);
        Utm_Sheet(s);
        for (int col : {6, 7, 8, 9}) s.Define_Column(col, "Z", ctZVALUE, Linear_Meters, taRightJustify);
        Fill(s, {c.row});
        ASSERT_TRUE(Run(c.command, &s)) << ::testing::PrintToString(log.Lines);
        const std::string kml = Checked_Kml("POLYGON");
        EXPECT_NE(kml.find(c.fragment), std::string::npos) << kml;
        if (c.command == 412) {
            EXPECT_EQ(Tube_Caps(kml).size(), 1u) << kml;
        }
    }
}
