// Command 984 through the executor, its images read by Pillow: the net of a 5 x 3 x 3 solid
// is a palette PNG of (2t + 2Hz + 2000) x (2Hy + 2Hz + t) whose top panel shows the solid's
// last layer and whose bottom shows its first; the eight octant images are named after the
// output name without its extension, even in a folder with a "." in its name; a solid without
// values or a part one node thick gives no image.

#include "compilers/solid/Solid_Commands.h"

#include "compilers/common/Contour_Intervals.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "modelling/Solid_Core.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class Solid_Paper_Model : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Solid_Commands::Register_Commands);
        saved_dialog = Set_Contour_Interval_Dialog({});
        // X 0 .. 40, Y 0 .. 20, Z 0 .. 10: the first two layers hold 0 .. 0.4, the last 10 .. 10.4.
        TSolid s;
        s.X_Min = 0, s.X_Spacing = 10, s.X_Nodes = 5, s.X_Max = 40;
        s.Y_Min = 0, s.Y_Spacing = 10, s.Y_Nodes = 3, s.Y_Max = 20;
        s.Z_Min = 0, s.Z_Spacing = 5, s.Z_Nodes = 3, s.Z_Max = 10;
        s.Initialize(0);
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k) s.Save_Node(i, j, k, static_cast<float>((k == 2 ? 10 : 0) + 0.1 * i));
        ASSERT_TRUE(s.Save_Model(solid = tmp.file("box.VnMod")));
        const char* P = "PAPERMOD";
        Write_Opt_String(nullptr, P, "INPUT_SOLID_NAME", solid);
        Write_Opt_Bool(nullptr, P, "AUTOMATIC_DIMENSIONS", true);
        Write_Opt_Double(nullptr, P, "EXAGGERATION", 1);
        Write_Opt_Int(nullptr, P, "TAB_SIZE", 50);
        Write_Opt_Bool(nullptr, P, "SPLIT_INTO_OCTANTS", false);
        // Bands from blue to red.
        Write_Opt_Int(nullptr, "MODPLOT", "COLOR_SCHEME", 0);
        Write_Opt_Int(nullptr, "MODPLOT", "MIN_COLOR", 0xFF0000);
        Write_Opt_Int(nullptr, "MODPLOT", "MAX_COLOR", 0x0000FF);
    }
    void TearDown() override
    {
        Set_Contour_Interval_Dialog(std::move(saved_dialog));
        ModPlot = TModPlot_Rec();
        Compiler_Test_Env::TearDown();
    }
    bool Run_984()
    {
        TMaster_Compiler run;
        run.Command = 984;
        return run.Process();
    }
    // Pillow's format, mode and size, then the colours at the centres of the top and bottom
    // panels, one per line.
    std::string Pillow(const std::string& Image, int T, int Hy, int Hz)
    {
        const int x = T + Hz + 1000;
        std::string out;
        EXPECT_TRUE(Run_Python(
            tmp.file("check.py"),
            "from PIL import Image\n"
            "im = Image.open('" + Image + "')\n"
            "print(im.format, im.mode, im.size[0], im.size[1])\n"
            "rgb = im.convert('RGB')\n"
            "for y in (" + std::to_string(Hy + Hz + Hy / 2) + ", " + std::to_string(Hy / 2) + "):\n"
            "    print(rgb.getpixel((" + std::to_string(x) + ", y)))\n",
            out))
            << out;
        return out;
    }
    static std::vector<std::string> Split(const std::string& Text)
    {
        std::vector<std::string> lines;
        std::string line;
        for (char c : Text) {
            if (c == '\n') lines.push_back(line), line.clear();
            else line += c;
        }
        return lines;
    }

    std::string Logged() const
    {
        std::string all;
        for (const std::string& l : log.Lines) all += l + "\n";
        return all;
    }

    std::string solid;
    TContour_Interval_Dialog saved_dialog;
};

TEST_F(Solid_Paper_Model, TheNetIsAPalettePngWhoseTopShowsTheLastLayer)
{
    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    // Hy = 20 / 40 * 2000, Hz = 10 / 40 * 2000 * exaggeration.
    const struct {
        double exaggeration;
        int hz;
    } cases[] = {{1, 500}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exaggeration);
        const std::string image = tmp.file("net_" + std::to_string(c.hz) + ".png");
        Write_Opt_String(nullptr, "PAPERMOD", "OUTPUT_IMAGE_NAME", image);
        Write_Opt_Double(nullptr, "PAPERMOD", "EXAGGERATION", c.exaggeration);
        ASSERT_TRUE(Run_984()) << Logged();
        const std::vector<std::string> out = Split(Pillow(image, 50, 1000, c.hz));
        ASSERT_EQ(out.size(), 3u);
        EXPECT_EQ(out[0], "PNG P " + std::to_string(100 + 2 * c.hz + 2000) + " " + std::to_string(2000 + 2 * c.hz + 50));
        const std::string top = out[1], bottom = out[2];
        EXPECT_NE(top, "(255, 255, 255)");
        EXPECT_NE(bottom, "(255, 255, 255)");
        // The last layer's values lie at the top of the range, the others at its bottom: a
        // net without the last layer shows the same colours on both.
        EXPECT_NE(top, bottom);
    }
}

TEST_F(Solid_Paper_Model, OctantImagesAreNamedAfterTheOutputWithoutItsExtension)
{
    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    const std::string folder = tmp.file("prints.v2/");
    std::filesystem::create_directories(folder);
    Write_Opt_String(nullptr, "PAPERMOD", "OUTPUT_IMAGE_NAME", folder + "box.png");
    Write_Opt_Bool(nullptr, "PAPERMOD", "SPLIT_INTO_OCTANTS", true);
    Write_Opt_Bool(nullptr, "PAPERMOD", "PLOT_LABELS", true);
    Write_Opt_Double(nullptr, "PAPERMOD", "FONT_SIZE", 10);
    ASSERT_TRUE(Run_984()) << Logged();
    // Each octant spans 20 x 10 x 5: Hy = 1000, Hz = 500.
    for (const char* name : {"box_SW_Base.png", "box_NW_Base.png", "box_NE_Base.png", "box_SE_Base.png",
                             "box_SW_Top.png", "box_NW_Top.png", "box_NE_Top.png", "box_SE_Top.png"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(std::filesystem::exists(folder + name));
        EXPECT_EQ(Split(Pillow(folder + name, 50, 1000, 500)).at(0), "PNG P 3100 3050");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 8);
}

TEST_F(Solid_Paper_Model, NoImageWithoutValuesOrForAPartOneNodeThick)
{
    TSolid empty;
    empty.X_Min = 0, empty.X_Spacing = 1, empty.X_Nodes = 2, empty.X_Max = 1;
    empty.Y_Min = 0, empty.Y_Spacing = 1, empty.Y_Nodes = 2, empty.Y_Max = 1;
    empty.Z_Min = 0, empty.Z_Spacing = 1, empty.Z_Nodes = 2, empty.Z_Max = 1;
    empty.Initialize(Null_Voxel);
    const std::string nulls = tmp.file("nulls.VnMod");
    ASSERT_TRUE(empty.Save_Model(nulls));
    const struct {
        const char* what;
        std::string input;
        bool automatic;
        const char* message;
    } cases[] = {
        {"all null", nulls, true, "holds no values"},
        {"one column", solid, false, "Warning: Paper model chunk dimensions must include at least one node in each direction."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string image = tmp.file(std::string(c.what) + ".png");
        Write_Opt_String(nullptr, "PAPERMOD", "INPUT_SOLID_NAME", c.input);
        Write_Opt_String(nullptr, "PAPERMOD", "OUTPUT_IMAGE_NAME", image);
        Write_Opt_Bool(nullptr, "PAPERMOD", "AUTOMATIC_DIMENSIONS", c.automatic);
        // X 20 .. 20 over the whole of Y and Z.
        Write_Opt_Double(nullptr, "PAPERMOD", "X_MIN", 20);
        Write_Opt_Double(nullptr, "PAPERMOD", "X_MAX", 20);
        Write_Opt_Double(nullptr, "PAPERMOD", "Y_MAX", 20);
        Write_Opt_Double(nullptr, "PAPERMOD", "Z_MAX", 10);
        log.Lines.clear();
        EXPECT_FALSE(Run_984());
        EXPECT_TRUE(log.Has(c.message)) << Logged();
        EXPECT_FALSE(std::filesystem::exists(image));
    }
}

}  // namespace
