// The block readers: tagged text files, penetrometer files and workbooks, and the block they fill.

#include "tests/common/Python_Check.h"
#include "tests/import/Import_Env.h"

#include "core/TextHelpers.h"
#include "import/tabular/Input_Block.h"

#include <filesystem>

namespace {

// Copies the first n cells of line r. Lines are padded to the block's full width, so a whole line
// would not compare equal to a short list. Neither r nor n is checked; both must lie inside the
// block.
std::vector<std::string> Row(const TInputBlock& b, int r, int n)
{
    return std::vector<std::string>(b.Lines[static_cast<std::size_t>(r)].begin(),
                                    b.Lines[static_cast<std::size_t>(r)].begin() + n);
}

using Strings = std::vector<std::string>;

}  // namespace

TEST(InputBlock, CapacityGrowsByTheRuleAndTheWidthNeverShrinks)
{
    TInputBlock b;
    EXPECT_EQ(b.Capacity(), 8);
    EXPECT_EQ(b.LineWidth(), 25);
    // Lines holds one more entry than the capacity, here and after each growth.
    EXPECT_EQ(b.Lines.size(), 9u);
    // Capacity reached: +4 up to 8, +16 from 9 to 64, a quarter above 64.
    const std::pair<int, int> steps[] = {{8, 8}, {9, 12}, {13, 28}, {29, 44}, {61, 76}, {77, 95}};
    for (auto [count, capacity] : steps) {
        while (b.LineCount() < count) b.SetLineCount(b.LineCount() + 1);
        EXPECT_EQ(b.Capacity(), capacity) << count;
        EXPECT_EQ(b.Lines.size(), static_cast<std::size_t>(capacity) + 1);
    }
    // A smaller width is ignored; a larger one also widens the lines that exist already.
    b.SetLineWidth(10);
    EXPECT_EQ(b.LineWidth(), 25);
    b.SetLineWidth(30);
    EXPECT_EQ(b.Lines[3].size(), 30u);
    b.hasColUnits = true;
    // Clear takes the capacity and the line count back to the start but keeps the width and the
    // title and unit flags, so a flag set once holds for the blocks that follow.
    b.Clear();
    EXPECT_EQ(b.Capacity(), 8);
    EXPECT_EQ(b.LineCount(), 0);
    EXPECT_EQ(b.LineWidth(), 30);
    EXPECT_TRUE(b.hasColUnits);
    b.ColTitles = {"Name", "X"};
    EXPECT_EQ(b.ColumnByName("x"), 1);
    // A title that is not found raises an error that names it, so callers get no -1 to test for.
    try {
        b.ColumnByName("Depth");
        FAIL();
    } catch (const EImportException& e) {
        EXPECT_STREQ(e.what(), "The column 'Depth' was not found in input block");
    }
}

TEST(InputBlock, DefaultTitlesGoOnPastZ)
{
    EXPECT_EQ(Default_Column_Title(0), "Column A");
    EXPECT_EQ(Default_Column_Title(2), "Column C");
    EXPECT_EQ(Default_Column_Title(25), "Column Z");
    // The letters have no zero digit: after 25, "Z", comes 26, "AA", and 52 is two full rounds of
    // 26, "BA".
    EXPECT_EQ(Default_Column_Title(26), "Column AA");
    EXPECT_EQ(Default_Column_Title(27), "Column AB");
    EXPECT_EQ(Default_Column_Title(52), "Column BA");
}

TEST(InputBlock, DelimitedLinesSplitTitlesAndCells)
{
    TInputBlock b;
    // With 1 as the second argument the text is a title line: the empty title is dropped and the
    // quotes are removed, which leaves two columns.
    b.AddDelimString("Name,,\"X\"", 1, ',');
    EXPECT_EQ(b.ColTitles, (Strings{"Name", "X"}));
    EXPECT_EQ(b.ColCount, 2);
    // With 0 the text is a data line, where empty cells count. This one has four cells, the last
    // empty, and they are stored although there are only two titles.
    b.AddDelimString("a,,c,", 0, ',');
    b.AddDelimString("\"q,1\",2", 0, ',');
    // A line of blanks adds nothing, so the count stays at two.
    b.AddDelimString("   ", 0, ',');
    ASSERT_EQ(b.LineCount(), 2);
    EXPECT_EQ(Row(b, 0, 4), (Strings{"a", "", "c", ""}));
    EXPECT_EQ(Row(b, 1, 2), (Strings{"\"q", "1\""}));  // a cell ends at the next delimiter, quotes or not
}

TEST_F(ImportTest, TextBlocksEdgeCases)
{
    struct Case {
        const char* what;
        std::string text;
        Strings names;           // Name of each block in file order
        Strings titles;          // Title of each block
        std::vector<int> lines;  // LineCount of each block
        int unmatched;           // "unmatched closing tag" reports
    };
    // Name is what the tag says, Title the table it stands for, so Location and Locations share a
    // title. A closing tag that differs from the opening one still ends the block but is reported.
    const Case cases[] = {
        {"no tag: one untitled block", "A\tB\n1\t2\n3\t4\n", {"untitled"}, {"untitled"}, {2}, 0},
        {"Location closed by Locations", "<Location>\nName\tX\nB1\t1\n</Locations>\n", {"Location"}, {"Location"}, {1}, 1},
        {"Locations is table Location", "<Locations>\nName\nB1\n</Locations>\n", {"Locations"}, {"Location"}, {1}, 0},
        {"text before the first tag ends at the tag", "Name\tX\nB9\t9\n<Lithology>\nName\tX\nB1\t1\n</Lithology>\n",
         {"untitled", "Lithology"}, {"untitled", "Lithology"}, {1, 1}, 0},
        {"blank lines ignored", "<I-Data>\n\nA\tB\n\n1\t2\n\n</I-Data>\n", {"I-Data"}, {"Interval"}, {1}, 0},
        {"nameless block passed over", "<>\nx\n</>\n<P-Data>\nA\n1\n</P-Data>\n", {"P-Data"}, {"Point"}, {1}, 0},
    };
    for (const Case& c : cases) {
        // The log belongs to the fixture and outlives a case; without this the tag reports of
        // earlier cases would be counted again.
        log.Lines.clear();
        auto r = Text_Reader(c.text);
        // FirstBlock only sets the start; the first MoveNext fills Current.
        r->FirstBlock();
        Strings names, titles;
        std::vector<int> lines;
        while (r->MoveNext()) {
            names.push_back(r->Current().Name);
            titles.push_back(r->Current().Title);
            lines.push_back(r->Current().LineCount());
        }
        EXPECT_EQ(names, c.names) << c.what;
        EXPECT_EQ(titles, c.titles) << c.what;
        EXPECT_EQ(lines, c.lines) << c.what;
        EXPECT_EQ(Lines_With("unmatched closing tag"), c.unmatched) << c.what;
    }
}

TEST_F(ImportTest, TabLineWithAnEmptyFirstCellKeepsTheCell)
{
    // The first data line starts with the delimiter. If it were trimmed, 10 would move into the
    // borehole column and each value would be read one column too far left.
    auto r = Text_Reader("<I-Data>\nBorehole\tDepth\tValue\n\t10\t5\nB2\t20\t6\n</I-Data>\n");
    ASSERT_TRUE(r->FindBlock("I-Data"));
    ASSERT_TRUE(r->MoveNext());
    const TInputBlock& b = r->Current();
    ASSERT_EQ(b.LineCount(), 2);
    EXPECT_EQ(Row(b, 0, 3), (Strings{"", "10", "5"}));
    EXPECT_EQ(Row(b, 1, 3), (Strings{"B2", "20", "6"}));
}

TEST_F(ImportTest, ReadDataOffKeepsHeadingsAndUnitsBlocksWhole)
{
    auto r = Text_Reader("<Lithology>\nName\tDepth\nm\tft\nB1\t1\n</Lithology>\n<Unit System>\nItem\tValue\n"
                         "-\t-\nZ\tFeet\n</Unit System>\n",
                         true, true);
    // With ReadData off a block is still found and its titles and units are read, but its lines
    // are left out and no "Reading" message is logged.
    r->ReadData = false;
    ASSERT_TRUE(r->FindBlock("lithology"));
    ASSERT_TRUE(r->MoveNext());
    EXPECT_EQ(r->Current().ColTitles, (Strings{"Name", "Depth"}));
    EXPECT_EQ(r->Current().ColUnits, (Strings{"m", "ft"}));
    EXPECT_EQ(r->Current().LineCount(), 0);
    EXPECT_EQ(Lines_With("Reading "), 0);
    // The units block is read in full even so: after its title and unit lines one data line, Z and
    // Feet, remains. The flag must be off again afterwards, or the blocks that follow would be
    // read in full.
    ASSERT_TRUE(r->MoveNext());
    EXPECT_EQ(r->Current().Title, "Units");
    EXPECT_EQ(r->Current().LineCount(), 1);
    EXPECT_FALSE(r->ReadData);
}

TEST_F(ImportTest, DelimiterDetection)
{
    struct Case {
        const char* line;
        char expected;
        bool result;
    };
    // The comma wins over the semicolon when a line has both. A line with no delimiter leaves the
    // tab in place but still answers false, so the result and the character have to be read
    // together.
    const Case cases[] = {{"a\tb", '\t', true}, {"a,b;c", ',', false}, {"a;b", ';', false},
                          {"a|b", '|', false}, {"ab", '\t', false}, {"a b", ' ', false}};
    for (const Case& c : cases) {
        auto r = Text_Reader(std::string("<P-Data>\n") + c.line + "\n</P-Data>\n");
        // The argument works both ways: it goes in as the delimiter expected and comes out as the
        // one found. The result tells whether the two agree, and Delim is set to the one found.
        char d = '\t';
        EXPECT_EQ(r->TestDelimiter(d), c.result) << c.line;
        EXPECT_EQ(d, c.expected) << c.line;
        EXPECT_EQ(r->Delim, c.expected) << c.line;
    }
}

TEST_F(ImportTest, RepeatedBlocksAndTitleCaseNames)
{
    std::string text = "<P-DATA>\nA\n1\n</P-DATA>\n";
    for (int i = 0; i < 3; ++i) text += "<x>\nA\n1\n</x>\n";
    text += "<p-data>\nA\n2\n3\n</p-data>\n";
    auto r = Text_Reader(text);
    ASSERT_EQ(r->AvailableBlocks.size(), 5u);
    EXPECT_EQ(r->AvailableBlocks[0], (std::pair<std::string, int>{"P-Data", 0}));
    EXPECT_EQ(r->AvailableBlocks[4], (std::pair<std::string, int>{"P-Data", 16}));
    // FindBlockN searches on from the index it is given and writes back the one it finds, so -1
    // starts at the top and repeated calls walk through blocks of the same name. After 16 there is
    // none left and it answers false.
    int idx = -1;
    ASSERT_TRUE(r->FindBlockN("P-Data", idx));
    EXPECT_EQ(idx, 0);
    ASSERT_TRUE(r->MoveNext());
    EXPECT_EQ(r->Current().LineCount(), 1);
    ASSERT_TRUE(r->FindBlockN("P-Data", idx));
    EXPECT_EQ(idx, 16);
    ASSERT_TRUE(r->MoveNext());
    EXPECT_EQ(r->Current().LineCount(), 2);
    EXPECT_FALSE(r->FindBlockN("P-Data", idx));
}

TEST_F(ImportTest, MissingSourceIsReportedAndAbortsSilently)
{
    TASCIIReaderVn r;
    r.SetFilename(tmp.file("none.txt"));
    EXPECT_EQ(r.Path(), tmp.dir());
    // The text goes to the log and the exception is EAbort, so the user is told once, by the log
    // line checked below.
    EXPECT_THROW(r.GetAvailableBlocks(), EAbort);
    EXPECT_EQ(Lines_With("Import error  file does not exist \"" + tmp.file("none.txt") + "\""), 1);
}

TEST_F(ImportTest, ProjectVariantsExpectTheirBlocks)
{
    // A number that names no reader gives a null pointer, which the caller has to test for.
    EXPECT_EQ(New_Import_Reader(3), nullptr);
    auto text = New_Import_Reader(irtAscii);
    auto sheets = New_Import_Reader(irtExcel);
    auto pen = New_Import_Reader(irtPenetrometer);
    ASSERT_TRUE(dynamic_cast<TASCIIReaderVn*>(text.get()));
    ASSERT_TRUE(dynamic_cast<TExcelReaderVn*>(sheets.get()));
    ASSERT_TRUE(dynamic_cast<TPenReaderVn*>(pen.get()));
    // 37 tables (36 in workbooks, without Comments) and the 25 lookup-table types.
    EXPECT_EQ(text->ExpectedBlocks.size(), 37u + 25u);
    EXPECT_EQ(sheets->ExpectedBlocks.size(), 36u + 25u);
    // The tables come first and the lookup types after them; each pair holds the table and the
    // block name it is read from.
    EXPECT_EQ(text->ExpectedBlocks.front(), (std::pair<std::string, std::string>{"Units", "Unit System"}));
    EXPECT_EQ(text->ExpectedBlocks.back(), (std::pair<std::string, std::string>{"tSectionRoute", "SectionRoute"}));
    EXPECT_EQ(pen->ExpectedBlocks, (TExpectedBlocks{{"Location", "Locations"}}));
}

// ---------------------------------------------------------------- penetrometer

namespace {
// Five heading lines and a column line come before the records. The sixth item of the fifth line
// is the depth step, 2.5, and each "Logger Started" line begins another run.
const char* const kSC900 =
    "FieldScout SC900 Soil Compaction Meter\n"
    "Data file of 2026-05-01\n"
    "Serial 0042\n"
    "Pressure in kPa\n"
    "Settings, cone, depth, step, cm, 2.5\n"
    "Record,Time,Count,Readings\n"
    "1,10:00,N=2,110,220\n"
    "Logger Started\n"
    "2,10:05,N=3,120,230,340\n"
    "Logger Started\n"
    "3,10:10,N=1,130\n";
}

TEST_F(ImportTest, PenetrometerRunsAndStep)
{
    TPenReaderVn r;
    r.SetFilename(Write("field.txt", kSC900));
    r.GetAvailableBlocks();
    // Units and step are known once the blocks are listed, before any record is read.
    EXPECT_TRUE(r.Metric);
    EXPECT_DOUBLE_EQ(r.depth_increment, 2.5);
    int idx = -1;
    // The whole file is one block at index 0, found without regard to case; searching on from 0
    // finds nothing more.
    ASSERT_TRUE(r.FindBlockN("field scout sc900", idx));
    EXPECT_EQ(idx, 0);
    EXPECT_FALSE(r.FindBlockN("Field Scout SC900", idx));
    // The records carry no title line, so the flag goes off before reading starts; otherwise the
    // first record could be taken for titles.
    r.Current().hasColTitles = false;
    r.FirstBlock();
    ASSERT_TRUE(r.MoveNext());
    const TInputBlock& b = r.Current();
    EXPECT_EQ(b.Title, "Field Scout SC900");
    ASSERT_EQ(b.LineCount(), 3);
    // The run number, counted from 0, is put in front of each record's own cells. The "Logger
    // Started" lines give no rows, they only raise that number.
    EXPECT_EQ(Row(b, 0, 5), (Strings{"0", "1", "10:00", "N=2", "110"}));
    EXPECT_EQ(Row(b, 1, 7), (Strings{"1", "2", "10:05", "N=3", "120", "230", "340"}));
    EXPECT_EQ(Row(b, 2, 4), (Strings{"2", "3", "10:10", "N=1"}));
    EXPECT_EQ(r.Runs(), 2);
}

TEST_F(ImportTest, PenetrometerFilesThatAreRefused)
{
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const std::string file = tmp.file("pen.txt");
    // The second text has exactly seven lines, so it passes the length check and fails on its
    // fifth line, which has two items where the step is the sixth. The message counts lines from
    // 1.
    const Case cases[] = {
        {"under seven lines", "a\nb\nc\n", "Field Scout SC900 file is empty"},
        {"short fifth line", "a\nb\nc\nkPa\nSettings, 2.5\nx\n1,N=1,5\n",
         "Field Scout SC900 file \"" + file + "\", line 5: 2 items where the depth step needs 6"},
    };
    for (const Case& c : cases) {
        TPenReader r;
        Write("pen.txt", c.text);
        r.SetFilename(file);
        try {
            r.GetAvailableBlocks();
            ADD_FAILURE() << c.what;
        } catch (const EImportException& e) {
            EXPECT_EQ(e.what(), c.message) << c.what;
        }
    }
}

// ---------------------------------------------------------------- workbooks

TEST_F(ImportTest, WorkbookSheetsAreBlocksAsOpenpyxlReadsThem)
{
    const std::string book = tmp.file("book.xlsx");
    std::string out;
    // openpyxl writes the workbook and also prints it, which gives a reading that owes nothing to
    // our reader. Each sheet comes out as its title and then its rows, cells joined by a bar and
    // None left empty.
    ASSERT_TRUE(Run_Python(tmp.file("make.py"),
                           "import openpyxl\n"
                           "wb = openpyxl.Workbook()\n"
                           "ws = wb.active\nws.title = 'Locations'\n"
                           "ws.append(['Name', 'Easting', None, 'Northing'])\n"
                           "ws.append(['B-1', 100.5, 'x', 200])\n"
                           "ws.append(['B-2', '#DIV/0!', None, 201])\n"
                           "ws2 = wb.create_sheet('I-DATA')\n"
                           "ws2.append(['Borehole', 'Depth'])\n"
                           "ws2.append(['B-1', 3])\n"
                           "wb.save('" + book + "')\n"
                           "wb = openpyxl.load_workbook('" + book + "')\n"
                           "for s in wb.worksheets:\n"
                           "    print(s.title)\n"
                           "    for row in s.iter_rows(values_only=True):\n"
                           "        print('|'.join('' if v is None else str(v) for v in row))\n",
                           out))
        << out;
    auto r = New_Import_Reader(irtExcel);
    r->SetFilename(book);
    r->GetAvailableBlocks();
    ASSERT_EQ(r->AvailableBlocks.size(), 2u);
    // For workbooks the index is the sheet number counted from 1, not a line number as in text
    // files.
    EXPECT_EQ(r->AvailableBlocks[0], (std::pair<std::string, int>{"Locations", 1}));
    EXPECT_EQ(r->AvailableBlocks[1], (std::pair<std::string, int>{"I-Data", 2}));
    // Our blocks, written as openpyxl printed them.
    std::string ours;
    r->FirstBlock();
    while (r->MoveNext()) {
        const TInputBlock& b = r->Current();
        // The reader changes the block name to title case; the sheet's own spelling is put back so
        // that both texts can be compared.
        ours += (b.Name == "I-Data" ? std::string("I-DATA") : b.Name) + "\n";
        std::string titles;
        for (std::size_t i = 0; i < b.ColTitles.size(); ++i) titles += (i ? "|" : "") + b.ColTitles[i];
        ours += titles + "\n";
        for (int l = 0; l < b.LineCount(); ++l) {
            std::string line;
            for (int c = 0; c < b.ColCount; ++c) line += (c ? "|" : "") + b.Lines[static_cast<std::size_t>(l)][static_cast<std::size_t>(c)];
            ours += line + "\n";
        }
        if (b.Name == "Locations") EXPECT_EQ(b.Title, "") << "the workbook variant does not expect Locations";
        if (b.Name == "I-Data") EXPECT_EQ(b.Title, "Interval");
    }
    // openpyxl shows the empty title and the error value as they are; we name and empty them.
    std::string expected = out;
    // The empty third title is column index 2, so it gets the default title "Column C".
    expected = Replace_All(expected, "Name|Easting||Northing", "Name|Easting|Column C|Northing");
    expected = Replace_All(expected, "#DIV/0!", "");
    EXPECT_EQ(ours, expected);
}

TEST_F(ImportTest, WorkbooksThatAreRefusedNameTheFile)
{
    // Both files hold plain text, so only the ending tells them apart: .xls is turned down with
    // advice to save it anew, while .xlsx is opened and fails there.
    const std::string xls = Write("old.xls", "not really");
    const std::string bad = Write("bad.xlsx", "not a workbook");
    auto r = New_Import_Reader(irtExcel);
    r->SetFilename(xls);
    try {
        r->GetAvailableBlocks();
        FAIL();
    } catch (const EImportException& e) {
        EXPECT_NE(std::string(e.what()).find("(.xls) cannot be read; save \"" + xls + "\""), std::string::npos) << e.what();
    }
    // The same reader is used again after a failure; a new file name is enough to start over.
    r->SetFilename(bad);
    try {
        r->GetAvailableBlocks();
        FAIL();
    } catch (const EImportException& e) {
        EXPECT_NE(std::string(e.what()).find("Error: Excel import failed: "), std::string::npos) << e.what();
    }
}
