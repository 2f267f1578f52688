// The population classification, command 1078, through the executor: population numbers in the
// output column for the counted rows only, the filters and use flags honoured, no report in the
// working folder, and a sheet without a counted row left as it was.

#include "compilers/charts/Chart_Commands.h"

#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

class Population_Classification : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Chart_Commands::Register_Commands, {},
                      "[POP_CLASS]\nCOLUMN_1=2\nCOLUMN_2=3\nINCLUDE_COLUMN_2=1\nOUTPUT_COLUMN=4\n");
    }
    TSuperGrid sheet;
};

struct TRow {
    const char *use, *value, *filter;
    bool counted;
};
const TRow Rows[] = {
    {"1", "1", "5", true},     {"1", "1.2", "5", true},  {"1", "50", "5", true}, {"1", "51", "5", true},
    {"1", "100", "5", true},   {"1", "1", "5", true},    {"0", "50", "5", false},  // disabled
    {"1", "100", "", false},                                                      // filter empty
    {"1", "", "5", false},                                                        // no value
    {"1", "101", "7", true},
};

}  // namespace

TEST_F(Population_Classification, CountedRowsGetTheirPopulation)
{
    sheet.Clear(5, static_cast<int>(std::size(Rows)) + 1);
    for (std::size_t i = 0; i < std::size(Rows); ++i) {
        const int r = sheet.FixedRows() + static_cast<int>(i);
        sheet.Set_Row(r, std::string(Rows[i].use) != "0");
        sheet.Add(2, r, Rows[i].value);
        sheet.Add(3, r, Rows[i].filter);
        sheet.Add(4, r, "old");
    }
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(tmp.dir());
    const bool ok = Run(1078, &sheet);
    std::filesystem::current_path(previous);
    ASSERT_TRUE(ok) << ::testing::PrintToString(log.Lines);
    EXPECT_FALSE(std::filesystem::exists(tmp.file("test.txt")));

    std::map<std::string, std::string> by_value;
    for (std::size_t i = 0; i < std::size(Rows); ++i) {
        const std::string cell = sheet.Cells(4, sheet.FixedRows() + static_cast<int>(i));
        if (!Rows[i].counted) {
            EXPECT_EQ(cell, "old") << i;
            continue;
        }
        EXPECT_TRUE(cell == "0" || cell == "1" || cell == "2") << i << ": " << cell;
        const auto [it, fresh] = by_value.emplace(Rows[i].value, cell);
        EXPECT_EQ(it->second, cell) << "value " << Rows[i].value;
    }
}

// Nothing counts: no clustering, the sheet unchanged, the run fails with the clusterer's error.
TEST_F(Population_Classification, NoCountedRowLeavesTheSheet)
{
    sheet.Clear(5, 3);
    for (int r = sheet.FixedRows(); r < sheet.FixedRows() + 2; ++r) {
        sheet.Set_Row(r, true);
        sheet.Add(2, r, "4");
        sheet.Add(4, r, "old");
    }
    sheet.SetModified(false);
    EXPECT_FALSE(Run(1078, &sheet));
    EXPECT_TRUE(log.Has("Error: K-means clustering requires at least one data point.")) << ::testing::PrintToString(log.Lines);
    EXPECT_FALSE(sheet.Modified());
    for (int r = sheet.FixedRows(); r < sheet.FixedRows() + 2; ++r) EXPECT_EQ(sheet.Cells(4, r), "old");
}
