// The option dialogs of iso-surfaces and morph animations on a real viewer (xvfb), opened from
// the tree as the program registers them: Apply sets the level and the interval and recolours,
// the interval and range checks stop it, the slider applies when released, the volume follows
// "Show Volume"; the morph player steps, plays on a timer that stops at the last frame or
// loops, makes a video of every frame through ffmpeg after asking command 70's options window,
// and edits the frame captions; one dialog of each morph class is open at a time.

#include "Zembra3D/Scene_Tree_Rules.h"
#include "Zembra3D/Zb3D_Morph_Model.h"
#include "Zembra3D/Zb3D_Object.h"
#include "Zembra3D/Zb3D_Settings_Store.h"
#include "Zembra3D/ui/Dock_Form.h"
#include "Zembra3D/ui/Frame_Labels_Dialog.h"
#include "Zembra3D/ui/Iso_Dialogs.h"
#include "Zembra3D/ui/Morph_Player.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "Zembra3D/ui/Zembra3D_UI.h"
#include "Frames/ui/Animation_Frames_Registration.h"
#include "commands/Launch_Command.h"
#include "commands/Animation_Frames.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/Private_Temp_Folder.h"
#include "modelling/Solid_Core.h"
#include "platform/DialogScript.h"
#include "plot2d/ui/Item_Dialogs.h"
#include "settings/Settings.h"
#include "settings/ui/Color_Button.h"
#include "tests/Zembra3D/Cube_Model_File.h"
#include "tests/Zembra3D/ui/Shipped_Catalogue.h"
#include "tests/Zembra3D/ui/Shown_Frame.h"
#include "tests/common/When_Shown.h"
#include "tests/platform/DbTestUtil.h"

#ifndef VN_TABLES_DIR
// Adjacent string literals join, so the path is VN_SOURCE_DIR with "/tables" after it. A build
// that already defines the folder keeps its own value.
#define VN_TABLES_DIR VN_SOURCE_DIR "/tables"
#endif
#include "tests/Zembra3D/Scene_Writer_Env.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

namespace {

// Gives each test a fresh scene in a shown viewer frame: a ball cut by two iso-surfaces, two
// morphs of one class and a voxel morph. The scene is written to disk and loaded back, so the
// dialogs work on items that came through the native file format.
class Iso_Dialogs : public Scene_Writer_Env {
protected:
    // An ASSERT that fails in here keeps the test body from running, while TearDown still runs;
    // its steps must therefore cope with a frame that was created but holds no scene.
    void SetUp() override
    {
        Scene_Writer_Env::SetUp();
        // Items resolve their model files from the project folder, which they make current.
        here = std::filesystem::current_path();
        folder = Make_Private_Temp_Folder("zb3diso");
        Set_Zb3D_Settings_File(folder + "/Zembra3D13.ini");
        // As the program's start-up registers them.
        Register_Viewer_Dialogs();
        // The frame comes after the registration, so the tree finds the option dialogs by the time
        // a node is opened.
        frm = Shown_Viewer_Frame(800, 500);
        // Eleven nodes a side, each holding its distance from the centre node (5, 5, 5): 0 in the
        // middle, 5 at the middle of a face, about 8.66 in the corners. Levels 3 and 4 therefore
        // give closed balls inside the cube.
        const std::string ball = Save("ball.VnMod", 11, [](int x, int y, int z) {
            return std::sqrt((x - 5.0) * (x - 5.0) + (y - 5.0) * (y - 5.0) + (z - 5.0) * (z - 5.0));
        });
        // The two morph models run along x from 0 to 2 and from 10 to 12, so the G_Max of 12 used
        // below spans both.
        const std::string a = Save("a.VnMod", 3, [](int x, int, int) { return x; });
        const std::string b = Save("b.VnMod", 3, [](int x, int, int) { return x + 10; });
        Zb3D_Object w("", true, 100);
        // The last field is the iso level: the tests read 3 back from "Ball". The two shells also
        // end up as items of different kinds, tdIsoSurface and tdXIsoSurface.
        std::vector<TIso_Shell> shells(2);
        shells[0] = {true, "Ball", false, 0x0000FF, 1, 3};
        shells[1] = {true, "Outer", true, 0x00FF00, 0.5, 4};
        TSolid unused;
        TScene_Element* e = w.IsoShells(w.DataNode, ball, unused, 0, 8, shells, -1e27);
        e->Node.child("MODEL_NAME").text() = ball.c_str();
        // Two morphs of the same class are needed to show that opening the second one's dialog
        // replaces the first one's.
        for (const char* name : {"Morph", "Morph2"}) {
            TScene_Element* m = w.save_morph_model(w.DataNode, name,
                                                   {.Draw_Type = dsSolid,
                                                    .Skin_Color = 0x00FF00,
                                                    .G_Max = 12,
                                                    .C_Min = 0x112233,
                                                    .C_Max = 0x445566,
                                                    .Contour_Interval = 1,
                                                    .Iso_Level = 1.5});
            // The number is how many frames lie between this model and the next. Here 1 + 2 + 1
            // gives 4 frames; the voxel morph below has 1 + 1 + 1 = 3. The player tests count on
            // both totals.
            w.add_morph_model_step(m, a, 2);
            w.add_morph_model_step(m, b, 0);
            w.morph_model_finish(m, 0, 0, 0, 3, 3, 3, 1, 1, 1);
        }
        TScene_Element* v = w.save_morph_voxel_model(
            w.DataNode, "Vox", {.Draw_Type = dsSolid, .G_Max = 12, .C_Max = 255, .Voxel_Style = 1});
        w.add_morph_model_step(v, a, 1);
        w.add_morph_model_step(v, b, 0);
        w.morph_model_finish(v, 0, 0, 0, 3, 3, 3, 1, 1, 1);
        const std::string scene = tmp.dir() + "iso.Vn3D";
        ASSERT_TRUE(w.Save_To_File(scene));
        ASSERT_TRUE(frm->LoadNativeFiles({scene}, false, false)) << ::testing::PrintToString(log.Lines);
    }
    void TearDown() override
    {
        // The frame goes first, while the files and registrations its windows may use are still
        // there; settling then lets deferred deletions finish.
        frm.reset();
        Settle_Windows();
        // Registrations belong to the process and not to the frame, so they would reach into later
        // tests unless they were replaced by null here.
        for (const char* name : {"Show_Iso_Options", "Show_Morph_Model_Options", "Show_Voxel_Morph_Options"})
            Register_Item_Dialog(name, nullptr);
        Set_Zb3D_Settings_File("");
        Remove_Private_Temp_Folder(folder);
        // The current folder is process-wide. It is put back before the base class tears down its
        // own part, so the process does not stay in a folder of this test.
        std::filesystem::current_path(here);
        Scene_Writer_Env::TearDown();
    }
    // Writes a cube of n nodes a side whose values f gives from the node indices 0 to n - 1, and
    // returns the full path for the scene to refer to.
    std::string Save(const std::string& name, int n, const std::function<double(int, int, int)>& f)
    {
        const std::string path = tmp.dir() + name;
        Save_Cube_Model(path, n, f);
        return path;
    }
    // The nth node (from 0) of the scene whose item is of that kind.
    TScene_Tree_Node* Node_Of(T3DKey key, int nth = 0) const
    {
        // Walks the tree depth first with a stack of its own, parents before children.
        std::vector<TScene_Tree_Node*> stack{frm->Data_Node()};
        while (!stack.empty()) {
            TScene_Tree_Node* n = stack.back();
            stack.pop_back();
            // The order of the conditions matters: nth is counted down only on a node of the right
            // kind. With nth = 1 the first match leaves 0 and is passed over, and the second is
            // returned.
            if (n->Item() && n->Item()->Key == key && nth-- == 0) return n;
            std::vector<TScene_Tree_Node*> children;
            for (TScene_Tree_Node* c = n->FirstChild(); c; c = c->NextSibling()) children.push_back(c);
            // Children go on the stack in reverse, so the first child is popped first and "nth"
            // follows the order seen in the tree.
            stack.insert(stack.end(), children.rbegin(), children.rend());
        }
        return nullptr;
    }
    // Opens the dialog through the tree's own route and then looks it up by node. The result is
    // null when the node is missing, no dialog opened or it is of another class. ASSERT cannot be
    // used in a function that returns a value, so callers must check the pointer themselves.
    template <class T>
    T* Open(T3DKey key, int nth = 0)
    {
        TScene_Tree_Node* n = Node_Of(key, nth);
        EXPECT_TRUE(n) << key;
        if (!n) return nullptr;
        EXPECT_TRUE(Open_Item_Dialog(*frm, n));
        return dynamic_cast<T*>(frm->Find_Node_Dialog(n));
    }
    // setText raises textChanged but not editingFinished, so handlers that wait for the user to
    // leave the field have to be called by hand.
    static void Type(QLineEdit* e, const std::string& text)
    {
        e->setText(QString::fromStdString(text));
    }
    std::filesystem::path here;
    std::string folder;
    // Owned here but released explicitly in TearDown, because member destructors would run only
    // after the base class had been torn down.
    std::unique_ptr<TZb3DFrm> frm;
};

// Throws when the text does not start with a number, which makes the test fail instead of
// comparing with a made-up value.
double Number_Of(const std::string& text) { return std::stod(text); }

// Twelve decimals keep a tiny offset visible: 5e-8 becomes 0.000000050000, where the six decimals
// of std::to_string would give plain zero.
std::string Formatted_Near(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.12f", v);
    return buf;
}

// A label is judged by its text and any other widget by its window title, so one helper serves
// captions of both sorts.
std::string Text(const QWidget* w)
{
    if (auto* l = dynamic_cast<const QLabel*>(w)) return l->text().toStdString();
    return w->windowTitle().toStdString();
}

}  // namespace

TEST_F(Iso_Dialogs, EachKindOpensItsDialogOncePerNodeAndOneMorphDialogOfEachClass)
{
    struct Case {
        T3DKey key;
        const char* caption;
    };
    for (const Case c : {Case{tdIsoSurface, "IsoSurface Options - Ball - Volume = "},
                         Case{tdXIsoSurface, "IsoSurface Options - Outer - Volume = "},
                         Case{tdMorphModel, "Model Morphing Options - Morph - Volume = "},
                         Case{tdMorphVoxel, "Solid Model Morphing Options - Vox - Volume = "}}) {
        QWidget* d = Open<QWidget>(c.key);
        ASSERT_TRUE(d) << c.key;
        // rfind from position 0 tests for a prefix only, which leaves the volume figure at the end
        // of the caption open.
        EXPECT_EQ(Text(d).rfind(c.caption, 0), 0u) << Text(d);
        TDockForm* dock = Dock_Form_Of(*frm);
        EXPECT_EQ(dock->DockPc->tabText(dock->DockPc->indexOf(d)), d->windowTitle());
        // Asking again brings the same dialog forward.
        EXPECT_TRUE(Open_Item_Dialog(*frm, Node_Of(c.key)));
        // The pointer must be the same one: a second dialog on the node would leave two editors
        // with different pending values for one item.
        EXPECT_EQ(frm->Find_Node_Dialog(Node_Of(c.key)), d);
    }
    // One tab for each of the four kinds, so asking a second time added none.
    EXPECT_EQ(Dock_Form_Of(*frm)->DockPc->count(), 4);
    ASSERT_TRUE(dynamic_cast<TIsoOpsFrm*>(frm->Find_Node_Dialog(Node_Of(tdXIsoSurface))));

    // The open morph dialog is the one instance of its class; another morph's replaces it.
    TMorphModOpsFrm* first = Open_Morph_Model_Dialog();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Node, Node_Of(tdMorphModel));
    // QPointer turns null when the widget is deleted, which lets the test see the first dialog's
    // end without touching freed memory.
    QPointer<TMorphModOpsFrm> gone = first;
    auto* second = Open<TMorphModOpsFrm>(tdMorphModel, 1);
    ASSERT_TRUE(second);
    // A closed dialog may be deleted only once events are handled, so the pointer and the tab
    // count are looked at after settling.
    Settle_Windows();
    EXPECT_FALSE(gone);
    EXPECT_EQ(Open_Morph_Model_Dialog(), second);
    EXPECT_EQ(Dock_Form_Of(*frm)->DockPc->count(), 4);
    TSolidMorpOpsFrm* vox = Open_Voxel_Morph_Dialog();
    ASSERT_TRUE(vox);
    // Closing must also clear the record of the open instance; otherwise the lookup below would
    // return a dead dialog.
    vox->CloseBtn->click();
    Settle_Windows();
    EXPECT_FALSE(Open_Voxel_Morph_Dialog());
}

TEST_F(Iso_Dialogs, ApplySetsTheLevelAndTheIntervalThenRecolours)
{
    auto* d = Open<TIsoOpsFrm>(tdIsoSurface);
    ASSERT_TRUE(d);
    // The cast is unchecked and holds because the dialog was opened on a tdIsoSurface node. The
    // item belongs to the scene, so the reference stays good after the dialog closes.
    auto& iso = static_cast<T3DIsoSurface&>(*d->Data);
    EXPECT_EQ(d->OptionsPages->tabText(0), "Appearance");
    EXPECT_EQ(d->OptionsPages->tabText(1), "Slices");
    EXPECT_DOUBLE_EQ(Number_Of(d->LevelEd->text().toStdString()), 3);
    // The slider stands at the level within the model's whole range.
    EXPECT_EQ(d->Level_TrackBar->value(), static_cast<int>(std::lround(10000 * (3 - iso.Abs_GMin) / iso.Abs_GRange)));
    // Raised by hand so that the check for false further down proves that Apply marks the scene as
    // changed.
    frm->fSaved = true;
    iso.TrisCreated = true;
    // The enum value serves as the index, so the entries of the combo box must stay in the order
    // of the enum.
    d->CapStyleCmb->setCurrentIndex(csContoured);
    Type(d->LevelEd, "4");
    Type(d->IntervalEd, "0.5");
    d->ApplyBtn->click();
    EXPECT_DOUBLE_EQ(iso.IsoLevel(), 4);
    EXPECT_DOUBLE_EQ(iso.ContourInterval(), 0.5);
    EXPECT_EQ(iso.FCapStyle, csContoured);
    // Recoloured and drawn again: the surface is the one of the new level and interval.
    EXPECT_DOUBLE_EQ(iso.Surface.IsoLevel, 4);
    EXPECT_DOUBLE_EQ(iso.Surface.ContourInterval, 0.5);
    EXPECT_EQ(iso.Surface.CapStyle, csContoured);
    EXPECT_GT(iso.Scheme.Table.Count(), 0);
    EXPECT_FALSE(frm->fSaved);
    // The expected text is built with the same rule as the dialog's, with decimals that follow
    // from the item's range, so the test does not depend on a fixed volume figure.
    const int dec = Axis_Label_Decimals(iso.GMin, iso.GMax, 9);
    EXPECT_EQ(d->VolumePnl->text().toStdString(), Float_To_Text(iso.GetVolume(), dec));
    // The triangles carry the opacity.
    d->TranspSpEd->setValue(40);
    // The box holds percent and the surface a fraction: 40 becomes 0.4, compared as a float
    // because 0.4 has no exact binary form.
    d->ApplyBtn->click();
    EXPECT_FLOAT_EQ(iso.Surface.Opacity, 0.4f);

    // The interval is checked only while something is contoured; a failed check writes nothing.
    struct Case {
        int cap, style;
        const char *level, *interval, *warning;
    };
    // Either the cap or the surface being contoured is enough to bring in the check. In the 1e308
    // row both numbers are finite, but their sum is beyond the largest double, about 1.8e308. The
    // last row contours nothing, so its interval of 0 passes and the level 5 is written.
    const Case cases[] = {
        {csContoured, isSolid, "4", "0", "The contour interval must be a finite number greater than zero."},
        {csSolid, isContoured, "4", "-1", "The contour interval must be a finite number greater than zero."},
        {csContoured, isSolid, "4", "abc", "The contour interval must be a finite number greater than zero."},
        {csContoured, isSolid, "4", "inf", "The contour interval must be a finite number greater than zero."},
        {csContoured, isSolid, "1000", "1e-20", "The contour interval is too small for this value range."},
        {csContoured, isSolid, "1e308", "1e308", "The contour interval is too large for this value range."},
        {csSolid, isSolid, "5", "0", nullptr},
    };
    for (const Case& c : cases) {
        // Each row starts from level 4. The rows that type 1000 and 1e308 would therefore show a
        // level written before the check.
        iso.SetIsoLevel(4);
        d->CapStyleCmb->setCurrentIndex(c.cap);
        d->IsoStyleCmb->setCurrentIndex(c.style);
        Type(d->LevelEd, c.level);
        Type(d->IntervalEd, c.interval);
        TScriptedDialogs dialogs;
        // A row without a warning expects no message at all.
        if (c.warning) dialogs.Expect(TDialogKind::dkMessage, c.warning, mrOk);
        d->ApplyBtn->click();
        dialogs.Verify();
        EXPECT_DOUBLE_EQ(iso.IsoLevel(), c.warning ? 4 : 5) << c.interval;
        // The contoured cap still stands from the last Apply that succeeded. The final row is left
        // out because it is the one that writes csSolid, which is checked after the loop.
        if (c.warning) EXPECT_EQ(iso.FCapStyle, csContoured) << c.interval;
    }
    EXPECT_EQ(iso.FCapStyle, csSolid);
    EXPECT_EQ(iso.FIsoStyle, isSolid);
    // The last row succeeded with "0" in the interval field, yet 0.5 stays: an interval that was
    // not checked is not written either.
    EXPECT_DOUBLE_EQ(iso.ContourInterval(), 0.5);

    // Minimum not below maximum: what came before the check is written, the range is not.
    Type(d->GMinEd, "9");
    Type(d->GMaxEd, "2");
    d->StyleCmb->setCurrentIndex(dsSolid);
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "The minimum value must be less than the maximum value.", mrOk);
        d->ApplyBtn->click();
        dialogs.Verify();
    }
    // Apply writes in sequence and does not undo, so a draw style set ahead of the range check
    // stays although the range was refused.
    EXPECT_EQ(iso.FDrawStyle, dsSolid);
    EXPECT_DOUBLE_EQ(iso.GMin, 0);
    EXPECT_DOUBLE_EQ(iso.GMax, 8);
    Type(d->GMinEd, "1");
    Type(d->GMaxEd, "7");
    d->ApplyBtn->click();
    EXPECT_DOUBLE_EQ(iso.GMin, 1);
    // GRange has to follow the new bounds, 7 - 1 = 6, because it is kept beside them as a value of
    // its own.
    EXPECT_DOUBLE_EQ(iso.GRange, 6);

    // "Close" applies; a failed check still closes the dialog.
    QPointer<TIsoOpsFrm> open = d;
    // The item has a solid cap at this point. Choosing a contoured one brings the interval check
    // back, so that the 0 typed next makes the closing Apply fail.
    d->CapStyleCmb->setCurrentIndex(csContoured);
    Type(d->IntervalEd, "0");
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "The contour interval must be a finite number greater than zero.", mrOk);
    d->CloseBtn->click();
    dialogs.Verify();
    Settle_Windows();
    EXPECT_FALSE(open);
    EXPECT_EQ(iso.FCapStyle, csSolid);
}

TEST_F(Iso_Dialogs, TheSliderAppliesWhenReleasedAndTheVolumeFollowsShowVolume)
{
    auto* d = Open<TIsoOpsFrm>(tdIsoSurface);
    ASSERT_TRUE(d);
    auto& iso = static_cast<T3DIsoSurface&>(*d->Data);
    // The slider runs from 0 to 10000 over the model's whole range, so 5000 is its middle.
    d->Level_TrackBar->setValue(5000);
    const double middle = iso.Abs_GMin + 0.5 * iso.Abs_GRange;
    EXPECT_NEAR(Number_Of(d->LevelEd->text().toStdString()), middle, 1e-9);
    // Moving alone changes nothing in the item; the release applies.
    EXPECT_DOUBLE_EQ(iso.IsoLevel(), 3);
    // setValue does not count as letting go of the slider, so the handler for the release is
    // called directly.
    d->LevelSldr_End_Drag();
    EXPECT_NEAR(iso.IsoLevel(), middle, 1e-9);
    const std::string at_middle = d->VolumePnl->text().toStdString();
    // Typing a level moves the slider back; typing the earlier one moves it again.
    Type(d->LevelEd, "3");
    // The position for level 3 is noted, the level goes away to 6 and comes back. A slider that
    // did not follow the text would not return to this value.
    const int at_3 = d->Level_TrackBar->value();
    Type(d->LevelEd, "6");
    Type(d->LevelEd, "3");
    EXPECT_EQ(d->Level_TrackBar->value(), at_3);
    // Setting the text does not leave the field, so its exit handler is called to apply the level.
    d->LevelEdExit();
    EXPECT_DOUBLE_EQ(iso.IsoLevel(), 3);
    EXPECT_NE(d->VolumePnl->text().toStdString(), at_middle);

    // The box starts checked, so the first click hides the volume in the panel and in the caption,
    // and the second brings both back.
    d->ShowVolCb->click();
    EXPECT_FALSE(d->VolumePnl->isVisible());
    EXPECT_EQ(Text(d), "IsoSurface Options - Ball");
    d->ShowVolCb->click();
    const int dec = Axis_Label_Decimals(iso.GMin, iso.GMax, 9);
    EXPECT_EQ(Text(d), "IsoSurface Options - Ball - Volume = " + Float_To_Text(iso.GetVolume(), dec));

    // Slices are added by the solid model dialog's routine, which is not there yet.
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "is not built yet", mrOk);
        d->AddSliceBtn->click();
        dialogs.Verify();
    }

    // A constant model leaves the level alone.
    d->close();
    // The old dialog must be gone before the node is opened again; otherwise the open one could
    // come forward with its earlier values.
    Settle_Windows();
    // Equal bounds leave a range of zero, in which a slider position has no meaning. The dialog is
    // opened anew because it fills its fields from the item on opening.
    iso.GMin = iso.GMax = 2;
    d = Open<TIsoOpsFrm>(tdIsoSurface);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->FilterGb->isEnabled());
    EXPECT_TRUE(d->LevelEd->text().isEmpty());
}

TEST_F(Iso_Dialogs, ColourSchemeChoicesReachTheItemOnApply)
{
    auto* d = Open<TIsoOpsFrm>(tdIsoSurface);
    ASSERT_TRUE(d);
    auto& iso = static_cast<T3DIsoSurface&>(*d->Data);
    // The steps below rest on a solid start: only then does choosing "Continuous" have to supply a
    // scheme of its own.
    ASSERT_EQ(iso.Scheme.Type, gcSolid);
    EXPECT_TRUE(d->SolidColorBtn->isVisible());
    // "Continuous" for a solid surface starts from min-max.
    d->ColorCmb->setCurrentIndex(1);
    EXPECT_EQ(d->ColorOpsBtn->text().toStdString(), "Min - Max (1)");
    TItem_Dialogs saved = Item_Dialogs();
    Item_Dialogs().Edit_Color_Scheme = [](TPalette& p) {
        p.Color_Scheme = 1;  // min - mid - max on the colour-scheme page
        p.MMM_Mid_Color = 0x00FFFF;
        p.Cycles = 3;
        return true;
    };
    d->ColorOpsBtn->click();
    Item_Dialogs() = saved;
    // The figure in brackets is the number of cycles: 1 at the start and 3 after the editor.
    EXPECT_EQ(d->ColorOpsBtn->text().toStdString(), "Min - Mid - Max (3)");
    d->ApplyBtn->click();
    EXPECT_EQ(iso.Scheme.Type, gcMinMidMax);
    EXPECT_EQ(iso.Scheme.Cycles, 3);
    // The mask drops the top byte, so only the three colour bytes are compared.
    EXPECT_EQ(iso.Scheme.Mid.ToIntColor() & 0xFFFFFF, 0x00FFFFu);
    d->ColorCmb->setCurrentIndex(0);
    d->SolidColorBtn->SetColor(0x0000FF);
    d->ApplyBtn->click();
    EXPECT_EQ(iso.Scheme.Type, gcSolid);
    EXPECT_EQ(iso.Scheme.Fill.ToIntColor() & 0xFFFFFF, 0x0000FFu);
}

TEST_F(Iso_Dialogs, ThePlayerStepsPlaysAtTheFrameRateAndStopsAtTheLastFrame)
{
    for (const bool voxels : {false, true}) {
        // The two dialog classes are brought to a common base because both branches of the
        // conditional must have one type. The casts back rely on the same flag.
        QWidget* d = voxels ? static_cast<QWidget*>(Open<TSolidMorpOpsFrm>(tdMorphVoxel))
                            : static_cast<QWidget*>(Open<TMorphModOpsFrm>(tdMorphModel));
        ASSERT_TRUE(d);
        TMorph_Player* p = voxels ? static_cast<TSolidMorpOpsFrm*>(d)->Player : static_cast<TMorphModOpsFrm*>(d)->Player;
        // TMorph_State is reached with dynamic_cast from the item's base type, and null would mean
        // that the item is no morph. Both kinds of morph share this frame counter.
        auto* item = dynamic_cast<TMorph_State*>(static_cast<TItem_Options_Dialog*>(d)->Data);
        ASSERT_TRUE(item);
        const int last = item->TotalFrames();
        ASSERT_EQ(last, voxels ? 3 : 4);
        EXPECT_FALSE(p->PlayTimer->isActive());
        EXPECT_TRUE(p->StopSb->isChecked());
        EXPECT_EQ(p->FrameLbl->text(), "1");
        // Nothing before the first frame.
        p->PreviousSb->click();
        p->RewindSb->click();
        EXPECT_EQ(p->FrameLbl->text(), "1");
        p->NextSb->click();
        p->NextSb->click();
        EXPECT_EQ(p->FrameLbl->text(), "3");
        EXPECT_TRUE(p->StopSb->isChecked());
        p->PreviousSb->click();
        EXPECT_EQ(item->FrameCounter(), 2);
        p->RewindSb->click();
        EXPECT_EQ(item->FrameCounter(), 1);

        struct Rate {
            int fps, ms;
        };
        // The interval is 1000 divided by the rate, in whole milliseconds: 10 gives 100 and 3
        // gives 333. A rate of 0 must not be divided by and plays at one frame a second. The rate
        // is written before Play is pressed, which is when the timer gets its interval.
        for (const Rate r : {Rate{10, 100}, Rate{3, 333}, Rate{0, 1000}}) {
            Write_Opt_Int(nullptr, "ANIMATOR", "FPS", r.fps);
            p->PlaySb->click();
            EXPECT_TRUE(p->PlayTimer->isActive());
            EXPECT_EQ(p->PlayTimer->interval(), r.ms) << r.fps;
            p->StopSb->click();
            EXPECT_FALSE(p->PlayTimer->isActive());
        }
        // The ticks, driven here, run to the last frame; the next one stops the timer.
        p->PlaySb->click();
        // From frame 1 it takes last - 1 ticks to reach the end, three for four frames. The
        // interval of one second left by the rate of 0 gives the timer itself little chance to add
        // a tick.
        for (int k = 1; k < last; ++k) p->PlayTimerTimer();
        EXPECT_EQ(item->FrameCounter(), last);
        // Reaching the last frame does not stop the timer yet, so that frame is shown for a full
        // interval like the others.
        EXPECT_TRUE(p->PlayTimer->isActive());
        p->PlayTimerTimer();
        EXPECT_FALSE(p->PlayTimer->isActive());
        EXPECT_TRUE(p->StopSb->isChecked());
        EXPECT_EQ(p->FrameLbl->text().toInt(), last);
        // The timer itself drives the same ticks: at 1000 frames a second it is soon through.
        p->RewindSb->click();
        // One thousand frames a second gives an interval of 1 ms.
        Write_Opt_Int(nullptr, "ANIMATOR", "FPS", 1000);
        p->PlaySb->click();
        // No deadline of our own: a loaded machine may take long, and a hang meets ctest's timeout.
        while (p->PlayTimer->isActive()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        EXPECT_FALSE(p->PlayTimer->isActive());
        EXPECT_EQ(item->FrameCounter(), last);
        EXPECT_TRUE(p->StopSb->isChecked());
        // Looping starts over at the first frame and keeps playing (slowly, so that only the
        // tick driven here runs).
        Write_Opt_Int(nullptr, "ANIMATOR", "FPS", 1);
        p->RepeatCb->setChecked(true);
        p->PlaySb->click();
        // The item still stands at its last frame, because Play does not rewind. The tick
        // therefore has to wrap round to frame 1 instead of stopping.
        p->PlayTimerTimer();
        EXPECT_EQ(item->FrameCounter(), 1);
        EXPECT_TRUE(p->PlayTimer->isActive());
        p->StopSb->click();
        static_cast<TModel_Dialog_Base*>(d)->CloseBtn->click();
        Settle_Windows();
    }
}

TEST_F(Iso_Dialogs, TheMorphModelAppliesItsLevelAndRangeAsItsFlagsSay)
{
    ASSERT_TRUE(Node_Of(tdMorphModel));
    // Set on the item before the dialog opens, since the fields and the slider are filled from it
    // then.
    static_cast<T3DIsoSurface*>(Node_Of(tdMorphModel)->Item())->SetIsoLevel(1.5);
    auto* d = Open<TMorphModOpsFrm>(tdMorphModel);
    ASSERT_TRUE(d);
    T3DMorphModel& m = d->Morph();
    EXPECT_TRUE(d->FilterGb->isEnabled());
    // With values from 0 to 12, level 1.5 stands at 10000 * 1.5 / 12 = 1250.
    EXPECT_EQ(d->Level_TrackBar->value(), static_cast<int>(std::lround(10000 * (1.5 - m.Abs_GMin) / m.Abs_GRange)));
    // Only the minimum changed: the range stays.
    Type(d->GMinEd, "0.5");
    d->ApplyBtn->click();
    EXPECT_DOUBLE_EQ(m.GMin, 0);
    // The level and a contoured cap's interval, then the range with them.
    d->CapStyleCmb->setCurrentIndex(csContoured);
    // isVisibleTo asks whether the field would show if the dialog did, so the answer does not
    // depend on which tab is in front.
    EXPECT_TRUE(d->IntervalEd->isVisibleTo(d));
    Type(d->LevelEd, "2");
    Type(d->IntervalEd, "0.25");
    d->ApplyBtn->click();
    EXPECT_DOUBLE_EQ(m.IsoLevel(), 2);
    EXPECT_DOUBLE_EQ(m.ContourInterval(), 0.25);
    // The minimum typed for the earlier Apply was still in its field, and it is written now that
    // the level changed too.
    EXPECT_DOUBLE_EQ(m.GMin, 0.5);
    EXPECT_DOUBLE_EQ(m.Surface.IsoLevel, 2);
    // Solid, two draw-style changes, then Continuous again: the scheme of before comes back.
    TItem_Dialogs saved = Item_Dialogs();
    Item_Dialogs().Edit_Color_Scheme = [](TPalette& p) {
        p.Color_Scheme = 1;
        return true;
    };
    d->ColorCmb->setCurrentIndex(1);
    d->ColorOpsBtn->click();
    Item_Dialogs() = saved;
    d->ColorCmb->setCurrentIndex(0);
    d->StyleCmb->setCurrentIndex(dsWireFrame);
    d->StyleCmb->setCurrentIndex(dsHidden);
    // A scheme that was lost on the way would show as the fresh "Min - Max (1)".
    d->ColorCmb->setCurrentIndex(1);
    EXPECT_EQ(d->ColorOpsBtn->text().toStdString(), "Min - Mid - Max (1)");
    d->ApplyBtn->click();
    EXPECT_EQ(m.Scheme.Type, gcMinMidMax);
    EXPECT_EQ(m.FDrawStyle, dsHidden);
}

TEST_F(Iso_Dialogs, TheSolidMorphFilterKeepsExactBoundsAndUnknownSchemes)
{
    auto* d = Open<TSolidMorpOpsFrm>(tdMorphVoxel);
    ASSERT_TRUE(d);
    TZb3DVoxelMorph& m = d->Morph();
    d->Filter_Group->setChecked(true);
    // The text lies 5e-8 above the model's minimum, close enough to count as the bound itself. The
    // exact EXPECT_EQ on MinFilter shows that Apply stores the true minimum and not the typed
    // number, so cells at the minimum are not filtered out.
    Type(d->LoFilterEd, Formatted_Near(m.Abs_GMin + 5e-8));
    Type(d->HiFilterEd, "11");
    // For values from 0 to 12, a bound of 11 stands at 110000 / 12, rounded to 9167.
    EXPECT_EQ(d->HighSldr->value(), static_cast<int>(std::lround((11 - m.Abs_GMin) * 10000 / m.Abs_GRange)));
    d->ApplyBtn->click();
    EXPECT_TRUE(m.Filter);
    EXPECT_EQ(m.MinFilter, m.Abs_GMin);
    EXPECT_DOUBLE_EQ(m.MaxFilter, 11);
    // A slider moves its edit and the volume with it.
    const std::string before = d->VolumeLbl->text().toStdString();
    // The first frame's values are 0, 1 and 2: a cut-off at 1.2 leaves a third out.
    d->HighSldr->setValue(1000);
    EXPECT_NEAR(Number_Of(d->HiFilterEd->text().toStdString()), m.Abs_GMin + 0.1 * m.Abs_GRange, 1e-6);
    // The volume changes without Apply, and the caption must carry the same figure as the label.
    EXPECT_NE(d->VolumeLbl->text().toStdString(), before);
    EXPECT_NE(Text(d).find(" - Volume = " + d->VolumeLbl->text().toStdString()), std::string::npos);
    d->close();
    Settle_Windows();
    // A lithology-table scheme shows no entry and stays.
    m.ColorType = gcLithTable;
    d = Open<TSolidMorpOpsFrm>(tdMorphVoxel);
    ASSERT_TRUE(d);
    // An index of -1 means that nothing is chosen. Apply must take it as "leave the type alone",
    // or a mere look at the dialog would change the scheme.
    EXPECT_EQ(d->ColorCmb->currentIndex(), -1);
    d->ApplyBtn->click();
    EXPECT_EQ(m.ColorType, gcLithTable);
}

TEST_F(Iso_Dialogs, CreateVideoSavesEveryFrameAndMakesTheVideo)
{
    REQUIRE_TOOL("ffmpeg", "ffmpeg");
    REQUIRE_TOOL("ffprobe", "ffmpeg");
    std::function<bool()> saved = Morph_Video_Options_Window();
    int asked = 0;
    // Answers for the options window as if OK had been pressed and counts the calls, so that one
    // question for each video can be checked.
    Morph_Video_Options_Window() = [&asked] {
        ++asked;
        return true;
    };
    const std::string movie = tmp.dir() + "morph.mp4";
    Write_Opt_Int(nullptr, "ANIMATOR", "VIDEO_FORMAT", 4);
    Write_Opt_String(nullptr, "ANIMATOR", "MP4_FILE", movie);
    Write_Opt_Int(nullptr, "ANIMATOR", "FPS", 5);
    for (const bool voxels : {false, true}) {
        // An earlier round's video would otherwise satisfy the probe.
        std::filesystem::remove(movie);
        auto* d = voxels ? static_cast<TModel_Dialog_Base*>(Open<TSolidMorpOpsFrm>(tdMorphVoxel))
                         : static_cast<TModel_Dialog_Base*>(Open<TMorphModOpsFrm>(tdMorphModel));
        ASSERT_TRUE(d);
        TMorph_Player* p = voxels ? static_cast<TSolidMorpOpsFrm*>(d)->Player : static_cast<TMorphModOpsFrm*>(d)->Player;
        auto* item = dynamic_cast<TMorph_State*>(d->Data);
        // Moved off the first frame on purpose: a video that started at the current frame would
        // come out one picture short.
        item->DoFrameForward(false);
        p->AVIBtn->click();
        // From the first frame to the last, one picture each.
        EXPECT_EQ(item->FrameCounter(), item->TotalFrames());
        // With -count_frames ffprobe decodes the first video stream and reports the frames it
        // really read, 4 for the surface morph and 3 for the voxel one, whatever the file's header
        // says.
        const TProgramResult probe =
            RunProgram("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                   "stream=nb_read_frames", "-of", "default=noprint_wrappers=1", movie});
        EXPECT_NE(probe.out.find("nb_read_frames=" + std::to_string(item->TotalFrames())), std::string::npos)
            << probe.out << probe.err << ::testing::PrintToString(log.Lines);
        d->CloseBtn->click();
        Settle_Windows();
    }
    EXPECT_EQ(asked, 2);
    // A frame that cannot be saved ends the loop with the failure; the video maker still runs.
    std::filesystem::remove(movie);
    const std::string blocked = Animation_Frames::Animation_Frames_Folder() + "frame00001.png";
    std::filesystem::remove(blocked);
    // A folder takes the name of the first picture. Something inside it keeps a plain delete from
    // clearing the way, so the save must fail.
    std::filesystem::create_directories(blocked + "/in_the_way");
    for (const bool voxels : {false, true}) {
        auto* d = voxels ? static_cast<TModel_Dialog_Base*>(Open<TSolidMorpOpsFrm>(tdMorphVoxel))
                         : static_cast<TModel_Dialog_Base*>(Open<TMorphModOpsFrm>(tdMorphModel));
        ASSERT_TRUE(d);
        TMorph_Player* p = voxels ? static_cast<TSolidMorpOpsFrm*>(d)->Player : static_cast<TMorphModOpsFrm*>(d)->Player;
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage,
                       voxels ? ": Unable to create the frame." : ": Unable to create the animation frame.", mrOk);
        p->AVIBtn->click();
        dialogs.Verify();
        // The counter still at 1 shows that the loop ended at the first failure and did not go on
        // to the next frame.
        EXPECT_EQ(dynamic_cast<TMorph_State*>(d->Data)->FrameCounter(), 1);
        EXPECT_FALSE(std::filesystem::exists(movie));
        d->CloseBtn->click();
        Settle_Windows();
    }
    std::filesystem::remove_all(blocked);
    // With the output page registered as at start-up, the video is asked for through the
    // options window of command 70 on the shipped catalogue; a window left without OK makes
    // no video.
    Morph_Video_Options_Window() = saved;
    Register_Animation_Frames();
    Open_Shipped_Catalogue(tmp.dir() + "catalogue");
    std::vector<TLaunch_Request> opened;
    TLaunch_Services launch = Launch_Services();
    // Only the opening of the launcher is replaced. It records the request and returns false,
    // which stands for a window left without OK. It holds a reference to the list, so the former
    // services must be back before the list goes out of scope.
    launch.Open_Launcher = [&opened](const TLaunch_Request& R) {
        opened.push_back(R);
        return false;
    };
    TLaunch_Services saved_launch = Set_Launch_Services(std::move(launch));
    std::filesystem::remove(movie);
    auto* d = Open<TSolidMorpOpsFrm>(tdMorphVoxel);
    // A plain if instead of ASSERT: a return here would leave the replaced services and the open
    // catalogue behind for later tests.
    if (d) {
        TScriptedDialogs dialogs;
        d->Player->AVIBtn->click();
        dialogs.Verify();
    }
    Set_Launch_Services(std::move(saved_launch));
    Close_Shipped_Catalogue();
    ASSERT_TRUE(d);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].Command, static_cast<unsigned>(Morph_Video_Command));
    EXPECT_TRUE(opened[0].OmitFileInput);
    EXPECT_TRUE(opened[0].Close_After_Process);
    EXPECT_TRUE(opened[0].Modal) << "the video waits for the user's OK";
    EXPECT_FALSE(std::filesystem::exists(movie));
}

TEST_F(Iso_Dialogs, LabelsEditTheCaptionsOfEveryFrame)
{
    auto* d = Open<TMorphModOpsFrm>(tdMorphModel);
    ASSERT_TRUE(d);
    T3DMorphModel& m = d->Morph();
    // One caption for four frames, so the editor must fill up the missing rows.
    m.LabelAttr.Captions = {"first"};
    // Cancel comes first, because it must leave the single caption as it was for the OK round to
    // start from.
    for (const bool ok : {false, true}) {
        // Arranged before the click, which does not return until the window is closed; the lambda
        // has to press the button from inside.
        When_Shown<TFrameLabelsFrm>([ok](TFrameLabelsFrm* f) {
            EXPECT_EQ(f->LabelGrid->rowCount(), 4);
            f->LabelGrid->item(3, 0)->setText("last");
            (ok ? f->OKBtn : f->CancelBtn)->click();
        });
        d->Player->Button1->click();
        // OK writes one caption for each frame, with empty ones for the rows left blank between
        // "first" and "last".
        EXPECT_EQ(m.LabelAttr.Captions,
                  ok ? (std::vector<std::string>{"first", "", "", "last"}) : (std::vector<std::string>{"first"}));
    }
}
