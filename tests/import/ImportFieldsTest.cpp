// Import fields: text to typed values in the user's locale, depth scaling and rounding, the
// fixed key fields.

#include "import/tabular/Import_Fields.h"
#include "import/tabular/Input_Block.h"

#include "core/Conversions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds a field from a minimal dictionary entry in which only type, size and default vary.
// ShortDesc is the caption that error texts quote, not FieldName.
TvnField Field(const char* type, int size = 255, const char* def = "")
{
    TDict_Field_Def d;
    d.FieldName = "F";
    d.ShortDesc = "Field";
    d.ColType = type;
    d.Size = size;
    d.DefaultValue = def;
    return TvnField(d);
}

// The user's format for one test, put back after it.
struct TFormat_Scope {
    // The initializer copies User_Format before the body replaces it, so the destructor can put it
    // back even when an assertion ends the test early.
    explicit TFormat_Scope(const TFormatSettings& f) : saved(User_Format) { Set_User_Format(f); }
    ~TFormat_Scope() { Set_User_Format(saved); }
    TFormatSettings saved;
};

}  // namespace

TEST(ImportFields, TypesFromTheDictionary)
{
    // Names are compared with case, so "float" is unknown while "Float" is not. Color is held as
    // an integer and List as a string.
    const std::pair<const char*, TvnFieldType> cases[] = {
        {"Boolean", TvnFieldType::lfBoolean}, {"Datetime", TvnFieldType::lfDateTime}, {"Float", TvnFieldType::lfFloat},   {"Integer", TvnFieldType::lfInteger},
        {"Color", TvnFieldType::lfInteger},   {"Line", TvnFieldType::lfLine},         {"Pattern", TvnFieldType::lfPattern}, {"Symbol", TvnFieldType::lfSymbol},
        {"Memo", TvnFieldType::lfMemo},       {"String", TvnFieldType::lfString},     {"List", TvnFieldType::lfString},     {"BitmapFile", TvnFieldType::lfBitmapFile},
        {"Blob", TvnFieldType::lfUnknown},    {"float", TvnFieldType::lfUnknown}};
    for (auto [name, type] : cases) EXPECT_EQ(ColTypeFt(name), type) << name;
    try {
        Field("Blob");
        FAIL();
    } catch (const EImportException& e) {
        EXPECT_STREQ(e.what(), "Unknown field type for field \"Field\".");
    }
    // A Boolean without a default gets "False"; one given in the dictionary is kept.
    EXPECT_EQ(Field("Boolean").Default, "False");
    EXPECT_EQ(Field("Boolean", 1, "True").Default, "True");
}

TEST(ImportFields, ValuesFromText)
{
    struct Case {
        const char* type;
        const char* text;
        const char* stored;
        bool null;
    };
    // Integers are cut toward zero: 12.7 gives 12 and -0.5 gives 0 without a sign. Text that is no
    // number makes the field null with an empty value. Strings keep their blanks, while Line loses
    // them.
    const Case cases[] = {
        {"Integer", "12.7", "12", false},  {"Integer", "-0.5", "0", false}, {"Integer", "abc", "", true},
        {"Line", " 3 ", "3", false},      {"Float", "1,234.5", "1234.5", false}, {"Float", "abc", "", true},
        {"Float", "", "", true},           {"Boolean", "yes", "True", false},   {"Boolean", "On", "True", false},
        {"Boolean", "1", "True", false},   {"Boolean", "no", "False", false},   {"String", "  a ", "  a ", false},
        {"Memo", "", "", true},
    };
    for (const Case& c : cases) {
        TvnField f = Field(c.type);
        f.SetValue(c.text);
        EXPECT_EQ(f.Value(), c.stored) << c.type << " " << c.text;
        EXPECT_EQ(f.IsNull(), c.null) << c.type << " " << c.text;
    }
}

TEST(ImportFields, CommaDecimalLocale)
{
    TFormatSettings comma;
    comma.DecimalSeparator = ",";
    comma.ThousandSeparator = ".";
    TFormat_Scope scope(comma);
    TvnField f = Field("Float");
    f.SetValue("12,5");
    EXPECT_DOUBLE_EQ(f.AsFloat(), 12.5);
    EXPECT_EQ(f.Value(), "12,5");
    TvnField i = Field("Integer");
    // With the comma as decimal mark "7,9" is cut to 7; read as a thousands mark it would give 79.
    i.SetValue("7,9");
    EXPECT_EQ(i.Value(), "7");
}

TEST(ImportFields, ReadingChangesNothing)
{
    TvnField f = Field("Integer");
    // SetAsString stores the text as it comes, unlike SetValue, which would have made it "12"
    // here. The reads convert a copy, so Value still gives "12.7" after each of them.
    f.SetAsString("12.7");
    EXPECT_EQ(f.AsInteger(), 12);
    EXPECT_EQ(f.Value(), "12.7");
    EXPECT_EQ(f.AsVariant().AsInteger(), 12);
    EXPECT_EQ(f.Value(), "12.7");
}

TEST(ImportFields, SettersAndNoValues)
{
    TvnField s = Field("String", 255);
    const std::string long_text(300, 'x');
    // SetAsString cuts at the field size, 255; SetValue keeps all 300 characters.
    s.SetAsString(long_text);
    EXPECT_EQ(s.Value().size(), 255u);
    s.SetValue(long_text);
    EXPECT_EQ(s.Value().size(), 300u);
    TvnField d = Field("Datetime");
    // Date zero counts as no date.
    d.SetAsDateTime(0);
    EXPECT_TRUE(d.IsNull());
    EXPECT_TRUE(d.AsVariant().IsNull());
    TvnField x = Field("Float");
    // kNoValue makes the field null; read back it is kNoValue as a float but 0 as an integer.
    x.SetAsFloat(kNoValue);
    EXPECT_TRUE(x.IsNull());
    EXPECT_TRUE(x.AsVariant().IsNull());
    EXPECT_EQ(x.AsFloat(), kNoValue);
    EXPECT_EQ(x.AsInteger(), 0);
    x.SetAsFloat(-0.0);
    EXPECT_EQ(x.Value(), "0");
    TvnField u = Field("String");
    u.SetAsVnUnit(Linear_Feet);
    EXPECT_EQ(u.Value(), "Linear_Feet");
    EXPECT_EQ(u.AsVnUnit(), Linear_Feet);
    // The undefined unit is stored as null, not by its name.
    u.SetAsVnUnit(Units_Undefined);
    EXPECT_TRUE(u.IsNull());
    u.SetAsVariant(TVariant());
    EXPECT_TRUE(u.IsNull());
}

TEST(ImportFields, DepthsRoundToTheDecimalPositionHalvesToEven)
{
    // The second number is a power of ten: -2 rounds to hundredths, 0 to whole numbers, 1 to tens.
    // Ties go to the even digit, so 0.125 gives 0.12, 0.135 gives 0.14 and 1235 gives 1240.
    const std::tuple<double, int, double> cases[] = {
        {10.456, -2, 10.46}, {0.125, -2, 0.12}, {0.135, -2, 0.14}, {2.5, 0, 2}, {3.5, 0, 4}, {-0.001, -2, 0},
        {1234.5, 1, 1230}, {1235, 1, 1240}, {-0.125, -2, -0.12}};
    for (auto [x, dec, expected] : cases) {
        const double r = Round_Dec_Plcs(x, dec);
        EXPECT_DOUBLE_EQ(r, expected) << x << " " << dec;
        // Compared as numbers, -0.0 and 0 are equal, so the sign bit needs its own check;
        // otherwise a depth could print as "-0".
        EXPECT_FALSE(std::signbit(r) && r == 0) << x;
    }
    TDict_Field_Def def;
    def.FieldName = "Depth1";
    def.ShortDesc = "Top Depth";
    def.ColType = "Float";
    TvnDepthField depth(def);
    depth.SetValue("10.456");
    EXPECT_EQ(depth.Value(), "10.46");
    depth.SetValue("-0.001");
    EXPECT_EQ(depth.Value(), "0");
    depth.SetValue("deep");
    EXPECT_TRUE(depth.IsNull());
}

TEST(ImportFields, FixedKeyFields)
{
    TvnBhIdField b;
    EXPECT_EQ(b.Caption, "Borehole Name");
    EXPECT_EQ(b.FieldName, "BhId");
    EXPECT_EQ(b.Size, 80);
    // The key is required, yet it is not included until an input column is mapped to it.
    EXPECT_TRUE(b.Required && b.Fk && !b.Pk && !b.Included());
    EXPECT_EQ(b.FkTableName, "Location");
    EXPECT_EQ(b.FkResultName, "Name");
    TvnProjectTablesIdField p;
    EXPECT_EQ(p.FieldName, "ProjectTablesId");
    EXPECT_EQ(p.FkResultName, "TableName");
    EXPECT_EQ(p.Size, 50);
    // Without its type table a key resolves nothing.
    b.SetValue("B-1");
    EXPECT_TRUE(b.IsNull());
}
