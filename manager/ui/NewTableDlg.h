#pragma once
// "Create a New Table " (TdlgNewTable): a new borehole data table of the project defined in
// the data dictionary, with a tab sheet marked for creation, from the tab manager's "Add A New
// Tab...". Only dictionary records are written (database/New_Table_Definition.h). Validation
// failures and "No" to the existing-table question keep the window open. Main thread.

#include "platform/Dialogs.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class TdlgNewTable : public QDialog {
public:
    explicit TdlgNewTable(QWidget* Owner = nullptr);

    void edtTableNameExit();
    // Validates and writes the dictionary; closes with OK or Cancel, or leaves the window open.
    void btnOkClick();
    void btnHelpClick();
    // The window, or under scripted answers OK (which runs btnOkClick) or Cancel.
    TModalResult Show_Modal();

    QLineEdit* edtTableName = nullptr;
    QLineEdit* edtDisplayLabel = nullptr;
    QRadioButton* rbPoint = nullptr;
    QRadioButton* rbInterval = nullptr;
    QPlainTextEdit* memDescription = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

// The tab manager's new-table hook: answers whether the dialog closed with OK.
bool Show_New_Table_Dialog(QWidget* Owner);
