// Image georeferencing: the affine example, collinear points, the clip messages and the
// adjusted borders, the world file of the result as gdalinfo reads it, an unsavable output, a
// quarter-turned image brought north up, the crops (a subsite outside the image refused) and the
// margins of a vertical panel.

#include "coords/Image_Georeference.h"

#include "core/EnRasterTools.h"
#include "settings/Settings.h"
#include "tests/coords/CoordsTestEnv.h"
#include "tests/coords/Shape_Test_Support.h"
#include "tests/settings/Settings_Env.h"
#include "tests/common/Outside_Tools.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Gives each test its own test image, three matching calibration points and the variables that a
// run fills in.
struct ImageGeoreference : Settings_Env {
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
        image = tmp.file("scan.png");
        // 101 x 101 pixels: a red band along the top, a blue band down the left side.
        QImage img(101, 101, QImage::Format_RGB32);
        // QImage leaves new pixels uninitialised, so the white ground has to be filled in before
        // the bands are drawn.
        img.fill(Qt::white);
        for (int i = 0; i < 101; ++i)
            for (int k = 0; k < 6; ++k) {
                img.setPixel(i, k, qRgb(255, 0, 0));
                // The blue band starts at row 11, so the upper-left corner stays red and the two
                // bands never overlap.
                if (i > 10) img.setPixel(k, i, qRgb(0, 0, 255));
            }
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its image.
        ASSERT_TRUE(img.save(QString::fromStdString(image)));
    }
    // Finds the part in any line caught so far in the test. Clear the lines first when an earlier
    // step may have logged the same message.
    bool Has(const std::string& part) const
    {
        for (const std::string& l : lines.lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // The clip rectangle is given in global units, low corner first. The tests pass zeros for it
    // when clip is false.
    bool Run(bool clip, double x0, double y0, double x1, double y1, const std::string& out)
    {
        return Georeference_Image(image, out, local, global, clip, x0, y0, x1, y1, lo, hi, report);
    }

    TLine_Catcher lines;
    std::string image;
    xy_type local[3] = {{0, 0}, {100, 0}, {0, 100}};
    // Global[i] belongs to local[i]. Pixel rows grow downwards while Y grows northwards, so row
    // 100 lies at 1900, below row 0 at 2000.
    xy_type global[3] = {{1000, 2000}, {1100, 2000}, {1000, 1900}};
    xy_type lo{}, hi{};
    std::vector<std::string> report;
};

}  // namespace

TEST_F(ImageGeoreference, AffineExample)
{
    TImage_Calibration c;
    for (int i = 0; i < 3; ++i) {
        c.Local[i] = local[i];
        c.Global[i] = global[i];
    }
    ASSERT_TRUE(c.Solve_Calibration());
    EXPECT_DOUBLE_EQ(c.a, 1);
    EXPECT_DOUBLE_EQ(c.b, 0);
    EXPECT_DOUBLE_EQ(c.c, 0);
    EXPECT_DOUBLE_EQ(c.e, -1);
    // One unit a pixel: X = 1000 + 50 and Y = 2000 - 50.
    const xy_type p = c.Local_To_Global({50, 50});
    EXPECT_DOUBLE_EQ(p.X, 1050);
    EXPECT_DOUBLE_EQ(p.Y, 1950);

    Write_Opt_Bool(nullptr, "PIC_CALIBRATE", "CREATE_WORLD_FILE", true);
    ASSERT_TRUE(Run(false, 0, 0, 0, 0, tmp.file("north.png")));
    EXPECT_NE(std::find(report.begin(), report.end(), "Initial Image Orientation = N0.0"), report.end())
        << ::testing::PrintToString(report);
    EXPECT_EQ(lo.X, 1000);
    EXPECT_EQ(hi.Y, 2000);
    EXPECT_EQ(report.back(), "World File: " + tmp.file("north.pgw"));
    if (Have_Outside_Tool("gdalinfo", "gdal-bin")) {
        const TTool_Run info = Run_Tool("gdalinfo", {tmp.file("north.png")});
        // GDAL reports the outer corner of the upper-left pixel, while a world file holds that
        // pixel's centre. An origin of 1000 therefore needs a world file whose X lies half a pixel
        // further east.
        EXPECT_NE(info.Output.find("Origin = (1000.0000000000"), std::string::npos)
            << info.Output;
    }
}

TEST_F(ImageGeoreference, CollinearPointsRaise)
{
    // All three points now have row 0, so nothing fixes how the map changes down the image and no
    // affine solution exists.
    local[2] = {200, 0};
    try {
        Run(false, 0, 0, 0, 0, tmp.file("x.png"));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Unable to calculate initial Slope/Intercept.");
    }
    // The reason is logged as well as the exception raised, so both are checked.
    EXPECT_TRUE(Has("Error: Invalid calibration points.\nCheck your points and recalibrate."));
}

TEST_F(ImageGeoreference, ClipMessagesAndAdjustedBorders)
{
    // The image covers X 1000 to 1100 and Y 1900 to 2000. Each rectangle misses it along one axis
    // only, so just one message fits. The message tells where the image lies from the rectangle:
    // one starting at X 2000 has the image to its west.
    const struct {
        double x0, y0, x1, y1;
        const char* message;
    } beside[] = {
        {2000, 1900, 2100, 2000, "Error: Image is to the west of the clipping area."},
        {0, 1900, 500, 2000, "Error: Image is to the east of the clipping area."},
        {1000, 0, 1100, 500, "Error: Image is to the north of the clipping area."},
        {1000, 5000, 1100, 6000, "Error: Image is to the south of the clipping area."},
    };
    for (const auto& c : beside) {
        EXPECT_FALSE(Run(true, c.x0, c.y0, c.x1, c.y1, tmp.file("clip.png"))) << c.message;
        EXPECT_TRUE(Has(c.message)) << c.message;
    }
    // This has to come before the next run, which writes the same file name.
    EXPECT_FALSE(std::filesystem::exists(tmp.file("clip.png")));
    report.clear();
    // The rectangle reaches 100 units past the image on each side, so all four borders are pulled
    // in: 900 to 1000, 1800 to 1900, 1200 to 1100 and 2100 to 2000.
    ASSERT_TRUE(Run(true, 900, 1800, 1200, 2100, tmp.file("clip.png")));
    int adjusted = 0;
    for (const std::string& l : report)
        if (l.find("border of cropping rectangle adjusted to") != std::string::npos) ++adjusted;
    EXPECT_EQ(adjusted, 4);
    EXPECT_NEAR(lo.X, 1000, 1e-9);
    EXPECT_NEAR(lo.Y, 1900, 1e-9);
    EXPECT_NEAR(hi.X, 1100, 1e-9);
    EXPECT_NEAR(hi.Y, 2000, 1e-9);
}

TEST_F(ImageGeoreference, GifOutputRaisesWithoutWorldFile)
{
    // With the world file switched on, its absence below shows that a failed save leaves none
    // behind. Qt reads GIF but cannot write it.
    Write_Opt_Bool(nullptr, "PIC_CALIBRATE", "CREATE_WORLD_FILE", true);
    try {
        Run(false, 0, 0, 0, 0, tmp.file("out.gif"));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Invalid file extension, unable to save rectified image to disk [" + tmp.file("out.gif") + "].");
    }
    EXPECT_FALSE(std::filesystem::exists(tmp.file("out.gif")));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("out.gfw")));
}

TEST_F(ImageGeoreference, QuarterTurnBringsNorthUp)
{
    // The image's top points east: pixel (0, 0) is the north-west... of a map turned by 90.
    global[0] = {1000, 2000};
    // Columns now run south and rows run west: X = 1000 - row, Y = 2000 - column. Row 0 is thus
    // the eastern edge and column 0 the northern one.
    global[1] = {1000, 1900};   // pixel (100, 0): south of the first
    global[2] = {900, 2000};    // pixel (0, 100): west of the first
    ASSERT_TRUE(Run(false, 0, 0, 0, 0, tmp.file("turned.png")));
    EXPECT_NE(std::find(report.begin(), report.end(), "Initial Image Orientation = N90.0"), report.end())
        << ::testing::PrintToString(report);
    const QImage out(QString::fromStdString(tmp.file("turned.png")));
    ASSERT_FALSE(out.isNull());
    // The red top row (east) is now at the right, the blue left column (north) at the top.
    const QRgb top = out.pixel(out.width() / 2, 2), right = out.pixel(out.width() - 3, out.height() / 2);
    // White also has a high blue value, so the low red value is needed to tell the blue band from
    // the background.
    EXPECT_GT(qBlue(top), 150) << std::hex << top;
    EXPECT_LT(qRed(top), 100) << std::hex << top;
    EXPECT_GT(qRed(right), 150) << std::hex << right;
    EXPECT_LT(qBlue(right), 100) << std::hex << right;
}

TEST_F(ImageGeoreference, CropsAndRefusals)
{
    EXPECT_TRUE(Crop_Image_File(image, tmp.file("part.png"), {10, 20, 60, 50}));
    // The right and bottom edges are exclusive: 60 - 10 = 50 wide and 50 - 20 = 30 high.
    EXPECT_EQ(QImage(QString::fromStdString(tmp.file("part.png"))).size(), QSize(50, 30));
    EXPECT_FALSE(Crop_Image_File(image, tmp.file("bad.png"), {10, 20, 200, 50}));
    EXPECT_TRUE(Has("Error: The selected image crop rectangle is invalid."));
    EXPECT_FALSE(Crop_Image_File(image, image, {0, 0, 1, 1}));
    EXPECT_TRUE(Has("Error: The cropped image must use a different filename from the source image."));

    // The image covers (0, 0) - (101, 101): one unit a pixel.
    ASSERT_TRUE(Crop_To_Subsite(image, tmp.file("sub.png"), {0, 0}, {101, 101}, {10, 11}, {51, 91}));
    EXPECT_EQ(QImage(QString::fromStdString(tmp.file("sub.png"))).size(), QSize(41, 80));
    // The same message was logged by the refused crop above and would satisfy the check below.
    lines.lines.clear();
    // A subsite reaching past the image is refused, not cut down to the part that fits.
    EXPECT_FALSE(Crop_To_Subsite(image, tmp.file("out.png"), {0, 0}, {101, 101}, {-50, 0}, {200, 50}));
    EXPECT_TRUE(Has("Error: The selected image crop rectangle is invalid."));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("out.png")));
}

TEST_F(ImageGeoreference, PanelMargins)
{
    // Corners in order: lower left, upper left, upper right, lower right, in the X-Z plane.
    xyz_type c[4] = {{0, 0, 0}, {0, 0, 100}, {100, 0, 100}, {100, 0, 0}};
    // The margins change the corners in place, so this copy keeps c as the reference.
    xyz_type same[4] = {c[0], c[1], c[2], c[3]};
    ASSERT_TRUE(Apply_Image_Margins(image, same, 0, 0, 0, 0));
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(same[i].X, c[i].X, 1e-9);
        EXPECT_NEAR(same[i].Z, c[i].Z, 1e-9);
    }
    // 101 pixels: 1 margin left and right leaves 99 inside.
    ASSERT_TRUE(Apply_Image_Margins(image, c, 1, 1, 1, 0));
    // The given corners frame the 99 inner pixels, so a pixel is 100/99 units wide and the left
    // edge moves out by one of them.
    EXPECT_NEAR(c[0].X, -100.0 / 99, 1e-9);
    EXPECT_NEAR(c[3].X, 100 + 100.0 / 99, 1e-9);
    // Only the top has a margin here, so 100 rows span the 100 units and the top rises by 1 to
    // 101.
    EXPECT_NEAR(c[1].Z, 100 + 100.0 / 100, 1e-9);
    EXPECT_NEAR(c[0].Z, 0, 1e-9);
    // 50 + 51 takes up all 101 columns and leaves no inner width.
    EXPECT_FALSE(Apply_Image_Margins(image, c, 50, 51, 0, 0));
    EXPECT_TRUE(Has("Error: Image margins must leave a positive internal calibration rectangle."));
}
