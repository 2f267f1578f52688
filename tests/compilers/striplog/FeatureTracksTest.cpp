// The fracture, vector and symbol tracks drawn by the engine for the vertical fixture borehole:
// where tadpoles sit and point, their colours, the directional labels, symbols, their texts and
// leaders, and the rows the snip window leaves out.

#include "tests/compilers/striplog/Log_Test_Env.h"

#include "compilers/striplog/Feature_Tracks.h"

#include <cmath>

namespace {

// The page x of the log axis in the recorded calls (before the single log's shift).
constexpr double Axis_X = 1500000;

// Each test stores rows, lets Draw run a single track with options set in its callback, then reads
// the recorded drawing calls back by name. The expected values put the collar at elevation 100, so
// a row at depth d on this vertical log lands at page y = 100 - d.
class FeatureTracks : public Strip_Log_Fixture {
protected:
    // The value lists go into the SQL as they stand, in the order of the column list, so text must
    // bring its own quotes, as 'core lost' does. The borehole id is put in front of each list,
    // which ties the rows to the fixture's borehole.
    void Rows(const std::string& table, const std::string& columns, const std::vector<std::string>& values)
    {
        std::string sql;
        for (const std::string& v : values)
            sql += "INSERT INTO " + table + " (BhId, " + columns + ") VALUES (" + std::to_string(bh) + ", " + v + ");";
        Sql(sql);
    }
    // The column runs from 10 to 30 right of the axis. Fill colour 4242 equals none of the colours
    // stored in the rows, so a head's colour tells whether it came from this option or from the
    // record. The tail and border line types differ for the same reason.
    static TDirectional Tadpoles(bool multi_colour)
    {
        TDirectional d;
        d.Col = Log_Column(10, 20, "Dips");
        d.Tadpole.Radius = 0.5;
        d.Tadpole.MultiColor = multi_colour;
        d.Tadpole.Fill_Color = 4242;
        d.Tadpole.Tail_Ltype = New_LType(77, 2, psSolid);
        d.Tadpole.Border_Ltype = New_LType(88, 1, psSolid);
        return d;
    }
    // Argument 10 of a recorded Save_Text is the text itself. A column title goes through the same
    // call, so a titled column adds its title to this list.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const TLog_Call& c : Named("Save_Text")) out.push_back(c.Args[10]);
        return out;
    }
};

}  // namespace

TEST_F(FeatureTracks, TadpolesSitByTheirDipAndPointTheirAzimuth)
{
    Rows("Fracture", "Depth, Azimuth, Inclination, Color",
         {"10, 90, 0, 111", "20, 180, 90, 222", "30, 0, -90, 333", "40, 270, 45, 444", "70, 90, 30, 555"});
    // This row lies inside the snip window used for the fractures, so the count of four heads also
    // shows that Plot_Fractures does not read the Vector table.
    Rows("Vector", "Depth, Azimuth, Inclination, Color", {"15, 90, 45, 999"});
    for (bool multi : {false, true}) {
        Draw([&](TBorePlot2D& p) {
            p.Snip = true;
            p.Snip_Top_Elevation = 100;
            p.Snip_Base_Elevation = 50;
            p.Vars().Frac = Tadpoles(multi);
            Plot_Fractures(p);
        });
        // The second pass expects four heads again, not eight, because the recording holds just
        // the latest Draw. Heads are paired with the expected entries by index, so they must be
        // drawn in order of depth.
        const std::vector<TLog_Call> heads = Named("Save_Circle");
        ASSERT_EQ(heads.size(), 4u) << "the fracture at 70 lies below the snip window";
        // The offset is 10 + 20 * |dip| / 90, so dip 45 gives 20 and both 90 and -90 give 30. The
        // tail is 1.5 long, with dx = 1.5 * sin(azimuth) and dy = 1.5 * cos(azimuth); azimuth 270
        // gives -1.5 and 0.
        struct Head {
            double depth, offset, tail_dx, tail_dy;
            const char* colour;
        } expected[] = {
            {10, 10, 1.5, 0, "111"},     // dip 0 on the left edge, tail east
            {20, 30, 0, -1.5, "222"},    // dip 90 on the right edge, tail down the page
            {30, 30, 0, 1.5, "333"},     // dip -90 on the right edge too
            {40, 20, -1.5, 0, "444"},    // halfway across, tail west
        };
        const std::vector<TLog_Call> tails = Named("Save_Line");
        for (std::size_t i = 0; i < 4; ++i) {
            const Head& e = expected[i];
            const TLog_Call& h = heads[i];
            EXPECT_NEAR(h.Num(1) - Axis_X, e.offset, 1e-3) << e.depth;
            EXPECT_NEAR(h.Num(2), 100 - e.depth, 1e-6) << e.depth;
            EXPECT_DOUBLE_EQ(h.Num(3), 0.5);
            EXPECT_EQ(h.Args[5], multi ? e.colour : "4242") << "multi-colour " << multi;
            EXPECT_EQ(h.Args[7], New_LType(88, 1, psSolid).AsString());
            // Each tail leaves its head.
            bool found = false;
            // Arguments 2 and 3 are a line's start, 4 and 5 its end. Lines that do not start at
            // this head's centre are passed over, and the found flag is needed because a loop
            // without a match would check nothing.
            for (const TLog_Call& t : tails) {
                if (std::fabs(t.Num(2) - h.Num(1)) > 1e-3 || std::fabs(t.Num(3) - h.Num(2)) > 1e-6) continue;
                found = true;
                EXPECT_EQ(t.Args[1], New_LType(77, 2, psSolid).AsString());
                EXPECT_NEAR(t.Num(4) - t.Num(2), e.tail_dx, 1e-3) << e.depth;
                EXPECT_NEAR(t.Num(5) - t.Num(3), e.tail_dy, 1e-6) << e.depth;
            }
            EXPECT_TRUE(found) << e.depth;
        }
        EXPECT_EQ(Texts(), (std::vector<std::string>{"Dips"})) << "the column frame";
    }

    // Vectors are the same renderer on their own table and record.
    Draw([&](TBorePlot2D& p) {
        p.Vars().Vectors = Tadpoles(true);
        Plot_Vectors(p);
    });
    ASSERT_EQ(Named("Save_Circle").size(), 1u);
    // Dip 45 lies halfway across the column: 10 + 20 / 2 = 20.
    EXPECT_NEAR(Named("Save_Circle")[0].Num(1) - Axis_X, 20, 1e-3);
    EXPECT_EQ(Named("Save_Circle")[0].Args[5], "999");
}

TEST_F(FeatureTracks, DirectionalLabelsShowTheStoredValues)
{
    // The six decimals of the first azimuth would show up any rounding. The last row, at depth 80,
    // has elevation 20 and so falls below the window's base of 50.
    Rows("Fracture", "Depth, Azimuth, Inclination", {"10, 123.456789, 45", "20, 300, 12.5", "80, 1, 2"});
    Draw([&](TBorePlot2D& p) {
        p.Snip = true;
        p.Snip_Top_Elevation = 100;
        p.Snip_Base_Elevation = 50;
        TDirectional_Text& t = p.Vars().Frac_Text;
        t.Col = Log_Column(10, 1000);
        t.Font = Font2d{"Arial", 1, 0, 90};
        t.Azimuth_Prefix = "Az ";
        t.Inclination_Prefix = "Dip ";
        t.Text_Separator = " / ";
        Plot_Fracture_Text(p);
    });
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Az 123.456789 / Dip 45", "Az 300 / Dip 12.5"}))
        << "not shortened; the row below the snip window is left out";
    const std::vector<TLog_Call> t = Named("Save_Text");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_NEAR(t[0].Num(2), 90, 1) << "centred on its depth";
}

TEST_F(FeatureTracks, SymbolsStandUprightWithTheirComments)
{
    Rows("Symbol", "Depth, Comment, SymbolTypeId, Color", {"12, 'core lost', 5, 255", "25, 'casing shoe', 7, 65280"});
    Draw([&](TBorePlot2D& p) {
        // The column spans 4 to 10, which gives the midpoint 7 and the half width 3 expected
        // below.
        p.Vars().Symbols.Col = Log_Column(4, 6);
        Plot_Symbol_Track(p);
    });
    const std::vector<TLog_Call> s = Named("Save_Symbol");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].Args[1], New_LType(255, 1, psSolid).AsString());
    EXPECT_NEAR(s[0].Num(2) - Axis_X, 7, 1e-3) << "on the column's midpoint";
    EXPECT_NEAR(s[0].Num(3), 88, 1e-6);
    EXPECT_EQ(s[0].Args[4], "5");
    EXPECT_DOUBLE_EQ(s[0].Num(5), 3) << "half the column width";
    EXPECT_DOUBLE_EQ(s[0].Num(6), 3);
    EXPECT_NEAR(s[0].Num(7), 0, 1e-9) << "upright on a vertical log";
    EXPECT_EQ(s[1].Args[4], "7");

    // Leaders from the symbol column's midpoint to the text column, in the leader colour; an
    // unplaced symbol column starts them at the axis.
    for (bool symbols_active : {true, false}) {
        Draw([&](TBorePlot2D& p) {
            TL2_Vars& v = p.Vars();
            // The second pass leaves the symbol column unset and relies on Draw handing over fresh
            // options; a column kept from the first pass would start the leaders at 7 instead of
            // 0.
            if (symbols_active) v.Symbols.Col = Log_Column(4, 6);
            TSymbols_Text& t = v.Symbols_Text;
            t.Col = Log_Column(20, 100);
            t.Font = Font2d{"Arial", 1, 0, 90};
            t.Plot_Leaders = true;
            t.Leader_Color = 128;
            Plot_Symbol_Text_Track(p);
        });
        EXPECT_EQ(Texts(), (std::vector<std::string>{"core lost", "casing shoe"}));
        const std::vector<TLog_Call> l = Named("Save_Line");
        // Each row gives one leader and nothing else draws a line here, so the first belongs to
        // the symbol at depth 12. Both its ends are at 88, which makes it level.
        ASSERT_EQ(l.size(), 2u);
        EXPECT_EQ(l[0].Args[1], New_LType(128, 1, psSolid).AsString());
        EXPECT_NEAR(l[0].Num(2) - Axis_X, symbols_active ? 7 : 0, 1e-3);
        EXPECT_NEAR(l[0].Num(4) - Axis_X, 20, 1e-3);
        EXPECT_NEAR(l[0].Num(3), 88, 1e-6);
        EXPECT_NEAR(l[0].Num(5), 88, 1e-6);
    }
}
