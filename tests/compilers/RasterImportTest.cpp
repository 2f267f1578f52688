// The raster imports through the executor on rasters that GDAL's own tools write at run time:
// the GDAL raster import (1074) against gdalwarp's nearest-cell reading of the same file, the
// GeoTIFF import (1039) against GDAL's Python reading, the picture import (1058) against the
// colour numbers of its pixels; and the GDAL tools against gdalinfo.

#include "compilers/grid/GDAL_Tools.h"
#include "compilers/grid/GeoTiff_Import.h"
#include "compilers/grid/Grid_Commands.h"
#include "compilers/grid/Raster_Import.h"
#include "gridding/GDAL_Binding.h"

#include "coords/CoordServicesSetup.h"
#include "core/VN_MultiThread.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Methods.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Error_Dialog_Env.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

namespace {

// Builds small rasters with GDAL's command line, runs the import commands over them, and compares
// the grid nodes with an independent reading. Raster_Import_Env holds the shared steps: Lattice
// and Units set the project, Tif writes a raster, Dump and Nodes read the grid back, and Check
// hands both to a Python script whose exit code decides. The derived fixtures add the settings of
// one command, and the hole-filling routines are also tested directly on grids in memory. Rasters
// count rows from the north while grid nodes count from the south, so the comparisons flip one of
// them. Null marks a node without data.
constexpr double Null = -1e27;
const char* const Utm13 = "+proj=utm +zone=13 +datum=WGS84 +units=m +no_defs";
// EPSG:2222, in international feet.
const char* const Arizona_Ft =
    "+proj=tmerc +lat_0=31 +lon_0=-110.166666666667 +k=0.9999 +x_0=213360 +y_0=0 +datum=NAD83 +units=ft +no_defs";

// The limit lies slightly above -1e27, so a null that lost digits, for example in single
// precision, is still recognised. The Python checks use the same limit.
bool Is_Null(double v) { return v <= -9.99999e26; }

// A command line's output (stdout and stderr) in Out; true on exit 0.
bool Shell(const std::string& Command, std::string& Out)
{
    Out.clear();
    FILE* pipe = popen((Command + " 2>&1").c_str(), "r");
    if (!pipe) return false;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, pipe)) Out += buf;
    // pclose gives the wait status, which is 0 only for a normal exit with code 0; a command
    // killed by a signal therefore counts as failed too.
    return pclose(pipe) == 0;
}

// Single quotes keep the shell from splitting or expanding a path. The text itself must hold no
// single quote, as none is escaped.
std::string Q(const std::string& s) { return "'" + s + "'"; }

class Raster_Import_Env : public Error_Dialog_Env {
protected:
    void SetUp() override
    {
        Error_Dialog_Env::SetUp();
        Open_Executor(Grid_Commands::Register_Commands);
        // The services are registered after the executor is open and before any run, because
        // imports need coordinate systems. They are unregistered in TearDown ahead of the base
        // class, so the order is mirrored.
        Register_Coordinate_Services({share.dir(), VN_TABLES_DIR});
        Units(Utm13, Linear_Meters);
        // Seven by five nodes at the centres of 10 m cells whose upper-left corner is (500000, 4000050).
        Lattice(500005, 7, 4000005, 5, 10);
    }
    void TearDown() override
    {
        Unregister_Coordinate_Services();
        Error_Dialog_Env::TearDown();
    }
    void Units(const std::string& Proj, TVN_Units Z)
    {
        TProjectUnitFields u;
        // Both the input and the output system take the same custom parameters, so a raster in
        // that system needs no horizontal conversion and a test can vary the elevation unit by
        // itself.
        u.XYUnits = u.OutXYUnits = XY_Custom;
        u.PJParams = Proj;
        u.ZUnits = Z;
        Project->Set_Unit_Fields(u);
    }
    void Lattice(double X0, int nx, double Y0, int ny, double S)
    {
        // X0 and Y0 are the first nodes, not cell corners, and Max is the last node: 500005 with 7
        // nodes of 10 gives 500065. All four fields are set together because the imports rely on
        // their agreement.
        Project->X.Min = X0, Project->X.Spacing = S, Project->X.Nodes = nx, Project->X.Max = X0 + S * (nx - 1);
        Project->Y.Min = Y0, Project->Y.Spacing = S, Project->Y.Nodes = ny, Project->Y.Max = Y0 + S * (ny - 1);
    }
    // A GeoTIFF written by gdal_translate from an ASCII grid of W x H cells (row 0 the northern
    // one), lower-left corner (X0, Y0), cell size S; NoData -9999 where Z gives NaN.
    std::string Tif(const std::string& Name, int W, int H, double X0, double Y0, double S,
                    const std::function<double(int c, int r)>& Z, const std::string& Srs = "EPSG:32613",
                    const std::string& Type = "Float32", const std::string& Extra = "")
    {
        // Both files take the given name, so calling again with the same name replaces the raster.
        // The ASCII grid stays beside it, and one of the refusal tests uses that file as an input
        // that isn't a TIFF.
        const std::string asc = tmp.file(Name + ".asc"), tif = tmp.file(Name + ".tif");
        {
            // The inner block closes the stream, so the text is complete on disk before
            // gdal_translate opens it. Seventeen digits keep the doubles intact through the text.
            std::ofstream f(asc);
            f.precision(17);
            f << "ncols " << W << "\nnrows " << H << "\nxllcorner " << X0 << "\nyllcorner " << Y0 << "\ncellsize "
              << S << "\nNODATA_value -9999\n";
            for (int r = 0; r < H; ++r) {
                for (int c = 0; c < W; ++c) {
                    const double z = Z(c, r);
                    f << (std::isnan(z) ? -9999.0 : z) << (c + 1 < W ? " " : "\n");
                }
            }
        }
        std::string out;
        // EXPECT is used because ASSERT needs a function returning void. A failed conversion is
        // reported here, and the test goes on to fail at the import.
        EXPECT_TRUE(Shell("gdal_translate -q -of GTiff -ot " + Type + " -a_srs " + Srs + " " + Extra + " " + Q(asc) +
                              " " + Q(tif),
                          out))
            << out;
        return tif;
    }
    // The nodes of a grid file, column by column, as a text file for the Python checks.
    std::string Dump(const std::string& Grid_File, int& nx, int& ny)
    {
        std::unique_ptr<TVN_Grid> g;
        EXPECT_TRUE(Load_Grid_File(Grid_File, g) && g) << Grid_File;
        const std::string file = tmp.file("nodes.txt");
        std::ofstream f(file);
        f.precision(17);
        nx = g ? g->X_Nodes : 0, ny = g ? g->Y_Nodes : 0;
        // X runs in the outer loop, so the numbers reshape to (NX, NY) in Python and got[i, j] is
        // node (i, j). A grid that fails to load gives an empty file and 0 by 0 nodes.
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) f << g->Node(i, j) << "\n";
        return file;
    }
    std::vector<double> Nodes(const std::string& Grid_File)
    {
        std::unique_ptr<TVN_Grid> g;
        std::vector<double> v;
        // A grid that is absent or unreadable gives an empty list, so callers check the size
        // before they index. Node (i, j) stands at i * Y_Nodes + j.
        if (!std::filesystem::exists(Grid_File) || !Load_Grid_File(Grid_File, g) || !g) return v;
        for (int i = 0; i < g->X_Nodes; ++i)
            for (int j = 0; j < g->Y_Nodes; ++j) v.push_back(g->Node(i, j));
        return v;
    }
    // The Python check: NX, NY, X0, Y0, S (the project lattice) and got[i, j] (our nodes,
    // NaN for null) are defined, with read(tif) giving GDAL's geotransform and array (NaN for NoData).
    void Check(const std::string& Grid_File, const std::string& Body)
    {
        int nx = 0, ny = 0;
        const std::string dump = Dump(Grid_File, nx, ny);
        std::ostringstream py;
        py.precision(17);
        // The script gets the lattice as variables, with nulls turned into NaN. NaN never equals
        // itself, so same() first compares where the NaNs lie and then just the values elsewhere.
        // Body has to end by raising SystemExit with 1 on a mismatch; a script that simply ran out
        // would count as a pass.
        py << "import numpy as np\nfrom osgeo import gdal\n"
           << "NX,NY,X0,Y0,S=" << nx << "," << ny << "," << Project->X.Min << "," << Project->Y.Min << ","
           << Project->X.Spacing << "\n"
           << "got=np.loadtxt('" << dump << "').reshape(NX,NY)\ngot[got<=-9.99999e26]=np.nan\n"
           << "def read(tif):\n"
           << "    ds=gdal.Open(tif); b=ds.GetRasterBand(1); a=b.ReadAsArray().astype(float)\n"
           << "    nd=b.GetNoDataValue()\n"
           << "    if nd is not None: a[a==nd]=np.nan\n"
           << "    return ds.GetGeoTransform(),a\n"
           << "def same(e,g):\n"
           << "    ok=np.array_equal(np.isnan(e),np.isnan(g)) and np.array_equal(e[~np.isnan(e)],g[~np.isnan(g)])\n"
           << "    if not ok: print('expected',e.T[::-1],'got',g.T[::-1],sep='\\n')\n"
           << "    return ok\n"
           << Body;
        std::string out;
        EXPECT_TRUE(Run_Python(tmp.file("check.py"), py.str(), out)) << out;
    }
    TempFolder share;
    // Tests that call Tif or Check begin with this, since those helpers need gdal_translate and
    // the Python modules.
    void Require_Gdal()
    {
        REQUIRE_TOOL("gdal_translate");
        REQUIRE_PYTHON_MODULES({"osgeo.gdal", "numpy"}, "python3-gdal");
    }
};

// ============================================================ GDAL raster import (1074)

class Gdal_Import : public Raster_Import_Env {
protected:
    void SetUp() override
    {
        Raster_Import_Env::SetUp();
        out = tmp.file("gdal.VnGrd");
        // The path is stored in the settings once, so tests that run the command repeatedly
        // overwrite the same grid.
        Write_Opt_String(nullptr, "GDAL", "OUTPUT_FILE_NAME", out);
    }
    void Input(const std::string& File) { Write_Opt_String(nullptr, "GDAL", "INPUT_FILE_NAME", File); }
    std::string out;
};

// Values are multiples of an eighth, which Float32 stores exactly, so nodes can be compared
// without a tolerance. For example c 2, r 1 gives 100 + 6.5 - 1.5 + 0.25 = 105.25.
double Surface(int c, int r) { return 100 + 3.25 * c - 1.5 * r + (c * r % 3) * 0.125; }

// NoData at three cells, one of them on the edge.
double Surface_With_Holes(int c, int r)
{
    // With the raster of the aligned test these cells land on nodes (0, 4), (4, 1) and (1, 2), so
    // all three holes lie inside the project.
    if ((c == 2 && r == 1) || (c == 6 && r == 4) || (c == 3 && r == 3)) return std::nan("");
    return Surface(c, r);
}

TEST_F(Gdal_Import, AlignedGridEqualsGdalwarpAndHolesTakeTheWindowAverage)
{
    Require_Gdal();
    REQUIRE_TOOL("gdalwarp", "gdal-bin");
    // The raster reaches beyond the project on every side; the nodes sit on cell centres.
    const std::string tif = Tif("dem", 10, 8, 499980, 3999980, 10, Surface_With_Holes);
    Lattice(500005, 7, 4000005, 5, 10);
    Input(tif);
    ASSERT_TRUE(Run(1074)) << testing::PrintToString(log.Lines);
    EXPECT_TRUE(log.Has("Raster Blocks = "));
    const std::string warped = tmp.file("warped.tif");
    std::string text;
    // The extent for gdalwarp is given by cell edges, so it reaches half a cell beyond the nodes:
    // 500005 - 5 and 500065 + 5. With 7 by 5 cells, each centre then falls on a node.
    ASSERT_TRUE(Shell("gdalwarp -q -r near -te 500000 4000000 500070 4000050 -ts 7 5 " + Q(tif) + " " + Q(warped), text))
        << text;
    // The array is flipped and transposed into node order. Imported nodes must match exactly,
    // while filled ones get a tolerance of 1e-14, since the weighted sums may be added in another
    // order. The expected fills read W and write E, so a filled node never serves as a source for
    // the next.
    Check(out, "gt,a=read('" + warped +
                   "')\nW=a[::-1,:].T\n"
                   // Holes: the smallest window of half-width 1..10 with data, weights 1/d^2, from imported nodes only.
                   "E=W.copy()\n"
                   "for i in range(NX):\n"
                   "  for j in range(NY):\n"
                   "    if not np.isnan(W[i,j]): continue\n"
                   "    for w in range(1,11):\n"
                   "      s=t=0.0\n"
                   "      for x in range(max(0,i-w),min(NX-1,i+w)+1):\n"
                   "        for y in range(max(0,j-w),min(NY-1,j+w)+1):\n"
                   "          if not np.isnan(W[x,y]): d2=(x-i)**2+(y-j)**2; s+=W[x,y]/d2; t+=1/d2\n"
                   "      if t>0: E[i,j]=s/t; break\n"
                   "holes=np.isnan(W).sum()\n"
                   "ok=holes==3 and np.array_equal(E[~np.isnan(W)],got[~np.isnan(W)]) and "
                   "np.allclose(E,got,rtol=1e-14,atol=0)\n"
                   "print(holes,E.T[::-1],got.T[::-1])\nraise SystemExit(0 if ok else 1)\n");
}

TEST_F(Gdal_Import, NearestCellCentreWinsAndFarNodesStayNull)
{
    Require_Gdal();
    // Cells of 10 m on a grid of 4 m: each node takes the nearest centre, the first read on a tie.
    const std::string tif = Tif("fine", 3, 2, 500000, 4000000, 10, Surface);
    // Cell centres at 500005, 500015 and 500025 lie 1.25, 3.75 and 6.25 spacings from the first
    // node, so they go to columns 1, 4 and 6. The two rows go to 1 and 4. That makes six placed
    // nodes, and filling must supply all the others.
    Lattice(500000, 9, 4000000, 6, 4);
    Input(tif);
    ASSERT_TRUE(Run(1074));
    Check(out, "gt,a=read('" + tif +
                   "')\nE=np.full((NX,NY),np.nan)\n"
                   "for i in range(NX):\n"
                   "  for j in range(NY):\n"
                   "    x=X0+i*S; y=Y0+j*S; best=None\n"
                   "    for r in range(a.shape[0]):\n"
                   "      for c in range(a.shape[1]):\n"
                   "        cx=gt[0]+(c+0.5)*gt[1]; cy=gt[3]+(r+0.5)*gt[5]\n"
                   "        if round((cx-X0)/S)!=i or round((cy-Y0)/S)!=j: continue\n"
                   "        d=((cx-x)/S)**2+((cy-y)/S)**2\n"
                   "        if best is None or d<best: best=d; E[i,j]=a[r,c]\n"
                   "placed=~np.isnan(E)\n"
                   "ok=placed.sum()==6 and np.array_equal(E[placed],got[placed]) and not np.isnan(got).any()\n"
                   "raise SystemExit(0 if ok else 1)\n");
    // A lattice reaching more than ten nodes beyond the raster keeps its far nodes null.
    Lattice(500000, 30, 4000000, 3, 4);
    // With three rows of nodes, the upper raster row would go to row 4 and falls outside, so a
    // single row of cells feeds the whole lattice.
    ASSERT_TRUE(Run(1074));
    const std::vector<double> v = Nodes(out);
    ASSERT_EQ(v.size(), 90u);
    // The cells reach nodes 1, 4 and 6 of row 1: column 16 is filled, column 17 lies eleven nodes away.
    for (int j = 0; j < 3; ++j) {
        EXPECT_FALSE(Is_Null(v[16 * 3 + j])) << j;
        EXPECT_TRUE(Is_Null(v[17 * 3 + j])) << j;
    }
}

TEST_F(Gdal_Import, ElevationUnits)
{
    Require_Gdal();
    struct TCase {
        const char* Band_Unit;
        const char* Srs;
        const char* Project;
        TVN_Units Project_Z;
        int Z_Conversion;
        double Factor;
    };
    // Band units first, then the coordinate system's units; 0 converts by the units.
    const TCase cases[] = {
        {"", "EPSG:32613", Utm13, Linear_Feet, 0, 3.2808399},
        {"m", "EPSG:32613", Utm13, Linear_Feet, 0, 3.2808399},
        {"ft", "EPSG:32613", Utm13, Linear_Meters, 0, 0.3048},
        {"US survey foot", "EPSG:32613", Utm13, Linear_Meters, 0, 1},
        {"", "EPSG:2222", Arizona_Ft, Linear_Meters, 0, 0.3048},
        {"", "EPSG:2222", Arizona_Ft, Linear_Feet, 0, 1},
        {"", "EPSG:32613", Utm13, Linear_Meters, 1, 0.3048},
        {"", "EPSG:32613", Utm13, Linear_Meters, 2, 3.2808399},
    };
    int n = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Band_Unit) + " " + c.Srs + " conversion " + std::to_string(c.Z_Conversion));
        // A new name per case keeps the unit written into one raster from reaching the next.
        const std::string tif = Tif("u" + std::to_string(n++), 7, 5, 500000, 4000000, 10, Surface, c.Srs);
        // The unit is written into the band in place. Setting ds to None closes the dataset, which
        // flushes the change to disk before the import opens the file.
        if (*c.Band_Unit) {
            std::string o;
            ASSERT_TRUE(Run_Python(tmp.file("unit.py"),
                                   "from osgeo import gdal\nds=gdal.Open('" + tif +
                                       "',gdal.GA_Update)\nds.GetRasterBand(1).SetUnitType('" + c.Band_Unit +
                                       "')\nds=None\n",
                                   o))
                << o;
        }
        Units(c.Project, c.Project_Z);
        Input(tif);
        // Conversions 1 and 2 apply a fixed factor whatever the units are: their cases have metres
        // on both sides and still expect 0.3048 and 3.2808399.
        Write_Opt_Int(nullptr, "GDAL", "Z_CONVERSION", c.Z_Conversion);
        ASSERT_TRUE(Run(1074)) << testing::PrintToString(log.Lines);
        const std::vector<double> v = Nodes(out);
        ASSERT_EQ(v.size(), 35u);
        // Row 0 of the raster is the northern one, so node j = 4 takes row 0. Equality is exact
        // because the expected value is the same product of two doubles.
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 5; ++j) EXPECT_EQ(v[i * 5 + j], Surface(i, 4 - j) * c.Factor) << i << " " << j;
    }
}

// The raster's rows are shared out among the workers: any worker count gives the same grid,
// the nearest cell centre at each node (the first read on a tie), for striped and tiled files,
// cells finer than the grid (ties between cells two spacings apart) and cells on the nodes.
TEST_F(Gdal_Import, AnyWorkerCountGivesTheSameNearestCentreGrid)
{
    Require_Gdal();
    // Holes are scattered by a fixed rule. Where the nearest cell of a node has no data, the next
    // nearest with data must be chosen.
    const auto z = [](int c, int r) { return (c * 7 + r * 3) % 23 == 0 ? std::nan("") : Surface(c, r); };
    const std::string tiles = "-co TILED=YES -co BLOCKXSIZE=16 -co BLOCKYSIZE=16";
    struct TCase {
        const char* Name;
        int W, H;
        double X0, Y0, S;
        std::string Extra;
    };
    // With 4 m cells on a 10 m lattice several cells compete for a node. Node 500020 has centres
    // at 500018 and 500022, both 2 m away, so the one read first wins. Strips and tiles are read
    // in different orders, so both layouts are run.
    const TCase cases[] = {
        {"fine_strips", 150, 130, 500000, 4000000, 4, ""},
        {"fine_tiles", 150, 130, 500000, 4000000, 4, tiles},
        {"on_nodes_strips", 60, 50, 499995, 3999995, 10, ""},
        {"on_nodes_tiles", 60, 50, 499995, 3999995, 10, tiles},
    };
    const auto bytes = [](const std::string& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    Lattice(500000, 61, 4000000, 53, 10);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string tif = Tif(c.Name, c.W, c.H, c.X0, c.Y0, c.S, z, "EPSG:32613", "Float32", c.Extra);
        Input(tif);
        std::vector<std::string> grids;
        for (int workers : {1, 3, 7}) {
            Configure_Thread_Pool(workers);
            ASSERT_TRUE(Run(1074)) << testing::PrintToString(log.Lines);
            grids.push_back(bytes(out));
        }
        // The pool setting outlives the loop, so it is put back to 0 before the next case.
        Configure_Thread_Pool(0);
        // Whole files are compared as bytes. A plain truth check avoids printing two binary grids
        // when they differ.
        for (std::size_t i = 1; i < grids.size(); ++i) EXPECT_TRUE(grids[i] == grids[0]) << i;
        // lexsort takes its last key as the main one: cells are sorted by node, then distance,
        // then reading order, and the first of each group is the expected winner. The cell centres
        // fall at .0, .2, .4, .6 or .8 of a spacing, so rounding to a node never meets a half.
        // More than 1000 placed nodes are required, so the comparison can't pass on an almost
        // empty grid.
        Check(out, "gt,a=read('" + tif +
                       "')\nH,W=a.shape\nbw,bh=gdal.Open('" + tif +
                       "').GetRasterBand(1).GetBlockSize()\n"
                       "r,c=np.mgrid[0:H,0:W]\n"
                       "cx=gt[0]+(c+0.5)*gt[1]; cy=gt[3]+(r+0.5)*gt[5]\n"
                       "ix=np.round((cx-X0)/S); iy=np.round((cy-Y0)/S)\n"
                       "d=((cx-(X0+ix*S))/S)**2+((cy-(Y0+iy*S))/S)**2\n"
                       // The reading order: block rows, blocks, then the rows and columns of a block.
                       "order=((r//bh)*((W+bw-1)//bw)+c//bw)*bw*bh+(r%bh)*bw+c%bw\n"
                       "sel=(~np.isnan(a)&(ix>=0)&(ix<NX)&(iy>=0)&(iy<NY)).ravel()\n"
                       "node=(ix*NY+iy).ravel()[sel].astype(int); v=a.ravel()[sel]\n"
                       "k=np.lexsort((order.ravel()[sel],d.ravel()[sel],node)); node=node[k]; v=v[k]\n"
                       "first=np.r_[True,node[1:]!=node[:-1]]\n"
                       "E=np.full(NX*NY,np.nan); E[node[first]]=v[first]; E=E.reshape(NX,NY)\n"
                       "placed=~np.isnan(E)\n"
                       "ok=placed.sum()>1000 and np.array_equal(E[placed],got[placed])\n"
                       "raise SystemExit(0 if ok else 1)\n");
    }
}

TEST(Raster_Z_Units, BandUnitThenWholeUnitsParameterThenMetres)
{
    struct TCase {
        const char* Band;
        const char* Proj;
        TVN_Units Units;
    };
    // The band unit is trimmed and compared without regard to case, and it wins over the
    // coordinate system. An unknown name such as furlong falls through to the projection. The
    // units parameter must match as a whole: mm gives undefined and isn't read as m. Without any
    // units parameter the answer is metres.
    const TCase cases[] = {
        {"metre", "+units=ft", Linear_Meters},
        {" FT ", "", Linear_Feet},
        {"", "+proj=utm +zone=13 +units=m +no_defs", Linear_Meters},
        {"", "+proj=utm +zone=13 +units=mm +no_defs", Units_Undefined},
        {"", "+proj=tmerc +units=mi", Linear_Miles},
        {"", "+proj=tmerc +units=us-ft", Linear_US_Feet},
        {"", "+proj=longlat +datum=WGS84 +no_defs", Linear_Meters},
        {"furlong", "+proj=tmerc +units=ft", Linear_Feet},
    };
    for (const TCase& c : cases) EXPECT_EQ(Raster_Z_Units(c.Band, c.Proj), c.Units) << c.Band << " | " << c.Proj;
}

TEST_F(Gdal_Import, NormalisedIntoTheRange)
{
    Require_Gdal();
    Input(Tif("n", 7, 5, 500000, 4000000, 10, Surface));
    // Conversion 3 ignores units and stretches the raster's own range onto Z_MIN to Z_MAX, so the
    // lowest node becomes 0 and the highest 100.
    Write_Opt_Int(nullptr, "GDAL", "Z_CONVERSION", 3);
    Write_Opt_Double(nullptr, "GDAL", "Z_MIN", 0);
    Write_Opt_Double(nullptr, "GDAL", "Z_MAX", 100);
    ASSERT_TRUE(Run(1074));
    const std::vector<double> v = Nodes(out);
    ASSERT_EQ(v.size(), 35u);
    EXPECT_EQ(*std::min_element(v.begin(), v.end()), 0);
    EXPECT_DOUBLE_EQ(*std::max_element(v.begin(), v.end()), 100);
    // One value everywhere cannot be normalised.
    Input(Tif("flat", 7, 5, 500000, 4000000, 10, [](int, int) { return 5.0; }));
    // The source range would be the divisor, so a flat raster has to be refused and cannot be
    // scaled.
    EXPECT_FALSE(Run(1074));
    EXPECT_TRUE(log.Has("Error: Cannot normalize raster elevations because all valid raster values are the same."));
}

TEST_F(Gdal_Import, RefusalsWriteNothing)
{
    Require_Gdal();
    REQUIRE_TOOL("gdal_create", "gdal-bin");
    const auto create = [&](const std::string& name, const std::string& options) {
        const std::string f = tmp.file(name);
        std::string o;
        EXPECT_TRUE(Shell("gdal_create -q -outsize 7 5 -a_srs EPSG:32613 " + options + " " + Q(f), o)) << o;
        return f;
    };
    // These corners are the outer cell edges of the project lattice, so a raster made with them
    // overlaps fully and each such case is refused for its own reason.
    const std::string ullr = "-a_ullr 500000 4000050 500070 4000000";
    struct TCase {
        std::string File;
        std::string Message;
    };
    // The nodata case burns the value 7 and also declares it as nodata. The raster covers the
    // project yet holds no valid cell, and it gets the same message as one that lies elsewhere.
    const std::vector<TCase> cases = {
        {create("rgb.tif", "-bands 3 -ot Byte " + ullr),
         "Error: This file has 3 bands.  A DEM should have exactly 1 band. This file appears to be an image (aerial "
         "photo or hillshade), not an elevation model."},
        {create("u16.tif", "-ot UInt16 " + ullr),
         "Error: This program does not support unsigned 16-bit integer z-values. Please send your raster file to "
         "Kelvorn and we will add the necessary driver."},
        {create("i32.tif", "-ot Int32 " + ullr), "Error: This program does not support signed 32-bit integer z-values."},
        {create("ci16.tif", "-ot CInt16 " + ullr), "Error: This program cannot determine how the z-values are stored. "},
        {create("nodata.tif", "-ot Int16 -a_nodata 7 -burn 7 " + ullr),
         "Error: No raster data was found within the project area.  The raster file and project area do not overlap"},
        {create("far.tif", "-ot Int16 -a_ullr 600000 4100050 600070 4100000"), "Error: No raster data was found"},
        {create("nogeo.tif", "-ot Int16"), "Error: This is a non-georeferenced image."},
        {tmp.file("missing.tif"), "Error: Unable to locate GDAL raster import file (" + tmp.file("missing.tif") + ")."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File);
        // The former grid and log lines are removed first; otherwise a file or message left by an
        // earlier case could decide this one.
        std::filesystem::remove(out);
        log.Lines.clear();
        Input(c.File);
        EXPECT_FALSE(Run(1074));
        if (!c.Message.empty()) EXPECT_TRUE(log.Has(c.Message)) << testing::PrintToString(log.Lines);
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

TEST_F(Gdal_Import, ShownThenExportedWhenAsked)
{
    Require_Gdal();
    Input(Tif("e", 7, 5, 500000, 4000000, 10, Surface));
    Write_Opt_Bool(nullptr, "GRID_EXPORT", "EXPORT", true);
    Write_Opt_Int(nullptr, "GRID_EXPORT", "EXPORT_CMD", 263);
    // Export is asked for while no export service is set, so the command reports failure. With the
    // service in place the same settings succeed.
    EXPECT_FALSE(Run(1074));
    EXPECT_TRUE(log.Has("Error: The grid export is not built yet."));
    std::vector<std::pair<int, std::string>> exported;
    // The service receives the export command number and the path of the grid just written. It
    // keeps references to locals of this test, so it must not be called after the test ends.
    Executor_Services().Export_Grid = [&](int command, const std::string& file) {
        exported.push_back({command, file});
        return true;
    };
    EXPECT_TRUE(Run(1074));
    EXPECT_EQ(exported, (std::vector<std::pair<int, std::string>>{{263, out}}));
}

TEST(Fill_Raster_Holes, WindowGrowsUntilItHoldsDataAndFillsNeverFeedFills)
{
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 14, 0, 1, 1);
    g.Initialize(Null);
    // Two data nodes on a line of 14. Node 1 gets (10 + 40) / 2 = 25. Had fills fed other fills,
    // node 13 would have received a value from its neighbours.
    g.Save_Node(0, 0, 10);
    g.Save_Node(2, 0, 40);
    Fill_Raster_Holes(g);
    // Node 1 sees both at distance 1; nodes 3..12 see node 2 alone (filled nodes do not count);
    // node 13 lies eleven nodes away.
    EXPECT_EQ(g.Node(1, 0), 25);
    for (int i = 3; i <= 12; ++i) EXPECT_DOUBLE_EQ(g.Node(i, 0), 40) << i;
    EXPECT_TRUE(Is_Null(g.Node(13, 0)));
    // Weights 1/d^2 within the first window that holds data (half-width 2 here).
    TVN_Grid h;
    h.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 5, 0, 1, 5);
    h.Initialize(Null);
    h.Save_Node(0, 0, 8);   // d^2 = 8
    h.Save_Node(4, 2, 2);   // d^2 = 4
    Fill_Raster_Holes(h);
    // The numbers come to (1 + 0.5) / (0.125 + 0.25) = 4. The window of half-width 1 around (2, 2)
    // is empty, so both nodes enter together at half-width 2.
    EXPECT_DOUBLE_EQ(h.Node(2, 2), (8 / 8.0 + 2 / 4.0) / (1 / 8.0 + 1 / 4.0));
}

// The fill against a plain scan of growing windows, on clustered holes that reach the edges and
// lie farther than the widest window; any worker count gives the same grid.
TEST(Fill_Raster_Holes, EqualsAScanOfGrowingWindows)
{
    const int nx = 57, ny = 43;
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, nx, 0, 1, ny);
    g.Initialize(Null);
    // A small generator with a fixed seed gives the same grid on every platform, as unsigned
    // arithmetic wraps in a defined way.
    std::uint32_t seed = 12345;
    const auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            // The disc of radius 15 around (30, 20) is wider than the largest window, so its
            // centre must stay null. The strips at i < 4 and j > 38 make windows that are cut off
            // by the grid edge, and a quarter of the remaining nodes are single holes.
            const bool hole = (i - 30) * (i - 30) + (j - 20) * (j - 20) < 15 * 15 || i < 4 || j > 38 || next() % 4 == 0;
            if (!hole) g.Save_Node(i, j, double(next() % 1000) / 8);
        }
    for (const int width : {10, 3, 1}) {
        SCOPED_TRACE(width);
        TVN_Grid want;
        // The scan reads from g and writes into this copy, so the expected fills depend on the
        // given data alone.
        want.Copy_Everything(g);
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) {
                if (!Is_Null(g.Node(i, j))) continue;
                for (int w = 1; w <= width; ++w) {
                    double sum = 0, weights = 0;
                    for (int x = std::max(0, i - w); x <= std::min(nx - 1, i + w); ++x)
                        for (int y = std::max(0, j - w); y <= std::min(ny - 1, j + w); ++y)
                            if (!Is_Null(g.Node(x, y))) {
                                const double d2 = double(x - i) * (x - i) + double(y - j) * (y - j);
                                sum += g.Node(x, y) / d2;
                                weights += 1 / d2;
                            }
                    // The first window with data ends the growth. Going on would mix in farther
                    // nodes and change the average.
                    if (weights > 0) {
                        want.Data[i][j] = sum / weights;
                        break;
                    }
                }
            }
        for (const int workers : {1, 6}) {
            Configure_Thread_Pool(workers);
            TVN_Grid got;
            got.Copy_Everything(g);
            Fill_Raster_Holes(got, width);
            int differ = 0, stayed_null = 0;
            for (int i = 0; i < nx; ++i)
                for (int j = 0; j < ny; ++j) {
                    // Two nulls count as equal whatever their exact value. Other nodes are
                    // compared without tolerance, so the fill has to add its terms in the order of
                    // this scan, x outside and y inside; another order could change the last bits.
                    differ += got.Node(i, j) != want.Node(i, j) && !(Is_Null(got.Node(i, j)) && Is_Null(want.Node(i, j)));
                    stayed_null += Is_Null(got.Node(i, j));
                }
            EXPECT_EQ(differ, 0) << workers;
            EXPECT_GT(stayed_null, 0) << "the case should leave nodes beyond the widest window";
        }
        Configure_Thread_Pool(0);
    }
}

// ============================================================ GDAL tools

class Gdal_Tools : public Raster_Import_Env {};

TEST_F(Gdal_Tools, CornersEqualGdalinfo)
{
    Require_Gdal();
    REQUIRE_TOOL("gdalinfo");
    const std::string north_up = Tif("nu", 7, 5, 500000, 4000000, 10, Surface);
    // A rotated copy: G2 and G4 not zero.
    const std::string rotated = tmp.file("rot.tif");
    std::string o;
    // The transform has both rotation terms set. Its lower right corner is x = 500000.5 + 7 * 8.5
    // + 5 * 1.25 = 500066.25 and y = 4000050.25 - 7 * 0.75 - 5 * 9.5 = 3999997.5, which a reader
    // that ignored rotation would miss.
    ASSERT_TRUE(Run_Python(tmp.file("rot.py"),
                           "from osgeo import gdal\nds=gdal.Translate('" + rotated + "','" + north_up +
                               "')\nds.SetGeoTransform((500000.5,8.5,1.25,4000050.25,-0.75,-9.5))\nds=None\n",
                           o))
        << o;
    TGDAL_Tools tools;
    for (const std::string& file : {north_up, rotated}) {
        SCOPED_TRACE(file);
        TGDAL_Dataset ds = tools.OpenDataset(file);
        TCorners c;
        ASSERT_TRUE(tools.Get_Corner_Coordinates(ds, c));
        // CloseDataset also clears the caller's handle, so a closed dataset can't be used again by
        // accident.
        tools.CloseDataset(ds);
        EXPECT_EQ(ds, nullptr);
        ASSERT_TRUE(Run_Python(tmp.file("info.py"),
                               "import json,subprocess\n"
                               "j=json.loads(subprocess.check_output(['gdalinfo','-json','" +
                                   file +
                                   "']))\nc=j['cornerCoordinates']\n"
                                   "for k in ('upperLeft','upperRight','lowerRight','lowerLeft'): "
                                   "print(repr(c[k][0]),repr(c[k][1]))\n"
                                   "g=j['geoTransform']\nprint(repr(g[1]),repr(abs(g[5])))\n",
                               o))
            << o;
        std::istringstream in(o);
        // Eight corner coordinates in the order upper left, upper right, lower right, lower left,
        // then the two spacings; the array of corners below must keep that order.
        double v[10];
        for (double& x : v) in >> x;
        const TCorner_Point got[] = {c.NW, c.NE, c.SE, c.SW};
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(got[k].X, v[2 * k], 1e-7) << k;
            EXPECT_NEAR(got[k].Y, v[2 * k + 1], 1e-7) << k;
        }
        // The spacings are the plain second and sixth terms of the transform, the latter without
        // its sign. The rotated file thus gives 8.5 and 9.5, not the lengths of its tilted cell
        // sides.
        EXPECT_EQ(c.X_Spacing, v[8]);
        EXPECT_EQ(c.Y_Spacing, v[9]);
        EXPECT_GT(c.Y_Spacing, 0);
    }
    EXPECT_THROW(tools.OpenDataset(tmp.file("none.tif")), Exception);
}

TEST_F(Gdal_Tools, ProjectionsReportAndMetadata)
{
    Require_Gdal();
    REQUIRE_TOOL("gdal_create", "gdal-bin");
    TGDAL_Tools tools;
    std::string o;
    // Ground control points with a system, and no geotransform.
    const std::string gcps = tmp.file("gcp.tif");
    ASSERT_TRUE(Shell("gdal_create -q -outsize 4 4 -ot Byte -burn 9 -mo SOURCE=survey " + Q(tmp.file("g0.tif")), o)) << o;
    ASSERT_TRUE(Shell("gdal_translate -q -a_srs EPSG:32613 -gcp 0 0 500000 4000040 -gcp 4 0 500040 4000040 "
                      "-gcp 0 4 500000 4000000 " + Q(tmp.file("g0.tif")) + " " + Q(gcps),
                      o))
        << o;
    TGDAL_Dataset ds = tools.OpenDataset(gcps);
    std::string proj, message;
    // The raster has control points and no transform: its system can still be read from the
    // points, but corners cannot be worked out, so the next call must fail and log it.
    EXPECT_TRUE(tools.Get_Projection(ds, proj, message)) << message;
    EXPECT_NE(proj.find("+proj=utm +zone=13"), std::string::npos) << proj;
    TCorners corners;
    EXPECT_FALSE(tools.Get_Corner_Coordinates(ds, corners));
    EXPECT_TRUE(log.Has("Error: Could not read raster geotransform from GDAL dataset."));
    std::vector<std::string> meta;
    tools.Get_Metadata(ds, meta);
    EXPECT_NE(std::find(meta.begin(), meta.end(), "SOURCE=survey"), meta.end()) << testing::PrintToString(meta);
    tools.CloseDataset(ds);

    // A plain image: no projection, the flag, and the statistics of GDAL's report.
    const std::string plain = tmp.file("plain.png");
    ASSERT_TRUE(Shell("gdal_create -q -outsize 3 2 -ot Byte -burn 9 " + Q(tmp.file("p0.tif")), o)) << o;
    ASSERT_TRUE(Shell("gdal_translate -q -of PNG " + Q(tmp.file("p0.tif")) + " " + Q(plain), o)) << o;
    // A side file from the conversion is removed here, so the check further down sees just what
    // Raster_Report leaves.
    std::filesystem::remove(plain + ".aux.xml");
    ds = tools.OpenDataset(plain);
    EXPECT_FALSE(tools.Get_Projection(ds, proj, message));
    EXPECT_EQ(message, "CRS (Coordinate Reference System) is not available.");
    EXPECT_FALSE(tools.Get_Projection_And_Corners(ds, proj, corners));
    EXPECT_TRUE(log.Has("Error: Unable to read raster projection from GDAL dataset: CRS (Coordinate Reference System) "
                        "is not available."));
    meta.clear();
    tools.Get_Metadata(ds, meta);
    tools.CloseDataset(ds);
    bool flag = false;
    std::vector<std::string> report = tools.Raster_Report(plain, proj, flag);
    EXPECT_TRUE(flag);
    ASSERT_GE(report.size(), 3u);
    EXPECT_EQ(report[0], "No Projection String - This is an image without geographic information.");
    EXPECT_EQ(report[1], "\r");
    // The image was burned with 9 throughout, so the computed maximum must be 9.
    EXPECT_NE(std::find(report.begin(), report.end(), "    STATISTICS_MAXIMUM=9"), report.end())
        << testing::PrintToString(report);
    // The report's statistics leave no side file behind.
    EXPECT_FALSE(std::filesystem::exists(plain + ".aux.xml"));

    // A .prj beside the raster comes before the raster's own system.
    const std::string tif = Tif("withprj", 7, 5, 500000, 4000000, 10, Surface);
    // The .prj holds a different system from the raster's UTM zone 13, so the report shows which
    // source was used. The temporary stream closes at the end of the statement, so the file is
    // complete when it is read.
    std::ofstream(tmp.file("withprj.prj")) << Arizona_Ft;
    report = tools.Raster_Report(tif, proj, flag);
    EXPECT_FALSE(flag);
    ASSERT_GE(report.size(), 2u);
    EXPECT_NE(report[0].find("Projection String:  +proj=tmerc"), std::string::npos) << report[0];
    EXPECT_EQ(report[1], "  from prj file: " + tmp.file("withprj.prj"));
    std::filesystem::remove(tmp.file("withprj.prj"));
    report = tools.Raster_Report(tif, proj, flag);
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report[0], "Projection String:  " + proj);
    EXPECT_NE(proj.find("+zone=13"), std::string::npos);
    EXPECT_TRUE(tools.Raster_Report(tmp.file("none.tif"), proj, flag).empty());
    EXPECT_TRUE(log.Has("Warning: File does not exist (" + tmp.file("none.tif") + ")."));
}

TEST_F(Gdal_Tools, TranslateAndWarp)
{
    Require_Gdal();
    TGDAL_Tools tools;
    TGDAL_Dataset ds = tools.OpenDataset(Tif("t", 7, 5, 500000, 4000000, 10, Surface));
    const std::string asc = tmp.file("copy.asc");
    EXPECT_TRUE(tools.TranslateDataset(ds, asc, {"-of", "AAIGrid"}));
    EXPECT_TRUE(std::filesystem::exists(asc));
    // An unknown format and an option lacking its values both make TranslateDataset return false.
    // WarpDataset throws for bad options, so its callers need a handler.
    EXPECT_FALSE(tools.TranslateDataset(ds, tmp.file("x.asc"), {"-of", "NoSuchFormat"}));
    EXPECT_FALSE(tools.TranslateDataset(ds, tmp.file("x.asc"), {"-outsize"}));
    EXPECT_TRUE(log.Has("Could not create translate options"));
    // The warped dataset is a new one held in memory and the caller has to close it; the source
    // stays open and is released separately at the end.
    TGDAL_Dataset warped = tools.WarpDataset(ds, {"-of", "MEM", "-tr", "20", "20", "-r", "near"});
    ASSERT_NE(warped, nullptr);
    TCorners c;
    ASSERT_TRUE(tools.Get_Corner_Coordinates(warped, c));
    EXPECT_EQ(c.X_Spacing, 20);
    EXPECT_EQ(c.NW.X, 500000);
    tools.CloseDataset(warped);
    EXPECT_THROW(tools.WarpDataset(ds, {"-tr"}), GDALException);
    tools.ReleaseDataset(ds);
    EXPECT_EQ(ds, nullptr);
}

// ============================================================ GeoTIFF import (1039)

class GeoTiff_Import : public Raster_Import_Env {
protected:
    void SetUp() override
    {
        Raster_Import_Env::SetUp();
        out = tmp.file("geotiff.VnGrd");
        Write_Opt_String(nullptr, "GEOTIFF_IMPORT", "OUTPUT_GRID", out);
    }
    void File(int n, const std::string& Name, bool Include = true)
    {
        Write_Opt_String(nullptr, "GEOTIFF_IMPORT", "FILE_" + std::to_string(n), Name);
        // The first file has no include switch, so it always takes part; the later ones are read
        // when their switch is on.
        if (n > 1) Write_Opt_Bool(nullptr, "GEOTIFF_IMPORT", "INCLUDE_FILE_" + std::to_string(n), Include);
    }
    bool Asked(const std::string& Text) const
    {
        // This import reports errors through dialogs, so the messages are looked for among the
        // collected dialog texts, not in the log.
        for (const std::string& t : Errors.Texts)
            if (t.find(Text) != std::string::npos) return true;
        return false;
    }
    // The Python sampler: each file in turn, nearest sample at the nodes between its outer cell
    // centres, NoData leaving the node as it was.
    std::string Sampled(const std::vector<std::string>& Files, double Factor)
    {
        std::ostringstream py;
        py.precision(17);
        // The position is measured in cells from the first centre: node 500005 in a raster
        // starting at 500000 gives 5 / 10 - 0.5 = 0. Nodes in the outer half cell are skipped,
        // with 1e-9 of slack for rounding. Files are applied in turn, so a later value replaces an
        // earlier one, but its NoData doesn't erase it.
        py << "E=np.full((NX,NY),np.nan)\n"
           << "for f in [";
        for (const std::string& f : Files) py << "'" << f << "',";
        py << "]:\n"
           << "  gt,a=read(f); H,W=a.shape\n"
           << "  for i in range(NX):\n"
           << "    for j in range(NY):\n"
           << "      c=(X0+i*S-gt[0])/gt[1]-0.5; r=(Y0+j*S-gt[3])/gt[5]-0.5\n"
           << "      if c<-1e-9 or r<-1e-9 or c>W-1+1e-9 or r>H-1+1e-9: continue\n"
           << "      v=a[int(round(r)),int(round(c))]\n"
           << "      if not np.isnan(v): E[i,j]=v*" << Factor << "\n";
        return py.str();
    }
    std::string out;
};

TEST_F(GeoTiff_Import, NodesEqualGdalReadingWithNulls)
{
    Require_Gdal();
    const std::string tif = Tif("dem", 7, 5, 500000, 4000000, 10, Surface_With_Holes);
    File(1, tif);
    ASSERT_TRUE(Run(1039)) << testing::PrintToString(Errors.Texts);
    // The count of three nulls makes sure the holes really reached the grid, so the match isn't
    // one between two full grids.
    Check(out, Sampled({tif}, 1) + "raise SystemExit(0 if same(E,got) and np.isnan(E).sum()==3 else 1)\n");
}

TEST_F(GeoTiff_Import, LaterFileWinsAndInterpolateFillsTheRest)
{
    Require_Gdal();
    // The first file covers the western five columns, the second the eastern four; they overlap
    // in columns 3 and 4, and leave the northern row empty.
    const std::string west = Tif("west", 5, 4, 500000, 4000000, 10, Surface);
    const std::string east = Tif("east", 4, 4, 500030, 4000000, 10, [](int c, int r) { return 500 + c + 10.0 * r; });
    File(1, west);
    File(2, east);
    // This file doesn't exist. As it is switched off, the run must not even look for it.
    File(3, tmp.file("not-included.tif"), false);
    ASSERT_TRUE(Run(1039)) << testing::PrintToString(Errors.Texts);
    // Values of the eastern file start at 500 and those of the western one stay far below, so 500
    // or more in columns 3 and 4 proves that the later file won the overlap.
    Check(out, Sampled({west, east}, 1) +
                   "ok=same(E,got) and np.isnan(E[:,NY-1]).all() and (E[3:5,:NY-1]>=500).all()\n"
                   "raise SystemExit(0 if ok else 1)\n");
    Write_Opt_Bool(nullptr, "GEOTIFF_IMPORT", "INTERPOLATE", true);
    ASSERT_TRUE(Run(1039));
    EXPECT_TRUE(log.Has("Interpolating unassigned nodes ..."));
    const std::vector<double> v = Nodes(out);
    ASSERT_EQ(v.size(), 35u);
    for (double z : v) EXPECT_FALSE(Is_Null(z));
}

TEST_F(GeoTiff_Import, FeetAndMetres)
{
    Require_Gdal();
    struct TCase {
        const char* Srs;
        const char* Project;
        TVN_Units Project_Z;
        double Factor;
    };
    const TCase cases[] = {
        {"EPSG:32613", Utm13, Linear_Meters, 1},
        {"EPSG:32613", Utm13, Linear_Feet, 3.2808399},
        {"EPSG:2222", Arizona_Ft, Linear_Meters, 0.3048},
        {"EPSG:2222", Arizona_Ft, Linear_Feet, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Srs + std::string(" ") + std::to_string(c.Project_Z));
        Units(c.Project, c.Project_Z);
        const std::string tif = Tif("f", 7, 5, 500000, 4000000, 10, Surface_With_Holes, c.Srs);
        File(1, tif);
        ASSERT_TRUE(Run(1039)) << testing::PrintToString(Errors.Texts);
        Check(out, Sampled({tif}, c.Factor) + "raise SystemExit(0 if same(E,got) else 1)\n");
    }
}

TEST_F(GeoTiff_Import, RefusalsWriteNothing)
{
    Require_Gdal();
    const std::string tif = Tif("ok", 7, 5, 500000, 4000000, 10, Surface);
    // This is the text grid that Tif wrote on the way to its raster: it exists, so the refusal is
    // about its type.
    const std::string asc = tmp.file("ok.asc");
    struct TCase {
        std::function<void()> Set;
        std::string Message;
    };
    // The cases share one set of settings and run in order. The one with a single column has to
    // name a good file again, after the distant raster, and the last one restores the lattice
    // before it blanks the output name.
    const std::vector<TCase> cases = {
        // A blank first file fails even when the second is good.
        {[&] { File(1, " "), File(2, tif); }, "GeoTIFF input file name is blank (GEOTIFF_IMPORT/FILE_1)."},
        {[&] { File(1, tif), File(2, ""); }, "GeoTIFF input file name is blank (GEOTIFF_IMPORT/FILE_2)."},
        {[&] { File(1, tmp.file("gone.tif")); }, "GeoTIFF input file does not exist: " + tmp.file("gone.tif")},
        {[&] { File(1, asc); }, "GeoTIFF input file is not a TIFF/GeoTIFF file: \"" + asc + "\"."},
        {[&] { File(1, Tif("far", 7, 5, 600000, 4100000, 10, Surface)); },
         "No GeoTIFF data was found within the project area.  The GeoTIFF file and project area do not overlap, or "
         "all values were flagged as NoData."},
        {[&] {
             File(1, tif);
             Lattice(500005, 1, 4000005, 5, 10);
         },
         "GeoTIFF import requires at least two project grid nodes in both X and Y directions."},
        {[&] {
             Lattice(500005, 7, 4000005, 5, 10);
             Write_Opt_String(nullptr, "GEOTIFF_IMPORT", "OUTPUT_GRID", "");
         },
         "No output grid file specified."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Message);
        Errors.Texts.clear();
        // The second file is switched off before each case, so one that an earlier case turned on
        // has no say in the next.
        File(2, "", false);
        c.Set();
        EXPECT_FALSE(Run(1039));
        EXPECT_TRUE(Asked(c.Message)) << testing::PrintToString(Errors.Texts);
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

TEST(Fill_Null_Nodes_By_Passes, OneValueSpreadsAndPassesFollowTheScanOrder)
{
    // Column by column, row by row: a value in the first node reaches every node in one pass;
    // one in the last node needs more, as earlier nodes see only null neighbours.
    struct TCase {
        int X, Y, Passes;
    };
    // From the last node, (3, 2), the scan meets columns 0 and 1 before anything beside them is
    // filled. Pass one reaches column 2, pass two column 1 and pass three column 0. Three passes
    // suffice because diagonal neighbours count.
    for (const TCase c : {TCase{0, 0, 1}, TCase{3, 2, 3}}) {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 4, 0, 1, 3);
        g.Initialize(Null);
        g.Save_Node(c.X, c.Y, 7);
        // The flag starts out true, so a fill that succeeds has to clear it itself.
        bool stalled = true;
        std::vector<int> heard, want;
        // The callback is heard from the second pass on: three passes report 2 and 3, and a single
        // pass reports nothing.
        for (int p = 2; p <= c.Passes; ++p) want.push_back(p);
        EXPECT_EQ(Fill_Null_Nodes_By_Passes(g, stalled, [&](int p) { heard.push_back(p); }), c.Passes) << c.X;
        EXPECT_EQ(heard, want);
        EXPECT_FALSE(stalled);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j) EXPECT_EQ(g.Node(i, j), 7);
    }
    // Neighbour means in place: (1, 0) sees 2 and 4 (and nothing else yet).
    TVN_Grid m;
    m.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 3, 0, 1, 1);
    m.Initialize(Null);
    m.Save_Node(0, 0, 2);
    m.Save_Node(2, 0, 4);
    bool stalled = false;
    Fill_Null_Nodes_By_Passes(m, stalled);
    EXPECT_EQ(m.Node(1, 0), 3);
    // An empty grid stalls after the first pass.
    TVN_Grid e;
    e.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 3, 0, 1, 3);
    e.Initialize(Null);
    // A pass that fills nothing can't be followed by a better one, so the routine must stop there
    // and set the flag.
    EXPECT_EQ(Fill_Null_Nodes_By_Passes(e, stalled), 1);
    EXPECT_TRUE(stalled);
}

// ============================================================ picture to grid (1058)

class Picture_Import : public Raster_Import_Env {
protected:
    void SetUp() override
    {
        Raster_Import_Env::SetUp();
        out = tmp.file("picture.VnGrd");
        picture = tmp.file("picture.png");
        Write_Opt_String(nullptr, "GRID_IMPORT", "OUTPUT_GRID", out);
        Write_Opt_String(nullptr, "GRID_IMPORT", "INPUT_FILE", picture);
        Write_Opt_String(nullptr, "GRID_IMPORT", "XY_UNITS", "XY_Custom");
        Write_Opt_String(nullptr, "GRID_IMPORT", "PJ_PARAMS", Utm13);
        // The grid's own units are set equal to those of the project, so the colour numbers arrive
        // unchanged.
        Write_Opt_String(nullptr, "GRID_IMPORT", "Z_UNITS", "Linear_Meters");
    }
    void Picture(int W, int H, const std::function<QRgb(int x, int y)>& Colour)
    {
        QImage image(W, H, QImage::Format_RGB32);
        // Pixel row 0 is the top of the picture, while node row 0 is the southern one; the tests
        // below turn the rows round when they compare.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) image.setPixel(x, y, Colour(x, y));
        ASSERT_TRUE(image.save(QString::fromStdString(picture), "PNG"));
    }
    void Extent(double X0, double Y0, double X1, double Y1)
    {
        // Method 2 places the picture by these four limits. Tests that don't call this leave the
        // location settings alone and expect the picture to fill the project.
        Write_Opt_Int(nullptr, "GRID_IMPORT", "LOCATION_METHOD", 2);
        Write_Opt_Double(nullptr, "GRID_IMPORT", "X_MIN", X0);
        Write_Opt_Double(nullptr, "GRID_IMPORT", "Y_MIN", Y0);
        Write_Opt_Double(nullptr, "GRID_IMPORT", "X_MAX", X1);
        Write_Opt_Double(nullptr, "GRID_IMPORT", "Y_MAX", Y1);
    }
    std::string out, picture;
};

TEST_F(Picture_Import, GreyLevelGivesItsColourNumber)
{
    for (const int g : {0, 1, 128, 255}) {
        SCOPED_TRACE(g);
        // Larger than the lattice: the resampling keeps a flat colour flat.
        Picture(23, 11, [&](int, int) { return qRgb(g, g, g); });
        ASSERT_TRUE(Run(1058)) << testing::PrintToString(log.Lines);
        const std::vector<double> v = Nodes(out);
        ASSERT_EQ(v.size(), 35u);
        // Equal channels give g * (1 + 256 + 65536) = 65793 * g, so grey 128 is 8421504.
        for (double z : v) EXPECT_EQ(z, 65793.0 * g);
    }
}

TEST_F(Picture_Import, TopRowBecomesTheTopRowAndColoursMapToNumbers)
{
    // A picture of the node counts is taken pixel for pixel.
    Picture(7, 5, [](int x, int y) { return qRgb(x, y, y == 0 ? 200 : 0); });
    ASSERT_TRUE(Run(1058));
    const std::vector<double> v = Nodes(out);
    ASSERT_EQ(v.size(), 35u);
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 5; ++j) {
            const int row = 4 - j;
            // Red counts as 1, green as 256 and blue as 65536. Blue is set in the top pixel row
            // alone, so a grid stored upside down would fail: node (3, 4) must be 3 + 200 * 65536
            // = 13107203.
            EXPECT_EQ(v[i * 5 + j], i + 256.0 * row + 65536.0 * (row == 0 ? 200 : 0)) << i << " " << j;
        }
}

TEST_F(Picture_Import, EnclosureWithinAThousandth)
{
    // The picture covers the node extent (500005..500065, 4000005..4000045) by its extent.
    Picture(7, 5, [](int x, int) { return qRgb(x * 30, 0, 0); });
    struct TCase {
        double Dx0, Dy0, Dx1, Dy1;
        bool Passes;
    };
    // The offsets move the edges of the picture into the project. A gap of 0.0009 is within the
    // tolerance and passes, while 0.01 on any one of the four sides is refused.
    const TCase cases[] = {
        {0, 0, 0, 0, true},           {0.0009, 0, 0, 0, true},   {0, 0.0009, 0, -0.0009, true},
        {0, 0, -0.0009, 0, true},     {0.01, 0, 0, 0, false},    {0, 0.01, 0, 0, false},
        {0, 0, -0.01, 0, false},      {0, 0, 0, -0.01, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Dx0 << " " << c.Dy0 << " " << c.Dx1 << " " << c.Dy1);
        std::filesystem::remove(out);
        log.Lines.clear();
        Extent(500005 + c.Dx0, 4000005 + c.Dy0, 500065 + c.Dx1, 4000045 + c.Dy1);
        EXPECT_EQ(Run(1058), c.Passes);
        EXPECT_EQ(std::filesystem::exists(out), c.Passes);
        EXPECT_EQ(log.Has("Warning: Image does not enclose project; raster-to-grid conversion skipped."), !c.Passes);
        if (!c.Passes) EXPECT_TRUE(log.Has("Project Dimensions - X Min: 500005.000, Y Min: 4000005.000"));
    }
}

TEST_F(Picture_Import, CropsToTheProjectArea)
{
    // Pixels of 10 m from (499975, 3999985): three columns west of the project, two east, one
    // row south and one north; what remains is 7 x 5 pixels, the node counts, taken as they are.
    Picture(12, 7, [](int x, int y) { return qRgb(x, y, 0); });
    Extent(499975, 3999985, 500095, 4000055);
    // Seven nodes over 70 m make the spacing 70 / 6, so the lattice has as many nodes as the
    // cropped picture has pixels and nothing is resampled.
    Project->X.Min = 500005, Project->X.Max = 500075, Project->X.Nodes = 7, Project->X.Spacing = 70 / 6.0;
    Project->Y.Min = 3999995, Project->Y.Max = 4000045, Project->Y.Nodes = 5, Project->Y.Spacing = 12.5;
    ASSERT_TRUE(Run(1058)) << testing::PrintToString(log.Lines);
    const std::vector<double> v = Nodes(out);
    ASSERT_EQ(v.size(), 35u);
    // Node (0, 0) is pixel column 3, row 5, so it holds 3 + 256 * 5 = 1283. An error of one pixel
    // in the crop would shift all the values.
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 5; ++j) EXPECT_EQ(v[i * 5 + j], (3 + i) + 256.0 * (5 - j)) << i << " " << j;
}

TEST_F(Picture_Import, Normalisation)
{
    Write_Opt_Bool(nullptr, "GRID_IMPORT", "BITMAP_NORMALIZE", true);
    Write_Opt_Double(nullptr, "GRID_IMPORT", "BITMAP_NORMALIZE_MIN", 100);
    // The maximum here lies below the minimum, and the grid is then expected to run from 100 to
    // 200.
    Write_Opt_Double(nullptr, "GRID_IMPORT", "BITMAP_NORMALIZE_MAX", 0);
    Picture(7, 5, [](int x, int y) { return qRgb(x * 10, y, 0); });
    ASSERT_TRUE(Run(1058));
    const std::vector<double> v = Nodes(out);
    ASSERT_EQ(v.size(), 35u);
    EXPECT_EQ(*std::min_element(v.begin(), v.end()), 100);
    EXPECT_DOUBLE_EQ(*std::max_element(v.begin(), v.end()), 200);
    // A picture of one colour has a source range of 0, so it cannot be stretched and the run must
    // fail.
    Picture(7, 5, [](int, int) { return qRgb(3, 3, 3); });
    EXPECT_FALSE(Run(1058));
    EXPECT_TRUE(log.Has("Error: Raster normalization range is invalid for \"" + picture));
    EXPECT_TRUE(log.Has("(source range=0"));
}

// Answers the large-grid question as told and keeps what was asked.
struct TLarge_Grid_Answer : IDialogResponder {
    TModalResult Result = mrYes;
    int Asked = 0;
    TDialogAnswer Answer(const TDialogQuestion& q) override
    {
        TDialogAnswer a;
        a.ModalResult = mrOk;
        // The full text is matched, with its count of 2,000,001. Other questions get OK and aren't
        // counted, so a changed wording shows up as a question not asked.
        if (q.Text.find("The imported grid contains over two million cells (2,000,001) and may display slowly in "
                        "Vantrel.\r\rDo you want to continue?") != std::string::npos) {
            ++Asked;
            a.ModalResult = Result;
        }
        return a;
    }
};

TEST_F(Picture_Import, OverTwoMillionNodesAskFirst)
{
    struct TCase {
        int Nx, Ny;
        bool Batch;
        TModalResult Answer;
        bool Asked, Written;
    };
    // 2000 * 1000 is exactly two million and 666667 * 3 is one more. The answer is set to abort in
    // the cases that expect no question, so a question asked there by mistake would also stop the
    // grid from being written.
    const TCase cases[] = {
        {2000, 1000, false, mrAbort, false, true},  // exactly two million: no question
        {666667, 3, false, mrAbort, true, false},  // 2,000,001
        {666667, 3, false, mrYes, true, true},
        {666667, 3, true, mrAbort, false, true},   // a batch run warns and goes on
    };
    TLarge_Grid_Answer answers;
    // The former responder is kept and put back at the end, because answers lives on this
    // function's stack and must not stay installed after it returns.
    IDialogResponder* kept = Set_Dialog_Responder(&answers);
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Nx << " x " << c.Ny << (c.Batch ? " batch" : ""));
        // A picture of the node counts: nothing to resample.
        Picture(c.Nx, c.Ny, [](int, int) { return qRgb(1, 1, 1); });
        Lattice(500005, c.Nx, 4000005, c.Ny, 0.01);
        std::filesystem::remove(out);
        log.Lines.clear();
        answers.Asked = 0;
        answers.Result = c.Answer;
        DNA->Set_Batch_Mode(c.Batch);
        const bool ok = Run(1058);
        // Batch mode is switched off straight after the run, before the checks and the next case.
        DNA->Set_Batch_Mode(false);
        EXPECT_EQ(answers.Asked, c.Asked ? 1 : 0);
        EXPECT_EQ(ok, c.Written);
        EXPECT_EQ(std::filesystem::exists(out), c.Written);
        // The log line belongs to batch runs; in the others the same fact is put as a question.
        EXPECT_EQ(log.Has("Warning: The imported grid contains over two million cells (2,000,001) and may display "
                          "slowly in Vantrel."),
                  c.Batch);
    }
    Set_Dialog_Responder(kept);
}

TEST_F(Picture_Import, MissingPictureAndOutput)
{
    // No picture has been saved yet, so the input path names nothing. The opening message is
    // expected all the same, as it is logged before the file is looked for.
    EXPECT_FALSE(Run(1058));
    EXPECT_TRUE(log.Has("Converting picture.png (bitmap) to picture.VnGrd (grid model) ..."));
    EXPECT_TRUE(log.Has("Error: Unable to locate raster-to-grid image file (" + picture + ")."));
    Picture(7, 5, [](int, int) { return qRgb(1, 1, 1); });
    Write_Opt_String(nullptr, "GRID_IMPORT", "OUTPUT_GRID", "");
    EXPECT_FALSE(Run(1058));
    EXPECT_TRUE(log.Has("Error: No output file specified."));
}

}  // namespace
