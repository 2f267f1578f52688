// The solid tools on the example project after its lithology solid: Demo-Lith.VnMod reduced to
// grids (average and highest G value) exported as GeoTIFF, solid math over it and its normalized copy. Python reads
// the GeoTIFFs with GDAL and the solids from their files, and numpy recomputes every node and
// voxel from the input solid.

#include "commands/Playlist_Command_Line.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Takes the input solid, the average and highest GeoTIFFs, the math result and the normalized
// solid, in that order. Solids are shaped Z, Y, X, so reducing over axis 0 collapses each vertical
// column to one grid node. The GeoTIFF rows are flipped because the solid starts at its lowest Y.
// A column with no valid voxel has no average, hence the silenced division; such a node must be
// null in the grid and is left out of the difference.
const char* Check = R"(
import base64, json, sys
import xml.etree.ElementTree as ET
import numpy as np
from osgeo import gdal
def solid(name):
    root = ET.parse(name).getroot()
    d = root.find('DIMENSIONS')
    nx, ny, nz = (int(d.find(k).text) for k in ('X_NODES', 'Y_NODES', 'Z_NODES'))
    raw = b''.join(base64.b64decode(''.join(b.text.split())) for b in root.find('MODEL'))
    return np.frombuffer(raw[:4 * nx * ny * nz], '<f4').reshape(nz, ny, nx)
a = solid(sys.argv[1])
valid = a.astype(np.float64) > -9.99999e26
out = {'voxels': int(a.size), 'valid': int(valid.sum())}
with np.errstate(invalid='ignore', divide='ignore'):
    count = valid.sum(axis=0)
    av = np.where(valid, a.astype(np.float64), 0).sum(axis=0) / count
    hi = np.where(valid, a.astype(np.float64), -np.inf).max(axis=0)
for key, file, want in (('average', sys.argv[2], av), ('highest', sys.argv[3], hi)):
    t = gdal.Open(file).ReadAsArray()[::-1, :]
    null_t = t <= -9.99999e26
    same_nulls = bool(np.array_equal(null_t, count == 0))
    diff = float(np.max(np.abs(t[~null_t] - want[~null_t]))) if (~null_t).any() else 0.0
    out[key] = {'shape': list(t.shape), 'same_nulls': same_nulls, 'max_diff': diff}
# Solid math: (A x 2) + A with null results where A is null.
m = solid(sys.argv[4])
want = np.where(valid, (a.astype(np.float64) * 2 + a.astype(np.float64)).astype(np.float32), np.float32(-1e27))
out['math_equal'] = bool(np.array_equal(m, want))
# Normalize to 10 .. 20 over the valid voxels.
n = solid(sys.argv[5]).astype(np.float64)
lo, hi = a[valid].min(), a[valid].max()
want_n = np.where(valid, (10 + (a.astype(np.float64) - lo) / abs(hi - lo) * 10).astype(np.float32), np.float32(-1e27))
out['normalize_max_diff'] = float(np.max(np.abs(n[valid] - want_n[valid])))
out['normalize_same_nulls'] = bool(np.array_equal(n <= -9.99999e26, ~valid))
out['grid_shape'] = [int(a.shape[1]), int(a.shape[2])]
print(json.dumps(out))
)";

class Example_Solid_Tools : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"M2-solid.VnPlaylist"});
    }
};

TEST_F(Example_Solid_Tools, GridsAndSolidMathOfTheLithologySolidEqualNumpy)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    REQUIRE_PYTHON_MODULES({"osgeo.gdal"}, "python3-gdal");
    std::string text = Solid_Playlist_Head();
    ASSERT_FALSE(text.empty());
    // Conversion type 0 is checked as the average and 3 as the highest value. The type is also
    // part of the output names, so the second pass does not overwrite the first. The leading
    // std::string is needed for the + signs to join text, as two literals cannot be added.
    for (const char* type : {"0", "3"})
        text += std::string("\r\nEXECUTE: 1 SOLID2GRID_CMD Solid to grid\r\n") +
                "DEFINE: SOLID2GRID INPUT_SOLID Demo-Lith.VnMod\r\n"
                "DEFINE: SOLID2GRID OUTPUT_GRID Demo-Lith-" + type + ".VnGrd\r\n"
                "DEFINE: SOLID2GRID UPPER_CONSTRAINT 0\r\nDEFINE: SOLID2GRID LOWER_CONSTRAINT 0\r\n"
                "DEFINE: SOLID2GRID CONVERSION_TYPE " + type + "\r\n"
                "DEFINE: GENERAL CREATE_2D 0\r\nDEFINE: GENERAL CREATE_3D 0\r\n"
                "DEFINE: GRID_EXPORT EXPORT 1\r\nDEFINE: GRID_EXPORT EXPORT_CMD 1085\r\n"
                "DEFINE: GRID_2_GEOTIFF OUTPUT_FILE Demo-Lith-" + type + ".tif\r\n"
                "END: SOLID2GRID_CMD\r\n";
    // The operations apply in turn: the first multiplies by the constant 2, the second adds the
    // solid itself. A voxel of 3 becomes 6, then 9; in the other order it would be 12. A null
    // voxel is expected to stay null.
    text += "\r\nEXECUTE: 1 SOLIDMATH_CMD Solid math\r\n"
            "DEFINE: SOLIDMATH INPUT_FILE Demo-Lith.VnMod\r\nDEFINE: SOLIDMATH OUTPUT_FILE Demo-Math.VnMod\r\n"
            "DEFINE: SOLIDMATH NULL_LOGIC 0\r\n"
            "DEFINE: SOLIDMATH OP_01 1\r\nDEFINE: SOLIDMATH OPTYPE_01 5\r\nDEFINE: SOLIDMATH CONSTANT_01 2\r\n"
            "DEFINE: SOLIDMATH OP_02 1\r\nDEFINE: SOLIDMATH OPTYPE_02 1\r\n"
            "DEFINE: SOLIDMATH FILE_02 Demo-Lith.VnMod\r\n"
            "DEFINE: GENERAL CREATE_3D 0\r\n"
            "END: SOLIDMATH_CMD\r\n";
    // The lowest valid value must land on 10 and the highest on 20, with the rest in proportion:
    // for values from 1 to 3, a 2 becomes 15. Nulls take no part in the range and remain null.
    text += "\r\nEXECUTE: 1 SOLIDNORMALIZE_CMD Normalize\r\n"
            "DEFINE: SOLID_NORMALIZE INPUT_SOLID Demo-Lith.VnMod\r\n"
            "DEFINE: SOLID_NORMALIZE OUTPUT_SOLID Demo-Norm.VnMod\r\n"
            "DEFINE: SOLID_NORMALIZE MIN 10\r\nDEFINE: SOLID_NORMALIZE MAX 20\r\n"
            "END: SOLIDNORMALIZE_CMD\r\n";
    const std::string playlist = folder + "M2-solid-tools.VnPlaylist";
    std::ofstream(playlist, std::ios::binary) << text;
    // All steps go through one run, the solid first, since each later step reads Demo-Lith.VnMod
    // from the project folder.
    ASSERT_EQ(Run_Command_Line_Playlist(playlist), 0) << Logged();
    // Stops here with the file's name and the log, rather than letting the script fail on a file
    // it cannot open.
    for (const char* f : {"Demo-Lith-0.tif", "Demo-Lith-3.tif", "Demo-Math.VnMod", "Demo-Norm.VnMod"})
        ASSERT_TRUE(fs::exists(folder + f)) << f << "\n" << Logged();
    // The script reads these by position, so the order must match its sys.argv indexes: type 0 is
    // the average, type 3 the highest.
    const QJsonObject r = Python_Json(Check, {folder + "Demo-Lith.VnMod", folder + "Demo-Lith-0.tif",
                                              folder + "Demo-Lith-3.tif", folder + "Demo-Math.VnMod",
                                              folder + "Demo-Norm.VnMod"});
    EXPECT_GT(r["valid"].toInt(), 0);
    // Both kinds of voxel must be present, or the null comparisons below would prove nothing.
    EXPECT_LT(r["valid"].toInt(), r["voxels"].toInt()) << "the solid has null voxels above the ground";
    for (const char* key : {"average", "highest"}) {
        const QJsonObject g = r[key].toObject();
        // Both shapes are rows by columns, that is Y nodes by X nodes.
        EXPECT_EQ(g["shape"].toArray(), r["grid_shape"].toArray()) << key;
        EXPECT_TRUE(g["same_nulls"].toBool()) << key;
        EXPECT_LT(g["max_diff"].toDouble(), 1e-6) << key;
    }
    // Equality is exact here because the script computes in double and rounds once to single, as
    // the stored voxels are single floats.
    EXPECT_TRUE(r["math_equal"].toBool());
    EXPECT_TRUE(r["normalize_same_nulls"].toBool());
    // Normalizing divides, so the last bits may depend on the order of the arithmetic. Near 20
    // neighbouring single floats lie about 0.000002 apart, which makes this limit roughly five
    // such steps.
    EXPECT_LT(r["normalize_max_diff"].toDouble(), 1e-5);
}

}  // namespace
