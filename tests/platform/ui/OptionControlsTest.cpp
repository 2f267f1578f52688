// The option controls: spin edits that take any text and apply a valid value only when left,
// numeric edits with decimals, bounds and a null state, the combo's second button and
// read-only list, the group box that disables its children by themselves, and the own
// enabled flag.

#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

TEST(OptionControls, SpinEditsApplyATypedValueOnlyWhenLeftAndStepWithinTheirRange)
{
    TElSpinEdit spin;
    spin.MinValue = 5;
    spin.MaxValue = 10;
    spin.Increment = 2;
    spin.LargeIncrement = 4;
    int changes = 0;
    spin.OnChange = [&changes](QWidget*) { ++changes; };
    // A value set by code takes effect at once and is reported through OnChange.
    spin.SetValue(6);
    EXPECT_EQ(changes, 1);
    spin.SetText("8");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(spin.Value(), 6);  // still typing
    // Leaving the field is played by emitting the signal directly, so no focus or visible window
    // is needed.
    emit spin.editingFinished();
    EXPECT_EQ(spin.Value(), 8);
    spin.SetText("letters");
    spin.Apply_Typed();
    EXPECT_EQ(spin.Value(), 8);
    spin.SetText("42");  // out of range
    spin.Apply_Typed();
    EXPECT_EQ(spin.Value(), 8);
    // The refused texts left the value at 8, and one step of Increment 2 gives 10, the upper
    // bound.
    spin.stepBy(1);
    EXPECT_EQ(spin.Text(), "10");
    // Page Down moves by LargeIncrement: 10 - 4 = 6.
    QKeyEvent page_down(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QCoreApplication::sendEvent(&spin, &page_down);
    EXPECT_EQ(spin.Value(), 6);
    // Five steps of 2 down from 6 would give -4, so the value stops at MinValue, 5.
    spin.stepBy(-5);
    EXPECT_EQ(spin.Value(), 5);

    TElFloatSpinEdit real;
    real.MinValue = 1;
    real.MaxValue = 10;
    real.Decimals = 2;
    real.SetValue(0);  // shown as it is, outside the range
    EXPECT_EQ(real.Text(), "0.00");
    double v = 0;
    EXPECT_TRUE(real.Parse("2.5", v));
    EXPECT_DOUBLE_EQ(v, 2.5);
    // The decimal separator is the point; a comma is refused and not read as a thousands mark.
    EXPECT_FALSE(real.Parse("2,5", v));
    EXPECT_FALSE(real.Parse("x", v));
    real.SetText("3.25");
    real.Apply_Typed();
    EXPECT_DOUBLE_EQ(real.Value(), 3.25);
}

TEST(OptionControls, NumericEditsKeepDecimalsBoundsAndANullState)
{
    TESBFloatEdit edit;
    edit.SetDecimals(3);
    edit.SetAsFloat(1.5);
    EXPECT_EQ(edit.Text(), "1.500");
    // Changing the number of decimals formats the shown value again at once: "1.500" becomes
    // "1.5".
    edit.SetDecimals(1);
    EXPECT_EQ(edit.Text(), "1.5");
    edit.SetNull();
    EXPECT_EQ(edit.Text(), "NULL");
    EXPECT_TRUE(edit.IsNull());
    EXPECT_EQ(edit.AsFloat(), 0);
    // An emptied field counts as null too, not as zero, although AsFloat gives 0 for a null field.
    edit.setText("");
    EXPECT_TRUE(edit.IsNull());

    TESBSciFloatEdit sci;
    sci.SetDecimals(2);
    sci.SetAsFloat(12345);
    // 12345 is 1.2345 times ten to the fourth, cut to two decimals.
    EXPECT_EQ(sci.Text(), "1.23E+04");

    TESBIntEdit whole;
    whole.setText("25");
    EXPECT_EQ(whole.AsInteger(), 25);
    // Bounds act when the value is read: the text typed before they were switched on now reads as
    // 10, and -3 reads as 0.
    whole.BoundsEnabled = true;
    whole.BoundLower = 0;
    whole.BoundUpper = 10;
    EXPECT_EQ(whole.AsInteger(), 10);
    whole.setText("-3");
    EXPECT_EQ(whole.AsInteger(), 0);
}

TEST(OptionControls, TheComboHasASecondButtonAndAReadOnlyListMode)
{
    TElComboBox combo;
    combo.resize(200, 24);
    int clicks = 0;
    combo.OnAltButtonClick = [&clicks](TElComboBox*) { ++clicks; };
    combo.SetAltButtonVisible(true);
    combo.SetAltButtonWidth(25);
    combo.SetAltButtonFlat(true);
    combo.SetAltButtonHint("Edit");
    EXPECT_EQ(combo.AltButtonWidth(), 25);
    EXPECT_TRUE(combo.AltButtonFlat());
    combo.AltButton()->click();
    EXPECT_EQ(clicks, 1);
    // The second button must lie within the combo's own width, with the 25 pixels asked for.
    EXPECT_LE(combo.AltButton()->geometry().right(), combo.width());

    combo.SetItems({"Feet", "Meters"});
    // Filling the list selects nothing, and the search by text below ignores case.
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.IndexOf("METERS"), 1);
    combo.SetText("Yards");  // a list-only combo selects nothing for a text not in it
    EXPECT_EQ(combo.Text(), "");
    // With the editable style the same text is kept even though the list lacks it.
    combo.SetStyle(csDropDown);
    combo.SetText("Yards");
    EXPECT_EQ(combo.Text(), "Yards");
}

TEST(OptionControls, AnUncheckedGroupBoxDisablesEachChildByItselfAndTheOwnFlagSeesIt)
{
    QWidget page;
    auto* box = new TElGroupBox(&page);
    auto* inside = new TCheckBox(box);
    auto* panel = new TPanel(&page);
    auto* in_panel = new TEdit(panel);
    // Checking first makes the next call a real change, whatever state the box starts in.
    box->SetChecked(true);
    box->SetChecked(false);
    EXPECT_FALSE(Own_Enabled(inside));
    box->SetChecked(true);
    EXPECT_TRUE(Own_Enabled(inside));
    // Here the parent is disabled as a whole. Qt then reports the child as disabled, but the
    // child's own flag is still set, and that is what Own_Enabled reads.
    panel->setEnabled(false);
    EXPECT_FALSE(in_panel->isEnabled());
    EXPECT_TRUE(Own_Enabled(in_panel));
}

TEST(OptionControls, TheDatePickerKeepsTheDayNumbersOfTheSettings)
{
    TElDateTimePicker picker;
    // The whole part counts days from 30 December 1899 and the fraction is the share of the day,
    // so .5 is noon. The time must survive even though the date alone is checked first.
    picker.SetDateTime(45366.5);  // 15 March 2024, noon
    EXPECT_EQ(picker.date(), QDate(2024, 3, 15));
    EXPECT_DOUBLE_EQ(picker.DateTime(), 45366.5);
}

}  // namespace
