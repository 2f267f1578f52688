/*
 * Checks the slope, aspect and second-derivative grids worked out from tilted planes, where each
 * node has the same known answer. The expected values come from arithmetic for a simple ramp, and
 * from gdaldem and numpy for a plane on oblong cells. The same calculation is tested in memory,
 * where the results come back through three owning pointers, and from file to file.
 */
#include "modelling/Slope_Grids.h"

#include "gridding/Grid_Export_Writers.h"
#include "gridding/VN_Grid.h"
#include "tests/common/Outside_Tools.h"
#include "tests/gridding/Model_Test_Support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <numbers>

namespace {

// A plane rising one unit per unit of X.
TVN_Grid Ramp()
{
    TVN_Grid g;
    // For each axis the arguments are the origin, the spacing and the number of nodes, giving 6 by
    // 5 nodes one unit apart.
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 6, 0, 1, 5);
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 5; ++y) g.Save_Node(x, y, x);
    return g;
}

}  // namespace

TEST(Slope_Aspect, APlaneHasOneSlopeInEachUnitOneDirectionAndNoCurvature)
{
    TRecording_Logger log;
    // A rise of 1 per unit is 45 degrees, 100 percent or pi / 4 radians; the unit numbers 0, 1 and
    // 2 choose between them.
    const struct {
        int units;
        double slope;
    } cases[] = {{0, 45}, {1, 100}, {2, std::numbers::pi / 4}};
    for (const auto& c : cases) {
        TVN_Grid g = Ramp();
        std::unique_ptr<TVN_Grid> slope, aspect, deriv;
        ASSERT_TRUE(Slope_Aspect_Grids(g, false, false, 0, 0, c.units, slope, aspect, deriv, true, true, true));
        ASSERT_TRUE(slope && aspect && deriv);
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 5; ++y) {
                EXPECT_NEAR(slope->Node(x, y), c.slope, 1e-9) << x << "," << y;
                // The ramp rises to the east, so it falls to the west, which is 270 degrees
                // clockwise from north. Aspect is in degrees whatever unit the slope has.
                EXPECT_NEAR(aspect->Node(x, y), 270, 1e-9);
                EXPECT_NEAR(deriv->Node(x, y), 0, 1e-12);
            }
    }
    EXPECT_TRUE(log.Has("Computing slope, aspect, and second-derivative..."));
}

TEST(Slope_Aspect, OnlyTheRequestedGridsAndTheSlopeForTheDerivative)
{
    TVN_Grid g = Ramp();
    std::unique_ptr<TVN_Grid> slope, aspect, deriv;
    // The last three flags ask for slope, aspect and derivative. Only the derivative is wanted,
    // yet the slope comes back too, because the derivative is made from it.
    ASSERT_TRUE(Slope_Aspect_Grids(g, false, false, 0, 0, 0, slope, aspect, deriv, false, false, true));
    EXPECT_TRUE(slope);
    EXPECT_FALSE(aspect);
    EXPECT_TRUE(deriv);

    // Nulls make no plane: their slope stays null.
    g.Save_Node(2, 2, -1e27);
    ASSERT_TRUE(Slope_Aspect_Grids(g, false, false, 0, 0, 0, slope, aspect, deriv, true, false, false));
    EXPECT_EQ(slope->Node(2, 2), -1e27);
    // The pointer still held the derivative of the call before, so the function must empty the
    // results that were not asked for.
    EXPECT_FALSE(deriv);
}

TEST(Slope_Aspect, NormalizingWorksOnACopy)
{
    TVN_Grid g = Ramp();
    std::unique_ptr<TVN_Grid> slope, aspect, deriv;
    // Normalizing to 0 .. 50 stretches the ramp's 0 .. 5 tenfold, and the arctangent of 10 is
    // 84.289 degrees.
    ASSERT_TRUE(Slope_Aspect_Grids(g, true, false, 0, 50, 0, slope, aspect, deriv, true, false, false));
    EXPECT_EQ(g.Node(5, 0), 5);                      // the input is untouched
    EXPECT_NEAR(slope->Node(0, 0), 84.289, 1e-3);    // rises 10 per unit now
}

TEST(Slope_Aspect, FromFileToFiles)
{
    TRecording_Logger log;
    TempFolder tmp;
    TVN_Grid g = Ramp();
    ASSERT_TRUE(g.Save(tmp.file("in.VnGrd"), false));
    // Each flag is followed by the path of its grid; the derivative is off, so its path stays
    // empty. The final 1 asks for percent, hence the 100 below.
    EXPECT_TRUE(Slope_Aspect_Grid_Files(tmp.file("in.VnGrd"), false, false, 0, 0, true, tmp.file("slope.VnGrd"), true,
                                        tmp.file("aspect.VnGrd"), false, "", 1));
    TVN_Grid slope, aspect;
    ASSERT_TRUE(slope.Load(tmp.file("slope.VnGrd"), "", false));
    ASSERT_TRUE(aspect.Load(tmp.file("aspect.VnGrd"), "", false));
    EXPECT_NEAR(slope.Node(3, 3), 100, 1e-9);
    EXPECT_NEAR(aspect.Node(3, 3), 270, 1e-9);
    // An input that cannot be loaded gives false, and no output file may be left behind.
    EXPECT_FALSE(Slope_Aspect_Grid_Files(tmp.file("none.VnGrd"), false, false, 0, 0, true, tmp.file("x.VnGrd"), false,
                                         "", false, "", 0));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("x.VnGrd")));
}

// A plane tilted in X and Y on cells 10 wide and 25 high: the slope of every inner node against
// gdaldem on the same grid as GeoTIFF, and slope and aspect against numpy's gradient with the two
// spacings (gdaldem's aspect treats every cell as square, so it is no reference here).
TEST(Slope_Aspect, APlaneOnCellsThatAreNotSquareMatchesGdaldemAndNumpy)
{
    REQUIRE_TOOL("gdaldem", "gdal-bin");
    REQUIRE_PYTHON_MODULES({"osgeo.gdal", "numpy"}, "python3-gdal");
    TRecording_Logger log;
    TempFolder tmp;
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(100, 10, 7, 200, 25, 6);
    // With slopes of 0.3 and -0.2, the plane is inclined by the arctangent of 0.3606, about 19.83
    // degrees, and falls towards about 303.7 degrees. Mixing up the spacings of 10 and 25 would
    // change both.
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 6; ++y) g.Save_Node(x, y, 0.3 * g.X_Global(x) - 0.2 * g.Y_Global(y) + 5);
    ASSERT_TRUE(Write_GeoTiff_Grid(g, tmp.file("g.tif")));
    ASSERT_EQ(std::system(("gdaldem slope -q '" + tmp.file("g.tif") + "' '" + tmp.file("s.tif") + "'").c_str()), 0);
    // The stream is a temporary and closes at the end of this statement, so the script is complete
    // on disk before Python runs it. The script passes numpy the signed row step and the column
    // step, skips nodata cells, and writes each cell's centre with the three reference values.
    std::ofstream(tmp.file("dump.py")) << R"(import sys, math
import numpy
from osgeo import gdal
z, s = gdal.Open(sys.argv[1]), gdal.Open(sys.argv[2])
gt = z.GetGeoTransform()
zv, sv = z.ReadAsArray().astype(float), s.ReadAsArray()
dz_dy, dz_dx = numpy.gradient(zv, gt[5], gt[1])
nodata = s.GetRasterBand(1).GetNoDataValue()
out = open(sys.argv[3], 'w')
for j in range(sv.shape[0]):
    for i in range(sv.shape[1]):
        if nodata is not None and sv[j, i] == nodata: continue
        slope = math.degrees(math.atan(math.hypot(dz_dx[j, i], dz_dy[j, i])))
        aspect = math.degrees(math.atan2(-dz_dx[j, i], -dz_dy[j, i])) % 360
        out.write('%.12g %.12g %.17g %.17g %.17g\n' % (gt[0] + (i + 0.5) * gt[1], gt[3] + (j + 0.5) * gt[5], sv[j, i], slope, aspect))
)";
    ASSERT_EQ(std::system((std::string(VN_PYTHON3) + " '" + tmp.file("dump.py") + "' '" + tmp.file("g.tif") + "' '" +
                           tmp.file("s.tif") + "' '" + tmp.file("sa.txt") + "'")
                              .c_str()),
              0);
    std::unique_ptr<TVN_Grid> slope, aspect, deriv;
    ASSERT_TRUE(Slope_Aspect_Grids(g, false, false, 0, 0, 0, slope, aspect, deriv, true, true, false));
    // The raster's row order need not match the grid's, so nodes are found by their coordinates.
    // Rounding absorbs small differences in the text, and nodes 10 and 25 apart cannot fall on the
    // same key.
    std::map<std::pair<long, long>, std::pair<int, int>> node;
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 6; ++y) node[{std::lround(g.X_Global(x)), std::lround(g.Y_Global(y))}] = {x, y};
    std::ifstream in(tmp.file("sa.txt"));
    int compared = 0;
    // The loop ends at the first line that cannot be read in full, and counts the lines compared.
    for (double x, y, gdal_slope, np_slope, np_aspect; in >> x >> y >> gdal_slope >> np_slope >> np_aspect; ++compared) {
        const auto it = node.find({std::lround(x), std::lround(y)});
        ASSERT_NE(it, node.end()) << x << "," << y;
        const auto [i, j] = it->second;
        // The tolerance is wider than for numpy because gdaldem writes its slopes in single
        // precision.
        EXPECT_NEAR(slope->Node(i, j), gdal_slope, 1e-4) << x << "," << y;
        EXPECT_NEAR(slope->Node(i, j), np_slope, 1e-9) << x << "," << y;
        EXPECT_NEAR(aspect->Node(i, j), np_aspect, 1e-9) << x << "," << y;
    }
    // gdaldem leaves the edge nodes out; the inner 5 x 4 remain.
    EXPECT_EQ(compared, 20);
}
