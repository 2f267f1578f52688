/*
 * Lets the user edit the definitions of the composite data pages: which pages exist, their order,
 * caption and visibility, and which types appear on each. All changes are made to fPages in
 * memory, and btnOKClick hands that list to the repository; Cancel drops it. Beside it, one list
 * of available columns per page kind is loaded, and the items of clbColumns point into those
 * lists, so the items must be cleared before such a list is replaced. The flag fUpdating marks
 * changes made by code, so that the signal handlers react to the user alone. A type belongs to one
 * page at a time, which AssignColumnToPage ensures by removing it everywhere else first.
 */
#include "manager/ui/BoreholeManagerPageDlg.h"

#include "manager/Data_Page_Rules.h"
#include "manager/ui/NameDlg.h"
#include "boreholes/ui/Responder_Answers.h"
#include "database/VnDmF.h"
#include "platform/Exceptions.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <set>
#include <utility>

namespace {

constexpr const char* Section = "BOREHOLE_MANAGER";
// AutoConfigureImportedDataPages reads the same section and key after an import, also with true as
// the default, so the names and the default have to change together.
constexpr const char* Auto_Key = "AUTO_CONFIGURE_IMPORTED_DATA_PAGES";

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Pages own their columns separately from the available lists, so a column is copied when it goes
// to a page and gets its order there.
std::unique_ptr<TBoreholeManagerColumn> Copy_Column(const TBoreholeManagerColumn& c, double PageOrder)
{
    return std::make_unique<TBoreholeManagerColumn>(c.Source(), c.TypeId(), c.Caption(), c.Units(), PageOrder);
}

// Source and type id together identify a type. Caption and units are ignored, so a renamed type
// still matches its column on a page.
bool Same_Type(const TBoreholeManagerColumn& a, const TBoreholeManagerColumn& b)
{
    return a.Source() == b.Source() && a.TypeId() == b.TypeId();
}

}  // namespace

// Builds the widgets and connects them but loads no pages; that is left to FormShow. Until then
// fPages is an empty list, so SelectedPage returns null and the handlers have nothing to change.
TdlgBoreholeManagerPages::TdlgBoreholeManagerPages(TFDConnection* Connection, QWidget* Owner)
    : QDialog(Owner), fRepository(Connection), fPages(std::make_unique<TBoreholeManagerPages>())
{
    setWindowTitle("Data Page Configuration Settings");
    auto* grid = new QGridLayout(this);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel("Pages"));
    left->addWidget(lbPages = new QListWidget);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(new QLabel("New kind:"));
    kindRow->addWidget(cbNewKind = new QComboBox);
    cbNewKind->addItems({"Interval", "Point", "Time"});
    cbNewKind->setCurrentIndex(0);
    left->addLayout(kindRow);
    auto* pageButtons = new QHBoxLayout;
    for (auto [b, caption] : {std::pair{&btnAdd, "Add"}, {&btnDelete, "Delete"}, {&btnMoveUp, "Move Up"}, {&btnMoveDown, "Move Down"}})
        pageButtons->addWidget(*b = new QPushButton(caption));
    left->addLayout(pageButtons);
    grid->addLayout(left, 0, 0);

    auto* right = new QVBoxLayout;
    auto* captionRow = new QHBoxLayout;
    captionRow->addWidget(new QLabel("Caption:"));
    captionRow->addWidget(edtCaption = new QLineEdit);
    right->addLayout(captionRow);
    right->addWidget(chkVisible = new QCheckBox("Visible"));
    right->addWidget(new QLabel("Types (checked types appear on this page)"));
    right->addWidget(clbColumns = new QListWidget);
    auto* typeButtons = new QHBoxLayout;
    typeButtons->addWidget(btnUp = new QPushButton("Up"));
    btnUp->setToolTip("Move selected Type up");
    typeButtons->addWidget(btnDown = new QPushButton("Down"));
    btnDown->setToolTip("Move selected Type down");
    typeButtons->addWidget(btnEditDataTypes = new QPushButton("Edit Data..."));
    typeButtons->addWidget(btnEditTextTypes = new QPushButton("Edit Text..."));
    right->addLayout(typeButtons);
    grid->addLayout(right, 0, 1);

    grid->addWidget(new QLabel("These page definitions are shared by everyone using this project."), 1, 0, 1, 2);
    grid->addWidget(chkAutoConfigureImported = new QCheckBox("Automatically add imported I/P/T data tracks to default pages"), 2, 0, 1, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnOK = new QPushButton("OK"));
    bottom->addWidget(btnCancel = new QPushButton("Cancel"));
    btnOK->setDefault(true);
    grid->addLayout(bottom, 3, 0, 1, 2);

    chkAutoConfigureImported->setChecked(Read_Opt_Bool(Section, Auto_Key, true));

    // FillPageList changes the row several times while it refills the list; the flag holds this
    // handler back, and the page is shown once at the end.
    connect(lbPages, &QListWidget::currentRowChanged, this, [this] {
        if (!fUpdating) ShowSelectedPage();
    });
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    connect(btnMoveUp, &QPushButton::clicked, this, [this] { btnMoveUpClick(); });
    connect(btnMoveDown, &QPushButton::clicked, this, [this] { btnMoveDownClick(); });
    connect(btnUp, &QPushButton::clicked, this, [this] { btnUpClick(); });
    connect(btnDown, &QPushButton::clicked, this, [this] { btnDownClick(); });
    connect(btnEditDataTypes, &QPushButton::clicked, this, [this] { EditTypesOfSelectedPage(false); });
    connect(btnEditTextTypes, &QPushButton::clicked, this, [this] { EditTypesOfSelectedPage(true); });
    // Each typed character goes straight into the page and its list entry. Without the fUpdating
    // test, filling the field for a newly selected page would count as typing.
    connect(edtCaption, &QLineEdit::textChanged, this, [this](const QString& text) {
        TBoreholeManagerPage* page = SelectedPage();
        if (fUpdating || !page) return;
        page->SetCaption(text.toStdString());
        lbPages->currentItem()->setText(Q(PageItemText(*page)));
    });
    connect(chkVisible, &QCheckBox::toggled, this, [this](bool on) {
        if (TBoreholeManagerPage* page = SelectedPage(); !fUpdating && page) page->SetVisible(on);
    });
    connect(clbColumns, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) {
        if (!fUpdating) Set_Column_Tick(clbColumns->row(it), it->checkState() == Qt::Checked);
    });
    connect(clbColumns, &QListWidget::currentRowChanged, this, [this] {
        if (!fUpdating) UpdateColumnButtons();
    });
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (btnOKClick()) done(mrOk);
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

TdlgBoreholeManagerPages::~TdlgBoreholeManagerPages()
{
    // The items point at the lists' objects.
    lbPages->clear();
    clbColumns->clear();
}

// Loads once, however often it is called. fLoaded is set after the last load, so an exception on
// the way lets a later call try again.
void TdlgBoreholeManagerPages::FormShow()
{
    if (fLoaded) return;
    fPages = fRepository.LoadPages(true);
    fAvailableInterval = fRepository.LoadAvailableColumns(bmpkInterval);
    fAvailablePoint = fRepository.LoadAvailableColumns(bmpkPoint);
    fAvailableTime = fRepository.LoadAvailableColumns(bmpkTime);
    fLoaded = true;
    FillPageList(nullptr);
}

TModalResult TdlgBoreholeManagerPages::Show_Modal()
{
    FormShow();
    // With a prepared answer no window is opened. An OK still has to pass through btnOKClick, so
    // the pages are saved as with a click, and a failed save gives mrNone instead of mrOk.
    if (const auto answer = Responder_OK_Cancel(windowTitle().toStdString())) {
        if (*answer != mrOk) return mrCancel;
        return btnOKClick() ? mrOk : mrNone;
    }
    return exec() == mrOk ? mrOk : mrCancel;
}

// The list returned stays owned by the dialog. ReloadAvailableColumns replaces it, so neither the
// pointer nor one to its columns may be kept across that call.
TBoreholeManagerColumns* TdlgBoreholeManagerPages::AvailableColumnsOfKind(TBoreholeManagerPageKind Kind)
{
    switch (Kind) {
    case bmpkInterval: return fAvailableInterval.get();
    case bmpkPoint: return fAvailablePoint.get();
    case bmpkTime: return fAvailableTime.get();
    default: return nullptr;
    }
}

// Row n of the list stands for fPages[n]. Code that adds, removes or swaps pages must therefore
// refill the list before it asks for the selection again.
TBoreholeManagerPage* TdlgBoreholeManagerPages::SelectedPage() const
{
    const int row = lbPages->currentRow();
    return row >= 0 && row < static_cast<int>(fPages->size()) ? (*fPages)[row].get() : nullptr;
}

int TdlgBoreholeManagerPages::IndexOfPageColumn(const TBoreholeManagerPage* Page, TBoreholeManagerColumnSource Source, int TypeId)
{
    if (!Page) return -1;
    const auto& cols = Page->Columns();
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (cols[i]->Source() == Source && cols[i]->TypeId() == TypeId) return static_cast<int>(i);
    return -1;
}

// Searches pages of every kind in list order. As a type sits on one page at most, the first hit is
// the owner; null means the type is on no page.
TBoreholeManagerPage* TdlgBoreholeManagerPages::FindPageOfColumn(const TBoreholeManagerColumn& Column) const
{
    for (const auto& p : *fPages)
        if (IndexOfPageColumn(p.get(), Column.Source(), Column.TypeId()) >= 0) return p.get();
    return nullptr;
}

// Select is just compared with the page pointers. When it is null or not found, the first page is
// selected, and an empty list gets row -1.
void TdlgBoreholeManagerPages::FillPageList(const TBoreholeManagerPage* Select)
{
    fUpdating = true;
    lbPages->clear();
    int selected = fPages->empty() ? -1 : 0;
    for (std::size_t i = 0; i < fPages->size(); ++i) {
        lbPages->addItem(Q(PageItemText(*(*fPages)[i])));
        if ((*fPages)[i].get() == Select) selected = static_cast<int>(i);
    }
    lbPages->setCurrentRow(selected);
    fUpdating = false;
    ShowSelectedPage();
}

// Copies the selected page into the controls, or clears and disables them when there is none. It
// ends with fUpdating false whatever it was before, so a caller that needs the flag later has to
// set it again.
void TdlgBoreholeManagerPages::ShowSelectedPage()
{
    fUpdating = true;
    TBoreholeManagerPage* page = SelectedPage();
    const int row = lbPages->currentRow();
    for (QWidget* w : {static_cast<QWidget*>(edtCaption), static_cast<QWidget*>(chkVisible), static_cast<QWidget*>(btnDelete),
                       static_cast<QWidget*>(btnEditDataTypes), static_cast<QWidget*>(btnEditTextTypes)})
        w->setEnabled(page != nullptr);
    // With three pages, row 0 can move down only, row 1 both ways and row 2 up only.
    btnMoveUp->setEnabled(page && row > 0);
    btnMoveDown->setEnabled(page && row < lbPages->count() - 1);
    if (page) {
        edtCaption->setText(Q(page->Caption()));
        chkVisible->setChecked(page->Visible());
        std::string letter;
        switch (page->Kind()) {
        case bmpkInterval:
            letter = "I";
            btnEditDataTypes->setToolTip("Edit Interval Data Types");
            btnEditTextTypes->setToolTip("Edit Interval Text Types");
            break;
        case bmpkPoint:
            letter = "P";
            btnEditDataTypes->setToolTip("Edit Point Data Types");
            btnEditTextTypes->setToolTip("Edit Point Text Types");
            break;
        case bmpkTime:
            letter = "T";
            btnEditDataTypes->setToolTip("Edit Time-Interval Data Types");
            btnEditTextTypes->setToolTip("Edit Time-Interval Text Types");
            break;
        default: break;
        }
        btnEditDataTypes->setText(Q("Edit " + letter + "-Data..."));
        btnEditTextTypes->setText(Q("Edit " + letter + "-Text..."));
    } else {
        edtCaption->clear();
        chkVisible->setChecked(false);
        btnEditDataTypes->setText("Edit Data...");
        btnEditTextTypes->setText("Edit Text...");
        btnEditDataTypes->setToolTip("Edit Data Types");
        btnEditTextTypes->setToolTip("Edit Text Types");
    }
    FillColumnList();
    fUpdating = false;
}

// Shows the page's own types first, ticked and in page order, then the other types of its kind,
// unticked. A page column that has no match in the available list gets no item but stays on the
// page.
void TdlgBoreholeManagerPages::FillColumnList()
{
    // The earlier value is restored at the end because ShowSelectedPage calls this in the middle
    // of its own update; setting false here would let its handlers run too early.
    const bool was = fUpdating;
    fUpdating = true;
    clbColumns->setUpdatesEnabled(false);
    clbColumns->clear();
    if (TBoreholeManagerPage* page = SelectedPage())
        if (TBoreholeManagerColumns* avail = AvailableColumnsOfKind(page->Kind())) {
            for (const auto& pc : page->Columns()) {
                const auto it = std::find_if(avail->begin(), avail->end(), [&](const auto& a) { return Same_Type(*a, *pc); });
                if (it != avail->end()) AddColumnItem(it->get(), true);
            }
            for (const auto& a : *avail)
                if (IndexOfPageColumn(page, a->Source(), a->TypeId()) < 0) AddColumnItem(a.get(), false);
        }
    clbColumns->setUpdatesEnabled(true);
    // Refilling loses the current row, so no type is selected and neither button has anything to
    // move.
    btnUp->setEnabled(false);
    btnDown->setEnabled(false);
    fUpdating = was;
}

// The item refers to the column through a bare pointer and does not own it. If the type is on
// another page, that page's caption goes into the item text, so the user sees where ticking would
// take it from.
void TdlgBoreholeManagerPages::AddColumnItem(TBoreholeManagerColumn* Column, bool Tick)
{
    const TBoreholeManagerPage* owner = FindPageOfColumn(*Column);
    const std::string other = owner && owner != SelectedPage() ? owner->Caption() : std::string();
    auto* it = new QListWidgetItem(Q(ColumnItemText(*Column, other)));
    it->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(Column)));
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(Tick ? Qt::Checked : Qt::Unchecked);
    clbColumns->addItem(it);
}

// Row -1, meaning no selection, gives null, because QListWidget returns no item for it.
TBoreholeManagerColumn* TdlgBoreholeManagerPages::Item_Column(int Row) const
{
    QListWidgetItem* it = clbColumns->item(Row);
    return it ? static_cast<TBoreholeManagerColumn*>(it->data(Qt::UserRole).value<void*>()) : nullptr;
}

// Judged by the position on the page, not by the row. Of three columns the one at position 2 can
// go up but not down; an unticked type has position -1 and can do neither.
void TdlgBoreholeManagerPages::UpdateColumnButtons()
{
    const TBoreholeManagerPage* page = SelectedPage();
    const TBoreholeManagerColumn* c = Item_Column(clbColumns->currentRow());
    const int p = c ? IndexOfPageColumn(page, c->Source(), c->TypeId()) : -1;
    btnUp->setEnabled(p > 0);
    btnDown->setEnabled(p >= 0 && page && p < static_cast<int>(page->Columns().size()) - 1);
}

void TdlgBoreholeManagerPages::RemoveColumnFromPages(const TBoreholeManagerColumn& Column)
{
    // Column may be an item's object of the available list, never a page's own.
    const TBoreholeManagerColumnSource s = Column.Source();
    const int id = Column.TypeId();
    for (auto& p : *fPages) {
        auto& cols = p->Columns();
        cols.erase(std::remove_if(cols.begin(), cols.end(), [&](const auto& c) { return c->Source() == s && c->TypeId() == id; }),
                   cols.end());
    }
}

// Removal comes first, so a type that is already on this page moves to the end instead of
// appearing twice. With three columns including this one, two remain and the copy gets order 3.
// Column is read again after the removal, so it must not be an object owned by a page.
void TdlgBoreholeManagerPages::AssignColumnToPage(TBoreholeManagerPage& Page, const TBoreholeManagerColumn& Column)
{
    RemoveColumnFromPages(Column);
    Page.Columns().push_back(Copy_Column(Column, static_cast<double>(Page.Columns().size() + 1)));
}

// Ticking takes the type away from whichever page had it; unticking leaves it on no page. The list
// is then refilled, since the type changes between the ticked and the unticked part.
void TdlgBoreholeManagerPages::Set_Column_Tick(int Row, bool Ticked)
{
    TBoreholeManagerPage* page = SelectedPage();
    TBoreholeManagerColumn* c = Item_Column(Row);
    if (!page || !c) return;
    if (Ticked) {
        AssignColumnToPage(*page, *c);
    } else if (const int p = IndexOfPageColumn(page, c->Source(), c->TypeId()); p >= 0) {
        page->Columns().erase(page->Columns().begin() + p);
    }
    FillColumnList();
    UpdateColumnButtons();
}

void TdlgBoreholeManagerPages::btnAddClick()
{
    const int k = cbNewKind->currentIndex();
    // Depends on the order in which the constructor fills cbNewKind: Interval, Point, Time.
    const TBoreholeManagerPageKind kind = k == 0 ? bmpkInterval : k == 1 ? bmpkPoint : bmpkTime;
    std::vector<std::string> taken;
    for (const auto& p : *fPages) taken.push_back(p->Caption());
    // The new page starts with id 0, goes to the end and is visible. Its caption is chosen against
    // those already in use, and the field is then focused with its text selected, ready to be
    // overtyped.
    fPages->push_back(std::make_unique<TBoreholeManagerPage>(0, kind, UniquePageCaption(kind, taken),
                                                             static_cast<double>(fPages->size() + 1), true));
    FillPageList(fPages->back().get());
    edtCaption->setFocus();
    edtCaption->selectAll();
}

void TdlgBoreholeManagerPages::btnDeleteClick()
{
    TBoreholeManagerPage* page = SelectedPage();
    if (!page) return;
    if (Message_Dlg("Delete the page \"" + page->Caption() + "\"? Its types will be suppressed.", mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    const int i = lbPages->currentRow();
    // The page's columns go with it, so its types are on no page until they are ticked again.
    fPages->erase(fPages->begin() + i);
    FillPageList(nullptr);
    if (!fPages->empty()) {
        fUpdating = true;
        // FillPageList has selected the first page; this moves on to the one that took the deleted
        // page's place, or to the new last one. Deleting row 3 of four pages gives min(3, 2), so
        // row 2.
        lbPages->setCurrentRow(std::min(i, static_cast<int>(fPages->size()) - 1));
        fUpdating = false;
        ShowSelectedPage();
    }
}

// Swapping exchanges the owning pointers and leaves the page objects where they are, so page is
// still valid and FillPageList can select it again. A move past either end does nothing.
void TdlgBoreholeManagerPages::Move_Page(int Delta)
{
    TBoreholeManagerPage* page = SelectedPage();
    const int i = lbPages->currentRow();
    const int j = i + Delta;
    if (!page || j < 0 || j >= static_cast<int>(fPages->size())) return;
    std::swap((*fPages)[i], (*fPages)[j]);
    FillPageList(page);
}

void TdlgBoreholeManagerPages::btnMoveUpClick() { Move_Page(-1); }
void TdlgBoreholeManagerPages::btnMoveDownClick() { Move_Page(1); }

// Moves a type within its page; an unticked type has position -1 and is left alone.
void TdlgBoreholeManagerPages::Move_Column(int Delta)
{
    TBoreholeManagerPage* page = SelectedPage();
    const TBoreholeManagerColumn* c = Item_Column(clbColumns->currentRow());
    if (!page || !c) return;
    const int p = IndexOfPageColumn(page, c->Source(), c->TypeId());
    const int q = p + Delta;
    if (p < 0 || q < 0 || q >= static_cast<int>(page->Columns().size())) return;
    std::swap(page->Columns()[p], page->Columns()[q]);
    FillColumnList();
    // Ticked types are listed first in page order, so the new position on the page is also the row
    // to select. The handler is held back, and the buttons are then updated once by hand.
    fUpdating = true;
    clbColumns->setCurrentRow(q);
    fUpdating = false;
    UpdateColumnButtons();
}

void TdlgBoreholeManagerPages::btnUpClick() { Move_Column(-1); }
void TdlgBoreholeManagerPages::btnDownClick() { Move_Column(1); }

// Opens the type editor for the page's kind and places types that were added there. A new type
// goes to the first visible page of that kind, or to the first one at all if none is visible,
// which need not be the selected page.
void TdlgBoreholeManagerPages::EditTypesOfSelectedPage(bool TextTypes)
{
    TBoreholeManagerPage* page = SelectedPage();
    if (!page) return;
    // Holds the keys of the types known before editing, as strings, because the reload below frees
    // the column objects themselves.
    std::set<std::string> known;
    if (TBoreholeManagerColumns* avail = AvailableColumnsOfKind(page->Kind()))
        for (const auto& a : *avail) known.insert(ColumnKey(*a));
    const TBoreholeManagerPageKind kind = page->Kind();
    std::string name;
    if (!TextTypes)
        Choose_Data_Column(kind == bmpkInterval ? dttIData : kind == bmpkPoint ? dttPData : dttTData, name);
    else if (kind == bmpkTime && dmf)
        Edit_Data_Columns(dmf->qTTextNames);
    else
        Choose_Data_Column(kind == bmpkInterval ? dttIText : dttPText, name);
    ReloadAvailableColumns(kind);
    TBoreholeManagerPage* target = nullptr;
    for (const auto& p : *fPages)
        if (p->Kind() == kind && p->Visible()) {
            target = p.get();
            break;
        }
    if (!target)
        for (const auto& p : *fPages)
            if (p->Kind() == kind) {
                target = p.get();
                break;
            }
    if (TBoreholeManagerColumns* avail = AvailableColumnsOfKind(kind); target && avail)
        for (const auto& a : *avail)
            if (!known.count(ColumnKey(*a)) && !FindPageOfColumn(*a)) AssignColumnToPage(*target, *a);
    FillColumnList();
}

// Replaces the available list of one kind and brings the pages of that kind into line: columns
// take over the fresh data but keep their page order, and columns whose type is gone are dropped.
// The load comes first, so if it throws, the old lists are still in place.
void TdlgBoreholeManagerPages::ReloadAvailableColumns(TBoreholeManagerPageKind Kind)
{
    std::unique_ptr<TBoreholeManagerColumns> fresh = fRepository.LoadAvailableColumns(Kind);
    for (auto& p : *fPages) {
        if (p->Kind() != Kind) continue;
        auto& cols = p->Columns();
        // Counts down because erasing shifts the columns behind it.
        for (int i = static_cast<int>(cols.size()) - 1; i >= 0; --i) {
            const auto it = std::find_if(fresh->begin(), fresh->end(), [&](const auto& f) { return Same_Type(*f, *cols[i]); });
            if (it != fresh->end()) cols[i] = Copy_Column(**it, cols[i]->PageOrder());
            else cols.erase(cols.begin() + i);
        }
    }
    // The items point at columns of the old list, which is freed by the assignment below, so they
    // have to go first.
    fUpdating = true;
    clbColumns->clear();
    fUpdating = false;
    switch (Kind) {
    case bmpkInterval: fAvailableInterval = std::move(fresh); break;
    case bmpkPoint: fAvailablePoint = std::move(fresh); break;
    case bmpkTime: fAvailableTime = std::move(fresh); break;
    default: break;
    }
    FillColumnList();
}

// Returns false when saving fails with an Exception; the window then stays open with the user's
// changes in it. The import option is written after a successful save, so a failed one leaves the
// setting as it was.
bool TdlgBoreholeManagerPages::btnOKClick()
{
    try {
        fRepository.SavePages(fPages.get());
    } catch (const Exception& e) {
        Message_Dlg(e.Message(), mtError, {mbOK});
        return false;
    }
    Write_Opt_Bool(nullptr, Section, Auto_Key, chkAutoConfigureImported->isChecked());
    return true;
}

// True means that the definitions were saved; Configure_Data_Pages_Click then rebuilds the tabs.
// Both a cancel and a failed save give false.
bool Run_Borehole_Manager_Pages_Dialog(QWidget* Owner)
{
    if (!dmf) throw EInvalidOperation("The borehole database is not open.");
    TdlgBoreholeManagerPages dlg(&dmf->dmConnection, Owner);
    return dlg.Show_Modal() == mrOk;
}
