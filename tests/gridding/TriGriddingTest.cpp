/*
 * Checks gridding by triangulation, from the added edge points through the interpolation of
 * triangles to the finished grid. Points feed Triangulate_And_Grid, which builds the network and
 * fills a lattice set up beforehand; Add_Edge_Points and Interpolate_Triangulation are also called
 * directly, so that their results can be worked out by hand. Settings from Open_Project choose the
 * value off the network and whether edge points are added. The last test compares the whole grid
 * with one made by gdal_grid from the same points.
 */
#include "gridding/Tri_Gridding.h"

#include "Model_Test_Support.h"
#include "datasheet/Particle_Core.h"
#include "gridding/VN_Grid.h"
#include "tests/settings/Settings_Env.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

namespace {

// Numbers the points from 1, so their IDs cannot be confused with the -1 that marks added edge
// points.
TParticles Points(const std::vector<std::array<double, 3>>& xyz)
{
    TParticles p;
    p.Initialize(XYZ_Particles);
    int id = 0;
    for (const auto& q : xyz) p.Add_XYZ(++id, q[0], q[1], q[2]);
    p.Finalize(0, false, true, "");
    return p;
}

class TriGridding : public Settings_Env {
protected:
    TRecording_Logger log;
};

void Lattice(TVN_Grid& g, double x0, double y0, double sp, int nx, int ny)
{
    g.Set_Dimensions_And_Allocate_Grid_Memory(x0, sp, nx, y0, sp, ny);
}

}  // namespace

TEST_F(TriGridding, EdgePointsOfASquare)
{
    Open_Project("");
    TParticles p = Points({{0, 0, 1}, {0, 4, 2}, {4, 4, 3}, {4, 0, 4}});
    ASSERT_TRUE(Add_Edge_Points(p));
    // The four corners of the extent coincide with data points: 12 edge points.
    ASSERT_EQ(p.Population, 16);
    // Edge points are appended, so the data keep indices 0 to 3. Quarter steps give three inner
    // positions on each of four sides, 12 in all.
    for (int i = 4; i < 16; ++i) EXPECT_EQ(p.ID.Dat[static_cast<std::size_t>(i)], -1);
    // Position (0, 0.25) = (0, 1): the four points by inverse distance (exponent 1).
    const double d[4] = {1, 3, 5, std::sqrt(17.0)};
    const double z[4] = {1, 2, 3, 4};
    double s1 = 0, s2 = 0;
    for (int k = 0; k < 4; ++k) s1 += z[k] / d[k], s2 += 1 / d[k];
    EXPECT_DOUBLE_EQ(p.X3.Dat[4], 0);
    EXPECT_DOUBLE_EQ(p.Y3.Dat[4], 1);
    EXPECT_NEAR(p.Z3.Dat[4], s1 / s2, 1e-12);
    EXPECT_TRUE(log.Has("Interpolating edge points (initial population = 4) ..."));
    EXPECT_TRUE(log.Has("Adding interpolated edge points..."));
}

TEST_F(TriGridding, DefaultValueOffTheNetworkAndMetadata)
{
    struct TCase {
        std::string ini;
        double outside;
        std::string z_line;
    };
    const TCase cases[] = {{"[TRIGRID]\nDEFAULT_Z_IS_NULL=1\n", No_Data_Value, "    Default Z: -1e27"},
                           {"[TRIGRID]\nDEFAULT_Z=5\n", 5, "    Default Z: 5"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.ini);
        Open_Project(c.ini);
        // A plane z = 2x + 3y + 1 over a triangle covering the lower-left half of the lattice.
        TParticles p = Points({{0, 0, 1}, {10, 0, 21}, {0, 10, 31}});
        TVN_Grid g;
        Lattice(g, 0, 0, 1, 11, 11);
        ASSERT_TRUE(Triangulate_And_Grid(g, p, false));
        EXPECT_EQ(p.Population, 3);  // no edge points
        for (int x = 0; x <= 10; ++x)
            for (int y = 0; y <= 10; ++y) {
                // Nodes on the long side, where x + y = 10, count as inside the triangle. Those
                // beyond it are compared exactly, since the default is stored and not computed.
                if (x + y <= 10)
                    EXPECT_NEAR(g.Node(x, y), 2 * x + 3 * y + 1, 1e-9) << x << "," << y;
                else
                    EXPECT_EQ(g.Node(x, y), c.outside) << x << "," << y;
            }
        ASSERT_GE(g.MetaData.size(), 3u);
        EXPECT_EQ(g.MetaData[0], "Method: Triangualtion");
        EXPECT_EQ(g.MetaData[1], "  No Interpolation of Edge Nodes");
        // Fifteen characters cover the label up to the space after its colon; the value itself is
        // checked through the nodes.
        EXPECT_EQ(g.MetaData[2].substr(0, 15), c.z_line.substr(0, 15));
        // The upper limit is 11 * 1 = 11, one spacing past the last node at x = 10.
        EXPECT_DOUBLE_EQ(g.X_Max, 11);
    }
}

TEST_F(TriGridding, EdgeInterpolationFillsEveryNode)
{
    Open_Project("[TRIGRID]\nADD_EDGE_POINTS=1\n");
    TParticles p = Points({{2, 2, 5}, {8, 2, 6}, {5, 8, 7}, {5, 4, 9}});
    TVN_Grid g;
    // The lattice runs from -2 to 12 while the data stay within 2 to 8, so its outer nodes lie
    // well outside the triangles of the four data points.
    Lattice(g, -2, -2, 1, 15, 15);
    ASSERT_TRUE(Triangulate_And_Grid(g, p, false));
    EXPECT_EQ(g.MetaData[1], "  Interpolate Edge Nodes");
    EXPECT_GT(p.Population, 4);
    for (int x = 0; x < 15; ++x)
        for (int y = 0; y < 15; ++y) EXPECT_FALSE(TVN_Grid::Is_Null(g.Node(x, y))) << x << "," << y;
}

// Triangles across a fault are left out; their nodes are then filled from the corners with
// distances across the fault lengthened, and a node on a corner takes the corner's value.
TEST_F(TriGridding, FaultedTrianglesAndCornerFill)
{
    Open_Project("");
    // One triangle with corners (0, 0), (4, 0) and (0, 4) and values 10, 20 and 30; the fourth
    // number of each corner is 0.
    TTriangle_Type_List tin{{0, 0, 10, 0, 4, 0, 20, 0, 0, 4, 30, 0}};
    TVN_Grid g;
    Lattice(g, 0, 0, 1, 5, 5);
    g.Fault_Segments.push_back(TTriSegment{1, {1, -1, 0}, {1, 5, 0}});  // crosses edge 1-2
    ASSERT_TRUE(Interpolate_Triangulation(g, tin, true, 0, true));
    EXPECT_DOUBLE_EQ(g.Node(0, 0), 10);  // on a corner
    EXPECT_DOUBLE_EQ(g.Node(4, 0), 20);
    // Node (2, 0) lies across the fault from corners 1 and 3: their weight is 1/100.
    const double c1 = 4 * 100, c2 = 4, c3 = (4 + 16) * 100;
    EXPECT_NEAR(g.Node(2, 0), (10 / c1 + 20 / c2 + 30 / c3) / (1 / c1 + 1 / c2 + 1 / c3), 1e-9);

    TVN_Grid h;  // unfaulted: the plane
    Lattice(h, 0, 0, 1, 5, 5);
    ASSERT_TRUE(Interpolate_Triangulation(h, tin, false, -7, false));
    EXPECT_NEAR(h.Node(2, 0), 15, 1e-12);
    // Node (4, 4) is outside the triangle and takes the default passed in.
    EXPECT_EQ(h.Node(4, 4), -7);
}

// Inside the hull the grid equals gdal_grid's linear interpolation of the same points.
TEST_F(TriGridding, SameAsGdalGridLinear)
{
    Open_Project("[TRIGRID]\nDEFAULT_Z_IS_NULL=1\n");
    // The fixed seed makes the point set repeatable from run to run.
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(0, 100);
    std::vector<std::array<double, 3>> xyz;
    for (int i = 0; i < 300; ++i) {
        const double x = u(rng), y = u(rng);
        xyz.push_back({x, y, std::sin(x / 9) * 30 + std::cos(y / 13) * 20 + x * 0.1});
    }
    {
        std::ofstream f(tmp.file("pts.csv"));
        // Seventeen significant digits carry a double through text unchanged, so gdal_grid sees
        // the same coordinates as the grid under test.
        f.precision(17);
        f << "x,y,z\n";
        for (const auto& q : xyz) f << q[0] << ',' << q[1] << ',' << q[2] << '\n';
    }
    // The VRT tells the reader which CSV columns hold the coordinates, as plain CSV has no
    // geometry.
    Write_Bytes(tmp.file("pts.vrt"),
                "<OGRVRTDataSource><OGRVRTLayer name=\"pts\"><SrcDataSource>" + tmp.file("pts.csv") +
                    "</SrcDataSource><GeometryType>wkbPoint25D</GeometryType>"
                    "<GeometryField encoding=\"PointFromColumns\" x=\"x\" y=\"y\" z=\"z\"/>"
                    "</OGRVRTLayer></OGRVRTDataSource>");
    const int nx = 41, ny = 37;
    const double x0 = 1.25, y0 = 2.5, sp = 2.4;
    TProcess_Options o;
    o.Log_File = tmp.file("gdal.log");
    o.Timeout_Ms = 60000;
    auto num = [](double v) {
        std::ostringstream s;
        s.precision(17);
        s << v;
        return s.str();
    };
    // gdal_grid takes the outer cell edges and interpolates at cell centres, so the extent is half
    // a spacing wider than the nodes on each side. In x it runs from 1.25 - 1.2 = 0.05 to 1.25 +
    // 40.5 * 2.4 = 98.45, and 98.4 / 41 = 2.4 puts the centres on the nodes. With radius 0, cells
    // outside the hull get the nodata value.
    const TProcess_Outcome r = Run_Process_Args(
        "gdal_grid", {"-q", "-l", "pts", "-a", "linear:radius=0:nodata=-9999", "-ot", "Float64", "-of", "GTiff",
                      "-txe", num(x0 - sp / 2), num(x0 + (nx - 0.5) * sp), "-tye", num(y0 - sp / 2),
                      num(y0 + (ny - 0.5) * sp), "-outsize", std::to_string(nx), std::to_string(ny),
                      tmp.file("pts.vrt"), tmp.file("out.tif")},
        o);
    REQUIRE_OUTSIDE(r.Started, "gdal_grid", "gdal-bin");
    ASSERT_TRUE(r.Finished && r.Exit_Code == 0) << Read_Bytes(tmp.file("gdal.log"));
    const TProcess_Outcome t =
        Run_Process_Args("gdal_translate", {"-q", "-of", "XYZ", tmp.file("out.tif"), tmp.file("out.xyz")}, o);
    ASSERT_TRUE(t.Finished && t.Exit_Code == 0) << Read_Bytes(tmp.file("gdal.log"));

    TParticles p = Points(xyz);
    TVN_Grid g;
    Lattice(g, x0, y0, sp, nx, ny);
    ASSERT_TRUE(Triangulate_And_Grid(g, p, false));

    std::ifstream in(tmp.file("out.xyz"));
    double x = 0, y = 0, z = 0;
    int compared = 0, outside = 0;
    while (in >> x >> y >> z) {
        // Indices are recovered from the coordinates, so the row order of the XYZ file does not
        // matter, and rounding absorbs small differences in the printed numbers.
        const int i = static_cast<int>(std::lround((x - x0) / sp)), j = static_cast<int>(std::lround((y - y0) / sp));
        ASSERT_TRUE(g.Inside(i, j));
        // The sampled function stays within about -50 to 60, so -9999 cannot be an interpolated
        // value.
        if (z == -9999) {
            EXPECT_TRUE(TVN_Grid::Is_Null(g.Node(i, j))) << i << "," << j;
            ++outside;
            continue;
        }
        // gdal_grid interpolates in single precision: 1e-5 of the value range.
        EXPECT_NEAR(g.Node(i, j), z, 1e-3) << i << "," << j;
        ++compared;
    }
    // All 41 * 37 = 1517 nodes must have been read, and more than 758 compared by value, so that a
    // mostly empty result cannot pass.
    EXPECT_EQ(compared + outside, nx * ny);
    EXPECT_GT(compared, nx * ny / 2);
}
