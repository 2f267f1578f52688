// Raster exporters, the rasteriser and the sizing: the resolution search and its refusals,
// the border, background and pattern scaling of the drawing, each format written and read back
// by outside readers (gdalinfo, tiffinfo, qpdf), and a failed export keeping the old file.

#include "plot2d/Raster_Export.h"

#include "core/Atomic_Output.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/core/Image_Test_Support.h"
#include "tests/settings/Settings_Env.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <fstream>
#include <limits>
#include <regex>

namespace {

// Line_Diagram draws with this pen, and the border test counts pixels of lightness below 128 as
// ink, so the colour must stay dark.
const LType Black{psSolid, 1, 0, 0};

// An item that records the surface it is drawn on.
struct TSurface_Probe : TZbLine {
    // Does not call TZbLine::Draw, so the probe leaves no ink that a pixel check could mistake for
    // the diagonal. It copies the values instead of keeping the surface, so they can be read once
    // the rasteriser has returned. A second drawing overwrites those of the first.
    void Draw(TVNSurface& Surface) override
    {
        Horz = Surface.Horz_Pattern_Scaler;
        Vert = Surface.Vert_Pattern_Scaler;
        Out_Dpi = Surface.OutDpi;
        View = Surface.CurrView;
        ++Draws;
    }
    // All start at zero, so a probe that was never drawn fails the checks for 288 dpi and a scaler
    // of 2.
    double Horz = 0, Vert = 0;
    int Out_Dpi = 0, Draws = 0;
    Rectangle_Type View{};
};

// Each test runs in the environment of Settings_Env with the message sink redirected into lines,
// which is how a test sees whether a call warned or stayed silent.
struct RasterExportTest : Settings_Env {
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
        // The sink captures this fixture, so it must not outlive it: TearDown puts the old one
        // back.
        old_sink = Set_Zb_Message_Sink([this](const std::string& l) { lines.push_back(l); });
    }
    void TearDown() override
    {
        // Restored before the base class tears down, so messages sent during that step no longer
        // reach lines.
        Set_Zb_Message_Sink(old_sink);
        Settings_Env::TearDown();
    }
    // Matches any part of a message, so a test can give the fixed beginning and leave out a reason
    // that depends on the system.
    bool Has_Line(const std::string& part) const
    {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // A 1000 x 500 diagram: one diagonal line.
    static void Line_Diagram(Zb2D_Object& doc) { TZbObjectFactory::Save_Line(&doc, 0, Black, 0, 0, 1000, 500, true); }
    // The border is a percentage of the extents and is not counted in cols and rows. Job(100, 50)
    // gives 10 units an inch both ways, and 1000 units / 10 * 1 dpi = 100 pixels. A test that
    // raises Resolution must raise both scales by the same factor to keep the pixel count.
    static TRaster_Job Job(int cols, int rows, double border = 0)
    {
        TRaster_Job j;
        j.Columns = cols;
        j.Rows = rows;
        // At 1 dpi the extents fill exactly Columns x Rows pixels.
        j.X_Scale = 1000.0 / cols;
        j.Y_Scale = 500.0 / rows;
        j.Resolution = 1;
        j.Extents = New_Rectangle(0, 0, 1000, 500);
        j.Border_Percent = border;
        return j;
    }

    std::vector<std::string> lines;
    TZb_Message_Sink old_sink;
};

TEST_F(RasterExportTest, ResolutionSearchEndsInTheBandOrRefuses)
{
    // Inputs are width, height, the two scales and the starting dpi; then come the expected
    // results. An expected dpi of 0 means the search refuses.
    struct Case {
        double w, h, xs, ys;
        int start, dpi, cols, rows;
    };
    // The band is 2400 to 4800 columns, both ends included. A width of 10 starts at 600 columns
    // and must rise; a width of 100 starts at 6000 and must fall. Any dpi from 240 to 480 would
    // put the first case in the band, so expecting 253 also pins the steps the search takes.
    const Case cases[] = {
        {10, 8, 1, 1, 60, 253, 2530, 2024},
        {100, 50, 1, 1, 60, 44, 4400, 2200},
        {40, 10, 1, 1, 60, 60, 2400, 600},    // exactly 2400 keeps the start
        {80, 10, 1, 1, 60, 60, 4800, 600},    // exactly 4800 too
        {10, 8, 1, 1, 3, 0, 0, 0},            // filled in below: a start of 3 still ends in the band
        {0, 8, 1, 1, 60, 0, 0, 0},            // refused: no width
        {10, 0, 1, 1, 60, 0, 0, 0},           // no height
        {10, 8, 0, 1, 60, 0, 0, 0},           // no scale
        {std::numeric_limits<double>::quiet_NaN(), 8, 1, 1, 60, 0, 0, 0},
        {10, 8, 1, 1, 0, 0, 0, 0},            // no start
        {1e-30, 1e-30, 1, 1, 60, 0, 0, 0},    // the band is out of reach
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h << " from " << c.start);
        // Without this, a warning left by an earlier refused case would satisfy the check for a
        // later one.
        lines.clear();
        // Seeded with -1 so that a refusal has to write the zeros itself.
        int cols = -1, rows = -1;
        const int dpi = Fit_Raster_Dpi(c.w, c.h, c.xs, c.ys, c.start, cols, rows);
        // The zeros in this row are not expectations, so it is checked by the band alone and skips
        // the comparisons below.
        if (c.start == 3) {
            EXPECT_GE(cols, 2400);
            EXPECT_LE(cols, 4800);
            // The column count must belong to the returned dpi, rounded to the nearest pixel, not
            // merely lie in the band.
            EXPECT_EQ(cols, static_cast<int>(std::nearbyint(c.w * dpi / c.xs)));
            EXPECT_TRUE(lines.empty());
            continue;
        }
        EXPECT_EQ(dpi, c.dpi);
        EXPECT_EQ(cols, c.cols);
        EXPECT_EQ(rows, c.rows);
        // A warning is expected exactly when the search refuses.
        EXPECT_EQ(lines.empty(), c.dpi != 0) << ::testing::PrintToString(lines);
        if (c.dpi == 0) {
            EXPECT_TRUE(Has_Line("Warning: The diagram cannot be sized for export"));
        }
    }
}

TEST_F(RasterExportTest, ScaleFitsTheScreenAndTheBand)
{
    const TScreen_Metrics m = Screen_Metrics();
    // The metrics come from the machine running the test, so the expected value is computed here.
    // It is the smaller of the two quotients of diagram size over screen size divided by dpi.
    const double fit = std::min(1000.0 / (m.Width / m.Dpi), 500.0 / (m.Height / m.Dpi));
    EXPECT_DOUBLE_EQ(Screen_Fit_Factor(1000, 500), fit);
    EXPECT_EQ(Screen_Fit_Factor(0, 500), 0);

    double xs = 0, ys = 0;
    int cols = 0, rows = 0;
    // The third argument, 2, is the ratio of the x scale to the y scale. Half as many units an
    // inch vertically makes 500 units take about as many pixels as 1000 units across.
    ASSERT_TRUE(Fit_Raster_Scale(1000, 500, 2, 300, xs, ys, cols, rows));
    EXPECT_GE(cols, 2400);
    EXPECT_LE(cols, 4800);
    EXPECT_DOUBLE_EQ(ys, xs / 2);
    // Drawn at 300 dpi with these scales the extents fill the image.
    EXPECT_NEAR(1000 * 300 / xs, cols, 0.5);
    EXPECT_NEAR(500 * 300 / ys, rows, 1);
    // A height of zero and a ratio of zero are both refused by the return value.
    EXPECT_FALSE(Fit_Raster_Scale(1000, 0, 1, 300, xs, ys, cols, rows));
    EXPECT_FALSE(Fit_Raster_Scale(1000, 500, 0, 300, xs, ys, cols, rows));
}

TEST_F(RasterExportTest, DrawingGrowsByTheBorderAndKeepsTheDocumentsSurface)
{
    Zb2D_Object doc(zbMap);
    Line_Diagram(doc);
    auto* probe = TZbBase::Create<TSurface_Probe>(&doc, 0);
    probe->SetVisible(true);
    doc.Add(probe);
    // Remembered because rasterising draws on another surface and must put the document's own one
    // back.
    TVNSurface* own = doc.VNSurface;

    // Job works out its scales for 1 dpi, so both are multiplied by 288 below. Vertically that is
    // 0.625 * 288 = 180 units an inch, and 500 / 180 * 288 is again 800 pixels.
    TRaster_Job j = Job(1000, 800, 5);
    j.Resolution = 288;
    j.X_Scale = 1000.0 / 1000 * 288;  // 1000 units over 1000 pixels at 288 dpi
    j.Y_Scale = 500.0 / 800 * 288;
    j.Horz_Pattern_Scaler = j.Vert_Pattern_Scaler = 1;
    auto png = Create_Raster_Exporter(6, "", tmp.file("border.png"));
    const QImage img = Rasterize_Diagram(doc, png.get(), j);
    // The border is added on both sides: 1000 + 2 * 50 columns and 800 + 2 * 40 rows.
    EXPECT_EQ(img.width(), 1100);
    EXPECT_EQ(img.height(), 880);
    EXPECT_EQ(doc.VNSurface, own);
    EXPECT_EQ(probe->Out_Dpi, 288);
    // In diagram units the same 5 % is 50 across and 25 up and down, so the view grows in step
    // with the image and the scale is unchanged.
    EXPECT_DOUBLE_EQ(probe->View.X_Min, -50);
    EXPECT_DOUBLE_EQ(probe->View.X_Max, 1050);
    EXPECT_DOUBLE_EQ(probe->View.Y_Min, -25);
    EXPECT_DOUBLE_EQ(probe->View.Y_Max, 525);
    // Without dynamic pattern scaling the scalers follow the resolution (1 at 288 dpi is 2).
    EXPECT_DOUBLE_EQ(probe->Horz, 2);
    EXPECT_DOUBLE_EQ(probe->Vert, 2);
    EXPECT_TRUE(doc.Header().Manual_Pattern_Scaling);
    // With dynamic scaling the job's own scaler of 1 arrives unchanged, and the header flag set by
    // the first drawing must be cleared again.
    j.Dynamic_Pattern_Scaling = true;
    Rasterize_Diagram(doc, png.get(), j);
    EXPECT_DOUBLE_EQ(probe->Horz, 1);
    EXPECT_FALSE(doc.Header().Manual_Pattern_Scaling);
    // The line runs corner to corner inside the border: its middle is drawn, the border is not.
    int dark = 0;
    // The middle of the 1100 x 880 image is (550, 440). The window of 7 x 7 pixels around it
    // allows for rounding and line width.
    for (int x = 547; x <= 553; ++x)
        for (int y = 436; y <= 442; ++y) dark += img.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(dark, 0);
    // The border is 50 pixels wide and 40 high here, so (20, 20) lies inside it.
    EXPECT_EQ(img.pixelColor(20, 20), QColor(255, 255, 255));
}

TEST_F(RasterExportTest, BackgroundIsTheKeyColourOnlyForATransparentPng)
{
    Zb2D_Object doc(zbMap);
    Line_Diagram(doc);
    const TRaster_Job j = Job(100, 50);
    // Built directly rather than by code, because the transparency setters are called on the
    // concrete type.
    auto png = std::make_shared<TPngExporter>("", tmp.file("key.png"));
    png->SetTransparencyOn(true);
    png->SetTransparencyColor(0x00FF00);  // 00BBGGRR: green
    EXPECT_EQ(Rasterize_Diagram(doc, png.get(), j).pixelColor(90, 5), QColor(0, 255, 0));
    ASSERT_TRUE(Export_Diagram_Raster(doc, png, j, false, false));
    // The colour must also reach the file as its transparent entry, in red, green, blue order, the
    // reverse of the 00BBGGRR value set above.
    EXPECT_NE(Png_Chunks(tmp.file("key.png")).find("tRNS (0, 255, 0)"), std::string::npos);
    // The BMP, JPG, TIF and PDF exporters get the same job and still start from white.
    for (int code : {1, 4, 8, 10}) {
        auto other = Create_Raster_Exporter(code, "", tmp.file("other"));
        EXPECT_EQ(Rasterize_Diagram(doc, other.get(), j).pixelColor(90, 5), QColor(255, 255, 255)) << code;
    }
    // The key colour is still set, so the switch alone decides the background.
    png->SetTransparencyOn(false);
    EXPECT_EQ(Rasterize_Diagram(doc, png.get(), j).pixelColor(90, 5), QColor(255, 255, 255));
}

TEST_F(RasterExportTest, ExportersTakeTheirOptionsFromASectionOrFixedValues)
{
    // Codes without an exporter give a null pointer, not an exception or a default format.
    EXPECT_EQ(Create_Raster_Exporter(3, "", "x.gif"), nullptr);
    EXPECT_EQ(Create_Raster_Exporter(0, "", "x"), nullptr);
    struct Case {
        int code;
        const char* name;
    };
    for (const Case& c : {Case{1, "BMP"}, Case{4, "JPG"}, Case{6, "PNG"}, Case{8, "TIF"}, Case{10, "PDF"}}) {
        // A relative name from the section is placed in the project folder, and the name passed as
        // an argument is then ignored. SetFileName and the fixed-value form take the name as it
        // stands.
        Write_Opt_String(nullptr, "OUT", std::string(c.name) + "_FILE_NAME", "from_section." + std::string(c.name));
        auto e = Create_Raster_Exporter(c.code, "OUT", "ignored.png");
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetImageType(), c.code);
        EXPECT_EQ(e->GetFileName(), project_folder + "from_section." + c.name);
        e->SetFileName("given");
        EXPECT_EQ(e->GetFileName(), "given");
        EXPECT_EQ(Create_Raster_Exporter(c.code, "", "plain.x")->GetFileName(), "plain.x");
    }
    // The casts in this test are unchecked and rely on the code choosing the class: 4 for JPG, 6
    // for PNG, 8 for TIF.
    auto jpg = std::static_pointer_cast<TJpgExporter>(Create_Raster_Exporter(4, "", "a.jpg"));
    EXPECT_EQ(jpg->fQuality, 100);
    EXPECT_EQ(jpg->fPixelFormat, pf32bit);
    auto png = std::static_pointer_cast<TPngExporter>(Create_Raster_Exporter(6, "", "a.png"));
    EXPECT_EQ(png->fTransparentColor, 0xFFFFFF);
    EXPECT_EQ(png->fBackgroundColor, 0x808080);
    EXPECT_EQ(png->fCompression, pcHigh);
    auto tif = std::static_pointer_cast<TTifExporter>(Create_Raster_Exporter(8, "", "a.tif"));
    EXPECT_EQ(tif->fCompression, tcNone);
    EXPECT_EQ(tif->fPixelFormat, ifTrueColor);
    EXPECT_EQ(tif->fResolution, 300);

    Write_Opt_Int(nullptr, "OUT", "JPG_QUALITY", 35);
    // The JPG exporter below is expected to take its pixel format from this BMP key. RESOLUTION
    // likewise has no format prefix and is read by the TIF exporter.
    Write_Opt_Int(nullptr, "OUT", "BMP_PIXEL_FORMAT", pf8bit);
    Write_Opt_Bool(nullptr, "OUT", "PNG_TRANSPARENT", true);
    Write_Opt_Int(nullptr, "OUT", "PNG_TRANSPARENT_COLOR", 0x123456);
    Write_Opt_Int(nullptr, "OUT", "TIF_PIXEL_FORMAT", ifGray256);
    Write_Opt_Int(nullptr, "OUT", "RESOLUTION", 150);
    jpg = std::static_pointer_cast<TJpgExporter>(Create_Raster_Exporter(4, "OUT", ""));
    EXPECT_EQ(jpg->fQuality, 35);
    EXPECT_EQ(jpg->fPixelFormat, pf8bit);
    png = std::static_pointer_cast<TPngExporter>(Create_Raster_Exporter(6, "OUT", ""));
    EXPECT_TRUE(png->GetTransparencyOn());
    EXPECT_EQ(png->GetTransparencyColor(), 0x123456);
    tif = std::static_pointer_cast<TTifExporter>(Create_Raster_Exporter(8, "OUT", ""));
    EXPECT_EQ(tif->fPixelFormat, ifGray256);
    EXPECT_EQ(tif->fResolution, 150);
    // No compression was written to the section, so choice 0 applies. The fixed-value form above
    // differs: it gives tcNone.
    EXPECT_EQ(tif->fCompression, tcGroup3_1d);  // choice 0
}

TEST_F(RasterExportTest, ImagesWithWorldFilesOpenInGdal)
{
    Zb2D_Object doc(zbMap);
    Line_Diagram(doc);
    // 1000 x 500 units at 10 units a pixel, a 10 % border: 120 x 60 pixels over -100..1100, -50..550.
    TRaster_Job j = Job(100, 50, 10);
    j.Resolution = 100;
    // 1000 units an inch at 100 dpi is 10 units a pixel, so the 100 x 50 pixels of Job still hold.
    j.X_Scale = j.Y_Scale = 1000;
    struct Case {
        int code;
        const char* file;
        const char* world;
    };
    // The world file's extension is the first and last letters of the image's extension followed
    // by w.
    for (const Case& c : {Case{6, "map.png", "map.pgw"}, Case{4, "map.jpg", "map.jgw"}, Case{8, "map.tif", "map.tfw"}}) {
        SCOPED_TRACE(c.file);
        auto e = Create_Raster_Exporter(c.code, "", tmp.file(c.file));
        ASSERT_TRUE(Export_Diagram_Raster(doc, e, j, true, false));
        EXPECT_TRUE(std::filesystem::exists(tmp.file(c.world)));
        const TTool_Run info = Run_Tool("gdalinfo", {tmp.file(c.file)});
        ASSERT_EQ(info.Exit, 0) << info.Output;
        EXPECT_NE(info.Output.find("Size is 120, 60"), std::string::npos) << info.Output;
        // gdalinfo reports the outer corner of the top left pixel, while a world file stores that
        // pixel's centre, here (-95, 545). A slip between the two would shift the origin by half a
        // pixel, 5 units.
        EXPECT_NE(info.Output.find("Origin = (-100.000000000000000,550.000000000000000)"), std::string::npos)
            << info.Output;
        // The vertical size is negative because rows run downwards while y grows upwards.
        EXPECT_NE(info.Output.find("Pixel Size = (10.000000000000000,-10.000000000000000)"), std::string::npos)
            << info.Output;
    }
    // Appended names: map.pngw.
    ASSERT_TRUE(Export_Diagram_Raster(doc, Create_Raster_Exporter(6, "", tmp.file("w.png")), j, true, true));
    EXPECT_TRUE(std::filesystem::exists(tmp.file("w.pngw")));
}

TEST_F(RasterExportTest, TiffCompressionChoicesReachTheFile)
{
    Zb2D_Object doc(zbMap);
    Line_Diagram(doc);
    const TRaster_Job j = Job(100, 50);
    struct Case {
        int choice;
        const char* scheme;
    };
    const Case cases[] = {{0, "CCITT Group 3"}, {1, "CCITT Group 4"}, {2, "None"}, {3, "PackBits"}, {4, "LZW"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        Write_Opt_Int(nullptr, "TIFOUT", "TIF_COMPRESSION", c.choice);
        // CCITT Group 3 and 4 code only two-level images, so choices 0 and 1 need the black and
        // white format.
        Write_Opt_Int(nullptr, "TIFOUT", "TIF_PIXEL_FORMAT", c.choice < 2 ? ifBlackWhite : ifTrueColor);
        const std::string file = tmp.file(std::to_string(c.choice) + ".tif");
        Write_Opt_String(nullptr, "TIFOUT", "TIF_FILE_NAME", file);
        ASSERT_TRUE(Export_Diagram_Raster(doc, Create_Raster_Exporter(8, "TIFOUT", ""), j, false, false));
        const TTool_Run info = Run_Tool("tiffinfo", {file});
        ASSERT_EQ(info.Exit, 0) << info.Output;
        EXPECT_NE(info.Output.find(std::string("Compression Scheme: ") + c.scheme), std::string::npos) << info.Output;
    }
}

TEST_F(RasterExportTest, PdfAndBmpExportsAreReadable)
{
    Zb2D_Object doc(zbMap);
    Line_Diagram(doc);
    const TRaster_Job j = Job(300, 150);
    ASSERT_TRUE(Export_Diagram_Raster(doc, Create_Raster_Exporter(10, "", tmp.file("map.pdf")), j, false, false));
    const TTool_Run check = Run_Tool("qpdf", {"--check", tmp.file("map.pdf")});
    EXPECT_EQ(check.Exit, 0) << check.Output;
    const TTool_Run pages = Run_Tool("qpdf", {"--show-npages", tmp.file("map.pdf")});
    EXPECT_EQ(pages.Output, "1\n");
    ASSERT_TRUE(Export_Diagram_Raster(doc, Create_Raster_Exporter(1, "", tmp.file("map.bmp")), j, false, false));
    // An image that cannot be read has size 0 x 0, so this checks that the file decodes as well as
    // its dimensions.
    EXPECT_EQ(QImage(QString::fromStdString(tmp.file("map.bmp"))).size(), QSize(300, 150));
}

TEST_F(RasterExportTest, AFailedExportWarnsAndKeepsTheOldFile)
{
    Zb2D_Object doc(zbMap);
    Line_Diagram(doc);
    const TRaster_Job j = Job(100, 50);
    const std::string missing = tmp.file("no/such/folder/map.png");
    // A world file is asked for too, yet the refusal must come before anything is created, the
    // folder included.
    EXPECT_FALSE(Export_Diagram_Raster(doc, Create_Raster_Exporter(6, "", missing), j, true, false));
    EXPECT_TRUE(Has_Line("Warning: Unable to save PNG file because the output folder does not exist: " + missing));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("no")));
    // A name without a folder part passes the check.
    EXPECT_TRUE(Check_Output_Folder("bare.png", "PNG"));

    // A write that fails at its last step keeps what stood there.
    const std::string kept = tmp.file("kept.png");
    { std::ofstream(kept) << "old"; }
    TAtomic_Write_Hooks hooks;
    // Every rename reports an I/O error, so the export gets as far as replacing the old file and
    // fails there.
    hooks.Rename = [](const std::string&, const std::string&) { return EIO; };
    const TAtomic_Write_Hooks before = Set_Atomic_Write_Hooks(hooks);
    const bool written = Export_Diagram_Raster(doc, Create_Raster_Exporter(6, "", kept), j, false, false);
    // The hooks go back before any check on the result, so later writes, in this test or the next,
    // use the real rename.
    Set_Atomic_Write_Hooks(before);
    EXPECT_FALSE(written);
    EXPECT_TRUE(Has_Line("Warning: Unable to save PNG file " + kept + ": "));
    std::ifstream in(kept);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "old");
    // Nothing to draw at a scale of zero.
    TRaster_Job bad = j;
    // The folder exists, so this refusal comes from the scale, and no empty file may be left
    // behind.
    bad.X_Scale = 0;
    EXPECT_FALSE(Export_Diagram_Raster(doc, Create_Raster_Exporter(6, "", tmp.file("zero.png")), bad, false, false));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("zero.png")));
}

}  // namespace
