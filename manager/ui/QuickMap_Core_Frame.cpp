/*
 * Builds the quick map's tool bar, option panels and scrolling view, and turns user actions into
 * settings, size changes and paint requests. A change travels one way: a control writes its
 * QUICKMAP key, Repaint sizes the paint box and schedules an update, and the paint event runs the
 * renderer and copies the exposed part of its raster to the screen. Mouse moves store the point
 * under the cursor in map coordinates, which the click zoom and the borehole search read later.
 * The constructor makes the widgets first; Initialize then loads the settings and creates the
 * renderer, which Repaint needs as soon as the paint box exists.
 */
#include "manager/ui/QuickMap_Core_Frame.h"


#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "commands/ui/Help_Menus.h"
#include "core/EnRasterTools.h"
#include "database/Bmap.h"
#include "database/Closest_Borehole.h"
#include "database/VnDmF.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/Pixel_Formats.h"
#include "platform/ui/Flow_Layout.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/ui/Color_Button.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

namespace {

// The panels and the frame read and write their keys in this one section; renaming it would leave
// the user's stored choices unread.
constexpr const char* Section = "QUICKMAP";
constexpr const char* Image_File_Key = "IMAGE_FILE_NAME";

// The paint box: its frame draws, tracks the mouse and zooms on a click.
class TPaint_Box : public QWidget {
public:
    explicit TPaint_Box(TQuickMap_Core_Frame& Frame, QWidget* Parent) : QWidget(Parent), fFrame(Frame)
    {
        setObjectName("PaintBox");
        // Without tracking, Qt sends move events only while a button is held, and the stored map
        // position would go stale between clicks.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent* Event) override
    {
        QPainter p(this);
        // Passes on only the exposed rectangle, so a small update does not resample the whole map.
        fFrame.Paint_Map(p, Event->rect());
    }
    void mouseMoveEvent(QMouseEvent* Event) override { fFrame.Mouse_Moved(Event->position().toPoint()); }
    void mouseReleaseEvent(QMouseEvent* Event) override
    {
        // Only the left button zooms; the right one is left to the context menu.
        if (Event->button() == Qt::LeftButton) fFrame.Paintbox_Click(Event->position().toPoint());
    }

private:
    TQuickMap_Core_Frame& fFrame;
};

}  // namespace

// ======================================================================== pop-down panels

TQuickMap_PopDown::TQuickMap_PopDown(QWidget* Owner, const std::string& Name) : QWidget(Owner, Qt::Popup | Qt::FramelessWindowHint)
{
    // Qt::Popup makes the panel a window of its own that closes on a click outside it, while the
    // owner still deletes it as a child.
    setObjectName(QString::fromStdString(Name));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
}

// The box is filled before its signal is connected, so loading a setting neither writes it back
// nor marks the panel as changed. A stored value outside Minimum to Maximum is clamped by the spin
// box, and the clamped value stays unsaved until the user changes it.
QSpinBox* TQuickMap_PopDown::Add_Number(const std::string& Name, const std::string& Key, const std::string& Label,
                                        const std::string& Unit, int Minimum, int Maximum)
{
    auto* row = new QHBoxLayout();
    row->addWidget(new QLabel(QString::fromStdString(Label), this));
    auto* box = new QSpinBox(this);
    box->setObjectName(QString::fromStdString(Name));
    box->setRange(Minimum, Maximum);
    box->setValue(Read_Opt_Int(Section, Key, 0));
    row->addWidget(box);
    if (!Unit.empty()) row->addWidget(new QLabel(QString::fromStdString(Unit), this));
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    // Key is captured by value because the parameter is a reference that may be gone when the user
    // edits the box. Each step is written at once; only the repaint waits until the panel hides.
    connect(box, &QSpinBox::valueChanged, this, [this, Key](int Value) {
        Write_Opt_Int(nullptr, Section, Key, Value);
        Changed = true;
    });
    return box;
}

// Works like Add_Number, with the colour stored as a plain integer; a missing key reads as 0.
// OnChange is assigned after SetColor so that loading cannot write the setting.
TvnColorButton* TQuickMap_PopDown::Add_Color(const std::string& Name, const std::string& Key, const std::string& Label)
{
    auto* row = new QHBoxLayout();
    row->addWidget(new QLabel(QString::fromStdString(Label), this));
    auto* button = new TvnColorButton(this);
    button->setObjectName(QString::fromStdString(Name));
    button->SetColor(static_cast<TColor>(Read_Opt_Int(Section, Key, 0)));
    row->addWidget(button);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    button->OnChange = [this, Key](TvnColorButton* B) {
        Write_Opt_Int(nullptr, Section, Key, static_cast<int>(B->Color()));
        Changed = true;
    };
    return button;
}

void TQuickMap_PopDown::Open_At(const QPoint& Screen_Point)
{
    // The clamping below uses size(), so the layout must have settled the panel's size first.
    adjustSize();
    QScreen* screen = QGuiApplication::screenAt(Screen_Point);
    // A point on no screen falls back to the primary screen's area, and with no screen at all to
    // the panel's own rectangle, which leaves the position as asked.
    const QRect area = screen ? screen->availableGeometry()
                              : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableVirtualGeometry()
                                                                  : QRect(Screen_Point, size()));
    QRect r(Screen_Point, size());
    // On an area whose right edge is 1919, a panel 200 wide asked for at x = 1800 would end at
    // 1999, so it moves left to start at 1720. The left and top edges are checked last, so a panel
    // larger than the area keeps its top-left corner visible.
    if (r.right() > area.right()) r.moveRight(area.right());
    if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
    if (r.left() < area.left()) r.moveLeft(area.left());
    if (r.top() < area.top()) r.moveTop(area.top());
    move(r.topLeft());
    show();
    setFocus();
}

void TQuickMap_PopDown::hideEvent(QHideEvent* Event)
{
    QWidget::hideEvent(Event);
    // The new values are already in the settings here; the owner is told at hiding, so several
    // edits in one visit lead to one repaint request.
    if (Changed && UpdateEvent) UpdateEvent();
}

// ======================================================================== the frame

TQuickMap_Core_Frame::TQuickMap_Core_Frame(QWidget* Owner) : QWidget(Owner)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    auto* top = new QWidget(this);
    top->setObjectName("Top_Panel");
    // The bar wraps into rows rather than widening the Borehole Manager.
    auto* row = new TFlow_Layout(top, 4);
    row->setContentsMargins(2, 2, 2, 2);
    // A check box and its options button stay together on one row.
    const auto pair = [top, row] {
        auto* w = new QWidget(top);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(2);
        row->addWidget(w);
        return l;
    };
    const auto action = [this](const char* Name, const char* Caption, const char* Hint) {
        auto* a = new QAction(Caption, this);
        a->setObjectName(Name);
        a->setToolTip(Hint);
        return a;
    };
    // Besides making the button, this records the action with its widget; Button_Of needs that
    // entry to place a panel under the button that opened it.
    const auto button = [this, top, row](QAction* A, const char* Name, QLayout* Into = nullptr) {
        auto* b = new QToolButton(top);
        b->setObjectName(Name);
        b->setDefaultAction(A);
        (Into ? Into : row)->addWidget(b);
        fButtons.emplace_back(A, b);
        return b;
    };
    // Options refers to a member pointer of the frame, not to a local. The triggered handler keeps
    // that reference after the constructor has returned, so a local variable must not be passed
    // here.
    const auto options_button = [&](QAction*& Options, const char* Name, QLayout* Into) {
        Options = action(Name, "...", "");
        button(Options, (std::string(Name) + "_Button").c_str(), Into);
        connect(Options, &QAction::triggered, this, [this, &Options] { Show_PopDown(Options); });
    };
    QAction* enlarge = action("Enlarge", "Enlarge", "Click and drag to create a zoom rectangle.");
    QAction* reduce = action("Reduce", "Reduce", "Zoom out to see the entire project area.");
    QAction* autofit = action("AutoFit", "AutoFit", "Fit the map to the window.");
    connect(enlarge, &QAction::triggered, this, [this] { Zoom_In_Execute(); });
    connect(reduce, &QAction::triggered, this, [this] { Zoom_Out_Execute(); });
    connect(autofit, &QAction::triggered, this, [this] { Fit_To_Window_Execute(); });
    button(enlarge, "Enlarge_Button");
    button(reduce, "Reduce_Button");
    button(autofit, "AutoFit_Button");
    Size = new QSpinBox(top);
    Size->setObjectName("Size");
    Size->setRange(1, 999);
    Size->setSingleStep(10);
    Size->setValue(100);
    Size->setSuffix("%");
    QHBoxLayout* size_pair = pair();
    size_pair->addWidget(Size);
    // Connected after the initial 100 is set, so every later change of the size, typed or set by
    // code, asks for a repaint.
    connect(Size, &QSpinBox::valueChanged, this, [this] { Repaint(); });
    options_button(Size_Options, "Size_Options", size_pair);
    struct TLayer {
        QAction** Action;
        const char* Name;
        const char* Caption;
        const char* Hint;
        QAction** Options;
        const char* Options_Name;
    };
    // Each row holds the addresses of the members to fill, so the loop below creates the layer's
    // action, its check box and its options button together.
    const TLayer layers[] = {
        {&Plot_Symbols, "Plot_Symbols", "Collar Symbols", "Show or hide borehole collar symbols.", &Symbol_Options, "Symbol_Options"},
        {&Plot_Tracks, "Plot_Tracks", "Tracks", "Show or hide borehole tracks.", &Track_Options, "Track_Options"},
        {&Plot_TD_Symbols, "Plot_TD_Symbols", "TD Symbols", "Show or hide total-depth symbols.", &TD_Symbol_Options, "TD_Symbol_Options"},
        {&Plot_Labels, "Plot_Labels", "Labels", "Show or hide borehole labels.", &Label_Options, "Label_Options"},
        {&Plot_Border, "Plot_Border", "Border", "Show or hide the map border.", &Border_Options, "Border_Options"},
        {&Plot_Raster, "Plot_Raster", "Background Image", "Show or hide the background image.", &Image_Options, "Image_Options"},
    };
    for (const TLayer& l : layers) {
        QAction* a = action(l.Name, l.Caption, l.Hint);
        a->setCheckable(true);
        *l.Action = a;
        auto* box = new QCheckBox(l.Caption, top);
        box->setObjectName(QString(l.Name) + "_Box");
        box->setToolTip(l.Hint);
        // A click flips the box, then triggers the action, which flips too and sets the box to the
        // state it already has. No loop arises, because setChecked on the box does not emit
        // clicked. Both must start in the same state for this to stay in step.
        connect(box, &QCheckBox::clicked, a, &QAction::trigger);
        connect(a, &QAction::toggled, box, &QCheckBox::setChecked);
        // Listens to triggered, not toggled, so that only a user's choice is saved; setChecked
        // from code moves the box without writing the setting.
        connect(a, &QAction::triggered, this, [this, a] { Change_Map_Option(a); });
        QHBoxLayout* box_pair = pair();
        box_pair->addWidget(box);
        fButtons.emplace_back(a, box);
        options_button(*l.Options, l.Options_Name, box_pair);
    }
    Misc_Options = action("Misc_Options", "Misc.Options", "Open miscellaneous map options.");
    connect(Misc_Options, &QAction::triggered, this, [this] { Show_PopDown(Misc_Options); });
    button(Misc_Options, "Misc_Button");
    QAction* copy = action("Copy_To_Clipboard", "Copy to Clipboard", "Copy the map image to the clipboard.");
    connect(copy, &QAction::triggered, this, [this] { Copy_To_Clipboard_Execute(); });
    button(copy, "Copy_To_Clipboard_Button");
    QAction* save = action("Save_To_File", "Save Image", "Save the map image to a file.");
    connect(save, &QAction::triggered, this, [this] { Save_To_File_Execute(); });
    button(save, "Save_Image_Button");
    Plot = action("Plot", "Plot", "Redraw the quick map.");
    connect(Plot, &QAction::triggered, this, [this] { Draw_Map(); });
    button(Plot, "Replot_Button")->setToolTip("Replot the image");
    auto* help = new QToolButton(top);
    help->setObjectName("Help_Button");
    help->setText("Help");
    help->setToolTip("QuickMap help.");
    connect(help, &QToolButton::clicked, this, [help] {
        if (help->menu()) return;
        Build_Help_Popup(help, {"Overview", "bh_quickmap.htm", "Tutorial", "tut_bh_quickmap.htm"});
        // The menu is built on the first click. showMenu blocks until the menu closes, so it is
        // queued to run after the click handler has returned.
        QMetaObject::invokeMethod(help, &QToolButton::showMenu, Qt::QueuedConnection);
    });
    row->addWidget(help);
    column->addWidget(top);

    Prompt_Panel = new QLabel(this);
    Prompt_Panel->setObjectName("Prompt_Panel");
    column->addWidget(Prompt_Panel);
    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName("ScrollBox");
    PaintBox = new TPaint_Box(*this, ScrollBox);
    ScrollBox->setWidget(PaintBox);
    // The paint box must keep the size Repaint gives it; a resizable widget would be stretched to
    // the viewport and the zoom would be lost.
    ScrollBox->setWidgetResizable(false);
    column->addWidget(ScrollBox, 1);
    auto* status = new QWidget(this);
    auto* status_row = new QHBoxLayout(status);
    status_row->setContentsMargins(2, 0, 2, 0);
    Coord_Panel = new QLabel(status);
    Coord_Panel->setObjectName("Coord_Panel");
    Error_Panel = new QLabel(status);
    Error_Panel->setObjectName("Error_Panel");
    status_row->addWidget(Coord_Panel);
    status_row->addWidget(Error_Panel, 1);
    column->addWidget(status);

    Popup = new QMenu(this);
    QAction* find = action("Find_Borehole", "Find Closest Borehole", "Find the borehole closest to the cursor.");
    connect(find, &QAction::triggered, this, [this] { Find_Borehole_Execute(); });
    QAction* production = action("Well_Production", "Well Production", "Show well production information.");
    connect(production, &QAction::triggered, this, [this] { Well_Production_Execute(); });
    QAction* autodraw = action("AutoDraw", "AutoDraw", "Automatically redraw the map when options change.");
    autodraw->setCheckable(true);
    connect(autodraw, &QAction::triggered, this, [this] { Repaint(); });
    Popup->addAction(find);
    Popup->addSeparator();
    Popup->addAction(production);
    Popup->addSeparator();
    // The menu holds the same action objects as the bar, so ticks, captions and handlers are
    // shared and need no syncing.
    for (QAction* a : {autodraw, Plot, enlarge, reduce}) Popup->addAction(a);
    Popup->addSeparator();
    for (QAction* a : {Plot_Raster, Plot_Symbols, Plot_Tracks, Plot_TD_Symbols, Plot_Labels, Plot_Border}) Popup->addAction(a);
    Popup->addSeparator();
    Popup->addAction(Misc_Options);
    PaintBox->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point arrives in paint box coordinates, which include the scrolled-off part, and has to
    // be mapped to the screen.
    connect(PaintBox, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { Popup->popup(PaintBox->mapToGlobal(p)); });

    // Runs last because it uses the labels, actions, size box and paint box made above. Called
    // from a constructor, the virtual call reaches this class's version even when a derived object
    // is being built.
    Initialize();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
}

// Defined here, where TBmap is a complete type; the header only declares it, and the unique_ptr
// could not delete it there.
TQuickMap_Core_Frame::~TQuickMap_Core_Frame() = default;

void TQuickMap_Core_Frame::Initialize()
{
    FirstDraw = true;
    QFont bold = Error_Panel->font();
    bold.setBold(true);
    Error_Panel->setFont(bold);
    Error_Panel->setStyleSheet("color: red");
    Plot->setText("Plot");
    Enter_Mode_0();
    const auto panel = [this](const char* Name) {
        auto* p = new TQuickMap_PopDown(this, Name);
        // Panels are created hidden, and this runs only when one hides with a changed value, by
        // which time the renderer exists.
        p->UpdateEvent = [this] { Repaint(); };
        return p;
    };
    QuickMap_Size_Options = panel("QuickMap_Size_Options");
    Size_Increment = QuickMap_Size_Options->Add_Number("Size_Increment", "SIZE_INCREMENT", "Sizing Increment:", "%", 1, 1000);
    if (Size_Increment->value() < 1) Size_Increment->setValue(10);
    QuickMap_Size_Options->setToolTip(
        "Increment: Determines how much the Size buttons will increase or descrease the current viewing size.");
    QuickMap_Border_Options = panel("QuickMap_Border_Options");
    QuickMap_Border_Options->Add_Number("Thickness", "BORDER_THICKNESS", "Border Thickness:", "Pixels", 0, 100);
    QuickMap_Border_Options->Add_Color("Color_Button", "BORDER_COLOR", "Border Color:");
    QuickMap_Label_Options = panel("QuickMap_Label_Options");
    QuickMap_Label_Options->Add_Number("Label_Length", "LABEL_LENGTH", "Maximum Label Length:", "Characters", 0, 255);
    QuickMap_Label_Options->Add_Number("Label_Size", "BOREHOLE_LABEL_SIZE", "Label Size:", "Pixels", 0, 500);
    QuickMap_Misc_Options = panel("QuickMap_Misc_Options");
    QuickMap_Misc_Options->Add_Number("Margin", "MARGIN", "Margin:", "%", 0, 100);
    QuickMap_Misc_Options->Add_Color("Background_Color", "BACKGROUND", "Background Color:");
    QuickMap_Symbol_Options = panel("QuickMap_Symbol_Options");
    QuickMap_Symbol_Options->Add_Number("Symbol_Size", "COLLAR_SYMBOL_SIZE", "Collar Symbol Radius:", "Pixels", 0, 500);
    QuickMap_TD_Symbol_Options = panel("QuickMap_TD_Symbol_Options");
    QuickMap_TD_Symbol_Options->Add_Number("Symbol_Size", "TD_SYMBOL_SIZE", "TD (Total Depth) Symbol Radius:", "Pixels", 0, 500);
    QuickMap_Track_Options = panel("QuickMap_Track_Options");
    QuickMap_Track_Options->Add_Number("Thickness", "TRACK_THICKNESS", "Track Thickness:", "", 0, 100);

    const std::pair<QAction*, const char*> ticks[] = {{Plot_Raster, "PLOT_RASTER"},      {Plot_Symbols, "PLOT_COLLAR_SYMBOLS"},
                                                      {Plot_Tracks, "PLOT_TRACKS"},      {Plot_TD_Symbols, "PLOT_TD_SYMBOLS"},
                                                      {Plot_Labels, "LABEL_BOREHOLES"}, {Plot_Border, "PLOT_BORDER"}};
    // setChecked emits toggled but not triggered, so the check boxes follow while nothing is
    // written back. It also keeps Repaint from running here, where Bmap is still null on the first
    // call.
    for (const auto& [a, key] : ticks) a->setChecked(Read_Opt_Bool(Section, key, false));
    // The spin box steps by the sizing increment.
    Size->setSingleStep(Size_Increment->value());
    connect(Size_Increment, &QSpinBox::valueChanged, Size, &QSpinBox::setSingleStep);
    // A repeated call keeps the existing renderer. Bmap is a plain view of the object that fBmap
    // owns and must not be deleted through.
    if (!fBmap) {
        fBmap = std::make_unique<TBmap>();
        Bmap = fBmap.get();
    }
}

void TQuickMap_Core_Frame::Enter_Mode_0()
{
    Current_Mode = 0;
    // A height of zero hides the prompt line while leaving it in the layout.
    Prompt_Panel->setFixedHeight(0);
    Prompt_Panel->setText(" Awaiting command ...");
    PaintBox ? PaintBox->unsetCursor() : void();
}

int TQuickMap_Core_Frame::Size_Percent() const { return Size->value(); }

void TQuickMap_Core_Frame::Set_Size_Percent(int Percent) { Size->setValue(Percent); }

int TQuickMap_Core_Frame::Well_Count() const { return Bmap->WellCount(); }

// Only sets the flag; the next paint picks it up. UpdateData does the same and also asks for that
// paint.
void TQuickMap_Core_Frame::Mark_Changed() { Bmap->Changed = true; }

void TQuickMap_Core_Frame::Repaint()
{
    // The size box is connected to this method before the paint box is made, hence the check.
    if (!PaintBox) return;
    if (Bmap->DIB()) {
        // A raster of 800 x 600 at 50 % gives a box of 400 x 300. At 1 % a raster 40 wide would
        // round to 0, so each side is kept at 1 or more.
        const QSize s = Bmap->DIB()->size() * Size->value() / 100;
        if (PaintBox->size() != s) PaintBox->resize(s.expandedTo(QSize(1, 1)));
    }
    // Only schedules a paint event; the renderer is run from Paint_Map when that event arrives.
    PaintBox->update();
}

void TQuickMap_Core_Frame::Draw_Map()
{
    if (QCoreApplication::closingDown()) return;
    // Pending edits are posted first, so values just entered are in the tables before the raster
    // is made from them.
    if (dmf) {
        if (dmf->qLocNames.State() == dsEdit || dmf->qLocNames.State() == dsInsert) dmf->qLocNames.Post();
        if (dmf->qLocData.State() == dsEdit || dmf->qLocData.State() == dsInsert) dmf->qLocData.Post();
    }
    Error_Panel->setText(QString::fromStdString(Bmap->Process(true)));
    if (Project) Bmap->Set_Raster_File(Project->ImageFilename());
    if (!Bmap->Background_Image_OK) Plot_Raster->setChecked(false);
    if (Bmap->DIB()) PaintBox->resize(Bmap->DIB()->size());
    // FirstDraw is set at the start and by every resize of the frame. Refitting only then lets a
    // size the user has chosen survive a Replot in an unchanged window.
    if (FirstDraw) {
        Fit_To_Window_Execute();
        FirstDraw = false;
    }
    Enter_Mode_0();
    Plot->setText("Replot");
    Repaint();
}

void TQuickMap_Core_Frame::UpdateData()
{
    Bmap->Changed = true;
    Repaint();
}

// Runs the renderer if needed, draws the raster part under Clip at the chosen size, then lays the
// current borehole's marker over it. The marker is painted on the screen only and never enters the
// raster.
void TQuickMap_Core_Frame::Paint_Map(QPainter& Canvas, const QRect& Clip)
{
    // A paint event that arrives while the renderer is still working is dropped, so the renderer
    // is not entered twice and a half-made raster is not read.
    if (Bmap->Processing) return;
    Error_Panel->setText(QString::fromStdString(Bmap->Process(Bmap->Changed || FirstDraw)));
    const QImage* dib = Bmap->DIB();
    if (!dib) return;
    const int size = Size->value();
    const QSize shown = dib->size() * size / 100;
    // The renderer may just have made a raster of another size, so the size set by Repaint can be
    // out of date here.
    if (PaintBox->size() != shown) PaintBox->resize(shown.expandedTo(QSize(1, 1)));
    // Only the part of the raster under the clip rectangle is resampled.
    const QRect source(Clip.left() * 100 / size, Clip.top() * 100 / size, std::max(1, Clip.width() * 100 / size),
                       std::max(1, Clip.height() * 100 / size));
    // At 200 % a clip of 400 x 300 at (100, 50) takes the 200 x 150 raster pixels at (50, 25). A
    // clip one pixel wide would come to 0, which is why the width and height are at least 1.
    const QImage part = dib->copy(source);
    // At 100 % the sizes match and the pixels are copied unchanged; otherwise the part is
    // stretched or shrunk to the clip.
    if (part.size() == Clip.size())
        Canvas.drawImage(Clip.topLeft(), part);
    else
        Canvas.drawImage(Clip.topLeft(), Resample_Cubic(part, Clip.width(), Clip.height()));
    // The current borehole in a red square.
    if (dmf && dmf->qLocData.Active() && !dmf->qLocData.IsEmpty()) {
        const TField* e = dmf->qLocData.FindField("Easting");
        const TField* n = dmf->qLocData.FindField("Northing");
        // A borehole without both coordinates gets no marker.
        if (e && n && !e->IsNull() && !n->IsNull()) {
            const double f = size / 100.0;
            // X_Local and Y_Local give raster pixels, which the factor turns into screen pixels:
            // raster x 300 at 150 % lies at 450.
            const int x = static_cast<int>(Bmap->X_Local(e->AsFloat()) * f), y = static_cast<int>(Bmap->Y_Local(n->AsFloat()) * f);
            // The symbol radius is used as half the side and is not scaled, so the square stays
            // the same size on screen at every zoom. Only its position follows the zoom.
            const int h = Read_Opt_Int(Section, "COLLAR_SYMBOL_SIZE", 0);
            Canvas.setPen(QPen(Qt::red, 3));
            Canvas.setBrush(Qt::NoBrush);
            Canvas.drawRect(x - h, y - h, 2 * h, 2 * h);
        }
    }
    if (Devavu) Devavu->Hides();
    // Unticks the layer when its image could not be used. The stored PLOT_RASTER key stays as it
    // was, since setChecked does not trigger the action.
    if (!Bmap->Background_Image_OK && Plot_Raster->isChecked()) Plot_Raster->setChecked(false);
}

void TQuickMap_Core_Frame::Change_Map_Option(QAction* Sender)
{
    const std::pair<QAction*, const char*> keys[] = {{Plot_Symbols, "PLOT_COLLAR_SYMBOLS"}, {Plot_Tracks, "PLOT_TRACKS"},
                                                     {Plot_TD_Symbols, "PLOT_TD_SYMBOLS"},  {Plot_Labels, "LABEL_BOREHOLES"},
                                                     {Plot_Border, "PLOT_BORDER"},          {Plot_Raster, "PLOT_RASTER"}};
    // The action has already switched when triggered arrives, so isChecked is the new state to
    // store. A sender not in the table writes nothing but still repaints.
    for (const auto& [a, key] : keys)
        if (a == Sender) Write_Opt_Bool(nullptr, Section, key, a->isChecked());
    Repaint();
}

QWidget* TQuickMap_Core_Frame::Button_Of(QAction* Action) const
{
    // For a layer action the widget found is its check box, for the others a tool button; an
    // action without an entry gives null.
    for (const auto& [a, w] : fButtons)
        if (a == Action) return w;
    return nullptr;
}

void TQuickMap_Core_Frame::Show_PopDown(QAction* Sender)
{
    const std::pair<QAction*, TQuickMap_PopDown*> panels[] = {
        {Size_Options, QuickMap_Size_Options},          {Symbol_Options, QuickMap_Symbol_Options},
        {Track_Options, QuickMap_Track_Options},        {TD_Symbol_Options, QuickMap_TD_Symbol_Options},
        {Label_Options, QuickMap_Label_Options},        {Border_Options, QuickMap_Border_Options},
        {Misc_Options, QuickMap_Misc_Options},          {Image_Options, QuickMap_Misc_Options}};
    // The background image has no settings of its own: its button opens the map's margin and
    // background colour.
    TQuickMap_PopDown* panel = nullptr;
    for (const auto& [a, p] : panels)
        if (a == Sender) panel = p;
    if (!panel) return;
    QWidget* button = Button_Of(Sender);
    // Opens the panel 4 pixels below the button's lower left corner, or at the frame's own corner
    // if the action has no button.
    const QPoint corner = button ? button->mapToGlobal(QPoint(0, button->height() + 4)) : mapToGlobal(QPoint(0, 0));
    panel->Open_At(corner);
    Repaint();
}

void TQuickMap_Core_Frame::Zoom_In_Execute()
{
    // Adds one increment and stops at 999, the box's upper limit: 995 with a step of 10 becomes
    // 999. Zoom_Out_Execute mirrors this with a floor of 1.
    Size->setValue(std::min(999, Size->value() + Size_Increment->value()));
    Repaint();
}

void TQuickMap_Core_Frame::Zoom_Out_Execute()
{
    Size->setValue(std::max(1, Size->value() - Size_Increment->value()));
    Repaint();
}

void TQuickMap_Core_Frame::Fit_To_Window_Execute()
{
    const QImage* dib = Bmap->DIB();
    if (!dib || dib->width() < 1 || dib->height() < 1) return;
    const QSize client = ScrollBox->viewport()->size();
    // Takes the smaller of the two ratios so that both sides fit: a raster of 800 x 600 in a
    // viewport of 400 x 450 gives 50 and 75, so 50 is used. Rounding to a whole percent can leave
    // the map slightly larger than the viewport.
    const int fit = static_cast<int>(std::min(std::nearbyint(100.0 * client.width() / dib->width()),
                                              std::nearbyint(100.0 * client.height() / dib->height())));
    const int size = std::clamp(fit, 1, 999);
    if (size != Size->value()) {
        Size->setValue(size);
        Repaint();
    }
}

// Zooms in one step and centres the view on the point under the mouse. It uses the map coordinates
// stored by Mouse_Moved, not the click's pixel, because they still name the same place after the
// size has changed.
void TQuickMap_Core_Frame::Paintbox_Click(const QPoint&)
{
    Size->setValue(std::min(999, Size->value() + Size_Increment->value()));
    const double f = Size->value() / 100.0;
    // With raster x 300 at 150 % and a viewport 400 wide, the scroll position is 450 - 200 = 250.
    // Near an edge the result may be negative or too large, and the scroll bar clamps it.
    const int x = static_cast<int>(Bmap->X_Local(Mouse_X_Global) * f) - ScrollBox->viewport()->width() / 2;
    const int y = static_cast<int>(Bmap->Y_Local(Mouse_Y_Global) * f) - ScrollBox->viewport()->height() / 2;
    // The paint box must have its new size before the bars are set, since they clamp to a range
    // that depends on it.
    Repaint();
    ScrollBox->horizontalScrollBar()->setValue(x);
    ScrollBox->verticalScrollBar()->setValue(y);
}

void TQuickMap_Core_Frame::Mouse_Moved(const QPoint& Pixel)
{
    // Nothing is tracked while the application has no active window or no raster exists; the last
    // stored position then stays in force.
    if (!QApplication::activeWindow() || !Bmap->DIB()) return;
    const double f = Size->value() / 100.0;
    // Dividing by the factor undoes the zoom before the conversion to map coordinates: pixel 200
    // at 50 % is raster pixel 400.
    Mouse_X_Global = Bmap->X_Global(Pixel.x() / f);
    Mouse_Y_Global = Bmap->Y_Global(Pixel.y() / f);
    char text[160];
    std::snprintf(text, sizeof text, " X = %.*f   Y = %.*f", Bmap->X_Decimals, Mouse_X_Global, Bmap->Y_Decimals,
                  Mouse_Y_Global);
    Coord_Panel->setText(text);
    Coord_Panel->setFixedWidth(Coord_Panel->fontMetrics().horizontalAdvance(text) * 4 / 3);
}

void TQuickMap_Core_Frame::Find_Borehole_Execute()
{
    // Searches from the last tracked position, so a choice from the context menu refers to where
    // the mouse last was on the map.
    if (dmf) Locate_Closest_Borehole(*dmf, Mouse_X_Global, Mouse_Y_Global);
}

void TQuickMap_Core_Frame::Well_Production_Execute()
{
    // The search comes first so that the command works on the borehole found near the mouse.
    Find_Borehole_Execute();
    Launch_Command_Reporting(548, nullptr);
}

void TQuickMap_Core_Frame::Copy_To_Clipboard_Execute()
{
    // Copies the renderer's full raster, whatever the zoom, without the red marker. Saving to a
    // file uses the same raster.
    if (Bmap->DIB()) QApplication::clipboard()->setImage(*Bmap->DIB());
}

void TQuickMap_Core_Frame::Save_To_File_Execute()
{
    if (!Bmap->DIB()) return;
    TSaveDialog d;
    d.DefaultExt = "png";
    d.Filter = "Bitmap (*.bmp)|*.bmp|JPEG Interchange Format (*.jpeg,*.jpg)|*.jpeg;*.jpg|Portable Network Graphic "
               "(*.png)|*.png|Tagged Image File Format (*.tiff,*.tif)|*.tiff;*.tif|All Files (*.*)|*.*";
    d.InitialDir = Project ? Project->Folder() : std::string();
    // The name proposed is the one the last save stored.
    d.FileName = Read_Opt_String(Section, Image_File_Key, "");
    d.Options = ofOverwritePrompt | ofPathMustExist;
    // Cancelling leaves the remembered name as it was.
    if (!d.Execute()) return;
    bool saved = false;
    try {
        saved = Save_Dib_To_File(d.FileName, *Bmap->DIB(), 90, ifTrueColor, tcNone, ifTrueColor, pf24bit);
    } catch (const std::exception&) {
        saved = false;
    }
    if (saved)
        Write_Opt_String(nullptr, Section, Image_File_Key, d.FileName);
    else
        Message_Dlg("Unable to save image (" + d.FileName + ") ...", mtError, {mbOK});
}

void TQuickMap_Core_Frame::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    // Does not refit at once; it makes the next Draw_Map fit the map to the new window size.
    FirstDraw = true;
}
