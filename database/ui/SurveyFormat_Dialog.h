#pragma once
// TdlgSurveyFormat ("Survey Axis Orientation"): the three conventions of counting inclinations
// (database/Survey_Format.h) as one exclusive group of buttons tagged with their offsets, and
// Cancel. In project mode (the Borehole Manager's orientation page) a button brings the
// database in line with its convention and closes with mrOk, or closes with mrCancel; in import
// mode (Set_Import_Mode) a button closes with the imported data's convention as 3, 4 or 5.
// Main thread.

#include "platform/Dialogs.h"

#include <QDialog>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class Tdmf;

class TdlgSurveyFormat : public QDialog {
public:
    // The borehole module is the program's (dmf) unless one is given.
    explicit TdlgSurveyFormat(QWidget* Parent = nullptr, Tdmf* Dm = nullptr);

    int Offset() const { return fOffset; }
    // The offset the dialog stands for; its button is pressed (none for another value).
    void SetOffset(int Value);
    // The buttons answer as in import mode from now on.
    void Set_Import_Mode();

    void ButtonClick(int Tag);
    void Button2Click(int Tag);
    void FormShow();
    void reject() override;

    int fOffset = 0;
    QRadioButton* btnTag000 = nullptr;
    QRadioButton* btnTag180 = nullptr;
    QRadioButton* btnTag090 = nullptr;
    QPushButton* btnCancel = nullptr;
    QLabel* lblHeading = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    Tdmf* dm_;
    QButtonGroup* group_ = nullptr;
    bool import_mode_ = false;
};
