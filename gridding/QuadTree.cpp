#include "gridding/QuadTree.h"

#include "core/Conversions.h"

#include <nanoflann.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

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
double Offer_Bound(double d)
{
    return std::nextafter(d * d * (1 + 1e-12), std::numeric_limits<double>::infinity());
}

// The N nearest, ordered by (Euclidean distance, ordinal).
class TNearest_Set {
public:
    TNearest_Set(int capacity, double* dist, std::uint32_t* idx) : capacity_(capacity), dist_(dist), idx_(idx) {}
    bool addPoint(double d2, std::uint32_t i)
    {
        const double d = std::sqrt(d2);
        int pos = count_;
        while (pos > 0 && (dist_[pos - 1] > d || (dist_[pos - 1] == d && idx_[pos - 1] > i))) --pos;
        if (pos >= capacity_) return true;
        if (count_ < capacity_) ++count_;
        for (int k = count_ - 1; k > pos; --k) {
            dist_[k] = dist_[k - 1];
            idx_[k] = idx_[k - 1];
        }
        dist_[pos] = d;
        idx_[pos] = i;
        if (count_ == capacity_) bound_ = Offer_Bound(dist_[capacity_ - 1]);
        return true;
    }
    double worstDist() const { return bound_; }
    bool full() const { return count_ == capacity_; }
    int Count() const { return count_; }

private:
    int capacity_;
    int count_ = 0;
    double* dist_;
    std::uint32_t* idx_;
    double bound_ = std::numeric_limits<double>::infinity();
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

void TQNode::Insert(TXY AnXY, double AZ, std::int32_t& Next_Ordinal)
{
    TQNode* node = this;
    for (;;) {
        if (node->Status == qLeaf) {
            // Same location, or a cell too small to tell the two apart: one point, mean value.
            if ((node->XY.x == AnXY.x && node->XY.y == AnXY.y) || node->Depth >= TQTree::Max_Depth) {
                node->Zsum += AZ;
                node->ZCnt += 1;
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
        child = std::make_unique<TQNode>(node, node->GetQuad(q), AnXY, AZ);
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

struct TQTree::TShared {
    std::unique_ptr<TQNode> root;
    std::int32_t next_ordinal = 0;
    // The k-d tree over the leaves, rebuilt after points were added.
    std::mutex build_mutex;
    std::atomic<bool> built{false};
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

TQTree::~TQTree() = default;

const TQNode* TQTree::Root() const { return shared_->root.get(); }

void TQTree::AddPoint(TXY XY, double AZ)
{
    if (!(Bounds.xMin <= XY.x && XY.x <= Bounds.xMax && Bounds.yMin <= XY.y && XY.y <= Bounds.yMax)) return;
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
    if (!s.cloud.pts.empty()) {
        s.kd = std::make_unique<TLeaf_Tree>(2, s.cloud, nanoflann::KDTreeSingleIndexAdaptorParams(16));
    }
    s.built.store(true, std::memory_order_release);
    return s;
}

int TQTree::FindPoints(int N, TXY AnXY, TXYNodeArray& Points)
{
    Points.clear();
    if (N < 1 || !shared_->root) return 0;
    const TShared& s = Index();
    if (!s.kd) return 0;
    const int cap = std::min<long long>(N, static_cast<long long>(s.cloud.pts.size()));
    // Small requests stay on the stack.
    double dist_small[128];
    std::uint32_t idx_small[128];
    std::vector<double> dist_big;
    std::vector<std::uint32_t> idx_big;
    double* dist = dist_small;
    std::uint32_t* idx = idx_small;
    if (cap > 128) {
        dist_big.resize(static_cast<std::size_t>(cap));
        idx_big.resize(static_cast<std::size_t>(cap));
        dist = dist_big.data();
        idx = idx_big.data();
    }
    TNearest_Set set(cap, dist, idx);
    const double q[2] = {AnXY.x, AnXY.y};
    s.kd->findNeighbors(set, q, nanoflann::SearchParams(32, 0, false));
    const int n = set.Count();
    Points.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const TLeaf_Point& p = s.cloud.pts[idx[k]];
        Points[static_cast<std::size_t>(k)] = TXYNode{TXY{p.x, p.y}, dist[k], p.z};
    }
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
    if (!shared_->root || !(MaxRadius >= 0)) return 0;
    const TShared& s = Index();
    if (!s.kd) return 0;
    std::vector<std::pair<std::uint32_t, double>> found;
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
    if (!shared_->root)
        lst.push_back("Empty");
    else
        shared_->root->Print(lst, "");
    return lst;
}
