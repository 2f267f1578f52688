// The incremental Delaunay mesh with its two cavity searches.

#include "modelling/Tetrahedral_Mesh.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using V3 = TMesh_Vertex;
V3 operator-(const V3& a, const V3& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
V3 operator+(const V3& a, const V3& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
V3 operator*(double k, const V3& a) { return {k * a.X, k * a.Y, k * a.Z}; }
double Dot(const V3& a, const V3& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
V3 Cross(const V3& a, const V3& b) { return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X}; }
double Orient(const V3& a, const V3& b, const V3& c, const V3& d) { return Dot(b - a, Cross(c - a, d - a)); }

// Face f of a tetrahedron: its vertices (f + 1), (f + 2), (f + 3) mod 4, opposite vertex f.
constexpr int Face_Vertex(int f, int j) { return (f + 1 + j) % 4; }

struct TBoundary_Face {
    int A, B, C;
    int Outside;  // the neighbour beyond the face, by id, or -1
};

class TMesh_Builder {
public:
    TMesh_Builder(const std::vector<V3>& v, TCavity_Search s) : vx_(v), search_(s) {}

    TMesh_Result r;

    // Adds tetrahedron (a, b, c, d) unless degenerate; its id, or -1.
    int Add(int a, int b, int c, int d)
    {
        const V3 p = vx_[static_cast<std::size_t>(b)] - vx_[static_cast<std::size_t>(a)];
        const V3 q = vx_[static_cast<std::size_t>(c)] - vx_[static_cast<std::size_t>(a)];
        const V3 s = vx_[static_cast<std::size_t>(d)] - vx_[static_cast<std::size_t>(a)];
        const V3 qs = Cross(q, s);
        const double v = 2 * Dot(p, qs);
        const double pp = Dot(p, p), qq = Dot(q, q), ss = Dot(s, s);
        if (std::fabs(v) <= std::sqrt(pp * qq * ss) * 1e-14) return -1;
        const V3 l = (1 / v) * (pp * qs + qq * Cross(s, p) + ss * Cross(p, q));
        const int id = static_cast<int>(pos_.size());
        r.Mesh.push_back({{a, b, c, d}, vx_[static_cast<std::size_t>(a)] + l, Dot(l, l)});
        ids_.push_back(id);
        pos_.push_back(static_cast<int>(r.Mesh.size()) - 1);
        nb_.push_back({-1, -1, -1, -1});
        mark_.push_back(0);
        newest_ = id;
        return id;
    }

    bool Insert(int i)
    {
        const V3& p = vx_[static_cast<std::size_t>(i)];
        bad_.clear();
        if (search_ != TCavity_Search::Walk || !Walk_Cavity(p)) {
            if (search_ == TCavity_Search::Walk) ++r.Full_Scans;
            bad_.clear();
            for (std::size_t k = 0; k < r.Mesh.size(); ++k)
                if (Is_Bad(r.Mesh[k], p)) bad_.push_back(ids_[k]);
        }
        // From the last bad tetrahedron in the list to the first, as a scan from the end
        // meets and removes them.
        ++stamp_;
        for (int id : bad_) mark_[static_cast<std::size_t>(id)] = stamp_;
        std::sort(bad_.begin(), bad_.end(), [&](int a, int b) { return pos_[static_cast<std::size_t>(a)] > pos_[static_cast<std::size_t>(b)]; });
        faces_.clear();
        for (int id : bad_) {
            const std::size_t k = static_cast<std::size_t>(pos_[static_cast<std::size_t>(id)]);
            const TMesh_Tetrahedron& t = r.Mesh[k];
            for (int f = 0; f < 4; ++f) {
                const int a = t.V[static_cast<std::size_t>(Face_Vertex(f, 0))], b = t.V[static_cast<std::size_t>(Face_Vertex(f, 1))],
                          c = t.V[static_cast<std::size_t>(Face_Vertex(f, 2))];
                std::array<int, 3> key{a, b, c};
                std::sort(key.begin(), key.end());
                auto it = faces_.find(key);
                if (it != faces_.end()) faces_.erase(it);
                else faces_.emplace(key, TBoundary_Face{a, b, c, nb_[static_cast<std::size_t>(id)][static_cast<std::size_t>(f)]});
            }
            const int moved = ids_.back();
            r.Mesh[k] = r.Mesh.back();
            ids_[k] = moved;
            pos_[static_cast<std::size_t>(moved)] = static_cast<int>(k);
            r.Mesh.pop_back();
            ids_.pop_back();
            pos_[static_cast<std::size_t>(id)] = -1;
        }
        if (faces_.empty()) return false;
        edges_.clear();
        for (const auto& [key, f] : faces_) {
            const int id = Add(f.A, f.B, f.C, i);
            // The outside neighbour now faces the new tetrahedron, or nothing when it was
            // degenerate.
            if (f.Outside >= 0 && pos_[static_cast<std::size_t>(f.Outside)] >= 0 &&
                mark_[static_cast<std::size_t>(f.Outside)] != stamp_) {
                const TMesh_Tetrahedron& o = r.Mesh[static_cast<std::size_t>(pos_[static_cast<std::size_t>(f.Outside)])];
                for (int g = 0; g < 4; ++g) {
                    const int w = o.V[static_cast<std::size_t>(g)];
                    if (w != f.A && w != f.B && w != f.C) nb_[static_cast<std::size_t>(f.Outside)][static_cast<std::size_t>(g)] = id;
                }
            }
            if (id < 0) continue;
            nb_[static_cast<std::size_t>(id)][3] = f.Outside >= 0 && mark_[static_cast<std::size_t>(f.Outside)] != stamp_ ? f.Outside : -1;
            // Faces 0, 1, 2 hold the vertex and the edge of the face without A, B, C in turn.
            const int edge[3][2] = {{f.B, f.C}, {f.C, f.A}, {f.A, f.B}};
            for (int e = 0; e < 3; ++e) {
                const std::pair<int, int> k{std::min(edge[e][0], edge[e][1]), std::max(edge[e][0], edge[e][1])};
                auto it = edges_.find(k);
                if (it == edges_.end()) {
                    edges_.emplace(k, std::pair<int, int>{id, e});
                } else {
                    nb_[static_cast<std::size_t>(id)][static_cast<std::size_t>(e)] = it->second.first;
                    nb_[static_cast<std::size_t>(it->second.first)][static_cast<std::size_t>(it->second.second)] = id;
                    edges_.erase(it);
                }
            }
        }
        return true;
    }

private:
    static bool Is_Bad(const TMesh_Tetrahedron& t, const V3& p)
    {
        const V3 d = p - t.Centre;
        return Dot(d, d) <= t.Radius2 * 1.00000000000001;
    }

    // The bad tetrahedra reached from the one holding p; false when the walk gives up.
    bool Walk_Cavity(const V3& p)
    {
        int cur = newest_ >= 0 && pos_[static_cast<std::size_t>(newest_)] >= 0 ? newest_ : ids_.back();
        const int limit = 64 + 4 * static_cast<int>(std::cbrt(static_cast<double>(r.Mesh.size())) * 8);
        for (int step = 0;; ++step) {
            if (step > limit) return false;
            const TMesh_Tetrahedron& t = r.Mesh[static_cast<std::size_t>(pos_[static_cast<std::size_t>(cur)])];
            int next = -2;
            // Starting on a turning face keeps the walk from circling.
            for (int j = 0; j < 4 && next == -2; ++j) {
                const int f = (j + step) % 4;
                const V3& a = vx_[static_cast<std::size_t>(t.V[static_cast<std::size_t>(Face_Vertex(f, 0))])];
                const V3& b = vx_[static_cast<std::size_t>(t.V[static_cast<std::size_t>(Face_Vertex(f, 1))])];
                const V3& c = vx_[static_cast<std::size_t>(t.V[static_cast<std::size_t>(Face_Vertex(f, 2))])];
                const double side_p = Orient(a, b, c, p);
                const double side_v = Orient(a, b, c, vx_[static_cast<std::size_t>(t.V[static_cast<std::size_t>(f)])]);
                if ((side_p < 0 && side_v > 0) || (side_p > 0 && side_v < 0)) next = nb_[static_cast<std::size_t>(cur)][static_cast<std::size_t>(f)];
            }
            if (next == -1) return false;
            if (next == -2) break;
            cur = next;
        }
        if (!Is_Bad(r.Mesh[static_cast<std::size_t>(pos_[static_cast<std::size_t>(cur)])], p)) return false;
        ++stamp_;
        bad_.push_back(cur);
        mark_[static_cast<std::size_t>(cur)] = stamp_;
        for (std::size_t k = 0; k < bad_.size(); ++k)
            for (const int n : nb_[static_cast<std::size_t>(bad_[k])]) {
                if (n < 0 || mark_[static_cast<std::size_t>(n)] == stamp_) continue;
                mark_[static_cast<std::size_t>(n)] = stamp_;
                if (Is_Bad(r.Mesh[static_cast<std::size_t>(pos_[static_cast<std::size_t>(n)])], p)) bad_.push_back(n);
            }
        return true;
    }

    const std::vector<V3>& vx_;
    TCavity_Search search_;
    std::vector<int> ids_;                 // id of each list entry
    std::vector<int> pos_;                 // list entry of each id, -1 once removed
    std::vector<std::array<int, 4>> nb_;   // by id: the neighbour across each face, or -1
    std::vector<int> mark_;                // by id: stamp of the last search that met it
    int stamp_ = 0;
    int newest_ = -1;
    std::vector<int> bad_;
    std::map<std::array<int, 3>, TBoundary_Face> faces_;
    std::map<std::pair<int, int>, std::pair<int, int>> edges_;
};

}  // namespace

TMesh_Result Build_Tetrahedral_Mesh(const std::vector<TMesh_Vertex>& Vertices, int Data, TCavity_Search Search,
                                    const std::function<bool(int)>& Step)
{
    TMesh_Builder b(Vertices, Search);
    const int n = static_cast<int>(Vertices.size());
    if (Data < 0 || n != Data + 4) {
        b.r.Error = "Unable to insert a sample into the tetrahedral mesh.";
        return std::move(b.r);
    }
    b.Add(Data, Data + 1, Data + 2, Data + 3);
    for (int i = 0; i < Data; ++i) {
        if (Step && !Step(i)) {
            b.r.Aborted = true;
            return std::move(b.r);
        }
        if (!b.Insert(i)) {
            b.r.Error = "Unable to insert a sample into the tetrahedral mesh.";
            return std::move(b.r);
        }
    }
    return std::move(b.r);
}
