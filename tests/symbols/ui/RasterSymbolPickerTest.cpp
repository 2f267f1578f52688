// The raster symbol picker under the offscreen platform: the sheet of a folder's bitmaps, picking
// by a left click, the files that Edit, Copy Then Edit and Clear act on (the one shown at the
// clicked position), copies that replace a symbol only when complete, the editor's absence
// reported without a change, and the drawing of one symbol into a rectangle.

#include "tests/symbols/Symbols_Env.h"

#include "core/File_Paths.h"
#include "platform/DialogScript.h"
#include "symbols/ui/GoogleSymFrm.h"
#include "symbols/ui/Raster_Symbol_Editors.h"
#include "tests/common/When_Shown.h"

#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The ASSERT_TRUE leaves only this helper, so after a failed save the calling test goes on without
// the file.
void Bitmap(const std::string& file, QColor color, int w = 64, int h = 64)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(color);
    ASSERT_TRUE(img.save(QString::fromStdString(file), "BMP"));
}

// The editor and copy dialog of a test: they record the files they were given.
class Fake_Editors {
public:
    // Both callbacks capture this, so the object must stay in place and alive for as long as they
    // are registered. The constructor argument is the symbol number given as the answer to the
    // copy question.
    explicit Fake_Editors(int source)
    {
        TRaster_Symbol_Editors e;
        e.Edit = [this](const std::string& f) {
            edited.push_back(f);
            return true;
        };
        e.Ask_Copy_Source = [this, source](int& s) {
            // The value passed in is the picker's proposed default. It is recorded before the
            // answer overwrites it.
            asked_default = s;
            s = source;
            return true;
        };
        // Registering hands back the previous callbacks, and the destructor puts them back. Two
        // fakes in one test therefore nest: the second is destroyed first and restores the first.
        old_ = Register_Raster_Symbol_Editors(e);
    }
    ~Fake_Editors() { Register_Raster_Symbol_Editors(old_); }
    std::vector<std::string> edited;
    int asked_default = -1;

private:
    TRaster_Symbol_Editors old_;
};

class RasterSymbolPicker : public Symbols_Env {
protected:
    void SetUp() override
    {
        Symbols_Env::SetUp();
        // The trailing slash matters, because file names are appended to this string directly.
        folder = tmp.dir() + "Raster/";
        std::filesystem::create_directories(folder);
        // Three different solid colours let a single pixel, or a comparison of the bytes, tell
        // which file is which.
        Bitmap(folder + "0001.bmp", Qt::red);
        Bitmap(folder + "0002.bmp", Qt::green);
        Bitmap(folder + "Blank.bmp", Qt::white);
    }
    std::string folder;
    TScriptedDialogs dialogs;
};

}  // namespace

TEST_F(RasterSymbolPicker, TheSheetShowsEveryBitmapAndALeftClickPicks)
{
    const TSymbols s = Load_Raster_Symbols(folder);
    // Positions count from 1 and the vector from 0, so s[1] is symbol 2. Blank.bmp sorts after the
    // digits.
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].FileName, "0001.bmp");
    EXPECT_EQ(s[2].FileName, "Blank.bmp") << "Blank.bmp last: number 3";
    EXPECT_EQ(s[2].Name, "Blank");
    EXPECT_EQ(s[1].Sym.pixel(10, 10), qRgb(0, 255, 0));

    // Starts at 1 so that the 2 expected at the end can only come from the click.
    int index = 1;
    std::string file;
    // The handler is set before Choose_Raster_Symbol, because that call returns only once the
    // picker has been answered.
    When_Shown<TGoogleSymFrm>([](TGoogleSymFrm* f) {
        EXPECT_EQ(f->windowTitle().toStdString(), "Raster Symbol - " + f->FPath);
        EXPECT_EQ(f->Symbol_Number->text(), "1");
        // With three columns or more, symbols 1 to 3 share the first row, which the fixed
        // coordinates below rely on.
        ASSERT_GE(f->Sheet.Cols, 3);
        // Cells start 4 pixels in and repeat every 68, so symbol 2 begins at x = 72 and the pixel
        // read at 82 is 10 pixels inside it.
        EXPECT_EQ(f->bmp.pixel(4 + 68 + 10, 14), qRgb(0, 255, 0)) << "symbol 2 at its place on the sheet";
        // x = 145 lies in the third cell, which starts at 140. Moving there changes the number and
        // the title but picks nothing.
        f->Mouse_Move({4 + 2 * 68 + 5, 10});
        EXPECT_EQ(f->Default_Symbol->text(), "3");
        EXPECT_EQ(f->windowTitle().toStdString(), "Raster Symbol - Blank - " + f->FPath);
        QTest::mouseClick(f->Paint_Box, Qt::LeftButton, {}, {4 + 68 + 5, 10});
    });
    ASSERT_TRUE(Choose_Raster_Symbol(folder, index, file));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(file, "0002.bmp");
}

TEST_F(RasterSymbolPicker, ClearCopiesBlankBesideTheSymbolAndAFailedCopyKeepsIt)
{
    TGoogleSymFrm f(folder, 1);
    f.show();
    // The right press lands in the second cell, makes it the current symbol and puts its number
    // into the menu captions.
    QTest::mousePress(f.Paint_Box, Qt::RightButton, {}, {4 + 68 + 5, 10});
    EXPECT_EQ(f.Index, 2);
    EXPECT_EQ(f.ClearAct->text(), "Clear Symbol #2");
    EXPECT_EQ(f.EditAct->text(), "Edit Symbol #2");
    EXPECT_EQ(f.CopyEditAct->text(), "Copy Another Symbol to Symbol #2 Then Edit");
    f.PopupMenu->hide();
    ASSERT_TRUE(f.Clear_Symbol());
    EXPECT_EQ(Read_Bytes(folder + "0002.bmp"), Read_Bytes(folder + "Blank.bmp"));
    // Symbols[1] is position 2. White here means the list was read again after the copy, since it
    // held green before.
    EXPECT_EQ(f.Symbols[1].Sym.pixel(10, 10), qRgb(255, 255, 255)) << "reloaded";

    // Without Blank.bmp the copy fails: the symbol stays, it is not deleted first.
    std::filesystem::remove(folder + "Blank.bmp");
    f.Load_Symbols();
    const std::string red = Read_Bytes(folder + "0001.bmp");
    // Symbol 2 is already blank, so the failing copy is tried on the red file, where a lost or
    // changed symbol would show.
    f.Index = 1;
    // The expected message and its answer must be scripted before the call that raises it.
    dialogs.Expect(TDialogKind::dkTask, "File does not exist.", mrOk);
    EXPECT_FALSE(f.Clear_Symbol());
    dialogs.Verify();
    EXPECT_EQ(Read_Bytes(folder + "0001.bmp"), red);
}

TEST_F(RasterSymbolPicker, WithoutTheEditorEditAndCopyReportItAndChangeNoFile)
{
    // The test depends on no callbacks being registered, so it stops here if there are some.
    ASSERT_FALSE(Raster_Symbol_Editors_Registered());
    const std::string before = Read_Bytes(folder + "0002.bmp");
    TGoogleSymFrm f(folder, 2);
    EXPECT_FALSE(f.Edit_Symbol());
    EXPECT_FALSE(f.Copy_Then_Edit());
    EXPECT_TRUE(log.Has("Error: the raster symbol editor is not built yet"));
    EXPECT_EQ(Read_Bytes(folder + "0002.bmp"), before);
    // Still three entries: neither a new symbol nor a partial copy was left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 3);
}

TEST_F(RasterSymbolPicker, EditAndCopyActOnTheFileShownAtTheClickedPosition)
{
    // 0002.bmp is missing: position 2 shows 0003.bmp, and that is the file to act on.
    std::filesystem::rename(folder + "0002.bmp", folder + "0003.bmp");
    // The folder now sorts as 0001, 0003, 0012, Blank, so positions 2 and 3 differ from the
    // numbers in their file names.
    Bitmap(folder + "0012.bmp", Qt::blue);
    Fake_Editors editors(1);
    TGoogleSymFrm f(folder, 2);
    ASSERT_EQ(f.File_At(2), "0003.bmp");
    ASSERT_TRUE(f.Edit_Symbol());
    EXPECT_EQ(editors.edited, (std::vector<std::string>{f.FPath + "0003.bmp"}));

    ASSERT_TRUE(f.Copy_Then_Edit());
    EXPECT_EQ(editors.asked_default, 1);
    EXPECT_EQ(Read_Bytes(folder + "0003.bmp"), Read_Bytes(folder + "0001.bmp")) << "symbol 1 copied over the one shown";
    EXPECT_FALSE(File_Exists(folder + "0002.bmp")) << "no file made under the position's number";
    EXPECT_EQ(editors.edited.back(), f.FPath + "0003.bmp");
    // The name built from number 12 and the file found at position 3 are the same file, reached in
    // two ways.
    EXPECT_EQ(Raster_Symbol_File_Name(12), "0012.bmp");
    EXPECT_EQ(f.File_At(3), "0012.bmp");

    // A source that cannot be copied leaves the target as it was and opens no editor.
    Fake_Editors missing(9);
    const std::string blue = Read_Bytes(folder + "0012.bmp");
    // Position 3 is 0012.bmp. The source, 9, lies beyond the four files in the folder, so there is
    // nothing to copy.
    f.Index = 3;
    dialogs.Expect(TDialogKind::dkTask, "File does not exist.", mrOk);
    EXPECT_FALSE(f.Copy_Then_Edit());
    dialogs.Verify();
    EXPECT_EQ(Read_Bytes(folder + "0012.bmp"), blue);
    EXPECT_TRUE(missing.edited.empty());
}

TEST_F(RasterSymbolPicker, DrawingIntoARectangleUsesTheCentredSquare)
{
    // The bitmap is 10 by 10, so it has to be scaled up to reach the pixels checked below.
    Bitmap(folder + "Wide.bmp", Qt::red, 10, 10);
    QImage target(100, 60, QImage::Format_RGB32);
    // Black is neither the symbol's red nor the expected background, so an area left undrawn would
    // be noticed.
    target.fill(Qt::black);
    {
        // The inner block ends the painter before the image is read.
        QPainter p(&target);
        DrawSymbolToControl(folder + "Wide.bmp", &p, TRect{0, 0, 100, 60});
    }
    // The square has the shorter side, 60, and starts at (100 - 60) / 2 = 20, so it covers columns
    // 20 to 79.
    EXPECT_EQ(target.pixel(20, 0), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(79, 59), qRgb(255, 0, 0));
    EXPECT_NE(target.pixel(19, 30), qRgb(255, 0, 0)) << "20 pixels cut from each side";
    EXPECT_NE(target.pixel(80, 30), qRgb(255, 0, 0));
    EXPECT_NE(target.pixel(10, 30), qRgb(0, 0, 0)) << "the whole rectangle filled with the window colour";

    QImage whole(30, 20, QImage::Format_RGB32);
    whole.fill(Qt::black);
    {
        QPainter p(&whole);
        // Without a rectangle there is no centring: in a 30 by 20 image a centred square would
        // leave both corners checked below uncovered.
        DrawSymbolToControl(folder + "Wide.bmp", &p);
    }
    EXPECT_EQ(whole.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(whole.pixel(29, 19), qRgb(255, 0, 0)) << "stretched over the whole device";
}
