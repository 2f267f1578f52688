// The viewer frame's own dialogs on a real frame (xvfb): the custom view, the lighting dialog
// writing the frame's light record, the dimensions dialog with its checks and files, the modal
// spin options and compass labels, the stored layout keys, the flashing of a picked node and
// the wall options opened from the tree.

#include "Zembra3D/Light_Dial.h"
#include "Zembra3D/Scene_Tree_Rules.h"
#include "Zembra3D/Zb3D_Fonts.h"
#include "Zembra3D/Zb3D_Settings_Store.h"
#include "Zembra3D/Zb3D_Triangles.h"
#include "Zembra3D/ui/Compass_Dialog.h"
#include "Zembra3D/ui/Custom_View_Dialog.h"
#include "Zembra3D/ui/Dimension_Dialog.h"
#include "Zembra3D/ui/GLPanel.h"
#include "Zembra3D/ui/Lighting_Dialog.h"
#include "Zembra3D/ui/Scene_Tree_Widget.h"
#include "Zembra3D/ui/Spin_Dialog.h"
#include "Zembra3D/ui/World_Grid_Ops_Form.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "Zembra3D/ui/Zembra3D_UI.h"
#include "core/Private_Temp_Folder.h"
#include "tests/Zembra3D/ui/Shown_Frame.h"
#include "tests/common/When_Shown.h"
#include "platform/DialogScript.h"
#include "settings/Settings.h"

// The scene tests' project fixture, with the tables of the source tree.
#ifndef VN_TABLES_DIR
#define VN_TABLES_DIR VN_SOURCE_DIR "/tables"
#endif
#include "tests/Zembra3D/Scene_Writer_Env.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidgetItem>

#include <fstream>
#include <functional>
#include <memory>

namespace {

// A project, so that the program settings the dialogs write are kept.
class Zb3D_Viewer_Dialogs : public Scene_Writer_Env {
protected:
    void SetUp() override
    {
        Scene_Writer_Env::SetUp();
        folder = Make_Private_Temp_Folder("zb3ddlg");
        Set_Zb3D_Settings_File(folder + "/Zembra3D13.ini");
        Make_Frame();
    }
    void TearDown() override
    {
        frm.reset();
        Set_Zb3D_Settings_File("");
        Remove_Private_Temp_Folder(folder);
        Scene_Writer_Env::TearDown();
    }
    void Make_Frame() { frm = Shown_Viewer_Frame(800, 500); }
    std::string folder;
    std::unique_ptr<TZb3DFrm> frm;
};

}  // namespace

TEST_F(Zb3D_Viewer_Dialogs, Custom_View_Rounds_And_Opens_Once)
{
    TCustomViewFrm* d = Show_Custom_View(frm.get(), 359.6, -30.4);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->BearingSpEd->value(), 360);
    EXPECT_EQ(d->HorizonSpEd->value(), -30);
    // A second Show brings the same dialog forward with the values it shows.
    d->BearingSpEd->setValue(90);
    EXPECT_EQ(Show_Custom_View(frm.get(), 10, 10), d);
    EXPECT_EQ(d->BearingSpEd->value(), 90);
    d->HorizonSpEd->setValue(45);
    d->ApplyBtn->click();
    double bearing = 0, dip = 0;
    Matrix_To_Angles(frm->Angle, bearing, dip);
    EXPECT_NEAR(bearing, 90, 1e-9);
    EXPECT_NEAR(dip, 45, 1e-9);
    EXPECT_TRUE(frm->fSaved);  // a view change is no edit

    // The bearing/dip button opens it with the view read back from the rotation.
    d->CloseBtn->click();
    frm->AngleBtn->click();
    auto* again = frm->Open_Dialog<TCustomViewFrm>();
    ASSERT_TRUE(again);
    EXPECT_NE(again, d);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->BearingSpEd->value(), 90);
    EXPECT_EQ(again->HorizonSpEd->value(), 45);

    // A view just short of north reads back near 360 and opens as 360, not 0.
    again->CloseBtn->click();
    Rotation_From_Angles(frm->Angle, 359.6, 30.4);
    frm->AngleBtn->click();
    auto* north = frm->Open_Dialog<TCustomViewFrm>();
    ASSERT_TRUE(north);
    EXPECT_EQ(north->BearingSpEd->value(), 360);
    EXPECT_EQ(north->HorizonSpEd->value(), 30);
}

TEST_F(Zb3D_Viewer_Dialogs, Lighting_Writes_The_Frames_Record)
{
    TDirLightFrm* d = Show_Lighting_Dialog(frm.get(), &frm->NewLights);
    ASSERT_TRUE(d);
    EXPECT_EQ(Show_Lighting_Dialog(frm.get(), &frm->NewLights), d);
    EXPECT_TRUE(d->LightBothRb->isChecked());
    EXPECT_EQ(d->Ambient_TrackBar->value(), 10);
    EXPECT_EQ(d->Diffuse_TrackBar->value(), 90);
    // Opening applies the pixel-derived directions.
    EXPECT_NEAR(frm->NewLights.LightAbove.Position[1], 0.5853, 1e-4);
    EXPECT_NEAR(frm->NewLights.LightAbove.Position[0], -0.5733, 1e-4);

    d->LightARb->click();
    EXPECT_TRUE(frm->NewLights.LightAbove.enabled);
    EXPECT_FALSE(frm->NewLights.LightBelow.enabled);

    d->Luster_Edit->setText("250");
    d->Luster_EditExit();
    EXPECT_EQ(d->Luster_TrackBar->value(), 100);
    EXPECT_FLOAT_EQ(frm->NewLights.SurfaceShininess, 80);
    d->Luster_Edit->setText("x");
    d->Luster_EditExit();  // no number: the track bar's position stays
    EXPECT_EQ(d->Luster_Edit->text(), "100");

    d->Presets[3]->click();  // Directional - Dark
    EXPECT_FLOAT_EQ(frm->NewLights.LightBelow.ambient[0], 0);
    EXPECT_FLOAT_EQ(frm->NewLights.LightAbove.diffuse[1], 0.25f);
    EXPECT_EQ(d->Diffuse_Percent->text(), "25%");

    // The upper light moves on a release inside the dial; outside it stays.
    d->LightsPBMouseDown(true, 76, 76);
    d->LightsPBMouseUp(true, 76, 76);
    EXPECT_FLOAT_EQ(frm->NewLights.LightAbove.Position[1], 1);
    d->LightsPBMouseDown(true, 2, 2);
    d->LightsPBMouseUp(true, 2, 2);
    EXPECT_EQ(d->XLA, 76);

    d->AmbientCb->click();
    EXPECT_TRUE(frm->NewLights.Ambient);
    EXPECT_FALSE(d->DirPnl->isEnabled());
    EXPECT_FALSE(frm->NewLights.LightBelow.enabled);  // the last states stay in the record

    // Saved at close; the lower light's "off" comes back in the next viewer's dialog.
    frm->FrmClose();
    d->AmbientCb->click();  // the frame is going: nothing is applied
    EXPECT_TRUE(frm->NewLights.Ambient);
    frm.reset();
    TZB3DMemIniFile::GetInstance(folder + "/Zembra3D13.ini");
    Make_Frame();
    TZB3DMemIniFile::RemoveInstance();
    EXPECT_FALSE(frm->NewLights.LightBelow.enabled);
    EXPECT_FLOAT_EQ(frm->NewLights.SurfaceSpecular, 0);  // the luster is not read back
    TDirLightFrm* next = Show_Lighting_Dialog(frm.get(), &frm->NewLights);
    EXPECT_TRUE(next->LightARb->isChecked());
}

TEST_F(Zb3D_Viewer_Dialogs, Dimensions_Checks_Applies_And_Files)
{
    Edit_Scene_Dimensions(frm.get(), false);
    auto* d = frm->Open_Dialog<TDimensionDlg>();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->EastingMaxEd->text(), QLocale().toString(0.5, 'g', 15));

    const QLocale loc;
    auto set = [&](QLineEdit* e, double v) { e->setText(loc.toString(v, 'g', 15)); };
    set(d->EastingMinEd, 0), set(d->EastingMaxEd, 100);
    set(d->NorthingMinEd, 0), set(d->NorthingMaxEd, 50);
    set(d->ElevationMinEd, 10), set(d->ElevationMaxEd, 10);
    {
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkMessage, "The maximum Elevation must be greater than the minimum.", mrOk);
        d->ApplyBtnClick();
        answers.Verify();
    }
    EXPECT_DOUBLE_EQ(frm->WorldDim.East, 0.5);  // refused: nothing applied
    EXPECT_TRUE(frm->fSaved);

    set(d->ElevationMaxEd, 20);
    d->ApplyBtnClick();
    EXPECT_DOUBLE_EQ(frm->WorldDim.East, 100);
    EXPECT_DOUBLE_EQ(frm->WorldDim.Up, 20);
    EXPECT_FALSE(frm->fSaved);
    EXPECT_NEAR(frm->wScale.X, 0.01, 1e-12);

    d->StretchBtnClick();
    EXPECT_DOUBLE_EQ(frm->WorldDim.VertExag, 10);  // the 10 high range drawn as large as 100
    EXPECT_EQ(d->VertExagEd->text(), loc.toString(10.0, 'g', 15));

    // Recentring about a typed centre, then a file round trip.
    set(d->XCenterEd, 80);
    d->AdjustBtnClick();
    EXPECT_EQ(d->EastingMaxEd->text(), loc.toString(160.0, 'g', 15));
    const std::string file = folder + "/view.ZB3DIM";
    d->SaveBtnClick(file);
    set(d->EastingMaxEd, 7);
    d->LoadBtnClick(file);
    EXPECT_DOUBLE_EQ(frm->WorldDim.East, 160);

    // A file without a centre fills the boxes before it but applies nothing.
    std::ofstream(folder + "/bad.ZB3DIM")
        << "<ZB3D_DIMENSIONS><ELEVATION Min=\"1\" Max=\"2\"/><EASTING Min=\"3\" Max=\"4\"/>"
           "<NORTHING Min=\"5\" Max=\"6\"/><VERTICAL_EXAGGERATION>1</VERTICAL_EXAGGERATION></ZB3D_DIMENSIONS>";
    {
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkMessage, "Missing CENTER tag", mrOk);
        d->LoadBtnClick(folder + "/bad.ZB3DIM");
        answers.Verify();
    }
    EXPECT_EQ(d->EastingMaxEd->text(), "4");
    EXPECT_DOUBLE_EQ(frm->WorldDim.East, 160);

    // Reset brings back the extents the dialog was shown with.
    d->ResetBtnClick();
    EXPECT_EQ(d->EastingMaxEd->text(), loc.toString(0.5, 'g', 15));
    frm->View_Dimensions_Action_Execute();
    EXPECT_EQ(frm->Open_Dialog<TDimensionDlg>(), d);
}

TEST_F(Zb3D_Viewer_Dialogs, Spin_Options_And_Compass_Labels)
{
    Write_Opt_Int(nullptr, "ANIMATOR", "FPS", 12);
    Write_Opt_Real(nullptr, "ANIMATOR", "DEGREES_PER_FRAME", 1.5);
    When_Shown<TSpinOpsDlg>([](TSpinOpsDlg* d) {
        EXPECT_EQ(d->FPSEd->value(), 12);
        EXPECT_DOUBLE_EQ(d->DegreesEd->value(), 1.5);
        d->FPSEd->setValue(0);
        d->CancelBtn->click();
    });
    EXPECT_FALSE(Show_Spin_Options(frm.get()));
    EXPECT_EQ(Read_Opt_Int("ANIMATOR", "FPS", -1), 12);
    When_Shown<TSpinOpsDlg>([](TSpinOpsDlg* d) {
        d->FPSEd->setValue(0);
        d->DegreesEd->setValue(2.25);
        d->OKBtn->click();
    });
    EXPECT_TRUE(Show_Spin_Options(frm.get()));
    EXPECT_EQ(Read_Opt_Int("ANIMATOR", "FPS", -1), 0);
    EXPECT_DOUBLE_EQ(Read_Opt_Float("ANIMATOR", "DEGREES_PER_FRAME", -1), 2.25);

    // The tree's "Labels" node opens the captions; empty texts come back as they are.
    Register_Viewer_Dialogs();
    When_Shown<TCompassLabelDlg>([](TCompassLabelDlg* d) {
        EXPECT_EQ(d->NorthEd->text(), "N");
        EXPECT_EQ(d->BaseEd->text(), "Base");
        d->NorthEd->setText("Nord");
        d->TopEd->clear();
        d->ApplyBtn->click();
    });
    EXPECT_TRUE(Open_Item_Dialog(*frm, frm->Node_At(TZb3D_View::Labels_Index)));
    EXPECT_EQ(frm->AxisLabels->Labels[apNorth], "Nord");
    EXPECT_EQ(frm->AxisLabels->Labels[apTop], "");
    When_Shown<TCompassLabelDlg>([](TCompassLabelDlg* d) {
        d->SouthEd->setText("changed");
        d->CloseBtn->click();
    });
    frm->View_Compass_Labels_Action_Execute();
    EXPECT_EQ(frm->AxisLabels->Labels[apSouth], "S");

    // Stored when the viewer closes.
    frm->FrmClose();
    EXPECT_EQ(Read_Opt_String("ZB3D", "REFERENCE_NORTH_LABEL", "?"), "Nord");
    EXPECT_EQ(Read_Opt_String("ZB3D", "REFERENCE_TOP_LABEL", "?"), "");
    Register_Item_Dialog("Show_Compass_Labels", nullptr);
}

TEST_F(Zb3D_Viewer_Dialogs, Layout_Keys_Read_At_Start_And_Written_At_Close)
{
    // Tree on the left, 200 pixels of the frame's width.
    Write_Opt_Bool(nullptr, "ZB3D", "SCENE_RIGHT", false);
    Write_Opt_Int(nullptr, "ZB3D", "OPENGL_WIDTH", 200);
    Write_Opt_Bool(nullptr, "ZB3D", "REFERENCE", true);
    frm.reset();
    Make_Frame();
    EXPECT_EQ(frm->Split->widget(1), frm->OpenGL());
    EXPECT_TRUE(frm->Left_Align_Button->isChecked());
    EXPECT_FALSE(frm->Left_Align_Button->isEnabled());
    EXPECT_NEAR(frm->Split->width() - frm->OpenGL()->width(), 200, 12);
    EXPECT_TRUE(frm->Scene_Tree->Item_Of(frm->Node_At(TZb3D_View::Reference_Index))->isExpanded());

    // ">>" puts the tree on the right; closing stores the panel's own width.
    frm->Right_Align_Button->click();
    EXPECT_EQ(frm->Split->widget(0), frm->OpenGL());
    frm->Scene_Tree->Item_Of(frm->Node_At(TZb3D_View::Reference_Index))->setExpanded(false);
    frm->PreviewSz = 0.35;
    frm->FrmClose();
    EXPECT_TRUE(Read_Opt_Bool("ZB3D", "SCENE_RIGHT", false));
    EXPECT_EQ(Read_Opt_Int("ZB3D", "OPENGL_WIDTH", -1), frm->OpenGL()->width());
    EXPECT_FALSE(Read_Opt_Bool("ZB3D", "REFERENCE", true));
    EXPECT_DOUBLE_EQ(Read_Opt_Float("ZB3D", "PREVIEW_SIZE", -1), 35);
}

TEST_F(Zb3D_Viewer_Dialogs, Picked_Node_Flashes_And_Walls_Open_From_The_Tree)
{
    TScene_Memory_Node* group = frm->Tree().Add(frm->Data_Node());
    group->SetText("group");
    TScene_Memory_Node* n = frm->Tree().Add(group);
    auto tri = std::make_unique<T3DTriangle>(tdTriangle, "item", n);
    tri->v0 = {100, 0, 200}, tri->v1 = {140, 0, 200}, tri->v2 = {100, 10, 230};
    n->SetItem(std::move(tri));
    n->SetText("item");
    Set_Tree_Item_Checkbox(n, true);
    frm->Scene_Tree->Rebuild();
    QTreeWidgetItem* item = frm->Scene_Tree->Item_Of(n);
    frm->Scene_Tree->Item_Of(group)->setExpanded(false);
    frm->Scene_Tree->Item_Of(frm->Data_Node())->setSelected(true);

    ASSERT_TRUE(frm->Select_Object_By_Name(n->Item()->GLID));
    EXPECT_TRUE(frm->Timer->isActive());
    EXPECT_TRUE(frm->Scene_Tree->Item_Of(group)->isExpanded());
    EXPECT_FALSE(frm->Scene_Tree->Item_Of(frm->Data_Node())->isSelected());
    for (int k = 1; k <= 7; ++k) {
        frm->TimerTimer();
        EXPECT_EQ(item->isSelected(), k % 2 == 1) << k;
    }
    EXPECT_FALSE(frm->Timer->isActive());
    EXPECT_TRUE(item->isSelected());

    // "Zoom to Data Item" fits the extents to the selected item.
    frm->Scene_Tree->setCurrentItem(item);
    frm->Scene_Tree->Entries.at("Zoom to Data Item")->trigger();
    EXPECT_DOUBLE_EQ(frm->WorldDim.West, 100);
    EXPECT_DOUBLE_EQ(frm->WorldDim.East, 140);
    EXPECT_DOUBLE_EQ(frm->WorldDim.Up, 10);

    // A wall's double click opens its options; Cancel leaves the wall as it was.
    When_Shown<TWorldGridOpsFrm>([](TWorldGridOpsFrm* f) {
        EXPECT_EQ(f->windowTitle().toStdString(), "World Grid Options - Top");
        f->RowEd->setValue(3);
        f->CancelBtn->click();
    });
    frm->Scene_Tree->DataTVDblClick(frm->Scene_Tree->Item_Of(frm->Node_At(TZb3D_View::First_Wall_Index)));
    EXPECT_EQ(frm->Walls[TZb3D_View::wTop].Rows, 10);
    When_Shown<TWorldGridOpsFrm>([](TWorldGridOpsFrm* f) {
        f->RowEd->setValue(3);
        f->OKBtn->click();
    });
    frm->Scene_Tree->DataTVDblClick(frm->Scene_Tree->Item_Of(frm->Node_At(TZb3D_View::First_Wall_Index)));
    EXPECT_EQ(frm->Walls[TZb3D_View::wTop].Rows, 3);
    EXPECT_FALSE(frm->Locked);
}
