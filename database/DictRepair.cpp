// Repair statements per kind of database: changing a column's required flag, length or type
// (on SQLite by rebuilding the table with its rows and row ids), dropping a table, filling a
// new foreign-key column, and adding the dictionary columns a table lacks.

#include "database/DictData.h"

#include "core/TextHelpers.h"
#include "platform/SQLPreprocessor.h"

namespace {

const char* const kCRLF = "\r\n";

// A name inside a SQL Server text literal, in brackets: the literal keeps it whole whatever
// quotes or brackets it holds.
std::string Bracketed_Literal_Name(const std::string& name)
{
    std::string out;
    for (char c : QuoteSQLIdentifier(name, mkMSSQL)) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out;
}

// A name as the content of a text literal (single quotes doubled).
std::string Literal_Text(const std::string& text)
{
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out;
}

[[noreturn]] void Unknown_RDBMS(const TFDConnection& conn) { throw Exception("Unknown RDBMS " + conn.DriverName()); }

}  // namespace

void TdmDict::ScriptAlterColumn(std::string& Script, TFDConnection& Conn, const std::string& T, const std::string& C, int Change)
{
    const std::string typeName = cdField.FieldByName("ColType").AsString();
    switch (Conn.RDBMSKind()) {
    case mkMSSQL: {
        if (Change == 1) {
            if (!cdFieldType.Locate("Name", TVariant(typeName), loCaseInsensitive)) return;
            std::string text = cdFieldType.FieldByName("SQLName").AsString();
            if (!cdFieldType.FieldByName("IsFixedLength").AsBoolean())
                text += " (" + std::to_string(cdField.FieldByName("Size").AsInteger()) + ")";
            text += cdField.FieldByName("IsRequired").AsBoolean() ? " NOT NULL" : " NULL";
            Script += "ALTER TABLE " + Id_Macro(T) + " ALTER COLUMN " + Id_Macro(C) + " " + text + " ;" + kCRLF;
            return;
        }
        const std::string cx = C + "__x";
        const std::string c = Literal_Text(C);
        const std::string bt = Bracketed_Literal_Name(T), bc = Bracketed_Literal_Name(C), bcx = Bracketed_Literal_Name(cx);
        // One batch that renames, adds, copies and drops: any error undoes all of it, so the
        // column never ends half moved.
        Script += std::string("BEGIN TRY") + kCRLF;
        Script += std::string("BEGIN TRANSACTION") + kCRLF;
        Script += std::string("DECLARE @default sysname, @sql nvarchar(max)") + kCRLF;
        Script += std::string("SELECT @default = name FROM sys.default_constraints ") + kCRLF;
        Script += "  WHERE parent_object_id = object_id(N'" + bt + "') AND type = 'D' " + kCRLF;
        Script += std::string("        AND parent_column_id = (") + kCRLF;
        Script += std::string("      SELECT column_id       FROM sys.columns ") + kCRLF;
        Script += "              WHERE object_id = object_id(N'" + bt + "')       AND name = N'" + c +
                  "' ) SET @sql = N'ALTER TABLE " + bt + " DROP CONSTRAINT ' + QUOTENAME(@default) " + kCRLF;
        Script += std::string("EXEC sp_executesql @sql ") + kCRLF;
        Script += "EXEC sp_rename N'" + bt + "." + bc + "', N'" + Literal_Text(cx) + "', N'COLUMN' " + kCRLF;
        Script += "ALTER TABLE " + QuoteSQLIdentifier(T, mkMSSQL) + " ADD " + ColumnSQL(mkMSSQL, false) + "  " + kCRLF;
        Script += "SET @sql = N'UPDATE " + bt + " SET " + bc + " = " + bcx + " WHERE " + bcx + " IS NOT NULL '" + kCRLF;
        Script += std::string("EXEC sp_executesql @sql ") + kCRLF;
        Script += "SET @sql = N'ALTER TABLE " + bt + " DROP COLUMN " + bcx + "'  " + kCRLF;
        Script += std::string("EXEC sp_executesql @sql ") + kCRLF;
        Script += std::string("COMMIT TRANSACTION") + kCRLF;
        Script += std::string("END TRY") + kCRLF;
        Script += std::string("BEGIN CATCH") + kCRLF;
        Script += std::string("DECLARE @message nvarchar(4000) = ERROR_MESSAGE()") + kCRLF;
        Script += std::string("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION") + kCRLF;
        Script += std::string("RAISERROR(@message, 16, 1)") + kCRLF;
        Script += std::string("END CATCH") + kCRLF;
        return;
    }
    case mkSQLite: {
        const TVariant startId = cdField.FieldByName("FieldId").Value();
        const std::string savepoint = Id_Macro("vn_fix_column_" + T);
        Script += std::string("PRAGMA legacy_alter_table = ON |") + kCRLF;
        Script += std::string("PRAGMA foreign_keys = OFF |") + kCRLF;
        Script += "SAVEPOINT " + savepoint + " |" + kCRLF;
        {
            // Indexes that a constraint made have no statement and cannot be dropped.
            std::unique_ptr<TDataSet> indexes;
            Conn.ExecSQL("SELECT name FROM sqlite_master WHERE tbl_name = :T AND type = 'index' AND sql IS NOT NULL", indexes,
                         {TVariant(T)});
            for (indexes->First(); !indexes->Eof(); indexes->Next())
                Script += "DROP INDEX IF EXISTS " + Id_Macro(indexes->Fields()[0].AsString()) + " |" + kCRLF;
        }
        Script += "ALTER TABLE " + Id_Macro(T) + " RENAME TO {id new_X} |" + kCRLF;
        TableSQL(Script, mkSQLite, nullptr);
        Script += kCRLF;
        std::string columns = "{id rowid}";
        std::string source;
        for (cdField.First(); !cdField.Eof(); cdField.Next()) {
            const std::string name = cdField.FieldByName("FieldName").AsString();
            columns += ", " + Id_Macro(name);
            if (!SameTextNoCase(name, C)) continue;
            if (Change == 2) {
                source = "{fn SUBSTRING(" + Id_Macro(name) + ",1," + std::to_string(cdField.FieldByName("Size").AsInteger()) +
                         ")}";
            } else if (Change == 3 && cdFieldType.Locate("Name", TVariant(cdField.FieldByName("ColType").AsString()), loCaseInsensitive)) {
                source = "{fn CONVERT( " + Id_Macro(name) + ", " + cdFieldType.FieldByName("SQLName").AsString() + " )}";
            }
        }
        std::string selected = columns;
        if (!source.empty()) {
            const std::string target = Id_Macro(C);
            const size_t p = Find_Text(selected, target);
            if (p != std::string::npos) selected.replace(p, target.size(), source);
        }
        Script += "INSERT INTO " + Id_Macro(T) + "(" + columns + ") " + kCRLF;
        Script += "SELECT " + selected + " FROM {id new_X} |" + kCRLF + kCRLF;
        Script += std::string("DROP TABLE IF EXISTS {id new_X}  |") + kCRLF;
        Script += "RELEASE " + savepoint + " |" + kCRLF;
        Script += std::string("PRAGMA foreign_keys = ON |") + kCRLF;
        Script += std::string("PRAGMA legacy_alter_table = OFF |") + kCRLF;
        cdField.Locate("FieldId", startId);
        return;
    }
    case mkMSAccess:
        if (Change == 2 || Change == 3)
            Script += "ALTER TABLE " + Id_Macro(T) + " ALTER COLUMN " + ColumnTypeSQL("JetName") + " |" + kCRLF;
        return;
    default: Unknown_RDBMS(Conn);
    }
}

void TdmDict::ScriptDropTable(std::string& Script, TFDConnection& Conn, const std::string& T)
{
    switch (Conn.RDBMSKind()) {
    case mkMSSQL: {
        std::unique_ptr<TDataSet> keys;
        Conn.ExecSQL("SELECT name FROM sys.foreign_keys WHERE parent_object_id = OBJECT_ID(:T)", keys,
                     {TVariant(QuoteSQLIdentifier(T, mkMSSQL))});
        for (keys->First(); !keys->Eof(); keys->Next())
            Script += "ALTER TABLE " + Id_Macro(T) + " DROP CONSTRAINT " + Id_Macro(keys->Fields()[0].AsString()) + " |" + kCRLF;
        Script += "DROP TABLE IF EXISTS " + Id_Macro(T) + " |" + kCRLF;
        return;
    }
    case mkSQLite:
        Script += std::string("PRAGMA foreign_keys=OFF |") + kCRLF;
        Script += "DROP TABLE IF EXISTS " + Id_Macro(T) + " |" + kCRLF;
        Script += std::string("PRAGMA foreign_keys=ON |") + kCRLF;
        return;
    case mkMSAccess: Script += "DROP TABLE " + Id_Macro(T) + " |" + kCRLF; return;
    default: Unknown_RDBMS(Conn);
    }
}

void TdmDict::ScriptForeignKeyData(std::string& Script, TFDConnection& Conn, const TForeignKeyInfo& Fk)
{
    switch (Conn.RDBMSKind()) {
    case mkMSAccess: {
        std::unique_ptr<TDataSet> first;
        Conn.ExecSQL("SELECT TOP 1 " + Id_Macro(Fk.RelatedColumn) + " FROM " + Id_Macro(Fk.RelatedTable) + " ORDER BY " +
                         Id_Macro(Fk.RelatedColumn),
                     first);
        if (first->IsEmpty())
            DatabaseError("Cannot make " + Fk.TableName + "." + Fk.ColumnName + " required because the referenced Access table " +
                          Fk.RelatedTable + " has no records.");
        Script += "UPDATE " + Id_Macro(Fk.TableName) + " SET " + Id_Macro(Fk.ColumnName) + " = " +
                  std::to_string(first->Fields()[0].AsInteger()) + " |";
        Script += "ALTER TABLE " + Id_Macro(Fk.TableName) + " ALTER COLUMN " + ColumnSQL(mkMSAccess, false) + " |";
        return;
    }
    case mkMSSQL:
        Script += "INSERT INTO " + Id_Macro(Fk.RelatedTable) + " DEFAULT VALUES |";
        Script += "UPDATE " + Id_Macro(Fk.TableName) + " SET " + Id_Macro(Fk.ColumnName) + " = (SELECT TOP 1 " +
                  Id_Macro(Fk.RelatedColumn) + " FROM " + Id_Macro(Fk.RelatedTable) + " ) |";
        Script += "ALTER TABLE " + Id_Macro(Fk.TableName) + " ALTER COLUMN " + Id_Macro(Fk.ColumnName) + " INT NOT NULL  |";
        return;
    default: Unknown_RDBMS(Conn);
    }
}

void TdmDict::CheckTableFields(const std::string& TableName, TFDQuery& Table, bool ExecuteScript)
{
    (void)TableName;
    RefreshTable(cdField);
    TFDConnection* conn = Table.Connection();
    if (!conn) return;
    const TFDRDBMSKind kind = conn->RDBMSKind();
    const std::string table = cdTable.FieldByName("TableName").AsString();
    std::string script;
    script.reserve(1000);
    for (cdField.First(); !cdField.Eof(); cdField.Next()) {
        if (Table.FindField(cdField.FieldByName("FieldName").AsString())) continue;
        script += "ALTER TABLE " + Id_Macro(table) + " ADD " + ColumnSQL(kind, true);
        if (kind == mkSQLite && SameTextNoCase(cdField.FieldByName("ColType").AsString(), "String")) script += " COLLATE nocase";
        script += " |";
    }
    if (script.size() <= 1) return;
    if (ExecuteScript) {
        Table.Close();
        ExecuteDDLScript(*conn, script, true);
    } else {
        ReportScript(*conn, script);
    }
}
