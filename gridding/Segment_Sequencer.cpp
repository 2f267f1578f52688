/*
 * Joins loose 3D segments into polylines. Add_Segment turns both ends into vertex indices, merging
 * ends that lie within the tolerance, and stores each distinct edge together with its entry in the
 * adjacency lists of its two vertices. Process then walks those lists, using the Visited flags to
 * put every edge into exactly one chain. It rebuilds its results on each call, so it belongs after
 * the segments have been added.
 */
#include "gridding/Segment_Sequencer.h"

#include <cmath>

// With cells as wide as the tolerance, two points closer than that differ by at most one cell per
// axis, which is why the search looks one cell each way.
TSegment_Sequencer::TSegment_Sequencer(double ATolerance)
    : Tolerance(ATolerance), Tol2(ATolerance * ATolerance), Cell(ATolerance)
{
}

void TSegment_Sequencer::Cell_Of(const xyz_type& P, std::int32_t& ix, std::int32_t& iy, std::int32_t& iz) const
{
    auto cell = [this](double v) {
        const double c = std::floor(v / Cell);
        // Limits are applied before the cast because converting an out-of-range double to an
        // integer is undefined. The negated test sends NaN to the lowest index too.
        if (!(c > -2147483648.0)) return static_cast<std::int32_t>(-2147483647 - 1);
        if (!(c < 2147483647.0)) return static_cast<std::int32_t>(2147483647);
        return static_cast<std::int32_t>(c);
    };
    ix = cell(P.X);
    iy = cell(P.Y);
    iz = cell(P.Z);
}

// The low 21 bits of each index: cells 2^21 apart share a key (their vertices are still told
// apart by distance).
std::uint64_t TSegment_Sequencer::Cell_Key(std::int32_t ix, std::int32_t iy, std::int32_t iz) const
{
    constexpr std::uint64_t mask = (1u << 21) - 1;
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ix)) & mask) |
           ((static_cast<std::uint64_t>(static_cast<std::uint32_t>(iy)) & mask) << 21) |
           ((static_cast<std::uint64_t>(static_cast<std::uint32_t>(iz)) & mask) << 42);
}

// Returns the first match, own cell before neighbours, which need not be the nearest vertex.
std::int32_t TSegment_Sequencer::Find_Or_Add_Vertex(const xyz_type& P)
{
    auto near = [&](std::int32_t v) {
        const xyz_type& q = Vertices[static_cast<std::size_t>(v)];
        const double dx = q.X - P.X, dy = q.Y - P.Y, dz = q.Z - P.Z;
        return dx * dx + dy * dy + dz * dz < Tol2;
    };
    auto merge = [&](std::int32_t v) {
        xyz_type& q = Vertices[static_cast<std::size_t>(v)];
        // The vertex moves halfway to each new point, so later points weigh more: x = 0, then 0.4,
        // then 0.6 gives 0.2, then 0.4.
        q = {(q.X + P.X) * 0.5, (q.Y + P.Y) * 0.5, (q.Z + P.Z) * 0.5};
        return v;
    };
    std::int32_t ix = 0, iy = 0, iz = 0;
    Cell_Of(P, ix, iy, iz);
    const std::uint64_t own = Cell_Key(ix, iy, iz);
    if (auto it = VMap.find(own); it != VMap.end() && near(it->second)) return merge(it->second);
    for (int dz = -1; dz <= 1; ++dz)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const std::uint64_t key = Cell_Key(ix + dx, iy + dy, iz + dz);
                if (key == own) continue;
                if (auto it = VMap.find(key); it != VMap.end() && near(it->second)) return merge(it->second);
            }
    Vertices.push_back(P);
    const auto index = static_cast<std::int32_t>(Vertices.size() - 1);
    VMap[own] = index;
    return index;
}

void TSegment_Sequencer::Add_Segment(const xyz_type& P1, const xyz_type& P2)
{
    const std::int32_t a = Find_Or_Add_Vertex(P1);
    const std::int32_t b = Find_Or_Add_Vertex(P2);
    if (a == b) return;
    const std::uint32_t lo = static_cast<std::uint32_t>(a < b ? a : b), hi = static_cast<std::uint32_t>(a < b ? b : a);
    // The smaller index goes in the high half, so 3 to 7 and 7 to 3 share a key and the second is
    // dropped.
    const std::uint64_t key = (static_cast<std::uint64_t>(lo) << 32) | hi;
    if (EdgeSet.count(key)) return;
    EdgeSet[key] = true;
    Edges.push_back(TEdge{a, b, false});
    const auto e = static_cast<std::int32_t>(Edges.size() - 1);
    const std::size_t need = static_cast<std::size_t>(a > b ? a : b) + 1;
    if (Adj.size() < need) Adj.resize(need);
    Adj[static_cast<std::size_t>(a)].push_back(e);
    Adj[static_cast<std::size_t>(b)].push_back(e);
}

bool TSegment_Sequencer::Process()
{
    Chains.clear();
    Closed_Loops.clear();
    for (TEdge& e : Edges) e.Visited = false;
    auto degree = [this](std::int32_t v) { return Adj[static_cast<std::size_t>(v)].size(); };
    for (std::size_t s = 0; s < Edges.size(); ++s) {
        if (Edges[s].Visited) continue;
        std::vector<xyz_type> chain;
        const TEdge& first = Edges[s];
        // Prefers an open end (degree 1) or a junction (3 or more) as the start; if both ends have
        // degree 2, it takes A. A triangle 0-1, 1-2, 2-0 starts at 0 and yields 0, 1, 2, 0.
        const std::int32_t start = degree(first.A) != 2 ? first.A : degree(first.B) != 2 ? first.B : first.A;
        Edges[s].Visited = true;
        chain.push_back(Vertices[static_cast<std::size_t>(start)]);
        std::int32_t current = first.A == start ? first.B : first.A;
        for (;;) {
            std::int32_t next_edge = -1;
            // At a junction the walk goes on along the unvisited edge added first.
            for (std::int32_t e : Adj[static_cast<std::size_t>(current)])
                if (!Edges[static_cast<std::size_t>(e)].Visited) {
                    next_edge = e;
                    break;
                }
            if (next_edge < 0) break;
            chain.push_back(Vertices[static_cast<std::size_t>(current)]);
            TEdge& e = Edges[static_cast<std::size_t>(next_edge)];
            e.Visited = true;
            current = e.A == current ? e.B : e.A;
        }
        // The loop adds a vertex only when it leaves it, so the last one is added here; a chain
        // therefore has at least two points.
        chain.push_back(Vertices[static_cast<std::size_t>(current)]);
        Chains.push_back(std::move(chain));
    }
    // Closed_Loops[i] describes Chains[i]. A walk that returns to its start copies the same vertex
    // twice, so its ends match exactly.
    for (const auto& c : Chains) {
        const xyz_type& a = c.front();
        const xyz_type& b = c.back();
        Closed_Loops.push_back(std::fabs(a.X - b.X) <= 1e-12 && std::fabs(a.Y - b.Y) <= 1e-12 &&
                               std::fabs(a.Z - b.Z) <= 1e-12);
    }
    return !Chains.empty();
}
