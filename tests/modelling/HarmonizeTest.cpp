// Grid harmonizing: the comparison's tolerance, nearest-node resampling, the notice answered
// through the dialog service (or skipped by SYS AUTO_RESAMPLE), and the resampled grid file.
#include "modelling/Harmonize.h"

#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "platform/DialogScript.h"
#include "settings/Settings.h"
#include "tests/gridding/Model_Test_Support.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

class Harmonize : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
        Write_Opt_Bool(nullptr, "SYS", "AUTO_RESAMPLE", false);
    }
    // nx x ny nodes from (0, 0) at spacing 1, node (x, y) = 10 x + y.
    static std::unique_ptr<TVN_Grid> Grid(int nx, int ny)
    {
        auto g = std::make_unique<TVN_Grid>();
        g->Set_Dimensions_And_Allocate_Grid_Memory(0, 1, nx, 0, 1, ny);
        for (int x = 0; x < nx; ++x)
            for (int y = 0; y < ny; ++y) g->Save_Node(x, y, 10 * x + y);
        return g;
    }
    static TDimensions Dims(int nx, int ny, double x0, double y0, double dx, double dy)
    {
        TDimensions d;
        d.X_Nodes = nx;
        d.Y_Nodes = ny;
        d.X_Min = x0;
        d.Y_Min = y0;
        d.X_Spacing = dx;
        d.Y_Spacing = dy;
        d.X_Max = x0 + (nx - 1) * dx;
        d.Y_Max = y0 + (ny - 1) * dy;
        return d;
    }
    TRecording_Logger log;
};

}  // namespace

TEST_F(Harmonize, SameDimensionsWithinOneThousandth)
{
    const TDimensions a = Dims(4, 3, 100, 200, 5, 5);
    struct TCase {
        const char* what;
        TDimensions b;
        bool same;
    };
    TDimensions x0005 = a, x002 = a, maxima = a, units = a, nodes = a, spacing = a;
    x0005.X_Min += 0.0005;
    x002.X_Min += 0.002;
    maxima.X_Max += 50;
    maxima.Y_Max -= 3;
    units.Unitz.XY_Units = XY_DD;
    nodes.Y_Nodes = 4;
    spacing.Y_Spacing += 0.002;
    const TCase cases[] = {{"X_Min + 0.0005", x0005, true}, {"X_Min + 0.002", x002, false},
                           {"maxima", maxima, true},        {"units", units, true},
                           {"Y nodes", nodes, false},       {"Y spacing + 0.002", spacing, false}};
    for (const TCase& c : cases) EXPECT_EQ(Same_XY_Dimensions(a, c.b), c.same) << c.what;
}

TEST_F(Harmonize, ResamplingTakesTheNearestNodeTiesToEven)
{
    std::unique_ptr<TVN_Grid> g = Grid(4, 3);
    // Spacing 0.5 from -1: every second target node lies half-way between two old ones.
    const TDimensions target = Dims(10, 3, -1, 0, 0.5, 1);
    ASSERT_TRUE(Resample_Grid_To_Dimensions(g, target));
    ASSERT_EQ(g->X_Nodes, 10);
    EXPECT_EQ(g->X_Max, target.X_Max);
    EXPECT_EQ(g->Node(0, 1), No_Data_Value);  // x = -1: beyond the old grid
    EXPECT_EQ(g->Node(1, 1), 1);              // x = -0.5: ties to index 0
    EXPECT_EQ(g->Node(2, 1), 1);              // x = 0
    EXPECT_EQ(g->Node(3, 1), 1);              // x = 0.5: index 0, the even one
    EXPECT_EQ(g->Node(5, 1), 21);             // x = 1.5: index 2
    EXPECT_EQ(g->Node(8, 2), 32);             // x = 3
    EXPECT_EQ(g->Node(9, 2), No_Data_Value);  // x = 3.5: ties to index 4, beyond the old grid
}

TEST_F(Harmonize, AutoResampleAsksNothing)
{
    Write_Opt_Bool(nullptr, "SYS", "AUTO_RESAMPLE", true);
    TScriptedDialogs dialogs;  // any question would fail
    std::unique_ptr<TVN_Grid> g = Grid(4, 3);
    ASSERT_TRUE(Harmonize_Grid("top.VnGrd", "model.VnMod", g, Dims(3, 3, 0, 0, 1, 1)));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->X_Nodes, 3);
    EXPECT_TRUE(log.Has("Temporarily resampling grid to new dimensions."));
    dialogs.Verify();
    // The same geometry needs no resampling at all.
    log.lines.clear();
    ASSERT_TRUE(Harmonize_Grid("a", "b", g, Dims(3, 3, 0, 0, 1, 1)));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Harmonize, TheNoticeDecides)
{
    std::unique_ptr<TVN_Grid> g = Grid(4, 3);
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkTask, "The top.VnGrd dimensions are not the same as the model.VnMod dimensions.",
                       mrAbort);
        EXPECT_FALSE(Harmonize_Grid("/p/top.VnGrd", "/p/model.VnMod", g, Dims(3, 3, 0, 0, 1, 1)));
        EXPECT_EQ(g, nullptr);
        dialogs.Verify();
    }
    g = Grid(4, 3);
    {
        TScriptedDialogs dialogs;
        TDialogAnswer ok;
        ok.ModalResult = mrOk;
        ok.VerificationChecked = true;  // "Disable this error message for future operations."
        dialogs.Expect(TDialogKind::dkTask, "Disable this error message for future operations.", ok);
        EXPECT_TRUE(Harmonize_Grid("/p/top.VnGrd", "/p/model.VnMod", g, Dims(3, 3, 0, 0, 1, 1)));
        EXPECT_EQ(g->X_Nodes, 3);
        dialogs.Verify();
        const TDialogQuestion& q = dialogs.Asked().at(0);
        EXPECT_NE(q.Text.find("X Nodes: 4 | 3"), std::string::npos) << q.Text;
        EXPECT_NE(q.Text.find("X Maximum: 4.0 | 2.0"), std::string::npos) << q.Text;
        ASSERT_EQ(q.CustomButtons.size(), 2u);
        EXPECT_EQ(q.CustomButtons[0].Caption,
                  "Click here to temporarily resample top.VnGrd to match the dimensions of model.VnMod.");
        EXPECT_EQ(q.CustomButtons[1].ModalResult, mrAbort);
    }
    EXPECT_TRUE(Read_Opt_Bool("SYS", "AUTO_RESAMPLE", false));
}

TEST_F(Harmonize, GridFileToSolidWritesATemporaryCopy)
{
    std::unique_ptr<TVN_Grid> g = Grid(4, 3);
    std::string name = tmp.dir() + "top.VnGrd";
    ASSERT_TRUE(Save_Grid_Logged(g.get(), name, "", nullptr, false));
    TSolid solid;
    solid.SetFromProject({0, 1, 3}, {0, 1, 3}, {0, 1, 2});
    Write_Opt_Bool(nullptr, "SYS", "AUTO_RESAMPLE", true);
    ASSERT_TRUE(Harmonize_Grid_File_To_Solid(name, false, "", solid));
    EXPECT_EQ(name, tmp.dir() + "top.VnGrd_Temp");
    EXPECT_TRUE(std::filesystem::exists(name));
    EXPECT_TRUE(log.Has("Substituting resampled top.VnGrd_Temp for top.VnGrd."));
    TVN_Grid back;
    ASSERT_TRUE(back.Load(name, "", false));
    EXPECT_EQ(back.X_Nodes, 3);

    std::string missing = tmp.dir() + "none.VnGrd";
    EXPECT_FALSE(Harmonize_Grid_File_To_Solid(missing, false, "", solid));
    EXPECT_TRUE(log.Has("Error: Unable to find (none.VnGrd) grid file.")) << log.Joined();
}
