// Contours of triangulated networks: flat and degenerate networks, short segments, closed
// rings, the zero level, label sizes from the extent (the same on every call) and
// a plane's contours on its exact iso-lines.

#include "modelling/Tricon.h"

#include "modelling/Contour_Levels.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbLines.h"
#include "tests/gridding/Model_Test_Support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace {

// Levels from a contour table of the given values, every one labelled.
class Tricon : public ::testing::Test {
protected:
    void SetUp() override
    {
        mp.Include_Contours = true;
        mp.Contour_Interval_Method = 3;
        mp.Contour_Table_Name = "levels";
        mp.Minor_Contour_Ltype = LType{psSolid, 1, 0, 0};
        mp.Major_Contour_Ltype = LType{psSolid, 2, 0, 0};
        old_reader = Set_Contour_Table_Reader([this](const std::string&) {
            std::vector<TContour_Table_Row> rows;
            for (double v : levels) rows.push_back({v, 0, 1, 0, "L"});
            return rows;
        });
    }
    void TearDown() override
    {
        Set_Contour_Table_Reader(old_reader);
    }
    // Line and polyline vertices per item.
    static std::vector<std::vector<xy_type>> Lines(Zb2D_Object& doc)
    {
        std::vector<std::vector<xy_type>> out;
        for (int i = 0; i < doc.Count(); ++i)
            if (auto* l = dynamic_cast<TZbLine*>(doc.Items(i)))
                out.emplace_back(l->Vertices().begin(), l->Vertices().begin() + l->Count());
        return out;
    }
    // Two triangles per cell of an n x n lattice over [0, size]^2 with z = f(x, y).
    template <class F>
    static std::vector<triangle_item_type> Lattice(int n, double size, F f)
    {
        std::vector<triangle_item_type> t;
        const double h = size / n;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const auto p = [&](int a, int b) { return xyz_type{a * h, b * h, f(a * h, b * h)}; };
                t.push_back({p(i, j), p(i + 1, j), p(i + 1, j + 1)});
                t.push_back({p(i, j), p(i + 1, j + 1), p(i, j + 1)});
            }
        return t;
    }
    void Contour(std::vector<triangle_item_type>& t, Zb2D_Object& doc) { tricon_object().contour_triangles(0, t, doc, mp); }
    std::vector<double> levels;
    TModPlot_Rec mp;
    TRecording_Logger log;

private:
    TContour_Table_Reader old_reader;
};

} // namespace

TEST_F(Tricon, NothingFromFlatDegenerateOrShortCrossings)
{
    struct Case {
        const char* what;
        std::vector<triangle_item_type> triangles;
        void Contour(std::vector<triangle_item_type>& t, Zb2D_Object& doc) { tricon_object().contour_triangles(0, t, doc, mp); }
    std::vector<double> levels;
    TModPlot_Rec mp;
    };
    const Case cases[] = {
        {"flat at the level", {{{0, 0, 5}, {10, 0, 5}, {0, 10, 5}}, {{10, 0, 5}, {10, 10, 5.0000001}, {0, 10, 5}}}, {5}},
        {"no Y extent", {{{0, 3, 0}, {10, 3, 1}, {5, 3, 2}}}, {0.5, 1.5}},
        {"no X extent", {{{2, 0, 0}, {2, 10, 1}, {2, 5, 2}}}, {0.5, 1.5}},
        // The crossing lies 0.3 frame units from the vertex: both ends round onto it.
        {"under one unit", {{{0, 0, 0}, {10, 0, 100000}, {0, 10, 100000}}}, {1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        levels = k.levels;
        Zb2D_Object doc(zbChart);
        std::vector<triangle_item_type> t = k.triangles;
        Contour(t, doc);
        EXPECT_EQ(doc.Count(), 0);
    }
}

TEST_F(Tricon, ClosedRingEndsOnItsFirstPoint)
{
    // A cone: apex 1 over a hexagon of zeros.
    std::vector<triangle_item_type> t;
    for (int k = 0; k < 6; ++k) {
        const double a = k * std::numbers::pi / 3, b = (k + 1) * std::numbers::pi / 3;
        t.push_back({{0, 0, 1}, {10 * std::cos(a), 10 * std::sin(a), 0}, {10 * std::cos(b), 10 * std::sin(b), 0}});
    }
    levels = {0.5};
    Zb2D_Object doc(zbChart);
    Contour(t, doc);
    const auto lines = Lines(doc);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 7u);
    EXPECT_DOUBLE_EQ(lines[0].front().X, lines[0].back().X);
    EXPECT_DOUBLE_EQ(lines[0].front().Y, lines[0].back().Y);
    // Halfway down each edge from the apex.
    for (const xy_type& p : lines[0]) EXPECT_NEAR(std::hypot(p.X, p.Y), 5, 0.01) << p.X;
}

TEST_F(Tricon, ZeroLevelIsSkippedButNotANearbyOne)
{
    // z = 0.0001 (x - 0.5): level 0 runs down x = 0.5, level 0.00002 down x = 0.7 (the guard
    // for equal vertex values shifts such small crossings by a few thousandths).
    levels = {0, 0.00002};
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        mp.Skip_Zero_Contour = skip;
        Zb2D_Object doc(zbChart);
        auto t = Lattice(5, 1, [](double x, double) { return 0.0001 * (x - 0.5); });
        Contour(t, doc);
        bool at_zero = false, at_near = false;
        for (const auto& l : Lines(doc))
            for (const xy_type& p : l) {
                at_zero = at_zero || std::fabs(p.X - 0.5) < 0.02;
                at_near = at_near || std::fabs(p.X - 0.7) < 0.02;
            }
        EXPECT_EQ(at_zero, !skip);
        EXPECT_TRUE(at_near);
    }
}

TEST_F(Tricon, CaptionSizeFromTheExtentAndTheRecordStays)
{
    levels = {1};
    mp.Label_Contours = true;
    mp.Font_Size = 2;
    mp.Label_Spacing = 4;
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        Zb2D_Object doc(zbChart);
        std::vector<triangle_item_type> t = {{{0, 0, 0}, {300, 0, 2}, {300, 400, 2}}, {{0, 0, 0}, {300, 400, 2}, {0, 400, 0}}};
        Contour(t, doc);
        ASSERT_GE(doc.Count(), 1);
        auto* pl = dynamic_cast<TZbPolyline*>(doc.Items(0));
        ASSERT_TRUE(pl);
        EXPECT_DOUBLE_EQ(pl->fCaption_Font_Size, 10);
        EXPECT_DOUBLE_EQ(pl->fCaption_Spacing, 20);
        EXPECT_EQ(pl->fCaption, "L");
    }
}

TEST_F(Tricon, PlaneContoursLieOnItsIsoLines)
{
    for (int k = 1; k < 30; ++k) levels.push_back(k * 0.997);
    Zb2D_Object doc(zbChart);
    auto t = Lattice(13, 10, [](double x, double y) { return x + 2 * y; });
    Contour(t, doc);
    const auto lines = Lines(doc);
    ASSERT_FALSE(lines.empty());
    std::map<int, std::vector<std::vector<xy_type>>> per_level;
    for (const auto& l : lines) {
        const double v = l.front().X + 2 * l.front().Y;
        int best = 0;
        for (int i = 1; i < int(levels.size()); ++i)
            if (std::fabs(levels[i] - v) < std::fabs(levels[best] - v)) best = i;
        per_level[best].push_back(l);
        // Rounding the vertices and then the crossings onto the frame each move a point by at
        // most half a unit of 10/30000 in X and in Y.
        for (const xy_type& p : l) EXPECT_NEAR(p.X + 2 * p.Y, levels[best], 3 * 10.0 / 30000 + 1e-9);
    }
    EXPECT_EQ(per_level.size(), levels.size());
    // A level may come out in pieces, but they meet end to end or end on the border, and no
    // segment is drawn twice.
    const auto border = [](const xy_type& p) { return p.X == 0 || p.Y == 0 || p.X == 10 || p.Y == 10; };
    for (const auto& [level, pieces] : per_level) {
        std::set<std::pair<std::pair<double, double>, std::pair<double, double>>> seen;
        for (const auto& piece : pieces) {
            for (std::size_t i = 1; i < piece.size(); ++i) {
                auto a = std::make_pair(piece[i - 1].X, piece[i - 1].Y), b = std::make_pair(piece[i].X, piece[i].Y);
                EXPECT_TRUE(seen.insert(std::minmax(a, b)).second) << level;
            }
            for (const xy_type& end : {piece.front(), piece.back()}) {
                int meets = 0;
                for (const auto& other : pieces)
                    if (&other != &piece)
                        for (const xy_type& e : {other.front(), other.back()}) meets += e.X == end.X && e.Y == end.Y;
                EXPECT_TRUE(border(end) || meets > 0) << level << " " << end.X << "," << end.Y;
            }
        }
    }
}
