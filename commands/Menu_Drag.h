#pragma once
// Dragging a command out of an open drop-down menu into the playlist. An open menu holds the
// mouse, so the drag cannot start inside it: the gesture is recognised while the menu is open,
// the menu is closed, and the drag starts afterwards from the button that opened the menu.
// TMenu_Drag_Gesture is that recognition, one state machine per menu (idle -> candidate ->
// pending -> drag started); the windows layer feeds it the menu's events. Every failed
// condition silently returns to idle: the menu then behaves as if nothing watched it, and a
// plain click still runs its item. The payload of the drag carries the command number; the
// drop target only has to recognise it. Main thread only.

#include <QMimeData>

#include <functional>

// Which command numbers may be dragged from a menu; an empty predicate lets none.
using TCan_Drag_Menu_Command = std::function<bool(int Command)>;

// What the gesture needs to know of the item under the mouse at a button press.
struct TMenu_Drag_Item {
    bool Enabled = true;
    bool Has_Submenu = false;
    bool Has_Click = true;  // the item runs something when clicked
    int Tag = 0;            // the command number; 0 for items that carry none
};

class TMenu_Drag_Gesture {
public:
    explicit TMenu_Drag_Gesture(TCan_Drag_Menu_Command CanDrag = nullptr) : FCanDrag(std::move(CanDrag)) {}

    // Left button down at (X, Y) in screen coordinates over Item (null: over no item, or no
    // popup open). A tagged item that qualifies sets the command; it becomes a candidate when
    // the predicate lets it be dragged.
    void Button_Down(const TMenu_Drag_Item* Item, int X, int Y);
    // Left button up, or a key pressed in the menu.
    void Button_Up() { FCandidate = false; }
    void Key_Down() { FCandidate = false; }
    // A move to (X, Y) while the left button is held or not. True when it begins the drag: the
    // menu must ignore this move and close; the gesture is pending from here on. Moves within
    // Drag_Width / Drag_Height of the press (both strictly below) change nothing.
    bool Mouse_Move(int X, int Y, bool Left_Held, int Drag_Width, int Drag_Height);
    // The menu has closed. True when the drag start must be posted for after the close.
    bool End_Popup();
    // The posted start: true, once, when the drag must begin now with Command(): the gesture was
    // pending, the left button is still held, Escape is not, and the button that opened the menu
    // exists and is enabled.
    bool Start_Drag(bool Left_Held, bool Escape_Held, bool Button_Usable);

    bool Candidate() const { return FCandidate; }
    bool Pending() const { return FPending; }
    int Command() const { return FCommand; }

private:
    TCan_Drag_Menu_Command FCanDrag;
    bool FCandidate = false;
    bool FPending = false;
    int FCommand = 0;
    int FDownX = 0;
    int FDownY = 0;
};

// The payload of a command dragged from a menu: the command number, also as text under
// Menu_Command_Mime_Type so that a target that only sees MIME data can read it.
inline constexpr const char* Menu_Command_Mime_Type = "application/x-vantrel-menu-command";

class TMenu_Command_Drag : public QMimeData {
    Q_OBJECT
public:
    explicit TMenu_Command_Drag(int ACommand);
    int Command = 0;
};

// The command number a drop carries; false when the data is no dragged menu command.
bool Menu_Command_Of(const QMimeData* Data, int& Command);

// The commands the playlist's "Add" menu lets the user drag.
bool Playlist_Add_Can_Drag(int Command);
