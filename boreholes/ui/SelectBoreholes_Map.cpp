/*
 * Shows boreholes and a selection region on a map widget and turns mouse input into edits of that
 * region. Boreholes and the polygon are painted into an off-screen picture, which is redrawn only
 * when the data, bounds or widget size change. Painting copies that picture to the screen and lays
 * the region shape, its handles and the rubber band over it. Mouse positions are converted from
 * widget to picture pixels before they reach the editor, whose map also supplies the
 * world-to-pixel conversion, so drawing and hit testing share one coordinate system.
 */
#include "boreholes/ui/SelectBoreholes_Map.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// TRect's right and bottom edges lie outside the rectangle, while a QRect built from two points
// includes both. Left 10 and Right 20 become pixels 10 to 19, a width of 10.
QRect To_QRect(const TRect& r) { return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)); }

Qt::CursorShape Cursor_Shape(TSBCursor c)
{
    switch (c) {
    case TSBCursor::SizeNWSE: return Qt::SizeFDiagCursor;
    case TSBCursor::SizeNESW: return Qt::SizeBDiagCursor;
    case TSBCursor::SizeNS: return Qt::SizeVerCursor;
    case TSBCursor::SizeWE: return Qt::SizeHorCursor;
    case TSBCursor::SizeAll: break;
    }
    // SizeAll and any value not listed above end here.
    return Qt::SizeAllCursor;
}

void Draw_Shape(QPainter& p, TSBShapeKind kind, const QRect& r)
{
    if (kind == TSBShapeKind::Circle)
        p.drawEllipse(r);
    else
        p.drawRect(r);
}

}  // namespace

TSBMapView::TSBMapView(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and the cursor could not
    // change on hovering.
    setMouseTracking(true);
}

void TSBMapView::Set_Bounds(const Rectangle_Type& bounds)
{
    editor_.Map().Set_Bounds(bounds);
    // New bounds change where each world coordinate falls, so the points must be plotted again.
    plot_points();
}

void TSBMapView::Set_Boreholes(std::vector<TSBMapBorehole> boreholes, bool show_enabled, bool show_disabled)
{
    boreholes_ = std::move(boreholes);
    show_enabled_ = show_enabled;
    show_disabled_ = show_disabled;
    plot_points();
}

void TSBMapView::Set_Region(bool shown, TSBShapeKind kind)
{
    region_shown_ = shown;
    region_kind_ = kind;
    // A repaint is enough, because the region is drawn in paintEvent and is not part of the
    // picture.
    update();
}

void TSBMapView::Set_Polygon(std::vector<QPointF> Vertices)
{
    polygon_ = std::move(Vertices);
    plot_points();
}

void TSBMapView::make_picture()
{
    // The picture is made once, at the first non-empty widget size. Later resizes keep its pixel
    // size and only stretch it on screen, so shapes held in picture pixels stay valid.
    if (!picture_.isNull() || width() <= 0 || height() <= 0) return;
    picture_ = QImage(size(), QImage::Format_RGB32);
    editor_.Map().Set_Picture_Size(picture_.width(), picture_.height());
}

void TSBMapView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    make_picture();
    plot_points();
}

void TSBMapView::plot_points()
{
    make_picture();
    // Until the widget has a size, the data just wait in the members; resizeEvent plots them
    // later.
    if (picture_.isNull()) return;
    picture_.fill(Qt::white);
    if (show_enabled_ || show_disabled_) {
        QPainter p(&picture_);
        p.setRenderHint(QPainter::Antialiasing, false);
        const TSBMap& m = editor_.Map();
        for (const TSBMapBorehole& b : boreholes_) {
            // Each borehole obeys the switch for its own state: a disabled one is skipped when
            // show_disabled_ is false, whatever show_enabled_ says.
            if (b.Enabled ? !show_enabled_ : !show_disabled_) continue;
            p.setPen(b.Enabled ? QColor(Qt::black) : QColor(192, 192, 192));
            p.setBrush(b.Enabled ? QColor(Qt::red) : QColor(192, 192, 192));
            p.drawEllipse(QPoint(m.X_Local(b.Easting), m.Y_Local(b.Northing)), 2, 2);
        }
    }
    if (polygon_.size() > 1) {
        QPainter p(&picture_);
        const TSBMap& m = editor_.Map();
        QPolygon pixels;
        for (const QPointF& v : polygon_) pixels << QPoint(m.X_Local(v.x()), m.Y_Local(v.y()));
        p.setPen(QPen(Qt::blue, 0, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(pixels);
    }
    update();
}

QRect TSBMapView::Picture_Rect() const
{
    const TSBMap& m = editor_.Map();
    // Mapping the picture's bottom-right corner to the control gives the displayed size. Painting
    // and mouse conversion both use this rectangle and must keep agreeing.
    const TPoint br = m.xy_control(m.Picture_Width(), m.Picture_Height(), width(), height());
    return QRect(0, 0, br.X, br.Y);
}

void TSBMapView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const QRect target = Picture_Rect();
    if (!picture_.isNull()) p.drawImage(target, picture_);
    if (!region_shown_) return;
    // The shapes live in picture pixels; scale them with the picture.
    const TSBMap& m = editor_.Map();
    // A picture 400 pixels wide shown 800 wide gives a factor of 2, so shape pixel 100 is drawn at
    // 200. Pens of width 0 stay one screen pixel wide despite the scaling.
    p.scale(double(target.width()) / m.Picture_Width(), double(target.height()) / m.Picture_Height());
    const bool editing = editor_.EditMode() != TEditMode::emNone;
    const TSBBase& shape = region_kind_ == TSBShapeKind::Circle ? static_cast<const TSBBase&>(editor_.Circle())
                                                                 : editor_.Rectangle();
    const QRect r = To_QRect(shape.GetRect());
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::blue, 0, editing ? Qt::SolidLine : Qt::DashDotLine));
    Draw_Shape(p, region_kind_, r);
    if (editing) {
        p.setPen(QPen(QColor(255, 0, 0), 0));
        p.setBrush(QColor(255, 0, 0));
        // To_QRect took one pixel off the right and bottom; adding it back centres the 8-pixel
        // handles on the shape's true corners.
        for (const QPoint& c : {r.topLeft(), QPoint(r.right() + 1, r.top()), QPoint(r.right() + 1, r.bottom() + 1), QPoint(r.left(), r.bottom() + 1)})
            p.drawRect(QRect(c.x() - 4, c.y() - 4, 8, 8));
    }
    if (shape.Dragging() && editor_.Active() == region_kind_) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 128), 2));
        Draw_Shape(p, region_kind_, To_QRect(shape.MoveRect()));
    }
}

TPoint TSBMapView::picture_point(const QPoint& pos, bool& inside) const
{
    const QRect d = Picture_Rect();
    // The edges are passed as left plus width and top plus height, since QRect's right() and
    // bottom() would fall one pixel short.
    return editor_.Map().xy_picture(pos.x(), pos.y(), {d.left(), d.top(), d.left() + d.width(), d.top() + d.height()}, inside);
}

void TSBMapView::mousePressEvent(QMouseEvent* event)
{
    bool inside = false;
    const TPoint pt = picture_point(event->position().toPoint(), inside);
    if (!inside) return;   // outside the picture no edit starts
    editor_.Mouse_Down(pt, event->button() == Qt::LeftButton);
    update();
}

void TSBMapView::mouseMoveEvent(QMouseEvent* event)
{
    bool inside = false;
    const TPoint pt = picture_point(event->position().toPoint(), inside);
    bool plain = false;
    // The inside flag is ignored here, so a drag that leaves the picture still reaches the editor.
    const TSBCursor c = editor_.Mouse_Move(pt, plain);
    if (plain)
        unsetCursor();
    else
        setCursor(Cursor_Shape(c));
    update();
}

void TSBMapView::mouseReleaseEvent(QMouseEvent* event)
{
    bool inside = false;
    const TPoint pt = picture_point(event->position().toPoint(), inside);
    const std::optional<TSBShapeResult> r = editor_.Mouse_Up(pt);
    update();
    // The result is empty when the editor has no change to report, and the callback may be unset;
    // calling an empty std::function would throw.
    if (r && On_Shape_Changed) On_Shape_Changed(*r);
}
