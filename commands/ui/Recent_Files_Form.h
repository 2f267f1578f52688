#pragma once
// The recent-files window in its file form ("Recent Playlists"): the files of a history file,
// most recent first, to choose one from; Clear empties the history. Main thread only.

#include <QDialog>

#include <string>

class QCheckBox;
class QListWidget;
class QPushButton;

class TRecentForm : public QDialog {
public:
    TRecentForm(const std::string& Caption, const std::string& History_File_Name, QWidget* Owner = nullptr);

    QListWidget* List = nullptr;
    QPushButton* OK_Button = nullptr;
    QPushButton* Cancel_Button = nullptr;
    QPushButton* Clear_Button = nullptr;
    QCheckBox* Sort_Box = nullptr;
    std::string History_File_Name;

    std::string Chosen() const;

private:
    void Fill();
    void Clear_History();
};

// True with the chosen file; false when the user cancelled or cleared the history.
bool Show_Recent_Files(const std::string& Caption, const std::string& History_File_Name, std::string& Chosen,
                       QWidget* Owner = nullptr);
