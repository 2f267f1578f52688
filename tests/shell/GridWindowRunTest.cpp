// The options window of 842 on the example's first playlist's settings, after the playlist ran:
// Continue, with Yes to the question about the existing files, writes the grid the playlist
// wrote, node for node, and its picture, pixel for pixel; No leaves the old grid and runs
// nothing, and the window stays open.

#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "commands/Playlist_Command_Line.h"
#include "commands/Playlist_Files.h"
#include "commands/Playlist_Items.h"
#include "commands/ui/Playlist_Report_Forms.h"
#include "commands/ui/Launch_Form.h"
#include "commands/ui/Master_Frame.h"
#include "Frames/ui/Mother_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/DialogScript.h"
#include "shell/ui/Program_Windows.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/When_Shown.h"
#include "tests/core/TempFolder.h"
#include "tests/shell/Example_Program_Env.h"
#include "tests/shell/Grid_Window.h"
#include "core/TextHelpers.h"
#include "settings/Settings.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace {

// The grid, dimension, gridding, map and switch values that 842's grid and modelling pages record.
bool Grid_Page_Key(const TDefine& d)
{
    return d.Section == "GRIDSIZE" || d.Section == "PROJECT" || d.Section == "GRIDDING" || d.Section == "GRID_EXPORT" ||
           (d.Section == "GRIDMAP" && (d.Key == "OUTPUT_GRID" || d.Key == "SHOWSTATS")) ||
           (d.Section == "MODPLOT" && (d.Key.rfind("INCLUDE_", 0) == 0 || d.Key == "USE_FAULTS")) ||
           (d.Section == "GENERAL" && d.Key.rfind("CREATE_", 0) == 0);
}

}  // namespace

class Grid_Window_Run : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"Surface_XYZ.VnDat", "M1-842.VnPlaylist"});
        Install_Program_Windows();
    }
    void TearDown() override
    {
        for (TLaunch_Form* f : Open_Launchers()) delete f;
        Example_Program_Env::TearDown();
    }
    // 842's window as in the user's session, which asks, not as the playlist's unattended run.
    void Open_Grid_Window()
    {
        dna->Set_Batch_Mode(false);
        dna->Playlist_Mode = false;
        Set_Dialog_Batch_Mode(false);
        TLaunch_Request r;
        r.Command = 842;
        r.SuperGrid = &sheet;
        ASSERT_TRUE(Open_Launch_Form(r));
        ASSERT_EQ(Open_Launchers().size(), 1u);
    }
    TSuperGrid sheet;
};

TEST_F(Grid_Window_Run, ContinueWritesThePlaylistsGridAndNoRunsNothing)
{
    Output_Services().Main_Datasheet = [this] { return &sheet; };
    ASSERT_EQ(Run_Command_Line_Playlist(folder + "M1-842.VnPlaylist"), 0) << Logged();
    const std::string grid = folder + "Demo.VnGrd";
    const std::string made = Read_Bytes(grid);
    ASSERT_FALSE(made.empty());
    std::filesystem::copy_file(folder + "Demo.png", folder + "Playlist.png");
    std::ofstream(grid, std::ios::binary) << "old";
    // The playlist's values as the project's settings, which the window's pages show.
    for (const TDefine& d : Playlist_Defines(Read_Bytes(folder + "M1-842.VnPlaylist")))
        Write_Opt_String(nullptr, d.Section, d.Key, d.Value);

    ASSERT_NO_FATAL_FAILURE(Open_Grid_Window());
    TLaunch_Form* f = Open_Launchers()[0];
    TMother_Frame* mother = f->Master_Frame->Mother_Frame;
    mother->BuildAllPages();
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkTask, "Demo.VnGrd", mrNo);
        mother->Continue_Button->click();
        QApplication::processEvents();
        dialogs.Verify();
    }
    EXPECT_FALSE(f->OK);
    EXPECT_EQ(Read_Bytes(grid), "old");
    ASSERT_EQ(Open_Launchers().size(), 1u);
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkTask, "Demo.VnGrd", mrYes);
        mother->Continue_Button->click();
        QApplication::processEvents();
        dialogs.Verify();
    }
    EXPECT_TRUE(f->OK) << Logged();
    // Node for node.
    EXPECT_EQ(Grid_Nodes(Read_Bytes(grid)), Grid_Nodes(made)) << "the window's run writes the playlist's grid";
    // And the same picture, pixel for pixel, as Pillow decodes both.
    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    const QJsonObject png = Python_Json(
        "import json,sys\nfrom PIL import Image\na=Image.open(sys.argv[1]).convert('RGBA'); b=Image.open(sys.argv[2]).convert('RGBA')\n"
        "print(json.dumps({'same': a.size == b.size and a.tobytes() == b.tobytes(), 'width': a.size[0]}))",
        {folder + "Demo.png", folder + "Playlist.png"});
    EXPECT_TRUE(png["same"].toBool());
    EXPECT_GT(png["width"].toInt(), 0);
}

// The window's pages on the playlist's settings, copied to a playlist by the window's Playlist
// button after a "reset project settings" item: the runner writes them into the fresh project
// settings (which the runner keeps after a reset, and puts back after any other run), where an
// outside INI reader finds each of the playlist's grid, dimension, map and switch values, and
// the run writes the playlist's grid.
TEST_F(Grid_Window_Run, PagesCopiedToAPlaylistReplayIntoFreshProjectSettings)
{
    Output_Services().Main_Datasheet = [this] { return &sheet; };
    const std::string original = folder + "M1-842.VnPlaylist";
    ASSERT_EQ(Run_Command_Line_Playlist(original), 0) << Logged();
    const std::string grid = folder + "Demo.VnGrd";
    const std::string made = Read_Bytes(grid);
    ASSERT_FALSE(made.empty());
    const std::vector<TDefine> defines = Playlist_Defines(Read_Bytes(original));
    for (const TDefine& d : defines) Write_Opt_String(nullptr, d.Section, d.Key, d.Value);

    // The list: the playlist's comment and datasheet items, the reset, then the window's item.
    TPlaylist_Items items;
    ASSERT_TRUE(Playlist_Then_Reset(items, original, 842));
    TLaunch_Services services = Launch_Services();
    services.Main_Playlist = [&items] { return &items; };
    const TLaunch_Services kept = Set_Launch_Services(services);
    ASSERT_NO_FATAL_FAILURE(Open_Grid_Window());
    // No tab is visited first: the faulting tab, which builds its page only when shown, must be
    // recorded all the same.
    When_Shown<TIngredient_Title>([](TIngredient_Title* d) { d->OK_Button->click(); });
    EXPECT_TRUE(Open_Launchers()[0]->Playlist_Button_OnClick());
    Set_Launch_Services(kept);
    for (TLaunch_Form* f : Open_Launchers()) delete f;
    ASSERT_GE(items.Count(), 3);
    ASSERT_EQ(items.Ingredients(items.Count() - 2)->Command, static_cast<std::uint32_t>(Item_Reset_Settings));
    ASSERT_EQ(items.Ingredients(items.Count() - 1)->Command, 842u);
    // The data-column, output and symbol pages belong to frames not built yet, so the window
    // records none of their keys: the playlist's own lines stand in for those, and for those only.
    std::vector<std::string>& content = items.Ingredients(items.Count() - 1)->Content;
    std::set<std::string> recorded;
    for (const std::string& l : content) recorded.insert(Upper_Case(l.substr(0, l.find(' ', l.find(' ') + 1))));
    for (const TDefine& d : defines)
        if (!recorded.count(Upper_Case(d.Section + " " + d.Key))) {
            EXPECT_FALSE(Grid_Page_Key(d)) << d.Section << " " << d.Key << " is not recorded by the window";
            content.push_back(d.Section + " " + d.Key + " " + d.Value);
        }
    items.Playlist_File_Name = folder + "Replay.VnPlaylist";
    ASSERT_TRUE(Write_Playlist_File(items, false));

    // Values left from before must not pass for replayed ones.
    for (const TDefine& d : defines)
        if (Grid_Page_Key(d)) Write_Opt_String(nullptr, d.Section, d.Key, "stale");
    std::ofstream(grid, std::ios::binary) << "old";
    ASSERT_EQ(Run_Command_Line_Playlist(items.Playlist_File_Name), 0) << Logged();
    EXPECT_EQ(Grid_Nodes(Read_Bytes(grid)), Grid_Nodes(made)) << "the replay writes the playlist's grid";

    // What the program writes to disk when it closes.
    Project->UpdateProjectIniFile();
    REQUIRE_PYTHON();
    const QJsonObject ini = Python_Json(Ini_As_Json, {folder + "System/Project.ini"});
    int compared = 0;
    for (const TDefine& d : defines) {
        if (!Grid_Page_Key(d)) continue;
        ++compared;
        const std::string name = d.Section + " " + d.Key;
        std::string got = ini.contains(QString::fromStdString(name)) ? ini[QString::fromStdString(name)].toString().toStdString()
                                                                     : "<missing>";
        // A file name is recorded with the project folder.
        if (d.Key == "OUTPUT_GRID") got = got.substr(got.find_last_of('/') + 1);
        EXPECT_EQ(got, d.Value) << name;
    }
    EXPECT_GT(compared, 15);
}
