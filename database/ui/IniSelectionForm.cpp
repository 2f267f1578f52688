#include "database/IniSelectionForm.h"

#include "core/Logged_File_Ops.h"
#include "platform/DbVariant.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>

TINI_Selection_Form::TINI_Selection_Form(const std::string& folder, const std::vector<std::string>& files)
    : Folder(folder), Files(files), Selected(files.size(), false)
{
}

void TINI_Selection_Form::FormShow()
{
    Selected.assign(Files.size(), false);
    for (size_t i = 0; i < Files.size(); ++i) Selected[i] = UpperCaseText(Files[i]) == "PROJECT.INI";
}

void TINI_Selection_Form::FormClose()
{
    Selected_File.clear();
    for (size_t i = 0; i < Files.size(); ++i)
        if (Selected[i]) Selected_File = Files[i];
}

void TINI_Selection_Form::DeleteSelectedFile()
{
    int index = -1;
    for (size_t i = 0; i < Files.size(); ++i)
        if (Selected[i]) index = static_cast<int>(i);
    if (index < 0) return;
    const std::string path = Folder + "/" + Files[static_cast<size_t>(index)];
    if (Message_Dlg("Confirm deletion of \"" + path + "\" file.", mtConfirmation, mbYesNo) != mrYes) return;
    while (!Delete_File_Logged(path, "selected INI file")) {
        const TModalResult r = Message_Dlg("Unable to delete \"" + path + "\" file.", mtError, mbAbortRetryIgnore);
        if (r == mrAbort) std::exit(1);
        if (r == mrRetry) continue;
        return;   // Ignore (or anything else) keeps the entry
    }
    Files.erase(Files.begin() + index);
    FormShow();
}

TINI_Selection_Chooser& INI_Selection_Chooser()
{
    static TINI_Selection_Chooser chooser;
    return chooser;
}

THelp_Popup_Builder& Help_Popup_Builder()
{
    static THelp_Popup_Builder builder;
    return builder;
}

void Build_Help_Popup(void* owner, const std::vector<std::pair<std::string, std::string>>& items)
{
    if (Help_Popup_Builder()) Help_Popup_Builder()(owner, items);
}

namespace {

std::string Show_Window(TINI_Selection_Form& form)
{
    QDialog dlg(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Dialog);
    dlg.setFixedSize(337, 378);
    dlg.setStyleSheet("QDialog { background: white; }");
    dlg.setFont(QFont("Segoe UI"));
    auto* layout = new QVBoxLayout(&dlg);
    auto* help = new QToolButton(&dlg);
    help->setText("?");
    help->setToolTip("INI-file selection help.");
    QObject::connect(help, &QToolButton::clicked, [help]() {
        Build_Help_Popup(help, {{"Multiuser Considerations", "Multiuser_Considerations.mp4"}});
    });
    layout->addWidget(help, 0, Qt::AlignRight);
    auto* label = new QLabel("The database connection used by Vantrel\nis defined within an INI file.\n\n"
                             "Please choose which INI file to use.",
                             &dlg);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    auto* list = new QListWidget(&dlg);
    layout->addWidget(list, 1);
    auto* buttons = new QHBoxLayout;
    auto* del = new QPushButton("Delete Selected File", &dlg);
    auto* ok = new QPushButton("OK", &dlg);
    buttons->addWidget(del);
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);

    auto fill = [&]() {
        list->clear();
        for (size_t i = 0; i < form.Files.size(); ++i) {
            list->addItem(QString::fromStdString(form.Files[i]));
            list->item(static_cast<int>(i))->setSelected(form.Selected[i]);
        }
    };
    auto take = [&]() {
        for (int i = 0; i < list->count() && i < static_cast<int>(form.Selected.size()); ++i)
            form.Selected[static_cast<size_t>(i)] = list->item(i)->isSelected();
    };
    form.FormShow();
    fill();
    QObject::connect(del, &QPushButton::clicked, [&]() {
        take();
        form.DeleteSelectedFile();
        fill();
    });
    QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
    dlg.exec();
    take();
    form.FormClose();
    return form.Selected_File;
}

}  // namespace

std::string Select_INI_File(const std::string& Folder, const std::vector<std::string>& Files)
{
    TINI_Selection_Form form(Folder, Files);
    if (INI_Selection_Chooser()) return INI_Selection_Chooser()(form);
    if (Dialog_Batch_Mode() || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
        form.FormShow();
        form.FormClose();
        return form.Selected_File;
    }
    return Show_Window(form);
}
