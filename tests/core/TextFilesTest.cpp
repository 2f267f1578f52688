#include "core/Atomic_Output.h"
#include "core/Text_Files.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <cerrno>

namespace {

std::vector<std::string> Texts(const TZap_Conversion_Result& r)
{
    std::vector<std::string> out;
    for (int i = 0; i < r.Message_Count(); ++i) out.push_back(TZap_Conversion_Result::Labelled(r.Get_Message(i)));
    return out;
}

TFormatSettings Format(const std::string& dec, const std::string& group)
{
    TFormatSettings f;
    f.DecimalSeparator = dec;
    f.ThousandSeparator = group;
    return f;
}

// The user's format for one test.
class UserFormat {
public:
    explicit UserFormat(const TFormatSettings& f) : old_(User_Format) { Set_User_Format(f); }
    ~UserFormat() { Set_User_Format(old_); }

private:
    TFormatSettings old_;
};

}  // namespace

TEST(LenientNumbers, GroupSeparatorsBeforeTheDecimalAreDropped)
{
    struct Case {
        std::string text;
        TFormatSettings format;
        bool ok;
        double value;
    };
    const std::vector<Case> cases = {
        {"1,234.5", Format(".", ","), true, 1234.5},
        {"1.234,5", Format(".", ","), false, 0},  // the comma stands after the last point: no second try
        {"1.234,5", Format(",", "."), true, 1234.5},
        {" 2.5 ", Format(".", ","), true, 2.5},
        {"1 234 567", Format(".", " "), true, 1234567},
        {"12,5", Format(",", ""), true, 12.5},
        {"abc", Format(".", ","), false, 0},
    };
    for (const Case& c : cases) {
        double v = -1;
        EXPECT_EQ(Try_Str_To_Float_Lenient(c.text, v, c.format), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
    EXPECT_EQ(Remove_Group_Separators("1,234,5.6,7", ",", "."), "12345.6,7");
    EXPECT_EQ(Remove_Group_Separators("1,2", ",", ","), "1,2");

    for (const auto& [text, value] : std::vector<std::pair<std::string, int>>{{"1 024", 1024}, {"12'000", 12000}, {"1,000", 1000}}) {
        int v = 0;
        EXPECT_TRUE(Try_Str_To_Int_Lenient(text, v)) << text;
        EXPECT_EQ(v, value);
    }
    int i = 0;
    EXPECT_FALSE(Try_Str_To_Int_Lenient("12.5", i));
    EXPECT_EQ(Str_To_Int_Or("", 7), 7);
    UserFormat user(Format(",", "."));
    EXPECT_DOUBLE_EQ(Str_To_Float_Or("1.234,5", -1), 1234.5);
    EXPECT_DOUBLE_EQ(Str_To_Float_Or("x", -1), -1);
}

TEST(TextFiles, ListsRoundTripWithEveryLineEndAndByteOrderMark)
{
    TempFolder tmp;
    TZap_Conversion_Result r;
    const std::string f = tmp.file("lines.txt");
    const TText_Lines lines = {"first", "", "tr\xC3\xA8s", "last"};
    EXPECT_TRUE(Save_Text_List(f, &lines, &r));
    EXPECT_EQ(Read_Bytes(f), "first\r\n\r\ntr\xC3\xA8s\r\nlast\r\n");

    TText_Lines back;
    Write_Bytes(f, "a\rb\nc\r\n\r\nd");
    EXPECT_TRUE(Load_Text_List(f, &back, &r));
    EXPECT_EQ(back, (TText_Lines{"a", "b", "c", "", "d"}));

    EXPECT_TRUE(Save_Text_List_Encoded(f, &lines, QStringConverter::Utf16LE, &r));
    EXPECT_EQ(Read_Bytes(f).substr(0, 4), std::string("\xFF\xFE" "f\0", 4));
    EXPECT_TRUE(Load_Text_List(f, &back, &r));
    EXPECT_EQ(back, lines);

    EXPECT_TRUE(Save_Text_String(f, "x\ny", std::nullopt, &r));
    std::string text;
    EXPECT_TRUE(Load_Text_String(f, text, true, &r));
    EXPECT_EQ(text, "x\r\ny\r\n");
    EXPECT_TRUE(Load_Text_String(f, text, false, &r));
    EXPECT_EQ(text, "xy");
    EXPECT_FALSE(Load_Text_List(tmp.file("none"), &back, &r));
    EXPECT_FALSE(Save_Text_List(f, nullptr, &r));
    const std::vector<std::string> t = Texts(r);
    ASSERT_EQ(t.size(), 9u);
    EXPECT_EQ(t[0], "Info: Wrote 4 text lines to " + f + ".");
    EXPECT_EQ(t[1], "Info: Loaded 5 text lines from " + f + ".");
    EXPECT_EQ(t[4], "Info: Wrote 3 text characters to " + f + ".");
    EXPECT_EQ(t[7], "Error: Input file does not exist: " + tmp.file("none"));
    EXPECT_EQ(t[8], "Error: Text line list is not assigned.");
}

// The reader takes the file in blocks of 64 KiB: line ends, characters and surrogate pairs cut
// by a block's end must come out whole.
TEST(TextFiles, LinesCutByTheReadersBlocksComeOutWhole)
{
    TempFolder tmp;
    TZap_Conversion_Result r;
    const std::string f = tmp.file("long.txt");
    TText_Lines back;
    const std::string a(65535, 'a');
    Write_Bytes(f, a + "\r\nb\r");
    EXPECT_TRUE(Load_Text_List(f, &back, &r));
    EXPECT_EQ(back, (TText_Lines{a, "b"}));

    const std::string wide(70000, 'w');
    Write_Bytes(f, std::string(65535, 'c') + "\xC3\xA8\n" + wide + "\nlast");
    EXPECT_TRUE(Load_Text_List(f, &back, &r));
    EXPECT_EQ(back, (TText_Lines{std::string(65535, 'c') + "\xC3\xA8", wide, "last"}));

    // UTF-16LE: the mark, 32766 units, then U+1F600 whose high half ends the first block.
    std::string utf16("\xFF\xFE", 2);
    for (int i = 0; i < 32766; ++i) utf16 += std::string("d\0", 2);
    utf16 += std::string("\x3D\xD8\x00\xDE\r\0\n\0e\0", 10);
    Write_Bytes(f, utf16);
    EXPECT_TRUE(Load_Text_List(f, &back, &r));
    EXPECT_EQ(back, (TText_Lines{std::string(32766, 'd') + "\xF0\x9F\x98\x80", "e"}));
}

TEST(TextFiles, FailedSaveKeepsTheOldFile)
{
    TempFolder tmp;
    const std::string f = tmp.file("keep.txt");
    Write_Bytes(f, "old\r\n");
    TAtomic_Write_Hooks h;
    h.Sync = [](int) { return EIO; };
    Set_Atomic_Write_Hooks(h);
    TZap_Conversion_Result r;
    const TText_Lines lines = {"new"};
    EXPECT_FALSE(Save_Text_List(f, &lines, &r));
    Set_Atomic_Write_Hooks({});
    EXPECT_FALSE(r.Success());
    EXPECT_EQ(Read_Bytes(f), "old\r\n");
    EXPECT_EQ(tmp.names(), (std::vector<std::string>{"keep.txt"}));
    ASSERT_EQ(r.Message_Count(), 1);
    EXPECT_NE(r.Get_Message(0).Text.find("Input/output error"), std::string::npos) << r.Get_Message(0).Text;
}

TEST(TextFiles, AppendHeadAndLineByLine)
{
    TempFolder tmp;
    const std::string f = tmp.file("log.txt");
    TZap_Conversion_Result r;
    EXPECT_TRUE(Append_Text_Lines(f, "", true, &r));
    EXPECT_FALSE(std::filesystem::exists(f));
    EXPECT_EQ(r.Message_Count(), 0);
    EXPECT_TRUE(Append_Text_Lines(f, "one\ntwo", true, &r));
    EXPECT_TRUE(Append_Text_Lines(f, "three\r\n", false, &r));
    EXPECT_EQ(Read_Bytes(f), "one\r\ntwo\r\n\r\nthree\r\n");
    EXPECT_EQ(Texts(r).at(0), "Info: Appended 2 text lines to " + f + ".");

    TText_Lines head;
    EXPECT_TRUE(Load_Text_Head(f, &head, 5, &r));
    EXPECT_EQ(head.size(), 4u);
    EXPECT_TRUE(Load_Text_Head(f, &head, 2, &r));
    EXPECT_EQ(head, (TText_Lines{"one", "two"}));
    EXPECT_FALSE(Load_Text_Head(f, &head, 0, &r));

    std::vector<std::pair<std::string, int>> seen;
    EXPECT_TRUE(Read_Text_Lines(f, [&](const std::string& line, int n, bool& carryOn) {
        seen.emplace_back(line, n);
        carryOn = n < 3;
    }, &r));
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"one", 1}, {"two", 2}, {"", 3}}));
    EXPECT_EQ(Texts(r).back(), "Info: Read 3 text lines from " + f + ".");

    EXPECT_TRUE(Clear_Text_File(f, &r));
    EXPECT_EQ(Read_Bytes(f), "");
}

TEST(TextFiles, TabReportAndReplacements)
{
    TempFolder tmp;
    const std::string f = tmp.file("in.txt");
    Write_Bytes(f, "a\tb\tc\nplain\n\tx\n");
    TMemoryStream out("previous contents");
    TZap_Conversion_Result r;
    EXPECT_TRUE(Write_Text_Scan_Report(f, &out, &r));
    EXPECT_EQ(out.ToString(), "Text File Scan Report\r\nInput File: " + f +
                                  "\r\nLine Count: 3\r\n\r\nTab Characters By Line\r\nLine 1: 2\r\nLine 3: 1\r\n\r\n"
                                  "Total Tab Characters: 3\r\n");
    EXPECT_EQ(Texts(r).back(), "Info: Scanned 3 text lines and found 3 tab characters.");

    Write_Bytes(f, "Depth DEPTH depth\nfeet\n");
    EXPECT_TRUE(Apply_Replacement_Pairs(f, &out, {"depth", "feet"}, {"Z"}, &r));
    EXPECT_EQ(out.ToString(), "Z Z Z\r\nfeet\r\n");
    EXPECT_EQ(out.Position(), 0);
    EXPECT_EQ(Texts(r).back(), "Info: Applied 1 replacement pairs to " + f + ".");
    EXPECT_EQ(Read_Bytes(f), "Depth DEPTH depth\nfeet\n");

    Write_Bytes(f, "plain\n");
    EXPECT_TRUE(Write_Text_Scan_Report(f, &out, &r));
    EXPECT_NE(out.ToString().find("Tab Characters By Line\r\nNone\r\n"), std::string::npos);
    EXPECT_FALSE(Write_Text_Scan_Report(f, nullptr, &r));
}

TEST(NumericText, ValuesOnePerLine)
{
    UserFormat user(Format(".", ","));
    TempFolder tmp;
    const std::string f = tmp.file("v.txt");
    double v = 0;
    EXPECT_TRUE(Parse_Leading_Number("  12.5 m", v));
    EXPECT_DOUBLE_EQ(v, 12.5);
    EXPECT_FALSE(Parse_Leading_Number("   ", v));
    EXPECT_EQ(First_Text_Token(" 3\tx"), "3");

    TZap_Conversion_Result r;
    std::vector<double> values{9};
    Write_Bytes(f, "1\n\nabc\n");
    EXPECT_FALSE(Load_Numeric_Text(f, values, 0, &r));
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(Texts(r).back(), "Error: Invalid numeric value on line 3: abc");
    Write_Bytes(f, "1,000.5 ft\n\n-2e3\n");
    EXPECT_FALSE(Load_Numeric_Text(f, values, 3, &r));
    EXPECT_EQ(Texts(r).back(), "Error: Numeric text file must contain at least 3 values: " + f);
    EXPECT_TRUE(Load_Numeric_Text(f, values, 2, &r));
    EXPECT_EQ(values, (std::vector<double>{1000.5, -2000}));
    EXPECT_TRUE(r.Success());

    EXPECT_FALSE(Save_Labelled_Numeric_Text(f, {1, 2, 3}, {"a", "b", "c"}, {"0.0", "0.00"}, &r));
    EXPECT_EQ(Texts(r).back(), "Error: Numeric format count must be zero, one, or match value count.");
    EXPECT_FALSE(Save_Labelled_Numeric_Text(f, {1, 2}, {"a"}, {}, &r));
    EXPECT_EQ(Texts(r).back(), "Error: Numeric labels count does not match value count.");
    EXPECT_TRUE(Save_Labelled_Numeric_Text(f, {0.5, 2}, {"top", ""}, {}, &r));
    EXPECT_EQ(Read_Bytes(f), "0.5 top\r\n2\r\n");
    EXPECT_TRUE(Save_Numeric_Text(f, {1.25, -3}, "0.00", &r));
    EXPECT_EQ(Read_Bytes(f), "1.25\r\n-3.00\r\n");
}

TEST(XmlFiles, ParseErrorsFailAndSavedFilesAreWellFormed)
{
    TempFolder tmp;
    const std::string bad = tmp.file("bad.xml"), good = tmp.file("good.xml");
    Write_Bytes(bad, "<root><a></root>");
    pugi::xml_document doc;
    TZap_Conversion_Result r;
    r.SetSuccess(true);
    EXPECT_FALSE(Load_Xml_Document_Logged(bad, &doc, &r));
    EXPECT_FALSE(r.Success());
    EXPECT_EQ(Texts(r).back().rfind("Error: XML parse error: ", 0), 0u) << Texts(r).back();
    EXPECT_NE(Texts(r).back().find("\r\n" + bad), std::string::npos);
    EXPECT_FALSE(Load_Xml_Document_Logged(tmp.file("none.xml"), &doc, &r));
    EXPECT_FALSE(Load_Xml_Document_Logged(bad, nullptr, &r));

    doc.reset();
    pugi::xml_node root = doc.append_child("Dictionary");
    root.append_attribute("Version") = "2 & \"3\"";
    root.append_child("Table").text() = "Collars <main>";
    EXPECT_TRUE(Save_Xml_Document_Logged(&doc, good, &r));
    EXPECT_FALSE(Save_Xml_Document_Logged(&doc, tmp.file("no/x.xml"), &r));
    QProcess lint;
    lint.start("xmllint", {"--noout", QString::fromStdString(good)});
    ASSERT_TRUE(lint.waitForFinished(30000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();

    pugi::xml_document back;
    EXPECT_TRUE(Load_Xml_Document_Logged(good, &back, &r));
    EXPECT_TRUE(r.Success());
    EXPECT_STREQ(back.child("Dictionary").child_value("Table"), "Collars <main>");
    const std::vector<std::string> t = Texts(r);
    EXPECT_EQ(t[t.size() - 3], "Info: Saved XML file: " + good);
    EXPECT_EQ(t.back(), "Info: Loaded XML file: " + good);
}
