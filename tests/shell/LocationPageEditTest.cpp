// The Location page as the user edits it: typed collar values reach the Location row (as the
// sqlite3 program reads it) and mark its XYZ values out of date, Escape cancels, the collar
// decimals follow the units; the symbol buttons follow SymbolTypeId and GEIcon and their
// pickers write the record; and the optional-field pages are built from the dictionary's
// Location tab columns.

#include "tests/shell/Borehole_Manager_Env.h"

#include "manager/ui/BM.h"
#include "manager/BM_Registry.h"
#include "manager/ui/Location_Page.h"
#include "manager/ui/OtherCoords.h"
#include "core/CoordServices.h"
#include "commands/Launch_Command.h"
#include "database/DictData.h"
#include "database/OptLocFieldsDlg.h"
#include "plot2d/ui/Item_Dialogs.h"
#include "tests/common/Outside_Tools.h"
#include "tests/core/DialogRecorder.h"
#include "commands/ui/History_Frame.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>

TEST(Location_Page_Rules, RasterNamesIconsAndOptionalWidths)
{
    struct Icon_Name {
        bool null;
        int icon;
        const char* file;
    };
    for (const Icon_Name& c : {Icon_Name{true, 5, "0001.bmp"}, Icon_Name{false, 0, "0001.bmp"},
                               Icon_Name{false, -3, "0001.bmp"}, Icon_Name{false, 7, "0007.bmp"},
                               Icon_Name{false, 1234, "1234.bmp"}})
        EXPECT_EQ(GE_Symbol_File_Name(c.null, c.icon), c.file) << c.icon;

    struct Icon_File {
        const char* file;
        int index;
        bool ok;
        int icon;
    };
    // The number before the first point wins over the picker's index; a name without a point is refused.
    for (const Icon_File& c : {Icon_File{"0007.bmp", 12, true, 7}, Icon_File{"7.x.bmp", 12, true, 7},
                               Icon_File{"flag.bmp", 12, true, 12}, Icon_File{".bmp", 12, true, 12},
                               Icon_File{"0007", 12, false, -1}}) {
        int icon = -1;
        EXPECT_EQ(GE_Icon_Of_File(c.file, c.index, icon), c.ok) << c.file;
        EXPECT_EQ(icon, c.icon) << c.file;
    }

    struct Width {
        const char* type;
        int column;
        int want;
    };
    // Easting 120 wide; 0 means anchored to the right edge.
    for (const Width& c : {Width{"String", 50, 400}, Width{"String", 51, 0}, Width{"Memo", 16, 400},
                           Width{"Integer", -1, 60}, Width{"Float", -1, 120}})
        EXPECT_EQ(Optional_Edit_Width(c.type, c.column, 120), c.want) << c.type << " " << c.column;
    EXPECT_EQ(Optional_List_Width(60), 240);
    EXPECT_EQ(Optional_List_Width(50), 400);
}

namespace {

class Location_Page_Edit : public Borehole_Manager_Env {
protected:
    void SetUp() override
    {
        Borehole_Manager_Env::SetUp();
        ex1 = Id_Of("EX-1");
        ex2 = Id_Of("EX-2");
    }
    int Id_Of(const std::string& Name)
    {
        return dm->dmConnection.ExecSQLScalar("SELECT BhId FROM Location WHERE Name = :n", {TVariant(Name)}).AsInteger();
    }
    std::string Sqlite3(const std::string& Sql)
    {
        std::string out = Borehole_Manager_Env::Sqlite3(Sql);
        if (!out.empty() && out.back() == '\n') out.pop_back();
        return out;
    }
    // Keys as the user types them; the edit's own text is replaced.
    static void Type(QWidget* Edit, const QString& Text)
    {
        if (auto* e = qobject_cast<QLineEdit*>(Edit)) e->selectAll();
        if (Text.isEmpty()) Key(Edit, Qt::Key_Backspace);
        for (QChar ch : Text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(Edit, &press);
        }
    }
    static void Key(QWidget* Edit, int Key)
    {
        QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier);
        QApplication::sendEvent(Edit, &press);
    }
    TLocation_Page& Page() { return TLocation_Page::Of(*bm); }
    int ex1 = -1, ex2 = -1;
};

// The optional-field page of a group, or null.
QWidget* Group_Page(QTabWidget* PC2, const QString& Group)
{
    for (int i = 3; i < PC2->count(); ++i)
        if (PC2->tabText(i) == Group) return PC2->widget(i);
    return nullptr;
}

}  // namespace

TEST_F(Location_Page_Edit, TypedCollarValuesPostAndMarkTheXYZValuesOutOfDate)
{
    REQUIRE_TOOL("sqlite3");
    TDialog_Recorder dialogs;
    dm->dmConnection.ExecSQL("UPDATE Location SET NeedXYZCalc = 0, CollarElevation = 1613.25");
    dm->GoToBorehole(ex1);
    dm->SetLocData(ex1);
    TLocation_Page& page = Page();
    ASSERT_TRUE(page.Easting->isEnabled());
    EXPECT_TRUE(page.lblNeedsXYZCalc->isHidden());

    Type(page.Easting, "500123.25");
    Key(page.Easting, Qt::Key_Return);
    EXPECT_EQ(dm->qLocData.State(), dsEdit);
    EXPECT_TRUE(dm->qLocData.FieldByName("NeedXYZCalc").AsBoolean());
    EXPECT_FALSE(page.lblNeedsXYZCalc->isHidden());
    // A blank collar elevation is stored as null.
    Type(page.Collar_Elevation, "");
    Key(page.Collar_Elevation, Qt::Key_Return);
    Type(page.Comments, "Logged twice");
    // Moving to another borehole posts.
    dm->GoToBorehole(ex2);
    ASSERT_EQ(dm->Current_Log(), ex2);
    const std::string where = " FROM Location WHERE BhId = " + std::to_string(ex1);
    EXPECT_EQ(Sqlite3("SELECT Easting, NeedXYZCalc, CollarElevation IS NULL, Comments" + where), "500123.25|1|1|Logged twice");
    // Other coordinates the user left alone stay as they were.
    EXPECT_EQ(Sqlite3("SELECT dd_lat IS NULL, dd_lon IS NULL" + where), "1|1");
    EXPECT_EQ(Sqlite3("SELECT NeedXYZCalc FROM Location WHERE BhId = " + std::to_string(ex2)), "0");

    // Text that is no number is refused and the field keeps its value.
    dna->Set_Batch_Mode(false);
    Type(page.Total_Depth, "deep");
    Key(page.Total_Depth, Qt::Key_Return);
    dna->Set_Batch_Mode(true);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].Text, "'deep' is not a valid floating point value");
    EXPECT_DOUBLE_EQ(dm->qLocData.FieldByName("TotalDepth").AsFloat(), 120.0);
    EXPECT_EQ(page.Total_Depth->text().toStdString(), "120.00");

    // Escape cancels the pending edits of the record and of the list; the edits show the stored values.
    ASSERT_EQ(page.Borehole_Name->text().toStdString(), "EX-2");
    Type(page.Northing, "1");
    Key(page.Northing, Qt::Key_Return);
    Type(page.Borehole_Name, "EX-2 renamed");
    EXPECT_EQ(dm->qLocData.FieldByName("Northing").AsFloat(), 1.0);
    Key(page.Northing, Qt::Key_Escape);
    EXPECT_EQ(dm->qLocData.State(), dsBrowse);
    EXPECT_EQ(dm->qLocNames.State(), dsBrowse);
    EXPECT_EQ(page.Northing->text().remove(QLocale().groupSeparator()).toStdString(), "4400180.00");
    EXPECT_EQ(page.Borehole_Name->text().toStdString(), "EX-2");
    EXPECT_TRUE(page.lblNeedsXYZCalc->isHidden());

    // A changed other coordinate puts the record into edit and is written with it.
    page.OtherCoords->frLonLat->SetCoord({-105.5, 39.5});
    page.OtherCoords->DoCoordChange();
    EXPECT_EQ(dm->qLocData.State(), dsEdit);
    dm->GoToBorehole(ex1);
    const std::string ex2_row = " FROM Location WHERE BhId = " + std::to_string(ex2);
    EXPECT_EQ(Sqlite3("SELECT Name, Northing, NeedXYZCalc, dd_lon, dd_lat" + ex2_row), "EX-2|4400180.0|0|-105.5|39.5");
}

TEST_F(Location_Page_Edit, TheNameEditsTheListRow)
{
    REQUIRE_TOOL("sqlite3");
    TDialog_Recorder dialogs;
    dm->GoToBorehole(ex2);
    TLocation_Page& page = Page();
    ASSERT_EQ(page.Borehole_Name->text().toStdString(), "EX-2");
    Type(page.Borehole_Name, "EX-2B");
    Key(page.Borehole_Name, Qt::Key_Return);
    dm->qLocNames.Post();
    EXPECT_EQ(Sqlite3("SELECT Name FROM Location WHERE BhId = " + std::to_string(ex2)), "EX-2B");
}

TEST_F(Location_Page_Edit, CollarDecimalsAreOneForFeetAndTwoForMeters)
{
    TDialog_Recorder dialogs;
    ASSERT_EQ(Decimals_Feet, 1);
    ASSERT_EQ(Decimals_Meters, 2);
    dm->GoToBorehole(ex2);
    TLocation_Page& page = Page();
    struct Case {
        TVN_Units z, xy;
        const char* depth;
        const char* easting;
    };
    for (const Case& c : {Case{Linear_Feet, XY_UTM_Feet, "120.0", "500350.0"}, Case{Linear_Meters, XY_UTM_Meters, "120.00", "500350.00"}}) {
        Project->SetZUnits(c.z);
        Project->SetXYUnits(c.xy);
        ASSERT_TRUE(Run_BM_Operation(BM_Operation::Set_Collar_Units, *bm));
        EXPECT_EQ(page.Total_Depth->text().toStdString(), c.depth);
        EXPECT_EQ(page.Easting->text().remove(QLocale().groupSeparator()).toStdString(), c.easting);
    }
}

TEST_F(Location_Page_Edit, SymbolButtonsFollowTheRecordAndThePickersWriteIt)
{
    TDialog_Recorder dialogs;
    // EX-1 has no vector symbol and a GEIcon of 0; EX-2 symbol 22 and icon 3.
    dm->dmConnection.ExecSQL("UPDATE Location SET SymbolTypeId = NULL, GEIcon = 0, NeedXYZCalc = 1 WHERE BhId = :b", {TVariant(ex1)});
    dm->dmConnection.ExecSQL("UPDATE Location SET SymbolTypeId = 22, Color = 255, GEIcon = 3, NeedXYZCalc = 1 WHERE BhId = :b",
                             {TVariant(ex2)});
    TLocation_Page& page = Page();
    dm->GoToBorehole(ex2);
    dm->SetLocData(ex2);
    EXPECT_EQ(page.Symbol_Button->property("Symbol").toInt(), 22);
    EXPECT_EQ(page.Symbol_Button->property("Symbol_Color").toInt(), 255);
    EXPECT_TRUE(page.GE_Symbol_Button->property("Symbol_File").toString().endsWith("/0003.bmp"));
    EXPECT_FALSE(page.lblNeedsXYZCalc->isHidden());

    // Without a vector symbol: symbol 14 in colour 0 and no label, though NeedXYZCalc is set.
    dm->GoToBorehole(ex1);
    dm->SetLocData(ex1);
    EXPECT_EQ(page.Symbol_Button->property("Symbol").toInt(), 14);
    EXPECT_EQ(page.Symbol_Button->property("Symbol_Color").toInt(), 0);
    EXPECT_TRUE(page.lblNeedsXYZCalc->isHidden());
    EXPECT_TRUE(page.GE_Symbol_Button->property("Symbol_File").toString().endsWith("/0001.bmp"));

    TItem_Dialogs hooks = Item_Dialogs();
    int picked_from = -1;
    std::string picked_file;
    hooks.Select_Symbol = [&](const std::string&, std::int32_t& Number, TColor& Color) {
        picked_from = Number;
        Number = 31;
        Color = 0x00FF00;
        return true;
    };
    hooks.Choose_Raster_Symbol = [&](const std::string&, std::int32_t& Index, std::string& File) {
        Index = 12;
        File = picked_file;
        return true;
    };
    const TItem_Dialogs old = Set_Item_Dialogs(hooks);
    page.Symbol_Button->click();
    EXPECT_EQ(picked_from, 14);
    EXPECT_EQ(dm->qLocData.State(), dsEdit);
    EXPECT_EQ(dm->qLocData.FieldByName("SymbolTypeId").AsInteger(), 31);
    EXPECT_EQ(dm->qLocData.FieldByName("Color").AsInteger(), 0x00FF00);
    EXPECT_EQ(page.Symbol_Button->property("Symbol").toInt(), 31);

    // The number before the point counts, not the picker's index; a name without a point is refused.
    picked_file = "0007.bmp";
    page.GE_Symbol_Button->click();
    EXPECT_EQ(dm->qLocData.FieldByName("GEIcon").AsInteger(), 7);
    EXPECT_TRUE(page.GE_Symbol_Button->property("Symbol_File").toString().endsWith("/0007.bmp"));
    picked_file = "0009";
    page.GE_Symbol_Button->click();
    EXPECT_EQ(dm->qLocData.FieldByName("GEIcon").AsInteger(), 7);
    const std::vector<std::string> lines = vn->History->Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("Invalid filename for icon.  Expecting a name like '0001.bmp'") != std::string::npos; }));
    Set_Item_Dialogs(old);
    dm->qLocData.Cancel();
}

TEST_F(Location_Page_Edit, TheOpenedExampleShowsItsOptionalFieldPages)
{
    REQUIRE_TOOL("sqlite3");
    TDialog_Recorder dialogs;
    dm->dmConnection.ExecSQL("UPDATE Location SET SymbolTypeId = 9, GEIcon = 4 WHERE BhId = :b", {TVariant(ex1)});
    dm->GoToBorehole(ex1);
    dm->SetLocData(ex1);
    TLocation_Page& page = Page();
    // The example's dictionary shows the symbol fields and the comments as optional fields, each
    // in the group its Location tab column names.
    ASSERT_EQ(page.PC2->count(), 7);
    QStringList groups;
    for (int i = 3; i < page.PC2->count(); ++i) groups << page.PC2->tabText(i);
    EXPECT_EQ(groups, (QStringList{"Symbol", "Symbol Color", "Google Earth Icon", "Comments"}));
    QWidget* symbol = Group_Page(page.PC2, "Symbol");
    ASSERT_NE(symbol, nullptr);
    auto* edit = symbol->findChild<QLineEdit*>("SymbolTypeId");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text().toStdString(), Sqlite3("SELECT SymbolTypeId FROM Location WHERE BhId = " + std::to_string(ex1)));
    auto* label = symbol->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->text().isEmpty());
    EXPECT_EQ(edit->x(), label->width() + 16);

    // An optional field edits the record like the collar fields.
    auto* icon = Group_Page(page.PC2, "Google Earth Icon")->findChild<QLineEdit*>("GEIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->text().toStdString(), "4");
    Type(icon, "6");
    Key(icon, Qt::Key_Return);
    dm->qLocData.Post();
    EXPECT_EQ(Sqlite3("SELECT GEIcon FROM Location WHERE BhId = " + std::to_string(ex1)), "6");

    // The hidden Location columns lose their tab columns; building again gives the same pages.
    ASSERT_TRUE(Run_BM_Operation(BM_Operation::AddOptionalFields, *bm));
    EXPECT_EQ(page.PC2->count(), 7);
    dmDict->PositionCdTabSheet("Location");
    const TVariant tab = dmDict->cdTabSheet.FieldByName("TabId").Value();
    TDataSet& c = dmDict->cdTabColumn;
    int hidden = 0, shown = 0;
    const bool was = c.Filtered();
    c.SetFiltered(false);
    for (c.First(); !c.Eof(); c.Next())
        if (c.FieldByName("TabId").Value().SameValue(tab)) ++(c.FieldByName("Visible").AsBoolean() ? shown : hidden);
    c.SetFiltered(was);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(shown, 4);

    ASSERT_TRUE(Run_BM_Operation(BM_Operation::ClearOptionalFields, *bm));
    EXPECT_EQ(page.PC2->count(), 3);
}

TEST_F(Location_Page_Edit, NewOptionalFieldsGetTheirOwnGroupAndWidths)
{
    TDialog_Recorder dialogs;
    struct Added {
        const char* name;
        const char* type;
        int size;
    };
    // Sizes on either side of the 50-character limit, and a list.
    const Added added[] = {{"Driller", "String", 50}, {"Permit", "String", 51}, {"WellStatus", "List", 60}};
    for (const Added& a : added) {
        ASSERT_TRUE(dmDict->AddAField("Location", a.name, std::string(a.name) + " text", "", a.type, true, a.size, false, false));
        dm->dmConnection.ExecSQL(std::string("ALTER TABLE Location ADD COLUMN ") + a.name + " VARCHAR(" + std::to_string(a.size) + ")");
    }
    dm->dmConnection.ExecSQL("UPDATE Location SET WellStatus = 'Active', Driller = 'Acme' WHERE BhId = :b", {TVariant(ex1)});
    dm->GoToBorehole(ex1);
    dm->SetLocData(ex1);
    TLocation_Page& page = Page();
    ASSERT_TRUE(Run_BM_Operation(BM_Operation::AddOptionalFields, *bm));
    QWidget* optional = Group_Page(page.PC2, "Optional");
    ASSERT_NE(optional, nullptr);
    auto* driller = optional->findChild<QLineEdit*>("Driller");
    auto* permit = optional->findChild<QLineEdit*>("Permit");
    auto* status = optional->findChild<QComboBox*>("WellStatus");
    ASSERT_TRUE(driller && permit && status);
    EXPECT_EQ(driller->width(), 400);
    EXPECT_EQ(status->width(), 240);
    EXPECT_EQ(driller->text().toStdString(), "Acme");
    EXPECT_EQ(status->currentText().toStdString(), "Active");
    // The wider text field reaches to 50 pixels short of the box's right edge, as the box grows.
    bm->Show_Location_Page();
    page.PC2->setCurrentWidget(optional);
    vn->resize(1400, 900);
    vn->show();
    QApplication::processEvents();
    QWidget* content = optional->findChild<QScrollArea*>()->widget();
    ASSERT_GT(content->width(), 500);
    EXPECT_EQ(permit->x() + permit->width(), content->width() - 50);
    EXPECT_EQ(status->y() - permit->y(), permit->y() - driller->y());
    auto* list_button = optional->findChild<QToolButton*>("EditListButton");
    ASSERT_NE(list_button, nullptr);
    EXPECT_EQ(list_button->toolTip().toStdString(), "Edit WellStatus text List values");
}

TEST_F(Location_Page_Edit, TheOptionalFieldsDialogAddsColumnsOnOkAndForgetsThemOnCancel)
{
    REQUIRE_TOOL("sqlite3");
    TDialog_Recorder dialogs;
    dm->GoToBorehole(ex1);
    TLocation_Page& page = Page();
    bool confirm = false;
    // The user adds a text field in the dialog, then confirms or cancels.
    const TOpt_Loc_Fields_Window old = Set_Opt_Loc_Fields_Window([&](TdlgOptLocFields& Dialog) {
        EXPECT_EQ(Dialog.TableName(), "Location");
        EXPECT_TRUE(dmDict->AddAField("Location", "Driller", "Driller", "Who drilled it", "String", true, 30, false, false));
        EXPECT_TRUE(dmDict->cdField.Locate("FieldName", TVariant(std::string("Driller")), loCaseInsensitive));
        Dialog.AddDictField(true);
        Dialog.AddedField = true;
        if (!confirm) return mrCancel;
        Dialog.bbtnOkClick();
        return mrOk;
    });
    dna->Set_Batch_Mode(false);
    auto driller = [&] {
        for (int i = 3; i < page.PC2->count(); ++i)
            if (page.PC2->widget(i)->findChild<QLineEdit*>("Driller")) return true;
        return false;
    };
    auto in_dictionary = [] {
        dmDict->PositionTable("Location");
        return dmDict->cdField.Locate("FieldName", TVariant(std::string("Driller")), loCaseInsensitive);
    };
    const std::string column = "SELECT COUNT(*) FROM pragma_table_info('Location') WHERE name = 'Driller';";

    ASSERT_TRUE(Run_BM_Operation(BM_Operation::Choose_Optional_Fields, *bm));
    EXPECT_FALSE(in_dictionary());
    EXPECT_FALSE(driller());
    EXPECT_EQ(Sqlite3(column), "0");

    // Confirmed through the launcher's number, the column is made and the page shows it.
    confirm = true;
    EXPECT_TRUE(Launch_Command_Reporting(122, nullptr));
    dna->Set_Batch_Mode(true);
    Set_Opt_Loc_Fields_Window(old);
    EXPECT_TRUE(in_dictionary());
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(Sqlite3(column), "1");
    EXPECT_TRUE(driller());
}
