// The cell map (369) through the executor on a datasheet in decimal degrees: the cell-model
// file is read back record by record with Python's struct, and the drawn cells by the outside
// readers.

#include "compilers/googleearth/GE_CellMap.h"

#include "tests/compilers/Kml_Command_Env.h"

#include <cmath>

namespace {

// One 88-byte record as the file holds it.
struct TCell {
    double West, East, South, North, Mean, Nearest, Estimate, Max, Min;
    long Count;
    double Sum;
};

// Every record of the model: Python's struct reads them, one line each; a file that is not a
// whole number of records fails.
std::vector<TCell> Read_Model(const std::string& file)
{
    static const char* script = "import struct, sys\n"
                                "data = open(sys.argv[1], 'rb').read()\n"
                                "assert len(data) % 88 == 0, len(data)\n"
                                "for r in struct.iter_unpack('<9di4xd', data):\n"
                                "    print(' '.join(repr(v) for v in r))\n";
    const TProgramResult p = RunProgram(VN_PYTHON3, {"-c", script, file});
    EXPECT_EQ(p.exitCode, 0) << p.err;
    std::vector<TCell> cells;
    std::istringstream in(p.out);
    for (std::string line; std::getline(in, line);) {
        std::istringstream f(line);
        TCell c{};
        f >> c.West >> c.East >> c.South >> c.North >> c.Mean >> c.Nearest >> c.Estimate >> c.Max >> c.Min >>
            c.Count >> c.Sum;
        cells.push_back(c);
    }
    return cells;
}

std::size_t Polygons(const std::string& kml)
{
    std::size_t n = 0;
    for (std::size_t at = kml.find("<Polygon>"); at != std::string::npos; at = kml.find("<Polygon>", at + 1)) ++n;
    return n;
}

}  // namespace

class Kml_Cell_Map : public Kml_Command_Env {
protected:
    static void DD_Sheet(TSuperGrid& s)
    {
        s.Unitz.XY_Units = XY_DD;
        s.Unitz.DatumIdx = 22;
        for (int c : {2, 3}) s.Define_Column(c, "C", ctXY, XY_DD, taRightJustify);
    }
    // The command on these rows (longitude, latitude, Z); false when it failed.
    bool Run_On(const std::string& ini, const std::vector<std::vector<std::string>>& rows)
    {
        Open(369, "[GE_CELLMAP]\nX_COLUMN=2\nY_COLUMN=3\nZ_COLUMN=4\nNEW_MODEL_NAME=cells.vnCell\n"
                  "AUTO_COLOR=1\nAUTO_ELEVATION=1\nOPACITY=100\n" + ini);
        DD_Sheet(sheet);
        Fill(sheet, rows);
        return Run(369, &sheet);
    }
    std::string Model() const { return project_folder + "cells.vnCell"; }
};

// The whole globe at 10 degrees: 37 columns of 19 cells, the last ones starting on the east and
// north edges. Points on an edge fall in the next cell; an empty cell keeps the empty fields
// and still has a nearest distance and an estimate; a point on a centre gives the estimate.
TEST_F(Kml_Cell_Map, GlobeAtTenDegrees)
{
    REQUIRE_PYTHON();
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    ASSERT_TRUE(Run_On("CREATE_NEW_MODEL=1\nDIMENSIONING=1\nSPACING_TYPE=0\nLON_SPACING=10\nLAT_SPACING=10\n",
                       {{"5", "5", "2"}, {"10", "20", "4"}, {"-175", "-85", "-5"}, {"-172", "-82", "-3"}}))
        << ::testing::PrintToString(log.Lines);
    const std::vector<TCell> cells = Read_Model(Model());
    ASSERT_EQ(cells.size(), 37u * 19u);
    auto at = [&](int column, int row) { return cells[static_cast<std::size_t>(column * 19 + row)]; };
    EXPECT_EQ(at(0, 0).West, -180);
    EXPECT_EQ(at(0, 0).South, -90);
    EXPECT_EQ(at(0, 1).South, -80) << "within a column from south to north";
    EXPECT_EQ(at(36, 18).West, 180);
    EXPECT_EQ(at(36, 18).East, 190);
    EXPECT_EQ(at(36, 18).North, 100);

    EXPECT_EQ(at(18, 9).Count, 1) << "(5, 5) in [0, 10) x [0, 10)";
    EXPECT_EQ(at(18, 10).Count, 0) << "(10, 20) lies on this cell's east and north edges";
    const TCell edge = at(19, 11);
    EXPECT_EQ(edge.Count, 1);
    EXPECT_EQ(edge.Sum, 4);

    // Two points below -1, one of them on the cell's centre.
    const TCell low = at(0, 0);
    EXPECT_EQ(low.Count, 2);
    EXPECT_EQ(low.Mean, -4);
    EXPECT_EQ(low.Sum, -8);
    EXPECT_EQ(low.Max, -3);
    EXPECT_EQ(low.Min, -5);
    EXPECT_EQ(low.Nearest, 0);
    EXPECT_EQ(low.Estimate, -5);

    const TCell empty = at(18, 10);
    EXPECT_EQ(empty.Mean, 0);
    EXPECT_EQ(empty.Sum, 0);
    EXPECT_EQ(empty.Min, 1e27);
    EXPECT_EQ(empty.Max, -1e27);
    EXPECT_GT(empty.Nearest, 0);
    EXPECT_LT(empty.Nearest, 1e7);
    EXPECT_GT(empty.Estimate, -5);
    EXPECT_LT(empty.Estimate, 4);
    std::size_t counted = 0;
    for (const TCell& c : cells) counted += static_cast<std::size_t>(c.Count);
    EXPECT_EQ(counted, 4u);

    // The mean (the default kind) draws the three cells with points.
    EXPECT_EQ(Polygons(Checked_Kml("POLYGON")), 3u);
}

// The extent and the cell size from each dimensioning and spacing type; the filters leave rows
// out of the counts.
TEST_F(Kml_Cell_Map, ExtentSpacingAndFilters)
{
    REQUIRE_PYTHON();
    const std::vector<std::vector<std::string>> rows = {
        {"-105.0", "40.0", "1"}, {"-104.5", "40.2", "2"}, {"-104.0", "40.5", "30"}, {"-103.0", "41.5", "3"}};
    struct Case {
        const char* what;
        const char* ini;
        std::size_t columns, per_column;
        double west, south, lon_step, lat_step;
        long counted;
    } cases[] = {
        {"the points' extent", "DIMENSIONING=0\nSPACING_TYPE=0\nLON_SPACING=0.5\nLAT_SPACING=0.5\n", 5, 4, -105, 40, 0.5,
         0.5, 4},
        {"a box and node counts", "DIMENSIONING=2\nLON_MIN=-105\nLON_MAX=-104\nLAT_MIN=40\nLAT_MAX=41\n"
                                  "SPACING_TYPE=2\nX_NODES=2\nY_NODES=1\n",
         3, 2, -105, 40, 0.5, 1, 3},
        // (-104, 40.5) lies in the last column, which starts on the box's east edge.
        {"a box past the last row", "DIMENSIONING=2\nLON_MIN=-105\nLON_MAX=-104.2\nLAT_MIN=40\nLAT_MAX=41\n"
                                    "SPACING_TYPE=2\nX_NODES=2\nY_NODES=1\n",
         3, 2, -105, 40, 0.4, 1, 3},
        {"IGNORE leaves out rows outside the box",
         "DIMENSIONING=2\nIGNORE=1\nLON_MIN=-105\nLON_MAX=-104.2\nLAT_MIN=40\nLAT_MAX=41\nSPACING_TYPE=2\n"
         "X_NODES=2\nY_NODES=1\n",
         3, 2, -105, 40, 0.4, 1, 2},
        {"FILTER leaves out Z outside the range",
         "DIMENSIONING=0\nSPACING_TYPE=0\nLON_SPACING=0.5\nLAT_SPACING=0.5\nFILTER=1\nFILTER_MIN=0\nFILTER_MAX=10\n",
         5, 4, -105, 40, 0.5, 0.5, 3},
        // cs2cs +proj=utm +zone=13 +ellps=WGS84 of the centre (-104, 40.75) and of the point 1000 m
        // east and north of it.
        {"metres", "DIMENSIONING=0\nSPACING_TYPE=1\nX_SPACING=1000\nY_SPACING=1000\n", 0, 0, -105, 40,
         0.011980483779, 0.008903979930, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        ASSERT_TRUE(Run_On(std::string("CREATE_NEW_MODEL=1\n") + c.ini, rows)) << ::testing::PrintToString(log.Lines);
        const std::vector<TCell> cells = Read_Model(Model());
        ASSERT_FALSE(cells.empty());
        if (c.columns > 0) {
            EXPECT_EQ(cells.size(), c.columns * c.per_column);
        }
        EXPECT_EQ(cells[0].West, c.west);
        EXPECT_EQ(cells[0].South, c.south);
        EXPECT_NEAR(cells[0].East - cells[0].West, c.lon_step, 1e-9);
        EXPECT_NEAR(cells[0].North - cells[0].South, c.lat_step, 1e-9);
        long counted = 0;
        for (const TCell& cell : cells) counted += cell.Count;
        EXPECT_EQ(counted, c.counted);
    }
}

// A cell size of 0 or less never advances the cell loops: the run is refused with an error
// naming the option, nothing is packed and no model is written; so is a size the extent
// makes 0.
TEST_F(Kml_Cell_Map, ZeroSpacingIsRefused)
{
    struct Case {
        const char* ini;
        const char* key;
    } cases[] = {
        {"SPACING_TYPE=0\nLON_SPACING=0\nLAT_SPACING=10\n", "LON_SPACING"},
        {"SPACING_TYPE=0\nLON_SPACING=10\nLAT_SPACING=-1\n", "LAT_SPACING"},
        {"SPACING_TYPE=1\nX_SPACING=0\nY_SPACING=1000\n", "X_SPACING"},
        {"SPACING_TYPE=1\nX_SPACING=1000\nY_SPACING=-5\n", "Y_SPACING"},
        {"SPACING_TYPE=2\nX_NODES=0\nY_NODES=4\n", "X_NODES"},
        {"SPACING_TYPE=2\nX_NODES=4\nY_NODES=-2\n", "Y_NODES"},
        {"DIMENSIONING=0\nSPACING_TYPE=2\nX_NODES=4\nY_NODES=4\n", "X_NODES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        TearDown();
        SetUp();
        Write_Bytes(project_folder + "out.kmz", "older");
        EXPECT_FALSE(Run_On(std::string("CREATE_NEW_MODEL=1\nDIMENSIONING=1\n") + c.ini,
                            {{"-105", "40", "1"}, {"-105", "41", "2"}}));
        EXPECT_TRUE(log.Has(std::string("Error: ") + c.key)) << ::testing::PrintToString(log.Lines);
        EXPECT_EQ(Read_Bytes(project_folder + "out.kmz"), "older");
        EXPECT_FALSE(std::filesystem::exists(Model()));
    }
}

// Without CREATE_NEW_MODEL no row is read and the named model is drawn; a damaged model is
// refused before anything is drawn.
TEST_F(Kml_Cell_Map, ReusesAnExistingModel)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    ASSERT_TRUE(Run_On("CREATE_NEW_MODEL=1\nDIMENSIONING=2\nLON_MIN=-105\nLON_MAX=-104\nLAT_MIN=40\nLAT_MAX=41\n"
                       "SPACING_TYPE=0\nLON_SPACING=0.5\nLAT_SPACING=0.5\n",
                       {{"-104.9", "40.1", "5"}}));
    std::filesystem::rename(Model(), project_folder + "kept.vnCell");

    TearDown();
    SetUp();
    // The rows would fail the X column: they are not read.
    ASSERT_TRUE(Run_On("CREATE_NEW_MODEL=0\nOLD_MODEL_NAME=kept.vnCell\nADVANCED_OP_TYPE=3\nX_COLUMN=9\n", {}))
        << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(Polygons(Checked_Kml("POLYGON")), 9u) << "3 x 3 cells, counts drawn for all";
    EXPECT_FALSE(std::filesystem::exists(Model()));

    // Damaged copies of the model: the reason names the file and the record.
    const std::string good = Read_Bytes(project_folder + "kept.vnCell");
    ASSERT_EQ(good.size(), 9u * 88u);
    auto with = [&](std::size_t at, const std::string& bytes) {
        std::string m = good;
        m.replace(at, bytes.size(), bytes);
        return m;
    };
    const std::string nan("\0\0\0\0\0\0\xf8\x7f", 8), minus_one("\xff\xff\xff\xff", 4);
    const std::string far("\0\0\0\0\0\0\xf0\x7f", 8);  // infinity
    struct Damage {
        std::string model;
        const char* reason;
    } damages[] = {
        {good.substr(0, 100), "are not a whole number of 88-byte records"},
        {with(88 + 8, good.substr(88, 8)), "record 2, its corners are out of order"},
        {with(88 * 4 + 32, nan), "record 5, a value is not a number"},
        {with(88 * 8 + 16, far), "record 9, a corner is not a longitude"},
        {with(72, minus_one), "record 1, its point count is negative"},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.reason);
        TearDown();
        SetUp();
        Write_Bytes(project_folder + "kept.vnCell", d.model);
        Write_Bytes(project_folder + "out.kmz", "older");
        EXPECT_FALSE(Run_On("CREATE_NEW_MODEL=0\nOLD_MODEL_NAME=kept.vnCell\n", {}));
        EXPECT_TRUE(log.Has("kept.vnCell")) << ::testing::PrintToString(log.Lines);
        EXPECT_TRUE(log.Has(d.reason)) << ::testing::PrintToString(log.Lines);
        EXPECT_EQ(Read_Bytes(project_folder + "out.kmz"), "older");
    }
}

// With no accepted row no model is written and no cell drawn; the document is still packed.
TEST_F(Kml_Cell_Map, NoAcceptedRowWritesNoModel)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    ASSERT_TRUE(Run_On("CREATE_NEW_MODEL=1\nDIMENSIONING=1\nLON_SPACING=10\nLAT_SPACING=10\nFILTER=1\n"
                       "FILTER_MIN=100\nFILTER_MAX=200\n",
                       {{"5", "5", "2"}}))
        << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(log.Has("at least 1 data point")) << ::testing::PrintToString(log.Lines);
    EXPECT_FALSE(std::filesystem::exists(Model()));
    const std::string kml = RunProgram("unzip", {"-p", project_folder + "out.kmz", "out.kml"}).out;
    ASSERT_FALSE(kml.empty());
    EXPECT_EQ(Polygons(kml), 0u);
}
