/*
 * Builds a complete project around one borehole module, so that a test can work on a real SQLite
 * database. The template database is made once per process, and each test gets its own copy of it
 * in a temporary folder. SetUp leaves the module configured but closed: a test first inserts rows
 * through short connections of its own and then calls Open, which reads them. The settings, the
 * project, the logger and the abort flag are reached through globals, so tests in one process must
 * run one after another, and TearDown resets what SetUp has set.
 */
#pragma once
// A borehole module on a fixture project: a project folder with its settings file (path
// increment 1), a project database made from the master dictionary (metric UTM units), the
// progress window, the scripted dialogs and a recording log.

#include "tests/database/DbTestEnv.h"

#include "core/Cancellation.h"
#include "database/VnDmF.h"
#include "platform/DialogScript.h"
#include "settings/ui/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <filesystem>
#include <mutex>

// The database every fixture starts from, made once per run from the master dictionary.
inline const std::string& Template_Project_Database()
{
    // Being static, the folder stays until the process ends, so the template is there for each
    // later copy.
    static TempFolder folder;
    static std::string file;
    static std::once_flag once;
    // If the lambda throws, the once flag stays unset and the next fixture tries again. The lambda
    // needs no captures because the variables it uses are static.
    std::call_once(once, [] {
        auto log = std::make_shared<TRecordingLogger>();
        TdmDict dict;
        dict.Configure(Master_Folder(), folder.dir(), log);
        dict.OpenDictionary(Master_Folder(), nullptr, false, false);
        std::string script;
        dict.CreateNewDatabaseScript("Wells", script, mkSQLite);
        TFDConnection c;
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(folder.dir() + "Wells.sqlite");
        // Throwing here reports the real cause, where a fixture would otherwise fail later on
        // copying a file that is not there.
        if (!dict.ExecuteDDLScript(c, script, true)) throw std::runtime_error("the fixture database was not created");
        dict.CloseDictionary();
        file = folder.dir() + "Wells.sqlite";
    });
    return file;
}

class DmfFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clear_Global_Abort();
        dna = std::make_unique<TDNA>();
        dna->Set_Tables_Folder(std::string(VN_TEST_DATA_DIR) + "/settings/tables/");
        dna->Set_Config_Folder(tmp.dir() + "config");
        dna->Set_User_Root_Folder(tmp.dir() + "data");
        // The global only borrows the object and dna owns it, as proj does for Project below.
        // TearDown sets both globals back to null.
        DNA = dna.get();
        dna->Set_Global_INI();
        Write_Opt_Bool(nullptr, "SYS", "WARNINGS_INTERRUPT", false);
        folder = tmp.dir() + "data/Wells/";
        std::filesystem::create_directories(folder + "System");
        // The settings file has to be there before Open_Settings reads the folder. The spacing of
        // 1 is the path increment that the tests of the limits count on.
        Write_Bytes(folder + "System/Project.ini", "[WORM]\nAUTOMATIC=0\nMANUAL_SPACING=1\n");
        proj = std::make_unique<TProjectData>();
        Project = proj.get();
        proj->Open_Settings(folder);
        Create_Devavu(std::string(VN_TEST_DATA_DIR) + "/settings/tables/rock.err", tmp.dir() + "config/Vantrel_Log.txt");
        Set_Current_Logger(&log);

        db = folder + "Wells.sqlite";
        // A fresh copy for each test keeps its rows and ids apart from those of other tests, so
        // the first borehole added gets the id 1.
        std::filesystem::copy_file(Template_Project_Database(), db);
        Sql("INSERT INTO ProjectInfo (Item, Category, Value) VALUES ('Coordinate Type', 'DBUnits', 'XY_UTM_Meters'), "
            "('Z Units', 'DBUnits', 'Linear_Meters'), ('Output Units', 'Units', 'XY_UTM_Meters')");
        dm = std::make_unique<Tdmf>();
        dm->dmConnection.Params().SetDriverID("SQLite");
        dm->dmConnection.Params().SetDatabase(db);
    }
    void TearDown() override
    {
        // The module goes first, because closing its database still stores the project's subsite
        // and may log, so Project, DNA and the logger must still be set.
        dm.reset();
        Set_Current_Logger(nullptr);
        Free_Devavu();
        Project = nullptr;
        DNA = nullptr;
        Clear_Global_Abort();
    }

    // Statements on the fixture database through a connection of the test's own.
    void Sql(const std::string& statements)
    {
        TFDConnection c;
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(db);
        // One call may hold several statements separated by semicolons. The connection closes at
        // the end of the function, so the module sees the result as committed data.
        c.ExecSQL(statements);
    }
    TVariant Scalar(const std::string& sql, const std::vector<TVariant>& params = {})
    {
        TFDConnection c;
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(db);
        return c.ExecSQLScalar(sql, params);
    }
    int Count(const std::string& sql) { return Scalar(sql).AsInteger(); }

    // A borehole row; CollarElevation null when ce is below -1e26.
    int AddBorehole(const std::string& name, double e, double n, double elev, double td, double ce = -1e27, bool enabled = true)
    {
        TFDConnection c;
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(db);
        // The default ce of -1e27 is below the -1e26 limit, so a borehole has no CollarElevation
        // unless the caller gives one.
        c.ExecSQL("INSERT INTO Location (Name, Easting, Northing, Elevation, TotalDepth, CollarElevation, Enabled) VALUES (:n, :e, :no, :el, :td, :ce, :en)",
                  {TVariant(name), TVariant(e), TVariant(n), TVariant(elev), TVariant(td), ce < -1e26 ? TVariant() : TVariant(ce), TVariant(enabled)});
        // The id is asked for on the connection that did the insert, because SQLite keeps the last
        // row id per connection. This is why the function does not go through Sql.
        return static_cast<int>(c.GetLastAutoGenValue());
    }
    // Azimuth is in degrees from north and inclination is negative downwards, so -90 is a vertical
    // hole.
    void AddSurvey(int bhId, double depth, double azimuth, double inclination)
    {
        TFDConnection c;
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(db);
        c.ExecSQL("INSERT INTO Orientation (BhId, Depth, Azimuth, Inclination) VALUES (:b, :d, :a, :i)",
                  {TVariant(bhId), TVariant(depth), TVariant(azimuth), TVariant(inclination)});
    }
    void Open() { dm->OpenDataBase(); }
    // The project's unit fields as a test needs them, without storing or checking them.
    void Set_Units(TVN_Units z, TVN_Units xy, TVN_Units outXY)
    {
        // The fields are copied, changed and put back as a whole, so the unit fields not named
        // here keep their values.
        TProjectUnitFields u = proj->Unit_Fields();
        u.ZUnits = z;
        u.XYUnits = xy;
        u.OutXYUnits = outXY;
        proj->Set_Unit_Fields(u);
    }

    // Members are destroyed in reverse order, so the temporary folder, declared first, outlives
    // the objects that use files in it.
    TempFolder tmp;
    std::unique_ptr<TDNA> dna;
    std::unique_ptr<TProjectData> proj;
    std::string folder, db;
    TRecordingLogger log;
    TScriptedDialogs dialogs;
    std::unique_ptr<Tdmf> dm;
};
