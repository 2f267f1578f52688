#include "core/Conversions.h"
#include "core/DbfFile.h"
#include "core/TextHelpers.h"

#include "TempFolder.h"
#include "UserLocale.h"
#include "tests/common/Outside_Tools.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

std::uint16_t U16(const std::string& b, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

std::uint32_t U32(const std::string& b, std::size_t at) { return U16(b, at) | std::uint32_t{U16(b, at + 2)} << 16; }

void Put_U16(std::string& b, std::size_t at, std::uint16_t v)
{
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8);
}

void Put_U32(std::string& b, std::size_t at, std::uint32_t v)
{
    Put_U16(b, at, static_cast<std::uint16_t>(v & 0xFFFF));
    Put_U16(b, at + 2, static_cast<std::uint16_t>(v >> 16));
}

// The table of the four field kinds: C 5, N 10.2, D, L.
void Define_Four(TDbfWriter& w)
{
    w.AddFieldDef("NAME", 'C', 5, 0);
    w.AddFieldDef("VALUE", 'N', 10, 2);
    w.AddFieldDef("WHEN", 'D', 0, 0);
    w.AddFieldDef("FLAG", 'L', 0, 0);
}

struct TProgram {
    int exitCode = -1;
    std::string out, err;
};

TProgram Run_Program(const QString& program, const QStringList& arguments)
{
    TProgram r;
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForStarted(10000)) return r;
    p.waitForFinished(60000);
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

std::string Dbf_Of_Three(const TempFolder& tmp)
{
    TDbfWriter w;
    w.AddFieldDef("ID", 'N', 4, 0);
    w.AddFieldDef("NAME", 'C', 8, 0);
    for (int i = 1; i <= 3; ++i) {
        w.Insert();
        w.AddValue(0, TVariant(i * 10));
        w.AddValue("name", "row" + std::to_string(i));
        w.Post();
    }
    const std::string file = tmp.file("three.dbf");
    w.Save(file);
    return file;
}

}  // namespace

TEST(DbfWriter, TheRecordOfFourKindsAndTheEmptyTableAreByteExact)
{
    TempFolder tmp;
    TDbfWriter w;
    Define_Four(w);
    w.Insert();
    w.AddValue("NAME", "abcdefg");
    w.AddValue(1, TVariant(12.5));
    w.AddValue(2, TVariant::DateTime(Encode_Date(2024, 3, 1)));
    w.AddValue(3, TVariant(true));
    w.Post();
    w.Save(tmp.file("four.dbf"));
    EXPECT_EQ(Read_Bytes(tmp.file("four.cpg")), "UTF-8") << "the header cannot name UTF-8; the .cpg beside it does";
    const std::string b = Read_Bytes(tmp.file("four.dbf"));
    EXPECT_EQ(w.Header.RecordSize, 25);
    EXPECT_EQ(w.Header.HeaderSize, 161);
    ASSERT_EQ(b.size(), 161u + 25u + 1u);
    EXPECT_EQ(b[0], 3);
    EXPECT_EQ(U32(b, 4), 1u);
    EXPECT_EQ(U16(b, 8), 161);
    EXPECT_EQ(U16(b, 10), 25);
    EXPECT_EQ(b.substr(12, 20), std::string(20, '\0'));
    EXPECT_EQ(b.substr(32, 11), std::string("NAME\0\0\0\0\0\0\0", 11));
    EXPECT_EQ(b[43], 'C');
    EXPECT_EQ(U32(b, 44), 0u) << "no data address in the file";
    EXPECT_EQ(b[48], 5);
    EXPECT_EQ(b[64 + 11], 'N');
    EXPECT_EQ(b[64 + 16], 10);
    EXPECT_EQ(b[64 + 17], 2);
    EXPECT_EQ(b[96 + 16], 8);
    EXPECT_EQ(b[128 + 16], 1);
    EXPECT_EQ(b[160], '\x0D');
    EXPECT_EQ(b.substr(161, 25), " abcde     12.5020240301T");
    EXPECT_EQ(b.back(), '\x1A');

    TDbfWriter empty;
    Define_Four(empty);
    empty.Save(tmp.file("empty.dbf"));
    const std::string e = Read_Bytes(tmp.file("empty.dbf"));
    ASSERT_EQ(e.size(), 32u + 4u * 32u + 1u + 1u);
    EXPECT_EQ(U32(e, 4), 0u);
    EXPECT_EQ(e.substr(160), "\x0D\x1A");
    EXPECT_EQ(e.substr(0, 160), b.substr(0, 4) + std::string(4, '\0') + b.substr(8, 152)) << "only the count differs";
}

TEST(DbfWriter, FieldRulesNumbersAndRefusals)
{
    TDbfWriter w;
    EXPECT_EQ(w.AddFieldDef("ABCDEFGHIJKL", 'C', 300, 3), 1);
    EXPECT_EQ(w.Fields[0].Name(), "ABCDEFGHIJK") << "a name of 12 characters keeps its first 11";
    EXPECT_EQ(w.Fields[0].FieldLen, 254);
    EXPECT_EQ(w.Fields[0].FieldDec, 0);
    try {
        w.AddFieldDef("BAD", 'X', 5, 0);
        ADD_FAILURE() << "X is no field type";
    } catch (const EDbfError& e) {
        EXPECT_STREQ(e.what(), "\"X\" is not a valid dBase III field type.");
    }
    EXPECT_EQ(w.FieldCount, 1) << "the bad field was not added";
    w.AddFieldDef("N0", 'N', 10, 0);
    w.AddFieldDef("F3", 'F', 30, 3);
    w.AddFieldDef("MEMO", 'M', 4, 0);
    EXPECT_EQ(w.Fields[2].FieldLen, 20);
    EXPECT_EQ(w.Fields[3].FieldLen, 10);
    EXPECT_EQ(w.FieldPos, (std::vector<std::int32_t>{1, 255, 265, 285}));
    EXPECT_EQ(w.IndexByName("f3"), 2);
    EXPECT_THROW(w.IndexByName("NONE"), EDbfError);

    const auto field = [&](int i) {
        const std::string all(reinterpret_cast<const char*>(w.Memory()) + w.Size() - w.Header.RecordSize, w.Header.RecordSize);
        return all.substr(static_cast<std::size_t>(w.FieldPos[static_cast<std::size_t>(i)]), w.Fields[static_cast<std::size_t>(i)].FieldLen);
    };
    struct Case {
        int index;
        TVariant value;
        const char* bytes;
    };
    const Case cases[] = {
        {1, TVariant(-5), "       -5 "},    {1, TVariant(42), "        42"},       {1, TVariant(-7.9), "     -7.9 "},
        {1, TVariant("1234567890123"), "1234567890"}, {2, TVariant(-1.25), "             -1.250 "},
        {2, TVariant(3), "               3.000"},       {3, TVariant(1), "          "},
    };
    for (const Case& c : cases) {
        w.Insert();
        w.AddValue(c.index, c.value);
        w.Post();
        EXPECT_EQ(field(c.index), c.bytes) << c.value.AsString();
    }
    w.Insert();
    w.WriteNumber(1, -12.9);
    w.Post();
    EXPECT_EQ(field(1), "      -12 ") << "the double's integer part, truncated";
    EXPECT_THROW(w.AddFieldDef("LATE", 'C', 1, 0), EDbfError) << "fields come before the first record";
}

TEST(DbfReader, NavigationConversionsAndErrors)
{
    TempFolder tmp;
    User_Locale en(QLocale(QLocale::English, QLocale::UnitedStates));
    TDbfReader r;
    r.SetFilename(Dbf_Of_Three(tmp));
    r.Open();
    EXPECT_EQ(r.RecordCount(), 3u);
    EXPECT_EQ(r.FieldCount, 2);
    EXPECT_EQ(r.Fields[1].FieldTypeDesc(), "Character");
    EXPECT_EQ(r.Fields[1].DataAddr, 5u);
    std::vector<std::string> seen;
    for (r.First(); !r.Eof(); r.Next()) {
        std::string v;
        EXPECT_TRUE(r.GetField("name", v));
        seen.push_back(r.AsString(0) + ":" + v);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"10:row1", "20:row2", "30:row3"}));
    r.Last();
    r.Prior();
    EXPECT_EQ(r.RecNo(), 2u);
    EXPECT_FALSE(r.Deleted());
    EXPECT_THROW(r.Go(4), EDbfError);
    EXPECT_THROW(r.AsString(2), EDbfError);
    std::string v = "kept?";
    EXPECT_THROW(r.GetField("NOPE", v), EDbfError);
    EXPECT_EQ(v, "");
    r.SetFilename(tmp.file("THREE.DBF").substr(0, tmp.dir().size()) + "three.dbf");
    EXPECT_TRUE(r.IsOpen()) << "the same name, any case, keeps the file open";
    r.SetFilename(tmp.file("other.dbf"));
    EXPECT_FALSE(r.IsOpen());
    try {
        r.Open();
        ADD_FAILURE();
    } catch (const EDbfError& e) {
        EXPECT_EQ(e.Message(), "Cannot open file. (" + tmp.file("other.dbf") + ")");
    }

    struct Case {
        char type;
        const char* stored;
        const char* text;
    };
    const Case cases[] = {
        {'N', "   -12.30", "-12.3"}, {'N', "         ", ""},      {'N', "*********", ""},
        {'D', "        ", ""},       {'D', "20240301", "3/1/2024"}, {'D', "20240230", ""},
        {'L', "Y", "True"},          {'L', "n", "False"},       {'L', "F", "False"},
        {'L', " ", ""},              {'L', "?", ""},            {'L', "T", "True"},
        {'C', "  ab  ", "  ab"},
    };
    for (const Case& c : cases) {
        const std::string s = c.stored;
        std::string got;
        if (c.type == 'N') got = TDbfReader::ConvertNumeric(Trim_Right(s));
        if (c.type == 'D') got = TDbfReader::ConvertDate(Trim_Right(s));
        if (c.type == 'L') got = TDbfReader::ConvertLogical(Trim_Right(s));
        if (c.type == 'C') got = Trim_Right(s);
        EXPECT_EQ(got, c.text) << c.type << " [" << c.stored << "]";
    }
    EXPECT_THROW(TDbfReader::ConvertNumeric("12x"), EConvertError);
    EXPECT_THROW(TDbfReader::ConvertDate("2024AB01"), EConvertError);
}

TEST(DbfReader, VersionsAndHeadersTheFileCannotHoldAreRefused)
{
    TempFolder tmp;
    const std::string good = Read_Bytes(Dbf_Of_Three(tmp));
    const auto refused = [&](const std::string& bytes, const std::string& expect) {
        const std::string file = tmp.file("bad.dbf");
        Write_Bytes(file, bytes);
        TDbfReader r;
        r.SetFilename(file);
        try {
            r.Open();
        } catch (const EDbfError& e) {
            EXPECT_FALSE(r.IsOpen());
            EXPECT_NE(e.Message().find(expect), std::string::npos) << e.Message();
            return true;
        }
        return false;
    };
    std::string v30 = good;
    v30[0] = 0x30;
    EXPECT_TRUE(refused(v30, "Not a DBF file"));
    std::string v83 = good;
    v83[0] = static_cast<char>(0x83);
    EXPECT_FALSE(refused(v83, "")) << "0x83 is a dBase III file with memos";

    std::string inflated = good;
    Put_U16(inflated, 8, 33 + 32 * 2000);
    EXPECT_TRUE(refused(inflated, "bad.dbf"));
    EXPECT_TRUE(refused(good.substr(0, 20), "header is cut short"));
    EXPECT_TRUE(refused(good.substr(0, 70), "past the end of the file"));
    std::string small_header = good;
    Put_U16(small_header, 8, 12);
    EXPECT_TRUE(refused(small_header, "too small"));
    std::string many = good;
    Put_U32(many, 4, 0x7FFFFFFF);
    EXPECT_TRUE(refused(many, "do not fit"));
    std::string huge_record = good;
    Put_U16(huge_record, 10, 60000);
    EXPECT_TRUE(refused(huge_record, "do not fit"));
    std::string short_record = good;
    Put_U16(short_record, 10, 6);
    EXPECT_TRUE(refused(short_record, "past the record size"));
    std::string long_field = good;
    long_field[32 + 32 + 16] = static_cast<char>(200);
    EXPECT_TRUE(refused(long_field, "past the record size"));
    EXPECT_TRUE(refused(good.substr(0, good.size() - 10), "do not fit")) << "records cut off";
    EXPECT_FALSE(refused(good.substr(0, good.size() - 1), "")) << "the end mark is not needed";

    // A record larger than 32768 bytes that the file really holds reads whole.
    TDbfWriter big;
    for (int i = 0; i < 160; ++i) {
        std::string name(1, 'C');
        name += std::to_string(i);
        big.AddFieldDef(name, 'C', 254, 0);
    }
    big.Insert();
    big.AddValue(159, TVariant("last"));
    big.Post();
    big.Save(tmp.file("big.dbf"));
    TDbfReader r;
    r.SetFilename(tmp.file("big.dbf"));
    r.Open();
    EXPECT_EQ(r.Header.RecordSize, 1 + 160 * 254);
    EXPECT_EQ(r.AsString(159), "last");
}

TEST(DbfFile, OgrReadsWhatTheWriterWritesAndTheReaderReadsWhatOgrWrites)
{
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    REQUIRE_TOOL("ogr2ogr", "gdal-bin");
    TempFolder tmp;
    User_Locale en(QLocale(QLocale::English, QLocale::UnitedStates));
    TDbfWriter w;
    Define_Four(w);
    w.AddFieldDef("COUNT", 'N', 6, 0);
    w.Insert();
    w.AddValue("NAME", "Río");
    w.AddValue("VALUE", "-12.5");
    w.AddValue("WHEN", TVariant::DateTime(Encode_Date(2024, 3, 1)));
    w.AddValue("FLAG", TVariant(false));
    w.AddValue("COUNT", TVariant(-42));
    w.Post();
    w.Insert();
    w.AddValue("NAME", "x");
    w.AddValue("VALUE", TVariant(7));
    w.AddValue("COUNT", TVariant(123456));
    w.Post();
    w.Save(tmp.file("mine.dbf"));
    const TProgram info = Run_Program("ogrinfo", {"-al", "-q", QString::fromStdString(tmp.file("mine.dbf"))});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    for (const char* line : {"NAME (String) = Río", "VALUE (Real) = -12.50", "WHEN (Date) = 2024/03/01", "COUNT (Integer) = -42",
                             "NAME (String) = x", "VALUE (Real) = 7.00", "COUNT (Integer) = 123456"})
        EXPECT_NE(info.out.find(line), std::string::npos) << line << "\n" << info.out;
    EXPECT_NE(info.out.find("FLAG (String) = F"), std::string::npos) << info.out;

    Write_Bytes(tmp.file("in.csv"), "id,value,name,when\n1,-12.3,abc,2024/03/01\n2,,\xC3\xA9t\xC3\xA9,\n");
    Write_Bytes(tmp.file("in.csvt"), "Integer,Real(10.2),String(8),Date\n");
    const TProgram made = Run_Program("ogr2ogr", {"-f", "ESRI Shapefile", QString::fromStdString(tmp.file("ogr.dbf")),
                                          QString::fromStdString(tmp.file("in.csv"))});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    TDbfReader r;
    r.SetFilename(tmp.file("ogr.dbf"));
    r.Open();
    ASSERT_EQ(r.RecordCount(), 2u);
    std::vector<std::string> names;
    for (const TDbfField& f : r.Fields) names.push_back(f.Name() + ":" + f.FieldType);
    EXPECT_EQ(names, (std::vector<std::string>{"id:N", "value:N", "name:C", "when:D"}));
    std::vector<std::string> rows;
    for (r.First(); !r.Eof(); r.Next()) rows.push_back(Trim(r.AsString(0)) + "|" + r.AsString(1) + "|" + r.AsString(2) + "|" + r.AsString(3));
    EXPECT_EQ(rows, (std::vector<std::string>{"1|-12.3|abc|3/1/2024", "2||été|"})) << "GDAL's blanks: stars and zero dates";
}
