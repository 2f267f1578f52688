// The error window's text, what follows the user's choice in it, the low-memory check and the
// memory figures of /proc/meminfo, with the windows replaced by recording hooks.

#include "tests/settings/Settings_Env.h"

#include "commands/Error_Windows.h"
#include "core/Alerter.h"
#include "core/Cancellation.h"
#include "settings/Program_Close.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives the error window and the low-memory warning through hooks that answer in the user's
// place, then checks the abort flag, the close count and the stored settings. The abort flag and
// the hooks outlive a single test, so the fixture clears the flag before and after and takes the
// hooks out at the end. The close hook only counts, which lets a test choose to close the program
// and still go on. The text and percentage functions need none of this and are tested without the
// fixture.
class Error_Windows : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Clear_Global_Abort();
        Set_Program_Close_Hook([this] { ++closes; });
    }
    void TearDown() override
    {
        // The hooks hold references to a test's local variables and to this fixture, so they must
        // be gone before another test can trigger them.
        Set_Error_Window_Hook(nullptr);
        Set_Memory_Warning_Hook(nullptr);
        Set_Program_Close_Hook(nullptr);
        Clear_Global_Abort();
        Settings_Env::TearDown();
    }
    int closes = 0;
};

}  // namespace

TEST(ErrorWindowText, TheErrorPrefixIsSkippedAndLongTextsCut)
{
    struct Case {
        std::string text, shown;
    };
    // After a leading "Error" in upper or lower case, everything up to the first letter or digit
    // is skipped. That is why " Error - (x) bad" loses its opening bracket as well, and "Error:
    // ..." ends up empty. The word further inside a text is left alone.
    const Case cases[] = {
        {"Error:  the grid is empty", "the grid is empty"},
        {"ERROR: 42 nodes", "42 nodes"},
        {" Error - (x) bad", "x) bad"},
        {"Datasheet Error: bad cell", "Datasheet Error: bad cell"},
        {"Error: ...", ""},
        {"Warning: no error", "Warning: no error"},
        {"Error:", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Error_Window_Description(c.text), c.shown) << c.text;
    EXPECT_EQ(Error_Window_Description("Error: " + std::string(1500, 'x')), std::string(999, 'x'));
    // 999 characters, not bytes: a two-byte character is never split.
    std::string umlauts = "Error: ";
    for (int i = 0; i < 1200; ++i) umlauts += "\xC3\xBC";
    const std::string cut = Error_Window_Description(umlauts);
    // 1200 characters are cut to 999 of two bytes, so 1998 bytes remain.
    EXPECT_EQ(cut.size(), 999u * 2);
}

TEST(ErrorWindowText, AvailableMemoryFromMeminfo)
{
    // 305 of 1000 is 30.5 percent and comes out as 30. MemFree is ignored; it would have given 1.
    EXPECT_EQ(Available_Memory_Percent("MemTotal:       1000 kB\nMemFree: 10 kB\nMemAvailable:    305 kB\n"), 30);
    EXPECT_EQ(Available_Memory_Percent("MemTotal: 1000 kB\n"), -1);
    EXPECT_EQ(Available_Memory_Percent("garbage"), -1);
    // More available than total memory makes no sense and counts as unknown, like a missing line.
    EXPECT_EQ(Available_Memory_Percent("MemTotal: 10 kB\nMemAvailable: 20 kB\n"), -1);
    // This reads the running machine, so only the range can be checked. A result of -1 for unknown
    // fails too.
    const int now = System_Available_Memory_Percent();
    EXPECT_GE(now, 0);
    EXPECT_LE(now, 100);
}

TEST_F(Error_Windows, TheChoiceDecidesWhetherProcessingGoesOn)
{
    std::string shown;
    TError_Choice answer = TError_Choice::Continue;
    // The hook holds answer by reference, so assigning to it later changes the next reply without
    // installing a new hook.
    Set_Error_Window_Hook([&](const std::string& d, bool) {
        shown = d;
        return answer;
    });
    EXPECT_EQ(Show_Error_Window("Error: disk full"), TError_Choice::Continue);
    EXPECT_EQ(shown, "disk full");
    EXPECT_FALSE(Global_Abort_Requested());
    EXPECT_EQ(closes, 0);

    answer = TError_Choice::Cancel;
    Show_Error_Window("Error: disk full");
    EXPECT_TRUE(Global_Abort_Requested());
    EXPECT_TRUE(Global_Alert->Abort.load()) << "CANCEL was announced";
    EXPECT_EQ(closes, 0);

    // The flag stays set after a cancel. Without clearing it, the check below would pass even if
    // closing the program did not request the abort.
    Clear_Global_Abort();
    answer = TError_Choice::Close_Program;
    Show_Error_Window("Error: disk full");
    EXPECT_TRUE(Global_Abort_Requested());
    EXPECT_EQ(closes, 1) << "the program closes the normal way, with its save prompts";

    Set_Disable_Error_Interruptions(true);
    // The default passed is the opposite of the expected value, so a setting that was never
    // written fails the check. The later reads in these tests do the same.
    EXPECT_FALSE(Read_Opt_Bool("SYS", "SHOW_ERRORS", true));
    Set_Disable_Error_Interruptions(false);
    EXPECT_TRUE(Read_Opt_Bool("SYS", "SHOW_ERRORS", false));
}

TEST_F(Error_Windows, LowMemoryWarnsAtOrBelowTheCutoff)
{
    int warnings = 0, shown_cutoff = -1;
    bool go_on = true, no_show = false;
    Set_Memory_Warning_Hook([&](int cutoff, bool& ns) {
        ++warnings;
        shown_cutoff = cutoff;
        ns = no_show;
        return go_on;
    });
    Write_Opt_Int(nullptr, "SYS", "MEMORY_WARNING_CUTOFF_LEVEL", 30);
    // 10 is well below the cutoff of 30, so only the switch can be holding the warning back.
    EXPECT_TRUE(Check_Low_Memory(10)) << "the check is off by default";
    EXPECT_EQ(warnings, 0);

    Write_Opt_Bool(nullptr, "SYS", "WARN_ON_LOW_MEMORY", true);
    EXPECT_TRUE(Check_Low_Memory(31));
    EXPECT_EQ(warnings, 0);
    // The cutoff itself already warns: 31 was quiet, 30 is not.
    EXPECT_TRUE(Check_Low_Memory(30));
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(shown_cutoff, 30);
    EXPECT_EQ(Low_Memory_Warning_Text(30), "AVAILABLE MEMORY IS LESS THAN THE USER DEFINED CUTOFF OF 30%.");

    go_on = false;
    EXPECT_FALSE(Check_Low_Memory(5)) << "the user chose to close the program";
    // Choosing to close does not switch the warning off; only the tick box does that.
    EXPECT_TRUE(Read_Opt_Bool("SYS", "WARN_ON_LOW_MEMORY", false));

    go_on = true;
    no_show = true;
    EXPECT_TRUE(Check_Low_Memory(5));
    EXPECT_FALSE(Read_Opt_Bool("SYS", "WARN_ON_LOW_MEMORY", true)) << "ticked: switched off";
    EXPECT_TRUE(Check_Low_Memory(5));
    // The calls with 30, 5 and 5 warned. The last one found the warning switched off.
    EXPECT_EQ(warnings, 3);

    // A status update during the warning (its event loop runs) shows no second one.
    Write_Opt_Bool(nullptr, "SYS", "WARN_ON_LOW_MEMORY", true);
    int nested = 0;
    Set_Memory_Warning_Hook([&](int, bool&) {
        ++nested;
        // The inner call must return true at once without reaching the hook. If it did reach it,
        // the hook would call itself without end.
        EXPECT_TRUE(Check_Low_Memory(5));
        return true;
    });
    EXPECT_TRUE(Check_Low_Memory(5));
    EXPECT_EQ(nested, 1);
}
