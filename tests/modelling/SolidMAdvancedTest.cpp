// The advanced inverse-distance, highest-probability and kriging estimators on tiny solids with
// hand-placed points.
#include "modelling/SolidM.h"
#include "modelling/SolidM_Dweight.h"
#include "modelling/SolidM_IDW.h"
#include "modelling/Color_Model.h"
#include "modelling/SolidM_RBF.h"
#include "modelling/SolidM_Trend.h"
#include "core/Cancellation.h"
#include "modelling/SolidM_Krig.h"

#include "Solid_Modeler_Env.h"
#include "core/Conversions.h"
#include "core/Private_Temp_Folder.h"
#include "modelling/Vario_Edit.h"
#include "platform/DialogScript.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <tuple>

namespace {

using AdvancedEstimators = Modeler_Env;

// Starts from a default TModOps, so cutoffs or trend options set earlier cannot leak in. It must
// therefore come before a test's own option changes, because it wipes them. The limits of 50
// exceed the point counts of the small cases, so there only the weighting decides the result.
void Advanced_Options(double Eh, double Ev)
{
    ModOps = TModOps{};
    ModOps.IDW_Horizontal_Exponent = Eh;
    ModOps.IDW_Vertical_Exponent = Ev;
    ModOps.IDW_Max_Points = 50;
    ModOps.IDW_Max_Points_BH = 50;
    ModOps.IDW_Search_Bearing_Increment = 90;
    ModOps.IDW_Search_Inclination_Increment = 90;
    ModOps.IDW_Max_Radius = 100;
}

// The solid of a run, serial or on the pool with the given workers.
template <typename Setup>
std::unique_ptr<TSolid> Run_Solid(const TEstimator_Factory& make, bool parallel, int workers, const Setup& setup)
{
    // The pool is configured before the estimator exists and is left that way afterwards, so a
    // later run has to set its own worker count.
    Configure_Thread_Pool(workers);
    auto s = Make_Solid(6, 5, 4, 1.0);
    auto m = make();
    // Setup runs before the solid is attached and before Process_Model, so it may replace the
    // global control points and ModOps as well as adjust the estimator. It runs again for every
    // solid, which gives the compared runs the same input.
    setup(*m);
    m->Solid = s.get();
    m->IntCube = Whole(*s);
    m->MultiThread = parallel;
    // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and cannot be used
    // in a function that returns the solid.
    EXPECT_TRUE(m->Process_Model());
    return s;
}

// Takes one serial run as the reference, then repeats the run on the pool with three worker
// settings and demands identical bytes. A result that depends on which thread reaches a voxel
// first, or on the order of a floating-point sum, shows up here.
template <typename Setup>
void Expect_Same_On_Every_Pool(const char* name, const TEstimator_Factory& make, const Setup& setup)
{
    const auto serial = Run_Solid(make, false, 0, setup);
    // Guards against an empty comparison: two solids with nothing estimated would match trivially.
    // The solid has 6 x 5 x 4 = 120 nodes, so more than half of them must be defined.
    int defined = 0;
    for (std::size_t i = 0; i < serial->Ghost.Count(); ++i) defined += serial->Ghost.Values()[i] == Defined_Node;
    EXPECT_GT(defined, 60) << name;
    for (int workers : {1, 3, 0}) {
        const auto other = Run_Solid(make, true, workers, setup);
        // Compares bits, not values: memcmp tells 0.0 from -0.0 and accepts equal NaN patterns,
        // which == would not.
        EXPECT_EQ(std::memcmp(other->Model.Values(), serial->Model.Values(), serial->Model.Count() * sizeof(float)), 0)
            << name << " with " << workers << " workers";
        // The node count serves as the byte length, which relies on a status taking one byte.
        EXPECT_EQ(std::memcmp(other->Ghost.Values(), serial->Ghost.Values(), serial->Ghost.Count()), 0) << name;
    }
}

// Eight points with distinct G values, so choosing a different neighbour changes the estimate.
// Only {4, 3, 0} has whole coordinates and falls on a voxel; the others lie between voxels.
const std::vector<xyzg_type> Scattered{{0.3, 0.2, 0.1, 5},  {4.7, 0.4, 2.2, 17}, {2.5, 3.9, 0.6, 9},
                                       {5.2, 4.1, 3.3, 1},  {1.1, 2.2, 2.8, 12}, {3.3, 1.7, 1.4, 7},
                                       {0.5, 4.5, 3.9, 20}, {4.0, 3.0, 0.0, 3}};

}  // namespace

TEST_F(AdvancedEstimators, EqualExponentsGivePlainInverseDistance)
{
    // One point in each of three wedges (quadrant and half-space) of a 90 x 90 sector table.
    Set_Control_Points({{1, 0, 0.5, 10}, {-2, 1, -1, 40}, {0, -3, 2, 70}});
    // The reference is taken before the advanced options are set. The squared distances are 1.25,
    // 6 and 13, and since no two points share a wedge, the sector estimator drops none of them and
    // can match as well.
    const float plain = Estimate_One_Voxel(Estimator_Of<TModeler_IDW2>(), {0, 0, 0});
    // With the same exponent horizontally and vertically, the blend is 2 at any inclination, so
    // the direction of a point stops mattering.
    Advanced_Options(2, 2);
    for (const auto& [name, f] : std::vector<std::pair<const char*, TEstimator_Factory>>{
             {"classic", Estimator_Of<TModeler_IDW_Advanced_Classic>()},
             {"fast", Estimator_Of<TModeler_IDW_Advanced_Fast>()},
             {"sector", Estimator_Of<TModeler_IDW_Sector_Based>()}})
        EXPECT_FLOAT_EQ(Estimate_One_Voxel(f, {0, 0, 0}), plain) << name;
}

TEST_F(AdvancedEstimators, NegativeBlendedExponent)
{
    // Level point at distance 1 (e = 2), one straight above at 2 (e = -1): classic weighs the
    // upper one 2^1, fast 2^-1.
    Set_Control_Points({{1, 0, 0, 10}, {0, 0, 2, 40}});
    Advanced_Options(2, -1);
    // The level point weighs 1 and the upper one 2: (10 * 1 + 40 * 2) / (1 + 2) = 30.
    EXPECT_FLOAT_EQ(Estimate_One_Voxel(Estimator_Of<TModeler_IDW_Advanced_Classic>(), {0, 0, 0}), static_cast<float>((10 + 80) / 3.0));
    // The same blended exponent now gives the upper point a weight of 0.5: (10 * 1 + 40 * 0.5) /
    // 1.5 = 20.
    EXPECT_FLOAT_EQ(Estimate_One_Voxel(Estimator_Of<TModeler_IDW_Advanced_Fast>(), {0, 0, 0}), static_cast<float>((10 + 20) / 1.5));
    // On a point: its G.
    EXPECT_EQ(Estimate_One_Voxel(Estimator_Of<TModeler_IDW_Advanced_Classic>(), {1, 0, 0}), 10);
    // At distance 0 an inverse-distance weight has no finite value, so the point's G must come
    // back unaveraged. That is why the comparison is exact here and not EXPECT_FLOAT_EQ.
    EXPECT_EQ(Estimate_One_Voxel(Estimator_Of<TModeler_IDW_Advanced_Fast>(), {0, 0, 2}), 40);
}

TEST_F(AdvancedEstimators, SectorWedgeRules)
{
    // The radius of 100 set here is what the "at the radius" case measures against, and the 90
    // degree increments define the wedges.
    Advanced_Options(2, 2);
    struct Case {
        const char* what;
        std::vector<xyzg_type> points;
        float want;  // Null_Voxel: undefined
    };
    // In the first case the upper point would weigh 1/4 if it counted, giving (10 + 10) / 1.25 =
    // 16 instead of 10.
    const Case cases[] = {
        // Straight above (incl +90) falls in no wedge; straight below takes the bottom one.
        {"above", {{0, 0, 2, 40}, {1, 0, 0, 10}}, 10},
        {"below", {{0, 0, -2, 40}}, 40},
        // Two points in one wedge: only the nearer counts.
        {"one per wedge", {{1, 1, 0.1, 10}, {2, 2, 0.1, 99}}, 10},
        // Exactly at the search radius: in no wedge.
        {"at the radius", {{100, 0, 0, 10}}, Null_Voxel},
    };
    for (const Case& c : cases) {
        Set_Control_Points(c.points);
        // Starts as Defined_Node, so an undefined case passes only if the estimate really writes
        // the status back.
        TNode_Status state = Defined_Node;
        const float g = Estimate_One_Voxel(Estimator_Of<TModeler_IDW_Sector_Based>(), {0, 0, 0}, &state);
        EXPECT_FLOAT_EQ(g, c.want) << c.what;
        EXPECT_EQ(state, c.want == Null_Voxel ? Undefined_Node : Defined_Node) << c.what;
    }
    // Every found point beyond the cutoffs: undefined.
    Set_Control_Points({{5, 0, 0, 10}, {0, 6, 0, 20}});
    ModOps.Cutoff_Horizontal = true;
    // The option holds a squared distance: 4 means 2 units. The points lie at 5 and 6 units, 25
    // and 36 squared, so both are set aside although they are well inside the search radius.
    ModOps.Cutoff_Horizontal_Distance_Squared = 4;
    TNode_Status state = Defined_Node;
    EXPECT_EQ(Estimate_One_Voxel(Estimator_Of<TModeler_IDW_Sector_Based>(), {0, 0, 0}, &state), Null_Voxel);
    EXPECT_EQ(state, Undefined_Node);
}

TEST_F(AdvancedEstimators, HighestProbabilityWinners)
{
    struct Case {
        const char* what;
        std::vector<xyzg_type> points;
        float want;
    };
    // G is a category here, so the winner is one of the given values and not an average. In the
    // tie both points are 3 away, and the one earlier in the list decides; swapping the two would
    // change the expected value.
    const Case cases[] = {
        {"nearest point wins", {{2, 0, 0, 1}, {5, 0, 0, 1}, {9, 0, 0, 1}, {0, 3, 0, 2}}, 1},
        {"tie keeps the first seen", {{0, 3, 0, 2}, {3, 0, 0, 1}}, 2},
        {"a point on the voxel decides", {{1, 0, 0, 1}, {0, 0, 0, 2}}, 2},
        {"nothing qualifies", {}, Null_Voxel},
    };
    for (const Case& c : cases) {
        Set_Control_Points(c.points);
        TNode_Status state = Defined_Node;
        // Exact comparison is right because a category is handed through, not computed.
        EXPECT_EQ(Estimate_One_Voxel(Estimator_Of<THighest_Probability>(), {0, 0, 0}, &state), c.want) << c.what;
        EXPECT_EQ(state, c.want == Null_Voxel ? Undefined_Node : Defined_Node) << c.what;
    }
    // Vertical cutoff 10: only points within 5 of the layer count.
    Set_Control_Points({{0, 1, 6, 1}, {0, 4, 4.5, 2}});
    ModOps.Cutoff_Vertical = true;
    ModOps.Cutoff_Vertical_Distance = 10;
    EXPECT_EQ(Estimate_One_Voxel(Estimator_Of<THighest_Probability>(), {0, 0, 0}), 2);
    // The horizontal cutoff compares the 3D distance: 8 across and 8 up is about 11.3.
    ModOps = TModOps{};
    ModOps.Cutoff_Horizontal = true;
    ModOps.Cutoff_Horizontal_Distance = 10;
    Set_Control_Points({{8, 0, 8, 1}, {0, 9, 0, 2}});
    EXPECT_EQ(Estimate_One_Voxel(Estimator_Of<THighest_Probability>(), {0, 0, 0}), 2);
}

TEST_F(AdvancedEstimators, SameSolidOnEveryPool)
{
    const auto none = [](TModeler_Core&) {};
    Set_Control_Points(Scattered);
    Advanced_Options(3, 1.5);
    Expect_Same_On_Every_Pool("classic", Estimator_Of<TModeler_IDW_Advanced_Classic>(), none);
    // Tightens the limits below the eight available points, so the runs that follow also have to
    // agree on which points are selected. The classic run above used the wide limits.
    ModOps.IDW_Max_Points = 4;
    ModOps.IDW_Max_Points_BH = 1;
    Expect_Same_On_Every_Pool("fast", Estimator_Of<TModeler_IDW_Advanced_Fast>(), none);
    Expect_Same_On_Every_Pool("sector", Estimator_Of<TModeler_IDW_Sector_Based>(), none);
    std::vector<xyzg_type> cats = Scattered;
    // Folds the values into the categories 0, 1 and 2, for example 17 to 2, 12 to 0 and 7 to 1, so
    // that several points share a category.
    for (xyzg_type& p : cats) p.G = std::fmod(p.G, 3);
    Set_Control_Points(cats);
    Expect_Same_On_Every_Pool("probability", Estimator_Of<THighest_Probability>(), none);
}

// Boreholes halfway between voxel centres: most voxels have equal distances at the edge of
// their neighbourhood, and each thread starts from the last voxel it estimated.
TEST_F(AdvancedEstimators, BoreholeTiesGiveTheSameSolidOnEveryPool)
{
    std::vector<xyzg_type> holes;
    // Six holes of four points make 24 points. G is the running index 0 to 23, unique to a point,
    // so picking another of several equally distant points alters the result instead of hiding the
    // difference.
    for (double x : {0.5, 2.5, 4.5})
        for (double y : {0.5, 2.5})
            for (int z = 0; z < 4; ++z) holes.push_back({x, y, static_cast<double>(z), static_cast<double>(holes.size())});
    const auto none = [](TModeler_Core&) {};
    Set_Control_Points(holes);
    Advanced_Options(2, 2);
    // Total limit first, then the limit per borehole. With {7, 2} at least four holes must
    // contribute to reach seven points, while in {12, 50} the second limit has no effect because a
    // hole holds only four points.
    for (const auto& [points, per] : {std::pair{3, 1}, {7, 2}, {12, 50}}) {
        ModOps.IDW_Max_Points = points;
        ModOps.IDW_Max_Points_BH = per;
        Expect_Same_On_Every_Pool("fast", Estimator_Of<TModeler_IDW_Advanced_Fast>(), none);
    }
    Expect_Same_On_Every_Pool("closest", Estimator_Of<TModeler_Closest_Point>(), none);

    // The types' point trees give what the scan of every point gives (a vertical cutoff that
    // sets nothing aside takes the scan), with the horizontal cutoff too.
    for (xyzg_type& p : holes) p.G = std::fmod(p.G, 3);
    Set_Control_Points(holes);
    // 0.0 stands for no horizontal cutoff. With 1.2, a voxel half a step from a hole in x and y
    // still reaches the point on its own level (0.71 away) but not those one level up or down
    // (1.22). The row at y = 4 is 1.58 from its nearest hole and stays undefined.
    for (double horizontal : {0.0, 1.2}) {
        ModOps = TModOps{};
        ModOps.Cutoff_Horizontal = horizontal > 0;
        ModOps.Cutoff_Horizontal_Distance = horizontal;
        // Taken while the vertical cutoff is off, so this run goes through the point trees. The
        // next one differs only in the cutoff that forces the scan.
        const auto indexed = Run_Solid(Estimator_Of<THighest_Probability>(), false, 0, none);
        ModOps.Cutoff_Vertical = true;
        ModOps.Cutoff_Vertical_Distance = 1e30;
        const auto scanned = Run_Solid(Estimator_Of<THighest_Probability>(), false, 0, none);
        EXPECT_EQ(std::memcmp(indexed->Model.Values(), scanned->Model.Values(), scanned->Model.Count() * sizeof(float)), 0)
            << "horizontal cutoff " << horizontal;
        EXPECT_EQ(std::memcmp(indexed->Ghost.Values(), scanned->Ghost.Values(), scanned->Ghost.Count()), 0);
        // Off again, so that the pool comparison exercises the trees and not the scan.
        ModOps.Cutoff_Vertical = false;
        Expect_Same_On_Every_Pool("probability", Estimator_Of<THighest_Probability>(), none);
    }
}

namespace {

// Kriging reads the VARIO and KRIG options of a project.
class SolidKriging : public Settings_Env {
protected:
    // The base fixture is set up first; then the globals that kriging touches are put into a known
    // state. The 60 points become the default data, which a test may replace or extend.
    void SetUp() override
    {
        Settings_Env::SetUp();
        ModOps = TModOps{};
        Control_Points.Initialize();
        // Faults is a global pointer. It is remembered and cleared for the duration of the test,
        // and TearDown puts it back for whatever runs next.
        saved_faults = Faults;
        Faults = nullptr;
        Variogram_Cancelled = false;
        // The fixed seed repeats the same points on each run. The standard leaves the
        // distribution's algorithm to the library, so coordinates may differ between platforms;
        // tests should not expect particular kriged values from them.
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> u(0, 5);
        std::vector<xyzg_type> pts;
        for (int i = 0; i < 60; ++i) {
            // Separate declarators are evaluated in order, which fixes the draws as x, y, z. The
            // factor 0.6 brings z into 0 to 3, the height of the four layers used below.
            const double x = u(rng), y = u(rng), z = u(rng) * 0.6;
            pts.push_back({x, y, z, 10 * std::sin(x / 2) + 4 * std::cos(y / 3) + z});
        }
        Set_Control_Points(pts);
    }
    // Restores the globals before the base class tears down, in the reverse order of SetUp. The
    // pool is reset too, since one test changes its worker count.
    void TearDown() override
    {
        Faults = saved_faults;
        ModOps = TModOps{};
        Control_Points.Initialize();
        Configure_Thread_Pool(0);
        Variogram_Cancelled = false;
        Settings_Env::TearDown();
    }
    // Counts the entries below the program's temp folder whose name contains the text, with case
    // mattering. Tests compare the count before and after a run instead of expecting 0, so files
    // that were already there do no harm.
    int Temp_Files(const std::string& part)
    {
        int n = 0;
        for (const auto& e : std::filesystem::recursive_directory_iterator(Program_Temp_Folder()))
            n += e.path().filename().string().find(part) != std::string::npos;
        return n;
    }
    TFaults* saved_faults = nullptr;
};

}  // namespace

TEST_F(SolidKriging, SingleSpokeSamplingKrigesWithTypeFive)
{
    // The project asks for variogram type 2, yet the run is expected to end with type 5: single
    // spoke sampling overrides the setting.
    Open_Project("[VARIO]\nAUTOMATIC_SAMPLING=1\n[KRIG]\nVARIOGRAM_TYPE=2\n");
    auto s = Make_Solid(6, 5, 4, 1.0);
    TKriging3D k;
    k.Solid = s.get();
    k.IntCube = Whole(*s);
    const int before = Temp_Files("KRIG");
    // ASSERT stops the test here, as the checks below mean nothing for a run that failed.
    ASSERT_TRUE(k.Process_Model());
    EXPECT_EQ(k.Actual_Variogram, 5);
    EXPECT_EQ(k.Krig_Neighbors, 16);
    // The comparison covers the whole list, so the leading spaces and the line order count.
    const TText_Lines meta{"  Automatic Single Spoke Variography", "  Kriging Neighbors: 16"};
    EXPECT_EQ(s->MetaData, meta);
    EXPECT_EQ(Temp_Files("KRIG"), before);  // the variogram file is gone
    for (std::size_t i = 0; i < s->Ghost.Count(); ++i) {
        EXPECT_EQ(s->Ghost.Values()[i], Defined_Node);
        // Checked apart from the status, because a node can be marked defined and still hold a NaN
        // or an infinity.
        EXPECT_TRUE(std::isfinite(s->Model.Values()[i]));
    }
}

TEST_F(SolidKriging, ManualVariographyAndTheEditorsCancel)
{
    // Manual sampling reads the spacing and tolerance values given here, and EDIT_VARIOGRAMS
    // brings up the editor that the scripted dialog cancels.
    Open_Project("[VARIO]\nAUTOMATIC_SAMPLING=2\nSPOKE_SPACING=45\nSPOKE_TOLERANCE=22.5\nDISTANCE_INCREMENT=0.5\n"
                 "DISTANCE_TOLERANCE=0.25\nDISTANCE_FILTER_CUTOFF=4\nEDIT_VARIOGRAMS=1\n[KRIG]\nVARIOGRAM_TYPE=6\n");
    auto s = Make_Solid(6, 5, 4, 1.0);
    {
        TScriptedDialogs answers;
        // The script answers the dialog that mentions this text with Cancel, so the test runs
        // without a user. Verify after the run checks the script against what was actually asked.
        answers.Expect(TDialogKind::dkMessage, "Spherical With Nugget", mrCancel);
        TKriging3D k;
        k.Solid = s.get();
        k.IntCube = Whole(*s);
        EXPECT_FALSE(k.Process_Model());
        answers.Verify();
    }
    // The metadata is present although the run returned false, so a cancel does not undo it. The
    // spacing is printed with one decimal and the other distances and tolerances with two.
    const TText_Lines meta{"  Manual Variography",          "    Spoke Spacing: 45.0",
                           "    Spoke Tolerance: 22.50",     "    Distance Increment: 0.50",
                           "    Distance Tolerance: 0.25",   "  Kriging Neighbors: 16"};
    EXPECT_EQ(s->MetaData, meta);
    // The cancel takes effect before any voxel is estimated, so the solid is left as it was made.
    for (std::size_t i = 0; i < s->Ghost.Count(); ++i) EXPECT_EQ(s->Ghost.Values()[i], Undefined_Node);
}

TEST_F(SolidKriging, FailedVariographyEstimatesNothing)
{
    Open_Project("[VARIO]\nAUTOMATIC_SAMPLING=0\n");
    // Replaces the 60 default points by one. A variogram is built from pairs of points, and a
    // single point forms none.
    Set_Control_Points({{1, 1, 1, 5}});
    auto s = Make_Solid(6, 5, 4, 1.0);
    TKriging3D k;
    k.Solid = s.get();
    k.IntCube = Whole(*s);
    const int before = Temp_Files("KRIG");
    EXPECT_FALSE(k.Process_Model());
    // The failing path must leave no variogram file behind either.
    EXPECT_EQ(Temp_Files("KRIG"), before);
    for (std::size_t i = 0; i < s->Ghost.Count(); ++i) EXPECT_EQ(s->Ghost.Values()[i], Undefined_Node);
}

TEST_F(SolidKriging, OnAPointAndOnEveryPool)
{
    Open_Project("[VARIO]\nAUTOMATIC_SAMPLING=1\n");
    std::vector<xyzg_type> pts;
    // Set_Control_Points replaces the whole set, so the existing points are copied out first and
    // handed back together with the extra one.
    for (int i = 0; i < Control_Points.Population; ++i) pts.push_back(Control_Points.Dat[static_cast<std::size_t>(i)]);
    // Lies exactly on voxel [2][3][1]. The formula in SetUp cannot exceed 10 + 4 + 3 = 17, so
    // 123.5 could not come from averaging the neighbours; the voxel must take the point's own
    // value. A float holds 123.5 exactly, which allows the exact check below.
    pts.push_back({2, 3, 1, 123.5});
    Set_Control_Points(pts);
    const auto serial = Run_Solid(Estimator_Of<TKriging3D>(), false, 0, [](TModeler_Core&) {});
    EXPECT_EQ(serial->Model[2][3][1], 123.5f);
    for (int workers : {1, 3, 0}) {
        const auto other = Run_Solid(Estimator_Of<TKriging3D>(), true, workers, [](TModeler_Core&) {});
        EXPECT_EQ(std::memcmp(other->Model.Values(), serial->Model.Values(), serial->Model.Count() * sizeof(float)), 0)
            << workers;
    }
}

namespace {

// One sector of azimuths in whole degrees, both ends included, with the exponent used inside it.
struct TSector_Span {
    int first, last;
    double exponent;
    // Compares the exponents as exact doubles, so the table must hold the very values 1.8, 1.9,
    // 2.0 and 2.2 and not sums that carry a rounding error.
    bool operator==(const TSector_Span&) const = default;
};

std::vector<TSector_Span> Sectors(int direction, int strength, bool bidirectional)
{
    ModOps = TModOps{};
    ModOps.Dweight_Direction = direction;
    ModOps.Dweight_Strength = strength;
    ModOps.Dweight_Bidirectional = bidirectional;
    TModeler_Dweight m;
    // Needs only ModOps: neither a solid nor control points are attached.
    m.Build_Sectors();
    std::vector<TSector_Span> out;
    // The table is read from 1 up to and including Total_Sectors; entry 0 is not part of the
    // result.
    for (int i = 1; i <= m.Total_Sectors; ++i)
        out.push_back({m.Sector[static_cast<std::size_t>(i)].First_Degree, m.Sector[static_cast<std::size_t>(i)].Last_Degree,
                       m.Sector[static_cast<std::size_t>(i)].Exponent});
    return out;
}

}  // namespace

TEST_F(AdvancedEstimators, DirectionalWeightingSectors)
{
    const std::vector<TSector_Span> north_weak{{0, 0, 2.0},     {1, 20, 1.8},    {21, 25, 1.9},
                                               {26, 334, 2.0},  {335, 339, 1.9}, {340, 359, 1.8}};
    EXPECT_EQ(Sectors(0, 0, false), north_weak);
    // The cone reaches 20 degrees to both sides of the direction: 20 - 20 = 0 to 20 + 20 = 40. A 5
    // degree flank follows on either side, and the lower one wraps past north to 355 to 359.
    const std::vector<TSector_Span> twenty{{0, 40, 1.8}, {41, 45, 1.9}, {46, 354, 2.0}, {355, 359, 1.9}};
    EXPECT_EQ(Sectors(20, 0, false), twenty);
    // Strength 2 narrows the cone to 10 degrees a side, 80 to 100, and raises the exponent outside
    // it to 2.2. Being bidirectional, it repeats the cone and its flanks around 270.
    const std::vector<TSector_Span> east_both{{0, 74, 2.2},    {75, 79, 1.9},   {80, 100, 1.8}, {101, 105, 1.9},
                                              {106, 254, 2.2}, {255, 259, 1.9}, {260, 280, 1.8}, {281, 285, 1.9},
                                              {286, 359, 2.2}};
    EXPECT_EQ(Sectors(90, 2, true), east_both);
}

TEST_F(AdvancedEstimators, DirectionalWeightingEstimates)
{
    struct Case {
        const char* what;
        std::vector<xyzg_type> points;
        double want;
    };
    // D = 0, weak. Directions from the point towards the voxel at the origin.
    const Case cases[] = {
        // Two points in sector [26, 334] (from the north, azimuth 180): only the closer counts.
        {"closer of one sector", {{0, 2, 0, 10}, {0, 3, 0, 99}}, 10},
        // Squared distances 0.5 and 1 both weigh 1.
        {"weight 1 up to 1.00001",
         {{0, std::sqrt(0.5), 0, 10}, {0, -1, 0, 30}},
         20},
        // Azimuth 20.5 (between [1, 20] and [21, 25]) belongs to [1, 20]: it counts.
        {"fractional azimuth",
         {{-2 * std::sin(20.5 * M_PI / 180), -2 * std::cos(20.5 * M_PI / 180), 0, 7}},
         7},
        // Above 359 belongs to the last sector.
        {"above 359", {{-2 * std::sin(359.5 * M_PI / 180), -2 * std::cos(359.5 * M_PI / 180), 0, 8}}, 8},
    };
    // In the "weight 1" case, plain weighting would give the point at squared distance 0.5 a
    // weight of 1 / 0.5^2 = 4 and a result of (40 + 30) / 5 = 14; holding the weight at 1 gives
    // 20.
    for (const Case& c : cases) {
        Set_Control_Points(c.points);
        ModOps = TModOps{};
        // Starts as Undefined_Node, the opposite of what every case here expects, so the status
        // must really be written.
        TNode_Status state = Undefined_Node;
        EXPECT_FLOAT_EQ(Estimate_One_Voxel(Estimator_Of<TModeler_Dweight>(), {0, 0, 0}, &state), static_cast<float>(c.want)) << c.what;
        EXPECT_EQ(state, Defined_Node) << c.what;
    }
    // D = 90: a point west (towards the voxel is east, in the cone, exponent 1.8) and one east
    // (2.0), both at squared distance 4.
    ModOps.Dweight_Direction = 90;
    Set_Control_Points({{-2, 0, 0, 10}, {2, 0, 0, 40}});
    // The exponent applies to the squared distance. 4^1.8 is about 12.13, so the western point
    // weighs about 0.0825 against 0.0625 for the eastern one. The result is about 22.9, pulled
    // below the even average of 25.
    const double ws = 1 / std::pow(4, 1.8), wn = 1 / std::pow(4, 2.0);
    EXPECT_FLOAT_EQ(Estimate_One_Voxel(Estimator_Of<TModeler_Dweight>(), {0, 0, 0}), static_cast<float>((10 * ws + 40 * wn) / (ws + wn)));
    // The metadata of the run.
    auto s = Make_Solid(1, 1, 1);
    TModeler_Dweight m;
    m.Solid = s.get();
    m.IntCube = Whole(*s);
    ModOps.Dweight_Strength = 1;
    ModOps.Dweight_Direction = 45;
    ASSERT_TRUE(m.Process_Model());
    const TText_Lines meta{"  Strength: Moderate", "  Direction: 45.0"};
    EXPECT_EQ(s->MetaData, meta);
    // The setup replaces the points and options left over from the checks above, and does so for
    // each run.
    Expect_Same_On_Every_Pool("dweight", Estimator_Of<TModeler_Dweight>(), [](TModeler_Core&) {
        Set_Control_Points(Scattered);
        ModOps = TModOps{};
        ModOps.Dweight_Direction = 30;
        ModOps.Dweight_Bidirectional = true;
    });
}

TEST_F(AdvancedEstimators, RadialBasisConsolidatesOnePointPerVoxel)
{
    auto s = Make_Solid(6, 5, 4, 1.0);
    // The first two points both round to voxel (1, 1, 2), so they merge into one point at its
    // centre with the mean G of 15. The third keeps a voxel to itself.
    Set_Control_Points({{1.1, 0.9, 2.2, 10}, {0.8, 1.2, 1.8, 20}, {4, 3, 1, 7}});
    TRBF m;
    m.Solid = s.get();
    m.Consolidate();
    // Consolidate rewrites the global Control_Points. The count is asserted before Dat[0] is read.
    ASSERT_EQ(Control_Points.Population, 2);
    const xyzg_type& p = Control_Points.Dat[0];
    EXPECT_EQ(p.X, 1);
    EXPECT_EQ(p.Y, 1);
    EXPECT_EQ(p.Z, 2);
    EXPECT_EQ(p.G, 15);
}

TEST_F(AdvancedEstimators, RadialBasisSpansTheGRangeOfThePoints)
{
    auto s = Make_Solid(6, 5, 4, 1.0);
    // A preset voxel takes part in the rescaling.
    s->Ghost[5][4][3] = Defined_Node;
    // The control point at this same voxel has G 1, yet the preset value is kept. As the largest
    // value before rescaling, it ends at the top of the range, 9.
    s->Model[5][4][3] = 1000;
    Set_Control_Points({{0, 0, 0, 5}, {5, 4, 3, 1}, {2, 2, 1, 9}, {4, 0, 2, 3}, {1, 4, 3, 6}});
    TRBF m;
    m.Solid = s.get();
    m.IntCube = Whole(*s);
    m.MultiThread = true;
    ASSERT_TRUE(m.Process_Model());
    float lo = 1e30f, hi = -1e30f;
    for (std::size_t i = 0; i < s->Model.Count(); ++i) {
        const float v = s->Model.Values()[i];
        ASSERT_TRUE(std::isfinite(v));
        EXPECT_EQ(s->Ghost.Values()[i], Defined_Node);
        lo = std::min(lo, v), hi = std::max(hi, v);
    }
    // The smallest and largest G of the points are 1 and 9, and the finished solid must span
    // exactly that range.
    EXPECT_FLOAT_EQ(lo, 1);
    EXPECT_FLOAT_EQ(hi, 9);
    EXPECT_FLOAT_EQ(s->Model[5][4][3], 9);  // the preset was the largest
    EXPECT_GT(m.Smoothness, 0);
    Expect_Same_On_Every_Pool("rbf", Estimator_Of<TRBF>(), [](TModeler_Core&) {
        Set_Control_Points(Scattered);
        ModOps = TModOps{};
    });
}

TEST_F(AdvancedEstimators, RadialBasisWithoutASystem)
{
    struct Case {
        const char* what;
        std::vector<xyzg_type> points;
        float want;
    };
    // Inputs for which there is nothing to solve: one point, two points that merge into one with
    // the mean (4 + 6) / 2 = 5, and points that share a single value, whose G range of 0 leaves
    // nothing to scale. The solid is then filled with the constant.
    const Case cases[] = {
        {"one point", {{2, 2, 2, 4.5}}, 4.5f},
        {"two points of one voxel", {{2, 2, 2, 4}, {2.1, 2, 2, 6}}, 5.0f},
        {"one value", {{0, 0, 0, 3}, {5, 4, 3, 3}, {2, 1, 1, 3}}, 3.0f},
    };
    for (const Case& c : cases) {
        Set_Control_Points(c.points);
        auto s = Make_Solid(6, 5, 4, 1.0);
        TRBF m;
        m.Solid = s.get();
        m.IntCube = Whole(*s);
        ASSERT_TRUE(m.Process_Model()) << c.what;
        for (std::size_t i = 0; i < s->Model.Count(); ++i) ASSERT_EQ(s->Model.Values()[i], c.want) << c.what;
    }
    // An abort during the elimination ends the solve.
    Set_Control_Points(Scattered);
    auto s = Make_Solid(6, 5, 4, 1.0);
    TRBF m;
    m.Solid = s.get();
    // Solve_Weights is called directly here, so the consolidation that precedes it has to be done
    // by hand.
    m.Consolidate();
    Request_Global_Abort();
    EXPECT_FALSE(m.Solve_Weights());
    // The abort flag is global and would stop later work if left set. Solving again on the same
    // object shows that an aborted solve leaves it usable.
    Clear_Global_Abort();
    EXPECT_TRUE(m.Solve_Weights());
}

TEST_F(AdvancedEstimators, ColourChannelsSplitAndPack)
{
    // Red is the low byte, green the middle one and blue the high one: 0x123456 splits into red
    // 0x56, green 0x34 and blue 0x12.
    EXPECT_EQ(Color_Channel_Value(255, ccRed), 255);
    EXPECT_EQ(Color_Channel_Value(255, ccGreen), 0);
    EXPECT_EQ(Color_Channel_Value(255, ccBlue), 0);
    EXPECT_EQ(Color_Channel_Value(0x123456 + 0.4, ccGreen), 0x34);
    EXPECT_EQ(Color_Channel_Value(0x123456, ccBlue), 0x12);
    EXPECT_EQ(Pack_Color_Channels(255, 0, 0), 255);
    // An overshoot is held at 255 rather than wrapping to 0; an undershoot at 0.
    EXPECT_EQ(Pack_Color_Channels(256.4, 0, 0), 255);
    // The red undershoot becomes 0, and green 1.6 rounds to 2, which packs to 2 * 256 = 512.
    EXPECT_EQ(Pack_Color_Channels(-3, 1.6, 0), 512);

    struct Case {
        const char* what;
        float r, g, b;
        TColor_Output_Filter filter;
        float want;
    };
    // A filter lists its switch, the wanted packed colour and the tolerance. Against pure red,
    // (254, 1, 0) is sqrt(1 + 1) = 1.41 away and passes a tolerance of 2, while (253, 2, 0) is
    // sqrt(4 + 4) = 2.83 away and becomes null.
    const Case cases[] = {
        {"pure red", 255, 0, 0, {}, 255},
        {"blue null", 10, 10, Null_Voxel, {}, Null_Voxel},
        {"filter keeps an exact match", 255, 0, 0, {true, 255, 0}, 255},
        {"filter drops the others", 254, 0, 0, {true, 255, 0}, Null_Voxel},
        {"filter tolerance is an RGB distance", 254, 1, 0, {true, 255, 2}, 254 + 256},
        {"beyond the tolerance", 253, 2, 0, {true, 255, 2}, Null_Voxel},
    };
    for (const Case& c : cases) {
        auto r = Make_Solid(1, 1, 1), g = Make_Solid(1, 1, 1), b = Make_Solid(1, 1, 1);
        r->Model[0][0][0] = c.r;
        g->Model[0][0][0] = c.g;
        b->Model[0][0][0] = c.b;
        // The packed colour is written into the first solid, so the red channel's values are gone
        // afterwards.
        Combine_Color_Channels(*r, *g, *b, c.filter);
        EXPECT_EQ(r->Model[0][0][0], c.want) << c.what;
    }
}

// A system large enough that its rows are eliminated on the pool: the same weights bit for bit.
TEST_F(AdvancedEstimators, RadialBasisWeightsDoNotDependOnThePool)
{
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(0, 9);
    std::vector<xyzg_type> pts;
    for (int i = 0; i < 500; ++i) {
        const double x = u(rng), y = u(rng), z = u(rng);
        pts.push_back({x, y, z, std::sin(x) + y * z});
    }
    const auto weights = [&](bool parallel, int workers) {
        Configure_Thread_Pool(workers);
        // Set afresh for each solve, because Consolidate replaces the global points by merged ones
        // and the next run would otherwise start from those.
        Set_Control_Points(pts);
        auto s = Make_Solid(10, 10, 10, 1.0);
        TRBF m;
        m.Solid = s.get();
        m.MultiThread = parallel;
        m.Consolidate();
        // Some of the 500 points share a voxel and merge, so the size of the system is checked; a
        // small one would not put the elimination on the pool.
        EXPECT_GT(Control_Points.Population, 300);
        EXPECT_TRUE(m.Solve_Weights());
        return m.Weights;
    };
    const std::vector<double> serial = weights(false, 0);
    for (int workers : {1, 3, 0}) {
        const std::vector<double> other = weights(true, workers);
        // The sizes must agree first, or memcmp could read past the end of the shorter vector.
        ASSERT_EQ(other.size(), serial.size());
        EXPECT_EQ(std::memcmp(other.data(), serial.data(), serial.size() * sizeof(double)), 0) << workers;
    }
}

TEST_F(AdvancedEstimators, TrendSolidAndResiduals)
{
    std::vector<xyzg_type> pts;
    // G follows the plane 2x + 3y - z + 5 exactly, so a first-order fit has no error beyond
    // rounding. At (3, 2, 1) that is 6 + 6 - 1 + 5 = 16.
    for (const auto& p : std::vector<std::array<double, 3>>{
             {0, 0, 0}, {5, 0, 1}, {0, 4, 2}, {5, 4, 3}, {2, 1, 3}, {3, 3, 0}, {1, 2, 1}, {4, 1, 2}})
        pts.push_back({p[0], p[1], p[2], 2 * p[0] + 3 * p[1] - p[2] + 5});
    Set_Control_Points(pts);
    ModOps.Trend_Solid_Order = 1;
    auto s = Make_Solid(6, 5, 4, 1.0);
    TModeler_Trend_Solid t;
    t.Solid = s.get();
    t.IntCube = Whole(*s);
    ASSERT_TRUE(t.Process_Model());
    EXPECT_NEAR(s->Model[3][2][1], 2 * 3 + 3 * 2 - 1 + 5, 1e-4);

    // A low value replaced by more than the high cutoff ends as the high replacement.
    ModOps.Trend_Solid_Replace_Lows = true;
    ModOps.Trend_Solid_Low_Cutoff = 6;
    ModOps.Trend_Solid_Low_Replacement = 100;
    ModOps.Trend_Solid_Replace_Highs = true;
    // The trend peaks at 10 + 12 + 5 = 27 in this solid, so no voxel exceeds 50 by itself. Only
    // the replaced lows do, which makes the order of the two replacements visible.
    ModOps.Trend_Solid_High_Cutoff = 50;
    ModOps.Trend_Solid_Set_Highs_To_Null = true;
    auto r = Make_Solid(6, 5, 4, 1.0);
    TModeler_Trend_Solid t2;
    t2.Solid = r.get();
    t2.IntCube = Whole(*r);
    ASSERT_TRUE(t2.Process_Model());
    EXPECT_EQ(r->Model[0][0][1], Null_Voxel);  // trend 4: low, then 100 is high
    EXPECT_EQ(r->Ghost[0][0][1], Defined_Node);

    // An exact trend leaves residuals of 0 everywhere.
    ModOps = TModOps{};
    // The reset above also removes the low and high replacements, which belong to the trend solid
    // test.
    ModOps.Trend_Residuals_Order = 1;
    ModOps.Trend_Residuals_Absolutes = true;
    auto z = Make_Solid(6, 5, 4, 1.0);
    TModeler_Trend_Residuals res;
    res.Solid = z.get();
    res.IntCube = Whole(*z);
    ASSERT_TRUE(res.Process_Model());
    for (std::size_t i = 0; i < z->Model.Count(); ++i) {
        EXPECT_NEAR(z->Model.Values()[i], 0, 1e-4);
        // With absolute residuals, even a rounding error must not come out negative.
        EXPECT_GE(z->Model.Values()[i], 0);
        EXPECT_EQ(z->Ghost.Values()[i], Defined_Node);
    }
    // Too few points for the fit: the build fails.
    Set_Control_Points({{0, 0, 0, 1}, {1, 1, 1, 2}});
    TModeler_Trend_Residuals few;
    auto f = Make_Solid(2, 2, 2, 1.0);
    few.Solid = f.get();
    few.IntCube = Whole(*f);
    EXPECT_FALSE(few.Process_Model());
}

// The fast estimator walks its voxels in blocks, each block's points from one tree search;
// every voxel must come out as its own search makes it, bit for bit: boreholes and repeated
// points on the voxel lattice's half steps (ties at the edge of most neighbourhoods), a seeded
// scatter, column windows narrower than the boreholes, and the concentration model on.
TEST_F(AdvancedEstimators, FastBlocksGiveEachVoxelItsOwnSearch)
{
    std::vector<xyzg_type> points;
    for (double x : {0.5, 2.5, 4.5, 6.5, 8.5})
        for (double y : {0.5, 3.5, 6.5})
            for (int z = 0; z < 5; ++z) points.push_back({x, y, z * 1.5, static_cast<double>(points.size() % 7)});
    // Three points in one place with different G values: they tie at whatever distance, so the
    // choice among them must follow the same rule in both walks.
    for (int k = 0; k < 3; ++k) points.push_back({4, 4, 2, 10.0 + k});
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0, 9);
    for (int k = 0; k < 40; ++k) points.push_back({u(rng), u(rng), u(rng) / 1.5, u(rng)});
    Set_Control_Points(points);
    // Total limit, limit per column, horizontal and vertical exponent, concentration on or off.
    // There are 75 + 3 + 40 = 118 points, so the limit of 200 cannot be reached and only the
    // column limit of 3 selects.
    for (const auto& [n, per, eh, ev, conc] : {std::tuple{5, 1, 2.0, 2.0, false}, {12, 2, 2.0, 2.0, true},
                                               {30, 50, 3.0, 1.5, false}, {200, 3, 1.0, 1.0, false}}) {
        // Has to come first, as it resets the options set in the lines that follow.
        Advanced_Options(eh, ev);
        ModOps.IDW_Max_Points = n;
        ModOps.IDW_Max_Points_BH = per;
        ModOps.IDW_Concentrate = conc;
        ModOps.IDW_Concentration = 2;
        ModOps.IDW_KValue = 0.5;
        auto blocked = Make_Solid(10, 9, 7, 1.0, -0.25, 0, -0.5);
        TModeler_IDW_Advanced_Fast m;
        m.Solid = blocked.get();
        m.IntCube = Whole(*blocked);
        m.MultiThread = true;
        ASSERT_TRUE(m.Process_Model());

        auto single = Make_Solid(10, 9, 7, 1.0, -0.25, 0, -0.5);
        TModeler_IDW_Advanced_Fast v;
        v.Solid = single.get();
        // Process_Model is bypassed here, so the search structure and the concentration model are
        // prepared by hand before the first voxel is estimated.
        v.Initialize_Q3D();
        v.Conc = Make_IDW_Concentration(*single);
        // Estimates one voxel per call on a single thread, which is the reference for the blocked
        // run. The call takes the voxel's position in global coordinates along with its indices.
        for (int X = 0; X < single->X_Nodes; ++X)
            for (int Y = 0; Y < single->Y_Nodes; ++Y)
                for (int Z = 0; Z < single->Z_Nodes; ++Z)
                    v.Interpolate_Voxel({single->X_Global(X), single->Y_Global(Y), single->Z_Global(Z)}, X, Y, Z);
        EXPECT_EQ(std::memcmp(blocked->Model.Values(), single->Model.Values(), single->Model.Count() * sizeof(float)), 0)
            << n << " points, " << per << " a column";
        EXPECT_EQ(std::memcmp(blocked->Ghost.Values(), single->Ghost.Values(), single->Ghost.Count()), 0);
    }
}
