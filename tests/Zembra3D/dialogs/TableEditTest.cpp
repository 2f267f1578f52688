// The legend table editor and the text size and offset dialogs: only OK writes the table copy
// back, a new entry's code follows the count, typing and choosing another entry keeps the typed
// name, sorts ignore case, an emptied table asks before it is stored, deleting without a
// selection only informs; the small dialogs return their boxes on OK and nothing on Cancel.

#include "Zembra3D/ui/Table_Edit_Form.h"
#include "Zembra3D/ui/Text_Size_Dialog.h"
#include "platform/DialogScript.h"
#include "settings/ui/Color_Button.h"
#include "tests/common/When_Shown.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Builds small pattern tables, drives the modal dialogs by scripted clicks and checks what comes
// back in the caller's variables. A When_Shown step has to be queued before the Show_ or Ask_
// call, because that call returns only after a step has closed the dialog. The five-entry table
// serves the table tests: its names mix upper and lower case and two entries share code 2, so the
// order by name, the order by code and the original order all differ.
TPatternTableList Five()
{
    TPatternTableList t(true, "Lithology");
    const char* names[5] = {"sand", "Clay", "gravel", "Silt", "bedrock"};
    const double g[5] = {6, 2, 2, 1, 5};
    for (int i = 0; i < 5; ++i) t.AddPattern(names[i], 0x10 * i, true, g[i]);
    return t;
}

// Takes the names in table order, so one comparison catches a lost entry as well as a wrong order.
std::vector<std::string> Names(const TPatternTableList& t)
{
    std::vector<std::string> out;
    for (int i = 0; i < t.Count(); ++i) out.push_back(t.GetPattern(i).Name);
    return out;
}

}  // namespace

TEST(Table_Edit, Cancel_Discards_Every_Edit_And_Ok_Writes_Them_Back)
{
    // Both rounds make the same edits and differ only in the last button, so a difference in the
    // caller's table comes from that button alone.
    for (bool ok : {false, true}) {
        TPatternTableList table = Five();
        When_Shown<TTableEditFrm>([ok](TTableEditFrm* d) {
            EXPECT_EQ(d->windowTitle().toStdString(), "Lithology Table Edit");
            EXPECT_EQ(d->PatList->count(), 5);
            // A new entry in a table of five gets 6, though "sand" has 6 already.
            d->NewEntrtBtn->click();
            EXPECT_EQ(d->Table->GetPattern(5).GValue, 6);
            EXPECT_EQ(d->Table->GetPattern(5).Name, "New Entry");
            EXPECT_EQ(d->CaptionEd->text().toStdString(), "New Entry");
            // Typed and left by choosing another entry: written on every change.
            d->CaptionEd->setText("Loam");
            // Moving to row 0 reloads the caption box, so the typed name must be in the table copy
            // by now; the OK round finds it there as "Loam".
            d->PatList->setCurrentRow(0);
            EXPECT_EQ(d->CaptionEd->text().toStdString(), "sand");
            // Row 0 is current, so this click turns off Show for "sand" and for no other entry.
            d->ShowCb->click();
            // Row 1 is "Clay", the entry the delete then removes.
            d->PatList->setCurrentRow(1);
            d->DeleteBtn->click();
            (ok ? d->BitBtn1 : d->BitBtn2)->click();
        });
        EXPECT_EQ(Show_Table_Edit_3D("Lithology", table, gcLithology), ok);
        if (!ok) {
            EXPECT_EQ(Names(table), Names(Five()));
            EXPECT_TRUE(table.GetPattern(0).Show);
            continue;
        }
        // Five entries plus one new minus "Clay" leaves five in their old order, which puts "Loam"
        // at index 4.
        EXPECT_EQ(Names(table), (std::vector<std::string>{"sand", "gravel", "Silt", "bedrock", "Loam"}));
        EXPECT_FALSE(table.GetPattern(0).Show);
        EXPECT_EQ(table.GetPattern(4).GValue, 6);
        EXPECT_EQ(table.Caption, "Lithology");
    }
}

TEST(Table_Edit, Sorts_By_Names_Ignoring_Case_Or_By_Codes)
{
    TTableEditFrm frm(nullptr);
    // The form works here without being shown: the copy is loaded first, then the list is filled
    // from it.
    frm.Load_Table_Copy(Five());
    frm.Fill_Pattern_List();
    frm.btnSort->click();
    // A plain byte comparison would put "Clay" and "Silt" ahead of "bedrock", since capitals come
    // first in ASCII.
    EXPECT_EQ(Names(*frm.Table), (std::vector<std::string>{"bedrock", "Clay", "gravel", "sand", "Silt"}));
    // The visible list has to follow the sorted table, because a row number is used as the index
    // of an entry.
    EXPECT_EQ(frm.PatList->item(1)->text().toStdString(), "Clay");
    frm.SortGValues->setChecked(true);
    frm.btnSort->click();
    std::vector<double> codes;
    for (int i = 0; i < frm.Table->Count(); ++i) codes.push_back(frm.Table->GetPattern(i).GValue);
    EXPECT_EQ(codes, (std::vector<double>{1, 2, 2, 5, 6}));
    // The codes differ by 5e-8 and still compare as equal, so the comparison works with a
    // tolerance.
    PatternTables::TPatternItem a("a", 0, true, 1), b("b", 0, true, 1 + 5e-8);
    EXPECT_EQ(TTableEditFrm::Compare_Entry_GValues(a, b), 0);
}

TEST(Table_Edit, An_Emptied_Table_Asks_And_Deleting_Without_A_Selection_Informs)
{
    TPatternTableList table = Five();
    TScriptedDialogs dialogs;
    // The answers are queued in the order the messages come: the delete without a selection, the
    // first OK and the second OK.
    dialogs.Expect(TDialogKind::dkMessage, "First select an item in the list.", mrOk);
    dialogs.Expect(TDialogKind::dkMessage, "No legend items are showing in the table.\r\n\r\nDo you want to continue?",
                   mrNo);
    dialogs.Expect(TDialogKind::dkMessage, "No legend items are showing", mrYes);
    When_Shown<TTableEditFrm>([](TTableEditFrm* d) {
        d->PatList->setCurrentRow(-1);
        d->DeleteBtn->click();
        EXPECT_EQ(d->Table->Count(), 5);
        while (d->Table->Count() > 0) {
            // The row is chosen anew on each pass, since a delete without a selection removes
            // nothing and the loop would not end.
            d->PatList->setCurrentRow(0);
            d->DeleteBtn->click();
        }
        d->BitBtn1->click();
        // Answering no keeps the form open, which is what lets the second OK click ask again.
        EXPECT_TRUE(d->isVisible());
        d->BitBtn1->click();
    });
    EXPECT_TRUE(Show_Table_Edit_3D("Lithology", table, gcLithology));
    dialogs.Verify();
    EXPECT_EQ(table.Count(), 0);
}

TEST(Text_Size_And_Offset, Ok_Returns_The_Boxes_And_Cancel_Nothing)
{
    int size = 14;
    When_Shown<TTextSizeDlg>([](TTextSizeDlg* d) {
        EXPECT_EQ(d->SizeEd->value(), 14);
        d->SizeEd->setValue(0);  // below the minimum
        d->OKBtn->click();
    });
    EXPECT_TRUE(Show_Text_Size(size));
    // QSpinBox clamps the 0 to its minimum, so OK hands back 1.
    EXPECT_EQ(size, 1);
    When_Shown<TTextSizeDlg>([](TTextSizeDlg* d) {
        d->SizeEd->setValue(30);
        d->CancelBtn->click();
    });
    EXPECT_FALSE(Show_Text_Size(size));
    EXPECT_EQ(size, 1);

    double x = 1, y = 2, z = 3;
    bool children = false;
    When_Shown<TVOffsetFrm>([](TVOffsetFrm* d) {
        EXPECT_DOUBLE_EQ(d->YOffsetEd->value(), 2);
        // The caller passes false and the box still opens checked, so the flag is a result and not
        // a starting value; Cancel leaves it false.
        EXPECT_TRUE(d->ChildrenCb->isChecked());
        d->XOffsetEd->setValue(-10.5);
        d->CancelBtn->click();
    });
    EXPECT_FALSE(Ask_Item_Offset(x, y, z, children));
    EXPECT_EQ(x, 1);
    EXPECT_FALSE(children);
    When_Shown<TVOffsetFrm>([](TVOffsetFrm* d) {
        d->XOffsetEd->setValue(-10.5);
        d->ZOffsetEd->setValue(250.25);
        d->OKBtn->click();
    });
    EXPECT_TRUE(Ask_Item_Offset(x, y, z, children));
    // Exact comparison works because -10.5 and 250.25 have exact binary forms.
    EXPECT_EQ(x, -10.5);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(z, 250.25);
    EXPECT_TRUE(children);
}
