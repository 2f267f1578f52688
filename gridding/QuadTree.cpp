/*
 * Keeps scattered points with their values in a quad tree, repeated locations merged to their
 * mean, and answers nearest-N and radius searches from an index over the leaves. Build sorts a
 * whole set of points into leaves and fills the index at once, and the nodes follow when Root or
 * AddPoint needs them. AddPoint changes the nodes and marks the index stale, and the next search
 * rebuilds it. A tree and its clones share nodes and index, while each keeps its own search cache.
 * AddPoint changes the shared nodes without a lock, so no search may run beside it.
 */
#include "gridding/QuadTree.h"

#include "core/Conversions.h"
#include "core/Uninit_Allocator.h"
#include "core/VN_MultiThread.h"
#include "gridding/Leaf_Index.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>

namespace {

// The leaves in the order of the nodes, which keeps neighbours together.
void Collect_Leaves(const TQNode* node, std::vector<TLeaf_Point>& pts)
{
    if (!node) return;
    if (node->Status == qLeaf) {
        pts.push_back(TLeaf_Point{node->XY.x, node->XY.y, node->Z, static_cast<std::uint32_t>(node->Ordinal)});
        return;
    }
    Collect_Leaves(node->NW.get(), pts);
    Collect_Leaves(node->NE.get(), pts);
    Collect_Leaves(node->SE.get(), pts);
    Collect_Leaves(node->SW.get(), pts);
}

}  // namespace

// ---- TQNode

TQNode::TQNode(TQNode* AParent, const TXYRect& ABounds, TXY AnXY, double AZ)
    : Parent(AParent), Bounds(ABounds), Status(qLeaf), XY(AnXY), Z(AZ), Zsum(AZ), ZCnt(1)
{
    // TAxis_Cells halves the bounds in the same way. The two have to round alike, or nodes made
    // from a built index would part points differently than Build did.
    mid.x = (Bounds.xMin + Bounds.xMax) / 2;
    mid.y = (Bounds.yMax + Bounds.yMin) / 2;
    if (AParent) Depth = AParent->Depth + 1;
}

TQNode::~TQNode()
{
    // Iteratively, so that a deep chain of parents cannot exhaust the stack.
    std::vector<std::unique_ptr<TQNode>> pending;
    for (auto* c : {&NW, &NE, &SE, &SW})
        if (*c) pending.push_back(std::move(*c));
    while (!pending.empty()) {
        std::unique_ptr<TQNode> n = std::move(pending.back());
        pending.pop_back();
        // Once its children are moved out, n is destroyed at the end of the turn without
        // recursing.
        for (auto* c : {&n->NW, &n->NE, &n->SE, &n->SW})
            if (*c) pending.push_back(std::move(*c));
    }
}

// A coordinate on a midline belongs to the lower half, west or south. In a cell from 0 to 8 on
// both axes, (4, 5) goes to NW. TAxis_Cells::Walk breaks ties the same way, and both have to
// agree.
TQuad TQNode::WhichQuad(TXY P) const
{
    if (mid.x >= P.x) return mid.y >= P.y ? qSW : qNW;
    return mid.y >= P.y ? qSE : qNE;
}

TXYRect TQNode::GetQuad(TQuad Quad) const
{
    switch (Quad) {
    case qNW: return TXYRect{Bounds.xMin, Bounds.yMax, mid.x, mid.y};
    case qNE: return TXYRect{mid.x, Bounds.yMax, Bounds.xMax, mid.y};
    case qSE: return TXYRect{mid.x, mid.y, Bounds.xMax, Bounds.yMin};
    case qSW: break;
    }
    return TXYRect{Bounds.xMin, mid.y, mid.x, Bounds.yMin};
}

std::unique_ptr<TQNode>& TQNode::Child(TQuad Quad)
{
    switch (Quad) {
    case qNW: return NW;
    case qNE: return NE;
    case qSE: return SE;
    case qSW: break;
    }
    return SW;
}

const TQNode* TQNode::Child(TQuad Quad) const { return const_cast<TQNode*>(this)->Child(Quad).get(); }

void TQNode::Insert(TXY AnXY, double AZ, std::int32_t& Next_Ordinal) { Insert(AnXY, AZ, 1, Next_Ordinal); }

// Walks down in a loop until the point merges into a leaf or becomes a new one in an empty
// quadrant. With (1, 1) as the only leaf of a cell from 0 to 8, adding (3, 3) splits twice: both
// points fall into SW, and within 0 to 4 they part into SW and NE. AZsum and AZCnt let Make_Nodes
// enter a leaf of several values in one call.
void TQNode::Insert(TXY AnXY, double AZsum, std::int32_t AZCnt, std::int32_t& Next_Ordinal)
{
    TQNode* node = this;
    for (;;) {
        if (node->Status == qLeaf) {
            // Same location, or a cell too small to tell the two apart: one point, mean value.
            if ((node->XY.x == AnXY.x && node->XY.y == AnXY.y) || node->Depth >= TQTree::Max_Depth) {
                node->Zsum += AZsum;
                node->ZCnt += AZCnt;
                node->Z = node->Zsum / node->ZCnt;
                return;
            }
            // Split: the leaf's point moves down with every value merged into it, so a later
            // value at that location is averaged with all of them.
            const TQuad q = node->WhichQuad(node->XY);
            auto moved = std::make_unique<TQNode>(node, node->GetQuad(q), node->XY, node->Z);
            moved->Zsum = node->Zsum;
            moved->ZCnt = node->ZCnt;
            moved->Ordinal = node->Ordinal;
            node->Child(q) = std::move(moved);
            node->Status = qParent;
            node->Zsum = 0;
            node->ZCnt = 0;
        }
        const TQuad q = node->WhichQuad(AnXY);
        std::unique_ptr<TQNode>& child = node->Child(q);
        if (child) {
            node = child.get();
            continue;
        }
        child = std::make_unique<TQNode>(node, node->GetQuad(q), AnXY, AZCnt == 1 ? AZsum : AZsum / AZCnt);
        child->Zsum = AZsum;
        child->ZCnt = AZCnt;
        // Only a new leaf takes a number, and a split leaf keeps its own, so the ordinals run from
        // 0 without gaps in order of arrival and Next_Ordinal is the number of leaves.
        child->Ordinal = Next_Ordinal++;
        return;
    }
}

void TQNode::Print(std::vector<std::string>& lst, const std::string& Indent) const
{
    if (Status == qLeaf) {
        lst.push_back(Indent + Float_To_Fixed_Text(XY.x, 2, Default_Format_Settings) + " " +
                      Float_To_Fixed_Text(XY.y, 2, Default_Format_Settings));
        return;
    }
    lst.push_back(Indent + "Parent");
    const std::string deeper = Indent + "   ";
    // Indexed by TQuad, so the order has to follow the enum. The name appears only for an empty
    // quadrant.
    static const char* const names[4] = {"NW=", "NE=", "SE=", "SW="};
    for (int q = qNW; q <= qSW; ++q) {
        const TQNode* c = Child(static_cast<TQuad>(q));
        if (c)
            c->Print(lst, deeper);
        else
            lst.push_back(deeper + names[q]);
    }
}

// ---- TQTree

// A leaf of a built tree that holds more than one value. Values of other locations than the
// leaf's (other) met it at the depth limit, below a chain of parents.
struct TMerged_Leaf {
    // While Build runs, the index of the leaf's first point; replaced by the leaf's ordinal before
    // the list is stored.
    std::uint32_t ordinal;
    double zsum;
    std::int32_t zcnt;
    bool deep = false;
    TXY other;
};

struct TQTree::TShared {
    std::unique_ptr<TQNode> root;
    std::int32_t next_ordinal = 0;  // the number of leaves
    // False while a built tree has no nodes yet; merged then holds its leaves of several values.
    bool nodes_valid = true;
    std::vector<TMerged_Leaf> merged;
    // The search index over the leaves, rebuilt after points were added.
    std::mutex build_mutex;
    // Set last, with release, after the index is filled, so a thread that reads true with acquire
    // sees the whole index. While it is false the nodes are valid, and Index rebuilds from them.
    std::atomic<bool> built{false};
    std::atomic<std::uint64_t> generation{0};
    TLeaf_Index index;
};

TQTree::TQTree(const TXYRect& ABounds) : Cloned(false), Bounds(ABounds), shared_(std::make_shared<TShared>()) {}

TQTree::TQTree(const TXYRect& ABounds, std::shared_ptr<TShared> shared)
    : Cloned(true), Bounds(ABounds), shared_(std::move(shared))
{
}

// The clone holds its own share of the nodes and index, so it can outlive the source tree, and
// points added through either show up in both.
std::unique_ptr<TQTree> TQTree::Clone(TQTree& AQTree)
{
    AQTree.Index();  // built once here, before the clones search in parallel
    return std::unique_ptr<TQTree>(new TQTree(AQTree.Bounds, AQTree.shared_));
}

namespace {

// Where a point goes down the tree along one axis. The walk halves the cell at every level,
// (lo + hi) / 2, and goes to the upper half when the coordinate lies beyond the midline. The
// cells Coarse_Levels down have edges that the same halving gives; while these edges are in
// order, the cell of a coordinate is the number of inner edges below it, found from an
// estimate in a step or two instead of sixteen halvings.
constexpr int Coarse_Levels = 16;
constexpr std::uint32_t Coarse_Cells = 1u << Coarse_Levels;

// With bounds 0 to 65536 the edges are the whole numbers. Then 5.5 is estimated at cell 5 and
// stays there, while 5 is also estimated at 5 but steps back to 4, because a coordinate on an edge
// belongs to the lower cell.
class TAxis_Cells {
public:
    TAxis_Cells(double lo, double hi) : lo_(lo), hi_(hi), edge_(Coarse_Cells + 1)
    {
        edge_[0] = lo;
        edge_[Coarse_Cells] = hi;
        // From coarse to fine, each pass halves between edges already known, so every edge is
        // rounded exactly as the walk down the tree would round it.
        for (std::uint32_t step = Coarse_Cells; step > 1; step /= 2)
            for (std::uint32_t a = 0; a < Coarse_Cells; a += step)
                edge_[a + step / 2] = (edge_[a] + edge_[a + step]) / 2;
        // Infinite or NaN bounds leave ordered_ false, and Cell then walks the levels instead of
        // using the edges.
        ordered_ = std::isfinite(hi - lo);
        for (std::uint32_t j = 0; j < Coarse_Cells && ordered_; ++j)
            ordered_ = std::isfinite(edge_[j]) && edge_[j] <= edge_[j + 1];
        scale_ = ordered_ && hi > lo ? Coarse_Cells / (hi - lo) : 0;
    }
    // The cell Coarse_Levels down (its bits are the path there); lo <= v <= hi.
    std::uint32_t Cell(double v) const
    {
        if (!ordered_) return static_cast<std::uint32_t>(Walk(v, lo_, hi_, 0, 0, Coarse_Levels));
        const double e = (v - lo_) * scale_;
        // Clamped before the cast, since converting a double beyond the integer's range is
        // undefined. The two loops then correct the rounding of the estimate.
        std::uint32_t k = e <= 0 ? 0 : e >= Coarse_Cells - 1 ? Coarse_Cells - 1 : static_cast<std::uint32_t>(e);
        while (k > 0 && !(edge_[k] < v)) --k;
        while (k + 1 < Coarse_Cells && edge_[k + 1] < v) ++k;
        return k;
    }
    // The whole path down to Max_Depth, of a coordinate in the given cell.
    std::uint64_t Path(double v, std::uint32_t cell) const
    {
        // Starting from the cell's edges and number gives the same bits as walking from the top.
        // Each level takes one bit, so Max_Depth cannot exceed 64.
        return Walk(v, edge_[cell], edge_[cell + 1], cell, Coarse_Levels, TQTree::Max_Depth);
    }

private:
    static std::uint64_t Walk(double v, double lo, double hi, std::uint64_t code, int from, int to)
    {
        for (int d = from; d < to; ++d) {
            const double mid = (lo + hi) / 2;
            // The negation of the test in WhichQuad, so that both send a coordinate to the same
            // side.
            const bool upper = !(mid >= v);
            code = code << 1 | static_cast<std::uint64_t>(upper);
            if (upper)
                lo = mid;
            else
                hi = mid;
        }
        return code;
    }
    double lo_, hi_;
    std::vector<double> edge_;
    bool ordered_ = false;
    double scale_ = 0;
};

// Larger than any cell number, so it marks skipped points and also serves as the starting minimum
// of a range.
constexpr std::uint32_t Outside = ~std::uint32_t{0};

int Bit_Length(std::uint32_t v)
{
    int n = 0;
    while (v) {
        ++n;
        v >>= 1;
    }
    return n;
}

// [Part_Begin(k), Part_Begin(k + 1)): part k of n items cut into parts.
std::size_t Part_Begin(std::size_t n, int parts, int k)
{
    // Ten items in four parts begin at 0, 2, 5 and 7 and end at 10, so sizes differ by at most
    // one. The product is taken in 64 bits to avoid overflow.
    return static_cast<std::size_t>(static_cast<unsigned long long>(n) * static_cast<unsigned>(k) /
                                    static_cast<unsigned>(parts));
}

}  // namespace

// Works in passes: find each point's cell, spread the points over buckets of cells, sort and merge
// within each bucket, number the leaves by arrival, then fill the index. Within a pass the parts
// or buckets write to separate places, so none needs a lock, but each pass needs the one before it
// finished.
std::unique_ptr<TQTree> TQTree::Build(const TXYRect& ABounds, std::size_t Count, const double* X, const double* Y,
                                      const double* Z)
{
    if (Count >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("Too many points for one point tree: " + std::to_string(Count));
    auto tree = std::make_unique<TQTree>(ABounds);
    if (Count == 0) return tree;
    TShared& s = *tree->shared_;
    const TXYRect B = ABounds;
    const std::size_t n = Count;
    std::shared_ptr<TThread_Pool> pool = Get_Thread_Pool();
    // Small sets run as one part on the calling thread. Otherwise a part has at least 8192 points:
    // 100000 points on 8 workers give min(32, 12) = 12 parts.
    const int parts = n < 32768 ? 1 : static_cast<int>(std::min<std::size_t>(pool->Workers() * 4, n / 8192));
    const auto For_Parts = [&](int count, const std::function<void(int)>& body) {
        if (count == 1)
            body(0);
        else
            pool->For(0, count - 1, body);
    };
    const TAxis_Cells x_cells(B.xMin, B.xMax), y_cells(B.yMin, B.yMax);

    // Every point's cells, and their range.
    std::vector<std::uint32_t, TUninit_Allocator<std::uint32_t>> cx(n), cy(n);
    struct TRange {
        std::uint32_t x0 = Outside, x1 = 0, y0 = Outside, y1 = 0;
    };
    std::vector<TRange> ranges(static_cast<std::size_t>(parts));
    For_Parts(parts, [&](int k) {
        TRange r;
        for (std::size_t i = Part_Begin(n, parts, k), e = Part_Begin(n, parts, k + 1); i < e; ++i) {
            const double x = X[i], y = Y[i];
            // The same test as in AddPoint, negated so that NaN coordinates are dropped too. cy
            // stays unset for such a point, so cx has to be checked before cy is read.
            if (!(B.xMin <= x && x <= B.xMax && B.yMin <= y && y <= B.yMax)) {
                cx[i] = Outside;
                continue;
            }
            const std::uint32_t a = x_cells.Cell(x), b = y_cells.Cell(y);
            cx[i] = a;
            cy[i] = b;
            r.x0 = std::min(r.x0, a);
            r.x1 = std::max(r.x1, a);
            r.y0 = std::min(r.y0, b);
            r.y1 = std::max(r.y1, b);
        }
        ranges[static_cast<std::size_t>(k)] = r;
    });
    TRange all;
    for (const TRange& r : ranges) {
        all.x0 = std::min(all.x0, r.x0);
        all.x1 = std::max(all.x1, r.x1);
        all.y0 = std::min(all.y0, r.y0);
        all.y1 = std::max(all.y1, r.y1);
    }
    if (all.x0 == Outside) return tree;

    // Buckets of neighbouring cells, each filled in arrival order.
    const int bits = parts == 1 ? 0 : 5;
    // Taken from the range in use, so clustered points still spread out. With 5 bits, cells 1000
    // to 1999 span 999, which is 10 bits long, hence a shift of 5, and 999 >> 5 = 31 is the last
    // of 32 buckets on the axis.
    const int shift_x = std::max(0, Bit_Length(all.x1 - all.x0) - bits);
    const int shift_y = std::max(0, Bit_Length(all.y1 - all.y0) - bits);
    const std::size_t buckets = std::size_t{1} << (2 * bits);
    const auto Bucket_Of = [&](std::size_t i) {
        return static_cast<std::size_t>(((cx[i] - all.x0) >> shift_x) << bits | ((cy[i] - all.y0) >> shift_y));
    };
    std::vector<std::uint32_t> counts(static_cast<std::size_t>(parts) * buckets, 0);
    For_Parts(parts, [&](int k) {
        std::uint32_t* c = counts.data() + static_cast<std::size_t>(k) * buckets;
        for (std::size_t i = Part_Begin(n, parts, k), e = Part_Begin(n, parts, k + 1); i < e; ++i)
            if (cx[i] != Outside) ++c[Bucket_Of(i)];
    });
    std::vector<std::size_t> bucket_start(buckets + 1, 0);
    std::vector<std::uint32_t> offsets(counts.size());
    {
        std::size_t at = 0;
        // Buckets outside, parts inside: every part gets its own run in each bucket, and the runs
        // follow the parts. If bucket 0 has 3 points from part 0 and 2 from part 1, the runs start
        // at 0 and 3, and bucket 1 starts at 5.
        for (std::size_t b = 0; b < buckets; ++b) {
            bucket_start[b] = at;
            for (int k = 0; k < parts; ++k) {
                offsets[static_cast<std::size_t>(k) * buckets + b] = static_cast<std::uint32_t>(at);
                at += counts[static_cast<std::size_t>(k) * buckets + b];
            }
        }
        bucket_start[buckets] = at;
    }
    std::vector<std::uint32_t, TUninit_Allocator<std::uint32_t>> order(bucket_start[buckets]);
    For_Parts(parts, [&](int k) {
        std::uint32_t* o = offsets.data() + static_cast<std::size_t>(k) * buckets;
        for (std::size_t i = Part_Begin(n, parts, k), e = Part_Begin(n, parts, k + 1); i < e; ++i)
            if (cx[i] != Outside) order[o[Bucket_Of(i)]++] = static_cast<std::uint32_t>(i);
    });

    // Points of one cell share a leaf when their whole paths agree: the first of them gives the
    // location, the values are summed in arrival order. The leaves of a bucket come out in the
    // order of their cells, which keeps neighbours together. first[i]: the point is the first
    // of a leaf.
    std::vector<std::uint8_t> first(n, 0);
    struct TBucket_Leaf {
        std::uint32_t i;  // its first point
        double z;
    };
    std::vector<std::vector<TBucket_Leaf>> leaves_of(buckets);
    std::vector<std::vector<TMerged_Leaf>> merged_of(buckets);
    For_Parts(static_cast<int>(buckets), [&](int b) {
        const std::size_t b0 = bucket_start[static_cast<std::size_t>(b)];
        const std::size_t b1 = bucket_start[static_cast<std::size_t>(b) + 1];
        if (b0 == b1) return;
        std::vector<TBucket_Leaf>& leaves = leaves_of[static_cast<std::size_t>(b)];
        leaves.reserve(b1 - b0);
        // Cells, then arrival.
        std::vector<std::uint64_t> e(b1 - b0);
        for (std::size_t j = b0; j < b1; ++j) {
            const std::uint32_t i = order[j];
            // One integer orders by x cell, y cell and arrival. Cell numbers stay below 65536, so
            // each fits its 16 bits, and e >> 32 compares both cells at once.
            e[j - b0] = (static_cast<std::uint64_t>(cx[i]) << 48) | (static_cast<std::uint64_t>(cy[i]) << 32) | i;
        }
        std::sort(e.begin(), e.end());
        struct TDeep {
            std::uint64_t x, y;
            std::uint32_t i;
            // The index comes last, so the first of a group with equal paths is the earliest
            // arrival.
            bool operator<(const TDeep& o) const
            {
                return x < o.x || (x == o.x && (y < o.y || (y == o.y && i < o.i)));
            }
        };
        std::vector<TDeep> deep;
        for (std::size_t j = 0; j < e.size();) {
            std::size_t r = j + 1;
            while (r < e.size() && (e[r] >> 32) == (e[j] >> 32)) ++r;
            // A point alone in its cell is alone in its leaf, so its full path is not needed.
            if (r == j + 1) {
                const std::uint32_t i = static_cast<std::uint32_t>(e[j]);
                // Buckets run at the same time and their points are interleaved in first; a byte
                // per point keeps these writes apart, which a vector of bool would not.
                first[i] = 1;
                leaves.push_back(TBucket_Leaf{i, Z[i]});
                j = r;
                continue;
            }
            deep.clear();
            for (std::size_t t = j; t < r; ++t) {
                const std::uint32_t i = static_cast<std::uint32_t>(e[t]);
                deep.push_back(TDeep{x_cells.Path(X[i], cx[i]), y_cells.Path(Y[i], cy[i]), i});
            }
            std::sort(deep.begin(), deep.end());
            for (std::size_t g = 0; g < deep.size();) {
                std::size_t h = g + 1;
                while (h < deep.size() && deep[h].x == deep[g].x && deep[h].y == deep[g].y) ++h;
                const std::uint32_t i0 = deep[g].i;
                first[i0] = 1;
                if (h == g + 1) {
                    leaves.push_back(TBucket_Leaf{i0, Z[i0]});
                } else {
                    TMerged_Leaf leaf{i0, Z[i0], static_cast<std::int32_t>(h - g), false, TXY{}};
                    for (std::size_t t = g + 1; t < h; ++t) {
                        const std::uint32_t i = deep[t].i;
                        leaf.zsum += Z[i];
                        // One differing location is enough: every point of the leaf shares the
                        // path, and Make_Nodes needs just one of them to force the splits down to
                        // Max_Depth.
                        if (!leaf.deep && !(X[i] == X[i0] && Y[i] == Y[i0])) {
                            leaf.deep = true;
                            leaf.other = TXY{X[i], Y[i]};
                        }
                    }
                    leaves.push_back(TBucket_Leaf{i0, leaf.zsum / leaf.zcnt});
                    merged_of[static_cast<std::size_t>(b)].push_back(leaf);
                }
                g = h;
            }
            j = r;
        }
    });

    // Ordinals: the leaves in the order of their first points.
    std::vector<std::uint32_t, TUninit_Allocator<std::uint32_t>> ordinal_of(n);  // read only where written
    std::vector<std::uint32_t> leaves_before(static_cast<std::size_t>(parts) + 1, 0);
    For_Parts(parts, [&](int k) {
        std::uint32_t c = 0;
        for (std::size_t i = Part_Begin(n, parts, k), e = Part_Begin(n, parts, k + 1); i < e; ++i) c += first[i];
        // Stored one place ahead, so the running sum below turns counts into starts: 4, 2 and 5
        // leaves give 0, 4 and 6, with 11 in total.
        leaves_before[static_cast<std::size_t>(k) + 1] = c;
    });
    for (int k = 0; k < parts; ++k)
        leaves_before[static_cast<std::size_t>(k) + 1] += leaves_before[static_cast<std::size_t>(k)];
    For_Parts(parts, [&](int k) {
        std::uint32_t ord = leaves_before[static_cast<std::size_t>(k)];
        for (std::size_t i = Part_Begin(n, parts, k), e = Part_Begin(n, parts, k + 1); i < e; ++i)
            if (first[i]) ordinal_of[i] = ord++;
    });
    std::vector<std::size_t> leaf_start(buckets + 1, 0);
    for (std::size_t b = 0; b < buckets; ++b) leaf_start[b + 1] = leaf_start[b] + leaves_of[b].size();
    // Filled on the pool without being cleared first.
    const std::size_t leaf_count = leaf_start[buckets];
    const std::unique_ptr<TLeaf_Point[]> pts = std::make_unique_for_overwrite<TLeaf_Point[]>(leaf_count);
    For_Parts(static_cast<int>(buckets), [&](int b) {
        TLeaf_Point* out = pts.get() + leaf_start[static_cast<std::size_t>(b)];
        for (const TBucket_Leaf& l : leaves_of[static_cast<std::size_t>(b)])
            *out++ = TLeaf_Point{X[l.i], Y[l.i], l.z, ordinal_of[l.i]};
    });
    std::vector<TMerged_Leaf> merged;
    for (const auto& m : merged_of)
        for (TMerged_Leaf leaf : m) {
            leaf.ordinal = ordinal_of[leaf.ordinal];
            merged.push_back(leaf);
        }
    // Make_Nodes goes through this list once, in step with the ordinals.
    std::sort(merged.begin(), merged.end(),
              [](const TMerged_Leaf& a, const TMerged_Leaf& b) { return a.ordinal < b.ordinal; });
    s.merged = std::move(merged);
    s.next_ordinal = static_cast<std::int32_t>(leaf_count);
    // From here the index and merged are the only record of the leaves until Make_Nodes runs.
    s.nodes_valid = false;
    s.index.Build(pts.get(), leaf_count);
    s.generation.fetch_add(1, std::memory_order_relaxed);
    s.built.store(true, std::memory_order_release);
    return tree;
}

TQTree::~TQTree() = default;

const TQNode* TQTree::Root() const
{
    Make_Nodes();
    return shared_->root.get();
}

void TQTree::AddPoint(TXY XY, double AZ)
{
    // A point outside the bounds or with a NaN coordinate is dropped without notice.
    if (!(Bounds.xMin <= XY.x && XY.x <= Bounds.xMax && Bounds.yMin <= XY.y && XY.y <= Bounds.yMax)) return;
    // Has to come before the index is marked stale: the nodes of a built tree are made from the
    // index, and Index rebuilds from the nodes.
    Make_Nodes();
    TShared& s = *shared_;
    s.built.store(false, std::memory_order_release);
    if (!s.root) {
        s.root = std::make_unique<TQNode>(nullptr, Bounds, XY, AZ);
        s.root->Ordinal = s.next_ordinal++;
        return;
    }
    s.root->Insert(XY, AZ, s.next_ordinal);
}

const TQTree::TShared& TQTree::Index()
{
    TShared& s = *shared_;
    if (s.built.load(std::memory_order_acquire)) return s;
    std::lock_guard<std::mutex> lock(s.build_mutex);
    // Another thread may have built the index while this one waited. The lock already orders the
    // two, so relaxed is enough.
    if (s.built.load(std::memory_order_relaxed)) return s;
    std::vector<TLeaf_Point> pts;
    pts.reserve(static_cast<std::size_t>(s.next_ordinal));
    Collect_Leaves(s.root.get(), pts);
    s.index.Build(pts.data(), pts.size());
    s.generation.fetch_add(1, std::memory_order_relaxed);
    s.built.store(true, std::memory_order_release);
    return s;
}

void TQTree::Make_Nodes() const
{
    TShared& s = *shared_;
    std::lock_guard<std::mutex> lock(s.build_mutex);
    if (s.nodes_valid) return;
    // Leaves in ordinal order give the nodes of the points in arrival order: a node's shape
    // depends only on which locations lie below it, and no two leaves share a path.
    s.root.reset();
    const std::size_t count = s.index.Count();
    std::vector<std::uint32_t> by_ordinal(count);
    // The index keeps the leaves in its own order; this finds them by ordinal, which needs the
    // ordinals to be exactly 0 to count - 1.
    for (std::size_t i = 0; i < count; ++i) by_ordinal[s.index.Point(i).ordinal] = static_cast<std::uint32_t>(i);
    std::int32_t next = 0;
    std::size_t m = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const TLeaf_Point p = s.index.Point(by_ordinal[i]);
        double zsum = p.z;
        std::int32_t zcnt = 1;
        const TMerged_Leaf* merged = nullptr;
        if (m < s.merged.size() && s.merged[m].ordinal == i) {
            merged = &s.merged[m++];
            zsum = merged->zsum;
            zcnt = merged->zcnt;
        }
        if (!s.root) {
            s.root = std::make_unique<TQNode>(nullptr, Bounds, TXY{p.x, p.y}, p.z);
            // The constructor counted the mean as one value; the true sum and count let later
            // values at this location be averaged with all earlier ones.
            s.root->Zsum = zsum;
            s.root->ZCnt = zcnt;
            s.root->Ordinal = next++;
        } else {
            s.root->Insert(TXY{p.x, p.y}, zsum, zcnt, next);
        }
        // Another location of the leaf, without a value, makes the chain down to it.
        if (merged && merged->deep) s.root->Insert(merged->other, 0, 0, next);
    }
    s.merged.clear();
    s.merged.shrink_to_fit();
    s.nodes_valid = true;
}

// Working storage for searches, made on first use and reused. Since a search writes to it, each
// thread needs its own clone.
struct TQTree::TSearch_Cache {
    TNearest_Search nearest;
    std::vector<std::pair<std::uint32_t, double>> found;
};

int TQTree::FindPoints(int N, TXY AnXY, TXYNodeArray& Points)
{
    Points.clear();
    if (N < 1 || shared_->next_ordinal == 0) return 0;
    const TShared& s = Index();
    if (!cache_) cache_ = std::make_unique<TSearch_Cache>();
    return cache_->nearest.Find(s.index, s.generation.load(std::memory_order_relaxed), N, AnXY, Points);
}

int TQTree::FindValues(int N, TXY AnXY, std::vector<TNear_Value>& Values)
{
    Values.clear();
    if (N < 1 || shared_->next_ordinal == 0) return 0;
    const TShared& s = Index();
    if (!cache_) cache_ = std::make_unique<TSearch_Cache>();
    return cache_->nearest.Find_Values(s.index, s.generation.load(std::memory_order_relaxed), N, AnXY, Values);
}

bool TQTree::FindClosestPoint(TXY AnXY, TXYNode& ClosestPoint)
{
    TXYNodeArray one;
    one.reserve(1);
    // On an empty tree ClosestPoint is left as it was.
    if (FindPoints(1, AnXY, one) == 0) return false;
    ClosestPoint = one[0];
    return true;
}

int TQTree::RadiusFind(TXY AnXY, double MaxRadius, TXYNodeArray& Points)
{
    Points.clear();
    // Written so that a NaN radius is refused along with a negative one.
    if (shared_->next_ordinal == 0 || !(MaxRadius >= 0)) return 0;
    const TShared& s = Index();
    if (!cache_) cache_ = std::make_unique<TSearch_Cache>();
    std::vector<std::pair<std::uint32_t, double>>& found = cache_->found;
    found.clear();
    s.index.Within(AnXY.x, AnXY.y, MaxRadius, found);
    const std::uint32_t* const ordinal = s.index.Strips().Ordinal.data();
    // Positions in the index follow its storage order; sorting by ordinal returns the points in
    // order of arrival.
    std::sort(found.begin(), found.end(),
              [&](const auto& a, const auto& b) { return ordinal[a.first] < ordinal[b.first]; });
    Points.resize(found.size());
    for (std::size_t k = 0; k < found.size(); ++k) {
        const TLeaf_Point p = s.index.Point(found[k].first);
        Points[k] = TXYNode{TXY{p.x, p.y}, found[k].second, p.z};
    }
    return static_cast<int>(Points.size());
}

std::vector<std::string> TQTree::Print() const
{
    std::vector<std::string> lst;
    // Root would be null here, so the empty tree is answered first.
    if (shared_->next_ordinal == 0)
        lst.push_back("Empty");
    else
        Root()->Print(lst, "");
    return lst;
}
