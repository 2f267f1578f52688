/*
 * Asks a three-way question in a frameless modal dialog and returns the answer as a number. Each
 * button stores its number in Selected_Button and then ends the dialog, and the run function reads
 * that field rather than the result of exec.
 */
#include "commands/ui/Replace_Versus_Append_Form.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TReplace_Versus_Append_Form::TReplace_Versus_Append_Form(QWidget* Owner)
    : QDialog(Owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("Replace_Versus_Append_Form");
    setWindowTitle("Replace versus Append");
    setFixedSize(377, 129);
    // Builds one button and ties it to its answer. The click handler copies Answer, because the
    // parameter is gone by the time the button is clicked.
    const auto make = [this](const char* Name, const char* Text, QStyle::StandardPixmap Icon, bool With_Icon, int Answer) {
        auto* b = new QPushButton(Text, this);
        b->setObjectName(Name);
        b->setFlat(true);
        b->setIconSize(QSize(32, 32));
        if (With_Icon) b->setIcon(style()->standardIcon(Icon));
        b->setStyleSheet("text-align: left; padding-left: 6px;");
        connect(b, &QPushButton::clicked, this, [this, Answer] {
            // Stored before the dialog ends; closing by any other way leaves the initial 0, the
            // same as Cancel.
            Selected_Button = Answer;
            if (Answer == 0)
                reject();
            else
                accept();
        });
        return b;
    };
    Replace_Button = make("Replace_Button", "Replace entire Playlist with contents of new file.",
                          QStyle::SP_BrowserReload, true, 1);
    Append_Button = make("Append_Button", "Append contents of new file to current Playlist.",
                         QStyle::SP_FileDialogNewFolder, true, 2);
    Cancel_Button = make("Cancel_Button", "Cancel", QStyle::SP_DialogCancelButton, false, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(Replace_Button);
    layout->addWidget(Append_Button);
    layout->addWidget(Cancel_Button);
}

int Run_Replace_Versus_Append_Form(QWidget* Owner)
{
    if (!Owner) Owner = QApplication::activeWindow();
    TReplace_Versus_Append_Form form(Owner);
    // The fixed size makes the centre known before showing: 377 by 129 gives (188, 64), so an
    // owner centred at (500, 400) puts the corner at (312, 336).
    if (Owner) form.move(Owner->geometry().center() - form.rect().center());
    // Escape or closing the window is Cancel.
    form.exec();
    return form.Selected_Button;
}
