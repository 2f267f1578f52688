#pragma once
// The application bar above the main window's pages: four groups of labelled buttons, each
// dropping down its command menu (Popup_Builder); "Widgets" runs command 830 at once. The
// collapsing switches: THbar folds a horizontal strip (the bar, key "SHOW_APPBAR") to a
// 13-pixel line with the label "Applications", TVbar a vertical strip of speed buttons (the
// datasheet, Borehole Manager, faults and playlist pages) to 12 pixels. Each switch keeps its
// state in SYS <key> (Boolean, default false: collapsed); no script line is recorded. The
// information panel TAppInfo_Frame shows the catalogue's title, description, picture and
// script name of the hovered command. Main thread only.

#include "commands/App_Bar_Data.h"

#include <QCheckBox>
#include <QWidget>

#include <functional>
#include <string>

class QGroupBox;
class QLabel;
class QPixmap;
class QScrollArea;
class QScrollBar;
class QToolButton;

class TAppBar : public QWidget {
public:
    explicit TAppBar(QWidget* Parent = nullptr);

    // Finishes the bar once the main window has placed it: its parent's font and the grey
    // "← Applications" label in the row 12 pixels right of the graphics group, centred
    // vertically.
    void Create_Pulldowns();
    // The click of every menu button: its menu, built on the first click, drops down after
    // every click.
    void Load_And_Display_Popup(QToolButton* Sender);
    // The click of "Widgets": command 830 with the bar's datasheet.
    void Toggle();

    QToolButton* Button(const std::string& Name) const;

    QWidget* Main_Panel = nullptr;
    QGroupBox* BoreOps_Group = nullptr;
    QGroupBox* ModOps_Group = nullptr;
    QGroupBox* Utilities_Group = nullptr;
    QGroupBox* Graphics_Group = nullptr;
    QLabel* Applications_Label = nullptr;
    // The main datasheet, set by the main window.
    TSuperGrid* SuperGrid = nullptr;
};

// The switch: a check box drawn as the plus (collapsed) or minus (expanded) picture.
class TStrip_Switch : public QCheckBox {
public:
    explicit TStrip_Switch(QWidget* Parent);

protected:
    void paintEvent(QPaintEvent*) override;
    bool hitButton(const QPoint&) const override { return true; }
};

// The switch of one strip. A_Panel is placed in the scroll box's content (made when the scroll
// box has none); the switch is made in the content beside it.
class TStrip_Bar : public QObject {
public:
    TStrip_Bar(QObject* AOwner, QScrollArea* A_ScrollBox, QWidget* A_Panel, const std::string& A_VarName,
               const std::string& A_Hide_Hint, const std::string& A_Show_Hint);

    TStrip_Switch* Switch = nullptr;
    QScrollArea* ScrollBox = nullptr;
    QWidget* Panel = nullptr;
    std::string VarName;
    std::string Hide_Hint;
    std::string Show_Hint;

    bool Expanded() const;
    // The switch's click: the strip expands or collapses and SYS VarName takes the state.
    virtual void Switch_Click() = 0;
    virtual void Resize() = 0;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void Watch_Resizes(QScrollBar* Bar);
    void Store_State();
    QWidget* Content() const;
};

class THbar : public TStrip_Bar {
public:
    THbar(QObject* AOwner, QScrollArea* A_ScrollBox, QWidget* A_Panel, const std::string& A_VarName,
          const std::string& A_Hide_Hint, const std::string& A_Show_Hint);
    void Switch_Click() override;
    // While expanded: the panel's height, plus 17 when the horizontal scroll bar shows.
    void Resize() override;

    // Only for the key "SHOW_APPBAR".
    QLabel* App_Label = nullptr;
};

class TVbar : public TStrip_Bar {
public:
    TVbar(QObject* AOwner, QScrollArea* A_ScrollBox, QWidget* A_Panel, const std::string& A_VarName,
          const std::string& A_Hide_Hint, const std::string& A_Show_Hint);
    void Switch_Click() override;
    // While expanded: the panel's width, plus 17 when the vertical scroll bar shows.
    void Resize() override;
};

inline constexpr const char* Speed_Buttons_Hide_Hint = "Hide Speed Buttons";
inline constexpr const char* Speed_Buttons_Show_Hint = "Show Speed Buttons";
inline constexpr const char* App_Bar_Hide_Hint = "Hide List Of Application Programs";
inline constexpr const char* App_Bar_Show_Hint = "Show List Of Application Programs";

// The picture of a command at 200 x 200 from the program's image collection; a null pixmap
// when the collection does not hold the index (or no collection is installed).
using TCommand_Picture_Source = std::function<QPixmap(int Index, int Width, int Height)>;
TCommand_Picture_Source Set_Command_Picture_Source(TCommand_Picture_Source Source);

class TAppInfo_Frame : public QWidget {
public:
    // Made inside A_Parent (the main window's information panel), filling it.
    explicit TAppInfo_Frame(QWidget* A_Parent);

    // Shows the catalogue data of the command whose script name is Search_String.
    void Display(const std::string& Search_String);

    QWidget* More_Info_Panel = nullptr;
    QWidget* Title_Panel = nullptr;
    QLabel* More_Info_Title = nullptr;
    QLabel* More_Info_Image = nullptr;
    QLabel* More_Info_Description = nullptr;
    QLabel* More_Info_Kvcl = nullptr;
};
