#pragma once
// The error window and the low-memory warning of the history panel (their logic is in
// commands/Error_Windows.h; Install_Commands_UI installs them as its hooks). Both are modal and
// made per use.

#include "commands/Error_Windows.h"

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class TError_Form : public QDialog {
public:
    // Batch: "Cancel Processing" shows beside "Continue Processing".
    TError_Form(const std::string& Description, bool Batch, QWidget* Owner = nullptr);

    int Selection = 0;
    TError_Choice Choice() const { return fChoice; }

    QFrame* Main_Panel = nullptr;
    QLabel* Error_Panel = nullptr;
    QWidget* Description_Panel = nullptr;
    QPlainTextEdit* Description = nullptr;
    QWidget* Continue_Cancel_Panel = nullptr;
    QPushButton* Continue_Button = nullptr;
    QPushButton* Cancel_Button = nullptr;
    QWidget* Kill_Panel = nullptr;
    QPushButton* Close_Button = nullptr;
    QWidget* Disable_Panel = nullptr;
    QCheckBox* Disable = nullptr;
    QLabel* Disable_Suffix = nullptr;

protected:
    void reject() override {}

private:
    TError_Choice fChoice = TError_Choice::Continue;
};

class TMemoryWarningForm : public QDialog {
public:
    explicit TMemoryWarningForm(int Cutoff, QWidget* Owner = nullptr);

    QLabel* Warning = nullptr;
    QWidget* Help_Panel = nullptr;
    QCheckBox* NoShow = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* IgnoreButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

// The hooks' windows.
TError_Choice Run_Error_Form(const std::string& Description, bool Batch);
bool Run_Memory_Warning(int Cutoff, bool& No_Show);
