// The check of a live project database against the dictionary, with its repair script.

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
#include <map>

namespace {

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

// The statement that adds a missing foreign-key constraint, its name quoted like every other.
std::string Foreign_Key_Statement(const std::string& T, const char* number, const TForeignKeyInfo& k)
{
    return "ALTER TABLE " + Id_Macro(T) + " ADD CONSTRAINT " + Id_Macro(T + "_FK" + number) + " FOREIGN KEY( " +
           Id_Macro(k.ColumnName) + " ) REFERENCES " + Id_Macro(k.RelatedTable) + " ( " + Id_Macro(k.RelatedColumn) + " )|";
}

// The findings of one table and the wording they are shown with.
struct TFindings {
    bool differences = false, corrected = false, uncorrected = false;
    bool execute = false;
    std::string Note(const std::string& report, const std::string& repaired, bool repairable)
    {
        differences = true;
        if (repairable) corrected = true;
        else uncorrected = true;
        return repairable && execute ? repaired : report;
    }
};

}  // namespace

void TdmDict::CheckDb(TFDConnection& Conn, TLst* sList, bool ExecuteScript)
{
    Logger().Add("Checking database structure ");
    std::unique_ptr<TLst> own;
    TLst* list = sList;
    if (!list) {
        own = std::make_unique<TLst>();
        list = own.get();
    }
    const TFDRDBMSKind kind = Conn.RDBMSKind();
    std::string script, fkData, fkConstraints;
    bool haveFkData = false;
    script.reserve(1000);
    fkConstraints.reserve(250);
    IndexLst = std::make_unique<TNameSet>();
    TNameSet dbTables;
    TFindings f;
    f.execute = ExecuteScript;

    std::string schema;
    if (kind == mkSQLite) {
        std::unique_ptr<TDataSet> names;
        Conn.ExecSQL("SELECT {id name} FROM {id sqlite_master} WHERE {id type}={s index} ORDER BY {id name}", names);
        if (names)
            for (names->First(); !names->Eof(); names->Next()) IndexLst->insert(names->Fields()[0].AsString());
    }
    {
        std::vector<std::string> names;
        Conn.GetTableNames("", schema, "", names, osMy, tkTable | tkView, false);
        for (std::string n : names) {
            if (!n.empty() && n.front() == '[' && n.size() >= 2) n = n.substr(1, n.size() - 2);
            dbTables.insert(n);
        }
    }

    // Names of the dictionary's tables and fields by id, for the foreign keys.
    std::map<int, std::string> tableNames, fieldNames;
    {
        const bool filtered = cdField.Filtered();
        cdField.SetFiltered(false);
        for (cdField.First(); !cdField.Eof(); cdField.Next())
            fieldNames[cdField.FieldByName("FieldId").AsInteger()] = cdField.FieldByName("FieldName").AsString();
        cdField.SetFiltered(filtered);
        for (int r = 0, n = cdTable.ViewRowCount(); r < n; ++r)
            tableNames[cdTable.ViewValue(r, cdTable.FieldByName("TableId")).AsInteger()] =
                cdTable.ViewValue(r, cdTable.FieldByName("TableName")).AsString();
    }

    auto columnDefinition = [&](bool allowNull) {
        std::string s = ColumnSQL(kind, allowNull);
        if (kind == mkSQLite && SameTextNoCase(cdField.FieldByName("ColType").AsString(), "String")) s += " COLLATE nocase";
        return s;
    };

    // False when the table was scripted to be dropped and is to be handled as missing.
    auto checkColumns = [&](const std::string& T) -> bool {
        Refilter(cdField);
        const std::vector<TFDMetaColumn> columns = GetTableColumns(Conn, T);
        if (SameTextNoCase(T, "WellPick") && columns.size() == 1) {
            ScriptDropTable(script, Conn, T);
            return false;
        }
        std::vector<TForeignKeyInfo> keys;
        for (cdField.First(); !cdField.Eof(); cdField.Next()) {
            const std::string C = cdField.FieldByName("FieldName").AsString();
            const bool foreign = cdField.FieldByName("IsForeignKey").AsBoolean();
            bool justAdded = false;
            const auto col = std::find_if(columns.begin(), columns.end(), [&](const TFDMetaColumn& m) {
                return SameTextNoCase(m.TableName.empty() ? T : m.TableName, T) && SameTextNoCase(m.ColumnName, C);
            });
            if (col == columns.end()) {
                script += "ALTER TABLE " + Id_Macro(T) + " ADD " + columnDefinition(foreign) + " |";
                justAdded = foreign;
                list->AddLn(f.Note(Fmt("  * column \"%s\" is missing.", {C}), Fmt("  * column \"%s\" was added.", {C}), true));
            } else {
                const TFieldType expected = ColTypeFt(cdField.FieldByName("ColType").AsString());
                const TFieldType actual = Column_Field_Type(col->DataType, col->Attributes);
                if (expected != actual) {
                    const std::size_t before = script.size();
                    ScriptAlterColumn(script, Conn, T, C, 3);
                    list->AddLn(f.Note(Fmt("  * column \"%s\" is the wrong type; it should be %s instead of %s.",
                                           {C, Field_Type_Name(expected), Field_Type_Name(actual)}),
                                       Fmt("  * column \"%s\" was changed from %s to %s.",
                                           {C, Field_Type_Name(actual), Field_Type_Name(expected)}),
                                       script.size() > before));
                    continue;
                }
                const int size = cdField.FieldByName("Size").AsInteger();
                if (expected == ftString && size != col->Length) {
                    const std::size_t before = script.size();
                    bool add = true;
                    if (col->Length > size)
                        add = Message_Dlg(Fmt("Reducing the size of the field %s from %d to %d may result in some lost data, add this change?",
                                              {C, col->Length, size}),
                                          mtWarning, mbYesNo) == mrYes;
                    if (add) {
                        if (kind == mkSQLite) ScriptAlterColumn(script, Conn, T, C, 2);
                        else script += "ALTER TABLE " + Id_Macro(T) + " ALTER COLUMN " + columnDefinition(false) + " |";
                    }
                    list->AddLn(f.Note(Fmt("  * column \"%s\" has length %d; it should have length %d.", {C, col->Length, size}),
                                       Fmt("  * column \"%s\" was changed from length %d to %d.", {C, col->Length, size}),
                                       script.size() > before));
                }
                const bool required = cdField.FieldByName("IsRequired").AsBoolean();
                const bool nullable = (col->Attributes & caAllowNull) != 0;
                if (required == nullable && !cdField.FieldByName("IsPrimaryKey").AsBoolean() && kind != mkMSAccess) {
                    const std::size_t before = script.size();
                    ScriptAlterColumn(script, Conn, T, C, 1);
                    const bool repaired = script.size() > before;
                    if (required)
                        list->AddLn(f.Note(Fmt("  * column \"%s\" should be marked as required.", {C}),
                                           Fmt("  * column \"%s\" was changed to required.", {C}), repaired));
                    else
                        list->AddLn(f.Note(Fmt("  * column \"%s\" should *not* be marked as required.", {C}),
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
                k.RelatedTable = tableNames[cdField.FieldByName("ForeignTableId").AsInteger()];
                k.RelatedColumn = fieldNames[cdField.FieldByName("ForeignFieldId").AsInteger()];
                if (justAdded && (kind == mkMSSQL || kind == mkMSAccess)) {
                    haveFkData = true;
                    ScriptForeignKeyData(fkData, Conn, k);
                }
                keys.push_back(std::move(k));
            }
        }
        if (keys.empty()) return true;
        if (kind == mkMSSQL) {
            std::unique_ptr<TDataSet> rows;
            Conn.ExecSQL("SELECT FKName = fk.name, ParentTable = tpar.name, ParentColumn = colpar.name, ReferencedTable = tref.name, "
                         "ReferencedColumn = colref.name FROM sys.foreign_keys fk INNER JOIN sys.foreign_key_columns fkc ON "
                         "fkc.constraint_object_id = fk.object_id INNER JOIN sys.tables tpar ON fk.parent_object_id = tpar.object_id "
                         "INNER JOIN sys.columns colpar ON fkc.parent_object_id = colpar.object_id AND fkc.parent_column_id = "
                         "colpar.column_id INNER JOIN sys.tables tref ON fk.referenced_object_id = tref.object_id INNER JOIN "
                         "sys.columns colref ON fkc.referenced_object_id = colref.object_id AND fkc.referenced_column_id = "
                         "colref.column_id WHERE fk.parent_object_id = OBJECT_ID(:T)",
                         rows, {TVariant(T)});
            int n = rows ? rows->RecordCount() : 0;
            for (const TForeignKeyInfo& k : keys) {
                bool there = false;
                if (rows)
                    for (rows->First(); !rows->Eof(); rows->Next()) {
                        if (!SameTextNoCase(rows->FieldByName("ReferencedTable").AsString(), k.RelatedTable)) continue;
                        there = true;
                        const std::string found = rows->FieldByName("ReferencedColumn").AsString();
                        if (!SameTextNoCase(rows->FieldByName("ParentColumn").AsString(), k.ColumnName) ||
                            !SameTextNoCase(found, k.RelatedColumn))
                            list->Add(f.Note(Fmt("  **column \"%s\" should be a Foreign Key for table \"%s\" into \"%s.%s\", instead it is to \"%s\"**",
                                                 {k.ColumnName, T, k.RelatedTable, k.RelatedColumn, found}),
                                             "", false));
                    }
                if (!there) {
                    char number[8];
                    std::snprintf(number, sizeof number, "%.2d", n++);
                    fkConstraints += Foreign_Key_Statement(T, number, k);
                    list->Add(f.Note(Fmt("  ** Foreign Key constraint on table \"%s\" is missing; column \"%s\" should reference \"%s.%s\". **",
                                         {T, k.ColumnName, k.RelatedTable, k.RelatedColumn}),
                                     Fmt("  * Foreign Key constraint on table \"%s\" was added; column \"%s\" now references \"%s.%s\".",
                                         {T, k.ColumnName, k.RelatedTable, k.RelatedColumn}),
                                     true));
                }
            }
        } else if (kind == mkMSAccess || kind == mkSQLite) {
            const std::vector<TFDMetaForeignKey> fks = GetForeignKeys(Conn, T);
            int n = static_cast<int>(fks.size());
            for (const TForeignKeyInfo& k : keys) {
                bool there = false;
                for (const TFDMetaForeignKey& fk : fks) {
                    if (!SameTextNoCase(fk.PKeyTableName, k.RelatedTable)) continue;
                    there = true;
                    if (fk.Fields.empty()) continue;
                    const std::string found = fk.Fields.front().PKeyColumnName;
                    if (!SameTextNoCase(fk.Fields.front().ColumnName, k.ColumnName) || !SameTextNoCase(found, k.RelatedColumn))
                        list->Add(f.Note(Fmt("  **column \"%s\" should be a Foreign Key for table \"%s\" into \"%s.%s\", instead it is set to \"%s\"**",
                                             {k.ColumnName, T, k.RelatedTable, k.RelatedColumn, found}),
                                         "", false));
                }
                if (!there) {
                    if (kind == mkMSAccess) {
                        char number[8];
                        std::snprintf(number, sizeof number, "%.2d", n++);
                        fkConstraints += Foreign_Key_Statement(T, number, k);
                    }
                    list->Add(f.Note(Fmt("  ** Foreign Key constraint on table \"%s\" is missing; column \"%s\" should reference \"%s.%s\". **",
                                         {T, k.ColumnName, k.RelatedTable, k.RelatedColumn}),
                                     Fmt("  * Foreign Key constraint on table \"%s\" was added; column \"%s\" now references \"%s.%s\".",
                                         {T, k.ColumnName, k.RelatedTable, k.RelatedColumn}),
                                     kind == mkMSAccess));
                }
            }
        } else {
            throw Exception("Unknown RDBMS " + Conn.DriverName());
        }
        return true;
    };

    // Whether the database index's fields agree with the current dictionary index.
    auto checkIndexFields = [&](const std::string& T, const TFDMetaIndex& index) -> bool {
        Refilter(cdIndexField);
        LoadIndexFieldNames();
        std::string wanted;
        for (const std::string& n : fIndexFields) wanted += (wanted.empty() ? "" : ",") + n;
        const std::string name = index.IndexName;
        std::size_t count = 0;
        bool result = true;
        std::size_t row = 0;
        for (cdIndexField.First(); !cdIndexField.Eof(); cdIndexField.Next(), ++row) {
            ++count;
            const std::string field = cdIndexField.FieldByName("Field").AsString();
            if (row >= index.Fields.size() || !SameTextNoCase(field, index.Fields[row].ColumnName)) {
                list->AddLn(f.Note(Fmt("  **the index \"%s\" should be indexed on [%s]", {name, wanted}), "", false));
                return false;
            }
            const bool ascending = cdIndexField.FieldByName("IsAscending").AsBoolean();
            const char order = index.Fields[row].SortOrder;
            if (ascending && order == 'D') {
                list->AddLn(f.Note(Fmt("  **the index field \"%s.%s\" should be indexed ascending.", {name, field}), "", false));
                result = false;
            } else if (!ascending && order == 'A') {
                list->AddLn(f.Note(Fmt("  **the index field \"%s.%s\" should be indexed descending.", {name, field}), "", false));
                result = false;
            }
        }
        (void)T;
        if (count != fIndexFields.size()) {
            list->AddLn(f.Note(Fmt("  **the index \"%s\" should be indexed on [%s]", {name, wanted}), "", false));
            return false;
        }
        return result;
    };

    auto checkIndexes = [&](const std::string& T) {
        const std::vector<TFDMetaIndex> indexes = GetTableIndexes(Conn, T);
        Refilter(cdIndex);
        for (cdIndex.First(); !cdIndex.Eof(); cdIndex.Next()) {
            const std::string name = cdIndex.FieldByName("IndexName").AsString();
            if (cdIndex.FieldByName("IsPrimary").AsBoolean()) {
                if (kind == mkSQLite) continue;
                Refilter(cdIndexField);
                const auto found = std::find_if(indexes.begin(), indexes.end(), [&](const TFDMetaIndex& m) {
                    return kind == mkMSAccess ? SameTextNoCase(m.IndexName, name) && m.IndexType == 1 : m.IndexType == 2;
                });
                if (found != indexes.end()) {
                    checkIndexFields(T, *found);
                } else {
                    cdIndexField.First();
                    script += "ALTER TABLE " + Id_Macro(T) + " ADD CONSTRAINT " + Id_Macro(T + "_PK") + " PRIMARY KEY ( " +
                              Id_Macro(cdIndexField.FieldByName("Field").AsString()) + " ) |";
                    list->AddLn(f.Note(Fmt("    Primary key index/constraint for table \"%s\" is missing.", {T}),
                                       Fmt("    Primary key index/constraint for table \"%s\" was added.", {T}), true));
                }
                continue;
            }
            bool matched = false;
            for (const TFDMetaIndex& m : indexes) {
                std::string N = m.IndexName;
                const std::size_t bar = N.find('_');
                int number = 0;
                // SQLite index names made unique carry two digits before their first "_".
                if (bar != std::string::npos && bar >= 3 && Try_Str_To_Int_Lenient(N.substr(bar - 2, 2), number))
                    N.erase(bar - 2, 2);
                if (!SameTextNoCase(N, name)) continue;
                const bool unique = cdIndex.FieldByName("IsUnique").AsBoolean();
                if (unique != (m.IndexType == 1)) {
                    if (unique) list->AddLn(f.Note(Fmt("  * index \"%s\" should be a unique index, but is not.", {name}), "", false));
                    else list->AddLn(f.Note(Fmt("  * index \"%s\" should not be a unique index, but it is.", {name}), "", false));
                }
                checkIndexFields(T, m);
                matched = true;
                break;
            }
            if (!matched) {
                IndexSQL(script, kind);
                list->AddLn(f.Note(Fmt("    index \"%s\" is missing from table \"%s\".", {name, T}),
                                   Fmt("    index \"%s\" was added to table \"%s\".", {name, T}), true));
            }
        }
    };

    // Where each dictionary table's statements begin in the three scripts. A table's repairs
    // run as units of their own, each in one transaction that stops at its first error: a
    // failing repair leaves its table as it was and the other tables are still repaired.
    struct TRepairUnit {
        std::string Table;
        std::size_t Main = 0, Data = 0, Constraints = 0;
    };
    std::vector<TRepairUnit> units;
    auto runUnits = [&](const std::string& text, std::size_t TRepairUnit::*start, int& errors) {
        for (std::size_t i = 0; i < units.size(); ++i) {
            const std::size_t from = units[i].*start;
            const std::size_t to = i + 1 < units.size() ? units[i + 1].*start : text.size();
            if (to <= from + 1) continue;
            TDDLRun run;
            if (RunDDLScript(Conn, text.substr(from, to - from), true, run)) continue;
            errors += std::max(run.Errors, 1);
            const std::string& T = units[i].Table;
            Logger().Add("ERROR: The repair of table " + T + " failed and was undone: " + run.Reason);
            list->AddLn("<font color=\"red\">&#160;&#160;&#160;&#160;<i>" + T + "</i> was left as it was: its repair failed (" +
                        XML_Escape(run.Reason) + ")</font>");
        }
    };

    std::string html;
    auto finish = [&]() {
        list->Add("");
        list->Add("");
        std::string all = script + (haveFkData ? fkData : std::string()) + fkConstraints;
        if (all.size() > 1) {
            if (ExecuteScript) {
                Conn.Close();
                int errors = 0;
                runUnits(script, &TRepairUnit::Main, errors);
                runUnits(fkData, &TRepairUnit::Data, errors);
                runUnits(fkConstraints, &TRepairUnit::Constraints, errors);
                if (errors > 0 &&
                    Message_Dlg("-- Script failed: " + std::to_string(errors) + " errors --\nSave the script to file?", mtError,
                                mbYesNo) == mrYes)
                    ReportScript2(Conn, all);
            } else {
                ReportScript(Conn, all);
            }
        }
        if (list->Lst) {
            if (const auto* lines = dynamic_cast<const TVector_Lines*>(list->Lst)) {
                std::string text;
                for (const std::string& l : lines->Lines) text += l + "\r\n";
                Logger().Add(text);
            }
        } else if (own) {
            for (const std::string& l : list->View) html += l + "\r\n";
        }
        IndexLst.reset();
        Logger().Hides();
    };
    try {
        list->AddLn("<b>Tables Validated</b>");
        if (!cdTable.Active()) cdTable.Open();
        cdTable.First();
        const int total = cdTable.RecordCount();
        Logger().Percent(0, total);
        while (!cdTable.Eof()) {
            const std::string T = cdTable.FieldByName("TableName").AsString();
            // A table dropped to be made again is the same unit as its new statement.
            if (units.empty() || units.back().Table != T)
                units.push_back({T, script.size(), fkData.size(), fkConstraints.size()});
            if (dbTables.count(T)) {
                list->LstAddLn();
                list->Add("<i>" + T + "</i>");
                f.differences = f.corrected = f.uncorrected = false;
                if (!checkColumns(T)) {
                    dbTables.erase(T);
                    continue;
                }
                checkIndexes(T);
                if (!f.differences)
                    list->Add("   - verified<br>");
                else if (!ExecuteScript || !f.corrected)
                    list->Add("<br><font color=\"blue\">&#160;&#160;&#160;&#160;*<i>" + T + "</i> has differences *</font><br>");
                else if (f.uncorrected)
                    list->Add("<br><font color=\"blue\">&#160;&#160;&#160;&#160;*<i>" + T +
                              "</i> was corrected where possible; differences remain *</font><br>");
                else
                    list->Add("<br><font color=\"green\">&#160;&#160;&#160;&#160;<i>" + T + "</i> was corrected</font><br>");
            } else {
                TableSQL(script, kind, &fkConstraints);
                list->AddLn(f.Note("  <i>" + T + "</i> - missing", "  <i><font color=\"green\">" + T + "</i> - added</font>", true));
            }
            cdTable.Next();
            Logger().Percent(cdTable.RecNo(), total);
        }
    } catch (...) {
        try {
            finish();
        } catch (...) {
        }
        throw;
    }
    finish();
    if (!html.empty()) Html_Results(html);
}
