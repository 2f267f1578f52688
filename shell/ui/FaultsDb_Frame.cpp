/*
 * Shows the Fault table as an editable grid with a bar of commands. The model holds a copy of all
 * rows in memory; a cell edit goes to the database first and into that copy only when the update
 * succeeded. Commands that act on many faults go through the shared Faults object or straight to
 * the database, so they reload the model afterwards. The frame decides which columns exist, from
 * the dictionary and the saved layout, and the model keeps those the table really has. Initialize
 * needs a connected database and does nothing before that, so it has to run again once a project
 * is open.
 */
#include "shell/ui/FaultsDb_Frame.h"

#include "commands/ui/Popup_Builder.h"
#include "core/TextHelpers.h"
#include "database/DictData.h"
#include "database/VnDmF.h"
#include "platform/DbErrors.h"
#include "platform/Dialogs.h"
#include "platform/FDConnection.h"
#include "platform/FDQuery.h"
#include "platform/SQLPreprocessor.h"
#include "plot2d/ui/Item_Dialogs.h"
#include "gridding/Faults.h"
#include "settings/Color_Helpers.h"
#include "settings/Logger.h"

#include <QColor>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The stored colour (0x00BBGGRR) as Qt's.
QColor Qt_Color(int Value)
{
    // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. A negative value
    // is drawn as black.
    const unsigned v = static_cast<unsigned>(std::max(Value, 0));
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

bool Is_Color_Field(const std::string& Name)
{
    return Same_Text(Name, "LineColor") || Same_Text(Name, "FillColor") || Same_Text(Name, "SymbolColor");
}

void Show_Edit_Error(const std::string& Text)
{
    TTaskDialog d;
    d.Caption = "Faults Edit Error: ";
    d.Title = "Faults Edit Error: ";
    d.Text = Text;
    d.MainIcon = mtError;
    d.CommonButtons = {mbOK};
    d.Execute();
}

}  // namespace

// ======================================================================== the rows

bool TFaults_Model::Load(TFDConnection& Connection, const std::vector<TFault_Column>& Columns)
{
    // Both ends of the reset must be reached, so a failing query is caught between them and the
    // views are told of the new state in either case. Columns must not be the model's own list,
    // since that is cleared here before Columns is read.
    beginResetModel();
    connection_ = &Connection;
    columns_.clear();
    fields_.clear();
    rows_.clear();
    bool ok = true;
    try {
        std::unique_ptr<TDataSet> rows;
        Connection.ExecSQL("SELECT * FROM {id Fault} ORDER BY {id FaultId}", rows);
        for (int i = 0; i < rows->FieldCount(); ++i) fields_.push_back(rows->Fields()[i].FieldName());
        for (rows->First(); !rows->Eof(); rows->Next()) {
            std::vector<TVariant> row;
            for (int i = 0; i < rows->FieldCount(); ++i) row.push_back(rows->Fields()[i].Value());
            rows_.push_back(std::move(row));
        }
        // The columns are filled last and only with fields the query returned, so a column of the
        // dictionary that this table lacks is dropped. After a failed query the column list stays
        // empty.
        for (const TFault_Column& c : Columns)
            if (std::any_of(fields_.begin(), fields_.end(), [&](const std::string& f) { return Same_Text(f, c.FieldName); }))
                columns_.push_back(c);
    } catch (const std::exception&) {
        ok = false;
    }
    endResetModel();
    return ok;
}

// Position among the shown columns, which is not the position in fields_; -1 when the field has no
// column.
int TFaults_Model::Column_Of(const std::string& FieldName) const
{
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (Same_Text(columns_[i].FieldName, FieldName)) return static_cast<int>(i);
    return -1;
}

// Searches all fields of the table, not just the columns, so the line delegate and the dialogs can
// read LineWidth or LineColor even when no column shows them. A bad row or an unknown field gives
// an empty variant.
TVariant TFaults_Model::Value(int Row, const std::string& FieldName) const
{
    if (Row < 0 || Row >= rowCount()) return TVariant();
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (Same_Text(fields_[i], FieldName)) return rows_[static_cast<std::size_t>(Row)][i];
    return TVariant();
}

QVariant TFaults_Model::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid()) return {};
    const std::string& field = columns_[static_cast<std::size_t>(Index.column())].FieldName;
    const TVariant v = Value(Index.row(), field);
    if (Same_Text(field, "Is2D")) {
        if (Role == Qt::DisplayRole) return v.IsNull() ? QString() : QString(v.AsBoolean() ? " 2D" : " 3D");
        return {};
    }
    if (Same_Text(field, "Enabled")) {
        if (Role == Qt::CheckStateRole) return v.AsBoolean() ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    // A colour appears as a swatch through the decoration role, and its number is held back from
    // the display role. The edit role still falls through to the text below, and a null colour
    // shows as an empty cell.
    if (Is_Color_Field(field) && !v.IsNull()) {
        if (Role == Qt::DecorationRole) return Qt_Color(v.AsInteger());
        if (Role == Qt::DisplayRole) return {};
    }
    if (Role == Qt::DisplayRole || Role == Qt::EditRole) return v.IsNull() ? QString() : QString::fromStdString(v.AsString());
    return {};
}

QVariant TFaults_Model::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 || Section >= columnCount()) return {};
    return QString::fromStdString(columns_[static_cast<std::size_t>(Section)].Caption);
}

Qt::ItemFlags TFaults_Model::flags(const QModelIndex& Index) const
{
    if (!Index.isValid()) return Qt::NoItemFlags;
    const std::string& field = columns_[static_cast<std::size_t>(Index.column())].FieldName;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // FaultId is the key that Store updates by, so it cannot be edited in the grid; Is2D is
    // read-only too.
    if (Same_Text(field, "FaultId") || Same_Text(field, "Is2D")) return f;
    // Enabled changes through its check box alone and never opens a text editor.
    if (Same_Text(field, "Enabled")) return f | Qt::ItemIsUserCheckable;
    return f | Qt::ItemIsEditable;
}

bool TFaults_Model::Has_Field(const std::string& FieldName) const
{
    return std::any_of(fields_.begin(), fields_.end(), [&](const std::string& f) { return Same_Text(f, FieldName); });
}

// Writes one field of one fault. The database comes first, so when the update is refused the grid
// keeps the old value, the message goes to Edit_Error or else to the dialog above, and the caller
// gets false.
bool TFaults_Model::Store(int Row, const std::string& FieldName, const TVariant& Value)
{
    if (!connection_ || Row < 0 || Row >= rowCount()) return false;
    try {
        // A field name cannot be bound as a parameter, so it is put into the statement as an
        // identifier macro; the value and the fault's id are bound.
        connection_->ExecSQL("UPDATE {id Fault} SET " + Id_Macro(FieldName) + " = :V WHERE {id FaultId} = :Id",
                             {Value, TVariant(Fault_Id(Row))});
    } catch (const EFDDBEngineException& e) {
        (Edit_Error ? Edit_Error : Show_Edit_Error)(Fault_Edit_Error_Text(e.what(), e.Kind == ekUKViolated));
        return false;
    } catch (const std::exception& e) {
        (Edit_Error ? Edit_Error : Show_Edit_Error)(Fault_Edit_Error_Text(e.what(), false));
        return false;
    }
    // The copy is updated even for a field without a column, because Value may be asked for it;
    // only the change signal needs a column.
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (Same_Text(fields_[i], FieldName)) rows_[static_cast<std::size_t>(Row)][i] = Value;
    const int column = Column_Of(FieldName);
    if (column >= 0) emit dataChanged(index(Row, column), index(Row, column));
    return true;
}

bool TFaults_Model::setData(const QModelIndex& Index, const QVariant& Value, int Role)
{
    if (!Index.isValid()) return false;
    const std::string field = columns_[static_cast<std::size_t>(Index.column())].FieldName;
    TVariant v;
    if (Role == Qt::CheckStateRole && Same_Text(field, "Enabled")) {
        // Only the full Checked state counts as enabled; a partly checked state would store false.
        v = TVariant(Value.toInt() == Qt::Checked);
    } else if (Role == Qt::EditRole) {
        // Surrounding blanks are trimmed, so a cell holding only blanks counts as cleared. A
        // cleared GValue stores the marker Fault_No_G_Value, while any other cleared field stores
        // the empty variant v started with.
        const std::string text = Trim(Value.toString().toStdString());
        if (Same_Text(field, "GValue"))
            v = text.empty() ? TVariant(Fault_No_G_Value) : TVariant(Value.toString().toDouble());
        else if (!text.empty())
            v = TVariant(text);
    } else {
        return false;
    }
    return Store(Index.row(), field, v);
}

void TFault_Line_Delegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    // The invalid index makes the base class paint the cell's background and selection without its
    // text, so the style number does not show behind the sample line.
    QStyledItemDelegate::paint(Painter, Option, QModelIndex());
    const TVariant style = model_->Value(Index.row(), "LineStyle");
    if (style.IsNull()) return;
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine,
                                          Qt::NoPen};
    // The clamp keeps the index inside the table of six pens: a stored 7 becomes 5, which draws
    // nothing.
    const int s = std::clamp(style.AsInteger(), 0, 5);
    QPen pen(Qt_Color(model_->Value(Index.row(), "LineColor").AsInteger()));
    pen.setStyle(styles[s]);
    // A width below 1 is drawn as 1 and one above 6 as 6, so that the sample fits the row; the
    // stored width is untouched.
    pen.setWidth(std::clamp(model_->Value(Index.row(), "LineWidth").AsInteger(), 1, 6));
    // The view uses the same painter for the other cells, so the pen is put back after the line.
    Painter->save();
    Painter->setPen(pen);
    const QRect r = Option.rect.adjusted(4, 0, -4, 0);
    Painter->drawLine(r.left(), r.center().y(), r.right(), r.center().y());
    Painter->restore();
}

// ======================================================================== the pane

TFaultsDb_Frame::TFaultsDb_Frame(QWidget* Parent, TFDConnection* Connection, TdmDict* Dict)
    : QWidget(Parent), connection_(Connection), dict_(Dict)
{
    setObjectName("FAULTS");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QWidget(this);
    bar->setObjectName("Speedbar_Panel");
    auto* column = new QVBoxLayout(bar);
    column->setContentsMargins(2, 2, 2, 2);
    // Makes a button, adds it to the bar and to Buttons, and returns it for its connections.
    // Buttons therefore has the order of the calls, from top to bottom.
    auto button = [&](const char* name, const char* caption, const char* hint) {
        auto* b = new QToolButton(bar);
        b->setObjectName(name);
        b->setText(caption);
        b->setToolTip(hint);
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        column->addWidget(b);
        Buttons.push_back(b);
        return b;
    };
    // The fault commands come from the catalogue's menu of each button, built on its first click.
    for (const auto& [name, caption, hint] :
         {std::tuple{"Fault_Display_Button", "Display", "Display faults as maps and 3D diagrams."},
          std::tuple{"Fault_Import_Button", "Import", "Import faults information from other formats."},
          std::tuple{"Fault_Export_Button", "Export", "Export fault table to other formats."}}) {
        QToolButton* b = button(name, caption, hint);
        b->setPopupMode(QToolButton::InstantPopup);
        connect(b, &QToolButton::clicked, this, [b] {
            // From the second click on the button has its menu and InstantPopup opens it without
            // help.
            if (b->menu()) return;
            Show_Popup_Builder_Menu(b, nullptr, 0);
            // The first click came before there was a menu, so the menu is opened by a queued call
            // once this handler has returned. A hidden button gets its menu but does not pop it
            // up.
            if (b->menu() && b->isVisible()) QMetaObject::invokeMethod(b, &QToolButton::showMenu, Qt::QueuedConnection);
        });
    }
    QToolButton* enable = button("Fault_Enable_Button", "Enable", "Enable (check) all faults.");
    enable->setPopupMode(QToolButton::InstantPopup);
    auto* enable_menu = new QMenu(enable);
    connect(enable_menu->addAction("Enable All"), &QAction::triggered, this, [this] { cmdEnableAllExecute(); });
    connect(enable_menu->addAction("Enable Group"), &QAction::triggered, this, [this] { cmdEnableGroupExecute(); });
    enable->setMenu(enable_menu);
    QToolButton* disable = button("Fault_Disable_Button", "Disable", "Disable (uncheck) all faults.");
    disable->setPopupMode(QToolButton::InstantPopup);
    auto* disable_menu = new QMenu(disable);
    connect(disable_menu->addAction("Disable All"), &QAction::triggered, this, [this] { cmdDisableAllExecute(); });
    connect(disable_menu->addAction("Disable Group"), &QAction::triggered, this, [this] { cmdDisableGroupExecute(); });
    disable->setMenu(disable_menu);
    connect(button("Erase_Disabled_Button", "Erase", "Erase all disabled faults."), &QToolButton::clicked, this,
            [this] { cmdEraseDisabledExecute(); });
    connect(button("Optimize_Button", "Optimize", "Optimize column widths."), &QToolButton::clicked, this,
            [this] { cmdResetTabColumnsExecute(); });
    connect(button("Edit_Fault_Button", "Edit", "Edit properties for highlighted fault."), &QToolButton::clicked, this,
            [this] { cmdEditFaultExecute(); });
    column->addStretch(1);
    row->addWidget(bar);

    Grid = new QTableView(this);
    Grid->setObjectName("Grid");
    model_ = new TFaults_Model(this);
    Grid->setModel(model_);
    // Double click is left out of the triggers because Edit_Cell handles it: colours and line
    // styles get a dialog there, and other editable cells the usual editor.
    Grid->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    connect(Grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { Edit_Cell(i); });
    // With this policy the actions added to the grid are its context menu, and adding Delete to
    // the grid is also what makes its key work there.
    Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* del = new QAction("Delete", Grid);
    del->setShortcut(QKeySequence::Delete);
    connect(del, &QAction::triggered, this, [this] { Delete_Current_Fault(); });
    Grid->addAction(del);
    auto* reset = new QAction("Reset Tab Columns", Grid);
    connect(reset, &QAction::triggered, this, [this] { cmdResetTabColumnsExecute(); });
    Grid->addAction(reset);
    row->addWidget(Grid, 1);
}

TFaultsDb_Frame::~TFaultsDb_Frame()
{
    // The shared pointer is cleared only while it still points to this frame's object; one set by
    // someone else is left alone. It is cleared before the delete so that it never points to a
    // freed object.
    if (own_faults_ && Faults == own_faults_) Faults = nullptr;
    delete own_faults_;
}

TFDConnection* TFaultsDb_Frame::Connection() const
{
    // A connection given to the constructor wins over the program's own; Dict chooses in the same
    // way.
    if (connection_) return connection_;
    return dmf ? &dmf->dmConnection : nullptr;
}

bool TFaultsDb_Frame::Has_Project_Database() const
{
    TFDConnection* c = Connection();
    return c && c->Connected();
}

TdmDict* TFaultsDb_Frame::Dict() const { return dict_ ? dict_ : dmDict; }

void TFaultsDb_Frame::Initialize()
{
    TFDConnection* c = Connection();
    if (!c || !c->Connected()) return;  // no project open yet
    // An existing Faults object is used as it is. Only one made here is noted in own_faults_, and
    // the destructor deletes just that one.
    if (!Faults) Faults = own_faults_ = new TFaults(c);
    SetTableName("Fault");
}

void TFaultsDb_Frame::SetTableName(const std::string& Value)
{
    fTableName = Value;
    Build_Columns(false);
}

// Works out the columns, loads the rows, then sets up the grid. Reset is handed to
// Build_Fault_Columns together with the saved layout; opening passes false and the Optimize
// command true.
void TFaultsDb_Frame::Build_Columns(bool Reset)
{
    TFDConnection* c = Connection();
    std::vector<TFault_Column> saved;
    std::vector<TFault_Field> fields;
    // A failing read is only logged. What was read before it is kept, and the fallback below
    // applies if no column comes out.
    if (TdmDict* d = Dict()) {
        try {
            saved = Read_Saved_Tab_Columns(*d, fTableName);
            fields = Read_Fault_Fields(*d, fTableName);
        } catch (const std::exception& e) {
            Current_Logger->Add(std::string("Warning: ") + e.what());
        }
    }
    columns_ = Build_Fault_Columns(saved, fields, Reset);
    if (columns_.empty())  // no dictionary: the columns of the rows themselves
        for (const char* f : {"FaultId", "Name", "Enabled", "Is2D", "FaultGroup", "GValue", "Comment"})
            columns_.push_back({f, f, 64, true});
    if (!c || !model_->Load(*c, columns_)) {
        ++errorcnt;
        Current_Logger->Add("Warning: Could not open the Fault table. You will need to manually add it.");
        return;
    }
    // The loop goes over the model's columns and not columns_: Load may have dropped some, and the
    // grid's column numbers follow the model.
    for (int i = 0; i < model_->columnCount(); ++i) {
        const TFault_Column& col = model_->Columns()[static_cast<std::size_t>(i)];
        // A null delegate takes away one left by an earlier build, when LineStyle stood in another
        // place.
        Grid->setItemDelegateForColumn(i, Same_Text(col.FieldName, "LineStyle")
                                              ? new TFault_Line_Delegate(model_, Grid)
                                              : nullptr);
        Grid->setColumnWidth(i, col.Width);
        Grid->setColumnHidden(i, !col.Visible);
    }
}

// Reloads the rows with the columns already worked out. The reset clears the grid's current cell,
// so callers that want to keep it must note it first.
void TFaultsDb_Frame::Refresh_List()
{
    if (TFDConnection* c = Connection()) model_->Load(*c, columns_);
}

void TFaultsDb_Frame::UpdateOnOpenDatabase()
{
    TFDConnection* c = Connection();
    if (!c || !model_->Load(*c, columns_))
        Current_Logger->Add("Warning: Could not open the Fault table. You will need to manually add it!");
    // The segments are dropped even when the table could not be loaded, so none from before remain
    // in memory.
    if (Faults) Faults->Segments.clear();
}

void TFaultsDb_Frame::cmdResetTabColumnsExecute() { Build_Columns(true); }

// The update bypasses the model, so the reload is what makes the new check marks appear.
void TFaultsDb_Frame::Set_All(bool Enabled)
{
    if (!Faults) return;
    Faults->UpdateAll(Enabled);
    Refresh_List();
}

void TFaultsDb_Frame::Set_Group(bool Enabled)
{
    TFDConnection* c = Connection();
    if (!Faults || !c) return;
    TfrmFaultGroup dialog(this, *c, Enabled ? " to Enable" : " to Disable");
    // Without groups Choose says so and answers false.
    const bool ok = dialog.Groups().empty() || !Run_Group_Dialog ? dialog.Choose() : Run_Group_Dialog(dialog);
    if (!ok) return;
    TFault_Group_Match match;
    std::vector<std::string> values;
    // Turns the page used, the ticked groups and the pattern into a match with its values; a false
    // answer ends the command with nothing changed.
    if (!Fault_Group_Condition(dialog.GroupBy, dialog.Ticked(), dialog.Pattern(), match, values)) return;
    Faults->UpdateGroup(Enabled, match, values);
    Refresh_List();
}

void TFaultsDb_Frame::cmdEraseDisabledExecute()
{
    if (!Faults || model_->rowCount() == 0) return;
    const QModelIndex current = Grid->currentIndex();
    // The fault is remembered by name because erasing shifts the row numbers: with A, B and C, of
    // which B is disabled, C moves from row 2 to row 1.
    const std::string name = current.isValid() ? model_->Value(current.row(), "Name").AsString() : std::string();
    int disabled = 0;
    for (int r = 0; r < model_->rowCount(); ++r) disabled += model_->Value(r, "Enabled").AsBoolean() ? 0 : 1;
    if (disabled == 0) {
        Message_Dlg(No_Disabled_Faults_Text, mtInformation, {mbOK});
        return;
    }
    if (Message_Dlg(Erase_Disabled_Question(disabled), mtWarning, {mbYes, mbNo}, mrNo) != mrYes) return;
    Faults->Delete_Disabled_Faults();
    Refresh_List();
    // Row 0 is taken when the remembered fault was itself erased. If several rows share the name,
    // the last one wins.
    int row = 0;
    for (int r = 0; r < model_->rowCount(); ++r)
        if (Same_Text(model_->Value(r, "Name").AsString(), name)) row = r;
    // Without a current cell the column is -1, which the maximum turns into the first column.
    if (model_->rowCount() > 0) Grid->setCurrentIndex(model_->index(row, std::max(current.column(), 0)));
}

void TFaultsDb_Frame::cmdEditFaultExecute()
{
    TFDConnection* c = Connection();
    const QModelIndex current = Grid->currentIndex();
    if (!c || !current.isValid()) return;
    try {
        TFDQuery q(c);
        q.SetSQL("SELECT * FROM {id Fault}");
        q.Open();
        // The query has its own cursor, so it must be placed on the fault by id before the editor
        // gets it. If the fault is no longer in the table, nothing opens.
        if (!q.Locate("FaultId", TVariant(model_->Fault_Id(current.row())))) return;
        Edit_Fault_Row(q);
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Error: ") + e.what());
    }
    Refresh_List();
    // The index is stale after the reload, but its row and column remain plain numbers and are
    // used to build a new one.
    if (model_->rowCount() > current.row()) Grid->setCurrentIndex(model_->index(current.row(), current.column()));
}

void TFaultsDb_Frame::Delete_Current_Fault()
{
    TFDConnection* c = Connection();
    const QModelIndex current = Grid->currentIndex();
    if (!c || !current.isValid()) return;
    const std::string name = model_->Value(current.row(), "Name").AsString();
    // The last argument makes No the default button, and any answer but Yes keeps the fault.
    if (Message_Dlg(Delete_Fault_Question(name), mtWarning, {mbYes, mbNo}, mrNo) != mrYes) return;
    try {
        Delete_Fault_With_Geometry(*c, model_->Fault_Id(current.row()));
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Error: The fault \"") + name + "\" was not deleted: " + e.what());
    }
    // Reloads after a failure as well, so the grid shows what the database really holds.
    Refresh_List();
}

void TFaultsDb_Frame::Edit_Cell(const QModelIndex& Index)
{
    if (!Index.isValid()) return;
    const std::string field = model_->Columns()[static_cast<std::size_t>(Index.column())].FieldName;
    const int row = Index.row();
    if (Is_Color_Field(field)) {
        // A negative stored colour starts the picker at 0. The picker changes the variable, which
        // is stored only when it answers true.
        TColor color = std::max(model_->Value(row, field).AsInteger(), 0);
        if (Choose_Color_Var(color)) model_->Store(row, field, TVariant(color));
        return;
    }
    if (Same_Text(field, "LineStyle")) {
        if (!Item_Dialogs().Edit_Line_Type) return;
        // The wave amplitude is optional in the table; without that field the dialog starts at 0
        // and the result is not written.
        const bool wavy = model_->Has_Field("LineWavAmp");
        LType line{};
        if (model_->Value(row, "LineStyle").IsNull()) {
            // A fault without a style starts from a solid line of colour 0 and width 1.
            line.SetLine(0, 1, psSolid, 0);
        } else {
            line.SetLine(model_->Value(row, "LineColor").AsInteger(), model_->Value(row, "LineWidth").AsInteger(),
                         static_cast<TPenStyle>(std::clamp(model_->Value(row, "LineStyle").AsInteger(), 0, 8)),
                         wavy ? model_->Value(row, "LineWavAmp").AsFloat() : 0.0);
        }
        if (!Item_Dialogs().Edit_Line_Type(line)) return;
        // Each field is an update of its own. The chain stops at the first refusal, so the user
        // sees one error and not one per field; fields stored before it keep their new values.
        if (!model_->Store(row, "LineStyle", TVariant(static_cast<int>(line.Style)))) return;
        if (!model_->Store(row, "LineWidth", TVariant(line.Width))) return;
        if (!model_->Store(row, "LineColor", TVariant(line.Color))) return;
        if (wavy) model_->Store(row, "LineWavAmp", TVariant(line.WavAmp));
        return;
    }
    // FaultId, Is2D and Enabled lack this flag, so a double click on them opens no editor.
    if (model_->flags(Index) & Qt::ItemIsEditable) Grid->edit(Index);
}

// ======================================================================== the group dialog

TfrmFaultGroup::TfrmFaultGroup(QWidget* Parent, TFDConnection& Connection, const std::string& Caption_Suffix)
    : QDialog(Parent)
{
    setWindowTitle(QString::fromStdString("Select Fault Groups" + Caption_Suffix));
    auto* column = new QVBoxLayout(this);
    Pages = new QTabWidget(this);
    lbGroups = new QListWidget(Pages);
    lbGroups->setObjectName("lbGroups");
    Pages->addTab(lbGroups, "Select a Group");
    auto* by_pattern = new QWidget(Pages);
    auto* p = new QVBoxLayout(by_pattern);
    p->addWidget(new QLabel("Pattern", by_pattern));
    edtPattern = new QLineEdit(by_pattern);
    edtPattern->setObjectName("edtPattern");
    p->addWidget(edtPattern);
    auto* note = new QLabel(
        "Match text values against a pattern using wildcards. The percent sign '%' matches any sequence of zero or "
        "more characters. The underscore '_'  represents a single  character. These symbols can be used in "
        "combinations.",
        by_pattern);
    note->setWordWrap(true);
    p->addWidget(note);
    p->addStretch(1);
    Pages->addTab(by_pattern, "Select by Pattern");
    column->addWidget(Pages);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    // GroupBy follows the visible page, 1 for the pattern and 0 for the list, and tells
    // Set_Group's condition which input counts.
    connect(Pages, &QTabWidget::currentChanged, this, [this](int i) { GroupBy = i == 1 ? 1 : 0; });

    std::unique_ptr<TDataSet> rows;
    Connection.ExecSQL("SELECT DISTINCT {id FaultGroup} FROM {id Fault} ORDER BY {id FaultGroup}", rows);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const TVariant v = rows->Fields()[0].Value();
        // Faults without a group come back as one null row, which gets no entry; a table with only
        // such faults leaves the list empty.
        if (v.IsNull()) continue;
        groups_.push_back(v.AsString());
        auto* item = new QListWidgetItem(QString::fromStdString(groups_.back()), lbGroups);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The item shows a check box only once it has a check state, so the flag alone would not
        // be enough.
        item->setCheckState(Qt::Unchecked);
    }
}

// Gives the ticked groups in list order, or an empty vector when none is ticked.
std::vector<std::string> TfrmFaultGroup::Ticked() const
{
    std::vector<std::string> out;
    for (int i = 0; i < lbGroups->count(); ++i)
        if (lbGroups->item(i)->checkState() == Qt::Checked) out.push_back(lbGroups->item(i)->text().toStdString());
    return out;
}

std::string TfrmFaultGroup::Pattern() const { return edtPattern->text().toStdString(); }

bool TfrmFaultGroup::Choose()
{
    if (groups_.empty()) {
        Message_Dlg("There are no Groups defined.", mtInformation, {mbOK});
        return false;
    }
    // Opens on the list page; if the pattern page was showing, the change also sets GroupBy back
    // to 0.
    Pages->setCurrentIndex(0);
    return exec() == QDialog::Accepted;
}
