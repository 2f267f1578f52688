// The vertical grid panels: corners, node places, steps and normal; the cell coverage of the
// smooth fill; filtered bands; the refused one-row and one-column panels; the colour fence's
// tolerance filter; and writer-built VERTGRID and COLORFENCE scenes that survive
// write -> read -> write unchanged and pass xmllint.

#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Zb3D_Object.h"
#include "Zembra3D/Zb3D_Vertical_Grids.h"
#include "gridding/Base64.h"
#include "gridding/VN_Grid.h"
#include "platform/DialogScript.h"
#include "tests/Zembra3D/Item_Round_Trip.h"
#include "tests/Zembra3D/Scene_Fragment.h"
#include "tests/Zembra3D/Scene_Writer_Env.h"
#include "tests/Zembra3D/Value_Recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// An embedded grid of nx x ny values, value(i, j) at node (i, j), spacing 1 from the origin.
std::string Grid_Xml(int nx, int ny, double (*value)(int, int))
{
    std::string data;
    std::vector<double> v;
    // Values go out column by column, with j running fastest: a 2 x 3 grid is stored as (0,0),
    // (0,1), (0,2), (1,0) and so on.
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) v.push_back(value(i, j));
    TBase64_Line_Encoder enc(data);
    enc.Append_Doubles(v.data(), v.size());
    // Finish must run before data is put into the XML. Base64 works on groups of three bytes, and
    // four doubles make 32 bytes, ten groups with two bytes over.
    enc.Finish();
    return "<GRID Embedded=\"true\"><X>0</X><X_NODES>" + std::to_string(nx) + "</X_NODES><X_SPACING>1</X_SPACING><Y>0</Y>"
           "<Y_NODES>" + std::to_string(ny) + "</Y_NODES><Y_SPACING>1</Y_SPACING><DATA Encoded=\"Base64\">" + data +
           "</DATA></GRID>";
}

// Wraps a grid in a panel element that runs from (0, 0, 100) to (10, 0, 0): 10 wide to the east,
// 100 high, at north 0. The extra XML goes in before the corners, for a colour scheme or a filter.
std::string Panel_Xml(const char* tag, const std::string& grid, const std::string& extra = "")
{
    return std::string("<") + tag + " Enabled=\"true\"><NAME>Panel</NAME>" + grid +
           "<FILL_TYPE Fill_Type=\"ftSolid\"><POINT_SIZE>1</POINT_SIZE><LINE_WIDTH>1</LINE_WIDTH></FILL_TYPE>" + extra +
           "<CORNERS>" + V(0, 0, 100) + V(10, 0, 0) + "</CORNERS></" + tag + ">";
}


// Gives each node of these small grids its own value, so a value tells which node it came from:
// (1, 2) gives 21. A 3 x 3 grid spans 0 to 22.
double Ramp(int i, int j) { return i + 10 * j; }

}  // namespace

TEST(Vertical_Grid, CornersPlaceTheNodesAndGiveAHorizontalNormal)
{
    TFragment f("<G>" + Panel_Xml("VERTGRID", Grid_Xml(3, 3, Ramp)) + "</G>");
    ASSERT_EQ(f.tree.Roots().size(), 1u);
    auto& g = static_cast<T3DVerticalGrid&>(*f.Item(0));
    ASSERT_TRUE(g.Panel_Valid());
    // Node_Position answers in drawing axes, X east and Y elevation. Three nodes a side give steps
    // of 10 / 2 = 5 and 100 / 2 = 50, so node (1, 1) is at (5, 50). Row 0 is the bottom row
    // although the upper corner comes first in the XML.
    const TVector3 a = g.Node_Position(0, 0), b = g.Node_Position(2, 2), m = g.Node_Position(1, 1);
    EXPECT_DOUBLE_EQ(a.X, 0);
    EXPECT_DOUBLE_EQ(a.Y, 0);
    EXPECT_DOUBLE_EQ(b.X, 10);
    EXPECT_DOUBLE_EQ(b.Y, 100);
    EXPECT_DOUBLE_EQ(m.X, 5);
    EXPECT_DOUBLE_EQ(m.Y, 50);
    // The panel runs due east and stands upright, so its normal has just the drawing Z component,
    // which is the north axis.
    EXPECT_FLOAT_EQ(g.Normal.X, 0);
    EXPECT_FLOAT_EQ(g.Normal.Y, 0);
    EXPECT_FLOAT_EQ(g.Normal.Z, -1);
    // Extents: east 0..10, elevation 0..100.
    EXPECT_DOUBLE_EQ(f.dim.East, 10);
    EXPECT_DOUBLE_EQ(f.dim.Up, 100);
    // The mapped bands stand on the panel: east in 0..10, elevation in 0..100, north 0.
    ASSERT_GT(g.TriCount, 0);
    for (int k = 0; k < g.TriCount; ++k) {
        // Unlike Node_Position, the triangles are in world axes: x east, y north. Their elevations
        // are in TriZList under the same index, so the two lists must stay in step.
        const TTriDouble& t = g.TriList[static_cast<std::size_t>(k)];
        for (double x : {t.x0, t.x1, t.x2}) EXPECT_TRUE(x >= -1e-9 && x <= 10 + 1e-9);
        for (double y : {t.y0, t.y1, t.y2}) EXPECT_NEAR(y, 0, 1e-9);
        const TTriZDouble& z = g.TriZList[static_cast<std::size_t>(k)];
        for (double e : {z.z0, z.z1, z.z2}) EXPECT_TRUE(e >= -1e-9 && e <= 100 + 1e-9);
    }

    struct Corners {
        std::string xml;
        bool ok;
    };
    // A single corner is refused, and a foreign element between two corners is skipped without
    // using up a place.
    for (const Corners& c : std::vector<Corners>{{V(1, 2, 3), false},
                                                 {V(1, 2, 3) + V(4, 5, 6), true},
                                                 {V(1, 2, 3) + "<OTHER/>" + V(4, 5, 6) + V(7, 8, 9), true}}) {
        pugi::xml_document d;
        d.load_string(("<CORNERS>" + c.xml + "</CORNERS>").c_str());
        T3DVerticalGrid v(tdVertGrid, "", nullptr);
        EXPECT_EQ(v.XMLCorners(d.first_child()), c.ok) << c.xml;
        if (c.ok) {
            // p1 takes the second corner, so X is 4 from (4, 5, 6); a third corner that overwrote
            // it would give 7.
            EXPECT_DOUBLE_EQ(v.p1.X, 4) << "a third corner is ignored";
        }
    }
}

// A 2 x 2 grid is a single cell, so the vertices drawn show directly how that cell is split. Four
// visible corners give two triangles that share the diagonal from 0 to 2, three give one triangle,
// and two give nothing.
TEST(Vertical_Grid, SmoothFillCoversCellsWithThreeOrFourVisibleCorners)
{
    struct Case {
        const char* what;
        int hidden;  // -1 none; else the corner 0 (i, j), 1 (i+1, j), 2 (i+1, j+1), 3 (i, j+1)
        int hidden2;
        std::vector<int> corners;  // expected corner numbers, in drawing order
    };
    const std::vector<Case> cases = {
        {"all four", -1, -1, {0, 1, 2, 2, 3, 0}},
        {"no (i, j+1)", 3, -1, {0, 1, 2}},
        {"no (i+1, j+1)", 2, -1, {0, 1, 3}},
        {"no (i+1, j)", 1, -1, {0, 2, 3}},
        {"no (i, j)", 0, -1, {1, 2, 3}},
        {"two", 0, 2, {}},
    };
    // These turn a corner number into its node: corner 3 is (0, 1). The numbers go round the cell,
    // so neighbouring numbers share an edge.
    const int ci[4] = {0, 1, 1, 0}, cj[4] = {0, 0, 1, 1};
    for (const Case& c : cases) {
        TFragment f("<G>" + Panel_Xml("VERTGRID", Grid_Xml(2, 2, Ramp)) + "</G>");
        auto& g = static_cast<T3DVerticalGrid&>(*f.Item(0));
        // Alpha 0 is what marks a node as hidden; its value and position stay as they were.
        for (int h : {c.hidden, c.hidden2})
            if (h >= 0) g.Colors.SetColor(ci[h], cj[h], 0, {1, 1, 1, 0});
        TValue_Recorder r;
        g.DrawSmooth(&r);
        // The primitive is opened even when no triangle follows, so the case with two hidden
        // corners expects one primitive with no vertices.
        ASSERT_EQ(r.Primitives.size(), 1u) << c.what;
        const auto& v = r.Primitives[0].Vertices;
        ASSERT_EQ(v.size(), c.corners.size()) << c.what;
        for (std::size_t k = 0; k < v.size(); ++k) {
            const TVector3 want = g.Node_Position(ci[c.corners[k]], cj[c.corners[k]]);
            EXPECT_NEAR(v[k].X, want.X, 1e-5) << c.what << " vertex " << k;
            EXPECT_NEAR(v[k].Y, want.Y, 1e-5) << c.what << " vertex " << k;
            // Indexing States by k works because the recorder is new for each case and holds one
            // primitive. Corner 2 is node (1, 1) and must carry 11.
            EXPECT_DOUBLE_EQ(r.States[k].Value, Ramp(ci[c.corners[k]], cj[c.corners[k]])) << c.what;
            EXPECT_FLOAT_EQ(r.Primitives[0].Normals[k].Z, -1) << c.what;
        }
    }
}

TEST(Vertical_Grid, BandsSkipFilteredClasses)
{
    TFragment f("<G>" + Panel_Xml("VERTGRID", Grid_Xml(3, 3, Ramp),
                                  "<COLOR_SCHEME Scheme=\"gcMinMax\"><MIN_MAX_INTERVAL><MINIMUM_VALUE>0</MINIMUM_VALUE>"
                                  "<MAXIMUM_VALUE>22</MAXIMUM_VALUE><INTERVAL>5</INTERVAL></MIN_MAX_INTERVAL>"
                                  "</COLOR_SCHEME>") +
                "</G>");
    auto& g = static_cast<T3DVerticalGrid&>(*f.Item(0));
    // The unfiltered and the filtered pass get a recorder each, because a shared one would add the
    // second count to the first.
    TValue_Recorder all;
    g.DrawBands(&all);
    const std::size_t before = all.Vertex_Count();
    ASSERT_GT(before, 0u);
    int skipped = 0;
    for (int k = 0; k < g.TriCount; ++k) skipped += g.TriList[static_cast<std::size_t>(k)].ColorIndex == 2;
    // Without a triangle in class 2 the filter would have nothing to remove, and the comparison
    // below would prove nothing.
    ASSERT_GT(skipped, 0);
    // The entry is a copy, so the changed flag takes effect only once it is set back into the
    // table.
    TColorEntry e = g.ColorTable.GetColorEntry(2);
    e.Filtered = true;
    g.ColorTable.SetColorEntry(2, e);
    TValue_Recorder some;
    g.DrawBands(&some);
    // Each band triangle is drawn as three separate vertices, so every skipped one lowers the
    // count by exactly 3.
    EXPECT_EQ(some.Vertex_Count(), before - 3u * skipped);
    // Drawing axes: east, elevation, north.
    for (const TVector3& v : some.Primitives[0].Vertices) EXPECT_NEAR(v.Z, 0, 1e-9);
}

TEST(Vertical_Grid, OneRowOrOneColumnIsRefusedAndDrawsNothing)
{
    struct Case {
        int nx, ny;
    };
    for (const Case& c : std::vector<Case>{{1, 3}, {3, 1}, {1, 1}}) {
        // The script has to be in place before the fragment is built, because reading the panel is
        // what brings up the message.
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "two rows and two columns", mrOk);
        TFragment f("<G>" + Panel_Xml("VERTGRID", Grid_Xml(c.nx, c.ny, Ramp)) + "</G>");
        dialogs.Verify();
        ASSERT_EQ(f.tree.Roots().size(), 1u) << "kept, so that a save writes it back";
        auto& g = static_cast<T3DVerticalGrid&>(*f.Item(0));
        EXPECT_FALSE(g.Panel_Valid());
        // One column leaves nx - 1 = 0 intervals, and this panel's north extent is 0, so a plain
        // division would be 0 / 0, which is NaN.
        for (double v : {g.xinc, g.yinc, g.zinc}) EXPECT_FALSE(std::isnan(v));
        for (bool fast : {false, true}) {
            TValue_Recorder r;
            // No primitive may even be opened here, unlike the smooth fill of a valid panel with
            // too few visible corners.
            g.Draw(&r, fast, dmObj);
            EXPECT_TRUE(r.Primitives.empty()) << c.nx << " x " << c.ny;
        }
        EXPECT_NE(f.Written().find("<VERTGRID"), std::string::npos);
    }
}

// Colours are stored with red in the low byte, so 0x0000FF is the pure red that the filter element
// names. A node passes or fails by its distance from that colour, and Inclusive decides which side
// stays visible.
TEST(Colour_Fence, ToleranceKeepsOrHidesColoursNearTheFilterColour)
{
    // Node colours: red, near red, blue, white.
    static const TColor colors[4] = {0x0000FF, 0x0000F0, 0xFF0000, 0xFFFFFF};
    struct Case {
        bool filter, include;
        int range;
        std::vector<bool> visible;
    };
    // Excluding with range 0 hides nothing, not even exact red, so it is not the mirror image of
    // including with range 0. Range 5 takes in 0x0000F0, which is 15 levels below full red, so the
    // range is not a plain count of levels.
    const std::vector<Case> cases = {
        {false, true, 0, {true, true, true, true}},
        {true, true, 0, {true, false, false, false}},
        {true, false, 0, {true, true, true, true}},
        {true, true, 5, {true, true, false, false}},
        {true, false, 5, {false, false, true, true}},
        {true, false, 100, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        const std::string filter = std::string("<COLOR_FILTER Enabled=\"") + (c.filter ? "true" : "false") +
                                   "\" Inclusive=\"" + (c.include ? "true" : "false") + "\" Range=\"" +
                                   std::to_string(c.range) + "\"><COLOR Red=\"255\" Green=\"0\" Blue=\"0\"/></COLOR_FILTER>";
        // Grid_Xml takes a plain function pointer, so the lambda cannot capture; it reaches colors
        // because that array is static. Column i holds colour i, and the second row is there
        // because a panel of one row is refused.
        TFragment f("<G>" + Panel_Xml("COLORFENCE", Grid_Xml(4, 2, [](int i, int) { return double(colors[i]); }), filter) +
                    "</G>");
        ASSERT_EQ(f.tree.Roots().size(), 1u);
        auto& g = static_cast<T3DVerticalColorGrid&>(*f.Item(0));
        EXPECT_EQ(g.SelectColor(), 0x0000FFu);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(g.Colors.GetColor(i, 0, 0).Alpha > 0, c.visible[i])
                << "node " << i << " range " << c.range << (c.include ? " include" : " exclude");
    }
    T3DVerticalColorGrid g(tdVertColorGrid, "", nullptr);
    g.SetSelectColor(0x00FF00);
    g.FColor3D.Red = 0.5f;  // a marker: the same colour again must not reset it
    g.SetSelectColor(0x00FF00);
    EXPECT_FLOAT_EQ(g.FColor3D.Red, 0.5f);
    // A different colour does refresh FColor3D: the red byte 255 becomes 1, replacing the marker.
    g.SetSelectColor(0x0000FF);
    EXPECT_FLOAT_EQ(g.FColor3D.Red, 1);
}

// Supplies the writer's surroundings and the temporary folder that the round trip writes to.
class Panel_Scenes : public Scene_Writer_Env {};

TEST_F(Panel_Scenes, VerticalGridAndColourFenceSurviveWriteReadWrite)
{
    // Values 0 .. 8 with a null for the panel; colours for the fence.
    TVN_Grid values, colours;
    for (TVN_Grid* g : {&values, &colours}) g->Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 3, 0, 1, 3);
    // Each colour node differs too: (2, 1) is 0x1020, which is red 32 and green 16.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) values.Save_Node(i, j, i + 3 * j), colours.Save_Node(i, j, 0x10 * i + 0x1000 * j);
    values.Save_Node(2, 2, -1e27);
    // The statistics come after the last Save_Node so that they take in the blanked node; the
    // largest value left is 7.
    for (TVN_Grid* g : {&values, &colours}) g->Compute_Stats();
    Zb3D_Object w("", true, 100);
    // Both panels run diagonally, from (0, 0, 10) to (5, 5, 0), so east and north change together
    // along them.
    w.vGrid(w.DataNode, "", values, {.Min_Color = 0xFF, .Max_Color = 0xFF0000, .Cycles = 1}, {0, 0, 10}, {5, 5, 0}, 0,
            8);
    w.vcGrid(w.DataNode, "", colours, {0, 0, 10}, {5, 5, 0}, 0, 0, true, 0xFF, 3);
    TScene_Memory_Tree tree;
    TWorldDim dim;
    // Reading items widens dim, so it needs its starting state first.
    Init_Scene_Extents(dim);
    // The items are read straight from the writer's XML node in memory. Roots keep the order of
    // writing, so the panel comes before the fence.
    ASSERT_TRUE(Read_Scene_Items(w.DataNode->Node, tree, nullptr, dim));
    ASSERT_EQ(tree.Roots().size(), 2u);
    EXPECT_EQ(tree.Roots()[0]->Item()->Key, tdVertGrid);
    EXPECT_EQ(tree.Roots()[1]->Item()->Key, tdVertColorGrid);
    Expect_Items_Round_Trip({tree.Roots()[0]->Item(), tree.Roots()[1]->Item()}, tmp.dir() + "panels.Vn3D");
}
