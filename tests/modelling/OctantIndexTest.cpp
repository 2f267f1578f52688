// The cell index of the octant search against the linear scan over every control point.

#include "modelling/Octant_Index.h"

#include "Solid_Modeler_Env.h"
#include "modelling/SolidM.h"
#include "modelling/SolidM_Krig.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using OctantIndex = Modeler_Env;

namespace {

// The name goes into the failure trace, since the same loops run over all the layouts.
struct TLayout {
    std::string name;
    std::vector<xyzg_type> points;
};

// Layouts on which a cell search goes wrong first: ties on a lattice and repeated points,
// flat axes, a dense cluster with far outliers, null values and a point on a node.
std::vector<TLayout> Awkward_Layouts()
{
    // One generator feeds the layouts in turn, so adding or moving a random layout changes the
    // points of those after it.
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<TLayout> layouts;

    TLayout mixed{"random with lattice ties", {}};
    for (int i = 0; i < 400; ++i) mixed.points.push_back({100 * u(rng), 60 * u(rng), 20 * u(rng), 10 * u(rng)});
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j) mixed.points.push_back({20.0 * i + 5, 20.0 * j + 5, 10, double(i + j)});
    // Repeats the lattice point at i = 1, j = 1, whose value is 2, with the value 99, so picking
    // the wrong twin shows up in G.
    mixed.points.push_back({25, 25, 10, 99});
    mixed.points.push_back({30, 30, 12, -1e27});
    // Lies exactly on a node of the search grid used below, whose steps are 5, 5 and 2.5, and so
    // exercises the on-node exit.
    mixed.points.push_back({40, 20, 10, 7});
    layouts.push_back(mixed);

    TLayout lattice{"whole-number lattice, every point twice", {}};
    for (int rep = 0; rep < 2; ++rep)
        for (int x = 0; x <= 100; x += 10)
            for (int y = 0; y <= 60; y += 10)
                for (int z = 0; z <= 20; z += 10) lattice.points.push_back({double(x), double(y), double(z), double(x + y + z + rep)});
    layouts.push_back(lattice);

    TLayout flat{"one level", {}};
    // A constant Z leaves the points no extent on that axis; the column below does the same for X
    // and Y.
    for (int i = 0; i < 300; ++i) flat.points.push_back({100 * u(rng), 60 * u(rng), 10, u(rng)});
    layouts.push_back(flat);

    TLayout column{"one column", {}};
    for (int i = 0; i < 60; ++i) column.points.push_back({50, 30, 20 * u(rng), u(rng)});
    layouts.push_back(column);

    TLayout cluster{"a cluster and far outliers", {}};
    for (int i = 0; i < 500; ++i) cluster.points.push_back({50 + u(rng), 30 + u(rng), 10 + u(rng), u(rng)});
    // Four points stretch the bounds to about 120 by 80 by 30 while 500 others sit in one unit
    // cube, so cells sized from the bounds would be very unevenly filled.
    for (const xyz_type& p : {xyz_type{-10, -10, -5}, xyz_type{110, 70, 25}, xyz_type{110, -10, 0}, xyz_type{0, 70, 22}})
        cluster.points.push_back({p.X, p.Y, p.Z, 3});
    cluster.points.push_back({50.5, 30.5, 10.5, -1e27});
    layouts.push_back(cluster);

    // Fewer points than octants, so most octants stay empty.
    TLayout few{"two points", {{10, 10, 10, 1}, {90, 50, 10, 2}}};
    layouts.push_back(few);
    return layouts;
}

}  // namespace

TEST_F(OctantIndex, SameClosestPointsInTheSameOrderAsTheLinearScan)
{
    for (const TLayout& layout : Awkward_Layouts()) {
        Set_Control_Points(layout.points);
        // Without an Octant_Index the modeler scans the control points. The index is made from
        // Control_Points, so they have to be set before it is built.
        TModeler_Anisotropic linear, indexed;
        indexed.Octant_Index = std::make_shared<TOctant_Index>(Control_Points);
        int with_points = 0;
        // Zero per octant is included as the lower edge. Each value covers 27 * 19 * 17 = 8721
        // nodes, many of them outside the points' bounds.
        for (int per = 0; per <= 3; ++per)
            for (double x = -15; x <= 115; x += 5)
                for (double y = -15; y <= 75; y += 5)
                    for (double z = -10; z <= 30; z += 2.5) {
                        SCOPED_TRACE(layout.name + ", " + std::to_string(per) + " per octant at " + std::to_string(x) +
                                     " " + std::to_string(y) + " " + std::to_string(z));
                        bool on_a = false, on_b = false;
                        double g_a = 0, g_b = 0;
                        int n_a = -1, n_b = -1;
                        XYZGDist_Array a{}, b{};
                        linear.Find_Closest_Points_Within_Octants({x, y, z}, per, on_a, g_a, n_a, a);
                        indexed.Find_Closest_Points_Within_Octants({x, y, z}, per, on_b, g_b, n_b, b);
                        ASSERT_EQ(on_a, on_b);
                        // For a node on a point only the value is defined; population and array
                        // are not filled, so they are not compared.
                        if (on_a) {
                            ASSERT_EQ(g_a, g_b);
                            continue;
                        }
                        ASSERT_EQ(n_a, n_b);
                        for (int i = 0; i < n_a; ++i) {
                            ASSERT_EQ(a[i].X, b[i].X) << i;
                            ASSERT_EQ(a[i].Y, b[i].Y) << i;
                            ASSERT_EQ(a[i].Z, b[i].Z) << i;
                            ASSERT_EQ(a[i].G, b[i].G) << i;
                            // Exact equality, with no tolerance: both ways must compute the
                            // distance by the same arithmetic, or near ties could be ordered
                            // differently.
                            ASSERT_EQ(a[i].Dist, b[i].Dist) << i;
                        }
                        // Guards against a comparison that passes because both searches found
                        // nothing.
                        if (n_a > 0) ++with_points;
                    }
        EXPECT_GT(with_points, 0) << layout.name;
    }
}

// Whole solids: the index (built by Process_Model) against the linear scan (forced by a
// vertical cutoff that every point passes), on one worker and on all of them.
TEST_F(OctantIndex, SameSolidWithAndWithoutTheIndexOnEveryPool)
{
    const std::vector<TLayout> layouts = Awkward_Layouts();
    const TVariogram_Rec spherical{TGeoStat::Variogram_Names[7], 0, 1, 90, 0, 40, 40, 1};
    using TMake = std::function<std::unique_ptr<TModeler_Core>()>;
    // Factories and not objects, because each run needs a fresh modeler: Process_Model leaves its
    // index behind in the one it ran on.
    const std::vector<std::pair<std::string, TMake>> estimators = {
        {"one per octant", [] { return std::make_unique<TModeler_Anisotropic>(); }},
        {"kriging, two per octant", [&] {
             auto k = std::make_unique<TKriging3D>();
             // A fixed variogram gives each run the same model. Fixed_Type is the index that its
             // name was taken from.
             k->Fixed_Model = spherical;
             k->Fixed_Type = 7;
             return k;
         }}};
    for (const std::size_t l : {std::size_t{0}, std::size_t{1}, std::size_t{4}})
        for (const auto& [name, make] : estimators) {
            SCOPED_TRACE(layouts[l].name + ", " + name);
            Set_Control_Points(layouts[l].points);
            std::vector<float> first;
            for (int run = 0; run < 3; ++run) {
                // Clears the cutoff of run 0, which would otherwise keep the index off in the
                // later runs too.
                ModOps = TModOps{};
                if (run == 0) {
                    ModOps.Cutoff_Vertical = true;
                    ModOps.Cutoff_Vertical_Distance = 1e9;
                }
                // Run 1 uses a single worker; the other runs pass 0 for the full pool, although
                // run 0 does not use threads.
                Configure_Thread_Pool(run == 1 ? 1 : 0);
                auto s = Make_Solid(25, 15, 6, 4.0, 2, 3, 1);
                auto m = make();
                m->Solid = s.get();
                m->IntCube = Whole(*s);
                m->MultiThread = run > 0;
                ASSERT_TRUE(m->Process_Model());
                // Confirms that the runs really took different paths; without it, two linear scans
                // could agree and prove nothing.
                EXPECT_EQ(m->Octant_Index != nullptr, run > 0);
                // The values are copied out because the solid is destroyed at the end of each run.
                // Run 0 supplies the reference, and the others must match it bit for bit, whatever
                // order the workers took.
                std::vector<float> v(s->Model.Values(), s->Model.Values() + s->Model.Count());
                if (run == 0) first = v;
                else EXPECT_EQ(v, first) << run;
            }
        }
}
