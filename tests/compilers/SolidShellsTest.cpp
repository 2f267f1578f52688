// Iso-shells of a solid (906) saved as a scene that xmllint accepts, with the shells the SHOW
// flags ask for, and its animation frame (908); the vertical slice of a solid into a grid and
// the ledger (1004); the boolean solid of soundings (1060). All run through the executor.

#include "compilers/solid/Iso_Shells.h"
#include "compilers/solid/Solid_Shell_Rows.h"
#include "compilers/solid/Solid_Vslice.h"
#include "compilers/solid/Soundings_To_Bool.h"

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Output_Services.h"
#include "core/File_Paths.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

// X and Y from 0 at spacing 5, Z from 100 at spacing 10; 3 x 3 x 3 voxels valued by their indexes
// (x * 100 + y * 10 + z + 1) unless Value gives them.
std::string Save_Solid(const std::string& file, const std::function<float(int, int, int)>& Value = {})
{
    // An empty Value tests false and selects the index formula, whose digits tell where a voxel
    // lies: 212 is x = 2, y = 1, z = 1. The + 1 keeps voxel (0, 0, 0) from being 0, and the range
    // runs from 1 to 223.
    TSolid s;
    s.X_Spacing = s.Y_Spacing = 5, s.Z_Spacing = 10;
    s.Z_Min = 100;
    s.X_Nodes = s.Y_Nodes = s.Z_Nodes = 3;
    s.X_Max = s.Y_Max = 10, s.Z_Max = 120;
    s.Initialize(0);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            for (int z = 0; z < 3; ++z)
                s.Save_Node(x, y, z, Value ? Value(x, y, z) : static_cast<float>(x * 100 + y * 10 + z + 1));
    EXPECT_TRUE(s.Save_Model(file));
    return file;
}

// Runs the shell, slice and soundings commands with the outside services replaced. The extras
// callback counts its calls and returns what the test chose; the renderer notes the file it was
// given and whether that file holds a shell. Tests can therefore tell how far a command got
// without drawing anything.
class Solid_Shells : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        outputs.Add_3D_Extras = [this](Zb3D_Object&, int, TSuperGrid*, bool) {
            ++extras;
            return extras_ok;
        };
        outputs.Render_Scene_To_PNG = [this](int, const std::string& file, bool as_frame, const std::string&,
                                             Zb3D_Object*) {
            pugi::xml_document d;
            // The scene is parsed while the call is running, so the flag describes the file as the
            // renderer would have found it. A file that cannot be read counts as having no shell.
            renders.push_back({file, as_frame, d.load_file(file.c_str()) && d.select_node("//ISOSURFACE")});
            return true;
        };
        Open_Executor(Add_Solid_Shell_Rows, std::move(outputs));
        dna->Set_Batch_Mode(true);
    }
    void TearDown() override
    {
        // Batch mode is switched on in SetUp and has to be off again before the base class takes
        // its own part down.
        dna->Set_Batch_Mode(false);
        Compiler_Test_Env::TearDown();
    }
    static void Set(const std::string& section, const std::string& key, const std::string& value)
    {
        Write_Opt_String(nullptr, section, key, value);
    }
    void Save_3D_To(int command, const std::string& file)
    {
        // The 3D output options are kept in the section named after the command, so the name is
        // looked up instead of being written out for each one. Display is off and saving is on,
        // which leaves the scene in a file the test can read.
        const std::string root = Command_Name_Of(command, true);
        Write_Opt_Bool(nullptr, root, "OUTPUT_3D_DISPLAY", false);
        Write_Opt_Bool(nullptr, root, "OUTPUT_3D_SAVE", true);
        Write_Opt_Bool(nullptr, root, "OUTPUT_3D_AUTOMATIC", false);
        Write_Opt_String(nullptr, root, "OUTPUT_3D_FILE", file);
    }
    std::string Lines() const { return ::testing::PrintToString(log.Lines); }

    struct TRender {
        std::string file;
        bool as_frame = false;
        bool has_shell = false;
    };
    std::vector<TRender> renders;
    // Counts the calls to the extras callback, including those that are told to fail.
    int extras = 0;
    // The answer the extras callback gives; a test sets it to false to see the command stop there.
    bool extras_ok = true;
};

// ---- 906 and 908

TEST_F(Solid_Shells, TheSceneHoldsTheShellsTheShowFlagsAskFor)
{
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    const std::string varying = Save_Solid(project_folder + "varying.VnMod");
    const std::string constant = Save_Solid(project_folder + "constant.VnMod", [](int, int, int) { return 7.0f; });
    // Shell 1 has no SHOW flag and is expected in all cases, so shown lists just shells 2 to 6.
    // The varying model spans 1 to 223, which puts 5000 beyond its range; the constant one holds 7
    // throughout, and shell 1 is cut exactly there.
    struct TCase {
        const char* name;
        std::string solid;
        std::set<int> shown;  // of shells 2 to 6
        double cutoff_1;
        bool warned;
    };
    const TCase cases[] = {
        {"shells 3 and 5 shown", varying, {3, 5}, 50, false},
        {"every SHOW off leaves shell 1 alone", varying, {}, 50, false},
        {"a constant model warns and still has its shells", constant, {2}, 7, true},
        {"a cutoff outside the range still writes the shell", varying, {6}, 5000, false},
    };
    const std::string scene_file = project_folder + "shells.Vn3D";
    Save_3D_To(906, scene_file);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The log and the scene of the previous case are removed first; otherwise an old warning
        // or an old file could satisfy the checks below.
        log.Lines.clear();
        fs::remove(scene_file);
        Set("DISPLAY_SOLID", "INPUT_SOLID", c.solid);
        for (int n = 1; n <= 6; ++n) {
            const std::string k = std::to_string(n);
            // The flag is written for hidden shells as well, because the settings are shared by
            // the cases: shell 3, shown in the first case, has to be switched off for the second.
            if (n > 1) Write_Opt_Bool(nullptr, "THRESHOLDS", "SHOW_" + k, c.shown.count(n) > 0);
            Set("THRESHOLDS", "TITLE_" + k, "Shell " + k);
            Write_Opt_Bool(nullptr, "THRESHOLDS", "WIREFRAME_" + k, n == 3);
            Write_Opt_Int(nullptr, "THRESHOLDS", "COLOR_" + k, 0x00FF00);
            // Shell 5 keeps the default opacity 0.
            if (n != 5) Write_Opt_Int(nullptr, "THRESHOLDS", "OPACITY_" + k, 50);
            // Shells 2 to 6 are cut at 20 to 60; shell 1 takes the level of the case.
            Write_Opt_Double(nullptr, "THRESHOLDS", "CUTOFF_" + k, n == 1 ? c.cutoff_1 : 10.0 * n);
        }
        ASSERT_TRUE(Run(906)) << Lines();
        EXPECT_TRUE(log.Has("Rendering " + c.solid)) << Lines();
        // The warning about a model without a range must appear for the constant solid and for no
        // other, and it does not make the command fail.
        EXPECT_EQ(log.Has("Warning: Unable to display solid model: \"" + c.solid + "\".  Gmin = Gmax."), c.warned)
            << Lines();
        ASSERT_TRUE(fs::exists(scene_file)) << Lines();
        EXPECT_EQ(std::system(("xmllint --noout '" + scene_file + "'").c_str()), 0);

        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(scene_file.c_str()));
        // The scene holds one ISOSURFACE element for shell 1, and the further shells are
        // XISOSURFACE children inside it. The path matches whole element names, so the children
        // are not counted here.
        const pugi::xpath_node_set firsts = doc.select_nodes("//ISOSURFACE");
        ASSERT_EQ(firsts.size(), 1u);
        const pugi::xml_node first = firsts.first().node();
        EXPECT_STREQ(first.child_value("NAME"), "Shell 1");
        EXPECT_EQ(first.child_value("MODEL_NAME"), Extract_File_Name(c.solid));
        // The opacity setting is a percentage and the scene stores a fraction: 50 becomes 0.5.
        EXPECT_STREQ(first.child_value("TRANSPARENCY"), "0.5");
        EXPECT_DOUBLE_EQ(first.child("ISOLEVEL").text().as_double(), c.cutoff_1);
        EXPECT_DOUBLE_EQ(first.child("NULL_VALUE").text().as_double(), -1e27);
        std::vector<std::string> names;
        for (pugi::xml_node x : first.children("XISOSURFACE")) {
            names.push_back(x.child_value("NAME"));
            // Shell 5 was given no opacity, so the default 0 must come through as "0".
            EXPECT_STREQ(x.child_value("TRANSPARENCY"), names.back() == "Shell 5" ? "0" : "0.5") << names.back();
            EXPECT_STREQ(x.child("DRAW_TYPE").attribute("Draw_Type").value(),
                         names.back() == "Shell 3" ? "dsWireFrame" : "dsSolid");
        }
        std::vector<std::string> wanted;
        for (int n : c.shown) wanted.push_back("Shell " + std::to_string(n));
        // The set yields its numbers in ascending order, so this also requires the shells to be
        // written by number: {3, 5} expects "Shell 3" and then "Shell 5".
        EXPECT_EQ(names, wanted);
    }
}

TEST_F(Solid_Shells, ShellsFailWithoutASceneOrAModel)
{
    // The model exists and the scene pointer is left unset, so the missing scene is the one reason
    // to fail.
    TSolid_To_IsoShells_Compiler no_scene;
    no_scene.Solid_Name = Save_Solid(project_folder + "m.VnMod");
    EXPECT_FALSE(no_scene.Process());
    EXPECT_TRUE(log.Has("Error: No 3D diagram is available for isoshell rendering."));

    Zb3D_Object scene("", true, 906);
    TSolid_To_IsoShells_Compiler missing;
    missing.Zb3D = &scene;
    missing.Solid_Name = project_folder + "none.VnMod";
    EXPECT_FALSE(missing.Process());
    EXPECT_FALSE(missing.Solid) << "the model is freed on the failure";
    // A model that fails to load must leave the caller's scene without any shell element.
    EXPECT_FALSE(scene.DataNode->Node.select_node(".//ISOSURFACE"));
}

TEST_F(Solid_Shells, AFrameIsRenderedFromTheTemporarySceneWithItsExtras)
{
    Set("ANIMATOR", "SOLID_NAME", Save_Solid(project_folder + "frame.VnMod"));
    EXPECT_TRUE(Run(908)) << Lines();
    ASSERT_EQ(renders.size(), 1u);
    EXPECT_EQ(Extract_File_Name(renders[0].file), "Temp.Vn3D");
    EXPECT_TRUE(renders[0].as_frame);
    // The shells have to be in the file before the renderer is called, since the renderer works
    // from the file.
    EXPECT_TRUE(renders[0].has_shell) << "the saved scene holds the shells";
    EXPECT_EQ(extras, 1);
    // Failing extras render nothing; a missing model reaches neither.
    extras_ok = false;
    EXPECT_FALSE(Run(908));
    EXPECT_EQ(renders.size(), 1u);
    Set("ANIMATOR", "SOLID_NAME", project_folder + "none.VnMod");
    EXPECT_FALSE(Run(908));
    // The successful run and the run with failing extras made one call each; the run without a
    // model made none. The number of renders stays at the one from the first run.
    EXPECT_EQ(extras, 2);
    EXPECT_EQ(renders.size(), 1u);
}

// ---- 1004

TEST_F(Solid_Shells, VerticalSlicesSampleTheNearestVoxelAlongTheLine)
{
    const std::string solid = Save_Solid(project_folder + "block.VnMod");
    const std::string grid_file = project_folder + "slice.VnGrd";
    // Used in the table for samples outside the model. The same constant is compared again below,
    // so the exact comparison holds.
    const double N = No_Data_Value;
    struct TCase {
        const char* name;
        double x1, y1, x2, y2, x_size, y_size;
        int x_nodes, y_nodes;
        std::vector<std::vector<double>> columns;  // per column, from the bottom row up
    };
    // Samples lie at multiples of the horizontal spacing, measured along the line. The diagonal is
    // 14.14 long, so spacing 5 fits samples at 0, 5 and 10. Their X and Y are 0, 3.54 and 7.07, or
    // 0, 0.71 and 1.41 in voxels, which round to indexes 0, 1 and 1; this is why the last two
    // columns are equal. In the second case a vertical spacing of 20 skips the middle layer,
    // leaving 11 and 13.
    const TCase cases[] = {
        {"a 10-unit line at spacing 5 gives columns at 0, 5 and 10", 0, 0, 10, 0, 5, 10, 3, 3,
         {{1, 2, 3}, {101, 102, 103}, {201, 202, 203}}},
        {"a line leaving the model gives null columns beyond it", 0, 5, 20, 5, 5, 20, 5, 2,
         {{11, 13}, {111, 113}, {211, 213}, {N, N}, {N, N}}},
        {"a diagonal line takes the nearest voxel of each sample", 0, 0, 10, 10, 5, 10, 3, 3,
         {{1, 2, 3}, {111, 112, 113}, {111, 112, 113}}},
        {"a line running west starts at its first point", 10, 10, 0, 10, 10, 10, 2, 3,
         {{221, 222, 223}, {21, 22, 23}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(grid_file);
        Set("SOLID_VSLICE", "INPUT_SOLID", solid);
        Set("SOLID_VSLICE", "OUTPUT_GRID", grid_file);
        Write_Opt_Double(nullptr, "SOLID_VSLICE", "X1", c.x1);
        Write_Opt_Double(nullptr, "SOLID_VSLICE", "Y1", c.y1);
        Write_Opt_Double(nullptr, "SOLID_VSLICE", "X2", c.x2);
        Write_Opt_Double(nullptr, "SOLID_VSLICE", "Y2", c.y2);
        Write_Opt_Double(nullptr, "SOLID_VSLICE", "X_SIZE", c.x_size);
        Write_Opt_Double(nullptr, "SOLID_VSLICE", "Y_SIZE", c.y_size);
        ASSERT_TRUE(Run(1004)) << Lines();
        TVN_Grid g;
        ASSERT_TRUE(Load_Grid_Logged(&g, grid_file, "slice", nullptr, false));
        EXPECT_EQ(g.X_Nodes, c.x_nodes);
        EXPECT_EQ(g.Y_Nodes, c.y_nodes);
        // The grid's horizontal axis is the distance from the first point, not a map coordinate,
        // so it starts at 0 even for the line that begins at X = 10 and runs west.
        EXPECT_DOUBLE_EQ(g.X_Min, 0);
        EXPECT_DOUBLE_EQ(g.X_Spacing, c.x_size);
        EXPECT_DOUBLE_EQ(g.Y_Min, 100) << "the bottom layer's centre";
        EXPECT_DOUBLE_EQ(g.Y_Spacing, c.y_size);
        for (int x = 0; x < c.x_nodes; ++x)
            for (int y = 0; y < c.y_nodes; ++y) {
                const double want = c.columns[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
                // A null sample is checked with the grid's own null test, not by comparing
                // numbers.
                if (want == N) EXPECT_TRUE(TVN_Grid::Is_Null(g.Node(x, y))) << x << "," << y;
                else EXPECT_DOUBLE_EQ(g.Node(x, y), want) << x << "," << y;
            }
    }
}

TEST_F(Solid_Shells, TheSliceLedgerListsTheSamplePoints)
{
    // The middle column of the model is null, so samples past the first two are nulls.
    const std::string solid = Save_Solid(project_folder + "holes.VnMod", [](int x, int, int z) {
        // The nulls are at x index 2. The third sample, 16 along the line, has X = Y = 11.31,
        // which is 2.26 voxels and therefore nearest to index 2. The second, at 5.66, is nearest
        // to index 1 and reads 10 in the bottom layer and 12 in the top one.
        return x == 2 ? static_cast<float>(No_Data_Value) : static_cast<float>(x * 10 + z);
    });
    struct TCase {
        const char* name;
        bool include_nulls;
        std::vector<std::vector<std::string>> rows;  // X, Y, Z, G
    };
    const TCase cases[] = {
        {"nulls left out",
         false,
         {{"0.0", "0.0", "100.0", "0.0"},
          {"0.0", "0.0", "120.0", "2.0"},
          {"5.66", "5.66", "100.0", "10.0"},
          {"5.66", "5.66", "120.0", "12.0"}}},
        {"nulls listed with the null text",
         true,
         {{"0.0", "0.0", "100.0", "0.0"},
          {"0.0", "0.0", "120.0", "2.0"},
          {"5.66", "5.66", "100.0", "10.0"},
          {"5.66", "5.66", "120.0", "12.0"},
          {"11.31", "11.31", "100.0", "n/a"},
          {"11.31", "11.31", "120.0", "n/a"}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The compiler is driven without the executor here, so the test can hand it its own ledger
        // and read the cells. X1 and Y1 keep their defaults, and the line starts at the origin.
        TSolid_Vslice_Compiler v;
        v.Solid_File_Name = solid;
        v.Grid_File_Name = project_folder + "ledger_slice.VnGrd";
        v.X2 = v.Y2 = 12;  // length 16.97: samples at 0, 8 and 16
        // A vertical spacing of 20 samples Z = 100 and 120 only, so each sample point gives two
        // rows.
        v.X_Spacing = 8, v.Y_Spacing = 20;
        v.Report = true;
        v.Include_Nulls = c.include_nulls;
        v.Null_String = "n/a";
        TSuperGrid ledger(Generic_Personality);
        v.Ledger = &ledger;
        ASSERT_TRUE(v.Process()) << Lines();
        EXPECT_EQ(ledger.Cells(2, 0), "X");
        EXPECT_EQ(ledger.Cells(5, 0), "G");
        std::vector<std::vector<std::string>> rows;
        // Row 0 holds the column titles and the samples start in row 2. The first empty X cell
        // ends the list, because a sheet may have more rows than were filled.
        for (int r = 2; r < ledger.RowCount() && !ledger.Cells(2, r).empty(); ++r)
            rows.push_back({ledger.Cells(2, r), ledger.Cells(3, r), ledger.Cells(4, r), ledger.Cells(5, r)});
        EXPECT_EQ(rows, c.rows);
    }

    // Through the executor the ledger goes out as CSV, read here by Python's csv module.
    REQUIRE_PYTHON();
    const std::string csv = project_folder + "slice.csv";
    Set("SOLID_VSLICE", "INPUT_SOLID", solid);
    Set("SOLID_VSLICE", "OUTPUT_GRID", project_folder + "run_slice.VnGrd");
    Write_Opt_Double(nullptr, "SOLID_VSLICE", "X2", 12);
    Write_Opt_Double(nullptr, "SOLID_VSLICE", "Y2", 12);
    Write_Opt_Double(nullptr, "SOLID_VSLICE", "X_SIZE", 8);
    Write_Opt_Double(nullptr, "SOLID_VSLICE", "Y_SIZE", 20);
    // The option for listing nulls is not written, so the file must hold the same four rows as the
    // first case above.
    Write_Opt_Bool(nullptr, "SOLID_VSLICE", "REPORT", true);
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_VNDAT", false);
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
    // The CSV file name belongs to the section named after the command, while the switch that
    // turns CSV on is in the common LEDGER section.
    Set(Command_Name_Of(1004, true), "OUTPUT_CSV_FILE", csv);
    ASSERT_TRUE(Run(1004)) << Lines();
    std::string out;
    // The script prints the titles from row 0, skips row 1 as the loop above does, and strips the
    // padding from the cells. Its whole output is compared, so an extra row would fail the test as
    // well.
    ASSERT_TRUE(Run_Python(tmp.file("read_slice.py"),
                           "import csv\nrows = list(csv.reader(open('" + csv +
                               "', newline='', encoding='utf-8-sig')))\nprint(rows[0][:4])\n"
                               "for r in rows[2:]:\n    print('|'.join(c.strip() for c in r[:4]))\n",
                           out))
        << out;
    EXPECT_EQ(out, "['X', 'Y', 'Z', 'G']\n0.0|0.0|100.0|0.0\n0.0|0.0|120.0|2.0\n5.66|5.66|100.0|10.0\n"
                   "5.66|5.66|120.0|12.0\n");
}

TEST_F(Solid_Shells, ASliceWithoutLengthOrSpacingWritesNothing)
{
    const std::string solid = Save_Solid(project_folder + "block.VnMod");
    // Each case spoils one thing and keeps the rest usable: a spacing that is not positive, a line
    // of length 0, or a solid that does not exist.
    struct TCase {
        const char* name;
        std::string solid;
        double x2, x_size, y_size;
    };
    const TCase cases[] = {
        {"zero horizontal spacing", solid, 10, 0, 10},
        {"negative vertical spacing", solid, 10, 5, -1},
        {"both points the same", solid, 0, 5, 10},
        {"no model", project_folder + "none.VnMod", 10, 5, 10},
    };
    const std::string grid_file = project_folder + "never.VnGrd";
    // The report is requested too, so the refusal is checked with both outputs asked for.
    Write_Opt_Bool(nullptr, "SOLID_VSLICE", "REPORT", true);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Set("SOLID_VSLICE", "INPUT_SOLID", c.solid);
        Set("SOLID_VSLICE", "OUTPUT_GRID", grid_file);
        // All six numbers are written for each case, so nothing is left over from the one before.
        Write_Opt_Double(nullptr, "SOLID_VSLICE", "X1", 0);
        Write_Opt_Double(nullptr, "SOLID_VSLICE", "Y1", 0);
        Write_Opt_Double(nullptr, "SOLID_VSLICE", "X2", c.x2);
        Write_Opt_Double(nullptr, "SOLID_VSLICE", "Y2", 0);
        Write_Opt_Double(nullptr, "SOLID_VSLICE", "X_SIZE", c.x_size);
        Write_Opt_Double(nullptr, "SOLID_VSLICE", "Y_SIZE", c.y_size);
        EXPECT_FALSE(Run(1004));
        // The cases share one file name and none may create the file, so it needs no removal
        // between them.
        EXPECT_FALSE(fs::exists(grid_file));
    }
}

// ---- 1060

class Soundings : public Solid_Shells {
protected:
    void SetUp() override
    {
        // The base setup comes first, because the paths below are built from the project folder
        // and the options need a running executor.
        Solid_Shells::SetUp();
        output = project_folder + "body.VnMod";
        text = project_folder + "soundings.txt";
        // Every new model is the project lattice: 11 x 11 x 11 voxels at spacing 1 from the origin.
        for (TDim* d : {&Project->X, &Project->Y, &Project->Z}) d->Min = 0, d->Max = 10, d->Spacing = 1, d->Nodes = 11;
        Write_Opt_Bool(nullptr, "PROJECT", "HARDWIRE_DIMENSIONS", true);
        // Set once for all soundings tests; Ones reads the result back from this same path.
        Set("SOUNDINGS2BOOL", "OUTPUT_FILE_NAME", output);
    }
    // The points as a blank-delimited text file of the section.
    void Use_Text(const std::vector<std::tuple<double, double, double>>& points)
    {
        // The stream closes when the function returns, so the points are on disk before the
        // command runs. Opening it again empties the file, and each case starts with its own
        // points alone.
        std::ofstream f(text);
        for (const auto& [x, y, z] : points) f << x << ' ' << y << ' ' << z << '\n';
        // Source 1 reads the text file; the datasheet test uses 0 and names columns instead.
        Write_Opt_Int(nullptr, "SOUNDINGS2BOOL", "DATA_SOURCE", 1);
        Set("SOUNDINGS2BOOL", "ASCII_FILE", text);
    }
    // The voxels that hold 1; every other voxel must be null.
    std::set<std::tuple<int, int, int>> Ones()
    {
        // Returns the filled voxels as a set of indexes, so a whole body is compared at once. A
        // voxel that is neither 1 nor null is reported with its place and value, which a
        // comparison of the set alone would miss.
        std::set<std::tuple<int, int, int>> ones;
        TSolid s;
        EXPECT_TRUE(Load_Solid_Logged(&s, output, "test", nullptr, true));
        for (int x = 0; x < s.X_Nodes; ++x)
            for (int y = 0; y < s.Y_Nodes; ++y)
                for (int z = 0; z < s.Z_Nodes; ++z) {
                    const float g = s.Model[x][y][z];
                    if (g == 1.0f) ones.insert({x, y, z});
                    else EXPECT_TRUE(TSolid::Is_Null(g)) << x << "," << y << "," << z << " holds " << g;
                }
        return ones;
    }
    using TVoxels = std::set<std::tuple<int, int, int>>;
    // The cells grown by one column and row within the model, over the layers First to Last
    // grown by one.
    static TVoxels Grown(const std::vector<std::pair<int, int>>& Cells, int First, int Last)
    {
        // The limits 0 and 10 are the first and last index of the 11-node lattice. The cell (1, 1)
        // with layers 5 to 5 grows to columns 0 to 2, rows 0 to 2 and layers 4 to 6, which is 27
        // voxels. Neighbouring cells overlap, and the set keeps each voxel once.
        TVoxels v;
        for (const auto& [x, y] : Cells)
            for (int i = std::max(x - 1, 0); i <= std::min(x + 1, 10); ++i)
                for (int j = std::max(y - 1, 0); j <= std::min(y + 1, 10); ++j)
                    for (int k = std::max(First - 1, 0); k <= std::min(Last + 1, 10); ++k) v.insert({i, j, k});
        return v;
    }
    // The columns strictly inside the triangle (0, 0), (6, 0), (0, 6).
    static std::vector<std::pair<int, int>> Triangle_Inside()
    {
        // Points on the edges are left out: x and y start at 1, and x + y must stay below 6. That
        // gives 4 + 3 + 2 + 1 = 10 columns; x = 5 adds none, since 5 + 1 already reaches the
        // slanted edge.
        std::vector<std::pair<int, int>> cells;
        for (int x = 1; x < 6; ++x)
            for (int y = 1; x + y < 6; ++y) cells.push_back({x, y});
        return cells;
    }
    std::string output, text;
};

TEST_F(Soundings, TheBodyBetweenTheLowestAndHighestSoundingsIsFilledAndGrown)
{
    using P = std::tuple<double, double, double>;
    struct TCase {
        const char* name;
        std::vector<P> points;
        TVoxels ones;
    };
    // Soundings at one depth fill layer 5, which grows to 4 to 6; those from 2 to 8 fill up to
    // layers 1 to 9, and depths in between change nothing. In the last case the slanted edge is x
    // + y = 2, so inside the model just (0, 0), (0, 1) and (1, 0) are filled. Column (-1, 2) lies
    // in the triangle but outside the model; had it grown, (0, 3) would be filled too.
    const TCase cases[] = {
        {"three soundings give one triangle between equal planes", {P{0, 0, 5}, P{6, 0, 5}, P{0, 6, 5}},
         Grown(Triangle_Inside(), 5, 5)},
        {"two soundings per location fill the range between them",
         {P{0, 0, 2}, P{0, 0, 8}, P{6, 0, 8}, P{6, 0, 2}, P{0, 6, 2}, P{0, 6, 8}}, Grown(Triangle_Inside(), 2, 8)},
        {"the deepest and shallowest of several soundings bound the column",
         {P{0, 0, 2}, P{0, 0, 5}, P{0, 0, 8}, P{6, 0, 8}, P{6, 0, 4}, P{6, 0, 2}, P{0, 6, 2}, P{0, 6, 8}},
         Grown(Triangle_Inside(), 2, 8)},
        // Only the inside columns within the model are filled, and only they grow.
        {"soundings beyond the model", {P{-3, -3, 5}, P{5, -3, 5}, P{-3, 5, 5}}, Grown({{0, 0}, {0, 1}, {1, 0}}, 5, 5)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a run that wrote nothing could be judged by the body of the previous case.
        fs::remove(output);
        Use_Text(c.points);
        ASSERT_TRUE(Run(1060)) << Lines();
        EXPECT_EQ(Ones(), c.ones);
    }
}

TEST_F(Soundings, TheDatasheetColumnsGiveThePoints)
{
    TSuperGrid sheet(Generic_Personality);
    sheet.SetRowCount(5);
    for (int c = 2; c <= 4; ++c) sheet.Define_Column(c, std::string(1, char('X' + c - 2)), 21, Units_Undefined, 20, taRightJustify);
    // The same three soundings as in the first text case, so both sources must lead to the same
    // body.
    const double points[3][3] = {{0, 0, 5}, {6, 0, 5}, {0, 6, 5}};
    // The points go into rows 1 to 3. The sheet has more rows than points, and the unused ones
    // must not count as a sounding at the origin, which would pull the body down from layer 5.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) sheet.Add(c + 2, r + 1, points[r][c], 2);
    Write_Opt_Int(nullptr, "SOUNDINGS2BOOL", "DATA_SOURCE", 0);
    Write_Opt_Int(nullptr, "SOUNDINGS2BOOL", "X_COLUMN", 2);
    Write_Opt_Int(nullptr, "SOUNDINGS2BOOL", "Y_COLUMN", 3);
    Write_Opt_Int(nullptr, "SOUNDINGS2BOOL", "Z_COLUMN", 4);
    ASSERT_TRUE(Run(1060, &sheet)) << Lines();
    EXPECT_EQ(Ones(), Grown(Triangle_Inside(), 5, 5));
}

TEST_F(Soundings, TooFewPointsOrAnUnreadableFileMakeNoModel)
{
    // Two locations cannot span a triangle. The message speaks of points that are not duplicates,
    // so repeating a point does not help to reach three.
    Use_Text({{0, 0, 5}, {6, 0, 5}});
    EXPECT_FALSE(Run(1060));
    EXPECT_TRUE(log.Has("Error: Soundings-to-boolean requires at least 3 non-duplicate points.")) << Lines();
    // The source is still the text file, so now the reading itself fails, with a message of its
    // own.
    Set("SOUNDINGS2BOOL", "ASCII_FILE", project_folder + "missing.txt");
    EXPECT_FALSE(Run(1060));
    EXPECT_TRUE(log.Has("Error reading Soundings to Boolean Solid ASCII input: ")) << Lines();
    // Checked after both failures: neither may leave a model behind.
    EXPECT_FALSE(fs::exists(output));
}

}  // namespace
