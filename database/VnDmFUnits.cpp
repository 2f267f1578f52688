// Layer type records by id or name, bitmap types, the lookup-table registry, fence and section
// definitions, pick lists of field values, the Location row of a borehole, rock colours and
// production records.

#include "database/VnDmF.h"

#include "core/TextHelpers.h"
#include "core/Text_Files.h"

#include <algorithm>

namespace {

// Both pick-list methods compare through this, so values that differ in letter case alone count as
// one entry.
bool Has_No_Case(const std::vector<std::string>& list, const std::string& value)
{
    return std::any_of(list.begin(), list.end(), [&](const std::string& s) { return SameTextNoCase(s, value); });
}

}  // namespace

// ---- type records ----

bool Tdmf::LoadUnit(TDataSet& DataSet, int TypeId)
{
    // The SQL parameters belong to TFDQuery, not to the base dataset, so another kind of dataset
    // raises here before it is touched.
    auto* q = dynamic_cast<TFDQuery*>(&DataSet);
    if (!q) throw EInvalidCast("Invalid class typecast");
    // The query is closed before its first parameter changes, then run again for the new id. It
    // stays open afterwards, even when the answer is false, so the caller can read the record
    // straight from it.
    if (q->Active()) q->Close();
    q->Params()[0].SetAsInteger(TypeId);
    q->Open();
    return !q->IsEmpty();
}

bool Tdmf::Load_Aquifer_Unit(int AqTypeId) { return LoadUnit(qAquiferTypeValues, AqTypeId); }
bool Tdmf::Load_Lith_Unit(int LithTypeId) { return LoadUnit(qLithTypeValues, LithTypeId); }
bool Tdmf::Load_Strat_Unit(int StratTypeId) { return LoadUnit(qStratTypeValues, StratTypeId); }
bool Tdmf::Load_ZerezIviri_Unit(int ZerezIviriTypeId) { return LoadUnit(qZerezIviriTypeValues, ZerezIviriTypeId); }
bool Tdmf::Load_Well_Const_Unit(int WellConstTypeId) { return LoadUnit(qWellConstTypeValues, WellConstTypeId); }

bool Tdmf::Load_Aquifer_Unit(const std::string& Name)
{
    // Closed before the lookup, so an unknown name leaves the query closed instead of still
    // showing the type loaded before. The && skips the load when TestUnit finds no id.
    qAquiferTypeValues.Close();
    int id = 0;
    return TestUnit(lttAquifer, Name, id) && Load_Aquifer_Unit(id);
}

bool Tdmf::Load_Strat_Unit(const std::string& Name)
{
    qStratTypeValues.Close();
    int id = 0;
    return TestUnit(lttStrat, Name, id) && Load_Strat_Unit(id);
}

bool Tdmf::TestUnit(TLayerTrackType LayerType, const std::string& Name, int& TypeId)
{
    // Table and column names cannot be bound as parameters, so they are built into the text
    // through Id_Macro, while the searched name is bound.
    const TVariant v = dmConnection.ExecSQLScalar("SELECT " + Id_Macro(LayerTrackTypeIdField[LayerType]) + " FROM " +
                                                      Id_Macro(LayerTrackTypeTable[LayerType]) + " WHERE {id Name} = :name",
                                                  {TVariant(Name)});
    // Null means that no id was found, and TypeId keeps the caller's value. Otherwise the result
    // depends on whether the id converts to an integer.
    if (v.IsNull()) return false;
    return Try_Str_To_Int_Lenient(v.AsString(), TypeId);
}

int Tdmf::BitmapTypeValue(const std::string& Name)
{
    const TVariant v = dmConnection.ExecSQLScalar("SELECT {id BitmapTypeId} FROM {id BitmapType} WHERE {id Name} = :Name", {TVariant(Name)});
    // -1 stands for an unknown name, so callers must test for it before using the result as an id.
    return v.IsNull() ? -1 : v.AsInteger();
}

bool Tdmf::MiscTableExists(const std::string& TableName, const std::string& TableType)
{
    return dmConnection
               .ExecSQLScalar("SELECT COUNT(*) FROM {id ProjectTables} WHERE {id TableName} = :Name AND {id TableType} = :Type",
                              {TVariant(TableName), TVariant(TableType)})
               .AsInteger() > 0;
}

// ---- fences and sections ----

void Tdmf::DeleteFence()
{
    // The query stays closed after the delete command has run, so a caller that still needs it
    // must open it again.
    if (qFence.Active()) qFence.Close();
    qDeleteFence.Execute();
}

void Tdmf::DeleteSection()
{
    if (qSection.Active()) qSection.Close();
    qDeleteSection.Execute();
}

// ---- pick lists ----

void Tdmf::FillComboList(const std::string& TableName, const std::string& FieldName, std::vector<std::string>& List, bool IncSavedOnly)
{
    qLookupList.Close();
    qLookupList.ParamByName("tblname").SetAsWideString(TableName);
    qLookupList.ParamByName("fldname").SetAsWideString(FieldName);
    qLookupList.Open();
    // Earlier contents of List are replaced. Saved values come first, in the order the query
    // delivers them.
    List.clear();
    for (qLookupList.First(); !qLookupList.Eof(); qLookupList.Next()) List.push_back(qLookupList.Fields()[0].AsString());
    qLookupList.Close();
    // UpdateComboList depends on this early exit: it must compare with the saved values alone, not
    // with values found in the data.
    if (IncSavedOnly) return;
    TFDQuery q(&dmConnection);
    q.SetSQL("SELECT DISTINCT " + Id_Macro(FieldName) + " FROM " + Id_Macro(TableName));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        // DISTINCT works on the raw values, so trimming can make two of them equal. The test
        // against the growing List catches that: with "Sand" saved, a field value " sand " is
        // skipped, while "Clay" is appended.
        const std::string v = Trim(q.Fields()[0].AsString());
        if (!v.empty() && !Has_No_Case(List, v)) List.push_back(v);
    }
}

void Tdmf::UpdateComboList(const std::string& TableName, const std::string& FieldName, const std::vector<std::string>* List)
{
    // A null List changes nothing, whereas an empty one removes the saved values that are not
    // blank.
    if (!List) return;
    TFDCommand insert(&dmConnection), remove(&dmConnection);
    insert.SetCommandText("INSERT INTO {id LookupLists} ({id TableName}, {id FieldName}, {id ListValue}) VALUES ( :TableName, :FieldName, "
                          ":ListValue )");
    remove.SetCommandText("DELETE FROM {id LookupLists} WHERE ({id TableName} = :TableName) AND ({id FieldName} = :FieldName) AND "
                          "({id ListValue} = :ListValue)");
    // Table and field stay the same for the whole call, so they are bound once and just ListValue
    // changes between executions.
    for (TFDCommand* c : {&insert, &remove}) {
        c->ParamByName("TableName").SetAsWideString(TableName);
        c->ParamByName("FieldName").SetAsWideString(FieldName);
    }
    std::vector<std::string> saved;
    FillComboList(TableName, FieldName, saved, true);
    std::sort(saved.begin(), saved.end(), [](const std::string& a, const std::string& b) { return CompareTextNoCase(a, b) < 0; });
    for (const std::string& s : saved) {
        // Only differences are written. With Clay and Sand saved and a List of sand and Silt, Clay
        // is deleted and Silt inserted, while the Sand row keeps its old spelling because case is
        // ignored.
        if (Has_No_Case(*List, s) || Trim(s).empty()) continue;
        remove.ParamByName("ListValue").SetAsWideString(Trim(s));
        remove.Execute();
    }
    for (const std::string& s : *List) {
        if (Has_No_Case(saved, s) || Trim(s).empty()) continue;
        insert.ParamByName("ListValue").SetAsWideString(Trim(s));
        insert.Execute();
    }
}

// ---- datasets of one borehole ----

std::unique_ptr<TFDQuery> Tdmf::Load_Index(int BhId)
{
    // The column list is taken from this open dataset, so without it there is nothing to build the
    // SELECT from.
    if (!qLocData.Active()) throw EInvalidOperation("The Location record is not open.");
    std::string sql = "SELECT ";
    for (int i = 0; i < qLocData.FieldCount(); ++i) {
        const TField& f = qLocData.Fields()[i];
        if (f.DataType() == ftMemo || f.DataType() == ftWideMemo) continue;
        sql += Id_Macro(f.FieldName()) + ", ";
    }
    // The loop leaves a separator after the last column, which would break the SQL before FROM:
    // "a, b, " becomes "a, b".
    if (sql.size() >= 2 && sql.compare(sql.size() - 2, 2, ", ") == 0) sql.resize(sql.size() - 2);
    sql += " FROM {id Location} WHERE {id BhId} = :BhId ";
    auto q = std::make_unique<TFDQuery>(&dmConnection);
    q->SetSQL(sql);
    q->ParamByName("BhId").DataType = ftInteger;
    q->ParamByName("BhId").SetAsInteger(BhId);
    q->Open();
    // Null tells the caller that the borehole has no Location row; otherwise the caller owns an
    // open query.
    if (q->IsEmpty()) return nullptr;
    return q;
}

std::unique_ptr<TFDQuery> Tdmf::ColorData(int BhId)
{
    auto q = std::make_unique<TFDQuery>(&dmConnection);
    std::string sql = "SELECT {id BhId}, {id Depth1}, {id Depth2}, {id Color}, {id ColorText}\n FROM {id RockColor} \n";
    // A negative BhId selects the colours of all boreholes. The parameter exists only when this
    // clause is added, so the binding below must keep the same condition.
    if (BhId >= 0) sql += " WHERE {id BhId} = :BhId\n";
    q->SetSQL(sql + " ORDER BY {id BhId}, {id Depth1}, {id Depth2}");
    if (BhId >= 0) {
        q->ParamByName("BhId").DataType = ftInteger;
        q->ParamByName("BhId").SetAsInteger(BhId);
    }
    q->Open();
    return q;
}

std::unique_ptr<TClientDataSet> Tdmf::ProductionData(int BhId, const std::string& Formation, const std::vector<int>& yrs,
                                                     const std::vector<int>& mos)
{
    std::string sql = "SELECT {id BhId}, {id Name}, {id pYear}, {id pMonth}, {id pDays}, {id pOil}, {id pSpecGrav}, {id pGas}, "
                      "{id pGasBTU}, {id pFlared}, {id pWater} \n FROM {id Production} JOIN {id StratType} ON "
                      "{id Production}.{id StratTypeId} = {id StratType}.{id StratTypeId}\n WHERE {id BhId} = :BhId";
    // Each optional condition adds its text to sql and its value to params together; the two must
    // stay in step.
    std::vector<std::pair<std::string, TVariant>> params{{"BhId", TVariant(BhId)}};
    if (!Formation.empty()) {
        sql += "\n  AND {id StratType}.{id Name} = :Formation";
        params.emplace_back("Formation", TVariant(Formation));
    }
    // Turns a list into one condition with a parameter per value: the years 2001 and 2003 give IN
    // (:Year0, :Year1). An empty list adds no condition, so it means no restriction, and an
    // invalid empty IN () is avoided.
    auto in_list = [&](const char* column, const char* prefix, const std::vector<int>& values) {
        if (values.empty()) return;
        sql += std::string("\n  AND {id ") + column + "} IN (";
        for (size_t i = 0; i < values.size(); ++i) {
            const std::string name = prefix + std::to_string(i);
            sql += (i ? ", :" : ":") + name;
            params.emplace_back(name, TVariant(values[i]));
        }
        sql += ")";
    };
    in_list("pYear", "Year", yrs);
    in_list("pMonth", "Month", mos);
    return Copy_Query_Rows(dmConnection, sql + "\n ORDER BY {id Name}, {id pYear}, {id pMonth}, {id pDays}", params);
}
