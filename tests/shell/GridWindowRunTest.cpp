// The options window of 842 on the example's first playlist's settings, after the playlist ran:
// Continue, with Yes to the question about the existing files, writes the grid the playlist
// wrote, node for node, and its picture, pixel for pixel; No leaves the old grid and runs
// nothing, and the window stays open.

#include "commands/Output_Services.h"
#include "commands/Playlist_Command_Line.h"
#include "commands/ui/Launch_Form.h"
#include "commands/ui/Master_Frame.h"
#include "Frames/ui/Mother_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/DialogScript.h"
#include "shell/ui/Program_Windows.h"
#include "tests/common/Outside_Tools.h"
#include "tests/core/TempFolder.h"
#include "tests/shell/Example_Program_Env.h"
#include "settings/Settings.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::vector<TLaunch_Form*> Open_Launchers()
{
    std::vector<TLaunch_Form*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* l = dynamic_cast<TLaunch_Form*>(w); l && l->isVisible()) found.push_back(l);
    return found;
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
    std::istringstream playlist(Read_Bytes(folder + "M1-842.VnPlaylist"));
    for (std::string line; std::getline(playlist, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("DEFINE: ", 0) != 0) continue;
        std::istringstream words(line.substr(8));
        std::string section, key, value;
        words >> section >> key;
        std::getline(words >> std::ws, value);
        Write_Opt_String(nullptr, section, key, value);
    }

    // The window's run asks as in the user's session, not as the playlist's unattended run.
    dna->Set_Batch_Mode(false);
    dna->Playlist_Mode = false;
    Set_Dialog_Batch_Mode(false);
    TLaunch_Request r;
    r.Command = 842;
    r.SuperGrid = &sheet;
    ASSERT_TRUE(Open_Launch_Form(r));
    ASSERT_EQ(Open_Launchers().size(), 1u);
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
    // Node for node: the files differ only in the time their notes give.
    const auto nodes = [](std::string Text) {
        const auto a = Text.find("<METADATA>"), b = Text.find("</METADATA>");
        if (a != std::string::npos && b != std::string::npos) Text.erase(a, b - a);
        return Text;
    };
    EXPECT_EQ(nodes(Read_Bytes(grid)), nodes(made)) << "the window's run writes the playlist's grid";
    // And the same picture, pixel for pixel, as Pillow decodes both.
    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    const QJsonObject png = Python_Json(
        "import json,sys\nfrom PIL import Image\na=Image.open(sys.argv[1]).convert('RGBA'); b=Image.open(sys.argv[2]).convert('RGBA')\n"
        "print(json.dumps({'same': a.size == b.size and a.tobytes() == b.tobytes(), 'width': a.size[0]}))",
        {folder + "Demo.png", folder + "Playlist.png"});
    EXPECT_TRUE(png["same"].toBool());
    EXPECT_GT(png["width"].toInt(), 0);
}
