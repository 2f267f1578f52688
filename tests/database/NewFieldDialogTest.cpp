// The "New Field" dialog: its name and label rules, its validation with the warnings answered
// by scripted dialogs, and its window shown offscreen, adding fields to a project dictionary
// copied from the master.

#include "tests/database/DialogTestEnv.h"

#include "tests/common/When_Shown.h"

#include "database/NewFieldDlg.h"
#include "database/ui/NewFieldForm.h"
#include "platform/DialogScript.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>


namespace {

// Fixture for the dialog tests. Field reads the dictionary back after a dialog has run, so a test
// can prove what was stored and not just what the dialog returned.
class NewFieldDialog : public TDialogTestEnv {
protected:
    // The type, size and label of a Location field; false when the dictionary lacks it.
    bool Field(const std::string& name, std::string& type, int& size, std::string& label)
    {
        dict.PositionTable("Location");
        // The name is matched without regard to case. On a miss the three output arguments keep
        // their old values.
        if (!dict.cdField.Locate("FieldName", TVariant(name), loCaseInsensitive)) return false;
        type = dict.cdField.FieldByName("ColType").AsString();
        size = dict.cdField.FieldByName("Size").AsInteger();
        label = dict.cdField.FieldByName("ShortDesc").AsString();
        return true;
    }
};

}  // namespace

TEST_F(NewFieldDialog, TypedNamesBecomeIdentifiersAndFillTheLabel)
{
    // The blank goes, the first letter becomes a capital and the others small.
    EXPECT_EQ(TdlgNewField::PrepFieldName("SAMPLE depth"), "Sampledepth");
    struct Case {
        std::string typed, name, label;
    };
    // Each case pairs a typed text with its name and label. Leading digits are dropped if letters
    // follow, text of digits alone gets an underscore in front, and outer blanks leave the label
    // too.
    for (const Case& c : {Case{"2nd level", "ndlevel", "2nd level"}, Case{"123", "_123", "123"}, Case{" Well depth ", "Welldepth", "Well depth"},
                          Case{"", "", ""}}) {
        TdlgNewField d(&dict);
        d.edtFieldName = c.typed;
        d.edtFieldNameExit();
        EXPECT_EQ(d.edtFieldName, c.name) << c.typed;
        EXPECT_EQ(d.edtShortDesc, c.label) << c.typed;
        EXPECT_EQ(d.memLongDesc, c.label) << c.typed;
    }
    TdlgNewField d(&dict);
    d.edtFieldName = "###";
    d.edtFieldNameExit();
    // Nothing in "###" can be used in a name, so one is made up: an underscore and ten small
    // letters. Only its shape is checked. The assert stops the test before the characters are read
    // from a name of another length.
    ASSERT_EQ(d.edtFieldName.size(), 11u);
    EXPECT_EQ(d.edtFieldName[0], '_');
    for (char c : d.edtFieldName.substr(1)) EXPECT_TRUE(c >= 'a' && c <= 'z') << d.edtFieldName;
    EXPECT_EQ(d.edtShortDesc, "###") << "the label keeps what was typed";
}

TEST_F(NewFieldDialog, ValidationRefusesTakenLabelsAndMissingEntries)
{
    TScriptedDialogs script;
    // The answers are listed in the order the dialogs must come: three from the new field d, the
    // last from the edited field e.
    script.Expect(TDialogKind::dkTask, "This Display Label 'CREW'is used for another field.", mrOk)
        .Expect(TDialogKind::dkTask, "You must enter a Display Label.", mrOk)
        .Expect(TDialogKind::dkTask, "You must choose a Field Type.", mrOk)
        .Expect(TDialogKind::dkTask, "This Display Label 'other'is used for another field.", mrOk);
    TdlgNewField d(&dict);
    // The empty entry and "< new >" are not labels in use, so the list must drop them.
    d.SetFieldList({"", "Crew", "< new >", "Other"});
    EXPECT_EQ(d.FieldList(), (std::vector<std::string>{"Crew", "Other"}));
    d.edtShortDesc = "CREW";
    EXPECT_FALSE(d.ValidateEntries()) << "a label in use in another case is taken";
    EXPECT_EQ(d.edtFieldName, "CREW") << "the name is made from the label";
    EXPECT_EQ(d.Focus, "edtShortDesc");
    // The name is cleared along with the label, so that neither box holds a text when the blank
    // label is tested.
    d.edtFieldName.clear();
    d.edtShortDesc = "  ";
    EXPECT_FALSE(d.ValidateEntries());
    // With a free label the check gets as far as the field type, which has not been chosen yet.
    d.edtShortDesc = "Driller";
    EXPECT_FALSE(d.ValidateEntries());
    EXPECT_EQ(d.Focus, "cbxFieldType");
    EXPECT_EQ(d.memLongDesc, "CREW") << "the description took the first label";

    // Edit mode: the field's own label is free, another's is not.
    TdlgNewField e(&dict);
    e.SetFieldList({"Crew", "Other"});
    e.SetToEditField();
    e.edtFieldName = "Crew";
    // The same label in another case would be refused for a new field, as CREW was above.
    e.edtShortDesc = "crew";
    e.SetcbxFieldType("String");
    e.FormShow();
    EXPECT_TRUE(e.SizeVisible);
    EXPECT_EQ(e.OkClick(), mrOk);
    e.edtShortDesc = "other";
    EXPECT_EQ(e.OkClick(), mrNone);
    script.Verify();

    // A type the list lacks is shown as an extra item in the simple style.
    TdlgNewField f(&dict);
    f.SetcbxFieldType("Foreign Key");
    EXPECT_EQ(f.TypeItems.back(), "Foreign Key");
    EXPECT_EQ(f.TypeIndex, 6);
    EXPECT_TRUE(f.TypeSimple);
    // Datetime is a listed type, so choosing it leaves the extra item at 6 and selects its own
    // place, 1.
    f.SetcbxFieldType("Datetime");
    EXPECT_EQ(f.TypeIndex, 1);
}

TEST_F(NewFieldDialog, OkAddsTheFieldOrSaysWhyNot)
{
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkTask, "The field Longitude is not allowed due to conflicts with the Location table.", mrOk)
        .Expect(TDialogKind::dkTask, "The field Bname could not be added.", mrOk)
        .Expect(TDialogKind::dkTask, "No table name was set.", mrOk);
    TdlgNewField d(&dict);
    d.SetTableName("Location");
    d.edtFieldName = "Longitude";
    d.edtShortDesc = "Long";
    d.TypeIndex = 2;
    // mrNone means the dialog is not finished, so the same object is tried again below with other
    // entries.
    EXPECT_EQ(d.btnOkNewClick(), mrNone);
    d.edtFieldName = "Bname";
    d.edtShortDesc = "Borehole Name";
    EXPECT_EQ(d.btnOkNewClick(), mrNone) << "the dictionary refuses a label that Name has";
    // A value list takes the size box's value although the box is hidden.
    d.edtFieldName = "Basin";
    d.edtShortDesc = "Basin";
    d.TypeIndex = 5;
    d.edtSize = 120;
    // Called by hand, as no window is there to report that the list of types was closed.
    d.cbxFieldTypeCloseUp();
    EXPECT_FALSE(d.SizeVisible);
    EXPECT_EQ(d.btnOkNewClick(), mrOk);
    EXPECT_EQ(d.FieldType, "List");
    std::string type, label;
    int size = 0;
    ASSERT_TRUE(Field("Basin", type, size, label));
    EXPECT_EQ(type, "List");
    EXPECT_EQ(size, 120);

    TdlgNewField n(&dict);
    n.edtFieldName = "Owner";
    n.TypeIndex = 4;
    // No table name was given to this dialog, and entering something else would not help, so the
    // result is mrCancel and not mrNone.
    EXPECT_EQ(n.btnOkNewClick(), mrCancel);
    script.Verify();

    std::string name, shown;
    TLocFieldType t = lfUnknown;
    // The script is already verified, so the blank second argument must end in an exception and
    // not in a question.
    EXPECT_THROW(New_Field_Dialog({}, " ", name, shown, t), Exception);
}

TEST_F(NewFieldDialog, TheWindowWithAFixedTypeAddsAFloatField)
{
    // Both texts go in as proposals and come back as the accepted values.
    std::string name = "core LOSS", shown = "core loss";
    TLocFieldType type = lfUnknown;
    std::string typeText;
    bool typeEnabled = true;
    int minSize = 0, maxSize = 0;
    // The action must be registered before the dialog is called, because that call returns only
    // once the window has closed. Values needed later are copied to locals while the window still
    // exists.
    When_Shown<TNewFieldForm>([&](TNewFieldForm* w) {
        typeText = w->cbxFieldType->currentText().toStdString();
        typeEnabled = w->cbxFieldType->isEnabled();
        minSize = w->edtSize->minimum();
        maxSize = w->edtSize->maximum();
        EXPECT_EQ(w->edtFieldName->text().toStdString(), "Coreloss");
        EXPECT_EQ(w->edtShortDesc->text().toStdString(), "Core Loss");
        EXPECT_TRUE(w->edtSize->isHidden());
        // The description is cut to 255 characters: 300 go in and 255 remain.
        w->memLongDesc->setPlainText(QString(300, 'x'));
        EXPECT_EQ(w->memLongDesc->toPlainText().size(), 255);
        w->btnOk->click();
    });
    // The last argument fixes the type, which is why the type box must be disabled. The second
    // call below leaves it out, so the type can be changed there.
    ASSERT_TRUE(New_Location_Field_Dialog({"Borehole Name"}, name, shown, type, lfFloat));
    EXPECT_EQ(typeText, "Floating Point");
    EXPECT_FALSE(typeEnabled);
    EXPECT_EQ(minSize, 1);
    EXPECT_EQ(maxSize, 2000);
    EXPECT_EQ(type, lfFloat);
    EXPECT_EQ(name, "Coreloss");
    EXPECT_EQ(shown, "Core Loss");
    std::string colType, label;
    int size = 0;
    ASSERT_TRUE(Field("Coreloss", colType, size, label));
    EXPECT_EQ(colType, "Float");
    EXPECT_EQ(label, "Core Loss");

    // Cancel adds nothing; the size box shows for a string.
    When_Shown<TNewFieldForm>([&](TNewFieldForm* w) {
        w->cbxFieldType->setCurrentIndex(4);
        EXPECT_FALSE(w->edtSize->isHidden());
        w->btnCancel->click();
    });
    name = "Grout";
    EXPECT_FALSE(New_Location_Field_Dialog({}, name, shown, type));
    // Looks in the dictionary itself, since a false result alone would not show that nothing was
    // stored.
    EXPECT_FALSE(Field("Grout", colType, size, label));
}
