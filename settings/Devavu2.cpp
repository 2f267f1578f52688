#include "settings/Devavu2.h"

#include "core/Atomic_Output.h"
#include "core/Cancellation.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"
#include "settings/App_Windows.h"
#include "settings/Devavu.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cstdio>

namespace {

IDialogResponder* Installed_Responder()
{
    IDialogResponder* r = Set_Dialog_Responder(nullptr);
    Set_Dialog_Responder(r);
    return r;
}

// The file replaced whole (the atomic helper): a failed write raises EFCreateError with the
// reason and leaves the old file.
void Write_Utf8_With_Bom(const std::string& file, const std::string& text)
{
    TMemoryStream bytes("\xEF\xBB\xBF" + text);
    try {
        Atomic_Write_Stream(file, &bytes, "results file");
    } catch (const Exception& e) {
        throw EFCreateError("Cannot write file \"" + file + "\": " + e.Message());
    }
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

std::string Join_Lines(const std::vector<std::string>& lines)
{
    std::string r;
    for (const std::string& l : lines) r += l + "\r\n";
    return r;
}

// The first n characters (not bytes) of a UTF-8 text.
std::string Utf8_Head(const std::string& text, std::size_t n)
{
    std::size_t chars = 0, i = 0;
    while (i < text.size() && chars < n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
        ++chars;
    }
    return text.substr(0, i);
}

} // namespace

// ---- TLst ----

void TLst::Add(const std::string& st)
{
    View.push_back(st);
    if (Lst) Lst->Set_Last(Lst->Last() + " " + StripHTMLTags(st));
    ++Count;
}

void TLst::AddLn(const std::string& st)
{
    View.push_back(Trim(st).empty() ? "<br>" : "<p>" + st + "</p>");
    if (Lst) Lst->Add(StripHTMLTags(st));
    ++Count;
}

void TLst::AddLnBr(const std::string& st)
{
    View.push_back(st + "<br>");
    if (Lst) Lst->Add(StripHTMLTags(st));
    ++Count;
}

void TLst::LstAddLn()
{
    if (Lst) Lst->Add("");
}

void TLst::FixLines(int StartLine)
{
    if (StartLine < 0) return;
    for (std::size_t i = static_cast<std::size_t>(StartLine); i < View.size(); ++i) View[i] = "<p>" + View[i] + "</p>";
}

std::string TLst::Text() const { return Join_Lines(View); }

void TLst::SaveToFile(const std::string& Filename) const { Write_Utf8_With_Bom(Filename, Text()); }

std::string TLst::StripHTMLTags(const std::string& st)
{
    std::string s = Replace_All(st, "\r\n", "");
    s = Replace_All(s, "&#160;", " ");
    s = Replace_All(s, "<p>", "\r\n");
    s = Replace_All(s, "<P>", "\r\n");
    s = Replace_All(s, "<br>", "\r\n");
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '<') {
            r += s[i];
            continue;
        }
        const std::size_t close = s.find('>', i);
        if (close == std::string::npos) break;
        i = close;
    }
    return Trim(r);
}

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
    b->setFixedHeight(flowPanel_->height() - 2);
    b->setMinimumWidth(75 + extra_width);
    flow_->insertWidget(flow_->count() - 1, b);
    connect(b, &QPushButton::clicked, this, [this, result] {
        if (result == mrCancel && fMsgDlgType == mtError) Request_Global_Abort();
        done(result);
    });
    results_.push_back(result);
    buttons_.push_back(b);
}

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
        for (std::size_t i = 0; i < results_.size(); ++i)
            q.CustomButtons.push_back({results_[i], static_cast<QPushButton*>(buttons_[i])->text().toStdString(), {}});
        const TModalResult r = responder->Answer(q).ModalResult;
        if (r == mrCancel && fMsgDlgType == mtError) Request_Global_Abort();
        return r;
    }
    return exec();
}

void TDevavu2::keyReleaseEvent(QKeyEvent* event)
{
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

// ---- free functions ----

TModalResult Show_Html_Message(const std::string& html, TMsgDlgType kind)
{
    if (Dialog_Batch_Mode()) {
        // Nobody answers in batch mode: the report goes to the run log.
        if (Devavu) Devavu->Log_Message(kind, "Batch mode, no dialog shown: " + TLst::StripHTMLTags(html), 0);
        return mrNone;
    }
    try {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return -1;
        QGuiApplication::restoreOverrideCursor();
        TDevavu2 w;
        w.SetDlgType(kind);
        if (Utf8_Length(html) <= 15000)
            w.Set_Html("<font size=\"+1\">" + html + "</font>");
        else
            w.Set_Html("<strong>Partial list... (see \"CheckDataIntegrityResults.txt\" file)</strong><br><hr>"
                       "<font size=\"+1\">" +
                       Utf8_Head(html, 15000) + "</font>");
        return w.Show_Modal();
    } catch (const Exception&) {
        return -1;
    }
}

bool Html_Confirm(const std::string& html) { return Show_Html_Message(html, mtConfirmation) == mrYes; }

TModalResult Html_Results(const std::string& html) { return Show_Html_Message(html, mtInformation); }

TModalResult Html_Warning(const std::string& html) { return Show_Html_Message(html, mtWarning); }

void Html_Message_And_Log(const std::string& html)
{
    // In batch mode nobody answers: the text goes to the run log only.
    if (!Dialog_Batch_Mode()) Show_Html_Message(html, mtError);
    if (Devavu) Devavu->Log_Message(TLst::StripHTMLTags(html));
}

std::string Cf_Html_Text(const std::string& fragment)
{
    const std::size_t total = 81 + fragment.size() + 2;
    char end[32];
    std::snprintf(end, sizeof end, "EndFragment:%06zu\r\n", total);
    return std::string("Version:0.9\r\nStartHTML:-1\r\nEndHTML:-1\r\nStartFragment:000081\r\n") + end + fragment + "\r\n";
}

void Copy_Html_To_Clipboard(const std::string& plain, const std::string& html)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) throw EOSError("The clipboard is not available", 0);
    auto* data = new QMimeData;
    if (!html.empty()) data->setHtml(QString::fromStdString(html));
    if (!plain.empty()) data->setText(QString::fromStdString(plain));
    clipboard->setMimeData(data);
}
