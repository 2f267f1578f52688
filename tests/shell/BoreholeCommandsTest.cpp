// The Borehole Manager's commands the executor runs, with the main window open on the example
// project: 458 moves the list to the enabled borehole nearest the stored point; 817 sets symbols
// from a well-status field (read back with the sqlite3 tool); both report themselves without the
// frame's hooks; the launcher's 110 copies the current borehole.

#include "tests/shell/Borehole_Manager_Env.h"
#include "database/Borehole_Records.h"
#include "database/DictData.h"

#include "boreholes/ui/BM.h"
#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Launch_Command.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "commands/ui/History_Frame.h"
#include "compilers/manager/Borehole_Manager_Commands.h"
#include "platform/Dialogs.h"
#include "settings/ui/App_Windows.h"
#include "shell/ui/Program_Start.h"
#include "shell/ui/VNmain.h"
#include "tests/common/Outside_Tools.h"
#include "tests/core/DialogRecorder.h"

#include <QDockWidget>
#include <QProcess>

#include <algorithm>
#include <filesystem>

namespace {

class Borehole_Commands : public Borehole_Manager_Env {
protected:
    Borehole_Commands() : Borehole_Manager_Env(true) {}
    bool Run(int Command)
    {
        Set_Dialog_Batch_Mode(true);
        TMaster_Compiler run;
        run.Command = Command;
        const bool ok = run.Process();
        Set_Dialog_Batch_Mode(false);
        return ok;
    }
    bool Logged(const std::string& Line) const
    {
        const std::vector<std::string> lines = vn->History->Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(Line) != std::string::npos; });
    }
    // A WELLSTATUS column holding the terms, the symbols reset, and the settings of command 817.
    void Prepare_Symbol_Update(bool Use_Defaults, bool Keep_When_Not_Found, int Include)
    {
        if (!dm->qLocData.FindField("WELLSTATUS")) dm->dmConnection.ExecSQL("ALTER TABLE Location ADD COLUMN WELLSTATUS VARCHAR(20)");
        dm->dmConnection.ExecSQL("UPDATE Location SET GEIcon = 0, SymbolTypeId = 0, Color = 0, Enabled = (Name <> 'EX-3'), "
                                 "WELLSTATUS = CASE Name WHEN 'EX-1' THEN 'oil' WHEN 'EX-2' THEN 'No Such Term' ELSE 'OIL' END");
        dm->qLocData.Close();
        dm->qLocData.Open();
        Write_Opt_String(nullptr, "WELLSTATUS", "IN_FIELD_NAME", " WELLSTATUS ");
        Write_Opt_Bool(nullptr, "WELLSTATUS", "UPDATE_RASTER", true);
        Write_Opt_Bool(nullptr, "WELLSTATUS", "UPDATE_VECTOR", true);
        Write_Opt_Bool(nullptr, "WELLSTATUS", "UPDATE_WELLSTATUS", Use_Defaults);
        Write_Opt_Bool(nullptr, "WELLSTATUS", "NOT_FOUND", Keep_When_Not_Found);
        Write_Opt_Int(nullptr, "WELLSTATUS", "DEFAULT_RASTER", 7);
        Write_Opt_Symbol(nullptr, "WELLSTATUS", "DEFAULT_VECTOR", Symbol_Rec{5, 255});
        Write_Opt_Int(nullptr, "GENERAL", "BOREHOLES_TO_INCLUDE", Include);
    }
    std::string Symbols() { return Sqlite3("SELECT Name, GEIcon, SymbolTypeId, Color FROM Location ORDER BY Name;"); }
    // The launcher's number as a user's click runs it, the dialogs answered by Dialogs.
    bool Launch(unsigned Command, TDialog_Recorder& Dialogs)
    {
        (void)Dialogs;
        dna->Set_Batch_Mode(false);
        const bool ok = Launch_Command_Reporting(Command, nullptr);
        dna->Set_Batch_Mode(true);
        return ok;
    }
    int Count(const std::string& Where)
    {
        return dm->dmConnection.ExecSQLScalar("SELECT Count(*) FROM Location WHERE " + Where).AsInteger();
    }
    std::string Current_Name() const { return dm->qLocNames.FieldByName("Name").AsString(); }

};

}  // namespace

TEST_F(Borehole_Commands, LocateMovesTheListToTheNearestEnabledBorehole)
{
    // Collars: EX-1 (500100, 4400100), EX-2 (500350, 4400180), EX-3 (500240, 4400420).
    const struct {
        double X, Y;
        const char* Disabled;  // a borehole switched off first, or null
        const char* Start;
        const char* Expected;
    } cases[] = {
        {500110, 4400090, nullptr, "EX-3", "EX-1"},
        {500340, 4400200, nullptr, "EX-1", "EX-2"},
        {500240, 4400420, "EX-3", "EX-1", "EX-2"},  // EX-3 is closest but disabled
        {0, 0, nullptr, "EX-3", "EX-1"},            // far away still picks one
    };
    for (const auto& c : cases) {
        dm->dmConnection.ExecSQL("UPDATE Location SET Enabled = 1");
        if (c.Disabled) dm->dmConnection.ExecSQL("UPDATE Location SET Enabled = 0 WHERE Name = :n", {TVariant(std::string(c.Disabled))});
        dm->qLocNames.Refresh();
        ASSERT_TRUE(dm->qLocNames.Locate("Name", TVariant(std::string(c.Start))));
        Write_Opt_Double(nullptr, "LOCATE_BOREHOLE", "X", c.X);
        Write_Opt_Double(nullptr, "LOCATE_BOREHOLE", "Y", c.Y);
        EXPECT_TRUE(Run(458)) << c.X << ", " << c.Y;
        EXPECT_EQ(Current_Name(), c.Expected) << c.X << ", " << c.Y;
    }
}

TEST_F(Borehole_Commands, LocateWithNoEnabledBoreholeLeavesTheListWhereItWas)
{
    dm->dmConnection.ExecSQL("UPDATE Location SET Enabled = 0");
    dm->qLocNames.Refresh();
    ASSERT_TRUE(dm->qLocNames.Locate("Name", TVariant(std::string("EX-2"))));
    Write_Opt_Double(nullptr, "LOCATE_BOREHOLE", "X", 500100);
    Write_Opt_Double(nullptr, "LOCATE_BOREHOLE", "Y", 4400100);
    EXPECT_TRUE(Run(458));
    EXPECT_EQ(Current_Name(), "EX-2");
}

TEST_F(Borehole_Commands, SymbolsFromTheWellStatusFieldAreStoredForTheChosenBoreholes)
{
    REQUIRE_TOOL("sqlite3");
    // The well-status table gives OIL symbol 34, colour 32768 and raster 1; the defaults are 5, 255, 7.
    const struct {
        bool Use_Defaults, Keep;
        int Include;
        const char* Expected;
    } cases[] = {
        // Enabled only: EX-1 matched without regard to case, EX-2 unmatched takes the defaults.
        {false, false, 1, "EX-1|1|34|32768\nEX-2|7|5|255\nEX-3|0|0|0\n"},
        {false, true, 1, "EX-1|1|34|32768\nEX-2|0|0|0\nEX-3|0|0|0\n"},
        {false, false, 2, "EX-1|1|34|32768\nEX-2|7|5|255\nEX-3|1|34|32768\n"},
        {true, false, 1, "EX-1|7|5|255\nEX-2|7|5|255\nEX-3|0|0|0\n"},
        // Only the current borehole of the settings.
        {false, false, 0, "EX-1|0|0|0\nEX-2|0|0|0\nEX-3|1|34|32768\n"},
    };
    Write_Current_Borehole_Name(nullptr, "EX-3");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Use_Defaults) + std::to_string(c.Keep) + std::to_string(c.Include));
        Prepare_Symbol_Update(c.Use_Defaults, c.Keep, c.Include);
        EXPECT_TRUE(Run(817));
        EXPECT_EQ(Symbols(), c.Expected);
    }
}

TEST_F(Borehole_Commands, SymbolUpdateInputErrorsChangeNothing)
{
    REQUIRE_TOOL("sqlite3");
    Prepare_Symbol_Update(false, false, 1);
    const std::string before = Symbols();
    const struct {
        const char* Section;
        const char* Key;
        const char* Value;
        const char* Message;
    } cases[] = {
        {"WELLSTATUS", "UPDATE_RASTER", "", "No update symbol type was specified."},
        {"WELLSTATUS", "IN_FIELD_NAME", "   ", "No Field to base the update on was specified."},
        {"WELLSTATUS", "IN_FIELD_NAME", "NoSuchField", "The Field 'NoSuchField' was not found."},
    };
    for (const auto& c : cases) {
        Write_Opt_Bool(nullptr, "WELLSTATUS", "UPDATE_RASTER", true);
        Write_Opt_Bool(nullptr, "WELLSTATUS", "UPDATE_VECTOR", true);
        Write_Opt_String(nullptr, "WELLSTATUS", "IN_FIELD_NAME", "WELLSTATUS");
        if (std::string(c.Key) == "UPDATE_RASTER") {
            Write_Opt_Bool(nullptr, "WELLSTATUS", "UPDATE_RASTER", false);
            Write_Opt_Bool(nullptr, "WELLSTATUS", "UPDATE_VECTOR", false);
        } else {
            Write_Opt_String(nullptr, c.Section, c.Key, c.Value);
        }
        EXPECT_FALSE(Run(817)) << c.Message;
        EXPECT_TRUE(Logged(c.Message)) << c.Message;
        EXPECT_EQ(Symbols(), before) << c.Message;
    }
    // For the current borehole with no stored name nothing is done.
    Write_Opt_String(nullptr, "WELLSTATUS", "IN_FIELD_NAME", "WELLSTATUS");
    Write_Opt_Int(nullptr, "GENERAL", "BOREHOLES_TO_INCLUDE", 0);
    Write_Current_Borehole_Name(nullptr, "");
    EXPECT_TRUE(Run(817));
    EXPECT_EQ(Symbols(), before);
}

TEST_F(Borehole_Commands, CommandsWithoutTheirFrameHookReportThemselvesAsNotBuilt)
{
    TBorehole_Manager_Command_Hooks saved = Set_Borehole_Manager_Command_Hooks({});
    EXPECT_FALSE(Run(458));
    EXPECT_TRUE(Logged("Error: The Borehole Manager's closest-borehole locator is not built yet."));
    EXPECT_FALSE(Run(817));
    EXPECT_TRUE(Logged("Error: The Borehole Manager's symbol update from a field is not built yet."));
    Set_Borehole_Manager_Command_Hooks(std::move(saved));
}

TEST_F(Borehole_Commands, DuplicateCopiesTheCurrentBoreholeAndSelectsTheCopy)
{
    ASSERT_TRUE(dm->qLocNames.Locate("Name", TVariant(std::string("EX-2"))));
    TDialog_Recorder dialogs;
    EXPECT_TRUE(Launch(110, dialogs));
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(Count("Name = 'EX-2_1'"), 1);
    EXPECT_EQ(Current_Name(), "EX-2_1");
}

TEST_F(Borehole_Commands, DuplicateStopsWhenNoNewNameCanBeFormed)
{
    dm->dmConnection.ExecSQL("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 999) "
                             "INSERT INTO Location (Name) SELECT 'EX-2_' || i FROM n");
    dm->qLocNames.Refresh();
    ASSERT_TRUE(dm->qLocNames.Locate("Name", TVariant(std::string("EX-2"))));
    const int before = Count("1");
    TDialog_Recorder dialogs;
    EXPECT_FALSE(Launch(110, dialogs));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].Text, "Could not duplicate the borehole \"EX-2\"\rCould not form a new name");
    EXPECT_EQ(Count("1"), before);
    dm->qLocNames.Prior();
    EXPECT_TRUE(dm->qLocNames.Bof()) << "the list moves to its first row";
}

// The downhole data tables have no tab of their own (the composite pages show them), yet their
// rows hold the Location row by its foreign key: erasing a borehole must take them too.
TEST_F(Borehole_Commands, ErasingABoreholeTakesItsDownholeRowsAndLeavesNoOrphans)
{
    REQUIRE_TOOL("sqlite3");
    const auto count = [&](const char* table) {
        return Sqlite3(std::string("SELECT COUNT(*) FROM ") + table + " WHERE BhId = 2");
    };
    ASSERT_NE(count("Interval"), "0\n");
    Delete_Borehole_Records(2, Borehole_Tab_Sheet_Tables(*dmDict), dmf->dmConnection);
    for (const char* t : {"Location", "Interval", "Point", "Lithology", "Stratigraphy", "Aquifer", "WellConstruction"})
        EXPECT_EQ(count(t), "0\n") << t;
    EXPECT_EQ(Sqlite3("PRAGMA foreign_key_check"), "");
    Delete_Borehole_List({1, 3}, Borehole_Tab_Sheet_Tables(*dmDict), dmf->dmConnection);
    EXPECT_EQ(Sqlite3("SELECT COUNT(*) FROM Location"), "0\n");
}
