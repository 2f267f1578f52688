// Circles, claims, leases and the country and state outlines for Google Earth, run through the executor
// on datasheets in UTM zone 13; outside readers check every archive. The outlines are the
// shipped resources of the tables folder.

#include "compilers/googleearth/GE_Circles.h"

#include "compilers/common/Lease_Polygon.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "settings/Help_Topics.h"
#include "tests/compilers/Kml_Command_Env.h"
#include "tests/compilers/landsurvey/Land_Grid_Fixture.h"

#include <cmath>
#include <regex>

namespace {

// The vertices (longitude, latitude) of each coordinates block, in document order.
std::vector<std::vector<xy_type>> Rings(const std::string& kml)
{
    std::vector<std::vector<xy_type>> rings;
    const std::regex vertex("([-0-9.E]+),([-0-9.E]+),([-0-9.E]+)");
    for (std::size_t b = kml.find("<coordinates>"); b != std::string::npos; b = kml.find("<coordinates>", b + 1)) {
        const std::string block = kml.substr(b, kml.find("</coordinates>", b) - b);
        std::vector<xy_type> ring;
        for (auto it = std::sregex_iterator(block.begin(), block.end(), vertex); it != std::sregex_iterator(); ++it)
            ring.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
        rings.push_back(ring);
    }
    return rings;
}

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

class Kml_Areas : public Kml_Command_Env {};

// 370: each radius scheme gives the circles' radii (half the distance between the bearing 0
// and bearing 180 points); a constant value column gives RADIUS_MIN to every circle.
TEST_F(Kml_Areas, CircleRadiusSchemes)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    struct Case {
        const char* what;
        const char* ini;
        std::vector<double> radii;
    } cases[] = {
        {"fixed", "RADIUS_SCHEME=0\nRADIUS=100\n", {100, 100, 100}},
        {"column in metres", "RADIUS_SCHEME=1\nRADIUS_COLUMN=4\n", {10, 20, 30}},
        {"scaled", "RADIUS_SCHEME=2\nRADIUS_Z_COLUMN=4\nRADIUS_MIN=50\nRADIUS_MAX=150\n", {50, 100, 150}},
        {"scaled, constant column", "RADIUS_SCHEME=2\nRADIUS_Z_COLUMN=5\nRADIUS_MIN=50\nRADIUS_MAX=150\n",
         {50, 50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Open(370, std::string("[GE]\nX_COLUMN=2\nY_COLUMN=3\n[GE_CIRCLES]\nPERIMETER_SCHEME=1\nPERIMETER_COLOR=255\n"
                              "FILL_SCHEME=0\n") +
                      c.ini);
        TSuperGrid s(Generic_Personality);
        Utm_Sheet(s);
        s.Define_Column(4, "R", ctZVALUE, Linear_Meters, taRightJustify);
        s.Define_Column(5, "V", ctZVALUE, Linear_Meters, taRightJustify);
        Fill(s, {{"500000", "4500000", "10", "7"}, {"501000", "4500000", "20", "7"}, {"502000", "4500000", "30", "7"}});
        ASSERT_TRUE(Run(370, &s)) << ::testing::PrintToString(log.Lines);
        const std::string kml = Checked_Kml("POLYGON");
        const auto rings = Rings(kml);
        ASSERT_EQ(rings.size(), c.radii.size()) << kml;
        for (std::size_t i = 0; i < rings.size(); ++i) {
            ASSERT_GE(rings[i].size(), 37u);
            EXPECT_NEAR(Great_Circle_Distance_XY(rings[i][0], rings[i][18]) / 2, c.radii[i], 1e-3 * c.radii[i]) << i;
        }
        // Red perimeter, opaque; no fill.
        EXPECT_EQ(Count(kml, "<color>FF0000FF</color>"), 3u) << kml;
    }

    TearDown();
    SetUp();
    Open(370, "[GE]\nX_COLUMN=2\nY_COLUMN=3\n[GE_CIRCLES]\nRADIUS_SCHEME=3\n");
    std::filesystem::remove(project_folder + "out.kmz");
    TSuperGrid s(Generic_Personality);
    Utm_Sheet(s);
    Fill(s, {{"500000", "4500000"}});
    EXPECT_FALSE(Run(370, &s));
    EXPECT_TRUE(log.Has("RADIUS_SCHEME 3")) << ::testing::PrintToString(log.Lines);
    EXPECT_FALSE(std::filesystem::exists(project_folder + "out.kmz"));
}

// 370: the perimeter and fill colour schemes, as the style of each circle; a spectrum over a
// constant column gives the spectrum's first colour (magenta), not black.
TEST_F(Kml_Areas, CircleColourSchemes)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    struct Case {
        const char* what;
        const char* ini;
        const char* line;  // the LineStyle colours in row order
        const char* fill;  // the PolyStyle colours and fill flags
    } cases[] = {
        {"none", "PERIMETER_SCHEME=0\nFILL_SCHEME=0\n", "FF000000 FF000000", "FFFFFFFF0 FFFFFFFF0"},
        {"fixed", "PERIMETER_SCHEME=1\nPERIMETER_COLOR=65280\nFILL_SCHEME=1\nFILL_COLOR=16711680\n",
         "FF00FF00 FF00FF00", "FFFF00001 FFFF00001"},
        {"columns", "PERIMETER_SCHEME=2\nPERIMETER_COLOR_COLUMN=5\nFILL_SCHEME=2\nFILL_COLOR_COLUMN=5\n",
         "FF0000FF FF00FF00", "FF0000FF1 FF00FF001"},
        {"spectrum", "PERIMETER_SCHEME=3\nPERIMETER_Z_COLUMN=4\nFILL_SCHEME=3\nFILL_Z_COLUMN=6\n",
         "FFFF00FF FF0000FF", "FFFF00FF1 FFFF00FF1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Open(370, std::string("[GE]\nX_COLUMN=2\nY_COLUMN=3\n[GE_CIRCLES]\nRADIUS=100\n") + c.ini);
        TSuperGrid s(Generic_Personality);
        Utm_Sheet(s);
        s.Define_Column(4, "V", ctZVALUE, Linear_Meters, taRightJustify);
        Fill(s, {{"500000", "4500000", "10", "255", "3"}, {"501000", "4500000", "20", "65280", "3"}});
        ASSERT_TRUE(Run(370, &s)) << ::testing::PrintToString(log.Lines);
        const std::string kml = Checked_Kml("POLYGON");
        std::string line, fill;
        const std::regex line_style("<LineStyle>\r\n<color>([0-9A-F]+)</color>");
        const std::regex poly_style(
            "<PolyStyle>\r\n<color>([0-9A-F]+)</color>\r\n<outline>.</outline>\r\n<fill>(.)</fill>");
        for (auto it = std::sregex_iterator(kml.begin(), kml.end(), line_style); it != std::sregex_iterator(); ++it)
            line += (line.empty() ? "" : " ") + (*it)[1].str();
        for (auto it = std::sregex_iterator(kml.begin(), kml.end(), poly_style); it != std::sregex_iterator(); ++it)
            fill += (fill.empty() ? "" : " ") + (*it)[1].str() + (*it)[2].str();
        EXPECT_EQ(line, c.line) << kml;
        EXPECT_EQ(fill, c.fill) << kml;
    }
}

// A file source must give the roles its schemes use: a missing one stops the run naming its
// key; the label may be missing. Outlines use the file's roles only when there are five.
TEST_F(Kml_Areas, FileSourceRoles)
{
    struct Case {
        int command;
        const char* ini;
        std::vector<int> roles;
        const char* error;  // empty: no error
    } cases[] = {
        {370, "[GE_CIRCLES]\nRADIUS_SCHEME=0\n", {2, 3}, ""},
        {370, "[GE_CIRCLES]\nRADIUS_SCHEME=1\n", {2, 3}, "Select a valid source column for RADIUS_COLUMN"},
        {370, "[GE_CIRCLES]\nRADIUS_SCHEME=2\n", {2, 3, -1, 4}, "Select a valid source column for RADIUS_Z_COLUMN"},
        {370, "[GE_CIRCLES]\nFILL_SCHEME=3\n", {2, 3, -1, 4, 4, 4, 4, 4},
         "Select a valid source column for FILL_Z_COLUMN"},
        {370, "", {-1, 3}, "Select a valid source column for X_COLUMN"},
        {407, "[PREDEF_POLY]\nNAME_COLUMN=2\n", {-1, 3}, ""},
        {407, "[PREDEF_POLY]\nNAME_COLUMN=2\n", {-1, 3, 4, 5, 6}, "Select a valid source column for NAME_COLUMN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " " + c.ini);
        TearDown();
        SetUp();
        Open(c.command, c.ini);
        std::unique_ptr<TKML_Writer> w;
        if (c.command == 370)
            w = std::make_unique<TGE_Circles>(370, &sheet, "Circles");
        else
            w = std::make_unique<TGE_PreDefPoly>(407, &sheet, "Polygons");
        w->External_Line_Columns = c.roles;
        std::string error;
        try {
            w->Initialize();
        } catch (const std::exception& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error);
    }
}

// 371: a row without a date and one outside the time filter are left out; a claim with a blank
// colour cell is filled white and, without GE_PERIMETER, outlined white; the title placemark
// sits at the mean of the corners.
TEST_F(Kml_Areas, ClaimsByDateAndColour)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    Open(371, "[GE_CLAIMMAP]\nX1_COLUMN=2\nY1_COLUMN=3\nX2_COLUMN=4\nY2_COLUMN=5\nX3_COLUMN=6\nY3_COLUMN=7\n"
              "X4_COLUMN=8\nY4_COLUMN=9\nTITLE_COLUMN=10\nCOLOR_COLUMN=11\nDATE_COLUMN=12\n"
              "[QMAP]\nOPACITY=50\nGE_TITLES=1\nGE_PERIMETER=0\n");
    Write_Opt_Bool(nullptr, "TIME", "FILTER", true);
    Write_Opt_DateTime(nullptr, "TIME", "MIN_DATE", Encode_Date(2020, 1, 1));
    Write_Opt_DateTime(nullptr, "TIME", "MAX_DATE", Encode_Date(2020, 12, 31));
    Utm_Sheet(sheet);
    for (int c : {6, 7, 8, 9}) sheet.Define_Column(c, "C", ctXY, XY_UTM_Meters, taRightJustify);
    // Month, day and year in figures.
    sheet.NumericFormat = Fixed_Format;
    const std::string in_2020 = "6/1/2020", in_2010 = "6/1/2010";
    const std::vector<std::string> corners = {"500000", "4500000", "500000", "4501000",
                                              "501000", "4501000", "501000", "4500000"};
    auto row = [&](const char* title, const char* colour, const std::string& date) {
        std::vector<std::string> r = corners;
        r.insert(r.end(), {title, colour, date});
        return r;
    };
    Fill(sheet, {row("Kept", "", in_2020), row("Undated", "255", ""), row("Old", "255", in_2010)});
    ASSERT_TRUE(Run(371, &sheet)) << ::testing::PrintToString(log.Lines);
    const std::string kml = Checked_Kml("POLYGON");
    EXPECT_NE(kml.find("<Folder>\r\n<name>Kept</name>"), std::string::npos) << kml;
    EXPECT_EQ(kml.find("Undated"), std::string::npos) << kml;
    EXPECT_EQ(kml.find("<name>Old</name>"), std::string::npos) << kml;
    // White outline, white fill at 50 % (alpha round(127.5) = 128).
    EXPECT_NE(kml.find("<LineStyle>\r\n<color>FFFFFFFF</color>"), std::string::npos) << kml;
    EXPECT_NE(kml.find("<color>80FFFFFF</color>"), std::string::npos) << kml;
    const auto rings = Rings(kml);
    ASSERT_EQ(rings.size(), 2u) << "the title point and the polygon";
    double sx = 0, sy = 0;
    for (std::size_t i = 0; i < 4; ++i) sx += rings[1][i].X, sy += rings[1][i].Y;
    EXPECT_NEAR(rings[0][0].X, sx / 4, 1e-9);
    EXPECT_NEAR(rings[0][0].Y, sy / 4, 1e-9);
}

// Resource names of outline rows: a period and a blank, blanks and hyphens become "_", and the
// name is upper-cased (the resources are matched without case).
TEST(Outline_Resource_Name, NamesToResources)
{
    struct Case {
        const char* prefix;
        const char* name;
        const char* resource;
    } cases[] = {
        {"COUNTRY_", "St. Lucia", "COUNTRY_ST_LUCIA"},
        {"COUNTRY_", "United States", "COUNTRY_UNITED_STATES"},
        {"COUNTRY_", "Guinea-Bissau", "COUNTRY_GUINEA_BISSAU"},
        {"COUNTRY_", "St. Vincent and the Grenadines", "COUNTRY_ST_VINCENT_AND_THE_GRENADINES"},
        {"US_STATE_", "New York", "US_STATE_NEW_YORK"},
        {"US_STATE_", "dc", "US_STATE_DC"},
    };
    for (const Case& c : cases) EXPECT_EQ(Outline_Resource_Name(c.prefix, c.name), c.resource) << c.name;
}

// The parts of an outline's lines: "-999" closes a part (two in a row close nothing more),
// parts under three vertices are dropped, plain and exponent numbers with a leading blank
// are read, other lines are ignored; the centre counts every vertex read.
TEST(Read_Outline, PartsOfTheLines)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::vector<std::size_t> sizes;
        int vertices;
    } cases[] = {
        {"two closing lines", {"0\t0", "1\t0", "1\t1", "-999\t-999", "-999\t-999"}, {3}, 3},
        {"no closing line", {"0\t0", "1\t0", "1\t1"}, {3}, 3},
        {"short part dropped", {"0\t0", "1\t0", "-999\t-999", "5\t5", "6\t5", "6\t6", "5\t6", "-999\t-999"}, {4}, 6},
        {"exponent, blank, junk", {" 1.5E+01\t-2e-1", "16\t0", "x\ty", "16\t1", "17", "-999\t-999"}, {3}, 3},
        {"empty", {"-999\t-999"}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TOutline o = Read_Outline(c.lines);
        std::vector<std::size_t> sizes;
        for (const auto& p : o.Parts) sizes.push_back(p.size());
        EXPECT_EQ(sizes, c.sizes);
        EXPECT_EQ(o.Vertices, c.vertices);
    }
    const TOutline o = Read_Outline({" 1.5E+01\t-2e-1", "16\t0", "16\t1"});
    ASSERT_EQ(o.Parts.size(), 1u);
    EXPECT_DOUBLE_EQ(o.Parts[0][0].X, 15);
    EXPECT_DOUBLE_EQ(o.Parts[0][0].Y, -0.2);
    EXPECT_NEAR(o.Centre.X, 47.0 / 3, 1e-12);
    EXPECT_NEAR(o.Centre.Y, 0.8 / 3, 1e-12);
}

namespace {

const char* const Country_Names[] = {
    "AFGHANISTAN", "ALBANIA", "ALGERIA", "ANDORRA", "ANGOLA", "ANTARCTICA", "ANTIGUA_AND_BARBUDA", "ARGENTINA",
    "ARMENIA", "AUSTRALIA", "AUSTRIA", "AZERBAIJAN", "BAHAMAS", "BAHRAIN", "BANGLADESH", "BARBADOS", "BELARUS",
    "BELGIUM", "BELIZE", "BENIN", "BERMUDA", "BHUTAN", "BOLIVIA", "BOSNIA_AND_HERZEGOVINA", "BOTSWANA", "BRAZIL",
    "BRUNEI", "BULGARIA", "BURKINA_FASO", "BURMA", "BURUNDI", "CAMBODIA", "CAMEROON", "CANADA", "CAPE_VERDE",
    "CENTRAL_AFRICAN_REPUBLIC", "CHAD", "CHILE", "CHINA", "COLOMBIA", "COMOROS", "CONGO", "COSTA_RICA", "CROATIA",
    "CUBA", "CYPRUS", "CZECH_REPUBLIC", "DENMARK", "DJIBOUTI", "DOMINICA", "DOMINICAN_REPUBLIC", "DR_CONGO",
    "ECUADOR", "EGYPT", "EL_SALVADOR", "EQUATORIAL_GUINEA", "ERITREA", "ESTONIA", "ETHIOPIA", "FALKLAND_ISLANDS",
    "FAROE_ISLANDS", "FIJI", "FINLAND", "FRANCE", "FRENCH_GUIANA", "FRENCH_POLYNESIA", "GABON", "GAMBIA",
    "GAZA_STRIP", "GEORGIA", "GERMANY", "GHANA", "GREECE", "GREENLAND", "GRENADA", "GUADELOUPE", "GUATEMALA",
    "GUINEA", "GUINEA_BISSAU", "GUYANA", "HAITI", "HONDURAS", "HONG_KONG", "HUNGARY", "ICELAND", "INDIA",
    "INDONESIA", "IRAN", "IRAQ", "IRAQ_SAUDI_ARABIA_NEUTRAL_ZONE", "IRELAND", "ISLE_OF_MAN", "ISRAEL", "ITALY",
    "IVORY_COAST", "JAMAICA", "JAN_MAYEN", "JAPAN", "JORDAN", "KAZAKHSTAN", "KENYA", "KERGUELEN", "KIRIBATI",
    "KUWAIT", "KYRGYZSTAN", "LAOS", "LATVIA", "LEBANON", "LESOTHO", "LIBERIA", "LIBYA", "LIECHTENSTEIN",
    "LITHUANIA", "LUXEMBOURG", "MACAU", "MACEDONIA", "MADAGASCAR", "MALAWI", "MALAYSIA", "MALDIVES", "MALI",
    "MALTA", "MARTINIQUE", "MAURITANIA", "MAURITIUS", "MEXICO", "MOLDOVA", "MONACO", "MONGOLIA", "MOROCCO",
    "MOZAMBIQUE", "NAMIBIA", "NEPAL", "NETHERLANDS", "NEW_CALEDONIA", "NEW_ZEALAND", "NICARAGUA", "NIGER",
    "NIGERIA", "NORTHERN_MARIANA_ISLANDS", "NORTH_KOREA", "NORWAY", "OMAN", "PAKISTAN", "PANAMA",
    "PAPUA_NEW_GUINEA", "PARAGUAY", "PERU", "PHILIPPINES", "POLAND", "PORTUGAL", "PUERTO_RICO", "QATAR", "REUNION",
    "ROMANIA", "RUSSIA", "RWANDA", "SAN_MARINO", "SAO_TOME_AND_PRINCIPE", "SAUDI_ARABIA", "SENEGAL", "SERBIA",
    "SEYCHELLES", "SIERRA_LEONE", "SINGAPORE", "SLOVAKIA", "SLOVENIA", "SOLOMON_ISLANDS", "SOMALIA",
    "SOUTH_AFRICA", "SOUTH_KOREA", "SPAIN", "SRI_LANKA", "ST_CHRISTOPHER_NEVIS", "ST_LUCIA",
    "ST_VINCENT_AND_THE_GRENADINES", "SUDAN", "SURINAME", "SVALBARD", "SWAZILAND", "SWEDEN", "SWITZERLAND",
    "SYRIA", "TAIWAN", "TAJIKISTAN", "TANZANIA", "THAILAND", "TOGO", "TONGA", "TRINIDAD_AND_TOBAGO", "TUNISIA",
    "TURKEY", "TURKMENISTAN", "TURKS_AND_CAICOS_ISLANDS", "UGANDA", "UKRAINE", "UNITED_ARAB_EMIRATES",
    "UNITED_KINGDOM", "UNITED_STATES", "URUGUAY", "UZBEKISTAN", "VANUATU", "VENEZUELA", "VIETNAM",
    "WESTERN_SAHARA", "WESTERN_SAMOA", "YEMEN", "YUGOSLAVIA", "ZAMBIA", "ZIMBABWE"};

const char* const State_Names[] = {
    "ALABAMA", "ALASKA", "ARIZONA", "ARKANSAS", "CALIFORNIA", "COLORADO", "CONNECTICUT", "DC", "DELAWARE",
    "FLORIDA", "GEORGIA", "HAWAII", "IDAHO", "ILLINOIS", "INDIANA", "IOWA", "KANSAS", "KENTUCKY", "LOUISIANA",
    "MAINE", "MARYLAND", "MASSACHUSETTS", "MICHIGAN", "MINNESOTA", "MISSISSIPPI", "MISSOURI", "MONTANA",
    "NEBRASKA", "NEVADA", "NEW_HAMPSHIRE", "NEW_JERSEY", "NEW_MEXICO", "NEW_YORK", "NORTH_CAROLINA",
    "NORTH_DAKOTA", "OHIO", "OKLAHOMA", "OREGON", "PENNSYLVANIA", "PUERTO_RICO", "RHODE_ISLAND", "SOUTH_CAROLINA",
    "SOUTH_DAKOTA", "TENNESSEE", "TEXAS", "USA", "UTAH", "VERMONT", "VIRGINIA", "WASHINGTON", "WEST_VIRGINIA",
    "WISCONSIN", "WYOMING"};

}  // namespace

// Every country and state outline is shipped and reads as at least one part of geographic
// vertices, with CR LF line ends and a closing "-999" line; the resources hold no other outline.
TEST_F(Kml_Areas, EveryOutlineResourceLoads)
{
    Open(407, "");
    std::set<std::string> expected;
    for (const char* n : Country_Names) expected.insert(std::string("COUNTRY_") + n);
    for (const char* n : State_Names) expected.insert(std::string("US_STATE_") + n);
    ASSERT_EQ(expected.size(), 263u);
    for (const std::string& name : expected) {
        SCOPED_TRACE(name);
        std::vector<std::string> lines;
        ASSERT_TRUE(Load_Resource_Lines(name, lines));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().substr(0, 5), "-999\t");
        const TOutline o = Read_Outline(lines);
        ASSERT_FALSE(o.Parts.empty());
        for (const auto& part : o.Parts)
            for (const xy_type& v : part) {
                ASSERT_TRUE(v.X >= -180 && v.X <= 180 && v.Y >= -90 && v.Y <= 90) << v.X << " " << v.Y;
            }
        const std::string bytes = Read_Bytes(Program_Resource_File(name, "RCDATA"));
        EXPECT_EQ(Count(bytes, "\n"), Count(bytes, "\r\n"));
    }
    std::set<std::string> shipped;
    for (const auto& e : std::filesystem::directory_iterator(std::string(VN_TABLES_DIR) + "/resources")) {
        const std::string f = e.path().filename().string();
        if ((f.rfind("COUNTRY_", 0) == 0 || f.rfind("US_STATE_", 0) == 0) && e.path().extension() == ".txt")
            shipped.insert(e.path().stem().string());
    }
    EXPECT_EQ(shipped, expected);
}

// 407: a row naming St. Lucia finds COUNTRY_ST_LUCIA, and United States COUNTRY_UNITED_STATES;
// an unknown name is reported with its row and writes no folder. With ELEVATION_SCHEME 0 the
// polygons are clamped to the ground, yet extruded; the label reads name(label) at the mean
// of the vertices.
TEST_F(Kml_Areas, CountryOutlinesByName)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    Open(407, "[PREDEF_POLY]\nNAME_COLUMN=2\nPOLY_SCHEME=0\nCOLOR_SCHEME=0\nFIXED_COLOR=255\nAUTO_PERIMETER=1\n"
              "PERIMETER_WIDTH=2\nELEVATION_SCHEME=0\nOPACITY=100\nPOLYNAME_PREFIX=1\n"
              "[GE]\nLABEL_INCLUDE=1\nLABEL_COLUMN=3\nLABEL_COLOR=0\nLABEL_SIZE=1\n");
    sheet.Define_Column(2, "Name", ctTEXT, Units_Undefined, taLeftJustify);
    sheet.Define_Column(3, "Label", ctTEXT, Units_Undefined, taLeftJustify);
    Fill(sheet, {{"St. Lucia", "LC"}, {"Atlantis", "AT"}, {"United States", "US"}});
    ASSERT_TRUE(Run(407, &sheet)) << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(log.Has("Error: Unable to find COUNTRY_ATLANTIS vertex data.  Row#1"))
        << ::testing::PrintToString(log.Lines);
    const std::string kml = Checked_Kml("POLYGON");
    EXPECT_NE(kml.find("<Folder>\r\n<name>St. Lucia</name>"), std::string::npos) << kml;
    EXPECT_NE(kml.find("<Folder>\r\n<name>United States</name>"), std::string::npos);
    EXPECT_EQ(kml.find("Atlantis"), std::string::npos);
    EXPECT_NE(kml.find("<name>St. Lucia(LC)</name>"), std::string::npos);
    // Polygon and ring each say it.
    EXPECT_EQ(2 * Count(kml, "<Polygon>"), Count(kml, "<extrude>1</extrude>"));
    EXPECT_EQ(kml.find("<altitudeMode>absolute</altitudeMode>"), std::string::npos);

    std::vector<std::string> lines;
    ASSERT_TRUE(Load_Resource_Lines("COUNTRY_ST_LUCIA", lines));
    const TOutline lucia = Read_Outline(lines);
    const auto rings = Rings(kml);
    ASSERT_GE(rings.size(), lucia.Parts.size() + 1);
    // The first polygon is the resource's first part; the label follows St. Lucia's parts.
    EXPECT_NEAR(rings[0][0].X, lucia.Parts[0][0].X, 1e-9);
    EXPECT_NEAR(rings[0][0].Y, lucia.Parts[0][0].Y, 1e-9);
    const xy_type label = rings[lucia.Parts.size()][0];
    EXPECT_NEAR(label.X, lucia.Centre.X, 1e-9);
    EXPECT_NEAR(label.Y, lucia.Centre.Y, 1e-9);
    EXPECT_TRUE(label.X > -61.1 && label.X < -60.8 && label.Y > 13.7 && label.Y < 14.2) << label.X << " " << label.Y;
}

// 407 with state outlines, at an elevation scaled from a value column: absolute altitudes;
// a resource ending in two "-999" lines writes one polygon per part and no empty one.
TEST_F(Kml_Areas, StateOutlinesAtScaledElevations)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    Open(407, "[PREDEF_POLY]\nNAME_COLUMN=2\nPOLY_SCHEME=1\nCOLOR_SCHEME=2\nCOLOR_Z_COLUMN=3\nELEVATION_SCHEME=3\n"
              "Z_COLUMN=3\nMIN_ALTITUDE=1000\nMAX_ALTITUDE=3000\nOPACITY=60\n");
    const std::string tables = tmp.file("tables/");
    std::filesystem::create_directories(tables + "resources");
    Write_Bytes(tables + "resources/US_STATE_SQUARE.txt",
                "-100\t40\r\n-99\t40\r\n-99\t41\r\n-100\t41\r\n-999\t-999\r\n-999\t-999\r\n");
    Write_Bytes(tables + "resources/US_STATE_TRIANGLE.txt", "-90\t30\r\n-89\t30\r\n-89\t31\r\n-999\t-999\r\n");
    dna->Set_Tables_Folder(tables);
    sheet.Define_Column(2, "Name", ctTEXT, Units_Undefined, taLeftJustify);
    sheet.Define_Column(3, "V", ctZVALUE, Linear_Meters, taRightJustify);
    Fill(sheet, {{"Square", "10"}, {"Triangle", "20"}});
    ASSERT_TRUE(Run(407, &sheet)) << ::testing::PrintToString(log.Lines);
    const std::string kml = Checked_Kml("");
    EXPECT_EQ(Count(kml, "<Polygon>"), 2u) << kml;
    EXPECT_EQ(Count(kml, "<altitudeMode>absolute</altitudeMode>"), 4u) << "polygon and ring, twice";
    // The lowest value at MIN_ALTITUDE, the highest at MAX_ALTITUDE.
    EXPECT_NE(kml.find("-100,40,1000"), std::string::npos) << kml;
    EXPECT_NE(kml.find("-90,30,3000"), std::string::npos) << kml;
}

namespace {

// The land base of sections 1 and 2 of T5S R69W, 6th meridian, in the program's table.
class Kml_Lease : public Kml_Command_Env {
protected:
    class TTable : public TSystem_Lookup_Table {
    public:
        explicit TTable(TClientDataSet& Rows) : rows(Rows) {}
        TDataSet& Rows() override { return rows; }
        TClientDataSet& rows;
    };
    void SetUp() override
    {
        Kml_Command_Env::SetUp();
        Define_Land_Grid(table);
        Free_Land_Grid_Table();
        saved_opener = Set_System_Table_Opener([this](const std::string&) -> std::unique_ptr<TSystem_Lookup_Table> {
            return std::make_unique<TTable>(table);
        });
        for (const TGrid_Row& r : {TGrid_Row{6, "5S", "69W", 1, -105.04, 39.56, -105.03, 39.57, ""},
                                   TGrid_Row{6, "5S", "69W", 2, -105.05, 39.56, -105.04, 39.57, ""}})
            Append_Grid_Row(table, r);
    }
    void TearDown() override
    {
        Release_Lease_Land_Base();
        Free_Land_Grid_Table();
        Set_System_Table_Opener(saved_opener);
        Kml_Command_Env::TearDown();
    }
    // After Open: the land base written and in use.
    void Use_Land_Base()
    {
        TLBWriter w;
        w.Path = tmp.file("base/");
        ASSERT_TRUE(w.CreateFiles(table));
        Write_Opt_Bool(nullptr, "SYS", "USE_IMPORTED_LANDGRID", true);
        Write_Opt_String(nullptr, "SYS", "IMPORTED_LANDGRID_FOLDER", tmp.file("base/"));
        Release_Lease_Land_Base();
    }
    TClientDataSet table;
    TSystem_Table_Opener saved_opener;
};

}  // namespace

// 391: a lease lands at the corners of its part of the section (SW, SE, NE, NW), its title at
// their mean; a lease the land base does not hold is skipped with a warning naming its row.
TEST_F(Kml_Lease, LeaseCornersAndAMissingSection)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    Open(391, "[GE_LEASE_MAP_ADVANCED]\nMERIDIAN_COLUMN=2\nRANGE_COLUMN=3\nTOWNSHIP_COLUMN=4\nSECTION_COLUMN=5\n"
              "LEGAL_COLUMN=6\nTITLE_COLUMN=7\nCOLOR_COLUMN=8\nDATE_COLUMN=9\n[QMAP]\nOPACITY=100\nGE_TITLES=1\n"
              "GE_PERIMETER=1\nGE_PERIMETER_COLOR=0\n");
    Use_Land_Base();
    sheet.NumericFormat = Fixed_Format;
    for (int c = 2; c <= 7; ++c) sheet.Define_Column(c, "T", ctTEXT, Units_Undefined, taLeftJustify);
    Fill(sheet, {{"6", "69w", "5s", "1", "s w", "Quarter", "255", "6/1/2020"},
                 {"6", "69W", "5S", "9", "ALL", "Nowhere", "255", "6/1/2020"}});
    ASSERT_TRUE(Run(391, &sheet)) << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(log.Has("Warning: Row #2")) << ::testing::PrintToString(log.Lines);
    const std::string kml = Checked_Kml("POLYGON");
    EXPECT_EQ(kml.find("Nowhere"), std::string::npos);
    const auto rings = Rings(kml);
    ASSERT_EQ(rings.size(), 2u) << kml;
    const xy_type want[] = {{-105.04, 39.56}, {-105.035, 39.56}, {-105.035, 39.565}, {-105.04, 39.565}};
    // The land base keeps its corners in single precision (about 0.1 m here).
    const double close = 2e-6;
    ASSERT_GE(rings[1].size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(rings[1][i].X, want[i].X, close) << i;
        EXPECT_NEAR(rings[1][i].Y, want[i].Y, close) << i;
    }
    EXPECT_NEAR(rings[0][0].X, -105.0375, close);
    EXPECT_NEAR(rings[0][0].Y, 39.5625, close);
    // Red fill, black outline.
    EXPECT_NE(kml.find("<LineStyle>\r\n<color>FF000000</color>"), std::string::npos) << kml;
    EXPECT_NE(kml.find("<PolyStyle>\r\n<color>FF0000FF</color>"), std::string::npos) << kml;
}
