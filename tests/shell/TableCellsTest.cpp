// Table page cells on the example project: the kind each dictionary field gets, colour and
// pattern cells as painted (a negative colour is black, an empty one plain text, a pattern as
// wide as its fill percentage), the symbol, colour and memo editors, the raster image chooser
// that asks before replacing a project file of the same name, the lookup double-click, and
// pick-list fields whose typed values join the project's lookup lists; the current cell's
// ellipsis button, the focus rectangle, and the row menu whose Delete asks before it deletes.

#include "tests/shell/Example_Project_Env.h"
#include "tests/common/Outside_Tools.h"
#include "tests/platform/DbTestUtil.h"

#include "manager/ui/AbstractDbBob.h"
#include "manager/ui/DbBob.h"
#include "manager/ui/DbBob_Cells.h"
#include "database/DictData.h"
#include "Frames/Menu_Dialogs.h"
#include "platform/DataSetModel.h"
#include "platform/DialogScript.h"
#include "platform/FDQuery.h"
#include "platform/Field.h"
#include "settings/ui/Edit_Text_Dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPainter>
#include <QTableView>
#include <QTimer>

#include <filesystem>
#include <memory>

namespace {

// A table page over a query of its own, so a test can choose the rows, read the fields through q
// and paint or select a cell by field name. The constructor prepares the fields, opens the query
// through RefreshDataset and only then builds the grid's columns.
class TTest_Page : public TAbstractDbBob {
public:
    // Type tables have no tab of their own: their grid keeps the model's columns.
    TTest_Page(TFDConnection& c, const std::string& table, const std::string& where = "", bool tab = true) : q(&c), name(table)
    {
        // The where text is appended as it stands, so it must start with a space; it may equally
        // be an ORDER BY clause.
        q.SetSQL("SELECT * FROM " + table + where);
        // The fields are prepared while the query is still closed; RefreshDataset below opens it.
        if (dmDict) dmDict->CreatePersistentFields(table, q);
        if (!tab)
            for (int i = 0; i < q.Fields().Count(); ++i) q.Fields()[i].SetVisible(true);
        // Called from a constructor, this runs the version of this class, even if a class derived
        // from it had another.
        RefreshDataset();
        if (tab) CreateGridColumns(true);
    }
    void RefreshDataset() override
    {
        // An open query is left as it is, so calling this again does not read the table anew. A
        // test that changes rows by SQL has to close and open q itself.
        if (!q.Active()) q.Open();
        Set_Table(name, &q);
    }
    // The cell of a field in the first row, painted alone into an image.
    QImage Paint(const char* field, int width = 100, int height = 20, int row = 0, QStyle::State state = QStyle::State_Enabled)
    {
        QImage image(width, height, QImage::Format_RGB32);
        // Green marks what the delegate leaves unpainted, so a pixel found black or in the band
        // colour was really painted.
        image.fill(Qt::green);
        QPainter p(&image);
        QStyleOptionViewItem o;
        o.rect = QRect(0, 0, width, height);
        o.palette = Grid->palette();
        // By default the cell is neither selected nor focused, so no highlight mixes into the
        // colours a test samples.
        o.state = state;
        const QModelIndex i = Model->index(row, Model->ColumnOfField(q.FindField(field)));
        Grid->itemDelegate()->paint(&p, o, i);
        return image;
    }
    void Select(const char* field, int row = 0) { Grid->setCurrentIndex(Model->index(row, Model->ColumnOfField(q.FindField(field)))); }
    TFDQuery q;
    std::string name;
};

// Both events are delivered directly, so a dialog opened by the click has been answered and closed
// when this returns. The point is in the widget's own coordinates; for a grid cell that means the
// viewport, not the grid. The release names no button as still held.
void Click(QWidget* w, const QPoint& at)
{
    const QPointF global = w->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// The fixture opens the example project with batch mode off, because a batch run asks nothing and
// these tests depend on the questions and choosers being shown.
class Table_Cells : public Example_Project_Env {
protected:
    void SetUp() override
    {
        Example_Project_Env::SetUp();
        dna->Set_Batch_Mode(false);
        Open_Example();
    }
    // Answers are queued with Expect before the action that asks for them, in the order in which
    // the dialogs appear.
    TScriptedDialogs dialogs;
};

}  // namespace

TEST_F(Table_Cells, DictionaryFieldsGetTheirKinds)
{
    TTest_Page types(dm->dmConnection, "LithType", "", false);
    TTest_Page places(dm->dmConnection, "Location");
    struct Case {
        TTest_Page& page;
        const char* field;
        TCell_Kind kind;
    };
    // Each case refers to one of the two pages above rather than copying it. A field that is
    // missing stops the test before its kind is asked for.
    for (const Case& c : {Case{types, "PatternTypeId", TCell_Kind::Pattern}, Case{types, "Background", TCell_Kind::Colour},
                          Case{types, "ShowInLegend", TCell_Kind::Boolean}, Case{types, "Name", TCell_Kind::Plain},
                          Case{places, "Color", TCell_Kind::Colour}, Case{places, "SymbolTypeId", TCell_Kind::Symbol},
                          Case{places, "Comments", TCell_Kind::Wide_Memo}}) {
        const TField* f = c.page.q.FindField(c.field);
        ASSERT_NE(f, nullptr) << c.field;
        EXPECT_EQ(Cell_Kind(f), c.kind) << c.field;
    }
    // A lookup cell has no button although it is not typed freely: it opens its type table by a
    // double-click, as a later test shows.
    EXPECT_TRUE(Has_Edit_Button(TCell_Kind::Symbol));
    EXPECT_FALSE(Has_Edit_Button(TCell_Kind::Lookup));
    EXPECT_FALSE(Has_Edit_Button(TCell_Kind::Plain));
}

TEST_F(Table_Cells, ColourAndPatternCellsAsPainted)
{
    // There is no WHERE, so whichever row comes first has these values.
    dm->dmConnection.ExecSQL("UPDATE LithType SET Background = -1, Foreground = NULL, PatternTypeId = 1, PatternThick = -1, FillPercent = 50");
    TTest_Page page(dm->dmConnection, "LithType", " ORDER BY LithTypeId", false);
    // The band colour differs from the green fill and from black, so each of the three outcomes
    // can be told apart by one pixel.
    page.odd_color = QColor(10, 20, 30);
    ASSERT_GE(page.q.RecordCount(), 1);
    ASSERT_EQ(Cell_Kind(page.q.FindField("Background")), TCell_Kind::Colour);
    // The value must still be negative when read back, otherwise the black pixel below would prove
    // nothing about negative colours.
    ASSERT_EQ(page.q.FieldByName("Background").AsInteger(), -1);
    const QImage black = page.Paint("Background");
    EXPECT_EQ(black.pixelColor(50, 10), QColor(Qt::black)) << "a negative colour is black";
    const QImage empty = page.Paint("Foreground");
    EXPECT_EQ(empty.pixelColor(98, 10), page.odd_color) << "an empty colour cell is plain text on the band";

    // Record 1 is odd: the band colour shows right of the half the pattern covers.
    const QImage pattern = page.Paint("PatternTypeId");
    // Half of a 100 pixel cell is 50, so the pattern takes columns 0 to 49 and both samples, at 75
    // and 95, lie outside it.
    EXPECT_EQ(pattern.pixelColor(75, 10), page.odd_color);
    EXPECT_EQ(pattern.pixelColor(95, 10), page.odd_color);
    // One pixel unlike the band is enough, since the place of the pattern's strokes is not fixed
    // here. The search covers x from 1 to 48 and y from 1 to 18, leaving out the outermost pixels
    // so that a border alone does not count as a pattern.
    bool drawn = false;
    for (int x = 1; x < 49 && !drawn; ++x)
        for (int y = 1; y < 19 && !drawn; ++y) drawn = pattern.pixelColor(x, y) != page.odd_color;
    EXPECT_TRUE(drawn) << "the left half carries the pattern";

    struct Case {
        const char* percent;
        int width;
    };
    // Of 100 pixels, 50 percent gives 50 and 33 gives 33. A missing value, one above 100 and a
    // negative one all give the full width of 100.
    for (const Case& c : {Case{"50", 50}, Case{"33", 33}, Case{"NULL", 100}, Case{"250", 100}, Case{"-5", 100}}) {
        dm->dmConnection.ExecSQL(std::string("UPDATE LithType SET FillPercent = ") + c.percent);
        // The query keeps the rows it has read, so it is opened again to see the new percentage.
        page.q.Close();
        page.q.Open();
        EXPECT_EQ(Pattern_Fill_Width(100, page.q.FindField("FillPercent"), &page.q, 0), c.width) << c.percent;
    }
    EXPECT_EQ(Pattern_Fill_Width(100, nullptr, &page.q, 0), 100) << "a table without FillPercent";
}

TEST_F(Table_Cells, TheSymbolEditorOnAnEmptyCellStoresSymbolFourteenInBlack)
{
    // The colour starts at 255 so that the 0 found later must have been written by the symbol
    // editor and was not there before.
    dm->dmConnection.ExecSQL("UPDATE Location SET SymbolTypeId = NULL, Color = 255 WHERE Name = 'EX-1'");
    TTest_Page page(dm->dmConnection, "Location", " WHERE Name = 'EX-1'");
    page.Select("SymbolTypeId");
    // The timer is set before the click because the editor is modal and blocks the call; it fires
    // inside the dialog's own event loop. The dialog is rejected, so the values checked below do
    // not depend on accepting it. An ASSERT in here leaves only the lambda, not the test.
    QTimer::singleShot(0, [] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        static_cast<QDialog*>(w)->reject();
    });
    page.GridEditButtonClick();
    EXPECT_EQ(page.q.FieldByName("SymbolTypeId").AsInteger(), 14);
    EXPECT_EQ(page.q.FieldByName("Color").AsInteger(), 0);

    // The colour chooser starts at the value and writes what is chosen.
    page.Select("Color");
    TDialogAnswer chosen;
    chosen.ModalResult = mrOk;
    chosen.Color = 0x00FF00;
    dialogs.Expect(TDialogKind::dkColor, "", chosen);
    page.GridEditButtonClick();
    EXPECT_EQ(page.q.FieldByName("Color").AsInteger(), 0x00FF00);
    // Until Post the new colour exists only in the record being edited; the SQL query below reads
    // the table itself.
    page.q.Post();
    EXPECT_EQ(dm->dmConnection.ExecSQLScalar("SELECT Color FROM Location WHERE Name = 'EX-1'").AsInteger(), 0x00FF00);
    dialogs.Verify();
}

TEST_F(Table_Cells, AnOutsideImageReplacesAProjectFileOfItsNameOnlyWhenTheUserSaysSo)
{
    namespace fs = std::filesystem;
    const int bh = dm->dmConnection.ExecSQLScalar("SELECT BhId FROM Location WHERE Name = 'EX-1'").AsInteger();
    dm->dmConnection.ExecSQL("INSERT INTO BitmapType (Name) VALUES ('Scan')");
    // The highest id is that of the type just inserted.
    const int type = dm->dmConnection.ExecSQLScalar("SELECT MAX(BitmapTypeId) FROM BitmapType").AsInteger();
    dm->dmConnection.ExecSQL("INSERT INTO Bitmap (BhId, BitmapTypeId, Depth1, Depth2, Filename) VALUES (:b, :t, 0, 10, 'old.png')",
                             {TVariant(bh), TVariant(type)});
    // The page is opened after the insert, so its first row is available to select.
    TTest_Page page(dm->dmConnection, "Bitmap");
    const TField* file = page.q.FindField("Filename");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(Cell_Kind(file), TCell_Kind::Bitmap_File);
    // This folder lies beside the project's files, not among them. The closing slash is needed
    // because file names are appended directly.
    const std::string outside = tmp.dir() + "elsewhere/";
    fs::create_directories(outside);
    // The two files share a name but not their content, so reading the project's copy tells which
    // of them survived.
    Write_Bytes(outside + "log.png", "new image");
    Write_Bytes(folder + "log.png", "the project's own image");
    page.Select("Filename");

    // Queues the file chooser's answer only. It must come before the queued answer to the replace
    // question, as the chooser is shown first.
    auto choose = [&] {
        TDialogAnswer a;
        a.ModalResult = mrOk;
        a.Value = outside + "log.png";
        a.Files = {a.Value};
        dialogs.Expect(TDialogKind::dkOpenFile, "", a);
    };
    choose();
    // With No, neither the project's file nor the field may change: the field keeps "old.png".
    dialogs.Expect(TDialogKind::dkMessage, "already has a file named \"log.png\"", mrNo);
    page.GridEditButtonClick();
    EXPECT_EQ(Read_Bytes(folder + "log.png"), "the project's own image");
    EXPECT_EQ(page.q.FieldByName("Filename").AsString(), "old.png");

    choose();
    // With Yes, the file is overwritten and the field takes the bare name "log.png", without the
    // outside path.
    dialogs.Expect(TDialogKind::dkMessage, "already has a file named \"log.png\"", mrYes);
    page.GridEditButtonClick();
    EXPECT_EQ(Read_Bytes(folder + "log.png"), "new image");
    EXPECT_EQ(page.q.FieldByName("Filename").AsString(), "log.png");
    EXPECT_TRUE(log.Has("Error: The raster log calibrator is not built yet."));
    // Drops the unposted edit, so the next choice starts again from the stored row.
    page.q.Cancel();
    page.Select("Filename");

    // A file that is new to the project is copied in without a question.
    Write_Bytes(outside + "fresh.png", "fresh");
    // No message is queued with this answer, so a replace question here would find no scripted
    // reply.
    TDialogAnswer a;
    a.ModalResult = mrOk;
    a.Value = outside + "fresh.png";
    a.Files = {a.Value};
    dialogs.Expect(TDialogKind::dkOpenFile, "", a);
    page.GridEditButtonClick();
    EXPECT_EQ(Read_Bytes(folder + "fresh.png"), "fresh");
    EXPECT_EQ(page.q.FieldByName("Filename").AsString(), "fresh.png");
    dialogs.Verify();
}

TEST_F(Table_Cells, ALookupCellOpensItsTypeTableAndTakesTheChosenKey)
{
    // The scalar is the first row's value, so descending order gives the type with the highest id,
    // whatever it is called.
    const int sand = dm->dmConnection.ExecSQLScalar("SELECT LithTypeId FROM LithType ORDER BY LithTypeId DESC").AsInteger();
    const std::string sand_name = dm->dmConnection.ExecSQLScalar("SELECT Name FROM LithType WHERE LithTypeId = :i", {TVariant(sand)}).AsString();
    const int ex1 = dm->dmConnection.ExecSQLScalar("SELECT BhId FROM Location WHERE Name = 'EX-1'").AsInteger();
    dm->GoToBorehole(ex1);
    // This is the program's own page class, which finds its dataset from the table name, in place
    // of the test page used elsewhere.
    TDbBob page;
    page.SetTableName("Lithology");
    ASSERT_NE(page.DataSet(), nullptr);
    page.RefreshDataset();
    TDataSet& q = *page.DataSet();
    TField* lookup = nullptr;
    // The loop does not stop at a match, so with several lookup fields the last one would be used.
    for (int i = 0; i < q.Fields().Count(); ++i)
        if (q.Fields()[i].Lookup()) lookup = &q.Fields()[i];
    ASSERT_NE(lookup, nullptr) << "the lithology type is a lookup field";
    page.Grid->setCurrentIndex(page.Model->index(0, page.Model->ColumnOfField(lookup)));
    std::string offered;
    // Starting from a copy of the present hooks replaces just this one. The earlier set is put
    // back right after the double-click, since the lambda refers to locals that end with the test.
    TMenu_Dialogs hooks = Menu_Dialogs();
    // The name goes both ways: it arrives as the text shown in the cell and leaves as the chosen
    // type's name; returning true accepts the choice.
    hooks.Edit_Layer_Type_Table = [&](TLayerTrackType kind, std::string& name) {
        EXPECT_EQ(kind, lttLith);
        offered = name;
        name = sand_name;
        return true;
    };
    const TMenu_Dialogs before = Set_Menu_Dialogs(hooks);
    // Read before the double-click, which changes the text of the lookup.
    const std::string shown = lookup->AsString();
    page.GridDblClick();
    Set_Menu_Dialogs(before);
    EXPECT_EQ(offered, shown) << "the cell's text is preselected";
    // The lookup field only shows the name; the id is stored in the field that KeyFields names, so
    // the chosen name must have been turned back into its id.
    EXPECT_EQ(q.FieldByName(lookup->KeyFields()).AsInteger(), sand);
    // The change is left in an open edit and not posted yet.
    EXPECT_NE(q.State(), dsBrowse);
}

TEST_F(Table_Cells, APickListFieldOffersItsListAndKeepsTheValuesTyped)
{
    TFDConnection& c = dm->dmConnection;
    // The values go in as zeta, alpha, so the order checked below comes from sorting and not from
    // the inserts.
    c.ExecSQL("INSERT INTO LookupLists (TableName, FieldName, ListValue) VALUES ('Location', 'Name', 'zeta'), ('Location', 'Name', 'alpha')");
    TTest_Page page(c, "Location", " WHERE Name = 'EX-1'");
    TField& names = page.q.FieldByName("Name");
    names.SetTag(5);
    // The constructor built the columns with the field's earlier tag, so they are built again now
    // that it has changed.
    page.CreateGridColumns(true);
    ASSERT_NE(page.Pick_List(&names), nullptr);
    EXPECT_EQ(*page.Pick_List(&names), (std::vector<std::string>{"alpha", "zeta"}));
    // A field without a list gives a null pointer, not an empty list.
    EXPECT_EQ(page.Pick_List(page.q.FindField("Easting")), nullptr);

    const QModelIndex cell = page.Model->index(0, page.Model->ColumnOfField(&names));
    QWidget host;
    // The editor is declared after its parent and so destroyed first, which keeps the parent from
    // deleting it a second time.
    std::unique_ptr<QWidget> editor(page.Grid->itemDelegate()->createEditor(&host, QStyleOptionViewItem(), cell));
    auto* box = qobject_cast<QComboBox*>(editor.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count(), 2);
    EXPECT_TRUE(box->isEditable());

    // Leaving the cell adds its value to the list; leaving it twice must not add it twice. "EX-1"
    // comes before "alpha" because capitals sort ahead of small letters.
    page.GridColExit(cell);
    page.GridColExit(cell);
    EXPECT_EQ(*page.Pick_List(&names), (std::vector<std::string>{"EX-1", "alpha", "zeta"})) << "once, in order";
    page.SaveTabSettings();
    // Two inserted values and the typed one make 3, so saving neither loses nor doubles the older
    // ones.
    EXPECT_EQ(c.ExecSQLScalar("SELECT Count(*) FROM LookupLists WHERE TableName = 'Location' AND FieldName = 'Name'").AsInteger(), 3);
    EXPECT_EQ(c.ExecSQLScalar("SELECT Count(*) FROM LookupLists WHERE ListValue = 'EX-1'").AsInteger(), 1);
}

TEST_F(Table_Cells, TypingOnAWideMemoCellOpensTheMemoEditor)
{
    TTest_Page page(dm->dmConnection, "Location", " WHERE Name = 'EX-1'");
    page.Select("Comments");
    ASSERT_EQ(Cell_Kind(page.Selected_Field()), TCell_Kind::Wide_Memo);
    std::string title;
    // Runs inside the memo editor's event loop while GridKeyDown is still waiting; the title is
    // kept now because the dialog is gone afterwards.
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<TEditTextDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        title = d->windowTitle().toStdString();
        d->Editor->Memo->setPlainText("typed");
        d->btnOk->click();
    });
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_TRUE(page.GridKeyDown(&a));
    EXPECT_EQ(title, "Editing Location." + page.q.FieldByName("Comments").DisplayLabel());
    EXPECT_EQ(page.q.FieldByName("Comments").AsString(), "typed");
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    EXPECT_FALSE(page.GridKeyDown(&left)) << "moving keys move";
    // This event carries the text "c" too, so having text is not enough to open the editor: with
    // Ctrl held the key is left to the grid.
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "c");
    EXPECT_FALSE(page.GridKeyDown(&copy));
    page.Select("Name");
    EXPECT_FALSE(page.GridKeyDown(&a)) << "other cells edit as they type";
    page.q.Cancel();
}

TEST_F(Table_Cells, TheCurrentCellsEllipsisButtonOpensItsEditorOnItsRow)
{
    TTest_Page page(dm->dmConnection, "Location", " ORDER BY Name");
    ASSERT_GE(page.q.RecordCount(), 2);
    page.resize(900, 300);
    // The cell's rectangle is known only once the grid has been laid out, hence the size and the
    // show.
    page.show();
    // Rows count from 0, so this is the second borehole by name. The name is kept to find the row
    // by SQL afterwards.
    const std::string second = page.q.ViewValue(1, page.q.FieldByName("Name")).AsString();
    page.Select("Color", 1);
    const QRect cell = page.Grid->visualRect(page.Grid->currentIndex());
    ASSERT_FALSE(cell.isEmpty());
    const QRect button = Edit_Button_Rect(cell);
    // The button sits flush with the cell's right edge and leaves room to its left, where the next
    // click goes.
    EXPECT_EQ(button.right(), cell.right());
    EXPECT_LT(button.width(), cell.width());

    // Off the button the click only selects.
    Click(page.Grid->viewport(), QPoint(cell.left() + 2, cell.center().y()));
    EXPECT_TRUE(dialogs.Asked().empty());

    TDialogAnswer chosen;
    chosen.ModalResult = mrOk;
    chosen.Color = 0x123456;
    dialogs.Expect(TDialogKind::dkColor, "", chosen);
    Click(page.Grid->viewport(), button.center());
    dialogs.Verify();
    ASSERT_NE(page.q.State(), dsBrowse);
    page.q.Post();
    EXPECT_EQ(dm->dmConnection.ExecSQLScalar("SELECT Color FROM Location WHERE Name = :n", {TVariant(second)}).AsInteger(), 0x123456)
        << "the row the grid shows as current";

    // A typed cell has no button.
    page.Select("Name", 1);
    const QRect name = page.Grid->visualRect(page.Grid->currentIndex());
    // Three pixels from the right edge is where an ellipsis button would be; the count stays at
    // the one colour chooser already asked for.
    Click(page.Grid->viewport(), QPoint(name.right() - 3, name.center().y()));
    EXPECT_EQ(dialogs.Asked().size(), 1u);
}

TEST_F(Table_Cells, TheFocusRectangleFollowsTheGridsSelectionRule)
{
    // With every background black, a pixel of another colour along the top edge can only belong to
    // the focus rectangle.
    dm->dmConnection.ExecSQL("UPDATE LithType SET Background = -1");
    TTest_Page page(dm->dmConnection, "LithType", " ORDER BY LithTypeId", false);
    page.Grid->setCurrentIndex(page.Model->index(0, page.Model->ColumnOfField(page.q.FindField("Name"))));
    const auto framed = [&](QStyle::State state) {
        const QImage image = page.Paint("Background", 100, 20, 0, QStyle::State_Enabled | state);
        bool edge = false;
        // One differing pixel is enough, so a dotted line counts as well; the ten columns at
        // either end are left out.
        for (int x = 10; x < 90; ++x) edge = edge || image.pixelColor(x, 0) != QColor(Qt::black);
        EXPECT_EQ(image.pixelColor(50, 10), QColor(Qt::black));
        return edge;
    };
    struct Case {
        QStyle::State state;
        bool always, rows, expected;
    };
    const QStyle::State sel = QStyle::State_Selected, focus = QStyle::State_HasFocus;
    // A selected cell is framed when it has the focus, or without it when Always_Show_Selection is
    // set. Selecting whole rows takes the frame away even from a focused cell, and focus without
    // selection gives none even with Always_Show_Selection.
    for (const Case& c : {Case{sel | focus, false, false, true}, Case{sel, false, false, false}, Case{sel, true, false, true},
                          Case{sel | focus, false, true, false}, Case{focus, true, false, false}}) {
        page.Always_Show_Selection = c.always;
        page.Grid->setSelectionBehavior(c.rows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
        EXPECT_EQ(framed(c.state), c.expected) << int(c.state) << " always " << c.always << " rows " << c.rows;
    }
}

TEST_F(Table_Cells, TheRowMenuDeletesTheCurrentRowOnceConfirmed)
{
    // The rows are counted by a separate program that opens the database file, so it sees what was
    // really stored and not the page's own view.
    REQUIRE_TOOL("sqlite3");
    TTest_Page page(dm->dmConnection, "Lithology", " ORDER BY LithId");
    ASSERT_GE(page.q.RecordCount(), 3);
    ASSERT_NE(page.Popup, nullptr);
    // Lists a menu as text: "-" is a visible separator, "(-)" a hidden one, and a hidden entry
    // gets " (hidden)" after its caption.
    const auto texts = [](QMenu* m) {
        std::vector<std::string> r;
        for (QAction* a : m->actions())
            r.push_back(a->isSeparator() ? (a->isVisible() ? "-" : "(-)") : a->text().toStdString() + (a->isVisible() ? "" : " (hidden)"));
        return r;
    };
    EXPECT_EQ(texts(page.Popup), (std::vector<std::string>{"Cu&t", "&Copy", "&Paste", "Delete", "&Undo", "(-)", "Rows", "(-)",
                                                            "Edit Data as Datasheet", "-"}));
    // Position 6 is "Rows" in the list just checked, counting separators and hidden entries; an
    // entry added before it shifts the number.
    QMenu* rows = page.Popup->actions()[6]->menu();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(texts(rows), (std::vector<std::string>{"&Insert", "&Delete", "-", "Go-to", "Sort ... (hidden)"}));
    ASSERT_NE(rows->actions()[3]->menu(), nullptr);
    EXPECT_EQ(texts(rows->actions()[3]->menu()), (std::vector<std::string>{"&First", "&Last"}));

    const std::string db = folder + "Example_Project.sqlite";
    const auto sqlite = [&](const std::string& sql) {
        const TProgramResult r = RunProgram("sqlite3", {db, sql});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    };
    // The program's output ends with a line break, which is why the counts below are compared with
    // "0\n" and "1\n"; stoi ignores it.
    const std::string before = sqlite("SELECT COUNT(*) FROM Lithology");
    // The ids are read before deleting, because row positions shift afterwards.
    const int second = page.q.ViewValue(1, page.q.FieldByName("LithId")).AsInteger();
    const std::string third = std::to_string(page.q.ViewValue(2, page.q.FieldByName("LithId")).AsInteger());
    page.Select("Depth1", 1);
    dialogs.Expect(TDialogKind::dkMessage, "Delete record?", mrCancel);
    page.cmdDataSetDelete->trigger();
    EXPECT_EQ(sqlite("SELECT COUNT(*) FROM Lithology"), before) << "cancelled";

    dialogs.Expect(TDialogKind::dkMessage, "Delete record?", mrOk);
    page.cmdDataSetDelete->trigger();
    dialogs.Verify();
    EXPECT_EQ(sqlite("SELECT COUNT(*) FROM Lithology WHERE LithId = " + std::to_string(second)), "0\n");
    // The next row must still be there, which would fail if the deletion had hit the neighbour of
    // the current row.
    EXPECT_EQ(sqlite("SELECT COUNT(*) FROM Lithology WHERE LithId = " + third), "1\n");
    EXPECT_EQ(std::stoi(sqlite("SELECT COUNT(*) FROM Lithology")), std::stoi(before) - 1);
}

TEST_F(Table_Cells, DeleteWorksInTheCellEditorOnly)
{
    TTest_Page page(dm->dmConnection, "Location", " WHERE Name = 'EX-1'");
    page.resize(900, 300);
    page.show();
    page.Select("Name");
    // The update handler is called by hand, so the action's state is current when it is checked.
    page.cmdDeleteUpdate();
    EXPECT_FALSE(page.cmdEditDelete->isEnabled()) << "no cell editor";
    // Opened by the action itself, the editor loses its whole text.
    page.cmdDeleteExecute();
    QLineEdit* editor = page.Cell_Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "");
    page.cmdDeleteUpdate();
    EXPECT_TRUE(page.cmdEditDelete->isEnabled());
    // In an open editor without a selection, one character goes.
    editor->setText("EX-9");
    // The cursor stands between "X" and "-", and the character after it goes: "EX-9" becomes
    // "EX9". Deleting backwards would have given "E-9".
    editor->setCursorPosition(2);
    page.cmdDeleteExecute();
    EXPECT_EQ(editor->text(), "EX9");
}
