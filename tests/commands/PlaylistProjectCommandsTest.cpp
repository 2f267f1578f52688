// The project commands of playlists run through the executor: text replacement over a datasheet
// list of files and the tab scan, the project dimensions into the open project and its
// database's subsite table, and the project units from the item lines (round trip included),
// with the main window told only outside batch mode.

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "commands/Menu_Settings.h"
#include "commands/Playlist_Items.h"
#include "commands/Playlist_Project_Commands.h"
#include "core/UObserver.h"
#include "core/VnUnits.h"
#include "tests/database/DbTestEnv.h"
#include "database/Db_Dataf.h"
#include "database/VnDmF.h"
#include "settings/DimSet.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "tests/commands/Output_Test_Env.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Swaps the global command registry for one that holds only the playlist project commands, so a
// command number in Run can reach nothing else.
class Playlist_Project_Commands_Run : public Output_Env {
protected:
    void SetUp() override
    {
        // The base environment is set up first and taken down last. The old registry is kept in a
        // member in between, as it must go back even though the tests themselves never touch it.
        Output_Env::SetUp();
        saved_registry = Set_Command_Registry(TCommand_Registry());
        Playlist_Project_Commands::Register_Commands(Command_Registry());
    }
    void TearDown() override
    {
        Set_Command_Registry(std::move(saved_registry));
        Output_Env::TearDown();
    }
    // Each call uses a fresh compiler object, so a test can run the same command several times and
    // only the settings, the project and the sheet carry over. The result is false when the
    // command fails.
    bool Run(int Command, TSuperGrid* Grid = nullptr)
    {
        TMaster_Compiler run;
        run.Command = Command;
        run.SuperGrid = Grid;
        return run.Process();
    }
    // Item content lines into the settings, as the runner writes them before the command.
    static void Write_Lines(const std::vector<std::string>& Lines)
    {
        // The value is all that follows the key, inner spaces included: "SUBSITE_DIMENSIONS NAME
        // Lost Pit" stores "Lost Pit" under NAME.
        for (const std::string& line : Lines) {
            std::string section, key, value;
            Parse_Define_Line(line, section, key, value);
            Write_Opt_String(nullptr, section, key, value);
        }
    }

    // A project database made from the master dictionary, in the project folder.
    std::string Make_Database()
    {
        const std::string db = project_folder + "Wells.sqlite";
        auto dict_log = std::make_shared<TRecordingLogger>();
        TdmDict dict;
        // The dictionary reads the master tables from the source folder but gets a temporary
        // folder of its own for the rest.
        dict.Configure(std::string(VN_TABLES_DIR) + "/", tmp.file("dict") + "/", dict_log);
        dict.OpenDictionary(std::string(VN_TABLES_DIR) + "/", nullptr, false, false);
        std::string script;
        // The dictionary only writes the statements that create the tables; the connection below
        // runs them and so makes the database file.
        dict.CreateNewDatabaseScript("Wells", script, mkSQLite);
        TFDConnection c;
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(db);
        // An ASSERT macro returns without a value and would not compile in a function that returns
        // a string, so EXPECT is used here.
        EXPECT_TRUE(dict.ExecuteDDLScript(c, script, true));
        dict.CloseDictionary();
        return db;
    }

    TCommand_Registry saved_registry;
};

// ---------------------------------------------------------------- REPLACE_TEXT and SCANTEXT

TEST_F(Playlist_Project_Commands_Run, ReplaceTextWritesEveryRowsLinesIntoOneFile)
{
    // This file is listed in the sheet by its bare name and must be found in the project folder;
    // the next one is listed by its full path.
    Write_Bytes(project_folder + "a.txt", "Alpha beta\r\nGAMMA alpha\r\n");
    // The line ends with a bare line feed here and with CR LF in the output, while the tab inside
    // it must come through unchanged.
    const std::string b = Write_Source("b.txt", "keep\tthis\n");
    // Column 2 is the first value of each row given to Fill, so a row reads as file, find,
    // replacement, find, replacement in columns 2 to 6.
    Write_Opt_Int(nullptr, "REPLACE_TEXT", "INPUT_FILE_COL", 2);
    Write_Opt_Int(nullptr, "REPLACE_TEXT", "T1_COL", 3);
    Write_Opt_Int(nullptr, "REPLACE_TEXT", "R1_COL", 4);
    Write_Opt_Int(nullptr, "REPLACE_TEXT", "T2_COL", 5);
    Write_Opt_Int(nullptr, "REPLACE_TEXT", "R2_COL", 6);
    // A column of -1 switches the third pair off.
    Write_Opt_Int(nullptr, "REPLACE_TEXT", "T3_COL", -1);
    const std::string out = tmp.file("out.txt");
    Write_Opt_String(nullptr, "REPLACE_TEXT", "OUTPUT_NAME", out);
    TSuperGrid grid;
    Fill(grid, {
                   // A later pair sees the earlier one's result; finds ignore case.
                   {"a.txt", "alpha", "one", "ONE", "two"},
                   // The same file again with its own pairs; an empty replacement is not applied.
                   {"a.txt", "beta", "", "gamma", "g"},
                   {b},
                   // A missing file is reported by the file column and its row skipped.
                   {"missing.txt", "x", "y"},
               });
    ASSERT_TRUE(Run(6, &grid));
    // In row one "Alpha beta" becomes "one beta" by the first pair and "two beta" by the second.
    // In row two "beta" has an empty replacement and stays, while "GAMMA alpha" becomes "g alpha".
    // The rows follow each other in sheet order, and the missing file adds nothing.
    EXPECT_EQ(Read_Bytes(out), "two beta\r\nGAMMA two\r\nAlpha beta\r\ng alpha\r\nkeep\tthis\r\n");
    EXPECT_EQ(Read_Bytes(project_folder + "a.txt"), "Alpha beta\r\nGAMMA alpha\r\n");  // sources unchanged
    const std::string name = Command_Name_Of(6, false);
    // With an empty name the message check below would prove little, so the name is checked first.
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(Logged("Creating grid list for " + name + " ..."));
    EXPECT_TRUE(Logged("missing.txt"));
}

TEST_F(Playlist_Project_Commands_Run, ReplaceTextEmptySheetAndUnwritableOutput)
{
    Write_Opt_Int(nullptr, "REPLACE_TEXT", "INPUT_FILE_COL", 2);
    const std::string out = tmp.file("empty.txt");
    Write_Opt_String(nullptr, "REPLACE_TEXT", "OUTPUT_NAME", out);
    TSuperGrid grid;
    // A sheet without rows is no error: the output file is still created, with nothing in it.
    ASSERT_TRUE(Run(6, &grid));
    ASSERT_TRUE(std::filesystem::exists(out));
    EXPECT_EQ(Read_Bytes(out), "");

    const std::string bad = tmp.file("no-such-folder/out.txt");
    Write_Opt_String(nullptr, "REPLACE_TEXT", "OUTPUT_NAME", bad);
    // The log is emptied so that the error found below must come from this second run.
    log.Lines.clear();
    EXPECT_FALSE(Run(6, &grid));
    EXPECT_FALSE(std::filesystem::exists(bad));
    EXPECT_TRUE(Logged("Error: "));
}

TEST_F(Playlist_Project_Commands_Run, ScanTextReportsTabsPerLine)
{
    struct Case {
        std::string bytes;
        std::vector<std::string> counts;  // the lines between the heading and the total
        int total;
    };
    const Case cases[] = {
        {"a\tb\r\nplain\r\n\t\t\t\r\n", {"Line 1: 1", "Line 3: 3"}, 4},
        {"no tabs\r\nat all\r\n", {"None"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const std::string file = Write_Source("scan.txt", c.bytes);
        Write_Opt_String(nullptr, "SCANTEXT", "INPUT_FILE_NAME", file);
        log.Lines.clear();
        ASSERT_TRUE(Run(879));
        // The line count follows from the case: the text with tabs has three lines, the one
        // without has two.
        std::string expected = "Text File Scan Report\r\nInput File: " + file + "\r\nLine Count: " +
                               (c.total ? "3" : "2") + "\r\n\r\nTab Characters By Line\r\n";
        for (const std::string& l : c.counts) expected += l + "\r\n";
        expected += "\r\nTotal Tab Characters: " + std::to_string(c.total);
        ASSERT_FALSE(log.Lines.empty());
        // The whole report is compared as a single log entry, so splitting it into one message per
        // line would fail here.
        EXPECT_EQ(log.Lines[0], expected);  // one message
    }
    const std::string missing = tmp.file("gone.txt");
    Write_Opt_String(nullptr, "SCANTEXT", "INPUT_FILE_NAME", missing);
    log.Lines.clear();
    EXPECT_FALSE(Run(879));
    EXPECT_TRUE(Logged("Input file does not exist: " + missing));
}

// ---------------------------------------------------------------- 989

TEST_F(Playlist_Project_Commands_Run, RestoredProjectOpensTheSameDatabase)
{
    const std::string db = Make_Database();
    // The one flag drives two settings: it is the login prompt of the connection, and it decides
    // whether EXECUTE_SCRIPTS is stored as off or is missing.
    for (const bool prompt : {false, true}) {
        SCOPED_TRACE(prompt);
        auto dm = std::make_unique<Tdmf>();
        // The connection is only described and never opened here, so the command has to work from
        // its parameters.
        dm->dmConnection.Params().SetDriverID("SQLite");
        dm->dmConnection.Params().SetDatabase(db);
        dm->dmConnection.LoginPrompt = prompt;
        // Off stays off; missing counts as on.
        if (prompt) Project->Ini()->DeleteKey("GENERAL", "EXECUTE_SCRIPTS");
        else Write_Opt_Bool(nullptr, "GENERAL", "EXECUTE_SCRIPTS", false);
        // A custom key is planted to show that the command clears the old project settings instead
        // of adding to them.
        Write_Opt_String(nullptr, "GRIDDING", "CUSTOM", "gone");
        ASSERT_TRUE(Run(989));
        // The first data module is released before the project folder is opened again, so the
        // database found below comes from the stored settings and not from a live connection.
        dm.reset();
        EXPECT_EQ(Project->Ini()->ReadString("GRIDDING", "CUSTOM", "<none>"), "<none>");

        TDBBaseData reopened(project_folder);
        ASSERT_NE(reopened.Conn, nullptr);
        EXPECT_EQ(reopened.Conn->Params().Database(), db);
        // A query on a table from the master dictionary proves that the connection is open and
        // leads to the right kind of database.
        EXPECT_NO_THROW(reopened.Conn->ExecSQLScalar("SELECT COUNT(*) FROM ProjectDesc", {}));
        // The default is the opposite of the expected value, so a missing key cannot pass as a
        // right one.
        EXPECT_EQ(Read_Opt_Bool("GENERAL", "LOGIN_PROMPT", !prompt), prompt);
        // With the flag false the stored off is kept; with it true the key was deleted, and the
        // missing value counts as on.
        EXPECT_EQ(reopened.ExecuteScripts, prompt);
    }
}

// ---------------------------------------------------------------- 931 and 12

struct TRecording_Observer : UObserver::IObserver {
    // Counts the calls and ignores their arguments, because the tests only ask whether and how
    // often the window was told.
    int Notices = 0;
    void UpdateV(void*, TConnectionOperation) override { ++Notices; }
};

TEST_F(Playlist_Project_Commands_Run, DimensionsGoIntoTheProjectAndItsSubsiteTable)
{
    const std::string db = Make_Database();
    auto dm = std::make_unique<Tdmf>();
    dm->dmConnection.Params().SetDriverID("SQLite");
    dm->dmConnection.Params().SetDatabase(db);
    dm->OpenDataBase();
    // The commands find their database through this function, so the test makes sure that it
    // returns the module opened above.
    ASSERT_EQ(Project_Database(), dm.get());

    // The lines the Set Dimensions item holds, made from other dimensions.
    TDimSet wanted;
    wanted.X.Min = 1000.5, wanted.X.Max = 2000, wanted.X.Spacing = 25, wanted.X.Nodes = 41;
    // From -50 to 50 in steps of 2.5 there would be 41 nodes, not 7. The odd value must arrive as
    // it is, which shows that the nodes are not recalculated from the other three.
    wanted.Y.Min = -50, wanted.Y.Max = 50, wanted.Y.Spacing = 2.5, wanted.Y.Nodes = 7;  // no cross-check
    wanted.Z.Min = -300, wanted.Z.Max = 12.25, wanted.Z.Spacing = 1, wanted.Z.Nodes = 313;
    // The project takes the wanted dimensions only to produce the lines and is then given others,
    // so what is found after the run must have come through the settings.
    proj->Assign(wanted);
    const std::vector<std::string> lines = Project_Dimension_Lines();
    TDimSet other;
    proj->Assign(other);
    Write_Lines(lines);
    // A value that is no number stops the item, naming the key; a blank one is the default 0.
    Write_Opt_String(nullptr, "PLAYLIST", "Z_NODES", "not a number");
    log.Lines.clear();
    EXPECT_FALSE(Run(931));
    EXPECT_TRUE(log.Has_Line_Containing("Error: PLAYLIST Z_NODES is \"not a number\", which is not a whole number."));
    // This also replaces the 313 that the item lines had stored, which is why the Z nodes are
    // expected to be 0 further down.
    Write_Opt_String(nullptr, "PLAYLIST", "Z_NODES", "");

    ASSERT_TRUE(Run(931));
    // The numbers have exact binary forms, such as 1000.5 and 12.25, so comparing doubles for
    // equality is sound here.
    const auto same = [](const TDim& a, double mn, double mx, double sp, int n) {
        EXPECT_EQ(a.Min, mn);
        EXPECT_EQ(a.Max, mx);
        EXPECT_EQ(a.Spacing, sp);
        EXPECT_EQ(a.Nodes, n);
    };
    same(proj->X, 1000.5, 2000, 25, 41);
    same(proj->Y, -50, 50, 2.5, 7);
    same(proj->Z, -300, 12.25, 1, 0);
    EXPECT_EQ(proj->SiteName, Full_Project_Subsite);

    // On disk: the "Full Project" row, read by a connection of the test's own.
    TFDConnection c;
    c.Params().SetDriverID("SQLite");
    c.Params().SetDatabase(db);
    const std::string where = " FROM ProjectDesc WHERE ProjName = :n";
    const std::vector<TVariant> name{TVariant(std::string(Full_Project_Subsite))};
    // Exactly one row must carry this name, so the command may not add a second one beside it.
    EXPECT_EQ(c.ExecSQLScalar("SELECT COUNT(*)" + where, name).AsInteger(), 1);
    EXPECT_EQ(c.ExecSQLScalar("SELECT XMin" + where, name).AsFloat(), 1000.5);
    EXPECT_EQ(c.ExecSQLScalar("SELECT YSpacing" + where, name).AsFloat(), 2.5);
    EXPECT_EQ(c.ExecSQLScalar("SELECT ZMax" + where, name).AsFloat(), 12.25);
    EXPECT_EQ(c.ExecSQLScalar("SELECT XNodes" + where, name).AsInteger(), 41);
    dm.reset();
}

TEST_F(Playlist_Project_Commands_Run, DimensionsWithoutADatabaseChangeTheProjectOnly)
{
    // The command takes another path when a database is open, so the test first makes sure that
    // there is none.
    ASSERT_EQ(Project_Database(), nullptr);
    Write_Opt_String(nullptr, "PLAYLIST", "X_MAX", "500");
    ASSERT_TRUE(Run(931));
    EXPECT_EQ(proj->X.Max, 500);
    EXPECT_EQ(proj->X.Min, 0);  // missing keys fall back to 0
    EXPECT_EQ(proj->Y.Nodes, 0);
}

// 933: a stored subsite becomes the project's (dimensions, name, the project value "Dimensions"
// "Subsite") and the main window is told; a missing one is a warning and a failed item that
// changes nothing.
TEST_F(Playlist_Project_Commands_Run, SubsiteItemSelectsAStoredSubsite)
{
    const std::string db = Make_Database();
    auto dm = std::make_unique<Tdmf>();
    dm->dmConnection.Params().SetDriverID("SQLite");
    dm->dmConnection.Params().SetDatabase(db);
    dm->OpenDataBase();
    ASSERT_TRUE(dm->qProjectDesc.Active());
    TDimSet pit;
    // Only three values are set; the rest of the dimensions keep their defaults.
    pit.X.Min = 250, pit.X.Max = 750.5, pit.Z.Min = -20;
    ASSERT_TRUE(pit.AddSubsite(dm->qProjectDesc, "North Pit"));
    // The project starts on the full subsite, so both a refused change and a successful one can be
    // seen in its name.
    ASSERT_TRUE(proj->SetSubsite(dm->qProjectDesc, Full_Project_Subsite));
    int refreshed = 0;
    // The hook captures a local counter by reference, so the previous hook has to be put back
    // before this test ends.
    const TProject_Dimensions_Refresh saved = Set_Project_Dimensions_Refresh([&refreshed] { ++refreshed; });

    // A name that is not in the table must leave both the project and the window as they were,
    // which the next checks confirm.
    Write_Lines({"SUBSITE_DIMENSIONS NAME Lost Pit", "SUBSITE_DIMENSIONS DISABLE_BOREHOLES 0"});
    EXPECT_FALSE(Run(933));
    EXPECT_TRUE(log.Has_Line_Containing("Warning: Playlist subsite was not found: Lost Pit"));
    EXPECT_EQ(proj->SiteName, Full_Project_Subsite);
    EXPECT_EQ(refreshed, 0);

    // The name is found regardless of case, and the project takes the stored spelling "North Pit"
    // and not the one typed in the item.
    Write_Lines({"SUBSITE_DIMENSIONS NAME north pit"});
    EXPECT_TRUE(Run(933));
    EXPECT_EQ(proj->SiteName, "North Pit");
    EXPECT_EQ(proj->X.Min, 250);
    EXPECT_EQ(proj->X.Max, 750.5);
    EXPECT_EQ(proj->Z.Min, -20);
    // The choice is also written to the database as a project value, not only to the project in
    // memory.
    EXPECT_EQ(dm->ReadString("Dimensions", "Subsite", ""), "North Pit");
    EXPECT_EQ(refreshed, 1);
    Set_Project_Dimensions_Refresh(saved);
    dm.reset();
}

TEST_F(Playlist_Project_Commands_Run, UnitsItemLinesPutTheProjectSystemBack)
{
    // Starting from the current fields keeps those that this test does not set.
    TProjectUnitFields u = proj->Unit_Fields();
    u.XYUnits = XY_LCS_Feet;
    u.ZUnits = Linear_Feet;
    u.OutXYUnits = XY_SPC_Feet;
    u.LCSOrigin = {-105.25, 39.5};  // longitude, latitude
    u.UTMDatum = 7;
    u.UTMZone = 13;
    u.SPCZone = 502;
    u.PJParams = "+proj=utm +zone=13 +ellps=GRS80 +units=m +no_defs";
    proj->Set_Unit_Fields(u);
    const std::vector<std::string> lines = Project_Units_Lines();
    // Each field set above gets a different value here, so one that the item lines fail to carry
    // shows up as a mismatch after the run.
    TProjectUnitFields blank = u;
    blank.XYUnits = XY_UTM_Meters, blank.ZUnits = Linear_Meters, blank.OutXYUnits = XY_UTM_Meters;
    blank.LCSOrigin = {0, 0}, blank.UTMDatum = 1, blank.UTMZone = 1, blank.SPCZone = 1, blank.PJParams = "";
    proj->Set_Unit_Fields(blank);
    Write_Lines(lines);

    DNA->Set_Batch_Mode(true);
    TRecording_Observer window;
    proj->Attach(&window);
    ASSERT_TRUE(Run(12));
    // The observer is a local object and must be detached before it goes out of scope, or the
    // project would keep a pointer to it.
    proj->Detach(&window);
    const TProjectUnitFields& now = proj->Unit_Fields();
    EXPECT_EQ(now.XYUnits, XY_LCS_Feet);
    EXPECT_EQ(now.ZUnits, Linear_Feet);
    EXPECT_EQ(now.OutXYUnits, XY_SPC_Feet);
    EXPECT_EQ(now.LCSOrigin.X, -105.25);
    EXPECT_EQ(now.LCSOrigin.Y, 39.5);
    EXPECT_EQ(now.UTMDatum, 7);
    EXPECT_EQ(now.UTMZone, 13);
    EXPECT_EQ(now.SPCZone, 502);
    // The projection text contains spaces, so this also checks that the value survives being split
    // from its section and key.
    EXPECT_EQ(now.PJParams, u.PJParams);
    EXPECT_EQ(window.Notices, 0);  // batch mode leaves the main window alone
}

TEST_F(Playlist_Project_Commands_Run, OutputUnitsByCaptionOrNameAndTheWindowToldOutsideBatchMode)
{
    struct Case {
        std::string text;
        TVN_Units expected;
    };
    // The units can be given by the caption shown to users or by the constant's name in any case.
    const Case cases[] = {
        {Units_Caption(XY_SPC_Meters), XY_SPC_Meters},
        {"xy_lcs_feet", XY_LCS_Feet},
        {"", XY_UTM_Meters},  // the key missing: the fallback
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Erasing the section makes the key truly missing, which a blank value would not.
        if (c.text.empty()) Project->Ini()->EraseSection("PLAYLIST");
        else Write_Opt_String(nullptr, "PLAYLIST", "OUT_XY_UNITS", c.text);
        TProjectUnitFields u = proj->Unit_Fields();
        // Feet in UTM is the expected result of none of the cases, so a command that changed
        // nothing would fail.
        u.OutXYUnits = XY_UTM_Feet;
        proj->Set_Unit_Fields(u);
        TRecording_Observer window;
        proj->Attach(&window);
        ASSERT_TRUE(Run(12));
        proj->Detach(&window);
        EXPECT_EQ(proj->OutXYUnits(), c.expected);
        // One run sends exactly one notice, even though the command puts back several unit fields
        // at once.
        EXPECT_EQ(window.Notices, 1);
    }
}

}  // namespace
