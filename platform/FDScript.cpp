/*
 * Splits the SQL scripts into single statements and either checks their text or runs them in order
 * on the connection. Both passes reset the shared error count, first error and progress counters,
 * so these describe the latest pass. Messages go through one optional callback, and a pass
 * succeeds when it counted no errors.
 */
#include "platform/FDScript.h"

#include "platform/SQLPreprocessor.h"

void TFDScript::Put(const std::string& text, TFDScriptOutputKind kind)
{
    if (OnConsolePut) OnConsolePut(*this, text, kind);
}

std::vector<std::string> TFDScript::Statements() const
{
    // With no connection assigned the text is split as SQLite, so validation needs no database.
    const TFDRDBMSKind kind = Connection ? Connection->RDBMSKind() : mkSQLite;
    std::vector<std::string> all;
    for (const auto& script : SQLScripts)
        for (auto& s : SplitSQLStatements(script, kind)) all.push_back(std::move(s));
    return all;
}

bool TFDScript::ValidateAll()
{
    totalErrors_ = 0;
    firstError_.clear();
    const auto statements = Statements();
    size_ = static_cast<int>(statements.size());
    done_ = 0;
    for (const auto& s : statements) {
        const std::string problem = CheckSQLStatement(s);
        if (!problem.empty()) {
            ++totalErrors_;
            if (firstError_.empty()) firstError_ = problem + " in: " + s;
            Put("Error: " + problem + " in: " + s, soError);
        }
    }
    return totalErrors_ == 0;
}

bool TFDScript::ExecuteAll()
{
    if (!Connection) throw EFDException("Script: no connection");
    totalErrors_ = 0;
    firstError_.clear();
    done_ = 0;
    const auto statements = Statements();
    size_ = static_cast<int>(statements.size());
    Connection->CheckConnected();
    if (ScriptOptions.InTransaction) Connection->StartTransaction();
    try {
        for (const auto& s : statements) {
            if (ScriptOptions.EchoCommands) Put(s, soCommand);
            try {
                Connection->ExecSQL(s);
            } catch (const EFDException& e) {
                // An engine error is counted and the loop goes on unless BreakOnError is set;
                // other exception types reach the outer handler.
                ++totalErrors_;
                if (firstError_.empty()) firstError_ = e.Message();
                Put(e.Message(), soError);
                if (ScriptOptions.BreakOnError) {
                    // The failing statement counts as done: a break at the third of five leaves
                    // done_ at 3.
                    ++done_;
                    if (OnProgress) OnProgress(*this);
                    break;
                }
            }
            ++done_;
            if (OnProgress) OnProgress(*this);
        }
    } catch (...) {
        if (ScriptOptions.InTransaction && Connection->InTransaction()) Connection->Rollback();
        throw;
    }
    if (ScriptOptions.InTransaction && Connection->InTransaction()) {
        // A single error rolls back the open transaction, even when later statements succeeded.
        if (totalErrors_ == 0) Connection->Commit();
        else Connection->Rollback();
    }
    Put(std::to_string(done_) + " statement(s) run, " + std::to_string(totalErrors_) + " error(s)", soInfo);
    return totalErrors_ == 0;
}
