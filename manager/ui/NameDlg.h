#pragma once
// "Data Columns": the editor of one of the six type lists of the borehole module, with its
// list-wide commands (enable, disable, disable unused, min/max, renumber, combine, import from
// another project). The three entry points below are its only creators; each shows it modally
// and closes the list at the end. Every way of closing runs the list's close rules; the Close
// button (and a double click when a name is being chosen) ends with OK, the window's close box
// and Escape with Cancel. Main thread.

#include "database/DbDataDefs.h"

#include <QDialog>

#include <string>

class QAction;
class QLineEdit;
class QPushButton;
class QTableView;
class TDataSet;
class TDataSetModel;

class TdlgName : public QDialog {
public:
    explicit TdlgName(QWidget* Parent = nullptr);
    ~TdlgName() override;

    // Binds the grid to List and runs the show step for Kind; false for a kind outside the six.
    bool Bind(TDataSet& List, TDataTrackType Kind);

    void cmdInsertRowExecute();
    void cmdDeleteRowExecute();
    void cmdRenumberExecute();
    void cmdSetMinMaxExecute();
    void cmdCombineExecute();
    void cmdEnableAllExecute() { Set_All_Visible(true); }
    void cmdDisableAllExecute() { Set_All_Visible(false); }
    void cmdDisableUnusedExecute();
    void cmdCloseExecute() { done(QDialog::Accepted); }
    void mmiImportFromDBExecute();

    // Delete and Ctrl+C/X/V work on the current cell's text, opening its editor on all of it
    // first; true when the key was taken.
    bool dbgNamesKeyDown(int Key, Qt::KeyboardModifiers Modifiers);
    // Sorts the list by the column's field; an order the list refuses leaves the old one.
    void dbgNamesTitleClick(int Column);

    // The name of the current row, empty when there is none.
    std::string Current_Name() const;

    void done(int Result) override;

    TDataTrackType fTrackType = dttUnknown;
    std::string fTableName;
    std::string fTrackHappyName;
    int fTableIdField = 0;
    bool CloseOnDblClick = false;

    QTableView* dbgNames = nullptr;
    QPushButton* btnFindMinMax = nullptr;
    QPushButton* btnOk = nullptr;
    QAction* cmdSetMinMax = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Set_All_Visible(bool Visible);
    void Refresh_List();
    void Sync_Grid_Row();
    std::string Key_Field() const;
    TDataSet* fList = nullptr;
    TDataSetModel* fModel = nullptr;
    std::string fHelp;
    bool fGridHooked = false;
};

// Edits the kind's list; with a Name, that row (without regard to case) is current and a
// double click chooses. True with Name set to the current row's name when the window closed
// with OK and a name was being chosen; otherwise false and Name empty.
bool Choose_Data_Column(TDataTrackType TrackType, std::string& Name);
// The module's type-list dataset of one of the six kinds; any other dataset shows nothing.
void Edit_Data_Columns(TDataSet& List);
// Adds a type of the stem's kind unless one of that name exists, then the editor when asked.
void Add_Data_Column(const std::string& Stem, const std::string& Name, const std::string& Description,
                     const std::string& Units, bool ShowEditor);
