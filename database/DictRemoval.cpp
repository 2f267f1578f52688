// The rules that guard the dictionary when rows are removed (a table takes its fields and
// indexes along, an index its fields; an index holds no field twice and no Blob or Memo
// field), the removal of fields from a project table together with their dictionary rows, and
// the names a new Location field may not take.
//
// A SQLite table loses columns by being made again in one transaction: every other column is
// copied as the database has it (also columns the dictionary does not know), row ids stay, the
// indexes come back but those that cover a removed column, which are dropped and logged. The
// dictionary rows go only once the database has been changed (or the statements written).

#include "database/DictData.h"

#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/FDMetaInfo.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Format_Args.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace {

const char* const kCRLF = "\r\n";

bool Contains_Name(const std::vector<std::string>& names, const std::string& name)
{
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return SameTextNoCase(n, name); });
}

// The end of a quoted name or text that opens at i (', ", ` or [), doubled closing quotes
// inside; the text's size when it is not closed.
std::size_t Quoted_End(const std::string& s, std::size_t i)
{
    const char close = s[i] == '[' ? ']' : s[i];
    for (std::size_t j = i + 1; j < s.size(); ++j) {
        if (s[j] != close) continue;
        if (close != ']' && j + 1 < s.size() && s[j + 1] == close) {
            ++j;
            continue;
        }
        return j + 1;
    }
    return s.size();
}

bool Is_Quote(char c) { return c == '\'' || c == '"' || c == '`' || c == '['; }

// The column name a definition opens with, unquoted.
std::string Definition_Name(const std::string& piece)
{
    std::size_t i = 0;
    while (i < piece.size() && std::isspace(static_cast<unsigned char>(piece[i]))) ++i;
    if (i >= piece.size()) return std::string();
    if (!Is_Quote(piece[i])) {
        std::size_t j = i;
        while (j < piece.size() && !std::isspace(static_cast<unsigned char>(piece[j])) && piece[j] != '(') ++j;
        return piece.substr(i, j - i);
    }
    const char close = piece[i] == '[' ? ']' : piece[i];
    std::string name;
    for (std::size_t j = i + 1; j < piece.size(); ++j) {
        if (piece[j] == close) {
            if (close == ']' || j + 1 >= piece.size() || piece[j + 1] != close) break;
            ++j;
        }
        name += piece[j];
    }
    return name;
}

// The CREATE TABLE text without the definitions of the named columns. The column list is cut
// only at commas outside quotes and parentheses, so defaults and checks that hold commas stay
// whole; a column is known by its whole name.
std::string Cut_Column_Definitions(const std::string& create, const std::vector<std::string>& names)
{
    std::size_t open = std::string::npos;
    for (std::size_t i = 0; i < create.size(); ++i) {
        if (Is_Quote(create[i])) {
            i = Quoted_End(create, i) - 1;
            continue;
        }
        if (create[i] == '(') {
            open = i;
            break;
        }
    }
    if (open == std::string::npos) return create;
    std::vector<std::string> pieces;
    std::string current;
    int depth = 0;
    std::size_t close = std::string::npos;
    for (std::size_t i = open + 1; i < create.size(); ++i) {
        const char c = create[i];
        if (Is_Quote(c)) {
            const std::size_t end = Quoted_End(create, i);
            current.append(create, i, end - i);
            i = end - 1;
            continue;
        }
        if (c == '(') ++depth;
        if (c == ')') {
            if (depth == 0) {
                close = i;
                break;
            }
            --depth;
        }
        if (c == ',' && depth == 0) {
            pieces.push_back(current);
            current.clear();
            continue;
        }
        current += c;
    }
    if (close == std::string::npos) return create;
    pieces.push_back(current);
    std::string body;
    bool first = true;
    for (const std::string& p : pieces) {
        if (Contains_Name(names, Definition_Name(p))) continue;
        if (!first) body += ',';
        body += p;
        first = false;
    }
    return create.substr(0, open + 1) + body + create.substr(close);
}

}  // namespace

// ---- the rules of the datasets ----

void TdmDict::cdTableBeforeDelete(TDataSet&)
{
    const std::string name = cdTable.FieldByName("TableName").AsString();
    if (Message_Dlg(Format_Args("You about to delete the table: \"%s\", all of its fields and indicies.  Are you sure?", {name}),
                    mtWarning, mbOKCancel) != mrOk)
        AbortSilently();
    // The fields of the table's indexes go with them: none is left without its index.
    fIndexFields.clear();
    {
        THoldIndexRenumbering hold(*this);
        Refilter(cdIndex);
        for (cdIndex.First(); !cdIndex.Eof(); cdIndex.Next()) DeleteShownRows(cdIndexField);
    }
    DeleteShownRows(cdIndex);
    DeleteShownRows(cdField);
}

void TdmDict::cdIndexBeforeDelete(TDataSet&)
{
    const std::string name = cdIndex.FieldByName("IndexName").AsString();
    if (Message_Dlg(Format_Args("You about to delete the index: \"%s\".  Are you sure?", {name}), mtWarning, mbOKCancel) != mrOk)
        AbortSilently();
    fIndexFields.clear();
    THoldIndexRenumbering hold(*this);
    DeleteShownRows(cdIndexField);
}

void TdmDict::cdIndexFieldBeforePost(TDataSet& DataSet)
{
    const std::string field = DataSet.FieldByName("Field").AsString();
    const std::string type = DataSet.FieldByName("Type").AsString();
    if (SameTextNoCase(type, "Blob") || SameTextNoCase(type, "Memo")) {
        Message_Dlg(Format_Args("The field \"%s\" cannot be indexed.", {field}), mtError, {mbOK});
        AbortSilently();
    }
    if (DataSet.State() != dsInsert) return;
    if (Contains_Name(fIndexFields, field)) {
        Message_Dlg(Format_Args("The field \"%s\" is already in this index.", {field}), mtError, {mbOK});
        AbortSilently();
    }
    fIndexFields.push_back(field);
}

void TdmDict::cdIndexFieldBeforeDelete(TDataSet& DataSet)
{
    const std::string field = DataSet.FieldByName("Field").AsString();
    const auto it = std::find_if(fIndexFields.begin(), fIndexFields.end(), [&](const std::string& n) { return SameTextNoCase(n, field); });
    if (it != fIndexFields.end()) fIndexFields.erase(it);
}

// ---- removing fields ----

std::string TdmDict::SQLiteDropColumnsScript(TFDConnection& Connection, const std::string& TableName,
                                             const std::vector<std::string>& FieldNames, std::vector<std::string>* DroppedIndexes)
{
    if (DroppedIndexes) DroppedIndexes->clear();
    RefreshTable(cdTable);
    if (!cdTable.Locate("TableName", TVariant(TableName), loCaseInsensitive)) return std::string();
    RefreshTable(cdField);

    // The table's own rows of the schema: the table and its indexes, by a bound name.
    std::string create;
    std::vector<std::pair<std::string, std::string>> indexes;   // name, CREATE text
    {
        std::unique_ptr<TDataSet> rows;
        Connection.ExecSQL("SELECT {id type}, {id name}, {id sql} FROM {id sqlite_master} WHERE {id tbl_name} = :T COLLATE NOCASE", rows,
                           {TVariant(TableName)});
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const std::string type = rows->Fields()[0].AsString();
            if (type == "table") create = rows->Fields()[2].AsString();
            else if (type == "index" && !rows->Fields()[2].IsNull())
                indexes.emplace_back(rows->Fields()[1].AsString(), rows->Fields()[2].AsString());
        }
    }
    if (create.empty()) return std::string();
    const std::vector<TFDMetaColumn> columns = GetTableColumns(Connection, TableName);
    const std::vector<TFDMetaIndex> indexMeta = GetTableIndexes(Connection, TableName);
    auto covers = [&](const std::string& index) {
        for (const TFDMetaIndex& m : indexMeta) {
            if (m.IndexName != index) continue;
            for (const TFDMetaIndexField& f : m.Fields)
                if (Contains_Name(FieldNames, f.ColumnName)) return true;
        }
        return false;
    };

    const std::string savepoint = Id_Macro("vn_del_column_" + TableName);
    std::string s;
    s += std::string("PRAGMA legacy_alter_table = ON |") + kCRLF;
    s += std::string("PRAGMA foreign_keys = OFF |") + kCRLF;
    s += "SAVEPOINT " + savepoint + " |" + kCRLF;
    for (const auto& [name, sql] : indexes) s += "DROP INDEX " + Id_Macro(name) + " |" + kCRLF;
    s += "ALTER TABLE " + Id_Macro(TableName) + " RENAME TO {id new_X} |" + kCRLF;
    s += kCRLF;
    s += Cut_Column_Definitions(create, FieldNames) + "|" + kCRLF;
    s += kCRLF;
    // Every remaining column as the database has it, and the row ids.
    std::string list;
    if (UpperCaseText(create).find("WITHOUT ROWID") == std::string::npos) list = "{id rowid}";
    for (const TFDMetaColumn& c : columns) {
        if (Contains_Name(FieldNames, c.ColumnName) || (c.Attributes & caCalculated)) continue;
        list += (list.empty() ? "" : ", ") + Id_Macro(c.ColumnName);
    }
    s += "INSERT INTO " + Id_Macro(TableName) + "(" + list + kCRLF + ") SELECT " + list + " FROM {id new_X} |" + kCRLF;
    s += std::string("DROP TABLE IF EXISTS {id new_X}  |") + kCRLF;
    for (const auto& [name, sql] : indexes) {
        if (covers(name)) {
            if (DroppedIndexes) DroppedIndexes->push_back(name);
            continue;
        }
        s += sql + " |" + kCRLF;
    }
    s += "RELEASE " + savepoint + " |" + kCRLF;
    s += std::string("PRAGMA foreign_keys = ON |") + kCRLF;
    s += std::string("PRAGMA legacy_alter_table = OFF |") + kCRLF;
    return s;
}

void TdmDict::RemoveFieldRows(const std::string& TableName, const std::vector<std::string>& FieldNames)
{
    PositionTable(TableName);
    std::set<int> fieldIds;
    for (cdField.First(); !cdField.Eof(); cdField.Next())
        if (Contains_Name(FieldNames, cdField.FieldByName("FieldName").AsString())) fieldIds.insert(cdField.FieldByName("FieldId").AsInteger());
    if (fieldIds.empty()) return;

    // The indexes that cover a removed field go with their fields.
    std::vector<int> doomed;
    Refilter(cdIndex);
    for (cdIndex.First(); !cdIndex.Eof(); cdIndex.Next()) {
        Refilter(cdIndexField);
        for (cdIndexField.First(); !cdIndexField.Eof(); cdIndexField.Next())
            if (fieldIds.count(cdIndexField.FieldByName("FieldId").AsInteger())) {
                doomed.push_back(cdIndex.FieldByName("IndexId").AsInteger());
                break;
            }
    }
    const auto beforeDelete = cdIndex.BeforeDelete;
    cdIndex.BeforeDelete = nullptr;
    try {
        for (int id : doomed) {
            if (!cdIndex.Locate("IndexId", TVariant(id))) continue;
            Logger().Add("The index " + cdIndex.FieldByName("IndexName").AsString() + " of table " + TableName +
                         " covered a removed field and was removed from the dictionary.");
            fIndexFields.clear();
            {
                THoldIndexRenumbering hold(*this);
                DeleteShownRows(cdIndexField);
            }
            cdIndex.Delete();
        }
    } catch (...) {
        cdIndex.BeforeDelete = beforeDelete;
        throw;
    }
    cdIndex.BeforeDelete = beforeDelete;

    for (int id : fieldIds)
        if (cdField.Locate("FieldId", TVariant(id))) cdField.Delete();
    cdField.First();
}

void TdmDict::DeleteFields(TFDConnection& Connection, const std::string& TableName, const std::vector<std::string>& FieldNames,
                           bool AllowVNFieldDelete, bool ExecuteScript)
{
    if (Connection.RDBMSKind() == mkSQLite) {
        // Names that neither the database nor the dictionary knows are reported and skipped.
        RefreshTable(cdTable);
        if (!cdTable.Locate("TableName", TVariant(TableName), loCaseInsensitive)) return;
        RefreshTable(cdField);
        const std::vector<TFDMetaColumn> columns = GetTableColumns(Connection, TableName);
        std::vector<std::string> names;
        for (const std::string& n : FieldNames) {
            const bool inDatabase =
                std::any_of(columns.begin(), columns.end(), [&](const TFDMetaColumn& c) { return SameTextNoCase(c.ColumnName, n); });
            if (!inDatabase && !cdField.Locate("FieldName", TVariant(n), loCaseInsensitive)) {
                Message_Dlg(Format_Args("The field \"%s\" was not found.", {n}), mtError, {mbOK});
                continue;
            }
            names.push_back(n);
        }
        if (names.empty()) return;
        std::vector<std::string> dropped;
        const std::string script = SQLiteDropColumnsScript(Connection, TableName, names, &dropped);
        if (script.empty()) return;
        const bool done = ExecuteScript ? ExecuteDDLScript(Connection, script, true) : ReportScript(Connection, script);
        if (!done) return;
        for (const std::string& index : dropped)
            Logger().Add("The index " + index + " of table " + TableName + " covered a removed field and was dropped.");
        RemoveFieldRows(TableName, names);
        return;
    }

    RefreshTable(cdTable);
    if (!cdTable.Locate("TableName", TVariant(TableName), loCaseInsensitive)) return;
    const std::string table = cdTable.FieldByName("TableName").AsString();
    RefreshTable(cdField);
    for (const std::string& name : FieldNames) {
        if (!cdField.Locate("FieldName", TVariant(name), loCaseInsensitive)) {
            Message_Dlg(Format_Args("The field \"%s\" was not found.", {name}), mtError, {mbOK});
            continue;
        }
        if (cdField.FieldByName("IsVN").AsBoolean() && !AllowVNFieldDelete) {
            Message_Dlg(Format_Args("The field \"%s\" is a required Vantrel field and cannot be deleted.",
                                    {cdField.FieldByName("ShortDesc").AsString()}),
                        mtError, {mbOK});
            continue;
        }
        const std::string field = cdField.FieldByName("FieldName").AsString();
        const std::string statement = "ALTER TABLE " + Id_Macro(table) + " DROP COLUMN " + Id_Macro(field);
        if (Connection.RDBMSKind() == mkMSSQL) {
            if (ExecuteScript) Connection.ExecSQL(statement);
            else if (!ReportScript(Connection, statement)) continue;
        } else {
            // Closing releases the datasets that hold the table; running the statement reconnects.
            Connection.Close();
            try {
                Connection.ExecSQL(statement);
            } catch (const Exception& e) {
                Message_Dlg(e.Message(), mtError, {mbOK});
                continue;
            }
        }
        RemoveFieldRows(table, {field});
        cdField.First();
    }
}

// ---- reserved Location names ----

void TdmDict::LoadLocFields()
{
    const bool positioned = cdTable.Active() && !cdTable.IsEmpty();
    const TVariant tableId = positioned ? cdTable.FieldByName("TableId").Value() : TVariant();
    const TVariant fieldId = positioned && cdField.Active() && !cdField.IsEmpty() ? cdField.FieldByName("FieldId").Value() : TVariant();
    PositionTable("Location");
    auto names = std::make_unique<TNameSet>();
    for (cdField.First(); !cdField.Eof(); cdField.Next()) {
        names->insert(cdField.FieldByName("FieldName").AsString());
        const std::string desc = cdField.FieldByName("ShortDesc").AsString();
        if (!desc.empty()) names->insert(desc);
    }
    for (const char* n : {"Longitude", "Latitude", "Borehole"}) names->insert(n);
    fLocFields = std::move(names);
    if (positioned && cdTable.Locate("TableId", tableId)) {
        Refilter(cdField);
        if (!fieldId.IsNull()) cdField.Locate("FieldId", fieldId);
    }
}

bool TdmDict::CheckFieldName(const std::string& FieldName)
{
    if (!fLocFields) LoadLocFields();
    return fLocFields->count(FieldName) > 0;
}
