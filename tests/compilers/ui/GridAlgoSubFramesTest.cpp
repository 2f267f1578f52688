// The sub-frames of the gridding-method options offscreen: the kriging frame by parameter (2D,
// 3D, an unknown one), its enable rules and its keys written whatever is greyed or hidden; the
// directional-weighting tabs with their three frames, the method kept when no tab is chosen,
// and the bias frames' rounding and strength rules; the help buttons of the method pages.

#include "compilers/grid/ui/Grid_Algo_Frame.h"
#include "compilers/grid/ui/Grid_Algo_Sub_Frames.h"
#include "compilers/grid/ui/Grid_Frames.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Help_Hub_Panel.h"
#include "database/IniSelectionForm.h"
#include "platform/DialogScript.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"
#include "tests/settings/Settings_Env.h"

#include <QListWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using TPairs = std::vector<std::pair<std::string, std::string>>;

// Opens a gridding-options frame on a project made from ini text, works its controls and compares
// what Save left in the project's ini. Open swaps in the project, clears the script lines, makes a
// new host and initialises the frame. While the fixture lives, the shared help popup builder is
// replaced by one that records each button's entries in menus, so help can be checked without a
// popup. Child and Stored then reach the sub-frames and the saved keys.
class Grid_Algo_Sub_Frames : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Register_Grid_Frames();
        // The builder is shared beyond this fixture, so the present one is kept for TearDown to
        // put back.
        saved_builder = Help_Popup_Builder();
        Help_Popup_Builder() = [this](void* owner, const TPairs& items) {
            // The owner arrives untyped and is taken to be a tool button. Entries are keyed by its
            // object name, an absent owner under the empty name; a second button of the same name
            // replaces the first one's entries.
            auto* b = static_cast<QToolButton*>(owner);
            menus[b ? b->objectName().toStdString() : std::string()] = items;
        };
    }
    void TearDown() override
    {
        // The recording builder captures this fixture, so it must be gone before the fixture is.
        Help_Popup_Builder() = saved_builder;
        Settings_Env::TearDown();
    }
    template <class F>
    F* Open(const std::string& Ini, TFrame_Type Type, const std::string& Parameter = "")
    {
        Open_Project(Ini);
        lines.clear();
        // Replacing the host deletes the previous one with its child widgets, so a frame pointer
        // from an earlier Open must not be used after the next.
        host = std::make_unique<QWidget>();
        auto* f = new F(host.get());
        f->Initialize(host.get(), Type, 842, nullptr, Parameter, &lines);
        return f;
    }
    // As the options window saves: every frame of the window in order.
    void Save_All(TBase_Frame* Top)
    {
        for (TBase_Frame* f : Top->Frame_List->Live_Frames()) f->Save();
    }
    std::string Stored(const std::string& s, const std::string& k) const
    {
        return Project->Ini()->ReadString(s, k, "<none>");
    }
    // Gives the first live frame of the class, or null. Where two frames share a class, as the two
    // bias frames do, the second has to be looked for separately.
    template <class F>
    F* Child(TBase_Frame* Top)
    {
        for (TBase_Frame* f : Top->Frame_List->Live_Frames())
            if (auto* c = dynamic_cast<F*>(f)) return c;
        return nullptr;
    }

    THelp_Popup_Builder saved_builder;
    std::map<std::string, TPairs> menus;
    std::unique_ptr<QWidget> host;
    TScript_List lines;
};

TEST_F(Grid_Algo_Sub_Frames, TheMethodPagesHoldTheRealSubFramesAndTheirHelpButtons)
{
    auto* f = Open<TGrid_Algo_Frame>("[GRIDDING]\nMETHOD=5\n", F_Grid_Algo);
    EXPECT_TRUE(f->Frame_List->Unbuilt.empty());
    TKrig_Frame* krig = Child<TKrig_Frame>(f);
    ASSERT_NE(krig, nullptr);
    EXPECT_EQ(krig->parentWidget(), f->Kriging_Sheet);
    EXPECT_EQ(krig->Parameter_1, "2D");
    TGrid_Algo_Dir_Frame* dir = Child<TGrid_Algo_Dir_Frame>(f);
    ASSERT_NE(dir, nullptr);
    EXPECT_EQ(dir->parentWidget(), f->Directional_Weighting_Sheet);

    // One help button per page but Kriging; the kriging frame's own strip offers the 2D entries.
    EXPECT_EQ(menus.at("ABOS_Help_Button"), (TPairs{{"ABOS 2D Gridding", "abos_gridding_01.pdf"}}));
    EXPECT_EQ(menus.at("IDW_Video_Button"), (TPairs{{"Inverse-Distance Gridding", "RESOURCE:IDW_GRIDDING_01"},
                                                    {"Inverse-Distance Gridding Video", "Inverse-Distance Gridding.mp4"}}));
    EXPECT_EQ(menus.at("RBF_Help_Button"), (TPairs{{"Radial Basis Gridding", "rbf2d.pdf"}}));
    EXPECT_EQ(menus.at("Help_Hub_Button"),
              (TPairs{{"Grid Kriging", "gridding_krig"}, {"Kriging Video", "Kriging.mp4"}}));
    int buttons = 0;
    for (int i = 0; i < f->PC1->PageCount(); ++i) {
        // Only direct children count, so the button inside the kriging frame's own strip is left
        // out and the Kriging page must come up empty.
        const auto own = f->PC1->Page(i)->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
        buttons += static_cast<int>(own.size());
        EXPECT_EQ(own.isEmpty(), f->PC1->Page(i) == f->Kriging_Sheet) << f->PC1->Page(i)->Caption();
    }
    EXPECT_EQ(buttons, 14);
    // The fourteen page buttons and the kriging strip's Help_Hub_Button make fifteen distinct
    // names.
    EXPECT_EQ(menus.size(), 15u);
}

TEST_F(Grid_Algo_Sub_Frames, KrigingByParameterWritesEveryKey)
{
    // "2D": the title hidden; Single Spoke (1) greys every manual setting, which is still saved.
    auto* k = Open<TKrig_Frame>("[VARIO]\nAUTOMATIC_SAMPLING=1\nSPOKE_SPACING=45\nSPOKE_TOLERANCE=22.5\n"
                                "DISTANCE_INCREMENT=4\nDISTANCE_TOLERANCE=2\nDISTANCE_FILTER_CUTOFF=30\n"
                                "INCLUDE_GAUSSIAN_WITHOUT_NUGGET=1\nVARIOGRAMS_PER_ROW=4\n[KRIG]\nVARIOGRAM_TYPE=6\n"
                                "NEIGHBORS=12\n",
                                F_Krig, "2D");
    EXPECT_TRUE(k->Title_Label->isHidden());
    EXPECT_TRUE(k->Single_Spoke->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{k->Spoke_Spacing, k->Spoke_Tolerance, k->Distance_Increment,
                                                      k->Distance_Tolerance, k->Maximum_Distance, k->Variogram})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(k->Items->isEnabled());
    // VARIOGRAM_TYPE=6 is shown as this entry, and the same 6 must come back on saving although
    // the box was greyed on loading.
    EXPECT_EQ(k->Variogram->currentText(), "Spherical With Nugget");
    // Item 3 carries INCLUDE_GAUSSIAN_WITHOUT_NUGGET, which the ini text set to 1.
    EXPECT_EQ(k->Items->item(3)->checkState(), Qt::Checked);
    EXPECT_EQ(k->Neighbors->Value(), 12);
    // The matrix box alone frees the variogram list and the per-row count; the sampling choice is
    // changed only afterwards.
    k->Matrix->setChecked(true);
    EXPECT_TRUE(k->Items->isEnabled());
    EXPECT_TRUE(k->Per_Row->isEnabled());
    k->Manual->setChecked(true);
    EXPECT_TRUE(k->Spoke_Spacing->isEnabled());
    // Item 7 carries INCLUDE_SPHERICAL_WITHOUT_NUGGET, which the ini text lacks, so the 1 read
    // back below comes from this tick.
    k->Items->item(7)->setCheckState(Qt::Checked);
    k->Save();
    // Sampling was loaded as 1 for Single Spoke; choosing Manual stores 2.
    EXPECT_EQ(Stored("VARIO", "AUTOMATIC_SAMPLING"), "2");
    EXPECT_EQ(Stored("VARIO", "SPOKE_TOLERANCE"), "22.5");
    EXPECT_EQ(Stored("VARIO", "DISTANCE_FILTER_CUTOFF"), "30");
    EXPECT_EQ(Stored("KRIG", "VARIOGRAM_TYPE"), "6");
    EXPECT_EQ(Stored("KRIG", "NEIGHBORS"), "12");
    EXPECT_EQ(Stored("VARIO", "CREATE_VARIOGRAM_MATRIX"), "1");
    EXPECT_EQ(Stored("VARIO", "INCLUDE_GAUSSIAN_WITHOUT_NUGGET"), "1");
    EXPECT_EQ(Stored("VARIO", "INCLUDE_SPHERICAL_WITHOUT_NUGGET"), "1");
    // An unticked entry is written as 0 rather than left out, even though the ini text never named
    // it.
    EXPECT_EQ(Stored("VARIO", "INCLUDE_LINEAR_WITH_NUGGET"), "0");
    EXPECT_EQ(Stored("VARIO", "VARIOGRAMS_PER_ROW"), "4");

    // "3D": the title shown, the kriging options hidden, the neighbours still written.
    k = Open<TKrig_Frame>("[KRIG]\nNEIGHBORS=7\n", F_Krig, "3D");
    EXPECT_FALSE(k->Title_Label->isHidden());
    EXPECT_TRUE(k->Kriging_Options->isHidden());
    // The 2D frame recorded other entries under this same name, so a match shows that the 3D frame
    // replaced them.
    EXPECT_EQ(menus.at("Help_Hub_Button"), (TPairs{{"Solid Kriging", "solid_model_krig"}}));
    k->Save();
    EXPECT_EQ(Stored("KRIG", "NEIGHBORS"), "7");

    // Another parameter is an error, with the solid help entry.
    TScriptedDialogs dialogs;
    // The message appears while the frame is being opened, so it has to be scripted before Open;
    // Verify then checks that it came.
    dialogs.Expect(TDialogKind::dkMessage, "Error: Parameter (Solid) not recognized by F_Krig.", mrOk);
    // The 3D frame left the very entries expected below, and without this clearing the last check
    // would pass on them.
    menus.clear();
    Open<TKrig_Frame>("", F_Krig, "Solid");
    dialogs.Verify();
    EXPECT_EQ(menus.at("Help_Hub_Button"), (TPairs{{"Solid Kriging", "solid_model_krig"}}));
}

TEST_F(Grid_Algo_Sub_Frames, DirectionalWeightingTabsAndBias)
{
    // Method 0 marks no tab and saves 0 until a tab is chosen.
    auto* d = Open<TGrid_Algo_Dir_Frame>("[GRIDDING]\nDWEIGHT_METHOD=0\nBIDIRECTIONAL_DIRECTION=22.5\n"
                                         "BIDIRECTIONAL_STRENGTH=7\nBIDIRECTIONAL_AUTOMATIC=0\n"
                                         "UNIDIRECTIONAL_DIRECTION=23.5\nUNIDIRECTIONAL_STRENGTH=0\n"
                                         "UNIDIRECTIONAL_BIAS=0.123456789\n",
                                         F_Grid_Algo_Dir);
    for (TElTabSheet* s : {d->Bidirectional_Sheet, d->Unidirectional_Sheet, d->Custom_Sheet})
        EXPECT_NE(s->ImageIndex(), Tab_Image_Radio_On);
    auto* bi = Child<TGrid_Algo_Dir_Bias_Frame>(d);
    ASSERT_NE(bi, nullptr);
    // Child returns the first bias frame in the list, so this also holds the bidirectional one to
    // come before the unidirectional one.
    ASSERT_TRUE(bi->Bidirectional);
    EXPECT_EQ(bi->parentWidget(), d->Bidirectional_Sheet);
    TGrid_Algo_Dir_Bias_Frame* uni = nullptr;
    for (TBase_Frame* f : d->Frame_List->Live_Frames())
        if (auto* b = dynamic_cast<TGrid_Algo_Dir_Bias_Frame*>(f); b && !b->Bidirectional) uni = b;
    ASSERT_NE(uni, nullptr);
    ASSERT_NE(Child<TGrid_Algo_Dir_Table_Frame>(d), nullptr);
    EXPECT_TRUE(d->Frame_List->Unbuilt.empty());

    // 22.5 shows 22 (halves to even), 23.5 shows 24; strength 7 selects no button.
    EXPECT_EQ(bi->Direction->Value(), 22);
    EXPECT_EQ(uni->Direction->Value(), 24);
    EXPECT_TRUE(std::none_of(bi->Strength.begin(), bi->Strength.end(), [](TRadioButton* b) { return b->isChecked(); }));
    // Manual bidirectional: report greyed, direction and strength live; "Other" off greys the bias.
    EXPECT_FALSE(bi->Fabric_Report->isEnabled());
    EXPECT_TRUE(bi->Strength_Group->isEnabled());
    EXPECT_FALSE(bi->Bias->isEnabled());
    EXPECT_TRUE(uni->Other_Group->isEnabled());
    bi->Automatic->setChecked(true);
    EXPECT_TRUE(bi->Fabric_Report->isEnabled());
    EXPECT_FALSE(bi->Strength_Group->isEnabled());

    Save_All(d);
    EXPECT_EQ(Stored("GRIDDING", "DWEIGHT_METHOD"), "0");
    // The rounded value is what gets saved: the stored 22.5 was shown as 22, and the half is lost.
    EXPECT_EQ(Stored("GRIDDING", "BIDIRECTIONAL_DIRECTION"), "22");
    // With no strength button chosen, saving writes 3 in place of the stored 7.
    EXPECT_EQ(Stored("GRIDDING", "BIDIRECTIONAL_STRENGTH"), "3");
    EXPECT_EQ(Stored("GRIDDING", "BIDIRECTIONAL_AUTOMATIC"), "1");
    EXPECT_EQ(Stored("GRIDDING", "UNIDIRECTIONAL_STRENGTH"), "0");
    // Unlike the direction, the bias keeps all nine decimals through loading and saving, though
    // its control may be greyed.
    EXPECT_EQ(Stored("GRIDDING", "UNIDIRECTIONAL_BIAS"), "0.123456789");
    // This key comes from the table frame's side of the page and is not in the ini text above, so
    // only its presence is checked.
    EXPECT_NE(Stored("GRIDDING", "DWTB_DEFAULT_EXPONENT"), "<none>");

    // A stored method marks its tab; choosing another tab saves it, a click outside every tab
    // leaves it.
    d = Open<TGrid_Algo_Dir_Frame>("[GRIDDING]\nDWEIGHT_METHOD=2\n", F_Grid_Algo_Dir);
    EXPECT_EQ(d->PC1->ActivePage(), d->Unidirectional_Sheet);
    EXPECT_EQ(d->Unidirectional_Sheet->ImageIndex(), Tab_Image_Radio_On);
    host->resize(600, 400);
    // The host is given a size and shown so that the tab bar is laid out before its rectangles are
    // read.
    host->show();
    const QRect custom = d->PC1->Tab_Bar()->tabRect(d->Custom_Sheet->TabIndex());
    // The handler is called directly with a point in the tab bar, 4 pixels inside the Custom tab
    // and at half its height. Method goes from the loaded 2, Unidirectional, to 3.
    d->PC1_Mouse_Down(custom.left() + 4, custom.center().y());
    EXPECT_EQ(d->Method, 3);
    d->PC1_Mouse_Down(-50, -50);
    EXPECT_EQ(d->Method, 3);
    d->Save();
    EXPECT_EQ(Stored("GRIDDING", "DWEIGHT_METHOD"), "3");
}

}  // namespace
