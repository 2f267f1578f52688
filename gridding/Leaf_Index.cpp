#include "gridding/Leaf_Index.h"

#include "core/VN_MultiThread.h"
#include "gridding/Neighbour_Queues.h"

#include <nanoflann.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// One part's points as nanoflann reads them.
struct TPart_Cloud {
    const TLeaf_Point* pts = nullptr;
    std::size_t count = 0;
    std::size_t kdtree_get_point_count() const { return count; }
    double kdtree_get_pt(std::uint32_t i, std::size_t dim) const { return dim == 0 ? pts[i].x : pts[i].y; }
    template <class BBOX>
    bool kdtree_get_bbox(BBOX&) const
    {
        return false;
    }
};

using TPart_Tree =
    nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, TPart_Cloud>, TPart_Cloud, 2, std::uint32_t>;

// The squared-distance bound under which the k-d tree offers a point: a hair above d^2, so that
// every point whose Euclidean distance equals d is still offered (ties are decided here).
double Offer_Bound(double d) { return d * d * (1 + 2e-12) + 1e-300; }

// The squared distance as the k-d tree measures it: (x - px)^2 first, then (y - py)^2.
inline double Dist2(double x, double y, double px, double py)
{
    const double dx = x - px, dy = y - py;
    return dx * dx + dy * dy;
}

// The N nearest by (squared distance, ordinal), kept sorted by insertion.
class TNearest_Set {
public:
    TNearest_Set(int capacity, TNearest_Entry* list, const TLeaf_Point* pts)
        : capacity_(capacity), list_(list), pts_(pts)
    {
    }
    void Offer(double d2, std::uint32_t pos)
    {
        const std::uint32_t ord = pts_[pos].ordinal;
        int at = count_;
        while (at > 0 && (list_[at - 1].d2 > d2 || (list_[at - 1].d2 == d2 && pts_[list_[at - 1].pos].ordinal > ord)))
            --at;
        if (at >= capacity_) return;
        if (count_ < capacity_) ++count_;
        for (int k = count_ - 1; k > at; --k) list_[k] = list_[k - 1];
        list_[at] = TNearest_Entry{d2, pos};
        // Offered while not farther than the last held, so that ties are decided here.
        if (count_ == capacity_)
            bound_ = std::nextafter(list_[capacity_ - 1].d2, std::numeric_limits<double>::infinity());
    }
    double Bound() const { return bound_; }
    int Count() const { return count_; }

private:
    int capacity_;
    int count_ = 0;
    TNearest_Entry* list_;
    const TLeaf_Point* pts_;
    double bound_ = std::numeric_limits<double>::infinity();
};

// Every point within the radius (inclusive).
class TWithin_Set {
public:
    TWithin_Set(double radius, std::vector<std::pair<std::uint32_t, double>>& out)
        : radius_(radius), bound_(Offer_Bound(radius)), out_(out)
    {
    }
    void Offer(double d2, std::uint32_t pos)
    {
        const double d = std::sqrt(d2);
        if (d <= radius_) out_.emplace_back(pos, d);
    }
    double Bound() const { return bound_; }

private:
    double radius_;
    double bound_;
    std::vector<std::pair<std::uint32_t, double>>& out_;
};

// Every point within the radius, by squared distances (a hair more than the radius may come
// along): the candidates of a pool.
class TPool_Set {
public:
    TPool_Set(double radius, std::vector<std::uint32_t>& out) : bound_(Offer_Bound(radius)), out_(out) {}
    void Offer(double, std::uint32_t pos) { out_.push_back(pos); }
    double Bound() const { return bound_; }

private:
    double bound_;
    std::vector<std::uint32_t>& out_;
};

// A set as nanoflann sees it inside one part, whose indices start at `begin`.
template <class Set>
struct TPart_View {
    Set& set;
    std::uint32_t begin;
    bool addPoint(double d2, std::uint32_t i)
    {
        set.Offer(d2, begin + i);
        return true;
    }
    double worstDist() const { return set.Bound(); }
    bool full() const { return true; }
};

constexpr std::size_t Part_Size = 32768;

}  // namespace

struct TLeaf_Index::TPart {
    TPart_Cloud cloud;
    std::uint32_t begin = 0;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;  // bounding box
    std::unique_ptr<TPart_Tree> kd;
    // Squared distance from (x, y) to the box; never more than that of a point inside.
    double Box_Dist2(double x, double y) const
    {
        const double dx = x < x0 ? x0 - x : x > x1 ? x - x1 : 0;
        const double dy = y < y0 ? y0 - y : y > y1 ? y - y1 : 0;
        return dx * dx + dy * dy;
    }
};

TLeaf_Index::TLeaf_Index() = default;
TLeaf_Index::~TLeaf_Index() = default;

void TLeaf_Index::Build(std::vector<TLeaf_Point> pts)
{
    parts_.clear();
    pts_ = std::move(pts);
    const std::size_t n = pts_.size();
    if (n == 0) return;
    std::shared_ptr<TThread_Pool> pool = Get_Thread_Pool();
    const std::size_t count = std::clamp<std::size_t>(n / Part_Size, 1, static_cast<std::size_t>(pool->Workers()));
    for (std::size_t k = 0; k < count; ++k) {
        auto part = std::make_unique<TPart>();
        const std::size_t b = n * k / count, e = n * (k + 1) / count;
        part->begin = static_cast<std::uint32_t>(b);
        part->cloud = TPart_Cloud{pts_.data() + b, e - b};
        parts_.push_back(std::move(part));
    }
    const auto build = [&](int k) {
        TPart& p = *parts_[static_cast<std::size_t>(k)];
        p.x0 = p.y0 = std::numeric_limits<double>::infinity();
        p.x1 = p.y1 = -std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < p.cloud.count; ++i) {
            const TLeaf_Point& q = p.cloud.pts[i];
            p.x0 = std::min(p.x0, q.x);
            p.x1 = std::max(p.x1, q.x);
            p.y0 = std::min(p.y0, q.y);
            p.y1 = std::max(p.y1, q.y);
        }
        p.kd = std::make_unique<TPart_Tree>(2, p.cloud, nanoflann::KDTreeSingleIndexAdaptorParams(16));
    };
    if (count == 1)
        build(0);
    else
        pool->For(0, static_cast<int>(count) - 1, build);
}

int TLeaf_Index::Nearest(double x, double y, int n, TNearest_Entry* out) const
{
    if (n < 1 || pts_.empty()) return 0;
    n = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(n), pts_.size()));
    TNearest_Set set(n, out, pts_.data());
    const double q[2] = {x, y};
    const nanoflann::SearchParams params(32, 0, false);
    if (parts_.size() == 1) {
        TPart_View<TNearest_Set> view{set, 0};
        parts_[0]->kd->findNeighbors(view, q, params);
        return set.Count();
    }
    // Nearest parts first, so that the bound shrinks early.
    std::pair<double, std::uint32_t> order[64];
    std::vector<std::pair<double, std::uint32_t>> more;
    std::pair<double, std::uint32_t>* o = order;
    if (parts_.size() > 64) {
        more.resize(parts_.size());
        o = more.data();
    }
    for (std::size_t k = 0; k < parts_.size(); ++k)
        o[k] = {parts_[k]->Box_Dist2(x, y), static_cast<std::uint32_t>(k)};
    std::sort(o, o + parts_.size());
    for (std::size_t k = 0; k < parts_.size(); ++k) {
        if (!(o[k].first < set.Bound())) break;
        const TPart& p = *parts_[o[k].second];
        TPart_View<TNearest_Set> view{set, p.begin};
        p.kd->findNeighbors(view, q, params);
    }
    return set.Count();
}

template <class Set>
void TLeaf_Index::Search_Within(double x, double y, Set& set) const
{
    const double q[2] = {x, y};
    const nanoflann::SearchParams params(32, 0, false);
    for (const auto& part : parts_) {
        if (!(part->Box_Dist2(x, y) < set.Bound())) continue;
        TPart_View<Set> view{set, part->begin};
        part->kd->findNeighbors(view, q, params);
    }
}

void TLeaf_Index::Within(double x, double y, double r, std::vector<std::pair<std::uint32_t, double>>& out) const
{
    TWithin_Set set(r, out);
    Search_Within(x, y, set);
}

void TLeaf_Index::Around(double x, double y, double r, std::vector<std::uint32_t>& out) const
{
    TPool_Set set(r, out);
    Search_Within(x, y, set);
}

// ---- searches along rows

// Searches of grid nodes come in rows. The N nearest points of a node lie within the N-th
// distance of the previous node plus the step between them (bound b). A pool of the points
// within R of a centre placed a few steps ahead then holds, for every node q with
// |q - centre| + b <= R, all points within b of q: the N nearest of the pool are the N
// nearest of the index. The pool is refilled by one radius search when a node leaves it.
struct TNearest_Search::TState {
    bool valid = false;  // the fields below describe the last search
    int n = 0;
    std::uint64_t generation = 0;
    TXY at;
    double far = 0;  // its N-th distance
    // The pool, with what the results need of each point.
    bool pool_valid = false;
    TXY centre;
    double R = 0;
    std::vector<double> px, py, pz;
    std::vector<std::uint32_t> pord;
    std::vector<std::uint32_t> found;
    struct TKey {
        std::uint64_t bits;  // of d2: non-negative doubles order as their bit patterns
        std::uint32_t ord;
        std::uint32_t pos;  // in the pool
        bool operator<(const TKey& o) const { return bits < o.bits || (bits == o.bits && ord < o.ord); }
    };
    std::vector<TKey> keys, sorted;
    std::vector<std::uint8_t> slice;
    // The pool in the order of the last search's distances (those it kept first), so that the
    // next search, a step away, meets its candidates almost sorted.
    std::vector<std::uint32_t> order, rest;
    bool ordered = false;
    std::vector<TNearest_Entry> cand;
};

namespace {

constexpr double Slack = 1e-9;
constexpr double Pool_Lookahead = 4;
constexpr double Pool_Margin = 1.1;
constexpr int Slices = 128;

}  // namespace

TNearest_Search::TNearest_Search() : s_(std::make_unique<TState>()) {}
TNearest_Search::~TNearest_Search() = default;

int TNearest_Search::Find(const TLeaf_Index& index, std::uint64_t generation, int N, TXY AnXY,
                          std::vector<TXYNode>& Points)
{
    Points.clear();
    const std::vector<TLeaf_Point>& pts = index.Points();
    if (N < 1 || pts.empty()) return 0;
    const int cap = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(N), pts.size()));
    TState& c = *s_;
    if (c.generation != generation || c.n != cap) {
        c.valid = c.pool_valid = false;
        c.generation = generation;
        c.n = cap;
    }
    int n = 0;
    const double step = c.valid ? TXY_Distance(c.at, AnXY) : 0;
    // A jump (a new row) gives a poor bound: such a node is searched in the whole index.
    if (c.valid && step <= c.far && std::isfinite(step)) {
        const double b = (c.far + step) * (1 + Slack);
        const double k = step > 0 ? std::min(Pool_Lookahead, b / step) : 0;
        const double wanted = (k * step + b * Pool_Margin) * (1 + Slack);
        if (!c.pool_valid || (TXY_Distance(c.centre, AnXY) + b) * (1 + Slack) > c.R || c.R > 2 * wanted) {
            // Centre the pool a few steps ahead along the way the searches move.
            c.centre = TXY{AnXY.x + (AnXY.x - c.at.x) * k, AnXY.y + (AnXY.y - c.at.y) * k};
            c.R = wanted;
            c.found.clear();
            index.Around(c.centre.x, c.centre.y, c.R, c.found);
            const std::size_t m = c.found.size();
            c.px.resize(m);
            c.py.resize(m);
            c.pz.resize(m);
            c.pord.resize(m);
            for (std::size_t i = 0; i < m; ++i) {
                const TLeaf_Point& p = pts[c.found[i]];
                c.px[i] = p.x;
                c.py[i] = p.y;
                c.pz[i] = p.z;
                c.pord[i] = p.ordinal;
            }
            c.order.resize(m);
            for (std::size_t i = 0; i < m; ++i) c.order[i] = static_cast<std::uint32_t>(i);
            c.ordered = false;
            c.pool_valid = true;
        }
        if ((TXY_Distance(c.centre, AnXY) + b) * (1 + Slack) <= c.R) {
            // Any N points of the pool bound the N-th distance too; the last search's N nearest,
            // which head the pool's order, bound it tighter than b.
            const std::size_t m = c.order.size();
            double b2 = b * b;
            if (c.ordered && m >= static_cast<std::size_t>(cap)) {
                double worst = 0;
                for (int i = 0; i < cap; ++i) {
                    const std::uint32_t pos = c.order[static_cast<std::size_t>(i)];
                    worst = std::max(worst, Dist2(AnXY.x, AnXY.y, c.px[pos], c.py[pos]));
                }
                b2 = std::min(b2, worst);
            }
            // Each kept candidate also gets its slice of [0, b2]: counted into slices first, the
            // candidates are left with a few neighbours to order, whatever order they came in.
            std::vector<TState::TKey>& keys = c.keys;
            keys.resize(m);
            c.rest.resize(m);
            c.slice.resize(m);
            const double per_slice = b2 > 0 ? Slices / b2 : 0;
            // The arrays through local pointers: the byte stores of the slices could otherwise
            // change any vector's fields, which the loops would then read again every time.
            const double* const px = c.px.data();
            const double* const py = c.py.data();
            const double* const pz = c.pz.data();
            const std::uint32_t* const pord = c.pord.data();
            std::uint32_t* const order = c.order.data();
            std::uint32_t* const rest = c.rest.data();
            std::uint8_t* const slice = c.slice.data();
            TState::TKey* const key_at = keys.data();
            const double x = AnXY.x, y = AnXY.y;
            std::size_t kept = 0, left = 0;
            for (std::size_t i = 0; i < m; ++i) {
                const std::uint32_t pos = order[i];
                const double d2 = Dist2(x, y, px[pos], py[pos]);
                std::uint64_t bits;
                std::memcpy(&bits, &d2, 8);
                const bool in = d2 <= b2;
                key_at[kept] = TState::TKey{bits, pord[pos], pos};
                const double t = d2 * per_slice;
                slice[kept] = static_cast<std::uint8_t>(t < Slices - 1 ? t : Slices - 1);
                rest[left] = pos;
                kept += in ? 1 : 0;
                left += in ? 0 : 1;
            }
            keys.resize(kept);
            if (kept >= static_cast<std::size_t>(cap)) {
                std::uint32_t start[Slices + 1] = {};
                for (std::size_t i = 0; i < kept; ++i) ++start[slice[i] + 1];
                for (int k = 0; k < Slices; ++k) start[k + 1] += start[k];
                c.sorted.resize(kept);
                TState::TKey* const sorted = c.sorted.data();
                for (std::size_t i = 0; i < kept; ++i) sorted[start[slice[i]]++] = key_at[i];
                keys.swap(c.sorted);
                TState::TKey* const k_at = keys.data();
                for (std::size_t i = 1; i < kept; ++i) {
                    const TState::TKey key = k_at[i];
                    std::size_t j = i;
                    while (j > 0 && key < k_at[j - 1]) {
                        k_at[j] = k_at[j - 1];
                        --j;
                    }
                    k_at[j] = key;
                }
                for (std::size_t i = 0; i < kept; ++i) order[i] = k_at[i].pos;
                std::copy(rest, rest + left, order + kept);
                c.ordered = true;
                Points.resize(static_cast<std::size_t>(cap));
                TXYNode* const out = Points.data();
                for (int i = 0; i < cap; ++i) {
                    const TState::TKey& key = k_at[i];
                    double d2;
                    std::memcpy(&d2, &key.bits, 8);
                    out[i] = TXYNode{TXY{px[key.pos], py[key.pos]}, std::sqrt(d2), pz[key.pos]};
                }
                n = cap;
            }
        }
    }
    if (n == 0) {
        c.cand.resize(static_cast<std::size_t>(cap));
        n = index.Nearest(AnXY.x, AnXY.y, cap, c.cand.data());
        Points.resize(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
            const TNearest_Entry& e = c.cand[static_cast<std::size_t>(k)];
            const TLeaf_Point& p = pts[e.pos];
            Points[static_cast<std::size_t>(k)] = TXYNode{TXY{p.x, p.y}, std::sqrt(e.d2), p.z};
        }
        c.pool_valid = false;
    }
    c.valid = n == cap && n > 0;
    c.at = AnXY;
    if (c.valid) c.far = Points[static_cast<std::size_t>(n - 1)].Distance;
    return n;
}
