// Datasheet points as symbols on a map: uniform vector symbols of a fixed size in percent of
// the project's XY diagonal or sized by a value column, the overlay of a map command through
// its point columns, and the map without a diagram.

#include "compilers/symbolmaps/Symbol_Map.h"

#include "commands/Output_Services.h"
#include "compilers/common/Diagram_Extras.h"
#include "compilers/symbolmaps/Symbol_Map_Commands.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbPoints.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class Symbol_Map : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
        Project->X.Min = 0, Project->X.Max = 300;
        Project->Y.Min = 0, Project->Y.Max = 400;  // a diagonal of 500
        old_logger = Current_Logger;
        Set_Current_Logger(&log);
        // Rows 1 to 3: X, Y and a value in columns 2, 3 and 4.
        sheet.Clear(5, 4);
        const char* rows[3][3] = {{"10", "20", "1"}, {"110", "120", "2"}, {"210", "220", "3"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) sheet.Set_Cell(c + 2, r + 1, rows[r][c]);
        Write_Opt_Bool(nullptr, "SYMAP", "PLOT_UNISYM", true);
        Write_Opt_String(nullptr, "SYMAP", "UNISYM_SYMBOL", "3/255");
    }
    void TearDown() override
    {
        Set_Current_Logger(old_logger);
        Settings_Env::TearDown();
    }
    std::vector<TZbSymbol*> Symbols(Zb2D_Object& map)
    {
        // Posted symbols are one item a run; counted one item a symbol, as the file holds them.
        map.Split_Posted_Symbols();
        std::vector<TZbSymbol*> out;
        for (int i = 0; i < map.Count(); ++i)
            if (auto* s = dynamic_cast<TZbSymbol*>(map.Items(i))) out.push_back(s);
        return out;
    }

    TLines_Logger log;
    ILogger* old_logger = nullptr;
    TSuperGrid sheet;
};

TEST_F(Symbol_Map, UniformSymbolsStandAtThePointsFixedOrSizedByTheirValues)
{
    const struct {
        bool fixed;
        std::vector<double> sizes;
    } cases[] = {{true, {10, 10, 10}}, {false, {5, 10, 15}}};
    Write_Opt_Double(nullptr, "SYMAP", "UNISYM_FIXED_SIZE", 2);
    Write_Opt_Int(nullptr, "SYMAP", "UNISYM_Z_COLUMN", 4);
    Write_Opt_Double(nullptr, "SYMAP", "UNISYM_MIN", 1);
    Write_Opt_Double(nullptr, "SYMAP", "UNISYM_MAX", 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixed);
        Write_Opt_Bool(nullptr, "SYMAP", "UNISYM_FIXED", c.fixed);
        Zb2D_Object map(zbMap);
        TSymbol_Map_Compiler compiler(777, &sheet, 2, 3);
        compiler.Zb2D = &map;
        ASSERT_TRUE(compiler.Process()) << ::testing::PrintToString(log.Lines);
        const auto symbols = Symbols(map);
        ASSERT_EQ(symbols.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_DOUBLE_EQ(symbols[k]->GetVertex(0).X, 10 + 100.0 * k);
            EXPECT_DOUBLE_EQ(symbols[k]->GetVertex(0).Y, 20 + 100.0 * k);
            EXPECT_EQ(symbols[k]->fIndex, 3);
            EXPECT_EQ(symbols[k]->fLine.Color, 255);
            EXPECT_NEAR(symbols[k]->fWidth, c.sizes[k], 1e-9);
            EXPECT_NEAR(symbols[k]->fHeight, c.sizes[k], 1e-9);
            EXPECT_EQ(map.Header().Layers.FindLayer(symbols[k]->LayerID())->Name, "Points");
        }
    }
    EXPECT_NE(std::find(log.Lines.begin(), log.Lines.end(), "Symbol map has been created."), log.Lines.end());
}

// Command 842's map takes the MAP section's columns when the caller gives none.
TEST_F(Symbol_Map, TheMapOverlayTakesTheCommandsPointColumns)
{
    TOutput_Services services;
    Install_Diagram_Extras(services);
    Symbol_Map_Commands::Install_Extra_Compilers();
    Write_Opt_Bool(nullptr, "EXTRAS", "2D_POINT_MAP", true);
    Write_Opt_Bool(nullptr, "SYMAP", "UNISYM_FIXED", true);
    Write_Opt_Double(nullptr, "SYMAP", "UNISYM_FIXED_SIZE", 1);
    Write_Opt_Int(nullptr, "MAP", "X_COLUMN", 3);  // the points mirrored: X from the Y column
    Write_Opt_Int(nullptr, "MAP", "Y_COLUMN", 2);
    Zb2D_Object map(zbMap);
    ASSERT_TRUE(Embellish_Map(map, 842, &sheet, -1, -1)) << ::testing::PrintToString(log.Lines);
    const auto symbols = Symbols(map);
    ASSERT_EQ(symbols.size(), 3u);
    EXPECT_DOUBLE_EQ(symbols[2]->GetVertex(0).X, 220);
    EXPECT_DOUBLE_EQ(symbols[2]->GetVertex(0).Y, 210);
    EXPECT_DOUBLE_EQ(symbols[2]->fWidth, 5);
    Set_Diagram_Extra(TDiagram_Extra::Point_Symbols, {});
}

TEST_F(Symbol_Map, NoDiagramFailsTheMap)
{
    TSymbol_Map_Compiler none(777, &sheet, 2, 3);
    EXPECT_FALSE(none.Process());
    EXPECT_EQ(log.Lines.back(), "Error: Unable to create symbol map because no 2D diagram is available.");
}

}  // namespace
