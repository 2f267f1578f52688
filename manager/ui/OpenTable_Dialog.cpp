/*
 * Lets the user pick a stored kind of table and one of its tables, or type a new name. The caller
 * hands over the table maker first and may then preselect a kind; the table list is filled when
 * the window is shown and again when the user picks another kind. OK, a double click and New Table
 * all end in an accepted close, after which the name and the kind are read back from the current
 * list entries.
 */
#include "manager/ui/OpenTable_Dialog.h"

#include "core/TextHelpers.h"
#include "datasheet/MiscTableMaker.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TdlgOpenTable::TdlgOpenTable(QWidget* Owner) : QDialog(Owner)
{
    setWindowTitle(QStringLiteral("Open Table"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Table Type"), this));
    cbTableType = new QComboBox(this);
    cbTableType->setEditable(false);
    layout->addWidget(cbTableType);
    layout->addWidget(new QLabel(QStringLiteral("Tables"), this));
    lbTables = new QListWidget(this);
    layout->addWidget(lbTables, 1);
    btnNewTable = new QPushButton(QStringLiteral("New Table"), this);
    layout->addWidget(btnNewTable);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    // The activated signal comes only from a choice by the user, so filling or preselecting the
    // kinds from code queries no tables; showEvent does the first fill.
    connect(cbTableType, &QComboBox::activated, this, [this] { Fill_Tables(); });
    connect(btnNewTable, &QPushButton::clicked, this, [this] { cmdNewTableClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(lbTables, &QListWidget::itemDoubleClicked, this, [this] {
        if (lbTables->currentRow() >= 0) QDialog::accept();
    });
}

void TdlgOpenTable::SetTableMaker(TMTableMaker* Maker)
{
    fTableMaker = Maker;
    cbTableType->clear();
    if (!Maker) return;
    TMTableList kinds;
    Maker->GetStoredTableTypeList(kinds);
    std::sort(kinds.begin(), kinds.end(), [](const auto& a, const auto& b) { return Lower_Case(a.first) < Lower_Case(b.first); });
    // The kind travels as item data, so Table_Type needs no lookup by caption.
    for (const auto& [caption, kind] : kinds) cbTableType->addItem(QString::fromStdString(caption), static_cast<int>(kind));
}

void TdlgOpenTable::SetInitialTableType(TMTableType Kind)
{
    // SetTableMaker must have run before this: on an empty list findText gives -1, and Fill_Tables
    // then leaves the table list empty.
    cbTableType->setCurrentIndex(cbTableType->findText(QString::fromStdString(MTableTypeCaptions[Kind])));
}

void TdlgOpenTable::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    Fill_Tables();
}

void TdlgOpenTable::Fill_Tables()
{
    lbTables->clear();
    if (!fTableMaker || cbTableType->currentIndex() < 0) return;
    std::vector<std::string> names;
    fTableMaker->GetTableList(cbTableType->currentText().toStdString(), names);
    for (const std::string& n : names) lbTables->addItem(QString::fromStdString(n));
    if (lbTables->count() > 0) lbTables->setCurrentRow(0);
}

void TdlgOpenTable::cmdNewTableClick()
{
    std::string name;
    if (!Input_Query("Create a New Table", "Enter a table name", name)) return;
    name = Trim(name);
    if (name.empty()) return;
    // The name is compared only with the tables listed for the selected kind.
    for (int i = 0; i < lbTables->count(); ++i)
        if (Same_Text(lbTables->item(i)->text().toStdString(), name)) {
            Message_Dlg("'" + name + "' already exists.", mtWarning, {mbOK});
            return;
        }
    // The new name becomes the current entry because Table_Name reads it from there; no table is
    // created here. With a row now selected, the check in this class's accept can be bypassed.
    lbTables->addItem(QString::fromStdString(name));
    lbTables->setCurrentRow(lbTables->count() - 1);
    QDialog::accept();
}

void TdlgOpenTable::accept()
{
    if (lbTables->currentRow() < 0) {
        Message_Dlg("No table was selected.", mtInformation, {mbOK});
        lbTables->setFocus();
        return;
    }
    QDialog::accept();
}

std::string TdlgOpenTable::Table_Name() const
{
    const QListWidgetItem* item = lbTables->currentItem();
    return item ? item->text().toStdString() : std::string();
}

TMTableType TdlgOpenTable::Table_Type() const
{
    const QVariant kind = cbTableType->currentData();
    // Without a selected kind the item data is invalid, which is reported as mttUnknown.
    return kind.isValid() ? static_cast<TMTableType>(kind.toInt()) : mttUnknown;
}
