// The options windows of the example's second playlist, on its settings with the pages' own
// values changed first: 450's 3D output page and 1092's input, PNG and rendering pages, set as a
// user sets them to the playlist's values, record its lines value for value; 450's "Use
// Existing Model" tab binds the existing solid.

#include "Frames/ui/File_Frames.h"
#include "Frames/ui/Mother_Frame.h"
#include "Frames/ui/Output_Frames.h"
#include "Frames/ui/Setup_Option_Frames.h"
#include "commands/ui/Master_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"
#include "settings/ui/Color_Button.h"
#include "settings/ui/File_Edit.h"
#include "shell/ui/Program_Windows.h"
#include "tests/shell/Example_Program_Env.h"
#include "tests/shell/Grid_Window.h"

#include <gtest/gtest.h>

#include <functional>

// Each test runs in the same order: SetUp makes the playlist's lines the stored settings, Store
// overwrites some of them, Open_Window builds the form, the test works its controls, and the
// recorded lines are compared with the playlist. Store has to come before Open_Window, so that the
// playlist's values return through the controls and not from the settings SetUp wrote.
class Solid_Window_Pages : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"M2-solid.VnPlaylist"});
        Install_Program_Windows();
        defines = Playlist_Defines(Read_Bytes(folder + "M2-solid.VnPlaylist"));
        // Settings a test does not overwrite keep the playlist's value from here on.
        for (const TDefine& d : defines) Write_Opt_String(nullptr, d.Section, d.Key, d.Value);
    }
    void TearDown() override
    {
        // The launch forms go before the base class tears down its environment. The form member is
        // left pointing at a deleted window, which is harmless only because GoogleTest builds a
        // new fixture for each test.
        for (TLaunch_Form* f : Open_Launchers()) delete f;
        Example_Program_Env::TearDown();
    }
    void Store(const std::vector<std::pair<std::string, std::string>>& Values)
    {
        // The name is cut at its first space: "LITHSOLID OUTPUT_3D_GROUP" gives section LITHSOLID
        // and key OUTPUT_3D_GROUP. A name with no space would be used whole as both section and
        // key.
        for (const auto& [name, value] : Values)
            Write_Opt_String(nullptr, name.substr(0, name.find(' ')), name.substr(name.find(' ') + 1), value);
    }
    // Keeps the form in the member that the frame searches and the recording use, and returns null
    // if no form was opened, so tests assert on the result before going on.
    TMother_Frame* Open_Window(unsigned Command)
    {
        form = Open_Options_Window(*dna, Command, &sheet);
        return form ? form->Master_Frame->Mother_Frame : nullptr;
    }
    TElTabSheet* Sheet(TMother_Frame* Mother, const std::string& Caption)
    {
        // The search covers nested children too and takes the first sheet whose caption matches
        // exactly.
        for (TElTabSheet* s : Mother->findChildren<TElTabSheet*>())
            if (s->Caption() == Caption) return s;
        return nullptr;
    }
    // Every playlist line of the sections (or "SECTION KEY" names) given, recorded value for value.
    void Expect_Recorded(unsigned Command, const std::function<bool(const TDefine&)>& Which, int Count)
    {
        std::vector<std::string> lines;
        // A fatal assertion in this helper leaves only the helper; the calling test would carry
        // on.
        ASSERT_TRUE(Record_Window_Lines(form, Command, lines));
        const std::map<std::string, std::string> recorded = Recorded_Values(lines);
        int compared = 0;
        for (const TDefine& d : defines) {
            if (!Which(d)) continue;
            ++compared;
            const auto at = recorded.find(d.Section + " " + d.Key);
            ASSERT_NE(at, recorded.end()) << d.Section << " " << d.Key << " is not recorded";
            // Tests enter folder plus name while the playlist's value has no folder, so only the
            // text after the last slash is compared for these keys. The prefixes also catch plain
            // values such as OUTPUT_3D_SAVE; with no slash, npos + 1 wraps to 0 and the value
            // stays whole.
            const bool file = d.Key.find("FILE") != std::string::npos || d.Key.rfind("OUTPUT_", 0) == 0 ||
                              d.Key.rfind("INPUT_", 0) == 0;
            const std::string got = file ? at->second.substr(at->second.find_last_of('/') + 1) : at->second;
            EXPECT_EQ(got, d.Value) << d.Section << " " << d.Key;
        }
        // Without the count, a filter that matched no line would pass without comparing anything.
        EXPECT_EQ(compared, Count);
    }

    // The window receives this sheet's address, so it is a member that outlives the forms deleted
    // in TearDown.
    TSuperGrid sheet;
    TLaunch_Form* form = nullptr;
    std::vector<TDefine> defines;
};

TEST_F(Solid_Window_Pages, The3DOutputPageRecordsThePlaylistsLines)
{
    // These six names all satisfy the filter at the end of the test, which expects six lines.
    Store({{"LITHSOLID OUTPUT_3D_GROUP", "Other"}, {"LITHSOLID OUTPUT_3D_SAVE", "0"},
           {"LITHSOLID OUTPUT_3D_AUTOMATIC", "1"}, {"LITHSOLID OUTPUT_3D_FILE", "Other.Vn3D"},
           {"LITHSOLID OUTPUT_3D_EXPORT", "1"}, {"GENERAL DISPLAY_3D", "1"}});
    TMother_Frame* mother = Open_Window(450);
    ASSERT_NE(mother, nullptr);
    auto* out = Find_Frame<TOutput_3D_Frame>(form, [](TOutput_3D_Frame* f) { return f->Root == "LITHSOLID"; });
    ASSERT_NE(out, nullptr);
    Bring_Forward(out);
    EXPECT_FALSE(out->Group_Row->isHidden()) << "450 names its scene group";
    EXPECT_FALSE(out->Output_File->isEnabled());
    out->Group_Name->SetText("Demo Lithology");
    for (TElTabSheet* s : {out->Save_Sheet, out->Display_Sheet, out->Export_Sheet}) Press_Tab_Image(s);
    // The file box is disabled while the stored automatic setting is on, so manual naming is
    // chosen before the file name is entered.
    out->Manual->click();
    EXPECT_TRUE(out->Output_File->isEnabled());
    out->Output_File->SetFilename(folder + "Demo-Lith.Vn3D");
    Expect_Recorded(
        450,
        [](const TDefine& d) {
            // The rfind call at position 0 tests for a prefix. DISPLAY_3D sits in GENERAL and
            // needs its own clause.
            return (d.Section == "LITHSOLID" && d.Key.rfind("OUTPUT_3D_", 0) == 0) ||
                   (d.Section == "GENERAL" && d.Key == "DISPLAY_3D");
        },
        6);
}

TEST_F(Solid_Window_Pages, UseExistingModelBindsTheInputSolid)
{
    TMother_Frame* mother = Open_Window(450);
    ASSERT_NE(mother, nullptr);
    TElTabSheet* existing = Sheet(mother, "Use Existing Model");
    ASSERT_NE(existing, nullptr);
    EXPECT_EQ(existing->ImageIndex(), Tab_Image_Radio_Off) << "the playlist creates a new model";
    Press_Tab_Image(existing);
    EXPECT_EQ(existing->ImageIndex(), Tab_Image_Radio_On);
    auto* input = Find_Frame<TInput_File_Frame>(form, [](TInput_File_Frame* f) { return f->File_Key == "INPUT_SOLID"; });
    ASSERT_NE(input, nullptr);
    input->File_Edit->SetFilename(folder + "Demo-Lith.VnMod");
    std::vector<std::string> lines;
    // The lines are read directly instead of through Expect_Recorded because the result must
    // differ from the playlist: CREATE_NEW_SOLID becomes 0.
    ASSERT_TRUE(Record_Window_Lines(form, 450, lines));
    const std::map<std::string, std::string> recorded = Recorded_Values(lines);
    // The at call below throws for an absent key, so presence is asserted first.
    ASSERT_TRUE(recorded.count("LITHOMOD INPUT_SOLID"));
    EXPECT_EQ(recorded.at("LITHOMOD INPUT_SOLID").substr(recorded.at("LITHOMOD INPUT_SOLID").find_last_of('/') + 1),
              "Demo-Lith.VnMod");
    EXPECT_EQ(recorded.at("LITHOMOD CREATE_NEW_SOLID"), "0");
}

TEST_F(Solid_Window_Pages, ThePictureWindowRecordsThePlaylistsLines)
{
    // Fourteen settings are changed here but sixteen lines are compared at the end; the others
    // have to come through the window with the values SetUp stored.
    Store({{"ZB3DTOPNG INPUT_FILE", "Other.Vn3D"}, {"ZB3DTOPNG SAVE_PNG", "0"}, {"ZB3DTOPNG OUTPUT_PNG", "Other.png"},
           {"ZB3DTOPNG DISPLAY_PNG", "1"}, {"ZB3D_PNG TRIM_BACKGROUND", "0"}, {"SETUP_3D ORIENTATION", "1"},
           {"SETUP_3D AXES", "1"}, {"SETUP_3D OUTLINE", "1"}, {"SETUP_3D LABELS", "1"},
           {"SETUP_3D DIRECTION_INITIAL", "0"}, {"SETUP_3D INCLINATION_INITIAL", "0"}, {"SETUP_3D VE", "1"},
           {"SETUP_3D ZOOM_INITIAL", "50"}, {"SETUP_3D BACKGROUND", "0"}});
    TMother_Frame* mother = Open_Window(1092);
    ASSERT_NE(mother, nullptr);
    auto* input = Find_Frame<TInput_File_Frame>(form, [](TInput_File_Frame* f) { return f->File_Key == "INPUT_FILE"; });
    ASSERT_NE(input, nullptr);
    input->File_Edit->SetFilename(folder + "Demo-Lith.Vn3D");
    TElTabSheet* png = Sheet(mother, "PNG");
    ASSERT_NE(png, nullptr);
    Press_Tab_Image(png);
    auto* out = Find_Frame<TOutput_File_Frame>(form, [](TOutput_File_Frame* f) { return f->File_Key == "OUTPUT_PNG"; });
    ASSERT_NE(out, nullptr);
    ASSERT_NE(out->Trim_Box, nullptr);
    out->File_Edit->SetFilename(folder + "Demo-Lith.png");
    out->Trim_Box->setChecked(true);
    out->Viewer_Box->setChecked(false);

    auto* setup = Find_Frame<TSetup_3D_Frame>(form);
    ASSERT_NE(setup, nullptr) << "Rendering Options is real";
    EXPECT_NE(Sheet(mother, "Rendering Options"), nullptr);
    // Unticks the four boxes after ORIENTATION, AXES, OUTLINE and LABELS were stored as 1.
    for (int i = 0; i < 4; ++i) setup->Embellishments[static_cast<std::size_t>(i)]->setChecked(false);
    setup->Direction->SetValue(210);
    setup->Inclination->SetValue(30);
    setup->VE->SetValue(4);
    setup->Zoom->SetValue(95);
    // 16777215 is 0xFFFFFF, so the value is the same in either order of the colour bytes.
    setup->Background->SetColor(16777215);
    Expect_Recorded(
        1092,
        [](const TDefine& d) { return d.Section == "ZB3DTOPNG" || d.Section == "ZB3D_PNG" || d.Section == "SETUP_3D"; },
        16);
}
