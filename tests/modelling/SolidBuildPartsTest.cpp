// The pieces of the solid build: the lattice rule and its question, the gridding backup, the
// limiting grid's exponent, the trend modeller, smoothing and the refinement filters.

#include "Solid_Build_Env.h"
#include "Solid_Modeler_Env.h"
#include "core/Conversions.h"
#include "datasheet/Particle_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Borehole_Grids.h"
#include "datasheet/SuperGrid_Core.h"
#include "modelling/Grid_Maker.h"
#include "modelling/Load_XYZG.h"
#include "modelling/Gridding_Backup.h"
#include "modelling/Solid_Dimensions.h"
#include "modelling/Solid_Modeler.h"
#include "modelling/Solid_Smooth.h"
#include "modelling/TrendSolid.h"
#include "platform/DialogScript.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <stdexcept>

namespace {

using SolidDimensions = Solid_Build_Env;
using GriddingBackup = Solid_Build_Env;
using TrendModeler = Solid_Build_Env;
using SolidSmoothing = Solid_Build_Env;
using SolidRefinements = Solid_Build_Env;


}  // namespace

// One horizontal spacing serves both plan axes: 100 / (11 - 1) = 10, although 50 / 10 would give 5
// along Y. Z has its own density: 10 / (6 - 1) = 2. The node counts follow from the spacings, so Y
// gets 50 / 10 + 1 = 6 nodes.
TEST_F(SolidDimensions, LatticeFromDensitiesAndHardwiredProject)
{
    Open_Project("[SOLID_RESOLUTION]\nHORIZONTAL_DENSITY=11\nVERTICAL_DENSITY=6\n");
    auto s = Create_Solid_With_Dimensions(0, 100, 0, 50, 0, 10, 7);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->X_Spacing, 10);
    EXPECT_EQ(s->Y_Spacing, 10);
    EXPECT_EQ(s->Z_Spacing, 2);
    EXPECT_EQ(s->X_Nodes, 11);
    EXPECT_EQ(s->Y_Nodes, 6);
    EXPECT_EQ(s->Z_Nodes, 6);
    EXPECT_EQ(s->Y_Max, 50);  // the maxima stay, even between nodes
    EXPECT_EQ(s->Node(3, 2, 1), 7);
    // The plan lattice becomes the grid block of the grids made next.
    EXPECT_EQ(Grid_Block.X_Nodes, 11);
    EXPECT_EQ(Grid_Block.Y_Spacing, 10);

    // A density of 1 would divide by 1 - 1 = 0. The spacing becomes the whole extent, 100, which
    // leaves one node at each end.
    Write_Opt_Int(nullptr, "SOLID_RESOLUTION", "HORIZONTAL_DENSITY", 1);
    s = Create_Solid_With_Dimensions(0, 100, 0, 50, 0, 10, 0);
    EXPECT_EQ(s->X_Spacing, 100);
    EXPECT_EQ(s->X_Nodes, 2);

    // With hardwired dimensions the project's axis wins over the 0 to 1 passed by the caller, and
    // the maximum is derived from it: 100 + 5 * (21 - 1) = 200.
    Write_Opt_Bool(nullptr, "PROJECT", "HARDWIRE_DIMENSIONS", true);
    Project->X.Min = 100;
    Project->X.Spacing = 5;
    Project->X.Nodes = 21;
    s = Create_Solid_With_Dimensions(0, 1, 0, 1, 0, 1, 0);
    EXPECT_EQ(s->X_Min, 100);
    EXPECT_EQ(s->X_Max, 200);
    EXPECT_EQ(s->X_Nodes, 21);
}

TEST_F(SolidDimensions, NodeFieldsAndTheQuestion)
{
    Open_Project("[PROJECT]\nCONFIRM_DIMENSIONS=1\n[SOLID_RESOLUTION]\nHORIZONTAL_DENSITY=11\nVERTICAL_DENSITY=6\n");
    // The nine texts are minimum, maximum and spacing for X, then Y, then Z. The last one, a Z
    // spacing of 0, gives no node count, and this single bad axis spoils the total and the
    // validity of the whole set.
    TSolid_Dimension_Edits e{"0", "100", "10", "0", "50", "10", "0", "10", "0"};
    TSolid_Dimension_Check c = Check_Solid_Dimension_Edits(e);
    EXPECT_EQ(c.Nodes[0], "11");
    EXPECT_EQ(c.Nodes[2], "Error");
    EXPECT_EQ(c.Total, "Error");
    EXPECT_FALSE(c.Valid);
    // Index 8 is the Z spacing and index 1 the X maximum. X now has 10000 / 10 + 1 = 1001 nodes, Y
    // and Z have 6 each, which makes 36036 in total.
    e[8] = "2";
    e[1] = "10000";
    c = Check_Solid_Dimension_Edits(e);
    EXPECT_EQ(c.Nodes[0], Float_To_Number_Text(1001, 0, User_Format));
    EXPECT_EQ(c.Total, Float_To_Number_Text(1001.0 * 6 * 6, 0, User_Format));

    {
        // OK with new edits: the node counts follow them.
        TScriptedDialogs dialogs;
        TDialogAnswer a;
        a.ModalResult = mrOk;
        // The answer holds the same nine fields in the same order, separated by tabs. Y now ends
        // at 60 instead of the caller's 50, so the counts are 100 / 20 + 1 = 6, 60 / 20 + 1 = 4
        // and 10 / 5 + 1 = 3.
        a.Value = "0\t100\t20\t0\t60\t20\t0\t10\t5";
        dialogs.Expect(TDialogKind::dkInput, "Solid Model Dimensions", a);
        auto s = Create_Solid_With_Dimensions(0, 100, 0, 50, 0, 10, 0);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->X_Nodes, 6);
        EXPECT_EQ(s->Y_Nodes, 4);
        EXPECT_EQ(s->Z_Nodes, 3);
        dialogs.Verify();
    }
    {
        // OK while an axis shows "Error" is refused: no lattice from unparsable extents.
        TScriptedDialogs dialogs;
        TDialogAnswer a;
        a.ModalResult = mrOk;
        a.Value = "0\tabc\t20\t0\t50\t20\t0\t10\t5";
        dialogs.Expect(TDialogKind::dkInput, "", a);
        EXPECT_FALSE(Create_Solid_With_Dimensions(0, 100, 0, 50, 0, 10, 0));
        dialogs.Verify();
    }
    {
        TScriptedDialogs dialogs;
        // Two answers are queued because each of the two calls below asks its own question.
        // Cancelling gives no lattice from the first and a failure from the second.
        dialogs.Expect(TDialogKind::dkInput, "", mrCancel).Expect(TDialogKind::dkInput, "", mrCancel);
        EXPECT_FALSE(Create_Solid_With_Dimensions(0, 100, 0, 50, 0, 10, 0));
        EXPECT_FALSE(Create_And_Save_Solid(0, 100, 0, 50, 0, 10, 0, tmp.file("never.VnMod")));
    }
}

TEST_F(SolidDimensions, CreateAndSaveHonoursTheMarker)
{
    Open_Project("[SOLID_RESOLUTION]\nHORIZONTAL_DENSITY=3\nVERTICAL_DENSITY=2\n");
    const std::string before = Read_Bytes(project_folder + "System/Project.ini");
    // The marker stands in place of a file name: the call succeeds, yet no file of that name
    // appears.
    EXPECT_TRUE(Create_And_Save_Solid(0, 10, 0, 10, 0, 1, 0, Do_Not_Save_Marker));
    EXPECT_FALSE(std::filesystem::exists(Do_Not_Save_Marker));
    const std::string file = tmp.file("init.VnMod");
    ASSERT_TRUE(Create_And_Save_Solid(0, 10, 0, 10, 0, 1, 4, file));
    TSolid back;
    std::string name = file;
    ASSERT_TRUE(back.Load_Model(name, true));
    EXPECT_EQ(back.X_Nodes, 3);
    // Node (2, 2, 1) is the far corner of the 3 x 3 x 2 lattice, so the initial value 4 has
    // reached the last node of the saved file.
    EXPECT_EQ(back.Node(2, 2, 1), 4);
}

TEST_F(GriddingBackup, OverrideAndRestoreWithoutScriptLines)
{
    // A project without GRIDDING keys: the defaults come back.
    Open_Project("");
    // Save_And_Override and Restore work as a pair on the live settings: the first puts fixed
    // gridding choices in place, the second brings back what was there before.
    Gridding_Backup.Save_And_Override();
    EXPECT_EQ(Read_Opt_Int("GRIDDING", "METHOD", -1), 2);
    EXPECT_EQ(Read_Opt_Float("GRIDDING", "INVERSE_EXPONENT", -1), 2);
    EXPECT_EQ(Read_Opt_Int("GRIDDING", "INVERSE_POINTS", -1), 8);
    EXPECT_TRUE(Read_Opt_Bool("GRIDDING", "HIGH_FIDELITY", false));
    Gridding_Backup.Restore();
    // The fallback given to each read differs from the expected value, so a pass cannot come from
    // the fallback itself.
    EXPECT_EQ(Read_Opt_Int("GRIDDING", "METHOD", -1), 0);
    EXPECT_EQ(Read_Opt_Float("GRIDDING", "INVERSE_EXPONENT", -1), 0);
    EXPECT_FALSE(Read_Opt_Bool("GRIDDING", "HIGH_FIDELITY", true));

    // The user's values survive byte for byte, also when the gridding raises inside the guard.
    Open_Project("[GRIDDING]\nMETHOD=5\nINVERSE_EXPONENT=3.25\nINVERSE_POINTS=12\nSECTOR_SEARCH=1\nSMOOTH=1\n"
                 "HIGH_FIDELITY=0\nCONCENTRATE=1\nFAULTED=0\nLOGARITHMIC=1\nPOLYENHANCE=0\nDENSIFY=1\n"
                 "MAX_DISTANCE_FILTER=0\nZ_EQUALS_COLOR=1\n[MOD]\nPOLYGON_FILTER=1\n[DECLUSTER_XYZ]\nACTIVE=1\n");
    const std::string before = Project_Ini();
    // The guard restores in its destructor. The exception must be thrown in the guard's scope and
    // caught outside it, so that unwinding destroys the guard before the ini text is compared.
    try {
        TGridding_Override guard;
        EXPECT_EQ(Read_Opt_Int("GRIDDING", "METHOD", -1), 2);
        EXPECT_FALSE(Read_Opt_Bool("MOD", "POLYGON_FILTER", true));
        throw std::runtime_error("gridding failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Project_Ini(), before);
}

TEST_F(GriddingBackup, LimitingGridTakesTheCallersLatticeAndRestoresTheExponent)
{
    Open_Project("[GRIDDING]\nMETHOD=2\nINVERSE_POINTS=8\nINVERSE_EXPONENT=3.5\n");
    TParticles p;
    p.Initialize(XYZ_Particles);
    // Six points are fewer than the INVERSE_POINTS limit of 8, so all of them can contribute to a
    // node. That lets the check below sum over the whole set without repeating a neighbour search.
    for (int i = 0; i < 6; ++i) p.Add_XYZ(i, 10 + 13 * i, 5 + 7 * (i % 3), 100 + i);
    p.Finalize(0, false, true, "");
    const std::string grid = tmp.file("top.VnGrd");
    // The box and the lattice must agree: 90 / 10 + 1 = 10 nodes along X and 40 / 10 + 1 = 5 along
    // Y.
    ASSERT_TRUE(Grid_Limiting_Points(p, grid, 0, 0, 90, 40, 10, 10, 10, 5, nullptr)) << log.Joined();
    TVN_Grid g;
    ASSERT_TRUE(g.Load(grid, "", false));
    EXPECT_EQ(g.X_Nodes, 10);
    EXPECT_EQ(g.Y_Nodes, 5);
    EXPECT_EQ(g.X_Min, 0);
    EXPECT_EQ(g.X_Spacing, 10);
    // Gridded with the exponent 2, and the user's 3.5 is back afterwards.
    for (const auto& [i, j] : {std::pair{0, 0}, std::pair{7, 3}}) {
        // This is inverse distance with exponent 2: dx * dx + dy * dy is already the squared
        // distance, so no root is taken. Neither tested node, (0, 0) or (70, 30), lies on a point,
        // so nothing divides by zero. Weights from the user's exponent 3.5 would give other
        // values.
        double num = 0, den = 0;
        for (int k = 0; k < p.Population; ++k) {
            const double dx = p.X3.Dat[k] - g.X_Global(i), dy = p.Y3.Dat[k] - g.Y_Global(j);
            num += p.Z3.Dat[k] / (dx * dx + dy * dy);
            den += 1 / (dx * dx + dy * dy);
        }
        EXPECT_NEAR(g.Node(i, j), num / den, 1e-6) << i << " " << j;
    }
    // The exponent is checked twice, as the live setting and as text in the project file.
    EXPECT_EQ(Read_Opt_Float("GRIDDING", "INVERSE_EXPONENT", 0), 3.5);
    EXPECT_NE(Project_Ini().find("INVERSE_EXPONENT=3.5\n"), std::string::npos);

    // Without a borehole database the grid cannot be made: a failure, settings unchanged.
    EXPECT_FALSE(Make_Limiting_Grid(tmp.file("b.VnGrd"), 0, 0, 90, 40, 10, 10, 10, 5, true, nullptr));
    EXPECT_TRUE(log.Has("Error: No borehole database is open.")) << log.Joined();
    EXPECT_FALSE(Make_Borehole_Grid(1, nullptr, "", tmp.file("c.VnGrd")));
    EXPECT_EQ(Read_Opt_Float("GRIDDING", "INVERSE_EXPONENT", 0), 3.5);
}

TEST_F(TrendModeler, FitsMatchNumpyLeastSquares)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<TTrend_Modeler::TXYZG> pts;
    for (int i = 0; i < 40; ++i) {
        const double x = 100 + 900 * u(rng), y = -50 + 200 * u(rng), z = 10 * u(rng);
        pts.push_back({x, y, z, 3 + 0.01 * x - 0.02 * y + z * z + 5 * u(rng)});
    }
    std::ostringstream prog;
    // Seventeen significant digits carry a double through text unchanged, so numpy fits exactly
    // the points the modeler gets.
    prog.precision(17);
    prog << "import numpy as np\nP = np.array([";
    for (const auto& p : pts) prog << "[" << p.X << "," << p.Y << "," << p.Z << "," << p.G << "],";
    // Positions are scaled to 0 to 1 per axis before the fit, as Normalize_Points must do for the
    // coefficients to agree. The order of the terms is part of the check because coefficients are
    // compared by index: y*z comes before y*y, and order 3 adds pure cubes without mixed products.
    // The term counts are 4, 10 and 13.
    prog << "])\n"
            "n = (P - P.min(axis=0)) / (P.max(axis=0) - P.min(axis=0))\n"
            "x, y, z, g = n.T\n"
            "one = np.ones_like(x)\n"
            "terms = {1: [one, x, y, z], 2: [one, x, y, z, x*x, x*y, x*z, y*z, y*y, z*z]}\n"
            "terms[3] = terms[2] + [x**3, y**3, z**3]\n"
            "for o in (1, 2, 3):\n"
            "    c = np.linalg.lstsq(np.array(terms[o]).T, g, rcond=None)[0]\n"
            "    print(' '.join('%.17g' % v for v in c))\n";
    std::string out;
    ASSERT_TRUE(Python(prog.str(), out)) << out;
    std::istringstream lines(out);
    for (int order = 1; order <= 3; ++order) {
        TTrend_Modeler t;
        t.Order = order;
        t.Add_Points(pts);
        t.Normalize_Points();
        ASSERT_TRUE(t.Calculate_Coefficients());
        std::string line;
        std::getline(lines, line);
        std::istringstream vals(line);
        for (int k = 0; k < TTrend_Modeler::Terms(order); ++k) {
            double want = 0;
            vals >> want;
            // The tolerance is relative for coefficients above 1 in size and a fixed 1e-8 below
            // that, so a coefficient near zero does not demand an impossible match.
            EXPECT_NEAR(t.Coefficient[k], want, 1e-8 * std::max(1.0, std::fabs(want))) << order << " " << k;
        }
    }
}

TEST_F(TrendModeler, RefusalsAndExactFits)
{
    const auto fit = [](int order, const std::vector<TTrend_Modeler::TXYZG>& pts) {
        TTrend_Modeler t;
        t.Order = order;
        t.Add_Points(pts);
        t.Normalize_Points();
        return t.Calculate_Coefficients();
    };
    // Four points that do not share a plane are just enough for the four terms of order 1. The
    // same set is refused under orders 0 and 4, so those refusals come from the order alone.
    const std::vector<TTrend_Modeler::TXYZG> tetra{{0, 0, 0, 1}, {1, 0, 0, 2}, {0, 1, 0, 3}, {0, 0, 1, 4}};
    struct Case {
        int order;
        std::vector<TTrend_Modeler::TXYZG> pts;
        const char* error;
    };
    // Order 3 has 13 terms, one more than these twelve points.
    std::vector<TTrend_Modeler::TXYZG> twelve;
    for (int i = 0; i < 12; ++i) twelve.push_back({double(i), double(i * i % 7), double(i % 3), double(i)});
    // The last case is not coplanar: z = 2x + y holds for its first four points, but the fifth has
    // z = 1 instead of 7. What it has is the same G, 1, at every point, so here it is G that has
    // no range.
    for (const Case& c : {Case{0, tetra, "Error: Unknown order."}, Case{4, tetra, "Error: Unknown order."},
                          Case{3, twelve, "Error: Not enough points for least squares computation."},
                          // coplanar: z = x
                          Case{1, {{0, 0, 0, 1}, {1, 0, 1, 2}, {0, 1, 0, 3}, {1, 1, 1, 4}}, "Error: Singular Matrix!"},
                          // a zero range would divide by zero: refused as singular, no NaN
                          Case{1, {{0, 0, 5, 1}, {1, 0, 5, 2}, {0, 1, 5, 3}, {1, 1, 5, 4}, {2, 3, 5, 1}},
                               "Error: Singular Matrix!"},
                          Case{1, {{0, 0, 0, 1}, {1, 0, 2, 1}, {0, 1, 1, 1}, {1, 1, 3, 1}, {2, 3, 1, 1}},
                               "Error: Singular Matrix!"}}) {
        log.lines.clear();
        EXPECT_FALSE(fit(c.order, c.pts)) << c.error;
        EXPECT_TRUE(log.Has(c.error)) << log.Joined();
    }
    log.lines.clear();
    EXPECT_TRUE(fit(1, tetra));

    // A duplicate position is reported and left out.
    log.lines.clear();
    TTrend_Modeler t;
    // The first and third points share a position but not a G, 1 against 9, so the position alone
    // decides what a duplicate is.
    t.Add_Points({{0, 0, 0, 1}, {1, 2, 3, 4}, {0, 0, 0, 9}});
    EXPECT_EQ(t.Input_Array.size(), 2u);
    EXPECT_TRUE(log.Has("Error: Duplicate at X = 0.0 Y = 0.0 Z = 0.0")) << log.Joined();
    EXPECT_TRUE(log.Has("Info: 1 duplicate points were eliminated from the trend analysis"));

    // G linear in X: reproduced at the data, G_Min at X_Min and G_Max at X_Max.
    TTrend_Modeler lin;
    lin.Order = 1;
    // G is 10 times X at all five points, while Y and Z vary freely. Five points for four terms
    // leave one to spare, so the fit is exact only because the data is linear.
    lin.Add_Points({{10, 0, 0, 100}, {20, 5, 1, 200}, {30, 1, 3, 300}, {40, 7, 2, 400}, {15, 3, 9, 150}});
    lin.Normalize_Points();
    ASSERT_TRUE(lin.Calculate_Coefficients());
    EXPECT_NEAR(lin.G_Predicted(10, 0, 0), 100, 1e-9);
    // (40, 3, 3) is not a data point; the one at X = 40 has Y = 7 and Z = 2. Getting 400 here
    // shows that Y and Z have no influence, and that G_Predicted takes unscaled coordinates.
    EXPECT_NEAR(lin.G_Predicted(40, 3, 3), 400, 1e-9);
    EXPECT_NEAR(lin.G_Predicted(15, 3, 9), 150, 1e-9);
}

TEST_F(SolidSmoothing, ClassificationRule)
{
    // The values 1 and 2 occur twice each. With this tie the flag decides: true gives 2, false
    // gives 1.
    EXPECT_EQ(Classify_Values({1, 1, 2, 2, 3}, true), 2);
    EXPECT_EQ(Classify_Values({1, 1, 2, 2, 3}, false), 1);
    // Two single-precision values less than 1e-7 apart count as one class.
    const double a = 0.1f, b = 0.10000005f;
    // The two literals are about 5e-8 apart. This makes sure that rounding to float has not
    // already made them equal, which would leave the class width untested.
    ASSERT_NE(a, b);
    EXPECT_EQ(Classify_Values({a, b, 3}, false), a);
}

TEST_F(SolidSmoothing, BoxAveragingAndProtection)
{
    // SmoothOps is shared by all smoothing calls and keeps its values between them, so each part
    // of this test builds on the settings left by the part before.
    SmoothOps.Initialize_To_Defaults();
    SmoothOps.All = true;
    SmoothOps.Replace_Nulls = false;
    auto s = Make_Solid(3, 3, 3);
    s->Initialize(5);
    ASSERT_TRUE(Smooth_Solid(1, *s, false));
    EXPECT_FLOAT_EQ(s->Node(1, 1, 1), 5);

    // One null neighbour counted as 0 with weight 1/d² when nulls are replaced.
    s->Initialize(5);
    s->Save_Node(0, 1, 1, Null_Voxel);
    SmoothOps.Replace_Nulls = true;
    auto want = [] {
        // The centre enters with weight 1 and is skipped in the loop, where its distance of 0
        // would divide by zero. Six faces weigh 1, twelve edges 1/2 and eight corners 1/3, so w =
        // 1 + 6 + 6 + 8/3 = 15.67. The null face adds weight but no value: 5 * 14.67 / 15.67 =
        // 4.68.
        double sum = 5, w = 1;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k) {
                    if (i == 1 && j == 1 && k == 1) continue;
                    const double d2 = (i - 1) * (i - 1) + (j - 1) * (j - 1) + (k - 1) * (k - 1);
                    sum += (i == 0 && j == 1 && k == 1 ? 0 : 5) / d2;
                    w += 1 / d2;
                }
        return sum / w;
    }();
    ASSERT_TRUE(Smooth_Solid(1, *s, false));
    EXPECT_FLOAT_EQ(s->Node(1, 1, 1), static_cast<float>(want));

    // A null centre without Replace_Nulls stays null, in both filters.
    for (TSmoothing_Filter f : {sfBox, sfCylinder}) {
        SmoothOps.SmType = f;
        SmoothOps.Replace_Nulls = false;
        SmoothOps.Auto_Dimensions = true;
        s->Initialize(5);
        s->Save_Node(1, 1, 1, Null_Voxel);
        ASSERT_TRUE(Smooth_Solid(1, *s, false));
        EXPECT_EQ(s->Node(1, 1, 1), Null_Voxel);
    }

    // Min = Max = 0.1 protects the voxels holding the single 0.1.
    SmoothOps.SmType = sfBox;
    SmoothOps.All = false;
    // The limits are doubles while the voxel is a float, and 0.1f is slightly larger than 0.1. A
    // plain comparison in double would put the voxel above Max and smooth it, so the rule has to
    // allow for single precision.
    SmoothOps.Min = SmoothOps.Max = 0.1;
    s->Initialize(9);
    s->Save_Node(1, 1, 1, 0.1f);
    ASSERT_TRUE(Smooth_Solid(1, *s, false));
    EXPECT_EQ(s->Node(1, 1, 1), 0.1f);
    // A neighbour of the protected voxel takes the 0.1 into its average, which shows that the
    // filter did run.
    EXPECT_NE(s->Node(0, 1, 1), 9);
}

TEST_F(SolidSmoothing, PassesAndCylinderDimensions)
{
    SmoothOps.Initialize_To_Defaults();
    SmoothOps.Iterations = 3;
    auto s = Make_Solid(5, 1, 1);
    for (int x = 0; x < 5; ++x) s->Save_Node(x, 0, 0, x == 2 ? 100.0f : 0.0f);
    // Three passes, each from the whole previous model.
    TSolid ref;
    ref.Copy_Everything(*s);
    for (int pass = 0; pass < 3; ++pass) {
        TSolid next;
        // Each pass writes to a copy so that it reads only old values. Pass 1 turns 0, 100, 0 in
        // the middle into 33.3 three times; updating in place would give node 2 (33.3 + 100 + 0) /
        // 3 = 44.4.
        next.Copy_Everything(ref);
        for (int x = 0; x < 5; ++x) {
            double sum = ref.Node(x, 0, 0), w = 1;
            for (int i : {x - 1, x + 1})
                if (i >= 0 && i < 5) sum += ref.Node(i, 0, 0), w += 1;
            // An end node has one neighbour and divides by 2, not 3. The cast to float after each
            // pass repeats the rounding of a model stored in single precision.
            next.Save_Node(x, 0, 0, static_cast<float>(sum / w));
        }
        ref.Copy_Everything(next);
    }
    log.lines.clear();
    ASSERT_TRUE(Smooth_Solid(1, *s, false));
    for (int x = 0; x < 5; ++x) EXPECT_FLOAT_EQ(s->Node(x, 0, 0), ref.Node(x, 0, 0)) << x;
    EXPECT_TRUE(log.Has("Pass #1...") && log.Has("Pass #2...") && log.Has("Pass #3...")) << log.Joined();
    EXPECT_FALSE(log.Has("Pass #4..."));

    SmoothOps.SmType = sfCylinder;
    SmoothOps.Iterations = 1;
    SmoothOps.Auto_Dimensions = true;
    auto c = Make_Solid(3, 3, 3);
    c->X_Spacing = c->Y_Spacing = 10;
    c->Z_Spacing = 2;
    c->Initialize(1);
    ASSERT_TRUE(Smooth_Solid(1, *c, false));
    // The automatic size is two cells each way, 2 * 10 = 20 across and 2 * 2 = 4 in height, and it
    // is written back into the shared SmoothOps.
    EXPECT_EQ(SmoothOps.Radius, 20);
    EXPECT_EQ(SmoothOps.Height, 4);

    // Zero passes count as a failure, not as a successful run that changes nothing.
    SmoothOps.Iterations = 0;
    EXPECT_FALSE(Smooth_Solid(1, *c, false));
}

TEST_F(SolidRefinements, FadeAndFill)
{
    // 51 nodes over 100 units (spacing 2), MAX_DISTANCE 10 %: R = 5 node steps.
    auto s = Make_Solid(51, 1, 1, 2.0);
    s->Ghost.Fill(Clipped_Node);
    // Node 0 is the only defined node, so every value that appears elsewhere has faded from its
    // 10.
    s->Ghost[0][0][0] = Defined_Node;
    s->Save_Node(0, 0, 0, 10);
    ModOps.Gradational_Filter_Cutoff_Distance = 10;
    TModeler m;
    m.Solid = s.get();
    m.Gradational_Filter();
    // The value falls off linearly with distance: two of five steps away leaves 10 * (1 - 2/5) =
    // 6, and the node becomes defined. At exactly five steps nothing is left, so node 5 stays null
    // and clipped.
    EXPECT_FLOAT_EQ(s->Node(2, 0, 0), 6);
    EXPECT_EQ(s->Ghost[2][0][0], Defined_Node);
    EXPECT_EQ(s->Node(5, 0, 0), Null_Voxel);
    EXPECT_EQ(s->Ghost[5][0][0], Clipped_Node);

    ModOps.Undefined_G_Value = -3;
    // Filling comes after the fade, so it reaches only what the fade left undefined: node 5 gets
    // -3 and node 2 keeps its 6.
    m.Fill_Undefined_Nodes();
    EXPECT_EQ(s->Node(5, 0, 0), -3);
    EXPECT_FLOAT_EQ(s->Node(2, 0, 0), 6);
}

TEST_F(SolidRefinements, HighFidelityResidualsAndClamp)
{
    // Voxels 0..4 along X hold 1 (node 4 holds 10); points at node 1 (G 3) and at 3.4 (G 3.5).
    auto s = Make_Solid(5, 1, 1);
    s->Initialize(1);
    s->Save_Node(4, 0, 0, 10);
    s->Ghost.Fill(Defined_Node);
    Set_Control_Points({{1, 0, 0, 3}, {3.4, 0, 0, 3.5}});
    TModeler m;
    m.Solid = s.get();
    m.high_fidelity_filter();
    // Node 1 lies on a point; node 3 takes the second point's value directly.
    EXPECT_FLOAT_EQ(s->Node(1, 0, 0), 3);
    EXPECT_FLOAT_EQ(s->Node(3, 0, 0), 3.5);
    // Node 4 is clamped to the points' G_Max.
    EXPECT_FLOAT_EQ(s->Node(4, 0, 0), 3.5);
    // The residual is the point's G less the voxel it falls on: 3 - 1 = 2 at node 1 and 3.5 - 1 =
    // 2.5 at node 3, the nearest to 3.4. Their sum is the 4.5 in the log. Node 0 lies 1 and 3.4
    // away, so with weights 1/d² it gets 1 + (2 + 0.216) / 1.087 = 3.04, inside the range 3 to 3.5
    // of the points.
    const double r1 = 2, r2 = 2.5, d2 = 3.4 * 3.4;
    const double node0 = 1 + (r1 / 1 + r2 / d2) / (1 + 1 / d2);
    EXPECT_FLOAT_EQ(s->Node(0, 0, 0), static_cast<float>(std::min(3.5, std::max(3.0, node0))));
    EXPECT_TRUE(log.Has("Modeling residuals.  Residual Sum = 4.5 ...")) << log.Joined();

    // A model that honours every point: only the first two lines, nothing changed.
    s->Initialize(1);
    // The single point has the value its voxel already holds, so its residual is 0 and there is
    // nothing to spread.
    Set_Control_Points({{1, 0, 0, 1}});
    log.lines.clear();
    m.high_fidelity_filter();
    EXPECT_EQ(log.lines.size(), 2u) << log.Joined();
    EXPECT_EQ(s->Node(0, 0, 0), 1);
}

TEST_F(SolidRefinements, PolyenhancementKeepsTheDescriptionAndRestoresThePoints)
{
    auto s = Make_Solid(4, 4, 4, 10.0);
    s->MetaData = {"File: a", "Method: m", "Type: Generic", "", "Additional Options"};
    std::vector<xyzg_type> pts;
    // Twelve points exceed the ten terms of an order 2 trend.
    for (int i = 0; i < 12; ++i) pts.push_back({3.0 * i, 2.0 * (i % 5), 1.5 * (i % 4), 5 + 0.5 * i + (i % 3)});
    Set_Control_Points(pts);
    ModOps.Polyenhance_Order = 2;
    ModOps.Polyenhance_Replace_Lows = true;
    // The cutoff lies between the null value and any ordinary G, so only voxels that are still
    // null get the replacement -7.
    ModOps.Polyenhance_Low_Cutoff = -1e20;
    ModOps.Polyenhance_Low_Replacement = -7;
    TModeler m;
    m.Solid = s.get();
    ASSERT_TRUE(m.Prepare_Polyenhancement());
    ASSERT_TRUE(m.Trend_Solid);
    // The saved point records are what numpy reads as <f8 rows of four.
    const std::string file = m.Temp_Points_File;
    ASSERT_TRUE(std::filesystem::exists(file));
    std::string out;
    ASSERT_TRUE(Python("import numpy as np\nfor r in np.fromfile('" + file +
                           "', dtype='<f8').reshape(-1, 4): print(' '.join('%.17g' % v for v in r))\n",
                       out))
        << out;
    std::istringstream rows(out);
    for (const xyzg_type& p : pts) {
        double x, y, z, g;
        rows >> x >> y >> z >> g;
        // The file holds the original G values, not the residuals. It was printed with 17 digits,
        // so exact comparison is right.
        EXPECT_EQ(x, p.X);
        EXPECT_EQ(y, p.Y);
        EXPECT_EQ(z, p.Z);
        EXPECT_EQ(g, p.G);
    }
    // Prepare_Polyenhancement leaves residuals in the shared Control_Points, and
    // Apply_Polyenhancement puts the original G back. A caller that stops between the two would
    // keep changed points.
    EXPECT_NE(Control_Points.Dat[3].G, pts[3].G);  // residuals now

    s->Initialize(Null_Voxel);
    s->Save_Node(1, 1, 1, 2);
    m.Apply_Polyenhancement();
    // Nulls stay null through the sum, then fall under the low cutoff.
    EXPECT_EQ(s->Node(0, 0, 0), -7);
    EXPECT_NE(s->Node(1, 1, 1), -7);
    // The five lines set at the start are kept and one line is added at the end.
    EXPECT_EQ(s->MetaData.size(), 6u);
    EXPECT_EQ(s->MetaData[0], "File: a");
    EXPECT_EQ(s->MetaData.back(), "Polyenhanced 2rd Order");
    EXPECT_EQ(Control_Points.Dat[3].G, pts[3].G);
    m.Remove_Temp_Files();
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(SolidRefinements, DatasheetPointsInRowOrderWithoutDisabledRows)
{
    // The four column numbers must match the columns defined on the sheet below, where data starts
    // at column 2.
    Open_Project("[MOD]\nADD_POINTS_X_COLUMN=2\nADD_POINTS_Y_COLUMN=3\nADD_POINTS_Z_COLUMN=4\nADD_POINTS_G_COLUMN=5\n");
    TSuperGrid sheet;
    sheet.Unitz.XY_Units = XY_LCS_Meters;
    sheet.Define_Column(2, "X", ctXY, XY_LCS_Meters, taRightJustify);
    sheet.Define_Column(3, "Y", ctXY, XY_LCS_Meters, taRightJustify);
    sheet.Define_Column(4, "Z", ctZVALUE, Linear_Meters, taRightJustify);
    sheet.Define_Column(5, "G", ctTEXT, Units_Undefined, taRightJustify);
    const std::vector<std::vector<std::string>> rows{
        {"1", "2", "3", "4"}, {"5", "6", "7", "8"}, {"9", "10", "11", "12"}, {"13", "14", "15", "16"}, {"0", "0", "0", "99"}};
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 4; ++c) sheet.Add(c + 2, sheet.FixedRows() + static_cast<int>(r), rows[r][c]);
    // The fifth row is switched off. Its G of 99 fits no step of the 4 * i pattern, so it would
    // stand out if it were loaded.
    sheet.Set_Row(sheet.FixedRows() + 4, false);
    TLoad_XYZG loader(&sheet);
    ASSERT_TRUE(loader.ProcessMe()) << log.Joined();
    ASSERT_EQ(loader.List.size(), 4u) << log.Joined();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(loader.List[i].X, 1 + 4 * i);
        EXPECT_EQ(loader.List[i].Y, 2 + 4 * i);
        EXPECT_EQ(loader.List[i].Z, 3 + 4 * i);
        EXPECT_EQ(loader.List[i].G, 4 + 4 * i);
    }
}

TEST_F(SolidSmoothing, WarpedCylinderNullsVoxelsWithoutASurface)
{
    // Writes a 3 x 3 grid that rises by 0.1 per column and can have a no-data node in its centre,
    // directly over the voxel column (1, 1).
    const auto grid = [&](const std::string& name, double value, bool hole) {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 3, 0, 1, 3);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) g.Save_Node(i, j, hole && i == 1 && j == 1 ? No_Data_Value : value + 0.1 * i);
        EXPECT_TRUE(g.Save(tmp.file(name), false));
        return tmp.file(name);
    };
    SmoothOps.Initialize_To_Defaults();
    SmoothOps.SmType = sfCylinder;
    SmoothOps.Warp = true;
    SmoothOps.Surface_Grid = grid("surface.VnGrd", 2, true);
    SmoothOps.Warping_Grid = grid("warping.VnGrd", 0, false);
    auto s = Make_Solid(3, 3, 3);
    s->Initialize(4);
    ASSERT_TRUE(Smooth_Solid(1, *s, false)) << log.Joined();
    // Without a surface height there is nothing to warp the cylinder to, so the whole column
    // becomes null although its voxels held 4. Elsewhere the mean of equal values stays 4.
    for (int z = 0; z < 3; ++z) EXPECT_EQ(s->Node(1, 1, z), Null_Voxel) << z;
    EXPECT_FLOAT_EQ(s->Node(0, 0, 1), 4);

    SmoothOps.Warping_Grid = tmp.file("missing.VnGrd");
    // The run above left the centre null. Resetting it to 4 makes the last check meaningful: a
    // missing grid fails the call before any voxel is changed.
    s->Initialize(4);
    EXPECT_FALSE(Smooth_Solid(1, *s, false));
    EXPECT_EQ(s->Node(1, 1, 1), 4);
}
