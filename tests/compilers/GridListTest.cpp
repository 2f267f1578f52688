// The grid list typed into a datasheet: which rows become entries (enabled rows with their
// files, bare names in the project folder), where the column map comes from for each command,
// and that grids to stratigraphy and to block model may name grids they are about to write.

#include "compilers/common/Grids_To_List.h"

#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class Grid_List : public DmfFixture {
protected:
    // Rows of texts from column 2 of the first data row on; "" leaves a cell empty.
    static void Fill(TSuperGrid& g, const std::vector<std::vector<std::string>>& rows)
    {
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                if (!rows[r][c].empty()) g.Add(2 + static_cast<int>(c), g.FixedRows() + static_cast<int>(r), rows[r][c]);
    }
    void SetUp() override
    {
        DmfFixture::SetUp();
        project_folder = folder;
        std::ofstream(project_folder + "Top.VnGrd") << "x";
        std::ofstream(project_folder + "Base.VnGrd") << "x";
        outside = tmp.dir() + "Outside.VnGrd";
        std::ofstream(outside) << "x";
        // Columns 2-5: title, upper, lower, colour; 6: reversed order for the external map.
        Fill(sheet, {{"A", "Top.VnGrd", "Base.VnGrd", "255", "7"},
                     {"B", "Missing.VnGrd", "Base.VnGrd", "1", "8"},
                     {"C", "Top.VnGrd", "Base.VnGrd", "2", "9"},
                     {"D", outside, "Top.VnGrd", "3", "10"}});
        sheet.Set_Cell(1, sheet.FixedRows() + 2, "0");
        Write_Opt_Int(nullptr, "GRIDS_TO_STRAT", "TITLE_COLUMN", 2);
        Write_Opt_Int(nullptr, "GRIDS_TO_STRAT", "SUPERFACE_COLUMN", 3);
        Write_Opt_Int(nullptr, "GRIDS_TO_STRAT", "SUBFACE_COLUMN", 4);
        Write_Opt_Int(nullptr, "GRIDS_TO_STRAT", "COLOR_COLUMN", 5);
        Write_Opt_Int(nullptr, "GRIDS_2_BLOCK", "SUPERFACE_COLUMN", 3);
        Write_Opt_Int(nullptr, "GRIDS_2_BLOCK", "G_COLUMN", 6);
    }
    TSuperGrid sheet;
    std::string project_folder, outside;
};

}  // namespace

TEST_F(Grid_List, EntriesFollowTheCommandsColumnsAndFileRules)
{
    const std::string p = project_folder;
    struct Case {
        const char* name;
        int command;
        std::vector<int> external;
        std::vector<std::string> titles, upper;
        std::vector<int> colours;
    } cases[] = {
        // The fence reads existing grids only; the disabled row C is left out.
        {"fence", 312, {}, {"A", "D"}, {p + "Top.VnGrd", outside}, {255, 3}},
        {"stratigraphy names new grids", 317, {}, {"A", "B", "D"}, {p + "Top.VnGrd", p + "Missing.VnGrd", outside}, {255, 1, 3}},
        {"three external columns are ignored", 317, {5, 4, 3}, {"A", "B", "D"}, {p + "Top.VnGrd", p + "Missing.VnGrd", outside}, {255, 1, 3}},
        // Four external columns: title from the upper column, colour from column 6.
        {"four external columns", 312, {3, 3, 4, 6}, {"Top.VnGrd", outside}, {p + "Top.VnGrd", outside}, {7, 10}},
        {"block model", 1051, {}, {"", "", ""}, {p + "Top.VnGrd", p + "Missing.VnGrd", outside}, {0, 0, 0}},
    };
    for (const Case& k : cases) {
        TGU_Grids_To_List list(k.command, &sheet);
        list.External_Columns = k.external;
        ASSERT_TRUE(list.ProcessMe()) << k.name;
        ASSERT_EQ(list.Grid_List_Population, static_cast<int>(k.titles.size())) << k.name;
        for (std::size_t i = 0; i < k.titles.size(); ++i) {
            const TGrid_Item& e = list.Grid_List[i];
            EXPECT_EQ(e.Title, k.titles[i]) << k.name << " " << i;
            EXPECT_EQ(e.SuperFace, k.upper[i]) << k.name << " " << i;
            EXPECT_EQ(e.Color, k.colours[i]) << k.name << " " << i;
        }
    }
    // Block model values come from G_COLUMN; the fence's lower grid from SUBFACE_COLUMN.
    TGU_Grids_To_List block(1051, &sheet);
    ASSERT_TRUE(block.ProcessMe());
    EXPECT_EQ(block.Grid_List[2].G, 10);
    EXPECT_TRUE(block.Grid_List[2].SubFace.empty());
    TGU_Grids_To_List fence(312, &sheet);
    ASSERT_TRUE(fence.ProcessMe());
    EXPECT_EQ(fence.Grid_List[1].SubFace, p + "Top.VnGrd");
}
