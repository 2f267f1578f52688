// The contact picker run as its commands run it, offscreen, on a small project with the
// boreholes EX-1, EX-2 and EX-3: the rows of 528, 529 and 781, the window's caption per layer
// type, the close question answered by script (Cancel keeps the window, Save writes the rows),
// the lithology picker's two clicks and its No, the Stratigraphy button's save clearing the
// modified flag, the refused exaggerations and the two-borehole and background messages.

#include "compilers/sections/Contact_Picker.h"
#include "compilers/sections/Section_Commands.h"
#include "compilers/sections/ui/Picker_Form.h"
#include "compilers/common/ui/Resource_Pictures.h"

#include "Frames/Menu_Dialogs.h"
#include "commands/Command_Registry.h"
#include "database/VnDmF.h"
#include "settings/Settings.h"
#include "tests/database/DmfTestEnv.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Runs Act on the picker window once it is shown.
void When_Picker_Shown(std::function<void(TPickerForm*)> Act)
{
    // A repeating timer polls every 10 ms until the picker is the active modal window, so it
    // doesn't matter how much Process does first. Call this before Run, which blocks until the
    // window closes; that blocking is also why the tests' actions may capture locals by reference.
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, Act] {
        if (auto* w = qobject_cast<TPickerForm*>(QApplication::activeModalWidget())) {
            // Stopped before Act, because Act can turn the event loop (dialogs, simulated mouse
            // input) and a running timer would start it a second time. Deletion is deferred since
            // this code runs inside the timer's own signal.
            timer->stop();
            timer->deleteLater();
            Act(w);
        }
    });
    timer->start();
}

class Picker : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Set_Units(Linear_Meters, XY_UTM_Meters, XY_UTM_Meters);
        ex1 = AddBorehole("EX-1", 100, 200, 10, 50);
        ex2 = AddBorehole("EX-2", 500, 800, 12, 60);
        ex3 = AddBorehole("EX-3", 900, 300, 8, 40);
        Sql("INSERT INTO StratType (Name, GValue, Background) VALUES ('Sand', 1, 255), ('Shale', 2, 65280)");
        Sql("INSERT INTO LithType (Name, GValue, Background) VALUES ('Clay', 1, 255), ('Gravel', 2, 65280)");
        // EX-2 gets no stratigraphy on purpose: it is the borehole that lacks the datum in the
        // hanging test. The other two have a gap between Sand's base at 10 and Shale's top at 12,
        // so the two contacts can be told apart.
        for (int bh : {ex1, ex3}) {
            Sql("INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) SELECT " + std::to_string(bh) +
                ", 0, 10, StratTypeId FROM StratType WHERE Name = 'Sand'");
            Sql("INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) SELECT " + std::to_string(bh) +
                ", 12, 30, StratTypeId FROM StratType WHERE Name = 'Shale'");
        }
        Open();
        // The picker works on the global dmf, so the fixture's own database takes its place for
        // the test and TearDown restores the earlier pointer before the base class cleans up.
        old_dmf = dmf;
        dmf = dm.get();
        // The section runs from EX-1 to EX-3, about 806 long (800 across, 100 up). EX-2 is not on
        // it, which is why the stratigraphy grid has two rows.
        Write_Opt_String(nullptr, "SECLOC", "XY_LIST", " 100 200 900 300");
        // With this on, command 529 works on lttStrat; with it off, the same command resolves to
        // lttZerezIviri.
        Write_Opt_Bool(nullptr, "STRAT_TYPE", "TABLE", true);
        Install_Picker_Window();
    }
    void TearDown() override
    {
        Set_Picker_Window(nullptr);
        dmf = old_dmf;
        DmfFixture::TearDown();
    }
    // Gives one line per interval as "BhId|StratTypeId|Depth1|Depth2". The fixed order lets two
    // whole dumps be compared to show that nothing was written.
    std::string Strat_Rows()
    {
        return Sqlite3(db, "SELECT BhId, StratTypeId, Depth1, Depth2 FROM Stratigraphy ORDER BY BhId, Depth1;").out;
    }
    // Builds the picker from the command's layer type and processes the command. The result is
    // true when the window was opened and closed, false when a check stopped the run before it.
    bool Run(int Command)
    {
        TPicker picker(Picker_Layer_Of(Command));
        return picker.Process(Command, nullptr);
    }
    int ex1 = 0, ex2 = 0, ex3 = 0;
    Tdmf* old_dmf = nullptr;
};

TEST_F(Picker, ThreeCommandRowsPickTheirLayerTypes)
{
    TCommand_Registry r;
    Section_Commands::Register_Commands(r);
    for (int command : {528, 529, 781}) EXPECT_NE(r.Find(command), nullptr) << command;
    EXPECT_EQ(Picker_Layer_Of(528), lttLith);
    EXPECT_EQ(Picker_Layer_Of(529), lttStrat);
    EXPECT_EQ(Picker_Layer_Of(781), lttZerezIviri);
    // The answer for 529 is looked up at each call, so changing the option is enough to change it.
    Write_Opt_Bool(nullptr, "STRAT_TYPE", "TABLE", false);
    EXPECT_EQ(Picker_Layer_Of(529), lttZerezIviri);
}

TEST_F(Picker, TheCloseQuestionTakesScriptedAnswers)
{
    const std::string before = Strat_Rows();
    std::string caption;
    std::vector<std::string> grid_row;
    When_Picker_Shown([&](TPickerForm* w) {
        caption = w->windowTitle().toStdString();
        ASSERT_EQ(w->Grid->rowCount(), 2);
        // Column 0 is the borehole, then each formation takes a top and a base: Sand in 1 and 2,
        // Shale in 3 and 4.
        for (int c = 0; c < w->Grid->columnCount(); ++c) grid_row.push_back(w->Grid->item(0, c)->text().toStdString());
        // Shale's top in EX-1, typed.
        w->Grid->item(0, 3)->setText("15");
        EXPECT_TRUE(w->Modified);
        // Cancel keeps the window; Save without adjustments writes and closes.
        dialogs.Expect(TDialogKind::dkTask, "What would you like to do with your changes?", mrCancel);
        // The expected question has to be scripted before the click, because the click raises it
        // and returns only after it is answered.
        w->Exit_Button->click();
        EXPECT_TRUE(w->isVisible());
        // Answer 41 saves the rows as they stand; other tests answer 31, which drops the changes.
        dialogs.Expect(TDialogKind::dkTask, "What would you like to do with your changes?", 41);
        w->Exit_Button->click();
    });
    EXPECT_TRUE(Run(529));
    dialogs.Verify();
    EXPECT_EQ(caption, "Stratigraphy Contact Picker");
    EXPECT_EQ(grid_row, (std::vector<std::string>{"EX-1", "0.00", "10.00", "12.00", "30.00"}));
    const std::string after = Strat_Rows();
    EXPECT_NE(after, before);
    // Type 2 is Shale, the second row inserted. Its top went from 12 to the typed 15 and its base
    // kept 30; the next check shows that EX-3's Shale was left alone.
    EXPECT_NE(after.find(std::to_string(ex1) + "|2|15.0|30.0"), std::string::npos) << after;
    EXPECT_NE(after.find(std::to_string(ex3) + "|2|12.0|30.0"), std::string::npos) << after;
}

TEST_F(Picker, TheLithologyPickerTakesTwoClicksAndNoSavesNothing)
{
    std::string caption;
    std::vector<std::string> row;
    When_Picker_Shown([&](TPickerForm* w) {
        caption = w->windowTitle().toStdString();
        // Two clicks at EX-1's column (the section's start, its collar at elevation 10): 6, then 2 below it.
        const int px = w->X_To_Pixel(0);
        // Exaggerated, a pixel is a few centimetres of depth.
        ASSERT_TRUE(w->Apply_Exaggeration("100"));
        // The clicks are given as elevations, collar minus depth: 10 - 6 = 4 and 10 - 2 = 8. The
        // deeper one comes first, yet the row must read top 2 and base 6, so the order of the
        // clicks must not matter.
        w->Pick_At(px, w->Y_To_Pixel(10 - 6));
        w->Pick_At(px, w->Y_To_Pixel(10 - 2));
        ASSERT_EQ(w->Grid->rowCount(), 1);
        for (int c = 0; c < 5; ++c) row.push_back(w->Grid->item(0, c)->text().toStdString());
        dialogs.Expect(TDialogKind::dkMessage, "Copy/overwrite changes to main database?", mrNo);
        w->Exit_Button->click();
    });
    EXPECT_TRUE(Run(528));
    dialogs.Verify();
    EXPECT_EQ(caption, "Lithologic Interval Picker");
    ASSERT_EQ(row.size(), 5u);
    EXPECT_EQ(row[1], "EX-1");
    double top = 0, base = 0;
    ASSERT_TRUE(Read_Depth_Cell(row[2], top));
    ASSERT_TRUE(Read_Depth_Cell(row[3], base));
    // A depth picked by mouse is only as fine as one pixel, hence a tolerance instead of an exact
    // value.
    EXPECT_NEAR(top, 2, 0.05);
    EXPECT_NEAR(base, 6, 0.05);
    EXPECT_EQ(row[4], "Clay");
    // The picked row existed in the grid, but answering No must leave the main table empty.
    EXPECT_EQ(Count("SELECT count(*) FROM Lithology"), 0);
}

TEST_F(Picker, AStratigraphyButtonSaveClearsTheModifiedFlag)
{
    // Starts from a copy of the current hooks so that the others keep working, and changes just
    // the table editor. The earlier set is put back after the run because the hooks outlive this
    // test.
    TMenu_Dialogs hooks = Menu_Dialogs();
    int edited = 0;
    // Stands in for the type table's editor: counts its calls and reports success each time, since
    // the count is raised before it is compared.
    hooks.Edit_Layer_Type_Table = [&](TLayerTrackType, std::string&) { return ++edited > 0; };
    const TMenu_Dialogs old = Set_Menu_Dialogs(hooks);
    bool modified_after = true;
    When_Picker_Shown([&](TPickerForm* w) {
        // Row 1 is EX-3 and column 2 is Sand's base, so the base moves from 10 to 11.
        w->Grid->item(1, 2)->setText("11");
        dialogs.Expect(TDialogKind::dkTask, "What would you like to do with your changes?", 41);
        w->Stratigraphy_Button->click();
        modified_after = w->Modified;
        // The grid is read again: the saved value shows.
        EXPECT_EQ(w->Grid->item(1, 2)->text().toStdString(), "11.00");
        // Exaggerations at or below 0 are refused.
        EXPECT_FALSE(w->Apply_Exaggeration("0"));
        EXPECT_FALSE(w->Apply_Exaggeration("-2"));
        EXPECT_FALSE(w->Apply_Exaggeration("x"));
        // The refused entries "0", "-2" and "x" must leave the factor as it was, not merely return
        // false.
        EXPECT_DOUBLE_EQ(w->VertExag, 1);
        EXPECT_TRUE(w->Apply_Exaggeration("2.5"));
        EXPECT_DOUBLE_EQ(w->VertExag, 2.5);
        // No question is scripted for this click: the save cleared the flag and changing the
        // exaggeration does not set it again, so the window closes directly.
        w->Exit_Button->click();
    });
    EXPECT_TRUE(Run(529));
    Set_Menu_Dialogs(old);
    dialogs.Verify();
    EXPECT_FALSE(modified_after);
    EXPECT_EQ(edited, 1);
    EXPECT_NE(Strat_Rows().find(std::to_string(ex3) + "|1|0.0|11.0"), std::string::npos) << Strat_Rows();
}

TEST_F(Picker, PastedCellsAreDiscardedOnRequest)
{
    const std::string before = Strat_Rows();
    std::vector<std::string> pasted, copied;
    When_Picker_Shown([&](TPickerForm* w) {
        // A tab parts the cells and a line break ends the row. The thousands commas are there to
        // be kept in the grid but dropped on copying.
        QApplication::clipboard()->setText("1,005\t1,020\r\n");
        // Pasting starts at the current cell, so the two values land in columns 1 and 2 of EX-3's
        // row.
        w->Grid->setCurrentCell(1, 1);
        w->Paste_Clipboard();
        EXPECT_TRUE(w->Modified);
        pasted = {w->Grid->item(1, 1)->text().toStdString(), w->Grid->item(1, 2)->text().toStdString()};
        w->Grid->setRangeSelected(QTableWidgetSelectionRange(1, 1, 1, 2), true);
        w->Copy_Selection();
        copied = {QApplication::clipboard()->text().toStdString()};
        dialogs.Expect(TDialogKind::dkTask, "What would you like to do with your changes?", 31);
        w->Exit_Button->click();
    });
    EXPECT_TRUE(Run(529));
    dialogs.Verify();
    EXPECT_EQ(pasted, (std::vector<std::string>{"1,005", "1,020"}));
    // The cells still show "1,005" and "1,020", while the copied text has plain numbers with the
    // same tab and line end.
    EXPECT_EQ(copied, (std::vector<std::string>{"1005\t1020\r\n"}));
    EXPECT_EQ(Strat_Rows(), before);
}

TEST_F(Picker, ZoomEntriesSetBothFactorsAndDownAddsARow)
{
    std::vector<std::string> shown;
    double x = 0, y = 0, zoom_x = 0, zoom_y = 0;
    int rows = 0, numbered = 0;
    When_Picker_Shown([&](TPickerForm* w) {
        w->Zoom_List->setCurrentText("400%");
        x = w->XZoom;
        y = w->YZoom;
        // This entry multiplies the present zoom: 400% times 0.75 gives the 300% expected below.
        // The text is read back because the list then shows the resulting percentage and not the
        // entry chosen.
        w->Zoom_List->setCurrentText("- (0.75)");
        shown.push_back(w->Zoom_List->currentText().toStdString());
        // A dragged rectangle half as wide and a quarter as tall as the visible area: both
        // factors take the smaller fit, 2.
        const QSize view = w->Scroll->viewport()->size();
        w->Zoom_To(QRect(0, 0, view.width() / 2, view.height() / 4));
        zoom_x = w->XZoom;
        zoom_y = w->YZoom;
        shown.push_back(w->Zoom_List->currentText().toStdString());
        w->Grid->setFocus();
        // Down adds a row only from the last one, so the cursor is put there first. The key is
        // sent straight to the grid and handled before sendEvent returns, so the new count can be
        // read at once.
        w->Grid->setCurrentCell(w->Grid->rowCount() - 1, 1);
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(w->Grid, &down);
        rows = w->Grid->rowCount();
        // An added row has no borehole name; its first cell holds its row number, 3 after the two
        // existing rows.
        numbered = w->Grid->item(rows - 1, 0)->text().toInt();
        dialogs.Expect(TDialogKind::dkTask, "What would you like to do with your changes?", 31);
        w->Exit_Button->click();
    });
    EXPECT_TRUE(Run(529));
    dialogs.Verify();
    EXPECT_DOUBLE_EQ(x, 4);
    EXPECT_DOUBLE_EQ(y, 4);
    // Halving the view in whole pixels can make the fit slightly more than 2, hence the tolerance.
    // The two factors must still be exactly equal.
    EXPECT_NEAR(zoom_x, 2, 0.02);
    EXPECT_DOUBLE_EQ(zoom_y, zoom_x);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "300%");
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(numbered, 3);
}

TEST_F(Picker, ADatumMissingFromABoreholeStopsTheHangingPicker)
{
    // Puts EX-2 on the section between the other two, so a borehole without Shale takes part.
    Write_Opt_String(nullptr, "SECLOC", "XY_LIST", " 100 200 500 800 900 300");
    Write_Opt_Int(nullptr, "PICK_CONTACTS", "VERTICAL_ALIGNMENT", 2);
    Write_Opt_String(nullptr, "PICK_CONTACTS", "DATUM_INDEX", "Shale");
    // No action on the window is queued here: cancelling this question must end the run before the
    // picker opens.
    dialogs.Expect(TDialogKind::dkTask, "The selected stratigraphic datum is missing from these boreholes:", mrCancel);
    EXPECT_FALSE(Run(529));
    dialogs.Verify();
    const std::string text = dialogs.Asked().back().Text;
    EXPECT_NE(text.find("EX-2"), std::string::npos) << text;
    // Only the boreholes that lack the datum may be named; EX-1 has Shale.
    EXPECT_EQ(text.find("EX-1"), std::string::npos) << text;
    // Without a datum nothing is hung and the picker opens.
    Write_Opt_String(nullptr, "PICK_CONTACTS", "DATUM_INDEX", "");
    When_Picker_Shown([](TPickerForm* w) { w->Exit_Button->click(); });
    EXPECT_TRUE(Run(529));
}

TEST_F(Picker, OneBoreholeOrAForbiddenBackgroundIsReported)
{
    // A section from EX-1 to a point one unit away in each direction; the other two boreholes are
    // hundreds of units off, so fewer than two remain.
    Write_Opt_String(nullptr, "SECLOC", "XY_LIST", " 100 200 101 201");
    dialogs.Expect(TDialogKind::dkTask, "At least two boreholes are required to use the Lithology Picker program.  Please", mrCancel);
    EXPECT_FALSE(Run(528));
    dialogs.Verify();

    // An empty text means the combination is allowed. The two reasons are independent: the first
    // argument brings in the hanging one, the second the spacing one, and (1, 2) gives both,
    // parted by a blank line.
    EXPECT_EQ(TPicker::Background_Refusal(0, 0), "");
    EXPECT_EQ(TPicker::Background_Refusal(1, 2),
              "- It is not possible to \"hang\" logs in combination with a Background Section.\r\r- Only "
              "proportionally-spaced logs can be plotted in combination with a Background Section.");
    EXPECT_EQ(TPicker::Background_Refusal(0, 1),
              "- Only proportionally-spaced logs can be plotted in combination with a Background Section.");
}

TEST_F(Picker, TheShippedPicturesLoadWithTheirSizeAndClearColour)
{
    // Not shipped in the fixture's tables folder: no pictures, and the picker still picks.
    EXPECT_TRUE(Load_Resource_Picture("PROJECT_DIMENSIONS").isNull());
    EXPECT_TRUE(Load_Transparent_Resource_Bitmap("ARROW_01").isNull());
    When_Picker_Shown([&](TPickerForm* w) {
        EXPECT_TRUE(w->Arrow.isNull());
        // Picks without an arrow picture loaded. The pick must still count as a change, which the
        // question on closing shows.
        w->Pick_At(w->X_To_Pixel(0), w->Y_To_Pixel(5));
        dialogs.Expect(TDialogKind::dkMessage, "Copy/overwrite changes to main database?", mrNo);
        w->Exit_Button->click();
    });
    EXPECT_TRUE(Run(528));

    // From here on the pictures can be found. This must stay after the run above, which needs them
    // absent.
    dna->Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
    EXPECT_EQ(Load_Resource_Picture("PROJECT_DIMENSIONS").size(), QSize(212, 160));
    const QImage zoom = Load_Resource_Picture("ZOOM");
    // Asserted, not just expected, because the pixel reads below need an image of this size.
    ASSERT_EQ(zoom.size(), QSize(32, 32));
    EXPECT_TRUE(zoom.hasAlphaChannel());
    EXPECT_EQ(qAlpha(zoom.pixel(0, 0)), 0);
    // The lens's rim around the hot spot (12, 12).
    EXPECT_EQ(zoom.pixel(12, 3), qRgba(0, 0, 0, 255));
    const QImage arrow = Load_Transparent_Resource_Bitmap("ARROW_01");
    ASSERT_EQ(arrow.size(), QSize(24, 13));
    // The bottom-left pixel's colour is clear wherever it is; the arrow's body is not.
    EXPECT_EQ(qAlpha(arrow.pixel(0, 12)), 0);
    EXPECT_EQ(qAlpha(arrow.pixel(23, 0)), 0);
    EXPECT_EQ(qAlpha(arrow.pixel(12, 6)), 255);
    EXPECT_EQ(qAlpha(arrow.pixel(22, 6)), 255);

    // The picker marks a pick with the arrow, its right edge on the borehole's axis and its
    // middle at the pick; the zoom mode shows the magnifier.
    QRgb marked = 0, beside = 0;
    Qt::CursorShape zoom_shape = Qt::ArrowCursor;
    When_Picker_Shown([&](TPickerForm* w) {
        ASSERT_EQ(w->Arrow.size(), QSize(24, 13));
        w->Zoom_Button->click();
        zoom_shape = w->Image->cursor().shape();
        // The second click leaves zoom mode again, so that the pick below is made in the normal
        // mode.
        w->Zoom_Button->click();
        // At EX-3, the section's end, where the whole arrow lies inside the image.
        const int px = w->X_To_Pixel(std::hypot(800.0, 100.0)), py = w->Y_To_Pixel(5);
        w->Pick_At(px, py);
        // The arrow is 24 wide and ends at px, so px - 12 is the middle of its body. The second
        // sample lies right of the axis and 8 above the pick, beyond half the arrow's 13 rows, so
        // it must not have the arrow's colour.
        marked = w->Bitmap.pixel(px - 12, py);
        beside = w->Bitmap.pixel(px + 6, py - 8);
        dialogs.Expect(TDialogKind::dkMessage, "Copy/overwrite changes to main database?", mrNo);
        w->Exit_Button->click();
    });
    EXPECT_TRUE(Run(528));
    dialogs.Verify();
    EXPECT_EQ(zoom_shape, Qt::BitmapCursor);
    EXPECT_EQ(marked, qRgb(230, 20, 20));
    EXPECT_NE(beside, qRgb(230, 20, 20));
}

TEST_F(Picker, DataRowsAreBandedByTheKindsColours)
{
    struct Case {
        int Command;
        QRgb First_Row;
    };
    for (const Case& c : {Case{529, qRgb(0xDD, 0xDD, 0xFF)}, Case{528, qRgb(0xDD, 0xFF, 0xDD)}}) {
        std::vector<QRgb> rows;
        When_Picker_Shown([&](TPickerForm* w) {
            // The current cell is kept in column 0 and the selection cleared, so that neither the
            // focus mark nor the highlight covers the band colour sampled in column 1.
            w->Grid->setCurrentCell(0, 0);
            w->Grid->clearSelection();
            const QImage shot = w->Grid->viewport()->grab().toImage();
            for (int r = 0; r < std::min(2, w->Grid->rowCount()); ++r) {
                // visualRect gives viewport coordinates, the same as those of the grabbed picture.
                // The sample is taken 3 pixels in from the corner, clear of the grid lines.
                const QRect cell = w->Grid->visualRect(w->Grid->model()->index(r, 1));
                rows.push_back(shot.pixel(cell.left() + 3, cell.top() + 3));
            }
            w->Exit_Button->click();
        });
        EXPECT_TRUE(Run(c.Command));
        ASSERT_FALSE(rows.empty()) << c.Command;
        EXPECT_EQ(rows[0], c.First_Row) << c.Command;
        // The number of rows depends on the command, so the white second band is checked only
        // where a second row exists.
        if (rows.size() > 1) {
            EXPECT_EQ(rows[1], qRgb(255, 255, 255)) << c.Command;
        }
    }
    dialogs.Verify();
}

TEST_F(Picker, TheZoomRectangleIsDrawnWhileDraggedAndGoneAfterRelease)
{
    // A QRect built from two points includes both corners, so right() is 120 and bottom() is 80,
    // the very pixels of the outline tested below.
    const QRect band(QPoint(20, 20), QPoint(120, 80));
    int differing = 0, off_band = 0, not_black = 0;
    bool bare_after = false, zoomed = false, click_bare = false;
    int mode_while = 0, mode_after = 0;
    When_Picker_Shown([&](TPickerForm* w) {
        w->Zoom_Button->click();
        QTest::mousePress(w->Image, Qt::LeftButton, {}, band.topLeft());
        QTest::mouseMove(w->Image, band.bottomRight());
        mode_while = w->CurrentMode;
        // The band may be drawn on the shown copy only, never into Bitmap, so the differences
        // between the two are the band itself. Both sides need the same format, as QImage's ==
        // also compares formats.
        const QImage shown = w->Image->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), w->Bitmap.size());
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                // A band pixel over something already black doesn't differ and is not counted.
                // That is why the test asks for more than 0 differences and not for the outline's
                // full length.
                if (shown.pixel(x, y) == w->Bitmap.pixel(x, y)) continue;
                ++differing;
                const bool on_outline = band.contains(x, y) && (x == band.left() || x == band.right() ||
                                                                y == band.top() || y == band.bottom());
                if (!on_outline) ++off_band;
                if (shown.pixel(x, y) != qRgb(0, 0, 0)) ++not_black;
            }
        const double before = w->XZoom;
        QTest::mouseRelease(w->Image, Qt::LeftButton, {}, band.bottomRight());
        mode_after = w->CurrentMode;
        // Releasing must do three things together: change the zoom, release the button and bring
        // back the cross cursor for picking.
        zoomed = w->XZoom != before && !w->Zoom_Button->isChecked() && w->Image->cursor().shape() == Qt::CrossCursor;
        bare_after = w->Image->pixmap().toImage().convertToFormat(QImage::Format_RGB32) == w->Bitmap;
        // A click without a drag zooms nowhere and leaves no band.
        const double kept = w->XZoom;
        w->Zoom_Button->click();
        QTest::mousePress(w->Image, Qt::LeftButton, {}, QPoint(30, 30));
        QTest::mouseRelease(w->Image, Qt::LeftButton, {}, QPoint(30, 30));
        // Press and release at one point enclose no area, so the factor must stay exactly the same
        // while the mode still returns to 1.
        click_bare = w->XZoom == kept && w->CurrentMode == 1 &&
                     w->Image->pixmap().toImage().convertToFormat(QImage::Format_RGB32) == w->Bitmap;
        w->Exit_Button->click();
    });
    EXPECT_TRUE(Run(529));
    EXPECT_EQ(mode_while, 3);
    EXPECT_GT(differing, 0);
    EXPECT_EQ(off_band, 0);
    EXPECT_EQ(not_black, 0);
    EXPECT_EQ(mode_after, 1);
    EXPECT_TRUE(zoomed);
    EXPECT_TRUE(bare_after);
    EXPECT_TRUE(click_bare);
}

}  // namespace
