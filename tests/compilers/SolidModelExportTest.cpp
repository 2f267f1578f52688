// A solid handed to other programs (697) and a grid as netCDF (941), through the executor, on a
// 3 x 4 x 5 UTM solid with one null voxel: each file checked by an outside reader (ncdump,
// scipy, ogrinfo, numpy, struct) or against the expected files, and the failures that must keep
// an older file and fail the run.

#include "compilers/solid/Model_Export.h"
#include "compilers/solid/Net_Cdf.h"
#include "compilers/solid/Solid_Commands.h"

#include "core/Conversions.h"
#include "core/Private_Temp_Folder.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Error_Dialog_Env.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

// Reads in binary so that the CR LF ends and raw floats which the tests count and compare arrive
// unchanged. A file that cannot be opened gives an empty string, so a missing output shows up as a
// failed comparison rather than as an error here.
std::string Read(const std::string& fn)
{
    std::ifstream in(fn, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The redirect puts the tool's error text into the result, so a failed command explains itself in
// the assertion message. The exit status is dropped: callers judge by the text alone, and a pipe
// that cannot be opened gives "".
std::string Shell(const std::string& command)
{
    std::string out;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return out;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, pipe)) out += buf;
    pclose(pipe);
    return out;
}

// Removes just the CR of each CR LF pair; a CR standing alone stays. The length difference before
// and after therefore equals the number of CR LF line ends, which the template and metadata tests
// use to count lines.
std::string Lf(std::string s)
{
    for (std::size_t at; (at = s.find("\r\n")) != std::string::npos;) s.erase(at, 1);
    return s;
}

// The expected text holds the mark @OUTPUT@ (8 characters) where the exported file's path belongs,
// because that path changes with the temporary folder. Only the first mark is replaced. The result
// is compared with text that has been through Lf, so the stored files need plain LF ends.
std::string Golden(const std::string& name, const std::string& output)
{
    std::string g = Read(std::string(VN_TEST_DATA_DIR) + "/compilers/solid_export/" + name);
    const std::size_t at = g.find("@OUTPUT@");
    if (at != std::string::npos) g.replace(at, 8, output);
    return g;
}

// The values the Python checks rebuild: 100 x + 10 y + z + 0.25, null at (1, 2, 3).
const char* const Py_Solid =
    "import numpy as np\n"
    "NULL = float(np.float32(-1e27))\n"
    "x, y, z = np.meshgrid(range(3), range(4), range(5), indexing='ij')\n"
    "want = 100.0 * x + 10 * y + z + 0.25\n"
    "want[1, 2, 3] = NULL\n";

// Each test starts from the same saved solid and sets its own SOLID_EXPORT options on top. A
// voxel's value spells out its indices, so a misplaced one can be recognised: 234.25 belongs to
// (2, 3, 4). All these values are exact in a float, which is why the tests can compare with
// equality.
class Solid_Model_Export : public Error_Dialog_Env {
protected:
    void SetUp() override
    {
        Error_Dialog_Env::SetUp();
        Open_Executor(Solid_Commands::Register_Commands);
        TSolid s;
        // The maximum of each axis must agree with minimum, spacing and node count: 500000 + 2 *
        // 10 = 500020, 4100000 + 3 * 20 = 4100060 and -50 + 4 * 2.5 = -40. The expected
        // coordinates in the tests are built from the same numbers.
        s.X_Min = 500000, s.X_Spacing = 10, s.X_Nodes = 3, s.X_Max = 500020;
        s.Y_Min = 4100000, s.Y_Spacing = 20, s.Y_Nodes = 4, s.Y_Max = 4100060;
        s.Z_Min = -50, s.Z_Spacing = 2.5, s.Z_Nodes = 5, s.Z_Max = -40;
        s.unitz.XY_Units = XY_UTM_Meters, s.unitz.Z_Units = Linear_Meters, s.unitz.UTM_Zone = 13;
        s.Initialize(0);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 4; ++y)
                for (int z = 0; z < 5; ++z) s.Save_Node(x, y, z, static_cast<float>(100 * x + 10 * y + z + 0.25));
        // Overwrites the 123.25 that the loop has just stored, so it has to come after the loop.
        // Indices 1, 2 and 3 all differ, so a mixed-up axis order moves the null to another place
        // in the output.
        s.Save_Node(1, 2, 3, Null_Voxel);
        ASSERT_TRUE(s.Save_Model(solid = tmp.file("in.VnMod")));
        Write_Opt_String(nullptr, "SOLID_EXPORT", "INPUT_SOLID", solid);
    }
    // Sets only the format and the output name; options written earlier in a test stay in force
    // for later exports. The formats used here are 0 for XYZG text, 1 for Noesys, 2 for Slicer, 3
    // for the shapefile and 4 for netCDF.
    bool Export(int format, const std::string& out)
    {
        Write_Opt_Int(nullptr, "SOLID_EXPORT", "OUTPUT_FORMAT", format);
        Write_Opt_String(nullptr, "SOLID_EXPORT", "OUTPUT_NAME", out);
        return Run(697);
    }
    // Puts Py_Solid in front of the program, so a check can use np, NULL and the array want
    // without defining them. NULL goes through float32 because the solid stores floats: it is the
    // widened -9.99999988484155E+26, not the double -1e27.
    bool Python(const std::string& program, std::string& out)
    {
        return Run_Python(tmp.file("check.py"), std::string(Py_Solid) + program, out);
    }
    // An outside program that writes the words it was given into a file.
    std::string Recorder(const std::string& words_file)
    {
        const std::string fn = tmp.file("recorder.sh");
        // printf repeats its format for each argument, so two arguments would give "[a][b]" and a
        // path split at a blank would be noticed. The words go to a .part file that is then
        // renamed, so whoever waits for the final name never reads a half-written file.
        std::ofstream(fn) << "#!/bin/sh\nprintf '[%s]' \"$@\" > '" << words_file << ".part'\nmv '" << words_file
                          << ".part' '" << words_file << "'\n";
        std::filesystem::permissions(fn, std::filesystem::perms::owner_all);
        return fn;
    }
    // The started program may finish after the run has returned, so this polls for its file, for
    // at most 200 * 25 ms = 5 seconds of sleeping. On a timeout Read returns "" and the caller's
    // comparison fails.
    static std::string Await(const std::string& fn)
    {
        for (int i = 0; i < 200 && !std::filesystem::exists(fn); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        return Read(fn);
    }
    std::string solid;
};

TEST_F(Solid_Model_Export, NetCdfHoldsTheLatticeUnitsAndVoxels)
{
    const std::string nc = tmp.file("solid.nc");
    ASSERT_TRUE(Export(4, nc));
    REQUIRE_TOOL("ncdump", "netcdf-bin");
    const std::string header = Shell("ncdump -h '" + nc + "'");
    for (const char* want :
         {"x = 3 ;", "y = 4 ;", "z = 5 ;", "double eastings(x) ;", "double northings(y) ;", "double elevations(z) ;",
          "double solid_data(x, y, z) ;", "eastings:units = \"Meters\" ;", "northings:units = \"Meters\" ;",
          "eastings:UTM_Zone = \"13\" ;", "northings:UTM_Zone = \"13\" ;", "elevations:Elevation\\ Units = \"meters\" ;"})
        EXPECT_NE(header.find(want), std::string::npos) << want << "\n" << header;
    EXPECT_EQ(header.find("_FillValue"), std::string::npos) << "nulls are only ever replaced";
    // The kind matters to readers: scipy's netcdf_file, used below, opens the classic formats but
    // not netCDF-4 files.
    EXPECT_EQ(Shell("ncdump -k '" + nc + "'"), "classic\n");

    REQUIRE_PYTHON_MODULES({"scipy", "numpy"}, "python3-scipy");
    // The file name NC is left open and set in front of the text, so the same check serves both
    // exports. With z fastest, one step in z is 1 element, in y 5 and in x 4 * 5 = 20, so flat[1],
    // flat[5] and flat[20] hold 1.25, 10.25 and 100.25.
    const std::string check =
        "from scipy.io import netcdf_file\n"
        "f = netcdf_file(NC, 'r', mmap=False)\n"
        "v = f.variables\n"
        "assert list(v['eastings'][:]) == [500000, 500010, 500020], v['eastings'][:]\n"
        "assert list(v['northings'][:]) == [4100000, 4100020, 4100040, 4100060]\n"
        "assert list(v['elevations'][:]) == [-50, -47.5, -45, -42.5, -40]\n"
        "d = v['solid_data'][:]\n"
        "assert d.shape == (3, 4, 5), d.shape\n"
        // z fastest: the flat array steps through z first.
        "flat = d.ravel()\n"
        "assert flat[1] == 1.25 and flat[5] == 10.25 and flat[20] == 100.25, flat[:21]\n"
        "assert np.array_equal(d, want), d\n";
    std::string out;
    EXPECT_TRUE(Python("NC = '" + nc + "'\n" + check, out)) << out;

    Write_Opt_Bool(nullptr, "SOLID_EXPORT", "NET_CDF_REPLACE_NULLS", true);
    Write_Opt_String(nullptr, "SOLID_EXPORT", "NETCDF_NULL_REPLACEMENT", "-99.5");
    ASSERT_TRUE(Export(4, nc));
    // Changing want before the check runs is enough to expect the replacement: the null must now
    // read -99.5 and the other 59 voxels must be as before. The export also writes over the file
    // from the first run.
    EXPECT_TRUE(Python("NC = '" + nc + "'\nwant[1, 2, 3] = -99.5\n" + check, out)) << out;
}

TEST_F(Solid_Model_Export, NetCdfFailuresKeepTheOlderFileAndFailTheRun)
{
    const std::string nc = tmp.file("solid.nc");
    std::ofstream(nc) << "old";
    Write_Opt_String(nullptr, "SOLID_EXPORT", "INPUT_SOLID", tmp.file("none.VnMod"));
    EXPECT_FALSE(Export(4, nc));
    EXPECT_EQ(Read(nc), "old") << "the model loads before the file is made";

    // The good input has to be back before the next case, otherwise the run would already fail on
    // the missing solid and never reach the creation of the file. The log is emptied so that the
    // message found can only come from this run.
    Write_Opt_String(nullptr, "SOLID_EXPORT", "INPUT_SOLID", solid);
    log.Lines.clear();
    EXPECT_FALSE(Export(4, tmp.file("no-folder/solid.nc")));
    EXPECT_TRUE(log.Has("ERROR: netCdf No such file or directory - File Create"));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("no-folder")));
    // Nothing is left behind in the private folder or beside the target.
    ASSERT_TRUE(Export(4, nc));
    // The dot at the end of "solid.nc." lets the finished solid.nc pass while a working file named
    // after it with a further extension is caught. Both folders are searched after one failed
    // creation and one good export.
    for (const std::string& folder : {tmp.dir(), Program_Temp_Folder()})
        for (const auto& e : std::filesystem::directory_iterator(folder))
            EXPECT_EQ(e.path().filename().string().find("solid.nc."), std::string::npos) << e.path();
}

TEST(Net_Cdf_System, AttributesNameTheHorizontalSystem)
{
    struct TCase {
        TVN_Units xy;
        TNet_Cdf_System want;
    };
    TUnitz u;
    // All the parameters are filled in at once and only XY_Units changes from case to case, so a
    // wrong choice of source shows up as another system's value. The longitude has seven decimals
    // to show the rounding: -105.1234567 becomes "-105.123457", while 39.5 gets no trailing zeros.
    u.LCS_Lat = 39.5, u.LCS_Lon = -105.1234567, u.SPC_Zone = 502, u.UTM_Zone = 13;
    u.PJ_Params = "+proj=longlat +datum=WGS84";
    const TCase cases[] = {
        {XY_DD, {"Degrees", "Decimal Degrees", "nodata", 1}},
        {XY_DDM, {"Degrees", "Degrees", "Minutes", 1}},
        {XY_DMS, {"Degrees", "Degrees", "Minutes/Seconds", 1}},
        // The text forms of degrees: one names its unit, the other does not.
        {XY_DDM_String, {"Degrees", "units", "Degrees", 1}},
        {XY_DMS_String, {"unknown", "units", "unknown", 1}},
        {XY_LCS_Feet, {"Feet", "Local", "39.5\\-105.123457", 1}},
        {XY_SPC_Meters, {"Meters", "State Plain", "502", 1}},
        {XY_UTM_Feet, {"Feet", "UTM_Zone", "13", 1}},
        {XY_PLS, {"unknown", "Public Land Survey", "nodata", 2}},
        {XY_Custom, {"unknown", "Custom Parameters", "+proj=longlat +datum=WGS84", 1}},
        {Linear_Meters, {"unknown", "units", "unknown", 1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(Units_Enum_Name(c.xy));
        u.XY_Units = c.xy;
        const TNet_Cdf_System s = Net_Cdf_System(u);
        EXPECT_EQ(s.Units, c.want.Units);
        EXPECT_EQ(s.Name, c.want.Name);
        EXPECT_EQ(s.Value, c.want.Value);
        EXPECT_EQ(s.Times, c.want.Times);
    }
}

TEST_F(Solid_Model_Export, GridNetCdfHasValuesOverXAndY)
{
    TVN_Grid g;
    // The arguments are minimum, spacing and node count, first for x and then for y, which gives x
    // = 1000, 1050 and y = 2000, 2025, 2050. The unequal counts 2 and 3 make a swap of the axes
    // visible.
    g.Set_Dimensions_And_Allocate_Grid_Memory(1000, 50, 2, 2000, 25, 3);
    g.Unitz.XY_Units = XY_LCS_Meters, g.Unitz.LCS_Lat = 40.25, g.Unitz.LCS_Lon = -104.5;
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 3; ++y) g.Save_Node(x, y, 10.0 * x + y);
    g.Save_Node(1, 0, No_Data_Value);
    const std::string grid = tmp.file("in.VnGrd"), nc = tmp.file("grid.nc");
    ASSERT_TRUE(g.Save(grid, false));
    // The grid and the null handling are read from GRID_EXPORT, but the output name from
    // GRID_2_NETCDF. The null at (1, 0) comes out as -1, so the rows are [0, 1, 2] and [-1, 11,
    // 12].
    Write_Opt_String(nullptr, "GRID_EXPORT", "INPUT_GRID", grid);
    Write_Opt_String(nullptr, "GRID_2_NETCDF", "OUTPUT_FILE", nc);
    Write_Opt_Bool(nullptr, "GRID_EXPORT", "REPLACE_NULLS", true);
    Write_Opt_String(nullptr, "GRID_EXPORT", "NULL_REPLACEMENT", "-1");
    ASSERT_TRUE(Run(941));
    REQUIRE_TOOL("ncdump", "netcdf-bin");
    const std::string header = Shell("ncdump -h '" + nc + "'");
    // ncdump prints a backslash inside a text as two. The attribute holds 40.25\-104.5 with a
    // single one, as Net_Cdf_System builds it.
    for (const char* want : {"x = 2 ;", "y = 3 ;", "double x(x) ;", "double y(y) ;", "double values(x, y) ;",
                             "x:units = \"Meters\" ;", "y:Local = \"40.25\\\\-104.5\" ;"})
        EXPECT_NE(header.find(want), std::string::npos) << want << "\n" << header;
    EXPECT_EQ(header.find("elevations"), std::string::npos);
    REQUIRE_PYTHON_MODULES({"scipy", "numpy"}, "python3-scipy");
    std::string out;
    EXPECT_TRUE(Run_Python(tmp.file("grid.py"),
                           "from scipy.io import netcdf_file\n"
                           "v = netcdf_file('" + nc + "', 'r', mmap=False).variables\n"
                           "assert list(v['x'][:]) == [1000, 1050] and list(v['y'][:]) == [2000, 2025, 2050]\n"
                           "assert v['values'][:].tolist() == [[0, 1, 2], [-1, 11, 12]], v['values'][:]\n",
                           out))
        << out;

    Write_Opt_String(nullptr, "GRID_EXPORT", "INPUT_GRID", tmp.file("none.VnGrd"));
    EXPECT_FALSE(Run(941));
}

TEST_F(Solid_Model_Export, PointZShapefileHasOnePointPerVoxel)
{
    const std::string shp = tmp.file("points.shp");
    ASSERT_TRUE(Export(3, shp));
    EXPECT_FALSE(log.Has("Warning")) << "the null voxel is no value the field refuses";
    REQUIRE_TOOL("ogrinfo");
    const std::string info = Shell("ogrinfo -al '" + shp + "'");
    // Counts how often a text occurs, moving on one character after each hit. Counting both
    // geometries and empty values shows that the null voxel keeps its point and loses only its
    // attribute: 60 points, 1 empty Value.
    auto count = [&info](const std::string& what) {
        int n = 0;
        for (std::size_t at = info.find(what); at != std::string::npos; at = info.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_NE(info.find("Geometry: 3D Measured Point"), std::string::npos) << info;
    EXPECT_NE(info.find("Feature Count: 60"), std::string::npos) << info;
    // The field is 20 characters wide with 9 decimals. The stored null, near -1e27, cannot fit in
    // that width, so its attribute is left empty and the number survives only as the point's M.
    EXPECT_NE(info.find("Value: Real (20.9)"), std::string::npos) << info;
    EXPECT_EQ(count("POINT ZM ("), 60);
    EXPECT_EQ(count("Value (Real) = (null)"), 1) << info;
    // Centre and value of the voxels, z fastest; the null keeps the no-data M.
    for (const char* want : {"OGRFeature(points):0\n  Value (Real) = 0.250000000\n  POINT ZM (500000 4100000 -50 0.25)",
                             "OGRFeature(points):1\n  Value (Real) = 1.250000000\n  POINT ZM (500000 4100000 -47.5 1.25)",
                             "OGRFeature(points):59\n  Value (Real) = 234.250000000\n  POINT ZM (500020 4100060 -40 234.25)",
                             "OGRFeature(points):33\n  Value (Real) = (null)\n  POINT ZM (500010 4100040 -42.5 -9.99999988484155E+26)"})
        EXPECT_NE(info.find(want), std::string::npos) << want << "\n" << info;
}

TEST_F(Solid_Model_Export, XyzgUsesPointsUnderACommaLocale)
{
    const TFormatSettings saved = User_Format;
    TFormatSettings comma = saved;
    comma.DecimalSeparator = ",";
    comma.ThousandSeparator = ".";
    Set_User_Format(comma);
    Write_Opt_Int(nullptr, "SOLID_EXPORT", "ASCII_DELIMITER", ',');
    Write_Opt_Bool(nullptr, "SOLID_EXPORT", "ASCII_HEADER", true);
    Write_Opt_Int(nullptr, "SOLID_EXPORT", "ASCII_XYZ_DECIMALS", 2);
    Write_Opt_Int(nullptr, "SOLID_EXPORT", "ASCII_G_DECIMALS", 3);
    const std::string xyz = tmp.file("solid.xyz");
    // The result is kept and the saved format put back before it is asserted, because a failing
    // ASSERT_TRUE leaves the test at once and would hand the comma format on to later tests.
    const bool ok = Export(0, xyz);
    Set_User_Format(saved);
    ASSERT_TRUE(ok);
    const std::string text = Read(xyz);
    // Header lines have a blank after the number, so the first "500000.00," with a comma is the
    // start of the first data line, and everything before it is the nine-line header. With the
    // comma as delimiter, a decimal comma would also break the columns.
    EXPECT_EQ(text.substr(0, text.find("500000.00,")),
              "500000.00 <--- Xmin (western border)\r\n"
              "500020.00 <--- Xmax (eastern border)\r\n"
              "4100000.00 <--- Ymin (southern border)\r\n"
              "4100060.00 <--- Ymax (northern border)\r\n"
              "-50.00 <--- Zmin (lower border)\r\n"
              "-40.00 <--- Zmax (upper border)\r\n"
              "10.00 <--- X (East/West) node spacing\r\n"
              "20.00 <--- Y (North/South) node spacing\r\n"
              "2.50 <--- Z (Vertical) node spacing\r\n");
    // x fastest, then y, then z.
    EXPECT_NE(text.find("\r\n500000.00,4100000.00,-50.00,0.250\r\n500010.00,4100000.00,-50.00,100.250\r\n"),
              std::string::npos)
        << text.substr(0, 600);
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    std::string out;
    // EXPORT_NULLS is not set, so 59 rows are expected. Transposing want to (z, y, x) and
    // flattening it gives the file's order with x fastest, and the mask keep drops the null at the
    // same place from coordinates and values.
    EXPECT_TRUE(Python("t = np.loadtxt('" + xyz +
                           "', delimiter=',', skiprows=9)\n"
                           "assert t.shape == (59, 4), t.shape\n"
                           "zz, yy, xx = np.meshgrid(range(5), range(4), range(3), indexing='ij')\n"
                           "keep = want.transpose(2, 1, 0).ravel() != NULL\n"
                           "assert np.allclose(t[:, 0], 500000 + 10 * xx.ravel()[keep])\n"
                           "assert np.allclose(t[:, 1], 4100000 + 20 * yy.ravel()[keep])\n"
                           "assert np.allclose(t[:, 2], -50 + 2.5 * zz.ravel()[keep])\n"
                           "assert np.allclose(t[:, 3], want.transpose(2, 1, 0).ravel()[keep])\n",
                       out))
        << out;
}

TEST_F(Solid_Model_Export, XyzgNullLines)
{
    struct TCase {
        const char* what;
        bool export_nulls, replace_nulls;
        std::size_t lines;
        std::string null_g;  // "" when the null voxel has no line
    };
    // The no-data text is the double -1e27 written without decimals, not the voxel's own float,
    // which is -9.99999988484155E+26. A replacement is expected only when nulls are exported as
    // well.
    const TCase cases[] = {
        {"nulls left out", false, false, 59, ""},
        {"nulls as the no-data value", true, false, 60, "-1000000000000000013287555072"},
        {"nulls replaced", true, true, 60, "-7"},
    };
    // ASCII_DELIMITER left at its default code 0: blanks, never NUL bytes.
    Write_Opt_String(nullptr, "SOLID_EXPORT", "NULL_REPLACEMENT", "-7");
    const std::string xyz = tmp.file("solid.xyz");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both switches are written for every case because settings last from one run to the next;
        // the third case would otherwise depend on what the second left behind.
        Write_Opt_Bool(nullptr, "SOLID_EXPORT", "EXPORT_NULLS", c.export_nulls);
        Write_Opt_Bool(nullptr, "SOLID_EXPORT", "REPLACE_NULLS", c.replace_nulls);
        ASSERT_TRUE(Export(0, xyz));
        const std::string text = Read(xyz);
        std::size_t lines = 0;
        for (char ch : text) lines += ch == '\n';
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(text.find('\0'), std::string::npos);
        // Voxel (1, 2, 3) at z = -42.5, no decimals.
        const std::size_t at = text.find("\n500010 4100040 -42 ");
        // With no decimals -42.5 is printed as -42, the tie going to the even digit. If a wanted
        // row is missing, at + 1 wraps round to 0 and the whole text is compared, so the failure
        // message shows the file.
        if (c.null_g.empty())
            EXPECT_EQ(at, std::string::npos) << text;
        else
            EXPECT_EQ(text.substr(at + 1, text.find('\r', at) - at - 1), "500010 4100040 -42 " + c.null_g);
    }
}

// The width is fixed: a minus or a blank, one digit, the point, 14 decimals, E, the exponent's
// sign and four exponent digits, 1 + 1 + 1 + 14 + 1 + 1 + 4 = 23. Together with CR LF a line takes
// 25 bytes, which lets the Noesys tests find a voxel by its offset.
TEST(Noesys_Number, TwentyThreeCharacterScientificForm)
{
    const struct {
        double v;
        const char* want;
    } cases[] = {
        {1.25, " 1.25000000000000E+0000"},
        {-0.000123, "-1.23000000000000E-0004"},
        {0, " 0.00000000000000E+0000"},
        {234.25, " 2.34250000000000E+0002"},
        {static_cast<double>(static_cast<float>(-1e27)), "-9.99999988484155E+0026"},
        {1e-300, " 1.00000000000000E-0300"},
    };
    for (const auto& c : cases) EXPECT_EQ(Noesys_Number(c.v), c.want) << c.v;
}

TEST_F(Solid_Model_Export, NoesysFileTemplateAndProgram)
{
    const std::string out = tmp.file("solid.asc"), words = tmp.file("words.txt");
    const std::string imp = tmp.dir() + "config/VN.IMP";
    Write_Opt_Bool(nullptr, "SOLID_EXPORT", "EXECUTE_NOESYS", false);
    ASSERT_TRUE(Export(1, out));
    EXPECT_FALSE(std::filesystem::exists(imp)) << "the template only comes with the program";
    const std::string text = Read(out);
    EXPECT_EQ(text.substr(0, 75), " 2.50000000000000E-0001\r\n 1.25000000000000E+0000\r\n 2.25000000000000E+0000\r\n");
    EXPECT_EQ(text.size(), 60u * 25);
    // Voxel (1, 2, 3) is line (1 * 4 + 2) * 5 + 3: z fastest, x slowest; nulls as stored.
    EXPECT_EQ(text.substr(33 * 25, 25), "-9.99999988484155E+0026\r\n");

    Write_Opt_Bool(nullptr, "SOLID_EXPORT", "EXECUTE_NOESYS", true);
    Write_Opt_String(nullptr, "SOLID_EXPORT", "NOESYS_PATH", Recorder(words));
    ASSERT_TRUE(Export(1, out));
    EXPECT_EQ(Lf(Read(imp)), Golden("VN.IMP", out)) << "the range leaves the null out";
    EXPECT_EQ(Read(imp).size(), Lf(Read(imp)).size() + 15) << "CR LF line ends";
    // The program must be given the template's path, not the data file's, and as a single
    // argument. The template in turn names the data file, which Golden filled in above.
    EXPECT_EQ(Await(words), "[" + imp + "]");

    // Only the start of the program can fail here, since the same export has just succeeded. The
    // run must report failure even though its data file is complete.
    Write_Opt_String(nullptr, "SOLID_EXPORT", "NOESYS_PATH", tmp.file("no-such-program"));
    log.Lines.clear();
    EXPECT_FALSE(Export(1, out));
    EXPECT_TRUE(log.Has("Error: Unable to load " + imp + " into " + tmp.file("no-such-program") + "."));
    EXPECT_EQ(Read(out).size(), 60u * 25) << "the data file stays written";
}

TEST_F(Solid_Model_Export, NoesysThresholdsApplyInTurn)
{
    struct TCase {
        const char* what;
        double lower, lower_by, upper, upper_by;
        std::string first, null;  // lines of voxel (0, 0, 0) = 0.25 and of the null voxel
    };
    // In the first case 0.25 is not below 0.25 and stays, while the null counts as an ordinary
    // very low number and becomes 5. In the second, 0.25 and the null both fall below 100 and
    // become 50, which is above 10 and so becomes 9.
    const TCase cases[] = {
        {"both strict", 0.25, 5, 234.25, 9, " 2.50000000000000E-0001", " 5.00000000000000E+0000"},
        // A lower threshold above the upper one: the lower replacement is replaced again.
        {"crossed", 100, 50, 10, 9, " 9.00000000000000E+0000", " 9.00000000000000E+0000"},
    };
    Write_Opt_Bool(nullptr, "SOLID_EXPORT", "NOESYS_FILTER", true);
    const std::string out = tmp.file("solid.asc");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        Write_Opt_String(nullptr, "SOLID_EXPORT", "NOESYS_LOWER_THRESHOLD", std::to_string(c.lower));
        Write_Opt_String(nullptr, "SOLID_EXPORT", "NOESYS_LOWER_REPLACEMENT", std::to_string(c.lower_by));
        Write_Opt_String(nullptr, "SOLID_EXPORT", "NOESYS_UPPER_THRESHOLD", std::to_string(c.upper));
        Write_Opt_String(nullptr, "SOLID_EXPORT", "NOESYS_UPPER_REPLACEMENT", std::to_string(c.upper_by));
        ASSERT_TRUE(Export(1, out));
        const std::string text = Read(out);
        EXPECT_EQ(text.substr(0, 23), c.first);
        EXPECT_EQ(text.substr(33 * 25, 23), c.null);
    }
}

TEST_F(Solid_Model_Export, SlicerFloatsAndMetadata)
{
    const std::string out = tmp.file("solid.bin"), words = tmp.file("words.txt");
    const std::string gm = tmp.dir() + "config/SlicrMDF.GM";
    Write_Opt_String(nullptr, "SOLID_EXPORT", "SLICER_VARIABLE_NAME", "Porosity");
    ASSERT_TRUE(Export(2, out));
    EXPECT_EQ(Lf(Read(gm)), Golden("SlicrMDF.GM", out)) << "written without the program; the null's 0 in the range";
    EXPECT_EQ(Read(gm).size(), Lf(Read(gm)).size() + 9);
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    // 60 floats of 4 bytes make 240 bytes, read as little-endian. The null is expected as 0, and
    // the transposed order means x runs fastest here, unlike in the Noesys file, where z does.
    const std::string check = "import struct\n"
                              "d = open('" + out + "', 'rb').read()\n"
                              "assert len(d) == 240, len(d)\n"
                              "got = struct.unpack('<60f', d)\n"
                              "w = np.where(want == NULL, 0, want)\n";
    std::string py;
    EXPECT_TRUE(Python(check + "assert list(got) == list(w.transpose(2, 1, 0).ravel()), got\n", py)) << py;

    // Thresholds before the null rule; the replacements reach the range.
    Write_Opt_Bool(nullptr, "SOLID_EXPORT", "SLICER_FILTER", true);
    // Values below 1 become -3.5, so voxel (0, 0, 0) with 0.25 and the null both end there, and
    // values above 200 are cut to 200, such as 234.25. The metadata must then give the range as
    // -3.5 to 200, not that of the solid.
    Write_Opt_String(nullptr, "SOLID_EXPORT", "SLICER_LOWER_THRESHOLD", "1");
    Write_Opt_String(nullptr, "SOLID_EXPORT", "SLICER_LOWER_REPLACEMENT", "-3.5");
    Write_Opt_String(nullptr, "SOLID_EXPORT", "SLICER_UPPER_THRESHOLD", "200");
    Write_Opt_String(nullptr, "SOLID_EXPORT", "SLICER_UPPER_REPLACEMENT", "200");
    Write_Opt_Bool(nullptr, "SOLID_EXPORT", "EXECUTE_SLICER", true);
    Write_Opt_String(nullptr, "SOLID_EXPORT", "SLICER_PATH", Recorder(words));
    ASSERT_TRUE(Export(2, out));
    EXPECT_TRUE(Python(check + "w = np.where(w < 1, -3.5, np.minimum(w, 200))\nw[1, 2, 3] = -3.5\n"
                               "assert list(got) == list(w.transpose(2, 1, 0).ravel()), got\n",
                       py))
        << py;
    EXPECT_NE(Read(gm).find("\r\n-3.500000 200.000000\r\n"), std::string::npos) << Read(gm);
    EXPECT_EQ(Await(words), "[" + gm + "]");
}

TEST_F(Solid_Model_Export, RefusalsFailTheRunAndWriteNothing)
{
    const std::string out = tmp.file("solid.xyz");
    struct TCase {
        const char* what;
        int format;
        std::string input, output, message;
    };
    // An empty message means that the log is not checked for that case. Each row breaks one thing
    // and leaves the rest valid, so the failure can be put down to that one setting.
    const TCase cases[] = {
        {"unknown format", 5, solid, out, "Error: Unknown OUTPUT_FORMAT 5 in SOLID_EXPORT."},
        {"missing solid", 0, tmp.file("none.VnMod"), out, ""},
        {"missing folder", 1, solid, tmp.file("no-folder/solid.asc"), "Warning: "},
        {"blank output", 2, solid, "", "Warning: "},
        {"shapefile in a missing folder", 3, solid, tmp.file("no-folder/p.shp"), "Warning: "},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        log.Lines.clear();
        Write_Opt_String(nullptr, "SOLID_EXPORT", "INPUT_SOLID", c.input);
        EXPECT_FALSE(Export(c.format, c.output));
        if (!c.message.empty()) EXPECT_TRUE(log.Has(c.message));
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    // The blank output case uses the Slicer format, which otherwise writes its metadata even when
    // no program is started. The refusal has to come before that step.
    EXPECT_FALSE(std::filesystem::exists(tmp.dir() + "config/SlicrMDF.GM"));
}

}  // namespace
