#include "platform/ui/DialogsQt.h"
#include "platform/ui/Window_Fit.h"
#include "platform/ui/Platform_UI.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QCommandLinkButton>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Messages come with Windows line breaks, lone "\r" included.
QString Text(const std::string& s)
{
    QString t = Q(s);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QWidget* ParentWindow()
{
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    return QApplication::activeWindow();
}

QStyle::StandardPixmap IconPixmap(TMsgDlgType t)
{
    switch (t) {
    case mtWarning: return QStyle::SP_MessageBoxWarning;
    case mtError: return QStyle::SP_MessageBoxCritical;
    case mtInformation: return QStyle::SP_MessageBoxInformation;
    case mtConfirmation: return QStyle::SP_MessageBoxQuestion;
    case mtCustom: break;
    }
    return QStyle::SP_CustomBase;
}

QMessageBox::Icon BoxIcon(TMsgDlgType t)
{
    switch (t) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    case mtCustom: break;
    }
    return QMessageBox::NoIcon;
}

TDialogAnswer AnswerMessage(const TDialogQuestion& q)
{
    QMessageBox box(ParentWindow());
    box.setWindowTitle(Q(q.Caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(Text(q.Text));
    box.setIcon(BoxIcon(q.DlgType));

    std::vector<TMsgDlgBtn> buttons = q.Buttons.List();
    if (buttons.empty()) buttons.push_back(mbOK);
    std::map<TMsgDlgBtn, QPushButton*> byButton;
    std::map<QAbstractButton*, TModalResult> results;
    for (TMsgDlgBtn b : buttons) {
        // One role for all keeps the buttons in the order of the set.
        QPushButton* pb = box.addButton(Q(Button_Caption(b)), QMessageBox::ActionRole);
        byButton[b] = pb;
        results[pb] = Button_Modal_Result(b);
    }
    auto first = [&](std::initializer_list<TMsgDlgBtn> order) -> QPushButton* {
        for (TMsgDlgBtn b : order)
            if (byButton.count(b)) return byButton[b];
        return nullptr;
    };
    QPushButton* def = nullptr;
    for (auto& [button, result] : results)
        if (result == q.DefaultResult) def = static_cast<QPushButton*>(button);
    if (!def) def = first({mbOK, mbYes, mbRetry});
    if (def) box.setDefaultButton(def);
    if (QPushButton* esc = first({mbCancel, mbNo, mbOK})) box.setEscapeButton(esc);
    if (q.X >= 0 || q.Y >= 0) {
        box.adjustSize();
        box.move(q.X >= 0 ? q.X : box.x(), q.Y >= 0 ? q.Y : box.y());
    }
    box.exec();
    TDialogAnswer a;
    const auto it = results.find(box.clickedButton());
    a.ModalResult = it != results.end() ? it->second : mrCancel;
    return a;
}

QLabel* WrappedLabel(const QString& text, QWidget* parent, const char* name)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// Our task dialog: icon, main instruction, content, command links, an expandable part, the
// verification box and push buttons, the footer. Closing it gives Cancel.
TDialogAnswer AnswerTask(const TDialogQuestion& q)
{
    QDialog dlg(ParentWindow());
    dlg.setObjectName(QStringLiteral("TaskDialog"));
    dlg.setWindowTitle(Q(q.Caption));
    auto* outer = new QVBoxLayout(&dlg);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    if (q.DlgType != mtCustom) {
        auto* icon = new QLabel(&dlg);
        const int size = dlg.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &dlg);
        icon->setPixmap(dlg.style()->standardIcon(IconPixmap(q.DlgType), nullptr, &dlg).pixmap(size, size));
        icon->setAlignment(Qt::AlignTop);
        top->addWidget(icon);
    }
    auto* texts = new QVBoxLayout;
    top->addLayout(texts, 1);
    if (!q.Title.empty()) {
        QLabel* title = WrappedLabel(Text(q.Title), &dlg, "mainInstruction");
        QFont f = title->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.25);
        title->setFont(f);
        texts->addWidget(title);
    }
    if (!q.Text.empty()) texts->addWidget(WrappedLabel(Text(q.Text), &dlg, "content"));

    QPushButton* def = nullptr;
    QPushButton* firstButton = nullptr;
    auto wire = [&](QPushButton* b, TModalResult r) {
        QObject::connect(b, &QPushButton::clicked, &dlg, [&dlg, r] { dlg.done(r); });
        if (!firstButton) firstButton = b;
        if (r == q.DefaultResult && !def) def = b;
    };
    if (q.CommandLinks) {
        for (const TTaskDialogButton& tb : q.CustomButtons) {
            QString caption = Text(tb.Caption), note = Text(tb.Note);
            if (note.isEmpty() && caption.contains(QLatin1Char('\n'))) {
                note = caption.section(QLatin1Char('\n'), 1);
                caption = caption.section(QLatin1Char('\n'), 0, 0);
            }
            auto* link = new QCommandLinkButton(caption, note, &dlg);
            texts->addWidget(link);
            wire(link, tb.ModalResult);
        }
    }
    if (!q.ExpandedText.empty()) {
        auto* expand = new QPushButton(
            q.ExpandButtonCaption.empty() ? QStringLiteral("Details") : Q(q.ExpandButtonCaption), &dlg);
        expand->setObjectName(QStringLiteral("expandButton"));
        expand->setCheckable(true);
        expand->setAutoDefault(false);
        QLabel* expanded = WrappedLabel(Text(q.ExpandedText), &dlg, "expandedText");
        expanded->setVisible(false);
        // The dialog follows its details, at its width: a wrapped text is never clipped.
        QObject::connect(expand, &QPushButton::toggled, &dlg, [&dlg, expanded](bool shown) {
            expanded->setVisible(shown);
            QLayout* layout = dlg.layout();
            layout->activate();
            const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(dlg.width())
                                                           : layout->totalSizeHint().height();
            dlg.resize(dlg.width(), std::max(height, layout->totalMinimumSize().height()));
            Fit_Window_To_Screen(&dlg);
        });
        texts->addWidget(expand, 0, Qt::AlignLeft);
        texts->addWidget(expanded);
    }

    auto* bottom = new QHBoxLayout;
    outer->addLayout(bottom);
    QCheckBox* verification = nullptr;
    if (!q.VerificationText.empty()) {
        verification = new QCheckBox(Q(q.VerificationText), &dlg);
        verification->setObjectName(QStringLiteral("verification"));
        verification->setChecked(q.VerificationChecked);
        bottom->addWidget(verification);
    }
    bottom->addStretch(1);
    if (!q.CommandLinks)
        for (const TTaskDialogButton& tb : q.CustomButtons) {
            auto* b = new QPushButton(Text(tb.Caption), &dlg);
            bottom->addWidget(b);
            wire(b, tb.ModalResult);
        }
    std::vector<TMsgDlgBtn> common = q.Buttons.List();
    if (common.empty() && q.CustomButtons.empty()) common.push_back(mbOK);
    for (TMsgDlgBtn cb : common) {
        auto* b = new QPushButton(Q(Button_Caption(cb)), &dlg);
        bottom->addWidget(b);
        wire(b, Button_Modal_Result(cb));
    }
    if (!q.FooterText.empty()) {
        auto* line = new QFrame(&dlg);
        line->setFrameShape(QFrame::HLine);
        outer->addWidget(line);
        outer->addWidget(WrappedLabel(Text(q.FooterText), &dlg, "footer"));
    }
    if (!def) def = firstButton;
    if (def) {
        def->setDefault(true);
        def->setFocus();
    }
    const int r = dlg.exec();
    TDialogAnswer a;
    a.ModalResult = r == QDialog::Rejected ? mrCancel : r;
    a.VerificationChecked = verification ? verification->isChecked() : q.VerificationChecked;
    return a;
}

TDialogAnswer AnswerInput(const TDialogQuestion& q)
{
    QInputDialog dlg(ParentWindow());
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setWindowTitle(Q(q.Caption));
    dlg.setLabelText(Text(q.Text));
    dlg.setTextValue(Q(q.Value));
    TDialogAnswer a;
    if (dlg.exec() == QDialog::Accepted) {
        a.ModalResult = mrOk;
        a.Value = dlg.textValue().toStdString();
    } else {
        a.ModalResult = mrCancel;
    }
    return a;
}

TDialogAnswer AnswerFile(const TDialogQuestion& q)
{
    QFileDialog dlg(ParentWindow(), Q(q.Caption), Q(q.InitialDir));
    QStringList filters;
    for (const std::string& f : Qt_Name_Filters(q.Filter)) filters << Q(f);
    if (q.Kind == TDialogKind::dkFolder) {
        dlg.setFileMode(QFileDialog::Directory);
        dlg.setOption(QFileDialog::ShowDirsOnly, true);
        dlg.setOption(QFileDialog::ReadOnly, (q.FileOptions & ofNoNewFolder) != 0);
        if (!q.Value.empty()) dlg.setDirectory(Q(q.Value));
    } else {
        const bool save = q.Kind == TDialogKind::dkSaveFile;
        dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        if (!save && (q.FileOptions & ofAllowMultiSelect)) dlg.setFileMode(QFileDialog::ExistingFiles);
        else if (!save && (q.FileOptions & ofFileMustExist)) dlg.setFileMode(QFileDialog::ExistingFile);
        else dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setOption(QFileDialog::DontConfirmOverwrite, (q.FileOptions & ofOverwritePrompt) == 0);
        if (!filters.isEmpty()) {
            dlg.setNameFilters(filters);
            if (q.FilterIndex >= 1 && q.FilterIndex <= filters.size()) dlg.selectNameFilter(filters[q.FilterIndex - 1]);
        }
        if (!q.DefaultExt.empty()) dlg.setDefaultSuffix(Q(q.DefaultExt));
        if (!q.Value.empty()) dlg.selectFile(Q(q.Value));
    }
    TDialogAnswer a;
    a.FilterIndex = q.FilterIndex;
    if (dlg.exec() != QDialog::Accepted) {
        a.ModalResult = mrCancel;
        return a;
    }
    a.ModalResult = mrOk;
    for (const QString& f : dlg.selectedFiles()) a.Files.push_back(f.toStdString());
    if (!a.Files.empty()) a.Value = a.Files.front();
    if (q.Kind == TDialogKind::dkFolder) a.Files.clear();
    const qsizetype fi = filters.indexOf(dlg.selectedNameFilter());
    if (fi >= 0) a.FilterIndex = static_cast<int>(fi) + 1;
    return a;
}

QColor To_QColor(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
std::int32_t From_QColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// The custom colours live in the dialog class: set from the question, read back at closing.
TDialogAnswer AnswerColor(const TDialogQuestion& q)
{
    for (const std::string& line : q.CustomColors) {
        const std::string::size_type eq = line.find('=');
        if (eq != 6 || line.compare(0, 5, "Color") != 0) continue;
        const int index = line[5] - 'A';
        if (index < 0 || index >= QColorDialog::customCount()) continue;
        QColorDialog::setCustomColor(index, To_QColor(static_cast<std::int32_t>(std::strtol(line.c_str() + eq + 1, nullptr, 16))));
    }
    QColorDialog dlg(To_QColor(q.Color), ParentWindow());
    if (!q.Caption.empty()) dlg.setWindowTitle(Q(q.Caption));
    TDialogAnswer a;
    a.Color = q.Color;
    if (dlg.exec() != QDialog::Accepted) {
        a.ModalResult = mrCancel;
        return a;
    }
    a.ModalResult = mrOk;
    a.Color = From_QColor(dlg.selectedColor());
    for (int i = 0; i < QColorDialog::customCount(); ++i) {
        char line[16];
        std::snprintf(line, sizeof line, "Color%c=%06X", 'A' + i, static_cast<unsigned>(From_QColor(QColorDialog::customColor(i))));
        a.CustomColors.push_back(line);
    }
    return a;
}

TDialogAnswer AnswerFont(const TDialogQuestion& q)
{
    QFont font;
    if (!q.Value.empty()) font.fromString(Q(q.Value));
    QFontDialog dlg(font, ParentWindow());
    if (!q.Caption.empty()) dlg.setWindowTitle(Q(q.Caption));
    TDialogAnswer a;
    a.Value = q.Value;
    if (dlg.exec() != QDialog::Accepted) {
        a.ModalResult = mrCancel;
        return a;
    }
    a.ModalResult = mrOk;
    a.Value = dlg.selectedFont().toString().toStdString();
    return a;
}

TDialogAnswer AnswerPrint(const TDialogQuestion& q)
{
    QPrinter printer;
    QPrintDialog dlg(&printer, ParentWindow());
    if (!q.Caption.empty()) dlg.setWindowTitle(Q(q.Caption));
    TDialogAnswer a;
    if (dlg.exec() != QDialog::Accepted) {
        a.ModalResult = mrCancel;
        return a;
    }
    a.ModalResult = mrOk;
    a.Value = printer.printerName().toStdString();
    if (!printer.outputFileName().isEmpty()) a.Files.push_back(printer.outputFileName().toStdString());
    return a;
}

} // namespace

bool Qt_Dialogs_Available() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

std::vector<std::string> Qt_Name_Filters(const std::string& filter)
{
    std::vector<std::string> result;
    const QStringList parts = Q(filter).split(QLatin1Char('|'));
    if (filter.empty()) return result;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString patterns = i + 1 < parts.size() ? parts[i + 1] : parts[i];
        QStringList list;
        for (QString p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            p = p.trimmed();
            if (p == QLatin1String("*.*")) p = QStringLiteral("*");  // names without a dot too
            if (!p.isEmpty()) list << p;
        }
        if (list.isEmpty()) continue;
        // Qt reads the patterns from the last parentheses: drop a pattern list the description
        // already shows, ours replaces it.
        if (description.endsWith(QLatin1Char(')'))) {
            const qsizetype open = description.lastIndexOf(QLatin1Char('('));
            if (open > 0) description = description.left(open).trimmed();
        }
        if (description.isEmpty()) description = list.join(QLatin1Char(' '));
        result.push_back((description + QStringLiteral(" (") + list.join(QLatin1Char(' ')) + QLatin1Char(')')).toStdString());
    }
    return result;
}

TDialogAnswer Qt_Answer_Dialog(const TDialogQuestion& q)
{
    switch (q.Kind) {
    case TDialogKind::dkMessage: return AnswerMessage(q);
    case TDialogKind::dkTask: return AnswerTask(q);
    case TDialogKind::dkInput: return AnswerInput(q);
    case TDialogKind::dkOpenFile:
    case TDialogKind::dkSaveFile:
    case TDialogKind::dkFolder: return AnswerFile(q);
    case TDialogKind::dkColor: return AnswerColor(q);
    case TDialogKind::dkFont: return AnswerFont(q);
    case TDialogKind::dkPrint: return AnswerPrint(q);
    }
    return TDialogAnswer{};
}

void Install_Platform_UI()
{
    Set_Dialog_Windows({Qt_Dialogs_Available, Qt_Answer_Dialog});
    Install_Window_Fit();
}

bool Ask_Font(QFont& Font)
{
    TDialogQuestion q;
    q.Kind = TDialogKind::dkFont;
    q.Caption = "Font";
    q.Value = Font.toString().toStdString();
    const TDialogAnswer a = Ask_Dialog(q);
    if (a.ModalResult != mrOk) return false;
    QFont f;
    if (!f.fromString(QString::fromStdString(a.Value))) return false;
    Font = f;
    return true;
}
