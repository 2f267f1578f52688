#pragma once
// The Borehole Manager page of one borehole table: a table page whose dataset the dictionary
// builds for the table, wired to the borehole module's editing rules and limited to the current
// borehole. A refresh that the database engine refuses rebinds the table and tries once more;
// a click on a column title sorts by it (again: descending). Main thread.

#include "manager/ui/AbstractDbBob.h"
#include "core/TypeDefs.h"
#include "database/DictData.h"

#include <memory>
#include <string>

class TDbBob : public TAbstractDbBob {
public:
    explicit TDbBob(QWidget* Parent = nullptr);
    ~TDbBob() override;

    // Binds the page to a dictionary table (the dataset is opened by RefreshDataset).
    void SetTableName(const std::string& Name);
    void FreeDataSet();
    void ReSetTableName();
    void RefreshDataset() override;
    void RefreshFkDataset();
    // The Types button: the type table of the page's layer kind, then the rows again.
    void ShowNameDlg() override;
    void GridTitleClick(int Column);

    bool hasForeignKeyRef() const { return fkDataSet != nullptr; }
    TDataSet* fkDataSet = nullptr;
    std::string FkTableName;
    TLayerTrackType TrackType = lttUnknown;

private:
    std::unique_ptr<TDataSetOwner> fOwner;
};

// The layer kind of a table name ("Production" counts as stratigraphy).
TLayerTrackType Table_Track_Type(const std::string& Table);
