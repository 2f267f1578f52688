#pragma once
// A solid model file for the iso-surface and morph tests: n x n x n nodes of spacing 1 from the
// origin, each holding the value of a function.

#include "modelling/Solid_Core.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

inline void Save_Cube_Model(const std::string& path, int n, const std::function<double(int, int, int)>& f)
{
    TSolid s;
    s.X_Min = s.Y_Min = s.Z_Min = 0;
    s.X_Max = s.Y_Max = s.Z_Max = n - 1;
    s.X_Spacing = s.Y_Spacing = s.Z_Spacing = 1;
    s.X_Nodes = s.Y_Nodes = s.Z_Nodes = n;
    s.Initialize(0);
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            for (int z = 0; z < n; ++z) s.Save_Node(x, y, z, static_cast<float>(f(x, y, z)));
    EXPECT_TRUE(s.Save_Model(path)) << path;
}
