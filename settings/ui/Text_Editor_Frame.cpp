/*
 * Builds a plain-text editor around one QPlainTextEdit and drives it through QActions that the
 * menus, tool buttons and shortcuts share, so a change to an action shows wherever it is used. The
 * memo holds the text; beside it the frame keeps a file name, a mode, the last search text and
 * Modified. Memo's textChanged signal sets Modified, so code that fills the memo and wants it to
 * count as unchanged must clear the flag afterwards. A close query reads that flag and may run the
 * save action, which clears it again once the file is written, except in femPlaylist mode.
 */
#include "settings/ui/Text_Editor_Frame.h"

#include "core/Text_Files.h"
#include "core/Zap_Types.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Text_Editor_Rules.h"
#include "settings/ui/Icon_Module.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The button takes its text, icon, tool tip and enabled state from the action and follows later
// changes to it, which is why SetCloseBtn needs to touch just the action.
QToolButton* Tool_Button(QToolBar* bar, QAction* action, const char* name)
{
    auto* b = new QToolButton(bar);
    b->setObjectName(name);
    b->setDefaultAction(action);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addWidget(b);
    return b;
}

}  // namespace

// Actions come first because the menus and the tool bar are filled from them. The connected
// lambdas look up Memo when they fire, so connecting them before the memo exists does no harm.
TTextEditorFrame::TTextEditorFrame(QWidget* AOwner) : QWidget(AOwner)
{
    setObjectName("TextEditorFrame");
    Save_Action_ = Make_Action("&Save as", "File", "Save the text to a file", QKeySequence("Ctrl+S"), 1);
    Print_Action_ = Make_Action("Print", "File", "Print the text", QKeySequence("Ctrl+P"), 20);
    Mail_Action_ = Make_Action("Mail To", "File", "Send email message with text", QKeySequence(), 99);
    Exit_Action_ = Make_Action("E&xit", "File", "Close the editor", QKeySequence(), 146);
    // Open_Action_ and Edit_Action_ go into no menu or tool button below. Ctrl+O still works,
    // since Make_Action adds the action to the frame itself.
    Open_Action_ = Make_Action("&Open...", "File", "", QKeySequence("Ctrl+O"), 1257);
    Copy_Action_ = Make_Action("Copy", "Edit", "Copy the highlighted text to the clipboard", QKeySequence("Ctrl+C"), 24);
    Copy_All_Action_ = Make_Action("Copy &All", "Edit", "Copy all of the text to the clipboard", QKeySequence(), 24);
    Edit_Cut1 = Make_Action("Cu&t", "Edit", "Cut", QKeySequence("Ctrl+X"), 25);
    Edit_Paste1 = Make_Action("&Paste", "Edit", "Paste", QKeySequence("Ctrl+V"), 26);
    Edit_Action_ = Make_Action("&Edit", "Edit", "", QKeySequence(), -1);
    SearchFind_Action_ = Make_Action("&Find...", "Search", "Find", QKeySequence("Ctrl+F"), 734);
    SearchFindNext1 = Make_Action("Find &Next", "Search", "Find Next", QKeySequence("F3"), 735);
    SearchReplace1 = Make_Action("&Replace", "Search", "Replace", QKeySequence(), 1241);
    Font_Action_ = Make_Action("&Font", "View", "Change the font", QKeySequence("Ctrl+A"), 560);
    Larger_Action_ = Make_Action("&Larger", "View", "Increase the font size", QKeySequence(), 617);
    Smaller_Action_ = Make_Action("&Smaller", "View", "Decrease the font size", QKeySequence(), 618);
    Word_Wrap_ = Make_Action("&Word Wrap", "View", "Turn Word Wrap on or off", QKeySequence(), -1);
    Word_Wrap_->setCheckable(true);
    // Must agree with the WidgetWidth wrap mode given to the memo below; later changes go through
    // Set_Word_Wrap, which keeps the two in step.
    Word_Wrap_->setChecked(true);

    connect(Save_Action_, &QAction::triggered, this, [this] { Save_Action_Execute(); });
    connect(Print_Action_, &QAction::triggered, this, [this] { Print_Action_Execute(); });
    connect(Mail_Action_, &QAction::triggered, this, [this] { Mail_Action_Execute(); });
    connect(Exit_Action_, &QAction::triggered, this, [this] { Exit_Action_Execute(); });
    connect(Open_Action_, &QAction::triggered, this, [this] { Open_Action_Accept(); });
    connect(Copy_Action_, &QAction::triggered, this, [this] { Copy_Action_Execute(); });
    connect(Copy_All_Action_, &QAction::triggered, this, [this] { Copy_All_Action_Execute(); });
    connect(Edit_Cut1, &QAction::triggered, this, [this] { Memo->cut(); });
    connect(Edit_Paste1, &QAction::triggered, this, [this] { Memo->paste(); });
    connect(Edit_Action_, &QAction::triggered, this, [this] { Edit_Action_Execute(); });
    connect(SearchFind_Action_, &QAction::triggered, this, [this] { Find_Execute(); });
    connect(SearchFindNext1, &QAction::triggered, this, [this] { Find_Next_Execute(); });
    connect(SearchReplace1, &QAction::triggered, this, [this] { Replace_Execute(); });
    connect(Font_Action_, &QAction::triggered, this, [this] { Font_Action_Execute(); });
    connect(Larger_Action_, &QAction::triggered, this, [this] { Larger_Action_Execute(); });
    connect(Smaller_Action_, &QAction::triggered, this, [this] { Smaller_Action_Execute(); });
    connect(Word_Wrap_, &QAction::triggered, this, [this] { Word_Wrap_Execute(); });

    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName("MenuBar");
    File_Pulldown = MenuBar->addMenu("File");
    File_Pulldown->setObjectName("File_Pulldown");
    File_Pulldown->addActions({Exit_Action_, Save_Action_});
    File_Pulldown->addSeparator();
    File_Pulldown->addActions({Print_Action_, Mail_Action_});
    Edit_Pulldown = MenuBar->addMenu("Edit");
    Edit_Pulldown->setObjectName("Edit_Pulldown");
    Edit_Pulldown->addActions({Edit_Cut1, Copy_Action_, Copy_All_Action_, Edit_Paste1});
    Edit_Pulldown->addSeparator();
    Edit_Pulldown->addActions({SearchFind_Action_, SearchFindNext1, SearchReplace1});
    // Refreshes the enabled state of Copy just before the menu appears, from the selection at that
    // moment.
    connect(Edit_Pulldown, &QMenu::aboutToShow, this, [this] { Edit_Action_Execute(); });
    View_Pulldown = MenuBar->addMenu("View");
    View_Pulldown->setObjectName("View_Pulldown");
    View_Pulldown->addActions({Font_Action_, Larger_Action_, Smaller_Action_, Word_Wrap_});

    ButtonToolBar = new QToolBar(this);
    ButtonToolBar->setObjectName("ButtonToolBar");
    btnSave = Tool_Button(ButtonToolBar, Save_Action_, "btnSave");
    btnPrint = Tool_Button(ButtonToolBar, Print_Action_, "btnPrint");
    btnCopy = Tool_Button(ButtonToolBar, Copy_Action_, "btnCopy");
    btnCopyAll = Tool_Button(ButtonToolBar, Copy_All_Action_, "btnCopyAll");
    ButtonToolBar->addSeparator();
    btnFont = Tool_Button(ButtonToolBar, Font_Action_, "btnFont");
    btnFontLarger = Tool_Button(ButtonToolBar, Larger_Action_, "btnFontLarger");
    btnFontSmaller = Tool_Button(ButtonToolBar, Smaller_Action_, "btnFontSmaller");
    btnClose = Tool_Button(ButtonToolBar, Exit_Action_, "btnClose");

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName("Memo");
    Memo->setFont(QFont("Courier New"));
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Lets eventFilter see key presses before the memo handles them.
    Memo->installEventFilter(this);
    connect(Memo, &QPlainTextEdit::textChanged, this, [this] { Modified = true; });

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->setMenuBar(MenuBar);
    box->addWidget(ButtonToolBar);
    box->addWidget(Memo, 1);

    // No OnFilenameChange handler can be set yet during construction, so a host is not told of
    // this default name.
    SetFilename("Report.txt");
    fEditMode = femList;
    // Comes last, so that nothing done to the memo during construction leaves the new editor
    // marked as changed.
    Modified = false;
}

// The frame owns the action. Image is a number in the icon list; -1, or a number the list lacks,
// gives an action without an icon, though ImageIndex records the number either way.
QAction* TTextEditorFrame::Make_Action(const char* Caption, const char* Category, const char* Hint,
                                       const QKeySequence& Shortcut, int Image)
{
    auto* a = new QAction(QString::fromUtf8(Caption), this);
    a->setProperty("Category", QString::fromUtf8(Category));
    a->setToolTip(QString::fromUtf8(Hint));
    a->setStatusTip(QString::fromUtf8(Hint));
    a->setShortcut(Shortcut);
    // The shortcut works while the focus is in this frame or one of its children, so two frames in
    // one window don't compete for Ctrl+S. It takes effect through addAction below, which ties the
    // action to the frame.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    if (Image >= 0 && IconList().Has(Image)) a->setIcon(QIcon(IconList().Bitmap(Image)));
    a->setProperty("ImageIndex", Image);
    addAction(a);
    return a;
}

void TTextEditorFrame::SetFilename(const std::string& Value)
{
    fFilename = Value;
    if (OnFilenameChange) OnFilenameChange(Value);
}

// Gives one entry per text block, whatever the word wrap shows on screen. A document has at least
// one block even when empty, so a single empty block is returned as no lines at all. "a" followed
// by a line break gives two entries, "a" and "".
std::vector<std::string> TTextEditorFrame::Lines() const
{
    std::vector<std::string> lines;
    for (QTextBlock b = Memo->document()->begin(); b.isValid(); b = b.next()) lines.push_back(b.text().toStdString());
    if (lines.size() == 1 && lines.front().empty()) lines.clear();
    return lines;
}

// Joins with line breaks between the entries and none after the last, so Lines gives back the same
// list, except that a list of one empty string comes back empty. Sets Modified through
// textChanged, as SetText does.
void TTextEditorFrame::SetLines(const std::vector<std::string>& Lines)
{
    QStringList list;
    for (const std::string& l : Lines) list << Q(l);
    Memo->setPlainText(list.join('\n'));
}

std::string TTextEditorFrame::Text() const { return Memo->toPlainText().toStdString(); }

void TTextEditorFrame::SetText(const std::string& Value) { Memo->setPlainText(Q(Value)); }

void TTextEditorFrame::Load(const std::string& Input_File_Name)
{
    SetFilename(Input_File_Name);
    std::vector<std::string> lines;
    TZap_Conversion_Result result;
    if (!Load_Text_List(Input_File_Name, &lines, &result))
        throw EFOpenError("Cannot open file \"" + Input_File_Name + "\".");
    SetLines(lines);
    fEditMode = femFile;
    // SetLines has just raised the flag through textChanged, so this has to follow it.
    Modified = false;
}

void TTextEditorFrame::Add(const std::string& str)
{
    Memo->appendPlainText(Q(str));
    // Moving the caret also scrolls the new line into view, so a growing report shows its latest
    // line.
    Memo->moveCursor(QTextCursor::End);
    Modified = true;
}

void TTextEditorFrame::Clear() { Memo->clear(); }

void TTextEditorFrame::SetCloseBtn()
{
    Exit_Action_->setVisible(true);
    Exit_Action_->setText("&Close");
    Exit_Action_->setProperty("ImageIndex", 125);
    if (IconList().Has(125)) Exit_Action_->setIcon(QIcon(IconList().Bitmap(125)));
    Save_Action_->setVisible(false);
}

// The tool bar wraps each added widget in an action of its own and lays it out by that action's
// visibility. So the wrapping action is looked up and switched, not the button and not its default
// action, which the menus share.
void TTextEditorFrame::Set_Button_Visible(QToolButton* Button, bool Visible)
{
    for (QAction* a : ButtonToolBar->actions())
        if (ButtonToolBar->widgetForAction(a) == Button) a->setVisible(Visible);
}

void TTextEditorFrame::FormCloseQuery(bool& CanClose)
{
    // The callback answers whether the text is still unsaved: after a cancelled or failed save
    // Modified is still true.
    CanClose = Editor_Can_Close(Modified, ReportName, ReportDescriptor, SaveOpts, [this] {
        Save_Action_Execute();
        return Modified;
    });
}

bool TTextEditorFrame::Word_Wrap() const { return Memo->lineWrapMode() != QPlainTextEdit::NoWrap; }

// The horizontal scroll bar is of use just when lines can run past the edge, so it goes on as
// wrapping goes off. setChecked doesn't emit triggered, so this can't call itself through
// Word_Wrap_Execute.
void TTextEditorFrame::Set_Word_Wrap(bool On)
{
    Memo->setLineWrapMode(On ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    Memo->setHorizontalScrollBarPolicy(On ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    Word_Wrap_->setChecked(On);
}

// Cancelling the dialog returns with the name and Modified untouched. The name changes only after
// the lines are written, so OnFilenameChange hears of no file that failed to save.
void TTextEditorFrame::Save_Action_Execute()
{
    const TText_Save_Filter filter = Text_Save_Filter(fFilename);
    TSaveDialog dlg;
    dlg.Title = "Save report as ...";
    dlg.DefaultExt = filter.Default_Ext;
    dlg.Filter = filter.Filter;
    dlg.InitialDir = InitialDir;
    dlg.FileName = fFilename;
    dlg.Options = ofOverwritePrompt;
    if (!dlg.Execute()) return;
    try {
        Save_Editor_Lines(dlg.FileName, Lines());
    } catch (const Exception& e) {
        // The old file stays and the editor keeps its name and state.
        Message_Dlg(e.Message(), mtError, {mbOK});
        return;
    }
    SetFilename(dlg.FileName);
    // In femPlaylist mode, writing the text to a file doesn't count as saving the changes.
    if (fEditMode != femPlaylist) Modified = false;
}

void TTextEditorFrame::Print_Action_Execute()
{
    TDialogQuestion q;
    q.Kind = TDialogKind::dkPrint;
    q.Caption = "Print";
    const TDialogAnswer a = Ask_Dialog(q);
    if (a.ModalResult != mrOk) return;
    QPrinter printer;
    // A file in the answer takes precedence and sends the output to a PDF; otherwise a non-empty
    // Value names the printer, and with neither the default printer is used.
    if (!a.Files.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Q(a.Files.front()));
    } else if (!a.Value.empty()) {
        printer.setPrinterName(Q(a.Value));
    }
    printer.setDocName(Q(ReportName.empty() ? fFilename : ReportName));
    QPainter p;
    if (!p.begin(&printer)) {
        Message_Dlg("Unable to print the text.", mtError, {mbOK});
        return;
    }
    p.setFont(Memo->font());
    // Measured against the printer, not the screen, so that the line spacing is in the same units
    // as the page height.
    const QFontMetrics fm(p.font(), &printer);
    const int line = fm.lineSpacing();
    const int bottom = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    // y is a baseline, so the first line starts one ascent down. With an ascent of 12, a spacing
    // of 16 and a bottom of 100, the baselines are 12, 28, 44, 60, 76 and 92; the next, 108,
    // starts a new page at 12 again.
    int y = fm.ascent();
    for (const std::string& text : Lines()) {
        if (y > bottom) {
            printer.newPage();
            y = fm.ascent();
        }
        p.drawText(0, y, Q(text));
        y += line;
    }
    p.end();
}

void TTextEditorFrame::Copy_Action_Execute() { Memo->copy(); }

void TTextEditorFrame::Copy_All_Action_Execute()
{
    Memo->setFocus();
    Memo->selectAll();
    Memo->copy();
}

void TTextEditorFrame::Edit_Action_Execute() { Copy_Action_->setEnabled(Memo->textCursor().hasSelection()); }

void TTextEditorFrame::Exit_Action_Execute()
{
    if (On_Exit) {
        On_Exit();
        return;
    }
    // window() returns the frame itself when nothing holds it, and then nothing is closed.
    if (QWidget* w = window(); w && w != this) w->close();
}

void TTextEditorFrame::Font_Action_Execute()
{
    TDialogQuestion q;
    q.Kind = TDialogKind::dkFont;
    q.Caption = "Font";
    q.Value = Memo->font().toString().toStdString();
    const TDialogAnswer a = Ask_Dialog(q);
    if (a.ModalResult != mrOk) return;
    QFont f;
    // The font travels to the dialog and back as Qt's font string; an answer that can't be parsed
    // leaves the memo's font alone.
    if (f.fromString(Q(a.Value))) Memo->setFont(f);
}

void TTextEditorFrame::Larger_Action_Execute()
{
    QFont f = Memo->font();
    f.setPointSizeF(f.pointSizeF() + 1);
    Memo->setFont(f);
}

void TTextEditorFrame::Smaller_Action_Execute()
{
    QFont f = Memo->font();
    // A point size must stay above zero: 2 shrinks to 1, and at 1 the action does nothing.
    if (f.pointSizeF() <= 1) return;
    f.setPointSizeF(f.pointSizeF() - 1);
    Memo->setFont(f);
}

// Works from the memo's wrap mode and not from the action's check mark, which Qt has already
// flipped by the time triggered fires.
void TTextEditorFrame::Word_Wrap_Execute() { Set_Word_Wrap(!Word_Wrap()); }

std::string TTextEditorFrame::Mail_Subject() const
{
    if (QWidget* w = window(); w && w != this) return w->windowTitle().toStdString();
    return ReportName;
}

void TTextEditorFrame::Mail_Action_Execute()
{
    std::string error;
    if (!Send_Mail_Message(Mail_Subject(), Text(), error))
        Message_Dlg("Unable to start the mail program: " + error, mtError, {mbOK});
}

// The file is read into a separate list first, so a failed read leaves the memo as it was. Unlike
// Load, this replaces just the text: name and mode stay, and the new text counts as modified.
void TTextEditorFrame::Open_Action_Accept()
{
    TOpenDialog dlg;
    dlg.Title = "Open";
    dlg.InitialDir = InitialDir;
    dlg.Options = ofFileMustExist;
    if (!dlg.Execute()) return;
    std::vector<std::string> lines;
    TZap_Conversion_Result result;
    if (!Load_Text_List(dlg.FileName, &lines, &result)) {
        Message_Dlg("Cannot open file \"" + dlg.FileName + "\".", mtError, {mbOK});
        return;
    }
    SetLines(lines);
}

// Searches forward from the caret, ignoring case, and doesn't wrap round to the top. A match
// becomes the selection and the next search starts behind it, so repeated calls step through the
// matches.
bool TTextEditorFrame::Find_From_Cursor()
{
    if (fFind_Text.empty()) return false;
    if (Memo->find(Q(fFind_Text))) return true;
    Show_Message("Search string '" + fFind_Text + "' not found");
    return false;
}

void TTextEditorFrame::Find_Execute()
{
    std::string text = fFind_Text;
    if (!Input_Query("Find", "Find what:", text) || text.empty()) return;
    fFind_Text = text;
    Find_From_Cursor();
}

void TTextEditorFrame::Find_Next_Execute()
{
    if (fFind_Text.empty()) Find_Execute();
    else Find_From_Cursor();
}

// Covers the whole document wherever the caret is. Both questions come before the first change, so
// cancelling either one alters nothing; an empty replacement deletes the matches.
void TTextEditorFrame::Replace_Execute()
{
    std::string find = fFind_Text, with;
    if (!Input_Query("Replace", "Find what:", find) || find.empty()) return;
    if (!Input_Query("Replace", "Replace with:", with)) return;
    fFind_Text = find;
    QTextCursor edit(Memo->document());
    // One edit block around the loop makes the whole replacement a single undo step.
    edit.beginEditBlock();
    // After insertText the cursor stands behind the new text and the search resumes there, so
    // replacements aren't searched again. Replacing "a" with "aa" in "aba" gives "aabaa" and ends.
    for (QTextCursor at = Memo->document()->find(Q(find)); !at.isNull(); at = Memo->document()->find(Q(find), at))
        at.insertText(Q(with));
    edit.endEditBlock();
}

bool TTextEditorFrame::MemoKeyDown(QKeyEvent* Key)
{
    // An exact comparison: Ctrl+Shift+C, for one, is left to the normal handling.
    if (Key->modifiers() != Qt::ControlModifier) return false;
    switch (Key->key()) {
    case Qt::Key_C: Memo->copy(); return true;
    // Setting the whole text anew also discards the memo's undo history.
    case Qt::Key_J: SetText(Format_Bracketed_Text(Text())); return true;
    case Qt::Key_V: Memo->paste(); return true;
    case Qt::Key_X: Memo->cut(); return true;
    default: return false;
    }
}

bool TTextEditorFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the key from the memo, which would otherwise carry it out a second
    // time, pasting twice on Ctrl+V.
    if (watched == Memo && event->type() == QEvent::KeyPress && MemoKeyDown(static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Takes the host's options in and hands back what the prompt left in them, so the next frame the
// host asks starts from the same answer.
void TTextEditorFrame::FrmCloseQuery(bool& CanClose, TSaveOpts& Opts)
{
    SaveOpts = Opts;
    FormCloseQuery(CanClose);
    Opts = SaveOpts;
}

void TTextEditorFrame::FrmActivate() { Memo->setFocus(); }

void TTextEditorFrame::FrmEdit(TEditCommand Command)
{
    switch (Command) {
    // textCursor() is a copy, but edits made through it change the document; without a selection
    // nothing is removed.
    case ecDelete: Memo->textCursor().removeSelectedText(); break;
    case ecCut: Memo->cut(); break;
    case ecCopy: Memo->copy(); break;
    case ecPaste: Memo->paste(); break;
    case ecSelectAll: Memo->selectAll(); break;
    }
}

void TTextEditorFrame::FrmKeyDown(QObject*, QKeyEvent* Key) { MemoKeyDown(Key); }
