// The fault map: segment clipping, chains cut by the boundary, the clipping choices and their
// warnings, disabled faults, and the refusals.

#include "compilers/mapcontent/Fault_Map.h"
#include "compilers/mapcontent/Faults_3D.h"

#include "Zembra3D/Zb3D_Object.h"

#include "gridding/Faults.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbLines.h"
#include "tests/compilers/Layer_Counts.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Fixture with a 2D fault store on the test database and one diagram, map, that collects what Draw
// adds. The project spans 0 to 100 on both axes with 11 nodes, a spacing of 10, so a vertex at Y =
// 150 lies outside it.
class Fault_Map : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Open();
        dmf = dm.get();
        proj->X.Min = 0, proj->X.Max = 100, proj->X.Nodes = 11;
        proj->Y.Min = 0, proj->Y.Max = 100, proj->Y.Nodes = 11;
        faults = std::make_unique<TFaults>(&dm->dmConnection);
    }
    void TearDown() override
    {
        // The store was built on the address of the connection inside dm, so it goes before the
        // base class takes the database down.
        faults.reset();
        dmf = nullptr;
        DmfFixture::TearDown();
    }
    // Stores a fault whose vertices are numbered from 1 in list order and returns its id.
    // Disabling is a direct SQL update after the points are in, so a disabled fault still has its
    // full trace.
    int Add_2D_Fault(const std::string& name, const std::vector<xy_type>& points, bool enabled = true)
    {
        TFault_Properties p;
        p.SetDefaults2D();
        p.Name = name;
        p.Two_Dimensional = true;
        const int id = faults->Start_New_Fault(p);
        for (std::size_t i = 0; i < points.size(); ++i) faults->Add_Point(id, static_cast<double>(i + 1), points[i]);
        if (!enabled) Sql("UPDATE Fault SET Enabled = 0 WHERE FaultId = " + std::to_string(id));
        return id;
    }
    static void Set(const std::string& key, const std::string& value)
    {
        Write_Opt_String(nullptr, "FAULT_MAP", key, value);
    }
    // Each call uses a new compiler but the same map, so a test that draws more than once clears
    // the map in between.
    bool Draw()
    {
        TFault_Map_Compiler c;
        c.Zb2D = &map;
        c.Store = faults.get();
        return c.Process();
    }
    // The point lists of the polylines drawn.
    std::vector<std::vector<xy_type>> Polylines()
    {
        std::vector<std::vector<xy_type>> out;
        for (int i = 0; i < map.Count(); ++i) {
            // Other kinds of item in the diagram are passed over, so the result counts fault lines
            // alone.
            if (map.Items(i)->ClassName() != "TZbPolyline") continue;
            std::vector<xy_type> pts;
            for (int k = 0; k < map.Items(i)->Count(); ++k) pts.push_back(map.Items(i)->GetVertex(k));
            out.push_back(pts);
        }
        return out;
    }

    Zb2D_Object map{zbMap};
    std::unique_ptr<TFaults> faults;
};

// Clip_Fault_Segment moves the ends in place and returns whether the segment is kept. With one end
// outside, that end moves to the edge: (-5,5)-(5,5) becomes (0,5)-(5,5). With both ends outside
// the segment is refused, even when it crosses the box as (-5,5)-(15,5) does.
TEST(Fault_Map_Clip, SegmentsCutAtTheBoundary)
{
    Rectangle_Type box{};
    box.X_Min = 0, box.Y_Min = 0, box.X_Max = 10, box.Y_Max = 10;
    const struct {
        xy_type p1, p2;
        bool kept;
        xy_type q1, q2;
    } cases[] = {
        {{1, 1}, {9, 9}, true, {1, 1}, {9, 9}},
        {{0, 5}, {10, 5}, true, {0, 5}, {10, 5}},
        {{-5, 5}, {5, 5}, true, {0, 5}, {5, 5}},
        {{5, 5}, {5, 20}, true, {5, 5}, {5, 10}},
        {{5, 5}, {15, 5}, true, {5, 5}, {10, 5}},
        {{-5, -5}, {-1, 20}, false, {}, {}},
        {{-5, 5}, {15, 5}, false, {}, {}},
    };
    for (const auto& c : cases) {
        // Copies, because the call rewrites its end points and the table must keep the input for
        // the message.
        xy_type a = c.p1, b = c.p2;
        ASSERT_EQ(Clip_Fault_Segment(box, a, b), c.kept) << c.p1.X << "," << c.p1.Y;
        // For a refused segment the end points are not checked, so the test promises nothing about
        // their values.
        if (!c.kept) continue;
        EXPECT_NEAR(a.X, c.q1.X, 1e-9);
        EXPECT_NEAR(a.Y, c.q1.Y, 1e-9);
        EXPECT_NEAR(b.X, c.q2.X, 1e-9);
        EXPECT_NEAR(b.Y, c.q2.Y, 1e-9);
    }
}

TEST_F(Fault_Map, ChainThatLeavesAndReturnsIsTwoPolylines)
{
    // The third vertex, at Y = 150, is the one outside the project. Without it the chain falls
    // into (10,50)-(30,50) and (70,50)-(90,50).
    Add_2D_Fault("Wandering", {{10, 50}, {30, 50}, {50, 150}, {70, 50}, {90, 50}});
    const struct {
        const char* clip;
        const char* grid;
        std::size_t pieces;
        const char* warning;
    } cases[] = {
        {"0", "", 1, nullptr},
        // Project dimensions: the point outside is dropped, no crossing is added.
        {"2", "Here.VnGrd", 2, "Warning: Fault-map clipping grid does not exist; clipping disabled: "},
        {"1", "Missing.VnGrd", 2, "Warning: Unable to locate fault-map boundary grid file \""},
    };
    for (const auto& c : cases) {
        // Drawn items and log lines pile up over the cases; without clearing both, an earlier
        // case's polylines or warning could satisfy a later one.
        map.ClearList();
        log.Lines.clear();
        Set("BOUNDARY_CLIP", c.clip);
        Set("GRID_FILE", c.grid);
        ASSERT_TRUE(Draw()) << c.clip;
        const auto lines = Polylines();
        if (c.warning) EXPECT_TRUE(log.Has(c.warning)) << c.clip;
        // BOUNDARY_CLIP 2 without its grid draws unclipped; 1 without its grid clips to the project.
        const std::size_t expected = std::string(c.clip) == "2" ? 1 : c.pieces;
        // Over the three cases in table order the expected number of polylines is 1, 1 and 2. The
        // assertion ends the test on a mismatch, which keeps the indexing of lines below in range.
        ASSERT_EQ(lines.size(), expected) << c.clip;
        if (expected == 2) {
            // Two points in each piece shows that no crossing at Y = 100 was added; a cut at the
            // boundary would give three.
            EXPECT_EQ(lines[0].size(), 2u);
            EXPECT_EQ(lines[1].size(), 2u);
            for (const auto& l : lines)
                for (const xy_type& p : l) EXPECT_LE(p.Y, 100);
        } else {
            // Unclipped, the chain keeps its five vertices, the one at Y = 150 included.
            EXPECT_EQ(lines[0].size(), 5u);
        }
    }
}

TEST_F(Fault_Map, EachEnabledFaultOnItsOwnLayer)
{
    Add_2D_Fault("North", {{10, 80}, {90, 80}});
    Add_2D_Fault("Hidden", {{10, 20}, {90, 20}}, false);
    Add_2D_Fault("South", {{10, 40}, {90, 40}});
    ASSERT_TRUE(Draw());
    std::map<std::string, int> layers = Items_By_Layer(map);
    EXPECT_EQ(layers["North"], 1);
    EXPECT_EQ(layers["South"], 1);
    // Uses count because operator[] would insert the missing name with a zero.
    EXPECT_EQ(layers.count("Hidden"), 0u);
    // The diagram's own layer list is read as well, since a layer created without any item on it
    // might not show in the item counts.
    for (int i = 0; i < map.Header().LayerCount(); ++i) EXPECT_NE(map.Header().GetLayerName(i), "Hidden");
}

TEST_F(Fault_Map, Refusals)
{
    {
        TFault_Map_Compiler c;
        // Neither the diagram nor the store is set; the message expected is the one about the
        // diagram.
        EXPECT_FALSE(c.Process());
        EXPECT_TRUE(log.Has("Error: No 2D diagram is available for the fault map."));
    }
    // Traces on a grid that is not there: no segments, so no fault map.
    Add_2D_Fault("North", {{10, 80}, {90, 80}});
    Set("CLIP_TYPE", "2");
    Set("GRID_FILE", folder + "No-Such.VnGrd");
    EXPECT_FALSE(Draw());
    EXPECT_TRUE(Polylines().empty());
}

// The number of triangles under a fault's group and its child group.
int Triangles(Zb3D_Object& scene, const std::string& fault, const std::string& child)
{
    // Gives -1 when the fault's group or its child group is missing, and 0 when the child is there
    // without triangles. The tests below rely on that difference.
    for (pugi::xml_node g : scene.DataNode->Node.children("GROUP")) {
        if (fault != g.attribute("Name").value()) continue;
        for (pugi::xml_node c : g.children("GROUP"))
            if (child == c.attribute("Name").value()) return static_cast<int>(std::distance(c.children("TRIANGLE").begin(), c.children("TRIANGLE").end()));
    }
    return -1;
}

TEST_F(Fault_Map, FaultsIn3D)
{
    // Three vertices make two segments, and each segment's quad is two triangles, hence the 4
    // expected with the mesh on.
    const int curtain = Add_2D_Fault("Curtain", {{10, 10}, {50, 10}, {90, 30}});
    Add_2D_Fault("Single", {{20, 20}});
    Write_Opt_String(nullptr, "FAULTS", "MANUAL_TOP_2D", "100");
    Write_Opt_String(nullptr, "FAULTS", "MANUAL_BASE_2D", "0");
    Write_Opt_String(nullptr, "FAULTS", "FILL", "1");
    const struct {
        bool mesh, drape;
        bool result;
        int curtain_triangles;
    } cases[] = {
        {false, false, false, -1},
        {true, false, true, 4},
        // The drape grid is not there: false, the meshes stay drawn.
        {true, true, false, 4},
    };
    for (const auto& c : cases) {
        Write_Opt_String(nullptr, "FAULTS", "MESH", c.mesh ? "1" : "0");
        Write_Opt_String(nullptr, "FAULTS", "DRAPE", c.drape ? "1" : "0");
        Write_Opt_String(nullptr, "FAULTS", "GRID_FILE", folder + "No-Such.VnGrd");
        // A new scene for each case, so triangles of the case before are not counted again.
        Zb3D_Object scene("", true, 1);
        TFaults_3D_Compiler compiler;
        compiler.Zb3D = &scene;
        compiler.Store = faults.get();
        EXPECT_EQ(compiler.Process(), c.result) << c.mesh << c.drape;
        EXPECT_EQ(Triangles(scene, "Curtain", "Quads"), c.curtain_triangles) << c.mesh << c.drape;
        // A single vertex makes no curtain.
        if (c.mesh) EXPECT_EQ(Triangles(scene, "Single", "Quads"), 0);
    }
    // Only the ids asked for.
    Write_Opt_String(nullptr, "FAULTS", "DRAPE", "0");
    // The mesh option is still on from the last case. With the drape off, the missing grid no
    // longer turns the result to false.
    Zb3D_Object scene("", true, 1);
    TFaults_3D_Compiler compiler;
    compiler.Zb3D = &scene;
    compiler.Store = faults.get();
    // Starting one past the Curtain's id leaves that fault out entirely: its group is absent, so
    // the count is -1 and not 0.
    compiler.Minimum_Fault_Id = curtain + 1;
    EXPECT_TRUE(compiler.Process());
    EXPECT_EQ(Triangles(scene, "Curtain", "Quads"), -1);
}

}  // namespace
