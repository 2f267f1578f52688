#include "core/TextHelpers.h"
#include "core/TypeDefs.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

TEST(Tokens, CutAndPop)
{
    std::string t = "12;3.5;On;rest";
    EXPECT_EQ(Pop_Int_Token(t, ';'), 12);
    EXPECT_DOUBLE_EQ(Pop_Float_Token(t, ';'), 3.5);
    EXPECT_TRUE(Pop_Bool_Token(t, ';'));
    EXPECT_EQ(t, "rest");
    EXPECT_EQ(Cut_Token(t, ';'), "rest");
    EXPECT_EQ(t, "");
    EXPECT_EQ(Pop_Float_Token(t, ';'), Invalid_Number);

    std::string b = "Off,off,yes,0,";
    EXPECT_FALSE(Pop_Bool_Token(b, ','));
    EXPECT_FALSE(Pop_Bool_Token(b, ','));
    EXPECT_TRUE(Pop_Bool_Token(b, ','));
    EXPECT_FALSE(Pop_Bool_Token(b, ','));
    EXPECT_FALSE(Pop_Bool_Token(b, ','));
}

TEST(Tokens, PopTokenDequotesWholeTokensOnly)
{
    std::string t = "   \"a \"\"b\"\"\" c";
    EXPECT_EQ(Pop_Token(t, ' '), "\"a");  // a blank inside quotes still ends the token
    t = "\"say \"\"hi\"\"\",2,\"x,y\"";
    EXPECT_EQ(Pop_Token(t, ','), "say \"hi\"");
    EXPECT_EQ(Pop_Token(t, ','), "2");
    EXPECT_EQ(Pop_Token(t, ','), "\"x");  // the opening quote stays
    EXPECT_EQ(Pop_Token(t, ','), "y\"");
    EXPECT_EQ(Pop_Token(t, ','), "");
    t = "\"";
    EXPECT_EQ(Pop_Token(t, ','), "\"");
}

TEST(Tokens, NextTokenWalksByPosition)
{
    const std::string t = "  ab  cd";
    int pos = 1;
    EXPECT_EQ(Next_Token(t, pos, ' '), "ab");
    EXPECT_EQ(pos, 6);
    EXPECT_EQ(Next_Token(t, pos, ' '), "cd");
    EXPECT_EQ(Next_Token(t, pos, ' '), "");
    pos = 1;
    EXPECT_EQ(Next_Token("a,,b", pos, ','), "a");
    EXPECT_EQ(Next_Token("a,,b", pos, ','), "");
    EXPECT_EQ(Next_Token("a,,b", pos, ','), "b");
}

TEST(TextHelpers, KeysTabsPaddingQuotingEscaping)
{
    EXPECT_EQ(Value_After_Key("Data Source=x.db;User=a", "Data Source", ';'), "x.db");
    EXPECT_EQ(Value_After_Key("Data Source=x.db;User=a", "User", ';'), "a");
    EXPECT_EQ(Value_After_Key("Data Source=x.db", "Password", ';'), "");
    EXPECT_EQ(Count_Tab_Fields(""), 0);
    EXPECT_EQ(Count_Tab_Fields("\ta\tb\t"), 2);
    EXPECT_EQ(Pad_With_Dots("Name", 10), "Name .... ");
    EXPECT_EQ(Pad_With_Dots("Long name", 10), "Long name ");
    EXPECT_EQ(Pad_With_Dots("Longer name", 6), "Longe ");
    EXPECT_EQ(Quote_Text("a b"), "\"a b\"");
    EXPECT_EQ(Quote_Text(""), "");
    EXPECT_EQ(XML_Escape("<a href='x'>&\"</a>"), "&lt;a href=&apos;x&apos;&gt;&amp;&quot;&lt;/a&gt;");
    EXPECT_EQ(Control_Chars_To_Blanks("a\tb\nc"), "a b c");
}

TEST(TextHelpers, TitleCase)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"3d model", "3D Model"},   {"US-FEET", "Us-Feet"},       {"meters", "Meters"},
        {"a.b/c;d=e_f*g,h", "A.B/C;D=E_F*G,H"},                   {"ÉTÉ été", "Été Été"},
        {"x2y", "X2y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Title_Case(c.in), c.out) << c.in;
}

TEST(Identifiers, CleanedNamesForNewFields)
{
    EXPECT_EQ(Make_Identifier("3 d-model"), "3dmodel");
    EXPECT_EQ(Make_Identifier("Größe (m)"), "Größem");
    const std::string r = Make_Identifier("-- !");
    EXPECT_EQ(r.size(), 10u);
    EXPECT_TRUE(std::all_of(r.begin(), r.end(), [](char c) { return c >= 'a' && c <= 'z'; }));

    EXPECT_EQ(Make_Identifier_Ex("12abc", ""), "abc");
    EXPECT_EQ(Make_Identifier_Ex("123", ""), "_123");
    EXPECT_EQ(Make_Identifier_Ex("a-b.c", "."), "ab.c");
    const std::string e = Make_Identifier_Ex("", "");
    EXPECT_EQ(e.size(), 11u);
    EXPECT_EQ(e[0], '_');
    const std::string n = Random_Suffix_Name("Layer");
    EXPECT_EQ(n.rfind("Layer_", 0), 0u);
    EXPECT_LT(std::stoi(n.substr(6)), 32000);
}

TEST(TextHelpers, ElevationReferencesAndKeys)
{
    EXPECT_EQ(Elevation_Reference_Caption("kb"), "Kelley Bushing (KB)");
    EXPECT_EQ(Elevation_Reference_Caption("GR"), "Ground Level (GR)");
    EXPECT_EQ(Elevation_Reference_Caption("zz"), "ZZ");
    EXPECT_TRUE(Is_Digit_Key('7'));
    EXPECT_TRUE(Is_Digit_Key(100));
    EXPECT_FALSE(Is_Digit_Key('A'));
    EXPECT_TRUE(Is_Text_Entry_Key('Q', false));
    EXPECT_FALSE(Is_Text_Entry_Key(190, false));
    EXPECT_TRUE(Is_Text_Entry_Key(190, true));
    EXPECT_FALSE(Is_Text_Entry_Key(0x1000041, true));
    EXPECT_EQ(Load_String_Resource(1), "");
}

TEST(Delimiters, GuessFromOneLine)
{
    struct Case {
        const char* line;
        char delimiter;
    } cases[] = {
        {"1,5;2,5;3,5", ';'}, {"a,b;c", ','},        {"a;b\tc", '\t'},  {"\"a\tb\",c", ','},
        {"a b c", ' '},       {"\"x;y\",\"\"\"q;\"", ','}, {"a;b", ';'}, {",5;1", ','},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Detect_Delimiter(c.line), c.delimiter) << c.line;
}

namespace {
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string t = (fs::temp_directory_path() / "vn_core_XXXXXX").string();
        ASSERT_NE(mkdtemp(t.data()), nullptr);
        dir_ = t;
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Touch(const std::string& name)
    {
        const std::string p = (dir_ / name).string();
        std::ofstream(p) << "x";
        return p;
    }
    fs::path dir_;
};

std::vector<std::string> Lines(const std::string& file)
{
    std::vector<std::string> r;
    std::ifstream in(file);
    for (std::string l; std::getline(in, l);)
        r.push_back(l);
    return r;
}
} // namespace

TEST_F(TempFolder, RecentListKeepsTheNewestExistingEntries)
{
    const std::string list = (dir_ / "recent.txt").string();
    std::vector<std::string> names;
    for (int i = 0; i < 5; ++i)
        names.push_back(Touch("f" + std::to_string(i) + ".vndat"));
    {
        std::ofstream out(list);
        for (const auto& n : names)
            out << n << "\r\n";
    }
    const std::string fresh = Touch("new.vndat");
    Update_Recent_List_File(fresh, list, 3);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{fresh, names[0], names[1]}));

    // A present entry moves to the top (ignoring case); vanished files are dropped.
    fs::remove(names[0]);
    Update_Recent_List_File(names[1], list, 3);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{names[1], fresh}));

    // Folders are kept as folders when the name has no extension.
    const std::string folders = (dir_ / "folders.txt").string();
    Update_Recent_List_File(dir_.string(), folders, 5);
    Update_Recent_List_File((dir_ / "gone").string(), folders, 5);
    EXPECT_EQ(Lines(folders), (std::vector<std::string>{(dir_ / "gone").string(), dir_.string()}));
}

TEST_F(TempFolder, RecentListReportsAnUnwritableFile)
{
    EXPECT_THROW(Update_Recent_List_File("a.txt", (dir_ / "missing" / "list.txt").string(), 3), EFCreateError);
}

// Drawings that scatter values (the Durov overlay's jitter) repeat once the generator is seeded.
TEST(TextHelpers, SeededGeneratorRepeatsItsDraws)
{
    auto draws = [] {
        std::vector<double> d;
        for (int i = 0; i < 5; ++i) d.push_back(Random_Fraction() + Random_Int(9999));
        return d;
    };
    Seed_Random_Generator(42);
    const std::vector<double> first = draws();
    Seed_Random_Generator(42);
    EXPECT_EQ(draws(), first);
    Seed_Random_Generator(43);
    EXPECT_NE(draws(), first);
}
