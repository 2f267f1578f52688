// Tri-layered lithology modelling on tiny solids: the six pieces of a triangle, the limb
// draws from an injected source, the steps, the value filter and points off the lattice.

#include "modelling/TriLayered_Modeling.h"

#include "Solid_Modeler_Env.h"
#include "modelling/Litho_Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class TriLayered : public Modeler_Env {
protected:
    void TearDown() override
    {
        Set_Litho_Random_Source({});
        Modeler_Env::TearDown();
    }
    std::unique_ptr<TTriLayered_Modeling> Model(TSolid& s, const std::vector<xyzg_type>& pts)
    {
        auto m = std::make_unique<TTriLayered_Modeling>();
        for (const xyzg_type& p : pts) m->Points.Add(p);
        m->Solid = &s;
        return m;
    }
};

}  // namespace

TEST_F(TriLayered, SixPiecesAroundTheLimbPoints)
{
    // Cells (0, 0), (10, 0), (0, 10), midpoints: limbs (5, 0), (5, 5), (0, 5), C = (3, 3).
    auto s = Make_Solid(11, 11, 1, 1.0);
    auto m = Model(*s, {{0, 0, 0, 1}, {10, 0, 0, 2}, {0, 10, 0, 3}});
    m->Use_Midpoint = true;
    ASSERT_TRUE(m->Process());
    // Corner 1's pieces (0,0)-(5,0)-(3,3) and (0,0)-(0,5)-(3,3).
    EXPECT_EQ(s->Node(2, 1, 0), 1);
    EXPECT_EQ(s->Node(1, 2, 0), 1);
    const float c = s->Node(3, 3, 0);  // C goes to the corner filled first: V1's
    EXPECT_TRUE(c == 1 || c == 2 || c == 3);
    EXPECT_EQ(s->Node(7, 1, 0), 2);
    EXPECT_EQ(s->Node(5, 4, 0), 2);
    EXPECT_EQ(s->Node(1, 7, 0), 3);
    EXPECT_EQ(s->Node(4, 5, 0), 3);
    // Beyond the hypotenuse nothing is filled.
    EXPECT_EQ(s->Ghost[8][8][0], Undefined_Node);
    EXPECT_TRUE(log.Has("Step 1 of 3.  Reductorating ...")) << log.Joined();
    EXPECT_TRUE(log.Has("3 points consolidated into 3 records."));
    EXPECT_TRUE(log.Has("Step 3 of 3.  Filling horizontal gaps ..."));
    EXPECT_TRUE(log.Has("Done with TriLayer interpolation."));
}

TEST_F(TriLayered, LimbDrawsStayWithinTheExtrusionBounds)
{
    struct Case {
        int min_extrusion;
        std::vector<int> draws;
        int want;  // the percentage taken
    };
    // 49: draws outside 49..51 are redrawn; 70 counts as 50 and ends (no endless loop).
    for (const Case& c : {Case{49, {10, 90, 48, 52, 51}, 51}, Case{70, {30, 49, 51, 50}, 50}, Case{0, {3}, 3}}) {
        std::size_t next = 0;
        int calls = 0;
        Set_Litho_Random_Source([&](int range) {
            EXPECT_EQ(range, 100);
            ++calls;
            return c.draws[std::min(next++, c.draws.size() - 1)];
        });
        // Two cells and one more far away: the first edge (3, 4) runs along X from 0 to 100.
        auto s = Make_Solid(101, 101, 1, 1.0);
        auto m = Model(*s, {{0, 0, 0, 1}, {100, 0, 0, 2}, {0, 100, 0, 3}});
        m->Min_Extrusion = c.min_extrusion;
        ASSERT_TRUE(m->Process());
        EXPECT_GE(calls, static_cast<int>(c.draws.size())) << c.min_extrusion;
        // Every edge took the same share from its lower-index corner, which the cells' order
        // decides: along the bottom row the value changes from 1 to 2 at c or at 100 - c.
        int change = -1;
        for (int x = 1; x <= 100; ++x)
            if (s->Node(x, 0, 0) == 2 && s->Node(x - 1, 0, 0) == 1) change = x;
        EXPECT_TRUE(std::abs(change - c.want) <= 1 || std::abs(change - (100 - c.want)) <= 1)
            << c.min_extrusion << ": " << change;
    }
}

TEST_F(TriLayered, StepsFilterAndOffLatticePoints)
{
    // Fill_Voids off forces Confined off: 3 steps. With the filter at 0..0 every value but 0 is
    // nulled. A point off the lattice takes part but writes nothing outside it.
    auto s = Make_Solid(6, 6, 1, 1.0);
    auto m = Model(*s, {{0, 0, 0, 0}, {5, 0, 0, 2}, {0, 5, 0, 0}, {9, 9, 0, 4}});
    m->Use_Midpoint = true;
    m->Confined = true;
    m->Apply_G_Filter = true;
    ASSERT_TRUE(m->Process());
    EXPECT_FALSE(m->Confined);
    EXPECT_TRUE(log.Has("Step 3 of 4.  Filtering G-Values ...")) << log.Joined();
    EXPECT_EQ(s->Node(0, 0, 0), 0);
    EXPECT_EQ(s->Node(5, 0, 0), Null_Voxel);
    EXPECT_EQ(s->Node(5, 5, 0), Null_Voxel);

    // Fill_Voids with Confined: the envelope and the gap filler run, 5 steps; every voxel
    // inside the hull ends defined.
    log.lines.clear();
    auto f = Make_Solid(6, 6, 1, 1.0);
    auto v = Model(*f, {{0, 0, 0, 1}, {5, 0, 0, 2}, {0, 5, 0, 3}, {5, 5, 0, 4}});
    v->Fill_Voids = true;
    v->Confined = true;
    ASSERT_TRUE(v->Process());
    EXPECT_TRUE(log.Has("Step 3 of 5.  Creating void-filling envelope ...")) << log.Joined();
    EXPECT_TRUE(log.Has("Step 4 of 5.  Filling Voids ..."));
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y) EXPECT_EQ(f->Ghost[x][y][0], Defined_Node) << x << "," << y;
}
