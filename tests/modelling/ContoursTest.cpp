// Colour bands and contour lines: rings of a cone at their radii, labels, layers and level
// filters, label sizes that do not grow on a second rendering, significance and smoothing of
// traced lines, index contours labelled with their levels as text items around which every
// line is cut, the true-colour map, faulted contours that end at faults without averaging
// across them, fault gap swaths, and a saved map exported to PNG.

#include "modelling/Contours.h"

#include "modelling/Grid_Mesh.h"
#include "plot2d/Diagram.h"
#include "plot2d/GPrime.h"
#include "plot2d/Recording_Surface.h"
#include "plot2d/ZbFill.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbText.h"
#include "plot2d/ZbTextMetrics.h"
#include "tests/modelling/GridMap_Env.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace {

struct TLine {
    double z;
    std::string layer, caption;
    double font;
    TXYArray pts;
};

class Contours : public GridMap_Env {
protected:
    void SetUp() override
    {
        GridMap_Env::SetUp();
        old_size = Set_Project_Size_2D([] { return 200.0; });
        ModPlot.Layer_Name = "Contours";
        ModPlot.Include_Contours = true;
        ModPlot.Minor_Interval = 10;
        ModPlot.Major_Interval = 20;
        ModPlot.Label_Contours = true;
        ModPlot.Font_Size = 2;
        ModPlot.Label_Spacing = 25;
        ModPlot.Major_Contour_Ltype = {psSolid, 2, 0, 0};
        ModPlot.Minor_Contour_Ltype = {psSolid, 1, 0x808080, 0};
        ModPlot.Zb2D = &doc;
    }
    void TearDown() override
    {
        Set_Project_Size_2D(old_size);
        delete ModPlot.TriList;
        ModPlot.TriList = nullptr;
        GridMap_Env::TearDown();
    }
    // Loads the grid into ModPlot and builds its mesh.
    void Use(TVN_Grid& g)
    {
        ModPlot.Grid = &g;
        ModPlot.Z_Min = g.Z_Min;
        ModPlot.Z_Max = g.Z_Max;
        delete ModPlot.TriList;
        TGrid_2_TriList b;
        ModPlot.TriList = b.Process().release();
    }
    std::vector<TLine> Lines()
    {
        std::vector<TLine> out;
        std::map<std::int64_t, std::string> names;
        for (int i = 0; i < doc.Header().LayerCount(); ++i) names[doc.Header().GetLayerID(i)] = doc.Header().GetLayerName(i);
        for (int i = 0; i < doc.Count(); ++i) {
            auto* p = dynamic_cast<TZbPolyline*>(doc.Items(i));
            if (!p || p->ClassName() != "TZbPolyline") continue;
            TXYArray v(p->Vertices().begin(), p->Vertices().begin() + p->Count());
            out.push_back({p->fZ, names[p->LayerID()], p->fCaption, p->fCaption_Font_Size, v});
        }
        return out;
    }
    int Items_Of(const std::string& cls)
    {
        int n = 0;
        for (int i = 0; i < doc.Count(); ++i)
            if (doc.Items(i) && doc.Items(i)->ClassName() == cls) ++n;
        return n;
    }
    static double Length(const TXYArray& p)
    {
        double l = 0;
        for (std::size_t k = 0; k + 1 < p.size(); ++k) l += std::hypot(p[k + 1].X - p[k].X, p[k + 1].Y - p[k].Y);
        return l;
    }
    static std::unique_ptr<TVN_Grid> Cone()
    {
        return Make_Grid(101, 101, 0, 0, 1, 1, [](double x, double y) { return std::hypot(x - 50, y - 50); });
    }

    TGPrime doc;
    TProject_Size_2D old_size;
};

TEST_F(Contours, ConeGivesRingsAtTheirRadii)
{
    auto g = Cone();
    Use(*g);
    ModPlot.Label_Contours = false;
    ModPlot.Omit_High_Contours = true;
    ModPlot.High_Contour_Cutoff = 45;
    ModPlot.Include_Bands = true;
    ModPlot.Color_Scheme = 1;
    TRender_2D_Unfaulted r;
    ASSERT_TRUE(r.Process());
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);  // 10, 20, 30, 40; nothing at 0 (a point) or above the cut-off
    for (const TLine& l : lines) {
        SCOPED_TRACE(l.z);
        EXPECT_EQ(l.layer, "Contours.Contours");
        EXPECT_NEAR(l.pts.front().X, l.pts.back().X, 1e-9);  // a closed ring
        EXPECT_NEAR(l.pts.front().Y, l.pts.back().Y, 1e-9);
        for (const xy_type& p : l.pts) EXPECT_NEAR(std::hypot(p.X - 50, p.Y - 50), l.z, 0.02);
        EXPECT_NEAR(Length(l.pts), 2 * M_PI * l.z, 0.01 * l.z);
        EXPECT_TRUE(l.caption.empty());
        EXPECT_DOUBLE_EQ(l.font, 200 * 2 * 0.01);
    }
    EXPECT_EQ(Items_Of("TZbText"), 0);
    EXPECT_EQ(Items_Of("TZbColorFill"), 1);
    EXPECT_DOUBLE_EQ(Read_Opt_Float("LEGEND", "VMAX", 0), g->Z_Max);
}

// What the diagram's items draw: every text and every line segment.
class TCapture_Surface : public TRecording_Surface {
public:
    struct TText {
        std::string text;
        std::string font;
        xy_type at;
        int h, v, angle;
        double size;
        TColor color;
    };
    std::vector<TText> Texts;
    std::vector<std::pair<xy_type, xy_type>> Segments;
    Rectangle_Type Plot_Text(std::int64_t Alayer, const std::string& text, const std::string& FontName,
                             TFontStyles FontStyle, const xy_type& origin, std::int32_t horz_align,
                             std::int32_t vert_align, TColor color, double size, std::int32_t angle, bool opaque,
                             TColor background, bool HaloMode, TColor HaloColor) override
    {
        Texts.push_back({text, FontName, origin, horz_align, vert_align, angle, size, color});
        return TRecording_Surface::Plot_Text(Alayer, text, FontName, FontStyle, origin, horz_align, vert_align, color,
                                             size, angle, opaque, background, HaloMode, HaloColor);
    }
    void Plot_Line(std::int64_t Alayer, std::uint32_t Count, const TXYArray& Vertices, const LType& LineStyle,
                   double z) override
    {
        for (std::uint32_t k = 0; k + 1 < Count; ++k) Segments.push_back({Vertices[k], Vertices[k + 1]});
        TRecording_Surface::Plot_Line(Alayer, Count, Vertices, LineStyle, z);
    }
};

// Whether the segment passes through the inside of the rectangle (its edges excluded).
bool Crosses_Inside(const xy_type& a, const xy_type& b, Rectangle_Type r)
{
    const double e = 1e-6 * std::max(r.X_Max - r.X_Min, r.Y_Max - r.Y_Min);
    r.X_Min += e, r.Y_Min += e, r.X_Max -= e, r.Y_Max -= e;
    double t0 = 0, t1 = 1;
    const double d[2] = {b.X - a.X, b.Y - a.Y}, lo[2] = {r.X_Min - a.X, r.Y_Min - a.Y},
                 hi[2] = {r.X_Max - a.X, r.Y_Max - a.Y};
    for (int k = 0; k < 2; ++k) {
        if (d[k] == 0) {
            if (lo[k] > 0 || hi[k] < 0) return false;
            continue;
        }
        double u = lo[k] / d[k], v = hi[k] / d[k];
        if (u > v) std::swap(u, v);
        t0 = std::max(t0, u);
        t1 = std::min(t1, v);
    }
    return t0 < t1;
}

// Known grids: a plane whose levels are straight columns and a cone whose levels are rings. The
// index levels (every 20) are labelled with their values, each label on its own level, and no
// line segment of the map passes through a label.
TEST_F(Contours, IndexContoursCarryTheirLevelsAsTextItemsWithTheLinesCutAroundThem)
{
    struct {
        const char* name;
        std::unique_ptr<TVN_Grid> grid;
        std::function<double(const xy_type&)> level_at;
        std::vector<std::string> labelled;
    } cases[] = {
        {"plane", Make_Grid(101, 61, 0, 0, 1, 1, [](double x, double) { return x; }),
         [](const xy_type& p) { return p.X; }, {"20.0", "40.0", "60.0", "80.0"}},
        // The ring of 20 bends more than 20 degrees under a label's width: it stays unlabelled.
        {"cone", Cone(), [](const xy_type& p) { return std::hypot(p.X - 50, p.Y - 50); }, {"40.0"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        doc.ClearList();
        Use(*c.grid);
        ModPlot.Font_Color = 0x123456;
        ModPlot.Font_Size = 2;
        ModPlot.Label_Spacing = 25;
        ModPlot.Omit_High_Contours = true;
        ModPlot.High_Contour_Cutoff = 45;
        if (std::string(c.name) == "plane") ModPlot.High_Contour_Cutoff = 95;
        TRender_2D_Unfaulted r;
        ASSERT_TRUE(r.Process());
        // The labels are text items of the document, after every line.
        int texts = 0, last_line = -1, first_text = doc.Count();
        for (int i = 0; i < doc.Count(); ++i) {
            if (auto* t = dynamic_cast<TZbText*>(doc.Items(i))) {
                ++texts;
                first_text = std::min(first_text, i);
                EXPECT_EQ(t->fFont_Name, "Arial");
            } else if (doc.Items(i)->ClassName() == "TZbPolyline") {
                last_line = i;
            }
        }
        EXPECT_GT(texts, 0);
        EXPECT_LT(last_line, first_text);
        for (const TLine& l : Lines()) EXPECT_TRUE(l.caption.empty());

        TCapture_Surface s;
        for (int i = 0; i < doc.Count(); ++i) doc.Items(i)->Draw(s);
        ASSERT_EQ(static_cast<int>(s.Texts.size()), texts);
        std::set<std::string> seen;
        for (const auto& t : s.Texts) {
            SCOPED_TRACE(t.text);
            seen.insert(t.text);
            EXPECT_EQ(t.font, "Arial");
            EXPECT_EQ(t.color, 0x123456u);
            EXPECT_DOUBLE_EQ(t.size, 200 * 2 * 0.01);
            EXPECT_EQ(t.h, 0);
            EXPECT_EQ(t.v, 1);
            // The text is its level, and it stands on that level (on a ring, at the end of its chord).
            EXPECT_NEAR(c.level_at(t.at), std::stod(t.text), 0.1);
            const Rectangle_Type box = Text_Bounding_Rectangle(t.size, t.font, t.angle, t.h, t.v, t.text, t.at, 1.0);
            for (const auto& [a, b] : s.Segments) ASSERT_FALSE(Crosses_Inside(a, b, box)) << Point_Text(a) << Point_Text(b);
        }
        EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.end()), c.labelled);
        // The cut lines still follow their levels.
        for (const TLine& l : Lines())
            for (const xy_type& p : l.pts) EXPECT_NEAR(c.level_at(p), l.z, 0.02);
    }
}

// The fault behind lines broken into dots with no text: a fresh project's label height and
// spacing were 0, and a caption of size 0 still cut the line every time it fit. The shipped
// defaults give readable labels, and a caption of no size or no spacing leaves the line whole.
TEST_F(Contours, AFreshProjectLabelsItsIndexContoursAndAnInvisibleCaptionLeavesTheLineWhole)
{
    auto g = Cone();
    Opt("LABEL_CONTOURS", "1");
    Opt("INCLUDE_CONTOURS", "1");
    Opt("MINOR_INTERVAL", "10");
    Opt("MAJOR_INTERVAL", "20");
    ASSERT_TRUE(ModPlot.Load(842, g.get(), "", "test"));
    EXPECT_GT(ModPlot.Font_Size, 0);
    EXPECT_GT(ModPlot.Label_Spacing, 0);
    ModPlot.Zb2D = &doc;
    Use(*g);
    TRender_2D_Unfaulted r;
    ASSERT_TRUE(r.Process());
    EXPECT_GT(Items_Of("TZbText"), 0);

    TXYArray line;
    for (int k = 0; k <= 100; ++k) line.push_back({static_cast<double>(k), 0.0});
    for (const auto& [size, spacing] : {std::pair{0.0, 0.0}, {0.0, 10.0}, {2.0, 0.0}}) {
        const TLine_Caption_Layout layout = Layout_Line_Captions(line, "20", size, spacing);
        EXPECT_TRUE(layout.Captions.empty());
        ASSERT_EQ(layout.Pieces.size(), 1u);
        EXPECT_EQ(layout.Pieces[0].First, 0);
        EXPECT_EQ(layout.Pieces[0].Last, 100);
        TZbPolyline* p = nullptr;
        doc.XyList.Clear();
        for (const xy_type& q : line) doc.XyList.Add(q);
        p = TZbObjectFactory::Save_Polyline(&doc, 0, {psSolid, 1, 0, 0},
                                            {.Caption = "20",
                                             .Caption_Font_Size = size,
                                             .Caption_Spacing = spacing,
                                             .Appendage_Size = 1,
                                             .Appendage_Spacing = 1,
                                             .Symbol_Number = 14});
        ASSERT_NE(p, nullptr);
        TCapture_Surface s;
        p->Draw(s);
        EXPECT_TRUE(s.Texts.empty());
        EXPECT_EQ(s.Named("Plot_Line").size(), 1u);
    }
    const TLine_Caption_Layout spaced = Layout_Line_Captions(line, "20", 2, 30);
    // The first candidate waits a spacing; then one every 30 after the end of the last.
    ASSERT_EQ(spaced.Captions.size(), 3u);
    EXPECT_NEAR(spaced.Captions[0].Anchor.X, 30, 1e-9);
    EXPECT_EQ(spaced.Pieces.size(), spaced.Captions.size() + 1);
}

TEST_F(Contours, SmoothingIsLeftOutOfPolygonClippedMaps)
{
    auto g = Cone();
    Use(*g);
    ModPlot.Omit_High_Contours = true;
    ModPlot.High_Contour_Cutoff = 15;
    auto ring = [&] {
        doc.ClearList();
        TRender_2D_Unfaulted r;
        EXPECT_TRUE(r.Process());
        const auto l = Lines();
        return l.empty() ? TXYArray{} : l[0].pts;
    };
    const TXYArray plain = ring();
    ModPlot.Smooth = true;
    ModPlot.Smoothing_Passes = 6;  // three passes on the lines
    const TXYArray smoothed = ring();
    ModPlot.Clip_Map_To_Polygon = true;
    const TXYArray clipped = ring();
    ASSERT_EQ(plain.size(), smoothed.size());
    ASSERT_EQ(plain.size(), clipped.size());
    double moved = 0;
    for (std::size_t k = 0; k < plain.size(); ++k) {
        moved = std::max(moved, std::hypot(smoothed[k].X - plain[k].X, smoothed[k].Y - plain[k].Y));
        EXPECT_EQ(clipped[k].X, plain[k].X);
        EXPECT_EQ(clipped[k].Y, plain[k].Y);
    }
    EXPECT_GT(moved, 1e-6);
    // Unit maps need their renderer.
    Render_Mode = 2;
    TRender_2D_Unfaulted unit;
    EXPECT_FALSE(unit.Process());
    Render_Mode = 0;
}

TEST_F(Contours, LabelSizesDoNotGrowOnASecondRendering)
{
    auto g = Cone();
    Use(*g);
    ModPlot.Omit_High_Contours = true;
    ModPlot.High_Contour_Cutoff = 25;
    TRender_2D_Unfaulted first, second;
    ASSERT_TRUE(first.Process());
    ASSERT_TRUE(second.Process());
    EXPECT_EQ(ModPlot.Font_Size, 2);
    EXPECT_EQ(ModPlot.Label_Spacing, 25);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_DOUBLE_EQ(lines[1].font, lines[3].font);
}

TEST_F(Contours, LayersAndLevelFilters)
{
    auto g = Make_Grid(11, 6, 0, 0, 1, 1, [](double x, double) { return 10 * x - 55; });  // -55 ... 45
    struct {
        std::function<void()> set;
        std::vector<double> levels;
    } cases[] = {
        {[] {}, {-50, -40, -30, -20, -10, 0, 10, 20, 30, 40}},
        {[] { ModPlot.Skip_Zero_Contour = true; }, {-50, -40, -30, -20, -10, 10, 20, 30, 40}},
        {[] { ModPlot.Omit_Low_Contours = true; ModPlot.Low_Contour_Cutoff = -15; }, {-10, 0, 10, 20, 30, 40}},
        {[] { ModPlot.Omit_High_Contours = true; ModPlot.High_Contour_Cutoff = 5; }, {-50, -40, -30, -20, -10, 0}},
    };
    for (const auto& c : cases) {
        doc.ClearList();
        ModPlot.Skip_Zero_Contour = ModPlot.Omit_Low_Contours = ModPlot.Omit_High_Contours = false;
        c.set();
        Use(*g);
        TRender_2D_Unfaulted r;
        ASSERT_TRUE(r.Process());
        std::vector<double> zs;
        for (const TLine& l : Lines()) {
            zs.push_back(l.z);
            // Each level lies along one grid column: one straight line, border to border.
            for (const xy_type& p : l.pts) EXPECT_NEAR(p.X, (l.z + 55) / 10, 1e-9);
            EXPECT_NEAR(Length(l.pts), 5, 1e-9);
        }
        EXPECT_EQ(zs, c.levels);
    }
    doc.ClearList();
    ModPlot.Separate_Contour_Layers = true;
    Use(*g);
    TRender_2D_Unfaulted r;
    ASSERT_TRUE(r.Process());
    for (const TLine& l : Lines())
        EXPECT_EQ(l.layer, std::fmod(std::fabs(l.z), 20) == 0 ? "Contours.Contours.Major" : "Contours.Contours.Minor");
    // Without a major interval every contour is minor.
    doc.ClearList();
    ModPlot.Major_Interval = 0;
    Use(*g);
    TRender_2D_Unfaulted r2;
    ASSERT_TRUE(r2.Process());
    for (const TLine& l : Lines()) EXPECT_EQ(l.layer, "Contours.Contours.Minor");
    // No levels: no contours and a failed map.
    ModPlot.Minor_Interval = 0;
    TRender_2D_Unfaulted r3;
    EXPECT_FALSE(r3.Process());
}

TEST_F(Contours, SignificanceAndSmoothingOfTracedLines)
{
    struct {
        std::vector<TContour_Point> pts;
        bool open;
        bool keep;
    } cases[] = {
        {{{0, 0}}, true, false},
        {{{0, 0}, {0.4, 0}}, true, false},
        {{{0, 0}, {0.3, 0}, {0.3, 0.3}}, true, true},
        {{{0, 0}, {1, 0}}, false, false},
        {{{0, 0}, {0.1, 0}, {0.2, 0}}, false, false},  // a straight run, shorter than the minimum
        {{{0, 0}, {0.6, 0}, {0.3, 0}}, false, true},
        {{{0, 0}, {1e-5, 0}, {0, 1e-5}}, false, false},  // area below cell area * 1e-8
        {{{0, 0}, {1e-3, 0}, {0, 1e-3}}, false, true},
    };
    for (const auto& c : cases) {
        TContour_Buffer b;
        for (const auto& p : c.pts) b.Add(p);
        EXPECT_EQ(b.Significant(c.open, 1.0, 0.5), c.keep) << c.pts.size() << " " << c.open;
    }
    const auto s = TContour_Buffer::Smoothed({{0, 0}, {1, 3}, {2, 0}, {3, 3}}, 1);
    EXPECT_DOUBLE_EQ(s[0].Y, 0);
    EXPECT_DOUBLE_EQ(s[1].Y, 1);
    EXPECT_DOUBLE_EQ(s[2].Y, 2);
    EXPECT_DOUBLE_EQ(s[3].Y, 3);

    // A closed ring smaller than half a cell's side is dropped from an unfaulted map.
    auto g = Make_Grid(5, 5, 0, 0, 1, 1, [](double x, double y) { return x == 2 && y == 2 ? 10.0 : 0.0; });
    Use(*g);
    ModPlot.Minor_Interval = 9.99;
    ModPlot.Major_Interval = 0;
    TRender_2D_Unfaulted r;
    ASSERT_TRUE(r.Process());
    EXPECT_TRUE(Lines().empty());
}

TEST_F(Contours, ALineStaysWholeWhereItPassesNodesOrComesNearTheBorder)
{
    // Where a level misses nodes by about the point tolerance the tracer drops their tiny
    // segments and loses the line's thread; a border chain may start where a line only comes
    // near the border. The pieces must come out joined: one line from border to border, or one
    // ring. A level along the mesh's diagonals passes close to a whole row of nodes.
    const auto diagonal = [](double x, double y) { return x + y; };
    const auto steep = [](double x, double y) { return x + 1.1 * y; };
    const auto diamond = [](double x, double y) { return std::fabs(x - 10) + std::fabs(y - 10); };
    struct Case {
        const char* name;
        std::function<double(double, double)> f;
        double level;
        bool ring;
    } cases[] = {
        {"1.5e-4 above a row of nodes", diagonal, 20 + 1.5e-4, false},
        {"1.2e-4 below a row of nodes", diagonal, 20 - 1.2e-4, false},
        {"1.2e-4 above a node", steep, steep(10, 10) + 1.2e-4, false},
        {"9e-5 below a node, starting near the border", steep, steep(10, 10) - 9e-5, false},
        {"ring 9e-5 outside its corner nodes", diamond, 5 + 9e-5, true},
        {"ring 1.5e-4 outside its corner nodes", diamond, 5 + 1.5e-4, true},
        {"ring 1.2e-4 inside its corner nodes", diamond, 5 - 1.2e-4, true},
    };
    const TContour_Tolerances tol = Contour_Tolerances(1, 1);
    const auto on_border = [](const TContour_Point& p) {
        return std::fabs(p.X) < 1e-9 || std::fabs(p.X - 20) < 1e-9 || std::fabs(p.Y) < 1e-9 || std::fabs(p.Y - 20) < 1e-9;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = Make_Grid(21, 21, 0, 0, 1, 1, c.f);
        Use(*g);
        TTriangleList& mesh = *ModPlot.TriList;
        const TContour_Box box{mesh.X_Min, mesh.X_Max, mesh.Y_Min, mesh.Y_Max};
        // Both tracers; the faulted one (here on a map without faults) steps over tiny
        // segments, which stay behind as pieces too small to be drawn.
        for (const bool faulted : {false, true}) {
            SCOPED_TRACE(faulted ? "faulted tracer" : "unfaulted tracer");
            auto segments =
                Contour_Segments(reinterpret_cast<const triangle_item_type*>(mesh.Memory()),
                                 static_cast<std::size_t>(mesh.Population()), {c.level}, faulted, false, {}, tol);
            const auto levels = faulted ? Chain_Faulted_Levels(segments, tol, box, {}, false, false)
                                        : Chain_Unfaulted_Levels(segments, tol, box);
            std::vector<const TTraced*> drawn;
            for (const TTraced& t : levels[0]) {
                TContour_Buffer b;
                for (const TContour_Point& p : t.Points) b.Add(p);
                if (b.Significant(t.Open, 1, 0.5)) drawn.push_back(&t);
            }
            if (!faulted) EXPECT_EQ(levels[0].size(), 1u);
            ASSERT_EQ(drawn.size(), 1u);
            const auto& P = drawn[0]->Points;
            double length = 0;
            for (std::size_t k = 0; k + 1 < P.size(); ++k)
                length += std::hypot(P[k + 1].X - P[k].X, P[k + 1].Y - P[k].Y);
            if (c.ring) {
                EXPECT_LE(std::hypot(P.front().X - P.back().X, P.front().Y - P.back().Y), 8 * tol.tp);
                EXPECT_NEAR(length, 20 * std::sqrt(2.0), 0.01);
            } else {
                EXPECT_TRUE(on_border(P.front())) << P.front().X << "," << P.front().Y;
                EXPECT_TRUE(on_border(P.back())) << P.back().X << "," << P.back().Y;
            }
        }
    }
}

TEST_F(Contours, LinesFromTheLatticeAreTheLinesFromTheTriangleList)
{
    // Missing nodes, a shift of the map, smoothing and the refinement of the buffer: the
    // lattice must give the list's triangles in the list's order, or the lines differ.
    auto g = Make_Grid(61, 47, 3, -2, 1.5, 1, [](double x, double y) {
        return std::hypot(x - 40, y - 20) + 3 * std::sin(x / 7) * std::cos(y / 5);
    });
    for (int x = 10; x < 14; ++x)
        for (int y = 20; y < 23; ++y) g->Save_Node(x, y, -1e27);
    g->Save_Node(0, 0, -1e27);
    struct Case {
        const char* name;
        bool smooth;
        double dx, dy;
    } cases[] = {{"plain", false, 0, 0}, {"smoothed and shifted", true, 250.5, -17.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto render = [&](bool lattice) {
            TGPrime out;
            ModPlot.Zb2D = &out;
            ModPlot.Grid = g.get();
            ModPlot.Z_Min = g->Z_Min;
            ModPlot.Z_Max = g->Z_Max;
            ModPlot.Smooth = c.smooth;
            ModPlot.Smoothing_Passes = c.smooth ? 2 : 0;
            ModPlot.X_Offset = c.dx;
            ModPlot.Y_Offset = c.dy;
            ModPlot.Minor_Interval = 2.5;
            ModPlot.Major_Interval = 10;
            delete ModPlot.TriList;
            ModPlot.TriList = nullptr;
            TGrid_2_TriList b;
            if (lattice) {
                ModPlot.Lattice = b.Process_Lattice();
            } else {
                ModPlot.TriList = b.Process().release();
            }
            TRender_2D_Unfaulted r;
            EXPECT_TRUE(r.Process());
            ModPlot.Lattice = nullptr;
            std::vector<std::pair<double, TXYArray>> lines;
            for (int i = 0; i < out.Count(); ++i)
                if (auto* p = dynamic_cast<TZbPolyline*>(out.Items(i)))
                    lines.push_back({p->fZ, TXYArray(p->Vertices().begin(), p->Vertices().begin() + p->Count())});
            ModPlot.Zb2D = &doc;
            return lines;
        };
        const auto from_list = render(false), from_lattice = render(true);
        ASSERT_GT(from_list.size(), 20u);
        ASSERT_EQ(from_lattice.size(), from_list.size());
        for (std::size_t i = 0; i < from_list.size(); ++i) {
            ASSERT_EQ(from_lattice[i].first, from_list[i].first) << "line " << i;
            ASSERT_EQ(from_lattice[i].second.size(), from_list[i].second.size()) << "line " << i;
            for (std::size_t k = 0; k < from_list[i].second.size(); ++k) {
                ASSERT_EQ(from_lattice[i].second[k].X, from_list[i].second[k].X) << "line " << i << " point " << k;
                ASSERT_EQ(from_lattice[i].second[k].Y, from_list[i].second[k].Y) << "line " << i << " point " << k;
            }
        }
    }
    ModPlot.X_Offset = ModPlot.Y_Offset = 0;
}

TEST_F(Contours, TrueColourCells)
{
    // Corner (1,1) is missing: the lower left cell keeps three corners (two triangles) and so
    // do the others; a cell with one valid corner gives none.
    auto g = Make_Grid(3, 2, 0, 0, 1, 1, [](double x, double y) {
        if (x == 1 && y == 1) return -1e27;
        if (x == 2) return -1e27;
        return static_cast<double>(0x0000FF);
    });
    Use(*g);
    Render_Mode = 4;
    TRecording_Object_Factory rec;
    TRender_2D_Unfaulted r;
    ASSERT_TRUE(r.Process());
    const auto calls = rec.Calls_Named({"Save_ColorCon"});
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NE(calls[0].find(", 0, 16777216, "), std::string::npos) << calls[0];
    EXPECT_EQ(calls[0].substr(calls[0].rfind(' ') + 1), "2)");  // cell 0 gives two, cell 1 none
    Render_Mode = 0;
}

class Faulted_Contours : public Contours {
protected:
    // z = y + 0.25 left of the fault at x = 20.5 and y + 5.25 right of it.
    std::unique_ptr<TVN_Grid> Stepped()
    {
        auto g = Make_Grid(41, 41, 0, 0, 1, 1, [](double x, double y) { return x < 20.5 ? y + 0.25 : y + 5.25; });
        g->Fault_Segments.push_back({7, {20.5, -1, 0}, {20.5, 41, 0}});
        return g;
    }
};

TEST_F(Faulted_Contours, ContoursEndAtFaultsAndNothingIsAveragedAcrossThem)
{
    auto g = Stepped();
    ModPlot.Use_Faults = true;
    Use(*g);
    ASSERT_TRUE(Render_Faults_On());
    ModPlot.Include_Bands = true;
    TRender_2D_Faulted r;
    ASSERT_TRUE(r.Process());
    const auto lines = Lines();
    ASSERT_FALSE(lines.empty());
    int left = 0, right = 0;
    for (const TLine& l : lines) {
        SCOPED_TRACE(l.z);
        const bool is_left = l.pts.front().X < 20.5;
        for (const xy_type& p : l.pts) {
            // Every line stays on one side and follows that side's values.
            EXPECT_EQ(p.X < 20.5, is_left);
            EXPECT_NEAR(p.Y, is_left ? l.z - 0.25 : l.z - 5.25, 1e-6);
        }
        // One end on the map border, the other at the fault.
        const double xa = std::min(l.pts.front().X, l.pts.back().X), xb = std::max(l.pts.front().X, l.pts.back().X);
        if (is_left) {
            EXPECT_NEAR(xa, 0, 1e-9);
            EXPECT_NEAR(xb, 20.5, 1e-6);
            ++left;
        } else {
            EXPECT_NEAR(xa, 20.5, 1e-6);
            EXPECT_NEAR(xb, 40, 1e-9);
            ++right;
        }
    }
    EXPECT_EQ(left, 4);  // 10, 20, 30, 40 on both sides
    EXPECT_EQ(right, 4);
    EXPECT_EQ(Items_Of("TZbColorFill"), 1);
    EXPECT_EQ(r.Prepared_Band_TriList, nullptr);
}

TEST_F(Faulted_Contours, SegmentRulesAtVertices)
{
    const TContour_Tolerances tol = Contour_Tolerances(1, 1);
    // The level equals two vertices: the segment between them.
    triangle_item_type t{{0, 0, 5}, {1, 0, 5}, {0, 1, 9}};
    auto s = Contour_Segments(&t, 1, {5}, true, true, {}, tol);
    ASSERT_EQ(s[0].size(), 1u);
    EXPECT_EQ(s[0][0].x1, 0);
    EXPECT_EQ(s[0][0].x2, 1);
    // Through one vertex and across the opposite edge.
    t = {{0, 0, 1}, {1, 0, 5}, {0, 1, 9}};
    s = Contour_Segments(&t, 1, {5}, true, true, {}, tol);
    ASSERT_EQ(s[0].size(), 1u);
    EXPECT_DOUBLE_EQ(s[0][0].x1, 1);
    EXPECT_DOUBLE_EQ(s[0][0].x2, 0);
    EXPECT_DOUBLE_EQ(s[0][0].y2, 0.5);
    // Unfaulted: the triangle whose two lowest corners lie on the level gives nothing; the one
    // below the edge gives the edge.
    t = {{0, 0, 5}, {1, 0, 5}, {0, 1, 9}};
    EXPECT_TRUE(Contour_Segments(&t, 1, {5}, false, false, {}, tol)[0].size() <= 1u);
    triangle_item_type below{{0, -1, 1}, {0, 0, 5}, {1, 0, 5}};
    s = Contour_Segments(&below, 1, {5}, false, false, {}, tol);
    ASSERT_EQ(s[0].size(), 1u);
    // With faults off and faults present, segments near a fault are left out.
    const std::vector<XY_Line_Type> faults = {{0.5, -5, 0.5, 5}};
    t = {{0, 0, 1}, {1, 0, 1}, {0, 1, 9}};
    EXPECT_TRUE(Contour_Segments(&t, 1, {5}, true, false, faults, tol)[0].empty());
}

TEST_F(Faulted_Contours, ShortContourFromAFaultIsKept)
{
    // A small bump against the fault: its contour runs from the fault into the map and back
    // and is shorter than half a cell's side, but not shorter than the fault minimum.
    auto g = Make_Grid(11, 11, 0, 0, 1, 1, [](double x, double y) { return x == 6 && y == 5 ? 10.0 : 1.0; });
    g->Fault_Segments.push_back({1, {5.95, -1, 0}, {5.95, 12, 0}});
    ModPlot.Use_Faults = true;
    Use(*g);
    ModPlot.Minor_Interval = 9.99;
    ModPlot.Major_Interval = 0;
    TRender_2D_Faulted r;
    ASSERT_TRUE(r.Process());
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LT(Length(lines[0].pts), 0.5);
    EXPECT_GE(Length(lines[0].pts), Contour_Tolerances(1, 1).Lf);
    for (const xy_type& p : lines[0].pts) EXPECT_GE(p.X, 5.95);
}

TEST_F(Faulted_Contours, FaultGapSwaths)
{
    auto g = Make_Grid(11, 11, 0, 0, 1, 1, [](double, double y) { return y; });
    g->Fault_Segments.push_back({3, {2, 4, 0}, {8, 5, 0}});  // mostly along X
    ModPlot.Use_Faults = true;
    ModPlot.Include_Contours = false;
    ModPlot.Fault_Band = true;
    ModPlot.Fault_Band_Color = 0x0000FF;
    ModPlot.Fault_Band_Width = 0;
    Use(*g);
    {
        TRecording_Object_Factory rec;
        TRender_2D_Faulted r;
        ASSERT_TRUE(r.Process());
        EXPECT_TRUE(rec.Calls_Named({"Save_Polyfill", "Save_Triangle_Fill"}).empty());
    }
    ModPlot.Fault_Band_Width = 1;
    TRender_2D_Faulted r;
    ASSERT_TRUE(r.Process());
    ASSERT_EQ(Items_Of("TZbPolyfill"), 1);
    TXYArray sw;
    for (int i = 0; i < doc.Count(); ++i)
        if (doc.Items(i)->ClassName() == "TZbPolyfill") {
            auto* p = dynamic_cast<TZbPolyline*>(doc.Items(i));
            sw.assign(p->Vertices().begin(), p->Vertices().begin() + p->Count());
        }
    ASSERT_GE(sw.size(), 4u);
    double x0 = 1e9, x1 = -1e9;
    for (const xy_type& p : sw) {
        x0 = std::min(x0, p.X);
        x1 = std::max(x1, p.X);
    }
    // From the grid's X_Min to its X_Max along the segment's line, half a width either side.
    const double nx = 0.5 / std::hypot(6, 1) * 1;
    EXPECT_NEAR(x0, g->X_Min - nx, 1e-9);
    EXPECT_NEAR(x1, g->X_Max + nx, 1e-9);

    // With a map clipping polygon the swath is cut and drawn as triangles.
    Clip_Polygon = {{3, 0}, {6, 0}, {6, 10}, {3, 10}};
    TRecording_Object_Factory rec;
    TRender_2D_Faulted clipped;
    ASSERT_TRUE(clipped.Process());
    const auto tris = rec.Calls_Named({"Save_Triangle_Fill"});
    EXPECT_FALSE(tris.empty());
    EXPECT_TRUE(rec.Calls_Named({"Save_Polyfill"}).empty());
    Clip_Polygon.clear();
}

TEST_F(Contours, SavedMapExportsBandsContoursAndLabelsToPng)
{
    Zb2D_Object map(zbMap);
    ModPlot.Zb2D = &map;
    auto g = Cone();
    Use(*g);
    ModPlot.Include_Bands = true;
    ModPlot.Color_Scheme = 0;
    ModPlot.Min_Color = 0xFF0000;  // blue in the centre
    ModPlot.Max_Color = 0x0000FF;  // red outside
    ModPlot.Band_Interval = 5;
    ModPlot.Band_Opacity = 100;
    ModPlot.Font_Color = 0;
    ModPlot.Font_Size = 3;
    ModPlot.Label_Spacing = 30;
    TRender_2D_Unfaulted r;
    ASSERT_TRUE(r.Process());
    const std::string file = tmp.file("Cone.Vn2D");
    ASSERT_TRUE(map.SaveToFile(file, false));
    Zb2D_Object back(zbMap, false, file);
    ASSERT_EQ(back.Count(), map.Count());
    const std::string png = tmp.file("Cone.png");
    ASSERT_TRUE(back.Create_Bitmap(png, 25, 96, 1, false, 0, 0));
    const QImage img(QString::fromStdString(png));
    ASSERT_FALSE(img.isNull());
    // Bands: blue towards the centre, red towards the corners.
    const QColor centre = img.pixelColor(img.width() / 2, img.height() / 2);
    const QColor corner = img.pixelColor(3, 3);
    EXPECT_GT(centre.blue(), centre.red());
    EXPECT_GT(corner.red(), corner.blue());
    // Contour lines and labels are dark pixels on the bands.
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() < 60 && c.green() < 60 && c.blue() < 60) ++dark;
        }
    EXPECT_GT(dark, 200);
    if (const char* keep = std::getenv("VN_KEEP_MAP_PNG")) QImage(img).save(QString::fromUtf8(keep));
    ModPlot.Zb2D = &doc;
}

}  // namespace
