/*
 * Runs the modal table editor: one open table at a time, shown in a grid, with menus and a tool
 * bar that change with the kind of table. Each load goes through Load(), which saves and frees the
 * earlier table, creates and opens the new one, hands it to the grid and then shows the commands
 * that fit its kind and fields. The grid and the shared colour names refer to the table, so both
 * let go of it before it is destroyed. Closing the window saves the table, whatever the dialog
 * result. The free functions at the end run the editor modally and register it with the program's
 * menu dialogs.
 */
#include "manager/ui/DataEdit_Form.h"

#include "manager/ui/DataEdit_Commands.h"
#include "manager/ui/OpenTable_Dialog.h"
#include "manager/ui/TableEdit_Grid.h"
#include "manager/ui/TableList_Form.h"
#include "commands/Output_Services.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "datasheet/MiscTableLoaders.h"
#include "datasheet/MiscTableMaker.h"
#include "datasheet/Table_Edit_Rows.h"
#include "Frames/Menu_Dialogs.h"
#include "platform/DataSet.h"
#include "platform/DataSetModel.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Field.h"
#include "settings/Help_Topics.h"
#include "settings/ProjectData.h"
#include "settings/Text_Lines.h"
#include "settings/ui/Layout_Helpers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Button results of the question in Paste_Text. They must differ from each other and from
// mrCancel, as the choice is told apart by ModalResult alone.
constexpr TModalResult mrReplace = 100;
constexpr TModalResult mrAppend = 101;

void Show_Error(const std::exception& e) { Message_Dlg(e.what(), mtError, {mbOK}); }

}  // namespace

// The order of the steps matters. The table maker asks Borehole_Connection(), which reads
// fConnection, so that is set in the initializer list. Build_Actions() creates the menus and the
// tool bar that TDataEdit_Commands then adds its own actions to, and the layout takes them up
// last.
TfrmDataEdit::TfrmDataEdit(QWidget* Owner, TFDConnection* Connection) : QDialog(Owner), fConnection(Connection)
{
    setWindowTitle(QStringLiteral("Table Edit"));
    fTableMaker = std::make_unique<TMTableMaker>(Borehole_Connection());
    fGrid = new TTable_Edit_Grid(this);
    fGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    Build_Actions();
    fCommands = new TDataEdit_Commands(*this);
    auto* layout = new QVBoxLayout(this);
    auto* menus = new QMenuBar(this);
    menus->addMenu(FileMenu);
    menus->addMenu(EditMenu);
    QMenu* help = menus->addMenu(QStringLiteral("Help"));
    help->addAction(cmdHelp_);
    layout->setMenuBar(menus);
    auto* body = new QHBoxLayout;
    body->addWidget(ToolBar);
    body->addWidget(fGrid, 1);
    layout->addLayout(body, 1);
    resize(725, 626);
}

// Colour names and grid are detached first because both may still refer to the table. Nothing is
// saved here; done() and Free_Table() do that. An exception leaving a destructor would end the
// program, so one from freeing the table is dropped.
TfrmDataEdit::~TfrmDataEdit()
{
    fCommands->Unshare_Color_Names();
    fGrid->Set_Table(nullptr);
    try {
        fTable.reset();
    } catch (...) {
    }
}

// The connection given to the constructor wins, then the main data module's. The result is null
// when there is neither, so callers must be ready to pass on a null.
TFDConnection* TfrmDataEdit::Borehole_Connection() const
{
    if (fConnection) return fConnection;
    return dmf ? &dmf->dmConnection : nullptr;
}

void TfrmDataEdit::Build_Actions()
{
    // Creates one action and ties it to a method of the form. A null handler means that the action
    // is connected to a lambda further down instead, so a new action with nullptr here does
    // nothing until that is added.
    const auto make = [this](QAction*& a, const char* caption, const char* hint, void (TfrmDataEdit::*handler)()) {
        a = new QAction(QString::fromUtf8(caption), this);
        a->setToolTip(QString::fromUtf8(hint));
        a->setStatusTip(QString::fromUtf8(hint));
        if (handler) connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    make(cmdNew, "New", "Start a new table.", &TfrmDataEdit::cmdNewExecute);
    make(cmdOpen, "Open", "Open an existing table.", &TfrmDataEdit::cmdOpenExecute);
    make(cmdSaveAsDb, "Save As ...", "Save data as DB table with new name.", &TfrmDataEdit::cmdSaveAsDbExecute);
    make(cmdSaveAsVnDat, "Save As VnDat file ...", "Save the table as an VnDat file.", &TfrmDataEdit::cmdSaveAsVnDatExecute);
    make(cmdSaveAsTab, "Export ...", "Save data as TAB file with new name.", &TfrmDataEdit::cmdSaveAsTabExecute);
    make(cmdImport, "Import ...", "Import data from another table", &TfrmDataEdit::cmdImportExecute);
    make(cmdExit, "Exit", "Exit data editor and return to main menu.", &TfrmDataEdit::cmdExitExecute);
    make(cmdEditCut, "Cu&t", "Cut|Cuts the selection and puts it on the Clipboard", nullptr);
    make(cmdEditCopy, "&Copy", "Copy|Copies the selection and puts it on the Clipboard", nullptr);
    make(cmdEditPaste, "&Paste", "Paste|Inserts Clipboard contents", &TfrmDataEdit::cmdEditPasteExecute);
    make(cmdEditDelete, "Delete", "Delete|Erases the selection", &TfrmDataEdit::cmdEditDeleteExecute);
    make(cmdEditUndo, "&Undo", "Undo|Reverts the last action", nullptr);
    make(cmdDataSetInsert, "&Insert Row", "Insert a row", nullptr);
    make(cmdDataSetDelete, "&Delete Row", "Delete a row", &TfrmDataEdit::cmdDataSetDeleteExecute);
    make(cmdDataSetFirst, "&First", "First", nullptr);
    make(cmdDataSetLast, "&Last", "Last", nullptr);
    make(cmdRenumber_, "Renumber", "Renumber", &TfrmDataEdit::cmdRenumberExecute);
    make(cmdEnableAll, "Enable All", "Enable all records.", &TfrmDataEdit::cmdEnableAllExecute);
    make(cmdDisableAll, "Disable All", "Disable all records.", &TfrmDataEdit::cmdDisableAllExecute);
    make(cmdHelp_, "Help", "Open help for this editor.", &TfrmDataEdit::cmdHelpExecute);
    make(mmiClearSort, "Clear Sort", "Clear Sort", &TfrmDataEdit::mmiClearSortClick);
    cmdEditCut->setShortcut(QKeySequence::Cut);
    cmdEditCopy->setShortcut(QKeySequence::Copy);
    cmdEditPaste->setShortcut(QKeySequence::Paste);
    cmdEditDelete->setShortcut(QKeySequence(Qt::Key_Delete));
    cmdEditUndo->setShortcut(QKeySequence::Undo);
    cmdHelp_->setShortcut(QKeySequence(Qt::Key_F1));
    // Limits these keys to the time when the focus is in a widget that holds the action, or in one
    // of its children. The grid gets the actions below, so the keys also reach its in-place
    // editor.
    for (QAction* a : {cmdEditCut, cmdEditCopy, cmdEditPaste, cmdEditDelete, cmdEditUndo}) a->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    // The standard actions work on the grid's in-place editor, else on the data set.
    const auto editor = [this] { return fGrid->Cell_Editor(false); };
    connect(cmdEditCut, &QAction::triggered, this, [editor] {
        if (QLineEdit* e = editor()) e->cut();
    });
    // Without an in-place editor the display text of the current cell is copied; with no current
    // cell the clipboard keeps what it has.
    connect(cmdEditCopy, &QAction::triggered, this, [this, editor] {
        if (QLineEdit* e = editor()) e->copy();
        else if (const QModelIndex i = fGrid->currentIndex(); i.isValid()) QApplication::clipboard()->setText(i.data().toString());
    });
    // Without an in-place editor, undo cancels the pending changes of the whole record, not of one
    // cell. A data set in browse state has nothing pending and is left alone.
    connect(cmdEditUndo, &QAction::triggered, this, [this, editor] {
        if (QLineEdit* e = editor()) e->undo();
        else if (fTable && fTable->DataSet && fTable->DataSet->State() != dsBrowse) fTable->DataSet->Cancel();
    });
    connect(cmdDataSetInsert, &QAction::triggered, this, [this] {
        if (fTable && fTable->DataSet && fTable->DataSet->Active()) fTable->DataSet->Insert();
    });
    connect(cmdDataSetFirst, &QAction::triggered, this, [this] {
        if (fTable && fTable->DataSet && fTable->DataSet->Active()) fTable->DataSet->First();
    });
    connect(cmdDataSetLast, &QAction::triggered, this, [this] {
        if (fTable && fTable->DataSet && fTable->DataSet->Active()) fTable->DataSet->Last();
    });

    FileMenu = new QMenu(QStringLiteral("File"), this);
    FileMenu->addActions({cmdNew, cmdOpen, cmdSaveAsDb, cmdSaveAsVnDat, cmdSaveAsTab, cmdImport});
    FileMenu->addAction(mmiClearSort);
    // Kept in a member because Load_System_Table() hides it together with the commands above it.
    SelectSeparator = FileMenu->addSeparator();
    FileMenu->addAction(cmdExit);
    EditMenu = new QMenu(QStringLiteral("Edit"), this);
    EditMenu->addActions({cmdEditCut, cmdEditCopy, cmdEditPaste, cmdEditDelete});
    QMenu* rows = EditMenu->addMenu(QStringLiteral("Rows"));
    rows->addActions({cmdDataSetInsert, cmdDataSetDelete});
    QMenu* jump = rows->addMenu(QStringLiteral("Jump"));
    jump->addActions({cmdDataSetFirst, cmdDataSetLast});
    EditMenu->addAction(cmdRenumber_);
    FlagSeparator = EditMenu->addSeparator();
    EditMenu->addActions({cmdEnableAll, cmdDisableAll});
    // Undo is not in the Edit menu, so the grid is where its shortcut and its context menu entry
    // come from.
    fGrid->addActions({cmdEditCut, cmdEditCopy, cmdEditPaste, cmdEditDelete, cmdEditUndo, cmdDataSetInsert, cmdDataSetDelete});

    ToolBar = new QToolBar(this);
    ToolBar->setOrientation(Qt::Vertical);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar->setStyleSheet(QStringLiteral("QToolButton { min-width: 80px; min-height: 44px; }"));
    ToolBar->addActions({cmdNew, cmdOpen, cmdExit, cmdEditCut, cmdEditCopy, cmdEditPaste, cmdEditDelete, cmdRenumber_});
}

// ---- loading ----

void TfrmDataEdit::Free_Table()
{
    // Colour names and grid release the table before it is saved and destroyed, so neither can
    // reach a freed table.
    fCommands->Unshare_Color_Names();
    fGrid->Set_Table(nullptr);
    if (!fTable) return;
    try {
        // A failed save is shown but does not stop the table from being freed; the edits it could
        // not write are then gone.
        if (fTable->DataSet) fTable->Save();
    } catch (const std::exception& e) {
        Show_Error(e);
    }
    try {
        fTable.reset();
    } catch (...) {
        fTable.release();
    }
}

void TfrmDataEdit::Load_Table(const std::string& Name, TMTableType Kind, TFDConnection* Connection)
{
    Load(Name, Kind, Connection, false);
}

void TfrmDataEdit::Load_System_Table(const std::string& Name, TMTableType Kind)
{
    // Nothing here clears the flag again: a form that has loaded a system table stays in this
    // mode, and cmdSaveAsDbExecute() refuses to work in it.
    fIsSysDb = true;
    for (QAction* a : {cmdSaveAsDb, cmdNew, cmdOpen, SelectSeparator}) a->setVisible(false);
    Load(Name, Kind, nullptr, true);
}

void TfrmDataEdit::Load(const std::string& Name, TMTableType Kind, TFDConnection* Connection, bool System)
{
    // Saves and destroys the old table before Name is used. Name is a reference, so callers must
    // pass a string of their own and not one that lives inside the current table.
    Free_Table();
    // An error is shown and the rest still runs. If CreateTable() fails, fTable stays null and the
    // grid is emptied; if loading the definition fails, the new table object stays in place with
    // its kind. The steps below therefore test what they use.
    try {
        fTable = fTableMaker->CreateTable(Kind);
        if (System) {
            fTable->LoadSysTableDefinition(Name);
            setWindowTitle(QString::fromStdString(fTable->TableTypeCaption()));
        } else {
            // A blank name has nothing to load: the kind's empty, unopened table.
            if (!Trim(Name).empty()) fTable->LoadTableDefinition(Name, Connection);
            setWindowTitle(QString::fromStdString(fTable->TableTypeCaption() + ": " + fTable->SourceTableName()));
        }
    } catch (const std::exception& e) {
        Show_Error(e);
    }
    // An empty name leaves the data set closed, since there is no table to read from.
    if (fTable && fTable->DataSet && !Name.empty()) {
        try {
            fTable->Open();
        } catch (const std::exception& e) {
            Show_Error(e);
        }
    }
    // The table is handed over after the attempt to open it, and null is passed on when none was
    // created. The column widths are fitted last, when the grid has its table.
    fGrid->Set_Table(fTable.get());
    Show_Kind_Commands();
    Fit_DB_Grid_Columns(fGrid);
    update();
}

void TfrmDataEdit::Show_Kind_Commands()
{
    // Everything that depends on the kind is hidden first, so that nothing remains visible from
    // the table loaded before.
    for (QAction* a : {cmdRenumber_, cmdEnableAll, cmdDisableAll, FlagSeparator}) a->setVisible(false);
    const TMTableType kind = fTable ? fTable->TableType() : mttUnknown;
    if (kind == mttMinMaxColor)
        for (QAction* a : {cmdEnableAll, cmdDisableAll, FlagSeparator}) a->setVisible(true);
    cmdSaveAsVnDat->setVisible(Kind_Saves_As_VnDat(kind));
    const TDataSet* d = fTable ? fTable->DataSet.get() : nullptr;
    bool colour = false;
    // Looks for a colour field by its class, not by its name, and stops at the first one found.
    // Without a data set the loop does not run and the colour commands are told there is none.
    for (int i = 0; d && i < d->FieldCount() && !colour; ++i) colour = dynamic_cast<const TColorField*>(&d->Fields()[i]) != nullptr;
    fCommands->Show_For(kind, colour);
    // Renumbering is offered by field, not by kind: any table with a SortOrder field gets it. A
    // display name of "Order" gives the hint "Renumber the Order column".
    if (const TField* order = d ? d->FindField("SortOrder") : nullptr) {
        cmdRenumber_->setVisible(true);
        cmdRenumber_->setToolTip(QString::fromStdString("Renumber the " + order->DisplayName() + " column"));
    }
}

// QDialog sends accept(), reject(), Escape and the window's close button through here, so the
// table is saved even when the result is Rejected. A failed save is shown and the window closes
// all the same.
void TfrmDataEdit::done(int Result)
{
    if (fTable && fTable->DataSet) {
        try {
            fTable->Save();
        } catch (const std::exception& e) {
            Show_Error(e);
        }
    }
    QDialog::done(Result);
}

// ---- file commands ----

void TfrmDataEdit::cmdNewExecute()
{
    std::string name;
    if (!Input_Query("Create a New Table", "Enter a table name", name)) return;
    name = Trim(name);
    if (name.empty()) return;
    // The new table takes the kind of the one that is open, or mttUnknown when there is none.
    const TMTableType kind = fTable ? fTable->TableType() : mttUnknown;
    std::vector<std::string> names;
    try {
        // Without the list of names a duplicate cannot be ruled out, so an error here ends the
        // command before anything is loaded.
        fTableMaker->GetTableList(kind, names);
    } catch (const std::exception& e) {
        Show_Error(e);
        return;
    }
    for (const std::string& n : names)
        if (Same_Text(n, name)) {
            Message_Dlg("'" + name + "' already exists.", mtWarning, {mbOK});
            return;
        }
    Load_Table(name, kind, Borehole_Connection());
}

void TfrmDataEdit::cmdOpenExecute()
{
    TdlgOpenTable dlg(this);
    dlg.SetTableMaker(fTableMaker.get());
    if (fTable) dlg.SetInitialTableType(fTable->TableType());
    if (dlg.exec() != QDialog::Accepted || dlg.Table_Name().empty()) return;
    Load_Table(dlg.Table_Name(), dlg.Table_Type(), Borehole_Connection());
}

void TfrmDataEdit::cmdSaveAsDbExecute()
{
    if (fIsSysDb || !fTable || !fTable->DataSet) return;
    const std::string source = fTable->SourceTableName();
    // A table read from a file has a path as its source name, so only the file name part is
    // suggested. Entering the source name itself ends the command without a message.
    std::string name = Extract_File_Name(source);
    if (!Input_Query("Save As Table", "Select a table name", name) || Same_Text(name, source)) return;
    try {
        fTable->SaveAsTable(name, Borehole_Connection());
        // The editor goes on with the copy, not with the source. The kind is read from the old
        // table before Load() frees it. If SaveAsTable() throws, this line is not reached and the
        // old table stays open.
        Load_Table(name, fTable->TableType(), Borehole_Connection());
    } catch (const std::exception& e) {
        Show_Error(e);
    }
}

void TfrmDataEdit::cmdSaveAsTabExecute()
{
    if (!fTable || !fTable->DataSet) return;
    TSaveDialog dlg;
    dlg.Filter = "Tab Files (*.tab)|*.tab|All Files (*.*)|*.*";
    dlg.DefaultExt = "tab";
    const std::string folder = Project ? Project->Folder() : std::string();
    // A table on a connection has no folder of its own, so the project folder is offered; a table
    // from a file starts in the folder of that file.
    dlg.InitialDir = fTable->tbConnection ? folder : Extract_File_Path(fTable->SourceTableName());
    dlg.FileName = fTable->SourceTableName();
    dlg.Options = ofOverwritePrompt;
    if (!dlg.Execute()) return;
    fTable->SaveAsTab(dlg.FileName, '\t');
}

void TfrmDataEdit::cmdSaveAsVnDatExecute()
{
    if (!fTable || !fTable->DataSet) return;
    TSaveDialog dlg;
    dlg.Filter = "Datasheet Files (*.VnDat)|*.VnDat|All Files (*.*)|*.*";
    dlg.DefaultExt = "vnDat";
    dlg.InitialDir = Project ? Project->Folder() : std::string();
    dlg.FileName = fTable->SourceTableName();
    if (!dlg.Execute()) return;
    try {
        Save_Table_As_VnDat(*fTable, dlg.FileName);
    } catch (const std::exception& e) {
        Show_Error(e);
    }
}

void TfrmDataEdit::cmdImportExecute()
{
    if (!fTable || !fTable->DataSet) {
        Message_Dlg("You must choose a table to accept the import before you can import the data.", mtWarning, {mbOK});
        return;
    }
    Report_Not_Built(fIsSysDb ? "The system table import" : "The table import");
}

void TfrmDataEdit::cmdExitExecute()
{
    if (fTable && fTable->DataSet && fTable->DataSet->Active()) {
        try {
            // Settles the record being edited while the window can still stay open. If that fails,
            // the user returns to the grid to correct the input, whereas done() would show the
            // error and close.
            fTable->DataSet->CheckBrowseMode();
        } catch (const std::exception& e) {
            Show_Error(e);
            return;
        }
    }
    done(QDialog::Accepted);
}

void TfrmDataEdit::cmdHelpExecute() { Open_Help_Topic(fTable ? fTable->HelpLink : std::string("Undefined.htm")); }

// ---- editing ----

void TfrmDataEdit::cmdEditPasteExecute() { Paste_Text(QApplication::clipboard()->text().toStdString()); }

void TfrmDataEdit::Paste_Text(const std::string& Text)
{
    if (Text.empty() || !fTable || !fTable->DataSet) return;
    // A tab decides what the text is. "12.5" has none and goes into the cell's editor at the
    // cursor, while "1<tab>2" is taken as table rows.
    if (Text.find('\t') == std::string::npos) {
        if (QLineEdit* e = fGrid->Cell_Editor(true)) e->insert(QString::fromStdString(Text));
        return;
    }
    TDataSet& d = *fTable->DataSet;
    bool append = false;
    // The question is asked only when there are records to lose. An empty table goes straight to
    // the paste with append false.
    if (d.Active() && d.RecordCount() > 0) {
        TTaskDialog task;
        task.Caption = "There are " + std::to_string(d.RecordCount()) + " records in this table";
        task.Title = "What would you like to do with the current contents?";
        task.MainIcon = mtWarning;
        task.CommandLinks = true;
        task.Buttons = {{mrReplace, "&Replace the current contents", ""}, {mrAppend, "&Append to the current contents", ""}};
        task.CommonButtons = {mbCancel};
        task.BatchResult = mrCancel;
        // Any result other than the two link buttons leaves the table as it is.
        if (!task.Execute() || (task.ModalResult != mrReplace && task.ModalResult != mrAppend)) return;
        append = task.ModalResult == mrAppend;
    }
    try {
        Paste_Table_Rows(*fTable, Split_Text_Lines(Text), append);
    } catch (const std::exception& e) {
        Show_Error(e);
    }
}

void TfrmDataEdit::cmdEditDeleteExecute()
{
    QLineEdit* e = fGrid->Cell_Editor(true);
    if (!e) return;
    // With nothing selected, the character right of the cursor is marked first. With the cursor
    // after the "1" of "12.5" the "2" goes and "1.5" is left; at the end of the text nothing is
    // removed.
    if (!e->hasSelectedText()) e->cursorForward(true, 1);
    e->del();
}

void TfrmDataEdit::cmdDataSetDeleteExecute()
{
    if (!fTable || !fTable->DataSet || !fTable->DataSet->Active() || fTable->DataSet->IsEmpty()) return;
    if (Message_Dlg("Delete record?", mtConfirmation, mbYesNo) != mrYes) return;
    TDataSet& d = *fTable->DataSet;
    // The grid's current row and the data set's current record are separate, so the data set is
    // moved to the row the user sees before deleting. Rows run from 0 to ViewRowCount() - 1; with
    // no current cell the row is -1 and the data set stays where it is.
    if (const int row = fGrid->currentIndex().row(); row >= 0 && row < d.ViewRowCount()) d.GotoViewRow(row);
    try {
        d.Delete();
    } catch (const std::exception& e) {
        Show_Error(e);
    }
}

void TfrmDataEdit::cmdRenumberExecute()
{
    if (!fTable) return;
    try {
        Renumber_Sort_Order(*fTable);
    } catch (const std::exception& e) {
        Show_Error(e);
    }
}

void TfrmDataEdit::mmiClearSortClick()
{
    if (!fTable || !fTable->DataSet) return;
    fTable->SetIndexFieldNames("");
    // Clearing the user's sort returns to the table's default order, not to unsorted rows.
    fTable->SetIndexFieldNames(Default_Sort(*fTable));
}

// The member has the same name as the free function that does the work. The leading :: below is
// needed, since a plain call would find this one-argument member and not compile.
void TfrmDataEdit::Set_All_Flags(bool Value)
{
    if (!fTable) return;
    try {
        ::Set_All_Flags(*fTable, Value);
    } catch (const std::exception& e) {
        Show_Error(e);
    }
}

// ---- entry points ----

bool Show_Table_Edit(std::string& Table_Name, TMTableType Kind, bool, TFDConnection* Connection)
{
    // Nobody answers a window in batch mode: the table stays as it is, as on Cancel.
    if (Dialog_Batch_Mode()) return false;
    TfrmDataEdit form(nullptr, Connection);
    TFDConnection* on = Connection ? Connection : (dmf ? &dmf->dmConnection : nullptr);
    // A name with a dot is taken as a file and gets no connection, as does a blank name. So
    // "Tops.tab" is loaded with null and "Tops" on the chosen connection.
    form.Load_Table(Table_Name, Kind, Table_Name.find('.') != std::string::npos || Trim(Table_Name).empty() ? nullptr : on);
    if (form.exec() != QDialog::Accepted) return false;
    // The user may have opened or saved to another table meanwhile, so the caller gets back the
    // name of the one open at the end. On Cancel the name is left unchanged, although done() has
    // saved the table.
    if (form.Table()) Table_Name = form.Table()->SourceTableName();
    return true;
}

void Show_System_Table_Edit(const std::string& Table_Name, TMTableType Kind)
{
    if (Dialog_Batch_Mode()) return;
    TfrmDataEdit form;
    form.Load_System_Table(Table_Name, Kind);
    form.exec();
}

void Register_Table_Editors()
{
    // Starts from the set of dialogs in place and replaces two entries, so that the others are
    // handed back as they were.
    TMenu_Dialogs dialogs = Menu_Dialogs();
    dialogs.Show_Table_Edit = [](std::string& Table_Name, TMTableType Kind) { return Show_Table_Edit(Table_Name, Kind, true); };
    dialogs.Pick_Table_From_List = [](const std::string& Caption, std::string& Table_Name, TMTableType Kind) {
        return Pick_Table_From_List(Caption, Table_Name, Kind);
    };
    Set_Menu_Dialogs(std::move(dialogs));
}
