#pragma once
// The window of the suppressible warning (compilers/common/Warning_Message.h): the message on a
// light yellow label, "Ignore & Continue" (the default button, result mrOk), "Halt (Terminate
// Program)" (the cancel button: Escape answers it, result mrAbort) and the check box "Do not show
// this message again.". The window's close button gives mrNone. Install_Common_UI installs
// Run_Warning_Message_Form as the warning's form.

#include "compilers/common/Warning_Message.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

class TVN_Error_Message_Form : public QDialog {
    Q_OBJECT
public:
    explicit TVN_Error_Message_Form(QWidget* Owner = nullptr);

    QLabel* Description;
    QWidget* Button_Panel;
    QPushButton* Continue_Button;
    QPushButton* Halt_Button;
    QCheckBox* Hide_Subsequent_Messages;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
};

// Shows the form modally, centred on the active window, with the caption and the message.
TWarning_Form_Answer Run_Warning_Message_Form(const std::string& Caption, const std::string& Message);
