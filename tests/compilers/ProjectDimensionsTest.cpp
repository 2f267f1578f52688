// The dimensions editor's model: dimension files written and read back byte for byte, a reader
// that distrusts its file, the checks with their texts, and the node count of a large model.

#include "compilers/common/Project_Dimensions.h"
#include "core/Conversions.h"
#include "platform/Exceptions.h"
#include "core/Node_Arithmetic.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Bytes and Put move raw bytes in binary mode, past the code under test, so line ends and digits
// are compared exactly as stored. The round trip writes a set, reads it back and writes it again,
// expecting identical bytes. The parser is also driven directly with text, and refused files are
// checked for leaving the caller's set alone. The last two tests need no files: they compare the
// results of the checks and of the node arithmetic.
std::string Bytes(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Put(const std::string& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// Nodes is left as it was, so the count checked after reading a file has to come from the reader.
void Set(TDim& d, double min, double max, double spacing)
{
    d.Min = min;
    d.Max = max;
    d.Spacing = spacing;
}

TEST(Project_Dimensions, FileRoundTripsByteForByte)
{
    TempFolder tmp;
    TDimSet a;
    Set(a.X, 512345.678901234, 523456.1, 0.1);
    Set(a.Y, -4.2e-7, 1e12, 1.0 / 3);
    Set(a.Z, -1250.5, 0, 12.5);
    const std::string first = tmp.file("a.vnDim"), second = tmp.file("b.vnDim");
    Write_Dimension_File(first, a);
    const std::string bytes = Bytes(first);
    // The inner find gives the first line end and the outer one the second; each +2 steps over the
    // pair. Here they lie at 16 and 26, so the first 28 bytes are compared.
    EXPECT_EQ(bytes.substr(0, bytes.find("\r\n", bytes.find("\r\n") + 2) + 2), "512345.678901234\r\n523456.1\r\n");
    EXPECT_NE(bytes.find("\r\n-1250.5\r\n0\r\n12.5\r\n"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("e"), std::string::npos) << "no exponents";

    TDimSet b;
    std::string error;
    ASSERT_TRUE(Read_Dimension_File(first, b, error)) << error;
    // One third has no finite decimal form, so exact equality holds only if the file carries
    // enough digits to restore the same double.
    EXPECT_EQ(b.Y.Spacing, 1.0 / 3) << "every bit of the number";
    EXPECT_EQ(b.X.Nodes, Nodes_From_Spacing(a.X.Min, a.X.Max, a.X.Spacing));
    Write_Dimension_File(second, b);
    EXPECT_EQ(Bytes(second), bytes);
}

TEST(Project_Dimensions, ReaderSkipsBlanksAndCommentsAndRefusesWhatIsNotANumber)
{
    double v[9];
    // The ninth number ends the reading: the tenth line is not a number, yet the text is accepted.
    ASSERT_TRUE(Parse_Dimension_Text("0 x minimum\n\n100\tx maximum\n  10\r\n\r\n0\n200\n20\n-5\n+5\n1 trailing\nnot read\n", v));
    EXPECT_EQ(v[1], 100);
    EXPECT_EQ(v[6], -5);
    EXPECT_EQ(v[7], 5);
    EXPECT_EQ(v[8], 1);

    struct Case {
        const char* text;
        const char* why;
    } bad[] = {
        {"0\n100\n10\n0\n200\n20\n-5\n5\n", "eight numbers"},
        {"0\n100\n1,5\n0\n200\n20\n-5\n5\n1\n", "a decimal comma"},
        {"0\n100\n10x\n0\n200\n20\n-5\n5\n1\n", "a number run into a word"},
        {"0\n1e999\n10\n0\n200\n20\n-5\n5\n1\n", "too large for a double"},
        {"0\nnan\n10\n0\n200\n20\n-5\n5\n1\n", "not a number"},
        {"0\ninf\n10\n0\n200\n20\n-5\n5\n1\n", "infinite"},
        {"", "empty"},
        {"+\n100\n10\n0\n200\n20\n-5\n5\n1\n", "a sign alone"},
    };
    for (const Case& c : bad) EXPECT_FALSE(Parse_Dimension_Text(c.text, v)) << c.why;
}

TEST(Project_Dimensions, FailedReadsNameTheFileAndKeepTheSet)
{
    TempFolder tmp;
    TDimSet d;
    Set(d.X, 1, 2, 0.5);
    std::string error;
    const std::string missing = tmp.file("missing.vnDim");
    EXPECT_FALSE(Read_Dimension_File(missing, d, error));
    EXPECT_EQ(error, "Unable to locate file \"" + missing + "\".");
    const std::string short_file = tmp.file("short.vnDim");
    Put(short_file, "0\r\n100\r\n");
    EXPECT_FALSE(Read_Dimension_File(short_file, d, error));
    EXPECT_EQ(error, "Unable to read dimensions from \"" + short_file + "\".");
    const std::string big = tmp.file("big.vnDim");
    // About two million blank lines precede nine good numbers. Since the parser skips blanks, the
    // size is what must cause the refusal.
    Put(big, std::string(2 << 20, '\n') + "0\n1\n1\n0\n1\n1\n0\n1\n1\n");
    EXPECT_FALSE(Read_Dimension_File(big, d, error)) << "far too large for nine numbers";
    EXPECT_FALSE(Read_Dimension_File(tmp.dir(), d, error)) << "a folder";
    // These are the values set before the refused reads; a reader that filled the set as it went
    // would have changed them.
    EXPECT_EQ(d.X.Max, 2);
    EXPECT_EQ(d.X.Spacing, 0.5);

    EXPECT_THROW(Write_Dimension_File(tmp.file("no/such/folder/d.vnDim"), d), Exception);
}

struct Check_Case {
    const char* name;
    double xmin, xmax, xs, ymin, ymax, ys, zmin, zmax, zs;
    std::vector<std::string> errors;
    std::int32_t shown_x_nodes;
    const char* aspect;
};

TEST(Project_Dimensions, ChecksGiveTheirTextsInOrder)
{
    // The aspect is the horizontal diagonal over the Z range: 300 by 400 gives 500, and 500 / 100
    // is 5.00. For 100 by 2999 over 10 it is 300.07. A zero Z range has no ratio, hence n/a.
    const Check_Case cases[] = {
        {"good", 0, 300, 10, 0, 400, 10, 0, 100, 10, {}, 31, "5.00"},
        {"zero X spacing", 0, 100, 0, 0, 100, 10, 0, 10, 1, {"X Spacing <= 0", "X Nodes < 2"}, 1, "14.14"},
        {"reversed X", 100, 0, 10, 0, 100, 10, 0, 10, 1, {"X Max <= X Min", "X Nodes < 2"}, 0, "14.14"},
        {"3000 Y nodes", 0, 100, 10, 0, 2999, 1, 0, 10, 1, {"Y Nodes > 2500"}, 11, "300.07"},
        {"flat Z", 0, 100, 10, 0, 100, 10, 5, 5, 1, {"Z Max <= Z Min", "Z Nodes < 2", "Z Range Equals Zero"}, 11, "n/a"},
    };
    for (const Check_Case& c : cases) {
        TDimSet d;
        Set(d.X, c.xmin, c.xmax, c.xs);
        Set(d.Y, c.ymin, c.ymax, c.ys);
        Set(d.Z, c.zmin, c.zmax, c.zs);
        const TDims_Check r = Check_Dimensions(d);
        EXPECT_EQ(r.Errors, c.errors) << c.name;
        EXPECT_EQ(r.Good, c.errors.empty()) << c.name;
        EXPECT_EQ(r.Nodes[0], c.shown_x_nodes) << c.name;
        EXPECT_EQ(r.Aspect_Text, c.aspect) << c.name;
    }
    TDimSet flat;
    Set(flat.Z, 5, 5, 1);
    EXPECT_EQ(Check_Dimensions(flat).Status_Text, "Error: Z Max <= Z Min.  Z Nodes < 2.  Z Range Equals Zero.  ");
}

TEST(Project_Dimensions, LargeModelCountsItsNodes)
{
    const TFormatSettings saved = User_Format;
    Set_User_Format(TFormatSettings{});
    EXPECT_EQ(Node_Count_Text(Solid_Nodes(2500, 2500, 2500)), "15,625,000,000");
    Set_User_Format(saved);
    // The product is near 9.9e27, far beyond 64 bits, so the count has to be capped before it
    // wraps.
    EXPECT_EQ(Solid_Nodes(INT32_MAX, INT32_MAX, INT32_MAX), INT64_MAX) << "saturates";
}

}  // namespace
