// The envelope's per-layer hull marks and the gap filler's ring growth on tiny solids.

#include "modelling/Solid_Envelope.h"

#include "Solid_Modeler_Env.h"
#include "modelling/Reductors.h"

#include <gtest/gtest.h>

namespace {

using SolidEnvelope = Modeler_Env;

int Count(const TSolid& s, int z, TNode_Status st)
{
    int n = 0;
    for (int x = 0; x < s.X_Nodes; ++x)
        for (int y = 0; y < s.Y_Nodes; ++y) n += s.Ghost[x][y][z] == st;
    return n;
}

}  // namespace

TEST_F(SolidEnvelope, HullsMarkTheOutsideLayerByLayer)
{
    // Layer 1: a triangle of cells (2,2), (8,2), (2,8); layer 0: two cells only; layer 2 none.
    auto s = Make_Solid(11, 11, 3, 10.0);
    TReductor_1 r(0, 10, 0, 10, 0, 10, 0);
    for (auto [x, y, z] : {std::tuple{2, 2, 1}, {8, 2, 1}, {2, 8, 1}, {5, 5, 0}, {6, 6, 0}}) r.Add(x * 10, y * 10, z * 10, 1);
    TSolid_Envelope e;
    e.Reductor = &r;
    e.Solid = s.get();
    e.Expansion_Distance = 0;
    ASSERT_TRUE(e.Process());
    // Layer 0 has no hull and no lower layer: all outside.
    EXPECT_EQ(Count(*s, 0, Defined_Node), 121);
    // Layer 1: inside the hull stays undefined; outside is marked.
    EXPECT_EQ(s->Ghost[3][3][1], Undefined_Node);
    EXPECT_EQ(s->Ghost[9][9][1], Defined_Node);
    EXPECT_EQ(s->Ghost[0][0][1], Defined_Node);
    // Layer 2 keeps the mask of layer 1.
    for (int x = 0; x < 11; ++x)
        for (int y = 0; y < 11; ++y) EXPECT_EQ(s->Ghost[x][y][2], s->Ghost[x][y][1]) << x << "," << y;

    // A buffer of two spacings (world units in, node units after) widens the hull.
    auto w = Make_Solid(11, 11, 2, 10.0);
    TSolid_Envelope e2;
    e2.Reductor = &r;
    e2.Solid = w.get();
    e2.Expansion_Distance = 20;
    ASSERT_TRUE(e2.Process());
    EXPECT_DOUBLE_EQ(e2.Expansion_Distance, 2);
    EXPECT_GT(Count(*w, 1, Undefined_Node), Count(*s, 1, Undefined_Node));
    EXPECT_EQ(s->Ghost[1][4][1], Defined_Node);
    EXPECT_EQ(w->Ghost[1][4][1], Undefined_Node);
}

TEST_F(SolidEnvelope, GapFillerGrowsRings)
{
    auto s = Make_Solid(6, 5, 3, 1.0);
    // Layer 0: one defined voxel fills the layer. Layer 1: a null defined voxel never spreads.
    // Layer 2: (2, 2) sits between values 5 at (1, 2) and 9 at (3, 2): the lower x wins.
    s->Model[4][1][0] = 7, s->Ghost[4][1][0] = Defined_Node;
    s->Ghost[0][0][1] = Defined_Node;
    s->Model[1][2][2] = 5, s->Ghost[1][2][2] = Defined_Node;
    s->Model[3][2][2] = 9, s->Ghost[3][2][2] = Defined_Node;
    s->Ghost[5][4][2] = Air_Node;
    for (int workers : {1, 4}) {
        Configure_Thread_Pool(workers);
        auto c = Make_Solid(6, 5, 3, 1.0);
        c->Model = s->Model;
        c->Ghost = s->Ghost;
        TSolid_Gap_Filler g;
        g.Solid = c.get();
        ASSERT_TRUE(g.Process());
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 5; ++y) {
                EXPECT_EQ(c->Node(x, y, 0), 7);
                EXPECT_EQ(c->Ghost[x][y][1], x == 0 && y == 0 ? Defined_Node : Undefined_Node);
            }
        EXPECT_EQ(c->Node(2, 2, 2), 5);
        EXPECT_EQ(c->Node(4, 2, 2), 9);
        EXPECT_EQ(c->Ghost[5][4][2], Air_Node);
        EXPECT_EQ(c->Node(5, 4, 2), Null_Voxel);
    }
}
