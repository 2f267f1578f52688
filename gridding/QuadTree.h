#pragma once
// The point quadtree: the spatial index of scattered XY control points with one value each.
// It is a region quadtree over a fixed rectangle in which every leaf holds one location;
// points at the same location merge into one point with the mean of their values. Searches
// (the N nearest points, the nearest point, every point within a radius) run on an index of
// k-d trees over the leaves (Leaf_Index.h), which finds the same points; a tree object that is
// asked for the N nearest points of one node after another (grid rows) measures only the points
// of the index's strips that the previous node's neighbours bound, with the same result.
//
// Order of results: ascending distance (compared as dx^2 + dy^2); points at equal distance,
// and the points of a radius search, in the order in which their locations first arrived in
// the tree. The order depends on nothing else (not on earlier searches, the thread or the
// clone), so every worker sees the same neighbours.
//
// Depth is bounded: a point that reaches a leaf at Max_Depth (the cell then being 2^-60 of the
// tree, below what the coordinates can tell apart) merges into that leaf's location.
//
// Build makes the tree of a whole point set at once on the program's pool: two points merge
// exactly when their paths down the 60 levels are the same, so the leaves (location of the
// first arrival, sum and count of the values in arrival order, arrival ordinal) follow from
// sorting the paths, without making nodes. The nodes are made when they are asked for (Root,
// Print, AddPoint) and are the ones AddPoint of every point in order makes.
//
// Threads: AddPoint on one thread while nothing searches; afterwards any number of threads may
// search, each through its own tree object (the tree or one of its clones).

#include "gridding/Leaf_Index.h"
#include "gridding/Neighbour_Queues.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

enum TQuad { qNW = 0, qNE = 1, qSE = 2, qSW = 3 };
enum TQStatus { qParent, qLeaf };

class TQNode {
public:
    // A leaf holding one value.
    TQNode(TQNode* AParent, const TXYRect& ABounds, TXY AnXY, double AZ);
    ~TQNode();
    TQNode(const TQNode&) = delete;
    TQNode& operator=(const TQNode&) = delete;

    // West when mid.x >= x, south when mid.y >= y (a midline point goes west or south).
    TQuad WhichQuad(TXY XY) const;
    TXYRect GetQuad(TQuad Quad) const;
    std::unique_ptr<TQNode>& Child(TQuad Quad);
    const TQNode* Child(TQuad Quad) const;
    // Adds a value below this node; a new location takes Next_Ordinal (then counted up).
    void Insert(TXY AnXY, double AZ, std::int32_t& Next_Ordinal);
    // The same with ZCnt values of sum Zsum at once.
    void Insert(TXY AnXY, double Zsum, std::int32_t ZCnt, std::int32_t& Next_Ordinal);
    void Print(std::vector<std::string>& lst, const std::string& Indent) const;

    TQNode* Parent = nullptr;
    TXYRect Bounds;
    TXY mid;
    TQStatus Status = qLeaf;
    TXY XY;
    double Z = 0;
    double Zsum = 0;
    std::int32_t ZCnt = 0;
    std::unique_ptr<TQNode> NW, NE, SE, SW;
    // Arrival order of the leaf's location (kept when a split moves it down) and depth.
    std::int32_t Ordinal = 0;
    std::int32_t Depth = 0;
};

class TQTree {
public:
    static constexpr int Max_Depth = 60;

    explicit TQTree(const TXYRect& ABounds);
    // A clone searches the nodes of AQTree through its own object; the nodes stay alive while
    // any tree or clone uses them. No point may be added while clones search.
    static std::unique_ptr<TQTree> Clone(TQTree& AQTree);
    // The tree of AddPoint(X[i], Y[i], Z[i]) for i = 0 .. Count - 1 in order, built in
    // parallel on the program's pool; the arrays are only read during the call.
    static std::unique_ptr<TQTree> Build(const TXYRect& ABounds, std::size_t Count, const double* X, const double* Y,
                                         const double* Z);
    ~TQTree();
    TQTree(const TQTree&) = delete;
    TQTree& operator=(const TQTree&) = delete;

    // Ignored outside Bounds (edges included) and for NaN coordinates.
    void AddPoint(TXY XY, double AZ);
    // The N nearest points, nearest first; their number (0 for an empty tree or N < 1).
    // Points is resized to the count (its capacity is reused).
    int FindPoints(int N, TXY AnXY, TXYNodeArray& Points);
    // The same N points as (squared distance, value), in an order that depends on the points
    // alone, not on the search point: a sum over them is the same on every worker.
    int FindValues(int N, TXY AnXY, std::vector<TNear_Value>& Values);
    // False for an empty tree (ClosestPoint unchanged).
    bool FindClosestPoint(TXY AnXY, TXYNode& ClosestPoint);
    // Every point at a distance of at most MaxRadius, in arrival order.
    int RadiusFind(TXY AnXY, double MaxRadius, TXYNodeArray& Points);
    // "Empty", or the nodes: "Parent", leaves as "<indent>x y" with two decimals, empty
    // quadrants as "<indent>NW=" and so on; each level three blanks deeper.
    std::vector<std::string> Print() const;

    // Null while the tree is empty.
    const TQNode* Root() const;

    const bool Cloned;
    const TXYRect Bounds;

private:
    struct TShared;
    TQTree(const TXYRect& ABounds, std::shared_ptr<TShared> shared);
    const TShared& Index();
    // The nodes of a tree that Build made, made on first use.
    void Make_Nodes() const;
    std::shared_ptr<TShared> shared_;
    // What the last nearest-N search of this object leaves for the next one.
    struct TSearch_Cache;
    std::unique_ptr<TSearch_Cache> cache_;
};
