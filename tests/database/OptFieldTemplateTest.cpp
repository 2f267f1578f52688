// The optional field template window: its tree, selection and template edits on the model,
// then driven offscreen through its controls, on a template of the test's own; edits go to the
// user's copy and the installed template stays as it was.

#include "tests/database/DialogTestEnv.h"

#include "database/OptFieldTemplate.h"
#include "database/ui/OptFieldTemplateForm.h"
#include "core/TextHelpers.h"
#include "platform/ClientDataSet.h"
#include "platform/DialogScript.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A Size of 0 stands for no size, and LongDesc has no member here because the rows leave that
// column null.
struct TTemplateRow {
    int Id;
    std::string Industry, FieldName, ShortDesc, ColType;
    int Size;
};

// A template file with the rows, in the data-packet form of the dictionary's datasets.
void Write_Template(const std::string& file, const std::vector<TTemplateRow>& rows)
{
    TClientDataSet t;
    // Only OptFieldId and FieldName are required, so a row may lack a size or a long description,
    // as the rows below do.
    t.FieldDefs().Add("OptFieldId", ftInteger, 0, true);
    t.FieldDefs().Add("FieldName", ftWideString, 50, true);
    t.FieldDefs().Add("ShortDesc", ftWideString, 100);
    t.FieldDefs().Add("LongDesc", ftWideString, 255);
    t.FieldDefs().Add("Industry", ftWideString, 100);
    t.FieldDefs().Add("ColType", ftWideString, 100);
    t.FieldDefs().Add("Size", ftInteger);
    t.CreateDataSet();
    for (const TTemplateRow& r : rows) {
        t.Append();
        t.FieldByName("OptFieldId").SetAsInteger(r.Id);
        t.FieldByName("FieldName").SetAsString(r.FieldName);
        t.FieldByName("ShortDesc").SetAsString(r.ShortDesc);
        t.FieldByName("Industry").SetAsString(r.Industry);
        t.FieldByName("ColType").SetAsString(r.ColType);
        // Writing 0 would give a stored value instead of a null; the Claim row takes this path.
        if (r.Size > 0) t.FieldByName("Size").SetAsInteger(r.Size);
        t.Post();
    }
    // Folds the logged inserts into the base data, so the saved file holds plain rows and not a
    // list of pending changes. It has to come before the save.
    t.MergeChangeLog();
    t.SaveToFile(file);
}

// Binary mode keeps line ends as they are, so two results can be compared byte for byte. A file
// that cannot be opened gives an empty string.
std::string Read_All(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test a dictionary whose Location table has a Crew field, plus a six-row template in
// the temporary folder. Tests change the model directly or through a window built on it, then look
// at the dictionary's datasets and the files left behind.
class OptFieldTemplate : public TDialogTestEnv {
protected:
    void SetUp() override
    {
        TDialogTestEnv::SetUp();
        fs::create_directories(tmp.dir() + "tables");
        // Crew must be in Location before a model opens the template: row 2 below has the same
        // name, which is what marks that entry as in use.
        ASSERT_TRUE(dict.AddAField("Location", "Crew", "Crew", "", "String", true, 20, false, false));
        installed = tmp.dir() + "tables/OptFields.xml";
        // The rows are stored out of label order, so the tree has to sort them. Ids 3 and 6 share
        // the label "Owner" under different field names, and the highest id is 6, which makes 7
        // the next one.
        Write_Template(installed, {{1, "Environmental", "SiteId", "Site ID", "String", 30},
                                   {2, "Environmental", "Crew", "Crew", "String", 20},
                                   {3, "Environmental", "OwnerEnv", "Owner", "String", 40},
                                   {4, "Mining", "Prospect", "Prospect", "String", 50},
                                   {5, "Mining", "Claim", "Claim", "Integer", 0},
                                   {6, "Water", "OwnerWater", "Owner", "String", 60}});
        installedBytes = Read_All(installed);
    }
    // The model comes back unopened, so a test can still change Installed_Template before it calls
    // FormCreate. Holding it by pointer lets a test destroy it early and check what is left.
    std::unique_ptr<TfrmOptTemplate> Make()
    {
        auto f = std::make_unique<TfrmOptTemplate>(&dict);
        f->Installed_Template = installed;
        return f;
    }
    // Flattens the tree into one list, with fields indented by two blanks, so a single comparison
    // covers order, nesting and labels.
    static std::vector<std::string> Texts(const TfrmOptTemplate& f)
    {
        std::vector<std::string> t;
        for (const auto& i : f.Tree) {
            t.push_back(i.Text);
            for (const auto& n : i.Children) t.push_back("  " + n.Text);
        }
        return t;
    }
    // A press and release of the left button on a tree item, with the keys.
    static void Click(QTreeWidget* tree, QTreeWidgetItem* item, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        // The rectangle is in viewport coordinates, which is why the events go to the viewport and
        // not to the tree. The window must have been shown and laid out first.
        const QPointF at = tree->visualItemRect(item).center();
        Send_Mouse(tree->viewport(), QEvent::MouseButtonPress, at, keys);
        Send_Mouse(tree->viewport(), QEvent::MouseButtonRelease, at, keys);
    }

    std::string installed, installedBytes;
};

}  // namespace

TEST_F(OptFieldTemplate, TheTreeMarksLocationsFieldsAndIndustriesSelectTheirFields)
{
    auto f = Make();
    ASSERT_EQ(f->FormCreate(), mrNone);
    // Both levels are sorted by label: Site ID is the first row of the file but the last field of
    // its industry.
    EXPECT_EQ(Texts(*f), (std::vector<std::string>{"Environmental", "  Crew", "  Owner", "  Site ID", "Mining", "  Claim", "  Prospect",
                                                   "Water", "  Owner"}));
    EXPECT_EQ(f->OptFieldsIndex, 6);
    EXPECT_EQ(f->Tree[0].Children[0].Overlay, TfrmOptTemplate::kInUseOverlay);
    EXPECT_EQ(f->IndustryItems, (std::vector<std::string>{"Environmental", "Mining", "Water"}));
    EXPECT_TRUE(dict.cdFieldType.Filtered()) << "only the user field types are offered";

    // The arguments are the industry's index, the field's index within it, and whether Ctrl is
    // down; -1 means the industry node itself.
    f->TreeMouseDown(1, -1, false);
    EXPECT_TRUE(f->Tree[1].Children[0].Selected && f->Tree[1].Children[1].Selected);
    EXPECT_EQ(f->Tree[1].Children[0].Overlay, TfrmOptTemplate::kNewOverlay);
    // There is no tree widget in this test, so the selection it would have made is set by hand
    // before the model is told of the click.
    f->Tree[0].Children[0].Selected = true;   // Ctrl-click on Crew, as the tree does it
    f->Tree[0].Children[2].Selected = true;   // and on Site ID
    f->TreeMouseDown(0, 2, true);
    EXPECT_TRUE(f->Tree[1].Children[0].Selected) << "Ctrl keeps the selection";
    EXPECT_EQ(f->Tree[0].Children[0].Overlay, TfrmOptTemplate::kInUseOverlay);

    // Two labels "Owner": either node shows the first in industry order.
    f->TreeChange(2, 0);
    // The node clicked belongs to Water, whose record is id 6, yet the lookup by label ends on id
    // 3.
    EXPECT_EQ(dict.cdOptfield.FieldByName("FieldName").AsString(), "OwnerEnv");
    EXPECT_EQ(f->CurIndustry, "Environmental");

    TScriptedDialogs script;
    // Answers are used in order: No leaves the first Add with an empty list and the window open,
    // Yes lets the second one through, and the message belongs to the Add after everything is
    // unchecked. Four fields are selected, but the count is 3 because Crew is left out.
    script.Expect(TDialogKind::dkTask, "You are about to add 3 new fields to the Location Table.", mrNo)
        .Expect(TDialogKind::dkTask, "Appending New Fields: \n  Site ID, Claim, Prospect", mrYes)
        .Expect(TDialogKind::dkMessage, "No new fields were selected to be added", mrOk);
    EXPECT_EQ(f->btnAddClick(), mrNone);
    EXPECT_TRUE(f->FieldsToAdd.empty());
    EXPECT_EQ(f->btnAddClick(), mrOk);
    // Ids follow the order of the tree, not their own: Site ID is 1, Claim is 5 and Prospect is 4.
    EXPECT_EQ(f->FieldsToAdd, (std::vector<int>{1, 5, 4})) << "Crew is skipped although it is selected";
    f->cmdUncheck_all_Execute();
    // With nothing selected the result is still mrOk, so a caller has to expect an empty list
    // after OK.
    EXPECT_EQ(f->btnAddClick(), mrOk);
    EXPECT_TRUE(f->FieldsToAdd.empty());
    f->cmdCheck_all_Execute();
    EXPECT_TRUE(f->Tree[2].Selected && f->Tree[2].Children[0].Selected);
    script.Verify();
    // Destroying the model must hand the shared dictionary back as it was, with the field type
    // filter off and the template dataset closed.
    f.reset();
    EXPECT_FALSE(dict.cdFieldType.Filtered());
    EXPECT_FALSE(dict.cdOptfield.Active());
    EXPECT_FALSE(fs::exists(tmp.dir() + "config/OptFields.xml")) << "nothing edited, nothing written";
}

TEST_F(OptFieldTemplate, AMissingTemplateOrLocationClosesWithAbort)
{
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkTask, "The template file \"OptFields\" was not found.", mrOk)
        .Expect(TDialogKind::dkTask, "The Location table is missing.", mrOk);
    auto f = Make();
    // No user's copy exists in this test either, so neither place offers a template.
    f->Installed_Template = tmp.dir() + "tables/None.xml";
    EXPECT_EQ(f->ShowModal(), mrAbort);
    dict.PositionTable("Location");
    dict.cdTable.Edit();
    // Renaming the row makes Location missing. The next model has a valid template again, so only
    // the table can make it abort.
    dict.cdTable.FieldByName("TableName").SetAsString("Loc");
    dict.cdTable.Post();
    EXPECT_EQ(Make()->FormCreate(), mrAbort);
    script.Verify();
}

TEST_F(OptFieldTemplate, TheWindowSelectsEditsAndSavesToTheUsersCopy)
{
    auto f = Make();
    ASSERT_EQ(f->FormCreate(), mrNone);
    TScriptedDialogs script;
    {
        // The window works on the model by reference, so this block ends its life before the model
        // is reset below.
        TOptFieldTemplateForm w(*f);
        w.show();
        // Lets the pending show and layout events run; the clicks below depend on the item
        // positions.
        QApplication::processEvents();
        ASSERT_EQ(w.Tree->topLevelItemCount(), 3);
        QTreeWidgetItem* mining = w.Tree->topLevelItem(1);
        Click(w.Tree, mining);
        EXPECT_TRUE(mining->child(0)->isSelected() && mining->child(1)->isSelected()) << "an industry selects its fields";
        EXPECT_EQ(mining->child(0)->data(0, TOptFieldTemplateForm::kOverlayRole).toInt(), TfrmOptTemplate::kNewOverlay);
        QTreeWidgetItem* environmental = w.Tree->topLevelItem(0);
        Click(w.Tree, environmental->child(2), Qt::ControlModifier);
        EXPECT_TRUE(environmental->child(2)->isSelected());
        EXPECT_TRUE(mining->child(1)->isSelected()) << "Ctrl adds to the selection";

        // A field Location has cannot be edited here.
        Click(w.Tree, environmental->child(0));
        EXPECT_EQ(w.edtFieldName->text().toStdString(), "Crew");
        EXPECT_EQ(environmental->child(0)->data(0, TOptFieldTemplateForm::kOverlayRole).toInt(), TfrmOptTemplate::kInUseOverlay);
        script.Expect(TDialogKind::dkMessage, "The Field \"Crew\" is already in use and cannot be edited here.", mrOk);
        // The refusal leaves the dataset browsing and the edit boxes disabled, so no half-open
        // edit remains.
        w.btnEdit->click();
        EXPECT_EQ(dict.cdOptfield.State(), dsBrowse);
        EXPECT_FALSE(w.edtFieldName->isEnabled());

        // A new entry of a new industry: its node and Industry item; a string without a size gets 50.
        Click(w.Tree, mining->child(0));
        // Claim was clicked first, so the new record starts with its industry, Mining.
        w.btnInsert->click();
        EXPECT_TRUE(w.cbxIndustry->isVisible());
        EXPECT_EQ(w.cbxIndustry->currentText().toStdString(), "Mining") << "the industry of the record shown";
        w.edtFieldName->setText("Crew");
        script.Expect(TDialogKind::dkTask, "The Fieldname \"Crew\" is already in use.", mrOk);
        w.btnPost->click();
        // The refused record stays open, so the name can be corrected and posted again without a
        // second Insert.
        EXPECT_EQ(dict.cdOptfield.State(), dsInsert) << "refused, still being inserted";
        w.edtFieldName->setText("Operator");
        w.cbxColType->setCurrentIndex(w.cbxColType->findData("String"));
        // This industry is not in the list yet; posting is what adds it to both the tree and the
        // list.
        w.cbxIndustry->setCurrentText("Oil and Gas");
        w.btnPost->click();
        ASSERT_EQ(dict.cdOptfield.State(), dsBrowse);
        // Only name, type and industry were entered. The size falls back to 50, both descriptions
        // take the field name, and the id is the highest one plus one, 6 + 1 = 7.
        EXPECT_EQ(dict.cdOptfield.FieldByName("Size").AsInteger(), 50);
        EXPECT_EQ(dict.cdOptfield.FieldByName("ShortDesc").AsString(), "Operator");
        EXPECT_EQ(dict.cdOptfield.FieldByName("LongDesc").AsString(), "Operator");
        EXPECT_EQ(dict.cdOptfield.FieldByName("OptFieldId").AsInteger(), 7);
        ASSERT_EQ(w.Tree->topLevelItemCount(), 4);
        // A new industry goes to the end of the open tree, after Water; it takes its sorted place
        // only when the template is read again.
        EXPECT_EQ(w.Tree->topLevelItem(3)->text(0).toStdString(), "Oil and Gas");
        EXPECT_EQ(w.Tree->topLevelItem(3)->child(0)->text(0).toStdString(), "Operator");
        EXPECT_NE(w.cbxIndustry->findText("Oil and Gas"), -1);
        EXPECT_FALSE(w.cbxIndustry->isVisible());

        // Moving an entry to another industry moves its node.
        Click(w.Tree, w.Tree->topLevelItem(1)->child(1));
        w.btnEdit->click();
        w.edtShortDesc->setText("Prospect Name");
        w.cbxIndustry->setCurrentText("Oil and Gas");
        w.btnPost->click();
        // Mining keeps only Claim, while the moved entry lands after Operator under its new label.
        EXPECT_EQ(w.Tree->topLevelItem(1)->childCount(), 1);
        EXPECT_EQ(w.Tree->topLevelItem(3)->child(1)->text(0).toStdString(), "Prospect Name");

        Click(w.Tree, w.Tree->topLevelItem(3));
        script.Expect(TDialogKind::dkTask, "You are about to add 2 new fields", mrYes);
        w.btnAdd->click();
        EXPECT_EQ(w.result(), mrOk);
    }
    // Operator was given id 7 and the moved Prospect kept its id 4; the list follows the order of
    // the nodes.
    EXPECT_EQ(f->FieldsToAdd, (std::vector<int>{7, 4}));
    f.reset();
    script.Verify();

    EXPECT_EQ(Read_All(installed), installedBytes) << "the installed template is unchanged";
    const std::string copy = tmp.dir() + "config/OptFields.xml";
    ASSERT_TRUE(fs::exists(copy));
    // The new model still has Installed_Template set, so taking the other path shows that the copy
    // has priority.
    auto again = Make();
    EXPECT_EQ(again->Template_File(), copy) << "the user's copy is read first";
    ASSERT_EQ(again->FormCreate(), mrNone);
    ASSERT_EQ(again->Tree.size(), 4u);
    // Read afresh, the industries are sorted, which puts this one between Mining and Water.
    EXPECT_EQ(again->Tree[2].Text, "Oil and Gas");
    EXPECT_EQ(again->OptFieldsIndex, 7);
}

TEST_F(OptFieldTemplate, TheShippedTemplateOffersValidNewFields)
{
    // The file is loaded straight into the dictionary's dataset with no model around it, so the
    // test itself has to clear the filter and close the dataset at the end.
    TClientDataSet& t = dict.cdOptfield;
    t.LoadFromFile(Master_Folder() + "OptFields.xml");
    // With the filter on, the Locate below finds user field types only, so an entry of another
    // type fails the test.
    dict.cdFieldType.SetFiltered(true);
    std::set<int> ids;
    std::set<std::string> industries;
    for (t.First(); !t.Eof(); t.Next()) {
        const std::string name = t.FieldByName("FieldName").AsString();
        SCOPED_TRACE(name);
        EXPECT_TRUE(ids.insert(t.FieldByName("OptFieldId").AsInteger()).second) << "ids are unique";
        // A name that is already a valid identifier comes through the conversion unchanged.
        EXPECT_EQ(name, Make_Identifier(name));
        EXPECT_FALSE(dict.CheckFieldName(name)) << "no name Location has or reserves";
        EXPECT_FALSE(t.FieldByName("ShortDesc").AsString().empty());
        EXPECT_FALSE(t.FieldByName("LongDesc").AsString().empty());
        const std::string type = t.FieldByName("ColType").AsString();
        // This must stop the test on failure, because the next line reads the row that was
        // located.
        ASSERT_TRUE(dict.cdFieldType.Locate("Name", TVariant(type), loCaseInsensitive)) << type;
        // Types not marked as fixed length need a size of their own; a missing one reads as 0 and
        // fails.
        if (!dict.cdFieldType.FieldByName("IsFixedLength").AsBoolean()) EXPECT_GT(t.FieldByName("Size").AsInteger(), 0);
        industries.insert(t.FieldByName("Industry").AsString());
    }
    dict.cdFieldType.SetFiltered(false);
    t.Close();
    // Lower bounds, so entries can be added to the template without touching the test.
    EXPECT_GE(ids.size(), 20u);
    EXPECT_GE(industries.size(), 4u);
}
