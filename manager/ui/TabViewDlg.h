#pragma once
// The "Tab Manager" (TdlgTabView) and its "Edit Tab Sheet" window (TdlgTabSheet): which table
// pages of the Borehole Manager are shown, in which order, with which caption, colour and
// visibility. Both edit the dictionary's tab-sheet table with its write-back detached: OK
// writes every pending edit at once, anything else discards them all. Main thread.

#include "platform/Dialogs.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QFont;
class QSize;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QFrame;
class TDataSet;
class TdmDict;

// Width and height in pixels of the text drawn in the font on the screen; callers use the width.
QSize Text_Pixel_Width(const std::string& Text, const QFont& Font);

// The new-table dialog, a later window: answers whether it closed with OK. While none is set,
// "Add A New Tab..." reports "The new-table dialog is not built yet".
using TNew_Table_Dialog = std::function<bool(QWidget* Owner)>;
// Answers the one set before.
TNew_Table_Dialog Set_New_Table_Dialog(TNew_Table_Dialog Dialog);
bool New_Table_Dialog_Set();

class TdlgTabSheet : public QDialog {
public:
    // Opens the tab-sheet table when closed and lists every row's table name; the caller
    // positions the row afterwards.
    TdlgTabSheet(TdmDict& Dict, QWidget* Owner);

    // Shows the current row; OK, Cancel, or the scripted answer while a responder is installed.
    TModalResult Show_Modal();
    void Panel1Click();
    void cbCreateChange(int Index);
    void btnOkClick();
    void btnCancelClick();

    QLineEdit* edtCaption = nullptr;
    QFrame* Panel1 = nullptr;
    QCheckBox* chkVisible = nullptr;
    QComboBox* cbTableName = nullptr;
    QComboBox* cbCreate = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void Show_Row();
    void Edit_Row();
    TdmDict& fDict;
};

class TdlgTabView : public QDialog {
public:
    TdlgTabView(TdmDict& Dict, QWidget* Owner = nullptr);
    ~TdlgTabView() override;

    // Set by the creator before showing: the frame's Location page caption, whether it has a
    // page for a table, and the caption to select.
    std::string LocationPageCaption;
    std::function<bool(const std::string& TableName)> HasTablePage;
    std::string StartTable;
    // Read by the creator afterwards.
    std::vector<std::string> TableLst;
    std::string LocationCaption;
    bool FieldsModified = false;

    // Fills the list (the window's show); called by Show_Modal.
    void FormShow();
    // The list, then exec(); a scripted answer replaces the exec while a responder is installed
    // (OK runs cmdExit, anything else cmdCancel).
    TModalResult Show_Modal();

    void clbTabsClickCheck(int Row);
    void cmdSelectAll();
    void cmdDeSelectAll();
    void cmdUp();
    void cmdDown();
    void Move_Entry(int From, int To);
    // The tab sheet editor on the selected entry; its answer.
    TModalResult cmdEditTab();
    void cmdEditFields();
    void cmdConfigureDataPages();
    bool cmdNewTab();
    // Writes the list's order and ticks; false (window stays open) when nothing is ticked.
    bool cmdExit();
    void cmdCancel();

    QListWidget* clbTabs = nullptr;
    QPushButton* btnEditTab = nullptr;
    QPushButton* btnEditFields = nullptr;
    QPushButton* btnEnableAll = nullptr;
    QPushButton* btnDisableAll = nullptr;
    QPushButton* btnUp = nullptr;
    QPushButton* btnDown = nullptr;
    QPushButton* btnConfigureDataPages = nullptr;
    QPushButton* bbtnOk = nullptr;
    QPushButton* bbtnCancel = nullptr;
    QPushButton* bbtnHelp = nullptr;

protected:
    void reject() override;

private:
    void Add_Entry(const std::string& Text, bool Ticked);
    TdmDict& fDict;
    std::function<void(TDataSet&)> fAfterPost;
    bool fDetached = false;
    bool fDone = false;
};
