/*
 * Lets the user describe how the columns of a table file are imported: an options page bound to
 * the import command's settings, and a modal dialog that edits the column definitions in a grid.
 * Process loads the stored definitions into Column_Map, Edit_DefsClick passes them to the dialog
 * through SetMap and takes them back through GetMap on OK, and Save writes them out. Save does
 * nothing until Process has accepted the command. The dialog's public methods count rows from 1,
 * while the grid and the parallel vectors Row_Types and Row_Units count from 0.
 */
#include "Frames/ui/Import_File_Frame.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Frame_Controls.h"
#include "core/TextHelpers.h"
#include "commands/Table_Import.h"
#include "commands/Xls_Import.h"
#include "core/File_Kind_Table.h"
#include "core/File_Paths.h"
#include "core/VNFiles_OS.h"
#include "core/VnUnits.h"
#include "platform/Dialogs.h"
#include "settings/Settings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

// Column type codes as TSGColumnDef stores them. Pick_List offers the first two only; a text
// column can still arrive through SetMap or btnReadClick.
constexpr int Type_XY = 21;
constexpr int Type_Linear = 23;
constexpr int Type_Text = 18;

// A scratch definition translates the code to its label. GetMap hands the cell text back to
// SetColTyp, so the labels in the grid must come from this same class.
std::string Type_Label(int Type)
{
    TSGColumnDef d;
    d.fColTyp = Type;
    return d.GetColTypL();
}

// The pick lists of the type and units cells, in a combo.
class TPick_Delegate : public QStyledItemDelegate {
public:
    // The window is also the QObject parent, so it deletes the delegate and fWindow stays valid
    // for as long as the delegate exists.
    explicit TPick_Delegate(TfrmMapColumns* Window) : QStyledItemDelegate(Window), fWindow(Window) {}
    // Type and units cells get a combo even when the pick list is empty, which happens for the
    // units of a row whose type code is 0. The name column falls through to Qt's standard editor.
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        const auto items = fWindow->Pick_List(Index.row() + 1, Index.column());
        if (Index.column() != TfrmMapColumns::Col_Type && Index.column() != TfrmMapColumns::Col_Units)
            return QStyledItemDelegate::createEditor(Parent, Option, Index);
        auto* c = new QComboBox(Parent);
        c->setMaxVisibleItems(10);
        for (const auto& [text, code] : items) c->addItem(QString::fromStdString(text), code);
        return c;
    }
    // The combo's text goes to the model, not the item code; grdSetEditText then finds the code
    // again from the text.
    void setModelData(QWidget* Editor, QAbstractItemModel* Model, const QModelIndex& Index) const override
    {
        if (auto* c = qobject_cast<QComboBox*>(Editor)) {
            Model->setData(Index, c->currentText());
            // Called directly because writing a text equal to the present one raises no
            // cellChanged, and the row's code must be set in that case too.
            fWindow->grdSetEditText(Index.row() + 1, Index.column(), c->currentText().toStdString());
            return;
        }
        QStyledItemDelegate::setModelData(Editor, Model, Index);
    }

private:
    TfrmMapColumns* fWindow;
};

}  // namespace

// ---- the column map window ----

TfrmMapColumns::TfrmMapColumns(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("Map Import Columns");
    setObjectName("frmMapColumns");
    auto* l = new QVBoxLayout(this);
    Grid = Named<QTableWidget>(this, "grdMap");
    Grid->setColumnCount(4);
    Grid->setHorizontalHeaderLabels({"Col #", "Name", "Column Type", "Units"});
    const int widths[] = {48, 140, 160, 140};
    for (int c = 0; c < 4; ++c) Grid->setColumnWidth(c, widths[c]);
    // A view does not take ownership of its delegate; the parent given in the delegate's
    // constructor does.
    Grid->setItemDelegate(new TPick_Delegate(this));
    l->addWidget(Grid, 1);
    auto* buttons = new QHBoxLayout;
    auto* read = Named<TButton>(this, "btnRead", "Read File Columns");
    read->setToolTip("Open the Input file and read the column headings");
    auto* clear = Named<TButton>(this, "btnClear", "Clear Mapping");
    clear->setToolTip("Clear the current mapping");
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->addWidget(read);
    buttons->addWidget(clear);
    buttons->addStretch(1);
    buttons->addWidget(box);
    l->addLayout(buttons);
    connect(read, &QPushButton::clicked, this, [this] { btnReadClick(); });
    connect(clear, &QPushButton::clicked, this, [this] { btnClearClick(); });
    // OK and Cancel only end the dialog. The caller decides from the result whether to call
    // GetMap.
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Qt reports row -1 when there is no current cell, which reaches grdSelectCell as 0 and is
    // ignored there.
    connect(Grid, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { grdSelectCell(row + 1, column); });
    // Keeps the codes in step with edits that do not pass through the delegate's combo. Show_Row
    // and btnClearClick block this signal because they write the codes themselves.
    connect(Grid, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (column == Col_Type || column == Col_Units)
            if (QTableWidgetItem* i = Grid->item(row, column)) grdSetEditText(row + 1, column, i->text().toStdString());
    });
    Set_Data_Rows(1);
}

int TfrmMapColumns::Data_Rows() const { return Grid->rowCount(); }

// The only place that changes the row count, so that the grid and both code vectors keep the same
// length. Rows that remain keep their codes, new rows start at 0, and codes beyond Count are
// dropped.
void TfrmMapColumns::Set_Data_Rows(int Count)
{
    Grid->setRowCount(Count);
    Row_Types.resize(static_cast<std::size_t>(Count), 0);
    Row_Units.resize(static_cast<std::size_t>(Count), 0);
    Number_Rows();
}

// Gives each row a fresh number item; setItem takes ownership and deletes the one it replaces. New
// rows get no items in the other columns, so readers must expect null there.
void TfrmMapColumns::Number_Rows()
{
    const QSignalBlocker block(Grid);
    for (int r = 0; r < Grid->rowCount(); ++r) {
        auto* i = new QTableWidgetItem(QString::number(r + 1));
        // The number is only a position, so the user may not edit it.
        i->setFlags(i->flags() & ~Qt::ItemIsEditable);
        Grid->setItem(r, Col_Number, i);
    }
}

// Row counts from 1 and must already exist, since the vectors are indexed without a check; callers
// run Set_Data_Rows first. The codes are stored as given, so a type outside the pick list, such as
// 18, is kept, whereas a lookup by its label in grdSetEditText would give 0.
void TfrmMapColumns::Show_Row(int Row, const std::string& Name, int Type, int Unit)
{
    const QSignalBlocker block(Grid);
    Grid->setItem(Row - 1, Col_Name, new QTableWidgetItem(QString::fromStdString(Name)));
    Grid->setItem(Row - 1, Col_Type, new QTableWidgetItem(QString::fromStdString(Type_Label(Type))));
    Grid->setItem(Row - 1, Col_Units, new QTableWidgetItem(QString::fromStdString(Units_Caption(static_cast<TVN_Units>(Unit)))));
    Row_Types[static_cast<std::size_t>(Row - 1)] = Type;
    Row_Units[static_cast<std::size_t>(Row - 1)] = Unit;
}

void TfrmMapColumns::SetMap(const std::vector<std::string>& Map)
{
    if (Map.empty()) return;
    // Must come before the loop, because Show_Row writes into rows and vector slots that have to
    // exist.
    Set_Data_Rows(static_cast<int>(Map.size()));
    for (std::size_t i = 0; i < Map.size(); ++i) {
        TSGColumnDef d;
        d.SetAsLine(Map[i]);
        // A text column shows no unit.
        const int unit = d.fColTyp == Type_Text ? 0 : static_cast<int>(d.fColUnt);
        Show_Row(static_cast<int>(i) + 1, d.Name, d.fColTyp, unit);
    }
}

// Rebuilds each definition from the cell texts, not from Row_Types and Row_Units. A row whose name
// is blank after trimming is skipped, so positions can shift: with names "X", blank and "Z" in
// rows 1 to 3, the map gets two lines and "Z" moves from third to second place.
void TfrmMapColumns::GetMap(std::vector<std::string>& Map) const
{
    Map.clear();
    // A cell that was never filled has no item and counts as empty text.
    auto text = [&](int r, int c) {
        const QTableWidgetItem* i = Grid->item(r, c);
        return i ? i->text().toStdString() : std::string();
    };
    for (int r = 0; r < Grid->rowCount(); ++r) {
        const std::string name = Trim(text(r, Col_Name));
        if (name.empty()) continue;
        TSGColumnDef d;
        d.Name = name;
        d.SetColTyp(text(r, Col_Type));
        d.SetColUnt(text(r, Col_Units));
        Map.push_back(d.AsLine());
    }
}

// Picks the importer for FileType, passes it the dialog's settings, reads the header rows and
// replaces the grid with the columns found. Filename and the other public fields must be set
// before the button can be used.
void TfrmMapColumns::btnReadClick()
{
    std::unique_ptr<TImp2TY> importer;
    if (FileType == Filter_CSV || FileType == Filter_Text) {
        auto text = std::make_unique<TCSV2TY>();
        text->Delimiter = Delimiter;
        text->Collapse_Delimiters = Collapse_Delimiters;
        text->Decimation_Interval = 1;
        importer = std::move(text);
    } else if (FileType == Filter_Excel) {
        auto sheet = std::make_unique<TXls2TY>();
        sheet->Sheet_Num = Sheet_Num;
        importer = std::move(sheet);
    } else {
        // Refused before the grid is touched, so the current mapping survives.
        Message_Dlg("Unknown File Type.", mtError, {mbOK});
        return;
    }
    importer->Primary = Primary;
    importer->Filename = Filename;
    importer->FilterType = FileType;
    // Fixed at two here, whatever the page's own header check boxes say.
    importer->Header_Rows = 2;
    Grid->setCurrentCell(0, Col_Name);
    importer->ReadHeaderLines();
    importer->CloseSource();
    const int n = static_cast<int>(importer->HdrDefs.size());
    // When no columns were found, the definitions already in the grid stay.
    if (n == 0) return;
    // The file's column count wins over the old mapping: with 10 rows in the grid and 6 columns in
    // the file, the last 4 rows go.
    Set_Data_Rows(n);
    for (int i = 0; i < n; ++i) {
        const TSGColumnDef& d = importer->HdrDefs[static_cast<std::size_t>(i)];
        Show_Row(i + 1, d.Name, d.fColTyp, static_cast<int>(d.fColUnt));
    }
}

// Blanks the rows but keeps their number. As GetMap skips rows without a name, pressing OK
// straight afterwards returns an empty map.
void TfrmMapColumns::btnClearClick()
{
    // Also covers setCurrentCell below: in a grid of one row, selecting that row would otherwise
    // append another through grdSelectCell.
    const QSignalBlocker block(Grid);
    for (int r = 0; r < Grid->rowCount(); ++r) {
        // Relies on the name, type and units columns being adjacent in the enum.
        for (int c = Col_Name; c <= Col_Units; ++c) Grid->setItem(r, c, new QTableWidgetItem(QString()));
        Row_Types[static_cast<std::size_t>(r)] = 0;
        Row_Units[static_cast<std::size_t>(r)] = 0;
    }
    Number_Rows();
    Grid->setCurrentCell(0, Col_Name);
}

// The units offered depend on the row's type code, so a type has to be set first. A row with code
// 23 gets the eight linear units, one with 21 the coordinate units, and one with 18 or 0 gets
// none.
std::vector<std::pair<std::string, int>> TfrmMapColumns::Pick_List(int Row, int Column) const
{
    std::vector<std::pair<std::string, int>> items;
    if (Row < 1 || Row > Grid->rowCount()) return items;
    if (Column == Col_Type) {
        items = {{Type_Label(Type_XY), Type_XY}, {Type_Label(Type_Linear), Type_Linear}};
    } else if (Column == Col_Units) {
        std::vector<TVN_Units> units;
        const int type = Row_Types[static_cast<std::size_t>(Row - 1)];
        if (type == Type_XY)
            units = {XY_DD, XY_LCS_Feet, XY_LCS_Meters, XY_SPC_Feet, XY_SPC_Meters, XY_UTM_Feet, XY_UTM_Meters, XY_Custom};
        else if (type == Type_Linear)
            units = {Linear_Centimeters, Linear_Degrees, Linear_Feet,   Linear_Inches,
                     Linear_Kilometers,  Linear_Meters,  Linear_Miles, Linear_Yards};
        for (TVN_Units u : units) items.emplace_back(Units_Caption(u), static_cast<int>(u));
    }
    return items;
}

// Looks for an exact match of the label in the cell's pick list. Picking the label of type 23 in
// row 3 stores 23 in Row_Types[2]. For a units cell the list comes from the row's current type, so
// the type code must be right beforehand.
void TfrmMapColumns::grdSetEditText(int Row, int Column, const std::string& Text)
{
    if (Row < 1 || Row > Grid->rowCount() || (Column != Col_Type && Column != Col_Units)) return;
    int code = 0;
    for (const auto& [text, c] : Pick_List(Row, Column))
        if (text == Text) code = c;
    (Column == Col_Type ? Row_Types : Row_Units)[static_cast<std::size_t>(Row - 1)] = code;
}

// Keeps a spare row at the end: in a grid of 1 row, selecting row 1 makes 2, and selecting row 2
// makes 3. The test for Row >= 1 stops a missing current cell, passed as 0, from matching an empty
// grid.
void TfrmMapColumns::grdSelectCell(int Row, int)
{
    if (Row >= 1 && Row == Grid->rowCount()) Set_Data_Rows(Row + 1);
}

// ---- the frame ----

TImport_File_Frame::TImport_File_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    // Builds the controls for every import command; Process later shows the panels that fit the
    // command and binds their keys.
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(6, 6, 6, 6);
    File_Group = Named_Group(this, "File_Group", "");
    File_Edit = Named_File_Edit(File_Group, "Input_File");
    File_Group->layout()->addWidget(File_Edit);
    l->addWidget(File_Group);
    auto* defs = Named<QWidget>(this, "Defs_Row");
    auto* dl = new QHBoxLayout(defs);
    dl->setContentsMargins(0, 0, 0, 0);
    Use_Column_Defs = Named<TCheckBox>(defs, "Use_Column_Defs", "Use Column Definitions");
    Edit_Defs = Named<TButton>(defs, "Edit_Defs", "Edit Definitions");
    Edit_Defs->setToolTip("Redefine where columns from the input file are imported to the datasheet and their type");
    dl->addWidget(Use_Column_Defs);
    dl->addWidget(Edit_Defs);
    dl->addStretch(1);
    l->addWidget(defs);
    Headers_Group = Named_Group(this, "Headers_Group", "Column Headers");
    One_Row = Named<TCheckBox>(Headers_Group, "One_Row", "First row contains column titles");
    Two_Rows = Named<TCheckBox>(Headers_Group, "Two_Rows", "Second row contains column units");
    Headers_Group->layout()->addWidget(One_Row);
    Headers_Group->layout()->addWidget(Two_Rows);
    l->addWidget(Headers_Group);
    Skip_Panel = Named<QWidget>(this, "Skip_Panel");
    auto* sl = new QHBoxLayout(Skip_Panel);
    sl->setContentsMargins(0, 0, 0, 0);
    Skip_Prompt = Named<QLabel>(Skip_Panel, "Skip_Prompt", "Rows to Skip Before Importing Data:");
    Skip_Spin = Named_Spin(Skip_Panel, "Skip_Spin", 0, 999);
    sl->addWidget(Skip_Prompt);
    sl->addWidget(Skip_Spin);
    sl->addStretch(1);
    l->addWidget(Skip_Panel);
    Text_Panel = Named<QWidget>(this, "Text_Panel");
    auto* tl = new QGridLayout(Text_Panel);
    tl->setContentsMargins(0, 0, 0, 0);
    Delimiter_Panel = Named<TPanel>(Text_Panel, "Delimiter_Panel");
    Delimiter_Panel->setMinimumSize(120, 24);
    Collapse = Named<TCheckBox>(Text_Panel, "Collapse", "Treat Consecutive Delimiters as a Single Delimiter");
    Decimation = Named_Spin(Text_Panel, "Decimation", 1, 999);
    tl->addWidget(new QLabel("Delimiter:", Text_Panel), 0, 0);
    tl->addWidget(Delimiter_Panel, 0, 1);
    tl->addWidget(Collapse, 1, 0, 1, 2);
    tl->addWidget(new QLabel("Decimation (Sampling) Interval:", Text_Panel), 2, 0);
    tl->addWidget(Decimation, 2, 1);
    l->addWidget(Text_Panel);
    Sheet_Panel = Named<QWidget>(this, "Sheet_Panel");
    auto* shl = new QHBoxLayout(Sheet_Panel);
    shl->setContentsMargins(0, 0, 0, 0);
    Sheet_Spin = Named_Spin(Sheet_Panel, "Sheet_Spin", 1, 100);
    shl->addWidget(new QLabel("Excel Worksheet #:", Sheet_Panel));
    shl->addWidget(Sheet_Spin);
    shl->addStretch(1);
    l->addWidget(Sheet_Panel);
    Number_Group = Named_Group(this, "Number_Group", "Source Number Format");
    Number_Format = Named<TCheckBox>(Number_Group, "Number_Format", "Specify decimal and thousands separators");
    Number_Format->setToolTip("Select the separators used in the input file. When unchecked, the current regional "
                              "settings are used. Numeric text is preserved in the Datasheet.");
    auto* nrow = Named<QWidget>(Number_Group, "Number_Row");
    auto* nl = new QHBoxLayout(nrow);
    nl->setContentsMargins(0, 0, 0, 0);
    Decimal_Prompt = Named<QLabel>(nrow, "Decimal_Prompt", "Decimal:");
    Decimal_Combo = Named<TComboBox>(nrow, "Decimal_Combo");
    Decimal_Combo->SetItems({"Period (.)", "Comma (,)"});
    Thousands_Prompt = Named<QLabel>(nrow, "Thousands_Prompt", "Thousands:");
    Thousands_Combo = Named<TComboBox>(nrow, "Thousands_Combo");
    Thousands_Combo->SetItems({"Comma (,)", "Period (.)", "Space", "None"});
    nl->addWidget(Decimal_Prompt);
    nl->addWidget(Decimal_Combo);
    nl->addWidget(Thousands_Prompt);
    nl->addWidget(Thousands_Combo);
    Number_Group->layout()->addWidget(Number_Format);
    Number_Group->layout()->addWidget(nrow);
    l->addWidget(Number_Group);
    l->addStretch(1);
    // The clicked signal follows user action and not setChecked, so values loaded by Process do
    // not run these handlers. Process therefore calls them itself.
    connect(Use_Column_Defs, &QCheckBox::clicked, this, [this] { Use_Column_DefsClick(); });
    connect(One_Row, &QCheckBox::clicked, this, [this] { One_RowClick(); });
    connect(Number_Format, &QCheckBox::clicked, this, [this] { Number_Format_Click(); });
    connect(Edit_Defs, &QPushButton::clicked, this, [this] { Edit_DefsClick(); });
}

TImport_File_Frame::~TImport_File_Frame() = default;

// Works in a fixed order: choose the file kind, bind the controls, load the column definitions,
// then enable or disable controls from the loaded values.
void TImport_File_Frame::Process()
{
    struct TKind {
        int File_Type;
        const char* Caption;
        const char* Title;
    };
    TKind kind{};
    if (Command == 175 || Command == 145) kind = {Filter_CSV, "CSV Input File", "CSV File"};
    else if (Command == 813) kind = {Filter_Text, "Text Input File", "Text File"};
    else if (Command == 836) kind = {Filter_Excel, "Excel Input File", "Excel File"};
    else {
        // Not an import command: say so and bind nothing.
        Command_Error();
        // Leaving before fBound is set keeps Save from writing anything for this command.
        return;
    }
    fBound = true;
    const std::string& P = Primary;
    MM->Checkbox(P, "USE_COLUMN_DEFS", Use_Column_Defs);
    MM->Checkbox(P, "ONE_ROW", One_Row);
    MM->Checkbox(P, "TWO_ROWS", Two_Rows);
    MM->IntSpin(P, "HEADER_LINES_TO_SKIP", Skip_Spin, 0, 999, 1);
    File_Type = kind.File_Type;
    File_Group->setTitle(kind.Caption);
    // The Filter_ constant is used directly as an index, so the table's order must agree with
    // those constants.
    const TFile_Kind& row = File_Kind_Table()[static_cast<std::size_t>(File_Type)];
    MM->InFile(P, "INPUT_FILE", File_Edit, row.Filter, kind.Title);
    Text_Panel->setVisible(File_Type == Filter_Text);
    Sheet_Panel->setVisible(File_Type == Filter_Excel);
    if (File_Type == Filter_Text) {
        MM->Delimiter(P, "DELIMITER", Delimiter_Panel);
        MM->Checkbox(P, "COLLAPSE_DELIMITERS", Collapse);
        MM->IntSpin(P, "DECIMATION_INTERVAL", Decimation, 1, 999, 1);
    }
    if (File_Type == Filter_Excel) MM->IntSpin(P, "DATASHEET", Sheet_Spin, 1, 100, 1);
    // Commands 175 and 145 both read CSV, but only 175 offers the number format, as does 813.
    if (Command == 175 || Command == 813) {
        Number_Group->show();
        MM->Checkbox(P, "USE_SOURCE_NUMBER_FORMAT", Number_Format);
        MM->ComboBox(P, "SOURCE_DECIMAL_SEPARATOR", Decimal_Combo);
        MM->ComboBox(P, "SOURCE_THOUSANDS_SEPARATOR", Thousands_Combo);
        Number_Format_Click();
    } else {
        Number_Group->hide();
    }
    std::vector<std::string> lines;
    Read_Opt_Section(P + "Cols", lines);
    // Emptied first so that a second call to Process does not append the definitions again.
    Column_Map.clear();
    for (const std::string& l : lines) {
        // Cuts the key at the first equals sign: "Col01=abc" gives "abc", and a later equals sign
        // stays part of the definition. An entry without one is kept whole.
        const auto at = l.find('=');
        Column_Map.push_back(at == std::string::npos ? l : l.substr(at + 1));
    }
    // Goes first because it enables or disables Headers_Group, which One_RowClick tests before
    // doing anything.
    Use_Column_DefsClick();
    One_RowClick();
}

void TImport_File_Frame::Number_Format_Click()
{
    const bool on = Number_Format->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Decimal_Prompt, Decimal_Combo, Thousands_Prompt, Thousands_Combo})
        w->setEnabled(on);
}

// With definitions in use, the file's header options are disabled and the number of rows to skip
// can be set. Otherwise One_RowClick decides about the skip controls.
void TImport_File_Frame::Use_Column_DefsClick()
{
    if (Use_Column_Defs->isChecked()) {
        Edit_Defs->setEnabled(true);
        Headers_Group->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{Skip_Panel, Skip_Prompt, Skip_Spin}) w->setEnabled(true);
    } else {
        Edit_Defs->setEnabled(false);
        Headers_Group->setEnabled(true);
        One_RowClick();
    }
}

// Title rows and skipped rows exclude each other: checking One_Row disables the skip controls, and
// clearing it enables them.
void TImport_File_Frame::One_RowClick()
{
    // While definitions are in use the skip controls must stay enabled, whatever One_Row holds.
    if (!Headers_Group->isEnabled()) return;
    const bool titles = One_Row->isChecked();
    if (titles) {
        Two_Rows->setEnabled(true);
    } else {
        // A units row counts only as the second row below a title row, so it cannot stay checked
        // without one.
        Two_Rows->setChecked(false);
        Two_Rows->setEnabled(false);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Skip_Panel, Skip_Prompt, Skip_Spin}) w->setEnabled(!titles);
}

// The base class saves first, then the definitions are rewritten and the header flags corrected,
// so the values written here come last.
void TImport_File_Frame::Save()
{
    if (!fBound) return;
    TBase_Frame::Save();
    const std::string section = Primary + "Cols";
    // Without this, a map cut from five definitions to three would leave Col04 and Col05 behind to
    // be loaded next time.
    Erase_Opt_Section(section);
    for (std::size_t i = 0; i < Column_Map.size(); ++i) {
        // Pads to two digits: 1 gives "Col01" and 12 gives "Col12", while 100 becomes "Col100".
        std::string n = std::to_string(i + 1);
        if (n.size() < 2) n = "0" + n;
        Write_Opt_String(Kvcl_List, section, "Col" + n, Column_Map[i]);
    }
    if (One_Row->isEnabled() && !Two_Rows->isEnabled()) Write_Opt_Bool(Kvcl_List, Primary, "TWO_ROWS", false);
    // One_Row is disabled along with its group when definitions are in use. Both flags are then
    // stored as false, although the boxes keep their marks on screen.
    if (!One_Row->isEnabled()) {
        Write_Opt_Bool(Kvcl_List, Primary, "ONE_ROW", false);
        Write_Opt_Bool(Kvcl_List, Primary, "TWO_ROWS", false);
    }
}

// Works from the controls' present values, saved or not.
void TImport_File_Frame::Edit_DefsClick()
{
    const std::string name = File_Edit->Filename();
    if (!File_Exists(name)) {
        Message_Dlg("\"" + name + "\" does not exist.", mtError, {mbOK});
        File_Edit->setFocus();
        return;
    }
    TfrmMapColumns window(this);
    window.Primary = Primary;
    window.Filename = name;
    window.FileType = File_Type;
    window.Sheet_Num = Sheet_Spin->Value();
    window.SetMap(Column_Map);
    if (File_Type == Filter_CSV) {
        window.Delimiter = 44;
        window.Collapse_Delimiters = false;
    } else if (File_Type == Filter_Text) {
        window.Delimiter = Delimiter_Panel->Tag;
        window.Collapse_Delimiters = Collapse->isChecked();
    } else {
        window.Delimiter = 9;
    }
    // Cancel leaves Column_Map as it was, and even after OK the settings change only when Save
    // runs.
    const bool ok = Run_Window ? Run_Window(window) : window.exec() == QDialog::Accepted;
    if (ok) window.GetMap(Column_Map);
}

void Register_Import_File_Frames()
{
    Register_Frame_Class(F_Import_File, "TImport_File_Frame",
                         [](QWidget* o) -> TBase_Frame* { return new TImport_File_Frame(o); });
}
