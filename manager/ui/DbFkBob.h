#pragma once
// The type-table page of the type-table editor: a table page on a type table (lithology types,
// stratigraphic units ...) whose rows the data rows of one referencing table refer to by the
// type table's key. The page keeps those references whole: a type still in use is deleted only
// after its rows are moved to another type or removed, two types are combined by moving the
// rows, and types nothing refers to and no legend shows can be purged. The stratigraphic units
// are referred to by "Stratigraphy" and "Production" alike; either name stands for both. The
// dataset belongs to the caller; the page only hooks its before-delete. Main thread.

#include "manager/ui/AbstractDbBob.h"

#include <string>

class TdbFkBob : public TAbstractDbBob {
public:
    explicit TdbFkBob(QWidget* Parent = nullptr);
    ~TdbFkBob() override;

    // The referencing table.
    std::string fkTableName;
    // Whether types may be deleted or combined from this page.
    bool AllowDeletes = false;

    // Must be written before SetDataSet.
    void SetTableName(const std::string& Name) { fTableName = Name; }
    // Raises EDatabaseError "Table Name must be set before the DataSet" without a table name.
    // Takes the dataset (closed first), hooks the deletion rule, allows deletes, builds the
    // columns from the saved layout and opens it.
    void SetDataSet(TDataSet* DataSet);

    // The key field (the dataset's first field) and the current row's key.
    std::string Key_Field() const;
    int Current_Key() const;
    // The referencing rows of the current type (both tables of the stratigraphy pair).
    int CountRelatedRecs();
    // Deletes the types no row refers to and no legend shows.
    void DeleteUnusedRecs();
    // Moves the current type's rows to another type chosen in the combine form, then deletes
    // the type through the dataset (the deletion rule asks about rows still counted there).
    void CombineTypes();
    void RefreshDataset() override {}
    void RefreshFkDataset() {}
    void ShowNameDlg() override {}

    // The dataset's before-delete: refuses without AllowDeletes, asks about rows still in use.
    // Abandons the delete silently (EAbort) on Cancel or refusal. Under scripted answers the
    // delete and combine forms are answered by their caption and warning, the name of the type
    // to move the rows to in the answer's Value (empty: delete them; combine: the first type).
    void Before_Delete(TDataSet& DataSet);

private:
    void Unhook();
};
