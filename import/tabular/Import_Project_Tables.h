#pragma once
// The project lookup-table target (colour ranges, contour tables, synonyms ...): the rows of a
// table such as "tContour" belong to named lookup tables registered in "ProjectTables" with
// their type; a block column "TableName" names the lookup table of each row. Every lookup
// table named in a block is replaced as a whole, once per run; one not yet registered is added
// with the target's type. New rows without a sort order continue after the highest stored one
// of their lookup table (a new lookup table starts at 1).

#include "import/tabular/Import_Tables.h"

// True for the name of a lookup table's rows ("tContour": a 't' and a capital).
bool Is_Lookup_Table_Name(const std::string& Name);

class TvnProjTable : public TvnFkTable {
public:
    // "tContour" or "Contour": the table tContour of the type Contour.
    TvnProjTable(const std::string& aTableName, TTableList* aTableList);
    std::string GetWizardComment() const override;
    void AddRow() override { TvnTable::AddRow(); }
    void ClearTable(int ProjectTablesId, int TrackId) override;
    void LoadKeys(bool clear) override;
    int LookupKey(const std::string& name) override;
    int GetFkId(const std::string& aName) override;
    double GetSortOrder() override;

    std::string TableType;
    // Per lookup table: [next sort order, ProjectTablesId].
    std::vector<std::pair<double, int>> Order;

protected:
    std::string Clear_Key_Name() const override { return "ProjectTablesId"; }

private:
    std::set<int> fCleared;
};
