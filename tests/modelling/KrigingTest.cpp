/*
 * Tests ordinary kriging at three levels: estimates at single nodes, the linear solver beneath
 * them, and whole grids. The node tests pass hand-built neighbour arrays to Krig_2D_Node or
 * Krig_3D_Node; the solver tests build a covariance system with System_Of and compare
 * Solve_Kriging_System with its own pivoted LU, with Eigen or with the equations themselves. A
 * separate numpy script judges complete 2D estimates. The grid tests then use Krig_2D_Node as the
 * expected value for Interpolate_Kriging, often bit for bit, so the neighbour order and distances
 * given to it must be those the gridding itself uses. The distance stored in a neighbour must
 * belong to the node being estimated.
 */
#include "modelling/GeoStat_Core.h"
#include "modelling/GeoStat_Model.h"
#include "modelling/Krig_Grid.h"

#include "core/VN_MultiThread.h"
#include "datasheet/Particle_Core.h"
#include "gridding/IDW_Gridding.h"
#include "gridding/QuadTree.h"
#include "gridding/VN_Grid.h"
#include "tests/gridding/Model_Test_Support.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>

namespace {

// Every model type isotropic with the given sill, nugget and range.
void Set_Models(TGeoStat& gs, double sill, double nugget, double range)
{
    // Covers types 0 to 7, so a test can loop over the types or pick one without further setup.
    // The loop bound has to follow the number of entries in Variograms.
    for (int t = 0; t < 8; ++t) {
        TVariogram_Rec& v = gs.Variograms[t];
        v.relative_sill = sill;
        v.nugget = nugget;
        v.major_range = v.minor_range = range;
        v.minor_direction = 0;
        v.major_direction = 90;
    }
}

// Takes the neighbour's position and value, then the node (nx, ny) its distance is measured from,
// by default the origin. For example Nb(3, 4, 17) gets distance 5. A test that estimates another
// node must pass that node here too, or distance and position disagree.
TXyzDist Nb(double x, double y, double z, double nx = 0, double ny = 0)
{
    const double dx = x - nx, dy = y - ny;
    return TXyzDist{x, y, z, std::sqrt(dx * dx + dy * dy)};
}

// The values follow a smooth surface, sin(x / 12) * 30 + y, so they lie between -30 and 130 over
// the 100 by 100 square. A given seed repeats the same points, which the comparisons between runs
// rely on.
TParticles Scattered(int n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0, 100);
    TParticles p;
    p.Initialize(XYZ_Particles);
    for (int i = 0; i < n; ++i) {
        // Two initialisers in one declaration run in order, so x always takes the earlier draw and
        // y the later one.
        const double x = u(rng), y = u(rng);
        p.Add_XYZ(i + 1, x, y, std::sin(x / 12) * 30 + y);
    }
    p.Finalize(0, false, true, "");
    return p;
}

}  // namespace

TEST(KrigNode, WeightsOfSimpleConfigurations)
{
    TGeoStat gs;
    Set_Models(gs, 10, 0, 50);
    for (int t = 0; t < 8; ++t) {
        // The arrays are one longer than the count passed; the spare element is value-initialised
        // and lies outside the count. A single neighbour must get weight 1 whatever the model,
        // because the weights sum to 1.
        const TXyzDist one[2] = {Nb(3, 4, 17)};
        EXPECT_NEAR(gs.Krig_2D_Node(0, 0, t, 1, one), 17, 1e-12) << t;
        // Two neighbours at equal distance on a line through the node: half each.
        const TXyzDist two[3] = {Nb(-5, 0, 10), Nb(5, 0, 30)};
        EXPECT_NEAR(gs.Krig_2D_Node(0, 0, t, 2, two), 20, 1e-9) << t;
        // A neighbour on the node without nugget takes the node.
        const TXyzDist on[4] = {Nb(0, 0, 42), Nb(7, 1, 10), Nb(-3, 8, 90)};
        EXPECT_NEAR(gs.Krig_2D_Node(0, 0, t, 3, on), 42, 1e-9) << t;
    }
    // With a nugget the neighbour on the node no longer decides alone.
    Set_Models(gs, 10, 5, 50);
    const TXyzDist on[3] = {Nb(0, 0, 42), Nb(7, 1, 10)};
    // The estimate is 42 - 32 * w, with w the weight of the second neighbour. The upper bound of
    // 42 - 0.001 therefore demands that w be clearly above zero, and the lower bound that the
    // neighbour on the node keeps some weight.
    const double e = gs.Krig_2D_Node(0, 0, 6, 2, on);
    EXPECT_GT(e, 10);
    EXPECT_LT(e, 42 - 1e-3);
    // Two neighbours at one location with a nugget: still solvable.
    const TXyzDist same[3] = {Nb(2, 2, 1), Nb(2, 2, 3)};
    // Symmetry gives each of the twins half the weight: (1 + 3) / 2 = 2.
    EXPECT_NEAR(gs.Krig_2D_Node(0, 0, 6, 2, same), 2, 1e-12);
}

TEST(KrigNode, EstimatesStayWithinTheNeighboursRange)
{
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> u(-20, 20), z(0, 100);
    TGeoStat gs;
    Set_Models(gs, 100, 2, 25);
    int negative_cases = 0;
    for (int trial = 0; trial < 300; ++trial) {
        // Neighbour counts run from 3 to 32 while the type cycles through 0 to 7, so the types
        // meet many different counts over the 300 trials.
        const int n = 3 + trial % 30;
        TXyzDist pts[65];
        double lo = 1e300, hi = -1e300;
        for (int i = 0; i < n; ++i) {
            pts[i] = Nb(u(rng), u(rng), z(rng));
            lo = std::min(lo, pts[i].Z);
            hi = std::max(hi, pts[i].Z);
        }
        const int t = trial % 8;
        const double e = gs.Krig_2D_Node(0, 0, t, n, pts);
        EXPECT_GE(e, lo - 1e-9) << trial;
        EXPECT_LE(e, hi + 1e-9) << trial;
        // Counts estimates outside the range on either side and without the 1e-9 allowance above,
        // so the final check for zero is the stricter one: even a rounding error beyond lo or hi
        // fails it.
        negative_cases += e < lo || e > hi;
    }
    EXPECT_EQ(negative_cases, 0);
}

TEST(KrigNode, DirectionsAndThreeDimensions)
{
    // Each row is dx, dy and the expected direction in degrees, measured from the y axis towards x
    // and folded so that opposite offsets agree: (1, -1) and (-1, 1) both give 135. The offset
    // (60, 1) would be about 89.05 by plain trigonometry, but 90 is expected, so nearly horizontal
    // offsets snap to 90. A zero offset also gives 90.
    const double cases[][3] = {{1, 0, 90}, {-1, 0, 90}, {0, 0, 90}, {60, 1, 90}, {1, 1, 45}, {-1, 1, 135},
                               {0, 1, 0},  {0, -1, 0}, {1, -1, 135}};
    for (const auto& c : cases) EXPECT_NEAR(TGeoStat::Offset_Direction(c[0], c[1]), c[2], 1e-4) << c[0] << " " << c[1];

    TGeoStat gs;
    Set_Models(gs, 10, 0, 50);
    // The last member is the distance from the origin in three dimensions: 1 + 1 + 25 = 27 under
    // the root.
    const TXyzgDist one[2] = {TXyzgDist{1, 1, 5, 23, std::sqrt(27.0)}};
    EXPECT_NEAR(gs.Krig_3D_Node(0, 0, 0, 6, 1, one), 23, 1e-12);
    // One point 4 above and one 4 below the node are equally far, so the estimate is their mean,
    // 15.
    const TXyzgDist two[3] = {TXyzgDist{0, 0, 4, 10, 4}, TXyzgDist{0, 0, -4, 20, 4}};
    EXPECT_NEAR(gs.Krig_3D_Node(0, 0, 0, 6, 2, two), 15, 1e-9);
}

TEST(KrigNode, SingularSystemsRaiseAndSoundLargeOnesSolve)
{
    TGeoStat gs;
    Set_Models(gs, 0, 0, 50);  // no sill at all
    const TXyzDist pts[3] = {Nb(1, 0, 1), Nb(0, 1, 2)};
    EXPECT_THROW(gs.Krig_2D_Node(0, 0, 6, 2, pts), EKriging_Matrix);

    // The matrix routines use a fixed row stride of 65 whatever the order passed, so element (i,
    // j) sits at i * 65 + j and a[65] starts row 1. Packing a 2 by 2 matrix into four consecutive
    // elements would not work.
    double a[65 * 65] = {}, inv[65 * 65] = {}, det = 0;
    a[0] = 1;
    a[1] = 2;
    a[65] = 2;
    a[66] = 4;  // rows 0 and 1 alike
    try {
        // Row 1 is twice row 0, so elimination leaves an exact zero. The failure marker after the
        // call is reached if nothing was thrown.
        TGeoStat::Matrix_Invert(a, 2, det, inv);
        ADD_FAILURE();
    } catch (const EKriging_Matrix& e) {
        EXPECT_STREQ(e.what(), "Matrix is singular or has a zero row/column, cannot be inverted.");
    }
    // The determinant is now about 1e-14 instead of zero. The inverse must still be refused, but
    // with the other message, which keeps exact and near singularity apart.
    a[66] = 4 + 1e-14;
    try {
        TGeoStat::Matrix_Invert(a, 2, det, inv);
        ADD_FAILURE();
    } catch (const EKriging_Matrix& e) {
        EXPECT_STREQ(e.what(), "Matrix is singular or close to singular");
    }
    // 64 pivots of 0.1: a determinant of 1e-64, and a sound matrix.
    double d[65 * 65] = {};
    for (int i = 0; i < 64; ++i) d[i * 65 + i] = 0.1;
    TGeoStat::Matrix_Invert(d, 64, det, inv);
    // The tolerance of 1e-76 is relative to the expected 1e-64, about one part in 1e12; an
    // ordinary absolute tolerance would accept a determinant of zero.
    EXPECT_NEAR(det, 1e-64, 1e-76);
    EXPECT_NEAR(inv[63 * 65 + 63], 10, 1e-12);
    double prod[65 * 65] = {};
    TGeoStat::Matrix_Multiply(d, inv, 64, 64, 64, prod);
    EXPECT_NEAR(prod[5 * 65 + 5], 1, 1e-14);
    EXPECT_EQ(prod[5 * 65 + 6], 0);

    // 64 well-spread neighbours krige although the running product of pivots is tiny.
    Set_Models(gs, 1, 0.2, 30);
    TXyzDist many[65];
    // An 8 by 8 lattice with spacing 7, x from -24 to 25 and y from -25 to 24. No lattice point
    // falls on the node at (0.3, 0.2), so the full system of 64 has to be solved.
    for (int i = 0; i < 64; ++i) many[i] = Nb((i % 8) * 7.0 - 24, (i / 8) * 7.0 - 25, i);
    EXPECT_NO_THROW(gs.Krig_2D_Node(0.3, 0.2, 6, 64, many));
}

TEST(KrigNode, AsymmetricCasesAgreeWithAnOutsideSolver)
{
    // Each case's estimate, and the same case with a longer major range and (with a nugget) a
    // larger sill, from a numpy solve of the same system (tests/data/modelling/
    // ordinary_kriging.py). The perturbed answers show that each case tells a wrong range or
    // sill apart; ours must match the unperturbed one.
    struct Case {
        // The type is the index into Variograms. Each point is x, y and value, in map coordinates
        // and not relative to the node (x0, y0).
        int type;
        double nugget, sill, major, minor, minor_direction, x0, y0;
        std::vector<std::array<double, 3>> pts;
    };
    const std::vector<std::array<double, 3>> five = {{3, 7, 12}, {-9, 2, 20}, {4, -12, 5}, {15, 10, 33}, {-6, -8, 17}};
    const std::vector<std::array<double, 3>> six = {{2, 1, 4}, {-3, 6, 9}, {7, -2, 1}, {-8, -5, 12}, {11, 4, 7},
                                                    {0, -9, 3}};
    const Case cases[] = {
        {0, 0, 10, 40, 40, 0, 0, 0, five},        // exponential
        {1, 2, 8, 60, 20, 30, 1, -1, five},       // exponential, nugget, anisotropic
        {2, 0, 5, 15, 15, 0, 1, -2, five},        // Gaussian
        {3, 1, 4, 25, 10, 120, -2, 3, six},       // Gaussian, nugget, anisotropic
        {4, 3, 7, 30, 30, 0, 2, 2, six},          // linear, nugget
        {5, 0, 6, 50, 10, 0, -1, 0, five},        // linear, anisotropic
        {6, 0, 9, 12, 12, 0, 0, 1, five},         // spherical, some neighbours beyond the range
        {7, 0.5, 9.5, 40, 15, 75, 3, -4, six},    // spherical, nugget, anisotropic
    };
    std::string input;
    // Appends one text line for the script: the model and node, a bar, then each point closed by a
    // semicolon. The factors scale the major range and the sill and leave the minor range and
    // nugget alone. Printing with 17 significant digits lets the doubles survive the trip through
    // text unchanged.
    const auto line = [&](const Case& c, double range_factor, double sill_factor) {
        char head[256];
        std::snprintf(head, sizeof head, "%d %.17g %.17g %.17g %.17g %.17g %.17g %.17g |", c.type, c.nugget,
                      c.sill * sill_factor, c.major * range_factor, c.minor, c.minor_direction, c.x0, c.y0);
        input += head;
        for (const auto& p : c.pts) {
            char pt[128];
            std::snprintf(pt, sizeof pt, " %.17g %.17g %.17g ;", p[0], p[1], p[2]);
            input += pt;
        }
        input += "\n";
    };
    for (const Case& c : cases) {
        // The order of these three calls fixes the reading below: the answers for case k are at 3k
        // (unchanged), 3k + 1 (major range times 1.2) and 3k + 2 (sill doubled).
        line(c, 1, 1);
        line(c, 1.2, 1);
        line(c, 1, 2);
    }
    QProcess py;
    const QString python = VN_PYTHON3;
    py.start(python, {QString(VN_TEST_DATA_DIR) + "/modelling/ordinary_kriging.py"});
    ASSERT_TRUE(py.waitForStarted(10000));
    py.write(QByteArray::fromStdString(input));
    // Closing the channel gives the script end of input; a script that reads to the end would
    // otherwise wait until the timeout.
    py.closeWriteChannel();
    ASSERT_TRUE(py.waitForFinished(60000));
    ASSERT_EQ(py.exitCode(), 0) << "numpy is needed (python3-numpy): " << py.readAllStandardError().toStdString();
    const QStringList out = QString::fromUtf8(py.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Eight cases with three lines each must give 24 answers. Checking this first keeps the
    // indexing below within the list.
    ASSERT_EQ(out.size(), 3 * static_cast<qsizetype>(std::size(cases)));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(testing::Message() << "type " << c.type << " nugget " << c.nugget);
        TGeoStat gs;
        TVariogram_Rec& v = gs.Variograms[static_cast<std::size_t>(c.type)];
        v.nugget = c.nugget;
        v.relative_sill = c.sill;
        v.major_range = c.major;
        v.minor_range = c.minor;
        v.minor_direction = c.minor_direction;
        // The two axes are kept perpendicular, as in Set_Models; a minor direction of 120 gives a
        // major direction of 210.
        v.major_direction = c.minor_direction + 90;
        TXyzDist pts[65];
        for (std::size_t i = 0; i < c.pts.size(); ++i) pts[i] = Nb(c.pts[i][0], c.pts[i][1], c.pts[i][2], c.x0, c.y0);
        const double ours = gs.Krig_2D_Node(c.x0, c.y0, c.type, static_cast<int>(c.pts.size()), pts);
        const double reference = out[static_cast<qsizetype>(3 * k)].toDouble();
        const double longer_range = out[static_cast<qsizetype>(3 * k + 1)].toDouble();
        const double larger_sill = out[static_cast<qsizetype>(3 * k + 2)].toDouble();
        // Agreement is required to 1e-9 while the perturbed answers must differ by more than 1e-3,
        // so a solver using a wrong range or sill could not pass by tolerance.
        EXPECT_NEAR(ours, reference, 1e-9);
        EXPECT_GT(std::fabs(longer_range - reference), 1e-3);
        // Without a nugget, doubling the sill scales all covariances alike and leaves the weights
        // unchanged, so there is nothing to tell apart. With nugget 2 and sill 8 the sill's share
        // moves from 8 / 10 to 16 / 18, and the estimate with it.
        if (c.nugget > 0) EXPECT_GT(std::fabs(larger_sill - reference), 1e-3);
    }
}

class KrigGrid : public ::testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, so a message logged in one test cannot
    // satisfy a check in another.
    TRecording_Logger log;
};

TEST_F(KrigGrid, FillsEveryNodeWithinTheDataRange)
{
    const TParticles p = Scattered(400, 1);
    TGeoStat gs;
    Set_Models(gs, 300, 5, 40);
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 2.5, 41, 0, 2.5, 41);
    // A wrong maximum is planted so that the check after the run proves it was recomputed. The
    // expected value is spacing times node count, 102.5, one spacing beyond the last node at 100.
    g.X_Max = 7;
    ASSERT_TRUE(Interpolate_Kriging(g, p, gs, 6, 12, false));
    EXPECT_DOUBLE_EQ(g.X_Max, 2.5 * 41);
    for (int x = 0; x < g.X_Nodes; ++x)
        for (int y = 0; y < g.Y_Nodes; ++y) {
            ASSERT_GE(g.Node(x, y), p.Z3.Min - 1e-9);
            ASSERT_LE(g.Node(x, y), p.Z3.Max + 1e-9);
        }
    EXPECT_FALSE(log.Joined().find("singular") != std::string::npos);

    // A node is the estimate of its nearest points, passed with their distances.
    std::unique_ptr<TQTree> tree = Make_Particle_Tree(p);
    TXYNodeArray nb;
    ASSERT_EQ(tree->FindPoints(12, TXY{g.X_Global(7), g.Y_Global(9)}, nb), 12);
    TXyzDist arr[13];
    // The distances come from the tree and are not recomputed, because the comparison with the
    // grid is exact and another formula could differ in the last bit.
    for (int i = 0; i < 12; ++i) arr[i] = TXyzDist{nb[i].XY.x, nb[i].XY.y, nb[i].Z, nb[i].Distance};
    EXPECT_EQ(g.Node(7, 9), gs.Krig_2D_Node(g.X_Global(7), g.Y_Global(9), 6, 12, arr));
}

TEST_F(KrigGrid, NeighbourCountsAreClamped)
{
    TGeoStat gs;
    Set_Models(gs, 300, 5, 40);
    // Grids the particles with k neighbours requested, on the same 11 by 11 nodes each time, so
    // two results can be compared as raw bytes of 8-byte values.
    const auto run = [&](const TParticles& p, int k) {
        auto g = std::make_unique<TVN_Grid>();
        g->Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 11, 0, 10, 11);
        EXPECT_TRUE(Interpolate_Kriging(*g, p, gs, 6, k, false));
        return g;
    };
    const TParticles many = Scattered(500, 2), few = Scattered(20, 3);
    // A request for 100 must behave like 64 when there are points enough, and like 20 below, where
    // the data hold just 20 points.
    const auto a = run(many, 100), b = run(many, 64);
    EXPECT_EQ(std::memcmp(a->Data.Values(), b->Data.Values(), a->Data.Count() * 8), 0);
    const auto c = run(few, 100), d = run(few, 20);
    EXPECT_EQ(std::memcmp(c->Data.Values(), d->Data.Values(), c->Data.Count() * 8), 0);
}

TEST_F(KrigGrid, MergedPointsSingularSystemsAndFaults)
{
    // Six points at three locations: asked for six, each node has three.
    TParticles p;
    p.Initialize(XYZ_Particles);
    const double xyz[][3] = {{0, 0, 10}, {0, 0, 20}, {10, 0, 30}, {10, 0, 30}, {0, 10, 50}, {0, 10, 70}};
    for (int i = 0; i < 6; ++i) p.Add_XYZ(i + 1, xyz[i][0], xyz[i][1], xyz[i][2]);
    p.Finalize(0, false, true, "");
    TGeoStat gs;
    Set_Models(gs, 10, 1, 30);
    TVN_Grid g;
    // The nodes lie at 1, 3, 5 and 7 on both axes, so Node(1, 0) is at (3, 1), the node given to
    // Nb below.
    g.Set_Dimensions_And_Allocate_Grid_Memory(1, 2, 4, 1, 2, 4);
    ASSERT_TRUE(Interpolate_Kriging(g, p, gs, 6, 6, false));
    // Points at one location count as one with their mean value: 15 from 10 and 20, 30 from the
    // equal pair, 60 from 50 and 70. The distances are the roots of 10, 50 and 90.
    const TXyzDist three[4] = {Nb(0, 0, 15, 3, 1), Nb(10, 0, 30, 3, 1), Nb(0, 10, 60, 3, 1)};
    TXyzDist sorted[4];
    // In distance order from (3, 1): (0, 0), (10, 0), (0, 10).
    sorted[0] = three[0];
    sorted[1] = three[1];
    sorted[2] = three[2];
    EXPECT_EQ(g.Node(1, 0), gs.Krig_2D_Node(3, 1, 6, 3, sorted));
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            // The bounds are the merged values 15 and 60, tighter than the raw 10 and 70, so a
            // node using an unmerged extreme could be caught.
            EXPECT_GE(g.Node(x, y), 15 - 1e-9);
            EXPECT_LE(g.Node(x, y), 60 + 1e-9);
        }

    // A model without sill: every node falls back to inverse distance, and says so.
    Set_Models(gs, 0, 0, 30);
    // Singular systems do not make the gridding fail: it still returns true, and the warning
    // counts all 4 * 4 = 16 nodes.
    ASSERT_TRUE(Interpolate_Kriging(g, p, gs, 6, 3, false));
    EXPECT_EQ(g.Node(1, 0), Inverse_Distance_Fallback(sorted, 3));
    EXPECT_TRUE(log.Has("Warning: 16 nodes had a singular kriging matrix and were estimated by inverse distance."));

    // Across a fault a neighbour's distance grows by Fault_Multiplier.
    Set_Models(gs, 10, 1, 30);
    // The fault runs along x = 5 from y = -5 to 5. The line from (3, 1) to (10, 0) meets it at y
    // of about 0.71, while the other two neighbours are on the node's own side.
    g.Fault_Segments.push_back(TTriSegment{1, {5, -5, 0}, {5, 5, 0}});
    ASSERT_TRUE(Interpolate_Kriging(g, p, gs, 6, 3, true));
    TXyzDist faulted[4] = {Nb(0, 0, 15, 3, 1), Nb(10, 0, 30, 3, 1), Nb(0, 10, 60, 3, 1)};
    // The distance grows from about 7.07 to 707, now the largest of the three, yet the neighbour
    // keeps its place in the array: the order stays that of the plain distances.
    faulted[1].Dist *= 100;
    EXPECT_EQ(g.Node(1, 0), gs.Krig_2D_Node(3, 1, 6, 3, faulted));
}

TEST_F(KrigGrid, GridsDoNotDependOnTheNumberOfWorkers)
{
    const TParticles p = Scattered(2000, 9);
    TGeoStat gs;
    Set_Models(gs, 300, 5, 30);
    gs.Variograms[6].minor_range = 15;
    gs.Variograms[6].minor_direction = 30;
    const auto run = [&](int workers) {
        // The worker count is a setting that outlasts the call. The runs go in the order 1 then 0,
        // so 0 is what remains in force after the test.
        Configure_Thread_Pool(workers);
        auto g = std::make_unique<TVN_Grid>();
        // The nodes reach from -3 to 114.3 in x and from -2 to 100.7 in y, so some lie outside the
        // data, and the fault cuts diagonally through the whole point cloud.
        g->Set_Dimensions_And_Allocate_Grid_Memory(-3, 1.7, 70, -2, 1.3, 80);
        g->Fault_Segments.push_back(TTriSegment{1, {20, -10, 0}, {60, 110, 0}});
        EXPECT_TRUE(Interpolate_Kriging(*g, p, gs, 6, 24, true));
        return g;
    };
    const auto one = run(1), all = run(0);
    // The comparison is of bytes, not within a tolerance: no node may depend on which worker
    // computed it or on what that worker computed before. The grid's minimum and maximum must
    // agree exactly too.
    EXPECT_EQ(std::memcmp(one->Data.Values(), all->Data.Values(), one->Data.Count() * 8), 0);
    EXPECT_EQ(one->Z_Min, all->Z_Min);
    EXPECT_EQ(one->Z_Max, all->Z_Max);
}

namespace {

// The sill-scaled covariances of an isotropic model among the neighbours and to the node.
struct TSystem {
    int n = 0;
    std::vector<double> C = std::vector<double>(65 * 65), r = std::vector<double>(65);
};

// Divides each covariance by sill plus nugget, which must therefore not be zero: with a sill of 9
// and no nugget, a variogram value of 4.5 becomes 0.5. Rows keep the stride of 65 that the solver
// expects.
TSystem System_Of(int type, double nugget, double sill, double range, const std::vector<std::array<double, 3>>& pts,
                  const std::array<double, 3>& node)
{
    TSystem s;
    s.n = static_cast<int>(pts.size());
    const double c0 = sill + nugget;
    const auto cov = [&](const std::array<double, 3>& a, const std::array<double, 3>& b) {
        const double h = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
        return (c0 - Vario_Model_Value(type, nugget, sill, range, h)) / c0;
    };
    for (int i = 0; i < s.n; ++i) {
        // The diagonal is set to 1 by index, not by distance. Two different points at one location
        // still go through the model, so a nugget can keep their rows distinct.
        for (int j = 0; j < s.n; ++j) s.C[i * 65 + j] = i == j ? 1 : cov(pts[i], pts[j]);
        s.r[i] = cov(pts[i], node);
    }
    return s;
}

}  // namespace

// The Cholesky with the Lagrange step gives the pivoted LU's weights on sound systems of every
// model at 1 to 64 neighbours, in 2D and 3D.
TEST(KrigNode, CholeskyWeightsEqualThePivotedLU)
{
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(-30, 30);
    struct Case {
        int type;
        double nugget, sill, range;
    };
    const Case models[] = {{0, 0, 10, 40}, {1, 2, 8, 60}, {2, 1, 5, 15}, {3, 0.5, 4, 25},
                           {4, 3, 7, 30},  {5, 0, 6, 50}, {6, 0, 9, 12}, {7, 0.5, 9.5, 40}};
    int served = 0, systems = 0;
    for (const Case& m : models)
        for (int n : {1, 2, 7, 16, 33, 64})
            for (bool flat : {true, false}) {
                std::vector<std::array<double, 3>> pts;
                // Half of the systems have all points at height 0; the others spread them within
                // 10 above or below it.
                for (int i = 0; i < n; ++i) pts.push_back({u(rng), u(rng), flat ? 0 : u(rng) / 3});
                const TSystem s = System_Of(m.type, m.nugget, m.sill, m.range, pts, {0.5, -0.25, 0});
                // The solver writes n weights and then the Lagrange multiplier at index n, so 64
                // neighbours need 65 places.
                std::vector<double> ours(66), lu(66);
                bool cholesky = false;
                try {
                    // The last argument forces the pivoted LU. Without it the solver chooses, and
                    // its result tells whether the Cholesky served. Both calls share the try
                    // block, so a singular system is left out of both counts.
                    TGeoStat::Solve_Kriging_System(s.C.data(), s.r.data(), n, lu.data(), true);
                    cholesky = TGeoStat::Solve_Kriging_System(s.C.data(), s.r.data(), n, ours.data());
                } catch (const EKriging_Matrix&) {
                    continue;  // singular for both solves alike
                }
                ++systems;
                served += cholesky;
                double scale = 0;
                // The tolerance is relative to the largest weight or multiplier, since weights of
                // badly conditioned systems can be far larger than 1.
                for (int i = 0; i < n; ++i) scale = std::max(scale, std::fabs(lu[i]));
                for (int i = 0; i <= n; ++i)
                    EXPECT_NEAR(ours[i], lu[i], 1e-10 * std::max(scale, std::fabs(lu[n])))
                        << "type " << m.type << " n " << n << " weight " << i;
            }
    // Of 8 * 6 * 2 = 96 systems more than 80 must be solvable, and over three quarters of those
    // solved by Cholesky. Otherwise the test could pass by skipping systems or by comparing the LU
    // with itself.
    EXPECT_GT(systems, 80);
    EXPECT_GT(served, systems * 3 / 4);
}

// Without a positive definite block the pivoted LU decides: an indefinite block still solves,
// a repeated neighbour is singular and raises as before.
TEST(KrigNode, NotPositiveDefiniteBlocksFallBackToThePivotedLU)
{
    TSystem s;
    s.n = 3;
    // Symmetric with a unit diagonal but not positive definite: the Cholesky pivots come out as 1,
    // 0.19 and about -15.2. The determinant is about -2.89, not zero, so the LU can still solve
    // it.
    const double c[3][3] = {{1, 0.9, 0.9}, {0.9, 1, -0.9}, {0.9, -0.9, 1}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) s.C[i * 65 + j] = c[i][j];
        s.r[i] = 0.3 + 0.1 * i;
    }
    double w[4], lu[4];
    EXPECT_FALSE(TGeoStat::Solve_Kriging_System(s.C.data(), s.r.data(), 3, w));
    TGeoStat::Solve_Kriging_System(s.C.data(), s.r.data(), 3, lu, true);
    // Exact equality is right here, since both calls should have taken the same LU path.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w[i], lu[i]);
    // The system itself holds.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(c[i][0] * w[0] + c[i][1] * w[1] + c[i][2] * w[2] + w[3], s.r[i], 1e-12);
    EXPECT_NEAR(w[0] + w[1] + w[2], 1, 1e-12);

    // With no nugget the two points at (1, 2) correlate fully, which makes rows 0 and 1 identical.
    // The same layout with a nugget is solvable, as the first node test shows.
    const TSystem twice = System_Of(6, 0, 9, 12, {{1, 2, 0}, {1, 2, 0}, {4, -3, 0}}, {0, 0, 0});
    EXPECT_THROW(TGeoStat::Solve_Kriging_System(twice.C.data(), twice.r.data(), 3, w), EKriging_Matrix);
    TGeoStat gs;
    Set_Models(gs, 9, 0, 12);
    const TXyzDist pts[3] = {Nb(1, 2, 5), Nb(1, 2, 7), Nb(4, -3, 9)};
    EXPECT_THROW(gs.Krig_2D_Node(0, 0, 6, 3, pts), EKriging_Matrix);
}

// The solver against a Cholesky of the covariances with Eigen (the solve the nodes had before)
// and the same Lagrange step: equal within rounding on seeded systems of 1 to 64 neighbours.
TEST(KrigNode, CholeskyWeightsEqualEigensCholesky)
{
    std::mt19937 rng(17);
    std::uniform_real_distribution<double> u(-40, 40);
    int compared = 0;
    for (int type : {1, 4, 6})
        for (int n : {1, 3, 16, 40, 64}) {
            std::vector<std::array<double, 3>> pts;
            for (int i = 0; i < n; ++i) pts.push_back({u(rng), u(rng), u(rng) / 4});
            const TSystem s = System_Of(type, 0.5, 9, 35, pts, {1.5, -2, 0});
            std::vector<double> ours(66);
            // A system the Cholesky did not serve is skipped, as this test is about that path; the
            // count at the end makes sure that more than 10 of the 15 are compared.
            if (!TGeoStat::Solve_Kriging_System(s.C.data(), s.r.data(), n, ours.data())) continue;
            Eigen::MatrixXd C(n, n);
            Eigen::VectorXd r(n);
            for (int i = 0; i < n; ++i) {
                for (int j = 0; j < n; ++j) C(i, j) = s.C[i * 65 + j];
                r(i) = s.r[i];
            }
            const Eigen::LLT<Eigen::MatrixXd> llt(C);
            ASSERT_EQ(llt.info(), Eigen::Success);
            // From C w + mu = r and weights summing to 1 follows w = x - mu * y, where x solves
            // for r and y for a vector of ones. With one neighbour and r = 0.6, x is 0.6 and y is
            // 1, so mu is -0.4 and w is 1.
            const Eigen::VectorXd x = llt.solve(r), y = llt.solve(Eigen::VectorXd::Ones(n));
            const double mu = (x.sum() - 1) / y.sum();
            const Eigen::VectorXd w = x - mu * y;
            const double scale = std::max(w.cwiseAbs().maxCoeff(), std::fabs(mu));
            for (int i = 0; i < n; ++i) EXPECT_NEAR(ours[i], w(i), 1e-12 * scale) << "type " << type << " n " << n;
            EXPECT_NEAR(ours[n], mu, 1e-12 * scale);
            ++compared;
        }
    EXPECT_GT(compared, 10);
}

// A node whose neighbours are the last node's, in the same order, solves with the kept factor:
// its estimate is the one a thread that never saw the last node makes, bit for bit; and a node
// with other neighbours between them, or the same points in another order, takes its own.
TEST(KrigNode, KeptFactorGivesTheFreshEstimate)
{
    std::mt19937 rng(23);
    std::uniform_real_distribution<double> u(-50, 50);
    TGeoStat gs;
    Set_Models(gs, 9, 0.5, 60);
    for (int n : {4, 16, 64}) {
        std::vector<TXyzDist> a, b;
        for (int i = 0; i < n; ++i) a.push_back(Nb(u(rng), u(rng), u(rng), 1, 2));
        for (int i = 0; i < n; ++i) b.push_back(Nb(u(rng), u(rng), u(rng), 1, 2));
        std::vector<TXyzDist> reversed(a.rbegin(), a.rend());
        std::vector<TXyzDist> moved = a;
        // The points stay the same and in the same order; just their distances are remade for the
        // node (3, -4).
        for (TXyzDist& p : moved) p.Dist = std::hypot(p.X - 3, p.Y + 4);
        const auto fresh = [&](const std::vector<TXyzDist>& pts, double x, double y) {
            double v = 0;
            // A new thread begins without a kept factor, and joining it at once makes v ready to
            // read and keeps gs in use by one thread at a time.
            std::thread([&] { v = gs.Krig_2D_Node(x, y, 6, n, pts.data()); }).join();
            return v;
        };
        const double want_moved = fresh(moved, 3, -4), want_reversed = fresh(reversed, 1, 2);
        const double want_b = fresh(b, 1, 2);
        std::thread([&] {
            // This call is made for its side effect, leaving the factor for the points of a in
            // this thread. The sequence matters: moved may reuse it, reversed holds the same
            // points but would get weights in the wrong places, and b shares no points with it.
            gs.Krig_2D_Node(1, 2, 6, n, a.data());
            EXPECT_EQ(gs.Krig_2D_Node(3, -4, 6, n, moved.data()), want_moved) << n;
            EXPECT_EQ(gs.Krig_2D_Node(1, 2, 6, n, reversed.data()), want_reversed) << n;
            EXPECT_EQ(gs.Krig_2D_Node(1, 2, 6, n, b.data()), want_b) << n;
        }).join();
    }
}
