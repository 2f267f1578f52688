// The option dialogs of labels, logos, 3D and bitmap texts and scale bars on a real viewer
// (xvfb), opened from the Edit menu and the tree as the program registers them, with the dialog
// service's scripted answers: one dialog per node, Apply writes the item and marks the scene
// modified, the close box writes nothing, a blank caption and a missing logo file are refused,
// and a bitmap text without records opens no dialog.

#include "Zembra3D/Scene_Tree_Rules.h"
#include "Zembra3D/Zb3D_Labels.h"
#include "Zembra3D/Zb3D_Points.h"
#include "Zembra3D/Zb3D_Scalebar.h"
#include "Zembra3D/Zb3D_Texts.h"
#include "Zembra3D/ui/Annotation_Dialogs.h"
#include "Zembra3D/ui/Frame_Labels_Dialog.h"
#include "Zembra3D/ui/Scene_Tree_Widget.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "Zembra3D/ui/Zembra3D_UI.h"
#include "core/Vector3.h"
#include "platform/DialogScript.h"
#include "settings/ui/Color_Button.h"
#include "settings/ui/Devavu.h"
#include "tests/Zembra3D/ui/Shown_Frame.h"

#ifndef VN_TABLES_DIR
#define VN_TABLES_DIR VN_SOURCE_DIR "/tables"
#endif
#include "tests/Zembra3D/Scene_Writer_Env.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <memory>

namespace {

class Annotation_Dialogs : public Scene_Writer_Env {
protected:
    void SetUp() override
    {
        Scene_Writer_Env::SetUp();
        // The blank-caption and missing-logo warnings go to the message window.
        Create_Devavu(std::string(VN_TABLES_DIR) + "/rock.err", tmp.file("config/Vantrel_Log.txt"));
        Set_Current_Logger(&log);
        Register_Viewer_Dialogs();
        frm = Shown_Viewer_Frame(800, 500);
    }
    void TearDown() override
    {
        frm.reset();
        Settle_Windows();
        Free_Devavu();
        Scene_Writer_Env::TearDown();
    }
    // The node's open dialog as its class.
    template <class T>
    T* Dialog_Of(const TScene_Tree_Node* node)
    {
        return dynamic_cast<T*>(frm->Find_Node_Dialog(node));
    }
    // A new legend item through the Edit menu command: it opens its own dialog.
    TScene_Tree_Node* Added(void (TZb3DFrm::*command)())
    {
        (frm.get()->*command)();
        return frm->Scene_Tree->Selected_Node();
    }
    template <class T>
    T* Data_Item(T3DKey key, const std::string& text)
    {
        TScene_Memory_Node* n = frm->Tree().Add(frm->Data_Node());
        auto item = std::make_unique<T>(key, text, n);
        T* raw = item.get();
        n->SetItem(std::move(item));
        n->SetText(text);
        frm->Scene_Tree->Rebuild();
        return raw;
    }
    void Open(TScene_Tree_Node* node) { ASSERT_TRUE(Open_Item_Dialog(*frm, node)); }

    std::unique_ptr<TZb3DFrm> frm;
};

TEST_F(Annotation_Dialogs, Label_Apply_Writes_The_Title_And_A_Blank_Caption_Keeps_It_Open)
{
    TScene_Tree_Node* node = Added(&TZb3DFrm::Edit_Add_Label_Execute);
    ASSERT_TRUE(node);
    auto* d = Dialog_Of<TLabelOpsFrm>(node);
    ASSERT_TRUE(d) << "the Edit menu's new label opens its dialog";
    EXPECT_EQ(d->windowTitle().toStdString(), "Label Options - New Label");
    // Asked again, the node's dialog comes forward: no second one.
    Open(node);
    EXPECT_EQ(frm->Find_Node_Dialog(node), d);
    auto& label = *dynamic_cast<T3DLabel*>(node->Item());

    frm->fSaved = true;
    d->CaptionEd->setText("Site plan");
    d->Radial_Position_Frame->Buttons[lpMidCenter]->setChecked(true);
    d->Radial_Position_Frame->HorzOffsetEd->setValue(0.1);
    d->Radial_Position_Frame->VertOffsetEd->setValue(-0.2);
    d->AutoColorCb->setChecked(true);
    d->FontColorBtn->SetColor(0x0000FF);
    {
        TScriptedDialogs dialogs;
        QFont big("DejaVu Sans");
        big.setPointSize(20);
        dialogs.Expect(TDialogKind::dkFont, "", TDialogAnswer{mrOk, false, big.toString().toStdString()});
        d->FontBtn->click();
        dialogs.Verify();
    }
    label.Changed = false;
    d->Apply_Button->click();
    EXPECT_EQ(label.Caption, "Site plan");
    EXPECT_EQ(label.Position, lpMidCenter);
    EXPECT_DOUBLE_EQ(label.HorzOffset, 0.1);
    EXPECT_DOUBLE_EQ(label.VertOffset, -0.2);
    EXPECT_TRUE(label.AutoColor);
    EXPECT_EQ(label.FontColor, 0x0000FF);
    EXPECT_EQ(label.Font().pointSize(), 20);
    EXPECT_TRUE(label.Changed);
    EXPECT_FALSE(frm->fSaved);

    // Apply with an empty box writes all but the caption; Close refuses it and stays open.
    d->CaptionEd->clear();
    d->Radial_Position_Frame->Buttons[lpUpRight]->setChecked(true);
    d->Apply_Button->click();
    EXPECT_EQ(label.Caption, "Site plan");
    EXPECT_EQ(label.Position, lpUpRight);
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkTask, "The label text is blank.", mrOk);
        d->Close_Button->click();
        dialogs.Verify();
    }
    Settle_Windows();
    EXPECT_EQ(Dialog_Of<TLabelOpsFrm>(node), d);
    EXPECT_FALSE(d->Closing);

    // The close box writes nothing and frees the dialog.
    d->CaptionEd->setText("Not kept");
    QPointer<QWidget> gone = d;
    d->close();
    Settle_Windows();
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(label.Caption, "Site plan");

    // Stored positions open on their radio; any value past the grid shows the lower right.
    const struct {
        int stored;
        int checked;
    } positions[] = {{lpUpLeft, 0}, {lpLowcenter, 7}, {lpLowRight, 8}, {11, 8}, {-1, 8}};
    for (const auto& c : positions) {
        label.Position = static_cast<TlPosition>(c.stored);
        Open(node);
        auto* again = Dialog_Of<TLabelOpsFrm>(node);
        ASSERT_TRUE(again);
        EXPECT_TRUE(again->Radial_Position_Frame->Buttons[c.checked]->isChecked()) << c.stored;
        EXPECT_EQ(again->CaptionEd->selectedText(), "Site plan");
        // Close applies, then closes.
        again->Close_Button->click();
        Settle_Windows();
        EXPECT_FALSE(frm->Find_Node_Dialog(node));
        EXPECT_EQ(static_cast<int>(label.Position), c.checked) << c.stored;
    }
}

TEST_F(Annotation_Dialogs, Logo_Needs_An_Existing_File_And_Keys_Its_Colour_Only_When_Checked)
{
    const std::string picture = tmp.file("logo.png");
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(QString::fromStdString(picture)));

    TScene_Tree_Node* node = Added(&TZb3DFrm::Edit_Add_Logo_Execute);
    auto* d = Dialog_Of<TLogoOpsFrm>(node);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle().toStdString(), "Logo Options - New Logo");
    auto& logo = *dynamic_cast<T3DLogo*>(node->Item());
    // A new logo draws no colour transparent.
    EXPECT_FALSE(d->TranspColorCb->isChecked());
    EXPECT_FALSE(d->TranspColorBtn->isEnabled());
    EXPECT_EQ(d->TranspColorBtn->Color(), 0xFFFFFF);
    d->TranspColorCb->setChecked(true);
    EXPECT_TRUE(d->TranspColorBtn->isEnabled());
    d->TranspColorBtn->SetColor(0x00FF00);
    d->ScalerEd->setValue(2.5);
    d->Radial_Position_Frame->Buttons[lpLowLeft]->setChecked(true);

    // Without a file nothing is applied: the warning, then the picture chooser at the old name.
    frm->fSaved = true;
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkTask, "Select a valid logo file.", mrOk);
        dialogs.Expect(TDialogKind::dkOpenFile, "", TDialogAnswer{mrOk, false, picture});
        d->Apply_Button->click();
        dialogs.Verify();
        EXPECT_EQ(dialogs.Asked()[1].FileOptions & ofFileMustExist, unsigned(ofFileMustExist));
    }
    EXPECT_EQ(logo.Filename, "");
    EXPECT_DOUBLE_EQ(logo.Scaler, 1.0);
    EXPECT_TRUE(frm->fSaved);
    EXPECT_EQ(d->Filename, picture);

    d->Apply_Button->click();
    EXPECT_EQ(logo.Filename, picture);
    EXPECT_EQ(logo.Color, 0x00FF00);
    EXPECT_DOUBLE_EQ(logo.Scaler, 2.5);
    EXPECT_EQ(logo.Position, lpLowLeft);
    EXPECT_TRUE(logo.Changed);
    EXPECT_FALSE(frm->fSaved);

    // Unchecked stores -1; reopened, the button is white and disabled.
    d->TranspColorCb->setChecked(false);
    d->Close_Button->click();
    Settle_Windows();
    EXPECT_FALSE(frm->Find_Node_Dialog(node));
    EXPECT_EQ(logo.Color, -1);
    Open(node);
    d = Dialog_Of<TLogoOpsFrm>(node);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->TranspColorCb->isChecked());
    EXPECT_FALSE(d->TranspColorBtn->isEnabled());
    EXPECT_EQ(d->TranspColorBtn->Color(), 0xFFFFFF);
    EXPECT_DOUBLE_EQ(d->ScalerEd->value(), 2.5);

    // A file that went: Close asks; No keeps the dialog, Yes closes it without applying.
    d->Filename = tmp.file("gone.png");
    d->ScalerEd->setValue(7);
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "The logo [" + d->Filename + "] doesn't exist.\nDo you want to close",
                       mrNo);
        d->Close_Button->click();
        dialogs.Expect(TDialogKind::dkMessage, "doesn't exist", mrYes);
        Settle_Windows();
        EXPECT_EQ(Dialog_Of<TLogoOpsFrm>(node), d);
        d->Close_Button->click();
        dialogs.Verify();
    }
    Settle_Windows();
    EXPECT_FALSE(frm->Find_Node_Dialog(node));
    EXPECT_EQ(logo.Filename, picture);
    EXPECT_DOUBLE_EQ(logo.Scaler, 2.5);
}

TEST_F(Annotation_Dialogs, Text_Writes_Style_Size_And_Opacity_And_The_Close_Box_Nothing)
{
    T3DText* text = Data_Item<T3DText>(tdText, "Wells");
    text->Size = 3;
    text->SetTransparency(0.25);
    TScene_Tree_Node* node = text->ParentNode();
    Open(node);
    auto* d = Dialog_Of<TTextOpsFrm>(node);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle().toStdString(), "Text Options - Wells");
    EXPECT_TRUE(d->SolidRb->isChecked());
    EXPECT_FALSE(d->WireRb->isChecked());
    EXPECT_DOUBLE_EQ(d->ScalerEd->value(), 3);
    EXPECT_EQ(d->TranspSpEd->value(), 25);

    d->WireRb->setChecked(true);
    d->ScalerEd->setValue(4.5);
    d->TranspSpEd->setValue(40);
    frm->fSaved = true;
    d->Apply_Button->click();
    EXPECT_TRUE(text->WireFrame);
    EXPECT_FLOAT_EQ(text->Size, 4.5f);
    EXPECT_DOUBLE_EQ(text->Transparency(), 0.4);
    EXPECT_FALSE(frm->fSaved);

    d->SolidRb->setChecked(true);
    d->TranspSpEd->setValue(90);
    d->close();
    Settle_Windows();
    EXPECT_FALSE(frm->Find_Node_Dialog(node));
    EXPECT_TRUE(text->WireFrame);
    EXPECT_DOUBLE_EQ(text->Transparency(), 0.4);

    // Close applies, then closes.
    Open(node);
    d = Dialog_Of<TTextOpsFrm>(node);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->WireRb->isChecked());
    d->TranspSpEd->setValue(100);
    d->Close_Button->click();
    Settle_Windows();
    EXPECT_FALSE(frm->Find_Node_Dialog(node));
    EXPECT_DOUBLE_EQ(text->Transparency(), 1.0);
}

TEST_F(Annotation_Dialogs, Bitmap_Text_Recolours_Every_Record_And_Needs_One)
{
    // Without a record there is no colour to show: no dialog, the protocol's message.
    TBmpText* empty = Data_Item<TBmpText>(tdBmpText, "Nothing");
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, " - Unable to create the options dialog for Nothing", mrOk);
        Open(empty->ParentNode());
        dialogs.Verify();
    }
    EXPECT_FALSE(frm->Find_Node_Dialog(empty->ParentNode()));

    TBmpText* text = Data_Item<TBmpText>(tdBmpText, "Tags");
    text->Data.resize(3);
    text->Data[0].Color = Int_To_3DColor(0x102030);
    text->Data[2].Color = Int_To_3DColor(0x000000);
    text->SetFontName("Missing Face");
    text->SetSize(14);
    text->SetTransparency(0.5);
    TScene_Tree_Node* node = text->ParentNode();

    // Stored angles open on their radio: 0 horizontal, 1 diagonal, anything else vertical.
    const struct {
        int stored;
        const char* checked;
        int written;
    } angles[] = {{0, "HorzRb", 0}, {1, "DiagRb", 1}, {2, "VertRb", 2}, {7, "VertRb", 2}};
    for (const auto& c : angles) {
        text->Angle = c.stored;
        Open(node);
        auto* d = Dialog_Of<TBmpTextOpsFrm>(node);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle().toStdString(), "BMP Text Options - Tags");
        EXPECT_TRUE(d->findChild<QRadioButton*>(c.checked)->isChecked()) << c.stored;
        EXPECT_EQ(d->FontColorBtn->Color(), 0x102030);
        EXPECT_EQ(d->FontSizeEd->value(), 14);
        // A font the screen lacks is still the one shown, so that Apply keeps it.
        EXPECT_EQ(d->FontnameCmb->currentText(), "Missing Face");
        EXPECT_EQ(d->TranspSpEd->value(), 50);
        d->Close_Button->click();
        Settle_Windows();
        EXPECT_EQ(text->Angle, c.written) << c.stored;
        EXPECT_EQ(text->FontName(), "Missing Face");
    }

    Open(node);
    auto* d = Dialog_Of<TBmpTextOpsFrm>(node);
    ASSERT_TRUE(d);
    d->FontColorBtn->SetColor(0x00FF00);
    d->FontSizeEd->setValue(30);
    d->TranspSpEd->setValue(40);
    d->DiagRb->setChecked(true);
    ASSERT_GT(d->FontnameCmb->count(), 1);
    const int other = d->FontnameCmb->currentIndex() == 0 ? 1 : 0;
    d->FontnameCmb->setCurrentIndex(other);
    frm->fSaved = true;
    d->Apply_Button->click();
    for (const TTextRec& r : text->Data) EXPECT_EQ(T3DColor_To_Int(r.Color), 0x00FF00);
    EXPECT_EQ(text->Size(), 30);
    EXPECT_EQ(text->FontName(), d->FontnameCmb->itemText(other).toStdString());
    EXPECT_DOUBLE_EQ(text->Transparency(), 0.4);
    EXPECT_EQ(text->Angle, 1);
    EXPECT_FALSE(frm->fSaved);
    EXPECT_FALSE(d->FontnameCmb->findText("@", Qt::MatchStartsWith) >= 0);
}

TEST_F(Annotation_Dialogs, Scale_Bar_Stores_Top_Or_Base_With_Its_Offsets)
{
    TScene_Tree_Node* node = Added(&TZb3DFrm::Pop_Add_Scalebar_ActionExecute);
    auto* d = Dialog_Of<TScalbarOpsFrm>(node);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle().toStdString(), "Scalebar Options - New Scalebar");
    auto& bar = *dynamic_cast<T3DScalebar*>(node->Item());
    d->close();
    Settle_Windows();

    // Only the top is "Top"; every other stored side shows "Bottom".
    const struct {
        TLocation stored;
        int shown;
        TLocation written;
    } cases[] = {{loTop, 0, loTop}, {loBase, 1, loBase}, {loRight, 1, loBase}, {loLeft, 1, loBase}};
    for (const auto& c : cases) {
        bar.SetLocation(c.stored);
        bar.SetVOffset(0.3f);
        bar.SetHOffset(-0.7f);
        Open(node);
        d = Dialog_Of<TScalbarOpsFrm>(node);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->LocationCmb->currentIndex(), c.shown) << c.stored;
        EXPECT_NEAR(d->VOffsetEd->value(), 0.3, 1e-6);
        EXPECT_NEAR(d->HOffsetEd->value(), -0.7, 1e-6);
        bar.Changed = false;
        d->Close_Button->click();
        Settle_Windows();
        EXPECT_FALSE(frm->Find_Node_Dialog(node));
        EXPECT_EQ(bar.Location(), c.written) << c.stored;
        EXPECT_TRUE(bar.Changed);
    }

    Open(node);
    d = Dialog_Of<TScalbarOpsFrm>(node);
    ASSERT_TRUE(d);
    d->LocationCmb->setCurrentIndex(0);
    d->VOffsetEd->setValue(-1);
    d->HOffsetEd->setValue(0.5);
    frm->fSaved = true;
    d->Apply_Button->click();
    EXPECT_EQ(bar.Location(), loTop);
    EXPECT_FLOAT_EQ(bar.VOffset(), -1.0f);
    EXPECT_FLOAT_EQ(bar.HOffset(), 0.5f);
    EXPECT_FALSE(frm->fSaved);
    // This dialog has no help page: the button asks nothing.
    TScriptedDialogs nobody;
    d->Help_Button->click();
    nobody.Verify();
}

}  // namespace
