/*
 * Fills a list with the labels of the fields a filter lets through and turns the chosen row into a
 * field name. Each showing rebuilds the list and FieldNamesList side by side, so one row number
 * indexes both. The buttons, Enter, a mouse press on the list and lost activation all end in
 * done(), where Field is set. SetFieldFilterType has to run before the dialog is shown, or the
 * list comes up empty.
 */
#include "database/ui/LocField_Form.h"

#include "database/DictData.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/ui/Layout_Helpers.h"

#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrmLocField::TfrmLocField(QWidget* Parent, TdmDict* Dict)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), dict_(Dict)
{
    setObjectName("frmLocField");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ListBox = new QListWidget(this);
    ListBox->setObjectName("ListBox");
    layout->addWidget(ListBox, 1);
    panel_ = new QWidget(this);
    auto* buttons = new QHBoxLayout(panel_);
    btnOK = new QPushButton("OK", panel_);
    btnCancel = new QPushButton("&Cancel", panel_);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addWidget(panel_);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Key presses arrive at the list itself but mouse presses at its viewport, so the filter has
    // to sit on both.
    ListBox->installEventFilter(this);
    ListBox->viewport()->installEventFilter(this);
}

TfrmLocField::~TfrmLocField() = default;

void TfrmLocField::LoadList(TdmDict& Dict, std::vector<std::string>& ShortDescs, std::vector<std::string>& FieldNames,
                            const TCustomFieldFilter* FieldFilter)
{
    if (!FieldFilter) throw EArgumentNilException("FieldFilter");
    Load_Location_Field_List(Dict, ShortDescs, FieldNames, *FieldFilter);
}

void TfrmLocField::SetFieldFilterType(TFieldFilterType Kind) { fFieldFilter = Create_Field_Filter(Kind); }

void TfrmLocField::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // LoadList appends, so both lists are emptied together; leftovers from an earlier showing
    // would shift the rows against the names.
    ListBox->clear();
    FieldNamesList.clear();
    std::vector<std::string> descs;
    // Without a filter or a dictionary there is nothing to choose (no exception through the event loop).
    TdmDict* dict = dict_ ? dict_ : dmDict;
    if (dict && fFieldFilter) LoadList(*dict, descs, FieldNamesList, fFieldFilter.get());
    for (const std::string& d : descs) ListBox->addItem(QString::fromStdString(d));
    // An empty list gives -1 as row height, so the font height stands in. With 10 rows of 16
    // pixels and a panel of 40 the dialog becomes 12 * 16 + 40 = 232 high.
    const int item = ListBox->sizeHintForRow(0) > 0 ? ListBox->sizeHintForRow(0) : fontMetrics().height();
    resize(width(), item * (ListBox->count() + 2) + panel_->sizeHint().height());
    Fit_Form_To_Desktop(this);
    ListBox->setFocus();
}

bool TfrmLocField::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ListBox && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    if (watched == ListBox->viewport() && e->type() == QEvent::MouseButtonPress) {
        // The press selects the item first, then closes.
        QMetaObject::invokeMethod(this, [this] { accept(); }, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, e);
}

void TfrmLocField::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // The event comes for gaining activation as well as losing it, hence the isActiveWindow()
    // test. With the left edge at x = 400, a pointer at 399 closes the dialog and one at 400 does
    // not.
    if (e->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() &&
        QCursor::pos().x() < mapToGlobal(QPoint(0, 0)).x())
        reject();
}

void TfrmLocField::done(int r)
{
    // Returning before QDialog::done() is what keeps the dialog open. Field follows the selection
    // on a cancelled close too, so the result code has to tell the two apart.
    const QList<QListWidgetItem*> chosen = ListBox->selectedItems();
    const int row = chosen.isEmpty() ? -1 : ListBox->row(chosen.front());
    if (r == QDialog::Accepted && row < 0) {
        Show_Message("Please choose a field");
        ListBox->setFocus();
        return;
    }
    Field = row >= 0 && row < static_cast<int>(FieldNamesList.size()) ? FieldNamesList[static_cast<std::size_t>(row)] : std::string();
    QDialog::done(r);
}
