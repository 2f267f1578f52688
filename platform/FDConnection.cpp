#include "platform/FDConnection.h"

#include "platform/FDQuery.h"
#include "platform/ODBCEngine.h"
#include "platform/SQLPreprocessor.h"
#include "platform/SQLiteEngine.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

// The value of bind slot `slot` (1-based) of a preprocessed statement: a named parameter (its
// value found by name among `names`, or by position when `names` is empty), a literal of the
// text, or, in a statement without named parameters, the next value for a bare "?" marker.
TVariant Slot_Value(int slot, const TFDPreprocessedSQL& pre, const std::vector<std::string>* names,
                    const std::vector<TVariant>& params, const std::string& initiator)
{
    const size_t s = static_cast<size_t>(slot - 1);
    if (s < pre.ParamNames.size()) {
        size_t index = s;
        if (names) {
            index = 0;
            while (index < names->size() && !SameTextNoCase((*names)[index], pre.ParamNames[s])) ++index;
        }
        return index < params.size() ? params[index] : TVariant();
    }
    const size_t literal = s - pre.ParamNames.size();
    if (literal < pre.Literals.size()) return pre.Literals[literal];
    // A bare marker: only statements that name no parameter take their values by position.
    const size_t position = literal - pre.Literals.size();
    if (!pre.ParamNames.empty() || position >= params.size())
        throw EFDException("[" + initiator + "] The statement has a parameter marker without a value (marker " +
                           std::to_string(slot) + "); give the values by name (:name) or one value for each \"?\"");
    return params[position];
}

std::string TrimText(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return std::string(s);
}

TFDCommandExceptionKind KindOfCode(int code, const std::string& message)
{
    switch (code) {
    case SQLITE_CONSTRAINT_UNIQUE: case SQLITE_CONSTRAINT_PRIMARYKEY: return ekUKViolated;
    case SQLITE_CONSTRAINT_FOREIGNKEY: return ekFKViolated;
    case SQLITE_INTERRUPT: return ekCmdAborted;
    default: break;
    }
    const int primary = code & 0xFF;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return ekRecordLocked;
    if (primary == SQLITE_RANGE) return ekInvalidParams;
    if (message.find("no such table") != std::string::npos || message.find("no such column") != std::string::npos ||
        message.find("no such index") != std::string::npos || message.find("no such view") != std::string::npos)
        return ekObjNotExists;
    return ekOther;
}

}  // namespace

// ---- parameters ----

std::string TFDConnectionDefParams::Value(std::string_view name) const
{
    for (const auto& [n, v] : items_)
        if (SameTextNoCase(n, name)) return v;
    return std::string();
}

bool TFDConnectionDefParams::Has(std::string_view name) const
{
    for (const auto& item : items_)
        if (SameTextNoCase(item.first, name)) return true;
    return false;
}

void TFDConnectionDefParams::SetValue(std::string_view name, const std::string& value)
{
    if (value.empty()) {
        Remove(name);
        return;
    }
    for (auto& item : items_)
        if (SameTextNoCase(item.first, name)) {
            item.second = value;
            return;
        }
    items_.emplace_back(std::string(name), value);
}

void TFDConnectionDefParams::Remove(std::string_view name)
{
    items_.erase(std::remove_if(items_.begin(), items_.end(),
                                [&](const auto& item) { return SameTextNoCase(item.first, name); }),
                 items_.end());
}

void TFDConnectionDefParams::Add(const std::string& line)
{
    const size_t eq = line.find('=');
    const std::string name = TrimText(line.substr(0, eq));
    if (name.empty()) return;
    const std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
    for (auto& item : items_)
        if (SameTextNoCase(item.first, name)) {
            item.second = value;
            return;
        }
    items_.emplace_back(name, value);
}

std::string TFDConnectionDefParams::Text() const
{
    std::string s;
    for (const auto& [n, v] : items_) {
        s += n;
        s += '=';
        s += v;
        s += '\n';
    }
    return s;
}

void TFDConnectionDefParams::SetText(std::string_view text)
{
    items_.clear();
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string_view::npos) nl = text.size();
        const std::string line = TrimText(text.substr(start, nl - start));
        if (!line.empty()) Add(line);
        start = nl + 1;
    }
}

std::vector<std::string> TFDConnectionDefParams::Lines() const
{
    std::vector<std::string> out;
    for (const auto& [n, v] : items_) out.push_back(n + "=" + v);
    return out;
}

// ---- connection ----

TFDConnection::TFDConnection() = default;

TFDConnection::~TFDConnection()
{
    try {
        Close();
    } catch (...) {
        // A destructor cannot report; the engine connection is released below in any case.
    }
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    odbc_.reset();
    for (TFDConnectionClient* c : std::vector<TFDConnectionClient*>(clients_)) c->ConnectionDestroyed();
}

TFDConnection::TLoginDialog& TFDConnection::LoginDialog()
{
    static TLoginDialog dialog;
    return dialog;
}

void TFDConnection::SetConnected(bool on)
{
    if (on) Open();
    else Close();
}

void TFDConnection::CheckConnected()
{
    if (!Connected()) Open();
}

void TFDConnection::Open()
{
    if (Connected()) return;
    if (inLogin_) {
        // The login handler opens the connection itself with the credentials it set.
        PhysicalConnect();
        return;
    }
    if (BeforeConnect) BeforeConnect(*this);
    if (LoginPrompt && OnLogin) {
        inLogin_ = true;
        try {
            OnLogin(*this, params_);
        } catch (...) {
            inLogin_ = false;
            if (Connected()) PhysicalDisconnect();
            throw;
        }
        inLogin_ = false;
        if (!Connected()) PhysicalConnect();
    } else if (LoginPrompt && LoginDialog()) {
        std::string user = params_.UserName(), password = params_.Password();
        if (!LoginDialog()(params_.Database(), user, password)) throw EAbort("Login cancelled");
        params_.SetUserName(user);
        params_.SetPassword(password);
        PhysicalConnect();
    } else {
        PhysicalConnect();
    }
    if (AfterConnect) AfterConnect(*this);
}

void TFDConnection::PhysicalConnect()
{
    const std::string driver = params_.DriverID();
    if (driver.empty()) RaiseError(EFDException("Connection parameter DriverID is not set"), Name);
    const TFDRDBMSKind kind = RDBMSKind();
    if (kind == mkMSSQL || kind == mkMSAccess) {
        ConnectODBC();
        return;
    }
    if (kind != mkSQLite)
        RaiseError(EFDException("The database driver \"" + driver + "\" is not supported on this system: only SQLite "
                                "databases, and SQL Server and MS Access databases through an installed ODBC driver, "
                                "can be opened here"),
                   Name);
    const std::string path = params_.Database();
    if (path.empty()) RaiseError(EFDException("Connection parameter Database is not set"), Name);
    if (!params_.Password().empty())
        RaiseError(EFDException("Encrypted SQLite databases (a \"Password\" parameter) are not supported on this system"), Name);
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const std::string openMode = params_.Value("OpenMode");
    if (SameTextNoCase(openMode, "ReadOnly")) flags = SQLITE_OPEN_READONLY;
    else if (SameTextNoCase(openMode, "ReadWrite")) flags = SQLITE_OPEN_READWRITE;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        if (db) sqlite3_close_v2(db);
        RaiseError(EFDException("[SQLite] ERROR: unable to open database \"" + path + "\": " + msg), Name);
    }
    db_ = db;
    sqlite3_extended_result_codes(db_, 1);
    // A quoted name is a name: without this, a double-quoted name that matches no column is
    // read as a text literal, and a wrong or planted name would run instead of failing.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    int busy = 10000;
    if (params_.Has("BusyTimeout")) {
        std::int64_t v = 0;
        if (TryTextToInt64(params_.Value("BusyTimeout"), v)) busy = static_cast<int>(v);
    }
    sqlite3_busy_timeout(db_, busy);
    try {
        auto pragma = [&](const char* param, const char* pragmaName, std::initializer_list<const char*> allowed) {
            if (!params_.Has(param)) return;
            const std::string v = params_.Value(param);
            for (const char* a : allowed)
                if (SameTextNoCase(v, a)) {
                    ExecRaw(std::string("PRAGMA ") + pragmaName + " = " + UpperCaseText(a));
                    return;
                }
            RaiseError(EFDException("Connection parameter " + std::string(param) + " has the unknown value \"" + v + "\""), Name);
        };
        pragma("LockingMode", "locking_mode", {"Normal", "Exclusive"});
        pragma("Synchronous", "synchronous", {"Off", "Normal", "Full", "Extra"});
        pragma("JournalMode", "journal_mode", {"Delete", "Truncate", "Persist", "Memory", "WAL", "Off"});
        if (params_.Has("CacheSize")) {
            std::int64_t v = 0;
            if (TryTextToInt64(params_.Value("CacheSize"), v)) ExecRaw("PRAGMA cache_size = " + std::to_string(v));
        }
        const std::string fk = params_.Value("ForeignKeys");
        ExecRaw(std::string("PRAGMA foreign_keys = ") + (SameTextNoCase(fk, "Off") || SameTextNoCase(fk, "False") ? "OFF" : "ON"));
    } catch (...) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw;
    }
    txDepth_ = 0;
    savepoints_.clear();
}

void TFDConnection::ConnectODBC()
{
    const TFDRDBMSKind kind = RDBMSKind();
    std::string missing;
    const std::string driver = ChooseODBCDriver(kind, params_.Value("ODBCDriver"), ODBCDriverNames(), missing);
    if (driver.empty())
        RaiseError(EFDException("The database driver \"" + params_.DriverID() + "\" (" +
                                (kind == mkMSAccess ? std::string("MS Access") : std::string("SQL Server")) +
                                ") is not supported on this system: " + missing),
                   Name);
    if (kind == mkMSSQL && params_.Value("Server").empty() && params_.Value("ODBCAdvanced").empty() && params_.Database().empty())
        RaiseError(EFDException("Connection parameter Server is not set"), Name);
    if (kind == mkMSAccess && params_.Database().empty())
        RaiseError(EFDException("Connection parameter Database is not set"), Name);
    auto odbc = std::make_unique<TODBCConnection>(*this);
    odbc->Connect(ODBCConnectionString(kind, driver, params_), Name);
    odbc_ = std::move(odbc);
    txDepth_ = 0;
    savepoints_.clear();
}

void TFDConnection::PhysicalDisconnect()
{
    for (TFDConnectionClient* c : std::vector<TFDConnectionClient*>(clients_)) c->ConnectionClosing();
    if (odbc_) {
        odbc_.reset();
        txDepth_ = 0;
        savepoints_.clear();
        return;
    }
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    txDepth_ = 0;
    savepoints_.clear();
}

void TFDConnection::AbortJob()
{
    if (db_) sqlite3_interrupt(db_);
}

void TFDConnection::Close()
{
    if (!Connected()) return;
    if (BeforeDisconnect) BeforeDisconnect(*this);
    if (Connected()) PhysicalDisconnect();
    if (AfterDisconnect) AfterDisconnect(*this);
}

void TFDConnection::ExecRaw(const std::string& sql)
{
    if (odbc_) {
        odbc_->ExecDirect(sql, Name);
        return;
    }
    char* err = nullptr;
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err);
    if (err) sqlite3_free(err);
    if (rc != SQLITE_OK) RaiseEngineError(rc, sql, Name);
}

void TFDConnection::SyncTransactionState() const
{
    if (db_ && sqlite3_get_autocommit(db_) && txDepth_ > 0) {
        // The engine ended the transaction itself (an error, or COMMIT/ROLLBACK run as SQL).
        txDepth_ = 0;
        const_cast<TFDConnection*>(this)->savepoints_.clear();
    }
}

void TFDConnection::StartTransaction()
{
    CheckConnected();
    if (odbc_) {
        // The outer level turns auto-commit off; inner levels are savepoints where the server has them.
        std::string name;
        if (txDepth_ > 0) {
            name = "vn_sp" + std::to_string(++savepointSerial_);
            switch (odbc_->Dialect()) {
            case TODBCDialect::odSQLServer:
                // With auto-commit off the server opens its transaction only at the first data
                // statement; a savepoint needs one already.
                ExecRaw("IF @@TRANCOUNT = 0 BEGIN TRANSACTION; SAVE TRANSACTION " + name);
                break;
            case TODBCDialect::odSQLite: ExecRaw("SAVEPOINT " + name); break;
            default:
                RaiseError(EFDException("Nested transactions are not supported by " +
                                        (odbc_->DBMSName().empty() ? std::string("this database") : odbc_->DBMSName()) +
                                        ": it has no savepoints"),
                           Name);
            }
        } else {
            odbc_->BeginTransaction(Name);
        }
        savepoints_.push_back(name);
        ++txDepth_;
        return;
    }
    SyncTransactionState();
    // Each level is a transaction ("") or a savepoint (its name); a transaction begun by SQL
    // text outside this object is kept and the first level becomes a savepoint inside it.
    std::string name;
    if (txDepth_ > 0 || !sqlite3_get_autocommit(db_)) name = "vn_sp" + std::to_string(++savepointSerial_);
    ExecRaw(name.empty() ? std::string("BEGIN") : "SAVEPOINT " + name);
    savepoints_.push_back(name);
    ++txDepth_;
}

void TFDConnection::Commit()
{
    SyncTransactionState();
    if (!Connected() || txDepth_ == 0) RaiseError(EFDException("Cannot commit: no transaction is active"), Name);
    const std::string name = savepoints_.back();
    if (odbc_) {
        if (name.empty()) odbc_->EndTransaction(true, Name);
        else if (odbc_->Dialect() == TODBCDialect::odSQLite) ExecRaw("RELEASE " + name);
        // SQL Server keeps a savepoint until the transaction ends: nothing to release.
        savepoints_.pop_back();
        --txDepth_;
        return;
    }
    ExecRaw(name.empty() ? std::string("COMMIT") : "RELEASE " + name);
    savepoints_.pop_back();
    --txDepth_;
}

void TFDConnection::Rollback()
{
    SyncTransactionState();
    if (!Connected() || txDepth_ == 0) RaiseError(EFDException("Cannot roll back: no transaction is active"), Name);
    const std::string name = savepoints_.back();
    if (odbc_) {
        if (name.empty()) {
            odbc_->EndTransaction(false, Name);
        } else if (odbc_->Dialect() == TODBCDialect::odSQLServer) {
            ExecRaw("ROLLBACK TRANSACTION " + name);
        } else {
            ExecRaw("ROLLBACK TO " + name);
            ExecRaw("RELEASE " + name);
        }
        savepoints_.pop_back();
        --txDepth_;
        return;
    }
    if (name.empty()) {
        ExecRaw("ROLLBACK");
    } else {
        ExecRaw("ROLLBACK TO " + name);
        ExecRaw("RELEASE " + name);
    }
    savepoints_.pop_back();
    --txDepth_;
}

bool TFDConnection::InTransaction() const
{
    if (odbc_) return txDepth_ > 0;
    SyncTransactionState();
    return db_ && (txDepth_ > 0 || !sqlite3_get_autocommit(db_));
}

int TFDConnection::ExecSQL(const std::string& sql, const std::vector<TVariant>& params)
{
    CheckConnected();
    const std::vector<std::string> names = SQLParamNames(sql);
    int total = 0;
    for (const std::string& statement : SplitSQLStatements(sql, RDBMSKind())) {
        const TFDPreprocessedSQL pre = PreprocessSQLForExecution(statement, RDBMSKind());
        if (odbc_) {
            TODBCStatement st(*odbc_, pre.Text, Name);
            const int count = st.BindCount();
            for (int slot = 1; slot <= count; ++slot) st.Bind(slot, Slot_Value(slot, pre, &names, params, Name));
            st.Execute();
            total += st.RowsAffected();
            continue;
        }
        TSQLiteStatement st(*this, pre.Text, Name);
        if (st.Empty()) continue;
        const int count = st.BindCount();
        for (int slot = 1; slot <= count; ++slot) st.Bind(slot, Slot_Value(slot, pre, &names, params, Name));
        while (st.Step()) {
        }
        if (!st.IsReadOnly()) total += sqlite3_changes(db_);
    }
    rowsAffected_ = total;
    return total;
}

void TFDConnection::ExecSQL(const std::string& sql, std::unique_ptr<TDataSet>& resultSet, const std::vector<TVariant>& params)
{
    auto q = std::make_unique<TFDQuery>(this);
    q->SetSQL(sql);
    for (int i = 0; i < q->Params().Count() && i < static_cast<int>(params.size()); ++i)
        q->Params()[i].SetValue(params[static_cast<size_t>(i)]);
    q->Open();
    resultSet = std::move(q);
}

TVariant TFDConnection::ExecSQLScalar(const std::string& sql, const std::vector<TVariant>& params)
{
    CheckConnected();
    const TFDPreprocessedSQL pre = PreprocessSQLForExecution(sql, RDBMSKind());
    if (odbc_) {
        TODBCStatement st(*odbc_, pre.Text, Name);
        const int count = st.BindCount();
        for (int slot = 1; slot <= count; ++slot) st.Bind(slot, Slot_Value(slot, pre, nullptr, params, Name));
        st.Execute();
        if (st.ColumnCount() > 0 && st.Fetch()) return st.Value(0);
        return TVariant();
    }
    TSQLiteStatement st(*this, pre.Text, Name);
    if (st.Empty()) return TVariant();
    const int count = st.BindCount();
    for (int slot = 1; slot <= count; ++slot) st.Bind(slot, Slot_Value(slot, pre, nullptr, params, Name));
    TVariant result;
    if (st.Step() && st.ColumnCount() > 0) {
        const TSQLiteTypeInfo info = SQLiteDeclaredType(st.DeclaredType(0));
        result = info.DataType == dtUnknown ? st.RawValue(0) : st.Value(0, SQLiteFieldType(info));
    }
    return result;
}

std::int64_t TFDConnection::GetLastAutoGenValue(const std::string&) const
{
    if (odbc_) {
        // @@IDENTITY rather than SCOPE_IDENTITY(): a prepared insert runs in a scope of its own,
        // so the next statement's SCOPE_IDENTITY() does not see its key.
        const char* sql = nullptr;
        switch (odbc_->Dialect()) {
        case TODBCDialect::odSQLServer: case TODBCDialect::odAccess: sql = "SELECT @@IDENTITY"; break;
        case TODBCDialect::odSQLite: sql = "SELECT last_insert_rowid()"; break;
        default: break;
        }
        if (!sql)
            const_cast<TFDConnection*>(this)->RaiseError(
                EFDException("The last generated key cannot be read from " + odbc_->DBMSName()), Name);
        TODBCStatement st(*odbc_, sql, Name);
        st.Execute();
        if (!st.Fetch()) return 0;
        const TVariant v = st.Value(0, ftLargeint);
        return v.IsNull() ? 0 : v.AsInt64();
    }
    return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}

std::string TFDConnection::ExpandMacros(const std::string& sql) const { return ExpandSQLMacros(sql, RDBMSKind()); }

std::string TFDConnection::QuoteIdentifier(std::string_view name) const { return QuoteSQLIdentifier(name, RDBMSKind()); }

void TFDConnection::RaiseEngineError(int code, const std::string& sql, const std::string& initiator, int row)
{
    const std::string engineMessage = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    std::string text = "[SQLite] ERROR: " + engineMessage;
    if (row >= 0) text += " (array row " + std::to_string(row) + ")";
    EFDDBEngineException e(text, KindOfCode(code, engineMessage), code, sql, row);
    if (OnError) OnError(*this, initiator, e);
    throw e;
}

void TFDConnection::RaiseError(EFDException error, const std::string& initiator)
{
    if (OnError) OnError(*this, initiator, error);
    throw error;
}

void TFDConnection::RaiseEngineException(EFDDBEngineException error, const std::string& initiator)
{
    if (OnError) OnError(*this, initiator, error);
    throw error;
}

void TFDConnection::AddClient(TFDConnectionClient* client)
{
    if (std::find(clients_.begin(), clients_.end(), client) == clients_.end()) clients_.push_back(client);
}

void TFDConnection::RemoveClient(TFDConnectionClient* client)
{
    clients_.erase(std::remove(clients_.begin(), clients_.end(), client), clients_.end());
}
