/*
 * Lists the boreholes of the shared dataset qLocNames by name and keeps their ids in a parallel
 * vector, so that row i of the list belongs to points[i]. Typing moves the current row to a
 * matching name, and a double click or Enter hands the id at the current row to DblClickCallback,
 * which the caller must set beforehand. Clicking the hide box loads both again.
 */
#include "manager/ui/SelectBHFrm.h"

#include "database/VnDmF.h"
#include "platform/DbVariant.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TSelectBHFrm::TSelectBHFrm(QWidget* Owner) : QDialog(Owner)
{
    setObjectName("SelectBHFrm");
    setWindowTitle("Select Borehole");
    setMinimumSize(165, 200);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Search in List", this));
    edtSearch = new QLineEdit(this);
    layout->addWidget(edtSearch);
    lbBorehole = new QListWidget(this);
    layout->addWidget(lbBorehole, 1);
    cbHideDisabled = new QCheckBox("&Hide Disabled", this);
    layout->addWidget(cbHideDisabled);
    btnClose = new QPushButton("Close", this);
    btnClose->setAutoDefault(false);
    layout->addWidget(btnClose);
    connect(btnClose, &QPushButton::clicked, this, [this] { reject(); });
    connect(edtSearch, &QLineEdit::textChanged, this, [this] { edtSearchChange(); });
    connect(lbBorehole, &QListWidget::itemDoubleClicked, this, [this] { lbBoreholeDblClick(); });
    connect(cbHideDisabled, &QCheckBox::clicked, this, [this] { LoadListBox(); });
    FormCreate();
}

// The check box is a child widget, deleted by the base class after this body, so its state can
// still be read and saved here.
TSelectBHFrm::~TSelectBHFrm() { FormDestroy(); }

void TSelectBHFrm::FormCreate() { cbHideDisabled->setChecked(Read_Opt_Bool("GENERAL", "HIDE_DISABLED", false)); }

void TSelectBHFrm::FormDestroy() { Write_Opt_Bool(nullptr, "GENERAL", "HIDE_DISABLED", cbHideDisabled->isChecked()); }

void TSelectBHFrm::FormShow()
{
    if (points.empty()) LoadListBox();
    edtSearch->setFocus();
}

void TSelectBHFrm::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    FormShow();
}

void TSelectBHFrm::LoadListBox()
{
    lbBorehole->clear();
    points.clear();
    if (!dmf) return;
    TDataSet& names = dmf->qLocNames;
    if (!names.Active()) names.Open();
    // Other code shares this dataset, so its current record is remembered and put back on both
    // exits, the exception path included, and EnableControls must answer DisableControls.
    const TBookmark at = names.GetBookmark();
    const bool hide = cbHideDisabled->isChecked();
    names.DisableControls();
    try {
        points.reserve(static_cast<size_t>(std::max(0, names.RecordCount())));
        for (names.First(); !names.Eof(); names.Next()) {
            // A hidden borehole is skipped before either container grows, which keeps rows and ids
            // in step.
            if (hide && !names.FieldByName("Enabled").AsBoolean()) continue;
            lbBorehole->addItem(QString::fromStdString(names.FieldByName("Name").AsString()));
            points.push_back(names.FieldByName("BhId").AsInteger());
        }
    } catch (...) {
        if (names.BookmarkValid(at)) names.GotoBookmark(at);
        names.EnableControls();
        throw;
    }
    if (names.BookmarkValid(at)) names.GotoBookmark(at);
    names.EnableControls();
    if (lbBorehole->count() > 0) lbBorehole->setCurrentRow(0);
}

void TSelectBHFrm::edtSearchChange()
{
    const QString text = edtSearch->text();
    const int n = lbBorehole->count();
    // Three names are tried in the order 1, 2, 0 and the first match wins; an empty list never
    // enters the loop, so k % n cannot divide by zero.
    for (int k = 1; k <= n; ++k) {
        const int i = k % n;
        if (lbBorehole->item(i)->text().startsWith(text, Qt::CaseInsensitive)) {
            lbBorehole->setCurrentRow(i);
            return;
        }
    }
    lbBorehole->setCurrentRow(-1);
}

void TSelectBHFrm::lbBoreholeDblClick()
{
    const int i = lbBorehole->currentRow();
    if (i < 0 || i >= static_cast<int>(points.size()) || !DblClickCallback) return;
    DblClickCallback(points[static_cast<size_t>(i)]);
    // A modeless window stays open after a double click for further choices.
    if (isModal()) accept();
}

void TSelectBHFrm::keyPressEvent(QKeyEvent* Event)
{
    // Enter belongs to the release handler; the dialog must not take it as its default button.
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        Event->accept();
        return;
    }
    QDialog::keyPressEvent(Event);
}

void TSelectBHFrm::keyReleaseEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        Event->accept();
        lbBoreholeDblClick();
        // This follows whatever the call above did, so Enter shuts a modeless window too, even
        // with no row selected.
        close();
        return;
    }
    QDialog::keyReleaseEvent(Event);
}
