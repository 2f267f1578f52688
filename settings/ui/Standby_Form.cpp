/*
 * Shows progress of a long operation in a small frameless window with a title, a gauge, a status
 * line and an optional abort button. The running work updates it through the setters and calls
 * Process_Messages so that painting and clicks get through. An abort click asks for confirmation
 * and then raises the global abort request; the form itself stops nothing. The wait cursor is set
 * at the first showing and held until destruction.
 */
#include "settings/ui/Standby_Form.h"

#include "core/Cancellation.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QFrame* Plain_Panel(QWidget* parent, int height)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::NoFrame);
    f->setFixedHeight(height);
    return f;
}

}  // namespace

TStandby_Form::TStandby_Form(QWidget* AOwner) : QWidget(AOwner, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName("Standby_Form");
    // The fixed panel heights of 21 and 36 pixels below are chosen within this height; the stretch
    // pushes the status line to the bottom.
    setFixedSize(651, 89);
    setFont(QFont("Segoe UI", 12));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Main_Panel = new QFrame(this);
    Main_Panel->setFrameShape(QFrame::Panel);
    Main_Panel->setFrameShadow(QFrame::Raised);
    Main_Panel->setLineWidth(2);
    outer->addWidget(Main_Panel);

    auto* column = new QVBoxLayout(Main_Panel);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(0);

    Top_Panel = Plain_Panel(Main_Panel, 21);
    auto* top = new QHBoxLayout(Top_Panel);
    top->setContentsMargins(0, 0, 0, 0);
    Title = new QLabel("Title", Top_Panel);
    Title->setAlignment(Qt::AlignCenter);
    top->addWidget(Title);
    column->addWidget(Top_Panel);

    Gauge_Panel = Plain_Panel(Main_Panel, 36);
    auto* gauge_row = new QHBoxLayout(Gauge_Panel);
    gauge_row->setContentsMargins(0, 2, 0, 2);
    Gauge = new QProgressBar(Gauge_Panel);
    Gauge->setRange(0, 100);
    Gauge->setValue(0);
    Gauge->setToolTip("This graph shows how much of the current operation has been completed.");
    Gauge->setStyleSheet("QProgressBar::chunk { background-color: blue; }");
    gauge_row->addWidget(Gauge, 1);
    Abort_Button = new QPushButton("Abort", Gauge_Panel);
    Abort_Button->setFixedWidth(75);
    Abort_Button->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    gauge_row->addWidget(Abort_Button);
    column->addWidget(Gauge_Panel);

    column->addStretch(1);
    Standby_Label = new QLabel("Please stand-by ...", Main_Panel);
    Standby_Label->setAlignment(Qt::AlignCenter);
    column->addWidget(Standby_Label);

    connect(Abort_Button, &QPushButton::clicked, this, [this] { Abort_ButtonClick(); });
}

TStandby_Form::~TStandby_Form()
{
    // Override cursors form a stack, so one is taken off only if this form put one on; otherwise
    // another owner's cursor would go.
    if (fWait_Cursor) QApplication::restoreOverrideCursor();
}

// May be called again while visible: title and abort button change, but the window stays where it
// is.
void TStandby_Form::Show_Standby(const std::string& ATitle, bool Show_Abort)
{
    Title->setText(Q(ATitle));
    Abort_Button->setVisible(Show_Abort);
    if (!isVisible()) {
        const QWidget* owner = parentWidget() ? parentWidget() : QApplication::activeWindow();
        const QRect area = owner ? owner->frameGeometry()
                           : screen()   ? screen()->availableGeometry()
                                        : QRect();
        // Centres the form: over an owner of 1000 x 800 at (0, 0) the centres are (499, 399) and
        // (325, 44), so it goes to (174, 355).
        if (area.isValid()) move(area.center() - rect().center());
        show();
    }
    raise();
    // Only the first call pushes the cursor, to match the single restore in the destructor.
    if (!fWait_Cursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        fWait_Cursor = true;
    }
}

// QProgressBar ignores values outside its range, so 130 is brought to 100 instead of leaving the
// old value.
void TStandby_Form::Set_Gauge(int Percent) { Gauge->setValue(std::clamp(Percent, 0, 100)); }

void TStandby_Form::Set_Status(const std::string& Text) { Standby_Label->setText(Q(Text)); }

// Lets handlers of any pending event run inside the working operation, so the caller must be ready
// for other code to run before this returns.
void TStandby_Form::Process_Messages() { QCoreApplication::processEvents(); }

void TStandby_Form::Abort_ButtonClick()
{
    // The question waits for its answer; when the click came through Process_Messages, the work
    // stands still meanwhile. Any answer but Yes lets it go on.
    if (Message_Dlg("Do you want to cancel this process?", mtWarning, mbYesNo) == mrYes) Request_Global_Abort();
}
