/*
 * Builds a frameless top-level window and does the moving, sizing, enlarging and arranging that a
 * system frame would otherwise offer. The constructor makes and wires the fixed parts; a
 * descendant then calls Initialize_Base_Form to add its content, titles and icon. Mouse events on
 * the outer band reach the On_Mouse methods, which draw a ghost rectangle and resize on release,
 * while events on the title widgets come through eventFilter and move the window. F_Previous_Rect
 * and Maximized carry the restore state between Toggle_Form_Size, Form_Resize and the move
 * handlers.
 */
#include "settings/ui/Base_Form.h"

#include "settings/Web_Endpoints.h"

#include "core/Image_Output.h"
#include "core/VNFiles_OS_Shell.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Settings.h"
#include "settings/ui/App_Windows.h"
#include "settings/ui/Icon_Module.h"
#include "settings/ui/Layout_Helpers.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRubberBand>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr int Title_Height = 43;
constexpr int Basal_Height = 16;
constexpr int Ops_Button_Margin = 2;
// A system button is 24 wide and 20 high. The layout button below the three takes the rest of the
// title height: it starts at y 20 and is 43 - 24 + 4 = 23 high, ending exactly at 43.
constexpr int System_Button = 24;

// The page must already have a layout, as Ops_Page gives it, because the button is added through
// page->layout() without a check.
QToolButton* Ops_Button(QWidget* page, const char* name, const char* caption, const char* hint = "")
{
    auto* b = new QToolButton(page);
    b->setObjectName(name);
    b->setText(QString::fromUtf8(caption));
    b->setToolTip(QString::fromUtf8(hint));
    b->setAutoRaise(true);
    // Fixing the width after the caption is set makes width() right at once, before any layout
    // pass. Adjust_Ops adds up these widths, and a caption changed later would not widen the
    // button.
    b->setFixedWidth(b->sizeHint().width());
    page->layout()->addWidget(b);
    return b;
}

QWidget* Ops_Page(QWidget* parent, const char* name)
{
    auto* page = new QWidget(parent);
    page->setObjectName(name);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    // The gap of 4 pixels is the same amount Adjust_Ops adds for each shown widget; change the two
    // together.
    row->setSpacing(2 * Ops_Button_Margin);
    return page;
}

QToolButton* System_Button_Of(QWidget* parent, const char* name, QStyle::StandardPixmap picture, const char* hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(QApplication::style()->standardIcon(picture));
    b->setToolTip(QString::fromUtf8(hint));
    b->setAutoRaise(true);
    b->setFixedSize(System_Button, System_Button - 4);
    return b;
}

Qt::CursorShape Cursor_Shape(TSizing_Cursor c)
{
    switch (c) {
    case TSizing_Cursor::North_South: return Qt::SizeVerCursor;
    case TSizing_Cursor::West_East: return Qt::SizeHorCursor;
    // Qt's forward diagonal cursor slants from top left to bottom right, so it serves the
    // north-west and south-east corners; the backward one serves the other two.
    case TSizing_Cursor::NW_SE: return Qt::SizeFDiagCursor;
    case TSizing_Cursor::NE_SW: return Qt::SizeBDiagCursor;
    case TSizing_Cursor::Unchanged: break;
    }
    return Qt::ArrowCursor;
}

}  // namespace

// Walks the windows in the outer loop and looks up the widget for each, so the result follows the
// window order and not that of topLevelWidgets. A widget whose native window has not been made yet
// matches nothing and is left out. The type test keeps out menus, tool tips and the ghost
// rectangle.
QList<QWidget*> Program_Forms()
{
    QList<QWidget*> forms;
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWindow* window : QGuiApplication::topLevelWindows())
        for (QWidget* w : widgets)
            if (w->windowHandle() == window && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
                forms.append(w);
    return forms;
}

TBase_Form::TBase_Form(QWidget* Parent) : QWidget(Parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName("Base_Form");
    setMinimumSize(320, 240);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 220, 192));
    setPalette(p);
    // Without tracking, move events would arrive only while a button is held, and the cursor and
    // Corner could not follow the pointer over the sizing band.
    setMouseTracking(true);

    auto* outer = new QVBoxLayout(this);
    Size_Panel = new QWidget(this);
    Size_Panel->setObjectName("Size_Panel");
    Size_Panel->setAutoFillBackground(true);
    // The application palette stops the panel from inheriting the form's green, which therefore
    // shows in the band around it.
    Size_Panel->setPalette(QApplication::palette());
    outer->addWidget(Size_Panel);
    auto* inner = new QVBoxLayout(Size_Panel);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);

    Title_Panel = new QWidget(Size_Panel);
    Title_Panel->setObjectName("Title_Panel");
    Title_Panel->setFixedHeight(Title_Height);
    inner->addWidget(Title_Panel);
    Logo = new QLabel(Title_Panel);
    Logo->setObjectName("Logo");
    Logo->setGeometry(0, 0, 70, Title_Height);
    Logo->setScaledContents(true);
    Logo->setToolTip(Q(Read_Opt_String("SYS", "MAKER_CONTACT", Default_Maker_Contact)));
    Primary_Title = new QLabel(Title_Panel);
    Primary_Title->setObjectName("Primary_Title");
    QFont big = Primary_Title->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    Primary_Title->setFont(big);
    Secondary_Title = new QLabel(Title_Panel);
    Secondary_Title->setObjectName("Secondary_Title");
    Secondary_Title->setToolTip("Date that this version was compiled.");

    OpsControl = new QStackedWidget(Title_Panel);
    OpsControl->setObjectName("OpsControl");
    LauncherOps = Ops_Page(OpsControl, "LauncherOps");
    LauncherOps->setWindowTitle("Launcher_Page");
    Settings_Button = Ops_Button(LauncherOps, "Settings_Button", "Settings");
    Example_Button = Ops_Button(LauncherOps, "Example_Button", "Example");
    Add_To_Favorites_Button = Ops_Button(LauncherOps, "Add_To_Favorites_Button", "Favorites ");
    Playlist_Button = Ops_Button(LauncherOps, "Playlist_Button", "Playlist");
    Video_Button = Ops_Button(LauncherOps, "Video_Button", "Video");
    Clear_Button = Ops_Button(LauncherOps, "Clear_Button", "Clear");
    Launcher_Help = Ops_Button(LauncherOps, "Launcher_Help", "Help");
    Launcher_Help->hide();
    MainOps = Ops_Page(OpsControl, "MainOps");
    Favorites_Button = Ops_Button(MainOps, "Favorites_Button", "Favorites");
    Help_Button = Ops_Button(MainOps, "Help_Button", "Help");
    Folivan_Button = Ops_Button(MainOps, "Folivan_Button", "Report", "Execute page-layout program (Folivan).");
    Zembra2D_Button = Ops_Button(MainOps, "Zembra2D_Button", "Plot2D", "Execute 2-D display program (Zembra2D).");
    Zembra3D_Button = Ops_Button(MainOps, "Zembra3D_Button", "Plot3D", "Execute 3-D display program (Zembra3D).");
    Search_Button = Ops_Button(MainOps, "Search_Button", "Search");
    Setup_Button = Ops_Button(MainOps, "Setup_Button", "Setup");
    Window_Button = Ops_Button(MainOps, "Window_Button", "Window");
    How_To_Button = Ops_Button(MainOps, "How_To_Button", "How-To");
    How_To_Popup = new QMenu(this);
    How_To_Popup->setObjectName("How_To_Popup");
    How_To_Popup->addAction("Textual Listing (Expanding/Collapsing Topic Outline)");
    How_To_Popup->addAction("Graphical Listing (Thumbnails Grouped by Topic)");
    How_To_Button->setMenu(How_To_Popup);
    How_To_Button->setPopupMode(QToolButton::InstantPopup);
    Knowledge_Base_Panel = new QWidget(MainOps);
    Knowledge_Base_Panel->setObjectName("Knowledge_Base_Panel");
    auto* kb = new QVBoxLayout(Knowledge_Base_Panel);
    kb->setContentsMargins(0, 0, 0, 0);
    Knowledge_Base_Label = new QLabel("Knowledge\nBase", Knowledge_Base_Panel);
    Knowledge_Base_Label->setObjectName("Knowledge_Base_Label");
    Knowledge_Base_Label->setAlignment(Qt::AlignCenter);
    // A QLabel has no clicked signal, so eventFilter turns the mouse release into a click.
    Knowledge_Base_Label->installEventFilter(this);
    kb->addWidget(Knowledge_Base_Label);
    Knowledge_Base_Panel->setFixedWidth(Knowledge_Base_Label->sizeHint().width() + 4);
    MainOps->layout()->addWidget(Knowledge_Base_Panel);
    // The first page added becomes the current one and emits currentChanged. That signal is
    // connected further down on purpose of order: Adjust_Ops uses System_Panel, which is still
    // null here.
    OpsControl->addWidget(LauncherOps);
    OpsControl->addWidget(MainOps);

    System_Panel = new QWidget(Title_Panel);
    System_Panel->setObjectName("System_Panel");
    Minimize_Button = System_Button_Of(System_Panel, "Minimize_Button", QStyle::SP_TitleBarMinButton,
                                       "Minimize this form to icon button within Windows Taskbar.");
    Maximize_Button = System_Button_Of(System_Panel, "Maximize_Button", QStyle::SP_TitleBarMaxButton,
                                       "Maximize this form to fill entire screen.");
    Close_Button = System_Button_Of(System_Panel, "Close_Button", QStyle::SP_TitleBarCloseButton, "Close Vantrel.");
    Minimize_Button->move(0, 0);
    Maximize_Button->move(System_Button, 0);
    Close_Button->move(2 * System_Button, 0);
    Layout_Button = new QToolButton(System_Panel);
    Layout_Button->setObjectName("Layout_Button");
    Layout_Button->setText("Layout");
    Layout_Button->setPopupMode(QToolButton::InstantPopup);
    Layout_Button->setGeometry(0, System_Button - 4, 3 * System_Button, Title_Height - System_Button + 4);
    System_Panel->setFixedSize(3 * System_Button, Title_Height);

    Layout_Popup = new QMenu(this);
    Layout_Popup->setObjectName("Layout_Popup");
    const std::pair<const char*, const char*> arrangements[] = {
        {"Stretch", "Stretch this form to fill all screens."},
        {"Tile", "Tile all open forms into matrix."},
        {"Cascade", "Cascade all open forms."},
        {"Horizontal", "Tile all open forms horizontally."},
        {"Vertical", "Tile all open forms vertically."},
    };
    // Runs parallel to the captions above: entry i of one belongs to entry i of the other, and the
    // loop's count of 5 must match both.
    const TArrange_Kind kinds[] = {TArrange_Kind::Stretch, TArrange_Kind::Tile, TArrange_Kind::Cascade,
                                   TArrange_Kind::Horizontal, TArrange_Kind::Vertical};
    for (int i = 0; i < 5; ++i) {
        QAction* a = Layout_Popup->addAction(arrangements[i].first);
        a->setToolTip(arrangements[i].second);
        a->setStatusTip(arrangements[i].second);
        // The handler captures this copy by value, since the array is gone by the time an item is
        // chosen.
        const TArrange_Kind kind = kinds[i];
        connect(a, &QAction::triggered, this, [this, kind] { Arrange(kind); });
    }
    // Separators and the save submenu's own action go into the list too, so that hiding the list
    // in Initialize_Base_Form leaves no stray parts of this group behind.
    Layout_Sub_Items << Layout_Popup->addSeparator() << Layout_Popup->addAction("Default Tab Layout")
                     << Layout_Popup->addSeparator();
    for (int i = 1; i <= 5; ++i) Layout_Sub_Items << Layout_Popup->addAction("Layout #" + QString::number(i));
    Layout_Sub_Items << Layout_Popup->addSeparator();
    QMenu* save = Layout_Popup->addMenu("Save Current Layout");
    for (int i = 1; i <= 5; ++i) save->addAction("Save Current Configuration as Layout #" + QString::number(i) + " ");
    Layout_Sub_Items << save->menuAction();
    Layout_Popup->addSeparator();
    Layout_Sub_Items << Layout_Popup->addAction("Close Sub-Menus");
    Layout_Button->setMenu(Layout_Popup);

    Base_Form_Panel = new QWidget(Size_Panel);
    Base_Form_Panel->setObjectName("Base_Form_Panel");
    auto* content = new QVBoxLayout(Base_Form_Panel);
    content->setContentsMargins(0, 0, 0, 0);
    // The stretch factor gives the content all spare height; the title and bottom strips have
    // fixed heights.
    inner->addWidget(Base_Form_Panel, 1);

    Basal_Panel = new QWidget(Size_Panel);
    Basal_Panel->setObjectName("Basal_Panel");
    Basal_Panel->setFixedHeight(Basal_Height);
    auto* basal = new QHBoxLayout(Basal_Panel);
    basal->setContentsMargins(0, 0, 0, 0);
    LL_Maximize_Button = new QToolButton(Basal_Panel);
    LL_Maximize_Button->setObjectName("LL_Maximize_Button");
    LL_Maximize_Button->setToolTip("Maximize Form");
    LL_Maximize_Button->setFixedSize(Basal_Height, Basal_Height);
    Copyright_Panel = new QLabel(Basal_Panel);
    Copyright_Panel->setObjectName("Copyright_Panel");
    Copyright_Panel->setAlignment(Qt::AlignCenter);
    LR_Maximize_Button = new QToolButton(Basal_Panel);
    LR_Maximize_Button->setObjectName("LR_Maximize_Button");
    LR_Maximize_Button->setToolTip("Maximize Form");
    LR_Maximize_Button->setFixedSize(Basal_Height, Basal_Height);
    basal->addWidget(LL_Maximize_Button);
    basal->addWidget(Copyright_Panel, 1);
    basal->addWidget(LR_Maximize_Button);
    inner->addWidget(Basal_Panel);

    Debug_Panel = new QLabel("Development Version", Size_Panel);
    Debug_Panel->setObjectName("Debug_Panel");
    Debug_Panel->setAlignment(Qt::AlignCenter);
    inner->addWidget(Debug_Panel);

    connect(Minimize_Button, &QToolButton::clicked, this, [this] { Minimize(); });
    for (QToolButton* b : {Maximize_Button, LL_Maximize_Button, LR_Maximize_Button})
        connect(b, &QToolButton::clicked, this, [this] { Toggle_Form_Size(); });
    connect(Close_Button, &QToolButton::clicked, this, [this] { Close_Form(); });
    connect(OpsControl, &QStackedWidget::currentChanged, this, [this] { Adjust_Ops(); });
    // An event filter sees only the object it is installed on, so the logo, the titles and both
    // button pages need it as well as the title panel they cover. The buttons are left out and
    // keep their own clicks.
    for (QWidget* w : {Title_Panel, static_cast<QWidget*>(Logo), static_cast<QWidget*>(Primary_Title),
                       static_cast<QWidget*>(Secondary_Title), LauncherOps, MainOps})
        w->installEventFilter(this);

    // Has no parent, so it is a window of its own that can be drawn in screen coordinates beyond
    // the form's edges. The destructor must therefore delete it.
    fGhost = new QRubberBand(QRubberBand::Rectangle);
    Set_Maximize_Image(TIconModule::Maximize_Look);
    // During construction a virtual call reaches this class's version, even if a descendant
    // overrides it.
    Form_Create();
}

TBase_Form::~TBase_Form() { delete fGhost; }

void TBase_Form::Form_Create()
{
    setFont(QApplication::font());
    // The margin leaves a strip of the form that Size_Panel does not cover; that strip is the
    // sizing band.
    layout()->setContentsMargins(Sizing_Band, Sizing_Band, Sizing_Band, Sizing_Band);
    layout()->setSpacing(0);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    Debug_Panel->hide();
    Mouse_Down = false;
}

// Runs in a fixed order: the descendant's stored placement is loaded first, then texts, content,
// button strip and icon are set, and the measurements that depend on them come last.
// Descendant_Panel and Ops_Page may be null, and a negative Icon_Number means no icon.
void TBase_Form::Initialize_Base_Form(QWidget* Descendant_Panel, int A_Primary_Title_Left, const std::string& A_Primary_Title,
                                      const std::string& A_Primary_Hint, int A_Secondary_Title_Left,
                                      int A_Secondary_Title_Top, const std::string& A_Secondary_Title,
                                      const std::string& A_Secondary_Hint, const std::string& Copyright_String,
                                      int Icon_Number, bool Show_Layout_SubForms, bool Ops_Visible, int Ops_Width,
                                      QWidget* Ops_Page)
{
    Load_Form_Attributes();
    Primary_Title->setText(Q(A_Primary_Title));
    Primary_Title->setToolTip(Q(A_Primary_Hint));
    Primary_Title->adjustSize();
    setWindowTitle(Q(A_Primary_Title));
    Secondary_Title->setText(Q(A_Secondary_Title));
    Secondary_Title->setToolTip(Q(A_Secondary_Hint));
    Secondary_Title->adjustSize();
    Secondary_Title->move(A_Secondary_Title_Left, A_Secondary_Title_Top);
    if (!Show_Layout_SubForms)
        for (QAction* a : Layout_Sub_Items) a->setVisible(false);
    // A lone primary title sits at y 3; with a secondary title it moves up to -3.
    Primary_Title->move(A_Primary_Title_Left, A_Secondary_Title.empty() ? 3 : -3);
    if (Descendant_Panel) {
        // The form becomes the parent, so the panel is destroyed together with it.
        Descendant_Panel->setParent(Base_Form_Panel);
        Base_Form_Panel->layout()->addWidget(Descendant_Panel);
    }
    OpsControl->setVisible(Ops_Visible);
    OpsControl->setFixedWidth(std::max(0, Ops_Width));
    // LauncherOps is the current page after construction, so asking for it emits no signal and
    // Ops_Width stays in force. Switching to MainOps emits currentChanged, and Adjust_Ops replaces
    // Ops_Width with the measured width.
    if (Ops_Page) OpsControl->setCurrentWidget(Ops_Page);
    // Covers a MainOps that was already current, when no signal would come.
    if (Ops_Page == MainOps) Adjust_Ops();

    if (Icon_Number < 0) {
        // The logo keeps the 70-pixel width from the constructor here, so the title starts at 73,
        // three pixels past it.
        Primary_Title->move(73, Primary_Title->y());
    } else if (!IconList().Has(Icon_Number)) {
        Show_Message("Error: Unable to retrieve application icon.");
    } else {
        const QImage bitmap = IconList().Bitmap(Icon_Number).toImage();
        std::unique_ptr<QImage> icon;
        // A false result and an empty pointer both count as failure. The exception leaves the rest
        // of the set-up undone, including the first value of F_Previous_Rect.
        if (!Bitmap_To_Icon_Logged(&bitmap, icon) || !icon) throw Exception("Zapper TBitmap-to-TIcon conversion failed.");
        setWindowIcon(QIcon(QPixmap::fromImage(*icon)));
        // White shows the title bar through the logo.
        QImage logo = bitmap.convertToFormat(QImage::Format_ARGB32);
        // The mask ignores alpha and matches pure white only: 0xFFFFFFFF becomes 0, fully
        // transparent, while 0xFFFEFFFF stays. This has to come before the smooth scaling, which
        // blends edge pixels into near-whites that the test would miss.
        for (int y = 0; y < logo.height(); ++y)
            for (int x = 0; x < logo.width(); ++x)
                if ((logo.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) logo.setPixel(x, y, 0);
        Logo->setFixedSize(32, 32);
        Logo->setPixmap(QPixmap::fromImage(logo).scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    F_Previous_Rect = Bounds();
    Copyright_Panel->setText(Q(Copyright_String));
    Place_Title_Controls();
    Playlist_Button->setVisible(true);
    // The new minimum can enlarge the form, so the check for a visible position comes after it.
    Keep_Title_And_Content_Shown();
    Move_Form_If_Necessary();
}

// Works from the right end: in a panel 788 wide the system panel, 72 wide, starts at 716, and a
// strip of 200 starts at 716 - 1 - 200 = 515. The strip's width must be set beforehand.
void TBase_Form::Place_Title_Controls()
{
    const int w = Title_Panel->width();
    System_Panel->move(w - System_Panel->width(), 0);
    OpsControl->setGeometry(System_Panel->x() - 1 - OpsControl->width(), 0, OpsControl->width(), Title_Height);
}

void TBase_Form::Keep_Title_And_Content_Shown()
{
    // The titles, the buttons beside them and the system buttons side by side; below them the
    // content at its own minimum (the page tree and its buttons), which the form's fixed
    // minimum would otherwise override.
    int titles = Primary_Title->x() + Primary_Title->sizeHint().width();
    if (!Secondary_Title->text().isEmpty())
        titles = std::max(titles, Secondary_Title->x() + Secondary_Title->sizeHint().width());
    // isHidden tells whether the widget itself was hidden, so the sum is also right before the
    // form is first shown, when isVisible would be false for all its children. The extra pixel is
    // the gap left by Place_Title_Controls.
    const int ops = OpsControl->isHidden() ? 0 : OpsControl->width() + 1;
    const QMargins m = layout() ? layout()->contentsMargins() : QMargins();
    const int width = m.left() + titles + 8 + ops + System_Panel->width() + m.right();
    const int content = Base_Form_Panel->layout() ? Base_Form_Panel->layout()->minimumSize().height() : 0;
    const int height = m.top() + Title_Height + content + (Basal_Panel->isHidden() ? 0 : Basal_Height) +
                       (Debug_Panel->isHidden() ? 0 : Debug_Panel->sizeHint().height()) + m.bottom();
    // With margins of 6, a title ending at 273, no strip and the 72-pixel system panel, the width
    // is 6 + 273 + 8 + 0 + 72 + 6 = 365. With content of 300 and the debug label hidden, the
    // height is 6 + 43 + 300 + 16 + 6 = 371. Smaller sums fall back to 320 x 240.
    setMinimumSize(std::max(320, width), std::max(240, height));
}

TRect TBase_Form::Bounds() const { return To_TRect(geometry()); }

void TBase_Form::Set_Bounds(const TRect& r) { setGeometry(To_QRect(r)); }

// Without any screen the form's own bounds are returned, so enlarging then leaves it as it is.
TRect TBase_Form::Work_Area() const
{
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? To_TRect(s->availableGeometry()) : Bounds();
}

// The index is kept and published as a property even when the list has no such image; the button
// then keeps its present icon.
void TBase_Form::Set_Maximize_Image(int Index)
{
    fMaximize_Image = Index;
    Maximize_Button->setProperty("ImageIndex", Index);
    if (IconList().Has(Index)) Maximize_Button->setIcon(QIcon(IconList().Bitmap(Index)));
}

void TBase_Form::Close_Form()
{
    // The hook runs before close() so that a descendant can still read the open form's placement.
    Save_Form_Attributes();
    close();
}

// The main window takes the program's other forms down with it; another form minimises alone.
// Hidden forms are skipped because showMinimized would also show them.
void TBase_Form::Minimize()
{
    if (Main_Window() == this) {
        for (QWidget* w : Program_Forms())
            if (w->isVisible()) w->showMinimized();
        return;
    }
    showMinimized();
}

void TBase_Form::Toggle_Form_Size()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (Maximized) {
        Set_Bounds(F_Previous_Rect);
        Set_Maximize_Image(TIconModule::Maximize_Look);
        Maximized = false;
    } else {
        F_Previous_Rect = Bounds();
        // The flag must be set before the bounds change. The resize runs Form_Resize, which copies
        // the current bounds into F_Previous_Rect while Maximized is false and would overwrite the
        // rectangle just stored.
        Maximized = true;
        Set_Bounds(Work_Area());
        Set_Maximize_Image(TIconModule::Restore_Look);
    }
    QApplication::restoreOverrideCursor();
}

void TBase_Form::Restore_Previous_Position()
{
    Set_Bounds(F_Previous_Rect);
    Set_Maximize_Image(TIconModule::Maximize_Look);
}

// Derives the state from the bounds: a form enlarged to 1920 x 1040 and then resized to 1900 x
// 1040 no longer equals the work area, so it counts as normal and its new bounds become the ones
// to restore.
void TBase_Form::Form_Resize()
{
    if (!(Bounds() == Work_Area())) Maximized = false;
    if (!Maximized) F_Previous_Rect = Bounds();
}

void TBase_Form::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Place_Title_Controls();
    Form_Resize();
}

void TBase_Form::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    // While the window system does the moving, fTitle_Drag is false and eventFilter's release
    // branch does not store the restore rectangle, so it is stored here with each move.
    if (fSystem_Move) {
        F_Previous_Rect = Bounds();
        Set_Maximize_Image(TIconModule::Maximize_Look);
    }
}

void TBase_Form::Drag(const QPoint& Global_Press)
{
    // startSystemMove returns false where the platform cannot do it, and a form without a native
    // window has no handle to ask. Both lead to our own drag.
    fSystem_Move = windowHandle() && windowHandle()->startSystemMove();
    if (!fSystem_Move) {
        // No move loop from the window system: the window follows the pointer itself.
        fTitle_Drag = true;
        fDrag_Start = Global_Press;
        fDrag_Origin = pos();
    }
    Set_Maximize_Image(TIconModule::Maximize_Look);
}

TRect TBase_Form::On_Form_Moving(const TRect& Proposed) const { return Limit_Moving_Rect(Proposed, To_TRect(Desktop_Rect())); }

// Leaves the form alone if no work area is known or it already counts as visible; otherwise it
// goes into the first area in the list.
void TBase_Form::Move_Form_If_Necessary()
{
    const std::vector<TRect> areas = Work_Areas();
    if (areas.empty() || Visible_On_Monitors(Bounds(), areas)) return;
    Set_Bounds(Move_Into_Work_Area(Bounds(), areas.front()));
}

void TBase_Form::Adjust_Ops()
{
    int sum = 0;
    auto count = [&](QWidget* w) {
        // Each shown widget counts with its width plus 4, one gap more than the row needs: widths
        // 50 and 40 give 54 + 44 = 98, where the row takes 94.
        if (!w->isHidden()) sum += w->width() + 2 * Ops_Button_Margin;
    };
    if (OpsControl->currentWidget() == LauncherOps) {
        for (QWidget* w : {Settings_Button, Example_Button, Add_To_Favorites_Button, Playlist_Button, Video_Button,
                           Clear_Button, Help_Button})
            count(w);
    } else if (QWidget* page = OpsControl->currentWidget()) {
        // Direct children only, because the label inside Knowledge_Base_Panel would otherwise be
        // counted along with its panel.
        for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) count(w);
    }
    // The width comes first, since both calls below read it.
    OpsControl->setFixedWidth(sum);
    Place_Title_Controls();
    Keep_Title_And_Content_Shown();
}

// Stretch concerns this form alone and spans the whole desktop. The other kinds place the
// participating forms within the primary screen's work area, with the main window in the first
// slot.
void TBase_Form::Arrange(TArrange_Kind Kind)
{
    if (Kind == TArrange_Kind::Stretch) {
        setGeometry(Desktop_Rect());
        return;
    }
    QScreen* primary = QGuiApplication::primaryScreen();
    const TRect area = primary ? To_TRect(primary->availableGeometry()) : Bounds();
    const QList<QWidget*> forms = Program_Forms();
    QList<QWidget*> taking_part;
    for (QWidget* w : forms)
        if (Takes_Part_In_Arrange(w->objectName().toStdString())) {
            taking_part.append(w);
            // A minimised or enlarged window has to return to the normal state before it can take
            // the geometry given below.
            w->setWindowState(Qt::WindowNoState);
        }
    const int n = static_cast<int>(taking_part.size());
    if (n == 1) {
        taking_part.front()->setWindowState(Qt::WindowMaximized);
        return;
    }
    QWidget* anchor = nullptr;
    for (QWidget* w : forms)
        if (Is_Main_Window_Name(w->objectName().toStdString())) anchor = w;
    // With no main window among the forms, the messages list what was found and the first form
    // takes its place. An empty list ends here, before front() is called on it.
    if (!anchor) {
        Show_Message("Impossible " + std::to_string(forms.size()));
        for (int i = 0; i < forms.size(); ++i) Show_Message(std::to_string(i) + " " + forms[i]->objectName().toStdString());
        if (forms.isEmpty()) return;
        anchor = forms.front();
    }
    // The anchor gets slot 0 even if it is not among the participants, so three participants and a
    // separate anchor make four slots.
    QList<QWidget*> order{anchor};
    for (QWidget* w : taking_part)
        if (w != anchor) order.append(w);
    const bool placed = Arrange_Windows(Kind, area, static_cast<int>(order.size()), [&](int i, const TRect& r) {
        order[i]->setGeometry(To_QRect(r));
        // Reports the geometry the window really took, which can differ from the request: a form
        // with a 320 x 240 minimum does not shrink to 300 x 200.
        return To_TRect(order[i]->geometry());
    });
    if (!placed) {
        Show_Message(Tiling_Limit_Message);
        return;
    }
    // Cascaded windows overlap, so they are raised in turn and the last in the list ends on top.
    if (Kind == TArrange_Kind::Cascade)
        for (QWidget* w : taking_part) {
            w->show();
            w->raise();
        }
}

void TBase_Form::Show_Knowledge_Base()
{
    Open_Web_Address(Knowledge_Base_Address(), "KNOWLEDGE_BASE_ADDRESS");
}

// Corner is not worked out here. It keeps the value from the last move without a button, which
// fixes the edge or corner for the whole drag.
void TBase_Form::On_Mouse_Down(const QPoint&)
{
    Mouse_Down = true;
    fDragged_Since_Press = false;
    Size_Rect = Bounds();
}

void TBase_Form::On_Mouse_Move(const QPoint& Client, const QPoint& Global, bool Pressed)
{
    if (!Pressed || !Mouse_Down) {
        Corner = Corner_At(Client.x(), Client.y(), width(), height());
        const TSizing_Cursor c = Corner_Cursor(Corner);
        if (c != TSizing_Cursor::Unchanged) setCursor(Cursor_Shape(c));
        return;
    }
    // Works on Size_Rect in screen coordinates, starting from the bounds stored at the press. The
    // form itself keeps its size until the release; meanwhile just the ghost follows.
    Drag_Corner(Size_Rect, Corner, Global.x(), Global.y());
    F_Pending_Bounds = Size_Rect;
    fGhost->setGeometry(To_QRect(F_Pending_Bounds));
    fGhost->show();
    F_Last_Ghost_Rect = F_Pending_Bounds;
    F_Ghost_Drawn = true;
    fDragged_Since_Press = true;
}

void TBase_Form::On_Mouse_Up()
{
    Mouse_Down = false;
    if (F_Ghost_Drawn) {
        fGhost->hide();
        F_Ghost_Drawn = false;
    }
    // A press without a drag leaves the bounds as they are.
    if (fDragged_Since_Press) Set_Bounds(Released_Bounds(F_Pending_Bounds));
    fDragged_Since_Press = false;
    layout()->activate();
    Size_Panel->update();
}

void TBase_Form::On_Mouse_Leave() { unsetCursor(); }

void TBase_Form::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) On_Mouse_Down(e->position().toPoint());
    QWidget::mousePressEvent(e);
}

void TBase_Form::mouseMoveEvent(QMouseEvent* e)
{
    // A move event reports no single button of its own, so the held state is read from buttons().
    On_Mouse_Move(e->position().toPoint(), e->globalPosition().toPoint(), (e->buttons() & Qt::LeftButton) != 0);
    QWidget::mouseMoveEvent(e);
}

void TBase_Form::mouseReleaseEvent(QMouseEvent* e)
{
    // Mouse_Down excludes a release whose press did not come through On_Mouse_Down.
    if (e->button() == Qt::LeftButton && Mouse_Down) On_Mouse_Up();
    QWidget::mouseReleaseEvent(e);
}

void TBase_Form::leaveEvent(QEvent* e)
{
    On_Mouse_Leave();
    QWidget::leaveEvent(e);
}

// Returning true consumes the event; what is not handled here goes on to the base class or to the
// watched widget.
bool TBase_Form::eventFilter(QObject* watched, QEvent* event)
{
    // The title panel takes its width from the layout after the form's own resize (later still
    // while the form is hidden): the buttons at its right end follow it there.
    if (watched == Title_Panel && event->type() == QEvent::Resize) Place_Title_Controls();
    if (watched == Knowledge_Base_Label) {
        if (event->type() == QEvent::MouseButtonRelease) Show_Knowledge_Base();
        // The press is consumed too. Left alone, it would pass up to MainOps, where this same
        // filter would start a title drag.
        return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() != Qt::LeftButton) break;
        fSystem_Move = false;
        Drag(m->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseMove:
        if (fTitle_Drag) {
            auto* m = static_cast<QMouseEvent*>(event);
            // Measured from the start of the drag in screen coordinates, because local ones shift
            // as the form moves. With origin (100, 80), press (500, 90) and pointer (520, 95), the
            // form goes to (120, 85). Limiting one step does not disturb the next.
            const QPoint to = fDrag_Origin + (m->globalPosition().toPoint() - fDrag_Start);
            const TRect moved = On_Form_Moving(Rect_Of(to.x(), to.y(), width(), height()));
            move(moved.Left, moved.Top);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (fTitle_Drag) {
            fTitle_Drag = false;
            // A plain move does not run Form_Resize, so the restore rectangle is taken here, once
            // the drag ends.
            F_Previous_Rect = Bounds();
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
        // A double click on the button pages does not toggle the size.
        if (watched != LauncherOps && watched != MainOps) {
            // Ends our own drag first; otherwise the next release would store the toggled bounds
            // as the ones to restore.
            fTitle_Drag = false;
            Toggle_Form_Size();
            return true;
        }
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}
