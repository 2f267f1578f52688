// The RASTER_EXPORT command with a test rasteriser: the image sizes it relies on, the missing
// rasteriser reported as a failure, the transparency only for PNG, the world file's names and
// contents as gdalinfo reads them, RESOLUTION absent reading 96, and a failed export writing no
// world file.

#include "plot2d/Zb2D_To_Raster.h"

#include "settings/Logger.h"
#include "settings/Settings.h"
#include "tests/core/Image_Test_Support.h"
#include "tests/core/UserLocale.h"
#include "tests/settings/Settings_Env.h"
#include "tests/common/Outside_Tools.h"

#include <QLocale>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const char* const Sec = "RASTER_EXPORT";

// Stores the lines sent to the string overload of Add so that tests can read them back. The
// using-declaration keeps the base class's other Add overloads visible, which the override would
// otherwise hide.
class TLines : public TConsoleLogger {
public:
    using ILogger::Add;
    void Add(const std::string& v) override { Lines.push_back(v); }
    std::vector<std::string> Lines;
};

// Replaces two program-wide hooks, the current logger and the diagram rasteriser, with ones owned
// by the fixture. The compiler reads its options when constructed, so a test writes its settings
// first and only then creates the compiler.
struct Zb2DToRasterTest : Settings_Env {
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
        Set_Current_Logger(&log);
        // A diagram of 1000 x 500 units from (0, 0), rendered at the size the command relies on.
        old = Set_Diagram_Rasteriser([this](const TDiagram_Raster_Options& o, TDiagram_Raster_Result& r) {
            // Keeps a copy of the request, so a test can check what the command asked for after
            // Process has returned.
            asked = o;
            ++calls;
            int cols = 0, rows = 0;
            double ve = 0;
            // With the defaults set below, the 1000 x 500 diagram gives 1200 x 600 pixels: the
            // width of 1000 plus 10 percent on each side, and likewise for the height.
            Raster_Size_For_Options(o, 1000, 500, cols, rows, ve);
            r.Image = QImage(cols, rows, QImage::Format_RGB32);
            r.Image.fill(Qt::white);
            const double m = o.Margin / 100.0;
            // The margin is a percentage of each dimension, added on both sides. At 10 it gives
            // -100 to 1100 across and -50 to 550 up, which matches 1200 x 600 pixels at one unit
            // each.
            r.Bounds = New_Rectangle(-m * 1000, -m * 500, 1000 + m * 1000, 500 + m * 500);
            r.Width = 1000;
            r.Height = 500;
            return true;
        });
        Write_Opt_Int(nullptr, Sec, "WIDTH_IN_PIXELS", 1000);
        Write_Opt_Real(nullptr, Sec, "VERTICAL_EXAGGERATION", 1.0);
        Write_Opt_Int(nullptr, Sec, "MARGIN", 10);
    }
    void TearDown() override
    {
        // The lambda captures this fixture and the logger is its member, so both must be unhooked
        // before the fixture is destroyed.
        Set_Diagram_Rasteriser(old);
        Set_Current_Logger(nullptr);
        Settings_Env::TearDown();
    }

    TLines log;
    TDiagram_Rasteriser old;
    TDiagram_Raster_Options asked;
    int calls = 0;
};

}  // namespace

TEST(Zb2DToRasterSizes, MethodsAndMargin)
{
    // Methods 0 and 2 start from the width: 1000 pixels at exaggeration 2 give 1000 rows, and a
    // margin of 10 makes both sides 1200. Method 3 starts from a fixed box and derives the
    // exaggeration: 1000 x 100 gives (500 / 100) / (1000 / 1000) = 5, while 100 x 1000 gives 0.05,
    // which is raised to 1.
    const struct {
        int method, width, wh_w, wh_h, margin;
        double ve;
        int cols, rows;
        double out_ve;
    } cases[] = {
        {0, 1000, 0, 0, 0, 1, 1000, 500, 1},
        {0, 1000, 0, 0, 10, 2, 1200, 1200, 2},
        {2, 999, 0, 0, 0, 1, 999, 500, 1},   // 499.5 to the nearest integer
        {3, 0, 800, 800, 10, 0, 960, 960, 2},   // H 2000: (2000 / 800) / (1000 / 800)
        {3, 0, 1000, 100, 0, 0, 1000, 100, 5},
        {3, 0, 100, 1000, 0, 0, 100, 1000, 1},   // never below 1
    };
    for (const auto& c : cases) {
        TDiagram_Raster_Options o;
        o.Sizing_Method = c.method;
        o.Width_In_Pixels = c.width;
        o.WH_Width = c.wh_w;
        o.WH_Height = c.wh_h;
        o.Margin = c.margin;
        o.Vertical_Exaggeration = c.ve;
        int cols = 0, rows = 0;
        double ve = 0;
        // Only the 800 x 800 row uses a diagram height of 2000. It is picked by its method and box
        // height, so a new row with the same two values would get 2000 too.
        Raster_Size_For_Options(o, 1000, c.method == 3 && c.wh_h == 800 ? 2000 : 500, cols, rows, ve);
        EXPECT_EQ(cols, c.cols) << c.method << " " << c.margin;
        EXPECT_EQ(rows, c.rows) << c.method << " " << c.margin;
        EXPECT_DOUBLE_EQ(ve, c.out_ve) << c.method;
    }
}

TEST_F(Zb2DToRasterTest, MissingRasteriserFails)
{
    // Drops the fixture's rasteriser for this test only; TearDown still reinstates the one saved
    // in old.
    Set_Diagram_Rasteriser(nullptr);
    Write_Opt_Int(nullptr, Sec, "OUTPUT_FORMAT", 2);
    Write_Opt_String(nullptr, Sec, "PNG_FILE_NAME", tmp.file("map.png"));
    EXPECT_FALSE(Run_Zb2D_To_Raster());
    ASSERT_FALSE(log.Lines.empty());
    EXPECT_EQ(log.Lines.back(), "Error: the diagram rasteriser is not built yet");
    EXPECT_FALSE(std::filesystem::exists(tmp.file("map.png")));
}

TEST_F(Zb2DToRasterTest, PngWithWorldFileReadByGdal)
{
    // The world file keeps '.' under a user locale with a decimal comma.
    const User_Locale german(QLocale(QLocale::German, QLocale::Germany));
    Write_Opt_Int(nullptr, Sec, "OUTPUT_FORMAT", 2);
    Write_Opt_String(nullptr, Sec, "PNG_FILE_NAME", tmp.file("map.png"));
    Write_Opt_Bool(nullptr, Sec, "PNG_TRANSPARENT", true);
    Write_Opt_Bool(nullptr, Sec, "CREATE_WORLD_FILE", true);
    // Both passes write the same image, but the world file is map.pgw first and map.pngw second.
    for (bool appended : {false, true}) {
        Write_Opt_Bool(nullptr, Sec, "WORLD_FILE_APPEND_W", appended);
        TZb2D_To_Raster_Compiler c;
        EXPECT_EQ(c.Resolution, 96);   // the key is absent
        ASSERT_TRUE(c.Process());
        EXPECT_TRUE(asked.Transparent);
        EXPECT_EQ(c.World_File_Name, tmp.file(appended ? "map.pngw" : "map.pgw"));
        const QImage img(QString::fromStdString(tmp.file("map.png")));
        EXPECT_EQ(img.width(), 1200);
        EXPECT_EQ(img.height(), 600);
        // Bounds -100 .. 1100 by -50 .. 550: one unit per pixel, the upper-left pixel's centre
        // half a pixel inside.
        EXPECT_EQ(Read_Bytes(c.World_File_Name), "1.0000000000\r\n0.0000000000\r\n0.0000000000\r\n-1.0000000000\r\n"
                                                 "-99.5000000000\r\n549.5000000000\r\n");
        // Without the tool, the pass ends here, after the byte comparison of the world file.
        if (!Have_Outside_Tool("gdalinfo", "gdal-bin")) continue;
        const TTool_Run info = Run_Tool("gdalinfo", {tmp.file("map.png")});
        // gdalinfo reports the outer corner of the upper-left pixel, not its centre, so -99.5 and
        // 549.5 in the world file become -100 and 550.
        EXPECT_NE(info.Output.find("Origin = (-100.000000000000000,550.000000000000000)"), std::string::npos)
            << info.Output;
        EXPECT_NE(info.Output.find("Pixel Size = (1.000000000000000,-1.000000000000000)"), std::string::npos)
            << info.Output;
        // A leftover map.pgw could satisfy gdalinfo in the second pass and hide a problem with
        // map.pngw.
        std::filesystem::remove(c.World_File_Name);
    }
}

TEST_F(Zb2DToRasterTest, OtherFormatsAreNeverTransparent)
{
    Write_Opt_Bool(nullptr, Sec, "PNG_TRANSPARENT", true);
    const struct {
        int format;
        const char* key;
        const char* name;
    } cases[] = {{0, "BMP_FILE_NAME", "map.bmp"}, {1, "JPG_FILE_NAME", "map.jpg"}, {3, "TIF_FILE_NAME", "map.tif"},
                 {4, "PDF_FILE_NAME", "map.pdf"}};
    for (const auto& c : cases) {
        Write_Opt_Int(nullptr, Sec, "OUTPUT_FORMAT", c.format);
        Write_Opt_String(nullptr, Sec, c.key, tmp.file(c.name));
        // Created inside the loop so that it picks up the format and file name just written.
        TZb2D_To_Raster_Compiler compiler;
        EXPECT_TRUE(compiler.Process()) << c.name;
        EXPECT_FALSE(asked.Transparent) << c.name;
        EXPECT_TRUE(std::filesystem::exists(tmp.file(c.name))) << c.name;
    }
}

TEST_F(Zb2DToRasterTest, FailedExportWritesNoWorldFile)
{
    Write_Opt_Int(nullptr, Sec, "OUTPUT_FORMAT", 2);
    // The folder "none" does not exist, so saving fails after the image has been rendered. The
    // export must neither create the folder nor set a world file name.
    Write_Opt_String(nullptr, Sec, "PNG_FILE_NAME", tmp.file("none/map.png"));
    Write_Opt_Bool(nullptr, Sec, "CREATE_WORLD_FILE", true);
    Write_Opt_Bool(nullptr, Sec, "DISPLAY_OUTPUT", true);
    TZb2D_To_Raster_Compiler c;
    EXPECT_FALSE(c.Process());
    EXPECT_TRUE(c.World_File_Name.empty());
    EXPECT_FALSE(std::filesystem::exists(tmp.file("none")));
    // Format 7 is outside the known range and reads as style 0, the BMP case. This test sets no
    // BMP file name, and Process fails even though the rasteriser has run once more.
    Write_Opt_Int(nullptr, Sec, "OUTPUT_FORMAT", 7);
    const int before = calls;
    TZb2D_To_Raster_Compiler outside;
    EXPECT_EQ(outside.RasterStyle, 0);
    EXPECT_FALSE(outside.Process());
    EXPECT_EQ(calls, before + 1);
}
