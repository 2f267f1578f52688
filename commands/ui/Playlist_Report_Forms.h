#pragma once
// The windows in which a playlist's report items are set up: the "Create Report" options, the
// text of an "Add Report Text" item and the "Playlist Item Title" dialog. The playlist opens
// them and stores what they give as the items' content lines.

#include <QDialog>

#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class TPlaylistReportOptionsFrm : public QDialog {
public:
    explicit TPlaylistReportOptionsFrm(QWidget* Owner = nullptr);

    void Set_File_Name(const std::string& File_Name);
    std::string File_Name() const;

    QCheckBox* ImagesBox = nullptr;
    QCheckBox* ReportsBox = nullptr;
    QCheckBox* OpenReportBox = nullptr;
    QGroupBox* File_Group = nullptr;
    QLineEdit* FileNameEdit = nullptr;
    QPushButton* BrowseButton = nullptr;
    QPushButton* NextButton = nullptr;
    QPushButton* CancelButton = nullptr;
    // The save chooser's folder; the playlist sets it to the project folder.
    std::string Save_Dialog_Folder;

private:
    void Browse();
    void Next();
};

class TPlaylistReportTextFrm : public QDialog {
public:
    explicit TPlaylistReportTextFrm(QWidget* Owner = nullptr);

    QPlainTextEdit* TextMemo = nullptr;
    QCheckBox* BoldBox = nullptr;
    QCheckBox* CenterBox = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

private:
    void Ok();
};

class TIngredient_Title : public QDialog {
public:
    explicit TIngredient_Title(QWidget* Owner = nullptr);

    QLabel* Explanation = nullptr;
    QLineEdit* Ingredient_Name = nullptr;
    QPushButton* OK_Button = nullptr;
    QPushButton* Cancel_Button = nullptr;
};

// The "Playlist Item Title" dialog: true with the edited title, false with it unchanged.
bool Edit_Playlist_Item_Title(std::string& Title, QWidget* Owner = nullptr);
