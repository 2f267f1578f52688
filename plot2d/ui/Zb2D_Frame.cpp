/*
 * Runs one 2D viewer: loads a document, draws it into an off-screen image and handles selection,
 * undo, clipboard, saving and the question at closing. VnzList holds the document, and ClipList
 * refers to the selected items among those in VnzList, so it has to be emptied before they are
 * destroyed. Loading clears the selection and the document, reads the new one, rebuilds the layer
 * list, then works out ranges and scale and plots; suspend_plotting holds drawing back until the
 * parts agree. The caption is also state: saving and closing test it to tell whether the document
 * has a name.
 */
#include "plot2d/ui/Zb2D_Frame.h"

#include "core/EnRasterTools.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "plot2d/Zb_Clipboard.h"
#include "plot2d/ui/LayerViewModel.h"
#include "plot2d/ui/Zb2D.h"
#include "plot2d/ui/Zb2D_Data_Frame.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

// Shared by the frames of all viewers; 5 holds until SetOptions runs with a project.
int Undo_Depth = 5;
int Frame_Counter = 0;

std::string Lower(std::string s)
{
    // The unsigned char matters, because std::tolower is undefined for the negative values a plain
    // char can have.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Ignores case and looks only at the front, so "Untitled" and "untitled 2" both count.
bool Starts_Untitled(const std::string& caption) { return Lower(caption).rfind("untitled", 0) == 0; }

}  // namespace

int Undo_Levels() { return Undo_Depth; }

// The bitmap on screen: the frame's off-screen image at 0,0, repainted from it.
class TZb2D_Image : public QWidget {
public:
    explicit TZb2D_Image(TZb2DFrame* Frame) : QWidget(nullptr), frame_(Frame)
    {
        setMouseTracking(true);
        // Tells Qt not to clear the background, which holds as long as the widget is no larger
        // than the bitmap it paints.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Painting only copies the finished bitmap, so a new drawing shows up after Plot_File has
        // asked for an update.
        p.drawImage(0, 0, frame_->Bitmap());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        const QPoint q = e->position().toPoint();
        const std::string text = " X = " + Float_To_Text(frame_->Pixel_To_X(q.x()), 6) +
                                 "  Y = " + Float_To_Text(frame_->Pixel_To_Y(q.y()), 6);
        frame_->Status_Coords->setText(QString::fromStdString(text));
    }

private:
    TZb2DFrame* frame_;
};

TZb2DFrame::TZb2DFrame(QWidget* AOwner) : TNativeDropFrame(AOwner)
{
    Build_Controls();
    ZoomTimer = new QTimer(this);
    ZoomTimer->setSingleShot(true);
    // Typing in the zoom box restarts this wait of 5 seconds, so a half-typed number is not
    // applied at once; Return or leaving the box ends it early.
    ZoomTimer->setInterval(5000);
    connect(ZoomTimer, &QTimer::timeout, this, [this] { ZoomTimerTimer(); });
    // The section line of the document: its map vertices and their distances along it.
    Data_Frame->Get_GPrime_ = [this] {
        // Without a document the data window keeps the values it had.
        if (!VnzList) return;
        const TZbHeader7& h = VnzList->Header();
        Data_Frame->Diagram_Type = h.Diagram;
        Data_Frame->GPoints = h.ProfilePoints;
        Data_Frame->ScrnX.clear();
        // Adds up the straight distances between neighbouring vertices: (0,0), (3,4), (3,10) give
        // 0, 5 and 11.
        double along = 0;
        for (std::size_t i = 0; i < h.ProfilePoints.size(); ++i) {
            if (i > 0)
                along += std::hypot(h.ProfilePoints[i].X - h.ProfilePoints[i - 1].X,
                                    h.ProfilePoints[i].Y - h.ProfilePoints[i - 1].Y);
            Data_Frame->ScrnX.push_back(along);
        }
    };
    auto not_built = [] { Message_Dlg("Converting the data window to a diagram is not built yet.", mtError, {mbOK}); };
    Data_Frame->Export_To_Current_Diagram_ = not_built;
    Data_Frame->Export_To_New_Diagram_ = not_built;
}

TZb2DFrame::~TZb2DFrame()
{
    // The viewport is a child widget and is destroyed after this body, when the frame can no
    // longer serve as its event filter.
    Scrollbox->viewport()->removeEventFilter(this);
    Clear_Undo();
    // ClipList shares the surface and items of VnzList and the layer view is bound to it, so both
    // go before the document.
    ClipList.reset();
    fLayerView.reset();
    VnzList.reset();
}

void TZb2DFrame::Build_Controls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    Tool_Panel = new QToolBar(this);
    auto add_button = [this](const char* text, const char* hint, auto slot) {
        auto* b = new QToolButton(Tool_Panel);
        b->setText(QString::fromUtf8(text));
        b->setToolTip(QString::fromUtf8(hint));
        connect(b, &QToolButton::clicked, this, slot);
        Tool_Panel->addWidget(b);
        return b;
    };
    add_button("Open", "Open", [this] { Open_Prompt(); });
    // A document without a file name, or with an untitled caption, is sent to Save As, so it is
    // not written under a placeholder name.
    add_button("Save", "Save", [this] {
        if (graphic_file_name.empty() || Starts_Untitled(Caption)) Save_As();
        else Save_To_File(graphic_file_name);
    });
    add_button("Save As", "Save As", [this] { Save_As(); });
    // The document goes through a memory stream, so the new viewer gets items of its own and edits
    // in one window do not reach the other.
    Copy2NewBtn = add_button("Copy", "Copy to a new viewer", [this] {
        Zb2D_Object copy(zbUnknown);
        TMemoryStream ms;
        if (VnzList && VnzList->SaveToStream(ms)) {
            // The stream must be rewound, or the load would start behind the data just written.
            ms.SetPosition(0);
            copy.LoadFromStream(ms);
            Show_2D_Document(copy, 0.9, 0.9, Vertical_Exaggeration, AppTitle, true, true);
        }
    });
    add_button("Best Fit", "Best Fit", [this] {
        Set_Scale_To_Best_Fit(false);
        Plot_File();
    });
    add_button("Zoom In", "Zoom In", [this] {
        ZoomRect = {};
        Set_Scale_To_Zoom_Size();
    });
    add_button("Unzoom", "Zoom out to the whole diagram", [this] {
        Reset_Zoom();
        Apply_Zoom();
    });
    add_button("Undo", "Undo", [this] { Pop_Undo(true); });
    Switch2VNBtn = add_button("Vantrel", "Switch to the main window", [this] {
        if (QWidget* w = QApplication::activeWindow()) w->raise();
    });
    Switch2VNBtn->hide();
    // The click itself does nothing; the owning window hangs its menu on this button.
    Window_Pulldown = add_button("Window", "Window", [] {});
    ExagPnl = new QLabel(QStringLiteral("VE"), Tool_Panel);
    ExagPnl->setToolTip(QStringLiteral("Vertical Exaggeration"));
    Tool_Panel->addWidget(ExagPnl);
    ZoomCmb = new QComboBox(Tool_Panel);
    ZoomCmb->setEditable(true);
    ZoomCmb->addItems({QStringLiteral("100%"), QStringLiteral("200%"), QStringLiteral("400%"), QStringLiteral("800%")});
    connect(ZoomCmb, &QComboBox::textActivated, this, [this] {
        // A choice from the list is complete, so it waits 10 milliseconds instead of the 5 seconds
        // for typing.
        ZoomTimer->setInterval(10);
        ZoomTimer->start();
    });
    connect(ZoomCmb->lineEdit(), &QLineEdit::textEdited, this, [this] { ZoomTimer->start(); });
    connect(ZoomCmb->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (ZoomTimer->isActive()) ZoomTimerTimer();
    });
    // A running timer means an edit is still waiting. Without the test, leaving an untouched box
    // would apply the zoom again.
    connect(ZoomCmb->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (ZoomTimer->isActive()) ZoomTimerTimer();
    });
    Tool_Panel->addWidget(ZoomCmb);
    Mode_Label = new QLabel(QStringLiteral(" Awaiting option selection ... "), Tool_Panel);
    Tool_Panel->addWidget(Mode_Label);
    outer->addWidget(Tool_Panel);

    auto* split = new QSplitter(Qt::Horizontal, this);
    Scrollbox = new QScrollArea(split);
    Scrollbox->setWidgetResizable(false);
    Scrollbox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1 = new TZb2D_Image(this);
    Scrollbox->setWidget(Image1);
    Scrollbox->viewport()->installEventFilter(this);
    RightPnl = new QWidget(split);
    auto* right = new QVBoxLayout(RightPnl);
    right->setContentsMargins(2, 2, 2, 2);
    LayersGb = new QGroupBox(QStringLiteral("Layers"), RightPnl);
    auto* lg = new QVBoxLayout(LayersGb);
    LayersCbx = new QListWidget(LayersGb);
    lg->addWidget(LayersCbx);
    auto* lbtn = new QHBoxLayout;
    auto* show_all = new QPushButton(QStringLiteral("Show All"), LayersGb);
    auto* hide_all = new QPushButton(QStringLiteral("Hide All"), LayersGb);
    lbtn->addWidget(show_all);
    lbtn->addWidget(hide_all);
    lg->addLayout(lbtn);
    // The connections below capture this lambda by value, since it is a local that is gone when
    // the buttons are clicked.
    auto all_layers = [this](bool on) {
        if (!fLayerView) return;
        fLayerView->SetAllLayersChecked(on);
        SetModified(true);
        Plot_File();
    };
    connect(show_all, &QPushButton::clicked, this, [all_layers] { all_layers(true); });
    connect(hide_all, &QPushButton::clicked, this, [all_layers] { all_layers(false); });
    // Qt also sends this signal for changes made by code. While a load has plotting suspended,
    // rebuilding the list therefore neither writes to the header nor draws.
    connect(LayersCbx, &QListWidget::itemChanged, this, [this](QListWidgetItem*) {
        if (!fLayerView || suspend_plotting) return;
        fLayerView->ApplyChangesToHeader();
        Plot_File();
    });
    right->addWidget(LayersGb);
    DataGB = new QGroupBox(QStringLiteral("Data"), RightPnl);
    auto* dg = new QVBoxLayout(DataGB);
    Data_Frame = new TZb2D_Data_Frame(DataGB);
    dg->addWidget(Data_Frame);
    right->addWidget(DataGB);
    RightPnl->setMinimumWidth(1);
    // The picture takes the extra width when the window grows; the panel on the right keeps its
    // own.
    split->setStretchFactor(0, 1);
    split->setSizes({800, 180});
    outer->addWidget(split, 1);

    StatusBar = new QStatusBar(this);
    StatusBar->setSizeGripEnabled(false);
    StatusBar->setToolTip(QStringLiteral("Shift + Escape to end."));
    Status_Coords = new QLabel(StatusBar);
    Status_Coords->setMinimumWidth(120);
    Status_Modified = new QLabel(StatusBar);
    Status_Modified->setMinimumWidth(100);
    Status_Snap = new QLabel(StatusBar);
    StatusBar->addWidget(Status_Coords);
    StatusBar->addWidget(Status_Modified);
    StatusBar->addWidget(Status_Snap, 1);
    StatusBar->setFixedHeight(fontMetrics().height() + 8);
    outer->addWidget(StatusBar);
}

// With a project but no UNDO_LEVELS the fallback passed is 0, and Push_Undo then deletes each undo
// file right after writing it. A pattern scaler of 0 leaves the surface's own value in force, as
// Plot_File applies positive ones only.
void TZb2DFrame::SetOptions()
{
    // Without a project the settings answer the fallbacks; the undo depth keeps its own then.
    if (Project) Undo_Depth = Read_Opt_Int("ZB2D_OPTIONS", "UNDO_LEVELS", 0);
    Manual_Pattern_Scaling = !Read_Opt_Bool("ZB2D_OPTIONS", "DYNAMIC_PATTERN_SCALING", false);
    Horizontal_Pattern_Scaler = Read_Opt_Float("ZB2D_OPTIONS", "HORIZONTAL_PATTERN_SCALER", 0);
    Vertical_Pattern_Scaler = Read_Opt_Float("ZB2D_OPTIONS", "VERTICAL_PATTERN_SCALER", 0);
}

void TZb2DFrame::Initialize_Frame()
{
    SetOptions();
    WindowIndex = ++Frame_Counter;
    Update_Caption();
    FirstLoaded = false;
    graphic_file_name.clear();
    already_plotted = false;
    Current_Mode = Read_Opt_Bool("SYS", "ZB2D_STARTUP_MODE", false) ? Zoom_Mode : Edit_Mode;
    Vertical_Exaggeration = 1;
    PPI = logicalDpiX() > 0 ? logicalDpiX() : 96;
    const QSize cs = Client_Size();
    // At least one pixel each way, because a QImage of zero width or height is null and cannot be
    // filled or painted on.
    fBitmap = QImage(std::max(1, cs.width()), std::max(1, cs.height()), QImage::Format_RGB32);
    fBitmap.fill(Qt::white);
    Image1->resize(fBitmap.size());
    VnzList = std::make_unique<Zb2D_Object>(new TVNSurface(nullptr), true);
    // An empty document has no items to take ranges from, so it starts with the extent of the
    // project.
    if (Project) {
        TZbHeader7& h = VnzList->Header();
        h.X_Min = Project->X.Min;
        h.X_Max = Project->X.Max;
        h.Y_Min = Project->Y.Min;
        h.Y_Max = Project->Y.Max;
    }
    // Built on the surface of VnzList, so the selection handles are drawn on the same canvas as
    // the items.
    ClipList = std::make_unique<Zb2D_Object>(VnzList->VNSurface, false);
    fLayerView = std::make_unique<TLayerViewModel>(LayersCbx);
    fLayerView->Bind(VnzList.get());
    fLayerView->SetCurrItem(LayersCbx->count() - 1);
    // The ranges must be known before the best fit can turn them into scales.
    Determine_Coordinate_Ranges();
    Set_Scale_To_Best_Fit(false);
    SetModified(false);
    Update_Form();
}

// ---------------------------------------------------------------- plotting

void TZb2DFrame::Plot_File()
{
    // Callers may ask for a plot in the middle of loading; while plotting is suspended the request
    // is simply dropped.
    if (suspend_plotting || !VnzList) return;
    // Keeps mouse and keyboard input from reaching the frame while it draws.
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fBitmap.fill(Qt::white);
    // Enabled state, caption and cursor come back whatever happens while drawing.
    struct Restore {
        TZb2DFrame* f;
        ~Restore()
        {
            QApplication::restoreOverrideCursor();
            f->setEnabled(true);
            f->Update_Caption();
            f->Image1->update();
        }
    } restore{this};
    // The bitmap is already white and Restore repaints it, so an empty document shows a blank
    // page.
    if (VnzList->Count() == 0) return;
    // The scales are map units per inch, so 1000 across and 100 upwards give an exaggeration of
    // 10. It goes into the header as well, where saving and later loading find it.
    if (Y_Scale != 0) {
        Vertical_Exaggeration = X_Scale / Y_Scale;
        VnzList->Header().VExag = Vertical_Exaggeration;
    } else {
        Vertical_Exaggeration = 0;
    }
    X_Pixels = fBitmap.width();
    Y_Pixels = fBitmap.height();
    TVNSurface& s = *VnzList->VNSurface;
    // The canvas lives only in this call while the surface lives on, so both ways out below must
    // take it off the surface again.
    TPainterCanvas canvas(&fBitmap);
    s.SetCanvas(&canvas);
    s.CurrCanvas = &canvas;
    s.CurrView = ZoomMode == zmSuperZoom ? gZoomBounds : HeaderRect;
    ViewWindow = s.CurrView;
    s.SetX_Scale(X_Scale);
    s.SetY_Scale(Y_Scale);
    s.HDpi = s.VDpi = PPI;
    s.RealDpi = PPI;
    VnzList->Header().Manual_Pattern_Scaling = Manual_Pattern_Scaling;
    if (Horizontal_Pattern_Scaler > 0) s.Horz_Pattern_Scaler = Horizontal_Pattern_Scaler;
    if (Vertical_Pattern_Scaler > 0) s.Vert_Pattern_Scaler = Vertical_Pattern_Scaler;
    // Pixels divided by PPI are inches: 960 pixels at 96 per inch and 1000 units per inch cover
    // 10000 units. A Y_Scale of 0 makes Y_Range 0, which ends in the message below instead of a
    // drawing.
    X_Range = X_Pixels * X_Scale / PPI;
    Y_Range = Y_Pixels * Y_Scale / PPI;
    s.VertExag = Vertical_Exaggeration;
    try {
        if (X_Range <= 0 || Y_Range <= 0) {
            Message_Dlg("This diagram has 0 width and/or height and cannot be displayed.", mtError, {mbOK}, 0);
        } else {
            VnzList->DrawObjects(false);
            Update_Pick_Tolerance();
            // Drawn after the objects, so the handles lie on top of them.
            ClipList->DrawSelectedHandles(false);
            already_plotted = true;
            if (snap_pt_mode)
                for (const xy_type& p : VnzList->Header().SnapPoints) s.DrawSnapPoint({X_To_Pixel(p.X), Y_To_Pixel(p.Y)});
        }
    } catch (...) {
        // The same release as on the normal way out, done before the exception goes on; Restore
        // runs while the stack unwinds.
        canvas.Finish();
        s.SetCanvas(nullptr);
        s.CurrCanvas = nullptr;
        throw;
    }
    canvas.Finish();
    s.SetCanvas(nullptr);
    s.CurrCanvas = nullptr;
    char ve[32];
    std::snprintf(ve, sizeof ve, "VE: %.2f", Vertical_Exaggeration);
    ExagPnl->setText(QString::fromUtf8(ve));
    Update_Form();
}

void TZb2DFrame::Update_Form() { Copy2NewBtn->setEnabled(VnzList && VnzList->Count() > 0); }

void TZb2DFrame::showEvent(QShowEvent* e)
{
    TNativeDropFrame::showEvent(e);
    FormShow();
}

void TZb2DFrame::FormShow()
{
    ResizeImage(true);
    Update_Form();
}

// ---------------------------------------------------------------- loading

std::string TZb2DFrame::Own_Temp_File(const std::string& prefix, const std::string& ext)
{
    const std::string fn = Unique_Temp_File_Name(prefix, ext);
    // Being in this set is what allows Delete_Own_File to remove a file later.
    fOwnFiles.insert(fn);
    return fn;
}

// Does nothing for a name the frame has not registered, so a user's file passed by mistake stays.
// Failure to remove the file is ignored, and the name is forgotten either way.
void TZb2DFrame::Delete_Own_File(const std::string& fn)
{
    if (fOwnFiles.erase(fn) == 0) return;
    std::error_code ec;
    std::filesystem::remove(fn, ec);
}

bool TZb2DFrame::OpenFile(const std::string& fn, bool Delete)
{
    // Must come before ClearList, while the selected items still exist.
    Clear_Selection();
    graphic_file_name = fn;
    Vertical_Exaggeration = 1;
    // The earlier state is put back after loading rather than plain false, so a viewer that was
    // opened without drawing stays that way.
    const bool was_suspended = suspend_plotting;
    suspend_plotting = true;
    VnzList->ClearList();
    bool ok = false;
    try {
        ok = VnzList->LoadFromFile(fn);
    } catch (const Exception& e) {
        Zb_Message("Error: " + e.Message());
        VnzList->ClearList();
    }
    suspend_plotting = was_suspended;
    if (!ok) return false;
    Refresh_Layer_List();
    // A header value of zero or less counts as not given and becomes 1.
    Vertical_Exaggeration = VnzList->Header().VExag > 0 ? VnzList->Header().VExag : 1;
    Determine_Coordinate_Ranges();
    Reset_Zoom();
    Set_Scale_To_Best_Fit(false);
    already_plotted = false;
    Plot_File();
    // Only a temporary file of the frame's own, or one the caller hands over, goes away.
    if (Delete || (Lower(fn).find(".vz$") != std::string::npos && fOwnFiles.count(fn))) {
        // A file the caller hands over is registered first, since Delete_Own_File refuses unknown
        // names. Clearing the name afterwards makes the caption untitled, so the next save asks
        // for one.
        fOwnFiles.insert(fn);
        Delete_Own_File(fn);
        graphic_file_name.clear();
    }
    Update_Caption(graphic_file_name);
    SetModified(false);
    // The undo files hold states of the previous document.
    Clear_Undo();
    return true;
}

void TZb2DFrame::Display_Graphic(TGPrime& Diagram, double Exaggeration, const std::string& Title, bool DisplayNow)
{
    graphic_file_name = "untitled";
    BestFit = true;
    Vertical_Exaggeration = Exaggeration > 0 ? Exaggeration : 1;
    suspend_plotting = true;
    Clear_Selection();
    VnzList->Assign(Diagram);
    VnzList->Split_Posted_Symbols();
    if (VnzList->Header().Layers.Count() > 0 && fLayerView) fLayerView->SetCurrItem(0);
    // An exaggeration of exactly 1 gives way to a positive one in the header: 1 with a header
    // value of 5 shows 5, while 2 stays 2.
    if (Exaggeration == 1 && VnzList->Header().VExag > 0) Vertical_Exaggeration = VnzList->Header().VExag;
    Refresh_Layer_List();
    SetModified(true);
    Determine_Coordinate_Ranges();
    Reset_Zoom();
    Set_Scale_To_Best_Fit(false);
    AppTitle = Title;
    // Without DisplayNow plotting stays suspended, so the Plot_File at the end does nothing until
    // EnablePlotting has been called.
    if (DisplayNow) suspend_plotting = false;
    Update_Caption(graphic_file_name);
    FormShow();
    if (Exaggeration > 0) {
        // Fitted a second time because FormShow has just resized the image.
        Set_Scale_To_Best_Fit(false);
        Plot_File();
    }
}

void TZb2DFrame::Display_Graphic(const std::string& diagram_name, double Exaggeration, bool use_current_frame,
                                 const std::string& Title, bool DisplayNow)
{
    if (!use_current_frame) {
        Show_2D_Viewer(diagram_name, 0.9, 0.9, Vertical_Exaggeration, "", true, true);
        return;
    }
    const TZbVersion sig = Diagram_File_Signature(diagram_name);
    if (sig == Legacy_Signature_VN32D || sig == Legacy_Signature_VN32E || sig == Legacy_Signature_VN32F)
        throw Exception("The converter of legacy 2D diagrams is not built yet");
    graphic_file_name = diagram_name;
    BestFit = true;
    Vertical_Exaggeration = Exaggeration > 0 ? Exaggeration : 1;
    // A missing file is a failure too: an empty window would report success.
    if (!std::filesystem::exists(diagram_name)) throw EFOpenError("Unable to load Zembra2D file: " + diagram_name);
    {
        suspend_plotting = true;
        Clear_Selection();
        VnzList->ClearList();
        bool ok = false;
        std::string reason;
        // The reader can fail by answering false or by raising; both end in the same EFOpenError
        // below, with the reason added when there is one.
        try {
            ok = VnzList->LoadFromFile(diagram_name);
        } catch (const Exception& e) {
            ok = false;
            reason = e.Message();
        }
        if (!ok) {
            VnzList->ClearList();
            // The reader's own words say what is wrong with the file.
            throw EFOpenError("Unable to load Zembra2D file: " + diagram_name + (reason.empty() ? "" : "\n" + reason));
        }
        if (Exaggeration == 1 && VnzList->Header().VExag > 0) Vertical_Exaggeration = VnzList->Header().VExag;
        Refresh_Layer_List();
        // A document read from another kind of file counts as modified, so closing the viewer
        // offers to save it.
        SetModified(!Same_Text(Extract_File_Ext(diagram_name), ".Vn2D"));
        Determine_Coordinate_Ranges();
        Reset_Zoom();
        Set_Scale_To_Best_Fit(false);
        if (DisplayNow) suspend_plotting = false;
    }
    AppTitle = Title;
    Update_Caption(graphic_file_name);
    FormShow();
    if (Exaggeration > 0) {
        Set_Scale_To_Best_Fit(false);
        Plot_File();
    }
}

void TZb2DFrame::Refresh_Layer_List()
{
    // Pop_Undo calls this inside its try block, so an undo state without layers is reported like
    // one that cannot be read.
    if (VnzList->Header().Layers.Count() == 0) throw Exception("There are no layers to update.");
    if (fLayerView) fLayerView->Rebuild();
}

void TZb2DFrame::ShowDataWindow() { RightPnl->show(); }

// ---------------------------------------------------------------- status, caption

void TZb2DFrame::SetModified(bool Value)
{
    FModified = Value;
    Status_Modified->setText(Value ? QStringLiteral("MODIFIED") : QString());
}

void TZb2DFrame::Update_Caption(const std::string& file_name, bool)
{
    const std::string name = file_name.empty() ? graphic_file_name : file_name;
    const std::string ext = Extract_File_Ext(name);
    // "maps/A.Vn2D" gives "A.Vn2D"; a name without an extension or ending in .TMP gives
    // "untitled", which the save and close steps later test for.
    Caption = !ext.empty() && !Same_Text(ext, ".TMP") ? Extract_File_Name(name) : "untitled";
    if (Show_File_Name_In_Caption && parentWidget()) parentWidget()->setWindowTitle(QString::fromStdString(Caption));
}

// ---------------------------------------------------------------- undo and editing

void TZb2DFrame::Push_Undo()
{
    // An undo step is the whole document in a temporary file, so this must be called before the
    // change it is meant to take back.
    const std::string fn = Own_Temp_File("UNDO", ".tmp");
    VnzList->SaveToFile(fn, false);
    UndoStack.insert(UndoStack.begin(), fn);
    const std::size_t depth = static_cast<std::size_t>(std::max(0, Undo_Depth));
    // The newest step is at the front. With a depth of 5 the sixth push deletes the file of the
    // first.
    while (UndoStack.size() > depth) {
        Delete_Own_File(UndoStack.back());
        UndoStack.pop_back();
    }
}

// With restore the newest state replaces the document; without it that step is only thrown away,
// as Paste_Clipboard does when nothing came in.
void TZb2DFrame::Pop_Undo(bool restore)
{
    if (UndoStack.empty()) return;
    const std::string fn = UndoStack.front();
    if (restore) {
        const bool was = suspend_plotting;
        suspend_plotting = true;
        Clear_Selection();
        try {
            VnzList->ClearList();
            if (!VnzList->LoadFromFile(fn)) throw Exception("empty");
            Refresh_Layer_List();
        } catch (const Exception&) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%d :: ", static_cast<int>(UndoStack.size()));
            Message_Dlg(buf + fn, mtError, {mbOK}, 0);
        }
        suspend_plotting = was;
        if (VnzList->Header().VExag > 0) Vertical_Exaggeration = VnzList->Header().VExag;
    }
    Delete_Own_File(fn);
    UndoStack.erase(UndoStack.begin());
    if (Current_Mode == Vertex_Mode) Current_Mode = Edit_Mode;
    if (restore) {
        CurrZbObj = nullptr;
        SetModified(true);
        Plot_File();
    }
}

void TZb2DFrame::Clear_Undo()
{
    while (!UndoStack.empty()) {
        Delete_Own_File(UndoStack.back());
        UndoStack.pop_back();
    }
}

// Takes only items of this document and none twice. A null Item without Add just clears the
// selection.
void TZb2DFrame::Select_Item(TZbBase* Item, bool Add)
{
    if (!Add) Clear_Selection();
    if (Item && VnzList->IndexOf(Item) >= 0 && ClipList->IndexOf(Item) < 0) ClipList->Add(Item);
    CurrZbObj = Item;
}

void TZb2DFrame::Clear_Selection()
{
    // Delete takes the item off the selection but must not destroy it, since Delete_Selection goes
    // on to use the same pointers.
    if (ClipList)
        while (ClipList->Count() > 0) ClipList->Delete(ClipList->Count() - 1);
    CurrZbObj = nullptr;
}

void TZb2DFrame::Delete_Selection()
{
    if (ClipList->Count() == 0) return;
    Push_Undo();
    // The pointers are copied because the selection has to be emptied before the items are
    // destroyed, or ClipList would point at freed memory.
    std::vector<TZbBase*> doomed;
    for (int i = 0; i < ClipList->Count(); ++i)
        if (TZbBase* item = ClipList->Items(i)) doomed.push_back(item);
    Clear_Selection();
    // The index is looked up afresh for each item, because every deletion moves the later ones
    // down.
    for (TZbBase* item : doomed)
        if (const int i = VnzList->IndexOf(item); i >= 0) VnzList->Delete(i);
    SetModified(true);
    Plot_File();
}

bool TZb2DFrame::Copy_Selection()
{
    if (ClipList->Count() == 0) return false;
    // This list only borrows the items: it is gone at return while they stay in the document.
    TGPrime selection(false);
    selection.Header().Assign(VnzList->Header());
    for (int i = 0; i < ClipList->Count(); ++i)
        if (TZbBase* item = ClipList->Items(i)) selection.Add(item);
    return Copy_Items_To_Clipboard(selection);
}

bool TZb2DFrame::Paste_Clipboard()
{
    if (!Clipboard_Has_Format(CF_VNZ_OBJECTS())) return false;
    Push_Undo();
    if (Paste_Items_From_Clipboard(*VnzList) == 0) {
        // Nothing was added, so the undo step just pushed would restore an identical document and
        // is dropped.
        Pop_Undo(false);
        return false;
    }
    Refresh_Layer_List();
    SetModified(true);
    // Pasted items may lie outside the old ranges, so ranges and fit are worked out again.
    Determine_Coordinate_Ranges();
    Set_Scale_To_Best_Fit(false);
    Plot_File();
    return true;
}

void TZb2DFrame::FrmEdit(TEditCommand Command)
{
    switch (Command) {
    case ecDelete: Delete_Selection(); break;
    case ecCut:
        // The items are deleted only after the copy has succeeded, so a failed copy loses nothing.
        if (Copy_Selection()) Delete_Selection();
        break;
    case ecCopy: Copy_Selection(); break;
    case ecPaste: Paste_Clipboard(); break;
    case ecSelectAll:
        Clear_Selection();
        for (int i = 0; i < VnzList->Count(); ++i) Select_Item(VnzList->Items(i), true);
        Plot_File();
        break;
    }
}

void TZb2DFrame::FrmActivate()
{
    if (isEnabled() && isVisible()) setFocus();
}

// Each dropped file opens in a viewer of its own; the document shown here is not replaced.
void TZb2DFrame::HandleNativeDrop(const std::vector<std::string>& Files)
{
    for (const std::string& f : Files)
        Show_2D_Viewer(f, 0.9, 0.9, 1, "", true, true);
}

// ---------------------------------------------------------------- saving and closing

bool Choose_Vn2D_Save_File(std::string& FileName)
{
    TSaveDialog d;
    d.FileName = FileName;
    d.DefaultExt = "Vn2D";
    d.Filter = "Zembra2D (*.Vn2D)|*.Vn2D";
    d.InitialDir = Project ? Project->Folder() : std::string();
    d.Options = ofOverwritePrompt;
    // On cancel FileName stays as the caller gave it.
    if (!d.Execute()) return false;
    FileName = d.FileName;
    return true;
}

bool TZb2DFrame::Save_To_File(const std::string& AFileName)
{
    const bool ok = VnzList->SaveToFile(AFileName, true);
    // A failed save leaves the document marked as modified and keeps its former name.
    SetModified(!ok);
    if (ok) {
        graphic_file_name = AFileName;
        Update_Caption(AFileName);
        if (Read_Opt_Bool("SYS", "CREATE_PREVIEW", false)) SavePreview(AFileName);
    }
    return ok;
}

void TZb2DFrame::Save_As()
{
    // An untitled document offers no file name in the dialog.
    std::string fn = Starts_Untitled(Caption) ? std::string() : graphic_file_name;
    if (Choose_Vn2D_Save_File(fn)) Save_To_File(fn);
}

void TZb2DFrame::Open_Prompt()
{
    TOpenDialog d;
    d.Filter = "Zembra2D (*.Vn2D)|*.Vn2D";
    d.DefaultExt = "Vn2D";
    d.InitialDir = Project ? Project->Folder() : std::string();
    if (d.Execute() && !OpenFile(d.FileName, false))
        Message_Dlg("Unable to load Zembra2D file: " + d.FileName, mtError, {mbOK}, 0);
}

void TZb2DFrame::SavePreview(const std::string& fn)
{
    const std::string system = Extract_File_Path(fn) + "System/";
    // Previews are made only beside files whose folder already has a System folder; the Previews
    // folder in it is created when needed.
    if (!std::filesystem::is_directory(system)) return;
    const std::string previews = system + "Previews/";
    std::error_code ec;
    std::filesystem::create_directories(previews, ec);
    // The setting is a percentage of the client size: 25 turns 800 by 600 into 200 by 150. The
    // fallback of 0 gives an empty size and no preview.
    const double scale = Read_Opt_Int("SYS", "PREVIEW_SIZE", 0) / 100.0;
    const QSize cs = Client_Size();
    const int w = static_cast<int>(cs.width() * scale), h = static_cast<int>(cs.height() * scale);
    if (w <= 0 || h <= 0) return;
    const QImage small = fBitmap.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The document has already been saved at this point, so a failure here is reported and does
    // not undo the save.
    try {
        Write_Image_Bytes(previews + Extract_File_Name(fn) + ".jpg", Encode_With_Qt(small, "JPEG", 80));
    } catch (const Exception& e) {
        Zb_Message("Error: " + e.Message());
    }
}

void TZb2DFrame::FrmCloseQuery(bool& CanClose, TSaveOpts& Opts)
{
    // The caller's options go in before the question and come back as the question left them, so
    // the caller can pass them on.
    SaveOpts = Opts;
    FormCloseQuery(CanClose);
    Opts = SaveOpts;
}

void TZb2DFrame::FormCloseQuery(bool& CanClose)
{
    // Closing destroys the window, so it is refused while a drop is still being worked on.
    if (NativeDropBusy()) {
        CanClose = false;
        return;
    }
    CanClose = true;
    Closing = true;
    // An unmodified document closes at once, unless it is untitled and has items, as that content
    // may be in no file of the user's.
    if (!(FModified || (Starts_Untitled(Caption) && VnzList && VnzList->Count() > 0))) return;
    CanClose = false;
    // Taken back before the question, because the viewer stays open when the user cancels and
    // would otherwise be missing from the window list.
    Closing = false;
    const bool titled = Same_Text(Extract_File_Ext(graphic_file_name), ".Vn2D");
    const int answer = Confirm_Save_Changes(titled ? graphic_file_name : "Untitled", "Zembra2D file", 0, SaveOpts);
    if (answer == 6) {
        std::string fn = titled ? graphic_file_name : std::string();
        // Cancelling the file dialog leaves CanClose false, so the window stays open with the
        // document in it.
        if (Choose_Vn2D_Save_File(fn)) {
            Save_To_File(fn);
            Current_Logger->Add("Done saving file.  Deleting temporary files ...");
            CanClose = true;
            Closing = true;
        }
    } else if (answer == 7) {
        CanClose = true;
        Closing = true;
        // The changes are given up, so the modified mark is dropped with them.
        FModified = false;
    }
    if (answer != 2) already_plotted = false;
}

void TZb2DFrame::FormClose()
{
    // An untitled document's file goes only when the frame made it; the user's own file stays.
    if (Starts_Untitled(Caption)) Delete_Own_File(graphic_file_name);
    // The undo files are of no use without the viewer and would stay behind in the temporary
    // folder.
    Clear_Undo();
}
