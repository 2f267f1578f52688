#pragma once
// A cell index over the control points that finds the closest K points of each of the eight
// octants around a node with the same answer as the linear scan over every point: per octant
// the K points of the smallest distance (the square root of the squared distance) in that
// order, the lower point index first on equal distances; a point within Zero_Tolerance of the
// node (squared) wins outright, the lowest such index. Cells are visited in shells of growing
// Chebyshev distance until every octant that the points' box can reach holds K points nearer
// than any unvisited cell could. Built once per run; queries only read it and may run on
// several threads.
//
// Only for the plain search: no cutoffs and no fault penalty.

#include "core/TypeDefs.h"

#include <array>
#include <cstdint>
#include <vector>

struct TPoints;

struct TOctant_Hits {
    static constexpr int Capacity = 3;  // most points kept per octant
    int On_Node = -1;                   // index of the point on the node, or -1
    std::array<int, 8> Count{};         // points found per octant
    // Octant o's j-th closest point (j < Count[o]) and its distance at [o * Capacity + j].
    std::array<int, 8 * Capacity> Index;
    std::array<double, 8 * Capacity> Dist;
};

class TOctant_Index {
public:
    explicit TOctant_Index(const TPoints& Points);
    // Per_Octant is held to 0..Capacity; 0 only looks for a point on the node.
    TOctant_Hits Closest_Per_Octant(const xyz_type& Node, int Per_Octant = 1) const;

private:
    const TPoints& points_;
    double min_[3] = {0, 0, 0}, max_[3] = {0, 0, 0}, cell_[3] = {1, 1, 1};
    int n_[3] = {1, 1, 1};
    double cell_min_ = 0;
    std::vector<std::int32_t> start_;  // per cell, into order_
    std::vector<std::int32_t> order_;  // point indices by cell, ascending within a cell
};
