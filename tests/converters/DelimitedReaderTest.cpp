// The delimited record reader as the datasheet converter uses it, cell by cell of its transition
// table (state by class of character) and through the edge cases the converter meets.

#include "core/CSVReader.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

namespace {

using TRecords = std::vector<std::vector<std::string>>;

// The defaults describe a comma-separated file with quoting. The tests fill the members by
// position, so their order must not change.
struct TOptions {
    char separator = ',';
    bool quoting = true;
    int fixed_fields = 0;  // 0: detected from the first record
    // When set, lines without any character are skipped instead of giving a record of empty
    // fields.
    bool ignore_empty = false;
};

// The records, or the error text after the records read before it.
std::pair<TRecords, std::string> Read(const std::string& text, const TOptions& o = {})
{
    TRecords records;
    TkqrCSVStringReader r(3);  // a small block: line ends and quotes fall across reads
    r.SetFieldSeparatorCharCode(o.separator);
    r.SetUseFieldQuoting(o.quoting);
    r.SetIgnoreEmptyLines(o.ignore_empty);
    // A count above 0 switches detection off. Shorter records are then filled up with empty
    // fields, and longer ones are an error.
    if (o.fixed_fields > 0) {
        r.SetFieldCount_AutoDetect(false);
        r.SetFieldCount(o.fixed_fields);
    }
    r.SetDataString(text);
    // Open is inside the try block because it can fail too: with "\"a\"b" the error is in record
    // 1, and no record comes back. A later error comes out of Next and keeps the records before
    // it.
    try {
        r.Open();
        while (!r.Eof()) {
            std::vector<std::string> record;
            for (int i = 0; i < r.FieldCount(); ++i) record.push_back(r.Fields(i).Value());
            records.push_back(record);
            r.Next();
        }
    } catch (const Exception& e) {
        // An error must also close the reader, not just raise the exception.
        EXPECT_FALSE(r.Active());
        return {records, e.Message()};
    }
    return {records, ""};
}

// The message separates its parts with a lone CR, and both numbers count from 1. The error tests
// compare the whole text, so the position is checked as well.
std::string Parse_Error(const std::string& text, int record, int field)
{
    return "TkqrCSVStringReader: \r" + text + "\rRecord #: " + std::to_string(record) + "; Field #: " +
           std::to_string(field) + " (both start from 1)";
}

}  // namespace

TEST(DelimitedReader, EveryCellOfTheTransitionTable)
{
    struct Case {
        const char* cell;  // state / class of character
        std::string text;
        TRecords records;
        std::string error;
    };
    const std::string bad_value = "Wrong format of field value.";
    // "Internal quote" is the state after a quote inside a quoted field, which either closes the
    // field or is the first half of a doubled quote: "\"a\"\"b\"" gives a"b, while "\"a\"b" is an
    // error. A CR ends the record at once, and an LF right after it is swallowed, so "a\r\nb" has
    // two records but "a\r\rb" has three. Empty text gives no record at all, whereas "a," gives
    // one with an empty second field.
    const std::vector<Case> cases = {
        {"record start / ordinary", "a", {{"a"}}, ""},
        {"record start / quote", "\"a\"", {{"a"}}, ""},
        {"record start / separator", ",a", {{"", "a"}}, ""},
        {"record start / CR", "\rb", {{""}, {"b"}}, ""},
        {"record start / LF", "\nb", {{""}, {"b"}}, ""},
        {"record start / end", "", {}, ""},
        {"field start / ordinary", "a,b", {{"a", "b"}}, ""},
        {"field start / quote", "a,\"b\"", {{"a", "b"}}, ""},
        {"field start / separator", "a,,b", {{"a", "", "b"}}, ""},
        {"field start / CR", "a,\rb,c", {{"a", ""}, {"b", "c"}}, ""},
        {"field start / LF", "a,\nb,c", {{"a", ""}, {"b", "c"}}, ""},
        {"field start / end", "a,", {{"a", ""}}, ""},
        {"not quoted / ordinary", "ab", {{"ab"}}, ""},
        {"not quoted / quote", "a\"b", {{"a\"b"}}, ""},
        {"not quoted / separator", "ab,c", {{"ab", "c"}}, ""},
        {"not quoted / CR", "a\rb", {{"a"}, {"b"}}, ""},
        {"not quoted / LF", "a\nb", {{"a"}, {"b"}}, ""},
        {"not quoted / end", "ab", {{"ab"}}, ""},
        {"quoted / ordinary, separator, CR, LF", "\"a,\r\nb\rc\nd\"", {{"a,\r\nb\rc\nd"}}, ""},
        {"quoted / quote", "\"a\"\"\"", {{"a\""}}, ""},
        {"quoted / end", "x\n\"ab", {{"x"}}, Parse_Error(bad_value, 2, 1)},
        {"internal quote / ordinary", "\"a\"b", {}, Parse_Error(bad_value, 1, 1)},
        {"internal quote / quote", "\"a\"\"b\"", {{"a\"b"}}, ""},
        {"internal quote / separator", "\"a\",b", {{"a", "b"}}, ""},
        {"internal quote / CR", "\"a\"\rb", {{"a"}, {"b"}}, ""},
        {"internal quote / LF", "\"a\"\nb", {{"a"}, {"b"}}, ""},
        {"internal quote / end", "\"a\"", {{"a"}}, ""},
        {"after CR / ordinary", "a\rb", {{"a"}, {"b"}}, ""},
        {"after CR / quote", "a\r\"b\"", {{"a"}, {"b"}}, ""},
        {"after CR / separator", "a,b\r,c", {{"a", "b"}, {"", "c"}}, ""},
        {"after CR / CR", "a\r\rb", {{"a"}, {""}, {"b"}}, ""},
        {"after CR / LF", "a\r\nb", {{"a"}, {"b"}}, ""},
        {"after CR / end", "a\r", {{"a"}}, ""},
    };
    for (const Case& c : cases) {
        const auto [records, error] = Read(c.text);
        EXPECT_EQ(records, c.records) << c.cell;
        EXPECT_EQ(error, c.error) << c.cell;
    }
    // Without quoting a quote at a field's start is an ordinary character.
    EXPECT_EQ(Read("\"a\",\"", {',', false}).first, (TRecords{{"\"a\"", "\""}}));
}

TEST(DelimitedReader, TheEdgeCasesTheDatasheetConverterMeets)
{
    const TOptions tab{'\t', true, 0, false};
    EXPECT_EQ(Read("a\tb", tab).first, (TRecords{{"a", "b"}}));
    EXPECT_EQ(Read("a\tb\r\n", tab).first, (TRecords{{"a", "b"}}));
    // The first CR ends the record, and the second one with its LF ends an empty line. That line
    // becomes a record of two empty fields, the count detected from the first record.
    EXPECT_EQ(Read("a\tb\r\r\n", tab).first, (TRecords{{"a", "b"}, {"", ""}}));
    EXPECT_EQ(Read("a,b\tc", tab).first, (TRecords{{"a,b", "c"}}));
    // A tab is accepted when it is the separator; here the separator is a comma, so the tab is
    // refused as a control character, with its code 9 in the message.
    EXPECT_EQ(Read("a\tb").second,
              Parse_Error("Invalid character (HexCode = 00000009). Input file is invalid.", 1, 1));
    // A zero byte ends the input quietly: "a" is returned, and the "b", tab and "c" after it are
    // ignored. The length 5 is needed because the string would otherwise stop at that byte.
    EXPECT_EQ(Read(std::string("a\0b\tc", 5), tab), (std::pair<TRecords, std::string>{{{"a"}}, ""}));

    const TOptions three{'\t', true, 3, false};
    EXPECT_EQ(Read("x", three).first, (TRecords{{"x", "", ""}}));
    EXPECT_EQ(Read("\r\n", three).first, (TRecords{{"", "", ""}}));
    // The second record has four fields where three are set, so the error names field 4. The first
    // record is kept.
    EXPECT_EQ(Read("a\tb\tc\nw\tx\ty\tz", three),
              (std::pair<TRecords, std::string>{{{"a", "b", "c"}}, Parse_Error("Wrong number of fields.", 2, 4)}));
    // Between the records lie three empty lines, ended by LF, CR LF and a lone CR, and all three
    // are skipped.
    EXPECT_EQ(Read("a\n\n\r\n\rb", {',', true, 0, true}).first, (TRecords{{"a"}, {"b"}}));

    // Opened without any data string, the reader is at its beginning and its end at once, and
    // doesn't raise an error.
    TkqrCSVStringReader empty;
    empty.Open();
    EXPECT_TRUE(empty.Bof());
    EXPECT_TRUE(empty.Eof());
}
