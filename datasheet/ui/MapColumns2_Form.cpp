/*
 * Lets the user assign a datasheet column to each import field and writes every choice straight
 * into the caller's vector. Setup fills one table row per label with a combo box whose item data
 * is a column number, and a pick in a box goes to Choose, which updates the vector, the box and
 * any row that held the same column. fFilling is raised while code moves the boxes, so their
 * change signals do not call Choose again. Choose does nothing until Setup has stored the vector's
 * address.
 */
#include "datasheet/ui/MapColumns2_Form.h"

#include "datasheet/SuperGrid_Core.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TfrmMapColumns2::TfrmMapColumns2(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("Map Import Columns");
    auto* box = new QVBoxLayout(this);
    Grid = new QTableWidget(0, 2, this);
    Grid->setHorizontalHeaderLabels({"Import Field", "Datasheet Column"});
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->verticalHeader()->hide();
    box->addWidget(Grid);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    OkBtn = new QPushButton("OK", this);
    CancelBtn = new QPushButton("Cancel", this);
    OkBtn->setDefault(true);
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    box->addLayout(buttons);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 260);
}

// Null when the row has no combo box, so callers test the result.
QComboBox* TfrmMapColumns2::Picker(int Row) const { return qobject_cast<QComboBox*>(Grid->cellWidget(Row, 1)); }

void TfrmMapColumns2::Setup(const TSuperGrid& SuperGrid, const std::vector<std::string>& Labels, std::vector<int>& ColMap)
{
    fColMap = &ColMap;
    fFilling = true;
    Grid->setRowCount(static_cast<int>(Labels.size()));
    for (int r = 0; r < static_cast<int>(Labels.size()); ++r) {
        auto* label = new QTableWidgetItem(QString::fromStdString(Labels[static_cast<std::size_t>(r)]));
        label->setFlags(label->flags() & ~Qt::ItemIsEditable);
        Grid->setItem(r, 0, label);
        auto* pick = new QComboBox(Grid);
        // The empty entry comes first and carries -1; Choose relies on it being index 0 when it
        // clears another row.
        pick->addItem(QString(), -1);
        pick->addItem("Use", 1);
        // Data columns start at 2, after "Use"; a ColCount of 4 offers -1, 1, 2 and 3.
        for (int c = 2; c < SuperGrid.ColCount(); ++c) pick->addItem(QString::fromStdString(SuperGrid.Column_Name(c)), c);
        const int chosen = r < static_cast<int>(ColMap.size()) ? ColMap[static_cast<std::size_t>(r)] : -1;
        // findData gives -1 for a column that is not offered, which max turns into the empty
        // entry.
        pick->setCurrentIndex(std::max(0, pick->findData(chosen)));
        connect(pick, &QComboBox::currentIndexChanged, this, [this, r, pick](int) {
            if (!fFilling) Choose(r, pick->currentData().toInt());
        });
        Grid->setCellWidget(r, 1, pick);
    }
    fFilling = false;
}

void TfrmMapColumns2::Choose(int Row, int Column)
{
    if (!fColMap || Row < 0 || Row >= static_cast<int>(fColMap->size())) return;
    fFilling = true;
    (*fColMap)[static_cast<std::size_t>(Row)] = Column;
    if (QComboBox* pick = Picker(Row)) pick->setCurrentIndex(std::max(0, pick->findData(Column)));
    if (Column >= 0)
        for (int r = 0; r < static_cast<int>(fColMap->size()); ++r) {
            // With the map {2, 3, -1}, choosing 3 for row 2 clears row 1 and leaves {2, -1, 3}.
            if (r == Row || (*fColMap)[static_cast<std::size_t>(r)] != Column) continue;
            (*fColMap)[static_cast<std::size_t>(r)] = -1;
            if (QComboBox* other = Picker(r)) other->setCurrentIndex(0);
        }
    fFilling = false;
}
