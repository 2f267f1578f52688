#pragma once
// The catalogue of lookup tables: TMTableMaker creates table objects of a kind, lists the
// kinds that live in the project database and the tables of one kind or of all, renames and
// deletes tables. TMiscTableMon, the change monitor, passes the creations, renamings and
// deletions on its connection to the handlers of the project manager, so that its tree
// follows; while one lives, the module variable Misc_Table_Monitor() refers to it.

#include "datasheet/MiscTables.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class TFDConnection;

using TMTableChangedEvent = std::function<void(const std::string& TableName, TMTableType TableType)>;
using TMTableRenamedEvent = std::function<void(const std::string& fromTableName, const std::string& toTableName, TMTableType TableType)>;

class TMiscTableMon {
public:
    // Becomes the module's monitor; freeing it clears the module variable.
    TMiscTableMon();
    ~TMiscTableMon();
    TMiscTableMon(const TMiscTableMon&) = delete;
    TMiscTableMon& operator=(const TMiscTableMon&) = delete;

    TMTableChangedEvent OnCreated, OnDeleted;
    TMTableRenamedEvent OnRenamed;
    TFDConnection* Connection = nullptr;  // the watched connection; not owned

    // Each calls its handler when one is set and Conn is the watched connection.
    void TableCreated(TFDConnection* Conn, const std::string& TableName, TMTableType TableType);
    void TableDeleted(TFDConnection* Conn, const std::string& TableName, TMTableType TableType);
    void TableRenamed(TFDConnection* Conn, const std::string& fromTableName, const std::string& toTableName, TMTableType TableType);
};

// The monitor, or null while none lives.
TMiscTableMon* Misc_Table_Monitor();

// A table name with its kind.
using TMTableList = std::vector<std::pair<std::string, TMTableType>>;

class TMTableMaker {
public:
    explicit TMTableMaker(TFDConnection* AConnection);
    // Frees the connection when it is owned.
    ~TMTableMaker();
    TMTableMaker(const TMTableMaker&) = delete;
    TMTableMaker& operator=(const TMTableMaker&) = delete;

    bool ConnOwned() const { return fConnOwned; }
    void SetConnOwned(bool Value) { fConnOwned = Value; }

    // A new table of the kind's class; raises "Table request is for unknown type. " for mttUnknown.
    std::unique_ptr<TCustomMiscTable> CreateTable(TMTableType TableType);
    // The same for the kinds of the project database; others raise "Table requested is not in
    // the Project Db [<enumerator>]. ".
    std::unique_ptr<TCustomMiscTable> CreateMiscTable(TMTableType TableType);
    // Deletes the table's rows and its catalogue entry in one transaction; aType is a kind's
    // stored name (any other raises). Nothing happens for a table the catalogue lacks.
    void DeleteTable(const std::string& aType, const std::string& aName);
    // Renames the catalogue entry; whether toName is free is the caller's concern.
    void RenameTable(const std::string& aType, const std::string& fromName, const std::string& toName);
    // The names of the kind with that caption (the list stays as it is for no such caption).
    void GetTableList(const std::string& TableTypeCaption, std::vector<std::string>& List);
    // The names of one kind in the database's order; a database without the catalogue is
    // reported ("There is no list of project tables ..."), the list staying as it was.
    void GetTableList(TMTableType TableType, std::vector<std::string>& List);
    // Every table with its kind, by stored kind name and table name; errors are raised.
    void GetTableList(TMTableList& List);
    // The captions of the kinds of the project database with their kinds, in ordinal order.
    void GetStoredTableTypeList(TMTableList& List);

private:
    void Notify_Kinds(const std::string& aType, const std::function<void(TMiscTableMon&, TMTableType)>& Call);

    bool fConnOwned = false;
    TFDConnection* tmConnection;
};

// Whether the open project's catalogue holds the table of that kind.
bool Lookup_Table_Exists(const std::string& TableName, TMTableType Kind);
// The open project's tables of the kind; List stays as it was without a connected project.
void List_Lookup_Tables(std::vector<std::string>& List, TMTableType Kind);
