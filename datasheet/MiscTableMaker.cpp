/*
 * Creates lookup table objects by kind, and lists, renames and deletes the tables recorded in a
 * project database's catalogue. A table consists of a catalogue entry and rows in a row table
 * chosen by its kind, so deleting deals with both while renaming touches the entry alone. Both
 * change the database first and then go through Notify_Kinds to the one registered monitor, which
 * passes on only changes made on its own connection. The last two functions work on the open
 * project and find nothing when none is connected.
 */
#include "datasheet/MiscTableMaker.h"

#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "datasheet/MiscTableLoaders.h"
#include "platform/DbErrors.h"
#include "platform/FDConnection.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Devavu.h"
#include "settings/Format_Args.h"

#include <algorithm>

namespace {

// The monitor constructed last, not owned here; null when there is none.
TMiscTableMon* the_monitor = nullptr;

}  // namespace

// ---- the change monitor ----

TMiscTableMon::TMiscTableMon() { the_monitor = this; }

// Unregisters only itself, so destroying an older monitor leaves a newer one in place. The older
// one is not put back when the newer one goes.
TMiscTableMon::~TMiscTableMon()
{
    if (the_monitor == this) the_monitor = nullptr;
}

TMiscTableMon* Misc_Table_Monitor() { return the_monitor; }

// Connections are compared by address, so a second connection to the same database does not
// trigger the handler.
void TMiscTableMon::TableCreated(TFDConnection* Conn, const std::string& TableName, TMTableType TableType)
{
    if (OnCreated && Conn == Connection) OnCreated(TableName, TableType);
}

void TMiscTableMon::TableDeleted(TFDConnection* Conn, const std::string& TableName, TMTableType TableType)
{
    if (OnDeleted && Conn == Connection) OnDeleted(TableName, TableType);
}

void TMiscTableMon::TableRenamed(TFDConnection* Conn, const std::string& fromTableName, const std::string& toTableName,
                                 TMTableType TableType)
{
    if (OnRenamed && Conn == Connection) OnRenamed(fromTableName, toTableName, TableType);
}

// ---- the maker ----

TMTableMaker::TMTableMaker(TFDConnection* AConnection) : tmConnection(AConnection) {}

// A connection passed in from outside stays with its owner unless fConnOwned is set.
TMTableMaker::~TMTableMaker()
{
    if (fConnOwned) delete tmConnection;
}

// Accepts whatever kind Create_Misc_Table can build, whereas CreateMiscTable also insists that the
// kind is stored in the project database.
std::unique_ptr<TCustomMiscTable> TMTableMaker::CreateTable(TMTableType TableType)
{
    std::unique_ptr<TCustomMiscTable> t = Create_Misc_Table(TableType);
    if (!t) throw Exception("Table request is for unknown type. ");
    return t;
}

std::unique_ptr<TCustomMiscTable> TMTableMaker::CreateMiscTable(TMTableType TableType)
{
    // A kind at or beyond kMTableTypeCount is named by entry 0 in the message, which keeps the
    // array access in range.
    if (!MTableType_Stored(TableType))
        throw Exception(Format_Args("Table requested is not in the Project Db [%s]. ", {MTableTypeEnumNames[TableType < kMTableTypeCount ? TableType : 0]}));
    std::unique_ptr<TCustomMiscTable> t = Create_Misc_Table(TableType);
    if (!t) throw Exception("Table request is for unknown type.");
    return t;
}

// Calls once for each kind whose stored name matches, so kinds that share a stored name are all
// reported.
void TMTableMaker::Notify_Kinds(const std::string& aType, const std::function<void(TMiscTableMon&, TMTableType)>& Call)
{
    TMiscTableMon* monitor = Misc_Table_Monitor();
    if (!monitor) return;
    for (int k = 0; k < kMTableTypeCount; ++k)
        if (Same_Text(MTableTypeNames[k], aType)) Call(*monitor, static_cast<TMTableType>(k));
}

void TMTableMaker::DeleteTable(const std::string& aType, const std::string& aName)
{
    // The row table's name comes from the kind, never from the caller's text.
    const TMTableType kind = MTableType_Of_Name(aType);
    // This test must come first, as the row table's name is joined into the SQL text and cannot be
    // bound as a parameter.
    if (!MTableType_Stored(kind)) DatabaseError("\"" + aType + "\" is not a kind of lookup table in the project database.");
    const int id = Find_Catalogue_Entry(*tmConnection, kind, aName);
    // A table that does not exist is no error: nothing is deleted and the monitor hears nothing.
    if (id <= 0) return;
    const std::string rows = Id_Macro(MTableType_Row_Table(kind));
    std::vector<std::string> columns;
    tmConnection->GetFieldNames("", "", MTableType_Row_Table(kind), "", columns);
    const bool keyed = std::any_of(columns.begin(), columns.end(), [](const std::string& c) { return Same_Text(c, "ProjectTablesId"); });
    tmConnection->StartTransaction();
    try {
        // With a key column only this table's rows go. Without one, the count still includes the
        // entry about to be deleted, so it must be taken before that delete: with two tables the
        // first deletion counts 2 and leaves the rows, the second counts 1 and clears them.
        if (keyed) {
            tmConnection->ExecSQL("DELETE FROM " + rows + " WHERE {id ProjectTablesId} = :Id", {TVariant(id)});
        } else if (tmConnection->ExecSQLScalar("SELECT COUNT(*) FROM {id ProjectTables} WHERE {id TableType} = :tblType",
                                               {TVariant(std::string(MTableTypeNames[kind]))})
                       .AsInteger() <= 1) {
            // The row table of a system kind holds the rows of every table of that kind: they go
            // with the last one.
            tmConnection->ExecSQL("DELETE FROM " + rows);
        }
        tmConnection->ExecSQL("DELETE FROM {id ProjectTables} WHERE {id ProjectTablesId} = :Id", {TVariant(id)});
        tmConnection->Commit();
    } catch (...) {
        tmConnection->Rollback();
        throw;
    }
    // Reported after the commit, so handlers that read the catalogue find the table gone, and a
    // rolled-back deletion is not reported.
    Notify_Kinds(aType, [&](TMiscTableMon& m, TMTableType k) { m.TableDeleted(tmConnection, aName, k); });
}

void TMTableMaker::RenameTable(const std::string& aType, const std::string& fromName, const std::string& toName)
{
    const TVariant id = tmConnection->ExecSQLScalar(
        "SELECT {id ProjectTablesId} FROM {id ProjectTables} WHERE {id TableName} = :tblName AND {id TableType} = :tblType",
        {TVariant(fromName), TVariant(aType)});
    // An unknown name ends quietly without a notification. Rows refer to a table by key, if at
    // all, so the new name needs no change in the row table.
    if (id.IsNull()) return;
    tmConnection->ExecSQL("UPDATE {id ProjectTables} SET {id TableName} = :toName WHERE {id ProjectTablesId} = :Id", {TVariant(toName), id});
    Notify_Kinds(aType, [&](TMiscTableMon& m, TMTableType k) { m.TableRenamed(tmConnection, fromName, toName, k); });
}

// The first kind with this caption is listed; a caption that matches none leaves List as it was.
void TMTableMaker::GetTableList(const std::string& TableTypeCaption, std::vector<std::string>& List)
{
    for (int k = 0; k < kMTableTypeCount; ++k)
        if (Same_Text(MTableTypeCaptions[k], TableTypeCaption)) {
            GetTableList(static_cast<TMTableType>(k), List);
            return;
        }
}

void TMTableMaker::GetTableList(TMTableType TableType, std::vector<std::string>& List)
{
    // Names are collected aside and handed over only when the query succeeds, so a failure is
    // reported and List keeps its old content.
    std::vector<std::string> names;
    try {
        std::unique_ptr<TDataSet> q;
        tmConnection->ExecSQL("SELECT {id TableName} FROM {id ProjectTables} WHERE {id TableType} = :tblType", q,
                              {TVariant(std::string(MTableTypeNames[TableType]))});
        for (q->First(); !q->Eof(); q->Next()) names.push_back(q->Fields()[0].AsString());
    } catch (const Exception&) {
        Devavu_Error("There is no list of project tables in this database. Run 'Check Database Integrity'.", 0);
        return;
    }
    List = std::move(names);
}

void TMTableMaker::GetTableList(TMTableList& List)
{
    List.clear();
    std::unique_ptr<TDataSet> q;
    tmConnection->ExecSQL("SELECT {id TableType}, {id TableName} FROM {id ProjectTables} ORDER BY {id TableType}, {id TableName} ", q);
    std::string type;
    TMTableType kind = mttUnknown;
    bool first = true;
    for (q->First(); !q->Eof(); q->Next()) {
        const std::string t = q->Fields()[0].AsString();
        // Rows arrive sorted by type, so the kind is looked up only when the type changes: A, A, B
        // needs two lookups. The first flag forces one for the first row, whose type could be
        // empty and so equal the initial text.
        if (first || t != type) kind = MTableType_Of_Name(t);
        first = false;
        type = t;
        List.emplace_back(q->Fields()[1].AsString(), kind);
    }
}

// Gives captions paired with kinds from the built-in arrays, without querying the database.
void TMTableMaker::GetStoredTableTypeList(TMTableList& List)
{
    List.clear();
    for (int k = 0; k < kMTableTypeCount; ++k)
        if (MTableType_Stored(static_cast<TMTableType>(k))) List.emplace_back(MTableTypeCaptions[k], static_cast<TMTableType>(k));
}

// ---- the open project ----

bool Lookup_Table_Exists(const std::string& TableName, TMTableType Kind)
{
    // The order matters: the kind is checked before it indexes the name array, and dmf before it
    // is used.
    return MTableType_Stored(Kind) && dmf && dmf->Connected() && dmf->MiscTableExists(TableName, MTableTypeNames[Kind]);
}

void List_Lookup_Tables(std::vector<std::string>& List, TMTableType Kind)
{
    // Without a connected project List is left unchanged, not emptied.
    if (!dmf || !dmf->Connected()) return;
    TMTableMaker maker(&dmf->dmConnection);
    maker.GetTableList(Kind, List);
}
