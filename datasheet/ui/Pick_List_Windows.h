#pragma once
// The pick-list windows: the chooser "PickList" (the list's entries and, when the list has an
// ".html" page beside it, an "Info" page) and the editor "Pick List Editor" that adds, edits
// and deletes the user's lists (datasheet/Pick_Lists.h for the files).

#include <QDialog>

#include <memory>
#include <string>

class QListWidget;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class TEditTextDialog;

class TPickListForm : public QDialog {
public:
    explicit TPickListForm(QWidget* parent = nullptr);
    // Fills the list from File_Name and selects the last entry whose value is Pick_Item;
    // raises EFOpenError "Unable to load pick list: <file>" when the file cannot be read.
    void Form_Activate();
    // With an entry selected: Pick_Item := its value and the window closes with OK.
    void Button_Click();

    std::string File_Name;
    std::string Pick_Item;
    QTabWidget* Pages = nullptr;
    QListWidget* List_Box = nullptr;
    QPushButton* Accept_Button = nullptr;
    QTextBrowser* Info = nullptr;
};

// Modal chooser on the file; true with the picked value in Value.
bool Pick_From_List(const std::string& File_Name, std::string& Value);

class TfrmPickListEdit : public QDialog {
public:
    explicit TfrmPickListEdit(QWidget* parent = nullptr);
    void FormCreate();
    void btnAddClick();
    void btnDeleteClick();
    void btnEditClick();

    QListWidget* lbPicks = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnOK = nullptr;
};

// The text editor on a list, set up to save into the user's folder (a shipped list is loaded
// and saved there as the user's own). Null for an invalid name (reported).
std::unique_ptr<TEditTextDialog> Make_Pick_List_Editor(const std::string& Name);
// Shows that editor modally.
void Edit_Pick_List(const std::string& Name);
