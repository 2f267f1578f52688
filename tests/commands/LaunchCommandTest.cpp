// The entrance of every command: launcher windows for Flyout commands, direct actions through
// their registry, runs at once, batch mode answering the command's own result, the closing
// steps and the usage count, and the playlist text of one command with its timing line.

#include "commands/Command_Registry.h"
#include "commands/Dock_Layouts.h"
#include "commands/Executor_Services.h"
#include "commands/Launch_Command.h"
#include "commands/Master_Compiler.h"
#include "commands/Playlist_Items.h"
#include "commands/dmCommand.h"
#include "platform/DialogScript.h"
#include "platform/Exceptions.h"
#include "settings/Settings.h"
#include "tests/commands/Launch_Test_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

// The tests drive Launch_Command with its surroundings replaced. The fixture swaps in an empty
// command registry, empty executor and launch services and a recording dock manager, and puts the
// earlier ones back at the end. Stub rows write to runs, while imports, refresh steps and the dock
// manager write to calls, so a test can compare what happened and in which order. The usage count
// and the playlist capture are also tested by direct calls, with a file in the temporary folder
// and a clock that the test moves itself.
enum class TEnd { Succeeds, Fails, Throws };

// Records that the closing steps made sure of the execution-history panel.
class TRecording_Docks : public IDock_Manager {
public:
    explicit TRecording_Docks(std::vector<std::string>& Calls) : calls(Calls) {}
    void Load_From_File(const std::string&) override {}
    void Save_To_File(const std::string&) override {}
    void Configure_Main(int) override {}
    // Goes into the same list as the import and refresh steps, so a test sees that the panel comes
    // after them.
    void Ensure_History_Panel() override { calls.push_back("history panel"); }
    void Redock_Main_Panels() override {}

private:
    std::vector<std::string>& calls;
};

class Launch : public Launch_Env {
protected:
    void SetUp() override
    {
        Launch_Env::SetUp();
        // Each of these three calls hands back what was set before, which TearDown needs in order
        // to restore it.
        saved_registry = Set_Command_Registry(TCommand_Registry());
        saved_executor = Register_Executor_Services(TExecutor_Services());
        saved_launch = Set_Launch_Services(TLaunch_Services());
        // The manager is set by address and belongs to the fixture, so TearDown has to take it out
        // again before the fixture goes.
        Set_Dock_Manager(&docks);
        Clear_Direct_Actions();
        // A file in the test's own temporary folder lets a test compare the whole text of the
        // counts.
        dna->Usage_Recorder_File = tmp.file("config/Vantrel_Usage.txt");
    }
    void TearDown() override
    {
        // Direct actions, the script factory and the clock can hold references to locals of a test
        // body that has ended, so none of them may stay registered for the next test.
        Clear_Direct_Actions();
        Set_Dock_Manager(nullptr);
        Set_Launch_Services(std::move(saved_launch));
        Register_Executor_Services(std::move(saved_executor));
        Set_Command_Registry(std::move(saved_registry));
        Set_Option_Script_Factory(nullptr);
        Set_Capture_Clock(nullptr);
        dna->Set_Batch_Mode(false);
        Launch_Env::TearDown();
    }
    // Registers a compiler row that counts its runs and ends as told (replacing the number's
    // earlier row).
    void Register_Row(int Command, TEnd End)
    {
        // The map keeps one ending per number, so a second call for a number changes its row
        // instead of adding another.
        ends[Command] = End;
        TCommand_Registry r;
        // Setting a registry replaces the whole of it, so it is rebuilt from every row asked for
        // so far. After Register_Row(5) and Register_Row(57) both commands can run.
        for (const auto& [number, end] : ends) {
            TCommand_Row row;
            row.Commands = {number};
            row.Body = [this, number, end](TMaster_Compiler& Run, TCommand_Context&) {
                // The suffix appears only if the run got the very datasheet given to
                // Launch_Command, so comparing runs checks that too.
                runs.push_back(std::to_string(number) + (Run.SuperGrid == &grid ? " on grid" : ""));
                if (end == TEnd::Throws) throw EInvalidOperation("stub raised");
                return end == TEnd::Succeeds;
            };
            r.Register(std::move(row));
        }
        Set_Command_Registry(std::move(r));
    }
    // Launches with the fixture's grid and every flag off. An empty Proc leaves the run to the
    // registered row, while a filled one takes its place.
    bool Run(unsigned Command, const TMaster_Process_Proc& Proc = {})
    {
        return Launch_Command(Command, &grid, false, nullptr, false, Proc, false, "");
    }
    std::string Usage() const
    {
        // Binary mode keeps the \r\n line ends as they are in the file. If there is no file, the
        // result is an empty string.
        std::ifstream in(dna->Usage_Recorder_File, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool Logged(const std::string& part) const { return log.Has_Line_Containing(part); }
    // Counts lines, not occurrences: a line holding the text twice counts once.
    int Count(const std::string& part) const
    {
        int n = 0;
        for (const std::string& l : log.Lines) n += l.find(part) != std::string::npos;
        return n;
    }

    TSuperGrid grid;
    TCommand_Registry saved_registry;
    TExecutor_Services saved_executor;
    TLaunch_Services saved_launch;
    std::vector<std::string> runs, calls;
    std::map<int, TEnd> ends;
    // Declared after calls, which it refers to, so it is destroyed before that list.
    TRecording_Docks docks{calls};
};

TEST_F(Launch, BatchModeRunsEveryCommandAtOnceAndAnswersItsOwnResult)
{
    dna->Set_Batch_Mode(true);
    int windows = 0;
    // The comma expression counts the window and answers true. 57 is a Flyout command, so outside
    // batch mode it would come here; the count must still be 0 at the end.
    Launch_Services().Open_Launcher = [&](const TLaunch_Request&) { return ++windows, true; };
    struct Case {
        TEnd end;
        bool result;
        const char* error;  // the line of the run log, empty for none
    };
    const Case cases[] = {
        {TEnd::Succeeds, true, ""},
        {TEnd::Fails, false, "Error: Command 57 (FAKEFLY_CMD) failed."},
        {TEnd::Throws, false, "Error: Command 57 (FAKEFLY_CMD) failed: stub raised"},
    };
    for (const Case& c : cases) {
        Register_Row(57, c.end);
        log.Lines.clear();
        // runs grows with every launch, so it is emptied to show that each case runs its row
        // exactly once.
        runs.clear();
        EXPECT_EQ(Run(57), c.result) << c.error;
        EXPECT_EQ(runs, std::vector<std::string>{"57 on grid"});
        // Exactly one line: a failure must not be reported both where it arises and again by the
        // launch.
        if (*c.error) EXPECT_EQ(Count(c.error), 1) << c.error;
        else EXPECT_FALSE(Logged("Error:"));
    }
    EXPECT_EQ(windows, 0);

    log.Lines.clear();
    // 901 is in the catalogue, which gives its name for the message, but no row was registered for
    // it.
    EXPECT_FALSE(Run(901));
    EXPECT_EQ(Count("Error:"), 1);
    EXPECT_TRUE(Logged("Error: Command 901 (UNBUILT_CMD) is not built yet."));

    // A process procedure stands for the executor, with its own answer.
    log.Lines.clear();
    // The procedure succeeds although 901 has no row, so the registry is not needed when one is
    // given. When it answers false, the message says "failed", not "not built yet".
    EXPECT_TRUE(Run(901, [] { return true; }));
    EXPECT_FALSE(Run(901, [] { return false; }));
    EXPECT_TRUE(Logged("Error: Command 901 (UNBUILT_CMD) failed."));
}

TEST_F(Launch, FlyoutCommandsOpenTheLauncherWithTheCataloguesModalFlag)
{
    std::vector<TLaunch_Request> opened;
    Launch_Services().Open_Launcher = [&](const TLaunch_Request& r) {
        // Keeps a copy, since the request is only a reference here and is examined after the
        // launch has returned.
        opened.push_back(r);
        // Answering by the Modal flag gives true for 57 and false for 58, which shows that the
        // launch passes on the launcher's own answer.
        return !r.Modal;  // the modal one's last run failed
    };
    // With a working row, a launch that ran the command itself would show up in runs.
    Register_Row(57, TEnd::Succeeds);
    bool proc_ran = false;
    EXPECT_TRUE(Launch_Command(57, &grid, true, nullptr, true, [&] { return proc_ran = true; }, true, "in.tmp"));
    EXPECT_FALSE(Run(58));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].Command, 57u);
    EXPECT_EQ(opened[0].SuperGrid, &grid);
    EXPECT_TRUE(opened[0].OmitFileInput && opened[0].Hide_Playlist_Button && opened[0].Close_After_Process);
    EXPECT_EQ(opened[0].Temporary_Input_File, "in.tmp");
    EXPECT_FALSE(opened[0].Modal);
    ASSERT_TRUE(opened[0].Process_Proc);
    // The request carries the procedure along for the launcher to call; calling it here proves it
    // is the one that was given.
    EXPECT_TRUE(opened[0].Process_Proc());
    EXPECT_TRUE(proc_ran);
    EXPECT_TRUE(opened[1].Modal);
    EXPECT_TRUE(runs.empty()) << "the launcher runs the command, not Launch_Command";

    Launch_Services().Open_Launcher = nullptr;
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "The launcher window is not built yet.", mrOk);
    EXPECT_FALSE(Run(57));
    dialogs.Verify();
}

TEST_F(Launch, DirectActionsGoThroughTheirRegistryAndReportWhatIsMissing)
{
    // Not in the table: the command runs at once in the given datasheet.
    Register_Row(5, TEnd::Fails);
    EXPECT_FALSE(Run(5));
    EXPECT_EQ(runs, std::vector<std::string>{"5 on grid"});

    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "The AGS import is not built yet.", mrOk);
        dialogs.Expect(TDialogKind::dkMessage, "The Playlist page is not built yet.", mrOk);
        // 65 belongs to the direct actions, but nothing is registered for it yet, so the launch
        // shows and logs what is not there instead of looking for a row.
        EXPECT_FALSE(Run(65));
        // This registers the action of 199. The launch services are still empty, so it finds no
        // playlist and the second message follows.
        Register_Launch_Actions();
        EXPECT_FALSE(Run(199));
        dialogs.Verify();
    }
    EXPECT_TRUE(Logged("Error: The AGS import is not built yet."));

    // An import that succeeds refreshes the project; one that fails does not.
    Launch_Services().Purge_Unused_Types = [this] { calls.push_back("purge"); };
    Launch_Services().Auto_Configure_Imported_Data_Pages = [this] { calls.push_back("pages"); };
    for (bool ok : {false, true}) {
        calls.clear();
        Register_Direct_Action(65, [&](unsigned c, TSuperGrid* g) {
            calls.push_back("import " + std::to_string(c) + (g == &grid ? " on grid" : ""));
            return ok;
        });
        EXPECT_EQ(Run(65), ok);
        // The expected order is import, purge, pages, history panel. A failed import leaves out
        // the two middle steps, but the closing step still comes.
        std::vector<std::string> expected{"import 65 on grid"};
        if (ok) expected.insert(expected.end(), {"purge", "pages"});
        expected.push_back("history panel");
        EXPECT_EQ(calls, expected);
    }
    // Without the Borehole Manager's steps the refresh says so and the import counts as failed.
    Launch_Services().Purge_Unused_Types = nullptr;
    Launch_Services().Auto_Configure_Imported_Data_Pages = nullptr;
    EXPECT_FALSE(Run(65));
    EXPECT_TRUE(Logged("Error: The purge of unused types is not built yet."));
    EXPECT_TRUE(Logged("Error: The set-up of imported data pages is not built yet."));

    // 199 puts a load-datasheet item of the current datasheet file at the end of the playlist.
    TPlaylist_Items playlist;
    // The service hands out a pointer to this local list, so the added item can be examined
    // directly afterwards.
    Launch_Services().Main_Playlist = [&] { return &playlist; };
    Write_Opt_String(nullptr, "GENERAL", "ATD_FILE_NAME", "Wells.VnDat");
    EXPECT_TRUE(Run(199));
    ASSERT_EQ(playlist.Count(), 1);
    ASSERT_NE(playlist.Ingredients(0), nullptr);
    EXPECT_EQ(playlist.Ingredients(0)->Command, static_cast<std::uint32_t>(Item_Load_Datasheet));

    // 5 is an ordinary command without a place in the table of direct actions, so registering one
    // for it is refused with an exception.
    EXPECT_THROW(Register_Direct_Action(5, [](unsigned, TSuperGrid*) { return true; }), EInvalidOperation);
    EXPECT_EQ(Direct_Action_Name(101), "The bulk collar coordinate conversion window");
    EXPECT_EQ(Direct_Action_Name(5), "");
}

TEST_F(Launch, ClosingStepsRunAlwaysAndOnlyARunWithoutExceptionIsCounted)
{
    Register_Row(5, TEnd::Succeeds);
    EXPECT_TRUE(Run(5));
    EXPECT_TRUE(Run(5));
    Register_Row(57, TEnd::Throws);
    dna->Set_Batch_Mode(false);
    // 57 opens the launcher outside batch mode, so the exception comes from the window and not
    // from the row.
    Launch_Services().Open_Launcher = [](const TLaunch_Request&) -> bool { throw EInvalidOperation("window failed"); };
    // Outside batch mode the exception reaches the caller, where batch mode would log it and
    // answer false. The third "history panel" below shows that the closing steps ran first.
    EXPECT_THROW(Run(57), EInvalidOperation);
    EXPECT_EQ(calls, (std::vector<std::string>{"history panel", "history panel", "history panel"}));
    // Both runs of 5 are counted; 57 ended with an exception and has no line.
    EXPECT_EQ(Usage(), "PLAIN_CMD=2\r\n");
}

TEST_F(Launch, UsageCountsAreSortedAndAValueThatIsNoNumberStartsAgain)
{
    const std::string file = tmp.file("usage.txt");
    struct Case {
        const char* before;  // nullptr: no file
        unsigned command;
        const char* after;
    };
    // A counted command rewrites the file sorted by name and with \r\n ends, and 9 goes to 10 as a
    // number. In the last case the bare \n stays, which shows that the file is left as it was.
    const Case cases[] = {
        {nullptr, 57, "FAKEFLY_CMD=1\r\n"},
        {"PLAIN_CMD=4\nZETA_CMD=1\n", 57, "FAKEFLY_CMD=1\r\nPLAIN_CMD=4\r\nZETA_CMD=1\r\n"},
        {"FAKEFLY_CMD=9\n", 57, "FAKEFLY_CMD=10\r\n"},
        {"FAKEFLY_CMD=many\n", 57, "FAKEFLY_CMD=1\r\n"},
        {"PLAIN_CMD=3\n", 4242, "PLAIN_CMD=3\n"},  // a number the catalogue lacks is not counted
    };
    for (const Case& c : cases) {
        std::filesystem::remove(file);
        if (c.before) Write_Bytes(file, c.before);
        Record_Command_Usage(c.command, file);
        std::ifstream in(file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.after) << (c.before ? c.before : "none");
    }
    // The folder does not exist, so the count cannot be written; that must not disturb the
    // command.
    EXPECT_NO_THROW(Record_Command_Usage(57, tmp.file("no/such/folder/usage.txt")));
}

// A hidden options window whose steps take the clock forward by the given milliseconds.
class TTimed_Builder : public IOption_Script_Builder {
public:
    // Needs four steps, for construction, pages, save and destruction. The body reads the member,
    // because the parameter has been moved from by then.
    TTimed_Builder(std::int64_t& Clock, std::vector<std::int64_t> Steps) : clock(Clock), steps(std::move(Steps))
    {
        clock += steps[0];
    }
    // The cleanup time shows only if the capture destroys the builder before it reads the clock
    // for the last time.
    ~TTimed_Builder() override { clock += steps[3]; }
    void Build_All_Pages() override { clock += steps[1]; }
    std::vector<std::string> Save() override
    {
        clock += steps[2];
        return {"FAKEFLY WIDTH 12", "FAKEFLY TITLE Legend: 5"};
    }

private:
    std::int64_t& clock;
    std::vector<std::int64_t> steps;
};

TEST_F(Launch, CaptureGivesTheItemTextAndTimesItFromOneSecond)
{
    log.Lines.clear();
    EXPECT_TRUE(Capture_Command_Script(57, &grid, "").empty());
    EXPECT_TRUE(Logged("Error: The options window is not built yet."));

    // A start other than 0 would reveal a clock reading logged in place of a difference.
    std::int64_t now = 5000;
    Set_Capture_Clock([&] { return now; });
    std::vector<std::int64_t> steps;
    // The factory copies steps anew for every builder, so assigning the vector between two
    // captures changes the next one's timing.
    Set_Option_Script_Factory([&](unsigned Command, TSuperGrid* g) -> std::unique_ptr<IOption_Script_Builder> {
        EXPECT_EQ(Command, 57u);
        EXPECT_EQ(g, &grid);
        return std::make_unique<TTimed_Builder>(now, steps);
    });
    steps = {100, 400, 299, 200};  // 999 ms
    log.Lines.clear();
    // An empty title takes the catalogue's long title. The text ends with an empty line after END.
    EXPECT_EQ(Capture_Command_Script(57, &grid, ""),
              (std::vector<std::string>{"EXECUTE: 1 FAKEFLY_CMD Fake Flyout Command", "FAKEFLY WIDTH 12",
                                        "FAKEFLY TITLE Legend: 5", "END: FAKEFLY_CMD", ""}));
    EXPECT_FALSE(Logged("Playlist settings capture"));

    steps = {100, 400, 300, 200};  // 1000 ms
    EXPECT_EQ(Capture_Command_Script(57, &grid, "My title").front(), "EXECUTE: 1 FAKEFLY_CMD My title");
    // The log was not cleared since the 999 ms capture, so one line in all means that only the
    // 1000 ms capture was reported.
    EXPECT_EQ(Count("Playlist settings capture FAKEFLY_CMD: initialize 100 ms, options 400 ms, save 300 ms, "
                    "cleanup 200 ms."),
              1);
}

}  // namespace
