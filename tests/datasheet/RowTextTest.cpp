// The datasheet's in-place row reader against the general delimited-text reader of core set up
// as the datasheet used it: the same records, fields and failure texts on tricky and on random
// row texts.

#include "core/CSVReader.h"
#include "datasheet/Row_Text.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Feeds the same text and field count to two readers and demands the same outcome from both.
// By_Csv_Reader and By_Row_Text each boil a run down to a TOutcome, which the tests compare whole
// and print through Shown when they differ. The outcome is built outside the try block, so records
// read before an exception stay in it next to the failure text. A fixed table of awkward texts
// comes first, then seeded random ones, then fields that start with a byte-order mark, which are
// checked on the row reader alone.
struct TOutcome {
    std::vector<std::vector<std::string>> records;
    std::string error;
    bool operator==(const TOutcome&) const = default;
};

std::string Shown(const TOutcome& o)
{
    std::string s;
    for (const auto& r : o.records) {
        s += "[";
        for (const auto& f : r) s += "<" + f + ">";
        s += "]";
    }
    return s + " error: " + o.error;
}

TOutcome By_Csv_Reader(const std::string& text, int fields)
{
    TOutcome o;
    try {
        TkqrCSVStringReader reader(512);
        reader.SetFieldSeparatorCharCode(9);
        reader.SetHeaderPresent(false);
        // The field count must come from the case, as it does for TRow_Text, and not from the
        // text.
        reader.SetFieldCount_AutoDetect(false);
        reader.SetFieldCount(fields);
        reader.SetDataString(text);
        reader.Open();
        while (!reader.Eof()) {
            std::vector<std::string> r;
            for (int k = 0; k < fields; ++k) r.push_back(reader.Fields(k).Value());
            o.records.push_back(r);
            reader.Next();
        }
    } catch (const Exception& e) {
        o.error = e.what();
    }
    return o;
}

TOutcome By_Row_Text(const std::string& text, int fields)
{
    TOutcome o;
    try {
        // Declared before the view and the reader because source may point into it; it has to live
        // as long as rows is read.
        std::string repaired;
        const std::string_view source = TRow_Text::Repair_Utf8(text, repaired) ? std::string_view(repaired) : text;
        TRow_Text rows(source, fields);
        while (rows.Next()) {
            std::vector<std::string> r;
            // Builds an owned string from the field, so the record does not depend on what the
            // reader holds after the next Next().
            for (int k = 0; k < fields; ++k) r.emplace_back(rows.Field(k));
            o.records.push_back(r);
        }
    } catch (const Exception& e) {
        o.error = e.what();
    }
    return o;
}

}  // namespace

TEST(RowText, ReadsAsTheDelimitedReader)
{
    // Some literals are split, as in "a\x01" "b": a hex escape takes all hex digits that follow,
    // so an unsplit \x01b would be one escape.
    const struct {
        const char* text;
        int fields;
    } cases[] = {
        {"", 3},
        {"1\ta\tb\r\n1\tc\r\n", 3},
        {"1\ta\tb", 3},
        {"1\ta\t", 3},
        {"\r\n\r\n1\tx\r\n", 2},
        {"\r\r\n\n\r", 2},
        {"1\t\"q\"\"uoted\"\t\"tab\there\"\r\n", 3},
        {"1\t\"line\r\nbreak\"\tz\n", 3},
        {"1\ta\"b\"c\t\"\"\r\n", 3},
        {"\"\"\r\n1\tx\r\n", 2},
        {"1\t\"\"\"\"\"\"\r\n", 2},
        {"1\ta\tb\r\n", 2},
        {"1\ta\tb\t\r\n", 3},
        {"1\ta\r\n", 0},
        {"1\t\"open", 2},
        {"1\t\"ab\"x\r\n", 2},
        {"1\ta\x01" "b\r\n", 2},
        {"1\t\"a\x02\"\r\n", 2},
        {"1\t\"a\"\x03\r\n", 2},
        {"1\t\xC3\xA9t\xC3\xA9\t\xE6\xB0\xB4\r\n", 3},
        {"1\t\xFF\xFE bad\t\xC3\r\n", 3},
        {"\xEF\xBB\xBF" "1\tbom\r\n", 2},
        {"1\t\xED\xA0\x80\t\xF4\x90\x80\x80\t\xC0\xAF\r\n", 4},
        {"1\tx\xEF\xBF\xBE\t\xEF\xB7\x90\t\xEF\xBF\xBF\r\n", 4},
        {"1\t\xF0\x9F\xBF\xBE\t\xF4\x8F\xBF\xBF\t\xF0\x9F\x98\x80\r\n", 4},
        {"1\tmid\xEF\xBB\xBFdle\r\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TOutcome want = By_Csv_Reader(c.text, c.fields);
        const TOutcome got = By_Row_Text(c.text, c.fields);
        EXPECT_EQ(got, want) << Shown(got) << "\n" << Shown(want);
    }
}

TEST(RowText, RandomTextsReadAsTheDelimitedReader)
{
    // Short texts over the characters that matter, seeded so that a failure repeats.
    const std::string alphabet[] = {"a", "b", "\t", "\r", "\n", "\"", "\"\"", " ", "\x01", "\xC3\xA9", "\xC3", "\xFF"};
    std::mt19937 random(2024);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        // Takes 0 to 13 pieces, some of them two bytes long, so a text has at most 26 bytes; the
        // empty text is included.
        const int length = static_cast<int>(random() % 14);
        for (int k = 0; k < length; ++k) text += alphabet[random() % std::size(alphabet)];
        // Field counts run from 0 to 3, so zero is tried as well.
        const int fields = static_cast<int>(random() % 4);
        const TOutcome want = By_Csv_Reader(text, fields);
        const TOutcome got = By_Row_Text(text, fields);
        // Stops at the first mismatch; PrintToString escapes the control characters so that the
        // text can be copied from the message.
        ASSERT_EQ(got, want) << "fields " << fields << " text " << testing::PrintToString(text) << "\n"
                             << Shown(got) << "\n" << Shown(want);
    }
}

TEST(RowText, AFieldStartingWithAByteOrderMarkKeepsIt)
{
    // The UTF-16 round trip took these for byte-order marks of the field: U+FEFF vanished and
    // U+FFFE swapped the bytes of the rest of the field.
    const std::string text = "1\t\xEF\xBB\xBF" "a\t\xEF\xBF\xBE" "b\r\n";
    // The text goes in without Repair_Utf8, so the fields are compared with the very bytes of the
    // source.
    TRow_Text rows(text, 3);
    ASSERT_TRUE(rows.Next());
    EXPECT_EQ(rows.Field(1), "\xEF\xBB\xBF" "a");
    EXPECT_EQ(rows.Field(2), "\xEF\xBF\xBE" "b");
    EXPECT_FALSE(rows.Next());
}
