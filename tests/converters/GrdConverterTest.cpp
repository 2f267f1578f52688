// The legacy grid converter: the written text against golden files, the node block as outside
// readers (Python base64 and struct) and the grid model decode it, the reader's checks and their
// messages, and a header that claims more nodes than the file or the memory holds.

#include "converters/Zap_GRD_To_VnGrd.h"
#include "gridding/VN_Grid.h"
#include "tests/common/Allocation_Watch.h"
#include "tests/converters/Converter_Test_Support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <sstream>

namespace {

// Runs the converter on grid text from golden files or built in place, then checks what it leaves
// behind: the messages in order, the bytes written, the files in the folder and the values that a
// reload gives. Convert calls the converter inside the test process and turns its result into
// labelled messages. Header supplies the six lines before the node values, so a case can spell out
// just its intervals and what follows. The locale and memory tests run GrdUpgrader as a separate
// program instead, since both conditions belong to a whole process.
const std::string Data = std::string(VN_TEST_DATA_DIR) + "/converters/";

struct TConverted {
    bool Ok = false;
    std::vector<std::string> Messages;  // labelled
};

// The result object has its own success flag, which must agree with the returned value; each test
// that comes through here checks that as well. The messages are copied in their given order, so
// comparing the vectors also checks the order.
TConverted Convert(const std::string& input, const std::string& output)
{
    TZap_Conversion_Result r;
    TConverted c;
    c.Ok = Convert_GRD_To_VnGrd(input, output, &r);
    for (int i = 0; i < r.Message_Count(); ++i) c.Messages.push_back(TZap_Conversion_Result::Labelled(r.Get_Message(i)));
    EXPECT_EQ(c.Ok, r.Success());
    return c;
}

// The counts are intervals, one less than the nodes along an axis: "1" and "2" give 2 x 3 = 6
// nodes. They are passed as text so that a case can supply "10.0" or nothing at all. The minimums
// 10 and 20 and the spacings 2 and 3 are valid, so an error must come from the counts or from what
// the case appends.
std::string Header(const std::string& x_intervals, const std::string& y_intervals)
{
    return "10\n20\n" + x_intervals + "\n" + y_intervals + "\n2\n3\n";
}

}  // namespace

TEST(GrdConverter, WritesTheGridFileAsFixedText)
{
    for (const std::string name : {"faults", "single"}) {
        TempFolder tmp;
        const TConverted c = Convert(Data + name + ".grd", tmp.file(name + ".VnGrd"));
        ASSERT_TRUE(c.Ok) << name;
        EXPECT_EQ(Read_Bytes(tmp.file(name + ".VnGrd")), Read_Bytes(Data + name + ".VnGrd")) << name;
        // The order counts: the warning, then the fault line if the grid has segments, then the
        // line naming the target.
        std::vector<std::string> expected = {
            "Warning: Legacy grid has no coordinate metadata; UTM meters, WGS 84, zone 13 defaults were added."};
        if (name == std::string("faults")) expected.push_back("Info: Preserved 2 legacy fault segment(s).");
        expected.push_back("Info: Converted Vantrel 15 grid to: " + tmp.file(name + ".VnGrd"));
        EXPECT_EQ(c.Messages, expected);
        std::string message;
        // A byte comparison alone would accept malformed XML if the golden file had the same
        // mistake, so xmllint parses the output too.
        EXPECT_EQ(Run_Tool("xmllint", {"--noout", tmp.file(name + ".VnGrd")}, message), 0) << message;
    }
}

TEST(GrdConverter, NumbersAreWrittenInTheGeneralForm)
{
    // The form keeps 15 significant digits and turns to an exponent outside a fixed range. 0.00001
    // stays plain but 0.0000015 becomes 1.5E-6; 15 digits stay plain but 16 are rounded to
    // 1.23456789012346E15. Rounding comes before the trailing zeros are dropped, so
    // 99999.99999999999 gives 100000. The exponent has no plus sign and no padding zeros.
    const std::vector<std::pair<double, std::string>> cases = {
        {1000000, "1000000"}, {0.1, "0.1"}, {1e27, "1E27"}, {-1e27, "-1E27"}, {0, "0"}, {0.00001, "0.00001"},
        {0.0000015, "1.5E-6"}, {123456789012345, "123456789012345"}, {1234567890123456, "1.23456789012346E15"},
        {-2.5, "-2.5"}, {1.0 / 3, "0.333333333333333"}, {1e-300, "1E-300"}, {99999.99999999999, "100000"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(Legacy_Grid_Float_Text(value), text) << value;
}

// The node block read back by outside readers and by the grid model, node for node.
TEST(GrdConverter, OutsideReadersAndTheGridModelDecodeTheSameNodes)
{
    TempFolder tmp;
    // 7 x 11 doubles of 8 bytes encode to 824 Base64 characters: ten full lines of 76 and a last
    // one of 64. Unequal axes also make a swap of X and Y visible.
    const int nx = 7, ny = 11;  // 616 bytes: several Base64 lines
    std::ostringstream legacy;
    legacy << "500000.5\n4100000\n" << nx - 1 << "\n" << ny - 1 << "\n25\n12.5\n";
    std::vector<double> expected;
    for (int x = 0; x < nx; ++x)
        for (int y = 0; y < ny; ++y) {
            // The values run up to 610.125, which the stream's default six digits write without
            // loss, and .125 is exact in binary, so the tests below can compare without a
            // tolerance. The one "-INF" node must come back as -1e27, the no-data value.
            const double v = (x == 3 && y == 4) ? -1e27 : x * 100 + y + 0.125;
            expected.push_back(v);
            if (x == 3 && y == 4) legacy << "-INF\n";
            else legacy << v << "\n";
        }
    Write_Bytes(tmp.file("g.grd"), legacy.str());
    ASSERT_TRUE(Convert(tmp.file("g.grd"), tmp.file("g.VnGrd")).Ok);

    // The script checks the line lengths before it joins the lines, because Base64 decoding with
    // validate=True would reject the line breaks. It unpacks little-endian doubles whatever the
    // machine's own byte order.
    const std::string script =
        "import base64, re, struct, sys\n"
        "text = open(sys.argv[1], encoding='utf-8-sig', newline='').read()\n"
        "block = re.search(r'<GRID><!\\[CDATA\\[(.*?)\\]\\]></GRID>', text, re.S).group(1)\n"
        "lines = block.split('\\r\\n')\n"
        "assert all(len(l) == 76 for l in lines[:-1]) and 0 < len(lines[-1]) <= 76, [len(l) for l in lines]\n"
        "raw = base64.b64decode(block.replace('\\r\\n', ''), validate=True)\n"
        "print(' '.join(repr(v) for v in struct.unpack('<%dd' % (len(raw) // 8), raw)))\n";
    // Python's repr gives the shortest text that reads back as the same double, so passing the
    // values through text loses nothing.
    std::istringstream decoded(Run_Python(script, {tmp.file("g.VnGrd")}));
    std::vector<double> python;
    for (double v; decoded >> v;) python.push_back(v);
    EXPECT_EQ(python, expected);

    TVN_Grid grid;
    ASSERT_TRUE(grid.Load(tmp.file("g.VnGrd"), "", false));
    ASSERT_EQ(grid.X_Nodes, nx);
    ASSERT_EQ(grid.Y_Nodes, ny);
    EXPECT_DOUBLE_EQ(grid.X_Min, 500000.5);
    EXPECT_DOUBLE_EQ(grid.Y_Spacing, 12.5);
    EXPECT_EQ(grid.Unitz.XY_Units, XY_UTM_Meters);
    EXPECT_EQ(grid.Unitz.UTM_Zone, 13);
    EXPECT_EQ(grid.Unitz.DatumIdx, 22);
    // Nodes are stored column by column, with Y running fastest: node (3, 4) is at 3 * 11 + 4 =
    // 37, where the no-data value was put.
    for (int x = 0; x < nx; ++x)
        for (int y = 0; y < ny; ++y) EXPECT_EQ(grid.Node(x, y), expected[static_cast<std::size_t>(x * ny + y)]) << x << "," << y;

    TVN_Grid faulted;
    ASSERT_TRUE(faulted.Load(Data + "faults.VnGrd", "", false));
    EXPECT_TRUE(faulted.Faulted);
    ASSERT_EQ(faulted.Fault_Segments.size(), 2u);
    EXPECT_DOUBLE_EQ(faulted.Fault_Segments[1].P1.X, 10.5);
    EXPECT_DOUBLE_EQ(faulted.Fault_Segments[1].P2.X, 0.00001);
    EXPECT_EQ(faulted.Node(0, 1), -1e27);
}

TEST(GrdConverter, BadFilesFailWithTheirOneErrorLine)
{
    struct Case {
        std::string text, error;
    };
    // The cases also fix the order of the checks. 20000 x 20000 intervals fail on size although no
    // node line follows, so size is tested before the nodes are read. 2147483647 is refused as a
    // count, since adding one would overflow an int, while 2147483646 passes as a count and then
    // fails on size. An empty count line is an invalid value and is not skipped. With 2 x 3 nodes
    // and five values, the missing sixth is X=1, Y=2.
    const std::vector<Case> cases = {
        {Header("-1", "0") + "1\n", "Invalid X interval count: -1"},
        {Header("10.0", "0") + "1\n", "Invalid X interval count: 10.0"},
        {Header("0", "2147483647") + "1\n", "Invalid Y interval count: 2147483647"},
        {Header("0", "") + "1\n", "Invalid Y interval count: "},
        {"10\n20\n0\n0\n0\n3\n1\n", "Grid spacing values must be greater than zero."},
        {"10\n20\n0\n0\n3\n-1\n1\n", "Grid spacing values must be greater than zero."},
        {Header("20000", "20000"), "Grid dimensions are too large to convert."},
        {Header("2147483646", "1"), "Grid dimensions are too large to convert."},
        {Header("1", "2") + "1\n2\n3\n4\n5\n", "Unexpected end of file while reading grid value at X=1, Y=2."},
        {Header("0", "1") + "1\nabc\n", "Invalid grid value: abc"},
        {Header("0", "0") + "1,5\n", "Invalid grid value: 1,5"},
        {Header("0", "0") + "1\n<FAULTS>\n1\n2\n", "Unexpected end of file while reading fault X2."},
        {Header("0", "0") + "1\n<FAULTS>\nx\n2\n3\n4\n", "Invalid fault X1 value: x"},
        {Header("0", "0") + "1\n<FAULTS>\n1\n2\n3\n4y\n", "Invalid fault Y2 value: 4y"},
        {"10\n20\n0\n0\n1\n", "Unexpected end of file while reading Y spacing."},
        {"", "Unexpected end of file while reading X minimum."},
        {"abc\n20\n0\n0\n1\n1\n1\n", "Invalid X minimum value: abc"},
        {"10\nINF\n0\n0\n1\n1\n1\n", "Invalid Y minimum value: INF"},
        {"10\n20\n0\n0\nNAN\n1\n1\n", "Invalid X spacing value: NAN"},
        {"1e400\n20\n0\n0\n1\n1\n1\n", "Invalid X minimum value: 1e400"},
    };
    for (const Case& c : cases) {
        TempFolder tmp;
        Write_Bytes(tmp.file("bad.grd"), c.text);
        const TConverted r = Convert(tmp.file("bad.grd"), tmp.file("bad.VnGrd"));
        EXPECT_FALSE(r.Ok) << c.error;
        EXPECT_EQ(r.Messages, std::vector<std::string>{"Error: " + c.error});
        // A failed run must leave neither an output nor a temporary file, so the input is the only
        // name in the folder.
        EXPECT_EQ(tmp.names(), std::vector<std::string>{"bad.grd"}) << c.error;
    }
    TempFolder tmp;
    const TConverted missing = Convert(tmp.file("none.grd"), tmp.file("none.VnGrd"));
    EXPECT_EQ(missing.Messages, std::vector<std::string>{"Error: Input file does not exist: " + tmp.file("none.grd")});
}

TEST(GrdConverter, FaultBlocksAndLineEndsAsTheLegacyFilesHaveThem)
{
    struct Case {
        std::string text;
        std::vector<double> nodes;
        std::string breaklines;  // "" without faults
    };
    // An empty fault block counts as no faults. The tag matches in any case, blank lines between
    // fault values are skipped, and the last line needs no line end. In the third case another tag
    // closes the block, so 5 to 8 do not become a second segment. Infinities of either sign become
    // -1e27 as node values, whereas the same overflow in a header value is an error.
    const std::vector<Case> cases = {
        {Header("0", "0") + "7\n", {7}, ""},
        {Header("0", "0") + "7\n<FAULTS>\n</FAULTS>\n", {7}, ""},
        {"\xEF\xBB\xBF" + Header("0", "0") + "7\r<FAULTS>\r1\r2\r3\r4\r<OTHER>\r5\r6\r7\r8\r", {7}, "0\t1\t2\t3\t4\r\n"},
        {Header("0", "1") + "  1e2  \n-0.5E-1\n<Faults>\n\n\n1\n2\n3\n4\n\n5\n6\n7\n8", {100, -0.05},
         "0\t1\t2\t3\t4\r\n0\t5\t6\t7\t8\r\n"},
        // Numbers beyond the range of a double are infinite (no data) or zero.
        {Header("0", "3") + "1e666666666666666666666\n-1e400\n1e-99999999999999999999\n-0.0001e-400\n", {-1e27, -1e27, 0, 0},
         ""},
    };
    for (const Case& c : cases) {
        TempFolder tmp;
        Write_Bytes(tmp.file("a.grd"), c.text);
        ASSERT_TRUE(Convert(tmp.file("a.grd"), tmp.file("a.VnGrd")).Ok) << c.text;
        const std::string out = Read_Bytes(tmp.file("a.VnGrd"));
        // The breakline block and the fault flag must agree: both are there for a grid with
        // segments, and otherwise the flag is 0 and the block is absent.
        EXPECT_EQ(out.find("<BREAKLINES>") != std::string::npos, !c.breaklines.empty());
        if (!c.breaklines.empty())
            EXPECT_NE(out.find("<BREAKLINES><![CDATA[\r\n" + c.breaklines + "]]></BREAKLINES>"), std::string::npos) << out;
        EXPECT_NE(out.find(std::string("<FAULTS>") + (c.breaklines.empty() ? "0" : "1") + "</FAULTS>"), std::string::npos);
        TVN_Grid g;
        ASSERT_TRUE(g.Load(tmp.file("a.VnGrd"), "", false));
        for (std::size_t i = 0; i < c.nodes.size(); ++i) EXPECT_DOUBLE_EQ(g.Node(0, static_cast<int>(i)), c.nodes[i]);
    }
    // UTF-16 with its byte-order mark reads the same.
    TempFolder tmp;
    const std::string text = Header("0", "0") + "7\n";
    // The mark FF FE means little-endian, so each ASCII character is followed by a zero byte. Both
    // outputs must be identical, which also shows that the input's name and encoding do not reach
    // the file.
    std::string utf16 = "\xFF\xFE";
    for (char ch : text) utf16 += std::string{ch, '\0'};
    Write_Bytes(tmp.file("u.grd"), utf16);
    ASSERT_TRUE(Convert(tmp.file("u.grd"), tmp.file("u.VnGrd")).Ok);
    Write_Bytes(tmp.file("a.grd"), text);
    ASSERT_TRUE(Convert(tmp.file("a.grd"), tmp.file("a.VnGrd")).Ok);
    EXPECT_EQ(Read_Bytes(tmp.file("u.VnGrd")), Read_Bytes(tmp.file("a.VnGrd")));
}

// "1,5" is a number where the decimal separator is the comma, and only there.
TEST(GrdConverter, TheLocaleDecimalSeparatorIsTheSecondTry)
{
    TempFolder tmp;
    Write_Bytes(tmp.file("c.grd"), "10,25\n20\n0\n0\n1\n1\n1,5\n");
    // The same file is converted under two locales, each set in the environment of its own program
    // run, so the test process keeps its locale. The comma stands in a header value and in a node,
    // which covers both places where numbers are read.
    const TRun german = Run_Converter("GrdUpgrader", {"c.grd", "de.VnGrd"}, tmp.dir(), {{"LC_ALL", "de_DE.UTF-8"}});
    EXPECT_EQ(german.Exit, 0) << german.Out;
    TVN_Grid g;
    ASSERT_TRUE(g.Load(tmp.file("de.VnGrd"), "", false));
    EXPECT_DOUBLE_EQ(g.X_Min, 10.25);
    EXPECT_DOUBLE_EQ(g.Node(0, 0), 1.5);
    // With a point as the separator, reading stops at the first value, so the later "1,5" is never
    // reported.
    const TRun english = Run_Converter("GrdUpgrader", {"c.grd", "en.VnGrd"}, tmp.dir(), {{"LC_ALL", "en_US.UTF-8"}});
    EXPECT_EQ(english.Exit, 1);
    EXPECT_EQ(english.Lines(), std::vector<std::string>{"Error: Invalid X minimum value: 10,25"});
}

// A header may claim up to 268 million nodes in a file of a few bytes: the node array grows only
// with the node lines that are there.
TEST(GrdConverter, AHeaderClaimingMoreNodesThanTheFileHoldsAllocatesNothingLarge)
{
    TempFolder tmp;
    // 16384 x 16383 is 268,419,072 nodes, which passes the size check but would take about 2 GB as
    // doubles. Three values are present, so reading must stop at Y=3 of the first column.
    Write_Bytes(tmp.file("claims.grd"), Header("16383", "16382") + "1\n2\n3\n");
    const auto start = std::chrono::steady_clock::now();
    // The watch starts after the input has been written, so that the test's own preparations are
    // not measured. No allocation may reach 1 MiB.
    TAllocation_Watch watch;
    const TConverted c = Convert(tmp.file("claims.grd"), tmp.file("claims.VnGrd"));
    EXPECT_LT(watch.Largest(), 1u << 20);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(c.Messages, std::vector<std::string>{"Error: Unexpected end of file while reading grid value at X=0, Y=3."});
    EXPECT_EQ(tmp.names(), std::vector<std::string>{"claims.grd"});
}

#if !defined(__SANITIZE_ADDRESS__)
// Out of memory is an error line and exit code 1, never a crash.
TEST(GrdConverter, RunningOutOfMemoryIsAnErrorLine)
{
    TempFolder tmp;
    const int nodes = 10000000;  // 80 MB of node values
    // One row of ten million nodes, each written as "0" and a line end, makes about 20 MB of text.
    // The file really holds every node it claims, so the end-of-file check cannot stop the run
    // first.
    std::string text = "0\n0\n" + std::to_string(nodes - 1) + "\n0\n1\n1\n";
    text.reserve(text.size() + 2u * nodes);
    for (int i = 0; i < nodes; ++i) text += "0\n";
    Write_Bytes(tmp.file("big.grd"), text);
    Write_Bytes(tmp.file("small.grd"), Header("0", "0") + "1\n");
    const unsigned long long limit = 110ull << 20;
    // The limit leaves room for the program itself.
    const TRun small = Run_Converter("GrdUpgrader", {"small.grd", "small.VnGrd"}, tmp.dir(), {}, limit);
    ASSERT_EQ(small.Exit, 0) << small.Out;
    // The small grid has just succeeded under this limit, so a failure here comes from the amount
    // of node data. Empty error output and exit code 1 tell a handled failure from an abort.
    const TRun big = Run_Converter("GrdUpgrader", {"big.grd", "big.VnGrd"}, tmp.dir(), {}, limit);
    EXPECT_EQ(big.Exit, 1);
    EXPECT_EQ(big.Lines(), std::vector<std::string>{"Error: Not enough memory for the 10000000 x 1 nodes of the grid."});
    EXPECT_EQ(big.Err, "");
    EXPECT_EQ(Sorted_Names(tmp), (std::vector<std::string>{"big.grd", "small.VnGrd", "small.grd"}));
}
#endif
