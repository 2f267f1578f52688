// The colour texts and the cached system tables over tables of the test's own, installed in
// the same opener hook that the program's services fill.

#include "platform/ClientDataSet.h"
#include "platform/Field.h"
#include "settings/Color_Text.h"
#include "settings/System_Tables.h"
#include "tests/core/UserLocale.h"

#include <QColor>

#include <gtest/gtest.h>

#include <map>

namespace {

class TTest_Table : public TSystem_Lookup_Table {
public:
    TDataSet& Rows() override { return rows; }
    TClientDataSet rows;
};

// Opens tables of the test's rows; counts the openings per definition.
class Color_Tables : public ::testing::Test {
protected:
    void SetUp() override
    {
        Free();
        saved = Set_System_Table_Opener([this](const std::string& Definition) -> std::unique_ptr<TSystem_Lookup_Table> {
            ++opened[Definition];
            auto t = std::make_unique<TTest_Table>();
            TFieldDefs& d = t->rows.FieldDefs();
            if (Definition == "Color Names") {
                d.Add("Caption", ftString, 60);
                d.Add("Color", ftInteger);
                d.Add("ColorSystem", ftInteger);
                t->rows.CreateDataSet();
                for (const auto& [caption, color, system] : names)
                    t->rows.AppendRecord({TVariant(caption), TVariant(color), TVariant(system)});
            } else if (Definition == "Well Status") {
                d.Add("Term", ftString, 8);
                d.Add("SymbolTypeId", ftInteger);
                d.Add("Color", ftInteger);
                d.Add("Comments", ftString, 255);
                d.Add("GEIcon", ftInteger);
                t->rows.CreateDataSet();
                t->rows.AppendRecord({TVariant("Oil"), TVariant(34), TVariant(32768), TVariant("Producing"), TVariant(3)});
                t->rows.AppendRecord({TVariant("Injector"), TVariant(20), TVariant(255), TVariant("Water in"), TVariant(7)});
            } else if (Definition == "DLG Attributes") {
                for (const char* n : {"Major", "MinorMin", "MinorMax", "LineStyle", "LineWidth", "LineColor"}) d.Add(n, ftInteger);
                t->rows.CreateDataSet();
                t->rows.AppendRecord({TVariant(50), TVariant(0), TVariant(199), TVariant(0), TVariant(1), TVariant(111)});
                t->rows.AppendRecord({TVariant(50), TVariant(100), TVariant(299), TVariant(2), TVariant(3), TVariant(222)});
            } else {
                throw Exception(Definition + " is not a system lookup table.");
            }
            return t;
        });
    }
    void TearDown() override
    {
        Free();
        Set_System_Table_Opener(saved);
    }
    static void Free()
    {
        Free_Color_Names();
        Free_DLG_Attributes();
        Free_Land_Grid_Table();
        Free_Well_Status_Symbols();
    }

    std::vector<std::tuple<std::string, int, int>> names = {
        {"Claret", 0x1F0080, 1}, {"PastelPink", 0xCCCCFF, 1}, {"Gold", 1, 1},   {"10YR 4/3 Brown", 4415093, 2},
        {"Mud", 4415093, 2},     {"N 8/ White", 13224393, 2}, {"Far", 0x00FFFF, 2}, {"Near", 0x10EEEE, 2},
    };
    std::map<std::string, int> opened;
    TSystem_Table_Opener saved;
};

}  // namespace

TEST(Web_Colors, TheTableHoldsTheCssNamedColoursInItsOrder)
{
    const std::vector<TNamed_Color>& web = Web_Colors();
    ASSERT_EQ(web.size(), 138u);
    EXPECT_STREQ(web.front().Name, "Snow");
    EXPECT_STREQ(web[72].Name, "Darkgreen");
    EXPECT_STREQ(web.back().Name, "Black");
    for (const TNamed_Color& w : web) {
        // Qt's colour names are the SVG/CSS named colours.
        const QColor css(QString::fromLatin1(w.Name).toLower());
        ASSERT_TRUE(css.isValid()) << w.Name;
        EXPECT_EQ(w.Color, RGB_Color(css.red(), css.green(), css.blue())) << w.Name;
        TColor found = -1;
        EXPECT_TRUE(Find_Web_Color(std::string("CLWEB") + w.Name, found));
        // A name that appears twice (Aqua/Cyan values) finds the first: none of these does.
        EXPECT_EQ(found, w.Color) << w.Name;
    }
    TColor c = 0;
    EXPECT_FALSE(Find_Web_Color("AliceBlue", c)) << "only the full name";
}

TEST_F(Color_Tables, ParsingTextsInTheirOrder)
{
    User_Locale en(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        const char* text;
        bool ok;
        TColor color;
    };
    const Case cases[] = {
        {"255", true, 255},                  {"16777215", true, 16777215},       {"1,024", true, 1024},
        {" $FF0000 ", true, 0xFF0000},       {"Red", true, 0xFF},                {"clRed", true, 0xFF},
        {"CLRED", true, 0xFF},               {"SkyBlue", true, 0xF0CAA6},        {"Window", true, static_cast<TColor>(0xFF000005)},
        {"clBtnFace", true, static_cast<TColor>(0xFF00000F)}, {"Gold", true, 0x00D7FF},
        {"AliceBlue", true, 0xFFF8F0},       {"clWebAliceBlue", true, 0xFFF8F0}, {"Pastel_Blue", true, 0xFFDDDD},
        {"clPastel_Blue", true, 0xFFDDDD},   {"PASTEL_BLUE", true, 0xFFDDDD},    {"PastelPink", false, 77},
        {"", false, 77},                     {"   ", false, 77},                 {"10yr 4/3 BROWN", true, 4415093},
        {"Claret", true, 0x1F0080},          {"NotAColour", false, 77},
    };
    for (const Case& c : cases) {
        TColor color = 0;
        EXPECT_EQ(Parse_Color_Text(c.text, color, 77), c.ok) << c.text;
        EXPECT_EQ(color, c.color) << c.text;
    }
    std::uint8_t r = 9, g = 9, b = 9;
    EXPECT_FALSE(Parse_Color_RGB("NotAColour", r, g, b));
    EXPECT_EQ(r + g + b, 27) << "the bytes are written only on success";
    EXPECT_TRUE(Parse_Color_RGB("Gold", r, g, b));
    EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({255, 215, 0}));
    EXPECT_EQ(opened["Color Names"], 1) << "the table opens once and stays open";
}

TEST_F(Color_Tables, NamingColoursBySystem)
{
    EXPECT_EQ(Color_To_Text(RGB_Color(255, 0, 0), 1, false), "Red");
    EXPECT_EQ(Color_To_Text(RGB_Color(135, 206, 235), 1, false), "SkyBlue");
    TColor c = 0;
    EXPECT_TRUE(Parse_Color_Text("SkyBlue", c, 0));
    EXPECT_EQ(c, 0xF0CAA6) << "the platform's clSkyBlue, not the web colour EBCE87";
    EXPECT_EQ(Color_To_Text(RGB_Color(1, 2, 3), 1, false), "197121");
    EXPECT_EQ(Color_To_Text(RGB_Color(1, 2, 3), 1, true), "Black");
    EXPECT_EQ(Color_To_Text(RGB_Color(0, 255, 255), 7, false), "Cyan");
    EXPECT_EQ(opened.count("Color Names"), 0u) << "systems other than 2 need no table";

    // Every text of the web table reads back to its colour, except SkyBlue.
    for (const TNamed_Color& w : Web_Colors()) {
        const std::string text = Color_To_Text(w.Color, 1, false);
        TColor back = -1;
        ASSERT_TRUE(Parse_Color_Text(text, back, -1)) << text;
        if (text != "SkyBlue") {
            EXPECT_EQ(back, w.Color) << text;
        }
    }

    EXPECT_EQ(Color_To_Text(4415093, 2, false), "10YR 4/3 Brown") << "the first exact row";
    EXPECT_EQ(Color_To_Text(0x00FFFF, 2, false), "Far");
    EXPECT_EQ(Color_To_Text(0x10EFEF, 2, false), "Near") << "the nearest row of system 2";
    EXPECT_EQ(Color_To_Text(0x1F0080, 2, true), "10YR 4/3 Brown") << "Claret is of system 1: never returned";
    std::vector<std::pair<std::string, int>> systems{{"2", 10}};
    List_Color_Systems(systems);
    EXPECT_EQ(systems, (std::vector<std::pair<std::string, int>>{{"2", 15}, {"1", 3}}));

    names = {{"A", 1, 1}, {"B", 2, 2}, {"C", 3, 1}};
    Free_Color_Names();
    systems.clear();
    List_Color_Systems(systems);
    EXPECT_EQ(systems, (std::vector<std::pair<std::string, int>>{{"1", 2}, {"2", 1}}));
    names = {{"A", 1, 1}};
    EXPECT_EQ(Color_To_Text(1, 2, true), "B") << "still the cached table";
    Free_Color_Names();
    EXPECT_EQ(Color_To_Text(1, 2, true), "") << "freed and opened again: no row of system 2";
}

TEST_F(Color_Tables, WellStatusAndDlgLookups)
{
    Symbol_Rec s{99, 99};
    int icon = -1;
    std::string comments = "old";
    EXPECT_TRUE(Lookup_Well_Status_Symbol("oil", s, icon, comments));
    EXPECT_EQ(s.Number, 34);
    EXPECT_EQ(s.Color, 32768);
    EXPECT_EQ(icon, 3);
    EXPECT_EQ(comments, "Producing");
    EXPECT_TRUE(Lookup_Well_Status_Symbol("INJECTOR WELL", s, icon, comments)) << "matched on the column's 8 characters";
    EXPECT_EQ(s.Number, 20);
    EXPECT_FALSE(Lookup_Well_Status_Symbol("Dry", s, icon, comments));
    EXPECT_EQ(s.Number, 14);
    EXPECT_EQ(s.Color, 0);
    EXPECT_EQ(icon, 0);
    EXPECT_EQ(comments, "");
    EXPECT_EQ(opened["Well Status"], 1);

    LType line{psSolid, 9, 9, 0.5};
    EXPECT_TRUE(Lookup_DLG_Line_Type(50, 150, line));
    EXPECT_EQ(line.Color, 111) << "the first matching row";
    EXPECT_TRUE(Lookup_DLG_Line_Type(50, 299, line));
    EXPECT_EQ(line.Color, 222);
    EXPECT_EQ(line.Width, 3);
    EXPECT_EQ(line.Style, 2);
    EXPECT_EQ(line.WavAmp, 0.5);
    EXPECT_FALSE(Lookup_DLG_Line_Type(50, 300, line));
    EXPECT_FALSE(Lookup_DLG_Line_Type(20, 5, line));
    EXPECT_EQ(line.Color, 222) << "unchanged";

    EXPECT_THROW(Land_Grid_Table(), Exception) << "errors of opening reach the caller";
    Set_System_Table_Opener({});
    EXPECT_THROW(Open_Color_Names(), Exception) << "no opener installed";
}
