// The viewer frame's view: the pixel and world conversions, the view window and scales, the
// zoom state (zoom rectangle or click, the zoom combo, the wheel, super zoom beyond twenty times
// the window) and the bitmap's size.

#include "plot2d/ui/Zb2D_Frame.h"

#include "core/Conversions.h"

#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

// Turns zoom requests into a bitmap, a world window and a pair of scales, and converts between
// bitmap pixels and world coordinates from that state. The conversions read ViewWindow, the scales
// and the pixel counts as they stand at the call, so they follow the last view set up. The
// rectangle, combo and wheel paths record the old zoom, take their anchor point in world
// coordinates while the old view still holds, set Zoom and gZoomBounds, and then call Apply_Zoom.
// Scroll bars are placed only afterwards, because their range depends on the resized image.
TView_Geometry TZb2DFrame::View() const
{
    return {ViewWindow.X_Min, ViewWindow.Y_Min, X_Scale, Y_Scale, X_Pixels, Y_Pixels, PPI};
}

double TZb2DFrame::Pixel_To_X(int px) const { return ::Pixel_To_X(View(), px); }
double TZb2DFrame::Pixel_To_Y(int py) const { return ::Pixel_To_Y(View(), py); }
int TZb2DFrame::X_To_Pixel(double x) const { return ::X_To_Pixel(View(), x); }
int TZb2DFrame::Y_To_Pixel(double y) const { return ::Y_To_Pixel(View(), y); }

QSize TZb2DFrame::Client_Size() const { return Scrollbox->viewport()->size(); }

void TZb2DFrame::Update_Pick_Tolerance() { HandleSz = Pick_Tolerance(X_Scale, Y_Scale, PPI); }

void TZb2DFrame::Determine_Coordinate_Ranges()
{
    if (!VnzList) return;
    const TZbHeader7& h = VnzList->Header();
    HeaderRect = View_Window_Of_Bounds(h.X_Min, h.Y_Min, h.X_Max, h.Y_Max);
    ViewWindow = HeaderRect;
    X_Range = HeaderRect.X_Max - HeaderRect.X_Min;
    Y_Range = HeaderRect.Y_Max - HeaderRect.Y_Min;
}

void TZb2DFrame::Set_Scale_To_Screen_Size()
{
    X_Pixels = fBitmap.width();
    Y_Pixels = fBitmap.height();
    Stretch_Scales(HeaderRect, X_Pixels, Y_Pixels, PPI, X_Scale, Y_Scale);
    Update_Pick_Tolerance();
}

void TZb2DFrame::Set_Scale_To_Best_Fit(bool zoom)
{
    BestFit = true;
    if (VnzList) VnzList->VNSurface->VertExag = Vertical_Exaggeration;
    // Replaces the header's bounds with the extents of the items, widened by a twentieth on each
    // side: items from 0 to 200 give a window from -10 to 210, while X_Range stays 200. Callers
    // that pass zoom as true keep HeaderRect as it is.
    if (!zoom && Vertical_Exaggeration > 1 && VnzList && VnzList->Count() > 0) {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        VnzList->GetExtents(x0, y0, x1, y1);
        const double mx = (x1 - x0) / 20, my = (y1 - y0) / 20;
        HeaderRect = New_Rectangle(x0 - mx, y0 - my, x1 + mx, y1 + my);
        if (ZoomMode == zmScrollBars) ViewWindow = HeaderRect;
        X_Range = x1 - x0;
        Y_Range = y1 - y0;
    }
    // In super zoom the scales belong to gZoomBounds, so they are not stretched to HeaderRect
    // here.
    if (ZoomMode == zmScrollBars) Set_Scale_To_Screen_Size();
    Best_Fit_Scales(X_Scale, Y_Scale, Vertical_Exaggeration);
    Update_Pick_Tolerance();
}

void TZb2DFrame::Apply_Zoom()
{
    // At least one pixel each way, so a collapsed viewport still gives a usable bitmap.
    const QSize cs = Client_Size().expandedTo(QSize(1, 1));
    QImage next;
    // With scroll bars the whole document is drawn at viewport size times Zoom: 800 x 600 at 2.5
    // gives 2000 x 1500. Once in super zoom, a lower Zoom does not lead back here; Reset_Zoom
    // restores the mode.
    if (ZoomMode == zmScrollBars && Zoom <= 20) {
        next = QImage(static_cast<int>(std::lround(cs.width() * Zoom)), static_cast<int>(std::lround(cs.height() * Zoom)),
                      QImage::Format_RGB32);
        // QImage is null when its memory cannot be allocated, so a large zoom may switch to super
        // zoom before reaching 20.
        if (next.isNull()) ZoomMode = zmSuperZoom;
    } else {
        ZoomMode = zmSuperZoom;
    }
    if (ZoomMode == zmSuperZoom) next = QImage(cs, QImage::Format_RGB32);
    next.fill(Qt::white);
    fBitmap = next;
    Image1->resize(fBitmap.size());
    // The bitmap is only as large as the viewport here, so the window moves instead of the scroll
    // bars; gZoomBounds must be set before the call.
    if (ZoomMode == zmSuperZoom) {
        ViewWindow = gZoomBounds;
        X_Pixels = fBitmap.width();
        Y_Pixels = fBitmap.height();
        Stretch_Scales(gZoomBounds, X_Pixels, Y_Pixels, PPI, X_Scale, Y_Scale);
    } else {
        ViewWindow = HeaderRect;
        Set_Scale_To_Screen_Size();
    }
    if (BestFit) {
        Best_Fit_Scales(X_Scale, Y_Scale, Vertical_Exaggeration);
        Update_Pick_Tolerance();
    }
    Plot_File();
    ZoomCmb->setEditText(QString::fromStdString(Zoom_Combo_Text(Zoom)));
    ZoomCmb->setStyleSheet(ZoomMode == zmSuperZoom ? QStringLiteral("color: red") : QStringLiteral("color: blue"));
}

void TZb2DFrame::Reset_Zoom()
{
    // Resets state only; nothing is redrawn until Apply_Zoom or another plot runs. HeaderRect must
    // already be current.
    Zoom = 1;
    ZoomMode = zmScrollBars;
    ZoomStack.clear();
    gZoomBounds = HeaderRect;
    ViewWindow = HeaderRect;
    if (ZoomCmb) ZoomCmb->setEditText(QString::fromStdString(Zoom_Combo_Text(1)));
}

void TZb2DFrame::Set_Scale_To_Zoom_Size()
{
    QScrollBar* hs = Scrollbox->horizontalScrollBar();
    QScrollBar* vs = Scrollbox->verticalScrollBar();
    ZoomStack.push_back({Zoom, hs->value(), vs->value()});
    TRect r = ZoomRect;
    // The rectangle may have been dragged in any direction; the local copy is put in order and
    // ZoomRect keeps its corners.
    if (r.Left > r.Right) std::swap(r.Left, r.Right);
    if (r.Top > r.Bottom) std::swap(r.Top, r.Bottom);
    const int bw = std::max(1, fBitmap.width()), bh = std::max(1, fBitmap.height());
    Zoom = Zoom_After_Rectangle(Zoom, r, bw, bh, ZoomMode == zmSuperZoom);
    // The centre as a fraction of the old bitmap, taken before Apply_Zoom replaces it.
    const double cx = (r.Left + r.Right) / 2.0 / bw, cy = (r.Top + r.Bottom) / 2.0 / bh;
    gZoomBounds = Super_Zoom_Window(HeaderRect, Zoom, Pixel_To_X((r.Left + r.Right) / 2),
                                    Pixel_To_Y((r.Top + r.Bottom) / 2));
    const int prev_h = hs->value(), prev_v = vs->value();
    Apply_Zoom();
    if (ZoomMode == zmScrollBars) {
        const QSize cs = Client_Size();
        // Brings the rectangle's centre to the middle of the viewport. With an 800 pixel viewport
        // and bitmap, centre 200 and zoom 4, the new maximum is 2400: 600 + 200 - 400 - 0 = 400,
        // which centres pixel 800 of 3200.
        hs->setValue(static_cast<int>(std::lround(cx * (hs->maximum()))) + (r.Left + r.Right) / 2 - cs.width() / 2 -
                     prev_h);
        vs->setValue(static_cast<int>(std::lround(cy * (vs->maximum()))) + (r.Top + r.Bottom) / 2 - cs.height() / 2 -
                     prev_v);
    }
}

void TZb2DFrame::ZoomTimerTimer()
{
    ZoomTimer->stop();
    ZoomTimer->setInterval(5000);
    const std::optional<double> z =
        Zoom_From_Combo_Text(ZoomCmb->currentText().toStdString(), User_Format.DecimalSeparator);
    // Text that gives no zoom leaves the view and the history untouched.
    if (!z) return;
    QScrollBar* hs = Scrollbox->horizontalScrollBar();
    QScrollBar* vs = Scrollbox->verticalScrollBar();
    // Scroll positions are kept as fractions of the range: 300 of 1200 is 0.25, which becomes 1000
    // when the new maximum is 4000. A maximum of zero means nothing to scroll and would divide by
    // zero.
    const double fh = hs->maximum() > 0 ? static_cast<double>(hs->value()) / hs->maximum() : 0;
    const double fv = vs->maximum() > 0 ? static_cast<double>(vs->value()) / vs->maximum() : 0;
    ZoomStack.push_back({Zoom, hs->value(), vs->value()});
    // A super zoom keeps the middle of what is shown now.
    const QSize cs = Client_Size();
    const QPoint mid = Image1->mapFrom(Scrollbox->viewport(), QPoint(cs.width() / 2, cs.height() / 2));
    const double cx = Pixel_To_X(mid.x()), cy = Pixel_To_Y(mid.y());
    Zoom = *z;
    gZoomBounds = Super_Zoom_Window(HeaderRect, Zoom, cx, cy);
    Apply_Zoom();
    hs->setValue(static_cast<int>(std::lround(fh * hs->maximum())));
    vs->setValue(static_cast<int>(std::lround(fv * vs->maximum())));
}

bool TZb2DFrame::FrameMouseWheel(int Delta, const QPoint& Pos)
{
    const QSize cs = Client_Size();
    const QPoint img = Image1->mapFrom(Scrollbox->viewport(), Pos);
    // False hands the event on to the base class's filter.
    if (Delta == 0 || !Image1->rect().contains(img) || !QRect(QPoint(0, 0), cs).contains(Pos)) return false;
    const double next = Zoom_After_Wheel(Zoom, Delta);
    // An unchanged zoom still counts as handled, but adds no history entry and redraws nothing.
    if (next == Zoom) return true;
    if (cs.width() <= 0 || cs.height() <= 0 || Image1->width() <= 0 || Image1->height() <= 0) return true;
    const double wx = Pixel_To_X(img.x()), wy = Pixel_To_Y(img.y());
    gZoomBounds = Wheel_Zoom_Window(HeaderRect, next, wx, wy, Pos.x(), Pos.y(), cs.width(), cs.height());
    QScrollBar* hs = Scrollbox->horizontalScrollBar();
    QScrollBar* vs = Scrollbox->verticalScrollBar();
    ZoomStack.push_back({Zoom, hs->value(), vs->value()});
    Zoom = next;
    Apply_Zoom();
    if (ZoomMode == zmScrollBars) {
        // The conversion now uses the new scales, so the world point returns under the cursor: if
        // it lands on pixel 1500 with the cursor at 400, the scroll position is 1100.
        hs->setValue(X_To_Pixel(wx) - Pos.x());
        vs->setValue(Y_To_Pixel(wy) - Pos.y());
    }
    return true;
}

void TZb2DFrame::ResizeImage(bool Scale)
{
    if (!isVisible() || suspend_plotting || !VnzList) return;
    const QSize cs = Client_Size();
    // A bitmap that covers the viewport both ways is kept, so shrinking the window costs no
    // redraw.
    if (fBitmap.width() >= cs.width() && fBitmap.height() >= cs.height()) return;
    fBitmap = QImage(cs.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    fBitmap.fill(Qt::white);
    Image1->resize(fBitmap.size());
    if (Scale) {
        if (BestFit) Set_Scale_To_Best_Fit(true);
        else Set_Scale_To_Screen_Size();
    }
    Plot_File();
}

bool TZb2DFrame::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == Scrollbox->viewport()) {
        if (Event->type() == QEvent::Wheel) {
            auto* w = static_cast<QWheelEvent*>(Event);
            // Returning true stops the scroll area from also scrolling on the same wheel step.
            if (FrameMouseWheel(w->angleDelta().y(), w->position().toPoint())) return true;
        } else if (Event->type() == QEvent::Resize && ZoomMode == zmScrollBars) {
            ResizeImage(true);
        }
    }
    return TNativeDropFrame::eventFilter(Watched, Event);
}

