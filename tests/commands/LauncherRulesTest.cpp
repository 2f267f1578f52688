// The launcher's decisions and files apart from its window: the menu settings file written,
// loaded and reset, the close decision, the Ctrl+digit pages, and the samples and videos its
// pull-downs offer (a local HTTP server stands for the knowledge base).

#include "commands/Launcher_Rules.h"
#include "platform/DialogScript.h"
#include "settings/Settings.h"
#include "tests/commands/Launch_Test_Env.h"
#include "tests/commands/Source_Test_Env.h"
#include "tests/settings/Local_Http_Site.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The tests call the launcher's functions directly, without a window, on the small catalogue of
// Launch_Env, whose command 57 supplies the titles, samples and videos. Most effects are seen
// through the shared option store: a test writes a value, calls a function and reads the value
// back. Questions to the user are answered by scripted dialogs, which have to be set up before the
// call that asks.
class Launcher_Rules : public Launch_Env {};

TEST_F(Launcher_Rules, MenuSettingsFileIsWrittenAsUtf8AndLoadsBack)
{
    const std::string file = tmp.file("Fly.VnMnu");
    ASSERT_TRUE(Write_Menu_Settings_File(file, 57, {"FAKEFLY WIDTH 12", "FAKEFLY LEGEND Legend: 5 m"}));
    // Python reads the raw bytes, so the check does not lean on the program's own reader. It tests
    // for the UTF-8 byte order mark, then drops it while decoding; splitlines accepts any kind of
    // line end.
    const TProgramResult r = RunProgram(
        Python(), {"-c",
                   "import sys\n"
                   "data = open(sys.argv[1], 'rb').read()\n"
                   "print(data.startswith(b'\\xef\\xbb\\xbf'))\n"
                   "print('|'.join(data.decode('utf-8-sig').splitlines()))\n",
                   file});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The frame differs from a captured playlist item: no number follows EXECUTE, and END carries
    // the long title instead of the command's name.
    EXPECT_EQ(r.out, "True\nEXECUTE: FAKEFLY_CMD Fake Flyout Command|FAKEFLY WIDTH 12|FAKEFLY LEGEND Legend: 5 m|"
                     "END: Fake Flyout Command\n");

    // Both options are changed first, so the values read after loading can only come from the
    // file.
    Write_Opt_String(nullptr, "FAKEFLY", "WIDTH", "99");
    Write_Opt_String(nullptr, "FAKEFLY", "LEGEND", "none");
    EXPECT_TRUE(Load_Menu_Settings_File(file));
    EXPECT_EQ(Read_Opt_String("FAKEFLY", "WIDTH", ""), "12");
    // Everything after the key is the value, with its spaces and its colon.
    EXPECT_EQ(Read_Opt_String("FAKEFLY", "LEGEND", ""), "Legend: 5 m");

    // Another extension asks first; a missing file changes nothing.
    const std::string other = tmp.file("Fly.txt");
    // The contents are the same, so only the extension can cause the question.
    std::filesystem::copy_file(file, other);
    // 99 tells the two answers apart: it stays after No and becomes the file's 12 after Yes.
    Write_Opt_String(nullptr, "FAKEFLY", "WIDTH", "99");
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "The file is not a VnMenu file.  Do you wish to try to import anyway?", mrNo);
    dialogs.Expect(TDialogKind::dkMessage, "The file is not a VnMenu file.", mrYes);
    dialogs.Expect(TDialogKind::dkMessage, "The file does not exist.\r" + tmp.file("Gone.VnMnu"), mrOk);
    EXPECT_FALSE(Load_Menu_Settings_File(other));
    EXPECT_EQ(Read_Opt_String("FAKEFLY", "WIDTH", ""), "99");
    EXPECT_TRUE(Load_Menu_Settings_File(other));
    EXPECT_EQ(Read_Opt_String("FAKEFLY", "WIDTH", ""), "12");
    EXPECT_FALSE(Load_Menu_Settings_File(tmp.file("Gone.VnMnu")));
    dialogs.Verify();
}

TEST_F(Launcher_Rules, ResetTakesNonEmptyProjectDefaultsAndKeepsSysOptions)
{
    std::filesystem::create_directories(tmp.file("tables"));
    Write_Bytes(tmp.file("tables/ProjectDefaults.ini"),
                "[FAKEFLY]\nWIDTH=30\nEMPTY=\n[SYS]\nSHOW_HELP=1\n");
    dna->Vantrel_Tables_Folder = tmp.file("tables") + "/";
    // All three start at 7, and only WIDTH has a default with a value, 30. An empty default and an
    // absent one both leave the 7.
    for (const char* key : {"WIDTH", "EMPTY", "ABSENT"}) Write_Opt_String(nullptr, "FAKEFLY", key, "7");
    Write_Opt_String(nullptr, "SYS", "SHOW_HELP", "0");
    // The lines name the options to reset by section and key.
    Reset_Menu_Settings({"FAKEFLY WIDTH 7", "FAKEFLY EMPTY 7", "FAKEFLY ABSENT 7", "SYS SHOW_HELP 0"});
    EXPECT_EQ(Read_Opt_String("FAKEFLY", "WIDTH", ""), "30");
    EXPECT_EQ(Read_Opt_String("FAKEFLY", "EMPTY", ""), "7");
    EXPECT_EQ(Read_Opt_String("FAKEFLY", "ABSENT", ""), "7");
    // The defaults do hold SHOW_HELP=1, so the 0 stays because of its section, not for want of a
    // default.
    EXPECT_EQ(Read_Opt_String("SYS", "SHOW_HELP", ""), "0");
}

TEST_F(Launcher_Rules, CloseDecisionAndCtrlDigitPagesAsTables)
{
    struct Close_Case {
        bool force_close, force_stay, close_after, upon_completion;
        bool close, cancelled;
    };
    const Close_Case closes[] = {
        {true, true, false, false, true, true},    // a forced close wins over everything
        {false, true, true, true, false, false},   // staying open wins over the caller and the catalogue
        {false, false, true, false, true, false},  // the caller asked
        {false, false, false, true, true, false},  // the catalogue asks
        {false, false, false, false, false, false},
    };
    for (const Close_Case& c : closes) {
        const TClose_Decision d =
            Launcher_Close_Decision(c.force_close, c.force_stay, c.close_after, c.upon_completion);
        EXPECT_EQ(d.Close, c.close);
        EXPECT_EQ(d.Cancel_Button_Pressed, c.cancelled);
    }
    // Each row is digit, number of pages, expected index counted from 0: digit 3 of 3 pages gives
    // 2, digit 4 gives -1. Digit 0 never stands for a page, even with 12 of them.
    const int pages[][3] = {{1, 3, 0}, {3, 3, 2}, {4, 3, -1}, {0, 3, -1}, {9, 3, -1}, {9, 9, 8}, {0, 12, -1}};
    for (const auto& p : pages) EXPECT_EQ(Ctrl_Digit_Page(p[0], p[1]), p[2]) << p[0] << " of " << p[1];
}

TEST_F(Launcher_Rules, CloseQueryAsksFromTheLastPageAndOneAnswerMayDecideForAll)
{
    std::vector<std::string> asked;
    // A frame with unsaved work: it answers, and keeps or drops "all" as told.
    auto page = [&](const std::string& name, bool agrees, bool keeps_all) {
        TClosing_Page p;
        p.Activate = [&asked, name] { asked.push_back("show " + name); };
        p.Close_Query = [&asked, name, agrees, keeps_all](bool& CanClose, TSaveOpts& Opts) {
            asked.push_back("ask " + name);
            CanClose = agrees;
            // Clearing this bit means that the answer holds for this page only, so the next page
            // is asked as well.
            if (!keeps_all) Opts &= ~static_cast<TSaveOpts>(soShowAllOpt);
        };
        return p;
    };
    std::vector<int> closing;
    TSaveOpts opts = 0;
    EXPECT_TRUE(Launcher_Close_Query({page("a", true, true), page("b", true, true)}, opts, closing));
    // b left the bit set, so its answer also decides for a, which is shown but not asked.
    EXPECT_EQ(asked, (std::vector<std::string>{"show b", "ask b", "show a"}));
    // The indexes come in the order of asking, last page first.
    EXPECT_EQ(closing, (std::vector<int>{1, 0}));

    asked.clear();
    opts = 0;
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Form close canceled, 1 frames still open.", mrOk);
    // b agrees and a refuses, so one frame is still open; the list comes back empty although b had
    // agreed.
    EXPECT_FALSE(Launcher_Close_Query({page("a", false, false), page("b", true, false)}, opts, closing));
    EXPECT_EQ(asked, (std::vector<std::string>{"show b", "ask b", "show a", "ask a"}));
    EXPECT_TRUE(closing.empty());

    // A single page is asked without the choice for all.
    opts = 0;
    TClosing_Page single;
    // Agrees only if the bit is not set, so the true result proves that one page alone is not
    // offered the choice. It also has no Activate, which the query must put up with.
    single.Close_Query = [](bool& CanClose, TSaveOpts& Opts) { CanClose = !(Opts & soShowAllOpt); };
    EXPECT_TRUE(Launcher_Close_Query({single}, opts, closing));
    EXPECT_EQ(closing, std::vector<int>{0});

    TClosing_Page failing;
    // An exception from a page becomes a message and keeps the launcher open.
    failing.Close_Query = [](bool&, TSaveOpts&) { throw std::runtime_error("frame gone"); };
    dialogs.Expect(TDialogKind::dkMessage, "FormCloseQuery Failure: frame gone", mrOk);
    EXPECT_FALSE(Launcher_Close_Query({failing}, opts, closing));
    dialogs.Verify();
}

TEST_F(Launcher_Rules, SamplesThatExistAndVideosWhosePageAnswers)
{
    std::filesystem::create_directories(dna->User_Root_Folder + "/Samples");
    // Only one of the two samples listed for 57 is created, so the other must drop out of the
    // list.
    Write_Bytes(dna->User_Root_Folder + "/Samples/Wells.VnDat", "x");
    EXPECT_EQ(Launcher_Samples(57), std::vector<std::string>{"Wells.VnDat"});
    EXPECT_TRUE(Launcher_Samples(5).empty());

    TLocal_Site site;
    EXPECT_TRUE(Launcher_Videos(57).empty());
    EXPECT_TRUE(site.Requests.empty()) << "nothing is sent without an address";
    Write_Opt_String(nullptr, "SYS", "KNOWLEDGE_BASE_ADDRESS", site.Base());
    EXPECT_EQ(Launcher_Videos(57), std::vector<std::string>{"intro.mp4"});
    // Each video gets one HEAD request, which fetches no content, in the order of the catalogue;
    // only the one answered with success is offered.
    EXPECT_EQ(site.Requests, (std::vector<std::string>{"HEAD /support/knowledge_base/intro.mp4 HTTP/1.1",
                                                      "HEAD /support/knowledge_base/missing.mp4 HTTP/1.1"}));

    // A sample outside the project folder is loaded by its full path once the user agrees.
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Sample files may not work correctly", mrNo);
    dialogs.Expect(TDialogKind::dkMessage, "Sample files may not work correctly", mrYes);
    // A refusal gives an empty name, so there is nothing to load; agreeing to the same question
    // gives the full path.
    EXPECT_EQ(Example_File_To_Load("Wells.VnDat"), "");
    EXPECT_EQ(Example_File_To_Load("Wells.VnDat"), dna->User_Root_Folder + "/Samples/Wells.VnDat");
    dialogs.Verify();
}

}  // namespace
