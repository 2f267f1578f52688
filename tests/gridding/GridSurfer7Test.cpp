// The Surfer 7 grid: files built byte by byte (every section order and rule of the reader, a
// Data section that ends early, the version 1 and 2 blank rules), a grid saved and read back,
// and a file that GDAL's GS7BG driver wrote.

#include "gridding/GridSurfer7.h"

#include "Model_Test_Support.h"
#include "tests/gridding/Grid_Export_Fixtures.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <optional>

namespace {

// Builds a file image piece by piece. Each method returns the object itself, so calls can be
// chained in the order the sections should appear. Numbers are copied in the machine's own byte
// order, which has to be little-endian to match the format.
struct TBytes {
    std::string b;
    TBytes& tag(const char* t)
    {
        // Copies exactly four characters without a terminator, so a tag must be at least that
        // long.
        b.append(t, 4);
        return *this;
    }
    TBytes& raw(const std::string& bytes)
    {
        b += bytes;
        return *this;
    }
    TBytes& i32(std::int32_t v)
    {
        char c[4];
        std::memcpy(c, &v, 4);
        b.append(c, 4);
        return *this;
    }
    TBytes& f64(double v)
    {
        char c[8];
        std::memcpy(c, &v, 8);
        b.append(c, 8);
        return *this;
    }
    // A Grid section of 2 columns and 1 row at (10, 20), spacing 5.
    TBytes& grid(std::int32_t length = 72, std::int32_t rows = 1, std::int32_t columns = 2)
    {
        // Rows come before columns. The standard length of 72 is two 4-byte counts plus eight
        // 8-byte doubles.
        tag("GRID").i32(length).i32(rows).i32(columns);
        // In order: X and Y origin, X and Y spacing, lowest and highest Z, rotation, and the blank
        // value.
        for (double v : {10.0, 20.0, 5.0, 5.0, 1.0, 2.0, 0.0, 1.70141e38}) f64(v);
        // Padding keeps the bytes consistent with a longer stated length, so the reader has to
        // object to the length itself.
        if (length > 72) b.append(static_cast<std::size_t>(length - 72), '\0');
        return *this;
    }
    TBytes& data(double a, double c, std::int32_t length = 16)
    {
        // Always writes two doubles, whatever length is stated, so a case can state a length that
        // disagrees with the content.
        tag("DATA").i32(length).f64(a).f64(c);
        return *this;
    }
};

// The file header is itself a section: tag, length 4, version.
TBytes Header(std::int32_t version) { return TBytes().tag("DSRB").i32(4).i32(version); }

class Surfer7 : public ::testing::Test {
protected:
    TempFolder tmp;
    TRecording_Logger log;
};

TEST_F(Surfer7, ReaderRulesAndMessages)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<bool> loaded;  // none: raises
        std::string message;         // the raised text after the file name part
        // Expected values of the two nodes, compared only when the load succeeds.
        double node0 = 0, node1 = 0;
    };
    const Case cases[] = {
        {"version 3", Header(3).grid().data(1, 2).b, std::nullopt, " - Only reads Version 1 + 2 of Surfer 7/8/9 grid file."},
        {"not a Surfer file", TBytes().tag("DSAA").i32(4).i32(1).b, std::nullopt, " - This is not a Surfer grid file."},
        {"FLTI first skipped", Header(1).tag("FLTI").i32(3).raw("abc").grid().data(1, 2).b, true, "", 1, 2},
        {"DATA before GRID", Header(1).data(1, 2).grid().b, std::nullopt,
         " - The Grid Section must precede the Data Section."},
        {"unknown tag", Header(1).tag("XXXX").i32(0).b, std::nullopt, " - The data in this Surfer 7/8 file has been corrupted."},
        {"GRID then end of file", Header(1).grid().b, false, ""},
        {"GRID length 80", Header(1).grid(80).data(1, 2).b, std::nullopt, "ERROR: Invalid Grid Section."},
        {"version 1: 2e38 is null", Header(1).grid().data(2e38, 5).b, true, "", -1e27, 5},
        {"version 2: 2e38 stays", Header(2).grid().data(2e38, 1.70141e38).b, true, "", 2e38, -1e27},
        // The Data section claims both nodes but the file ends after the first.
        {"Data ends early", Header(1).grid().data(1, 2).b.substr(0, Header(1).grid().data(1, 2).b.size() - 8),
         std::nullopt, "ERROR: Invalid Data Section."},
        // A shorter Data section would take its second node from what follows it.
        {"Data shorter than the nodes", Header(1).grid().data(1, 2, 8).b, std::nullopt, "ERROR: Invalid Data Section."},
        // Their byte count would not fit in 64 bits.
        {"nodes beyond any file", Header(1).grid(72, 2000000000, 2000000000).data(1, 2).b, std::nullopt,
         "ERROR: Invalid Data Section."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = tmp.file("case.grd");
        Write_File_Bytes(file, c.bytes);
        TSurfer7_grid g;
        if (!c.loaded) {
            try {
                g.load_surfer_grid(file);
                ADD_FAILURE() << "no error";
            } catch (const Exception& e) {
                // Messages that begin with " - " are raised with the file path in front, while
                // those that begin with "ERROR:" stand alone.
                const std::string expected = c.message.rfind(" - ", 0) == 0 ? file + c.message : c.message;
                EXPECT_EQ(e.what(), expected);
            }
            continue;
        }
        EXPECT_EQ(g.load_surfer_grid(file), *c.loaded);
        // A file that ends after its Grid section gives false without raising, and there are no
        // nodes to compare.
        if (!*c.loaded) continue;
        EXPECT_EQ(g.X_Nodes, 2);
        EXPECT_EQ(g.Y_Nodes, 1);
        EXPECT_EQ(g.X_Min, 10);
        // X_Max is the position of the last column here, 10 + 5 = 15, and not one spacing beyond
        // it as after sizing a TVN_Grid.
        EXPECT_EQ(g.X_Max, 15);
        EXPECT_EQ(g.Node(0, 0), c.node0);
        EXPECT_EQ(g.Node(1, 0), c.node1);
    }
    TSurfer7_grid g;
    // A missing file is reported by the return value, not by an exception.
    EXPECT_FALSE(g.load_surfer_grid(tmp.file("missing.grd")));
}

TEST_F(Surfer7, SavedGridReadsBackWithNullsAndFixedRotationAndBlank)
{
    TSurfer7_grid out;
    Make_3x2_Grid(out);
    ASSERT_TRUE(out.save_surfer_grid(tmp.file("s7.grd")));
    const std::string bytes = Read_File_Bytes(tmp.file("s7.grd"));
    // 12 bytes of header, 8 + 72 for the Grid section, 8 for the Data tag and length, and six
    // nodes of 8 bytes make 148.
    ASSERT_EQ(bytes.size(), 12u + 80u + 8u + 6u * 8u);
    double rotation, blank;
    // Skips the header, the Grid tag and length, the two counts and six doubles. Rotation is the
    // seventh double, at byte 76, and the blank value follows at 84.
    std::memcpy(&rotation, bytes.data() + 12 + 8 + 8 + 6 * 8, 8);
    std::memcpy(&blank, bytes.data() + 12 + 8 + 8 + 7 * 8, 8);
    EXPECT_EQ(rotation, 0.0);
    EXPECT_EQ(blank, 1.70141e38);

    TSurfer7_grid in;
    ASSERT_TRUE(in.load_surfer_grid(tmp.file("s7.grd")));
    EXPECT_EQ(in.Version, 1);
    EXPECT_EQ(in.BlankValue, 1.70141e38);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) EXPECT_EQ(in.Node(x, y), out.Node(x, y)) << x << "," << y;
    // The null written as the blank value comes back as null, not as 1.70141e38.
    EXPECT_EQ(in.Node(1, 1), -1e27);
    // Node (2, 1) holds 6.5, so declaring that value blank lets the replacement be seen on an
    // ordinary node.
    in.BlankValue = 6.5;
    in.ReplaceBlankValues(-3);
    EXPECT_EQ(in.Node(2, 1), -3);

    // A grid that was never sized is refused before a file is created.
    TSurfer7_grid empty;
    EXPECT_FALSE(empty.save_surfer_grid(tmp.file("empty.grd")));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("empty.grd")));
}

TEST_F(Surfer7, GdalWrittenFileLoads)
{
    REQUIRE_TOOL("gdal_translate", "gdal-bin");
    // 3 columns, 2 rows, cell centres at x 100..120 and y 200..210, one node without data.
    Write_File_Bytes(tmp.file("in.asc"), "ncols 3\nnrows 2\nxllcorner 95\nyllcorner 195\ncellsize 10\n"
                                         "NODATA_value -9999\n4 -9999 6.5\n1.5 2.25 3\n");
    const TTool_Run run = Run_Tool("gdal_translate", {"-q", "-of", "GS7BG", tmp.file("in.asc"), tmp.file("gdal.grd")});
    ASSERT_EQ(run.Exit, 0) << run.Output;
    TSurfer7_grid g;
    ASSERT_TRUE(g.load_surfer_grid(tmp.file("gdal.grd")));
    EXPECT_EQ(g.X_Nodes, 3);
    EXPECT_EQ(g.Y_Nodes, 2);
    EXPECT_DOUBLE_EQ(g.X_Min, 100);
    EXPECT_DOUBLE_EQ(g.Y_Min, 200);
    EXPECT_DOUBLE_EQ(g.X_Spacing, 10);
    // Turns nodes that hold the file's blank value into the grid's own null, so that they can be
    // compared with the fixture.
    g.ReplaceBlankValues(-1e27);
    TVN_Grid expected;
    Make_3x2_Grid(expected);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) EXPECT_EQ(g.Node(x, y), expected.Node(x, y)) << x << "," << y;
}

}  // namespace
