/*
 * Exercises saving and loading of .VnGrd grid files, both as a round trip through the grid class
 * and against hand-built XML text. Helpers in the fixture wrap element text into a document, write
 * it to a temporary folder and load it, so a test states only the elements it cares about. Results
 * are judged through the grid's fields, the recorded log and the bytes left on disk. Two kinds of
 * failure are kept apart: an absent or unrecognised file makes Load log a message and return
 * false, while damaged content makes it throw.
 */
#include "gridding/VN_Grid.h"

#include "Model_Test_Support.h"
#include "core/Atomic_Output.h"
#include "gridding/Base64.h"
#include "platform/Exceptions.h"
#include "tests/common/Allocation_Watch.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

namespace {

// GoogleTest builds a new fixture for each test, so the log and the folder start empty and no test
// sees the files or messages of another.
class Grid_File : public ::testing::Test {
protected:
    // Tests only read from this logger and never hand it to a grid; what Load and Save report,
    // including progress calls, is looked up here afterwards.
    TRecording_Logger log;
    TempFolder tmp;

    // A document with the given elements inside the root, indented as the writer does.
    static std::string Doc(const std::string& body, const std::string& root_open = "<VNGRD VERSION=\"16.0\">\r\n")
    {
        // The root tag is followed by a line break because Load refuses a document packed onto one
        // line, as RootMarkerAndVersion shows. A caller passing another root_open has to keep that
        // break.
        return "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n" + root_open + body + "</VNGRD>\r\n";
    }
    static std::string Nodes_Text(std::vector<double> v)
    {
        // The length is in bytes, not values: two nodes give 16 bytes, hence 24 Base64 characters.
        // The doubles are taken as they lie in memory, so the text has the host's byte order.
        return Base64_Encode_Lines(v.data(), v.size() * sizeof(double));
    }
    // A 2 x 1 grid with the extra elements given.
    static std::string Small_Doc(const std::string& extra)
    {
        // The extra elements go in before GRID, so a second GRID passed in here is met first. With
        // two columns of one row, node (0,0) is 1.5 and node (1,0) is 2.5.
        return Doc("  <DIMENSIONS>\r\n    <X_MIN>0.0</X_MIN>\r\n    <Y_MIN>0.0</Y_MIN>\r\n    <X_NODES>2</X_NODES>\r\n"
                   "    <Y_NODES>1</Y_NODES>\r\n    <X_SPACING>1.0</X_SPACING>\r\n    <Y_SPACING>1.0</Y_SPACING>\r\n"
                   "  </DIMENSIONS>\r\n" +
                   extra + "  <GRID><![CDATA[" + Nodes_Text({1.5, 2.5}) + "]]></GRID>\r\n");
    }
    // Overwrites the same file on each call, so one test can load several texts into one grid and
    // see what the earlier load leaves behind. Exceptions from Load pass through to the caller.
    bool Load_Text(TVN_Grid& g, const std::string& text)
    {
        const std::string name = tmp.file("t.VnGrd");
        Write_Bytes(name, text);
        return g.Load(name, "", false);
    }
};

// Comparing bit patterns tells -0.0 from 0.0, which == would treat as equal, and shows a loss in
// the last digit exactly.
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

}  // namespace

TEST_F(Grid_File, RoundTripKeepsEveryNodeBitForBitAndTheDescription)
{
    TVN_Grid g;
    // 1.0 / 3600 and -0.1 have no exact binary form, so they come back bit for bit only if the
    // header is written with enough digits.
    g.Set_Dimensions_And_Allocate_Grid_Memory(1234567.123456789, 1.0 / 3600, 7, -0.1, 2.5, 5);
    // The fixed seed gives the same node values on every run, since the standard defines the
    // output of this generator.
    std::mt19937_64 random(15);
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 5; ++y) {
            double v = std::bit_cast<double>(random());
            // Random bits can form an infinity or a NaN; those are replaced by -0.0, which still
            // checks that the sign of zero survives.
            if (!std::isfinite(v)) v = -0.0;
            g.Save_Node(x, y, v);
        }
    // These overwrite three random nodes with edge values: the smallest subnormal, the null value,
    // and a number far below it that must not be turned into the null value.
    g.Save_Node(0, 0, std::numeric_limits<double>::denorm_min());
    g.Save_Node(1, 0, -1e27);
    g.Save_Node(2, 0, -5e30);
    g.Unitz.XY_Units = XY_UTM_Meters;
    g.Unitz.Z_Units = Linear_Feet;
    g.Unitz.DatumIdx = 5;
    g.Unitz.UTM_Zone = 17;
    // The empty second line checks that blank description lines are kept in place.
    g.MetaData = {"File: Surface - 1/2/2025 10:00", "", "Method: Kriging", "Faulting On"};
    g.Notes = "Ünïcode & <tags> \"quoted\"\nline two";
    g.Faulted = true;
    // The third coordinate is not stored: P1.Z goes in as 9 and is expected back as 0. The second
    // segment has id 0, and 3e-7 and 123456789.123 try a very small and a long number as text.
    g.Fault_Segments = {{7, {1.5, 2.25, 9}, {3e-7, 123456789.123, 9}}, {0, {-1, -2, 0}, {1.0 / 3, 4, 0}}};
    ASSERT_TRUE(g.Save(tmp.file("a.VnGrd"), true));

    TVN_Grid back;
    // A description already in the grid has to be replaced by the one read, not added to.
    back.MetaData = {"old"};
    ASSERT_TRUE(back.Load(tmp.file("a.VnGrd"), "", true));
    EXPECT_EQ(back.X_Nodes, 7);
    EXPECT_EQ(back.Y_Nodes, 5);
    EXPECT_EQ(Bits(back.X_Min), Bits(g.X_Min));
    EXPECT_EQ(Bits(back.X_Spacing), Bits(g.X_Spacing));
    EXPECT_EQ(Bits(back.Y_Min), Bits(g.Y_Min));
    EXPECT_EQ(back.Y_Spacing, 2.5);
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 5; ++y) EXPECT_EQ(Bits(back.Node(x, y)), Bits(g.Node(x, y))) << x << "," << y;
    // The maxima are derived from the last node, one spacing fewer than the count: 7 columns span
    // 6 spacings, and 5 rows from -0.1 at 2.5 end at 9.9.
    EXPECT_EQ(back.X_Max, g.X_Min + 6 * g.X_Spacing);
    EXPECT_EQ(back.Y_Max, -0.1 + 4 * 2.5);
    EXPECT_EQ(back.Unitz.XY_Units, XY_UTM_Meters);
    EXPECT_EQ(back.Unitz.Z_Units, Linear_Feet);
    EXPECT_EQ(back.Unitz.DatumIdx, 5);
    EXPECT_EQ(back.Unitz.UTM_Zone, 17);
    EXPECT_EQ(back.MetaData, g.MetaData);
    EXPECT_EQ(back.Notes, g.Notes);
    EXPECT_TRUE(back.Faulted);
    ASSERT_EQ(back.Fault_Segments.size(), 2u);
    EXPECT_EQ(back.Fault_Segments[0].FaultId, 7);
    EXPECT_EQ(back.Fault_Segments[0].P2.X, 3e-7);
    EXPECT_EQ(back.Fault_Segments[0].P2.Y, 123456789.123);
    EXPECT_EQ(back.Fault_Segments[0].P1.Z, 0);
    EXPECT_EQ(back.Fault_Segments[1].P2.X, 1.0 / 3);
    // Save and Load both ran with progress on and their calls are counted together. Seven calls,
    // one for each column in just one of the two, would not be enough.
    EXPECT_GT(log.percent_calls, 7);
}

TEST_F(Grid_File, OutsideReadersDecodeTheFile)
{
    // The nodes as little-endian doubles, column by column, as Python reads them.
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(500, 25, 4, 900, 50, 3);
    // Each value encodes its own position, so swapped axes show up: node (2,1) holds 2001.25 and
    // must be the double at index 2 * 3 + 1 = 7.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y) g.Save_Node(x, y, 1000 * x + y + 0.25);
    g.Save_Node(3, 2, -1e27);
    // Faulted is not set here although the description says "Faulting On" and a segment is
    // present; the script expects FAULTS to be 0, so the element follows the flag alone.
    g.MetaData = {"Method: Inverse Distance", "Faulting On"};
    g.Fault_Segments = {{3, {510, 905, 0}, {560.5, 1000.125, 0}}};
    const std::string file = tmp.file("golden.VnGrd");
    ASSERT_TRUE(g.Save(file, false));

    std::string out;
    EXPECT_EQ(Xmllint(file, out, tmp.file("xmllint.log")), 0) << out;
    // Uses only Python's standard library, so nothing of the program's own decoder is involved.
    // struct.unpack fails unless GRID holds exactly 4 * 3 * 8 = 96 bytes, and a failed assert ends
    // the script with a non-zero exit code.
    const std::string program = R"(
import base64, struct, sys, xml.etree.ElementTree as ET
raw = open(sys.argv[1], 'rb').read()
assert raw.startswith(b'\xef\xbb\xbf'), 'byte-order mark'
root = ET.fromstring(raw)
assert root.tag == 'VNGRD' and root.get('VERSION') == '16.0'
nx = int(root.find('DIMENSIONS/X_NODES').text)
ny = int(root.find('DIMENSIONS/Y_NODES').text)
assert float(root.find('DIMENSIONS/X_MIN').text) == 500.0
assert root.find('DIMENSIONS/X_SPACING').text == '25.0'
text = root.find('GRID').text
lines = text.strip().split('\r\n') if '\r' in text else text.strip().split('\n')
assert all(len(l) <= 76 for l in lines), 'line length'
values = struct.unpack('<%dd' % (nx * ny), base64.b64decode(text))
for x in range(nx):
    for y in range(ny):
        want = -1e27 if (x, y) == (3, 2) else 1000.0 * x + y + 0.25
        assert values[x * ny + y] == want, (x, y, values[x * ny + y])
fields = root.find('BREAKLINES').text.strip().split('\t')
assert fields == ['3', '510', '905', '560.5', '1000.125'], fields
meta = root.find('METADATA').text.replace('\r\n', '\n').replace('\r', '\n')
assert meta == 'Method: Inverse Distance\nFaulting On\n', repr(meta)
assert root.find('FAULTS').text == '0'
print('ok')
)";
    EXPECT_EQ(Run_Python(program, {file}, out, tmp.file("python.log")), 0) << out;
    // The final print proves that the script ran past its last assert, which the exit code alone
    // would not show.
    EXPECT_NE(out.find("ok"), std::string::npos) << out;
}

TEST_F(Grid_File, ProjectionElementsFollowTheKindOfXYUnits)
{
    // Each case lists the projection tags its units must write; the tags of the other kinds must
    // be absent.
    const struct {
        TVN_Units kind;
        std::vector<std::string> present;
    } cases[] = {
        {XY_UTM_Meters, {"<UTM_DATUM>", "<UTM_ZONE>"}},
        {XY_DD, {}},
        {XY_LCS_Feet, {"<LCS_LON>", "<LCS_LAT>"}},
        {XY_SPC_Meters, {"<SPC_ZONE>"}},
        {XY_Custom, {"<PJ_PARAMS>"}},
        {Linear_Meters, {}},
    };
    const std::vector<std::string> all{"<UTM_DATUM>", "<UTM_ZONE>", "<LCS_LON>", "<LCS_LAT>", "<SPC_ZONE>", "<PJ_PARAMS>"};
    for (const auto& c : cases) {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 2, 0, 1, 2);
        g.Unitz.XY_Units = c.kind;
        // Set for every case, so the cases without LCS units also prove that a value left in the
        // grid is not written.
        g.Unitz.LCS_Lon = -105.25;
        ASSERT_TRUE(g.Save(tmp.file("p.VnGrd"), false));
        const std::string text = Read_Bytes(tmp.file("p.VnGrd"));
        EXPECT_NE(text.find("<XY_UNITS>" + Units_Enum_Name(c.kind) + "</XY_UNITS>"), std::string::npos);
        for (const std::string& tag : all) {
            const bool want = std::find(c.present.begin(), c.present.end(), tag) != c.present.end();
            EXPECT_EQ(text.find(tag) != std::string::npos, want) << Units_Enum_Name(c.kind) << " " << tag;
        }
        TVN_Grid back;
        ASSERT_TRUE(back.Load(tmp.file("p.VnGrd"), "", false));
        EXPECT_EQ(back.Unitz.XY_Units, c.kind);
        if (c.kind == XY_LCS_Feet) EXPECT_EQ(back.Unitz.LCS_Lon, -105.25);
    }
}

TEST_F(Grid_File, RootMarkerAndVersion)
{
    TVN_Grid g;
    const std::string packed = "\xEF\xBB\xBF<?xml version=\"1.0\"?><VNGRD VERSION=\"16.0\"><DIMENSIONS><X_NODES>2</X_NODES>"
                               "</DIMENSIONS></VNGRD>";
    // An unrecognised root is reported by a false result and a log line, not by an exception.
    EXPECT_FALSE(Load_Text(g, packed));
    EXPECT_TRUE(log.Has("Error: Not a valid VNGRD file."));

    // The version number is not held against the file, and a DIMENSIONS element without children
    // is accepted.
    EXPECT_TRUE(Load_Text(g, Doc("  <DIMENSIONS>\r\n  </DIMENSIONS>\r\n", "<VNGRD VERSION=\"17.5\">\r\n")));
    EXPECT_TRUE(Load_Text(g, Small_Doc("")));
    EXPECT_EQ(g.Node(1, 0), 2.5);
    // The Z range comes from the nodes, since the document does not state one.
    EXPECT_EQ(g.Z_Min, 1.5);
    EXPECT_EQ(g.Z_Max, 2.5);
}

TEST_F(Grid_File, BreaklineRecords)
{
    // Five fields start with the id; four fields have none and get id 0. Repeated tabs and blank
    // lines are skipped, yet blank lines count in the record number: the bad line after one record
    // and one blank line is record 3.
    const struct {
        std::string text;
        std::vector<std::int32_t> ids;
        std::string error;
    } cases[] = {
        {"7\t1\t2\t3\t4\r\n1\t2\t3\t4\r\n", {7, 0}, ""},
        {"\t7\t\t1\t2\t3\t4\t\r\n\r\n  \r\n5\t6\t7\t8", {7, 0}, ""},
        {"1\t2\t3\t4\r\n\r\n1\t2\t3\r\n", {}, "Invalid VnGrd breakline record 3."},
        {"1\t2\t3\t4\t5\t6\r\n", {}, "Invalid VnGrd breakline record 1."},
        {"1\t2\tthree\t4\r\n", {}, "three is not a valid number"},
    };
    for (const auto& c : cases) {
        TVN_Grid g;
        // A leftover segment with id 99 would spoil the size and id checks if Load added to the
        // list instead of replacing it.
        g.Fault_Segments = {{99, {0, 0, 0}, {1, 1, 0}}};
        // FAULTS says 0, but the breaklines that follow still have to leave the grid faulted, as
        // checked at the end of the loop.
        const std::string doc = Small_Doc("  <FAULTS>0</FAULTS>\r\n  <BREAKLINES><![CDATA[" + c.text + "]]></BREAKLINES>\r\n");
        if (!c.error.empty()) {
            // Written out rather than using EXPECT_THROW because the message is compared as well
            // as the type.
            try {
                Load_Text(g, doc);
                ADD_FAILURE() << "no error for " << c.text;
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.Message(), c.error);
            }
            continue;
        }
        ASSERT_TRUE(Load_Text(g, doc));
        ASSERT_EQ(g.Fault_Segments.size(), c.ids.size());
        for (std::size_t i = 0; i < c.ids.size(); ++i) EXPECT_EQ(g.Fault_Segments[i].FaultId, c.ids[i]);
        EXPECT_EQ(g.Fault_Segments[0].P1.X, 1);
        EXPECT_EQ(g.Fault_Segments[0].P2.Y, 4);
        EXPECT_TRUE(g.Faulted);
    }
    // A file without breaklines leaves the grid without fault segments.
    TVN_Grid g;
    g.Fault_Segments = {{99, {0, 0, 0}, {1, 1, 0}}};
    ASSERT_TRUE(Load_Text(g, Small_Doc("")));
    EXPECT_TRUE(g.Fault_Segments.empty());
}

TEST_F(Grid_File, FaultedStateFromTheFileOrFromTheMetadata)
{
    TVN_Grid g;
    ASSERT_TRUE(Load_Text(g, Small_Doc("  <METADATA>Method: Kriging\r\nFaulting On\r\n</METADATA>\r\n")));
    EXPECT_TRUE(g.Faulted);
    // An explicit FAULTS element outranks the description, which decides only when the element is
    // absent.
    ASSERT_TRUE(Load_Text(g, Small_Doc("  <FAULTS>0</FAULTS>\r\n  <METADATA>Faulting On</METADATA>\r\n")));
    EXPECT_FALSE(g.Faulted);
    // The description line is matched with its exact case.
    ASSERT_TRUE(Load_Text(g, Small_Doc("  <METADATA>faulting on</METADATA>\r\n")));
    EXPECT_FALSE(g.Faulted);
}

TEST_F(Grid_File, ElementTextIsTrimmedAndEmptyElementsKeepOrClear)
{
    TVN_Grid g;
    // An empty METADATA leaves the old lines alone, while an empty NOTES clears the old note, so
    // both are filled beforehand.
    g.MetaData = {"kept"};
    g.Notes = "old note";
    ASSERT_TRUE(Load_Text(g, Doc("  <DIMENSIONS>\r\n    <X_SPACING>  12.5 </X_SPACING>\r\n    <X_NODES> 3</X_NODES>\r\n"
                                 "  </DIMENSIONS>\r\n  <METADATA></METADATA>\r\n"
                                 "  <NOTES></NOTES>\r\n")));
    EXPECT_EQ(g.X_Spacing, 12.5);
    EXPECT_EQ(g.X_Nodes, 3);
    // No Y_NODES is given, so the row count is 0 and the document needs no GRID element.
    EXPECT_EQ(g.Y_Nodes, 0);
    EXPECT_EQ(g.MetaData, std::vector<std::string>{"kept"});
    EXPECT_TRUE(g.Notes.empty());
}

TEST_F(Grid_File, DamagedFilesRaiseWithTheCause)
{
    TVN_Grid g;
    // Three nodes need 24 bytes but only 16 are encoded.
    const std::string short_grid = Doc("  <DIMENSIONS>\r\n    <X_NODES>3</X_NODES>\r\n    <Y_NODES>1</Y_NODES>\r\n"
                                       "  </DIMENSIONS>\r\n  <GRID><![CDATA[" +
                                       Nodes_Text({1, 2}) + "]]></GRID>\r\n");
    EXPECT_THROW(Load_Text(g, short_grid), EReadError);
    EXPECT_THROW(Load_Text(g, Doc("  <DIMENSIONS>\r\n    <X_MIN>abc</X_MIN>\r\n  </DIMENSIONS>\r\n")), EConvertError);
    EXPECT_THROW(Load_Text(g, Doc("  <DIMENSIONS>\r\n    <X_MIN>1</Y_MIN>\r\n")), EReadError);
    // The bad GRID comes before the good one of Small_Doc and raises as soon as it is decoded.
    EXPECT_THROW(Load_Text(g, Small_Doc("  <GRID>***</GRID>\r\n")), EConvertError);
}

// Counts from a damaged header: refused as the program's read error naming the file, at once,
// and without allocating more than the file could hold.
TEST_F(Grid_File, DamagedNodeCountsAreRefusedBeforeAllocating)
{
    // The counts are kept as text because some of them do not fit an int.
    const struct {
        const char* x;
        const char* y;
    } cases[] = {
        {"30000", "30000"},             // 7 GB from a file of a few hundred bytes
        {"1000000000", "1000000000"},   // more than any allocator grants
        {"2147483647", "2147483647"},   // the byte count overflows 64 bits
        {"-1", "2"},                    // once std::length_error
        {"-2147483648", "1"},           // once a signed overflow in X_Max
        {"99999999999", "1"},           // once read as 0: an empty grid and true
        {"2", "12abc"},
    };
    const std::string name = tmp.file("damaged.VnGrd");
    for (const auto& c : cases) {
        Write_Bytes(name, Doc(std::string("  <DIMENSIONS>\r\n    <X_NODES>") + c.x + "</X_NODES>\r\n    <Y_NODES>" + c.y +
                              "</Y_NODES>\r\n  </DIMENSIONS>\r\n  <GRID><![CDATA[" + Nodes_Text({1, 2, 3, 4}) +
                              "]]></GRID>\r\n"));
        TVN_Grid g;
        const auto start = std::chrono::steady_clock::now();
        // Created after the document has been built and written, so those allocations stay out of
        // the measurement.
        TAllocation_Watch watch;
        try {
            g.Load(name, "", false);
            ADD_FAILURE() << c.x << " x " << c.y << " loaded";
        } catch (const EReadError& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
        // The document carries four nodes, 32 bytes, so 64 KB leaves ample room for reading the
        // text but none for a grid sized by the header.
        EXPECT_LT(watch.Largest(), 64u * 1024) << c.x << " x " << c.y;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << c.x << " x " << c.y;
        EXPECT_TRUE(g.Data.Empty());
        // The callers catch only the program's exceptions.
        EXPECT_THROW(TVN_Grid::Create_And_Load(name), Exception);
    }
}

// Without rows a grid has no node, whatever its column count says: loading it with progress
// and summing it up take no time.
TEST_F(Grid_File, ColumnsWithoutRowsLoadAtOnce)
{
    const std::string name = tmp.file("no_rows.VnGrd");
    // A loop over two billion columns, or a progress call for each, would exceed the one second
    // allowed below.
    Write_Bytes(name, Doc("  <DIMENSIONS>\r\n    <X_NODES>2000000000</X_NODES>\r\n    <Y_NODES>0</Y_NODES>\r\n"
                          "  </DIMENSIONS>\r\n"));
    const auto start = std::chrono::steady_clock::now();
    TVN_Grid g;
    ASSERT_TRUE(g.Load(name, "", true));
    g.Compute_Stats();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(g.X_Nodes, 2000000000);
    EXPECT_EQ(g.Population, 0);
    EXPECT_EQ(g.Null_Cells, 0);
}

TEST_F(Grid_File, MissingFilesAreReported)
{
    TVN_Grid g;
    EXPECT_FALSE(g.Load("", "", false));
    EXPECT_TRUE(log.Has("Error: Unable to locate grid file (no file specified)."));
    EXPECT_FALSE(g.Load(tmp.file("none.VnGrd"), "", false));
    EXPECT_TRUE(log.Has("Error: Unable to locate grid file (" + tmp.file("none.VnGrd") + ")."));
    // Create_And_Load throws where Load returns false.
    EXPECT_THROW(TVN_Grid::Create_And_Load(tmp.file("none.VnGrd")), Exception);
}

TEST_F(Grid_File, AFailedSaveKeepsTheOldFile)
{
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 3, 0, 1, 3);
    g.Initialize(1);
    const std::string file = tmp.file("keep.VnGrd");
    ASSERT_TRUE(g.Save(file, false));
    const std::string before = Read_Bytes(file);

    // Different node values make a replaced file distinguishable from the old one.
    g.Initialize(2);
    TAtomic_Write_Hooks hooks;
    // Makes the rename step fail with an I/O error, so the target name is never given the new
    // content.
    hooks.Rename = [](const std::string&, const std::string&) { return EIO; };
    const TAtomic_Write_Hooks old = Set_Atomic_Write_Hooks(hooks);
    EXPECT_THROW(g.Save(file, false), EOSError);
    // The hooks apply to the whole process. EXPECT_THROW does not leave the test when it fails, so
    // they are put back in either case.
    Set_Atomic_Write_Hooks(old);
    EXPECT_EQ(Read_Bytes(file), before);
    // The folder listing also shows that no temporary file is left behind.
    EXPECT_EQ(Files_In(tmp.dir()), std::vector<std::string>{"keep.VnGrd"});
}
