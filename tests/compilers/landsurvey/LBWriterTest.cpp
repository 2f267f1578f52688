/*
 * Checks that rows of a land grid table become the eight numbered files of a land base, and that a
 * reader gets the same outlines back from them. A test puts rows into the fixture's table, writes
 * them to a temporary folder, then compares the writer's counters, the file sizes, the raw records
 * or the sections read back. The table outlives a single write within a test, so rows pile up
 * unless it is emptied. The last test goes through the whole generate step, where settings and old
 * files must survive a failed run.
 */
#include "compilers/landsurvey/LBWriter.h"
#include "coords/QuillGrid.h"
#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/landsurvey/Land_Grid_Fixture.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Section 1 of T5S R69W, one mile square.
const TGrid_Row One_Section{6, "5S", "69W", 1, -105.05, 39.55, -105.03, 39.56, ""};

// Writes a point as two lines, X then Y, with seven decimals and a line feed after each, so four
// points give eight lines. This is the form the last column of a grid row takes when an outline
// replaces the four bounds.
std::string Stream_Of(const std::vector<xy_type>& points)
{
    std::string s;
    for (const xy_type& p : points) s += Float_To_Fixed_Invariant(p.X, 7) + "\n" + Float_To_Fixed_Invariant(p.Y, 7) + "\n";
    return s;
}

// The folder must end in a slash, because the file name is appended as it is. A missing file makes
// file_size throw, which fails the test.
std::uintmax_t Size_Of(const std::string& folder, int i)
{
    return std::filesystem::file_size(folder + Duvadidi_File_Name(i));
}

class LBWriter_Test : public Land_Grid_Env {};

}  // namespace

TEST_F(LBWriter_Test, OneSectionGivesItsOutlineAndAGeneratedTownshipOutline)
{
    Rows({One_Section});
    const std::string folder = tmp.dir() + "base/";
    TLBWriter w;
    ASSERT_TRUE(Write_Base(folder, &w)) << (log.Lines.empty() ? "" : log.Lines.back());
    EXPECT_EQ(w.Meridians_Written, 1);
    EXPECT_EQ(w.Townships_Written, 1);
    EXPECT_EQ(w.Ranges_Written, 1);
    EXPECT_EQ(w.Sections_Written, 2);
    EXPECT_EQ(w.Points_Written, 4) << "four corners are points; the entry closing the ring names the first";
    // Each ring takes five entries, four corners and the closing one, and there are two rings:
    // section 1 and the generated section 0. The second ring reuses the points of the first, so
    // the point count stays at four.
    EXPECT_EQ(w.List_Entries_Written, 10);
    EXPECT_EQ(Size_Of(folder, 4), 2u * 10);
    EXPECT_EQ(Size_Of(folder, 5), 10u * 4);
    EXPECT_EQ(Size_Of(folder, 7), 27u) << "the generated section 0 indexes the township";
    EXPECT_EQ(Size_Of(folder, 8), 27u);
    EXPECT_TRUE(log.Has("Writing - Meridian: 6 T5S R69W Section: 1 ..."));
    // The codes are the whole number times ten, negative for south and west: 5S gives -50 and 69W
    // gives -690. The writer puts them into the table's own rows.
    EXPECT_EQ(table.FindField("Township_num")->AsInteger(), -50);
    EXPECT_EQ(table.FindField("Range_num")->AsInteger(), -690);

    // The reader finds the section with the same outline.
    TQuillObj quill;
    ASSERT_TRUE(quill.Init(folder));
    // The reader takes meridian, range, township and section in that order, with plain signed
    // numbers instead of the codes times ten: 69W is -69 and 5S is -5.
    ASSERT_TRUE(quill.Load_Section(6, -69, -5, 1));
    xy_type sw, nw, ne, se;
    ASSERT_TRUE(quill.Section_Corners(sw, nw, ne, se));
    // Points are stored as 4-byte floats. Near 105 neighbouring floats lie about 0.0000076 apart,
    // so a stored longitude can be off by about half of that, and a tighter tolerance could fail
    // on rounding alone.
    const float tol = 1e-5f;
    EXPECT_NEAR(sw.X, One_Section.W, tol);
    EXPECT_NEAR(sw.Y, One_Section.S, tol);
    EXPECT_NEAR(nw.Y, One_Section.N, tol);
    EXPECT_NEAR(ne.X, One_Section.E, tol);
    EXPECT_NEAR(se.Y, One_Section.S, tol);
    ASSERT_TRUE(quill.Load_Section(6, -69, -5, 0)) << "the generated township outline";
    ASSERT_TRUE(quill.Section_Corners(sw, nw, ne, se));
    EXPECT_NEAR(ne.X, One_Section.E, tol);
    EXPECT_NEAR(ne.Y, One_Section.N, tol);
}

TEST_F(LBWriter_Test, RecordsAreLittleEndianOfTheFixedSizes)
{
    REQUIRE_PYTHON();
    Rows({One_Section});
    const std::string folder = tmp.dir() + "base/";
    ASSERT_TRUE(Write_Base(folder));
    // The leading '<' in each format means little-endian without padding, so the sizes are exact
    // sums: '<hii' is 2 + 4 + 4 = 10 bytes. A file whose length is not a multiple of its record
    // size stops the script, and the exit code then fails the test.
    const std::string script = R"(
import struct, sys
base = sys.argv[1] + 'kelvorn_duvadidi2.0'
fmts = ['<Biiffff', '<hii', '<hii', '<hii', '<i', '<ff', '<Bhhhiffff', '<Bhhhiffff']
out = []
for i, f in enumerate(fmts, 1):
    data = open(base + str(i), 'rb').read()
    n = struct.calcsize(f)
    assert len(data) % n == 0, (i, len(data), n)
    out.append('%d:%d:%d' % (i, n, len(data) // n))
    recs = [struct.unpack_from(f, data, k * n) for k in range(len(data) // n)]
    if i == 1: out.append('M%d,%d,%d' % recs[0][:3])
    if i == 4: out.append('S' + ';'.join('%d,%d,%d' % r for r in recs))
    if i == 5: out.append('L' + ','.join(str(r[0]) for r in recs))
    if i == 7: out.append('T%d,%d,%d,%d,%d' % recs[0][:5])
print(' '.join(out))
)";
    const TProgramResult r = RunProgram(VN_PYTHON3, {"-c", script, folder});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // In file 4 the records 1,0,4 and 0,5,9 give a section number with its first and last list
    // entry, both included. Section 1 owns entries 0 to 4 and the generated section 0 owns 5 to 9;
    // both runs read 0,1,2,3,0 in file 5, naming the same four points.
    EXPECT_EQ(Trim(r.out), "1:25:1 M6,0,0 2:10:1 3:10:1 4:10:2 S1,0,4;0,5,9 5:4:10 L0,1,2,3,0,0,1,2,3,0 6:8:4 "
                           "7:27:1 T6,-50,-690,0,1 8:27:1");
}

// Counts of the walk for small tables.
TEST_F(LBWriter_Test, TheWalkGroupsRowsIntoCells)
{
    const std::vector<xy_type> open_ring = {{-105.05, 39.55}, {-105.05, 39.56}, {-105.03, 39.56}, {-105.03, 39.55}};
    std::vector<xy_type> closed_ring = open_ring;
    closed_ring.push_back(open_ring.front());
    struct TCase {
        const char* name;
        std::vector<TGrid_Row> rows;
        int townships, ranges, sections, points, entries;
    };
    const TGrid_Row s0{6, "5S", "69W", 0, -105.05, 39.55, -105.03, 39.56, ""};
    const TGrid_Row north{6, "4S", "69W", 1, -105.05, 39.65, -105.03, 39.66, ""};
    const TGrid_Row closed{6, "5S", "69W", 1, 0, 0, 0, 0, Stream_Of(closed_ring)};
    const TGrid_Row open{6, "5S", "69W", 1, 0, 0, 0, 0, Stream_Of(open_ring)};
    // Expected numbers follow the order townships, ranges, sections, points, entries. A point that
    // closes a stream is stored like any other, hence five points for the closed ring against four
    // for the open one. Rows do not share points even where their corners agree, so section 0 and
    // section 1 with equal bounds give eight.
    const std::vector<TCase> cases = {
        {"a closed stream adds no closing entry", {closed}, 1, 1, 2, 5, 5 + 5},
        {"an open stream is closed onto its first point", {open}, 1, 1, 2, 4, 5 + 5},
        {"a second row of a section is skipped", {One_Section, One_Section}, 1, 1, 2, 4, 10},
        {"a cell with section 0 gets no generated outline", {s0, One_Section}, 1, 1, 2, 8, 10},
        {"two townships of one range column", {One_Section, north}, 2, 2, 4, 8, 20},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the rows of the previous case would still be in the table and be counted
        // again.
        table.EmptyDataSet();
        Rows(c.rows);
        TLBWriter w;
        ASSERT_TRUE(Write_Base(tmp.dir() + "cases/", &w));
        EXPECT_EQ(w.Townships_Written, c.townships);
        EXPECT_EQ(w.Ranges_Written, c.ranges);
        EXPECT_EQ(w.Sections_Written, c.sections);
        EXPECT_EQ(w.Points_Written, c.points);
        EXPECT_EQ(w.List_Entries_Written, c.entries);
    }
}

TEST_F(LBWriter_Test, TownshipAndRangeTextsBecomeCodes)
{
    EXPECT_EQ(Land_Base_Code(Township_Text_To_Number("T12.5N")), 122);
    EXPECT_EQ(Land_Base_Code(Township_Text_To_Number("T12.5S")), -122);
    EXPECT_EQ(Land_Base_Code(Township_Text_To_Number("T12.25N")), 121);
    EXPECT_EQ(Land_Base_Code(Range_Text_To_Number("R3W")), -30);
    EXPECT_EQ(Land_Base_Code(Invalid_Number), 0);
}

// A failed or aborted run keeps the land base that was there and the land base in use.
TEST_F(LBWriter_Test, FailuresLeaveTheOldLandBaseInUse)
{
    TLBWriter none;
    EXPECT_FALSE(none.CreateFiles(table));
    EXPECT_TRUE(log.Has("No path has been set write files."));

    const std::string folder = tmp.dir() + "custom/";
    Rows({One_Section});
    ASSERT_TRUE(Generate_Land_Grid(folder));
    EXPECT_EQ(saves, 1) << "the table keeps its codes";
    EXPECT_TRUE(Read_Opt_Bool("SYS", "USE_IMPORTED_LANDGRID", false));
    EXPECT_EQ(Read_Opt_String("SYS", "IMPORTED_LANDGRID_FOLDER", ""), folder);
    // File 6 holds the points, so its size shows whether a later run replaced the land base.
    const auto old_points = Size_Of(folder, 6);

    // A second section, then an abort: no file changes, nothing is left beside them.
    Write_Opt_Bool(nullptr, "SYS", "USE_IMPORTED_LANDGRID", false);
    // The row joins section 1, which is still in the table. A run that finished would therefore
    // write more points and change the size of file 6.
    Rows({{6, "5S", "69W", 2, -105.07, 39.55, -105.05, 39.56, ""}});
    log.Abort = true;
    EXPECT_FALSE(Generate_Land_Grid(folder));
    log.Abort = false;
    EXPECT_FALSE(Read_Opt_Bool("SYS", "USE_IMPORTED_LANDGRID", false)) << "the setting is switched only after success";
    EXPECT_EQ(Size_Of(folder, 6), old_points);
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder)) (void)e, ++entries;
    // One entry for each of the eight files; a leftover temporary file would raise the count.
    EXPECT_EQ(entries, 8);
    TQuillObj quill;
    ASSERT_TRUE(quill.Init(folder));
    EXPECT_TRUE(quill.Load_Section(6, -69, -5, 1));

    // A point of the stream that does not read names its texts.
    table.EmptyDataSet();
    // Three points as six lines. The fourth line is the Y of the second point, so the message
    // quotes that point's X and Y texts.
    Rows({{6, "5S", "69W", 3, 0, 0, 0, 0, "-105.1\n39.5\n-105.1\nabc\n-105.0\n39.6\n"}});
    EXPECT_FALSE(Generate_Land_Grid(folder));
    EXPECT_TRUE(log.Has("Conversion error: please review the point \"-105.1\", \"abc\""));
    EXPECT_EQ(Size_Of(folder, 6), old_points);
}
