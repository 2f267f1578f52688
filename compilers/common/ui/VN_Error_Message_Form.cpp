/*
 * Asks the user a blocking question and carries the answer back as the dialog's result code. Each
 * button ends the dialog through done() with its own code, and Run_Warning_Message_Form joins that
 * code with the state of the check box into one answer. Escape is sent through the halt button,
 * which leaves the rejected result to the window's close box.
 */
#include "compilers/common/ui/VN_Error_Message_Form.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TVN_Error_Message_Form::TVN_Error_Message_Form(QWidget* Owner) : QDialog(Owner)
{
    setObjectName("VN_Error_Message_Form");
    auto* layout = new QVBoxLayout(this);

    Description = new QLabel(this);
    Description->setObjectName("Description");
    Description->setWordWrap(true);
    Description->setAlignment(Qt::AlignCenter);
    Description->setMinimumSize(420, 120);
    QFont bold("Segoe UI");
    bold.setBold(true);
    Description->setFont(bold);
    // Without auto fill the label would not paint the yellow Window colour set in its palette
    // below.
    Description->setAutoFillBackground(true);
    QPalette p = Description->palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x80));
    p.setColor(QPalette::WindowText, Qt::black);
    Description->setPalette(p);
    // The stretch of 1 gives the label the spare height when the window grows; the button panel,
    // added without a stretch, keeps its own.
    layout->addWidget(Description, 1);

    Button_Panel = new QWidget(this);
    Button_Panel->setObjectName("Button_Panel");
    auto* buttons = new QHBoxLayout(Button_Panel);
    Hide_Subsequent_Messages = new QCheckBox("Do not show this message again.", Button_Panel);
    Hide_Subsequent_Messages->setObjectName("Hide_Subsequent_Messages");
    Hide_Subsequent_Messages->setToolTip(
        "Disabled warning and error messages may be re-activated from the Preferences | General | Warnings menu.");
    buttons->addWidget(Hide_Subsequent_Messages);
    buttons->addStretch(1);
    // The doubled ampersand shows as a single one; a lone ampersand would be taken as a shortcut
    // marker.
    Continue_Button = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), "Ignore && Continue", Button_Panel);
    Continue_Button->setObjectName("Continue_Button");
    Continue_Button->setDefault(true);
    buttons->addWidget(Continue_Button);
    Halt_Button = new QPushButton(style()->standardIcon(QStyle::SP_BrowserStop), "Halt (Terminate Program)", Button_Panel);
    Halt_Button->setObjectName("Halt_Button");
    buttons->addWidget(Halt_Button);
    layout->addWidget(Button_Panel);

    connect(Continue_Button, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(Halt_Button, &QPushButton::clicked, this, [this] { done(mrAbort); });
}

void TVN_Error_Message_Form::keyPressEvent(QKeyEvent* Event)
{
    // Escape answers the cancel button (Halt); QDialog would reject, which is the close box's.
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        // Clicking the button keeps one path to mrAbort, and the return keeps QDialog from
        // handling the same key as a reject.
        Halt_Button->click();
        return;
    }
    QDialog::keyPressEvent(Event);
}

TWarning_Form_Answer Run_Warning_Message_Form(const std::string& Caption, const std::string& Message)
{
    // The form lives on the stack, so its check box can still be read after exec() has returned.
    TVN_Error_Message_Form form(QApplication::activeWindow());
    form.setWindowTitle(QString::fromStdString(Caption));
    form.Description->setText(QString::fromStdString(Message));
    const int r = form.exec();
    // The check box is read whichever way the window was closed, so an answer of mrAbort can also
    // ask to hide later messages.
    return {r == QDialog::Rejected ? mrNone : r, form.Hide_Subsequent_Messages->isChecked()};
}
