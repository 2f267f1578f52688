// The legacy datasheet converter: the written file against a golden one and as the datasheet
// loader, Python's csv module and xmllint read it; the encodings; the header and row checks.

#include "converters/Zap_ATD_To_VnDat.h"
#include "tests/converters/Converter_Test_Support.h"
#include "tests/datasheet/Datasheet_Env.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace {

const std::string Data = std::string(VN_TEST_DATA_DIR) + "/converters/";

struct TConverted {
    bool Ok = false;
    std::vector<std::string> Messages;
};

TConverted Convert(const TempFolder& tmp, const std::string& bytes, int code_page = 0, const std::string& name = "in.atd")
{
    Write_Bytes(tmp.file(name), bytes);
    TZap_Conversion_Result r;
    TConverted c;
    c.Ok = Convert_ATD_To_VnDat(tmp.file(name), tmp.file("out.VnDat"), &r, code_page);
    for (int i = 0; i < r.Message_Count(); ++i) c.Messages.push_back(TZap_Conversion_Result::Labelled(r.Get_Message(i)));
    EXPECT_EQ(c.Ok, r.Success());
    return c;
}

std::string Columns(int n)
{
    std::string h = "<HEADER>";
    for (int i = 0; i < n; ++i) h += "<COLUMN><TITLE>C" + std::to_string(i + 1) + "</TITLE></COLUMN>";
    return h + "</HEADER>";
}

// The ROWDATA text of a written file.
std::string Row_Data(const std::string& file)
{
    const std::string text = Read_Bytes(file);
    const std::size_t a = text.find("<ROWDATA>"), b = text.find("</ROWDATA>");
    if (a == std::string::npos || b == std::string::npos) return text.find("<ROWDATA />") != std::string::npos ? "" : "?";
    return text.substr(a + 9, b - a - 9);
}

std::string Utf16_Le(const std::string& ascii)
{
    std::string out = "\xFF\xFE";
    for (char c : ascii) out += std::string{c, '\0'};
    return out;
}

}  // namespace

class AtdConverter : public Datasheet_Env {};

TEST_F(AtdConverter, TheConvertedSheetIsTheGoldenFileAndLoadsWithUseFirst)
{
    // The regional defaults come from the user's locale: German here.
    const TRun run = Run_Converter("AtdUpgrader", {Data + "sites.atd", tmp.file("sites.VnDat")}, tmp.dir(),
                                   {{"LC_ALL", "de_DE.UTF-8"}});
    ASSERT_EQ(run.Exit, 0) << run.Out;
    EXPECT_EQ(run.Lines(), (std::vector<std::string>{
                               "Warning: Legacy Description column converted to Text.",
                               "Info: Converted 5 columns and 4 rows to " + tmp.file("sites.VnDat"),
                               "Info: Missing metadata initialized using Vantrel standard coordinate defaults and "
                               "current Windows number/date settings."}));
    EXPECT_EQ(Read_Bytes(tmp.file("sites.VnDat")), Read_Bytes(Data + "sites.VnDat"));
    std::string message;
    EXPECT_EQ(Run_Tool("xmllint", {"--noout", tmp.file("sites.VnDat")}, message), 0) << message;

    TSuperGrid g(Datasheet_Personality);
    ASSERT_TRUE(g.XML_Load(tmp.file("sites.VnDat")));
    EXPECT_EQ(g.Cells(1, 0), "Use");
    EXPECT_EQ(g.ColType[1], ctSTATUS);
    const std::vector<std::string> titles = {"Easting", "Colour", "Remark", "Owner", "Depth"};
    const std::vector<int> types = {ctXY, ctCOLOR, ctTEXT, ctTEXT, ctZVALUE};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(g.Cells(c + 2, 0), titles[static_cast<std::size_t>(c)]);
        EXPECT_EQ(g.ColType[static_cast<std::size_t>(c + 2)], types[static_cast<std::size_t>(c)]);
    }
    EXPECT_EQ(g.Unitz.UTM_Zone, 15);
    EXPECT_EQ(g.Unitz.SPC_Zone, 502);
    EXPECT_EQ(g.DecimalSeparator(), ".");
    EXPECT_EQ(g.DateFormat(), "dd.MM.yyyy");
    EXPECT_EQ(g.Notes, "Survey of 1998\r\n  caf\xC3\xA9 & costs in \xE2\x82\xAC  ");
    const std::vector<std::vector<std::string>> rows = {
        {"1", "1000.5", "red", "said \"hi\"", "plain", "12"},
        {"1", "2000", "blue", "tab\tinside", "", ""},
        {"1", "", "", "", "", ""},
        {"1", "3000", "multi\r\nline", "\xC3\xA9t\xC3\xA9", "", "-4.5"},
    };
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            EXPECT_EQ(g.Cells(static_cast<int>(c) + 1, g.FixedRows() + static_cast<int>(r)), rows[r][c]) << r << "," << c;

    // Python's csv module reads the row text the same way (its XML reader turns CR LF into LF).
    const std::string script =
        "import csv, io, json, sys, xml.etree.ElementTree as ET\n"
        "rows = ET.parse(sys.argv[1]).getroot().find('ROWDATA').text\n"
        "print(json.dumps(list(csv.reader(io.StringIO(rows), delimiter='\\t'))))\n";
    const QJsonArray python = QJsonDocument::fromJson(QByteArray::fromStdString(Run_Python(script, {tmp.file("sites.VnDat")}))).array();
    ASSERT_EQ(python.size(), static_cast<qsizetype>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<std::string> theirs;
        for (const QJsonValue& v : python[static_cast<qsizetype>(r)].toArray()) theirs.push_back(v.toString().toStdString());
        std::vector<std::string> ours = rows[r];
        for (std::string& f : ours)
            if (const std::size_t p = f.find("\r\n"); p != std::string::npos) f.replace(p, 2, "\n");
        EXPECT_EQ(theirs, ours) << r;
    }
}

TEST_F(AtdConverter, RowsFollowTheHeaderAsTheLegacyFilesHaveThem)
{
    struct Case {
        std::string after_header;
        std::string rowdata;
        int rows;
    };
    const std::vector<Case> cases = {
        {"", "", 0},
        {"\r\n", "", 0},
        {"\r\n\r\n", "1\t\"\"\t\"\"\r\n", 1},
        {"\n\n", "1\t\"\"\t\"\"\r\n", 1},
        {"\ra\tb", "1\t\"a\"\t\"b\"\r\n", 1},
        {"\r\nonly", "1\t\"only\"\t\"\"\r\n", 1},
        {"\r\n\"q\"\"\"\t x \r\n", "1\t\"q\"\"\"\t\" x \"\r\n", 1},
        {"\r\na\"b\tc\r\n", "1\t\"a\"\"b\"\t\"c\"\r\n", 1},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const TConverted r = Convert(folder, Columns(2) + c.after_header);
        ASSERT_TRUE(r.Ok) << c.after_header << "\n" << (r.Messages.empty() ? "" : r.Messages.back());
        EXPECT_EQ(r.Messages.at(0), "Info: Converted 2 columns and " + std::to_string(c.rows) + " rows to " + folder.file("out.VnDat"));
        EXPECT_EQ(Row_Data(folder.file("out.VnDat")), c.rowdata) << c.after_header;
    }
}

TEST_F(AtdConverter, ColumnTypesMapToTheCurrentOnes)
{
    struct Case {
        std::string legacy, current;
        bool warned;
    };
    const std::vector<Case> cases = {
        {"<TYPE>d</TYPE>", "TEXT", true},     {"<TYPE>D</TYPE>", "TEXT", true},       {"<TYPE> c </TYPE>", "COLOR", false},
        {"<TYPE>ZVALUE</TYPE>", "ZVALUE", false}, {"<TYPE>picklist</TYPE>", "PICKLIST", false},
        {"<TYPE></TYPE>", "TEXT", false},     {"", "TEXT", false},                    {"<TYPE>A</TYPE>", "DATE", false},
        {"<TYPE>b</TYPE>", "BOOLEAN", false}, {"<TYPE>R</TYPE>", "RASTERSYM", false}, {"<TYPE>X</TYPE>", "XYZTABLE", false},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const TConverted r = Convert(folder, "<HEADER><COLUMN><TITLE>T</TITLE>" + c.legacy + "</COLUMN></HEADER>");
        ASSERT_TRUE(r.Ok) << c.legacy;
        EXPECT_EQ(r.Messages.at(0) == "Warning: Legacy Description column converted to Text.", c.warned) << c.legacy;
        const std::string out = Read_Bytes(folder.file("out.VnDat"));
        EXPECT_NE(out.find("<TITLE>T</TITLE>\n        <TYPE>" + c.current + "</TYPE>"), std::string::npos) << c.legacy << "\n" << out;
    }
    TempFolder folder;
    const TConverted n = Convert(folder, "<HEADER><COLUMN><TYPE>d</TYPE></COLUMN><COLUMN><TYPE> n </TYPE></COLUMN></HEADER>");
    EXPECT_EQ(n.Messages, (std::vector<std::string>{"Warning: Legacy Description column converted to Text.",
                                                     "Error: Unsupported ATD column type: n"}));
}

TEST_F(AtdConverter, BadFilesFailWithTheirReason)
{
    struct Case {
        std::string bytes, error;
    };
    const std::string reader = "Error: TkqrCSVStringReader: \r";
    const std::vector<Case> cases = {
        {Columns(1) + "x", "Error: ATD data must start on a new line after HEADER."},
        {"<HEADER><COLUMN/>", "Error: ATD closing HEADER was not found."},
        {std::string("<HEADER><COLUMN/></HEADER>\r\na\0b", 30), "Error: ATD contains an embedded NUL character."},
        {"<!DOCTYPE HEADER><HEADER><COLUMN/></HEADER>", "Error: ATD document type/entity declarations are unsupported."},
        {"<HEADER><!entity x 'y'><COLUMN/></HEADER>", "Error: ATD document type/entity declarations are unsupported."},
        {"<HEADER><COLUMN></HEADER>", "Error: Malformed ATD XML header."},
        {"<HEADER><NOTES>n</NOTES></HEADER>", "Error: ATD header contains no columns."},
        {"<HEADER><COLUMN/><column/></HEADER>", "Error: Unexpected ATD header element: column"},
        {Columns(2) + "\r\na\tb\tc\r\n", reader + "Wrong number of fields.\rRecord #: 1; Field #: 3 (both start from 1)"},
        {Columns(2) + "\r\n\"a\"b\r\n", reader + "Wrong format of field value.\rRecord #: 1; Field #: 1 (both start from 1)"},
        {Columns(2) + "\r\nx\r\n\"open", reader + "Wrong format of field value.\rRecord #: 2; Field #: 1 (both start from 1)"},
        {Columns(2) + "\r\na\x01\r\n",
         reader + "Invalid character (HexCode = 00000001). Input file is invalid.\rRecord #: 1; Field #: 1 (both start from 1)"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const TConverted r = Convert(folder, c.bytes);
        EXPECT_FALSE(r.Ok);
        EXPECT_EQ(r.Messages, std::vector<std::string>{c.error});
        EXPECT_EQ(folder.names(), std::vector<std::string>{"in.atd"}) << c.error;
    }
    TempFolder folder;
    TZap_Conversion_Result r;
    EXPECT_FALSE(Convert_ATD_To_VnDat(folder.file("none.atd"), folder.file("out.VnDat"), &r, 0));
    EXPECT_EQ(r.Get_Message(0).Text, "No such file or directory: " + folder.file("none.atd"));
    EXPECT_FALSE(Convert_ATD_To_VnDat(" ", folder.file("out.VnDat"), nullptr, 0));
    TZap_Conversion_Result blank;
    EXPECT_FALSE(Convert_ATD_To_VnDat("in.atd", " ", &blank, 0));
    EXPECT_EQ(blank.Get_Message(0).Text, "Input and output filenames are required.");
    const TConverted unknown = Convert(folder, Columns(1), 99999);
    EXPECT_EQ(unknown.Messages, std::vector<std::string>{"Error: Unable to use code page 99999: Invalid argument"});
}

TEST_F(AtdConverter, EncodingsFollowTheByteOrderMarkElseTheCodePage)
{
    const std::string text = "<HEADER><COLUMN><TITLE>T</TITLE></COLUMN></HEADER>\r\nx\r\n";
    struct Case {
        std::string bytes;
        int code_page;
        std::string value;
    };
    const std::vector<Case> cases = {
        {Columns(1) + "\r\n\xE9\x80\x81\r\n", 0, "\xC3\xA9\xE2\x82\xAC\xC2\x81"},       // Windows ANSI
        {Columns(1) + "\r\n\xC0\xFF\r\n", 1251, "\xD0\x90\xD1\x8F"},                   // Cyrillic
        {Columns(1) + "\r\n\xC3\xA9\r\n", 65001, "\xC3\xA9"},                          // UTF-8 by number
        {"\xEF\xBB\xBF" + Columns(1) + "\r\n\xC3\xA9\r\n", 1251, "\xC3\xA9"},          // the mark wins
    };
    for (const Case& c : cases) {
        TempFolder folder;
        ASSERT_TRUE(Convert(folder, c.bytes, c.code_page).Ok) << c.code_page;
        EXPECT_EQ(Row_Data(folder.file("out.VnDat")), "1\t\"" + c.value + "\"\r\n") << c.code_page;
    }
    // UTF-16 with its mark gives the same file whatever code page is named.
    TempFolder plain;
    ASSERT_TRUE(Convert(plain, text).Ok);
    for (int code_page : {0, 1251, 932, 65001}) {
        TempFolder folder;
        ASSERT_TRUE(Convert(folder, Utf16_Le(text), code_page).Ok) << code_page;
        EXPECT_EQ(Read_Bytes(folder.file("out.VnDat")), Read_Bytes(plain.file("out.VnDat"))) << code_page;
    }
    TempFolder bad;
    const TConverted invalid = Convert(bad, "\xEF\xBB\xBF" + Columns(1) + "\r\n\xFF\r\n");
    ASSERT_EQ(invalid.Messages.size(), 1u);
    EXPECT_EQ(invalid.Messages[0], "Error: The text of " + bad.file("in.atd") + " is not valid UTF-8 at byte 56.");
}
