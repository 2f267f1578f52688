#pragma once
// The window of the "New Field" dialog (database/NewFieldDlg.h): name, type, display label,
// size in characters and description, with OK, Cancel and Help. It edits a TdlgNewField: the
// controls are loaded from it when built and after each of its rules, and written back before.

#include "platform/Dialogs.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class TdlgNewField;

class TNewFieldForm : public QDialog {
public:
    explicit TNewFieldForm(TdlgNewField& Dialog, QWidget* Parent = nullptr);

    // The controls into the dialog object, and back.
    void Store();
    void Load();
    // OK: the mode's rules; closes unless they keep the dialog open.
    void btnOkClick();

    QLineEdit* edtFieldName = nullptr;
    QComboBox* cbxFieldType = nullptr;
    QLineEdit* edtShortDesc = nullptr;
    QLabel* lblSize = nullptr;
    QSpinBox* edtSize = nullptr;
    QLabel* lblSizeUnit = nullptr;
    QGroupBox* gbDescription = nullptr;
    QPlainTextEdit* memLongDesc = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

private:
    TdlgNewField& fDialog;
    bool fLoading = false;
};

// Shows the dialog modally; installed as the dialog's window by Install_Database_UI.
TModalResult Show_New_Field_Window(TdlgNewField& Dialog);
