// Surfaces from slices of XYZ points. Row 164: two 100-point fault contours, given top first
// and with Z values 5e-8 apart in one contour, store one fault of 198 triangles joined from the
// lower level up, from the datasheet or a text file; a level of one point, a single level, too
// few points and a refused triangle insert store neither the fault row nor any triangle, and no
// scratch file of either kind is left. The polyline lists: files of whole records only,
// smoothing, endpoints, and leftover points joining the nearer chain end. Row 495: a curved wall
// gives strips and a mesh between consecutive slab polylines, top down, in a scene xmllint
// accepts; one point per slab gives an empty group; a flat cloud is refused.

#include "compilers/shapes/Contour_Fault_Surfaces.h"

#include "tests/compilers/Fault_Builder_Env.h"

#include "core/Conversions.h"
#include "core/VNFiles_OS.h"
#include "platform/Exceptions.h"
#include "tests/gridding/Model_Test_Support.h"

#include <pugixml.hpp>

#include <cmath>

namespace {

// Two straight contours 99 long: Z 0 along Y 0, Z 10 along Y 5; the upper one comes first
// and every other point of it lies 5e-8 above 10.
std::vector<xyz_type> Two_Contours()
{
    std::vector<xyz_type> points;
    for (int i = 0; i < 100; ++i) points.push_back({double(i), 5, i % 2 ? 10 + 5e-8 : 10});
    for (int i = 0; i < 100; ++i) points.push_back({double(i), 0, 0});
    return points;
}

class Contour_Surfaces : public Fault_Builder_Env {
protected:
    int Stored_Triangles() { return Sql_Count("SELECT COUNT(*) FROM FaultTriangle;"); }
    int Stored_Faults() { return Sql_Count("SELECT COUNT(*) FROM Fault;"); }
};

TEST_F(Contour_Surfaces, TwoContoursStoreOneFaultOf198Triangles)
{
    TSuperGrid sheet;
    Fill_XYZ(sheet, Two_Contours());
    ASSERT_TRUE(Run(164, &sheet)) << log.lines.size();
    EXPECT_EQ(Sql_Count("SELECT COUNT(*) FROM FaultTriangle t JOIN Fault f ON f.FaultId = t.FaultId "
                        "WHERE f.Name = 'Built';"),
              198);
    EXPECT_EQ(Stored_Faults(), 1);
    // (A, B, A') then (B', B, A'): B on the upper level, A' on the lower one.
    EXPECT_EQ(Sql_Count("SELECT COUNT(*) FROM FaultTriangle WHERE Z2 = 10 AND Z3 = 0;"), 198);
    EXPECT_EQ(Sql_Count("SELECT COUNT(*) FROM FaultTriangle WHERE Z1 = 0;"), 99);
    EXPECT_EQ(Sql("SELECT printf('%.2f %.2f %.2f|%.2f %.2f %.2f|%.2f %.2f %.2f', X1, Y1, Z1, X2, Y2, Z2, X3, Y3, Z3) "
                  "FROM FaultTriangle ORDER BY rowid LIMIT 1;"),
              "0.00 0.00 0.00|0.00 5.00 10.00|0.99 0.00 0.00\n");
    EXPECT_EQ(Sql("SELECT printf('%.2f %.2f', MAX(X1), MAX(X3)) FROM FaultTriangle;"), "99.00 99.00\n");
    EXPECT_EQ(Scratch_Files(".pline1"), 0);
    EXPECT_EQ(Scratch_Files(".pline2"), 0);
}

TEST_F(Contour_Surfaces, TextSourceGivesTheSameFault)
{
    std::string text;
    for (const xyz_type& p : Two_Contours())
        text += Float_To_Fixed_Text(p.X, 9, Fixed_Format) + " " + Float_To_Fixed_Text(p.Y, 9, Fixed_Format) + " " +
                Float_To_Fixed_Text(p.Z, 9, Fixed_Format) + "\n";
    Write_Bytes(tmp.file("contours.txt"), text);
    Write_Opt_Int(nullptr, "CONTOURS_TO_FAULT", "DATA_SOURCE", 1);
    Write_Opt_String(nullptr, "CONTOURS_TO_FAULT", "ASCII_FILE", tmp.file("contours.txt"));
    ASSERT_TRUE(Run(164, nullptr));
    EXPECT_EQ(Stored_Triangles(), 198);
    EXPECT_EQ(Sql_Count("SELECT COUNT(*) FROM FaultTriangle WHERE Z2 = 10 AND Z3 = 0;"), 198);
}

TEST_F(Contour_Surfaces, FailuresStoreNothingAndLeaveNoScratchFiles)
{
    struct TCase {
        const char* what;
        std::vector<xyz_type> points;
        bool refuse_inserts;
        const char* message;
    };
    std::vector<xyz_type> one_point_level = Two_Contours();
    one_point_level.push_back({50, 2, 5});
    const std::vector<xyz_type> both = Two_Contours();
    const std::vector<xyz_type> lower(both.begin() + 100, both.end());
    const std::vector<TCase> cases = {
        {"a level of one point", one_point_level, false, "Polyline contains only one point.  Elevation = 5.000000"},
        {"one level", lower, false,
         "Fault table import failed.  The fault has no triangles."},
        {"too few points", {{0, 0, 0}, {1, 0, 10}}, false, "requires at least 3"},
        {"a refused insert", Two_Contours(), true, "Fault table import failed.  "},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.refuse_inserts) Refuse_Triangle_Inserts();
        log.lines.clear();
        TSuperGrid sheet;
        Fill_XYZ(sheet, c.points);
        EXPECT_FALSE(Run(164, &sheet));
        EXPECT_TRUE(Logged(c.message));
        EXPECT_EQ(Stored_Faults(), 0);
        EXPECT_EQ(Stored_Triangles(), 0);
        EXPECT_EQ(Scratch_Files(".pline1"), 0);
        EXPECT_EQ(Scratch_Files(".pline2"), 0);
    }
}

TEST(Polyline_Lists, RecordFilesSmoothingAndEndpoints)
{
    TempFolder tmp;
    TXyStream line;
    for (const xy_type& p : std::vector<xy_type>{{0, 0}, {3, 3}, {6, 0}, {9, 3}}) line.Add(p);
    line.Save_To_File(tmp.file("line.xy"));
    TXyStream back;
    back.Add({7, 7});
    back.Load_From_File(tmp.file("line.xy"));
    ASSERT_EQ(back.Population(), 4);
    EXPECT_EQ(back.Get(3).X, 9);

    // One pass: ends kept, the inner points the mean of three from before the pass.
    back.Smooth(1);
    EXPECT_EQ(back.Get(0).Y, 0);
    EXPECT_EQ(back.Get(1).X, 3);
    EXPECT_EQ(back.Get(1).Y, 1);
    EXPECT_EQ(back.Get(2).Y, 2);
    EXPECT_EQ(back.Get(3).Y, 3);

    Write_Bytes(tmp.file("cut.xy"), std::string(17, '\0'));
    try {
        back.Load_From_File(tmp.file("cut.xy"));
        FAIL() << "a partial record was read";
    } catch (const EReadError& e) {
        EXPECT_NE(std::string(e.what()).find("cut.xy"), std::string::npos);
    }

    TLidarStream slab;
    EXPECT_EQ(slab.PolyLength(), 0);
    for (const lidar_point_type& p : std::vector<lidar_point_type>{{0, 0}, {4, 0}, {0, 3}, {4, 3}}) slab.Add(p);
    int a = -1, b = -1;
    slab.Determine_Endpoints(a, b);
    // Both diagonals are 5 long: the first pair found wins.
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 3);
}

class Point_Cloud_Chain : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
    }
};

TEST_F(Point_Cloud_Chain, LeftoverPointsJoinTheNearerEnd)
{
    // A row of points the nearest-neighbour walk runs along, and one point beside it that the
    // walk passes by; it is as near to both ends, so the start end takes it.
    TLidarStream slab;
    for (int x = 0; x <= 10; ++x) slab.Add({double(x), 0});
    slab.Add({5, 3});
    TPoint_Cloud_To_Surface cloud(nullptr);
    cloud.Thread_Slab(slab);
    const std::vector<lidar_point_type>& chain = cloud.Chain.Poly;
    ASSERT_EQ(chain.size(), 13u);
    EXPECT_EQ(chain.front().X, 10);
    EXPECT_EQ(chain[10].X, 0);
    EXPECT_EQ(chain[11].X, 0);  // the end the leftover joins, taken again
    EXPECT_EQ(chain.back().X, 5);
    EXPECT_EQ(chain.back().Y, 3);
}

// A curved wall: 21 points at each whole elevation 0 ... 100.
std::vector<xyz_type> Wall()
{
    std::vector<xyz_type> points;
    for (int z = 0; z <= 100; ++z)
        for (int x = 0; x <= 20; ++x) points.push_back({double(x), 3 * std::sin(x / 5.0), double(z)});
    return points;
}

class Point_Cloud_Scene : public Fault_Builder_Env {
protected:
    void SetUp() override
    {
        Fault_Builder_Env::SetUp();
        Write_Opt_String(nullptr, "OUTCROP_LIDAR", "GROUP_NAME", "Outcrop");
        Write_Opt_Bool(nullptr, "OUTCROP_LIDAR", "FILL", true);
        Write_Opt_Bool(nullptr, "OUTCROP_LIDAR", "MESH", true);
        Write_Opt_Int(nullptr, "OUTCROP_LIDAR", "MESH_THICKNESS", 2);
        On_Scene = [this](Zb3D_Object& Scene) { return Scene.Save_To_File(scene_file); };
    }
    pugi::xml_node Group(const pugi::xml_node& Parent, const char* Name)
    {
        return Parent.find_child_by_attribute("GROUP", "Name", Name);
    }
    pugi::xml_node Outcrop()
    {
        return doc.find_node([](pugi::xml_node n) {
            return std::string(n.name()) == "GROUP" && std::string(n.attribute("Name").value()) == "Outcrop";
        });
    }
    bool Load_Scene() { return static_cast<bool>(doc.load_file(scene_file.c_str())); }

    std::string scene_file = tmp.file("cloud.Vn3D");
    pugi::xml_document doc;
};

TEST_F(Point_Cloud_Scene, StripsAndMeshJoinConsecutiveSlabPolylines)
{
    TSuperGrid sheet;
    Fill_XYZ(sheet, Wall());
    ASSERT_TRUE(Run(495, &sheet));
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    std::string lint;
    EXPECT_EQ(Xmllint(scene_file, lint, tmp.file("xmllint.log")), 0) << lint;
    ASSERT_TRUE(Load_Scene());

    const pugi::xml_node strips = Group(Outcrop(), "Filled Strips");
    const pugi::xml_node mesh = Group(Outcrop(), "Mesh");
    std::vector<pugi::xml_node> lists(strips.children("TRI_LIST").begin(), strips.children("TRI_LIST").end());
    std::vector<pugi::xml_node> wires(mesh.children("LINES").begin(), mesh.children("LINES").end());
    // 101 levels from the top down, one strip between each two.
    ASSERT_EQ(lists.size(), 100u);
    ASSERT_EQ(wires.size(), 100u);
    EXPECT_STREQ(lists.front().child_value("NAME"), "100.000000 to 99.000000");
    EXPECT_STREQ(lists.back().child_value("NAME"), "1.000000 to 0.000000");
    EXPECT_STREQ(wires.front().child_value("NAME"), "100.000000 to 99.000000");
    EXPECT_EQ(mesh.child("LINES").child("LINE_WIDTH").text().as_int(), 2);

    // The strip alternates the upper and the lower polyline; both run the wall's length.
    std::vector<pugi::xml_node> v(lists.front().children("VERTEX_3D").begin(), lists.front().children("VERTEX_3D").end());
    ASSERT_GE(v.size(), 2u * 99);
    ASSERT_EQ(v.size() % 2, 0u);
    for (std::size_t k = 0; k < v.size(); ++k)
        ASSERT_EQ(v[k].child("Z").text().as_double(), k % 2 ? 99 : 100) << k;
    EXPECT_NEAR(v.front().child("X").text().as_double(), 0, 1e-6);
    EXPECT_NEAR(v[v.size() - 2].child("X").text().as_double(), 20, 0.5);
    // Per rung: the rung, a diagonal and both polyline segments; then the closing rung.
    const std::size_t n = v.size() / 2;
    std::vector<pugi::xml_node> m(wires.front().children("VERTEX_3D").begin(), wires.front().children("VERTEX_3D").end());
    EXPECT_EQ(m.size(), 2 * (4 * (n - 1) + 1));
    for (const pugi::xml_node& p : m) {
        const double z = p.child("Z").text().as_double();
        EXPECT_TRUE(z == 100 || z == 99) << z;
    }
}

TEST_F(Point_Cloud_Scene, SparseAndFlatClouds)
{
    // One point per slab: no polyline, an empty group.
    TSuperGrid sparse;
    Fill_XYZ(sparse, {{0, 0, 0}, {5, 1, 50}, {9, 3, 100}});
    ASSERT_TRUE(Run(495, &sparse));
    ASSERT_TRUE(Load_Scene());
    ASSERT_TRUE(Outcrop());
    EXPECT_FALSE(Outcrop().first_child());

    TSuperGrid flat;
    Fill_XYZ(flat, {{0, 0, 7}, {5, 1, 7}, {9, 3, 7}});
    log.lines.clear();
    EXPECT_FALSE(Run(495, &flat));
    EXPECT_TRUE(Logged("The points lie at one elevation"));
}

}  // namespace
