// The grid export through the executor: each of the fifteen commands exports the 3 x 2 grid,
// GDAL reads the ESRI, Surfer and GeoTIFF files with the grid's values and no-data nodes, the
// Surfer 7 and 8 commands write the same bytes, bulk mode exports every ".VnGrd" of the project
// folder, and a failed export fails the run.

#include "compilers/common/Grid_Export.h"
#include "compilers/grid/Grid_Export_Commands.h"

#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/gridding/Grid_Export_Fixtures.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// Exports one small saved grid through the executor and checks the files from outside: by their
// bytes, by GDAL and by the log. Setup writes the options common to the exports, while Export
// looks up the section of a command, sets its output file there, runs it and returns the path.
// Tests of failures and of bulk mode call Run themselves, because Export expects success and a
// file at the path it was given. Options persist within a test, so the order of the steps counts.
class Grid_Export_Run : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Grid_Export_Commands::Register_Commands);
        TVN_Grid g;
        Make_3x2_Grid(g);
        input = tmp.file("input.VnGrd");
        ASSERT_TRUE(g.Save(input, false));
        Write_Opt_String(nullptr, "GRID_EXPORT", "INPUT_GRID", input);
        Write_Opt_Int(nullptr, "GRID_EXPORT", "XY_DECIMALS", 2);
        // Three decimals are what make the text export write 4 as 4.000; the delimiter 44 is the
        // character code of the comma.
        Write_Opt_Int(nullptr, "GRID_EXPORT", "Z_DECIMALS", 3);
        Write_Opt_Int(nullptr, "GRID_EXPORT", "DELIMITER", 44);
    }
    // The checks are EXPECT and not ASSERT because an ASSERT can only be used in a function that
    // returns nothing. After a failure the path is still returned and the caller goes on.
    std::string Export(int command, const std::string& name)
    {
        std::string section, extension;
        EXPECT_TRUE(Grid_Export_Target(command, section, extension));
        const std::string file = tmp.file(name);
        Write_Opt_String(nullptr, section, "OUTPUT_FILE", file);
        EXPECT_TRUE(Run(command)) << command;
        EXPECT_TRUE(std::filesystem::exists(file)) << command;
        return file;
    }
    std::string input;
};

TEST_F(Grid_Export_Run, EveryCommandExportsTheGrid)
{
    // The names differ even where the extension is the same, as with the five .grd files, so no
    // export overwrites one that is compared after the loop.
    const std::pair<int, const char*> targets[] = {
        {259, "g.dxf"}, {260, "g.enz"},   {261, "g.asc"},   {263, "g.gxf"},  {266, "g.kvtm"},
        {268, "g.bin"}, {269, "g.shp"},   {275, "g6.grd"},  {276, "g7.grd"}, {277, "g8.grd"},
        {278, "ga.grd"}, {279, "gm.txt"}, {280, "gx.txt"},  {281, "gv.grd"}, {1085, "g.tif"},
    };
    for (const auto& [command, name] : targets) {
        SCOPED_TRACE(command);
        log.Lines.clear();
        const std::string file = Export(command, name);
        EXPECT_FALSE(log.Has("Error:")) << command;
        EXPECT_GT(std::filesystem::file_size(file), 0u);
    }
    EXPECT_EQ(Read_File_Bytes(tmp.file("g7.grd")), Read_File_Bytes(tmp.file("g8.grd")));
    // A null is written as a number in exponent form, and the delimiter follows every value of the
    // row, the last one too.
    EXPECT_NE(Read_File_Bytes(tmp.file("gm.txt")).find("4.000,-1.000E+27,6.500,\r\n"), std::string::npos);
    // The log is cleared at each turn of the loop, so this line is found only while 1085 stays
    // last in the table.
    EXPECT_TRUE(log.Has("Converting to GeoTIFF grid [" + tmp.file("g.tif") + "] ..."));
}

TEST_F(Grid_Export_Run, GdalReadsTheSameValuesAndNoData)
{
    REQUIRE_TOOL("gdalinfo", "gdal-bin");
    REQUIRE_TOOL("gdallocationinfo", "gdal-bin");
    struct Case {
        int command;
        const char* name;
        const char* driver;
    };
    const Case cases[] = {{261, "esri.asc", "AAIGrid"}, {278, "surfer.grd", "GSAG"}, {275, "surfer6.grd", "GSBG"},
                          {276, "surfer7.grd", "GS7BG"}, {1085, "grid.tif", "GTiff"}};
    // The raster's rows from the north: 4 (null) 6.5, then 1.5 2.25 3.
    const double north_first[2][3] = {{4, -1, 6.5}, {1.5, 2.25, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver);
        const std::string file = Export(c.command, c.name);
        const std::string info = Gdal_Info(file);
        EXPECT_NE(info.find(std::string("Driver: ") + c.driver + "/"), std::string::npos) << info;
        EXPECT_NE(info.find("Size is 3, 2"), std::string::npos) << info;
        // A minimum of 1.5 and a maximum of 6.5 also show that the null node is kept out of the
        // statistics.
        EXPECT_NE(info.find("STATISTICS_MINIMUM=1.5"), std::string::npos) << info;
        EXPECT_NE(info.find("STATISTICS_MAXIMUM=6.5"), std::string::npos) << info;
        // GDAL gives the outer corner of the corner pixel, not its centre: with pixels 10 wide, 95
        // puts the first node at 95 + 10 / 2 = 100.
        EXPECT_NE(info.find("Origin = (95.0"), std::string::npos) << info;
        EXPECT_NE(info.find("Pixel Size = (10.0"), std::string::npos) << info;
        const std::size_t at = info.find("NoData Value=");
        ASSERT_NE(at, std::string::npos) << info;
        // The 13 is the length of "NoData Value=", so parsing starts at the number and stops at
        // the first character after it. The value is read from each file because the formats need
        // not share one.
        const double nodata = std::strtod(info.c_str() + at + 13, nullptr);
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 3; ++col) {
                const double v = std::strtod(Gdal_Pixel(file, col, row).c_str(), nullptr);
                // In the table -1 stands for the null node, which works because no real node has
                // that value. The no-data value is compared at single precision, as a fixed
                // tolerance would not suit a very large number; the real values are exact even in
                // four-byte floats.
                if (north_first[row][col] == -1)
                    EXPECT_FLOAT_EQ(v, nodata) << col << "," << row;
                else
                    EXPECT_NEAR(v, north_first[row][col], 1e-9) << col << "," << row;
            }
    }
}

TEST_F(Grid_Export_Run, BulkModeExportsEveryProjectGrid)
{
    const std::string folder = tmp.file("project");
    std::filesystem::create_directories(folder);
    Write_Opt_String(nullptr, "SYS", "PROJECT_FOLDER", folder);
    Write_Opt_Bool(nullptr, "GRID_CONVERSION", "BULK", true);
    // A folder without grids exports nothing and logs nothing.
    log.Lines.clear();
    EXPECT_TRUE(Run(263));
    // Other log lines are accepted here; only one that reports an export fails the check.
    EXPECT_TRUE(log.Lines.empty() || !log.Has("Exporting"));

    TVN_Grid a, b;
    Fill_Grid(a, 0, 0, 1, 1, {{1, 2}});
    // One column of three nodes against two in the other grid, so the row count in each exported
    // file tells which grid it came from.
    Fill_Grid(b, 0, 0, 1, 1, {{7, 8, 9}});
    ASSERT_TRUE(a.Save(folder + "/a.VnGrd", false));
    // The lower-case extension checks that grids are found whatever the case of their ending.
    ASSERT_TRUE(b.Save(folder + "/b.vngrd", false));
    Write_File_Bytes(folder + "/notes.txt", "not a grid");
    EXPECT_TRUE(Run(263));
    // Each file of the folder, not GRID_EXPORT INPUT_GRID.
    EXPECT_NE(Read_File_Bytes(folder + "/a.gxf").find("#ROWS\r\n2\r\n"), std::string::npos);
    EXPECT_NE(Read_File_Bytes(folder + "/b.gxf").find("#ROWS\r\n3\r\n"), std::string::npos);
    EXPECT_TRUE(log.Has("Exporting " + folder + "/a.VnGrd"));
    // Bulk mode leaves the path of the last exported file in the setting. Either name is accepted,
    // so the test does not depend on the order in which the folder is read.
    const std::string last = Read_Opt_String("GRID_2_GEOSOFT_GXF", "OUTPUT_FILE", "");
    EXPECT_TRUE(last == folder + "/a.gxf" || last == folder + "/b.gxf") << last;
    EXPECT_FALSE(std::filesystem::exists(folder + "/notes.gxf"));
}

TEST_F(Grid_Export_Run, FailedExportsFail)
{
    // Unequal spacings for the ESRI grid: a warning and no file.
    TVN_Grid g;
    // The spacings are 1 in X and 2 in Y, which a format with a single cell size cannot hold.
    Fill_Grid(g, 0, 0, 1, 2, {{1, 2}});
    const std::string uneven = tmp.file("uneven.VnGrd");
    ASSERT_TRUE(g.Save(uneven, false));
    Write_Opt_String(nullptr, "GRID_EXPORT", "INPUT_GRID", uneven);
    Write_Opt_String(nullptr, "GRID_2_ESRI_ASCII", "OUTPUT_FILE", tmp.file("uneven.asc"));
    log.Lines.clear();
    EXPECT_FALSE(Run(261));
    EXPECT_TRUE(log.Has("Warning: ESRI ASCII grid export requires equal X and Y spacing."));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("uneven.asc")));

    // A missing input grid.
    Write_Opt_String(nullptr, "GRID_EXPORT", "INPUT_GRID", tmp.file("missing.VnGrd"));
    log.Lines.clear();
    EXPECT_FALSE(Run(278));
    EXPECT_TRUE(log.Has("Warning: Grid export input file does not exist: " + tmp.file("missing.VnGrd")));

    // Outputs that cannot be written: the check of the binary writers, the text writers' save.
    Write_Opt_String(nullptr, "GRID_EXPORT", "INPUT_GRID", input);
    // The input is the good grid again, so the missing output folder is the cause of these
    // failures. Whether a warning or an error is logged may differ between the writers.
    for (int command : {275, 260, 1085}) {
        SCOPED_TRACE(command);
        std::string section, extension;
        ASSERT_TRUE(Grid_Export_Target(command, section, extension));
        Write_Opt_String(nullptr, section, "OUTPUT_FILE", tmp.file("no-folder/out" + extension));
        log.Lines.clear();
        EXPECT_FALSE(Run(command));
        EXPECT_TRUE(log.Has("Warning: ") || log.Has("Error: "));
    }

    // Replaced nulls: the Surfer ASCII file has no blank left.
    Write_Opt_Bool(nullptr, "GRID_EXPORT", "REPLACE_NULLS", true);
    Write_Opt_Double(nullptr, "GRID_EXPORT", "NULL_REPLACEMENT", -5);
    const std::string replaced = Export(278, "replaced.grd");
    EXPECT_EQ(Read_File_Bytes(replaced).find("1.70141e38"), std::string::npos);
    // No node of the grid is -5, so the line can only come from the replacement. It is written
    // without decimals although Z_DECIMALS is 3.
    EXPECT_NE(Read_File_Bytes(replaced).find("\r\n-5\r\n"), std::string::npos);
}

}  // namespace
