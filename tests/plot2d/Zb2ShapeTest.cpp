// The diagram-to-shapefile surface: a fixture diagram saved as .Vn2D, loaded onto the surface and
// drawn; the three sets as ogrinfo and dbfread read them, the remembered fills, the names, the
// kinds that are off, and a set that cannot be opened.

#include "plot2d/Zb2Shape.h"

#include "coords/CoordServicesSetup.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/core/DialogRecorder.h"
#include "tests/core/Image_Test_Support.h"
#include "tests/plot2d/Plot2dDrawSupport.h"
#include "tests/settings/Settings_Env.h"
#include "tests/common/Outside_Tools.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const LType Black{psSolid, 1, 0, 0};
const char* const Sec = "ZB2D_SHAPE_EXPORT";

bool Have(const char* name) { return Have_Outside_Tool(name); }
// Callers use this as a plain condition around the attribute table checks, so the file and
// geometry checks of the same test do not depend on it.
bool Have_Dbfread() { return Have_Outside_Python({"dbfread"}, "python3-dbfread"); }

// Prints one line per record, with the field values joined by '|' in the reader's order. The exit
// code is dropped, so a failed run shows up as a mismatch with the expected rows.
std::string Dbf_Rows(const std::string& dbf)
{
    return Run_Tool(VN_PYTHON3, {"-c",
                                "import sys, dbfread\n"
                                "for r in dbfread.DBF(sys.argv[1]): print('|'.join(str(v) for v in r.values()))\n",
                                dbf})
        .Output;
}

// The surface takes its folder, names and kinds from the settings when it is constructed, so a
// test has to write its options before it calls Export or builds a TZb2Shape.
struct Zb2ShapeTest : Settings_Env {
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
        Register_Coordinate_Services({tmp.dir() + "share/", VN_TABLES_DIR});
        out = tmp.dir() + "Out/";
        std::filesystem::create_directories(out);
        // PATH goes in without a trailing slash while out carries one, so the surface has to add
        // the separator for its files to land where the tests look.
        Write_Opt_String(nullptr, Sec, "PATH", tmp.dir() + "Out");
        // ROOT and the set name are joined with an underscore and lower-cased: "Site" and "Points"
        // give site_points.
        Write_Opt_String(nullptr, Sec, "ROOT", "Site");
        Write_Opt_String(nullptr, Sec, "POINT_NAME", "Points");
        Write_Opt_String(nullptr, Sec, "POLYLINE_NAME", "Lines");
        Write_Opt_String(nullptr, Sec, "POLYGON_NAME", "Areas");
    }
    // Can be called again within a test, since the next surface reads the new values.
    void Kinds(bool points, bool lines, bool areas)
    {
        Write_Opt_Bool(nullptr, Sec, "POINTS", points);
        Write_Opt_Bool(nullptr, Sec, "POLYLINES", lines);
        Write_Opt_Bool(nullptr, Sec, "POLYGONS", areas);
    }

    // The fixture: on layer "Wells" a circle, a symbol and a text; on layer "Faults" a line and a
    // polyline at z 120; a red filled square, a plain square, a triangle fill and a quad fill.
    std::string Fixture()
    {
        Zb2D_Object doc(zbMap);
        doc.VNSurface->Font.Name = Test_Font();
        // The IDs returned here tie the items to named layers. The fills below pass 0 instead, and
        // their records carry the layer name "Default".
        const std::int64_t wells = doc.Header().AddLayer(-1, "Wells", true)->ID;
        const std::int64_t faults = doc.Header().AddLayer(-1, "Faults", true)->ID;
        TZbObjectFactory::Save_Circle(&doc, wells, 10, 20, 5, {.Fill_Color = 0, .Border = true, .Border_Style = Black});
        TZbObjectFactory::Save_Symbol(&doc, wells, Black, 30, 40, 14, 2, 2, 0, true);
        Rectangle_Type r{};
        TZbObjectFactory::Save_Text(&doc, wells, 50, 60, "MW-1", r, {.Size = 3, .Halo_Color = 0});
        TZbObjectFactory::Save_Line(&doc, faults, Black, 0, 0, 100, 100, true);
        // Vertices reach the polyline and polyfill calls through doc.XyList, not as an argument,
        // so they have to be added just before the save that uses them.
        for (const xy_type p : {xy_type{0, 50}, xy_type{50, 60}, xy_type{100, 50}}) doc.XyList.Add(p);
        TZbObjectFactory::Save_Polyline(&doc, faults, Black,
                                        {.Caption_Font_Size = 1,
                                         .Caption_Spacing = 10,
                                         .Z = 120,
                                         .Appendage_Size = 1,
                                         .Appendage_Spacing = 10,
                                         .Symbol_Number = 1});
        for (const xy_type p : {xy_type{0, 0}, xy_type{0, 10}, xy_type{10, 10}, xy_type{10, 0}}) doc.XyList.Add(p);
        TZbObjectFactory::Save_Polyfill(&doc, 0,
                                        {.Fill = true,
                                         .Fill_Color = 0x0000FF,
                                         .Border = true,
                                         .Border_Style = Black,
                                         .Pattern_Number = 1,
                                         .Pattern_Style = Black,
                                         .Pattern_Size = 3});
        for (const xy_type p : {xy_type{20, 0}, xy_type{20, 10}, xy_type{30, 10}, xy_type{30, 0}}) doc.XyList.Add(p);
        // Fill is left out here. The square is still exported, with 0 in the colour column.
        TZbObjectFactory::Save_Polyfill(&doc, 0,
                                        {.Fill_Color = 0,
                                         .Border = true,
                                         .Border_Style = Black,
                                         .Pattern_Number = 1,
                                         .Pattern_Style = Black,
                                         .Pattern_Size = 3});
        TZbObjectFactory::Save_Triangle_Fill(&doc, 0, 40, 0, 50, 10, 60, 0, 0x00FF00);
        // This fill adds no record of its own: four fills are saved, and the areas set is expected
        // to hold three features.
        TZbObjectFactory::Save_Quad_Fill(&doc, 0, 70, 0, 70, 10, 80, 10, 80, 0, 0xFF0000);
        // The name is fixed, so a second call in the same test writes to the same file.
        const std::string file = tmp.file("fixture.Vn2D");
        EXPECT_TRUE(doc.SaveToFile(file, false));
        return file;
    }

    // Draws the fixture file onto a new surface, as the export command does; freeing the
    // diagram frees the surface, which closes the sets.
    void Export(const std::string& file)
    {
        // Construction opens the sets, so the options must already be in place. The diagram is a
        // local variable, which means the files are closed and readable once Export returns.
        auto* surface = new TZb2Shape;
        Zb2D_Object doc(surface, true);
        // ASSERT_TRUE leaves this helper but not the calling test, which then goes on to its own
        // checks.
        ASSERT_TRUE(doc.LoadFromFile(file));
        TUnitz utm;
        utm.XY_Units = XY_Custom;
        utm.PJ_Params = "+proj=utm +zone=13 +datum=WGS84 +units=m";
        // Has to come before the drawing and the closing of the sets; the UTM zone 13N that
        // ogrinfo reports comes from these parameters.
        surface->Set_Coordinate_System(utm);
        // Points into the diagram's own header, so it holds while doc lives. It is where the
        // surface finds the layer names for the first column; without it that column stays empty,
        // as the next test shows.
        surface->Layers = &doc.Header().Layers;
        doc.DrawObjects(false);
    }

    void TearDown() override
    {
        // Undoes SetUp in reverse order, with the base environment going last.
        Unregister_Coordinate_Services();
        Settings_Env::TearDown();
    }

    TDialog_Recorder dialogs;
    std::string out;
};

}  // namespace

TEST_F(Zb2ShapeTest, FixtureDiagramBecomesThreeSets)
{
    Kinds(true, true, true);
    // Gives the lines a Z value: the polyline's 120 shows up in its vertices as well as in the
    // table, and M is written as 0.
    Write_Opt_Bool(nullptr, Sec, "POLYLINE_Z", true);
    Export(Fixture());
    for (const char* set : {"site_points", "site_lines", "site_areas"})
        for (const char* ext : {".shp", ".shx", ".dbf", ".prj"})
            EXPECT_TRUE(std::filesystem::exists(out + set + ext)) << set << ext;
    if (Have_Dbfread()) {
        // The second column holds the kind of item, or the text itself for a text. The third holds
        // the circle's radius 5, the 14 passed to Save_Symbol, and 0 for the text.
        EXPECT_EQ(Dbf_Rows(out + "site_points.dbf"), "Wells|Circle|5.0\nWells|Symbol|14.0\nWells|MW-1|0.0\n");
        EXPECT_EQ(Dbf_Rows(out + "site_lines.dbf"), "Faults|Line|0.0\nFaults|Line|120.0\n");
        // The filled square carries its colour, the plain one nothing; the triangle its colour.
        EXPECT_EQ(Dbf_Rows(out + "site_areas.dbf"), "Default|255|0.0\nDefault|0|0.0\nDefault|65280|0.0\n");
    }
    // Placed after the file and table checks, so those have run whatever happens when ogrinfo is
    // absent.
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    const TTool_Run pts = Run_Tool("ogrinfo", {"-al", out + "site_points.shp"});
    EXPECT_EQ(pts.Exit, 0) << pts.Output;
    // A circle is reduced to its centre; its radius survives in the table alone.
    EXPECT_NE(pts.Output.find("POINT (10 20)"), std::string::npos) << pts.Output;
    EXPECT_NE(pts.Output.find("POINT (50 60)"), std::string::npos) << pts.Output;
    EXPECT_NE(pts.Output.find("UTM zone 13N"), std::string::npos) << pts.Output;
    const TTool_Run lines = Run_Tool("ogrinfo", {"-al", out + "site_lines.shp"});
    EXPECT_NE(lines.Output.find("LINESTRING ZM (0 50 120 0,50 60 120 0,100 50 120 0)"), std::string::npos)
        << lines.Output;
    const TTool_Run areas = Run_Tool("ogrinfo", {"-al", out + "site_areas.shp"});
    EXPECT_EQ(areas.Exit, 0) << areas.Output;
    EXPECT_NE(areas.Output.find("Feature Count: 3"), std::string::npos) << areas.Output;
    // The ring is closed by repeating the first corner, so three corners become four points.
    EXPECT_NE(areas.Output.find("((40 0,50 10,60 0,40 0))"), std::string::npos) << areas.Output;
}

// Calls the plot operations directly, with no diagram and no layer list, so the first column is
// empty in the expected rows.
TEST_F(Zb2ShapeTest, OperationsMapToRecords)
{
    Kinds(true, true, true);
    Write_Opt_Bool(nullptr, Sec, "POLYGON_Z", true);
    {
        TZb2Shape s;
        // Draws nothing yet. The colour is remembered for the next polygon, which uses it up: the
        // first polygon gets 0x123456, or 1193046, and the identical second one gets 0.
        s.Plot_Colorfill(0, 0, {}, 0x123456, 100);
        s.Plot_Polygon(0, 3, {{0, 0}, {0, 1}, {1, 1}}, Black);
        s.Plot_Polygon(0, 3, {{0, 0}, {0, 1}, {1, 1}}, Black);
        s.Plot_Polygon(0, 2, {{0, 0}, {0, 1}}, Black);    // dropped
        Pattern_Rec pattern{};
        pattern.Number = 7;
        // The pattern is remembered in the same way and goes to the rectangle below, whose row
        // shows the number 7 in both the colour and the value column.
        s.Plot_Patternfill(0, 0, TZbHeader7(), {}, pattern, Rectangle_Type{});
        s.Plot_Rectangle(0, {0, 0}, {2, 3}, Black);
        // The value 42.5 lands both in the third column and, as POLYGON_Z is on, in the Z of the
        // ring's points.
        s.Plot_Triangle(0, {0, 0}, {1, 0}, {0, 1}, 100, 0xFF, 42.5);
        // A text of 300 characters comes back as 254, the longest a dBase character field can
        // hold.
        s.Plot_Text(0, std::string(300, 'x'), Test_Font(), 0, {1, 1}, 0, 0, 0, 2, 90, false, 0, false, 0);
        s.Plot_Quad(0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 100, 0);
        // The symbol becomes a point at the middle of its box, ((0+4)/2, (0+6)/2) = (2, 3),
        // recorded as "Circle" with the size 2.5.
        s.Plot_Raster_Symbol(0, 3, 2.5, {{0, 0}, {4, 6}});
        // Done before the scope ends, because the surface closes its sets when it is destroyed
        // there and the files are read afterwards.
        s.PointShp->PJ_Params.clear();
        s.PolylineShp->PJ_Params.clear();
        s.PolygonShp->PJ_Params.clear();
    }
    if (Have_Dbfread()) {
        EXPECT_EQ(Dbf_Rows(out + "site_areas.dbf"),
                  "|1193046|0.0\n|0|0.0\n|7|7.0\n|255|42.5\n");
        EXPECT_EQ(Dbf_Rows(out + "site_points.dbf"), "|" + std::string(254, 'x') + "|0.0\n|Circle|2.5\n");
    }
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    const TTool_Run areas = Run_Tool("ogrinfo", {"-al", out + "site_areas.shp"});
    EXPECT_NE(areas.Output.find("((0 0 0 0,0 3 0 0,2 3 0 0,2 0 0 0,0 0 0 0))"), std::string::npos) << areas.Output;
    EXPECT_NE(areas.Output.find("((0 0 42.5 0,1 0 42.5 0,0 1 42.5 0,0 0 42.5 0))"), std::string::npos)
        << areas.Output;
    const TTool_Run pts = Run_Tool("ogrinfo", {"-al", out + "site_points.shp"});
    EXPECT_NE(pts.Output.find("POINT (2 3)"), std::string::npos) << pts.Output;
}

// The run with everything off comes first, while the folder is still empty; the second run then
// shows that one kind brings its own five files and nothing from the others.
TEST_F(Zb2ShapeTest, KindsOffWriteNothing)
{
    Kinds(false, false, false);
    Export(Fixture());
    EXPECT_TRUE(std::filesystem::is_empty(out));
    Kinds(true, false, false);
    Export(Fixture());
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(out)) names.push_back(e.path().filename().string());
    // Directory iteration has no defined order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"site_points.cpg", "site_points.dbf", "site_points.prj",
                                               "site_points.shp", "site_points.shx"}));
}

TEST_F(Zb2ShapeTest, ProjectionFileIsCopiedOverEachSet)
{
    Kinds(false, true, false);
    const std::string prj = tmp.file("chosen.prj");
    Write_Bytes(prj, "PROJCS[\"chosen\"]");
    Write_Opt_Bool(nullptr, Sec, "PROJECTION", true);
    Write_Opt_String(nullptr, Sec, "PROJECTION_FILE", prj);
    // Export still sets the UTM system, so finding the chosen text afterwards proves that the
    // copied file wins over the generated one.
    Export(Fixture());
    EXPECT_EQ(Read_Bytes(out + "site_lines.prj"), "PROJCS[\"chosen\"]");
}

TEST_F(Zb2ShapeTest, MissingFolderRaisesAfterClosingEarlierSets)
{
    Kinds(true, true, false);
    // Moves the lines set into a subfolder that was never created, while the points set keeps a
    // valid path and is opened first.
    Write_Opt_String(nullptr, Sec, "POLYLINE_NAME", "none/Lines");
    try {
        // The exception has to come from the constructor; reaching the next statement counts as a
        // failure.
        TZb2Shape s;
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_NE(std::string(e.what()).find("because the output folder does not exist"), std::string::npos);
    }
    // The point files opened before the failure stay on disk.
    EXPECT_TRUE(std::filesystem::exists(out + "site_points.shp"));
    EXPECT_TRUE(std::filesystem::exists(out + "site_points.dbf"));
}
