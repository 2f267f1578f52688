// The option frames of grid, solid and stratigraphy modelling offscreen, one table of cases per
// family: stored keys and the command in, the pages shown and the script lines saved out.

#include "shell/ui/Compiler_Windows.h"
#include "compilers/grid/ui/Grid_File_Frames.h"
#include "compilers/grid/ui/Grid_Method_Frames.h"
#include "compilers/grid/ui/Grid_Prep_Frames.h"
#include "compilers/solid/ui/Solid_Algo_Frames.h"
#include "compilers/solid/ui/Solid_Options_Frames.h"
#include "compilers/common/ui/Strat_Frames.h"

#include "Frames/Frame_Registry.h"
#include "Frames/Menu_Dialogs.h"
#include "core/Alerter.h"
#include "platform/DialogScript.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"
#include "settings/ui/File_Edit.h"
#include "tests/Frames/ui/Options_Window.h"

#include <QComboBox>
#include <QGroupBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

struct TCase {
    TFrame_Type Type;
    int Command;
    const char* Parameter;
    const char* Ini;
    std::vector<std::string> Saved;   // lines that saving records
    std::vector<std::string> Absent;  // prefixes of lines it never records
    std::function<void(TBase_Frame*)> Act = nullptr;
    std::function<void(TBase_Frame*)> Check = nullptr;
    int Messages = 0;
};

bool Has_Prefix(const TScript_List& Lines, const std::string& Prefix)
{
    return std::any_of(Lines.begin(), Lines.end(), [&](const std::string& l) { return l.rfind(Prefix, 0) == 0; });
}

// Records every "SOLID_ALGORITHM" announcement.
class TAlgorithm_Spy : public Alerter::IObserver {
public:
    TAlgorithm_Spy() { Global_Alert->Attach(this); }
    ~TAlgorithm_Spy() override { Global_Alert->Detach(this); }
    void Receive_Alert(void*, const std::string& Prefix, void* Data) override
    {
        if (Prefix == "SOLID_ALGORITHM" && Data) Codes.push_back(*static_cast<int*>(Data));
    }
    std::vector<int> Codes;
};

// A press on the radio image of the tab at Index (or below the last tab for -1).
void Click_Tab(TElPageControl* Control, int Index, const std::function<void(int, int)>& Press)
{
    const int last = Control->PageCount() - 1;
    const QRect r = Control->Tab_Bar()->tabRect(Index >= 0 ? Index : last);
    Press(8, Index >= 0 ? r.center().y() : r.bottom() + 40);
}

}  // namespace

class Modelling_Frames : public Options_Window_Env {
protected:
    void SetUp() override
    {
        Options_Window_Env::SetUp();
        Register_Compiler_Frames();
    }
    void TearDown() override
    {
        frames.reset();
        Options_Window_Env::TearDown();
    }
    TBase_Frame* Open(TFrame_Type Type, int Command, const std::string& Parameter, const std::string& Ini,
                      const std::string& Primary = "", const std::string& Secondary = "")
    {
        frames.reset();
        Open_Project(Ini);
        frames = std::make_unique<QWidget>();
        frames->resize(900, 700);
        const TFrame_Class* c = Frame_Class_Of(Type);
        EXPECT_NE(c, nullptr) << Frame_Type_Name(Type);
        if (!c) return nullptr;
        TBase_Frame* f = c->Make(frames.get());
        f->Primary = Primary;
        f->Secondary = Secondary;
        f->Initialize(frames.get(), Type, Command, nullptr, Parameter, &lines);
        frames->show();
        return f;
    }
    // Saves every frame of the frame's window, as the options window does.
    void Save_All(TBase_Frame* Top)
    {
        lines.clear();
        Top->Save();
        for (TBase_Frame* f : Top->Frame_List->Live_Frames())
            if (f != Top) f->Save();
    }
    void Run(const std::vector<TCase>& Cases)
    {
        for (const TCase& c : Cases) {
            messages->Messages.clear();
            TBase_Frame* f = Open(c.Type, c.Command, c.Parameter, c.Ini);
            ASSERT_NE(f, nullptr);
            const std::string what = Frame_Type_Name(c.Type) + " " + std::to_string(c.Command) + " " + c.Parameter;
            if (c.Check) c.Check(f);
            if (c.Act) c.Act(f);
            Save_All(f);
            for (const std::string& l : c.Saved)
                EXPECT_NE(std::find(lines.begin(), lines.end(), l), lines.end()) << what << ": " << l << "\n"
                                                                                 << ::testing::PrintToString(lines);
            for (const std::string& p : c.Absent) EXPECT_FALSE(Has_Prefix(lines, p)) << what << ": " << p;
            EXPECT_EQ(static_cast<int>(messages->Messages.size()), c.Messages)
                << what << ": " << ::testing::PrintToString(messages->Messages);
        }
    }
    std::unique_ptr<QWidget> frames;
};

TEST_F(Modelling_Frames, GriddingMethodFrames)
{
    Run({
        // The solid kriging page hides the neighbours, which are saved all the same.
        {F_Krig, 846, "3D", "[KRIG]\nNEIGHBORS=12\n", {"KRIG NEIGHBORS 12"}, {}},
        // A direction of 22.5 shows 22 (halves to even) and is saved so.
        {F_Grid_Algo_Dir_BiDir, 842, "", "[GRIDDING]\nBIDIRECTIONAL_DIRECTION=22.5\n", {"GRIDDING BIDIRECTIONAL_DIRECTION 22"}, {}},
        // Dip gridding is always method 13, with nothing stored.
        {F_Grid_Algo_Dip, 845, "", "", {"GRIDDING METHOD 13", "SD_TO_GRID USE_ALL 0", "SD_TO_GRID USE_DISTANCE 0"}, {}},
        // The variography command stores the sampling as a Boolean.
        {F_Varioplex, 820, "", "[VARIO]\nAUTOMATIC_SAMPLING=1\nVARIOGRAMS_PER_ROW=7\nCREATE_VARIOGRAM_MATRIX=1\n",
         {"VARIO AUTOMATIC_SAMPLING 1", "VARIO VARIOGRAMS_PER_ROW 7", "VARIO INCLUDE_LINEAR_WITH_NUGGET 0"}, {}},
        {F_Trend_Order, 805, "TREND_RESIDUALS", "[TREND_RESIDUALS]\nORDER=3\n", {"TREND_RESIDUALS ORDER 3"}, {}},
        {F_Trend_Residuals, 846, "", "[TREND_SOLID_RESIDUALS]\nORDER=2\nABSOLUTES=1\n",
         {"TREND_SOLID_RESIDUALS ORDER 2", "TREND_SOLID_RESIDUALS ABSOLUTES 1"}, {}},
        {F_HiFi_Gridding, 842, "", "[GRIDDING]\nHIFI_CLIP_LOWS=1\n", {"GRIDDING HIFI_CLIP_LOWS 1", "GRIDDING HIFI_CLIP_HIGHS 0"}, {}},
        {F_Color_Gridding, 842, "", "", {}, {"GRIDDING"}},
        {F_LinGrid, 430, "", "[LINGRID]\nLENGTH_GRID_OP_TYPE=2\nINCLUDE_FEQUENCY_GRID=1\n",
         {"LINGRID LENGTH_GRID_OP_TYPE 2", "LINGRID INCLUDE_FEQUENCY_GRID 1", "LINGRID INTERSECTION_GRID_OP_TYPE 0"}, {}},
        // The uniform-points preset: manual voxel-height layers of 3.
        {F_IDW_Layered, 846, "", "[MOD]\nIDWL_AUTO_HEIGHT=1\nIDWL_SECTOR_BASED=1\n",
         {"MOD IDWL_AUTO_HEIGHT 0", "MOD IDWL_USE_VOXEL_HEIGHT 1", "MOD IDWL_HEIGHT_MULTIPLIER 3", "MOD IDWL_SECTOR_BASED 0"},
         {},
         [](TBase_Frame* f) { dynamic_cast<TIDW_Layered_Frame*>(f)->Uniform_Preset->click(); }},
        {F_TriLayering, 846, "", "[TRILAYERING]\nUSE_MIDPOINT=0\nMIN_EXTRUSION=7\n",
         {"TRILAYERING USE_MIDPOINT 0", "TRILAYERING MIN_EXTRUSION 7"}, {}, nullptr,
         [](TBase_Frame* f) {
             auto* t = dynamic_cast<TTriLayering_Frame*>(f);
             EXPECT_TRUE(t->Min_Extrusion->isEnabled());
             EXPECT_FALSE(t->Confined->isEnabled()) << "no void filling";
         }},
    });
}

TEST_F(Modelling_Frames, GriddingPreparationFrames)
{
    const auto groups = [](bool Declination, bool Azimuth, bool Inclination) {
        return [=](TBase_Frame* f) {
            auto* d = dynamic_cast<TDirectionality_Frame*>(f);
            EXPECT_EQ(!d->Declination_Group->isHidden(), Declination) << d->Command;
            EXPECT_EQ(!d->Azimuth_Group->isHidden(), Azimuth) << d->Command;
            EXPECT_EQ(!d->Inclination_Group->isHidden(), Inclination) << d->Command;
        };
    };
    Run({
        // An unknown parameter is an error in Process and again in Save; no method is written.
        {F_Declustering, 842, "2D", "", {}, {"DECLUSTER_XYZ METHOD", "DECLUSTER_XYZG METHOD"}, nullptr, nullptr, 2},
        {F_Declustering, 846, "3D", "[DECLUSTER_XYZG]\nMETHOD=9\n", {"DECLUSTER_XYZG METHOD 0"}, {"DECLUSTER_XYZ "}},
        {F_Declustering, 842, "2D_MAP", "[DECLUSTER_XYZ]\nMETHOD=3\nREPORT=1\n",
         {"DECLUSTER_XYZ METHOD 3", "DECLUSTER_XYZ REPORT 1"}, {}},
        // A stored Y count of 0 shows, and saves, the X count.
        {F_Grid_Dimensions, 842, "", "[GRIDSIZE]\nNODE_DENSITY=26\nY_NODE_DENSITY=0\nDIMENSIONING_METHOD=1\n[PROJECT]\nHARDWIRE_DIMENSIONS=0\n",
         {"GRIDSIZE Y_NODE_DENSITY 26", "GRIDSIZE DIMENSIONING_METHOD 1", "PROJECT HARDWIRE_DIMENSIONS 0"}, {}},
        {F_Directionality, 90, "", "", {"GENERAL DIRECTION_IS_STRIKE 0"}, {"GENERAL DECLINATION"}, nullptr, groups(false, true, false)},
        {F_Directionality, 87, "", "", {"GENERAL DECLINATION 0"}, {"GENERAL DIRECTION_IS_STRIKE"}, nullptr, groups(true, false, false)},
        {F_Directionality, 772, "", "[GENERAL]\nINCLINATION_TYPE=2\n", {"GENERAL INCLINATION_TYPE 2"}, {}, nullptr,
         groups(true, true, true)},
        {F_Null_Value, 220, "FAULTMOD", "[FAULTMOD]\nSET_TO_NULL=0\nNULL_VALUE=-5\n", {"FAULTMOD SET_TO_NULL 0"}, {}},
        {F_Existing_Model, 717, "", "", {}, {"SOLID"}, nullptr, nullptr, 1},
        {F_Undefined_Node_Value, 476, "", "[MICROMODEL_IMPORT]\nUSE_NEAREST_NEIGHBOR=1\n",
         {"MICROMODEL_IMPORT USE_NEAREST_NEIGHBOR 1"}, {}},
        {F_Undefined_Node_Value, 717, "", "", {}, {"MICROMODEL_IMPORT", "SOLID_IMPORT"}, nullptr, nullptr, 1},
        // The borehole map's own grid: a new one by default choice read from NEW_GRID.
        {F_Grid, 93, "", "[BOREHOLE_MAP]\nNEW_GRID=1\n", {"BOREHOLE_MAP NEW_GRID 1"}, {}},
    });
}

TEST_F(Modelling_Frames, GridFileFrames)
{
    const auto pick = [](int Item) {
        return [=](TBase_Frame* f) { dynamic_cast<TGrid_Export_Shell_Frame*>(f)->Export_Format->setCurrentIndex(Item); };
    };
    Run({
        // Unticked: the export's switches are saved, its command is not.
        {F_Grid_Export_Shell, 842, "NO_INPUT", "[GRID_EXPORT]\nEXPORT=0\nEXPORT_TYPE=3\n",
         {"GRID_EXPORT EXPORT 0", "GRID_EXPORT EXPORT_TYPE 3"}, {"GRID_EXPORT EXPORT_CMD"}},
        // Each shell item stands for its export command.
        {F_Grid_Export_Shell, 842, "NO_INPUT", "[GRID_EXPORT]\nEXPORT=1\n", {"GRID_EXPORT EXPORT_CMD 266"}, {}, pick(10)},
        {F_Grid_Export_Shell, 842, "NO_INPUT", "[GRID_EXPORT]\nEXPORT=1\n", {"GRID_EXPORT EXPORT_CMD 268"}, {}, pick(11)},
        {F_Grid_Export_Shell, 842, "NO_INPUT", "[GRID_EXPORT]\nEXPORT=1\n", {"GRID_EXPORT EXPORT_CMD 281"}, {}, pick(16)},
        // After a change of format the shown controls are bound to that format's keys: ASCII
        // XYZ saves the XY decimals and the header, which the ASCII matrix does not show.
        {F_Grid_Export_Shell, 842, "NO_INPUT",
         "[GRID_EXPORT]\nEXPORT=1\nEXPORT_TYPE=0\nXY_DECIMALS=3\nINCLUDE_HEADER=1\n[GRID_2_TXT_XYZ]\nOUTPUT_FILE=out.txt\n",
         {"GRID_EXPORT EXPORT_CMD 280", "GRID_EXPORT XY_DECIMALS 3", "GRID_EXPORT INCLUDE_HEADER 1"}, {"GRID_2_TXT_MATRIX"},
         pick(1)},
        // DXF hides the nulls and the delimiter; going on to ASCII XYZ shows and saves them again.
        {F_Grid_Export_Shell, 842, "NO_INPUT", "[GRID_EXPORT]\nEXPORT=1\nEXPORT_TYPE=2\nEXPORT_NULLS=1\nDELIMITER=2\n",
         {"GRID_EXPORT EXPORT_CMD 280", "GRID_EXPORT EXPORT_NULLS 1", "GRID_EXPORT DELIMITER 2"}, {},
         [](TBase_Frame* f) {
             auto* shell = dynamic_cast<TGrid_Export_Shell_Frame*>(f);
             EXPECT_TRUE(shell->Grid_Export_Frame->Export_Nulls->isHidden());
             shell->Export_Format->setCurrentIndex(1);
             EXPECT_FALSE(shell->Grid_Export_Frame->Export_Nulls->isHidden());
         }},
        // The shape format binds its point kind and leaves the nulls and the header out.
        {F_Grid_Export_Shell, 842, "NO_INPUT", "[GRID_EXPORT]\nEXPORT=1\nEXPORT_NULLS=1\n[GRID_2_SHAPE]\nELEVATION=1\n",
         {"GRID_EXPORT EXPORT_CMD 269", "GRID_2_SHAPE ELEVATION 1"}, {"GRID_EXPORT EXPORT_NULLS", "GRID_EXPORT INCLUDE_HEADER"},
         pick(5)},
        // The new grid's name goes to the export as its input grid; 93 keeps the borehole map's.
        {F_Grid_Output, 93, "Grid Model", "[BOREHOLE_MAP]\nOUTPUT_GRID=bh.VnGrd\n", {}, {"GRIDMAP"}, nullptr,
         [](TBase_Frame* f) { EXPECT_EQ(f->Primary, "BOREHOLE_MAP"); }},
        {F_Grid_Input_Output, 298, "GRID_LIMIT_FILTER", "", {}, {"GRID_LIMIT_FILTER INPUT_GRID"}},
        // An unknown stored format shows the ASCII tab and is saved as its code.
        {F_Grid_Import, 295, "", "[GRID_IMPORT]\nINPUT_FORMAT=99\n", {"GRID_IMPORT INPUT_FORMAT 2"}, {}},
        {F_Grid_Import, 295, "", "[GRID_IMPORT]\nINPUT_FORMAT=24\n", {"GRID_IMPORT INPUT_FORMAT 24"}, {}},
    });
}

TEST_F(Modelling_Frames, SolidAlgorithmFrame)
{
    const auto shows = [](std::vector<std::string> Tabs, const char* Selected) {
        return [=](TBase_Frame* f) {
            auto* a = dynamic_cast<TSolid_Algo_Frame*>(f);
            std::vector<std::string> visible;
            for (TElTabSheet* s : a->Sheets)
                if (s->TabVisible()) visible.push_back(s->Caption());
            if (!Tabs.empty()) EXPECT_EQ(visible, Tabs) << a->Command;
            std::string selected;
            for (TElTabSheet* s : a->Sheets)
                if (s->ImageIndex() == Tab_Image_Radio_On) selected = s->Caption();
            EXPECT_EQ(selected, Selected) << a->Command;
        };
    };
    Run({
        // A missing key starts on IDW Anisotropic, a lithology command on Lateral Extrusion.
        {F_Solid_Algo, 846, "MOD", "[MOD]\nIDWTB_MINIMUM_POINTS=5\n", {"MOD ALGORITHM 10", "MOD ABOS_MAX_ITERATIONS 25", "MOD IDWTB_MINIMUM_POINTS 5"}, {},
         nullptr, shows({}, "IDW Anisotropic")},
        {F_Solid_Algo, 450, "LITHOMOD", "", {"LITHOMOD LITH_ALGORITHM 13"}, {"LITHOMOD ALGORITHM", "LITHOMOD ABOS_"}, nullptr,
         shows({"Closest Point", "Highest Probability", "Lateral Blending", "Lateral Extrusion", "TriLayering"},
               "Lateral Extrusion")},
        {F_Solid_Algo, 450, "LITHOMOD", "[LITHOMOD]\nLITH_ALGORITHM=12\n", {"LITHOMOD LITH_ALGORITHM 12"}, {}, nullptr,
         shows({}, "Closest Point")},
        // A code without a page selects IDW Anisotropic.
        {F_Solid_Algo, 846, "MOD", "[MOD]\nALGORITHM=11\n", {"MOD ALGORITHM 10"}, {}},
        // A colour command keeps a stored code whose tab it hides, and writes no ABOS keys.
        {F_Solid_Algo, 149, "COLOR_SOLID", "[COLOR_SOLID]\nALGORITHM=4\nIDWTB_MINIMUM_POINTS=5\n", {"COLOR_SOLID ALGORITHM 4", "COLOR_SOLID IDWTB_MINIMUM_POINTS 5"},
         {"COLOR_SOLID ABOS_"}, nullptr, shows({}, "Distance to Point")},
        // The directional frame keeps its own sections whatever the model section.
        {F_Directional_Solid, 149, "", "[MOD]\nDWEIGHT_FLAVOR=3\nDWEIGHT_STRENGTH=2\n",
         {"MOD DWEIGHT_FLAVOR 3", "MOD DWEIGHT_STRENGTH 2", "MOD DWEIGHT_BIDIRECTIONAL 0", "BIASED_PATH AXIS_WEIGHT 0"}, {}},
        {F_Directional_Solid, 149, "", "[MOD]\nDWEIGHT_FLAVOR=7\n", {}, {"MOD DWEIGHT_FLAVOR"}},
        // A stored order of 0 checks the hidden button only.
        {F_Trend_Solid, 846, "TREND_SOLID", "[TREND_SOLID]\nORDER=0\nREPLACE_LOWS=1\n", {"TREND_SOLID ORDER 0", "TREND_SOLID REPLACE_LOWS 1"},
         {}, nullptr, [](TBase_Frame* f) {
             auto* t = dynamic_cast<TTrend_Solid_Frame*>(f);
             EXPECT_TRUE(t->Order[0]->isChecked());
             EXPECT_TRUE(t->Low.Cutoff->isEnabled());
             EXPECT_FALSE(t->High.Cutoff->isEnabled());
         }},
    });
}

// Every click on an algorithm tab is announced with its code; a click below the last tab hits
// no algorithm and changes nothing, so saving still writes a code a solid build accepts.
TEST_F(Modelling_Frames, AlgorithmClicksAreAnnouncedAndAMissLeavesTheChoice)
{
    TAlgorithm_Spy spy;
    auto* a = dynamic_cast<TSolid_Algo_Frame*>(Open(F_Solid_Algo, 846, "MOD", "[MOD]\nALGORITHM=10\n"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(spy.Codes, std::vector<int>{10});
    const auto press = [a](int X, int Y) { a->PC1_Mouse_Down(X, Y); };
    Click_Tab(a->PC1, a->PC1->indexOf(a->Sheets[TSolid_Algo_Frame::pClosest_Point]), press);
    Click_Tab(a->PC1, a->PC1->indexOf(a->Sheets[TSolid_Algo_Frame::pKriging_HB]), press);
    EXPECT_EQ(spy.Codes, (std::vector<int>{10, 12, 16}));
    Click_Tab(a->PC1, -1, press);
    EXPECT_EQ(spy.Codes, (std::vector<int>{10, 12, 16}));
    EXPECT_EQ(a->Selected_Code(), 16);
    Save_All(a);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "MOD ALGORITHM 16"), lines.end());
}

// The sector table's edit button: a blank name is asked for (Cancel ends it); the editor opens
// on the name for the sector-table kind; while no editor is built the user is told through the
// dialog service and the choice stays as it was.
TEST_F(Modelling_Frames, SectorTableButtonAsksForANameAndOpensTheTableEditor)
{
    auto* a = dynamic_cast<TSolid_Algo_Frame*>(Open(F_Solid_Algo, 846, "MOD", "[MOD]\nALGORITHM=7\n"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Sector_Table->AltButtonIcon, 413);
    ASSERT_TRUE(a->Sector_Table->AltButtonVisible());
    const TMenu_Dialogs kept = Set_Menu_Dialogs({});
    TDialogAnswer named;
    named.ModalResult = mrOk;
    named.Value = "Sectors";
    {
        TScriptedDialogs script;
        script.Expect(TDialogKind::dkInput, "3D IDW Sector Table", named);
        script.Expect(TDialogKind::dkMessage, "The table editor is not available yet.", mrOk);
        a->Sector_Table->AltButton()->click();
        script.Verify();
    }
    EXPECT_EQ(a->Sector_Table->currentText().toStdString(), "");

    std::vector<std::pair<std::string, TMTableType>> opened;
    TMenu_Dialogs fakes;
    fakes.Show_Table_Edit = [&](std::string& Name, TMTableType Kind) {
        opened.emplace_back(Name, Kind);
        return false;
    };
    Set_Menu_Dialogs(fakes);
    {
        TScriptedDialogs script;
        script.Expect(TDialogKind::dkInput, "Please type a name for a new table", mrCancel);
        a->Sector_Table->AltButton()->click();
        script.Expect(TDialogKind::dkInput, "Please type a name for a new table", named);
        a->Sector_Table->AltButton()->click();
        script.Verify();
    }
    EXPECT_EQ(opened, (std::vector<std::pair<std::string, TMTableType>>{{"Sectors", mttIdwtbSector}}));
    // A chosen table goes to the editor as it stands, with no question.
    a->Sector_Table->SetItems({"Quadrants"});
    a->Sector_Table->setCurrentIndex(0);
    {
        TScriptedDialogs script;
        a->Sector_Table->AltButton()->click();
        script.Verify();
    }
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].first, "Quadrants");
    Set_Menu_Dialogs(kept);
}

TEST_F(Modelling_Frames, SolidOptionTabsFollowTheAlgorithm)
{
    const auto visible = [](TSolid_Options_Frame* o) {
        std::vector<std::string> v;
        for (TElTabSheet* s : o->Option_Sheets)
            if (s->TabVisible()) v.push_back(s->Caption());
        return v;
    };
    const std::vector<std::string> all = {"Add Points", "Constrain", "Cutoff-H", "Cutoff-V", "Decluster", "Distance",
                                          "Envelope", "G = Color", "Gradational", "HiFi", "Logarithm", "PolyClip",
                                          "PolyEnhance", "Smoothing", "Superface", "Subface", "Tilting", "Warping"};
    const std::vector<std::string> tri_hidden = {"Constrain", "Decluster", "Envelope", "Gradational", "HiFi",
                                                 "Logarithm", "PolyEnhance"};
    for (int command : {846, 450}) {
        auto* o = dynamic_cast<TSolid_Options_Frame*>(
            Open(F_Solid_Options, command, command == 450 ? "LITHOLOGY" : "GENERIC", "[MOD]\nCONSTRAIN=1\n"));
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(visible(o), all) << "nothing announced yet";
        int code = 20;
        Global_Alert->Announce("SOLID_ALGORITHM", &code);
        const std::vector<std::string> v = visible(o);
        for (const std::string& t : tri_hidden) EXPECT_EQ(std::count(v.begin(), v.end(), t), 0) << command << " " << t;
        EXPECT_EQ(std::count(v.begin(), v.end(), "G = Color"), 1) << command;
        // The hidden Constrain tab keeps its flag.
        Save_All(o);
        EXPECT_NE(std::find(lines.begin(), lines.end(), "MOD CONSTRAIN 1"), lines.end()) << command;
        EXPECT_TRUE(Has_Prefix(lines, command == 450 ? "SOLID_SMOOTH LITHOLOGY_METHOD" : "SOLID_SMOOTH NON_LITHOLOGY_METHOD"));
        EXPECT_FALSE(Has_Prefix(lines, command == 450 ? "SOLID_SMOOTH NON_LITHOLOGY_METHOD" : "SOLID_SMOOTH LITHOLOGY_METHOD"));
        // The fade frame of the Gradational page has no surface limiter.
        EXPECT_FALSE(Has_Prefix(lines, "SOLID_FADE SURFACE_"));
        EXPECT_TRUE(Has_Prefix(lines, "SOLID_FADE DECAY"));
    }
    // Offsets of 0 make a box of one voxel.
    auto* s = dynamic_cast<TSolid_Smoothing_Frame*>(Open(F_Solid_Smoothing, 724, "", "[SOLID_SMOOTH]\nFILTER_TYPE=0\n"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Box_Size_Panel->Caption(), " Box Dimensions = 1 x 1");
    EXPECT_TRUE(s->Smooth_Last->isHidden());
    auto* fade = Open(F_Solid_Fade, 985, "", "[SOLID_FADE]\nSURFACE_TRUNCATION=1\n");
    Save_All(fade);
    EXPECT_TRUE(Has_Prefix(lines, "SOLID_FADE SURFACE_FILE"));
}

TEST_F(Modelling_Frames, StratigraphyFrames)
{
    Run({
        // Disabled controls are not saved: no missing contacts without partial ones.
        {F_Strat_Rules, 757, "", "[STRAT_PREF]\nINFER_PARTIAL_CONTACTS=0\nINFER_MISSING_CONTACTS=1\nINCLUDE_SUPPLEMENTALS=1\n",
         {"STRAT_PREF INFER_PARTIAL_CONTACTS 0", "STRAT_PREF INCLUDE_SUPPLEMENTALS 1"},
         {"STRAT_PREF INFER_MISSING_CONTACTS", "STRAT_PREF SUPPLEMENTAL_RADIUS"}},
        {F_Strat_Input, 748, "", "[STRAT_TYPE]\nTABLE=1\n", {"STRAT_TYPE TABLE 1"}, {"STRAT_TYPE ALL", "STRAT_TYPE TARGET"}},
        {F_Strat_Input, 751, "", "[STRAT_TYPE]\nALL=1\n", {"STRAT_TYPE ALL 1"}, {"STRAT_TYPE TABLE", "STRAT_TYPE TARGET"}},
        {F_Strat_Include, 1022, "", "[STRAT_TYPE]\nTABLE=0\n", {"STRATMOD ALL_STRATA_TYPES 0"}, {}, nullptr,
         [](TBase_Frame* f) {
             EXPECT_EQ(dynamic_cast<TStrat_Include_Frame*>(f)->All_Types->text().toStdString(), "All Zereziviriigraphic Units");
         }},
        {F_Strat_Fill, 78, "", "", {"STRAT_PROFILE PLOT_OUTLINES 0"}, {"STRAT_PROFILE SMOOTHING_PASSES"}},
        {F_Strat_Fill, 760, "", "[STRAT_PROFILE]\nSMOOTHING_PASSES=4\n", {"STRAT_PROFILE SMOOTHING_PASSES 4"}, {}},
        {F_Strat_Fill, 5, "", "", {"STRAT_PROFILE SMOOTHING_PASSES 0"}, {}, nullptr, nullptr, 1},
        // Only "Thickness" and "Mid-Point" remain for 75 and 751.
        {F_Horizon, 75, "", "[HORIZON]\nDATA_TYPE=1\n", {"HORIZON DATA_TYPE 3"}, {}},
        {F_Horizon, 470, "", "[HORIZON]\nDATA_TYPE=1\n", {"HORIZON DATA_TYPE 1"}, {}},
        {F_Strat_Diagram, 757, "", "[STRAT_MODEL]\nEXPLODE=1\nEXPLODE_OFFSET=2.5\n",
         {"STRAT_MODEL EXPLODE 1", "STRAT_MODEL EXPLODE_OFFSET 2.5", "PEEKABOO_MODE ACTIVE 0"}, {}},
        // Both polygon types are written: the table's name and the chosen inner tab.
        {F_PinchOut, 30, "", "[PINCHOUT]\nPOLYGON_TYPE=1\nTHICK_TYPE=1\n[TABLES]\nPOLYGON_TYPE=Lease\n",
         {"PINCHOUT POLYGON_TYPE 1", "PINCHOUT THICK_TYPE 1", "TABLES POLYGON_TYPE Lease"}, {}},
        {F_Strat_Volume, 762, "", "[STRATVOL]\nALL_LAYERS=0\nDECIMALS=3\n", {"STRATVOL ALL_LAYERS 0", "STRATVOL DECIMALS 3"}, {}},
        {F_Strata_Volume, 766, "", "[STRATAVOLUME]\nMASS_DECIMALS=2\n", {"STRATAVOLUME MASS_DECIMALS 2", "STRAT_TYPE TABLE 0"}, {}},
        {F_StratMod_Base_Plate, 757, "", "[BASEPLATE]\nELEVATION=1500\n", {"BASEPLATE ELEVATION 1500"}, {}},
    });
}

// Choosing the table on the rules page re-lists the unit pickers of the other pages at once;
// the unit filter's picker and 362's isopach pickers keep theirs.
TEST_F(Modelling_Frames, StratTypeReListsThePickers)
{
    auto* rules = dynamic_cast<TStrat_Rules_Frame*>(Open(F_Strat_Rules, 363, "", "[STRAT_TYPE]\nTABLE=1\n"));
    ASSERT_NE(rules, nullptr);
    const auto make = [&](TFrame_Type Type, int Command) {
        TBase_Frame* f = Frame_Class_Of(Type)->Make(frames.get());
        f->Initialize(frames.get(), Type, Command, nullptr, "", &lines);
        return f;
    };
    auto* hang = dynamic_cast<THang_Frame*>(make(F_Hang, 470));
    auto* iso_363 = dynamic_cast<TStrat_Isopach_Frame*>(make(F_Strat_Isopach, 363));
    auto* iso_362 = dynamic_cast<TStrat_Isopach_Frame*>(make(F_Strat_Isopach, 362));
    auto* input = dynamic_cast<TStrat_Input_Frame*>(make(F_Strat_Input, 751));
    ASSERT_TRUE(hang && iso_363 && iso_362 && input);
    EXPECT_EQ(hang->Picker->TrackType(), lttStrat);
    rules->Other_Table->click();
    EXPECT_EQ(hang->Picker->TrackType(), lttZerezIviri);
    EXPECT_EQ(iso_363->Super_Picker->TrackType(), lttZerezIviri);
    EXPECT_EQ(iso_363->Sub_Picker->TrackType(), lttZerezIviri);
    EXPECT_EQ(iso_362->Super_Picker->TrackType(), lttStrat);
    EXPECT_EQ(input->Picker->TrackType(), lttZerezIviri);
    EXPECT_EQ(input->Unit_Group->title().toStdString(), "Hydro-Stratigraphic Units");
    rules->Strat_Table->click();
    EXPECT_EQ(hang->Picker->TrackType(), lttStrat);

    // Without a table chooser 362's page says so, once, and lists it as unbuilt.
    EXPECT_NE(iso_362->Chooser_Missing, nullptr);
    EXPECT_EQ(iso_362->Chooser_Missing->text().toStdString(), "The stratigraphy table chooser is not built yet.");
    EXPECT_EQ(std::count(iso_362->Frame_List->Unbuilt.begin(), iso_362->Frame_List->Unbuilt.end(), "The stratigraphy table chooser"), 1);
    EXPECT_EQ(iso_363->Chooser_Missing, nullptr);
}
