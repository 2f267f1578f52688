/*
 * Wraps one text editor frame in a dialog and offers the functions that open it, modal or not. The
 * non-modal openers build a window that deletes itself on closing and return a pointer the caller
 * does not own. The modal ones keep the dialog on the stack, clear Modified after filling the
 * editor and copy the text back only after an accepted result. Escape and the close box run
 * through closeEvent and reject, where the editor can refuse the closing; done() bypasses that
 * check.
 */
#include "settings/ui/Edit_Text_Dialog.h"
#include "settings/ui/Text_File_Viewer.h"

#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/ui/App_Windows.h"
#include "symbols/Table_Paths.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The page of a tab widget that holds the window, if any.
QWidget* Holding_Page(QWidget* w)
{
    // A QTabWidget keeps its pages in an inner QStackedWidget, so the chain tested is window,
    // page, stack, tab widget. The window must be a direct child of the page; a missing link gives
    // null.
    QWidget* page = w->parentWidget();
    if (!page) return nullptr;
    auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    if (!stack || !qobject_cast<QTabWidget*>(stack->parentWidget())) return nullptr;
    return page;
}

}  // namespace

TEditTextDialog::TEditTextDialog(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName("EditTextDialog");
    setWindowTitle("Edit Dialog");
    resize(856, 432);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);

    Editor = new TTextEditorFrame(this);
    Editor->Memo->setFont(QFont("Courier New"));
    Editor->InitialDir = Get_Project_Folder();
    box->addWidget(Editor, 1);

    btnPanel = new QWidget(this);
    btnPanel->setObjectName("btnPanel");
    auto* row = new QHBoxLayout(btnPanel);
    row->addStretch(1);
    btnOk = new QPushButton("OK", btnPanel);
    btnOk->setObjectName("btnOk");
    btnCancel = new QPushButton("Cancel", btnPanel);
    btnCancel->setObjectName("btnCancel");
    row->addWidget(btnOk);
    row->addWidget(btnCancel);
    btnPanel->hide();
    box->addWidget(btnPanel);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    // done() does not pass through reject(), so Cancel does not raise the save prompt.
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    box->addWidget(StatusBar1);
}

void TEditTextDialog::SetTitle(const std::string& Value)
{
    if (!Value.empty()) setWindowTitle(Q(Value));
}

void TEditTextDialog::SetButtonPanel()
{
    StatusBar1->hide();
    btnPanel->show();
    Editor->Set_Button_Visible(Editor->btnClose, false);
    // Grows the present size, so the initial height of 432 becomes 532; a second call would add
    // another 100.
    resize(width(), height() + 100);
}

void TEditTextDialog::btnOkClick() { done(QDialog::Accepted); }

void TEditTextDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Editor->Memo->setFocus();
}

void TEditTextDialog::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        // QDialog's own Escape handling would call reject() directly; close() goes through
        // closeEvent, which also frees a holding tab page.
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Escape and the close box both go through the close prompt.
void TEditTextDialog::reject()
{
    bool can_close = true;
    if (Close_Prompt) Editor->FormCloseQuery(can_close);
    if (can_close) QDialog::reject();
}

void TEditTextDialog::closeEvent(QCloseEvent* e)
{
    // The dialog's close runs reject(), and so the close prompt.
    QDialog::closeEvent(e);
    // If reject() left the dialog open, QDialog::closeEvent has ignored the event, and the page
    // must survive.
    if (!e->isAccepted()) return;
    // The page is this dialog's parent, so deleting it at once would destroy the dialog inside its
    // own handler; deleteLater waits.
    if (QWidget* page = Holding_Page(this)) page->deleteLater();
}

namespace {

TEditTextDialog* Non_Modal(QWidget* owner, bool stay_on_top)
{
    auto* d = new TEditTextDialog(owner);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowFlag(Qt::Window);
    if (stay_on_top) d->setWindowFlag(Qt::WindowStaysOnTopHint);
    return d;
}

}  // namespace

TEditTextDialog* Show_Text_File_Editor(const std::string& File_Name)
{
    // The smart pointer owns the dialog until Load has succeeded: if Load raises, the dialog is
    // destroyed unseen. After release() WA_DeleteOnClose takes over.
    std::unique_ptr<TEditTextDialog> d(Non_Modal(Main_Window(), true));
    TEditTextDialog* shown = d.get();
    d->Editor->OnFilenameChange = [shown](const std::string& name) { shown->SetTitle(name); };
    d->Editor->Load(File_Name);
    d.release()->show();
    return shown;
}

TEditTextDialog* Show_Text_List_Editor(const std::vector<std::string>& List, const std::string& Title)
{
    TEditTextDialog* d = Non_Modal(Main_Window(), true);
    d->SetTitle(Title);
    d->Editor->SetLines(List);
    // Set after SetLines, so that filling the editor does not decide the flag.
    d->Editor->Modified = Same_Text(Title, "Untitled");
    d->show();
    return d;
}

TEditTextDialog* Show_Text_Editor(const std::string& Text, const std::string& Title)
{
    TEditTextDialog* d = Non_Modal(nullptr, false);
    d->SetTitle(Title);
    d->Editor->SetText(Text);
    d->Editor->Modified = false;
    d->show();
    return d;
}

bool Show_Text_Lines_Modal(std::vector<std::string>& Lines, const std::string& Title, const std::string& File_Name)
{
    TEditTextDialog d(Main_Window());
    d.SetTitle(Title);
    d.Editor->Set_Word_Wrap(false);
    d.Editor->Word_Wrap_->setEnabled(false);
    d.Editor->SetLines(Lines);
    d.Editor->Set_Button_Visible(d.Editor->btnSave, false);
    d.Editor->Set_Button_Visible(d.Editor->btnPrint, false);
    // Leaving through the editor's own exit counts as accepting. Escape or the close box gives
    // Rejected and drops the edits unasked, since Close_Prompt is off.
    d.Editor->On_Exit = [&d] { d.done(QDialog::Accepted); };
    d.Close_Prompt = false;
    d.Editor->Modified = false;
    if (!File_Name.empty()) {
        d.Editor->SetFilename(File_Name);
        d.Editor->SetMode(femPlaylist);
    }
    // Acceptance alone is not enough: with Modified still false the result is false and Lines
    // stays as it was.
    if (d.exec() == QDialog::Rejected || !d.Editor->Modified) return false;
    Lines = d.Editor->Lines();
    return true;
}

void Edit_Text_Modal(std::string& Text, const std::string& Title, bool Read_Only)
{
    TEditTextDialog d(nullptr);
    d.SetTitle(Title);
    d.Editor->SetText(Text);
    // Read-only mode gets no OK and Cancel row, so On_Exit is then the way to an accepted result.
    if (!Read_Only) d.SetButtonPanel();
    d.Editor->SetCloseBtn();
    d.Editor->Memo->setReadOnly(Read_Only);
    d.Editor->Modified = false;
    d.Editor->On_Exit = [&d] { d.done(QDialog::Accepted); };
    d.Close_Prompt = false;
    if (d.exec() == QDialog::Rejected) return;
    d.Editor->Set_Word_Wrap(false);
    Text = d.Editor->Text();
}

bool Input_Text_Query(const std::string& Caption, const std::string& Prompt, std::string& Value)
{
    return Input_Query(Caption, Prompt, Value);
}

bool Edit_String(const std::string& Caption, std::string& Value) { return Input_Query(Caption, "", Value); }

void Open_Text_File_In_Editor(const std::string& File_Name)
{
    // Turns a failed open into a message for callers that handle no exception; the half-built
    // dialog is already gone by then.
    try {
        Show_Text_File_Editor(File_Name);
    } catch (const Exception& e) {
        Message_Dlg(e.Message(), mtError, {mbOK});
    }
}
