// The drawdown surface (198) and the drawdown series (1003) through the executor on a small
// hardwired lattice: node values are the static level plus each well's Theis drawdown, in the
// project's output units, bounded per well by its saturated thickness; the series writes one
// grid per duration into the project folder; an increment of 0 or less, a well without
// storativity and a sheet without wells stop before any grid is written.

#include "compilers/grid/Drawdown.h"
#include "compilers/grid/Grid_Commands.h"
#include "modelling/Theis_Drawdown.h"

#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Methods.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/compilers/Error_Dialog_Env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TTest_Well {
    double x, y, z, rate, radius, s, b, t, tx, ty;
};

class Drawdown_Run : public Error_Dialog_Env {
protected:
    void SetUp() override
    {
        Error_Dialog_Env::SetUp();
        Open_Executor(Grid_Commands::Register_Commands, {},
                      "[PROJECT]\nHARDWIRE_DIMENSIONS=1\n[MAP]\nX_COLUMN=2\nY_COLUMN=3\nZ_COLUMN=4\n"
                      "[DRAWDOWN_SURFACE]\nRATE_COLUMN=5\nRADIUS_COLUMN=6\nSTORATIVITY_COLUMN=7\n"
                      "THICKNESS_COLUMN=8\nDURATION_COLUMN=9\nTRANSMISSIVITY_COLUMN=10\n"
                      "X_TRANSMISSIVITY_COLUMN=10\nY_TRANSMISSIVITY_COLUMN=11\nSCHEME=1\n");
        // 5 x 3 nodes, 50 apart, from (-100, -50).
        Project->X.Min = -100, Project->X.Max = 100, Project->X.Spacing = 50, Project->X.Nodes = 5;
        Project->Y.Min = -50, Project->Y.Max = 50, Project->Y.Spacing = 50, Project->Y.Nodes = 3;
        output = tmp.file("drawdown.VnGrd");
        Write_Opt_String(nullptr, "DRAWDOWN_SURFACE", "OUTPUT_GRID", output);
    }
    void Feet()
    {
        TProjectUnitFields u;
        u.XYUnits = u.OutXYUnits = XY_LCS_Feet;
        u.ZUnits = Linear_Feet;
        Project->Set_Unit_Fields(u);
        trans_unit = Transmissivity_Gallons_Per_Day_Per_Foot;
    }
    void Fill(const std::vector<TTest_Well>& wells)
    {
        sheet = std::make_unique<TSuperGrid>();
        sheet->ColUnit[10] = sheet->ColUnit[11] = trans_unit;
        for (std::size_t r = 0; r < wells.size(); ++r) {
            const TTest_Well& w = wells[r];
            const int row = sheet->FixedRows() + int(r);
            int col = 2;
            for (double v : {w.x, w.y, w.z, w.rate, w.radius, w.s, w.b, w.t, w.tx, w.ty}) {
                std::ostringstream o;
                o.precision(17);
                o << v;
                sheet->Set_Cell(col++, row, o.str());
            }
        }
    }
    std::unique_ptr<TVN_Grid> Grid(const std::string& file)
    {
        std::unique_ptr<TVN_Grid> g;
        EXPECT_TRUE(Load_Grid_File(file, g)) << file;
        return g;
    }
    // The static level plus each well's bounded drawdown at (x, y), duration t (< 0: the wells' own).
    static double Expected(const std::vector<TTest_Well>& wells, double x, double y, double t, bool feet)
    {
        double level = 0, sz = 0, sw = 0;
        bool at = false;
        for (const TTest_Well& w : wells) {
            const double d2 = (x - w.x) * (x - w.x) + (y - w.y) * (y - w.y);
            if (d2 == 0) {
                level = w.z;
                at = true;
                break;
            }
            sz += w.z / d2;
            sw += 1 / d2;
        }
        if (!at) level = sz / sw;
        for (const TTest_Well& w : wells) {
            double s = 0;
            const auto f = feet ? Theis_Drawdown_Feet : Theis_Drawdown_Metric;
            f(x, y, w.x, w.y, 2 * w.radius, w.rate, w.tx, w.ty, w.s, w.b, t < 0 ? w.t : t, s);
            level += std::max(s, -w.b);
        }
        return level;
    }
    void Expect_Grid(const TVN_Grid& g, const std::vector<TTest_Well>& wells, double t, bool feet)
    {
        ASSERT_EQ(g.X_Nodes, 5);
        ASSERT_EQ(g.Y_Nodes, 3);
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 3; ++j)
                EXPECT_NEAR(g.Node(i, j), Expected(wells, -100 + 50 * i, -50 + 50 * j, t, feet), 1e-9)
                    << i << "," << j;
    }

    bool Said(const std::string& part) const
    {
        if (log.Has(part)) return true;
        for (const std::string& t : Errors.Texts)
            if (t.find(part) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<TSuperGrid> sheet;
    std::string output;
    TVN_Units trans_unit = Transmissivity_Square_Meters_Per_Day;
};

// The worked example: Q 100 gpm, T 10000 gpd/ft, S 1e-4, one day, 100 ft from the well.
const TTest_Well Example{0, 0, 500, 100, 0.5, 1e-4, 50, 1, 10000, 10000};

TEST_F(Drawdown_Run, SurfaceOfOneWellInFeetAndMetres)
{
    Feet();
    Fill({Example});
    ASSERT_TRUE(Run(198, sheet.get())) << ::testing::PrintToString(log.Lines) << ::testing::PrintToString(Errors.Texts);
    std::unique_ptr<TVN_Grid> g = Grid(output);
    ASSERT_TRUE(g);
    Expect_Grid(*g, {Example}, -1, true);
    EXPECT_NEAR(g->Node(4, 1), 500 - 9.176, 5e-4);
    // At the well: its own level, drawn down as at its diameter.
    double s = 0;
    ASSERT_TRUE(Theis_Drawdown_Feet(1, 0, 0, 0, 0, 100, 10000, 10000, 1e-4, 50, 1, s));
    EXPECT_NEAR(g->Node(2, 1), 500 + s, 1e-9);

    // A metric project reads the same numbers as metric values.
    Project->Set_Unit_Fields(TProjectUnitFields{.OutXYUnits = XY_LCS_Meters, .ZUnits = Linear_Meters,
                                                .XYUnits = XY_LCS_Meters});
    trans_unit = Transmissivity_Square_Meters_Per_Day;
    Fill({Example});
    std::filesystem::remove(output);
    ASSERT_TRUE(Run(198, sheet.get())) << ::testing::PrintToString(log.Lines) << ::testing::PrintToString(Errors.Texts);
    g = Grid(output);
    ASSERT_TRUE(g);
    Expect_Grid(*g, {Example}, -1, false);
}

TEST_F(Drawdown_Run, ThicknessBoundsEachWellAndAnisotropyByScheme)
{
    Feet();
    // Two wells with 1 ft of aquifer: each gives at most -1, the two together -2; a third with
    // none gives nothing.
    const std::vector<TTest_Well> thin = {{0, 0, 500, 100, 0.5, 1e-4, 1, 1, 10000, 10000},
                                          {50, 0, 520, 100, 0.5, 1e-4, 1, 1, 10000, 10000},
                                          {-100, 50, 480, 100, 0.5, 1e-4, 0, 1, 10000, 10000}};
    Fill(thin);
    ASSERT_TRUE(Run(198, sheet.get())) << ::testing::PrintToString(log.Lines) << ::testing::PrintToString(Errors.Texts);
    std::unique_ptr<TVN_Grid> g = Grid(output);
    ASSERT_TRUE(g);
    Expect_Grid(*g, thin, -1, true);
    EXPECT_NEAR(g->Node(2, 1), 498, 1e-9);
    // At the dry well: its own level, lowered by the two others alone.
    EXPECT_NEAR(g->Node(0, 2), 478, 1e-9);

    // Scheme 2 takes the Y transmissivity column, scheme 1 the one column for both.
    const TTest_Well aniso{0, 0, 500, 100, 0.5, 1e-4, 50, 1, 20000, 5000};
    Fill({aniso});
    for (int scheme : {1, 2}) {
        Write_Opt_Int(nullptr, "DRAWDOWN_SURFACE", "SCHEME", scheme);
        std::filesystem::remove(output);
        ASSERT_TRUE(Run(198, sheet.get())) << scheme;
        g = Grid(output);
        ASSERT_TRUE(g);
        TTest_Well w = aniso;
        if (scheme == 1) w.ty = w.tx;
        Expect_Grid(*g, {w}, -1, true);
    }

    // Scheme 0 takes storativity, duration, thickness and both transmissivities from the
    // options, metric ones converted into the project's feet.
    const std::string s = "DRAWDOWN_SURFACE";
    Write_Opt_Int(nullptr, s, "SCHEME", 0);
    Write_Opt_Double(nullptr, s, "STORATIVITY", 2e-4);
    Write_Opt_Double(nullptr, s, "DURATION", 3);
    Write_Opt_Double(nullptr, s, "METRIC_THICKNESS", 2);
    Write_Opt_Double(nullptr, s, "METRIC_X_TRANS", 200);
    Write_Opt_Double(nullptr, s, "METRIC_Y_TRANS", 50);
    std::filesystem::remove(output);
    ASSERT_TRUE(Run(198, sheet.get())) << ::testing::PrintToString(log.Lines);
    g = Grid(output);
    ASSERT_TRUE(g);
    TTest_Well w = aniso;
    w.s = 2e-4;
    w.t = 3;
    w.b = 2 * 3.2808399;
    w.tx = 200 * 80.412742525;
    w.ty = 50 * 80.412742525;
    Expect_Grid(*g, {w}, -1, true);
}

TEST_F(Drawdown_Run, SeriesWritesOneGridPerDuration)
{
    Feet();
    Fill({Example});
    const std::string s = "DRAWDOWN_SURFACE";
    Write_Opt_String(nullptr, s, "PREFIX", "Pumped");
    Write_Opt_Double(nullptr, s, "STARTING_DURATION", 1);
    Write_Opt_Double(nullptr, s, "INCREMENT", 1);
    const std::string folder = Project->Folder();
    const auto file = [&](int n) { return folder + "Pumped_000" + std::to_string(n) + ".VnGrd"; };
    for (double end : {3.0, 2.5}) {
        for (int n = 1; n <= 4; ++n) std::filesystem::remove(file(n));
        Write_Opt_Double(nullptr, s, "ENDING_DURATION", end);
        ASSERT_TRUE(Run(1003, sheet.get())) << ::testing::PrintToString(log.Lines) << ::testing::PrintToString(Errors.Texts);
        const int count = end == 3.0 ? 3 : 2;
        for (int n = 1; n <= count; ++n) {
            std::unique_ptr<TVN_Grid> g = Grid(file(n));
            ASSERT_TRUE(g);
            Expect_Grid(*g, {Example}, n, true);
        }
        EXPECT_FALSE(std::filesystem::exists(file(count + 1))) << end;
    }
    // The ledger lists each file without its folder and its duration.
    TSuperGrid ledger;
    TDrawdown series(sheet.get());
    series.Command = 1003;
    series.Ledger = &ledger;
    std::unique_ptr<TVN_Grid> none;
    ASSERT_TRUE(series.Process(none));
    EXPECT_FALSE(none);
    EXPECT_EQ(ledger.Cells(2, 0), "Grid File");
    EXPECT_EQ(ledger.Cells(3, 0), "Days");
    EXPECT_EQ(ledger.Cells(2, 2), "Pumped_0001.VnGrd");
    EXPECT_EQ(ledger.Cells(3, 2), "1.0");
    EXPECT_EQ(ledger.Cells(2, 3), "Pumped_0002.VnGrd");
    EXPECT_EQ(ledger.Cells(3, 3), "2.0");
    EXPECT_EQ(ledger.Cells(2, 4), "");
}

TEST_F(Drawdown_Run, RefusedBeforeAnyGrid)
{
    Feet();
    const std::string s = "DRAWDOWN_SURFACE";
    Write_Opt_String(nullptr, s, "PREFIX", "Pumped");
    Write_Opt_Double(nullptr, s, "STARTING_DURATION", 1);
    Write_Opt_Double(nullptr, s, "ENDING_DURATION", 3);
    TTest_Well no_storage = Example;
    no_storage.s = 0;
    struct TCase {
        const char* what;
        int command;
        double increment;
        std::vector<TTest_Well> wells;
        const char* message;
    } cases[] = {
        {"increment 0", 1003, 0, {Example}, "INCREMENT"},
        {"negative increment", 1003, -1, {Example}, "INCREMENT"},
        {"no storativity, series", 1003, 1, {Example, no_storage}, "storativity"},
        {"no storativity, surface", 198, 1, {no_storage}, "storativity"},
        {"no wells", 198, 1, {}, "Unable to create surface - insufficient data."},
    };
    const std::string first = Project->Folder() + "Pumped_0001.VnGrd";
    for (const TCase& c : cases) {
        log.Lines.clear();
        std::filesystem::remove(output);
        std::filesystem::remove(first);
        Write_Opt_Double(nullptr, s, "INCREMENT", c.increment);
        Fill(c.wells);
        EXPECT_FALSE(Run(c.command, sheet.get())) << c.what;
        EXPECT_FALSE(std::filesystem::exists(output)) << c.what;
        EXPECT_FALSE(std::filesystem::exists(first)) << c.what;
        EXPECT_TRUE(Said(c.message)) << c.what << ": " << ::testing::PrintToString(log.Lines) << ::testing::PrintToString(Errors.Texts);
    }
}

}  // namespace
