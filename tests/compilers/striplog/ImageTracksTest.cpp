// The image track: image names resolved inside the project folder (and refused when they lead
// out), and the pictures the engine places for the vertical fixture borehole, cropped to their
// useful rows and to the snip window, kept whole when the file holds only the useful rows, and
// fitted to the column when their aspect is kept.

#include "tests/compilers/striplog/Log_Test_Env.h"

#include "compilers/striplog/Image_Tracks.h"
#include "plot2d/ZbRaster.h"

#include <QColor>
#include <QImage>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Row k of a generated picture has the colour (k, 255 - k, 0).
QRgb Row_Colour(int k) { return qRgb(k, 255 - k, 0); }

// The function returns void because ASSERT_TRUE requires it, and a failure leaves just this helper
// while the calling test goes on. Row colours stay distinct for up to 256 rows, so a pixel read
// back later tells which source row it came from.
void Write_Picture(const std::string& file, int width, int height)
{
    // QImage::save does not create missing folders, so the parent has to exist before the picture
    // is written.
    fs::create_directories(fs::path(file).parent_path());
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, Row_Colour(y));
    ASSERT_TRUE(image.save(QString::fromStdString(file), "PNG"));
}

// Tests describe pictures through rows of the Bitmap table, draw the track, and inspect the
// rasters left in Document, not just the recorded calls, because the cropped pixels can be read
// there.
class ImageTracks : public Strip_Log_Fixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the project folder and the database used below come
        // from it.
        Strip_Log_Fixture::SetUp();
        Sql("INSERT INTO BitmapType (BitmapTypeId, Name) VALUES (1, 'Core'), (2, 'Televiewer')");
        Write_Picture(folder + "cores/core.png", 4, 100);
    }
    // Top and base are depths, while header and footer are pixel rows of the picture that bound
    // its useful part, the footer row itself excluded. The name is put between quotes without
    // escaping, so it must not contain a single quote.
    void Row(int type, double top, double base, int header, int footer, const std::string& name, bool ok = true)
    {
        Sql("INSERT INTO Bitmap (BhId, BitmapTypeId, Depth1, Depth2, Header, Footer, Filename, DataOk) VALUES (" +
            std::to_string(bh) + ", " + std::to_string(type) + ", " + Float_To_Invariant_Text(top) + ", " +
            Float_To_Invariant_Text(base) + ", " + std::to_string(header) + ", " + std::to_string(footer) + ", '" + name +
            "', " + (ok ? "1" : "0") + ")");
    }
    // The column spans 2 to 8 right of the axis. Set runs after these defaults and before the
    // plot, so a test can override any of them, as well as the snip window.
    void Draw_Images(const std::function<void(TBitmaps&, TBorePlot2D&)>& Set)
    {
        Draw([&](TBorePlot2D& p) {
            TBitmaps& b = p.Vars().Bitmaps;
            b.Col = Log_Column(2, 6, "Images");
            b.Show_All = true;
            b.Opacity = 100;
            Set(b, p);
            Plot_Images(p);
        });
    }
    // The pointers are borrowed from Document, and Draw puts a new drawing there, so tests fetch
    // the list again after each one.
    std::vector<const TZbRaster*> Rasters() const
    {
        std::vector<const TZbRaster*> out;
        for (int i = 0; i < Document->Count(); ++i)
            if (const auto* r = dynamic_cast<const TZbRaster*>(Document->Items(i))) out.push_back(r);
        return out;
    }
    // The rectangle of a picture: left, top, right, bottom on the page (after the log's shift).
    static std::vector<double> Rectangle(const TZbRaster& r)
    {
        return {r.GetVertex(0).X, r.GetVertex(0).Y, r.GetVertex(1).X, r.GetVertex(1).Y};
    }
    // The expected list must hold four values, as the loop reads exactly that many without
    // checking its size.
    static void Expect_Rectangle(const TZbRaster& r, std::vector<double> expected, const char* what)
    {
        const std::vector<double> got = Rectangle(r);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(got[i], expected[i], 1e-6) << what << " corner value " << i;
    }
};

}  // namespace

TEST_F(ImageTracks, NamesResolveInsideTheProjectFolder)
{
    // The picture outside really exists, so an empty result for it comes from its place and not
    // from a missing file. Through the link, the name escape/outside.png reads as if it were
    // inside the folder, which a comparison of the path text alone would accept.
    const std::string outside = tmp.dir() + "outside.png";
    Write_Picture(outside, 2, 2);
    fs::create_symlink(tmp.dir(), folder + "escape");
    struct Case {
        const char* what;
        std::string name, file;
    } cases[] = {
        {"a relative name", "cores/core.png", folder + "cores/core.png"},
        {"a Windows folder separator", "cores\\core.png", folder + "cores/core.png"},
        {"a harmless detour", "cores/../cores/core.png", folder + "cores/core.png"},
        {"an absolute name inside", folder + "cores/core.png", folder + "cores/core.png"},
        {"up and out", "../outside.png", ""},
        {"down, then further up", "cores/../../outside.png", ""},
        {"an absolute name elsewhere", outside, ""},
        {"a link leading out", "escape/outside.png", ""},
        {"empty", "", ""},
    };
    // An accepted name comes back as a full path with separators and detours resolved; a refused
    // one comes back as an empty string.
    for (const Case& c : cases) EXPECT_EQ(Project_Image_File(folder, c.name), c.file) << c.what;
}

TEST_F(ImageTracks, GeneratedPngIsCroppedToTheInterval)
{
    // The interval is 50 thick and the useful part has 70 - 20 = 50 rows, so one pixel row covers
    // one depth unit. Depths 10 and 60 become elevations 90 and 40.
    Row(1, 10, 60, 20, 70, "cores/core.png");
    Draw_Images([](TBitmaps&, TBorePlot2D&) {});
    std::vector<const TZbRaster*> r = Rasters();
    ASSERT_EQ(r.size(), 1u);
    ASSERT_TRUE(r[0]->Has_Picture());
    EXPECT_EQ(r[0]->raster->width(), 4);
    ASSERT_EQ(r[0]->raster->height(), 50) << "rows 20 to 70 of 100";
    EXPECT_EQ(r[0]->raster->pixel(0, 0), Row_Colour(20));
    EXPECT_EQ(r[0]->raster->pixel(3, 49), Row_Colour(69));
    Expect_Rectangle(*r[0], {2, 90, 8, 40}, "top to base, across the column");
    EXPECT_NE(Memo().find("Plotting " + folder + "cores/core.png (bitmap)..."), std::string::npos);

    // The snip window cuts ten rows at each end (one row per page unit here).
    Draw_Images([](TBitmaps&, TBorePlot2D& p) {
        p.Snip = true;
        p.Snip_Top_Elevation = 80;
        p.Snip_Base_Elevation = 50;
    });
    r = Rasters();
    ASSERT_EQ(r.size(), 1u);
    // The window from 80 to 50 covers depths 20 to 50, so rows 30 to 59 remain. Both pixels and
    // rectangle are checked, because cropping one without the other would stretch the picture.
    ASSERT_EQ(r[0]->raster->height(), 30);
    EXPECT_EQ(r[0]->raster->pixel(0, 0), Row_Colour(30));
    EXPECT_EQ(r[0]->raster->pixel(0, 29), Row_Colour(59));
    Expect_Rectangle(*r[0], {2, 80, 8, 50}, "moved to the snip window");

    Draw_Images([](TBitmaps&, TBorePlot2D& p) {
        p.Snip = true;
        p.Snip_Top_Elevation = 30;
        p.Snip_Base_Elevation = 0;
    });
    EXPECT_TRUE(Rasters().empty()) << "wholly below the window";
}

TEST_F(ImageTracks, PictureOfOnlyTheUsefulRowsIsKeptWhole)
{
    // The file has 50 rows, the same as 60 - 10 from header to footer, so it already holds just
    // the useful part. Cropping it again would start at row 10 and run past its end.
    Write_Picture(folder + "cores/trimmed.png", 4, 50);
    Row(1, 10, 60, 10, 60, "cores/trimmed.png");
    Draw_Images([](TBitmaps&, TBorePlot2D&) {});
    const std::vector<const TZbRaster*> r = Rasters();
    ASSERT_EQ(r.size(), 1u);
    ASSERT_EQ(r[0]->raster->height(), 50);
    EXPECT_EQ(r[0]->raster->pixel(0, 0), Row_Colour(0)) << "not cropped from row 10";
}

TEST_F(ImageTracks, RowsTheTrackLeavesOut)
{
    const std::string outside = tmp.dir() + "outside.png";
    // The file is present and readable, so being outside the folder is the sole reason to refuse
    // the next two rows. Each row has its own depth interval, which lets a drawn picture be traced
    // to its row.
    Write_Picture(outside, 4, 100);
    Row(1, 10, 20, 0, 100, "../outside.png");
    Row(1, 20, 30, 0, 100, outside);
    Row(1, 30, 40, 0, 100, "cores/core.png", false);
    Row(1, 40, 50, 0, 100, "cores/missing.png");
    // This row is sound apart from its type, so it is the one that appears once all types are
    // shown, with its top at 100 - 50 = 50.
    Row(2, 50, 60, 0, 100, "cores/core.png");
    Draw_Images([](TBitmaps& b, TBorePlot2D&) {
        b.Show_All = false;
        b.Bitmap_Type = "Core";
    });
    EXPECT_TRUE(Rasters().empty()) << "out of the folder, not OK, missing, or of another type";
    EXPECT_NE(Memo().find("Error: The image \"../outside.png\" does not lie inside the project folder"), std::string::npos);
    EXPECT_NE(Memo().find("Error: The image \"" + outside + "\" does not lie inside the project folder"),
              std::string::npos);
    EXPECT_EQ(Named("Save_Text").size(), 1u) << "the frame is still drawn";

    Draw_Images([](TBitmaps& b, TBorePlot2D&) { b.Show_All = true; });
    ASSERT_EQ(Rasters().size(), 1u) << "every type";
    EXPECT_NEAR(Rasters()[0]->GetVertex(0).Y, 50, 1e-6);

    Draw_Images([](TBitmaps& b, TBorePlot2D&) {
        b.Show_All = false;
        b.Bitmap_Type = "Thin section";
    });
    EXPECT_NE(Memo().find("Error: The specified type of bitmap (Thin section) is not defined within the Bitmaps Type table."),
              std::string::npos);
    // An unknown type stops the track before its frame, unlike the first drawing, where the type
    // exists and the frame appears without pictures.
    EXPECT_TRUE(Calls.empty()) << "nothing drawn, frame included";
}

TEST_F(ImageTracks, KeptAspectFitsTheColumn)
{
    // The picture is four times as wide as it is high. Fitted to the column's width of 6, it is 6
    // * 10 / 40 = 1.5 high, so it ends at 90 - 1.5 = 88.5 instead of filling the interval down to
    // 40.
    Write_Picture(folder + "cores/wide.png", 40, 10);
    Row(1, 10, 60, 0, 10, "cores/wide.png");
    Draw_Images([](TBitmaps& b, TBorePlot2D&) {
        b.Preserve_Aspect = true;
        b.Honor_Column_Width = true;
    });
    ASSERT_EQ(Rasters().size(), 1u);
    Expect_Rectangle(*Rasters()[0], {2, 90, 8, 88.5}, "the column's width, hanging from the top");

    // Without the column's limit the interval's height of 50 decides: the width becomes 50 * 4 =
    // 200, so the right edge is 2 + 200 = 202, far beyond the column's edge at 8.
    Draw_Images([](TBitmaps& b, TBorePlot2D&) { b.Preserve_Aspect = true; });
    ASSERT_EQ(Rasters().size(), 1u);
    Expect_Rectangle(*Rasters()[0], {2, 90, 202, 40}, "the interval's height, four times as wide");
}
