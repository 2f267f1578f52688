// Geographic data on the Earth, commands 732-737: the globe view (what lands where, what hides
// behind the horizon), the viewpoint text, the graticule and UTM index of the flat chart, a
// hand-made outline file broken at its separators and at the horizon, polyline files per row,
// the 3D globe's lines, spheres, labels and outlines about a moved centroid, the refused
// spacings, and the saved diagrams and scenes (reloaded, and checked by xmllint).

#include "compilers/charts/Chart_Commands.h"
#include "compilers/charts/Sphere_Plot.h"

#include "Zembra3D/Zb3D_Object.h"
#include "core/Conversions.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/compilers/Layer_Counts.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// Writes an outline file: each pair is (longitude, latitude) in minutes; a longitude of
// -32627 ends a line.
void Write_Outline(const std::string& File, const std::vector<std::pair<int, int>>& Records)
{
    std::ofstream out(File, std::ios::binary);
    for (const auto& [lon, lat] : Records)
        for (int v : {lon, lat}) {
            const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
            out.put(static_cast<char>(u & 0xFF));
            out.put(static_cast<char>(u >> 8));
        }
}

constexpr int Sep = -32627;

class Sphere_Plot : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        outputs.Embellish_Border_Only = [](Zb2D_Object&, int) { return true; };
        outputs.Add_3D_Extras = [](Zb3D_Object&, int, TSuperGrid*, bool) { return true; };
        Open_Executor(Chart_Commands::Register_Commands, std::move(outputs),
                      "[SPHEREPLOT]\nX_COLUMN=2\nY_COLUMN=3\nFILE_COLUMN=4\n");
        tables = tmp.file("tables") + "/";
        std::filesystem::create_directories(tables);
        saved_tables = DNA->Vantrel_Tables_Folder;
        DNA->Vantrel_Tables_Folder = tables;
        dna->Set_Batch_Mode(true);
        Set_Dialog_Batch_Mode(true);
        sheet.Clear(7, 4);
        // Rows: (0, 0) size 2 label "A", (90, 0) with blank size and label " B ".
        sheet.Add(2, 1, "0");
        sheet.Add(3, 1, "0");
        sheet.Add(5, 1, "2");
        sheet.Add(6, 1, "A");
        sheet.Add(2, 2, "90");
        sheet.Add(3, 2, "0");
        sheet.Add(6, 2, " B ");
    }
    void TearDown() override
    {
        Set_Dialog_Batch_Mode(false);
        dna->Set_Batch_Mode(false);
        DNA->Vantrel_Tables_Folder = saved_tables;
        Compiler_Test_Env::TearDown();
    }
    static void Set2(const char* key, const std::string& value) { Write_Opt_String(nullptr, "SPHERE2D", key, value); }
    static void Set3(const char* key, const std::string& value) { Write_Opt_String(nullptr, "SPHERE3D", key, value); }
    // Runs the command into the file it saves; the 2D diagram or 3D scene file name.
    bool Run_Saved(int command, const std::string& file)
    {
        const std::string root = Command_Name_Of(command, true);
        const bool three_d = command >= 736;
        const std::string kind = three_d ? "OUTPUT_3D_" : "OUTPUT_2D_";
        Write_Opt_Bool(nullptr, root, kind + "DISPLAY", false);
        Write_Opt_Bool(nullptr, root, kind + "SAVE", true);
        Write_Opt_Bool(nullptr, root, kind + "AUTOMATIC", false);
        Write_Opt_String(nullptr, root, kind + "FILE", file);
        return Run(command, &sheet);
    }
    std::string Logged() const { return ::testing::PrintToString(log.Lines); }

    TSuperGrid sheet;
    std::string tables, saved_tables;
};

// The globe from (0, 0): the centre at the origin, (90, 0) on the rim at x = 3432 but behind the
// horizon unless transparent, a point seen from a moved viewpoint at the origin.
TEST(Globe_View, PlacesAndHidesPoints)
{
    const double d = M_PI / 180;
    struct TCase {
        double view_lon, view_lat, lon, lat;
        bool transparent;
        double x, y;
        bool visible;
    } cases[] = {
        {0, 0, 0, 0, false, 0, 0, true},        {0, 0, 90, 0, false, 3432, 0, false},
        {0, 0, 90, 0, true, 3432, 0, true},     {0, 0, 0, 45, false, 0, 3432 * std::sin(45 * d), true},
        {10.5, -20, 10.5, -20, false, 0, 0, true}, {0, 0, 80, 0, false, 3432 * std::sin(80 * d), 0, true},
        {0, 0, 0, -85, false, 0, -3432 * std::sin(85 * d), false},
    };
    for (const TCase& c : cases) {
        TGlobe_View v;
        v.Lon = c.view_lon * d;
        v.Lat = c.view_lat * d;
        v.Transparent = c.transparent;
        double x = 0, y = 0;
        EXPECT_EQ(v.Transform(c.lon * d, c.lat * d, x, y), c.visible) << c.lon << " " << c.lat;
        EXPECT_NEAR(x, c.x, 1e-6) << c.lon << " " << c.lat;
        EXPECT_NEAR(y, c.y, 1e-6) << c.lon << " " << c.lat;
    }
}

TEST(Globe_View, CannedLocation)
{
    struct TCase {
        const char* text;
        bool parsed;
        double lon, lat;
    } cases[] = {
        {"Somewhere (10.5|-20)", true, 10.5, -20},
        {"Somewhere (10.5|x)", true, 10.5, -1.7e308},
        {"No bar (10.5 -20)", false, 1, 2},
        {"No parenthesis", false, 1, 2},
    };
    for (const TCase& c : cases) {
        double lon = 1, lat = 2;
        EXPECT_EQ(Parse_Canned_Location(c.text, lon, lat), c.parsed) << c.text;
        EXPECT_DOUBLE_EQ(lon, c.lon) << c.text;
        EXPECT_DOUBLE_EQ(lat, c.lat) << c.text;
    }
}

// The flat chart: spacing 90 draws five longitudes (36 segments each), spacing 30 the latitudes
// -60 to 90; the UTM index has 61 meridians, the equator, two scale bars and 120 zone numbers;
// the border annotation four scale bars. The saved diagram reloads with the same layers.
TEST_F(Sphere_Plot, FlatChartGraticuleAndUtmIndex)
{
    Set2("PLOT_LONGITUDE_LINES", "1");
    Set2("LONGITUDE_LINE_SPACING", "90");
    Set2("PLOT_LATITUDE_LINES", "1");
    Set2("LATITUDE_LINE_SPACING", "30");
    Set2("PLOT_UTM_ZONE_INDEX", "1");
    Set2("LONLAT_BORDER_ANNOTATION", "1");
    Set2("BORDER_ANNOTATION_SIZE", "2");
    const std::string saved = tmp.file("flat.Vn2D");
    ASSERT_TRUE(Run_Saved(733, saved)) << Logged();
    EXPECT_TRUE(log.Has("Plotting longitude lines ..."));
    Zb2D_Object back(zbUnknown);
    ASSERT_TRUE(back.LoadFromFile(saved)) << Logged();
    std::map<std::string, int> layers = Items_By_Layer(back);
    EXPECT_EQ(layers["Longitude"], 5 * 36);
    EXPECT_EQ(layers["Latitude"], 6 * 72);
    EXPECT_EQ(layers["UTM Zones"], 61 + 1 + 2 + 120);
    EXPECT_EQ(layers["Border Annotation"], 4);
    EXPECT_EQ(layers["Outline"], 0) << "the flat chart has no globe outline";

    // The longitude lines run from -90 to 90 at -180, -90, 0, 90 and 180.
    std::map<double, int> at;
    std::int64_t longitude = -1;
    for (int i = 0; i < back.Header().LayerCount(); ++i)
        if (back.Header().GetLayerName(i) == "Longitude") longitude = back.Header().GetLayerID(i);
    for (int i = 0; i < back.Count(); ++i)
        if (auto* line = dynamic_cast<TZbLine*>(back.Items(i)); line && line->LayerID() == longitude)
            ++at[line->GetVertex(0).X];
    EXPECT_EQ(at, (std::map<double, int>{{-180, 36}, {-90, 36}, {0, 36}, {90, 36}, {180, 36}}));
}

// The spherical view from (0, 0): the outline circle, and the latitude at 90 collapsing to a
// point draws nothing; with TRANSPARENT the far side is drawn too.
TEST_F(Sphere_Plot, GlobeHidesTheFarSide)
{
    Set2("PLOT_LATITUDE_LINES", "1");
    Set2("LATITUDE_LINE_SPACING", "90");
    const std::string saved = tmp.file("globe.Vn2D");
    ASSERT_TRUE(Run_Saved(735, saved)) << Logged();
    Zb2D_Object back(zbUnknown);
    ASSERT_TRUE(back.LoadFromFile(saved)) << Logged();
    std::map<std::string, int> layers = Items_By_Layer(back);
    EXPECT_EQ(layers["Outline"], 1);
    // The equator: segments with both ends within about 84.1 degrees of (0, 0).
    EXPECT_EQ(layers["Latitude"], 32);

    Set2("TRANSPARENT", "1");
    ASSERT_TRUE(Run_Saved(735, saved)) << Logged();
    Zb2D_Object all(zbUnknown);
    ASSERT_TRUE(all.LoadFromFile(saved));
    EXPECT_EQ(Items_By_Layer(all)["Latitude"], 72);
}

// The shipped outlines: every record a position on the Earth or a separator, and each file
// ends its last line. The data set has no rivers: that file is not shipped.
TEST(World_Outlines, ShippedFilesHoldPositions)
{
    for (int n : {1, 2, 4, 5}) {
        const std::string file = std::string(VN_TABLES_DIR) + "/earth_0" + std::to_string(n) + ".bin";
        const std::vector<TOutline_Record> records = Read_World_Outline(file);
        ASSERT_GT(records.size(), 1000u) << file;
        int lines = 0;
        for (const TOutline_Record& r : records) {
            if (r.Longitude == Outline_Separator) {
                ++lines;
                continue;
            }
            ASSERT_LE(std::abs(r.Longitude), 180 * 60) << file;
            ASSERT_LE(std::abs(r.Latitude), 90 * 60) << file;
        }
        EXPECT_GT(lines, 10) << file;
        EXPECT_EQ(records.back().Longitude, Outline_Separator) << file;
    }
}

// A hand-made outline file: separators and hidden points break it into polylines; a line of
// one point draws nothing; the spherical view from (0, 0) hides the point at 170 degrees.
TEST_F(Sphere_Plot, OutlineFileBreaksIntoPolylines)
{
    Write_Outline(tables + "earth_01.bin",
                  {{0, 0}, {600, 600}, {1200, 0}, {Sep, 0}, {3000, 0}, {Sep, 0}, {-600, -600}, {-900, -900},
                   {10200, 0}, {-1200, -1200}, {-1800, -600}});
    Set2("PLOT_COASTLINES", "1");
    struct TCase {
        int command;
        int polylines;
    } cases[] = {{733, 2}, {735, 3}};
    for (const TCase& c : cases) {
        Zb2D_Object doc(zbUnknown);
        TParticles none;
        none.Initialize(XYZ_Particles);
        sphere_object s;
        s.Create_2D_Diagram(none, &sheet, Point_Mode, c.command == 735 ? Spherical_Projection : Cylindrical_Projection,
                            &doc);
        EXPECT_EQ(Items_By_Layer(doc)["Coastlines"], c.polylines) << c.command;
    }
    EXPECT_TRUE(log.Has("Plotting Coastlines (" + tables + "earth_01.bin) ..."));

    // A missing file ends the command with the file error.
    Set2("PLOT_ISLANDS", "1");
    EXPECT_FALSE(Run(733, &sheet));
    EXPECT_TRUE(log.Has("earth_02.bin")) << Logged();
}

// Point symbols through the point-map builder: the flat chart draws both rows at their
// longitude and latitude, the globe from (0, 0) only the near one, at the chart origin.
TEST_F(Sphere_Plot, PointSymbolsHideBehindTheGlobe)
{
    Write_Opt_Bool(nullptr, "SYMAP", "PLOT_SYMBOLS", true);
    Write_Opt_Bool(nullptr, "SYMAP", "PLOT_UNISYM", true);
    Write_Opt_Bool(nullptr, "SYMAP", "UNISYM_FIXED", true);
    Write_Opt_Double(nullptr, "SYMAP", "UNISYM_FIXED_SIZE", 1);
    Write_Opt_String(nullptr, "SYMAP", "UNISYM_SYMBOL", "3/255");
    TParticles points;
    points.Initialize(XYZ_Particles);
    points.Add_XYZ(1, 0, 0, 0);
    points.Add_XYZ(2, 90, 0, 0);
    points.Finalize(0, false, true, "");
    struct TCase {
        TSphereProjectionType projection;
        std::vector<std::pair<double, double>> at;
    } cases[] = {{Cylindrical_Projection, {{0, 0}, {90, 0}}}, {Spherical_Projection, {{0, 0}}}};
    for (const TCase& c : cases) {
        TRecording_Object_Factory f;
        Zb2D_Object doc(zbUnknown);
        sphere_object s;
        s.Create_2D_Diagram(points, &sheet, Point_Mode, c.projection, &doc);
        std::vector<std::pair<double, double>> at;
        for (const std::string& call : f.Calls_Named({"Save_Symbol"})) {
            const std::vector<std::string> a = TRecording_Object_Factory::Arguments(call);
            at.push_back({std::round(std::stod(a[2]) * 1e6) / 1e6, std::round(std::stod(a[3]) * 1e6) / 1e6});
        }
        EXPECT_EQ(at, c.at) << c.projection;
    }
}

// Polylines from the datasheet files the rows (or a text source) name: a file of one point adds
// nothing, not even a separator; each file is its own polyline.
TEST_F(Sphere_Plot, PolylineFilesPerRow)
{
    const auto write = [&](const std::string& name, const std::vector<std::pair<double, double>>& points) {
        TSuperGrid line;
        line.Clear(4, static_cast<int>(points.size()) + 1);
        line.Define_Column(2, "Longitude", ctXY, XY_DD, taRightJustify);
        line.Define_Column(3, "Latitude", ctXY, XY_DD, taRightJustify);
        line.Define_Column(4, "Elevation", ctZVALUE, Units_Undefined, taRightJustify);
        for (std::size_t i = 0; i < points.size(); ++i) {
            line.Add(2, 1 + static_cast<int>(i), points[i].first, 6);
            line.Add(3, 1 + static_cast<int>(i), points[i].second, 6);
            line.Add(4, 1 + static_cast<int>(i), "0");
        }
        const std::string file = tmp.file(name);
        EXPECT_TRUE(line.XML_Save(file, false));
        return file;
    };
    sheet.Clear(5, 4);
    sheet.Add(4, 1, write("a.vnDat", {{0, 0}, {10, 10}, {20, 0}}));
    sheet.Add(4, 2, write("b.vnDat", {{50, 50}}));
    sheet.Add(4, 3, write("c.vnDat", {{-10, -10}, {-20, -20}}));
    const std::string saved = tmp.file("lines.Vn2D");
    ASSERT_TRUE(Run_Saved(732, saved)) << Logged();
    Zb2D_Object back(zbUnknown);
    ASSERT_TRUE(back.LoadFromFile(saved)) << Logged();
    EXPECT_EQ(Items_By_Layer(back)["Polylines"], 2);

    // A text source names the files in its X_COLUMN.
    const std::string csv = tmp.file("lines.csv");
    std::ofstream(csv) << "first," << sheet.Cells(4, 1) << "\nlast," << sheet.Cells(4, 3) << "\n";
    Write_Opt_Int(nullptr, "SPHEREPLOT", "DATA_SOURCE", 1);
    Write_Opt_String(nullptr, "SPHEREPLOT", "ASCII_FILE", csv);
    Write_Opt_Int(nullptr, "SPHEREPLOT", "ASCII_DELIMITER", ',');
    Write_Opt_Int(nullptr, "SPHEREPLOT", "ASCII_X_COLUMN", 2);
    std::filesystem::remove(saved);
    ASSERT_TRUE(Run_Saved(732, saved)) << Logged();
    Zb2D_Object source(zbUnknown);
    ASSERT_TRUE(source.LoadFromFile(saved)) << Logged();
    EXPECT_EQ(Items_By_Layer(source)["Polylines"], 2);
    Write_Opt_Int(nullptr, "SPHEREPLOT", "DATA_SOURCE", 0);

    Zb3D_Object scene("", true, 736);
    TGU_SpherePlot plot(736, &sheet);
    plot.Zb3D = &scene;
    ASSERT_TRUE(plot.ProcessMe()) << Logged();
    EXPECT_EQ(plot.Particles.Population, 3 + 1 + 2 + 1);
    EXPECT_EQ(plot.Particles.ID.Dat[3], Sphere_Separator_ID);
}

// A step of 0 or less would never end its loop: the command refuses it before drawing.
TEST_F(Sphere_Plot, RefusesStepsOfZeroOrLess)
{
    struct TCase {
        int command;
        const char *section, *plot, *key, *value;
    } cases[] = {
        {733, "SPHERE2D", "PLOT_LONGITUDE_LINES", "LONGITUDE_LINE_SPACING", "0"},
        {735, "SPHERE2D", "PLOT_LATITUDE_LINES", "LATITUDE_LINE_SPACING", "-5"},
        {733, "SPHERE2D", "LONLAT_BORDER_ANNOTATION", "LATITUDE_LINE_SPACING", "0"},
        {737, "SPHERE3D", "PLOT_LONGITUDE_LINES", "LONGITUDE_LINE_SPACING", "0"},
        {737, "SPHERE3D", "PLOT_LATITUDE_LINES", "RESOLUTION", "0"},
    };
    for (const TCase& c : cases) {
        Settings_Env::Open_Project("[SPHEREPLOT]\nX_COLUMN=2\nY_COLUMN=3\n");
        dna->Set_Batch_Mode(true);
        for (const char* section : {"SPHERE2D", "SPHERE3D"})
            for (const char* key : {"LONGITUDE_LINE_SPACING", "LATITUDE_LINE_SPACING", "RESOLUTION"})
                Write_Opt_String(nullptr, section, key, "30");
        Write_Opt_String(nullptr, c.section, c.plot, "1");
        Write_Opt_String(nullptr, c.section, c.key, c.value);
        log.Lines.clear();
        EXPECT_FALSE(Run(c.command, &sheet)) << c.key;
        EXPECT_TRUE(log.Has(std::string("Error: ") + c.section + " " + c.key + " must be greater than zero."))
            << Logged();
    }
}

// The 3D globe about a moved centroid: five longitude lines of 181 points at the crust radius,
// the layer spheres there too, points as spheres whose blank size cell gives 0, labels with the
// trimmed text from the point at its radius out to the label radius. The scene passes xmllint.
TEST_F(Sphere_Plot, GlobeSceneAboutCentroid)
{
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    Set3("CENTROID_X", "1000");
    Set3("CENTROID_Y", "2000");
    Set3("CENTROID_Z", "-500");
    Set3("CRUST_RADIUS", "100");
    Set3("PLOT_CRUST", "1");
    Set3("CRUST_RADIUS", "100");
    Set3("PLOT_LONGITUDE_LINES", "1");
    Set3("LONGITUDE_LINE_SPACING", "90");
    Set3("RESOLUTION", "1");
    Set3("PLOT_POINTS", "1");
    Set3("POINT_FIXED_COLOR", "1");
    Set3("POINT_COLOR", "255");
    Set3("POINT_SIZE_COLUMN", "5");
    Set3("POINT_FIXED_RADIUS", "1");
    Set3("POINT_RADIUS", "110");
    Set3("PLOT_LABELS", "1");
    Set3("LABEL_COLUMN", "6");
    Set3("LABEL_RADIUS", "150");
    Write_Outline(tables + "earth_04.bin", {{0, 0}, {600, 0}, {Sep, 0}, {0, 600}, {0, 1200}, {0, 1800}});
    Set3("PLOT_COUNTRIES", "1");
    Write_Opt_String(nullptr, "SPH3DPTS", "OUTPUT_3D_GROUP", "Globe");
    const std::string saved = tmp.file("globe.Vn3D");
    ASSERT_TRUE(Run_Saved(737, saved)) << Logged();
    ASSERT_TRUE(std::filesystem::exists(saved)) << Logged();
    EXPECT_EQ(std::system(("xmllint --noout '" + saved + "'").c_str()), 0);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(saved.c_str()));
    const auto named = [&](const char* tag, const std::string& prefix) {
        std::vector<pugi::xml_node> out;
        for (pugi::xpath_node n : doc.select_nodes((std::string("//") + tag).c_str()))
            if (std::string(n.node().child_value("NAME")).rfind(prefix, 0) == 0 ||
                std::string(n.node().attribute("NAME").value()).rfind(prefix, 0) == 0)
                out.push_back(n.node());
        return out;
    };
    const std::vector<pugi::xml_node> longitudes = named("POLYLINE", "Longitude = ");
    ASSERT_EQ(longitudes.size(), 5u) << Read_Opt_String("SPHERE3D", "RESOLUTION", "");
    for (pugi::xml_node l : longitudes) {
        int vertices = 0;
        for (pugi::xml_node v : l.children()) vertices += std::string(v.name()) == "VERTEX_3D";
        EXPECT_EQ(vertices, 181);
    }
    // Longitude 0 at the equator lies north of the moved centroid, at the crust radius.
    pugi::xml_node equator = longitudes[2].select_node("VERTEX_3D[91]").node();
    EXPECT_NEAR(equator.child("X").text().as_double(), 1000, 1e-6);
    EXPECT_NEAR(equator.child("Y").text().as_double(), 2100, 1e-6);
    EXPECT_NEAR(equator.child("Z").text().as_double(), -500, 1e-6);
    EXPECT_EQ(named("POLYLINE", "Polyline").size(), 2u) << "two outline lines";
    const std::string text = [&] {
        std::ifstream in(saved);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    EXPECT_NE(text.find("Longitude = -180.0"), std::string::npos);
    EXPECT_NE(text.find("Crust"), std::string::npos);
    EXPECT_NE(text.find("Globe"), std::string::npos);
    EXPECT_NE(text.find(">B<"), std::string::npos) << "the label text is trimmed";
}

// In memory: where the spheres and labels of the points go, and the column warning of a
// six-entry map with a per-row attribute that has no column.
TEST_F(Sphere_Plot, PointSpheresAndColumnWarning)
{
    Set3("CENTROID_X", "10");
    Set3("PLOT_POINTS", "1");
    Set3("POINT_SIZE_COLUMN", "5");
    Set3("POINT_FIXED_RADIUS", "1");
    Set3("POINT_RADIUS", "100");
    TParticles points;
    points.Initialize(XYZ_Particles);
    points.Add_XYZ(1, 0, 0, 0);
    points.Add_XYZ(2, 90, 0, 0);
    {
        Zb3D_Object scene("", true, 737);
        sphere_object s;
        ASSERT_TRUE(s.Create_3D_Diagram(points, &sheet, Point_Mode, &scene));
        std::vector<std::vector<double>> got;
        for (pugi::xpath_node n : scene.Document().select_nodes("//SPHERE"))
            got.push_back({n.node().select_node(".//X").node().text().as_double(),
                           n.node().select_node(".//Y").node().text().as_double(),
                           n.node().select_node(".//RADIUS").node().first_child().text().as_double()});
        ASSERT_EQ(got.size(), 2u);
        // Longitude 0 lies north of the centroid, longitude 90 west (azimuth -90); size 2, then 0.
        EXPECT_NEAR(got[0][0], 10, 1e-6);
        EXPECT_NEAR(got[0][1], 100, 1e-6);
        EXPECT_NEAR(got[1][0], 10 - 100, 1e-6);
        EXPECT_NEAR(got[1][1], 0, 1e-6);
    }
    Zb3D_Object scene("", true, 737);
    sphere_object s;
    s.External_Point_Columns = {2, 3, -1, 5, -1, -1};
    EXPECT_FALSE(s.Create_3D_Diagram(points, &sheet, Point_Mode, &scene));
    EXPECT_TRUE(log.Has("Warning: Select source columns for the enabled point attributes."));
}

}  // namespace
