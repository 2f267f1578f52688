#pragma once
// The backup catalogue's windows: "Restore Database Backup" (TdlgRestore), the catalogue of a
// backup folder to choose a backup from, and "Backup File Description" (TdlgBackupDesc), which
// edits one of its entries or a new one. Ask_Backup_Description and Select_Backup_To_Restore
// are the open project's backup and restore questions (Install_Import_UI installs them); each
// makes its windows, uses them and frees them. In batch mode a new backup is recorded with the
// caller's description and no window is shown. A name typed for a new backup that would leave
// the backup folder is refused.

#include "import/dbtools/Backup_Catalogue.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

class TdlgRestore : public QDialog {
public:
    explicit TdlgRestore(QWidget* Parent = nullptr);

    // The backup folder (trailing '/') and the file name of a proposed new backup.
    std::string Path;
    std::string Filename;
    TBackup_Catalogue qBackups;
    QLabel* lblChoose;
    QTableWidget* Grid;
    QPushButton *btnOk, *btnCancel, *btnEdit, *btnHelp;
    QMenu* mnuGrid;

    // Loads the catalogue of Path, fits the columns and selects the last entry.
    void Load_Catalogue();
    // The entry of the selected row, or -1.
    int Current() const;
    // Edits the selected entry in the description window.
    void Edit_Current();
    // The grid shows the catalogue again, the given entry selected.
    void Refresh_Grid(int Select);
    // Closing in any way saves the catalogue.
    void done(int Result) override;
};

class TdlgBackupDesc : public QDialog {
public:
    explicit TdlgBackupDesc(TdlgRestore* Restore, QWidget* Parent = nullptr);

    TdlgRestore* dlgRestore;
    // The description proposed for a new entry.
    std::string Description;
    QLabel *txtFilename, *txtFiledate;
    QLineEdit *edtFilename, *edtDesc;
    QPushButton *btnOk, *btnCancel;

    // 0: appends a new entry named after the proposed backup, dated now, with Description;
    // 1: edits the current entry (its file name read-only).
    void Set_dlgMode(int Value);
    // The entry being edited (-1 before Set_dlgMode).
    int Entry() const { return fEntry; }
    // Writes the controls into the entry; Cancel drops a new entry and keeps an edited one.
    void Post();
    void Cancel();

private:
    int fEntry = -1;
    int fMode = 0;
};

std::string Ask_Backup_Description(const std::string& Proposed, const std::string& Description);
std::string Select_Backup_To_Restore(const std::string& Backup_Folder);
