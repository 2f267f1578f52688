// The option dialogs of colour and pattern legends on a real viewer (xvfb), opened from the Edit
// menu and the tree as the program registers them, with the dialog service's scripted answers:
// one dialog per node, Apply writes the controls through the legend's setters and renames the
// node, the colour scheme reaches the legend only on Apply, a maximum not above the minimum is
// reported on leaving its box, and the close box writes nothing.

#include "Zembra3D/Scene_Tree_Rules.h"
#include "Zembra3D/Zb3D_Legends.h"
#include "Zembra3D/ui/Legend_Dialogs.h"
#include "Zembra3D/ui/Scene_Tree_Widget.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "Zembra3D/ui/Zembra3D_UI.h"
#include "core/Vector3.h"
#include "platform/DialogScript.h"
#include "plot2d/ui/Item_Dialogs.h"
#include "settings/ui/Color_Button.h"
#include "tests/Zembra3D/ui/Shown_Frame.h"

#ifndef VN_TABLES_DIR
// This fallback has to stand ahead of the include of Scene_Writer_Env.h, so that the macro is
// already set when that header is read. A build that passes its own tables folder keeps it.
#define VN_TABLES_DIR VN_SOURCE_DIR "/tables"
#endif
#include "tests/Zembra3D/Scene_Writer_Env.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidgetItem>

#include <memory>

namespace {

// A test calls Added to create a legend through the Edit menu, takes its open dialog with
// Dialog_Of, and uses Reopen when the controls must be filled again from the legend. The frame
// owns what these helpers return, so their pointers must not be used after TearDown, nor a dialog
// pointer after its dialog was closed.
class Legend_Dialogs : public Scene_Writer_Env {
protected:
    void SetUp() override
    {
        // The base environment comes first and the dialogs are registered before the frame is
        // shown, so that a node's dialog can be opened as soon as a test starts.
        Scene_Writer_Env::SetUp();
        Register_Viewer_Dialogs();
        frm = Shown_Viewer_Frame(800, 500);
    }
    void TearDown() override
    {
        // The frame goes while the base environment still stands, and the windows settle before
        // that environment is taken down.
        frm.reset();
        Settle_Windows();
        Scene_Writer_Env::TearDown();
    }
    template <class T>
    T* Dialog_Of(const TScene_Tree_Node* node)
    {
        // The cast gives null both when no dialog is open for the node and when the open one is of
        // another class, so one ASSERT_TRUE on the result checks both.
        return dynamic_cast<T*>(frm->Find_Node_Dialog(node));
    }
    // A legend of the Edit menu's "Add Legend" entry: it is the last of the legends and opens
    // its own dialog.
    TScene_Tree_Node* Added(const std::string& entry)
    {
        QAction* action = nullptr;
        // findChildren searches the whole object tree below the menu, so an entry owned by a
        // submenu is found too. The text must match exactly, and of several equal entries the last
        // one wins.
        for (QAction* a : frm->Edit_Menu->findChildren<QAction*>())
            if (a->text().toStdString() == entry) action = a;
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded here and the next line leaves with null.
        EXPECT_TRUE(action) << entry;
        if (!action) return nullptr;
        // Set by hand, so that the check for false further down proves that adding the legend
        // marked the scene as unsaved.
        frm->fSaved = true;
        {
            // The dialog opens without a question.
            TScriptedDialogs nobody;
            action->trigger();
            nobody.Verify();
        }
        // The walk ends at the last sibling, where a new legend is expected. Without any legend,
        // last stays null and the check below fails instead of following a null pointer.
        TScene_Tree_Node* last = frm->Legends_Node()->FirstChild();
        while (last && last->NextSibling()) last = last->NextSibling();
        EXPECT_TRUE(last && last->Checked()) << entry;
        EXPECT_FALSE(frm->fSaved) << entry;
        return last;
    }
    template <class T>
    T* Reopen(TScene_Tree_Node* node)
    {
        // A node has one dialog at a time, so opening it again would only give back the same
        // window with its old control values. It is closed by its close box, not by Close_Button,
        // so nothing in the controls overwrites what the test has just set in the legend.
        if (QWidget* open = frm->Find_Node_Dialog(node)) {
            open->close();
            Settle_Windows();
        }
        EXPECT_TRUE(Open_Item_Dialog(*frm, node));
        return Dialog_Of<T>(node);
    }
    std::string Tree_Text(const TScene_Tree_Node* node) const
    {
        // A node without a tree item gives an empty text, so a comparison with a title fails
        // instead of following a null pointer.
        QTreeWidgetItem* item = frm->Scene_Tree->Item_Of(node);
        return item ? item->text(0).toStdString() : "";
    }
    static void Leave(QLineEdit* e, const QString& text)
    {
        // setText does not emit editingFinished. The signal is sent by hand, so the box's handler
        // runs as it does when the user leaves the box, without the test having to move the focus.
        e->setText(text);
        emit e->editingFinished();
    }

    std::unique_ptr<TZb3DFrm> frm;
};

TEST_F(Legend_Dialogs, Colour_Legend_Apply_Writes_Every_Field_And_Renames_The_Node)
{
    TScene_Tree_Node* node = Added("Colors");
    ASSERT_TRUE(node);
    auto* d = Dialog_Of<TLegendOpsFrm>(node);
    ASSERT_TRUE(d) << "the Edit menu's new colour legend opens its dialog";
    EXPECT_EQ(node->Text(), "New Legend");
    EXPECT_EQ(d->windowTitle().toStdString(), "Legend Options - New Legend");
    // The second open must report success and still lead to the same window, which the pointer
    // comparison below shows.
    ASSERT_TRUE(Open_Item_Dialog(*frm, node));
    EXPECT_EQ(frm->Find_Node_Dialog(node), d) << "one dialog per node";
    auto& legend = *dynamic_cast<T3DColorLegend*>(node->Item());

    // The new legend's defaults as the dialog shows them.
    EXPECT_EQ(d->ColorOpsBtn->text().toStdString(), "Min - Max");
    EXPECT_TRUE(d->RangeGrp->isEnabled());
    EXPECT_EQ(d->MaxEd->text().toStdString(), "100");
    EXPECT_EQ(d->MinEd->text().toStdString(), "0");
    EXPECT_EQ(d->IntervalEd->text().toStdString(), "10");
    EXPECT_EQ(d->LocationCmb->currentIndex(), 0);
    EXPECT_FALSE(d->AutoColorCb->isChecked());
    EXPECT_EQ(d->TitleEd->text().toStdString(), legend.GetTitle());

    // Leaving a decimal box shows its number with thousands separators.
    Leave(d->MaxEd, "1234567.25");
    EXPECT_EQ(d->MaxEd->text().toStdString(), "1,234,567.25");
    Leave(d->MinEd, "-1500");
    EXPECT_EQ(d->MinEd->text().toStdString(), "-1,500");
    // The box goes back to 10, the interval it opened with, and that is the value Apply is
    // expected to store further down.
    Leave(d->IntervalEd, "not a number");
    EXPECT_EQ(d->IntervalEd->text().toStdString(), "10") << "a text without a number keeps the last one";
    Leave(d->TextIntervalEd, "250.5");
    d->DescendingCb->setChecked(false);
    d->LocationCmb->setCurrentIndex(1);
    d->HOffEd->setValue(0.25);
    d->VOffEd->setValue(-0.5);
    d->ScaleEd->setValue(2);
    d->OutlineCb->setChecked(true);
    d->TitleEd->setText("Porosity");
    d->PrefixEd->setText("~");
    d->PostfixEd->setText(" %");
    d->SciNotCb->setChecked(true);
    d->DecimalsEd->setValue(3);
    // The automatic colour box is unchecked at this point, so the button's colour is the one Apply
    // stores. Checked, it would store -1 instead.
    d->FontColorBtn->SetColor(0x0000FF);
    {
        TScriptedDialogs dialogs;
        QFont f("DejaVu Sans");
        f.setPointSize(18);
        f.setBold(true);
        f.setStrikeOut(true);
        // The scripted answer stands in for the font window: mrOk accepts it, and the chosen font
        // travels as the text that QFont::toString makes, with family, size and style flags
        // together.
        dialogs.Expect(TDialogKind::dkFont, "", TDialogAnswer{mrOk, false, f.toString().toStdString()});
        d->FontBtn->click();
        dialogs.Verify();
    }
    // The button shows the chosen family before Apply, while the legend's own font is checked only
    // after it.
    EXPECT_EQ(d->FontBtn->text().toStdString(), "DejaVu Sans");

    // Both flags are put into their resting state first, so the checks after the click show that
    // Apply itself set Changed and cleared fSaved.
    legend.Changed = false;
    frm->fSaved = true;
    d->Apply_Button->click();
    EXPECT_DOUBLE_EQ(legend.MaxV(), 1234567.25);
    EXPECT_DOUBLE_EQ(legend.MinV(), -1500);
    EXPECT_DOUBLE_EQ(legend.Interval(), 10);
    EXPECT_DOUBLE_EQ(legend.TextInterval(), 250.5);
    EXPECT_FALSE(legend.FDescending);
    EXPECT_EQ(legend.Location(), loRight);
    EXPECT_FLOAT_EQ(legend.FHOffset, 0.25f);
    EXPECT_FLOAT_EQ(legend.FVOffset, -0.5f);
    EXPECT_FLOAT_EQ(legend.FScaler, 2.0f);
    EXPECT_TRUE(legend.Outline());
    EXPECT_EQ(legend.GetTitle(), "Porosity");
    EXPECT_EQ(node->Text(), "Porosity");
    EXPECT_EQ(Tree_Text(node), "Porosity") << "the tree shows the new title at once";
    EXPECT_EQ(legend.PreFix(), "~");
    EXPECT_EQ(legend.Postfix(), " %");
    EXPECT_TRUE(legend.SciNot());
    EXPECT_EQ(legend.Decimals(), 3);
    EXPECT_EQ(legend.FontName(), "DejaVu Sans");
    EXPECT_EQ(legend.FontSize(), 18);
    // The style is a sum of bits: bold 1 and strikeout 8 give 9 here, while the pattern legend
    // test below gets 6 from italic 2 and underline 4.
    EXPECT_EQ(legend.FontStyle(), 1 | 8);
    EXPECT_EQ(legend.FontColor(), 0x0000FF);
    EXPECT_TRUE(legend.Changed);
    EXPECT_FALSE(frm->fSaved);

    // Automatic text colour stores -1 and reopens checked; Close applies, then closes.
    d->AutoColorCb->setChecked(true);
    d->Close_Button->click();
    Settle_Windows();
    EXPECT_FALSE(frm->Find_Node_Dialog(node));
    EXPECT_EQ(legend.FontColor(), -1);
    d = Reopen<TLegendOpsFrm>(node);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle().toStdString(), "Legend Options - Porosity");
    EXPECT_TRUE(d->AutoColorCb->isChecked());
    // The font button's own font is filled from the legend on opening: size 18 and bold come back,
    // and italic stays off because it was never chosen.
    EXPECT_EQ(d->FontBtn->font().pointSize(), 18);
    EXPECT_TRUE(d->FontBtn->font().bold());
    EXPECT_FALSE(d->FontBtn->font().italic());
    EXPECT_EQ(d->MaxEd->text().toStdString(), "1,234,567.25");
    EXPECT_EQ(d->DecimalsEd->value(), 3);

    // The close box writes nothing.
    d->TitleEd->setText("Not kept");
    d->DecimalsEd->setValue(7);
    // A QPointer turns null when its widget is deleted, so the check below proves that the close
    // box destroys the dialog and does not merely hide it. After that, d must not be used any
    // more.
    QPointer<QWidget> gone = d;
    d->close();
    Settle_Windows();
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(legend.GetTitle(), "Porosity");
    EXPECT_EQ(legend.Decimals(), 3);
}

TEST_F(Legend_Dialogs, Scheme_Button_And_Range_Group_Follow_The_Scheme)
{
    TScene_Tree_Node* node = Added("Colors");
    auto& legend = *dynamic_cast<T3DColorLegend*>(node->Item());
    // The number of cycles appears in the caption only above one, and only for the range schemes:
    // three cycles give "Min - Max (3)", while the colour table with five cycles shows just its
    // table name. Cold to hot and hot to cold share the "Min - Max" caption. The range group is
    // enabled only for the schemes that spread colours between a minimum and a maximum.
    const struct {
        TColorType type;
        int cycles;
        const char* caption;
        bool range;
    } cases[] = {
        {gcMinMax, 1, "Min - Max", true},
        {gcMinMax, 3, "Min - Max (3)", true},
        {gcCold2Hot, 2, "Min - Max (2)", true},
        {gcHot2Cold, 1, "Min - Max", true},
        {gcMinMidMax, 1, "Min - Mid - Max", true},
        {gcMinMidMax, 4, "Min - Mid - Max (4)", true},
        {gcColorTable, 5, "Table (Rocks)", false},
        {gcLogical, 1, "Logical", false},
        {gcSolid, 1, "", false},
    };
    for (const auto& c : cases) {
        legend.SetColorType(c.type);
        legend.SetCycles(c.cycles);
        legend.SetTableName("Rocks");
        // The setters above change the legend behind the dialog's back, so each row needs a
        // freshly opened dialog to show its values.
        auto* d = Reopen<TLegendOpsFrm>(node);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->ColorOpsBtn->text().toStdString(), c.caption) << c.type << " " << c.cycles;
        EXPECT_EQ(d->RangeGrp->isEnabled(), c.range) << c.type;
        // Disabled, the range is silver.
        const QColor back = d->RangeGrp->palette().color(QPalette::Window);
        // Comparing the two truth values checks both directions at once: silver when the range is
        // disabled, and some other colour when it is enabled.
        EXPECT_EQ(back == QColor(0xC0, 0xC0, 0xC0), !c.range) << c.type;
    }
}

TEST_F(Legend_Dialogs, Colour_Scheme_Reaches_The_Legend_Only_On_Apply)
{
    TScene_Tree_Node* node = Added("Colors");
    auto& legend = *dynamic_cast<T3DColorLegend*>(node->Item());
    auto* d = Dialog_Of<TLegendOpsFrm>(node);
    ASSERT_TRUE(d);
    // Item_Dialogs() gives access to shared entries, so replacing the colour window in it would
    // reach later tests too. The copy is put back after the clicks that use a replacement.
    const TItem_Dialogs saved = Item_Dialogs();
    // Min - mid - max in two cycles.
    const auto three_colours = [](TPalette& p) {
        // Scheme numbers as the dialog maps them in this test: 0 is handed in for min - max, 1
        // becomes gcMinMidMax and 2 becomes gcLogical. The return value tells whether the window
        // was accepted.
        p.Color_Scheme = 1;
        p.MMM_Min_Color = 0x0000FF;
        p.MMM_Mid_Color = 0x00FF80;
        p.MMM_Max_Color = 0xFF0000;
        p.Cycles = 2;
        return true;
    };
    TPalette seen;
    // The three-colour and logical pages start from the legend's colours.
    Item_Dialogs().Edit_Color_Scheme = [&seen, three_colours](TPalette& p) {
        // The copy is taken before three_colours overwrites the palette, so seen holds what the
        // dialog handed to the window.
        seen = p;
        return three_colours(p);
    };
    d->ColorOpsBtn->click();
    Item_Dialogs() = saved;
    EXPECT_EQ(seen.Color_Scheme, 0);
    // The mask drops the top byte, so only the 24 colour bits are compared.
    EXPECT_EQ(seen.MMM_Min_Color, legend.FMinColor.ToIntColor() & 0xFFFFFF);
    EXPECT_EQ(seen.MMM_Mid_Color, legend.FMidColor.ToIntColor() & 0xFFFFFF);
    EXPECT_EQ(seen.MMM_Max_Color, legend.FMaxColor.ToIntColor() & 0xFFFFFF);
    // The logical pair starts from the ends of the range: true takes the maximum colour and false
    // the minimum colour. The same pairing holds on the way back at the end of this test.
    EXPECT_EQ(seen.True_Color, seen.MMM_Max_Color);
    EXPECT_EQ(seen.False_Color, seen.MMM_Min_Color);
    // The caption follows the accepted choice at once, two cycles included, because it shows the
    // dialog's pending scheme and not the legend's.
    EXPECT_EQ(d->ColorOpsBtn->text().toStdString(), "Min - Mid - Max (2)");
    EXPECT_EQ(legend.ColorType(), gcMinMax) << "nothing reaches the legend before Apply";

    // The close box drops the choice.
    d->close();
    Settle_Windows();
    EXPECT_EQ(legend.ColorType(), gcMinMax);
    EXPECT_EQ(legend.Cycles(), 1);

    d = Reopen<TLegendOpsFrm>(node);
    ASSERT_TRUE(d);
    Item_Dialogs().Edit_Color_Scheme = three_colours;
    d->ColorOpsBtn->click();
    Item_Dialogs() = saved;
    d->Apply_Button->click();
    EXPECT_EQ(legend.ColorType(), gcMinMidMax);
    EXPECT_EQ(legend.Cycles(), 2);
    EXPECT_EQ(legend.FMinColor.ToIntColor() & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(legend.FMidColor.ToIntColor() & 0xFFFFFF, 0x00FF80u);
    EXPECT_EQ(legend.FMaxColor.ToIntColor() & 0xFFFFFF, 0xFF0000u);
    // The chosen colours carry nothing in their top byte, so this makes sure that the colour
    // reaches the legend opaque and not with an alpha of zero.
    EXPECT_FLOAT_EQ(legend.FMidColor.Alpha, 1.0f);

    // Logical: false is the low colour, true the high one; a cancelled window changes nothing.
    Item_Dialogs().Edit_Color_Scheme = [](TPalette& p) {
        p.Color_Scheme = 2;
        p.True_Color = 0x00FF00;
        p.False_Color = 0x808080;
        return true;
    };
    d->ColorOpsBtn->click();
    // This window changes the palette and then reports a cancel. The dialog has to drop the
    // changed palette as well, so the caption must still read "Logical" from the choice before.
    Item_Dialogs().Edit_Color_Scheme = [](TPalette& p) {
        p.Color_Scheme = 3;
        return false;
    };
    d->ColorOpsBtn->click();
    Item_Dialogs() = saved;
    EXPECT_EQ(d->ColorOpsBtn->text().toStdString(), "Logical");
    EXPECT_FALSE(d->RangeGrp->isEnabled());
    d->Apply_Button->click();
    EXPECT_EQ(legend.ColorType(), gcLogical);
    EXPECT_EQ(legend.FMinColor.ToIntColor() & 0xFFFFFF, 0x808080u);
    EXPECT_EQ(legend.FMaxColor.ToIntColor() & 0xFFFFFF, 0x00FF00u);
}

TEST_F(Legend_Dialogs, A_Maximum_Not_Above_The_Minimum_Is_Reported_On_Leaving_And_Still_Applied)
{
    TScene_Tree_Node* node = Added("Colors");
    auto& legend = *dynamic_cast<T3DColorLegend*>(node->Item());
    auto* d = Dialog_Of<TLegendOpsFrm>(node);
    ASSERT_TRUE(d);
    const std::string message = "The maximum Value must be greater than the minimum Value.";
    {
        // A good pair asks nothing.
        TScriptedDialogs nobody;
        // Each box is compared with the other as it stands: 50 against the default minimum 0, then
        // -50 against the new maximum 50. Both pairs are in order, so no message may come.
        Leave(d->MaxEd, "50");
        Leave(d->MinEd, "-50");
        nobody.Verify();
    }
    // The rows cover an equal pair, which counts as wrong too, and pairs in reverse order. The
    // flag picks the box that is left, since both boxes make the check.
    const struct {
        const char* max;
        const char* min;
        bool leave_max;
    } cases[] = {{"10", "10", true}, {"5", "20", false}, {"-1", "0", true}};
    for (const auto& c : cases) {
        // Setting the texts emits no editingFinished, so both values are in place before the
        // single check that the signal below starts.
        d->MinEd->setText(c.min);
        d->MaxEd->setText(c.max);
        QLineEdit* left = c.leave_max ? d->MaxEd : d->MinEd;
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, message, mrOk);
        emit left->editingFinished();
        dialogs.Verify();
        ASSERT_EQ(dialogs.Asked().size(), 1u);
        EXPECT_EQ(dialogs.Asked()[0].DlgType, mtWarning);
        // The box that was left has its whole text selected after the message, so typing replaces
        // the wrong number.
        EXPECT_EQ(left->selectedText(), left->text()) << c.max << " " << c.min;
    }
    // Apply does not check again: the values go in as they stand.
    {
        TScriptedDialogs nobody;
        d->Apply_Button->click();
        nobody.Verify();
    }
    // These are the values of the last row, -1 and 0, stored although the warning was shown for
    // them.
    EXPECT_DOUBLE_EQ(legend.MaxV(), -1);
    EXPECT_DOUBLE_EQ(legend.MinV(), 0);
}

TEST_F(Legend_Dialogs, Side_Is_Left_Or_Right_For_Both_Kinds)
{
    // Only the left is "Left Side": every other stored side opens on "Right Side" and is
    // stored as the right on the next apply.
    const struct {
        TLocation stored;
        int shown;
        TLocation written;
    } cases[] = {{loLeft, 0, loLeft}, {loRight, 1, loRight}, {loTop, 1, loRight}, {loBase, 1, loRight}};
    for (const std::string entry : {"Colors", "Lithology"}) {
        TScene_Tree_Node* node = Added(entry);
        // Both kinds of legend are reached through T3DPatLegend and both dialogs through
        // TLegend_Dialog_Base, so one loop covers them.
        auto& legend = *dynamic_cast<T3DPatLegend*>(node->Item());
        for (const auto& c : cases) {
            legend.SetLocation(c.stored);
            auto* d = Reopen<TLegend_Dialog_Base>(node);
            ASSERT_TRUE(d) << entry;
            EXPECT_EQ(d->LocationCmb->currentIndex(), c.shown) << entry << " " << c.stored;
            // Nothing is touched between opening and closing. A legend stored at the top opens
            // with index 1, and Close_Button applies that, so it comes back as loRight.
            d->Close_Button->click();
            Settle_Windows();
            EXPECT_FALSE(frm->Find_Node_Dialog(node));
            EXPECT_EQ(legend.Location(), c.written) << entry << " " << c.stored;
        }
    }
}

TEST_F(Legend_Dialogs, Pattern_Legend_Writes_Its_Type_Placement_Font_And_Title)
{
    TScene_Tree_Node* node = Added("Hydro-Stratigraphy");
    ASSERT_TRUE(node);
    auto* d = Dialog_Of<TPatLegendOpsFrm>(node);
    ASSERT_TRUE(d) << "the Edit menu's new pattern legend opens its dialog";
    EXPECT_EQ(d->windowTitle().toStdString(), "Legend Options - Hydro-Stratigraphy");
    ASSERT_TRUE(Open_Item_Dialog(*frm, node));
    EXPECT_EQ(frm->Find_Node_Dialog(node), d);
    auto& legend = *dynamic_cast<T3DPatLegend*>(node->Item());
    EXPECT_EQ(d->Legendtype->currentIndex(), 2);
    EXPECT_EQ(d->Legendtype->currentText().toStdString(), "Hydro-Stratigraphy");
    EXPECT_EQ(d->TitleEd->text().toStdString(), "Hydro-Stratigraphy");
    // The lower limit keeps the scale above zero.
    EXPECT_DOUBLE_EQ(d->ScaleEd->minimum(), 0.01);

    // The list index stands for the type: 2 was shown for the hydro-stratigraphy legend, and 4
    // must be stored as ltAquifer by Apply.
    d->Legendtype->setCurrentIndex(4);
    d->LocationCmb->setCurrentIndex(1);
    d->HOffEd->setValue(-1);
    d->VOffEd->setValue(0.3);
    d->ScaleEd->setValue(1.5);
    d->OutlineCb->setChecked(true);
    // Cleared explicitly, so that the colour set on the next line is stored and not the automatic
    // -1.
    d->AutoColorCb->setChecked(false);
    d->FontColorBtn->SetColor(0x336699);
    d->TitleEd->setText("Aquifers of the valley");
    {
        TScriptedDialogs dialogs;
        QFont f("DejaVu Serif");
        f.setPointSize(14);
        f.setItalic(true);
        f.setUnderline(true);
        dialogs.Expect(TDialogKind::dkFont, "", TDialogAnswer{mrOk, false, f.toString().toStdString()});
        d->FontBtn->click();
        dialogs.Verify();
    }
    legend.Changed = false;
    frm->fSaved = true;
    d->Apply_Button->click();
    EXPECT_EQ(legend.LegendType(), ltAquifer);
    EXPECT_EQ(legend.Location(), loRight);
    EXPECT_FLOAT_EQ(legend.FHOffset, -1.0f);
    EXPECT_FLOAT_EQ(legend.FVOffset, 0.3f);
    EXPECT_FLOAT_EQ(legend.FScaler, 1.5f);
    EXPECT_TRUE(legend.Outline());
    EXPECT_EQ(legend.FontName(), "DejaVu Serif");
    EXPECT_EQ(legend.FontSize(), 14);
    EXPECT_EQ(legend.FontStyle(), 2 | 4);
    EXPECT_EQ(legend.FontColor(), 0x336699);
    EXPECT_EQ(legend.GetTitle(), "Aquifers of the valley");
    EXPECT_EQ(Tree_Text(node), "Aquifers of the valley");
    EXPECT_TRUE(legend.Changed) << "the picture is repainted at the next drawing";
    EXPECT_FALSE(frm->fSaved);

    // Reopened under its new name, automatic colour stores -1.
    d = Reopen<TPatLegendOpsFrm>(node);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle().toStdString(), "Legend Options - Aquifers of the valley");
    EXPECT_EQ(d->Legendtype->currentIndex(), 4);
    EXPECT_FALSE(d->AutoColorCb->isChecked());
    d->AutoColorCb->setChecked(true);
    d->Apply_Button->click();
    EXPECT_EQ(legend.FontColor(), -1);

    // A picture legend has no entry: the list opens empty and the legend keeps its type.
    legend.SetLegendType(ltBitmap);
    d = Reopen<TPatLegendOpsFrm>(node);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Legendtype->currentIndex(), -1);
    // Close_Button applies the controls first, so this is the moment when the index -1 could be
    // written as a type. The legend must come out as ltBitmap all the same.
    d->Close_Button->click();
    Settle_Windows();
    EXPECT_EQ(legend.LegendType(), ltBitmap);
}

TEST(Legend_Number_Texts, Show_Up_To_Nine_Decimals_With_Thousands_And_Read_Back)
{
    // Nine decimals are the limit: 0.123456789 keeps all its digits, while 1e-10 rounds to "0".
    // Negative zero must lose its sign, and trailing zeros are not shown.
    const struct {
        double value;
        const char* text;
    } cases[] = {{0, "0"},           {100, "100"},          {1000, "1,000"},           {-1234.5, "-1,234.5"},
                 {999999, "999,999"}, {0.123456789, "0.123456789"}, {1e-10, "0"},       {-0.0, "0"},
                 {12345678.9, "12,345,678.9"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Legend_Number_Text(c.value), c.text) << c.value;
        // No row holds -7, so a read that reports success without storing a number fails the
        // comparison. The tolerance of 1e-9 lets 1e-10 pass, which comes back as 0 and is off by
        // only 1e-10.
        double back = -7;
        ASSERT_TRUE(Read_Legend_Number(c.text, back)) << c.text;
        EXPECT_NEAR(back, c.value, 1e-9) << c.text;
    }
    double v = 42;
    // A failed read returns false and leaves the target alone, so v keeps 42 through the whole
    // loop. "12x" shows that a number at the start is not enough: the entire text has to be one.
    for (const char* bad : {"", "abc", "1.2.3", "nan", "inf", "12x"}) {
        EXPECT_FALSE(Read_Legend_Number(bad, v)) << bad;
        EXPECT_EQ(v, 42) << bad;
    }
}

}  // namespace
