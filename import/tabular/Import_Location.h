#pragma once
// The Location target: its key map holds borehole name -> BhId for the whole run (-1 for a
// borehole the user skipped). Other blocks resolve their borehole names through it; a name the
// project lacks becomes a disabled borehole at 0, 0 when AddBHAsNeeded, else the line is
// skipped (and counted by the table that skips it).

#include "import/tabular/Import_Tables.h"

class TvnLocTable : public TvnFkTable {
public:
    TvnLocTable(const std::string& aTableName, TTableList* aTableList);
    // -1 for an empty name, 0 for a skipped or (without AddBHAsNeeded) unknown one.
    int GetFkId(const std::string& aName) override;

    bool AddBHAsNeeded = true;
};

// BhId of the Location row with that name, or -1.
int Borehole_Id_Of_Name(TFDConnection& Connection, const std::string& Name);
