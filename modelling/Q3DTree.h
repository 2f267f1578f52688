#pragma once
// TQ3DTree, the point index of the solid estimators: a point quadtree over X and Y whose leaves
// hold one point, or a whole column of points at exactly the same X and Y (a borehole's
// samples) sorted by depth, so long columns cost one leaf and a bisection. It answers the N
// nearest points with a per-column limit, the single closest point, and every point within a
// radius. Distances are 3D; a segment that crosses a fault triangle counts ten times.
//
// The search order is part of the contract (ties keep the order in which the tree offers its
// points): children are visited the query's own quadrant first, then NW, NE, SE, SW. A point
// on a midline goes west or south.
//
// DepthSort also builds a k-d tree over the columns (splits on X, Y and Z, leaves of several
// columns, boxes fitted to their samples), which answers every search while no fault triangles
// are set, with the quadtree's answer: equal distances keep the quadtree's order, worked out
// from each column's quadrant path. Each thread keeps its last neighbourhood to bound the next
// query, so voxels taken in order prune from the start; nothing is allocated per query once
// the thread's buffers have grown. Candidates are ordered by their distances' bits as plain
// integers, the offer order deciding only between equal distances. A block of nearby queries
// can share one search (FindPoints_Block). With faults set the quadtree is walked.
//
// Built on one thread, then only read. FindPoints and FindClosestPoint keep their state on the
// call and may serve several threads at once; RadiusFind keeps its queue in the tree and serves
// one caller at a time.

#include "core/TypeDefs.h"
#include "gridding/Neighbour_Queues.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TFaults;
class TQ3DTree;
class TQ3D_Index;

struct TCube {
    double xMin = 0, yMin = 0, zMin = 0, xMax = 0, yMax = 0, zMax = 0;
};

enum TQStatus { qParent, qLeaf };

// One sample of a column: its depth and value.
struct TDepth_Pair {
    double z = 0;
    double g = 0;
};

class TQ3DNode {
public:
    enum TQuad { NW_Quad, NE_Quad, SE_Quad, SW_Quad };

    // A leaf over ABounds holding the point.
    TQ3DNode(TQ3DTree* ATree, TQ3DNode* AParent, const TCube& ABounds, const xyz_type& AnXYZ, double Ag);
    TQ3DNode(const TQ3DNode&) = delete;
    TQ3DNode& operator=(const TQ3DNode&) = delete;

    TQ3DTree* Tree;
    TQ3DNode* Parent;
    TCube Bounds;  // children split X and Y, never Z
    TXY mid;
    TQStatus Status = qLeaf;
    xyz_type XY;  // a leaf's point (the first of a column)
    double g;
    std::array<std::unique_ptr<TQ3DNode>, 4> Child;  // NW, NE, SE, SW; any may be missing
    // Every sample of a column leaf, its own point included; empty for a single point.
    std::vector<TDepth_Pair> Depths;

    TQ3DNode* NW() const { return Child[NW_Quad].get(); }
    TQ3DNode* NE() const { return Child[NE_Quad].get(); }
    TQ3DNode* SE() const { return Child[SE_Quad].get(); }
    TQ3DNode* SW() const { return Child[SW_Quad].get(); }

    void Insert(const xyz_type& AnXYZ, double Ag);
    TCube GetQuad(TQuad Quad) const;
    TQuad Quadrant(double X, double Y) const;
    void DepthSort();
    // The index of the sorted column nearest to z between lo_index and hi_index; a tie takes
    // the lower index.
    int DepthSearch(int lo_index, int hi_index, double z) const;
    // The same on any depth-sorted run.
    static int DepthSearch(const TDepth_Pair* Depths, int lo_index, int hi_index, double z);
    void FindNearest(const xyz_type& AnXYZ, TXYZDistanceQueue& Queue, int ANperNode) const;
    void FindClosest(const xyz_type& AnXYZ, double& Best, TXYZNode& ClosestPoint) const;
    void FindPointsInRadius(const xyz_type& AnXYZ, TXYZRadiusQueue& Queue) const;
    void Print(std::vector<std::string>& s, const std::string& Indent) const;

private:
    // The sample nearest in depth as a point.
    xyz_type Column_Point(int i) const { return {XY.X, XY.Y, Depths[static_cast<std::size_t>(i)].z}; }
    // Whether the query lies in the child's box widened by margin on every side.
    static bool Near(const TQ3DNode& child, const xyz_type& p, double margin);
};

class TQ3DTree {
public:
    // An empty tree; not faulted.
    explicit TQ3DTree(const TCube& ABounds);
    ~TQ3DTree();
    TQ3DTree(const TQ3DTree&) = delete;
    TQ3DTree& operator=(const TQ3DTree&) = delete;

    bool Faulted = false;
    // When set, a distance whose segment crosses one of its fault triangles counts ten times.
    const TFaults* Faults3D = nullptr;
    std::unique_ptr<TQ3DNode> Root;
    TCube Bounds;
    TXYZRadiusQueue* RadiusQueue = nullptr;  // of the running radius search only

    // Drops the k-d tree until the next DepthSort.
    void AddPoint(const xyz_type& XYZ, double G);
    // Sorts every column by depth and builds the k-d tree: after the last AddPoint, before any
    // search.
    void DepthSort();
    // The up to N nearest points, ascending distance; from a column at most ANperNode - 1
    // further samples on each side of its nearest depth.
    int FindPoints(int N, int ANperNode, const xyz_type& AnXYZ, TXYZNodeArray& Points) const;
    // FindPoints for each of Count nearby queries (a small block of voxels), handed to Take as
    // (query index, points, count) in query order. The k-d tree searches once from the block's
    // centre, out to its N-th distance plus the block's diagonal, and picks each query's points
    // from that list: the same points in the same order as FindPoints.
    using TBlock_Take = std::function<void(int, TXYZNodeArray&, int)>;
    void FindPoints_Block(int N, int ANperNode, const xyz_type* At, int Count, const TBlock_Take& Take) const;
    // False only for an empty tree (ClosestPoint then untouched).
    bool FindClosestPoint(const xyz_type& AnXYZ, TXYZNode& ClosestPoint) const;
    // Every point within MaxRadius; an exact hit comes first and closes the list.
    int RadiusFind(const xyz_type& AnXYZ, double MaxRadius, TXYZNodeArray& Points);
    // A diagnostic listing: "Empty", or the nodes indented by depth.
    std::vector<std::string> Print() const;

    // The 3D distance with the fault penalty.
    double Distance(const xyz_type& a, const xyz_type& b) const;

private:
    std::unique_ptr<TQ3D_Index> Index;
    // The k-d tree when it may answer (built, no fault triangles).
    const TQ3D_Index* Usable_Index() const;
};
