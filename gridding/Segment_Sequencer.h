#pragma once
// TSegment_Sequencer: chains an unordered set of 3D segments into polylines. End points closer
// than the tolerance become one vertex (moved to the midpoint at each merge), collapsed and
// repeated segments are dropped, and the graph is walked into chains, each flagged closed when
// it comes back to its first point. Walks start at an end of a path where there is one and go
// straight through junctions; chains are not joined afterwards.
//
//   TSegment_Sequencer s(0.001);
//   s.Add_Segment(a, b); ...
//   if (s.Process()) use(s.Chains, s.Closed_Loops);

#include "core/TypeDefs.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class TSegment_Sequencer {
public:
    struct TEdge {
        std::int32_t A = 0, B = 0;
        bool Visited = false;
    };

    explicit TSegment_Sequencer(double ATolerance);

    void Add_Segment(const xyz_type& P1, const xyz_type& P2);
    // Rebuilds Chains and Closed_Loops (vertices and edges stay); true when a chain exists.
    bool Process();

    std::vector<std::vector<xyz_type>> Chains;
    std::vector<bool> Closed_Loops;
    std::vector<xyz_type> Vertices;
    std::vector<std::vector<std::int32_t>> Adj;
    std::vector<TEdge> Edges;

private:
    std::int32_t Find_Or_Add_Vertex(const xyz_type& P);
    std::uint64_t Cell_Key(std::int32_t ix, std::int32_t iy, std::int32_t iz) const;
    void Cell_Of(const xyz_type& P, std::int32_t& ix, std::int32_t& iy, std::int32_t& iz) const;

    std::unordered_map<std::uint64_t, std::int32_t> VMap;
    std::unordered_map<std::uint64_t, bool> EdgeSet;
    double Tolerance, Tol2, Cell;
};
