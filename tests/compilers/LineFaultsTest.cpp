// Faults from a straight line, a vertical panel (873) or a trace (956), and from a datasheet
// polyline projected down a dip, to an elevation or onto grids (872); the line geometry itself.
// A refused triangle insert leaves neither the fault row nor any triangle, for every builder.

#include "tests/compilers/Fault_Builder_Env.h"

#include <cmath>

TEST_F(Fault_Builder_Env, LineBecomesVerticalPanelOrTrace)
{
    Write_Opt_Double(nullptr, "LINE2FAULT", "X1", 1);
    Write_Opt_Double(nullptr, "LINE2FAULT", "Y1", 2);
    Write_Opt_Double(nullptr, "LINE2FAULT", "X2", 11);
    Write_Opt_Double(nullptr, "LINE2FAULT", "Y2", 22);
    // Z_MIN above Z_MAX is stored as given.
    Write_Opt_Double(nullptr, "LINE2FAULT", "Z_MAX", -5);
    Write_Opt_Double(nullptr, "LINE2FAULT", "Z_MIN", 30);
    ASSERT_TRUE(Run(873));
    const xyz_type p1{1, 2, 30}, p2{1, 2, -5}, p3{11, 22, -5}, p4{11, 22, 30};
    Expect_Triangles(Triangles(), {{p1, p2, p3}, {p3, p4, p1}});
    EXPECT_EQ(Sql("SELECT Is2D FROM Fault WHERE Name = 'Built';"), "0\n");

    Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", "Trace");
    Write_Opt_Bool(nullptr, "SCRATCH", "TWO_DIMENSIONAL", true);
    ASSERT_TRUE(Run(956));
    EXPECT_EQ(Sql("SELECT p.SortOrder, p.X, p.Y FROM FaultPolyline p JOIN Fault f ON f.FaultId = p.FaultId "
                      "WHERE f.Name = 'Trace' AND f.Is2D ORDER BY p.SortOrder;"),
              "1.0|1.0|2.0\n2.0|11.0|22.0\n");
    EXPECT_TRUE(Triangles("Trace").empty());
}

TEST_F(Fault_Builder_Env, RefusedTriangleInsertLeavesNoFault)
{
    Write_Opt_String(nullptr, "GRID_2_FAULT", "INPUT_GRID", Save_Grid("flat.VnGrd", 3, 3, std::vector<double>(9, 4)));
    Write_Opt_Int(nullptr, "GRID_2_FAULT", "SAMPLING_INTERVAL", 1);
    Write_Opt_Double(nullptr, "LINE2FAULT", "X2", 10);
    Polyline_Options(0, 100, 0, 0, 0);
    TSuperGrid sheet;
    Sheet(sheet, {{0, 0}, {10, 0}, {20, 0}});
    // The second triangle of every fault is refused, after the first went in.
    Shell(db, "CREATE TRIGGER refuse BEFORE INSERT ON FaultTriangle "
              "WHEN (SELECT COUNT(*) FROM FaultTriangle WHERE FaultId = NEW.FaultId) = 1 "
              "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    for (int command : {873, 868, 872}) {
        log.lines.clear();
        EXPECT_FALSE(Run(command, &sheet)) << command;
        EXPECT_TRUE(Logged("Fault table import failed.  ")) << command;
        EXPECT_EQ(Sql_Count("SELECT COUNT(*) FROM Fault;"), 0) << command;
        EXPECT_EQ(Sql_Count("SELECT COUNT(*) FROM FaultTriangle;"), 0) << command;
    }
}

TEST_F(Fault_Builder_Env, PolylineLowerPoints)
{
    struct TCase {
        const char* what;
        int dip_type;
        double azimuth, dip;  // constant, degrees
        xyz_type lower0;      // lower point of the vertex (0, 0) with Zu 100, Zl 0
    };
    const TCase cases[] = {
        {"vertical", 0, 0, 0, {0, 0, 0}},
        {"dip -45 towards east", 1, 90, -45, {100, 0, 0}},
        {"dip 45 upwards reads the same line", 1, 90, 45, {-100, 0, 0}},
        {"dip -45 towards north", 1, 0, -45, {0, 100, 0}},
        {"dip per row", 2, 180, -45, {0, -100, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = std::string("Case ") + c.what;
        Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", name);
        Polyline_Options(0, 100, 0, 0, c.dip_type);
        Write_Opt_Double(nullptr, "FAULTS", "CONSTANT_DIP_AZIMUTH", c.azimuth);
        Write_Opt_Double(nullptr, "FAULTS", "CONSTANT_DIP_ANGLE", c.dip);
        TSuperGrid sheet;
        Sheet(sheet, {{0, 0, 0, 0, c.azimuth, c.dip}, {10, 0, 0, 0, c.azimuth, c.dip}});
        ASSERT_TRUE(Run(872, &sheet)) << log.Joined();
        const xyz_type l1{c.lower0.X + 10, c.lower0.Y, c.lower0.Z};
        Expect_Triangles(Triangles(name), {{{0, 0, 100}, c.lower0, l1}, {l1, {10, 0, 100}, {0, 0, 100}}});
    }

    // Towards a focal point 100 below and 100 east of the first vertex: down at 45 degrees.
    Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", "Conical");
    Polyline_Options(1, 0, 1, 0, 3);
    Write_Opt_Double(nullptr, "FAULTS", "CONICAL_X", 100);
    Write_Opt_Double(nullptr, "FAULTS", "CONICAL_Y", 0);
    Write_Opt_Double(nullptr, "FAULTS", "CONICAL_Z", 0);
    TSuperGrid sheet;
    // Heights from the columns; the second vertex lies level with the focal point.
    Sheet(sheet, {{0, 0, 100, 50}, {0, 50, 0, -20}});
    ASSERT_TRUE(Run(872, &sheet)) << log.Joined();
    Expect_Triangles(Triangles("Conical"),
                     {{{0, 0, 100}, {50, 0, 50}, {0, 50, 0}}, {{0, 50, 0}, {0, 50, 0}, {0, 0, 100}}});
    EXPECT_TRUE(Logged("Warning: 1 lower fault points could not be placed"));
}

TEST_F(Fault_Builder_Env, PolylineOntoGrids)
{
    // Lower surface z = x / 10 over 0 .. 40 in X and Y.
    std::vector<double> ramp;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) ramp.push_back(i);
    Write_Opt_String(nullptr, "FAULTS", "Z_MIN_GRID_NAME", Save_Grid("ramp.VnGrd", 5, 5, ramp));
    Polyline_Options(0, 100, 2, 0, 0);
    TSuperGrid sheet;
    // The third vertex lies outside the lower grid: its lower point stays the upper point.
    Sheet(sheet, {{15, 5}, {25, 5}, {60, 5}});
    ASSERT_TRUE(Run(872, &sheet)) << log.Joined();
    const TFault_Triangle_List t = Triangles();
    ASSERT_EQ(t.size(), 4u);
    Expect_Triangles({t[0], t[2]},
                     {{{15, 5, 100}, {15, 5, 1.5}, {25, 5, 2.5}}, {{25, 5, 100}, {25, 5, 2.5}, {60, 5, 100}}});
    EXPECT_TRUE(Logged("Warning: 1 lower fault points could not be placed"));

    // An upper grid with a null node: the vertex under it is left out, never stored at -1e27.
    log.lines.clear();
    Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", "Upper");
    const std::string upper = Save_Grid("upper.VnGrd", 3, 2, {50, 50, Null, Null, 70, 70});
    Write_Opt_String(nullptr, "FAULTS", "Z_MAX_GRID_NAME", upper);
    Polyline_Options(2, 0, 0, -10, 0);
    TSuperGrid three;
    Sheet(three, {{0, 0}, {9, 0}, {21, 0}});
    ASSERT_TRUE(Run(872, &three)) << log.Joined();
    Expect_Triangles(Triangles("Upper"),
                     {{{0, 0, 50}, {0, 0, -10}, {21, 0, -10}}, {{21, 0, -10}, {21, 0, 70}, {0, 0, 50}}});
    EXPECT_TRUE(Logged("Warning: 1 polyline vertices lie under null nodes of the upper fault grid"));
    EXPECT_EQ(Sql_Count("SELECT COUNT(*) FROM FaultTriangle WHERE MIN(Z1, Z2, Z3) < -1e20;"), 0);
}

TEST_F(Fault_Builder_Env, PolylineFailuresLeaveNoFault)
{
    Polyline_Options(2, 0, 0, 0, 0);
    Write_Opt_String(nullptr, "FAULTS", "Z_MAX_GRID_NAME", tmp.file("missing.VnGrd"));
    TSuperGrid sheet;
    Sheet(sheet, {{0, 0}, {10, 0}});
    EXPECT_FALSE(Run(872, &sheet));
    EXPECT_TRUE(Logged("Error: Unable to load upper fault grid " + tmp.file("missing.VnGrd") + "."));

    Polyline_Options(0, 10, 0, 0, 0);
    TSuperGrid one;
    Sheet(one, {{0, 0}});
    EXPECT_FALSE(Run(872, &one));
    EXPECT_EQ(Sql_Count("SELECT COUNT(*) FROM Fault;"), 0);
    // The run always makes a 3D fault.
    EXPECT_FALSE(Read_Opt_Bool("SCRATCH", "TWO_DIMENSIONAL", true));
}

// The bisection onto a surface lands on the crossing; lines that miss leave the start point.
TEST(Dip_Line, ReachesTheSurfaceOrLeavesTheStartPoint)
{
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 11, 0, 10, 11);
    for (int i = 0; i < 11; ++i)
        for (int j = 0; j < 11; ++j) g.Save_Node(i, j, 0);
    g.Save_Node(10, 10, Fault_Builder_Env::Null);
    double x = 0, y = 0, z = 0;
    // Down 30 degrees from 10 above: the surface lies 20 along the line.
    ASSERT_TRUE(Dip_Line_To_Grid(5, 5, 10, 90 * Deg_To_Rad, -30 * Deg_To_Rad, g, x, y, z));
    EXPECT_NEAR(x, 5 + 20 * std::cos(30 * Deg_To_Rad), 1e-5);
    EXPECT_NEAR(y, 5, 1e-9);
    EXPECT_NEAR(z, 0, 1e-5);
    struct TMiss {
        const char* what;
        double x, y, z, azimuth, dip;
    };
    const TMiss misses[] = {
        {"start below the surface", 5, 5, -1, 90, -30},
        {"rising line", 5, 5, 10, 90, 30},
        {"vertical outside the grid", 200, 5, 10, 0, -90},
        {"vertical onto a null cell", 95, 95, 10, 0, -90},
    };
    for (const TMiss& m : misses) {
        EXPECT_FALSE(Dip_Line_To_Grid(m.x, m.y, m.z, m.azimuth * Deg_To_Rad, m.dip * Deg_To_Rad, g, x, y, z)) << m.what;
        EXPECT_TRUE(x == m.x && y == m.y && z == m.z) << m.what;
    }
    EXPECT_FALSE(Dip_Line_To_Elevation(1, 2, 3, 0, 0, -10, x, y, z));
    EXPECT_TRUE(x == 1 && y == 2 && z == 3);
}
