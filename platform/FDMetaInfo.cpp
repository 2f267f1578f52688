#include "platform/FDMetaInfo.h"

#include "platform/FilterExpression.h"
#include "platform/ODBCEngine.h"
#include "platform/SQLPreprocessor.h"
#include "platform/SQLiteEngine.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>

namespace {

std::string Quoted(const std::string& name) { return QuoteSQLIdentifier(name, mkSQLite); }

bool NameMatches(const std::string& name, const std::string& pattern)
{
    return pattern.empty() || LikeMatch(name, pattern, true);
}

void CheckSQLite(TFDConnection& conn)
{
    conn.CheckConnected();
}

struct RawTable {
    std::string name;
    bool view = false;
    bool temp = false;
    bool system = false;
};

// ---- through ODBC's catalogue calls ----

std::vector<RawTable> ODBCListTables(TODBCConnection& odbc, bool system)
{
    TODBCStatement st(odbc, odbc.Owner().Name);
    st.Tables("%", system ? "TABLE,VIEW,SYSTEM TABLE" : "TABLE,VIEW");
    std::vector<RawTable> out;
    while (st.Fetch()) {
        RawTable t;
        t.name = st.Value(2, ftWideString).AsString();
        const std::string type = UpperCaseText(st.Value(3, ftWideString).AsString());
        t.view = type == "VIEW";
        t.system = type.find("SYSTEM") != std::string::npos;
        if (!system && t.system) continue;
        out.push_back(t);
    }
    std::sort(out.begin(), out.end(), [](const RawTable& a, const RawTable& b) { return a.name < b.name; });
    return out;
}

std::vector<std::string> ODBCPrimaryKeyColumns(TODBCConnection& odbc, const std::string& table, std::string& pkName)
{
    TODBCStatement st(odbc, odbc.Owner().Name);
    st.PrimaryKeys(table);
    std::vector<std::pair<int, std::string>> keys;
    while (st.Fetch()) {
        const std::string column = st.Value(3, ftWideString).AsString();
        const int seq = static_cast<int>(st.Value(4, ftInteger).AsInt64());
        const TVariant name = st.Value(5, ftWideString);
        if (!name.IsNull()) pkName = name.AsString();
        keys.emplace_back(seq, column);
    }
    std::sort(keys.begin(), keys.end());
    std::vector<std::string> out;
    for (auto& k : keys) out.push_back(k.second);
    return out;
}

std::vector<TFDMetaColumn> ODBCColumns(TODBCConnection& odbc, const std::string& table)
{
    std::string pkName;
    const std::vector<std::string> pk = ODBCPrimaryKeyColumns(odbc, table, pkName);
    TODBCStatement st(odbc, odbc.Owner().Name);
    st.Columns(table);
    std::vector<TFDMetaColumn> cols;
    while (st.Fetch()) {
        TFDMetaColumn c;
        c.TableName = st.Value(2, ftWideString).AsString();
        c.ColumnName = st.Value(3, ftWideString).AsString();
        const int sqlType = static_cast<int>(st.Value(4, ftInteger).AsInt64());
        c.TypeName = st.Value(5, ftWideString).AsString();
        const TVariant size = st.Value(6, ftInteger);
        st.Value(7, ftInteger);   // buffer length
        const TVariant digits = st.Value(8, ftInteger);
        st.Value(9, ftInteger);   // radix
        const bool nullable = st.Value(10, ftInteger).AsInt64() != 0;
        st.Value(11, ftWideString);   // remarks
        const TVariant def = st.ColumnCount() > 12 ? st.Value(12, ftWideString) : TVariant();
        // The table argument is a pattern ("_" any character): only the table itself counts.
        if (!SameTextNoCase(c.TableName, table)) continue;
        c.Position = static_cast<int>(cols.size()) + 1;
        const int length = size.IsNull() ? 0 : static_cast<int>(size.AsInt64());
        const int scale = digits.IsNull() ? 0 : static_cast<int>(digits.AsInt64());
        const TFieldType ft = ODBCFieldType(sqlType, length, scale);
        c.DataType = FieldTypeToDataType(ft);
        if (IsStringType(ft)) c.Length = length;
        else if (IsFloatType(ft) || IsIntegerType(ft)) {
            c.Precision = length;
            c.Scale = scale;
        }
        c.Attributes = caBase;
        if (nullable) c.Attributes |= caAllowNull;
        if (!def.IsNull()) {
            c.Attributes |= caDefault;
            c.DefaultValue = def.AsString();
        }
        if (sqlType == SQL_CHAR || sqlType == SQL_WCHAR) c.Attributes |= caFixedLen;
        if (IsBlobType(ft)) c.Attributes |= caBlobData;
        else c.Attributes |= caSearchable;
        const std::string upper = UpperCaseText(c.TypeName);
        if (upper.find("IDENTITY") != std::string::npos || upper == "COUNTER" || upper == "AUTOINCREMENT") {
            c.Attributes |= caAutoInc;
            c.Attributes &= ~static_cast<std::uint32_t>(caAllowNull);
        }
        for (const std::string& k : pk)
            if (SameTextNoCase(k, c.ColumnName)) c.PrimaryKey = true;
        cols.push_back(c);
    }
    return cols;
}

std::vector<TFDMetaIndex> ODBCIndexes(TODBCConnection& odbc, const std::string& table)
{
    std::string pkName;
    const std::vector<std::string> pk = ODBCPrimaryKeyColumns(odbc, table, pkName);
    TODBCStatement st(odbc, odbc.Owner().Name);
    st.Statistics(table);
    std::vector<TFDMetaIndex> out;
    while (st.Fetch()) {
        st.Value(2, ftWideString);   // table
        const TVariant nonUnique = st.Value(3, ftInteger);
        st.Value(4, ftWideString);   // qualifier
        const TVariant name = st.Value(5, ftWideString);
        const int type = static_cast<int>(st.Value(6, ftInteger).AsInt64());
        if (type == SQL_TABLE_STAT || name.IsNull()) continue;
        const int position = static_cast<int>(st.Value(7, ftInteger).AsInt64());
        const TVariant column = st.Value(8, ftWideString);
        const std::string order = st.Value(9, ftWideString).AsString();
        auto it = std::find_if(out.begin(), out.end(), [&](const TFDMetaIndex& ix) { return ix.IndexName == name.AsString(); });
        if (it == out.end()) {
            TFDMetaIndex ix;
            ix.TableName = table;
            ix.IndexName = name.AsString();
            ix.IndexType = nonUnique.AsInt64() == 0 ? 1 : 0;
            out.push_back(ix);
            it = out.end() - 1;
        }
        TFDMetaIndexField f;
        f.ColumnName = column.IsNull() ? std::string("<expression>") : column.AsString();
        f.Position = position > 0 ? position : static_cast<int>(it->Fields.size()) + 1;
        f.SortOrder = order == "D" ? 'D' : 'A';
        it->Fields.push_back(f);
    }
    for (auto& ix : out) {
        std::sort(ix.Fields.begin(), ix.Fields.end(), [](const auto& a, const auto& b) { return a.Position < b.Position; });
        if (!pkName.empty() && SameTextNoCase(ix.IndexName, pkName)) {
            ix.IndexType = 2;
            ix.ConstraintName = ix.IndexName;
        }
    }
    return out;
}

std::string ODBCRuleName(const TVariant& rule)
{
    if (rule.IsNull()) return std::string();
    switch (rule.AsInt64()) {
    case SQL_CASCADE: return "CASCADE";
    case SQL_RESTRICT: return "RESTRICT";
    case SQL_SET_NULL: return "SET NULL";
    case SQL_SET_DEFAULT: return "SET DEFAULT";
    default: return "NO ACTION";
    }
}

std::vector<TFDMetaForeignKey> ODBCForeignKeys(TODBCConnection& odbc, const std::string& table)
{
    TODBCStatement st(odbc, odbc.Owner().Name);
    st.ForeignKeys(table);
    std::vector<TFDMetaForeignKey> out;
    while (st.Fetch()) {
        const std::string pkTable = st.Value(2, ftWideString).AsString();
        const std::string pkColumn = st.Value(3, ftWideString).AsString();
        st.Value(6, ftWideString);   // the table asked for
        const std::string fkColumn = st.Value(7, ftWideString).AsString();
        const int seq = static_cast<int>(st.Value(8, ftInteger).AsInt64());
        const std::string update = ODBCRuleName(st.Value(9, ftInteger));
        const std::string del = ODBCRuleName(st.Value(10, ftInteger));
        const TVariant fkName = st.Value(11, ftWideString);
        std::string name = fkName.IsNull() || fkName.AsString().empty() ? std::string() : fkName.AsString();
        auto it = out.end();
        if (!name.empty())
            it = std::find_if(out.begin(), out.end(), [&](const TFDMetaForeignKey& k) { return k.FKeyName == name; });
        else if (seq > 1 && !out.empty())
            it = out.end() - 1;   // unnamed keys arrive column by column
        if (it == out.end()) {
            TFDMetaForeignKey k;
            k.TableName = table;
            k.FKeyName = name.empty() ? "FK_" + table + "_" + std::to_string(out.size()) : name;
            k.PKeyTableName = pkTable;
            k.UpdateRule = update;
            k.DeleteRule = del;
            out.push_back(k);
            it = out.end() - 1;
        }
        it->Fields.push_back({fkColumn, pkColumn, seq > 0 ? seq : static_cast<int>(it->Fields.size()) + 1});
    }
    for (auto& k : out)
        std::sort(k.Fields.begin(), k.Fields.end(), [](const auto& a, const auto& b) { return a.Position < b.Position; });
    return out;
}

std::vector<RawTable> ListTables(TFDConnection& conn, bool system)
{
    CheckSQLite(conn);
    if (TODBCConnection* odbc = conn.ODBCConnection()) return ODBCListTables(*odbc, system);
    std::vector<RawTable> out;
    for (int pass = 0; pass < 2; ++pass) {
        const char* sql = pass == 0 ? "SELECT name, type FROM sqlite_master WHERE type IN ('table', 'view') ORDER BY name"
                                    : "SELECT name, type FROM sqlite_temp_master WHERE type IN ('table', 'view') ORDER BY name";
        TSQLiteStatement st(conn, sql, conn.Name);
        while (st.Step()) {
            RawTable t;
            t.name = st.RawValue(0).AsString();
            t.view = st.RawValue(1).AsString() == "view";
            t.temp = pass == 1;
            if (!system && t.name.rfind("sqlite_", 0) == 0) continue;
            out.push_back(t);
        }
    }
    return out;
}

bool TableExistsIn(TFDConnection& conn, const std::string& table)
{
    for (const RawTable& t : ListTables(conn, true))
        if (SameTextNoCase(t.name, table)) return true;
    return false;
}

}  // namespace

std::vector<TFDMetaColumn> GetTableColumns(TFDConnection& conn, const std::string& table)
{
    CheckSQLite(conn);
    if (TODBCConnection* odbc = conn.ODBCConnection()) {
        std::vector<TFDMetaColumn> cols = ODBCColumns(*odbc, table);
        if (cols.empty() && !TableExistsIn(conn, table)) throw EFDException("Table or view \"" + table + "\" does not exist");
        return cols;
    }
    std::vector<TFDMetaColumn> cols;
    int pkCount = 0;
    {
        TSQLiteStatement st(conn, "PRAGMA table_xinfo(" + Quoted(table) + ")", conn.Name);
        while (st.Step()) {
            const int hidden = static_cast<int>(st.RawValue(6).AsInt64());
            if (hidden == 1) continue;
            TFDMetaColumn c;
            c.TableName = table;
            c.ColumnName = st.RawValue(1).AsString();
            c.Position = static_cast<int>(cols.size()) + 1;
            c.TypeName = st.RawValue(2).AsString();
            const TSQLiteTypeInfo info = SQLiteDeclaredType(c.TypeName);
            c.DataType = info.DataType;
            c.Length = info.Length;
            c.Precision = info.Precision;
            c.Scale = info.Scale;
            c.Attributes = info.Attributes | caBase;
            if (st.RawValue(3).AsInt64() == 0) c.Attributes |= caAllowNull;
            if (!st.RawValue(4).IsNull()) {
                c.Attributes |= caDefault;
                c.DefaultValue = st.RawValue(4).AsString();
            }
            c.PrimaryKey = st.RawValue(5).AsInt64() > 0;
            if (c.PrimaryKey) ++pkCount;
            if (hidden == 2 || hidden == 3) c.Attributes |= caCalculated | caReadOnly;
            if (!(c.Attributes & caBlobData)) c.Attributes |= caSearchable;
            cols.push_back(c);
        }
    }
    if (cols.empty() && !TableExistsIn(conn, table))
        throw EFDException("Table or view \"" + table + "\" does not exist");
    // The one INTEGER PRIMARY KEY column of a rowid table is the row id: generated, never null.
    const TVariant sql = conn.ExecSQLScalar("SELECT sql FROM sqlite_master WHERE name = :n COLLATE NOCASE", {TVariant(table)});
    const bool rowid = UpperCaseText(sql.AsString()).find("WITHOUT ROWID") == std::string::npos;
    if (pkCount == 1 && rowid)
        for (auto& c : cols)
            if (c.PrimaryKey && UpperCaseText(c.TypeName) == "INTEGER") {
                c.Attributes |= caAutoInc | caROWID;
                c.Attributes &= ~static_cast<std::uint32_t>(caAllowNull);
            }
    return cols;
}

std::vector<TFDMetaIndex> GetTableIndexes(TFDConnection& conn, const std::string& table)
{
    CheckSQLite(conn);
    if (TODBCConnection* odbc = conn.ODBCConnection()) return ODBCIndexes(*odbc, table);
    std::vector<TFDMetaIndex> out;
    {
        TSQLiteStatement st(conn, "PRAGMA index_list(" + Quoted(table) + ")", conn.Name);
        while (st.Step()) {
            TFDMetaIndex ix;
            ix.TableName = table;
            ix.IndexName = st.RawValue(1).AsString();
            const bool unique = st.RawValue(2).AsInt64() != 0;
            const std::string origin = st.RawValue(3).AsString();
            ix.IndexType = origin == "pk" ? 2 : (unique ? 1 : 0);
            if (origin != "c") ix.ConstraintName = ix.IndexName;
            out.push_back(ix);
        }
    }
    std::reverse(out.begin(), out.end());   // the engine lists the newest first
    for (auto& ix : out) {
        TSQLiteStatement st(conn, "PRAGMA index_xinfo(" + Quoted(ix.IndexName) + ")", conn.Name);
        while (st.Step()) {
            if (st.RawValue(5).AsInt64() == 0) continue;   // the row id that ends every index
            TFDMetaIndexField f;
            f.ColumnName = st.RawValue(2).IsNull() ? std::string("<expression>") : st.RawValue(2).AsString();
            f.Position = static_cast<int>(ix.Fields.size()) + 1;
            f.SortOrder = st.RawValue(3).AsInt64() != 0 ? 'D' : 'A';
            ix.Fields.push_back(f);
        }
    }
    return out;
}

TFDMetaIndex GetPrimaryKey(TFDConnection& conn, const std::string& table)
{
    for (const auto& ix : GetTableIndexes(conn, table))
        if (ix.IndexType == 2) return ix;
    TFDMetaIndex pk;
    pk.TableName = table;
    pk.IndexType = 2;
    if (TODBCConnection* odbc = conn.ODBCConnection()) {
        std::string name;
        const std::vector<std::string> columns = ODBCPrimaryKeyColumns(*odbc, table, name);
        if (columns.empty()) return pk;
        pk.IndexName = name.empty() ? "PK_" + table : name;
        pk.ConstraintName = pk.IndexName;
        for (size_t i = 0; i < columns.size(); ++i) pk.Fields.push_back({columns[i], static_cast<int>(i) + 1, 'A'});
        return pk;
    }
    std::vector<std::pair<int, std::string>> keys;
    TSQLiteStatement st(conn, "PRAGMA table_info(" + Quoted(table) + ")", conn.Name);
    while (st.Step())
        if (st.RawValue(5).AsInt64() > 0) keys.emplace_back(static_cast<int>(st.RawValue(5).AsInt64()), st.RawValue(1).AsString());
    std::sort(keys.begin(), keys.end());
    if (keys.empty()) return pk;
    pk.IndexName = "PK_" + table;
    pk.ConstraintName = pk.IndexName;
    for (const auto& [pos, name] : keys) pk.Fields.push_back({name, pos, 'A'});
    return pk;
}

std::vector<TFDMetaForeignKey> GetForeignKeys(TFDConnection& conn, const std::string& table)
{
    CheckSQLite(conn);
    if (TODBCConnection* odbc = conn.ODBCConnection()) return ODBCForeignKeys(*odbc, table);
    std::vector<TFDMetaForeignKey> out;
    TSQLiteStatement st(conn, "PRAGMA foreign_key_list(" + Quoted(table) + ")", conn.Name);
    while (st.Step()) {
        const std::int64_t id = st.RawValue(0).AsInt64();
        const std::string name = "FK_" + table + "_" + std::to_string(id);
        auto it = std::find_if(out.begin(), out.end(), [&](const TFDMetaForeignKey& k) { return k.FKeyName == name; });
        if (it == out.end()) {
            TFDMetaForeignKey k;
            k.TableName = table;
            k.FKeyName = name;
            k.PKeyTableName = st.RawValue(2).AsString();
            k.UpdateRule = st.RawValue(5).AsString();
            k.DeleteRule = st.RawValue(6).AsString();
            out.push_back(k);
            it = out.end() - 1;
        }
        TFDMetaForeignKeyField f;
        f.ColumnName = st.RawValue(3).AsString();
        f.PKeyColumnName = st.RawValue(4).AsString();
        f.Position = static_cast<int>(st.RawValue(1).AsInt64()) + 1;
        it->Fields.push_back(f);
    }
    std::sort(out.begin(), out.end(), [](const TFDMetaForeignKey& a, const TFDMetaForeignKey& b) { return a.FKeyName < b.FKeyName; });
    for (auto& k : out) {
        std::sort(k.Fields.begin(), k.Fields.end(), [](const auto& a, const auto& b) { return a.Position < b.Position; });
        // A reference without a column list names the referenced table's primary key.
        for (auto& f : k.Fields)
            if (f.PKeyColumnName.empty()) {
                const TFDMetaIndex pk = GetPrimaryKey(conn, k.PKeyTableName);
                if (static_cast<size_t>(f.Position - 1) < pk.Fields.size()) f.PKeyColumnName = pk.Fields[static_cast<size_t>(f.Position - 1)].ColumnName;
            }
    }
    return out;
}

// ---- names through the connection ----

void TFDConnection::GetTableNames(const std::string&, const std::string&, const std::string& pattern,
                                  std::vector<std::string>& list, TFDPhysObjectScopes scopes, TFDPhysTableKinds kinds, bool)
{
    list.clear();
    for (const RawTable& t : ListTables(*this, (scopes & osSystem) != 0)) {
        const bool isSystem = t.system || t.name.rfind("sqlite_", 0) == 0;
        if (isSystem && !(scopes & osSystem)) continue;
        if (!isSystem && !(scopes & (osMy | osOther))) continue;
        const bool wanted = t.temp ? (kinds & tkTempTable) != 0 : (t.view ? (kinds & tkView) != 0 : (kinds & tkTable) != 0);
        if (wanted && NameMatches(t.name, pattern)) list.push_back(t.name);
    }
}

void TFDConnection::GetFieldNames(const std::string&, const std::string&, const std::string& table,
                                  const std::string& pattern, std::vector<std::string>& list)
{
    list.clear();
    for (const auto& c : GetTableColumns(*this, table))
        if (NameMatches(c.ColumnName, pattern)) list.push_back(c.ColumnName);
}

void TFDConnection::GetKeyFieldNames(const std::string&, const std::string&, const std::string& table,
                                     const std::string& pattern, std::vector<std::string>& list)
{
    list.clear();
    for (const auto& f : GetPrimaryKey(*this, table).Fields)
        if (NameMatches(f.ColumnName, pattern)) list.push_back(f.ColumnName);
}

void TFDConnection::GetIndexNames(const std::string&, const std::string&, const std::string& table,
                                  const std::string& pattern, std::vector<std::string>& list)
{
    list.clear();
    for (const auto& ix : GetTableIndexes(*this, table))
        if (NameMatches(ix.IndexName, pattern)) list.push_back(ix.IndexName);
}

void TFDConnection::GetSchemaNames(const std::string&, const std::string&, std::vector<std::string>& list)
{
    list.clear();   // SQLite has no schemas
}

void TFDConnection::GetCatalogNames(const std::string& pattern, std::vector<std::string>& list)
{
    CheckConnected();
    list.clear();
    if (odbc_) {
        TODBCStatement st(*odbc_, Name);
        st.Catalogs();
        while (st.Fetch()) {
            const std::string name = st.Value(0, ftWideString).AsString();
            if (!name.empty() && NameMatches(name, pattern)) list.push_back(name);
        }
        return;
    }
    TSQLiteStatement st(*this, "PRAGMA database_list", Name);
    while (st.Step()) {
        const std::string name = st.RawValue(1).AsString();
        if (NameMatches(name, pattern)) list.push_back(name);
    }
}

// ---- the metadata dataset ----

void TFDMetaInfoQuery::InternalOpen()
{
    if (!Connection) throw EFDException((Name.empty() ? std::string("Metadata") : Name) + ": no connection");
    Connection->CheckConnected();
    FieldDefs().Clear();
    auto text = [&](const char* n, int size = 128) { FieldDefs().Add(n, ftWideString, size); };
    auto integer = [&](const char* n) { FieldDefs().Add(n, ftInteger); };
    integer("RECNO");
    text("CATALOG_NAME");
    text("SCHEMA_NAME");
    std::vector<std::vector<TVariant>> rows;
    const std::string catalog = CatalogName.empty() ? std::string("main") : CatalogName;
    auto row = [&](std::vector<TVariant> tail) {
        std::vector<TVariant> r{TVariant(static_cast<int>(rows.size()) + 1), TVariant(catalog), TVariant()};
        for (auto& v : tail) r.push_back(std::move(v));
        rows.push_back(std::move(r));
    };
    switch (MetaInfoKind) {
    case mkNone: case mkSchemas: break;
    case mkCatalogs: {
        std::vector<std::string> names;
        Connection->GetCatalogNames(Wildcard, names);
        for (const auto& n : names) rows.push_back({TVariant(static_cast<int>(rows.size()) + 1), TVariant(n), TVariant()});
        break;
    }
    case mkTables: {
        text("TABLE_NAME");
        integer("TABLE_TYPE");
        integer("TABLE_SCOPE");
        for (const RawTable& t : ListTables(*Connection, (ObjectScopes & osSystem) != 0)) {
            const bool isSystem = t.system || t.name.rfind("sqlite_", 0) == 0;
            const TFDPhysTableKind kind = t.temp ? tkTempTable : (t.view ? tkView : tkTable);
            if (!(TableKinds & kind) || !NameMatches(t.name, Wildcard)) continue;
            if (isSystem ? !(ObjectScopes & osSystem) : !(ObjectScopes & (osMy | osOther))) continue;
            row({TVariant(t.name), TVariant(static_cast<int>(kind)), TVariant(static_cast<int>(isSystem ? osSystem : osMy))});
        }
        break;
    }
    case mkTableFields:
        text("TABLE_NAME");
        text("COLUMN_NAME");
        integer("COLUMN_POSITION");
        integer("COLUMN_DATATYPE");
        text("COLUMN_TYPENAME");
        integer("COLUMN_ATTRIBUTES");
        integer("COLUMN_PRECISION");
        integer("COLUMN_SCALE");
        integer("COLUMN_LENGTH");
        for (const auto& c : GetTableColumns(*Connection, ObjectName))
            row({TVariant(c.TableName), TVariant(c.ColumnName), TVariant(c.Position), TVariant(static_cast<int>(c.DataType)),
                 TVariant(c.TypeName), TVariant(static_cast<long long>(c.Attributes)), TVariant(c.Precision), TVariant(c.Scale),
                 TVariant(c.Length)});
        break;
    case mkIndexes: case mkPrimaryKey: {
        text("TABLE_NAME");
        text("INDEX_NAME");
        text("CONSTRAINT_NAME");
        integer("INDEX_TYPE");
        std::vector<TFDMetaIndex> list;
        if (MetaInfoKind == mkIndexes) list = GetTableIndexes(*Connection, ObjectName);
        else if (TFDMetaIndex pk = GetPrimaryKey(*Connection, ObjectName); !pk.IndexName.empty()) list.push_back(pk);
        for (const auto& ix : list)
            row({TVariant(ix.TableName), TVariant(ix.IndexName),
                 ix.ConstraintName.empty() ? TVariant() : TVariant(ix.ConstraintName), TVariant(ix.IndexType)});
        break;
    }
    case mkIndexFields: case mkPrimaryKeyFields: {
        text("TABLE_NAME");
        text("INDEX_NAME");
        text("COLUMN_NAME");
        integer("COLUMN_POSITION");
        text("SORT_ORDER", 1);
        text("FILTER");
        const std::string table = BaseObjectName.empty() ? ObjectName : BaseObjectName;
        std::vector<TFDMetaIndex> list;
        if (MetaInfoKind == mkIndexFields) list = GetTableIndexes(*Connection, table);
        else list.push_back(GetPrimaryKey(*Connection, table));
        for (const auto& ix : list) {
            if (MetaInfoKind == mkIndexFields && !SameTextNoCase(ix.IndexName, ObjectName)) continue;
            for (const auto& f : ix.Fields)
                row({TVariant(ix.TableName), TVariant(ix.IndexName), TVariant(f.ColumnName), TVariant(f.Position),
                     TVariant(std::string(1, f.SortOrder)), TVariant()});
        }
        break;
    }
    case mkForeignKeys:
        text("TABLE_NAME");
        text("FKEY_NAME");
        text("PKEY_CATALOG_NAME");
        text("PKEY_SCHEMA_NAME");
        text("PKEY_TABLE_NAME");
        text("DELETE_RULE");
        text("UPDATE_RULE");
        for (const auto& k : GetForeignKeys(*Connection, ObjectName))
            row({TVariant(k.TableName), TVariant(k.FKeyName), TVariant(catalog), TVariant(), TVariant(k.PKeyTableName),
                 TVariant(k.DeleteRule), TVariant(k.UpdateRule)});
        break;
    case mkForeignKeyFields: {
        text("TABLE_NAME");
        text("FKEY_NAME");
        text("COLUMN_NAME");
        text("PKEY_COLUMN_NAME");
        integer("COLUMN_POSITION");
        const std::string table = BaseObjectName.empty() ? ObjectName : BaseObjectName;
        for (const auto& k : GetForeignKeys(*Connection, table)) {
            if (!SameTextNoCase(k.FKeyName, ObjectName)) continue;
            for (const auto& f : k.Fields)
                row({TVariant(k.TableName), TVariant(k.FKeyName), TVariant(f.ColumnName), TVariant(f.PKeyColumnName), TVariant(f.Position)});
        }
        break;
    }
    }
    const int cols = FieldDefs().Count();
    ResetStore(cols);
    for (const auto& r : rows) {
        const int rec = NewStoreRecord();
        for (int c = 0; c < cols && c < static_cast<int>(r.size()); ++c) {
            const TFieldDef& d = FieldDefs()[c];
            TVariant v = r[static_cast<size_t>(c)];
            if (!v.IsNull() && IsIntegerType(d.DataType)) v = TVariant(v.AsInt64());
            SetStoreCell(rec, c, std::move(v));
        }
    }
}
