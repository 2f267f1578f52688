// A grid surface as a triangulated fault (868): null corners, shortened edge cells, refused
// options.

#include "tests/compilers/Fault_Builder_Env.h"

TEST_F(Fault_Builder_Env, GridCellsBecomeTriangles)
{
    // 3 x 3 nodes sampled every 2: one cell, whose corner (2, 0) is null.
    Write_Opt_String(nullptr, "GRID_2_FAULT", "INPUT_GRID",
                     Save_Grid("one.VnGrd", 3, 3, {1, 2, 3, 4, 5, 6, Null, 8, 9}, 100, 200));
    Write_Opt_Int(nullptr, "GRID_2_FAULT", "SAMPLING_INTERVAL", 2);
    ASSERT_TRUE(Run(868));
    Expect_Triangles(Triangles(), {{{100, 200, 1}, {100, 220, 3}, {120, 220, 9}}});

    // 4 x 4 nodes every 2: the last cells are shortened to the last node, so all is covered.
    Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", "Whole");
    std::vector<double> nodes(16);
    for (int k = 0; k < 16; ++k) nodes[static_cast<std::size_t>(k)] = k;
    Write_Opt_String(nullptr, "GRID_2_FAULT", "INPUT_GRID", Save_Grid("four.VnGrd", 4, 4, nodes));
    ASSERT_TRUE(Run(868));
    const TFault_Triangle_List t = Triangles("Whole");
    ASSERT_EQ(t.size(), 8u);
    Expect_Triangles({t[0], t[1], t[7]}, {{{0, 0, 0}, {0, 20, 2}, {20, 20, 10}},
                                          {{0, 0, 0}, {20, 20, 10}, {20, 0, 8}},
                                          {{20, 20, 10}, {30, 30, 15}, {30, 20, 14}}});

    log.lines.clear();
    Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", "Never");
    Write_Opt_Int(nullptr, "GRID_2_FAULT", "SAMPLING_INTERVAL", 0);
    EXPECT_FALSE(Run(868));
    EXPECT_TRUE(log.Has("Error: Sampling interval must be greater than zero."));
    Write_Opt_Int(nullptr, "GRID_2_FAULT", "SAMPLING_INTERVAL", 1);
    Write_Opt_String(nullptr, "GRID_2_FAULT", "INPUT_GRID", tmp.file("missing.VnGrd"));
    EXPECT_FALSE(Run(868));
    EXPECT_EQ(Sql_Count("SELECT COUNT(*) FROM Fault WHERE Name = 'Never';"), 0);
}
