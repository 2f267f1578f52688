// Table page cells on the example project: the kind each dictionary field gets, colour and
// pattern cells as painted (a negative colour is black, an empty one plain text, a pattern as
// wide as its fill percentage), the symbol, colour and memo editors, the raster image chooser
// that asks before replacing a project file of the same name, the lookup double-click, and
// pick-list fields whose typed values join the project's lookup lists.

#include "tests/shell/Example_Project_Env.h"

#include "boreholes/ui/AbstractDbBob.h"
#include "boreholes/ui/DbBob.h"
#include "boreholes/ui/DbBob_Cells.h"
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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPainter>
#include <QTableView>
#include <QTimer>

#include <filesystem>
#include <memory>

namespace {

class TTest_Page : public TAbstractDbBob {
public:
    // Type tables have no tab of their own: their grid keeps the model's columns.
    TTest_Page(TFDConnection& c, const std::string& table, const std::string& where = "", bool tab = true) : q(&c), name(table)
    {
        q.SetSQL("SELECT * FROM " + table + where);
        if (dmDict) dmDict->CreatePersistentFields(table, q);
        if (!tab)
            for (int i = 0; i < q.Fields().Count(); ++i) q.Fields()[i].SetVisible(true);
        RefreshDataset();
        if (tab) CreateGridColumns(true);
    }
    void RefreshDataset() override
    {
        if (!q.Active()) q.Open();
        Set_Table(name, &q);
    }
    // The cell of a field in the first row, painted alone into an image.
    QImage Paint(const char* field, int width = 100, int height = 20, int row = 0)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::green);
        QPainter p(&image);
        QStyleOptionViewItem o;
        o.rect = QRect(0, 0, width, height);
        o.palette = Grid->palette();
        o.state = QStyle::State_Enabled;
        const QModelIndex i = Model->index(row, Model->ColumnOfField(q.FindField(field)));
        Grid->itemDelegate()->paint(&p, o, i);
        return image;
    }
    void Select(const char* field, int row = 0) { Grid->setCurrentIndex(Model->index(row, Model->ColumnOfField(q.FindField(field)))); }
    TFDQuery q;
    std::string name;
};

class Table_Cells : public Example_Project_Env {
protected:
    void SetUp() override
    {
        Example_Project_Env::SetUp();
        dna->Set_Batch_Mode(false);
        Open_Example();
    }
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
    for (const Case& c : {Case{types, "PatternTypeId", TCell_Kind::Pattern}, Case{types, "Background", TCell_Kind::Colour},
                          Case{types, "ShowInLegend", TCell_Kind::Boolean}, Case{types, "Name", TCell_Kind::Plain},
                          Case{places, "Color", TCell_Kind::Colour}, Case{places, "SymbolTypeId", TCell_Kind::Symbol},
                          Case{places, "Comments", TCell_Kind::Wide_Memo}}) {
        const TField* f = c.page.q.FindField(c.field);
        ASSERT_NE(f, nullptr) << c.field;
        EXPECT_EQ(Cell_Kind(f), c.kind) << c.field;
    }
    EXPECT_TRUE(Has_Edit_Button(TCell_Kind::Symbol));
    EXPECT_FALSE(Has_Edit_Button(TCell_Kind::Lookup));
    EXPECT_FALSE(Has_Edit_Button(TCell_Kind::Plain));
}

TEST_F(Table_Cells, ColourAndPatternCellsAsPainted)
{
    dm->dmConnection.ExecSQL("UPDATE LithType SET Background = -1, Foreground = NULL, PatternTypeId = 1, PatternThick = -1, FillPercent = 50");
    TTest_Page page(dm->dmConnection, "LithType", " ORDER BY LithTypeId", false);
    page.odd_color = QColor(10, 20, 30);
    ASSERT_GE(page.q.RecordCount(), 1);
    ASSERT_EQ(Cell_Kind(page.q.FindField("Background")), TCell_Kind::Colour);
    ASSERT_EQ(page.q.FieldByName("Background").AsInteger(), -1);
    const QImage black = page.Paint("Background");
    EXPECT_EQ(black.pixelColor(50, 10), QColor(Qt::black)) << "a negative colour is black";
    const QImage empty = page.Paint("Foreground");
    EXPECT_EQ(empty.pixelColor(98, 10), page.odd_color) << "an empty colour cell is plain text on the band";

    // Record 1 is odd: the band colour shows right of the half the pattern covers.
    const QImage pattern = page.Paint("PatternTypeId");
    EXPECT_EQ(pattern.pixelColor(75, 10), page.odd_color);
    EXPECT_EQ(pattern.pixelColor(95, 10), page.odd_color);
    bool drawn = false;
    for (int x = 1; x < 49 && !drawn; ++x)
        for (int y = 1; y < 19 && !drawn; ++y) drawn = pattern.pixelColor(x, y) != page.odd_color;
    EXPECT_TRUE(drawn) << "the left half carries the pattern";

    struct Case {
        const char* percent;
        int width;
    };
    for (const Case& c : {Case{"50", 50}, Case{"33", 33}, Case{"NULL", 100}, Case{"250", 100}, Case{"-5", 100}}) {
        dm->dmConnection.ExecSQL(std::string("UPDATE LithType SET FillPercent = ") + c.percent);
        page.q.Close();
        page.q.Open();
        EXPECT_EQ(Pattern_Fill_Width(100, page.q.FindField("FillPercent"), &page.q, 0), c.width) << c.percent;
    }
    EXPECT_EQ(Pattern_Fill_Width(100, nullptr, &page.q, 0), 100) << "a table without FillPercent";
}

TEST_F(Table_Cells, TheSymbolEditorOnAnEmptyCellStoresSymbolFourteenInBlack)
{
    dm->dmConnection.ExecSQL("UPDATE Location SET SymbolTypeId = NULL, Color = 255 WHERE Name = 'EX-1'");
    TTest_Page page(dm->dmConnection, "Location", " WHERE Name = 'EX-1'");
    page.Select("SymbolTypeId");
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
    page.q.Post();
    EXPECT_EQ(dm->dmConnection.ExecSQLScalar("SELECT Color FROM Location WHERE Name = 'EX-1'").AsInteger(), 0x00FF00);
    dialogs.Verify();
}

TEST_F(Table_Cells, AnOutsideImageReplacesAProjectFileOfItsNameOnlyWhenTheUserSaysSo)
{
    namespace fs = std::filesystem;
    const int bh = dm->dmConnection.ExecSQLScalar("SELECT BhId FROM Location WHERE Name = 'EX-1'").AsInteger();
    dm->dmConnection.ExecSQL("INSERT INTO BitmapType (Name) VALUES ('Scan')");
    const int type = dm->dmConnection.ExecSQLScalar("SELECT MAX(BitmapTypeId) FROM BitmapType").AsInteger();
    dm->dmConnection.ExecSQL("INSERT INTO Bitmap (BhId, BitmapTypeId, Depth1, Depth2, Filename) VALUES (:b, :t, 0, 10, 'old.png')",
                             {TVariant(bh), TVariant(type)});
    TTest_Page page(dm->dmConnection, "Bitmap");
    const TField* file = page.q.FindField("Filename");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(Cell_Kind(file), TCell_Kind::Bitmap_File);
    const std::string outside = tmp.dir() + "elsewhere/";
    fs::create_directories(outside);
    Write_Bytes(outside + "log.png", "new image");
    Write_Bytes(folder + "log.png", "the project's own image");
    page.Select("Filename");

    auto choose = [&] {
        TDialogAnswer a;
        a.ModalResult = mrOk;
        a.Value = outside + "log.png";
        a.Files = {a.Value};
        dialogs.Expect(TDialogKind::dkOpenFile, "", a);
    };
    choose();
    dialogs.Expect(TDialogKind::dkMessage, "already has a file named \"log.png\"", mrNo);
    page.GridEditButtonClick();
    EXPECT_EQ(Read_Bytes(folder + "log.png"), "the project's own image");
    EXPECT_EQ(page.q.FieldByName("Filename").AsString(), "old.png");

    choose();
    dialogs.Expect(TDialogKind::dkMessage, "already has a file named \"log.png\"", mrYes);
    page.GridEditButtonClick();
    EXPECT_EQ(Read_Bytes(folder + "log.png"), "new image");
    EXPECT_EQ(page.q.FieldByName("Filename").AsString(), "log.png");
    EXPECT_TRUE(log.Has("Error: The raster log calibrator is not built yet."));
    page.q.Cancel();
    page.Select("Filename");

    // A file that is new to the project is copied in without a question.
    Write_Bytes(outside + "fresh.png", "fresh");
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
    const int sand = dm->dmConnection.ExecSQLScalar("SELECT LithTypeId FROM LithType ORDER BY LithTypeId DESC").AsInteger();
    const std::string sand_name = dm->dmConnection.ExecSQLScalar("SELECT Name FROM LithType WHERE LithTypeId = :i", {TVariant(sand)}).AsString();
    const int ex1 = dm->dmConnection.ExecSQLScalar("SELECT BhId FROM Location WHERE Name = 'EX-1'").AsInteger();
    dm->GoToBorehole(ex1);
    TDbBob page;
    page.SetTableName("Lithology");
    ASSERT_NE(page.DataSet(), nullptr);
    page.RefreshDataset();
    TDataSet& q = *page.DataSet();
    TField* lookup = nullptr;
    for (int i = 0; i < q.Fields().Count(); ++i)
        if (q.Fields()[i].Lookup()) lookup = &q.Fields()[i];
    ASSERT_NE(lookup, nullptr) << "the lithology type is a lookup field";
    page.Grid->setCurrentIndex(page.Model->index(0, page.Model->ColumnOfField(lookup)));
    std::string offered;
    TMenu_Dialogs hooks = Menu_Dialogs();
    hooks.Edit_Layer_Type_Table = [&](TLayerTrackType kind, std::string& name) {
        EXPECT_EQ(kind, lttLith);
        offered = name;
        name = sand_name;
        return true;
    };
    const TMenu_Dialogs before = Set_Menu_Dialogs(hooks);
    const std::string shown = lookup->AsString();
    page.GridDblClick();
    Set_Menu_Dialogs(before);
    EXPECT_EQ(offered, shown) << "the cell's text is preselected";
    EXPECT_EQ(q.FieldByName(lookup->KeyFields()).AsInteger(), sand);
    EXPECT_NE(q.State(), dsBrowse);
}

TEST_F(Table_Cells, APickListFieldOffersItsListAndKeepsTheValuesTyped)
{
    TFDConnection& c = dm->dmConnection;
    c.ExecSQL("INSERT INTO LookupLists (TableName, FieldName, ListValue) VALUES ('Location', 'Name', 'zeta'), ('Location', 'Name', 'alpha')");
    TTest_Page page(c, "Location", " WHERE Name = 'EX-1'");
    TField& names = page.q.FieldByName("Name");
    names.SetTag(5);
    page.CreateGridColumns(true);
    ASSERT_NE(page.Pick_List(&names), nullptr);
    EXPECT_EQ(*page.Pick_List(&names), (std::vector<std::string>{"alpha", "zeta"}));
    EXPECT_EQ(page.Pick_List(page.q.FindField("Easting")), nullptr);

    const QModelIndex cell = page.Model->index(0, page.Model->ColumnOfField(&names));
    QWidget host;
    std::unique_ptr<QWidget> editor(page.Grid->itemDelegate()->createEditor(&host, QStyleOptionViewItem(), cell));
    auto* box = qobject_cast<QComboBox*>(editor.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count(), 2);
    EXPECT_TRUE(box->isEditable());

    page.GridColExit(cell);
    page.GridColExit(cell);
    EXPECT_EQ(*page.Pick_List(&names), (std::vector<std::string>{"EX-1", "alpha", "zeta"})) << "once, in order";
    page.SaveTabSettings();
    EXPECT_EQ(c.ExecSQLScalar("SELECT Count(*) FROM LookupLists WHERE TableName = 'Location' AND FieldName = 'Name'").AsInteger(), 3);
    EXPECT_EQ(c.ExecSQLScalar("SELECT Count(*) FROM LookupLists WHERE ListValue = 'EX-1'").AsInteger(), 1);
}

TEST_F(Table_Cells, TypingOnAWideMemoCellOpensTheMemoEditor)
{
    TTest_Page page(dm->dmConnection, "Location", " WHERE Name = 'EX-1'");
    page.Select("Comments");
    ASSERT_EQ(Cell_Kind(page.Selected_Field()), TCell_Kind::Wide_Memo);
    std::string title;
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
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "c");
    EXPECT_FALSE(page.GridKeyDown(&copy));
    page.Select("Name");
    EXPECT_FALSE(page.GridKeyDown(&a)) << "other cells edit as they type";
    page.q.Cancel();
}
