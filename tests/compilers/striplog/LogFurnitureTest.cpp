// The depth bar, axis, title and borehole symbol of a strip log on a vertical fixture
// borehole: the scale bar or the ticks with elevations, labels in metres on a project in feet,
// the total-depth label, the title above and below the log with the symbol's allowance, and
// the white axis that is switched off.

#include "tests/compilers/striplog/Log_Test_Env.h"

#include "compilers/striplog/Log_Furniture.h"
#include "compilers/striplog/Log_Primitives.h"

#include <cmath>

namespace {

// Page x less this station gives the offset across the log, negative on the left of the borehole.
constexpr double Collar_Station = 1500000;

class LogFurnitureOnLog : public Strip_Log_Fixture {
protected:
    // Writes into the engine's own settings, so it has to run inside a Draw and before the plot
    // call. The column starts at -6 and is 4 wide, which puts its middle at -4 and its right edge
    // at -2.
    static void Depthbar(TBorePlot2D& p, bool elevations)
    {
        TDepthbar& d = p.Vars().Depthbar;
        d.Col = Log_Column(-6, 4);
        d.Font = Font2d{"Arial", 1, 0, 90};
        d.Tick_Width = 1;
        d.Include_Elevations = elevations;
        d.Show_Total_Depth = true;
        d.Total_Depth_Prefix = "TD =";
        p.major_depth_spacing = 10;
        p.minor_depth_spacing = 5;
    }
    // The string is argument 10 of a recorded text call. The texts come back in drawing order, so
    // comparing whole lists checks the order as well.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const TLog_Call& c : Named("Save_Text")) out.push_back(c.Args[10]);
        return out;
    }
};

}  // namespace

TEST_F(LogFurnitureOnLog, VerticalDepthBarIsOneScaleBarUnlessItShowsElevations)
{
    Draw([](TBorePlot2D& p) {
        Depthbar(p, false);
        Plot_Depthbar(p);
    });
    const std::vector<TLog_Call> bars = Named("Save_Scalebar");
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_DOUBLE_EQ(bars[0].Num(1) - Collar_Station, -4) << "along the column's middle";
    // The hole runs from elevation 100 at the collar to 0 at its end, so the bar goes from page y
    // 100 to 0 while its depth range, checked further down, runs from 0 to 100.
    EXPECT_DOUBLE_EQ(bars[0].Num(2), 100);
    EXPECT_NEAR(bars[0].Num(4), 0, 1e-9);
    EXPECT_DOUBLE_EQ(bars[0].Num(5), 0);
    EXPECT_DOUBLE_EQ(bars[0].Num(6), 100);
    EXPECT_EQ(bars[0].Args[7], "false");
    // The minor spacing of 5 comes before the major spacing of 10 in the call.
    EXPECT_EQ(bars[0].Args[20], "5");
    EXPECT_EQ(bars[0].Args[21], "10");
    EXPECT_TRUE(Named("Save_Line").empty());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"TD = 100"}));
    EXPECT_DOUBLE_EQ(Named("Save_Text")[0].Num(2), -1.5) << "below the bottom";

    Draw([](TBorePlot2D& p) {
        Depthbar(p, true);
        Plot_Depthbar(p);
    });
    // The record holds just the latest Draw; the bar of the first drawing would otherwise still be
    // found here.
    EXPECT_TRUE(Named("Save_Scalebar").empty());
    EXPECT_EQ(Named("Save_Polyline").size(), 1u) << "the bar line";
    // Both ends count: 100 / 5 + 1 = 21 and 100 / 10 + 1 = 11. A depth such as 20 gets a tick of
    // each kind, so the two numbers add up.
    EXPECT_EQ(Named("Save_Line").size(), 21u + 11u) << "minor ticks every 5, major every 10";
    // The bracketed elevation is 100 less the depth, and the total-depth label is drawn last.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0 (100)", "10 (90)", "20 (80)", "30 (70)", "40 (60)", "50 (50)",
                                                 "60 (40)", "70 (30)", "80 (20)", "90 (10)", "100 (0)", "TD = 100"}));
    const TLog_Call first = Named("Save_Text")[0];
    EXPECT_DOUBLE_EQ(first.Num(1) - Collar_Station, -4.25) << "right-aligned a quarter size off the ticks";
    EXPECT_EQ(first.Args[5], "2");
}

TEST_F(LogFurnitureOnLog, MetreLabelsOnAProjectInFeet)
{
    Draw([](TBorePlot2D&) {});
    Set_Units(Linear_Feet, XY_UTM_Feet, XY_UTM_Feet);
    Draw([](TBorePlot2D& p) {
        Depthbar(p, true);
        TDepthbar& d = p.Vars().Depthbar;
        d.Convert_Units = true;
        d.Meters = true;
        d.Show_Total_Depth = false;
        Plot_Depthbar(p);
    });
    // The hole of 100 feet is 30.48 m deep, so 30 is the last label that fits. Elevations are
    // rounded to whole metres: 30.48 - 10 = 20.48 reads 20, and 0.48 at the bottom reads 0.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0 (30)", "10 (20)", "20 (10)", "30 (0)"}));
    const std::vector<TLog_Call> t = Named("Save_Text");
    ASSERT_EQ(t.size(), 4u);
    // Labels count in metres but the page stays in feet: 10 m lies at 32.808 and 30 m at 98.425,
    // still inside the hole.
    for (std::size_t i = 0; i < t.size(); ++i)
        EXPECT_NEAR(100 - t[i].Num(2), 10.0 * i * 3.2808399, 1e-9) << "metres placed at their depth in feet";
}

TEST_F(LogFurnitureOnLog, TitleAboveAndBelowClearsTheSymbol)
{
    Sql("UPDATE Location SET Color = 255, SymbolTypeId = 3");
    struct Case {
        bool symbol;
        // With the symbol on, both anchors move 2 further away from the hole, as much as the
        // symbol's size. The lower anchor without a symbol is just the title offset of 2 below
        // elevation 0.
        double upper_anchor, lower_anchor;
    } cases[] = {{false, 108, -2}, {true, 110, -4}};
    for (const Case& c : cases) {
        Draw([&](TBorePlot2D& p) {
            TL2_Vars& v = p.Vars();
            v.MaxColHeight = 3;
            v.Title.Active = true;
            v.Title.Fields = "Name";
            // Position 3 asks for both ends of the log, hence two title calls and two symbol
            // calls, the upper one first.
            v.Title.Position = 3;
            v.Title.Upper_Orientation = 1;
            v.Title.Lower_Orientation = 0;
            v.Title.Offset = 2;
            v.Title.Font = Font2d{"Arial", 1, 0, 90};
            v.BoreSym.Active = c.symbol;
            v.BoreSym.Position = 3;
            v.BoreSym.Offset = 1;
            v.BoreSym.Size = 2;
            Plot_Log_Title(p);
            Plot_Collar_Symbols(p);
        });
        const std::vector<TLog_Call> t = Named("Save_Anchor_Text");
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].Args[14], "B-1");
        EXPECT_DOUBLE_EQ(t[0].Num(1) - Collar_Station, 0);
        EXPECT_DOUBLE_EQ(t[0].Num(2), c.upper_anchor) << "above the column titles and the symbol";
        EXPECT_DOUBLE_EQ(t[0].Num(4), c.upper_anchor + 1) << "the upright text raised by its size";
        EXPECT_EQ(t[0].Args[6], "90");
        EXPECT_NEAR(t[1].Num(2), c.lower_anchor, 1e-9);
        EXPECT_EQ(t[1].Args[6], "90") << "orientation 0 keeps the upper title's angle";
        const std::vector<TLog_Call> s = Named("Save_Symbol");
        if (!c.symbol) {
            EXPECT_TRUE(s.empty());
            continue;
        }
        ASSERT_EQ(s.size(), 2u);
        EXPECT_EQ(s[0].Args[1], New_LType(255, 1, psSolid).AsString());
        // Offset 1 plus half the size of 2 puts the centre at 100 + 1 + 1 = 102, and at 0 - 1 - 1
        // = -2 below the hole.
        EXPECT_DOUBLE_EQ(s[0].Num(3), 102);
        EXPECT_NEAR(s[1].Num(3), -2, 1e-9);
        EXPECT_EQ(s[0].Args[4], "3");
    }
}

TEST_F(LogFurnitureOnLog, WhiteAxisIsOff)
{
    // Black is the control case: without it the test would also pass if the axis were not drawn in
    // any colour.
    for (TColor colour : {TColor(0), TColor(0xFFFFFF)}) {
        Draw([&](TBorePlot2D& p) {
            p.Vars().Axis.Line_Ltype = New_LType(colour, 1, psSolid);
            Plot_Axis(p);
        });
        EXPECT_EQ(Named("Save_Polyline").size(), colour == 0 ? 1u : 0u);
    }
}

TEST_F(LogFurnitureOnLog, TrueVerticalDepthBarGivesThePathBack)
{
    // Kept for comparing identity only; neither pointer is followed after the drawing has ended.
    const TWorm* before = nullptr;
    const TWorm* after = nullptr;
    Draw(
        [&](TBorePlot2D& p) {
            Depthbar(p, false);
            p.Vars().Depthbar.Use_TVD = true;
            before = p.Worm();
            Plot_Depthbar(p);
            after = p.Worm();
        },
        wtVerticalTVD);
    EXPECT_EQ(before, after) << "the substitute path is swapped out again";
    const std::vector<TLog_Call> bars = Named("Save_Scalebar");
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_DOUBLE_EQ(bars[0].Num(5), 0);
    // On a vertical hole true vertical depth equals measured depth, so the substitute path must
    // give the same 0 to 100 range as the plain bar.
    EXPECT_DOUBLE_EQ(bars[0].Num(6), 100) << "from the collar down to the lowest elevation";
    EXPECT_EQ(Texts(), (std::vector<std::string>{"TD = 100"}));
}
