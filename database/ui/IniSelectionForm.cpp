/*
 * Puts a modal list in front of a TINI_Selection_Form, which keeps the files and the selection
 * flags while the window merely mirrors them. FormShow runs before the list is first filled, and
 * FormClose runs after the last selection has been copied back; the result is read after that.
 */
#include "database/ui/IniSelectionForm.h"

#include <QDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

std::string Show_INI_Selection_Window(TINI_Selection_Form& form)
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

    // Rebuilds the list from the form, row i standing for Files[i] and Selected[i].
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
    // The order matters: the selection goes to the form first, the form deletes by it, and the
    // list is then rebuilt from what remains.
    QObject::connect(del, &QPushButton::clicked, [&]() {
        take();
        form.DeleteSelectedFile();
        fill();
    });
    QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
    dlg.exec();
    // The result of exec is not looked at, so closing with Escape takes the selection over just as
    // OK does.
    take();
    form.FormClose();
    return form.Selected_File;
}
