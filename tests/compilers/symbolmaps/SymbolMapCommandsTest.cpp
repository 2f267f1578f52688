// The symbol map (777) and the strike-and-dip map (188) through the executor in batch mode, on
// the example project's joint orientations: strikes from dip directions and from strikes, the
// strike-and-dip pass of the symbol map limited to the rows the Z filter kept, an empty
// "Points" layer when the filter keeps none, and no second pass for 188.

#include "compilers/symbolmaps/Symbol_Map_Commands.h"

#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbHeader7.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

std::string Example_File(const char* name) { return std::string(VN_TABLES_DIR) + "/../examples/Example_Project/" + name; }

// Orientations.VnDat: Use 1, Station 2, Easting 3, Northing 4, Strike 5, Dip 6.
class Symbol_Map_Commands_Run : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        // The finished map as the executor hands it over.
        outputs.Embellish_Map = [this](Zb2D_Object& map, int, TSuperGrid*, int, int) {
            const TZbLayer* layer = map.Header().Layers.FindLayer("Points");
            points_layer = layer != nullptr;
            points_items = 0;
            // Posted symbols are one item a run; counted one item a symbol, as the file holds them.
            map.Split_Posted_Symbols();
            for (int i = 0; layer && i < map.Count(); ++i) points_items += map.Items(i)->LayerID() == layer->ID;
            return true;
        };
        Open_Executor(Symbol_Map_Commands::Register_Commands, std::move(outputs),
                      "[DIPS]\nX_COLUMN=3\nY_COLUMN=4\nDIRECTION_COLUMN=5\nDIP_COLUMN=6\nFIXED_COLOR=1\n"
                      "COLOR_VALUE=255\n[SD_MAP]\nSYMBOL_SIZE=2\nFONT_SIZE=1\nLINE_THICKNESS=1\n"
                      "[SYMAP]\nX_COLUMN=3\nY_COLUMN=4\nPLOT_UNISYM=1\nUNISYM_SYMBOL=3/255\nUNISYM_FIXED=1\n"
                      "UNISYM_FIXED_SIZE=1\n");
        for (int c : {777, 188}) Write_Opt_Bool(nullptr, Command_Name_Of(c, true), "OUTPUT_2D_DISPLAY", false);
        // The example project's coordinates, those of the sheet.
        Project->SetXYUnits(XY_UTM_Meters);
        Project->SetOutXYUnits(XY_UTM_Meters);
        Project->SetUTMZone(13);
        Project->SetUTMDatum(22);
        ASSERT_TRUE(sheet.XML_Load(Example_File("Orientations.VnDat")));
        rows = 0;
        for (int r = sheet.FixedRows(); r < sheet.RowCount(); ++r) rows += !sheet.Cells(5, r).empty();
        dna->Set_Batch_Mode(true);
        Set_Dialog_Batch_Mode(true);
    }
    void TearDown() override
    {
        Set_Dialog_Batch_Mode(false);
        dna->Set_Batch_Mode(false);
        Compiler_Test_Env::TearDown();
    }
    static std::vector<std::vector<std::string>> Symbols(const TRecording_Object_Factory& f)
    {
        std::vector<std::vector<std::string>> out;
        for (const std::string& c : f.Calls_Named({"Save_Strike_And_Dip_Symbol"}))
            out.push_back(TRecording_Object_Factory::Arguments(c));
        return out;
    }
    TSuperGrid sheet;
    int rows = 0;
    bool points_layer = false;
    int points_items = -1;
};

// Arguments of Save_Strike_And_Dip_Symbol: layer, style, x, y, strike, dip ...
TEST_F(Symbol_Map_Commands_Run, StrikeIsTheDipDirectionLessNinety)
{
    const int first = sheet.FixedRows();
    sheet.Set_Cell(5, first, "45");
    sheet.Set_Cell(5, first + 1, "90");
    sheet.Set_Cell(5, first + 2, "21.1");
    const struct {
        bool direction_is_strike;
        double strikes[3];
    } cases[] = {{false, {315, 0, 291.1}}, {true, {45, 90, 21.1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction_is_strike);
        Write_Opt_Bool(nullptr, "GENERAL", "DIRECTION_IS_STRIKE", c.direction_is_strike);
        TRecording_Object_Factory f;
        ASSERT_TRUE(Run(188, &sheet)) << ::testing::PrintToString(log.Lines);
        const auto symbols = Symbols(f);
        ASSERT_EQ(static_cast<int>(symbols.size()), rows);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(std::stod(symbols[k][4]), c.strikes[k], 1e-9) << k;
            EXPECT_NEAR(std::stod(symbols[k][2]), std::stod(sheet.Cells(3, first + k)), 1e-6);
        }
        EXPECT_NEAR(std::stod(symbols[0][5]), -std::stod(sheet.Cells(6, first)), 1e-9);
    }
}

// The symbol map's pass draws every orientation without the Z filter and only the rows the
// filter kept with it; 188 draws each row once whatever SYMAP PLOT_STRIKE_DIP says.
TEST_F(Symbol_Map_Commands_Run, StrikeDipPassFollowsTheSymbolRows)
{
    int steep = 0;
    for (int r = sheet.FixedRows(); r < sheet.RowCount(); ++r)
        if (!sheet.Cells(6, r).empty()) steep += std::stod(sheet.Cells(6, r)) >= 70;
    ASSERT_GT(steep, 0);
    ASSERT_LT(steep, rows);
    Write_Opt_Bool(nullptr, "SYMAP", "PLOT_STRIKE_DIP", true);
    Write_Opt_Int(nullptr, "SYMAP", "Z_COLUMN", 6);
    Write_Opt_Double(nullptr, "SPATIAL_FILTER", "Z_MIN", 70);
    Write_Opt_Double(nullptr, "SPATIAL_FILTER", "Z_MAX", 90);
    const struct {
        int command;
        bool z_filter;
        int expected;
    } cases[] = {{777, false, rows}, {777, true, steep}, {188, false, rows}, {188, true, rows}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + (c.z_filter ? " filtered" : ""));
        Write_Opt_Bool(nullptr, "SYMAP", "INCLUDE_Z", c.z_filter);
        Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "ACTIVE", c.z_filter);
        Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "Z_FILTER", c.z_filter);
        TRecording_Object_Factory f;
        ASSERT_TRUE(Run(c.command, &sheet)) << ::testing::PrintToString(log.Lines);
        EXPECT_EQ(static_cast<int>(Symbols(f).size()), c.expected);
        if (c.command == 777) {
            EXPECT_EQ(points_items, c.expected);
            for (const auto& s : Symbols(f)) EXPECT_NE(s[0], "0");  // its own layer
        }
    }
}

TEST_F(Symbol_Map_Commands_Run, ZFilterKeepingNothingGivesAnEmptyPointsLayer)
{
    Write_Opt_Bool(nullptr, "SYMAP", "INCLUDE_Z", true);
    Write_Opt_Bool(nullptr, "SYMAP", "PLOT_STRIKE_DIP", true);
    Write_Opt_Int(nullptr, "SYMAP", "Z_COLUMN", 6);
    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "ACTIVE", true);
    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "Z_FILTER", true);
    Write_Opt_Double(nullptr, "SPATIAL_FILTER", "Z_MIN", 100);
    Write_Opt_Double(nullptr, "SPATIAL_FILTER", "Z_MAX", 200);
    TRecording_Object_Factory f;
    ASSERT_TRUE(Run(777, &sheet)) << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(points_layer);
    EXPECT_EQ(points_items, 0);
    EXPECT_TRUE(Symbols(f).empty());
    EXPECT_TRUE(log.Has("No point symbols fall within the spatial filter."));

    // A Z column outside the sheet is refused before anything is drawn.
    Write_Opt_Int(nullptr, "SYMAP", "Z_COLUMN", 1);
    EXPECT_FALSE(Run(777, &sheet));
    EXPECT_TRUE(log.Has("Error: Select a valid Z (Elevation) column for point-symbol spatial filtering."));
}

}  // namespace
