// The Google Earth commands run through the executor on a datasheet in UTM zone 13; the KMZ is
// read back by outside readers (unzip, xmllint, ogrinfo) and the places checked with cs2cs.

#include "compilers/googleearth/Google_Earth_Commands.h"

#include "commands/Animation_Frames.h"
#include "commands/KML_Writers.h"
#include "coords/GoogleEarthPoint.h"
#include "core/Conversions.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/VNSurface.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/platform/DbTestUtil.h"

#include <QImage>

#include <filesystem>
#include <regex>
#include <sstream>

namespace {

const char* Ini = "[KMZICONS]\nOUTPUT_KMZ_AUTOMATIC=0\nOUTPUT_KMZ_DISPLAY=0\nOUTPUT_KMZ_FILE=icons.kmz\n"
                  "[GE]\nX_COLUMN=2\nY_COLUMN=3\nLABEL_INCLUDE=1\nLABEL_COLUMN=4\nLABEL_COLOR=255\nLABEL_SIZE=1.5\n"
                  "[GE_ICONS]\nICON_UNIFORM=1\nICON_NUMBER=1\nSIZE_SCHEME=1\nSIZE=1.2\nALTITUDE_UNIFORM=1\n"
                  "ALTITUDE=0\n";

}  // namespace

class Google_Earth : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Clear_KML_Writers();
        std::filesystem::create_directories(tmp.file("symbols"));
        QImage icon(4, 4, QImage::Format_RGB888);
        icon.fill(Qt::red);
        icon.save(QString::fromStdString(tmp.file("symbols/0001.bmp")), "BMP");
        Set_Raster_Symbols_Folder(tmp.file("symbols/"));
    }
    void TearDown() override
    {
        Set_Raster_Symbols_Folder("");
        Clear_KML_Writers();
        Compiler_Test_Env::TearDown();
    }
    void Open(const std::string& ini)
    {
        Open_Executor([](TCommand_Registry& r) { Google_Earth_Commands::Register_Commands(r); }, {}, ini);
        TProjectUnitFields u = Project->Unit_Fields();
        u.XYUnits = u.OutXYUnits = XY_UTM_Meters;
        u.ZUnits = Linear_Meters;
        Project->Set_Unit_Fields(u);
        Project->Set_Unit_Fields(u);
        sheet.Unitz.XY_Units = XY_UTM_Meters;
        sheet.Unitz.UTM_Zone = 13;
        sheet.Unitz.DatumIdx = 22;
        sheet.Define_Column(2, "E", ctXY, XY_UTM_Meters, taRightJustify);
        sheet.Define_Column(3, "N", ctXY, XY_UTM_Meters, taRightJustify);
        const std::vector<std::vector<std::string>> rows = {
            {"500000", "4500000", "A & B"}, {"456789.5", "4412345.25", "Two"}};
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                sheet.Add(2 + static_cast<int>(c), sheet.FixedRows() + static_cast<int>(r), rows[r][c]);
    }
    // Longitude and latitude of an easting and northing in zone 13, by cs2cs.
    static std::pair<double, double> Cs2cs(double e, double n)
    {
        std::ostringstream in;
        in.precision(17);
        in << e << " " << n;
        const TProgramResult r = RunProgram(
            "/bin/sh", {"-c", "echo '" + in.str() +
                                  "' | cs2cs -f %.12f +proj=utm +zone=13 +ellps=WGS84 +to +proj=longlat +ellps=WGS84"});
        std::istringstream out(r.out);
        double lon = 0, lat = 0;
        out >> lon >> lat;
        return {lon, lat};
    }
    TSuperGrid sheet{Generic_Personality};
};

TEST_F(Google_Earth, IconsFromTheDatasheet)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("cs2cs", "proj-bin");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    Open(Ini);
    ASSERT_TRUE(Run(390, &sheet)) << ::testing::PrintToString(log.Lines);
    const std::string kmz = project_folder + "icons.kmz";
    const TProgramResult list = RunProgram("unzip", {"-Z1", kmz});
    EXPECT_EQ(list.out, "icons.kml\n0001.png\n");
    const std::string kml = RunProgram("unzip", {"-p", kmz, "icons.kml"}).out;
    EXPECT_NE(kml.find("<Folder>\r\n<name>Points</name>\r\n<Placemark>\r\n<name>A &amp; B</name>\r\n<Style>\r\n"
                       "<LabelStyle>\r\n<color>FF0000FF</color>\r\n<scale>1.5</scale>\r\n</LabelStyle>\r\n"
                       "<IconStyle>\r\n<color>FFFFFFFF</color>\r\n<scale>1.2</scale>\r\n<heading>0</heading>\r\n"
                       "<Icon>\r\n<href>0001.png</href>\r\n</Icon>\r\n</IconStyle>\r\n</Style>\r\n<Point>\r\n"
                       "<extrude>1</extrude>\r\n<altitudeMode>relativeToGround</altitudeMode>\r\n"),
              std::string::npos)
        << kml;

    // Well-formed, and where cs2cs puts the points.
    const std::string extracted = tmp.file("icons.kml");
    Write_Bytes(extracted, kml);
    EXPECT_EQ(RunProgram("xmllint", {"--noout", extracted}).exitCode, 0);
    const std::regex coords("<coordinates>([-0-9.E]+),([-0-9.E]+),0</coordinates>");
    std::vector<std::pair<double, double>> got;
    for (auto it = std::sregex_iterator(kml.begin(), kml.end(), coords); it != std::sregex_iterator(); ++it)
        got.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
    ASSERT_EQ(got.size(), 2u);
    const std::pair<double, double> expected[] = {Cs2cs(500000, 4500000), Cs2cs(456789.5, 4412345.25)};
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(got[i].first, expected[i].first, 1e-8) << i;
        EXPECT_NEAR(got[i].second, expected[i].second, 1e-8) << i;
    }

    // GDAL reads the archive both through its KML driver and inside the zip.
    const TProgramResult ogr = RunProgram("ogrinfo", {"-ro", "-al", "--config", "GDAL_SKIP", "LIBKML",
                                                      "/vsizip/" + kmz + "/icons.kml"});
    EXPECT_EQ(ogr.exitCode, 0) << ogr.err;
    EXPECT_NE(ogr.out.find("Feature Count: 2"), std::string::npos) << ogr.out;
    const TProgramResult direct = RunProgram("ogrinfo", {"-ro", "-al", kmz});
    EXPECT_EQ(direct.exitCode, 0) << direct.err;
    EXPECT_NE(direct.out.find("POINT"), std::string::npos) << direct.out;
}

TEST_F(Google_Earth, AMissingColumnFailsTheCommandAndWritesNoKmz)
{
    Open(std::string(Ini) + "");
    Write_Opt_String(nullptr, "GE", "Y_COLUMN", "0");
    EXPECT_FALSE(Run(390, &sheet));
    EXPECT_FALSE(std::filesystem::exists(project_folder + "icons.kmz"));
}

// Lines, the polygon and the polyline from the same two-row sheet (a third row for the polygon).
TEST_F(Google_Earth, LinesPolygonAndPolyline)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("cs2cs", "proj-bin");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    struct Case {
        int command;
        const char* ini;
        const char* root;      // the command's section of output names
        const char* fragment;  // part of the document
        const char* geometry;  // what ogrinfo reads
        int points;            // coordinates written
    } cases[] = {
        {393,
         "[GE_LINES]\nX1_COLUMN=2\nY1_COLUMN=3\nX2_COLUMN=5\nY2_COLUMN=6\nNAME_COLUMN=4\nFIXED_COLOR=1\nCOLOR=255\n"
         "FIXED_WIDTH=1\nWIDTH=0.2\nOPACITY=30\nCLAMPED_TO_GROUND=1\n",
         "KMZLINES",
         "<Placemark>\r\n<name>A &amp; B</name>\r\n<Style>\r\n<LineStyle>\r\n<color>4C0000FF</color>\r\n"
         "<width>1</width>\r\n</LineStyle>\r\n<PolyStyle>\r\n<color>4C0000FF</color>\r\n<outline>1</outline>\r\n"
         "<fill>0</fill>\r\n</PolyStyle>\r\n</Style>\r\n<LineString>\r\n<extrude>0</extrude>\r\n"
         "<tessellate>1</tessellate>\r\n<altitudeMode>clampToGround</altitudeMode>\r\n",
         "LINESTRING", 4},
        {403,
         "[GE_POLYGON]\nX_COLUMN=2\nY_COLUMN=3\n[GE]\nINCLUDE_LINE=1\nLINE_COLOR=0\nLINE_THICKNESS=2\nPOLYFILL=1\n"
         "POLYFILL_COLOR=65280\nPOLYFILL_OPACITY=50\nALTITUDE_MODE=0\nALTITUDE=0\n",
         "KMZPOLYGON",
         "<Style id=\"polyfill_style\">\r\n<LineStyle>\r\n<color>FF000000</color>\r\n<width>2</width>\r\n"
         "</LineStyle>\r\n<PolyStyle>\r\n<color>8000FF00</color>\r\n<outline>1</outline>\r\n<fill>1</fill>\r\n"
         "</PolyStyle>\r\n</Style>\r\n<Placemark>\r\n<name>Polygon</name>\r\n<styleUrl>#polyfill_style</styleUrl>\r\n"
         "<Polygon>\r\n<altitudeMode>clampToGround</altitudeMode>\r\n<gx:drawOrder>1</gx:drawOrder>\r\n",
         "POLYGON", 4},
        {405,
         "[GE_POLYLINE]\nX_COLUMN=2\nY_COLUMN=3\nFIXED_ELEVATIONS=1\nFIXED_ELEVATION=0\nRELATIVE_ELEVATION=1\n"
         "FILL_COLOR=255\nOPACITY=100\n[GE]\nEXTRUDE=1\nLINE_THICKNESS=3\nLINE_COLOR=16711680\n",
         "KMZPOLYLINE",
         "<LineStyle>\r\n<color>FFFF0000</color>\r\n<width>3</width>\r\n</LineStyle>\r\n<PolyStyle>\r\n"
         "<color>FF0000FF</color>\r\n<outline>1</outline>\r\n<fill>1</fill>\r\n</PolyStyle>\r\n</Style>\r\n"
         "<LineString>\r\n<extrude>1</extrude>\r\n<tessellate>1</tessellate>\r\n"
         "<altitudeMode>relativeToGround</altitudeMode>\r\n",
         "LINESTRING", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        TearDown();
        SetUp();
        const std::string root = c.root;
        Open("[" + root + "]\nOUTPUT_KMZ_AUTOMATIC=0\nOUTPUT_KMZ_DISPLAY=0\nOUTPUT_KMZ_FILE=out.kmz\n" + c.ini);
        sheet.Define_Column(5, "E2", ctXY, XY_UTM_Meters, taRightJustify);
        sheet.Define_Column(6, "N2", ctXY, XY_UTM_Meters, taRightJustify);
        sheet.Add(5, sheet.FixedRows(), "510000");
        sheet.Add(6, sheet.FixedRows(), "4510000");
        sheet.Add(5, sheet.FixedRows() + 1, "520000");
        sheet.Add(6, sheet.FixedRows() + 1, "4400000");
        if (c.command != 393) {
            sheet.Add(2, sheet.FixedRows() + 2, "480000");
            sheet.Add(3, sheet.FixedRows() + 2, "4450000");
        }
        ASSERT_TRUE(Run(c.command, &sheet)) << ::testing::PrintToString(log.Lines);
        const std::string kmz = project_folder + "out.kmz";
        const std::string kml = RunProgram("unzip", {"-p", kmz, "out.kml"}).out;
        EXPECT_NE(kml.find(c.fragment), std::string::npos) << kml;
        Write_Bytes(tmp.file("out.kml"), kml);
        EXPECT_EQ(RunProgram("xmllint", {"--noout", tmp.file("out.kml")}).exitCode, 0);

        // Every vertex where cs2cs puts it.
        std::vector<std::pair<double, double>> utm = {{500000, 4500000}, {510000, 4510000},
                                                      {456789.5, 4412345.25}, {520000, 4400000}};
        if (c.command == 403) utm = {{500000, 4500000}, {456789.5, 4412345.25}, {480000, 4450000}, {500000, 4500000}};
        if (c.command == 405) utm = {{500000, 4500000}, {456789.5, 4412345.25}, {480000, 4450000}};
        const std::regex vertex("([-0-9.E]+),([-0-9.E]+),0\r\n");
        std::vector<std::pair<double, double>> all;
        for (auto it = std::sregex_iterator(kml.begin(), kml.end(), vertex); it != std::sregex_iterator(); ++it)
            all.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
        ASSERT_EQ(static_cast<int>(all.size()), c.points) << kml;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const auto e = Cs2cs(utm[i].first, utm[i].second);
            EXPECT_NEAR(all[i].first, e.first, 1e-8) << i;
            EXPECT_NEAR(all[i].second, e.second, 1e-8) << i;
        }
        const TProgramResult ogr = RunProgram("ogrinfo", {"-ro", "-al", "--config", "GDAL_SKIP", "LIBKML",
                                                          "/vsizip/" + kmz + "/out.kml"});
        EXPECT_EQ(ogr.exitCode, 0) << ogr.err;
        EXPECT_NE(ogr.out.find(c.geometry), std::string::npos) << ogr.out;
    }
}

// "Show in Google Earth" of the coordinate frames: one placemark named by the point with '.',
// also where the user's decimal separator is ','.
TEST_F(Google_Earth, SinglePointShownAsOnePlacemark)
{
    REQUIRE_TOOL("unzip");
    Open("");
    const std::string section = Command_Name_Of(0, true);
    Write_Opt_String(nullptr, section, "OUTPUT_KMZ_AUTOMATIC", "0");
    Write_Opt_String(nullptr, section, "OUTPUT_KMZ_DISPLAY", "0");
    Write_Opt_String(nullptr, section, "OUTPUT_KMZ_FILE", "point.kmz");
    const TFormatSettings saved = User_Format;
    TFormatSettings comma = saved;
    comma.DecimalSeparator = ',';
    comma.ThousandSeparator = '.';
    const TSingle_Point_Viewer old = Register_Single_Point_Viewer({});
    Google_Earth_Commands::Install_Single_Point_Viewer();
    for (const TFormatSettings& f : {saved, comma}) {
        Set_User_Format(f);
        std::filesystem::remove(project_folder + "point.kmz");
        EXPECT_TRUE(Show_Single_Point_In_Google_Earth({-105.5, 39.25}, 171));
        const std::string kml = RunProgram("unzip", {"-p", project_folder + "point.kmz", "point.kml"}).out;
        EXPECT_NE(kml.find("<name>Single Point</name>\r\n<Placemark>\r\n<name>-105.5,39.25</name>\r\n<Style>\r\n"),
                  std::string::npos)
            << kml;
        EXPECT_NE(kml.find("<Point>\r\n<extrude>0</extrude>\r\n<altitudeMode>clampToGround</altitudeMode>\r\n"
                           "<coordinates>-105.5,39.25,0</coordinates>\r\n</Point>\r\n</Placemark>\r\n</Folder>"),
                  std::string::npos)
            << kml;
        EXPECT_EQ(RunProgram("unzip", {"-Z1", project_folder + "point.kmz"}).out, "point.kml\n0001.png\n");
    }
    Set_User_Format(saved);
    Register_Single_Point_Viewer(old);
}

// 404 and 406: each row names a vertex datasheet in UTM 13; its vertices land where cs2cs puts
// them; a blank name takes the file's name, a missing file writes no folder.
TEST_F(Google_Earth, PolygonsAndPolylinesFromVertexFiles)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("cs2cs", "proj-bin");
    struct Case {
        int command;
        const char* root;
        const char* ini;
        const char* fragment;
    } cases[] = {
        {404, "KMZPOLYGONS",
         "[GE_POLYGONS]\nNAME_COLUMN=3\nFILE_NAME_COLUMN=2\nPERIMETER_THICKNESS=2\nFILL_OPACITY=50\n"
         "OVERRIDE_ELEVATIONS=1\nELEVATION=0\n",
         "<Folder>\r\n<name>Block</name>\r\n<Style id=\"polyfill_style\">\r\n<LineStyle>\r\n<color>FF000000</color>\r\n"
         "<width>2</width>\r\n</LineStyle>\r\n<PolyStyle>\r\n<color>80FFFFFF</color>\r\n"},
        {406, "KMZPOLYLINES",
         "[GE_POLYLINES]\nNAME_COLUMN=3\nFILE_COLUMN=2\nOVERRIDE_ELEVATIONS=1\nELEVATION=0\n[GE]\nLINE_THICKNESS=2\n",
         "<Folder>\r\n<name>Block</name>\r\n<Placemark>\r\n<name>Block</name>\r\n<Style>\r\n<LineStyle>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        TearDown();
        SetUp();
        Open(std::string("[") + c.root + "]\nOUTPUT_KMZ_AUTOMATIC=0\nOUTPUT_KMZ_DISPLAY=0\nOUTPUT_KMZ_FILE=v.kmz\n" +
             c.ini);
        TSuperGrid vertices(Generic_Personality);
        vertices.Unitz.XY_Units = XY_UTM_Meters;
        vertices.Unitz.UTM_Zone = 13;
        vertices.Unitz.DatumIdx = 22;
        vertices.Define_Column(2, "E", ctXY, XY_UTM_Meters, taRightJustify);
        vertices.Define_Column(3, "N", ctXY, XY_UTM_Meters, taRightJustify);
        vertices.Define_Column(4, "Z", ctZVALUE, Linear_Meters, taRightJustify);
        const std::vector<std::pair<double, double>> utm = {{500000, 4500000}, {501000, 4500000}, {501000, 4501000}};
        for (std::size_t r = 0; r < utm.size(); ++r) {
            const int row = vertices.FixedRows() + static_cast<int>(r);
            vertices.Add(2, row, std::to_string(static_cast<int>(utm[r].first)));
            vertices.Add(3, row, std::to_string(static_cast<int>(utm[r].second)));
            vertices.Add(4, row, "100");
        }
        const std::string file = project_folder + "block.vndat";
        ASSERT_TRUE(vertices.XML_Save(file, false));
        TSuperGrid rows(Generic_Personality);
        rows.Add(2, rows.FixedRows(), file);
        rows.Add(3, rows.FixedRows(), "Block");
        rows.Add(2, rows.FixedRows() + 1, file);
        rows.Add(2, rows.FixedRows() + 2, project_folder + "missing.vndat");
        ASSERT_TRUE(Run(c.command, &rows)) << ::testing::PrintToString(log.Lines);
        const std::string kml = RunProgram("unzip", {"-p", project_folder + "v.kmz", "v.kml"}).out;
        EXPECT_NE(kml.find(c.fragment), std::string::npos) << kml;
        EXPECT_NE(kml.find(c.command == 406 ? "<Folder>\r\n<name>block.vndat</name>" : "<Folder>\r\n<name></name>"),
                  std::string::npos)
            << kml;
        EXPECT_EQ(kml.find("missing"), std::string::npos) << kml;
        Write_Bytes(tmp.file("v.kml"), kml);
        EXPECT_EQ(RunProgram("xmllint", {"--noout", tmp.file("v.kml")}).exitCode, 0);
        const std::regex vertex("([-0-9.E]+),([-0-9.E]+),0\r\n");
        std::vector<std::pair<double, double>> all;
        for (auto it = std::sregex_iterator(kml.begin(), kml.end(), vertex); it != std::sregex_iterator(); ++it)
            all.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
        ASSERT_FALSE(all.empty()) << kml;
        for (std::size_t i = 0; i < all.size(); ++i) {
            // A polygon's ring repeats its first vertex.
            const std::size_t k = i % (c.command == 404 ? 4 : 3) % 3;
            const auto e = Cs2cs(utm[k].first, utm[k].second);
            EXPECT_NEAR(all[i].first, e.first, 1e-8) << i;
            EXPECT_NEAR(all[i].second, e.second, 1e-8) << i;
        }
    }
}

// The animator's KMZ: ten daily frames give ten one-day overlays over the converted corners,
// packed after the document in frame order.
TEST_F(Google_Earth, AnimationFramesBecomeTimedOverlays)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("cs2cs", "proj-bin");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    Open("");
    TProjectUnitFields u = Project->Unit_Fields();
    u.UTMZone = 13;
    u.UTMDatum = 22;
    Project->Set_Unit_Fields(u);
    const std::string section = Command_Name_Of(0, true);
    Write_Opt_String(nullptr, section, "OUTPUT_KMZ_AUTOMATIC", "0");
    Write_Opt_String(nullptr, section, "OUTPUT_KMZ_DISPLAY", "0");
    Write_Opt_String(nullptr, section, "OUTPUT_KMZ_FILE", "anim.kmz");
    const auto saved = Animation_Frames::KMZ_Animation_Writer();
    Google_Earth_Commands::Install_Animation_Writer();
    Animation_Frames::TKMZ_Animation a;
    a.X_Min = 500000, a.Y_Min = 4500000, a.X_Max = 510000, a.Y_Max = 4510000;
    a.Opacity = 50;
    std::vector<std::string> names;
    for (int i = 0; i < 10; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "frame%05d.png", i + 1);
        names.push_back(name);
        QImage frame(8, 8, QImage::Format_RGB32);
        frame.fill(QColor(20 * i, 100, 200));
        frame.save(QString::fromStdString(tmp.file(name)), "PNG");
        a.Overlays.push_back({tmp.file(name), 45658.0 + i, 45659.0 + i});
    }
    const bool ok = Animation_Frames::KMZ_Animation_Writer()(a);
    Animation_Frames::KMZ_Animation_Writer() = saved;
    ASSERT_TRUE(ok) << ::testing::PrintToString(log.Lines);
    const std::string kmz = project_folder + "anim.kmz";
    std::string listing = "anim.kml\n";
    for (const std::string& n : names) listing += n + "\n";
    EXPECT_EQ(RunProgram("unzip", {"-Z1", kmz}).out, listing);
    const std::string kml = RunProgram("unzip", {"-p", kmz, "anim.kml"}).out;
    Write_Bytes(tmp.file("anim.kml"), kml);
    EXPECT_EQ(RunProgram("xmllint", {"--noout", tmp.file("anim.kml")}).exitCode, 0);
    EXPECT_NE(kml.find("<name>Animation</name>\r\n<Folder>\r\n<name>Images</name>\r\n<GroundOverlay>\r\n"
                       "<name>frame00001.png</name>\r\n<TimeSpan>\r\n<begin>2025-01-01T00:00:00Z</begin>\r\n"
                       "<end>2025-01-02T00:00:00Z</end>\r\n</TimeSpan>\r\n<color>80FFFFFF</color>\r\n"
                       "<drawOrder>1</drawOrder>\r\n<Icon>\r\n<href>frame00001.png</href>\r\n</Icon>\r\n"
                       "<altitude>0</altitude>\r\n<altitudeMode>clampToGround</altitudeMode>\r\n<LatLonBox>\r\n"),
              std::string::npos)
        << kml;
    EXPECT_NE(kml.find("<begin>2025-01-10T00:00:00Z</begin>\r\n<end>2025-01-11T00:00:00Z</end>"), std::string::npos);
    std::size_t overlays = 0;
    for (std::size_t at = kml.find("<GroundOverlay>"); at != std::string::npos; at = kml.find("<GroundOverlay>", at + 1))
        ++overlays;
    EXPECT_EQ(overlays, 10u);
    const std::smatch m = [&] {
        std::smatch r;
        std::regex_search(kml, r, std::regex("<north>([-0-9.]+)</north>\r\n<south>([-0-9.]+)</south>\r\n"
                                             "<east>([-0-9.]+)</east>\r\n<west>([-0-9.]+)</west>"));
        return r;
    }();
    ASSERT_EQ(m.size(), 5u) << kml;
    const auto sw = Cs2cs(500000, 4500000), ne = Cs2cs(510000, 4510000);
    EXPECT_NEAR(std::stod(m[1]), ne.second, 1e-8);
    EXPECT_NEAR(std::stod(m[2]), sw.second, 1e-8);
    EXPECT_NEAR(std::stod(m[3]), ne.first, 1e-8);
    EXPECT_NEAR(std::stod(m[4]), sw.first, 1e-8);
}

// An ASCII source gives the same document as the datasheet holding its numbers.
TEST_F(Google_Earth, AsciiSourceGivesTheDatasheetsDocument)
{
    REQUIRE_TOOL("unzip");
    const std::string ini = "[KMZPOLYLINE]\nOUTPUT_KMZ_AUTOMATIC=0\nOUTPUT_KMZ_DISPLAY=0\nOUTPUT_KMZ_FILE=p.kmz\n"
                            "[GE_POLYLINE]\nX_COLUMN=2\nY_COLUMN=3\nZ_COLUMN=4\nRELATIVE_ELEVATION=1\n";
    Open(ini);
    TProjectUnitFields u = Project->Unit_Fields();
    u.UTMZone = 13;
    u.UTMDatum = 22;
    Project->Set_Unit_Fields(u);
    // The fixture's label column becomes the elevations.
    sheet.Define_Column(4, "Z", ctZVALUE, Linear_Meters, taRightJustify);
    sheet.Add(4, sheet.FixedRows(), "10");
    sheet.Add(4, sheet.FixedRows() + 1, "20");
    ASSERT_TRUE(Run(405, &sheet)) << ::testing::PrintToString(log.Lines);
    const std::string from_sheet = RunProgram("unzip", {"-p", project_folder + "p.kmz", "p.kml"}).out;
    ASSERT_NE(from_sheet.find(",10\r\n"), std::string::npos) << from_sheet;

    Write_Bytes(tmp.file("p.txt"), "500000 4500000 10\n456789.5 4412345.25 20\n");
    Write_Opt_Int(nullptr, "GE_POLYLINE", "DATA_SOURCE", 1);
    Write_Opt_String(nullptr, "GE_POLYLINE", "ASCII_FILE", tmp.file("p.txt"));
    Write_Opt_Int(nullptr, "GE_POLYLINE", "ASCII_DELIMITER", 32);
    Write_Opt_Int(nullptr, "GE_POLYLINE", "ASCII_X_COLUMN", 1);
    Write_Opt_Int(nullptr, "GE_POLYLINE", "ASCII_Y_COLUMN", 2);
    Write_Opt_Int(nullptr, "GE_POLYLINE", "ASCII_Z_COLUMN", 3);
    TSuperGrid empty(Generic_Personality);
    ASSERT_TRUE(Run(405, &empty)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(RunProgram("unzip", {"-p", project_folder + "p.kmz", "p.kml"}).out, from_sheet);
}

// A workbook written by openpyxl gives the same document as the datasheet holding its cells,
// through each way a source is read: 390's column map, 405's coordinate loader and 393's key
// list (the fifth key onwards from EXCEL_EXTRA_COLUMN_n).
TEST_F(Google_Earth, ExcelSourceGivesTheDatasheetsDocument)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_PYTHON_MODULES({"openpyxl"}, "python3-openpyxl");
    const std::string book = tmp.file("points.xlsx");
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("book.py"),
                           "import openpyxl\n"
                           "wb = openpyxl.Workbook()\n"
                           "ws = wb.active\n"
                           "ws.append([500000, 4500000, 'A & B', 456789.5, 4412345.25, 10, 20])\n"
                           "ws.append([456789.5, 4412345.25, 'Two', 500000, 4500000, 20, 10])\n"
                           "wb.save('" + book + "')\n",
                           out))
        << out;
    Open(std::string(Ini) +
         "[KMZPOLYLINE]\nOUTPUT_KMZ_AUTOMATIC=0\nOUTPUT_KMZ_DISPLAY=0\nOUTPUT_KMZ_FILE=p.kmz\n"
         "[GE_POLYLINE]\nX_COLUMN=2\nY_COLUMN=3\nFIXED_ELEVATIONS=1\nFIXED_ELEVATION=5\n"
         "[KMZLINES]\nOUTPUT_KMZ_AUTOMATIC=0\nOUTPUT_KMZ_DISPLAY=0\nOUTPUT_KMZ_FILE=l.kmz\n"
         "[GE_LINES]\nX1_COLUMN=2\nY1_COLUMN=3\nX2_COLUMN=5\nY2_COLUMN=6\nNAME_COLUMN=4\nFIXED_COLOR=1\nCOLOR=255\n"
         "FIXED_WIDTH=1\nWIDTH=2\nZ1_COLUMN=7\nZ2_COLUMN=8\n");
    TProjectUnitFields u = Project->Unit_Fields();
    u.UTMZone = 13;
    u.UTMDatum = 22;
    Project->Set_Unit_Fields(u);
    // The sheet as the workbook holds it: 2 E, 3 N, 4 label, 5 E2, 6 N2, 7 Z1, 8 Z2.
    sheet.Define_Column(5, "E2", ctXY, XY_UTM_Meters, taRightJustify);
    sheet.Define_Column(6, "N2", ctXY, XY_UTM_Meters, taRightJustify);
    sheet.Define_Column(7, "Z1", ctZVALUE, Linear_Meters, taRightJustify);
    sheet.Define_Column(8, "Z2", ctZVALUE, Linear_Meters, taRightJustify);
    const std::vector<std::vector<std::string>> more = {{"456789.5", "4412345.25", "10", "20"},
                                                        {"500000", "4500000", "20", "10"}};
    for (std::size_t r = 0; r < more.size(); ++r)
        for (std::size_t c = 0; c < more[r].size(); ++c)
            sheet.Add(5 + static_cast<int>(c), sheet.FixedRows() + static_cast<int>(r), more[r][c]);

    struct Case {
        int command;
        const char* section;
        const char* kmz;
        std::vector<std::pair<std::string, int>> columns;  // the workbook's column options
    };
    const std::vector<Case> cases = {
        {390, "GE_ICONS", "icons", {}},
        {405, "GE_POLYLINE", "p", {{"EXCEL_X_COLUMN", 1}, {"EXCEL_Y_COLUMN", 2}}},
        {393, "GE_LINES", "l",
         {{"EXCEL_X_COLUMN", 1}, {"EXCEL_Y_COLUMN", 2}, {"EXCEL_Z_COLUMN", 4}, {"EXCEL_G_COLUMN", 5},
          {"EXCEL_EXTRA_COLUMN_1", 3}, {"EXCEL_EXTRA_COLUMN_2", 20}, {"EXCEL_EXTRA_COLUMN_3", 20},
          {"EXCEL_EXTRA_COLUMN_4", 6}, {"EXCEL_EXTRA_COLUMN_5", 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Write_Opt_Int(nullptr, c.section, "DATA_SOURCE", 0);
        ASSERT_TRUE(Run(c.command, &sheet)) << ::testing::PrintToString(log.Lines);
        const std::string kmz = project_folder + c.kmz + ".kmz", kml = std::string(c.kmz) + ".kml";
        const std::string from_sheet = RunProgram("unzip", {"-p", kmz, kml}).out;
        ASSERT_NE(from_sheet.find("<coordinates>"), std::string::npos) << from_sheet;
        std::filesystem::remove(kmz);

        Write_Opt_Int(nullptr, c.section, "DATA_SOURCE", 2);
        Write_Opt_String(nullptr, c.section, "EXCEL_FILE", book);
        Write_Opt_Int(nullptr, c.section, "EXCEL_WORKSHEET", 1);
        for (const auto& [key, value] : c.columns) Write_Opt_Int(nullptr, c.section, key, value);
        TSuperGrid empty(Generic_Personality);
        ASSERT_TRUE(Run(c.command, &empty)) << ::testing::PrintToString(log.Lines);
        EXPECT_EQ(RunProgram("unzip", {"-p", kmz, kml}).out, from_sheet);
    }
}
