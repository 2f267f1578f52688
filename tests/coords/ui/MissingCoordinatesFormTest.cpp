// The missing-coordinates warning window: its options give its result, and it is the window of
// the question once installed.
#include "coords/MapConverters.h"
#include "coords/ui/MissingCoordinatesForm.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

TEST(MissingCoordinates, TheFormTakesItsResultFromTheOptions)
{
    TMissing_Coordinates_Warning_Form form("Easting", "Northing");
    EXPECT_EQ(form.windowTitle(), "Warning");
    EXPECT_EQ(form.X_Title->text(), "Easting");
    EXPECT_TRUE(form.Fix_Button->isChecked());
    form.show();
    form.Continue_Button->click();
    EXPECT_TRUE(form.Result);
    form.show();
    form.Abort_Button->setChecked(true);
    form.Continue_Button->click();
    EXPECT_FALSE(form.Result);
}

TEST(MissingCoordinates, TheInstalledWindowAnswersTheQuestion)
{
    // No responder and windows installed: the form is shown; Abort gives false.
    IDialogResponder* const fixture_answers = Set_Dialog_Responder(nullptr);
    QTimer::singleShot(0, [] {
        auto* form = dynamic_cast<TMissing_Coordinates_Warning_Form*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Y_Title->text(), "Northing");
        form->Abort_Button->setChecked(true);
        form->Continue_Button->click();
    });
    EXPECT_FALSE(Confirm_Missing_Coordinates("Easting", "Northing"));
    Set_Dialog_Responder(fixture_answers);
}
