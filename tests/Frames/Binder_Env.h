#pragma once
// A program environment for the setting binders: the settings tests' temporary configuration
// and project folder, a page widget for the controls, the progress logger recording its lines,
// scripted dialogs, and on demand a borehole module on a small SQLite file with the tables the
// list items read.

#include "tests/settings/Settings_Env.h"

#include "Frames/ui/Menu_Manager.h"
#include "database/VnDmF.h"
#include "platform/DialogScript.h"
#include "platform/FDConnection.h"
#include "settings/Logger.h"
#include "settings/ui/Devavu.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class TLine_Logger : public TConsoleLogger {
public:
    using ILogger::Add;
    void Add(const std::string& Value) override { Lines.push_back(Value); }
    std::vector<std::string> Lines;
};

class Binder_Env : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Set_Current_Logger(&log);
        page = std::make_unique<QWidget>();
        page->resize(400, 300);
    }
    void TearDown() override
    {
        manager.reset();
        page.reset();
        dm.reset();
        Set_Current_Logger(nullptr);
        Free_Devavu();
        Settings_Env::TearDown();
    }

    // The stored text of the key in the project file, or "<missing>".
    std::string Stored(const std::string& Section, const std::string& Key)
    {
        return proj->Ini()->ValueExists(Section, Key) ? proj->Ini()->ReadString(Section, Key, "") : "<missing>";
    }

    // A borehole module connected to a file with the fault, type and Location tables.
    void Open_Module(const std::string& Sql)
    {
        const std::string db = project_folder + "Wells.sqlite";
        {
            TFDConnection c;
            c.Params().SetDriverID("SQLite");
            c.Params().SetDatabase(db);
            c.ExecSQL("CREATE TABLE Fault (Name TEXT, Is2D INTEGER, Enabled INTEGER);"
                      "CREATE TABLE IntervalType (IntervalTypeId INTEGER PRIMARY KEY, Name TEXT, SortOrder INTEGER);"
                      "CREATE TABLE LithType (LithTypeId INTEGER PRIMARY KEY, Name TEXT, GValue REAL);"
                      "CREATE TABLE StratType (StratTypeId INTEGER PRIMARY KEY, Name TEXT, GValue REAL);"
                      "CREATE TABLE Location (BhId INTEGER PRIMARY KEY, Name TEXT, Enabled INTEGER);" + Sql);
        }
        dm = std::make_unique<Tdmf>();
        // Only the connection is wanted, not the project's units.
        dm->dmConnection.AfterConnect = nullptr;
        dm->dmConnection.Params().SetDriverID("SQLite");
        dm->dmConnection.Params().SetDatabase(db);
        dm->dmConnection.Open();
    }

    TMenu_Manager& Manager(TScript_List* lines)
    {
        manager = std::make_unique<TMenu_Manager>(lines);
        return *manager;
    }

    TLine_Logger log;
    std::unique_ptr<QWidget> page;
    std::unique_ptr<TMenu_Manager> manager;
    std::unique_ptr<Tdmf> dm;
};
