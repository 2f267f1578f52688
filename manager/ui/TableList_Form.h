#pragma once
// The table list (TfrmTableList): one project lookup table of a kind picked from a list, with
// the tables of that kind made, edited (in the table editor), deleted, renamed and duplicated
// there. Pick_Table_From_List shows it at the mouse position. Questions go through the dialog
// service. Main thread.

#include "datasheet/MiscTables.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

class QAction;
class QListWidget;
class QPushButton;
class TMTableMaker;

class TfrmTableList : public QDialog {
public:
    explicit TfrmTableList(QWidget* Owner = nullptr);
    ~TfrmTableList() override;

    std::string fTableName;
    TMTableType fTableType = mttUnknown;
    // Called after the user added a table name; the window then closes with OK.
    std::function<void(QObject* Sender)> fOnAddATable;

    // The row of the selected item; -1 without one (the current item need not be selected).
    int Selected_Row() const;
    // The tables of the kind; the one named (without case) is selected, else none.
    void Fill_Table_List(const std::string& Name);
    void FormShow();
    void cmdAddATableExecute();
    void cmdEditTableExecute();
    void cmdDeleteTableExecute();
    void cmdRenameExecute();
    void cmdDuplicateExecute();
    // OK refuses to close without a selected table.
    void accept() override;

    QListWidget* lbTables = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnNew = nullptr;
    QAction* cmdAddATable = nullptr;
    QAction* cmdEditTable = nullptr;
    QAction* cmdDeleteTable = nullptr;
    QAction* cmdRename = nullptr;
    QAction* cmdDuplicate = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void Table_Added();
    // fTableName from the selected item; empty without one when Clear_When_None.
    void Take_Selection(bool Clear_When_None);
    bool Selected_Or_Warn();
    bool Listed(const std::string& Name) const;

    std::unique_ptr<TMTableMaker> fTableMaker;
};

// The table list of the kind with Caption at the mouse position, Table_Name pre-selected; true on
// OK, with the chosen name in Table_Name (unchanged otherwise). In batch mode no window opens
// and the answer is false.
bool Pick_Table_From_List(const std::string& Caption, std::string& Table_Name, TMTableType Kind,
                          std::function<void(QObject*)> On_Add_A_Table = nullptr);
