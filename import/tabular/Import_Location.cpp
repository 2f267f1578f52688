#include "import/tabular/Import_Location.h"

TvnLocTable::TvnLocTable(const std::string& aTableName, TTableList* aTableList) : TvnFkTable(aTableName, aTableList)
{
    fTblType = vntLocTable;
    ResultFieldname = "Name";
}

int TvnLocTable::GetFkId(const std::string& aName)
{
    if (aName.empty()) return -1;
    if (KeyLst.empty()) LoadKeys(false);
    auto it = KeyLst.find(aName);
    if (it != KeyLst.end()) return it->second == -1 ? 0 : it->second;
    if (!AddBHAsNeeded) return 0;
    fTableList->Connection().ExecSQL("INSERT INTO {id Location} ({id Name}, {id Enabled}, {id Easting}, {id Northing}, "
                                     "{id Elevation}, {id TotalDepth} )VALUES (:Name, {l False}, 0.0, 0.0, 0.0, 0.0)",
                                     {TVariant(aName)});
    const int id = LookupKey(aName);
    KeyLst[aName] = id;
    return id;
}

int Borehole_Id_Of_Name(TFDConnection& Connection, const std::string& Name)
{
    const TVariant v = Connection.ExecSQLScalar("SELECT {id BhId} FROM {id Location} WHERE {id Name}=:Name", {TVariant(Name)});
    return v.IsNull() ? -1 : v.AsInteger();
}
