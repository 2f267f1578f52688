// The contour and band intervals of a range, one case per key set: what is written to MODPLOT,
// which edits the dialog shows, and when it is asked at all (scripted answers, or an installed
// dialog window that records its request).

#include "compilers/common/Contour_Intervals.h"

#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "platform/DialogScript.h"
#include "settings/Settings.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Starts each test from an empty project with no interval dialog installed, then resets the
// globals that the tests change, so one test's range lock or Z range cannot reach the next.
class Contour_Intervals : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
        // Installing a dialog returns the one it replaces, so this single call both removes the
        // current window and keeps it for TearDown.
        saved = Set_Contour_Interval_Dialog({});
    }
    void TearDown() override
    {
        // The dialogs installed by the tests capture locals by reference, so the last one must be
        // replaced before anything can call it after the test body has ended.
        Set_Contour_Interval_Dialog(std::move(saved));
        Contour_Range_Locked = false;
        ModPlot = TModPlot_Rec();
        Settings_Env::TearDown();
    }
    // The stored text of a MODPLOT key, without creating it.
    std::string Stored(const std::string& key) const { return Project->Ini()->ReadString("MODPLOT", key, "<none>"); }
    double Value(const std::string& key) const { return std::stod(Stored(key)); }

    TContour_Interval_Dialog saved;
};

TEST_F(Contour_Intervals, KeySetTable)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> keys;
        double min, max;
        bool locked;
        std::optional<double> minor, major, band;  // empty: not written (the stored 77 stays)
        bool dialog;
    };
    // Two rows pin the fallbacks: an empty range (5 to 5) gives 1 and 5, and zero cycles give 1
    // for all three intervals. Colour scheme 4 expects a band of 5 although INCLUDE_BANDS is not
    // set.
    const Case cases[] = {
        {"minimum equals maximum", {{"INCLUDE_CONTOURS", "1"}}, 5, 5, false, 1.0, 5.0, {}, false},
        {"bands with no cycles", {{"INCLUDE_CONTOURS", "1"}, {"INCLUDE_BANDS", "1"}, {"CYCLES", "0"}}, 0, 1000, false,
         1.0, 1.0, 1.0, false},
        {"colour scheme 2 suppresses both dialogs",
         {{"INCLUDE_CONTOURS", "1"}, {"INCLUDE_BANDS", "1"}, {"CYCLES", "1"}, {"COLOR_SCHEME", "2"},
          {"CONFIRM_CONTOUR_INTERVALS", "1"}, {"CONFIRM_BAND_INTERVAL", "1"}},
         0, 100, false, 5.0, 25.0, 5.0, false},
        {"colour scheme 4 still asks for contours",
         {{"INCLUDE_CONTOURS", "1"}, {"COLOR_SCHEME", "4"}, {"CONFIRM_CONTOUR_INTERVALS", "1"}}, 0, 100, false, 5.0,
         25.0, 5.0, true},
        {"the range lock applies and asks nothing",
         {{"INCLUDE_CONTOURS", "1"}, {"CONFIRM_CONTOUR_INTERVALS", "1"}}, 0, 100, true, 50.0, 200.0, {}, false},
        {"neither contours nor bands", {{"CONFIRM_CONTOUR_INTERVALS", "1"}}, 0, 100, false, {}, {}, {}, false},
        {"manual contours are written back", {{"INCLUDE_CONTOURS", "1"}, {"CONTOUR_INTERVAL_METHOD", "1"},
          {"MINOR_INTERVAL", "3"}, {"MAJOR_INTERVAL", "9"}}, 0, 100, false, 3.0, 9.0, {}, false},
        {"colour scheme 1 confirms the band", {{"INCLUDE_CONTOURS", "1"}, {"INCLUDE_BANDS", "1"}, {"CYCLES", "1"},
          {"COLOR_SCHEME", "1"}, {"CONFIRM_BAND_INTERVAL", "1"}}, 0, 100, false, 5.0, 25.0, 5.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reopening the project drops the previous row's keys. The 77s go in first so that a row's
        // own keys can replace them, as the manual row does with 3 and 9.
        Open_Project("[MODPLOT]\nMINOR_INTERVAL=77\nMAJOR_INTERVAL=77\nBAND_INTERVAL=77\n");
        for (const auto& [k, v] : c.keys) Write_Opt_String(nullptr, "MODPLOT", k, v);
        Contour_Range_Locked = c.locked;
        // This range differs from the arguments so that the locked row stands out: with 0 to 100
        // passed in, unlocked rows expect 5 and 25, while the locked one expects 50 and 200. V_MIN
        // and V_MAX still take the arguments.
        ModPlot.Z_Min = 0;
        ModPlot.Z_Max = 1000;
        int asked = 0;
        Set_Contour_Interval_Dialog([&](TContour_Interval_Request&) {
            // Counting the calls, rather than setting a flag, also catches a dialog that is shown
            // twice.
            ++asked;
            return true;
        });
        EXPECT_TRUE(Set_Contour_Intervals(c.min, c.max));
        EXPECT_EQ(asked, c.dialog ? 1 : 0);
        // The range is expected in every row, even where no interval is written.
        EXPECT_EQ(Value("V_MIN"), c.min);
        EXPECT_EQ(Value("V_MAX"), c.max);
        auto check = [&](const char* key, const std::optional<double>& want) {
            EXPECT_DOUBLE_EQ(Value(key), want.value_or(77)) << key;
        };
        check("MINOR_INTERVAL", c.minor);
        check("MAJOR_INTERVAL", c.major);
        check("BAND_INTERVAL", c.band);
    }
}

TEST_F(Contour_Intervals, TheDialogShowsTheConfirmedEditsAndItsAnswerIsWritten)
{
    // Contours manual, the band automatic and confirmed: only the band edit is shown; OK keeps
    // the stored contour intervals and writes the band the user typed.
    Write_Opt_Bool(nullptr, "MODPLOT", "INCLUDE_CONTOURS", true);
    Write_Opt_Bool(nullptr, "MODPLOT", "INCLUDE_BANDS", true);
    Write_Opt_Int(nullptr, "MODPLOT", "CYCLES", 1);
    Write_Opt_Int(nullptr, "MODPLOT", "CONTOUR_INTERVAL_METHOD", 1);
    Write_Opt_Double(nullptr, "MODPLOT", "MINOR_INTERVAL", 3);
    Write_Opt_Double(nullptr, "MODPLOT", "MAJOR_INTERVAL", 9);
    Write_Opt_Bool(nullptr, "MODPLOT", "CONFIRM_CONTOUR_INTERVALS", true);
    Write_Opt_Bool(nullptr, "MODPLOT", "CONFIRM_BAND_INTERVAL", true);
    TContour_Interval_Request seen;
    Set_Contour_Interval_Dialog([&](TContour_Interval_Request& r) {
        // The copy is taken before the edits below, so it holds the computed band of 5 while the
        // project ends up with the typed 7.
        seen = r;
        r.Band = 7;
        r.Minor = 123;  // hidden: not taken
        return true;
    });
    ASSERT_TRUE(Set_Contour_Intervals(0, 100));
    EXPECT_FALSE(seen.Show_Contours);
    EXPECT_TRUE(seen.Show_Band);
    EXPECT_DOUBLE_EQ(seen.Band, 5);
    EXPECT_DOUBLE_EQ(Value("MINOR_INTERVAL"), 3);
    EXPECT_DOUBLE_EQ(Value("MAJOR_INTERVAL"), 9);
    EXPECT_DOUBLE_EQ(Value("BAND_INTERVAL"), 7);

    // Cancelled: false, the intervals stay, the range is written.
    Set_Contour_Interval_Dialog([](TContour_Interval_Request&) { return false; });
    // The new range of 10 to 20 differs from the earlier 0 to 100, so reading V_MIN as 10 proves
    // that the range was written despite the cancel.
    EXPECT_FALSE(Set_Contour_Intervals(10, 20));
    EXPECT_DOUBLE_EQ(Value("BAND_INTERVAL"), 7);
    EXPECT_DOUBLE_EQ(Value("V_MIN"), 10);

    // Without a window the dialog service asks; a scripted Cancel cancels.
    Set_Contour_Interval_Dialog({});
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkMessage, "Contour Intervals", mrCancel);
    EXPECT_FALSE(Set_Contour_Intervals(10, 20));
    script.Verify();
}

TEST_F(Contour_Intervals, OkRefusesAVisibleIntervalOfZero)
{
    std::string message;
    // Both groups are visible and every interval is above zero, so the result is 0. Otherwise the
    // result numbers the offending edit: 1 minor, 2 major, 3 band.
    TContour_Interval_Request r{0, 10, true, true, 1, 5, 1};
    EXPECT_EQ(Contour_Interval_Problem(r, message), 0);
    // A tiny positive value is refused too, so the check uses a tolerance rather than comparing
    // with exact zero.
    r.Major = 5e-8;
    EXPECT_EQ(Contour_Interval_Problem(r, message), 2);
    EXPECT_EQ(message, "The Major Contour Interval must be greater than zero.");
    // Major is still too small here, so getting 1 shows that the minor interval is reported first.
    r.Minor = 0;
    EXPECT_EQ(Contour_Interval_Problem(r, message), 1);
    EXPECT_EQ(message, "The Minor Contour Interval must be greater than zero.");
    // Hidden edits are not checked.
    r.Show_Contours = false;
    EXPECT_EQ(Contour_Interval_Problem(r, message), 0);
    r.Band = 0;
    EXPECT_EQ(Contour_Interval_Problem(r, message), 3);
    EXPECT_EQ(message, "The color band interval must be greater than zero.");
}

}  // namespace
