// The font dialogs driven as a user would (offscreen), the colour chooser answered by script;
// the colour-scheme preview of a paint box and an image.

#include "Frames/ui/Font_Dialogs.h"
#include "platform/DialogScript.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// Runs Act on the dialog once it is shown modally.
template <class Dialog> void When_Shown(std::function<void(Dialog*)> Act)
{
    // The zero timer fires inside the dialog's modal loop, so When_Shown must be called before the
    // dialog is opened. Act is copied because this function has returned by then.
    QTimer::singleShot(0, [Act] {
        // The first visible window of the wanted type is used and the search ends there, so Act
        // runs only once.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<Dialog*>(w); d && d->isVisible()) return Act(d);
        ADD_FAILURE() << "no dialog shown";
    });
}

TEST(FontDialogs, The2DDialogWritesSizeColourAndAngle)
{
    std::string text = "Arial/1.5/Black/45";
    TScriptedDialogs script;
    TDialogAnswer blue;
    blue.ModalResult = mrOk;
    // The low byte is red and the high one blue, so 0xFF0000 comes back as Blue in the text.
    blue.Color = 0xFF0000;
    script.Expect(TDialogKind::dkColor, "", blue);
    When_Shown<TFont2DDialog>([](TFont2DDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Font");
        EXPECT_EQ(d->Size2d->text(), "1.5");
        EXPECT_EQ(d->FontAngle->text(), "45");
        EXPECT_TRUE(d->AngleGroup->isVisible());
        d->Large->click();
        EXPECT_EQ(d->Size2d->text(), "2.0");
        // Horizontal is saved as 90 and replaces the 45 the text came with.
        d->Horizontal->click();
        d->ColorButton->click();
        d->OkButton->click();
    });
    ASSERT_TRUE(Edit_Font2D(text, true));
    EXPECT_EQ(text, "Arial/2.0/Blue/90");
    // Fails if the colour chooser was never asked for, which the text alone would not tell so
    // plainly.
    script.Verify();

    // Starts from the text the first run wrote. Without the angle its group is hidden and the
    // result has three parts, even though Vertical is clicked.
    When_Shown<TFont2DDialog>([](TFont2DDialog* d) {
        EXPECT_FALSE(d->AngleGroup->isVisible());
        d->Size2d->setText("1.25");
        d->Vertical->click();
        d->OkButton->click();
    });
    ASSERT_TRUE(Edit_Font2D(text, false));
    EXPECT_EQ(text, "Arial/1.25/Blue");

    // Small changes only the dialog's own size; after Cancel the caller's text must be as before.
    When_Shown<TFont2DDialog>([](TFont2DDialog* d) {
        d->Small->click();
        d->CancelButton->click();
    });
    EXPECT_FALSE(Edit_Font2D(text, false));
    EXPECT_EQ(text, "Arial/1.25/Blue");
}

TEST(FontDialogs, AnUnreadableSizeKeepsThePreviousOneAndTellsTheUser)
{
    std::string text = "Arial/1.75/Red/0";
    TScriptedDialogs script;
    // The message must quote what was typed and name the size that stays. The rest of the input
    // still counts, so the angle becomes 45.
    script.Expect(TDialogKind::dkMessage, "\"big\" is not a valid font size; the size stays 1.75.", mrOk);
    When_Shown<TFont2DDialog>([](TFont2DDialog* d) {
        d->Size2d->setText("big");
        d->Diagonal->click();
        d->OkButton->click();
    });
    ASSERT_TRUE(Edit_Font2D(text, true));
    EXPECT_EQ(text, "Arial/1.75/Red/45");
    script.Verify();
}

TEST(FontDialogs, The3DDialogWritesNameSizeAndColourNumber)
{
    std::string text = "DejaVu Sans/10/255";
    When_Shown<TFont3dDialog>([](TFont3dDialog* d) {
        EXPECT_EQ(d->size3d->count(), 33);
        EXPECT_EQ(d->size3d->itemText(0), "4");
        EXPECT_EQ(d->size3d->currentText(), "10");
        // On Windows a leading @ marks the variant of a font for vertical text, and the list must
        // leave these out.
        for (int i = 0; i < d->FontName->count(); ++i) EXPECT_FALSE(d->FontName->itemText(i).startsWith('@'));
        d->size3d->setCurrentText("24");
        d->OkButton->click();
    });
    ASSERT_TRUE(Edit_Font3D(text));
    // The name is left out of the comparison because the font box may pick another family where
    // this one is not installed. The colour number 255 passes through unchanged.
    EXPECT_EQ(text.substr(text.find('/')), "/24/255");
}

TEST(FontDialogs, PreviewsPaintTheRamp)
{
    QLabel image;
    image.resize(60, 16);
    Paint_Color_Scheme_Preview(&image, 0, 0x0000FF, 0x00FF00, 0xFF0000, 1);
    const QImage shown = image.pixmap().toImage();
    ASSERT_EQ(shown.size(), QSize(60, 16));
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::black));
    // One pixel near each end: equal colours would mean a plain fill and not a ramp.
    EXPECT_NE(shown.pixelColor(3, 8), shown.pixelColor(56, 8));

    QWidget box;
    box.resize(40, 10);
    Paint_Color_Scheme_Preview(&box, 0, 0x0000FF, 0x00FF00, 0xFF0000, 1);
    // A second call on the same widget must still leave a painted preview.
    Paint_Color_Scheme_Preview(&box, 0, 0x0000FF, 0x00FF00, 0xFF0000, 2);
    // A plain widget holds no picture as the label does, so grab makes it paint itself into one.
    const QImage painted = box.grab().toImage();
    EXPECT_EQ(painted.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_NE(painted.pixelColor(3, 5), QColor(Qt::white));
}

}  // namespace
