#pragma once
// The search index behind the point tree (QuadTree.h): its leaves in strips across y, each
// strip in ascending x (the only copy of the points), cut into parts of neighbouring strips,
// each part with its own k-d tree (nanoflann) and bounding box. Everything is built at once on
// the program's pool. A search visits the parts its bound reaches, nearest first.
//
// Results are decided by (squared distance dx^2 + dy^2, arrival ordinal), never by the parts or
// the order in which they are visited, so they equal those of a scan of every point.
//
// TNearest_Search is the search state of one tree object (one thread): a node searched after a
// near one (along a row) takes its N nearest from the strips within a bound that the previous
// node's N nearest give. Find_Values hands them out in position order, which depends on the
// points alone, so that sums over them are the same on every worker and along every path.

#include "core/Uninit_Allocator.h"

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

// One of the N nearest as a weighted mean reads it: squared distance and value.
struct TNear_Value {
    double d2, z;
};

class TLeaf_Index {
public:
    TLeaf_Index();
    ~TLeaf_Index();
    TLeaf_Index(const TLeaf_Index&) = delete;
    TLeaf_Index& operator=(const TLeaf_Index&) = delete;

    // The index of count leaves (any order, only read), kept in the order of the strips below.
    void Build(const TLeaf_Point* pts, std::size_t count);
    std::size_t Count() const { return strips_.X.size(); }
    bool Empty() const { return Count() == 0; }
    // The point at a position (0 .. Count() - 1).
    TLeaf_Point Point(std::size_t pos) const
    {
        return TLeaf_Point{strips_.X[pos], strips_.Y[pos], strips_.Z[pos], strips_.Ordinal[pos]};
    }

    // The n (at most the point count) nearest of (x, y), nearest first; their number.
    int Nearest(double x, double y, int n, TNearest_Entry* out) const;
    // Every point at a distance of at most r: (position, distance), in no order.
    void Within(double x, double y, double r, std::vector<std::pair<std::uint32_t, double>>& out) const;

    // The points in strips across y, each strip in ascending x (equal x by ordinal), in
    // position order: nodes searched along a row read a few strips over the x range of
    // their bound. Strip s holds [Start[s], Start[s + 1]) and its points' y lie within
    // [Y_Lo[s], Y_Hi[s]].
    struct TStrips {
        double Y0 = 0, Height = 1;
        std::vector<std::uint32_t> Start;
        std::vector<double> Y_Lo, Y_Hi;
        // Filled on the pool when built.
        std::vector<double, TUninit_Allocator<double>> X, Y, Z;
        std::vector<std::uint32_t, TUninit_Allocator<std::uint32_t>> Ordinal;
        std::size_t Count() const { return Y_Lo.size(); }
        // The strip of y, clamped to the strips.
        std::size_t Of(double y) const;
    };
    const TStrips& Strips() const { return strips_; }

private:
    template <class Set>
    void Search_Within(double x, double y, Set& set) const;
    struct TPart;
    std::vector<std::unique_ptr<TPart>> parts_;
    TStrips strips_;
    void Build_Strips(const TLeaf_Point* pts, std::size_t n);
};

class TNearest_Search {
public:
    TNearest_Search();
    ~TNearest_Search();
    // The n nearest of AnXY in index, nearest first (TXYNode: location, distance, value).
    // generation tells when the index was rebuilt.
    int Find(const TLeaf_Index& index, std::uint64_t generation, int n, TXY AnXY, std::vector<TXYNode>& Points);
    // The same n points in position order (which depends on the points alone), unordered by
    // distance and without square roots.
    int Find_Values(const TLeaf_Index& index, std::uint64_t generation, int n, TXY AnXY,
                    std::vector<TNear_Value>& Values);

private:
    struct TState;
    std::unique_ptr<TState> s_;
    // The count wanted (at most the points), the state reset when the index changed.
    int Begin(const TLeaf_Index& index, std::uint64_t generation, int n);
    // Chooses the n nearest from the strips near the last node; false when the whole index must be searched.
    bool Row_Choose(const TLeaf_Index& index, int n, TXY AnXY);
    template <class F>
    void Each_Chosen(const TLeaf_Index& index, F&& f) const;
    void Finish(TXY AnXY, int found, double far_d2);
};
