// Schema scripts from the dictionary: the script that creates a new project database for each
// kind of database, column and index definitions, the mapping of column type names, scripts
// written to a file for an administrator, and the script engine's console and progress.

#include "database/DictData.h"

#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "platform/Dialogs.h"
#include "platform/SQLPreprocessor.h"

#include <cmath>
#include <cstdio>
#include <set>

namespace {

const char* const kCRLF = "\r\n";

// ColTypeFt, ColTypeFDDataType and the built-in part of ColumnTypeSQL all look here, so a type
// name without a row is unknown to the three of them.
struct TColTypeInfo {
    const char* name;
    TFieldType ft;
    TFDDataType dt;
    const char* pg;       // nullptr: VARCHAR(Size)
    const char* builtIn;  // nullptr: NVARCHAR(Size)
};

// Color, Line, Pattern and Symbol are kept as plain integers, List and BitmapFile as texts with a
// size. The three rows with nullptr are the names that Is_Text_Type lists; a new sized text type
// must go into both places, or a default that looks like a number is written without quotes.
constexpr TColTypeInfo kColTypes[] = {
    {"Boolean", ftBoolean, dtBoolean, "BOOLEAN", "BIT"},
    {"Datetime", ftDateTime, dtDateTime, "TIMESTAMP", "DATETIME"},
    {"Float", ftFloat, dtDouble, "FLOAT", "FLOAT"},
    {"Blob", ftBlob, dtBlob, "TEXT", "BLOB"},
    {"Integer", ftInteger, dtInt32, "INT", "INT"},
    {"Color", ftInteger, dtInt32, "INT", "INT"},
    {"Line", ftInteger, dtInt32, "INT", "INT"},
    {"Pattern", ftInteger, dtInt32, "INT", "INT"},
    {"Symbol", ftInteger, dtInt32, "INT", "INT"},
    {"Memo", ftWideMemo, dtWideMemo, "TEXT", "NTEXT"},
    {"String", ftString, dtWideString, nullptr, nullptr},
    {"List", ftString, dtWideString, nullptr, nullptr},
    {"BitmapFile", ftString, dtWideString, nullptr, nullptr},
};

// The name must match exactly, upper and lower case included. The result points into the constant
// table, so nobody frees it, and it is nullptr for a name that has no row.
const TColTypeInfo* Col_Type_Info(const std::string& name)
{
    for (const auto& t : kColTypes)
        if (name == t.name) return &t;
    return nullptr;
}

bool Is_Text_Type(const std::string& name) { return name == "String" || name == "List" || name == "BitmapFile"; }

// Pads to at least two digits and never cuts: 3 becomes 03, 12 stays 12 and 123 stays 123.
std::string Fmt2(int n)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2d", n);
    return buf;
}

// Replaces the Boolean escapes {l True} and {l False} (any case) by 1 and 0.
std::string Replace_Bool_Escapes(std::string s)
{
    for (const auto& [from, to] : {std::pair<const char*, const char*>{"{l true}", "1"}, {"{l false}", "0"}}) {
        // The replacement is one character long, so the search goes on right behind it: an escape
        // found at 10 leaves its digit at 10 and the next search starts at 11.
        for (size_t p = Find_Text(s, from); p != std::string::npos; p = Find_Text(s, from, p + 1))
            s.replace(p, std::string(from).size(), to);
    }
    return s;
}

// The pieces of a script between its "|" separators; a "|" inside a quoted text or name stays.
std::vector<std::string> Split_At_Bars(const std::string& script)
{
    std::vector<std::string> pieces;
    std::string cur;
    for (size_t i = 0; i < script.size(); ++i) {
        const char c = script[i];
        if (c == '\'' || c == '"' || c == '[') {
            // Quoted runs are copied whole, so that their bars are not taken for separators. Both
            // quote signs close with themselves, an opening square bracket with the closing one.
            const char close = c == '[' ? ']' : c;
            const size_t start = i;
            ++i;
            while (i < script.size()) {
                // A doubled closing sign stands for the sign itself and does not end the run: in
                // 'a''|b' the scan steps over both quotes and the bar stays in the piece.
                if (script[i] == close && i + 1 < script.size() && script[i + 1] == close) { i += 2; continue; }
                if (script[i] == close) break;
                ++i;
            }
            // Without a closing sign i has reached the end of the script and the rest is taken as
            // it is. Otherwise the closing sign is copied too, and the loop's own ++i steps past
            // it.
            cur.append(script, start, i - start + (i < script.size() ? 1 : 0));
            continue;
        }
        if (c == '|') {
            pieces.push_back(cur);
            cur.clear();
            continue;
        }
        cur += c;
    }
    // The text after the last bar counts as a piece even when it is empty, so a|b| gives a, b and
    // an empty one.
    pieces.push_back(cur);
    return pieces;
}

std::string Trim_Blanks_And_Breaks(const std::string& s)
{
    size_t a = 0, b = s.size();
    auto blank = [](char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; };
    while (a < b && blank(s[a])) ++a;
    while (b > a && blank(s[b - 1])) --b;
    return s.substr(a, b - a);
}

// CR LF, a lone CR and a lone LF each end one line. Text that ends with a break gives an empty
// last line.
std::vector<std::string> Split_Lines(const std::string& text)
{
    std::vector<std::string> out;
    std::string cur;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out.push_back(cur);
            cur.clear();
        } else if (text[i] == '\n') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += text[i];
        }
    }
    out.push_back(cur);
    return out;
}

// False means that the user cancelled the dialog or that Save_Text_List returned false; the caller
// cannot tell the two apart.
bool Save_Script_Lines(const std::vector<std::string>& lines, const std::string& initialDir)
{
    TSaveDialog dlg;
    dlg.Title = "Save SQL Script As";
    dlg.DefaultExt = "sql";
    dlg.Filter = "SQL Script Files (*.sql)|*.sql|Text Files (*.txt)|*.txt|All files (*.*)|*.*";
    dlg.InitialDir = initialDir;
    dlg.Options = ofOverwritePrompt | ofPathMustExist;
    if (!dlg.Execute()) return false;
    return Save_Text_List(dlg.FileName, &lines);
}

}  // namespace

TFieldType TdmDict::ColTypeFt(const std::string& ColType)
{
    const TColTypeInfo* t = Col_Type_Info(ColType);
    return t ? t->ft : ftUnknown;
}

TFDDataType TdmDict::ColTypeFDDataType(const std::string& ColType)
{
    const TColTypeInfo* t = Col_Type_Info(ColType);
    return t ? t->dt : dtUnknown;
}

void TdmDict::CreateNewDatabaseScript(const std::string& ProjectName, std::string& Script, TFDRDBMSKind Kind)
{
    (void)ProjectName;
    Script.clear();
    Script.reserve(5000);
    std::vector<std::string> tables;
    // The set lives only while this script is built. It lets IndexSQL see the index names of the
    // earlier tables, and it is dropped on both ways out so that a later call starts without old
    // names.
    IndexLst = std::make_unique<TNameSet>();
    std::string foreignKeys;
    foreignKeys.reserve(1000);
    DisableDictControls();
    try {
        TablesInCreateOrder(tables);
        for (const auto& line : tables) {
            // An entry looks like 12=Customer. The id holds no equals sign, so the first one is
            // the separator even when the table name contains another.
            const std::string name = line.substr(line.find('=') + 1);
            if (!cdTable.Locate("TableName", TVariant(name))) continue;
            TableSQL(Script, Kind, &foreignKeys);
        }
        // The ALTER TABLE statements come after the last CREATE TABLE, when the tables they name
        // have already been written.
        if (!foreignKeys.empty()) Script += foreignKeys;
    } catch (...) {
        IndexLst.reset();
        EnableDictControls();
        throw;
    }
    IndexLst.reset();
    EnableDictControls();
}

// Repeated passes over the tables, each adding those whose foreign keys point only to tables
// already listed. If Orders refers to Customer and comes before it, the first pass adds Customer,
// the second adds Orders, and the third adds nothing and ends the loop.
void TdmDict::TablesInCreateOrder(std::vector<std::string>& List)
{
    List.clear();
    Refilter(cdTable);
    std::set<std::int64_t> added;
    const TField& fk = cdField.FieldByName("IsForeignKey");
    const TField& foreign = cdField.FieldByName("ForeignTableId");
    for (bool progress = true; progress;) {
        progress = false;
        for (cdTable.First(); !cdTable.Eof(); cdTable.Next()) {
            const std::int64_t id = cdTable.FieldByName("TableId").AsLargeInt();
            if (added.count(id)) continue;
            Refilter(cdField);
            bool ready = true;
            for (int r = 0, n = cdField.ViewRowCount(); r < n && ready; ++r)
                if (cdField.ViewValue(r, fk).AsBoolean() && !added.count(cdField.ViewValue(r, foreign).AsInt64())) ready = false;
            if (!ready) continue;
            List.push_back(std::to_string(id) + "=" + cdTable.FieldByName("TableName").AsString());
            added.insert(id);
            progress = true;
        }
    }
}

// Works on the current row of cdTable, which the caller must have placed. ForeignKeys may be null;
// then no foreign key statements are written for SQL Server and Access.
void TdmDict::TableSQL(std::string& Script, TFDRDBMSKind Kind, std::string* ForeignKeys)
{
    const std::string table = cdTable.FieldByName("TableName").AsString();
    Script += "CREATE TABLE " + Id_Macro(table) + " ( ";
    bool first = true;
    std::string constraint;
    int fkCount = 0;
    Refilter(cdField);
    for (cdField.First(); !cdField.Eof(); cdField.Next()) {
        if (!first) Script += std::string(", ") + kCRLF;
        first = false;
        const std::string name = cdField.FieldByName("FieldName").AsString();
        const bool pk = cdField.FieldByName("IsPrimaryKey").AsBoolean();
        const bool autoInc = cdField.FieldByName("IsAutoInc").AsBoolean();
        // SQL Server and Access get the key as a named constraint after the columns, Orders_PK for
        // the table Orders; the other two get it inside the column. In SQLite a column declared
        // INTEGER PRIMARY KEY is the row id and numbers itself.
        if (pk) {
            switch (Kind) {
            case mkMSSQL:
                Script += std::string(kCRLF) + "  " + Id_Macro(name) + " " + (autoInc ? "INT IDENTITY NOT NULL" : "INT NOT NULL");
                constraint = "CONSTRAINT " + Id_Macro(table + "_PK") + " PRIMARY KEY ( " + Id_Macro(name) + " )";
                break;
            case mkMSAccess:
                Script += std::string(kCRLF) + "  " + Id_Macro(name) + " " + (autoInc ? "AUTOINCREMENT NOT NULL" : "INT NOT NULL");
                constraint = "CONSTRAINT " + Id_Macro(table + "_PK") + " PRIMARY KEY ( " + Id_Macro(name) + " )";
                break;
            case mkSQLite:
            case mkPostgreSQL: Script += std::string(kCRLF) + "  " + Id_Macro(name) + " INTEGER PRIMARY KEY "; break;
            default: break;
            }
            continue;
        }
        Script += "  " + ColumnSQL(Kind, false);
        if (!cdField.FieldByName("IsForeignKey").AsBoolean()) {
            // In SQLite this collation makes comparing and sorting ignore the case of ASCII
            // letters.
            if (Kind == mkSQLite && SameTextNoCase(cdField.FieldByName("ColType").AsString(), "String")) Script += " COLLATE nocase";
            continue;
        }
        // The foreign table is placed first and cdForeignField refiltered after it, so that the
        // field is then looked for among the rows that belong to that table.
        PositionDataSet(cdForeignTable, cdField.FieldByName("ForeignTableId").AsInteger());
        Refilter(cdForeignField);
        PositionDataSet(cdForeignField, cdField.FieldByName("ForeignFieldId").AsInteger());
        const std::string foreignTable = cdForeignTable.Eof() ? std::string() : cdForeignTable.FieldByName("TableName").AsString();
        const std::string foreignField = cdForeignField.Eof() ? std::string() : cdForeignField.FieldByName("FieldName").AsString();
        if (Kind == mkMSSQL || Kind == mkMSAccess) {
            // Constraint names count from zero within the table: the first foreign key of Orders
            // is Orders_FK00, the second Orders_FK01.
            if (ForeignKeys) {
                *ForeignKeys += "ALTER TABLE " + Id_Macro(table) + " ADD CONSTRAINT " + Id_Macro(table + "_FK" + Fmt2(fkCount)) +
                                " FOREIGN KEY( " + Id_Macro(name) + " ) REFERENCES " + Id_Macro(foreignTable) + " ( " +
                                Id_Macro(foreignField) + " ) |" + kCRLF;
            }
            ++fkCount;
        } else if (Kind == mkSQLite || Kind == mkPostgreSQL) {
            Script += " REFERENCES " + Id_Macro(foreignTable) + " ( " + Id_Macro(foreignField) + " ) ";
        }
    }
    if (!constraint.empty()) Script += std::string(",") + kCRLF + "  " + constraint;
    Script += std::string(")| ") + kCRLF;
    TableIndexesSQL(Script, Kind);
}

std::string TdmDict::ColumnSQL(TFDRDBMSKind Kind, bool AllowNull)
{
    const std::string column = Kind == mkMSAccess ? "JetName" : (Kind == mkPostgreSQL ? "PG" : "SQLName");
    std::string s = ColumnTypeSQL(column);
    const std::string type = cdField.FieldByName("ColType").AsString();
    const std::string def = cdField.FieldByName("DefaultValue").AsString();
    // A Boolean column is made NOT NULL with a default whatever IsRequired and AllowNull say. The
    // {l ...} escapes stay in the script until it is expanded. Access takes the general way below
    // and gets no default.
    if (type == "Boolean" && Kind != mkMSAccess) {
        s += Text_To_Bool(def) ? " NOT NULL DEFAULT ({l True})" : " NOT NULL DEFAULT ({l False})";
        return s;
    }
    s += (cdField.FieldByName("IsRequired").AsBoolean() && !AllowNull) ? " NOT NULL" : " NULL";
    if (!def.empty() && Kind != mkMSAccess) {
        // A default is a literal: a number as it stands, anything else a quoted text, so that a
        // dictionary value never becomes SQL of its own.
        double number = 0;
        // An Integer default of 5 gives DEFAULT (5), while the same text for a String column is
        // quoted. Text that does not parse, or parses to something not finite, is quoted as well.
        const bool numeric = !Is_Text_Type(type) && TryInvariantToFloat(Trim(def), number) && std::isfinite(number);
        s += " DEFAULT (" + (numeric ? Trim(def) : QuoteSQLString(def)) + ")";
    }
    return s;
}

std::string TdmDict::ColumnTypeSQL(const std::string& TypeNameColumn)
{
    const std::string name = cdField.FieldByName("FieldName").AsString();
    const std::string type = cdField.FieldByName("ColType").AsString();
    const int size = cdField.FieldByName("Size").AsInteger();
    auto unknown = [&]() { return Exception("Unknown field type requested for the field " + name + " (" + type + ")"); };
    // SQLName and JetName are columns of cdFieldType, so these type names come from the
    // dictionary's own data; other values of TypeNameColumn use the built-in table. IsFixedLength
    // means that the type is written without a size.
    if (TypeNameColumn == "SQLName" || TypeNameColumn == "JetName") {
        if (!cdFieldType.Locate("Name", TVariant(type), loCaseInsensitive)) throw unknown();
        const std::string sqlType = UpperCaseText(cdFieldType.FieldByName(TypeNameColumn).AsString());
        if (cdFieldType.FieldByName("IsFixedLength").AsBoolean()) return Id_Macro(name) + " " + sqlType;
        return Id_Macro(name) + " " + sqlType + "(" + std::to_string(size) + ")";
    }
    const TColTypeInfo* t = Col_Type_Info(type);
    if (!t) throw unknown();
    const bool pg = TypeNameColumn == "PG";
    const char* text = pg ? t->pg : t->builtIn;
    // A null name marks a sized text: with a Size of 50 this gives VARCHAR(50) for PG and
    // NVARCHAR(50) otherwise.
    if (!text) return Id_Macro(name) + " " + (pg ? "VARCHAR(" : "NVARCHAR(") + std::to_string(size) + ")";
    return Id_Macro(name) + " " + text;
}

// Primary indexes are passed over because TableSQL has already written the key into the CREATE
// TABLE.
void TdmDict::TableIndexesSQL(std::string& Script, TFDRDBMSKind Kind)
{
    Refilter(cdIndex);
    for (cdIndex.First(); !cdIndex.Eof(); cdIndex.Next())
        if (!cdIndex.FieldByName("IsPrimary").AsBoolean()) IndexSQL(Script, Kind);
}

void TdmDict::IndexSQL(std::string& Script, TFDRDBMSKind Kind)
{
    Refilter(cdIndexField);
    std::string s = "CREATE";
    if (cdIndex.FieldByName("IsUnique").AsBoolean()) s += " UNIQUE";
    std::string name = cdIndex.FieldByName("IndexName").AsString();
    if ((Kind == mkSQLite || Kind == mkPostgreSQL) && IndexLst) {
        // Index names are unique in the whole database there.
        const size_t u = name.find('_');
        const std::string head = u == std::string::npos ? name : name.substr(0, u);
        const std::string tail = u == std::string::npos ? std::string() : name.substr(u);
        // The counter goes in before the first underscore: if Customer_Name is taken,
        // Customer01_Name is tried, then Customer02_Name. A name without an underscore gets the
        // number at its end.
        for (int counter = 1; IndexLst->count(name); ++counter) name = head + Fmt2(counter) + tail;
        IndexLst->insert(name);
    }
    s += " INDEX " + Id_Macro(name) + " ON " + Id_Macro(cdTable.FieldByName("TableName").AsString()) + " (";
    bool first = true;
    for (cdIndexField.First(); !cdIndexField.Eof(); cdIndexField.Next()) {
        if (!first) s += ", ";
        first = false;
        s += Id_Macro(cdIndexField.FieldByName("Field").AsString());
        s += cdIndexField.FieldByName("IsAscending").AsBoolean() ? "  ASC" : "  DESC";
    }
    s += std::string(")| ") + kCRLF;
    Script += s;
}

std::vector<std::string> TdmDict::ScriptFileLines(const std::string& Script, TFDRDBMSKind Kind)
{
    const bool mssql = Kind == mkMSSQL;
    // GO ends a batch for the SQL Server tools only when it stands on a line of its own, hence the
    // break before it.
    const std::string terminator = mssql ? std::string("\r\nGO") : std::string(";");
    std::vector<std::string> lines;
    for (const std::string& raw : Split_At_Bars(Script)) {
        std::string piece = Trim_Blanks_And_Breaks(raw);
        // Identifiers are expanded in the SQLite manner for every kind but SQL Server. This comes
        // after the split, so the bars were found in the script as it was built.
        piece = Replace_Bool_Escapes(ExpandSQLIdentifiers(piece, mssql ? mkMSSQL : mkSQLite));
        lines.push_back(piece + terminator);
        lines.emplace_back();
    }
    return lines;
}

bool TdmDict::ReportScript(TFDConnection& aConn, const std::string& Script)
{
    return Save_Script_Lines(ScriptFileLines(Script, aConn.RDBMSKind()), CurrentPath());
}

void TdmDict::ReportScript2(TFDConnection& aConn, const std::string& Script)
{
    std::string text;
    for (const std::string& raw : Split_At_Bars(Script)) {
        const std::string piece = Trim_Blanks_And_Breaks(raw);
        if (piece.empty()) continue;
        text += piece + ";\r\n\r\n";
    }
    TFDCommand command(&aConn);
    // The command serves only to expand the macros and escapes for this connection; its text is
    // read back and saved, and nothing is executed here.
    command.SetCommandText(text);
    Save_Script_Lines(Split_Lines(command.SQLText()), CurrentPath());
}

void TdmDict::FDScript1ConsolePut(const std::string& Message, TFDScriptOutputKind Kind)
{
    switch (Kind) {
    case soMacro:
        // Of the macro messages only those with "new" in them are logged, cut to the part behind
        // the first colon. Errors and commands are logged whole, other kinds are dropped.
        if (Message.find("new") != std::string::npos) {
            const size_t colon = Message.find(':');
            Logger().Add(colon == std::string::npos ? Message : Message.substr(colon + 1));
        }
        break;
    case soError:
    case soCommand: Logger().Add(Message); break;
    default: break;
    }
}

// Progress comes in tenths of a percent, so 455 out of 1000 shows as 45.5 percent.
void TdmDict::FDScript1Progress() { Logger().Percent(FDScript1.TotalPct10(), 1000); }
