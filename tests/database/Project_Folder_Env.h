/*
 * Sets up a working program environment in a temporary folder, so that tests can switch between
 * project folders and check what is open afterwards. SetUp creates the settings, project,
 * dictionary, database module and opener in that order and publishes them through the program's
 * global pointers; TearDown unregisters them before they are destroyed. A test makes its folders
 * with Example_Copy, changes the project and compares the outcome with Expect_Open. Along the way
 * it can inject a failure before the connection opens, count connections and search the collected
 * dialog and log lines.
 */
#pragma once
// A project folder change on a real borehole module and dictionary module: the program's
// tables, a user root folder, the progress window, a recording log, the scripted dialog
// service's log sink and copies of the bundled example project as fixtures.

#include "tests/database/DbTestEnv.h"

#include "core/Cancellation.h"
#include "core/File_Paths.h"
#include "database/ProjectOpener.h"
#include "database/VnDmF.h"
#include "platform/Dialogs.h"
#include "settings/ui/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <filesystem>
#include <functional>

// Ends with a slash because callers append file names directly.
inline std::string Example_Folder() { return std::string(VN_TABLES_DIR) + "/../examples/Example_Project/"; }

// The module's opener with a failure that a test injects before the connection opens.
class TInjectingOpener : public TDmfProjectOpener {
public:
    using TDmfProjectOpener::TDmfProjectOpener;
    void Connect() override
    {
        // An exception thrown by the callback leaves before the base Connect is reached, so the
        // connection stays unopened. With no callback set, the opener behaves like its base class.
        if (Before_Connect) Before_Connect();
        TDmfProjectOpener::Connect();
    }
    std::function<void()> Before_Connect;
};

class TConnectionCounter : public UObserver::IObserver {
public:
    void UpdateV(void*, TConnectionOperation op) override
    {
        // Other connection operations are ignored, so the count rises by one for each completed
        // connect.
        if (op == coConnected) ++Connected;
    }
    int Connected = 0;
};

class FolderChange : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The abort flag outlives a test, so it is cleared here and again in TearDown; a cancelled
        // run would otherwise carry over into the next test.
        Clear_Global_Abort();
        std::filesystem::create_directories(tmp.dir() + "data");
        dna = std::make_unique<TDNA>();
        // The shipped tables: defaults files, error table and the master dictionary.
        dna->Set_Tables_Folder(Master_Folder());
        dna->Set_Config_Folder(tmp.dir() + "config");
        dna->Set_User_Root_Folder(tmp.dir() + "data");
        DNA = dna.get();
        dna->Set_Global_INI();
        Write_Opt_Bool(nullptr, "SYS", "WARNINGS_INTERRUPT", false);
        proj = std::make_unique<TProjectData>();
        Project = proj.get();
        Create_Devavu(Master_Folder() + "rock.err", tmp.dir() + "config/Vantrel_Log.txt");
        Set_Current_Logger(&log);
        dict.Configure(Master_Folder(), tmp.dir() + "data/", Borrowed_Logger(&log));
        dmDict = &dict;
        dm = std::make_unique<Tdmf>();
        // Records the request to terminate in a flag, so the test can go on and check it.
        dm->Hooks.TerminateApplication = [this] { terminated = true; };
        opener = std::make_unique<TInjectingOpener>(*dm);
        // The global opener is a plain pointer to an object this fixture owns. TearDown therefore
        // clears it before resetting opener, and detaches counter before dm goes.
        Set_Project_Opener(opener.get());
        dm->Attach(&counter);
        Set_Dialog_Log_Sink([this](TMsgDlgType, const std::string& line) { dialogLines.push_back(line); });
        // Opening a project makes its folder the current directory. TearDown goes back to this
        // one, so the temporary folder is no longer in use when it is removed.
        startDir = std::filesystem::current_path().string();
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::current_path(startDir, ec);
        Set_Dialog_Log_Sink(nullptr);
        dna->Set_Batch_Mode(false);
        dm->Detach(&counter);
        Set_Project_Opener(nullptr);
        opener.reset();
        dm.reset();
        dmDict = nullptr;
        dict.CloseDictionary();
        Set_Current_Logger(nullptr);
        Free_Devavu();
        Project = nullptr;
        DNA = nullptr;
        Clear_Global_Abort();
    }

    // A copy of the bundled example project under the user's root folder as Name, its database
    // made from the master dictionary and filled from the example's statements.
    std::string Example_Copy(const std::string& name, int version = 45)
    {
        const std::string folder = tmp.dir() + "data/" + name + "/";
        std::filesystem::create_directories(folder + "System");
        std::filesystem::copy_file(Example_Folder() + "System/Project.ini", folder + "System/Project.ini");
        // A second dictionary object builds the database, which leaves the fixture's own dict
        // closed and its log free of these messages.
        TdmDict master;
        master.Configure(Master_Folder(), tmp.dir() + "data/", std::make_shared<TRecordingLogger>());
        master.OpenDictionary(Master_Folder(), nullptr, false, false);
        std::string script;
        master.CreateNewDatabaseScript(name, script, mkSQLite);
        TFDConnection c;
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(folder + name + ".sqlite");
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns a string.
        EXPECT_TRUE(master.ExecuteDDLScript(c, script, true));
        master.CloseDictionary();
        // The example's statements insert rows, so they need the tables created by the script
        // above.
        c.ExecSQL(Read_Bytes(Example_Folder() + "Example_Project_Data.sql"));
        // Another number marks the copy as a different database version: 44 stores the text "44"
        // in the Version row.
        if (version != 45)
            c.ExecSQL("UPDATE ProjectInfo SET Value = :v WHERE Category = 'General' AND Item = 'Version'",
                      {TVariant(std::to_string(version))});
        c.Close();
        return folder;
    }
    void Sql_On(const std::string& file, const std::string& sql)
    {
        TFDConnection c;
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(file);
        c.ExecSQL(sql);
    }
    int Sql_Scalar(const std::string& file, const std::string& sql)
    {
        TFDConnection c;
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(file);
        return c.ExecSQLScalar(sql).AsInteger();
    }
    std::string Database_Of_Connection() { return dm->dmConnection.Params().Database(); }
    bool Dialog_Asked(const std::string& part) const
    {
        for (const auto& l : dialogLines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    bool Run_Log_Has(const std::string& part) const
    {
        // A message counts as logged if it reached either the log file on disk or the recording
        // logger.
        return Read_Bytes(tmp.dir() + "config/Vantrel_Log.txt").find(part) != std::string::npos ||
               log.Has(part);
    }
    // The previous project is the open one: its folder, settings file, dictionary and database.
    void Expect_Open(const std::string& folder)
    {
        EXPECT_EQ(proj->Folder(), folder);
        // Fatal, because the next line dereferences the settings file.
        ASSERT_NE(proj->Ini(), nullptr);
        EXPECT_EQ(proj->Ini()->FileName(), folder + "System/Project.ini");
        EXPECT_EQ(dict.CurrentPath(), folder + "System/");
        EXPECT_TRUE(dm->dmConnection.Connected());
        EXPECT_EQ(Database_Of_Connection(), folder + TProjectData::FolderName(folder) + ".sqlite");
        // current_path returns no trailing separator, so one is added to match the folder's form.
        EXPECT_EQ(std::filesystem::current_path().string() + "/", folder);
    }

    // Declared first and so destroyed last, after the objects that work with files in this folder.
    TempFolder tmp;
    std::unique_ptr<TDNA> dna;
    std::unique_ptr<TProjectData> proj;
    TRecordingLogger log;
    TdmDict dict;
    std::unique_ptr<Tdmf> dm;
    std::unique_ptr<TInjectingOpener> opener;
    TConnectionCounter counter;
    std::vector<std::string> dialogLines;
    std::string startDir;
    bool terminated = false;
};

