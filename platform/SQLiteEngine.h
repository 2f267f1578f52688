#pragma once
// The layer's use of the sqlite3 library: prepared statements with bound values, column values
// read as field types, and the mapping of declared column types to the layer's data types.

#include "platform/DbTypes.h"
#include "platform/DbVariant.h"

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;
class TFDConnection;

// A declared SQLite column type ("NVARCHAR(50)", "INTEGER", "DECIMAL(10,2)") as a data type with
// its length, precision, scale and attribute bits (caFixedLen, caBlobData).
struct TSQLiteTypeInfo {
    TFDDataType DataType = dtUnknown;
    int Length = 0;
    int Precision = 0;
    int Scale = 0;
    std::uint32_t Attributes = 0;
};
TSQLiteTypeInfo SQLiteDeclaredType(std::string_view declared);
// The field type a dataset gives a column of that declared type (date-time stamps arrive as
// date-times).
TFieldType SQLiteFieldType(const TSQLiteTypeInfo& info);

// One prepared statement: the first statement of the text; Tail() is the rest.
class TSQLiteStatement {
public:
    TSQLiteStatement(TFDConnection& connection, std::string_view sql, const std::string& initiator);
    ~TSQLiteStatement();
    TSQLiteStatement(const TSQLiteStatement&) = delete;
    TSQLiteStatement& operator=(const TSQLiteStatement&) = delete;

    bool Empty() const { return stmt_ == nullptr; }
    std::string_view Tail() const { return tail_; }
    const std::string& SQL() const { return sql_; }

    int BindCount() const;
    void Bind(int slot, const TVariant& value, TFieldType type = ftUnknown);
    // Steps once: true when a row is ready, false when done; raises the engine's error.
    bool Step(int arrayRow = -1);
    void Reset();

    int ColumnCount() const;
    std::string ColumnName(int i) const;
    std::string DeclaredType(int i) const;
    std::string TableName(int i) const;
    std::string OriginName(int i) const;
    int StorageClass(int i) const;      // SQLITE_INTEGER ... SQLITE_NULL
    TVariant Value(int i, TFieldType type) const;
    TVariant RawValue(int i) const;     // by storage class
    bool IsReadOnly() const;
    sqlite3_stmt* Handle() const { return stmt_; }

private:
    TFDConnection& conn_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
    std::string tail_;
    std::string initiator_;
};

// Day numbers: Julian day of SQLite and the layer's date-time.
inline TDateTime JulianToDateTime(double jd) { return jd - 2415018.5; }

// Whether the connection's library knows a SQL function of that name and argument count.
bool SQLite_Has_Function(sqlite3* db, const char* name, int args);
// POWER(x, y) as the math functions have it (NULL for a NULL argument or a result that is
// not a number), for libraries built without them.
void Register_SQLite_Power(sqlite3* db);
