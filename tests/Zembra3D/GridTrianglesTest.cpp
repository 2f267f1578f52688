// Grid surface geometry through the recording back-end: class splitting of fan triangles, the
// triangle store's drops and turning, node normals, the corner sets of an elevation cell, the
// fourteen divisions of a cell by class, the outline and its notches, and which routine draws.

#include "Zembra3D/Zb3D_Grids.h"

#include "Zembra3D/Zb3D_View.h"
#include "tests/Zembra3D/Recording_Draw.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A colour table of closed classes [lo, hi] with the given bounds.
void Classes(T3DBaseGrid& g, const std::vector<double>& bounds, TColorType type = gcColorTable)
{
    // Clearing first makes the entry index equal the class number k, which the tests later compare
    // with ColorIndex.
    g.ColorTable.Clear();
    g.ColorTable.ColorType = type;
    // Neighbouring bounds pair up, so n bounds give n - 1 classes that share their end values: {0,
    // 10, 20, 30} gives [0, 10], [10, 20] and [20, 30]. Writing k + 1 on the left keeps the
    // unsigned comparison right for an empty list, which leaves the table empty.
    for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
        TColorEntry e;
        e.min = bounds[k], e.max = bounds[k + 1];
        e.Color = {float(k) / 4, 0.5f, 0.5f, 1};
        g.ColorTable.Add(e);
    }
}

// An nx x ny grid of spacing 1 from the origin holding the values (x outer).
template <class G>
std::unique_ptr<G> Lattice(int nx, int ny, const std::vector<double>& values)
{
    // The key has to match the class being built, so it follows from G. The null owner means these
    // grids have no viewer behind them.
    auto g = std::make_unique<G>(std::is_same_v<G, T3DFlatGrid> ? tdFlatGrid : tdElevGrid, "", nullptr);
    g->XMin = g->YMin = 0;
    g->XNodes = nx, g->YNodes = ny;
    g->XSpacing = g->YSpacing = 1;
    g->XMax = nx - 1, g->YMax = ny - 1;
    // Node (x, y) is at index x * ny + y, so values must hold nx * ny numbers for a single layer.
    // In a 2 x 2 grid, index 1 is (0, 1) and index 2 is (1, 0).
    g->Model = values;
    g->Colors.SetSize(nx, ny, 1);
    g->ModelLoaded = true;
    return g;
}

// Half the cross product of two sides, measured in plan only: the v values play no part, and the
// absolute value makes the winding irrelevant.
double Area(const TTriDouble& t) { return std::fabs((t.x1 - t.x0) * (t.y2 - t.y0) - (t.x2 - t.x0) * (t.y1 - t.y0)) / 2; }

bool Inside(const TTriDouble& t, double x, double y)
{
    // Positive when (x, y) lies to the left of the line from a to b, negative to the right, zero
    // on it.
    auto side = [&](double ax, double ay, double bx, double by) { return (bx - ax) * (y - ay) - (by - ay) * (x - ax); };
    const double a = side(t.x0, t.y0, t.x1, t.y1), b = side(t.x1, t.y1, t.x2, t.y2), c = side(t.x2, t.y2, t.x0, t.y0);
    // Either winding is accepted because the store may turn a triangle. The strict comparisons
    // leave edge points outside, so a point on a shared edge is counted by neither neighbour and a
    // triangle without area contains nothing.
    return (a > 0 && b > 0 && c > 0) || (a < 0 && b < 0 && c < 0);
}

} // namespace

TEST(Grid_Triangles, AThreeClassTriangleSplitsIntoPiecesThatEachLieInOneClassAndCoverIt)
{
    // Values 5, 15, 25 at (0,0), (10,0), (0,10): the value plane is v = 5 + x + 2y.
    auto value_at = [](double x, double y) { return 5 + x + 2 * y; };
    auto flat = Lattice<T3DFlatGrid>(1, 1, {0});
    auto elev = Lattice<T3DElevGrid>(1, 1, {0});
    // The flat and the elevation grid must split alike, so both run through the same checks.
    for (T3DBaseGrid* g : {static_cast<T3DBaseGrid*>(flat.get()), static_cast<T3DBaseGrid*>(elev.get())}) {
        Classes(*g, {0, 10, 20, 30});
        g->SplitTriangle(0, 0, 5, 10, 0, 15, 0, 10, 25);
        // The values reach into three classes and a piece may hold only one, so fewer than three
        // pieces can't be right.
        ASSERT_GT(g->TriCount, 2);
        double area = 0;
        for (int k = 0; k < g->TriCount; ++k) {
            const TTriDouble& t = g->TriList[k];
            area += Area(t);
            // The centroid is strictly inside its piece, away from the cuts where two classes
            // meet, so its value tells which class the piece belongs to.
            const double v = value_at((t.x0 + t.x1 + t.x2) / 3, (t.y0 + t.y1 + t.y2) / 3);
            const TColorEntry c = g->ColorTable.GetColorEntry(t.ColorIndex);
            EXPECT_TRUE(c.min <= v && v <= c.max) << "piece " << k << " of class " << t.ColorIndex << " at " << v;
        }
        // The whole triangle has legs of 10, so its area is 10 * 10 / 2 = 50. A smaller sum means
        // a gap, a larger one an overlap.
        EXPECT_NEAR(area, 50, 1e-9);
    }
    // The cut points of the relief lie at the class bounds' elevations.
    for (int k = 0; k < elev->TriCount; ++k)
        for (double z : {elev->TriZList[k].z0, elev->TriZList[k].z1, elev->TriZList[k].z2}) {
            bool known = false;
            for (double at : {5.0, 15.0, 25.0, 10.0, 20.0}) known = known || std::fabs(z - at) < 1e-4;
            EXPECT_TRUE(known) << z;
        }
}

TEST(Grid_Triangles, TheStoreDropsAndTurnsTriangles)
{
    auto g = Lattice<T3DFlatGrid>(1, 1, {0});
    Classes(*g, {0, 10, 20, 30});
    struct Case {
        const char* what;
        double v[3];
        int stored;
    };
    const Case cases[] = {
        {"one class", {1, 2, 3}, 1},
        {"a null vertex", {1, -1e27, 3}, 0},
        {"a value outside every class", {1, 2, 31}, 0},
    };
    for (const Case& k : cases) {
        // Resetting the count is enough to start afresh, since TriCount and not the list's size
        // says how many triangles are stored.
        g->TriCount = 0;
        g->SplitTriangle(0, 0, k.v[0], 1, 0, k.v[1], 0, 1, k.v[2]);
        EXPECT_EQ(g->TriCount, k.stored) << k.what;
    }
    // Three filtered classes store nothing; one unfiltered vertex keeps every piece.
    g->ColorTable.FColorEntrys[0].Filtered = g->ColorTable.FColorEntrys[1].Filtered = true;
    // The values 1, 2 and 12 fall in classes 0, 0 and 1, both filtered at this point.
    g->TriCount = 0;
    g->SplitTriangle(0, 0, 1, 1, 0, 2, 0, 1, 12);
    EXPECT_EQ(g->TriCount, 0);
    g->ColorTable.FColorEntrys[2].Filtered = true;
    g->ColorTable.FColorEntrys[1].Filtered = false;
    // The count is still 0 from the check above. Now only class 1 is unfiltered, held by the
    // vertex of value 12, yet the pieces of class 0 must be stored as well.
    g->SplitTriangle(0, 0, 1, 1, 0, 2, 0, 1, 12);
    EXPECT_GE(g->TriCount, 2);

    // Collinear points count as dropped; with TriCutoff 0 nothing is stored; a flat grid drops a
    // negative class, an elevation grid keeps it.
    g->TriCount = g->Test = 0;
    // The arguments are x, y and value for each vertex, then the class. (0,0), (1,1) and (2,2) lie
    // on one line in plan, and Test counts the drop.
    g->AddTriangle(0, 0, 1, 1, 1, 1, 2, 2, 1, 0);
    EXPECT_EQ(g->TriCount, 0);
    EXPECT_EQ(g->Test, 1);
    g->AddTriangle(0, 0, 1, 1, 0, 1, 0, 1, 1, -1);
    EXPECT_EQ(g->TriCount, 0);
    // The cut-off stays 0 for the rest of g's life, so the elevation check below needs a grid of
    // its own.
    g->TriCutoff = 0;
    g->AddTriangle(0, 0, 1, 1, 0, 1, 0, 1, 1, 0);
    EXPECT_EQ(g->TriCount, 0);
    auto e = Lattice<T3DElevGrid>(1, 1, {0});
    e->AddTriangle(0, 0, 1, 1, 0, 2, 0, 1, 3, -1);
    EXPECT_EQ(e->TriCount, 1);

    // Both windings are stored with the normal (P0 - P1) x (P1 - P2) pointing up.
    const double tri[][9] = {{0, 0, 0, 1, 0, 5, 0, 1, 2}, {0, 0, 0, 0, 1, 2, 1, 0, 5}, {3, 1, -4, 2, 7, 1, 9, 2, 8}};
    // The first two rows are the same triangle in opposite windings, so at least one of them has
    // to be turned.
    for (const auto& t : tri) {
        e->AddTriangle(t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], 0);
        const TTriDouble& s = e->TriList[e->TriCount - 1];
        // The value goes in as the middle coordinate, which makes Y the upward axis of the normal.
        const TFVector3 n = Plane_Normal_F({s.x0, s.v0, s.y0}, {s.x1, s.v1, s.y1}, {s.x2, s.v2, s.y2});
        EXPECT_GE(n.Y, 0);
        // Elevations are kept in a list parallel to the triangles. If a turn swapped vertices in
        // one list only, z2 and v2 would differ here.
        EXPECT_EQ(e->TriZList[e->TriCount - 1].z2, s.v2);
    }
    EXPECT_EQ(e->TriList.size() % 819, 0u) << "the list grows in steps";
}

TEST(Grid_Triangles, NodeNormalsAndTheCornerSetsOfAnElevationCell)
{
    auto level = Lattice<T3DElevGrid>(3, 3, std::vector<double>(9, 4.0));
    level->CalculateNormals();
    for (const TVector3& n : level->Normals) EXPECT_TRUE(n.X == 0 && n.Y == 1 && n.Z == 0);
    // A single node has no neighbours to take a slope from, and its normal is expected to be (1,
    // 1, 1), not of unit length.
    auto one = Lattice<T3DElevGrid>(1, 1, {4});
    one->CalculateNormals();
    EXPECT_TRUE(one->Normals[0].X == 1 && one->Normals[0].Y == 1 && one->Normals[0].Z == 1);

    struct Case {
        std::vector<int> nulls;  // node indices (x * 2 + y)
        std::size_t vertices;
    };
    // Nodes: 0 (0,0), 1 (0,1), 2 (1,0), 3 (1,1).
    const Case cases[] = {{{}, 6}, {{3}, 3}, {{2}, 3}, {{0}, 3}, {{1}, 3}, {{0, 3}, 0}, {{0, 1, 2}, 0}};
    // A full cell draws two triangles, six vertices. One null corner leaves the triangle of the
    // other three; two or more nulls leave nothing, even when they are diagonal as in {0, 3}.
    for (const Case& k : cases) {
        auto g = Lattice<T3DElevGrid>(2, 2, {1, 1, 1, 1});
        // Nulls go in before the normals and colours are worked out, so both see the missing
        // nodes.
        for (int n : k.nulls) g->Model[n] = -1e27;
        g->CalculateNormals();
        g->UpdateGridColors();
        TRecording_Draw rec;
        g->DrawSmooth(&rec);
        EXPECT_EQ(rec.Vertex_Count(), k.vertices) << k.nulls.size();
        // Normals are stored pointing up, as the level grid above shows, but must reach the
        // back-end with Y at or below zero.
        for (const auto& p : rec.Primitives)
            for (const TVector3& n : p.Normals) EXPECT_LE(n.Y, 0) << "drawn normals point down";
    }
    // A cut-out node counts as missing in each of the four cells around it.
    auto g = Lattice<T3DElevGrid>(3, 3, std::vector<double>(9, 1));
    g->AddCutout(TCutout{1, 0, 0, 1, 1, 2, 0, 0});
    g->CalculateNormals();
    TRecording_Draw rec;
    g->DrawSmooth(&rec);
    // The 3 x 3 nodes make four cells that share the middle node. Each loses that one corner and
    // draws a single triangle: 4 * 3 = 12 vertices.
    EXPECT_EQ(rec.Vertex_Count(), 12u);
}

TEST(Grid_Triangles, TheFourteenClassCasesTileTheCell)
{
    struct Case {
        int h, l, u, t, division;
    };
    // The corners run round the cell: h at (0,0), l at (1,0), u at (1,1), t at (0,1). The last
    // number is the division expected for those four classes.
    const Case cases[] = {
        {0, 0, 0, 0, 0}, {0, 0, 1, 0, 1}, {0, 1, 1, 0, 2}, {0, 1, 2, 0, 3}, {0, 0, 0, 1, 4},
        {0, 0, 1, 1, 5}, {0, 0, 2, 1, 6}, {0, 1, 0, 2, 7}, {0, 1, 0, 1, 8}, {0, 1, 1, 1, 9},
        {0, 1, 2, 1, 10}, {0, 1, 2, 2, 11}, {0, 1, 1, 2, 12}, {0, 1, 2, 3, 13},
    };
    for (const Case& k : cases) {
        // The classifier is checked by itself first, so a wrong division can be told from a wrong
        // tiling.
        EXPECT_EQ(Class_Cell_Case(k.h, k.l, k.u, k.t), k.division);
        // Corner values in the middle of their classes [c, c + 1].
        auto g = Lattice<T3DFlatGrid>(2, 2, {k.h + 0.5, k.t + 0.5, k.l + 0.5, k.u + 0.5});
        Classes(*g, {0, 1, 2, 3, 4}, gcLithTable);
        g->BuildClassTriList();
        double area = 0;
        for (int n = 0; n < g->TriCount; ++n) area += Area(g->TriList[n]);
        EXPECT_NEAR(area, 1, 1e-6) << "case " << k.division;
        // The offsets keep samples off the likely cuts, where Inside would report no cover. On the
        // diagonal x = y, sx + 0.37 would have to equal sy + 0.61, and on x + y = 1, sx + sy +
        // 0.98 would have to be 23; whole numbers allow neither.
        for (int sx = 0; sx < 23; ++sx)
            for (int sy = 0; sy < 23; ++sy) {
                const double x = (sx + 0.37) / 23, y = (sy + 0.61) / 23;
                int covering = 0;
                for (int n = 0; n < g->TriCount; ++n) covering += Inside(g->TriList[n], x, y);
                // The area alone would miss a gap made up for by an equal overlap. One cover at
                // each sample rules that out down to the sample spacing.
                ASSERT_EQ(covering, 1) << "case " << k.division << " at " << x << "," << y;
            }
        // Each corner's own neighbourhood carries its class.
        const double corner[4][2] = {{0.03, 0.03}, {0.97, 0.03}, {0.97, 0.97}, {0.03, 0.97}};
        // Same order as the corner points above, and not the order of the model, which has t
        // before l.
        const int cls[4] = {k.h, k.l, k.u, k.t};
        for (int c = 0; c < 4; ++c)
            for (int n = 0; n < g->TriCount; ++n)
                if (Inside(g->TriList[n], corner[c][0], corner[c][1])) {
                    EXPECT_EQ(g->TriList[n].ColorIndex, cls[c]) << "case " << k.division << " corner " << c;
                }
    }
}

TEST(Grid_Triangles, OutlineDrawsTheBoxEdgesNotchedByEachCutout)
{
    auto g = Lattice<T3DFlatGrid>(4, 4, std::vector<double>(16, 1));
    g->Elevation = 3;
    auto edges = [&] {
        TRecording_Draw rec;
        g->DrawOutline(&rec);
        EXPECT_EQ(rec.Primitives.size(), 1u);
        for (const TVector3& v : rec.Primitives[0].Vertices) EXPECT_EQ(v.Y, 3) << "at the flat grid's elevation";
        // The outline is a list of separate segments, two vertices to an edge.
        return rec.Primitives[0].Vertices.size() / 2;
    };
    EXPECT_EQ(edges(), 4u);
    g->AddCutout(TCutout{0, 1, 0, 2, 0, 2, 0, 0});
    // A notch at a corner turns the rectangle into an L: two sides get shorter and two new ones
    // appear, so each notch adds two edges.
    EXPECT_EQ(edges(), 6u);
    g->AddCutout(TCutout{2, 1, 2, 3, 2, 3, 0, 0});
    EXPECT_EQ(edges(), 8u);
    g->Cutouts.GetItems(1)->Hide();
    EXPECT_EQ(edges(), 6u) << "a cutout switched off leaves no notch";

    // A box of layers: twelve edges, nine more for a notch from the bottom, and the corner's
    // vertical edge then rises from the notch's top.
    auto box = Lattice<T3DElevGrid>(4, 4, std::vector<double>(48, 1));
    // Three layers of 4 x 4 nodes account for the 48 values.
    box->ZNodes = 3, box->ZSpacing = 1, box->ZMin = 0, box->ZMax = 2;
    auto segments = [&] {
        TRecording_Draw rec;
        box->DrawOutline(&rec);
        return rec.Primitives[0].Vertices;
    };
    EXPECT_EQ(segments().size(), 24u);
    box->AddCutout(TCutout{0, 1, 0, 2, 0, 2, 0, 1});
    const auto v = segments();
    // 12 + 9 = 21 edges make 42 vertices. The check is fatal because the lines below index into
    // the list.
    ASSERT_EQ(v.size(), 42u);
    // Vertical edges follow the two faces: the south-west one is the ninth segment.
    EXPECT_EQ(v[16].X, 0);
    // Drawn coordinates carry the grid's y in Z and the elevation in Y.
    EXPECT_EQ(v[16].Z, 0);
    EXPECT_EQ(v[16].Y, 2) << "starts at the notch's top";
    EXPECT_EQ(v[1].Z, 3) << "the west bottom edge keeps its north end";
    EXPECT_EQ(v[0].Z, 2) << "and starts at the notch";
}

TEST(Grid_Triangles, FillAndSchemeChooseTheRoutine)
{
    struct Case {
        bool relief;
        TFillType fill;
        TColorType scheme;
        std::uint32_t first_mode;
    };
    const Case cases[] = {
        {false, ftHidden, gcMinMax, Gl_Mode::Points},       {true, ftHidden, gcSolid, Gl_Mode::Triangles},
        {false, ftSolid, gcContinuous, Gl_Mode::TriangleStrip}, {true, ftSolid, gcContinuous, Gl_Mode::Triangles},
        {false, ftWire, gcSolid, Gl_Mode::LineStrip},      {true, ftPoints, gcSolid, Gl_Mode::Points},
        {false, ftSolid, gcMinMax, Gl_Mode::Triangles},
    };
    for (const Case& k : cases) {
        std::unique_ptr<T3DBaseGrid> g;
        if (k.relief) g = Lattice<T3DElevGrid>(2, 2, {1, 2, 3, 4});
        else g = Lattice<T3DFlatGrid>(2, 2, {1, 2, 3, 4});
        g->FillType = k.fill;
        g->ColorType = k.scheme;
        // No file was read to supply the value range, so it is set by hand to that of the four
        // values, before the colour table is loaded.
        g->GMin = 1, g->GMax = 4;
        g->LoadColorTable(false);
        g->UpdateGridColors();
        TRecording_Draw rec;
        g->Draw(&rec, false, dmOpaque);
        ASSERT_FALSE(rec.Primitives.empty()) << k.relief << " " << k.fill << " " << k.scheme;
        // Only the first primitive is compared, as its mode is enough to tell the routines apart.
        EXPECT_EQ(rec.Primitives[0].Mode, k.first_mode) << k.relief << " " << k.fill << " " << k.scheme;
    }
}

TEST(Grid_Triangles, ScenesInDecimalDegreesRaiseTheTriangleCutOff)
{
    for (const auto& [units, cutoff] : {std::pair{XY_DD, 1e11}, std::pair{XY_LCS_Meters, 1.0}}) {
        TZb3D_View view;
        // The units are set before the grid exists, as the cut-off is expected to be in place once
        // the item is on its node, with no further call.
        view.CoordSystem.XY_Units = units;
        TScene_Memory_Node* n = view.Tree().Add(nullptr);
        n->SetItem(std::make_unique<T3DElevGrid>(tdElevGrid, "", n));
        EXPECT_EQ(static_cast<T3DBaseGrid*>(n->Item())->TriCutoff, cutoff);
    }
    // A triangle of a hundredth of a degree is kept there.
    TZb3D_View view;
    view.CoordSystem.XY_Units = XY_DD;
    T3DElevGrid g(tdElevGrid, "", view.Tree().Add(nullptr));
    // The legs of 0.0001 give an area of only 5e-9, which the raised cut-off must let through.
    g.AddTriangle(0, 0, 1, 0.0001, 0, 1, 0, 0.0001, 1, 0);
    EXPECT_EQ(g.TriCount, 1);
}

TEST(Grid_Triangles, ClassSchemesTakeTheViewersPatternTables)
{
    TZb3D_View view;
    // The last argument is the pattern's code, the value a model node would hold.
    view.LithologyTable.AddPattern("Sand", 0x00FFFF, true, 1);
    view.LithologyTable.AddPattern("Clay", 0x808080, true, 2);
    TScene_Memory_Node* n = view.Tree().Add(nullptr);
    n->SetItem(std::make_unique<T3DFlatGrid>(tdFlatGrid, "", n));
    auto* g = static_cast<T3DFlatGrid*>(n->Item());
    g->ColorType = gcLithology;
    g->LoadColorTable(false);
    EXPECT_TRUE(g->TableLoaded);
    // Code 2 belongs to the second pattern, whose class index is 1: codes start at 1 here, indices
    // at 0.
    EXPECT_EQ(g->ColorTable.Index(2), 1);
    EXPECT_TRUE(g->ColorTable.GetColorEntry(0).Color.Equal(Int_To_3DColor(0x00FFFF)));
    // A grid without a viewer has no tables to load.
    T3DFlatGrid alone(tdFlatGrid, "", nullptr);
    alone.ColorType = gcStratigraphy;
    alone.LoadColorTable(false);
    // Loading without a viewer must return quietly and leave the flag unset.
    EXPECT_FALSE(alone.TableLoaded);
}
