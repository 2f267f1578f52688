// Saved datasheets against files written by the writer as it stood before the row reader was
// rebuilt: a sheet made here and the bundled datasheets, loaded and saved again, give the same
// bytes.

#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "tests/datasheet/Datasheet_Env.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kGolden = std::string(VN_TEST_DATA_DIR) + "/datasheet/golden/";
const std::string kExample = std::string(VN_TABLES_DIR) + "/../examples/Example_Project/";

// Quotes, tabs and line breaks inside cells, empty cells and rows, UTF-8 titles and cells, a
// disabled row and a last row shorter than the others.
void Make_Sheet(TSuperGrid& g)
{
    g.Clear(200, 100);
    g.Define_Column(2, "Ort \xC3\xA9tude", taLeftJustify);
    g.Define_Column(3, "Tiefe \xE6\xB0\xB4", ctZVALUE, Linear_Meters, taRightJustify);
    g.Define_Column(4, "Note \"q\"", taLeftJustify);
    g.Define_Column(5, "Tab\tTitle", taCenter);
    const std::vector<std::vector<std::string>> rows = {
        {"\xC3\x89" "cole", "1.5", "say \"hi\"", "a\tb"},
        {"", "", "", ""},
        {"line\r\nbreak", "", "lf\nonly", "cr\ronly"},
        {"\"\"", "\"", "x\"\"y", "\t"},
        {"", "7", "", ""},
        {"\xF0\x9F\x98\x80", "-0.25e3", "]]>", "end"},
        {"short"},
    };
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].empty()) g.Add(2 + static_cast<int>(c), g.FixedRows() + static_cast<int>(r), rows[r][c]);
    g.Set_Row(g.FixedRows() + 2, false);
}

}  // namespace

class SuperGridGolden : public Datasheet_Env {};

TEST_F(SuperGridGolden, AMadeSheetSavesAsBeforeAndComesBackTheSame)
{
    TSuperGrid g(Datasheet_Personality);
    Make_Sheet(g);
    const std::string made = project_folder + "made.vnDat";
    ASSERT_TRUE(g.XML_Save(made, false));
    const std::string golden = Read_Bytes(kGolden + "Made_Sheet.vnDat");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(Read_Bytes(made), golden);

    TSuperGrid h(Datasheet_Personality);
    ASSERT_TRUE(h.XML_Load(kGolden + "Made_Sheet.vnDat"));
    // Cells come back trimmed, as the writer stores them.
    for (int r = g.FixedRows(); r < g.FixedRows() + 7; ++r) {
        for (int c = 2; c <= 5; ++c) EXPECT_EQ(h.Cells(c, r), Trim(g.Cells(c, r))) << "cell " << c << "," << r;
        EXPECT_EQ(h.RowEnabled(r), r != g.FixedRows() + 2) << r;
    }
    const std::string again = project_folder + "again.vnDat";
    ASSERT_TRUE(h.XML_Save(again, false));
    EXPECT_EQ(Read_Bytes(again), golden);
}

TEST_F(SuperGridGolden, BundledDatasheetsSaveAsBefore)
{
    const struct {
        std::string source, golden;
    } files[] = {
        {std::string(VN_TEST_DATA_DIR) + "/datasheet/XYZG_Samples.vnDat", "XYZG_Samples.vnDat"},
        {kExample + "Surface_XYZ.VnDat", "Surface_XYZ.VnDat"},
        {kExample + "Water_Chemistry.VnDat", "Water_Chemistry.VnDat"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.source);
        TSuperGrid g(Datasheet_Personality);
        ASSERT_TRUE(g.XML_Load(f.source));
        const std::string saved = project_folder + f.golden;
        ASSERT_TRUE(g.XML_Save(saved, false));
        const std::string golden = Read_Bytes(kGolden + f.golden);
        ASSERT_FALSE(golden.empty());
        EXPECT_EQ(Read_Bytes(saved), golden);
    }
}
