/*
 * Edits a private copy of a legend table and hands it back on acceptance. Show_Table_Edit_3D loads
 * the copy, runs the dialog and stores the copy if it was accepted; showEvent fills the list in
 * between. A list row and its table entry share one index, so adding, deleting and sorting must
 * change both. The Select flag is true while code fills the boxes, which keeps their change
 * signals from writing half-loaded values into an entry.
 */
#include "Zembra3D/ui/Table_Edit_Form.h"

#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "settings/Help_Topics.h"
#include "settings/ui/Color_Button.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

TTableEditFrm::TTableEditFrm(QWidget* Owner) : QDialog(Owner), Table(std::make_unique<TPatternTableList>())
{
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    layout->addLayout(body);
    PatList = new QListWidget(this);
    body->addWidget(PatList);
    auto* entry = new QGroupBox("Table Entry", this);
    auto* form = new QVBoxLayout(entry);
    ShowCb = new QCheckBox("Show in Legend", entry);
    form->addWidget(ShowCb);
    form->addWidget(new QLabel("Caption:", entry));
    CaptionEd = new QLineEdit(entry);
    form->addWidget(CaptionEd);
    form->addWidget(new QLabel("Color:", entry));
    ColorBtn = new TvnColorButton(entry);
    form->addWidget(ColorBtn);
    NewEntrtBtn = new QPushButton("&New Entry", entry);
    DeleteBtn = new QPushButton("&Delete", entry);
    form->addWidget(NewEntrtBtn);
    form->addWidget(DeleteBtn);
    auto* sort = new QGroupBox("Sort on", entry);
    auto* sort_rows = new QVBoxLayout(sort);
    SortNames = new QRadioButton("Names", sort);
    SortGValues = new QRadioButton("G-Values", sort);
    SortNames->setChecked(true);
    sort_rows->addWidget(SortNames);
    sort_rows->addWidget(SortGValues);
    form->addWidget(sort);
    btnSort = new QPushButton("Sort", entry);
    form->addWidget(btnSort);
    body->addWidget(entry);
    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton("OK", this);
    BitBtn2 = new QPushButton("Cancel", this);
    BitBtn3 = new QPushButton("&Help", this);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) buttons->addWidget(b);
    layout->addLayout(buttons);

    // Raised by code as well as by the user, for example when setCurrentRow, clear or takeItem
    // moves the current row. Select is set first because PatListClick loads the boxes only while
    // it is true.
    connect(PatList, &QListWidget::currentRowChanged, this, [this] {
        Select = true;
        PatListClick();
    });
    // clicked comes from the user alone, so the setChecked in PatListClick does not get here.
    connect(ShowCb, &QCheckBox::clicked, this, [this] { UpdateBtnClick(); });
    // textChanged also fires on setText and clear from code, which is why UpdateBtnClick has to
    // test Select.
    connect(CaptionEd, &QLineEdit::textChanged, this, [this] { UpdateBtnClick(); });
    connect(CaptionEd, &QLineEdit::editingFinished, this, [this] { UpdateBtnClick(); });
    connect(NewEntrtBtn, &QPushButton::clicked, this, [this] { NewEntryBtnClick(); });
    connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteBtnClick(); });
    connect(btnSort, &QPushButton::clicked, this, [this] { btnSortClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, [this] {
        if (!Help_Topic.empty()) Open_Help_Topic(Help_Topic);
    });
}

TTableEditFrm::~TTableEditFrm() = default;

void TTableEditFrm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The list is filled from Table on showing, so Load_Table_Copy must have run before exec.
    Fill_Pattern_List();
}

void TTableEditFrm::Load_Table_Copy(const TPatternTableList& Source)
{
    // Starts a fresh list under the source's caption; adding in index order keeps the order of the
    // entries.
    Table = std::make_unique<TPatternTableList>(true, Source.Caption);
    for (int i = 0; i < Source.Count(); ++i) {
        const PatternTables::TPatternItem& p = Source.GetPattern(i);
        Table->AddPattern(p.Name, p.Color, p.Show, p.GValue);
    }
}

void TTableEditFrm::Store_Table_Copy(TPatternTableList& Target) const
{
    // The old entries go first, so deleted ones vanish and the order after a sort is carried over.
    Target.Clear();
    for (int i = 0; i < Table->Count(); ++i) {
        const PatternTables::TPatternItem& p = Table->GetPattern(i);
        Target.AddPattern(p.Name, p.Color, p.Show, p.GValue);
    }
}

void TTableEditFrm::Fill_Pattern_List()
{
    // If a row was current, clear() raises currentRowChanged with -1, which empties the caption
    // and drops Select again. No row is selected afterwards; a caller that wants one, such as
    // NewEntryBtnClick, sets it itself.
    Select = true;
    PatList->clear();
    for (int i = 0; i < Table->Count(); ++i) PatList->addItem(QString::fromStdString(Table->GetPattern(i).Name));
    Select = false;
}

void TTableEditFrm::PatListClick()
{
    const int row = PatList->currentRow();
    // setText raises textChanged while the colour button and check box still show the previous
    // entry. Without Select being true here, UpdateBtnClick would copy that old colour and flag
    // into the new entry.
    if (Select && row >= 0 && row < Table->Count()) {
        const PatternTables::TPatternItem& p = Table->GetPattern(row);
        CaptionEd->setText(QString::fromStdString(p.Name));
        ColorBtn->SetColor(p.Color);
        ShowCb->setChecked(p.Show);
        CaptionEd->selectAll();
        CaptionEd->setFocus();
    } else if (row < 0) {
        CaptionEd->clear();
    }
    Select = false;
}

void TTableEditFrm::UpdateBtnClick()
{
    if (Select) return;
    const int row = PatList->currentRow();
    // With no row selected, typing in the caption box changes nothing.
    if (row < 0 || row >= Table->Count()) return;
    PatternTables::TPatternItem& p = Table->Pattern(row);
    p.Name = CaptionEd->text().toStdString();
    p.Color = ColorBtn->Color();
    p.Show = ShowCb->isChecked();
    PatList->item(row)->setText(CaptionEd->text());
}

void TTableEditFrm::NewEntryBtnClick()
{
    // The code follows the count, even where another entry has it already.
    Table->AddPattern("New Entry", ColorBtn->Color(), true, Table->Count() + 1);
    // The count above was taken before the entry was added: a table of three gives the new entry
    // the G-value 4. Refilling drops the selection, so the last row is selected again below.
    Fill_Pattern_List();
    Select = true;
    PatList->setCurrentRow(Table->Count() - 1);
    PatListClick();
}

void TTableEditFrm::DeleteBtnClick()
{
    const int row = PatList->currentRow();
    if (row < 0 || row >= Table->Count()) {
        Message_Dlg("First select an item in the list.", mtInformation, {mbOK});
        return;
    }
    // The table entry goes before the list row. Taking the row moves the current row, and
    // PatListClick then checks its index against the shortened table.
    Table->Delete(row);
    Select = true;
    delete PatList->takeItem(row);
    PatList->setCurrentRow(-1);
    // Set once more, because PatListClick, run by the row changes above, leaves Select false.
    Select = true;
    CaptionEd->clear();
    Select = false;
}

// Compares without regard to case: "clay" and "Clay" count as equal and give 0.
int TTableEditFrm::Compare_Entry_Names(const PatternTables::TPatternItem& a, const PatternTables::TPatternItem& b)
{
    const std::string x = Lower_Case(a.Name), y = Lower_Case(b.Name);
    return x < y ? -1 : (x > y ? 1 : 0);
}

int TTableEditFrm::Compare_Entry_GValues(const PatternTables::TPatternItem& a, const PatternTables::TPatternItem& b)
{
    // Values within 1e-7 count as equal, so 2 and 2.00000005 give 0 while 2 and 2.1 give -1.
    if (std::fabs(a.GValue - b.GValue) <= 1e-7) return 0;
    return a.GValue < b.GValue ? -1 : 1;
}

void TTableEditFrm::btnSortClick()
{
    Table->Sort(SortNames->isChecked() ? Compare_Entry_Names : Compare_Entry_GValues);
    // Sorting moves entries to other indexes, so the rows are rebuilt to match.
    Fill_Pattern_List();
}

void TTableEditFrm::BitBtn1Click()
{
    // An empty table needs a Yes; any other answer leaves the dialog open.
    if (Table->Count() == 0 &&
        Message_Dlg("No legend items are showing in the table.\r\n\r\nDo you want to continue?", mtConfirmation,
                    {mbYes, mbNo}) != mrYes)
        return;
    accept();
}

bool Show_Table_Edit_3D(const std::string& Caption, TPatternTableList& Table, TColorType ColorType, QWidget* Owner)
{
    TTableEditFrm frm(Owner);
    frm.setWindowTitle(QString::fromStdString(Caption + " Table Edit"));
    switch (ColorType) {
    case gcLithology: frm.Help_Topic = "zb3d_datatable_lith.htm"; break;
    case gcStratigraphy: frm.Help_Topic = "zb3d_datatable_strat.htm"; break;
    case gcWellConstruction: frm.Help_Topic = "zb3d_datatable_wellconst.htm"; break;
    case gcAquifer: frm.Help_Topic = "zb3d_datatable_aquifer.htm"; break;
    // For other types Help_Topic stays empty and the Help button does nothing.
    default: break;
    }
    frm.Load_Table_Copy(Table);
    if (frm.exec() != QDialog::Accepted) return false;
    frm.Store_Table_Copy(Table);
    return true;
}
