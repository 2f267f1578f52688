// Ledger report rows and the fixed-width layout of a ledger before text output.

#include "datasheet/Ledger_Report.h"

#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "tests/datasheet/Datasheet_Env.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Ledger_Report : public Datasheet_Env {};

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

std::vector<std::string> All_Cells(const TSuperGrid& g)
{
    std::vector<std::string> cells;
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 1; c < g.ColCount(); ++c) cells.push_back(g.Cells(c, r));
    return cells;
}

// Description (text, left), Value (right) and Units (left) columns, as the report commands
// define them.
void Define_Report_Columns(TSuperGrid& g)
{
    g.Define_Column(2, "Description", ctTEXT, Units_Undefined, 40, taLeftJustify);
    g.Define_Column(3, "Value", ctTEXT, Units_Undefined, 40, taRightJustify);
    g.Define_Column(4, "Units", ctTEXT, Units_Undefined, 40, taLeftJustify);
}

TEST_F(Ledger_Report, RowWritersFillFromTheFirstDataColumnAndAdvanceTheCursor)
{
    TSuperGrid g;
    g.Ledger_X = 7;
    Ledger_Add_Value_Row(g, "Mean", 2.345678, "Meters", 3, "of all rows");
    Ledger_Add_Units_Row(g, "Volume", 1234.56, Volume_Cubic_Meters);
    Ledger_Add_Units_Row(g, "Count", 12, Units_Undefined);
    Ledger_Add_Integer_Row(g, "Points", 1234567);
    Ledger_Add_Text_Row(g, "Method", "Kriging");
    Ledger_Add_Row(g, "Done");
    const std::vector<std::vector<std::string>> expected = {
        {"Mean", "2.346", "Meters", "of all rows"},
        {"Volume", "1,234.6", "Cubic Meters", ""},
        {"Count", "12", "", ""},
        {"Points", "1,234,567", "", ""},
        {"Method", "Kriging", "", ""},
        {"Done", "", "", ""},
    };
    for (std::size_t i = 0; i < expected.size(); ++i)
        for (std::size_t c = 0; c < 4; ++c)
            EXPECT_EQ(g.Cells(2 + static_cast<int>(c), 1 + static_cast<int>(i)), expected[i][c]) << i << "," << c;
    EXPECT_EQ(g.Ledger_Y, 7);
}

TEST_F(Ledger_Report, TitleLinesAreMarkedAndFollowedByABlankRow)
{
    TSuperGrid g;
    Ledger_Add_Lines(g, {"First", "", "Second"});
    EXPECT_EQ(g.Cells(2, 1), "First" + Ledger_Title_Mark);
    EXPECT_EQ(g.Cells(2, 2), "Second" + Ledger_Title_Mark);
    EXPECT_EQ(g.Ledger_Y, 4);

    TSuperGrid empty;
    empty.Ledger_Y = 5;
    Ledger_Add_Lines(empty, {"", ""});
    EXPECT_EQ(empty.Ledger_Y, 2);
    EXPECT_EQ(empty.Cells(2, 1), "");
}

TEST_F(Ledger_Report, TwoTitleReportLaysOutWithDotLeadersHeadingsAndCentredTitles)
{
    TSuperGrid g;
    Define_Report_Columns(g);
    Ledger_Add_Lines(g, {"Trend Surface Report", "Order 2"});
    Ledger_Add_Value_Row(g, "Correlation Coefficient", 0.98766, "", 4, "");
    Ledger_Add_Value_Row(g, "Minimum Residual", -1.5, "Meters", 2, "");
    bool done = false;
    Beautify_Ledger(g, done);
    EXPECT_TRUE(done);

    // Used part plus one column and one row, and the two heading rows.
    EXPECT_EQ(g.ColCount(), 5);
    EXPECT_EQ(g.RowCount(), 9);

    // Titles centred over 27 + 7 + 7 columns, the mark removed.
    EXPECT_EQ(g.Cells(2, 1), Blanks(11) + "Trend Surface Report" + Blanks(10));
    EXPECT_EQ(g.Cells(2, 2), Blanks(17) + "Order 2" + Blanks(17));

    // Heading two rows below the last title line, dashes the width of each column.
    EXPECT_EQ(g.Cells(2, 4), Blanks(8) + "Description" + Blanks(7));
    EXPECT_EQ(g.Cells(3, 4), " Value");
    EXPECT_EQ(g.Cells(4, 4), " Units");
    EXPECT_EQ(g.Cells(2, 5), std::string(26, '-'));
    EXPECT_EQ(g.Cells(3, 5), std::string(6, '-'));
    EXPECT_EQ(g.Cells(4, 5), std::string(6, '-'));
    // The use column has a blank title: no dashes.
    EXPECT_EQ(g.Cells(1, 5), "");

    // Equal dot leaders of the widest description + 3; values right-aligned, units left.
    EXPECT_EQ(g.Cells(2, 6), "Correlation Coefficient ..");
    EXPECT_EQ(g.Cells(2, 7), "Minimum Residual .........");
    EXPECT_EQ(g.Cells(3, 6), "0.9877");
    EXPECT_EQ(g.Cells(3, 7), "  -1.5");
    EXPECT_EQ(g.Cells(4, 6), Blanks(6));
    EXPECT_EQ(g.Cells(4, 7), "Meters");

    const std::vector<std::string> once = All_Cells(g);
    Beautify_Ledger(g, done);
    EXPECT_EQ(All_Cells(g), once);
}

TEST_F(Ledger_Report, PaddingRules)
{
    TSuperGrid g;
    Define_Report_Columns(g);
    Ledger_Add_Value_Row(g, "Ratio: a/b", 1, "", 1, "");
    Ledger_Add_Value_Row(g, " ", 2, "", 1, "");
    Ledger_Add_Value_Row(g, "Nodes", 3, "", 1, "");
    Ledger_Add_Row(g, "");
    Pad_Ledger_Columns(g);
    EXPECT_EQ(g.Cells(2, 1), "Ratio: a/b   ");
    EXPECT_EQ(g.Cells(2, 2), Blanks(13));
    EXPECT_EQ(g.Cells(2, 3), "Nodes .......");
    EXPECT_EQ(Ledger_Column_Width(g, 2), 13);

    // Without the text kind the description column is padded with blanks only.
    TSuperGrid plain;
    plain.Define_Column(2, "Description", ctZVALUE, Linear_Meters, 40, taLeftJustify);
    Ledger_Add_Row(plain, "Ab");
    Ledger_Add_Row(plain, "Abcd");
    Pad_Ledger_Columns(plain);
    EXPECT_EQ(plain.Cells(2, 1), "Ab" + Blanks(5));

    // A sheet of fewer than three columns is left alone; widths count characters.
    TSuperGrid narrow(Table_Personality);
    narrow.SetColCount(2);
    Pad_Ledger_Columns(narrow);
    TSuperGrid accents;
    Ledger_Add_Row(accents, "\xC3\xA9t\xC3\xA9");
    Ledger_Add_Lines(accents, {"A much longer title line"});
    EXPECT_EQ(Ledger_Column_Width(accents, 2), 3);
    EXPECT_EQ(Ledger_Column_Width(accents, 3), 0);
}

TEST_F(Ledger_Report, WithoutTitleLinesTheHeadingTakesRowOne)
{
    TSuperGrid g;
    Define_Report_Columns(g);
    Ledger_Add_Text_Row(g, "Method", "IDW");
    bool done = false;
    Beautify_Ledger(g, done);
    EXPECT_EQ(Trim(g.Cells(2, 1)), "Description");
    EXPECT_EQ(g.Cells(2, 2), std::string(9, '-'));
    EXPECT_EQ(g.Cells(2, 3), "Method ..");
    EXPECT_EQ(g.Cells(3, 3), "IDW");
}

}  // namespace
