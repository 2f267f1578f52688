// The scale of a point-data track and where its values sit across the column; the fill
// between the curve and an edge or cut-off line, its colour values and scheme.

#include "compilers/striplog/Point_Tracks.h"

#include "tests/compilers/striplog/Log_Test_Env.h"

#include "plot2d/ZbFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// Checks the point-data track at two levels. Point_Track_Scale and Point_Offset are called
// directly on a hand-filled record, where the minimum, maximum and range kept in Stats decide how
// far across the column a value falls. The fill tests store three samples for the fixture
// borehole, pass a set of track options to the engine through Draw_Fill, then read back the
// triangles left in the document or the recorded Save_ColorCon call. Each draw replaces both
// results, so they have to be read before the next one.
TEST(Point_Tracks, ScaleFromTheSamples)
{
    struct TCase {
        const char* name;
        TScale_Style type;
        bool logarithmic;
        std::vector<double> values;
        // Expected Stats limits. On a logarithmic scale these are exponents, not values: samples 3
        // to 4700 have logarithms of about 0.48 and 3.67, which widen to the whole decades 0 and
        // 4.
        double min, max;
    };
    const TCase cases[] = {
        {"logarithmic, decades 1 to 10000", Automatic_Scale_Type, true, {3, 50, 4700}, 0, 4},
        {"logarithmic below one", Automatic_Scale_Type, true, {0.02, 0.5}, -2, 0},
        {"no samples", Automatic_Scale_Type, false, {}, 0, 100},
        {"manual", Manual_Scale_Type, false, {3, 40}, -10, 150},
    };
    for (const TCase& c : cases) {
        TPdata_Rec p;
        p.Scale.Scale_Type = c.type;
        p.Scale.Logarithmic = c.logarithmic;
        // The manual limits are filled in for the automatic rows too, so those rows also show that
        // the limits are ignored unless the scale type is manual.
        p.Scale.Manual_Scale_Min = -10;
        p.Scale.Manual_Scale_Max = 150;
        double lin_min = 0, lin_max = 0;
        Point_Track_Scale(p, c.values, lin_min, lin_max);
        EXPECT_DOUBLE_EQ(p.Stats.Min, c.min) << c.name;
        EXPECT_DOUBLE_EQ(p.Stats.Max, c.max) << c.name;
        EXPECT_DOUBLE_EQ(p.Stats.Range, c.max - c.min) << c.name;
    }
    // The automatic linear scale covers the samples on decade steps.
    TPdata_Rec p;
    double lin_min = 0, lin_max = 0;
    // Only the cover of 23 to 141 is required here, not the exact round limits. On a linear scale
    // lin_min has to agree with Stats.Min.
    Point_Track_Scale(p, {23, 141}, lin_min, lin_max);
    EXPECT_LE(p.Stats.Min, 23);
    EXPECT_GE(p.Stats.Max, 141);
    EXPECT_DOUBLE_EQ(lin_min, p.Stats.Min);
}

TEST(Point_Tracks, OffsetAcrossTheColumn)
{
    TPdata_Rec p;
    p.Col.Width = 10;
    // With the logarithmic flag set, 0 to 4 are exponents: 100 has logarithm 2, and 2 / 4 of width
    // 10 gives 5, while 100000 gives 5 / 4 of it, 12.5. Zero has no logarithm and needs its own
    // answer.
    p.Stats.Min = 0;
    p.Stats.Max = 4;
    p.Stats.Range = 4;
    p.Scale.Logarithmic = true;
    EXPECT_DOUBLE_EQ(Point_Offset(p, 0), 0) << "a value of 0 sits on the start edge";
    EXPECT_DOUBLE_EQ(Point_Offset(p, 100), 5);
    EXPECT_DOUBLE_EQ(Point_Offset(p, 100000), 12.5) << "outside the scale is not clipped";
    p.Scale.Logarithmic = false;
    EXPECT_DOUBLE_EQ(Point_Offset(p, 1), 2.5);
    // A scale without extent would mean dividing by zero, so every value is expected on the start
    // edge.
    p.Stats.Range = 0;
    EXPECT_DOUBLE_EQ(Point_Offset(p, 3), 0);
}

// ---- the colour-graded fill, drawn by the engine for the vertical fixture borehole ----

namespace {

class PointFill : public Strip_Log_Fixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first because it creates the borehole whose id goes into the
        // rows below.
        Strip_Log_Fixture::SetUp();
        // Values 0, 100, 50 at depths 10, 20, 30 on a manual scale of 0..100 across 10.
        const std::string b = std::to_string(bh);
        Sql("INSERT INTO PointType (PointTypeId, Name) VALUES (1, 'Gamma');"
            "INSERT INTO Point (BhId, PointTypeId, Depth, Value) VALUES (" + b + ", 1, 10, 0), (" + b + ", 1, 20, 100), (" +
            b + ", 1, 30, 50)");
    }
    // Baseline options that each test copies and alters. The three colours are distinct numbers so
    // that a recorded argument tells which of them was used.
    static TPdata_Rec Track()
    {
        TPdata_Rec p;
        p.Track = 1;
        p.Col = Log_Column(0, 10);
        p.Scale.Scale_Type = Manual_Scale_Type;
        p.Scale.Manual_Scale_Min = 0;
        p.Scale.Manual_Scale_Max = 100;
        p.Left_To_Right = true;
        p.Fill_Curve = true;
        p.Fill_Style = Cold_To_Hot_Fill_Scheme;
        p.Low_Color = 11;
        p.High_Color = 22;
        p.Fill_Color = 33;
        return p;
    }
    void Draw_Fill(const TPdata_Rec& Options)
    {
        // The plot object exists only while Draw runs, so the options are put into its variables
        // inside the drawing step, just before the track is plotted.
        Draw([&](TBorePlot2D& p) {
            p.Vars().Pdata[1] = Options;
            Plot_Point_Track(p, 1);
        });
    }
    // The triangles of the one colour-contoured item.
    std::vector<triangle_item_type> Triangles() const
    {
        std::vector<triangle_item_type> out;
        const std::vector<const TZbColorFill*> fills = Items<TZbColorFill>();
        EXPECT_LE(fills.size(), 1u);
        for (const TZbColorFill* f : fills)
            f->For_Each_Triangles([&](const triangle_item_type* t, std::size_t n) {
                out.insert(out.end(), t, t + n);
                return true;
            });
        return out;
    }
    // Sums half the absolute cross product of two sides, so the winding of a triangle does not
    // matter. Z is left out because it carries the colour value, not a position.
    static double Area(const std::vector<triangle_item_type>& list)
    {
        double a = 0;
        for (const triangle_item_type& t : list)
            a += std::fabs((t.P2.X - t.P1.X) * (t.P3.Y - t.P1.Y) - (t.P3.X - t.P1.X) * (t.P2.Y - t.P1.Y)) / 2;
        return a;
    }
};

}  // namespace

TEST_F(PointFill, FilledSideOfTheCurve)
{
    struct Case {
        const char* what;
        bool left_to_right, fill_left, partial;
        // Area in offset times depth. Widths 0, 10, 5 at 10 m spacing give 50 + 75 = 125; the
        // opposite side gives 50 + 25 = 75, and together they make up the 10 by 20 column.
        double area;
        // Two triangles per pair of samples, counted even where a width of 0 leaves one of them
        // without area. The pair cut at the crossing yields just one.
        std::size_t triangles;
    } cases[] = {
        // Widths 0, 10, 5 between the start edge and the curve.
        {"left to right, towards the start edge", true, true, false, 125, 4},
        // Widths 10, 0, 5 between the curve and the far edge.
        {"left to right, away from the start edge", true, false, false, 75, 4},
        {"right to left, away from the start edge", false, false, false, 125, 4},
        {"right to left, towards the left edge", false, true, false, 75, 4},
        // Cut-off 50 at offset 5: the crossing at depth 15 leaves a triangle of 12.5, then 25.
        {"from the cut-off line, cut at the crossing", true, true, true, 37.5, 3},
    };
    for (const Case& c : cases) {
        TPdata_Rec p = Track();
        p.Left_To_Right = c.left_to_right;
        p.Fill_Left = c.fill_left;
        p.Fill_Partial = c.partial;
        // Set in every case but effective only with Fill_Partial; the full areas of the other rows
        // would not come out otherwise.
        p.Fill_Cutoff = 50;
        Draw_Fill(p);
        const std::vector<triangle_item_type> t = Triangles();
        EXPECT_EQ(t.size(), c.triangles) << c.what;
        EXPECT_NEAR(Area(t), c.area, 1e-6) << c.what;
        for (const triangle_item_type& k : t)
            for (const xyz_type& v : {k.P1, k.P2, k.P3}) {
                // The samples at depths 30 and 10 lie at elevations 70 and 90, so the fill must
                // not run on past the first or last sample.
                EXPECT_GE(v.Y, 70 - 1e-9) << c.what;
                EXPECT_LE(v.Y, 90 + 1e-9) << c.what;
            }
    }
}

TEST_F(PointFill, ColourValuesAndScheme)
{
    // Towards the start edge: the edge takes Min, the curve the sample values.
    TPdata_Rec p = Track();
    p.Fill_Left = true;
    Draw_Fill(p);
    std::vector<triangle_item_type> t = Triangles();
    ASSERT_FALSE(t.empty());
    int at_depth_20 = 0;
    for (const triangle_item_type& k : t)
        for (const xyz_type& v : {k.P1, k.P2, k.P3}) {
            // Looks only at corners at elevation 80, the sample of value 100 at depth 20, where
            // edge and curve are the full column width apart.
            if (std::fabs(v.Y - 80) > 1e-9) continue;
            ++at_depth_20;
            if (std::fabs(v.X) < 1e-6) EXPECT_DOUBLE_EQ(v.Z, 0) << "the edge";
            else if (std::fabs(v.X - 10) < 1e-6) EXPECT_DOUBLE_EQ(v.Z, 100) << "the curve";
            else ADD_FAILURE() << "a corner at x " << v.X;
        }
    // Guards against the loop above passing merely because no corner lay at that depth.
    EXPECT_GT(at_depth_20, 0);
    std::vector<TLog_Call> c = Named("Save_ColorCon");
    ASSERT_EQ(c.size(), 1u);
    EXPECT_DOUBLE_EQ(c[0].Num(1), 0);
    EXPECT_DOUBLE_EQ(c[0].Num(2), 100);
    EXPECT_EQ(c[0].Args[3], "0");
    // The range of 100 divided by fifty steps gives a colour interval of 2.
    EXPECT_DOUBLE_EQ(c[0].Num(4), 2) << "fifty steps";
    EXPECT_EQ(c[0].Args[7], "11");
    EXPECT_EQ(c[0].Args[8], "22");
    EXPECT_EQ(c[0].Args[23], "false");

    // With the horizontal gradient both corners of a sample take its value: the colour changes
    // with depth only.
    p.Horizontal_Gradient = true;
    Draw_Fill(p);
    t = Triangles();
    ASSERT_FALSE(t.empty());
    for (const triangle_item_type& k : t)
        for (const xyz_type& v : {k.P1, k.P2, k.P3}) {
            const double depth = 100 - v.Y;
            // Picks the sample value nearest to the depth. The switches at 15 and 25 lie midway
            // between samples and are never tested themselves, since only corners at 10, 20 and 30
            // are compared.
            const double expected = depth < 15 ? 0 : depth < 25 ? 100 : 50;
            if (std::fabs(depth - 10) < 1e-9 || std::fabs(depth - 20) < 1e-9 || std::fabs(depth - 30) < 1e-9)
                EXPECT_DOUBLE_EQ(v.Z, expected) << depth;
        }

    // One colour everywhere; a table scheme names its table.
    p = Track();
    p.Fill_Style = Monochrome_Fill_Scheme;
    Draw_Fill(p);
    c = Named("Save_ColorCon");
    ASSERT_EQ(c.size(), 1u);
    // Both ends of the colour range take Fill_Color, not the low and high colours 11 and 22.
    EXPECT_EQ(c[0].Args[7], "33");
    EXPECT_EQ(c[0].Args[8], "33");
    p = Track();
    p.Fill_Style = Table_Based_Fill_Scheme;
    p.Color_Table = "Gamma colours";
    p.Scale.Logarithmic = true;
    // The baseline minimum of 0 has no logarithm, so it is raised to 1 for the logarithmic scale.
    p.Scale.Manual_Scale_Min = 1;
    Draw_Fill(p);
    c = Named("Save_ColorCon");
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].Args[3], "3");
    EXPECT_EQ(c[0].Args[13], "Gamma colours");
    EXPECT_EQ(c[0].Args[23], "true") << "a logarithmic table";
    EXPECT_EQ(Memo().find("not built yet"), std::string::npos);
}
