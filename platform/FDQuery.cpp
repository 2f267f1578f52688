/*
 * Runs SQL commands and queries on SQLite or ODBC connections, keeps the fetched rows in a dataset
 * store and writes changed rows back as INSERT, UPDATE or DELETE statements. A command prepares
 * its text once, binds named parameters first and extracted literals after them, and runs the
 * statement for one or several parameter rows. A query shares the command's parameters and
 * prepared statement, derives field definitions from the result columns, and records in each
 * definition's Origin which table column it came from. Those origins and the provider flags later
 * decide, in MakeTarget, which cells can be written. Immediate posts, cached updates and the
 * provider's client datasets go through the same Resolve functions, and the two batch paths wrap
 * them in a transaction and undo written-back cells on a rollback.
 */
#include "platform/FDQuery.h"

#include "platform/SQLPreprocessor.h"
#include "platform/ODBCEngine.h"
#include "platform/SQLiteEngine.h"

#include <sqlite3.h>

#include <map>

namespace {

// ---- writing rows to a table ----

struct UpdateColumn {
    // Index of the cell in the dataset's field definitions. The getters and the write-back
    // function take this index, not the position in UpdateTarget::cols.
    int cell;
    // Name in the table, cut from the origin. It can differ from the dataset's field name, for
    // example when the query uses an alias.
    std::string name;
    TFieldType type;
    bool key;
    bool inUpdate;
    bool inWhere;
    bool blob;
};

// Everything the Resolve functions need to write rows of one table. MakeTarget builds it once per
// post, delete or apply, and it then serves every row of that run.
struct UpdateTarget {
    TFDConnection* conn = nullptr;
    std::string table;
    std::vector<UpdateColumn> cols;
    TUpdateMode mode = upWhereKeyOnly;
    // True once a column in cols is a key. AppendWhere falls back to comparing more columns when
    // it stays false.
    bool hasKey = false;
    // Read by ResolveInsert alone, to decide whether the stored row can be found again. MakeTarget
    // leaves the default, so callers that may insert must set it from TableHasRowid.
    bool rowid = true;
    bool refreshAfterInsert = true;
    std::string initiator;
};

using CellGetter = std::function<const TVariant&(int)>;

// Splits at the last dot, so "Orders.Id" gives "Orders" and "main.Orders.Id" gives "main.Orders".
// An origin without a dot, as for an expression column, gives an empty name.
std::string TableOfOrigin(const std::string& origin)
{
    const size_t dot = origin.rfind('.');
    return dot == std::string::npos ? std::string() : origin.substr(0, dot);
}

// Looks for the clause in the stored CREATE TABLE text. The text is upper-cased first because
// SQLite keeps it as it was typed.
bool TableHasRowid(TFDConnection& conn, const std::string& table)
{
    const TVariant sql = conn.ExecSQLScalar("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = :n COLLATE NOCASE", {TVariant(table)});
    return UpperCaseText(sql.AsString()).find("WITHOUT ROWID") == std::string::npos;
}

// Picks the table to write to and the dataset columns that belong to it. In a join, columns of the
// other tables are left out, so a change to them produces no SQL. Throws when there is no
// connection, no table or no writable column.
UpdateTarget MakeTarget(TFDConnection* conn, const std::string& updateTable, const TFieldDefs& defs,
                        const TDataSet& dataSet, const TFDUpdateOptions& options, TUpdateMode mode,
                        const std::string& initiator)
{
    if (conn && conn->ODBCConnection())
        throw EFDException(initiator + ": rows of SQL Server and MS Access queries are written with SQL statements; "
                                       "the dataset's rows cannot be edited");
    UpdateTarget t;
    t.conn = conn;
    t.mode = mode;
    t.initiator = initiator;
    t.refreshAfterInsert = options.RefreshAfterInsert;
    t.table = updateTable;
    // Without an explicit table name, the first definition whose origin names a table decides. For
    // a join that is the table of the first such column in the select list.
    if (t.table.empty())
        for (const TFieldDef& d : defs)
            if (!(t.table = TableOfOrigin(d.Origin)).empty()) break;
    if (!conn) throw EFDException(initiator + ": no connection to write to");
    if (t.table.empty()) throw EFDException(initiator + ": the rows come from no table that could be updated");
    // A non-empty KeyFields list replaces the pfInKey flags altogether. Its names are compared
    // with the dataset's field names, not with the table's column names.
    const std::vector<std::string> keys = SplitFieldNames(options.KeyFields);
    for (int i = 0; i < defs.Count(); ++i) {
        const TFieldDef& d = defs[i];
        const std::string table = TableOfOrigin(d.Origin);
        if (table.empty() || !SameTextNoCase(table, t.table)) continue;
        const TField* f = dataSet.FindField(d.Name);
        // A field object that is not a data field has no column of its own to write, even if its
        // name matches a definition.
        if (f && f->FieldKind() != fkData) continue;
        // Flags set on a live field win over those of the definition. The definition counts only
        // where the dataset has no such field.
        const std::uint32_t flags = f ? f->ProviderFlags() : d.ProviderFlags;
        UpdateColumn c;
        c.cell = i;
        // Drops the table name and the dot: for "Orders.Id" the table has 6 characters, so the
        // column name starts at index 7.
        c.name = d.Origin.substr(table.size() + 1);
        c.type = d.DataType;
        bool isKey = (flags & pfInKey) != 0;
        if (!keys.empty()) {
            isKey = false;
            for (const auto& k : keys) isKey = isKey || SameTextNoCase(k, d.Name);
        }
        c.key = isKey;
        c.inUpdate = (flags & pfInUpdate) != 0;
        c.inWhere = (flags & pfInWhere) != 0;
        c.blob = IsBlobType(d.DataType);
        t.hasKey = t.hasKey || isKey;
        t.cols.push_back(c);
    }
    if (t.cols.empty()) throw EFDException(initiator + ": no column of table \"" + t.table + "\" can be updated");
    return t;
}

// Binds and runs one statement; returns the rows changed.
int RunStatement(UpdateTarget& t, const std::string& sql, const std::vector<std::pair<TVariant, TFieldType>>& values)
{
    // Bind slots count from 1 while the vector counts from 0. The values must therefore stand in
    // the same order as the question marks in the text.
    TSQLiteStatement st(*t.conn, sql, t.initiator);
    for (size_t i = 0; i < values.size(); ++i) st.Bind(static_cast<int>(i) + 1, values[i].first, values[i].second);
    while (st.Step()) {
    }
    // Counts the rows of the statement just finished. It must be read before anything else runs on
    // this connection, since a later write would replace the number.
    return sqlite3_changes(t.conn->SQLiteHandle());
}

std::string Q(const UpdateTarget& t, const std::string& name) { return QuoteSQLIdentifier(name, t.conn->RDBMSKind()); }

// Appends the condition that finds the row by its values before the edit, and adds one bound value
// for each non-null column. Key columns take part in every mode, and the mode decides about the
// others. With key Id = 7 and mode upWhereKeyOnly the text gains WHERE Id = ? and the values gain
// 7.
void AppendWhere(const UpdateTarget& t, const CellGetter& oldValue, const std::vector<bool>& changed,
                 std::string& sql, std::vector<std::pair<TVariant, TFieldType>>& values)
{
    // Matching by key needs a key. Where no column is marked as one, the comparable columns stand
    // in for it.
    const TUpdateMode mode = (t.mode == upWhereKeyOnly && !t.hasKey) ? upWhereAll : t.mode;
    bool first = true;
    for (size_t i = 0; i < t.cols.size(); ++i) {
        const UpdateColumn& c = t.cols[i];
        // Besides the key, only columns whose stored form the value always has: a Boolean may be
        // stored as 1 or as 'True', a date in several text forms.
        const bool comparable = c.inWhere && !c.blob && c.type != ftBoolean && !IsDateTimeType(c.type);
        bool use = c.key;
        if (!use && mode == upWhereAll) use = comparable;
        if (!use && mode == upWhereChanged) use = changed[i] && comparable;
        if (!use) continue;
        sql += first ? " WHERE " : " AND ";
        first = false;
        const TVariant& v = oldValue(c.cell);
        // In SQL a comparison with NULL is not true even for a NULL column, so "= ?" would miss
        // the row. This branch adds no value, which keeps markers and values in step.
        if (v.IsNull()) {
            sql += Q(t, c.name) + " IS NULL";
        } else {
            sql += Q(t, c.name) + " = ?";
            values.emplace_back(v, c.type);
        }
    }
}

// Reports an UPDATE or DELETE that matched no row. The connection's OnError handler sees the error
// first, then it is thrown to the caller.
[[noreturn]] void RowNotFound(UpdateTarget& t, const char* what, const std::string& sql)
{
    EFDDBEngineException e(std::string("Row cannot be located for ") + what +
                               ". Some values may have been changed since it was last read.",
                           ekNoDataFound, 0, sql);
    if (t.conn->OnError) t.conn->OnError(*t.conn, t.initiator, e);
    throw e;
}

// Inserts a row; with a rowid table, reads the stored row back into `store`.
void ResolveInsert(UpdateTarget& t, const CellGetter& value, const std::function<void(int, TVariant)>& store)
{
    std::string cols, marks;
    std::vector<std::pair<TVariant, TFieldType>> values;
    for (const UpdateColumn& c : t.cols) {
        const TVariant& v = value(c.cell);
        // Null cells are left out of the statement instead of being written as NULL, so that the
        // table can supply a default or a generated key.
        if (!c.inUpdate || v.IsNull()) continue;
        if (!cols.empty()) { cols += ", "; marks += ", "; }
        cols += Q(t, c.name);
        marks += '?';
        values.emplace_back(v, c.type);
    }
    // With no value to write, an empty column list would not be valid SQL, hence the DEFAULT
    // VALUES form.
    const std::string sql = cols.empty() ? "INSERT INTO " + Q(t, t.table) + " DEFAULT VALUES"
                                         : "INSERT INTO " + Q(t, t.table) + " (" + cols + ") VALUES (" + marks + ")";
    RunStatement(t, sql, values);
    if (!t.refreshAfterInsert || !t.rowid) return;
    // The connection holds this number only until its next insert, so it is read directly after
    // the statement. A WITHOUT ROWID table does not set it, which is why such tables have returned
    // by now.
    const std::int64_t rowid = sqlite3_last_insert_rowid(t.conn->SQLiteHandle());
    std::string select;
    // Selects every column of the target, including null ones and those not allowed in updates,
    // because defaults may have filled them. Result column i therefore matches t.cols[i] when the
    // values are stored.
    for (const UpdateColumn& c : t.cols) {
        if (!select.empty()) select += ", ";
        select += Q(t, c.name);
    }
    TSQLiteStatement st(*t.conn, "SELECT " + select + " FROM " + Q(t, t.table) + " WHERE rowid = ?", t.initiator);
    st.Bind(1, TVariant(static_cast<long long>(rowid)));
    if (st.Step())
        for (size_t i = 0; i < t.cols.size(); ++i) store(t.cols[i].cell, st.Value(static_cast<int>(i), t.cols[i].type));
}

// The cells an apply wrote back into its rows (generated keys, defaults read back), put back
// when the apply is rolled back: a row never shows a key that the table does not hold.
class TWrittenCells {
public:
    using TGet = std::function<TVariant(int record, int column)>;
    using TSet = std::function<void(int record, int column, TVariant value)>;
    TWrittenCells(TGet get, TSet set) : get_(std::move(get)), set_(std::move(set)) {}

    // Returns the write-back function for one record. It saves the present value before
    // overwriting it. The function holds a pointer to this object and must not outlive it.
    std::function<void(int, TVariant)> Writer(int record)
    {
        return [this, record](int column, TVariant value) {
            undo_.push_back({record, column, get_(record, column)});
            set_(record, column, std::move(value));
        };
    }
    void Restore()
    {
        // Goes backwards so that a cell written twice ends with its first value. If a cell went
        // from empty to 7 and then to 8, the list holds empty and 7, and undoing in reverse sets 7
        // first and empty last.
        for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) set_(it->record, it->column, it->value);
        undo_.clear();
    }

private:
    struct TCell {
        int record, column;
        TVariant value;
    };
    TGet get_;
    TSet set_;
    std::vector<TCell> undo_;
};

// Writes only the columns whose value differs. Changing Name from A to B in the row with key 7
// gives UPDATE T SET Name = ? WHERE Id = ? with the values B and 7.
void ResolveUpdate(UpdateTarget& t, const CellGetter& oldValue, const CellGetter& newValue)
{
    std::vector<bool> changed(t.cols.size(), false);
    std::string sets;
    std::vector<std::pair<TVariant, TFieldType>> values;
    for (size_t i = 0; i < t.cols.size(); ++i) {
        const UpdateColumn& c = t.cols[i];
        if (oldValue(c.cell).SameValue(newValue(c.cell))) continue;
        // Marked before the inUpdate test, because upWhereChanged asks which columns differ, not
        // which ones are written.
        changed[i] = true;
        if (!c.inUpdate) continue;
        if (!sets.empty()) sets += ", ";
        sets += Q(t, c.name) + " = ?";
        values.emplace_back(newValue(c.cell), c.type);
    }
    // Nothing writable has changed, so no statement runs and the row counts as written.
    if (sets.empty()) return;
    std::string sql = "UPDATE " + Q(t, t.table) + " SET " + sets;
    // The WHERE values are appended after the SET values, in the order of their markers. They come
    // from oldValue, so an edited key still finds the row under its former key.
    AppendWhere(t, oldValue, changed, sql, values);
    // No row matched: it was deleted, or one of the compared values has changed since it was read.
    if (RunStatement(t, sql, values) == 0) RowNotFound(t, "updating", sql);
}

// Finds the row by its old values, as an update does. A row that is already gone is an error, not
// a quiet success.
void ResolveDelete(UpdateTarget& t, const CellGetter& oldValue)
{
    std::string sql = "DELETE FROM " + Q(t, t.table);
    std::vector<std::pair<TVariant, TFieldType>> values;
    AppendWhere(t, oldValue, std::vector<bool>(t.cols.size(), false), sql, values);
    if (RunStatement(t, sql, values) == 0) RowNotFound(t, "deleting", sql);
}

struct ColumnInfo {
    bool notNull = false;
    bool hasDefault = false;
    // Position within the primary key, counted from 1, or 0 for a column outside it.
    int pk = 0;
    std::string declared;
};

struct TableInfo {
    std::map<std::string, ColumnInfo> columns;   // by upper-case name
    // Above 1 for a composite key. No column of such a key can stand for the rowid.
    int pkCount = 0;
    bool rowid = true;
};

// Collects what Fetch needs to know about a table's columns. The result columns of table_info are
// read by position: 1 name, 2 declared type, 3 not null, 4 default, 5 place in the key.
TableInfo ReadTableInfo(TFDConnection& conn, const std::string& table, const std::string& initiator)
{
    TableInfo info;
    TSQLiteStatement st(conn, "PRAGMA table_info(" + QuoteSQLIdentifier(table, mkSQLite) + ")", initiator);
    while (st.Step()) {
        ColumnInfo c;
        c.declared = st.RawValue(2).AsString();
        c.notNull = st.RawValue(3).AsInt64() != 0;
        c.hasDefault = !st.RawValue(4).IsNull();
        c.pk = static_cast<int>(st.RawValue(5).AsInt64());
        if (c.pk > 0) ++info.pkCount;
        info.columns[UpperCaseText(st.RawValue(1).AsString())] = c;
    }
    info.rowid = TableHasRowid(conn, table);
    return info;
}

}  // namespace

// ---- parameters ----

void TFDParam::SetArraySize(int n) { values_.resize(static_cast<size_t>(std::max(n, 1))); }

// Compares names without regard to case and returns null when there is no match. ParamByName turns
// that null into an exception.
TFDParam* TFDParams::FindParam(std::string_view name) const
{
    for (const auto& p : items_)
        if (SameTextNoCase(p->Name, name)) return p.get();
    return nullptr;
}

TFDParam& TFDParams::ParamByName(std::string_view name) const
{
    TFDParam* p = FindParam(name);
    if (!p) throw EDatabaseError("Parameter '" + std::string(name) + "' not found");
    return *p;
}

// Gives the new parameter as many values as the collection already has rows. The returned
// reference survives later additions because the vector holds pointers, but ends when Reconcile
// drops the parameter.
TFDParam& TFDParams::Add(const std::string& name, TFieldType type)
{
    auto p = std::make_unique<TFDParam>();
    p->Name = name;
    p->DataType = type;
    p->SetArraySize(ArraySize());
    items_.push_back(std::move(p));
    return *items_.back();
}

void TFDParams::SetArraySize(int n)
{
    for (auto& p : items_) p->SetArraySize(n);
}

// Rebuilds the list in the order of the names and carries over parameters that are still used,
// with their values. Going from a, b to b, c keeps b, creates c and destroys a, so references to a
// become invalid. The order matters because execution binds by position.
void TFDParams::Reconcile(const std::vector<std::string>& names)
{
    std::vector<std::unique_ptr<TFDParam>> next;
    for (const auto& n : names) {
        std::unique_ptr<TFDParam> kept;
        // An entry already moved to the new list is null here and must be skipped before its name
        // is read.
        for (auto& p : items_)
            if (p && SameTextNoCase(p->Name, n)) {
                kept = std::move(p);
                break;
            }
        if (!kept) {
            kept = std::make_unique<TFDParam>();
            kept->Name = n;
        }
        next.push_back(std::move(kept));
    }
    items_ = std::move(next);
}

// ---- command ----

TFDCommand::TFDCommand(TFDConnection* connection) { SetConnection(connection); }

// The statements go first, while the connection they were prepared on is still there. Only then
// does the command leave the client list.
TFDCommand::~TFDCommand()
{
    statement_.reset();
    odbcStatement_.reset();
    if (connection_) connection_->RemoveClient(this);
}

// A prepared statement belongs to the connection it was made on, so it is released before the
// switch. Setting the same connection again changes nothing and keeps the statement.
void TFDCommand::SetConnection(TFDConnection* connection)
{
    if (connection_ == connection) return;
    Unprepare();
    if (connection_) connection_->RemoveClient(this);
    connection_ = connection;
    if (connection_) connection_->AddClient(this);
}

// Clearing the pointer keeps the destructor from calling RemoveClient on a connection that no
// longer exists.
void TFDCommand::ConnectionDestroyed()
{
    statement_.reset();
    odbcStatement_.reset();
    connection_ = nullptr;
}

// Replaces the text and drops the statement prepared from the old one. Values of parameters whose
// names appear in the new text too are kept by Reconcile.
void TFDCommand::SetCommandText(const std::string& sql)
{
    Unprepare();
    sql_ = sql;
    params_.Reconcile(SQLParamNames(sql));
}

// Does nothing when a statement is already there, so Execute and Fetch can call it each time. The
// new statement sits in a local variable until the checks have passed, and a failure therefore
// leaves the command unprepared.
void TFDCommand::Prepare()
{
    if (Prepared()) return;
    if (!connection_) throw EFDException((Name.empty() ? std::string("Command") : Name) + ": no connection");
    connection_->CheckConnected();
    const TFDPreprocessedSQL pre = PreprocessSQLForExecution(sql_, connection_->RDBMSKind());
    if (TODBCConnection* odbc = connection_->ODBCConnection()) {
        // On this path the statements are counted from the text beforehand. The SQLite path below
        // instead looks at what the engine left unread after the first statement.
        const size_t statements = SplitSQLStatements(sql_, connection_->RDBMSKind()).size();
        if (statements == 0)
            throw EFDException((Name.empty() ? std::string("Command") : Name) + ": the command text holds no statement");
        if (statements > 1)
            throw EFDException((Name.empty() ? std::string("Command") : Name) +
                               ": a command runs one statement; run scripts of several through the connection or a script");
        paramCount_ = static_cast<int>(pre.ParamNames.size());
        // Literals taken out of the text are kept here because the prepared text has markers in
        // their place. They are bound after the named parameters.
        literals_ = pre.Literals;
        auto st = std::make_unique<TODBCStatement>(*odbc, pre.Text, Name);
        CheckEveryMarkerBound(st->BindCount());
        odbcStatement_ = std::move(st);
        return;
    }
    auto st = std::make_unique<TSQLiteStatement>(*connection_, pre.Text, Name);
    if (st->Empty()) throw EFDException((Name.empty() ? std::string("Command") : Name) + ": the command text holds no statement");
    // The tail is the text behind the first statement. SQLite would ignore it silently, so a
    // second statement there is reported.
    if (!SplitSQLStatements(st->Tail(), mkSQLite).empty())
        throw EFDException((Name.empty() ? std::string("Command") : Name) +
                           ": a command runs one statement; run scripts of several through the connection or a script");
    paramCount_ = static_cast<int>(pre.ParamNames.size());
    literals_ = pre.Literals;
    CheckEveryMarkerBound(st->BindCount());
    statement_ = std::move(st);
}

void TFDCommand::CheckEveryMarkerBound(int markers) const
{
    // A bare "?" has no parameter of the command and would run with nothing bound (NULL).
    const int bound = paramCount_ + static_cast<int>(literals_.size());
    // With 2 parameters and 1 literal, 3 markers have values. A statement with 4 markers is
    // refused, and the message names marker 4.
    if (markers > bound)
        throw EFDException("[" + (Name.empty() ? std::string("Command") : Name) +
                           "] The statement has a parameter marker without a value (marker " + std::to_string(bound + 1) +
                           "); a command or query takes its values by name (:name)");
}

void TFDCommand::Unprepare()
{
    statement_.reset();
    odbcStatement_.reset();
}

// Without a connection there is no dialect to ask for, so macros are expanded as for SQLite.
std::string TFDCommand::SQLText() const
{
    return ExpandSQLMacros(sql_, connection_ ? connection_->RDBMSKind() : mkSQLite);
}

// Runs the statement for the parameter rows from offset up to, but not including, times. The
// second bound is an end and not a count: Execute(5, 2) runs rows 2, 3 and 4.
void TFDCommand::Execute(int times, int offset)
{
    Prepare();
    const int rows = params_.ArraySize();
    // Zero or a negative number stands for all parameter rows.
    if (times <= 0) times = rows;
    // With 3 parameter rows, times = 5 is refused, and so is offset = 3, because the last row has
    // index 2.
    if (times > rows || offset < 0 || offset >= std::max(times, 1))
        throw EFDException((Name.empty() ? std::string("Command") : Name) + ": array rows " + std::to_string(offset) +
                           " to " + std::to_string(times - 1) + " are outside the " + std::to_string(rows) + " parameter rows");
    if (odbcStatement_) {
        ExecuteODBC(rows, times, offset);
        return;
    }
    TSQLiteStatement& st = *statement_;
    const int slots = st.BindCount();
    // Fills the markers for one row: parameters first, then literals. With 2 parameters and 1
    // literal, slots 1 and 2 take the parameters and slot 3 takes literals_[0].
    auto bindRow = [&](int row) {
        for (int slot = 1; slot <= slots; ++slot) {
            const int s = slot - 1;
            if (s < paramCount_) {
                const TFDParam& p = params_[s];
                // A parameter holding a single value supplies it to every row, so constants need
                // not be repeated when other parameters are arrays.
                st.Bind(slot, p.Values(p.ArraySize() > 1 ? row : 0), p.DataType);
            } else if (s - paramCount_ < static_cast<int>(literals_.size())) {
                st.Bind(slot, literals_[static_cast<size_t>(s - paramCount_)]);
            }
        }
    };
    sqlite3* db = connection_->SQLiteHandle();
    // A single run opens no transaction of its own. It takes part in the caller's, if there is
    // one.
    if (rows == 1 && times == 1) {
        st.Reset();
        bindRow(0);
        while (st.Step()) {
        }
        st.Reset();
        // A read-only statement leaves the engine's change counter at the result of some earlier
        // write, so zero is reported for it.
        rowsAffected_ = st.IsReadOnly() ? 0 : sqlite3_changes(db);
        connection_->SetRowsAffected(rowsAffected_);
        return;
    }
    // With array rows either all are stored or none: the first failing row undoes the ones before
    // it.
    connection_->StartTransaction();
    int total = 0;
    try {
        for (int row = offset; row < times; ++row) {
            // SQLite refuses new bindings on a statement that has been stepped and not reset, so
            // the reset comes before each bindRow.
            st.Reset();
            bindRow(row);
            while (st.Step(row)) {
            }
            total += sqlite3_changes(db);
        }
        st.Reset();
        connection_->Commit();
    } catch (...) {
        // Ends the failed run before the rollback, so that the statement is not still active when
        // the transaction is undone.
        st.Reset();
        try {
            connection_->Rollback();
        } catch (...) {
            // The engine may have ended the transaction itself; the original error matters.
        }
        throw;
    }
    // Set only after the commit. A failed array run leaves the count of the previous execution in
    // place.
    rowsAffected_ = total;
    connection_->SetRowsAffected(total);
}

// The ODBC counterpart of the loop in Execute, which has already prepared the statement and
// checked the row range. Markers are filled in the same order, parameters and then literals.
void TFDCommand::ExecuteODBC(int rows, int times, int offset)
{
    TODBCStatement& st = *odbcStatement_;
    const int slots = st.BindCount();
    auto bindRow = [&](int row) {
        for (int slot = 1; slot <= slots; ++slot) {
            const int s = slot - 1;
            if (s < paramCount_) {
                const TFDParam& p = params_[s];
                st.Bind(slot, p.Values(p.ArraySize() > 1 ? row : 0), p.DataType);
            } else if (s - paramCount_ < static_cast<int>(literals_.size())) {
                st.Bind(slot, literals_[static_cast<size_t>(s - paramCount_)]);
            }
        }
    };
    if (rows == 1 && times == 1) {
        bindRow(0);
        st.Execute();
        st.Reset();
        rowsAffected_ = st.RowsAffected();
        connection_->SetRowsAffected(rowsAffected_);
        return;
    }
    // The same all-or-nothing rule as for SQLite. Here the total adds up the counts the statement
    // reports: three rows changing 1, 0 and 2 records give 3.
    connection_->StartTransaction();
    int total = 0;
    try {
        for (int row = offset; row < times; ++row) {
            bindRow(row);
            st.Execute(row);
            total += st.RowsAffected();
        }
        st.Reset();
        connection_->Commit();
    } catch (...) {
        st.Reset();
        try {
            connection_->Rollback();
        } catch (...) {
            // The original error matters more than a failed rollback.
        }
        throw;
    }
    rowsAffected_ = total;
    connection_->SetRowsAffected(total);
}

// ---- query ----

TFDQuery::TFDQuery(TFDConnection* connection) : command_(connection), params_(command_.Params())
{
    // The command received the connection in the initializer list. This call registers the query
    // itself, which is a separate client.
    SetConnection(connection);
}

TFDQuery::~TFDQuery()
{
    // An exception leaving a destructor would end the program, so errors from closing are dropped.
    try {
        Close();
    } catch (...) {
    }
    if (connection_) connection_->RemoveClient(this);
}

// Closes the dataset while the old connection is still set, then moves the command along so that
// both point to the same connection.
void TFDQuery::SetConnection(TFDConnection* connection)
{
    if (connection_ == connection) return;
    Close();
    if (connection_) connection_->RemoveClient(this);
    connection_ = connection;
    command_.SetConnection(connection);
    if (connection_) connection_->AddClient(this);
}

// Unlike ConnectionDestroyed, this keeps the connection pointer, so the query can be opened again
// once the connection is back.
void TFDQuery::ConnectionClosing()
{
    Close();
    command_.Unprepare();
}

// The command is registered as a client in its own right, so only the query's own pointer is
// cleared here.
void TFDQuery::ConnectionDestroyed()
{
    Close();
    connection_ = nullptr;
}

// Closes first, because the rows and field definitions belong to the old text. Parameter values
// survive by name through SetCommandText.
void TFDQuery::SetSQL(const std::string& sql)
{
    Close();
    sql_ = sql;
    command_.SetCommandText(sql);
}

// Each added line goes through SetSQL, so it closes the query and works out the parameters again
// from the text so far.
void TFDQuery::SQLAdd(const std::string& line)
{
    SetSQL(sql_.empty() ? line : sql_ + "\n" + line);
}

void TFDQuery::Prepare() { command_.Prepare(); }
void TFDQuery::Unprepare() { command_.Unprepare(); }
bool TFDQuery::Prepared() const { return command_.Prepared(); }

std::string TFDQuery::Text() const { return command_.SQLText(); }

void TFDQuery::ExecSQL()
{
    // The command's error messages start with its name, so it takes on the query's current one
    // before each run.
    command_.Name = Name;
    command_.Execute();
    rowsAffected_ = command_.RowsAffected();
}

void TFDQuery::Execute(int times, int offset)
{
    command_.Name = Name;
    command_.Execute(times, offset);
    rowsAffected_ = command_.RowsAffected();
}

// Follows the same choice as MakeTarget: the explicit name, then the first origin with a table.
// Where MakeTarget throws, this returns an empty string.
std::string TFDQuery::UpdateTableName() const
{
    if (!updateOptions_.UpdateTableName.empty()) return updateOptions_.UpdateTableName;
    for (const TFieldDef& d : FieldDefs()) {
        std::string t = TableOfOrigin(d.Origin);
        if (!t.empty()) return t;
    }
    return std::string();
}

// Tells whether an existing field may show a column of the given type. Types of one family are
// interchangeable, while types outside every family must be equal.
bool TFDQuery::FieldTypeMatches(const TField& field, const TFieldDef& def) const
{
    const TFieldType a = field.DataType(), b = def.DataType;
    if (a == b) return true;
    auto family = [](TFieldType t) {
        if (IsIntegerType(t)) return 1;
        if (IsFloatType(t)) return 2;
        if (IsStringType(t) || IsMemoType(t)) return 3;
        if (IsDateTimeType(t)) return 4;
        if (IsBinaryType(t)) return 5;
        if (t == ftBoolean) return 6;
        return 0;
    };
    const int fa = family(a), fb = family(b);
    if (fa == fb && fa != 0) return true;
    // This holds in one direction only. An integer field over a float column is refused, as it
    // could not show the fraction.
    if (fa == 2 && fb == 1) return true;                 // a float field over an integer column
    if ((fa == 6 && fb == 1) || (fa == 1 && fb == 6)) return true;
    return false;
}

// Opening describes the columns afresh. A refresh passes false and keeps the definitions as long
// as the number of columns is the same.
void TFDQuery::InternalOpen() { Fetch(true); }

void TFDQuery::InternalClose()
{
    ReleaseStore();
}

void TFDQuery::InternalRefresh()
{
    // Fetch rebuilds the store from the database, which would discard changes that are still
    // waiting to be applied.
    if (CachedUpdates && ChangeCount() > 0) DatabaseError(Name + ": Must apply updates before refreshing data");
    Fetch(false);
}

// Runs the statement and loads all its rows into the store. When describe is true, it first builds
// the field definitions.
void TFDQuery::Fetch(bool describe)
{
    if (!connection_) throw EFDException((Name.empty() ? std::string("Query") : Name) + ": no connection");
    connection_->CheckConnected();
    // Remembers who prepared the statement. One prepared by the caller stays for the next run, and
    // one prepared here is released again on success and on failure.
    const bool wasPrepared = command_.Prepared();
    command_.Name = Name;
    command_.Prepare();
    if (command_.odbcStatement_) {
        FetchODBC(describe, wasPrepared);
        return;
    }
    TSQLiteStatement& st = *command_.statement_;
    st.Reset();
    const int slots = st.BindCount();
    for (int slot = 1; slot <= slots; ++slot) {
        const int s = slot - 1;
        // A query uses the single value of each parameter. Array rows matter only to Execute.
        if (s < command_.paramCount_) st.Bind(slot, params_[s].Value(), params_[s].DataType);
        else if (s - command_.paramCount_ < static_cast<int>(command_.literals_.size()))
            st.Bind(slot, command_.literals_[static_cast<size_t>(s - command_.paramCount_)]);
    }
    // A statement without result columns is refused before its first step, so an INSERT opened by
    // mistake changes nothing.
    if (st.ColumnCount() == 0) {
        if (!wasPrepared) command_.Unprepare();
        throw EFDException((Name.empty() ? std::string("Query") : Name) +
                           ": the statement returns no rows; run it with ExecSQL: " + sql_);
    }
    bool hasRow = false;
    try {
        // The first row is fetched before the columns are described, because the type of an
        // expression column can only be taken from a value.
        hasRow = st.Step();
        const int n = st.ColumnCount();
        if (describe || FieldDefs().Count() != n) {
            FieldDefs().Clear();
            // Keeps the table details for the length of this description, so a table with ten
            // selected columns is queried once.
            std::map<std::string, TableInfo> tables;
            for (int i = 0; i < n; ++i) {
                std::string name = st.ColumnName(i);
                if (name.empty()) name = "COLUMN" + std::to_string(i + 1);
                const std::string base = name;
                // Makes repeated names unique: three columns called ID become ID, ID_1 and ID_2.
                for (int k = 1; FieldDefs().IndexOf(name) >= 0; ++k) name = base + "_" + std::to_string(k);
                const std::string decl = st.DeclaredType(i);
                TSQLiteTypeInfo info = SQLiteDeclaredType(decl);
                TFieldType type = SQLiteFieldType(info);
                // Without a known declared type, the storage class in the first row decides. A
                // NULL there, or an empty result, gives a wide string.
                if (info.DataType == dtUnknown) {
                    switch (hasRow ? st.StorageClass(i) : SQLITE_NULL) {
                    case SQLITE_INTEGER: type = ftLargeint; break;
                    case SQLITE_FLOAT: type = ftFloat; break;
                    case SQLITE_BLOB: type = ftBlob; break;
                    default: type = ftWideString; break;
                    }
                }
                const std::string table = st.TableName(i);
                const std::string origin = st.OriginName(i);
                ColumnInfo col;
                bool rowidAlias = false;
                if (!table.empty()) {
                    auto it = tables.find(UpperCaseText(table));
                    if (it == tables.end()) it = tables.emplace(UpperCaseText(table), ReadTableInfo(*connection_, table, Name)).first;
                    const TableInfo& ti = it->second;
                    if (auto c = ti.columns.find(UpperCaseText(origin)); c != ti.columns.end()) col = c->second;
                    // In SQLite a sole key column declared exactly INTEGER is another name for the
                    // rowid, and the engine fills it in. A column declared INT or a part of a
                    // composite key is not.
                    rowidAlias = col.pk > 0 && ti.pkCount == 1 && ti.rowid && UpperCaseText(col.declared) == "INTEGER";
                    // Covers a query that selects the rowid itself, which table_info does not
                    // list. A real column with one of these names takes precedence and is treated
                    // as an ordinary column.
                    if (!col.pk && ti.rowid && (SameTextNoCase(origin, "rowid") || SameTextNoCase(origin, "_rowid_") || SameTextNoCase(origin, "oid")) &&
                        ti.columns.find(UpperCaseText(origin)) == ti.columns.end()) {
                        col.pk = 1;
                        rowidAlias = true;
                    }
                }
                if (rowidAlias) type = ftAutoInc;
                TFieldDef& d = FieldDefs().Add(name, type, IsStringType(type) ? info.Length : 0);
                d.Precision = info.Precision;
                d.FixedLen = (info.Attributes & caFixedLen) != 0;
                if (!table.empty()) {
                    d.Origin = table + "." + origin;
                    // A value is demanded from the user only where the table would reject NULL and
                    // neither a default nor a generated key can fill the gap.
                    d.Required = col.notNull && !col.hasDefault && !rowidAlias;
                    // These flags are what MakeTarget reads later, so the table's primary key
                    // becomes the update key without further settings.
                    d.ProviderFlags = pfInUpdate | pfInWhere | (col.pk > 0 ? pfInKey : 0u);
                } else {
                    // A computed column has no table column behind it, so there is nothing to
                    // write an edit to.
                    d.ReadOnly = true;
                    d.ProviderFlags = 0;
                }
            }
        }
        // The earlier rows are dropped only now, after the first step has succeeded. The store
        // needs its column count before records are added.
        ResetStore(FieldDefs().Count());
        std::vector<TFieldType> types;
        for (const TFieldDef& d : FieldDefs()) types.push_back(d.DataType);
        int rows = 0;
        // The first row was already fetched above, so each pass stores the current row and then
        // steps to the next.
        while (hasRow) {
            const int rec = NewStoreRecord();
            for (int c = 0; c < n; ++c) SetStoreCell(rec, c, st.Value(c, types[static_cast<size_t>(c)]));
            ++rows;
            hasRow = st.Step();
        }
        // For a query this is the number of rows fetched, not of rows changed.
        rowsAffected_ = rows;
        st.Reset();
    } catch (...) {
        st.Reset();
        if (!wasPrepared) command_.Unprepare();
        throw;
    }
    if (!wasPrepared) command_.Unprepare();
}

// The ODBC half of Fetch. Column types come from the statement itself, so no row has to be read
// before describing. Every column is made read-only with no provider flags, in line with
// MakeTarget, which refuses such connections.
void TFDQuery::FetchODBC(bool describe, bool wasPrepared)
{
    TODBCStatement& st = *command_.odbcStatement_;
    try {
        const int slots = st.BindCount();
        for (int slot = 1; slot <= slots; ++slot) {
            const int s = slot - 1;
            if (s < command_.paramCount_) st.Bind(slot, params_[s].Value(), params_[s].DataType);
            else if (s - command_.paramCount_ < static_cast<int>(command_.literals_.size()))
                st.Bind(slot, command_.literals_[static_cast<size_t>(s - command_.paramCount_)]);
        }
        // Checked before Execute, so a statement without a result set is rejected without having
        // run.
        if (st.ColumnCount() == 0)
            throw EFDException((Name.empty() ? std::string("Query") : Name) +
                               ": the statement returns no rows; run it with ExecSQL: " + sql_);
        st.Execute();
        const int n = st.ColumnCount();
        if (describe || FieldDefs().Count() != n) {
            FieldDefs().Clear();
            for (int i = 0; i < n; ++i) {
                std::string name = st.ColumnName(i);
                if (name.empty()) name = "COLUMN" + std::to_string(i + 1);
                const std::string base = name;
                for (int k = 1; FieldDefs().IndexOf(name) >= 0; ++k) name = base + "_" + std::to_string(k);
                const TFieldType type = st.ColumnType(i);
                TFieldDef& d = FieldDefs().Add(name, type, IsStringType(type) ? st.ColumnSize(i) : 0);
                // For decimal types the column size is the number of digits, so it goes to
                // Precision and not to the field's length.
                if (type == ftFMTBcd || type == ftBCD) {
                    d.Precision = st.ColumnSize(i);
                }
                d.FixedLen = st.ColumnFixedLength(i);
                // Rows of these databases are changed by statements, not through the dataset.
                d.ReadOnly = true;
                d.ProviderFlags = 0;
            }
        }
        ResetStore(FieldDefs().Count());
        std::vector<TFieldType> types;
        for (const TFieldDef& d : FieldDefs()) types.push_back(d.DataType);
        int rows = 0;
        while (st.Fetch()) {
            const int rec = NewStoreRecord();
            for (int c = 0; c < n; ++c) SetStoreCell(rec, c, st.Value(c, types[static_cast<size_t>(c)]));
            ++rows;
        }
        rowsAffected_ = rows;
        st.Reset();
    } catch (...) {
        st.Reset();
        if (!wasPrepared) command_.Unprepare();
        throw;
    }
    if (!wasPrepared) command_.Unprepare();
}

// Writes one posted row at once. The buffer holds the new values and the store still holds the old
// ones, so an update compares the two. With CachedUpdates nothing is sent here, and ApplyUpdates
// writes the row later.
void TFDQuery::InternalApplyPost(int record, bool inserting, std::vector<TVariant>& buffer)
{
    if (CachedUpdates) return;
    if (updateOptions_.ReadOnly) throw EFDException(Name + ": the query is read-only");
    if (inserting && !updateOptions_.EnableInsert) throw EFDException(Name + ": inserting rows is not allowed");
    if (!inserting && !updateOptions_.EnableUpdate) throw EFDException(Name + ": updating rows is not allowed");
    UpdateTarget t = MakeTarget(connection_, updateOptions_.UpdateTableName, FieldDefs(), *this, updateOptions_,
                                updateOptions_.UpdateMode, Name);
    t.rowid = TableHasRowid(*connection_, t.table);
    // Repeats only when the handler answers eaRetry. Every other outcome leaves the loop by a
    // return or an exception.
    for (;;) {
        try {
            // The stored row is read back into the buffer, so the posted record shows generated
            // keys and defaults.
            if (inserting)
                ResolveInsert(t, [&](int c) -> const TVariant& { return buffer[static_cast<size_t>(c)]; },
                              [&](int c, TVariant v) { buffer[static_cast<size_t>(c)] = std::move(v); });
            else
                ResolveUpdate(t, [&](int c) -> const TVariant& { return StoreCell(record, c); },
                              [&](int c) -> const TVariant& { return buffer[static_cast<size_t>(c)]; });
            return;
        } catch (EFDException& e) {
            if (!OnUpdateError) throw;
            TFDErrorAction action = eaFail;
            OnUpdateError(*this, e, inserting ? ukInsert : ukModify, action);
            switch (action) {
            case eaRetry: continue;
            // The post goes on as if the row had been written: the dataset keeps the edit although
            // the statement failed.
            case eaSkip: case eaApplied: case eaExitSuccess: return;
            case eaExitFailure: AbortSilently();
            default: throw;
            }
        }
    }
}

// Deletes the row in the table before the dataset drops it. An exception from here reports that
// the table still has the row.
void TFDQuery::InternalApplyDelete(int record)
{
    if (CachedUpdates) return;
    if (updateOptions_.ReadOnly) throw EFDException(Name + ": the query is read-only");
    if (!updateOptions_.EnableDelete) throw EFDException(Name + ": deleting rows is not allowed");
    // The rowid flag is not looked up here, since only inserts read it.
    UpdateTarget t = MakeTarget(connection_, updateOptions_.UpdateTableName, FieldDefs(), *this, updateOptions_,
                                updateOptions_.UpdateMode, Name);
    for (;;) {
        try {
            ResolveDelete(t, [&](int c) -> const TVariant& { return StoreCell(record, c); });
            return;
        } catch (EFDException& e) {
            if (!OnUpdateError) throw;
            TFDErrorAction action = eaFail;
            OnUpdateError(*this, e, ukDelete, action);
            switch (action) {
            case eaRetry: continue;
            case eaSkip: case eaApplied: case eaExitSuccess: return;
            case eaExitFailure: AbortSilently();
            default: throw;
            }
        }
    }
}

// Writes the cached changes in one transaction and returns the number of errors. A negative
// maxErrors sets no limit, 0 rolls everything back at the first error, and 2 tolerates two and
// gives up at the third.
int TFDQuery::ApplyUpdates(int maxErrors)
{
    CheckActive();
    CheckBrowseMode();
    UpdateTarget t = MakeTarget(connection_, updateOptions_.UpdateTableName, FieldDefs(), *this, updateOptions_,
                                updateOptions_.UpdateMode, Name);
    t.rowid = TableHasRowid(*connection_, t.table);
    // Records to mark as unchanged after the commit. Accepting them earlier would lose their
    // pending state if the transaction were rolled back.
    std::vector<int> done;
    int errors = 0;
    bool stop = false;
    // Inserts write generated values straight into the store, so each overwritten cell is
    // remembered for the rollback paths below.
    TWrittenCells written([this](int r, int c) { return StoreCell(r, c); },
                          [this](int r, int c, TVariant v) { SetStoreCell(r, c, std::move(v)); });
    connection_->StartTransaction();
    try {
        for (int rec : ChangedRecords()) {
            if (stop) break;
            const TUpdateStatus status = RecordStatus(rec);
            const TUpdateKind kind = status == usInserted ? ukInsert : (status == usDeleted ? ukDelete : ukModify);
            for (;;) {
                try {
                    const CellGetter oldValue = [&](int c) -> const TVariant& { return OriginalCell(rec, c); };
                    const CellGetter newValue = [&](int c) -> const TVariant& { return StoreCell(rec, c); };
                    if (kind == ukInsert) ResolveInsert(t, newValue, written.Writer(rec));
                    else if (kind == ukModify) ResolveUpdate(t, oldValue, newValue);
                    else ResolveDelete(t, oldValue);
                    done.push_back(rec);
                    break;
                } catch (EFDException& e) {
                    // Stands when there is no handler, so each failure then counts as an error and
                    // the loop moves on to the next record.
                    TFDErrorAction action = eaFail;
                    if (OnUpdateError) PeekRecord(rec, [&] { OnUpdateError(*this, e, kind, action); });
                    if (action == eaRetry) continue;
                    // The handler vouches for the row here, so it will be accepted although the
                    // statement failed. With eaSkip the record stays pending and no error is
                    // counted.
                    if (action == eaApplied || action == eaExitSuccess) done.push_back(rec);
                    // Both answers end the loop before the next record. They do not by themselves
                    // roll back: the rows written so far are committed unless the error limit is
                    // exceeded.
                    if (action == eaExitSuccess || action == eaExitFailure) stop = true;
                    if (action == eaFail || action == eaDefault || action == eaExitFailure) ++errors;
                    break;
                }
            }
            if (maxErrors >= 0 && errors > maxErrors) break;
        }
    } catch (...) {
        connection_->Rollback();
        written.Restore();
        DataChanged();
        throw;
    }
    // Over the limit, the table and the store both return to their state before the call, and all
    // changes stay pending.
    if (maxErrors >= 0 && errors > maxErrors) {
        connection_->Rollback();
        written.Restore();
        DataChanged();
        return errors;
    }
    // Reached with errors within the limit too, so a result above zero can go with a partly
    // applied set. The failed records remain pending.
    connection_->Commit();
    for (int rec : done) AcceptRecord(rec);
    Resync();
    return errors;
}

// ---- provider ----

void TDataSetProvider::Fetch(TClientDataSet& target)
{
    if (!DataSet) throw EFDException(target.Name + ": the provider has no dataset");
    // A dataset that was closed is opened for the copy and closed again afterwards. An open one is
    // refreshed and stays open.
    const bool wasActive = DataSet->Active();
    if (!wasActive) DataSet->Open();
    else DataSet->Refresh();
    target.FieldDefs() = DataSet->FieldDefs();
    // Flags set on the query's fields replace those of the copied definitions, so that the client
    // dataset's later updates obey them.
    for (TFieldDef& d : target.FieldDefs())
        if (const TField* f = DataSet->FindField(d.Name)) d.ProviderFlags = f->ProviderFlags();
    target.ResetStore(target.FieldDefs().Count());
    const int cols = target.FieldDefs().Count();
    for (int rec : DataSet->StoreRecords()) {
        // Deleted records stay in the store while their deletion is pending, and must not reappear
        // in the copy.
        if (DataSet->RecordStatus(rec) == usDeleted) continue;
        const int r = target.NewStoreRecord();
        for (int c = 0; c < cols; ++c) target.SetStoreCell(r, c, DataSet->StoreCell(rec, c));
    }
    if (!wasActive) DataSet->Close();
}

// Writes the client dataset's changes directly to the table, over the query's connection, without
// touching the query's own rows. The table name, keys and options come from the query, the update
// mode from the provider, and the column origins from the definitions that Fetch copied.
int TDataSetProvider::ApplyUpdates(TClientDataSet& source, int maxErrors)
{
    if (!DataSet) throw EFDException(source.Name + ": the provider has no dataset");
    TFDConnection* conn = DataSet->Connection();
    if (!conn) throw EFDException(source.Name + ": the provider's query has no connection");
    conn->CheckConnected();
    UpdateTarget t = MakeTarget(conn, DataSet->UpdateOptions().UpdateTableName, source.FieldDefs(), source,
                                DataSet->UpdateOptions(), UpdateMode, source.Name);
    t.rowid = TableHasRowid(*conn, t.table);
    // Both lists are worked through only after the commit, so a rollback leaves the status of
    // every record as it was.
    std::vector<int> done, cancelled;
    int errors = 0;
    bool abort = false;
    TWrittenCells written([&source](int r, int c) { return source.StoreCell(r, c); },
                          [&source](int r, int c, TVariant v) { source.SetStoreCell(r, c, std::move(v)); });
    conn->StartTransaction();
    try {
        for (int rec : source.ChangedRecords()) {
            const TUpdateStatus status = source.RecordStatus(rec);
            const TUpdateKind kind = status == usInserted ? ukInsert : (status == usDeleted ? ukDelete : ukModify);
            try {
                const CellGetter oldValue = [&](int c) -> const TVariant& { return source.OriginalCell(rec, c); };
                const CellGetter newValue = [&](int c) -> const TVariant& { return source.StoreCell(rec, c); };
                if (kind == ukInsert) ResolveInsert(t, newValue, written.Writer(rec));
                else if (kind == ukModify) ResolveUpdate(t, oldValue, newValue);
                else ResolveDelete(t, oldValue);
                done.push_back(rec);
            } catch (EFDException& e) {
                // Each failure counts, whatever the handler answers. With no handler the action
                // stays raSkip and the record remains pending.
                ++errors;
                TReconcileAction action = raSkip;
                if (source.OnReconcileError)
                    source.PeekRecord(rec, [&] { source.OnReconcileError(source, e, kind, action); });
                if (action == raAbort) abort = true;
                if (action == raMerge || action == raCorrect) done.push_back(rec);
                if (action == raCancel) cancelled.push_back(rec);
            }
            // With maxErrors = 1 the second error stops the loop, and raAbort stops it at once.
            // The same condition below then chooses the rollback.
            if (abort || (maxErrors >= 0 && errors > maxErrors)) break;
        }
    } catch (...) {
        conn->Rollback();
        written.Restore();
        throw;
    }
    if (abort || (maxErrors >= 0 && errors > maxErrors)) {
        conn->Rollback();
        written.Restore();
        return errors;
    }
    conn->Commit();
    for (int rec : done) source.AcceptRecord(rec);
    // The user's edits are given up only once the other rows are committed. After a rollback these
    // records still hold them.
    for (int rec : cancelled) source.RevertStoreRecord(rec);
    return errors;
}
