// The scene surfaces: command 215's merge of points sharing an XY position by each rule and its
// triangle network with skirt, the mesh's shared vertices and triangles, and command 971's
// draped mesh, the scenes read by xmllint and Python.

#include "compilers/surfaces/Mesh.h"
#include "compilers/surfaces/Surface_Commands.h"
#include "compilers/surfaces/TriMap_3D.h"

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Output_Services.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/surfaces/Surface_Scene_Env.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Serves both as an input row and as an expected merged point, so the case tables can be written
// in plain braces.
struct TXYZG {
    double X, Y, Z, G;
};

// Commands reach their input by two routes here: 215 gets the sheet built by Fill, 971 gets no
// sheet and reads grid files written by Save_Grid and named in its options.
class Surface_Scene : public Surface_Scene_Env {
protected:
    void SetUp() override
    {
        // The base opens the project and registers the commands, so it has to run before the
        // column options are written.
        Surface_Scene_Env::SetUp();
        // These numbers must match the columns defined in Fill. Only the first entry spells out
        // std::pair, because the list's element type is deduced from it.
        for (const auto& [key, column] : {std::pair{"X_COLUMN", 2}, {"Y_COLUMN", 3}, {"Z_COLUMN", 4}, {"G_COLUMN", 5}})
            Write_Opt_Int(nullptr, "EZMAP_3D", key, column);
    }
    void Fill(const std::vector<TXYZG>& points)
    {
        // Each call replaces the sheet, so a pointer taken from an earlier sheet.get() no longer
        // holds.
        sheet = std::make_unique<TSuperGrid>();
        sheet->Define_Column(2, "X", ctXY, Project_Out_XY_Units(), taRightJustify);
        sheet->Define_Column(3, "Y", ctXY, Project_Out_XY_Units(), taRightJustify);
        sheet->Define_Column(4, "Z", ctZVALUE, Project_Out_Z_Units(), taRightJustify);
        sheet->Define_Column(5, "G", ctTEXT, Units_Undefined, taRightJustify);
        // The row count includes the fixed rows, and point i goes to row FixedRows() + i; without
        // that offset the first points would land in the fixed rows.
        sheet->SetRowCount(sheet->FixedRows() + static_cast<int>(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i) {
            const int r = sheet->FixedRows() + static_cast<int>(i);
            const TXYZG& p = points[i];
            for (const auto& [c, v] : {std::pair{2, p.X}, {3, p.Y}, {4, p.Z}, {5, p.G}}) sheet->Add(c, r, v, 6);
        }
    }
    // Nodes by column (x outer), spacing 10 from (0, 0).
    std::string Save_Grid(const std::string& name, int nx, int ny, const std::vector<double>& nodes)
    {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, nx, 0, 10, ny);
        // The list must hold nx * ny values, as the index is not checked. For 2 x 2 nodes, {100,
        // 110, 120, 130} puts 110 at node (0, 1) and 120 at node (1, 0).
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) g.Save_Node(i, j, nodes[static_cast<std::size_t>(i * ny + j)]);
        const std::string file = tmp.dir() + name;
        // A fatal ASSERT cannot be used in a function that returns a value, so a failed save is
        // recorded and the name is still returned.
        EXPECT_TRUE(g.Save(file, false));
        return file;
    }
    // The triangles of the scene's triangle networks, as Python decodes them.
    std::string Network_Triangles(const std::string& scene)
    {
        std::string out;
        // A triangle takes 96 bytes: three corners of four 8-byte doubles. A network of 384 bytes
        // therefore prints as [4], and a scene without any network prints as []. The line break
        // added by print is part of the returned text.
        EXPECT_TRUE(Run_Python(tmp.dir() + "count.py",
                               "import base64\nimport xml.etree.ElementTree as ET\n"
                               "root = ET.parse(r'''" + scene + "''').getroot()\n"
                               "print([len(base64.b64decode(n.find('TRIANGLES').text)) // 96 for n in root.iter('TRI_NET')])\n",
                               out))
            << out;
        return out;
    }
    // The fixture owns the sheet, so the raw pointer given to Run stays valid during the command.
    // It is null until Fill is called.
    std::unique_ptr<TSuperGrid> sheet;
};

// The merged points of FilterAndRemoveDuplicateXY over the given points in order.
std::vector<TXYZG> Merged(int Rule, const std::vector<TXYZG>& Points)
{
    // Calls the merge directly, without the executor or the options, so the rule goes straight
    // into DupeHandling.
    TTriMap3D map;
    map.DupeHandling = Rule;
    map.Particles.Initialize(XYZG_Particles);
    for (const TXYZG& p : Points) map.Particles.Add_XYZG(0, p.X, p.Y, p.Z, p.G);
    map.FilterAndRemoveDuplicateXY();
    std::vector<TXYZG> out;
    // The merge works in place on Particles, so Population, not the number of points passed in,
    // bounds the result.
    for (int i = 0; i < map.Particles.Population; ++i)
        out.push_back({map.Particles.X3.Dat[i], map.Particles.Y3.Dat[i], map.Particles.Z3.Dat[i],
                       map.Particles.G.Dat[i]});
    return out;
}

}  // namespace

TEST_F(Surface_Scene, PointsAtOneXYMergeByTheRule)
{
    struct Case {
        const char* Name;
        int Rule;
        std::vector<TXYZG> Points;
        std::vector<TXYZG> Expected;
    };
    // Rules 0 to 3 keep one point whole: the smallest G, 2, brings its own Z of 5. Averaging takes
    // Z and G separately: (1 + 2 + 6) / 3 = 3 and (3 + 6 + 0) / 3 = 3. In "first position wins"
    // the third point is nearer to the second position, yet the first takes it, giving (1 + 3) / 2
    // = 2 for both Z and G.
    const Case cases[] = {
        {"smallest G", 0, {{1, 1, 10, 4}, {1, 1, 5, 2}, {1, 1, 7, 3}}, {{1, 1, 5, 2}}},
        {"largest G, ties keep the first", 1, {{1, 1, 10, 4}, {1, 1, 5, 4}, {1, 1, 7, 3}}, {{1, 1, 10, 4}}},
        {"lowest Z keeps its G", 2, {{1, 1, 10, 100}, {1, 1, 5, 50}, {1, 1, 7, 70}}, {{1, 1, 5, 50}}},
        {"highest Z", 3, {{1, 1, 10, 100}, {1, 1, 5, 50}, {1, 1, 17, 70}}, {{1, 1, 17, 70}}},
        {"average", 4, {{1, 1, 1, 3}, {1, 1, 2, 6}, {1, 1, 6, 0}}, {{1, 1, 3, 3}}},
        {"above 4 averages too", 9, {{1, 1, 1, 3}, {1, 1, 5, 5}}, {{1, 1, 3, 4}}},
        // Within 1e-7 of both earlier positions: the first position seen takes it and keeps its XY.
        {"first position wins",
         4,
         {{0, 0, 1, 1}, {1.5e-7, 0, 2, 2}, {0.8e-7, 0.5e-7, 3, 3}},
         {{0, 0, 2, 2}, {1.5e-7, 0, 2, 2}}},
        {"apart beyond the tolerance", 4, {{0, 0, 1, 1}, {0, 1.2e-7, 2, 2}}, {{0, 0, 1, 1}, {0, 1.2e-7, 2, 2}}},
    };
    for (const Case& c : cases) {
        const std::vector<TXYZG> got = Merged(c.Rule, c.Points);
        // Fatal, because the loop below indexes Expected by the size of the result.
        ASSERT_EQ(got.size(), c.Expected.size()) << c.Name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            // X and Y are compared exactly, since a merged point keeps a given position and is
            // never averaged in XY. Z and G may carry rounding from the average.
            EXPECT_EQ(got[i].X, c.Expected[i].X) << c.Name;
            EXPECT_EQ(got[i].Y, c.Expected[i].Y) << c.Name;
            EXPECT_DOUBLE_EQ(got[i].Z, c.Expected[i].Z) << c.Name;
            EXPECT_DOUBLE_EQ(got[i].G, c.Expected[i].G) << c.Name;
        }
    }
}

// Through the executor: the network's triangles against scipy's Delaunay of the merged points,
// a skirt wall pair under corners 1-2 and 2-3 of every triangle, and the legend's G range.
TEST_F(Surface_Scene, SceneHoldsTheNetworkAndItsSkirt)
{
    Write_Opt_Bool(nullptr, "EZMAP_3D", "SKIRT", true);
    Write_Opt_Double(nullptr, "EZMAP_3D", "SKIRT_ELEVATION", -50);
    Write_Opt_Int(nullptr, "EZMAP_3D", "DUPLICATES", 4);
    // Seven rows but six positions: (40, 55) occurs twice and merges to Z (20 + 30) / 2 = 25 and G
    // (5 + 9) / 2 = 7.
    const std::vector<TXYZG> points = {{0, 0, 10, 1},   {100, 0, 12, 2}, {100, 100, 14, 3}, {0, 100, 11, 4},
                                       {40, 55, 20, 5}, {70, 30, 18, 6}, {40, 55, 30, 9}};
    Fill(points);
    ASSERT_TRUE(Run(215, sheet.get())) << Logged();
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_DOUBLE_EQ(Read_Opt_Float("LEGEND_3D_GENERIC", "G_MIN", 0), 1);
    // The largest G in the sheet is 9, so a maximum of 7 shows that the legend's range is taken
    // after the merge.
    EXPECT_DOUBLE_EQ(Read_Opt_Float("LEGEND_3D_GENERIC", "G_MAX", 0), 7);
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    const TProgramResult lint = RunProgram("xmllint", {"--noout", scenes[0]});
    EXPECT_EQ(lint.exitCode, 0) << lint.err;
    REQUIRE_PYTHON_MODULES({"scipy.spatial", "numpy"}, "python3-scipy");
    std::string out;
    // Corner k of a triangle starts at t[4*k], in the order X, Y, Z, G. Only the number of
    // triangles is compared with scipy: six points with four on the hull give 2 * 6 - 4 - 2 = 6.
    // Walls are paired with triangles by position, so both must be written in the same order. Each
    // wall lists every corner at its own Z and then at -50; the length check is needed because zip
    // stops at the shorter list.
    ASSERT_TRUE(Run_Python(tmp.dir() + "scene.py",
                           "import base64, struct, numpy as np\n"
                           "import xml.etree.ElementTree as ET\n"
                           "from scipy.spatial import Delaunay\n"
                           "root = ET.parse(r'''" + scenes[0] + "''').getroot()\n"
                           "nets = list(root.iter('TRI_NET'))\n"
                           "assert len(nets) == 1, len(nets)\n"
                           "raw = base64.b64decode(nets[0].find('TRIANGLES').text)\n"
                           "tris = [struct.unpack_from('<12d', raw, 96 * i) for i in range(len(raw) // 96)]\n"
                           "pts = np.array([[0,0],[100,0],[100,100],[0,100],[40,55],[70,30]])\n"
                           "assert len(tris) == len(Delaunay(pts).simplices), (len(tris), len(Delaunay(pts).simplices))\n"
                           "merged = [t[4*k:4*k+4] for t in tris for k in range(3) if t[4*k] == 40 and t[4*k+1] == 55]\n"
                           "assert merged and all(abs(c[2] - 25) < 1e-9 and abs(c[3] - 7) < 1e-9 for c in merged), merged\n"
                           "skirt = [g for g in root.iter('GROUP') if g.get('Name') == 'Skirt']\n"
                           "assert len(skirt) == 1\n"
                           "walls = list(skirt[0].iter('TRI_LIST'))\n"
                           "assert len(walls) == len(tris), (len(walls), len(tris))\n"
                           "for t, w in zip(tris, walls):\n"
                           "    v = [tuple(float(x.find(c).text) for c in 'XYZ') for x in w.iter('VERTEX_3D')]\n"
                           "    want = []\n"
                           "    for k in range(3):\n"
                           "        want += [(t[4*k], t[4*k+1], t[4*k+2]), (t[4*k], t[4*k+1], -50.0)]\n"
                           "    assert all(abs(a - b) < 1e-6 for p, q in zip(v, want) for a, b in zip(p, q)) and len(v) == 6, (v, want)\n"
                           "print('ok')\n",
                           out))
        << out;
    EXPECT_EQ(out, "ok\n");
}

// Two positions after the merge: the message, and no scene.
TEST_F(Surface_Scene, TooFewPositionsFail)
{
    Write_Opt_Int(nullptr, "EZMAP_3D", "DUPLICATES", 0);
    // Four rows would be enough for a network, but they merge to two points, so the count has to
    // be taken after the merge.
    Fill({{0, 0, 1, 1}, {0, 0, 2, 2}, {5, 5, 3, 3}, {5, 5, 4, 4}});
    EXPECT_FALSE(Run(215, sheet.get()));
    EXPECT_NE(Logged().find("Requires at least 3 non-duplicate points."), std::string::npos) << Logged();
    EXPECT_TRUE(scenes.empty());
}

TEST(Mesh, SharesVerticesAndTriangles)
{
    TMesh mesh;
    EXPECT_EQ(mesh.Add_Triangle(0, 0, 0, 1, 10, 0, 0, 2, 0, 10, 0, 3), 0);
    // Shares the edge (10, 0)-(0, 10); the shared corners keep their first G.
    EXPECT_EQ(mesh.Add_Triangle(10, 0, 0, 9, 10, 10, 0, 4, 0, 10, 5e-8, 9), 1);
    // Six corners leave four vertices: (10, 0) and (0, 10) are found again, the latter although
    // its Z differs by 5e-8.
    ASSERT_EQ(mesh.Vertex_Array.size(), 4u);
    EXPECT_EQ(mesh.Vertex_Array[1].G, 2);
    EXPECT_EQ(mesh.Vertex_Array[2].G, 3);
    // The corners were passed as vertices 1, 3, 2 but are stored in ascending order.
    EXPECT_EQ(mesh.Triangle_Array[1].Vertex_A, 1);
    EXPECT_EQ(mesh.Triangle_Array[1].Vertex_B, 2);
    EXPECT_EQ(mesh.Triangle_Array[1].Vertex_C, 3);
    // The first triangle again with its corners reordered.
    EXPECT_EQ(mesh.Add_Triangle(0, 10, 0, 7, 0, 0, 0, 7, 10, 0, 0, 7), 0);
    // The repeated triangle returned the existing index 0 and added nothing.
    EXPECT_EQ(mesh.Triangle_Array.size(), 2u);
    // Beyond the tolerance in Z only: a new vertex.
    EXPECT_EQ(mesh.Add_Vertex({0, 0, 2e-7, 0}), 4);
    TMesh::TVertex a, b, c;
    // Corners come back in stored order, so b is vertex 2 at (0, 10), not the second corner passed
    // to Add_Triangle.
    mesh.Load_Triangle(1, a, b, c);
    EXPECT_EQ(b.X, 0);
    EXPECT_EQ(b.Y, 10);
    EXPECT_EQ(c.X, 10);
    EXPECT_EQ(c.Y, 10);
}

// One cell: four triangles with every colour corner, the two on the sides away from a single
// null corner, none with two nulls; the network is in the scene, which xmllint accepts.
TEST_F(Surface_Scene, DrapedCellsBecomeTrianglesInTheScene)
{
    const double N = -1e27;
    struct Case {
        const char* Name;
        std::vector<double> Colors;
        std::string Triangles;
    };
    // Colours fill nodes (0, 0), (0, 1), (1, 0), (1, 1) in turn. In the last case the side from
    // (0, 1) to (1, 1) still has two valid ends, yet no triangle is expected, and the command must
    // still succeed and deliver a scene.
    const Case cases[] = {
        {"all valid", {1, 2, 3, 4}, "[4]\n"},
        {"one null corner", {1, N, 3, 4}, "[2]\n"},
        {"two null corners", {N, 2, N, 4}, "[]\n"},
    };
    Write_Opt_String(nullptr, "DRAPE_GRID", "ELEVATION_GRID", Save_Grid("z.VnGrd", 2, 2, {100, 110, 120, 130}));
    REQUIRE_PYTHON();
    for (const Case& c : cases) {
        // Scene files are numbered by the size of this list, so clearing it makes scenes[0] the
        // current case's scene, written over the previous case's file.
        scenes.clear();
        Write_Opt_String(nullptr, "DRAPE_GRID", "COLOR_GRID", Save_Grid("g.VnGrd", 2, 2, c.Colors));
        ASSERT_TRUE(Run(971)) << c.Name << Logged();
        ASSERT_EQ(scenes.size(), 1u) << c.Name;
        EXPECT_EQ(Network_Triangles(scenes[0]), c.Triangles) << c.Name;
        // The largest colour is 4 in both cases that draw triangles; without triangles the legend
        // is not checked.
        if (c.Triangles != "[]\n") EXPECT_DOUBLE_EQ(Read_Opt_Float("LEGEND_3D_GENERIC", "G_MAX", 0), 4) << c.Name;
        // Here a missing xmllint skips only this check, and the triangle counts are still tested.
        if (Have_Outside_Tool("xmllint")) {
            const TProgramResult lint = RunProgram("xmllint", {"--noout", scenes[0]});
            EXPECT_EQ(lint.exitCode, 0) << lint.err;
        }
    }

    // Grids of another geometry, and an elevation grid of one column, fail.
    Write_Opt_String(nullptr, "DRAPE_GRID", "COLOR_GRID", Save_Grid("g3.VnGrd", 3, 2, {1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(Run(971));
    // Both grids become 1 x 2, so their geometries agree and the failure comes from the single
    // column, as the message confirms.
    Write_Opt_String(nullptr, "DRAPE_GRID", "COLOR_GRID", Save_Grid("g1.VnGrd", 1, 2, {1, 2}));
    Write_Opt_String(nullptr, "DRAPE_GRID", "ELEVATION_GRID", Save_Grid("z1.VnGrd", 1, 2, {1, 2}));
    EXPECT_FALSE(Run(971));
    EXPECT_NE(Logged().find("must contain at least 2 X nodes and 2 Y nodes."), std::string::npos) << Logged();
}
