/*
 * Checks an INI document held in memory: parsing, lookups, edits, text and byte images, and
 * saving. Most tests load text through Parse, act on the document and compare GetText, which gives
 * the normal form: comments dropped, blanks around the first equals sign trimmed, one blank line
 * after each section. The encoding tests go through LoadFromBytes and ToBytes, where a byte order
 * mark overrides the encoding given at opening. Saving goes through a writer callback, either the
 * document's own or one shared by the whole program, so the disk fixture resets the shared one
 * after each test.
 */
#include "platform/Exceptions.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The empty file name keeps the document off the disk. The encoding is only the starting
// assumption, as a byte order mark in the text replaces it.
TMemIniFile Parse(const std::string& text, TIniEncoding encoding = TIniEncoding::Utf8)
{
    TMemIniFile ini("", encoding);
    ini.LoadFromBytes(text);
    return ini;
}

struct ParseCase {
    const char* name;
    std::string input;
    std::string text;  // GetText after loading
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParseCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class IniParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(IniParse, TextAfterLoading)
{
    const ParseCase& c = GetParam();
    EXPECT_EQ(Parse(c.input).GetText(), c.text);
}

// Each case is input, then normal form. In SameSectionTwiceIsOne the later [a] joins [A], because
// names match without case, and its z=2 lands before [B]; the first spelling and position win.
// Repeated keys are not merged. A line without an equals sign or a closing bracket stays as plain
// text, "[ ]" opens a section with an empty name, and a lone carriage return also ends a line.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniParse,
    ::testing::Values(
        ParseCase{"Canonical", "[A]\nk=v\n\n[B]\n\n", "[A]\nk=v\n\n[B]\n\n"},
        ParseCase{"ValueAfterFirstEquals", "[S]\nk=a=b;c\n", "[S]\nk=a=b;c\n\n"},
        ParseCase{"BlanksAroundEqualsTrimmed", "[S]\n  k  =  v w  \n", "[S]\nk=v w\n\n"},
        ParseCase{"CommentsBlankLinesAndKeysBeforeSectionDropped",
                  "x=1\n; top\n\n[S]\n;k=2\n   ; indented\nk=3\n\n\n", "[S]\nk=3\n\n"},
        ParseCase{"SameSectionTwiceIsOne", "[A]\nx=1\n[B]\ny=0\n[a]\nz=2\n", "[A]\nx=1\nz=2\n\n[B]\ny=0\n\n"},
        ParseCase{"DuplicateKeysKept", "[S]\na=1\nb=2\nA=3\n", "[S]\na=1\nb=2\nA=3\n\n"},
        ParseCase{"PlainLineKept", "[S]\njunk line\nk=v\n", "[S]\njunk line\nk=v\n\n"},
        ParseCase{"UnclosedHeaderIsPlainLine", "[S]\n[abc\n", "[S]\n[abc\n\n"},
        ParseCase{"HeaderNameTrimmed", "[  Name  ]\n[ ]\nk=v\n", "[Name]\n\n[]\nk=v\n\n"},
        ParseCase{"WindowsAndOldMacLineEnds", "[S]\r\na=1\r\nb=2\rc=3", "[S]\na=1\nb=2\nc=3\n\n"},
        ParseCase{"EmptyValue", "[S]\nk=\n=v\n", "[S]\nk=\n=v\n\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Case folding covers letters beyond ASCII, as Übersicht shows. A read takes the last of the
// repeated keys, while the listings return every line in file order with its own spelling.
TEST(IniFile, LooksUpWithoutCaseAndReadsLastOfRepeatedKeys)
{
    const TMemIniFile ini = Parse("[Sec]\nKey=first\nb=2\nKEY=last\n[Übersicht]\nTitel=x\n");
    EXPECT_EQ(ini.ReadString("SEC", "key", "d"), "last");
    EXPECT_EQ(ini.ReadString("übersicht", "TITEL", "d"), "x");
    EXPECT_EQ(ini.ReadString("sec", "missing", "d"), "d");
    EXPECT_EQ(ini.ReadString("nosuch", "key", "d"), "d");
    EXPECT_TRUE(ini.SectionExists("ÜBERSICHT"));
    EXPECT_FALSE(ini.SectionExists("Other"));
    EXPECT_TRUE(ini.ValueExists("sec", "b"));
    EXPECT_FALSE(ini.ValueExists("sec", "c"));
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Sec", "Übersicht"}));
    EXPECT_EQ(ini.ReadSection("sec"), (std::vector<std::string>{"Key", "b", "KEY"}));
    EXPECT_EQ(ini.ReadSectionValues("sec"), (std::vector<std::string>{"Key=first", "b=2", "KEY=last"}));
    EXPECT_TRUE(ini.ReadSection("nosuch").empty());
}

// Each step builds on the document left by the one before, so the order of the calls cannot be
// changed.
TEST(IniFile, WritesKeepOrderAndActOnTheLineThatIsRead)
{
    TMemIniFile ini = Parse("[A]\nx=1\ny=2\n[B]\nd=1\nD=2\n");
    EXPECT_FALSE(ini.Modified());
    ini.WriteString("a", "X", "10");      // in place, the key keeps its spelling
    ini.WriteString("A", "z", "3");       // appended to its section
    ini.WriteString("C", "k", "v");       // a new section goes last
    ini.WriteString("b", "d", "20");      // a repeated key: its last line
    EXPECT_TRUE(ini.Modified());
    EXPECT_EQ(ini.GetText(), "[A]\nx=10\ny=2\nz=3\n\n[B]\nd=1\nD=20\n\n[C]\nk=v\n\n");
    EXPECT_EQ(ini.ReadString("B", "D", ""), "20");

    ini.DeleteKey("B", "d");              // the line that was read; the earlier one shows again
    EXPECT_EQ(ini.ReadString("B", "d", "gone"), "1");
    // The earlier line d=1 goes now. Removing the last key leaves the section behind, empty.
    ini.DeleteKey("B", "D");
    EXPECT_FALSE(ini.ValueExists("B", "d"));
    EXPECT_TRUE(ini.SectionExists("B"));
    // Erasing the first section moves B and C up, so any index of section positions has to follow.
    // The next read and the write of k2 would otherwise miss C or hit the wrong section.
    ini.EraseSection("a");
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(ini.ReadString("c", "k", ""), "v");  // lookups still find the moved sections
    ini.WriteString("c", "k2", "w");
    EXPECT_EQ(ini.GetText(), "[B]\n\n[C]\nk=v\nk2=w\n\n");

    // Clears the flag left by the edits above, so that the three calls below can show they do not
    // set it.
    ini.SetModified(false);
    ini.WriteString("C", "k", "v");       // same value: no change
    ini.DeleteKey("C", "none");
    ini.EraseSection("none");
    EXPECT_FALSE(ini.Modified());
}

TEST(IniFile, RefusesWhatTheFileCouldNotHold)
{
    TMemIniFile ini;
    // Each of these would read back as something else. A line break splits the line, an equals
    // sign in the key moves the split, and a semicolon makes a comment even after a blank, since
    // leading blanks are skipped. The key "[k" with the value "v]" would give the line [k=v], a
    // section header.
    const std::vector<std::vector<std::string>> bad = {
        {"S\nT", "k", "v"}, {"S", "k=j", "v"}, {"S", "k\r", "v"}, {"S", "k", "two\nlines"},
        {"S", ";k", "v"},   {"S", " ;k", "v"}, {"S", "[k", "v]"},
    };
    for (const auto& b : bad)
        EXPECT_THROW(ini.WriteString(b[0], b[1], b[2]), EArgumentException) << b[0] << "|" << b[1] << "|" << b[2];
    // The check comes before the section is created, so a refused write leaves no empty section
    // behind.
    EXPECT_TRUE(ini.ReadSections().empty());
    // After the first equals sign these characters are harmless, so the value survives the round
    // trip.
    ini.WriteString("S", "k", "a = b ; [c]");
    EXPECT_EQ(Parse(ini.GetText()).ReadString("S", "k", ""), "a = b ; [c]");
}

TEST(IniFile, ReadsIntegersAndBooleans)
{
    // -99 is the default passed to ReadInteger and marks text that is no integer. Hexadecimal
    // fills all 32 bits, so $FFFFFFFF gives -1, while decimal 2147483648 is out of range and gives
    // the default. The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an
    // int literal.
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"12", 12},   {"-5", -5},        {"+7", 7},        {"$1F", 31},         {"0x10", 16},
        {"$FFFFFFFF", -1}, {" 8", 8},    {"8 ", -99},      {"abc", -99},        {"", -99},
        {"2147483647", 2147483647},      {"2147483648", -99}, {"-2147483648", -2147483647 - 1},
        {"1.5", -99}, {"$", -99},        {"0x1G", -99},
    };
    for (const auto& c : cases) {
        TMemIniFile ini;
        // Written directly and not through Parse, which would trim "8 " to "8" and lose the
        // trailing blank this case is about.
        ini.WriteString("S", "k", c.text);
        EXPECT_EQ(ini.ReadInteger("S", "k", -99), c.expected) << '"' << c.text << '"';
    }
    TMemIniFile ini = Parse("[S]\ntwo=2\nzero=0\nword=yes\n");
    // For two and zero the default is the opposite of the expected answer, so the result must come
    // from the stored number; any number but 0 counts as true.
    EXPECT_TRUE(ini.ReadBool("S", "two", false));
    EXPECT_FALSE(ini.ReadBool("S", "zero", true));
    EXPECT_TRUE(ini.ReadBool("S", "word", true));
    EXPECT_FALSE(ini.ReadBool("S", "missing", false));
    ini.WriteBool("S", "b", true);
    ini.WriteInteger("S", "i", -42);
    EXPECT_EQ(ini.ReadSectionValues("S").back(), "i=-42");
    EXPECT_EQ(ini.ReadString("S", "b", ""), "1");
}

TEST(IniFile, WholeTextGetAndReplace)
{
    TMemIniFile ini = Parse("[Old]\nk=v\n");
    ini.SetModified(false);
    const std::vector<std::string> lines = {"; replaced", "[New]", "a = 1", "", "[Second]", "b=2"};
    // SetStrings replaces the whole document and marks it modified. The lines come back in normal
    // form: the comment is gone, "a = 1" is "a=1", and a final empty string stands for the blank
    // line after the last section.
    ini.SetStrings(lines);
    EXPECT_TRUE(ini.Modified());
    EXPECT_FALSE(ini.SectionExists("Old"));
    EXPECT_EQ(ini.GetStrings(), (std::vector<std::string>{"[New]", "a=1", "", "[Second]", "b=2", ""}));
    ini.SetText("[T]\r\nx=y\r\n");
    EXPECT_EQ(ini.GetText(), "[T]\nx=y\n\n");
    ini.Clear();
    EXPECT_EQ(ini.GetText(), "");
}

struct EncodingCase {
    const char* name;
    std::string bytes;
    TIniEncoding opened;    // encoding the document is opened with
    TIniEncoding detected;
    std::string value;      // [S] k
};

void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }

class IniEncoding : public ::testing::TestWithParam<EncodingCase> {};

// Covers detection on loading and the round trip through bytes, for each opening encoding paired
// with the one that should result.
TEST_P(IniEncoding, DetectsAndWritesBackInTheSameEncoding)
{
    const EncodingCase& c = GetParam();
    TMemIniFile ini("", c.opened);
    ini.LoadFromBytes(c.bytes);
    EXPECT_EQ(ini.Encoding(), c.detected);
    EXPECT_EQ(ini.ReadString("S", "k", "?"), c.value);

    // The written image reads back to the same document, in the same encoding.
    const std::string bytes = ini.ToBytes();
    // Opened as Ansi, so only the byte order mark can lead it to another encoding.
    TMemIniFile again("", TIniEncoding::Ansi);
    again.LoadFromBytes(bytes);
    EXPECT_EQ(again.GetText(), ini.GetText());
    // An Ansi image has no mark, so the encoding would just be the one given at opening and prove
    // nothing.
    if (c.detected != TIniEncoding::Ansi) {
        EXPECT_EQ(again.Encoding(), c.detected);
    }
}

// The UTF-16 inputs contain zero bytes, so each string needs its length: 2 for the mark plus 9
// units of 2 bytes makes 20. There the units D83D and DE00 form one character of four UTF-8 bytes.
// Opened as Ansi, valid UTF-8 is still read as UTF-8; other bytes are read as Windows-1252, so
// 0x80 becomes the euro sign and the unassigned 0x81 becomes U+0081. The same fallback serves a
// UTF-8 document with a stray 0xE9, which keeps its encoding.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniEncoding,
    ::testing::Values(
        EncodingCase{"Utf8Bom", "\xEF\xBB\xBF[S]\nk=\xC3\xA9t\xC3\xA9", TIniEncoding::Ansi, TIniEncoding::Utf8, "\xC3\xA9t\xC3\xA9"},
        EncodingCase{"Utf16LeBom", std::string("\xFF\xFE[\0S\0]\0\n\0k\0=\0\xE9\0\x3D\xD8\x00\xDE", 20),
                     TIniEncoding::Ansi, TIniEncoding::Utf16LE, "\xC3\xA9\xF0\x9F\x98\x80"},
        EncodingCase{"Utf16BeBom", std::string("\xFE\xFF\0[\0S\0]\0\n\0k\0=\0\xE9", 16), TIniEncoding::Utf8,
                     TIniEncoding::Utf16BE, "\xC3\xA9"},
        EncodingCase{"AnsiThatIsUtf8", "[S]\nk=\xE2\x82\xAC", TIniEncoding::Ansi, TIniEncoding::Ansi, "\xE2\x82\xAC"},
        EncodingCase{"AnsiWindows1252", "[S]\nk=\x80 \xE9\x81", TIniEncoding::Ansi, TIniEncoding::Ansi,
                     "\xE2\x82\xAC \xC3\xA9\xC2\x81"},
        EncodingCase{"Utf8WithoutBom", "[S]\nk=plain", TIniEncoding::Utf8, TIniEncoding::Utf8, "plain"},
        EncodingCase{"Utf8ThatIsNot", "[S]\nk=caf\xE9", TIniEncoding::Utf8, TIniEncoding::Utf8, "caf\xC3\xA9"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniFile, WritesTheByteOrderMarkOfItsEncoding)
{
    const std::string text = "[S]\nk=\xC3\xA9\n\n";
    TMemIniFile ini = Parse(text);
    // The text was loaded without a mark, yet UTF-8 output gains one. Ansi output below has the
    // same UTF-8 bytes without it.
    EXPECT_EQ(ini.ToBytes(), "\xEF\xBB\xBF" + text);
    ini.SetEncoding(TIniEncoding::Ansi);
    EXPECT_EQ(ini.ToBytes(), text);
    ini.SetEncoding(TIniEncoding::Utf16LE);
    EXPECT_EQ(ini.ToBytes(), std::string("\xFF\xFE[\0S\0]\0\n\0k\0=\0\xE9\0\n\0\n\0", 20));
    ini.SetEncoding(TIniEncoding::Utf16BE);
    EXPECT_EQ(ini.ToBytes().substr(0, 4), std::string("\xFE\xFF\0[", 4));

    // A canonical file comes back byte for byte.
    const std::string file = "\xEF\xBB\xBF[GENERAL]\nBOREHOLE_NAME=B-1\nTITLE=a=b; c\n\n[SYS]\nSESSIONS=1\n\n";
    TMemIniFile exact("", TIniEncoding::Ansi);
    exact.LoadFromBytes(file);
    EXPECT_EQ(exact.ToBytes(), file);
    TMemoryStream out;
    exact.ToStream(out);
    EXPECT_EQ(out.ToString(), file);
}

class IniFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An array and not a pointer to a literal, because mkdtemp writes the directory name over
        // the X characters.
        char pattern[] = "/tmp/vn_ini_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override
    {
        // The default writer is static and may hold references to a test's local variables, so it
        // must not outlive the test.
        TMemIniFile::SetDefaultWriter(nullptr);
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    std::string dir_;
};

TEST_F(IniFileOnDisk, LoadsFromItsFileAndSavesOnlyThroughTheWriter)
{
    const std::string name = dir_ + "/Project.ini";
    EXPECT_EQ(TMemIniFile(name).GetText(), "");  // a missing file is an empty document
    TMemoryStream(std::string("\xFF\xFE[\0S\0]\0\n\0k\0=\0v\0", 16)).SaveToFile(name);

    TMemIniFile ini(name);
    EXPECT_EQ(ini.Encoding(), TIniEncoding::Utf16LE);
    EXPECT_EQ(ini.ReadString("s", "K", ""), "v");
    ini.WriteString("S", "k", "w");
    // A failed save leaves the document modified, so the change is not taken for saved.
    EXPECT_THROW(ini.UpdateFile(), EInvalidOperation);  // no writer installed
    EXPECT_TRUE(ini.Modified());

    std::vector<std::string> written;
    // This writer only records and leaves the file alone, so the disk still holds the old value v
    // after the first save.
    TMemIniFile::SetDefaultWriter([&](const TMemIniFile& doc, const TMemoryStream& bytes) {
        written.push_back(doc.FileName() + "|" + bytes.ToString());
    });
    ini.UpdateFile();
    EXPECT_FALSE(ini.Modified());
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], name + "|" + ini.ToBytes());

    ini.SetWriter([&](const TMemIniFile&, const TMemoryStream& bytes) { bytes.SaveToFile(name); });
    // The document is unmodified by now, yet the writer still runs: the file holds w only because
    // of this call.
    ini.UpdateFile();
    EXPECT_EQ(written.size(), 1u);  // its own writer replaces the program-wide one
    EXPECT_EQ(TMemIniFile(name).ReadString("S", "k", ""), "w");

    // The default writer is still installed here, so it is the missing file name that makes
    // UpdateFile throw.
    TMemIniFile unnamed;
    EXPECT_THROW(unnamed.UpdateFile(), EInvalidOperation);
}

// Python's configparser reads what we write, values with "=" and ";" and all encodings included.
TEST_F(IniFileOnDisk, OutsideReaderReadsTheWrittenFile)
{
    TMemIniFile ini;
    ini.WriteString("GENERAL", "TITLE", "Legend: a=b; c");
    ini.WriteString("GENERAL", "EMPTY", "");
    ini.WriteString("Größe", "Wert", "\xE2\x82\xAC 5");
    // Pairs each encoding with the Python codec that reads it. utf-8-sig strips the mark, utf-16
    // takes the byte order from the mark, and Ansi output is plain UTF-8 without one.
    const struct {
        TIniEncoding encoding;
        const char* python;
    } cases[] = {{TIniEncoding::Utf8, "utf-8-sig"}, {TIniEncoding::Utf16LE, "utf-16"},
                 {TIniEncoding::Utf16BE, "utf-16"}, {TIniEncoding::Ansi, "utf-8"}};
    for (const auto& c : cases) {
        ini.SetEncoding(c.encoding);
        const std::string file = dir_ + "/out.ini";
        TMemoryStream(ini.ToBytes()).SaveToFile(file);
        const std::string script = dir_ + "/read.py";
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before Python starts. Setting optionxform to str keeps the case of the keys, which
        // configparser would otherwise lower.
        std::ofstream(script) << "import configparser, sys\n"
                                 "p = configparser.ConfigParser(interpolation=None, delimiters=('=',), strict=True)\n"
                                 "p.optionxform = str\n"
                                 "p.read(sys.argv[1], encoding=sys.argv[2])\n"
                                 "for s in p.sections():\n"
                                 "    for k, v in p.items(s):\n"
                                 "        sys.stdout.buffer.write(('%s|%s|%s\\n' % (s, k, v)).encode('utf-8'))\n";
        FILE* pipe = popen((std::string(VN_PYTHON3) + " '" + script + "' '" + file + "' " + c.python).c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string out;
        char buf[256];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
        // The output has been read to its end before this, so Python can finish; a status other
        // than 0 means that it failed.
        EXPECT_EQ(pclose(pipe), 0);
        EXPECT_EQ(out, "GENERAL|TITLE|Legend: a=b; c\nGENERAL|EMPTY|\nGröße|Wert|\xE2\x82\xAC 5\n") << c.python;
    }
}

} // namespace
