// Off-screen renders of the viewer's scene: tiles assembled top row first give the picture of
// one tile, also when they overhang the output; the savers' files as outside readers see them
// (gdalinfo, tiffinfo, qpdf, Pillow); refusals before any allocation; the frame-buffer capture;
// printing through Qt's print support into a PDF file.

#include "Zembra3D/ui/GLBitmap.h"
#include "platform/DialogScript.h"
#include "tests/Zembra3D/ui/Viewer_Scene_Env.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

class GL_Bitmap : public Viewer_Scene_Env {
protected:
    // Renders the scene at w x h and returns the picture. Limits of 0 are used for the one-tile
    // reference, other values cap the tile size. The checks are EXPECT because an ASSERT cannot be
    // used in a function that returns a value.
    QImage Render(int w, int h, int max_w = 0, int max_h = 0)
    {
        TXBitmap b(f);
        b.Silent = true;
        b.FWidth = w, b.FHeight = h;
        b.FBkColor = 0xFFFFFF;
        b.Max_Tile_Width = max_w, b.Max_Tile_Height = max_h;
        // The tile size follows from the output size and the limits set above, so it is worked out
        // after them and before the render.
        EXPECT_TRUE(b.CalculateTileSize());
        EXPECT_TRUE(b.Render()) << ::testing::PrintToString(log.Lines);
        return b.DIB;
    }
};

TEST_F(GL_Bitmap, TilesAssembleIntoThePictureOfOneTile)
{
    // In the last case 257 is one pixel more than two tiles of 128, so a third column is needed
    // for a single column of pixels, and 193 likewise needs a second row.
    const struct {
        int w, h, max_w, max_h;
    } cases[] = {
        {256, 192, 64, 48},    // 4 x 4 tiles that divide the output
        {256, 192, 256, 100},  // 1 x 2: the rows stacked top first
        {257, 193, 128, 128},  // tiles that overhang the output on the right and at the bottom
    };
    for (const auto& c : cases) {
        const QImage whole = Render(c.w, c.h);
        const QImage tiled = Render(c.w, c.h, c.max_w, c.max_h);
        ASSERT_EQ(tiled.size(), QSize(c.w, c.h));
        // Both bounds are needed: two blank pictures, or two filled with one colour, would also
        // pass the comparison of whole and tiled.
        EXPECT_GT(Magenta_Share(whole), 0.1) << "the triangle is drawn";
        EXPECT_LT(Magenta_Share(whole), 0.9) << "on the white background";
        EXPECT_LT(Difference(whole, tiled), 0.01) << c.w << " x " << c.h << " in tiles of " << c.max_w;
    }
    // The screen's state is back: no text or line scale, not printing.
    EXPECT_FALSE(f->Printing());
    EXPECT_FLOAT_EQ(f->FTextScaler, 1);
}

TEST_F(GL_Bitmap, RefusalsComeBeforeAnyAllocation)
{
    TXBitmap zero(f);
    zero.FWidth = 0, zero.FHeight = 100;
    EXPECT_FALSE(zero.CalculateTileSize());
    // Render refuses by itself as well, so a caller that ignores the failed tile calculation still
    // gets no picture.
    EXPECT_FALSE(zero.Render());
    EXPECT_TRUE(zero.DIB.isNull());

    TScriptedDialogs script;
    script.Expect(TDialogKind::dkMessage, "because the requested image is too large", mrOk);
    TXBitmap huge(f);
    // 200000 x 200000 is 40 thousand million pixels, about 120 GB at three bytes each, and more
    // than a 32-bit count can hold. The tile calculation still succeeds, since tiles are small
    // whatever the output, so the refusal has to come from Render.
    huge.FWidth = 200000, huge.FHeight = 200000;
    ASSERT_TRUE(huge.CalculateTileSize());
    EXPECT_FALSE(huge.Render());
    script.Verify();
    EXPECT_TRUE(huge.DIB.isNull());
    EXPECT_FLOAT_EQ(f->FTextScaler, 1) << "text on screen keeps its size";
    EXPECT_TRUE(log.Has("Warning: Unable to create Zembra3D output bitmap because the requested image is too large"));
}

TEST_F(GL_Bitmap, SavedFilesAsOutsideReadersSeeThem)
{
    const std::string png = tmp.file("v.png"), jpg = tmp.file("v.jpg"), tif = tmp.file("v.tif"),
                      raw = tmp.file("raw.tif"), bmp = tmp.file("v.bmp"), pdf = tmp.file("v.pdf");
    // Fields of one format, such as the quality, are set before this call. Save goes through the
    // base class reference, and each class writes its own format. A failed ASSERT leaves only the
    // lambda.
    auto fill = [&](TXBitmap& b, const std::string& file) {
        b.FWidth = 320, b.FHeight = 240, b.FBkColor = 0xFFFFFF, b.FFileName = file;
        ASSERT_TRUE(b.CalculateTileSize());
        ASSERT_TRUE(b.Render());
        EXPECT_TRUE(b.Save()) << file << "\n" << ::testing::PrintToString(log.Lines);
    };
    TXPNG p(f);
    fill(p, png);
    TXJPEG j(f);
    j.FQuality = 90;
    fill(j, jpg);
    TXTIFF t(f);
    t.FCompression = tcPackbits;
    fill(t, tif);
    // The compression is left at its default here, which tiffinfo must report as None, in contrast
    // to the PackBits file.
    TXTIFF n(f);
    fill(n, raw);
    TXBitmap b(f);
    b.FPixelFormat = pf24bit;
    fill(b, bmp);
    TXPDF d(f);
    fill(d, pdf);
    EXPECT_TRUE(log.Has("Saving Png to disk..."));
    EXPECT_TRUE(log.Has("Saving Tiff to disk..."));

    for (const std::string& file : {png, jpg, tif}) {
        const TProgramResult info = RunProgram("gdalinfo", {file});
        EXPECT_EQ(info.exitCode, 0) << info.err;
        EXPECT_NE(info.out.find("Size is 320, 240"), std::string::npos) << file << "\n" << info.out;
    }
    const TProgramResult packed = RunProgram("tiffinfo", {tif}), plain = RunProgram("tiffinfo", {raw});
    EXPECT_NE(packed.out.find("Compression Scheme: PackBits"), std::string::npos) << packed.out;
    EXPECT_NE(plain.out.find("Compression Scheme: None"), std::string::npos) << plain.out;
    EXPECT_EQ(RunProgram("qpdf", {"--check", pdf}).exitCode, 0);
    // Pillow: every raster file decodes to the same picture (JPEG within its losses).
    const std::string out = Python(R"(
import sys
from PIL import Image
base = Image.open(sys.argv[1]).convert('RGB')
for f in sys.argv[2:]:
    im = Image.open(f).convert('RGB')
    diff = sum(1 for a, b in zip(base.getdata(), im.getdata()) if max(abs(x - y) for x, y in zip(a, b)) > 48)
    print(f.split('/')[-1], im.size[0], im.size[1], diff)
)",
                                   {png, jpg, tif, raw, bmp});
    for (const char* name : {"v.jpg", "v.tif", "raw.tif", "v.bmp"}) {
        const std::size_t at = out.find(std::string(name) + " 320 240 ");
        ASSERT_NE(at, std::string::npos) << out;
        // The text skipped after the name, " 320 240 ", is 9 characters long, so the number starts
        // right behind it. At most 1 percent may differ: fewer than 320 * 240 / 100 = 768 pixels.
        EXPECT_LT(std::stoi(out.substr(at + std::string(name).size() + 9)), 320 * 240 / 100) << out;
    }
}

TEST_F(GL_Bitmap, AFailedSaveKeepsTheOldFileAndSaysWhy)
{
    TXPNG p(f);
    // The folder in this path is never created, so the render succeeds and only the save can fail.
    p.FWidth = 64, p.FHeight = 48, p.FFileName = tmp.file("missing/v.png");
    ASSERT_TRUE(p.CalculateTileSize() && p.Render());
    EXPECT_FALSE(p.Save());
    EXPECT_TRUE(log.Has("Warning: Unable to save PNG file because the output folder does not exist"));
    // Nothing rendered: the old file stays as it was.
    const std::string old = tmp.file("old.png");
    // The unnamed stream is closed at the end of the statement, so the text is on disk before the
    // save is tried.
    std::ofstream(old) << "old";
    TXPNG empty(f);
    empty.FFileName = old;
    EXPECT_FALSE(empty.Save());
    EXPECT_TRUE(log.Has("Warning: Unable to save PNG file " + old + ": There is no picture to write."));
    std::ifstream in(old);
    std::string text;
    in >> text;
    // Opening the file for writing would already have emptied it, so the text survives only if the
    // saver checks for a picture first.
    EXPECT_EQ(text, "old");
}

TEST_F(GL_Bitmap, TheFrameBufferCaptureIsCutToAMultipleOfFour)
{
    // A fixed width keeps the layout from choosing another one, and the window is made wide enough
    // to hold it. The events are processed before the repaint so that the new size is in force
    // when the frame is drawn.
    f->OpenGL()->setFixedWidth(1001);
    window->resize(1400, 480);
    QApplication::processEvents();
    f->OpenGL()->repaint();
    QApplication::processEvents();
    ASSERT_EQ(f->OpenGL()->width(), 1001);
    const std::unique_ptr<QImage> picture = Capture_Scene_Bitmap(*f);
    ASSERT_TRUE(picture);
    // 1001 is rounded down to the next multiple of four, so one column is lost; the height is not
    // cut.
    EXPECT_EQ(picture->width(), 1000);
    EXPECT_EQ(picture->height(), f->OpenGL()->height());
    EXPECT_GT(Magenta_Share(*picture), 0.05);
}

TEST_F(GL_Bitmap, PrintsTheSceneIntoAPdfPrinter)
{
    const std::string pdf = tmp.file("print.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    TXPrint p(f, &printer);
    // The resolution limit and the tile limits are set before the tile calculation, which derives
    // the resolution, the number of tiles and the printed size from them.
    p.FMaxRes = 180;
    p.Max_Tile_Width = 300, p.Max_Tile_Height = 300;
    ASSERT_TRUE(p.CalculateTileSize());
    EXPECT_LE(p.TileRes, 180);
    EXPECT_GT(p.TilesX * p.TilesY, 1) << "small tiles: the page is printed in several";
    // The printed picture keeps the panel's shape.
    EXPECT_NEAR(double(p.PrnWidth) / p.PrnHeight, double(f->GL_Width()) / f->GL_Height(), 0.01);
    ASSERT_TRUE(p.Print());
    EXPECT_FALSE(f->Printing());
    EXPECT_EQ(RunProgram("qpdf", {"--check", pdf}).exitCode, 0);
    // With -singlefile the tool adds only .png to the given name, without a page number, hence
    // page.png below. 20 dots per inch are enough to find the triangle.
    const TProgramResult page = RunProgram("pdftoppm", {"-r", "20", "-png", "-singlefile", pdf, tmp.file("page")});
    ASSERT_EQ(page.exitCode, 0) << page.err;
    EXPECT_GT(Magenta_Share(QImage(QString::fromStdString(tmp.file("page.png")))), 0.004) << "the triangle is on paper";
}

TEST_F(GL_Bitmap, ThePrintCommandAsksTheQualityAndThePrinterAndRestoresTheViewer)
{
    const std::string pdf = tmp.file("command.pdf");
    {
        TScriptedDialogs script;
        // The answers are listed in the order in which the command asks: first the quality, then
        // the printer. The file in the second answer sends the output into a PDF, so no real
        // printer is needed.
        script.Expect(TDialogKind::dkTask, "Rendering Quality", 101);
        TDialogAnswer printer;
        printer.ModalResult = mrOk;
        printer.Files = {pdf};
        script.Expect(TDialogKind::dkPrint, "", printer);
        f->Print();
        script.Verify();
    }
    EXPECT_EQ(RunProgram("qpdf", {"--check", pdf}).exitCode, 0);
    EXPECT_TRUE(log.Has("Printing..."));
    EXPECT_FALSE(f->Locked);
    EXPECT_TRUE(window->isVisible());
    {
        // Cancel in the quality question prints nothing.
        TScriptedDialogs script;
        // Only the quality question is scripted, as the command must stop there and not go on to
        // the print dialog.
        script.Expect(TDialogKind::dkTask, "Rendering Quality", mrCancel);
        f->Print();
        script.Verify();
    }
    // The rest holds only on a machine without printers. The skip leaves the test here, after the
    // parts above have been checked.
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has printers";
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkTask, "Rendering Quality", 100);
    // This answer names no file, so OK asks for a real printer and the command has to report that
    // there is none.
    TDialogAnswer none;
    none.ModalResult = mrOk;
    script.Expect(TDialogKind::dkPrint, "", none);
    script.Expect(TDialogKind::dkMessage, "No printers are installed.", mrOk);
    f->Print();
    script.Verify();
    // The viewer must be unlocked and visible after the refusal too, not only after a finished
    // print.
    EXPECT_FALSE(f->Locked);
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
