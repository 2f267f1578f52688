#pragma once
// The statements a module's connection hands to the engine (macros expanded, parameters as
// numbered markers), collected on every connect, so that a test can have the sqlite3 program
// prepare each one on the test's database.

#include "tests/database/DbTestEnv.h"

#include "platform/FDConnection.h"

#include <sqlite3.h>

#include <set>
#include <string>

class TSqlTrace {
public:
    // Follows the connection through reconnects; the connection must outlive the trace's use.
    void Follow(TFDConnection& c)
    {
        auto previous = c.AfterConnect;
        c.AfterConnect = [this, previous](TFDConnection& conn) {
            if (previous) previous(conn);
            Install(conn);
        };
        if (c.Connected()) Install(c);
    }

    // The sqlite3 program's complaints about the collected statements (empty when it prepares
    // every one), each explained without being run.
    std::string Problems(const std::string& db) const
    {
        std::string script;
        for (const std::string& s : Statements) script += "EXPLAIN " + s + ";\n";
        if (script.empty()) return std::string();
        const TShellResult r = Sqlite3(db, script);
        if (r.exitCode < 0) return "sqlite3 did not run";
        return r.err;
    }

    std::set<std::string> Statements;

private:
    void Install(TFDConnection& c)
    {
        if (!c.SQLiteHandle()) return;
        sqlite3_trace_v2(c.SQLiteHandle(), SQLITE_TRACE_STMT, &TSqlTrace::Callback, this);
    }
    static int Callback(unsigned, void* self, void* stmt, void*)
    {
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt));
        if (!sql) return 0;
        std::string s(sql);
        while (!s.empty() && (s.back() == ';' || s.back() == ' ' || s.back() == '\n' || s.back() == '\r')) s.pop_back();
        if (!s.empty() && s.rfind("--", 0) != 0) static_cast<TSqlTrace*>(self)->Statements.insert(s);
        return 0;
    }
};
