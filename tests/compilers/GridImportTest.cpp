// The grid import command (295) through the executor: files that GDAL writes import to the
// nodes that GDAL reads from them (row order, nulls and node positions), the program's own GXF
// and version-7 exports import back to the same grid, the large-grid question comes through the
// dialog service only above two million cells (a batch run logs it and goes on), and failures
// write no file.

#include "compilers/grid/Grid_Commands.h"
#include "compilers/common/Grid_Export.h"
#include "compilers/grid/Grid_Export_Commands.h"
#include "compilers/grid/Grid_Import.h"

#include "core/VnUnits.h"
#include "gridding/VN_Grid.h"
#include "platform/DialogScript.h"
#include "platform/Dialogs.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Error_Dialog_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace {

// Commands take no arguments here: a test writes options into the settings, runs a command by
// number, then judges it by the grid file, the log and the error texts. The fixtures for tmp, log
// and Errors come from the base class, so its SetUp has to run first.
class Grid_Import_Run : public Error_Dialog_Env {
protected:
    void SetUp() override
    {
        Error_Dialog_Env::SetUp();
        // The round-trip test runs export commands 263 and 268 on the same executor as import 295,
        // so both sets are registered.
        Open_Executor([](TCommand_Registry& r) {
            Grid_Commands::Register_Commands(r);
            Grid_Export_Commands::Register_Commands(r);
        });
    }
    // Rewrites its options on every call, so a test can import several files in a row without one
    // case's path or format leaking into the next. It fixes REAL_VALUE to false; a test that needs
    // true has to write the options itself.
    bool Import(const std::string& input, int format, const std::string& output, const std::string& extra = "")
    {
        Write_Opt_String(nullptr, "GRID_IMPORT", "INPUT_FILE", input);
        Write_Opt_String(nullptr, "GRID_IMPORT", "OUTPUT_GRID", output);
        Write_Opt_Int(nullptr, "GRID_IMPORT", "INPUT_FORMAT", format);
        Write_Opt_Bool(nullptr, "GRID_IMPORT", "REAL_VALUE", false);
        Write_Opt_Int(nullptr, "GRID_IMPORT", "DEM_DEFAULT_METHOD", 2);
        Write_Opt_String(nullptr, "GRID_IMPORT", "DEM_ELEVATION_OUTPUT_UNITS", Units_Caption(Linear_Meters));
        // The text must be a whole number, as std::stoi throws otherwise. An empty one leaves
        // DEM_TYPE as an earlier call set it, which matters to DEM imports later in the same test.
        if (!extra.empty()) Write_Opt_Int(nullptr, "GRID_IMPORT", "DEM_TYPE", std::stoi(extra));
        return Run(295);
    }
    // Gives null when the file cannot be loaded, so callers assert the pointer before they look at
    // nodes.
    std::unique_ptr<TVN_Grid> Load(const std::string& file)
    {
        auto g = std::make_unique<TVN_Grid>();
        if (!g->Load(file, "", false)) return nullptr;
        return g;
    }
};

// What GDAL reads from a file: its size, its pixel-centre origin and spacing, its rows from the
// north with nulls as NaN.
struct TGdal_Raster {
    int Rows = 0, Cols = 0;
    // Y0 is the centre of the northernmost row, and Dy is negative because rows run southwards.
    double X0 = 0, Dx = 0, Y0 = 0, Dy = 0;
    std::vector<std::vector<double>> Values;
};

// Reads the text written by the script's dump: a name, six numbers, then Rows x Cols values. The
// source lattice with corner 1000, 2050 and spacing 10 gives "AAIGrid 5 7 1005 10 2045 -10", half
// a cell in from the corner. Empty text gives an empty map, which the caller notices when it looks
// up a name.
std::map<std::string, TGdal_Raster> Parse_Dump(const std::string& text)
{
    std::map<std::string, TGdal_Raster> out;
    std::istringstream in(text);
    std::string name;
    while (in >> name) {
        TGdal_Raster r;
        in >> r.Rows >> r.Cols >> r.X0 >> r.Dx >> r.Y0 >> r.Dy;
        r.Values.assign(r.Rows, std::vector<double>(r.Cols));
        for (auto& row : r.Values)
            for (double& v : row) {
                // Values go through a string because stream extraction into a double does not take
                // "nan"; it would set the fail bit and end the outer loop early.
                std::string t;
                in >> t;
                v = t == "nan" ? std::nan("") : std::stod(t);
            }
        out[name] = std::move(r);
    }
    return out;
}

// The fixtures: a 7 x 5 surface of quarter steps with one null, written by each driver; DEMs of
// whole metres with one void in geographic 3-second, 30-metre and 5-metre UTM lattices. GDAL
// pads its reading of UTM DEMs to whole spacings with rows of nodata, which are cut off here.
const char* Gdal_Fixtures = R"(
import numpy as np
from osgeo import gdal, osr
gdal.UseExceptions()
folder = FOLDER
rng = np.random.default_rng(130)

def source(nx, ny, gt, dtype, nodata, values, epsg=None):
    ds = gdal.GetDriverByName('MEM').Create('', nx, ny, 1, dtype)
    ds.SetGeoTransform(gt)
    if epsg:
        s = osr.SpatialReference(); s.ImportFromEPSG(epsg); ds.SetProjection(s.ExportToWkt())
    b = ds.GetRasterBand(1)
    b.SetNoDataValue(nodata)
    b.WriteArray(values)
    return ds

def dump(out, name, path):
    ds = gdal.Open(path)
    b = ds.GetRasterBand(1)
    a = b.ReadAsArray().astype(float)
    nd = b.GetNoDataValue()
    mask = b.GetMaskBand().ReadAsArray() == 0
    a[mask] = np.nan
    gt = ds.GetGeoTransform()
    x0, y0 = gt[0] + gt[1] / 2, gt[3] + gt[5] / 2
    if name.startswith('dem'):
        while np.isnan(a[0]).all(): a = a[1:]; y0 += gt[5]
        while np.isnan(a[-1]).all(): a = a[:-1]
    out.write('%s %d %d %.17g %.17g %.17g %.17g\n' % (name, a.shape[0], a.shape[1], x0, gt[1], y0, gt[5]))
    for row in a:
        out.write(' '.join('nan' if np.isnan(v) else repr(float(v)) for v in row) + '\n')

surface = (np.round(rng.normal(0, 400, (5, 7)) * 4) / 4).astype(np.float32)
with open(folder + '/gdal.txt', 'w') as out:
    for driver, ext, nodata in [('AAIGrid', 'asc', -9999), ('GSAG', 'gsag', -9999), ('GSBG', 'gsbg', -9999),
                                ('GS7BG', 'gs7', -9999), ('ZMap', 'zmap', -9999)]:
        v = surface.copy(); v[1, 2] = nodata
        ds = source(7, 5, (1000.0, 10, 0, 2050.0, 0, -10), gdal.GDT_Float32, nodata, v)
        path = '%s/f.%s' % (folder, ext)
        gdal.Translate(path, ds, format=driver)
        dump(out, driver, path)
    dem = rng.integers(100, 900, (4, 5)).astype(np.int16)
    dem[1, 2] = -32767
    for name, epsg, x0, y0, dx in [('dem0', 4326, -100.0, 40.0, 3 / 3600), ('dem1', 32614, 500000, 4400000, 30),
                                   ('dem3', 32614, 500000, 4400000, 5)]:
        ds = source(5, 4, (x0, dx, 0, y0, 0, -dx), gdal.GDT_Int16, -32767, dem, epsg)
        path = '%s/%s.dem' % (folder, name)
        gdal.Translate(path, ds, format='USGSDEM')
        dump(out, name, path)
)";

// The script writes each fixture and, beside it, GDAL's own reading of that file into gdal.txt.
// Each file is then imported and compared with this reading rather than with the source array, so
// whatever a driver changes on writing does not count as an import error.
TEST_F(Grid_Import_Run, GdalWrittenFilesImportToTheNodesGdalReads)
{
    REQUIRE_PYTHON_MODULES({"osgeo.gdal"}, "python3-gdal");
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    std::string out;
    const std::string folder = tmp.file("gdal");
    std::filesystem::create_directories(folder);
    // The script uses FOLDER without defining it, so the assignment is put in front. The output of
    // Python goes into the failure message.
    ASSERT_TRUE(Run_Python(tmp.file("fixtures.py"), "FOLDER = '" + folder + "'\n" + Gdal_Fixtures, out)) << out;
    std::ifstream dump_file(folder + "/gdal.txt");
    std::stringstream dump;
    dump << dump_file.rdbuf();
    const auto rasters = Parse_Dump(dump.str());

    struct Case {
        const char* name;
        const char* file;
        int format;
        const char* dem_type;
        // Where this is false, sizes, values and nulls are still compared, but not origin and
        // spacing.
        bool positions;  // GDAL's pixel centres are our nodes
    };
    // Format 24 stands for all three GS files, so nothing but the input file itself tells the
    // command which layout it has. The cases without a DEM type come first and write no DEM_TYPE.
    const Case cases[] = {
        {"AAIGrid", "f.asc", 37, "", true}, {"GSAG", "f.gsag", 24, "", true}, {"GSBG", "f.gsbg", 24, "", true},
        {"GS7BG", "f.gs7", 24, "", true},   {"ZMap", "f.zmap", 38, "", false}, {"dem0", "dem0.dem", 9, "0", true},
        {"dem1", "dem1.dem", 9, "1", false}, {"dem3", "dem3.dem", 9, "3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(rasters.count(c.name));
        const TGdal_Raster& r = rasters.at(c.name);
        const std::string output = tmp.file(std::string(c.name) + ".VnGrd");
        log.Lines.clear();
        ASSERT_TRUE(Import(folder + "/" + c.file, c.format, output, c.dem_type));
        const auto g = Load(output);
        ASSERT_TRUE(g);
        // Sizes are asserted before the loops, which use the raster's counts to index the grid's
        // nodes.
        ASSERT_EQ(g->X_Nodes, r.Cols);
        ASSERT_EQ(g->Y_Nodes, r.Rows);
        int nulls = 0;
        for (int y = 0; y < r.Rows; ++y)
            for (int x = 0; x < r.Cols; ++x) {
                // Grid rows count from the south, GDAL's from the north. With 5 rows, y = 0 is
                // compared with Values[4] and y = 4 with Values[0].
                const double want = r.Values[r.Rows - 1 - y][x];
                if (std::isnan(want)) {
                    ++nulls;
                    EXPECT_TRUE(TVN_Grid::Is_Null(g->Node(x, y))) << x << "," << y;
                } else {
                    // Exact comparison holds because quarter steps and whole metres have exact
                    // binary forms.
                    EXPECT_EQ(g->Node(x, y), want) << x << "," << y;
                }
            }
        // The null set at row 1, column 2 of the source must come back once: at node (2, 3) in the
        // 5-row surface and (2, 2) in the 4-row DEMs. Without this count, a null that GDAL itself
        // read as a number would go unnoticed.
        EXPECT_EQ(nulls, 1);
        if (c.positions) {
            EXPECT_NEAR(g->X_Min, r.X0, 1e-9);
            EXPECT_NEAR(g->X_Spacing, r.Dx, 1e-9);
            // Y0 belongs to the north row, hence the last grid row: with Y0 = 2045, 5 rows and
            // spacing 10, the southern row lies at 2005. The spacing changes sign for the same
            // reason.
            EXPECT_NEAR(g->Y_Global(r.Rows - 1), r.Y0, 1e-9);
            EXPECT_NEAR(g->Y_Spacing, -r.Dy, 1e-9);
        }
    }
    // A geographic DEM is no 5-metre DEM: the reader says so and nothing is written.
    const std::string refused = tmp.file("refused.VnGrd");
    EXPECT_FALSE(Import(folder + "/dem0.dem", 9, refused, "3"));
    EXPECT_FALSE(std::filesystem::exists(refused));
    // Calling back() on an empty list is undefined, so this has to stop the test first.
    ASSERT_FALSE(Errors.Texts.empty());
    EXPECT_EQ(Errors.Texts.back(), "This program only reads DEM's in UTM feet or meters.");
}

TEST_F(Grid_Import_Run, OwnGxfAndVersion7ExportsImportBack)
{
    TVN_Grid g;
    // Origin, spacing and node count differ between X and Y, so swapped axes cannot pass.
    g.Set_Dimensions_And_Allocate_Grid_Memory(-250.5, 12.25, 4, 3000.75, 7.5, 3);
    // Indexed by x first, then y. The value -1e27 is a null node; the others mix signs, zero and
    // sizes from 7e-5 to 99999.5 to try the number formatting of the text formats.
    const double values[4][3] = {{1.5, -2.25, 1234.125}, {-1e27, 0, 7e-5}, {99999.5, -0.001, 3.25}, {8, 9, -1e27}};
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y) g.Save_Node(x, y, values[x][y]);
    const std::string source = tmp.file("source.VnGrd");
    ASSERT_TRUE(g.Save(source, false));
    Write_Opt_String(nullptr, "GRID_EXPORT", "INPUT_GRID", source);
    // Each pair is an export command and the import format that reads its file.
    for (const auto& [command, format] : {std::pair{263, 16}, std::pair{268, 20}}) {
        SCOPED_TRACE(command);
        std::string section, extension;
        // Supplies the settings section of the command, where OUTPUT_FILE must be written before
        // the run, and the file extension.
        ASSERT_TRUE(Grid_Export_Target(command, section, extension));
        const std::string exported = tmp.file("exported" + extension);
        Write_Opt_String(nullptr, section, "OUTPUT_FILE", exported);
        ASSERT_TRUE(Run(command));
        const std::string back = tmp.file("back" + std::to_string(command) + ".VnGrd");
        ASSERT_TRUE(Import(exported, format, back));
        const auto b = Load(back);
        ASSERT_TRUE(b);
        ASSERT_EQ(b->X_Nodes, 4);
        ASSERT_EQ(b->Y_Nodes, 3);
        EXPECT_DOUBLE_EQ(b->X_Min, g.X_Min);
        EXPECT_DOUBLE_EQ(b->Y_Min, g.Y_Min);
        EXPECT_DOUBLE_EQ(b->X_Spacing, g.X_Spacing);
        EXPECT_DOUBLE_EQ(b->Y_Spacing, g.Y_Spacing);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 3; ++y) {
                if (TVN_Grid::Is_Null(values[x][y]))
                    EXPECT_TRUE(TVN_Grid::Is_Null(b->Node(x, y)));
                else
                    EXPECT_EQ(b->Node(x, y), values[x][y]) << x << "," << y;
            }
        // The range must pass over nulls: had -1e27 been counted as a value, it would be the
        // minimum instead of -2.25.
        EXPECT_EQ(b->Z_Min, -2.25);
        EXPECT_EQ(b->Z_Max, 99999.5);
    }
}

// XYZ headers of 2000 x 1000 and 666667 x 3 nodes and no points: the counts alone decide.
class Large_Grid_Question : public Grid_Import_Run {
protected:
    // Writes the lowest and highest X, the same for Y, then both spacings of 1. Nodes are range
    // over spacing plus one, so 2000 nodes run from 0 to 1999. The file name carries nx alone, so
    // two headers in one test need different nx.
    std::string Header(int nx, int ny)
    {
        const std::string file = tmp.file("large" + std::to_string(nx) + ".xyz");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is imported.
        std::ofstream(file) << "0\n" << nx - 1 << "\n0\n" << ny - 1 << "\n1\n1\n";
        return file;
    }
};

// The two headers sit on either side of the limit: 2000 x 1000 is exactly 2,000,000 and must pass
// unasked, 666667 x 3 is 2,000,001 and must ask.
TEST_F(Large_Grid_Question, AsksOnlyAboveTwoMillionCells)
{
    const std::string at_limit = Header(2000, 1000), above = Header(666667, 3);
    const std::string output = tmp.file("large.VnGrd");
    {
        TScriptedDialogs dialogs;  // any question fails
        EXPECT_TRUE(Import(at_limit, 2, output));
        dialogs.Verify();
    }
    // The first import left a grid here; unless it is removed, the check after the abort could not
    // show that nothing was written.
    std::filesystem::remove(output);
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "over two million cells (2,000,001) and may display slowly", mrAbort);
        EXPECT_FALSE(Import(above, 2, output));
        dialogs.Verify();
        EXPECT_FALSE(std::filesystem::exists(output));
    }
    {
        TScriptedDialogs dialogs;
        // Answering yes to the same import must lead to a written grid. The expected text is
        // another part of the question.
        dialogs.Expect(TDialogKind::dkMessage, "Do you want to continue?", mrYes);
        EXPECT_TRUE(Import(above, 2, output));
        dialogs.Verify();
        EXPECT_TRUE(std::filesystem::exists(output));
    }
}

TEST_F(Large_Grid_Question, BatchRunLogsAndGoesOn)
{
    const std::string above = Header(666667, 3), output = tmp.file("batch.VnGrd");
    // The mode outlives this call, so the result is kept in a variable and the mode switched off
    // again before anything is checked.
    Set_Dialog_Batch_Mode(true);
    // No question is scripted, so Verify confirms that batch mode asked none.
    TScriptedDialogs dialogs;
    const bool ok = Import(above, 2, output);
    Set_Dialog_Batch_Mode(false);
    dialogs.Verify();
    EXPECT_TRUE(ok);
    EXPECT_TRUE(log.Has("Warning: The imported grid contains over two million cells (2,000,001) and may display "
                        "slowly in Vantrel."));
}

TEST_F(Grid_Import_Run, DefaultValueFillsNodesWithoutData)
{
    // One point on a 3 x 3 lattice; with REAL_VALUE the other nodes hold DEFAULT_Z.
    const std::string text = tmp.file("one.xyz"), output = tmp.file("one.VnGrd");
    std::ofstream(text) << "0\n2\n0\n2\n1\n1\n1 1 9\n";
    for (const bool real : {false, true}) {
        SCOPED_TRACE(real);
        // Written in both rounds: with REAL_VALUE false, the null at (0, 2) shows that DEFAULT_Z
        // is ignored, not merely unset.
        Write_Opt_Double(nullptr, "GRID_IMPORT", "DEFAULT_Z", 5);
        Write_Opt_String(nullptr, "GRID_IMPORT", "INPUT_FILE", text);
        Write_Opt_String(nullptr, "GRID_IMPORT", "OUTPUT_GRID", output);
        Write_Opt_Int(nullptr, "GRID_IMPORT", "INPUT_FORMAT", 2);
        Write_Opt_Bool(nullptr, "GRID_IMPORT", "REAL_VALUE", real);
        ASSERT_TRUE(Run(295));
        const auto g = Load(output);
        ASSERT_TRUE(g);
        // Origin 0 and spacing 1 put the point 1, 1 exactly on this node, and its value must
        // survive in both rounds.
        EXPECT_EQ(g->Node(1, 1), 9);
        if (real) {
            EXPECT_EQ(g->Node(0, 2), 5);
        } else {
            EXPECT_TRUE(TVN_Grid::Is_Null(g->Node(0, 2)));
        }
    }
}

TEST_F(Grid_Import_Run, LegacyGridsGoThroughTheirConverter)
{
    // A converted grid that exists already is used as it stands; without it and without the
    // converter program the import fails with the converter's message.
    const std::string legacy = tmp.file("old.grd");
    // The content is no grid at all, so the first import can succeed only through the converted
    // file.
    std::ofstream(legacy) << "legacy";
    const std::string converted = tmp.file("old.VnGrd");
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 2, 0, 1, 2);
    ASSERT_TRUE(g.Save(converted, false));
    EXPECT_TRUE(Import(legacy, 39, converted));
    EXPECT_TRUE(log.Has("Using existing converted grid: "));
    log.Lines.clear();
    const std::string fresh = tmp.file("fresh.VnGrd");
    // The file old.VnGrd still lies beside the input, yet this import fails: it is the requested
    // output path that must already hold a converted grid.
    EXPECT_FALSE(Import(legacy, 39, fresh));
    EXPECT_FALSE(std::filesystem::exists(fresh));
    EXPECT_FALSE(log.Lines.empty());
}

TEST_F(Grid_Import_Run, FailuresWriteNoFile)
{
    const std::string text = tmp.file("grid.xyz");
    std::ofstream(text) << "0\n2\n0\n2\n1\n1\n1 1 5\n";
    const std::string bad_v7 = tmp.file("bad.v7");
    // The flag is in lower case here, and the reader is expected to refuse it as missing.
    std::ofstream(bad_v7) << "v7\n0\n0\n0\n1\n1\n1\n1\n5\n";
    struct Case {
        std::string input;
        int format;
        std::string output;
        const char* message;
    };
    // Each case fails for one reason. The messages may be given in part, as the first stops before
    // the file name.
    const Case cases[] = {
        {tmp.file("missing.xyz"), 2, tmp.file("o1.VnGrd"), "Error: Input file ("},
        {text, 2, "", "Error: No output file specified."},
        {text, 77, tmp.file("o2.VnGrd"), "Error: Unknown grid import format 77."},
        {bad_v7, 20, tmp.file("o3.VnGrd"), "Error: Header does not contain \"V7\" flag."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Cleared for each case, so that a message from an earlier one cannot satisfy the check.
        log.Lines.clear();
        EXPECT_FALSE(Import(c.input, c.format, c.output));
        EXPECT_TRUE(log.Has(c.message));
        // The case without an output name has no path to look for.
        if (!c.output.empty()) {
            EXPECT_FALSE(std::filesystem::exists(c.output));
        }
    }
}

}  // namespace
