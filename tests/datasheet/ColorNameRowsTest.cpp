// The rows of the colour-name system table as the colour windows read them: the shipped table
// in its row order, only the colour systems of SYS COLORSYSTEMFILTER when filtered, and the
// table editor's caption of a filtered table.

#include "tests/datasheet/Lookup_Env.h"

#include "datasheet/Color_Name_Rows.h"

#include <algorithm>

TEST_F(Lookup_Env, ColourNameRowsAreTheShippedTableFilteredByTheSetting)
{
    dna->Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
    Write_Opt_String(nullptr, "SYS", "COLORSYSTEMFILTER", "");
    const std::vector<TColor_Name_Row> all = Read_Color_Name_Rows(true);
    ASSERT_EQ(all.size(), 82u) << "an empty filter leaves every row";
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.Caption < b.Caption; }))
        << "in the table's row order: by caption";
    const auto red = std::find_if(all.begin(), all.end(), [](const TColor_Name_Row& r) { return r.Caption == "Red"; });
    ASSERT_NE(red, all.end());
    EXPECT_EQ(red->Color, 255u);
    EXPECT_EQ(red->ColorSystem, 1);

    Write_Opt_String(nullptr, "SYS", "COLORSYSTEMFILTER", "2");
    const std::vector<TColor_Name_Row> munsell = Read_Color_Name_Rows(true);
    EXPECT_EQ(munsell.size(), 32u);
    for (const TColor_Name_Row& r : munsell) EXPECT_EQ(r.ColorSystem, 2) << r.Caption;
    EXPECT_EQ(Read_Color_Name_Rows(false).size(), 82u) << "unfiltered: every system";
    EXPECT_EQ(Read_Opt_String("SYS", "COLORSYSTEMFILTER", "?"), "2") << "reading keeps the filter";
}

TEST(Color_Filter_Caption, NamesTheFilteredSystemsOrIsTheKindCaption)
{
    const std::vector<std::string> lines = {"1=Kelvorn Default Colors", "2=Munsell Colors", "12=Earth"};
    const struct {
        std::vector<std::int32_t> filter;
        const char* caption;
    } cases[] = {
        {{}, "Color Names"},
        {{2}, "Color Names ( Filtered - Munsell Colors)"},
        {{12, 1}, "Color Names ( Filtered - Earth, Kelvorn Default Colors)"},
        {{7}, "Color Names"},
    };
    for (const auto& c : cases) EXPECT_EQ(Color_Filter_Caption("Color Names", c.filter, lines), c.caption);
}
