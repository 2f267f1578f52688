#pragma once
// "Generate Land Grid files from Imported data": chooses between the shipped land base and one
// generated from the Land Grid table (SYS USE_IMPORTED_LANDGRID, IMPORTED_LANDGRID_FOLDER), lists
// a land base's statistics and generates the custom one. Generating writes the folder's files
// first and switches the settings to it only when the whole table was written; a folder equal
// to the shipped one (in any letter case) is refused. Main thread only.

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class TdlgGenLandGrid : public QDialog {
    Q_OBJECT
public:
    explicit TdlgGenLandGrid(QWidget* Owner = nullptr);
    void FormShow();
    void rbtnClick();
    void btnBrowseClick();
    void btnOkClick();
    void btnStatsClick();
    // True when the land base was generated (and is now the one in use).
    bool btnGenerateClick();

    QRadioButton* rbtnUseVNLandGrid = nullptr;
    QRadioButton* rbtnUseImported = nullptr;
    QWidget* pnlVnLandGrid = nullptr;
    QLabel* lblvnLandGrid = nullptr;
    QWidget* pnlLandGridFiles = nullptr;
    QLineEdit* edtLandGridFolder = nullptr;
    QPushButton* btnBrowse = nullptr;
    QPushButton* btnGenerate = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnStats = nullptr;

private:
    void Save_Settings();
};
