#pragma once
// The window "Optional Fields" (database/OptLocFieldsDlg.h): the grid of a table's fields with
// a check box per row, their labels and, for Location, order, width and group (a pick list of
// the groups); the buttons Enable All, Disable All, New Field, Edit Field, Delete Field, Template
// Add (Location), OK, Cancel and Help. It shows a TdlgOptLocFields: the grid's texts are written
// into it before each of its commands and loaded from it after.

#include "platform/Dialogs.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TVnStringGrid;
class TdlgOptLocFields;

class TOptLocFieldsForm : public QDialog {
public:
    explicit TOptLocFieldsForm(TdlgOptLocFields& Dialog, QWidget* Parent = nullptr);

    // The grid from the dialog object, and its texts and current cell back.
    void Load();
    void Store();
    // Runs one of the dialog's commands between Store and Load.
    void Run(void (TdlgOptLocFields::*Command)());

    TVnStringGrid* grdFields = nullptr;
    QLabel* lblHint = nullptr;
    QPushButton *btnEnableAll = nullptr, *btnDisableAll = nullptr, *btnNewField = nullptr, *btnEditField = nullptr,
                *btnDeleteField = nullptr, *btnRefresh = nullptr, *btnTemplate = nullptr;
    QPushButton *bbtnOk = nullptr, *bbtnCancel = nullptr, *bbtnHelp = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TdlgOptLocFields& fDialog;
    bool fLoading = false;
};

// Shows the dialog modally; installed as the dialog's window by Install_Database_UI.
TModalResult Show_Opt_Loc_Fields_Window(TdlgOptLocFields& Dialog);
