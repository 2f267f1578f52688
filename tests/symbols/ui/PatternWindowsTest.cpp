// The pattern picker, the import dialog, the printable index and the pattern chooser under the
// offscreen platform: what OK and Cancel leave in the pattern record, the grid and preview,
// saving and importing, the index laid out on a 4800-pixel page and written as a PDF that qpdf
// accepts, and the chooser's texts and results.

#include "tests/symbols/Symbols_Env.h"

#include "platform/DialogScript.h"
#include "settings/ui/Color_Button.h"
#include "core/File_Paths.h"
#include "settings/ui/Devavu.h"
#include "settings/ui/File_Edit.h"
#include "symbols/Table_Paths.h"
#include "symbols/ui/ChoosePatternFrm.h"
#include "symbols/ui/ImportPatternsXFrm.h"
#include "symbols/ui/PatIndexFrm.h"
#include "symbols/ui/PatPickerFrm.h"
#include "tests/common/When_Shown.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>

#include <filesystem>

namespace {

// Pattern n is a line from (0, 0) to (100 n, 100 n) for the numbers given.
void Lines(TPatternList& lib, int count, const std::vector<int>& numbers)
{
    // PadPatterns takes the highest number, not the count: a count of 5 gives patterns 0 to 4. The
    // numbers passed in must stay below the count, because Items(n) is used without a check.
    lib.PadPatterns(count - 1);
    for (int n : numbers) {
        auto* l = new TPatLine(lib.Items(n));
        l->AddPoint({0, 0});
        // The end point identifies the pattern later: number 2 ends at (200, 200), wherever an
        // import puts it.
        l->AddPoint({100 * n, 100 * n});
        lib.Items(n)->Add(l);
    }
}

// Gives each test a library file of five patterns, 0 to 4, where 1 to 3 hold a line and 0 and 4
// are empty. The file is saved before the table path is pointed at it, so the global list has
// something to load.
class PatternWindows : public Symbols_Env {
protected:
    void SetUp() override
    {
        Symbols_Env::SetUp();
        library = tmp.dir() + "Library.VaVuz";
        TPatternList lib;
        Lines(lib, 5, {1, 2, 3});
        lib.SaveToFile(library);
        Set_Pattern_Table_Path(library);
    }
    std::string library;
    TScriptedDialogs dialogs;
};

}  // namespace

TEST_F(PatternWindows, OkWritesTheRecordBackAndDrawsItCancelLeavesIt)
{
    // The fields are number, size, background, foreground and thickness, in that order. Colours
    // keep red in the low byte, so this is pattern 2 in red on green.
    Pattern_Rec p{2, 4.5, 0x00FF00, 0x0000FF, 3};
    // The callback is registered first because Edit_Pattern_And_Draw blocks until the picker
    // closes.
    When_Shown<TPatPickerFrm>([](TPatPickerFrm* f) {
        EXPECT_EQ(f->windowTitle().toStdString(), "Select Pattern - " + f->fPatternTable);
        EXPECT_EQ(f->Pattern_number, 2);
        EXPECT_EQ(f->PatternNumber->text(), "2");
        EXPECT_DOUBLE_EQ(f->DensityEd->value(), 4.5);
        EXPECT_EQ(f->LineWidthEd->value(), 3);
        EXPECT_GT(Count_Non_White(f->Preview), 0);
        f->Select_Number(1);
        f->DensityEd->setValue(2.25);
        f->LineWidthEd->setValue(2);
        f->ForegroundColor->SetColor(0xFF0000);
        f->OkBtn->click();
    });
    QImage canvas = White_Image(60, 40);
    {
        // The painter lives in its own block so that it has finished with the canvas before the
        // pixels are examined.
        QPainter painter(&canvas);
        ASSERT_TRUE(Edit_Pattern_And_Draw(p, &painter, 10, 10, 50, 30));
    }
    EXPECT_EQ(p.Number, 1);
    EXPECT_DOUBLE_EQ(p.Size, 2.25);
    EXPECT_EQ(p.Thickness, 2);
    EXPECT_EQ(p.Foreground, 0xFF0000u);
    // The background was not touched in the picker, so it must come back as it went in.
    EXPECT_EQ(p.Background, 0x00FF00u);
    const TInk_Box ink = Ink_Box(canvas);
    EXPECT_GE(ink.Left, 10);
    // The rectangle's right edge of 50 is exclusive, so 49 is the last column that may hold ink.
    EXPECT_LE(ink.Right, 49) << "clipped to the rectangle";
    EXPECT_TRUE(Is_White(canvas, 5, 5));

    const Pattern_Rec before = p;
    When_Shown<TPatPickerFrm>([](TPatPickerFrm* f) {
        f->Select_Number(3);
        f->CancelBtn->click();
    });
    EXPECT_FALSE(Edit_Pattern(p));
    // Number 3 was selected before Cancel, but the record must still say 1.
    EXPECT_EQ(p.Number, before.Number);

    // Pattern 0 stays 0 and its preview has no line factor; the empty cell after the last
    // pattern can be chosen and shows only background and border.
    p.Number = 0;
    When_Shown<TPatPickerFrm>([](TPatPickerFrm* f) {
        // The record still has thickness 2 from the first edit; the picker gives 0 because the
        // number is 0.
        EXPECT_EQ(f->Current_Pattern().Thickness, 0);
        // The library ends at pattern 4, so 5 is the first number past it.
        f->Select_Number(5);
        EXPECT_EQ(f->PatternNumber->text(), "5");
        const QImage& img = f->Preview;
        // Counts the pure green pixels. The total must equal the area without a border one pixel
        // wide, so a single pixel of pattern ink would make it fall short.
        int background = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) background += img.pixel(x, y) == qRgb(0, 255, 0);
        EXPECT_EQ(background, (img.width() - 2) * (img.height() - 2)) << "the background inside a border";
        // The border takes the record's foreground, 0xFF0000, which is blue in a TColor.
        EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 255));
        // Returns to pattern 0 before OK; otherwise 5 would be written to the record.
        f->Select_Number(0);
        f->OkBtn->click();
    });
    ASSERT_TRUE(Edit_Pattern(p));
    EXPECT_EQ(p.Number, 0);
    dialogs.Verify();
}

TEST_F(PatternWindows, GridAndEditOfPatternZero)
{
    TPatPickerFrm f;
    f.resize(700, 500);
    f.show();
    // The layout must settle first, because the column count depends on the viewport's actual
    // width.
    QApplication::processEvents();
    // The expected grid is computed from the measured width rather than fixed numbers, so it holds
    // whatever width the style leaves to the viewport.
    EXPECT_EQ(f.Grid->Columns, Pattern_Grid_Columns(f.GridBox->viewport()->width(), 50, f.width()));
    EXPECT_EQ(f.Grid->Rows, Pattern_Grid_Rows(5, f.Grid->Columns));
    const QImage current = f.Grid->Cell_Picture(1);
    // No number was chosen, so a new picker starts on pattern 1.
    EXPECT_EQ(current.pixel(25, 25), qRgb(255, 0, 0)) << "the current pattern's cell has the red dot";
    EXPECT_NE(f.Grid->Cell_Picture(2).pixel(25, 25), qRgb(255, 0, 0));
    // Checks that the mapping from number to rectangle and the one from point to number agree.
    EXPECT_EQ(f.Grid->Number_At(f.Grid->Cell_Rect(3).center()), 3);

    f.Select_Number(0);
    // The refusal comes as a warning, and no designer callback is registered because none should
    // open.
    dialogs.Expect(TDialogKind::dkMessage, "Pattern #0 cannot be edited.", mrOk);
    f.EditBtn->click();
    dialogs.Verify();
    EXPECT_EQ(dialogs.Asked().back().DlgType, mtWarning);
}

TEST_F(PatternWindows, SaveInPlaceOnlyForTheLibraryExtension)
{
    TPatternList& lib = Global_Pattern_List();
    // The extension in capitals shows that the test for an in-place save ignores case.
    const std::string upper = tmp.dir() + "UPPER.VAVUZ";
    lib.SaveToFile(upper);
    lib.Clear();
    // Loading from the new file makes it the one that the list saves to.
    lib.LoadFromFile(upper, true);
    // Grows the list from five to seven patterns in memory only, so finding seven on disk below
    // proves that Save_Click wrote the file.
    Lines(lib, 7, {6});
    TPatPickerFrm f;
    f.Save_Click();
    TPatternList back;
    back.LoadFromFile(upper, false);
    EXPECT_EQ(back.Count(), 7) << "saved in place, no question";

    // A library of another extension is saved where the user says.
    const std::string xml = tmp.dir() + "Library.xml";
    lib.SaveToFile(xml);
    // Saving under another extension does not settle where the picker saves; the table path has to
    // be switched, and the next line confirms that the global list followed.
    Set_Pattern_Table_Path(xml);
    ASSERT_EQ(Global_Pattern_List().Filename(), xml);
    const std::string chosen = tmp.dir() + "Chosen.VaVuz";
    TDialogAnswer a;
    a.ModalResult = mrOk;
    a.Value = chosen;
    a.Files = {chosen};
    dialogs.Expect(TDialogKind::dkSaveFile, "Save Pattern File", a);
    f.Save_Click();
    dialogs.Verify();
    EXPECT_TRUE(File_Exists(chosen));
    // The chosen file becomes the current library, and the window title follows it.
    EXPECT_EQ(Get_Pattern_Table_Path(), chosen);
    EXPECT_EQ(f.windowTitle().toStdString(), "Select Pattern - " + chosen);
}

TEST_F(PatternWindows, ImportingFiveToSevenAtTwentyPadsTheLibrary)
{
    // The source holds patterns 0 to 7, with lines in 5, 6 and 7 ending at 500, 600 and 700.
    const std::string source = tmp.dir() + "Source.VaVuz";
    {
        TPatternList s;
        Lines(s, 8, {5, 6, 7});
        s.SaveToFile(source);
    }
    TPatPickerFrm f;
    // This question comes before the import dialog. Answering No keeps the library file as it was,
    // which the check on disk at the end relies on.
    dialogs.Expect(TDialogKind::dkMessage, "Do you wish to first save the existing Patterns file, before importing?", mrNo);
    When_Shown<TImportPatternsXFrm>([&](TImportPatternsXFrm* d) {
        // The defaults ask for 1 to 100, placed from 1 on; the values set below replace them.
        EXPECT_EQ(d->ImportFromEd->value(), 1);
        EXPECT_EQ(d->ImportToEd->value(), 100);
        EXPECT_EQ(d->InsertToEd->value(), 1);
        EXPECT_EQ(d->CurrentPatFile, library);
        EXPECT_FALSE(d->OkBtn->isEnabled()) << "no file typed yet";
        d->ImportFileNameEd->SetFilename(tmp.dir() + "Missing.VaVuz");
        EXPECT_FALSE(d->OkBtn->isEnabled()) << "the typed file does not exist";
        d->ImportFileNameEd->SetFilename(source);
        EXPECT_TRUE(d->OkBtn->isEnabled());
        EXPECT_EQ(d->ImportFileNameEd->toolTip().toStdString(), source);
        d->ImportFromEd->setValue(5);
        d->ImportToEd->setValue(7);
        d->InsertToEd->setValue(20);
        d->OkBtn->click();
    });
    f.Import_Selected_Click();
    dialogs.Verify();
    TPatternList& lib = Global_Pattern_List();
    // Three patterns placed from 20 on end at 22, so with pattern 0 the library has 23.
    ASSERT_EQ(lib.Count(), 23);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(lib.Items(20 + i)->Count(), 1);
        // Target 20 + i must hold source 5 + i: number 21, for example, ends at (600, 600).
        EXPECT_EQ(lib.Items(20 + i)->Items(0)->Vertices(1), QPoint(100 * (5 + i), 100 * (5 + i)));
    }
    TPatternList onDisk;
    onDisk.LoadFromFile(library, false);
    EXPECT_EQ(onDisk.Count(), 5) << "an import stays in memory until the library is saved";

    // A file of another kind is refused.
    dialogs.Expect(TDialogKind::dkMessage, "before importing", mrNo)
        .Expect(TDialogKind::dkMessage, "Invalid pattern file - " + tmp.dir() + "Source.txt", mrOk);
    // The file has to exist, since OK stays disabled for a missing one; its kind is judged only
    // when OK is clicked.
    Write_Bytes(tmp.dir() + "Source.txt", "x");
    When_Shown<TImportPatternsXFrm>([&](TImportPatternsXFrm* d) {
        d->ImportFileNameEd->SetFilename(tmp.dir() + "Source.txt");
        d->OkBtn->click();
    });
    // The menu action takes the same road as the direct call above, including the question about
    // saving first.
    f.ImportSelectedAct->trigger();
    dialogs.Verify();
}

TEST_F(PatternWindows, TheIndexOfA4800PixelPageIsAValidPdf)
{
    TPatternList lib;
    Lines(lib, 30, {1, 2, 5, 29});
    // Replaces the fixture's library with one of 30 patterns, 0 to 29, before the index window
    // reads it.
    lib.SaveToFile(library);
    const std::string pdf = tmp.dir() + "Index.pdf";
    // The flag chooses between the pattern index and the symbol index, which differ in title and
    // in the default number per row.
    TPatIndexFrm f(library, false);
    EXPECT_EQ(f.windowTitle(), "Create a Pattern Index");
    EXPECT_EQ(f.PatsPerRowEd->value(), 10);
    EXPECT_TRUE(f.SkipEmptyCb->isChecked());
    f.Printer->setOutputFormat(QPrinter::PdfFormat);
    f.Printer->setOutputFileName(QString::fromStdString(pdf));
    f.Printer->setResolution(600);
    // 8 inches at 600 dots per inch make the 4800 pixels checked below.
    f.Printer->setPageSize(QPageSize(QSizeF(8, 10), QPageSize::Inch));
    // Without full-page mode the printer's width would leave out the margins.
    f.Printer->setFullPage(true);
    ASSERT_TRUE(f.Print());
    EXPECT_EQ(f.Printer->width(), 4800);
    // Ten cells to a row give 4800 / 10 = 480, less one pixel for each cell.
    EXPECT_EQ(f.Last_Layout.CellWidth, 479);
    // The font is measured on the printer, because its height in pixels depends on the resolution.
    const int cy = QFontMetrics(QFont("Arial", 10), f.Printer.get()).height();
    EXPECT_EQ(f.Last_Layout.RowHeight, 287 + cy - 1);
    ASSERT_EQ(f.Last_Cells.size(), 4u) << "empty patterns and numbers past the library are skipped";
    EXPECT_EQ(f.Last_Cells[2].Number, 5);
    // Pattern 5 is the third one drawn, so it stands at 2 * 479 = 958.
    EXPECT_EQ(f.Last_Cells[2].X, 2 * 479) << "no gap for the skipped numbers";
    // Indexing a library must not change which one is current.
    EXPECT_EQ(Get_Pattern_Table_Path(), library);

    // Starts at -1 so that a tool that never ran cannot pass for exit code 0.
    int rc = -1;
    Run_Tool("qpdf", {"--check", QString::fromStdString(pdf)}, &rc);
    EXPECT_EQ(rc, 0);
    // Looks for the last pattern's number as real text in the PDF.
    EXPECT_NE(Run_Tool("pdftotext", {QString::fromStdString(pdf), "-"}).find("29"), std::string::npos);

    // Without skipping every number from 1 to 1000 has its cell, over several pages.
    f.SkipEmptyCb->setChecked(false);
    ASSERT_TRUE(f.Print());
    // The range is fixed, so numbers beyond the library's 30 patterns get a cell as well.
    EXPECT_EQ(f.Last_Cells.size(), 1000u);
    Run_Tool("qpdf", {"--check", QString::fromStdString(pdf)}, &rc);
    EXPECT_EQ(rc, 0);
}

TEST_F(PatternWindows, NoPrinterIsError1108AndTheWindowStays)
{
    // The error can only be provoked where no printer is installed; elsewhere the test is skipped.
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    // Sets up error reporting with the shipped error table for this test alone; Free_Devavu at the
    // end is its counterpart.
    Create_Devavu(Shipped_Tables() + "rock.err", tmp.dir() + "Log.txt");
    TPatIndexFrm f(library, true);
    EXPECT_EQ(f.windowTitle(), "Create a Symbol Index");
    EXPECT_EQ(f.PatsPerRowEd->value(), 20);
    dialogs.Expect(TDialogKind::dkTask, "No Printer", mrOk);
    f.show();
    f.PrintBtn->click();
    dialogs.Verify();
    // A failed print must not close the window, so that the user can try again.
    EXPECT_TRUE(f.isVisible());
    f.hide();
    Free_Devavu();
}

TEST_F(PatternWindows, TheChooserNamesTheKeywordAndAnswersOkYesOrCancel)
{
    TfrmChoosePattern f;
    EXPECT_EQ(f.Caption(), "Which pattern do you prefer?");
    EXPECT_EQ(f.KeywordPnl->text(), "Keyword:");
    f.SetKeywordName("SAND");
    EXPECT_EQ(f.KeywordPnl->text(), "Keyword: \"SAND\"");
    // The new title takes effect with the next SetKeywordName, which rebuilds the whole text.
    f.KeywordTitle = "Lithology";
    f.SetKeywordName("CLAY");
    EXPECT_EQ(f.KeywordPnl->text(), "Lithology: \"CLAY\"");
    f.ShowPattern(Pattern_Rec{1, 3, 0xFFFFFF, 0, 1}, 1);
    // The second argument selects the picture: 2 fills DVPicture, whose yellow background is
    // checked below.
    f.ShowPattern(Pattern_Rec{2, 3, 0x00FFFF, 0, 1}, 2);
    EXPECT_EQ(f.DBPicture.size(), QSize(91, 61));
    // 0x00FFFF is full red and green, thus yellow; row 1 lies just inside the border.
    EXPECT_EQ(f.DVPicture.pixel(45, 1), qRgb(255, 255, 0)) << "the imported pattern's background below";
    EXPECT_EQ(f.DBPicture.pixel(0, 0), qRgb(0, 0, 0)) << "with a border";
    const std::vector<std::pair<QPushButton*, int>> buttons{{f.UseCurrentBtn, mrOk}, {f.ReplaceBtn, mrYes}, {f.CancelBtn, mrCancel}};
    for (const auto& [button, result] : buttons) {
        // A lambda cannot portably capture a structured binding before C++20, hence the plain
        // copy.
        QPushButton* b = button;
        // The same window is run three times, so a fresh callback is registered before each exec.
        When_Shown<TfrmChoosePattern>([b](TfrmChoosePattern*) { b->click(); });
        EXPECT_EQ(f.exec(), result);
    }
}
