/*
 * Exercises the string and file CSV readers: record flow, quoting, options, error messages, byte
 * order marks, and agreement with Python's csv module. Most tests configure a reader and pass it
 * to Read_All, which opens it, copies the fields of each record and steps on until Eof. Options
 * have to be set before Open, because a running reader refuses changes. Several tests repeat the
 * same text with tiny block capacities, since the result must not depend on where a read ends.
 */
#include "core/CSVReader.h"
#include "platform/Exceptions.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

using Records = std::vector<std::vector<std::string>>;

// Opens the reader itself, so the caller passes one that is configured but not yet open. The
// fields are copied before Next because Open has already loaded the first record. Afterwards the
// reader stands at Eof and can still be asked for its FieldCount, which the Python comparison
// uses.
Records Read_All(TkqrCSVReader& r)
{
    Records out;
    r.Open();
    while (!r.Eof()) {
        std::vector<std::string> rec;
        for (int i = 0; i < r.FieldCount(); ++i) rec.push_back(r.Fields(i).Value());
        out.push_back(rec);
        r.Next();
    }
    return out;
}

Records Read_String(const std::string& text, int capacity = 512, bool ignoreEmpty = false)
{
    TkqrCSVStringReader r(capacity);
    r.SetIgnoreEmptyLines(ignoreEmpty);
    r.SetDataString(text);
    return Read_All(r);
}

// Turns a throw into a comparable string. If nothing is thrown the result is "no error", so a
// missing exception shows up as a text mismatch. Exceptions not derived from Exception pass
// through to the test framework.
std::string Error_Of(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "no error";
}

// The parts of a message are separated by a lone carriage return, not by a line feed.
const std::string kPos = "\rRecord #: ";

}  // namespace

TEST(CSVReader, RecordsFlowUntilOneMoreNextReachesEof)
{
    // The two texts differ only in the final line break, which must not create a third, empty
    // record.
    for (const std::string& text : {std::string("a,b\nc,d\n"), std::string("a,b\nc,d")}) {
        TkqrCSVStringReader r;
        r.SetDataString(text);
        int detected = -1;
        // Runs inside Open, when the count taken from the first record is already readable through
        // the reader it receives.
        r.OnFieldCountAutoDetectComplete = [&](TkqrCSVReader& rd) { detected = rd.FieldCount(); };
        r.Open();
        EXPECT_FALSE(r.Bof());  // Open has already read the first record
        EXPECT_EQ(detected, 2);
        EXPECT_EQ(r.Fields(0).Value() + r.Fields(1).Value(), "ab");
        r.Next();
        EXPECT_FALSE(r.Eof());
        EXPECT_EQ(r.Fields(0).Value() + r.Fields(1).Value(), "cd");
        r.Next();
        EXPECT_TRUE(r.Eof());
        // At the end the two fields still exist but hold empty text, so indexes 0 and 1 stay valid
        // while index 2 throws.
        EXPECT_EQ(r.Fields(0).Value() + r.Fields(1).Value(), "");
        EXPECT_EQ(r.RecordCountProcessedSoFar(), 2);
        EXPECT_THROW(r.Fields(2), EListError);
        r.Next();  // nothing more happens at the end
        EXPECT_TRUE(r.Eof());
    }
}

TEST(CSVReader, HeaderRowNamesTheFields)
{
    TkqrCSVStringReader r;
    r.SetHeaderPresent(true);
    r.SetDataString("Name,Value\nx,1\n");
    r.Open();
    EXPECT_EQ(r.Fields(0).Name(), "Name");
    EXPECT_EQ(r.Fields(1).Name(), "Value");
    EXPECT_EQ(r.Fields(0).Value(), "x");
    EXPECT_EQ(r.Fields(1).Value(), "1");
    // The header counts as a processed record: one for the names plus one for "x,1", although only
    // the latter is delivered as data.
    EXPECT_EQ(r.RecordCountProcessedSoFar(), 2);
}

TEST(CSVReader, QuotingLineEndsAndShortRecords)
{
    struct Case {
        std::string text;
        Records expected;
    };
    // The first record fixes the field count, so with "a,b" in front a blank line becomes two
    // empty fields and "c" becomes "c" plus an empty one. CR, LF and CR LF all end a record, but
    // inside quotes they are data and stay byte for byte. A doubled quote inside a quoted field
    // stands for one quote.
    const std::vector<Case> cases = {
        {"\"a\"\"b\"", {{"a\"b"}}},
        {"\"x,y\",\"1\r\n2\",\"3\r4\"\n", {{"x,y", "1\r\n2", "3\r4"}}},
        {"a,b\rc,d\r\ne,f\n", {{"a", "b"}, {"c", "d"}, {"e", "f"}}},
        {"a,b\n\nc,d\n", {{"a", "b"}, {"", ""}, {"c", "d"}}},
        {"a,b\r\n\r\nc,d", {{"a", "b"}, {"", ""}, {"c", "d"}}},
        {"a,b\nc\n", {{"a", "b"}, {"c", ""}}},
        {" a , b \"q ,\"\"\n", {{" a ", " b \"q ", ""}}},  // spaces and inner quotes are kept; a field may be quoted empty
        {"a,b,\n", {{"a", "b", ""}}},
        {"\xC3\xA9t\xC3\xA9,\xE2\x82\xAC\n", {{"\xC3\xA9t\xC3\xA9", "\xE2\x82\xAC"}}},
    };
    for (const Case& c : cases) {
        for (int capacity : {512, 1, 2, 3}) {  // small blocks split CR LF and quotes across reads
            EXPECT_EQ(Read_String(c.text, capacity), c.expected) << c.text << " capacity " << capacity;
        }
    }
    // The text holds two blank lines, one ended by LF and one by CR LF. Both vanish here, whereas
    // by default each would give a record of empty fields.
    EXPECT_EQ(Read_String("a,b\n\n\r\nc,d\n", 512, true), (Records{{"a", "b"}, {"c", "d"}}));
}

TEST(CSVReader, OptionsChangeTheAlphabet)
{
    TkqrCSVStringReader noQuotes;
    // Without quoting, the quote mark is an ordinary character and remains part of the value.
    noQuotes.SetUseFieldQuoting(false);
    noQuotes.SetDataString("\"a\",b\n");
    EXPECT_EQ(Read_All(noQuotes), (Records{{"\"a\"", "b"}}));

    TkqrCSVStringReader tabs;
    // Code 9 is the tab. The first tab lies between apostrophes, now the quote character, and is
    // kept as data; the second one separates the fields.
    tabs.SetFieldSeparatorCharCode(9);
    tabs.SetQuoteCharCod('\'');
    tabs.SetDataString("'a\tb'\tc\n");
    EXPECT_EQ(Read_All(tabs), (Records{{"a\tb", "c"}}));

    TkqrCSVStringReader dropped;
    // A tab that is not the separator is dropped, so "a\tb" gives "ab". Without this option the
    // same character raises the invalid character error tested below.
    dropped.SetIgnoreSpecialCharacters(true);
    dropped.SetDataString("a\tb,c\n");
    EXPECT_EQ(Read_All(dropped), (Records{{"ab", "c"}}));

    TkqrCSVStringReader fixed;
    // With detection off the count no longer comes from the data, so the single field "a" is
    // padded to the three requested.
    fixed.SetFieldCount_AutoDetect(false);
    fixed.SetFieldCount(3);
    fixed.SetDataString("a\n");
    EXPECT_EQ(Read_All(fixed), (Records{{"a", "", ""}}));

    TkqrCSVStringReader empty;
    // With no data Open finds no first record, so Bof stays true and Eof is true at once.
    empty.Open();
    EXPECT_TRUE(empty.Bof());
    EXPECT_TRUE(empty.Eof());
    EXPECT_EQ(empty.RecordCountProcessedSoFar(), 0);
}

TEST(CSVReader, MalformedInputNamesItsPlaceAndClosesTheReader)
{
    struct Case {
        std::string text;
        bool asciiOnly;
        std::string message;
    };
    const std::string head = "TkqrCSVStringReader: \r";
    // Positions count from 1, and the field number names the field being read when the fault
    // appeared: "c,d,e" fails at field 3 because the first record had two. The hexadecimal code is
    // that of the decoded character, not of a byte: C3 A9 is reported as 000000e9.
    const std::vector<Case> cases = {
        {"\"ab\"x", false, head + "Wrong format of field value." + kPos + "1; Field #: 1 (both start from 1)"},
        {"a,b\n\"open", false, head + "Wrong format of field value." + kPos + "2; Field #: 1 (both start from 1)"},
        {"a,b\nc,d,e\n", false, head + "Wrong number of fields." + kPos + "2; Field #: 3 (both start from 1)"},
        {"a,b\tc\n", false,
         head + "Invalid character (HexCode = 00000009). Input file is invalid." + kPos + "1; Field #: 2 (both start from 1)"},
        {"a,\xC3\xA9\n", true,
         head + "Invalid character (HexCode = 000000e9). Input file is invalid." + kPos + "1; Field #: 2 (both start from 1)"},
    };
    for (const Case& c : cases) {
        TkqrCSVStringReader r;
        r.SetASCIIonly(c.asciiOnly);
        r.SetDataString(c.text);
        EXPECT_EQ(Error_Of([&] {
                      // A fault in the first record can already surface in Open, a later one only
                      // in Next, so both calls belong inside the wrapper.
                      r.Open();
                      while (!r.Eof()) r.Next();
                  }),
                  c.message);
        EXPECT_FALSE(r.Active());
    }
}

TEST(CSVReader, OptionsAreFixedWhileActive)
{
    TkqrCSVStringReader r;
    r.SetDataString("a\n");
    // Next does not open the reader implicitly; before Open it throws.
    EXPECT_EQ(Error_Of([&] { r.Next(); }),
              "TkqrCSVStringReader: \rGetting next record.\rOperation is not allowed in Active state");
    r.Open();
    r.SetHeaderPresent(false);  // the value it has: accepted
    const std::string tail = "\rOperation is not allowed in Active state";
    // Each entry pairs a setter call with the middle part of its message, which is compared
    // character for character.
    const std::vector<std::pair<std::function<void()>, std::string>> refused = {
        {[&] { r.SetHeaderPresent(true); }, "Modifying HeaderPresent input parameter."},
        {[&] { r.SetFieldCount_AutoDetect(false); }, "Modifying FieldCount_AutoDetect input parameter."},
        {[&] { r.SetFieldCount(4); }, "Modifying field count."},
        {[&] { r.SetFieldSeparatorCharCode(';'); }, "Modifying FieldSeparatorCharCode input parameter."},
        {[&] { r.SetUseFieldQuoting(false); }, "Modifying UseFieldDblQuoting input parameter."},
        {[&] { r.SetQuoteCharCod('\''); }, "Modifying QuoteCharCode input parameter."},
        {[&] { r.SetIgnoreEmptyLines(true); }, "Modifuing IgnoreEmptyLines input parameter."},
        {[&] { r.SetASCIIonly(true); }, "Modifying ASCIIonly input parameter."},
        {[&] { r.SetIgnoreSpecialCharacters(true); }, "Modifying IgnoreSpecialCharacters input parameter."},
        {[&] { r.SetDataString("b"); }, "Modifying input CSV string."},
    };
    for (const auto& [call, text] : refused) EXPECT_EQ(Error_Of(call), "TkqrCSVStringReader: \r" + text + tail);
    // A refused setter leaves the reader running, unlike malformed input, which closes it.
    EXPECT_TRUE(r.Active());

    TkqrCSVFileReader f;
    TempFolder tmp;
    Write_Bytes(tmp.file("a.csv"), "a\n");
    f.SetFile(tmp.file("a.csv"));
    f.Open();
    // Even the path already in use is refused, while SetHeaderPresent accepts its current value.
    EXPECT_EQ(Error_Of([&] { f.SetFile(tmp.file("a.csv")); }),
              "TkqrCSVFileReader: \rTkqrCSVFileReader.SetFile." + tail);
}

TEST(CSVReader, FileReaderHonoursByteOrderMarks)
{
    TempFolder tmp;
    Write_Bytes(tmp.file("u8.csv"), "\xEF\xBB\xBFname,x\n");
    // The explicit length of 12 is needed because the UTF-16 text contains zero bytes, at which a
    // string built from the bare literal would stop.
    Write_Bytes(tmp.file("u16.csv"), std::string("\xFF\xFEn\0a\0,\0b\0\n\0", 12));
    TkqrCSVFileReader a;
    a.SetFile(tmp.file("u8.csv"));
    EXPECT_EQ(Read_All(a), (Records{{"name", "x"}}));
    TkqrCSVFileReader b;
    b.SetFile(tmp.file("u16.csv"), true);
    EXPECT_EQ(Read_All(b), (Records{{"na", "b"}}));
    TkqrCSVFileReader c;
    // Each byte of the mark becomes one Latin-1 character, and values come back as UTF-8: EF turns
    // into C3 AF, BB into C2 BB and BF into C2 BF.
    c.SetFile(tmp.file("u8.csv"), QStringConverter::Latin1, false, 3);
    EXPECT_EQ(Read_All(c).at(0).at(0), "\xC3\xAF\xC2\xBB\xC2\xBFname");  // the mark read as Latin-1 text
    TkqrCSVFileReader missing;
    missing.SetFile(tmp.file("none.csv"));
    // A missing file is noticed by Open, not by SetFile.
    EXPECT_THROW(missing.Open(), EFOpenError);
    EXPECT_FALSE(missing.Active());
}

// Python's csv module reads the same corpus; its empty lines ([]) and short rows are our
// records padded with empty fields.
TEST(CSVReader, AgreesWithPythonCsvModule)
{
    const std::vector<std::pair<std::string, char>> corpus = {
        {"id,name,note\r\n1,\"Smith, J\",\"said \"\"hi\"\"\"\r\n2,plain,\r\n", ','},
        {"a,b\nc,d\n\ne,f\n", ','},
        {"a,b\rc,d\r\re,f\r", ','},
        {"x,\"multi\nline\r\nfield\",y\r\n\r\n\"q\"\"\",z,\n", ','},
        {"one;\"two;three\";four\n5;6;7", ';'},
        {"h1,h2\n\" lead\",trail \nsolo\n,\n", ','},
        {"a,b\r\r\nc,d\n", ','},
        {"\xC3\xA9,\"\xE2\x82\xAC,\"\n", ','},
    };
    TempFolder tmp;
    // The script takes its arguments in pairs, a path and then a delimiter. Opening with
    // newline='' stops Python from translating line ends before its csv module sees them.
    std::string script =
        "import csv, json, sys\n"
        "out = []\n"
        "args = sys.argv[1:]\n"
        "for i in range(0, len(args), 2):\n"
        "    with open(args[i], newline='', encoding='utf-8') as f:\n"
        "        out.append(list(csv.reader(f, delimiter=args[i + 1])))\n"
        "print(json.dumps(out))\n";
    Write_Bytes(tmp.file("ref.py"), script);
    QStringList args{QString::fromStdString(tmp.file("ref.py"))};
    for (size_t i = 0; i < corpus.size(); ++i) {
        const std::string f = tmp.file("c" + std::to_string(i) + ".csv");
        Write_Bytes(f, corpus[i].first);
        // The order and pairing must match the script's step of two.
        args << QString::fromStdString(f) << QString(QChar(corpus[i].second));
    }
    QProcess py;
    py.start(VN_PYTHON3, args);
    // The checks from here to the size check are fatal, because the comparison below would
    // otherwise index into missing results.
    ASSERT_TRUE(py.waitForFinished(60000));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QJsonArray files = QJsonDocument::fromJson(py.readAllStandardOutput()).array();
    ASSERT_EQ(files.size(), static_cast<qsizetype>(corpus.size()));

    for (size_t i = 0; i < corpus.size(); ++i) {
        for (int capacity : {512, 2}) {
            TkqrCSVFileReader r(capacity);
            r.SetFile(tmp.file("c" + std::to_string(i) + ".csv"));
            r.SetFieldSeparatorCharCode(corpus[i].second);
            const Records ours = Read_All(r);
            Records theirs;
            for (const QJsonValue& row : files[static_cast<qsizetype>(i)].toArray()) {
                std::vector<std::string> rec;
                for (const QJsonValue& v : row.toArray()) rec.push_back(v.toString().toStdString());
                // Valid only after Read_All, since the field count is detected on opening. A
                // Python row ["solo"] grows to "solo" plus an empty field.
                rec.resize(static_cast<size_t>(r.FieldCount()));
                theirs.push_back(rec);
            }
            EXPECT_EQ(ours, theirs) << "corpus " << i << " capacity " << capacity;
        }
    }
}
