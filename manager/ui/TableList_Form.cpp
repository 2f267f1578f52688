/*
 * Runs a modal list of the lookup tables of one kind and hands the chosen name back.
 * Pick_Table_From_List sets the name, kind and callback before exec, because the list is read from
 * the table maker only once the window is shown. The commands work on fTableName, which clicks and
 * the closing OK copy from the selected row. A new name goes to the callback if there is one and
 * otherwise to the table editor, while delete, rename and duplicate go through the table maker.
 */
#include "manager/ui/TableList_Form.h"

#include "manager/ui/DataEdit_Form.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "datasheet/MiscTableMaker.h"
#include "platform/Dialogs.h"
#include "settings/ui/Layout_Helpers.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Null while dmf does not exist, so the form can still be constructed then.
TFDConnection* Borehole_Connection() { return dmf ? &dmf->dmConnection : nullptr; }

void Show_Error(const std::exception& e) { Message_Dlg(e.what(), mtError, {mbOK}); }

}  // namespace

TfrmTableList::TfrmTableList(QWidget* Owner) : QDialog(Owner), fTableMaker(std::make_unique<TMTableMaker>(Borehole_Connection()))
{
    // Without a close button in the title bar, the dialog is left through its own buttons, the
    // keyboard or a double click.
    setWindowFlags(windowFlags() & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
    const auto make = [this](QAction*& a, const char* caption, void (TfrmTableList::*handler)()) {
        a = new QAction(QString::fromUtf8(caption), this);
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    make(cmdAddATable, "New Table", &TfrmTableList::cmdAddATableExecute);
    make(cmdEditTable, "Edit Table ...", &TfrmTableList::cmdEditTableExecute);
    make(cmdDeleteTable, "Delete a Table", &TfrmTableList::cmdDeleteTableExecute);
    make(cmdRename, "Rename Table", &TfrmTableList::cmdRenameExecute);
    make(cmdDuplicate, "Duplicate", &TfrmTableList::cmdDuplicateExecute);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    btnEdit = new QPushButton(cmdEditTable->text(), this);
    btnNew = new QPushButton(cmdAddATable->text(), this);
    top->addWidget(btnEdit);
    top->addWidget(btnNew);
    layout->addLayout(top);
    lbTables = new QListWidget(this);
    // With this policy Qt builds the context menu from the actions added to the list, so their
    // order below is the menu order.
    lbTables->setContextMenuPolicy(Qt::ActionsContextMenu);
    lbTables->addActions({cmdAddATable, cmdEditTable, cmdDeleteTable, cmdRename, cmdDuplicate});
    layout->addWidget(lbTables, 1);
    auto* bottom = new QHBoxLayout;
    btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    bottom->addStretch(1);
    bottom->addWidget(btnCancel);
    bottom->addWidget(btnOK);
    layout->addLayout(bottom);
    resize(256, 314);
    setMinimumSize(240, 143);

    // The buttons trigger the actions rather than call the handlers, so button and menu share one
    // path.
    connect(btnEdit, &QPushButton::clicked, cmdEditTable, &QAction::trigger);
    connect(btnNew, &QPushButton::clicked, cmdAddATable, &QAction::trigger);
    connect(btnOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
    // A click can also deselect the row (with Ctrl held), and then the name is emptied.
    connect(lbTables, &QListWidget::itemClicked, this, [this] { Take_Selection(true); });
    connect(lbTables, &QListWidget::itemDoubleClicked, this, [this] {
        if (Selected_Row() < 0) return;
        Take_Selection(true);
        accept();
    });
}

TfrmTableList::~TfrmTableList() = default;

void TfrmTableList::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    FormShow();
}

void TfrmTableList::FormShow()
{
    // screenAt gives null when the position lies on no screen, and the primary screen is used
    // instead. The form is fitted first because the height depends on its final y: with a bottom
    // edge at 1039 and y at 300 it becomes 699, never less than the minimum height.
    if (QScreen* screen = QGuiApplication::screenAt(pos()) ? QGuiApplication::screenAt(pos()) : QGuiApplication::primaryScreen()) {
        Fit_Form_To_Desktop(this);
        resize(width(), std::max(minimumHeight(), screen->availableGeometry().bottom() - y() - 40));
    }
    Fill_Table_List(fTableName);
    lbTables->setFocus();
}

// Leaves fTableName alone, so a caller that wants it to follow the new selection calls
// Take_Selection or sets it afterwards.
void TfrmTableList::Fill_Table_List(const std::string& Name)
{
    lbTables->clear();
    std::vector<std::string> names;
    fTableMaker->GetTableList(fTableType, names);
    for (const std::string& n : names) lbTables->addItem(QString::fromStdString(n));
    lbTables->setCurrentRow(-1);
    lbTables->clearSelection();
    for (int i = 0; i < lbTables->count(); ++i)
        if (Same_Text(lbTables->item(i)->text().toStdString(), Name)) {
            lbTables->setCurrentRow(i);
            break;
        }
}

int TfrmTableList::Selected_Row() const
{
    const QList<QListWidgetItem*> items = lbTables->selectedItems();
    return items.isEmpty() ? -1 : lbTables->row(items.front());
}

// With false, a name that has no selected row survives, such as one preset by the caller.
void TfrmTableList::Take_Selection(bool Clear_When_None)
{
    const int row = Selected_Row();
    const QListWidgetItem* item = row >= 0 ? lbTables->item(row) : nullptr;
    if (item) fTableName = item->text().toStdString();
    else if (Clear_When_None) fTableName.clear();
}

bool TfrmTableList::Selected_Or_Warn()
{
    if (Selected_Row() >= 0) return true;
    Message_Dlg("Please select a table.", mtWarning, {mbOK});
    lbTables->setFocus();
    return false;
}

bool TfrmTableList::Listed(const std::string& Name) const
{
    for (int i = 0; i < lbTables->count(); ++i)
        if (Same_Text(lbTables->item(i)->text().toStdString(), Name)) return true;
    return false;
}

// Enter with a selected row closes with OK here. Other keys go to QDialog first, and the name is
// then refreshed without being cleared.
void TfrmTableList::keyPressEvent(QKeyEvent* Event)
{
    if ((Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) && Selected_Row() >= 0) {
        Take_Selection(true);
        accept();
        return;
    }
    QDialog::keyPressEvent(Event);
    Take_Selection(false);
}

// Reads the selection once more, so the name handed back is that of the selected row even if it
// changed without a click.
void TfrmTableList::accept()
{
    if (!Selected_Or_Warn()) return;
    Take_Selection(true);
    QDialog::accept();
}

void TfrmTableList::cmdAddATableExecute()
{
    std::string name;
    if (!Input_Query("Create a New Table", "Enter a table name", name) || Trim(name).empty()) return;
    if (Listed(Trim(name))) {
        Message_Dlg("'" + name + "' already exists.", mtWarning, {mbOK});
        return;
    }
    try {
        lbTables->addItem(QString::fromStdString(name));
        // Selects the appended row, since cmdEditTableExecute, reached through Table_Added,
        // refuses to run without a selection.
        lbTables->setCurrentRow(lbTables->count() - 1);
        fTableName = name;
        Table_Added();
    } catch (const std::exception& e) {
        Show_Error(e);
    }
}

// With a callback the window closes through QDialog::accept directly, skipping the selection check
// of the override; fTableName has already been set by then.
void TfrmTableList::Table_Added()
{
    if (fOnAddATable) {
        fOnAddATable(cmdAddATable);
        QDialog::accept();
        return;
    }
    cmdEditTableExecute();
}

void TfrmTableList::cmdEditTableExecute()
{
    if (!Selected_Or_Warn()) return;
    // The editor gets a copy of the name. The list is refilled even after an error, and if no row
    // matches the copy, fTableName keeps its old value.
    std::string name = fTableName;
    try {
        Show_Table_Edit(name, fTableType, true, nullptr);
    } catch (const std::exception& e) {
        Show_Error(e);
    }
    Fill_Table_List(name);
    Take_Selection(false);
}

void TfrmTableList::cmdDeleteTableExecute()
{
    if (!Selected_Or_Warn()) return;
    if (Message_Dlg("Delete the table \"" + fTableName + "\" from the database, are you sure?", mtConfirmation, mbOKCancel) != mrOk) return;
    fTableMaker->DeleteTable(MTableTypeNames[fTableType], fTableName);
    for (int i = 0; i < lbTables->count(); ++i)
        if (Same_Text(lbTables->item(i)->text().toStdString(), fTableName)) {
            // takeItem hands ownership to the caller, hence the delete. The row above is selected
            // next: removing row 2 selects row 1, while removing row 0 leaves nothing selected and
            // empties fTableName below.
            delete lbTables->takeItem(i);
            lbTables->clearSelection();
            lbTables->setCurrentRow(i - 1);
            break;
        }
    Take_Selection(true);
}

void TfrmTableList::cmdRenameExecute()
{
    if (!Selected_Or_Warn()) return;
    std::string name = fTableName;
    if (!Input_Query("Rename Table", "New table name", name)) return;
    name = Trim(name);
    if (name.empty()) return;
    // The comparison ignores case and includes the table's own row, so confirming the unchanged
    // name ends in this warning.
    if (Listed(name)) {
        Message_Dlg("'" + name + "' already exists.", mtWarning, {mbOK});
        return;
    }
    fTableMaker->RenameTable(MTableTypeNames[fTableType], fTableName, name);
    // The row and fTableName change only after RenameTable has returned, so both keep the old name
    // if it throws.
    lbTables->item(Selected_Row())->setText(QString::fromStdString(name));
    fTableName = name;
}

void TfrmTableList::cmdDuplicateExecute()
{
    std::string name = fTableName;
    if (!Input_Query("Save As Table", "Select a table name", name)) return;
    if (!Same_Text(name, fTableName)) name = Trim(name);
    if (Listed(name)) {
        Message_Dlg("'" + name + "' already exists.", mtWarning, {mbOK});
        return;
    }
    try {
        // Copies by loading the source table under its own name, opening it and saving it under
        // the new one. The temporary table is released before the list is read again, and
        // fTableName moves to the copy only when all steps succeeded.
        std::unique_ptr<TCustomMiscTable> table = fTableMaker->CreateTable(fTableType);
        table->LoadTableDefinition(fTableName, Borehole_Connection());
        table->Open();
        table->SaveAsTable(name, Borehole_Connection());
        table.reset();
        Fill_Table_List(name);
        fTableName = name;
    } catch (const std::exception& e) {
        Show_Error(e);
    }
}

bool Pick_Table_From_List(const std::string& Caption, std::string& Table_Name, TMTableType Kind, std::function<void(QObject*)> On_Add_A_Table)
{
    if (Dialog_Batch_Mode()) return false;
    TfrmTableList form;
    form.setWindowTitle(QString::fromStdString(Caption));
    form.fTableName = Table_Name;
    form.fTableType = Kind;
    form.fOnAddATable = std::move(On_Add_A_Table);
    // Placed before exec, because FormShow uses this position to find the screen and limit the
    // height.
    form.move(QCursor::pos());
    if (form.exec() != QDialog::Accepted) return false;
    Table_Name = form.fTableName;
    return true;
}
