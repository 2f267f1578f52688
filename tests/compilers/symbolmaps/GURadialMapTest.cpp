// The radial base of the symbol maps through a small member that defines all twelve rays: which
// rays count, their statistics and captions, row values with their default, and the symbol key
// handed to the peripherals.

#include "compilers/symbolmaps/GU_Radial_Map.h"

#include "compilers/common/Peri2D_Compiler.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Args(const std::string& call) { return TRecording_Object_Factory::Arguments(call); }

class TRays : public TGU_Radial_Map {
public:
    using TGU_Radial_Map::TGU_Radial_Map;
    void Initialize() override
    {
        for (int i = 1; i <= 12; ++i) Define_Ray(i);
    }
    void Process_Row(int) override { Values.push_back({Ray_Row_Value(2, -1), Ray_Row_Value(7, -1)}); }
    bool Finalize() override
    {
        if (Plot_Key) Plot_Symbol_Key();
        return TGU_Radial_Map::Finalize();
    }
    std::vector<std::vector<double>> Values;
};

class Radial_Map : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
        Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
        Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 1000);
        // Columns 2 .. 4: Na, Cl, SO4.
        sheet.Clear(5, 4);
        sheet.Add(2, 0, "Na");
        sheet.Add(3, 0, "Cl");
        sheet.Add(4, 0, "SO4");
        const std::vector<std::vector<std::string>> rows = {{"1", "10", "5"}, {"3", "", "5"}, {"8", "30", "5"}};
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                sheet.Add(2 + static_cast<int>(c), sheet.FixedRows() + static_cast<int>(r), rows[r][c]);
    }
    void TearDown() override
    {
        Free_Snapshot();
        Settings_Env::TearDown();
    }
    void Ray(int i, int column, int color)
    {
        const std::string n = (i < 10 ? "_0" : "_") + std::to_string(i);
        Write_Opt_Bool(nullptr, "MULTIVAR", "PLOT" + n, true);
        Write_Opt_Int(nullptr, "MULTIVAR", "COLUMN" + n, column);
        Write_Opt_Int(nullptr, "MULTIVAR", "COLOR" + n, color);
    }
    TSuperGrid sheet;
};

}  // namespace

// Rays 2 and 7 count; ray 5 on the row-number column and ray 9 beyond the sheet do not, nor
// ray 3, which is off; an external map switches a ray off with a negative entry.
TEST_F(Radial_Map, RaysInUseAndTheirValues)
{
    Ray(2, 2, 255);
    Ray(7, 3, 65280);
    Ray(5, 0, 1);
    Ray(9, sheet.ColCount(), 1);
    Write_Opt_Int(nullptr, "MULTIVAR", "COLUMN_03", 4);
    Write_Opt_String(nullptr, "PIE_CHART_LABELS", "SIZE", "2");
    Write_Opt_String(nullptr, "PIE_CHART_LABELS", "OFFSET", "1.5");
    TRays rays(0, &sheet, false);
    EXPECT_DOUBLE_EQ(rays.Project_Size, 1000);
    EXPECT_DOUBLE_EQ(rays.Font.size, 20);
    EXPECT_DOUBLE_EQ(rays.Label_Offset, 15);
    ASSERT_TRUE(rays.ProcessMe());
    EXPECT_EQ(rays.Sectors, 2);
    for (int i : {3, 5, 9}) EXPECT_FALSE(rays.Ray[static_cast<std::size_t>(i)].Plot) << i;
    const TGU_Radial_Map::TRayType& na = rays.Ray[2];
    EXPECT_EQ(na.Caption, "Na");
    EXPECT_EQ(na.Color, 255);
    EXPECT_DOUBLE_EQ(na.Min, 1);
    EXPECT_DOUBLE_EQ(na.Max, 8);
    EXPECT_DOUBLE_EQ(na.Range, 7);
    EXPECT_DOUBLE_EQ(na.Sum, 12);
    EXPECT_EQ(rays.Ray[7].Caption, "Cl");
    // The empty Cl cell gives the caller's default.
    const std::vector<std::vector<double>> values = {{1, 10}, {3, -1}, {8, 30}};
    EXPECT_EQ(rays.Values, values);

    TRays external(0, &sheet, false);
    external.External_Columns = {0, 0, 0, 4, 0, 0, 0, 0, -1};
    ASSERT_TRUE(external.ProcessMe());
    EXPECT_EQ(external.Sectors, 1);
    EXPECT_EQ(external.Ray[2].Caption, "SO4");
    EXPECT_FALSE(external.Ray[7].Plot);
}

// Rays 2 and 7 give two half-circle wedges, 0 to 180 and 180 to 360, with a callout each at the
// middle of its wedge; the key reaches the peripherals' snapshot. Without rays there is none.
TEST_F(Radial_Map, SymbolKeyOfTwoRays)
{
    Ray(2, 2, 255);
    Ray(7, 3, 65280);
    Write_Opt_Bool(nullptr, "PERI2D", "SYMKEY", true);
    TRecording_Object_Factory f;
    TRays rays(0, &sheet, false);
    ASSERT_TRUE(rays.ProcessMe());
    const std::vector<std::string> wedges = f.Calls_Named({"Save_Wedge"});
    ASSERT_EQ(wedges.size(), 2u);
    const double expected[2][3] = {{0, 180, 255}, {180, 360, 65280}};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::vector<std::string> a = Args(wedges[i]);
        EXPECT_EQ(a[3], "0");
        EXPECT_EQ(a[4], "100");
        EXPECT_DOUBLE_EQ(std::stod(a[5]), expected[i][0]);
        EXPECT_DOUBLE_EQ(std::stod(a[6]), expected[i][1]);
        EXPECT_DOUBLE_EQ(std::stod(a[8]), expected[i][2]);
    }
    const std::vector<std::string> callouts = f.Calls_Named({"Save_Callout"});
    ASSERT_EQ(callouts.size(), 2u);
    const std::vector<std::string> east = Args(callouts[0]), west = Args(callouts[1]);
    EXPECT_NEAR(std::stod(east[1]), 100, 1e-9);
    EXPECT_NEAR(std::stod(east[2]), 0, 1e-9);
    EXPECT_DOUBLE_EQ(std::stod(east[3]), 90);
    EXPECT_NEAR(std::stod(west[1]), -100, 1e-9);
    EXPECT_DOUBLE_EQ(std::stod(west[3]), 270);
    EXPECT_EQ(east[6], "75");  // the key's own label size
    Zb2D_Object restored(zbChart);
    EXPECT_TRUE(Restore_Snapshot(&restored));
    EXPECT_GT(restored.Count(), 0);

    Free_Snapshot();
    Write_Opt_Bool(nullptr, "MULTIVAR", "PLOT_02", false);
    Write_Opt_Bool(nullptr, "MULTIVAR", "PLOT_07", false);
    TRays none(0, &sheet, false);
    ASSERT_TRUE(none.ProcessMe());
    EXPECT_EQ(none.Sectors, 0);
    Zb2D_Object empty(zbChart);
    EXPECT_FALSE(Restore_Snapshot(&empty));
}
