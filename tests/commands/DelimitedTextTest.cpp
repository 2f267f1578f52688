// Delimited text normalised into CSV: delimiter detection, widths, titles, collapsing, quoting
// and failures; every output is read back with Python's csv module.

#include "commands/Delimited_Text_Converter.h"

#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"
#include "tests/commands/Source_Test_Env.h"

#include <gtest/gtest.h>

namespace {

// Feeds small texts through the delimited text converter and compares what comes out, as parsed
// rows and in places as exact bytes. Convert takes the stream route and has Python parse the
// result, so a quoting mistake shows up as wrong fields and not merely as odd text. The file route
// and the failures call Execute directly, because there the messages and the untouched output
// matter. The splitting and joining helpers are tested last and need no fixture.
class Delimited_Text : public Source_Env {
protected:
    // Converts to a stream, writes the stream to a file and reads that back with Python.
    TText_Table Convert(const std::string& text, TZap_Text_Delimiter kind, int header_rows, bool include_header,
                        bool normalize_all, bool collapse, std::string* raw = nullptr)
    {
        const std::string in = Write_Source("in.txt", text);
        TMemoryStream out;
        TZap_Conversion_Result result;
        EXPECT_TRUE(Convert_Delimited_Text_To_Stream(in, &out, kind, header_rows, include_header, normalize_all,
                                                     collapse, &result));
        EXPECT_TRUE(result.Success());
        // The stream has to come back rewound, so that a caller can read it from the start without
        // seeking.
        EXPECT_EQ(out.Position(), 0);
        // Parsed rows hide the quoting and the line ends, so a test that cares about those asks
        // for the raw text here.
        if (raw) *raw = out.ToString();
        const std::string csv = tmp.file("out.csv");
        Write_Bytes(csv, out.ToString());
        return Python_CSV_Rows(csv);
    }
};

TEST_F(Delimited_Text, NormalisedRowsReadBackWithPythonCsv)
{
    struct Case {
        const char* name;
        std::string text;
        TZap_Text_Delimiter kind;
        int header_rows;
        bool include_header, normalize_all, collapse;
        TText_Table expected;
    };
    // Some rows traced: "1,5;2,5;3,0" has commas between digits only, so they count as decimal
    // commas and the semicolon splits it into three fields. Adding ",x" puts a comma before a
    // letter, the comma wins, and "5;2" stays one field. With two title rows only the last, "East
    // North", is kept; it is not split at its blank but padded to the two columns that the tabbed
    // data sets. A blank title row gives Column1 to Column5, numbered up to the widest data row.
    const Case cases[] = {
        {"decimal commas make it semicolon-delimited", "1,5;2,5;3,0\r\n", ztdAuto, 0, false, true, false,
         {{"1,5", "2,5", "3,0"}}},
        {"a comma between a digit and a letter delimits", "1,5;2,5,x\n", ztdAuto, 0, false, true, false,
         {{"1", "5;2", "5", "x"}}},
        {"rows of 3, 5 and 4 fields under a blank title row", "\na,b,c\n1,2,3,4,5\nw,x,y,z\n", ztdComma, 1, true,
         false, false,
         {{"Column1", "Column2", "Column3", "Column4", "Column5"},
          {"a", "b", "c", "", ""},
          {"1", "2", "3", "4", "5"},
          {"w", "x", "y", "z", ""}}},
        {"collapsed tabs", "a\t\tb\n", ztdTab, 0, false, true, true, {{"a", "b"}}},
        {"tabs not collapsed", "a\t\tb\n", ztdTab, 0, false, true, false, {{"a", "", "b"}}},
        {"runs of blanks and a quoted field", "  1   2  \"three four\"\n\n5 6 7\n", ztdSpace, 0, false, true, false,
         {{"1", "2", "three four"}, {"5", "6", "7"}}},
        {"blank-separated titles do not decide the delimiter", "Title one\nEast North\n1\t2\n", ztdAuto, 2, true,
         false, false, {{"East North", ""}, {"1", "2"}}},
        {"normalising every row keeps the title rows as data", "X;Y\n1;2;3\n", ztdAuto, 1, true, true, false,
         {{"X", "Y", ""}, {"1", "2", "3"}}},
        {"an empty first field of tab-delimited text stays in place", "\t5\t6\n1\t2\t3\n", ztdTab, 0, false, true,
         false, {{"", "5", "6"}, {"1", "2", "3"}}},
        {"Latin-1 text comes out as UTF-8", "caf\xE9,1\n", ztdComma, 0, false, true, false, {{"caf\xC3\xA9", "1"}}},
        {"a line ending with the delimiter has an empty last field", "a;b;\n", ztdSemicolon, 0, false, true, false,
         {{"a", "b", ""}}},
    };
    for (const Case& c : cases) {
        // The case name goes into a failure's output, since the compared tables alone do not tell
        // which rule broke.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Convert(c.text, c.kind, c.header_rows, c.include_header, c.normalize_all, c.collapse), c.expected);
    }
}

TEST_F(Delimited_Text, QuotesOnlyWhereCsvNeedsThem)
{
    std::string raw;
    const TText_Table rows =
        Convert("\"say \"\"hi\"\", now\"\tplain\t\"tab\"\n", ztdTab, 0, false, true, false, &raw);
    // The first field keeps its quotes because it holds a comma and quotes. The quotes around
    // "tab" are dropped, as nothing in that field needs them. The line ends in CR LF although the
    // input had only LF.
    EXPECT_EQ(raw, "\"say \"\"hi\"\", now\",plain,tab\r\n");
    EXPECT_EQ(rows, (TText_Table{{"say \"hi\", now", "plain", "tab"}}));
}

TEST_F(Delimited_Text, FileOutputIsWrittenAndReported)
{
    const std::string in = Write_Source("in.txt", "x y\n1 2\n3 4\n");
    const std::string out = tmp.file("normal.csv");
    TZap_Conversion_Result result;
    TDelimited_Text_To_CSV_Converter converter;
    // No stream is passed and the stream switch is false, so the result goes to the path. One
    // title row is declared and the blank is found as the delimiter.
    ASSERT_TRUE(converter.Execute(in, out, nullptr, false, ztdAuto, 1, true, false, false, result));
    EXPECT_EQ(Read_Bytes(out), "x,y\r\n1,2\r\n3,4\r\n");
    EXPECT_EQ(Python_CSV_Rows(out), (TText_Table{{"x", "y"}, {"1", "2"}, {"3", "4"}}));
    ASSERT_GE(result.Message_Count(), 1);
    // The report is the last message. It counts data rows only: three lines were written, but the
    // title row is left out, which gives 2.
    EXPECT_EQ(result.Messages(result.Message_Count() - 1).Text, "Wrote 2 delimited text rows to " + out + ".");
}

TEST_F(Delimited_Text, FailuresAreErrorLinesAndWriteNothing)
{
    // Lines holding nothing, two blanks or a tab count as blank alike, so this file yields no
    // columns at all.
    const std::string blank = Write_Source("blank.txt", "\n  \n\t\n");
    const std::string titles = Write_Source("titles.txt", "a,b\n");
    const std::string data = Write_Source("data.txt", "1,2\n");
    struct Case {
        std::string input;
        std::string output;
        bool to_stream;
        int header_rows;
        std::string error;
    };
    // Most rows spoil one thing and leave the rest valid, so the error can come from that check
    // alone. The titles file is a good file whose single line is used up by a header count of 1,
    // which leaves no data.
    const Case cases[] = {
        {blank, "", true, 0, "No delimited text columns were found."},
        {titles, "", true, 1, "No delimited text data rows were found."},
        {tmp.file("missing.txt"), "", true, 0, "Input file does not exist: " + tmp.file("missing.txt")},
        {data, "", true, -1, "Header row count must be 0 or greater."},
        {data, "", true, 0, "Output stream is nil."},
        {data, tmp.file("nowhere/out.csv"), false, 0,
         "Unable to save delimited text CSV output file because the output folder does not exist: " +
             tmp.file("nowhere/out.csv")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        TZap_Conversion_Result result;
        TMemoryStream stream;
        // The case without a stream is recognised by its expected error text, so rewording that
        // message means changing it both here and in the table.
        const bool nil_stream = c.error == "Output stream is nil.";
        TDelimited_Text_To_CSV_Converter converter;
        EXPECT_FALSE(converter.Execute(c.input, c.output, nil_stream ? nullptr : &stream, c.to_stream, ztdAuto,
                                       c.header_rows, true, false, false, result));
        ASSERT_GE(result.Message_Count(), 1);
        // The error has to be the first message, with nothing reported before it.
        EXPECT_EQ(result.Messages(0).Kind, mk_Error);
        EXPECT_EQ(result.Messages(0).Text, c.error);
        EXPECT_EQ(stream.Size(), 0);
    }
    // A missing output folder is an error and must not be created on the way.
    EXPECT_FALSE(std::filesystem::exists(tmp.file("nowhere")));
}

TEST(Delimited_Text_Split, LooseSplittingAndJoining)
{
    struct Case {
        std::string text;
        char delimiter;
        std::vector<std::string> fields;
    };
    // Blanks separate fields even when the delimiter is a comma, so "a b,c" gives three. Two
    // commas in a row, or one at the end, give an empty field, while runs of blanks and tabs count
    // as one separator. An empty text gives no fields, not one empty field.
    const Case cases[] = {
        {"ZVALUE,Meters,\"Depth Top\"", ',', {"ZVALUE", "Meters", "Depth Top"}},
        {"a b,c", ',', {"a", "b", "c"}},
        {"a,,b", ',', {"a", "", "b"}},
        {"a,", ',', {"a", ""}},
        {"  one   two\t three ", ' ', {"one", "two", "three"}},
        {"\"say \"\"hi\"\"\" x", ' ', {"say \"hi\"", "x"}},
        {"", ',', {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Split_Delimited_Text(c.text, c.delimiter), c.fields) << c.text;
    const std::vector<std::string> fields{"TEXT", "Undefined", "Sample \"A\", top"};
    const std::string joined = Join_Delimited_Text(fields, ',');
    // The third field must be quoted, because its blanks and its comma would otherwise split it
    // again; its inner quotes are doubled. The next check reads the text back to the same three
    // fields.
    EXPECT_EQ(joined, "TEXT,Undefined,\"Sample \"\"A\"\", top\"");
    EXPECT_EQ(Split_Delimited_Text(joined, ','), fields);
}

}  // namespace
