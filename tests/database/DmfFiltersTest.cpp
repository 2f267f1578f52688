// The filtered downhole values of one borehole and type, and the value range of a type: the
// value cutoffs and replacements, the date window of time data, the lithology and stratigraphy
// filter with its touching and point rules, and the range over one or every enabled borehole.

#include "tests/database/DownholeTestEnv.h"

#include "core/Conversions.h"

namespace {

// Runs the filter methods on small tables and compares the values that remain, in depth order, as
// one line of text. A filter call returns a table of its own and can combine a layer filter, the
// value rules of TG_Filter and, for time data, a date window; the cases try these singly and then
// together. B-2 is disabled and holds larger Gamma and Cond values than B-1, so including it
// wrongly would show in the upper limit. SetUp makes B-1 current, which the filter call with id -1
// relies on.
class DmfFilters : public DownholeFixture {
protected:
    void SetUp() override
    {
        DownholeFixture::SetUp();
        bh2 = AddBorehole("B-2", 50, 50, 10, 100, -1e27, false);
        const std::string a = std::to_string(bh), b = std::to_string(bh2);
        // The interval 3-3 has no thickness and holds the value 9. It sorts before 3-4, which is
        // why the unfiltered values read 1 3 5 9 7.
        Sql("INSERT INTO IntervalType (IntervalTypeId, Name) VALUES (1, 'Gamma');"
            "INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (" + a + ", 1, 0, 1, 1), (" + a + ", 1, 1, 2, 3), (" + a +
            ", 1, 2, 3, 5), (" + a + ", 1, 3, 4, 7), (" + a + ", 1, 3, 3, 9), (" + b + ", 1, 0, 1, 100);"
            "INSERT INTO TmIntervalType (TmIntervalTypeId, Name) VALUES (1, 'Level');"
            "INSERT INTO TmInterval (BhId, TmIntervalTypeId, Depth1, Depth2, SampleDate, Value) VALUES (" + a +
            ", 1, 0, 1, '2020-01-01 00:00:00', 1), (" + a + ", 1, 0, 1, '2020-01-02 00:00:00', 2), (" + a +
            ", 1, 0, 1, '2020-01-02 12:00:00', 3), (" + a + ", 1, 0, 1, '2020-01-03 00:00:00', 4);"
            "INSERT INTO PointType (PointTypeId, Name) VALUES (1, 'Cond');"
            "INSERT INTO Point (BhId, PointTypeId, Depth, Value) VALUES (" + a + ", 1, 1, -2), (" + a + ", 1, 10, 0), (" + a + ", 1, 10.0002, 6), (" +
            b + ", 1, 5, 50);"
            "INSERT INTO LithType (LithTypeId, Name, GValue) VALUES (1, 'Sand', 5), (2, 'Clay', 9);"
            "INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) VALUES (" + a + ", 1, 3, 1), (" + a + ", 3, 4, 2);"
            "INSERT INTO StratType (StratTypeId, Name) VALUES (1, 'Upper');"
            "INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) VALUES (" + a + ", 0, 10, 1)");
        Open();
        dm->GoToBorehole(bh);
    }
    // Leaves the cursor past the last row, so a caller that goes on with the table must call First
    // again.
    static std::string Values(TDataSet& t)
    {
        std::string out;
        for (t.First(); !t.Eof(); t.Next()) out += (out.empty() ? "" : " ") + Float_To_Invariant_Text(t.FieldByName("Value").AsFloat());
        return out;
    }
    int bh2 = 0;
};

// Without filter_g the cutoffs are ignored. A cutoff on its own drops values equal to it, while
// two together keep both bounds: 1 and 5 leave 1 3 5, but a lone 1 leaves 3 5 9 7.
TG_Filter Cutoffs(bool on, bool lows, double low, bool highs, double high)
{
    TG_Filter f;
    f.filter_g = on;
    f.discard_lows = lows;
    f.discard_lows_cutoff = low;
    f.discard_highs = highs;
    f.discard_highs_cutoff = high;
    return f;
}

// The low rule is applied first and the high rule sees its result: with values below 2 replaced by
// 50 and those above 8 by 8, a stored 1 becomes 50 and then 8.
TG_Filter Replacing(bool lows, double low, double low_by, bool highs, double high, double high_by)
{
    TG_Filter f;
    f.filter_g = true;
    f.replace_lows = lows;
    f.replace_lows_cutoff = low;
    f.replace_lows_replacement = low_by;
    f.replace_highs = highs;
    f.replace_highs_cutoff = high;
    f.replace_highs_replacement = high_by;
    return f;
}

}  // namespace

TEST_F(DmfFilters, IDataValueCutoffsAndReplacements)
{
    struct Case {
        const char* what;
        TG_Filter filter;
        const char* values;
    } cases[] = {
        {"no filter", TG_Filter(), "1 3 5 9 7"},
        {"both cutoffs keep their bounds", Cutoffs(true, true, 1, true, 5), "1 3 5"},
        {"a lone low cutoff drops its value", Cutoffs(true, true, 1, false, 0), "3 5 9 7"},
        {"a lone high cutoff drops its value", Cutoffs(true, false, 0, true, 7), "1 3 5"},
        {"the master switch off ignores the cutoffs", Cutoffs(false, true, 4, true, 5), "1 3 5 9 7"},
        {"replaced below and above", Replacing(true, 2, 0, true, 6, 6), "0 3 5 6 6"},
        {"a low replacement above the high threshold is replaced again", Replacing(true, 2, 50, true, 8, 8), "8 3 5 8 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TFDMemTable> t = dm->filter_idata(bh, 1, c.filter, false, 0, 0, 0, 0, 0, false);
        EXPECT_EQ(Values(*t), c.values);
        // Passing true as the last argument, as further down, adds six position columns from X1
        // on, which makes 9.
        EXPECT_EQ(t->FieldCount(), 3);
    }
    TG_Filter off = Replacing(true, 2, 0, false, 0, 0);
    off.filter_g = false;
    // The returned pointer is a temporary, but it lives until the end of the full expression, long
    // enough for Values to read the table.
    EXPECT_EQ(Values(*dm->filter_idata(bh, 1, off, false, 0, 0, 0, 0, 0, false)), "1 3 5 9 7") << "replacements need the master switch";

    // The copy is the caller's: changing it leaves the database alone.
    std::unique_ptr<TFDMemTable> t = dm->filter_idata(-1, 1, Replacing(true, 100, 0, false, 0, 0), false, 0, 0, 0, 0, 0, true);
    EXPECT_EQ(Values(*t), "0 0 0 0 0") << "BhId -1 is the current borehole";
    EXPECT_EQ(t->Fields()[3].FieldName(), "X1");
    EXPECT_EQ(t->FieldCount(), 9);
    t->First();
    t->Delete();
    // Neither the replacement by 0 nor the deleted row may show here: the five stored values are
    // unchanged.
    EXPECT_EQ(Rows("SELECT group_concat(Value, ' ') FROM (SELECT Value FROM Interval WHERE BhId = " + std::to_string(bh) + " ORDER BY Value);"), "1.0 3.0 5.0 7.0 9.0\n");
}

TEST_F(DmfFilters, LayerFiltersKeepRowsOverlappingTheirIntervalsAndDropOnesThatOnlyTouch)
{
    struct Case {
        const char* what;
        // kind decides which of the other arguments count: 0 uses lith, 1 the range gmin to gmax,
        // 2 strat.
        int kind, lith;
        // 8 to 10 takes in Clay with its GValue of 9 and leaves out Sand with 5. Clay lies at 3-4,
        // so the point 3-3 at its top is kept, just as it is at the base of Sand.
        double gmin, gmax;
        int strat;
        // A unit without layers in the borehole gives an empty result, not an unfiltered one.
        const char* values;
    } cases[] = {
        // Sand lies at 1-3: 0-1 and 3-4 touch it only; the point 3-3 at its base stays.
        {"a lithology unit", 0, 1, 0, 0, 0, "3 5 9"},
        {"a G-value range", 1, 0, 8, 10, 0, "9 7"},
        {"a stratigraphic unit", 2, 0, 0, 0, 1, "1 3 5 9 7"},
        {"a unit the borehole lacks", 0, 7, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Values(*dm->filter_idata(bh, 1, TG_Filter(), true, c.kind, c.lith, c.gmin, c.gmax, c.strat, false)), c.values);
    }
    EXPECT_THROW(dm->filter_idata(bh, 1, TG_Filter(), true, 3, 0, 0, 0, 0, false), EDatabaseError) << "no such filter kind";

    // A point counts as 0.0002 around its depth: one at the unit's base stays, one 0.0002 below it goes.
    EXPECT_EQ(Values(*dm->filter_pdata(bh, 1, TG_Filter(), true, 2, 0, 0, 0, 1, false)), "-2 0");
    // With the layer filter switched off, kind and unit are ignored and the value at 10.0002 is
    // back.
    EXPECT_EQ(Values(*dm->filter_pdata(bh, 1, TG_Filter(), false, 2, 0, 0, 0, 1, false)), "-2 0 6");
    EXPECT_EQ(Values(*dm->filter_pdata(bh, 1, Cutoffs(true, true, -2, false, 0), false, 0, 0, 0, 0, 0, true)), "0 6");
}

TEST_F(DmfFilters, TDataDateWindowsOpenAtTheStartAndClosedAtTheEnd)
{
    const TDateTime d1 = Encode_Date(2020, 1, 1), d2 = Encode_Date(2020, 1, 2), d3 = Encode_Date(2020, 1, 3);
    // TDateTime counts in days, so half a day gives noon.
    const TDateTime noon = d2 + 0.5;
    struct Case {
        const char* what;
        // 0 leaves that side open. A start given alone is exclusive, but with an end beside it the
        // start is included: d2 alone gives 3 4, while d1 to d2 gives 1 2.
        TDateTime beg, end;
        // When false, the dates stand for their midnights, so d2 to d2 finds the 2 stored at 00:00
        // and not the 3 at noon.
        bool with_time;
        const char* values;
    } cases[] = {
        {"no window", 0, 0, false, "1 2 3 4"},
        {"one day: its midnight only", d2, d2, false, "2"},
        {"one instant", noon, noon, true, "3"},
        {"closed: both ends", d1, d2, false, "1 2"},
        {"only an end: the end date's midnight included", 0, d2, false, "1 2"},
        {"only a start: the start date's midnight excluded", d2, 0, false, "3 4"},
        {"only a start with its time", noon, 0, true, "4"},
        {"closed with times", d1 + 0.25, noon, true, "2 3"},
        {"a window after the data", d3 + 1, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TFDMemTable> t = dm->filter_tdata(bh, 1, c.beg, c.end, TG_Filter(), false, 0, 0, 0, 0, 0, false, c.with_time);
        EXPECT_EQ(Values(*t), c.values);
    }
    // Three filters at once: the window covers the four dates, the unit at 0-10 covers the rows,
    // and the lone high cutoff of 3 drops 3 and 4.
    std::unique_ptr<TFDMemTable> t = dm->filter_tdata(bh, 1, d1, d3, Cutoffs(true, false, 0, true, 3), true, 2, 0, 0, 0, 1, true, false);
    EXPECT_EQ(Values(*t), "1 2");
    EXPECT_EQ(t->Fields()[2].FieldName(), "SampleDate");
    // The nine columns of an interval table with positions, and the date.
    EXPECT_EQ(t->FieldCount(), 10);
}

TEST_F(DmfFilters, ValueRangesOfOneBoreholeOrOfEveryEnabledOne)
{
    std::string name = "old";
    double lo = 0, hi = 0;
    EXPECT_TRUE(dm->Get_Pdata_Limits(1, false, name, lo, hi, -1));
    EXPECT_EQ(name, "Cond");
    EXPECT_EQ(lo, -2);
    EXPECT_EQ(hi, 6) << "B-2 is disabled";
    // Every negative id means every enabled borehole (below -1 the statement used to be refused).
    for (int all : {-2, -100}) {
        SCOPED_TRACE(all);
        EXPECT_TRUE(dm->Get_Pdata_Limits(1, false, name, lo, hi, all));
        EXPECT_EQ(hi, 6);
        EXPECT_TRUE(dm->Get_Idata_Limits(1, false, name, lo, hi, all));
        EXPECT_EQ(name, "Gamma");
        EXPECT_EQ(hi, 9);
    }
    EXPECT_TRUE(dm->Get_Pdata_Limits(1, false, name, lo, hi, bh2)) << "a borehole id ignores Enabled";
    EXPECT_EQ(lo, 50);
    EXPECT_EQ(hi, 50);
    // B-1 holds -2, 0 and 6, so 6 alone is left to form the range.
    EXPECT_TRUE(dm->Get_Pdata_Limits(1, true, name, lo, hi, bh));
    EXPECT_EQ(lo, 6) << "Positive leaves out zero and negative values";
    EXPECT_TRUE(dm->Get_Idata_Limits(1, false, name, lo, hi, bh));
    EXPECT_EQ(lo, 1);
    EXPECT_TRUE(dm->Get_Tdata_Limits(1, false, name, lo, hi, -1));
    EXPECT_EQ(name, "Level");
    EXPECT_EQ(hi, 4);

    EXPECT_FALSE(dm->Get_Idata_Limits(2, false, name, lo, hi, -1)) << "no such type";
    EXPECT_EQ(name, "");
    // With nothing found the limits come back crossed, the low one far above the high one, so a
    // caller must test the return value before using them.
    EXPECT_EQ(lo, 1e27);
    EXPECT_EQ(hi, -1e27);
    // The type exists here but no values belong to this borehole id, and that is reported as false
    // as well.
    EXPECT_FALSE(dm->Get_Pdata_Limits(1, true, name, lo, hi, bh2 + 10));
    EXPECT_EQ(lo, 1e27);
}
