// Schema changes: fields and tables added to the dictionary, the standard optional fields of
// Location and the hidden XYZ offsets, columns taken over from the database, the schema
// version stamp, creating a database on its server, and running schema scripts.

#include "database/DictData.h"

#include "core/TextHelpers.h"
#include "database/MiscTableDefs.h"
#include "platform/Dialogs.h"
#include "platform/SQLPreprocessor.h"

#include <algorithm>

namespace {

// The text with `from` replaced by `to` wherever it stands outside quoted texts, quoted names
// and comments: a separator or type name inside a literal is data, not script.
std::string Replace_Outside_Literals(const std::string& text, const std::string& from, const std::string& to)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\'' || c == '"' || c == '[') {
            const char close = c == '[' ? ']' : c;
            size_t j = i + 1;
            while (j < text.size()) {
                if (text[j] == close) {
                    if (j + 1 < text.size() && text[j + 1] == close) {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            out.append(text, i, j - i);
            i = j;
            continue;
        }
        if (text.compare(i, 2, "--") == 0) {
            size_t j = text.find('\n', i);
            if (j == std::string::npos) j = text.size();
            out.append(text, i, j - i);
            i = j;
            continue;
        }
        if (text.compare(i, 2, "/*") == 0) {
            size_t j = text.find("*/", i + 2);
            j = j == std::string::npos ? text.size() : j + 2;
            out.append(text, i, j - i);
            i = j;
            continue;
        }
        if (!from.empty() && text.compare(i, from.size(), from) == 0) {
            out += to;
            i += from.size();
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

// Whether one of the script's statements turns SQLite's foreign keys off.
bool Turns_Foreign_Keys_Off(const std::string& script)
{
    for (const std::string& s : SplitSQLStatements(script, mkSQLite)) {
        std::string compact;
        for (char c : s)
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') compact += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (compact == "PRAGMAFOREIGN_KEYS=OFF" || compact == "PRAGMAFOREIGN_KEYS=0") return true;
    }
    return false;
}

}  // namespace

// ---- fields and tables ----

bool TdmDict::AddAField(const std::string& TableName, const std::string& FieldName, const std::string& ShortDesc,
                        const std::string& LongDesc, const std::string& FType, bool Display, int Size, bool IsVn, bool Internal)
{
    if (Trim(TableName).empty() || Trim(FieldName).empty()) return false;
    if (!cdFieldType.Locate("Name", TVariant(FType), loCaseInsensitive)) return false;
    const TVariant typeId = cdFieldType.FieldByName("FieldTypeId").Value();
    PositionTable(TableName);
    const std::string name = Make_Identifier(FieldName);
    const std::string shortDesc = Trim(ShortDesc).empty() ? name : ShortDesc;
    const std::string longDesc = Trim(LongDesc).empty() ? shortDesc : LongDesc;
    if (cdField.Locate("FieldName", TVariant(name), loCaseInsensitive)) return false;
    if (cdField.Locate("ShortDesc", TVariant(shortDesc), loCaseInsensitive)) return false;
    const bool text = SameTextNoCase(FType, "String") || SameTextNoCase(FType, "List");
    if (text && Size < 1) return false;
    int order = 0;
    const TField& colOrder = cdField.FieldByName("ColOrder");
    for (int r = 0, n = cdField.ViewRowCount(); r < n; ++r) order = std::max(order, cdField.ViewValue(r, colOrder).AsInteger());
    cdField.Insert();
    try {
        cdField.FieldByName("FieldName").SetAsString(name);
        cdField.FieldByName("ShortDesc").SetAsString(shortDesc);
        cdField.FieldByName("LongDesc").SetAsString(longDesc);
        cdField.FieldByName("IsPrimaryKey").SetAsBoolean(false);
        cdField.FieldByName("IsForeignKey").SetAsBoolean(false);
        cdField.FieldByName("IsVN").SetAsBoolean(IsVn);
        cdField.FieldByName("IsRequired").SetAsBoolean(false);
        cdField.FieldByName("IsComputed").SetAsBoolean(false);
        cdField.FieldByName("IsEditable").SetAsBoolean(true);
        cdField.FieldByName("IsDisplayed").SetAsBoolean(Display);
        cdField.FieldByName("IsInternal").SetAsBoolean(Internal);
        cdField.FieldByName("ColTypeId").SetValue(typeId);
        cdField.FieldByName("ColOrder").SetAsInteger(order + 1);
        if (text) cdField.FieldByName("Size").SetAsInteger(Size);
        if (SameTextNoCase(FType, "Boolean")) cdField.FieldByName("DefaultValue").SetAsString("True");
        cdField.Post();
    } catch (const EAbort&) {
        // The row's checks refused it and said why.
        cdField.Cancel();
        return false;
    } catch (...) {
        cdField.Cancel();
        throw;
    }
    return true;
}

bool TdmDict::Add_API_Field()
{
    return AddAField("Location", "API", "API Number", "American Petroleum Institute (API) well identification number.",
                     "String", true, 80, false, false);
}

bool TdmDict::Add_UWI_Field()
{
    return AddAField("Location", "UWI", "UWI", "Unique Well Identifier (UWI).", "String", true, 80, false, false);
}

bool TdmDict::Add_WellStatus_Field()
{
    return AddAField("Location", "WellStatus", "Well Status", "Drilling status of the well", "String", true, 80, false, false);
}

void TdmDict::AddATable(const std::string& FromTable, const std::string& ToTable, const std::string& ToShortDesc,
                        const std::string& ToLongDesc, bool IsVn)
{
    if (Trim(ToTable).empty() || Trim(FromTable).empty()) return;
    if (!cdTable.Locate("TableName", TVariant(FromTable), loCaseInsensitive)) return;
    cdTable.Append();
    cdTable.FieldByName("TableName").SetAsString(ToTable);
    cdTable.FieldByName("ShortDesc").SetAsString(ToShortDesc);
    cdTable.FieldByName("LongDesc").SetAsString(ToLongDesc);
    cdTable.FieldByName("IsVN").SetAsBoolean(IsVn);
    cdTable.Post();

    PositionTable(FromTable);
    TClientDataSet copy;
    std::vector<std::string> columns;
    for (const auto& f : cdField.Fields())
        if (f->FieldKind() == fkData) {
            copy.FieldDefs().Add(f->FieldName(), f->DataType() == ftAutoInc ? ftInteger : f->DataType(), f->Size());
            columns.push_back(f->FieldName());
        }
    copy.CreateDataSet();
    int i = 0;
    for (cdField.First(); !cdField.Eof(); cdField.Next()) {
        copy.Append();
        for (const auto& c : columns) copy.FieldByName(c).SetValue(cdField.FieldByName(c).Value());
        copy.FieldByName("FieldId").SetAsInteger(++i);
        if (i == 1)
            for (const char* c : {"FieldName", "ShortDesc", "LongDesc"}) copy.FieldByName(c).SetAsString(ToTable + "Id");
        copy.Post();
    }

    PositionTable(ToTable);
    const TVariant newId = cdTable.FieldByName("TableId").Value();
    for (copy.First(); !copy.Eof(); copy.Next()) {
        cdField.Append();
        for (size_t c = 1; c < columns.size(); ++c) cdField.FieldByName(columns[c]).SetValue(copy.FieldByName(columns[c]).Value());
        cdField.FieldByName("IsVN").SetAsBoolean(IsVn);
        cdField.FieldByName("TableId").SetValue(newId);
        cdField.Post();
    }
    RefreshTable(cdField);
    RefreshTable(cdIndex);
    const TVariant keyField = cdField.FieldByName("FieldId").Value();

    cdIndex.Append();
    cdIndex.FieldByName("TableId").SetValue(newId);
    cdIndex.FieldByName("IndexName").SetAsString(ToTable + "_PK");
    cdIndex.FieldByName("IsPrimary").SetAsBoolean(true);
    cdIndex.FieldByName("IsUnique").SetAsBoolean(true);
    cdIndex.FieldByName("IsVN").SetAsBoolean(IsVn);
    cdIndex.FieldByName("AllowNulls").SetAsBoolean(false);
    cdIndex.FieldByName("IsPreferredSort").SetAsBoolean(false);
    cdIndex.Post();
    const TVariant indexId = cdIndex.FieldByName("IndexId").Value();

    RefreshTable(cdIndexField);
    cdIndexField.Append();
    cdIndexField.FieldByName("TableId").SetValue(newId);
    cdIndexField.FieldByName("IndexId").SetValue(indexId);
    cdIndexField.FieldByName("FieldId").SetValue(keyField);
    cdIndexField.FieldByName("ColOrder").SetAsInteger(0);
    cdIndexField.FieldByName("IsAscending").SetAsBoolean(true);
    cdIndexField.Post();
}

void TdmDict::SetFloat()
{
    if (!cdFieldType.Locate("Name", TVariant("Float"), loCaseInsensitive))
        throw Exception("Could not find FieldType of \"Float\" in \"FieldType\" Table");
    cdField.FieldByName("ColTypeId").SetValue(cdFieldType.FieldByName("FieldTypeId").Value());
    cdField.FieldByName("Size").SetAsInteger(8);
    cdField.FieldByName("Prec").SetAsInteger(53);
    cdField.FieldByName("Scale").SetAsInteger(0);
    cdField.FieldByName("IsPrimaryKey").SetAsBoolean(false);
    cdField.FieldByName("IsForeignKey").SetAsBoolean(false);
    cdField.FieldByName("IsRequired").SetAsBoolean(false);
    cdField.FieldByName("IsDisplayed").SetAsBoolean(false);
    cdField.FieldByName("IsEditable").SetAsBoolean(false);
    cdField.FieldByName("IsComputed").SetAsBoolean(true);
    cdField.FieldByName("IsVN").SetAsBoolean(true);
}

namespace {
void Add_Offset_Fields(TdmDict& d, std::initializer_list<const char*> names)
{
    for (const char* n : names) {
        d.cdField.Insert();
        try {
            for (const char* c : {"FieldName", "ShortDesc", "LongDesc"}) d.cdField.FieldByName(c).SetAsString(n);
            d.SetFloat();
            d.cdField.Post();
        } catch (...) {
            d.cdField.Cancel();
            throw;
        }
    }
}
}  // namespace

void TdmDict::AddXYZ() { Add_Offset_Fields(*this, {"X", "Y", "Z"}); }
void TdmDict::AddX1Y1Z1X2Y2Z2() { Add_Offset_Fields(*this, {"X1", "Y1", "Z1", "X2", "Y2", "Z2"}); }

// ---- columns the database has and the dictionary lacks ----

void TdmDict::CheckTables(TFDConnection& Conn, bool DisplayNewFields)
{
    const TFDRDBMSKind kind = Conn.RDBMSKind();
    const bool top = kind == mkMSSQL || kind == mkMSAccess;
    const bool limit = kind == mkMySQL || kind == mkSQLite || kind == mkPostgreSQL;
    if (!top && !limit) return;
    // Adding fields moves the table cursor, so the names are taken first.
    std::vector<std::string> tables;
    for (cdTable.First(); !cdTable.Eof(); cdTable.Next()) {
        const std::string name = cdTable.FieldByName("TableName").AsString();
        if (cdTable.FieldByName("IsVN").AsBoolean() && !IsMiscTableType(name)) tables.push_back(name);
    }
    std::vector<std::string> existing;
    Conn.GetTableNames("", "", "", existing, osMy, tkTable | tkView, false);
    for (const auto& t : tables) {
        if (std::none_of(existing.begin(), existing.end(), [&](const std::string& e) { return SameTextNoCase(e, t); })) continue;
        std::unique_ptr<TDataSet> rows;
        Conn.ExecSQL(top ? "SELECT TOP 1 * FROM " + Id_Macro(t) : "SELECT * FROM " + Id_Macro(t) + " LIMIT 1", rows);
        CheckTable(t, rows.get(), DisplayNewFields);
    }
}

void TdmDict::CheckTable(const std::string& TableName, TDataSet* Table, bool DisplayNewFields)
{
    if (!Table || dynamic_cast<TClientDataSet*>(Table)) return;
    const bool layered = SameTextNoCase(TableName, "Lithology") || SameTextNoCase(TableName, "Stratigraphy");
    int size = 50;
    for (const TFieldDef& d : Table->FieldDefs()) {
        std::string type;
        switch (d.DataType) {
        case ftString: case ftFixedChar: case ftWideString: case ftFixedWideChar:
            type = "String";
            size = d.Size;
            break;
        case ftInteger: case ftSmallint: case ftShortint: case ftByte: case ftWord: case ftLongWord: case ftLargeint:
            type = "Integer";
            break;
        case ftBoolean: type = "Boolean"; break;
        case ftFloat: case ftSingle: case ftExtended: type = "Float"; break;
        case ftDateTime: case ftDate: case ftTime: case ftTimeStamp: type = "Datetime"; break;
        default: continue;
        }
        if (layered && SameTextNoCase(d.Name, "LineStyle"))
            AddAField(TableName, d.Name, "Contact", TableName + " contact line description", "Line", true, size, true, false);
        else if (layered && SameTextNoCase(d.Name, "LineWidth"))
            AddAField(TableName, d.Name, "Line Width", "Line Width", type, false, size, true, true);
        else if (layered && SameTextNoCase(d.Name, "LineColor"))
            AddAField(TableName, d.Name, "Line Color", "Line Color", type, false, size, true, true);
        else
            AddAField(TableName, d.Name, d.Name, "", type, DisplayNewFields, size, false, false);
    }
}

// ---- version stamp ----

void TdmDict::SetVersion(int Value)
{
    const TVariant id = cdTable.FieldByName("TableId").Value();
    if (!cdTable.ProviderName().empty()) {
        DDConnection.ExecSQL("UPDATE {id ddTable} SET {id SchemaVer} = :Version", {TVariant(Value)});
        RefreshTable(cdTable);
        cdTable.Locate("TableId", id);
    } else {
        cdTable.DisableControls();
        try {
            for (cdTable.First(); !cdTable.Eof(); cdTable.Next()) {
                cdTable.Edit();
                cdTable.FieldByName("SchemaVer").SetAsInteger(Value);
                cdTable.Post();
            }
            cdTable.Locate("TableId", id);
        } catch (...) {
            cdTable.EnableControls();
            throw;
        }
        cdTable.EnableControls();
    }
    fVersion = Value;
}

// ---- databases and scripts ----

bool TdmDict::CreateDatabase(TFDConnection& aConn)
{
    if (!aConn.Params().Has("Database")) return false;
    const std::string name = aConn.Params().Database();
    switch (aConn.RDBMSKind()) {
    case mkMSSQL: {
        aConn.Params().SetDatabase("Master");
        try {
            aConn.Open();
            const std::string quoted = QuoteSQLIdentifier(name, mkMSSQL);
            if (Starts_With_Text(aConn.Params().Value("Server"), "tcp:"))
                aConn.ExecSQL("CREATE DATABASE " + quoted + " (EDITION='Standard', SERVICE_OBJECTIVE='S0');");
            else
                aConn.ExecSQL("CREATE DATABASE " + quoted);
            aConn.Close();
        } catch (...) {
            // The connection must not stay pointed at the server's master database.
            if (aConn.Connected()) aConn.Close();
            aConn.Params().SetDatabase(name);
            throw;
        }
        aConn.Params().SetDatabase(name);
        break;
    }
    case mkPostgreSQL: {
        aConn.Params().Remove("Database");
        try {
            aConn.Open();
            aConn.ExecSQL("CREATE DATABASE " + Id_Macro(name));
            aConn.Close();
        } catch (...) {
            if (aConn.Connected()) aConn.Close();
            aConn.Params().SetDatabase(name);
            throw;
        }
        aConn.Params().SetDatabase(name);
        break;
    }
    case mkMSAccess:
        throw EFDException("MS Access databases cannot be created on this system: the MS Access driver is not installed (" +
                           name + ")");
    default: break;
    }
    return false;
}

bool TdmDict::ExecuteDDLScript(TFDConnection& aConnection, const std::string& Script, bool WrapInTransaction)
{
    TDDLRun run;
    if (RunDDLScript(aConnection, Script, WrapInTransaction, run)) return true;
    if (run.Executed &&
        Message_Dlg("-- Script failed: " + std::to_string(run.Errors) + " errors --\nSave the script to file?", mtError, mbYesNo) == mrYes)
        ReportScript2(aConnection, Script);
    return false;
}

bool TdmDict::RunDDLScript(TFDConnection& aConnection, const std::string& Script, bool WrapInTransaction, TDDLRun& Run)
{
    Run = TDDLRun();
    FDScript1.Connection = &aConnection;
    FDScript1.SQLScripts.clear();
    aConnection.Open();
    const bool sqlite = aConnection.RDBMSKind() == mkSQLite;
    std::string text = Replace_Outside_Literals(Replace_Outside_Literals(Script, "|", ";"), "LONGINTEGER", "INTEGER");
    // SQLite ignores the foreign-key switch inside a transaction; a script that rebuilds tables
    // needs it off for the whole run, and the keys are checked before the run is committed.
    const bool keysOff = sqlite && WrapInTransaction && !aConnection.InTransaction() && Turns_Foreign_Keys_Off(text) &&
                         aConnection.ExecSQLScalar("PRAGMA foreign_keys").AsInteger() != 0;
    // The rename switch is no part of a transaction: a run that stops half-way puts it back.
    const int legacyAlter = sqlite ? aConnection.ExecSQLScalar("PRAGMA legacy_alter_table").AsInteger() : 0;
    auto orphans = [&]() {
        std::unique_ptr<TDataSet> violations;
        aConnection.ExecSQL("PRAGMA foreign_key_check", violations);
        return violations ? violations->RecordCount() : 0;
    };
    const int orphansBefore = keysOff ? orphans() : 0;
    if (keysOff) aConnection.ExecSQL("PRAGMA foreign_keys = OFF");
    auto restore = [&]() {
        try {
            if (sqlite && aConnection.Connected() &&
                aConnection.ExecSQLScalar("PRAGMA legacy_alter_table").AsInteger() != legacyAlter)
                aConnection.ExecSQL(legacyAlter ? "PRAGMA legacy_alter_table = ON" : "PRAGMA legacy_alter_table = OFF");
            if (keysOff) aConnection.ExecSQL("PRAGMA foreign_keys = ON");
        } catch (const Exception& e) {
            Logger().Add("ERROR: " + e.Message());
        }
    };
    bool started = false;
    if (WrapInTransaction) {
        aConnection.StartTransaction();
        started = true;
    }
    auto rollback = [&]() {
        if (started && aConnection.InTransaction()) aConnection.Rollback();
    };
    try {
        Logger().Add("-- Executing Script on " + aConnection.Params().Database());
        FDScript1.ScriptOptions.EchoCommands = false;
        FDScript1.ScriptOptions.InTransaction = false;
        // Within one transaction nothing after a failed statement can be kept.
        FDScript1.ScriptOptions.BreakOnError = WrapInTransaction;
        FDScript1.SQLScripts.push_back(text);
        if (!FDScript1.ValidateAll()) {
            Run.Errors = FDScript1.TotalErrors();
            Run.Reason = FDScript1.FirstError();
            Logger().Add("-- Script Validation failed: " + std::to_string(Run.Errors) + " errors --");
            rollback();
            restore();
            return false;
        }
        Logger().Add("< -- Script Execution Beginning -- >");
        bool ok = FDScript1.ExecuteAll() && FDScript1.TotalErrors() == 0;
        Run.Errors = FDScript1.TotalErrors();
        Run.Reason = FDScript1.FirstError();
        if (ok && keysOff) {
            const int added = orphans() - orphansBefore;
            if (added > 0) {
                Run.Errors = added;
                Run.Reason = "the script leaves " + std::to_string(added) + " rows whose foreign keys have no parent row.";
                Logger().Add("ERROR: " + Run.Reason);
                ok = false;
            }
        }
        if (ok) {
            if (started) aConnection.Commit();
            restore();
            Logger().Add("< -- Script Execution Complete -- >");
            return true;
        }
        Logger().Add("< -- Script Execution Rollback -- >");
        rollback();
        restore();
        Run.Executed = true;
        return false;
    } catch (const Exception& e) {
        rollback();
        restore();
        Run.Errors = std::max(Run.Errors, 1);
        Run.Reason = e.Message();
        Logger().Add("< -- Script Execution Rollback -- >");
        Logger().Add("ERROR: Script failed. " + e.Message() + "\n" + text);
        return false;
    }
}
