// Slope-direction points of a grid: null handling, the stereonet line, and a plane's slope and
// aspect against gdaldem on the same grid as GeoTIFF.

#include "modelling/Grid_Directions.h"

#include "gridding/Grid_Export_Writers.h"
#include "gridding/VN_Grid.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/core/TempFolder.h"
#include "tests/gridding/Model_Test_Support.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <utility>

namespace {
// z = 0.3 x - 0.2 y + 5 on 7 x 6 nodes spaced 10 (gdaldem's aspect takes square cells).
TVN_Grid Plane()
{
    TVN_Grid g;
    // X runs from 100 to 160 in 7 columns and Y from 200 to 250 in 6 rows, 42 nodes in all.
    g.Set_Dimensions_And_Allocate_Grid_Memory(100, 10, 7, 200, 10, 6);
    // Heights come from global coordinates, so the gradient is (0.3, -0.2) at each node. That is a
    // slope of sqrt(0.13), about 36.06 %, facing downhill to the north-west at an azimuth of about
    // 303.69 degrees.
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 6; ++y) g.Save_Node(x, y, 0.3 * g.X_Global(x) - 0.2 * g.Y_Global(y) + 5);
    return g;
}
} // namespace

// The project is opened for each test because the stereonet output takes its line style from the
// project settings.
class Grid_Directions : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
    }
};

TEST_F(Grid_Directions, NullsLinesAndMissingFile)
{
    TRecording_Logger log;
    TempFolder tmp;
    TVN_Grid g = Plane();
    // One null among the 42 nodes, so the population tells whether it was dropped, kept or filled.
    g.Save_Node(3, 2, -1e27);
    ASSERT_TRUE(g.Save(tmp.file("g.VnGrd"), false));
    // Style, width 2 and colour 99 are stored before the conversion; the stereonet case must carry
    // them into its points.
    Write_Opt_LType(nullptr, "STEREO", "GREAT_CIRCLE_LTYPE", LType{psDash, 2, 99, 0});
    // Without filling, the null node is dropped (41 points) unless nulls are included (42). With
    // filling it takes the fill value 7 and counts as an ordinary node, so 42 points come out
    // although include_nulls is false.
    struct Case {
        bool fill, include_nulls, stereo;
        int population;
    } cases[] = {{false, false, false, 41}, {false, true, false, 42}, {true, false, true, 42}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.fill << k.include_nulls << k.stereo);
        TParticles p;
        ASSERT_TRUE(Grid_To_Direction_Particles(tmp.file("g.VnGrd"), k.fill, 7, k.include_nulls, k.stereo, p));
        EXPECT_EQ(p.Population, k.population);
        EXPECT_EQ(p.Color.Defined, k.stereo);
        EXPECT_EQ(p.Dip2.Title, "Second Derivative");
        // Column by column: the first points walk up the first column.
        EXPECT_EQ(p.X3.Dat[1], 100);
        EXPECT_EQ(p.Y3.Dat[1], 210);
        if (k.fill) {
            // Points run column by column with 6 rows each, so node (3, 2) has index 3 * 6 + 2 =
            // 20. It was the null node and now holds the fill value.
            EXPECT_EQ(p.Z3.Dat[3 * 6 + 2], 7);
            EXPECT_EQ(p.Color.Dat[0], 99);
            EXPECT_EQ(p.Thickness.Dat[0], 2);
            EXPECT_EQ(p.Style.Dat[0], psDash);
        }
    }
    EXPECT_TRUE(log.Has("Extracting stereonet data from grid model into memory stream ..."));
    EXPECT_TRUE(log.Has("Extracting data from grid model into memory stream ..."));

    TParticles p;
    // A missing input is reported by a false result and a logged message naming the path, not by
    // an exception.
    EXPECT_FALSE(Grid_To_Direction_Particles(tmp.file("none.VnGrd"), false, 0, false, false, p));
    EXPECT_NE(log.Joined().find("Input file (" + tmp.file("none.VnGrd") + ") does not exist."), std::string::npos)
        << log.Joined();
}

TEST_F(Grid_Directions, PlaneMatchesGdaldem)
{
    REQUIRE_TOOL("gdaldem", "gdal-bin");
    REQUIRE_PYTHON_MODULES({"osgeo.gdal"}, "python3-gdal");
    TRecording_Logger log;
    TempFolder tmp;
    TVN_Grid g = Plane();
    ASSERT_TRUE(g.Save(tmp.file("g.VnGrd"), false));
    ASSERT_TRUE(Write_GeoTiff_Grid(g, tmp.file("g.tif")));
    // The -p switch makes gdaldem give slope in per cent, the unit Dip1 is compared in; without it
    // the tool gives degrees. With && a failed slope run also fails the command as a whole.
    const std::string run = "gdaldem slope -p -q '" + tmp.file("g.tif") + "' '" + tmp.file("s.tif") +
                            "' && gdaldem aspect -q '" + tmp.file("g.tif") + "' '" + tmp.file("a.tif") + "'";
    ASSERT_EQ(std::system(run.c_str()), 0);
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // disk before Python starts. The script writes one line per valid cell: cell centre x and y,
    // slope, aspect. The half-cell shift turns raster corners into the node positions of the grid.
    std::ofstream(tmp.file("dump.py")) << R"(import sys
from osgeo import gdal
out = open(sys.argv[3], 'w')
s, a = gdal.Open(sys.argv[1]), gdal.Open(sys.argv[2])
gt = s.GetGeoTransform()
sv, av = s.ReadAsArray(), a.ReadAsArray()
nodata = s.GetRasterBand(1).GetNoDataValue()
for j in range(sv.shape[0]):
    for i in range(sv.shape[1]):
        if nodata is not None and sv[j, i] == nodata: continue
        out.write('%.12g %.12g %.17g %.17g\n' % (gt[0] + (i + 0.5) * gt[1], gt[3] + (j + 0.5) * gt[5], sv[j, i], av[j, i]))
)";
    ASSERT_EQ(std::system((std::string(VN_PYTHON3) + " '" + tmp.file("dump.py") + "' '" + tmp.file("s.tif") + "' '" +
                           tmp.file("a.tif") + "' '" + tmp.file("sa.txt") + "'")
                              .c_str()),
              0);
    TParticles p;
    ASSERT_TRUE(Grid_To_Direction_Particles(tmp.file("g.VnGrd"), false, 0, false, false, p));
    // Raster rows and grid columns run in different orders, so the points are matched by position.
    // Node coordinates are multiples of 10, which makes rounding to whole numbers a unique key.
    std::map<std::pair<long, long>, std::pair<double, double>> ours;
    for (int i = 0; i < p.Population; ++i)
        ours[{std::lround(p.X3.Dat[i]), std::lround(p.Y3.Dat[i])}] = {p.Dip1.Dat[i], p.Azi1.Dat[i]};
    std::ifstream in(tmp.file("sa.txt"));
    // Counting the matched lines keeps an empty or cut-off dump from passing with nothing
    // compared.
    int compared = 0;
    for (double x, y, slope, aspect; in >> x >> y >> slope >> aspect; ++compared) {
        const auto it = ours.find({std::lround(x), std::lround(y)});
        ASSERT_NE(it, ours.end()) << x << "," << y;
        EXPECT_NEAR(it->second.first, slope, 1e-4) << x << "," << y;
        EXPECT_NEAR(it->second.second, aspect, 1e-4) << x << "," << y;
    }
    // gdaldem leaves the edge nodes out; the inner 5 x 4 remain.
    EXPECT_EQ(compared, 20);
}
