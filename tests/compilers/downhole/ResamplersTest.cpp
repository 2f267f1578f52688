// Resampling of interval tracks (345) into fixed intervals by prevalence or length weighting,
// and of point tracks (512) through the spline with the two threshold filters, through the
// executor as a playlist runs them.

#include "tests/compilers/downhole/Downhole_Test_Env.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using TIntervals = std::vector<std::array<double, 3>>;
using TPoints = std::vector<std::array<double, 2>>;

// Drives the interval and point resampling commands against a test project and compares the rows
// they store with values worked out by hand. A test creates input and output tracks, fills them
// for a borehole, runs a command with its settings as playlist defines, and reads the output track
// back. Output tracks are often seeded with an old row first, so that the result tells a replaced
// track from an untouched one. The backup counter is shared by the runs within a test and shows
// which command asks for a backup.
class Resamplers : public Downhole_Env {
protected:
    void SetUp() override
    {
        Downhole_Env::SetUp();
        ex1 = Bh("EX-1");
        // Makes EX-1 the current borehole; the tests that leave BOREHOLES_TO_INCLUDE alone read
        // their results from it.
        Write_Opt_String(nullptr, "GENERAL", "BOREHOLE_NAME", "EX-1");
    }
    int ex1 = -1;
};

TEST_F(Resamplers, IntervalsTakeThePrevalentOrTheWeightedValue)
{
    // With weighted set, a row gets the length-weighted mean of its inputs; otherwise it gets the
    // value covering the greatest length, and min_ties decides between equal lengths.
    struct Case {
        const char* what;
        TIntervals input;
        double interval;
        bool weighted, min_ties;
        TIntervals expected;
    };
    // Over 0 to 5 the first input has 3 m of value 1 and 2 m of value 2: prevalence gives 1,
    // weighting gives (3 * 1 + 2 * 2) / 5 = 1.4. In the case that starts at 12, the row 10 to 15
    // is only partly covered yet takes the full 3, and the empty rows above it are not written. In
    // the last case value 2 wins because its two separate metres are summed against one metre of
    // 5.
    const std::vector<Case> cases = {
        {"prevalent", {{0, 3, 1}, {3, 10, 2}}, 5, false, false, {{0, 5, 1}, {5, 10, 2}}},
        {"weighted", {{0, 3, 1}, {3, 10, 2}}, 5, true, false, {{0, 5, 1.4}, {5, 10, 2}}},
        {"tie to the smallest", {{0, 2, 4}, {2, 4, 7}}, 4, false, true, {{0, 4, 4}}},
        {"tie to the largest", {{0, 2, 4}, {2, 4, 7}}, 4, false, false, {{0, 4, 7}}},
        {"no input above 12", {{12, 20, 3}}, 5, false, false, {{10, 15, 3}, {15, 20, 3}}},
        {"the last ends at the bottom", {{0, 7, 1}}, 5, false, false, {{0, 5, 1}, {5, 7, 1}}},
        {"a zero-length interval is ignored", {{0, 5, 1}, {3, 3, 9}}, 5, false, false, {{0, 5, 1}}},
        {"equal values add up", {{0, 1, 2}, {1, 2, 5}, {2, 3, 2}}, 3, false, false, {{0, 3, 2}}},
    };
    for (const Case& c : cases) {
        // Fresh tracks per case keep the rows of one case out of the next.
        const int in = New_Track("Interval", std::string("In ") + c.what), out = New_Track("Interval", std::string("Out ") + c.what);
        for (const auto& i : c.input) Add_Interval(ex1, in, i[0], i[1], TVariant(i[2]));
        // An old output row far below the inputs: if the run did not clear the track first, the
        // size check would find one row too many.
        Add_Interval(ex1, out, 50, 60, TVariant(1.0));
        ASSERT_EQ(Run_Command("IDATARESAMPLE_CMD",
                              Defines("IDATA_RESAMPLE", {{"INPUT_TRACK", std::string("In ") + c.what},
                                                         {"OUTPUT_TRACK", std::string("Out ") + c.what},
                                                         {"SAMPLE_INTERVAL", std::to_string(c.interval)},
                                                         {"LENGTH_WEIGHTED", c.weighted ? "1" : "0"},
                                                         {"USE_MIN_G_TO_BREAK_TIES", c.min_ties ? "1" : "0"}})),
                  0)
            << c.what << Logged();
        const TIntervals got = Intervals(ex1, out);
        // The sizes must match before the loop, which indexes both lists with the same k.
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (std::size_t k = 0; k < got.size(); ++k)
            for (int j = 0; j < 3; ++j) EXPECT_NEAR(got[k][j], c.expected[k][j], 1e-9) << c.what << " row " << k;
    }
    EXPECT_EQ(backups, 0) << "345 runs without a backup";
}

TEST_F(Resamplers, PointsFollowTheSplineAndTheThresholdFilters)
{
    // The keys are added to the shared defines, so an empty list means resampling without filters.
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, std::string>> keys;
        TPoints expected;
    };
    // The inputs lie on the line value = 10 * depth, which a natural spline reproduces exactly, so
    // the unfiltered grid is easy to check: 1.5 gives 15. Both thresholds are inclusive, and a
    // filter without its replace key drops the row. In the last case the high-pass turns 10 and 15
    // into 99, which the low-pass then turns into 0 along with 25 and 30; only 20 passes both.
    const std::vector<Case> cases = {
        {"plain", {}, {{1, 10}, {1.5, 15}, {2, 20}, {2.5, 25}, {3, 30}}},
        {"high-pass removes 15 and below", {{"HIGH_PASS_FILTER", "1"}, {"HIGH_PASS_THRESHOLD", "15"}}, {{2, 20}, {2.5, 25}, {3, 30}}},
        {"high-pass replaces",
         {{"HIGH_PASS_FILTER", "1"}, {"HIGH_PASS_THRESHOLD", "15"}, {"HIGH_PASS_REPLACE", "1"}, {"HIGH_PASS_REPLACEMENT", "-1"}},
         {{1, -1}, {1.5, -1}, {2, 20}, {2.5, 25}, {3, 30}}},
        {"low-pass removes 25 and above", {{"LOW_PASS_FILTER", "1"}, {"LOW_PASS_THRESHOLD", "25"}}, {{1, 10}, {1.5, 15}, {2, 20}}},
        {"low-pass sees the replaced value",
         {{"HIGH_PASS_FILTER", "1"}, {"HIGH_PASS_THRESHOLD", "15"}, {"HIGH_PASS_REPLACE", "1"}, {"HIGH_PASS_REPLACEMENT", "99"},
          {"LOW_PASS_FILTER", "1"}, {"LOW_PASS_THRESHOLD", "25"}, {"LOW_PASS_REPLACE", "1"}, {"LOW_PASS_REPLACEMENT", "0"}},
         {{1, 0}, {1.5, 0}, {2, 20}, {2.5, 0}, {3, 0}}},
    };
    const int in = New_Track("Point", "In");
    for (double d : {1.0, 2.0, 3.0}) Add_Point(ex1, in, d, TVariant(d * 10));
    // A point without a value in the middle of the log: the expected rows stay on the straight
    // line, so it must not enter the spline as a number.
    Add_Point(ex1, in, 2.2, TVariant());
    for (const Case& c : cases) {
        const int out = New_Track("Point", std::string("Out ") + c.what);
        std::string defines = Defines("PDATA_RESAMPLE", {{"INPUT_TRACK", "In"},
                                                          {"OUTPUT_TRACK", std::string("Out ") + c.what},
                                                          {"SAMPLE_INTERVAL", "0.5"}});
        // Each extra key becomes one more line in the same define format, with the line ending the
        // playlist text uses.
        for (const auto& [key, value] : c.keys) defines += "DEFINE: PDATA_RESAMPLE " + std::string(key) + " " + value + "\r\n";
        ASSERT_EQ(Run_Command("PDATARESAMPLE_CMD", defines), 0) << c.what << Logged();
        const TPoints got = Points(ex1, out);
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (std::size_t k = 0; k < got.size(); ++k) {
            EXPECT_NEAR(got[k][0], c.expected[k][0], 1e-9) << c.what << " row " << k;
            EXPECT_NEAR(got[k][1], c.expected[k][1], 1e-9) << c.what << " row " << k;
        }
    }
    // One backup for each run of the loop, as the counter is not reset between cases.
    EXPECT_EQ(backups, static_cast<int>(cases.size())) << "512 backs the database up first";
}

TEST_F(Resamplers, OnePointAndRoundedEndsMakeTheirGrid)
{
    const int in = New_Track("Point", "In"), out = New_Track("Point", "Out");
    Add_Point(ex1, in, 7.3, TVariant(4.0));
    const std::string defines =
        Defines("PDATA_RESAMPLE", {{"INPUT_TRACK", "In"}, {"OUTPUT_TRACK", "Out"}, {"SAMPLE_INTERVAL", "2"}});
    ASSERT_EQ(Run_Command("PDATARESAMPLE_CMD", defines), 0) << Logged();
    // 7.3 / 2 = 3.65 rounds to 4, and 4 * 2 = 8: the row lies below the only measured point and
    // still takes its value.
    EXPECT_EQ(Points(ex1, out), (TPoints{{8, 4}})) << "one grid depth, the rounded one, with the one value";
    // Halves round to even: 1 / 2 and 5 / 2 round to 0 and 2, so the grid runs 0, 2, 4.
    Db().ExecSQL("DELETE FROM Point WHERE PointTypeId = :T", {TVariant(in)});
    for (double d : {1.0, 3.0, 5.0}) Add_Point(ex1, in, d, TVariant(d));
    ASSERT_EQ(Run_Command("PDATARESAMPLE_CMD", defines), 0) << Logged();
    const TPoints got = Points(ex1, out);
    ASSERT_EQ(got.size(), 3u);
    // Depth 0 lies above the first point at 1, so the spline is not extrapolated there; the value
    // 1 of that point is used.
    EXPECT_EQ(got[0], (std::array<double, 2>{0, 1})) << "outside the measured range the end value";
    EXPECT_EQ(got[2][0], 4);
}

TEST_F(Resamplers, AZeroSampleIntervalIsAnErrorPerBoreholeAndWritesNothing)
{
    const int pin = New_Track("Point", "In"), pout = New_Track("Point", "Out");
    const int iin = New_Track("Interval", "In"), iout = New_Track("Interval", "Out");
    // Both boreholes get inputs and an old output row, so a run that cleared either output track
    // would show.
    for (const char* name : {"EX-1", "EX-2"}) {
        Add_Point(Bh(name), pin, 1, TVariant(1.0));
        Add_Point(Bh(name), pout, 1, TVariant(5.0));
        Add_Interval(Bh(name), iin, 0, 1, TVariant(1.0));
        Add_Interval(Bh(name), iout, 0, 1, TVariant(5.0));
    }
    Write_Opt_Int(nullptr, "GENERAL", "BOREHOLES_TO_INCLUDE", 2);
    // The point command is given no SAMPLE_INTERVAL at all and the interval command a negative
    // one; both must end in the same kind of refusal.
    EXPECT_NE(Run_Command("PDATARESAMPLE_CMD", Defines("PDATA_RESAMPLE", {{"INPUT_TRACK", "In"}, {"OUTPUT_TRACK", "Out"}})), 0);
    EXPECT_NE(Run_Command("IDATARESAMPLE_CMD", Defines("IDATA_RESAMPLE", {{"INPUT_TRACK", "In"}, {"OUTPUT_TRACK", "Out"},
                                                                           {"SAMPLE_INTERVAL", "-1"}})),
              0);
    int p = 0, i = 0;
    for (const std::string& l : log.Lines) {
        // The comparison yields 0 or 1, so p and i count the log lines that hold the message.
        p += l.find("Error: P-data resampling sample interval must be greater than zero.") != std::string::npos;
        i += l.find("Error: I-data resampling sample interval must be greater than zero.") != std::string::npos;
    }
    EXPECT_GE(p, 3) << "once per borehole" << Logged();
    EXPECT_GE(i, 3) << Logged();
    for (const char* name : {"EX-1", "EX-2"}) {
        // The old value 5 must survive, which means that the interval is refused before the output
        // rows are replaced.
        EXPECT_EQ(Points(Bh(name), pout), (TPoints{{1, 5}})) << name;
        EXPECT_EQ(Intervals(Bh(name), iout), (TIntervals{{0, 1, 5}})) << name;
    }
}

}  // namespace
