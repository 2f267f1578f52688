// The set-up pages offscreen: the playlist dimension page's node counts and status line, the 3D
// view set-up with and without the final column, the section picker's stored lists, and the
// small seismic, slide-show and sound pages' keys.

#include "Frames/ui/Setup_Option_Frames.h"

#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"
#include "tests/Frames/ui/Output_Frames_Env.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace {

using SetupFrames = Output_Frames_Env;

// Nodes are the range divided by the spacing, plus one: 0 to 100 by 10 gives 11, and -0.5 to 2 by
// 0.5 gives 2.5 / 0.5 + 1 = 6. A spacing of 0 gives 1 node instead of a division. Faults add up in
// one status line, so 5 to 5 reports three of them, and the page still records its lines.
TEST_F(SetupFrames, TheDimensionPageCountsNodesAndReportsEveryFaultButStillSaves)
{
    const struct {
        const char* x;  // X_MIN, X_MAX, X_SPACING
        const char* nodes;
        const char* range;
        const char* status;  // empty: hidden
    } cases[] = {
        {"X_MIN=0\nX_MAX=100\nX_SPACING=10\n", "11", "100", ""},
        {"X_MIN=0\nX_MAX=100\nX_SPACING=0\n", "1", "100", "Error: X Spacing <= 0.  X Nodes < 2.  "},
        {"X_MIN=0\nX_MAX=3000\nX_SPACING=1\n", "3001", "3000", "Error: X Nodes > 2500.  "},
        {"X_MIN=5\nX_MAX=5\nX_SPACING=1\n", "1", "0", "Error: X Max <= X Min.  X Nodes < 2.  X Range Equals Zero.  "},
        {"X_MIN=-0.5\nX_MAX=2\nX_SPACING=0.5\n", "6", "2.5", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        auto* f = Make<TSet_Dimensions_Frame>(F_Set_Dimensions, 931,
                                              std::string("[PLAYLIST]\n") + c.x +
                                                  "Y_MIN=0\nY_MAX=50\nY_SPACING=5\nZ_MIN=0\nZ_MAX=1\nZ_SPACING=0.25\n");
        EXPECT_EQ(f->Nodes[0]->text().toStdString(), c.nodes);
        EXPECT_EQ(f->Range[0]->text().toStdString(), c.range);
        // Y and Z are the same in every row, 50 / 5 + 1 = 11 and 1 / 0.25 + 1 = 5, so a fault in X
        // must not disturb the other axes.
        EXPECT_EQ(f->Nodes[1]->text().toStdString(), "11");
        EXPECT_EQ(f->Nodes[2]->text().toStdString(), "5");
        EXPECT_EQ(f->Good_Dimensions, std::string(c.status).empty());
        EXPECT_EQ(f->Status->isVisibleTo(f), !std::string(c.status).empty());
        if (c.status[0]) EXPECT_EQ(f->Status->text().toStdString(), c.status);
        f->Save();
        EXPECT_EQ(Line("PLAYLIST", "X_NODES"), std::string("PLAYLIST X_NODES ") + c.nodes);
        EXPECT_EQ(Line("PLAYLIST", "Z_NODES"), "PLAYLIST Z_NODES 5");
        EXPECT_FALSE(Line("PLAYLIST", "X_SPACING").empty());
    }
}

TEST_F(SetupFrames, TheDimensionPageTakesTheProjectsValuesAndRechecksOnEveryEdit)
{
    auto* f = Make<TSet_Dimensions_Frame>(F_Set_Dimensions, 931, "[PLAYLIST]\nX_MIN=0\nX_MAX=10\nX_SPACING=1\n");
    // The check runs on the edit itself: the spacing of 0 clears Good_Dimensions with no call to
    // Save.
    f->Spacing[0]->SetAsFloat(0);
    EXPECT_FALSE(f->Good_Dimensions);
    Project->X.Min = 100;
    Project->X.Max = 300;
    Project->X.Spacing = 20;
    // The button replaces the page's values with the project's, so X becomes 100 to 300 by 20,
    // which is 200 / 20 + 1 = 11 nodes. The spacing of 0 typed above is overwritten as well.
    f->ProjDimButtonClick();
    EXPECT_EQ(f->Nodes[0]->text().toStdString(), "11");
    EXPECT_DOUBLE_EQ(f->Minimum[0]->AsFloat(), 100);
}

// Only the parameter ANIMATE brings up the final column; an empty parameter acts like NO-ANIMATE.
// Without the column no final value is recorded, and Line then returns an empty string, which the
// expected values rely on.
TEST_F(SetupFrames, TheFinalColumnExistsOnlyForAnimations)
{
    const struct {
        const char* parameter;
        const char* ini;
        bool final_column;
        const char* ve_final;  // the final exaggeration shown
    } cases[] = {{"NO-ANIMATE", "VE=2.5\n", false, nullptr},
                 {"", "VE=2.5\n", false, nullptr},
                 {"ANIMATE", "VE=2.5\nVE_FINAL=7\n", true, "2.5"},
                 {"ANIMATE", "VE=2.5\nVE_FINAL=7\nVE_ANIMATE=1\n", true, "7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.parameter) + " " + c.ini);
        auto* f = Make<TSetup_3D_Frame>(F_Setup_3D, 1092, std::string("[SETUP_3D]\n") + c.ini, c.parameter);
        EXPECT_EQ(f->VE_Final->isVisibleTo(f), c.final_column);
        EXPECT_EQ(f->Header->isVisibleTo(f), c.final_column);
        f->Save();
        EXPECT_EQ(Line("SETUP_3D", "VE"), "SETUP_3D VE 2.5");
        EXPECT_FALSE(Line("SETUP_3D", "SOUTH").empty());
        EXPECT_EQ(Line("SETUP_3D", "VE_ANIMATE"), c.final_column ? "SETUP_3D VE_ANIMATE 1" : "");
        EXPECT_EQ(Line("SETUP_3D", "VE_FINAL"), c.ve_final ? std::string("SETUP_3D VE_FINAL ") + c.ve_final : "");
        EXPECT_EQ(Line("SETUP_3D", "ZOOM_FINAL").empty(), !c.final_column);
    }
}

TEST_F(SetupFrames, TheSectionPickerStoresTheCheckedNamesEachWithASlash)
{
    auto* f = Make<TSection_Map_Frame>(F_Section_Map, 1013, "[LOCATION_MAP]\nSECTIONS=Gone/\n");
    // Without a project database the lists are empty and a stored name that is gone is dropped.
    EXPECT_EQ(f->Lists[0]->count(), 0);
    for (const char* name : {"A", "B", "C"}) {
        // An item built with the list as its parent adds itself to that list and is owned by it,
        // so nothing here needs deleting.
        auto* item = new QListWidgetItem(name, f->Lists[0]);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    f->Lists[0]->item(0)->setCheckState(Qt::Checked);
    f->Lists[0]->item(2)->setCheckState(Qt::Checked);
    f->Save();
    EXPECT_EQ(Line("LOCATION_MAP", "SECTIONS"), "LOCATION_MAP SECTIONS A/C/");
    EXPECT_EQ(Stored("LOCATION_MAP", "PROFILES"), "");
    f->SelectClick(0, true);
    f->Save();
    // The lines are not cleared between these saves and Line returns the first match, which would
    // still be "A/C/". The later results are therefore read from the project's settings.
    EXPECT_EQ(Stored("LOCATION_MAP", "SECTIONS"), "A/B/C/");
    f->SelectClick(0, false);
    f->Save();
    EXPECT_EQ(Stored("LOCATION_MAP", "SECTIONS"), "");
}

TEST_F(SetupFrames, TheSmallPlaylistAndMapPagesSaveTheirKeys)
{
    {
        // Make replaces the host widget and empties the lines, so each page lives in its own block
        // and its pointer is not used once the next page has been made.
        auto* f = Make<TSound_Frame>(F_Sound, 731, "[SOUND]\nTYPE=2\nTEXT=Done\nITERATIONS=3\n");
        EXPECT_TRUE(f->Type[2]->isChecked());
        EXPECT_FALSE(f->Playing->isVisibleTo(f));
        EXPECT_TRUE(f->Play->isVisibleTo(f));
        f->Save();
        EXPECT_EQ(Line("SOUND", "TYPE"), "SOUND TYPE 2");
        EXPECT_EQ(Line("SOUND", "TEXT"), "SOUND TEXT Done");
        EXPECT_EQ(Line("SOUND", "ITERATIONS"), "SOUND ITERATIONS 3");
    }
    {
        auto* f = Make<TSlideShow_Frame>(F_SlideShow, 530, "[ANIMATOR]\nPREFIX=slide_\n");
        f->Save();
        EXPECT_EQ(Line("ANIMATOR", "PREFIX"), "ANIMATOR PREFIX slide_");
    }
    {
        auto* f = Make<TSeis_Map_Frame>(F_Seis_Map, 671, "[SEISMAP]\nLABEL_START=1\nSYMBOL_SIZE=1.5\n");
        EXPECT_TRUE(f->Label_Start->isChecked());
        f->Save();
        // None of these keys is in the stored settings, so their lines show that the page records
        // its defaults too.
        for (const char* key : {"POLYLINE_LTYPE", "START_SYMBOL", "POINT_SYMBOL", "LABEL_SIZE"})
            EXPECT_FALSE(Line("SEISMAP", key).empty()) << key;
        EXPECT_EQ(Line("SEISMAP", "SYMBOL_SIZE"), "SEISMAP SYMBOL_SIZE 1.5");
    }
}

TEST_F(SetupFrames, TheSceneOutputPageHoldsTheRealSetupWithoutItsFinalColumn)
{
    auto* f = Make<TOutput_3D_Frame>(F_Output_3D, 450, "[SETUP_3D]\nVE=3\n");
    // The scene output page holds its set-up page as a general frame pointer. The cast shows it is
    // the real 3D set-up page, and the assertion stops the test before a null pointer is used.
    auto* setup = dynamic_cast<TSetup_3D_Frame*>(f->Setup_Frame);
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->Parameter_1, "NO-ANIMATE");
    EXPECT_FALSE(setup->VE_Final->isVisibleTo(setup));
    // The options window saves every frame of its list.
    for (TBase_Frame* frame : f->Frame_List->Live_Frames()) frame->Save();
    EXPECT_EQ(Line("SETUP_3D", "VE"), "SETUP_3D VE 3");
}

}  // namespace
