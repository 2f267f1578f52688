/*
 * Draws sections and townships from a land base on a map, or writes them to a KMZ, and checks what
 * comes out. The first fixture writes a land base of four sections, points the settings at it and
 * runs the map into a document, whose items are then counted by layer. The second fixture does the
 * same with two sections and reads the packed KML as text. The land base folder and the label
 * options reach the map through the settings, so a test changes them there after set-up and before
 * the run.
 */
#include "compilers/common/Diagram_Extras.h"
#include "compilers/landsurvey/Land_Map.h"
#include "compilers/landsurvey/Land_Survey_Commands.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbText.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/platform/DbTestUtil.h"
#include "tests/compilers/Layer_Counts.h"
#include "tests/compilers/landsurvey/Land_Grid_Fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// Four sections of T5S R69W in two columns of 0.01 degrees; the writer adds the township.
const double West = -105.05, Mid = -105.04, East = -105.03, South = 39.55, Middle = 39.56, North = 39.57;

class Land_Map_Test : public Land_Grid_Env {
protected:
    void SetUp() override
    {
        Land_Grid_Env::SetUp();
        Open_Project("");
        TUnitz utm;
        utm.XY_Units = XY_UTM_Meters;
        utm.Z_Units = Linear_Meters;
        utm.UTM_Zone = 13;
        utm.DatumIdx = 22;
        proj->SetProjectFromUnitZ(utm);
        proj->SetOutXYUnits(XY_UTM_Meters);
        // The extent reaches 0.01 degrees past the grid on each side, one section width, so no
        // outline is clipped unless a test narrows it.
        Extent(West - 0.01, South - 0.01, East + 0.01, North + 0.01);
        // Section 2 lies north-west, 1 north-east, 11 south-west and 12 south-east.
        Rows({{6, "5S", "69W", 1, Mid, Middle, East, North, ""},
              {6, "5S", "69W", 2, West, Middle, Mid, North, ""},
              {6, "5S", "69W", 11, West, South, Mid, Middle, ""},
              {6, "5S", "69W", 12, Mid, South, East, Middle, ""}});
        const std::string folder = tmp.dir() + "custom/";
        // A failed assertion in SetUp keeps the test body from running, so no test draws from a
        // half-written land base.
        ASSERT_TRUE(Write_Base(folder));
        Write_Opt_Bool(nullptr, "SYS", "USE_IMPORTED_LANDGRID", true);
        Write_Opt_String(nullptr, "SYS", "IMPORTED_LANDGRID_FOLDER", folder);
        for (const char* key : {"PLOT_SECTION_BORDERS", "PLOT_SECTION_LABELS", "PLOT_TOWNSHIP_BORDERS", "PLOT_TOWNSHIP_LABELS"})
            Write_Opt_Bool(nullptr, "LAND_MAP", key, true);
        Write_Opt_String(nullptr, "LAND_MAP", "SECTION_LABEL_SIZE", "10");
        Write_Opt_String(nullptr, "LAND_MAP", "TOWNSHIP_LABEL_SIZE", "20");
    }
    // The project's extent from its corners in degrees (zone 13 is centred on -105).
    void Extent(double x0, double y0, double x1, double y1)
    {
        double ax = 0, ay = 0, bx = 0, by = 0;
        DD_To_UTM(22, 13, x0, (y0 + y1) / 2, ax, ay);
        DD_To_UTM(22, 13, x1, (y0 + y1) / 2, bx, by);
        proj->X.Min = ax, proj->X.Max = bx;
        DD_To_UTM(22, 13, (x0 + x1) / 2, y0, ax, ay);
        DD_To_UTM(22, 13, (x0 + x1) / 2, y1, bx, by);
        proj->Y.Min = ay, proj->Y.Max = by;
    }
    double Utm_X(double lon, double lat)
    {
        double x = 0, y = 0;
        DD_To_UTM(22, 13, lon, lat, x, y);
        return x;
    }
    bool Draw()
    {
        TLand_Map m;
        m.Zb2D = &doc;
        return m.Process(538);
    }
    // Collects the texts of one layer in document order; lines and other items fail the cast and
    // are left out. The pointers refer to items of doc and hold only while those items exist.
    std::vector<TZbText*> Texts(const std::string& layer)
    {
        const std::int64_t id = doc.LayerNumber(layer);
        std::vector<TZbText*> out;
        for (int i = 0; i < doc.Count(); ++i)
            if (auto* t = dynamic_cast<TZbText*>(doc.Items(i)); t && t->LayerID() == id) out.push_back(t);
        return out;
    }
    Zb2D_Object doc{zbMap};
};

}  // namespace

TEST_F(Land_Map_Test, SectionsAndTheTownshipOnTheirLayers)
{
    ASSERT_TRUE(Draw()) << (log.Lines.empty() ? "" : log.Lines.back());
    std::vector<std::string> layers;
    for (int i = 0; i < doc.Header().LayerCount(); ++i) layers.push_back(doc.Header().GetLayerName(i));
    const std::vector<std::string> want = {"RTS Map.Township Borders", "RTS Map.Township Labels", "RTS Map.Section Borders",
                                           "RTS Map.Section Labels", "RTS Map.Acreage Labels"};
    ASSERT_GE(layers.size(), want.size());
    // Only the last five layers are compared, because the document may have layers of its own in
    // front. The order counts as well as the names.
    EXPECT_EQ(std::vector<std::string>(layers.end() - 5, layers.end()), want);
    std::map<std::string, int> items = Items_By_Layer(doc);
    EXPECT_EQ(items["RTS Map.Section Borders"], 4);
    EXPECT_EQ(items["RTS Map.Section Labels"], 4);
    EXPECT_EQ(items["RTS Map.Township Borders"], 1);
    EXPECT_EQ(items["RTS Map.Township Labels"], 1);
    const std::vector<TZbText*> sections = Texts("RTS Map.Section Labels");
    ASSERT_FALSE(sections.empty());
    EXPECT_NEAR(sections.front()->Size(), 160.9344, 1e-9) << "10 % of a mile in metres";
    const std::vector<TZbText*> township = Texts("RTS Map.Township Labels");
    ASSERT_EQ(township.size(), 1u);
    // The size is a percentage of a mile in output units: 20 % of 1609.344 m is 321.8688 m.
    EXPECT_NEAR(township.front()->Size(), 321.8688, 1e-9);
}

// A label is kept when enough of the section's area stays inside the extent. At 0.7 the two
// western sections keep theirs and at 0.5 the two eastern ones lose theirs, while all four borders
// are still drawn.
TEST_F(Land_Map_Test, ClippedOutlinesKeepTheirLabelsAboveSixTenths)
{
    // The west column keeps 70 % of its width, the east column 50 %.
    Extent(West + 0.003, South - 0.01, East - 0.005, North + 0.01);
    ASSERT_TRUE(Draw());
    std::map<std::string, int> items = Items_By_Layer(doc);
    EXPECT_EQ(items["RTS Map.Section Borders"], 4);
    EXPECT_EQ(items["RTS Map.Section Labels"], 2);
    for (TZbText* t : Texts("RTS Map.Section Labels")) EXPECT_LT(t->GetVertex(1).X, Utm_X(Mid, Middle)) << "only the west column is labelled";
}

TEST_F(Land_Map_Test, AnExtentCrossingASectionWithoutACornerInsideDrawsIt)
{
    // A tall strip through the middle of section 2: no corner of either lies in the other.
    Extent(West + 0.004, South - 0.05, West + 0.006, North + 0.05);
    ASSERT_TRUE(Draw());
    std::map<std::string, int> items = Items_By_Layer(doc);
    EXPECT_EQ(items["RTS Map.Section Borders"], 2) << "sections 2 and 11 cross the strip";

    // The numbers are minimum X, minimum Y, maximum X and maximum Y. Wide and tall form a cross
    // without a corner of one inside the other. Touching meets wide only in the point (10, 6), and
    // apart begins at X = 11, beyond the 10 where wide ends.
    const Rectangle_Type wide{{{0, 4, 10, 6}}}, tall{{{4, 0, 6, 10}}}, apart{{{11, 0, 12, 10}}}, touching{{{10, 6, 12, 8}}};
    EXPECT_TRUE(Boxes_Overlap(wide, tall));
    EXPECT_TRUE(Boxes_Overlap(tall, wide));
    EXPECT_TRUE(Boxes_Overlap(wide, touching)) << "bounds included";
    EXPECT_FALSE(Boxes_Overlap(wide, apart));
}

// The factor is the length of a mile in the output's XY units: 5280 for feet, 1609.344 for metres
// and a fixed 0.014538 for degrees. UTM metres keep the metre value even with Z in feet; only
// custom XY units take their factor from the Z units.
TEST_F(Land_Map_Test, LabelSizesFollowTheOutputUnits)
{
    struct TCase {
        TVN_Units xy, z;
        double factor;
    };
    for (const TCase& c : std::vector<TCase>{{XY_DD, Linear_Meters, 0.014538},
                                             {XY_SPC_Feet, Linear_Feet, 5280},
                                             {XY_UTM_Feet, Linear_Feet, 5280},
                                             {XY_LCS_Feet, Linear_Feet, 5280},
                                             {XY_UTM_Meters, Linear_Feet, 1609.344},
                                             {XY_Custom, Linear_Meters, 1609.344},
                                             {XY_Custom, Linear_Feet, 5280}}) {
        TUnitz u;
        u.XY_Units = c.xy;
        u.Z_Units = c.z;
        EXPECT_DOUBLE_EQ(Label_Mile_Factor(u), c.factor) << Units_Enum_Name(c.xy);
    }
}

TEST_F(Land_Map_Test, ALandBaseThatCannotBeOpenedFails)
{
    // SetUp has already chosen a good land base. Changing the setting now still takes effect,
    // because the folder is looked up when the map is drawn.
    Write_Opt_String(nullptr, "SYS", "IMPORTED_LANDGRID_FOLDER", tmp.dir() + "nothing/");
    EXPECT_FALSE(Draw());
    EXPECT_TRUE(log.Has("Public Land Survey files could not be opened."));
}

namespace {

// Command 402 through the executor's environment (its command catalogue names the KMZ's section).
class KML_Land_Map : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        // The settings text turns on section borders, section labels, township labels and
        // acreages, but not township borders. The KMZ counts below depend on that choice. Its
        // extent in degrees encloses both sections written further down.
        Open_Executor([](TCommand_Registry&) {}, {},
                      "[KMZPLSGRID]\nOUTPUT_KMZ_AUTOMATIC=0\nOUTPUT_KMZ_DISPLAY=0\nOUTPUT_KMZ_FILE=grid.kmz\n"
                      "[GE_PLS_MAP]\nPLOT_SECTION_BORDERS=1\nPLOT_SECTION_LABELS=1\nPLOT_TOWNSHIP_LABELS=1\n"
                      "PLOT_ACREAGES=1\nSECTION_LABEL_SIZE=1.5\n[LAND_MAP]\nEXTENT_METHOD=1\nX_MIN=-105.1\nY_MIN=39.5\n"
                      "X_MAX=-105.0\nY_MAX=39.6\n");
        TUnitz utm;
        utm.XY_Units = XY_UTM_Meters;
        utm.Z_Units = Linear_Meters;
        utm.UTM_Zone = 13;
        utm.DatumIdx = 22;
        proj->SetProjectFromUnitZ(utm);
        proj->SetOutXYUnits(XY_UTM_Meters);
        TClientDataSet rows;
        Define_Land_Grid(rows);
        Append_Grid_Row(rows, {6, "5S", "69W", 1, Mid, Middle, East, North, ""});
        Append_Grid_Row(rows, {6, "5S", "69W", 2, West, Middle, Mid, North, ""});
        TLBWriter w;
        // The path has to be set before CreateFiles, which refuses to write without one.
        w.Path = tmp.dir() + "custom/";
        ASSERT_TRUE(w.CreateFiles(rows));
        Write_Opt_Bool(nullptr, "SYS", "USE_IMPORTED_LANDGRID", true);
        Write_Opt_String(nullptr, "SYS", "IMPORTED_LANDGRID_FOLDER", w.Path);
    }
};

}  // namespace

TEST_F(KML_Land_Map, TheGridGoesIntoAKmzFolderByFolder)
{
    REQUIRE_TOOL("unzip");
    TLand_Map m;
    ASSERT_TRUE(m.Process(402)) << (log.Lines.empty() ? "" : log.Lines.back());
    // With -p, unzip prints the contents of the archive to its output, so the KML can be searched
    // without unpacking it to disk.
    const TProgramResult r = RunProgram("unzip", {"-p", project_folder + "grid.kmz"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string& kml = r.out;
    auto count = [&](const std::string& what) {
        int n = 0;
        for (std::size_t at = kml.find(what); at != std::string::npos; at = kml.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("<Polygon>"), 2) << "the township has labels alone: no polygon of its own";
    // Two section outlines, two section labels and one township label.
    EXPECT_EQ(count("<Placemark>"), 2 + 2 + 1);
    EXPECT_NE(kml.find("PLSS Map"), std::string::npos);
    EXPECT_NE(kml.find("Section: 2"), std::string::npos);
    // The opening bracket after the section number is where the acreage starts; the amount itself
    // is not checked.
    EXPECT_NE(kml.find("<name>1 ("), std::string::npos) << "the section label with its acreage";
    EXPECT_NE(kml.find("<scale>1.5</scale>"), std::string::npos) << "label sizes are label scales";
}

TEST_F(KML_Land_Map, ALandBaseThatCannotBeOpenedWritesNoKmz)
{
    Write_Opt_String(nullptr, "SYS", "IMPORTED_LANDGRID_FOLDER", tmp.dir() + "nothing/");
    TLand_Map m;
    EXPECT_FALSE(m.Process(402));
    EXPECT_TRUE(log.Has("Public Land Survey files could not be opened."));
    // A failed run must not leave an empty or partial archive behind.
    EXPECT_FALSE(std::filesystem::exists(project_folder + "grid.kmz"));
}

TEST_F(Land_Map_Test, TheFamilyMakesItTheLandSurveyExtraOfMaps)
{
    // The slot is emptied first, so the map below can only come from the compiler that the install
    // call registers. The previous one is kept and put back at the end, since the slot is shared
    // beyond this test. The check in between is EXPECT, which lets the restoring line run even
    // when it fails.
    TDiagram_Extra_Compiler saved = Set_Diagram_Extra(TDiagram_Extra::PLSS_Map, nullptr);
    Land_Survey_Commands::Install_Extra_Compilers();
    EXPECT_TRUE(Add_PLSS_Map(doc));
    Set_Diagram_Extra(TDiagram_Extra::PLSS_Map, std::move(saved));
    EXPECT_EQ(Items_By_Layer(doc)["RTS Map.Section Borders"], 4);
}
