// Interval tracks from point data (1073) by statistic over [top, bottom) intervals, and from
// lithology by a key table (433, enabled boreholes) or by G-value (434, every borehole), through
// the executor; a bad key value rolls its borehole back and fails the command.

#include "tests/compilers/downhole/Downhole_Test_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

using TIntervals = std::vector<std::array<double, 3>>;

// Drives the two ways of filling interval tracks by running registered commands on a scratch
// database and reading the rows back. Idata_Conversions feeds points of EX-1 through Summarise,
// which replaces the input, runs the command into a newly named track and returns its rows.
// Lith_Conversions writes a key file or edits the lithology types, runs a conversion and compares
// the track with intervals it queries from the lithology itself. Settings, log and tables are
// shared within a test, so each step clears or renames what an earlier one left.
class Idata_Conversions : public Downhole_Env {
protected:
    void SetUp() override
    {
        Downhole_Env::SetUp();
        ex1 = Bh("EX-1");
        Write_Opt_String(nullptr, "GENERAL", "BOREHOLE_NAME", "EX-1");
        in = New_Track("Point", "In");
    }
    // Fresh points and a fresh output track; the command's status and the output rows.
    TIntervals Summarise(const std::vector<std::array<double, 2>>& Input, double Interval, int Conversion, int* Status = nullptr)
    {
        // The input track is reused from call to call, so points left from an earlier call would
        // enter this call's statistics.
        Db().ExecSQL("DELETE FROM Point WHERE PointTypeId = :T", {TVariant(in)});
        for (const auto& p : Input) Add_Point(ex1, in, p[0], TVariant(p[1]));
        // A new name per run keeps rows of earlier runs out of the result, so the returned rows
        // come from this command alone.
        const std::string name = "Out" + std::to_string(++runs);
        const int out = New_Track("Interval", name);
        const int status = Run_Command("PDATA2IDATA_CMD", Defines("PDATA2IDATA", {{"PDATA_TRACK", "In"},
                                                                                    {"IDATA_TRACK", name},
                                                                                    {"SAMPLE_INTERVAL", std::to_string(Interval)},
                                                                                    {"CONVERSION", std::to_string(Conversion)}}));
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value; after a failure the rows are still returned.
        if (Status) *Status = status;
        else EXPECT_EQ(status, 0) << Logged();
        return Intervals(ex1, out);
    }
    int ex1 = -1, in = -1, runs = 0;
};

TEST_F(Idata_Conversions, EachStatisticCodeSummarisesTheInterval)
{
    // The values 1, 2, 2, 4 sum to 9 with a mean of 2.25. Their squared deviations sum to 4.75,
    // and 4.75 / 4 = 1.1875, so the variance divides by the count and not by the count less one.
    const double sd = std::sqrt(1.1875);
    // The position in this list is the conversion code, so the order must follow the command's
    // codes: 0 is the mean, 8 the count 4, 11 the sum 9 and 12 the variance.
    const std::vector<double> expected = {2.25, sd / 2.25, 2, 4 / 2.25, 4, 2, 1, 2, 4, 3, sd, 9, 1.1875, 0};
    for (int code = 0; code < static_cast<int>(expected.size()); ++code) {
        const TIntervals got = Summarise({{0.1, 1}, {0.2, 2}, {0.3, 2}, {0.4, 4}}, 1, code);
        // Fatal, since the lines below index the first row.
        ASSERT_EQ(got.size(), 1u) << code;
        EXPECT_EQ(got[0][0], 0);
        EXPECT_EQ(got[0][1], 1);
        EXPECT_NEAR(got[0][2], expected[static_cast<std::size_t>(code)], 1e-12) << "code " << code;
    }
    // The loop makes fourteen runs, one for each code, and each is expected to add at least one
    // backup.
    EXPECT_GE(backups, 14) << "1073 backs the database up first";
}

// Fixes where the first interval starts, which interval owns a point on a boundary, and what
// becomes of an interval without points.
TEST_F(Idata_Conversions, IntervalsHoldTheirTopAndNotTheirBottom)
{
    struct Case {
        const char* what;
        std::vector<std::array<double, 2>> input;
        TIntervals expected;
    };
    // The start is the first depth rounded to the interval: 0.4 and 0.5 start at 0, while 0.6
    // starts at 1 and so loses its own point. In the last case the point at 1.0 joins the one at
    // 1.5, giving (5 + 7) / 2 = 6 for [1, 2).
    const std::vector<Case> cases = {
        {"three points", {{0.4, 1}, {1.2, 2}, {1.9, 3}}, {{0, 1, 1}, {1, 2, 2.5}}},
        {"a rounded-up start leaves the first point out", {{0.6, 7}, {1.4, 8}}, {{1, 2, 8}}},
        {"a boundary point belongs to the deeper interval", {{0.5, 1}, {1.0, 5}, {1.5, 7}}, {{0, 1, 1}, {1, 2, 6}}},
    };
    for (const Case& c : cases) {
        const TIntervals got = Summarise(c.input, 1, 0);
        // The sizes must agree before the loop below may index both lists by the same k.
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (std::size_t k = 0; k < got.size(); ++k)
            for (int j = 0; j < 3; ++j) EXPECT_NEAR(got[k][j], c.expected[k][j], 1e-12) << c.what << " row " << k;
    }
    // Code 8 counts points: two in [0, 1) and one in [2, 3). Nothing lies in [1, 2), and that
    // interval gets no row rather than a row with a count of 0.
    EXPECT_EQ(Summarise({{0.5, 1}, {0.7, 3}, {2.2, 3}}, 1, 8), (TIntervals{{0, 1, 2}, {2, 3, 1}})) << "the count";
}

TEST_F(Idata_Conversions, BadOptionsAreRefusedWithTheirWarnings)
{
    // The output track exists, so each case below has exactly one bad option and its warning can
    // have only that cause.
    New_Track("Interval", "Out");
    struct Case {
        std::string pdata, idata, interval, message;
    };
    for (const Case& c : std::vector<Case>{{"None", "Out", "1", "Warning: Input P-Data track does not exist."},
                                           {"In", "None", "1", "Warning: Output I-Data track has not been defined within I-Data table."},
                                           {"In", "Out", "0", "Warning: P-Data to I-Data sample interval must be greater than zero."}}) {
        // Without this a warning logged by an earlier case could satisfy the check of a later one.
        log.Lines.clear();
        EXPECT_NE(Run_Command("PDATA2IDATA_CMD", Defines("PDATA2IDATA", {{"PDATA_TRACK", c.pdata},
                                                                          {"IDATA_TRACK", c.idata},
                                                                          {"SAMPLE_INTERVAL", c.interval}})),
                  0);
        EXPECT_TRUE(log.Has(c.message)) << Logged();
    }
}

// EX-3 is disabled and holds a marker row of 99 over [0, 1). The marker shows whether a run
// touched that borehole: it must survive the key table command and must be replaced by the G-value
// command.
class Lith_Conversions : public Downhole_Env {
protected:
    void SetUp() override
    {
        Downhole_Env::SetUp();
        out = New_Track("Interval", "Lith");
        ex3 = Bh("EX-3");
        Db().ExecSQL("UPDATE Location SET Enabled = 0 WHERE BhId = :B", {TVariant(ex3)});
        Add_Interval(ex3, out, 0, 1, TVariant(99.0));
    }
    int Key_Table(const std::string& Text)
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the command opens it. Binary mode keeps the line ends exactly as
        // given.
        std::ofstream(folder + "Keys.txt", std::ios::binary) << Text;
        return Run_Command("LITH2IDATAADV_CMD",
                           Defines("LITH2IDATA", {{"TABLE_NAME", "Keys.txt"}}) + Defines("IDATA_0", {{"TRACK", "Lith"}}));
    }
    // The lithology intervals of a borehole whose type has the name, as (top, bottom).
    std::vector<std::array<double, 2>> Lithology(int BhId, const std::string& Type)
    {
        std::unique_ptr<TDataSet> q;
        // Ordered by top depth because the result is compared row by row with the track's
        // intervals.
        Db().ExecSQL("SELECT Depth1, Depth2 FROM Lithology l JOIN LithType t ON l.LithTypeId = t.LithTypeId WHERE BhId = :B AND "
                     "t.Name = :N ORDER BY Depth1",
                     q, {TVariant(BhId), TVariant(Type)});
        std::vector<std::array<double, 2>> rows;
        for (q->First(); !q->Eof(); q->Next()) rows.push_back({q->Fields()[0].AsFloat(), q->Fields()[1].AsFloat()});
        return rows;
    }
    TIntervals With_Value(const std::vector<std::array<double, 2>>& Rows, double Value)
    {
        // This local hides the fixture's track id of the same name.
        TIntervals out;
        for (const auto& r : Rows) out.push_back({r[0], r[1], Value});
        return out;
    }
    int out = -1, ex3 = -1;
};

TEST_F(Lith_Conversions, TheKeyTableNumbersTheEnabledBoreholesLithology)
{
    // The second sand line differs only in case and would give 7, so finding 5 shows that the
    // first match wins. The empty clay value is accepted and writes nothing, unlike the text value
    // further down, which fails the command.
    ASSERT_EQ(Key_Table("sand\t5\r\nSAND\t7\r\nclay\t\r\n"), 0) << Logged();
    for (const char* name : {"EX-1", "EX-2"}) {
        const int bh = Bh(name);
        EXPECT_EQ(Intervals(bh, out), With_Value(Lithology(bh, "Sand"), 5))
            << name << ": the first line of a name, without case; clay has no value, gravel no line";
    }
    EXPECT_EQ(Intervals(ex3, out), (TIntervals{{0, 1, 99}})) << "a disabled borehole is left alone";
    EXPECT_EQ(backups, 1);

    // A value that is not a number fails the command and leaves the borehole as it was.
    const TIntervals before = Intervals(Bh("EX-1"), out);
    // The sand line is valid and would change the rows from 5 to 6, so finding the earlier rows
    // afterwards shows that no part of the failed run was kept.
    EXPECT_NE(Key_Table("sand\t6\r\ngravel\tmany\r\n"), 0);
    EXPECT_TRUE(log.Has("is not a number")) << Logged();
    EXPECT_EQ(Intervals(Bh("EX-1"), out), before);
    EXPECT_EQ(Db().ExecSQLScalar("PRAGMA integrity_check").AsString(), "ok");

    log.Lines.clear();
    std::filesystem::remove(folder + "Keys.txt");
    // Run directly, since Key_Table would write the file again before the command could miss it.
    EXPECT_NE(Run_Command("LITH2IDATAADV_CMD", Defines("LITH2IDATA", {{"TABLE_NAME", "Keys.txt"}}) + Defines("IDATA_0", {{"TRACK", "Lith"}})),
              0);
    EXPECT_TRUE(log.Has("Error: Unable to load lithology conversion key table: ")) << Logged();
    EXPECT_EQ(Intervals(Bh("EX-1"), out), before);
}

TEST_F(Lith_Conversions, GValuesGoIntoEveryBoreholeForTypesInTheLegend)
{
    // A G-value of -1 and a type hidden from the legend are two separate reasons to write no row.
    // With gravel and clay ruled out, only the sand intervals are expected, with the value 1.
    Db().ExecSQL("UPDATE LithType SET GValue = -1 WHERE Name = 'Gravel'");
    Db().ExecSQL("UPDATE LithType SET ShowInLegend = 0 WHERE Name = 'Clay'");
    ASSERT_EQ(Run_Command("LITH2IDATASIMP_CMD", Defines("IDATA_0", {{"TRACK", "Lith"}})), 0) << Logged();
    // EX-3 is included although the fixture disabled it, and its list must hold sand rows only, so
    // the old 99 row has to be gone.
    for (const char* name : {"EX-1", "EX-2", "EX-3"}) {
        const int bh = Bh(name);
        EXPECT_EQ(Intervals(bh, out), With_Value(Lithology(bh, "Sand"), 1)) << name;
    }
    EXPECT_TRUE(log.Has("Copying lithology from borehole EX-3...")) << Logged();
    // A null X1 would mean a row that was written but never placed on its borehole's path.
    EXPECT_EQ(Db().ExecSQLScalar("SELECT COUNT(*) FROM Interval WHERE IntervalTypeId = :T AND X1 IS NULL", {TVariant(out)}).AsInteger(), 0);
}

}  // namespace
