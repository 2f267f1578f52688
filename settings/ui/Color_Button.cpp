/*
 * Draws a colour swatch and offers two ways to change it: a chooser dialog, or a pick from a
 * frozen picture of the screen. Both end in SetColor, where OnChange fires. For a screen pick the
 * monitors are grabbed into images first; then the master runs modally, its overlays shown along
 * with it, and a click reads the stored image and ends the master's loop. Capture() tracks the
 * running master for Active_Capture_Window.
 */
#include "settings/ui/Color_Button.h"

#include "core/File_Paths.h"
#include "platform/Dialogs.h"
#include "settings/Color_Helpers.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

#include <cstdlib>
#include <memory>

namespace {

// A TColor keeps red in its lowest byte and blue in the third, so 0xFF0000 becomes QColor(0, 0,
// 255), pure blue.
QColor To_QColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
TColor From_QColor(QRgb c) { return static_cast<TColor>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16)); }

constexpr TColor Blue = 0xFF0000;
constexpr TColor Cream = 15793151;
constexpr TColor Silver = 12632256;

// A QPointer turns null by itself when its window is destroyed, so a finished pick has nothing to
// reset.
QPointer<TCaptureWindow>& Capture()
{
    static QPointer<TCaptureWindow> window;
    return window;
}

// The eyedropper's cursor: a dropper drawn in code.
QCursor Eyedrop_Cursor()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(1, 14, 10, 5);
    p.setBrush(Qt::black);
    p.drawEllipse(QPoint(12, 3), 2, 2);
    return QCursor(pm, 1, 14);
}

}  // namespace

TvnColorButton::TvnColorButton(QWidget* Parent)
    : QWidget(Parent), FColor(Blue), FBackgroundColor(Cream), FCustomColors(Default_Custom_Colors())
{
    setMinimumSize(16, 16);
    resize(75, 21);
    SelectBtn = new QToolButton(this);
    SelectBtn->setObjectName("SelectBtn");
    SelectBtn->setToolTip("Pick a color from the screen");
    SelectBtn->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogHelpButton));
    SelectBtn->setAutoRaise(true);
    connect(SelectBtn, &QToolButton::clicked, this, [this] { Pick_Screen_Color(); });
    Place_Eyedrop();
}

// The value is stored before OnChange runs, so a handler that reads Color() sees the new one, and
// setting the same colour again from there returns at once instead of looping.
void TvnColorButton::SetColor(TColor Value)
{
    if (Value == FColor) return;
    FColor = Value;
    if (OnChange) OnChange(this);
    update();
}

// Reads the button's own hidden flag; isVisible() would be false as long as the parent is not on
// screen.
bool TvnColorButton::ShowEyedrop() const { return !SelectBtn->isHidden(); }

void TvnColorButton::SetShowEyedrop(bool Show)
{
    SelectBtn->setVisible(Show);
    Place_Eyedrop();
    update();
}

// A square as tall as the widget at its right end: at 75 x 21 it starts at x = 54.
void TvnColorButton::Place_Eyedrop() { SelectBtn->setGeometry(width() - height(), 0, height(), height()); }

void TvnColorButton::resizeEvent(QResizeEvent*) { Place_Eyedrop(); }

void TvnColorButton::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange) update();
    QWidget::changeEvent(e);
}

void TvnColorButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A one-pixel outline reaches one pixel past the rectangle's size, so shrinking it keeps the
    // right and bottom edges visible.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (isEnabled()) {
        p.setPen(Qt::black);
        p.setBrush(To_QColor(FColor));
    } else {
        p.setPen(To_QColor(Silver));
        p.setBrush(QBrush(To_QColor(FColor), Qt::BDiagPattern));
    }
    p.drawRect(r);
}

void TvnColorButton::mouseReleaseEvent(QMouseEvent* e)
{
    // Qt delivers the release to the pressed widget even when the pointer has left it; the
    // position test lets the user drag off to cancel.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Swatch_Click();
}

void TvnColorButton::Swatch_Click()
{
    if (FCustColorFile.empty()) {
        FCustColorFile = Custom_Color_File();
        if (!FCustColorFile.empty() && !File_Exists(FCustColorFile)) Save_Custom_Colors(FCustomColors, FCustColorFile);
    }
    // Read again at each click, to pick up colours another button has saved to the same file.
    if (!FCustColorFile.empty() && File_Exists(FCustColorFile)) Read_Custom_Colors(FCustColorFile, FCustomColors);
    // Runs before the question is filled, so a handler can still change the colour or the custom
    // colours offered.
    if (OnBeforeDisplay) OnBeforeDisplay(this);
    TDialogQuestion q;
    q.Kind = TDialogKind::dkColor;
    q.Color = FColor < 0 ? 0 : FColor;
    q.CustomColors = FCustomColors;
    const TDialogAnswer a = Ask_Dialog(q);
    if (a.ModalResult == mrOk) {
        if (!a.CustomColors.empty()) FCustomColors = a.CustomColors;
        SetColor(a.Color);
    }
    if (OnAfterDisplay) OnAfterDisplay(this);
    // Also runs after Cancel, and after OnAfterDisplay, so that handler's edits to CustomColors()
    // are saved too.
    Save_Custom_Colors(FCustomColors, FCustColorFile);
}

bool Remote_Desktop_Session()
{
    for (const char* v : {"XRDP_SESSION", "XRDP_SOCKET_PATH"})
        if (const char* s = std::getenv(v); s && *s) return true;
    return QGuiApplication::platformName() == QLatin1String("vnc");
}

void TvnColorButton::Pick_Screen_Color()
{
    if (Remote_Desktop_Session()) {
        Message_Dlg(Remote_Desktop_Picker_Message, mtInformation, {mbOK});
        return;
    }
    auto capture = std::make_unique<TCaptureWindow>(QApplication::activeWindow());
    Capture() = capture.get();
    // Grabbing comes before Execute shows the windows, which keeps their red frames out of the
    // pictures.
    capture->CaptureDesktop();
    capture->setCursor(Eyedrop_Cursor());
    if (capture->Execute() == QDialog::Accepted) SetColor(capture->Color);
}

TCaptureWindow* Active_Capture_Window() { return Capture().data(); }

TCaptureWindow::TCaptureWindow(QWidget* Owner, TCaptureWindow* Master)
    : QDialog(Owner, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), FMaster(Master)
{
    setObjectName(Master ? "CaptureOverlay" : "CaptureWindow");
    resize(640, 480);
}

void TCaptureWindow::CaptureDesktop()
{
    FOverlays.clear();
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty()) return;
    QScreen* primary = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen() : screens.front();
    Capture_Monitor(primary->geometry(), primary->grabWindow(0).toImage());
    for (QScreen* s : screens) {
        if (s == primary) continue;
        // The overlay gets no Qt parent because FOverlays owns it; a parent would be a second
        // owner.
        auto overlay = std::make_unique<TCaptureWindow>(nullptr, this);
        overlay->Capture_Monitor(s->geometry(), s->grabWindow(0).toImage());
        FOverlays.push_back(std::move(overlay));
    }
}

void TCaptureWindow::Capture_Monitor(const QRect& Window_Rect, const QImage& Picture)
{
    FWindowRect = Window_Rect;
    bmp = Picture.convertToFormat(QImage::Format_RGB32);
    setAttribute(Qt::WA_ShowWithoutActivating, FMaster != nullptr);
    setGeometry(FWindowRect);
}

int TCaptureWindow::Execute()
{
    const int result = exec();
    // The overlays are separate windows, so the end of the master's loop does not hide them.
    for (auto& o : FOverlays) o->hide();
    return result;
}

void TCaptureWindow::showEvent(QShowEvent* e)
{
    setGeometry(FWindowRect);
    if (!FMaster)
        for (auto& o : FOverlays) {
            o->setGeometry(o->FWindowRect);
            o->show();
        }
    QDialog::showEvent(e);
}

void TCaptureWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, bmp);
    p.setPen(QPen(Qt::red, 5));
    p.setBrush(Qt::NoBrush);
    // The pen, 5 wide, spreads 2 pixels to either side of its path; this inset keeps the whole
    // frame inside the window.
    p.drawRect(rect().adjusted(2, 2, -3, -3));
}

void TCaptureWindow::Pick(int X, int Y)
{
    // A point outside the picture has no pixel to read; it is ignored and the pick goes on.
    if (X < 0 || Y < 0 || X >= bmp.width() || Y >= bmp.height()) return;
    const TColor c = From_QColor(bmp.pixel(X, Y));
    // The modal loop is the master's, so an overlay leaves the colour there and accepts the
    // master.
    if (FMaster) {
        FMaster->Color = c;
        FMaster->accept();
    } else {
        Color = c;
        accept();
    }
}

void TCaptureWindow::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    Pick(at.x(), at.y());
}

void TCaptureWindow::keyPressEvent(QKeyEvent* e)
{
    e->accept();
    (FMaster ? FMaster : this)->reject();
}
