// The map pages of 842's options window on a copy of the example project: the colour-scheme
// page on "Colored Intervals", set by hand to the first playlist's band values, records them
// value for value when the window is copied to a playlist; the runner replays them into fresh
// project settings that an outside INI reader finds alike; the peripherals, labelled-axes and
// cage pages are real; and the window's run on those values writes the playlist's grid, node for
// node, and its picture, pixel for pixel.

#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "commands/Playlist_Command_Line.h"
#include "commands/Playlist_Files.h"
#include "commands/Playlist_Items.h"
#include "commands/ui/Launch_Form.h"
#include "commands/ui/Master_Frame.h"
#include "commands/ui/Playlist_Report_Forms.h"
#include "compilers/common/ui/Palette_Frame.h"
#include "Frames/ui/Mother_Frame.h"
#include "Frames/ui/Page_Master.h"
#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/DialogScript.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"
#include "settings/ui/Color_Button.h"
#include "shell/ui/Program_Windows.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/When_Shown.h"
#include "tests/shell/Example_Program_Env.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

// The colour-band keys of the first playlist that the colour-scheme page records.
const char* const Band_Keys[] = {"COLOR_SCHEME", "BAND_INTERVAL_METHOD", "CYCLES", "CONFIRM_BAND_INTERVAL", "MIN_COLOR", "MAX_COLOR"};

std::vector<TLaunch_Form*> Launchers()
{
    std::vector<TLaunch_Form*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* l = dynamic_cast<TLaunch_Form*>(w); l && l->isVisible()) found.push_back(l);
    return found;
}

// "SECTION KEY" -> value of the playlist's DEFINE lines.
std::map<std::string, std::string> Defines(const std::string& Text)
{
    std::map<std::string, std::string> out;
    std::istringstream playlist(Text);
    for (std::string line; std::getline(playlist, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("DEFINE: ", 0) != 0) continue;
        std::istringstream words(line.substr(8));
        std::string section, key, value;
        words >> section >> key;
        std::getline(words >> std::ws, value);
        out[section + " " + key] = value;
    }
    return out;
}

// The grid without its notes, which give the time of the run.
std::string Grid_Nodes(std::string Text)
{
    const auto a = Text.find("<METADATA>"), b = Text.find("</METADATA>");
    if (a != std::string::npos && b != std::string::npos) Text.erase(a, b - a);
    return Text;
}

// The caption of the page that holds a widget.
std::string Page_Of(const QWidget* W)
{
    for (const QWidget* p = W->parentWidget(); p; p = p->parentWidget())
        if (auto* s = qobject_cast<const TElTabSheet*>(p)) return s->Caption();
    return "";
}

// Brings the pages that hold W to the front, outermost last, so that its tab rows are laid out.
void Show_Page_Of(QWidget* W)
{
    for (QWidget* p = W->parentWidget(); p; p = p->parentWidget())
        if (auto* s = qobject_cast<TElTabSheet*>(p)) s->PageControl()->SetActivePage(s);
    QApplication::processEvents();
}

// A press on the tab's radio image; the row is squeezed to show every tab, for a press on a row
// with scroll buttons does not count.
void Click_Tab(TElTabSheet* Sheet, const std::function<void(int, int)>& Press)
{
    Sheet->PageControl()->Tab_Bar()->setUsesScrollButtons(false);
    QApplication::processEvents();
    const QRect r = Sheet->PageControl()->Tab_Bar()->tabRect(Sheet->TabIndex());
    Press(r.left() + 6, r.center().y());
}

}  // namespace

class Map_Window_Run : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"Surface_XYZ.VnDat", "M1-842.VnPlaylist"});
        Install_Program_Windows();
        Output_Services().Main_Datasheet = [this] { return &sheet; };
        playlist = folder + "M1-842.VnPlaylist";
        defines = Defines(Read_Bytes(playlist));
    }
    void TearDown() override
    {
        for (TLaunch_Form* f : Launchers()) delete f;
        Example_Program_Env::TearDown();
    }
    // The playlist's run, its grid and picture kept; then its values as the project's settings,
    // except the band values, which the test sets on the page by hand.
    void Run_Playlist_Then_Disturb_The_Bands()
    {
        ASSERT_EQ(Run_Command_Line_Playlist(playlist), 0) << Logged();
        made = Read_Bytes(folder + "Demo.VnGrd");
        ASSERT_FALSE(made.empty());
        std::filesystem::copy_file(folder + "Demo.png", folder + "Playlist.png", std::filesystem::copy_options::overwrite_existing);
        for (const auto& [name, value] : defines) {
            const auto space = name.find(' ');
            Write_Opt_String(nullptr, name.substr(0, space), name.substr(space + 1), value);
        }
        const std::pair<const char*, const char*> other[] = {{"COLOR_SCHEME", "1"},   {"BAND_INTERVAL_METHOD", "1"},
                                                             {"CYCLES", "3"},         {"CONFIRM_BAND_INTERVAL", "1"},
                                                             {"MIN_COLOR", "65280"}, {"MAX_COLOR", "0"}};
        for (const auto& [key, value] : other) Write_Opt_String(nullptr, "MODPLOT", key, value);
    }
    // 842's window as in the user's session, every page built; its colour-scheme page.
    TPalette_Frame* Open_Window()
    {
        dna->Set_Batch_Mode(false);
        dna->Playlist_Mode = false;
        Set_Dialog_Batch_Mode(false);
        TLaunch_Request r;
        r.Command = 842;
        r.SuperGrid = &sheet;
        EXPECT_TRUE(Open_Launch_Form(r));
        if (Launchers().size() != 1) return nullptr;
        mother = Launchers()[0]->Master_Frame->Mother_Frame;
        mother->BuildAllPages();
        TPalette_Frame* page = nullptr;
        for (TPalette_Frame* p : mother->findChildren<TPalette_Frame*>())
            if (Page_Of(p) == "Colored Intervals" && p->Parameter_1 == "MODPLOT") page = p;
        return page;
    }
    // The playlist's band values set on the page as a user sets them.
    void Set_Playlist_Bands(TPalette_Frame* P)
    {
        Show_Page_Of(P);
        Click_Tab(P->Scheme_Sheet(std::stoi(defines.at("MODPLOT COLOR_SCHEME"))),
                  [P](int X, int Y) { P->PC1_OnMouseDown(X, Y); });
        Show_Page_Of(P->Automatic_Sheet);
        Click_Tab(std::stoi(defines.at("MODPLOT BAND_INTERVAL_METHOD")) == 1 ? P->Manual_Sheet : P->Automatic_Sheet,
                  [P](int X, int Y) { P->PC3_OnMouseDown(X, Y); });
        P->Cycles->SetValue(std::stoi(defines.at("MODPLOT CYCLES")));
        P->Confirm_Interval->setChecked(defines.at("MODPLOT CONFIRM_BAND_INTERVAL") == "1");
        P->Min_Color->SetColor(static_cast<TColor>(std::stoul(defines.at("MODPLOT MIN_COLOR"))));
        P->Max_Color->SetColor(static_cast<TColor>(std::stoul(defines.at("MODPLOT MAX_COLOR"))));
        ASSERT_EQ(P->Color_Scheme, std::stoi(defines.at("MODPLOT COLOR_SCHEME")));
        ASSERT_EQ(P->Interval_Type, std::stoi(defines.at("MODPLOT BAND_INTERVAL_METHOD")));
    }
    // Upper-cased "SECTION KEY" -> value, as configparser reads the project settings file.
    QJsonObject Ini_As_Read_Outside()
    {
        Project->UpdateProjectIniFile();
        return Python_Json(
            "import configparser,json,sys\nc=configparser.ConfigParser(strict=False, interpolation=None); c.optionxform=str\n"
            "c.read(sys.argv[1], encoding='utf-8-sig')\n"
            "print(json.dumps({(s+' '+k).upper(): v for s in c.sections() for k, v in c[s].items()}))",
            {folder + "System/Project.ini"});
    }

    TSuperGrid sheet;
    TMother_Frame* mother = nullptr;
    std::string playlist, made;
    std::map<std::string, std::string> defines;
};

TEST_F(Map_Window_Run, WindowRunOnThePagesBandsWritesThePlaylistsGridAndPicture)
{
    ASSERT_NO_FATAL_FAILURE(Run_Playlist_Then_Disturb_The_Bands());
    std::ofstream(folder + "Demo.VnGrd", std::ios::binary) << "old";
    TPalette_Frame* page = Open_Window();
    ASSERT_NE(page, nullptr);
    ASSERT_NO_FATAL_FAILURE(Set_Playlist_Bands(page));
    TLaunch_Form* window = Launchers()[0];
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkTask, "Demo.VnGrd", mrYes);
        mother->Continue_Button->click();
        QApplication::processEvents();
        dialogs.Verify();
    }
    EXPECT_TRUE(window->OK) << Logged();
    EXPECT_EQ(Grid_Nodes(Read_Bytes(folder + "Demo.VnGrd")), Grid_Nodes(made)) << "the window's run writes the playlist's grid";
    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    const QJsonObject png = Python_Json(
        "import json,sys\nfrom PIL import Image\na=Image.open(sys.argv[1]).convert('RGBA'); b=Image.open(sys.argv[2]).convert('RGBA')\n"
        "print(json.dumps({'same': a.size == b.size and a.tobytes() == b.tobytes(), 'width': a.size[0]}))",
        {folder + "Demo.png", folder + "Playlist.png"});
    EXPECT_TRUE(png["same"].toBool()) << "the window's run draws the playlist's picture";
    EXPECT_GT(png["width"].toInt(), 0);
}

TEST_F(Map_Window_Run, MapPagesAreRealAndTheBandsRecordedReplayAlike)
{
    ASSERT_NO_FATAL_FAILURE(Run_Playlist_Then_Disturb_The_Bands());
    TPalette_Frame* page = Open_Window();
    ASSERT_NE(page, nullptr) << "no colour-scheme page on Colored Intervals";
    // The peripherals, labelled axes and cage pages hold their real frames.
    std::map<std::string, std::string> classes;
    for (TBase_Frame* f : mother->findChildren<TBase_Frame*>()) classes.emplace(Page_Of(f), f->metaObject()->className());
    EXPECT_EQ(classes["Peripherals"], "TPeri2D_Frame");
    EXPECT_EQ(classes["Labeled Axes"], "TLabeled_Axes_Frame");
    EXPECT_EQ(classes["Perimeter Cage"], "TCage_Frame");
    ASSERT_NO_FATAL_FAILURE(Set_Playlist_Bands(page));

    // Copied to a playlist after a "reset project settings" item.
    TPlaylist_Items items;
    ASSERT_TRUE(Load_Playlist(items, playlist, false, false));
    for (int i = items.Count() - 1; i >= 0; --i)
        if (items.Ingredients(i)->Command == 842) items.Delete_Entry(i);
    ASSERT_TRUE(items.Add_Ingredient_To_List(Item_Reset_Settings, "Reset Project Settings", "Reset Project Settings", true,
                                             std::vector<std::string>{}));
    TLaunch_Services services = Launch_Services();
    services.Main_Playlist = [&items] { return &items; };
    const TLaunch_Services kept = Set_Launch_Services(services);
    When_Shown<TIngredient_Title>([](TIngredient_Title* d) { d->OK_Button->click(); });
    EXPECT_TRUE(Launchers()[0]->Playlist_Button_OnClick());
    Set_Launch_Services(kept);
    for (TLaunch_Form* f : Launchers()) delete f;
    ASSERT_EQ(items.Ingredients(items.Count() - 1)->Command, 842u);
    std::vector<std::string>& content = items.Ingredients(items.Count() - 1)->Content;
    std::map<std::string, std::string> recorded;
    for (const std::string& l : content) {
        const auto a = l.find(' '), b = l.find(' ', a + 1);
        if (b != std::string::npos) recorded[Upper_Case(l.substr(0, b))] = l.substr(b + 1);
    }
    for (const char* key : Band_Keys) {
        const std::string name = std::string("MODPLOT ") + key;
        EXPECT_EQ(recorded.count(name) ? recorded[name] : "<missing>", defines.at(name)) << name;
    }
    // The pages not built yet record nothing: the playlist's own lines stand in for those.
    for (const auto& [name, value] : defines)
        if (!recorded.count(Upper_Case(name))) content.push_back(name + " " + value);
    items.Playlist_File_Name = folder + "Replay.VnPlaylist";
    ASSERT_TRUE(Write_Playlist_File(items, false));

    // Stale values must not pass for replayed ones.
    for (const char* key : Band_Keys) Write_Opt_String(nullptr, "MODPLOT", key, "stale");
    ASSERT_EQ(Run_Command_Line_Playlist(items.Playlist_File_Name), 0) << Logged();
    REQUIRE_PYTHON();
    const QJsonObject ini = Ini_As_Read_Outside();
    for (const char* key : Band_Keys) {
        const QString name = QString("MODPLOT ") + key;
        EXPECT_EQ(ini.contains(name) ? ini[name].toString().toStdString() : "<missing>",
                  defines.at(name.toStdString()))
            << name.toStdString();
    }
}
