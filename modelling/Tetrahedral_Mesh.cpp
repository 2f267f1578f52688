// The incremental Delaunay mesh with its two cavity searches.

#include "modelling/Tetrahedral_Mesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

using namespace Mesh_Vector;
double Orient(const V3& a, const V3& b, const V3& c, const V3& d) { return Dot(b - a, Cross(c - a, d - a)); }

// The circumsphere of tetrahedron (a, b, c, d); false when it is degenerate.
bool Circumsphere(const std::vector<V3>& vx, int a, int b, int c, int d, V3& centre, double& r2)
{
    const V3 p = vx[static_cast<std::size_t>(b)] - vx[static_cast<std::size_t>(a)];
    const V3 q = vx[static_cast<std::size_t>(c)] - vx[static_cast<std::size_t>(a)];
    const V3 s = vx[static_cast<std::size_t>(d)] - vx[static_cast<std::size_t>(a)];
    const V3 qs = Cross(q, s);
    const double v = 2 * Dot(p, qs);
    const double pp = Dot(p, p), qq = Dot(q, q), ss = Dot(s, s);
    if (std::fabs(v) <= std::sqrt(pp * qq * ss) * 1e-14) return false;
    const V3 l = (1 / v) * (pp * qs + qq * Cross(s, p) + ss * Cross(p, q));
    centre = vx[static_cast<std::size_t>(a)] + l;
    r2 = Dot(l, l);
    return true;
}

// Face f of a tetrahedron: its vertices (f + 1), (f + 2), (f + 3) mod 4, opposite vertex f.
constexpr int Face_Vertex(int f, int j) { return (f + 1 + j) % 4; }

struct TBoundary_Face {
    std::array<int, 3> V;    // as the tetrahedron holds it
    std::array<int, 3> Key;  // sorted
    int Outside;             // the neighbour beyond the face, by id, or -1
    int Met;                 // order in which it was met
};

struct TEdge {
    int Low, High, Id, Face;
};

// A tetrahedron by id, with its neighbours, in one cache line for the walk.
struct alignas(64) TCell {
    std::array<int, 4> V;
    std::array<int, 4> Nb;  // the neighbour across face f (opposite V[f]) by id, or -1
    V3 Centre;
    double Radius2;
};

class TMesh_Builder {
public:
    TMesh_Builder(const std::vector<V3>& v, TCavity_Search s) : vx_(v), search_(s), made_at_(v.size(), -1) {}

    TMesh_Result r;

    // Adds tetrahedron (a, b, c, d) unless degenerate; its id, or -1.
    int Add(int a, int b, int c, int d)
    {
        V3 centre;
        double r2 = 0;
        if (!Circumsphere(vx_, a, b, c, d, centre, r2)) return -1;
        const int id = static_cast<int>(pos_.size());
        cell_.push_back({{a, b, c, d}, {-1, -1, -1, -1}, centre, r2});
        ids_.push_back(id);
        pos_.push_back(static_cast<int>(ids_.size()) - 1);
        mark_.push_back(0);
        newest_ = id;
        for (const int w : {a, b, c, d}) made_at_[static_cast<std::size_t>(w)] = id;
        return id;
    }

    bool Insert(int i)
    {
        const V3& p = vx_[static_cast<std::size_t>(i)];
        bad_.clear();
        if (search_ != TCavity_Search::Walk || !Walk_Cavity(p)) {
            if (search_ == TCavity_Search::Walk) ++r.Full_Scans;
            bad_.clear();
            for (const int id : ids_)
                if (Is_Bad(cell_[static_cast<std::size_t>(id)], p)) bad_.push_back(id);
        }
        // From the last bad tetrahedron in the list to the first, as a scan from the end
        // meets and removes them.
        ++stamp_;
        for (int id : bad_) mark_[static_cast<std::size_t>(id)] = stamp_;
        std::sort(bad_.begin(), bad_.end(), [&](int a, int b) { return pos_[static_cast<std::size_t>(a)] > pos_[static_cast<std::size_t>(b)]; });
        faces_.clear();
        for (int id : bad_) {
            const std::size_t k = static_cast<std::size_t>(pos_[static_cast<std::size_t>(id)]);
            const TCell& t = cell_[static_cast<std::size_t>(id)];
            for (int f = 0; f < 4; ++f) {
                TBoundary_Face face{{t.V[static_cast<std::size_t>(Face_Vertex(f, 0))], t.V[static_cast<std::size_t>(Face_Vertex(f, 1))],
                                     t.V[static_cast<std::size_t>(Face_Vertex(f, 2))]},
                                    {},
                                    t.Nb[static_cast<std::size_t>(f)],
                                    static_cast<int>(faces_.size())};
                face.Key = face.V;
                std::sort(face.Key.begin(), face.Key.end());
                faces_.push_back(face);
            }
            const int moved = ids_.back();
            ids_[k] = moved;
            pos_[static_cast<std::size_t>(moved)] = static_cast<int>(k);
            ids_.pop_back();
            pos_[static_cast<std::size_t>(id)] = -1;
        }
        // Each face toggles in and out of the cavity's boundary as it is met: of an odd number of
        // meetings the last stays. Taken in the order of the sorted keys.
        std::sort(faces_.begin(), faces_.end(), [](const TBoundary_Face& a, const TBoundary_Face& b) {
            return a.Key != b.Key ? a.Key < b.Key : a.Met < b.Met;
        });
        boundary_.clear();
        for (std::size_t a = 0; a < faces_.size();) {
            std::size_t b = a + 1;
            while (b < faces_.size() && faces_[b].Key == faces_[a].Key) ++b;
            if ((b - a) % 2 == 1) boundary_.push_back(faces_[b - 1]);
            a = b;
        }
        if (boundary_.empty()) return false;
        edges_.clear();
        for (const TBoundary_Face& f : boundary_) {
            const int id = Add(f.V[0], f.V[1], f.V[2], i);
            const bool outside = f.Outside >= 0 && pos_[static_cast<std::size_t>(f.Outside)] >= 0 &&
                                 mark_[static_cast<std::size_t>(f.Outside)] != stamp_;
            // The outside neighbour now faces the new tetrahedron, or nothing when it was
            // degenerate.
            if (outside) {
                TCell& o = cell_[static_cast<std::size_t>(f.Outside)];
                for (int g = 0; g < 4; ++g) {
                    const int w = o.V[static_cast<std::size_t>(g)];
                    if (w != f.V[0] && w != f.V[1] && w != f.V[2]) o.Nb[static_cast<std::size_t>(g)] = id;
                }
            }
            if (id < 0) continue;
            cell_[static_cast<std::size_t>(id)].Nb[3] = outside ? f.Outside : -1;
            // Faces 0, 1, 2 hold the vertex and the edge of the face without V[0], V[1], V[2] in
            // turn.
            const int edge[3][2] = {{f.V[1], f.V[2]}, {f.V[2], f.V[0]}, {f.V[0], f.V[1]}};
            for (int e = 0; e < 3; ++e)
                edges_.push_back({std::min(edge[e][0], edge[e][1]), std::max(edge[e][0], edge[e][1]), id, e});
        }
        // New tetrahedra that share an edge of the boundary face each other across the face
        // through it and the vertex: pairs in the order met.
        // Ids grow in the order the tetrahedra were made.
        std::sort(edges_.begin(), edges_.end(), [](const TEdge& a, const TEdge& b) {
            return a.Low != b.Low ? a.Low < b.Low : a.High != b.High ? a.High < b.High : a.Id < b.Id;
        });
        for (std::size_t a = 0; a + 1 < edges_.size();) {
            const TEdge &e = edges_[a], &g = edges_[a + 1];
            if (e.Low != g.Low || e.High != g.High) {
                ++a;
                continue;
            }
            cell_[static_cast<std::size_t>(e.Id)].Nb[static_cast<std::size_t>(e.Face)] = g.Id;
            cell_[static_cast<std::size_t>(g.Id)].Nb[static_cast<std::size_t>(g.Face)] = e.Id;
            a += 2;
        }
        return true;
    }

private:
    // A coarse grid over the data vertices' box, about four vertices a cell, each cell holding
    // the last vertex inserted in it; each vertex knows the last tetrahedron made with it.
    void Make_Seed_Grid(int data)
    {
        if (data <= 0) return;
        lo_ = hi_ = vx_[0];
        for (int i = 0; i < data; ++i) {
            const V3& v = vx_[static_cast<std::size_t>(i)];
            lo_ = {std::min(lo_.X, v.X), std::min(lo_.Y, v.Y), std::min(lo_.Z, v.Z)};
            hi_ = {std::max(hi_.X, v.X), std::max(hi_.Y, v.Y), std::max(hi_.Z, v.Z)};
        }
        cells_ = std::clamp(static_cast<int>(std::cbrt(data / 4.0)), 1, 64);
        seed_.assign(static_cast<std::size_t>(cells_) * cells_ * cells_, -1);
    }
    std::size_t Cell_Of(const V3& p) const
    {
        const auto axis = [&](double v, double lo, double hi) {
            const double t = hi > lo ? (v - lo) / (hi - lo) * cells_ : 0;
            return static_cast<std::size_t>(std::clamp(static_cast<int>(t), 0, cells_ - 1));
        };
        return (axis(p.X, lo_.X, hi_.X) * static_cast<std::size_t>(cells_) + axis(p.Y, lo_.Y, hi_.Y)) * static_cast<std::size_t>(cells_) +
               axis(p.Z, lo_.Z, hi_.Z);
    }

public:
    void Seed_Grid(int data) { Make_Seed_Grid(data); }
    // The list as it stands.
    TMesh_Result Finish()
    {
        r.Mesh.clear();
        r.Mesh.reserve(ids_.size());
        for (const int id : ids_) {
            const TCell& c = cell_[static_cast<std::size_t>(id)];
            r.Mesh.push_back({c.V, c.Centre, c.Radius2});
        }
        return std::move(r);
    }
    void Remember(int i)
    {
        if (!seed_.empty()) seed_[Cell_Of(vx_[static_cast<std::size_t>(i)])] = i;
    }

private:
    static bool Is_Bad(const TCell& t, const V3& p)
    {
        const V3 d = p - t.Centre;
        return Dot(d, d) <= t.Radius2 * 1.00000000000001;
    }

    // The bad tetrahedra reached from the one holding p; false when the walk gives up.
    bool Walk_Cavity(const V3& p)
    {
        if (ids_.empty()) return false;
        // A tetrahedron made near p earlier shortens the walk; the newest one otherwise.
        int cur = newest_ >= 0 && pos_[static_cast<std::size_t>(newest_)] >= 0 ? newest_ : ids_.back();
        const int vertex = seed_.empty() ? -1 : seed_[Cell_Of(p)];
        const int near = vertex < 0 ? -1 : made_at_[static_cast<std::size_t>(vertex)];
        if (near >= 0 && pos_[static_cast<std::size_t>(near)] >= 0) cur = near;
        const int limit = 64 + 4 * static_cast<int>(std::cbrt(static_cast<double>(ids_.size())) * 8);
        for (int step = 0;; ++step) {
            if (step > limit) return false;
            const TCell& t = cell_[static_cast<std::size_t>(cur)];
            int next = -2;
            // Starting on a turning face keeps the walk from circling.
            for (int j = 0; j < 4 && next == -2; ++j) {
                const int f = (j + step) % 4;
                const V3& a = vx_[static_cast<std::size_t>(t.V[static_cast<std::size_t>(Face_Vertex(f, 0))])];
                const V3& b = vx_[static_cast<std::size_t>(t.V[static_cast<std::size_t>(Face_Vertex(f, 1))])];
                const V3& c = vx_[static_cast<std::size_t>(t.V[static_cast<std::size_t>(Face_Vertex(f, 2))])];
                const double side_p = Orient(a, b, c, p);
                const double side_v = Orient(a, b, c, vx_[static_cast<std::size_t>(t.V[static_cast<std::size_t>(f)])]);
                if ((side_p < 0 && side_v > 0) || (side_p > 0 && side_v < 0)) next = t.Nb[static_cast<std::size_t>(f)];
            }
            // A face without a neighbour, or one whose neighbour went (a mesh that rounding
            // broke): the scan decides.
            if (next == -1 || (next >= 0 && pos_[static_cast<std::size_t>(next)] < 0)) return false;
            if (next == -2) break;
            cur = next;
        }
        if (!Is_Bad(cell_[static_cast<std::size_t>(cur)], p)) return false;
        ++stamp_;
        bad_.push_back(cur);
        mark_[static_cast<std::size_t>(cur)] = stamp_;
        for (std::size_t k = 0; k < bad_.size(); ++k)
            for (const int n : cell_[static_cast<std::size_t>(bad_[k])].Nb) {
                if (n < 0 || mark_[static_cast<std::size_t>(n)] == stamp_ || pos_[static_cast<std::size_t>(n)] < 0) continue;
                mark_[static_cast<std::size_t>(n)] = stamp_;
                if (Is_Bad(cell_[static_cast<std::size_t>(n)], p)) bad_.push_back(n);
            }
        return true;
    }

    const std::vector<V3>& vx_;
    TCavity_Search search_;
    std::vector<int> ids_;                 // id of each list entry
    std::vector<int> pos_;                 // list entry of each id, -1 once removed
    std::vector<TCell> cell_;              // by id
    std::vector<int> mark_;                // by id: stamp of the last search that met it
    int stamp_ = 0;
    int newest_ = -1;
    std::vector<int> seed_;      // by cell: a vertex, or -1
    std::vector<int> made_at_;   // by vertex: the id of the last tetrahedron made with it, or -1
    int cells_ = 1;
    V3 lo_, hi_;
    std::vector<int> bad_;
    std::vector<TBoundary_Face> faces_, boundary_;
    std::vector<TEdge> edges_;
};

}  // namespace

TMesh_Result Build_Tetrahedral_Mesh(const std::vector<TMesh_Vertex>& Vertices, int Data, TCavity_Search Search,
                                    const std::function<bool(int)>& Step)
{
    TMesh_Builder b(Vertices, Search);
    const int n = static_cast<int>(Vertices.size());
    if (Data < 0 || n != Data + 4) {
        b.r.Error = "Unable to insert a sample into the tetrahedral mesh.";
        return b.Finish();
    }
    b.Add(Data, Data + 1, Data + 2, Data + 3);
    if (Search == TCavity_Search::Walk) b.Seed_Grid(Data);
    for (int i = 0; i < Data; ++i) {
        if (Step && !Step(i)) {
            b.r.Aborted = true;
            return b.Finish();
        }
        if (!b.Insert(i)) {
            b.r.Error = "Unable to insert a sample into the tetrahedral mesh.";
            return b.Finish();
        }
        b.Remember(i);
    }
    return b.Finish();
}

namespace {

struct TWall_Face {
    std::array<int, 3> Key;  // sorted
    std::array<int, 3> V;
    int Inner;  // the vertex of its tetrahedron behind it
};

// The data vertices in a coarse grid, each cell with the box of its vertices.
class TVertex_Grid {
public:
    TVertex_Grid(const std::vector<V3>& vx, int data)
    {
        V3 lo = vx[0], hi = vx[0];
        for (int i = 0; i < data; ++i) {
            const V3& v = vx[static_cast<std::size_t>(i)];
            lo = {std::min(lo.X, v.X), std::min(lo.Y, v.Y), std::min(lo.Z, v.Z)};
            hi = {std::max(hi.X, v.X), std::max(hi.Y, v.Y), std::max(hi.Z, v.Z)};
        }
        n_ = std::clamp(static_cast<int>(std::cbrt(data / 8.0)), 1, 32);
        const std::size_t cells = static_cast<std::size_t>(n_) * n_ * n_;
        std::vector<std::vector<int>> in(cells);
        const auto axis = [&](double v, double a, double b) {
            return std::clamp(static_cast<int>(b > a ? (v - a) / (b - a) * n_ : 0), 0, n_ - 1);
        };
        for (int i = 0; i < data; ++i) {
            const V3& v = vx[static_cast<std::size_t>(i)];
            in[static_cast<std::size_t>((axis(v.X, lo.X, hi.X) * n_ + axis(v.Y, lo.Y, hi.Y)) * n_ + axis(v.Z, lo.Z, hi.Z))].push_back(i);
        }
        for (std::vector<int>& c : in) {
            if (c.empty()) continue;
            TBox b{vx[static_cast<std::size_t>(c[0])], vx[static_cast<std::size_t>(c[0])], std::move(c)};
            for (const int i : b.Points) {
                const V3& v = vx[static_cast<std::size_t>(i)];
                b.Lo = {std::min(b.Lo.X, v.X), std::min(b.Lo.Y, v.Y), std::min(b.Lo.Z, v.Z)};
                b.Hi = {std::max(b.Hi.X, v.X), std::max(b.Hi.Y, v.Y), std::max(b.Hi.Z, v.Z)};
            }
            boxes_.push_back(std::move(b));
        }
    }
    // Every vertex whose side of the plane through a with normal n may exceed limit.
    template <class Visit>
    void Beyond(const V3& a, const V3& n, double limit, Visit visit) const
    {
        for (const TBox& b : boxes_) {
            const double reach = n.X * ((n.X > 0 ? b.Hi.X : b.Lo.X) - a.X) + n.Y * ((n.Y > 0 ? b.Hi.Y : b.Lo.Y) - a.Y) +
                                 n.Z * ((n.Z > 0 ? b.Hi.Z : b.Lo.Z) - a.Z);
            if (!(reach > limit)) continue;
            for (const int i : b.Points) visit(i);
        }
    }

private:
    struct TBox {
        V3 Lo, Hi;
        std::vector<int> Points;
    };
    int n_ = 1;
    std::vector<TBox> boxes_;
};

}  // namespace

int Complete_Hull(const std::vector<TMesh_Vertex>& vx, int Data, std::vector<TMesh_Tetrahedron>& Kept)
{
    if (Kept.empty() || Data < 4) return 0;
    // The boundary: faces that only one kept tetrahedron has.
    std::vector<TWall_Face> all;
    all.reserve(Kept.size() * 4);
    for (const TMesh_Tetrahedron& t : Kept)
        for (int f = 0; f < 4; ++f) {
            TWall_Face w{{}, {t.V[static_cast<std::size_t>(Face_Vertex(f, 0))], t.V[static_cast<std::size_t>(Face_Vertex(f, 1))],
                              t.V[static_cast<std::size_t>(Face_Vertex(f, 2))]},
                         t.V[static_cast<std::size_t>(f)]};
            w.Key = w.V;
            std::sort(w.Key.begin(), w.Key.end());
            all.push_back(w);
        }
    std::sort(all.begin(), all.end(), [](const TWall_Face& a, const TWall_Face& b) { return a.Key < b.Key; });
    std::map<std::array<int, 3>, TWall_Face> open;
    std::vector<std::array<int, 3>> queue, closed;
    for (std::size_t a = 0; a < all.size();) {
        std::size_t b = a + 1;
        while (b < all.size() && all[b].Key == all[a].Key) ++b;
        if (b - a == 1) {
            open.emplace(all[a].Key, all[a]);
            queue.push_back(all[a].Key);
        } else {
            closed.push_back(all[a].Key);
        }
        a = b;
    }
    all.clear();
    // Faces that two tetrahedra have already: a third would overlap them (ties of points on a
    // common sphere, rounding), so a tetrahedron that would make one is not added.
    std::set<std::array<int, 3>> closed_now;
    const auto is_closed = [&](const std::array<int, 3>& k) {
        return std::binary_search(closed.begin(), closed.end(), k) || closed_now.count(k) > 0;
    };
    const std::size_t most = 4 * static_cast<std::size_t>(Data) + 64;
    const TVertex_Grid grid(vx, Data);
    int added = 0;
    for (std::size_t q = 0; q < queue.size(); ++q) {
        auto it = open.find(queue[q]);
        if (it == open.end()) continue;
        const TWall_Face f = it->second;
        open.erase(it);
        const V3 &a = vx[static_cast<std::size_t>(f.V[0])], &b = vx[static_cast<std::size_t>(f.V[1])],
                 &c = vx[static_cast<std::size_t>(f.V[2])];
        const V3 u = b - a, w = c - a;
        const V3 m = Cross(u, w);
        const double nn = Dot(m, m);
        if (!(nn > 0)) continue;
        const V3 centre = a + (1 / (2 * nn)) * (Dot(u, u) * Cross(w, m) + Dot(w, w) * Cross(m, u));
        // Outwards: away from the vertex behind the face.
        const V3 unit = (Dot(m, vx[static_cast<std::size_t>(f.Inner)] - a) > 0 ? -1 : 1) / std::sqrt(nn) * m;
        const V3 ca = a - centre;
        const double r2 = Dot(ca, ca);
        // Beyond the face by more than rounding of the face's own size.
        const double size = std::sqrt(std::max({Dot(u, u), Dot(w, w), Dot(c - b, c - b)}));
        const double limit = 1e-12 * size;
        int best = -1;
        double best_t = 0;
        grid.Beyond(a, unit, limit, [&](int i) {
            if (i == f.V[0] || i == f.V[1] || i == f.V[2]) return;
            const V3 d = vx[static_cast<std::size_t>(i)] - centre;
            const double out = Dot(unit, vx[static_cast<std::size_t>(i)] - a);
            if (!(out > limit)) return;
            const double t = (Dot(d, d) - r2) / (2 * Dot(unit, d));
            if (best < 0 || t < best_t || (t == best_t && i < best)) best = i, best_t = t;
        });
        if (best < 0) continue;  // a face of the hull
        const std::array<std::array<int, 4>, 3> sides{{{f.V[0], f.V[1], best, f.V[2]},
                                                       {f.V[1], f.V[2], best, f.V[0]},
                                                       {f.V[2], f.V[0], best, f.V[1]}}};
        std::array<std::array<int, 3>, 3> keys;
        bool overlaps = static_cast<std::size_t>(added) >= most;
        for (std::size_t k = 0; k < 3; ++k) {
            keys[k] = {sides[k][0], sides[k][1], sides[k][2]};
            std::sort(keys[k].begin(), keys[k].end());
            if (is_closed(keys[k])) overlaps = true;
        }
        if (overlaps) continue;
        TMesh_Tetrahedron t{{f.V[0], f.V[1], f.V[2], best}, {}, 0};
        if (!Circumsphere(vx, t.V[0], t.V[1], t.V[2], t.V[3], t.Centre, t.Radius2)) continue;
        Kept.push_back(t);
        ++added;
        // Its three other faces close open ones or open new ones.
        closed_now.insert(f.Key);
        for (std::size_t k = 0; k < 3; ++k) {
            const auto& s = sides[k];
            const TWall_Face g{keys[k], {s[0], s[1], s[2]}, s[3]};
            if (auto o = open.find(g.Key); o != open.end()) {
                open.erase(o);
                closed_now.insert(g.Key);
            } else {
                open.emplace(g.Key, g);
                queue.push_back(g.Key);
            }
        }
    }
    return added;
}
