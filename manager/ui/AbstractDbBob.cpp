/*
 * Lays out the grid of a data page and stores that layout per tab in the dictionary's tab column
 * table. A derived page hands over its dataset through Set_Table; CreateGridColumns then places
 * the fields through Add_Field_Column, which fills fColumns and the pick lists. SaveTabSettings
 * relies on fColumns to know which grid columns to write, and GridColExit extends the pick lists
 * as the user types. Logical columns follow the model and visual columns follow the screen, so the
 * code converts between them through the horizontal header.
 */
#include "manager/ui/AbstractDbBob.h"

#include "manager/ui/DbBob_Cells.h"
#include "manager/ui/Grid_Check_Boxes.h"
#include "database/DictData.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "platform/DataSetModel.h"
#include "platform/DbVariant.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "core/TextHelpers.h"
#include "settings/Logger.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shared by all page frames, not kept per page, so moving from one empty page to another does not
// repeat the message.
bool NoBoreholeWarned = false;

bool Is_Text(const TField& f) { return f.DataType() == ftString || f.DataType() == ftWideString; }

// The dictionary's tab-column table shows only the positioned tab's rows while it lives: the
// table holds every tab's columns.
class TTab_Columns_Of_Tab {
public:
    // The former filter state is restored by the destructor, also when a database error leaves the
    // scope early. PositionCdTabSheet must have been called before, since this turns the filter on
    // but does not choose the tab.
    TTab_Columns_Of_Tab(TDataSet& Columns) : c(Columns), was(Columns.Filtered())
    {
        if (!c.Active()) c.Open();
        c.SetFiltered(true);
    }
    ~TTab_Columns_Of_Tab() { c.SetFiltered(was); }
    TDataSet& c;
    bool was;
};

}  // namespace

// Size 60 with display width 60 gives 120; with display width 100 the doubled 200 is clamped to
// 150. Size 10 gives 64, and size 30 takes the default width.
int Text_Column_Width(int Size, int Display_Width, int Default_Width)
{
    int w = Default_Width;
    if (Size > 50)
        w = 2 * Display_Width;
    else if (Size <= 10)
        w = 64;
    return std::clamp(w, 20, 150);
}

void Widen_To_Header_Text(QHeaderView& Header, int Logical)
{
    const QAbstractItemModel* model = Header.model();
    if (!model || Logical < 0 || Logical >= Header.count()) return;
    // The header's own measure of a section (bold, as a highlighted section is drawn), which it
    // answers for shown sections only.
    QStyleOptionHeader option;
    option.initFrom(&Header);
    option.orientation = Header.orientation();
    option.section = Logical;
    option.text = model->headerData(Logical, Header.orientation(), Qt::DisplayRole).toString();
    QFont font = Header.font();
    font.setBold(true);
    option.fontMetrics = QFontMetrics(font);
    // Room for the sort arrow is measured too, otherwise the arrow would take space from the
    // caption once the column is sorted.
    if (Header.isSortIndicatorShown()) option.sortIndicator = QStyleOptionHeader::SortDown;
    const QSize needed = Header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &Header);
    const int wanted = Header.orientation() == Qt::Horizontal ? needed.width() : needed.height();
    if (Header.sectionSize(Logical) < wanted) Header.resizeSection(Logical, wanted);
}

std::string Memo_First_Line(const std::string& Text)
{
    // Without a carriage return find answers npos, and substr then keeps the whole text.
    std::string r = Text.substr(0, Text.find('\r'));
    if (r.size() > 80) r.resize(80);
    return r;
}

void Build_DbBob_ToolBar(TAbstractDbBob& P);
void Build_DbBob_Popup(TAbstractDbBob& P);

TAbstractDbBob::TAbstractDbBob(QWidget* Parent) : QWidget(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Top_Panel = new QWidget(this);
    layout->addWidget(Top_Panel);
    Grid = new QTableView(this);
    Grid->setObjectName("Grid");
    Grid->horizontalHeader()->setSectionsMovable(true);
    layout->addWidget(Grid, 1);
    Model = new TDataSetModel(this);
    // The model must be set before the selection model is used below: setModel gives the view a
    // new selection model, and a connection made to the earlier one would no longer report column
    // changes.
    Grid->setModel(Model);
    Install_Grid_Check_Boxes(*Grid);
    Grid->setItemDelegate(new TDbBob_Cell_Delegate(*this, Grid));
    connect(Grid, &QTableView::doubleClicked, this, [this] { GridDblClick(); });
    connect(Grid, &QTableView::clicked, this, [this](const QModelIndex& i) { GridCellClick(i); });
    Grid->installEventFilter(new TDbBob_Key_Filter(*this));
    connect(Grid->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            [this](const QModelIndex&, const QModelIndex& Left) { GridColExit(Left); });
    Build_DbBob_ToolBar(*this);
    Build_DbBob_Popup(*this);
}

TAbstractDbBob::~TAbstractDbBob() = default;

// Columns are not built here. fColumns and the pick lists keep their former content until
// CreateGridColumns rebuilds them, so it has to follow a change of dataset.
void TAbstractDbBob::Set_Table(const std::string& Name, TDataSet* DataSet)
{
    fTableName = Name;
    fDataSet = DataSet;
    Model->SetDataSet(DataSet);
}

void TAbstractDbBob::DepthTableGroup(std::vector<std::string>& List) const
{
    // For "PText" the list receives "Point" and then "PText", so the leader comes first whichever
    // member the page shows. A table outside these pairs forms a group of its own.
    const std::pair<const char*, const char*> groups[] = {{"Interval", "IText"}, {"Point", "PText"}, {"TmInterval", "TText"}};
    for (const auto& [a, b] : groups)
        if (SameTextNoCase(fTableName, a) || SameTextNoCase(fTableName, b)) {
            List.push_back(a);
            List.push_back(b);
            return;
        }
    List.push_back(fTableName);
}

TField* TAbstractDbBob::Column_Field(int Visual_Column) const
{
    const int logical = Grid->horizontalHeader()->logicalIndex(Visual_Column);
    return logical < 0 ? nullptr : Model->FieldOfColumn(logical);
}

int TAbstractDbBob::Visible_Column_Count() const
{
    int n = 0;
    for (int i = 0; i < Model->columnCount(); ++i) n += Grid->horizontalHeader()->isSectionHidden(i) ? 0 : 1;
    return n;
}

namespace {

// The lookup field that shows the names of the type rows a key field refers to, or null.
TField* Lookup_Of_Key(TDataSet& DataSet, const TField& Key)
{
    // A lookup field already shows names and stands for itself. Below, KeyFields must equal the
    // one field name, so a lookup over several key fields is not matched.
    if (Key.Lookup()) return nullptr;
    for (int i = 0; i < DataSet.FieldCount(); ++i) {
        TField& f = DataSet.Fields()[i];
        if (f.Lookup() && SameTextNoCase(f.KeyFields(), Key.FieldName())) return &f;
    }
    return nullptr;
}

}  // namespace

// Visual is the next free place on screen and advances only when a column is really placed. A key
// and its lookup field both lead to the lookup, so whichever comes second is found in Shown and
// skipped. Fields with Tag 1 get no column.
TField* TAbstractDbBob::Add_Field_Column(TField& Key_Or_Field, int& Visual, std::vector<std::string>& Shown)
{
    // A type key is shown by the names of its types, not by their numbers.
    TField* lookup = fDataSet ? Lookup_Of_Key(*fDataSet, Key_Or_Field) : nullptr;
    TField& Field = lookup ? *lookup : Key_Or_Field;
    if (Field.Tag() == 1) return nullptr;
    for (const std::string& s : Shown)
        if (SameTextNoCase(s, Field.FieldName())) return nullptr;
    const int logical = Model->ColumnOfField(&Field);
    if (logical < 0) return nullptr;
    QHeaderView* h = Grid->horizontalHeader();
    // moveSection takes visual positions, so the column's present place is looked up first;
    // earlier moves may have shifted it.
    h->moveSection(h->visualIndex(logical), Visual++);
    h->setSectionHidden(logical, !Field.Visible());
    h->resizeSection(logical, h->defaultSectionSize());
    if (Is_Text(Field))
        h->resizeSection(logical, Text_Column_Width(Field.Size(), Field.DisplayWidth(), h->defaultSectionSize()));
    else if (Field.DataType() == ftMemo || Field.DataType() == ftWideMemo)
        h->resizeSection(logical, Field.DisplayWidth());
    Widen_To_Header_Text(*h, logical);
    Shown.push_back(Field.FieldName());
    fColumns.push_back(&Field);
    if (Field.Tag() == 5 && dmf) {
        std::vector<std::string>& list = fPickLists[Lower_Case(Field.FieldName())];
        dmf->FillComboList(fTableName, Field.FieldName(), list, true);
        // GridColExit inserts with upper_bound, which requires this sorted order.
        std::sort(list.begin(), list.end());
    }
    return &Field;
}

// The pointer leads into fPickLists and is valid until CreateGridColumns clears the map.
std::vector<std::string>* TAbstractDbBob::Pick_List(const TField* Field)
{
    if (!Field || Field->Tag() != 5) return nullptr;
    const auto it = fPickLists.find(Lower_Case(Field->FieldName()));
    return it == fPickLists.end() ? nullptr : &it->second;
}

void TAbstractDbBob::GridColExit(const QModelIndex& Left)
{
    if (!Left.isValid()) return;
    TField* f = Model->FieldOfColumn(Left.column());
    std::vector<std::string>* list = Pick_List(f);
    // A list that is empty, or a field that is read-only, takes no new entries.
    if (!list || list->empty() || f->ReadOnly()) return;
    const std::string text = Trim(Model->data(Left, Qt::EditRole).toString().toStdString());
    // The comparison is exact, so "Clay" and "clay" become two entries.
    if (text.empty() || std::find(list->begin(), list->end(), text) != list->end()) return;
    list->insert(std::upper_bound(list->begin(), list->end(), text), text);
}

namespace {

bool Has_Tab_Sheet(TdmDict& Dict, const std::string& Table)
{
    TDataSet& sheets = Dict.cdTabSheet;
    if (!sheets.Active()) sheets.Open();
    // Locate also moves the cursor of the shared tab sheet dataset to the row it finds.
    return sheets.Locate("TableName", TVariant(Table), loCaseInsensitive);
}

}  // namespace

void TAbstractDbBob::CreateGridColumns(bool Reset)
{
    if (!fDataSet) return;
    QHeaderView* h = Grid->horizontalHeader();
    fColumns.clear();
    fPickLists.clear();
    // Every column starts hidden in field order; the layout shows the ones it places.
    for (int i = 0; i < Model->columnCount(); ++i) {
        // Sections 0 to i-1 are already in place when i is moved, so the loop ends with visual
        // order equal to model order, whatever the user had dragged before.
        h->moveSection(h->visualIndex(i), i);
        h->setSectionHidden(i, true);
    }
    struct TSaved {
        std::string Field, Caption;
        int Width = 0;
        bool Visible = true;
    };
    // The rows are copied out first, so their number is known before any column is placed and the
    // filter is released before the layout starts.
    std::vector<TSaved> saved;
    // A table without a tab sheet of its own (the type tables) shows every field.
    if (dmDict && Has_Tab_Sheet(*dmDict, fTableName)) {
        dmDict->PositionCdTabSheet(fTableName);
        TTab_Columns_Of_Tab tab(dmDict->cdTabColumn);
        TDataSet& c = tab.c;
        for (c.First(); !c.Eof(); c.Next())
            saved.push_back({c.FieldByName("FieldName").AsString(), c.FieldByName("Caption").AsString(), c.FieldByName("Width").AsInteger(),
                             c.FieldByName("Visible").AsBoolean()});
    }
    int visual = 0;
    std::vector<std::string> shown;
    // Two saved rows, for instance, are ignored and all fields are laid out by default.
    if (Reset || saved.size() < 3) {
        for (int i = 0; i < Model->columnCount(); ++i)
            if (TField* f = Model->FieldOfColumn(i)) Add_Field_Column(*f, visual, shown);
        return;
    }
    for (const TSaved& s : saved) {
        // A saved name the dataset no longer has is skipped, and fields without a saved row stay
        // hidden by the loop above.
        TField* saved_field = fDataSet->FindField(s.Field);
        if (!saved_field) continue;
        TField* f = Add_Field_Column(*saved_field, visual, shown);
        if (!f) continue;
        // The column is taken from f, not from saved_field, because a saved type key may have been
        // replaced by its lookup field.
        const int logical = Model->ColumnOfField(f);
        // The label must be set before the widening below, which measures the header text.
        if (!s.Caption.empty()) f->SetDisplayLabel(s.Caption);
        // A stored width of 0 keeps the width chosen by Add_Field_Column.
        if (s.Width > 0) h->resizeSection(logical, s.Width);
        // A stored width narrower than its caption would cut the caption.
        Widen_To_Header_Text(*h, logical);
        h->setSectionHidden(logical, !s.Visible);
    }
}

void TAbstractDbBob::SaveTabSettings()
{
    if (!dmDict) return;
    try {
        dmDict->PositionCdTabSheet(fTableName);
        // With one column or none there is no layout worth storing, and the saved rows stay as
        // they are.
        if (!fDataSet || fColumns.size() <= 1) return;
        TTab_Columns_Of_Tab tab(dmDict->cdTabColumn);
        TDataSet& c = tab.c;
        QHeaderView* h = Grid->horizontalHeader();
        // The grid's columns in their visual order.
        std::vector<TField*> columns;
        for (int v = 0; v < Model->columnCount(); ++v) {
            TField* f = Column_Field(v);
            // Columns outside fColumns were left hidden by CreateGridColumns and are not written.
            if (f && std::find(fColumns.begin(), fColumns.end(), f) != fColumns.end()) columns.push_back(f);
        }
        c.First();
        int index = 0;
        for (TField* f : columns) {
            const int logical = Model->ColumnOfField(f);
            // Existing rows are overwritten in turn. With 3 rows and 5 columns, 3 are edited and 2
            // appended; with 5 rows and 3 columns, the 2 left over are deleted after the loop.
            if (c.Eof())
                c.Append();
            else
                c.Edit();
            c.FieldByName("ColIndex").SetAsInteger(index++);
            c.FieldByName("FieldName").SetAsString(f->FieldName());
            c.FieldByName("Width").SetAsInteger(h->sectionSize(logical));
            c.FieldByName("Visible").SetAsBoolean(!h->isSectionHidden(logical));
            c.FieldByName("Caption").SetAsString(f->DisplayLabel());
            c.Post();
            // Values typed into the grid become choices for later.
            if (std::vector<std::string>* list = Pick_List(f); list && dmf) dmf->UpdateComboList(fTableName, f->FieldName(), list);
            c.Next();
        }
        while (!c.Eof()) c.Delete();
        c.MergeChangeLog();
    } catch (const EDatabaseError& e) {
        if (Current_Logger) Current_Logger->Add(std::string("Error: ") + e.what());
    }
}

void TAbstractDbBob::DeletePageRows(int BhId)
{
    if (!dmf || !fDataSet) return;
    dmf->Delete_From_Table(fTableName, BhId);
    // The rows were deleted in the database, not through this dataset, so it must be read again to
    // drop them from the grid.
    fDataSet->Refresh();
}

void TAbstractDbBob::GridEnter()
{
    // The order of the tests matters: BhId is read only once the query is known to be open and to
    // hold a row.
    const bool none = !dmf || !dmf->qLocNames.Active() || dmf->qLocNames.IsEmpty() || dmf->qLocNames.FieldByName("BhId").IsNull();
    if (none) {
        if (!NoBoreholeWarned) Show_Message("You must first create a Borehole.");
        NoBoreholeWarned = true;
        return;
    }
    // Clearing the flag lets the message appear again if all boreholes are deleted later.
    NoBoreholeWarned = false;
    Grid_Bool_Col_Enter(*Grid);
}
