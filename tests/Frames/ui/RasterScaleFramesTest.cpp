// The raster size page offscreen: pixel widths from a width and a resolution (halves to even),
// the unit words of its suffixes, the manual pattern scalers, the width written whatever the
// page; and the ribbons page's keys.

#include "Frames/ui/Raster_Scale_Frames.h"

#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"
#include "tests/Frames/ui/Output_Frames_Env.h"

#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

using RasterScale = Output_Frames_Env;

// The stored width and resolution go in, and the pixel width, the three suffixes and the recorded
// line come out. Each row builds a new page through Make, which also empties the lines, so no row
// sees the results of the one before.
TEST_F(RasterScale, AWidthInUnitsGivesItsPixelWidthRoundedHalfToEven)
{
    // The first row gives 2.5 x 300 = 750 pixels. In the last row the two suffixes work from
    // different fields: the 1000 typed pixels at 200 per inch show as 5 inches, while the stored
    // width of 1 inch shows as 200 pixels.
    const struct {
        const char* ini;
        const char* pixels;
        const char* pixel_suffix;
        const char* width_suffix;
        const char* scale_suffix;
    } cases[] = {
        {"RESOLUTION=300\nRESOLUTION_UNITS=0\nSIZING_METHOD=1\nIMAGE_WIDTH=2.5\n", "750", "Pixels (2.5 Inches)",
         "Inches (750 Pixels)", "Units/Inch"},
        // 2.5 x 101 = 252.5: the even neighbour.
        {"RESOLUTION=101\nRESOLUTION_UNITS=0\nSIZING_METHOD=1\nIMAGE_WIDTH=2.5\n", "252", "Pixels (2.5 Inches)",
         "Inches (252 Pixels)", "Units/Inch"},
        {"RESOLUTION=100\nRESOLUTION_UNITS=1\nSIZING_METHOD=1\nIMAGE_WIDTH=3.5\n", "350", "Pixels (3.5 Centimeters)",
         "Centimeters (350 Pixels)", "Units/Centimeter"},
        // Sized by pixels: the typed width stays.
        {"RESOLUTION=200\nRESOLUTION_UNITS=0\nSIZING_METHOD=0\nWIDTH_IN_PIXELS=1000\nIMAGE_WIDTH=1\n", "1000",
         "Pixels (5 Inches)", "Inches (200 Pixels)", "Units/Inch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        auto* f = Make<TRaster_Scale_Frame>(F_Raster_Scale, 1002, std::string("[RASTER_EXPORT]\n") + c.ini);
        EXPECT_EQ(std::to_string(f->Width_In_Pixels->AsInteger()), c.pixels);
        EXPECT_EQ(f->Pixel_Width_Suffix->text().toStdString(), c.pixel_suffix);
        EXPECT_EQ(f->Image_Width_Suffix->text().toStdString(), c.width_suffix);
        EXPECT_EQ(f->Scale_Suffix->text().toStdString(), c.scale_suffix);
        // The sizing method's item index is also the index of the page shown, so the two lists
        // must keep the same order.
        EXPECT_EQ(f->Pages->currentIndex(), f->Sizing_Method->ItemIndex());
        f->Save();
        // The pixel width is recorded even when the image is sized by its width, and it is the
        // computed number, such as 252 in the second row.
        EXPECT_EQ(Line("RASTER_EXPORT", "WIDTH_IN_PIXELS"), std::string("RASTER_EXPORT WIDTH_IN_PIXELS ") + c.pixels);
    }
}

TEST_F(RasterScale, TheUnitsRenameTheSizingItemAndManualScalingEnablesTheScalers)
{
    // Automatic scaling is stored as on, so both scalers must start disabled for the click on
    // Manual to prove anything.
    auto* f = Make<TRaster_Scale_Frame>(F_Raster_Scale, 1002,
                                        "[RASTER_EXPORT]\nRESOLUTION=300\nRESOLUTION_UNITS=0\nAUTO_PATTERN_SCALING=1\n");
    EXPECT_EQ(f->Sizing_Method->itemText(1).toStdString(), "Width of Image In Inches");
    EXPECT_FALSE(f->Horizontal->isEnabled());
    f->Manual->click();
    EXPECT_TRUE(f->Horizontal->isEnabled());
    EXPECT_TRUE(f->Vertical->isEnabled());
    // Changing the units must reword the sizing item at once, with no save or reload in between.
    f->Resolution_Units->SetItemIndex(1);
    EXPECT_EQ(f->Sizing_Method->itemText(1).toStdString(), "Width of Image In Centimeters");
    // A resolution of 0 never reaches a division.
    f->Resolution->SetAsInteger(0);
    // The update puts a nonzero resolution in place of the typed 0. Only that it is nonzero is
    // checked, not which value is chosen.
    f->Update_Frame();
    EXPECT_NE(f->Resolution->AsInteger(), 0);
    f->Save();
    EXPECT_EQ(Line("RASTER_EXPORT", "AUTO_PATTERN_SCALING"), "RASTER_EXPORT AUTO_PATTERN_SCALING 0");
    EXPECT_FALSE(Line("RASTER_EXPORT", "HPAT_SCALER").empty());
}

// The two elevations must come back as they were stored, 120.5 with its decimal and 80 without
// one. The shape file name is not stored at all, yet a line for it is still expected. Line returns
// the whole recorded line, so a key recorded with an empty value also passes that last check.
TEST_F(RasterScale, TheRibbonsPageSavesItsShapeFileAndElevations)
{
    auto* f = Make<TRaster_Ribbons_1_Frame>(F_Raster_Ribbons_1, 1014,
                                            "[IMAGES_TO_POLYLINES]\nTOP_ELEV=120.5\nBASE_ELEV=80\n");
    f->Save();
    EXPECT_EQ(Line("IMAGES_TO_POLYLINES", "TOP_ELEV"), "IMAGES_TO_POLYLINES TOP_ELEV 120.5");
    EXPECT_EQ(Line("IMAGES_TO_POLYLINES", "BASE_ELEV"), "IMAGES_TO_POLYLINES BASE_ELEV 80");
    EXPECT_FALSE(Line("IMAGES_TO_POLYLINES", "SHAPE_FILE_NAME").empty());
}

}  // namespace
