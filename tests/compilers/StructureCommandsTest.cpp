// The stereonet commands through the executor: 743 on a fixture sheet (one great circle per
// enabled row, symbols at the points, the statistics table, a picture Pillow reads) and 273 on
// a plane grid.

#include "tests/compilers/Layer_Counts.h"
#include "compilers/structure/Structure_Commands.h"

#include "compilers/structure/Stereonet_Control.h"

#include "commands/dmCommand.h"
#include "datasheet/Orientation_Extract.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbTextTable.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

namespace {

class Structure_Commands_Run : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        outputs.Embellish_Chart = [](Zb2D_Object&, int) { return true; };
        Open_Executor(Structure_Commands::Register_Commands, std::move(outputs),
                      "[STEREO]\nSTRIKE_COLUMN=2\nDIP_COLUMN=3\nEQUAL_AREA=1\nPLOT_GREAT_CIRCLES=1\n"
                      "PLOT_PERIMETER=1\nPLOT_STATISTICS=1\nGREAT_CIRCLE_STYLE=1\n");
    }
    // Runs the command in batch mode, saving its chart, and loads the chart back.
    bool Run_Saved(int command, TSuperGrid* sheet, Zb2D_Object& back)
    {
        const std::string root = Command_Name_Of(command, true), saved = tmp.file("net.Vn2D");
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
        Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", saved);
        dna->Set_Batch_Mode(true);
        const bool ok = Run(command, sheet);
        dna->Set_Batch_Mode(false);
        return ok && back.LoadFromFile(saved);
    }
};

} // namespace

TEST_F(Structure_Commands_Run, DatasheetNetWithTableAndPicture)
{
    TSuperGrid sheet;
    const std::vector<std::vector<std::string>> rows = {
        {"", "30", "40"}, {"", "45", "60"}, {"0", "90", "10"}, {"", "120", "89.5"}, {"", "200", "25"}};
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].empty()) sheet.Set_Cell(1 + int(c), sheet.FixedRows() + int(r), rows[r][c]);
    // A uniform symbol at each point, sized on the net.
    Write_Opt_Bool(nullptr, "SYMAP", "PLOT_SYMBOLS", true);
    Write_Opt_Bool(nullptr, "SYMAP", "PLOT_UNISYM", true);
    Write_Opt_Bool(nullptr, "SYMAP", "UNISYM_FIXED", true);
    Write_Opt_Double(nullptr, "SYMAP", "UNISYM_FIXED_SIZE", 2);
    Zb2D_Object back(zbChart);
    ASSERT_TRUE(Run_Saved(743, &sheet, back)) << ::testing::PrintToString(log.Lines);
    auto items = Items_By_Layer(back);
    EXPECT_EQ(items["Points"], 4);
    // Four enabled rows, the disabled third one left out.
    EXPECT_EQ(items["Great Circles"], 4);
    EXPECT_EQ(items["Background"], 1);
    ASSERT_EQ(items["Statistics"], 1);
    for (int i = 0; i < back.Count(); ++i)
        if (auto* t = dynamic_cast<TZbTextTable*>(back.Items(i))) {
            ASSERT_EQ(t->LeftRightItems.Population(), 14);
            EXPECT_EQ(t->LeftRightItems.Load(0).Right_Text, "Schmidt (Equal Area)");
            EXPECT_EQ(t->LeftRightItems.Load(1).Right_Text, "4");
            EXPECT_EQ(t->LeftRightItems.Load(13).Left_Text, "Rbar:");
        }

    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    const std::string png = tmp.file("net.png");
    ASSERT_TRUE(back.Create_Bitmap(png, 100, 96, 1, false, 0, 0));
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("png.py"),
                           "from PIL import Image\nim = Image.open('" + png + "')\nim.load()\nprint(im.format, im.size[0] > 0)\n",
                           out))
        << out;
    EXPECT_EQ(out, "PNG True\n");
}

TEST_F(Structure_Commands_Run, GridSlopesAndMissingGrid)
{
    // z rises 1 per unit eastward: every node slopes 100 percent, one pole per node.
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 4, 0, 1, 3);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y) g.Save_Node(x, y, x);
    ASSERT_TRUE(g.Save(tmp.file("plane.VnGrd"), false));
    Write_Opt_String(nullptr, "GRID_2_STEREONET", "INPUT_GRID", tmp.file("plane.VnGrd"));
    Write_Opt_Bool(nullptr, "STEREO", "PLOT_MEAN", true);
    Write_Opt_Double(nullptr, "STEREO", "MEAN_SYMBOL_SIZE", 2);
    Zb2D_Object back(zbChart);
    ASSERT_TRUE(Run_Saved(273, nullptr, back)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(Items_By_Layer(back)["Great Circles"], 12);

    Write_Opt_String(nullptr, "GRID_2_STEREONET", "INPUT_GRID", tmp.file("none.VnGrd"));
    Zb2D_Object none(zbChart);
    EXPECT_FALSE(Run_Saved(273, nullptr, none));
    EXPECT_TRUE(log.Has("Input file (" + tmp.file("none.VnGrd") + ") does not exist."));
}

TEST_F(Structure_Commands_Run, GridSlopeBecomesItsPole)
{
    // z falls 1 per unit eastward: every node slopes 100 percent toward the east, so its pole
    // lies at azimuth 270, 45 degrees from the vertical.
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 4, 0, 1, 3);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y) g.Save_Node(x, y, -x);
    ASSERT_TRUE(g.Save(tmp.file("east.VnGrd"), false));
    Write_Opt_String(nullptr, "GRID_2_STEREONET", "INPUT_GRID", tmp.file("east.VnGrd"));
    Zb2D_Object doc(zbChart);
    Stereonet_Control_Object net(nullptr);
    net.Zb2D = &doc;
    ASSERT_TRUE(net.Stereonet_From_Grid());
    ASSERT_EQ(net.Particles.Population, 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_NEAR(std::remainder(net.Particles.Azi1.Dat[i] - 1.5 * M_PI, 2 * M_PI), 0, 1e-9);
        EXPECT_NEAR(net.Particles.Dip1.Dat[i], M_PI / 4, 1e-9);
    }
}

// Dips read from a command's text file through the program's data-source loader, the columns
// found by the command's input keys: a title column before the colour (192) and a plan map
// without Z (188) read as the 3D dips (193) do; a missing file fails the read.
TEST_F(Structure_Commands_Run, DipsFromATextFileGoThroughTheDataSourceLoader)
{
    Structure_Commands::Install_Command_Source_Loader();
    Write_Opt_Bool(nullptr, "GENERAL", "DIRECTION_IS_STRIKE", true);
    struct Case {
        int command;
        const char* section;
        const char* text;
        std::vector<double> z, azimuth, dip, radius;
        std::vector<std::int32_t> color;
    };
    const Case cases[] = {
        {193, "DIPS", "1000 2000 50 300 30 255 4\n1010 2010 60 10 45 65280 5\n", {50, 60}, {30, 100}, {-30, -45}, {8, 10},
         {255, 65280}},
        {192, "DISC_PLOT", "1000 2000 50 90 30 North 255 4\n", {50}, {180}, {-30}, {8}, {255}},
        {188, "DIPS", "1000 2000 90 30 255\n", {0}, {180}, {-30}, {0}, {255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const std::string file = tmp.file("dips.txt");
        std::ofstream(file, std::ios::binary) << c.text;
        // Each command's source starts unset: the loader stores the columns it defaults to.
        Project->Ini()->EraseSection(c.section);
        Write_Opt_Double(nullptr, "DIPS", "RADIUS_MULTIPLIER", 2);
        Write_Opt_Int(nullptr, c.section, "DATA_SOURCE", 1);
        Write_Opt_String(nullptr, c.section, "ASCII_FILE", file);
        TParticles p;
        ASSERT_TRUE(Dips_To_Particles(c.command, c.section, nullptr, c.command != 188, p)) << ::testing::PrintToString(log.Lines);
        EXPECT_EQ(p.X3.Dat[0], 1000);
        EXPECT_EQ(p.Y3.Dat[0], 2000);
        EXPECT_EQ(p.Z3.Dat, c.z);
        EXPECT_EQ(p.Azi1.Dat, c.azimuth);
        EXPECT_EQ(p.Dip1.Dat, c.dip);
        EXPECT_EQ(p.Color.Dat, c.color);
        if (c.command != 188) EXPECT_EQ(p.Radius.Dat, c.radius);
    }
    Write_Opt_Int(nullptr, "DIPS", "DATA_SOURCE", 1);
    Write_Opt_String(nullptr, "DIPS", "ASCII_FILE", tmp.file("none.txt"));
    TParticles none;
    EXPECT_FALSE(Dips_To_Particles(193, "DIPS", nullptr, true, none));
    Set_Command_Source_Loader(nullptr);
}
