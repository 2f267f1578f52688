// Point sets from delimited text files: field cutting by reader, lines that do not parse, the
// Z filter, decimation by file line, hemisphere letters, encodings and the summary.

#include "datasheet/ASCII_Extract.h"

#include "tests/datasheet/Gator_Env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

// Each test writes a small text file to the temporary folder, reads it through Extract_ASCII_XYZ
// or Extract_ASCII_XYZG and compares the arrays of the resulting TParticles. Columns are numbered
// from 1, and -1 stands for a column that is not used. The delimiter is passed as a character or
// as its code, 9 being the tab. The spatial filter is not an argument: tests set it through stored
// options before the call, and both readers then apply it.
class ASCIIExtract : public Gator_Env {
protected:
    std::string File(const std::string& name, const std::string& bytes)
    {
        // The name is appended directly, so tmp.dir() has to end with a separator.
        const std::string path = tmp.dir() + name;
        Write_File(path, bytes);
        return path;
    }
};

TEST_F(ASCIIExtract, CommaFileWithTitleLine)
{
    // The title, the empty line and "7,8" give no point because a coordinate is missing or is no
    // number. The line "3,4,5,," stays, since only its direction and dip are empty.
    const std::string f = File("p.csv", "X,Y,Z,Dir,Dip\r\n1.5,2.5,10,45,30\n3,4,5,,\n\n7,8\n9,120W,1,10,20\n");
    TParticles p;
    ASSERT_TRUE(Extract_ASCII_XYZ(1, 2, 3, 4, 5, f, ',', 1, false, p));
    ASSERT_EQ(p.Population, 3);
    EXPECT_EQ(p.X3.Dat, (std::vector<double>{1.5, 3, 9}));
    // 120W is read as a western value and becomes -120.
    EXPECT_EQ(p.Y3.Dat, (std::vector<double>{2.5, 4, -120}));
    EXPECT_EQ(p.Azi1.Dat, (std::vector<double>{45, No_Data_Value, 10}));
    EXPECT_EQ(p.Dip1.Dat, (std::vector<double>{30, No_Data_Value, 20}));
    // Points from a text file belong to no borehole, which the ID -1 expresses.
    EXPECT_EQ(p.ID.Dat, (std::vector<std::int32_t>{-1, -1, -1}));
    EXPECT_TRUE(log.Has_Line_Containing("Extracting data from " + f + " into memory stream ..."));
    EXPECT_TRUE(log.Has_Line_Containing("3 points loaded into memory."));
}

TEST_F(ASCIIExtract, BlankDelimiterCutsDifferentlyInTheTwoReaders)
{
    // With three blanks between values, a reader that cuts at each blank finds them in fields 1,
    // 4, 7 and 10; one that takes a run of blanks as one delimiter finds them in 1 to 4.
    const std::string f = File("b.txt", "1.5   2.5   10   4\n");
    TParticles xyz;
    EXPECT_FALSE(Extract_ASCII_XYZ(1, 2, 3, -1, -1, f, ' ', 1, false, xyz)) << "field 2 is empty here";
    TParticles seven;
    ASSERT_TRUE(Extract_ASCII_XYZ(1, 4, 7, -1, -1, f, ' ', 1, false, seven));
    EXPECT_EQ(seven.Y3.Dat, (std::vector<double>{2.5}));
    TParticles xyzg;
    ASSERT_TRUE(Extract_ASCII_XYZG(1, 2, 3, 4, f, ' ', TXYZG_Rules(), 1, false, xyzg));
    EXPECT_EQ(xyzg.Z3.Dat, (std::vector<double>{10}));
    EXPECT_EQ(xyzg.G.Dat, (std::vector<double>{4}));
    TParticles beyond;
    EXPECT_FALSE(Extract_ASCII_XYZG(1, 2, 3, 5, f, ' ', TXYZG_Rules(), 1, false, beyond));
    EXPECT_EQ(beyond.Population, 0) << "a column beyond the line's fields";
}

TEST_F(ASCIIExtract, ZFilterTestsTheZOfThePoint)
{
    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "ACTIVE", true);
    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "Z_FILTER", true);
    Write_Opt_Double(nullptr, "SPATIAL_FILTER", "Z_MIN", 100);
    Write_Opt_Double(nullptr, "SPATIAL_FILTER", "Z_MAX", 200);
    // Against the range 100 to 200, the point at 150 passes and the one at 50 does not.
    const std::string f = File("z.txt", "1\t1\t150\n2\t2\t50\n");
    TParticles with_z;
    ASSERT_TRUE(Extract_ASCII_XYZ(1, 2, 3, -1, -1, f, 9, 1, false, with_z));
    EXPECT_EQ(with_z.X3.Dat, (std::vector<double>{1}));
    TParticles without_z;
    ASSERT_TRUE(Extract_ASCII_XYZ(1, 2, -1, -1, -1, f, 9, 1, false, without_z))
        << "points without Z are not tested against the Z range";
    // Both points are stored with Z 0, which lies outside the range, so they are here only because
    // the test was skipped.
    EXPECT_EQ(without_z.Z3.Dat, (std::vector<double>{0, 0}));
}

TEST_F(ASCIIExtract, XYZGDecimationPicksFileLines)
{
    const std::string f = File("d.txt", "X Y Z G\n1 1 1 1\n2 2 2 2\n3 3 3 3\n4 4 4 4\n5 5 5 5\n");
    TXYZG_Rules rules;
    rules.decimation_interval = 2;
    TParticles p;
    ASSERT_TRUE(Extract_ASCII_XYZG(1, 2, 3, 4, f, ' ', rules, 1, false, p));
    // Lines 1, 3, 5 of the file: the title, then 2 and 4.
    EXPECT_EQ(p.X3.Dat, (std::vector<double>{2, 4}));
    // An interval below 1 cannot select lines, so the call must fail rather than return a point
    // set.
    for (int bad : {0, -1}) {
        rules.decimation_interval = bad;
        TParticles q;
        EXPECT_FALSE(Extract_ASCII_XYZG(1, 2, 3, 4, f, ' ', rules, 1, false, q));
    }
    EXPECT_TRUE(log.Has_Line_Containing("Error: The decimation interval must be 1 or more (-1)"));
}

TEST_F(ASCIIExtract, XYZGRulesAndSummaryWithoutTheFilterRemovals)
{
    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "ACTIVE", true);
    // The byte order mark is a separate literal because a hex escape takes in all hex digits that
    // follow, and would swallow the first 1 of the data.
    const std::string f = File("g.csv", "\xEF\xBB\xBF" "1,1,1,0.1\n1.00001,1,1,5\n2,2,2,50\n3,3,3,\"7\"\n");
    TXYZG_Rules rules;
    rules.remove_duplicates = true;
    rules.filter_g = true;
    rules.discard_highs = true;
    rules.discard_highs_cutoff = 20;
    rules.show_report = true;
    TParticles p;
    ASSERT_TRUE(Extract_ASCII_XYZG(1, 2, 3, 4, f, ',', rules, 1, false, p));
    // The second point is close enough to the first to count as a duplicate, 50 exceeds the cutoff
    // of 20, and the quotes around 7 are removed.
    EXPECT_EQ(p.G.Dat, (std::vector<double>{0.1, 7}));
    // The size includes the mark: 3 bytes, then lines of 10, 14, 9 and 10.
    EXPECT_TRUE(log.Has_Line_Containing("Parsing 46.00 Bytes of text ..."));
    std::vector<std::string> lines;
    std::istringstream in(Read_File(project_folder + "untitled.txt"));
    // Cuts a carriage return from the line end; without one, find returns npos and substr keeps
    // the whole line.
    for (std::string l; std::getline(in, l);) lines.push_back(l.substr(0, l.find('\r')));
    const auto at = std::find(lines.begin(), lines.end(), "      Points Removed By Filters:");
    // The checks below step on from this position, so it must be a real line.
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 1), "");
    EXPECT_EQ(*(at + 2), "         Duplicates ......... 1");
    EXPECT_EQ(*(at + 3), "         G-Filters .......... 1");
    EXPECT_EQ(lines.back(), "   Duplicate Point Removed: X = 1.00001  Y = 1.0  Z = 1.0");
}

TEST_F(ASCIIExtract, UTF16FilesAndMissingFiles)
{
    // These two bytes mark little-endian UTF-16, so each character is written with its low byte
    // first and then a zero. That works here because the text is plain ASCII.
    std::string bytes = "\xFF\xFE";
    for (char c : std::string("5\t6\t7\r\n8\t9\t10\r\n")) {
        bytes += c;
        bytes += '\0';
    }
    const std::string f = File("u16.txt", bytes);
    TParticles p;
    ASSERT_TRUE(Extract_ASCII_XYZ(1, 2, 3, -1, -1, f, 9, 2, false, p));
    EXPECT_EQ(p.Z3.Dat, (std::vector<double>{7, 10}));
    TParticles q;
    // A missing file throws, while a file without usable points makes the call return false.
    EXPECT_THROW(Extract_ASCII_XYZ(1, 2, 3, -1, -1, tmp.dir() + "none.txt", 9, 1, false, q), EFOpenError);
    EXPECT_THROW(Extract_ASCII_XYZG(1, 2, 3, 4, tmp.dir() + "none.txt", 9, TXYZG_Rules(), 1, false, q), EFOpenError);
}
