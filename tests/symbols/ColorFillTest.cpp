// Colour schemes: ramps over contour intervals, the logical, custom and type tables, the
// hyperbolic table, lookups at the edges (below the range, gaps, not-a-number) and the
// transparent key.

#include "Symbols_Env.h"

#include "symbols/ColorFill.h"

#include <cmath>
#include <limits>

namespace {

// Colours are 0x00BBGGRR, so red sits in the lowest byte.
constexpr TColor Red = 0x0000FF, Blue = 0xFF0000, Green = 0x00FF00, White = 0xFFFFFF, Black = 0;

// Arguments of one table build. The defaults describe a red-to-blue ramp over 0 to 10 in steps of
// 1, so a test sets only the fields it is about.
struct TBuild {
    int scheme = 0;
    double z_min = 0, z_max = 10, interval = 1;
    bool hyperbolic = false;
    double threshold = 0;
    TColor false_c = Black, true_c = White, min_c = Red, max_c = Blue;
    TColor mmm_min = Red, mmm_mid = Green, mmm_max = Blue;
    int cycles = 1;
    std::string name;
};

// The table is passed by reference because it works both ways: scheme 3 takes its entries from it,
// and a table found by name is written back into it.
TColorFill Build(const TBuild& b, TColorfill_Array& colors)
{
    TColorFill f;
    f.Create_Color_Table(b.scheme, b.z_min, b.z_max, b.interval, b.hyperbolic, b.threshold, false, -1e27, false, 1e27,
                         b.false_c, b.true_c, b.min_c, b.max_c, b.mmm_min, b.mmm_mid, b.mmm_max, b.cycles, b.name,
                         colors);
    return f;
}

// For tests that neither supply a custom table nor look at the one handed back.
TColorFill Build(const TBuild& b)
{
    TColorfill_Array colors;
    return Build(b, colors);
}

std::vector<std::pair<double, double>> Bounds(const TColorFill& f)
{
    std::vector<std::pair<double, double>> out;
    for (const TColorfill_interval& e : f.colorfill_array) out.emplace_back(e.Min, e.Max);
    return out;
}

int Green_Of(TColor c) { return (c >> 8) & 0xFF; }

} // namespace

class ColorSchemes : public Symbols_Env {
protected:
    // The providers are set through free functions and outlive the fixture object, so they are
    // cleared here; otherwise the next test would still find this one's tables.
    void TearDown() override
    {
        Set_Color_Type_Table_Provider(nullptr);
        Set_MinMaxColor_Table_Provider(nullptr);
        Symbols_Env::TearDown();
    }
};

TEST_F(ColorSchemes, MinToMaxRunsOverEveryInterval)
{
    const TColorFill f = Build({});
    ASSERT_EQ(f.Count, 10);
    ASSERT_EQ(f.colorfill_array.size(), 10u);
    for (int j = 0; j < 10; ++j) {
        EXPECT_DOUBLE_EQ(f.colorfill_array[j].Min, j);
        EXPECT_DOUBLE_EQ(f.colorfill_array[j].Max, j + 1);
        EXPECT_TRUE(f.colorfill_array[j].ShowLabel);
    }
    EXPECT_EQ(f.colorfill_array.front().Color, Red);
    EXPECT_EQ(f.colorfill_array.back().Color, Blue);
    // Red to blue through the hues: yellow-ish, green, cyan on the way (hue 0 .. 240).
    EXPECT_EQ(f.colorfill_array[1].Color, 0x0073FF);
    // Ten entries divide hue 0 to 240 into nine steps of about 26.7 degrees. Entries 4 and 5 fall
    // near 107 and 133, inside the stretch from 60 to 180 where green is at full strength.
    EXPECT_EQ(Green_Of(f.colorfill_array[4].Color), 255);
    EXPECT_EQ(Green_Of(f.colorfill_array[5].Color), 255);

    // Two cycles repeat the run in half the range.
    TBuild two;
    // The same 0 to 10 now holds 20 entries of width 0.5, so entry 9 ends the first run at 5 in
    // blue and entry 10 starts again in red.
    two.cycles = 2;
    const TColorFill g = Build(two);
    ASSERT_EQ(g.Count, 20);
    EXPECT_DOUBLE_EQ(g.colorfill_array[9].Max, 5);
    EXPECT_EQ(g.colorfill_array[9].Color, Blue);
    EXPECT_EQ(g.colorfill_array[10].Color, Red);
}

TEST_F(ColorSchemes, LookupsAtTheEdgesOfTheTable)
{
    const TColorFill f = Build({});
    EXPECT_EQ(f.Color(0.5), Red);
    EXPECT_EQ(f.Color(1.0), Red);  // a shared bound belongs to the lower entry
    EXPECT_EQ(f.Color(10), Blue);
    EXPECT_EQ(f.Color(15), Blue);
    // Below the range: the low end's colour, not the high end's.
    EXPECT_EQ(f.Color(-3), Red);
    EXPECT_EQ(f.Color(-std::numeric_limits<double>::infinity()), Red);
    // Not a number has no colour.
    EXPECT_EQ(f.Color(std::nan("")), clNone);
    // Lookups outside the range or with not-a-number are ordinary results and log nothing.
    EXPECT_TRUE(log.Lines.empty());
}

TEST_F(ColorSchemes, MinMidMaxMakesTwoEqualHalves)
{
    TBuild b;
    b.scheme = 1;
    // 0 to 9 needs nine intervals, which cannot be halved evenly. The table gets a tenth one below
    // the minimum, from -1 to 0, so entries 0 to 4 and 5 to 9 form the halves and meet at 4.
    b.z_max = 9;
    const TColorFill f = Build(b);
    ASSERT_EQ(f.Count, 10);
    EXPECT_DOUBLE_EQ(f.colorfill_array[0].Min, -1);
    EXPECT_EQ(f.colorfill_array[0].Color, Red);
    EXPECT_EQ(f.colorfill_array[4].Color, Green);
    EXPECT_DOUBLE_EQ(f.colorfill_array[4].Max, 4);
    EXPECT_EQ(f.colorfill_array[9].Color, Blue);
    EXPECT_DOUBLE_EQ(f.colorfill_array[9].Max, 9);
    // Neighbours share their bound exactly, so no value falls between two entries.
    for (int j = 1; j < 10; ++j) EXPECT_DOUBLE_EQ(f.colorfill_array[j].Min, f.colorfill_array[j - 1].Max);
}

TEST_F(ColorSchemes, SingleValueAndNoData)
{
    TBuild b;
    // A range of zero width still yields one entry, from 5 to 5, instead of an empty table.
    b.z_min = b.z_max = 5;
    TColorFill f = Build(b);
    ASSERT_EQ(f.Count, 1);
    EXPECT_DOUBLE_EQ(f.colorfill_array[0].Min, 5);
    EXPECT_DOUBLE_EQ(f.colorfill_array[0].Max, 5);
    EXPECT_EQ(f.colorfill_array[0].Color, Red);
    // With a single entry the three-colour scheme uses its middle colour, where the plain ramp
    // above uses the minimum colour.
    b.scheme = 1;
    EXPECT_EQ(Build(b).colorfill_array[0].Color, Green);

    for (double bad : {No_Data_Value, std::nan(""), std::numeric_limits<double>::infinity()}) {
        TBuild n;
        n.z_min = No_Data_Value;
        n.z_max = bad;
        EXPECT_EQ(Build(n).Count, 0) << bad;
    }
    // Building an empty table is silent; the error line expected below comes from looking up a
    // colour in it.
    EXPECT_TRUE(log.Lines.empty());
    TBuild empty;
    empty.z_min = empty.z_max = No_Data_Value;
    EXPECT_EQ(Build(empty).Color(1), Black);
    EXPECT_EQ(log.Lines, std::vector<std::string>{"Error: Color scheme has not been initialized."});
}

TEST_F(ColorSchemes, LogicalAndDirectSchemes)
{
    TBuild b;
    b.scheme = 2;
    b.false_c = Red;
    b.true_c = Green;
    const TColorFill f = Build(b);
    ASSERT_EQ(f.Count, 2);
    EXPECT_EQ(f.Color(0), Red);
    EXPECT_EQ(f.Color(1), Green);
    // 0.5 still counts as false, and values beyond either end take the nearer entry: 7 is true, -7
    // is false.
    EXPECT_EQ(f.Color(0.5), Red);
    EXPECT_EQ(f.Color(7), Green);
    EXPECT_EQ(f.Color(-7), Red);
    EXPECT_EQ(f.GetTransparentColor(2), White);

    for (int scheme : {4, 12, 99}) {
        b.scheme = scheme;
        EXPECT_EQ(Build(b).Count, 0) << scheme;
    }
    // Cleared so that the check below can only be met by a line logged from here on.
    log.Lines.clear();
    b.scheme = 12;
    EXPECT_EQ(Build(b).Color(3), Black);
    EXPECT_TRUE(log.Has("Error: Color scheme has not been initialized."));
}

TEST_F(ColorSchemes, HyperbolicIntervalsDoubleAfterTheThreshold)
{
    TBuild b;
    b.z_max = 100;
    b.hyperbolic = true;
    b.threshold = 3;
    const TColorFill f = Build(b);
    // Widths stay at 1 until a bound reaches the threshold 3, then double: 3 + 2 = 5, 5 + 4 = 9, 9
    // + 8 = 17. The last entry is kept whole, so the table ends at 129 and not at z_max = 100.
    const std::vector<std::pair<double, double>> expected{{0, 1}, {1, 2}, {2, 3}, {3, 5}, {5, 9},
                                                          {9, 17}, {17, 33}, {33, 65}, {65, 129}};
    EXPECT_EQ(Bounds(f), expected);
    EXPECT_EQ(f.colorfill_array.front().Color, Red);
    EXPECT_EQ(f.colorfill_array.back().Color, Blue);
    // A threshold below the first interval starts doubling at once.
    b.threshold = 0.5;
    // The first width is already doubled to 2, followed by 4 and 8, which gives the bounds 2, 6
    // and 14; 14 is the first to pass 10.
    b.z_max = 10;
    EXPECT_EQ(Bounds(Build(b)), (std::vector<std::pair<double, double>>{{0, 2}, {2, 6}, {6, 14}}));
    // Zero stays zero however often it is doubled, so no bound would ever reach z_max; the result
    // must be an empty table.
    b.interval = 0;
    EXPECT_EQ(Build(b).Count, 0);
}

TEST_F(ColorSchemes, CustomTablesFromTheCallerOrByName)
{
    // The entries leave 1 to 2 uncovered, which the lookup of 1.5 below falls into.
    TColorfill_Array given{{0, 1, Red, true}, {2, 3, Green, false}};
    TBuild b;
    b.scheme = 3;
    const TColorFill f = Build(b, given);
    ASSERT_EQ(f.Count, 2);
    EXPECT_FALSE(f.colorfill_array[1].ShowLabel);
    EXPECT_EQ(f.Color(1.5), Green);  // a gap takes the last entry
    EXPECT_EQ(f.Color(-1), Red);

    // A descending table: the lowest entry is the last one.
    TColorfill_Array descending{{2, 3, Green, true}, {0, 1, Red, true}};
    EXPECT_EQ(Build(b, descending).Color(-1), Red);
    // Above the range the last entry in table order wins, not the one with the highest bounds, so
    // 9 gives red here as well.
    EXPECT_EQ(Build(b, descending).Color(9), Red);

    TColorfill_Array none;
    EXPECT_EQ(Build(b, none).Count, 0);
    Set_MinMaxColor_Table_Provider([](const std::string& name) {
        // The rows come highest first, so the check on entry 0 would fail if the build sorted
        // them.
        return name == "Zones" ? TColorfill_Array{{10, 20, Blue, true}, {0, 10, Red, true}} : TColorfill_Array{};
    });
    b.name = "Zones";
    const TColorFill named = Build(b, none);
    ASSERT_EQ(named.Count, 2);
    EXPECT_DOUBLE_EQ(named.colorfill_array[0].Min, 10);  // not reordered
    // The table that went in empty comes back holding the two rows the provider returned.
    ASSERT_EQ(none.size(), 2u);
    EXPECT_EQ(none[1].Color, Red);
}

TEST_F(ColorSchemes, TypeTablesGiveOneEntryPerType)
{
    Set_Color_Type_Table_Provider([](TLayerTrackType kind) {
        std::vector<TColor_Type_Row> rows;
        // The differing row counts show which kind a scheme asks for: 60 entries can only come
        // from lttLith.
        const int n = kind == lttLith ? 60 : 3;
        for (int i = 0; i < n; ++i) rows.push_back({static_cast<double>(i + 1), static_cast<TColor>(i)});
        return rows;
    });
    TBuild b;
    b.scheme = 5;
    const TColorFill lith = Build(b);
    ASSERT_EQ(lith.Count, 60);
    // A type number becomes a narrow interval around itself, here 60 - 0.005 to 60 + 0.005, so
    // that an ordinary range lookup finds it.
    EXPECT_DOUBLE_EQ(lith.colorfill_array[59].Min, 60 - 0.005);
    EXPECT_DOUBLE_EQ(lith.colorfill_array[59].Max, 60 + 0.005);
    // Types count from 1 and the colours from 0, so type 42 carries colour 41.
    EXPECT_EQ(lith.Color(42), 41);
    for (int scheme : {6, 7}) {
        b.scheme = scheme;
        const TColorFill f = Build(b);
        ASSERT_EQ(f.Count, 3);
        // These schemes use a half-width of 0.0001 instead of 0.005, so type 1 ends at 1.0001.
        EXPECT_DOUBLE_EQ(f.colorfill_array[0].Max, 1.0001);
    }
}

TEST_F(ColorSchemes, TransparentKeyAvoidsTheTableColours)
{
    TColorFill f;
    EXPECT_EQ(f.GetTransparentColor(0), White);
    // The second colour has extra bits in its top byte, which must be ignored when comparing.
    // White and 0xFFFFFE then both count as taken, and the key moves down to 0xFFFFFD.
    f.CopyColorTable({{0, 1, White, true}, {1, 2, static_cast<TColor>(0x7F000000 | 0xFFFFFE), true}});
    EXPECT_EQ(f.Count, 2);
    EXPECT_EQ(f.GetTransparentColor(0), 0xFFFFFD);
    TColorFill g;
    g.CopyColorTable({{0, 1, White, true}});
    EXPECT_EQ(g.GetTransparentColor(1), 0xFFFFFE);
}
