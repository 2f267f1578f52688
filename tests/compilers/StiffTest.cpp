// Stiff diagrams: the axis range and its values, the rows of the polygon (additional ions fixed
// by letter, nitrate after the last additional anion), the stacking of polygons, and the pages
// of command 745 with their confirmation.

#include "tests/compilers/Layer_Counts.h"
#include "compilers/hydrochem/Stiff_Compiler.h"

#include "compilers/hydrochem/Hydrochem_Commands.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/DialogScript.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <map>

namespace {

const char* const Ion_Columns =
    "[HYDROCHEM]\nNA_COLUMN=2\nK_COLUMN=3\nCA_COLUMN=4\nMG_COLUMN=5\nCL_COLUMN=6\nHCO3_COLUMN=7\nCO3_COLUMN=8\n"
    "SO4_COLUMN=9\nINCLUDE_ID=1\nID_COLUMN=10\n";

class Stiff : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        outputs.Embellish_Chart = [this](Zb2D_Object& doc, int command) {
            EXPECT_EQ(command, 745);
            page_items.push_back(Items_By_Layer(doc));
            return true;
        };
        Open_Executor(Hydrochem_Commands::Register_Commands, std::move(outputs), Ion_Columns);
    }
    // Na K Ca Mg Cl HCO3 CO3 SO4 of each sample, then further cells from column 11.
    void Fill(const std::vector<std::vector<double>>& rows)
    {
        sheet.Clear(14, static_cast<int>(rows.size()) + 2);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int row = sheet.FixedRows() + static_cast<int>(r);
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                sheet.Add((c < 8 ? 2 : 3) + static_cast<int>(c), row, rows[r][c], 2);
            sheet.Add(10, row, "S-" + std::to_string(r + 1));
        }
    }
    std::vector<std::map<std::string, int>> page_items;
    TSuperGrid sheet;
};

}  // namespace

TEST(Stiff_Axis, RangeIsWholeIncrementsWithOneEachSideOfZero)
{
    struct Case {
        double increment, min, max, want_min, want_max;
    } cases[] = {
        {2, -10, 5, -10, 6},
        {2, 0, 0, -2, 2},
        {1, -3.2, 3.5, -4, 4},
        {0.1, -0.3, 1.1, -0.3, 1.1},
        {5, 2, 12, -5, 15},
    };
    for (const Case& c : cases) {
        double lo = c.min, hi = c.max;
        Stiff_Axis_Range(c.increment, lo, hi);
        EXPECT_NEAR(lo, c.want_min, 1e-12) << c.min << " at " << c.increment;
        EXPECT_NEAR(hi, c.want_max, 1e-12) << c.max << " at " << c.increment;
    }
}

TEST(Stiff_Axis, PagesCoverEverySample)
{
    struct Case {
        int samples, per_page, pages;
    } cases[] = {{25, 10, 3}, {24, 10, 3}, {26, 10, 3}, {15, 10, 2}, {35, 10, 4}, {20, 10, 2}, {3, 0, 3}, {0, 5, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Stiff_Page_Count(c.samples, c.per_page), c.pages) << c.samples << " at " << c.per_page;
}

// CATION_MAX 10, ANION_MAX 5 and increment 2: the axis runs -10..6 at the factor 6/15, every
// value but 0 is written, unsigned.
TEST_F(Stiff, FixedAxisRangeAndItsValues)
{
    Fill({{1, 0, 2, 1, 3, 1, 0, 1}});
    Open_Project(std::string("[GENERAL]\nCREATE_2D=0\n") + Ion_Columns +
                 "[STIFF]\nCATION_MAX=10\nANION_MAX=5\nLABEL_INCREMENTS=2\nPLOT_HOR_AXIS=1\nSCALER=1\nPOINT_SPACING=1\n");
    TIon_Builder ions(745, &sheet, false);
    ASSERT_TRUE(ions.ProcessMe());
    TStiff_Compiler stiff(ions);
    TRecording_Object_Factory f;
    ASSERT_TRUE(stiff.Process(false, "", 0, 0));
    EXPECT_DOUBLE_EQ(stiff.Factor, 6.0 / 15);
    EXPECT_NEAR(stiff.full_x_min, -10 * 6.0 / 15, 1e-12);
    EXPECT_NEAR(stiff.full_x_max, 6 * 6.0 / 15, 1e-12);
    std::vector<std::string> values;
    for (const std::string& c : f.Calls_Named({"Save_Text"})) values.push_back(TRecording_Object_Factory::Arguments(c).at(10));
    EXPECT_EQ(values, (std::vector<std::string>{"\"10\"", "\"8\"", "\"6\"", "\"4\"", "\"2\"", "\"2\"", "\"4\"", "\"6\""}));
    std::map<std::string, int> items = Items_By_Layer(*stiff.Zb2D);
    EXPECT_EQ(items["Horizontal Axis"], 1 + 9);  // the line and a tick at every value, 0 included
    EXPECT_EQ(items["Horizontal Axis Labels"], 8);
    EXPECT_EQ(items["S-1"], 1) << ::testing::PrintToString(items);
}

// Only additional anion B enabled: B sits in row 4 with row 3 empty, nitrate in row 5; the
// cations follow in reverse, each label beside its vertex.
TEST_F(Stiff, RowsOfThePolygon)
{
    Fill({{1, 1, 2, 3, 4, 5, 1, 6, 0, 7, 8}});
    sheet.Set_Cell(12, 0, "Br");
    Open_Project(std::string("[GENERAL]\nCREATE_2D=0\n") + Ion_Columns +
                 "INCLUDE_ANION_B=1\nANION_B_COLUMN=12\nANION_B_FACTOR=1\n"
                 "[STIFF]\nCATION_MAX=10\nANION_MAX=10\nPLOT_LABELS=1\nPOINT_SPACING=1\nINCLUDE_NITRATE=1\n"
                 "NITRATE_COLUMN=13\n");
    TIon_Builder ions(745, &sheet, false);
    ASSERT_TRUE(ions.ProcessMe()) << ::testing::PrintToString(log.Lines);
    ASSERT_EQ(ions.List.size(), 1u);
    TStiff_Compiler stiff(ions);
    TRecording_Object_Factory f;
    ASSERT_TRUE(stiff.Process(false, "", 0, 0));
    std::vector<std::pair<std::string, double>> rows;
    std::vector<double> xs;
    for (const std::string& c : f.Calls_Named({"Save_Text"})) {
        const std::vector<std::string> a = TRecording_Object_Factory::Arguments(c);
        rows.push_back({a.at(10), std::stod(a[2])});
        xs.push_back(std::stod(a[1]));
    }
    const std::vector<std::pair<std::string, double>> want = {
        {"\"Cl\"", 0},  {"\"HCO3+CO3\"", -1}, {"\"SO4\"", -2}, {"\"Br\"", -4},
        {"\"NO3\"", -5}, {"\"Mg\"", -2},       {"\"Ca\"", -1},  {"\"Na+K\"", 0}};
    EXPECT_EQ(rows, want);
    const double f6 = 6.0 / 20;
    const std::vector<double> want_x = {4 * f6, 6 * f6, 6 * f6, 7 * f6, 8 * f6, -3 * f6, -2 * f6, -2 * f6};
    ASSERT_EQ(xs.size(), want_x.size());
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], want_x[i], 1e-12) << i;
}

// Each polygon starts POINT_SPACING below the lowest row of the one above it; map mode puts
// everything on the one named layer.
TEST_F(Stiff, PolygonsStackAndMapModeUsesOneLayer)
{
    Fill({{1, 0, 1, 1, 1, 1, 0, 1}, {2, 0, 2, 2, 2, 2, 0, 2}});
    Open_Project(std::string("[GENERAL]\nCREATE_2D=0\n") + Ion_Columns +
                 "[STIFF]\nAUTOSCALE=1\nPOINT_SPACING=0.5\nPLOT_VERT_AXIS=1\nPLOT_IDS=1\nINCLUDE_BORDER=1\nSCALER=1\n");
    TIon_Builder ions(745, &sheet, false);
    ASSERT_TRUE(ions.ProcessMe());
    {
        TStiff_Compiler stiff(ions);
        TRecording_Object_Factory f;
        ASSERT_TRUE(stiff.Process(false, "", 0, 1));
        std::vector<double> tops;
        for (const std::string& c : f.Calls_Named({"Save_Line"})) {
            const std::vector<std::string> a = TRecording_Object_Factory::Arguments(c);
            if (std::stod(a[2]) == 0 && std::stod(a[4]) == 0) tops.push_back(std::stod(a[5]));
        }
        EXPECT_EQ(tops, (std::vector<double>{0, -1.5}));  // rows 0-2 span 1, then the spacing
        std::map<std::string, int> items = Items_By_Layer(*stiff.Zb2D);
        EXPECT_EQ(items["S-1"], 2);  // polygon and ID
        EXPECT_EQ(items["S-2"], 2);
        EXPECT_EQ(items["Vertical Axis"], 2);
        EXPECT_EQ(items["Border"], 1);
        EXPECT_EQ(items["Horizontal Axis"], 2);  // the two invisible ends that widen the border
    }
    TStiff_Compiler stiff(ions);
    ASSERT_TRUE(stiff.Process(true, "S-2", 1, 1));
    std::map<std::string, int> items = Items_By_Layer(*stiff.Zb2D);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items["S-2"], 2 + 1 + 1 + 2);  // polygon, ID, zero line, border, axis ends
}

// 25 samples at 10 a page: the question names 3 diagrams; OK gives 3 pages of 10, 10 and 5,
// Cancel none. POLYGONS_PER_PAGE 0 is one a page, and batch mode never asks.
TEST_F(Stiff, Command745PagesAndTheirQuestion)
{
    Fill(std::vector<std::vector<double>>(25, {1, 0, 2, 1, 3, 1, 0, 1}));
    Write_Opt_Int(nullptr, "STIFF", "POLYGONS_PER_PAGE", 10);
    Write_Opt_Double(nullptr, "STIFF", "POINT_SPACING", 1);
    Write_Opt_Bool(nullptr, "STIFF", "MULTIPAGE_WARNING", true);
    Write_Opt_Bool(nullptr, "STIFF", "OUTPUT_2D_SAVE", false);
    Write_Opt_Bool(nullptr, "STIFF", "OUTPUT_2D_DISPLAY", false);
    auto samples_per_page = [&] {
        std::vector<int> n;
        for (auto& items : page_items) {
            int count = 0;
            for (const auto& [layer, k] : items) count += layer.rfind("S-", 0) == 0;
            n.push_back(count);
        }
        page_items.clear();
        return n;
    };
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage,
                       "There are 25 polygons to be plotted, and the program is currently configured to print a "
                       "maximum of 10.  Therefore, the program will create 3 separate diagrams.",
                       mrOk);
        EXPECT_TRUE(Run(745, &sheet)) << ::testing::PrintToString(log.Lines);
        dialogs.Verify();
        EXPECT_EQ(samples_per_page(), (std::vector<int>{10, 10, 5}));
    }
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "create 3 separate diagrams", mrCancel);
        EXPECT_TRUE(Run(745, &sheet));
        dialogs.Verify();
        EXPECT_TRUE(samples_per_page().empty());
    }
    Fill(std::vector<std::vector<double>>(3, {1, 0, 2, 1, 3, 1, 0, 1}));
    Write_Opt_Int(nullptr, "STIFF", "POLYGONS_PER_PAGE", 0);
    dna->Set_Batch_Mode(true);
    EXPECT_TRUE(Run(745, &sheet)) << ::testing::PrintToString(log.Lines);
    dna->Set_Batch_Mode(false);
    EXPECT_EQ(samples_per_page(), (std::vector<int>{1, 1, 1}));
}
