// The web site's addresses come from settings that are empty until set: no request goes out
// without one, and a page is offered only when a HEAD request answers with success in time.
// A local HTTP server stands for the site.

#include "settings/Settings.h"
#include "settings/Web_Endpoints.h"
#include "platform/DialogScript.h"
#include "tests/settings/Local_Http_Site.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

namespace {

// Runs the address builders, the HEAD probe and the dialog for a missing setting, with the fixture
// taken unchanged from Settings_Env. A test writes a base address with Write_Opt_String, lets a
// builder join its path to it, then compares the text or hands it to Web_Page_Answers. An unset
// base gives an empty address, and that empty text carries "not configured" on to the probe and to
// Open_Web_Address.
class Web_Endpoints : public Settings_Env {};

TEST_F(Web_Endpoints, NoAddressIsBuiltInAndNothingIsSentWithoutOne)
{
    // The builders get real arguments here, so a result such as a bare "v=1" or "a.mp4" would show
    // up as a failure.
    for (const std::string& address : {Web_Base_Address(), Knowledge_Base_Address(), Downloads_List_Address(),
                                       Version_Request_Address("v=1"), Revisions_Page_Address(), Knowledge_Base_Video_Address("a.mp4"),
                                       Assistant_Start_Page_Address()})
        EXPECT_EQ(address, "");
    TLocal_Site site;
    EXPECT_FALSE(Web_Page_Answers(Knowledge_Base_Video_Address("intro.mp4")));
    EXPECT_TRUE(site.Requests.empty());

    TScriptedDialogs answers;
    // The answer is queued before the call that asks. The message joins the section SYS with the
    // key name passed as second argument.
    answers.Expect(TDialogKind::dkTask, "The web address SYS KNOWLEDGE_BASE_ADDRESS is not set, so nothing was sent.", mrOk);
    EXPECT_FALSE(Open_Web_Address(Knowledge_Base_Address(), "KNOWLEDGE_BASE_ADDRESS"));
    answers.Verify();
}

TEST_F(Web_Endpoints, AddressesAreBuiltFromTheirSettings)
{
    // One base ends in a slash and the other does not, yet both results have exactly one slash
    // before the path.
    Write_Opt_String(nullptr, "SYS", "WEB_BASE_ADDRESS", "https://site.example/");
    Write_Opt_String(nullptr, "SYS", "KNOWLEDGE_BASE_ADDRESS", "https://kb.example");
    EXPECT_EQ(Version_Request_Address("ver=20.1&os=linux"), "https://site.example/downloads/directtm.php?ver=20.1&os=linux");
    EXPECT_EQ(Installer_Request_Address("ver=20.1"), "https://site.example/downloads/direct.php?ver=20.1");
    EXPECT_EQ(Revisions_Page_Address(), "https://site.example/vantrel/revisions/current_revisions.htm");
    // The start page hangs on WEB_BASE_ADDRESS, although its path also runs through
    // support/knowledge_base.
    EXPECT_EQ(Assistant_Start_Page_Address(), "https://site.example/support/knowledge_base/AI_Bridge/START-HERE.md");
    EXPECT_EQ(Knowledge_Base_Video_Address("intro.mp4"), "https://kb.example/support/knowledge_base/intro.mp4");
}

TEST_F(Web_Endpoints, AVideoIsOfferedOnlyWhenItsPageAnswers)
{
    TLocal_Site site;
    Write_Opt_String(nullptr, "SYS", "KNOWLEDGE_BASE_ADDRESS", site.Base());
    EXPECT_TRUE(Web_Page_Answers(Knowledge_Base_Video_Address("intro.mp4")));
    // ASSERT stops the test here, because back() on an empty list is undefined.
    ASSERT_FALSE(site.Requests.empty());
    EXPECT_EQ(site.Requests.back(), "HEAD /support/knowledge_base/intro.mp4 HTTP/1.1");
    EXPECT_FALSE(Web_Page_Answers(Knowledge_Base_Video_Address("missing.mp4")));
    // The short limit of 300 keeps the wait for the silent page brief.
    EXPECT_FALSE(Web_Page_Answers(Knowledge_Base_Video_Address("silent"), 300)) << "no answer within the time-out";
    EXPECT_FALSE(Web_Page_Answers("file:///etc/passwd"));
}

}  // namespace
