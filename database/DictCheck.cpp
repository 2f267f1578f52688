// The check of a live project database against the dictionary, with its repair script: the
// walk over the dictionary's tables (CheckDb) and its steps per table (columns, indexes and
// their fields, foreign keys, and the noting of each finding). A walk that ends in an exception
// runs nothing: what was scripted so far goes to the log.

#include "database/DictData.h"

#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "platform/Dialogs.h"
#include "platform/FDMetaInfo.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Devavu2.h"
#include "settings/Format_Args.h"
#include "settings/Text_Lines.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

// Gives the type name shown in the wrong-type finding of CheckColumns; a type without a case here
// reads "ftUnknown".
const char* Field_Type_Name(TFieldType t)
{
    switch (t) {
    case ftBoolean: return "ftBoolean";
    case ftInteger: return "ftInteger";
    case ftFloat: return "ftFloat";
    case ftDateTime: return "ftDateTime";
    case ftString: return "ftString";
    case ftWideMemo: return "ftWideMemo";
    case ftBlob: return "ftBlob";
    default: return "ftUnknown";
    }
}

std::string Fmt(const std::string& format, TFormatArgs args) { return Format_Args(format, args); }

// Pads to at least two digits: 3 gives "03", 12 gives "12", and 123 keeps its three digits.
std::string Two_Digits(int n)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2d", n);
    return buf;
}

// The statement that adds a missing foreign-key constraint, its name quoted like every other.
std::string Foreign_Key_Statement(const std::string& T, int number, const TForeignKeyInfo& k)
{
    // For table "Sample" and number 2 the constraint is named "Sample_FK02". The closing bar ends
    // the statement, as it does for the other statements built here.
    return "ALTER TABLE " + Id_Macro(T) + " ADD CONSTRAINT " + Id_Macro(T + "_FK" + Two_Digits(number)) + " FOREIGN KEY( " +
           Id_Macro(k.ColumnName) + " ) REFERENCES " + Id_Macro(k.RelatedTable) + " ( " + Id_Macro(k.RelatedColumn) + " )|";
}

// The foreign keys of a SQL Server table, the table's name bound as its quoted form.
const char* const kServerForeignKeys =
    "SELECT FKName = fk.name, ParentTable = tpar.name, ParentColumn = colpar.name, ReferencedTable = tref.name, "
    "ReferencedColumn = colref.name\r\n"
    "FROM  sys.foreign_keys fk\r\n"
    "INNER JOIN sys.foreign_key_columns fkc ON fkc.constraint_object_id = fk.object_id\r\n"
    "INNER JOIN sys.tables tpar ON fk.parent_object_id = tpar.object_id\r\n"
    "INNER JOIN sys.columns colpar ON fkc.parent_object_id = colpar.object_id AND fkc.parent_column_id = colpar.column_id\r\n"
    "INNER JOIN sys.tables tref ON fk.referenced_object_id = tref.object_id\r\n"
    "INNER JOIN sys.columns colref ON fkc.referenced_object_id = colref.object_id AND fkc.referenced_column_id = colref.column_id\r\n"
    "WHERE fk.parent_object_id = OBJECT_ID(:T)";

// The name of a SQLite index without the two digits that made it unique, when it has them.
std::string Without_Unique_Number(std::string N)
{
    // Only the first underscore is looked at, and it must have at least three characters before
    // it, so that something is left in front of the digits. "IX07_Name" becomes "IX_Name";
    // "AB_Name" stays as it is, and so does a name whose two characters before the bar are no
    // number.
    const std::size_t bar = N.find('_');
    int number = 0;
    if (bar != std::string::npos && bar >= 3 && Try_Str_To_Int_Lenient(N.substr(bar - 2, 2), number)) N.erase(bar - 2, 2);
    return N;
}

}  // namespace

// The working state of one CheckDb call.
struct TCheckDbRun {
    // The connection and the list are held by reference and must outlive the run. The database
    // kind is read once here, and the checks branch on it from then on.
    TCheckDbRun(TFDConnection& conn, TLst& list, bool execute) : Conn(conn), Kind(conn.RDBMSKind()), List(list), Execute(execute)
    {
        Main.reserve(1000);
        FkConstraints.reserve(250);
    }
    TFDConnection& Conn;
    TFDRDBMSKind Kind;
    TLst& List;
    bool Execute;
    // Three scripts are kept apart because they run in this order over all tables: structure, then
    // the data of new foreign-key columns, then the constraints. A constraint may refer to a table
    // or column that another table's part of Main creates.
    std::string Main, FkData, FkConstraints;
    bool HaveFkData = false;
    // These describe the table under examination only. CheckDb resets them before each existing
    // table, NoteDifference sets them, and CheckDb picks the table's closing line from them.
    bool Differences = false, Corrected = false, Uncorrected = false;
    // The dictionary's table and field names by id, for the foreign keys.
    std::map<int, std::string> TableNames, FieldNames;
    // The database indexes of the table under examination.
    std::vector<TFDMetaIndex> Indexes;
    // The name line of the table under examination, written before its first line: a WellPick
    // table that is made again shows only the line of the missing table.
    std::string PendingName;

    // Writes the waiting table name once and clears it, so the later lines of the same table
    // follow without repeating it. AddLn and Add call it first; a line sent straight to List would
    // appear without its table name.
    void Flush()
    {
        if (PendingName.empty()) return;
        List.LstAddLn();
        List.Add("<i>" + PendingName + "</i>");
        PendingName.clear();
    }
    void AddLn(const std::string& line)
    {
        Flush();
        List.AddLn(line);
    }
    void Add(const std::string& line)
    {
        Flush();
        List.Add(line);
    }

    // The three scripts in the order they are run, as one text for the log or the script report.
    std::string Joined() const { return Main + (HaveFkData ? FkData : std::string()) + FkConstraints; }
};

// Records a finding in the flags of the current run and returns the line to show for it. The
// repaired wording is used only when the finding can be scripted and the scripts are to be
// executed. That wording is chosen during the walk, before anything has run; if a table's repair
// fails later, CheckDb adds a line saying so. It needs fCheck to be set, so it can be called only
// during CheckDb.
std::string TdmDict::NoteDifference(const std::string& Report, const std::string& Repaired, bool Repairable)
{
    TCheckDbRun& r = *fCheck;
    r.Differences = true;
    if (Repairable) r.Corrected = true;
    else r.Uncorrected = true;
    return Repairable && r.Execute ? Repaired : Report;
}

// Compares the dictionary's fields of one table with the database columns and appends the repairs
// to the scripts. False means that the table has been scripted for dropping and must be made
// again: the caller then has to treat it as missing. Otherwise the foreign keys are collected on
// the way and checked together at the end.
bool TdmDict::CheckColumns(const std::string& T)
{
    TCheckDbRun& r = *fCheck;
    Refilter(cdField);
    const std::vector<TFDMetaColumn> columns = GetTableColumns(r.Conn, T);
    if (SameTextNoCase(T, "WellPick") && columns.size() == 1) {
        ScriptDropTable(r.Main, r.Conn, T);
        return false;
    }
    // The definition comes from the current row of cdField, so this may be called only while the
    // cursor stands on the column in question. SQLite compares text by case unless told otherwise,
    // hence the collation on string columns.
    auto columnDefinition = [&](bool allowNull) {
        std::string s = ColumnSQL(r.Kind, allowNull);
        if (r.Kind == mkSQLite && SameTextNoCase(cdField.FieldByName("ColType").AsString(), "String")) s += " COLLATE nocase";
        return s;
    };
    std::vector<TForeignKeyInfo> keys;
    for (cdField.First(); !cdField.Eof(); cdField.Next()) {
        const std::string C = cdField.FieldByName("FieldName").AsString();
        const bool foreign = cdField.FieldByName("IsForeignKey").AsBoolean();
        bool justAdded = false;
        // Column metadata may come without a table name; such a column is taken as belonging to T.
        // Names are compared without regard to case.
        const auto col = std::find_if(columns.begin(), columns.end(), [&](const TFDMetaColumn& m) {
            return SameTextNoCase(m.TableName.empty() ? T : m.TableName, T) && SameTextNoCase(m.ColumnName, C);
        });
        if (col == columns.end()) {
            // A new foreign-key column is defined as allowing nulls, since the rows already in the
            // table have no reference to put in it yet.
            r.Main += "ALTER TABLE " + Id_Macro(T) + " ADD " + columnDefinition(foreign) + " |";
            justAdded = foreign;
            r.AddLn(NoteDifference(Fmt("  * column \"%s\" is missing.", {C}), Fmt("  * column \"%s\" was added.", {C}), true));
        } else {
            const TFieldType expected = ColTypeFt(cdField.FieldByName("ColType").AsString());
            const TFieldType actual = Column_Field_Type(col->DataType, col->Attributes);
            if (expected != actual) {
                // Whether the change can be scripted depends on the database, so the length of
                // Main is compared before and after: if nothing was appended, the finding counts
                // as uncorrected.
                const std::size_t before = r.Main.size();
                ScriptAlterColumn(r.Main, r.Conn, T, C, 3);
                r.AddLn(NoteDifference(Fmt("  * column \"%s\" is the wrong type; it should be %s instead of %s.",
                                                {C, Field_Type_Name(expected), Field_Type_Name(actual)}),
                                            Fmt("  * column \"%s\" was changed from %s to %s.",
                                                {C, Field_Type_Name(actual), Field_Type_Name(expected)}),
                                            r.Main.size() > before));
                continue;
            }
            const int size = cdField.FieldByName("Size").AsInteger();
            if (expected == ftString && size != col->Length) {
                const std::size_t before = r.Main.size();
                bool add = true;
                // Only shortening needs consent: going from 50 to 20 asks first, going from 20 to
                // 50 does not. After a No nothing is appended to Main, so the difference is
                // reported as still there.
                if (col->Length > size) {
                    // Unattended runs never cut data: the batch answer is No, and the dialog
                    // service logs the question with it.
                    TDialogQuestion q;
                    q.Kind = TDialogKind::dkMessage;
                    q.DlgType = mtWarning;
                    q.Caption = Dialog_Kind_Caption(mtWarning);
                    q.Text = Fmt("Reducing the size of the field %s from %d to %d may result in some lost data, add this change?",
                                 {C, col->Length, size});
                    q.Buttons = mbYesNo;
                    q.BatchResult = mrNo;
                    add = Ask_Dialog(q).ModalResult == mrYes;
                }
                if (add) {
                    // SQLite has no ALTER COLUMN statement, so its change goes through
                    // ScriptAlterColumn instead.
                    if (r.Kind == mkSQLite) ScriptAlterColumn(r.Main, r.Conn, T, C, 2);
                    else r.Main += "ALTER TABLE " + Id_Macro(T) + " ALTER COLUMN " + columnDefinition(false) + " |";
                }
                r.AddLn(NoteDifference(Fmt("  * column \"%s\" has length %d; it should have length %d.", {C, col->Length, size}),
                                            Fmt("  * column \"%s\" was changed from length %d to %d.", {C, col->Length, size}),
                                            r.Main.size() > before));
            }
            const bool required = cdField.FieldByName("IsRequired").AsBoolean();
            const bool nullable = (col->Attributes & caAllowNull) != 0;
            // Required and nullable are opposites, so equal values mean a mismatch: both true is a
            // column that should be required but accepts nulls, both false is one that refuses
            // nulls without need. Primary-key columns and MS Access are left out of this
            // comparison.
            if (required == nullable && !cdField.FieldByName("IsPrimaryKey").AsBoolean() && r.Kind != mkMSAccess) {
                const std::size_t before = r.Main.size();
                ScriptAlterColumn(r.Main, r.Conn, T, C, 1);
                const bool repaired = r.Main.size() > before;
                if (required)
                    r.AddLn(NoteDifference(Fmt("  * column \"%s\" should be marked as required.", {C}),
                                                Fmt("  * column \"%s\" was changed to required.", {C}), repaired));
                else
                    r.AddLn(NoteDifference(Fmt("  * column \"%s\" should *not* be marked as required.", {C}),
                                                Fmt("  * column \"%s\" was changed to not required.", {C}), repaired));
                continue;
            }
        }
        if (foreign) {
            TForeignKeyInfo k;
            k.TableName = T;
            k.ColumnName = C;
            k.ColumnType = ColTypeFDDataType(cdField.FieldByName("ColType").AsString());
            k.ColumnSize = cdField.FieldByName("Size").AsInteger();
            // The ids are looked up in the maps that CheckDb filled over the whole dictionary,
            // because the related table is usually not the one being examined. An id that is not
            // in a map gives an empty name.
            k.RelatedTable = r.TableNames[cdField.FieldByName("ForeignTableId").AsInteger()];
            k.RelatedColumn = r.FieldNames[cdField.FieldByName("ForeignFieldId").AsInteger()];
            // Data is scripted only for a column added in this walk; a column that was there
            // already keeps its contents. HaveFkData must be set together with the text, or Joined
            // leaves the data script out.
            if (justAdded && (r.Kind == mkMSSQL || r.Kind == mkMSAccess)) {
                r.HaveFkData = true;
                ScriptForeignKeyData(r.FkData, r.Conn, k);
            }
            keys.push_back(std::move(k));
        }
    }
    // The keys are checked together after the loop, so the database is asked for the table's
    // foreign keys once and not once per column.
    if (!keys.empty()) CheckForeignKeys(T, keys);
    return true;
}

// Looks up each expected key among the constraints the database reports for the table. A missing
// one is scripted where the database allows it; one that joins other columns is reported but never
// scripted.
void TdmDict::CheckForeignKeys(const std::string& T, const std::vector<TForeignKeyInfo>& Keys)
{
    TCheckDbRun& r = *fCheck;
    auto missing = [&](const TForeignKeyInfo& k, bool repairable) {
        r.Add(NoteDifference(Fmt("  ** Foreign Key constraint on table \"%s\" is missing; column \"%s\" should reference \"%s.%s\". **",
                                      {T, k.ColumnName, k.RelatedTable, k.RelatedColumn}),
                                  Fmt("  * Foreign Key constraint on table \"%s\" was added; column \"%s\" now references \"%s.%s\".",
                                      {T, k.ColumnName, k.RelatedTable, k.RelatedColumn}),
                                  repairable));
    };
    if (r.Kind == mkMSSQL) {
        std::unique_ptr<TDataSet> rows;
        // OBJECT_ID parses its argument as a name that may have several parts, so the table name
        // is passed quoted; a dot inside it would otherwise be read as a separator.
        r.Conn.ExecSQL(kServerForeignKeys, rows, {TVariant(QuoteSQLIdentifier(T, mkMSSQL))});
        // New constraints are numbered on from the rows found: with two rows present the next name
        // ends in "_FK02". The count goes up with each added key, so two keys added in one walk
        // get different names.
        int n = rows ? rows->RecordCount() : 0;
        for (const TForeignKeyInfo& k : Keys) {
            bool there = false;
            if (rows)
                for (rows->First(); !rows->Eof(); rows->Next()) {
                    if (!SameTextNoCase(rows->FieldByName("ReferencedTable").AsString(), k.RelatedTable)) continue;
                    there = true;
                    const std::string found = rows->FieldByName("ReferencedColumn").AsString();
                    if (!SameTextNoCase(rows->FieldByName("ParentColumn").AsString(), k.ColumnName) || !SameTextNoCase(found, k.RelatedColumn))
                        r.Add(NoteDifference(
                            Fmt("  **column \"%s\" should be a Foreign Key for table \"%s\" into \"%s.%s\", instead it is to \"%s\"**",
                                {k.ColumnName, T, k.RelatedTable, k.RelatedColumn, found}),
                            "", false));
                }
            if (!there) {
                r.FkConstraints += Foreign_Key_Statement(T, n++, k);
                missing(k, true);
            }
        }
    } else if (r.Kind == mkMSAccess || r.Kind == mkSQLite) {
        const std::vector<TFDMetaForeignKey> fks = GetForeignKeys(r.Conn, T);
        int n = static_cast<int>(fks.size());
        for (const TForeignKeyInfo& k : Keys) {
            bool there = false;
            for (const TFDMetaForeignKey& fk : fks) {
                if (!SameTextNoCase(fk.PKeyTableName, k.RelatedTable)) continue;
                there = true;
                // A key reported without fields has nothing to compare, and front() on an empty
                // list would be undefined.
                if (fk.Fields.empty()) continue;
                const std::string found = fk.Fields.front().PKeyColumnName;
                if (!SameTextNoCase(fk.Fields.front().ColumnName, k.ColumnName) || !SameTextNoCase(found, k.RelatedColumn))
                    r.Add(NoteDifference(
                        Fmt("  **column \"%s\" should be a Foreign Key for table \"%s\" into \"%s.%s\", instead it is set to \"%s\"**",
                            {k.ColumnName, T, k.RelatedTable, k.RelatedColumn, found}),
                        "", false));
            }
            if (!there) {
                // SQLite cannot add a constraint to an existing table, so there the missing key is
                // reported as uncorrected and no statement is written.
                if (r.Kind == mkMSAccess) r.FkConstraints += Foreign_Key_Statement(T, n++, k);
                missing(k, r.Kind == mkMSAccess);
            }
        }
    } else {
        // The exception ends the whole walk: CheckDb logs the script made so far without running
        // it and passes the exception on.
        throw Exception("Unknown RDBMS " + r.Conn.DriverName());
    }
}

bool TdmDict::CheckIndexFields(const std::string& T, const std::string& I)
{
    TCheckDbRun& r = *fCheck;
    // The views follow the current rows; a refresh of the datasets would write their files.
    Refilter(cdIndexField);
    LoadIndexFieldNames();
    std::string wanted;
    for (const std::string& n : fIndexFields) wanted += (wanted.empty() ? "" : ",") + n;
    // Stands in when the index is not found: it has no fields, so the first dictionary field is
    // already reported as a difference.
    static const TFDMetaIndex none;
    const auto it = std::find_if(r.Indexes.begin(), r.Indexes.end(), [&](const TFDMetaIndex& m) {
        return SameTextNoCase(m.TableName.empty() ? T : m.TableName, T) && m.IndexName == I;
    });
    const TFDMetaIndex& index = it == r.Indexes.end() ? none : *it;
    std::size_t count = 0;
    bool result = true;
    std::size_t row = 0;
    for (cdIndexField.First(); !cdIndexField.Eof(); cdIndexField.Next(), ++row) {
        ++count;
        const std::string field = cdIndexField.FieldByName("Field").AsString();
        if (row >= index.Fields.size() || !SameTextNoCase(field, index.Fields[row].ColumnName)) {
            r.AddLn(NoteDifference(Fmt("  **the index \"%s\" should be indexed on [%s]", {I, wanted}), "", false));
            return false;
        }
        const bool ascending = cdIndexField.FieldByName("IsAscending").AsBoolean();
        // Only an explicit 'A' or 'D' can contradict the dictionary; any other value is passed
        // over. A wrong direction does not end the loop, so each wrong field gets its own line.
        const char order = index.Fields[row].SortOrder;
        if (ascending && order == 'D') {
            r.AddLn(NoteDifference(Fmt("  **the index field \"%s.%s\" should be indexed ascending.", {I, field}), "", false));
            result = false;
        } else if (!ascending && order == 'A') {
            r.AddLn(NoteDifference(Fmt("  **the index field \"%s.%s\" should be indexed descending.", {I, field}), "", false));
            result = false;
        }
    }
    if (count != fIndexFields.size()) {
        r.AddLn(NoteDifference(Fmt("  **the index \"%s\" should be indexed on [%s]", {I, wanted}), "", false));
        return false;
    }
    return result;
}

// Checks the indexes the dictionary expects for a table. The database's indexes are read once into
// the run, where CheckIndexFields finds them again. Indexes that exist only in the database are
// not reported.
void TdmDict::CheckIndexes(const std::string& T)
{
    TCheckDbRun& r = *fCheck;
    r.Indexes = GetTableIndexes(r.Conn, T);
    Refilter(cdIndex);
    for (cdIndex.First(); !cdIndex.Eof(); cdIndex.Next()) {
        const std::string name = cdIndex.FieldByName("IndexName").AsString();
        if (cdIndex.FieldByName("IsPrimary").AsBoolean()) {
            // The primary key is not compared on SQLite; only the other indexes are.
            if (r.Kind == mkSQLite) continue;
            Refilter(cdIndexField);
            // The primary key is recognised differently per database: on MS Access by its name
            // together with the unique type 1, elsewhere by type 2 whatever its name is.
            const auto found = std::find_if(r.Indexes.begin(), r.Indexes.end(), [&](const TFDMetaIndex& m) {
                return r.Kind == mkMSAccess ? SameTextNoCase(m.IndexName, name) && m.IndexType == 1 : m.IndexType == 2;
            });
            if (found != r.Indexes.end()) {
                CheckIndexFields(T, found->IndexName);
            } else {
                cdIndexField.First();
                r.Main += "ALTER TABLE " + Id_Macro(T) + " ADD CONSTRAINT " + Id_Macro(T + "_PK") + " PRIMARY KEY ( " +
                          Id_Macro(cdIndexField.FieldByName("Field").AsString()) + " ) |";
                r.AddLn(NoteDifference(Fmt("    Primary key index/constraint for table \"%s\" is missing.", {T}),
                                            Fmt("    Primary key index/constraint for table \"%s\" was added.", {T}), true));
            }
            continue;
        }
        bool matched = false;
        for (const TFDMetaIndex& m : r.Indexes) {
            // A number may have been put into the database's index name to make it unique, so it
            // is taken out before the comparison with the dictionary's name.
            if (!SameTextNoCase(Without_Unique_Number(m.IndexName), name)) continue;
            const bool unique = cdIndex.FieldByName("IsUnique").AsBoolean();
            // A wrong uniqueness is only reported, since no statement is written for it. The
            // fields are still checked afterwards.
            if (unique != (m.IndexType == 1)) {
                if (unique) r.AddLn(NoteDifference(Fmt("  * index \"%s\" should be a unique index, but is not.", {name}), "", false));
                else r.AddLn(NoteDifference(Fmt("  * index \"%s\" should not be a unique index, but it is.", {name}), "", false));
            }
            CheckIndexFields(T, m.IndexName);
            matched = true;
            break;
        }
        if (!matched) {
            IndexSQL(r.Main, r.Kind);
            r.AddLn(NoteDifference(Fmt("    index \"%s\" is missing from table \"%s\".", {name, T}),
                                        Fmt("    index \"%s\" was added to table \"%s\".", {name, T}), true));
        }
    }
}

// Prepares the lookups, walks the dictionary's tables while collecting findings and repair
// statements, and then runs or reports the script once the walk is over. Nothing in the database
// is repaired during the walk itself. With no sList the findings go to a list of its own, which is
// shown as HTML at the end.
void TdmDict::CheckDb(TFDConnection& Conn, TLst* sList, bool ExecuteScript)
{
    Logger().Add("Checking database structure ");
    std::unique_ptr<TLst> own;
    if (!sList) own = std::make_unique<TLst>();
    TLst& list = sList ? *sList : *own;
    TCheckDbRun run(Conn, list, ExecuteScript);
    IndexLst = std::make_unique<TNameSet>();
    TNameSet dbTables;

    // Clears the members on every way out, exceptions included. fCheck points at the local run, so
    // it must not outlive this call; as scope is declared after run, it is destroyed first.
    struct TRunScope {
        TdmDict& d;
        ~TRunScope()
        {
            d.fCheck = nullptr;
            d.IndexLst.reset();
        }
    } scope{*this};
    fCheck = &run;

    std::string schema;
    if (run.Kind == mkMSSQL) {
        std::vector<std::string> schemas;
        Conn.GetSchemaNames(Conn.Params().Database(), "", schemas);
        schema = schemas.empty() ? "dbo" : schemas.front();
    } else if (run.Kind == mkSQLite) {
        // SQLite index names must be unique in the whole database and not just within a table, so
        // the names of all existing indexes are collected before any new index is scripted.
        std::unique_ptr<TDataSet> names;
        Conn.ExecSQL("SELECT {id name} FROM {id sqlite_master} WHERE {id type}={s index} ORDER BY {id name}", names);
        if (names)
            for (names->First(); !names->Eof(); names->Next()) IndexLst->insert(names->Fields()[0].AsString());
    }
    {
        std::vector<std::string> names;
        Conn.GetTableNames(Conn.Params().Database(), schema, "", names, osMy, tkTable | tkView | tkSynonym, true);
        for (std::string n : names) {
            // A bracketed name such as "[Sample]" is stored as "Sample", because the dictionary's
            // plain table names are looked up in this set.
            if (!n.empty() && n.front() == '[' && n.size() >= 2) n = n.substr(1, n.size() - 2);
            dbTables.insert(n);
        }
    }
    {
        // The filter is lifted while the names are collected, since a foreign key can point at a
        // field of any table, and is then put back as it was.
        const bool filtered = cdField.Filtered();
        cdField.SetFiltered(false);
        for (cdField.First(); !cdField.Eof(); cdField.Next())
            run.FieldNames[cdField.FieldByName("FieldId").AsInteger()] = cdField.FieldByName("FieldName").AsString();
        cdField.SetFiltered(filtered);
        if (cdTable.Active())
            for (int r = 0, n = cdTable.ViewRowCount(); r < n; ++r)
                run.TableNames[cdTable.ViewValue(r, cdTable.FieldByName("TableId")).AsInteger()] =
                    cdTable.ViewValue(r, cdTable.FieldByName("TableName")).AsString();
    }

    // Where each dictionary table's statements begin in the three scripts. A table's repairs
    // run as units of their own, each in one transaction that stops at its first error: a
    // failing repair leaves its table as it was and the other tables are still repaired.
    struct TRepairUnit {
        std::string Table;
        std::size_t Main = 0, Data = 0, Constraints = 0;
    };
    std::vector<TRepairUnit> units;
    // Runs one of the three scripts table by table; start selects which offset of the unit
    // applies. A unit's text reaches to the start of the next one: with starts 0, 120 and 120 and
    // a text of 200 characters, the first table has 0-120, the second nothing and the third
    // 120-200. Errors are added up over the calls.
    auto runUnits = [&](const std::string& text, std::size_t TRepairUnit::*start, int& errors) {
        for (std::size_t i = 0; i < units.size(); ++i) {
            const std::size_t from = units[i].*start;
            const std::size_t to = i + 1 < units.size() ? units[i + 1].*start : text.size();
            if (to <= from + 1) continue;
            TDDLRun ddl;
            if (RunDDLScript(Conn, text.substr(from, to - from), true, ddl)) continue;
            // A failed run counts as at least one error even if it reports none, so the question
            // about saving the script is still asked.
            errors += std::max(ddl.Errors, 1);
            const std::string& T = units[i].Table;
            Logger().Add("ERROR: The repair of table " + T + " failed and was undone: " + ddl.Reason);
            list.AddLn("<font color=\"red\">&#160;&#160;&#160;&#160;<i>" + T + "</i> was left as it was: its repair failed (" +
                       XML_Escape(ddl.Reason) + ")</font>");
        }
    };

    // Steps that end the walk however it ended; only a walk that ended normally runs or
    // reports its script.
    std::string html;
    auto finish = [&](bool completed) {
        list.Add("");
        list.Add("");
        const std::string all = run.Joined();
        if (all.size() > 1) {
            if (!completed) {
                std::string text = "The database check stopped before its end; the repair script made so far was not run:\r\n";
                for (const std::string& l : ScriptFileLines(all, run.Kind)) text += l + "\r\n";
                Logger().Add(text);
            } else if (ExecuteScript) {
                Conn.Close();
                int errors = 0;
                // Each script is run for all tables before the next one starts. Running all three
                // for one table at a time could add a constraint before its related table exists.
                runUnits(run.Main, &TRepairUnit::Main, errors);
                runUnits(run.FkData, &TRepairUnit::Data, errors);
                runUnits(run.FkConstraints, &TRepairUnit::Constraints, errors);
                if (errors > 0 &&
                    Message_Dlg("-- Script failed: " + std::to_string(errors) + " errors --\nSave the script to file?", mtError,
                                mbYesNo) == mrYes)
                    ReportScript2(Conn, all);
            } else {
                ReportScript(Conn, all);
            }
        }
        // Findings in a caller's list are copied to the log if its lines can be read back;
        // findings in the own list become the HTML shown at the end.
        if (list.Lst) {
            if (const auto* lines = dynamic_cast<const TVector_Lines*>(list.Lst)) {
                std::string text;
                for (const std::string& l : lines->Lines) text += l + "\r\n";
                Logger().Add(text);
            }
        } else if (own) {
            for (const std::string& l : list.View) html += l + "\r\n";
        }
        Logger().Hides();
    };
    try {
        list.AddLn("<b>Tables Validated</b>");
        if (!cdTable.Active()) cdTable.Open();
        cdTable.First();
        const int total = cdTable.RecordCount();
        Logger().Percent(0, total);
        while (!cdTable.Eof()) {
            const std::string T = cdTable.FieldByName("TableName").AsString();
            // A table dropped to be made again is the same unit as its new statement.
            if (units.empty() || units.back().Table != T)
                units.push_back({T, run.Main.size(), run.FkData.size(), run.FkConstraints.size()});
            if (dbTables.count(T)) {
                // The name is only set aside here; it is written with the first finding or with
                // the closing line.
                run.PendingName = T;
                run.Differences = run.Corrected = run.Uncorrected = false;
                if (!CheckColumns(T)) {
                    run.PendingName.clear();
                    dbTables.erase(T);
                    // The row is not advanced: the same table comes round again, is no longer in
                    // dbTables, and is scripted as a missing one. Without the erase the loop would
                    // drop it again and again.
                    continue;
                }
                CheckIndexes(T);
                // The closing line depends on the flags: no difference is verified; a report-only
                // check, or one with nothing scripted, has differences; a mix of both kinds is
                // corrected where possible; the rest is corrected.
                if (!run.Differences)
                    run.Add("   - verified<br>");
                else if (!ExecuteScript || !run.Corrected)
                    run.Add("<br><font color=\"blue\">&#160;&#160;&#160;&#160;*<i>" + T + "</i> has differences *</font><br>");
                else if (run.Uncorrected)
                    run.Add("<br><font color=\"blue\">&#160;&#160;&#160;&#160;*<i>" + T +
                            "</i> was corrected where possible; differences remain *</font><br>");
                else
                    run.Add("<br><font color=\"green\">&#160;&#160;&#160;&#160;<i>" + T + "</i> was corrected</font><br>");
            } else {
                // The new table's foreign keys go to the constraints script and not into Main, as
                // the tables they refer to may be created later in the walk.
                TableSQL(run.Main, run.Kind, &run.FkConstraints);
                list.AddLn(NoteDifference("  <i>" + T + "</i> - missing", "  <i><font color=\"green\">" + T + "</i> - added</font>", true));
            }
            cdTable.Next();
            Logger().Percent(cdTable.RecNo(), total);
        }
    } catch (...) {
        // A second exception while finishing is swallowed, so that the one that stopped the walk
        // is the one passed on.
        try {
            finish(false);
        } catch (...) {
        }
        throw;
    }
    // This stands outside the try block, so an exception while the repairs run does not start
    // finish a second time.
    finish(true);
    if (!html.empty()) Html_Results(html);
}
