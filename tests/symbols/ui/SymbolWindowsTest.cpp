// The vector symbol windows under the offscreen platform: the editor drawn by mouse (segments,
// dots, the limit of 50, undo, import) and what it writes, the symbol dialog's selection,
// colour, browse look and range moves, and the range dialog's two modes.

#include "tests/symbols/Symbols_Env.h"

#include "core/File_Paths.h"
#include "platform/DialogScript.h"
#include "settings/ui/Color_Button.h"
#include "settings/ui/File_Edit.h"
#include "symbols/ui/MoveRangeFrm.h"
#include "symbols/ui/SymbolDialog.h"
#include "symbols/ui/SymbolEditorForm.h"
#include "tests/common/When_Shown.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <fstream>
#include <sstream>

namespace {

// Records 0 .. count - 1; record i (from 1) has i % 50 segments (i, 0, 0, 0).
std::vector<symbol_type> Library_Records(int count)
{
    std::vector<symbol_type> out;
    // Record 49 is the fullest with 49 segments, and record 50 starts again at none.
    for (int i = 0; i < count; ++i) {
        std::vector<std::array<int, 4>> segs;
        // The record's number is stored in x1, so a test can tell which record a segment came
        // from.
        for (int k = 0; k < i % 50; ++k) segs.push_back({i % 100, 0, 0, 0});
        out.push_back(Make_Symbol(segs));
    }
    return out;
}

// Points are positions in the widget and need not lie on the grid; the editor snaps them. The move
// comes before the release, as in a real drag.
void Stroke(TSymbolEditorForm& e, QPoint from, QPoint to)
{
    QTest::mousePress(e.UCell, Qt::LeftButton, {}, from);
    QTest::mouseMove(e.UCell, to);
    QTest::mouseRelease(e.UCell, Qt::LeftButton, {}, to);
}

class SymbolWindows : public Symbols_Env {
protected:
    void SetUp() override
    {
        Symbols_Env::SetUp();
        library = tmp.dir() + "Symbols.sym";
        // Each test gets a fresh library with records 0 to 59, so its writes do not reach the next
        // one.
        Write_Bytes(library, Symbol_Bytes(Library_Records(60)));
    }
    // Reads the file through a new list, so the result is what was saved and not what a window
    // still holds in memory.
    std::vector<symbol_type> On_Disk()
    {
        TSymbolList l;
        l.LoadFromFile(library);
        return l.List();
    }
    std::string library;
    TScriptedDialogs dialogs;
};

}  // namespace

TEST_F(SymbolWindows, TheEditorRefusesA51stSegmentAndKeeps50)
{
    // Record 49 has 49 segments, which leaves room for exactly one more.
    TSymbolEditorForm e(library, 49);
    e.show();
    EXPECT_EQ(e.windowTitle(), "Symbol #49");
    ASSERT_EQ(e.Design.Count(), 49);
    EXPECT_EQ(e.SegmentLbl->text(), "49");
    // (3, 8) snaps to the grid point (5, 5) and (104, 103) to the centre (105, 105).
    Stroke(e, {3, 8}, {104, 103});
    EXPECT_EQ(e.SegmentLbl->text(), "50");
    Stroke(e, {105, 105}, {205, 205});
    EXPECT_TRUE(log.Has("Warning: The maximum (50) number of symbol segments has been reached."));
    EXPECT_EQ(e.Design.Count(), 50);
    // The refused press must not leave a stroke open that a later move would continue.
    EXPECT_FALSE(e.Drawing);
    e.OkBtn->click();
    const std::vector<symbol_type> disk = On_Disk();
    ASSERT_EQ(disk.size(), 60u);
    EXPECT_EQ(disk[49].total_segments, 50);
    const symbol_segment s = disk[49].segment[49];
    // The start is 100 pixels left of and above the centre. The file holds a tenth of that, with y
    // growing upwards, hence (-10, 10).
    EXPECT_EQ((std::array<int, 4>{s.x1, s.y1, s.x2, s.y2}), (std::array<int, 4>{-10, 10, 0, 0}))
        << "the stroke from the top-left grid point to the centre";
    EXPECT_EQ(disk[48].total_segments, 48) << "only the edited record changes";
}

TEST_F(SymbolWindows, DotsUndoClearImportAndCancel)
{
    const std::string before = Read_Bytes(library);
    TSymbolEditorForm e(library, 3);
    e.show();
    // Both ends snap to (125, 85), so the stroke has no length and becomes a dot.
    Stroke(e, {125, 85}, {126, 86});
    ASSERT_EQ(e.Design.Count(), 4);
    EXPECT_TRUE(e.Design.Segments().back().Is_Dot());
    // 125 - 105 = 20 and 105 - 85 = 20: the design counts from the centre, with y upwards.
    EXPECT_EQ(e.Design.Segments().back().x1, 20);
    EXPECT_EQ(e.Design.Segments().back().y1, 20);
    EXPECT_EQ(e.DesignPicture.pixel(124, 85), qRgb(0, 0, 0)) << "a dot is a small plus";
    EXPECT_EQ(e.DesignPicture.pixel(125, 84), qRgb(0, 0, 0));
    EXPECT_EQ(e.DesignPicture.pixel(5, 5), qRgb(255, 0, 0)) << "the grid points";
    EXPECT_EQ(e.PreviewPicture.pixel(17, 13), qRgb(0, 0, 0)) << "the dot in the preview";
    e.UndoBtn->click();
    EXPECT_EQ(e.Design.Count(), 3);

    // The two answers are used in order, one for each click on Import.
    dialogs.Expect(TDialogKind::dkInput, "Index number for symbol to be imported", TDialogAnswer{mrOk, false, "abc"})
        .Expect(TDialogKind::dkInput, "Import Existing Symbol", TDialogAnswer{mrOk, false, "7"});
    e.ImportBtn->click();
    EXPECT_TRUE(log.Has("Warning: abc is not a valid Symbol index."));
    EXPECT_EQ(e.Design.Count(), 3);
    e.ImportBtn->click();
    // Seven and not ten: the imported symbol replaces the three segments that were there.
    EXPECT_EQ(e.Design.Count(), 7);
    // Record 7 stores 7 in x1, and the design works at ten times the stored scale.
    EXPECT_EQ(e.Design.Segments()[0].x1, 70);
    dialogs.Verify();
    e.ClearBtn->click();
    EXPECT_EQ(e.Design.Count(), 0);
    e.CancelBtn->click();
    EXPECT_EQ(Read_Bytes(library), before) << "Cancel writes nothing";

    // No handler is waiting here, so the missing file has to be refused without a window that
    // needs an answer.
    EXPECT_FALSE(Edit_Vector_Symbol(3, tmp.dir() + "None.sym"));
    EXPECT_TRUE(log.Has("Error: The file [" + tmp.dir() + "None.sym] doesn't exist."));
}

TEST_F(SymbolWindows, SelectReturnsTheSymbolAndColourAndBrowseShowsOnlyClose)
{
    std::string file = library;
    int index = 15;
    TColor color = 0x0000FF;
    When_Shown<TSymbolDialog>([&](TSymbolDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Select Symbol - Symbols.sym");
        EXPECT_EQ(d->toolTip().toStdString(), library);
        EXPECT_TRUE(d->ColorPnl->isVisibleTo(d));
        EXPECT_EQ(d->pnlSymbolNumber->text(), "15");
        // The grid: every symbol has its cell; the selected one lies where its number says.
        EXPECT_EQ(d->grdVectorSym->Rows, Symbol_Grid_Rows(d->grdVectorSym->Columns));
        // The column count depends on the layout, so the cells are worked out from it and not
        // written as fixed numbers.
        const int cols = d->grdVectorSym->Columns;
        // Numbering starts at 1 in the first column, so the symbol numbered cols ends the first
        // row.
        EXPECT_EQ(d->grdVectorSym->Cell_Rect(cols).topLeft(), QPoint((cols - 1) * 36, 0));
        // cols + 2 is the second cell of the second row, which tests both the row and the column
        // of the hit.
        QTest::mouseClick(d->grdVectorSym, Qt::LeftButton, {}, d->grdVectorSym->Cell_Rect(cols + 2).center());
        EXPECT_EQ(d->CurrVectorSym, cols + 2);
        d->btnSymColor->SetColor(0x00FF00);
        d->OkBtn->click();
    });
    ASSERT_TRUE(Select_Symbol(file, index, color, true));
    // The exact number was checked inside the window. Out here only cols + 2 > 2 is certain, and
    // the starting 15 would pass as well.
    EXPECT_GT(index, 2);
    EXPECT_EQ(color, 0x00FF00u);
    EXPECT_EQ(file, library);

    When_Shown<TSymbolDialog>([&](TSymbolDialog* d) {
        EXPECT_FALSE(d->ColorPnl->isVisibleTo(d));
        EXPECT_FALSE(d->CancelBtn->isVisibleTo(d));
        EXPECT_EQ(d->OkBtn->text(), "Close");
        // Browsing takes no index or colour from the caller, so the window starts at symbol 1 and
        // colour 0.
        EXPECT_EQ(d->CurrVectorSym, 1);
        EXPECT_EQ(d->btnSymColor->Color(), 0u);
        d->OkBtn->click();
    });
    Browse_Symbols(file);
    EXPECT_EQ(file, library);

    file = tmp.dir() + "Missing.sym";
    // The window still opens for a missing file, so something has to close it.
    When_Shown<TSymbolDialog>([](TSymbolDialog* d) { d->CancelBtn->click(); });
    EXPECT_FALSE(Select_Symbol(file, index, color, false));
    EXPECT_TRUE(log.Has("Error: Kelvorn symbol file [" + file + "] doesn't exist."));
}

TEST_F(SymbolWindows, MoveShiftsTheRangeInMemoryAndSaveWritesIt)
{
    TSymbolDialog d;
    // The file name must be set before LoadSymbolFile, which reads from it.
    d.SymFile = library;
    d.LoadSymbolFile();
    d.Select_Symbol_Number(5);
    When_Shown<TMoveRangeFrm>([](TMoveRangeFrm* m) {
        EXPECT_EQ(m->windowTitle(), "Move Symbols");
        EXPECT_FALSE(m->edtSrcName->isVisibleTo(m));
        // The range starts as the selected symbol alone, 5 to 5.
        EXPECT_EQ(m->edtFromStart->value(), 5);
        EXPECT_EQ(m->edtFromEnd->value(), 5);
        EXPECT_EQ(m->edtToStart->value(), 2);
        m->edtFromEnd->setValue(7);
        m->edtToStart->setValue(6);
        m->OkBtn->click();
    });
    d.MoveBtn->click();
    // A reference to the dialog's own list, so the checks further down see the later moves too.
    const std::vector<symbol_type>& l = d.Sym.List();
    // Records 5 to 7 land on 6 to 8. The ranges overlap, and a plain copy in rising order would
    // spread record 5 over all of them; 5, 6, 7 shows that the old contents were moved.
    EXPECT_EQ((std::array<int, 4>{l[5].total_segments, l[6].total_segments, l[7].total_segments, l[8].total_segments}),
              (std::array<int, 4>{5, 5, 6, 7}));
    EXPECT_EQ(On_Disk()[8].total_segments, 8) << "in memory until saved";

    // A range past the end is refused whole and said so.
    When_Shown<TMoveRangeFrm>([](TMoveRangeFrm* m) {
        m->edtFromStart->setValue(50);
        m->edtFromEnd->setValue(52);
        m->edtToStart->setValue(58);
        m->OkBtn->click();
    });
    // Three records from 58 would need 58, 59 and 60, and the last index is 59.
    dialogs.Expect(TDialogKind::dkMessage, "List index out of bounds (60)", mrOk);
    d.MoveBtn->click();
    dialogs.Verify();
    // Index 58 was valid by itself, yet it keeps its 58 % 50 = 8 segments, so nothing was copied
    // before the refusal.
    EXPECT_EQ(l[58].total_segments, 8);

    d.SaveAct->trigger();
    EXPECT_EQ(On_Disk()[8].total_segments, 7);

    // Import mode: the source file comes from the dialog.
    const std::string other = tmp.dir() + "Other.sym";
    // Record 0 is empty and record 1 has a single segment of nines, which no record of the library
    // contains.
    Write_Bytes(other, Symbol_Bytes({Make_Symbol({}), Make_Symbol({{9, 9, 9, 9}})}));
    When_Shown<TMoveRangeFrm>([&](TMoveRangeFrm* m) {
        EXPECT_EQ(m->windowTitle(), "Import Symbols");
        EXPECT_TRUE(m->edtSrcName->isVisibleTo(m));
        EXPECT_EQ(m->edtSrcName->Filename(), library);
        // Only the file is changed. With the range fields left as they open, record 1 of the other
        // file goes to position 2.
        m->edtSrcName->SetFilename(other);
        m->OkBtn->click();
    });
    d.ImportAct->trigger();
    // Position 2 held two segments before, so a count of 1 shows that it was replaced and not
    // added to.
    EXPECT_EQ(l[2].total_segments, 1);
    EXPECT_EQ(l[2].segment[0].x1, 9);
}
