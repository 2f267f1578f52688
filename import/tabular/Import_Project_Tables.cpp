/*
 * Turns lookup-table names into ProjectTables ids, registering a name it cannot find, and clears
 * and numbers the rows that belong to them. LoadKeys fills two pieces of shared state, the name
 * map and the Order counters. GetSortOrder draws from those counters for the lookup table the
 * current control break names, while fCleared remembers which tables ClearTable has already
 * emptied.
 */
#include "import/tabular/Import_Project_Tables.h"

#include "core/TextHelpers.h"
#include "platform/DbErrors.h"
#include "platform/SQLPreprocessor.h"

#include <cctype>

namespace {
std::string Table_Of(const std::string& Name) { return !Name.empty() && Name[0] == 't' ? Name : "t" + Name; }
}  // namespace

bool Is_Lookup_Table_Name(const std::string& Name)
{
    return Name.size() > 1 && Name[0] == 't' && std::isupper(static_cast<unsigned char>(Name[1]));
}

TvnProjTable::TvnProjTable(const std::string& aTableName, TTableList* aTableList)
    : TvnFkTable(Table_Of(aTableName), aTableList, vntProjTable)
{
    // The type is cut to 98 characters once, here, so that the lookup and the insert compare and
    // store the same text.
    TableType = (!aTableName.empty() && aTableName[0] == 't' ? aTableName.substr(1) : aTableName).substr(0, 98);
    CanAddFields = false;
    ResultFieldname = "TableName";
}

std::string TvnProjTable::GetWizardComment() const
{
    return "Determine how the input fields are mapped to the \"" + TableType + "\" table's fields.";
}

void TvnProjTable::ClearTable(int ProjectTablesId, int)
{
    if (ProjectTablesId <= 0) DatabaseError("Project Tables Id was not set for " + TableName);
    // Replaced as a whole, once: rows of an earlier block of the run stay.
    if (!fCleared.insert(ProjectTablesId).second) return;
    fTableList->Connection().ExecSQL("DELETE FROM " + Id_Macro(TableName) + " WHERE {id ProjectTablesId} = " +
                                     std::to_string(ProjectTablesId));
}

void TvnProjTable::LoadKeys(bool clear)
{
    if (clear) {
        Forget_Last_Key();
        KeyLst.clear();
    }
    if (!KeyLst.empty()) return;
    std::unique_ptr<TDataSet> rows;
    const std::string t = Id_Macro(TableName);
    // The inner join finds only lookup tables that have rows in this table; a registered but empty
    // one is left for LookupKey to find.
    fTableList->Connection().ExecSQL("SELECT {id TableName}, " + t + ".{id ProjectTablesId}, Max({id SortOrder}) FROM " + t +
                                         " INNER JOIN {id ProjectTables} ON " + t +
                                         ".{id ProjectTablesId}={id ProjectTables}.{id ProjectTablesId} GROUP BY "
                                         "{id TableName}, " +
                                         t + ".{id ProjectTablesId} ORDER BY {id TableName}",
                                     rows);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int id = rows->Fields()[1].AsInteger();
        KeyLst[rows->Fields()[0].AsString()] = id;
        // The next row continues after the highest stored sort order.
        const double top = rows->Fields()[2].IsNull() ? 0.0 : rows->Fields()[2].AsFloat();
        // Order is not emptied on a reload. An id already in it keeps its counter, so sort orders
        // handed out earlier in the run are not repeated.
        bool known = false;
        for (auto& o : Order)
            if (o.second == id) known = true;
        if (!known) Order.emplace_back(top + 1, id);
    }
}

int TvnProjTable::LookupKey(const std::string& name)
{
    // The type is part of the search, so equal names under different types stay separate. An
    // answer of 0 means not registered.
    const TVariant v = fTableList->Connection().ExecSQLScalar(
        "SELECT {id ProjectTablesId} FROM {id ProjectTables} WHERE {id TableType} = :TableType AND {id TableName} = :TableName",
        {TVariant(TableType), TVariant(name)});
    return v.IsNull() ? 0 : v.AsInteger();
}

// Tries the map, then the database, and inserts only when both fail. The new id is read back by
// name and kept in the map.
int TvnProjTable::GetFkId(const std::string& aName)
{
    if (aName.empty()) return -1;
    auto it = KeyLst.find(aName);
    if (it != KeyLst.end()) return it->second;
    int id = LookupKey(aName);
    if (id != 0) return id;
    fTableList->Connection().ExecSQL(
        "INSERT INTO {id ProjectTables} ({id TableType}, {id TableName}) VALUES (:TableType, :TableName)",
        {TVariant(TableType), TVariant(aName)});
    id = LookupKey(aName);
    KeyLst[aName] = id;
    return id;
}

double TvnProjTable::GetSortOrder()
{
    if (!CtrlBrk) return 0;
    const int i = CtrlBrk->Find("ProjectTablesId");
    if (i < 0) return 0;
    const int id = CtrlBrk->Keys[static_cast<std::size_t>(i)].KeyId;
    // Hands out the counter and then advances it: with 7 as the highest stored order, the counter
    // starts at 8 and successive rows get 8, 9 and 10.
    for (auto& o : Order)
        if (o.second == id) return o.first++;
    // A lookup table without a counter gets 1 now, so 2 is stored for its next row.
    Order.emplace_back(2, id);
    return 1;
}
