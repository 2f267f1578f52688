// The colour and font choosers of the dialog service under the offscreen platform, answered
// from a timer as a user would.
#include "platform/Dialogs.h"

#include "tests/common/When_Shown.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QTimer>

#include <functional>

// The answer is set up before Ask_Dialog is called, because that call returns only once the dialog
// has been closed.
TEST(ChooserDialogs, TheColourChooserStartsOnTheColourAndItsCustomColours)
{
    TDialogQuestion q;
    q.Kind = TDialogKind::dkColor;
    q.Color = 0x00332211;  // red 0x11, green 0x22, blue 0x33
    // The letter gives the slot: A is index 0 and C is index 2, with B left out on purpose to show
    // that entries go by name and not by position.
    q.CustomColors = {"ColorA=0000FF", "ColorC=00FF00"};
    QColor initial;
    When_Shown<QColorDialog>([&](QColorDialog* d) {
        initial = d->currentColor();
        d->setCurrentColor(QColor(200, 100, 50));
        d->accept();
    });
    const TDialogAnswer a = Ask_Dialog(q);
    EXPECT_EQ(initial, QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(a.ModalResult, mrOk);
    // Red sits in the lowest byte: 200 + 100 * 256 + 50 * 65536 = 3302600.
    EXPECT_EQ(a.Color, 200 | (100 << 8) | (50 << 16));
    // All sixteen slots come back although two were given.
    ASSERT_EQ(a.CustomColors.size(), 16u);
    EXPECT_EQ(a.CustomColors[0], "ColorA=0000FF") << "the hex digits are the colour value: red";
    EXPECT_EQ(QColorDialog::customColor(0), QColor(255, 0, 0));
    EXPECT_EQ(a.CustomColors[2], "ColorC=00FF00");

    When_Shown<QColorDialog>([](QColorDialog* d) { d->reject(); });
    EXPECT_EQ(Ask_Dialog(q).ModalResult, mrCancel);
}

TEST(ChooserDialogs, TheFontChooserAnswersTheFontAsText)
{
    TDialogQuestion q;
    q.Kind = TDialogKind::dkFont;
    // The font travels as the text of QFont::toString, which fromString reads back below. Only the
    // point size is compared, so the result does not hang on which font families are installed.
    q.Value = QFont("Monospace", 11).toString().toStdString();
    int shown_size = 0;
    When_Shown<QFontDialog>([&](QFontDialog* d) {
        shown_size = d->currentFont().pointSize();
        QFont f = d->currentFont();
        f.setPointSize(17);
        d->setCurrentFont(f);
        d->accept();
    });
    const TDialogAnswer a = Ask_Dialog(q);
    EXPECT_EQ(shown_size, 11);
    ASSERT_EQ(a.ModalResult, mrOk);
    QFont chosen;
    ASSERT_TRUE(chosen.fromString(QString::fromStdString(a.Value)));
    EXPECT_EQ(chosen.pointSize(), 17);
}
