// The Location fields by purpose from the master dictionary, and their chooser window offscreen.

#include "tests/common/When_Shown.h"
#include "tests/database/DbTestEnv.h"

#include "database/LocField.h"
#include "database/ui/LocField_Form.h"
#include "platform/DialogScript.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

namespace {

class Loc_Field : public ::testing::Test {
protected:
    // Each test gets a fresh fixture with its own folder and dictionary, so Change can edit the
    // fields without affecting another test.
    void SetUp() override { Open_Project_Dictionary(dict, tmp.dir(), nullptr); }
    void TearDown() override { dict.CloseDictionary(); }

    // A Location field's type and flags changed in the dictionary.
    void Change(const std::string& field, const std::string& type, bool required)
    {
        // The field is looked up after moving to Location. A failed ASSERT leaves just this
        // helper, and the calling test runs on with the field unchanged.
        dict.PositionTable("Location");
        ASSERT_TRUE(dict.cdField.Locate("FieldName", TVariant(field)));
        ASSERT_TRUE(dict.cdFieldType.Locate("Name", TVariant(type)));
        dict.cdField.Edit();
        // The field stores its type as an id, so the type's row is found by name first and its key
        // copied over.
        dict.cdField.FieldByName("ColTypeId").SetAsInteger(dict.cdFieldType.FieldByName("FieldTypeId").AsInteger());
        dict.cdField.FieldByName("IsRequired").SetAsBoolean(required);
        dict.cdField.Post();
    }
    std::vector<std::string> Names(TFieldFilterType kind)
    {
        std::vector<std::string> descs, names;
        // The temporary that owns the filter lives until the whole call has ended, so the raw
        // pointer stays valid inside LoadList.
        TfrmLocField::LoadList(dict, descs, names, Create_Field_Filter(kind).get());
        EXPECT_EQ(descs.size(), names.size());
        return names;
    }

    // Declared before the dictionary and so destroyed after it: the folder outlasts the files
    // opened in it.
    TempFolder tmp;
    TdmDict dict;
};

using N = std::vector<std::string>;

}  // namespace

TEST_F(Loc_Field, TheFiltersListTheFieldsOfTheirPurposeInDictionaryOrder)
{
    EXPECT_EQ(Names(fftOptional), (N{"SymbolTypeId", "Color", "GEIcon", "Comments"}))
        << "visible, editable, optional; CollarElevation never";
    EXPECT_EQ(Names(fftReal), (N{"Easting", "Northing", "Elevation", "CollarElevation", "TotalDepth"}))
        << "required floats too; internal ones never";

    // Each change removes a field for a different reason: Comments by type, GEIcon by being
    // required, CollarElevation from the floats by becoming an integer. GEIcon then joins the
    // floats, last in dictionary order.
    Change("Comments", "Boolean", false);
    Change("CollarElevation", "Integer", false);
    Change("GEIcon", "Float", true);
    EXPECT_EQ(Names(fftOptional), (N{"SymbolTypeId", "Color"})) << "no Boolean, nothing required, CollarElevation whatever its type";
    EXPECT_EQ(Names(fftReal), (N{"Easting", "Northing", "Elevation", "TotalDepth", "GEIcon"}));

    std::vector<std::string> descs, names;
    // Moves away from Location on purpose, so the lists come out right only if LoadList finds the
    // table itself.
    dict.PositionTable("Orientation");
    TfrmLocField::LoadList(dict, descs, names, Create_Field_Filter(fftOptional).get());
    TfrmLocField::LoadList(dict, descs, names, Create_Field_Filter(fftOptional).get());
    EXPECT_EQ(names, (N{"SymbolTypeId", "Color", "SymbolTypeId", "Color"})) << "Location whatever the position; appended twice";
    EXPECT_EQ(descs.front(), "Symbol");
    EXPECT_THROW(TfrmLocField::LoadList(dict, descs, names, nullptr), EArgumentNilException);
}

TEST_F(Loc_Field, TheChooserReturnsTheChosenFieldAndInsistsOnOne)
{
    TScriptedDialogs script;
    {
        TfrmLocField form(nullptr, &dict);
        form.SetFieldFilterType(fftReal);
        When_Shown<TfrmLocField>([](TfrmLocField* w) {
            EXPECT_EQ(w->ListBox->count(), 5);
            EXPECT_EQ(w->ListBox->item(4)->text(), "Total Depth");
            // An offscreen window may never become active, so focus is demanded only when it is.
            EXPECT_TRUE(w->ListBox->hasFocus() || !w->isActiveWindow());
            w->btnOK->click();   // nothing chosen: asked, and still open
            EXPECT_TRUE(w->isVisible());
            // Row 2 of Easting, Northing, Elevation is the Elevation expected below; Return in the
            // list has to accept it without a click on OK.
            w->ListBox->setCurrentRow(2);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(w->ListBox, &enter);
        });
        // Queued before exec(), since the callback's first OK click raises this message while
        // exec() is running.
        script.Expect(TDialogKind::dkMessage, "Please choose a field", mrOk);
        EXPECT_EQ(form.exec(), QDialog::Accepted);
        EXPECT_EQ(form.Field, "Elevation");
        script.Verify();
    }
    {
        TfrmLocField form(nullptr, &dict);
        form.SetFieldFilterType(fftOptional);
        When_Shown<TfrmLocField>([](TfrmLocField* w) {
            EXPECT_EQ(w->ListBox->count(), 4);
            w->btnCancel->click();
        });
        EXPECT_EQ(form.exec(), QDialog::Rejected);
        EXPECT_EQ(form.Field, "") << "Cancel with nothing chosen";
        // Four fields and two spare rows make the six row heights.
        EXPECT_GE(form.height(), form.ListBox->sizeHintForRow(0) * 6) << "room for the items and two more";
    }
}
