// The palette bands of the colour-fill tables: equal single-range steps in both directions,
// the colour table maker's ranges, the type bands, and their writing, which replaces a table's
// records in one step (a failure half way puts the old records back).

#include "tests/datasheet/Lookup_Env.h"

#include "datasheet/Palette_Bands.h"
#include "platform/Exceptions.h"
#include "settings/Color_Helpers.h"
#include "settings/Settings.h"

#include <cstdio>
#include <stdexcept>

namespace {

std::string Text(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

std::string Steps(const std::vector<std::pair<double, double>>& steps)
{
    std::string out;
    for (const auto& [lo, hi] : steps) out += (out.empty() ? "" : " ") + Text(lo) + "-" + Text(hi);
    return out;
}

std::string Ranges(const TPalette_Bands& bands)
{
    std::string out;
    for (const TPalette_Band& b : bands) out += (out.empty() ? "" : " ") + Text(b.MinValue) + "-" + Text(b.MaxValue);
    return out;
}

class Palette_Writing : public Lookup_Env {
protected:
    void Fill(TCustomMiscTable& t, std::initializer_list<double> mins)
    {
        for (double m : mins) Add(t, {{"MinValue", TVariant(m)}, {"MaxValue", TVariant(m + 1)}, {"Color", TVariant(255)}});
    }
    const TPalette_Bands bands{{0, 1, 10}, {1, 2, 20}, {2, 3, 30}, {3, 4, 40}};
};

}  // namespace

TEST(Palette_Bands, SingleRangeStepsRunFromTheStartEndInWholeBands)
{
    const struct {
        double min, max, increment;
        const char* steps;
    } cases[] = {
        {0, 10, 3, "0-3 3-6 6-9"},
        {0, 10, 2.5, "0-2.5 2.5-5 5-7.5 7.5-10"},
        {0, 10, -5, "10-5 5-0"},
        {0, 10, 20, "0-10"},
        {0, 10, -20, "10-0"},
        {0, 1, 0.1, "0-0.1 0.1-0.2 0.2-0.3 0.3-0.4 0.4-0.5 0.5-0.6 0.6-0.7 0.7-0.8 0.8-0.9 0.9-1"},
        {0, 10, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Text(c.increment));
        EXPECT_EQ(Steps(Single_Range_Steps(c.min, c.max, c.increment)), c.steps);
    }
}

TEST(Palette_Bands, NegativeAndReversedPalettesTakeTheSameColours)
{
    TSingle_Range up;
    up.Minimum = 0;
    up.Maximum = 10;
    up.Increment = 5;
    up.Min_Color = 0x0000FF;
    up.Max_Color = 0xFF0000;
    TSingle_Range down = up;
    down.Increment = -5;
    TSingle_Range reversed = up;
    reversed.Reverse = true;

    const TPalette_Bands a = Single_Range_Palette(up), b = Single_Range_Palette(down), r = Single_Range_Palette(reversed);
    ASSERT_EQ(Ranges(a), "0-5 5-10");
    ASSERT_EQ(Ranges(b), "10-5 5-0");
    ASSERT_EQ(Ranges(r), "5-10 0-5");
    EXPECT_NE(a[0].Color, a[1].Color);
    EXPECT_EQ(b[0].Color, a[1].Color);
    EXPECT_EQ(b[1].Color, a[0].Color);
    EXPECT_EQ(r[0].Color, a[1].Color);
    EXPECT_EQ(r[1].Color, a[0].Color);
}

TEST(Palette_Bands, MultiRangeCutsEachRangeIntoItsIncrements)
{
    const TColor low = 0x0000FF, high = 0x00FF00;
    const TPalette_Bands q = Multi_Range_Bands({{10, 0, 4, low, high}});
    ASSERT_EQ(Ranges(q), "0-2.5 2.5-5 5-7.5 7.5-10") << "swapped ends, quarters";
    const double middles[] = {1.25, 3.75, 6.25, 8.75};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(q[i].Color, Interpolate_Color(middles[i], 0, 10, low, high)) << i;

    // Thirds of 0..1 end at the range's top with no sliver after it; ranges keep their order.
    EXPECT_EQ(Ranges(Multi_Range_Bands({{0, 1, 3, low, high}, {-2, -1, 1, low, high}})), "0-0.3333333333 0.3333333333-0.6666666667 0.6666666667-1 -2--1");

    for (int n : {0, -1}) {
        SCOPED_TRACE(n);
        EXPECT_THROW(Multi_Range_Bands({{0, 10, 2, low, high}, {0, 10, n, low, high}}), EArgumentException);
    }
}

TEST(Palette_Bands, TypeBandsAreNarrowDecimalBandsLithologyFirst)
{
    const TPalette_Bands t = Type_Bands({{3, 0x111111}, {12.25, 0x222222}}, {{1, 0x333333}});
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].MinValue, 2.995);
    EXPECT_EQ(t[0].MaxValue, 3.005);
    EXPECT_EQ(t[0].Color, 0x111111u);
    EXPECT_EQ(t[1].MinValue, 12.245);
    EXPECT_EQ(t[1].MaxValue, 12.255);
    EXPECT_EQ(t[2].MinValue, 0.995);
    EXPECT_EQ(t[2].Color, 0x333333u);
}

TEST_F(Palette_Writing, ColourTableMakerRangesAreTheIncludedOnes)
{
    const std::string s = "COLOR_TABLE_MAKER";
    Write_Opt_Bool(nullptr, s, "INCLUDE_01", true);
    Write_Opt_Double(nullptr, s, "MIN_01", 10);
    Write_Opt_Double(nullptr, s, "MAX_01", 0);
    Write_Opt_Int(nullptr, s, "INCREMENTS_01", 4);
    Write_Opt_Int(nullptr, s, "MAX_COLOR_01", 255);
    Write_Opt_Bool(nullptr, s, "INCLUDE_02", false);
    Write_Opt_Int(nullptr, s, "INCREMENTS_02", 7);
    Write_Opt_Bool(nullptr, s, "INCLUDE_10", true);
    Write_Opt_Int(nullptr, s, "INCREMENTS_10", 2);
    const std::vector<TColor_Range> r = Read_Color_Table_Maker_Ranges();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Low, 10);
    EXPECT_EQ(r[0].High, 0);
    EXPECT_EQ(r[0].Increments, 4);
    EXPECT_EQ(r[0].High_Color, 255u);
    EXPECT_EQ(r[1].Increments, 2);
}

TEST_F(Palette_Writing, BandsReplaceTheRecordsOfADatabaseTable)
{
    auto t = Db_Table<TMinMaxColor>("Fill");
    Fill(*t, {7, 8});
    auto other = Db_Table<TMinMaxColor>("Other");
    Fill(*other, {50});
    EXPECT_TRUE(Write_Palette(*t, bands));
    EXPECT_EQ(t->DataSet->RecNo(), 1);
    EXPECT_EQ(Column(*t, "MinValue"), "0 1 2 3");
    EXPECT_EQ(Rows("SELECT group_concat(MinValue || '/' || Color, ' ') FROM (SELECT MinValue, Color FROM tMinMaxColor "
                   "WHERE ProjectTablesId = " + std::to_string(t->ProjectTablesId()) + " ORDER BY MinValue)"),
              "0.0/10 1.0/20 2.0/30 3.0/40\n");
    EXPECT_EQ(Column(*other, "MinValue"), "50") << "another table's rows stay";
    EXPECT_EQ(Rows("SELECT count(*) FROM tMinMaxColor"), "5\n");
}

TEST_F(Palette_Writing, AFailureHalfWayPutsTheOldRecordsBack)
{
    auto db = Db_Table<TMinMaxColor>("Fill");
    Fill(*db, {7, 8});
    db->SaveAsTab(tmp.dir() + "Fill.tab", '\t');
    TMinMaxColor file;
    file.LoadTableDefinition(tmp.dir() + "Fill.tab", nullptr);
    file.Open();
    for (TCustomMiscTable* t : {static_cast<TCustomMiscTable*>(db.get()), static_cast<TCustomMiscTable*>(&file)}) {
        SCOPED_TRACE(t->tbConnection ? "database" : "file");
        int asked = 0;
        EXPECT_THROW(Write_Palette(*t, bands, [&asked] {
            if (++asked == 3) throw std::runtime_error("disk full");
            return false;
        }),
                     std::runtime_error);
        EXPECT_EQ(Column(*t, "MinValue"), "7 8");
    }
    EXPECT_EQ(Rows("SELECT group_concat(MinValue, ' ') FROM (SELECT MinValue FROM tMinMaxColor ORDER BY MinValue)"), "7.0 8.0\n");
}

TEST_F(Palette_Writing, AnAbortKeepsWhatWasWritten)
{
    auto t = Db_Table<TMinMaxColor>("Fill");
    Fill(*t, {7, 8});
    int asked = 0;
    EXPECT_FALSE(Write_Palette(*t, bands, [&asked] { return ++asked == 3; }));
    EXPECT_EQ(Column(*t, "MinValue"), "0 1");
    EXPECT_EQ(Rows("SELECT group_concat(MinValue, ' ') FROM (SELECT MinValue FROM tMinMaxColor ORDER BY MinValue)"), "0.0 1.0\n");
}
