// The lithology top and base grids of the example's lithology solid: after M2, Demo-Lith.VnMod
// gives the top of the highest and the base of the lowest Clay voxel of every column. Python
// reads the solid from its file and the grids through their GeoTIFF exports with GDAL.

#include "commands/Playlist_Command_Line.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Finds the highest and lowest Clay level in each column and moves half a spacing outwards,
// because the nodes are voxel centres. With Z_MIN 100, a spacing of 2 and Clay at levels 3 to 5,
// the top is 100 + 10 + 1 = 111 and the base 100 + 6 - 1 = 105, three voxels apart. Gaps between
// the two levels play no part. The GeoTIFF rows are flipped because they start in the north, while
// the solid's start in the south.
const char* Check = R"(
import base64, json, sys
import xml.etree.ElementTree as ET
import numpy as np
from osgeo import gdal
root = ET.parse(sys.argv[1]).getroot()
d = root.find('DIMENSIONS')
nx, ny, nz = (int(d.find(k).text) for k in ('X_NODES', 'Y_NODES', 'Z_NODES'))
z_min, dz = float(d.find('Z_MIN').text), float(d.find('Z_SPACING').text)
raw = b''.join(base64.b64decode(''.join(b.text.split())) for b in root.find('MODEL'))
a = np.frombuffer(raw[:4 * nx * ny * nz], '<f4').reshape(nz, ny, nx).astype(np.float64)
clay = np.abs(a - 2) < 1e-4
has = clay.any(axis=0)
k = np.arange(nz).reshape(nz, 1, 1)
top = np.where(clay, k, -1).max(axis=0)
base = np.where(clay, k, nz).min(axis=0)
want = {'top': z_min + top * dz + dz / 2, 'base': z_min + base * dz - dz / 2}
out = {'columns': int(has.size), 'with_clay': int(has.sum())}
grids = {}
for key, file in (('top', sys.argv[2]), ('base', sys.argv[3])):
    t = grids[key] = gdal.Open(file).ReadAsArray()[::-1, :].astype(np.float64)
    null_t = t <= -9.99999e26
    out[key] = {'shape_ok': list(t.shape) == [ny, nx], 'same_nulls': bool(np.array_equal(null_t, ~has)),
                'max_diff': float(np.max(np.abs(t[has] - want[key][has]))) if has.any() else 0.0}
# The layer has thickness and lies within the solid in every column that holds it.
out['top_above_base'] = bool(np.all(grids['top'][has] > grids['base'][has]))
out['within_solid'] = bool(np.all(grids['base'][has] >= z_min - dz / 2) and np.all(grids['top'][has] <= z_min + (nz - 0.5) * dz))
print(json.dumps(out))
)";

class Example_Lith_Surfaces : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"M2-solid.VnPlaylist"});
    }
};

// Both grids come from one run on one solid, which lets the script compare them with each other as
// well as with the voxels.
TEST_F(Example_Lith_Surfaces, TopAndBaseOfClayEqualTheSolidsColumns)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    REQUIRE_PYTHON_MODULES({"osgeo.gdal"}, "python3-gdal");
    std::string text = Solid_Playlist_Head();
    ASSERT_FALSE(text.empty());
    // The solid is read from its file and not modelled again, so both commands see the voxels
    // Python sees. The type and the output grid stand in each command's own section, and the
    // export follows the command because it reads the new grid.
    for (const auto& [cmd, section, grid] : {std::tuple{"LITHTOP_CMD", "LITH_TOP", "Clay-Top"},
                                             std::tuple{"LITHBASE_CMD", "LITH_BASE", "Clay-Base"}})
        text += std::string("\r\nEXECUTE: 1 ") + cmd + " Clay surface\r\n" +
                "DEFINE: LITHOMOD CREATE_NEW_SOLID 0\r\nDEFINE: LITHOMOD INPUT_SOLID Demo-Lith.VnMod\r\n"
                "DEFINE: " + section + " LITH_UNIT Clay\r\n"
                "DEFINE: " + section + " OUTPUT_GRID " + grid + ".VnGrd\r\n"
                "DEFINE: GENERAL CREATE_2D 0\r\nDEFINE: GENERAL CREATE_3D 0\r\n"
                "END: " + cmd + "\r\n"
                "\r\nEXECUTE: 1 GRID2GEOTIFF_CMD GeoTIFF\r\n"
                "DEFINE: GRID_EXPORT INPUT_GRID " + grid + ".VnGrd\r\n"
                "DEFINE: GRID_2_GEOTIFF OUTPUT_FILE " + grid + ".tif\r\n"
                "END: GRID2GEOTIFF_CMD\r\n";
    const std::string playlist = folder + "M2-lith-surfaces.VnPlaylist";
    std::ofstream(playlist, std::ios::binary) << text;
    ASSERT_EQ(Run_Command_Line_Playlist(playlist), 0) << Logged();
    // Reported here with the log, before the script tries to open the files.
    for (const char* f : {"Clay-Top.tif", "Clay-Base.tif"}) ASSERT_TRUE(fs::exists(folder + f)) << f << "\n" << Logged();
    // The order counts: the script takes the second argument as the top and the third as the base.
    const QJsonObject r =
        Python_Json(Check, {folder + "Demo-Lith.VnMod", folder + "Clay-Top.tif", folder + "Clay-Base.tif"});
    // With no Clay the checks on the columns that hold it would pass on an empty set, and the
    // largest difference would be reported as 0.
    EXPECT_GT(r["with_clay"].toInt(), 0);
    EXPECT_TRUE(r["top_above_base"].toBool());
    // The solid reaches half a spacing beyond its lowest and highest nodes, so Clay in an end
    // layer still lies within it.
    EXPECT_TRUE(r["within_solid"].toBool());
    for (const char* key : {"top", "base"}) {
        const QJsonObject g = r[key].toObject();
        EXPECT_TRUE(g["shape_ok"].toBool()) << key;
        // A grid has to be null in every column without Clay and nowhere else.
        EXPECT_TRUE(g["same_nulls"].toBool()) << key;
        // Leaves room for rounding only; a surface drawn through the voxel centres would be off by
        // half a spacing.
        EXPECT_LT(g["max_diff"].toDouble(), 1e-6) << key;
    }
}

}  // namespace
