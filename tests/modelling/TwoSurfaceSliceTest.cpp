// The band between two surfaces on a section: one polygon per run where both are defined, at
// the running position along the section, clipped to an elevation window when asked.

#include "modelling/Engine2.h"

#include "plot2d/Diagram.h"
#include "plot2d/ZbLines.h"
#include "settings/Settings.h"
#include "tests/database/DmfTestEnv.h"
#include "tests/modelling/Node_Grid.h"

#include <gtest/gtest.h>


namespace {

// Reduces each TZbPolyfill in the diagram to its bounding box, in drawing order, so a test can
// compare runs without depending on vertex order or count. Items of other types are passed over
// and don't count as polygons.
std::vector<Rectangle_Type> Polygon_Bounds(const Zb2D_Object& d)
{
    std::vector<Rectangle_Type> out;
    for (int i = 0; i < d.Count(); ++i) {
        const auto* p = dynamic_cast<const TZbPolyfill*>(d.GetItem(i));
        if (!p) continue;
        // The box starts inverted, minimum above maximum, so the first vertex sets all four sides.
        // A polygon with no vertices would keep these values and fail any comparison.
        Rectangle_Type r{{{1e300, 1e300, -1e300, -1e300}}};
        for (int k = 0; k < p->Count(); ++k) {
            const xy_type v = p->GetVertex(k);
            r.X_Min = std::min(r.X_Min, v.X), r.X_Max = std::max(r.X_Max, v.X);
            r.Y_Min = std::min(r.Y_Min, v.Y), r.Y_Max = std::max(r.Y_Max, v.Y);
        }
        out.push_back(r);
    }
    return out;
}

class Two_Surface_Slice : public DmfFixture {};

}  // namespace

TEST_F(Two_Surface_Slice, OnePolygonPerRunClippedToTheWindow)
{
    const TVN_Grid flat_20 = Node_Grid([](int, int) { return 20.0; });
    // One null node at (5, 5) lies on the tested line y = 5. The last sample before it that counts
    // is at x = 4 and the first after it at x = 6, which gives runs ending at 104 and starting at
    // 106.
    const TVN_Grid holed_20 = Node_Grid([](int x, int y) { return x == 5 && y == 5 ? -1e27 : 20.0; });
    const TVN_Grid flat_10 = Node_Grid([](int, int) { return 10.0; });
    // Climbs from 0 at x = 0 to 20 at x = 10, where it meets flat_20, so the expected box spans 0
    // to 20 in Y.
    const TVN_Grid rising = Node_Grid([](int x, int) { return 2.0 * x; });
    // The cases hold the grids by reference, so the grids above must outlive the table.
    struct Case {
        const char* what;
        const TVN_Grid& upper;
        const TVN_Grid& lower;
        bool truncate;
        double z_max, z_min;
        std::vector<Rectangle_Type> polygons;
    } cases[] = {
        {"one band", flat_20, flat_10, false, 0, 0, {{{{100, 10, 110, 20}}}}},
        // Samples 2/3 apart: those at 4 2/3 and 5 1/3 are nearest the null node.
        {"a hole splits it", holed_20, flat_10, false, 0, 0, {{{{100, 10, 104, 20}}}, {{{106, 10, 110, 20}}}}},
        {"crossing surfaces fold", flat_20, rising, false, 0, 0, {{{{100, 0, 110, 20}}}}},
        {"wholly above the window", flat_20, flat_10, true, 40, 30, {}},
        {"clamped to the window", flat_20, flat_10, true, 15, 12, {{{{100, 12, 110, 15}}}}},
    };
    E2_Object e(lttStrat);
    for (const Case& k : cases) {
        Zb2D_Object d(zbSection);
        double x_start = 100;
        // The slice succeeds even when the window leaves nothing to draw, as in the case with no
        // polygons.
        ASSERT_TRUE(e.Two_Surface_Slice_2D(d, 0, x_start, 0, 5, 10, 5, k.upper, k.lower, Pattern_Rec{1, 3, 0xFF, 0, 1}, 0,
                                           k.truncate, k.z_max, k.z_min))
            << k.what;
        // The position advances by the segment's length, 100 + 10, whatever was drawn, holes and
        // clipped bands included.
        EXPECT_DOUBLE_EQ(x_start, 110) << k.what;
        const std::vector<Rectangle_Type> got = Polygon_Bounds(d);
        // Stops on a count mismatch, since the loop below indexes both lists by got's size.
        ASSERT_EQ(got.size(), k.polygons.size()) << k.what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].X_Min, k.polygons[i].X_Min, 1e-4) << k.what << " " << i;
            EXPECT_NEAR(got[i].X_Max, k.polygons[i].X_Max, 1e-4) << k.what << " " << i;
            EXPECT_NEAR(got[i].Y_Min, k.polygons[i].Y_Min, 1e-9) << k.what << " " << i;
            EXPECT_NEAR(got[i].Y_Max, k.polygons[i].Y_Max, 1e-9) << k.what << " " << i;
        }
    }
    // A segment that misses the grids draws nothing and keeps the position.
    Zb2D_Object d(zbSection);
    double x_start = 100;
    EXPECT_FALSE(e.Two_Surface_Slice_2D(d, 0, x_start, 50, 50, 60, 60, flat_20, flat_10, Pattern_Rec{}, 0, false, 0, 0));
    EXPECT_EQ(x_start, 100);
    EXPECT_EQ(d.Count(), 0);
}

TEST_F(Two_Surface_Slice, PatternsWithoutFillTakeTheBackgroundColour)
{
    const TVN_Grid upper = Node_Grid([](int, int) { return 20.0; }), lower = Node_Grid([](int, int) { return 10.0; });
    E2_Object e(lttStrat);
    // The same engine object serves both passes, so the options must be read on each slice call
    // and not kept from construction.
    for (const bool fill : {false, true}) {
        Write_Opt_Bool(nullptr, "STRAT_PROFILE", "PLOT_PATTERNS", true);
        Write_Opt_Bool(nullptr, "STRAT_PROFILE", "FILL_BACKGROUND", fill);
        Write_Opt_Bool(nullptr, "STRAT_PROFILE", "PLOT_OUTLINES", true);
        Write_Opt_Int(nullptr, "STRAT_PROFILE", "OUTLINE_WIDTH", 2);
        Zb2D_Object d(zbSection);
        double x_start = 0;
        ASSERT_TRUE(e.Two_Surface_Slice_2D(d, 0, x_start, 0, 5, 10, 5, upper, lower, Pattern_Rec{7, 3, 0x00FF00, 0x0000FF, 1},
                                           0, false, 0, 0));
        // The outline belongs to the polygon as its border and adds no item of its own.
        ASSERT_EQ(d.Count(), 1);
        const auto* p = dynamic_cast<const TZbPolyfill*>(d.GetItem(0));
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->fPlotPattern && p->fBorder);
        EXPECT_EQ(p->fFillBG, fill);
        EXPECT_EQ(p->fPattern.Number, 7);
        // With the fill on, the pattern keeps the fourth value of its record, 0x0000FF; with it
        // off, the third, 0x00FF00, takes its place.
        EXPECT_EQ(p->fPattern.Foreground, fill ? 0x0000FFu : 0x00FF00u) << fill;
    }
}
