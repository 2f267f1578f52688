#pragma once
// The common top-level window of the program's large windows (the main window, the launcher,
// the grid and solid-layer editors): no system frame but its own title bar (logo, two titles,
// a button strip on two pages, minimise, enlarge and close buttons, the layout menu), a 6-pixel
// sizing band the user drags (released at least 640 x 480), enlarge/restore to the work area of
// its monitor, a check that keeps it on a visible monitor, and the arrangement of the program's
// top-level windows. Descendants load and save their placement in the two empty hooks. The
// geometry is in settings/Window_Layout.h. Main thread only.
//
// Settings: SYS KNOWLEDGE_BASE_ADDRESS (the knowledge-base page, empty until set), SYS MAKER_CONTACT (the logo's hint).

#include "core/Int_Rect.h"
#include "settings/Window_Layout.h"

#include <QWidget>

#include <string>

class QLabel;
class QMenu;
class QRubberBand;
class QStackedWidget;
class QToolButton;

inline constexpr const char* Default_Maker_Contact = "Kelvorn Software - support@kelvorn.com";

class TBase_Form : public QWidget {
public:
    explicit TBase_Form(QWidget* Parent = nullptr);
    ~TBase_Form() override;

    // Called once by each descendant after creation.
    void Initialize_Base_Form(QWidget* Descendant_Panel, int A_Primary_Title_Left, const std::string& A_Primary_Title,
                              const std::string& A_Primary_Hint, int A_Secondary_Title_Left, int A_Secondary_Title_Top,
                              const std::string& A_Secondary_Title, const std::string& A_Secondary_Hint,
                              const std::string& Copyright_String, int Icon_Number, bool Show_Layout_SubForms,
                              bool Ops_Visible, int Ops_Width, QWidget* Ops_Page);

    virtual void Form_Create();
    virtual void Form_Resize();
    virtual void Load_Form_Attributes() {}
    virtual void Save_Form_Attributes() {}

    void Close_Form();
    void Minimize();
    void Toggle_Form_Size();
    void Restore_Previous_Position();
    // The title drag: the window system's move, or our own when it has none.
    void Drag(const QPoint& Global_Press);
    void Move_Form_If_Necessary();
    void Adjust_Ops();
    void Arrange(TArrange_Kind Kind);
    void Show_Knowledge_Base();

    // The sizing band (client coordinates; the drag in screen coordinates).
    void On_Mouse_Down(const QPoint& Client);
    void On_Mouse_Move(const QPoint& Client, const QPoint& Global, bool Pressed);
    void On_Mouse_Up();
    void On_Mouse_Leave();
    // While the user moves the window: not left of or above the desktop.
    TRect On_Form_Moving(const TRect& Proposed) const;

    TRect Bounds() const;
    void Set_Bounds(const TRect& r);
    // The image index the maximise button shows (975 maximise, 974 restore).
    int Maximize_Image() const { return fMaximize_Image; }

    bool Mouse_Down = false;
    TCorner Corner = cNone;
    TRect Size_Rect;
    TRect F_Pending_Bounds;
    TRect F_Last_Ghost_Rect;
    bool F_Ghost_Drawn = false;
    TRect F_Previous_Rect;
    bool Maximized = false;

    QWidget* Size_Panel = nullptr;
    QWidget* Title_Panel = nullptr;
    QLabel* Logo = nullptr;
    QLabel* Primary_Title = nullptr;
    QLabel* Secondary_Title = nullptr;
    QStackedWidget* OpsControl = nullptr;
    QWidget* LauncherOps = nullptr;
    QWidget* MainOps = nullptr;
    QWidget* System_Panel = nullptr;
    QToolButton* Minimize_Button = nullptr;
    QToolButton* Maximize_Button = nullptr;
    QToolButton* Close_Button = nullptr;
    QToolButton* Layout_Button = nullptr;
    QMenu* Layout_Popup = nullptr;
    QMenu* How_To_Popup = nullptr;
    QWidget* Base_Form_Panel = nullptr;
    QWidget* Basal_Panel = nullptr;
    QToolButton* LL_Maximize_Button = nullptr;
    QLabel* Copyright_Panel = nullptr;
    QToolButton* LR_Maximize_Button = nullptr;
    QLabel* Debug_Panel = nullptr;

    QToolButton* Settings_Button = nullptr;
    QToolButton* Example_Button = nullptr;
    QToolButton* Add_To_Favorites_Button = nullptr;
    QToolButton* Playlist_Button = nullptr;
    QToolButton* Video_Button = nullptr;
    QToolButton* Clear_Button = nullptr;
    QToolButton* Launcher_Help = nullptr;
    QToolButton* Favorites_Button = nullptr;
    QToolButton* Help_Button = nullptr;
    QToolButton* Folivan_Button = nullptr;
    QToolButton* Zembra2D_Button = nullptr;
    QToolButton* Zembra3D_Button = nullptr;
    QToolButton* Search_Button = nullptr;
    QToolButton* Setup_Button = nullptr;
    QToolButton* Window_Button = nullptr;
    QToolButton* How_To_Button = nullptr;
    QWidget* Knowledge_Base_Panel = nullptr;
    QLabel* Knowledge_Base_Label = nullptr;

    // The layout items from "Default Tab Layout" on, which the main window handles.
    QList<QAction*> Layout_Sub_Items;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Set_Maximize_Image(int Index);
    void Place_Title_Controls();
    // The form's minimum size: its titles, title buttons and system buttons side by side, and
    // its content at the content's own minimum.
    void Keep_Title_And_Content_Shown();
    TRect Work_Area() const;

    int fMaximize_Image = 975;
    bool fDragged_Since_Press = false;
    QRubberBand* fGhost = nullptr;
    // Our own title drag.
    bool fTitle_Drag = false;
    bool fSystem_Move = false;
    QPoint fDrag_Start;
    QPoint fDrag_Origin;
};

// The program's top-level windows in the order their windows were made.
QList<QWidget*> Program_Forms();
