#pragma once
// Helpers of the database tests: a private folder per test, the sqlite3 shell, the shipped
// master dictionary, a project's dictionary and database made from it, and a log that keeps its
// lines.

#include "database/DictData.h"
#include "platform/Dialogs.h"
#include "tests/core/TempFolder.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

inline std::string Master_Folder() { return std::string(VN_TABLES_DIR) + "/"; }
inline std::string Db_Test_Data() { return std::string(VN_TEST_DATA_DIR) + "/database/"; }

struct TShellResult {
    int exitCode = -1;
    std::string out, err;
};

// A program's answer to its arguments (exit code -1 when it did not start or crashed).
inline TShellResult Run_Program(const std::string& program, const QStringList& args, int timeoutMs = 120000)
{
    QProcess p;
    p.start(QString::fromStdString(program), args);
    TShellResult r;
    if (!p.waitForStarted(10000)) return r;
    p.closeWriteChannel();
    p.waitForFinished(timeoutMs);
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

// The sqlite3 program's answer to statements on a database file.
inline TShellResult Sqlite3(const std::string& db, const std::string& sql)
{
    return Run_Program("sqlite3", QStringList{QString::fromStdString(db), QString::fromStdString(sql)}, 60000);
}

// Runs statements with the sqlite3 program; its complaints fail the test.
inline void Shell(const std::string& db, const std::string& sql)
{
    const TShellResult r = Sqlite3(db, sql);
    ASSERT_EQ(r.exitCode, 0) << sql << "\n" << r.err;
    ASSERT_TRUE(r.err.empty()) << sql << "\n" << r.err;
}

// Makes a table again with its CREATE text changed (`from` becomes `to`), keeping its rows, row
// ids and indexes, with the sqlite3 program.
inline void Redefine(const std::string& db, const std::string& table, const std::string& from, const std::string& to)
{
    const TShellResult create = Sqlite3(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = '" + table + "';");
    ASSERT_EQ(create.exitCode, 0) << create.err;
    std::string sql = create.out;
    while (!sql.empty() && (sql.back() == '\n' || sql.back() == '\r')) sql.pop_back();
    const std::size_t at = sql.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << sql;
    sql.replace(at, from.size(), to);
    const TShellResult indexes = Sqlite3(db, "SELECT sql || ';' FROM sqlite_master WHERE type = 'index' AND tbl_name = '" + table +
                                                 "' AND sql IS NOT NULL;");
    ASSERT_EQ(indexes.exitCode, 0) << indexes.err;
    Shell(db, "PRAGMA foreign_keys = OFF; PRAGMA legacy_alter_table = ON; BEGIN; ALTER TABLE \"" + table +
                  "\" RENAME TO drift_old; " + sql + "; INSERT INTO \"" + table + "\" SELECT * FROM drift_old; DROP TABLE drift_old; " +
                  indexes.out + " COMMIT;");
}

// A master dictionary copied into the project's "System/" folder and opened; the folder.
inline std::string Open_Project_Dictionary(TdmDict& dict, const std::string& project, TLoggerRef log,
                                           const std::string& master = Master_Folder(), const std::string& folder = "System/")
{
    dict.Configure(master, project, std::move(log));
    const std::string at = project + folder;
    dict.CopyCdFiles(master, at);
    dict.OpenDictionary(at, nullptr, false, true);
    return at;
}

// A SQLite database made by the open dictionary's creation script; the connection is closed after.
inline ::testing::AssertionResult Make_Project_Database(TdmDict& dict, TFDConnection& conn, const std::string& db)
{
    std::string script;
    dict.CreateNewDatabaseScript("Wells", script, mkSQLite);
    conn.Close();
    conn.Params().Clear();
    conn.Params().SetDriverID("SQLite");
    conn.Params().SetDatabase(db);
    const bool made = dict.ExecuteDDLScript(conn, script, true);
    conn.Close();
    return made ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "the database " << db << " was not made";
}

// Opens the connection on a SQLite database file.
inline void Open_SQLite(TFDConnection& conn, const std::string& db)
{
    conn.Close();
    conn.Params().Clear();
    conn.Params().SetDriverID("SQLite");
    conn.Params().SetDatabase(db);
    conn.Open();
}

// The rows of a dataset whatever its filter.
inline int Unfiltered_Count(TDataSet& ds)
{
    const bool filtered = ds.Filtered();
    ds.SetFiltered(false);
    const int n = ds.RecordCount();
    ds.SetFiltered(filtered);
    return n;
}

// The answer of a save chooser that picks the file.
inline TDialogAnswer Saved_As(const std::string& file)
{
    TDialogAnswer a;
    a.ModalResult = mrOk;
    a.Value = file;
    a.Files = {file};
    return a;
}

class TRecordingLogger : public TNullDictionaryLogger {
public:
    using ILogger::Add;
    void Add(const std::string& line) override { Lines.push_back(line); }
    void Percent(double n, double total) override { LastPercent = total > 0 ? n * 100 / total : -1; }
    bool Has(const std::string& part) const
    {
        for (const auto& l : Lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> Lines;
    double LastPercent = -1;
};
