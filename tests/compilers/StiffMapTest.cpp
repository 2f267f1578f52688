// The Stiff map: each diagram's box by TDS or uniform, the key's size and place, and the
// failures: a builder that cannot load leaves an empty map unfinished, and the key draws a
// demonstration sample of its own.

#include "tests/compilers/Layer_Counts.h"
#include "compilers/hydrochem/Stiff_Map_Compiler.h"

#include "compilers/hydrochem/Hydrochem_Commands.h"
#include "compilers/hydrochem/Ion_Builder.h"
#include "compilers/hydrochem/Stiff_Compiler.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

const char* const Map_Setup =
    "[HYDROCHEM]\nNA_COLUMN=2\nK_COLUMN=3\nCA_COLUMN=4\nMG_COLUMN=5\nCL_COLUMN=6\nHCO3_COLUMN=7\nCO3_COLUMN=8\n"
    "SO4_COLUMN=9\nINCLUDE_ID=1\nID_COLUMN=10\nX_COLUMN=11\nY_COLUMN=12\n"
    "[STIFF]\nPOINT_SPACING=1\nAUTOSCALE=1\n";

class Stiff_Map : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        outputs.Embellish_Map = [this](Zb2D_Object&, int, TSuperGrid*, int, int) {
            ++finished;
            return true;
        };
        Open_Executor(Hydrochem_Commands::Register_Commands, std::move(outputs), Map_Setup);
    }
    // One sample per row {k, x, y}: its ions scaled by k, at (x, y); columns 13 and 14 hold
    // the additional anion and nitrate.
    void Fill(const std::vector<std::vector<double>>& rows)
    {
        sheet.Clear(15, static_cast<int>(rows.size()) + 2);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int row = sheet.FixedRows() + static_cast<int>(r);
            const double k = rows[r][0];
            const double ions[8] = {2 * k, 0, 3 * k, k, 3 * k, 2 * k, 0, k};
            for (int c = 0; c < 8; ++c) sheet.Add(2 + c, row, ions[c], 2);
            sheet.Add(10, row, "S-" + std::to_string(r + 1));
            sheet.Add(11, row, rows[r][1], 2);
            sheet.Add(12, row, rows[r][2], 2);
            sheet.Add(13, row, k, 2);
            sheet.Add(14, row, k, 2);
        }
    }
    // The bounds of every layer's items.
    static std::map<std::string, Rectangle_Type> Layer_Bounds(Zb2D_Object& doc)
    {
        std::map<std::int64_t, std::string> names;
        for (int i = 0; i < doc.Header().LayerCount(); ++i)
            names[doc.Header().GetLayerID(i)] = doc.Header().GetLayerName(i);
        std::map<std::string, Rectangle_Type> out;
        for (int i = 0; i < doc.Count(); ++i) {
            TZbBase* item = doc.Items(i);
            if (!item) continue;
            const Rectangle_Type& b = item->Bounds();
            auto [it, fresh] = out.try_emplace(names[item->LayerID()], b);
            if (!fresh) {
                Rectangle_Type& r = it->second;
                r.X_Min = std::min(r.X_Min, b.X_Min), r.Y_Min = std::min(r.Y_Min, b.Y_Min);
                r.X_Max = std::max(r.X_Max, b.X_Max), r.Y_Max = std::max(r.Y_Max, b.Y_Max);
            }
        }
        return out;
    }
    int finished = 0;
    TSuperGrid sheet;
};

}  // namespace

// Proportional boxes: the smallest TDS gets the minimum half size (2 x 1 % of the project's
// size), the largest the maximum (6 x 3 %), one between them the middle; equal TDS all get the
// minimum. Every box is centred on its sample.
TEST_F(Stiff_Map, ProportionalBoxesFollowTDS)
{
    Write_Opt_Double(nullptr, "STIFF_MAP", "PROPORTIONAL_MIN_WIDTH", 2);
    Write_Opt_Double(nullptr, "STIFF_MAP", "PROPORTIONAL_MIN_HEIGHT", 1);
    Write_Opt_Double(nullptr, "STIFF_MAP", "PROPORTIONAL_MAX_WIDTH", 6);
    Write_Opt_Double(nullptr, "STIFF_MAP", "PROPORTIONAL_MAX_HEIGHT", 3);
    struct Case {
        std::vector<std::vector<double>> rows;
        std::vector<xy_type> half;
    } cases[] = {
        {{{1, 100, 100}, {3, 500, 100}, {2, 100, 500}}, {{2, 1}, {6, 3}, {4, 2}}},
        {{{2, 100, 100}, {2, 500, 100}}, {{2, 1}, {2, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.size());
        Fill(c.rows);
        Zb2D_Object map(zbMap);
        TStiff_Map_Compiler compiler;
        compiler.Zb2D = &map;
        ASSERT_TRUE(compiler.Process(&sheet)) << ::testing::PrintToString(log.Lines);
        const std::map<std::string, Rectangle_Type> boxes = Layer_Bounds(map);
        const double percent = Project->Size(Size_2D) * 0.005;
        ASSERT_GT(percent, 0);
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const Rectangle_Type& b = boxes.at("S-" + std::to_string(i + 1));
            EXPECT_NEAR(b.X_Max - b.X_Min, 2 * c.half[i].X * percent, 1e-6) << i;
            EXPECT_NEAR(b.Y_Max - b.Y_Min, 2 * c.half[i].Y * percent, 1e-6) << i;
            EXPECT_NEAR((b.X_Min + b.X_Max) / 2, c.rows[i][1], 1e-6) << i;
            EXPECT_NEAR((b.Y_Min + b.Y_Max) / 2, c.rows[i][2], 1e-6) << i;
        }
    }
}

// The key's height factor grows by a tenth for nitrate and for each letter with an additional
// ion: with anion A and nitrate it is 1.2 times as tall, as wide as without.
TEST_F(Stiff_Map, KeyWithAnionAAndNitrateIsAFifthTaller)
{
    Fill({{1, 100, 100}, {2, 500, 400}});
    sheet.Set_Cell(13, 0, "Br");
    Write_Opt_Bool(nullptr, "PERI2D", "SYMKEY", true);
    Write_Opt_Bool(nullptr, "SYMBOL_KEY", "AUTOMATIC", true);
    Write_Opt_Double(nullptr, "SYMBOL_KEY", "RADIUS", 10);
    Write_Opt_Bool(nullptr, "STIFF_MAP", "UNIFORM", true);
    Write_Opt_Double(nullptr, "STIFF_MAP", "STIFF_WIDTH", 4);
    Write_Opt_Double(nullptr, "STIFF_MAP", "STIFF_HEIGHT", 2);
    Write_Opt_Int(nullptr, "HYDROCHEM", "ANION_A_COLUMN", 13);
    Write_Opt_Int(nullptr, "STIFF", "NITRATE_COLUMN", 14);
    Rectangle_Type key[2]{};
    for (bool extra : {false, true}) {
        SCOPED_TRACE(extra);
        Write_Opt_Bool(nullptr, "HYDROCHEM", "INCLUDE_ANION_A", extra);
        Write_Opt_Bool(nullptr, "STIFF", "INCLUDE_NITRATE", extra);
        Zb2D_Object map(zbMap);
        TStiff_Map_Compiler compiler;
        compiler.Zb2D = &map;
        ASSERT_TRUE(compiler.Process(&sheet)) << ::testing::PrintToString(log.Lines);
        key[extra] = compiler.Key_Box;
        EXPECT_GT(Items_By_Layer(map)["Key"], 0);
        // Uniform diagrams are all 2 % of the project's size high, centred on their samples.
        const std::map<std::string, Rectangle_Type> boxes = Layer_Bounds(map);
        for (const auto& [id, x, y] : {std::tuple{"S-1", 100.0, 100.0}, std::tuple{"S-2", 500.0, 400.0}}) {
            const Rectangle_Type& b = boxes.at(id);
            EXPECT_NEAR(b.Y_Max - b.Y_Min, 2 * 2 * Project->Size(Size_2D) * 0.005, 1e-6) << id;
            EXPECT_NEAR((b.X_Min + b.X_Max) / 2, x, 1e-6) << id;
            EXPECT_NEAR((b.Y_Min + b.Y_Max) / 2, y, 1e-6) << id;
        }
    }
    const double h0 = key[0].Y_Max - key[0].Y_Min, h1 = key[1].Y_Max - key[1].Y_Min;
    ASSERT_GT(h0, 0);
    EXPECT_NEAR(h1 / h0, 1.2, 1e-9);
    EXPECT_NEAR(key[1].X_Max - key[1].X_Min, key[0].X_Max - key[0].X_Min, 1e-9);
}

// An automatic key at the top right (0) or bottom right (1); any other position is placed as
// at the top right, with its height.
TEST_F(Stiff_Map, AutomaticKeyOfAnotherPositionSitsAtTheTop)
{
    Fill({{1, 100, 100}, {2, 500, 400}});
    Write_Opt_Bool(nullptr, "PERI2D", "SYMKEY", true);
    Write_Opt_Bool(nullptr, "SYMBOL_KEY", "AUTOMATIC", true);
    Write_Opt_Double(nullptr, "SYMBOL_KEY", "RADIUS", 10);
    Write_Opt_Double(nullptr, "STIFF_MAP", "PROPORTIONAL_MIN_WIDTH", 2);
    Write_Opt_Double(nullptr, "STIFF_MAP", "PROPORTIONAL_MIN_HEIGHT", 1);
    std::map<int, Rectangle_Type> boxes;
    for (int position : {0, 1, 2, -1}) {
        Write_Opt_Int(nullptr, "SYMBOL_KEY", "POSITION", position);
        Zb2D_Object map(zbMap);
        TStiff_Map_Compiler compiler;
        compiler.Zb2D = &map;
        ASSERT_TRUE(compiler.Process(&sheet));
        boxes[position] = compiler.Key_Box;
    }
    const double height = boxes[0].Y_Max - boxes[0].Y_Min;
    ASSERT_GT(height, 0);
    EXPECT_NEAR(boxes[1].Y_Max - boxes[1].Y_Min, height, 1e-9);
    EXPECT_LT(boxes[1].Y_Max, boxes[0].Y_Min);
    for (int other : {2, -1}) {
        EXPECT_DOUBLE_EQ(boxes[other].Y_Min, boxes[0].Y_Min) << other;
        EXPECT_DOUBLE_EQ(boxes[other].Y_Max, boxes[0].Y_Max) << other;
        EXPECT_DOUBLE_EQ(boxes[other].X_Min, boxes[0].X_Min) << other;
    }
}

// The key draws its demonstration sample from a list of its own: the builder's first sample
// keeps its ID and ions.
TEST_F(Stiff_Map, KeyLeavesTheSamplesAlone)
{
    Fill({{1, 100, 100}, {2, 500, 400}});
    TIon_Builder ions(746, &sheet, false);
    ASSERT_TRUE(ions.ProcessMe());
    const TIon first = ions.List.at(0);
    Zb2D_Object map(zbMap);
    TStiff_Map_Compiler compiler;
    compiler.Zb2D = &map;
    compiler.Key_Radius = 10;
    TZbObjectFactory::Save_Line(&map, map.LayerNumber("Sites"), Default_LType, 0, 0, 1000, 800, true);
    ASSERT_TRUE(compiler.Add_Stiff_Map_Key(ions)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(ions.List.at(0).ID, first.ID);
    EXPECT_EQ(ions.List.at(0).Na, first.Na);
    EXPECT_EQ(ions.List.at(0).Mg, first.Mg);
    EXPECT_EQ(ions.List.at(0).SO4, first.SO4);
    EXPECT_GT(Items_By_Layer(map)["Key"], 0);
}

// A builder that cannot load its source answers false: command 746 finishes no map.
TEST_F(Stiff_Map, FailedBuilderFinishesNoMap)
{
    Fill({{1, 100, 100}});
    Write_Opt_Bool(nullptr, "PERI2D", "SYMKEY", true);
    Write_Opt_Int(nullptr, "HYDROCHEM", "DATA_SOURCE", 1);
    Zb2D_Object map(zbMap);
    TStiff_Map_Compiler compiler;
    compiler.Zb2D = &map;
    EXPECT_FALSE(compiler.Process(&sheet));
    EXPECT_EQ(map.Count(), 0);
    dna->Set_Batch_Mode(true);
    EXPECT_FALSE(Run(746, &sheet));
    dna->Set_Batch_Mode(false);
    EXPECT_EQ(finished, 0);

    Write_Opt_Int(nullptr, "HYDROCHEM", "DATA_SOURCE", 0);
    const std::string root = Command_Name_Of(746, true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", false);
    dna->Set_Batch_Mode(true);
    EXPECT_TRUE(Run(746, &sheet)) << ::testing::PrintToString(log.Lines);
    dna->Set_Batch_Mode(false);
    EXPECT_EQ(finished, 1);
}
