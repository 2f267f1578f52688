// The lithology isopachs of the example's lithology solid through the playlist executor: after
// M2, Demo-Lith.VnMod gives for Clay the voxel count times the Z spacing per column (997, 0
// where Clay is absent) and the highest top minus the lowest base (441, null there), each with
// its map. Python reads the solid from its file and the grids through their GeoTIFF exports
// with GDAL. An unknown type fails.

#include "commands/Master_Compiler.h"
#include "commands/Playlist_Command_Line.h"
#include "modelling/Model_Checks.h"
#include "plot2d/Diagram.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>

namespace fs = std::filesystem;

namespace {

// Decodes the solid's base64 blocks into little-endian floats with X running fastest and Z
// slowest, and takes value 2 as Clay. With a spacing of 2 and Clay at levels 3, 4 and 7, the voxel
// grid expects 3 * 2 = 6 and the surface grid (7 - 3 + 1) * 2 = 10, as the gap counts only there.
// GeoTIFF rows start in the north, so they are flipped to the solid's order. Values at or below
// -9.99999e26 count as null.
const char* Check = R"(
import base64, json, sys
import xml.etree.ElementTree as ET
import numpy as np
from osgeo import gdal
root = ET.parse(sys.argv[1]).getroot()
d = root.find('DIMENSIONS')
nx, ny, nz = (int(d.find(k).text) for k in ('X_NODES', 'Y_NODES', 'Z_NODES'))
dz = float(d.find('Z_SPACING').text)
raw = b''.join(base64.b64decode(''.join(b.text.split())) for b in root.find('MODEL'))
a = np.frombuffer(raw[:4 * nx * ny * nz], '<f4').reshape(nz, ny, nx)
clay = a == np.float32(2)
has = clay.any(axis=0)
k = np.arange(nz).reshape(nz, 1, 1)
want = {'voxels': clay.sum(axis=0) * dz,
        'grids': (np.where(clay, k, -1).max(axis=0) - np.where(clay, k, nz).min(axis=0) + 1) * dz}
out = {'with_clay': int(has.sum())}
for key, file in (('voxels', sys.argv[2]), ('grids', sys.argv[3])):
    t = gdal.Open(file).ReadAsArray()[::-1, :].astype(np.float64)
    null_t = t <= -9.99999e26
    expected_nulls = ~has if key == 'grids' else np.zeros_like(has)
    out[key] = {'shape_ok': list(t.shape) == [ny, nx], 'same_nulls': bool(np.array_equal(null_t, expected_nulls)),
                'max_diff': float(np.max(np.abs(t[~null_t] - want[key][~null_t])))}
print(json.dumps(out))
)";

class Example_Lith_Isopach : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"M2-solid.VnPlaylist"});
    }
};

// The first half runs both isopachs through a playlist; the second calls the same commands
// directly with an unknown type and reuses the solid the playlist left in the folder.
TEST_F(Example_Lith_Isopach, ClayIsopachsFromVoxelsAndFromSurfaces)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    REQUIRE_PYTHON_MODULES({"osgeo.gdal"}, "python3-gdal");
    std::string text = Solid_Playlist_Head();
    ASSERT_FALSE(text.empty());
    // Each pass appends an isopach command and then the GeoTIFF export that reads its grid, so the
    // order of the two matters. Both isopachs read their input from LITH_ISOPACH_2D but keep the
    // diagram settings in a section of their own, and separate file names stop the second from
    // overwriting the first.
    for (const auto& [cmd, root, grid] : {std::tuple{"LITHISOPACH2D_CMD", "LITHISOPACH2D", "Clay-Voxels"},
                                          std::tuple{"LITHISO2DVB_CMD", "LITHISO2DVB", "Clay-Grids"}})
        text += std::string("\r\nEXECUTE: 1 ") + cmd + " Clay isopach\r\n" +
                "DEFINE: LITH_ISOPACH_2D INPUT_SOLID Demo-Lith.VnMod\r\n"
                "DEFINE: LITH_ISOPACH_2D LITH_UNIT Clay\r\n"
                "DEFINE: LITH_ISOPACH_2D OUTPUT_GRID " + grid + ".VnGrd\r\n"
                "DEFINE: MODPLOT INCLUDE_CONTOURS 1\r\nDEFINE: MODPLOT COLOR_SCHEME 0\r\n"
                "DEFINE: GENERAL CREATE_2D 1\r\nDEFINE: GENERAL CREATE_3D 0\r\n"
                "DEFINE: " + root + " OUTPUT_2D_SAVE 1\r\n"
                "DEFINE: " + root + " OUTPUT_2D_AUTOMATIC 0\r\n"
                "DEFINE: " + root + " OUTPUT_2D_FILE " + grid + ".Vn2D\r\n"
                "DEFINE: " + root + " OUTPUT_2D_DISPLAY 0\r\n"
                "DEFINE: " + root + " OUTPUT_2D_EXPORT 0\r\n"
                "END: " + cmd + "\r\n"
                "\r\nEXECUTE: 1 GRID2GEOTIFF_CMD GeoTIFF\r\n"
                "DEFINE: GRID_EXPORT INPUT_GRID " + grid + ".VnGrd\r\n"
                "DEFINE: GRID_2_GEOTIFF OUTPUT_FILE " + grid + ".tif\r\n"
                "END: GRID2GEOTIFF_CMD\r\n";
    const std::string playlist = folder + "M2-lith-isopach.VnPlaylist";
    // Binary mode keeps the CR LF line ends exactly as they were put together.
    std::ofstream(playlist, std::ios::binary) << text;
    ASSERT_EQ(Run_Command_Line_Playlist(playlist), 0) << Logged();
    // Checked before Python starts, so a missing export is reported with the program's log and not
    // as a script error.
    for (const char* f : {"Clay-Voxels.tif", "Clay-Grids.tif"}) ASSERT_TRUE(fs::exists(folder + f)) << f << "\n" << Logged();
    for (const char* f : {"Clay-Voxels.Vn2D", "Clay-Grids.Vn2D"}) {
        // A fresh document for each file, so the item count belongs to that map alone.
        Zb2D_Object map(zbMap);
        ASSERT_TRUE(Load_Diagram_Logged(&map, folder + f, "isopach map", nullptr)) << f << "\n" << Logged();
        EXPECT_GT(map.Count(), 0) << f;
    }
    // The script tells the grids apart by position only: the solid, then the voxel isopach, then
    // the surface isopach.
    const QJsonObject r =
        Python_Json(Check, {folder + "Demo-Lith.VnMod", folder + "Clay-Voxels.tif", folder + "Clay-Grids.tif"});
    // Without any Clay in the solid the comparison would prove very little.
    EXPECT_GT(r["with_clay"].toInt(), 0);
    for (const char* key : {"voxels", "grids"}) {
        const QJsonObject g = r[key].toObject();
        EXPECT_TRUE(g["shape_ok"].toBool()) << key;
        // The voxel isopach must have no nulls at all, since a column without Clay has thickness
        // 0; the surface isopach must be null in exactly those columns.
        EXPECT_TRUE(g["same_nulls"].toBool()) << key;
        EXPECT_LT(g["max_diff"].toDouble(), 1e-4) << key;
    }

    // A type the lithology table does not hold fails with its warning.
    Write_Opt_String(nullptr, "LITH_ISOPACH_2D", "INPUT_SOLID", folder + "Demo-Lith.VnMod");
    // Only the type name is wrong; the solid exists and the output path can be written, so the
    // failure comes from the lookup.
    Write_Opt_String(nullptr, "LITH_ISOPACH_2D", "LITH_UNIT", "Moonrock");
    Write_Opt_String(nullptr, "LITH_ISOPACH_2D", "OUTPUT_GRID", folder + "Moonrock.VnGrd");
    // 997 is the voxel isopach and 441 the surface isopach. Each gets its own compiler object, and
    // neither may leave a grid behind.
    for (int command : {997, 441}) {
        TMaster_Compiler run;
        run.Command = command;
        EXPECT_FALSE(run.Process()) << command;
        EXPECT_FALSE(fs::exists(folder + "Moonrock.VnGrd")) << command;
    }
    EXPECT_NE(Logged().find("Warning: The lithology type \"Moonrock\" is not in the lithology table."), std::string::npos);
}

}  // namespace
