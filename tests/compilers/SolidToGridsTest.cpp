// Solids to grids in batches: the slab grids of one solid (682) with their names, node values
// read back through GDAL, their maps, a failed slab failing the command and the spatial filter
// put back; the grids of a datasheet's solids (918) with the names written back; the zone grids
// of each row (687) with names that leave the project folder refused and a failed row failing
// the command.

#include "compilers/solid/Solid_Commands.h"
#include "compilers/solid/Solid_To_Grids.h"

#include "compilers/common/Contour_Intervals.h"
#include "compilers/common/Grid_Export.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "plot2d/Diagram.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The text goes into file names such as ROOT_12.75.VnGrd, so it has to be short and free of a
// stray sign. Negative zero and 1e-7 both give plain "0", while the three decimals of 75.125 are
// kept.
TEST(Slab_Elevation_Text, TrailingZerosAndPointDropped)
{
    const std::pair<double, const char*> cases[] = {
        {100, "100"}, {12.5, "12.5"}, {-0.25, "-0.25"}, {0, "0"}, {-0.0, "0"}, {75.125, "75.125"}, {1e-7, "0"},
        {-1250, "-1250"}};
    for (const auto& [z, want] : cases) EXPECT_EQ(Slab_Elevation_Text(z), want) << z;
}

// The comma is looked for in the whole path, not just the file name: "/p/run,1/m.VnMod" loses the
// one in its folder. A second comma stays, and the suffix goes between the stem and the new
// extension.
TEST(Solid_Grid_Names, OnlyTheFirstCommaIsDropped)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/p/Lith.VnMod", "/p/Lith_T.VnGrd"},
        {"/p/a,b.VnMod", "/p/ab_T.VnGrd"},
        {"/p/a,b,c.VnMod", "/p/ab,c_T.VnGrd"},
        {"/p/run,1/m.VnMod", "/p/run1/m_T.VnGrd"},
    };
    for (const auto& [solid, grid] : cases) EXPECT_EQ(Solids_2_Grids_Name(solid, "_T"), grid) << solid;
}

// An empty result means refused; an accepted name comes back joined to the folder. The check is on
// where the path ends up, so "sub/../zone.VnGrd" passes although it contains "..".
TEST(Path_Inside_Folder, NamesThatLeaveTheFolderAreRefused)
{
    TempFolder tmp;
    const std::string folder = tmp.file("proj/");
    fs::create_directories(folder + "sub");
    // The link lies inside the folder but points outside it, so "out/zone.VnGrd" has no ".." in it
    // and still has to be refused. Comparing the path text alone would let it through.
    fs::create_symlink(tmp.dir(), folder + "out");
    const std::pair<const char*, bool> cases[] = {
        {"zone.VnGrd", true},        {"sub/zone.VnGrd", true},      {"sub/../zone.VnGrd", true},
        {"../zone.VnGrd", false},    {"sub/../../zone.VnGrd", false}, {"/tmp/zone.VnGrd", false},
        {"out/zone.VnGrd", false},   {"", false},                   {".", false},
    };
    for (const auto& [name, inside] : cases)
        EXPECT_EQ(!Path_Inside_Folder(folder, name).empty(), inside) << name;
    EXPECT_EQ(Path_Inside_Folder(folder, "sub/zone.VnGrd"), folder + "sub/zone.VnGrd");
}

// A solid of 3 x 2 columns at x = 10, 15, 20 and y = 20, 25, layers at z = 0, 25, ... 100;
// voxel (i, j, k) holds 10 k + i + 2 j, so each slab grid of one layer gives it back.
class Solid_Grids_Batch : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        // The dialog hook is shared beyond this fixture, so the previous one is kept and TearDown
        // puts it back. Otherwise the empty dialog would carry over into later tests.
        saved_dialog = Set_Contour_Interval_Dialog({});
        TOutput_Services outputs;
        // The hook reads the spatial filter options at the moment a map is being embellished. That
        // is how a test sees the temporary slab range, which is gone again once the command
        // returns.
        outputs.Embellish_Map = [this](Zb2D_Object&, int Command, TSuperGrid*, int, int) {
            filters.push_back({Read_Opt_Float("SPATIAL_FILTER", "Z_MIN", 0.0), Read_Opt_Float("SPATIAL_FILTER", "Z_MAX", 0.0)});
            return Command == 682;
        };
        // Stands in for the viewer and records file and title, in the order the maps are shown.
        outputs.Show_2D_Viewer = [this](T2D_View_Request& Request) {
            shown.push_back(Request.File_Name + "|" + Request.Title);
            return true;
        };
        Open_Executor(Solid_Commands::Register_Commands, std::move(outputs), "[MODPLOT]\nINCLUDE_CONTOURS=1\n");
        solid = Save_Solid("Block.VnMod", 0);
        SetUp_Defaults();
        // Values that no slab of the default setup produces as a bound (thickness 20 gives -10 ..
        // 10, 15 .. 35 and so on), so a filter left behind by the command can't pass for the
        // user's own.
        Write_Opt_Double(nullptr, "SPATIAL_FILTER", "Z_MIN", -7);
        Write_Opt_Double(nullptr, "SPATIAL_FILTER", "Z_MAX", 333);
    }
    // Five slab centres, 100 down to 0 in steps of 25. A thickness of 20 reaches 10 to each side,
    // so with layers 25 apart each slab takes in a single layer elevation. Tests call this again
    // to undo the bad option values of a previous case.
    void SetUp_Defaults()
    {
        const char* s = "SOLID2GRIDS";
        Write_Opt_String(nullptr, s, "INPUT_SOLID", solid);
        Write_Opt_String(nullptr, s, "ROOT_NAME", "ROOT");
        Write_Opt_Double(nullptr, s, "Z_INITIAL", 100);
        Write_Opt_Double(nullptr, s, "Z_FINAL", 0);
        Write_Opt_Double(nullptr, s, "Z_INCREMENT", -25);
        Write_Opt_Double(nullptr, s, "THICKNESS", 20);
        Write_Opt_Bool(nullptr, s, "USE_SPATIAL_THICKNESS", false);
        Write_Opt_Double(nullptr, s, "SPATIAL_THICKNESS", 0);
    }
    // ModPlot is global state, so it is reset here to keep one test's map settings out of the
    // next.
    void TearDown() override
    {
        Set_Contour_Interval_Dialog(std::move(saved_dialog));
        ModPlot = TModPlot_Rec();
        Compiler_Test_Env::TearDown();
    }
    // Offset shifts every voxel, which lets a test tell two solids apart by value. Each maximum
    // must equal minimum + spacing * (nodes - 1), for example 10 + 5 * 2 = 20 in x.
    std::string Save_Solid(const std::string& Name, float Offset)
    {
        TSolid s;
        s.X_Min = 10, s.X_Spacing = 5, s.X_Nodes = 3, s.X_Max = 20;
        s.Y_Min = 20, s.Y_Spacing = 5, s.Y_Nodes = 2, s.Y_Max = 25;
        s.Z_Min = 0, s.Z_Spacing = 25, s.Z_Nodes = 5, s.Z_Max = 100;
        s.Initialize(0);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j)
                for (int k = 0; k < 5; ++k) s.Save_Node(i, j, k, Offset + 10.0f * k + i + 2.0f * j);
        const std::string file = project_folder + Name;
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and can't be
        // used in a function that returns a string.
        EXPECT_TRUE(s.Save_Model(file));
        return file;
    }
    void Expect_Filter_Restored()
    {
        EXPECT_EQ(Read_Opt_Float("SPATIAL_FILTER", "Z_MIN", 0.0), -7);
        EXPECT_EQ(Read_Opt_Float("SPATIAL_FILTER", "Z_MAX", 0.0), 333);
    }
    // Directory order is unspecified, so the names are sorted to be comparable with a fixed list.
    // The order is that of text, not of elevation: ROOT_100 comes before ROOT_25. Folders with the
    // extension are listed too.
    std::vector<std::string> Project_Files(const std::string& Extension)
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(project_folder))
            if (e.path().extension() == Extension) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TContour_Interval_Dialog saved_dialog;
    std::string solid;
    std::vector<std::pair<double, double>> filters;
    std::vector<std::string> shown;
};

TEST_F(Solid_Grids_Batch, SlabGridsAreNamedByElevationAndHoldTheirLayer)
{
    REQUIRE_PYTHON_MODULES({"osgeo.gdal"}, "python3-gdal");
    ASSERT_TRUE(Run(682)) << log.Lines.back();
    EXPECT_EQ(Project_Files(".VnGrd"), (std::vector<std::string>{"ROOT_0.VnGrd", "ROOT_100.VnGrd", "ROOT_25.VnGrd",
                                                                "ROOT_50.VnGrd", "ROOT_75.VnGrd"}));
    // CREATE_2D has not been switched on here, so the grids come without maps.
    EXPECT_TRUE(Project_Files(".Vn2D").empty());
    Expect_Filter_Restored();
    // GDAL reads each slab through its GeoTIFF export: node (i, j) of slab k is 10 k + i + 2 j.
    std::string tifs;
    // Slab k is the one centred at 25 k, which ties the elevation in the file name to the layer
    // values checked below.
    for (int k = 0; k < 5; ++k) {
        const std::string tif = project_folder + "slab" + std::to_string(k) + ".tif";
        TGrid_Export e(project_folder + "ROOT_" + std::to_string(25 * k) + ".VnGrd", false, 0);
        ASSERT_TRUE(e.Open_Input_File());
        ASSERT_TRUE(e.Export_Grid_To_GeoTiff(tif));
        tifs += "'" + tif + "',";
    }
    std::string out;
    // The raster's first row is the northernmost, while j grows northwards, so the rows are
    // flipped before comparing. For k = 3 (elevation 75), node (2, 1) must be 30 + 2 + 2 = 34.
    ASSERT_TRUE(Run_Python(tmp.file("check.py"),
                           "from osgeo import gdal\nimport numpy as np\n"
                           "for k, f in enumerate([" + tifs + "]):\n"
                           "    a = gdal.Open(f).ReadAsArray()[::-1, :].astype(float)\n"
                           "    want = 10 * k + np.arange(3)[None, :] + 2 * np.arange(2)[:, None]\n"
                           "    assert a.shape == (2, 3), a.shape\n"
                           "    assert np.allclose(a, want), (k, a)\n"
                           "print('ok')\n",
                           out))
        << out;
}

TEST_F(Solid_Grids_Batch, AFailedSlabFailsTheCommandAndTheOthersAreStillMade)
{
    // A folder in the way of one slab's grid: that save fails.
    fs::create_directories(project_folder + "ROOT_50.VnGrd");
    // The slabs run from the top down, so 25 and 0 come after the failure at 50. Finding their
    // grids shows that the loop goes on and that the failure is reported in the final result.
    EXPECT_FALSE(Run(682));
    EXPECT_TRUE(log.Has("Error: Unable to convert the solid slab at 50 to " + project_folder + "ROOT_50.VnGrd."));
    for (const char* made : {"ROOT_100.VnGrd", "ROOT_75.VnGrd", "ROOT_25.VnGrd", "ROOT_0.VnGrd"})
        EXPECT_TRUE(fs::is_regular_file(project_folder + made)) << made;
    Expect_Filter_Restored();
}

// Centres start at the higher end and step down by the size of the increment, whatever its sign
// and whichever end is given first. From 37.75 by 12.5 they are 37.75, 25.25, 12.75 and 0.25; the
// next, -12.25, lies below -0.25 and is left out.
TEST_F(Solid_Grids_Batch, UnevenRangesStopAtTheLastCentreNotBelowTheBottom)
{
    struct TCase {
        double initial, final, increment;
        std::vector<std::string> names;
    };
    const TCase cases[] = {
        {-0.25, 37.75, 12.5, {"ROOT_0.25.VnGrd", "ROOT_12.75.VnGrd", "ROOT_25.25.VnGrd", "ROOT_37.75.VnGrd"}},
        {-0.25, -30, -12.5, {"ROOT_-0.25.VnGrd", "ROOT_-12.75.VnGrd", "ROOT_-25.25.VnGrd"}},
        {1, 0, 0.1, {}},  // filled below: eleven centres, none lost to rounding
    };
    for (const TCase& c : cases) {
        // Grids of the previous case would otherwise show up in this case's listing.
        for (const std::string& f : Project_Files(".VnGrd")) fs::remove(project_folder + f);
        Write_Opt_Double(nullptr, "SOLID2GRIDS", "Z_INITIAL", c.initial);
        Write_Opt_Double(nullptr, "SOLID2GRIDS", "Z_FINAL", c.final);
        Write_Opt_Double(nullptr, "SOLID2GRIDS", "Z_INCREMENT", c.increment);
        Write_Opt_Double(nullptr, "SOLID2GRIDS", "THICKNESS", 5);
        ASSERT_TRUE(Run(682)) << c.initial;
        // An empty list marks the case checked by count. Steps of 0.1 are not exact in binary, so
        // the last centre could fall just under 0 and be lost, or 0.3 could get a long string of
        // decimals as its name.
        if (c.names.empty()) {
            const std::vector<std::string> got = Project_Files(".VnGrd");
            EXPECT_EQ(got.size(), 11u);
            EXPECT_TRUE(fs::exists(project_folder + "ROOT_0.VnGrd"));
            EXPECT_TRUE(fs::exists(project_folder + "ROOT_0.3.VnGrd"));
        } else {
            EXPECT_EQ(Project_Files(".VnGrd"), c.names) << c.initial;
        }
    }
}

TEST_F(Solid_Grids_Batch, MapsPerSlabWithTheSlabAsSpatialFilter)
{
    Write_Opt_Bool(nullptr, "GENERAL", "CREATE_2D", true);
    Write_Opt_Bool(nullptr, "SOLID2GRIDS", "DISPLAY_MAPS", true);
    // The filter range has its own thickness, apart from the slab's: 30 gives 15 to each side,
    // while the grids still use 20.
    Write_Opt_Bool(nullptr, "SOLID2GRIDS", "USE_SPATIAL_THICKNESS", true);
    Write_Opt_Double(nullptr, "SOLID2GRIDS", "SPATIAL_THICKNESS", 30);
    ASSERT_TRUE(Run(682));
    const std::vector<std::string> maps = Project_Files(".Vn2D");
    ASSERT_EQ(maps, (std::vector<std::string>{"ROOT_0.Vn2D", "ROOT_100.Vn2D", "ROOT_25.Vn2D", "ROOT_50.Vn2D",
                                              "ROOT_75.Vn2D"}));
    for (const std::string& m : maps) {
        Zb2D_Object doc(zbMap);
        ASSERT_TRUE(Load_Diagram_Logged(&doc, project_folder + m, "map", nullptr)) << m;
        EXPECT_GT(doc.Count(), 0) << m;
    }
    // The extras see the slab (z +- 15), top down; the filter is the user's again afterwards.
    ASSERT_EQ(filters.size(), 5u);
    // Recorded in the order of processing, so n = 0 is the slab at 100 with 85 .. 115 and n = 4
    // the one at 0 with -15 .. 15. The file listing above is in text order instead.
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(filters[n].first, 100 - 25 * n - 15) << n;
        EXPECT_EQ(filters[n].second, 100 - 25 * n + 15) << n;
    }
    Expect_Filter_Restored();
    ASSERT_EQ(shown.size(), 5u);
    // The title is the bare root name; the elevation appears in the file name.
    EXPECT_EQ(shown[0], project_folder + "ROOT_100.Vn2D|ROOT");
}

TEST_F(Solid_Grids_Batch, RefusalsAndAFailedLoadStillRestoreTheFilter)
{
    Write_Opt_Bool(nullptr, "GENERAL", "CREATE_2D", true);
    struct TCase {
        const char* key;
        double value;
        const char* message;
    };
    // A zero increment is refused, yet the default of -25 is accepted, so its sign does not
    // matter; a negative thickness is refused. The last case just turns the option on, as the
    // defaults leave SPATIAL_THICKNESS at 0.
    const TCase cases[] = {
        {"Z_INCREMENT", 0, "Error: Solid-to-grids increment and thickness must be greater than zero."},
        {"THICKNESS", -1, "Error: Solid-to-grids increment and thickness must be greater than zero."},
        {"USE_SPATIAL_THICKNESS", 1, "Error: Solid-to-grids spatial thickness must be greater than zero."},
    };
    for (const TCase& c : cases) {
        SetUp_Defaults();
        Write_Opt_Double(nullptr, "SOLID2GRIDS", c.key, c.value);
        // The first two cases expect the same message, so an old line in the log could satisfy the
        // second.
        log.Lines.clear();
        EXPECT_FALSE(Run(682)) << c.key;
        EXPECT_TRUE(log.Has(c.message)) << c.key;
        Expect_Filter_Restored();
    }
    SetUp_Defaults();
    Write_Opt_String(nullptr, "SOLID2GRIDS", "INPUT_SOLID", project_folder + "missing.VnMod");
    EXPECT_FALSE(Run(682));
    Expect_Filter_Restored();
    // Covers the refused cases as well, since nothing in this test removes grids.
    EXPECT_TRUE(Project_Files(".VnGrd").empty());
}

// ---- 918: the grids of the listed solids

TEST_F(Solid_Grids_Batch, ListedSolidsGetGridsAndTheirNamesWrittenBack)
{
    // The offset of 100 sets this solid's values apart from Block's, and the two commas exercise
    // the naming rule on a listed file.
    Save_Solid("b,1,x.VnMod", 100);
    TSuperGrid sheet(Generic_Personality);
    sheet.SetRowCount(6);
    sheet.Define_Column(2, "Solid", ctTEXT, Units_Undefined, 20, taLeftJustify);
    sheet.Define_Column(3, "Grid", ctTEXT, Units_Undefined, 20, taLeftJustify);
    sheet.Add(2, 1, "Block.VnMod");
    sheet.Add(2, 2, "gone.VnMod");
    sheet.Add(2, 3, "b,1,x.VnMod");
    Write_Opt_Int(nullptr, "SOLIDS2GRIDS", "SOLID_COLUMN", 2);
    Write_Opt_Int(nullptr, "SOLIDS2GRIDS", "GRID_COLUMN", 3);
    Write_Opt_Int(nullptr, "SOLID2GRID", "CONVERSION_TYPE", 3);  // the column maximum
    Write_Opt_String(nullptr, "TIME_MACHINE", "GRID_SUFFIX", "_Max");
    // One missing solid does not fail the command as long as others are converted; its grid cell
    // stays empty and its path is logged.
    ASSERT_TRUE(Run(918, &sheet));
    EXPECT_EQ(sheet.Cells(3, 1), "Block_Max.VnGrd");
    EXPECT_EQ(sheet.Cells(3, 2), "");
    EXPECT_EQ(sheet.Cells(3, 3), "b1,x_Max.VnGrd");
    EXPECT_TRUE(sheet.Modified());
    EXPECT_TRUE(log.Has(project_folder + "gone.VnMod"));
    TVN_Grid g;
    ASSERT_TRUE(g.Load(project_folder + "b1,x_Max.VnGrd", "", false));
    // The column maximum is in the top layer, k = 4: offset 100, plus 40, plus i = 2, plus 2 j =
    // 2, which makes 144.
    EXPECT_EQ(g.Node(2, 1), 100 + 40 + 2 + 2);

    // No solid at all: the rows scanned are the sheet's rows less two.
    TSuperGrid none(Generic_Personality);
    none.SetRowCount(5);
    none.Define_Column(2, "Solid", ctTEXT, Units_Undefined, 20, taLeftJustify);
    none.Add(2, 1, "gone.VnMod");
    log.Lines.clear();
    EXPECT_FALSE(Run(918, &none));
    EXPECT_TRUE(log.Has("Error: No valid solid files were found for grid conversion. Rows scanned: 3."));
}

// ---- 687: the zone grids between each row's surfaces

TEST_F(Solid_Grids_Batch, ZoneGridsStayInTheProjectAndAFailedRowFailsTheCommand)
{
    // Flat surfaces at 35 and 15 on the solid's columns: the zone holds layer 25 (12.5 .. 37.5) alone.
    for (const auto& [name, z] : {std::pair{"upper.VnGrd", 35.0}, std::pair{"lower.VnGrd", 15.0}}) {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(10, 5, 3, 20, 5, 2);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j) g.Save_Node(i, j, z);
        ASSERT_TRUE(g.Save(project_folder + name, false));
    }
    TSuperGrid sheet(Generic_Personality);
    sheet.SetRowCount(6);
    for (int c = 2; c <= 4; ++c) sheet.Define_Column(c, "C" + std::to_string(c), ctTEXT, Units_Undefined, 20, taLeftJustify);
    // The bad rows, one leaving the folder and one with a missing surface, sit between two sound
    // ones, so zone2 shows that the rows after a failure are still processed.
    const char* rows[][3] = {{"upper.VnGrd", "lower.VnGrd", "zone.VnGrd"},
                             {"upper.VnGrd", "lower.VnGrd", "../escaped.VnGrd"},
                             {"upper.VnGrd", "missing.VnGrd", "broken.VnGrd"},
                             {"upper.VnGrd", "lower.VnGrd", "zone2.VnGrd"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) sheet.Add(2 + c, r + 1, rows[r][c]);
    const char* s = "SOLID2ZONES";
    // For this command these options hold datasheet column numbers, not file names.
    Write_Opt_Int(nullptr, s, "INPUT_GRID_A", 2);
    Write_Opt_Int(nullptr, s, "INPUT_GRID_B", 3);
    Write_Opt_Int(nullptr, s, "OUTPUT_GRID", 4);
    Write_Opt_String(nullptr, s, "INPUT_SOLID", solid);
    Write_Opt_Int(nullptr, "SOLID2GRID", "CONVERSION_TYPE", 9);  // the voxel count
    EXPECT_FALSE(Run(687, &sheet));
    EXPECT_TRUE(log.Has("is not inside the project folder"));
    EXPECT_FALSE(fs::exists(project_folder + "../escaped.VnGrd"));
    EXPECT_FALSE(fs::exists(project_folder + "broken.VnGrd"));
    for (const char* made : {"zone.VnGrd", "zone2.VnGrd"}) {
        TVN_Grid g;
        ASSERT_TRUE(g.Load(project_folder + made, "", false)) << made;
        // The zone 15 .. 35 cuts layer 25 at both ends, and the voxel still counts as one whole.
        EXPECT_EQ(g.Node(1, 1), 1) << made;
    }
    // All rows sound: the command succeeds.
    sheet.Set_Cell(4, 2, "zone3.VnGrd");
    sheet.Set_Cell(3, 3, "lower.VnGrd");
    EXPECT_TRUE(Run(687, &sheet));
}

}  // namespace
