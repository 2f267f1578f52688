// The run of one command: the registry's rows reached through Process, the outputs prepared and
// finished per row, the closing steps after a normal end, a failure and an exception, the
// database backup, unregistered numbers as failures, and the rows of the executor's own family.

#include "commands/Command_Registry.h"
#include "commands/Core_Commands.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Playlist_Shortcuts.h"
#include "core/Zap_Types.h"
#include "platform/DialogScript.h"
#include "platform/Exceptions.h"
#include "settings/Settings.h"
#include "tests/commands/Output_Test_Env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

// Records the output steps instead of running them.
class TRecording_Compiler : public TMaster_Compiler {
public:
    // Only notes the kind and creates no output object, so the table tests can compare the plain
    // order of steps.
    void Prepare_Output(int Kind) override { Steps.push_back("prepare " + std::to_string(Kind)); }
    // Joins kind and suffix without a space, so kind 4 with suffix "_XYZ" is noted as "finish
    // 4_XYZ". It returns true each time, which leaves the result of Process to the row's body.
    bool Finish_Output(int Kind, const std::string& Suffix, TSuperGrid*, int, int) override
    {
        Steps.push_back("finish " + std::to_string(Kind) + Suffix);
        return true;
    }
    std::vector<std::string> Steps;
};

// The three ways a body can end: it returns true, returns false or raises EInvalidOperation.
enum class TStub_End { Succeeds, Fails, Throws };

// A stub compiler row: it records its creation and what it was handed, then ends as told.
struct TStub_Family {
    std::vector<std::string> Created;
    // Suffixes belong to Outputs by position. The row's body keeps a pointer to this family, so
    // the family must stay in place for as long as the row can be run.
    void Register(TCommand_Registry& r, int Command, std::vector<int> Outputs, std::vector<std::string> Suffixes,
                  TStub_End End, bool Release_Ledger = false)
    {
        TCommand_Row row;
        row.Commands = {Command};
        row.Outputs = std::move(Outputs);
        row.Suffixes = std::move(Suffixes);
        row.Ledger_Released_On_Failure = Release_Ledger;
        row.Body = [this, Command, End](TMaster_Compiler& Run, TCommand_Context& c) {
            // Notes the run and adds " on datasheet" when the context's grid is the compiler's own
            // SuperGrid. Two null pointers count as equal too.
            Created.push_back("stub " + std::to_string(Command) + (c.Grid == Run.SuperGrid ? " on datasheet" : ""));
            // Disturbs a view setting and the progress on purpose and before the throw, so that
            // each of the three ends has something for Process to put right.
            Write_Opt_Double(nullptr, "SETUP_3D", "DIRECTION_INITIAL", 123);
            Current_Logger->SetProgress(40);
            if (End == TStub_End::Throws) throw EInvalidOperation("stub raised");
            return End == TStub_End::Succeeds;
        };
        r.Register(std::move(row));
    }
};

// Swaps the global command registry and the executor services for test ones and puts the old ones
// back afterwards, so no row or hook leaks into other tests. Tests fill the empty registry with
// the rows they need.
class Master_Compiler : public Output_Env {
protected:
    void SetUp() override
    {
        Output_Env::SetUp();
        // The setters return what was installed before, and that is what TearDown hands back.
        saved_registry = Set_Command_Registry(TCommand_Registry());
        saved_services = Register_Executor_Services(Recording_Services());
        // The known starting value. A stub changes it to 123, so reading 30 again after a run
        // shows that it was restored.
        Write_Opt_Double(nullptr, "SETUP_3D", "DIRECTION_INITIAL", 30);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp. The hooks capture this fixture, so they have to be
        // out of the global services before it is destroyed.
        Register_Executor_Services(std::move(saved_services));
        Set_Command_Registry(std::move(saved_registry));
        Output_Env::TearDown();
    }
    // Each hook adds a line to calls, which makes the order of the closing steps testable. The
    // backup hook is left unset, and BackupFirst starts from that state.
    TExecutor_Services Recording_Services()
    {
        TExecutor_Services s;
        s.Current_Borehole_Id = [this] { return current_borehole; };
        s.Borehole_List_Controls = [this](bool on) { calls.push_back(on ? "controls on" : "controls off"); };
        // Also moves current_borehole, so the id reported later agrees with the last jump.
        s.Go_To_Borehole = [this](int id) {
            current_borehole = id;
            calls.push_back("go to " + std::to_string(id));
        };
        s.Refresh_Faults_Page = [this] { calls.push_back("faults page"); };
        return s;
    }
    int Count(const std::string& part) const { return Count_Lines(part); }

    TCommand_Registry saved_registry;
    TExecutor_Services saved_services;
    TStub_Family stubs;
    int current_borehole = 7;
    std::vector<std::string> calls;
};

TEST_F(Master_Compiler, StubRowsAsOneTable)
{
    struct Case {
        int command;
        std::vector<int> outputs;
        std::vector<std::string> suffixes;
        TStub_End end;
        bool release;
        std::vector<std::string> steps;
        bool result;  // when it does not throw
    };
    // Prepares run for all outputs before the body, and finishes run after it in the same order,
    // each with the suffix at its position. For command 93 that gives "finish 5" and then "finish
    // 4_XYZ". After a failure or an exception no finish step runs at all.
    const Case cases[] = {
        {57, {0}, {}, TStub_End::Succeeds, false, {"prepare 0", "finish 0"}, true},
        {93, {5, 4}, {"", "_XYZ"}, TStub_End::Succeeds, false,
         {"prepare 5", "prepare 4", "finish 5", "finish 4_XYZ"}, true},
        {95, {4}, {}, TStub_End::Fails, true, {"prepare 4"}, false},
        {100, {4, 5}, {"_SURVEY"}, TStub_End::Fails, false, {"prepare 4", "prepare 5"}, false},
        {81, {2}, {}, TStub_End::Throws, false, {"prepare 2"}, false},
    };
    // All rows go into one registry, so each run also proves that Process picks the row by its
    // command number.
    TCommand_Registry r;
    for (const Case& c : cases) stubs.Register(r, c.command, c.outputs, c.suffixes, c.end, c.release);
    Set_Command_Registry(std::move(r));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        TRecording_Compiler run;
        run.Command = c.command;
        run.SuperGrid = nullptr;
        stubs.Created.clear();
        // Shown beforehand, so that finding it hidden after the run is due to Process.
        log.SetGaugeVisible(true);
        // The exception must reach the caller: Process does its closing steps and lets it pass on
        // instead of turning it into false.
        if (c.end == TStub_End::Throws)
            EXPECT_THROW(run.Process(), EInvalidOperation);
        else
            EXPECT_EQ(run.Process(), c.result);
        // Exactly one entry shows that the body ran once and that no other row's body ran.
        EXPECT_EQ(stubs.Created, std::vector<std::string>{"stub " + std::to_string(c.command) + " on datasheet"});
        EXPECT_EQ(run.Steps, c.steps);
        // Whatever the end: view values back, progress window hidden, outputs freed.
        EXPECT_EQ(Read_Opt_Float("SETUP_3D", "DIRECTION_INITIAL", 0), 30);
        // The stub left the progress at 40, so 0 means that it was reset.
        EXPECT_EQ(log.GetProgress(), 0);
        EXPECT_FALSE(log.GetGaugeVisible());
        EXPECT_EQ(run.Zb2D, nullptr);
        EXPECT_EQ(run.Zb3D, nullptr);
        EXPECT_EQ(run.Ledger, nullptr);
    }
}

TEST_F(Master_Compiler, BoreholeListKeptOnlyForFlaggedCommands)
{
    TCommand_Registry r;
    // This body throws, so the test also shows that the list controls come back on after an
    // exception.
    stubs.Register(r, 93, {}, {}, TStub_End::Throws);  // BHMAP keeps the borehole
    stubs.Register(r, 57, {}, {}, TStub_End::Succeeds);
    Set_Command_Registry(std::move(r));
    TMaster_Compiler run;
    run.Command = 93;
    current_borehole = 7;
    Executor_Services().Go_To_Borehole = [this](int id) { calls.push_back("go to " + std::to_string(id)); };
    Executor_Services().Current_Borehole_Id = [this] { return current_borehole; };
    EXPECT_THROW(run.Process(), EInvalidOperation);
    // The controls go off before the body and come on again only after the return to borehole 7.
    // The faults page is refreshed last.
    EXPECT_EQ(calls, (std::vector<std::string>{"controls off", "go to 7", "controls on", "faults page"}));

    calls.clear();
    TMaster_Compiler other;
    other.Command = 57;
    EXPECT_TRUE(other.Process());
    // Command 57 is not flagged, so its run leaves the borehole list alone, while the faults page
    // is refreshed here as well.
    EXPECT_EQ(calls, std::vector<std::string>{"faults page"});
}

TEST_F(Master_Compiler, UnregisteredNumberFailsWithOneLine)
{
    TMaster_Compiler run;
    run.Command = 57;
    EXPECT_FALSE(run.Process());
    // The whole log is compared, so there is one line and no more. The registry is empty at this
    // point, so the name QAPF_CMD does not come from a registered row.
    EXPECT_EQ(log.Lines, std::vector<std::string>{"Error: Command 57 (QAPF_CMD) is not built yet."});

    // A playlist runner records the item as failed, never as done.
    std::vector<std::string> record;
    for (int command : {57, 66}) {
        // A new registry for each pass, because registering 66 a second time would raise an error.
        Set_Command_Registry(TCommand_Registry());
        Command_Registry().Register(No_Op_Row({66}));
        TMaster_Compiler item;
        item.Command = command;
        record.push_back(item.Process() ? "done" : "failed");
    }
    EXPECT_EQ(record, (std::vector<std::string>{"failed", "done"}));
}

TEST_F(Master_Compiler, NumberRegisteredTwiceStopsTheStartUp)
{
    TCommand_Registry r;
    r.Register(No_Op_Row({66, 68}));
    try {
        // 70 is new and 68 is already taken. The row has to be refused as a whole, and the Find
        // below checks that 70 was not left behind half registered.
        r.Register(No_Op_Row({70, 68}));
        FAIL() << "no error";
    } catch (const EInvalidOperation& e) {
        EXPECT_STREQ(e.what(), "Command 68 is registered twice.");
    }
    EXPECT_EQ(r.Find(70), nullptr);
}

TEST_F(Master_Compiler, BackupFirst)
{
    int bodies = 0;
    TCommand_Row row;
    row.Commands = {57};
    row.Backup_First = true;
    row.Outputs = {0};
    // Counts the call and returns true in one expression, since the count is above 0 once it has
    // been raised.
    row.Body = [&](TMaster_Compiler&, TCommand_Context&) { return ++bodies > 0; };
    Command_Registry().Register(row);

    // Not built yet: a failure, nothing runs.
    TRecording_Compiler unbuilt;
    unbuilt.Command = 57;
    EXPECT_FALSE(unbuilt.Process());
    EXPECT_TRUE(Logged("Error: The database backup is not built yet."));
    EXPECT_EQ(bodies, 0);
    // The backup comes before the outputs are prepared, so a missing backup leaves no output half
    // made.
    EXPECT_TRUE(unbuilt.Steps.empty());

    // Cancelled: nothing runs, the run succeeds, the view values still come back.
    std::vector<std::string> asked;
    // The main window's state has to be stored before the backup is asked for; the order in asked
    // proves it.
    Executor_Services().Store_Main_Window_State = [&] { asked.push_back("store"); };
    Executor_Services().Backup_Database = [&](bool ask, const std::string& desc) {
        asked.push_back(std::string(ask ? "ask" : "no question") + " '" + desc + "'");
        // A result of 2 means the user cancelled. That ends the run without the body but counts as
        // success, unlike a missing backup.
        return 2;
    };
    TRecording_Compiler cancelled;
    cancelled.Command = 57;
    EXPECT_TRUE(cancelled.Process());
    EXPECT_EQ(bodies, 0);
    EXPECT_TRUE(cancelled.Steps.empty());
    EXPECT_EQ(asked, (std::vector<std::string>{"store", "ask ''"}));

    // A result of 1 means the backup was made, and only then do the prepare step, the body and the
    // finish step run.
    Executor_Services().Backup_Database = [](bool, const std::string&) { return 1; };
    TRecording_Compiler backed_up;
    backed_up.Command = 57;
    EXPECT_TRUE(backed_up.Process());
    EXPECT_EQ(bodies, 1);
    EXPECT_EQ(backed_up.Steps, (std::vector<std::string>{"prepare 0", "finish 0"}));
}

TEST_F(Master_Compiler, GuardedStepWritesTheError)
{
    // The guarded step catches the exception, logs its text after "Error: " and returns false. A
    // step that ends normally returns true and logs nothing.
    EXPECT_FALSE(Run_Guarded_Step([] { throw EInOutError("disk gone"); }));
    EXPECT_TRUE(Run_Guarded_Step([] {}));
    EXPECT_EQ(log.Lines, std::vector<std::string>{"Error: disk gone"});
}

TEST_F(Master_Compiler, VariogramCancelClosesTheCaller)
{
    TCommand_Row row = No_Op_Row({57});
    row.Body = [](TMaster_Compiler&, TCommand_Context&) {
        // The body reports the cancel through a global flag and not through its result. Process
        // still returns true and asks for the caller to be closed by setting
        // Force_Close_On_Finish.
        Variogram_Cancelled = true;
        return true;
    };
    Command_Registry().Register(row);
    TMaster_Compiler run;
    run.Command = 57;
    EXPECT_TRUE(run.Process());
    EXPECT_TRUE(run.Force_Close_On_Finish);
}

// An options-window run asks once before it replaces files that exist: the row's own files and
// the diagram, scene and picture files it finishes, existing ones only, each named once. No
// runs nothing and keeps the window open; the question's box switches the warning off; with
// the warning off, in batch mode and outside the options window nobody is asked.
TEST_F(Master_Compiler, AnOptionsWindowRunAsksOnceBeforeReplacingExistingFiles)
{
    const std::string grid = tmp.file("Demo.VnGrd"), map = tmp.file("Demo.Vn2D"), png = tmp.file("Demo.png");
    const std::string scene = tmp.file("Demo.Vn3D"), fresh = tmp.file("Fresh.VnGrd");
    // Four of the five files are created. Fresh.VnGrd is left out, so it stands for an output that
    // replaces nothing.
    for (const std::string& f : {grid, map, png, scene}) std::ofstream(f) << "old";
    int bodies = 0;
    TCommand_Row row;
    row.Commands = {842};
    row.Outputs = {5};
    row.Body = [&](TMaster_Compiler&, TCommand_Context&) {
        ++bodies;
        return true;
    };
    // The row names its own files here. Of the grid and the fresh file only the grid exists, so
    // only the grid may be listed in the question.
    row.Output_Files = [&](const TMaster_Compiler&) { return std::vector<std::string>{grid, fresh, ""}; };
    Command_Registry().Register(row);
    // Points the diagram, its picture and the scene at the existing files. An automatic diagram
    // name always finds a free number, so Demo.Vn2D drops out of the question then, while the
    // picture with its fixed name stays in.
    const auto set_outputs = [&](bool automatic_2d, bool scene_too) {
        Write_Opt_Bool(nullptr, "XYZ2GRID", "OUTPUT_2D_SAVE", true);
        Write_Opt_Bool(nullptr, "XYZ2GRID", "OUTPUT_2D_AUTOMATIC", automatic_2d);
        Write_Opt_String(nullptr, "XYZ2GRID", "OUTPUT_2D_FILE", map);
        Write_Opt_Bool(nullptr, "XYZ2GRID", "OUTPUT_2D_EXPORT", true);
        Write_Opt_Bool(nullptr, "XYZ2GRID", "OUTPUT_2D_EXPORT_PNG", true);
        Write_Opt_String(nullptr, "XYZ2GRID", "OUTPUT_2D_PNG_FILE_NAME", png);
        // The map of the displays shares the 2D options: its files are asked about once.
        Write_Opt_Bool(nullptr, "GENERAL", "CREATE_2D", true);
        // The scene is asked about only when it is going to be created, even though its file name
        // is set in each case.
        Write_Opt_Bool(nullptr, "GENERAL", "CREATE_3D", scene_too);
        Write_Opt_Bool(nullptr, "XYZ2GRID", "OUTPUT_3D_SAVE", true);
        Write_Opt_Bool(nullptr, "XYZ2GRID", "OUTPUT_3D_AUTOMATIC", false);
        Write_Opt_String(nullptr, "XYZ2GRID", "OUTPUT_3D_FILE", scene);
    };
    const auto run = [&](bool from_options, bool& stay_open) {
        // The recording compiler writes no files, so the old ones stay as they are and each case
        // starts from the same state.
        TRecording_Compiler r;
        r.Command = 842;
        r.From_Options_Window = from_options;
        const bool ok = r.Process();
        // The compiler ends with this lambda, so its flag is passed out through the reference.
        stay_open = r.Force_Stay_Open;
        return ok;
    };
    bool stay = false;
    struct Case {
        const char* name;
        bool automatic_2d, scene, hide;
        TModalResult answer;
        std::vector<const char*> listed;
    };
    const Case cases[] = {
        {"every existing file", false, true, false, mrYes, {"Demo.VnGrd", "Demo.Vn2D", "Demo.png", "Demo.Vn3D"}},
        {"an automatic map name is a new file", true, false, false, mrYes, {"Demo.VnGrd", "Demo.png"}},
        {"no keeps the files", false, false, false, mrNo, {"Demo.VnGrd", "Demo.Vn2D", "Demo.png"}},
        {"the box hides the warning", false, false, true, mrYes, {"Demo.VnGrd", "Demo.Vn2D", "Demo.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_outputs(c.automatic_2d, c.scene);
        // Switched on again in each pass, because a ticked box in the question turns it off for
        // good.
        Write_Opt_Bool(nullptr, "SYS", "FILE_OVERWRITE_WARNING", true);
        bodies = 0;
        log.Lines.clear();
        TScriptedDialogs answers;
        TDialogAnswer a;
        a.ModalResult = c.answer;
        // The tick in the question's box. It is what should clear FILE_OVERWRITE_WARNING, as
        // checked at the end of the pass.
        a.VerificationChecked = c.hide;
        answers.Expect(TDialogKind::dkTask, "Overwrite them?", a);
        EXPECT_EQ(run(true, stay), c.answer == mrYes);
        answers.Verify();
        // Has to be an ASSERT, since the next line reads the first question.
        ASSERT_EQ(answers.Asked().size(), 1u);
        const std::string text = answers.Asked()[0].Text;
        for (const char* f : c.listed) EXPECT_NE(text.find(f), std::string::npos) << f << " in " << text;
        EXPECT_EQ(text.find("Fresh.VnGrd"), std::string::npos) << "a file that does not exist is not asked about";
        const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        // One line break per listed file and three for the text around them: four files give 7,
        // two give 5. A file named twice would add a line, so this also catches a diagram listed
        // both as the row's output and as the map of the displays.
        EXPECT_EQ(lines, 1 + c.listed.size() + 2) << text;
        EXPECT_EQ(bodies, c.answer == mrYes ? 1 : 0);
        // After No the window stays open, so the user can change the names and run again.
        EXPECT_EQ(stay, c.answer != mrYes);
        EXPECT_EQ(Logged("did not run: the existing files were kept."), c.answer != mrYes);
        EXPECT_EQ(Read_Opt_Bool("SYS", "FILE_OVERWRITE_WARNING", true), !c.hide);
    }
    // One existing file is named on its own.
    {
        std::filesystem::remove(map);
        std::filesystem::remove(png);
        // With the map and the picture removed and the scene not created, the grid is the only
        // existing file left, and the question names it in its title.
        set_outputs(false, false);
        Write_Opt_Bool(nullptr, "SYS", "FILE_OVERWRITE_WARNING", true);
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkTask, "The file \"Demo.VnGrd\" already exists.", mrYes);
        EXPECT_TRUE(run(true, stay));
        answers.Verify();
    }
    // Nobody is asked: the warning off, a run not from the options window, a batch run.
    set_outputs(false, true);
    // The grid and the scene still exist, so a question would be due in each of the runs below if
    // its condition were not switched off.
    bodies = 0;
    TScriptedDialogs none;
    Write_Opt_Bool(nullptr, "SYS", "FILE_OVERWRITE_WARNING", false);
    EXPECT_TRUE(run(true, stay));
    Write_Opt_Bool(nullptr, "SYS", "FILE_OVERWRITE_WARNING", true);
    EXPECT_TRUE(run(false, stay));
    DNA->Set_Batch_Mode(true);
    EXPECT_TRUE(run(true, stay));
    // Batch mode is global and has to be switched off again, or it would reach the tests that
    // follow.
    DNA->Set_Batch_Mode(false);
    EXPECT_TRUE(none.Asked().empty());
    // Three runs and three bodies: not being asked means that the command goes ahead.
    EXPECT_EQ(bodies, 3);
}

// Runs the real rows of Core_Commands in place of stubs. The base SetUp has already saved the
// registry it found, so installing a second one here loses nothing and TearDown still restores the
// first.
class Core_Family : public Master_Compiler {
protected:
    void SetUp() override
    {
        Master_Compiler::SetUp();
        TCommand_Registry r;
        Core_Commands::Register_Commands(r);
        Set_Command_Registry(std::move(r));
    }
    // Uses a new compiler for each run, so no flag carries over. Without from_options the command
    // runs as it would from a playlist or a script.
    bool Run(int command, bool from_options = false)
    {
        TMaster_Compiler run;
        run.Command = command;
        run.From_Options_Window = from_options;
        return run.Process();
    }
};

TEST_F(Core_Family, NoOpRowsSucceedAndTheUnimplementedRowFails)
{
    for (int command : {66, 68, 69, 70, 190, 937, 1010}) EXPECT_TRUE(Run(command)) << command;
    // Checked before the unimplemented command runs, so the no-op rows have to succeed without
    // writing a single line.
    EXPECT_TRUE(log.Lines.empty());
    EXPECT_FALSE(Run(138));
    EXPECT_EQ(log.Lines, std::vector<std::string>{"Error: BmLoc2Bm_Cmd is not implemented in MasterCompiler."});
}

TEST_F(Core_Family, SoundAndShortcutRowsRunTheirHelpers)
{
    // Records the sounds instead of playing them. Spoken text gets the prefix "say ", so speech
    // could not pass for a wave in the comparison.
    struct TRecording_Player : ISound_Player {
        std::vector<std::string> Played;
        bool Play_Wave(const std::string& Name, const std::string&) override
        {
            Played.push_back(Name);
            return true;
        }
        bool Speak(const std::string& Text) override
        {
            Played.push_back("say " + Text);
            return true;
        }
    } player;
    Set_Sound_Player(&player);
    Write_Opt_Int(nullptr, "SOUND", "TYPE", 2);
    Write_Opt_Int(nullptr, "SOUND", "ITERATIONS", 2);
    EXPECT_TRUE(Run(731));
    // The player is a local object, so the global pointer has to be cleared before the test ends.
    Set_Sound_Player(nullptr);
    // Two iterations play the same wave twice, and type 2 selects this wave.
    EXPECT_EQ(player.Played, (std::vector<std::string>{"CAR_HORN_01", "CAR_HORN_01"}));

    const std::string data_home = tmp.file("xdg-data");
    const char* old_data_home = std::getenv("XDG_DATA_HOME");
    // Copied at once, because the pointer from getenv may no longer hold the old value after
    // setenv.
    const std::string saved = old_data_home ? old_data_home : "";
    // Sends the start menu entry to the test's own folder, so the test does not touch the user's
    // real menu.
    setenv("XDG_DATA_HOME", data_home.c_str(), 1);
    Write_Opt_String(nullptr, "PLAYLIST_SHORTCUT", "TITLE", "Nightly maps");
    Write_Opt_String(nullptr, "PLAYLIST_SHORTCUT", "PLAYLIST_FILE_NAME", tmp.file("nightly.VnPlaylist"));
    Write_Opt_Bool(nullptr, "PLAYLIST_SHORTCUT", "ADD_TO_DESKTOP", false);
    Write_Opt_Bool(nullptr, "PLAYLIST_SHORTCUT", "ADD_TO_STARTMENU", true);
    EXPECT_TRUE(Run(966));
    // A variable that was not set before is removed again, since an empty value is not the same as
    // none.
    if (old_data_home) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    // The shortcut's title becomes the file name, and the applications folder under the data home
    // is where desktops look for menu entries.
    EXPECT_TRUE(std::filesystem::exists(data_home + "/applications/Nightly maps.desktop"));
}

TEST_F(Core_Family, CopyFileIsLoggedFirstAndReplacesAtomically)
{
    const std::string source = tmp.file("source.txt"), dest = tmp.file("dest.txt");
    std::ofstream(source) << "new";
    std::ofstream(dest) << "old";
    Write_Opt_String(nullptr, "COPY_FILE", "SOURCE", source);
    Write_Opt_String(nullptr, "COPY_FILE", "DEST", dest);
    Set_Dialog_Batch_Mode(true);
    EXPECT_TRUE(Run(999));
    Set_Dialog_Batch_Mode(false);
    ASSERT_FALSE(log.Lines.empty());
    // The copy has to be logged before anything else, so a copy that fails still leaves a record
    // of what was tried.
    EXPECT_EQ(log.Lines.front(), "Info: Copying " + source + " to " + dest);
    std::ifstream in(dest);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "new");

    // A missing source fails, and the destination stays.
    std::filesystem::remove(source);
    // The source is gone now, so the run has to fail without harming the copy made above.
    EXPECT_FALSE(Run(999));
    std::ifstream again(dest);
    again >> text;
    EXPECT_EQ(text, "new");
    EXPECT_TRUE(Logged("source file does not exist"));
}

TEST_F(Core_Family, LaunchRunsAnArgumentListAndAsksInTheOptionsWindow)
{
    // A shell would split this name at the semicolon and the spaces and run the part in $( ). The
    // file appears under exactly this name only if the text is passed on as one argument.
    const std::string target = tmp.file("a;b $(x) c");
    Write_Opt_String(nullptr, "LAUNCH", "PATH", "/usr/bin/touch");
    // The quotes hold the name together as one parameter and are not part of it; the brackets in
    // the question show where the argument begins and ends.
    Write_Opt_String(nullptr, "LAUNCH", "PARAMETERS", "\"" + target + "\"");
    // Without waiting, the checks for the file could run before touch has made it.
    Write_Opt_Bool(nullptr, "LAUNCH", "WAIT_FOR_COMPLETION", true);

    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "/usr/bin/touch [" + target + "]", mrNo);
        // The answer No makes the run fail. The program is not started, and the start is not
        // logged either.
        EXPECT_FALSE(Run(965, true));
        dialogs.Verify();
    }
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_FALSE(Logged("Starting program"));

    // A playlist or a script runs it without asking, logged first; no shell reads the text.
    EXPECT_TRUE(Run(965));
    EXPECT_TRUE(Logged("Info: Starting program: /usr/bin/touch [" + target + "]"));
    EXPECT_TRUE(std::filesystem::exists(target));

    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "Start this program?", mrYes);
        // Removed first, so the file found afterwards can only come from this second start.
        std::filesystem::remove(target);
        EXPECT_TRUE(Run(965, true));
        dialogs.Verify();
        EXPECT_TRUE(std::filesystem::exists(target));
    }

    Write_Opt_String(nullptr, "LAUNCH", "PATH", tmp.file("no-such-program"));
    Write_Opt_String(nullptr, "LAUNCH", "PARAMETERS", "-x");
    Set_Dialog_Batch_Mode(true);
    EXPECT_FALSE(Run(965));
    Set_Dialog_Batch_Mode(false);
    // The error names the program and its parameters as they were entered, without the brackets
    // used in the question.
    EXPECT_TRUE(Logged("Error: Unable to execute " + tmp.file("no-such-program") + " Parameters = -x"));
}

TEST_F(Core_Family, SqlStatementAsksInTheOptionsWindowAndFailsWithoutDatabase)
{
    Write_Opt_String(nullptr, "GENERAL", "SQL_STMNT", "DELETE FROM Location");
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "DELETE FROM Location", mrNo);
        // Refusing the statement fails the run before it is logged, so the log holds only
        // statements that were really attempted.
        EXPECT_FALSE(Run(740, true));
        dialogs.Verify();
    }
    EXPECT_FALSE(Logged("SQL statement: "));
    // Without a project database the statement is logged and the run fails.
    EXPECT_FALSE(Run(740));
    // The statement is logged before the database is looked for, so it is on record even though
    // the run then fails.
    EXPECT_TRUE(Logged("Info: SQL statement: DELETE FROM Location"));
    EXPECT_TRUE(Logged("Error: No project database is open."));
}

}  // namespace
