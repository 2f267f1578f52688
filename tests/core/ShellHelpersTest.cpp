/*
 * Starts real child processes, opens documents, splits command lines and reads system, memory,
 * route and desktop facts, comparing each with a known result. The fixture counts minimise and
 * restore calls through UI hooks, records message boxes, and puts small shell scripts first on the
 * PATH. Such a script writes its arguments to a trace file and then creates a second file ending
 * in .done, which the test awaits before it reads the trace. The hooks, the environment and the
 * global abort flag belong to the whole process, so tests that change them cannot run side by side
 * in one process.
 */
#include "core/Cancellation.h"
#include "core/UI_Hooks.h"
#include "core/VNFiles_OS_Shell.h"
#include "platform/Exceptions.h"

#include "TempFolder.h"

#include "DialogRecorder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <chrono>
#include <csignal>
#include <pwd.h>
#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Collects the boxes the helpers would show.
class ShellHelpers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The hooks capture this fixture, so they must not outlive it. Set_UI_Hooks hands back the
        // earlier set, which TearDown installs again.
        TUI_Hooks h;
        h.Minimise_Application = [this] { ++minimised; };
        h.Restore_Application = [this] { ++restored; };
        old_ = Set_UI_Hooks(h);
        // getenv gives null for an unset variable, and a std::string cannot be built from null, so
        // an unset PATH is kept as empty text.
        path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    }
    void TearDown() override
    {
        Set_UI_Hooks(old_);
        ::setenv("PATH", path_.c_str(), 1);
        ::unsetenv("XDG_DATA_HOME");
    }

    // A program of the test's own, found first on the PATH.
    void Fake_Program(const std::string& name, const std::string& body)
    {
        // The PATH is rebuilt from the value saved in SetUp, so a second fake program in the same
        // test does not add the bin folder twice. The execute permission is needed because a file
        // without it cannot be started.
        const std::string f = tmp.file("bin/" + name);
        std::filesystem::create_directories(tmp.file("bin"));
        Write_Bytes(f, "#!/bin/sh\n" + body);
        ::chmod(f.c_str(), 0755);
        ::setenv("PATH", (tmp.file("bin") + ":" + path_).c_str(), 1);
    }

    // Waits for a detached child to leave its trace.
    static std::string Await_File(const std::string& f)
    {
        // At most 500 waits of 10 ms, about five seconds. The wait is for the .done file and not
        // for the trace, because the shell creates the trace empty at the redirection, before
        // printf has written to it. When time runs out the read still takes place, and the
        // caller's comparison has to show the failure.
        for (int i = 0; i < 500 && !std::filesystem::exists(f + ".done"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Read_Bytes(f);
    }

    std::vector<std::pair<std::string, std::string>> errors() const { return dialogs.Titles_And_Texts(); }

    TempFolder tmp;
    TDialog_Recorder dialogs;
    // The counts run over a whole test. Google Test builds a new fixture for each test, so they
    // begin at zero.
    int minimised = 0, restored = 0;

private:
    TUI_Hooks old_;
    std::string path_;
};

}  // namespace

TEST(CommandLines, BuildAndSplitWithoutAnyShell)
{
    // Parameters without a quote are wrapped as one argument. Once they hold a quote they are
    // appended as they stand, so "x y" z remains two arguments. A program that is already quoted
    // is not quoted again, and empty parameters still give an empty argument.
    EXPECT_EQ(Build_Run_Command_Line("/opt/my tools/run", "a b"), "\"/opt/my tools/run\" \"a b\"");
    EXPECT_EQ(Build_Run_Command_Line("/bin/run", "\"x y\" z"), "\"/bin/run\" \"x y\" z");
    EXPECT_EQ(Build_Run_Command_Line("\"/bin/run\"", ""), "\"/bin/run\" \"\"");

    using W = std::vector<std::string>;
    // Blanks and tabs part words, and a doubled quote inside quotes gives one quote. A backslash
    // is special only before a quote: \" is a plain quote, while in c\\"d e" the pair gives one
    // backslash and the quote then opens, which yields c\d e. Shell characters such as $( and ;
    // are ordinary text.
    const std::vector<std::pair<std::string, W>> cases = {
        {"\"/opt/my tools/run\" \"a b\"", {"/opt/my tools/run", "a b"}},
        {"run  a\tb ", {"run", "a", "b"}},
        {"run \"\"", {"run", ""}},
        {"run \"say \"\"hi\"\"\"", {"run", "say \"hi\""}},
        {"run a\\\"b c\\\\\"d e\"", {"run", "a\"b", "c\\d e"}},
        {"run a\\b $(rm -rf x) ; |", {"run", "a\\b", "$(rm", "-rf", "x)", ";", "|"}},
    };
    for (const auto& [line, words] : cases) EXPECT_EQ(Split_Command_Line(line), words) << line;
}

TEST_F(ShellHelpers, ProcessOutputGoesToTheLogAndArgumentsStayWhole)
{
    const std::string log = tmp.file("run.log");
    // Earlier content shows that a run appends to the log and does not truncate it.
    Write_Bytes(log, "earlier\n");
    TProcess_Options o;
    o.Log_File = log;
    // Exit code 3 still counts as started and finished; only the code tells of the failure.
    TProcess_Outcome r = Run_Process_Args("sh", {"-c", "echo out; echo err >&2; exit 3"}, o);
    EXPECT_TRUE(r.Started && r.Finished);
    EXPECT_EQ(r.Exit_Code, 3);
    // printf repeats its format for each argument, so the brackets show where every argument
    // begins and ends. An unexpanded $(echo x) and * prove that no shell saw them.
    r = Run_Process_Args("printf", {"[%s]", "a b", "$(echo x)", ";", "*"}, o);
    EXPECT_EQ(r.Exit_Code, 0);
    EXPECT_EQ(Read_Bytes(log), "earlier\nout\nerr\n[a b][$(echo x)][;][*]");

    o.Log_File.clear();
    // The program exists but the working folder does not, so ENOENT here speaks of the folder.
    o.Working_Folder = tmp.file("nowhere");
    r = Run_Process_Args("true", {}, o);
    EXPECT_FALSE(r.Started);
    EXPECT_EQ(r.Error_Code, ENOENT);
}

TEST_F(ShellHelpers, ProcessThatOutlivesItsTimeOutIsEndedAndReported)
{
    TProcess_Options o;
    o.Timeout_Ms = 300;
    const auto start = std::chrono::steady_clock::now();
    const TProcess_Outcome r = Run_Process_Args("sleep", {"30"}, o);
    // The limit lies below the 30 seconds of the sleep, so a call that merely waited for the child
    // would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_TRUE(r.Started);
    EXPECT_TRUE(r.Timed_Out);
    EXPECT_FALSE(r.Finished);
    EXPECT_EQ(r.Error_Text, "Process \"sleep\" did not end within 300 ms and was stopped.");
    // kill treats zero and negative ids as process groups, so they must be ruled out before the
    // next check.
    ASSERT_GT(r.Process_Id, 0);
    // Signal 0 sends nothing and only tests for existence. A child that was killed but not waited
    // for would still be found as a zombie.
    EXPECT_EQ(::kill(static_cast<pid_t>(r.Process_Id), 0), -1);  // gone and reaped
    EXPECT_EQ(errno, ESRCH);

    try {
        // Here the same time-out arrives as an exception carrying ETIMEDOUT. Its text names the
        // program alone, without the argument 30.
        Run_Process("sleep 30", "", true, 200);
        ADD_FAILURE() << "no time-out reported";
    } catch (const EOSError& e) {
        EXPECT_EQ(e.ErrorCode, ETIMEDOUT);
        EXPECT_EQ(e.Message(), "Process \"sleep\" did not end within 200 ms and was stopped.");
    }
}

TEST_F(ShellHelpers, ProgramsThatCannotStartAreReported)
{
    try {
        // Whether or not the blank ends the program name, no such file exists.
        Run_Process(tmp.file("missing prog") + " a", "", true);
        ADD_FAILURE() << "no error raised";
    } catch (const EOSError& e) {
        EXPECT_EQ(e.ErrorCode, ENOENT);
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix and leaves the rest of the text open.
        EXPECT_EQ(e.Message().rfind("Create Process Error #2: \r\n", 0), 0u) << e.Message();
    }
    EXPECT_FALSE(Run_Program(tmp.file("missing"), "x", true, true, true));
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0].first, "Run Error ");
    EXPECT_EQ(minimised, 1);
    EXPECT_EQ(restored, 0);

    // The parameters arrive as one argument when they hold no quote.
    Fake_Program("record", "printf '%s|' \"$@\" > \"" + tmp.file("args") + "\"; touch \"" + tmp.file("args") + ".done\"\n");
    EXPECT_TRUE(Run_Program("record", "a b", false, true, true));
    // The trace is read without Await_File, so this relies on Run_Program having waited for the
    // program to end.
    EXPECT_EQ(Read_Bytes(tmp.file("args")), "a b|");
    EXPECT_EQ(restored, 1);
    // A .done file left from the first run would let Await_File return at once with the old
    // arguments.
    std::filesystem::remove(tmp.file("args.done"));
    Run_Program_Reporting("record \"x y\" z");
    EXPECT_EQ(Await_File(tmp.file("args")), "x y|z|");
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(ShellHelpers, DocumentsOpenThroughTheDesktopOpener)
{
    const std::string trace = tmp.file("opened");
    Fake_Program("xdg-open", "printf '%s|' \"$@\" > \"" + trace + "\"; touch \"" + trace + ".done\"\n");
    // The blank and the $(x) would split or change the name if a shell handled it; the trace must
    // show it as one argument.
    const std::string doc = tmp.file("my report $(x).txt");
    Write_Bytes(doc, "x");
    Open_Document_Ex(doc, true);
    EXPECT_EQ(Await_File(trace), doc + "|");
    EXPECT_EQ(minimised, 1);

    std::filesystem::remove(trace + ".done");
    Open_Hyperlink("www.example.org");
    EXPECT_EQ(Await_File(trace), "http://www.example.org|");
    EXPECT_TRUE(errors().empty());

    Open_Hyperlink(tmp.file("none.pdf"));
    // The missing folder gets a different text from a missing file in an existing folder.
    Open_Document(tmp.file("nofolder/none.pdf"));
    ASSERT_EQ(errors().size(), 2u);
    EXPECT_EQ(errors()[0], std::make_pair(std::string("Hyperlink Error"), "File not found. File = " + tmp.file("none.pdf")));
    EXPECT_EQ(errors()[1], std::make_pair("Unable to load \"" + tmp.file("nofolder/none.pdf") + "\"",
                                        std::string("File path not found.")));
    EXPECT_EQ(Shell_Error_Text(27, ""), "Invalid or missing file association.");
    // A code without a text of its own is shown by its number.
    EXPECT_EQ(Shell_Error_Text(17, ""), "17: unknown shell execute error.");
}

TEST_F(ShellHelpers, TextEditorAndAssociationsComeFromTheDesktopDefaults)
{
    // xdg-mime is called as "query default" and a type, so the third argument is the MIME type.
    // Only plain text and CSV have a default program here; other types fail with status 1.
    Fake_Program("xdg-mime", "case \"$3\" in text/plain|text/csv) echo vn-edit.desktop;; *) exit 1;; esac\n");
    const std::string trace = tmp.file("edited");
    std::filesystem::create_directories(tmp.file("share/applications"));
    Fake_Program("vn-edit", "printf '%s|' \"$@\" > \"" + trace + "\"; touch \"" + trace + ".done\"\n");
    // In an Exec line %% stands for one percent sign and %F for the files, so the editor should
    // receive %x and then the path.
    Write_Bytes(tmp.file("share/applications/vn-edit.desktop"),
                "[Desktop Entry]\nType=Application\nName=Edit\nExec=vn-edit --new-window \"%%x\" %F\n");
    ::setenv("XDG_DATA_HOME", tmp.file("share").c_str(), 1);

    Open_In_Text_Editor(tmp.file("notes.log"));
    EXPECT_EQ(Await_File(trace), "--new-window|%x|" + tmp.file("notes.log") + "|");
    EXPECT_TRUE(errors().empty());

    // The leading dot is optional and letter case does not matter.
    EXPECT_TRUE(Has_File_Association(".CSV"));
    EXPECT_TRUE(Has_File_Association("txt"));
    EXPECT_FALSE(Has_File_Association(".png"));
    EXPECT_FALSE(Has_File_Association(".no-such-extension"));
}

TEST(SystemInformation, ProgramUserAndMemory)
{
    EXPECT_EQ(Program_Base_Name(), "TEST_CORE");
    const std::string date = Exe_Build_Date_Text();
    // Month and day carry no leading zero, as in 2024.3.7.
    EXPECT_TRUE(std::regex_match(date, std::regex("[0-9]{4}\\.[1-9][0-9]?\\.[1-9][0-9]?"))) << date;
    // A first year beyond the build year gives no range, while 1999 gives 1999- followed by the
    // build year.
    EXPECT_EQ(Maker_Notice_Text("9999").find("-"), std::string::npos);
    EXPECT_NE(Maker_Notice_Text("1999").find("1999-" + date.substr(0, 4)), std::string::npos);
    EXPECT_EQ(User_Name(), ::getpwuid(::geteuid())->pw_name);
    EXPECT_FALSE(Computer_Name().empty());
    EXPECT_EQ(Computer_Name().find('.'), std::string::npos);
    const int load = Memory_Load_Percent();
    EXPECT_GT(load, 0);
    EXPECT_LE(load, 100);

    // An initial load above the present one is no loss.
    const std::string report = Memory_Status_Report(101);
    std::vector<std::string> lines;
    // Only text closed by a line end is collected, so the count also proves that all 11 lines are
    // terminated.
    for (size_t at = 0, next; (next = report.find("\r\n", at)) != std::string::npos; at = next + 2)
        lines.push_back(report.substr(at, next - at));
    ASSERT_EQ(lines.size(), 11u) << report;
    EXPECT_EQ(lines[0].rfind("Available Memory = ", 0), 0u);
    EXPECT_EQ(lines[2].rfind("Total Physical Memory = ", 0), 0u);
    EXPECT_EQ(lines[8], "Available Extended Virtual Memory = 0 Bytes");
    EXPECT_EQ(lines[9], "Initial Memory Load = 101%");
    EXPECT_EQ(lines[10], "Memory Loss = 0%");
    // The present load may change between calls, so only the presence of the line is checked.
    EXPECT_NE(Memory_Status_Report(0).find("Memory Loss = "), std::string::npos);
}

TEST(Desktop, WindowsAreMovedBackOntoTheDesktop)
{
    const QRect desk(0, 0, 1920, 1080);
    // The corner is pulled back to 1920 - 400 = 1520 and 1080 - 300 = 780.
    EXPECT_EQ(Keep_Rect_On_Desktop(QRect(1800, 1000, 400, 300), desk), QRect(1520, 780, 400, 300));
    EXPECT_EQ(Keep_Rect_On_Desktop(QRect(-50, -20, 400, 300), desk), QRect(0, 0, 400, 300));
    // A window wider than the desktop is aligned at its right edge, 1920 - 2500 = -580, so its
    // left part hangs outside.
    EXPECT_EQ(Keep_Rect_On_Desktop(QRect(100, 100, 2500, 300), desk), QRect(-580, 100, 2500, 300));
    EXPECT_EQ(Keep_Rect_On_Desktop(QRect(10, 10, 400, 300), desk), QRect(10, 10, 400, 300));
}

TEST(SystemInformation, InternetMeansADefaultRouteOutsideTheLoopback)
{
    const std::string header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\n";
    // The IPv6 table has no header line. A destination of 32 zeros with prefix length 00 is the
    // default route.
    const std::string v6_default = std::string(32, '0') + " 00 " + std::string(32, '0') + " 00 " +
                                   "fe800000000000000000000000000001 00000400 00000001 00000000 00000003 eth0\n";
    const struct {
        const char* what;
        const char* v4;  // null: unreadable
        std::string v6;
        bool unreadable_v6;
        bool expected;
    } cases[] = {
        {"default route over eth0", "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\n", "", false, true},
        {"only a local network", "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\n", "", false, false},
        {"default route down", "eth0\t00000000\t0102A8C0\t0002\t0\t0\t100\t00000000\n", "", false, false},
        {"rejecting default route", "eth0\t00000000\t00000000\t0201\t0\t0\t100\t00000000\n", "", false, false},
        {"default over the loopback", "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\n", "", false, false},
        {"IPv6 default only", nullptr, v6_default, false, true},
        {"nothing readable", nullptr, "", true, false},
    };
    for (const auto& c : cases) {
        // A null pointer stands for a table that could not be opened, which differs from an open
        // but empty one.
        std::istringstream v4(c.v4 ? header + c.v4 : std::string());
        std::istringstream v6(c.v6);
        EXPECT_EQ(Default_Route_Listed(c.v4 ? &v4 : nullptr, c.unreadable_v6 ? nullptr : &v6), c.expected) << c.what;
    }
}

namespace {

// Whether the process has ended (gone, or a zombie waiting for its reaper).
bool Process_Ended(pid_t pid)
{
    // Only ESRCH means that the process is gone; a refusal for lack of permission would prove that
    // it exists.
    if (::kill(pid, 0) != 0) return errno == ESRCH;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The name in brackets may itself hold a bracket, so the last one counts. In "812 (sleep) Z"
    // it is at index 10 and the state at 12. Without any bracket the entry vanished after the kill
    // call.
    const size_t close = text.rfind(')');
    return close == std::string::npos || (close + 2 < text.size() && text[close + 2] == 'Z');
}

bool Ends_Soon(pid_t pid)
{
    // Up to 100 waits of 20 ms, about two seconds, because the end of an orphan is not seen at
    // once.
    for (int i = 0; i < 100 && !Process_Ended(pid); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return Process_Ended(pid);
}

}  // namespace

TEST_F(ShellHelpers, ATimeOutOrAnAbortEndsTheChildWithEverythingItStarted)
{
    TempFolder tmp;
    for (const bool abort : {false, true}) {
        // The path is the first argument after the script text, which sh -c makes available as $0.
        const std::string pids = tmp.file(abort ? "abort.pid" : "timeout.pid");
        TProcess_Options o;
        // With a limit of 60 seconds, only the abort can end the second run within the 10 seconds
        // allowed below.
        o.Timeout_Ms = abort ? 60000 : 300;
        std::thread user;
        if (abort)
            user = std::thread([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                Request_Global_Abort();
            });
        const auto start = std::chrono::steady_clock::now();
        // The child starts a grandchild that would sleep on long after it.
        const TProcess_Outcome r = Run_Process_Args("sh", {"-c", "sleep 30 & echo $! > \"$0\"; wait", pids}, o);
        // The join comes before the clearing; otherwise a late request could set the flag again
        // and abort later runs.
        if (user.joinable()) user.join();
        Clear_Global_Abort();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        EXPECT_EQ(r.Timed_Out, !abort);
        EXPECT_EQ(r.Aborted, abort);
        EXPECT_FALSE(r.Finished);
        // The leading 0 turns an empty file into the number 0, where stol would otherwise throw,
        // and leaves a real id unchanged.
        const pid_t grandchild = static_cast<pid_t>(std::stol("0" + Read_Bytes(pids)));
        ASSERT_GT(grandchild, 0);
        EXPECT_TRUE(Ends_Soon(grandchild)) << "no process of the child's is left behind";
        // After a failed check this keeps the sleeper from lingering.
        if (!Process_Ended(grandchild)) ::kill(grandchild, SIGKILL);
    }
}
