// The world-grid options dialog, offscreen: Cancel leaves the record as it was whatever the
// controls show, OK takes them back and marks the scene modified, and the fill controls follow
// the fill check box.

#include "Zembra3D/ui/World_Grid_Ops_Form.h"

#include "settings/ui/Color_Button.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the step on the dialog once it shows.
void On_Dialog(std::function<void(TWorldGridOpsFrm&)> step)
{
    QTimer::singleShot(0, [step] {
        auto* form = dynamic_cast<TWorldGridOpsFrm*>(QApplication::activeModalWidget());
        ASSERT_TRUE(form);
        step(*form);
    });
}

TEST(World_Grid_Options, CancelKeepsTheRecordAndOkTakesTheControls)
{
    TZb3D_View view;
    TGridOpRec rec;
    rec.Rows = 4, rec.Columns = 7, rec.Filled = true, rec.Alpha = 0.25;
    rec.LineColor = Int_To_3DColor(0x0000FF);
    On_Dialog([](TWorldGridOpsFrm& f) {
        EXPECT_EQ(f.windowTitle().toStdString(), "World Grid Options - North");
        EXPECT_EQ(f.RowEd->value(), 4);
        EXPECT_EQ(f.ColEd->value(), 7);
        EXPECT_EQ(f.AlphaSldr->value(), 25);
        EXPECT_TRUE(f.FillCb->isChecked());
        EXPECT_TRUE(f.AlphaSldr->isEnabled());
        f.RowEd->setValue(9);
        f.FillCb->click();
        EXPECT_FALSE(f.FillColorBtn->isEnabled());
        EXPECT_FALSE(f.AlphaSldr->isEnabled());
        f.CancelBtn->click();
    });
    view.fSaved = true;
    EXPECT_FALSE(Show_World_Grid_Options(nullptr, &view, "North", rec));
    EXPECT_EQ(rec.Rows, 4);
    EXPECT_TRUE(rec.Filled);
    EXPECT_TRUE(view.fSaved);

    On_Dialog([](TWorldGridOpsFrm& f) {
        f.RowEd->setValue(9);
        f.AlphaSldr->setValue(40);
        f.LineColorBtn->SetColor(0x00FF00);
        f.OKBtn->click();
    });
    EXPECT_TRUE(Show_World_Grid_Options(nullptr, &view, "North", rec));
    EXPECT_EQ(rec.Rows, 9);
    EXPECT_EQ(rec.Columns, 7);
    EXPECT_DOUBLE_EQ(rec.Alpha, 0.4);
    EXPECT_EQ(T3DColor_To_Int(rec.LineColor), 0x00FF00);
    EXPECT_FALSE(view.fSaved) << "the scene is marked modified";
}

}  // namespace
