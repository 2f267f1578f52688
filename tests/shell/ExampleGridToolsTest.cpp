// The grid tools on the example project's surface grid, run as the command line runs a playlist
// on a working copy of the example: after the first playlist has made Demo.VnGrd, grid math (a
// chain with a second grid and a logarithm), the minimum-area filter, the discharge grid and two
// resamplings onto a coarser lattice that reaches past the grid (weighted by 16 nodes, and by
// 8 sectors) each end in a GeoTIFF. Python reads every GeoTIFF with GDAL and recomputes each
// result in numpy and scipy from Demo.VnGrd's own GeoTIFF. The surfaces of the stratigraphic
// contacts and of a datasheet's grid list are written as scenes that xmllint accepts, with one
// group per unit of three contacts or more and per row.

#include "commands/Playlist_Command_Line.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Methods.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// argv: the GeoTIFFs of Demo, math, area, discharge, weighted and sector resampling, then a
// JSON object with the options and the coarse lattice. Grids are indexed [column, row].
const char* Check = R"(
import json, sys
import numpy as np
from osgeo import gdal
from scipy import ndimage
from scipy.spatial import cKDTree
NULL = -9.99999e26
def grid(name):
    ds = gdal.Open(name)
    return ds.ReadAsArray().astype(np.float64)[::-1, :].T.copy()
o = json.loads(sys.argv[7])
A = grid(sys.argv[1])
nx, ny = A.shape
x0, dx, y0, dy = o['x0'], o['dx'], o['y0'], o['dy']
valid = A > NULL
out = {'nodes': int(A.size), 'nulls': int((~valid).sum())}
def compare(key, got, want):
    gnull, wnull = got <= NULL, np.isnan(want)
    ok = got.shape == want.shape and bool(np.array_equal(gnull, wnull))
    diff = 0.0
    if ok and (~wnull).any():
        diff = float(np.max(np.abs(got[~gnull] - want[~wnull]) / np.maximum(1, np.abs(want[~wnull]))))
    out[key] = {'same_nulls': ok, 'max_rel_diff': diff, 'values': int((~wnull).sum())}

# Grid math: |A - c|, log10, + A (policy 0: the null where the logarithm has none).
with np.errstate(divide='ignore', invalid='ignore'):
    m = np.abs(A - o['c'])
    m = np.where(m > 0, np.log10(np.where(m > 0, m, 1)), np.nan)
    m = m + A
m[~valid] = np.nan
compare('math', grid(sys.argv[2]), m)

# Minimum area: 4-connected regions at or above the value, kept when their area reaches the
# minimum; everything else 0, null input nodes null.
labels, n = ndimage.label(valid & (A >= o['min_value']))
area = ndimage.sum(np.ones_like(A), labels, index=np.arange(1, n + 1)) * dx * dy
keep = np.zeros(n + 1, bool)
keep[1:] = area >= o['min_area']
want = np.where(keep[labels], A, 0.0)
want[~valid] = np.nan
compare('area', grid(sys.argv[3]), want)
out['regions'] = int(n)
out['kept'] = int(keep.sum())

# Discharge: interior nodes start one unit each and pass their count down the steepest of the
# eight neighbours (highest node first); border nodes are missing. Ties are counted, not drawn.
u = np.zeros(A.shape)
u[1:-1, 1:-1] = 1
ties = 0
for e, c, r in sorted(((A[c, r], c, r) for c in range(nx) for r in range(ny) if valid[c, r]), reverse=True):
    best, low, level = None, e, 0
    for a in range(c - 1, c + 2):
        for b in range(r - 1, r + 2):
            if (a, b) != (c, r) and 0 <= a < nx and 0 <= b < ny and valid[a, b]:
                if A[a, b] < low:
                    best, low, level = (a, b), A[a, b], 1
                elif A[a, b] == low:
                    level += 1
    ties += level > 1 or (best is None and level > 0)
    if best:
        u[best] += u[c, r]
want = u * dx * dy
want[0, :] = want[-1, :] = want[:, 0] = want[:, -1] = np.nan
compare('discharge', grid(sys.argv[4]), want)
out['ties'] = ties
out['flow_paths'] = int((u[1:-1, 1:-1] > 1).sum())

# The coarse lattice; nodes outside the input's extent (bounds included) are null.
L = o['lattice']
i, j = np.meshgrid(np.arange(L['nx']), np.arange(L['ny']), indexing='ij')
qx, qy = L['x0'] + i * L['dx'], L['y0'] + j * L['dy']
xmax, ymax = x0 + (nx - 1) * dx, y0 + (ny - 1) * dy
inside = (x0 <= qx) & (qx <= xmax) & (y0 <= qy) & (qy <= ymax)
ci, cj = np.meshgrid(np.arange(nx), np.arange(ny), indexing='ij')
px, py = (x0 + ci * dx).ravel(), (y0 + cj * dy).ravel()
pz = np.where(valid, A, np.nan).ravel()

# Weighted: the 16 nearest input nodes (nulls take a place) by inverse distance squared.
d, idx = cKDTree(np.column_stack([px, py])).query(np.column_stack([qx.ravel(), qy.ravel()]), k=17)
out['weighted_ties'] = int((np.abs(d[:, 15] - d[:, 16]) <= 1e-9 * d[:, 16]).reshape(qx.shape)[inside].sum())
d, idx = d[:, :16], idx[:, :16]
z = pz[idx]
w = np.where(np.isnan(z), 0, 1 / d ** 2)
ws = w.sum(1)
want = np.where(ws > 1e-12, (np.nan_to_num(z) * w).sum(1) / np.where(ws > 0, ws, 1), np.nan).reshape(qx.shape)
want[~inside] = np.nan
compare('weighted', grid(sys.argv[5]), want)

# Sectors: over the valid input nodes in column order, the nearest in each sector of whole
# degrees (360 is north), the first of equal distances; only where the nearest input node
# lies in the grid and is valid.
S = o['sectors']
width = 360 // S
vx, vy, vz = px[~np.isnan(pz)], py[~np.isnan(pz)], pz[~np.isnan(pz)]
want = np.full(qx.shape, np.nan)
boundary = 0
for a in range(L['nx']):
    for b in range(L['ny']):
        x, y = qx[a, b], qy[a, b]
        ix, iy = int(np.round((x - x0) / dx)), int(np.round((y - y0) / dy))
        if not (0 <= ix < nx and 0 <= iy < ny) or not valid[ix, iy]:
            continue
        e = (vx - x) ** 2 + (vy - y) ** 2
        if (np.abs(e) <= 1e-7).any():
            want[a, b] = vz[np.argmax(np.abs(e) <= 1e-7)]
            continue
        raw = np.degrees(np.arctan2(vx - x, vy - y)) % 360
        boundary += int((np.abs(raw - np.floor(raw) - 0.5) < 1e-9).sum())
        f = np.round(raw).astype(int) % 360
        s = f // width
        s[s >= S] = -1
        num = den = 0.0
        for k in range(S):
            members = np.nonzero(s == k)[0]
            if members.size:
                best = members[np.argmin(e[members])]
                num += vz[best] / e[best]
                den += 1 / e[best]
        if abs(den) > 1e-12:
            want[a, b] = num / den
compare('sectors', grid(sys.argv[6]), want)
out['sector_boundaries'] = boundary
out['outside'] = int((~inside).sum())
print(json.dumps(out))
)";

class Example_Grid_Tools : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"Surface_XYZ.VnDat", "M1-842.VnPlaylist", "Sand_Unit_Grids.VnDat", "Sand_Unit_Top.VnGrd",
                      "Sand_Unit_Base.VnGrd"});
    }
    static std::string Number(double v)
    {
        std::ostringstream s;
        s.precision(17);
        s << v;
        return s.str();
    }
    // The standalone GeoTIFF export of a grid.
    static std::string Export(const std::string& Grid, const std::string& Tif)
    {
        return "EXECUTE: 1 GRID2GEOTIFF_CMD GeoTIFF of " + Grid +
               "\r\n"
               "DEFINE: GRID_EXPORT INPUT_GRID " +
               Grid + "\r\nDEFINE: GRID_2_GEOTIFF OUTPUT_FILE " + Tif + "\r\nEND: GRID2GEOTIFF_CMD\r\n\r\n";
    }
    // The export step a grid tool runs after its result.
    static std::string Export_After(const std::string& Tif)
    {
        return "DEFINE: GRID_EXPORT EXPORT 1\r\nDEFINE: GRID_EXPORT EXPORT_CMD 1085\r\n"
               "DEFINE: GRID_2_GEOTIFF OUTPUT_FILE " +
               Tif + "\r\n";
    }
    static std::string Scene(const std::string& Root, const std::string& File)
    {
        return "DEFINE: GENERAL CREATE_3D 1\r\nDEFINE: GENERAL DISPLAY_3D 0\r\nDEFINE: " + Root +
               " OUTPUT_3D_SAVE 1\r\nDEFINE: " + Root + " OUTPUT_3D_AUTOMATIC 0\r\nDEFINE: " + Root +
               " OUTPUT_3D_FILE " + File + "\r\nDEFINE: " + Root + " OUTPUT_3D_DISPLAY 0\r\nDEFINE: " + Root +
               " OUTPUT_3D_EXPORT 0\r\n";
    }
    int Run_Playlist(const std::string& Name, const std::string& Text)
    {
        const std::string file = folder + Name;
        std::ofstream(file, std::ios::binary) << Text;
        return Run_Command_Line_Playlist(file);
    }
};

TEST_F(Example_Grid_Tools, ResultsOnTheSurfaceGridEqualNumpy)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    REQUIRE_PYTHON_MODULES({"osgeo.gdal"}, "python3-gdal");
    REQUIRE_PYTHON_MODULES({"scipy.ndimage", "scipy.spatial"}, "python3-scipy");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    ASSERT_EQ(Run_Command_Line_Playlist(folder + "M1-842.VnPlaylist"), 0) << Logged();
    std::unique_ptr<TVN_Grid> demo;
    ASSERT_TRUE(Load_Grid_File(folder + "Demo.VnGrd", demo)) << Logged();
    const TVN_Grid& g = *demo;
    ASSERT_GT(g.X_Nodes, 10);
    ASSERT_GT(g.Y_Nodes, 10);
    double lo = 1e300, hi = -1e300;
    for (int i = 0; i < g.X_Nodes; ++i)
        for (int j = 0; j < g.Y_Nodes; ++j)
            if (!TVN_Grid::Is_Null(g.Node(i, j))) lo = std::min(lo, g.Node(i, j)), hi = std::max(hi, g.Node(i, j));
    ASSERT_LT(lo, hi);
    // The math constant lies within the range, so |A - c| has small values whose logarithm is
    // negative; the area threshold splits the surface.
    const double c = lo + (hi - lo) * 0.37, min_value = lo + (hi - lo) * 0.6;
    const double min_area = (g.X_Max - g.X_Min) * (g.Y_Max - g.Y_Min) * 0.02;
    // A coarser lattice, shifted so that no output node is equally far from two input nodes,
    // starting a little west and south of the grid.
    const double ldx = g.X_Spacing * 1.7320508, ldy = g.Y_Spacing * 1.6180339;
    const double lx0 = g.X_Min - g.X_Spacing * 0.8314, ly0 = g.Y_Min - g.Y_Spacing * 0.5772;
    const int lnx = static_cast<int>((g.X_Max - lx0) / ldx) + 2, lny = static_cast<int>((g.Y_Max - ly0) / ldy) + 2;
    const int sectors = 8;

    std::string text = Export("Demo.VnGrd", "Demo.tif");
    text += "EXECUTE: 1 GRIDMATH_CMD Grid math\r\n"
            "DEFINE: GRIDMATH INPUT_FILE Demo.VnGrd\r\nDEFINE: GRIDMATH OUTPUT_FILE Demo-Math.VnGrd\r\n"
            "DEFINE: GRIDMATH NULL_LOGIC 0\r\n"
            "DEFINE: GRIDMATH OP_01 1\r\nDEFINE: GRIDMATH OPTYPE_01 2\r\nDEFINE: GRIDMATH CONSTANT_01 " +
            Number(c) +
            "\r\n"
            "DEFINE: GRIDMATH OP_02 0\r\nDEFINE: GRIDMATH OPTYPE_02 5\r\nDEFINE: GRIDMATH CONSTANT_02 1000\r\n"
            "DEFINE: GRIDMATH OP_03 1\r\nDEFINE: GRIDMATH OPTYPE_03 10\r\n"
            "DEFINE: GRIDMATH OP_04 1\r\nDEFINE: GRIDMATH OPTYPE_04 18\r\n"
            "DEFINE: GRIDMATH OP_05 1\r\nDEFINE: GRIDMATH OPTYPE_05 1\r\nDEFINE: GRIDMATH FILE_05 Demo.VnGrd\r\n"
            "DEFINE: GENERAL CREATE_2D 0\r\nDEFINE: GENERAL CREATE_3D 0\r\n"
            "END: GRIDMATH_CMD\r\n\r\n";
    text += Export("Demo-Math.VnGrd", "Demo-Math.tif");
    text += "EXECUTE: 1 GRIDMINAREA_CMD Small areas removed\r\n"
            "DEFINE: GRID_MIN_AREA_FILTER INPUT_GRID Demo.VnGrd\r\n"
            "DEFINE: GRID_MIN_AREA_FILTER OUTPUT_GRID Demo-Area.VnGrd\r\n"
            "DEFINE: GRID_MIN_AREA_FILTER MIN_VALUE " +
            Number(min_value) + "\r\nDEFINE: GRID_MIN_AREA_FILTER MIN_AREA " + Number(min_area) + "\r\n" +
            Export_After("Demo-Area.tif") + "END: GRIDMINAREA_CMD\r\n\r\n";
    text += "EXECUTE: 1 UPGRADIENTAREA_CMD Discharge grid\r\n"
            "DEFINE: FLOW INPUT_GRID Demo.VnGrd\r\nDEFINE: FLOW OUTPUT_GRID Demo-Flow.VnGrd\r\n"
            "END: UPGRADIENTAREA_CMD\r\n\r\n";
    text += Export("Demo-Flow.VnGrd", "Demo-Flow.tif");
    text += "EXECUTE: 1 SETDIMENSIONS_CMD Coarser lattice\r\n"
            "DEFINE: PLAYLIST X_MIN " +
            Number(lx0) + "\r\nDEFINE: PLAYLIST X_MAX " + Number(lx0 + ldx * (lnx - 1)) +
            "\r\nDEFINE: PLAYLIST X_SPACING " + Number(ldx) + "\r\nDEFINE: PLAYLIST X_NODES " + std::to_string(lnx) +
            "\r\nDEFINE: PLAYLIST Y_MIN " + Number(ly0) +
            "\r\nDEFINE: PLAYLIST Y_MAX " + Number(ly0 + ldy * (lny - 1)) +
            "\r\nDEFINE: PLAYLIST Y_SPACING " + Number(ldy) + "\r\nDEFINE: PLAYLIST Y_NODES " + std::to_string(lny) +
            "\r\nDEFINE: PLAYLIST Z_MIN 0\r\nDEFINE: PLAYLIST Z_MAX 100\r\nDEFINE: PLAYLIST Z_SPACING 10\r\n"
            "DEFINE: PLAYLIST Z_NODES 11\r\nEND: SETDIMENSIONS_CMD\r\n\r\n";
    for (const auto& [name, sector] : {std::pair{"Weighted", false}, std::pair{"Sectors", true}})
        text += std::string("EXECUTE: 1 GRIDRESAMPLE_CMD Resampled by ") + name +
                "\r\n"
                "DEFINE: GRID_RESAMPLE INPUT_GRID Demo.VnGrd\r\nDEFINE: GRID_RESAMPLE OUTPUT_GRID Demo-" +
                name + ".VnGrd\r\nDEFINE: GRID_RESAMPLE NEAREST_NEIGHBOR 0\r\nDEFINE: GRID_RESAMPLE SECTOR_BASED " +
                (sector ? "1" : "0") + "\r\nDEFINE: GRID_RESAMPLE SECTORS " + std::to_string(sectors) +
                "\r\nDEFINE: GRID_RESAMPLE FILTER_SIZE 2\r\nDEFINE: GRID_RESAMPLE USE_NULL 1\r\n"
                "DEFINE: GRID_RESAMPLE OUTSIDE_INTERPOLATE 0\r\n" +
                Export_After(std::string("Demo-") + name + ".tif") + "END: GRIDRESAMPLE_CMD\r\n\r\n";
    text += "EXECUTE: 1 CONTACTS3D_CMD Stratigraphic contact surfaces\r\n"
            "DEFINE: STRAT_TYPE TABLE 1\r\nDEFINE: GRIDDING METHOD 2\r\nDEFINE: GRIDDING INVERSE_EXPONENT 2\r\n"
            "DEFINE: GRIDDING INVERSE_POINTS 12\r\nDEFINE: GRIDDING SECTOR_SEARCH 0\r\n"
            "DEFINE: GRIDSIZE DIMENSIONING_METHOD 1\r\nDEFINE: GRIDSIZE NODE_DENSITY 20\r\n"
            "DEFINE: GRIDSIZE Y_NODE_DENSITY 20\r\nDEFINE: PROJECT HARDWIRE_DIMENSIONS 0\r\n"
            "DEFINE: PROJECT CONFIRM_DIMENSIONS 0\r\n" +
            Scene("CONTACTS3D", "Contacts.Vn3D") + "END: CONTACTS3D_CMD\r\n\r\n";
    text += "DATASHEET: 1 Sand unit grids\r\nSand_Unit_Grids.VnDat\r\nEND: DATASHEET\r\n\r\n";
    text += "EXECUTE: 1 GRIDS2STRATSIMPLE_CMD Sand unit surfaces\r\n"
            "DEFINE: GRIDS_TO_STRAT2 DATA_SOURCE 0\r\nDEFINE: GRIDS_TO_STRAT2 CAPTION_COLUMN 2\r\n"
            "DEFINE: GRIDS_TO_STRAT2 GRID_COLUMN 3\r\nDEFINE: GRIDS_TO_STRAT2 COLOR_COLUMN 5\r\n" +
            Scene("GRIDS2STRATSIMPLE", "Sand.Vn3D") + "END: GRIDS2STRATSIMPLE_CMD\r\n";
    ASSERT_EQ(Run_Playlist("Grid-Tools.VnPlaylist", text), 0) << Logged();

    for (const char* f : {"Demo.tif", "Demo-Math.tif", "Demo-Area.tif", "Demo-Flow.tif", "Demo-Weighted.tif",
                          "Demo-Sectors.tif", "Contacts.Vn3D", "Sand.Vn3D"})
        ASSERT_TRUE(fs::exists(folder + f)) << f << "\n" << Logged();
    for (const char* scene : {"Contacts.Vn3D", "Sand.Vn3D"}) {
        const TProgramResult r = RunProgram("xmllint", {"--noout", folder + scene});
        EXPECT_EQ(r.exitCode, 0) << scene << "\n" << r.err;
    }
    // One surface group per unit with three contacts (the Upper Shale has two) and per row.
    const auto groups = [&](const std::string& scene, const std::string& name) {
        return RunProgram("xmllint", {"--xpath", "count(//GROUP[@Name='" + name + "'])", folder + scene}).out;
    };
    EXPECT_EQ(groups("Contacts.Vn3D", "Alluvium"), "1\n");
    EXPECT_EQ(groups("Contacts.Vn3D", "Lower Sandstone"), "1\n");
    EXPECT_EQ(groups("Contacts.Vn3D", "Upper Shale"), "0\n");
    EXPECT_EQ(groups("Sand.Vn3D", "Sand Unit"), "1\n");

    std::ostringstream options;
    options.precision(17);
    options << "{\"x0\": " << g.X_Min << ", \"dx\": " << g.X_Spacing << ", \"y0\": " << g.Y_Min
            << ", \"dy\": " << g.Y_Spacing << ", \"c\": " << c << ", \"min_value\": " << min_value
            << ", \"min_area\": " << min_area << ", \"sectors\": " << sectors << ", \"lattice\": {\"x0\": " << lx0
            << ", \"dx\": " << ldx << ", \"nx\": " << lnx << ", \"y0\": " << ly0 << ", \"dy\": " << ldy
            << ", \"ny\": " << lny << "}}";
    std::vector<std::string> args;
    for (const char* f : {"Demo.tif", "Demo-Math.tif", "Demo-Area.tif", "Demo-Flow.tif", "Demo-Weighted.tif",
                          "Demo-Sectors.tif"})
        args.push_back(folder + f);
    args.push_back(options.str());
    const QJsonObject r = Python_Json(Check, args);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r["nodes"].toInt(), g.X_Nodes * g.Y_Nodes);
    for (const char* key : {"math", "area", "discharge", "weighted", "sectors"}) {
        const QJsonObject o = r[key].toObject();
        EXPECT_TRUE(o["same_nulls"].toBool()) << key;
        EXPECT_LT(o["max_rel_diff"].toDouble(), 1e-12) << key;
        EXPECT_GT(o["values"].toInt(), 0) << key;
    }
    // The cases are not trivial: regions both kept and dropped, flow paths without ties,
    // lattice nodes outside the grid, no distance or azimuth on a rounding edge.
    EXPECT_GT(r["regions"].toInt(), r["kept"].toInt());
    EXPECT_GT(r["kept"].toInt(), 0);
    EXPECT_EQ(r["ties"].toInt(), 0);
    EXPECT_GT(r["flow_paths"].toInt(), 0);
    EXPECT_GT(r["outside"].toInt(), 0);
    EXPECT_EQ(r["weighted_ties"].toInt(), 0);
    EXPECT_EQ(r["sector_boundaries"].toInt(), 0);
}

}  // namespace
