/*
 * Shows an HTML report in a modal window whose icon, title and buttons depend on the message kind,
 * and lets the user copy or save it. Show_Html_Window drives the sequence: build the dialog, set
 * the kind, load the HTML, run it and return the result. The kind has to be set before the run,
 * because that step creates the buttons. The source string in html_ feeds the view, the clipboard
 * and the saved files alike. With a dialog responder installed, the same question goes to it and
 * no window opens.
 */
#include "settings/ui/Devavu2.h"

#include "core/Cancellation.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"
#include "settings/ui/App_Windows.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

IDialogResponder* Installed_Responder()
{
    // The setter hands back the previous responder, so the current one is read by swapping in null
    // and putting it back. Nothing that asks a question may run between the two calls, as none is
    // installed then.
    IDialogResponder* r = Set_Dialog_Responder(nullptr);
    Set_Dialog_Responder(r);
    return r;
}

// A save of the viewer's menu: its failure is shown, never raised out of the menu.
void Save_Reporting(const std::string& file, const std::string& text)
{
    try {
        Write_Utf8_With_Bom(file, text);
    } catch (const EFCreateError& e) {
        Message_Dlg(e.Message(), mtError, {mbOK});
    }
}

} // namespace

// ---- TDevavu2 ----

TDevavu2::TDevavu2(QWidget* parent) : QDialog(parent ? parent : Main_Window())
{
    setWindowTitle("Devavu2");
    QFont font("Segoe UI");
    font.setPointSize(12);
    setFont(font);
    resize(736, 354);

    auto* menu = new QMenuBar(this);
    QMenu* save = menu->addMenu("Save Output");
    QAction* copy = save->addAction("Copy");
    copy->setShortcut(QKeySequence("Ctrl+C"));
    connect(copy, &QAction::triggered, this, [this] { mmiCopyClick(); });
    save->addSeparator();
    connect(save->addAction("Save to file as text"), &QAction::triggered, this, [this] { mmiSavetAsTextClick(); });
    connect(save->addAction("Save to file as html"), &QAction::triggered, this, [this] { mmiSaveAsHtmlClick(); });

    auto* iconPanel = new QWidget(this);
    iconPanel->setFixedWidth(33);
    auto* icons = new QVBoxLayout(iconPanel);
    icons->setContentsMargins(0, 0, 0, 0);
    const QStyle::StandardPixmap pixmaps[4] = {QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxInformation,
                                               QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxQuestion};
    // The kinds serve as indexes into icons_, so these four values must be distinct and lie in 0
    // to 3; the slot only fixes the place in the column.
    const int kind_of_slot[4] = {mtError, mtInformation, mtWarning, mtConfirmation};
    for (int slot = 0; slot < 4; ++slot) {
        auto* label = new QLabel(iconPanel);
        label->setPixmap(style()->standardIcon(pixmaps[slot]).pixmap(32, 32));
        label->hide();
        icons->addWidget(label);
        icons_[kind_of_slot[slot]] = label;
    }
    icons->addStretch();

    view_ = new QTextBrowser(this);
    view_->setLineWrapMode(QTextEdit::WidgetWidth);
    // A clicked link must not navigate, or the view would leave the report while html_ still held
    // it.
    view_->setOpenLinks(false);

    flowPanel_ = new QWidget(this);
    flowPanel_->setFixedHeight(35);
    flowPanel_->setAutoFillBackground(true);
    QPalette pal = flowPanel_->palette();
    pal.setColor(QPalette::Window, QColor(220, 220, 220));
    flowPanel_->setPalette(pal);
    flow_ = new QHBoxLayout(flowPanel_);
    flow_->setContentsMargins(1, 1, 1, 1);
    flow_->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(iconPanel);
    top->addWidget(view_);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setMenuBar(menu);
    all->addLayout(top);
    all->addWidget(flowPanel_);
}

void TDevavu2::Add_Button(TModalResult result, const char* caption, int extra_width)
{
    auto* b = new QPushButton(caption, flowPanel_);
    // The panel is 35 high with a margin of 1 above and below, which leaves 33 for the button.
    b->setFixedHeight(flowPanel_->height() - 2);
    b->setMinimumWidth(75 + extra_width);
    // The constructor's stretch stays the last item. With it alone the count is 1 and the first
    // button goes to index 0, the next to index 1, so buttons read left to right in call order.
    flow_->insertWidget(flow_->count() - 1, b);
    connect(b, &QPushButton::clicked, this, [this, result] {
        // The abort is requested before done() ends exec(), so it is in place when the caller gets
        // the result. Esc does not run this handler and yields QDialog::Rejected.
        if (result == mrCancel && fMsgDlgType == mtError) Request_Global_Abort();
        done(result);
    });
    results_.push_back(result);
    buttons_.push_back(b);
}

// Call it once per window, since buttons are appended and earlier ones stay. A kind outside the
// four cases, such as mtCustom, hides the icons and adds no button.
void TDevavu2::SetDlgType(TMsgDlgType value)
{
    fMsgDlgType = value;
    for (QLabel* icon : icons_) icon->hide();
    switch (value) {
    case mtWarning:
        setWindowTitle("Warning!"), icons_[mtWarning]->show();
        Add_Button(mrOk, "OK", 0);
        break;
    case mtError:
        setWindowTitle("Error!"), icons_[mtError]->show();
        Add_Button(mrOk, "OK", 0);
        Add_Button(mrCancel, "Cancel", 10);
        break;
    case mtInformation:
        setWindowTitle("Information:"), icons_[mtInformation]->show();
        Add_Button(mrOk, "OK", 0);
        break;
    case mtConfirmation:
        setWindowTitle("Confirm:"), icons_[mtConfirmation]->show();
        Add_Button(mrYes, "&Yes", 0);
        Add_Button(mrNo, "&No", 0);
        break;
    default: break;
    }
}

void TDevavu2::Set_Html(const std::string& html)
{
    html_ = html;
    view_->setHtml(QString::fromStdString(html));
}

std::vector<TModalResult> TDevavu2::Button_Results() const { return results_; }

TModalResult TDevavu2::Show_Modal()
{
    if (IDialogResponder* responder = Installed_Responder()) {
        TDialogQuestion q;
        q.Kind = TDialogKind::dkTask;
        q.DlgType = fMsgDlgType;
        q.Caption = windowTitle().toStdString();
        q.Text = TLst::StripHTMLTags(html_);
        // Add_Button fills results_ and buttons_ in step, and only with QPushButton objects, so
        // one index serves both and the cast holds. Captions keep their mnemonic sign, as in
        // "&Yes".
        for (std::size_t i = 0; i < results_.size(); ++i)
            q.CustomButtons.push_back({results_[i], static_cast<QPushButton*>(buttons_[i])->text().toStdString(), {}});
        const TModalResult r = responder->Answer(q).ModalResult;
        // No button is clicked on this path, so the abort that Add_Button's handler would request
        // has to be requested here.
        if (r == mrCancel && fMsgDlgType == mtError) Request_Global_Abort();
        return r;
    }
    return exec();
}

void TDevavu2::keyReleaseEvent(QKeyEvent* event)
{
    // Acts when C is released while Ctrl is still down; if Ctrl goes up first, this handler leaves
    // the clipboard alone.
    if (event->key() == Qt::Key_C && (event->modifiers() & Qt::ControlModifier))
        QApplication::clipboard()->setText(QString::fromStdString(TLst::StripHTMLTags(html_)));
    QDialog::keyReleaseEvent(event);
}

void TDevavu2::mmiCopyClick() { Copy_Html_To_Clipboard(TLst::StripHTMLTags(html_), html_); }

void TDevavu2::mmiSavetAsTextClick()
{
    TSaveDialog d;
    d.Title = "Save Results As ...";
    d.Filter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
    d.DefaultExt = "txt";
    d.FileName = "untitled";
    d.Options = ofOverwritePrompt | ofPathMustExist;
    if (d.Execute()) Save_Reporting(d.FileName, TLst::StripHTMLTags(html_) + "\r\n");
}

void TDevavu2::mmiSaveAsHtmlClick()
{
    TSaveDialog d;
    d.Title = "Save Results As ...";
    d.Filter = "HTML (*.html,*.htm)|*.html;*.htm|All Files (*.*)|*.*";
    d.DefaultExt = "html";
    d.FileName = "untitled";
    d.Options = ofOverwritePrompt | ofPathMustExist;
    if (d.Execute())
        Save_Reporting(d.FileName, Join_Lines({"<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 3.2//EN\"><html><head>"
                                                "<title>Results</title></head><body>",
                                                html_, "</body>"}));
}

TModalResult Show_Html_Window(const std::string& html, TMsgDlgType kind)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return -1;
    QGuiApplication::restoreOverrideCursor();
    TDevavu2 w;
    w.SetDlgType(kind);
    w.Set_Html(html);
    return w.Show_Modal();
}
