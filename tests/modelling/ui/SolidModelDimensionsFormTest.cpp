// The "Solid Model Dimensions" dialog: node fields kept up while editing, OK refused while an
// axis shows "Error", and the accepted edits handed back.
#include "modelling/ui/SolidModelDimensionsForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

TEST(SolidModelDimensionsForm, NodeFieldsAndOkOnlyWhenValid)
{
    const TSolid_Dimension_Edits start{"0", "100", "10", "0", "50", "10", "0", "10", "2"};
    TSolidModelDimensionsForm form(start);
    EXPECT_EQ(form.Xnodes->text().toStdString(), "11");
    EXPECT_EQ(form.Ynodes->text().toStdString(), "6");
    EXPECT_TRUE(form.OkButton->isEnabled());
    EXPECT_TRUE(form.Xnodes->isReadOnly());

    form.Zspacing->setText("0");
    EXPECT_EQ(form.Znodes->text().toStdString(), "Error");
    EXPECT_EQ(form.TotalNodes->text().toStdString(), "Error");
    EXPECT_FALSE(form.OkButton->isEnabled());
    form.OkButtonClick();
    EXPECT_FALSE(form.OK);

    form.Zspacing->setText("5");
    EXPECT_EQ(form.Znodes->text().toStdString(), "3");
    EXPECT_TRUE(form.OkButton->isEnabled());

    // Through the window road: the edits come back on OK, nothing on Cancel.
    TSolid_Dimension_Edits edits = start;
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TSolidModelDimensionsForm*>(w); f && f->isVisible()) {
                f->Xspacing->setText("20");
                f->OkButton->click();
            }
    });
    ASSERT_TRUE(Run_Solid_Dimensions_Form(edits));
    EXPECT_EQ(edits[2], "20");
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TSolidModelDimensionsForm*>(w); f && f->isVisible()) f->CancelButton->click();
    });
    EXPECT_FALSE(Run_Solid_Dimensions_Form(edits));
}
