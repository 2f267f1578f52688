/*
 * Shows progress, log lines and messages in one window and passes them on to the run log. Notify
 * sets the icon, caption and buttons through Adjust and fills the memo, taking numbered messages
 * from the error table file; Show_Modal then either asks the user or hands the same state to an
 * installed responder. Create_Devavu makes the program-wide window, which must exist before
 * CreateModal builds a message window that shares its log. The modal_ flag decides whether Cancel
 * and Continue end a modal loop with a result or just close the window.
 */
#include "settings/ui/Devavu.h"

#include "core/Cancellation.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS_Shell.h"
#include "platform/Exceptions.h"
#include "settings/ui/App_Windows.h"
#include "settings/Settings.h"
#include "settings/Text_Lines.h"
#include "settings/VnDNA.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>
#include <cstdlib>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Override cursors belong to QGuiApplication, so the cursor helpers do nothing in a process
// without a QApplication.
bool Has_Gui() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

void Default_Cursor()
{
    if (Has_Gui())
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

void Hourglass_Cursor()
{
    // Pushed only when no override is active, so a run of Show_Line calls does not pile up
    // cursors.
    if (Has_Gui() && !QGuiApplication::overrideCursor()) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

// Reads the current responder by swapping in null and putting the returned one back; for that
// moment none is installed.
IDialogResponder* Installed_Responder()
{
    IDialogResponder* r = Set_Dialog_Responder(nullptr);
    Set_Dialog_Responder(r);
    return r;
}

TDevavu& The_Devavu()
{
    if (!Devavu) throw EInvalidOperation("The Devavu non-modal dialog must be created before calling any modal dialogs.");
    // An unchecked cast: Devavu has to be a TDevavu here. Devavu_Window is the variant that tests
    // the type.
    return static_cast<TDevavu&>(*Devavu);
}

const std::string Separator(76, '_');

// Gives line-based access to the memo. It does not own the widget, so it must not outlive the
// window.
class TMemo_Lines : public TLine_Mirror {
public:
    explicit TMemo_Lines(QPlainTextEdit* memo) : memo_(memo) {}
    // An empty text document still has one block, so without the test an empty memo would count as
    // one line.
    int Count() const override { return memo_->document()->isEmpty() ? 0 : memo_->document()->blockCount(); }
    void Add(const std::string& line) override { memo_->appendPlainText(QString::fromStdString(line)); }
    std::string Last() const override { return memo_->document()->lastBlock().text().toStdString(); }
    void Set_Last(const std::string& line) override
    {
        QTextCursor c(memo_->document()->lastBlock());
        c.select(QTextCursor::BlockUnderCursor);
        c.movePosition(QTextCursor::StartOfBlock);
        // Selects the last block's text without its paragraph separator, so the insertion replaces
        // that line and leaves the break before it alone.
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        c.insertText(QString::fromStdString(line));
    }

private:
    QPlainTextEdit* memo_;
};

} // namespace

TDevavu::TDevavu(QWidget* AOwner, const std::string& Error_Path, const std::string& Log_Path)
    : QDialog(AOwner ? AOwner : Main_Window())
{
    Error_File_Path = Error_Path;
    Log_File = std::make_shared<TLogFile>(Log_Path);
    Build();
}

std::unique_ptr<TDevavu> TDevavu::CreateModal(QWidget* AOwner)
{
    // Throws before anything is built when there is no main window to take the log and batch
    // settings from.
    TDevavu& main = The_Devavu();
    // A modal window writes into the running log; a log object of its own would restart it.
    auto w = std::unique_ptr<TDevavu>(new TDevavu(AOwner, main.Error_File_Path, std::string(), main.Log_File));
    // Set before the window is shown, so that its buttons end the modal loop with their result
    // codes.
    w->modal_ = true;
    w->batch_mode = main.batch_mode;
    w->batch_type = main.batch_type;
    w->batch_errors = 0;
    return w;
}

TDevavu::TDevavu(QWidget* AOwner, const std::string& Error_Path, const std::string&, std::shared_ptr<TLogFile> log)
    : QDialog(AOwner ? AOwner : Main_Window())
{
    Error_File_Path = Error_Path;
    // Shared ownership keeps the log alive until the last window using it is gone.
    Log_File = std::move(log);
    Build();
}

TDevavu::~TDevavu()
{
    Log_Message(mtInformation, "shutting down", 0);
    // Modal windows come and go while the main one stays the logger, so the pointer is cleared
    // only by the window it names.
    if (Current_Logger == this) Set_Current_Logger(nullptr);
}

// Creates the widgets once for both uses of the window; later calls only show and hide them. It
// leaves the progress look, with the gauge and Cancel, because the other buttons are hidden at the
// end.
void TDevavu::Build()
{
    setWindowTitle("Please stand by ...");
    QFont font("Segoe UI");
    font.setPointSize(12);
    setFont(font);
    resize(736, 354);

    memo_ = new QPlainTextEdit(this);
    memo_->setReadOnly(true);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    iconPanel_ = new QWidget(this);
    iconPanel_->setFixedWidth(33);
    auto* icons = new QVBoxLayout(iconPanel_);
    icons->setContentsMargins(0, 0, 0, 0);
    const QStyle::StandardPixmap pixmaps[4] = {QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxInformation,
                                               QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxQuestion};
    // Stacked as error, information, warning, check; indexed here by message kind.
    const int kind_of_slot[4] = {mtError, mtInformation, mtWarning, mtConfirmation};
    for (int slot = 0; slot < 4; ++slot) {
        auto* label = new QLabel(iconPanel_);
        label->setPixmap(style()->standardIcon(pixmaps[slot]).pixmap(32, 32));
        label->setFixedSize(32, 32);
        label->hide();
        icons->addWidget(label);
        // The layout order differs from the numbering of the kinds: the critical icon sits in slot
        // 0 but is stored under mtError, so lookups by kind work.
        icons_[kind_of_slot[slot]] = label;
    }
    icons->addStretch();

    flowPanel_ = new QWidget(this);
    flowPanel_->setFixedHeight(37);
    flowPanel_->setAutoFillBackground(true);
    QPalette pal = flowPanel_->palette();
    pal.setColor(QPalette::Window, QColor(220, 220, 220));
    flowPanel_->setPalette(pal);
    auto* flow = new QHBoxLayout(flowPanel_);
    flow->setContentsMargins(2, 2, 2, 2);

    gauge_ = new QProgressBar(flowPanel_);
    gauge_->setFixedSize(273, 31);
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
    gauge_->setToolTip("This graph shows how much of the current operation has been completed.");
    auto button = [&](const char* caption, int width) {
        auto* b = new QPushButton(caption, flowPanel_);
        b->setFixedWidth(width);
        // Push buttons in a QDialog are auto-default, and a focused one would take the Enter key
        // over from Continue.
        b->setAutoDefault(false);
        flow->addWidget(b);
        return b;
    };
    // Added before the first button() call, because the row is filled in call order and the gauge
    // belongs on the left.
    flow->addWidget(gauge_);
    cancel_ = button("Cancel", 87);
    cancel_->setToolTip("Click here to cancel the current operation.");
    continue_ = button("Continue", 105);
    continue_->setDefault(true);
    halt_ = button("Halt (Terminate Program)", 217);
    yes_ = button("&Yes", 75);
    no_ = button("&No", 75);
    flow->addStretch();

    // Cancel and Continue go through handlers because they also serve the non-modal window; the
    // other three call done directly.
    connect(cancel_, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
    connect(continue_, &QPushButton::clicked, this, [this] { ContinueButtonClick(); });
    connect(halt_, &QPushButton::clicked, this, [this] { done(mrAbort); });
    connect(yes_, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(no_, &QPushButton::clicked, this, [this] { done(mrNo); });

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(iconPanel_);
    top->addWidget(memo_);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(0);
    all->addLayout(top);
    all->addWidget(flowPanel_);

    continue_->hide();
    halt_->hide();
    yes_->hide();
    no_->hide();
}

// ---- ILogger ----

bool TDevavu::GetAborted() { return Global_Abort_Requested(); }
int TDevavu::GetProgress() { return gauge_->value(); }
// Tests the gauge's own flag, so the answer does not depend on whether the window itself is shown.
bool TDevavu::GetGaugeVisible() { return !gauge_->isHidden(); }
void TDevavu::SetProgress(int Value) { gauge_->setValue(std::clamp(Value, 0, 100)); }
void TDevavu::SetGaugeVisible(bool Value) { gauge_->setVisible(Value); }

void TDevavu::SetAborted(bool Value)
{
    // False is ignored: a global abort, once requested, cannot be withdrawn through this setter.
    if (Value) Request_Global_Abort();
}

void TDevavu::Add(const std::string& Value)
{
    // Message number 0 sends the text straight to the memo, with no lookup in the error table.
    Notify(static_cast<TMsgDlgType>(Classify_Message_Line(Value)), Value, 0);
    Log_Message(Value);
}

void TDevavu::Percent(double N, double Total)
{
    if (isHidden()) show();
    if (gauge_->isHidden()) gauge_->show();
    if (Total == 0) return;
    // Halves go to the even neighbour in the default rounding mode: 1 of 8 is 12.5 and shows 12, 3
    // of 8 is 37.5 and shows 38.
    const double p = std::nearbyint(N * 100.0 / Total);
    // The limits are applied while the value is still a double, since converting one too large for
    // an int is undefined.
    gauge_->setValue(p < 0 ? 0 : p > 100 ? 100 : static_cast<int>(p));
    Set_Caption("Processing " + std::to_string(gauge_->value()) + "%");
}

void TDevavu::Hides()
{
    Clear();
    close();
    Suppress = false;
    Progress_Parts_Init(0);
}

// ---- window ----

void TDevavu::Clear()
{
    gauge_->setValue(0);
    memo_->clear();
}

void TDevavu::Adjust(TMsgDlgType message_type, bool show_cancel_button, bool show_gauge, bool show_continue_button,
                     bool show_yes_no_buttons, bool show_halt_button)
{
    // All icons go off first, so at most one shows afterwards; Shown_Icon and Show_Modal read the
    // message kind back from that. A kind outside the four leaves no icon and the old caption.
    for (QLabel* icon : icons_) icon->hide();
    switch (message_type) {
    case mtWarning: icons_[mtWarning]->show(), Set_Caption("Warning!"); break;
    case mtError: icons_[mtError]->show(), Set_Caption("Error:"); break;
    case mtInformation: icons_[mtInformation]->show(), Set_Caption("Information:"); break;
    case mtConfirmation: icons_[mtConfirmation]->show(), Set_Caption("Confirm:"); break;
    default: break;
    }
    cancel_->setVisible(show_cancel_button);
    gauge_->setVisible(show_gauge);
    continue_->setVisible(show_continue_button);
    halt_->setVisible(show_halt_button);
    yes_->setVisible(show_yes_no_buttons);
    no_->setVisible(show_yes_no_buttons);
}

void TDevavu::Notify(TMsgDlgType message_type, const std::string& special_message, int message_number)
{
    iconPanel_->show();
    // The message is for the user to answer, so the wait cursor left by Show_Line is taken away.
    Default_Cursor();
    switch (message_type) {
    case mtWarning: Adjust(mtWarning, false, false, true, false, false); break;
    case mtError:
        // An error offers Cancel, Continue and Halt, while a confirmation offers just Yes and No.
        // The flags stand for cancel, gauge, continue, yes/no and halt, in that order.
        Adjust(mtError, true, false, true, false, true);
        Log_Message(mtError, special_message, message_number);
        break;
    case mtInformation: Adjust(mtInformation, false, false, true, false, false); break;
    case mtConfirmation: Adjust(mtConfirmation, false, false, false, true, false); break;
    default: break;
    }
    // The leading newline puts a blank line between this message and the text before it.
    if (message_number == 0)
        Add_Memo_Line("\n" + special_message);
    else
        Append_Table_Entry(message_number, special_message);
    memo_->moveCursor(QTextCursor::End);
    memo_->ensureCursorVisible();
}

// Looks the number up in the error table, which is read afresh on each call. A file that cannot be
// loaded and a number that is not found each write an explanation instead, and the special message
// is added in every case.
void TDevavu::Append_Table_Entry(int message_number, const std::string& special_message)
{
    const std::string number = std::to_string(message_number);
    auto add_special = [&] {
        if (!special_message.empty()) Add_Memo_Line(Separator + "\n" + special_message);
    };
    std::vector<std::string> lines;
    if (!File_Exists(Error_File_Path) || !Load_Text_Lines(Error_File_Path, lines)) {
        Add_Memo_Line("Error: The \"Error Table\" (" + Error_File_Path + ") is missing ...");
        Add_Memo_Line("Normally, this screen is used to display an extended error description with suggestions about "
                      "how to solve the associated problem.  Unfortunately, the file that contains these error "
                      "messages cannot be properly accessed. The error message file (" +
                      Error_File_Path + ") is either:");
        Add_Memo_Line("   (1) not installed,");
        Add_Memo_Line("   (2) not installed within the same subdirectory as the program, or");
        Add_Memo_Line("   (3) currently being edited/examined by another user on your network.");
        Add_Memo_Line("Message Number = " + number);
        add_special();
        return;
    }
    // The trailing blank keeps number 12 from matching "#123 ". The key may stand anywhere in the
    // line, and the first match wins.
    const std::string key = "#" + number + " ";
    std::size_t i = 0;
    while (i < lines.size() && lines[i].find(key) == std::string::npos) ++i;
    if (i == lines.size()) {
        Add_Memo_Line("Error # " + number + " is not defined within error table file (" + Error_File_Path + ").");
        Add_Memo_Line("Please contact Kelvorn.");
        add_special();
        return;
    }
    if (Trim(Memo_Text()).empty()) memo_->clear();
    const std::size_t blank = lines[i].find(' ');
    const std::string title = blank == std::string::npos ? std::string() : lines[i].substr(blank + 1);
    // Adds the title to the caption Adjust has just set: for the table line "#12 Disk full",
    // "Error:" becomes "Error: Disk full".
    Set_Caption(windowTitle().toStdString() + " " + title);
    add_special();
    Add_Memo_Line("");
    // The description runs up to a line starting with '=' or the end of the file. Empty lines are
    // kept, and testing for them first protects the [0] access.
    for (++i; i < lines.size() && (lines[i].empty() || lines[i][0] != '='); ++i) Add_Memo_Line(lines[i]);
    // An entry without any text would leave the memo blank, so the caption is repeated there.
    if (Trim(Memo_Text()).empty()) Add_Memo_Line(windowTitle().toStdString());
}

void TDevavu::Say(const std::string& Value)
{
    Add_Memo_Line(Value);
    Log_Message(Value);
}

TModalResult TDevavu::Show_Modal()
{
    modal_ = true;
    // With a responder installed no window opens: icon, caption, memo and buttons are turned into
    // a question and its answer is returned.
    if (IDialogResponder* responder = Installed_Responder()) {
        TDialogQuestion q;
        q.Kind = TDialogKind::dkTask;
        // isVisibleTo tells whether the icon would show if this dialog were shown, which works
        // although it is still hidden. With no icon set the kind falls back to information.
        q.DlgType = icons_[mtError]->isVisibleTo(this)          ? mtError
                    : icons_[mtWarning]->isVisibleTo(this)      ? mtWarning
                    : icons_[mtConfirmation]->isVisibleTo(this) ? mtConfirmation
                                                                : mtInformation;
        q.Caption = windowTitle().toStdString();
        q.Text = Trim(Memo_Text());
        const std::pair<QPushButton*, TModalResult> buttons[] = {
            {cancel_, mrCancel}, {continue_, mrOk}, {halt_, mrAbort}, {yes_, mrYes}, {no_, mrNo}};
        // Offers just the buttons Adjust left on, each with the code its click would pass to done.
        for (const auto& [b, r] : buttons)
            if (!b->isHidden()) q.CustomButtons.push_back({r, b->text().toStdString(), {}});
        return responder->Answer(q).ModalResult;
    }
    return exec();
}

std::string TDevavu::Memo_Text() const { return memo_->toPlainText().toStdString(); }

int TDevavu::Shown_Icon() const
{
    for (int k = 0; k < 4; ++k)
        if (!icons_[k]->isHidden()) return k;
    return -1;
}

void TDevavu::Add_Memo_Line(const std::string& line) { memo_->appendPlainText(Q(line)); }

void TDevavu::Show_Line(const std::string& Text)
{
    Hourglass_Cursor();
    if (isHidden()) show();
    Add_Memo_Line(Text);
    // Lets the window repaint and take clicks during a long operation. Cancel or other handlers
    // can therefore run inside this call, and the window may be closed when it returns.
    QCoreApplication::processEvents();
}

TLine_Mirror& TDevavu::Memo()
{
    // Created on first use and kept, so callers get the same object each time; the reference is
    // valid as long as the window.
    if (!memoLines_) memoLines_ = std::make_unique<TMemo_Lines>(memo_);
    return *memoLines_;
}

void TDevavu::Set_Caption(const std::string& caption) { setWindowTitle(Q(caption)); }

void TDevavu::CancelButtonClick()
{
    // Requested in both modes, so cancelling a modal message also asks the running operation to
    // stop.
    Request_Global_Abort();
    if (modal_)
        done(mrCancel);
    else
        close();
}

void TDevavu::ContinueButtonClick()
{
    if (modal_)
        done(mrOk);
    else
        close();
}

void TDevavu::closeEvent(QCloseEvent* event)
{
    // Empties the memo and gauge, so the next showing does not start with old text.
    Clear();
    Default_Cursor();
    QDialog::closeEvent(event);
}

void TDevavu::showEvent(QShowEvent* event)
{
    QFont f = font();
    // Based on the dialog's font and not the memo's, so repeated showings stay at 13 points for a
    // 12 point window instead of growing.
    f.setPointSize(font().pointSize() + 1);
    memo_->setFont(f);
    if (!continue_->isHidden()) continue_->setFocus();
    QDialog::showEvent(event);
}

void TDevavu::keyPressEvent(QKeyEvent* event)
{
    // Escape ends a modal message as its Cancel or Halt button would; it never closes the
    // progress window behind the user's back.
    if (event->key() == Qt::Key_Escape) {
        // Accepting the key and returning keeps QDialog from seeing Escape, which it would treat
        // as a reject.
        if (!modal_) return event->accept();
        // Cancel comes before Halt when both are offered, as on an error. With neither, Escape
        // falls through to QDialog, which rejects the dialog.
        if (!cancel_->isHidden()) return CancelButtonClick();
        if (!halt_->isHidden()) return done(mrAbort);
    }
    QDialog::keyPressEvent(event);
}

// ---- program-wide instance ----

TDevavu* Create_Devavu(const std::string& Error_Path, const std::string& Log_Path)
{
    // Comes first, so an earlier window is dealt with before the new one opens its log and takes
    // over the global pointer.
    Free_Devavu();
    auto* window = new TDevavu(nullptr, Error_Path, Log_Path);
    Devavu = window;
    // The settings object may not exist yet; batch_mode then keeps its initial value.
    if (DNA) Devavu->batch_mode = DNA->Batch_Mode();
    Set_Current_Logger(Devavu);
    Set_Dialog_Log_Sink([](TMsgDlgType kind, const std::string& line) {
        // The sink looks Devavu up at each call instead of capturing the window, so lines arriving
        // when there is none are dropped.
        if (Devavu) Devavu->Log_Message(kind, line, 0);
    });
    return window;
}

// The dynamic cast gives null both when Devavu is null and when it is some other kind of
// TDevavu_Base.
TDevavu* Devavu_Window() { return dynamic_cast<TDevavu*>(Devavu); }
