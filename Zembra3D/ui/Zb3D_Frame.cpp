/*
 * Hosts the 3D view as a Qt widget: it builds the tool bar, the splitter with GL panel and scene
 * tree, and the status bar, and turns their signals and events into calls of the view code it
 * inherits. Hooks such as Show_Tool and Start_Spin_Timer carry state the other way, into buttons,
 * boxes and timers. The constructor builds the widgets, InitZembra3D then loads the settings and
 * attaches the paint callback, and FrmClose saves and shuts down once. Windows supplied from
 * elsewhere are reached through one shared table of callbacks.
 */
#include "Zembra3D/ui/Zb3D_Frame.h"

#include "Zembra3D/GL_Capabilities.h"
#include "Zembra3D/Zb3D_Fonts.h"
#include "Zembra3D/Viewer_Layout.h"
#include "Zembra3D/Zb3D_Settings_Store.h"
#include "Zembra3D/ui/Compass_Dialog.h"
#include "Zembra3D/ui/Custom_View_Dialog.h"
#include "Zembra3D/ui/Dimension_Dialog.h"
#include "Zembra3D/ui/GLBitmap.h"
#include "Zembra3D/ui/GLPanel.h"
#include "Zembra3D/ui/Lighting_Dialog.h"
#include "Zembra3D/ui/Spin_Dialog.h"
#include "Zembra3D/ui/Scene_Tree_Widget.h"
#include "platform/Dialogs.h"
#include "commands/ui/Help_Menus.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <GL/gl.h>

#include <cmath>
#include <vector>

// One table for the whole program, made on the first call. A callback may be unset, so the callers
// here test it before use and then throw, log or fall back.
TZb3D_Window_Services& Zb3D_Window_Services()
{
    static TZb3D_Window_Services services;
    return services;
}

namespace {

// For the status row: a plain button without an action, so its users connect to clicked.
QToolButton* Tool(QWidget* parent, QLayout* row, const char* caption, const char* hint)
{
    auto* b = new QToolButton(parent);
    b->setText(QString::fromUtf8(caption));
    b->setToolTip(QString::fromUtf8(hint));
    row->addWidget(b);
    return b;
}

// For the tool bar: the button comes from an action, so its users connect to the action's
// triggered signal, which also works from the bar's extension menu.
QToolButton* Tool(TZb3DFrm* f, const char* caption, const char* hint)
{
    return f->Add_Tool(QString::fromUtf8(caption), QString::fromUtf8(hint));
}

// Buttons other than right and middle, the extra side buttons included, count as left.
TMouse_Button Button_Of(Qt::MouseButton b)
{
    return b == Qt::RightButton ? mbRight : b == Qt::MiddleButton ? mbMiddle : mbLeft;
}

}  // namespace

TZb3DFrm::TZb3DFrm(QWidget* parent) : QWidget(parent)
{
    Build_Controls();
    // Needs the finished controls, since tool hooks such as Show_Tool use the button pointers
    // without testing them.
    Change_Tool(vtSpin);
}

TZb3DFrm::~TZb3DFrm()
{
    // The flags and callbacks are cleared before anything is destroyed, so that a late paint or
    // timer tick does not enter a half-destroyed frame.
    CloseInProgress = true;
    Ready = false;
    Locked = true;
    Panel->FOnPaint = nullptr;
    Panel->FOnInit = nullptr;
    SpinTimer->stop();
    Timer->stop();
    // The widget tree points into the node tree, which goes with the view before the widgets.
    delete Scene_Tree;
    // Methods such as Tree_Changed and Show_Flash_State test this pointer, so it must not keep the
    // freed address.
    Scene_Tree = nullptr;
}

void TZb3DFrm::Build_Controls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Outside a main window the bar lists what does not fit in its extension menu, so the
    // frame is never wider than its first entry and that menu's button.
    Tool_Bar = new QToolBar(this);
    Tool_Bar->setMovable(false);
    Tool_Bar->setFloatable(false);
    Tool_Bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    outer->addWidget(Tool_Bar);
    Build_File_Controls();
    Build_Edit_Commands();
    Build_Animation_Commands();
    // The two input boxes have no form in the bar's extension menu, which takes what does not
    // fit from the bar's end: they come before the tools, which have one, so that a window of
    // a usual width (1280 pixels) shows them, each as wide as its values need.
    VExagEd = new QLineEdit(this);
    VExagEd->setToolTip("Set vertical exaggeration.");
    VExagEd->setFixedWidth(VExagEd->fontMetrics().horizontalAdvance("00000.00") + 16);
    Tool_Bar->addWidget(VExagEd);
    Zoom_Combo = new QComboBox(this);
    Zoom_Combo->setEditable(true);
    // The order matters: the index of a chosen item is what Apply_Zoom_Box passes on.
    Zoom_Combo->addItems({"400%", "200%", "100%", "50%", "+(1.5X)", "-(0.75X)"});
    // The combo box's own completer would finish typed text from the list, turning a typed 1 into
    // 100%.
    Zoom_Combo->setCompleter(nullptr);
    Zoom_Combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Tool_Bar->addWidget(Zoom_Combo);
    Spin_Button = Tool(this, "Rotate", "Rotate and tilt the diagram.");
    Pan_Button = Tool(this, "Pan/Move", "Move diagram around workspace.");
    Zoom_In_Button = Tool(this, "Zoom In", "Zoom in.");
    Zoom_Out_Button = Tool(this, "Zoom Out", "Zoom out.");
    Color_Pick_Button = Tool(this, "Pick Color", "Pick a color from the diagram.");
    X_Rotation_Button = Tool(this, "X-Rotate", "Rotate around the east/west axis.");
    Y_Rotation_Button = Tool(this, "Y-Rotate", "Rotate around the north/south axis.");
    Z_Rotation_Button = Tool(this, "Z-Rotate", "Rotate around the vertical axis.");
    Stretch_Button = Tool(this, "Stretch", "Increase vertical exaggeration.");
    Squish_Button = Tool(this, "Squish", "Decrease vertical exaggeration.");
    Lighting_Button = Tool(this, "Lighting", "Lighting");
    Dimensions_Button = Tool(this, "Size", "Set view dimensions.");
    AngleBtn = Tool(this, "333'/33'", "Bearing/Dip - Click for custom view.");
    const char* dirs[][2] = {{"N", "Elevation view from the north."},   {"S", "Elevation view from the south."},
                             {"E", "Elevation view from the east."},    {"W", "Elevation view from the west."},
                             {"NW", "Oblique view from the northwest."}, {"SW", "Oblique view from the southwest."},
                             {"NE", "Oblique view from the northeast."}, {"SE", "Oblique view from the southeast."}};
    // tag is the position in dirs and all that QuickBtnClick receives, so reordering the table
    // changes which view a button asks for. It is captured by value because the loop variable is
    // gone when the button is clicked.
    for (int tag = 0; tag < 8; ++tag) {
        QToolButton* b = Tool(this, dirs[tag][0], dirs[tag][1]);
        connect(b->defaultAction(), &QAction::triggered, this, [this, tag] { QuickBtnClick(tag); });
    }
    QToolButton* plan = Tool(this, "Plan", "Plan view from above.");
    connect(plan->defaultAction(), &QAction::triggered, this, [this] {
        Rotation_From_Angles(Angle, 180, 90);
        Render();
    });
    Help_Button = Tool(this, "Help", "Help");
    Set_Tool_Menu(Help_Button,
                  Build_Help_Popup(Help_Button, {"Overview", "zb3d_overview.htm", "Introduction", "VT_Zembra3D_Intro.mp4",
                                                 "Digitizing in Zembra3D", "Digitizing_In_Zembra3D.mp4", "About",
                                                 "ZB3D.ABOUT"}));
    Build_Export_Actions();

    Split = new QSplitter(Qt::Horizontal, this);
    outer->addWidget(Split, 1);
    Panel = new TGLPanel(Split);
    Split->addWidget(Panel);
    auto* tree_panel = new TScene_Tree_Panel(*this, Split);
    Right_Panel = tree_panel;
    // Both widgets belong to the tree panel; the frame keeps plain pointers to them as shortcuts.
    Scene_Tree = tree_panel->Tree;
    File_List = tree_panel->File_List;
    Scene_Tree->On_Modified = [this] { FileModified(); };
    Scene_Tree->On_Repaint = [this] { Invalidate(); };
    // Done here rather than along with the other edit commands, because the tree exists only from
    // this point on.
    Wire_Tree_Edit_Commands();
    // The panel's mouse, wheel, key and resize events arrive in eventFilter from now on.
    Panel->installEventFilter(this);
    Status_Bar = new QWidget(this);
    auto* status = new QHBoxLayout(Status_Bar);
    status->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Status_Bar);
    Status_Text = new QLabel(this);
    // A long line (a file's path) is cut rather than widening the window past the screen.
    Status_Text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Modified_Panel = new QLabel(this);
    status->addWidget(Status_Text, 1);
    status->addWidget(Modified_Panel);
    AutoDraw_Check = new QCheckBox("Autodraw", this);
    AutoDraw_Check->setChecked(true);
    status->addWidget(AutoDraw_Check);
    Render_Button = new QPushButton("Render", this);
    // Matches the ticked Autodraw box. The box is set before its signal is connected, so the
    // handler below does not do this for the initial state.
    Render_Button->setEnabled(false);
    status->addWidget(Render_Button);
    Left_Align_Button = Tool(this, status, "<<", "Scene tree on the left.");
    Right_Align_Button = Tool(this, status, ">>", "Scene tree on the right.");
    for (QToolButton* b : {Left_Align_Button, Right_Align_Button}) b->setCheckable(true);
    // Agrees with the splitter as built, panel first and tree second. The button of the current
    // side is disabled, so a click cannot uncheck it.
    Right_Align_Button->setChecked(true);
    Right_Align_Button->setEnabled(false);
    connect(Left_Align_Button, &QToolButton::clicked, this, [this] { Left_Align_ButtonClick(false); });
    connect(Right_Align_Button, &QToolButton::clicked, this, [this] { Left_Align_ButtonClick(true); });

    // In no layout, so it floats above the other widgets; Show_Loading_Overlay places it.
    LoadingOverlay = new QWidget(this);
    LoadingOverlay->resize(520, 156);
    LoadingOverlay->setAutoFillBackground(true);
    LoadingTitleLabel = new QLabel("Loading diagram...", LoadingOverlay);
    LoadingTitleLabel->setGeometry(20, 22, 480, 36);
    LoadingTitleLabel->setAlignment(Qt::AlignCenter);
    LoadingFileLabel = new QLabel(LoadingOverlay);
    LoadingFileLabel->setGeometry(20, 64, 480, 64);
    LoadingFileLabel->setAlignment(Qt::AlignCenter);
    LoadingFileLabel->setWordWrap(true);
    LoadingOverlay->hide();

    SpinTimer = new QTimer(this);
    Timer = new QTimer(this);
    Timer->setInterval(500);
    ScenePopup = new QMenu(this);
    ScenePopup->addAction("Identify Object", this, [this] { Identify_Object_Menu_Click(); });
    // The popup shares the existing action instead of making its own, so its text and enabled
    // state are the same wherever it appears. The action has to exist by now.
    ScenePopup->addAction(Copy_Image_Action_);

    connect(SpinTimer, &QTimer::timeout, this, [this] { SpinTimerTimer(); });
    connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
    connect(Spin_Button->defaultAction(), &QAction::triggered, this, [this] { Change_Tool(vtSpin); });
    connect(Pan_Button->defaultAction(), &QAction::triggered, this, [this] { Change_Tool(vtPan); });
    connect(Zoom_In_Button->defaultAction(), &QAction::triggered, this, [this] { Change_Tool(vtZoom); });
    connect(Color_Pick_Button->defaultAction(), &QAction::triggered, this, [this] { Change_Tool(vtEyedrop); });
    connect(Zoom_Out_Button->defaultAction(), &QAction::triggered, this, [this] { View_Zoom_Out(); });
    QToolButton* rot[3] = {X_Rotation_Button, Y_Rotation_Button, Z_Rotation_Button};
    for (int axis = 0; axis < 3; ++axis)
        connect(rot[axis]->defaultAction(), &QAction::triggered, this, [this, axis] {
            // A second click on the running axis stops it and returns to the rotate tool.
            const bool running = Spinning() && Spin_Axis_Index == axis;
            // running was worked out beforehand because Stop_Spin_Timer resets Spin_Axis_Index to
            // -1, after which the running axis could no longer be recognised.
            Change_Tool(vtSpin);
            if (running) return;
            // Set before the rotation starts, since Start_Spin_Timer uses it to choose the button
            // to highlight.
            Spin_Axis_Index = axis;
            Rotate_About_Axis(axis);
        });
    connect(AngleBtn->defaultAction(), &QAction::triggered, this, [this] { View_Custom_Action_Execute(); });
    connect(Lighting_Button->defaultAction(), &QAction::triggered, this, [this] { View_Lighting_Action_Execute(); });
    connect(Dimensions_Button->defaultAction(), &QAction::triggered, this, [this] { View_Dimensions_Action_Execute(); });
    connect(Stretch_Button->defaultAction(), &QAction::triggered, this, [this] { Stretch_ButtonClick(); });
    connect(Squish_Button->defaultAction(), &QAction::triggered, this, [this] { Squish_ButtonClick(); });
    connect(VExagEd, &QLineEdit::editingFinished, this, [this] {
        bool ok = false;
        // Read with the user's locale, as Show_VertExag writes it. Text that is not a number is
        // ignored and the exaggeration stays as it was.
        const double v = QLocale().toDouble(VExagEd->text(), &ok);
        if (ok) VExagEdChange(v);
    });
    connect(Zoom_Combo, qOverload<int>(&QComboBox::activated), this, [this](int i) { Apply_Zoom_Box(true, i); });
    // Enter and leaving the box both apply the typed zoom.
    connect(Zoom_Combo->lineEdit(), &QLineEdit::editingFinished, this, [this] { Apply_Zoom_Box(false, -1); });
    // With Autodraw on, the Render button has no use and is disabled.
    connect(AutoDraw_Check, &QCheckBox::toggled, this, [this](bool on) {
        AutoDrawClick(on);
        Render_Button->setEnabled(!on);
    });
    connect(Render_Button, &QPushButton::clicked, this, [this] { Render_ButtonClick(); });
}

// The bar makes the button itself when the action is added, and widgetForAction fetches it. The
// action belongs to the frame and is the button's default action, which the callers connect to.
QToolButton* TZb3DFrm::Add_Tool(const QString& Caption, const QString& Hint, QMenu* Menu)
{
    auto* a = new QAction(Caption, this);
    a->setToolTip(Hint);
    Tool_Bar->addAction(a);
    auto* b = qobject_cast<QToolButton*>(Tool_Bar->widgetForAction(a));
    if (Menu) Set_Tool_Menu(b, Menu);
    return b;
}

void TZb3DFrm::Set_Tool_Menu(QToolButton* Button, QMenu* Menu)
{
    // The action carries the menu, so that the extension menu shows it as a sub-menu.
    Button->defaultAction()->setMenu(Menu);
    // A press opens the menu at once and the button's own action is not triggered.
    Button->setPopupMode(QToolButton::InstantPopup);
}

bool TZb3DFrm::CanInitializeOpenGL() const { return !CloseInProgress && Panel; }

// Call it after construction and before closing; once CloseInProgress is set it does nothing. The
// order counts: settings and GL state first, then the view and layout, then the size, and the
// paint callback near the end, so that no FormPaint runs on a half-prepared view.
void TZb3DFrm::InitZembra3D(bool ResetDim)
{
    if (!CanInitializeOpenGL()) return;
    FCurrDir = Scene_Base_Folder(this);
    dGLObj.CSides = Read_Opt_Int("SYS", "CYLINDER_SIDES", 12);
    CreatePreview = Read_Opt_Bool("ZB3D", "PREVIEWS", false);
    // Stored as a percentage and kept as a fraction: 25 becomes 0.25. Save_Layout_Settings
    // multiplies it back.
    PreviewSz = Read_Opt_Float("ZB3D", "PREVIEW_SIZE", 0) / 100.0;
    fSaved = true;
    // UpdateCaption treats this name as no file at all.
    if (fFileName.empty()) fFileName = "untitled";
    // Without a known screen 32 bits are assumed, which skips the warning.
    if (const int depth = screen() ? screen()->depth() : 32; depth < 16) {
        const std::string d = depth == 1 ? "1 bit (B/W)" : depth == 4 ? "4 bit (16 Colors)"
                              : depth == 8 ? "8 bit (256 Colors)" : std::to_string(depth) + "bit (unknown)";
        Message_Dlg("Your display is set for " + d + " and may not display correctly.\r\n\r\n"
                    "Reset your display to 16, 24 or 32 bit color for better results.",
                    mtWarning, TMsgDlgButtons{mbOK});
    }
    // Kept as a callback because GL calls need a current context, which the panel may not have
    // yet.
    Panel->FOnInit = [this] {
        Init_GL_State();
        auto text = [](GLenum name) {
            // glGetString returns null on failure, and a std::string must not be built from null.
            const GLubyte* s = glGetString(name);
            return std::string(s ? reinterpret_cast<const char*>(s) : "");
        };
        GL_Caption = "Zembra3D17 - " + text(GL_VENDOR) + " - " + text(GL_RENDERER) + " - " + text(GL_VERSION);
    };
    const T3DColor bk = Int_To_3DColor(Background);
    // Set before the paint callback is attached, so the first picture already has the right
    // background.
    Panel->FClearRed = bk.Red, Panel->FClearGreen = bk.Green, Panel->FClearBlue = bk.Blue;
    // A panel shown before this call has its context already: initialise it now.
    if (Panel->Ready() && Make_Current()) Panel->FOnInit();
    if (ResetDim) Reset_View();
    Load_Layout_Settings();
    Load_Axis_Label_Captions();
    OpenGLResize(Panel->width(), Panel->height());
    // From here on the panel's paints reach the view.
    Panel->FOnPaint = [this] { FormPaint(); };
    UpdateCaption();
}

// The button's check state is the one record of the side; there is no separate flag.
bool TZb3DFrm::Tree_Right() const { return Right_Align_Button->isChecked(); }

// Serves both buttons: right tells whether the tree goes to the right of the GL panel.
void TZb3DFrm::Left_Align_ButtonClick(bool right)
{
    // Both widths are measured before the move, because moving the panel changes them.
    const int panel = Panel->width(), total = Split->width();
    // insertWidget moves a widget that is already in the splitter. The GL panel gets stretch 1 and
    // the tree 0, so a wider window enlarges the picture and not the tree.
    Split->insertWidget(right ? 0 : 1, Panel);
    Split->setStretchFactor(right ? 0 : 1, 1);
    Split->setStretchFactor(right ? 1 : 0, 0);
    // A splitter not laid out yet keeps the shares it will get.
    if (panel > 0 && panel < total)
        Split->setSizes(right ? QList<int>{panel, total - panel} : QList<int>{total - panel, panel});
    // With a panel of 700 out of 1000, the sizes are 700 and 300 with the tree on the right, 300
    // and 700 with it on the left.
    Right_Align_Button->setChecked(right);
    Left_Align_Button->setChecked(!right);
    Right_Align_Button->setEnabled(!right);
    Left_Align_Button->setEnabled(right);
}

void TZb3DFrm::Load_Layout_Settings()
{
    const bool right = Read_Opt_Bool("ZB3D", "SCENE_RIGHT", false);
    const int stored = Read_Opt_Int("ZB3D", "OPENGL_WIDTH", 0);
    // The side is settled before the width, as the order of the two sizes depends on it.
    Left_Align_ButtonClick(right);
    const int total = Split->width();
    const int w = Layout_Panel_Width(right, stored, total);
    // A width of 0 or less keeps the shares the splitter already has.
    if (w > 0) Split->setSizes(right ? QList<int>{w, total - w} : QList<int>{total - w, w});
    if (Read_Opt_Bool("ZB3D", "REFERENCE", false) && Scene_Tree)
        if (QTreeWidgetItem* ref = Scene_Tree->Item_Of(Node_At(Reference_Index))) ref->setExpanded(true);
}

void TZb3DFrm::Save_Layout_Settings()
{
    // A frame without its tree (the off-screen renders) has no layout of the user's to keep.
    if (!Right_Panel->isHidden()) {
        const bool right = Tree_Right();
        Write_Opt_Bool(nullptr, "ZB3D", "SCENE_RIGHT", right);
        Write_Opt_Int(nullptr, "ZB3D", "OPENGL_WIDTH", Layout_Stored_Width(right, Panel->width(), Split->width()));
    }
    QTreeWidgetItem* ref = Scene_Tree ? Scene_Tree->Item_Of(Node_At(Reference_Index)) : nullptr;
    // Stored as false when there is no tree or the reference node has no item in it.
    Write_Opt_Bool(nullptr, "ZB3D", "REFERENCE", ref && ref->isExpanded());
    Save_Axis_Label_Captions();
    Write_Opt_Bool(nullptr, "ZB3D", "PREVIEWS", CreatePreview);
    Write_Opt_Real(nullptr, "ZB3D", "PREVIEW_SIZE", PreviewSz * 100);
}

// False while the panel has no context, as before it is first shown. Callers must then make no GL
// calls: InitZembra3D skips its GL set-up and Render_For_Export returns an empty image.
bool TZb3DFrm::Make_Current()
{
    if (!Panel->context()) return false;
    Panel->makeCurrent();
    return Scene_GL_Current();
}

void TZb3DFrm::Invalidate() { Panel->update(); }

// Draws the scene in tiles no larger than GL allows and joins them in one image. An empty Size
// means the panel's own size in device pixels: 800 x 600 at a ratio of 1.5 gives 1200 x 900. The
// result is a null image without a context or when no tile layout can be found.
QImage TZb3DFrm::Render_For_Export(QSize Size)
{
    if (!Make_Current()) return {};
    const qreal r = Panel->devicePixelRatioF();
    const bool own = Size.isEmpty();
    const int W = own ? static_cast<int>(Panel->width() * r) : Size.width(),
              H = own ? static_cast<int>(Panel->height() * r) : Size.height();
    int max_w = 0, max_h = 0;
    Max_Tile_Size(max_w, max_h);
    TTile_Layout layout;
    if (!Calculate_Tile_Layout(W, H, max_w, max_h, layout)) return {};
    QImage image(W, H, QImage::Format_RGB32);
    const bool was = Printing();
    // Taken before the resize below, which replaces these values.
    const int panel_w = GL_Width(), panel_h = GL_Height();
    // Puts the view back as it was on screen. It has to run on the normal way out and on an
    // exception, or the window would go on drawing in print mode and at the export size.
    auto restore = [&] {
        SetPrinting(was);
        if (!own) OpenGLResize(panel_w, panel_h);
        Restore_Projection_Matrix();
    };
    if (!own) OpenGLResize(W, H);
    SetPrinting(true);
    std::string step;
    try {
        // The painter lives inside the try block, so it has finished with the image before that is
        // returned.
        QPainter painter(&image);
        Render_Scene_Tiles(*this, layout, true, step,
                           [&](const QImage& tile, const TTile& at) { painter.drawImage(at.ImageX, at.ImageY, tile); });
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return image;
}

// Renders with the given world point at the origin of the view by replacing both translations for
// the duration of one export. They are put back on success and on an exception alike.
QImage TZb3DFrm::Render_For_Export_At_Point(const TVector3& Focal_Point, QSize Size)
{
    const TVector3 oldW = wTrans, oldT = Trans;
    // The offset from the west edge, scaled and negated: a point at 150 with West 100 and a scale
    // of 0.01 gives -0.5.
    wTrans.X = -(Focal_Point.X - WorldDim.West) * wScale.X;
    // The view's Y axis is vertical, so it takes the point's Z, and the vertical exaggeration
    // applies here alone. The point's Y goes to the view's Z below.
    wTrans.Y = -(Focal_Point.Z - WorldDim.Down) * wScale.Y * WorldDim.VertExag;
    wTrans.Z = -(Focal_Point.Y - WorldDim.North) * wScale.Z;
    Trans = {0, 0, 0};
    QImage image;
    try {
        image = Render_For_Export(Size);
    } catch (...) {
        wTrans = oldW, Trans = oldT;
        throw;
    }
    wTrans = oldW, Trans = oldT;
    return image;
}

void TZb3DFrm::UpdateCaption()
{
    std::string name = fFileName == "untitled" ? "" : fFileName;
    // Only the part after the last slash is shown: "/maps/site" gives "site".
    const std::size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) name = name.substr(slash + 1);
    const QString display = name.empty() ? QStringLiteral("Zembra3D") : QString::fromStdString(name);
    // Every window on the way up gets the title, including the frame itself when it stands alone.
    for (QWidget* w = this; w; w = w->parentWidget())
        if (w->isWindow()) w->setWindowTitle(display);
    Modified_Panel->setText(fSaved ? "" : "Modified");
}

// Null when no dialog is on record for the node.
QWidget* TZb3DFrm::Find_Node_Dialog(const TScene_Tree_Node* node) const
{
    auto it = Node_Dialogs.find(node);
    return it == Node_Dialogs.end() ? nullptr : it->second.data();
}

// Keeps at most one dialog for a node: an earlier one is deleted, while attaching the same dialog
// again leaves it alone.
void TZb3DFrm::Attach_Node_Dialog(const TScene_Tree_Node* node, QWidget* dialog)
{
    QWidget* old = Find_Node_Dialog(node);
    if (old && old != dialog) delete old;
    Node_Dialogs[node] = dialog;
}

// Must run while the node and its children still exist, because it walks the links between them.
// An explicit stack covers the whole branch, since deleting a node takes its descendants and their
// dialogs must go as well.
void TZb3DFrm::Node_Deleting(TScene_Tree_Node* node)
{
    std::vector<const TScene_Tree_Node*> stack{node};
    while (!stack.empty()) {
        const TScene_Tree_Node* n = stack.back();
        stack.pop_back();
        for (const TScene_Tree_Node* c = n->FirstChild(); c; c = c->NextSibling()) stack.push_back(c);
        auto it = Node_Dialogs.find(n);
        if (it == Node_Dialogs.end()) continue;
        // Closed at once: the dialog holds its item, which is freed right after.
        delete it->second.data();
        Node_Dialogs.erase(it);
    }
}

void TZb3DFrm::Tree_Changed()
{
    if (Scene_Tree) Scene_Tree->Rebuild();
    RebuildFileList();
}

void TZb3DFrm::FileModified()
{
    // UpdateCaption reads fSaved, so the base version goes first.
    TZb3D_View::FileModified();
    UpdateCaption();
}

void TZb3DFrm::Show_Loading_Overlay(const std::string& FileName)
{
    const std::size_t slash = FileName.find_last_of('/');
    LoadingFileLabel->setText(QString::fromStdString(
        (slash == std::string::npos ? FileName : FileName.substr(slash + 1)) + "\n\nLarge models may take a few minutes."));
    const QRect p = Panel->geometry();
    // Centred, but at least 12 pixels in from the panel's corner: a panel 1000 wide gives (1000 -
    // 520) / 2 = 240, one 500 wide would give -10 and gets 12.
    LoadingOverlay->move(p.left() + std::max(12, (p.width() - LoadingOverlay->width()) / 2),
                         p.top() + std::max(12, (p.height() - LoadingOverlay->height()) / 2));
    LoadingOverlay->show();
    LoadingOverlay->raise();
    // repaint draws at once; a mere update would wait for the event loop, which a long load keeps
    // from running.
    LoadingOverlay->repaint();
}

void TZb3DFrm::Hide_Loading_Overlay() { LoadingOverlay->hide(); }

// A second call returns at once, so the settings are saved a single time. Painting and timers stop
// before the saving, which still needs the splitter and the tree and so has to happen before the
// destructor.
void TZb3DFrm::FrmClose()
{
    if (CloseInProgress) return;
    CloseInProgress = true;
    Ready = false;
    Panel->FOnPaint = nullptr;
    Locked = true;
    Timer->stop();
    SpinTimer->stop();
    FlashNode = nullptr;
    Save_Layout_Settings();
    Save_Reference_Settings();
    Save_Light_Settings(Zb3D_Settings_Store(), NewLights);
}

void TZb3DFrm::Edit_Preferences_Action_Execute()
{
    if (!Zb3D_Window_Services().Show_Preferences) throw Exception("The Preferences window is not built yet");
    // The window works on copies, which are taken over only when it returns true. Rounding matters
    // for the percentage: 0.57 * 100 comes out just below 57 and a cast would show 56.
    bool preview = CreatePreview;
    int percent = static_cast<int>(std::lround(PreviewSz * 100));
    if (Zb3D_Window_Services().Show_Preferences(preview, percent)) {
        CreatePreview = preview;
        PreviewSz = percent / 100.0;
    }
}

void TZb3DFrm::Edit_Reset_Defaults_Action_Execute()
{
    // Any answer but Yes leaves the store alone.
    if (Message_Dlg("All Zembra3D settings will be reset. Do you want to continue?", mtConfirmation,
                    TMsgDlgButtons{mbYes, mbNo}) != mrYes)
        return;
    TMemIniFile* ini = Zb3D_Settings_Store();
    if (!ini) throw Exception("The Zembra3D settings store is not built yet");
    ini->Clear();
    // Clear empties the store in memory; UpdateFile writes that to the file.
    ini->UpdateFile();
}

void TZb3DFrm::Digitize_Click()
{
    // An unset callback ends in an exception here, as in Dock_Form_Click, so the command does not
    // fail silently.
    if (!Zb3D_Window_Services().Show_Digitizer) throw Exception("The digitizer window is not built yet");
    Zb3D_Window_Services().Show_Digitizer(this);
}

void TZb3DFrm::Dock_Form_Click()
{
    if (!Zb3D_Window_Services().Show_Dock_Form) throw Exception("The dock form is not built yet");
    Zb3D_Window_Services().Show_Dock_Form(this);
}

void TZb3DFrm::Identify_Object_Menu_Click()
{
    // Uses the stored popup point, because by now the mouse is over the menu entry and no longer
    // over the object.
    Pick_Object(ScenePopupX, ScenePopupY);
    Invalidate();
}

// Hands the dialog to the docking service if there is one; otherwise it becomes an ordinary
// window, brought to the front.
void TZb3DFrm::Dock_Dialog(QWidget* dialog)
{
    if (Zb3D_Window_Services().Dock_Dialog) {
        Zb3D_Window_Services().Dock_Dialog(this, dialog);
        return;
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void TZb3DFrm::View_Custom_Action_Execute()
{
    double bearing = 0, dip = 0;
    // The view keeps its rotation as a matrix, so the angles for the dialog are worked out from it
    // on each call.
    Matrix_To_Angles(Angle, bearing, dip);
    Show_Custom_View(this, bearing, dip);
}

void TZb3DFrm::View_Spin_Options_Action_Execute() { Show_Spin_Options(this); }

void TZb3DFrm::View_Compass_Labels_Action_Execute()
{
    std::string* c = AxisLabels->Labels;
    // Redraws only when the labels were accepted.
    if (Show_Compass_Labels(c[apNorth], c[apSouth], c[apEast], c[apWest], c[apTop], c[apBase], this)) Render();
}

// The dialog gets the address of NewLights, the same set that FrmClose saves.
void TZb3DFrm::View_Lighting_Action_Execute() { Show_Lighting_Dialog(this, &NewLights); }

void TZb3DFrm::View_Dimensions_Action_Execute(bool Coordinate_System) { Edit_Scene_Dimensions(this, Coordinate_System); }

// ---------------------------------------------------------------- hooks

void TZb3DFrm::Show_Angle_Caption(const std::string& text) { AngleBtn->defaultAction()->setText(QString::fromStdString(text)); }

void TZb3DFrm::Show_Zoom_Text(const std::string& text)
{
    // Setting the text from code raises neither activated nor editingFinished, so the zoom is not
    // applied a second time. The text is selected so that typing replaces it.
    Zoom_Combo->setEditText(QString::fromStdString(text));
    Zoom_Combo->lineEdit()->selectAll();
}

bool TZb3DFrm::Zoom_Box_Focused() const { return Zoom_Combo->hasFocus(); }

// Six significant digits in the user's locale: 12.3456789 appears as 12.3457 where the point is
// the decimal sign.
void TZb3DFrm::Show_VertExag(double ve) { VExagEd->setText(QLocale().toString(ve, 'g', 6)); }

void TZb3DFrm::Show_Status(const std::string& text) { Status_Text->setText(QString::fromStdString(text)); }

void TZb3DFrm::Show_Scene_Popup(int X, int Y) { ScenePopup->popup(Panel->mapToGlobal(QPoint(X, Y))); }

void TZb3DFrm::Show_Tool(TViewTool tool)
{
    // The axis buttons are cleared too, so choosing a tool removes a rotation's highlight. Zoom
    // Out is left out because it acts once and does not become the current tool.
    QToolButton* all[7] = {Color_Pick_Button, Pan_Button, Spin_Button, X_Rotation_Button, Y_Rotation_Button,
                           Z_Rotation_Button, Zoom_In_Button};
    for (QToolButton* b : all) b->setStyleSheet("");
    QToolButton* lit = tool == vtEyedrop ? Color_Pick_Button
                       : tool == vtPan   ? Pan_Button
                       : tool == vtSpin  ? Spin_Button
                       : tool == vtZoom  ? Zoom_In_Button
                                         : nullptr;
    if (lit) lit->setStyleSheet("background-color: yellow");
}

void TZb3DFrm::Start_Spin_Timer(int ms)
{
    QToolButton* rot[3] = {X_Rotation_Button, Y_Rotation_Button, Z_Rotation_Button};
    // An index of -1 means that no axis button started the rotation, and none is highlighted.
    if (Spin_Axis_Index >= 0) rot[Spin_Axis_Index]->setStyleSheet("background-color: yellow");
    SpinTimer->start(ms);
}

void TZb3DFrm::Stop_Spin_Timer()
{
    SpinTimer->stop();
    // The highlight itself stays until Show_Tool next clears the buttons.
    Spin_Axis_Index = -1;
}

void TZb3DFrm::Start_Flash_Timer()
{
    // The flashed node is shown (its parents expanded) with nothing else selected.
    if (Scene_Tree && FlashNode)
        if (QTreeWidgetItem* item = Scene_Tree->Item_Of(FlashNode)) {
            // Done before the flashing starts, so that the flashed item is the one selection that
            // comes and goes.
            Scene_Tree->clearSelection();
            for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
            Scene_Tree->scrollToItem(item);
        }
    Timer->start();
}

void TZb3DFrm::Stop_Flash_Timer()
{
    Timer->stop();
    // A flash that ran its course leaves the node selected and the tree focused.
    if (FlashNode && FlashCount >= 7 && Scene_Tree) Scene_Tree->setFocus();
}

void TZb3DFrm::Show_Flash_State(TScene_Tree_Node* node, bool selected)
{
    if (!Scene_Tree) return;
    // A node without an item in the tree is passed over.
    if (QTreeWidgetItem* item = Scene_Tree->Item_Of(node)) item->setSelected(selected);
}

void TZb3DFrm::Offer_Picked_Color(int X, int Y)
{
    // This follows a click in the picture, so a missing service is logged instead of thrown.
    if (!Zb3D_Window_Services().Pick_Color) {
        Current_Logger->Add("Error: The colour picker is not built yet.");
        return;
    }
    const QImage picture = Panel->grabFramebuffer();
    // Mouse positions are in logical pixels and the grabbed picture in device pixels: at a ratio
    // of 1.5 the point (100, 40) reads pixel (150, 60).
    const qreal r = Panel->devicePixelRatioF();
    const QPoint p(static_cast<int>(X * r), static_cast<int>(Y * r));
    // The test keeps points outside the picture from being read.
    if (picture.rect().contains(p)) Zb3D_Window_Services().Pick_Color(picture.pixelColor(p));
}

// Falls back to 96 when the frame has no screen.
int TZb3DFrm::Screen_Dpi() const { return screen() ? static_cast<int>(screen()->logicalDotsPerInch()) : 96; }

// Passes the locale's separators on as code points, so that the typed zoom can be read without Qt.
// No group separator is passed as 0, and a missing decimal sign as a point.
void TZb3DFrm::Apply_Zoom_Box(bool fromList, int index)
{
    const QLocale loc;
    const QString g = loc.groupSeparator(), d = loc.decimalPoint();
    Apply_Zoom_Combo(fromList, index, Zoom_Combo->currentText().toStdString(), g.isEmpty() ? 0 : g.toUcs4().front(),
                     d.isEmpty() ? U'.' : d.toUcs4().front());
}

// ---------------------------------------------------------------- events

void TZb3DFrm::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Skipped once the frame is closing, when Ready is false.
    if (Ready) OpenGLResize(Panel->width(), Panel->height());
    if (LoadingOverlay->isVisible()) Show_Loading_Overlay(LoadingFileLabel->text().toStdString());
}

// Handles the GL panel's events for it. Returning true ends an event here; the others go on to the
// panel, as a resize must so that it can adjust its own surface.
bool TZb3DFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Panel) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize: OpenGLResize(Panel->width(), Panel->height()); break;
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(event);
        // With the mouse grabbed, a drag goes on receiving moves and its release outside the
        // panel. The release branch must let go again.
        Panel->grabMouse();
        OpenGLMouseDown(Button_Of(m->button()), m->modifiers() & Qt::ShiftModifier, m->position().toPoint().x(),
                        m->position().toPoint().y());
        return true;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(event);
        OpenGLMouseMove(m->buttons() != Qt::NoButton, m->position().toPoint().x(), m->position().toPoint().y());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(event);
        Panel->releaseMouse();
        OpenGLMouseUp(Button_Of(m->button()), m->position().toPoint().x(), m->position().toPoint().y());
        // Gives the panel the keyboard, so that arrow keys after a click reach the KeyPress
        // branch.
        Panel->setFocus();
        return true;
    }
    case QEvent::Wheel: {
        auto* w = static_cast<QWheelEvent*>(event);
        // The result decides whether the event ends here or goes on to the panel.
        return FrameMouseWheel(w->angleDelta().y(), true);
    }
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool shift = k->modifiers() & Qt::ShiftModifier, ctrl = k->modifiers() & Qt::ControlModifier;
        switch (k->key()) {
        // As with the wheel, an arrow key the view does not use goes on to the panel.
        case Qt::Key_Left: return FormKeyDown(akLeft, shift, ctrl);
        case Qt::Key_Right: return FormKeyDown(akRight, shift, ctrl);
        case Qt::Key_Up: return FormKeyDown(akUp, shift, ctrl);
        case Qt::Key_Down: return FormKeyDown(akDown, shift, ctrl);
        default: break;
        }
        const QString t = k->text();
        // Shift and other keys without text have an empty string and are skipped. A character
        // outside Latin-1 arrives as 0.
        if (t.size() == 1 && FormKeyPress(t.front().toLatin1())) return true;
        break;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}
