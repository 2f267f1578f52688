#pragma once
// The layer's use of an ODBC driver manager (unixODBC) for SQL Server and MS Access databases:
// the installed drivers, the driver a connection uses, the connection string it is opened with,
// and prepared statements with bound values whose result rows are read as field types. The
// catalogue calls (tables, columns, indexes, keys) read their rows through the same statement.

#include "platform/DbTypes.h"
#include "platform/DbVariant.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TFDConnection;
class TFDConnectionDefParams;

// The drivers the driver manager lists (odbcinst.ini); empty when it has none.
std::vector<std::string> ODBCDriverNames();

// The driver for a kind of database: the "ODBCDriver" parameter when one is given (it must be
// installed), else the first installed one of the usual names for the kind. Empty when there is
// none; `missing` then says which driver is not installed.
std::string ChooseODBCDriver(TFDRDBMSKind kind, const std::string& requested, const std::vector<std::string>& installed,
                             std::string& missing);

// The connection string for the driver: Server, Database, User_Name, Password, OSAuthent and
// the extra "key=value;..." pairs of "ODBCAdvanced". Values are braced so that none can add keys.
std::string ODBCConnectionString(TFDRDBMSKind kind, const std::string& driver, const TFDConnectionDefParams& params);
// The same with the password shown as "*****", for messages and traces.
std::string MaskedODBCConnectionString(std::string_view connectionString);
// Whether "key=value;..." pairs set a password (a PWD or PASSWORD key, any case or blanks).
bool ODBCConnectionStringHasPassword(std::string_view connectionString);

// What the connected database offers beyond plain ODBC.
enum class TODBCDialect { odSQLServer, odAccess, odSQLite, odOther };

class TODBCConnection {
public:
    explicit TODBCConnection(TFDConnection& owner);
    ~TODBCConnection();
    TODBCConnection(const TODBCConnection&) = delete;
    TODBCConnection& operator=(const TODBCConnection&) = delete;

    void Connect(const std::string& connectionString, const std::string& initiator);
    void Disconnect();
    bool Connected() const { return dbc_ != nullptr; }

    std::string DBMSName() const { return dbmsName_; }
    TODBCDialect Dialect() const { return dialect_; }
    // Transactions: auto-commit off starts one; EndTransaction commits or rolls back and turns
    // auto-commit back on.
    void BeginTransaction(const std::string& initiator);
    void EndTransaction(bool commit, const std::string& initiator);
    bool InTransaction() const { return inTransaction_; }
    // Runs a statement without parameters and discards any rows.
    void ExecDirect(const std::string& sql, const std::string& initiator);

    TFDConnection& Owner() const { return owner_; }
    void* Handle() const { return dbc_; }
    // Raises the driver's diagnostics of a handle as the engine's error.
    [[noreturn]] void RaiseDiagnostics(short handleType, void* handle, const std::string& sql, const std::string& initiator,
                                       int row = -1);

private:
    TFDConnection& owner_;
    void* env_ = nullptr;
    void* dbc_ = nullptr;
    std::string dbmsName_;
    TODBCDialect dialect_ = TODBCDialect::odOther;
    bool inTransaction_ = false;
};

// One statement of a connection. The text holds the layer's numbered markers ("?1", "?2"; a
// bare "?" takes the next number); they are sent as ODBC's positional markers, each bound to
// the value of its number.
class TODBCStatement {
public:
    TODBCStatement(TODBCConnection& connection, std::string_view sql, const std::string& initiator);
    // A statement for the catalogue calls below.
    TODBCStatement(TODBCConnection& connection, const std::string& initiator);
    ~TODBCStatement();
    TODBCStatement(const TODBCStatement&) = delete;
    TODBCStatement& operator=(const TODBCStatement&) = delete;

    const std::string& SQL() const { return sql_; }
    int BindCount() const { return slotCount_; }
    void Bind(int slot, const TVariant& value, TFieldType type = ftUnknown);
    // Runs the prepared statement with the bound values; raises the driver's error.
    void Execute(int arrayRow = -1);
    // Rows changed by the last Execute (0 for queries).
    int RowsAffected() const { return rowsAffected_; }
    // Ends reading the current result so the statement can run again.
    void Reset();

    // Catalogue result sets (the columns ODBC defines for each).
    void Tables(const std::string& pattern, const std::string& types);
    void Catalogs();
    void Columns(const std::string& table);
    void Statistics(const std::string& table);
    void PrimaryKeys(const std::string& table);
    void ForeignKeys(const std::string& table);

    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    std::string ColumnName(int i) const { return columns_.at(static_cast<size_t>(i)).name; }
    TFieldType ColumnType(int i) const { return columns_.at(static_cast<size_t>(i)).type; }
    int ColumnSize(int i) const { return columns_.at(static_cast<size_t>(i)).size; }
    int ColumnScale(int i) const { return columns_.at(static_cast<size_t>(i)).scale; }
    bool ColumnFixedLength(int i) const { return columns_.at(static_cast<size_t>(i)).fixed; }
    bool ColumnNullable(int i) const { return columns_.at(static_cast<size_t>(i)).nullable; }
    // Moves to the next row: false after the last one.
    bool Fetch();
    // A column of the current row as the field type (ftUnknown: as the column's own type).
    // Read the columns of a row in order: a driver may not go back to an earlier one.
    TVariant Value(int i, TFieldType type = ftUnknown);

private:
    struct Column {
        std::string name;
        short sqlType = 0;
        TFieldType type = ftUnknown;
        int size = 0;
        int scale = 0;
        bool fixed = false;
        bool nullable = true;
    };
    struct Bound {
        std::string bytes;
        std::int64_t integer = 0;
        double real = 0;
        long indicator = 0;
    };
    void Describe();
    void Check(short rc, const std::string& what);

    TODBCConnection& conn_;
    void* stmt_ = nullptr;
    std::string sql_;
    std::string initiator_;
    std::vector<int> markers_;              // the value number of each "?" in order
    int slotCount_ = 0;
    std::vector<TVariant> values_;
    std::vector<TFieldType> valueTypes_;
    std::vector<Bound> bound_;
    std::vector<Column> columns_;
    int rowsAffected_ = 0;
    bool open_ = false;
};

// The field type of an ODBC column type (SQL_INTEGER, SQL_WVARCHAR ...).
TFieldType ODBCFieldType(int sqlType, int size, int scale);
