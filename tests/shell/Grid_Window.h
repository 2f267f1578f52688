#pragma once
// What the runs of options windows on the example's playlists share: the open launchers, a
// grid's nodes without its notes, the playlist's DEFINE lines, a user's clicks on pages and tab
// images, and the lines the window's Playlist button records.

#include "Frames/ui/Page_Master.h"
#include "commands/Launch_Command.h"
#include "commands/Playlist_Items.h"
#include "commands/ui/Launch_Form.h"
#include "commands/ui/Playlist_Report_Forms.h"
#include "tests/common/When_Shown.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabBar>

#include <cctype>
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

// The lines the window's Playlist button records for Command; false when it records none.
inline bool Record_Window_Lines(TLaunch_Form* Form, unsigned Command, std::vector<std::string>& Lines)
{
    TPlaylist_Items items;
    TLaunch_Services services = Launch_Services();
    services.Main_Playlist = [&items] { return &items; };
    const TLaunch_Services kept = Set_Launch_Services(services);
    When_Shown<TIngredient_Title>([](TIngredient_Title* d) { d->OK_Button->click(); });
    const bool ok = Form->Playlist_Button_OnClick();
    Set_Launch_Services(kept);
    if (!ok || items.Count() == 0 || items.Ingredients(items.Count() - 1)->Command != Command) return false;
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
