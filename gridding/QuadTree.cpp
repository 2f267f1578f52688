#include "gridding/QuadTree.h"

#include "core/Conversions.h"
#include "core/VN_MultiThread.h"

#include <nanoflann.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>

namespace {

struct TLeaf_Point {
    double x, y, z;
};

// The leaves in arrival order: the k-d tree's index of a point is its arrival ordinal.
struct TLeaf_Cloud {
    std::vector<TLeaf_Point> pts;
    std::size_t kdtree_get_point_count() const { return pts.size(); }
    double kdtree_get_pt(std::uint32_t i, std::size_t dim) const { return dim == 0 ? pts[i].x : pts[i].y; }
    template <class BBOX>
    bool kdtree_get_bbox(BBOX&) const
    {
        return false;
    }
};

using TLeaf_Tree =
    nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, TLeaf_Cloud>, TLeaf_Cloud, 2, std::uint32_t>;

// The squared-distance bound under which the k-d tree offers a point: a hair above d^2, so that
// every point whose Euclidean distance equals d is still offered (ties are decided here).
double Offer_Bound(double d) { return d * d * (1 + 2e-12) + 1e-300; }

// The N nearest by (squared distance, ordinal), kept sorted by insertion: a new point goes
// behind the held ones that are not farther.
class TNearest_Set {
public:
    struct TEntry {
        double d2;
        std::uint32_t idx;
    };
    // bound: a squared distance known to hold the capacity's nearest points (infinity when
    // none is known).
    TNearest_Set(int capacity, TEntry* list, double bound) : capacity_(capacity), list_(list), bound_(bound) {}
    bool addPoint(double d2, std::uint32_t i)
    {
        int pos = count_;
        while (pos > 0 && (list_[pos - 1].d2 > d2 || (list_[pos - 1].d2 == d2 && list_[pos - 1].idx > i))) --pos;
        if (pos >= capacity_) return true;
        if (count_ < capacity_) ++count_;
        for (int k = count_ - 1; k > pos; --k) list_[k] = list_[k - 1];
        list_[pos] = TEntry{d2, i};
        // Offered while not farther than the last held, so that ties are decided here.
        if (count_ == capacity_)
            bound_ = std::nextafter(list_[capacity_ - 1].d2, std::numeric_limits<double>::infinity());
        return true;
    }
    double worstDist() const { return bound_; }
    bool full() const { return count_ == capacity_; }
    int Count() const { return count_; }

private:
    int capacity_;
    int count_ = 0;
    TEntry* list_;
    double bound_;
};

// Every point within the radius (inclusive), unordered.
class TWithin_Set {
public:
    TWithin_Set(double radius, std::vector<std::pair<std::uint32_t, double>>& out)
        : radius_(radius), bound_(Offer_Bound(radius)), out_(out)
    {
    }
    bool addPoint(double d2, std::uint32_t i)
    {
        const double d = std::sqrt(d2);
        if (d <= radius_) out_.emplace_back(i, d);
        return true;
    }
    double worstDist() const { return bound_; }
    bool full() const { return true; }

private:
    double radius_;
    double bound_;
    std::vector<std::pair<std::uint32_t, double>>& out_;
};

void Collect_Leaves(const TQNode* node, std::vector<TLeaf_Point>& pts)
{
    if (!node) return;
    if (node->Status == qLeaf) {
        pts[static_cast<std::size_t>(node->Ordinal)] = TLeaf_Point{node->XY.x, node->XY.y, node->Z};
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
        for (auto* c : {&n->NW, &n->NE, &n->SE, &n->SW})
            if (*c) pending.push_back(std::move(*c));
    }
}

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
    // The k-d tree over the leaves, rebuilt after points were added.
    std::mutex build_mutex;
    std::atomic<bool> built{false};
    std::atomic<std::uint64_t> generation{0};
    TLeaf_Cloud cloud;
    std::unique_ptr<TLeaf_Tree> kd;
};

TQTree::TQTree(const TXYRect& ABounds) : Cloned(false), Bounds(ABounds), shared_(std::make_shared<TShared>()) {}

TQTree::TQTree(const TXYRect& ABounds, std::shared_ptr<TShared> shared)
    : Cloned(true), Bounds(ABounds), shared_(std::move(shared))
{
}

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

class TAxis_Cells {
public:
    TAxis_Cells(double lo, double hi) : lo_(lo), hi_(hi), edge_(Coarse_Cells + 1)
    {
        edge_[0] = lo;
        edge_[Coarse_Cells] = hi;
        for (std::uint32_t step = Coarse_Cells; step > 1; step /= 2)
            for (std::uint32_t a = 0; a < Coarse_Cells; a += step)
                edge_[a + step / 2] = (edge_[a] + edge_[a + step]) / 2;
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
        std::uint32_t k = e <= 0 ? 0 : e >= Coarse_Cells - 1 ? Coarse_Cells - 1 : static_cast<std::uint32_t>(e);
        while (k > 0 && !(edge_[k] < v)) --k;
        while (k + 1 < Coarse_Cells && edge_[k + 1] < v) ++k;
        return k;
    }
    // The whole path down to Max_Depth, of a coordinate in the given cell.
    std::uint64_t Path(double v, std::uint32_t cell) const
    {
        return Walk(v, edge_[cell], edge_[cell + 1], cell, Coarse_Levels, TQTree::Max_Depth);
    }

private:
    static std::uint64_t Walk(double v, double lo, double hi, std::uint64_t code, int from, int to)
    {
        for (int d = from; d < to; ++d) {
            const double mid = (lo + hi) / 2;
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
    return static_cast<std::size_t>(static_cast<unsigned long long>(n) * static_cast<unsigned>(k) /
                                    static_cast<unsigned>(parts));
}

}  // namespace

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
    const int parts = n < 32768 ? 1 : static_cast<int>(std::min<std::size_t>(pool->Workers() * 4, n / 8192));
    const auto For_Parts = [&](int count, const std::function<void(int)>& body) {
        if (count == 1)
            body(0);
        else
            pool->For(0, count - 1, body);
    };
    const TAxis_Cells x_cells(B.xMin, B.xMax), y_cells(B.yMin, B.yMax);

    // Every point's cells, and their range.
    std::vector<std::uint32_t> cx(n), cy(n);
    struct TRange {
        std::uint32_t x0 = Outside, x1 = 0, y0 = Outside, y1 = 0;
    };
    std::vector<TRange> ranges(static_cast<std::size_t>(parts));
    For_Parts(parts, [&](int k) {
        TRange r;
        for (std::size_t i = Part_Begin(n, parts, k), e = Part_Begin(n, parts, k + 1); i < e; ++i) {
            const double x = X[i], y = Y[i];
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
        for (std::size_t b = 0; b < buckets; ++b) {
            bucket_start[b] = at;
            for (int k = 0; k < parts; ++k) {
                offsets[static_cast<std::size_t>(k) * buckets + b] = static_cast<std::uint32_t>(at);
                at += counts[static_cast<std::size_t>(k) * buckets + b];
            }
        }
        bucket_start[buckets] = at;
    }
    std::vector<std::uint32_t> order(bucket_start[buckets]);
    For_Parts(parts, [&](int k) {
        std::uint32_t* o = offsets.data() + static_cast<std::size_t>(k) * buckets;
        for (std::size_t i = Part_Begin(n, parts, k), e = Part_Begin(n, parts, k + 1); i < e; ++i)
            if (cx[i] != Outside) order[o[Bucket_Of(i)]++] = static_cast<std::uint32_t>(i);
    });

    // Points of one cell share a leaf when their whole paths agree: the first of them gives the
    // location, the values are summed in arrival order. first[i]: 1 for the first point of a
    // leaf of one value, 2 of a leaf of several.
    std::vector<std::uint8_t> first(n, 0);
    std::vector<std::vector<TMerged_Leaf>> merged_of(buckets);
    For_Parts(static_cast<int>(buckets), [&](int b) {
        const std::size_t b0 = bucket_start[static_cast<std::size_t>(b)];
        const std::size_t b1 = bucket_start[static_cast<std::size_t>(b) + 1];
        if (b0 == b1) return;
        // Cells, then arrival.
        std::vector<std::uint64_t> e(b1 - b0);
        for (std::size_t j = b0; j < b1; ++j) {
            const std::uint32_t i = order[j];
            e[j - b0] = (static_cast<std::uint64_t>(cx[i]) << 48) | (static_cast<std::uint64_t>(cy[i]) << 32) | i;
        }
        std::sort(e.begin(), e.end());
        struct TDeep {
            std::uint64_t x, y;
            std::uint32_t i;
            bool operator<(const TDeep& o) const
            {
                return x < o.x || (x == o.x && (y < o.y || (y == o.y && i < o.i)));
            }
        };
        std::vector<TDeep> deep;
        for (std::size_t j = 0; j < e.size();) {
            std::size_t r = j + 1;
            while (r < e.size() && (e[r] >> 32) == (e[j] >> 32)) ++r;
            if (r == j + 1) {
                first[static_cast<std::uint32_t>(e[j])] = 1;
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
                if (h == g + 1) {
                    first[deep[g].i] = 1;
                } else {
                    const std::uint32_t i0 = deep[g].i;
                    TMerged_Leaf leaf{i0, Z[i0], static_cast<std::int32_t>(h - g)};
                    for (std::size_t t = g + 1; t < h; ++t) {
                        const std::uint32_t i = deep[t].i;
                        leaf.zsum += Z[i];
                        if (!leaf.deep && !(X[i] == X[i0] && Y[i] == Y[i0])) {
                            leaf.deep = true;
                            leaf.other = TXY{X[i], Y[i]};
                        }
                    }
                    first[i0] = 2;
                    merged_of[static_cast<std::size_t>(b)].push_back(leaf);
                }
                g = h;
            }
            j = r;
        }
    });
    // Their ordinal field holds the first point until the ordinals are known.
    std::vector<TMerged_Leaf> merged;
    for (const auto& m : merged_of) merged.insert(merged.end(), m.begin(), m.end());
    merged_of.clear();
    std::sort(merged.begin(), merged.end(),
              [](const TMerged_Leaf& a, const TMerged_Leaf& b) { return a.ordinal < b.ordinal; });
    std::vector<std::uint32_t> merged_first(merged.size());
    for (std::size_t m = 0; m < merged.size(); ++m) merged_first[m] = merged[m].ordinal;

    // Ordinals: the leaves in the order of their first points.
    std::vector<std::uint32_t> leaves_before(static_cast<std::size_t>(parts) + 1, 0);
    For_Parts(parts, [&](int k) {
        std::uint32_t c = 0;
        for (std::size_t i = Part_Begin(n, parts, k), e = Part_Begin(n, parts, k + 1); i < e; ++i) c += first[i] != 0;
        leaves_before[static_cast<std::size_t>(k) + 1] = c;
    });
    for (int k = 0; k < parts; ++k)
        leaves_before[static_cast<std::size_t>(k) + 1] += leaves_before[static_cast<std::size_t>(k)];
    s.cloud.pts.resize(leaves_before[static_cast<std::size_t>(parts)]);
    For_Parts(parts, [&](int k) {
        std::uint32_t ord = leaves_before[static_cast<std::size_t>(k)];
        for (std::size_t i = Part_Begin(n, parts, k), e = Part_Begin(n, parts, k + 1); i < e; ++i) {
            if (first[i] == 0) continue;
            double z = Z[i];
            if (first[i] == 2) {
                const std::size_t m = static_cast<std::size_t>(
                    std::lower_bound(merged_first.begin(), merged_first.end(), static_cast<std::uint32_t>(i)) -
                    merged_first.begin());
                z = merged[m].zsum / merged[m].zcnt;
                merged[m].ordinal = ord;  // the order stays the same
            }
            s.cloud.pts[ord++] = TLeaf_Point{X[i], Y[i], z};
        }
    });
    s.merged = std::move(merged);
    s.next_ordinal = static_cast<std::int32_t>(s.cloud.pts.size());
    s.nodes_valid = false;
    Build_Kd_Tree(s);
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
    if (!(Bounds.xMin <= XY.x && XY.x <= Bounds.xMax && Bounds.yMin <= XY.y && XY.y <= Bounds.yMax)) return;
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
    if (s.built.load(std::memory_order_relaxed)) return s;
    s.kd.reset();
    s.cloud.pts.assign(static_cast<std::size_t>(s.next_ordinal), TLeaf_Point{0, 0, 0});
    Collect_Leaves(s.root.get(), s.cloud.pts);
    Build_Kd_Tree(s);
    return s;
}

void TQTree::Build_Kd_Tree(TShared& s)
{
    s.kd.reset();
    if (!s.cloud.pts.empty())
        s.kd = std::make_unique<TLeaf_Tree>(2, s.cloud, nanoflann::KDTreeSingleIndexAdaptorParams(16));
    s.generation.fetch_add(1, std::memory_order_relaxed);
    s.built.store(true, std::memory_order_release);
}

void TQTree::Make_Nodes() const
{
    TShared& s = *shared_;
    std::lock_guard<std::mutex> lock(s.build_mutex);
    if (s.nodes_valid) return;
    // Leaves in ordinal order give the nodes of the points in arrival order: a node's shape
    // depends only on which locations lie below it, and no two leaves share a path.
    s.root.reset();
    std::int32_t next = 0;
    std::size_t m = 0;
    for (std::size_t i = 0; i < s.cloud.pts.size(); ++i) {
        const TLeaf_Point& p = s.cloud.pts[i];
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

// Searches of grid nodes come in rows. The N nearest points of a node lie within the N-th
// distance of the previous node plus the step between them (bound b). A pool of the points
// within R of a centre placed a few steps ahead then holds, for every node q with
// |q - centre| + b <= R, all points within b of q: the N nearest of the pool are the N
// nearest of the tree. The pool is refilled by one radius search when a node leaves it.
struct TQTree::TSearch_Cache {
    bool valid = false;  // the fields below describe the last search
    int n = 0;
    std::uint64_t generation = 0;
    TXY at;
    double far = 0;  // its N-th distance
    // The pool.
    bool pool_valid = false;
    TXY centre;
    double R = 0;
    std::vector<double> px, py;
    std::vector<std::uint32_t> pidx;
    // Work areas.
    std::vector<std::pair<std::uint32_t, double>> found, found_in_radius;
    std::vector<TNearest_Set::TEntry> cand;
    struct TKey {
        std::uint64_t bits;  // of d2
        std::uint32_t idx;
        std::uint32_t pos;  // in the pool
        bool operator<(const TKey& o) const { return bits < o.bits || (bits == o.bits && idx < o.idx); }
    };
    std::vector<TKey> keys;
    // The pool in the order of the last search's distances (those it kept first), so that the
    // next search, a step away, meets its candidates almost sorted.
    std::vector<std::uint32_t> order, rest;
    bool ordered = false;
};

namespace {

constexpr double Slack = 1e-9;
constexpr int Pool_Lookahead = 8;

}  // namespace

int TQTree::FindPoints(int N, TXY AnXY, TXYNodeArray& Points)
{
    Points.clear();
    if (N < 1 || shared_->next_ordinal == 0) return 0;
    const TShared& s = Index();
    if (!s.kd) return 0;
    const int cap = static_cast<int>(std::min<long long>(N, static_cast<long long>(s.cloud.pts.size())));
    if (!cache_) cache_ = std::make_unique<TSearch_Cache>();
    TSearch_Cache& c = *cache_;
    const std::uint64_t gen = s.generation.load(std::memory_order_relaxed);
    if (c.generation != gen || c.n != cap) {
        c.valid = c.pool_valid = false;
        c.generation = gen;
        c.n = cap;
    }
    std::vector<TNearest_Set::TEntry>& cand = c.cand;
    int n = 0;
    const double step = c.valid ? TXY_Distance(c.at, AnXY) : 0;
    // A jump (a new row) gives a poor bound: such a node is searched in the whole tree.
    if (c.valid && step <= c.far && std::isfinite(step)) {
        const double b = (c.far + step) * (1 + Slack);
        const double k = step > 0 ? std::min<double>(Pool_Lookahead, b / step) : 0;
        const double wanted = (k * step + b * 1.2) * (1 + Slack);
        if (!c.pool_valid || (TXY_Distance(c.centre, AnXY) + b) * (1 + Slack) > c.R || c.R > 2 * wanted) {
            // Centre the pool a few steps ahead along the way the searches move.
            c.centre = TXY{AnXY.x + (AnXY.x - c.at.x) * k, AnXY.y + (AnXY.y - c.at.y) * k};
            c.R = wanted;
            c.found.clear();
            TWithin_Set within(c.R, c.found);
            const double q[2] = {c.centre.x, c.centre.y};
            s.kd->findNeighbors(within, q, nanoflann::SearchParams(32, 0, false));
            c.px.resize(c.found.size());
            c.py.resize(c.found.size());
            c.pidx.resize(c.found.size());
            for (std::size_t i = 0; i < c.found.size(); ++i) {
                const TLeaf_Point& p = s.cloud.pts[c.found[i].first];
                c.px[i] = p.x;
                c.py[i] = p.y;
                c.pidx[i] = c.found[i].first;
            }
            c.order.resize(c.found.size());
            for (std::size_t i = 0; i < c.order.size(); ++i) c.order[i] = static_cast<std::uint32_t>(i);
            c.ordered = false;
            c.pool_valid = true;
        }
        if ((TXY_Distance(c.centre, AnXY) + b) * (1 + Slack) <= c.R) {
            // Non-negative doubles order as their bit patterns: integer keys sort faster.
            const double b2 = b * b;
            std::vector<TSearch_Cache::TKey>& keys = c.keys;
            const std::size_t m = c.order.size();
            keys.resize(m);
            c.rest.resize(m);
            std::size_t kept = 0, left = 0;
            for (std::size_t i = 0; i < m; ++i) {
                const std::uint32_t pos = c.order[i];
                const double dx = c.px[pos] - AnXY.x, dy = c.py[pos] - AnXY.y;
                const double d2 = dx * dx + dy * dy;
                std::uint64_t bits;
                std::memcpy(&bits, &d2, 8);
                const bool in = d2 <= b2;
                keys[kept] = TSearch_Cache::TKey{bits, c.pidx[pos], pos};
                c.rest[left] = pos;
                kept += in ? 1 : 0;
                left += in ? 0 : 1;
            }
            keys.resize(kept);
            if (keys.size() >= static_cast<std::size_t>(cap)) {
                if (c.ordered) {
                    // Nearly sorted already: insertion sort.
                    for (std::size_t i = 1; i < keys.size(); ++i) {
                        const TSearch_Cache::TKey k = keys[i];
                        std::size_t j = i;
                        while (j > 0 && k < keys[j - 1]) {
                            keys[j] = keys[j - 1];
                            --j;
                        }
                        keys[j] = k;
                    }
                } else {
                    std::sort(keys.begin(), keys.end());
                }
                for (std::size_t i = 0; i < kept; ++i) c.order[i] = keys[i].pos;
                std::copy(c.rest.begin(), c.rest.begin() + static_cast<std::ptrdiff_t>(left),
                          c.order.begin() + static_cast<std::ptrdiff_t>(kept));
                c.ordered = true;
                cand.resize(static_cast<std::size_t>(cap));
                for (int i = 0; i < cap; ++i) {
                    const TSearch_Cache::TKey& key = keys[static_cast<std::size_t>(i)];
                    std::memcpy(&cand[static_cast<std::size_t>(i)].d2, &key.bits, 8);
                    cand[static_cast<std::size_t>(i)].idx = key.idx;
                }
                n = cap;
            }
        }
    }
    if (n == 0) {
        // A search of the whole tree.
        cand.resize(static_cast<std::size_t>(cap));
        TNearest_Set set(cap, cand.data(), std::numeric_limits<double>::infinity());
        const double q[2] = {AnXY.x, AnXY.y};
        s.kd->findNeighbors(set, q, nanoflann::SearchParams(32, 0, false));
        n = set.Count();
        c.pool_valid = false;
    }
    Points.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const TLeaf_Point& p = s.cloud.pts[cand[static_cast<std::size_t>(k)].idx];
        Points[static_cast<std::size_t>(k)] = TXYNode{TXY{p.x, p.y}, std::sqrt(cand[static_cast<std::size_t>(k)].d2), p.z};
    }
    c.valid = n == cap && n > 0;
    c.at = AnXY;
    if (c.valid) c.far = Points[static_cast<std::size_t>(n - 1)].Distance;
    return n;
}

bool TQTree::FindClosestPoint(TXY AnXY, TXYNode& ClosestPoint)
{
    TXYNodeArray one;
    one.reserve(1);
    if (FindPoints(1, AnXY, one) == 0) return false;
    ClosestPoint = one[0];
    return true;
}

int TQTree::RadiusFind(TXY AnXY, double MaxRadius, TXYNodeArray& Points)
{
    Points.clear();
    if (shared_->next_ordinal == 0 || !(MaxRadius >= 0)) return 0;
    const TShared& s = Index();
    if (!s.kd) return 0;
    if (!cache_) cache_ = std::make_unique<TSearch_Cache>();
    std::vector<std::pair<std::uint32_t, double>>& found = cache_->found_in_radius;
    found.clear();
    TWithin_Set set(MaxRadius, found);
    const double q[2] = {AnXY.x, AnXY.y};
    s.kd->findNeighbors(set, q, nanoflann::SearchParams(32, 0, false));
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Points.resize(found.size());
    for (std::size_t k = 0; k < found.size(); ++k) {
        const TLeaf_Point& p = s.cloud.pts[found[k].first];
        Points[k] = TXYNode{TXY{p.x, p.y}, found[k].second, p.z};
    }
    return static_cast<int>(Points.size());
}

std::vector<std::string> TQTree::Print() const
{
    std::vector<std::string> lst;
    if (shared_->next_ordinal == 0)
        lst.push_back("Empty");
    else
        Root()->Print(lst, "");
    return lst;
}
