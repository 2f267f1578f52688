// The "Optional Fields" dialog driven offscreen through its window, on a project dictionary
// copied from the master with a database made from it: which rows it lists and how, numbering
// by group, the check boxes, label and order edits, new and template fields, deletions that
// wait for OK, and the dictionary files after OK read back by Python's XML reader.

#include "tests/database/DialogTestEnv.h"

#include "tests/common/When_Shown.h"

#include "database/OptLocFieldsDlg.h"
#include "database/ui/NewFieldForm.h"
#include "database/ui/OptFieldTemplateForm.h"
#include "database/ui/OptLocFieldsForm.h"
#include "platform/DialogScript.h"
#include "settings/ui/Vn_String_Grid.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Every test starts with a dictionary that has two added fields and a tab column, and a database
// made from it. Tests build the model, show its window on it, act through either, and then check
// the model, the saved dictionary files or the database.
class OptLocFields : public TDialogTestEnv {
protected:
    void SetUp() override
    {
        TDialogTestEnv::SetUp();
        // Crew gets no tab column here, so the dialog has to supply its group and take its width
        // from the size of 40.
        ASSERT_TRUE(dict.AddAField("Location", "Crew", "Crew", "", "String", true, 40, false, false));
        ASSERT_TRUE(dict.AddAField("Point", "Comments", "Comments", "", "String", true, 80, false, false));
        // InsertTabColumn names no table, so the tab sheet has to be positioned first.
        dict.PositionCdTabSheet("Point");
        dict.InsertTabColumn(1, 80, "PointType", "Type", true);
        db = tmp.dir() + "Wells.sqlite";
        // The database is made after the dictionary changes, so that Crew and Comments are real
        // columns in it; the deletion test relies on that.
        ASSERT_TRUE(Make_Project_Database(dict, conn, db));
        Open_SQLite(conn, db);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the connection goes before the base class takes down what it
        // was opened on.
        conn.Close();
        TDialogTestEnv::TearDown();
    }
    // The result counts from 0 and fits both Opts and the window's grid. The model's own Row and
    // Grd handlers count a header line as row 0, so calls to them add 1. A field that is not
    // listed gives -1.
    static int Row_Of(const TdlgOptLocFields& d, const std::string& field)
    {
        for (std::size_t i = 0; i < d.Opts.size(); ++i)
            if (d.Opts[i]->FieldName == field) return static_cast<int>(i);
        return -1;
    }
    static void Set_Cell(TOptLocFieldsForm& w, int row, int col, const std::string& text)
    {
        // Sets the item's text directly, without opening an editor, so the editable flag is not
        // consulted.
        w.grdFields->item(row, col)->setText(QString::fromStdString(text));
    }
    static void Click_Check(TOptLocFieldsForm& w, int row)
    {
        // The release alone is sent, at the centre of column 0, which holds the check box.
        Send_Mouse(w.grdFields->viewport(), QEvent::MouseButtonRelease, w.grdFields->visualItemRect(w.grdFields->item(row, 0)).center());
    }
    // Rows of a dictionary file as Python's XML reader sees them, those whose attributes hold the
    // values of Where ("a=1,b=x"): "c=v d=w" per row with the attributes asked.
    std::string Rows(const std::string& file, const std::string& Where, const std::string& attrs)
    {
        // A condition is split at its first equals sign only, so a value may contain another one,
        // but not a comma. An attribute that a row lacks prints as None, and several matching rows
        // give several lines, so comparing with one line also proves there is a single match.
        const TShellResult r = Run_Program(VN_PYTHON3, {"-c",
                                                       "import sys, xml.etree.ElementTree as E\n"
                                                       "want = [w.split('=', 1) for w in sys.argv[2].split(',')]\n"
                                                       "for r in E.parse(sys.argv[1]).iter('ROW'):\n"
                                                       "    if all(r.get(k) == v for k, v in want):\n"
                                                       "        print(' '.join(a + '=' + str(r.get(a)) for a in sys.argv[3].split(',')))\n",
                                                       QString::fromStdString(system + file), QString::fromStdString(Where),
                                                       QString::fromStdString(attrs)});
        // A file that is missing or is not well-formed XML makes the script fail, and its error
        // text is shown here.
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    }
    // Returns a ready condition for Rows, to be joined with others by a comma. It moves the
    // dictionary's tab sheet and needs the dictionary open, so callers take it before
    // CloseDictionary.
    std::string Tab_Of(const std::string& table)
    {
        dict.PositionCdTabSheet(table);
        return "TabId=" + dict.cdTabSheet.FieldByName("TabId").AsString();
    }
    bool Db_Has_Column(const std::string& table, const std::string& column)
    {
        // Asks the database file by its path and not through conn. A column that exists prints its
        // name and a line end; otherwise the output is empty.
        return Sqlite3(db, "SELECT name FROM pragma_table_info('" + table + "') WHERE name = '" + column + "';").out == column + "\n";
    }

    TFDConnection conn;
    std::string db;
};

}  // namespace

TEST_F(OptLocFields, LocationListsFixedFieldsFirstAndWritesTheChoicesOnOk)
{
    TdlgOptLocFields d(&dict);
    // The table must be named before FormShow fills the rows, and the window is built last because
    // it shows what the model holds by then.
    d.SetTableName("Location");
    d.FormShow();
    TOptLocFieldsForm w(d);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle().toStdString(), "Optional Fields for Location");
    ASSERT_EQ(w.grdFields->columnCount(), 5);
    EXPECT_EQ(w.grdFields->horizontalHeaderItem(4)->text().toStdString(), "Group");
    EXPECT_EQ(w.grdFields->columnWidth(4), 100);
    ASSERT_NE(w.btnTemplate, nullptr);
    EXPECT_EQ(w.btnTemplate->toolTip().toStdString(), "Add Optional fields from a template");

    // Fixed fields come first and disabled; CollarElevation too; Comments is not listed.
    std::vector<std::string> disabled;
    // Gathers the disabled rows in list order, so the comparison checks their sequence as well as
    // which ones they are.
    for (const auto& o : d.Opts)
        if (!o->Enabled) disabled.push_back(o->FieldName);
    EXPECT_EQ(disabled, (std::vector<std::string>{"Name", "Enabled", "Easting", "Northing", "Elevation", "CollarElevation", "TotalDepth"}));
    EXPECT_EQ(Row_Of(d, "Comments"), -1);
    // The seven disabled fields take rows 0 to 6.
    EXPECT_EQ(w.grdFields->currentRow(), 7) << "the first enabled row is current";
    const int crew = Row_Of(d, "Crew");
    ASSERT_GE(crew, 7);
    EXPECT_EQ(d.Opts[crew]->Group, "Optional") << "a field without a tab column";
    EXPECT_EQ(d.Opts[crew]->Width, 40);
    EXPECT_EQ(w.grdFields->item(crew, 4)->text().toStdString(), "Optional");

    // Check boxes: a fixed row does not toggle, an enabled one does; a key toggles too.
    const int easting = Row_Of(d, "Easting");
    Click_Check(w, easting);
    // The click must leave the value as it was, since a fixed field stays visible.
    EXPECT_TRUE(d.Opts[easting]->Visible);
    Click_Check(w, Row_Of(d, "CollarElevation"));
    EXPECT_TRUE(d.Opts[Row_Of(d, "CollarElevation")]->Visible);
    Click_Check(w, crew);
    EXPECT_FALSE(d.Opts[crew]->Visible);
    EXPECT_FALSE(w.grdFields->item(easting, 2)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(w.grdFields->item(easting, 1)->flags() & Qt::ItemIsEditable) << "a fixed field's label can still be edited";
    EXPECT_FALSE(d.GrdKeyPress(0, easting + 1, ' '));
    // The click above turned Crew off. Space turns it on, Tab leaves it alone and x turns it off
    // again, so the last check would fail if one of the three keys behaved differently.
    EXPECT_TRUE(d.GrdKeyPress(0, crew + 1, ' '));
    EXPECT_FALSE(d.GrdKeyPress(0, crew + 1, '\t'));
    d.GrdKeyPress(0, crew + 1, 'x');
    EXPECT_FALSE(d.Opts[crew]->Visible);
    bool editing = true;
    // The order cell of a fixed field cannot be entered at all. The check box cell of Crew can,
    // but the call clears the editing flag, so no text editor opens there.
    EXPECT_FALSE(d.GrdSelectCell(3, easting + 1, editing));
    EXPECT_TRUE(d.GrdSelectCell(0, crew + 1, editing));
    EXPECT_FALSE(editing);
    EXPECT_TRUE(d.Pick_List_Cell(4, crew + 1));

    // "Water" and "water" are one group, numbered from 0 in each group.
    Set_Cell(w, easting, 1, "East (m)");
    const auto set = [&](const char* field, const char* group, const char* order) {
        // The group goes to column 4 and the order to column 2, as text, just as a user would type
        // them.
        Set_Cell(w, Row_Of(d, field), 4, group);
        Set_Cell(w, Row_Of(d, field), 2, order);
    };
    set("SymbolTypeId", "Water", "7");
    set("Color", "water", "8");
    set("GEIcon", "Water", "9");
    // Carries the typed cells into the model; the pick list on the next line is asked of the
    // model, not of the grid.
    w.Store();
    const std::vector<std::string> groups = d.GetPickListItems(4, crew + 1);
    // The list is sorted, and the two spellings of the group appear as one entry, "Water".
    EXPECT_EQ(groups, (std::vector<std::string>{"Google Earth Icon", "Optional", "Symbol", "Symbol Color", "Water"}));
    w.btnRefresh->click();
    const auto order = [&](const char* field) { return d.Opts[Row_Of(d, field)]->ColIndex; };
    // Within the group the typed orders 7, 8 and 9 become 0, 1 and 2; only their sequence counts.
    EXPECT_EQ(order("SymbolTypeId"), 0);
    EXPECT_EQ(order("Color"), 1);
    EXPECT_EQ(order("GEIcon"), 2);
    EXPECT_EQ(order("Crew"), 0) << "numbers restart in each group";
    // A typed order "x" keeps the old number: GEIcon stays after Color.
    Set_Cell(w, Row_Of(d, "GEIcon"), 2, "x");
    // The group now holds Color with 1, GEIcon with its kept 2 and SymbolTypeId with 5, which
    // renumber to 0, 1 and 2.
    Set_Cell(w, Row_Of(d, "SymbolTypeId"), 2, "5");
    w.btnRefresh->click();
    EXPECT_EQ(order("Color"), 0);
    EXPECT_EQ(order("GEIcon"), 1);
    EXPECT_EQ(order("SymbolTypeId"), 2);

    w.bbtnOk->click();
    EXPECT_TRUE(d.FieldsModified);
    // The tab id is taken while the dictionary is open; the files are read only after it is
    // closed.
    const std::string tab = Tab_Of("Location");
    dict.CloseDictionary();
    EXPECT_EQ(Rows("TabColumn.xml", tab + ",FieldName=Crew", "Caption,Visible,Width,ColIndex"),
              "Caption=Optional Visible=FALSE Width=40 ColIndex=0\n");
    // Each row keeps the spelling typed for it, although both spellings were numbered as one
    // group.
    EXPECT_EQ(Rows("TabColumn.xml", tab + ",FieldName=SymbolTypeId", "Caption,ColIndex"), "Caption=Water ColIndex=2\n");
    EXPECT_EQ(Rows("TabColumn.xml", tab + ",FieldName=Color", "Caption,ColIndex"), "Caption=water ColIndex=0\n");
    EXPECT_EQ(Rows("TabColumn.xml", tab + ",FieldName=Easting", "Caption"), "Caption=Easting\n") << "fixed rows keep their tab column";
    // The new label of a fixed field is stored with the field, while the caption of its tab column
    // stays as it was.
    EXPECT_EQ(Rows("Field.xml", "FieldName=Easting", "ShortDesc,IsDisplayed"), "ShortDesc=East (m) IsDisplayed=TRUE\n");
    EXPECT_EQ(Rows("Field.xml", "FieldName=Crew", "IsDisplayed"), "IsDisplayed=FALSE\n");
}

TEST_F(OptLocFields, DeletionsWaitForOkAndTheCallersDeleteFields)
{
    TScriptedDialogs script;
    // The first two answers serve the run that is cancelled, the third serves the run that ends
    // with OK.
    script.Expect(TDialogKind::dkMessage, "The field \"Easting\" is required by Vantrel and cannot be deleted.  You may hide it", mrOk)
        .Expect(TDialogKind::dkMessage, "Are you sure you want to delete the field \"Crew\".  This action cannot be undone.", mrYes)
        .Expect(TDialogKind::dkMessage, "Are you sure you want to delete the field \"Crew\".", mrYes);
    {
        // The block ends this dialog before the second one is set up on the same dictionary.
        TdlgOptLocFields d(&dict);
        d.SetTableName("Location");
        d.FormShow();
        TOptLocFieldsForm w(d);
        w.grdFields->setCurrentCell(Row_Of(d, "Easting"), 1);
        w.btnDeleteField->click();
        // The refused deletion queues nothing.
        EXPECT_TRUE(d.DeletedFields.empty());
        w.grdFields->setCurrentCell(Row_Of(d, "Crew"), 1);
        w.btnDeleteField->click();
        // A confirmed deletion is only noted as "Table=Field" and taken out of the list;
        // dictionary and database are untouched so far.
        EXPECT_EQ(d.DeletedFields, std::vector<std::string>{"Location=Crew"});
        EXPECT_EQ(Row_Of(d, "Crew"), -1);
        w.bbtnCancel->click();
    }
    // Cancelled: the caller runs no deletion, the field is where it was.
    dict.PositionTable("Location");
    EXPECT_TRUE(dict.cdField.Locate("FieldName", TVariant("Crew"), loCaseInsensitive));
    EXPECT_TRUE(Db_Has_Column("Location", "Crew"));

    TdlgOptLocFields d(&dict);
    d.SetTableName("Location");
    d.FormShow();
    // No window sets the current row in this run, so it is set by hand, with 1 added for the
    // header line.
    d.Row = Row_Of(d, "Crew") + 1;
    d.btnDeleteFieldClick();
    d.bbtnOkClick();
    // The test takes the caller's part here. After this call the column is gone from the database
    // and the field from the dictionary; the cancelled run above never makes it.
    d.DeleteFields(conn, true);
    script.Verify();
    EXPECT_FALSE(Db_Has_Column("Location", "Crew"));
    dict.PositionTable("Location");
    EXPECT_FALSE(dict.cdField.Locate("FieldName", TVariant("Crew"), loCaseInsensitive));
}

TEST_F(OptLocFields, OtherTablesListCommentsAndEditForeignKeyLabels)
{
    TdlgOptLocFields d(&dict);
    d.SetTableName("Point");
    d.FormShow();
    TOptLocFieldsForm w(d);
    w.show();
    QApplication::processEvents();
    // Tables other than Location have no order, width or group columns, and no template button.
    ASSERT_EQ(w.grdFields->columnCount(), 2);
    EXPECT_EQ(w.grdFields->columnWidth(1), 130);
    EXPECT_EQ(w.btnTemplate, nullptr);
    const int type = Row_Of(d, "PointType");
    ASSERT_GE(type, 0) << "a foreign key with a tab column is listed";
    // A foreign key row carries field id 0 and is disabled; its label is the caption "Type" that
    // SetUp gave the tab column.
    EXPECT_EQ(d.Opts[type]->FieldId, 0);
    EXPECT_FALSE(d.Opts[type]->Enabled);
    EXPECT_EQ(d.Opts[type]->Name, "Type");
    const int comments = Row_Of(d, "Comments");
    ASSERT_GE(comments, 0) << "Comments of other tables is listed";
    EXPECT_TRUE(d.Opts[comments]->Enabled);
    EXPECT_EQ(w.grdFields->currentRow(), Row_Of(d, "Value")) << "the first enabled row";

    // The foreign key's label through the New Field window in edit mode.
    When_Shown<TNewFieldForm>([](TNewFieldForm* f) {
        EXPECT_EQ(f->windowTitle().toStdString(), "Edit 'PointType' Field");
        EXPECT_EQ(f->cbxFieldType->currentText().toStdString(), "Foreign Key");
        // For a foreign key the type and the long description are locked, which leaves the label
        // to edit.
        EXPECT_FALSE(f->cbxFieldType->isEnabled());
        EXPECT_FALSE(f->memLongDesc->isEnabled());
        f->edtShortDesc->setText("Parameter");
        f->btnOk->click();
    });
    w.grdFields->setCurrentCell(type, 1);
    w.btnEditField->click();
    EXPECT_EQ(w.grdFields->item(type, 1)->text().toStdString(), "Parameter");
    EXPECT_TRUE(d.FieldsModified);

    // A label taken by another row is refused in edit mode.
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkTask, "This Display Label 'Value'is used for another field.", mrOk);
    When_Shown<TNewFieldForm>([](TNewFieldForm* f) {
        f->edtShortDesc->setText("Value");
        f->btnOk->click();
        // A refused label keeps the window open, so the same handler can type another one and
        // press OK again.
        EXPECT_TRUE(f->isVisible());
        f->edtShortDesc->setText("Notes");
        f->btnOk->click();
    });
    w.grdFields->setCurrentCell(comments, 1);
    w.btnEditField->click();
    script.Verify();
    EXPECT_EQ(w.grdFields->item(comments, 1)->text().toStdString(), "Notes");

    w.bbtnOk->click();
    const std::string tab = Tab_Of("Point");
    dict.CloseDictionary();
    // The foreign key's new label ends up as the caption of its tab column.
    EXPECT_EQ(Rows("TabColumn.xml", tab + ",FieldName=PointType", "Caption,Visible"), "Caption=Parameter Visible=TRUE\n");
    // Comments had no tab column before. The one written takes its width from the field size of
    // 80.
    EXPECT_EQ(Rows("TabColumn.xml", tab + ",FieldName=Comments", "Caption,Visible,Width"), "Caption=Notes Visible=TRUE Width=80\n")
        << "a new tab column for a table other than Location";
    // Searching by the new label must give exactly one row, so no other field was given it by
    // mistake.
    EXPECT_EQ(Rows("Field.xml", "ShortDesc=Notes", "FieldName"), "FieldName=Comments\n");
}

TEST_F(OptLocFields, NewAndTemplateFieldsJoinTheGrid)
{
    TScriptedDialogs script;
    TdlgOptLocFields d(&dict);
    d.SetTableName("Location");
    d.FormShow();
    TOptLocFieldsForm w(d);
    w.show();
    QApplication::processEvents();
    // The later row counts and the position of the new row are measured from this number.
    const int before = w.grdFields->rowCount();

    When_Shown<TNewFieldForm>([](TNewFieldForm* f) {
        f->edtFieldName->setText("Basin name");
        // Setting text from code does not raise this signal, so it is raised by hand, as leaving
        // the edit box would do.
        f->edtFieldName->editingFinished();
        f->cbxFieldType->setCurrentIndex(4);
        f->btnOk->click();
    });
    w.btnNewField->click();
    ASSERT_EQ(w.grdFields->rowCount(), before + 1);
    EXPECT_EQ(w.grdFields->currentRow(), before) << "the new row is current";
    // The blank is dropped from the field name, while the text as typed becomes the label.
    EXPECT_EQ(d.Opts.back()->FieldName, "Basinname");
    EXPECT_EQ(d.Opts.back()->Name, "Basin name");
    EXPECT_TRUE(d.AddedField);

    // From the shipped template: a whole industry, its name as the group.
    script.Expect(TDialogKind::dkTask, "You are about to add 6 new fields to the Location Table.", mrYes);
    When_Shown<TOptFieldTemplateForm>([](TOptFieldTemplateForm* f) {
        QTreeWidgetItem* mining = nullptr;
        // The industry is looked up by its text, so the test does not depend on its position in
        // the shipped template.
        for (int i = 0; i < f->Tree->topLevelItemCount(); ++i)
            if (f->Tree->topLevelItem(i)->text(0) == "Mining") mining = f->Tree->topLevelItem(i);
        ASSERT_NE(mining, nullptr);
        // The press alone selects the industry and its fields; no release is needed before Add.
        Send_Mouse(f->Tree->viewport(), QEvent::MouseButtonPress, f->Tree->visualItemRect(mining).center());
        f->btnAdd->click();
    });
    w.btnTemplate->click();
    script.Verify();
    // One field from the New Field window and six from the template make seven.
    ASSERT_EQ(w.grdFields->rowCount(), before + 7);
    const int prospect = Row_Of(d, "Prospect");
    ASSERT_GE(prospect, 0);
    EXPECT_EQ(w.grdFields->item(prospect, 4)->text().toStdString(), "Mining");
    dict.PositionTable("Location");
    // The template's type and size are already in the dictionary at this point, before OK is
    // clicked.
    ASSERT_TRUE(dict.cdField.Locate("FieldName", TVariant("CoreSize"), loCaseInsensitive));
    EXPECT_EQ(dict.cdField.FieldByName("ColType").AsString(), "List");
    EXPECT_EQ(dict.cdField.FieldByName("Size").AsInteger(), 10);
    EXPECT_FALSE(dict.cdOptfield.Active()) << "the template is closed again";
    // Taking fields from the template is not an edit of it, so no user's copy is written.
    EXPECT_FALSE(fs::exists(tmp.dir() + "config/OptFields.xml"));

    w.bbtnOk->click();
    dict.CloseDictionary();
    // No tab id is given, so the one line expected also shows that a single tab column was made
    // for the field, with the industry as its caption.
    EXPECT_EQ(Rows("TabColumn.xml", "FieldName=Prospect", "Caption,Visible"), "Caption=Mining Visible=TRUE\n");
}
