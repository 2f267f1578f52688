// Joining loose segments into polylines and drawing them with their end labels.

#include "modelling/PointsToPolyline.h"

#include "plot2d/Diagram.h"
#include "plot2d/ZbText.h"
#include "plot2d/ZbTextMetrics.h"

#include <gtest/gtest.h>

namespace {

struct Seg {
    double x1, y1, x2, y2;
};

// The runs of the built polyline as lists of (X, Y), separators dropped.
std::vector<std::vector<xy_type>> Runs(const TPoints_To_Polyline& p)
{
    // Starts with one empty run, and each separator opens another. After a closing separator the
    // last run is therefore empty, which is checked and then dropped.
    std::vector<std::vector<xy_type>> runs(1);
    for (const xyz_type& q : p.Polyline) {
        // A separator is recognised by its X alone, at or below -1e27.
        if (q.X <= -1e27) {
            runs.emplace_back();
            continue;
        }
        runs.back().push_back(xy_type{q.X, q.Y});
    }
    EXPECT_TRUE(runs.back().empty()) << "every run ends with a separator";
    runs.pop_back();
    return runs;
}

TPoints_To_Polyline Build(const std::vector<Seg>& segs)
{
    TPoints_To_Polyline p;
    // The order matters: clear, add the segments, then join them.
    p.Clear();
    for (const Seg& s : segs) p.Add_Segment(s.x1, s.y1, 0, s.x2, s.y2, 0);
    p.Create_Polyline();
    return p;
}

}  // namespace

TEST(PointsToPolyline, JoinsTouchingSegmentsIntoRuns)
{
    // run_sizes counts vertices, so a run of n segments has n + 1. The ring's three segments give
    // 4 because the start is repeated, with length 3 + 4 + 5 = 12. The three-way join gives 3 and
    // 2, the shared vertex appearing in both runs.
    struct Case {
        const char* name;
        std::vector<Seg> segs;
        std::vector<size_t> run_sizes;
        double length;
    } cases[] = {
        {"chain", {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}}, {4}, 3},
        {"chain added backwards", {{3, 0, 2, 0}, {2, 0, 1, 0}, {1, 0, 0, 0}}, {4}, 3},
        {"point segment ignored", {{0, 0, 1, 0}, {5, 5, 5, 5}, {1, 0, 2, 0}}, {3}, 2},
        {"two pieces", {{0, 0, 1, 0}, {10, 0, 10, 2}}, {2, 2}, 3},
        // Rings and three-way joins end their run; every segment is drawn once.
        {"ring", {{0, 0, 3, 0}, {3, 0, 3, 4}, {3, 4, 0, 0}}, {4}, 12},
        {"three-way join", {{0, 0, 1, 0}, {1, 0, 2, 0}, {1, 0, 1, 1}}, {3, 2}, 3},
    };
    for (const Case& c : cases) {
        const TPoints_To_Polyline p = Build(c.segs);
        const auto runs = Runs(p);
        ASSERT_EQ(runs.size(), c.run_sizes.size()) << c.name;
        for (size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].size(), c.run_sizes[i]) << c.name;
        EXPECT_DOUBLE_EQ(p.Polyline_Length, c.length) << c.name;
        for (const TSegment& s : p.Segment_List) EXPECT_TRUE(s.Used) << c.name;
    }
    const auto chain = Runs(Build({{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}}))[0];
    // The vertices must follow the direction of the chain from X = 0 and not merely be present.
    for (size_t i = 0; i < chain.size(); ++i) EXPECT_EQ(chain[i].X, static_cast<double>(i));
}

TEST(PointsToPolyline, EndLabelsStandAtEachRunsEndsOnce)
{
    // The first two segments meet at (0, 3) and become one run from Y = 1 to Y = 5, so no label
    // may stand at the joint.
    TPoints_To_Polyline p = Build({{0, 1, 0, 3}, {0, 3, 0, 5}, {20, 8, 20, 9}});
    Zb2D_Object doc(zbChart);
    LType line{};
    p.Plot_2D_Polyline(doc, 0, line, {.Caption = "F1", .Caption_Font_Size = 2}, true, true, 0, true, 0, false);
    double w = 0, h = 0;
    // Measured with the caption's own size of 2, because the expected label positions depend on
    // the text height.
    Text_Width_And_Height("F1", "Arial", 2, w, h, 1.0);
    std::vector<xy_type> labels;
    int lines = 0;
    for (int i = 0; i < doc.GetCount(); ++i) {
        if (auto* t = dynamic_cast<TZbText*>(doc.Items(i)))
            labels.push_back(t->GetVertex(0));
        else
            ++lines;
    }
    EXPECT_EQ(lines, 2);
    ASSERT_EQ(labels.size(), 4u);
    // Each label is centred half a text height beyond its end: above the upper end, below the
    // lower one. The upper end comes first in both runs.
    const xy_type want[] = {{0, 5 + h / 2}, {0, 1 - h / 2}, {20, 9 + h / 2}, {20, 8 - h / 2}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(labels[i].X, want[i].X, 1e-9) << i;
        EXPECT_NEAR(labels[i].Y, want[i].Y, 1e-9) << i;
    }

    // No caption is set here, so the two runs add their two lines and no labels.
    Zb2D_Object untitled(zbChart);
    p.Plot_2D_Polyline(untitled, 0, line, {.Caption_Font_Size = 2}, false, true, 0, true, 0, true);
    EXPECT_EQ(untitled.GetCount(), 2);
}
