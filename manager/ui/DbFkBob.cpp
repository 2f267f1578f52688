/*
 * Guards the references to a type table while its types are deleted, merged or purged. SetDataSet
 * hooks the dataset's before-delete event, so a delete from the grid and the one that ends
 * CombineTypes both pass through Before_Delete, which deals with the referencing rows or aborts.
 * Each question goes to Responder_Answer first, and a form opens only when that has no answer. The
 * dataset's first field serves as the key throughout, and fkTableName must be set for references
 * to be counted at all.
 */
#include "manager/ui/DbFkBob.h"

#include "manager/ui/FkDialogs.h"
#include "boreholes/ui/Responder_Answers.h"
#include "database/Type_Table_Edits.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "platform/Dialogs.h"
#include "platform/FDQuery.h"
#include "platform/Field.h"
#include "settings/Devavu.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <optional>

namespace {

// Prefers the dataset's own connection, so that references are changed where the types are read;
// any other dataset falls back to the open borehole database. Raises when there is neither.
TFDConnection& Connection_Of(TDataSet* DataSet)
{
    if (auto* q = dynamic_cast<TFDQuery*>(DataSet); q && q->Connection()) return *q->Connection();
    if (!dmf) DatabaseError("No borehole database is open.");
    return dmf->dmConnection;
}

// The key travels as item data, so callers read the choice from currentData and need not look up
// the name again. An empty list leaves the index at -1, which callers turn into "no type".
void Fill_Choices(QComboBox& Box, const std::vector<std::pair<int, std::string>>& Types)
{
    for (const auto& [key, name] : Types) Box.addItem(QString::fromStdString(name), key);
    if (Box.count() > 0) Box.setCurrentIndex(0);
}

// The key of the chosen name, or of the first type; -1 when there is none.
int Key_Of(const std::vector<std::pair<int, std::string>>& Types, const std::string& Name)
{
    for (const auto& [key, name] : Types)
        if (SameTextNoCase(name, Name)) return key;
    return Types.empty() ? -1 : Types.front().first;
}

}  // namespace

TdbFkBob::TdbFkBob(QWidget* Parent) : TAbstractDbBob(Parent) {}

// The hook captures this page, while the dataset belongs to the caller and may live longer; left
// in place, the next delete would call into a destroyed page.
TdbFkBob::~TdbFkBob() { Unhook(); }

void TdbFkBob::Unhook()
{
    if (fDataSet) fDataSet->BeforeDelete = nullptr;
}

void TdbFkBob::SetDataSet(TDataSet* DataSet)
{
    if (fTableName.empty()) DatabaseError("Table Name must be set before the DataSet");
    // Must come before Set_Table, as it clears the hook on the dataset held until now. A null
    // DataSet therefore just detaches the page.
    Unhook();
    if (DataSet && DataSet->Active()) DataSet->Close();
    Set_Table(fTableName, DataSet);
    if (!DataSet) return;
    DataSet->BeforeDelete = [this](TDataSet& D) { Before_Delete(D); };
    // Set on every call with a dataset, so a caller that wants deletes refused has to clear the
    // flag after SetDataSet.
    AllowDeletes = true;
    CreateGridColumns(false);
    DataSet->Open();
    if (cmdEditDatasheet) cmdEditDatasheet->setVisible(false);
}

std::string TdbFkBob::Key_Field() const
{
    return fDataSet && fDataSet->FieldCount() > 0 ? fDataSet->Fields()[0].FieldName() : std::string();
}

// Yields 0 when there is no dataset or it has no fields.
int TdbFkBob::Current_Key() const
{
    return fDataSet && fDataSet->FieldCount() > 0 ? fDataSet->Fields()[0].AsInteger() : 0;
}

// With no fkTableName the count is 0, and Before_Delete then lets a type go without asking.
int TdbFkBob::CountRelatedRecs()
{
    if (!fDataSet || fkTableName.empty()) return 0;
    return Count_Fk_References(Connection_Of(fDataSet), fkTableName, Key_Field(), Current_Key());
}

void TdbFkBob::DeleteUnusedRecs()
{
    if (!fDataSet || fkTableName.empty()) return;
    Delete_Unused_Types(Connection_Of(fDataSet), fTableName, Key_Field(), fkTableName);
}

// Returning lets the dataset go on with the delete; throwing through AbortSilently stops it. The
// references are moved or removed here, before the type itself goes, so that no row is left
// pointing to a missing key.
void TdbFkBob::Before_Delete(TDataSet& DataSet)
{
    if (!AllowDeletes) {
        Devavu_Warning("You may not delete from here.\rUse the Borehole Manager or Tables tab", 0);
        // An unfinished edit or insert is discarded too, so the refused delete does not leave the
        // row in edit state.
        if (DataSet.State() == dsEdit || DataSet.State() == dsInsert) DataSet.Cancel();
        AbortSilently();
    }
    const int n = CountRelatedRecs();
    if (n == 0) return;
    TFDConnection& conn = Connection_Of(&DataSet);
    const std::string key = Key_Field();
    const int value = Current_Key();
    const std::string name = DataSet.FieldByName("Name").AsString();
    const auto others = Fk_Other_Types(conn, fTableName, key, value);
    const std::string caption = "Delete " + name + " Entries";
    const std::string warning = "There are " + std::to_string(n) + " " + fkTableName + " entries for '" + name + "'.";
    bool change = false;
    int into = -1;
    if (const auto answer = Responder_Answer(caption, warning)) {
        if (answer->ModalResult != mrOk) AbortSilently();
        // An empty name in the answer means the referencing rows are to be deleted, not moved.
        change = !answer->Value.empty();
        into = Key_Of(others, answer->Value);
    } else {
        TdlgFkDeletes form(this);
        form.setWindowTitle(QString::fromStdString(caption));
        form.lblWarning->setText(QString::fromStdString(warning));
        Fill_Choices(*form.cbxNewValue, others);
        if (form.exec() != QDialog::Accepted) AbortSilently();
        change = form.rbChange->isChecked();
        into = form.cbxNewValue->currentIndex() >= 0 ? form.cbxNewValue->currentData().toInt() : -1;
    }
    // Moving was chosen but there is no other type to take the rows, so the delete is abandoned.
    // Deleting the rows needs no target and passes this check.
    if (change && into < 0) AbortSilently();
    if (change)
        Move_Fk_References(conn, fkTableName, key, value, into, true);
    else
        Delete_Fk_References(conn, fkTableName, key, value);
}

// Returns quietly on refusal or Cancel where Before_Delete throws, since no delete is under way
// yet. The count n only feeds the warning text, so a type without any rows can be combined as
// well.
void TdbFkBob::CombineTypes()
{
    if (!AllowDeletes) {
        Devavu_Warning("You may not combine two types from here.\rUse the Borehole Manager or Tables tab", 0);
        return;
    }
    if (!fDataSet || !fDataSet->Active() || fDataSet->IsEmpty()) return;
    fDataSet->CheckBrowseMode();
    TFDConnection& conn = Connection_Of(fDataSet);
    const std::string key = Key_Field();
    const int value = Current_Key();
    const std::string name = fDataSet->FieldByName("Name").AsString();
    const int n = CountRelatedRecs();
    const auto others = Fk_Other_Types(conn, fTableName, key, value);
    const std::string caption = "Combine " + name + " Entries";
    const std::string warning = "There are " + std::to_string(n) + " " + fkTableName + " entries for '" + name + "'.";
    int into = -1;
    if (const auto answer = Responder_Answer(caption, warning)) {
        if (answer->ModalResult != mrOk) return;
        into = Key_Of(others, answer->Value);
    } else {
        TdlgFkCombine form(this);
        form.setWindowTitle(QString::fromStdString(caption));
        form.lblWarning->setText(QString::fromStdString(warning));
        form.lblChange->setText(QString::fromStdString("Change the '" + name + "' entries to:"));
        Fill_Choices(*form.cbxNewValue, others);
        if (form.exec() != QDialog::Accepted) return;
        into = form.cbxNewValue->currentIndex() >= 0 ? form.cbxNewValue->currentData().toInt() : -1;
    }
    if (into < 0) return;
    // The rows have to move before the delete: Before_Delete counts again, and rows still on the
    // old key would make it ask what to do with them.
    Move_Fk_References(conn, fkTableName, key, value, into, false);
    try {
        fDataSet->Delete();
    } catch (const EAbort&) {
        // The user kept the type when asked about the paired table's rows.
    }
}
