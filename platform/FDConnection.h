#pragma once
// The database connection: a parameter list ("DriverID=SQLite", "Database=...", "LockingMode",
// "Synchronous", "JournalMode", "ForeignKeys", "BusyTimeout", "OpenMode", "StringFormat"),
// the hooks around connecting (before connect, login, after connect, before and after
// disconnect, error), nested transactions (the outer one a transaction, inner ones savepoints),
// direct execution, scalar queries, the last generated key, macro expansion for the kind of
// database and its metadata. SQLite databases are opened through the sqlite3 library; SQL
// Server ("MSSQL") and Access ("MSAcc") databases through an ODBC driver of the driver manager,
// where one is installed (else they refuse to connect, naming the missing driver).
// ODBC parameters: ODBCDriver (the driver's name in odbcinst.ini; default: the usual drivers of
// the kind), Server, Database (a database on the server; the file for Access), User_Name,
// Password, OSAuthent (Yes: a trusted connection), Application, ODBCAdvanced (more
// "key=value;..." pairs of the connection string).
// SQLite parameters and their defaults: Database (a file, created when missing, or ":memory:"),
// OpenMode (CreateUTF8 | ReadWrite | ReadOnly), LockingMode (Normal | Exclusive; the engine's
// Normal when absent), Synchronous (Off | Normal | Full | Extra; the engine's Full when absent),
// JournalMode, CacheSize, ForeignKeys (On unless "Off"), BusyTimeout (ms, 10000). StringFormat
// is accepted and has no effect: text is UTF-8 throughout. A non-empty Password is refused
// (encrypted SQLite files are not supported).

#include "platform/DbErrors.h"
#include "platform/DbTypes.h"
#include "platform/DbVariant.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
class TDataSet;
class TODBCConnection;
class TFDConnection;

// Connection parameters: "Name=Value" lines, names compared without case.
class TFDConnectionDefParams {
public:
    std::string Value(std::string_view name) const;   // empty when absent
    bool Has(std::string_view name) const;
    // Sets a value; an empty value removes the name (as a string list's Values[] does).
    void SetValue(std::string_view name, const std::string& value);
    void Remove(std::string_view name);
    void Add(const std::string& line);                // "Name=Value"
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& Name(int i) const { return items_.at(static_cast<size_t>(i)).first; }
    const std::string& ValueFromIndex(int i) const { return items_.at(static_cast<size_t>(i)).second; }
    std::string Text() const;                         // lines joined by "\n"
    void SetText(std::string_view text);
    std::vector<std::string> Lines() const;

    std::string DriverID() const { return Value("DriverID"); }
    void SetDriverID(const std::string& v) { SetValue("DriverID", v); }
    std::string Database() const { return Value("Database"); }
    void SetDatabase(const std::string& v) { SetValue("Database", v); }
    std::string UserName() const { return Value("User_Name"); }
    void SetUserName(const std::string& v) { SetValue("User_Name", v); }
    std::string Password() const { return Value("Password"); }
    void SetPassword(const std::string& v) { SetValue("Password", v); }

private:
    std::vector<std::pair<std::string, std::string>> items_;
};

// Object kinds and scopes of table lists.
enum TFDPhysTableKind : std::uint32_t { tkSynonym = 1, tkTable = 2, tkView = 4, tkTempTable = 8, tkLocalTable = 16 };
using TFDPhysTableKinds = std::uint32_t;
enum TFDPhysObjectScope : std::uint32_t { osMy = 1, osSystem = 2, osOther = 4 };
using TFDPhysObjectScopes = std::uint32_t;

// Commands and queries of a connection are told when it closes or goes away.
class TFDConnectionClient {
public:
    virtual ~TFDConnectionClient() = default;
    virtual void ConnectionClosing() = 0;
    virtual void ConnectionDestroyed() = 0;
};

class TFDConnection {
public:
    using TNotify = std::function<void(TFDConnection&)>;
    using TLoginEvent = std::function<void(TFDConnection&, TFDConnectionDefParams&)>;
    using TErrorEvent = std::function<void(TFDConnection&, const std::string& initiator, EFDException&)>;
    // The program's login dialog: the database name, the user name and password to show and
    // change; false when the user cancelled.
    using TLoginDialog = std::function<bool(const std::string& database, std::string& user, std::string& password)>;

    TFDConnection();
    ~TFDConnection();
    TFDConnection(const TFDConnection&) = delete;
    TFDConnection& operator=(const TFDConnection&) = delete;

    std::string Name;

    TFDConnectionDefParams& Params() { return params_; }
    const TFDConnectionDefParams& Params() const { return params_; }
    std::string DriverName() const { return params_.DriverID(); }
    TFDRDBMSKind RDBMSKind() const { return RDBMSKindOfDriver(params_.DriverID()); }

    bool LoginPrompt = true;
    bool Connected() const { return db_ != nullptr || odbc_ != nullptr; }
    void SetConnected(bool on);
    void Open();
    void Close();
    // Stops the statement running on this connection, from any thread; the caller makes sure the
    // connection is open and stays open during the call. ODBC connections are not interrupted.
    void AbortJob();

    TNotify BeforeConnect, AfterConnect, BeforeDisconnect, AfterDisconnect;
    TLoginEvent OnLogin;
    TErrorEvent OnError;
    // Shown when the login prompt is on and no OnLogin handler is set; without it the
    // connection connects with the parameters as they are.
    static TLoginDialog& LoginDialog();

    // Transactions: a StartTransaction inside a transaction opens a savepoint, which the
    // matching Commit releases and Rollback undoes (the outer transaction goes on).
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const;
    int TransactionDepth() const { return txDepth_; }

    // Direct execution of one or more statements separated by ";" (with macros); the values
    // stand for the statement's :Name parameters in order; result: the rows affected.
    int ExecSQL(const std::string& sql, const std::vector<TVariant>& params = {});
    // Executes a query and hands back its open result set.
    void ExecSQL(const std::string& sql, std::unique_ptr<TDataSet>& resultSet, const std::vector<TVariant>& params = {});
    // The first column of the first row; null when there is no row.
    TVariant ExecSQLScalar(const std::string& sql, const std::vector<TVariant>& params = {});
    // The key the database generated for the last inserted row.
    std::int64_t GetLastAutoGenValue(const std::string& name = std::string()) const;
    int RowsAffected() const { return rowsAffected_; }

    // The statement with its macros expanded for this connection's kind of database.
    std::string ExpandMacros(const std::string& sql) const;
    std::string QuoteIdentifier(std::string_view name) const;

    // Metadata (see FDMetaInfo.h for columns, indexes and keys).
    void GetTableNames(const std::string& catalog, const std::string& schema, const std::string& pattern,
                       std::vector<std::string>& list, TFDPhysObjectScopes scopes = osMy,
                       TFDPhysTableKinds kinds = tkTable | tkView, bool fullName = true);
    void GetFieldNames(const std::string& catalog, const std::string& schema, const std::string& table,
                       const std::string& pattern, std::vector<std::string>& list);
    void GetKeyFieldNames(const std::string& catalog, const std::string& schema, const std::string& table,
                          const std::string& pattern, std::vector<std::string>& list);
    void GetIndexNames(const std::string& catalog, const std::string& schema, const std::string& table,
                       const std::string& pattern, std::vector<std::string>& list);
    void GetSchemaNames(const std::string& catalog, const std::string& pattern, std::vector<std::string>& list);
    void GetCatalogNames(const std::string& pattern, std::vector<std::string>& list);

    // For the layer's own classes.
    sqlite3* SQLiteHandle() const { return db_; }
    // The ODBC connection of an open SQL Server or Access database; null otherwise.
    TODBCConnection* ODBCConnection() const { return odbc_.get(); }
    void CheckConnected();   // connects when closed
    [[noreturn]] void RaiseEngineError(int code, const std::string& sql, const std::string& initiator, int row = -1);
    [[noreturn]] void RaiseError(EFDException error, const std::string& initiator);
    [[noreturn]] void RaiseEngineException(EFDDBEngineException error, const std::string& initiator);
    void AddClient(TFDConnectionClient* client);
    void RemoveClient(TFDConnectionClient* client);
    void SetRowsAffected(int n) { rowsAffected_ = n; }

private:
    void PhysicalConnect();
    void PhysicalDisconnect();
    void ConnectODBC();
    void ExecRaw(const std::string& sql);
    void SyncTransactionState() const;

    TFDConnectionDefParams params_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<TODBCConnection> odbc_;
    mutable int txDepth_ = 0;
    int savepointSerial_ = 0;
    std::vector<std::string> savepoints_;
    bool inLogin_ = false;
    int rowsAffected_ = 0;
    std::vector<TFDConnectionClient*> clients_;
};

// One transaction (a savepoint inside the caller's) that is rolled back unless committed, so an
// exception half way leaves the database as it was.
class TTransaction_Guard {
public:
    explicit TTransaction_Guard(TFDConnection& c) : c_(c) { c_.StartTransaction(); }
    ~TTransaction_Guard()
    {
        if (open_) try {
                c_.Rollback();
            } catch (...) {
            }
    }
    TTransaction_Guard(const TTransaction_Guard&) = delete;
    TTransaction_Guard& operator=(const TTransaction_Guard&) = delete;
    void Commit()
    {
        c_.Commit();
        open_ = false;
    }
    void Rollback()
    {
        open_ = false;
        c_.Rollback();
    }

private:
    TFDConnection& c_;
    bool open_ = true;
};
