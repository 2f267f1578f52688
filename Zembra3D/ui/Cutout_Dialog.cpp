/*
 * Lets the user set the corner, level and cut-off positions of a cutout on a drawn box, with
 * draggable handles, spin boxes and radio buttons. The indices pX, pY and pZ are the shared state:
 * a drag turns pixels into indices on release, while a spin box sets an index and moves the
 * handle. Both paths meet in Update_Cut_Readouts, where ArrowChange tells which side leads and
 * Updating silences the boxes. FormShow must run first, on the first show, and sets available. The
 * cutout itself changes only in ApplyBtnClick, which first looks for the node in the scene tree.
 */
#include "Zembra3D/ui/Cutout_Dialog.h"

#include "Zembra3D/Scene_Tree_Rules.h"
#include "Zembra3D/Zb3D_Base_Grid.h"
#include "Zembra3D/Zb3D_Cutout.h"
#include "Zembra3D/Zb3D_Iso_Surface.h"
#include "Zembra3D/Zb3D_Solid_Model.h"
#include "Zembra3D/Zb3D_Strat_Unit.h"
#include "Zembra3D/Zb3D_View.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "core/Conversions.h"
#include "platform/Dialogs.h"
#include "settings/Help_Topics.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// a x b / c to the nearest integer; 0 for an axis of one node (c = 0).
int MulDiv(int a, int b, int c)
{
    if (c == 0) return 0;
    // The product is formed as a double, so large factors cannot overflow an int. 232 x 50 / 100
    // gives 116.
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

int Round(double v) { return static_cast<int>(std::lround(v)); }

// The three axis colours tie each handle to its row title in the table; yellow marks the corner
// and the outline of the cut block.
const QColor Blue(0, 0, 255), Red(255, 0, 0), Green(0, 128, 0), Yellow(255, 255, 0);

// The paint box: paints and passes the mouse to the form.
class TCutout_Display : public QWidget {
public:
    TCutout_Display(TCutoutFrm& Form, QWidget* Parent) : QWidget(Parent), Form(Form)
    {
        // Layout_Drawing takes its margins and scale from this size, and runs once, in FormShow,
        // so the size is fixed.
        setFixedSize(440, 300);
        // Without tracking, move events arrive only while a button is held, which is when a drag
        // can be going on.
        setMouseTracking(false);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        Form.DisplayPaint(p);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton) Form.DisplayMouseDown(e->position().toPoint().x(), e->position().toPoint().y());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        Form.DisplayMouseMove(e->position().toPoint().x(), e->position().toPoint().y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton) Form.DisplayMouseUp(e->position().toPoint().x(), e->position().toPoint().y());
    }

private:
    TCutoutFrm& Form;
};

QLabel* Heading(const char* text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    return l;
}

QLabel* Coloured(const char* text, const QColor& c, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
    return l;
}

// Searches siblings and their children depth first. The key is only compared by address and not
// followed, so it may belong to a node that has been deleted; the item is checked as well, in case
// a new node took the same address.
bool Holds(const TScene_Tree_Node* n, const TScene_Tree_Node* key, const T3DCutout* cut)
{
    for (; n; n = n->NextSibling()) {
        if (n == key && n->Item() == cut) return true;
        if (Holds(n->FirstChild(), key, cut)) return true;
    }
    return false;
}

}  // namespace

// ---------------------------------------------------------------- handles

TCircle::TCircle(QPoint AXY, TAxis AAxis) : XY(AXY), XYCopy(AXY), Axis(AAxis), Min(AXY), Max(AXY)
{
    // Min and Max start at the handle's own point, so it cannot be dragged until Set_Handle_Tracks
    // gives it a track.
    Title = Axis == aX ? "X" : Axis == aY ? "Y" : "Z";
    Color = Axis == aX ? Blue : Axis == aY ? Red : Green;
}

void TCircle::Draw(QPainter& Canvas) const
{
    // Pen, brush, font and background mode are restored at the end, so one handle's settings do
    // not leak into what is drawn next.
    Canvas.save();
    Canvas.setPen(QPen(Color, 1));
    Canvas.setBrush(Color);
    Canvas.drawEllipse(XY, 9, 9);
    QFont f = Canvas.font();
    f.setPixelSize(9);
    Canvas.setFont(f);
    Canvas.setPen(Qt::white);
    Canvas.setBackgroundMode(Qt::TransparentMode);
    const QString t = QString::fromStdString(Title);
    const int w = Canvas.fontMetrics().horizontalAdvance(t);
    Canvas.drawText(XY.x() - w / 2, XY.y() + 4, t);
    Canvas.restore();
}

// Tests against the drawn radius of 9 with its rim included, since 9 squared is 81: an offset of
// (9, 0) hits, while (7, 6) gives 85 and misses.
bool TCircle::PtInside(int X, int Y) const
{
    const int dx = XY.x() - X, dy = XY.y() - Y;
    return dx * dx + dy * dy < 82;
}

// Moves the handle along its track and ignores the part of the mouse movement that leads away from
// it. The inner std::max keeps the upper limit from falling below the lower one, which std::clamp
// does not allow.
void TCircle::Drag(int X, int Y)
{
    switch (Axis) {
    case aX: XY.setX(std::clamp(X, Min.x(), std::max(Min.x(), Max.x()))); break;
    // The depth edge rises at 45 degrees, so x alone decides and y follows one pixel up for each
    // pixel right. From Min (22, 278), a mouse at x = 52 gives (52, 248).
    case aY: {
        const int x = std::clamp(X, Min.x(), std::max(Min.x(), Max.x()));
        XY = QPoint(x, Min.y() - (x - Min.x()));
        break;
    }
    case aZ: XY.setY(std::clamp(Y, Min.y(), std::max(Min.y(), Max.y()))); break;
    }
}

// ---------------------------------------------------------------- the form

TCutoutFrm::TCutoutFrm(QWidget* Owner, TZb3D_View& View, T3DCutout& Cutout, const TScene_Tree_Node* Node)
    : QWidget(Owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      grid(Cutout.ModelParent), cutout(&Cutout), Key(Node), View(View)
{
    // Closing destroys the form, including the close in ApplyBtnClick when the node has gone.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Cutout");
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    Display = new TCutout_Display(*this, this);
    top->addWidget(Display);
    auto* side = new QVBoxLayout;
    // Button ids count up from 0 in caption order and are stored directly as cut.Quadrant and
    // cut.Level. Reordering the captions would change the meaning of stored cutouts.
    auto radio_group = [this, side](const char* title, std::initializer_list<const char*> captions, QGroupBox*& box) {
        box = new QGroupBox(title, this);
        auto* l = new QVBoxLayout(box);
        auto* g = new QButtonGroup(box);
        int id = 0;
        for (const char* c : captions) {
            auto* b = new QRadioButton(c, box);
            l->addWidget(b);
            g->addButton(b, id++);
        }
        side->addWidget(box);
        return g;
    };
    QuadRg = radio_group("Corner", {"Southwest", "Southeast", "Northeast", "Northwest"}, QuadBox);
    LevelRg = radio_group("Level", {"Top", "Lower"}, LevelBox);
    side->addStretch();
    top->addLayout(side);
    layout->addLayout(top);

    auto* table = new QGridLayout;
    table->addWidget(Heading("______Minimum Extent______", this), 0, 1);
    table->addWidget(Heading("______Maximum Extent______", this), 0, 2);
    table->addWidget(Heading("______Cut Off Position______", this), 0, 3, 1, 2);
    auto row = [this](QGridLayout* t, int r, const char* title, const QColor& c, QLabel*& lo, QLabel*& hi,
                      QLabel*& at, QSpinBox*& ed) {
        t->addWidget(Coloured(title, c, this), r, 0);
        lo = new QLabel(this), hi = new QLabel(this), at = new QLabel(this);
        ed = new QSpinBox(this);
        // The real upper limits are known only once FormShow has read the model.
        ed->setRange(0, 0);
        t->addWidget(lo, r, 1);
        t->addWidget(hi, r, 2);
        t->addWidget(at, r, 3);
        t->addWidget(ed, r, 4);
    };
    row(table, 1, "X (Easting)", Blue, XMinLbl, XMaxLbl, XCutLbl, XCutEd);
    row(table, 2, "Y (Northing)", Red, YMinLbl, YMaxLbl, YCutLbl, YCutEd);
    layout->addLayout(table);
    // The Z row sits in a widget of its own so that FormShow can hide it as a whole for a surface.
    Z_Panel = new QWidget(this);
    auto* zt = new QGridLayout(Z_Panel);
    zt->setContentsMargins(0, 0, 0, 0);
    row(zt, 0, "Z (Elevation)", Green, ZMinLbl, ZMaxLbl, ZCutLbl, ZCutEd);
    layout->addWidget(Z_Panel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ApplyBtn = new QPushButton("&Apply", this);
    ApplyBtn->setDefault(true);
    CloseBtn = new QPushButton("Close", this);
    HelpBtn = new QPushButton("&Help", this);
    for (QPushButton* b : {ApplyBtn, CloseBtn, HelpBtn}) buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(ApplyBtn, &QPushButton::clicked, this, [this] { ApplyBtnClick(); });
    connect(CloseBtn, &QPushButton::clicked, this, [this] { close(); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { Open_Help_Topic("zb3d_data_surf_cutout.htm"); });
    // idClicked reports user clicks and not setChecked, so FormShow can preset the buttons without
    // running RadioClick.
    connect(QuadRg, &QButtonGroup::idClicked, this, [this](int) { RadioClick(); });
    connect(LevelRg, &QButtonGroup::idClicked, this, [this](int) { RadioClick(); });
    // valueChanged also fires when the program sets a value, so CutEdChange has to tell its own
    // updates from the user's.
    connect(XCutEd, &QSpinBox::valueChanged, this, [this](int v) { CutEdChange(aX, v); });
    connect(YCutEd, &QSpinBox::valueChanged, this, [this](int v) { CutEdChange(aY, v); });
    connect(ZCutEd, &QSpinBox::valueChanged, this, [this](int v) { CutEdChange(aZ, v); });
    // The window keeps to its layout's size hint, so it shrinks when the level group and the Z row
    // are hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TCutoutFrm::~TCutoutFrm() = default;

void TCutoutFrm::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // available is set at the end of the set-up, so a later show event does not overwrite edits
    // that were not applied.
    if (!available) FormShow();
}

void TCutoutFrm::Read_Extents()
{
    if (auto* g = dynamic_cast<T3DBaseGrid*>(grid)) {
        // These are highest indices, not counts: 101 nodes give 100.
        iXmax = g->XNodes - 1, iYmax = g->YNodes - 1, iZmax = g->ZNodes - 1;
        // Voxel models cut whole cells: one more position per horizontal axis.
        if (iZmax > 0 && !dynamic_cast<T3DIsoSurface*>(g)) ++iXmax, ++iYmax;
        rXmin = g->XMin, rXmax = g->XMax, rYmin = g->YMin, rYmax = g->YMax, rZmin = g->ZMin, rZmax = g->ZMax;
        xspacing = g->XSpacing, yspacing = g->YSpacing, zspacing = g->ZSpacing;
    } else if (auto* u = dynamic_cast<T3DStratUnit*>(grid)) {
        // This model has no Z axis to cut, so the Z values are zeroed and the later steps can
        // treat both model kinds alike.
        iXmax = u->xnodes - 1, iYmax = u->ynodes - 1, iZmax = 0;
        rXmin = u->xmin, rXmax = u->xmax, rYmin = u->ymin, rYmax = u->ymax, rZmin = rZmax = 0;
        xspacing = u->xspacing, yspacing = u->yspacing, zspacing = 0;
    }
    // A model with no nodes would give -1, which would be an invalid upper limit for the spin
    // boxes and for std::clamp in FormShow.
    iXmax = std::max(iXmax, 0), iYmax = std::max(iYmax, 0), iZmax = std::max(iZmax, 0);
    // Half a spacing is what separates a node from the cut face beside it in the readouts.
    rX2 = xspacing / 2, rY2 = yspacing / 2, rZ2 = zspacing / 2;
    auto extent = [](QLabel* lo, QLabel* hi, double min, double spacing, double half, int highest) {
        lo->setText(QString::fromStdString(Float_To_Text(min - half, 6)));
        hi->setText(QString::fromStdString(Float_To_Text(min + (highest + 1) * spacing + half, 6)));
    };
    extent(XMinLbl, XMaxLbl, rXmin, xspacing, rX2, iXmax);
    extent(YMinLbl, YMaxLbl, rYmin, yspacing, rY2, iYmax);
    extent(ZMinLbl, ZMaxLbl, rZmin, zspacing, rZ2, iZmax);
}

void TCutoutFrm::FormShow()
{
    ArrowChange = false;
    // The form works on this copy, so closing without Apply leaves the cutout untouched.
    cut = cutout->Cutout();
    Read_Extents();
    // A new maximum can change a box's value and emit valueChanged, which must not count as an
    // edit.
    Updating = true;
    XCutEd->setMaximum(iXmax);
    YCutEd->setMaximum(iYmax);
    ZCutEd->setMaximum(iZmax);
    Updating = false;
    // Handle_Point needs the two rectangles laid out here, so this comes before the handles are
    // made.
    Layout_Drawing();
    // A stored corner outside 0 to 3 would have no radio button to check.
    const int q = std::clamp<int>(cut.Quadrant, 0, 3);
    QuadRg->button(q)->setChecked(true);
    LevelRg->button(cut.Level == 1 ? 1 : 0)->setChecked(true);
    // The block reaches from the chosen corner to the cut-off, so the free bound is the one away
    // from that corner. Southeast with x 30 to 100 and y 0 to 20 gives pX = 30 and pY = 20.
    // ApplyBtnClick does the reverse.
    pX = q == 0 || q == 3 ? cut.xmax : cut.xmin;
    pY = q == 0 || q == 1 ? cut.ymax : cut.ymin;
    pZ = cut.Level == 1 ? cut.zmax : cut.zmin;
    // A stored bound past the model (a smaller model since) starts at its last position.
    pX = std::clamp(pX, 0, iXmax), pY = std::clamp(pY, 0, iYmax), pZ = std::clamp(pZ, 0, iZmax);
    // Stored before the handles are made, because Handle_Point reads both values from cut.
    cut.Quadrant = static_cast<std::uint8_t>(q);
    cut.Level = cut.Level == 1 ? 1 : 0;
    cX = std::make_unique<TCircle>(Handle_Point(aX), aX);
    cY = std::make_unique<TCircle>(Handle_Point(aY), aY);
    // Only a solid model gets a Z handle. For other models cZ stays null, and code that uses it
    // must check.
    if (dynamic_cast<T3DSolidModel*>(grid)) {
        ModelType = mtSolid;
        setWindowTitle("Solid Model Cutout");
        cZ = std::make_unique<TCircle>(Handle_Point(aZ), aZ);
    } else {
        ModelType = mtGrid;
        setWindowTitle("Surface Cutout");
        LevelBox->hide();
        Z_Panel->hide();
    }
    // From here on painting, the spin boxes and the radio buttons take effect; before this the
    // handles may not exist.
    available = true;
    Set_Handle_Tracks();
    // The readouts start from the stored indices: read back from the handles' pixels they
    // could move by a node when an axis has more nodes than its edge has pixels.
    ArrowChange = true;
    Update_Cut_Readouts();
    ArrowChange = false;
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr)
        move(main->geometry().center() - QPoint(width() / 2, height() / 2));
}

// Places the front and back faces of the box in the paint area. scale is model units per pixel, so
// a larger value draws a smaller box.
void TCutoutFrm::Layout_Drawing()
{
    xrange = rXmax - rXmin, yrange = rYmax - rYmin, zrange = rZmax - rZmin;
    const int width = Display->width(), height = Display->height();
    // At 440 x 300 the margin is 22, leaving 396 x 256 pixels for the drawing.
    margin = width / 20;
    wd = width - 2 * margin;
    ht = height - 2 * margin;
    // A model without X extent is drawn at the scale of its largest extent.
    const double basis = xrange > 0 ? xrange : std::max({yrange, zrange, 1.0});
    scale = basis / std::max(wd, 1);
    rFront.Left = margin;
    rFront.Top = height - margin - Round(zrange / scale);
    rFront.Right = margin + wd;
    rFront.Bottom = height - margin;
    auto depth = [this] {
        // 0.7071 is the cosine of 45 degrees: the Y extent is drawn as a slanted edge that goes
        // equally far right and up.
        offset = Round(yrange * 0.7071 / scale);
        rBack = {rFront.Left + offset, rFront.Top - offset, rFront.Right + offset, rFront.Bottom - offset};
    };
    // A factor above 1 shrinks the drawing. The front face keeps its lower left corner, and the
    // back face is derived again from the new scale.
    auto rescale = [this, &depth](double factor) {
        if (factor <= 0) return;
        scale *= factor;
        rFront.Top = rFront.Bottom - Round(zrange / scale);
        rFront.Right = rFront.Left + Round(std::max(xrange, 0.0) / scale);
        depth();
    };
    depth();
    // With X and Y extents of 1000, the front is first 396 wide and the offset 280, so the right
    // edge is at 698. The factor 676 / 396 = 1.707 brings them to 232 and 164, and the edge to
    // 418, which is 440 less the margin.
    if (rBack.Right > width - margin) rescale(static_cast<double>(rBack.Right - margin) / std::max(wd, 1));
    // Checked after the width has been fitted, on the updated rectangles; shrinking further cannot
    // push the width out again.
    if (rBack.Top < margin) rescale(static_cast<double>(rFront.Bottom - rBack.Top) / std::max(ht, 1));
}

// The southern corners lie on the front face and the northern ones on the back. The X and Z
// handles run along this face.
const TEdges& TCutoutFrm::Face() const { return cut.Quadrant == 0 || cut.Quadrant == 1 ? rFront : rBack; }

QPoint TCutoutFrm::Corner_Point() const
{
    const TEdges& f = Face();
    const int x = cut.Quadrant == 0 || cut.Quadrant == 3 ? f.Left : f.Right;
    return {x, cut.Level == 1 ? f.Bottom : f.Top};
}

// Turns the current index of an axis into the pixel where its handle belongs. It depends on the
// layout and on cut.Quadrant and cut.Level, so those have to be up to date.
QPoint TCutoutFrm::Handle_Point(TAxis Axis) const
{
    const TEdges& f = Face();
    switch (Axis) {
    // With the face's left edge at 22 and a width of 232, index 50 of 100 lands at 22 + 116 = 138.
    case aX: return {f.Left + MulDiv(rFront.Width(), pX, iXmax), cut.Level == 1 ? f.Bottom : f.Top};
    case aY: {
        // Y is measured from the front face whichever corner is chosen, moving right and up by the
        // same amount.
        const int a = MulDiv(offset, pY, iYmax);
        const int x = cut.Quadrant == 1 || cut.Quadrant == 2 ? rFront.Right : rFront.Left;
        return {x + a, (cut.Level == 1 ? rFront.Bottom : rFront.Top) - a};
    }
    // Screen y grows downward, so a higher index is subtracted from the bottom edge.
    case aZ: return {Corner_Point().x(), f.Bottom - MulDiv(rFront.Height(), pZ, iZmax)};
    }
    return {};
}

void TCutoutFrm::Set_Handle_Tracks()
{
    // checkedId is -1 when no button is checked, and the maximum turns that into 0. The corner is
    // stored first because Face and Handle_Point below depend on it.
    cut.Quadrant = static_cast<std::uint8_t>(std::max(0, QuadRg->checkedId()));
    // A surface's level group is hidden: it keeps the cutout's own level.
    cut.Level = static_cast<std::uint8_t>(LevelRg->checkedId() == 1 ? 1 : 0);
    const TEdges& f = Face();
    cX->XY = Handle_Point(aX);
    cX->Min = {f.Left, cX->XY.y()};
    cX->Max = {f.Right, cX->XY.y()};
    cY->XY = Handle_Point(aY);
    const bool right = cut.Quadrant == 1 || cut.Quadrant == 2;
    const bool lower = cut.Level == 1;
    // Min is the front end and Max the back end, so Min has the smaller x, as Drag expects when it
    // derives y from Min.
    cY->Min = {right ? rFront.Right : rFront.Left, lower ? rFront.Bottom : rFront.Top};
    cY->Max = {right ? rBack.Right : rBack.Left, lower ? rBack.Bottom : rBack.Top};
    if (cZ) {
        cZ->XY = Handle_Point(aZ);
        // For Z, Min is the top edge, since that is the smaller screen coordinate.
        cZ->Min = {cZ->XY.x(), f.Top};
        cZ->Max = {cZ->XY.x(), f.Bottom};
    }
}

void TCutoutFrm::Update_Cut_Readouts()
{
    // Holds Updating for the rest of the function and releases it on leaving. The setValue calls
    // below emit valueChanged, which would otherwise lead back here through CutEdChange.
    struct TFlag {
        bool& b;
        explicit TFlag(bool& f) : b(f) { b = true; }
        ~TFlag() { b = false; }
    } updating(Updating);
    // A track of no length counts as fraction 0 instead of dividing by zero.
    auto fraction = [](int at, int lo, int hi) { return hi == lo ? 0.0 : static_cast<double>(at - lo) / (hi - lo); };
    const std::uint8_t q = cut.Quadrant;
    auto show = [](QLabel* l, double world, double half, bool plus) {
        l->setText(QString::fromStdString(Float_To_Text(plus ? world + half : world - half, 6)));
    };
    // After a drag the handles lead and the indices are read from their pixels. On a track from 22
    // to 254, a handle at 138 is halfway, so index 50 of 100. With ArrowChange set the indices
    // stand as they are.
    if (!ArrowChange) {
        pX = Round(iXmax * fraction(cX->XY.x(), cX->Min.x(), cX->Max.x()));
        pY = Round(iYmax * fraction(cY->XY.x(), cY->Min.x(), cY->Max.x()));
        // The top of the track is the highest index, so the fraction measured from the top is
        // taken off iZmax.
        if (cZ) pZ = iZmax - Round(iZmax * fraction(cZ->XY.y(), cZ->Min.y(), cZ->Max.y()));
    }
    XCutEd->setValue(pX);
    YCutEd->setValue(pY);
    ZCutEd->setValue(pZ);
    // The cut face lies half a spacing beyond the node, away from the chosen corner. With minimum
    // 1000, spacing 10 and pX = 5, a western corner shows 1055 and an eastern one 1045.
    show(XCutLbl, rXmin + pX * xspacing, rX2, q == 0 || q == 3);
    show(YCutLbl, rYmin + pY * yspacing, rY2, q == 0 || q == 1);
    show(ZCutLbl, rZmin + pZ * zspacing, rZ2, cut.Level == 1);
    // Snaps the handles to the exact pixel of their index after a free drag.
    cX->XY = Handle_Point(aX);
    cY->XY = Handle_Point(aY);
    if (cZ) cZ->XY = Handle_Point(aZ);
    Display->update();
}

void TCutoutFrm::CutEdChange(TAxis Axis, int Value)
{
    // Ignores changes made during set-up or by Update_Cut_Readouts itself.
    if (!available || Updating) return;
    // Keeps the typed index from being computed again from the handle's pixel, which could round
    // to a neighbouring node.
    ArrowChange = true;
    (Axis == aX ? pX : Axis == aY ? pY : pZ) = Value;
    TCircle* c = Axis == aX ? cX.get() : Axis == aY ? cY.get() : cZ.get();
    // The Z handle is null for a surface.
    if (c) c->XY = Handle_Point(Axis);
    Update_Cut_Readouts();
    ArrowChange = false;
}

void TCutoutFrm::RadioClick()
{
    if (!available) return;
    // The tracks come first, since this call also stores the new corner and level that the
    // readouts use.
    Set_Handle_Tracks();
    // The corner changes which side of each cut-off the half spacing lies on; the positions stay.
    ArrowChange = true;
    Update_Cut_Readouts();
    ArrowChange = false;
}

// Starts a drag if a handle is hit. Where handles overlap, the first in the order X, Y, Z wins,
// and a press elsewhere leaves CurrCir null so that moves do nothing.
void TCutoutFrm::DisplayMouseDown(int X, int Y)
{
    CurrCir = nullptr;
    for (TCircle* c : {cX.get(), cY.get(), cZ.get()})
        if (c && c->PtInside(X, Y)) {
            CurrCir = c;
            break;
        }
}

// Moves just the handle. The outline is drawn from handle positions and follows at once, while the
// indices, boxes and labels wait for the release.
void TCutoutFrm::DisplayMouseMove(int X, int Y)
{
    if (!CurrCir) return;
    CurrCir->Drag(X, Y);
    Display->update();
}

// The last move has already placed the handle, so the release point is not needed. ArrowChange is
// false here, so the indices are read from the handles.
void TCutoutFrm::DisplayMouseUp(int, int)
{
    if (!CurrCir) return;
    Update_Cut_Readouts();
    CurrCir = nullptr;
}

// Tells whether the node and its cutout are still in the scene, comparing addresses only. It has
// to pass before cutout is dereferenced.
bool TCutoutFrm::Cutout_Alive() const
{
    for (const auto& root : const_cast<TZb3D_View&>(View).Tree().Roots())
        if (Holds(root.get(), Key, cutout)) return true;
    return false;
}

void TCutoutFrm::ApplyBtnClick()
{
    if (!available) return;
    // The node may have gone (deleted, or a new scene loaded) while the editor stayed open.
    if (!Cutout_Alive() || cutout->ModelParent != grid) {
        close();
        return;
    }
    // Built in a second copy, so a refused cutout leaves cut as it was.
    TCutout c = cut;
    c.Quadrant = static_cast<std::uint8_t>(std::max(0, QuadRg->checkedId()));
    c.Level = static_cast<std::uint8_t>(LevelRg->checkedId() == 1 ? 1 : 0);
    // The chosen corner fixes one bound and the cut-off gives the other. Northeast with pX = 30 of
    // 100 and pY = 40 of 80 cuts x 30 to 100 and y 40 to 80.
    if (c.Quadrant == 0 || c.Quadrant == 3) c.xmin = 0, c.xmax = pX;
    else c.xmin = pX, c.xmax = iXmax;
    if (c.Quadrant == 0 || c.Quadrant == 1) c.ymin = 0, c.ymax = pY;
    else c.ymin = pY, c.ymax = iYmax;
    if (ModelType == mtSolid) {
        if (c.Level == 1) c.zmin = 0, c.zmax = pZ;
        else c.zmin = pZ, c.zmax = iZmax;
    } else {
        // A surface has no Z controls, so its stored Z bounds are passed through unchanged.
        c.zmin = cutout->Cutout().zmin, c.zmax = cutout->Cutout().zmax;
    }
    // What the scene reader refuses is never written: the scene would not open again.
    if (c.xmin > c.xmax || c.ymin > c.ymax || c.zmin > c.zmax) {
        Message_Dlg("Invalid cutout parameters", mtError, {mbOK});
        return;
    }
    cut = c;
    cutout->SetCutout(cut);
    // The recolouring comes after SetCutout and before the redraw, and applies to base grids only.
    if (auto* g = dynamic_cast<T3DBaseGrid*>(grid)) g->UpdateGridColors();
    // The frame's public override marks the scene modified.
    if (auto* frame = dynamic_cast<TZb3DFrm*>(&View)) frame->FileModified();
    View.Render();
}

void TCutoutFrm::DisplayPaint(QPainter& Canvas)
{
    // The background is filled even before set-up is done; the rest needs the handles and the
    // layout.
    Canvas.fillRect(Display->rect(), Qt::black);
    if (!available) return;
    auto line = [&Canvas](int x0, int y0, int x1, int y1) { Canvas.drawLine(x0, y0, x1, y1); };
    Canvas.setPen(QPen(Qt::white, 1));
    Canvas.setBrush(Qt::NoBrush);
    auto rect = [&line](const TEdges& r) {
        line(r.Left, r.Top, r.Right, r.Top);
        line(r.Right, r.Top, r.Right, r.Bottom);
        line(r.Right, r.Bottom, r.Left, r.Bottom);
        line(r.Left, r.Bottom, r.Left, r.Top);
    };
    // A model with Z layers is drawn as a box. Otherwise the front and back base lines and the two
    // side lines below form a flat base.
    if (iZmax > 1) {
        rect(rBack);
        rect(rFront);
        line(rFront.Left, rFront.Top, rBack.Left, rBack.Top);
        line(rFront.Right, rFront.Top, rBack.Right, rBack.Top);
    } else {
        line(rFront.Left, rFront.Bottom, rFront.Right, rFront.Bottom);
        line(rBack.Left, rBack.Bottom, rBack.Right, rBack.Bottom);
    }
    line(rFront.Left, rFront.Bottom, rBack.Left, rBack.Bottom);
    line(rFront.Right, rFront.Bottom, rBack.Right, rBack.Bottom);

    // The north arrow, up the depth axis.
    const int m = margin, dx = rBack.Left - rFront.Left, dy = rFront.Bottom - rBack.Bottom;
    // The arrow covers the middle third of the slanted edge, moved two margins to the left. With
    // an offset of 164 it runs from 55 to 109 pixels along.
    const QPoint end(rFront.Left + MulDiv(dx, 2, 3) - 2 * m, rFront.Top - MulDiv(dy, 2, 3));
    Canvas.setPen(QPen(Red, 2));
    line(rFront.Left + MulDiv(dx, 1, 3) - 2 * m, rFront.Top - MulDiv(dy, 1, 3), end.x(), end.y());
    line(end.x(), end.y(), end.x() - 2 * m, end.y() + m);
    QFont f = Canvas.font();
    f.setBold(true);
    f.setPixelSize(std::max(1, 2 * m));
    Canvas.setFont(f);
    Canvas.drawText(end.x() + m - Canvas.fontMetrics().horizontalAdvance("N") / 2, end.y() - m, "N");

    const QPoint corner = Corner_Point();
    Canvas.setPen(QPen(Yellow, 1));
    Canvas.setBrush(Yellow);
    Canvas.drawEllipse(corner, 9, 9);

    Canvas.setPen(QPen(Yellow, 2));
    Canvas.setBrush(Qt::NoBrush);
    // u is how far the Y handle lies from the corner, negative for the northern corners because
    // the handle is then in front of it. Shifting the X handle by (u, -u) gives the fourth point
    // of the parallelogram.
    const int u = cY->XY.x() - corner.x();
    const QPoint x_at = cX->XY, shifted = cX->XY + QPoint(u, -u), y_at = cY->XY;
    auto outline = [&Canvas](const QPoint pts[4]) {
        for (int k = 0; k < 4; ++k) Canvas.drawLine(pts[k], pts[(k + 1) % 4]);
    };
    const QPoint low[4] = {corner, x_at, shifted, y_at};
    outline(low);
    if (ModelType == mtSolid && cZ) {
        // The Z handle is straight above or below the corner, so this offset carries the first
        // outline to the opposite face of the block, upward for the lower level and downward for
        // the top one.
        const QPoint up(0, cZ->XY.y() - corner.y());
        const QPoint high[4] = {corner + up, x_at + up, shifted + up, y_at + up};
        outline(high);
        for (int k = 0; k < 4; ++k) Canvas.drawLine(low[k], high[k]);
    }
    // Drawn last, so the handles stay visible over the outlines.
    for (TCircle* c : {cX.get(), cY.get(), cZ.get()})
        if (c) c->Draw(Canvas);
}

// ---------------------------------------------------------------- entry

TCutoutFrm* Show_Cutout_Dialog(TZb3D_View& View, TScene_Tree_Node* Node)
{
    // A null node, an item that is not a cutout, or a parent model of a kind Read_Extents cannot
    // read gives a null result and no window.
    auto* item = Node ? dynamic_cast<T3DCutout*>(Node->Item()) : nullptr;
    if (!item || !(dynamic_cast<T3DBaseGrid*>(item->ModelParent) || dynamic_cast<T3DStratUnit*>(item->ModelParent)))
        return nullptr;
    // A view that is not a widget gives a null owner; the form then opens without a parent and is
    // not centred by FormShow.
    auto* owner = dynamic_cast<QWidget*>(&View);
    auto* form = new TCutoutFrm(owner, View, *item, Node);
    form->show();
    return form;
}

void Register_Cutout_Dialog()
{
    // The registry's function returns nothing, so the form pointer is dropped; the form deletes
    // itself when closed.
    Register_Item_Dialog("Show_Cutout_Dialog",
                         [](TZb3D_View& view, TScene_Tree_Node* node) { Show_Cutout_Dialog(view, node); });
}
