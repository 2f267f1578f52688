// Faulted gridding through the driver, with the faults of a fixture project database.
#include "modelling/Grid_Maker.h"

#include "core/Conversions.h"
#include "datasheet/Particle_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "settings/Clock.h"
#include "settings/Settings.h"
#include "tests/gridding/Faults_Test_Support.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

// Puts a fault trace, a gridding block, a number format, a clock and a temporary folder in place
// of the global ones. SetUp saves each global before changing it and TearDown puts it back, so
// tests that follow see their former values.
class FaultedGridding : public FaultsDb {
protected:
    void SetUp() override
    {
        FaultsDb::SetUp();
        saved_format = User_Format;
        Set_User_Format(Fixed_Format);
        // The grid's metadata starts with the file name and the time, so a fixed clock is needed
        // to compare it word for word.
        saved_clock = Set_Clock([] { return Encode_Date(2026, 3, 14) + Encode_Time(9, 26, 53, 0); });
        tmpdir = std::make_unique<TScoped_Tmpdir>(tmp.dir() + "tmp");
        saved_block = Grid_Block;
        // Per axis: minimum, maximum, spacing and node count. X runs from 0 to 40 and Y from 0 to
        // 30 in steps of 10; the counts are given as 0.
        Grid_Block = blok_type{0, 40, 10, 0, 0, 30, 10, 0};
        saved_faults = Faults;
        Faults = faults.get();
        // A trace across the block, west to east, bending at (20, 18).
        const int id = New_Fault("Ridge", true);
        // The trace begins at x = -5 and ends at x = 45, both outside the block, so it separates
        // north from south over the full width and no path leads round its ends within the block.
        faults->Add_Point(id, 1, -5, 12);
        faults->Add_Point(id, 2, 20, 18);
        faults->Add_Point(id, 3, 45, 14);
    }
    void TearDown() override
    {
        // The global pointer has to leave the fixture's fault store before the base class tears
        // its own state down.
        Faults = saved_faults;
        Grid_Block = saved_block;
        tmpdir.reset();
        Set_Clock(saved_clock);
        Set_User_Format(saved_format);
        FaultsDb::TearDown();
    }
    // Opens a new project from the text on each call, so two calls in one test differ only in
    // their settings and in the globals changed between them. A null result means that gridding
    // failed.
    std::unique_ptr<TVN_Grid> Make(const std::string& ini, const TParticles& p)
    {
        Open_Project(ini);
        TGrid_Maker maker(1, nullptr);
        return maker.Create_Grid_Model(p, "/p/Faulted.VnGrd");
    }
    static TParticles Points(const std::vector<std::array<double, 3>>& xyz)
    {
        TParticles p;
        p.Initialize(XYZ_Particles);
        int id = 0;
        for (const auto& q : xyz) p.Add_XYZ(++id, q[0], q[1], q[2]);
        p.Finalize(0, false, true, "");
        return p;
    }
    // The segments of each fault follow one another end to start.
    static void Expect_Chained(const TTriSegment_List& segments)
    {
        for (std::size_t k = 1; k < segments.size(); ++k) {
            // A change of fault starts a new chain, so no join is expected there. Empty lists and
            // single segments pass, as the loop starts at the second entry.
            if (segments[k].FaultId != segments[k - 1].FaultId) continue;
            EXPECT_NEAR(segments[k].P1.X, segments[k - 1].P2.X, 1e-9) << k;
            EXPECT_NEAR(segments[k].P1.Y, segments[k - 1].P2.Y, 1e-9) << k;
        }
    }

    TFormatSettings saved_format;
    std::function<TDateTime()> saved_clock;
    std::unique_ptr<TScoped_Tmpdir> tmpdir;
    blok_type saved_block{};
    TFaults* saved_faults = nullptr;
};

}  // namespace

TEST_F(FaultedGridding, SegmentsAreChainedAndKeptWithTheGrid)
{
    // Equal heights throughout: only the fault geometry matters in this test, not the gridded
    // values.
    const TParticles flat = Points({{0, 0, 2}, {40, 0, 2}, {40, 30, 2}, {0, 30, 2}, {20, 10, 2}});
    const std::unique_ptr<TVN_Grid> g = Make("[GRIDDING]\nMETHOD=2\nFAULTED=1\n", flat);
    ASSERT_TRUE(g) << log.Joined();
    EXPECT_TRUE(g->Faulted);
    ASSERT_FALSE(Faults->Segments.empty());
    EXPECT_TRUE(log.Has("Faulting = Active (" + std::to_string(Faults->Segments.size()) + " Segments)"))
        << log.Joined();
    Expect_Chained(Faults->Segments);
    ASSERT_EQ(g->Fault_Segments.size(), Faults->Segments.size());
    // The chain covers the whole trace in plan.
    double length = 0;
    for (const TTriSegment& s : g->Fault_Segments) length += std::hypot(s.P2.X - s.P1.X, s.P2.Y - s.P1.Y);
    // The trace has two legs, sqrt(25² + 6²) = 25.71 and sqrt(25² + 4²) = 25.32, about 51.03
    // together. That includes the parts beyond the block, and a gap or a doubled segment would
    // change the sum.
    EXPECT_NEAR(length, std::hypot(25.0, 6.0) + std::hypot(25.0, 4.0), 1e-6);

    // Without an enabled fault there is no faulting.
    log.lines.clear();
    // The faults are disabled but FAULTED stays 1, so the setting alone must not mark the grid as
    // faulted.
    faults->UpdateAll(false);
    const std::unique_ptr<TVN_Grid> h = Make("[GRIDDING]\nMETHOD=2\nFAULTED=1\n", flat);
    ASSERT_TRUE(h);
    EXPECT_FALSE(h->Faulted);
    EXPECT_TRUE(log.Has("No faulting."));
}

TEST_F(FaultedGridding, InverseDistanceHonoursTheFault)
{
    // Low values south of the trace, high ones north of it.
    std::vector<std::array<double, 3>> xyz;
    for (double x = 2; x < 40; x += 6) {
        xyz.push_back({x, 4, 0});
        xyz.push_back({x, 26, 100});
    }
    const TParticles p = Points(xyz);
    const std::string idw = "[GRIDDING]\nMETHOD=2\nINVERSE_POINTS=8\nINVERSE_EXPONENT=2\n";
    // A spacing of 2 puts nodes close to both sides of the trace, which the comparison near the
    // end needs.
    Grid_Block = blok_type{0, 40, 2, 0, 0, 30, 2, 0};
    // The same data and search settings without faults give the reference; any difference between
    // the two grids then comes from the fault and the double pass.
    const std::unique_ptr<TVN_Grid> plain = Make(idw, p);
    ASSERT_TRUE(plain);
    log.lines.clear();
    const std::unique_ptr<TVN_Grid> g = Make(idw + "FAULTED=1\nDOUBLE_GRIDDING=1\n", p);
    ASSERT_TRUE(g) << log.Joined();
    const std::string head =
        "File: /p/Faulted.VnGrd - " + DateTime_To_Text(Encode_Date(2026, 3, 14) + Encode_Time(9, 26, 53, 0), Fixed_Format);
    const TText_Lines expected{head, "", "Method: Inverse Distance", "  Weighting Exponent: 2.00",
                               "  Sector Based Search 0", "", "Faulting On", "  2D Fault: Ridge"};
    EXPECT_EQ(g->MetaData, expected);
    EXPECT_TRUE(g->Faulted);
    // Two passes: the second places the faults on the first grid.
    int active = 0;
    // rfind with position 0 tests whether the line starts with this text. Each of the two gridding
    // passes logs it once.
    for (const std::string& l : log.lines) active += l.rfind("Faulting = Active (", 0) == 0;
    EXPECT_EQ(active, 2) << log.Joined();
    Expect_Chained(g->Fault_Segments);

    // The file keeps the flag, the lines and the segments.
    const std::string file = tmp.dir() + "Faulted.VnGrd";
    ASSERT_TRUE(Save_Grid_Logged(g.get(), file, "faulted grid", nullptr, false));
    TVN_Grid back;
    ASSERT_TRUE(back.Load(file, "", false));
    EXPECT_TRUE(back.Faulted);
    EXPECT_EQ(back.MetaData, expected);
    EXPECT_EQ(back.Fault_Segments.size(), g->Fault_Segments.size());

    // Just north of the trace (y = 15.6 at x = 10) the south points lie across the fault and
    // count for less; just south of it the north points do.
    const int x = g->X_Local(10), y = g->Y_Local(16);
    // Without the fault, a node here mixes the 0 and 100 groups almost evenly. With it, the far
    // group weighs less, so the north node must rise and the south node fall, each by more than 5.
    EXPECT_GT(g->Node(x, y), plain->Node(x, y) + 5);
    const int ys = g->Y_Local(14);
    EXPECT_LT(g->Node(x, ys), plain->Node(x, ys) - 5);
}

TEST_F(FaultedGridding, KrigingWithFaults)
{
    std::vector<std::array<double, 3>> xyz;
    // Ten positions in x with four rows each give 40 points. A slight trend along x keeps the
    // values within a row from being equal, while the large step lies across the trace.
    for (double x = 2; x < 40; x += 4) {
        xyz.push_back({x, 3, 0 + x * 0.1});
        xyz.push_back({x, 8, 1 + x * 0.1});
        xyz.push_back({x, 24, 100 - x * 0.1});
        xyz.push_back({x, 28, 99 - x * 0.1});
    }
    const TParticles p = Points(xyz);
    Grid_Block = blok_type{0, 40, 2, 0, 0, 30, 2, 0};
    const std::string krig = "[GRIDDING]\nMETHOD=5\n[KRIG]\nNEIGHBORS=16\nVARIOGRAM_TYPE=6\n[VARIO]\nAUTOMATIC_SAMPLING=2\n"
                             "SPOKE_SPACING=45\nSPOKE_TOLERANCE=22.5\nDISTANCE_INCREMENT=4\nDISTANCE_TOLERANCE=2\n"
                             "DISTANCE_FILTER_CUTOFF=30\n";
    const std::unique_ptr<TVN_Grid> plain = Make(krig, p);
    ASSERT_TRUE(plain) << log.Joined();
    // The added text opens a second GRIDDING section. Both must take effect: the method from the
    // first, as the metadata still names Kriging, and the fault flag from this one.
    const std::unique_ptr<TVN_Grid> g = Make(krig + "[GRIDDING]\nFAULTED=1\n", p);
    ASSERT_TRUE(g) << log.Joined();
    // The size is asserted first because the checks below index up to entry 11. The variography
    // lines between entries 3 and 10 are counted but not compared.
    ASSERT_EQ(g->MetaData.size(), 12u);
    EXPECT_EQ(g->MetaData[2], "Method: Kriging");
    EXPECT_EQ(g->MetaData[3], "  Manual Variography");
    EXPECT_EQ(g->MetaData[10], "Faulting On");
    EXPECT_EQ(g->MetaData[11], "  2D Fault: Ridge");
    EXPECT_TRUE(g->Faulted);
    EXPECT_FALSE(g->Fault_Segments.empty());
}
