#pragma once
// A small test grid: 11 x 11 nodes at spacing 1 from the origin, each node valued by its
// indexes.

#include "gridding/VN_Grid.h"

#include <functional>

inline TVN_Grid Node_Grid(const std::function<double(int x, int y)>& Value)
{
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 11, 0, 1, 11);
    for (int x = 0; x < 11; ++x)
        for (int y = 0; y < 11; ++y) g.Save_Node(x, y, Value(x, y));
    return g;
}
