// Survey traverses through the executor on one datasheet in degrees that holds stations, shots
// and polygons: positions carried along the shots, checked with geod on the writer's sphere,
// stations that no position reaches left out and named, and names cut to 80 characters.

#include "compilers/googleearth/GE_Survey.h"

#include "tests/common/Kml_Text.h"
#include "tests/compilers/Kml_Command_Env.h"

#include <map>

namespace {

std::pair<double, double> Geod(double lon1, double lat1, double lon2, double lat2)
{
    return Geod_Inverse(lon1, lat1, lon2, lat2, "+a=6378137 +b=6378137");
}

// Placemark name to its point's longitude and latitude.
std::map<std::string, std::pair<double, double>> Points(const std::string& kml)
{
    std::map<std::string, std::pair<double, double>> out;
    const std::regex re("<Placemark>\\r\\n<name>([^<]*)</name>[\\s\\S]*?<coordinates>([^<]*)</coordinates>");
    for (auto it = std::sregex_iterator(kml.begin(), kml.end(), re); it != std::sregex_iterator(); ++it) {
        const auto t = Kml_Tuples((*it)[2]);
        if (!t.empty()) out.emplace((*it)[1], t.front());  // the first of a name
    }
    return out;
}

// Station rows: number, longitude, latitude, description; shot rows: from, to, bearing,
// distance; polygon rows: name, colour, four corners. Columns 2.. as the keys below name them.
using Row = std::vector<std::string>;
Row Station(const std::string& n, const std::string& x, const std::string& y, const std::string& d = "")
{
    return {x, y, "", n, d};
}
Row Shot(const std::string& from, const std::string& to, const std::string& bearing, const std::string& distance)
{
    return {"", "", distance, "", "", from, to, bearing};
}
Row Poly(const std::string& name, const std::vector<std::string>& corners)
{
    Row r = {"", "", "", "", "", "", "", "", name, "255"};
    r.insert(r.end(), corners.begin(), corners.end());
    return r;
}

const char* const Survey_Keys =
    "X_COLUMN=2\nY_COLUMN=3\nSURVEY_DISTANCE_COLUMN=4\nPOINT_NUMBER_COLUMN=5\nDESCRIPTION_COLUMN=6\n"
    "SURVEY_FROM_COLUMN=7\nSURVEY_TO_COLUMN=8\nSURVEY_BEARING_COLUMN=9\n";

}  // namespace

class KML_Survey : public Kml_Command_Env {
protected:
    static void Sheet(TSuperGrid& sheet, const std::vector<Row>& rows)
    {
        sheet.Unitz.XY_Units = XY_DD;
        const std::string kinds = "xxmnsnnnsnnnnn";
        for (std::size_t c = 0; c < kinds.size(); ++c) {
            const int col = 2 + static_cast<int>(c);
            if (kinds[c] == 'x') sheet.Define_Column(col, "XY", ctXY, XY_DD, taRightJustify);
            else if (kinds[c] == 'm') sheet.Define_Column(col, "D", ctZVALUE, Linear_Meters, taRightJustify);
            else if (kinds[c] == 'n') sheet.Define_Column(col, "N", ctZVALUE, Units_Undefined, taRightJustify);
            else sheet.Define_Column(col, "T", ctTEXT, Units_Undefined, taLeftJustify);
        }
        Fill(sheet, rows);
    }
};

TEST_F(KML_Survey, ShotsCarryPositionsForwardBackwardAndInLaterPasses)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    REQUIRE_TOOL("geod", "proj-bin");
    struct Case {
        const char* name;
        std::vector<Row> rows;
        // Station, the station it is measured from, azimuth and distance.
        std::vector<std::tuple<std::string, std::string, double, double>> expected;
    };
    const Case cases[] = {
        {"forward", {Station("1", "-105", "40"), Shot("1", "2", "90", "1000")}, {{"2", "1", 90, 1000}}},
        {"reverse", {Station("1", "-105", "40"), Shot("2", "1", "270", "1000")}, {{"2", "1", 90, 1000}}},
        {"later pass",
         {Station("1", "-105", "40"), Shot("2", "3", "0", "500"), Shot("1", "2", "90", "1000")},
         {{"2", "1", 90, 1000}, {"3", "2", 0, 500}}},
    };
    Open(914, std::string("[GE_SURVEY_TO_POINTS]\n") + Survey_Keys);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSuperGrid rows(Generic_Personality);
        Sheet(rows, c.rows);
        log.Lines.clear();
        ASSERT_TRUE(Run(914, &rows)) << ::testing::PrintToString(log.Lines);
        const auto points = Points(Checked_Kml("POINT"));
        ASSERT_EQ(points.size(), 1 + c.expected.size());
        EXPECT_EQ(points.at("1"), std::make_pair(-105.0, 40.0));
        for (const auto& [station, from, azimuth, distance] : c.expected) {
            const auto [az, d] = Geod(points.at(from).first, points.at(from).second, points.at(station).first,
                                      points.at(station).second);
            EXPECT_NEAR(az, azimuth, 1e-7) << station;
            EXPECT_NEAR(d, distance, 1e-4) << station;
        }
        EXPECT_FALSE(log.Has("no coordinates")) << ::testing::PrintToString(log.Lines);
    }
}

TEST_F(KML_Survey, StationsNoPositionReachesGetNoPlacemarkAndAreNamed)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    const std::string long_text = "Brass cap " + std::string(70, 'x') + "ENDS HERE";
    Open(914, std::string("[GE_SURVEY_TO_POINTS]\nINCLUDE_DESCRIPTIONS=1\n") + Survey_Keys);
    // One stray station number far above the others, a station without a fix, a gap (3, 4)
    // and a shot between two stations that nothing places.
    Sheet(sheet, {Station("1", "-105", "40", long_text), Station("2000000000", "-104", "41", "far"),
                  Station("5", "", "", "no fix"), Shot("1", "2", "90", "1000"), Shot("7", "8", "45", "100")});
    ASSERT_TRUE(Run(914, &sheet)) << ::testing::PrintToString(log.Lines);
    const std::string kml = Checked_Kml("POINT");
    const auto points = Points(kml);
    std::vector<std::string> names;
    for (const auto& p : points) names.push_back(p.first);
    EXPECT_EQ(names, (std::vector<std::string>{"1:" + long_text.substr(0, 80), "2000000000:far", "2:"}));
    for (const auto& [name, at] : points) EXPECT_NE(at, std::make_pair(0.0, 0.0)) << name;
    EXPECT_TRUE(log.Has("Warning: 3 stations have no coordinates and were left out")) << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(log.Has("): 5, 7, 8.")) << ::testing::PrintToString(log.Lines);
}

TEST_F(KML_Survey, ASheetWithoutStationNumbersSaysSo)
{
    Open(914, std::string("[GE_SURVEY_TO_POINTS]\n") + Survey_Keys);
    Sheet(sheet, {{"-105", "40", "", "", "no number"}});
    Run(914, &sheet);
    EXPECT_TRUE(log.Has("No Station Numbers Found")) << ::testing::PrintToString(log.Lines);
    EXPECT_FALSE(log.Has("stations have no coordinates"));
}

TEST_F(KML_Survey, PolygonsJoinPlacedStationsOnly)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    REQUIRE_TOOL("geod", "proj-bin");
    const std::string long_name = "Lot " + std::string(76, 'L') + "CUT";
    Open(915, std::string("[GE_SURVEY_TO_POLYGONS]\n") + Survey_Keys +
                  "POLYGON_NAME_COLUMN=10\nPOLYGON_COLOR_COLUMN=11\nPOLYGON_VERTEX_1_COLUMN=12\n"
                  "POLYGON_VERTEX_2_COLUMN=13\nPOLYGON_VERTEX_3_COLUMN=14\nPOLYGON_VERTEX_4_COLUMN=15\n"
                  "[QMAP]\nOPACITY=50\nGE_TITLES=1\n");
    Sheet(sheet, {Station("1", "-105", "40"), Station("6", "0", "41", "on the prime meridian"),
                  Shot("1", "2", "90", "1000"), Shot("2", "3", "0", "1000"), Shot("4", "1", "180", "1000"),
                  Shot("7", "8", "45", "100"), Poly(long_name, {"1", "2", "3", "4"}),
                  Poly("open corner", {"1", "2", "3", "7"}), Poly("unset corner", {"1", "2", "3", ""}),
                  Poly("zero longitude", {"1", "2", "3", "6"})});
    ASSERT_TRUE(Run(915, &sheet)) << ::testing::PrintToString(log.Lines);
    const std::string kml = Checked_Kml("POLYGON");
    EXPECT_EQ(Kml_Count(kml, "<Polygon>"), 1u) << kml;
    EXPECT_EQ(Kml_All(kml, "<name>([^<]*)</name>"),
              (std::vector<std::string>{"Polygons", long_name.substr(0, 80), long_name.substr(0, 80)}))
        << "the folder, the title placemark and the polygon";
    const std::string ring = kml.substr(kml.find("<Polygon>"));
    const std::size_t from = ring.find("<coordinates>") + 13;
    const auto corners = Kml_Tuples(ring.substr(from, ring.find("</coordinates>") - from));
    ASSERT_GE(corners.size(), 4u);
    EXPECT_EQ(corners[0], std::make_pair(-105.0, 40.0));
    struct Leg {
        std::size_t from, to;
        double azimuth;
    };
    for (const Leg& l : {Leg{0, 1, 90}, Leg{1, 2, 0}, Leg{0, 3, 0}}) {
        const auto [az, d] = Geod(corners[l.from].first, corners[l.from].second, corners[l.to].first,
                                  corners[l.to].second);
        EXPECT_NEAR(az, l.azimuth, 1e-7) << l.from << "-" << l.to;
        EXPECT_NEAR(d, 1000, 1e-4) << l.from << "-" << l.to;
    }
    // The title sits at the mean of the corners.
    const auto title = Points(kml).at(long_name.substr(0, 80));
    double cx = 0, cy = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        cx += corners[i].first / 4;
        cy += corners[i].second / 4;
    }
    EXPECT_NEAR(title.first, cx, 1e-12);
    EXPECT_NEAR(title.second, cy, 1e-12);
    EXPECT_TRUE(log.Has("left out (no known position reaches them): 6, 7, 8.")) << ::testing::PrintToString(log.Lines);
}

TEST(Survey_Warning, CountsAllUnplacedStationsAndNamesTheFirstFifty)
{
    TStation_Table stations;
    stations[1].Has_Coordinates = true;
    EXPECT_EQ(Unplaced_Stations_Warning(stations), "");
    for (int n = 2; n <= 61; ++n) stations[n];
    const std::string w = Unplaced_Stations_Warning(stations);
    EXPECT_EQ(w.rfind("Warning: 60 stations have no coordinates", 0), 0u) << w;
    EXPECT_NE(w.find(": 2, 3, "), std::string::npos) << w;
    EXPECT_NE(w.find(", 51, ...."), std::string::npos) << w;
    EXPECT_EQ(w.find("52"), std::string::npos) << w;
}
