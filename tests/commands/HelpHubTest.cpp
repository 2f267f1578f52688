// The help centre's rules: the target dispatch, the icons, the data-type menus, the help
// browser's addresses, the rich-text window sizes and reader, whether an address answers.

#include "commands/Help_Hub.h"

#include "settings/Settings.h"
#include "tests/commands/Source_Test_Env.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Stands in for the network while the help rules are tested, so that no request leaves the
// machine. A test sets the status it wants returned, and the requests are kept for checking
// afterwards. Most of the rules need no network object: the target decision takes its two
// questions, whether an address answers and whether a file exists, as functions, and the rest
// turns plain values into text or sizes.
struct TFake_Network : IHelp_Network {
    bool online = true;
    int status = 200;
    std::vector<std::string> asked;
    bool Online() override { return online; }
    int Head_Status(const std::string& address, int timeout) override
    {
        // The address and the timeout are joined into one text, so a single comparison checks
        // both.
        asked.push_back(address + " " + std::to_string(timeout));
        return status;
    }
};

TEST(HelpHub, TargetsAreDispatchedByTheirFormAndExtension)
{
    // Used for both questions, so no target below may rely on an address that answers or on a file
    // that exists.
    const auto never = [](const std::string&) { return false; };
    // The form of a target is looked at before its extension, so a web address ending in .pdf gets
    // the icon for addresses, 312, and not 433 as paper.pdf does. Prefixes match in either case,
    // and what follows RESOURCE: is passed on as written. One letter matters between .htm, a
    // topic, and .html, which goes to the shell. The dot in "folder.v2/topic" belongs to a folder
    // and is no extension. A refused target carries its reason in the argument.
    struct Case {
        const char* target;
        THelp_Action action;
        const char* argument;
        int icon;
    } cases[] = {
        {"RESOURCE:CHANGES_01", THelp_Action::Rtf_Resource, "CHANGES_01", 866},
        {"resource:notes", THelp_Action::Rtf_Resource, "notes", 866},
        {"http://example.org/a.pdf", THelp_Action::Shell, "http://example.org/a.pdf", 312},
        {"HTTPS://example.org/page", THelp_Action::Shell, "HTTPS://example.org/page", 312},
        {"Guide.HTML", THelp_Action::Shell, "Guide.HTML", 312},
        {"options_grid.htm", THelp_Action::Topic, "options_grid.htm", 312},
        {"map.bmp", THelp_Action::Bitmap, "map.bmp", 379},
        {"notes.rtf", THelp_Action::Rtf_File, "notes.rtf", 866},
        {"viewer.about", THelp_Action::About, "viewer.about", 106},
        {"topic#sec2", THelp_Action::Browser, "topic#sec2", 312},
        {"data.xyz", THelp_Action::Refused, "Unrecognized file name extension: .XYZ", -1},
        {"folder.v2/topic", THelp_Action::Browser, "folder.v2/topic", 312},
    };
    for (const Case& c : cases) {
        const THelp_Decision d = Decide_Help_Target(c.target, never, never);
        EXPECT_EQ(d.Action, c.action) << c.target;
        EXPECT_EQ(d.Argument, c.argument) << c.target;
        EXPECT_EQ(Help_Icon_Index(c.target), c.icon) << c.target;
    }
    // Where clip.mp4 leads depends on the knowledge-base setting, which the next test covers, so
    // only its icon is checked here.
    EXPECT_EQ(Help_Icon_Index("clip.mp4"), 858);
    EXPECT_EQ(Help_Icon_Index("paper.pdf"), 433);
    EXPECT_EQ(Help_Icon_Index("shot.png"), 379);
}

// A name of its own is needed because GoogleTest does not allow TEST and TEST_F in the same suite.
class HelpHub_Site : public Source_Env {};

TEST_F(HelpHub_Site, KnowledgeBaseDocumentsGoOnlineElseToALocalCopy)
{
    // Without a knowledge-base address nothing is asked: a file here, else the reason.
    const auto never = [](const std::string&) -> bool {
        // Returning false would not be enough, as the decision could still come out right after a
        // needless question. This makes the question itself a failure.
        ADD_FAILURE() << "asked without an address";
        return false;
    };
    EXPECT_EQ(Decide_Help_Target("clip.mp4", never, [](const std::string& f) { return f == "clip.mp4"; }).Argument, "clip.mp4");
    const THelp_Decision unset = Decide_Help_Target("clip.mp4", never, [](const std::string&) { return false; });
    EXPECT_EQ(unset.Action, THelp_Action::Refused);
    EXPECT_EQ(unset.Argument, "The web address SYS KNOWLEDGE_BASE_ADDRESS is not set, so nothing was sent.");
    // The same function is passed for both questions, so an empty target has to be refused without
    // looking for a file either.
    EXPECT_EQ(Decide_Help_Target("", never, never).Action, THelp_Action::Refused) << "a support-site item without its address";

    Write_Opt_String(nullptr, "SYS", "KNOWLEDGE_BASE_ADDRESS", "https://kb.example");
    const std::string online = "https://kb.example/support/knowledge_base/clip.mp4";
    std::set<std::string> files;
    std::vector<std::string> probed;
    bool answers = false;
    const auto reachable = [&](const std::string& a) {
        probed.push_back(a);
        return answers;
    };
    const auto exists = [&](const std::string& f) { return files.count(f) > 0; };

    answers = true;
    files = {"clip.mp4"};
    // The document exists in both places here, and the online one wins.
    EXPECT_EQ(Decide_Help_Target("clip.mp4", reachable, exists).Argument, online);
    // One question per decision is enough; a second one could cost another timeout.
    EXPECT_EQ(probed, std::vector<std::string>{online});

    // The site answers 404: the file itself, else the online address anyway.
    answers = false;
    EXPECT_EQ(Decide_Help_Target("clip.mp4", reachable, exists).Argument, "clip.mp4");
    files.clear();
    EXPECT_EQ(Decide_Help_Target("clip.mp4", reachable, exists).Argument, online);
}

TEST(HelpHub, UrlReachableAcceptsAnswersFrom200To399)
{
    auto owned = std::make_unique<TFake_Network>();
    // Ownership passes to the help code on the next line. This plain pointer is kept to change the
    // status and to read the requests while the fake is installed.
    TFake_Network* net = owned.get();
    Set_Help_Network(std::move(owned));
    // Both ends of the range are included, 200 and 399, and 199 lies just outside. Redirects such
    // as 302 therefore count as reachable, and a status of 0 does not.
    for (const auto& [status, ok] : std::vector<std::pair<int, bool>>{{200, true}, {302, true}, {399, true}, {404, false}, {0, false}, {199, false}}) {
        net->status = status;
        EXPECT_EQ(Url_Reachable("https://h/x"), ok) << status;
    }
    // The timeout handed to the network is 5000.
    EXPECT_EQ(net->asked.front(), "https://h/x 5000");
    // Takes the fake out so that later tests do not meet it. The plain pointer is not used past
    // this line.
    Set_Help_Network(nullptr);
}

TEST(HelpHub, TheFixedItemsAndTheDataTypeMenus)
{
    const std::vector<THelp_Pair> fixed = Fixed_Help_Items();
    ASSERT_EQ(fixed.size(), 5u);
    EXPECT_EQ(fixed[0].Title, "-");
    EXPECT_EQ(fixed[1].Title, "Kelvorn Advisor");
    EXPECT_EQ(fixed[2].Title, "Help Contents");
    EXPECT_EQ(fixed[2].Target, "introduction.htm");
    EXPECT_EQ(fixed[3].Title, "Vantrel Training");
    EXPECT_EQ(fixed[4].Title, "Kelvorn Knowledge Base");

    std::vector<THelp_Pair> pairs;
    // The data type is matched in either case, as the three spellings here show. An unknown type
    // returns false.
    ASSERT_TRUE(Data_Type_Help_Pairs("vector", pairs));
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[2].Title, "Example: Modeling Voids/Caves");
    EXPECT_EQ(pairs[2].Target, "super_cave_01.pdf");
    ASSERT_TRUE(Data_Type_Help_Pairs("PText", pairs));
    EXPECT_EQ(pairs.front().Target, "data_bh_pdata.htm");
    ASSERT_TRUE(Data_Type_Help_Pairs("PRODUCTION", pairs));
    EXPECT_EQ(pairs[1].Title, "Example: Production \"Spindles\"");
    EXPECT_FALSE(Data_Type_Help_Pairs("GRAVEL", pairs));

    // The texts are taken two at a time as title and target. The third has no partner and is
    // dropped, which leaves one pair.
    EXPECT_EQ(Help_Pairs({"a", "b", "c"}).size(), 1u);
}

TEST(HelpHub, BrowserAddressesAndRichTextWindowSizes)
{
    EXPECT_EQ(Help_Browser_Address("topic#sec2", "https://h/", "/src/"), "https://h/topic.htm#sec2");
    EXPECT_EQ(Help_Browser_Address("topic", "https://h/", "/src/"), "https://h/topic.htm");
    // A leading > picks the second base and is removed. The extension goes in before the first #,
    // and the rest, including a second #, is kept as it is.
    EXPECT_EQ(Help_Browser_Address(">draft#a#b", "https://h/", "/src/"), "/src/draft.htm#a#b");

    // The heights fit 300 plus 12 for each unit of the first argument: 10 gives 420 and 20 gives
    // 540. For 50 that would be 900, which is held to 800, or to 120 less than the second argument
    // when that is smaller, so 700 gives 580. The widths follow the same pattern with a limit of
    // 900.
    EXPECT_EQ(Rtf_Window_Height(10, 2000), 420);
    EXPECT_EQ(Rtf_Window_Height(20, 2000), 540);
    EXPECT_EQ(Rtf_Window_Height(50, 2000), 800);
    EXPECT_EQ(Rtf_Window_Height(50, 700), 580);
    EXPECT_EQ(Rtf_Window_Width(1920), 900);
    EXPECT_EQ(Rtf_Window_Width(800), 680);
}

TEST(HelpHub, RichTextIsReadAsParagraphs)
{
    const std::string rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}{\\*\\generator x;}"
        "\\f0\\fs20 First \\b bold\\b0  line\\par\n"
        "Braces \\{ and \\} and \\\\ here\\par caf\\'e9 \\u8364? end\\tab x}";
    EXPECT_TRUE(Is_Rtf_Text(rtf));
    EXPECT_FALSE(Is_Rtf_Text("<html>"));
    EXPECT_EQ(Rtf_Paragraphs(rtf),
              (std::vector<std::string>{"First bold line", "Braces { and } and \\ here", "caf\xC3\xA9 \xE2\x82\xAC end\tx"}));
    // A truncated file ends where it breaks.
    EXPECT_EQ(Rtf_Paragraphs("{\\rtf1 abc\\'"), std::vector<std::string>{"abc"});
}

TEST(HelpHub, AboutBoxLines)
{
    TOpenGL_Report r;
    r.Memory_Load = 42;
    r.Vendor = "Mesa";
    r.Max_Texture_Size = 16384;
    r.Extensions = "GL_ARB_x GL_EXT_vertex_array";
    const std::vector<std::string> lines = About_Memo_Lines(r);
    // The box has a fixed number of lines, filled in or not, so the checks below can go by
    // position. The size is checked first because they index into the list.
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[0], "Windows Memory Load = 42%");
    EXPECT_EQ(lines[4], "Driver Vendor:   Mesa");
    EXPECT_EQ(lines[9], "Max Texture Size = 16384 x 16384");
    // The line width range was never set in the report, so it shows as zeros and its line is not
    // left out.
    EXPECT_EQ(lines[11], "Max Line Width Range = 0.000000 to 0.000000");
    // Support is read from the extension text, which names GL_EXT_vertex_array here. Once that
    // text is cleared, the same line says not supported.
    EXPECT_EQ(lines.back(), "GL_VERTEX_ARRAY supported");
    r.Extensions.clear();
    EXPECT_EQ(About_Memo_Lines(r).back(), "GL_VERTEX_ARRAY not supported");
}

}  // namespace
