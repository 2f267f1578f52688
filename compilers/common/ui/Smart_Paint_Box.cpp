/*
 * Turns mouse, keyboard and spinner input into the position and size of a box widget, and paints
 * the box through a callback. Spinner edits reach Spinner_Changed through the event filter and
 * move or resize the widget; mouse and key edits change the widget first and then go to the
 * spinners through Write_Spinners. Painting goes into an image, which paintEvent copies to the
 * screen. The drawing primitives share the painter that Render sets up and have none outside it,
 * so they may run only inside the callback. Font, pen and brush changes carry over to later
 * primitives.
 */
#include "compilers/common/ui/Smart_Paint_Box.h"

#include "Frames/ui/Page_Master.h"
#include "core/EnRasterTools.h"
#include "core/Geometry.h"
#include "core/Int_Rect.h"
#include "platform/ui/Pack_Controls.h"
#include "plot2d/Zb_Project_Tables.h"
#include "symbols/PatternList.h"
#include "symbols/Symbols_Support.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <cstdio>

namespace {

int Round_Int(double V) { return static_cast<int>(Round_Half_Even(V)); }

QString Q(const std::string& S) { return QString::fromStdString(S); }

}  // namespace

// The first argument is ignored; Parent alone becomes the Qt parent. Spinners, page control, tab
// and button may be null and are held in QPointers, which turn null when the widget is deleted.
// Scaler is kept as a plain pointer and used without a test, so it must be set and must outlive
// the box.
TSmartPaintBox::TSmartPaintBox(QWidget*, const std::string& Caption_, QWidget* Parent, TElPageControl* Page_Control_,
                               TElTabSheet* Tab_Sheet_, TElFloatSpinEdit* X_Spinner_, TElFloatSpinEdit* Y_Spinner_,
                               TElFloatSpinEdit* W_Spinner_, TElFloatSpinEdit* H_Spinner_,
                               std::function<void(TSmartPaintBox*)> OnPaint, bool Width_Based_On_Height_,
                               QPushButton* Refresh_Button_, const TScaler* Scaler)
    : QWidget(Parent), Caption(Caption_), Width_Based_On_Height(Width_Based_On_Height_), Page_Control(Page_Control_),
      Tab_Sheet(Tab_Sheet_), X_Spinner(X_Spinner_), Y_Spinner(Y_Spinner_), W_Spinner(W_Spinner_),
      H_Spinner(H_Spinner_), Refresh_Button(Refresh_Button_), FOnPaint(std::move(OnPaint)), fScaler(Scaler)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends moves only while a button is down, and the hover cursor and the
    // position hint would not follow the mouse.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    for (TElFloatSpinEdit* s : {X_Spinner_, Y_Spinner_, W_Spinner_, H_Spinner_})
        if (s) s->installEventFilter(this);
}

// Watches the spinners for the end of an edit: focus leaving, a mouse button released, or Enter.
// The event is handed on to the base class, so the spinner still gets it after the box has moved.
bool TSmartPaintBox::eventFilter(QObject* Watched, QEvent* Event)
{
    auto* spinner = qobject_cast<QWidget*>(Watched);
    switch (Event->type()) {
    case QEvent::FocusOut:
    case QEvent::MouseButtonRelease: Spinner_Changed(spinner); break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) Spinner_Changed(spinner);
        break;
    }
    default: break;
    }
    return QWidget::eventFilter(Watched, Event);
}

// Applies one spinner to the widget. Typed text is taken over before the value is read, since the
// event filter runs ahead of the spinner's own handling. A null or unknown sender changes no
// geometry.
void TSmartPaintBox::Spinner_Changed(QWidget* Sender)
{
    if (!Sender) return;
    if (Sender == X_Spinner) {
        X_Spinner->Apply_Typed();
        move(fScaler->Pixel_X(X_Spinner->Value()), y());
    } else if (Sender == Y_Spinner) {
        Y_Spinner->Apply_Typed();
        move(x(), fScaler->Pixel_Y(Y_Spinner->Value()));
    } else if (Sender == H_Spinner) {
        H_Spinner->Apply_Typed();
        resize(width(), fScaler->Height_In_Pixels(H_Spinner->Value()));
        // A width given in percent of the height goes stale when the height changes, so the width
        // spinner is applied again.
        if (W_Spinner) Spinner_Changed(W_Spinner);
    } else if (Sender == W_Spinner) {
        W_Spinner->Apply_Typed();
        const double v = W_Spinner->Value();
        // With Width_Based_On_Height, a spinner value of 50 on a box 200 pixels high gives a width
        // of 100; otherwise the scaler converts the percent of the diagram.
        resize(Width_Based_On_Height ? Round_Int(height() * v / 100) : fScaler->Width_In_Pixels(v), height());
    }
    update();
}

// Places the box from all spinners that exist. Height goes before width and also re-applies it, so
// a width based on height is worked out from the new height.
void TSmartPaintBox::Position_From_Spinners()
{
    for (QWidget* s : {static_cast<QWidget*>(X_Spinner.data()), static_cast<QWidget*>(Y_Spinner.data()),
                       static_cast<QWidget*>(H_Spinner.data()), static_cast<QWidget*>(W_Spinner.data())})
        if (s) Spinner_Changed(s);
}

// Percent of the box's own width, not of the diagram: 25 in a box 200 pixels wide gives 50.
int TSmartPaintBox::X_Local(double X) const { return Round_Int(width() * X / 100); }

int TSmartPaintBox::Y_Local(double Y) const { return Round_Int(height() * Y / 100); }

void TSmartPaintBox::paintEvent(QPaintEvent*)
{
    if (!FOnPaint) return;
    Render();
    QPainter screen(this);
    screen.drawImage(0, 0, fPicture);
}

// Repaints fPicture from scratch and can be called without a screen paint. With no callback the
// old picture stays as it was.
void TSmartPaintBox::Render()
{
    if (!FOnPaint) return;
    // At least 1 x 1, because a QImage with a zero side is null and cannot be painted on.
    fPicture = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32);
    fPicture.fill(Qt::transparent);
    QPainter p(&fPicture);
    fPainter = &p;
    const auto dashed_border = [this] { Add_Border(Qt::red, Qt::DashLine, 3); };
    // During a drag only the dashed outline is drawn, which spares the callback on each move. A
    // resize leaves IsDragging false and so shows the full contents.
    if (IsDragging) {
        dashed_border();
    } else {
        p.setPen(Qt::black);
        FOnPaint(this);
        if (Highlight || hasFocus()) {
            dashed_border();
            p.setPen(QPen(Qt::red, 1));
            p.setBrush(Qt::yellow);
            // Handles sit at the middle of the right edge, the middle of the bottom edge and the
            // lower right corner, reaching 3 pixels to each side of their centers. A box of 100 x
            // 60 has them at (97, 30), (50, 57) and (97, 57).
            const int w = width(), h = height();
            for (const QPoint c : {QPoint(w - 3, h / 2), QPoint(w / 2, h - 3), QPoint(w - 3, h - 3)})
                p.drawRect(QRect(QPoint(c.x() - 3, c.y() - 3), QPoint(c.x() + 3, c.y() + 3)));
        }
    }
    // The painter is local to this call, so the shared pointer must not outlive it.
    fPainter = nullptr;
}

void TSmartPaintBox::Clear() { fPainter->fillRect(rect(), Qt::white); }

// The pen is centered on the box's outline, so part of a thick border falls outside the picture
// and is clipped. Pen and brush stay changed afterwards.
void TSmartPaintBox::Add_Border(QColor Border_Color, Qt::PenStyle Border_Style, int Border_Width)
{
    fPainter->setPen(QPen(Border_Color, Border_Width, Border_Style));
    fPainter->setBrush(Qt::NoBrush);
    fPainter->drawRect(0, 0, width(), height());
}

void TSmartPaintBox::Add_Line(int X1, int Y1, int X2, int Y2) { fPainter->drawLine(X1, Y1, X2, Y2); }

// The maximum edges are exclusive for the fill: X from 10 to 20 fills 10 columns, 10 to 19. QRect
// takes inclusive corners, hence the subtraction of 1.
void TSmartPaintBox::Add_Rectangle(int X_Min, int Y_Min, int X_Max, int Y_Max, bool Fill, QColor Fill_Color)
{
    fPainter->setBrush(Fill ? QBrush(Fill_Color) : QBrush(Qt::NoBrush));
    fPainter->drawRect(QRect(QPoint(X_Min, Y_Min), QPoint(X_Max - 1, Y_Max - 1)));
}

// Y is the top of the text; drawText wants the baseline, so the ascent is added.
void TSmartPaintBox::Add_Text(int X, int Y, const std::string& St)
{
    const QFontMetrics fm(fPainter->font());
    fPainter->drawText(X, Y + fm.ascent(), Q(St));
}

// A text 40 wide between 0 and 100 starts at 30. One that is 120 wide starts at -10 and sticks out
// evenly on both sides.
void TSmartPaintBox::Add_Centered_Text(int X_Min, int X_Max, int Y, const std::string& St)
{
    const int w = QFontMetrics(fPainter->font()).horizontalAdvance(Q(St));
    Add_Text(X_Min + (X_Max - X_Min - w) / 2, Y, St);
}

// Lowers the font one pixel at a time until the text fits the span or the size reaches 1, where it
// is drawn even if still too wide. The smaller font stays on the painter for later text.
void TSmartPaintBox::Add_Shrink_To_Fit_Text(int X_Min, int X_Max, int Y, bool Centered, const std::string& St)
{
    if (X_Max <= X_Min) return;
    QFont f = fPainter->font();
    // pixelSize is -1 for a font set in points, so the measured height serves as the starting size
    // then.
    int h = std::max(1, f.pixelSize() > 0 ? f.pixelSize() : QFontMetrics(f).height());
    f.setPixelSize(h);
    while (h > 1 && QFontMetrics(f).horizontalAdvance(Q(St)) > X_Max - X_Min) f.setPixelSize(--h);
    fPainter->setFont(f);
    if (Centered) Add_Centered_Text(X_Min, X_Max, Y, St);
    else Add_Text(X_Min, Y, St);
}

// Fits the text to both the width and the height of the rectangle, using Fit_Text_Size with a
// callback that measures a trial point size. A result of 0 or less draws nothing. Starts at 10
// points when the current font has no point size.
void TSmartPaintBox::Add_Text(int X_Min, int Y_Min, int X_Max, int Y_Max, bool X_Centered, bool Y_Centered,
                              const std::string& St)
{
    const int w = X_Max - X_Min, h = Y_Max - Y_Min;
    QFont f = fPainter->font();
    const int start = f.pointSize() > 0 ? f.pointSize() : 10;
    const int size = Fit_Text_Size(w, h, start, [&](int s) {
        QFont t = f;
        t.setPointSize(s);
        const QFontMetrics fm(t);
        return std::pair{fm.horizontalAdvance(Q(St)), fm.height()};
    });
    if (size <= 0) return;
    f.setPointSize(size);
    fPainter->setFont(f);
    const QFontMetrics fm(f);
    const int x = X_Centered ? X_Min + (w - fm.horizontalAdvance(Q(St))) / 2 : X_Min;
    const int y = Y_Centered ? Y_Min + (h - fm.height()) / 2 : Y_Min;
    Add_Text(x, y, St);
}

void TSmartPaintBox::Add_Image_File(const std::string& File_Name, bool Stretch)
{
    Clear();
    std::unique_ptr<QImage> img;
    try {
        img = Load_Image_File(File_Name);
    } catch (...) {
        return;  // a picture that cannot be loaded leaves the box cleared
    }
    if (!img || img->isNull()) return;
    if (Stretch) {
        fPainter->drawImage(rect(), *img);
        return;
    }
    // The smaller ratio keeps the proportions and fits both sides: a 400 x 400 image in a 200 x
    // 100 box is scaled by 0.25 to 100 x 100 and drawn at the top left.
    const double s = std::min(double(width()) / img->width(), double(height()) / img->height());
    fPainter->drawImage(QRect(0, 0, Round_Int(img->width() * s), Round_Int(img->height() * s)), *img);
}

// Unlike the overload above, this one leaves the background alone and stretches the image to the
// given rectangle without keeping its proportions. A load failure draws nothing.
void TSmartPaintBox::Add_Image_File(const std::string& File_Name, int X_Min, int Y_Min, int X_Max, int Y_Max)
{
    std::unique_ptr<QImage> img;
    try {
        img = Load_Image_File(File_Name);
    } catch (...) {
        return;
    }
    if (img && !img->isNull()) fPainter->drawImage(QRect(QPoint(X_Min, Y_Min), QPoint(X_Max - 1, Y_Max - 1)), *img);
}

void TSmartPaintBox::Add_TImage(const QImage& Image, bool Stretch, int X_Min, int Y_Min, int X_Max, int Y_Max)
{
    if (Image.isNull()) return;
    const TPixel_Rect r = TImage_Target(Stretch, X_Min, Y_Min, X_Max, Y_Max);
    fPainter->drawImage(QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)), Image);
}

// Draws a white framed box with an optional title strip above the image. A title 20 pixels high
// puts the dividing line at 24 and the image from 25 down; with no title the image starts at 1,
// just under the frame.
void TSmartPaintBox::Add_Template(const std::string& Title, double Title_Size, const QImage& Image, bool Stretch)
{
    QPainter& p = *fPainter;
    p.setPen(QPen(Qt::black, 1));
    const int t = fScaler->Width_In_Pixels(Title_Size);
    p.fillRect(rect(), Qt::white);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, width() - 1, height() - 1);
    int b = 0;
    if (!Title.empty()) {
        QFont f = p.font();
        f.setPixelSize(std::max(1, t));
        p.setFont(f);
        Add_Centered_Text(0, width(), 2, Title);
        p.drawLine(0, t + 4, width(), t + 4);
        b = t + 4;
    }
    Add_TImage(Image, Stretch, 0, b + 1, width(), height());
}

// Draws a legend with one row per unit, a sample box on the left and the name beside it.
// Title_Box_Height is in percent of the box's height and Box_Width in percent of its width.
void TSmartPaintBox::Add_Pattern_Key(TLayerTrackType Data_Type, double Title_Box_Height, double Box_Width,
                                     bool Name_Sort, const std::string& Title, bool Show_Patterns)
{
    QPainter& p = *fPainter;
    const int W = width(), H = height();
    p.setPen(QPen(Qt::black, 1));
    const double t = H * Title_Box_Height / 100.0, bw = W * Box_Width / 100.0;
    const std::vector<TType_Unit_Row> units = Zb_Type_Units(Data_Type, Name_Sort ? "Name" : "GValue");
    p.fillRect(rect(), Qt::white);
    int a = 0;
    if (!Title.empty()) {
        a = Round_Int(t);
        p.drawLine(0, a, W - 1, a);
        QFont f = p.font();
        int fh = Round_Int(t);
        int measured = 0;
        // Shrinks the title until it is narrower than bw, with an underscore at each end as
        // padding, and lower than its strip. If no size fits, the method returns with the rows and
        // the outer frame undrawn.
        do {
            f.setPixelSize(std::max(1, fh));
            measured = QFontMetrics(f).horizontalAdvance(Q("_" + Title + "_"));
            if (measured >= bw) --fh;
            if (fh >= a) --fh;
            if (measured <= 0 || fh <= 0) return;
        } while (!(measured < bw && fh < a));
        f.setPixelSize(fh);
        p.setFont(f);
        const int tw = QFontMetrics(f).horizontalAdvance(Q(Title));
        Add_Text((W - tw) / 2, Round_Int((t - fh) / 2), Title);
    }
    const int m = Round_Int(H * 0.02);
    const int top = a + m, area_w = W - 2 * m, area_h = H - m - top;
    const int n = static_cast<int>(units.size());
    if (n > 0) {
        // The rows share the height left after n - 1 gaps. With H = 500, no title and 5 units, m
        // is 10, area_h is 480 and r is (480 - 40) / 5 = 88.
        const int r = static_cast<int>((area_h - m * (n - 1)) / double(n));
        QFont f = p.font();
        int fh = std::max(3, r);
        const auto too_wide = [&] {
            f.setPixelSize(fh);
            for (const TType_Unit_Row& u : units)
                if (QFontMetrics(f).horizontalAdvance(Q(u.Name)) >= area_w - Round_Int(bw) - m) return true;
            return false;
        };
        while (fh > 3 && too_wide()) --fh;
        // Set again because the loop skips too_wide once fh is 3, which would leave the font at
        // another size.
        f.setPixelSize(fh);
        double y = top;
        for (const TType_Unit_Row& u : units) {
            const TRect box{m, Round_Int(y), m + Round_Int(bw), Round_Int(y + r)};
            if (Show_Patterns) {
                const Pattern_Rec pat{u.PatternTypeId, u.PatternSize, u.Background, u.Foreground, u.PatternThick};
                Global_Pattern_List().Draw_Pattern(&p, pat, box, false, true);
            } else {
                p.fillRect(QRect(QPoint(box.Left, box.Top), QPoint(box.Right - 1, box.Bottom - 1)),
                           Sym_QColor(u.Background));
            }
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(QPoint(box.Left, box.Top), QPoint(box.Right - 1, box.Bottom - 1)));
            p.setFont(f);
            Add_Text(m + box.Right, box.Top + Round_Int((r - fh) / 2.0), u.Name);
            y = box.Bottom + m;
        }
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, W - 1, H - 1);
}

// Any button brings the box's tab to the front; only the left one starts an edit. Zone 0 starts a
// drag, any other zone a resize whose direction Edit_Mode keeps for the moves that follow.
void TSmartPaintBox::mousePressEvent(QMouseEvent* Event)
{
    QWidget::mousePressEvent(Event);
    if (Page_Control && Tab_Sheet) Page_Control->SetActivePage(Tab_Sheet);
    if (Event->button() != Qt::LeftButton) return;
    setFocus();
    const QPoint pt = Event->position().toPoint();
    Edit_Mode = Placement_Zone(pt.x(), pt.y(), width(), height());
    if (Edit_Mode == 0) {
        IsDragging = true;
        MouseDownX = pt.x();
        MouseDownY = pt.y();
        setCursor(Qt::ClosedHandCursor);
    } else {
        IsDragging = false;
        ResizeMouseDownX = pt.x();
        ResizeMouseDownY = pt.y();
        setCursor(Qt::SizeAllCursor);
    }
}

void TSmartPaintBox::Update_Hint(int, int)
{
    char buf[256];
    std::snprintf(buf, sizeof buf, "\rX = %.2f %%\rY = %.2f %%\rWidth = %.2f %%\rHeight = %.2f %%\r",
                  fScaler->Global_X(x()), fScaler->Global_Y(y()), fScaler->Global_Width(width()),
                  fScaler->Global_Height(height()));
    setToolTip(Q(Caption + buf + "Click to select; arrows move 1 pixel, Shift+arrows move 10."));
}

void TSmartPaintBox::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint pt = Event->position().toPoint();
    // ResizeMouseDownX doubles as the flag for a running resize, with 0 meaning none. The cursor
    // is chosen by position only while no edit is under way.
    if (!IsDragging && ResizeMouseDownX == 0) {
        switch (Placement_Cursor_At(pt.x(), pt.y(), width(), height())) {
        case TPlacement_Cursor::Drag: setCursor(Qt::OpenHandCursor); break;
        case TPlacement_Cursor::Size_NS: setCursor(Qt::SizeVerCursor); break;
        case TPlacement_Cursor::Size_WE: setCursor(Qt::SizeHorCursor); break;
        case TPlacement_Cursor::Size_NWSE: setCursor(Qt::SizeFDiagCursor); break;
        }
    }
    Update_Hint(pt.x(), pt.y());
    if (IsDragging) {
        // Mouse positions are relative to the box, which moves along, so the press point stays
        // fixed: pressed at 20 and now at 25, the box moves 5 and the mouse is at 20 again.
        move(x() + pt.x() - MouseDownX, y() + pt.y() - MouseDownY);
    } else if (ResizeMouseDownX > 0 && ResizeMouseDownY > 0) {
        // The top left corner stays put during a resize, so the anchor has to advance with the
        // mouse. Otherwise the whole distance would be added again on each move.
        const int dx = pt.x() - ResizeMouseDownX, dy = pt.y() - ResizeMouseDownY;
        resize(width() + (Zone_Resizes_Width(Edit_Mode) ? dx : 0), height() + (Zone_Resizes_Height(Edit_Mode) ? dy : 0));
        ResizeMouseDownX = pt.x();
        ResizeMouseDownY = pt.y();
        update();
    }
}

// Brings the spinners in line with the widget and clicks the refresh button, if there is one. Key
// moves pass false, so size values are not replaced by ones recomputed from whole pixels.
void TSmartPaintBox::Write_Spinners(bool Size_Too)
{
    if (X_Spinner) X_Spinner->SetValue(fScaler->Global_X(x()));
    if (Y_Spinner) Y_Spinner->SetValue(fScaler->Global_Y(y()));
    if (Size_Too) {
        if (W_Spinner)
            W_Spinner->SetValue(Width_Based_On_Height ? (height() > 0 ? double(width()) / height() * 100 : 0)
                                                      : fScaler->Global_Width(width()));
        if (H_Spinner) H_Spinner->SetValue(fScaler->Global_Height(height()));
    }
    if (Refresh_Button) Refresh_Button->click();
    update();
}

// The edit state is cleared before the spinners and the refresh button are touched, so a repaint
// they cause shows the contents and not the drag outline. A click without movement also ends here
// and writes the spinners.
void TSmartPaintBox::mouseReleaseEvent(QMouseEvent* Event)
{
    QWidget::mouseReleaseEvent(Event);
    if (Event->button() != Qt::LeftButton) return;
    IsDragging = false;
    ResizeMouseDownX = 0;
    ResizeMouseDownY = 0;
    unsetCursor();
    Write_Spinners(true);
}

// Arrows combined with Ctrl or Alt, and all other keys, go on to the base class.
void TSmartPaintBox::keyPressEvent(QKeyEvent* Event)
{
    const Qt::KeyboardModifiers mods = Event->modifiers();
    if (!(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        const int step = (mods & Qt::ShiftModifier) ? 10 : 1;
        int dx = 0, dy = 0;
        switch (Event->key()) {
        case Qt::Key_Left: dx = -step; break;
        case Qt::Key_Right: dx = step; break;
        case Qt::Key_Up: dy = -step; break;
        case Qt::Key_Down: dy = step; break;
        default: break;
        }
        if (dx || dy) {
            move(x() + dx, y() + dy);
            Write_Spinners(false);
            Event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(Event);
}

void TSmartPaintBox::enterEvent(QEnterEvent* Event)
{
    QWidget::enterEvent(Event);
    Highlight = true;
    update();
}

void TSmartPaintBox::leaveEvent(QEvent* Event)
{
    QWidget::leaveEvent(Event);
    Highlight = false;
    unsetCursor();
    update();
}

// Render draws the handles for a focused box, so gaining or losing focus needs a repaint.
void TSmartPaintBox::focusInEvent(QFocusEvent* Event)
{
    QWidget::focusInEvent(Event);
    update();
}

void TSmartPaintBox::focusOutEvent(QFocusEvent* Event)
{
    QWidget::focusOutEvent(Event);
    update();
}
