#pragma once
// TIntOctree: integer X, Y, Z points (voxel node indices) with a value, for the N nearest
// points to a location and for every point within a radius. The tree splits in X and Y only,
// four quadrants a level; a leaf holds one X-Y column, the points sharing it kept as a list of
// depths sorted by Z. Points outside the root bounds are refused: they could fall into the same
// quadrant at every level and never separate.
//
// One tree serves one thread at a time (the queries keep their queue in the tree). Nodes are
// shared: Assign gives a second tree the same nodes, which live while either tree holds them.

#include <cstdint>
#include <memory>
#include <vector>

namespace IntOctree {

struct TIntXY {
    std::int32_t X = 0, Y = 0;
};
struct TIntXYZ {
    std::int32_t X = 0, Y = 0, Z = 0;
};
// The octree's own cube (not the node range of the solid modeller).
struct TIntCube {
    std::int32_t xMin = 0, yMin = 0, zMin = 0, xMax = 0, yMax = 0, zMax = 0;
    TIntXYZ MinXYZ() const { return {xMin, yMin, zMin}; }
    TIntXYZ MaxXYZ() const { return {xMax, yMax, zMax}; }
};
struct TIntXYZNode {
    TIntXYZ XYZ;
    double G = 0;
    double Distance = 0;
};
using TIntXYZNodeArray = std::vector<TIntXYZNode>;

enum TIntQuad { qNW, qNE, qSE, qSW };
enum TIntOctreeStatus { qParent, qLeaf };

double Distance(const TIntXYZ& A, const TIntXYZ& B);

// The N nearest, sorted by distance; equal distances keep their order of arrival.
class TIntXYZDistanceQueue {
public:
    TIntXYZDistanceQueue(int MaxPts, const TIntXYZ& ASearchPt);
    // False when the point falls beyond the last slot.
    bool Insert(const TIntXYZ& AnXYZ, double Ag, double SQDist);
    int Count() const { return fCnt; }
    // The distance of the last slot: 2147483647 until the queue is full.
    double Last() const { return Size > 0 ? List[static_cast<std::size_t>(Size - 1)].Distance : -1; }

    TIntXYZ SearchPt;
    TIntXYZNodeArray List;
    int Size = 0;

private:
    int fCnt = 0;
};

// The points within a radius; a coincident point goes first and closes the queue.
class TIntXYZRadiusQueue {
public:
    TIntXYZRadiusQueue(const TIntXYZ& ASearchPt, double ARadius);
    bool InsertXYZg(const TIntXYZ& AnXYZ, double Ag, double Dist);
    const TIntXYZNode& GetPoint(int Index) const { return Items[static_cast<std::size_t>(Index)]; }
    int Count() const { return static_cast<int>(Items.size()); }

    TIntXYZ SearchPt;
    double Radius = 0;
    std::vector<TIntXYZNode> Items;
};

class TIntOctree;

class TIntOctreeNode {
public:
    struct TDepth {
        std::int32_t Z = 0;
        double G = 0;
    };
    TIntOctreeNode(TIntOctree* ATree, TIntOctreeNode* AParent, const TIntCube& ABounds, const TIntXYZ& AnXYZ,
                   double Ag);

    void Insert(const TIntXYZ& P, double G);
    TIntCube GetQuad(TIntQuad Quad) const;
    void DepthSort();
    // The index of the depth nearest to Z (the lower one on a tie) in the sorted list.
    int DepthSearch(int lo_index, int hi_index, std::int32_t Z) const;
    // The queries fill the queue of the tree that asks, not of the node's Tree: nodes may be
    // shared by several trees.
    void FindPointsInRadius(const TIntXYZ& AnXYZ, TIntXYZRadiusQueue& Queue);
    void FindNearest(const TIntXYZ& AnXYZ, TIntXYZDistanceQueue& Queue, int NperNode);
    // Copies every field of Source; the children and the depth list become shared.
    void Assign(const TIntOctreeNode& Source);
    TIntQuad QuadOf(const TIntXYZ& P) const;
    static bool InCube(const TIntXYZ& P, double R, const TIntCube& Cube);

    TIntOctree* Tree = nullptr;
    TIntOctreeNode* Parent = nullptr;
    TIntCube Bounds;
    TIntXY Mid;
    TIntOctreeStatus Status = qLeaf;
    TIntXYZ XY;
    double G = 0;
    std::shared_ptr<TIntOctreeNode> NW, NE, SE, SW;
    std::shared_ptr<std::vector<TDepth>> Depths;

private:
    std::shared_ptr<TIntOctreeNode>& Child(TIntQuad Quad);
    template <class Offer, class Reach, class Visit>
    void Search(const TIntXYZ& P, int Limit, Offer offer, Reach reach, Visit visit);
};

class TIntOctree {
public:
    explicit TIntOctree(const TIntCube& ABounds);
    // False (the point not added) when it lies outside the root bounds.
    bool AddPoint(const TIntXYZ& xyz, double G);
    // Sorts every column by Z: after the last AddPoint, before the first query.
    void DepthSort();
    // The N nearest points, nearest first, walking at most ANperNode depths either way in a
    // column; returns their count.
    int FindPoints(int N, int ANperNode, const TIntXYZ& AnXYZ, TIntXYZNodeArray& Points);
    // The points within MaxRadius: a coincident point alone, else in the order found.
    int RadiusFind(const TIntXYZ& AnXYZ, double MaxRadius, TIntXYZNodeArray& Points);
    // Copies the fields of Source: the same nodes (shared, not copied), bounds, found points
    // and walk limit; the queues exist only during a query and are not copied.
    void Assign(const TIntOctree& Source);

    std::shared_ptr<TIntOctreeNode> Root;
    TIntCube Bounds;
    TIntXYZNodeArray Found;
    std::unique_ptr<TIntXYZDistanceQueue> DistQueue;
    std::unique_ptr<TIntXYZRadiusQueue> RadiusQueue;
    int NperNode = 0;
};

}  // namespace IntOctree

using IntOctree::TIntOctree;
