// Contour levels: regular levels with their majors and labels, the checks and the confirmation
// of very many levels, logarithmic decades with and without subdivisions, and contour tables.

#include "modelling/Contour_Levels.h"

#include "platform/DialogScript.h"
#include "tests/modelling/GridMap_Env.h"

#include <gtest/gtest.h>

namespace {

// Runs Create_Contour_Lookup_Table through one helper and checks the levels, the success flag and
// the logged text for each method number the tests pass. Make supplies the same table name and the
// same pair of line types each time, so a test varies just the method, range, intervals and
// subdivisions. The major line is 2 wide and the minor 1, which lets a test tell from the width
// which style a level received. Methods 0 and 1 give regular levels, 2 logarithmic decades and 3
// the rows of a contour table obtained through an installed reader.
class Contour_Levels : public GridMap_Env {
protected:
    LType major{psSolid, 2, 0xFF, 0}, minor{psDot, 1, 0, 0};
    // The success flag goes out through ok, while the list is returned even on failure so that
    // tests can check it is empty. Callers that ignore the flag bind it to the shared static
    // dummy, since a default argument cannot name a non-static member.
    TContour_Lookup_List Make(int method, double lo, double hi, double interval, double major_interval,
                              bool subdivisions = false, bool& ok = dummy)
    {
        TContour_Lookup_List l;
        ok = Create_Contour_Lookup_Table(method, "T", lo, hi, interval, major_interval, true, major, minor, true, 0,
                                         subdivisions, l);
        return l;
    }
    static std::vector<double> Zs(const TContour_Lookup_List& l)
    {
        std::vector<double> z;
        for (const auto& d : l) z.push_back(d.z);
        return z;
    }
    static inline bool dummy = false;
};

struct TRegular_Case {
    double lo, hi, interval, major;
    std::vector<double> levels;
    std::vector<bool> majors;
};

// The first level is the minimum rounded up to a multiple of the interval: 3.2 with interval 5
// gives 5, a minimum of exactly 5 stays 5, and -7 gives -5, not -10. With a major interval of 10
// only the level 10 is major here; with 0 none is.
TEST_F(Contour_Levels, RegularLevelsStartAtTheFirstMultipleNotBelowTheMinimum)
{
    const TRegular_Case cases[] = {
        {3.2, 17.9, 5, 0, {5, 10, 15}, {false, false, false}},
        {5, 17.9, 5, 0, {5, 10, 15}, {false, false, false}},
        {3.2, 17.9, 5, 10, {5, 10, 15}, {false, true, false}},
        {3.2, 4.1, 5, 0, {5}, {false}},
        {-7, 6, 5, 0, {-5, 0, 5}, {false, false, false}},
    };
    for (const auto& c : cases) {
        bool ok = false;
        const auto l = Make(0, c.lo, c.hi, c.interval, c.major, false, ok);
        ASSERT_TRUE(ok);
        ASSERT_EQ(l.size(), c.levels.size()) << c.lo << " " << c.hi;
        for (std::size_t k = 0; k < l.size(); ++k) {
            EXPECT_NEAR(l[k].z, c.levels[k], 1e-9);
            EXPECT_EQ(l[k].major, c.majors[k]) << l[k].z;
            EXPECT_EQ(l[k].label_it, c.majors[k]);
            EXPECT_EQ(l[k].line.Width, c.majors[k] ? 2 : 1);
        }
    }
    const auto l = Make(1, 3.2, 17.9, 5, 10);
    EXPECT_EQ(l[1].lab, "10.0");  // automatic decimals keep one decimal
}

TEST_F(Contour_Levels, ChecksReportTheirReasonAndFail)
{
    struct {
        double lo, hi, interval;
        std::string reason;
    } cases[] = {{-1e27, 5, 1, "Range is null."}, {2, 2, 1, "Range Equals Zero."}, {0, 5, 0, "Contour Interval Equals Zero."}};
    for (const auto& c : cases) {
        // Clearing the log ties the message found below to this case and not to an earlier one.
        log.Lines.clear();
        bool ok = true;
        const auto l = Make(0, c.lo, c.hi, c.interval, 0, false, ok);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(l.empty());
        EXPECT_TRUE(log.Has_Line_Containing("ERROR: Unable to create contour lookup table: " + c.reason)) << c.reason;
    }
    // In batch mode the same failure is logged as a warning instead of an error.
    dna->Set_Batch_Mode(true);
    bool ok = true;
    Make(0, 2, 2, 1, 0, false, ok);
    EXPECT_TRUE(log.Has_Line_Containing("Warning: Unable to create contour lookup table: Range Equals Zero."));
    // An unknown method number gives an empty list and a false flag.
    EXPECT_FALSE(Make(7, 0, 5, 1, 0, false, ok).size());
    EXPECT_FALSE(ok);
}

TEST_F(Contour_Levels, ManyLevelsAskOutsideBatchModeAndOnlyWarnInIt)
{
    {
        TScriptedDialogs dlg;
        // 1000 / 1 gives about 1,000 levels, enough to ask; the scripted Cancel must make the call
        // fail.
        dlg.Expect(TDialogKind::dkMessage, "approximately 1,000 contour levels", mrCancel);
        bool ok = true;
        Make(0, 0, 1000, 1, 0, false, ok);
        EXPECT_FALSE(ok);
        dlg.Verify();
    }
    {
        TScriptedDialogs dlg;  // exactly 500 intervals ask nothing
        bool ok = false;
        // Both ends count as levels, so 500 intervals from 0 to 500 give 501.
        EXPECT_EQ(Make(0, 0, 500, 1, 0, false, ok).size(), 501u);
        EXPECT_TRUE(ok);
        dlg.Verify();
    }
    dna->Set_Batch_Mode(true);
    bool ok = false;
    EXPECT_EQ(Make(0, 0, 1000, 1, 0, false, ok).size(), 1001u);
    EXPECT_TRUE(log.Has_Line_Containing("Warning: The contour settings will generate approximately 1,000 contour levels."));
}

TEST_F(Contour_Levels, LogarithmicDecades)
{
    // The powers of ten inside 0.05 to 2000 run from 0.1 to 1000, so index k holds 10^(k-1). Both
    // intervals are 0, which this method accepts.
    auto l = Make(2, 0.05, 2000, 0, 0);
    ASSERT_EQ(l.size(), 5u);
    const std::vector<std::string> labs = {"0.1", "1", "10", "100", "1,000"};
    for (std::size_t k = 0; k < l.size(); ++k) {
        EXPECT_NEAR(l[k].z, std::pow(10.0, static_cast<int>(k) - 1), 1e-12);
        EXPECT_EQ(l[k].lab, labs[k]);
        EXPECT_TRUE(l[k].major);
    }
    l = Make(2, 0.05, 2000, 0, 0, true);
    // Minor levels of five decades (the last completed beyond the maximum), then the majors.
    ASSERT_EQ(l.size(), 5u * 9 + 5);
    EXPECT_NEAR(l[0].z, 0.2, 1e-12);
    EXPECT_NEAR(l[8].z, 1.0, 1e-12);
    EXPECT_NEAR(l[44].z, 10000, 1e-6);
    EXPECT_FALSE(l[44].major);
    EXPECT_TRUE(l[45].major);
    EXPECT_NEAR(l[45].z, 0.1, 1e-12);
}

TEST_F(Contour_Levels, ContourTableRows)
{
    bool ok = true;
    Make(3, 0, 1, 1, 0, false, ok);
    EXPECT_FALSE(ok);  // no table reader
    // The reader is shared state outside the fixture, so the previous one is kept here and put
    // back at the end. This must follow the call above, which depends on no reader being
    // installed.
    auto old = Set_Contour_Table_Reader([](const std::string& name) {
        if (name != "T") throw Exception("no table " + name);
        return std::vector<TContour_Table_Row>{{1.5, 0xFF, 3, 2, "one and a half"}, {2.5, 0, 1, 0, ""}};
    });
    // The range and interval passed here do not limit the result: both rows come back although 1.5
    // and 2.5 lie above the maximum of 1.
    const auto l = Make(3, 0, 1, 1, 0, false, ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_TRUE(l[0].major && l[0].label_it);
    EXPECT_EQ(l[0].line.Width, 3);
    EXPECT_EQ(l[0].line.Style, psDot);
    EXPECT_FALSE(l[1].major || l[1].label_it);
    Set_Contour_Table_Reader(old);
}

}  // namespace
