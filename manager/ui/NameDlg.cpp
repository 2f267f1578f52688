/*
 * Edits a list of data types in a grid bound straight to its dataset. An entry point picks the
 * dataset, Bind shapes the grid for the kind, the modal loop runs, and done applies the close
 * rules before the entry point closes the dataset. Grid row and dataset record follow each other
 * through two signal connections that compare first, so they don't chase one another. Insert,
 * delete, renumber and import work on the dataset; min/max, enabling and disabling write through
 * the connection and need Refresh_List afterwards. Combine uses both routes. Bind has to succeed
 * before the window is shown.
 */
#include "manager/ui/NameDlg.h"

#include "manager/ui/FkDialogs.h"
#include "manager/ui/Grid_Check_Boxes.h"
#include "core/TextHelpers.h"
#include "database/Data_Columns.h"
#include "database/DictData.h"
#include "database/DirPick.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "platform/DataSetModel.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "settings/Color_Helpers.h"
#include "settings/Devavu.h"
#include "settings/Help_Topics.h"
#include "settings/ProjectData.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <map>

namespace {

// A Hidden column still gets its place in the order but isn't shown. A field missing from the
// table is hidden as well, but takes no place.
struct TGrid_Column {
    const char* Field;
    const char* Title;
    bool Hidden;
};

// The grid's columns in order; the text kinds drop Min Value .. Units.
const TGrid_Column kColumns[] = {
    {"Visible", "Visible", false},        {"SortOrder", "Order", false},      {"Name", "Column Name", false},
    {"MinValue", "Min Value", false},     {"MaxValue", "Max Value", false},   {"RangeChecking", "Range Checking", true},
    {"Units", "Units", false},            {"DetectionLimit", "Detection Limit", true}, {"Description", "Description", false},
};

// Swaps field names for readable captions in the horizontal header. Row headers, other roles and
// fields without a title fall through to the base model.
class TNames_Model : public TDataSetModel {
public:
    using TDataSetModel::TDataSetModel;
    // Field name to caption. Bind fills it before the dataset is attached; headerData walks it
    // because Same_Text, not the map's own ordering, decides what matches.
    std::map<std::string, std::string> Titles;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
            if (TField* f = FieldOfColumn(section)) {
                for (const auto& [field, title] : Titles)
                    if (Same_Text(field, f->FieldName())) return QString::fromStdString(title);
            }
        }
        return TDataSetModel::headerData(section, orientation, role);
    }
};

// Recognises a list by its address, not by its contents: another dataset opened on the same table
// gives dttUnknown, as does a closed module.
TDataTrackType Kind_Of_List(const TDataSet& List)
{
    if (!dmf) return dttUnknown;
    const std::pair<const TDataSet*, TDataTrackType> lists[] = {
        {&dmf->qIntervalNames, dttIData}, {&dmf->qITextNames, dttIText}, {&dmf->qPointNames, dttPData},
        {&dmf->qPTextNames, dttPText},    {&dmf->qTmIntervalNames, dttTData}, {&dmf->qTTextNames, dttTText}};
    for (const auto& [l, kind] : lists)
        if (l == &List) return kind;
    return dttUnknown;
}

// Throws instead of returning null, so callers use the result unchecked. Commands that disable the
// window call it inside their try block, which lets them enable the window again.
TFDConnection& Connection()
{
    if (!dmf) throw std::runtime_error("No borehole database is open.");
    return dmf->dmConnection;
}

bool Show_Modal(TdlgName& Window, TDataSet& List, TDataTrackType Kind)
{
    if (!Window.Bind(List, Kind)) return false;
    return Window.exec() == QDialog::Accepted;
}

}  // namespace

TdlgName::TdlgName(QWidget* Parent) : QDialog(Parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* menus = new QMenuBar(this);
    layout->setMenuBar(menus);
    QMenu* file = menus->addMenu("&File");
    QMenu* edit = menus->addMenu("&Edit");
    // Captures the member pointer by value, so the action can run it long after this constructor
    // has returned. The action is returned for callers that add a shortcut or reuse it in the
    // grid's context menu.
    auto command = [this](QMenu* menu, const char* caption, const char* hint, void (TdlgName::*run)()) {
        QAction* a = menu->addAction(caption);
        a->setToolTip(hint);
        a->setStatusTip(hint);
        connect(a, &QAction::triggered, this, [this, run] { (this->*run)(); });
        return a;
    };
    command(file, "Import from Another Project...", "", &TdlgName::mmiImportFromDBExecute);
    file->addSeparator();
    QAction* close = command(file, "Close", "Exit data editor and return to main menu.", &TdlgName::cmdCloseExecute);
    close->setShortcut(QKeySequence("Alt+F4"));
    QAction* insert = command(edit, "Insert a Row", "Insert a new column/type", &TdlgName::cmdInsertRowExecute);
    QAction* remove = command(edit, "Delete a Row", "Delete a column/type", &TdlgName::cmdDeleteRowExecute);
    edit->addSeparator();
    QAction* renumber = command(edit, "Renumber", "Renumber the columns", &TdlgName::cmdRenumberExecute);
    cmdSetMinMax = command(edit, "Set Min/Max Values", "Set Min/Max values from the data", &TdlgName::cmdSetMinMaxExecute);
    command(edit, "Combine Two Types", "", &TdlgName::cmdCombineExecute);
    edit->addSeparator();
    command(edit, "Enable All", "Enable all fields", &TdlgName::cmdEnableAllExecute);
    command(edit, "Disable All", "", &TdlgName::cmdDisableAllExecute);
    command(edit, "Disable Unused Types", "", &TdlgName::cmdDisableUnusedExecute);

    dbgNames = new QTableView(this);
    // With this policy a right click lists the grid's own actions in the order they were added.
    // They are the same objects as in the Edit menu, so both places run the same command.
    dbgNames->setContextMenuPolicy(Qt::ActionsContextMenu);
    dbgNames->addAction(remove);
    dbgNames->addAction(insert);
    dbgNames->addAction(renumber);
    dbgNames->setStyleSheet("QTableView { background-color: #e1ffff; }");
    layout->addWidget(dbgNames);
    fModel = new TNames_Model(this);
    // The dataset-to-grid half of the row link. The other half is connected in Bind, because the
    // grid has no selection model for this list until the model is set.
    connect(fModel, &TDataSetModel::currentRowChanged, this, [this] { Sync_Grid_Row(); });
    // The flag is read at the moment of the click, so Choose_Data_Column can still set it after
    // Bind.
    connect(dbgNames, &QTableView::doubleClicked, this, [this] {
        if (CloseOnDblClick) done(QDialog::Accepted);
    });

    auto* buttons = new QHBoxLayout;
    btnFindMinMax = new QPushButton("Set Min/Max Values", this);
    auto* help = new QPushButton("&Help", this);
    btnOk = new QPushButton("Close", this);
    auto* enable = new QPushButton("Enable All", this);
    auto* disable = new QPushButton("Disable All", this);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in the
    // grid could then set off one of these commands.
    for (QPushButton* b : {btnFindMinMax, help, btnOk, enable, disable}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(btnFindMinMax, &QPushButton::clicked, this, [this] { cmdSetMinMaxExecute(); });
    connect(help, &QPushButton::clicked, this, [this] { Open_Help_Topic(fHelp); });
    connect(btnOk, &QPushButton::clicked, this, [this] { cmdCloseExecute(); });
    connect(enable, &QPushButton::clicked, this, [this] { cmdEnableAllExecute(); });
    connect(disable, &QPushButton::clicked, this, [this] { cmdDisableAllExecute(); });
    resize(720, 420);
}

TdlgName::~TdlgName() = default;

// An unknown kind is refused before any member changes. After that the order matters: the list
// must be open before its fields are looked up, and the model must be attached before columns can
// be hidden or moved.
bool TdlgName::Bind(TDataSet& List, TDataTrackType Kind)
{
    const TData_Column_Kind* k = Data_Column_Kind(Kind);
    if (!k) return false;
    fList = &List;
    fTrackType = Kind;
    fTableName = k->Stem;
    fTrackHappyName = k->Label;
    fHelp = k->Help_Topic;
    setWindowTitle(QString::fromStdString(Data_Columns_Caption(k->Caption_Prefix)));
    const bool data_kind = Is_Data_Value_Kind(Kind);
    // The text kinds have no min/max fields in the grid, so both the menu command and the button
    // disappear for them.
    cmdSetMinMax->setVisible(data_kind);
    btnFindMinMax->setVisible(data_kind);

    if (dmDict) {
        TClientDataSet& sheets = dmDict->cdTabSheet;
        try {
            dmDict->RefreshTable(sheets);
            // Walks the tab sheets for the one belonging to this table and stops at the first
            // match. This moves the current record of the shared dictionary dataset.
            for (sheets.First(); !sheets.Eof(); sheets.Next()) {
                const TField* table = sheets.FindField("TableName");
                const TField* back = sheets.FindField("Background");
                if (table && back && Same_Text(table->AsString(), fTableName)) {
                    const TColor c = Lighten_Color(back->AsInteger());
                    // The colour holds red in its low byte and blue in its third: 0x00804020
                    // becomes rgb(32, 64, 128).
                    dbgNames->setStyleSheet(QString("QTableView { background-color: rgb(%1, %2, %3); }")
                                                .arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF));
                    break;
                }
            }
        } catch (const std::exception&) {
            // Without the dictionary's colours the grid keeps its own.
        }
    }

    if (!List.Active()) List.Open();
    const std::string key = std::string(fTableName) + "TypeId";
    // The position counts from 1, which leaves 0 free to mean that the list has no such key field.
    fTableIdField = List.FindField(key) ? List.Fields().IndexOf(List.FindField(key)) + 1 : 0;
    auto* model = static_cast<TNames_Model*>(fModel);
    model->Titles.clear();
    for (const TGrid_Column& c : kColumns) model->Titles[c.Field] = c.Title;
    fModel->SetDataSet(&List);
    dbgNames->setModel(fModel);
    int visual = 0;
    // Everything is hidden first and the loop below brings back what kColumns names. Fields
    // outside that table, the key among them, therefore stay out of sight.
    for (int col = 0; col < fModel->columnCount(); ++col) dbgNames->setColumnHidden(col, true);
    for (const TGrid_Column& c : kColumns) {
        const std::string f = c.Field;
        if (!data_kind && (f == "MinValue" || f == "MaxValue" || f == "RangeChecking" || f == "Units")) continue;
        TField* field = List.FindField(f);
        if (!field) continue;
        const int col = fModel->ColumnOfField(field);
        if (col < 0) continue;
        dbgNames->setColumnHidden(col, c.Hidden);
        // visual advances just for columns that are placed, so skipped ones leave no gap. With all
        // fields present, Description lands at position 8 for a data kind and at 4 for a text
        // kind. The current visual index is asked for anew because earlier moves shift the
        // remaining sections.
        dbgNames->horizontalHeader()->moveSection(dbgNames->horizontalHeader()->visualIndex(col), visual++);
    }
    List.First();
    // Guards the one-time hooks: connected twice, a title click would sort twice.
    if (!fGridHooked) {
        fGridHooked = true;
        // Qt calls the filter installed last first, so this call has to stay ahead of our own
        // installation for the text keys to reach dbgNamesKeyDown in time.
        Install_Grid_Check_Boxes(*dbgNames);
        // Ours runs before the check boxes' filter.
        dbgNames->installEventFilter(this);
        dbgNames->horizontalHeader()->setSectionsClickable(true);
        connect(dbgNames->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { dbgNamesTitleClick(c); });
    }
    // The grid-to-dataset half of the row link. Rows count from 0 and RecNo from 1, so grid row 0
    // is record 1. The comparison ends the loop when the move came from the dataset in the first
    // place.
    connect(dbgNames->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& now) {
        if (fList && now.isValid() && fList->RecNo() != now.row() + 1) fList->SetRecNo(now.row() + 1);
    });
    Sync_Grid_Row();
    return true;
}

// Puts the grid on the dataset's record, in the Name column or in column 0 when there is none. If
// the row is already right the current cell keeps its column, and a RecNo of 0 leaves the grid
// alone.
void TdlgName::Sync_Grid_Row()
{
    if (!fList || !fList->Active()) return;
    const TField* name = fList->FindField("Name");
    const int col = name ? fModel->ColumnOfField(name) : 0;
    const int row = fList->RecNo() - 1;
    if (row >= 0 && dbgNames->currentIndex().row() != row) dbgNames->setCurrentIndex(fModel->index(row, col < 0 ? 0 : col));
}

// Returning true keeps the key from the view, which would otherwise act on it a second time. Keys
// that were not taken go on as usual.
bool TdlgName::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == dbgNames && Event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(Event);
        if (dbgNamesKeyDown(key->key(), key->modifiers())) return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

bool TdlgName::dbgNamesKeyDown(int Key, Qt::KeyboardModifiers Modifiers)
{
    const bool ctrl = Modifiers & Qt::ControlModifier;
    // Delete counts as a text key just without Ctrl; Ctrl+Delete is left to the grid.
    const bool text_key = (Key == Qt::Key_Delete && !ctrl) || (ctrl && (Key == Qt::Key_C || Key == Qt::Key_X || Key == Qt::Key_V));
    if (!text_key) return false;
    auto editor = [this]() -> QLineEdit* {
        // A closed editor is hidden before it goes.
        for (QLineEdit* e : dbgNames->viewport()->findChildren<QLineEdit*>())
            if (!e->isHidden()) return e;
        return nullptr;
    };
    QLineEdit* e = editor();
    if (!e) {
        const QModelIndex i = dbgNames->currentIndex();
        if (!i.isValid()) return false;
        // edit opens the cell's editor, which is then searched for again. A cell that yields no
        // line edit leaves the key untaken.
        dbgNames->edit(i);
        e = editor();
        if (!e) return false;
        e->selectAll();
    }
    // Without a selection the key works on the one character after the cursor: in "abcd" with the
    // cursor behind "b", Delete leaves "abd" and Ctrl+C copies "c".
    if (!e->hasSelectedText()) e->setSelection(e->cursorPosition(), 1);
    switch (Key) {
    case Qt::Key_Delete: e->del(); break;
    case Qt::Key_C: e->copy(); break;
    case Qt::Key_X: e->cut(); break;
    default: e->paste(); break;
    }
    return true;
}

// Column is the header's logical index, so the moves made in Bind don't disturb the lookup of the
// field.
void TdlgName::dbgNamesTitleClick(int Column)
{
    if (!fList || !fList->Active()) return;
    const TField* f = fModel->FieldOfColumn(Column);
    if (!f) return;
    // Stands before the try block: if it throws, the exception goes to the caller and the sort
    // order has not been touched.
    fList->CheckBrowseMode();
    const std::string before = fList->IndexFieldNames();
    try {
        fList->SetIndexFieldNames(f->FieldName());
    } catch (const std::exception&) {
        try {
            fList->SetIndexFieldNames(before);
        } catch (const std::exception&) {
            // The old order went with the refusal; the list stays as the engine left it.
        }
    }
    // A new order can give the same record another row number, so the grid has to follow it.
    Sync_Grid_Row();
}

// Bind builds the same name for fTableIdField; the two must be changed together.
std::string TdlgName::Key_Field() const { return fTableName + "TypeId"; }

std::string TdlgName::Current_Name() const
{
    if (!fList || !fList->Active() || fList->IsEmpty()) return {};
    const TField* f = fList->FindField("Name");
    return f ? f->AsString() : std::string();
}

// The Close button, a choosing double click, Escape and the close box all end up here, which makes
// it the one place for the close rules. An exception from them leaves before QDialog::done, so the
// dialog isn't ended.
void TdlgName::done(int Result)
{
    if (fList) Close_Data_Column_List(*fList);
    QDialog::done(Result);
}

// For commands that changed the table through the connection, behind the dataset's back; until the
// reread the grid shows the old values.
void TdlgName::Refresh_List()
{
    if (fList && fList->Active()) fList->Refresh();
}

void TdlgName::cmdInsertRowExecute()
{
    if (fList) fList->Insert();
}

void TdlgName::cmdDeleteRowExecute()
{
    if (fList && fList->Active() && !fList->IsEmpty()) fList->Delete();
}

// Renumbering goes through the list itself, so no reread follows, just the row link.
void TdlgName::cmdRenumberExecute()
{
    if (!fList) return;
    Renumber_Data_Columns(*fList, Key_Field());
    Sync_Grid_Row();
}

void TdlgName::cmdSetMinMaxExecute()
{
    // Checked here too because the method is public and can be called without the hidden menu
    // command or button.
    if (!Is_Data_Value_Kind(fTrackType)) return;
    setEnabled(false);
    try {
        Fill_Data_Column_Min_Max(Connection(), fTrackType);
    } catch (...) {
        // The window must be usable again on the failing path as well, or the modal dialog would
        // stay disabled. The reread is skipped then, since the exception goes on to the caller.
        setEnabled(true);
        throw;
    }
    setEnabled(true);
    Refresh_List();
}

void TdlgName::Set_All_Visible(bool Visible)
{
    Switch_All_Data_Columns(Connection(), fTrackType, Visible);
    Refresh_List();
}

void TdlgName::cmdDisableUnusedExecute()
{
    setEnabled(false);
    try {
        Disable_Unused_Data_Columns(Connection(), fTrackType);
    } catch (...) {
        setEnabled(true);
        throw;
    }
    setEnabled(true);
    Refresh_List();
}

// Merges the current type into another one of the same kind: count the affected rows, let the user
// pick the target, ask once more, move the rows, then delete the current type.
void TdlgName::cmdCombineExecute()
{
    if (!fList || !fList->Active() || fList->IsEmpty()) return;
    const TField* key = fList->FindField(Key_Field());
    if (!key) return;
    // Id and name are taken before the dialog opens, and the modal dialog keeps the list on this
    // row until the delete at the end.
    const int id = key->AsInteger();
    const std::string name = Current_Name();
    TFDConnection& conn = Connection();
    const int count = Count_Data_Column_Rows(conn, fTrackType, id);
    TdlgFkCombine form(this);
    form.setWindowTitle(QString::fromStdString(Combine_Caption(name)));
    form.lblWarning->setText(QString::fromStdString(Combine_Warning(count, fTrackHappyName, name)));
    form.lblChange->setText(QString::fromStdString(Combine_Change_Text(name)));
    // Each entry carries the other type's id as item data, so the target is found by id and the
    // text serves for display and the confirmation.
    for (const auto& [other, other_name] : Combine_Choices(conn, fTrackType, id))
        form.cbxNewValue->addItem(QString::fromStdString(other_name), other);
    if (form.cbxNewValue->count() > 0) form.cbxNewValue->setCurrentIndex(0);
    // The index is -1 when there was no other type to offer, and accepting the empty dialog then
    // does nothing.
    if (form.exec() != QDialog::Accepted || form.cbxNewValue->currentIndex() < 0) return;
    const std::string into = form.cbxNewValue->currentText().toStdString();
    if (Message_Dlg(Combine_Confirmation(name, into), mtConfirmation, {mbYes, mbCancel}) != mrYes) return;
    Combine_Data_Column_Rows(conn, fTrackType, id, form.cbxNewValue->currentData().toInt());
    // Comes last on purpose: if moving the rows throws, the type they still refer to is kept.
    // Merging id 4 into id 7 passes 4 and 7, then deletes the row of 4.
    fList->Delete();
}

void TdlgName::mmiImportFromDBExecute()
{
    if (!fList) return;
    // The folder dialog starts at the open project's folder, or at no folder without a project.
    std::string folder = Project ? Project->Folder() : std::string();
    if (!Select_Folder_Dialog("", folder, false, false) || folder.empty()) return;
    std::string error;
    if (!Import_Data_Columns(*fList, fTrackType, folder, windowTitle().toStdString(), error)) {
        Devavu_Error_Or_Log(error);
    }
    // Runs after a failed import too, since the import works on the list itself and may have moved
    // its current record.
    Sync_Grid_Row();
}

bool Choose_Data_Column(TDataTrackType TrackType, std::string& Name)
{
    if (!dmf) return false;
    TDataSet* list = dmf->TrackNames(TrackType);
    if (!list) return false;
    TdlgName window;
    // Name is both input and output, so the wanted name is copied before the clearing that makes a
    // cancelled window return an empty one.
    const std::string wanted = Name;
    bool ok = false;
    Name.clear();
    if (window.Bind(*list, TrackType)) {
        if (!wanted.empty()) {
            // Has to follow Bind, which goes to the first row. An unknown name starts at the first
            // row but still counts as choosing.
            if (!list->Locate("Name", TVariant(wanted), loCaseInsensitive)) list->First();
            window.CloseOnDblClick = true;
        }
        const bool accepted = window.exec() == QDialog::Accepted;
        // With no wanted name the window is a plain editor, and even its Close button gives false.
        // When choosing from an empty list, OK gives true with an empty name.
        if (accepted && window.CloseOnDblClick) {
            Name = window.Current_Name();
            ok = true;
        }
    }
    // Waits until the name has been read, because Current_Name returns nothing from a closed list.
    list->Close();
    return ok;
}

// The list is closed in either case, also when it is none of the six and no window appeared.
void Edit_Data_Columns(TDataSet& List)
{
    const TDataTrackType kind = Kind_Of_List(List);
    if (kind != dttUnknown) {
        TdlgName window;
        Show_Modal(window, List, kind);
    }
    List.Close();
}

void Add_Data_Column(const std::string& Stem, const std::string& Name, const std::string& Description,
                     const std::string& Units, bool ShowEditor)
{
    const TDataTrackType kind = Data_Column_Kind_Of_Stem(Stem);
    if (kind == dttUnknown || !dmf) return;
    TDataSet* list = dmf->TrackNames(kind);
    if (!list) return;
    // Remembered so that a list the caller had open stays open when no editor is shown.
    const bool was_open = list->Active();
    if (!was_open) list->Open();
    // A type that already exists is left untouched; the given description and units are not
    // written to it.
    if (!list->Locate("Name", TVariant(Name), loCaseInsensitive)) {
        list->Append();
        list->FieldByName("Name").SetAsString(Name);
        // Description and Units are optional fields and are skipped where the list lacks them,
        // while Name is required.
        if (TField* d = list->FindField("Description")) d->SetAsString(Description);
        if (TField* u = list->FindField("Units")) u->SetAsString(Units);
        list->Post();
    }
    // The editor path ends with the list closed even if it was open on entry, because
    // Edit_Data_Columns closes it.
    if (ShowEditor) Edit_Data_Columns(*list);
    else if (!was_open) list->Close();
}
