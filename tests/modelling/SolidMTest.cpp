/*
 * Checks the four solid estimators against values worked out by hand from a few control points,
 * then checks that threaded runs match a serial one. The one-voxel checks build a fresh solid and
 * estimator on each call, so no voxel state carries over. The control points, ModOps and Faults
 * are shared by the whole program: within a test they stay as last set, which is why options are
 * reset between steps, and the fixture resets them between tests.
 */
#include "modelling/SolidM.h"

#include "Solid_Modeler_Env.h"
#include "modelling/Q3DTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <random>

namespace {

using SolidEstimators = Modeler_Env;


}  // namespace

TEST_F(SolidEstimators, VoxelOnAControlPointTakesItsG)
{
    // The second point coincides with the voxel, where an inverse-distance weight would divide by
    // zero. The three value estimators must return its 42 unblended, while the distance estimator
    // returns the zero distance itself.
    Set_Control_Points({{5, 5, 5, 1}, {2, 3, 4, 42}, {0, 0, 0, 7}});
    for (const TEstimator_Factory& f : {Estimator_Of<TModeler_Anisotropic>(), Estimator_Of<TModeler_IDW2>(), Estimator_Of<TModeler_Closest_Point>()})
        EXPECT_EQ(Estimate_One_Voxel(f, {2, 3, 4}), 42);
    EXPECT_EQ(Estimate_One_Voxel(Estimator_Of<TModeler_Distance_To_Point>(), {2, 3, 4}), 0);
}

TEST_F(SolidEstimators, AnisotropicWeighsTheClosestPointOfEachOctant)
{
    // Octant 6 (level with the node) holds two points: only the nearer (distance 1) counts;
    // octant 4 holds one at distance 2.
    Set_Control_Points({{0.6, 0.8, 0, 10}, {1.2, 1.6, 0, 1000}, {-2, 0, 0, 40}});
    // Weights are inverse squared distances, so this is (10 + 10) / 1.25 = 16. Were the second
    // point of the octant counted too, its 1000 at distance 2 would lift the result to 180.
    const double want = (10 / 1.0 + 40 / 4.0) / (1 / 1.0 + 1 / 4.0);
    EXPECT_FLOAT_EQ(Estimate_One_Voxel(Estimator_Of<TModeler_Anisotropic>(), {0, 0, 0}), static_cast<float>(want));

    // Every point beyond the horizontal (or vertical) cutoff: the voxel stays undefined.
    ModOps.Cutoff_Horizontal = true;
    // This limit is a squared distance, unlike the vertical one. The nearest point has 0.6² + 0.8²
    // = 1, above 0.5, so no octant keeps a point.
    ModOps.Cutoff_Horizontal_Distance_Squared = 0.5;
    TNode_Status state = Defined_Node;
    EXPECT_EQ(Estimate_One_Voxel(Estimator_Of<TModeler_Anisotropic>(), {0, 0, 0}, &state), Null_Voxel);
    EXPECT_EQ(state, Undefined_Node);
    ModOps = TModOps{};
    ModOps.Cutoff_Vertical = true;
    ModOps.Cutoff_Vertical_Distance = 0.5;
    // All points lie at z = 0, so the voxel is raised to z = 5 to put them beyond the vertical
    // limit; at z = 0 they would pass.
    EXPECT_EQ(Estimate_One_Voxel(Estimator_Of<TModeler_Anisotropic>(), {0, 0, 5}, &state), Null_Voxel);
    EXPECT_EQ(state, Undefined_Node);
}

TEST_F(SolidEstimators, InverseDistanceStoresTheWeightedMean)
{
    struct Case {
        double g1, g2, want;
    };
    // Both points are at distance 1, so the weights cancel and the plain mean is left: (4 + 16) /
    // 2 = 10 and (-9 + 1) / 2 = -4.
    for (const Case& c : {Case{4, 16, 10}, Case{-9, 1, -4}}) {
        Set_Control_Points({{-1, 0, 0, c.g1}, {1, 0, 0, c.g2}});
        EXPECT_FLOAT_EQ(Estimate_One_Voxel(Estimator_Of<TModeler_IDW2>(), {0, 0, 0}), c.want);
    }
    // Distances 1 and 2: weights 1 and 1/4.
    Set_Control_Points({{1, 0, 0, 10}, {0, 2, 0, 60}});
    // Works out as 25 / 1.25 = 20; weights of 1 and 1/2 would give 26.7 instead.
    EXPECT_FLOAT_EQ(Estimate_One_Voxel(Estimator_Of<TModeler_IDW2>(), {0, 0, 0}), static_cast<float>((10 + 60 / 4.0) / 1.25));

    // No point within the cutoffs: the voxel stays undefined and null.
    ModOps.Cutoff_Horizontal = true;
    ModOps.Cutoff_Horizontal_Distance_Squared = 0.25;
    TNode_Status state = Defined_Node;
    EXPECT_EQ(Estimate_One_Voxel(Estimator_Of<TModeler_IDW2>(), {0, 0, 0}, &state), Null_Voxel);
    EXPECT_EQ(state, Undefined_Node);
}

// The closest point is chosen first and the cutoffs are applied to it alone. When it fails, the
// estimator doesn't fall back to a farther point that would pass.
TEST_F(SolidEstimators, ClosestPointBeyondTheCutoffLeavesTheVoxelUndefined)
{
    Set_Control_Points({{0, 0, 1, 5}, {1.5, 0, 0, 9}});
    EXPECT_EQ(Estimate_One_Voxel(Estimator_Of<TModeler_Closest_Point>(), {0, 0, 0}), 5);
    // The closest point lies within the horizontal cutoff but beyond the vertical one; the
    // other point would pass both.
    ModOps.Cutoff_Vertical = true;
    ModOps.Cutoff_Vertical_Distance = 0.5;
    TNode_Status state = Defined_Node;
    EXPECT_EQ(Estimate_One_Voxel(Estimator_Of<TModeler_Closest_Point>(), {0, 0, 0}, &state), Null_Voxel);
    EXPECT_EQ(state, Undefined_Node);
    ModOps = TModOps{};
    ModOps.Cutoff_Horizontal = true;
    ModOps.Cutoff_Horizontal_Distance_Squared = 1;
    // The same rule with the axes swapped: the closest point has a squared horizontal distance of
    // 1.44, above 1, while the one straight overhead at 1.5 would pass. The reset above matters,
    // as the old vertical limit would reject that second point as well.
    Set_Control_Points({{1.2, 0, 0, 5}, {0, 0, 1.5, 9}});
    EXPECT_EQ(Estimate_One_Voxel(Estimator_Of<TModeler_Closest_Point>(), {0, 0, 0}, &state), Null_Voxel);
    // Without control points nothing is defined.
    Set_Control_Points({});
    EXPECT_EQ(Estimate_One_Voxel(Estimator_Of<TModeler_Closest_Point>(), {0, 0, 0}, &state), Null_Voxel);
    EXPECT_EQ(state, Undefined_Node);
}

TEST_F(SolidEstimators, DistanceToPointIsTheDistanceToTheClosestPoint)
{
    Set_Control_Points({{3, 4, 0, 1}, {0, 0, 12, 2}});
    EXPECT_FLOAT_EQ(Estimate_One_Voxel(Estimator_Of<TModeler_Distance_To_Point>(), {0, 0, 0}), 5);
    // Across a fault the squared distance counts ten times.
    ModOps.Faulted = true;
    // The plane x = 1 separates the voxel from (3, 4, 0), whose squared distance becomes 25 * 10 =
    // 250. The point at (0, 0, 12) is on the voxel's side with 144, so it becomes the closest and
    // the answer is 12.
    Use_Fault_Triangles(Plane_X(1));
    EXPECT_FLOAT_EQ(Estimate_One_Voxel(Estimator_Of<TModeler_Distance_To_Point>(), {0, 0, 0}), std::sqrt(144.0f));
    Set_Control_Points({});
    // Without points this estimator gives the root of 1e27, about 3.2e13, and not the null that
    // the closest-point estimator leaves.
    EXPECT_FLOAT_EQ(Estimate_One_Voxel(Estimator_Of<TModeler_Distance_To_Point>(), {0, 0, 0}), static_cast<float>(std::sqrt(1e27)));
}

// The same solid, bit for bit, on the calling thread and in parallel on 1, 2 and every
// worker, for each estimator, with a fault plane, both cutoffs and voxels already decided.
TEST_F(SolidEstimators, ParallelLayersFillTheSameSolidAsOneThread)
{
    // The fixed seed repeats the same points on each run, so a mismatch can be reproduced.
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> u(0, 10);
    std::vector<xyzg_type> pts;
    for (int i = 0; i < 60; ++i) pts.push_back({u(rng), u(rng) * 0.8, u(rng) * 0.6, u(rng) * 10 - 20});
    // Half-unit steps put every second point exactly on a voxel, (4, 4, 0) up to (4, 4, 5), so the
    // comparison includes zero distances.
    for (int k = 0; k < 12; ++k) pts.push_back({4, 4, k * 0.5, static_cast<double>(k)});  // a borehole
    Use_Fault_Triangles(Plane_X(5.3));

    const std::vector<std::pair<const char*, TEstimator_Factory>> estimators{{"anisotropic", Estimator_Of<TModeler_Anisotropic>()},
                                                                    {"idw", Estimator_Of<TModeler_IDW2>()},
                                                                    {"closest", Estimator_Of<TModeler_Closest_Point>()},
                                                                    {"distance", Estimator_Of<TModeler_Distance_To_Point>()}};
    for (const auto& [name, make] : estimators) {
        // Sets up all the shared state again, so that runs differ only in threading. The preset
        // voxels must follow Make_Solid, which fills the whole Ghost array with Undefined_Node.
        auto run = [&](bool parallel, int workers) {
            Set_Control_Points(pts);
            ModOps = TModOps{};
            ModOps.Faulted = true;
            ModOps.Cutoff_Horizontal = true;
            ModOps.Cutoff_Horizontal_Distance_Squared = 9;
            ModOps.Cutoff_Vertical = true;
            ModOps.Cutoff_Vertical_Distance = 1.5;
            Configure_Thread_Pool(workers);
            auto s = Make_Solid(11, 9, 7, 1.0);
            s->Ghost[3][3][3] = Clipped_Node;
            s->Ghost[0][8][6] = Defined_Node;
            s->Model[0][8][6] = 123;
            auto m = make();
            m->Solid = s.get();
            m->IntCube = Whole(*s);
            m->MultiThread = parallel;
            EXPECT_TRUE(m->Process_Model());
            return s;
        };
        const auto serial = run(false, 0);
        int defined = 0;
        for (std::size_t i = 0; i < serial->Ghost.Count(); ++i) defined += serial->Ghost.Values()[i] == Defined_Node;
        // Two solids left entirely undefined would also compare equal, so the serial run must
        // first prove that it filled something.
        EXPECT_GT(defined, 10) << name;
        for (int workers : {1, 2, 0}) {
            const auto other = run(true, workers);
            // Must stop the test on a mismatch, because memcmp below reads the serial count from
            // both arrays.
            ASSERT_EQ(other->Model.Count(), serial->Model.Count());
            // Comparing bytes is stricter than comparing floats: 0 and -0 would differ here.
            // Threading may not alter even the last bit.
            EXPECT_EQ(std::memcmp(other->Model.Values(), serial->Model.Values(), serial->Model.Count() * sizeof(float)),
                      0)
                << name << " with " << workers << " workers";
            // The length is in bytes, so the node count covers the array only while a node status
            // takes one byte.
            EXPECT_EQ(std::memcmp(other->Ghost.Values(), serial->Ghost.Values(), serial->Ghost.Count()), 0) << name;
        }
    }
}
