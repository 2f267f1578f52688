#pragma once
// Parameters, commands and queries of a connection. A command runs one statement (or an array
// of parameter rows in one prepared statement: Params.ArraySize rows, each parameter holding one
// value per row, executed in one transaction); a query is a dataset over the rows a SELECT
// returns, editable: each posted or deleted row is written to the table at once, or kept in the
// change log for ApplyUpdates when CachedUpdates is on. `TDataSetProvider` feeds a client
// dataset from a query and applies its change log.

#include "platform/ClientDataSet.h"
#include "platform/DataSet.h"
#include "platform/FDConnection.h"

#include <memory>
#include <string>
#include <vector>

class TSQLiteStatement;
class TODBCStatement;

enum class TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };
using enum TParamType;

class TFDParam {
public:
    std::string Name;
    TFieldType DataType = ftUnknown;    // the type values are bound as (ftUnknown: as they are)
    TParamType ParamType = ptInput;
    int Size = 0;

    TVariant Value() const { return values_[0]; }
    void SetValue(const TVariant& v) { values_[0] = v; }
    std::string AsString() const { return values_[0].AsString(); }
    void SetAsString(const std::string& v) { SetValue(TVariant(v)); }
    void SetAsWideString(const std::string& v) { SetAsString(v); }
    int AsInteger() const { return values_[0].AsInteger(); }
    void SetAsInteger(int v) { SetValue(TVariant(v)); }
    std::int64_t AsLargeInt() const { return values_[0].AsInt64(); }
    void SetAsLargeInt(std::int64_t v) { SetValue(TVariant(v)); }
    double AsFloat() const { return values_[0].AsFloat(); }
    void SetAsFloat(double v) { SetValue(TVariant(v)); }
    bool AsBoolean() const { return values_[0].AsBoolean(); }
    void SetAsBoolean(bool v) { SetValue(TVariant(v)); }
    TDateTime AsDateTime() const { return values_[0].AsDateTime(); }
    void SetAsDateTime(TDateTime v) { SetValue(TVariant::DateTime(v)); }
    bool IsNull() const { return values_[0].IsNull(); }
    void Clear() { values_[0] = TVariant(); }

    // Array rows (index 0 .. ArraySize-1).
    int ArraySize() const { return static_cast<int>(values_.size()); }
    void SetArraySize(int n);
    const TVariant& Values(int i) const { return values_.at(static_cast<size_t>(i)); }
    void SetValues(int i, const TVariant& v) { values_.at(static_cast<size_t>(i)) = v; }
    void SetAsIntegers(int i, int v) { SetValues(i, TVariant(v)); }
    void SetAsLargeInts(int i, std::int64_t v) { SetValues(i, TVariant(v)); }
    void SetAsFloats(int i, double v) { SetValues(i, TVariant(v)); }
    void SetAsStrings(int i, const std::string& v) { SetValues(i, TVariant(v)); }
    void SetAsBooleans(int i, bool v) { SetValues(i, TVariant(v)); }
    void SetAsDateTimes(int i, TDateTime v) { SetValues(i, TVariant::DateTime(v)); }

private:
    std::vector<TVariant> values_{TVariant()};
};

class TFDParams {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TFDParam& operator[](int i) { return *items_.at(static_cast<size_t>(i)); }
    const TFDParam& operator[](int i) const { return *items_.at(static_cast<size_t>(i)); }
    TFDParam* FindParam(std::string_view name) const;
    TFDParam& ParamByName(std::string_view name) const;   // raises "Parameter 'X' not found"
    TFDParam& Add(const std::string& name, TFieldType type = ftUnknown);
    void Clear() { items_.clear(); }
    // The number of array rows of every parameter.
    int ArraySize() const { return items_.empty() ? 1 : items_.front()->ArraySize(); }
    void SetArraySize(int n);
    // Rebuilds the list for the statement's parameter names, keeping the settings and values of
    // names that stay.
    void Reconcile(const std::vector<std::string>& names);

private:
    std::vector<std::unique_ptr<TFDParam>> items_;
};

struct TFDUpdateOptions {
    std::string UpdateTableName;    // empty: the table of the first column that comes from a table
    std::string KeyFields;          // "A;B"; empty: the table's primary key
    TUpdateMode UpdateMode = upWhereKeyOnly;
    bool ReadOnly = false;
    bool EnableInsert = true;
    bool EnableUpdate = true;
    bool EnableDelete = true;
    bool RefreshAfterInsert = true; // read back the stored row (generated key, defaults)
};

class TFDCommand : public TFDConnectionClient {
public:
    explicit TFDCommand(TFDConnection* connection = nullptr);
    ~TFDCommand() override;

    std::string Name;

    TFDConnection* Connection() const { return connection_; }
    void SetConnection(TFDConnection* connection);
    const std::string& CommandText() const { return sql_; }
    void SetCommandText(const std::string& sql);
    TFDParams& Params() { return params_; }
    TFDParam& ParamByName(std::string_view name) { return params_.ParamByName(name); }

    void Prepare();
    void Unprepare();
    bool Prepared() const { return statement_ != nullptr || odbcStatement_ != nullptr; }
    // Runs the statement: once, or for `times` array rows from `offset` (0: every row of
    // Params.ArraySize) in one transaction (a savepoint inside the caller's transaction). A
    // failing row undoes the whole array and raises the engine's error naming the row.
    void Execute(int times = 0, int offset = 0);
    int RowsAffected() const { return rowsAffected_; }
    // The statement with its macros expanded for the connection's kind of database.
    std::string SQLText() const;

    void ConnectionClosing() override { Unprepare(); }
    void ConnectionDestroyed() override;

private:
    friend class TFDQuery;
    void ExecuteODBC(int rows, int times, int offset);
    // Raises when the statement has more markers than the command has values for.
    void CheckEveryMarkerBound(int markers) const;
    TFDConnection* connection_ = nullptr;
    std::string sql_;
    TFDParams params_;
    std::unique_ptr<TSQLiteStatement> statement_;
    std::unique_ptr<TODBCStatement> odbcStatement_;
    int paramCount_ = 0;
    std::vector<TVariant> literals_;
    int rowsAffected_ = 0;
};

class TFDQuery : public TDataSet, public TFDConnectionClient {
public:
    using TUpdateErrorEvent = std::function<void(TDataSet&, EFDException&, TUpdateKind, TFDErrorAction&)>;

    explicit TFDQuery(TFDConnection* connection = nullptr);
    ~TFDQuery() override;

    TFDConnection* Connection() const { return connection_; }
    void SetConnection(TFDConnection* connection);
    const std::string& SQL() const { return sql_; }
    void SetSQL(const std::string& sql);
    void SQLAdd(const std::string& line);   // appends a line
    void SQLClear() { SetSQL(std::string()); }
    TFDParams& Params() { return params_; }
    TFDParam& ParamByName(std::string_view name) { return params_.ParamByName(name); }

    void Prepare();
    void Unprepare();
    bool Prepared() const;
    // Runs a statement that returns no rows (also an array of parameter rows, see TFDCommand).
    void ExecSQL();
    void Execute(int times = 0, int offset = 0);
    int RowsAffected() const { return rowsAffected_; }
    void FetchAll() {}              // every row is fetched on opening
    std::string Text() const;       // the statement expanded for the connection

    TFDUpdateOptions& UpdateOptions() { return updateOptions_; }
    bool CachedUpdates = false;
    // Writes the change log; rows that fail go to OnUpdateError; with more than maxErrors
    // failures (-1: no limit) everything is rolled back. Result: the number of failed rows.
    int ApplyUpdates(int maxErrors = -1);
    TUpdateErrorEvent OnUpdateError;

    void ConnectionClosing() override;
    void ConnectionDestroyed() override;

    // The update table and its columns as the query found them (for providers).
    std::string UpdateTableName() const;
    bool CanModify() const override { return TDataSet::CanModify() && !updateOptions_.ReadOnly; }

protected:
    void InternalOpen() override;
    void InternalClose() override;
    void InternalRefresh() override;
    void InternalApplyPost(int record, bool inserting, std::vector<TVariant>& buffer) override;
    void InternalApplyDelete(int record) override;
    bool FieldTypeMatches(const TField& field, const TFieldDef& def) const override;
    bool KeepsChangeLog() const override { return CachedUpdates; }

private:
    friend class TDataSetProvider;
    void Fetch(bool describe);
    void FetchODBC(bool describe, bool wasPrepared);

    TFDConnection* connection_ = nullptr;
    TFDCommand command_;
    std::string sql_;
    TFDParams& params_;
    int rowsAffected_ = 0;
    TFDUpdateOptions updateOptions_;
};

// Feeds a client dataset from a query and writes the client dataset's changes back to the
// query's update table.
class TDataSetProvider : public TClientDataProvider {
public:
    explicit TDataSetProvider(TFDQuery* dataSet = nullptr) : DataSet(dataSet) {}
    TFDQuery* DataSet;
    TUpdateMode UpdateMode = upWhereAll;

    void Fetch(TClientDataSet& target) override;
    int ApplyUpdates(TClientDataSet& source, int maxErrors) override;
};
