/*
 * Shows the running history of the program as coloured, time-stamped lines, with a bar below it
 * for free memory, progress gauges and a cancel button. A message goes through Add, which sorts it
 * by its opening words, may raise an error or warning window, appends it to the text box and then
 * refreshes the memory figure. The text box is the only store of lines; flushed_ counts how many
 * of them have gone to the log, so it must be reset whenever the box is cleared. Progress arrives
 * either as two separate gauges or, while a single-progress scope is alive, as one overall bar
 * that only moves forward. Cancelling, by the button or by a playlist alert, only raises the
 * global abort request, which the running work has to check for itself.
 */
#include "commands/ui/History_Frame.h"

#include "commands/Playlist_Runner.h"

#include "commands/Error_Windows.h"
#include "core/Atomic_Output.h"
#include "core/Cancellation.h"
#include "core/TextHelpers.h"
#include "platform/DbVariant.h"
#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "settings/LogFile.h"
#include "settings/Program_Close.h"
#include "settings/ProjectData.h"
#include "core/VNFiles_OS_Shell.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QFontMetrics>
#include <QTextDocument>
#include <QTextEdit>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The flag lives in a function static, so the setter and the getter below share one value that
// starts as false.
bool& Playlist_Mode_Flag()
{
    static bool on = false;
    return on;
}

std::string Now_Text() { return QTime::currentTime().toString("h:mm:ss AP").toStdString(); }

bool Starts_With_No_Case(const std::string& text, const char* prefix)
{
    const std::string p(prefix);
    return text.size() >= p.size() && SameTextNoCase(std::string_view(text).substr(0, p.size()), p);
}

// Turns the available share into a load, so 40 percent available gives 60. A negative reading
// means unknown and is passed on as -1, which Show_Memory_Status shows as dashes.
int System_Memory_Load()
{
    const int available = System_Available_Memory_Percent();
    return available < 0 ? -1 : 100 - available;
}

// Truncates rather than rounds: 2 of 3 gives 66. A zero or negative total gives 0 instead of
// dividing, and the result is not held to 100, so callers that need a limit clamp it themselves.
int Percent_Of(double n, double total) { return total > 0 ? static_cast<int>(std::trunc(n * 100.0 / total)) : 0; }

QLabel* Panel_Label(QWidget* parent, const char* caption)
{
    auto* l = new QLabel(QString::fromUtf8(caption), parent);
    l->setAutoFillBackground(true);
    return l;
}

// The box as a rich-text document: one paragraph per line with its colour, weight and highlight.
QByteArray Rich_Text_Of(const QTextDocument* doc)
{
    // The colour table opens with an empty entry, which is index 0, the automatic colour. The
    // others therefore count from 1: black, red, blue, yellow, teal. The numbers chosen below
    // depend on this order.
    QByteArray out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Segoe UI;}}"
                     "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue255;"
                     "\\red255\\green255\\blue0;\\red0\\green128\\blue128;}\n";
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        // The first fragment's format stands for the whole paragraph, because Append_Line writes a
        // line in one format. A paragraph without fragments falls back on its block format.
        const QTextCharFormat f = b.begin() != b.end() ? b.begin().fragment().charFormat() : b.charFormat();
        const QColor c = f.foreground().color();
        int colour = 1;
        if (c == QColor(Qt::red)) colour = 2;
        else if (c == QColor(Qt::blue)) colour = 3;
        else if (c == QColor(0, 128, 128)) colour = 5;
        out += "\\cf" + QByteArray::number(colour);
        out += f.background().style() != Qt::NoBrush ? "\\highlight4" : "\\highlight0";
        out += f.fontWeight() >= QFont::Bold ? "\\b " : "\\b0 ";
        for (QChar ch : b.text()) {
            if (ch == '\\' || ch == '{' || ch == '}') out += '\\', out += static_cast<char>(ch.unicode());
            else if (ch.unicode() < 128) out += static_cast<char>(ch.unicode());
            else out += "\\u" + QByteArray::number(static_cast<short>(ch.unicode())) + "?";
        }
        out += "\\par\n";
    }
    out += "}";
    return out;
}

}  // namespace

// Returns a reference to the pointer, so that the constructor and destructor below can replace the
// current holder.
THeld_Error_Windows*& Held_Error_Windows()
{
    static THeld_Error_Windows* held = nullptr;
    return held;
}

// Holders nest like a stack: the initialiser saves the outer holder before the body installs this
// one, and the destructor puts the outer one back. They must therefore be destroyed in reverse
// order of creation, as local variables are.
THeld_Error_Windows::THeld_Error_Windows() : previous_(Held_Error_Windows()) { Held_Error_Windows() = this; }
THeld_Error_Windows::~THeld_Error_Windows() { Held_Error_Windows() = previous_; }
THeld_Error_Windows* THeld_Error_Windows::Current() { return Held_Error_Windows(); }

void Set_History_Playlist_Mode(bool On) { Playlist_Mode_Flag() = On; }
bool History_Playlist_Mode() { return Playlist_Mode_Flag(); }

// Null both when no logger is set and when the current logger is some other kind, so callers must
// test the result.
THistory_Frame* Current_History_Panel() { return dynamic_cast<THistory_Frame*>(Current_Logger); }

// ---- Gauge

TGauge::TGauge(QWidget* parent, const QColor& fore) : QWidget(parent), fore_(fore) {}

// An unchanged value returns early and causes no repaint, which keeps frequent progress calls
// cheap.
void TGauge::SetProgress(int value)
{
    if (value == progress_) return;
    progress_ = value;
    update();
}

void TGauge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width(), h = height();
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::gray);
    p.drawRect(0, 0, w - 1, h - 1);
    // The frame takes one pixel on either side, so the bar has w - 2 pixels. The clamp keeps it
    // inside the frame for values below 0 or above 100, and for a widget narrower than its frame.
    const int filled = std::clamp((w - 2) * progress_ / 100, 0, std::max(0, w - 2));
    p.fillRect(1, 1, filled, h - 2, fore_);
    if (Completed_Text) {
        const QString text = QString::number(progress_) + "% Completed";
        // The caption is drawn twice at the same place, white over the filled part and black over
        // the rest, so it stays readable where the bar's edge crosses it. With a width of 102 and
        // 30 percent, split is 31: the first clip covers pixels 1 to 30 and the second 31 to 100.
        const int split = (w - 2) * progress_ / 100 + 1;
        p.setClipRect(QRect(1, 1, split - 1, h - 2));
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, text);
        p.setClipRect(QRect(split, 1, w - 1 - split, h - 2));
        p.setPen(Qt::black);
        p.drawText(rect(), Qt::AlignCenter, text);
    } else if (Show_Text) {
        p.setPen(Qt::black);
        p.drawText(rect(), Qt::AlignCenter, QString::number(progress_) + "%");
    }
}

// ---- Panel

THistory_Frame::THistory_Frame(QWidget* parent) : QWidget(parent)
{
    setObjectName("HISTORY");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* top = new QWidget(this);
    top->setObjectName("Top_Panel");
    top->setFixedHeight(25);
    auto* top_row = new QHBoxLayout(top);
    top_row->setContentsMargins(0, 0, 0, 0);
    Save_Button = new QPushButton("Save", top);
    Save_Button->setToolTip("Save history list to file.");
    Clear_Button = new QPushButton("Clear", top);
    Clear_Button->setToolTip("Delete contents of History list.");
    Copy_Button = new QPushButton("Copy", top);
    Copy_Button->setToolTip("Copy history list to Windows clipboard.");
    for (QPushButton* b : {Save_Button, Clear_Button, Copy_Button}) {
        b->setFlat(true);
        top_row->addWidget(b);
    }
    top_row->addStretch(1);
    outer->addWidget(top);

    Memo = new QTextEdit(this);
    Memo->setObjectName("Memo");
    Memo->setReadOnly(true);
    Memo->setFrameStyle(0);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    outer->addWidget(Memo, 1);

    Base_Panel = new QWidget(this);
    Base_Panel->setObjectName("Base_Panel");
    Base_Panel->setFixedHeight(24);
    outer->addWidget(Base_Panel);

    // The share shown is what is still available.
    Main_Memory_Panel = Panel_Label(Base_Panel, " Memory free:");
    Main_Memory_Panel->setToolTip("Available Memory - Click here for memory report.");
    Memory_Panel = Panel_Label(Main_Memory_Panel, "100%");
    Memory_Panel->setToolTip("Click here for memory report.");
    Memory_Panel->setAlignment(Qt::AlignCenter);

    Progress_Panel = new QWidget(Base_Panel);
    Progress_Label = new QLabel(" Processing:", Progress_Panel);
    Progress_Gauge = new TGauge(Progress_Panel, QColor(0, 255, 0));
    Progress_Gauge->setToolTip("This graph shows how much of a sub-process has been completed.");
    Overall_Panel = new QWidget(Base_Panel);
    Overall_Label = new QLabel(" Overall Progress:", Overall_Panel);
    Overall_Gauge = new TGauge(Overall_Panel, QColor(0, 0, 255));
    Overall_Gauge->setToolTip("This graph shows how much of the current operation has been completed.");
    // The rows are created here, before the labels and gauges are added, which is why the casts to
    // QHBoxLayout below hold. Both panels start hidden until Show_Gauges places them.
    for (QWidget* panel : {Progress_Panel, Overall_Panel}) {
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(0, 0, 0, 0);
        panel->hide();
    }
    static_cast<QHBoxLayout*>(Progress_Panel->layout())->addWidget(Progress_Label);
    static_cast<QHBoxLayout*>(Progress_Panel->layout())->addWidget(Progress_Gauge, 1);
    static_cast<QHBoxLayout*>(Overall_Panel->layout())->addWidget(Overall_Label);
    static_cast<QHBoxLayout*>(Overall_Panel->layout())->addWidget(Overall_Gauge, 1);

    Cancel_Button = new QPushButton("Cancel Processing", Base_Panel);
    Cancel_Button->setFlat(true);
    Cancel_Button->setToolTip("Click this button to stop the current operation at its next safe cancellation point.");
    Cancel_Button->hide();

    connect(Save_Button, &QPushButton::clicked, this, [this]() { Save_Button_OnClick(); });
    connect(Clear_Button, &QPushButton::clicked, this, [this]() { Clear_Button_OnClick(); });
    connect(Copy_Button, &QPushButton::clicked, this, [this]() { Copy_Button_OnClick(); });
    connect(Cancel_Button, &QPushButton::clicked, this, [this]() { Abort_Button_OnClick(); });
    resize(600, 300);
}

THistory_Frame::~THistory_Frame()
{
    // The logger is unhooked first, so that a message sent during destruction no longer reaches
    // this panel. The closing rule goes through Append_Line rather than Add, which keeps it free
    // of a time stamp and of the memory check.
    if (Current_Logger == this) Set_Current_Logger(nullptr);
    if (Memo) {
        Append_Line(std::string(27, '='), Qt::black, false, QColor());
        Flush_To_Log();
    }
}

// The order matters: Show_Gauges fits the gauges between the memory panel's right edge and the
// cancel button, so both need their new sizes first.
void THistory_Frame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Wide enough for the caption and "100%" in the font in use.
    const QFontMetrics m(Main_Memory_Panel->font());
    // The minimum sizes apply to small fonts. If "100%" measures 30 pixels, 36 is raised to 39;
    // with a 70-pixel caption the total of 113 is raised to 118.
    const int value = std::max(39, m.horizontalAdvance("100%") + 6);
    const int width = std::max(118, m.horizontalAdvance(Main_Memory_Panel->text()) + value + 4);
    Main_Memory_Panel->setGeometry(0, 0, width, Base_Panel->height());
    Memory_Panel->setGeometry(width - value, 0, value, Base_Panel->height());
    Cancel_Button->setGeometry(Base_Panel->width() - 129, 0, 129, Base_Panel->height());
    // isVisibleTo asks whether a panel was hidden itself, ignoring whether the window is on
    // screen, so the present choice of gauges is kept even while the window is not shown.
    Show_Gauges(Progress_Panel->isVisibleTo(Base_Panel), Overall_Panel->isVisibleTo(Base_Panel));
    ScrollToBottom();
}

void THistory_Frame::Initialize()
{
    Memo->clear();
    flushed_ = 0;
    QFont font = QApplication::font();
    setFont(font);
    const std::string today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
    Add("Startup Time = " + today + " " + Now_Text());
    Add("Interface Font Size = " + std::to_string(font.pointSize()) + " points");
    Show_Gauges(false, false);
}

// ---- Lines

THistory_Frame::TLine_Class THistory_Frame::Classify(const std::string& text)
{
    // Only the start of the trimmed text counts, in any letter case. "Zip Compression Error:"
    // needs its own entry because the word "Error:" further along a line does not make it an
    // error.
    const std::string t = Trim(text);
    for (const char* p : {"Error:", "Datasheet Error:", "Connection Error:", "Zip Compression Error:"})
        if (Starts_With_No_Case(t, p)) return TLine_Class::Error;
    if (Starts_With_No_Case(t, "Warning:")) return TLine_Class::Warning;
    if (Starts_With_No_Case(t, "Info:")) return TLine_Class::Information;
    if (Starts_With_No_Case(t, "Debug:")) return TLine_Class::Debug;
    return TLine_Class::Plain;
}

void THistory_Frame::Append_Line(const std::string& text, const QColor& color, bool bold, const QColor& background)
{
    QTextCursor cursor(Memo->document());
    cursor.movePosition(QTextCursor::End);
    // A new document already has one empty block. The first line fills that block; without this
    // test the list would begin with a blank line.
    const bool empty = Memo->document()->isEmpty() && Memo->document()->blockCount() == 1;
    QTextCharFormat fmt;
    fmt.setForeground(color);
    fmt.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    // pointSizeF is -1 for a font whose size was set in pixels, hence the fallback to 9.
    fmt.setFontPointSize(QApplication::font().pointSizeF() > 0 ? QApplication::font().pointSizeF() : 9);
    if (background.isValid()) fmt.setBackground(background);
    else fmt.clearBackground();
    // A text with line breaks becomes several blocks, and the blocks are what Lines, flushed_ and
    // the overflow limit count. A carriage return left over from a CR LF pair is dropped.
    const QStringList parts = QString::fromStdString(text).split('\n');
    for (int i = 0; i < parts.size(); ++i) {
        if (!(empty && i == 0)) cursor.insertBlock();
        QString part = parts[i];
        if (part.endsWith('\r')) part.chop(1);
        cursor.insertText(part, fmt);
    }
}

void THistory_Frame::Add(const std::string& Value)
{
    if (!Memo) return;
    std::string text = Value;
    // Doubled ampersands, as used in captions to show a single one, are halved. The search resumes
    // after the ampersand just written, so "&&&&" becomes "&&" and not "&".
    for (std::string::size_type at = text.find("&&"); at != std::string::npos; at = text.find("&&", at + 1))
        text.replace(at, 2, "&");
    // The kind is taken before the time stamp is put in front, since the stamp would hide the
    // opening word. Debug messages end here and leave no trace in the panel or the log.
    const TLine_Class kind = Classify(text);
    if (kind == TLine_Class::Debug) return;
    // Quiet suppresses only the windows; the line is still added and a playlist is still alerted.
    const bool quiet = History_Playlist_Mode() || (DNA && DNA->Batch_Mode()) || Dialog_Batch_Mode();
    const std::string trimmed = Trim(text);
    if (kind == TLine_Class::Error && !quiet && Read_Opt_Bool("SYS", "SHOW_ERRORS", true)) {
        // While a holder is active, errors are handed to it instead of opening a window at once.
        if (THeld_Error_Windows* held = THeld_Error_Windows::Current())
            held->Keep(text);
        else
            Show_Error_Window(text);
    }
    if (kind == TLine_Class::Warning && !quiet && Devavu &&
        !Starts_With_No_Case(trimmed, "Warning: Legacy model has no coordinate metadata;") &&
        !Starts_With_No_Case(trimmed, "Warning: Legacy grid has no coordinate metadata;") &&
        !Starts_With_No_Case(trimmed, "Warning: No P-Data was copied to particle stream for borehole "))
        Devavu_Warning(text, 0);

    const std::string line = Now_Text() + ":  " + text;
    switch (kind) {
    case TLine_Class::Error: Append_Line(line, Qt::red, true, QColor()); break;
    case TLine_Class::Warning: Append_Line(line, Qt::black, true, QColor(Qt::yellow)); break;
    case TLine_Class::Information: Append_Line(line, Qt::blue, false, QColor()); break;
    default: Append_Line(line, Qt::black, false, QColor()); break;
    }
    if (Memo->document()->blockCount() > 1000) Overflow();
    if (QScrollBar* bar = Memo->verticalScrollBar()) bar->setValue(bar->maximum());
    Show_Memory_Status();
    // Comes last, so the message is already in the list when the alert raises the abort request.
    if (kind == TLine_Class::Error || kind == TLine_Class::Warning) Playlist_Alert(text, kind == TLine_Class::Error);
}

std::string THistory_Frame::History_File_Name() const
{
    const QDate today = QDate::currentDate();
    char name[32];
    // Gives one name per month: March 2025 becomes "History2503.log". Without DNA the name has no
    // folder.
    std::snprintf(name, sizeof name, "History%.2d%.2d.log", today.year() - 2000, today.month());
    return (DNA ? DNA->Vantrel_Config_Folder : std::string()) + name;
}

// Empties the list after flushing it and starts again with three lines: the old first line and the
// two-line notice. As the old first line becomes the first line again, it survives repeated
// overflows.
void THistory_Frame::Overflow()
{
    const std::string first = Memo->document()->firstBlock().text().toStdString();
    Append_Line(std::string(27, '-'), Qt::black, false, QColor());
    Flush_To_Log();
    Memo->clear();
    flushed_ = 0;
    const QColor teal(0, 128, 128);
    Append_Line(first, teal, false, QColor());
    const std::string count = QLocale().toString(1000).toStdString();
    Append_Line("The Execution History List has exceeded " + count +
                    " lines.  All messages except the most recent have been copied to a file titled: \n\"" +
                    History_File_Name() + "\" and deleted from this list.",
                teal, false, QColor());
}

std::vector<std::string> THistory_Frame::Lines() const
{
    std::vector<std::string> out;
    // An empty document still holds one block, so without this test the result would be a single
    // empty line rather than nothing.
    if (!Memo || Memo->document()->isEmpty()) return out;
    for (QTextBlock b = Memo->document()->begin(); b.isValid(); b = b.next()) out.push_back(b.text().toStdString());
    return out;
}

// Searches upwards from the end and extends the nearest line with that ending; false means no line
// matched. The number of lines stays the same, so flushed_ remains correct, but a line already
// written to the log keeps its old text there.
bool THistory_Frame::Annotate_Last_Line(const std::string& Ending, const std::string& Note)
{
    if (!Memo || Memo->document()->isEmpty()) return false;
    const QString ending = QString::fromStdString(Ending);
    for (QTextBlock b = Memo->document()->lastBlock(); b.isValid(); b = b.previous()) {
        if (!b.text().endsWith(ending)) continue;
        QTextCursor cursor(b);
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertText(QString::fromStdString(Note));
        return true;
    }
    return false;
}

void THistory_Frame::Flush_To_Log()
{
    if (!Memo) return;
    const std::vector<std::string> lines = Lines();
    // Only lines added since the last flush are written. With 10 lines and flushed_ at 7, the
    // lines at index 7, 8 and 9 go out and the count becomes 10.
    if (static_cast<int>(lines.size()) <= flushed_) return;
    std::string text;
    for (size_t i = static_cast<size_t>(flushed_); i < lines.size(); ++i) text += lines[i] + "\r\n";
    try {
        // The targets are tried in order and the first that exists takes the text: the installed
        // writer, the log file already open in Devavu, then the flight recorder file named by DNA.
        if (History_Writer) History_Writer(text);
        else if (Devavu && Devavu->Log_File) Devavu->Log_File->AppendHistory(text);
        else if (DNA) TLogFile(DNA->Flight_Recorder_File).AppendHistory(text);
    } catch (const Exception&) {
        // The history log is a copy; the panel keeps its lines when the file cannot be written.
    }
    flushed_ = static_cast<int>(lines.size());
}

void THistory_Frame::Show_Memory_Status()
{
    if (QCoreApplication::closingDown()) return;
    const int load = Memory_Load_Reader ? Memory_Load_Reader() : System_Memory_Load();
    // A reading outside 0 to 100 counts as unknown and also skips the low-memory check below.
    if (load < 0 || load > 100) {
        Memory_Panel->setText("--");
        return;
    }
    const int available = 100 - load;
    QColor back = Qt::white, fore = Qt::black;
    // The bands are tested from the lowest up: a load of 60 leaves 40 available, which fails the
    // first test and meets the second, giving red on yellow. Above 75 the panel stays black on
    // white.
    if (available <= 25) back = Qt::red, fore = Qt::white;
    else if (available <= 50) back = Qt::yellow, fore = Qt::red;
    else if (available <= 75) back = QColor(0, 128, 0), fore = Qt::white;
    QPalette pal = Memory_Panel->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, fore);
    Memory_Panel->setPalette(pal);
    Memory_Panel->setFont(QApplication::font());
    Memory_Panel->setText(QLocale().toString(available) + "%");
    // The user's choice to close the program closes the main window normally, with its prompts.
    if (!Dialog_Batch_Mode() && !Check_Low_Memory(available)) Request_Program_Close();
}

// ---- Gauges

void THistory_Frame::Show_Gauges(bool Progress_Visible, bool Overall_Visible)
{
    Progress_Panel->setVisible(Progress_Visible);
    Overall_Panel->setVisible(Overall_Visible);
    if (Progress_Visible || Overall_Visible) ConfigureToAbort(true);
    if (Progress_Visible || Overall_Visible) {
        const int L = Main_Memory_Panel->geometry().right() + 1;
        const int R = Base_Panel->width() - Cancel_Button->width();
        const int h = Base_Panel->height();
        if (Progress_Visible && Overall_Visible) {
            // Splits the free space without a gap even when it is odd: from L = 118 to R = 471 the
            // middle is 294, giving widths of 176 and 177.
            const int M = L + (R - L) / 2;
            Progress_Panel->setGeometry(L, 0, M - L, h);
            Overall_Panel->setGeometry(M, 0, R - M, h);
        } else {
            (Progress_Visible ? Progress_Panel : Overall_Panel)->setGeometry(L, 0, R - L, h);
        }
    }
    Show_Memory_Status();
}

void THistory_Frame::ConfigureToAbort(bool SetOn)
{
    Cancel_Button->setText("Cancel Processing");
    if (SetOn) {
        Cancel_Button->setToolTip("Click this button to stop the current operation at its next safe cancellation point.");
        Cancel_Button->setEnabled(true);
        Cancel_Button->show();
        // Painted at once, because the work that follows may keep the event loop from running for
        // a while.
        Cancel_Button->repaint();
    } else {
        Cancel_Button->setEnabled(false);
        Cancel_Button->hide();
    }
}

bool THistory_Frame::GetAborted() { return Global_Abort_Requested(); }
int THistory_Frame::GetProgress() { return Progress_Gauge->Progress(); }
bool THistory_Frame::GetGaugeVisible() { return Progress_Panel->isVisibleTo(Base_Panel); }

void THistory_Frame::SetAborted(bool Value)
{
    // A request can only be raised here; passing false does not withdraw one.
    if (Value) Request_Global_Abort();
}

void THistory_Frame::SetProgress(int Value)
{
    if (Single_Progress_Active) {
        const int v = std::clamp(Value, 0, 100);
        // A value lower than the last one is taken as the start of another sub-task, which then
        // begins where the bar stands. Each sub-task gets nine tenths of what remains of the
        // range, so some room is left for the next. For a range of 20 to 60, a value of 50 gives
        // 38 and 100 gives 56; a following 10 starts again from 56 with only 4 left to share.
        if (v < Single_Last_Task) Single_Task_Start = Single_Range_Start;
        Single_Last_Task = v;
        Single_Range_Start = Single_Task_Start + (Single_Range_End - Single_Task_Start) * 0.9 * v / 100.0;
        Update_Single_Progress(static_cast<int>(std::trunc(Single_Range_Start)));
        return;
    }
    Progress_Gauge->SetProgress(Value);
}

void THistory_Frame::Percent(double N, double Total)
{
    if (Single_Progress_Active) {
        // A total of zero is skipped in this mode, because the resulting 0 would look to
        // SetProgress like the start of a new sub-task.
        if (Total > 0) SetProgress(Percent_Of(N, Total));
        return;
    }
    if (!Progress_Panel->isVisibleTo(Base_Panel)) Show_Gauges(true, Overall_Panel->isVisibleTo(Base_Panel));
    SetProgress(Percent_Of(N, Total));
}

void THistory_Frame::Overall_Percent(const std::string& Caption, double N, double Total)
{
    // During single progress the overall gauge belongs to the scope, so calls from nested
    // operations are ignored here and in the two methods that follow.
    if (Single_Progress_Active) return;
    if (!Overall_Panel->isVisibleTo(Base_Panel)) Show_Gauges(Progress_Panel->isVisibleTo(Base_Panel), true);
    Overall_Panel->repaint();
    // An empty caption leaves the present one in place.
    if (!Caption.empty() && Overall_Label->text().toStdString() != Caption) Overall_Label->setText(QString::fromStdString(Caption));
    Overall_Gauge->SetProgress(Percent_Of(N, Total));
}

void THistory_Frame::SetGaugeVisible(bool Value)
{
    if (Single_Progress_Active) return;
    if (Value) Show_Gauges(true, Overall_Panel->isVisibleTo(Base_Panel));
    else Hide_Gauges();
}

// Ends an operation's display and restores the captions and gauge modes that Begin_Single_Progress
// changed. It does nothing while single progress is active, so the scope must end before this call
// can clear the bar.
void THistory_Frame::Hide_Gauges()
{
    if (Single_Progress_Active) return;
    Overall_Label->show();
    Overall_Gauge->Completed_Text = false;
    Overall_Gauge->Show_Text = true;
    Progress_Panel->hide();
    Overall_Panel->hide();
    Progress_Gauge->SetProgress(0);
    Overall_Gauge->SetProgress(0);
    Progress_Label->setText(" Processing:");
    Overall_Label->setText(" Overall Progress:");
    ConfigureToAbort(false);
    // Takes back one override cursor; Qt ignores the call when none is set.
    QApplication::restoreOverrideCursor();
}

void THistory_Frame::Begin_Single_Progress()
{
    // Set first, because Update_Single_Progress, reached through the range call below, returns at
    // once without it. The gauge is zeroed here since updates afterwards can only raise it.
    Single_Progress_Active = true;
    Overall_Gauge->SetProgress(0);
    Overall_Label->hide();
    Overall_Gauge->Show_Text = false;
    Overall_Gauge->Completed_Text = true;
    Show_Gauges(false, true);
    Set_Single_Progress_Range(0, 1);
}

void THistory_Frame::Set_Single_Progress_Range(double First, double Last)
{
    Single_Range_Start = First;
    Single_Range_End = Last;
    // Each new range starts with a fresh sub-task at its lower end, so the first progress value is
    // measured from First.
    Single_Task_Start = First;
    Single_Last_Task = 0;
    Update_Single_Progress(static_cast<int>(std::trunc(First)));
}

void THistory_Frame::Update_Single_Progress(int Value)
{
    if (!Single_Progress_Active) return;
    const int v = std::min(Value, 100);
    // Lower values are ignored, so the bar does not jump back when ranges or sub-tasks restart.
    if (v > Overall_Gauge->Progress()) {
        Overall_Gauge->SetProgress(v);
        Show_Gauges(false, true);
        Overall_Gauge->repaint();
    }
    // Lets clicks on the cancel button through during long work. Other pending events run here
    // too, so callers must expect handlers to be entered in the middle of their operation.
    QCoreApplication::processEvents();
}

// Drops only the flag; the bar stays on screen until a later Hide_Gauges.
void THistory_Frame::End_Single_Progress() { Single_Progress_Active = false; }

// ---- Playlist alerts

void THistory_Frame::Begin_Playlist_Item_Alert_Handling(int Behavior)
{
    // Clears what the previous item left behind. Playlist_Alert_Stop is not touched when handling
    // ends, so the outcome can still be read until the next item begins.
    Playlist_Alert_Active = true;
    Playlist_Alert_Behavior = Behavior;
    Playlist_Alert_Notified = false;
    Playlist_Alert_Stop = false;
}

void THistory_Frame::End_Playlist_Alert_Handling() { Playlist_Alert_Active = false; }

void THistory_Frame::Playlist_Alert(const std::string& text, bool error)
{
    if (!Playlist_Alert_Active) return;
    const bool stop = Playlist_Alert_Stops(Playlist_Alert_Behavior, text, error, Playlist_Alert_Notified);
    if (stop) {
        Playlist_Alert_Stop = true;
        Request_Global_Abort();
    }
}

// ---- Buttons

void THistory_Frame::Save_Button_OnClick()
{
    TSaveDialog dialog;
    dialog.Filter = "Rich Text|*.rtf|Text Files|*.txt|All Files|*.*";
    dialog.DefaultExt = "rtf";
    dialog.InitialDir = Project ? Project->Folder() : std::string();
    dialog.FileName = "Execution_History.rtf";
    dialog.Options = ofOverwritePrompt | ofPathMustExist;
    if (!dialog.Execute()) return;
    const std::string name = dialog.FileName;
    // The file name alone decides the format, not the filter picked in the dialog: "notes.TXT" is
    // saved as plain UTF-8 text, while a name with another ending, or none, gets rich text.
    const bool plain = name.size() >= 4 && SameTextNoCase(std::string_view(name).substr(name.size() - 4), ".txt");
    const QByteArray text = plain ? Memo->toPlainText().toUtf8() : Rich_Text_Of(Memo->document());
    TMemoryStream bytes(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    try {
        Atomic_Write_Stream(name, &bytes, "execution history file");
    } catch (const Exception& e) {
        // The old file stays; nothing is opened.
        Message_Dlg(e.Message(), mtError, {mbOK});
        return;
    }
    Open_Document(name);
}

void THistory_Frame::Clear_Button_OnClick()
{
    Memo->clear();
    flushed_ = 0;
}

void THistory_Frame::Copy_Button_OnClick()
{
    if (QClipboard* clip = QGuiApplication::clipboard()) clip->setText(Memo->toPlainText());
}

void THistory_Frame::Abort_Button_OnClick()
{
    if (Message_Dlg("Do you want to cancel the current processing?", mtWarning, mbYesNo) != mrYes) return;
    Cancel_Button->setText("Cancellation Requested");
    Cancel_Button->setEnabled(false);
    // Shows the new caption before the work resumes, since normal painting would wait for the
    // event loop. Disabling the button prevents a second request meanwhile.
    Cancel_Button->repaint();
    Request_Global_Abort();
}

void THistory_Frame::ScrollToBottom()
{
    // Delayed until control returns to the event loop, when the new layout has settled and the
    // scroll range is up to date. With this as context, Qt drops the call if the panel is
    // destroyed first.
    QTimer::singleShot(0, this, [this]() {
        if (QScrollBar* bar = Memo->verticalScrollBar()) bar->setValue(bar->maximum());
    });
}

// ---- Single-progress scope

namespace {

// Ties single-progress mode to an object's lifetime, so the mode also ends when an exception
// unwinds the operation. Without a history panel all calls do nothing.
class TSingleProgressScope : public ISingleProgressScope {
public:
    TSingleProgressScope() : History(Current_History_Panel())
    {
        if (History) History->Begin_Single_Progress();
    }
    ~TSingleProgressScope() override
    {
        if (History) History->End_Single_Progress();
    }
    void Range(double First, double Last) override
    {
        if (History) History->Set_Single_Progress_Range(First, Last);
    }
    void Complete(double Value) override
    {
        if (History) History->Update_Single_Progress(static_cast<int>(std::trunc(Value)));
    }

private:
    // The panel found at construction, not owned; it must outlive the scope, because the
    // destructor still calls it.
    THistory_Frame* History;
};

}  // namespace

// The mode lasts until the last copy of the returned pointer is released.
std::shared_ptr<ISingleProgressScope> New_Single_Progress_Scope() { return std::make_shared<TSingleProgressScope>(); }
