// The playlist runner over stub commands in the registry: items run in order, failures counted
// and named (no "Playlist completed." after one), the error behaviours, Stop, durations with an
// injected clock, the settings put back (or kept after a reset item), nested calls with the
// recursion refused, the datasheet paths, report text in Base64 and the command-line run.

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "commands/Playlist_Command_Line.h"
#include "commands/Playlist_Files.h"
#include "commands/Playlist_Items.h"
#include "commands/Playlist_Project_Commands.h"
#include "commands/Playlist_Report_Text.h"
#include "commands/Playlist_Runner.h"
#include "core/Cancellation.h"
#include "database/VnDmF.h"
#include "platform/Exceptions.h"
#include "settings/Settings.h"
#include "tests/commands/Output_Test_Env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// Runs playlists of made-up commands and checks what ran, what was logged and how the settings
// ended up. The fixture swaps in an empty registry, Stub fills it with rows keyed by command
// number, and Add appends items with those numbers to the list the runner works on. During a run a
// stub body notes its number in ran, moves the clock, writes settings and then ends as its TStub
// value says. The tests compare ran, the returned result and the captured log. Stubs have to be
// registered before Run, and looping tests must clear registry, log, ran and list between cases.
enum class TStub { Ok, False, Throws, Error_Line, Warning_Line };

// The runner is built on items in SetUp and keeps working on that same list, so entries added or
// loaded afterwards are the ones it runs. A called playlist passes through this list too, which is
// why the nested tests check its content after the run.
class Playlist_Runner : public Output_Env {
protected:
    void SetUp() override
    {
        Output_Env::SetUp();
        // The call hands back the registry that was in place, kept for TearDown. Starting from an
        // empty one means a command without a stub counts as not built.
        saved_registry = Set_Command_Registry(TCommand_Registry());
        runner = std::make_unique<TPlaylist_Runner>(items);
        // Time stands still unless a stub moves it, so durations come out exact and no test has to
        // wait.
        runner->Clock = [this] { return now; };
        // With 0 an error line does not stop the run; ErrorBehaviourStopsOrContinues sets the
        // other values itself.
        runner->Alert_Behavior = 0;
    }
    void TearDown() override
    {
        runner.reset();
        // Stub bodies capture this fixture by pointer. Left in the process-wide registry they
        // would point to a destroyed object once the test is over.
        Set_Command_Registry(std::move(saved_registry));
        // Some tests switch this flag on, directly or through the command-line run, and it would
        // otherwise carry over into the next test.
        if (DNA) DNA->Playlist_Mode = false;
        Output_Env::TearDown();
    }
    // A stub row: records its run, takes Seconds on the clock, writes its marker key and ends
    // as told.
    void Stub(int Command, TStub End, double Seconds = 1, std::function<void()> Extra = {})
    {
        TCommand_Row row;
        row.Commands = {Command};
        // Everything but the fixture is captured by value, because the body runs long after Stub
        // has returned and its parameters are gone.
        row.Body = [this, Command, End, Seconds, Extra](TMaster_Compiler&, TCommand_Context&) {
            ran.push_back(Command);
            now += Seconds;
            // Even a stub without Extra changes the settings this way, so each stubbed run has
            // something to put back.
            Write_Opt_String(nullptr, "STUB_SECTION", "RAN_" + std::to_string(Command), "1");
            // Extra comes before the ending is chosen, so its effects happen for a stub that fails
            // or throws as well.
            if (Extra) Extra();
            switch (End) {
            case TStub::Ok: return true;
            // Fails without logging a word, so the message about the item has to come from the
            // runner.
            case TStub::False: return false;
            case TStub::Throws: throw EInvalidOperation("stub raised");
            // An error line goes with a false result, a warning line with a true one: a warning
            // alone does not make the item fail.
            case TStub::Error_Line: Current_Logger->Add("Error: stub error"); return false;
            case TStub::Warning_Line: Current_Logger->Add("Warning: stub warning"); return true;
            }
            return true;
        };
        Command_Registry().Register(std::move(row));
    }
    // The title is passed for both text arguments. Lines becomes the item's content, such as
    // settings to write, a file to load or a function to call. The command number needs no stub at
    // this point.
    void Add(int Command, const std::string& Title, std::vector<std::string> Lines = {}, bool Checked = true)
    {
        items.Add_Ingredient_To_List(static_cast<std::uint32_t>(Command), Title, Title, Checked, Lines);
    }
    TPlaylist_Run_Result Run() { return runner->Run_Ingredients(false); }
    // Looks through the log gathered so far, so a test that runs twice has to clear log.Lines
    // first or it finds the line of the earlier run.
    bool Completed() const { return Logged("Playlist completed."); }
    std::string Project_Value(const std::string& s, const std::string& k) const
    {
        return Project->Ini()->ReadString(s, k, "<none>");
    }
    std::string Global_Value(const std::string& s, const std::string& k) const
    {
        return DNA->Global_INI->ReadString(s, k, "<none>");
    }
    // Writes the list as a playlist file and empties it.
    std::string Save_As(const std::string& Name)
    {
        items.Playlist_File_Name = project_folder + Name;
        EXPECT_TRUE(Write_Playlist_File(items, false));
        const std::string file = items.Playlist_File_Name;
        while (items.Count() > 0) items.Delete_Entry(0);
        return file;
    }
    // Takes a bare file name; the messages expected in the nested test show it resolved against
    // the project folder.
    std::string Call_Line(const std::string& File) { return "PLAYLIST SUBLIST " + File; }

    TCommand_Registry saved_registry;
    TPlaylist_Items items;
    std::unique_ptr<TPlaylist_Runner> runner;
    // Command numbers in the order their stubs ran. Unchecked items and commands without a stub
    // leave no entry.
    std::vector<int> ran;
    // Seconds on the test clock. The start value is arbitrary, since durations are differences.
    double now = 1000;
};

TEST_F(Playlist_Runner, RunsCheckedItemsInOrderAndPutsBothSettingsFilesBack)
{
    // One key that outlives the run, SHOW_ERRORS, and one ordinary global key that has to be
    // undone.
    Stub(57, TStub::Ok, 1, [] {
        Write_Opt_String(nullptr, "SYS", "SHOW_ERRORS", "0");
        Write_Opt_String(nullptr, "SYS", "SOME_GLOBAL_KEY", "changed");
    });
    Stub(93, TStub::Ok);
    Stub(95, TStub::Ok);
    Write_Opt_String(nullptr, "GRIDDING", "METHOD", "3");
    // Taken after METHOD was set to 3, so the comparison below demands that the item's own value 7
    // is gone and the 3 is back.
    const std::vector<std::string> project_before = Project->Ini()->GetStrings();
    // The first line sets a key for the item; the note line starting with a colon and the blank
    // line must not make the item fail.
    Add(57, "First", {"GRIDDING METHOD 7", ":a note", "  "});
    Add(93, "Unchecked", {}, false);
    Add(95, "Third");

    const TPlaylist_Run_Result r = Run();
    EXPECT_EQ(ran, (std::vector<int>{57, 95}));
    EXPECT_EQ(r.Exit_Status(), 0);
    EXPECT_TRUE(Completed());
    EXPECT_TRUE(Logged("Playlist Item 01 (First)"));
    // Numbers follow the position in the list, not the count of items run: the third entry is 03
    // although it runs second.
    EXPECT_TRUE(Logged("Playlist Item 03 (Third)"));
    // Both files as before, apart from the kept SYS keys.
    EXPECT_EQ(Project->Ini()->GetStrings(), project_before);
    EXPECT_EQ(Project_Value("GRIDDING", "METHOD"), "3");
    // A key that did not exist before the run is removed again, not left behind empty.
    EXPECT_EQ(Global_Value("SYS", "SOME_GLOBAL_KEY"), "<none>");
    EXPECT_EQ(Global_Value("SYS", "SHOW_ERRORS"), "0");
    EXPECT_FALSE(DNA->Batch_Mode());
}

TEST_F(Playlist_Runner, FailedItemsAreCountedNamedAndNeverReportedAsCompleted)
{
    struct Case {
        const char* name;
        TStub end;
        // When false, no stub is registered for command 93 and the end value goes unused.
        bool registered;
        const char* logged;
    };
    const Case cases[] = {
        {"false", TStub::False, true, "Error: Playlist item did not complete successfully;"},
        {"exception", TStub::Throws, true, "Error: Playlist item raised EInvalidOperation: stub raised;"},
        {"error line, continue", TStub::Error_Line, true, "Error: stub error"},
        {"not built yet", TStub::Ok, false, "is not built yet."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture sets up the registry once per test. Without a fresh one here the stub for 93
        // from an earlier case would still be found in the "not built yet" case.
        Set_Command_Registry(TCommand_Registry());
        log.Lines.clear();
        ran.clear();
        while (items.Count() > 0) items.Delete_Entry(0);
        if (c.registered) Stub(93, c.end);
        Stub(95, TStub::Ok);
        Add(93, "Bad one");
        Add(95, "Good one");
        const TPlaylist_Run_Result r = Run();
        EXPECT_TRUE(Logged(c.logged));
        // Only the last entry is compared because the unregistered command leaves none: ran is
        // {93, 95} in three cases and {95} in the fourth.
        EXPECT_EQ(ran.back(), 95) << "the run goes on after a failure";
        EXPECT_EQ(r.Exit_Status(), 1);
        ASSERT_EQ(r.Failed_Items.size(), 1u);
        EXPECT_EQ(r.Failed_Items[0], "Playlist Item 01 (Bad one)");
        EXPECT_FALSE(Completed());
        EXPECT_TRUE(Logged("Error: Playlist finished with 1 failed item: Playlist Item 01 (Bad one)."));
    }
}

TEST_F(Playlist_Runner, ErrorBehaviourStopsOrContinues)
{
    struct Case {
        int behavior;
        TStub end;
        bool stops;
    };
    // Behaviour 1 stops at an error but lets a warning pass, 2 stops at a warning, and 3 stops at
    // an error when no one agrees to go on.
    const Case cases[] = {
        {0, TStub::Error_Line, false}, {1, TStub::Error_Line, true}, {1, TStub::Warning_Line, false},
        {2, TStub::Warning_Line, true}, {3, TStub::Error_Line, true},  // nobody answers Yes in batch mode
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behavior);
        Set_Command_Registry(TCommand_Registry());
        log.Lines.clear();
        ran.clear();
        while (items.Count() > 0) items.Delete_Entry(0);
        // A command that logs an alert and then sees the abort request, as a polling command does.
        TCommand_Row row;
        row.Commands = {93};
        row.Body = [this, c](TMaster_Compiler&, TCommand_Context&) {
            ran.push_back(93);
            // The line has to be logged before the abort request is read, since logging it is what
            // can raise the request. With behaviour 2 the warning therefore turns the result below
            // into false.
            Current_Logger->Add(c.end == TStub::Error_Line ? "Error: stub error" : "Warning: stub warning");
            return c.end != TStub::Error_Line && !Global_Abort_Requested();
        };
        Command_Registry().Register(std::move(row));
        Stub(95, TStub::Ok);
        Add(93, "Alerting");
        Add(95, "Later");
        runner->Alert_Behavior = c.behavior;
        const TPlaylist_Run_Result r = Run();
        EXPECT_EQ(r.Stopped_By_Behaviour, c.stops);
        EXPECT_EQ(Logged("Playlist stopped because of the selected error and warning behavior."), c.stops);
        EXPECT_EQ(std::count(ran.begin(), ran.end(), 95), c.stops ? 0 : 1);
        // Going on does not mean success: behaviour 0 with an error line runs the later item and
        // still gives 1, while behaviour 1 with a warning gives 0.
        EXPECT_EQ(r.Exit_Status(), c.stops || c.end == TStub::Error_Line ? 1 : 0);
        // The request is global state. If the run left it set, the next case would start out
        // aborted.
        EXPECT_FALSE(Global_Abort_Requested());
    }
}

TEST_F(Playlist_Runner, EmptyListsAndStopItemsComplete)
{
    // A list with nothing to run counts as completed, not as a failure; the list of unchecked
    // items below is held to the same rule.
    EXPECT_EQ(Run().Exit_Status(), 0);
    EXPECT_TRUE(Completed());

    Stub(95, TStub::Ok);
    Add(95, "Unchecked", {}, false);
    log.Lines.clear();
    EXPECT_EQ(Run().Exit_Status(), 0);
    EXPECT_TRUE(Completed());
    EXPECT_TRUE(ran.empty());

    while (items.Count() > 0) items.Delete_Entry(0);
    Stub(93, TStub::Ok);
    Add(93, "Before");
    // No row is registered for this command, so the runner has to deal with it itself. The stub
    // for 95 is still there from above, so "After" would show up in ran if the stop were ignored.
    Add(Item_Stop, "Stop");
    Add(95, "After");
    log.Lines.clear();
    EXPECT_EQ(Run().Exit_Status(), 0);
    EXPECT_EQ(ran, (std::vector<int>{93}));
    EXPECT_TRUE(Completed());
}

TEST_F(Playlist_Runner, ItemTitlesAndDurationNotes)
{
    Add(Item_Comment, "01: Grids of the wells");
    // Adds 99 notes below the header, which makes 100 items with indexes 0 to 99.
    for (int i = 1; i < 100; ++i) Add(Item_Notes, "Note " + std::to_string(i));
    // The index counts from 0 and the shown number from 1, padded to two digits. The brackets hold
    // the number of the header above, "01", instead of the note's own title.
    EXPECT_EQ(runner->Item_Log_Title(1), "Playlist Item 02 (01)");
    // Two digits are a minimum width, so index 99 gives 100 uncut.
    EXPECT_EQ(runner->Item_Log_Title(99), "Playlist Item 100 (01)");
    EXPECT_EQ(runner->Item_Caption_Title(8), "09 01");
    while (items.Count() > 0) items.Delete_Entry(0);
    Add(Item_Notes, "Plain");
    EXPECT_EQ(runner->Item_Log_Title(0), "Playlist Item 01 (Plain)");
    // A header needs two leading digits and something after them: "1 Maps" has one digit and "12"
    // has nothing following.
    EXPECT_TRUE(Is_Numbered_Header("12 Maps"));
    EXPECT_FALSE(Is_Numbered_Header("1 Maps"));
    EXPECT_FALSE(Is_Numbered_Header("12"));

    while (items.Count() > 0) items.Delete_Entry(0);
    // 59 seconds gets no duration note, while 90 seconds is 1.5 minutes and is shown rounded up as
    // 2 min.
    Stub(93, TStub::Ok, 59);
    Stub(95, TStub::Ok, 90);
    Add(93, "Short");
    Add(95, "Long");
    Run();
    // The open bracket after the title catches a note with whatever duration; the plain title line
    // does not match it.
    EXPECT_FALSE(Logged("Playlist Item 01 (Short) ("));
    EXPECT_TRUE(Logged("Playlist Item 02 (Long) (2 min)"));
}

TEST_F(Playlist_Runner, ResetItemKeepsTheSettingsAsTheItemsSetThem)
{
    Stub(95, TStub::Ok, 1, [] { Write_Opt_String(nullptr, "SYS", "SOME_GLOBAL_KEY", "kept"); });
    // Differs from the default of true used in the check below, so the false read there can only
    // come from a stored value that survived the reset.
    Write_Opt_Bool(nullptr, "GENERAL", "EXECUTE_SCRIPTS", false);
    Write_Opt_String(nullptr, "GRIDDING", "CUSTOM", "gone");
    // The registry starts empty, so the real row behind the reset item has to be registered here.
    Playlist_Project_Commands::Register_Commands(Command_Registry());
    Add(95, "Sets a key");
    Add(Item_Reset_Settings, "Reset");
    const TPlaylist_Run_Result r = Run();
    EXPECT_EQ(r.Exit_Status(), 0);
    // The same kind of key is undone in the first test; the reset item makes the run keep it.
    EXPECT_EQ(Global_Value("SYS", "SOME_GLOBAL_KEY"), "kept");
    EXPECT_EQ(Project_Value("GRIDDING", "CUSTOM"), "<none>");
    EXPECT_FALSE(Read_Opt_Bool("GENERAL", "EXECUTE_SCRIPTS", true));
    EXPECT_TRUE(Logged("Restoring Project default settings ..."));
    // On disk as well.
    const TMemIniFile disk(Project->Ini()->FileName());
    EXPECT_EQ(disk.ReadString("GENERAL", "EXECUTE_SCRIPTS", ""), "0");
}

TEST_F(Playlist_Runner, NestedCallsReturnToTheItemAfterTheCall)
{
    Stub(93, TStub::Ok);
    Stub(95, TStub::Ok);
    Stub(57, TStub::Ok);
    const std::string top = project_folder + "top.VnPlaylist";
    // b calls a (its caller) and itself: both refused; then 57 runs.
    Add(Item_Call_Playlist, "Back to top", {Call_Line("top.VnPlaylist")});
    Add(Item_Call_Playlist, "Itself", {Call_Line("b.VnPlaylist")});
    Add(Item_Call_Playlist, "Missing", {Call_Line("missing.VnPlaylist")});
    Add(57, "In b");
    // Saving empties the list, so the entries added next belong to the top playlist alone.
    Save_As("b.VnPlaylist");
    Add(93, "Top first");
    Add(Item_Call_Playlist, "Call b", {Call_Line("b.VnPlaylist")});
    Add(95, "Top last");
    Save_As("top.VnPlaylist");
    Load_Playlist(items, top, false, false);
    ASSERT_EQ(items.Count(), 3);

    const TPlaylist_Run_Result r = Run();
    // 93 runs at the top, the three calls inside b are refused or not found, 57 still runs in b,
    // and 95 follows back at the top.
    EXPECT_EQ(ran, (std::vector<int>{93, 57, 95}));
    EXPECT_TRUE(Logged("Error: Recursive Playlist or Command Script call was prevented: " + top));
    EXPECT_TRUE(Logged("Error: Recursive Playlist or Command Script call was prevented: " + project_folder +
                       "b.VnPlaylist"));
    EXPECT_TRUE(Logged("Error: Called Playlist or Command Script does not exist: " + project_folder +
                       "missing.VnPlaylist"));
    EXPECT_TRUE(Logged("Called Playlist items loaded: 4"));
    // The call is item 2 of the top list, so the run resumes at item 3, counted from 1.
    EXPECT_TRUE(Logged("Returned to Playlist: " + top + " (items=3, checked=3, next=3)"));
    // The three failures come from the calls inside b; the call to b itself is not counted, or
    // there would be four.
    EXPECT_EQ(r.Failed_Items.size(), 3u);
    EXPECT_EQ(items.Count(), 3);
    EXPECT_EQ(items.Playlist_File_Name, top);
}

TEST_F(Playlist_Runner, CancelInsideACallRestoresTheTopLevelList)
{
    Stub(57, TStub::False, 1, [this] { runner->Playlist_Cancel_Requested = true; });
    // Registered so that a run ignoring the cancel would be noticed, in the called list as well as
    // in the one that calls it.
    Stub(95, TStub::Ok);
    Add(57, "Cancelled here");
    Add(95, "Never");
    Save_As("inner.VnPlaylist");
    Add(Item_Call_Playlist, "Call", {Call_Line("inner.VnPlaylist")});
    Add(95, "Never either");
    const std::string top = Save_As("outer.VnPlaylist");
    Load_Playlist(items, top, false, false);

    const TPlaylist_Run_Result r = Run();
    EXPECT_EQ(ran, (std::vector<int>{57}));
    EXPECT_TRUE(r.Cancelled);
    EXPECT_TRUE(Logged("Playlist processing cancelled by user."));
    // The stub returned false, yet the completed line appears: once a cancel is requested, that
    // result is not counted as a failed item.
    EXPECT_TRUE(Completed());
    // The cancel arrives while the called list is loaded, so the calling list has to be put back
    // on this way out too.
    EXPECT_EQ(items.Playlist_File_Name, top);
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items.Ingredients(0)->Command, static_cast<std::uint32_t>(Item_Call_Playlist));
}

TEST_F(Playlist_Runner, PauseInPlaylistModeIsLoggedAndTheRunGoesOn)
{
    DNA->Playlist_Mode = true;
    Stub(95, TStub::Ok);
    Add(Item_Pause, "Check the map");
    Add(95, "After the pause");
    EXPECT_EQ(Run().Exit_Status(), 0);
    EXPECT_EQ(ran, (std::vector<int>{95}));
    EXPECT_TRUE(Logged("Pause: Check the map"));
}

TEST_F(Playlist_Runner, DatasheetPathsAndFailingSpecialItems)
{
    // The current folder belongs to the whole process, so it is remembered here and set back
    // before the run below.
    const std::string cwd = std::filesystem::current_path().string();
    std::filesystem::current_path(tmp.dir());
    Write_Bytes(project_folder + "both.VnDat", "x");
    Write_Bytes(tmp.dir() + "both.VnDat", "x");
    Write_Bytes(tmp.dir() + "here.VnDat", "x");
    // The project folder wins when both places hold the file. A name found only in the current
    // folder stays relative, and one found nowhere resolves to the project folder, so messages
    // name that path.
    EXPECT_EQ(Resolve_Datasheet_Path("both.VnDat"), project_folder + "both.VnDat");
    EXPECT_EQ(Resolve_Datasheet_Path("here.VnDat"), "here.VnDat");
    EXPECT_EQ(Resolve_Datasheet_Path("none.VnDat"), project_folder + "none.VnDat");
    EXPECT_EQ(Resolve_Datasheet_Path("/abs/x.VnDat"), "/abs/x.VnDat");
    std::filesystem::current_path(cwd);

    TSuperGrid grid;
    // Only a pointer is handed over, so the grid has to live until Run has returned.
    runner->SuperGrid = &grid;
    Add(Item_Load_Datasheet, "No file");
    // Emptied by hand so that the item surely names no file, whatever Add put there.
    items.Ingredients(0)->Content.clear();
    Add(Item_Load_Datasheet, "Missing", {"none.VnDat"});
    Add(Item_Save_Datasheet, "Bad source", {"out.VnDat", "ATD_SOURCE old.txt"});
    Add(5, "Function", {"CALL Unknown"});
    const TPlaylist_Run_Result r = Run();
    EXPECT_TRUE(Logged("Error: No datasheet was specified to open."));
    EXPECT_TRUE(Logged("Warning: Playlist datasheet could not be loaded and was skipped: " + project_folder +
                       "none.VnDat"));
    EXPECT_TRUE(Logged("Error: Invalid ATD conversion source; save skipped: old.txt"));
    EXPECT_TRUE(Logged("Error: The function [CALL Unknown] has not been implemented."));
    // The missing datasheet logs just a warning but still counts, which makes four failed items
    // out of four.
    EXPECT_EQ(r.Failed_Items.size(), 4u);
    EXPECT_FALSE(Completed());
}

TEST_F(Playlist_Runner, ReportTextIsBase64OfUtf8)
{
    const std::vector<std::string> paragraphs = {"Grids of the wells", "Höhe über Meer"};
    const std::vector<std::string> lines = Report_Text_Lines(paragraphs, true, false);
    ASSERT_EQ(lines.size(), 4u);
    for (std::size_t i = 0; i < 2; ++i) {
        // Decoded by an outside tool, so an encoder and parser that share a mistake cannot agree
        // with each other. The 12 skipped characters are "REPORT_TEXT=", and the rest goes in as
        // $1 and not as part of the shell text.
        const TProgramResult d = RunProgram("/bin/sh", {"-c", "printf %s \"$1\" | base64 -d", "sh", lines[i].substr(12)});
        EXPECT_EQ(d.exitCode, 0);
        EXPECT_EQ(d.out, paragraphs[i]);
    }
    EXPECT_EQ(lines[2], "REPORT_BOLD=1");
    EXPECT_EQ(Parse_Report_Text(lines), paragraphs);
    // A value continued on later lines is one paragraph; a lower-case keyword is refused.
    EXPECT_EQ(Parse_Report_Text({"REPORT_TEXT=SGVs", "  bG8g", "", "d29ybGQ=", "REPORT_CENTER=1"}),
              (std::vector<std::string>{"Hello world"}));
    EXPECT_THROW(Parse_Report_Text({"report_text=SGVsbG8="}), Exception);

    Add(Item_Add_Report_Text, "Bad text", {"not base64 !"});
    // Text that cannot be decoded throws when parsed directly, but as an item it must end up as a
    // logged error.
    Run();
    EXPECT_TRUE(Logged("Error: Add Report Text: Invalid report text content."));
}

TEST_F(Playlist_Runner, CommandLineRunExitStatus)
{
    Stub(93, TStub::Ok);
    Stub(95, TStub::False);
    Add(93, "Good");
    const std::string good = Save_As("good.VnPlaylist");
    Add(93, "Good");
    Add(95, "Bad");
    const std::string bad = Save_As("bad.VnPlaylist");
    Add(57, "Unregistered");
    const std::string unbuilt = Save_As("unbuilt.VnPlaylist");

    EXPECT_EQ(Run_Command_Line_Playlist(good), 0);
    EXPECT_TRUE(Completed());
    // The command-line run leaves the mode switched on; TearDown clears it.
    EXPECT_TRUE(DNA->Playlist_Mode);
    log.Lines.clear();
    EXPECT_EQ(Run_Command_Line_Playlist(bad), 1);
    EXPECT_FALSE(Completed());
    log.Lines.clear();
    // The file loads, but 57 has no stub, so the failure comes from running the item, not from
    // reading it.
    EXPECT_EQ(Run_Command_Line_Playlist(unbuilt), 1);
    EXPECT_TRUE(Logged("is not built yet."));
    EXPECT_EQ(Run_Command_Line_Playlist(project_folder + "none.VnPlaylist"), 1);

    // An item the reader skips (an unknown command): the others run, but the run fails with the
    // skipped item among the failed ones, its read error logged first.
    std::stringstream text;
    text << std::ifstream(good, std::ios::binary).rdbuf() << "EXECUTE: 1 NO_SUCH_CMD Typo\r\nEND: NO_SUCH_CMD\r\n";
    const std::string typo = project_folder + "typo.VnPlaylist";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is run.
    std::ofstream(typo, std::ios::binary) << text.str();
    log.Lines.clear();
    EXPECT_EQ(Run_Command_Line_Playlist(typo), 1);
    EXPECT_FALSE(Completed());
    // Guards the back() call at the end, which is undefined on an empty vector.
    ASSERT_FALSE(log.Lines.empty());
    // Both start one past the last index, meaning not found. If the read error is missing, the
    // less-than check below fails.
    std::size_t read_error = log.Lines.size(), good_item = log.Lines.size();
    for (std::size_t i = 0; i < log.Lines.size(); ++i) {
        if (log.Lines[i].find("\"NO_SUCH_CMD\" is not a recognized command") != std::string::npos) read_error = std::min(read_error, i);
        if (log.Lines[i].find("Playlist Item 01 (Good)") != std::string::npos) good_item = std::min(good_item, i);
    }
    EXPECT_LT(read_error, good_item);
    // The skipped entry was never given an item number, so it is named by its line in the file.
    EXPECT_EQ(log.Lines.back(), "Error: Playlist finished with 1 failed item: Playlist line 4 (Typo).");
}

}  // namespace

// A "CALL NameDepth" item runs the lab-data update, which needs the borehole database: without
// one the item fails and says why instead of passing unseen.
TEST_F(Playlist_Runner, NameDepthItemsRunTheLabDataUpdate)
{
    // The expected message depends on there being no open database, so the test stops here if one
    // is left over.
    ASSERT_EQ(dmf, nullptr);
    Add(5, "Lab depths", {"CALL NameDepth", "TABLENAME=LabResults"});
    const TPlaylist_Run_Result r = Run();
    EXPECT_TRUE(Logged("Error: No borehole database is open."));
    EXPECT_EQ(r.Failed_Items.size(), 1u);
    EXPECT_FALSE(Completed());
}
