#pragma once
// What the application bar shows, apart from its windows: the groups, panels and buttons of the
// bar with their captions and hints (each button's menu is built from its name, Popup_Builder),
// the catalogue data the information panel shows for a hovered command, and the launcher that
// runs a command at once with the main datasheet. Main thread only.

#include <functional>
#include <string>
#include <vector>

class TSuperGrid;

struct TApp_Bar_Button {
    const char* Name;
    const char* Caption;
    const char* Hint;
    int Image;  // index into the program's icon list
};

struct TApp_Bar_Panel {
    const char* Name;
    std::vector<TApp_Bar_Button> Buttons;  // stacked from the top, three at most
};

struct TApp_Bar_Group {
    const char* Name;
    const char* Caption;
    std::vector<TApp_Bar_Panel> Panels;  // side by side
};

// The four groups side by side, in order.
const std::vector<TApp_Bar_Group>& App_Bar_Groups();

// The catalogue data of the command whose script name is Search_String. A name the catalogue
// lacks reads as command 0: empty title and description, picture 0.
struct TApp_Info {
    int Command = 0;
    std::string Kvcl;         // "[" + Search_String + "]"
    std::string Title;        // long title
    std::string Description;
    int Image = -1;           // negative: no picture
};
TApp_Info App_Info_Of(const std::string& Search_String);

// Runs a command through the launcher with a datasheet (the executor installs the launcher).
using TLaunch_Command = std::function<void(int Command, TSuperGrid* Grid)>;
TLaunch_Command Set_Launch_Command(TLaunch_Command Launcher);
// Without a launcher the user is told "The command launcher is not built yet." (an error box).
void Launch_Command(int Command, TSuperGrid* Grid);
