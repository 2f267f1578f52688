#pragma once
// "Table Edit" (TfrmDataEdit): the modal editor of one lookup table of the project (or, as a
// system table, of the program-data folder). The table's rows are shown in the table editor
// grid (TableEdit_Grid.h); the window loads tables by name and kind, makes new ones, opens
// others ("Open Table"), saves the table under another name, exports it as tab text or as a
// datasheet (".VnDat", coordinate and polygon kinds only), pastes tab-separated rows in place of
// or after the records, renumbers SortOrder and sets or clears every record's flag. Closing the
// window in any way saves the table. Questions go through the dialog service. Main thread.

#include "datasheet/MiscTables.h"

#include <QDialog>

#include <memory>
#include <string>

class QAction;
class QMenu;
class QToolBar;
class TFDConnection;
class TMTableMaker;
class TDataEdit_Commands;
class TTable_Edit_Grid;

class TfrmDataEdit : public QDialog {
public:
    // The table maker works on Connection (none: the borehole module's connection).
    explicit TfrmDataEdit(QWidget* Owner = nullptr, TFDConnection* Connection = nullptr);
    ~TfrmDataEdit() override;

    // Saves and frees the open table, then loads Name of Kind: on the connection, or as a file
    // table without one; opened unless the name is empty. A failure to open is shown and the
    // window stays on the unopened table.
    void Load_Table(const std::string& Name, TMTableType Kind, TFDConnection* Connection);
    // The same for a system table (from the program-data folder).
    void Load_System_Table(const std::string& Name, TMTableType Kind);

    TCustomMiscTable* Table() const { return fTable.get(); }
    TTable_Edit_Grid* Grid() const { return fGrid; }
    TMTableMaker& TableMaker() const { return *fTableMaker; }
    bool IsSysDb() const { return fIsSysDb; }

    void cmdNewExecute();
    void cmdOpenExecute();
    void cmdSaveAsDbExecute();
    void cmdSaveAsTabExecute();
    void cmdSaveAsVnDatExecute();
    void cmdImportExecute();
    void cmdExitExecute();
    void cmdEditPasteExecute();
    void cmdEditDeleteExecute();
    void cmdDataSetDeleteExecute();
    void cmdRenumberExecute();
    void mmiClearSortClick();
    void cmdEnableAllExecute() { Set_All_Flags(true); }
    void cmdDisableAllExecute() { Set_All_Flags(false); }
    void cmdHelpExecute();
    // Pastes Text as the clipboard would hold it.
    void Paste_Text(const std::string& Text);

    QAction* cmdNew = nullptr;
    QAction* cmdOpen = nullptr;
    QAction* cmdSaveAsDb = nullptr;
    QAction* cmdSaveAsVnDat = nullptr;
    QAction* cmdSaveAsTab = nullptr;
    QAction* cmdImport = nullptr;
    QAction* cmdExit = nullptr;
    QAction* cmdEditCut = nullptr;
    QAction* cmdEditCopy = nullptr;
    QAction* cmdEditPaste = nullptr;
    QAction* cmdEditDelete = nullptr;
    QAction* cmdEditUndo = nullptr;
    QAction* cmdDataSetInsert = nullptr;
    QAction* cmdDataSetDelete = nullptr;
    QAction* cmdDataSetFirst = nullptr;
    QAction* cmdDataSetLast = nullptr;
    QAction* cmdRenumber_ = nullptr;
    QAction* cmdEnableAll = nullptr;
    QAction* cmdDisableAll = nullptr;
    QAction* cmdHelp_ = nullptr;
    QAction* mmiClearSort = nullptr;
    QAction* SelectSeparator = nullptr;
    QAction* FlagSeparator = nullptr;
    QMenu* FileMenu = nullptr;
    QMenu* EditMenu = nullptr;
    QMenu* GridMenu = nullptr;
    QToolBar* ToolBar = nullptr;

    // Shows the commands of the open table's kind (DataEdit_Commands.h), Enable All and Disable
    // All for colour-fill tables, Renumber for tables with SortOrder and the datasheet export
    // for the coordinate kinds.
    void Show_Kind_Commands();
    TDataEdit_Commands* Commands() const { return fCommands; }

protected:
    // Every way of closing saves the table.
    void done(int Result) override;

private:
    void Build_Actions();
    void Load(const std::string& Name, TMTableType Kind, TFDConnection* Connection, bool System);
    void Free_Table();
    void Set_All_Flags(bool Value);
    TFDConnection* Borehole_Connection() const;

    std::unique_ptr<TCustomMiscTable> fTable;
    std::unique_ptr<TMTableMaker> fTableMaker;
    TFDConnection* fConnection = nullptr;
    TTable_Edit_Grid* fGrid = nullptr;
    TDataEdit_Commands* fCommands = nullptr;
    bool fIsSysDb = false;
};

// The editor on a table: a name holding "." is a file table, another non-blank name a table of
// the connection (none: the borehole module's), an empty name an empty table that is not
// opened. True when the window closed with OK; the name is then the table's source name (the
// new one after "Save As ..."). The fixed-type flag is accepted and has no effect. In batch mode
// no window opens and the answer is false.
bool Show_Table_Edit(std::string& Table_Name, TMTableType Kind, bool Fixed_Type = false, TFDConnection* Connection = nullptr);
// The editor on a system table; no result.
void Show_System_Table_Edit(const std::string& Table_Name, TMTableType Kind);

// Installs the table editor and the table list in the menu dialogs, keeping the other hooks.
void Register_Table_Editors();
