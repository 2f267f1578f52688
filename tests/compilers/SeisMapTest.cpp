// The grid-list rows along one section segment and the seismic-line map: which columns a grid
// list is read from, the default style and symbol of a row without them, and the items of a
// seismic line (polyline, start and point symbols, labels) sized from the 2D diagram size; a
// line of one point, and an ASCII source whose title column lies outside the file.

#include "compilers/sections/Grids_To_Section.h"
#include "compilers/sections/SeisMap.h"

#include "core/Text_Files.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class Seis_Map : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Set_Units(Linear_Meters, XY_UTM_Meters, XY_UTM_Meters);
        Open();
        Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
        Write_Opt_Real(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 5000);
    }
    static void Fill(TSuperGrid& g, const std::vector<std::vector<std::string>>& rows)
    {
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                if (!rows[r][c].empty()) g.Add(2 + static_cast<int>(c), g.FixedRows() + static_cast<int>(r), rows[r][c]);
    }
    // A shot-point datasheet: X, Y, Z in columns 2-4.
    std::string Shots(const std::string& name, const std::vector<std::array<double, 3>>& points)
    {
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VNDAT version=\"1.0\">\n<HEADER>\n<COLUMNS>\n"
                           "<COLUMN><TITLE>Use</TITLE><TYPE>STATUS</TYPE></COLUMN>\n"
                           "<COLUMN><TITLE>X</TITLE><TYPE>XY</TYPE><UNIT>XY_UTM_Meters</UNIT></COLUMN>\n"
                           "<COLUMN><TITLE>Y</TITLE><TYPE>XY</TYPE><UNIT>XY_UTM_Meters</UNIT></COLUMN>\n"
                           "<COLUMN><TITLE>Z</TITLE><TYPE>ZVALUE</TYPE><UNIT>Linear_Meters</UNIT></COLUMN>\n"
                           "</COLUMNS>\n</HEADER>\n<ROWDATA>";
        for (const auto& p : points)
            text += "1\t\"" + std::to_string(p[0]) + "\"\t\"" + std::to_string(p[1]) + "\"\t\"" + std::to_string(p[2]) + "\"\n";
        text += "</ROWDATA>\n</VNDAT>\n";
        const std::string file = folder + name;
        Write_Bytes(file, text);
        return file;
    }
    static std::vector<std::vector<std::string>> Calls(const TRecording_Object_Factory& rec, const char* name)
    {
        std::vector<std::vector<std::string>> out;
        for (const std::string& call : rec.Calls_Named({name})) out.push_back(TRecording_Object_Factory::Arguments(call));
        return out;
    }
};

}  // namespace

TEST_F(Seis_Map, ALineOfTwoShotPoints)
{
    const std::string two = Shots("Two.VnDat", {{{1000, 2000, 10}}, {{1100, 2050, 12}}});
    const std::string one = Shots("One.VnDat", {{{1000, 2000, 10}}});
    TSuperGrid sheet;
    Fill(sheet, {{"Line A", two}, {"Line B", one}});
    Write_Opt_Int(nullptr, "SEISMAP", "TITLE_COLUMN", 2);
    Write_Opt_Int(nullptr, "SEISMAP", "FILE_COLUMN", 3);
    Write_Opt_String(nullptr, "SEISMAP", "START_SYMBOL", "3/255");
    Write_Opt_Real(nullptr, "SEISMAP", "SYMBOL_SIZE", 1);
    Write_Opt_Real(nullptr, "SEISMAP", "LABEL_SIZE", 0.5);
    Write_Opt_Bool(nullptr, "SEISMAP", "LABEL_START", true);
    Write_Opt_Bool(nullptr, "SEISMAP", "LABEL_POINTS", true);
    Zb2D_Object map(zbMap);
    TRecording_Object_Factory rec;
    TGU_SeisMap seis(671, &sheet);
    seis.Zb2D = &map;
    ASSERT_TRUE(seis.ProcessMe()) << ::testing::PrintToString(log.Lines);
    EXPECT_DOUBLE_EQ(seis.Symbol_Size, 50) << "1 % of 5000";
    EXPECT_DOUBLE_EQ(seis.Label_Size, 25);

    EXPECT_EQ(Calls(rec, "Save_Polyline").size(), 1u) << "the one-point line is skipped";
    const auto symbols = Calls(rec, "Save_Symbol");
    ASSERT_EQ(symbols.size(), 2u) << ::testing::PrintToString(rec.Calls);
    const auto texts = Calls(rec, "Save_Text");
    ASSERT_EQ(texts.size(), 2u) << ::testing::PrintToString(rec.Calls);
    // Layer 0; the labels a symbol size up and right of their points.
    const struct {
        const std::vector<std::string>& call;
        double x, y;
        const char* text;
    } labels[] = {{texts[0], 1050, 2050, "Line A"}, {texts[1], 1150, 2100, "2"}};
    for (const auto& l : labels) {
        EXPECT_EQ(l.call[0], "0");
        EXPECT_DOUBLE_EQ(std::stod(l.call[1]), l.x);
        EXPECT_DOUBLE_EQ(std::stod(l.call[2]), l.y);
        EXPECT_EQ(l.call[10], "\"" + std::string(l.text) + "\"");
    }
    // The start symbol 3 in red, the other the default 14 in black; both 50 wide.
    EXPECT_EQ(symbols[0][0], "0");
    EXPECT_NE(std::find(symbols[0].begin(), symbols[0].end(), "3"), symbols[0].end()) << ::testing::PrintToString(symbols[0]);
    EXPECT_NE(std::find(symbols[1].begin(), symbols[1].end(), "14"), symbols[1].end()) << ::testing::PrintToString(symbols[1]);
    EXPECT_NE(std::find(symbols[0].begin(), symbols[0].end(), "50"), symbols[0].end()) << ::testing::PrintToString(symbols[0]);
}

TEST_F(Seis_Map, AnAsciiSourceWithItsTitleColumnOutsideTheFile)
{
    const std::string two = Shots("Two.VnDat", {{{1000, 2000, 10}}, {{1100, 2050, 12}}});
    const std::string list = folder + "Lines.txt";
    Write_Bytes(list, two + "\n");
    Write_Opt_Int(nullptr, "SEISMAP", "DATA_SOURCE", 1);
    Write_Opt_String(nullptr, "SEISMAP", "ASCII_FILE", list);
    Write_Opt_Int(nullptr, "SEISMAP", "ASCII_DELIMITER", 44);
    Write_Opt_Int(nullptr, "SEISMAP", "ASCII_X_COLUMN", 1);
    Write_Opt_Int(nullptr, "SEISMAP", "ASCII_Y_COLUMN", 5);
    Write_Opt_Bool(nullptr, "SEISMAP", "LABEL_START", true);
    Zb2D_Object map(zbMap);
    TRecording_Object_Factory rec;
    ASSERT_TRUE(Run_Seismic_Line_Map(671, nullptr, &map)) << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(log.Has("Warning: Title column is outside the source file.")) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(Calls(rec, "Save_Polyline").size(), 1u);
    const auto texts = Calls(rec, "Save_Text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0][10], "\"1\"") << "without a title the start reads 1";
}

TEST_F(Seis_Map, GridRowsAlongASegment)
{
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(900, 50, 10, 1900, 50, 10);
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) g.Save_Node(i, j, 80);
    ASSERT_TRUE(g.Save(folder + "Flat.VnGrd", false));
    TSuperGrid sheet;
    // Columns 2-5: grid, caption, style, symbol.
    Fill(sheet, {{folder + "Flat.VnGrd", "Flat", "0/3/255/0", "5/65280"}});
    Write_Opt_Int(nullptr, "GRID_SLICE", "GRID_COLUMN", 2);
    const struct {
        const char* what;
        std::vector<int> external;
        bool styled;
    } cases[] = {
        {"the keys name only the grid column", {}, false},
        {"three external columns go through the keys", {2, 3, 4}, false},
        {"four external columns by index", {2, 3, 4, 5}, true},
    };
    for (const auto& k : cases) {
        Zb2D_Object d(zbSection);
        TRecording_Object_Factory rec;
        TGU_Grids_To_Section rows(314, &sheet);
        rows.External_Columns = k.external;
        rows.Zb2D = &d;
        rows.X_Start = 100;
        rows.X1 = 1000, rows.Y1 = 2000, rows.X2 = 1200, rows.Y2 = 2000;
        ASSERT_TRUE(rows.ProcessMe()) << k.what;
        const auto lines = Calls(rec, "Save_Polyline");
        ASSERT_EQ(lines.size(), 1u) << k.what << ::testing::PrintToString(rec.Calls);
        const std::vector<std::string>& a = lines[0];
        // The default style and symbol (14 in black), or the row's: width 3 in red, 5 in green.
        EXPECT_EQ(a[1], k.styled ? "SOLID/3/255/0.00" : "SOLID/1/0/0.00") << k.what;
        EXPECT_EQ(a[a.size() - 4], k.styled ? "5" : "14") << k.what << ::testing::PrintToString(a);
        EXPECT_EQ(a[a.size() - 3], k.styled ? "65280" : "0") << k.what << ::testing::PrintToString(a);
        // Drawn from the segment's start station at the grid's elevation.
        ASSERT_GT(d.Count(), 0) << k.what;
        const Rectangle_Type b = d.GetItem(0)->Bounds();
        EXPECT_NEAR(b.X_Min, 100, 1e-6) << k.what;
        EXPECT_NEAR(b.X_Max, 300, 1e-6) << k.what;
        EXPECT_NEAR(b.Y_Min, 80, 1e-6) << k.what;
        EXPECT_NEAR(b.Y_Max, 80, 1e-6) << k.what;
    }
}
