#pragma once
// The left-tab page controls of option frames. A tab is plain, a check tab (one Boolean
// setting, switched by a click on its image) or a radio tab (the "Create New Model" / "Use
// Existing Model" pair of one Boolean setting). The images are indexes into the icon list:
// 473 ticked, 476 unticked, 475 selected, 474 not selected, -1 none; the image a tab shows is
// the live state of its setting between Add_Page (setting read, script line recorded) and
// Save_Pages (setting written with its script line).
//
// TPage_Master owns no widget: its page control belongs to the widget it was placed on. It
// holds at most 51 pages; a 52nd is refused with a programming-error message and adds nothing.
// The free routines give every page control of the option frames the same look and click
// rules. Main thread only.

#include "settings/Settings.h"

#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

#include <array>
#include <functional>
#include <string>

inline constexpr int Tab_Image_Ticked = 473;
inline constexpr int Tab_Image_Radio_Off = 474;
inline constexpr int Tab_Image_Radio_On = 475;
inline constexpr int Tab_Image_Unticked = 476;
inline constexpr int Max_Pages = 51;

class TElPageControl;

// One page of a page control; its tab shows Caption, Hint and ImageIndex.
class TElTabSheet : public QWidget {
    Q_OBJECT
public:
    explicit TElTabSheet(TElPageControl* Control, const std::string& Caption);
    TElPageControl* PageControl() const;
    // The tab's index among the visible tabs; -1 while the tab is hidden.
    int TabIndex() const;
    int PageIndex() const;
    std::string Caption() const;
    void SetCaption(const std::string& Value);
    std::string Hint() const;
    void SetHint(const std::string& Value);
    int ImageIndex() const { return fImageIndex; }
    void SetImageIndex(int Value);
    bool TabVisible() const;
    void SetTabVisible(bool Value);
    bool TabEnabled() const;
    void SetTabEnabled(bool Value);

private:
    int fImageIndex = -1;
};

// The tab row; presses reach On_Press before the tab is selected.
class TPage_Tab_Bar : public QTabBar {
    Q_OBJECT
public:
    explicit TPage_Tab_Bar(QWidget* Parent);
    std::function<void(int X, int Y)> On_Press;
    // Owner-drawn tabs: called for every visible tab in place of the usual painting.
    std::function<void(QPainter& Painter, int Index, const QRect& Rect, bool Active)> On_Draw_Tab;
    int Tab_Height = 28;
    bool Center_Captions = false;
    // A caption as the owner-drawn tab shows it: captions are written for buttons ("&&" for "&").
    QString Shown_Text(int Index) const;

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    QSize tabSizeHint(int Index) const override;
    void paintEvent(QPaintEvent* Event) override;
};

// A page control whose pages are TElTabSheets, tabs on the left with horizontal captions.
class TElPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TElPageControl(QWidget* Parent);
    int Tag = 0;
    int PageCount() const { return count(); }
    TElTabSheet* Page(int Index) const;
    TElTabSheet* ActivePage() const;
    void SetActivePage(TElTabSheet* Sheet);
    TPage_Tab_Bar* Tab_Bar() const { return fBar; }
    // The page whose tab lies at (X, Y) of the tab row; -1 for none.
    int Tab_At(int X, int Y) const;
    bool Tabs_On_Left() const { return tabPosition() == QTabWidget::West; }
    bool Scroll_Buttons_Shown() const;
    // The picture of each tab follows its sheet's image index.
    void Refresh_Tab(TElTabSheet* Sheet);

private:
    TPage_Tab_Bar* fBar;
};

struct Page_Rec {
    std::string Primary;
    std::string Secondary;
    int Page_Type = 0;
};

class TPage_Master {
public:
    TPage_Master(QWidget* A_Owner, QWidget* A_Parent, TScript_List* A_Kvcl_List);
    ~TPage_Master();
    TPage_Master(const TPage_Master&) = delete;
    TPage_Master& operator=(const TPage_Master&) = delete;

    // The new page's index; -1 (and a programming-error message) when the 51 slots are full.
    int Add_Page(const std::string& Page_Title, int Page_Type, const std::string& Primary, const std::string& Secondary);
    int GetTotal_Pages() const;
    void On_Mouse_Down(int X, int Y);
    void Save_Pages(TScript_List* List);
    void Adjust(bool HideOnePage);
    const Page_Rec& Slot(int Index) const { return Page_Array[static_cast<std::size_t>(Index)]; }

    QPointer<TElPageControl> Page_Control;
    std::array<Page_Rec, Max_Pages> Page_Array;
    TScript_List* Kvcl_List;
};

void Style_Page_Control(TElPageControl* Control);
void Style_Page_Control(TElPageControl* Control, bool HideOnePage);
void Activate_Radio_Tab(TElPageControl* Control, TElTabSheet* Sheet);
bool Tab_Ticked(const TElTabSheet* Sheet);
bool Tab_Scroll_Buttons_Shown(const TElPageControl* Control);
void Set_Tab_Check(TElTabSheet* Sheet, bool Ticked);
void Set_Tab_Radio(TElTabSheet* Sheet, bool Selected);
// X, Y: a point of the sheet's tab row.
void Toggle_Tab_Check_At(int X, int Y, TElTabSheet* Sheet, bool& Flag);
void Select_Radio_Tab_At(int X, int Y, TElTabSheet* Sheet, int& Index, int Value);
void Select_Radio_Tab_From_Point(TElPageControl* Control, int X, int Y);
// The application's default font size (points).
int Default_Font_Size();
