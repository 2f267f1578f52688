#pragma once
// The page controls of option pages: tabs on the left side with horizontal captions, each tab
// of one height, optionally with an image that makes it a radio tab (one tab chosen,
// independent of the page looked at) or a check tab (any number ticked). A press on a tab's
// image is found by Tab_Image_Hit; the routines below turn it into a choice or a tick. The
// images are the icon list's 473-476 (TIconModule).

#include <QTabBar>
#include <QTabWidget>

#include <functional>

// The looks of a page control's tabs.
enum TTab_Style { etsTabs, etsButtons, etsFlatButtons };

class TSide_Tab_Bar : public QTabBar {
    Q_OBJECT
public:
    explicit TSide_Tab_Bar(QWidget* Parent = nullptr);
    int Tab_Height() const { return fTab_Height; }
    void Set_Tab_Height(int Height);
    // The image area of a tab: its first 24 pixels from the left.
    QRect Tab_Image_Rect(int Index) const;
    // Called after a press on the bar was handled (the page may have changed), with the point in
    // the bar's coordinates.
    std::function<void(const QPoint& Pos)> OnMouseDown;

protected:
    QSize tabSizeHint(int Index) const override;
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;

private:
    int fTab_Height = 28;
};

class TSide_Page_Control : public QTabWidget {
    Q_OBJECT
public:
    explicit TSide_Page_Control(QWidget* Parent = nullptr);
    TSide_Tab_Bar* Side_Bar() const { return fBar; }
    TTab_Style Style() const { return fStyle; }
    void Set_Style(TTab_Style Style);

private:
    TSide_Tab_Bar* fBar;
    TTab_Style fStyle = etsTabs;
};

// White tabs, the active tab's caption blue.
void Style_Page_Control(TSide_Page_Control* Control);
// The radio image of a tab, selected or not; the check image, ticked or not.
void Set_Tab_Radio(QTabWidget* Control, int Index, bool Selected);
void Set_Tab_Check(QTabWidget* Control, int Index, bool Checked);
// The press at Pos (bar coordinates) lies on the image of the tab.
bool Tab_Image_Hit(const TSide_Tab_Bar* Bar, int Index, const QPoint& Pos);
// A press on the image of tab Index: it becomes the selected radio tab and the page shown, the
// other visible tabs get the unselected image, Selected = Index; true. Elsewhere: false.
bool Select_Radio_Tab_At(TSide_Page_Control* Control, const QPoint& Pos, int& Selected, int Index);
// A press on the image of tab Index toggles Flag and its check image; true. Elsewhere: false.
bool Toggle_Tab_Check_At(TSide_Page_Control* Control, const QPoint& Pos, bool& Flag, int Index);
