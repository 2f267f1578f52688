#include "gridding/Leaf_Index.h"

#include "core/VN_MultiThread.h"
#include "gridding/Neighbour_Queues.h"

#include <nanoflann.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// One part's points as nanoflann reads them.
struct TPart_Cloud {
    const double* x = nullptr;
    const double* y = nullptr;
    std::size_t count = 0;
    std::size_t kdtree_get_point_count() const { return count; }
    double kdtree_get_pt(std::uint32_t i, std::size_t dim) const { return dim == 0 ? x[i] : y[i]; }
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
    TNearest_Set(int capacity, TNearest_Entry* list, const std::uint32_t* ordinal)
        : capacity_(capacity), list_(list), ord_(ordinal)
    {
    }
    void Offer(double d2, std::uint32_t pos)
    {
        const std::uint32_t ord = ord_[pos];
        int at = count_;
        while (at > 0 && (list_[at - 1].d2 > d2 || (list_[at - 1].d2 == d2 && ord_[list_[at - 1].pos] > ord)))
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
    const std::uint32_t* ord_;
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

void TLeaf_Index::Build(const TLeaf_Point* pts, std::size_t n)
{
    parts_.clear();
    strips_ = TStrips{};
    if (n == 0) return;
    // The strips are the index's only copy of the points; the parts are stretches of them.
    Build_Strips(pts, n);
    std::shared_ptr<TThread_Pool> pool = Get_Thread_Pool();
    const std::size_t count = std::clamp<std::size_t>(n / Part_Size, 1, static_cast<std::size_t>(pool->Workers()));
    for (std::size_t k = 0; k < count; ++k) {
        auto part = std::make_unique<TPart>();
        const std::size_t b = n * k / count, e = n * (k + 1) / count;
        part->begin = static_cast<std::uint32_t>(b);
        part->cloud = TPart_Cloud{strips_.X.data() + b, strips_.Y.data() + b, e - b};
        parts_.push_back(std::move(part));
    }
    const auto build = [&](int k) {
        TPart& p = *parts_[static_cast<std::size_t>(k)];
        p.x0 = p.y0 = std::numeric_limits<double>::infinity();
        p.x1 = p.y1 = -std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < p.cloud.count; ++i) {
            p.x0 = std::min(p.x0, p.cloud.x[i]);
            p.x1 = std::max(p.x1, p.cloud.x[i]);
            p.y0 = std::min(p.y0, p.cloud.y[i]);
            p.y1 = std::max(p.y1, p.cloud.y[i]);
        }
        p.kd = std::make_unique<TPart_Tree>(2, p.cloud, nanoflann::KDTreeSingleIndexAdaptorParams(16));
    };
    if (count == 1)
        build(0);
    else
        pool->For(0, static_cast<int>(count) - 1, build);
}

std::size_t TLeaf_Index::TStrips::Of(double y) const
{
    const double t = (y - Y0) / Height;
    if (!(t > 0)) return 0;
    return t >= static_cast<double>(Count() - 1) ? Count() - 1 : static_cast<std::size_t>(t);
}

void TLeaf_Index::Build_Strips(const TLeaf_Point* pts, std::size_t n)
{
    TStrips& S = strips_;
    // Every pass over the points in chunks on the pool, chunk by chunk in order where it counts.
    constexpr std::size_t chunk = 1 << 16;
    const std::size_t chunks = (n + chunk - 1) / chunk;
    std::shared_ptr<TThread_Pool> pool = Get_Thread_Pool();
    const auto each_chunk = [&](const std::function<void(std::size_t, std::size_t, std::size_t)>& body) {
        const auto run = [&](int c) {
            const std::size_t a = static_cast<std::size_t>(c) * chunk;
            body(static_cast<std::size_t>(c), a, std::min(n, a + chunk));
        };
        if (chunks == 1)
            run(0);
        else
            pool->For(0, static_cast<int>(chunks) - 1, run);
    };
    std::vector<std::array<double, 4>> boxes(chunks);
    each_chunk([&](std::size_t c, std::size_t a, std::size_t b) {
        double x0 = HUGE_VAL, x1 = -HUGE_VAL, y0 = HUGE_VAL, y1 = -HUGE_VAL;
        for (std::size_t i = a; i < b; ++i) {
            x0 = std::min(x0, pts[i].x);
            x1 = std::max(x1, pts[i].x);
            y0 = std::min(y0, pts[i].y);
            y1 = std::max(y1, pts[i].y);
        }
        boxes[c] = {x0, x1, y0, y1};
    });
    double x0 = HUGE_VAL, x1 = -HUGE_VAL, y0 = HUGE_VAL, y1 = -HUGE_VAL;
    for (const auto& b : boxes) {
        x0 = std::min(x0, b[0]);
        x1 = std::max(x1, b[1]);
        y0 = std::min(y0, b[2]);
        y1 = std::max(y1, b[3]);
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
    // Counted per chunk, then placed chunk by chunk: each strip holds its points in arrival
    // order before its sort.
    std::vector<std::uint32_t, TUninit_Allocator<std::uint32_t>> order(n);
    {
        std::vector<std::uint32_t, TUninit_Allocator<std::uint32_t>> strip_of(n);
        std::vector<std::uint32_t> at(chunks * count, 0);
        each_chunk([&](std::size_t c, std::size_t a, std::size_t b) {
            std::uint32_t* const counts = at.data() + c * count;
            for (std::size_t i = a; i < b; ++i) {
                const std::size_t k = S.Of(pts[i].y);
                strip_of[i] = static_cast<std::uint32_t>(k);
                ++counts[k];
            }
        });
        std::uint32_t next = 0;
        for (std::size_t k = 0; k < count; ++k) {
            S.Start[k] = next;
            for (std::size_t c = 0; c < chunks; ++c) {
                const std::uint32_t m = at[c * count + k];
                at[c * count + k] = next;
                next += m;
            }
        }
        S.Start[count] = next;
        each_chunk([&](std::size_t c, std::size_t a, std::size_t b) {
            std::uint32_t* const to = at.data() + c * count;
            for (std::size_t i = a; i < b; ++i) order[to[strip_of[i]]++] = static_cast<std::uint32_t>(i);
        });
    }
    S.X.resize(n);
    S.Y.resize(n);
    S.Z.resize(n);
    S.Ordinal.resize(n);
    const auto sort_strip = [&](int k) {
        std::uint32_t* a = order.data() + S.Start[static_cast<std::size_t>(k)];
        std::uint32_t* b = order.data() + S.Start[static_cast<std::size_t>(k) + 1];
        // By x, equal x by arrival: the order, and so every sum taken in it, follows from the points alone.
        std::sort(a, b, [&](std::uint32_t u, std::uint32_t v) {
            return pts[u].x < pts[v].x || (pts[u].x == pts[v].x && pts[u].ordinal < pts[v].ordinal);
        });
        double lo = HUGE_VAL, hi = -HUGE_VAL;
        for (std::uint32_t* q = a; q != b; ++q) {
            const TLeaf_Point& p = pts[*q];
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
        pool->For(0, static_cast<int>(count) - 1, sort_strip);
}

int TLeaf_Index::Nearest(double x, double y, int n, TNearest_Entry* out) const
{
    if (n < 1 || Empty()) return 0;
    n = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(n), Count()));
    TNearest_Set set(n, out, strips_.Ordinal.data());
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
// the bound meets, within the x range each strip's nearest y leaves: those are measured (in
// position order, a run per strip) and the N least by (squared distance, ordinal) chosen. A
// count of the candidates into slices of [0, b^2] finds the slice of the N-th, and only that
// slice is ordered; the N-th squared distance is the threshold of the choice.
struct TNearest_Search::TState {
    bool valid = false;  // the fields below describe the last search
    int n = 0;
    std::uint64_t generation = 0;
    TXY at;
    double far = 0;  // its N-th distance
    // Its N nearest (positions), to bound the next search.
    std::vector<std::uint32_t> last;
    // Per strip, the x range of the last search that read it (positions), to slide from.
    std::vector<std::uint32_t> lo, hi;
    std::vector<std::uint64_t> stamp;
    std::uint64_t row = 1;

    // The candidates of the last row search: runs of positions, their squared distances in
    // run order, and the choice: d2 < cut, or d2 == cut with an ordinal up to cut_ord.
    struct TRun {
        std::uint32_t lo, hi, at;  // positions [lo, hi), squared distances from d2[at]
    };
    std::vector<TRun> runs;
    std::vector<double> d2;
    std::vector<std::uint8_t> slice;
    std::vector<double> edge;
    std::vector<std::uint32_t> tied;
    std::uint32_t hist[129] = {};
    double cut = 0;
    std::uint32_t cut_ord = 0;
    bool ties = false;

    struct TKey {
        std::uint64_t bits;  // of d2: non-negative doubles order as their bit patterns
        std::uint32_t ord;
        std::uint32_t pos;
        bool operator<(const TKey& o) const { return bits < o.bits || (bits == o.bits && ord < o.ord); }
    };
    std::vector<TKey> sorted;
    std::vector<TNearest_Entry> cand;
};

namespace {

constexpr double Slack = 1e-9;
constexpr int Slices = 128;
// Strips a bound may span before the node is searched in the whole index instead.
constexpr std::size_t Most_Strips = 48;

// min(t, Slices - 1) truncated, t >= 0, without a branch (a fifth of the candidates lie beyond).
inline std::uint8_t Slice_Of(double t)
{
#if defined(__SSE2__)
    return static_cast<std::uint8_t>(_mm_cvttsd_si32(_mm_min_sd(_mm_set_sd(t), _mm_set_sd(Slices - 1))));
#else
    return static_cast<std::uint8_t>(t < Slices - 1 ? t : Slices - 1);
#endif
}

}  // namespace

TNearest_Search::TNearest_Search() : s_(std::make_unique<TState>()) {}
TNearest_Search::~TNearest_Search() = default;

int TNearest_Search::Begin(const TLeaf_Index& index, std::uint64_t generation, int N)
{
    if (N < 1 || index.Empty()) return 0;
    const int cap = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(N), index.Count()));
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
    return cap;
}

bool TNearest_Search::Row_Choose(const TLeaf_Index& index, int cap, TXY AnXY)
{
    TState& c = *s_;
    const TLeaf_Index::TStrips& S = index.Strips();
    const double step = c.valid ? TXY_Distance(c.at, AnXY) : 0;
    // A jump (a new row) gives a poor bound: such a node is searched in the whole index.
    if (!(c.valid && step <= c.far && std::isfinite(step))) return false;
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
    if (s1 - s0 >= Most_Strips) return false;
    c.runs.clear();
    std::uint32_t total = 0;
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
        if (hi > lo) {
            c.runs.push_back(TState::TRun{lo, hi, total});
            total += hi - lo;
        }
    }
    if (total < static_cast<std::uint32_t>(cap)) return false;
    if (c.d2.size() < total) {
        c.d2.resize(2 * static_cast<std::size_t>(total));
        c.slice.resize(c.d2.size());
        c.edge.resize(c.d2.size());
    }
    double* const d2 = c.d2.data();
    for (const TState::TRun& r : c.runs) {
        const double* const px = sx + r.lo;
        const double* const py = sy + r.lo;
        double* const out = d2 + r.at;
        const std::uint32_t m = r.hi - r.lo;
        for (std::uint32_t j = 0; j < m; ++j) {
            const double dx = x - px[j], dy = y - py[j];
            out[j] = dx * dx + dy * dy;
        }
    }
    // The slice of the N-th: candidates beyond the bound all count into the last one.
    std::uint32_t* const hist = c.hist;
    std::memset(hist, 0, sizeof c.hist);
    std::uint8_t* const slice = c.slice.data();
    const double per_slice = b2 > 0 ? Slices / b2 : 0;
    for (std::uint32_t i = 0; i < total; ++i) {
        const std::uint8_t k = Slice_Of(d2[i] * per_slice);
        slice[i] = k;
        ++hist[k];
    }
    // From the top: the N-th lies near the bound, a few slices down.
    const std::uint32_t beyond = total - static_cast<std::uint32_t>(cap);
    std::uint32_t above = 0;
    int edge_slice = Slices - 1;
    while (above + hist[edge_slice] <= beyond) above += hist[edge_slice--];
    const std::uint32_t below = total - above - hist[edge_slice];
    // Slices grow with d2, so every candidate of a lower slice is nearer than any of this one.
    double* const edge = c.edge.data();
    std::uint32_t m = 0;
    for (std::uint32_t i = 0; i < total; ++i) {
        edge[m] = d2[i];
        m += slice[i] == edge_slice ? 1 : 0;
    }
    const std::uint32_t want = static_cast<std::uint32_t>(cap) - below;  // 1 .. m
    if (m <= 16) {
        for (std::uint32_t i = 1; i < m; ++i) {
            const double v = edge[i];
            std::uint32_t j = i;
            while (j > 0 && v < edge[j - 1]) {
                edge[j] = edge[j - 1];
                --j;
            }
            edge[j] = v;
        }
    } else {
        std::nth_element(edge, edge + (want - 1), edge + m);
    }
    const double cut = edge[want - 1];
    // The bound holds every point nearer than the N-th only while the N-th lies within it.
    if (!(cut <= b2)) return false;
    std::uint32_t less = below, equal = 0;
    for (std::uint32_t i = 0; i < m; ++i) {
        less += edge[i] < cut ? 1 : 0;
        equal += edge[i] == cut ? 1 : 0;
    }
    c.cut = cut;
    c.ties = less + equal > static_cast<std::uint32_t>(cap);
    if (c.ties) {
        // Points at the N-th distance beyond those wanted: the lowest ordinals stay.
        c.tied.clear();
        for (const TState::TRun& r : c.runs)
            for (std::uint32_t pos = r.lo; pos < r.hi; ++pos)
                if (d2[r.at + pos - r.lo] == cut) c.tied.push_back(S.Ordinal[pos]);
        const std::size_t keep = static_cast<std::size_t>(cap) - less;
        std::nth_element(c.tied.begin(), c.tied.begin() + static_cast<std::ptrdiff_t>(keep - 1), c.tied.end());
        c.cut_ord = c.tied[keep - 1];
    }
    return true;
}

// Calls f(candidate, pos, d2) for the chosen candidates in position order.
template <class F>
void TNearest_Search::Each_Chosen(const TLeaf_Index& index, F&& f) const
{
    const TState& c = *s_;
    const double* const d2 = c.d2.data();
    const double cut = c.cut;
    if (!c.ties) {
        for (const TState::TRun& r : c.runs) {
            const double* const d = d2 + r.at - r.lo;
            for (std::uint32_t pos = r.lo; pos < r.hi; ++pos)
                if (d[pos] <= cut) f(r.at + pos - r.lo, pos, d[pos]);
        }
        return;
    }
    const std::uint32_t* const ord = index.Strips().Ordinal.data();
    for (const TState::TRun& r : c.runs) {
        const double* const d = d2 + r.at - r.lo;
        for (std::uint32_t pos = r.lo; pos < r.hi; ++pos)
            if (d[pos] < cut || (d[pos] == cut && ord[pos] <= c.cut_ord)) f(r.at + pos - r.lo, pos, d[pos]);
    }
}

void TNearest_Search::Finish(TXY AnXY, int n, double far_d2)
{
    TState& c = *s_;
    c.valid = n == c.n && n > 0;
    c.at = AnXY;
    if (c.valid) c.far = std::sqrt(far_d2);
}

int TNearest_Search::Find(const TLeaf_Index& index, std::uint64_t generation, int N, TXY AnXY,
                          std::vector<TXYNode>& Points)
{
    Points.clear();
    const int cap = Begin(index, generation, N);
    if (cap == 0) return 0;
    TState& c = *s_;
    const TLeaf_Index::TStrips& S = index.Strips();
    const double* const sx = S.X.data();
    const double* const sy = S.Y.data();
    const double* const sz = S.Z.data();
    Points.resize(static_cast<std::size_t>(cap));
    TXYNode* const out = Points.data();
    if (Row_Choose(index, cap, AnXY)) {
        // Counted into their slices first, the chosen are left with a few neighbours to order.
        std::uint32_t start[Slices];
        start[0] = 0;
        for (int k = 1; k < Slices; ++k) start[k] = start[k - 1] + c.hist[k - 1];
        c.sorted.resize(static_cast<std::size_t>(cap));
        c.last.resize(static_cast<std::size_t>(cap));
        TState::TKey* const sorted = c.sorted.data();
        const std::uint32_t* const ord = S.Ordinal.data();
        const std::uint8_t* const slice = c.slice.data();
        std::uint32_t* const last = c.last.data();
        std::size_t k = 0;
        Each_Chosen(index, [&](std::uint32_t i, std::uint32_t pos, double d2) {
            std::uint64_t bits;
            std::memcpy(&bits, &d2, 8);
            last[k++] = pos;
            sorted[start[slice[i]]++] = TState::TKey{bits, ord[pos], pos};
        });
        for (int i = 1; i < cap; ++i) {
            const TState::TKey key = sorted[i];
            int j = i;
            while (j > 0 && key < sorted[j - 1]) {
                sorted[j] = sorted[j - 1];
                --j;
            }
            sorted[j] = key;
        }
        for (int i = 0; i < cap; ++i) {
            const TState::TKey& key = sorted[i];
            double d2;
            std::memcpy(&d2, &key.bits, 8);
            out[i] = TXYNode{TXY{sx[key.pos], sy[key.pos]}, std::sqrt(d2), sz[key.pos]};
        }
        Finish(AnXY, cap, c.cut);
        return cap;
    }
    c.cand.resize(static_cast<std::size_t>(cap));
    const int n = index.Nearest(AnXY.x, AnXY.y, cap, c.cand.data());
    Points.resize(static_cast<std::size_t>(n));
    c.last.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const TNearest_Entry& e = c.cand[static_cast<std::size_t>(k)];
        out[k] = TXYNode{TXY{sx[e.pos], sy[e.pos]}, std::sqrt(e.d2), sz[e.pos]};
        c.last[static_cast<std::size_t>(k)] = e.pos;
    }
    ++c.row;
    Finish(AnXY, n, n > 0 ? c.cand[static_cast<std::size_t>(n - 1)].d2 : 0);
    return n;
}

int TNearest_Search::Find_Values(const TLeaf_Index& index, std::uint64_t generation, int N, TXY AnXY,
                                 std::vector<TNear_Value>& Values)
{
    Values.clear();
    const int cap = Begin(index, generation, N);
    if (cap == 0) return 0;
    TState& c = *s_;
    const double* const sz = index.Strips().Z.data();
    // One slot more: the writes below go to the next slot whether or not a candidate is kept.
    Values.resize(static_cast<std::size_t>(cap) + 1);
    TNear_Value* const out = Values.data();
    c.last.resize(static_cast<std::size_t>(cap) + 1);
    std::uint32_t* const last = c.last.data();
    if (Row_Choose(index, cap, AnXY)) {
        std::size_t k = 0;
        if (!c.ties) {
            const double cut = c.cut;
            const double* const d2 = c.d2.data();
            for (const TState::TRun& r : c.runs) {
                const double* const d = d2 + r.at - r.lo;
                for (std::uint32_t pos = r.lo; pos < r.hi; ++pos) {
                    out[k] = TNear_Value{d[pos], sz[pos]};
                    last[k] = pos;
                    k += d[pos] <= cut ? 1 : 0;
                }
            }
        } else {
            Each_Chosen(index, [&](std::uint32_t, std::uint32_t pos, double d2) {
                out[k] = TNear_Value{d2, sz[pos]};
                last[k++] = pos;
            });
        }
        Values.resize(static_cast<std::size_t>(cap));
        c.last.resize(static_cast<std::size_t>(cap));
        Finish(AnXY, cap, c.cut);
        return cap;
    }
    c.cand.resize(static_cast<std::size_t>(cap));
    const int n = index.Nearest(AnXY.x, AnXY.y, cap, c.cand.data());
    const double far_d2 = n > 0 ? c.cand[static_cast<std::size_t>(n - 1)].d2 : 0;
    std::sort(c.cand.begin(), c.cand.begin() + n,
              [](const TNearest_Entry& a, const TNearest_Entry& b) { return a.pos < b.pos; });
    for (int k = 0; k < n; ++k) {
        const TNearest_Entry& e = c.cand[static_cast<std::size_t>(k)];
        out[k] = TNear_Value{e.d2, sz[e.pos]};
        last[k] = e.pos;
    }
    Values.resize(static_cast<std::size_t>(n));
    c.last.resize(static_cast<std::size_t>(n));
    ++c.row;
    Finish(AnXY, n, far_d2);
    return n;
}
