// The ".vnDat" file: round trips checked by our reader, xmllint and Python's csv module; the
// reader's rules for formats, types and units; failed loads that leave the sheet alone; the
// file commands, the recent list and the legacy converter.

#include "core/XyList.h"
#include "datasheet/Legacy_Datasheet.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/DialogScript.h"
#include "platform/MemoryStream.h"
#include "settings/Settings.h"
#include "tests/datasheet/Datasheet_Env.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <sys/stat.h>

namespace {

// A VNDAT file with the given column elements and row text.
std::string VnDat(const std::string& columns, const std::string& rows, const std::string& extra_header = "",
                  const std::string& version = "version=\"1.0\"")
{
    // The header already holds an empty NOTES element, so extra_header lands between it and
    // COLUMNS. The rows go into the CDATA section unescaped, which lets a case pass raw control
    // bytes or a NUL through to the reader; a "]]>" in them would end the section early.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VNDAT " + version + "><HEADER><NOTES/>" + extra_header +
           "<COLUMNS>" + columns + "</COLUMNS></HEADER><ROWDATA><![CDATA[" + rows + "]]></ROWDATA></VNDAT>\n";
}

// Builds one COLUMN element. The arguments are pasted in as markup without escaping, so a case can
// hand over any type or unit spelling, known to the reader or not. An empty string gives an empty
// element, not a missing one.
std::string Column(const std::string& title, const std::string& type, const std::string& unit = "Units_Undefined",
                   const std::string& align = "0")
{
    return "<COLUMN><TITLE>" + title + "</TITLE><WIDTH>50</WIDTH><TYPE>" + type + "</TYPE><UNIT>" + unit +
           "</UNIT><ALIGN>" + align + "</ALIGN></COLUMN>";
}

// The reader takes a file as current when its first column is the STATUS one that holds the row
// flags. Cases that start with another column get the older-format treatment tested in
// OlderFormatIsMovedRightBehindANewUseColumn, so the rest put this element first.
const std::string kUse = Column("", "STATUS");

// Gives the row text exactly as stored, through pugixml and not through the reader under test, so
// a test can compare the writer's output with a literal string.
std::string Row_Data_Of(const std::string& file)
{
    pugi::xml_document doc;
    // By default pugixml turns "\r\n" into "\n". With parse_eol off the row ends stay as written,
    // which the comparison with "1\ta\r\n\r\n1\tc\r\n" depends on.
    EXPECT_TRUE(doc.load_file(file.c_str(), pugi::parse_default & ~pugi::parse_eol));
    std::string text;
    // Row text can be spread over several CDATA sections, as it must be when a cell holds "]]>",
    // so all child nodes are joined and not just the first.
    for (pugi::xml_node n : doc.child("VNDAT").child("ROWDATA").children()) text += n.value();
    return text;
}

// Runs an outside tool to its end and gives its exit code. A tool that cannot start, takes longer
// than 60 seconds or crashes gives -1, so a caller that expects 0 fails on a missing tool as well
// as on a bad file.
int Run_Program_Tool(const QString& program, const QStringList& args, QByteArray* out = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000)) return -1;
    if (out) *out = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The text up to and with the first "what".
std::string Cut_After(const std::string& text, const std::string& what) { return text.substr(0, text.find(what) + what.size()); }

// The text without its first "what".
std::string Without(std::string text, const std::string& what) { return text.erase(text.find(what), what.size()); }

// Line ends as a conforming XML reader hands them over.
std::string Xml_Line_Ends(std::string s)
{
    // The result for "a\r\nb\rc" is "a\nb\nc": a pair and a lone carriage return both become one
    // line feed.
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            out += '\n';
            // Steps over the line feed of a "\r\n" pair; without this the pair would come out as
            // two line ends.
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

class SuperGridFile : public Datasheet_Env {
protected:
    // Quotes, tabs, line breaks, "]]>", a disabled row, blank rows in between and a first
    // column in US survey feet.
    void Make_Fixture(TSuperGrid& g)
    {
        // The sheet is sized and emptied before the columns are defined and the rows filled in.
        g.Clear(200, 100);
        g.Define_Column(2, "Name", taLeftJustify);
        g.Define_Column(3, "Depth", ctZVALUE, Linear_US_Feet, taRightJustify);
        g.Define_Column(4, "Comment \"quoted\"", taLeftJustify);
        g.Define_Column(5, "Easting", ctXY, XY_UTM_Meters, 80, taCenter);
        // The notes carry the same troublesome text as the cells, a section end, quotes and a
        // "\r\n", because they are stored in the XML header and have to come back unchanged too.
        g.Notes = "Survey notes ]]> with \"quotes\"\r\nand a second line";
        // Fill puts the first value of a row in column 2, as column 1 holds the row's flag. The
        // two empty lists are blank rows between filled ones, and "Well B" ends in an empty cell
        // so that a row shorter than the column list is covered.
        Fill(g, {{"Well A", "12.5", "He said \"hi\"", "500100"},
                 {"Well B", "7", "line1\r\nline2", ""},
                 {},
                 {"", "", "x]]>y", "1,234.5"},
                 {},
                 {"last", "a\"b\"c", "multi\nline\tand tab", "tab\tinside"}});
        // Row numbers include the fixed rows. With Datasheet_Personality the data starts at row 2,
        // so row 3 is the second data row. In a default sheet the data starts at row 1, and the
        // same call switches off the blank third data row.
        g.Set_Row(3, false);  // Well B
    }
    // Joins without adding a separator, so project_folder has to end in one.
    std::string File(const std::string& name) const { return project_folder + name; }
};

TEST_F(SuperGridFile, FixtureRoundTripsExactlyAndOutsideReadersAgree)
{
    // This personality has a units row under the titles, so there are two fixed rows and the data
    // starts at row 2. Both sheets need the same personality for the row numbers below to agree.
    TSuperGrid g(Datasheet_Personality);
    Make_Fixture(g);
    const std::string a = File("fixture.vnDat");
    ASSERT_TRUE(g.XML_Save(a, false));
    // A plain save clears the modified flag; saving a template does not, as
    // ATemplateKeepsColumnsAndFormatsButNotTheSheetsNameOrRows shows.
    EXPECT_FALSE(g.Modified());

    TSuperGrid h(Datasheet_Personality);
    ASSERT_TRUE(h.XML_Load(a));
    EXPECT_FALSE(h.Modified());
    EXPECT_EQ(h.Notes, g.Notes);
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(h.Cells(c, 0), g.Cells(c, 0));
        EXPECT_EQ(h.ColType[static_cast<std::size_t>(c)], g.ColType[static_cast<std::size_t>(c)]);
        EXPECT_EQ(h.ColUnit[static_cast<std::size_t>(c)], g.ColUnit[static_cast<std::size_t>(c)]);
        EXPECT_EQ(h.ColAlign[static_cast<std::size_t>(c)], g.ColAlign[static_cast<std::size_t>(c)]);
        EXPECT_EQ(h.ColWidths(c), g.ColWidths(c));
        EXPECT_EQ(h.Cells(c, 1), g.Cells(c, 1)) << "units row";
    }
    EXPECT_EQ(h.ColUnit[3], Linear_US_Feet);
    // The sheet-wide units are expected to follow the columns: Depth is in US survey feet and
    // Easting in UTM metres, and the loaded sheet reports those same two units.
    EXPECT_EQ(h.Unitz.Z_Units, Linear_US_Feet);
    EXPECT_EQ(h.Unitz.XY_Units, XY_UTM_Meters);
    // Six rows were filled in, two of them blank, so the comparison covers rows 2 to 7.
    for (int r = 2; r < 2 + 6; ++r) {
        for (int c = 2; c <= 5; ++c) EXPECT_EQ(h.Cells(c, r), g.Cells(c, r)) << "cell " << c << "," << r;
        EXPECT_EQ(h.RowEnabled(r), g.RowEnabled(r)) << r;
    }
    // Column 1 keeps the row flag as text. Row 3 was switched off before the save, so its "0" must
    // have come through the file.
    EXPECT_EQ(h.Cells(1, 3), "0");

    // Saving the loaded sheet again must give the same bytes. This catches losses that the cell
    // checks miss, such as a changed header setting or a different way of quoting.
    const std::string b = File("again.vnDat");
    ASSERT_TRUE(h.XML_Save(b, false));
    EXPECT_EQ(Read_Bytes(b), Read_Bytes(a));

    EXPECT_EQ(Run_Program_Tool("xmllint", {"--noout", QString::fromStdString(a)}), 0);

    // The script parses the file with Python's own XML and csv modules and prints the rows as
    // JSON. The newline='' setting stops StringIO from translating line ends, so csv itself
    // decides which ones belong to quoted cells.
    const std::string script = tmp.dir() + "rows.py";
    Write_Bytes(script,
                "import csv, io, json, sys\n"
                "import xml.etree.ElementTree as ET\n"
                "root = ET.parse(sys.argv[1]).getroot()\n"
                "text = root.find('ROWDATA').text or ''\n"
                "json.dump(list(csv.reader(io.StringIO(text, newline=''), delimiter='\\t')), sys.stdout)\n");
    QByteArray out;
    ASSERT_EQ(Run_Program_Tool(VN_PYTHON3, {QString::fromStdString(script), QString::fromStdString(a)}, &out), 0);
    const QJsonArray rows = QJsonDocument::fromJson(out).array();
    // The csv module returns an empty list for an empty line, so the two blank rows count and the
    // total is six.
    ASSERT_EQ(rows.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const int r = 2 + i;
        std::vector<std::string> expected;
        // Finds the last filled column, because the writer leaves out the empty cells after it.
        // For "Well B" the Easting is empty, so last is 4 and the expected fields are "0", "Well
        // B", "7" and the comment. A blank row leaves last at 0 and expects no fields, not even
        // the flag.
        int last = 0;
        for (int c = 2; c <= 5; ++c)
            if (!g.Cells(c, r).empty()) last = c;
        if (last > 0) {
            expected.push_back(g.Cells(1, r));
            // Python's XML parser has already turned "\r\n" into "\n" inside the cells, so the
            // expected text gets the same treatment. Our own reader keeps the original line ends,
            // which is why the comparison above did without it.
            for (int c = 2; c <= last; ++c) expected.push_back(Xml_Line_Ends(g.Cells(c, r)));
        }
        std::vector<std::string> got;
        for (const auto& v : rows[i].toArray()) got.push_back(v.toString().toStdString());
        EXPECT_EQ(got, expected) << "row " << i + 1;
    }
}

// Cells of every kind the reader splits: UTF-8 text, quotes alone and doubled, tabs and each
// kind of line end inside quoted cells, empty cells before, between and after filled ones.
TEST_F(SuperGridFile, CellsOfEveryKindRoundTripByteForByte)
{
    TSuperGrid g(Datasheet_Personality);
    g.Clear(200, 100);  // every column, as a loaded sheet has them
    g.Define_Column(2, "Lithologie \xC3\xA9t\xC3\xA9", taLeftJustify);
    // The lone quote and the pair of quotes check that doubling on save is undone exactly once on
    // load. "a\rb" has a bare carriage return, which an XML parser that normalises line ends would
    // turn into a line feed. The last rows have quotes at the start, the middle and the end of a
    // cell.
    const std::vector<std::vector<std::string>> rows = {
        {"Gr\xC3\xA8s \xC3\xA0 silex", "\xE6\xB7\xB1\xE5\xBA\xA6 12,5 m", "face \xF0\x9F\x99\x82"},
        {"", "", "only the last"},
        {"\"", "\"\"", "a\rb"},
        {"x\r\ny", "tab\tin\tside", "lf\nonly"},
        {"", "mid", ""},
        {"\"starts quoted\" then plain", "plain then \"quoted\"", "ends in a quote\""}};
    Fill(g, rows);
    const std::string a = File("kinds.vnDat");
    ASSERT_TRUE(g.XML_Save(a, false));
    TSuperGrid h(Datasheet_Personality);
    ASSERT_TRUE(h.XML_Load(a));
    EXPECT_EQ(h.Cells(2, 0), g.Cells(2, 0));
    // Column 1 is compared as well, so the row flags are covered along with the three text
    // columns.
    for (int r = g.FixedRows(); r < g.FixedRows() + static_cast<int>(rows.size()); ++r)
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(h.Cells(c, r), g.Cells(c, r)) << "cell " << c << "," << r;
    const std::string b = File("kinds-again.vnDat");
    ASSERT_TRUE(h.XML_Save(b, false));
    EXPECT_EQ(Read_Bytes(b), Read_Bytes(a));
    EXPECT_EQ(Run_Program_Tool("xmllint", {"--noout", QString::fromStdString(a)}), 0);
}

// The writer's layout is read without the XML parser walking the rows; any other layout the
// parser allows gives the same cells, and text that only looks like the rows is not taken.
TEST_F(SuperGridFile, EveryLayoutOfTheRowTextGivesTheSameCells)
{
    const std::string columns = kUse + Column("A", "TEXT") + Column("B", "TEXT");
    // The second row is switched off, has a quoted cell with a doubled quote and ends in a tab, so
    // its last cell is present but empty.
    const std::string rows = "1\ta\tb c\r\n0\t\"q\"\"t\"\t\r\n";
    const std::string writer = VnDat(columns, rows);
    // Swaps the first match of from. If the text is not there, replace throws for the out-of-range
    // position, so a case that no longer fits the layout built by VnDat fails instead of quietly
    // testing the unchanged file.
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::vector<std::string> abc = {"a", "b c", "q\"t", ""};
    struct Case {
        const char* what;
        std::string content;
        std::vector<std::string> cells;  // A and B of the first two rows
    };
    // The notes, comment and header cases put a "z" row where a plain search for the ROWDATA tag
    // would meet it first; the real rows must win. In the notes case the inner "<![CDATA[" is
    // ordinary text, since sections do not nest and the first "]]>" closes the outer one. The
    // Latin-1 case stores the byte E9 and expects the two UTF-8 bytes C3 A9.
    const Case cases[] = {
        {"one CDATA section", writer, abc},
        {"the rows over two sections", replaced(writer, "b c", "b]]><![CDATA[ c"), abc},
        {"the rows as escaped text", replaced(writer, "<![CDATA[" + rows + "]]>",
                                                "1\ta\tb c\r\n0\t&quot;q&quot;&quot;t&quot;\t\r\n"), abc},
        {"white space around the section", replaced(replaced(writer, "<ROWDATA>", "<ROWDATA>\n  "), "</ROWDATA>", "\n</ROWDATA>"), abc},
        {"a byte-order mark", "\xEF\xBB\xBF" + writer, abc},
        {"notes that hold the row tags", VnDat(columns, rows, "<NOTES><![CDATA[<ROWDATA><![CDATA[1\tz]]></NOTES>"), abc},
        {"a comment that holds whole rows", VnDat(columns, rows, "<!--<ROWDATA><![CDATA[1\tz\tz]]></ROWDATA>-->"), abc},
        {"rows inside the header", VnDat(columns, rows, "<ROWDATA><![CDATA[1\tz\tz]]></ROWDATA>"), abc},
        {"a Latin-1 file", replaced(replaced(writer, "UTF-8", "ISO-8859-1"), "b c", "\xE9t\xE9"),
         {"a", "\xC3\xA9t\xC3\xA9", "q\"t", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write_Bytes(File("layout.vnDat"), c.content);
        // A default sheet has one fixed row, so the first data row is row 1. A new sheet for each
        // case keeps cells of the case before from satisfying the checks.
        TSuperGrid g;
        log.Lines.clear();
        ASSERT_TRUE(g.XML_Load(File("layout.vnDat"))) << (log.Lines.empty() ? "" : log.Lines.back());
        EXPECT_EQ((std::vector<std::string>{g.Cells(2, 1), g.Cells(3, 1), g.Cells(2, 2), g.Cells(3, 2)}), c.cells);
        EXPECT_TRUE(g.RowEnabled(1));
        EXPECT_FALSE(g.RowEnabled(2));
        // The line end after the last row must not start a third one.
        EXPECT_EQ(g.Cells(2, 3), "");
    }
}

TEST_F(SuperGridFile, BlankRowsBetweenDataAreEmptyLinesAndALeadingBlankRowKeepsItsPlace)
{
    TSuperGrid g;
    Fill(g, {{"a"}, {}, {"c"}});
    g.Set_Row(5, false);  // disabled, no data, below the last data: not written
    const std::string f = File("gaps.vnDat");
    ASSERT_TRUE(g.XML_Save(f, false));
    // The blank row is a bare line end without a flag, and it has to be written so that "c" stays
    // in the third row. Nothing follows "c": the disabled row 5 holds no data and leaves no trace.
    EXPECT_EQ(Row_Data_Of(f), "1\ta\r\n\r\n1\tc\r\n");

    TSuperGrid lead;
    Fill(lead, {{}, {"b"}});
    // Switched off on purpose: a blank row is written without its flag, so this setting cannot
    // survive the save.
    lead.Set_Row(1, false);
    const std::string l = File("lead.vnDat");
    ASSERT_TRUE(lead.XML_Save(l, false));
    TSuperGrid back;
    ASSERT_TRUE(back.XML_Load(l));
    EXPECT_EQ(back.Cells(2, 1), "");
    EXPECT_EQ(back.Cells(2, 2), "b");
    EXPECT_TRUE(back.RowEnabled(1)) << "a blank row comes back enabled";
    EXPECT_TRUE(back.RowEnabled(5)) << "rows past the data keep the fresh sheet's flag";
}

TEST_F(SuperGridFile, CellsAreTrimmedAndControlCharactersThatXmlCannotHoldAreDropped)
{
    TSuperGrid g;
    // The literal is split after \x01 because a hex escape takes in all hex digits that follow,
    // and "\x01b" would be the single character 1B. Only the reloaded sheet is checked below, so
    // the test does not say at which step the trimming happens.
    Fill(g, {{"  padded  ", "a\x01" "b", "\ttabbed\t"}});
    const std::string f = File("trim.vnDat");
    ASSERT_TRUE(g.XML_Save(f, false));
    // XML 1.0 does not allow the character 01, not even as a character reference, so xmllint would
    // reject the file if it had been written.
    EXPECT_EQ(Run_Program_Tool("xmllint", {"--noout", QString::fromStdString(f)}), 0);
    TSuperGrid h;
    ASSERT_TRUE(h.XML_Load(f));
    EXPECT_EQ(h.Cells(2, 1), "padded");
    EXPECT_EQ(h.Cells(3, 1), "ab");
    EXPECT_EQ(h.Cells(4, 1), "tabbed");
}

TEST_F(SuperGridFile, NumberFormatRoundTrips)
{
    struct Case {
        std::string decimal, thousands, date_sep, date_format;
    };
    // The second case uses "." for both thousands and dates and "," for decimals, so settings
    // swapped on the way would show. The last two cover no separator at all and a single space.
    const Case cases[] = {{".", ",", "/", "M/d/yyyy"}, {",", ".", ".", "dd.MM.yyyy"}, {".", "", "-", "yyyy-MM-dd"},
                          {",", " ", "/", "d/M/yyyy"}};
    for (const Case& c : cases) {
        TSuperGrid g;
        g.SetDecimalSeparator(c.decimal);
        g.SetThousandsSeparator(c.thousands);
        g.SetDateSeparator(c.date_sep);
        g.SetDateFormat(c.date_format);
        const std::string f = File("fmt.vnDat");
        ASSERT_TRUE(g.XML_Save(f, false));
        const std::string text = Read_Bytes(f);
        // No separator and a space are stored as words, not as blank text. Each word must appear
        // for its own case and be absent from the other three.
        EXPECT_EQ(text.find("THOUSANDS_SEPARATOR_NONE") != std::string::npos, c.thousands.empty());
        EXPECT_EQ(text.find("THOUSANDS_SEPARATOR_SPACE") != std::string::npos, c.thousands == " ");
        TSuperGrid h;
        ASSERT_TRUE(h.XML_Load(f));
        EXPECT_EQ(h.DecimalSeparator(), c.decimal);
        EXPECT_EQ(h.ThousandsSeparator(), c.thousands) << '"' << c.thousands << '"';
        EXPECT_EQ(h.DateSeparator(), c.date_sep);
        EXPECT_EQ(h.DateFormat(), c.date_format);
    }
}

// All datum settings are set to values other than the defaults checked at the end, so a field that
// was not saved would come back with its default and fail.
TEST_F(SuperGridFile, DatumsRoundTripAndDefaultWhenMissing)
{
    TSuperGrid g;
    g.Unitz.LCS_Lat = 39.123456789012;
    g.Unitz.LCS_Lon = -105.5;
    g.Unitz.SPC_Zone = 3501;
    g.Unitz.DatumIdx = 5;
    g.Unitz.UTM_Zone = 17;
    g.Unitz.PJ_Params = "+proj=longlat +datum=WGS84";
    const std::string f = File("datums.vnDat");
    ASSERT_TRUE(g.XML_Save(f, false));
    TSuperGrid h;
    ASSERT_TRUE(h.XML_Load(f));
    EXPECT_DOUBLE_EQ(h.Unitz.LCS_Lat, 39.123456789012);
    EXPECT_DOUBLE_EQ(h.Unitz.LCS_Lon, -105.5);
    EXPECT_EQ(h.Unitz.SPC_Zone, 3501);
    EXPECT_EQ(h.Unitz.DatumIdx, 5);
    EXPECT_EQ(h.Unitz.UTM_Zone, 17);
    EXPECT_EQ(h.Unitz.PJ_Params, "+proj=longlat +datum=WGS84");

    // Loaded into h, which still holds the values from the first file. The zone is given; the
    // other settings must go back to their defaults, such as 502 for SPC_Zone, and not stay at
    // 3501.
    Write_Bytes(File("partial.vnDat"), VnDat(kUse, "", "<DATUMS><UTM_ZONE>11</UTM_ZONE></DATUMS>"));
    ASSERT_TRUE(h.XML_Load(File("partial.vnDat")));
    EXPECT_EQ(h.Unitz.UTM_Zone, 11);
    EXPECT_EQ(h.Unitz.SPC_Zone, 502);
    EXPECT_EQ(h.Unitz.DatumIdx, 22);
    EXPECT_EQ(h.Unitz.PJ_Params, "+proj=utm +zone=13 +ellps=WGS84");
}

TEST_F(SuperGridFile, TypesAndUnitsAreReadAsStoredOrCorrected)
{
    struct Case {
        std::string type, unit;
        int want_type;
        TVN_Units want_unit;
    };
    // Type names must match in case: "zvalue" becomes a text column and loses its unit. Unit names
    // need not: "xy_spc_feet" is accepted. "Feet" and "XY_PLS" are read as other names for units.
    // A unit of the wrong kind, such as XY_UTM_Meters on a ZVALUE column, falls back to metres. An
    // undefined unit is filled in for AREA but left as it is for DENSITY, and an unknown or empty
    // type gives text.
    const Case cases[] = {
        {"zvalue", "Linear_Meters", ctTEXT, Units_Undefined},
        {"ZVALUE", "Linear_US_Feet", ctZVALUE, Linear_US_Feet},
        {"ZVALUE", "Feet", ctZVALUE, Linear_Feet},
        {"ZVALUE", "XY_UTM_Meters", ctZVALUE, Linear_Meters},
        {"XY", "XY_PLS", ctXY, XY_LCS_Meters},
        {"XY", "xy_spc_feet", ctXY, XY_SPC_Feet},
        {"TEXT", "Linear_Feet", ctTEXT, Units_Undefined},
        {"S", "", ctSYMBOL, Units_Undefined},
        {"C", "", ctCOLOR, Units_Undefined},
        {"", "", ctTEXT, Units_Undefined},
        {"DENSITY", "Units_Undefined", ctDENSITY, Units_Undefined},
        {"AREA", "Units_Undefined", ctAREA, Area_Square_Meters},
        {"Q", "", ctTEXT, Units_Undefined},
    };
    for (const Case& c : cases) {
        Write_Bytes(File("types.vnDat"), VnDat(kUse + Column("A", c.type, c.unit), "1\tv\r\n"));
        TSuperGrid g;
        ASSERT_TRUE(g.XML_Load(File("types.vnDat"))) << c.type;
        EXPECT_EQ(g.ColType[2], c.want_type) << c.type << " " << c.unit;
        EXPECT_EQ(g.ColUnit[2], c.want_unit) << c.type << " " << c.unit;
        // A corrected type or unit must not cost the cell its text.
        EXPECT_EQ(g.Cells(2, 1), "v");
    }
}

TEST_F(SuperGridFile, VersionsFromOneOnAreRead)
{
    // A version above 1.0 loads without any question.
    Write_Bytes(File("v2.vnDat"), VnDat(kUse, "", "", "version=\"2.0\""));
    TSuperGrid g;
    EXPECT_TRUE(g.XML_Load(File("v2.vnDat")));

    // The empty string leaves the version attribute out altogether, which must be refused in the
    // same way as a number below 1.
    for (const std::string& version : {std::string("version=\"0.9\""), std::string()}) {
        Write_Bytes(File("old.vnDat"), VnDat(kUse, "", "", version));
        TScriptedDialogs dialogs;
        // The expected text stops at "actual:", so it fits both cases whatever number follows.
        dialogs.Expect(TDialogKind::dkMessage, "The file is not the correct version (required:1.00 actual:", mrOk);
        EXPECT_FALSE(g.XML_Load(File("old.vnDat"))) << version;
        dialogs.Verify();
        EXPECT_EQ(dialogs.Asked().at(0).Caption, "Data Load Failure");
    }
}

TEST_F(SuperGridFile, OlderFormatIsMovedRightBehindANewUseColumn)
{
    // There is no STATUS column here, and the rows start with their data and not with a flag.
    Write_Bytes(File("older.vnDat"), VnDat(Column("Name", "TEXT") + Column("Z", "ZVALUE", "Linear_Feet"),
                                           "alpha\t1.5\r\nbeta\t2\r\n"));
    TSuperGrid g;
    ASSERT_TRUE(g.XML_Load(File("older.vnDat")));
    // The added column makes the sheet differ from the file on disk, so it counts as modified
    // straight after loading, unlike a sheet read from a current file.
    EXPECT_TRUE(g.Modified());
    EXPECT_TRUE(log.Has_Line_Containing("Updating/fixing older-format file ..."));
    EXPECT_EQ(g.ColType[1], ctSTATUS);
    EXPECT_EQ(g.ColWidths(1), 22);
    EXPECT_EQ(g.Cells(2, 0), "Name");
    EXPECT_EQ(g.Cells(3, 0), "Z");
    EXPECT_EQ(g.ColType[3], ctZVALUE);
    EXPECT_EQ(g.Cells(2, 1), "alpha");
    EXPECT_EQ(g.Cells(3, 2), "2");
    EXPECT_EQ(g.Cells(1, 1), "1");
    // Rows below the data are switched on too, down to row 99, the last one of a fresh sheet of
    // 100 rows.
    EXPECT_EQ(g.Cells(1, 99), "1");
}

TEST_F(SuperGridFile, ManyRowsGrowTheSheetOnce)
{
    std::string rows;
    for (int i = 0; i < 250; ++i) rows += "1\t" + std::to_string(i) + "\r\n";
    Write_Bytes(File("many.vnDat"), VnDat(kUse + Column("N", "TEXT"), rows));
    TSuperGrid g;
    ASSERT_TRUE(g.XML_Load(File("many.vnDat")));
    // 250 data rows and the title row give 251. A fresh sheet has 100 rows, so loading has to
    // enlarge it, and no spare rows are left at the end.
    EXPECT_EQ(g.RowCount(), 251);
    EXPECT_EQ(g.Cells(2, 250), "249");
}

TEST_F(SuperGridFile, AFailedLoadLeavesTheSheetAsItWas)
{
    struct Case {
        const char* what;
        std::string content;
        std::string logged;
    };
    // The NUL case passes its length, 7, because the string would otherwise end at the NUL. The
    // cases after it spoil the file at or behind the rows, so the reader has to check the closing
    // markup even when it has already found usable row text. "Wrong number of fields" comes from
    // three fields in a row for two columns.
    const Case cases[] = {
        {"malformed XML", "<?xml version=\"1.0\"?><VNDAT version=\"1.0\"><HEADER>", "Error: Malformed XML"},
        {"wrong root", "<?xml version=\"1.0\"?><GRID version=\"1.0\"/>", "The file is not in the correct format (vnDat)."},
        {"no header", "<?xml version=\"1.0\"?><VNDAT version=\"1.0\"/>", "Error: HEADER element was not found!"},
        {"no columns", "<?xml version=\"1.0\"?><VNDAT version=\"1.0\"><HEADER/></VNDAT>", "COLUMNS"},
        {"bad datum", VnDat(kUse, "", "<DATUMS><UTM_ZONE>x</UTM_ZONE></DATUMS>"), "'x' is not a valid integer value"},
        {"bad version", VnDat(kUse, "", "", "version=\"one\""), "not a valid floating point value"},
        {"too many fields", VnDat(kUse + Column("A", "TEXT"), "1\ta\tb\r\n"), "Wrong number of fields."},
        {"invalid character", VnDat(kUse + Column("A", "TEXT"), "1\ta\x01" "b\r\n"), "Invalid character"},
        {"malformed declaration", "<xml version=\"1.0\"?><VNDAT/>", "because the XML declaration is malformed."},
        {"NUL in the rows", VnDat(kUse + Column("A", "TEXT"), std::string("1\ta\0b\r\n", 7)), "Error: Malformed XML"},
        {"rows never closed", Cut_After(VnDat(kUse + Column("A", "TEXT"), "1\ta\r\n"), "\r\n"), "Error: Malformed XML"},
        {"ROWDATA never closed", Without(VnDat(kUse + Column("A", "TEXT"), "1\ta\r\n"), "</ROWDATA>"),
         "Error: Malformed XML"},
        {"an element after the rows", Without(VnDat(kUse + Column("A", "TEXT"), "1\ta\r\n"), "</VNDAT>") + "<X>",
         "Error: Malformed XML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TSuperGrid g;
        // The recent list is switched on so that a failed load that recorded its file would leave
        // a history file behind; with the default setting the last check would prove nothing.
        g.Add_To_History_List = true;
        Fill(g, {{"keep me"}});
        g.Define_Column(3, "Kept", taLeftJustify);
        const std::string named = File("mine.vnDat");
        g.Update_Caption(named);
        log.Lines.clear();
        Write_Bytes(File("bad.vnDat"), c.content);
        EXPECT_FALSE(g.XML_Load(File("bad.vnDat")));
        EXPECT_TRUE(log.Has_Line_Containing(c.logged)) << (log.Lines.empty() ? "" : log.Lines.back());
        EXPECT_EQ(g.Cells(2, 1), "keep me");
        EXPECT_EQ(g.Cells(3, 0), "Kept");
        // The sheet was modified before the load. If a failed load cleared the flag, the user
        // would no longer be asked to save the rows that are still there.
        EXPECT_TRUE(g.Modified());
        EXPECT_EQ(g.File_Name, named);
        EXPECT_FALSE(std::filesystem::exists(Datasheet_History_File()));
    }
}

// A table or well log given where a datasheet belongs is named for what it is, with the import
// command that reads it; the sheet keeps what it holds.
TEST_F(SuperGridFile, AFileThatHoldsNoXmlNamesTheImportThatReadsIt)
{
    struct Case {
        const char* name;
        std::string content;
        std::string command;
    };
    // The third case has the datasheet's own extension and a byte-order mark before the "~", so a
    // well log must be recognised by its content and not by the file name.
    const Case cases[] = {
        {"points.csv", "Use,X,Y,Z\r\n1,500100,4400100,1540\r\n", "it holds comma-separated text, not the XML of a "
                                                                   "VnDat file. Read it into the datasheet with "
                                                                   "Datasheet > File > Import into Datasheet > CSV File "
                                                                   "(CSV2TY_CMD)."},
        {"well.las", "~Version information\r\n VERS. 2.0 :\r\n", "it holds a LAS well log, not the XML of a VnDat "
                                                                  "file. Read it into the datasheet with Datasheet > "
                                                                  "File > Import into Datasheet > LAS to Datasheet "
                                                                  "(LAS2TY_CMD)."},
        {"well.vnDat", "\xEF\xBB\xBF~VERSION\r\n", "it holds a LAS well log"},
        {"table.txt", "X\tY\r\n1\t2\r\n", "it holds text, not the XML of a VnDat file. Read it into the datasheet "
                                              "with Datasheet > File > Import into Datasheet > Text File (TXT2TY_CMD)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSuperGrid g;
        Fill(g, {{"keep me"}});
        log.Lines.clear();
        Write_Bytes(File(c.name), c.content);
        EXPECT_FALSE(g.XML_Load(File(c.name)));
        EXPECT_TRUE(log.Has_Line_Containing("Error: \"" + File(c.name) + "\" is not a datasheet: " + c.command))
            << ::testing::PrintToString(log.Lines);
        // The advice takes the place of the general parser error; the two must not appear
        // together.
        EXPECT_FALSE(log.Has_Line_Containing("Malformed XML"));
        EXPECT_EQ(g.Cells(2, 1), "keep me");
    }
}

TEST_F(SuperGridFile, AMissingFileRenamesNothingAndStaysOutOfTheRecentList)
{
    TSuperGrid g;
    g.Add_To_History_List = true;
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Unable to locate file \"" + File("absent.vnDat") + "\".", mrOk);
    // The name is given without a folder, and the message shows that it was looked for in the
    // project folder.
    EXPECT_FALSE(g.XML_Load("absent.vnDat"));
    dialogs.Verify();
    EXPECT_EQ(g.File_Name, File("untitled.vnDat"));
    EXPECT_FALSE(std::filesystem::exists(Datasheet_History_File()));
    // The option still gives the fallback passed in here, so the failed load did not store a file
    // name.
    EXPECT_EQ(Read_Opt_String("GENERAL", "ATD_FILE_NAME", "none"), "none");
}

TEST_F(SuperGridFile, SavesAndLoadsRecordTheFileInTheRecentList)
{
    TSuperGrid g;
    g.Add_To_History_List = true;
    Fill(g, {{"x"}});
    const std::string f = File("kept.vnDat");
    ASSERT_TRUE(g.XML_Save(f, false));
    EXPECT_EQ(g.File_Name, f);
    // Only the start of the list is compared, so the file just saved must be its first entry.
    EXPECT_EQ(Read_Bytes(Datasheet_History_File()).substr(0, f.size()), f);
    // For a file in the project folder the option holds the bare name without the path.
    EXPECT_EQ(Read_Opt_String("GENERAL", "ATD_FILE_NAME", ""), "kept.vnDat");

    TSuperGrid quiet;  // Add_To_History_List is off by default
    ASSERT_TRUE(quiet.XML_Save(File("quiet.vnDat"), false));
    EXPECT_EQ(Read_Bytes(Datasheet_History_File()).find("quiet"), std::string::npos);
}

TEST_F(SuperGridFile, ATemplateKeepsColumnsAndFormatsButNotTheSheetsNameOrRows)
{
    TSuperGrid g;
    g.Add_To_History_List = true;
    Make_Fixture(g);
    g.SetThousandsSeparator("");
    const std::string own = File("own.vnDat");
    g.Update_Caption(own);
    // Makes sure that there are unsaved changes before the template is written; otherwise the
    // check after the save could not tell a kept flag from one that was never set.
    ASSERT_TRUE(g.Modified());
    const std::string t = File("shape.vnDatTemplate");
    ASSERT_TRUE(g.XML_Save(t, true));
    EXPECT_EQ(g.File_Name, own);
    EXPECT_TRUE(g.Modified()) << "the rows are still unsaved";
    EXPECT_FALSE(std::filesystem::exists(Datasheet_History_File()));
    EXPECT_EQ(Row_Data_Of(t), "");
    EXPECT_EQ(Run_Program_Tool("xmllint", {"--noout", QString::fromStdString(t)}), 0);

    TSuperGrid h;
    ASSERT_TRUE(h.XML_Load(t));
    // Notes are dropped from a template, although the sheet had some.
    // NewFromFileKeepsColumnsAndFormatButNoRows shows the other way: starting from a full
    // datasheet file keeps them.
    EXPECT_EQ(h.Notes, "");
    EXPECT_EQ(h.Cells(3, 0), "Depth");
    EXPECT_EQ(h.ColUnit[3], Linear_US_Feet);
    EXPECT_EQ(h.ThousandsSeparator(), "");
    EXPECT_EQ(h.Cells(2, 1), "");
}

TEST_F(SuperGridFile, SaveTemplateCommandAddsTheExtension)
{
    TSuperGrid g;
    TDialogAnswer answer;
    answer.ModalResult = mrOk;
    // The answer has no extension on purpose, as the command has to add it.
    answer.Value = tmp.dir() + "layout";
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkSaveFile, "Save Template As ...", answer);
    g.File_Save_Template();
    dialogs.Verify();
    EXPECT_TRUE(std::filesystem::exists(tmp.dir() + "layout.vnDatTemplate"));
    EXPECT_EQ(dialogs.Asked().at(0).InitialDir, dna->Vantrel_PrgData_Folder);
}

TEST_F(SuperGridFile, SaveOfAnUntitledSheetAsksForAName)
{
    TSuperGrid g;
    Fill(g, {{"v"}});
    TDialogAnswer answer;
    answer.ModalResult = mrOk;
    answer.Value = File("named.vnDat");
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkSaveFile, "Save DataSheet As ...", answer);
    g.File_Save();
    dialogs.Verify();
    EXPECT_EQ(g.File_Name, File("named.vnDat"));
    EXPECT_FALSE(g.Modified());
    // Changes the sheet again, so that the second save has something new to write and the reload
    // below can prove that it did.
    g.Add(2, 2, "w");
    g.File_Save();  // named now: no question
    TSuperGrid h;
    ASSERT_TRUE(h.XML_Load(File("named.vnDat")));
    EXPECT_EQ(h.Cells(2, 2), "w");
}

TEST_F(SuperGridFile, CanContinueAsksToSaveAModifiedSheet)
{
    TSuperGrid g;
    EXPECT_TRUE(g.Can_Continue());
    Fill(g, {{"v"}});
    {
        TScriptedDialogs dialogs;
        // Cancel stops the action that asked, while No lets it go on without saving.
        dialogs.Expect(TDialogKind::dkMessage, "Do you want to save changes to the untitled datasheet?", mrCancel);
        EXPECT_FALSE(g.Can_Continue());
        dialogs.Verify();
    }
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "save changes", mrNo);
        EXPECT_TRUE(g.Can_Continue());
        dialogs.Verify();
    }
    // In batch mode there is nobody to answer, so the sheet may go on without a question. The mode
    // belongs to dna and not to the sheet, so it is switched back afterwards.
    dna->Set_Batch_Mode(true);
    EXPECT_TRUE(g.Can_Continue());
    dna->Set_Batch_Mode(false);
}

TEST_F(SuperGridFile, EachFileNewAddsAColumn)
{
    TSuperGrid g;
    ASSERT_EQ(g.ColCount(), 101);
    // Writing to row 150 makes the sheet longer than its usual 100 rows, so the row count at the
    // end shows that File_New sets it back.
    g.Add(2, 150, "x");
    // With the modified flag cleared, File_New has no changes to ask about.
    g.SetModified(false);
    ASSERT_TRUE(g.File_New());
    ASSERT_TRUE(g.File_New());
    // Two calls take the column count from 101 to 103: it grows by one for each call, while the
    // row count returns to 100.
    EXPECT_EQ(g.ColCount(), 103);
    EXPECT_EQ(g.RowCount(), 100);
}

TEST_F(SuperGridFile, NewFromFileKeepsColumnsAndFormatButNoRows)
{
    TSuperGrid src;
    Make_Fixture(src);
    src.SetDecimalSeparator(",");
    ASSERT_TRUE(src.XML_Save(File("src.vnDat"), false));
    TSuperGrid g;
    TDialogAnswer answer;
    answer.ModalResult = mrOk;
    answer.Value = File("src.vnDat");
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkOpenFile, "Select existing Datasheet file to use as template ...", answer);
    ASSERT_TRUE(g.File_New_From_File());
    dialogs.Verify();
    // The source file is only a pattern. The new sheet stays untitled, so saving it cannot
    // overwrite the file it was made from.
    EXPECT_EQ(g.File_Name, File("untitled.vnDat"));
    EXPECT_EQ(g.Cells(2, 0), "Name");
    EXPECT_EQ(g.DecimalSeparator(), ",");
    EXPECT_EQ(g.Notes, src.Notes);
    EXPECT_EQ(g.Cells(2, 1), "");
    // The flag column is blank as well, so no row flags are carried over from the source.
    EXPECT_EQ(g.Cells(1, 1), "");
}

TEST_F(SuperGridFile, CheckFileAsksOnlyWhenADatasheetOfThatNameExists)
{
    TSuperGrid g;
    std::string name = File("b.csv");
    // CheckFile changes its argument in place. With no b.vnDat in the folder the name stays as it
    // is and nothing is asked.
    g.CheckFile(name);
    EXPECT_EQ(name, File("b.csv"));

    // The clash is with the datasheet name derived from b.csv, not with b.csv itself, which does
    // not exist.
    Write_Bytes(File("b.vnDat"), VnDat(kUse, ""));
    {
        TDialogAnswer answer;
        answer.ModalResult = mrOk;
        answer.Value = File("c.vnDat");
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkSaveFile, "Save DataSheet As ...", answer);
        g.CheckFile(name);
        dialogs.Verify();
        EXPECT_EQ(name, File("c.vnDat"));
    }
    {
        name = File("b.csv");
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkSaveFile, "Save DataSheet As ...", mrCancel);
        g.CheckFile(name);
        // Cancelling does not keep the clashing name: it falls back to the untitled one.
        EXPECT_EQ(name, File("untitled.vnDat"));
    }
    name = "untitled.csv";
    g.CheckFile(name);
    EXPECT_EQ(name, "untitled.csv");
}

TEST_F(SuperGridFile, FileNamesAndCaptions)
{
    TSuperGrid g;
    // The old extension is replaced, so a sheet read from a legacy file is saved next to it in the
    // current format and not over it.
    g.Update_Caption("/data/wells/old.atd");
    EXPECT_EQ(g.File_Name, "/data/wells/old.vnDat");
    g.Update_Caption("");
    EXPECT_EQ(g.File_Name, File("untitled.vnDat"));
    // A file name with "untitled" in it, in any case, counts as no name at all: the given folder
    // is dropped and the sheet goes back to the project folder's untitled name.
    g.Update_Caption("/x/My Untitled Sheet.vnDat");
    EXPECT_EQ(g.File_Name, File("untitled.vnDat"));
    // Any spelling of the extension is the sheet's own: the name stays as given.
    g.Update_Caption("/data/wells/Wells.VnDat");
    EXPECT_EQ(g.File_Name, "/data/wells/Wells.VnDat");
}

TEST_F(SuperGridFile, SavingALoadedSheetReplacesTheFileItCameFrom)
{
    TSuperGrid g;
    Fill(g, {{"1"}});
    const std::string f = File("Wells.VnDat");
    ASSERT_TRUE(g.XML_Save(f, false));
    TSuperGrid h;
    ASSERT_TRUE(h.XML_Load(f));
    EXPECT_EQ(h.File_Name, f);
    h.Set_Cell(2, 1, "2");
    ASSERT_TRUE(h.XML_Save(h.File_Name, false));
    // The two names differ only in the case of the extension, so this check needs a file system
    // that tells them apart.
    EXPECT_FALSE(std::filesystem::exists(File("Wells.vnDat"))) << "saved beside the loaded file";
    TSuperGrid back;
    ASSERT_TRUE(back.XML_Load(f));
    EXPECT_EQ(back.Cells(2, 1), "2");
}

TEST_F(SuperGridFile, StreamsCarryTheSameFile)
{
    TSuperGrid g;
    Make_Fixture(g);
    std::unique_ptr<TMemoryStream> s = g.XML_Save_To_Stream(false);
    ASSERT_TRUE(s);
    // Leaves the stream at its end, so the load has to go back to the start by itself.
    s->SetPosition(s->Size());
    TSuperGrid h;
    ASSERT_TRUE(h.XML_Load_From_Stream(*s));
    EXPECT_EQ(h.Cells(4, 4), "x]]>y");
    // A stream brings no file name, so the sheet stays untitled.
    EXPECT_EQ(h.File_Name, File("untitled.vnDat"));
}

TEST_F(SuperGridFile, LegacyDatasheetWithoutItsConverterIsReportedAndLeavesTheSheet)
{
    // The .atd extension sends the load to the converter; the content is not looked at here
    // because no converter is found.
    Write_Bytes(File("old.atd"), "legacy bytes");
    TSuperGrid g;
    Fill(g, {{"keep"}});
    EXPECT_FALSE(g.XML_Load(File("old.atd")));
    EXPECT_TRUE(log.Has_Line_Containing("Error: The legacy datasheet converter AtdUpgrader was not found"));
    EXPECT_EQ(g.Cells(2, 1), "keep");
    EXPECT_EQ(g.File_Name, File("untitled.vnDat"));
}

TEST_F(SuperGridFile, PointListFromADatasheetFileByVertexNumber)
{
    TSuperGrid src;
    // The first value is the vertex number: the rows are out of order, number 1 is left out and
    // the last row has none.
    Fill(src, {{"2", "10.5", "20"}, {"0", "1", "2"}, {"", "9", "9"}});
    ASSERT_TRUE(src.XML_Save(File("poly.vnDat"), false));
    TSuperGrid g;
    TXyList list;
    // The three numbers are the columns for the vertex number, X and Y.
    ASSERT_TRUE(g.Load_XY_List(list, File("poly.vnDat"), 2, 3, 4));
    ASSERT_EQ(list.Population(), 4);
    EXPECT_EQ(list.Load(0), (xy_type{1, 2}));
    // Vertex 1 has no row, so its place is filled with zeros and vertex 2 keeps its own index. The
    // row without a number accounts for the fourth point, whose values are not checked.
    EXPECT_EQ(list.Load(1), (xy_type{0, 0}));
    EXPECT_EQ(list.Load(2), (xy_type{10.5, 20}));
}

class LegacyConverter : public Datasheet_Env {
protected:
    // Writes a shell script that stands in for the converter. It needs the execute permission,
    // since a file without it is refused as "not a program". A later call replaces the script of
    // the one before.
    std::string Script(const std::string& body)
    {
        const std::string path = tmp.dir() + "AtdUpgrader";
        Write_Bytes(path, "#!/bin/sh\n" + body);
        ::chmod(path.c_str(), 0755);
        return path;
    }
    std::string Source()
    {
        const std::string atd = tmp.dir() + "legacy.atd";
        Write_Bytes(atd, "old");
        return atd;
    }
};

TEST_F(LegacyConverter, FoundBesideTheProgramOrInItsToolFolder)
{
    EXPECT_EQ(Find_Datasheet_Converter(tmp.dir()), "");
    std::filesystem::create_directories(tmp.dir() + "Converter_Tool/ATDStandalone");
    // An empty file is enough, as the search goes by name and place and does not run what it
    // finds.
    Write_Bytes(tmp.dir() + "Converter_Tool/ATDStandalone/AtdUpgrader", "");
    EXPECT_EQ(Find_Datasheet_Converter(tmp.dir()), tmp.dir() + "Converter_Tool/ATDStandalone/AtdUpgrader");
    Write_Bytes(tmp.dir() + "AtdUpgrader", "");
    // Both files exist now, and the one beside the program wins over the one in the tool folder.
    EXPECT_EQ(Find_Datasheet_Converter(tmp.dir()), tmp.dir() + "AtdUpgrader");
}

TEST_F(LegacyConverter, OutcomesOfTheConverterRun)
{
    TSuperGrid sheet;
    sheet.Add(2, 1, "converted");
    // A real datasheet is saved once for the successful case; the script copies it to the output
    // path as if it had converted the source.
    std::unique_ptr<TMemoryStream> good = sheet.XML_Save_To_Stream(false);
    const std::string fixture = tmp.dir() + "converted.vnDat";
    good->SaveToFile(fixture);

    struct Case {
        std::string body;
        bool ok;
        std::string message;
    };
    // The script gets the source as $1 and the output path as $2. An exit code of 0 is not enough:
    // a missing output and an empty one both count as a failure. The last script sleeps 5 seconds
    // against a limit of 300 ms.
    const Case cases[] = {
        {"echo \"Info: Converting $1\"\ncp '" + fixture + "' \"$2\"\n", true, "Info: Converting"},
        {"echo 'Error: bad file'\nexit 3\n", false, "exit code 3"},
        {"exit 0\n", false, "wrote no datasheet"},
        {": > \"$2\"\n", false, "wrote no datasheet"},
        {"sleep 5\n", false, "did not finish within 300 ms"},
    };
    for (const Case& c : cases) {
        TMemoryStream out;
        std::string messages;
        const bool ok = Convert_Legacy_Datasheet(Source(), Script(c.body), out, messages, 300);
        EXPECT_EQ(ok, c.ok) << c.body;
        EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
        if (ok) {
            TSuperGrid g;
            ASSERT_TRUE(g.XML_Load_From_Stream(out));
            EXPECT_EQ(g.Cells(2, 1), "converted");
        } else {
            // A failed run must leave the output empty, so that a caller cannot load part of a
            // result.
            EXPECT_EQ(out.Size(), 0);
        }
    }
    TMemoryStream out;
    std::string messages;
    const std::string not_program = tmp.dir() + "plain";
    Write_Bytes(not_program, "data");
    EXPECT_FALSE(Convert_Legacy_Datasheet(Source(), not_program, out, messages, 1000));
    EXPECT_NE(messages.find("not a program"), std::string::npos);
    EXPECT_FALSE(Convert_Legacy_Datasheet(tmp.dir() + "x.vnDat", Script("exit 0\n"), out, messages, 1000));
    // The empty path is what Find_Datasheet_Converter returns when it finds nothing, so its result
    // can be passed on without a check and still gives a clear message.
    EXPECT_FALSE(Convert_Legacy_Datasheet(Source(), "", out, messages, 1000));
    EXPECT_NE(messages.find("AtdUpgrader was not found"), std::string::npos);
}
