/*
 * Stores samples in a quadtree split on X and Y, where samples at the same X and Y share one leaf
 * as a column of depths, and answers nearest, closest and radius searches. AddPoint grows the tree
 * and drops the index; DepthSort then sorts the columns and builds TQ3D_Index, a flat tree of
 * bounding boxes over copies of them. Columns are searched by halving, so DepthSort has to follow
 * the last AddPoint before a search. Without Faults3D the searches run on the index; with it they
 * walk the quadtree, where Distance can lengthen a path. The index keeps each column's quadrant
 * path so that equal distances rank in the quadtree's order.
 */
#include "modelling/Q3DTree.h"

#include "gridding/Faults.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

// Delphi-style "%f": two decimals, invariant.
std::string Fixed2(double v)
{
    char buf[64];
    // snprintf stops at 63 characters, so a huge value such as 1e100 loses its tail instead of
    // running past buf.
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

// ============================================================ TQ3DNode

TQ3DNode::TQ3DNode(TQ3DTree* ATree, TQ3DNode* AParent, const TCube& ABounds, const xyz_type& AnXYZ, double Ag)
    : Tree(ATree), Parent(AParent), Bounds(ABounds), XY(AnXYZ), g(Ag)
{
    // Quadrant and GetQuad both split here, which keeps a point inside Bounds within the bounds of
    // the child it is sent to.
    mid.x = (Bounds.xMin + Bounds.xMax) / 2;
    mid.y = (Bounds.yMin + Bounds.yMax) / 2;
}

TQ3DNode::TQuad TQ3DNode::Quadrant(double X, double Y) const
{
    // A point on a split line goes west or south: with mid at (50, 50), the point (50, 50) is SW
    // and (50, 51) is NW. Insertion and searches share this rule, and Column_Before depends on it
    // as well.
    if (X <= mid.x) return Y > mid.y ? NW_Quad : SW_Quad;
    return Y > mid.y ? NE_Quad : SE_Quad;
}

TCube TQ3DNode::GetQuad(TQuad Quad) const
{
    // The Z range passes down unchanged because only X and Y are split.
    TCube c = Bounds;
    switch (Quad) {
    case NW_Quad: c.xMax = mid.x; c.yMin = mid.y; break;
    case NE_Quad: c.xMin = mid.x; c.yMin = mid.y; break;
    case SE_Quad: c.xMin = mid.x; c.yMax = mid.y; break;
    case SW_Quad: c.xMax = mid.x; c.yMax = mid.y; break;
    }
    return c;
}

void TQ3DNode::Insert(const xyz_type& AnXYZ, double Ag)
{
    // Walks down in a loop, splitting leaves on the way. With bounds 0 to 100 both ways, (10, 10)
    // and (20, 20) are both SW at 50 and again at 25, and part at 12.5, where the second is NE.
    TQ3DNode* node = this;
    for (;;) {
        if (node->Status == qLeaf) {
            // The comparison is exact. Equal positions would fall in the same quadrant at every
            // split, so they have to share a leaf.
            if (node->XY.X == AnXYZ.X && node->XY.Y == AnXYZ.Y) {
                // An empty Depths means a single sample held in XY.Z and g. The second sample
                // starts the column, so the leaf's own one is copied in first.
                if (node->Depths.empty()) node->Depths.push_back({node->XY.Z, node->g});
                node->Depths.push_back({AnXYZ.Z, Ag});
                return;
            }
            // The leaf's own point (and column) moves down into a child of its quadrant.
            const TQuad q = node->Quadrant(node->XY.X, node->XY.Y);
            auto child = std::make_unique<TQ3DNode>(node->Tree, node, node->GetQuad(q), node->XY, node->g);
            child->Depths = std::move(node->Depths);
            // A moved-from vector has no specified content, and a parent must not be left with
            // depths.
            node->Depths.clear();
            node->Child[q] = std::move(child);
            // The new point is still to be placed: the code below puts it in an empty quadrant or
            // steps into the child just made, which the next round may split again.
            node->Status = qParent;
        }
        const TQuad q = node->Quadrant(AnXYZ.X, AnXYZ.Y);
        if (!node->Child[q]) {
            node->Child[q] = std::make_unique<TQ3DNode>(node->Tree, node, node->GetQuad(q), AnXYZ, Ag);
            return;
        }
        node = node->Child[q].get();
    }
}

void TQ3DNode::DepthSort()
{
    // A stable sort leaves samples of equal depth in the order they were added.
    if (!Depths.empty())
        std::stable_sort(Depths.begin(), Depths.end(),
                         [](const TDepth_Pair& a, const TDepth_Pair& b) { return a.z < b.z; });
    for (const auto& c : Child)
        if (c) c->DepthSort();
}

int TQ3DNode::DepthSearch(int lo, int hi, double z) const { return DepthSearch(Depths.data(), lo, hi, z); }

int TQ3DNode::DepthSearch(const TDepth_Pair* Depths, int lo, int hi, double z)
{
    // Finds the sample nearest to z in an ascending, non-empty range, where lo and hi are both
    // valid positions. The range is halved until lo and hi are neighbours, then the closer one
    // wins and a tie goes to lo. With depths 10, 20, 40 and z = 31, lo moves to 1, the gaps are 11
    // and 9, and the result is 2; z = 30 gives 1. A z outside the range yields the end sample.
    for (;;) {
        const int m = (lo + hi) / 2;
        if (m != lo && m != hi) {
            const double dm = Depths[m].z;
            if (z < dm)
                hi = m;
            else if (z > dm)
                lo = m;
            else
                return m;
        } else {
            const double dl = Depths[lo].z, dh = Depths[hi].z;
            return dh - z >= z - dl ? lo : hi;
        }
    }
}

bool TQ3DNode::Near(const TQ3DNode& c, const xyz_type& p, double m)
{
    // Tests the box grown by m on each side, not a true distance, so a node near a corner may pass
    // without holding a point within m. That costs time, not results. It relies on the bounds
    // enclosing the node's points, so the cube given to the tree must cover all of them.
    const TCube& b = c.Bounds;
    return b.xMin - m <= p.X && p.X <= b.xMax + m && b.yMin - m <= p.Y && p.Y <= b.yMax + m && b.zMin - m <= p.Z &&
           p.Z <= b.zMax + m;
}

void TQ3DNode::FindNearest(const xyz_type& p, TXYZDistanceQueue& Queue, int ANperNode) const
{
    if (Status == qLeaf) {
        if (Depths.empty()) {
            Queue.Insert(XY, g, Tree->Distance(p, XY));
            return;
        }
        const int n = static_cast<int>(Depths.size());
        const int i = DepthSearch(0, n - 1, p.Z);
        // The result of Insert steers the scan: a refusal ends the walk in that direction.
        auto offer = [&](int k) {
            const xyz_type q = Column_Point(k);
            return Queue.Insert(q, Depths[static_cast<std::size_t>(k)].g, Tree->Distance(p, q));
        };
        // The rest of the column has the same X and Y and is no nearer in Z than sample i.
        if (!offer(i)) return;
        // ANperNode limits each direction separately, with sample i counted in both. With
        // ANperNode = 3 and i = 5, the offers are 5, 4, 3, then 6, 7. TQ3D_Index::Before encodes
        // this order.
        for (int k = i - 1; k >= 0 && i - k < ANperNode; --k)
            if (!offer(k)) break;
        for (int k = i + 1; k < n && k - i < ANperNode; ++k)
            if (!offer(k)) break;
        return;
    }
    // The query's own quadrant goes first, so that the queue holds close points before the
    // siblings are tested.
    const TQuad own = Quadrant(p.X, p.Y);
    if (Child[own]) Child[own]->FindNearest(p, Queue, ANperNode);
    for (int q = NW_Quad; q <= SW_Quad; ++q) {
        if (q == own || !Child[q]) continue;
        // The queue's last distance is read again for each sibling, as the search of the one
        // before may have changed it.
        if (Near(*Child[q], p, Queue.Last_Distance())) Child[q]->FindNearest(p, Queue, ANperNode);
    }
}

void TQ3DNode::FindClosest(const xyz_type& p, double& Best, TXYZNode& ClosestPoint) const
{
    if (Status == qLeaf) {
        xyz_type c = XY;
        double cg = g;
        if (!Depths.empty()) {
            // One sample per column is enough here: the others share its X and Y and are no nearer
            // in depth.
            const int i = DepthSearch(0, static_cast<int>(Depths.size()) - 1, p.Z);
            c = Column_Point(i);
            cg = Depths[static_cast<std::size_t>(i)].g;
        }
        const double d = Tree->Distance(p, c);
        // Strictly nearer only, so among equal distances the first one visited stays. Best and
        // ClosestPoint change together, and Best is also the margin for pruning the siblings.
        if (d < Best) {
            Best = d;
            ClosestPoint = TXYZNode{c, cg, d};
        }
        return;
    }
    const TQuad own = Quadrant(p.X, p.Y);
    if (Child[own]) Child[own]->FindClosest(p, Best, ClosestPoint);
    for (int q = NW_Quad; q <= SW_Quad; ++q) {
        if (q == own || !Child[q]) continue;
        if (Near(*Child[q], p, Best)) Child[q]->FindClosest(p, Best, ClosestPoint);
    }
}

void TQ3DNode::FindPointsInRadius(const xyz_type& p, TXYZRadiusQueue& Queue) const
{
    if (Status == qLeaf) {
        if (Depths.empty()) {
            Queue.InsertXYZg(XY, g, Tree->Distance(p, XY));
            return;
        }
        const int n = static_cast<int>(Depths.size());
        const int i = DepthSearch(0, n - 1, p.Z);
        auto offer = [&](int k) {
            const xyz_type q = Column_Point(k);
            return Queue.InsertXYZg(q, Depths[static_cast<std::size_t>(k)].g, Tree->Distance(p, q));
        };
        if (!offer(i)) return;
        // Unlike FindNearest, no window limits the column: each direction runs until the queue
        // refuses a sample or the column ends.
        for (int k = i - 1; k >= 0; --k)
            if (!offer(k)) break;
        for (int k = i + 1; k < n; ++k)
            if (!offer(k)) break;
        return;
    }
    const TQuad own = Quadrant(p.X, p.Y);
    if (Child[own]) Child[own]->FindPointsInRadius(p, Queue);
    for (int q = NW_Quad; q <= SW_Quad; ++q) {
        if (q == own || !Child[q]) continue;
        // The margin is the queue's radius instead of a distance that tightens with the points
        // found.
        if (Near(*Child[q], p, Queue.Radius)) Child[q]->FindPointsInRadius(p, Queue);
    }
}

void TQ3DNode::Print(std::vector<std::string>& s, const std::string& Indent) const
{
    if (Status == qParent) {
        s.push_back(Indent + "Parent");
        static const char* const names[4] = {"NW=", "NE=", "SE=", "SW="};
        for (int q = NW_Quad; q <= SW_Quad; ++q) {
            // An existing child prints its own lines one step further in, without its quadrant's
            // name; a missing one leaves a line such as "NE=". The fixed order tells which child
            // is which.
            if (Child[q])
                Child[q]->Print(s, Indent + "   ");
            else
                s.push_back(Indent + names[q]);
        }
        return;
    }
    // A column prints its position and the number of its samples after "::", a single point its
    // value.
    if (!Depths.empty())
        s.push_back(Indent + Fixed2(XY.X) + " " + Fixed2(XY.Y) + " :: " + std::to_string(Depths.size()));
    else
        s.push_back(Indent + Fixed2(XY.X) + " " + Fixed2(XY.Y) + " " + Fixed2(g));
}


// ============================================================ TQ3D_Index

class TQ3D_Index {
public:
    // Copies columns and samples out of the tree but keeps a reference to it for the quadrant
    // tests in Column_Before. The tree must outlive the index, and a point added later is not seen
    // by it.
    explicit TQ3D_Index(const TQ3DTree& Tree);
    int Nearest(int N, int ANperNode, const xyz_type& p, TXYZNodeArray& Points) const;
    void Nearest_Block(int N, int ANperNode, const xyz_type* At, int Count, const TQ3DTree::TBlock_Take& Take) const;
    bool Closest(const xyz_type& p, TXYZNode& ClosestPoint) const;
    void Within(const xyz_type& p, TXYZRadiusQueue& Queue) const;

private:
    struct TColumn {
        // z_lo and z_hi span the column's depths for the bounding boxes. With a single sample both
        // equal its depth, which Sample_Z makes use of.
        double x, y, z_lo, z_hi;
        int first, count;  // into samples_
        int path, depth;   // the quadrant path into paths_
    };
    struct TNode {
        // The box encloses the samples of the node's columns, with X, Y and Z as elements 0, 1 and
        // 2.
        double lo[3], hi[3];
        int begin, end;  // columns of a leaf
        int right = -1;  // the second child; the first follows the node; -1 for a leaf
    };
    struct THit {
        double d;
        int col, s, i;  // column, sample, the column's nearest depth
    };
    struct TKey {
        // The distance's bit pattern, and the place in the hit array that it belongs to.
        std::uint64_t bits;
        std::int32_t at;
    };
    // One thread's search: the candidates within the cut and the last query's neighbourhood.
    struct TSearch {
        // The index that the remembered points belong to. Zero matches none, as the serials start
        // at 1.
        std::uint64_t serial = 0;
        int n = 0, per = 0;
        // The largest distance still of interest, and its slightly widened square for tests before
        // a root is taken.
        double cut = 0, cut2 = 0;
        std::vector<THit> found, last, sorted;
        std::vector<TKey> keys;
        std::vector<xyz_type> last_at;  // where the last points lie
        bool windowed = false;          // whether a last point's column is longer than its window
    };
    // One thread's block: the samples near the block's centre, by column, and one query's picks.
    struct TBlock {
        // The first three hold the gathered samples' positions, off the distance of each query
        // from the block's centre, and s2 the squared distances of the current query.
        std::vector<double> x, y, z, off, s2;
        std::vector<int> col, s;
        std::vector<THit> hits;
        std::vector<TKey> keys;
        TXYZNodeArray points;
    };

    static constexpr int Leaf_Columns = 12;

    void Gather(const TQ3DNode& node, std::vector<std::uint8_t>& path);
    int Build(int begin, int end);
    double Box_Distance2(const TNode& n, const xyz_type& p) const;
    // A single point's depth is kept in its column.
    double Sample_Z(const TColumn& c, int s) const
    {
        return c.count == 1 ? c.z_lo : samples_[static_cast<std::size_t>(c.first + s)].z;
    }
    double Sample_Distance(const xyz_type& p, const TColumn& c, int s) const
    {
        // A straight distance without regard to faults, which is why Usable_Index withholds the
        // index when Faults3D is set.
        const double dx = p.X - c.x, dy = p.Y - c.y, dz = p.Z - Sample_Z(c, s);
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    int Nearest_Depth(const TColumn& c, double z) const
    {
        return c.count == 1 ? 0 : TQ3DNode::DepthSearch(samples_.data() + c.first, 0, c.count - 1, z);
    }
    // Whether the quadtree offers column a before column b to a query at p: where their paths
    // part, the query's own quadrant comes first, then NW, NE, SE, SW.
    bool Column_Before(const TColumn& a, const TColumn& b, const xyz_type& p) const;
    // The quadtree's offer order: the column's nearest depth, the samples below it, then above.
    bool Before(const THit& a, const THit& b, const xyz_type& p) const
    {
        if (a.col != b.col) return Column_Before(cols_[static_cast<std::size_t>(a.col)], cols_[static_cast<std::size_t>(b.col)], p);
        const int n = cols_[static_cast<std::size_t>(a.col)].count;
        // Samples from the nearest depth downwards rank 0, 1, 2 and so on; adding n puts those
        // above after all of them. With n = 10 and i = 4, sample 3 ranks 1 and sample 5 ranks 11.
        // Both hits must come from the same query, so that they share i.
        const int ra = a.s <= a.i ? a.i - a.s : n + a.s - a.i, rb = b.s <= b.i ? b.i - b.s : n + b.s - b.i;
        return ra < rb;
    }
    bool Less(const THit& a, const THit& b, const xyz_type& p) const
    {
        return a.d < b.d || (a.d == b.d && Before(a, b, p));
    }
    void Search(int node, double box2, const xyz_type& p, int N, int w, TSearch& st) const;
    // Keeps the N first candidates in order and cuts at the N-th distance.
    void Shrink(int N, const xyz_type& p, TSearch& st) const;
    static void Set_Cut(TSearch& st, double cut);
    // The first N candidates in order, ascending.
    void Order(int N, const xyz_type& p, TSearch& st) const;
    // The first N keys of hits in order: by the distance's bits, the offer order only among
    // equal bits.
    void Order_Keys(int N, const xyz_type& p, const THit* hits, std::vector<TKey>& keys) const;
    TXYZNode Node_Of(const THit& h) const
    {
        const TColumn& c = cols_[static_cast<std::size_t>(h.col)];
        const TDepth_Pair& s = samples_[static_cast<std::size_t>(c.first + h.s)];
        return TXYZNode{xyz_type{c.x, c.y, s.z}, s.g, h.d};
    }
    int Query(int N, int w, const xyz_type& p, TSearch& st) const;

    const TQ3DTree& tree_;
    std::vector<TColumn> cols_;
    std::vector<double> xs_, ys_;  // the columns' positions again, for the scan of a leaf
    std::vector<TDepth_Pair> samples_;
    std::vector<std::uint8_t> paths_;
    std::vector<TNode> nodes_;
    std::uint64_t serial_;
};

namespace {

// Gives each index a number of its own, also when threads build them at the same time. An address
// would not serve, since a new index may land where a deleted one was and then match a thread's
// stale neighbourhood.
std::atomic<std::uint64_t> Index_Serial{0};

}  // namespace

TQ3D_Index::TQ3D_Index(const TQ3DTree& Tree) : tree_(Tree), serial_(++Index_Serial)
{
    // Without a root all arrays stay empty, and the searches test nodes_ for that before they
    // touch node 0.
    if (!Tree.Root) return;
    std::vector<std::uint8_t> path;
    Gather(*Tree.Root, path);
    // A first guess only: 100 columns reserve 18 nodes, and the vector grows if Build needs more.
    nodes_.reserve(2 * cols_.size() / Leaf_Columns + 2);
    Build(0, static_cast<int>(cols_.size()));
    // Copied after Build, because Build reorders cols_ and xs_ and ys_ must match it element by
    // element.
    for (const TColumn& c : cols_) xs_.push_back(c.x), ys_.push_back(c.y);
}

void TQ3D_Index::Gather(const TQ3DNode& node, std::vector<std::uint8_t>& path)
{
    if (node.Status == qLeaf) {
        TColumn c{};
        c.x = node.XY.X;
        c.y = node.XY.Y;
        c.first = static_cast<int>(samples_.size());
        // A single point gets an entry in samples_ too, so Node_Of reads both kinds of leaf the
        // same way.
        if (node.Depths.empty())
            samples_.push_back({node.XY.Z, node.g});
        else
            samples_.insert(samples_.end(), node.Depths.begin(), node.Depths.end());
        c.count = static_cast<int>(samples_.size()) - c.first;
        c.z_lo = c.z_hi = samples_[static_cast<std::size_t>(c.first)].z;
        for (int k = c.first; k < c.first + c.count; ++k) {
            c.z_lo = std::min(c.z_lo, samples_[static_cast<std::size_t>(k)].z);
            c.z_hi = std::max(c.z_hi, samples_[static_cast<std::size_t>(k)].z);
        }
        // Stores the quadrants taken from the root to this leaf. A root that is itself a leaf has
        // depth 0.
        c.path = static_cast<int>(paths_.size());
        c.depth = static_cast<int>(path.size());
        paths_.insert(paths_.end(), path.begin(), path.end());
        cols_.push_back(c);
        return;
    }
    for (int q = TQ3DNode::NW_Quad; q <= TQ3DNode::SW_Quad; ++q) {
        if (!node.Child[q]) continue;
        // Pushed before the descent and popped after it, so the shared buffer spells the way to
        // the node being visited.
        path.push_back(static_cast<std::uint8_t>(q));
        Gather(*node.Child[q], path);
        path.pop_back();
    }
}

int TQ3D_Index::Build(int begin, int end)
{
    // The slot is taken before the children are built, which puts the first child at the next
    // position. The searches rely on that and store only the second child's place.
    const int at = static_cast<int>(nodes_.size());
    nodes_.push_back(TNode{});
    TNode n{};
    n.begin = begin;
    n.end = end;
    // An inside-out box, which the first column shrinks to its own extent.
    for (int a = 0; a < 3; ++a) n.lo[a] = std::numeric_limits<double>::infinity(), n.hi[a] = -n.lo[a];
    for (int k = begin; k < end; ++k) {
        const TColumn& c = cols_[static_cast<std::size_t>(k)];
        n.lo[0] = std::min(n.lo[0], c.x), n.hi[0] = std::max(n.hi[0], c.x);
        n.lo[1] = std::min(n.lo[1], c.y), n.hi[1] = std::max(n.hi[1], c.y);
        n.lo[2] = std::min(n.lo[2], c.z_lo), n.hi[2] = std::max(n.hi[2], c.z_hi);
    }
    // Splits at the median along the box's widest axis: 30 columns become 15 and 15, then 7 and 8
    // each, and those stay leaves. Moving a column within cols_ is harmless to its samples and
    // path, since it carries their offsets with it.
    if (end - begin > Leaf_Columns) {
        int axis = 0;
        for (int a = 1; a < 3; ++a)
            if (n.hi[a] - n.lo[a] > n.hi[axis] - n.lo[axis]) axis = a;
        const auto key = [axis](const TColumn& c) { return axis == 0 ? c.x : axis == 1 ? c.y : (c.z_lo + c.z_hi) / 2; };
        const int mid = (begin + end) / 2;
        std::nth_element(cols_.begin() + begin, cols_.begin() + mid, cols_.begin() + end,
                         [&](const TColumn& a, const TColumn& b) { return key(a) < key(b); });
        Build(begin, mid);
        n.right = Build(mid, end);
    }
    // Written only now, through the position: the recursive calls append to nodes_, and a
    // reference taken earlier could dangle after a reallocation.
    nodes_[static_cast<std::size_t>(at)] = n;
    return at;
}

double TQ3D_Index::Box_Distance2(const TNode& n, const xyz_type& p) const
{
    // Squared distance from p to the nearest point of the box, zero inside it, so no sample in the
    // node can be nearer. For a box 0 to 10 in X and Y and 0 to 5 in Z, the point (13, 14, 2)
    // gives 9 + 16 + 0 = 25.
    const double c[3] = {p.X, p.Y, p.Z};
    double s = 0;
    for (int a = 0; a < 3; ++a) {
        const double d = c[a] < n.lo[a] ? n.lo[a] - c[a] : c[a] > n.hi[a] ? c[a] - n.hi[a] : 0;
        s += d * d;
    }
    return s;
}

bool TQ3D_Index::Column_Before(const TColumn& a, const TColumn& b, const xyz_type& p) const
{
    const std::uint8_t* pa = paths_.data() + a.path;
    const std::uint8_t* pb = paths_.data() + b.path;
    const int depth = std::min(a.depth, b.depth);
    int level = 0;
    while (level < depth && pa[level] == pb[level]) ++level;
    if (level == depth) return a.depth < b.depth;  // not reached: a leaf holds one column
    // Follows the shared part of the paths down to the quadtree node where they part, and asks it
    // for the query's quadrant. This needs the quadtree as it was when the index was built.
    const TQ3DNode* node = tree_.Root.get();
    for (int l = 0; l < level; ++l) node = node->Child[pa[l]].get();
    const int own = node->Quadrant(p.X, p.Y);
    if (pa[level] == own) return true;
    if (pb[level] == own) return false;
    return pa[level] < pb[level];
}

void TQ3D_Index::Search(int node, double box2, const xyz_type& p, int N, int w, TSearch& st) const
{
    // The caller measured the box earlier; the cut may have shrunk since, while the sibling was
    // searched.
    if (box2 > st.cut2) return;
    const TNode& n = nodes_[static_cast<std::size_t>(node)];
    if (n.right < 0) {
        for (int k = n.begin; k < n.end; ++k) {
            const double dx = p.X - xs_[static_cast<std::size_t>(k)], dy = p.Y - ys_[static_cast<std::size_t>(k)];
            // The horizontal distance alone can rule out a column before its depths are searched.
            if (dx * dx + dy * dy > st.cut2) continue;
            const TColumn& c = cols_[static_cast<std::size_t>(k)];
            const int i = Nearest_Depth(c, p.Z);
            // Samples away from the nearest depth only get farther, and come later in order.
            const auto offer = [&](int s) {
                const double dz = p.Z - Sample_Z(c, s);
                const double s2 = dx * dx + dy * dy + dz * dz;
                // The widened square rejects cheaply, and the test on the root then decides
                // exactly. Both keep a sample at exactly the cut, which may still win on order.
                if (s2 > st.cut2) return false;
                const double d = std::sqrt(s2);
                if (d > st.cut) return false;
                st.found.push_back(THit{d, k, s, i});
                // Trimming only at 4 * N spreads the cost of a selection over many additions while
                // keeping the buffer bounded. With N = 8 it grows to 32 and drops back to 8.
                if (static_cast<int>(st.found.size()) >= 4 * N) Shrink(N, p, st);
                return true;
            };
            if (!offer(i)) continue;
            for (int s = i - 1; s >= 0 && i - s < w; --s)
                if (!offer(s)) break;
            for (int s = i + 1; s < c.count && s - i < w; ++s)
                if (!offer(s)) break;
        }
        return;
    }
    const int left = node + 1;
    const double dl = Box_Distance2(nodes_[static_cast<std::size_t>(left)], p);
    const double dr = Box_Distance2(nodes_[static_cast<std::size_t>(n.right)], p);
    // The nearer child goes first, so that its points lower the cut before the farther child is
    // tested.
    if (dl <= dr) {
        Search(left, dl, p, N, w, st);
        Search(n.right, dr, p, N, w, st);
    } else {
        Search(n.right, dr, p, N, w, st);
        Search(left, dl, p, N, w, st);
    }
}

void TQ3D_Index::Shrink(int N, const xyz_type& p, TSearch& st) const
{
    // With N or fewer candidates the selection would drop nothing, so the list and the cut stay as
    // they are.
    if (static_cast<int>(st.found.size()) <= N) return;
    const auto less = [&](const THit& a, const THit& b) { return Less(a, b, p); };
    std::nth_element(st.found.begin(), st.found.begin() + (N - 1), st.found.end(), less);
    st.found.resize(static_cast<std::size_t>(N));
    // The N-th distance so far: a point beyond it cannot get in, one at it still may on order.
    Set_Cut(st, st.found[static_cast<std::size_t>(N - 1)].d);
}

void TQ3D_Index::Order(int N, const xyz_type& p, TSearch& st) const
{
    // Distances are not negative, so their bits order as integers: a cheaper compare and a
    // smaller record to move.
    std::vector<TKey>& keys = st.keys;
    keys.resize(st.found.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
        std::memcpy(&keys[k].bits, &st.found[k].d, sizeof(double));
        keys[k].at = static_cast<std::int32_t>(k);
    }
    Order_Keys(N, p, st.found.data(), keys);
    // The hits are put in order through a second buffer and swapped, so both vectors keep their
    // capacity for later queries.
    st.sorted.resize(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) st.sorted[k] = st.found[static_cast<std::size_t>(keys[k].at)];
    st.found.swap(st.sorted);
}

void TQ3D_Index::Order_Keys(int N, const xyz_type& p, const THit* hits, std::vector<TKey>& keys) const
{
    const std::size_t n = static_cast<std::size_t>(N);
    const auto exact = [&](const TKey& a, const TKey& b) {
        return a.bits < b.bits ||
               (a.bits == b.bits && Before(hits[static_cast<std::size_t>(a.at)], hits[static_cast<std::size_t>(b.at)], p));
    };
    constexpr int Index_Bits = 8;
    constexpr std::uint64_t Index_Mask = (1u << Index_Bits) - 1;
    // Eight bits can number 256 keys, hence the limit. Bits ending in 12A3 hex at position 5 pack
    // to 1205, and bits ending in 1210 at position 9 to 1209. With equal higher bits the first
    // sorts ahead although it is larger, and the exact pass swaps them.
    if (keys.size() <= Index_Mask + 1) {
        // Plain integers: the distance's bits with its lowest ones giving way to the index. They
        // order as the distances do but among distances that differ in those bits only, which
        // the exact pass then puts right; every key of the N-th's group stays for it.
        thread_local std::vector<std::uint64_t> packed;
        packed.resize(keys.size());
        for (std::size_t k = 0; k < keys.size(); ++k) packed[k] = (keys[k].bits & ~Index_Mask) | k;
        if (packed.size() > n) {
            std::nth_element(packed.begin(), packed.begin() + (N - 1), packed.end());
            // The N-th key's bits without the index. Keys past position N that share them could
            // still belong among the first N, so only the others are erased.
            const std::uint64_t group = packed[n - 1] >> Index_Bits;
            packed.erase(std::partition(packed.begin() + N, packed.end(),
                                        [group](std::uint64_t v) { return v >> Index_Bits == group; }),
                         packed.end());
        }
        std::sort(packed.begin(), packed.end());
        thread_local std::vector<TKey> sorted;
        sorted.resize(packed.size());
        // The low eight bits lead back to the full key.
        for (std::size_t k = 0; k < packed.size(); ++k) sorted[k] = keys[packed[k] & Index_Mask];
        // Nearly in order already: an insertion pass by the exact order.
        for (std::size_t k = 1; k < sorted.size(); ++k) {
            const TKey v = sorted[k];
            std::size_t j = k;
            for (; j > 0 && exact(v, sorted[j - 1]); --j) sorted[j] = sorted[j - 1];
            sorted[j] = v;
        }
        // Cut only after the exact pass, when the keys kept as possible ties have found their
        // places.
        if (sorted.size() > n) sorted.resize(n);
        keys.swap(sorted);
        return;
    }
    const auto by_bits = [](const TKey& a, const TKey& b) { return a.bits < b.bits; };
    if (keys.size() > n) {
        std::nth_element(keys.begin(), keys.begin() + (N - 1), keys.end(), by_bits);
        // Keys tied with the N-th may lie past it: they stay for the tie-break.
        const std::uint64_t last = keys[n - 1].bits;
        keys.erase(std::partition(keys.begin() + N, keys.end(), [last](const TKey& k) { return k.bits == last; }),
                   keys.end());
    }
    std::sort(keys.begin(), keys.end(), by_bits);
    // Each run of equal bits is sorted again by the offer order. Before may walk the quadtree, so
    // only real ties pay for it.
    for (std::size_t a = 0; a < keys.size();) {
        std::size_t b = a + 1;
        while (b < keys.size() && keys[b].bits == keys[a].bits) ++b;
        if (b - a > 1) std::sort(keys.begin() + static_cast<std::ptrdiff_t>(a), keys.begin() + static_cast<std::ptrdiff_t>(b), exact);
        a = b;
    }
    if (keys.size() > n) keys.resize(n);
}

void TQ3D_Index::Set_Cut(TSearch& st, double cut)
{
    st.cut = cut;
    // Squared and widened a little, so that no root is taken for what is surely beyond.
    st.cut2 = cut * cut * (1 + 1e-12);
}

int TQ3D_Index::Query(int N, int w, const xyz_type& p, TSearch& st) const
{
    // The last neighbourhood, where every point is still a candidate, bounds the N-th distance.
    Set_Cut(st, std::numeric_limits<double>::infinity());
    // N points that are all still candidates lie within the farthest one's distance, so the N-th
    // nearest cannot be farther. This holds only for the same index, N and window and a full set
    // of N; otherwise the cut stays infinite.
    if (st.serial == serial_ && st.n == N && st.per == w && static_cast<int>(st.last.size()) == N &&
        !st.windowed) {
        // No column window to check: the farthest of the last points, one root for all.
        double far2 = 0;
        for (const xyz_type& q : st.last_at) {
            const double dx = p.X - q.X, dy = p.Y - q.Y, dz = p.Z - q.Z;
            far2 = std::max(far2, dx * dx + dy * dy + dz * dz);
        }
        // The same formula as in Search, so the farthest remembered point itself still passes the
        // cut.
        Set_Cut(st, std::sqrt(far2));
    } else if (st.serial == serial_ && st.n == N && st.per == w && static_cast<int>(st.last.size()) == N) {
        double far = 0;
        bool all = true;
        for (const THit& h : st.last) {
            const TColumn& c = cols_[static_cast<std::size_t>(h.col)];
            // A sample outside the new query's window is no candidate, so it cannot support the
            // bound. With w = 3, sample 7 drops out once the nearest depth is 4, and the search
            // then starts with an infinite cut.
            if (c.count > w && std::abs(h.s - Nearest_Depth(c, p.Z)) >= w) {
                all = false;
                break;
            }
            far = std::max(far, Sample_Distance(p, c, h.s));
        }
        if (all) Set_Cut(st, far);
    }
    st.found.clear();
    if (!nodes_.empty()) Search(0, Box_Distance2(nodes_.front(), p), p, N, w, st);
    Order(N, p, st);
    // Remembers this result for the thread's next query, while found stays in place as the answer
    // for the caller. If fewer than N were found, the size test above rejects the memory next
    // time.
    st.serial = serial_;
    st.n = N;
    st.per = w;
    st.last.assign(st.found.begin(), st.found.end());
    st.last_at.resize(st.found.size());
    st.windowed = false;
    for (std::size_t k = 0; k < st.found.size(); ++k) {
        const THit& h = st.found[k];
        const TColumn& c = cols_[static_cast<std::size_t>(h.col)];
        st.last_at[k] = xyz_type{c.x, c.y, Sample_Z(c, h.s)};
        // Once set, the next query has to check column windows and takes the slower way to its
        // bound.
        st.windowed = st.windowed || c.count > w;
    }
    return static_cast<int>(st.found.size());
}

int TQ3D_Index::Nearest(int N, int ANperNode, const xyz_type& p, TXYZNodeArray& Points) const
{
    // Kept per thread and shared by all indexes the thread queries, which is why Query compares
    // serials. A window below 1 is raised to 1, so the nearest depth of a column is offered in any
    // case.
    thread_local TSearch st;
    const int n = Query(N, std::max(ANperNode, 1), p, st);
    Points.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) Points[static_cast<std::size_t>(k)] = Node_Of(st.found[static_cast<std::size_t>(k)]);
    return n;
}

void TQ3D_Index::Nearest_Block(int N, int ANperNode, const xyz_type* at, int count,
                               const TQ3DTree::TBlock_Take& take) const
{
    const int w = std::max(ANperNode, 1);
    thread_local TSearch st;
    thread_local TBlock bl;
    // The fallback when one gathering cannot serve the whole block: a separate tree search per
    // query, handed on in the same form.
    const auto one_by_one = [&] {
        for (int k = 0; k < count; ++k) {
            const int n = Query(N, w, at[k], st);
            bl.points.resize(static_cast<std::size_t>(n));
            for (int j = 0; j < n; ++j)
                bl.points[static_cast<std::size_t>(j)] = Node_Of(st.found[static_cast<std::size_t>(j)]);
            take(k, bl.points, n);
        }
    };
    if (count <= 1 || nodes_.empty()) return one_by_one();
    double lo[3] = {at[0].X, at[0].Y, at[0].Z}, hi[3] = {lo[0], lo[1], lo[2]};
    for (int k = 1; k < count; ++k) {
        const double v[3] = {at[k].X, at[k].Y, at[k].Z};
        for (int a = 0; a < 3; ++a) lo[a] = std::min(lo[a], v[a]), hi[a] = std::max(hi[a], v[a]);
    }
    // The centre of the queries' bounding box. One tree walk around it gathers the samples for all
    // queries, and each query then scans that flat list.
    const xyz_type c{(lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2, (lo[2] + hi[2]) / 2};
    std::vector<double>& off = bl.off;
    off.resize(static_cast<std::size_t>(count));
    double reach = 0;
    for (int k = 0; k < count; ++k) {
        const double dx = at[k].X - c.X, dy = at[k].Y - c.Y, dz = at[k].Z - c.Z;
        off[static_cast<std::size_t>(k)] = std::sqrt(dx * dx + dy * dy + dz * dz);
        reach = std::max(reach, off[static_cast<std::size_t>(k)]);
    }
    // With fewer than N points at the centre there is no N-th distance to build a bound on.
    if (Query(N, w, c, st) < N) return one_by_one();
    // A query's own N points lie within the centre's N-th distance plus its offset, provided
    // the centre's points are in the query's column windows too.
    if (st.windowed)
        for (int k = 0; k < count; ++k)
            for (const THit& h : st.found) {
                const TColumn& col = cols_[static_cast<std::size_t>(h.col)];
                if (col.count > w && std::abs(h.s - Nearest_Depth(col, at[k].Z)) >= w) return one_by_one();
            }
    // With dk = 10 and reach = 3, a query has its N-th point within 13, and all its points lie
    // within 16 of the centre, which is 10 + 2 * 3.
    const double dk = st.found[static_cast<std::size_t>(N - 1)].d;
    // Every point a query takes is within its N-th distance of it, so within that plus the
    // offset of the centre; widened for rounding.
    const double r = dk + 2 * reach, r2 = r * r * (1 + 1e-9) + 1e-300;
    bl.x.clear(), bl.y.clear(), bl.z.clear(), bl.col.clear(), bl.s.clear();
    thread_local std::vector<int> stack;
    stack.clear();
    stack.push_back(0);
    while (!stack.empty()) {
        const int node = stack.back();
        stack.pop_back();
        const TNode& n = nodes_[static_cast<std::size_t>(node)];
        if (Box_Distance2(n, c) > r2) continue;
        if (n.right >= 0) {
            // The second child is pushed first, so the first child is popped and gathered first.
            stack.push_back(n.right);
            stack.push_back(node + 1);
            continue;
        }
        for (int k = n.begin; k < n.end; ++k) {
            const double dx = c.X - xs_[static_cast<std::size_t>(k)], dy = c.Y - ys_[static_cast<std::size_t>(k)];
            const double h2 = dx * dx + dy * dy;
            if (h2 > r2) continue;
            const TColumn& col = cols_[static_cast<std::size_t>(k)];
            // No column window applies while gathering, because each query has its own nearest
            // depth and tests the window itself further down.
            const auto keep = [&](int s) {
                const double dz = c.Z - Sample_Z(col, s);
                if (h2 + dz * dz > r2) return false;
                bl.x.push_back(col.x), bl.y.push_back(col.y), bl.z.push_back(Sample_Z(col, s));
                bl.col.push_back(k), bl.s.push_back(s);
                return true;
            };
            // Depths are taken outwards from the centre's nearest one, so the first sample beyond
            // the radius ends that direction. A column's samples end up next to each other in the
            // block.
            const int i = Nearest_Depth(col, c.Z);
            if (!keep(i)) continue;
            for (int s = i - 1; s >= 0; --s)
                if (!keep(s)) break;
            for (int s = i + 1; s < col.count; ++s)
                if (!keep(s)) break;
        }
    }
    const std::size_t m = bl.x.size();
    bl.s2.resize(m);
    // Without column windows the last query's points serve the next one too: its N-th distance
    // plus the step between them bounds the next's, mostly far tighter than the centre's.
    bool windowed = false;
    for (std::size_t j = 0; j < m && !windowed; ++j) windowed = cols_[static_cast<std::size_t>(bl.col[j])].count > w;
    // Negative means that there is no previous query to bound the next one.
    double last_far = -1;
    for (int k = 0; k < count; ++k) {
        const xyz_type& p = at[k];
        double limit = dk + off[static_cast<std::size_t>(k)];
        if (last_far >= 0) {
            const xyz_type& q = at[k - 1];
            const double dx = p.X - q.X, dy = p.Y - q.Y, dz = p.Z - q.Z;
            // If the last query's N-th point was at 4 and the step is 1, the N points found there
            // are within 5 of this query. The smaller of the two bounds holds.
            limit = std::min(limit, last_far + std::sqrt(dx * dx + dy * dy + dz * dz));
        }
        // Widened for rounding; the tiny addend keeps the limit above zero when the distance is
        // zero.
        const double limit2 = limit * limit * (1 + 1e-9) + 1e-300;
        // As the tree search measures, bit for bit.
        double* __restrict s2 = bl.s2.data();
        const double *__restrict xs = bl.x.data(), *__restrict ys = bl.y.data(), *__restrict zs = bl.z.data();
        // Measures every gathered sample without a branch, and the filtering follows in a loop of
        // its own. __restrict promises the compiler that the arrays do not overlap, which lets it
        // vectorize this loop.
        for (std::size_t j = 0; j < m; ++j) {
            const double dx = p.X - xs[j], dy = p.Y - ys[j], dz = p.Z - zs[j];
            s2[j] = dx * dx + dy * dy + dz * dz;
        }
        bl.hits.clear();
        bl.keys.clear();
        int near_col = -1, near = 0;
        for (std::size_t j = 0; j < m; ++j) {
            if (s2[j] > limit2) continue;
            const int ci = bl.col[j], s = bl.s[j];
            const TColumn& col = cols_[static_cast<std::size_t>(ci)];
            int i = 0;
            if (col.count > 1) {
                // A column's samples are adjacent, so its nearest depth is searched once per query
                // and reused for the rest.
                if (ci != near_col) near_col = ci, near = Nearest_Depth(col, p.Z);
                i = near;
                if (col.count > w && std::abs(s - i) >= w) continue;
            }
            const double d = std::sqrt(s2[j]);
            TKey key{};
            std::memcpy(&key.bits, &d, sizeof(double));
            key.at = static_cast<std::int32_t>(bl.hits.size());
            bl.keys.push_back(key);
            bl.hits.push_back(THit{d, ci, s, i});
        }
        // Sorts and trims only the keys; the hits stay where they are, and each key's at leads
        // back to its hit.
        Order_Keys(N, p, bl.hits.data(), bl.keys);
        const int n = static_cast<int>(bl.keys.size());
        bl.points.resize(static_cast<std::size_t>(n));
        for (int j = 0; j < n; ++j)
            bl.points[static_cast<std::size_t>(j)] =
                Node_Of(bl.hits[static_cast<std::size_t>(bl.keys[static_cast<std::size_t>(j)].at)]);
        // Usable as a bound only with all N points present and no gathered column longer than the
        // window. Otherwise these points might not all be candidates for the next query.
        last_far = !windowed && n == N ? bl.points[static_cast<std::size_t>(n - 1)].Distance : -1;
        // bl.points is refilled for the next query, so the callback must be finished with it on
        // return. It must not start another block search on this thread either, as that would
        // overwrite bl.
        take(k, bl.points, n);
    }
}

bool TQ3D_Index::Closest(const xyz_type& p, TXYZNode& ClosestPoint) const
{
    thread_local TSearch st;
    // A window of 1 offers just the nearest depth of each column, which is enough for one point.
    // ClosestPoint is left alone when nothing is found.
    if (Query(1, 1, p, st) == 0) return false;
    ClosestPoint = Node_Of(st.found.front());
    return true;
}

void TQ3D_Index::Within(const xyz_type& p, TXYZRadiusQueue& Queue) const
{
    thread_local std::vector<THit> found;
    found.clear();
    // The widened square only prunes boxes; the exact test against r is made on each sample.
    const double r = Queue.Radius, limit = r * r * (1 + 1e-12);
    // Depth-first, pruned by the radius; every sample within it, then in the quadtree's order.
    thread_local std::vector<int> stack;
    stack.clear();
    if (!nodes_.empty()) stack.push_back(0);
    while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        const TNode& n = nodes_[static_cast<std::size_t>(at)];
        if (Box_Distance2(n, p) > limit) continue;
        if (n.right >= 0) {
            stack.push_back(n.right);
            stack.push_back(at + 1);
            continue;
        }
        for (int k = n.begin; k < n.end; ++k) {
            const TColumn& c = cols_[static_cast<std::size_t>(k)];
            const int i = Nearest_Depth(c, p.Z);
            const auto take = [&](int s) {
                const double d = Sample_Distance(p, c, s);
                if (d > r) return false;
                found.push_back(THit{d, k, s, i});
                return true;
            };
            if (!take(i)) continue;
            for (int s = i - 1; s >= 0; --s)
                if (!take(s)) break;
            for (int s = i + 1; s < c.count; ++s)
                if (!take(s)) break;
        }
    }
    // Ordered by offer order and not by distance, so the queue receives the points in the sequence
    // FindPointsInRadius would use.
    std::sort(found.begin(), found.end(), [&](const THit& a, const THit& b) { return Before(a, b, p); });
    for (const THit& h : found) {
        const TXYZNode n = Node_Of(h);
        Queue.InsertXYZg(n.XYZ, n.G, n.Distance);
    }
}

// ============================================================ TQ3DTree

TQ3DTree::TQ3DTree(const TCube& ABounds) : Bounds(ABounds) {}

TQ3DTree::~TQ3DTree() = default;

// Null also after AddPoint until DepthSort has run again; the callers then walk the quadtree.
const TQ3D_Index* TQ3DTree::Usable_Index() const { return Faults3D ? nullptr : Index.get(); }

double TQ3DTree::Distance(const xyz_type& a, const xyz_type& b) const
{
    const double dx = a.X - b.X, dy = a.Y - b.Y, dz = a.Z - b.Z;
    double d = std::sqrt(dx * dx + dy * dy + dz * dz);
    // A sample behind a fault stays in play but counts as ten times as far: 30 becomes 300. The
    // factor only lengthens, so a node that Near rejects by straight distance holds nothing within
    // the margin by this measure either.
    if (Faults3D && Faults3D->Line_Intersects_TriList(a, b)) d *= 10;
    return d;
}

void TQ3DTree::AddPoint(const xyz_type& XYZ, double G)
{
    // The index holds copies and would miss the new point, so it goes before the tree changes.
    Index.reset();
    if (!Root)
        Root = std::make_unique<TQ3DNode>(this, nullptr, Bounds, XYZ, G);
    else
        Root->Insert(XYZ, G);
}

void TQ3DTree::DepthSort()
{
    if (Root) Root->DepthSort();
    // Built after the sort, because Gather copies the columns as they stand and the index searches
    // its copies by halving.
    Index = std::make_unique<TQ3D_Index>(*this);
}

int TQ3DTree::FindPoints(int N, int ANperNode, const xyz_type& AnXYZ, TXYZNodeArray& Points) const
{
    Points.clear();
    // The selections further down address element N - 1, so N must be at least 1 from here on.
    if (!Root || N <= 0) return 0;
    if (const TQ3D_Index* index = Usable_Index()) return index->Nearest(N, ANperNode, AnXYZ, Points);
    TXYZDistanceQueue queue(N, AnXYZ);
    Root->FindNearest(AnXYZ, queue, ANperNode);
    // Only the first Count() entries of the queue's list are results.
    Points.assign(queue.List.begin(), queue.List.begin() + queue.Count());
    return queue.Count();
}

void TQ3DTree::FindPoints_Block(int N, int ANperNode, const xyz_type* At, int Count, const TBlock_Take& Take) const
{
    thread_local TXYZNodeArray points;
    // With no root or with N at zero or below, the loop below runs instead, and Take is still
    // called once per position with a count of 0.
    if (const TQ3D_Index* index = Root && N > 0 ? Usable_Index() : nullptr) return index->Nearest_Block(N, ANperNode, At, Count, Take);
    for (int k = 0; k < Count; ++k) {
        const int n = FindPoints(N, ANperNode, At[k], points);
        Take(k, points, n);
    }
}

bool TQ3DTree::FindClosestPoint(const xyz_type& AnXYZ, TXYZNode& ClosestPoint) const
{
    if (!Root) return false;
    if (const TQ3D_Index* index = Usable_Index()) return index->Closest(AnXYZ, ClosestPoint);
    // A starting value beyond any realistic distance, so the first leaf visited sets the result.
    double best = 1e308;
    Root->FindClosest(AnXYZ, best, ClosestPoint);
    return true;
}

int TQ3DTree::RadiusFind(const xyz_type& AnXYZ, double MaxRadius, TXYZNodeArray& Points)
{
    Points.clear();
    if (!Root) return 0;
    TXYZRadiusQueue queue(AnXYZ, MaxRadius);
    // The member points at a local queue for the length of the call, so it is cleared before
    // returning. This write also means that two threads must not run RadiusFind on one tree at the
    // same time.
    RadiusQueue = &queue;
    if (const TQ3D_Index* index = Usable_Index())
        index->Within(AnXYZ, queue);
    else
        Root->FindPointsInRadius(AnXYZ, queue);
    RadiusQueue = nullptr;
    Points = queue.Items;
    return queue.Count();
}

std::vector<std::string> TQ3DTree::Print() const
{
    std::vector<std::string> s;
    if (!Root)
        s.push_back("Empty");
    else
        Root->Print(s, "");
    return s;
}
