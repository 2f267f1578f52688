// Saved 2D diagrams in Google Earth through the executor: a UTM map item by item (places by
// cs2cs, ogrinfo reads the result) or as one picture over its extent, a chart as a picture
// between corners or upright across a point (ends by geod). The screen is fixed at 20 x 11
// inches so that picture sizes are the same everywhere.

#include "compilers/googleearth/GE_Zb2D.h"
#include "compilers/googleearth/Google_Earth_Commands.h"

#include "commands/KML_Writers.h"
#include "commands/dmCommand.h"
#include "plot2d/Diagram.h"
#include "plot2d/Raster_Export.h"
#include "plot2d/ZbHeader7.h"
#include "plot2d/ZbObjectFactory.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"
#include "tests/common/Cs2cs.h"
#include "tests/common/Kml_Text.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/platform/DbTestUtil.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>

namespace {

// Converts one UTM zone 13 point to longitude and latitude in degrees with cs2cs. Both systems
// name the same ellipsoid, so no datum shift enters, and at(0) throws if cs2cs gave back nothing.
std::pair<double, double> Lon_Lat(double e, double n)
{
    return Cs2cs("+proj=utm +zone=13 +ellps=WGS84", "+proj=longlat +ellps=WGS84", {{e, n}}).at(0);
}

// South-west corner of the map in metres. An easting of 480000 lies 20 km west of the zone's
// central meridian (false easting 500000), so grid north and true north differ slightly and the
// map is not an exact box in degrees.
const double E0 = 480000, N0 = 4400000;

}  // namespace

// Fixture for commands 564, 575 and 579. A test saves a diagram, opens the executor on settings
// naming it, runs a command and reads diagram.kmz back with Kml(). Screen metrics and KML writers
// outlive a single test, so both are reset around each one.
class KML_Diagrams : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Clear_KML_Writers();
        // 1920 / 96 = 20 and 1056 / 96 = 11 inches. The value handed back is what TearDown
        // reinstates.
        old_screen = Override_Screen_Metrics(TScreen_Metrics{1920, 1056, 96});
    }
    void TearDown() override
    {
        Override_Screen_Metrics(old_screen);
        Clear_KML_Writers();
        Compiler_Test_Env::TearDown();
    }
    // Registers the Google Earth commands and starts from the given ini text, then fixes each
    // command's output name. Automatic naming is switched off because Kml() and the exists checks
    // look for diagram.kmz.
    void Open(const std::string& ini)
    {
        Open_Executor([](TCommand_Registry& r) { Google_Earth_Commands::Register_Commands(r); }, {}, ini);
        for (const int c : {564, 575, 579}) {
            Write_Opt_String(nullptr, Command_Name_Of(c, true), "OUTPUT_KMZ_AUTOMATIC", "0");
            Write_Opt_String(nullptr, Command_Name_Of(c, true), "OUTPUT_KMZ_FILE", "diagram.kmz");
        }
    }
    // A 1000 x 500 m map in UTM 13: a contour line, a filled band and a label; or a 10 x 5 chart.
    std::string Save_Diagram(TZbDiagram kind)
    {
        Zb2D_Object doc(kind);
        TZbHeader7& h = doc.Header();
        const double w = kind == zbMap ? 1000 : 10, ht = kind == zbMap ? 500 : 5;
        const double x0 = kind == zbMap ? E0 : 0, y0 = kind == zbMap ? N0 : 0;
        // Only the map gets a coordinate system. The chart goes without one, which is what makes
        // 564 refuse it in the last test.
        if (kind == zbMap) {
            h.CoordinateSystem.XY_Units = XY_UTM_Meters;
            h.CoordinateSystem.Z_Units = Linear_Meters;
            h.CoordinateSystem.UTM_Zone = 13;
            h.CoordinateSystem.DatumIdx = 22;
        }
        const std::int64_t contours = doc.Save_Layer("Contours", true, false, -1);
        const std::int64_t bands = doc.Save_Layer("Bands", true, false, -1);
        LType style{};
        style.SetLine(0x0000FF, 2, psSolid, 0);
        // The object savers take their vertices from doc.XyList, so it is emptied before each
        // shape; otherwise the band below would begin with the three contour points.
        doc.XyList.Clear();
        for (const xy_type& p : {xy_type{x0 + 100, y0 + 100}, xy_type{x0 + 500, y0 + 300}, xy_type{x0 + 900, y0 + 200}})
            doc.XyList.Add(p);
        TZbObjectFactory::Save_Polyline(&doc, contours, style, {.Caption_Background = 0});
        doc.XyList.Clear();
        for (const xy_type& p : {xy_type{x0, y0}, xy_type{x0 + w, y0}, xy_type{x0 + w, y0 + ht}, xy_type{x0, y0 + ht}})
            doc.XyList.Add(p);
        // Only the four corners are given. The exported ring has five points, as the closing
        // vertex is added on the way to KML.
        TZbObjectFactory::Save_Polyfill(
            &doc, bands, {.Fill = true, .Fill_Color = 0x00FF00, .Border_Style = style, .Pattern_Style = style});
        Rectangle_Type rect{};
        // The label goes into the contour layer, yet the KML names it by its own text. Its size
        // follows the width: 1000 / 50 = 20 on the map, 10 / 50 = 0.2 on the chart.
        TZbObjectFactory::Save_Text(&doc, contours, x0 + 500, y0 + 250, "Label", rect,
                                    {.Direction = 0, .Size = w / 50, .Halo_Color = 0});
        // The extent is the band's rectangle. The picture test compares the overlay's edges with
        // these same corners, so change both together.
        h.X_Min = x0;
        h.X_Max = x0 + w;
        h.Y_Min = y0;
        h.Y_Max = y0 + ht;
        const std::string file = project_folder + (kind == zbMap ? "map.Vn2D" : "chart.Vn2D");
        EXPECT_TRUE(doc.SaveToFile(file, false));
        return file;
    }
    // Reads back the archive of the last run, so call it after a successful Run. It takes the
    // first entry as the document, checks that it is well-formed XML and returns its text; the
    // full listing stays in entries for the picture check.
    std::string Kml()
    {
        const std::string kmz = project_folder + "diagram.kmz";
        const std::string list = RunProgram("unzip", {"-Z1", kmz}).out;
        entries = list;
        const std::string kml = RunProgram("unzip", {"-p", kmz, list.substr(0, list.find('\n'))}).out;
        Write_Bytes(tmp.file("diagram.kml"), kml);
        EXPECT_EQ(RunProgram("xmllint", {"--noout", tmp.file("diagram.kml")}).exitCode, 0) << kml;
        return kml;
    }
    std::optional<TScreen_Metrics> old_screen;
    std::string entries;
    TSuperGrid sheet{Generic_Personality};
};

TEST_F(KML_Diagrams, AMapItemByItemLandsWhereCs2csPutsIt)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("cs2cs", "proj-bin");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    const std::string map = Save_Diagram(zbMap);
    Open("[VNZ2GE]\nRASTER=0\nINPUT_FILE=" + map + "\nOPACITY=80\n");
    ASSERT_TRUE(Run(564, &sheet)) << ::testing::PrintToString(log.Lines);
    const std::string kml = Kml();
    // The contour line, named by its layer, at the places cs2cs gives.
    const auto lines = Kml_All(kml, "<name>Contours</name>[\\s\\S]*?<LineString>[\\s\\S]*?<coordinates>([^<]*)</coordinates>");
    // The lazy pattern crosses line breaks, which a dot does not, and stops at the first
    // LineString after the name. A single match also shows that the label in the same layer made
    // no second line of that name.
    ASSERT_EQ(lines.size(), 1u) << kml;
    const auto pts = Kml_Tuples(lines[0]);
    const std::pair<double, double> expected[] = {Lon_Lat(E0 + 100, N0 + 100), Lon_Lat(E0 + 500, N0 + 300),
                                                  Lon_Lat(E0 + 900, N0 + 200)};
    ASSERT_EQ(pts.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(pts[i].first, expected[i].first, 1e-8) << i;
        EXPECT_NEAR(pts[i].second, expected[i].second, 1e-8) << i;
    }
    // The band in a "Polyfill" folder: four corners and the closing one.
    const auto bands = Kml_All(kml, "<name>Polyfill</name>[\\s\\S]*?<name>Bands</name>[\\s\\S]*?<coordinates>([^<]*)"
                                "</coordinates>");
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(Kml_Tuples(bands[0]).size(), 5u);
    EXPECT_NE(kml.find("<name>Label</name>"), std::string::npos);

    const TProgramResult ogr = RunProgram("ogrinfo", {"-ro", "-al", "-q", project_folder + "diagram.kmz"});
    EXPECT_EQ(ogr.exitCode, 0) << ogr.err;
    EXPECT_NE(ogr.out.find("LINESTRING"), std::string::npos) << ogr.out;
    EXPECT_NE(ogr.out.find("POLYGON"), std::string::npos) << ogr.out;
}

TEST_F(KML_Diagrams, AMapAsOnePictureOverItsExtent)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("cs2cs", "proj-bin");
    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    const std::string map = Save_Diagram(zbMap);
    // Same base name as the diagram, in the same folder. The rendered picture must not be written
    // over it, which the byte comparison further down checks.
    Write_Bytes(project_folder + "map.png", "the user's own picture");
    Open("[VNZ2GE]\nRASTER=1\nINPUT_FILE=" + map + "\nRESOLUTION=120\n[GE]\nALTITUDE_MODE2=1\n");
    ASSERT_TRUE(Run(564, &sheet)) << ::testing::PrintToString(log.Lines);
    const std::string kml = Kml();
    EXPECT_NE(kml.find("<GroundOverlay>\r\n<name>Vn2D</name>"), std::string::npos);
    const double west = std::stod(Kml_All(kml, "<west>([^<]*)</west>").at(0));
    const double south = std::stod(Kml_All(kml, "<south>([^<]*)</south>").at(0));
    const double east = std::stod(Kml_All(kml, "<east>([^<]*)</east>").at(0));
    const double north = std::stod(Kml_All(kml, "<north>([^<]*)</north>").at(0));
    const auto sw = Lon_Lat(E0, N0), se = Lon_Lat(E0 + 1000, N0), ne = Lon_Lat(E0 + 1000, N0 + 500),
               nw = Lon_Lat(E0, N0 + 500);
    // Corners at one easting have different longitudes: west of the central meridian the same
    // distance spans more degrees further north, so the north-west corner reaches further west
    // than the south-west one. The box therefore takes the outermost of each pair.
    EXPECT_NEAR(west, std::min(sw.first, nw.first), 1e-8);
    EXPECT_NEAR(east, std::max(se.first, ne.first), 1e-8);
    EXPECT_NEAR(south, std::min(sw.second, se.second), 1e-8);
    EXPECT_NEAR(north, std::max(nw.second, ne.second), 1e-8);
    // 1000 x 500 m fitted to 20 x 11 inches at 120 dots per inch.
    const std::string png_name = Kml_All(kml, "<href>([^<]*\\.png)</href>").at(0);
    EXPECT_NE(entries.find(png_name), std::string::npos);
    RunProgram("unzip", {"-o", "-q", project_folder + "diagram.kmz", png_name, "-d", tmp.file("out")});
    std::string size;
    ASSERT_TRUE(Run_Python(tmp.file("size.py"),
                           "from PIL import Image\nim = Image.open(r'" + tmp.file("out/" + png_name) + "')\nprint(im.size)\n",
                           size))
        << size;
    // The height sets the scale: 11 x 120 = 1320 dots. The extent is twice as wide as it is high,
    // which gives 2640.
    EXPECT_EQ(size, "(2640, 1320)\n");
    EXPECT_EQ(Read_Bytes(project_folder + "map.png"), "the user's own picture");

    // Floating at an altitude without the drape switch.
    Write_Opt_String(nullptr, "GE", "ALTITUDE_MODE2", "0");
    Write_Opt_String(nullptr, "GE", "ALTITUDE", "750");
    // The executor stays open, so this run sees the changed keys with the same input, and replaces
    // the archive that Kml() reads next.
    ASSERT_TRUE(Run(564, &sheet));
    const std::string floating = Kml();
    EXPECT_NE(floating.find("<altitude>750</altitude>"), std::string::npos);
    EXPECT_NE(floating.find("<altitudeMode>absolute</altitudeMode>"), std::string::npos);
}

TEST_F(KML_Diagrams, ChartsArePicturesBetweenCornersOrUprightAcrossAPoint)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("geod", "proj-bin");
    const std::string chart = Save_Diagram(zbChart);
    // A chart has no coordinates to convert item by item.
    Open("[VNZ2GE]\nRASTER=0\nINPUT_FILE=" + chart + "\nRESOLUTION=120\n");
    EXPECT_FALSE(Run(564, &sheet));
    EXPECT_TRUE(log.Has("Only maps with defined coordinates can be exported to Google Earth."));
    EXPECT_FALSE(std::filesystem::exists(project_folder + "diagram.kmz"));

    // Corners given north-east first are put in order.
    for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
             {"POINT_X1", "-104.9"}, {"POINT_Y1", "40.2"}, {"POINT_X2", "-105.1"}, {"POINT_Y2", "40.1"}})
        Write_Opt_String(nullptr, "ZB2DGRM", key, value);
    Write_Opt_String(nullptr, "GE", "ALTITUDE_MODE2", "1");
    // The group name sits in a section that 575 reads. 579 runs later with the key still set and
    // must ignore it.
    Write_Opt_String(nullptr, "ZB2DVERT2KMZ", "GROUP_NAME", "Piper");
    ASSERT_TRUE(Run(575, &sheet)) << ::testing::PrintToString(log.Lines);
    const std::string laid = Kml();
    EXPECT_NE(laid.find("<name>Piper</name>"), std::string::npos);
    // These compare text, so they also fix how the numbers are written: no padding zeros and no
    // rounding noise.
    EXPECT_EQ(Kml_All(laid, "<west>([^<]*)</west>").at(0), "-105.1");
    EXPECT_EQ(Kml_All(laid, "<east>([^<]*)</east>").at(0), "-104.9");
    EXPECT_EQ(Kml_All(laid, "<south>([^<]*)</south>").at(0), "40.1");
    EXPECT_EQ(Kml_All(laid, "<north>([^<]*)</north>").at(0), "40.2");

    // Upright across the point, turned east: ends 50 m either way, 30 m tall.
    for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
             {"LONGITUDE", "-105.0"}, {"LATITUDE", "40.0"}, {"BEARING", "90"}, {"WIDTH", "100"}, {"HEIGHT", "30"}})
        Write_Opt_String(nullptr, "ZB2DGRM", key, value);
    ASSERT_TRUE(Run(579, &sheet)) << ::testing::PrintToString(log.Lines);
    const std::string upright = Kml();
    const double lon = std::stod(Kml_All(upright, "<Location>\\s*<longitude>([^<]*)</longitude>").at(0));
    const double lat = std::stod(Kml_All(upright, "<Location>[\\s\\S]*?<latitude>([^<]*)</latitude>").at(0));
    // Location is one end of the picture, not its middle: seen from the given point it must lie at
    // bearing 90, half the width of 100 m away. Geod_Inverse returns the azimuth first, then the
    // distance.
    const auto end1 = Geod_Inverse(-105.0, 40.0, lon, lat);
    EXPECT_NEAR(end1.first, 90, 0.5);
    EXPECT_NEAR(end1.second, 50, 0.1);
    EXPECT_NEAR(std::stod(Kml_All(upright, "<Scale>\\s*<x>([^<]*)</x>").at(0)), 100, 0.2);
    EXPECT_NE(upright.find("<z>30</z>"), std::string::npos);
    EXPECT_NE(upright.find("<altitudeMode>relativeToGround</altitudeMode>"), std::string::npos);
    EXPECT_EQ(upright.find("<name>Piper</name>"), std::string::npos) << "579 takes no group name";

    // A diagram that does not load packs nothing.
    for (const int command : {564, 575, 579}) {
        // The archive from an earlier run has to go first, or the exists check would find that
        // one.
        std::filesystem::remove(project_folder + "diagram.kmz");
        Write_Opt_String(nullptr, "VNZ2GE", "INPUT_FILE", project_folder + "missing.Vn2D");
        EXPECT_FALSE(Run(command, &sheet)) << command;
        EXPECT_FALSE(std::filesystem::exists(project_folder + "diagram.kmz")) << command;
    }
}
