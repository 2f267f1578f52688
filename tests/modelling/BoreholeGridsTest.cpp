// Limiting and borehole surface grids from the enabled boreholes of a project database.

#include "modelling/Borehole_Grids.h"

#include "datasheet/Particle_Core.h"
#include "gridding/VN_Grid.h"
#include "settings/Settings.h"
#include "tests/datasheet/Borehole_Env.h"

#include <gtest/gtest.h>

namespace {

class BoreholeGrids : public BoreholeParticles {
protected:
    void SetUp() override
    {
        BoreholeParticles::SetUp();
        b4 = AddBorehole("B-4", 1200, 2500, 95, 50);
    }
    std::string Joined() const
    {
        std::string all;
        for (const std::string& l : log.Lines) all += l + "\n";
        return all;
    }
    int b4 = 0;
};

}  // namespace

TEST_F(BoreholeGrids, LimitingGridsOnTheCallersLatticeWithExponentTwo)
{
    Open();
    Write_Opt_Int(nullptr, "GRIDDING", "METHOD", 2);
    Write_Opt_Int(nullptr, "GRIDDING", "INVERSE_POINTS", 8);
    Write_Opt_Double(nullptr, "GRIDDING", "INVERSE_EXPONENT", 3.5);
    const std::string top = tmp.dir() + "top.VnGrd", bottom = tmp.dir() + "bottom.VnGrd";
    ASSERT_TRUE(Make_Limiting_Grid(top, 900, 1900, 1600, 2600, 50, 50, 15, 15, true, nullptr)) << Joined();
    ASSERT_TRUE(Make_Limiting_Grid(bottom, 900, 1900, 1600, 2600, 50, 50, 15, 15, false, nullptr)) << Joined();
    EXPECT_EQ(Read_Opt_Float("GRIDDING", "INVERSE_EXPONENT", 0), 3.5);
    TVN_Grid t, b;
    ASSERT_TRUE(t.Load(top, "", false));
    ASSERT_TRUE(b.Load(bottom, "", false));
    EXPECT_EQ(t.X_Nodes, 15);
    EXPECT_EQ(t.X_Min, 900);
    // Node (2, 2) lies on B-1: its collar at 100, its total depth at 20.
    EXPECT_NEAR(t.Node(2, 2), 100, 1e-9);
    EXPECT_NEAR(b.Node(2, 2), 20, 1e-9);
    // Between the holes the exponent 2 weighs the three collars.
    const double x = t.X_Global(8), y = t.Y_Global(10);
    double num = 0, den = 0;
    for (const auto& [px, py, pz] : {std::tuple{1000.0, 2000.0, 100.0}, {1500.0, 2000.0, 90.0}, {1200.0, 2500.0, 95.0}}) {
        const double d2 = (x - px) * (x - px) + (y - py) * (y - py);
        num += pz / d2;
        den += 1 / d2;
    }
    EXPECT_NEAR(t.Node(8, 10), num / den, 1e-9);

    // A borehole grid of the collars, on the gridding engine's own dimensions, is returned and
    // saved; a field held by one hole gives none.
    Write_Opt_Int(nullptr, "GRIDSIZE", "DIMENSIONING_METHOD", 1);
    Write_Opt_Int(nullptr, "GRIDSIZE", "NODE_DENSITY", 6);
    Write_Opt_Int(nullptr, "GRIDSIZE", "Y_NODE_DENSITY", 6);
    std::unique_ptr<TVN_Grid> g = Make_Borehole_Grid(1, nullptr, "", tmp.dir() + "collars.VnGrd");
    ASSERT_TRUE(g) << Joined();
    EXPECT_TRUE(std::filesystem::exists(tmp.dir() + "collars.VnGrd"));
    EXPECT_EQ(g->X_Min, 1000);
    EXPECT_EQ(g->X_Nodes, 6);
    dialogs.Expect(TDialogKind::dkTask, "at least 3 data points", mrOk);
    EXPECT_FALSE(Make_Borehole_Grid(1, nullptr, "CollarElevation", tmp.dir() + "field.VnGrd"));
    EXPECT_FALSE(std::filesystem::exists(tmp.dir() + "field.VnGrd"));
    dialogs.Verify();
}
