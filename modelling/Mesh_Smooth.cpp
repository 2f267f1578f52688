// Fault-aware smoothing of a grid map's mesh (declared in Grid_Mesh.h), on the program's pool.
// What depends on the order of the triangles (the vertex numbers, the sums of welded values, the
// neighbour lists) is split so that each worker still meets its part in list order: the keys by
// rows into shards, the neighbour lists by ranges of vertices. A pass updates the vertices in place in
// index order, each seeing the new values of its lower neighbours and the old ones of its
// higher neighbours; the vertices are put in waves so that no two of a wave are neighbours and
// every neighbour of a vertex lies in an earlier wave when its index is lower and in a later
// one when it is higher, so each wave runs in parallel with the values of the serial order.
// Large meshes go in chunks of a few waves and a band across them instead, each in index order.

#include "core/Uninit_Allocator.h"
#include "core/VN_MultiThread.h"
#include "modelling/Grid_Mesh.h"
#include "modelling/ModPlot.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

namespace {

struct TSeg2 {
    xy_type A, B;
};

// A vertex's neighbours: at most 12, in the order they were linked.
class TAdjacency {
public:
    const std::int32_t* begin() const { return fIdx; }
    const std::int32_t* end() const { return fIdx + fCount; }
    bool empty() const { return fCount == 0; }
    std::size_t size() const { return fCount; }
    void push_back(std::int32_t i) { fIdx[fCount++] = i; }

private:
    // Trivial, so that a vertex array can be had without touching it (the welding fills it on
    // the pool): TAdjacency{} is empty.
    std::int32_t fIdx[12];
    std::uint8_t fCount;
};

struct TVertex {
    double X, Y, Z;
    TAdjacency Adj;
};

// Welding keys to vertex numbers: open addressing in a table of twice the keys or more, and in
// front of it the last keys asked for (neighbouring triangles share most of their corners).
class TKey_Table {
public:
    using TKey = std::pair<long long, long long>;
    explicit TKey_Table(std::size_t expected) { Resize(expected * 2 + 16); }
    // The number of key, or value when the key is new (added then true).
    std::int32_t Find_Or_Add(const TKey& key, std::int32_t value, bool& added)
    {
        added = false;
        for (const TSlot& r : fRecent)
            if (r.Value >= 0 && r.Key == key) return r.Value;
        if ((fUsed + 1) * 2 > fSlots.size()) Resize(fSlots.size() * 2);
        const std::size_t mask = fSlots.size() - 1;
        std::size_t h = Hash(key) & mask;
        while (fSlots[h].Value >= 0 && fSlots[h].Key != key) h = (h + 1) & mask;
        if (fSlots[h].Value < 0) {
            fSlots[h] = {key, value};
            ++fUsed;
            added = true;
        }
        fRecent[fNext] = fSlots[h];
        fNext = (fNext + 1) % fRecent.size();
        return fSlots[h].Value;
    }

    // Asks the memory for key's slot ahead of its Find_Or_Add: the table is larger than the caches.
    void Prefetch(const TKey& key) const { __builtin_prefetch(fSlots.data() + (Hash(key) & (fSlots.size() - 1))); }

private:
    struct TSlot {
        TKey Key{};
        std::int32_t Value = -1;
    };
public:
    static std::size_t Hash(const TKey& k)
    {
        // Keys are multiples of large powers of ten: every bit is mixed into the low ones.
        const auto mix = [](std::uint64_t x) {
            x ^= x >> 33;
            x *= 0xFF51AFD7ED558CCDULL;
            x ^= x >> 33;
            x *= 0xC4CEB9FE1A85EC53ULL;
            x ^= x >> 33;
            return x;
        };
        return static_cast<std::size_t>(mix(mix(static_cast<std::uint64_t>(k.first)) + static_cast<std::uint64_t>(k.second)));
    }

private:
    void Resize(std::size_t want)
    {
        std::size_t size = 16;
        while (size < want) size *= 2;
        std::vector<TSlot> grown(size);
        for (const TSlot& o : fSlots) {
            if (o.Value < 0) continue;
            std::size_t h = Hash(o.Key) & (size - 1);
            while (grown[h].Value >= 0) h = (h + 1) & (size - 1);
            grown[h] = o;
        }
        fSlots.swap(grown);
    }
    std::vector<TSlot> fSlots;
    std::array<TSlot, 8> fRecent{};
    std::size_t fNext = 0;
    std::size_t fUsed = 0;
};

struct TTriIdx {
    std::int32_t I1, I2, I3;
};

bool Missing(double z) { return !(z > No_Data_Limit); }

struct TBox {
    double xa = 1e300, xb = -1e300, ya = 1e300, yb = -1e300;
    void Add(double x, double y)
    {
        xa = std::min(xa, x);
        xb = std::max(xb, x);
        ya = std::min(ya, y);
        yb = std::max(yb, y);
    }
};

// body(first, end) over 0 .. n - 1 in chunks on the pool; inline when there is little to do.
void Parallel_Chunks(std::int64_t n, std::int64_t chunk, const std::function<void(std::int64_t, std::int64_t)>& body)
{
    if (n <= 0) return;
    if (n <= chunk) {
        body(0, n);
        return;
    }
    const std::int64_t parts = (n + chunk - 1) / chunk;
    Get_Thread_Pool()->For(0, static_cast<int>(parts - 1), [&](int k) {
        const std::int64_t first = static_cast<std::int64_t>(k) * chunk;
        body(first, std::min(n, first + chunk));
    });
}

const triangle_item_type* Triangles_Of(const TTriangleList& list)
{
    return reinterpret_cast<const triangle_item_type*>(list.Memory());
}

double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

void Orient_CCW(triangle_item_type& t)
{
    if ((t.P2.X - t.P1.X) * (t.P3.Y - t.P1.Y) - (t.P2.Y - t.P1.Y) * (t.P3.X - t.P1.X) < 0) std::swap(t.P2, t.P3);
}

class TSmoother {
public:
    std::vector<TSeg2> Segs;
    double eps = 1e-12, area_tol = 1e-24;
    std::vector<TVertex, TUninit_Allocator<TVertex>> V;
    std::vector<double> Sum;
    std::vector<std::int32_t> Cnt;
    std::vector<TTriIdx> Tris;
    double x0 = 0, y0 = 0, tol = 1;

    void Tolerances(TTriangleList& list)
    {
        const std::int32_t n = list.Population();
        if (n == 0) return;
        const triangle_item_type* T = Triangles_Of(list);
        constexpr std::int64_t chunk = 1 << 16;
        std::vector<TBox> boxes(static_cast<std::size_t>((n + chunk - 1) / chunk));
        Parallel_Chunks(n, chunk, [&](std::int64_t first, std::int64_t end) {
            TBox& b = boxes[static_cast<std::size_t>(first / chunk)];
            for (std::int64_t i = first; i < end; ++i)
                for (const xyz_type* p : {&T[i].P1, &T[i].P2, &T[i].P3}) b.Add(p->X, p->Y);
        });
        TBox all;
        for (const TBox& b : boxes)
            if (b.xa <= b.xb) {
                all.Add(b.xa, b.ya);
                all.Add(b.xb, b.yb);
            }
        double E = std::max(all.xb - all.xa, all.yb - all.ya);
        if (!(E > 0)) E = 1;
        eps = E * 1e-12;
        area_tol = eps * E;
    }

    std::pair<long long, long long> Key_Of(const xyz_type& p) const
    {
        return {std::llround((p.X - x0) / tol), std::llround((p.Y - y0) / tol)};
    }

    std::int32_t Find_Or_Add(TKey_Table& Keys, const xyz_type& p, const std::pair<long long, long long>& key)
    {
        const auto [ix, iy] = key;
        bool added = false;
        const std::int32_t k = Keys.Find_Or_Add(key, static_cast<std::int32_t>(V.size()), added);
        if (added) {
            V.push_back({x0 + ix * tol, y0 + iy * tol, p.Z, {}});
            Sum.push_back(0);
            Cnt.push_back(0);
        }
        if (!Missing(p.Z)) {
            Sum[k] += p.Z;
            ++Cnt[k];
        }
        return k;
    }

    bool On(const xy_type& X, const xy_type& U, const xy_type& W) const
    {
        if (std::fabs(Cross(W.X - U.X, W.Y - U.Y, X.X - U.X, X.Y - U.Y)) > area_tol) return false;
        const double L = (W.X - U.X) * (W.X - U.X) + (W.Y - U.Y) * (W.Y - U.Y);
        if (eps * eps >= L) return std::hypot(X.X - U.X, X.Y - U.Y) <= eps;
        const double d = (X.X - U.X) * (W.X - U.X) + (X.Y - U.Y) * (W.Y - U.Y);
        return d >= -eps && d <= L + eps;
    }

    bool Edge_Crosses_Fault(const xy_type& P, const xy_type& Q) const
    {
        auto sgn = [&](double o) { return std::fabs(o) <= area_tol ? 0 : (o > 0 ? 1 : -1); };
        for (const TSeg2& s : Segs) {
            const xy_type& R = s.A;
            const xy_type& S = s.B;
            const bool overlap = std::max(std::min(P.X, Q.X), std::min(R.X, S.X)) <=
                                     std::min(std::max(P.X, Q.X), std::max(R.X, S.X)) + eps &&
                                 std::max(std::min(P.Y, Q.Y), std::min(R.Y, S.Y)) <=
                                     std::min(std::max(P.Y, Q.Y), std::max(R.Y, S.Y)) + eps;
            if (!overlap) continue;
            const int o1 = sgn(Cross(Q.X - P.X, Q.Y - P.Y, R.X - P.X, R.Y - P.Y));
            const int o2 = sgn(Cross(Q.X - P.X, Q.Y - P.Y, S.X - P.X, S.Y - P.Y));
            const int o3 = sgn(Cross(S.X - R.X, S.Y - R.Y, P.X - R.X, P.Y - R.Y));
            const int o4 = sgn(Cross(S.X - R.X, S.Y - R.Y, Q.X - R.X, Q.Y - R.Y));
            if (o1 != 0 && o2 != 0 && o1 != o2 && o3 != 0 && o4 != 0 && o3 != o4) return true;
            if (On(R, P, Q) || On(S, P, Q) || On(P, R, S) || On(Q, R, S)) {
                const double lp = std::hypot(Q.X - P.X, Q.Y - P.Y), lr = std::hypot(S.X - R.X, S.Y - R.Y);
                if (lp == 0 || lr == 0) continue;
                const double cs = std::fabs(((Q.X - P.X) * (S.X - R.X) + (Q.Y - P.Y) * (S.Y - R.Y)) / (lp * lr));
                if (cs >= 0.996194698) continue;
                return true;
            }
        }
        return false;
    }

    void Add_Neighbour(std::int32_t a, std::int32_t b)
    {
        if (a < 0 || b < 0 || a == b) return;
        auto& adj = V[a].Adj;
        if (std::find(adj.begin(), adj.end(), b) != adj.end() || adj.size() >= 12) return;
        adj.push_back(b);
    }

    // Corner k (0, 1, 2 after orienting) of triangle i, as the welding reads it.
    static const xyz_type& Corner(const triangle_item_type& t, std::size_t k)
    {
        return k == 0 ? t.P1 : k == 1 ? t.P2 : t.P3;
    }
    static double Corner_Z(const triangle_item_type* T, std::size_t corner)
    {
        triangle_item_type t = T[corner / 3];
        Orient_CCW(t);
        return Corner(t, corner % 3).Z;
    }

    // Vertex numbers in the order their keys first come, the welded values the mean of the
    // corners' values in list order.
    void Number_Vertices_Serially(const triangle_item_type* T, std::int32_t n,
                                  const std::vector<std::pair<long long, long long>>& keys)
    {
        // A grid mesh has about one vertex for every two triangles.
        TKey_Table table(static_cast<std::size_t>(n) / 2);
        V.reserve(static_cast<std::size_t>(n) / 2 + 16);
        Sum.reserve(V.capacity());
        Cnt.reserve(V.capacity());
        for (std::int32_t i = 0; i < n; ++i) {
            triangle_item_type t = T[i];
            Orient_CCW(t);
            Tris[i].I1 = Find_Or_Add(table, t.P1, keys[3 * static_cast<std::size_t>(i)]);
            Tris[i].I2 = Find_Or_Add(table, t.P2, keys[3 * static_cast<std::size_t>(i) + 1]);
            Tris[i].I3 = Find_Or_Add(table, t.P3, keys[3 * static_cast<std::size_t>(i) + 2]);
        }
        for (std::size_t k = 0; k < V.size(); ++k)
            if (Cnt[k] > 0) V[k].Z = Sum[k] / Cnt[k];
    }

    // The same numbers and values on the pool. The keys are split into shards (below); a
    // shard's worker walks its own corners in list order and keeps their keys, so each key sees
    // its first corner and sums its values in the serial order. A corner's vertex number is
    // then the count of first corners before its key's first corner.
    void Number_Vertices_In_Shards(const triangle_item_type* T, std::int32_t n,
                                   const std::vector<std::pair<long long, long long>>& keys, int workers)
    {
        const std::size_t corners = static_cast<std::size_t>(n) * 3;
        // Shards are bands of key rows, many for every worker: a shard's corners then come
        // from neighbouring triangles, which share most of their keys, its table stays small
        // enough for the caches, and no worker waits long for a slow one. Any split of the
        // keys gives the same numbers.
        const int shards = std::min(16 * workers, 250);
        const std::size_t S = static_cast<std::size_t>(shards);
        long long row_lo = 0, row_hi = 0;
        {
            constexpr std::int64_t span = 1 << 16;
            std::vector<std::pair<long long, long long>> range(static_cast<std::size_t>((corners + span - 1) / span));
            Parallel_Chunks(static_cast<std::int64_t>(corners), span, [&](std::int64_t a, std::int64_t b) {
                long long lo = keys[static_cast<std::size_t>(a)].second, hi = lo;
                for (std::int64_t p = a; p < b; ++p) {
                    lo = std::min(lo, keys[static_cast<std::size_t>(p)].second);
                    hi = std::max(hi, keys[static_cast<std::size_t>(p)].second);
                }
                range[static_cast<std::size_t>(a / span)] = {lo, hi};
            });
            row_lo = range[0].first;
            row_hi = range[0].second;
            for (const auto& [lo, hi] : range) {
                row_lo = std::min(row_lo, lo);
                row_hi = std::max(row_hi, hi);
            }
        }
        const double per_row = static_cast<double>(shards) / (static_cast<double>(row_hi - row_lo) + 1);
        const auto shard_of_key = [&](const std::pair<long long, long long>& key) {
            const double t = static_cast<double>(key.second - row_lo) * per_row;
            return static_cast<std::uint8_t>(std::min(t, static_cast<double>(shards - 1)));
        };
        // The corners of each shard gathered in list order, so that a shard's worker reads
        // only its own: counted per chunk of corners, then placed shard by shard, chunk by chunk.
        constexpr std::int64_t gather = 1 << 16;
        const std::size_t gathers = (corners + gather - 1) / gather;
        std::vector<std::uint8_t> shard_of(corners);
        std::vector<std::uint32_t> placed(gathers * S, 0);
        Parallel_Chunks(static_cast<std::int64_t>(corners), gather, [&](std::int64_t a, std::int64_t b) {
            std::uint32_t* const count = placed.data() + static_cast<std::size_t>(a / gather) * S;
            for (std::int64_t p = a; p < b; ++p) {
                const std::uint8_t s = shard_of_key(keys[static_cast<std::size_t>(p)]);
                shard_of[static_cast<std::size_t>(p)] = s;
                ++count[s];
            }
        });
        std::vector<std::uint32_t> shard_start(S + 1, 0);
        {
            std::uint32_t at = 0;
            for (std::size_t s = 0; s < S; ++s) {
                shard_start[s] = at;
                for (std::size_t g = 0; g < gathers; ++g) {
                    const std::uint32_t c = placed[g * S + s];
                    placed[g * S + s] = at;
                    at += c;
                }
            }
            shard_start[S] = at;
        }
        std::vector<std::uint32_t> by_shard(corners);
        Parallel_Chunks(static_cast<std::int64_t>(corners), gather, [&](std::int64_t a, std::int64_t b) {
            std::uint32_t* const at = placed.data() + static_cast<std::size_t>(a / gather) * S;
            for (std::int64_t p = a; p < b; ++p) by_shard[at[shard_of[static_cast<std::size_t>(p)]]++] = static_cast<std::uint32_t>(p);
        });
        std::vector<std::uint8_t>().swap(shard_of);
        std::vector<std::uint32_t>().swap(placed);
        // first[p]: the first corner of p's key; once numbered, that corner holds its vertex
        // number with the flag bit set.
        constexpr std::uint32_t Flag = 0x80000000u;
        std::vector<std::uint32_t> first(corners);
        struct TEntry {
            std::uint32_t First;
            std::int32_t Cnt;
            double Sum;
        };
        std::vector<std::vector<TEntry>> entries(static_cast<std::size_t>(shards));
        Get_Thread_Pool()->For(0, shards - 1, [&](int s) {
            std::vector<TEntry>& list = entries[static_cast<std::size_t>(s)];
            TKey_Table table(corners / 6 / static_cast<std::size_t>(shards) + 16);
            list.reserve(corners / 6 / static_cast<std::size_t>(shards) + 16);
            const std::uint32_t q0 = shard_start[static_cast<std::size_t>(s)], q1 = shard_start[static_cast<std::size_t>(s) + 1];
            constexpr std::uint32_t ahead = 16;
            for (std::uint32_t q = q0; q < q1; ++q) {
                if (q + ahead < q1) table.Prefetch(keys[by_shard[q + ahead]]);
                const std::size_t p = by_shard[q];
                bool added = false;
                const std::int32_t k = table.Find_Or_Add(keys[p], static_cast<std::int32_t>(list.size()), added);
                if (added) list.push_back({static_cast<std::uint32_t>(p), 0, 0.0});
                TEntry& e = list[static_cast<std::size_t>(k)];
                first[p] = e.First;
                const double z = Corner_Z(T, p);
                if (!Missing(z)) {
                    e.Sum += z;
                    ++e.Cnt;
                }
            }
        });
        std::vector<std::uint32_t>().swap(by_shard);
        constexpr std::int64_t chunk = 1 << 16;
        const std::size_t chunks = (corners + chunk - 1) / chunk;
        std::vector<std::uint32_t> numbered(chunks + 1, 0);
        Parallel_Chunks(static_cast<std::int64_t>(corners), chunk, [&](std::int64_t a, std::int64_t b) {
            std::uint32_t c = 0;
            for (std::int64_t p = a; p < b; ++p) c += first[static_cast<std::size_t>(p)] == static_cast<std::uint32_t>(p);
            numbered[static_cast<std::size_t>(a / chunk) + 1] = c;
        });
        for (std::size_t c = 0; c < chunks; ++c) numbered[c + 1] += numbered[c];
        Parallel_Chunks(static_cast<std::int64_t>(corners), chunk, [&](std::int64_t a, std::int64_t b) {
            std::uint32_t id = numbered[static_cast<std::size_t>(a / chunk)];
            for (std::int64_t p = a; p < b; ++p)
                if (first[static_cast<std::size_t>(p)] == static_cast<std::uint32_t>(p))
                    first[static_cast<std::size_t>(p)] = id++ | Flag;
        });
        const auto number_of = [&](std::size_t p) {
            const std::uint32_t f = first[p];
            return static_cast<std::int32_t>((f & Flag ? f : first[f]) & ~Flag);
        };
        Parallel_Chunks(n, 1 << 14, [&](std::int64_t a, std::int64_t b) {
            for (std::int64_t i = a; i < b; ++i) {
                const std::size_t p = 3 * static_cast<std::size_t>(i);
                Tris[static_cast<std::size_t>(i)] = {number_of(p), number_of(p + 1), number_of(p + 2)};
            }
        });
        V.resize(numbered[chunks]);
        Get_Thread_Pool()->For(0, shards - 1, [&](int s) {
            for (const TEntry& e : entries[static_cast<std::size_t>(s)]) {
                const auto [ix, iy] = keys[e.First];
                const double z = e.Cnt > 0 ? e.Sum / e.Cnt : Corner_Z(T, e.First);
                V[static_cast<std::size_t>(first[e.First] & ~Flag)] = {x0 + ix * tol, y0 + iy * tol, z, {}};
            }
        });
    }

    // Each vertex's neighbours in list order (triangle by triangle, edge by edge), at most 12:
    // the vertices are split into ranges, a range's worker walking every edge for its own.
    void Link_Neighbours(const std::vector<std::uint8_t>& crosses)
    {
        const std::int64_t nv = static_cast<std::int64_t>(V.size());
        const std::shared_ptr<TThread_Pool> pool = Get_Thread_Pool();
        const int ranges = static_cast<int>(std::clamp<std::int64_t>(nv / 4096, 1, pool->Workers()));
        const auto range_lo = [&](std::int64_t r) { return static_cast<std::int32_t>(nv * r / ranges); };
        // The triangles that touch each range: vertices are numbered in list order, so a
        // range's triangles lie in a short stretch of the list, which is all its worker walks.
        const std::int64_t n = static_cast<std::int64_t>(Tris.size());
        constexpr std::int64_t chunk = 1 << 14;
        const std::size_t R = static_cast<std::size_t>(ranges);
        std::vector<std::int64_t> span(static_cast<std::size_t>((n + chunk - 1) / chunk) * R * 2);
        Parallel_Chunks(n, chunk, [&](std::int64_t a, std::int64_t b) {
            std::int64_t* const lo_hi = span.data() + static_cast<std::size_t>(a / chunk) * R * 2;
            for (std::size_t r = 0; r < R; ++r) {
                lo_hi[2 * r] = n;
                lo_hi[2 * r + 1] = -1;
            }
            for (std::int64_t i = a; i < b; ++i) {
                const TTriIdx& ti = Tris[static_cast<std::size_t>(i)];
                for (const std::int32_t v : {ti.I1, ti.I2, ti.I3}) {
                    if (v < 0 || v >= nv) continue;
                    std::int64_t r = static_cast<std::int64_t>(v) * ranges / nv;
                    while (r + 1 < ranges && range_lo(r + 1) <= v) ++r;
                    while (r > 0 && range_lo(r) > v) --r;
                    lo_hi[2 * r] = std::min(lo_hi[2 * r], i);
                    lo_hi[2 * r + 1] = i;
                }
            }
        });
        std::vector<std::int64_t> first(R, n), last(R, -1);
        for (std::size_t c = 0; c < span.size() / (2 * R); ++c)
            for (std::size_t r = 0; r < R; ++r) {
                first[r] = std::min(first[r], span[(c * R + r) * 2]);
                last[r] = std::max(last[r], span[(c * R + r) * 2 + 1]);
            }
        const auto link = [&](int r) {
            const std::int32_t lo = range_lo(r);
            const std::int32_t hi = range_lo(r + 1);
            const auto add = [&](std::int32_t a, std::int32_t b) {
                if (a >= lo && a < hi) Add_Neighbour(a, b);
            };
            const std::size_t from = static_cast<std::size_t>(first[static_cast<std::size_t>(r)]);
            const std::size_t to = static_cast<std::size_t>(last[static_cast<std::size_t>(r)] + 1);
            for (std::size_t i = from; i < to; ++i) {
                const TTriIdx& ti = Tris[i];
                const std::int32_t e[3][2] = {{ti.I1, ti.I2}, {ti.I2, ti.I3}, {ti.I3, ti.I1}};
                for (int k = 0; k < 3; ++k) {
                    if (crosses[3 * i + k]) continue;
                    add(e[k][0], e[k][1]);
                    add(e[k][1], e[k][0]);
                }
            }
        };
        if (ranges == 1)
            link(0);
        else
            pool->For(0, ranges - 1, link);
    }

    void Weld(TTriangleList& list, double tolerance)
    {
        tol = tolerance;
        const std::int32_t n = list.Population();
        const triangle_item_type* T = Triangles_Of(list);
        triangle_item_type t = T[0];
        Orient_CCW(t);
        x0 = std::min({t.P1.X, t.P2.X, t.P3.X});
        y0 = std::min({t.P1.Y, t.P2.Y, t.P3.Y});
        // The corners' keys at once; the vertices they name in list order.
        std::vector<std::pair<long long, long long>> keys(static_cast<std::size_t>(n) * 3);
        Parallel_Chunks(n, 1 << 14, [&](std::int64_t first, std::int64_t end) {
            for (std::int64_t i = first; i < end; ++i) {
                triangle_item_type o = T[i];
                Orient_CCW(o);
                keys[3 * i] = Key_Of(o.P1);
                keys[3 * i + 1] = Key_Of(o.P2);
                keys[3 * i + 2] = Key_Of(o.P3);
            }
        });
        Tris.resize(n);
        const int workers = Get_Thread_Pool()->Workers();
        if (workers <= 1 || static_cast<std::uint64_t>(n) * 3 >= (std::uint64_t{1} << 31))
            Number_Vertices_Serially(T, n, keys);
        else
            Number_Vertices_In_Shards(T, n, keys, workers);
        std::vector<std::pair<long long, long long>>().swap(keys);
        // Which edges cross a fault, at once; the links in list order.
        std::vector<std::uint8_t> crosses(static_cast<std::size_t>(n) * 3, 0);
        if (!Segs.empty())
            Parallel_Chunks(n, 1 << 12, [&](std::int64_t first, std::int64_t end) {
                for (std::int64_t i = first; i < end; ++i) {
                    const TTriIdx& ti = Tris[static_cast<std::size_t>(i)];
                    const std::int32_t e[3][2] = {{ti.I1, ti.I2}, {ti.I2, ti.I3}, {ti.I3, ti.I1}};
                    for (int k = 0; k < 3; ++k) {
                        const xy_type P{V[e[k][0]].X, V[e[k][0]].Y}, Q{V[e[k][1]].X, V[e[k][1]].Y};
                        crosses[3 * static_cast<std::size_t>(i) + k] = Edge_Crosses_Fault(P, Q);
                    }
                }
            });
        Link_Neighbours(crosses);
    }

    // The waves of Smooth_Vertices: vertex indexes wave by wave, ascending within a wave.
    std::vector<std::int32_t> Order;
    std::vector<std::int64_t> Wave_Start;
    std::vector<std::int32_t> Wave;  // of each vertex

    void Make_Waves()
    {
        const std::int32_t nv = static_cast<std::int32_t>(V.size());
        std::vector<std::int32_t> wave(static_cast<std::size_t>(nv), 0);
        std::int32_t waves = 0;
        for (std::int32_t i = 0; i < nv; ++i) {
            std::int32_t& w = wave[static_cast<std::size_t>(i)];
            for (std::int32_t j : V[i].Adj)
                if (j >= 0 && j < i) w = std::max(w, wave[static_cast<std::size_t>(j)] + 1);
            for (std::int32_t j : V[i].Adj)
                if (j > i && j < nv) wave[static_cast<std::size_t>(j)] = std::max(wave[static_cast<std::size_t>(j)], w + 1);
            waves = std::max(waves, w + 1);
        }
        Wave_Start.assign(static_cast<std::size_t>(waves) + 1, 0);
        for (std::int32_t i = 0; i < nv; ++i) ++Wave_Start[static_cast<std::size_t>(wave[static_cast<std::size_t>(i)]) + 1];
        for (std::size_t k = 1; k < Wave_Start.size(); ++k) Wave_Start[k] += Wave_Start[k - 1];
        Order.resize(static_cast<std::size_t>(nv));
        std::vector<std::int64_t> at(Wave_Start.begin(), Wave_Start.end() - 1);
        for (std::int32_t i = 0; i < nv; ++i) Order[static_cast<std::size_t>(at[static_cast<std::size_t>(wave[static_cast<std::size_t>(i)])]++)] = i;
        Wave.swap(wave);
    }

    // Chunks of a few waves and a band across them, each chunk's vertices in index order, in
    // place of chunks within one wave: a wave of a grid's mesh holds a few hundred vertices,
    // and thousands of waves, each waiting for the one before, cost more in waking workers
    // than in smoothing. Chunks numbered (wave group, band) are an order of the serial pass
    // when every link from a lower to a higher vertex goes to the same chunk or a later one
    // (inside a chunk index order is kept). The bands run along x or y, either way, whichever
    // breaks that least; a vertex that breaks it (one beside a fault, numbered late) joins
    // the highest chunk of its lower neighbours.
    bool Make_Tiles(std::vector<std::int64_t>& first)
    {
        const std::int32_t nv = static_cast<std::int32_t>(V.size());
        constexpr std::int32_t Waves_Per_Tile = 32, Rows_Per_Band = 32;
        if (nv < 16 * Waves_Per_Tile * Rows_Per_Band) return false;
        const std::int64_t bands = std::max<std::int64_t>(
            1, static_cast<std::int64_t>(std::sqrt(static_cast<double>(nv)) / Rows_Per_Band));
        TBox box;
        for (const TVertex& v : V) box.Add(v.X, v.Y);
        const double xa = box.xa, xb = box.xb, ya = box.ya, yb = box.yb;
        std::vector<std::int64_t> tile(static_cast<std::size_t>(nv));
        const auto number = [&](int axis) {
            const bool along_y = axis < 2, down = axis % 2 == 1;
            const double lo = along_y ? ya : xa, span = along_y ? yb - ya : xb - xa;
            Parallel_Chunks(nv, 1 << 14, [&](std::int64_t a, std::int64_t b) {
                for (std::int64_t i = a; i < b; ++i) {
                    const TVertex& v = V[static_cast<std::size_t>(i)];
                    double t = span > 0 ? ((along_y ? v.Y : v.X) - lo) / span : 0;
                    if (down) t = 1 - t;
                    const std::int64_t band =
                        std::clamp<std::int64_t>(static_cast<std::int64_t>(t * static_cast<double>(bands)), 0, bands - 1);
                    tile[static_cast<std::size_t>(i)] = Wave[static_cast<std::size_t>(i)] / Waves_Per_Tile * bands + band;
                }
            });
        };
        int best = 0;
        std::int64_t fewest = -1;
        for (int axis = 0; axis < 4; ++axis) {
            number(axis);
            std::atomic<std::int64_t> broken{0};
            Parallel_Chunks(nv, 1 << 14, [&](std::int64_t a, std::int64_t b) {
                std::int64_t count = 0;
                for (std::int64_t i = a; i < b; ++i)
                    for (std::int32_t j : V[static_cast<std::size_t>(i)].Adj)
                        if (j >= 0 && j < nv && j != i)
                            count += tile[static_cast<std::size_t>(std::max<std::int64_t>(i, j))] <
                                     tile[static_cast<std::size_t>(std::min<std::int64_t>(i, j))];
                broken.fetch_add(count, std::memory_order_relaxed);
            });
            if (fewest < 0 || broken.load() < fewest) {
                fewest = broken.load();
                best = axis;
            }
        }
        number(best);
        // In index order every lower neighbour's chunk is final when a vertex is reached.
        for (std::int32_t i = 0; i < nv; ++i) {
            std::int64_t& t = tile[static_cast<std::size_t>(i)];
            for (std::int32_t j : V[static_cast<std::size_t>(i)].Adj)
                if (j >= 0 && j < i) t = std::max(t, tile[static_cast<std::size_t>(j)]);
            for (std::int32_t j : V[static_cast<std::size_t>(i)].Adj)
                if (j > i && j < nv) tile[static_cast<std::size_t>(j)] = std::max(tile[static_cast<std::size_t>(j)], t);
        }
        const std::int64_t tiles = (static_cast<std::int64_t>(Wave_Start.size()) - 2) / Waves_Per_Tile * bands + bands;
        std::vector<std::int64_t> start(static_cast<std::size_t>(tiles) + 1, 0);
        for (std::int32_t i = 0; i < nv; ++i) ++start[static_cast<std::size_t>(tile[static_cast<std::size_t>(i)]) + 1];
        for (std::int64_t k = 0; k < tiles; ++k) start[static_cast<std::size_t>(k) + 1] += start[static_cast<std::size_t>(k)];
        std::vector<std::int64_t> at(start.begin(), start.end() - 1);
        for (std::int32_t i = 0; i < nv; ++i)
            Order[static_cast<std::size_t>(at[static_cast<std::size_t>(tile[static_cast<std::size_t>(i)])]++)] = i;
        // The chunks handed out level by level (a chunk's level one more than the highest of
        // the chunks it waits for), so that the workers take chunks that can run side by side.
        std::vector<std::int32_t> level(static_cast<std::size_t>(tiles), 0);
        for (std::int64_t k = 0; k < tiles; ++k) {
            const auto a = static_cast<std::size_t>(start[static_cast<std::size_t>(k)]);
            const auto b = static_cast<std::size_t>(start[static_cast<std::size_t>(k) + 1]);
            std::int32_t& lk = level[static_cast<std::size_t>(k)];
            for (std::size_t m = a; m < b; ++m)
                for (std::int32_t j : V[static_cast<std::size_t>(Order[m])].Adj)
                    if (j >= 0 && j < Order[m] && tile[static_cast<std::size_t>(j)] != k)
                        lk = std::max(lk, level[static_cast<std::size_t>(tile[static_cast<std::size_t>(j)])] + 1);
            for (std::size_t m = a; m < b; ++m)
                for (std::int32_t j : V[static_cast<std::size_t>(Order[m])].Adj)
                    if (j > Order[m] && j < nv && tile[static_cast<std::size_t>(j)] != k) {
                        std::int32_t& lj = level[static_cast<std::size_t>(tile[static_cast<std::size_t>(j)])];
                        lj = std::max(lj, lk + 1);
                    }
        }
        std::vector<std::int64_t> by_level;
        for (std::int64_t k = 0; k < tiles; ++k)
            if (start[static_cast<std::size_t>(k) + 1] > start[static_cast<std::size_t>(k)]) by_level.push_back(k);
        std::stable_sort(by_level.begin(), by_level.end(), [&](std::int64_t u, std::int64_t v) {
            return level[static_cast<std::size_t>(u)] < level[static_cast<std::size_t>(v)];
        });
        std::vector<std::int32_t> order;
        order.reserve(static_cast<std::size_t>(nv));
        first.clear();
        for (const std::int64_t k : by_level) {
            first.push_back(static_cast<std::int64_t>(order.size()));
            order.insert(order.end(), Order.begin() + start[static_cast<std::size_t>(k)],
                         Order.begin() + start[static_cast<std::size_t>(k) + 1]);
        }
        first.push_back(nv);
        Order.swap(order);
        return true;
    }

    static bool Solve_3x3(double A[3][3], double b[3], double x[3])
    {
        for (int col = 0; col < 3; ++col) {
            int piv = col;
            for (int r = col + 1; r < 3; ++r)
                if (std::fabs(A[r][col]) > std::fabs(A[piv][col])) piv = r;
            if (std::fabs(A[piv][col]) < 1e-20) return false;
            if (piv != col) {
                std::swap(A[piv], A[col]);
                std::swap(b[piv], b[col]);
            }
            for (int r = col + 1; r < 3; ++r) {
                const double f = A[r][col] / A[col][col];
                for (int k = col; k < 3; ++k) A[r][k] -= f * A[col][k];
                b[r] -= f * b[col];
            }
        }
        for (int r = 2; r >= 0; --r) {
            double s = b[r];
            for (int k = r + 1; k < 3; ++k) s -= A[r][k] * x[k];
            x[r] = s / A[r][r];
        }
        return true;
    }

    // Every pass in one loop on the pool. The waves are cut into chunks of neighbouring
    // vertices; the workers take the chunks in order (pass by pass, wave by wave), and a chunk
    // starts once the chunks it depends on are done: in its pass those holding a lower
    // neighbour of one of its vertices, in the pass before those holding a higher neighbour
    // and itself. Every such chunk comes earlier in the order and a chunk is only taken by a
    // running worker, so the lowest unfinished chunk always has what it waits for.
    void Smooth_Vertices(int passes)
    {
        if (passes <= 0 || V.empty()) return;
        Make_Waves();
        const std::int32_t nv = static_cast<std::int32_t>(V.size());
        const std::int64_t waves = static_cast<std::int64_t>(Wave_Start.size()) - 1;
        constexpr std::int64_t chunk = 64;
        std::vector<std::int64_t> first;  // chunk c holds Order[first[c] .. first[c + 1] - 1]
        if (!Make_Tiles(first)) {
            for (std::int64_t k = 0; k < waves; ++k)
                for (std::int64_t a = Wave_Start[k]; a < Wave_Start[k + 1]; a += chunk) first.push_back(a);
            first.push_back(nv);
        }
        const std::int32_t chunks = static_cast<std::int32_t>(first.size()) - 1;
        std::vector<std::int32_t> chunk_of(static_cast<std::size_t>(nv));
        for (std::int32_t c = 0; c < chunks; ++c)
            for (std::int64_t m = first[c]; m < first[c + 1]; ++m) chunk_of[static_cast<std::size_t>(Order[m])] = c;
        // Earlier chunks of the same pass (lower neighbours) and of the pass before (higher
        // neighbours, and the chunk itself).
        std::vector<std::vector<std::int32_t>> same(static_cast<std::size_t>(chunks)), before(static_cast<std::size_t>(chunks));
        const auto tidy = [&](std::int32_t c) {
            for (auto* d : {&same[static_cast<std::size_t>(c)], &before[static_cast<std::size_t>(c)]}) {
                std::sort(d->begin(), d->end());
                d->erase(std::unique(d->begin(), d->end()), d->end());
            }
            before[static_cast<std::size_t>(c)].push_back(c);
        };
        // While no list is full every link goes both ways, so a chunk finds all it depends on
        // among its own vertices' neighbours, and the chunks are done at once.
        const bool both_ways =
            std::none_of(V.begin(), V.end(), [](const TVertex& v) { return v.Adj.size() >= 12; });
        const std::shared_ptr<TThread_Pool> pool = Get_Thread_Pool();
        if (both_ways && pool->Workers() > 1) {
            constexpr std::int32_t block = 256;
            pool->For(0, (chunks - 1) / block, [&](int b) {
                for (std::int32_t c = b * block; c < std::min(chunks, (b + 1) * block); ++c) {
                    for (std::int64_t m = first[c]; m < first[c + 1]; ++m) {
                        const std::int32_t i = Order[static_cast<std::size_t>(m)];
                        for (std::int32_t j : V[i].Adj) {
                            if (j < 0 || j >= nv || j == i) continue;
                            const std::int32_t d = chunk_of[static_cast<std::size_t>(j)];
                            if (d == c) continue;
                            (j < i ? same : before)[static_cast<std::size_t>(c)].push_back(d);
                        }
                    }
                    tidy(c);
                }
            });
        } else {
            for (std::int32_t i = 0; i < nv; ++i)
                for (std::int32_t j : V[i].Adj) {
                    if (j < 0 || j >= nv || j == i) continue;
                    const std::int32_t lo = chunk_of[static_cast<std::size_t>(std::min(i, j))];
                    const std::int32_t hi = chunk_of[static_cast<std::size_t>(std::max(i, j))];
                    if (lo == hi) continue;
                    same[static_cast<std::size_t>(hi)].push_back(lo);
                    before[static_cast<std::size_t>(lo)].push_back(hi);
                }
            for (std::int32_t c = 0; c < chunks; ++c) tidy(c);
        }
        // The passes each chunk has finished.
        std::vector<std::atomic<std::int32_t>> finished(static_cast<std::size_t>(chunks));
        for (auto& f : finished) f.store(0, std::memory_order_relaxed);
        // A short spin, then asleep: on a busy machine the chunk waited for may belong to a
        // worker that is not running, and spinning would only take its processor.
        const auto wait_for = [&](std::int32_t c, std::int32_t passes_done) {
            std::atomic<std::int32_t>& f = finished[static_cast<std::size_t>(c)];
            for (int spins = 0;; ++spins) {
                const std::int32_t now = f.load(std::memory_order_acquire);
                if (now >= passes_done) return;
                if (spins > 256) f.wait(now, std::memory_order_acquire);
            }
        };
        const std::int64_t total = static_cast<std::int64_t>(chunks) * passes;
        std::atomic<std::int64_t> next{0};
        const auto work = [&](int) {
            for (;;) {
                const std::int64_t item = next.fetch_add(1, std::memory_order_relaxed);
                if (item >= total) return;
                const std::int32_t pass = static_cast<std::int32_t>(item / chunks);
                const std::int32_t c = static_cast<std::int32_t>(item % chunks);
                for (std::int32_t d : same[static_cast<std::size_t>(c)]) wait_for(d, pass + 1);
                if (pass > 0)
                    for (std::int32_t d : before[static_cast<std::size_t>(c)]) wait_for(d, pass);
                for (std::int64_t m = first[c]; m < first[c + 1]; ++m) Smooth_Vertex(Order[static_cast<std::size_t>(m)]);
                finished[static_cast<std::size_t>(c)].store(pass + 1, std::memory_order_release);
                finished[static_cast<std::size_t>(c)].notify_all();
            }
        };
        if (pool->Workers() <= 1 || total <= 1)
            work(0);
        else
            pool->For(0, pool->Workers() - 1, work);
    }

    void Smooth_Vertex(std::int32_t i)
    {
        const std::int32_t nv = static_cast<std::int32_t>(V.size());
        TVertex& v = V[i];
        if (Missing(v.Z) || v.Adj.empty()) return;
        double s = 0;
        int m = 0;
        for (std::int32_t j : v.Adj)
            if (j >= 0 && j < nv && !Missing(V[j].Z)) {
                s += std::fabs(v.Z - V[j].Z);
                ++m;
            }
        s = m > 0 ? s / m : 0;
        if (s <= 0) s = 1e-12;
        const double h = 1.6 * s;
        double sw = 0, sx = 0, sy = 0, sz = 0, sxx = 0, sxy = 0, syy = 0, sxz = 0, syz = 0;
        double zlo = 1.7e308, zhi = -1.7e308;
        int cnt = 0;
        for (std::int32_t j : v.Adj) {
            if (j < 0 || j >= nv || Missing(V[j].Z)) continue;
            const TVertex& q = V[j];
            const double u = (q.Z - v.Z) / h;
            const double w = std::exp(-u * u);
            sw += w;
            sx += w * q.X;
            sy += w * q.Y;
            sz += w * q.Z;
            sxx += w * q.X * q.X;
            sxy += w * q.X * q.Y;
            syy += w * q.Y * q.Y;
            sxz += w * q.X * q.Z;
            syz += w * q.Y * q.Z;
            zlo = std::min(zlo, q.Z);
            zhi = std::max(zhi, q.Z);
            ++cnt;
        }
        if (cnt < 3) return;
        double A[3][3] = {{sxx, sxy, sx}, {sxy, syy, sy}, {sx, sy, sw}};
        double b[3] = {sxz, syz, sz};
        double x[3];
        if (!Solve_3x3(A, b, x)) return;
        double d = 0.22 * (x[0] * v.X + x[1] * v.Y + x[2] - v.Z);
        d = std::clamp(d, -0.3 * s, 0.3 * s);
        v.Z = std::clamp(v.Z + d, zlo, zhi);
    }

    // Each triangle written back in place, its corners again in ascending value order (as the
    // list's Replace stores them).
    void Apply(TTriangleList& list)
    {
        const std::int32_t n = list.Population();
        const std::int32_t nv = static_cast<std::int32_t>(V.size());
        auto* T = reinterpret_cast<triangle_item_type*>(list.Memory());
        Parallel_Chunks(n, 1 << 14, [&](std::int64_t first, std::int64_t end) {
            for (std::int64_t i = first; i < end; ++i) {
                triangle_item_type t = T[i];
                Orient_CCW(t);
                const TTriIdx& ti = Tris[static_cast<std::size_t>(i)];
                const std::int32_t idx[3] = {ti.I1, ti.I2, ti.I3};
                xyz_type* ps[3] = {&t.P1, &t.P2, &t.P3};
                for (int k = 0; k < 3; ++k)
                    if (!Missing(ps[k]->Z) && idx[k] >= 0 && idx[k] < nv) ps[k]->Z = V[idx[k]].Z;
                Order_By_Z(t.P1, t.P2, t.P3);
                T[i] = t;
            }
        });
    }
};

}  // namespace

void Smooth_TriList(TTriangleList* List, double Tolerance, int Passes)
{
    if (!List || List->Population() == 0 || !(Tolerance > 0)) return;
    TSmoother s;
    for (const TTriSegment& sg : Render_Fault_Segments()) s.Segs.push_back({{sg.P1.X, sg.P1.Y}, {sg.P2.X, sg.P2.Y}});
    s.Tolerances(*List);
    s.Weld(*List, Tolerance);
    s.Smooth_Vertices(Passes);
    s.Apply(*List);
    List->SetPosition(0);
}
