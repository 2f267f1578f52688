#pragma once
// "Duplicate Borehole": asked when an import meets a borehole name the project already has;
// answers skip, create a new borehole (under a name no borehole carries), replace or update,
// for this borehole or, with "&Apply for Any Remaining Duplicate Boreholes", for every later
// one without asking (SupressDlg). In batch mode the current choice answers without a window.

#include "import/tabular/Overwrite_Options.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TFDConnection;

class TdlgOverwriteOpt : public QDialog, public TOverwrite_Options {
public:
    explicit TdlgOverwriteOpt(TFDConnection& Connection, QWidget* Parent = nullptr);

    TOverWriteOption ShowDupDlg(const std::string& aName) override;
    TOverWriteOption OverwriteOption() const override;
    void SetOverwriteOption(int Value) override;

    QLabel* lblWarning;
    QRadioButton *rbSkip, *rbCreate, *rbReplace, *rbUpdate;
    QLineEdit* edtNewName;
    QPushButton *btnOk, *btnAll;

private:
    // The new-name edit: a name no borehole carries, shown only for Create New.
    void Refresh_New_Name();
    TFDConnection& fConnection;
};
