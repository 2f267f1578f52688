#include "platform/SQLiteEngine.h"

#include "platform/FDConnection.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>

namespace {

std::string Upper(std::string_view s)
{
    std::string r;
    for (char c : s) r += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

// "NVARCHAR ( 50 )" -> base "NVARCHAR", numbers 50.
void SplitType(std::string_view decl, std::string& base, int& a, int& b, bool& hasA)
{
    const size_t open = decl.find('(');
    std::string_view head = decl.substr(0, open);
    while (!head.empty() && std::isspace(static_cast<unsigned char>(head.back()))) head.remove_suffix(1);
    while (!head.empty() && std::isspace(static_cast<unsigned char>(head.front()))) head.remove_prefix(1);
    base = Upper(head);
    a = b = 0;
    hasA = false;
    if (open == std::string_view::npos) return;
    const size_t close = decl.find(')', open);
    const std::string inner(decl.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1));
    size_t comma = inner.find(',');
    try {
        const std::string first = inner.substr(0, comma);
        if (Upper(first).find("MAX") != std::string::npos) return;
        a = std::stoi(first);
        hasA = true;
        if (comma != std::string::npos) b = std::stoi(inner.substr(comma + 1));
    } catch (...) {
        a = b = 0;
        hasA = false;
    }
}

bool Contains(const std::string& s, const char* w) { return s.find(w) != std::string::npos; }

}  // namespace

TSQLiteTypeInfo SQLiteDeclaredType(std::string_view declared)
{
    TSQLiteTypeInfo t;
    std::string base;
    int a = 0, b = 0;
    bool hasA = false;
    SplitType(declared, base, a, b, hasA);
    if (base.empty()) return t;
    auto is = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (base == n) return true;
        return false;
    };
    if (is({"BIT", "BOOL", "BOOLEAN", "LOGICAL", "YESNO"})) t.DataType = dtBoolean;
    else if (is({"TINYINT", "INT1"})) t.DataType = dtSByte;
    else if (is({"SMALLINT", "INT2", "SHORT"})) t.DataType = dtInt16;
    else if (is({"INT", "INTEGER", "MEDIUMINT", "INT4", "LONG", "LONGINT", "LONGINTEGER"})) t.DataType = dtInt32;
    else if (is({"BIGINT", "INT8", "INT64", "UNSIGNED BIG INT"})) t.DataType = dtInt64;
    else if (is({"COUNTER", "AUTOINC", "AUTOINCREMENT", "IDENTITY"})) { t.DataType = dtInt32; t.Attributes |= caAutoInc; }
    else if (is({"REAL", "FLOAT", "DOUBLE", "DOUBLE PRECISION", "FLOAT8"})) t.DataType = dtDouble;
    else if (is({"SINGLE", "FLOAT4"})) t.DataType = dtSingle;
    else if (is({"MONEY", "SMALLMONEY", "CURRENCY"})) t.DataType = dtCurrency;
    else if (is({"DECIMAL", "NUMERIC", "DEC", "NUMBER"})) { t.DataType = dtFmtBCD; t.Precision = a; t.Scale = b; }
    else if (is({"DATE"})) t.DataType = dtDate;
    else if (is({"TIME"})) t.DataType = dtTime;
    else if (is({"DATETIME", "SMALLDATETIME", "DATETIME2"})) t.DataType = dtDateTime;
    else if (is({"TIMESTAMP"})) t.DataType = dtDateTimeStamp;
    else if (is({"GUID", "UNIQUEIDENTIFIER"})) { t.DataType = dtGUID; t.Length = 38; }
    else if (is({"CHAR", "NCHAR", "CHARACTER", "NATIVE CHARACTER"})) {
        t.DataType = dtWideString;
        t.Length = hasA ? a : 1;
        t.Attributes |= caFixedLen;
    } else if (is({"VARCHAR", "NVARCHAR", "VARCHAR2", "NVARCHAR2", "VARYING CHARACTER", "CHARACTER VARYING",
                   "NATIONAL VARYING CHARACTER", "STRING", "WIDESTRING"})) {
        t.DataType = hasA ? dtWideString : dtWideMemo;
        t.Length = hasA ? a : 0;
        if (!hasA) t.Attributes |= caBlobData;
    } else if (is({"TEXT", "NTEXT", "CLOB", "NCLOB", "MEMO", "LONGTEXT", "MEDIUMTEXT", "TINYTEXT",
                   "LONGVARCHAR", "LONG VARCHAR", "XML", "JSON", "WIDEMEMO"})) {
        t.DataType = dtWideMemo;
        t.Attributes |= caBlobData;
    } else if (is({"BLOB", "IMAGE", "BINARY", "VARBINARY", "LONGVARBINARY", "BYTEA", "GRAPHIC", "OLEOBJECT",
                   "PICTURE", "LONGBINARY", "GENERAL"})) {
        t.DataType = dtBlob;
        t.Attributes |= caBlobData;
    } else if (Contains(base, "INT")) t.DataType = dtInt64;
    else if (Contains(base, "CHAR") || Contains(base, "CLOB") || Contains(base, "TEXT")) {
        t.DataType = hasA ? dtWideString : dtWideMemo;
        t.Length = hasA ? a : 0;
        if (!hasA) t.Attributes |= caBlobData;
    } else if (Contains(base, "BLOB")) {
        t.DataType = dtBlob;
        t.Attributes |= caBlobData;
    } else if (Contains(base, "REAL") || Contains(base, "FLOA") || Contains(base, "DOUB")) t.DataType = dtDouble;
    else t.DataType = dtDouble;
    return t;
}

TFieldType SQLiteFieldType(const TSQLiteTypeInfo& info)
{
    if (info.DataType == dtDateTimeStamp) return ftDateTime;
    if (info.DataType == dtWideString && (info.Attributes & caFixedLen)) return ftFixedWideChar;
    return DataTypeToFieldType(info.DataType);
}

// ---- TSQLiteStatement ----

TSQLiteStatement::TSQLiteStatement(TFDConnection& connection, std::string_view sql, const std::string& initiator)
    : conn_(connection), sql_(sql), initiator_(initiator)
{
    conn_.CheckConnected();
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(conn_.SQLiteHandle(), sql_.data(), static_cast<int>(sql_.size()), &stmt_, &tail);
    if (rc != SQLITE_OK) {
        if (stmt_) sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        conn_.RaiseEngineError(rc, sql_, initiator_);
    }
    if (tail) tail_ = std::string(tail, static_cast<size_t>(sql_.data() + sql_.size() - tail));
    if (stmt_) sql_ = sqlite3_sql(stmt_);
}

TSQLiteStatement::~TSQLiteStatement()
{
    if (stmt_) sqlite3_finalize(stmt_);
}

int TSQLiteStatement::BindCount() const { return stmt_ ? sqlite3_bind_parameter_count(stmt_) : 0; }

void TSQLiteStatement::Bind(int slot, const TVariant& v, TFieldType type)
{
    int rc = SQLITE_OK;
    if (v.IsNull()) {
        rc = sqlite3_bind_null(stmt_, slot);
    } else if (IsDateTimeType(type) || (type == ftUnknown && v.Kind() == vkDateTime)) {
        std::string text;
        TDateTime dt = 0;
        bool ok = true;
        try {
            dt = v.AsDateTime();
        } catch (const EConvertError&) {
            ok = false;
        }
        if (!ok) text = v.AsString();
        else if (type == ftDate) text = DateTimeToIso(dt, true, false);
        else if (type == ftTime) text = DateTimeToIso(dt, false, true);
        else text = DateTimeToIso(dt, true, true);
        rc = sqlite3_bind_text(stmt_, slot, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    } else if (type == ftBoolean || (type == ftUnknown && v.Kind() == vkBoolean)) {
        rc = sqlite3_bind_int(stmt_, slot, v.AsBoolean() ? 1 : 0);
    } else if (IsIntegerType(type)) {
        rc = sqlite3_bind_int64(stmt_, slot, v.AsInt64());
    } else if (IsFloatType(type)) {
        rc = sqlite3_bind_double(stmt_, slot, v.AsFloat());
    } else if (IsBinaryType(type) || (type == ftUnknown && v.Kind() == vkBytes)) {
        const std::string_view b = v.RawText();
        if (v.IsText()) rc = sqlite3_bind_blob64(stmt_, slot, b.data(), b.size(), SQLITE_TRANSIENT);
        else {
            const std::string s = v.AsString();
            rc = sqlite3_bind_blob64(stmt_, slot, s.data(), s.size(), SQLITE_TRANSIENT);
        }
    } else if (type == ftUnknown && v.Kind() == vkInteger) {
        rc = sqlite3_bind_int64(stmt_, slot, v.RawInt());
    } else if (type == ftUnknown && v.Kind() == vkFloat) {
        rc = sqlite3_bind_double(stmt_, slot, v.RawFloat());
    } else if (v.IsText()) {
        const std::string_view t = v.RawText();
        rc = sqlite3_bind_text64(stmt_, slot, t.data(), t.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } else {
        const std::string t = v.AsString();
        rc = sqlite3_bind_text64(stmt_, slot, t.data(), t.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    if (rc != SQLITE_OK) conn_.RaiseEngineError(rc, sql_, initiator_);
}

bool TSQLiteStatement::Step(int arrayRow)
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    conn_.RaiseEngineError(rc, sql_, initiator_, arrayRow);
}

void TSQLiteStatement::Reset()
{
    if (stmt_) sqlite3_reset(stmt_);
}

int TSQLiteStatement::ColumnCount() const { return stmt_ ? sqlite3_column_count(stmt_) : 0; }

std::string TSQLiteStatement::ColumnName(int i) const
{
    const char* s = sqlite3_column_name(stmt_, i);
    return s ? s : "";
}

std::string TSQLiteStatement::DeclaredType(int i) const
{
    const char* s = sqlite3_column_decltype(stmt_, i);
    return s ? s : "";
}

std::string TSQLiteStatement::TableName(int i) const
{
    const char* s = sqlite3_column_table_name(stmt_, i);
    return s ? s : "";
}

std::string TSQLiteStatement::OriginName(int i) const
{
    const char* s = sqlite3_column_origin_name(stmt_, i);
    return s ? s : "";
}

int TSQLiteStatement::StorageClass(int i) const { return sqlite3_column_type(stmt_, i); }

bool TSQLiteStatement::IsReadOnly() const { return stmt_ && sqlite3_stmt_readonly(stmt_); }

TVariant TSQLiteStatement::RawValue(int i) const
{
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER: return TVariant(static_cast<long long>(sqlite3_column_int64(stmt_, i)));
    case SQLITE_FLOAT: return TVariant(sqlite3_column_double(stmt_, i));
    case SQLITE_TEXT: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
        return TVariant(std::string_view(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(stmt_, i))));
    }
    case SQLITE_BLOB: {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, i));
        return TVariant::Bytes(std::string_view(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(stmt_, i))));
    }
    default: return TVariant();
    }
}

TVariant TSQLiteStatement::Value(int i, TFieldType type) const
{
    const int storage = sqlite3_column_type(stmt_, i);
    if (storage == SQLITE_NULL) return TVariant();
    auto text = [&]() {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
        return std::string_view(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(stmt_, i)));
    };
    if (IsIntegerType(type)) {
        if (storage == SQLITE_INTEGER) return TVariant(static_cast<long long>(sqlite3_column_int64(stmt_, i)));
        if (storage == SQLITE_FLOAT) {
            const double d = sqlite3_column_double(stmt_, i);
            if (d == std::floor(d) && std::fabs(d) < 9e18) return TVariant(static_cast<long long>(d));
            return TVariant(d);
        }
        std::int64_t v = 0;
        if (TryTextToInt64(text(), v)) return TVariant(v);
        return RawValue(i);
    }
    if (IsFloatType(type)) {
        if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) return TVariant(sqlite3_column_double(stmt_, i));
        double d = 0;
        if (TryInvariantToFloat(text(), d)) return TVariant(d);
        return RawValue(i);
    }
    if (type == ftBoolean) {
        if (storage == SQLITE_INTEGER) return TVariant(sqlite3_column_int64(stmt_, i) != 0);
        if (storage == SQLITE_FLOAT) return TVariant(sqlite3_column_double(stmt_, i) != 0.0);
        bool b = false;
        if (TryTextToBool(text(), b)) return TVariant(b);
        return RawValue(i);
    }
    if (IsDateTimeType(type)) {
        if (storage == SQLITE_TEXT) {
            TDateTime dt = 0;
            if (TryIsoToDateTime(text(), dt)) return TVariant::DateTime(dt);
            return RawValue(i);
        }
        if (storage == SQLITE_FLOAT) return TVariant::DateTime(JulianToDateTime(sqlite3_column_double(stmt_, i)));
        if (storage == SQLITE_INTEGER)
            return TVariant::DateTime(static_cast<double>(sqlite3_column_int64(stmt_, i)) / 86400.0 + 25569.0);
        return RawValue(i);
    }
    if (IsBinaryType(type)) {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, i));
        return TVariant::Bytes(std::string_view(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(stmt_, i))));
    }
    if (IsStringType(type) || IsMemoType(type)) return TVariant(text());
    return RawValue(i);
}

bool SQLite_Has_Function(sqlite3* db, const char* name, int args)
{
    std::string sql = std::string("SELECT ") + name + "(";
    for (int i = 0; i < args; ++i) sql += i ? ",1" : "1";
    sql += ")";
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    sqlite3_finalize(stmt);
    return rc == SQLITE_OK;
}

namespace {

void Sql_Power(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const double r = std::pow(sqlite3_value_double(argv[0]), sqlite3_value_double(argv[1]));
    if (std::isnan(r)) sqlite3_result_null(ctx);
    else sqlite3_result_double(ctx, r);
}

}  // namespace

void Register_SQLite_Power(sqlite3* db)
{
    sqlite3_create_function_v2(db, "POWER", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, Sql_Power, nullptr, nullptr, nullptr);
}
