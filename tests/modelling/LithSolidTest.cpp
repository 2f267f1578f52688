// The lithology solid of a borehole project, its lithology surfaces and the XY report.

#include "modelling/Engine2.h"

#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "core/File_Paths.h"
#include "modelling/Solid_Estimator_Families.h"
#include "modelling/Solid_Estimators.h"
#include "tests/modelling/Strat_Env.h"

#include <gtest/gtest.h>

namespace {

// Sand (1) over the first 10 m of every hole, clay (3) to 30 m.
class LithSolid : public Strat_Env {
protected:
    void SetUp() override
    {
        Strat_Env::SetUp();
        Sql("INSERT INTO LithType (LithTypeId, Name, GValue) VALUES (1, 'Sand', 1), (3, 'Clay', 3)");
        std::string rows;
        for (int hole : {a, b, c})
            rows += std::string(rows.empty() ? "" : ", ") + "(" + std::to_string(hole) + ", 0, 10, 1), (" +
                    std::to_string(hole) + ", 10, 30, 3)";
        Sql("INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) VALUES " + rows);
        Clear_Solid_Estimators();
        Register_Solid_Estimators();
        Write_Opt_Int(nullptr, "LITHOMOD", "LITH_ALGORITHM", 12);
        Write_Opt_String(nullptr, "LITHOMOD", "OUTPUT_SOLID", folder + "Lith.VnMod");
        Write_Opt_Int(nullptr, "SOLID_RESOLUTION", "VERTICAL_DENSITY", 11);
    }
    void TearDown() override
    {
        Clear_Solid_Estimators();
        Strat_Env::TearDown();
    }
};

}  // namespace

TEST_F(LithSolid, InterpolatedSolidAndItsSurfaces)
{
    std::unique_ptr<TSolid> s;
    std::string name;
    ASSERT_TRUE(Get_Lithology_Solid(450, true, s, name, nullptr)) << Run_Log();
    ASSERT_TRUE(s);
    EXPECT_EQ(name, folder + "Lith.VnMod");
    EXPECT_TRUE(File_Exists(name));
    for (int x = 0; x < s->X_Nodes; ++x)
        for (int y = 0; y < s->Y_Nodes; ++y) {
            EXPECT_EQ(s->Node(x, y, s->Z_Nodes - 1), 1) << "sand on top";
            EXPECT_EQ(s->Node(x, y, 0), 3) << "clay below";
        }
    // The top of the sand is half a spacing above the top layer, the base of the clay half a
    // spacing below layer 0; a code found nowhere gives a saved grid of nulls.
    const double half = s->Z_Spacing / 2;
    const struct {
        double g;
        bool highest;
        double want;
    } cases[] = {{1, true, s->Z_Max + half}, {3, false, s->Z_Min - half}, {2, true, No_Data_Value}};
    for (const auto& c : cases) {
        const std::string file = folder + "Surface.VnGrd";
        std::filesystem::remove(file);
        std::unique_ptr<TVN_Grid> g = Extract_Lithology_Surface(*s, c.g, file, c.highest);
        ASSERT_TRUE(g) << c.g;
        EXPECT_TRUE(File_Exists(file));
        EXPECT_EQ(g->X_Nodes, s->X_Nodes);
        for (int x = 0; x < g->X_Nodes; ++x)
            for (int y = 0; y < g->Y_Nodes; ++y) EXPECT_DOUBLE_EQ(g->Node(x, y), c.want) << c.g << " " << x << " " << y;
    }
    // The sand's base lies half a spacing below its lowest voxel.
    std::unique_ptr<TVN_Grid> base = Extract_Lithology_Surface(*s, 1, folder + "SandBase.VnGrd", false);
    ASSERT_TRUE(base);
    int k = 0;
    while (s->Node(0, 0, k) != 1) ++k;
    EXPECT_DOUBLE_EQ(base->Node(0, 0), s->Z_Global(k) - half);

    // Not building loads "INPUT_SOLID".
    Write_Opt_String(nullptr, "LITHOMOD", "INPUT_SOLID", name);
    std::unique_ptr<TSolid> loaded;
    std::string input;
    ASSERT_TRUE(Get_Lithology_Solid(450, false, loaded, input, nullptr));
    EXPECT_EQ(loaded->Z_Nodes, s->Z_Nodes);
    Write_Opt_String(nullptr, "LITHOMOD", "INPUT_SOLID", folder + "None.VnMod");
    EXPECT_FALSE(Get_Lithology_Solid(450, false, loaded, input, nullptr));
    EXPECT_FALSE(loaded);
}

TEST_F(LithSolid, XYReportSharesPerColumn)
{
    // 2 x 1 columns of 4 layers: sand, sand, clay, and a code not listed; the second column null.
    TSolid s;
    s.X_Spacing = s.Y_Spacing = s.Z_Spacing = 10;
    s.X_Nodes = 2, s.Y_Nodes = 1, s.Z_Nodes = 4;
    s.X_Max = 10, s.Z_Max = 30;
    s.Initialize(Null_Voxel);
    for (int z = 0; z < 4; ++z) s.Save_Node(0, 0, z, z < 2 ? 1.0f : z == 2 ? 3.0f : 7.0f);
    const std::string file = folder + "Report.VnMod";
    ASSERT_TRUE(s.Save_Model(file));

    TSuperGrid sheet;
    sheet.Clear(3, 5);
    const char* codes[] = {"1", "3", "1", "x"};
    for (int r = 0; r < 4; ++r) sheet.Set_Cell(2, r + 1, codes[r]);
    TSuperGrid ledger;
    ledger.Clear(3, 5);
    E2_Object e(lttLith);
    ASSERT_TRUE(e.lithology_xy_analysis(file, 2, 2, sheet, ledger, 1)) << Run_Log();
    // Codes 1, 3, 1 (the duplicate counts nothing), Other, Total.
    EXPECT_EQ(ledger.Cells(4, 0), "1.0");
    EXPECT_EQ(ledger.Cells(7, 0), "Other");
    EXPECT_EQ(ledger.Cells(8, 0), "Total");
    const std::vector<std::string> first = {"0.0", "0.0", "0.5", "0.25", "0.0", "0.25", "4"};
    const std::vector<std::string> second = {"10.0", "0.0", "NULL", "NULL", "NULL", "NULL", "0"};
    for (int col = 2; col <= 8; ++col) {
        EXPECT_EQ(ledger.Cells(col, 2), first[col - 2]) << col;
        EXPECT_EQ(ledger.Cells(col, 3), second[col - 2]) << col;
    }
    EXPECT_FALSE(e.lithology_xy_analysis(file, 40, 2, sheet, ledger, 1));
    EXPECT_NE(Run_Log().find("ERROR: Lithology/Stratigraphy by XY requires a valid G-value column."), std::string::npos);
    EXPECT_FALSE(e.lithology_xy_analysis(folder + "none.VnMod", 2, 2, sheet, ledger, 1));
}

// Collars at 100, 80 and 95 m (20 m apart) and holes 30 m deep. Without a ground surface the
// solid fills the air above the low collar; the superface filter gridded from the collars and
// the subface filter gridded from the holes' total depths leave no voxel above the ground, none
// below the holes, and each hole's column starts within a layer of its collar.
TEST_F(LithSolid, CollarAndTotalDepthSurfacesKeepTheSolidInTheGround)
{
    Sql("UPDATE Location SET Elevation = 80 WHERE Name = 'B'");
    Sql("UPDATE Location SET TotalDepth = 30");
    const struct {
        const char* name;
        double x, y, top, bottom;
    } holes[] = {{"A", 1000, 2000, 100, 70}, {"B", 1500, 2000, 80, 50}, {"C", 1000, 2500, 95, 65}};
    // The ground from the collars by inverse distance squared, as the filter grids it.
    const auto ground = [&](double x, double y) {
        double w = 0, wz = 0;
        for (const auto& h : holes) {
            const double d2 = (x - h.x) * (x - h.x) + (y - h.y) * (y - h.y);
            if (d2 < 1e-12) return h.top;
            w += 1 / d2;
            wz += h.top / d2;
        }
        return wz / w;
    };
    const auto column = [](const TSolid& s, int x, int y, double& highest, double& lowest) {
        highest = -1e300, lowest = 1e300;
        for (int z = 0; z < s.Z_Nodes; ++z)
            if (s.Node(x, y, z) > No_Data_Limit) {
                highest = std::max(highest, s.Z_Global(z));
                lowest = std::min(lowest, s.Z_Global(z));
            }
    };
    std::unique_ptr<TSolid> s;
    std::string name;
    Write_Opt_Bool(nullptr, "NULL", "SET_UNDEFINED_TO_NULL", true);
    ASSERT_TRUE(Get_Lithology_Solid(450, true, s, name, nullptr)) << Run_Log();
    {
        double highest, lowest;
        column(*s, s->X_Local(1500), s->Y_Local(2000), highest, lowest);
        EXPECT_GT(highest, 80 + s->Z_Spacing) << "without a ground surface sand stands above B";
    }

    Write_Opt_Bool(nullptr, "STRATABOUND", "UPPER_FILTER", true);
    Write_Opt_Bool(nullptr, "STRATABOUND", "UPPER_FILTER_AUTOMATIC", true);
    Write_Opt_Bool(nullptr, "STRATABOUND", "LOWER_FILTER", true);
    Write_Opt_Bool(nullptr, "STRATABOUND", "LOWER_FILTER_AUTOMATIC", true);
    ASSERT_TRUE(Get_Lithology_Solid(450, true, s, name, nullptr)) << Run_Log();
    TSolid saved;
    ASSERT_TRUE(saved.Load_Model(name, true));
    for (const TSolid* m : {s.get(), &saved}) {
        int kept = 0;
        for (int x = 0; x < m->X_Nodes; ++x)
            for (int y = 0; y < m->Y_Nodes; ++y)
                for (int z = 0; z < m->Z_Nodes; ++z) {
                    if (!(m->Node(x, y, z) > No_Data_Limit)) continue;
                    ++kept;
                    ASSERT_LT(m->Z_Global(z), ground(m->X_Global(x), m->Y_Global(y)) + 1e-6) << x << " " << y << " " << z;
                    ASSERT_LE(m->Z_Global(z), 100) << "above every collar";
                }
        EXPECT_GT(kept, 0);
        for (const auto& h : holes) {
            SCOPED_TRACE(h.name);
            double highest, lowest;
            column(*m, m->X_Local(h.x), m->Y_Local(h.y), highest, lowest);
            EXPECT_LE(highest, h.top);
            EXPECT_GE(highest, h.top - m->Z_Spacing - 1e-6);
            EXPECT_GT(lowest, h.bottom);
            EXPECT_LE(lowest, h.bottom + m->Z_Spacing + 1e-6);
        }
    }
}
