#pragma once
// What the runs of 842's options window on the example's first playlist share: the open
// launchers, a grid's nodes without its notes, and the playlist's DEFINE lines.

#include "commands/ui/Launch_Form.h"

#include <QApplication>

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
