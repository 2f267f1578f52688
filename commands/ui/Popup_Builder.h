#pragma once
// The drop-down command menus of the application bar and of the datasheet, Borehole Manager,
// faults and main-window buttons. Each menu is built in code on the first click of its button
// from a fixed list per button name; captions, icons and hints come from the command
// catalogue, so a menu always shows the catalogue's current titles. Every item carries its
// command number (QAction::data) and the command's script name as its hint (status tip).
// Choosing an item runs the button owner's click action, or else the default action, which
// hands the number to the launcher. Main thread only.

#include <QProxyStyle>

#include <functional>
#include <string>

class QAction;
class QMenu;
class QPainter;
class QToolButton;

// Click action of the items: receives the command number.
using TPopup_Click = std::function<void(int Command)>;

// The datasheet's table personality, the Options value that marks a table datasheet.
constexpr unsigned Popup_Table_Personality = 3;

class TPopup_Builder {
public:
    // Reads SYS SHORT_APP_TITLES (default false): short titles as captions instead of long.
    TPopup_Builder();

    bool Short_Titles = false;

    // Builds the menu of Button from the button's name, attaches it as the button's menu
    // (owned by the button's parent) and colours the button as open.
    QMenu* Build(QToolButton* Button, const TPopup_Click& BtnEvent, unsigned Options);

private:
    void Add_Entries(const std::string& List);
    void Add_Command(int Level, int Command, bool Always_Default);
    void Add_Separator(int Level);
    void Add_Heading(const std::string& Caption);
    QMenu* Parent_Menu(int Level);

    QMenu* Popup = nullptr;
    TPopup_Click Click;
    QAction* Previous_Level_Parent[4] = {};
};

// The click handler of every command-menu button: colours the button as open and builds its
// menu when it has none yet; a button that has its menu drops it down itself.
void Show_Popup_Builder_Menu(QToolButton* Button, const TPopup_Click& BtnEvent, unsigned Options);
// Frees the button's menu, so that the next click builds it anew.
void Free_Popup_Builder_Menu(QToolButton* Button);
// Installs the command-menu painter on a menu and every sub-menu.
void Set_Popup_Owner_Draw(QMenu* Popup);

// Whether a command can be dragged from a menu into a playlist.
bool Command_Is_Draggable(int Command);

// The launcher that the default click action hands a command to (with the main datasheet);
// the executor registers it at start-up. Without one the action only clears the focus.
std::function<void(int Command)> Set_Launch_Command_On_Main_Datasheet(std::function<void(int Command)> Launcher);

// The painter of command-menu items: blue when selected, the item's icon at (left + 4, top + 6),
// the sub-menu arrow at the right, a silver line for a separator, and the caption without its
// first "&" starting at x = 28 from the menu's left edge, centred vertically.
class TDraw_Popup_Item : public QProxyStyle {
public:
    TDraw_Popup_Item();
    static void Draw_Item(QPainter& Canvas, const QRect& ARect, bool Selected, const QString& Caption,
                          const QPixmap& Image, bool Has_Submenu, bool Separator);
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
};
