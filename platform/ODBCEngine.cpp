/*
 * Talks to databases through the ODBC C API: picks a driver, builds the connection string,
 * connects, runs statements and turns columns into TVariant values. A TODBCConnection owns the
 * environment and connection handles; a TODBCStatement owns one statement handle and raises errors
 * through the connection's owner. A prepared statement goes from its constructor to Bind, Execute,
 * Fetch and Value, and can be executed again with new values. Catalogue methods such as Tables
 * take the place of Execute and share the rest of that path. Statements must be destroyed before
 * their connection, to which they hold a reference.
 */
#include "platform/ODBCEngine.h"

#include "platform/DbErrors.h"
#include "platform/FDConnection.h"

#include <QString>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

// Execute hands the address of a Bound's indicator to SQLBindParameter, which expects an SQLLEN
// there. Where the widths differ the build stops here.
static_assert(sizeof(SQLLEN) == sizeof(long), "bound indicators are kept as long");

namespace {

// SQL_SUCCESS_WITH_INFO counts as success too, so a warning or a cut text does not raise. The
// piecewise read in Value depends on that.
bool Ok(SQLRETURN rc) { return SQL_SUCCEEDED(rc); }

// Text goes to and from drivers as UTF-16 (SQLWCHAR), whatever the process's locale.
std::string Utf16Bytes(std::string_view utf8)
{
    const QString q = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // Copies the data out of the local QString, with the length in bytes: "é" is one unit and
    // gives 2 bytes.
    return std::string(reinterpret_cast<const char*>(q.utf16()), static_cast<size_t>(q.size()) * sizeof(char16_t));
}

std::string Utf8FromUtf16Bytes(const std::string& bytes)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.data()), static_cast<qsizetype>(bytes.size() / 2))
        .toStdString();
}

bool ContainsNoCase(std::string_view text, std::string_view part)
{
    return UpperCaseText(std::string(text)).find(UpperCaseText(std::string(part))) != std::string::npos;
}

std::string KindTitle(TFDRDBMSKind kind) { return kind == mkMSAccess ? "MS Access" : "SQL Server"; }

// The usual names of each kind's drivers, the preferred first.
std::vector<std::string> UsualDrivers(TFDRDBMSKind kind)
{
    if (kind == mkMSAccess)
        return {"MDBTools", "Microsoft Access Driver (*.mdb, *.accdb)", "Microsoft Access Driver (*.mdb)"};
    return {"ODBC Driver 18 for SQL Server", "ODBC Driver 17 for SQL Server", "FreeTDS", "SQL Server"};
}

// A connection string value, braced when it holds characters that would end or open a pair.
std::string PairValue(const std::string& v)
{
    // Blanks at either end call for braces too. A closing brace inside is doubled, so a;b} becomes
    // {a;b}}}, the form that For_Each_ODBC_Pair can read.
    const bool plain = v.find_first_of(";{}=") == std::string::npos && (v.empty() || (v.front() != ' ' && v.back() != ' '));
    if (plain) return v;
    std::string out = "{";
    for (char c : v) {
        out += c;
        if (c == '}') out += '}';
    }
    return out + "}";
}

// The first match wins. The tests for violated keys look at native codes and message text before
// any SQLSTATE, so a message holding "duplicate" gives ekUKViolated whatever the state. An error
// that matches nothing is ekOther.
TFDCommandExceptionKind KindOfState(const std::string& state, int native, const std::string& message)
{
    if (native == 2627 || native == 2601 || ContainsNoCase(message, "UNIQUE constraint") ||
        ContainsNoCase(message, "PRIMARY KEY constraint") || ContainsNoCase(message, "duplicate"))
        return ekUKViolated;
    if (native == 547 || ContainsNoCase(message, "FOREIGN KEY constraint")) return ekFKViolated;
    if (state == "42S02" || state == "42S22" || state == "42S12" || ContainsNoCase(message, "no such table") ||
        ContainsNoCase(message, "no such column"))
        return ekObjNotExists;
    if (state == "28000") return ekUserPwdInvalid;
    if (state == "08S01" || state == "08003" || state == "08007") return ekServerGone;
    if (state == "HY008") return ekCmdAborted;
    if (state == "HYT00" || state == "40001" || native == 1205) return ekRecordLocked;
    if (state == "07002" || state == "07009" || state == "HY105") return ekInvalidParams;
    return ekOther;
}

}  // namespace

// ---- drivers and connection strings ----

std::vector<std::string> ODBCDriverNames()
{
    std::vector<std::string> out;
    SQLHENV env = SQL_NULL_HENV;
    // Without an environment handle the list is empty, which looks to the caller the same as no
    // driver installed.
    if (!Ok(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) return out;
    // The driver manager wants the ODBC version set before the environment is used for anything
    // else, SQLDrivers included.
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLCHAR name[512];
    SQLCHAR attrs[2048];
    SQLSMALLINT nameLen = 0, attrsLen = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    while (Ok(SQLDrivers(env, direction, name, sizeof name, &nameLen, attrs, sizeof attrs, &attrsLen))) {
        out.emplace_back(reinterpret_cast<const char*>(name));
        // The first call starts the walk and the later ones continue it, until SQLDrivers no
        // longer reports success.
        direction = SQL_FETCH_NEXT;
    }
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return out;
}

// Returns the driver for the connection string, or an empty string with the reason in missing. A
// requested driver is taken or refused, not swapped for another. Without a request the order of
// UsualDrivers decides, not the order of installed, and only after that does a name that merely
// fits the kind count.
std::string ChooseODBCDriver(TFDRDBMSKind kind, const std::string& requested, const std::vector<std::string>& installed,
                             std::string& missing)
{
    missing.clear();
    const std::string title = KindTitle(kind);
    if (!requested.empty()) {
        for (const std::string& d : installed)
            if (SameTextNoCase(d, requested)) return d;
        // A driver library given by its path needs no odbcinst.ini entry.
        std::error_code ec;
        // With ec given, is_regular_file reports a path it cannot examine as false instead of
        // throwing.
        if (requested.find('/') != std::string::npos && std::filesystem::is_regular_file(requested, ec)) return requested;
        missing = "the ODBC driver \"" + requested + "\" named by the ODBCDriver parameter is not installed";
        return std::string();
    }
    const std::vector<std::string> usual = UsualDrivers(kind);
    for (const std::string& u : usual)
        for (const std::string& d : installed)
            if (SameTextNoCase(d, u)) return d;
    for (const std::string& d : installed) {
        const bool fits = kind == mkMSAccess ? (ContainsNoCase(d, "MDBTools") || ContainsNoCase(d, "Access"))
                                             : (ContainsNoCase(d, "SQL Server") || ContainsNoCase(d, "FreeTDS"));
        if (fits) return d;
    }
    std::string names;
    for (const std::string& u : usual) names += (names.empty() ? "\"" : ", \"") + u + "\"";
    missing = "no ODBC driver for " + title + " is installed (looked for " + names + "; set the ODBCDriver parameter to "
              "use another)";
    return std::string();
}

std::string ODBCConnectionString(TFDRDBMSKind kind, const std::string& driver, const TFDConnectionDefParams& params)
{
    std::string s = "DRIVER=" + PairValue(driver) + ";";
    // Empty values are left out, so a blank setting adds no pair and the driver's own default
    // applies.
    auto add = [&](const char* key, const std::string& value) {
        if (!value.empty()) s += std::string(key) + "=" + PairValue(value) + ";";
    };
    bool trusted = false;
    if (kind == mkMSAccess) {
        add("DBQ", params.Database());
    } else {
        add("SERVER", params.Value("Server"));
        add("DATABASE", params.Database());
        add("APP", params.Value("Application"));
        bool flag = false;
        // An OSAuthent text that is no boolean leaves trusted false, and then user name and
        // password are sent.
        trusted = TryTextToBool(params.Value("OSAuthent"), flag) && flag;
        if (trusted) s += "Trusted_Connection=Yes;";
    }
    if (!trusted) {
        add("UID", params.UserName());
        add("PWD", params.Password());
    }
    // The administrator's own extra pairs, as written.
    std::string advanced = params.Value("ODBCAdvanced");
    if (!advanced.empty()) {
        s += advanced;
        if (advanced.back() != ';') s += ';';
    }
    return s;
}

namespace {

// Calls f(key, value, more) for each "key=value" pair of a connection string (a braced value
// may hold ';' and '}}'); more tells that a ';' followed. Text after the last pair without an
// '=' goes to tail.
template <class F>
void For_Each_ODBC_Pair(std::string_view cs, F f, std::string_view& tail)
{
    size_t i = 0;
    while (i < cs.size()) {
        const size_t eq = cs.find('=', i);
        if (eq == std::string_view::npos) {
            tail = cs.substr(i);
            return;
        }
        size_t end = eq + 1;
        // Inside braces ';' is data and '}}' stands for one brace, so only a single '}' closes the
        // value. In PWD={a;b};X=1 the scan stops at index 9, and the first call gets key PWD and
        // value {a;b}, braces included.
        if (end < cs.size() && cs[end] == '{') {
            ++end;
            while (end < cs.size()) {
                if (cs[end] == '}') {
                    if (end + 1 < cs.size() && cs[end + 1] == '}') {
                        end += 2;
                        continue;
                    }
                    ++end;
                    break;
                }
                ++end;
            }
        }
        // An unclosed brace has run end up to the size. find then returns npos and min brings it
        // back, so the rest of the text is one value.
        end = std::min(cs.find(';', end), cs.size());
        f(cs.substr(i, eq - i), cs.substr(eq + 1, end - eq - 1), end < cs.size());
        // Steps over the ';', or past the size after the last pair, which ends the loop.
        i = end + 1;
    }
}

bool Is_Password_Key(std::string_view key)
{
    while (!key.empty() && std::isspace(static_cast<unsigned char>(key.front()))) key.remove_prefix(1);
    while (!key.empty() && std::isspace(static_cast<unsigned char>(key.back()))) key.remove_suffix(1);
    // Case and surrounding blanks do not count, so " pwd " is taken for PWD.
    const std::string upper = UpperCaseText(key);
    return upper == "PWD" || upper == "PASSWORD";
}

}  // namespace

std::string MaskedODBCConnectionString(std::string_view cs)
{
    std::string out;
    std::string_view tail;
    For_Each_ODBC_Pair(
        cs,
        [&](std::string_view key, std::string_view value, bool more) {
            out += std::string(key) + "=";
            // The number of stars is fixed, so the text does not show how long the password is.
            out += Is_Password_Key(key) ? std::string("*****") : std::string(value);
            if (more) out += ';';
        },
        tail);
    return out + std::string(tail);
}

bool ODBCConnectionStringHasPassword(std::string_view cs)
{
    bool found = false;
    std::string_view tail;
    // found only goes from false to true, so a later pair cannot undo a hit.
    For_Each_ODBC_Pair(cs, [&](std::string_view key, std::string_view, bool) { found = found || Is_Password_Key(key); }, tail);
    return found;
}

// Size and scale decide where the SQL type alone does not. Describe passes size 0 for a length too
// large for an int, and such text and binary columns become memo and blob.
TFieldType ODBCFieldType(int sqlType, int size, int scale)
{
    switch (sqlType) {
    case SQL_CHAR: case SQL_WCHAR: case SQL_VARCHAR: case SQL_WVARCHAR:
        return size <= 0 || size > 8000 ? ftWideMemo : ftWideString;
    case SQL_LONGVARCHAR: case SQL_WLONGVARCHAR: return ftWideMemo;
    case SQL_BIT: return ftBoolean;
    case SQL_TINYINT: return ftByte;
    case SQL_SMALLINT: return ftSmallint;
    case SQL_INTEGER: return ftInteger;
    case SQL_BIGINT: return ftLargeint;
    case SQL_REAL: return ftSingle;
    case SQL_FLOAT: case SQL_DOUBLE: return ftFloat;
    // Whole numbers of up to 18 digits fit a signed 64-bit integer, whose limit has 19. So
    // NUMERIC(18,0) becomes ftLargeint, while NUMERIC(19,0) and NUMERIC(10,2) become ftFMTBcd.
    case SQL_NUMERIC: case SQL_DECIMAL: return scale > 0 ? ftFMTBcd : (size > 0 && size <= 18 ? ftLargeint : ftFMTBcd);
    // Both the ODBC 3 and the ODBC 2 codes for dates and times are accepted, here and in the next
    // two cases.
    case SQL_TYPE_DATE: case SQL_DATE: return ftDate;
    case SQL_TYPE_TIME: case SQL_TIME: return ftTime;
    case SQL_TYPE_TIMESTAMP: case SQL_TIMESTAMP: return ftDateTime;
    case SQL_BINARY: case SQL_VARBINARY: return size <= 0 || size > 8000 ? ftBlob : ftVarBytes;
    case SQL_LONGVARBINARY: return ftBlob;
    case SQL_GUID: return ftGuid;
    default: return ftWideString;
    }
}

// ---- connection ----

TODBCConnection::TODBCConnection(TFDConnection& owner) : owner_(owner) {}

// Destroying the object while a transaction is open rolls that transaction back, through
// Disconnect.
TODBCConnection::~TODBCConnection() { Disconnect(); }

// Gathers the records that the driver keeps on the handle and raises them through the owner. It
// must run before another ODBC call on that handle, which would clear them. Callers have no code
// for its return, so they count on the owner's raise to throw. A row below 0 means that the error
// belongs to no array row.
void TODBCConnection::RaiseDiagnostics(short handleType, void* handle, const std::string& sql, const std::string& initiator,
                                       int row)
{
    std::string message, firstState;
    int firstNative = 0;
    SQLCHAR state[6];
    SQLCHAR text[1024];
    SQLINTEGER native = 0;
    SQLSMALLINT len = 0;
    // Up to eight records are joined into one message, while state and native code come from the
    // first. With a null handle the loop does not run and the fixed text below is used.
    for (SQLSMALLINT rec = 1; handle && rec <= 8; ++rec) {
        if (!Ok(SQLGetDiagRec(handleType, handle, rec, state, &native, text, sizeof text, &len))) break;
        if (rec == 1) {
            firstState = reinterpret_cast<const char*>(state);
            firstNative = static_cast<int>(native);
        }
        if (!message.empty()) message += "; ";
        message += reinterpret_cast<const char*>(text);
    }
    if (message.empty()) message = "the ODBC driver reported an error without a message";
    std::string out = "[ODBC] ERROR: " + message;
    if (!firstState.empty()) out += " (SQLSTATE " + firstState + ")";
    if (row >= 0) out += " (array row " + std::to_string(row) + ")";
    owner_.RaiseEngineException(EFDDBEngineException(out, KindOfState(firstState, firstNative, message), firstNative, sql, row),
                                initiator);
}

// Drops the present connection first. When connecting fails, the handles are freed and both
// members are null again, so the object is simply unconnected.
void TODBCConnection::Connect(const std::string& connectionString, const std::string& initiator)
{
    Disconnect();
    SQLHENV env = SQL_NULL_HENV;
    if (!Ok(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
        owner_.RaiseError(EFDException("[ODBC] ERROR: the ODBC driver manager could not be initialised"), initiator);
    env_ = env;
    // Has to come before the connection handle is allocated, since ODBC refuses one on an
    // environment without a version.
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLHDBC dbc = SQL_NULL_HDBC;
    if (!Ok(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc))) {
        SQLFreeHandle(SQL_HANDLE_ENV, env);
        env_ = nullptr;
        owner_.RaiseError(EFDException("[ODBC] ERROR: no connection handle could be allocated"), initiator);
    }
    SQLCHAR out[1024];
    SQLSMALLINT outLen = 0;
    // SQLDriverConnect takes a pointer to non-const text, so it gets its own copy.
    std::string cs = connectionString;
    const SQLRETURN rc = SQLDriverConnect(dbc, nullptr, reinterpret_cast<SQLCHAR*>(cs.data()), static_cast<SQLSMALLINT>(cs.size()),
                                          out, sizeof out, &outLen, SQL_DRIVER_NOPROMPT);
    if (!Ok(rc)) {
        dbc_ = dbc;
        try {
            // The connection string carries the password: the message shows it masked.
            RaiseDiagnostics(SQL_HANDLE_DBC, dbc, MaskedODBCConnectionString(connectionString), initiator);
        } catch (...) {
            // Freed only now, because the diagnostics were read from dbc. The connection did not
            // open, so no SQLDisconnect is due; clearing the members below keeps the destructor
            // from freeing the handles a second time.
            SQLFreeHandle(SQL_HANDLE_DBC, dbc);
            SQLFreeHandle(SQL_HANDLE_ENV, env);
            dbc_ = nullptr;
            env_ = nullptr;
            throw;
        }
    }
    dbc_ = dbc;
    SQLCHAR name[256] = {0};
    SQLSMALLINT nameLen = 0;
    if (Ok(SQLGetInfo(dbc, SQL_DBMS_NAME, name, sizeof name, &nameLen))) dbmsName_ = reinterpret_cast<const char*>(name);
    // The dialect follows the name that the data source reports, not the kind asked for.
    // "Microsoft SQL Server" gives odSQLServer, and a name that matches nothing gives odOther.
    if (ContainsNoCase(dbmsName_, "SQL Server")) dialect_ = TODBCDialect::odSQLServer;
    else if (ContainsNoCase(dbmsName_, "ACCESS") || ContainsNoCase(dbmsName_, "MDB")) dialect_ = TODBCDialect::odAccess;
    else if (ContainsNoCase(dbmsName_, "SQLite")) dialect_ = TODBCDialect::odSQLite;
    else dialect_ = TODBCDialect::odOther;
    inTransaction_ = false;
}

// A second call finds null handles and does nothing. The order is fixed: ODBC refuses to
// disconnect while a transaction is open, and an environment can be freed only after its
// connections.
void TODBCConnection::Disconnect()
{
    if (dbc_) {
        if (inTransaction_) SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_ROLLBACK);
        SQLDisconnect(dbc_);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
        dbc_ = nullptr;
    }
    if (env_) {
        SQLFreeHandle(SQL_HANDLE_ENV, env_);
        env_ = nullptr;
    }
    inTransaction_ = false;
}

// ODBC has no call that starts a transaction: with autocommit off, the next statement opens one.
// Calls do not nest; a second one changes nothing, and a single EndTransaction ends the
// transaction.
void TODBCConnection::BeginTransaction(const std::string& initiator)
{
    if (inTransaction_) return;
    if (!Ok(SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), SQL_IS_UINTEGER)))
        RaiseDiagnostics(SQL_HANDLE_DBC, dbc_, "BEGIN TRANSACTION", initiator);
    inTransaction_ = true;
}

void TODBCConnection::EndTransaction(bool commit, const std::string& initiator)
{
    if (!inTransaction_) return;
    const SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, dbc_, commit ? SQL_COMMIT : SQL_ROLLBACK);
    // If this raises, inTransaction_ is still true, so the caller can try a rollback, and
    // Disconnect would make one as well.
    if (!Ok(rc)) RaiseDiagnostics(SQL_HANDLE_DBC, dbc_, commit ? "COMMIT" : "ROLLBACK", initiator);
    // Cleared before autocommit is switched back on, because the transaction is over even if that
    // switch fails.
    inTransaction_ = false;
    if (!Ok(SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), SQL_IS_UINTEGER)))
        RaiseDiagnostics(SQL_HANDLE_DBC, dbc_, "SET AUTOCOMMIT ON", initiator);
}

// The local statement frees its handle on return, also when Execute throws. The text goes through
// the marker parser, but no values are bound.
void TODBCConnection::ExecDirect(const std::string& sql, const std::string& initiator)
{
    TODBCStatement st(*this, sql, initiator);
    st.Execute();
}

// ---- statement ----

TODBCStatement::TODBCStatement(TODBCConnection& connection, const std::string& initiator)
    : conn_(connection), initiator_(initiator)
{
    // Makes a bare handle without text, which is enough for the catalogue methods. A failure is
    // read from the connection handle, as there is no statement handle yet.
    SQLHSTMT h = SQL_NULL_HSTMT;
    if (!Ok(SQLAllocHandle(SQL_HANDLE_STMT, conn_.Handle(), &h))) conn_.RaiseDiagnostics(SQL_HANDLE_DBC, conn_.Handle(), "", initiator_);
    stmt_ = h;
}

// Because the other constructor has finished before this body runs, the object counts as built,
// and its destructor frees the handle even when SQLPrepare fails and the body throws.
TODBCStatement::TODBCStatement(TODBCConnection& connection, std::string_view sql, const std::string& initiator)
    : TODBCStatement(connection, initiator)
{
    // The numbered markers become ODBC's "?"; quotes, bracketed names and comments pass unread.
    size_t i = 0;
    // A bare "?" takes the number after the highest seen so far. The text a=?2 and b=?1 and c=?
    // gives markers_ 2, 1, 3 and three slots, while the driver gets three plain marks.
    int highest = 0;
    while (i < sql.size()) {
        const char c = sql[i];
        if (c == '\'' || c == '"' || c == '[' || c == '`') {
            const char close = c == '[' ? ']' : c;
            size_t j = i + 1;
            while (j < sql.size()) {
                if (sql[j] == close) {
                    // A doubled quote belongs to the text: in 'it''s ?' the scan goes on to the
                    // last quote, and the "?" is no marker.
                    if (close != ']' && j + 1 < sql.size() && sql[j + 1] == close) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // Takes in the closing character, or stops at the end of the text when there is none.
            j = std::min(j + 1, sql.size());
            sql_.append(sql.substr(i, j - i));
            i = j;
            continue;
        }
        if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            // The newline is left for the next round, which copies it like any other character, so
            // the comment still ends for the driver.
            const size_t j = std::min(sql.find('\n', i), sql.size());
            sql_.append(sql.substr(i, j - i));
            i = j;
            continue;
        }
        if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
            const size_t e = sql.find("*/", i + 2);
            const size_t j = e == std::string_view::npos ? sql.size() : e + 2;
            sql_.append(sql.substr(i, j - i));
            i = j;
            continue;
        }
        if (c == '?') {
            size_t j = i + 1;
            int number = 0;
            while (j < sql.size() && sql[j] >= '0' && sql[j] <= '9') number = number * 10 + (sql[j++] - '0');
            if (j == i + 1) number = highest + 1;
            highest = std::max(highest, number);
            // One entry for each mark in the text, so ?1 used twice is one slot that Execute binds
            // at two places.
            markers_.push_back(number);
            sql_ += '?';
            i = j;
            continue;
        }
        sql_ += c;
        ++i;
    }
    slotCount_ = highest;
    values_.assign(static_cast<size_t>(slotCount_), TVariant());
    valueTypes_.assign(static_cast<size_t>(slotCount_), ftUnknown);
    std::string text = sql_;
    const SQLRETURN rc = SQLPrepare(stmt_, reinterpret_cast<SQLCHAR*>(text.data()), static_cast<SQLINTEGER>(text.size()));
    if (!Ok(rc)) Check(rc, sql_);
    // The result's columns are known before it runs, so a query can refuse a statement that
    // returns none without running it.
    Describe();
}

TODBCStatement::~TODBCStatement()
{
    if (stmt_) SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
}

// what goes into the error in place of the statement's text: the SQL itself, or the name of the
// catalogue function that failed.
void TODBCStatement::Check(short rc, const std::string& what)
{
    if (Ok(rc)) return;
    conn_.RaiseDiagnostics(SQL_HANDLE_STMT, stmt_, what, initiator_);
}

// Only stores the value; the driver sees it at the next Execute. slot counts from 1 and is the
// marker's number, not its place in the text.
void TODBCStatement::Bind(int slot, const TVariant& value, TFieldType type)
{
    if (slot < 1 || slot > slotCount_)
        conn_.Owner().RaiseError(EFDException("[ODBC] ERROR: parameter " + std::to_string(slot) + " is outside the statement's " +
                                              std::to_string(slotCount_) + " parameters"),
                                 initiator_);
    values_[static_cast<size_t>(slot - 1)] = value;
    valueTypes_[static_cast<size_t>(slot - 1)] = type;
}

// Closes the cursor but keeps the prepared text and the stored values, so the statement can run
// again.
void TODBCStatement::Reset()
{
    if (open_) SQLFreeStmt(stmt_, SQL_CLOSE);
    open_ = false;
}

// Binds one driver parameter for each mark, runs the statement and reads its columns. arrayRow
// serves only the error message, to tell which row of an array failed.
void TODBCStatement::Execute(int arrayRow)
{
    Reset();
    // The old bindings point into the bound_ elements that the next line replaces, so they are
    // dropped first.
    SQLFreeStmt(stmt_, SQL_RESET_PARAMS);
    // Sized in full before the loop, because the driver keeps the addresses of each element's data
    // and indicator until SQLExecute. bound_ must not grow or move in between.
    bound_.assign(markers_.size(), Bound());
    for (size_t k = 0; k < markers_.size(); ++k) {
        const size_t slot = static_cast<size_t>(markers_[k] - 1);
        const TVariant& v = values_[slot];
        // A given type decides how the value is sent; only ftUnknown lets the kind of the value
        // choose.
        const TFieldType type = valueTypes_[slot];
        Bound& b = bound_[k];
        SQLSMALLINT cType = SQL_C_CHAR, sqlType = SQL_VARCHAR, digits = 0;
        SQLULEN size = 1;
        SQLPOINTER data = nullptr;
        SQLLEN capacity = 0;
        if (v.IsNull()) {
            // NULL is told by the indicator alone, so the parameter keeps the SQL_VARCHAR default
            // whatever type was given to Bind.
            b.indicator = SQL_NULL_DATA;
            data = b.bytes.data();
        } else if (IsDateTimeType(type) || (type == ftUnknown && v.Kind() == vkDateTime)) {
            TDateTime dt = 0;
            bool ok = true;
            try {
                dt = v.AsDateTime();
            } catch (const EConvertError&) {
                ok = false;
            }
            // Text that cannot be read as a date goes as it stands, with type SQL_VARCHAR, which
            // leaves the verdict to the server.
            if (!ok) b.bytes = v.AsString();
            else if (type == ftDate) b.bytes = DateTimeToIso(dt, true, false);
            else if (type == ftTime) b.bytes = DateTimeToIso(dt, false, true);
            else b.bytes = DateTimeToIso(dt, true, true);
            sqlType = !ok ? SQL_VARCHAR : (type == ftDate ? SQL_TYPE_DATE : (type == ftTime ? SQL_TYPE_TIME : SQL_TYPE_TIMESTAMP));
            size = b.bytes.size();
        } else if (type == ftBoolean || (type == ftUnknown && v.Kind() == vkBoolean)) {
            b.integer = v.AsBoolean() ? 1 : 0;
            // Booleans travel in the same 64-bit field as integers, and the driver converts them
            // to SQL_BIT.
            cType = SQL_C_SBIGINT;
            sqlType = SQL_BIT;
        } else if (IsIntegerType(type) || type == ftAutoInc || (type == ftUnknown && v.Kind() == vkInteger)) {
            b.integer = v.AsInt64();
            cType = SQL_C_SBIGINT;
            sqlType = SQL_BIGINT;
        } else if (IsFloatType(type) || (type == ftUnknown && v.Kind() == vkFloat)) {
            b.real = v.AsFloat();
            cType = SQL_C_DOUBLE;
            sqlType = SQL_DOUBLE;
            size = 15;
        } else if (IsBinaryType(type) || (type == ftUnknown && v.Kind() == vkBytes)) {
            b.bytes = v.IsText() ? std::string(v.RawText()) : v.AsString();
            cType = SQL_C_BINARY;
            sqlType = b.bytes.size() > 8000 ? SQL_LONGVARBINARY : SQL_VARBINARY;
            // An empty value still declares a size of 1, while its indicator of 0 gives the real
            // length.
            size = std::max<size_t>(b.bytes.size(), 1);
        } else {
            b.bytes = Utf16Bytes(v.IsText() ? v.RawText() : std::string_view(v.AsString()));
            const size_t units = b.bytes.size() / sizeof(char16_t);
            cType = SQL_C_WCHAR;
            // 4000 units of two bytes are 8000 bytes, the same bound as for binary values. The
            // size is counted in units here, but capacity and indicator below are counted in
            // bytes.
            sqlType = units > 4000 ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
            size = std::max<size_t>(units, 1);
        }
        if (b.indicator != SQL_NULL_DATA) {
            if (cType == SQL_C_SBIGINT) {
                data = &b.integer;
                b.indicator = sizeof b.integer;
            } else if (cType == SQL_C_DOUBLE) {
                data = &b.real;
                b.indicator = sizeof b.real;
            } else {
                data = b.bytes.data();
                capacity = static_cast<SQLLEN>(b.bytes.size());
                b.indicator = static_cast<SQLLEN>(b.bytes.size());
            }
        }
        // The parameter number is the mark's position counted from 1; the slot number only chose
        // the value.
        const SQLRETURN rc = SQLBindParameter(stmt_, static_cast<SQLUSMALLINT>(k + 1), SQL_PARAM_INPUT, cType, sqlType, size,
                                              digits, data, capacity, &b.indicator);
        if (!Ok(rc)) conn_.RaiseDiagnostics(SQL_HANDLE_STMT, stmt_, sql_, initiator_, arrayRow);
    }
    const SQLRETURN rc = SQLExecute(stmt_);
    // SQL_NO_DATA is how ODBC 3 reports an UPDATE or DELETE that touched no row, so it does not
    // raise.
    if (rc != SQL_NO_DATA && !Ok(rc)) conn_.RaiseDiagnostics(SQL_HANDLE_STMT, stmt_, sql_, initiator_, arrayRow);
    open_ = true;
    Describe();
    rowsAffected_ = 0;
    // The count is asked for only when there is no result set. A driver that does not know it
    // returns -1, which leaves rowsAffected_ at 0.
    if (columns_.empty()) {
        SQLLEN n = 0;
        if (Ok(SQLRowCount(stmt_, &n)) && n > 0) rowsAffected_ = static_cast<int>(n);
    }
}

// If the number of columns cannot be read, columns_ stays empty, which Execute takes for a
// statement without a result set.
void TODBCStatement::Describe()
{
    columns_.clear();
    SQLSMALLINT n = 0;
    if (!Ok(SQLNumResultCols(stmt_, &n))) return;
    for (SQLSMALLINT i = 1; i <= n; ++i) {
        SQLCHAR name[256] = {0};
        SQLSMALLINT nameLen = 0, sqlType = 0, scale = 0, nullable = SQL_NULLABLE_UNKNOWN;
        SQLULEN size = 0;
        Column c;
        if (Ok(SQLDescribeCol(stmt_, static_cast<SQLUSMALLINT>(i), name, sizeof name, &nameLen, &sqlType, &size, &scale, &nullable))) {
            c.name = reinterpret_cast<const char*>(name);
            c.sqlType = sqlType;
            // A length beyond the range of int becomes 0, and ODBCFieldType then picks memo or
            // blob for text and binary columns.
            c.size = size > 0x7fffffff ? 0 : static_cast<int>(size);
            c.scale = scale;
            c.nullable = nullable != SQL_NO_NULLS;
            c.fixed = sqlType == SQL_CHAR || sqlType == SQL_WCHAR;
        }
        c.type = ODBCFieldType(c.sqlType, c.size, c.scale);
        // Added even when SQLDescribeCol failed, so that index i stays the driver's column i + 1.
        columns_.push_back(std::move(c));
    }
}

// Returns false both without an open result and after the last row. The cursor stays open at the
// end until Reset closes it.
bool TODBCStatement::Fetch()
{
    if (!open_) return false;
    const SQLRETURN rc = SQLFetch(stmt_);
    if (rc == SQL_NO_DATA) return false;
    Check(rc, sql_);
    return true;
}

// Reads column i, counted from 0, of the row that Fetch has reached. A type other than ftUnknown
// overrides the one found by Describe.
TVariant TODBCStatement::Value(int i, TFieldType type)
{
    if (type == ftUnknown) type = columns_.at(static_cast<size_t>(i)).type;
    const SQLUSMALLINT col = static_cast<SQLUSMALLINT>(i + 1);
    SQLLEN ind = 0;
    if (type == ftBoolean || IsIntegerType(type) || type == ftAutoInc) {
        SQLBIGINT v = 0;
        const SQLRETURN rc = SQLGetData(stmt_, col, SQL_C_SBIGINT, &v, sizeof v, &ind);
        if (Ok(rc)) {
            if (ind == SQL_NULL_DATA) return TVariant();
            return type == ftBoolean ? TVariant(v != 0) : TVariant(static_cast<long long>(v));
        }
        // Text that is no number: read it below as text.
        type = ftWideString;
        // SQL_ERROR is taken for a failed conversion, and the same column is read again as text,
        // so the caller then gets a text value. Another failure raises here.
        if (rc != SQL_ERROR) Check(rc, sql_);
    } else if (IsFloatType(type)) {
        double v = 0;
        const SQLRETURN rc = SQLGetData(stmt_, col, SQL_C_DOUBLE, &v, sizeof v, &ind);
        if (Ok(rc)) return ind == SQL_NULL_DATA ? TVariant() : TVariant(v);
        type = ftWideString;
    }
    const bool binary = IsBinaryType(type);
    const SQLSMALLINT cType = binary ? SQL_C_BINARY : SQL_C_WCHAR;
    // The driver ends each piece of text with a terminator, which takes room in buf but is no
    // data. Binary pieces have none.
    const SQLLEN terminator = binary ? 0 : static_cast<SQLLEN>(sizeof(SQLWCHAR));
    std::string out;
    alignas(8) char buf[8192];
    for (;;) {
        const SQLRETURN rc = SQLGetData(stmt_, col, cType, buf, sizeof buf, &ind);
        if (rc == SQL_NO_DATA) break;
        Check(rc, sql_);
        if (ind == SQL_NULL_DATA) return TVariant();
        const SQLLEN room = static_cast<SQLLEN>(sizeof buf) - terminator;
        // ind is the length left before this call, so it can exceed what fits. With a two-byte
        // SQLWCHAR room is 8190: a text of 10000 bytes comes as 8190 with ind 10000, then as 1810
        // with ind 1810 and SQL_SUCCESS.
        const SQLLEN got = (ind == SQL_NO_TOTAL || ind > room) ? room : ind;
        out.append(buf, static_cast<size_t>(got));
        if (rc == SQL_SUCCESS) break;
    }
    if (binary) return TVariant::Bytes(out);
    out = Utf8FromUtf16Bytes(out);
    if (IsDateTimeType(type)) {
        TDateTime dt = 0;
        // Servers add fractions of a second ("2024-05-01 10:00:00.000"); whole seconds are kept.
        std::string text = out;
        // The search starts behind the seconds: at 19 for a date with time, at 8 for a time, so
        // 10:00:00.5 becomes 10:00:00. Other short text starts at its end, which leaves the dots
        // of 01.05.2024 alone.
        if (const size_t dot = text.find('.', text.size() >= 19 ? 19 : (text.size() >= 8 && text[2] == ':' ? 8 : text.size()));
            dot != std::string::npos)
            text.resize(dot);
        if (TryIsoToDateTime(text, dt)) return TVariant::DateTime(dt);
    }
    // Date text that could not be parsed also ends here and is returned whole, with its fraction.
    return TVariant(out);
}

// An empty pattern stands for all names. p and t are copies because the ODBC call takes pointers
// to non-const text.
void TODBCStatement::Tables(const std::string& pattern, const std::string& types)
{
    Reset();
    std::string p = pattern.empty() ? std::string("%") : pattern, t = types;
    Check(SQLTables(stmt_, nullptr, 0, nullptr, 0, reinterpret_cast<SQLCHAR*>(p.data()), SQL_NTS,
                    reinterpret_cast<SQLCHAR*>(t.data()), SQL_NTS),
          "SQLTables");
    open_ = true;
    Describe();
}

// The all-catalogues mark together with an empty schema and table is how ODBC is asked for the
// catalogue list alone. Those must be empty strings of length 0; null pointers would mean no
// restriction instead.
void TODBCStatement::Catalogs()
{
    Reset();
    std::string all = SQL_ALL_CATALOGS, none;
    Check(SQLTables(stmt_, reinterpret_cast<SQLCHAR*>(all.data()), SQL_NTS, reinterpret_cast<SQLCHAR*>(none.data()), 0,
                    reinterpret_cast<SQLCHAR*>(none.data()), 0, reinterpret_cast<SQLCHAR*>(none.data()), 0),
          "SQLTables");
    open_ = true;
    Describe();
}

// The "%" asks for all columns of the table. The result is read with Fetch and Value, like that of
// a query.
void TODBCStatement::Columns(const std::string& table)
{
    Reset();
    std::string t = table, all = "%";
    Check(SQLColumns(stmt_, nullptr, 0, nullptr, 0, reinterpret_cast<SQLCHAR*>(t.data()), SQL_NTS,
                     reinterpret_cast<SQLCHAR*>(all.data()), SQL_NTS),
          "SQLColumns");
    open_ = true;
    Describe();
}

// SQL_INDEX_ALL brings in indexes that are not unique as well. The result may also hold a row
// about the table itself, which a reader has to tell from the index rows.
void TODBCStatement::Statistics(const std::string& table)
{
    Reset();
    std::string t = table;
    Check(SQLStatistics(stmt_, nullptr, 0, nullptr, 0, reinterpret_cast<SQLCHAR*>(t.data()), SQL_NTS, SQL_INDEX_ALL, SQL_QUICK),
          "SQLStatistics");
    open_ = true;
    Describe();
}

// With no catalogue or schema given, the driver settles which table of that name is meant.
void TODBCStatement::PrimaryKeys(const std::string& table)
{
    Reset();
    std::string t = table;
    Check(SQLPrimaryKeys(stmt_, nullptr, 0, nullptr, 0, reinterpret_cast<SQLCHAR*>(t.data()), SQL_NTS), "SQLPrimaryKeys");
    open_ = true;
    Describe();
}

// The name fills the last argument, the table that holds the foreign keys. The rows are thus the
// references from this table to others, not those that point to it.
void TODBCStatement::ForeignKeys(const std::string& table)
{
    Reset();
    std::string t = table;
    Check(SQLForeignKeys(stmt_, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0,
                         reinterpret_cast<SQLCHAR*>(t.data()), SQL_NTS),
          "SQLForeignKeys");
    open_ = true;
    Describe();
}
