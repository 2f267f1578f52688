#pragma once
// The picker of the known PROJ init files: one row per file with its description.

#include <QDialog>

#include <string>

class QTableWidget;
class QPushButton;

class TfrmProjInitFiles : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProjInitFiles(QWidget* parent = nullptr);

    QTableWidget* sgFiles = nullptr;
    QPushButton* Ok_Button = nullptr;
    QPushButton* Cancel_Button = nullptr;
    QPushButton* Help_Button = nullptr;
};

// True with the chosen file's name and description when the user confirms with a row selected.
bool Select_Init_File(std::string& Name, std::string& Description);
