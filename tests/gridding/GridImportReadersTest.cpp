// The grid import readers on small hand-made files, one table of edge cases per reader: node
// placement and rounding, nulls and the default value, the Z range, malformed and short files
// refused with their messages, the large-grid question asked once with 64-bit cell counts, and
// the DEM fill methods.

#include "gridding/Dem5.h"
#include "gridding/Grid_Import_Readers.h"
#include "gridding/VN_Grid.h"

#include "Model_Test_Support.h"
#include "core/Conversions.h"
#include "platform/Exceptions.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>

namespace {

// The value of an empty node, and the default Z of Read unless a test passes another.
constexpr double Null = -1e27;

// Answers the large-grid question without a user and records each time it is put, so tests can
// check both the cell count and whether it was asked at all.
class TTest_Reader : public TGrid_Import_Reader {
public:
    // Returning true stops the import; false lets it go on.
    bool Confirm_Large_Grid(std::int64_t cells) override
    {
        asked.push_back(cells);
        return stop;
    }
    std::vector<std::int64_t> asked;
    bool stop = false;
};

// Each test writes a file, runs one importer through Read, then inspects the grid, the reader and
// the log. Table tests call Read repeatedly on the same fixture.
class Grid_Import_Readers : public ::testing::Test {
protected:
    // Binary mode keeps \n and \r\n as given on every platform. The stream is a temporary, so the
    // file is closed before its name is returned.
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const std::string file = tmp.file(name);
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    // Reads the file with the reader; the error message, or empty on success.
    std::string Read(const std::string& file, const std::function<void(TTest_Reader&)>& reader, double default_z = Null)
    {
        // Grid and reader are replaced on every call so that one table case cannot pass on the
        // nodes, answers or settings of the one before. Settings for a case therefore have to be
        // made inside the callback, after this reset.
        grid = TVN_Grid();
        r = TTest_Reader();
        r.Grid = &grid;
        r.input_file = file;
        // The tests look for this name in the log; they read the result from the grid in memory.
        r.output_file = "out.VnGrd";
        r.Default_Z = default_z;
        r.dem_output_units = Linear_Meters;
        try {
            reader(r);
        } catch (const Exception& e) {
            // An exception with no text is returned as "(empty)", since an empty result means
            // success to the callers.
            return e.Message().empty() ? "(empty)" : e.Message();
        }
        return "";
    }
    // Rows are listed from the south, the order of the grid's y index, so the first row given is y
    // = 0. Sizes are checked before nodes are indexed; an ASSERT that fails here leaves only this
    // helper, not the calling test.
    void Expect_Nodes(const std::vector<std::vector<double>>& rows_from_south)
    {
        ASSERT_EQ(grid.Y_Nodes, int(rows_from_south.size()));
        for (int y = 0; y < grid.Y_Nodes; ++y) {
            ASSERT_EQ(grid.X_Nodes, int(rows_from_south[y].size()));
            for (int x = 0; x < grid.X_Nodes; ++x) {
                const double want = rows_from_south[y][x];
                // Nulls are compared through Is_Null, so a test does not depend on which null
                // value the reader stored.
                if (TVN_Grid::Is_Null(want))
                    EXPECT_TRUE(TVN_Grid::Is_Null(grid.Node(x, y))) << x << "," << y << ": " << grid.Node(x, y);
                else
                    EXPECT_EQ(grid.Node(x, y), want) << x << "," << y;
            }
        }
    }

    TempFolder tmp;
    TRecording_Logger log;
    TVN_Grid grid;
    TTest_Reader r;
};

TEST_F(Grid_Import_Readers, XyzPointsGoToTheNearestNodeHalvesToEven)
{
    // 5 x 3 nodes at spacing 1; points beyond half a spacing outside are dropped; the later of
    // two points on one node wins.
    const std::string file = Write("p.xyz",
                                   "0 xmin\n4\n0\n2\n1\n1\n"
                                   "4.6 0 90\n-0.6 0 91\n0 2.6 92\n"
                                   "0.5 0 1\n1.5 1 2\n2.5 2 3\n3 0 4\n\n3 0 6\n");
    // The second pass fills with 100, which lies above all the points: a maximum of 6 shows that
    // filled nodes stay out of the Z range.
    for (const double d : {Null, 100.0}) {
        SCOPED_TRACE(d);
        ASSERT_EQ(Read(file, [](TTest_Reader& x) { x.Import_XYZ_Text(); }, d), "");
        // Halves go to the even node: x = 0.5 lands on column 0, while 1.5 and 2.5 both land on
        // column 2. The points with 90, 91 and 92 are 0.6 outside the edge, more than half a
        // spacing, and leave no trace.
        Expect_Nodes({{1, d, d, 6, d}, {d, d, 2, d, d}, {d, d, 3, d, d}});
        EXPECT_EQ(grid.Z_Min, 1);
        EXPECT_EQ(grid.Z_Max, 6);
        // The 5 * 3 = 15 cells were asked about once.
        EXPECT_EQ(r.asked, std::vector<std::int64_t>{15});
    }
    EXPECT_TRUE(log.Has("Converting " + file + " (ASCII/XYZ) to out.VnGrd ..."));
}

TEST_F(Grid_Import_Readers, XyzCellCountIsNotCutTo32Bits)
{
    // 100000 x 100000 nodes: ten billion cells, asked as such, and the stop allocates nothing.
    const std::string file = Write("big.xyz", "0\n99999\n0\n99999\n1\n1\n");
    std::string message = Read(file, [](TTest_Reader& x) {
        // Set here because Read has just replaced the reader and its stop flag.
        x.stop = true;
        x.Import_XYZ_Text();
    });
    EXPECT_EQ(r.asked, std::vector<std::int64_t>{10000000000LL});
    EXPECT_EQ(grid.Data.Columns(), 0);
    // Stopping reaches the caller as an exception, which Read turns into text.
    EXPECT_FALSE(message.empty());
}

TEST_F(Grid_Import_Readers, Version7FlagCountsAndShortFiles)
{
    // After the flag line come the header numbers, with the minimum X of 10, the minimum Y of 20,
    // spacings 5 and 2.5, then 2 columns and 3 rows, and after them one value a line.
    const std::string body = "0\n10\n20\n5\n2.5\n2\n3\n1\n2\n3\n4\n5\n-1e27\n";
    struct Case {
        std::string text;
        std::string error;  // empty: reads
    };
    // Line ends may be \n or \r\n, but the flag has to match exactly: lower case or a trailing
    // space is refused. 40000 x 40000 gives the 1600000000 nodes named in the message.
    const Case cases[] = {
        {"V7\n" + body, ""},
        {"V7\r\n0\r\n10\r\n20\r\n5\r\n2.5\r\n2\r\n3\r\n1\r\n2\r\n3\r\n4\r\n5\r\n-1e27\r\n", ""},
        {"v7\n" + body, "Error: Header does not contain \"V7\" flag."},
        {"V7 \n" + body, "Error: Header does not contain \"V7\" flag."},
        {"V7\n0\n10\n20\n5\n2.5\n2\n3\n1.000000\n2\n3\n4\n", "Error: Unexpected end of file in "},
        {"V7\n0\n10\n20\n5\n2.5\n40000\n40000\n1\n", " ends before its 1600000000 nodes."},
        {"V7\n0\n10\n20\n5\n2.5\n2\n3\n1\nx\n3\n4\n5\n6\n", "Error: Invalid numeric input (x) in "},
        {"V7\n0\n10\n20\n5\n2.5\n0\n3\n", "Error: Invalid node counts (0 x 3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string message = Read(Write("g.v7", c.text), [](TTest_Reader& x) { x.Import_Version7_Text(); });
        if (c.error.empty()) {
            ASSERT_EQ(message, "");
            // Column 0 first, each from row 0 upward.
            Expect_Nodes({{1, 4}, {2, 5}, {3, Null}});
            EXPECT_EQ(grid.X_Min, 10);
            EXPECT_EQ(grid.Y_Spacing, 2.5);
        } else {
            EXPECT_NE(message.find(c.error), std::string::npos) << message;
            // Counts beyond the file are refused before the question.
            if (c.error.find("Unexpected") == std::string::npos && c.error.find("numeric") == std::string::npos) {
                EXPECT_TRUE(r.asked.empty());
            }
        }
    }
}

// Builds the binary form: the four-letter tag, two 16-bit counts, six doubles for the X, Y and Z
// ranges, then one float for each node. The ranges are fixed, so only 3 x 2 nodes give the spacing
// of 10 the test expects.
std::string Surfer_Binary(std::int16_t nx, std::int16_t ny, const std::vector<float>& values)
{
    std::string b = "DSBB";
    // Copies the bytes as they lie in memory, so the file gets the host's byte order.
    const auto put = [&b](const void* p, std::size_t n) { b.append(static_cast<const char*>(p), n); };
    put(&nx, 2);
    put(&ny, 2);
    for (double d : {0.0, 20.0, 100.0, 110.0, -5.0, 5.0}) put(&d, 8);
    for (float f : values) put(&f, 4);
    return b;
}

TEST_F(Grid_Import_Readers, SurferBlanksAndShortFiles)
{
    // 3 x 2 nodes from the south row: 1.70141e38 is Surfer's blank, 1.7e38 itself a value.
    struct Case {
        const char* name;
        std::string bytes;
        std::string error;
    };
    const std::string ascii_head = "DSAA\r\n3 2\r\n0 20\r\n100 110\r\n-5 5\r\n";
    // The counts are free to disagree with the values supplied: 30000 x 30000 promises 900000000
    // nodes with two present, and -3 is a legal 16-bit number but no count. In the ASCII case a
    // row may break across lines.
    const Case cases[] = {
        {"ascii", ascii_head + "1 1.70141e38 1.7e38\r\n-2.5\r\n0 4\r\n", ""},
        {"binary", Surfer_Binary(3, 2, {1, 1.70141e38f, 1.7e38f, -2.5f, 0, 4}), ""},
        {"ascii short", ascii_head + "1 2 3\r\n4 5\r\n", "Error: Unexpected end of file in "},
        {"binary short", Surfer_Binary(3, 2, {1, 2, 3, 4, 5}), " ends before its 6 nodes."},
        {"binary huge", Surfer_Binary(30000, 30000, {1, 2}), " ends before its 900000000 nodes."},
        {"binary negative", Surfer_Binary(-3, 2, {1, 2, 3, 4, 5, 6}), "Error: Invalid node counts (-3 x 2)"},
        {"ascii text", ascii_head + "1 2 3\r\n4 five 6\r\n", "Error: Invalid numeric input (five)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = Read(Write("s.grd", c.bytes), [](TTest_Reader& x) { x.Import_Surfer(); });
        if (c.error.empty()) {
            ASSERT_EQ(message, "");
            // The binary file stores 1.7e38 as a float, and widening that back to double does not
            // give the double 1.7e38, so the expected value depends on the format.
            Expect_Nodes({{1, Null, double(c.name[0] == 'a' ? 1.7e38 : double(1.7e38f))}, {-2.5, 0, 4}});
            // Spacing comes from the range and the count: (20 - 0) / (3 - 1) = 10 across and (110
            // - 100) / (2 - 1) = 10 upward.
            EXPECT_EQ(grid.X_Spacing, 10);
            EXPECT_EQ(grid.Y_Spacing, 10);
            EXPECT_EQ(grid.Y_Min, 100);
            EXPECT_EQ(r.asked, std::vector<std::int64_t>{6});
        } else {
            EXPECT_NE(message.find(c.error), std::string::npos) << message;
            if (c.error.find(" ends before") != std::string::npos) {
                EXPECT_TRUE(r.asked.empty());
            }
        }
    }
    EXPECT_TRUE(log.Has("Reading Surfer Header: " + tmp.file("s.grd")));
}

TEST_F(Grid_Import_Readers, EsriHeadersNullsCommasAndShortFiles)
{
    // Differs from the null value, so a no-data cell shows that it was filled with the default.
    const double d = 7;  // DEFAULT_Z
    struct Case {
        const char* name;
        std::string text;
        std::string error;
        std::vector<std::vector<double>> rows;  // from the south
        double x_min = 0;
    };
    // The first data line is the north row, so it is the last row expected. A corner origin moves
    // by half a cell to the node, 100 + 10 / 2 = 105, while a centre origin stays at 100. -9999 is
    // no-data when the header names none, but an ordinary value once the header says -1. With one
    // of three data lines present, the north row is filled and the other two keep the default.
    const Case cases[] = {
        {"corner with nodata",
         "NCOLS 3\nNROWS 2\nXLLCORNER 100\nYLLCORNER 200\nCELLSIZE 10\nNODATA_VALUE -1\n1 -1 3\n4 5 -9999\n",
         "",
         {{4, 5, -9999}, {1, d, 3}},
         105},
        {"centre without nodata", "ncols 3\nnrows 2\nxllcenter 100\nyllcenter 200\ncellsize 10\n1 2 -9999\n4 5 6\n",
         "",
         {{4, 5, 6}, {1, 2, d}},
         100},
        {"decimal commas", "ncols 3\nnrows 2\nxllcorner 100\nyllcorner 200\ncellsize 10\n1,5 2,25 3\n4 5 6,125\n", "",
         {{4, 5, 6.125}, {1.5, 2.25, 3}},
         105},
        {"short file keeps the lowest rows",
         "ncols 3\nnrows 3\nxllcorner 100\nyllcorner 200\ncellsize 10\nnodata_value -9999\n1 2 3\n", "",
         {{d, d, d}, {d, d, d}, {1, 2, 3}},
         105},
        {"centre with corner", "ncols 3\nnrows 2\nxllcenter 100\nyllcorner 200\ncellsize 10\n1 2 3\n4 5 6\n",
         "Missing value for \"yllcenter\"", {}, 0},
        {"no cellsize", "ncols 3\nnrows 2\nxllcorner 100\nyllcorner 200\n1 2 3\n4 5 6\n",
         "Missing value for \"cellsize\"", {}, 0},
        {"bad count", "ncols three\nnrows 2\nxllcorner 100\nyllcorner 200\ncellsize 10\n",
         "'three' is not a valid integer value", {}, 0},
        {"short row", "ncols 3\nnrows 2\nxllcorner 100\nyllcorner 200\ncellsize 10\n1 2\n4 5 6\n",
         "'' is not a valid floating point value", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = Read(Write("e.asc", c.text), [](TTest_Reader& x) { x.Import_ESRI_ASCII(); }, d);
        if (!c.error.empty()) {
            // The whole message is compared here, so a change in wording fails the case.
            EXPECT_EQ(message, c.error);
            continue;
        }
        ASSERT_EQ(message, "");
        Expect_Nodes(c.rows);
        EXPECT_EQ(grid.X_Min, c.x_min);
        EXPECT_EQ(grid.X_Spacing, 10);
    }
}

// A GXF file of the keywords given (name, value) and the data lines.
std::string Gxf(const std::vector<std::pair<std::string, std::string>>& keys, const std::string& data)
{
    // Each keyword takes its value from the line below it, and #GRID has to come last because the
    // node values follow it directly.
    std::string text = "#TITLE\nhand made\n";
    for (const auto& [k, v] : keys) text += k + "\n" + v + "\n";
    return text + "#GRID\n" + data;
}

std::string Lower_Grid(std::string text)
{
    // Replaces the five characters of the keyword and keeps its line break. The text must contain
    // #GRID; otherwise find returns npos and replace throws.
    text.replace(text.find("#GRID\n"), 5, "#grid");
    return text;
}

TEST_F(Grid_Import_Readers, GxfSenseCornersAndOrder)
{
    // Three points a row, two rows; the nodes for each sense, rows from the south.
    struct Case {
        int sense;
        std::vector<std::vector<double>> rows;
        double x_min, y_min;
    };
    // The origin is the position of the first point, and the sense says which way points and rows
    // run from there. With sense 3 points run west and rows south, so the minimum X is 100 - 2 * 5
    // = 90 and the minimum Y is 200 - 10 = 190. With sense 2 points run south and rows east, so
    // three points give three grid rows and each data row becomes a column.
    const Case cases[] = {
        {1, {{1, 2, 3}, {4, 5, 6}}, 100, 200},
        {-2, {{4, 5, 6}, {1, 2, 3}}, 100, 200 - 10},
        {3, {{6, 5, 4}, {3, 2, 1}}, 100 - 2 * 5, 200 - 10},
        {-4, {{3, 2, 1}, {6, 5, 4}}, 100 - 2 * 5, 200},
        {-1, {{1, 4}, {2, 5}, {3, 6}}, 100, 200},
        {2, {{3, 6}, {2, 5}, {1, 4}}, 100, 200 - 2 * 5},
        {-3, {{6, 3}, {5, 2}, {4, 1}}, 100 - 10, 200 - 2 * 5},
        {4, {{4, 1}, {5, 2}, {6, 3}}, 100 - 10, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sense);
        const std::string file = Write("s.gxf", Gxf({{"#POINTS", "3"}, {"#ROWS", "2"}, {"#PTSEPARATION", "5"},
                                                     {"#RWSEPARATION", "10"}, {"#XORIGIN", "100"}, {"#YORIGIN", "200"},
                                                     {"#SENSE", std::to_string(c.sense)}},
                                                    "1 2 3\n4 5 6\n"));
        ASSERT_EQ(Read(file, [](TTest_Reader& x) { x.Import_GXF(); }), "");
        Expect_Nodes(c.rows);
        EXPECT_DOUBLE_EQ(grid.X_Min, c.x_min);
        EXPECT_DOUBLE_EQ(grid.Y_Min, c.y_min);
        // For these senses the points of a row lie along x, so X takes the point separation of 5;
        // for the others it takes the row separation of 10.
        const bool along_x = c.sense == 1 || c.sense == 3 || c.sense == -2 || c.sense == -4;
        EXPECT_EQ(grid.X_Spacing, along_x ? 5 : 10);
        EXPECT_TRUE(r.asked.empty());
    }
}

TEST_F(Grid_Import_Readers, GxfKeywordsTransformDummiesAndFailures)
{
    const double d = -7;
    struct Case {
        const char* name;
        std::string text;
        std::string error;
        std::vector<std::vector<double>> rows;
        // The spacing stays at 1 in the cases that give no separation.
        double x_min = 0, dx = 1;
    };
    const std::vector<std::pair<std::string, std::string>> size = {{"#POINTS", "2"}, {"#ROWS", "2"}};
    // Puts the 2 x 2 size ahead of the keywords given. The list is taken by value, so the shared
    // size list stays as it is.
    auto with = [&size](std::vector<std::pair<std::string, std::string>> more) {
        more.insert(more.begin(), size.begin(), size.end());
        return more;
    };
    // Has to be the same name as the one written in the loop, because the expected messages
    // contain the full path.
    const std::string path = tmp.file("k.gxf");
    // The transform is scale, then offset: 5000 * 0.01 + 100 = 150, and -1E4 gives 0. Values run
    // on across line breaks, so a row may span several lines. In lower case #points and #rows
    // still size the grid, but #xorigin 50 is passed over: X_Min stays 0, or becomes 20 where
    // #XORIGIN follows. A unit length scales the separation, 10 * 0.3048 = 3.048.
    const Case cases[] = {
        {"transform and dummy", Gxf(with({{"#TRANSFORM", "0.01 100"}, {"#DUMMY", "*"}}), "5000 *\n0 -1E4\n"), "",
         {{150, d}, {100, 0}}},
        {"transform with comma", Gxf(with({{"#TRANSFORM", "  2,-1"}}), "1 2\n3 4\n"), "", {{1, 3}, {5, 7}}},
        {"rows across lines", Gxf(with({{"#DUMMY", "-99"}}), "1\n-99\n3 4\n"), "", {{1, d}, {3, 4}}},
        {"lower-case keywords logged, not applied",
         Gxf({{"#points", "2"}, {"#rows", "2"}, {"#xorigin", "50"}}, "1 2\n3 4\n"), "", {{1, 2}, {3, 4}}, 0},
        {"grid keyword in any case", Lower_Grid(Gxf(with({{"#xorigin", "50"}, {"#XORIGIN", "20"}}), "1 2\n3 4\n")), "",
         {{1, 2}, {3, 4}}, 20},
        {"unit length", Gxf(with({{"#UNIT_LENGTH", "ft, 0.3048"}, {"#PTSEPARATION", "10"}}), "1 2\n3 4\n"), "",
         {{1, 2}, {3, 4}}, 0, 3.048},
        {"no points", Gxf({{"#ROWS", "2"}}, "1 2\n3 4\n"), "Error: Error reading " + path, {}},
        {"compressed", Gxf(with({{"#GTYPE", "1"}}), "1 2\n3 4\n"), "Error: Error reading " + path, {}},
        {"too few values", Gxf(size, "1 2\n3\n"), "Error: Invalid format in " + path, {}},
        {"bad value", Gxf(size, "1 2\n3 x\n"), "'x' is not a valid floating point value", {}},
        {"bad sense", Gxf(with({{"#SENSE", "5"}}), "1 2\n3 4\n"), "Error: Error reading " + path, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the messages of the case before, so the log holds only those of the read in hand.
        log.lines.clear();
        const std::string message = Read(Write("k.gxf", c.text), [](TTest_Reader& x) { x.Import_GXF(); }, d);
        if (!c.error.empty()) {
            EXPECT_EQ(message, c.error);
            continue;
        }
        ASSERT_EQ(message, "");
        Expect_Nodes(c.rows);
        EXPECT_DOUBLE_EQ(grid.X_Min, c.x_min);
        EXPECT_DOUBLE_EQ(grid.X_Spacing, c.dx);
    }
    // Repeats the compressed case for its log lines, since the loop compares only the exception
    // text.
    Read(Write("k.gxf", Gxf(with({{"#GTYPE", "1"}}), "1 2\n3 4\n")), [](TTest_Reader& x) { x.Import_GXF(); });
    EXPECT_TRUE(log.Has("Cannot interpret compressed GXF files."));
    EXPECT_TRUE(log.Has("  Found #GTYPE"));
}

std::string Zmap(const std::string& missing, const std::string& data, const std::string& before = "")
{
    // The header gives a field width of 10, the null text, 3 rows and 2 columns, X from 100.5 to
    // 110.5 and Y from 200 to 220. Some cases overwrite characters at fixed offsets counted from
    // the @, so a change to this text moves them.
    return before + "@demo, GRID, 2\n        10, " + missing + ",  , 4, 1\n 3, 2, 100.5, 110.5, 200, 220\n0.0, 0.0, 0.0\n@\n" +
           data;
}

TEST_F(Grid_Import_Readers, ZmapFieldsMissingValuesAndMessages)
{
    const double d = 9;
    struct Case {
        const char* name;
        std::string text;
        std::string error;
        std::vector<std::vector<double>> rows;
    };
    // Column 0 from the top row down, then column 1 on a new line; the null also written as
    // another text of the same number, and a number near it that is a value.
    const std::string data = "       1.0       2.0\n   1.0E+30\n   0.1E+31       5.0\n  1.01E+30\n";
    const Case cases[] = {
        {"header first", Zmap("1.0E+30", data), "", {{d, 1.01e30}, {2, 5}, {1, d}}},
        {"comments first", Zmap("1.0e+30", data, "! comment\n!\n\n"), "", {{d, 1.01e30}, {2, 5}, {1, d}}},
        {"null as GDAL writes it", Zmap("-9999", "       1.0       2.0\n-9999.0000\n -9999.000       5.0\n       6.0\n"),
         "", {{d, 6}, {2, 5}, {1, d}}},
        {"not a grid", Zmap("1.0E+30", data).replace(7, 4, "LINE"), "Error: \"z.zmap\" is not a ZMAP GRID file.", {}},
        {"no header", "! only a comment\n", "Error: \"z.zmap\" is not a valid ZMAP file.", {}},
        {"bad width", Zmap("1.0E+30", data).replace(16, 10, "       ten"), "Error: \"z.zmap\" - the field length is invalid",
         {}},
        {"short data", Zmap("1.0E+30", "       1.0       2.0\n   1.0E+30\n"),
         "Error: \"z.zmap\" - the file ends before every node was read.", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = Read(Write("z.zmap", c.text), [](TTest_Reader& x) { x.Import_ZMAP(); }, d);
        if (!c.error.empty()) {
            EXPECT_EQ(message, c.error);
            continue;
        }
        ASSERT_EQ(message, "");
        Expect_Nodes(c.rows);
        EXPECT_EQ(grid.X_Min, 100.5);
        EXPECT_EQ(grid.X_Spacing, 10);
        // Three rows from 200 to 220 are (220 - 200) / 2 = 10 apart.
        EXPECT_EQ(grid.Y_Spacing, 10);
        // The minimum shows that nulls are left out of the range, above all in the case where the
        // null is -9999.
        EXPECT_EQ(grid.Z_Min, 1);
    }
}

TEST_F(Grid_Import_Readers, ZmapNumbersIgnoreTheUserLocale)
{
    // The user format is shared by the whole process, so a copy is kept to put back afterwards.
    const TFormatSettings saved = User_Format;
    TFormatSettings comma = saved;
    comma.DecimalSeparator = ",";
    // With comma and point swapped, a reader that followed the user's format could not take 1.5 or
    // 100.5 as written.
    comma.ThousandSeparator = ".";
    Set_User_Format(comma);
    const std::string message = Read(Write("z.zmap", Zmap("-99", "       1.5       2.5\n         3\n       4.5         5\n       -99\n")),
                                     [](TTest_Reader& x) { x.Import_ZMAP(); });
    // Restored before the first ASSERT, which would leave the test on failure and pass the swapped
    // format on to later tests.
    Set_User_Format(saved);
    ASSERT_EQ(message, "");
    EXPECT_EQ(grid.X_Min, 100.5);
    Expect_Nodes({{3, Null}, {2.5, 5}, {1.5, 4.5}});
}

// ---- USGS DEMs

// A 1024-character record with the fields placed right-aligned at 1-based positions.
struct TRecord {
    // Starts all blank, so a field that is never put reads as spaces.
    std::string text = std::string(1024, ' ');
    // Both positions are inclusive: 157 to 162 is a field of six characters starting at offset
    // 156. A value too long for its field keeps only its first characters. Returning the record
    // lets calls be chained.
    TRecord& Put(int first, int last, const std::string& value)
    {
        const int width = last - first + 1;
        const std::string v = value.size() >= std::size_t(width) ? value.substr(0, width)
                                                                  : std::string(width - value.size(), ' ') + value;
        text.replace(std::size_t(first - 1), std::size_t(width), v);
        return *this;
    }
};

// Writes a double 24 characters wide with the Fortran exponent letter: -360000 becomes
// -3.600000000000000D+05 with two spaces in front.
std::string D24(double v)
{
    char b[64];
    std::snprintf(b, sizeof b, "%24.15E", v);
    std::string s = b;
    s[s.find('E')] = 'D';
    return s;
}

// A DEM of the given profiles (each from the south) with its A-record fields.
std::string Dem(int reference, int xy_units, int z_units, double sw_x, double sw_y, double ne_x, double ne_y,
                const std::vector<std::vector<int>>& profiles, const std::string& resolution = "",
                const std::string& separator = "", std::optional<std::string> profile_count = {})
{
    TRecord a;
    // The field of the profile count can be overridden further down; passing an empty string there
    // leaves it blank, while passing nothing writes the real count.
    a.Put(157, 162, std::to_string(reference)).Put(163, 168, "14").Put(529, 534, std::to_string(xy_units));
    a.Put(535, 540, std::to_string(z_units)).Put(541, 546, "4");
    // The four corners go clockwise from the south-west: south-west, north-west, north-east,
    // south-east.
    a.Put(547, 570, D24(sw_x)).Put(571, 594, D24(sw_y)).Put(595, 618, D24(sw_x)).Put(619, 642, D24(ne_y));
    a.Put(643, 666, D24(ne_x)).Put(667, 690, D24(ne_y)).Put(691, 714, D24(ne_x)).Put(715, 738, D24(sw_y));
    if (!resolution.empty()) a.Put(816, 819, resolution);
    a.Put(853, 858, "1").Put(859, 864, profile_count ? *profile_count : std::to_string(profiles.size()));
    std::string text = a.text + separator;
    // The distance between profiles in the ground units of the reference system: 3 arc-seconds, 30
    // metres or 5 metres.
    const double step = reference == 0 ? 3 : reference == 1 ? 30 : 5;
    for (std::size_t k = 0; k < profiles.size(); ++k) {
        TRecord b;
        b.Put(1, 6, "1").Put(7, 12, std::to_string(k + 1)).Put(13, 18, std::to_string(profiles[k].size())).Put(19, 24, "1");
        b.Put(25, 48, D24(sw_x + step * double(k))).Put(49, 72, D24(sw_y));
        // Elevations take six characters each from position 145, so the second is at 151 to 156. A
        // record has room for 146 of them, and this builder writes no continuation record.
        for (std::size_t i = 0; i < profiles[k].size(); ++i) b.Put(145 + 6 * int(i), 150 + 6 * int(i), std::to_string(profiles[k][i]));
        text += b.text + separator;
    }
    return text;
}

TEST_F(Grid_Import_Readers, DemKindsMethodsAndVoids)
{
    const int v = Dem_Void;
    // Three profiles of three values; the middle one holds a void, the last ends with one.
    const std::vector<std::vector<int>> profiles = {{10, 20, 30}, {40, v, 60}, {70, 80, v}};
    // The mean of the seven real elevations, 310 / 7 or about 44.29; the voids do not count.
    const double average = (10 + 20 + 30 + 40 + 60 + 70 + 80) / 7.0;
    // Divided by 3600 these are -100 and 40 degrees, the origin checked at the end.
    const double sw_x = -360000, sw_y = 144000;  // arc-seconds
    struct Case {
        const char* name;
        std::string text;
        int type, method;
        std::vector<std::vector<double>> rows;
    };
    const std::string geo = Dem(0, 3, 2, sw_x, sw_y, sw_x + 6, sw_y + 6, profiles);
    // Method 0 takes the nearest elevation, 1 the average and 2 the default value, which is null
    // here. For the nearest method the middle void has four neighbours at equal distance, 20, 40,
    // 60 and 80, and the western 20 is expected; the corner void likewise takes 60 from the west.
    // In the feet case results are rounded to whole metres: 101 ft is 30.78 m and gives 31, and -3
    // ft gives -1.
    const Case cases[] = {
        {"geographic, average", geo, 2, 1, {{10, 40, 70}, {20, average, 80}, {30, 60, average}}},
        {"geographic, default", geo, 0, 2, {{10, 40, 70}, {20, Null, 80}, {30, 60, Null}}},
        {"geographic, line breaks", Dem(0, 3, 2, sw_x, sw_y, sw_x + 6, sw_y + 6, profiles, "", "\r\n"), 0, 2,
         {{10, 40, 70}, {20, Null, 80}, {30, 60, Null}}},
        {"30 m in feet to metres", Dem(1, 2, 1, 500015, 4399895, 500075, 4399955, {{100, 101}, {-3, v}, {33, 1000}}), 1, 2,
         {{30, -1, 10}, {31, Null, 305}}},
        {"5 m", Dem(2, 2, 2, 500000, 4400000, 500010, 4400010, profiles), 3, 2,
         {{10, 40, 70}, {20, Null, 80}, {30, 60, Null}}},
        {"5 m, line breaks, nearest", Dem(2, 2, 2, 500000, 4400000, 500010, 4400010, profiles, "", "\n"), 3, 0,
         {{10, 40, 70}, {20, 20, 80}, {30, 60, 60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = Read(Write("d.dem", c.text), [&c](TTest_Reader& x) {
            x.dem_type = c.type;
            x.dem_default_method = c.method;
            x.Import_USGS_DEM();
        });
        ASSERT_EQ(message, "");
        Expect_Nodes(c.rows);
        // The question is put once for each file, whatever its kind and fill method.
        EXPECT_EQ(r.asked.size(), 1u);
    }
    // The geographic lattice in degrees, 3 seconds apart; the Z range holds no fill value.
    Read(Write("d.dem", geo), [](TTest_Reader& x) {
        x.dem_default_method = 0;
        x.Import_USGS_DEM();
    });
    EXPECT_DOUBLE_EQ(grid.X_Min, -100.0);
    EXPECT_DOUBLE_EQ(grid.Y_Min, 40.0);
    EXPECT_DOUBLE_EQ(grid.X_Spacing, 3 / 3600.0);
    EXPECT_EQ(grid.Z_Min, 10);
    EXPECT_EQ(grid.Z_Max, 80);
}

TEST_F(Grid_Import_Readers, DemFineSpacingStepsEveryNode)
{
    // With 7.5 in the A record nodes and elevations are both 0.75 seconds apart: no node of the
    // profiles' lattice stays empty.
    const std::string text = Dem(0, 3, 2, -360000, 144000, -360000 + 1.5, 144000 + 1.5,
                                 {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, " 7.5");
    ASSERT_EQ(Read(Write("f.dem", text), [](TTest_Reader& x) {
                  x.dem_default_method = 2;
                  x.Import_USGS_DEM();
              }),
              "");
    EXPECT_DOUBLE_EQ(grid.X_Spacing, 0.75 / 3600);
    Expect_Nodes({{1, 4, 7}, {2, 5, 8}, {3, 6, 9}});
}

TEST_F(Grid_Import_Readers, DemFailures)
{
    // With voids alone the nearest and average methods have nothing to fill from, so both must
    // fail.
    const std::vector<std::vector<int>> voids = {{Dem_Void, Dem_Void}, {Dem_Void, Dem_Void}};
    const std::vector<std::vector<int>> two = {{1, 2}, {3, 4}};
    std::string truncated = Dem(2, 2, 2, 500000, 4400000, 500005, 4400005, two);
    // Leaves the A record and the first half of profile 1. Both elevations of that profile end at
    // character 156 and are still present, so the message names profile 2.
    truncated.resize(1024 + 1024 / 2);
    struct Case {
        const char* name;
        std::string text;
        int type, method;
        std::string error;
    };
    const std::string dem = tmp.file("x.dem");
    // The bad elevation puts an x in front of the digit of the first value: offset 148 of the
    // profile record lies in the field at 145 to 150, which then reads "x1". The case without a
    // count passes an empty string and so leaves that field blank.
    const Case cases[] = {
        {"only voids, nearest", Dem(0, 3, 2, 0, 0, 3, 3, voids), 0, 0, "holds no elevations"},
        {"only voids, average", Dem(0, 3, 2, 0, 0, 3, 3, voids), 0, 1, "holds no elevations"},
        {"UTM read as geographic", Dem(1, 2, 2, 0, 0, 30, 30, two), 0, 2, "The file [" + dem + "] is not a valid 3 Second DEM."},
        {"geographic read as 30 m", Dem(0, 3, 2, 0, 0, 3, 3, two), 1, 2, dem + " is not a valid 30M DEM."},
        {"5 m without profile count", Dem(2, 2, 2, 500000, 4400000, 500005, 4400005, two, "", "", std::string()), 3, 2,
         "Error: The number of profiles in " + dem + " is not a number."},
        {"5 m ending inside a profile", truncated, 3, 2, "Error: " + dem + " ends inside profile 2."},
        {"bad elevation", Dem(0, 3, 2, 0, 0, 3, 3, two).replace(1024 + 148, 1, "x"), 0, 2,
         "Error: Error in column 1, row 1\r\nError: Invalid numeric input"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = Read(Write("x.dem", c.text), [&c](TTest_Reader& x) {
            x.dem_type = c.type;
            x.dem_default_method = c.method;
            x.Import_USGS_DEM();
        });
        // Only a part of the message is looked for, since some cases give just its characteristic
        // words.
        EXPECT_NE(message.find(c.error), std::string::npos) << message;
    }
}

TEST(Dem5_Fields, BlanksReadAsFifteenAndDExponents)
{
    // Positions here count from 0 and include the last one, so 0 to 5 is a six-character field. A
    // blank field gives 15, not 0.
    EXPECT_EQ(TDem5::Field_Int("      ", 0, 5), 15);
    EXPECT_EQ(TDem5::Field_Int("    42", 0, 5), 42);
    // The last position may lie beyond the end of the text; the field then stops with the text,
    // and the blanks around it are trimmed.
    EXPECT_EQ(TDem5::Field_Text("ab  cd", 2, 40), "cd");
    // The D exponent is read like an E, so 1.0D+05 is 100000.
    EXPECT_DOUBLE_EQ(TDem5::Field_Float("  1.0D+05", 0, 8), 1e5);
}

}  // namespace
