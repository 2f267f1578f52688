// Bringing the open dictionary up to a source dictionary (normally the master): the maker's
// rows follow the source, the user's rows stay, every id stays the target's own and rows are
// matched by name.

#include "database/DictData.h"

#include "core/TextHelpers.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <map>

namespace {

// One row of a dataset: its stored columns by name.
struct TRow {
    // The values are held apart from the dataset, so a row can still be read after the cursor has
    // moved or the dataset was changed.
    std::vector<std::pair<std::string, TVariant>> Values;
    const TVariant& Get(const std::string& name) const
    {
        // A column that is not there reads as null. The empty value is static because a reference
        // to it is returned.
        static const TVariant none;
        for (const auto& v : Values)
            if (SameTextNoCase(v.first, name)) return v.second;
        return none;
    }
    // Null and a missing column both give 0 here, as they give an empty text and false in the two
    // below, so callers cannot tell them from a stored 0.
    int Int(const std::string& name) const { return Get(name).IsNull() ? 0 : Get(name).AsInteger(); }
    std::string Text(const std::string& name) const { return Get(name).IsNull() ? std::string() : Get(name).AsString(); }
    bool Bool(const std::string& name) const { return !Get(name).IsNull() && Get(name).AsBoolean(); }
};

// Calculated and lookup fields get their values from elsewhere, so they are not copied.
bool Stored(const TField& f) { return !f.Calculated() && !f.Lookup(); }

// Every row of a dataset, unfiltered, in the order of indexFields (empty: the stored order).
std::vector<TRow> Rows(TDataSet& ds, const std::string& indexFields)
{
    // Filter and index are put back at the end, but the cursor is not: it has run to the end of
    // the dataset. Callers must locate their row again after a call.
    const bool filtered = ds.Filtered();
    const std::string index = ds.IndexFieldNames();
    ds.SetFiltered(false);
    ds.SetIndexFieldNames(indexFields);
    std::vector<TRow> rows;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        TRow r;
        for (int i = 0; i < ds.FieldCount(); ++i) {
            const TField& f = ds.Fields()[i];
            if (Stored(f)) r.Values.emplace_back(f.FieldName(), f.Value());
        }
        rows.push_back(std::move(r));
    }
    ds.SetIndexFieldNames(index);
    ds.SetFiltered(filtered);
    return rows;
}

// The rules of a dataset switched off while a step writes into it; on again at the end of the
// step, also when it fails.
class TRulesOff {
public:
    // Takes over the handlers, the filter and the index order as they are now, then clears the
    // handlers and the filter. With the filter off, a lookup sees the rows of every table and not
    // just those of the current one.
    explicit TRulesOff(TDataSet& ds)
        : ds_(ds), afterInsert_(ds.AfterInsert), beforePost_(ds.BeforePost), afterPost_(ds.AfterPost),
          beforeDelete_(ds.BeforeDelete), afterDelete_(ds.AfterDelete), filtered_(ds.Filtered()), index_(ds.IndexFieldNames())
    {
        ds.AfterInsert = nullptr;
        ds.BeforePost = nullptr;
        ds.AfterPost = nullptr;
        ds.BeforeDelete = nullptr;
        ds.AfterDelete = nullptr;
        ds.SetFiltered(false);
    }
    ~TRulesOff()
    {
        // An edit left open by a failed step is cancelled first, while the handlers are still off.
        // Errors are swallowed because the destructor may run while another exception is under
        // way, and a second one would end the program.
        try {
            if (ds_.State() == dsEdit || ds_.State() == dsInsert) ds_.Cancel();
        } catch (...) {
        }
        ds_.AfterInsert = afterInsert_;
        ds_.BeforePost = beforePost_;
        ds_.AfterPost = afterPost_;
        ds_.BeforeDelete = beforeDelete_;
        ds_.AfterDelete = afterDelete_;
        ds_.SetIndexFieldNames(index_);
        ds_.SetFiltered(filtered_);
    }
    // A copy would put the handlers back twice, the first time too early.
    TRulesOff(const TRulesOff&) = delete;
    TRulesOff& operator=(const TRulesOff&) = delete;

private:
    TDataSet& ds_;
    TDataSet::TDataSetNotifyEvent afterInsert_, beforePost_, afterPost_, beforeDelete_, afterDelete_;
    bool filtered_;
    std::string index_;
};

bool Locate_Name(TDataSet& ds, const std::string& field, const std::string& name)
{
    return ds.Locate(field, TVariant(name), loCaseInsensitive);
}

// A row by an id and a name, both compared as the matching rules say (the name without case).
bool Locate_Id_Name(TDataSet& ds, const std::string& idField, int id, const std::string& nameField, const std::string& name)
{
    // A hit leaves the cursor on the row, and the callers go on to edit or read it there. A miss
    // leaves it at the end.
    for (ds.First(); !ds.Eof(); ds.Next())
        if (ds.FieldByName(idField).AsInteger() == id && SameTextNoCase(ds.FieldByName(nameField).AsString(), name)) return true;
    return false;
}

bool Locate_Ids(TDataSet& ds, const std::string& a, int va, const std::string& b, int vb)
{
    for (ds.First(); !ds.Eof(); ds.Next())
        if (ds.FieldByName(a).AsInteger() == va && ds.FieldByName(b).AsInteger() == vb) return true;
    return false;
}

void Set(TDataSet& ds, const std::string& name, const TVariant& value)
{
    // A column that this dataset does not have is passed over, so a source with more columns can
    // still be copied. The dataset must already be in edit or insert state.
    if (TField* f = ds.FindField(name)) f->SetValue(value);
}

// Copies a source row into the current row, but for the named columns.
void Copy_Row(TDataSet& ds, const TRow& row, std::initializer_list<const char*> skip)
{
    // The callers skip the id column, so that the row keeps the key it was given in the target.
    for (const auto& [name, value] : row.Values) {
        bool skipped = false;
        for (const char* s : skip) skipped = skipped || SameTextNoCase(name, s);
        if (!skipped) Set(ds, name, value);
    }
}

// A foreign key of a newly inserted field, kept until the tables and fields it may point to are in
// the target. The four ids are those of the source.
struct TPendingKey {
    int FieldId, ForeignTableId, ForeignFieldId, ForeignResultFieldId;
};

}  // namespace

// Ids differ between two dictionaries, so the way goes by names: source field id to field and
// table name, table name to the target's table, and there to the field. If source field 12 is Name
// in Customer, the result is the id of Name in the target's own Customer. Any missing link gives
// -1.
int TdmDict::ProjectFieldId(TdmDict& Source, int SourceFieldId)
{
    std::string fieldName, tableName;
    int tableId = -1;
    for (const TRow& r : Rows(Source.cdField, ""))
        if (r.Int("FieldId") == SourceFieldId) {
            fieldName = r.Text("FieldName");
            tableId = r.Int("TableId");
            break;
        }
    if (tableId < 0) return -1;
    for (const TRow& r : Rows(Source.cdTable, ""))
        if (r.Int("TableId") == tableId) tableName = r.Text("TableName");
    if (tableName.empty()) return -1;
    int target = -1;
    for (const TRow& r : Rows(cdTable, ""))
        if (SameTextNoCase(r.Text("TableName"), tableName)) target = r.Int("TableId");
    if (target < 0) return -1;
    for (const TRow& r : Rows(cdField, ""))
        if (r.Int("TableId") == target && SameTextNoCase(r.Text("FieldName"), fieldName)) return r.Int("FieldId");
    return -1;
}

bool TdmDict::ProjectForeignKeyIds(TdmDict& Source, int TableId, int FieldId, int ResultFieldId, int& OutTableId,
                                   int& OutFieldId, int& OutResultFieldId)
{
    // The three results start at -1 and may be filled in part when the function returns false, so
    // they count only after true.
    OutTableId = OutFieldId = OutResultFieldId = -1;
    std::string tableName;
    for (const TRow& r : Rows(Source.cdTable, ""))
        if (r.Int("TableId") == TableId) tableName = r.Text("TableName");
    for (const TRow& r : Rows(cdTable, ""))
        if (!tableName.empty() && SameTextNoCase(r.Text("TableName"), tableName)) OutTableId = r.Int("TableId");
    if (OutTableId < 0) return false;
    std::string keyName, resultName;
    for (const TRow& r : Rows(Source.cdField, "")) {
        if (r.Int("FieldId") == FieldId) keyName = r.Text("FieldName");
        if (r.Int("FieldId") == ResultFieldId) resultName = r.Text("FieldName");
    }
    for (const TRow& r : Rows(cdField, "")) {
        // The key field and the result field both belong to the foreign table, so both names are
        // looked for only there; the same name in another table must not match.
        if (r.Int("TableId") != OutTableId) continue;
        if (!keyName.empty() && SameTextNoCase(r.Text("FieldName"), keyName)) OutFieldId = r.Int("FieldId");
        if (!resultName.empty() && SameTextNoCase(r.Text("FieldName"), resultName)) OutResultFieldId = r.Int("FieldId");
    }
    return OutFieldId >= 0 && OutResultFieldId >= 0;
}

void TdmDict::ClearVnIndicies()
{
    // The cached index fields are dropped before their rows go; UpdateDictionary loads them again
    // once the new indexes are in.
    fIndexFields.clear();
    {
        THoldIndexRenumbering hold(*this);
        TRulesOff indexRules(cdIndex);
        TRulesOff fieldRules(cdIndexField);
        std::vector<int> doomed;
        // The ids are collected before the first delete, because the deletions below move the same
        // cursor.
        for (const TRow& r : Rows(cdIndex, ""))
            if (r.Bool("IsVN")) doomed.push_back(r.Int("IndexId"));
        for (int id : doomed) {
            cdIndexField.First();
            while (!cdIndexField.Eof()) {
                // Delete leaves the cursor on the following row, so Next is called only when
                // nothing was deleted; otherwise that row would be skipped.
                if (cdIndexField.FieldByName("IndexId").AsInteger() == id) cdIndexField.Delete();
                else cdIndexField.Next();
            }
            if (cdIndex.Locate("IndexId", TVariant(id))) cdIndex.Delete();
        }
    }
    // The handlers were off during the deletions, so AfterPost is called by hand, once for each
    // dataset and after the block has put the rules back.
    AfterPost(cdIndex);
    AfterPost(cdIndexField);
}

const std::vector<std::string>& TdmDict::ClearVnIndiciesStatements()
{
    // The order matters: the first statement finds its rows through the marked rows of ddIndex,
    // which the second one removes.
    static const std::vector<std::string> statements = {
        "DELETE FROM {id ddIndexField} WHERE {id IndexId} IN (SELECT {id IndexId} FROM {id ddIndex} WHERE {id IsVN} = {l True})",
        "DELETE FROM {id ddIndex} WHERE {id IsVN} = {l True} "};
    return statements;
}

void TdmDict::ClearVnIndiciesSQL()
{
    // Both datasets are closed while the rows are deleted behind them, and opened again afterwards
    // to read what is left.
    CloseFileDataSet(&cdIndex, false);
    CloseFileDataSet(&cdIndexField, false);
    try {
        // Both or neither: a server that takes only the first leaves no index without its fields.
        DDConnection.StartTransaction();
        try {
            for (const std::string& s : ClearVnIndiciesStatements()) DDConnection.ExecSQL(s);
            DDConnection.Commit();
        } catch (...) {
            // Rolled back only if the connection still has a transaction; a failing Rollback would
            // replace the error that is to be passed on.
            if (DDConnection.Connected() && DDConnection.InTransaction()) DDConnection.Rollback();
            throw;
        }
    } catch (const Exception& e) {
        DictTrace("ClearVnIndiciesSQL.Refused", this, e.Message());
        // The fallback deletes row by row through the datasets, so they have to be open again
        // before it starts.
        cdIndex.Open();
        cdIndexField.Open();
        ClearVnIndicies();
        return;
    }
    cdIndex.Open();
    cdIndexField.Open();
}

// The steps build on each other: field types, then tables and fields, then foreign keys, indexes
// and datasheets, each using the target ids settled before it. The source is opened in a module of
// its own and is only read.
void TdmDict::UpdateDictionary(const std::string& aPath, TFDConnection* aConn, bool ExecuteScript)
{
    if (!cdKey.Active()) throw Exception("A data dictionary to be updated is not open, cannot run update.");
    DictTrace("UpdateDictionary.Enter", this, "Source=\"" + aPath + "\" ExecuteScript=" + std::to_string(ExecuteScript ? 1 : 0));
    std::unique_ptr<TdmDict> src = CreateMstr();
    src->Configure(Config_Folder, Data_Folder, fLogger);
    // An empty path means the master, and so does the configuration folder itself.
    const bool master = aPath.empty() || aPath == Config_Folder;
    std::string Msg;
    bool srvrDB = false;
    if (master) {
        if (!src->TestDictionaryExists(Config_Folder, nullptr, Msg, srvrDB))
            throw Exception("Could not open master dictionary at " + Config_Folder + "\n" + Msg);
        Logger().Add("-- Opening Master Data Dictionary: ");
        src->OpenDictionary(Config_Folder, nullptr, false, ExecuteScript);
        // Equal versions change only the message; the whole update runs in that case too.
        if (fVersion == src->Version()) Logger().Add("Verifying data dictionary at version %d", {fVersion});
        else if (fVersion != 0) Logger().Add("Updating data dictionary from version %d to %d", {fVersion, src->Version()});
        else Logger().Add("Updating data dictionary to version %d", {src->Version()});
    } else {
        if (!src->TestDictionaryExists(aPath, aConn, Msg, srvrDB))
            throw Exception("Could not open dictionary at " + aPath + "\n" + Msg);
        Logger().Add("-- Opening a Secondary Data Dictionary: ");
        src->OpenDictionary(aPath, aConn, false, ExecuteScript);
    }
    DictTrace("UpdateDictionary.Versions", this, "Target=" + std::to_string(fVersion) + " Source=" + std::to_string(src->Version()));

    // Source field id -> target field id, by the table's and the field's names; built once the
    // target's fields are final.
    std::map<int, int> fieldMap;
    // Reads each dataset once and matches by table and field name in upper case, so case does not
    // count. If a name occurs twice in the target, emplace keeps the first. A source field without
    // a partner is entered as -1.
    auto buildFieldMap = [&]() {
        std::map<int, std::string> sourceTables, targetTables;
        for (const TRow& r : Rows(src->cdTable, "")) sourceTables[r.Int("TableId")] = Upper_Case(r.Text("TableName"));
        for (const TRow& r : Rows(cdTable, "")) targetTables[r.Int("TableId")] = Upper_Case(r.Text("TableName"));
        std::map<std::pair<std::string, std::string>, int> target;
        for (const TRow& r : Rows(cdField, ""))
            target.emplace(std::make_pair(targetTables[r.Int("TableId")], Upper_Case(r.Text("FieldName"))), r.Int("FieldId"));
        fieldMap.clear();
        for (const TRow& r : Rows(src->cdField, "")) {
            const auto it = target.find({sourceTables[r.Int("TableId")], Upper_Case(r.Text("FieldName"))});
            fieldMap[r.Int("FieldId")] = it == target.end() ? -1 : it->second;
        }
    };
    // An id that is not in the map gives -1, the same answer as for a field without a partner.
    auto mapField = [&](int sourceId) {
        const auto it = fieldMap.find(sourceId);
        return it == fieldMap.end() ? -1 : it->second;
    };

    const bool fieldFiltered = cdField.Filtered(), indexFiltered = cdIndex.Filtered(), indexFieldFiltered = cdIndexField.Filtered();
    // Runs on success and on failure alike. It frees the source, clears the two flags, refreshes
    // the tables and puts the three filters back as they were on entry.
    auto cleanup = [&]() {
        src.reset();
        fClonedTable = false;
        fClonedField = false;
        RefreshTable(cdTable);
        cdField.SetFiltered(fieldFiltered);
        cdIndex.SetFiltered(indexFiltered);
        cdIndexField.SetFiltered(indexFieldFiltered);
    };
    try {
        // ---- field types
        std::map<int, int> typeMap;
        {
            const bool readOnly = cdFieldType.ReadOnly();
            // The field types are read only in normal use, so this is lifted for the step and put
            // back after AfterPost.
            cdFieldType.SetReadOnly(false);
            {
                TRulesOff rules(cdFieldType);
                const std::vector<TRow> types = Rows(src->cdFieldType, "Name");
                int position = 0;
                for (const TRow& t : types) {
                    ++position;
                    if (Locate_Name(cdFieldType, "Name", t.Text("Name"))) {
                        bool changed = false;
                        for (const char* c : {"ShortDesc", "Length", "Prec", "Scale", "DataType", "IsFixedLength", "SQLName", "JetName",
                                              "XsdName"}) {
                            TField* f = cdFieldType.FindField(c);
                            // Editing starts only at the first value that differs, so a type that
                            // is already the same is not written at all.
                            if (!f || f->Value().SameValue(t.Get(c))) continue;
                            if (!changed) cdFieldType.Edit();
                            changed = true;
                            f->SetValue(t.Get(c));
                        }
                        if (changed) cdFieldType.Post();
                    } else {
                        cdFieldType.Insert();
                        GetNextKey(cdFieldType);
                        Copy_Row(cdFieldType, t, {"FieldTypeId"});
                        if (cdFieldType.Fields()[0].AsInteger() == 0) cdFieldType.Fields()[0].SetAsInteger(-position);
                        cdFieldType.Post();
                    }
                }
                // Built in a second loop, when every source type has its row in the target, and
                // matched by name because the ids differ.
                for (const TRow& t : types)
                    typeMap[t.Int("FieldTypeId")] =
                        Locate_Name(cdFieldType, "Name", t.Text("Name")) ? cdFieldType.FieldByName("FieldTypeId").AsInteger() : -1;
            }
            AfterPost(cdFieldType);
            cdFieldType.SetReadOnly(readOnly);
        }
        // Turns a source type id into the target's. Null, and a type for which no target id of
        // zero or more is known, come back unchanged.
        auto mapType = [&](const TVariant& v) -> TVariant {
            if (v.IsNull()) return v;
            const auto it = typeMap.find(v.AsInteger());
            return it == typeMap.end() || it->second < 0 ? v : TVariant(it->second);
        };

        // ---- tables and their fields
        fClonedTable = true;
        fClonedField = true;
        Logger().Add("  - Tables");
        std::vector<TPendingKey> pending;
        const std::vector<TRow> tables = Rows(src->cdTable, "TableName");
        // Sorted by ColOrder within a table, so that the running counter below repeats the
        // source's column order.
        const std::vector<TRow> sourceFields = Rows(src->cdField, "TableId;ColOrder");
        int done = 0;
        for (const TRow& t : tables) {
            int targetTable = 0;
            {
                TRulesOff rules(cdTable);
                if (Locate_Name(cdTable, "TableName", t.Text("TableName"))) {
                    cdTable.Edit();
                    // A table that exists keeps its id and its other columns; only these three
                    // follow the source.
                    for (const char* c : {"ShortDesc", "LongDesc", "IsVN"}) Set(cdTable, c, t.Get(c));
                    cdTable.Post();
                } else {
                    cdTable.Insert();
                    GetNextKey(cdTable);
                    Copy_Row(cdTable, t, {"TableId"});
                    cdTable.Post();
                    // Applied at once: a server gives the new row its id only then.
                    AfterPost(cdTable);
                    // The row is looked up again by name after it was applied, so that the id read
                    // below is the final one.
                    Locate_Name(cdTable, "TableName", t.Text("TableName"));
                }
                targetTable = cdTable.FieldByName("TableId").AsInteger();
            }
            AfterPost(cdTable);

            TRulesOff rules(cdField);
            // The primary key takes place 1, so the other fields count from 2.
            int counter = 2, tempId = -1;
            std::vector<std::string> kept{"API"};
            for (const TRow& f : sourceFields) {
                if (f.Int("TableId") != t.Int("TableId")) continue;
                const std::string name = f.Text("FieldName");
                kept.push_back(name);
                const bool sourceVN = f.Bool("IsVN");
                const bool primary = f.Bool("IsPrimaryKey");
                if (Locate_Id_Name(cdField, "TableId", targetTable, "FieldName", name)) {
                    // A field that the source does not mark with IsVN is left as it is in the
                    // target, with its place, and uses up no number of the counter.
                    if (!sourceVN) continue;
                    cdField.Edit();
                    for (const char* c : {"IsVN", "IsInternal", "IsRequired", "IsEditable", "IsDisplayed", "Size"}) Set(cdField, c, f.Get(c));
                    // Descriptions are filled in only where the target has none, so wording
                    // entered by the user stays.
                    for (const char* c : {"ShortDesc", "LongDesc"})
                        if (Trim(cdField.FieldByName(c).AsString()).empty()) Set(cdField, c, f.Get(c));
                    Set(cdField, "ColTypeId", mapType(f.Get("ColTypeId")));
                } else {
                    cdField.Insert();
                    GetNextKey(cdField);
                    if (cdField.Fields()[0].AsInteger() == 0) cdField.Fields()[0].SetAsInteger(tempId--);
                    bool foreign = false;
                    for (const auto& [column, value] : f.Values) {
                        if (SameTextNoCase(column, "FieldId")) continue;
                        // The Foreign columns hold ids of the source, which mean nothing here.
                        // They are held back, and the field goes in as an ordinary one until the
                        // foreign key step.
                        if (Starts_With_Text(column, "Foreign") && !value.IsNull() && value.AsInteger() != 0) {
                            foreign = true;
                            continue;
                        }
                        Set(cdField, column, value);
                    }
                    Set(cdField, "TableId", TVariant(targetTable));
                    Set(cdField, "ColTypeId", mapType(f.Get("ColTypeId")));
                    if (foreign) {
                        Set(cdField, "IsForeignKey", TVariant(false));
                        pending.push_back({f.Int("FieldId"), f.Int("ForeignTableId"), f.Int("ForeignFieldId"), f.Int("ForeignResultFieldId")});
                    }
                }
                if (primary) {
                    Set(cdField, "ColOrder", TVariant(1));
                    Set(cdField, "IsPrimaryKey", TVariant(true));
                } else {
                    // Source fields Id (the key), Name and City get 1, 2 and 3 in this way.
                    Set(cdField, "ColOrder", TVariant(counter++));
                    Set(cdField, "IsPrimaryKey", TVariant(false));
                }
                cdField.Post();
            }

            // The maker's fields that the source dropped go; the user's move behind the maker's.
            std::vector<std::pair<int, int>> targetFields;   // ColOrder, FieldId
            // The list is taken before anything is deleted or moved, so the loops below work on
            // fixed ids and locate each row afresh.
            for (const TRow& r : Rows(cdField, ""))
                if (r.Int("TableId") == targetTable) targetFields.emplace_back(r.Int("ColOrder"), r.Int("FieldId"));
            std::stable_sort(targetFields.begin(), targetFields.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            std::vector<int> userFields;
            for (const auto& [order, id] : targetFields) {
                if (!cdField.Locate("FieldId", TVariant(id))) continue;
                const std::string name = cdField.FieldByName("FieldName").AsString();
                const bool vn = cdField.FieldByName("IsVN").AsBoolean();
                const bool isKept = std::any_of(kept.begin(), kept.end(), [&](const std::string& k) { return SameTextNoCase(k, name); });
                // API counts as the user's field whatever its mark says: IsVN is cleared and it
                // moves behind the maker's fields with the others.
                if (name == "API") {
                    cdField.Edit();
                    cdField.FieldByName("IsVN").SetAsBoolean(false);
                    cdField.Post();
                    userFields.push_back(id);
                } else if (vn && !isKept) {
                    // Only a marked field that the source no longer has is deleted. A marked one
                    // that is still there needs nothing more, and an unmarked one goes to the
                    // user's list.
                    cdField.Delete();
                } else if (!vn) {
                    userFields.push_back(id);
                }
            }
            // Leaves one number free between the two groups: after places 1 to 3 the counter is 4
            // and becomes 5, so the user's fields get 5, 6 and so on.
            ++counter;
            for (std::size_t i = 0; i < userFields.size(); ++i)
                if (cdField.Locate("FieldId", TVariant(userFields[i]))) {
                    cdField.Edit();
                    cdField.FieldByName("ColOrder").SetAsInteger(counter + static_cast<int>(i));
                    cdField.Post();
                }
            Logger().Percent(++done, static_cast<double>(tables.size()));
        }
        // The new fields are applied before the map is built, because the map must hold their
        // final ids.
        AfterPost(cdField);

        // ---- foreign keys
        buildFieldMap();
        {
            TRulesOff rules(cdField);
            for (const TPendingKey& k : pending) {
                const int id = mapField(k.FieldId);
                // A field that cannot be found again is reported to the user and skipped; the
                // other keys are still set.
                if (id == -1) {
                    Show_Message("FieldId: " + std::to_string(k.FieldId) + " was not found!");
                    continue;
                }
                int ft = 0, ff = 0, fr = 0;
                // If the foreign table, the key field or the result field is missing in the
                // target, the field stays an ordinary one without a foreign key.
                if (!ProjectForeignKeyIds(*src, k.ForeignTableId, k.ForeignFieldId, k.ForeignResultFieldId, ft, ff, fr)) continue;
                // Must come after ProjectForeignKeyIds, which reads all of cdField and leaves its
                // cursor at the end.
                if (!cdField.Locate("FieldId", TVariant(id))) continue;
                cdField.Edit();
                Set(cdField, "IsForeignKey", TVariant(true));
                Set(cdField, "ForeignTableId", TVariant(ft));
                Set(cdField, "ForeignFieldId", TVariant(ff));
                Set(cdField, "ForeignResultFieldId", TVariant(fr));
                cdField.Post();
            }
        }
        AfterPost(cdField);

        // ---- indexes
        if (DDConnection.Connected()) ClearVnIndiciesSQL();
        else ClearVnIndicies();
        // Both ways of clearing should leave the datasets open; the inserts below cannot work on a
        // closed one, so this stops with a clear message.
        if (!cdIndex.Active() || !cdIndexField.Active())
            throw EDatabaseError("Data Dictionary index datasets did not reopen after index reconciliation.");
        Logger().Add("  - Indicies");
        {
            TRulesOff indexRules(cdIndex);
            TRulesOff fieldRules(cdIndexField);
            const std::vector<TRow> sourceTables = Rows(src->cdTable, "");
            const std::vector<TRow> indexes = Rows(src->cdIndex, "");
            const std::vector<TRow> indexFields = Rows(src->cdIndexField, "TableId;IndexId;ColOrder");
            int tempId = -1, indexesDone = 0;
            for (const TRow& x : indexes) {
                Logger().Percent(++indexesDone, static_cast<double>(indexes.size()));
                std::string tableName;
                for (const TRow& t : sourceTables)
                    if (t.Int("TableId") == x.Int("TableId")) tableName = t.Text("TableName");
                if (tableName.empty() || !Locate_Name(cdTable, "TableName", tableName)) continue;
                const int targetTable = cdTable.FieldByName("TableId").AsInteger();
                // The marked indexes are gone by now, so a match is one that was not marked. It
                // keeps its row and only receives the fields it lacks.
                if (!Locate_Id_Name(cdIndex, "TableId", targetTable, "IndexName", x.Text("IndexName"))) {
                    cdIndex.Insert();
                    GetNextKey(cdIndex);
                    Copy_Row(cdIndex, x, {"IndexId"});
                    Set(cdIndex, "TableId", TVariant(targetTable));
                    cdIndex.Post();
                    // Applied at once, as for tables, because the index fields below need the
                    // final id of their index.
                    AfterPost(cdIndex);
                    Locate_Id_Name(cdIndex, "TableId", targetTable, "IndexName", x.Text("IndexName"));
                }
                const int targetIndex = cdIndex.FieldByName("IndexId").AsInteger();
                for (const TRow& f : indexFields) {
                    if (f.Int("IndexId") != x.Int("IndexId")) continue;
                    const int fieldId = mapField(f.Int("FieldId"));
                    if (Locate_Ids(cdIndexField, "IndexId", targetIndex, "FieldId", fieldId)) continue;
                    cdIndexField.Insert();
                    GetNextKey(cdIndexField);
                    // The count runs on over all indexes, so the temporary ids -1, -2 and so on
                    // stay different until the rows are applied together.
                    if (cdIndexField.Fields()[0].AsInteger() == 0) cdIndexField.Fields()[0].SetAsInteger(tempId--);
                    Set(cdIndexField, "IndexId", TVariant(targetIndex));
                    Set(cdIndexField, "TableId", TVariant(targetTable));
                    Set(cdIndexField, "FieldId", TVariant(fieldId));
                    Set(cdIndexField, "ColOrder", f.Get("ColOrder"));
                    Set(cdIndexField, "IsAscending", f.Get("IsAscending"));
                    cdIndexField.Post();
                }
            }
        }
        AfterPost(cdIndex);
        AfterPost(cdIndexField);
        // Read only now, when the index rows and their fields have both been applied.
        LoadIndexFieldNames();

        // ---- tab sheets and their columns
        Logger().Add("  - Datasheet settings");
        {
            TRulesOff sheetRules(cdTabSheet);
            TRulesOff columnRules(cdTabColumn);
            const std::vector<TRow> sheets = Rows(src->cdTabSheet, "");
            const std::vector<TRow> columns = Rows(src->cdTabColumn, "TabId;ColIndex");
            for (const TRow& sh : sheets) {
                const std::string table = sh.Text("TableName");
                // For such a sheet the existing columns take place, width, visibility and caption
                // from the source. For the others, Location among them, the user's layout stays
                // apart from places that shift.
                const bool fullRefresh = sh.Int("CreateTab") == 0 && !SameTextNoCase(table, "Location");
                if (Locate_Name(cdTabSheet, "TableName", table)) {
                    cdTabSheet.Edit();
                    for (const char* c : {"Visible", "CreateTab", "TabIndex"}) Set(cdTabSheet, c, sh.Get(c));
                    cdTabSheet.Post();
                } else {
                    cdTabSheet.Insert();
                    GetNextKey(cdTabSheet);
                    Copy_Row(cdTabSheet, sh, {"TabId"});
                    cdTabSheet.Post();
                    Locate_Name(cdTabSheet, "TableName", table);
                }
                const int targetSheet = cdTabSheet.FieldByName("TabId").AsInteger();
                int position = 0;
                // Once a column was inserted, the existing ones behind it move up. With A, B and C
                // in the source and A and C in the target, A stays, B goes in at place 1 and C is
                // moved to 2.
                bool inserted = false;
                for (const TRow& c : columns) {
                    if (c.Int("TabId") != sh.Int("TabId")) continue;
                    if (Locate_Id_Name(cdTabColumn, "TabId", targetSheet, "FieldName", c.Text("FieldName"))) {
                        if (fullRefresh) {
                            cdTabColumn.Edit();
                            for (const char* k : {"ColIndex", "Width", "Visible", "Caption"}) Set(cdTabColumn, k, c.Get(k));
                            cdTabColumn.Post();
                        } else if (inserted) {
                            cdTabColumn.Edit();
                            Set(cdTabColumn, "ColIndex", TVariant(position));
                            cdTabColumn.Post();
                        }
                    } else {
                        cdTabColumn.Insert();
                        GetNextKey(cdTabColumn);
                        Copy_Row(cdTabColumn, c, {"ColumnId"});
                        Set(cdTabColumn, "TabId", TVariant(targetSheet));
                        Set(cdTabColumn, "ColIndex", TVariant(position));
                        cdTabColumn.Post();
                        inserted = true;
                    }
                    ++position;
                }
            }
        }
        AfterPost(cdTabSheet);
        AfterPost(cdTabColumn);

        // Set last, so an update that fails on the way does not record the source's version.
        SetVersion(src->Version());
    } catch (...) {
        cleanup();
        throw;
    }
    cleanup();
    DictTrace("UpdateDictionary.Exit", this, "Version=" + std::to_string(fVersion));
}
