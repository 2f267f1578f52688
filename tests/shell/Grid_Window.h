#pragma once
// What the runs of options windows on the example's playlists share: the open launchers, a
// grid's nodes without its notes, the playlist's DEFINE lines, a user's clicks on pages and tab
// images, and the lines the window's Playlist button records.

#include "Frames/ui/Mother_Frame.h"
#include "Frames/ui/Page_Master.h"
#include "commands/Launch_Command.h"
#include "commands/Playlist_Files.h"
#include "commands/Playlist_Items.h"
#include "commands/ui/Launch_Form.h"
#include "commands/ui/Master_Frame.h"
#include "commands/ui/Playlist_Report_Forms.h"
#include "platform/Dialogs.h"
#include "settings/VnDNA.h"
#include "tests/common/When_Shown.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabBar>

#include <cctype>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<TLaunch_Form*> Open_Launchers()
{
    std::vector<TLaunch_Form*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* l = dynamic_cast<TLaunch_Form*>(w); l && l->isVisible()) found.push_back(l);
    return found;
}

// The grid's nodes: two runs' files differ only in the time their notes give.
inline std::string Grid_Nodes(std::string Text)
{
    const auto a = Text.find("<METADATA>"), b = Text.find("</METADATA>");
    if (a != std::string::npos && b != std::string::npos) Text.erase(a, b - a);
    return Text;
}

// Python: the settings file of argv[1] as configparser reads it, {"SECTION KEY": value}.
inline const char* const Ini_As_Json =
    "import configparser,json,sys\nc=configparser.ConfigParser(strict=False, interpolation=None); c.optionxform=str\n"
    "c.read(sys.argv[1], encoding='utf-8-sig')\n"
    "print(json.dumps({(s+' '+k).upper(): v for s in c.sections() for k, v in c[s].items()}))";

struct TDefine {
    std::string Section, Key, Value;
};

inline std::vector<TDefine> Playlist_Defines(const std::string& Text)
{
    std::vector<TDefine> defines;
    std::istringstream playlist(Text);
    for (std::string line; std::getline(playlist, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("DEFINE: ", 0) != 0) continue;
        std::istringstream words(line.substr(8));
        TDefine d;
        words >> d.Section >> d.Key;
        std::getline(words >> std::ws, d.Value);
        defines.push_back(d);
    }
    return defines;
}

// The command's options window as in a user's session (no batch, no playlist), the size of a
// desktop window, every page built; the windows open before are closed. Null when it does not open.
inline TLaunch_Form* Open_Options_Window(TDNA& Dna, unsigned Command, TSuperGrid* Sheet)
{
    for (TLaunch_Form* f : Open_Launchers()) delete f;
    Dna.Set_Batch_Mode(false);
    Dna.Playlist_Mode = false;
    Set_Dialog_Batch_Mode(false);
    TLaunch_Request r;
    r.Command = Command;
    r.SuperGrid = Sheet;
    if (!Open_Launch_Form(r) || Open_Launchers().size() != 1) return nullptr;
    TLaunch_Form* form = Open_Launchers()[0];
    // Room for the pages' tabs: a small window hides their images behind scroll buttons.
    form->resize(1200, 900);
    form->Master_Frame->Mother_Frame->BuildAllPages();
    return form;
}

// The first frame of the kind (that Which accepts) in the window.
template <class T>
T* Find_Frame(TLaunch_Form* Form, const std::function<bool(T*)>& Which = {})
{
    for (T* f : Form->Master_Frame->Mother_Frame->findChildren<T*>())
        if (!Which || Which(f)) return f;
    return nullptr;
}

// Shows the pages holding W, as clicks on their tabs would; the layouts settle, nothing is drawn.
inline void Bring_Forward(QWidget* W)
{
    for (QWidget* child = W; child && child->parentWidget(); child = child->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(child->parentWidget())) stack->setCurrentWidget(child);
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// Where the check or radio image of a left tab sits.
inline QPoint Tab_Image_Point(TElTabSheet* Sheet)
{
    const QRect r = Sheet->PageControl()->Tab_Bar()->tabRect(Sheet->TabIndex());
    return QPoint(r.left() + 6, r.center().y());
}

// A press on the tab's image, as the user ticks a check tab or picks a radio tab.
inline void Press_Tab_Image(TElTabSheet* Sheet)
{
    Bring_Forward(Sheet->PageControl());
    QTabBar* bar = Sheet->PageControl()->Tab_Bar();
    const QPointF at = Tab_Image_Point(Sheet);
    QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(bar, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(bar, &release);
}

// The playlist file's items without those of Command, then a "reset project settings" item.
inline bool Playlist_Then_Reset(TPlaylist_Items& Items, const std::string& File, unsigned Command)
{
    if (!Load_Playlist(Items, File, false, false)) return false;
    for (int i = Items.Count() - 1; i >= 0; --i)
        if (Items.Ingredients(i)->Command == Command) Items.Delete_Entry(i);
    return Items.Add_Ingredient_To_List(Item_Reset_Settings, "Reset Project Settings", "Reset Project Settings", true,
                                        std::vector<std::string>{});
}

// The window's Playlist button, adding its item to Items; false when no item of Command comes.
inline bool Record_Into_Playlist(TLaunch_Form* Form, unsigned Command, TPlaylist_Items& Items)
{
    TLaunch_Services services = Launch_Services();
    services.Main_Playlist = [&Items] { return &Items; };
    const TLaunch_Services kept = Set_Launch_Services(services);
    When_Shown<TIngredient_Title>([](TIngredient_Title* d) { d->OK_Button->click(); });
    const bool ok = Form->Playlist_Button_OnClick();
    Set_Launch_Services(kept);
    return ok && Items.Count() > 0 && Items.Ingredients(Items.Count() - 1)->Command == Command;
}

// The lines the window's Playlist button records for Command; false when it records none.
inline bool Record_Window_Lines(TLaunch_Form* Form, unsigned Command, std::vector<std::string>& Lines)
{
    TPlaylist_Items items;
    if (!Record_Into_Playlist(Form, Command, items)) return false;
    Lines = items.Ingredients(items.Count() - 1)->Content;
    return true;
}

// "SECTION KEY" (upper case) -> value (empty for a line without one), of recorded lines.
inline std::map<std::string, std::string> Recorded_Values(const std::vector<std::string>& Lines)
{
    std::map<std::string, std::string> m;
    for (const std::string& l : Lines) {
        const auto a = l.find(' ');
        if (a == std::string::npos) continue;
        const auto b = l.find(' ', a + 1);
        std::string key = l.substr(0, b);
        for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        m[key] = b == std::string::npos ? std::string() : l.substr(b + 1);
    }
    return m;
}
