#pragma once
// The search index behind the point tree (QuadTree.h): its leaves in an order that keeps
// neighbours close together in memory, cut into parts of neighbouring points, each part with
// its own k-d tree (nanoflann) and bounding box. The parts are built at once on the program's
// pool. A search visits the parts its bound reaches, nearest first.
//
// Results are decided by (squared distance dx^2 + dy^2, arrival ordinal), never by the parts or
// the order in which they are visited, so they equal those of a scan of every point.
//
// TNearest_Search is the search state of one tree object (one thread): nodes searched one after
// another along a row draw their N nearest from a pool of candidates.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

struct TXY;
struct TXYNode;

struct TLeaf_Point {
    double x, y, z;
    std::uint32_t ordinal;  // arrival order of the leaf's location
};

// One of the N nearest: squared distance and position in the index.
struct TNearest_Entry {
    double d2;
    std::uint32_t pos;
};

class TLeaf_Index {
public:
    TLeaf_Index();
    ~TLeaf_Index();
    TLeaf_Index(const TLeaf_Index&) = delete;
    TLeaf_Index& operator=(const TLeaf_Index&) = delete;

    // Takes the leaves (neighbours close together for speed, any order for the results).
    void Build(std::vector<TLeaf_Point> pts);
    const std::vector<TLeaf_Point>& Points() const { return pts_; }
    bool Empty() const { return pts_.empty(); }

    // The n (at most the point count) nearest of (x, y), nearest first; their number.
    int Nearest(double x, double y, int n, TNearest_Entry* out) const;
    // Every point at a distance of at most r: (position, distance), in no order.
    void Within(double x, double y, double r, std::vector<std::pair<std::uint32_t, double>>& out) const;
    // The positions of those points, and perhaps of a few a hair farther.
    void Around(double x, double y, double r, std::vector<std::uint32_t>& out) const;

private:
    template <class Set>
    void Search_Within(double x, double y, Set& set) const;
    struct TPart;
    std::vector<TLeaf_Point> pts_;
    std::vector<std::unique_ptr<TPart>> parts_;
};

class TNearest_Search {
public:
    TNearest_Search();
    ~TNearest_Search();
    // The n nearest of AnXY in index, nearest first (TXYNode: location, distance, value).
    // generation tells when the index was rebuilt.
    int Find(const TLeaf_Index& index, std::uint64_t generation, int n, TXY AnXY, std::vector<TXYNode>& Points);

private:
    struct TState;
    std::unique_ptr<TState> s_;
};
