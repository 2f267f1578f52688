// 1092's options window on the example's second playlist's settings, after the playlist ran:
// Continue renders the scene into the playlist's picture, pixel for pixel, as Pillow reads both.

#include "Frames/ui/Mother_Frame.h"
#include "Zembra3D/ui/Render_To_PNG.h"
#include "commands/Playlist_Command_Line.h"
#include "commands/ui/Master_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/DialogScript.h"
#include "settings/Settings.h"
#include "shell/ui/Program_Windows.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"
#include "tests/shell/Grid_Window.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

class Picture_Window_Run : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"M2-solid.VnPlaylist"});
        Register_Render_Scene_To_PNG();
        Install_Program_Windows();
    }
    void TearDown() override
    {
        for (TLaunch_Form* f : Open_Launchers()) delete f;
        Release_Persistent_Viewer();
        Example_Program_Env::TearDown();
    }
    TSuperGrid sheet;
};

TEST_F(Picture_Window_Run, ContinueRendersThePlaylistsPicture)
{
    ASSERT_EQ(Run_Command_Line_Playlist(folder + "M2-solid.VnPlaylist"), 0) << Logged();
    const std::string picture = folder + "Demo-Lith.png", made = folder + "Playlist-Lith.png";
    ASSERT_TRUE(fs::exists(picture)) << Logged();
    fs::rename(picture, made);
    for (const TDefine& d : Playlist_Defines(Read_Bytes(folder + "M2-solid.VnPlaylist")))
        Write_Opt_String(nullptr, d.Section, d.Key, d.Value);

    TLaunch_Form* form = Open_Options_Window(*dna, 1092, &sheet);
    ASSERT_NE(form, nullptr);
    TMother_Frame* mother = form->Master_Frame->Mother_Frame;
    {
        TScriptedDialogs dialogs;
        mother->Continue_Button->click();
        QApplication::processEvents();
        dialogs.Verify();
    }
    EXPECT_TRUE(form->OK) << Logged();
    ASSERT_TRUE(fs::exists(picture)) << Logged();
    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    const QJsonObject png = Python_Json(
        "import json,sys\nfrom PIL import Image\na=Image.open(sys.argv[1]).convert('RGBA'); b=Image.open(sys.argv[2]).convert('RGBA')\n"
        "print(json.dumps({'same': a.size == b.size and a.tobytes() == b.tobytes(), 'width': a.size[0]}))",
        {picture, made});
    EXPECT_TRUE(png["same"].toBool());
    EXPECT_GT(png["width"].toInt(), 0);
}
