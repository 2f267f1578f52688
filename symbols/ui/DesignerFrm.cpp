/*
 * Edits one pattern, Pat, by mouse in a square paint box, beside a tiled preview. The box passes
 * its events to Mouse_Press, Mouse_Move and Mouse_Release, which turn pixels into design
 * coordinates and act by DrawMode and, for the Select tool, EditMode. Paint_Design renders into
 * DesignImage; the box shows that image with the rubber band on top. fDrawing points at the figure
 * being drawn, fPending owns a circle or rectangle until it joins Pat, and Select points at
 * elements of Pat, so these must be let go before their elements are removed. Pattern_Changed then
 * refreshes the design, preview and buttons.
 */
#include "symbols/ui/DesignerFrm.h"

#include "core/EnRasterTools.h"
#include "platform/Dialogs.h"
#include "settings/ui/File_Edit.h"
#include "symbols/BaseGraphic.h"
#include "symbols/Pattern_Clipboard.h"
#include "symbols/Pattern_Designer_Geometry.h"
#include "symbols/Pattern_Library_Rules.h"
#include "symbols/Table_Paths.h"
#include "symbols/ui/PatGxOptionsForm.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr const char* Image_Filter =
    "All Raster Images|*.bmp;*.jpg;*.jpeg;*.tif;*.tiff;*.png|Bitmap (*.bmp)|*.bmp|JPEG Interchange Format "
    "(*.jpeg,*.jpg)|*.jpeg;*.jpg|Portable Network Graphic (*.png)|*.png|Targa (*.tga)|*.tga|Tagged Image File "
    "Format (*.tiff,*.tif)|*.tiff;*.tif|All Files (*.*)|*.*";

// Both tables are indexed by button id, which is cast to TDrawMode on a click, so their order must
// follow the values of that enum.
const char* const Tool_Hints[8] = {"Select",           "Open Circle",      "Filled Circle", "Line or Polyline",
                                   "Open Rectangle",   "Filled Rectangle", "Open Polygon",  "Filled Polygon"};
const char* const Tool_Texts[8] = {"Sel", "O", "\u25CF", "/", "\u25A1", "\u25A0", "\u2B20", "\u2B1F"};

bool Is_Line_Mode(TDrawMode m) { return m == dmLine; }
bool Is_Poly_Mode(TDrawMode m) { return m == dmPoly || m == dmFillPoly; }
bool Is_Circle_Mode(TDrawMode m) { return m == dmCircle || m == dmFillCircle; }
bool Is_Rect_Mode(TDrawMode m) { return m == dmRect || m == dmFillRect; }

QSpinBox* Spin(QWidget* parent, int lo, int hi, int step, int value)
{
    auto* e = new QSpinBox(parent);
    e->setRange(lo, hi);
    e->setSingleStep(step);
    e->setValue(value);
    return e;
}

bool Clipboard_Has_Pattern()
{
    // mimeData can be null when the clipboard has nothing to offer; that counts as no pattern.
    const QMimeData* m = QApplication::clipboard()->mimeData();
    return m && m->hasFormat(Pattern_Clipboard_Format);
}

}  // namespace

bool Is_Filled_Mode(TDrawMode Mode) { return Mode == dmFillCircle || Mode == dmFillRect || Mode == dmFillPoly; }

// ================================================================== paint box

TDesign_Paint_Box::TDesign_Paint_Box(TDesignerFrm* Designer, QWidget* Parent) : QWidget(Parent), fDesigner(Designer)
{
    // Without tracking, moves would arrive only while a button is held, and the coordinates and
    // the hover cursors would stand still.
    setMouseTracking(true);
    // A click takes the focus from the number boxes, so the arrow keys go on to the window and
    // move the selection.
    setFocusPolicy(Qt::ClickFocus);
}

void TDesign_Paint_Box::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The pattern comes ready from DesignImage, so a drag repaints only this copy and the band,
    // without drawing the elements again.
    p.drawImage(0, 0, fDesigner->DesignImage);
    fDesigner->Paint_Rubber_Band(p);
}

void TDesign_Paint_Box::mousePressEvent(QMouseEvent* e)
{
    fDesigner->Mouse_Press(e->position().toPoint(), e->button(), e->modifiers());
}

void TDesign_Paint_Box::mouseMoveEvent(QMouseEvent* e) { fDesigner->Mouse_Move(e->position().toPoint(), e->buttons()); }

void TDesign_Paint_Box::mouseReleaseEvent(QMouseEvent* e)
{
    fDesigner->Mouse_Release(e->position().toPoint(), e->modifiers());
}

// The element menu is opened by Mouse_Press; accepting the event keeps it from going on to the
// parent.
void TDesign_Paint_Box::contextMenuEvent(QContextMenuEvent* e) { e->accept(); }

// ================================================================== window

TDesignerFrm::TDesignerFrm(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("Pattern Designer");
    auto* box = new QVBoxLayout(this);

    // Tool bar.
    auto* bar = new QHBoxLayout();
    Tools = new QButtonGroup(this);
    Tools->setExclusive(true);
    for (int i = 0; i < 8; ++i) {
        auto* b = new QToolButton(this);
        b->setCheckable(true);
        b->setText(QString::fromUtf8(Tool_Texts[i]));
        b->setToolTip(Tool_Hints[i]);
        Tools->addButton(b, i);
        bar->addWidget(b);
        Tool_Buttons[i] = b;
    }
    SelectBtn = Tool_Buttons[0];
    SelectBtn->setChecked(true);
    // idClicked comes from clicks by the user only, so Tool_Click can check a button itself
    // without being called again.
    connect(Tools, &QButtonGroup::idClicked, this, [this](int id) { Tool_Click(static_cast<TDrawMode>(id)); });
    auto action_button = [&](const char* text, const char* hint) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(hint);
        bar->addWidget(b);
        return b;
    };
    bar->addSpacing(8);
    CutBtn = action_button("Cut", "Cut (Ctrl+X)");
    CopyBtn = action_button("Copy", "Copy (Ctrl+C)");
    PasteBtn = action_button("Paste", "Paste (Ctrl+V)");
    ClearAllBtn = action_button("Clear All", "Clear All");
    connect(CutBtn, &QToolButton::clicked, this, [this] { Cut(); });
    connect(CopyBtn, &QToolButton::clicked, this, [this] { Copy(); });
    connect(PasteBtn, &QToolButton::clicked, this, [this] { Paste(); });
    connect(ClearAllBtn, &QToolButton::clicked, this, [this] { Clear_All(); });
    bar->addSpacing(8);
    bar->addWidget(new QLabel("Line Width:", this));
    LineWdEd = Spin(this, 1, 10, 1, 1);
    bar->addWidget(LineWdEd);
    bar->addStretch(1);
    box->addLayout(bar);

    // Design area and the panels beside it.
    auto* middle = new QHBoxLayout();
    DesignPnl = new QWidget(this);
    DesignPnl->setMinimumSize(300, 300);
    // The panel can change size while the window does not, for instance when the background
    // controls are shown or hidden; resizeEvent alone would miss that.
    DesignPnl->installEventFilter(this);
    DesignPB = new TDesign_Paint_Box(this, DesignPnl);
    middle->addWidget(DesignPnl, 1);

    auto* side = new QVBoxLayout();
    auto* previewBox = new QGroupBox("Preview", this);
    auto* pv = new QVBoxLayout(previewBox);
    PreviewImg = new QLabel(previewBox);
    PreviewImg->setFixedSize(160, 160);
    pv->addWidget(PreviewImg);
    auto* sizeRow = new QHBoxLayout();
    sizeRow->addWidget(new QLabel("Size:", previewBox));
    DensityEd = new QDoubleSpinBox(previewBox);
    DensityEd->setDecimals(2);
    DensityEd->setRange(0, 100);
    DensityEd->setValue(3.0);
    sizeRow->addWidget(DensityEd);
    pv->addLayout(sizeRow);
    side->addWidget(previewBox);
    connect(DensityEd, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        // Typing 0.5 passes through 0 on the way; that step leaves the previous preview in place.
        if (v > 0) Draw_Preview();
    });

    BackgroundCb = new QCheckBox("Background Image", this);
    side->addWidget(BackgroundCb);
    BackgroundPnl = new QWidget(this);
    auto* bg = new QGridLayout(BackgroundPnl);
    DisplayCb = new QCheckBox("Display Image", BackgroundPnl);
    ImageEd = new TVNFileEdit(BackgroundPnl);
    ImageEd->SetFilter(Image_Filter);
    ImageEd->SetDialogTitle("Select Image");
    ImageEd->SetInitialDir(Get_Project_Folder());
    HorzOffEd = Spin(BackgroundPnl, 0, 1500, 25, 0);
    VertOffEd = Spin(BackgroundPnl, 0, 1500, 25, 0);
    HorzSizeEd = Spin(BackgroundPnl, 0, 1500, 25, 1500);
    VertSizeEd = Spin(BackgroundPnl, 0, 1500, 25, 1500);
    BrightnessTb = new QSlider(Qt::Horizontal, BackgroundPnl);
    BrightnessTb->setRange(0, 100);
    BrightnessTb->setValue(50);
    bg->addWidget(new QLabel("Brightness (Dark to Light):", BackgroundPnl), 0, 0);
    bg->addWidget(BrightnessTb, 0, 1);
    bg->addWidget(DisplayCb, 1, 0, 1, 2);
    bg->addWidget(ImageEd, 2, 0, 1, 2);
    bg->addWidget(new QLabel("Horizontal Offset:", BackgroundPnl), 3, 0);
    bg->addWidget(HorzOffEd, 3, 1);
    bg->addWidget(new QLabel("Vertical Offset:", BackgroundPnl), 4, 0);
    bg->addWidget(VertOffEd, 4, 1);
    bg->addWidget(new QLabel("Horizontal Size:", BackgroundPnl), 5, 0);
    bg->addWidget(HorzSizeEd, 5, 1);
    bg->addWidget(new QLabel("Vertical Size:", BackgroundPnl), 6, 0);
    bg->addWidget(VertSizeEd, 6, 1);
    side->addWidget(BackgroundPnl);
    side->addStretch(1);
    middle->addLayout(side);
    box->addLayout(middle, 1);
    connect(BackgroundCb, &QCheckBox::toggled, this, [this] { Background_Changed(); });
    // The offsets, sizes and brightness only redraw, while a new file name loads the image again
    // through Image_Changed.
    ImageEd->OnChange = [this](TVNFileEdit*) { Image_Changed(); };
    connect(DisplayCb, &QCheckBox::toggled, this, [this] { Paint_Design(); });
    for (QSpinBox* e : {HorzOffEd, VertOffEd, HorzSizeEd, VertSizeEd})
        connect(e, &QSpinBox::valueChanged, this, [this] { Paint_Design(); });
    connect(BrightnessTb, &QSlider::valueChanged, this, [this] { Paint_Design(); });

    // Bottom row.
    auto* bottom = new QHBoxLayout();
    OkBtn = new QPushButton("OK", this);
    CancelBtn = new QPushButton("Cancel", this);
    ImportBtn = new QPushButton("Import", this);
    CoordPnl = new QLabel(this);
    CoordPnl->setMinimumWidth(90);
    CoordPnl->setFrameShape(QFrame::Panel);
    CoordPnl->setFrameShadow(QFrame::Sunken);
    SnapCb = new QCheckBox("Snap", this);
    SnapCb->setChecked(true);
    // A focused auto-default button would take Enter as a click; here Enter is to reach
    // keyPressEvent, which returns to the Select tool.
    for (QPushButton* b : {OkBtn, CancelBtn, ImportBtn}) b->setAutoDefault(false);
    bottom->addWidget(OkBtn);
    bottom->addWidget(CancelBtn);
    bottom->addWidget(ImportBtn);
    bottom->addWidget(CoordPnl);
    bottom->addWidget(SnapCb);
    bottom->addStretch(1);
    box->addLayout(bottom);
    connect(OkBtn, &QPushButton::clicked, this, &TDesignerFrm::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &TDesignerFrm::reject);
    connect(ImportBtn, &QPushButton::clicked, this, [this] { Import(); });

    // The element pop-up menu and the keys of the actions.
    ElementMenu = new QMenu(this);
    DeleteAct = ElementMenu->addAction("Delete", this, [this] { Delete_Selection(); });
    ElementMenu->addSeparator();
    SendToBackAct = ElementMenu->addAction("Send To Back", this, [this] { Send_To_Back(); });
    OptionsAct = ElementMenu->addAction("Options", this, [this] { Element_Options(); });
    connect(ElementMenu, &QMenu::aboutToShow, this, [this] { Menu_About_To_Show(); });
    // Makes a key work through an action of the window, whichever control has the focus, without
    // adding a menu entry.
    auto shortcut = [this](const QKeySequence& keys, std::function<void()> f) {
        auto* a = new QAction(this);
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, f);
        addAction(a);
    };
    shortcut(QKeySequence::Cut, [this] { Cut(); });
    shortcut(QKeySequence::Copy, [this] { Copy(); });
    shortcut(QKeySequence::Paste, [this] { Paste(); });
    shortcut(QKeySequence(Qt::Key_Delete), [this] { Delete_Selection(); });
    // The clipboard can be changed by other programs too, so the Paste button follows its signal
    // and not only this window's Copy.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { Update_Actions(); });

    Preview = QImage(PreviewImg->size(), QImage::Format_RGB32);
    Preview.fill(Qt::white);
    Background_Changed();
    Update_Actions();
    resize(820, 640);
}

// Select points at elements of Pat and fPending was made with &Pat, so both are let go while Pat
// still exists.
TDesignerFrm::~TDesignerFrm()
{
    Select.ClearSelected();
    fPending.reset();
}

// ---------------------------------------------------------------- showing and layout

void TDesignerFrm::showEvent(QShowEvent* e)
{
    // The caller can set patindex and fill Pat after construction, so the title, design and
    // preview are brought up to date when the window appears.
    setWindowTitle(QString("Pattern Index %1").arg(patindex));
    Background_Changed();
    Place_Paint_Box();
    Draw_Preview();
    QDialog::showEvent(e);
}

void TDesignerFrm::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Place_Paint_Box();
}

bool TDesignerFrm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == DesignPnl && Event->type() == QEvent::Resize) Place_Paint_Box();
    return QDialog::eventFilter(Watched, Event);
}

void TDesignerFrm::Place_Paint_Box()
{
    // The paint box stays square: its side is the smaller of the panel's width and height.
    const int side = std::min(DesignPnl->width(), DesignPnl->height());
    // A panel of 500 by 420 gives a box of 420 by 420 at its top-left corner. The geometry is set
    // only when it differs, but the design is repainted either way.
    if (side > 0 && (DesignPB->width() != side || DesignPB->height() != side)) DesignPB->setGeometry(0, 0, side, side);
    Paint_Design();
}

void TDesignerFrm::Background_Changed()
{
    BackgroundPnl->setVisible(BackgroundCb->isChecked());
    Paint_Design();
}

void TDesignerFrm::Image_Changed()
{
    // The old image goes first, so an empty file name leaves no background. A file that gives no
    // usable image is passed over by the checks in Paint_Design.
    Image.reset();
    const std::string file = ImageEd->Filename();
    if (!file.empty()) Image = Load_Image_File(file);
    Paint_Design();
}

// ---------------------------------------------------------------- drawing

void TDesignerFrm::Paint_Design()
{
    const int W = DesignPB->width(), H = DesignPB->height();
    if (W <= 0 || H <= 0) return;
    // The buffer is made again only when the box has changed size; otherwise it is reused and
    // cleared to white.
    if (DesignImage.size() != DesignPB->size()) DesignImage = QImage(W, H, QImage::Format_RGB32);
    DesignImage.fill(Qt::white);
    QPainter p(&DesignImage);
    // The order sets what covers what: background image, then grid dots, then the pattern on top.
    if (DisplayCb->isChecked() && Image && !Image->isNull()) {
        const QImage img = Designer_Brightness(*Image, BrightnessTb->value());
        p.drawImage(Designer_Image_Rect(HorzOffEd->value(), HorzSizeEd->value(), VertOffEd->value(),
                                        VertSizeEd->value(), W, H),
                    img);
    }
    // Each grid point is a dot of 3 by 3 pixels centred on it: a point at 10, 20 fills columns 9
    // to 11 and rows 19 to 21.
    for (int x : Designer_Grid_Xs(W))
        for (int y : Designer_Grid_Ys(W, H)) p.fillRect(QRect(x - 1, y - 1, 3, 3), Qt::red);
    Pat.Canvas = &p;
    Pat.Draw(Designer_Draw_Rect(W, H), true);
    // The painter is local, so Pat must not keep its address after this function.
    Pat.Canvas = nullptr;
    DesignPB->update();
}

void TDesignerFrm::Paint_Rubber_Band(QPainter& p) const
{
    // EditMode is other than emNone while elements are moved or resized; those are redrawn
    // themselves and need no band.
    if (!MouseDown || EditMode != emNone) return;
    p.save();
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.setBrush(Qt::NoBrush);
    // The drag may run in any direction; normalized puts the corners in order.
    const QRect band = QRect(xrect_Start, xrect_End).normalized();
    if (Is_Circle_Mode(DrawMode)) {
        p.drawEllipse(band);
    } else if (Is_Rect_Mode(DrawMode) || DrawMode == dmSelect) {
        p.drawRect(band);
    } else if (auto* l = dynamic_cast<TPatLine*>(fDrawing)) {
        if (Is_Line_Mode(DrawMode)) {
            p.drawLine(l->LastDesignPt, xrect_End);
        } else if (auto* poly = dynamic_cast<TPatPoly*>(fDrawing)) {
            // Shows the two edges that a vertex at the cursor would give: one back to the first
            // vertex and one from the last. With a single vertex the two points are equal and one
            // line is enough.
            p.drawLine(poly->FirstDesignPt, xrect_End);
            if (poly->LastDesignPt != poly->FirstDesignPt) p.drawLine(poly->LastDesignPt, xrect_End);
        }
    }
    p.restore();
}

void TDesignerFrm::Draw_Preview()
{
    if (PreviewImg->size() != Preview.size()) Preview = QImage(PreviewImg->size(), QImage::Format_RGB32);
    Preview.fill(Qt::white);
    if (!Pat.Empty()) {
        const QPoint extent = Pat.GetSize();
        // An empty pattern or one without width or height leaves the preview white, since no tile
        // size can be derived from it.
        if (extent.x() > 0 && extent.y() > 0) {
            QPainter p(&Preview);
            // The canvas is put back while the local painter is still alive, so Pat never refers
            // to a painter that is gone.
            QPainter* was = Pat.Canvas;
            Pat.Canvas = &p;
            for (const TRect& tile : Designer_Preview_Tiles(Designer_Preview_Tile(extent, DensityEd->value()), Preview.size()))
                Pat.Draw(tile, false);
            Pat.Canvas = was;
        }
    }
    PreviewImg->setPixmap(QPixmap::fromImage(Preview));
}

void TDesignerFrm::Pattern_Changed()
{
    Paint_Design();
    Draw_Preview();
    Update_Actions();
}

// ---------------------------------------------------------------- tools

void TDesignerFrm::Tool_Click(TDrawMode Mode)
{
    const TDrawMode previous = DrawMode;
    DrawMode = Mode;
    if (Tool_Buttons[Mode] && !Tool_Buttons[Mode]->isChecked()) Tool_Buttons[Mode]->setChecked(true);
    // A click on the tool already in use does not end the figure, so a line can go on. DrawMode is
    // set before this point.
    if (previous != dmSelect && previous != Mode && fDrawing) Finish_Figure();
    if (DrawMode != dmSelect) {
        // Drawing starts with nothing selected; the repaint removes the marks of the old
        // selection.
        Select.ClearSelected();
        Paint_Design();
        DesignPB->setCursor(Qt::CrossCursor);
    } else {
        EditMode = emNone;
        DesignPB->setCursor(Qt::ArrowCursor);
    }
    Update_Actions();
}

void TDesignerFrm::Finish_Figure()
{
    TBaseGraphic* g = fDrawing;
    // Cleared before anything else, because Tool_Click calls back here while fDrawing is set.
    fDrawing = nullptr;
    fPending.reset();
    if (!g) return;
    if (dynamic_cast<TPatLine*>(g)) {
        // A line or polygon of one vertex cannot be stored.
        if (g->VCount() < 2 && Pat.IndexOf(g) >= 0) {
            // Taken out of the selection before Pat removes it, or Select would keep a pointer to
            // a removed element.
            Select.Extract(g);
            Pat.Remove(g);
        }
        return;
    }
    Tool_Click(dmSelect);
}

// Filled figures get a solid fill and line width 1; open ones take the width from LineWdEd.
// Mouse_Press calls this on each press with a drawing tool, so a width changed halfway through a
// polyline applies to the whole figure.
void TDesignerFrm::Set_Element_Style()
{
    if (!fDrawing) return;
    if (Is_Filled_Mode(DrawMode)) {
        fDrawing->FillStyle = fsSolid;
        fDrawing->LineWidth = 1;
    } else {
        fDrawing->FillStyle = fsClear;
        fDrawing->LineWidth = LineWdEd->value();
    }
}

// ---------------------------------------------------------------- mouse

QPoint TDesignerFrm::Design_Of(const QPoint& Pixel, bool Snapped, QPoint* Shown) const
{
    const TDesigner_Point p = Designer_Point(Pixel, DesignPB->width(), DesignPB->height(), Snapped);
    // The pixel given back is the one after snapping, so the band ends where the vertex will be
    // and not under the raw cursor.
    if (Shown) *Shown = p.Pixel;
    return p.Design;
}

void TDesignerFrm::Show_Coordinates(const QPoint& Design)
{
    CoordPnl->setText(QString::fromStdString(Designer_Coord_Text(Design)));
}

void TDesignerFrm::Mouse_Press(const QPoint& Pixel, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers)
{
    MouseDown = true;
    // The Select tool starts unsnapped so that hits are tested at the true cursor position;
    // snapping is turned on below once a move or resize is certain.
    Snap = SnapCb->isChecked() && DrawMode != dmSelect;
    QPoint shown;
    const QPoint design = Design_Of(Pixel, Snap, &shown);
    mrect.Left = design.x();
    mrect.Top = design.y();
    mrect.Right = design.x();
    mrect.Bottom = design.y();
    xrect_Start = xrect_End = shown;
    Show_Coordinates(design);

    switch (DrawMode) {
    case dmCircle:
    case dmFillCircle:
        // A circle or rectangle stays out of Pat until the button is released, so during the drag
        // only the band shows it. fDrawing is a second, non-owning pointer to it.
        fPending = std::make_unique<TPatCircle>(&Pat);
        fDrawing = fPending.get();
        break;
    case dmRect:
    case dmFillRect:
        fPending = std::make_unique<TPatRect>(&Pat);
        fDrawing = fPending.get();
        break;
    case dmLine:
        // Only the first press makes the line and adds it to Pat. Later presses go on with the
        // same figure, whose further vertices are added on release.
        if (!fDrawing) {
            auto* l = new TPatLine(&Pat);
            Pat.Add(l);
            // LastDesignPt holds a pixel position, despite its name, because the rubber band is
            // drawn from it; AddPoint takes design coordinates.
            l->LastDesignPt = shown;
            l->AddPoint(design);
            fDrawing = l;
        }
        break;
    case dmPoly:
    case dmFillPoly:
        if (!fDrawing) {
            auto* poly = new TPatPoly(&Pat);
            Pat.Add(poly);
            // Equal first and last points mark a polygon that has one vertex so far.
            poly->FirstDesignPt = poly->LastDesignPt = shown;
            poly->AddPoint(design);
            fDrawing = poly;
        }
        break;
    case dmSelect:
        if (Button == Qt::RightButton) {
            // No drag follows a right click, so the matching release is ignored. Selecting at a
            // single point passes true, the value that Shift gives in Mouse_Release.
            MouseDown = false;
            Pat.FindSelection(TDesign_Rect{design.x(), design.y(), design.x(), design.y()}, Select, true);
            if (!Select.Empty()) {
                Paint_Design();
                Popup_Element_Menu(DesignPB->mapToGlobal(Pixel));
            }
            Update_Actions();
            return;
        }
        {
            const bool shift = Modifiers & Qt::ShiftModifier;
            // A single selected element whose Hit answers above 0 is resized. Otherwise a press
            // inside the selection moves it, and a press outside, or with Shift, starts a
            // selection box.
            if (!shift && Select.Count() == 1 && Select.Items(0)->Hit(design.x(), design.y()) > 0)
                EditMode = emSize;
            else if (shift || Select.Empty() || !Select.Inside(design.x(), design.y()))
                EditMode = emNone;
            else
                EditMode = emMove;
            if (EditMode != emNone) Snap = SnapCb->isChecked();
            if (EditMode == emMove) DesignPB->setCursor(Qt::PointingHandCursor);
            if (EditMode == emSize) DesignPB->setCursor(Qt::SizeAllCursor);
        }
        break;
    }
    if (DrawMode != dmSelect) Set_Element_Style();
    DesignPB->update();
}

void TDesignerFrm::Mouse_Move(const QPoint& Pixel, Qt::MouseButtons Buttons)
{
    (void)Buttons;
    QPoint shown;
    // Hovering shows the unsnapped position; snapping applies only during a drag.
    const QPoint design = Design_Of(Pixel, MouseDown && Snap, &shown);
    Show_Coordinates(design);
    if (!MouseDown) {
        if (DrawMode == dmSelect && !Select.Empty()) {
            if (Select.Count() == 1 && Select.Items(0)->Hit(design.x(), design.y()) > 0)
                DesignPB->setCursor(Qt::SizeAllCursor);
            else if (Select.Inside(design.x(), design.y()))
                DesignPB->setCursor(Qt::PointingHandCursor);
            else
                DesignPB->setCursor(Qt::ArrowCursor);
        }
        return;
    }
    if (DrawMode == dmSelect && (EditMode == emMove || EditMode == emSize)) {
        int dx = design.x() - mrect.Left;
        int dy = design.y() - mrect.Top;
        // The press was stored unsnapped, so the first difference can be off the grid step; it is
        // snapped here to keep the elements' spacing to the grid.
        if (EditMode == emMove && Snap) {
            dx = Designer_Snap_Value(dx);
            dy = Designer_Snap_Value(dy);
        }
        if (dx != 0 || dy != 0) {
            if (EditMode == emMove)
                Select.MoveItems(dx, dy);
            else if (Select.Count() == 1)
                Select.Items(0)->Resize(dx, dy, Snap);
            Paint_Design();
            // The start moves on only when something was applied, so each step is counted once and
            // small movements add up until they take effect.
            mrect.Left = design.x();
            mrect.Top = design.y();
        }
        return;
    }
    // For a new figure or a selection box only the band's end changes, so the box is repainted but
    // not DesignImage.
    xrect_End = shown;
    DesignPB->update();
}

void TDesignerFrm::Mouse_Release(const QPoint& Pixel, Qt::KeyboardModifiers Modifiers)
{
    // A release without a press that counted, such as after a right click with the Select tool,
    // does nothing.
    if (!MouseDown) return;
    MouseDown = false;
    QPoint shown;
    const QPoint design = Design_Of(Pixel, Snap, &shown);
    Snap = false;
    const QPoint start(mrect.Left, mrect.Top);
    // Compares snapped pixels, so a small shake that stays on the same grid point still counts as
    // a click.
    const bool clicked = shown == xrect_Start;
    xrect_End = shown;
    TDesign_Rect box{start.x(), start.y(), design.x(), design.y()};
    // Circles and rectangles get their box from Designer_Drag_Box; a selection box keeps the raw
    // start and end.
    if (Is_Circle_Mode(DrawMode) || Is_Rect_Mode(DrawMode)) box = Designer_Drag_Box(start, design);
    mrect = box;

    switch (DrawMode) {
    case dmSelect:
        if (EditMode == emNone) {
            Pat.FindSelection(mrect, Select, Modifiers & Qt::ShiftModifier);
        } else if (EditMode == emSize) {
            if (Select.Count() == 1)
                if (auto* c = dynamic_cast<TPatCircle*>(Select.Items(0))) c->AdjustVertices();
        }
        EditMode = emNone;
        break;
    case dmLine:
    case dmPoly:
    case dmFillPoly:
        if (auto* l = dynamic_cast<TPatLine*>(fDrawing)) {
            // Pressing at A and releasing at B gives vertices A and B; another drag released at C
            // adds C. A click without a drag ends the figure, and if only A exists, Finish_Figure
            // removes it.
            if (clicked) {
                Finish_Figure();
            } else {
                l->AddPoint(design);
                l->LastDesignPt = shown;
            }
        }
        break;
    default:
        if (fPending) {
            // Ownership passes from fPending to Pat. The figure is stored by two opposite corners
            // of the box, and AdjustVertices runs only when both are there. fDrawing goes on
            // pointing at it, so deleting it has to clear that pointer.
            TBaseGraphic* g = fPending.release();
            g->AddPoint(QPoint(box.Left, box.Bottom));
            g->AddPoint(QPoint(box.Right, box.Top));
            Pat.Add(g);
            if (Is_Circle_Mode(DrawMode)) static_cast<TPatCircle*>(g)->AdjustVertices();
            fDrawing = g;
        }
        break;
    }
    Pattern_Changed();
    DesignPB->setCursor(DrawMode == dmSelect ? Qt::ArrowCursor : Qt::CrossCursor);
}

// ---------------------------------------------------------------- keys and menu

void TDesignerFrm::keyPressEvent(QKeyEvent* e)
{
    // These keys leave the drawing tool and are not passed on: QDialog would close the window on
    // Escape and could press a default button on Enter.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        Tool_Click(dmSelect);
        return;
    }
    if (!Select.Empty()) {
        const int step =
            Designer_Arrow_Step(e->modifiers() & Qt::ControlModifier, e->modifiers() & Qt::AltModifier);
        switch (e->key()) {
        case Qt::Key_Left: return Move_Selection(-step, 0);
        case Qt::Key_Right: return Move_Selection(step, 0);
        // Design y grows upwards, unlike pixel y, so Up adds the step and Down subtracts it.
        case Qt::Key_Up: return Move_Selection(0, step);
        case Qt::Key_Down: return Move_Selection(0, -step);
        default: break;
        }
    }
    QDialog::keyPressEvent(e);
}

void TDesignerFrm::Move_Selection(int dx, int dy)
{
    Select.MoveItems(dx, dy);
    Pattern_Changed();
}

void TDesignerFrm::Popup_Element_Menu(const QPoint& Global) { ElementMenu->popup(Global); }

void TDesignerFrm::Menu_About_To_Show()
{
    // The menu acts on one element: the last one selected.
    if (Select.Count() > 1) {
        // Fetched before ClearSelected empties the list. Adding an element to Select does not mark
        // it here, so its selected flag is set as well.
        TBaseGraphic* last = Select.Items(Select.Count() - 1);
        Select.ClearSelected();
        Select.Add(last);
        last->SetSelected(true);
        Paint_Design();
    }
    OptionsAct->setEnabled(Select.Count() == 1);
}

void TDesignerFrm::Delete_Selection()
{
    // fDrawing must not go on pointing at an element that the next line deletes.
    if (Select.IndexOf(fDrawing) >= 0) fDrawing = nullptr;
    if (Select.DeleteSelected() > 0) {
        Pat.GetSize();
        Pattern_Changed();
    }
}

void TDesignerFrm::Send_To_Back()
{
    Select.ChangeZOrder(true);
    Select.ClearSelected();
    Pattern_Changed();
}

void TDesignerFrm::Element_Options()
{
    if (Select.Count() != 1) return;
    Gx_Options(*Select.Items(0), PreviewImg->mapToGlobal(QPoint(0, 0)), DesignPB);
    Pat.GetSize();
    Pattern_Changed();
}

// ---------------------------------------------------------------- clipboard

void TDesignerFrm::Update_Actions()
{
    CutBtn->setEnabled(!Select.Empty());
    CopyBtn->setEnabled(!Select.Empty());
    PasteBtn->setEnabled(Clipboard_Has_Pattern());
}

void TDesignerFrm::Copy()
{
    if (Select.Empty()) return;
    Copy_Pattern_Elements(Select);
    // Sets where the next paste goes: after a copy the first one is asked to shift by 100 and the
    // second by 200, so copies do not cover each other. Cut sets 0 instead, so its first paste
    // asks for no shift.
    XOffset = YOffset = 100;
    Update_Actions();
}

void TDesignerFrm::Cut()
{
    if (Select.Empty()) return;
    Copy();
    if (Select.IndexOf(fDrawing) >= 0) fDrawing = nullptr;
    Select.DeleteSelected();
    Pat.GetSize();
    // Comes after Copy, which has just set the offsets to 100.
    XOffset = YOffset = 0;
    Pattern_Changed();
}

void TDesignerFrm::Paste()
{
    // Pasted elements are appended to Pat, so those from index before onwards are the new ones. If
    // nothing could be pasted, the function returns with the selection untouched.
    const int before = Pat.Count();
    if (!Paste_Pattern_Elements(Pat)) return;
    Select.ClearSelected();
    for (int i = before; i < Pat.Count(); ++i) {
        TBaseGraphic* g = Pat.Items(i);
        // The displacement depends on each element's own bounds as well as on the running offset.
        const QPoint d = Designer_Paste_Displacement(g->BoundsRect(), XOffset, YOffset);
        g->Move(d.x(), d.y());
        Select.Add(g);
        g->SetSelected(true);
    }
    XOffset += 100;
    YOffset += 100;
    Pat.GetSize();
    Pattern_Changed();
}

// The selection, the pending figure and fDrawing are let go first, because Pat.Clear removes the
// elements they may point at.
void TDesignerFrm::Clear_All()
{
    Select.ClearSelected();
    fPending.reset();
    fDrawing = nullptr;
    Pat.Clear();
    Pat.GetSize();
    Pattern_Changed();
}

// ---------------------------------------------------------------- import and closing

void TDesignerFrm::Import()
{
    if (!patterns) return;
    // Declared outside the loop, so a refused entry is still in the box for correction when the
    // question comes again.
    std::string text;
    for (;;) {
        if (!Input_Query("Import Existing Symbol",
                         "Index number for pattern to be imported (1.." + std::to_string(patterns->Count() - 1) + ")",
                         text))
            return;
        int n = 0;
        // With 20 patterns the prompt offers 1 to 19. n is used only after this check has accepted
        // the text.
        if (Valid_Pattern_Import_Index(text, patterns->Count(), n)) {
            // Copy_Pattern writes into Pat, so pointers to its present elements are dropped
            // beforehand.
            Select.ClearSelected();
            fPending.reset();
            fDrawing = nullptr;
            Copy_Pattern(*patterns->Items(n), Pat);
            Pattern_Changed();
            return;
        }
        Message_Dlg("\"" + text + "\" is not a valid pattern index.", mtWarning, {mbOK});
    }
}

void TDesignerFrm::accept()
{
    // A figure of one vertex could not be stored; finishing it removes it.
    if (dynamic_cast<TPatLine*>(fDrawing)) Finish_Figure();
    QDialog::accept();
}

// Also reached by the window's close button. Finishing drops a pending circle or rectangle and
// removes a line of one vertex, but changes already made to Pat are not undone here.
void TDesignerFrm::reject()
{
    Finish_Figure();
    QDialog::reject();
}
