/*
 * Makes one project database per test run and gives each fault test a private copy of it to
 * change. The template is built on the first request from the dictionary's SQLite script; SetUp
 * copies it, opens the connection on the copy and builds the fault object on that connection.
 * TearDown releases these in the reverse order, before the base fixture cleans up.
 */
#pragma once
// Fault tests on a fixture project database made from the master dictionary, with the
// project's Z range -100 ... 50.

#include "Model_Test_Support.h"
#include "database/DictData.h"
#include "gridding/Faults.h"
#include "platform/FDConnection.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>

class TQuiet_Dictionary_Log : public TNullDictionaryLogger {};

// A project database made once from the master dictionary; each test works on a copy.
inline const std::string& Fault_Template_Database()
{
    static TempFolder folder;
    static std::string file;
    static std::once_flag once;
    // Later calls skip the build and return the stored path. If the build throws, the flag stays
    // unset and the next test tries again.
    std::call_once(once, [] {
        auto log = std::make_shared<TQuiet_Dictionary_Log>();
        TdmDict dict;
        dict.Configure(std::string(VN_TABLES_DIR) + "/", folder.dir(), log);
        dict.OpenDictionary(std::string(VN_TABLES_DIR) + "/", nullptr, false, false);
        std::string script;
        dict.CreateNewDatabaseScript("Wells", script, mkSQLite);
        TFDConnection c;
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(folder.dir() + "Wells.sqlite");
        if (!dict.ExecuteDDLScript(c, script, true)) throw std::runtime_error("the fixture database was not created");
        dict.CloseDictionary();
        file = folder.dir() + "Wells.sqlite";
    });
    return file;
}

class FaultsDb : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
        Project->Z.Min = -100;
        Project->Z.Max = 50;
        db = tmp.file("Wells.sqlite");
        std::filesystem::copy_file(Fault_Template_Database(), db);
        conn.Params().SetDriverID("SQLite");
        conn.Params().SetDatabase(db);
        conn.LoginPrompt = false;
        conn.Open();
        faults = std::make_unique<TFaults>(&conn);
    }
    void TearDown() override
    {
        // The fault object was given a pointer to the connection, so it goes before the connection
        // closes.
        faults.reset();
        conn.Close();
        Settings_Env::TearDown();
    }
    int New_Fault(const std::string& name, bool is2d, const std::string& group = "")
    {
        TFault_Properties f;
        if (is2d)
            f.SetDefaults2D();
        else
            f.SetDefaults3D();
        f.Name = name;
        const int id = faults->Start_New_Fault(f);
        // The group is set by SQL on the row just inserted; an empty group leaves the row as
        // Start_New_Fault wrote it.
        if (!group.empty())
            conn.ExecSQL("UPDATE Fault SET FaultGroup = :g WHERE FaultId = :i", {TVariant(group), TVariant(id)});
        return id;
    }
    int Count(const std::string& sql) { return conn.ExecSQLScalar(sql).AsInteger(); }

    TRecording_Logger log;
    std::string db;
    TFDConnection conn;
    std::unique_ptr<TFaults> faults;
};

