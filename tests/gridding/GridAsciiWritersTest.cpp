// The six text writers and the metadata writer on small in-memory grids: the lines each
// writes (one table of cases), GXF and XYZ read back by a small parser of their layout, the
// failures that write nothing, and the number texts.

#include "gridding/Grid_Ascii_Writers.h"

#include "Model_Test_Support.h"
#include "core/TextHelpers.h"
#include "tests/gridding/Grid_Export_Fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

namespace {

// The file's lines, each of which must end with CR LF.
std::vector<std::string> Crlf_Lines(const std::string& file)
{
    const std::string text = Read_File_Bytes(file);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // An empty file gives no lines, and the CR LF at the very end adds no empty last line.
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "a line without CR LF: " << text.substr(start);
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The GXF grid read back: the keyword values and each grid column's values.
struct TGxf {
    std::map<std::string, std::string> keys;
    // One entry for each GXF row, which here holds a grid column from south to north.
    std::vector<std::vector<double>> columns;
};

// Takes keyword and value lines in pairs up to #GRID, then reads the numbers as one stream
// regardless of line breaks and cuts it into #ROWS pieces of #POINTS values. If #POINTS or #ROWS
// is missing, std::stoi gets an empty text and throws, which fails the test.
TGxf Parse_Gxf(const std::vector<std::string>& lines)
{
    TGxf g;
    std::size_t i = 0;
    for (; i < lines.size() && lines[i] != "#GRID"; i += 2) g.keys[lines[i]] = lines[i + 1];
    const int points = std::stoi(g.keys["#POINTS"]);
    const int rows = std::stoi(g.keys["#ROWS"]);
    std::vector<double> values;
    for (++i; i < lines.size(); ++i) {
        std::istringstream in(lines[i]);
        in.imbue(std::locale::classic());
        for (std::string t; in >> t;) values.push_back(std::stod(t));
    }
    EXPECT_EQ(values.size(), static_cast<std::size_t>(points) * rows);
    // Cuts nothing when values are missing, so a short grid ends as the failure recorded above and
    // not as a read past the end.
    for (int c = 0; c < rows && values.size() >= static_cast<std::size_t>(points) * rows; ++c)
        g.columns.emplace_back(values.begin() + c * points, values.begin() + (c + 1) * points);
    return g;
}

struct TXyz {
    double x, y, z;
};

// Splits each line at the delimiter; the last field runs to the line's end. A line without exactly
// three values is reported and left out, while a field that does not start with a number makes
// std::stod throw.
std::vector<TXyz> Parse_Xyz(const std::vector<std::string>& lines, char delimiter)
{
    std::vector<TXyz> out;
    for (const std::string& l : lines) {
        std::vector<double> v;
        std::size_t start = 0;
        for (;;) {
            const std::size_t d = l.find(delimiter, start);
            v.push_back(std::stod(l.substr(start, d == std::string::npos ? std::string::npos : d - start)));
            if (d == std::string::npos) break;
            start = d + 1;
        }
        EXPECT_EQ(v.size(), 3u) << l;
        if (v.size() == 3) out.push_back({v[0], v[1], v[2]});
    }
    return out;
}

class Ascii_Writers : public ::testing::Test {
protected:
    TempFolder tmp;
    TRecording_Logger log;
};

TEST_F(Ascii_Writers, LinesOfEachFormat)
{
    // Nodes at x 100, 110, 120 and y 200, 210: the south row holds 1.5, 2.25, 3 and the north row
    // 4, null, 6.5.
    TVN_Grid g32;
    Make_3x2_Grid(g32);
    TVN_Grid matrix;  // north row 1 2.5 3
    Fill_Grid(matrix, 0, 0, 1, 1, {{7, 8, 9}, {1, 2.5, 3}});
    TVN_Grid near_equal;  // spacings 1e-8 apart
    Fill_Grid(near_equal, 0, 0, 1, 1, {{1, -1e27}});
    near_equal.Y_Spacing = 1 + 1e-8;
    // Rounding in 1 + 1e-8 could put the difference just above the limit; this makes sure that the
    // case lies on the accepted side.
    ASSERT_LE(near_equal.Y_Spacing - near_equal.X_Spacing, 1e-8);
    // Of these values only -1e27 is a null. -9.99e26 is a plain value and becomes the Z minimum,
    // while the null is written as 1.70141e38 and stays out of the range.
    TVN_Grid surfer;
    Fill_Grid(surfer, 0, 0, 1, 1, {{-1e27, -9.99e26, 12.5}});

    struct Case {
        const char* name;
        std::function<bool(const std::string& file, TZap_Conversion_Result* r)> write;
        std::vector<std::string> expected;  // the whole file; empty: see check
        std::string info;
    };
    // The node order differs by format: matrix and ESRI start with the north row, XYZ and ENZ go
    // column by column from the south. ESRI names the corner of the first cell, half a spacing
    // outside the first node: 100 - 10 / 2 = 95 and 200 - 10 / 2 = 195.
    const Case cases[] = {
        {"matrix",
         [&](const std::string& f, TZap_Conversion_Result* r) { return Write_Ascii_Matrix_Grid(&matrix, f, 2, 44, r); },
         {"1.00,2.50,3.00,", "7.00,8.00,9.00,"},
         "Wrote ASCII matrix grid to "},
        {"xyz without nulls, with header",
         [&](const std::string& f, TZap_Conversion_Result* r) {
             // No nulls, a header, one decimal for X and Y, two for Z, and character 9, a tab,
             // between fields. The header's maxima lie one spacing past the last node: 120 + 10 =
             // 130 and 210 + 10 = 220.
             return Write_Ascii_Xyz_Grid(&g32, f, false, true, 1, 2, 9, r);
         },
         {"100.0 <--- Minimum X coordinate.", "130.0 <--- Maximum X coordinate.", "200.0 <--- Minimum Y coordinate.",
          "220.0 <--- Maximum Y coordinate.", "10.0 <--- Horizontal (X) node spacing.",
          "10.0 <--- Vertical (Y) node spacing.", "100.0\t200.0\t1.50", "100.0\t210.0\t4.00", "110.0\t200.0\t2.25",
          "120.0\t200.0\t3.00", "120.0\t210.0\t6.50"},
         "Wrote ASCII XYZ grid to "},
        {"xyz with nulls",
         [&](const std::string& f, TZap_Conversion_Result* r) {
             // Nulls kept, no header, and character 44, a comma, between fields. The null comes
             // out as -1.00E+27 because a value of that size takes the exponent form even with two
             // decimals asked for.
             return Write_Ascii_Xyz_Grid(&g32, f, true, false, 0, 2, 44, r);
         },
         {"100,200,1.50", "100,210,4.00", "110,200,2.25", "110,210,-1.00E+27", "120,200,3.00", "120,210,6.50"},
         "Wrote ASCII XYZ grid to "},
        {"enz",
         [&](const std::string& f, TZap_Conversion_Result* r) { return Write_Enz_Grid(&matrix, f, r); },
         {"0.000000,0.000000,7.000000", "0.000000,1.000000,1.000000", "1.000000,0.000000,8.000000",
          "1.000000,1.000000,2.500000", "2.000000,0.000000,9.000000", "2.000000,1.000000,3.000000"},
         "Wrote Ohio Scientific ENZ grid to "},
        {"esri",
         [&](const std::string& f, TZap_Conversion_Result* r) { return Write_Esri_Ascii_Grid(&g32, f, 1, 2, r); },
         {"ncols        3", "nrows        2", "xllcorner    95.0", "yllcorner    195.0", "cellsize     10.0",
          "NODATA_value -9999", " 4.00 -9999 6.50", " 1.50 2.25 3.00"},
         "Wrote ESRI ASCII grid to "},
        {"esri spacings exactly 1e-8 apart",
         [&](const std::string& f, TZap_Conversion_Result* r) { return Write_Esri_Ascii_Grid(&near_equal, f, 2, 1, r); },
         {"ncols        2", "nrows        1", "xllcorner    -0.50", "yllcorner    -0.50", "cellsize     1.00",
          "NODATA_value -9999", " 1.0 -9999"},
         "Wrote ESRI ASCII grid to "},
        {"surfer ascii",
         [&](const std::string& f, TZap_Conversion_Result* r) { return Write_Surfer_Ascii_Grid(&surfer, f, r); },
         {"DSAA", "3 1", "0.000000 2.000000", "0.000000 0.000000", "-9.990000E+26 12.500000",
          "1.70141e38", "-9.99E26", "12.5"},
         "Wrote Surfer ASCII grid to "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = tmp.file(std::string(c.name) + ".txt");
        TZap_Conversion_Result r;
        ASSERT_TRUE(c.write(file, &r));
        EXPECT_TRUE(r.Success());
        EXPECT_EQ(Crlf_Lines(file), c.expected);
        bool info = false;
        for (int i = 0; i < r.Message_Count(); ++i) info = info || r.Messages(i).Text == c.info + file + ".";
        EXPECT_TRUE(info);
    }
}

TEST_F(Ascii_Writers, GxfAndXyzReadBack)
{
    // 40 values a column: more than one 80-character line each.
    std::vector<std::vector<double>> rows;
    // The thirds have no exact text, the middle column is all null, and the eighths are exact.
    for (int y = 0; y < 40; ++y) rows.push_back({1000.0 / 3 + y, -1e27, y * 0.125});
    TVN_Grid g;
    Fill_Grid(g, 500000.25, 4100000.5, 25, 12.5, rows);
    const std::string gxf = tmp.file("g.gxf");
    // The accented letter in the title is two bytes in UTF-8 but becomes one question mark, so the
    // replacement goes by character.
    ASSERT_TRUE(Write_Gxf_Grid(&g, gxf, "Vantrel: g\xC3\xA9.VnGrd"));
    const std::vector<std::string> lines = Crlf_Lines(gxf);
    for (const std::string& l : lines) EXPECT_LE(l.size(), 80u) << l;
    const TGxf read = Parse_Gxf(lines);
    EXPECT_EQ(read.keys.at("#TITLE"), "Vantrel: g?.VnGrd");
    EXPECT_EQ(read.keys.at("#SENSE"), "-1");
    EXPECT_EQ(std::stod(read.keys.at("#XORIGIN")), 500000.25);
    EXPECT_EQ(std::stod(read.keys.at("#YORIGIN")), 4100000.5);
    // GXF rows are grid columns here, so the row separation is the X spacing 25 and the point
    // separation the Y spacing 12.5.
    EXPECT_EQ(read.keys.at("#RWSEPARATION"), "25");
    EXPECT_EQ(read.keys.at("#PTSEPARATION"), "12.5");
    EXPECT_EQ(read.keys.at("#POINTS"), "40");
    EXPECT_EQ(read.keys.at("#ROWS"), "3");
    ASSERT_EQ(read.columns.size(), 3u);
    // The tolerance is relative: -1e27 may be off by 1e13, while node (2, 0), which is 0, must
    // match exactly.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 40; ++y)
            EXPECT_NEAR(read.columns[x][y], g.Node(x, y), std::fabs(g.Node(x, y)) * 1e-14) << x << "," << y;
    // Each column starts a new line with a blank; the value that does not fit starts the next.
    const std::size_t first = std::find(lines.begin(), lines.end(), "#GRID") - lines.begin() + 1;
    EXPECT_EQ(lines[first][0], ' ');
    EXPECT_NE(lines[first + 1][0], ' ');

    const std::string xyz = tmp.file("g.xyz");
    ASSERT_TRUE(Write_Ascii_Xyz_Grid(&g, xyz, false, false, 3, 4, 44));
    const std::vector<TXyz> points = Parse_Xyz(Crlf_Lines(xyz), ',');
    // 3 x 40 nodes less the 40 nulls of the middle column.
    ASSERT_EQ(points.size(), 80u);
    for (const TXyz& p : points) {
        // Rounding finds the node index from the printed coordinate: (500050.25 - 500000.25) / 25
        // = 2.
        const int x = static_cast<int>(std::lround((p.x - g.X_Min) / g.X_Spacing));
        const int y = static_cast<int>(std::lround((p.y - g.Y_Min) / g.Y_Spacing));
        EXPECT_NE(x, 1);
        EXPECT_NEAR(p.x, g.X_Global(x), 1e-3);
        EXPECT_NEAR(p.y, g.Y_Global(y), 1e-3);
        // Half a unit of the fourth decimal, the most that rounding to 4 decimals should lose.
        EXPECT_NEAR(p.z, g.Node(x, y), 5e-5);
    }
}

TEST_F(Ascii_Writers, FailuresWriteNothing)
{
    TVN_Grid unequal;
    // The spacings differ by 0.001, far beyond the 1e-8 that the table of cases shows to be
    // accepted.
    Fill_Grid(unequal, 0, 0, 1, 1.001, {{1, 2}});
    TZap_Conversion_Result r;
    EXPECT_FALSE(Write_Esri_Ascii_Grid(&unequal, tmp.file("esri.asc"), 2, 2, &r));
    ASSERT_GE(r.Message_Count(), 1);
    EXPECT_EQ(r.Messages(0).Text, "ESRI ASCII grids require equal X and Y spacing.");
    EXPECT_FALSE(std::filesystem::exists(tmp.file("esri.asc")));

    TZap_Conversion_Result none;
    EXPECT_FALSE(Write_Surfer_Ascii_Grid(nullptr, tmp.file("s.grd"), &none));
    EXPECT_EQ(none.Messages(0).Text, "Grid is not assigned.");
    // The result object can be left out. The folder does not exist, and the return value tells of
    // the failure.
    EXPECT_FALSE(Write_Enz_Grid(&unequal, tmp.file("no-folder/x.enz")));

    // Lines of blanks and tabs count as no metadata, so no file is made.
    const std::vector<std::string> blank = {"  ", "", "\t"};
    TZap_Conversion_Result m;
    EXPECT_FALSE(Save_Grid_Metadata(&blank, tmp.file("meta.txt"), &m));
    EXPECT_EQ(m.Messages(0).Text, "No grid metadata was found.");
    EXPECT_FALSE(std::filesystem::exists(tmp.file("meta.txt")));
    TZap_Conversion_Result missing;
    EXPECT_FALSE(Save_Grid_Metadata(nullptr, tmp.file("meta.txt"), &missing));
    EXPECT_EQ(missing.Messages(0).Text, "Grid metadata is not assigned.");

    const std::vector<std::string> meta = {"Made by kriging", "Grüße"};
    TZap_Conversion_Result ok;
    ASSERT_TRUE(Save_Grid_Metadata(&meta, tmp.file("meta.txt"), &ok));
    // A UTF-8 byte order mark comes first, and the last line ends with CR LF too.
    EXPECT_EQ(Read_File_Bytes(tmp.file("meta.txt")), "\xEF\xBB\xBFMade by kriging\r\nGrüße\r\n");
    EXPECT_EQ(ok.Messages(ok.Message_Count() - 1).Text, "Wrote grid metadata to " + tmp.file("meta.txt") + ".");
}

// The fixed form keeps its decimals, drops the sign of a value that rounds to zero (-0.001 gives
// 0.00) and turns to an exponent for -1e27. The float form gives up to 15 significant digits
// without trailing zeros, and its exponent has no plus sign or padding: 1.70141E38, 1E-5.
TEST(Grid_Number_Texts, InvariantForms)
{
    EXPECT_EQ(Fixed_Invariant_Text(2.5, 2), "2.50");
    EXPECT_EQ(Fixed_Invariant_Text(-0.001, 2), "0.00");
    EXPECT_EQ(Fixed_Invariant_Text(1234567.125, 3), "1234567.125");
    EXPECT_EQ(Fixed_Invariant_Text(-1e27, 2), "-1.00E+27");
    EXPECT_EQ(Invariant_Float_Text(-1e27), "-1E27");
    EXPECT_EQ(Invariant_Float_Text(1.70141e38), "1.70141E38");
    EXPECT_EQ(Invariant_Float_Text(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(Invariant_Float_Text(12.5), "12.5");
    EXPECT_EQ(Invariant_Float_Text(0.00001), "1E-5");
    EXPECT_EQ(Invariant_Float_Text(0), "0");
}

}  // namespace
