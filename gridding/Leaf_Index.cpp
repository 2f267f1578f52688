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
    Build_Strips();
}

std::size_t TLeaf_Index::TStrips::Of(double y) const
{
    const double t = (y - Y0) / Height;
    if (!(t > 0)) return 0;
    return t >= static_cast<double>(Count() - 1) ? Count() - 1 : static_cast<std::size_t>(t);
}

void TLeaf_Index::Build_Strips()
{
    TStrips& S = strips_;
    S = TStrips{};
    const std::size_t n = pts_.size();
    double x0 = HUGE_VAL, x1 = -HUGE_VAL, y0 = HUGE_VAL, y1 = -HUGE_VAL;
    for (const auto& p : parts_) {
        x0 = std::min(x0, p->x0);
        x1 = std::max(x1, p->x1);
        y0 = std::min(y0, p->y0);
        y1 = std::max(y1, p->y1);
    }
    // Strips about two point spacings high: a bound of the 16 to 64 nearest spans 3 to 6 of them.
    const double area = std::max((x1 - x0) * (y1 - y0), 0.0);
    double h = 2 * std::sqrt(area / static_cast<double>(n));
    std::size_t count = 1;
    if (h > 0 && std::isfinite(h) && y1 > y0) {
        const double want = std::floor((y1 - y0) / h) + 1;
        count = static_cast<std::size_t>(std::clamp(want, 1.0, static_cast<double>(n / 8 + 1)));
        h = (y1 - y0) / static_cast<double>(count) * (1 + 1e-12);
    } else {
        h = 1;
    }
    S.Y0 = y0;
    S.Height = h;
    S.Start.assign(count + 1, 0);
    S.Y_Lo.assign(count, HUGE_VAL);
    S.Y_Hi.assign(count, -HUGE_VAL);
    std::vector<std::uint32_t> strip_of(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t k = S.Of(pts_[i].y);
        strip_of[i] = static_cast<std::uint32_t>(k);
        ++S.Start[k + 1];
    }
    for (std::size_t k = 0; k < count; ++k) S.Start[k + 1] += S.Start[k];
    std::vector<std::uint32_t> at(S.Start.begin(), S.Start.end() - 1), order(n);
    for (std::size_t i = 0; i < n; ++i) order[at[strip_of[i]]++] = static_cast<std::uint32_t>(i);
    S.X.resize(n);
    S.Y.resize(n);
    S.Z.resize(n);
    S.Ordinal.resize(n);
    const auto sort_strip = [&](int k) {
        std::uint32_t* a = order.data() + S.Start[static_cast<std::size_t>(k)];
        std::uint32_t* b = order.data() + S.Start[static_cast<std::size_t>(k) + 1];
        std::sort(a, b, [&](std::uint32_t u, std::uint32_t v) { return pts_[u].x < pts_[v].x; });
        double lo = HUGE_VAL, hi = -HUGE_VAL;
        for (std::uint32_t* q = a; q != b; ++q) {
            const TLeaf_Point& p = pts_[*q];
            const std::size_t j = static_cast<std::size_t>(q - order.data());
            S.X[j] = p.x;
            S.Y[j] = p.y;
            S.Z[j] = p.z;
            S.Ordinal[j] = p.ordinal;
            lo = std::min(lo, p.y);
            hi = std::max(hi, p.y);
        }
        S.Y_Lo[static_cast<std::size_t>(k)] = lo;
        S.Y_Hi[static_cast<std::size_t>(k)] = hi;
    };
    if (count == 1)
        sort_strip(0);
    else
        Get_Thread_Pool()->For(0, static_cast<int>(count) - 1, sort_strip);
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

// ---- searches along rows

// Searches of grid nodes come in rows. The N nearest points of a node lie within the N-th
// distance of the previous node plus the step between them (bound b), and within the largest
// distance to the previous node's N nearest. Every point within the bound lies in the strips
// the bound meets, within the x range each strip's nearest y leaves: those are measured, the
// ones within the bound kept and ordered by (squared distance, ordinal).
struct TNearest_Search::TState {
    bool valid = false;  // the fields below describe the last search
    int n = 0;
    std::uint64_t generation = 0;
    TXY at;
    double far = 0;  // its N-th distance
    // Its N nearest (positions in the strips), when it found them in the strips.
    std::vector<std::uint32_t> last;
    // Per strip, the x range of the last search that read it (positions), to slide from.
    std::vector<std::uint32_t> lo, hi;
    std::vector<std::uint64_t> stamp;
    std::uint64_t row = 1;
    struct TKey {
        std::uint64_t bits;  // of d2: non-negative doubles order as their bit patterns
        std::uint32_t ord;
        std::uint32_t pos;  // in the strips
        bool operator<(const TKey& o) const { return bits < o.bits || (bits == o.bits && ord < o.ord); }
    };
    std::vector<TKey> keys, sorted;
    std::vector<std::uint8_t> slice;
    std::vector<TNearest_Entry> cand;
};

namespace {

constexpr double Slack = 1e-9;
constexpr int Slices = 128;
// Strips a bound may span before the node is searched in the whole index instead.
constexpr std::size_t Most_Strips = 48;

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
    const TLeaf_Index::TStrips& S = index.Strips();
    if (c.generation != generation || c.n != cap) {
        c.valid = false;
        c.generation = generation;
        c.n = cap;
        c.last.clear();
        c.lo.assign(S.Count(), 0);
        c.hi.assign(S.Count(), 0);
        c.stamp.assign(S.Count(), 0);
        ++c.row;
    }
    int n = 0;
    const double step = c.valid ? TXY_Distance(c.at, AnXY) : 0;
    // A jump (a new row) gives a poor bound: such a node is searched in the whole index.
    if (c.valid && step <= c.far && std::isfinite(step)) {
        const double b = (c.far + step) * (1 + Slack);
        const double x = AnXY.x, y = AnXY.y;
        const double* const sx = S.X.data();
        const double* const sy = S.Y.data();
        double b2 = b * b;
        if (c.last.size() == static_cast<std::size_t>(cap)) {
            double worst = 0;
            for (const std::uint32_t pos : c.last) worst = std::max(worst, Dist2(x, y, sx[pos], sy[pos]));
            b2 = std::min(b2, worst);
        }
        // Ranges a hair wider than the bound, so that rounding loses no point within it.
        const double reach = std::sqrt(b2) * (1 + Slack) + std::fabs(y) * 1e-15;
        const std::size_t s0 = S.Of(y - reach), s1 = S.Of(y + reach);
        if (s1 - s0 < Most_Strips) {
            std::vector<TState::TKey>& keys = c.keys;
            std::size_t kept = 0;
            const double per_slice = b2 > 0 ? Slices / b2 : 0;
            const double x_slack = std::fabs(x) * 1e-15;
            for (std::size_t k = s0; k <= s1; ++k) {
                const std::uint32_t begin = S.Start[k], end = S.Start[k + 1];
                if (begin == end) continue;
                const double dy = y < S.Y_Lo[k] ? S.Y_Lo[k] - y : y > S.Y_Hi[k] ? y - S.Y_Hi[k] : 0;
                const double left = b2 - dy * dy + b2 * 1e-15;
                if (left < 0) continue;
                const double w = std::sqrt(left) * (1 + Slack) + x_slack;
                const double xl = x - w, xr = x + w;
                std::uint32_t lo, hi;
                if (c.stamp[k] == c.row) {
                    // Slide from the last node's range: a step along the row moves it a little.
                    lo = c.lo[k];
                    hi = c.hi[k];
                    while (lo < end && sx[lo] < xl) ++lo;
                    while (lo > begin && sx[lo - 1] >= xl) --lo;
                    if (hi < lo) hi = lo;
                    while (hi < end && sx[hi] <= xr) ++hi;
                    while (hi > lo && sx[hi - 1] > xr) --hi;
                } else {
                    lo = static_cast<std::uint32_t>(std::lower_bound(sx + begin, sx + end, xl) - sx);
                    hi = static_cast<std::uint32_t>(std::upper_bound(sx + lo, sx + end, xr) - sx);
                    c.stamp[k] = c.row;
                }
                c.lo[k] = lo;
                c.hi[k] = hi;
                if (keys.size() < kept + (hi - lo)) {
                    keys.resize(2 * (kept + (hi - lo)));
                    c.slice.resize(keys.size());
                }
                // Every candidate written, the next one over it unless it lies within the bound.
                TState::TKey* const key_at = keys.data();
                std::uint8_t* const slice = c.slice.data();
                const std::uint32_t* const ord = S.Ordinal.data();
                for (std::uint32_t pos = lo; pos < hi; ++pos) {
                    const double d2 = Dist2(x, y, sx[pos], sy[pos]);
                    std::uint64_t bits;
                    std::memcpy(&bits, &d2, 8);
                    key_at[kept] = TState::TKey{bits, ord[pos], pos};
                    const double t = d2 * per_slice;
                    slice[kept] = static_cast<std::uint8_t>(t < Slices - 1 ? t : Slices - 1);
                    kept += d2 <= b2 ? 1 : 0;
                }
            }
            if (kept >= static_cast<std::size_t>(cap)) {
                // Counted into slices of [0, b2] first, the candidates are left with a few
                // neighbours to order, whatever order they came in.
                const std::uint8_t* const slice = c.slice.data();
                std::uint32_t start[Slices + 1] = {};
                for (std::size_t i = 0; i < kept; ++i) ++start[slice[i] + 1];
                for (int k = 0; k < Slices; ++k) start[k + 1] += start[k];
                c.sorted.resize(kept);
                TState::TKey* const sorted = c.sorted.data();
                for (std::size_t i = 0; i < kept; ++i) sorted[start[slice[i]]++] = keys[i];
                for (std::size_t i = 1; i < kept; ++i) {
                    const TState::TKey key = sorted[i];
                    std::size_t j = i;
                    while (j > 0 && key < sorted[j - 1]) {
                        sorted[j] = sorted[j - 1];
                        --j;
                    }
                    sorted[j] = key;
                }
                Points.resize(static_cast<std::size_t>(cap));
                c.last.resize(static_cast<std::size_t>(cap));
                TXYNode* const out = Points.data();
                const double* const sz = S.Z.data();
                for (int i = 0; i < cap; ++i) {
                    const TState::TKey& key = sorted[i];
                    double d2;
                    std::memcpy(&d2, &key.bits, 8);
                    out[i] = TXYNode{TXY{sx[key.pos], sy[key.pos]}, std::sqrt(d2), sz[key.pos]};
                    c.last[static_cast<std::size_t>(i)] = key.pos;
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
        c.last.clear();
        ++c.row;
    }
    c.valid = n == cap && n > 0;
    c.at = AnXY;
    if (c.valid) c.far = Points[static_cast<std::size_t>(n - 1)].Distance;
    return n;
}
