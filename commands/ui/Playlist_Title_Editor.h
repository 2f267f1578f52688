#pragma once
// The window in which the playlist page retitles its selected item.

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class TPlaylist_Item_Title_Editor : public QDialog {
public:
    explicit TPlaylist_Item_Title_Editor(const std::string& Title, QWidget* Owner = nullptr);

    QLabel* Current_Title = nullptr;
    QLineEdit* New_Title = nullptr;
    QPushButton* OK_Button = nullptr;
    QPushButton* Cancel_Button = nullptr;
};

// True with the new title; false with the title unchanged.
bool Retitle_Playlist_Item(std::string& Title, QWidget* Owner = nullptr);
