/*
 * Builds a triangle mesh that stores coinciding points and repeated triangles once. Add_Triangle
 * sends its corners through Add_Vertex, which looks for an earlier vertex in a hash of small space
 * cells, then looks up the three indices in a second hash. Both maps hold indices into the arrays,
 * so arrays and maps must change together.
 */
#include "compilers/surfaces/Mesh.h"

#include "core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Both the merge tolerance per axis and the cell size. Their being equal is what makes one
// neighbour cell each way enough.
constexpr double Same = 1e-7;

// Rounds down rather than towards zero, so -0.5e-7 falls in cell -1 and 0.5e-7 in cell 0.
std::int64_t Cell(double v) { return static_cast<std::int64_t>(std::floor(v / Same)); }

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 0x100000001B3ULL + (h >> 29); }

// Different cells may share a key; Add_Vertex compares coordinates, so that costs only time.
std::uint64_t Cell_Key(std::int64_t i, std::int64_t j, std::int64_t k)
{
    return Mix(Mix(Mix(0xCBF29CE484222325ULL, static_cast<std::uint64_t>(i)), static_cast<std::uint64_t>(j)),
               static_cast<std::uint64_t>(k));
}

}  // namespace

void TMesh::Clear()
{
    Vertex_Array.clear();
    Triangle_Array.clear();
    vertex_cells_.clear();
    triangle_keys_.clear();
    Init_Real_Range(G_Min, G_Max);
}

// Returns the lowest matching index. G is not compared, so a merged vertex keeps the G it was
// first added with.
int TMesh::Add_Vertex(const TVertex& Vertex)
{
    const std::int64_t ci = Cell(Vertex.X), cj = Cell(Vertex.Y), ck = Cell(Vertex.Z);
    int found = -1;
    // A match within the tolerance lies in the vertex's cell or a neighbour.
    for (std::int64_t di = -1; di <= 1; ++di)
        for (std::int64_t dj = -1; dj <= 1; ++dj)
            for (std::int64_t dk = -1; dk <= 1; ++dk) {
                const auto it = vertex_cells_.find(Cell_Key(ci + di, cj + dj, ck + dk));
                if (it == vertex_cells_.end()) continue;
                for (int v : it->second) {
                    // Indices in a cell list ascend, so the rest cannot beat the match already
                    // found.
                    if (found >= 0 && v >= found) break;
                    const TVertex& e = Vertex_Array[static_cast<std::size_t>(v)];
                    if (std::fabs(e.X - Vertex.X) <= Same && std::fabs(e.Y - Vertex.Y) <= Same &&
                        std::fabs(e.Z - Vertex.Z) <= Same) {
                        found = v;
                        break;
                    }
                }
            }
    if (found >= 0) return found;
    const int index = static_cast<int>(Vertex_Array.size());
    Vertex_Array.push_back(Vertex);
    vertex_cells_[Cell_Key(ci, cj, ck)].push_back(index);
    return index;
}

int TMesh::Add_Triangle(double X1, double Y1, double Z1, double G1, double X2, double Y2, double Z2, double G2,
                        double X3, double Y3, double Z3, double G3)
{
    int v[3] = {Add_Vertex({X1, Y1, Z1, G1}), Add_Vertex({X2, Y2, Z2, G2}), Add_Vertex({X3, Y3, Z3, G3})};
    // Sorting makes corners 7, 3, 5 equal to 3, 5, 7. The order given by the caller is lost, and
    // Load_Triangle returns ascending indices.
    std::sort(v, v + 3);
    const std::uint64_t key = Mix(Mix(Mix(0xCBF29CE484222325ULL, static_cast<std::uint64_t>(v[0])),
                                      static_cast<std::uint64_t>(v[1])),
                                  static_cast<std::uint64_t>(v[2]));
    std::vector<int>& same_key = triangle_keys_[key];
    for (int t : same_key) {
        const TTriangle& e = Triangle_Array[static_cast<std::size_t>(t)];
        if (e.Vertex_A == v[0] && e.Vertex_B == v[1] && e.Vertex_C == v[2]) return t;
    }
    const int index = static_cast<int>(Triangle_Array.size());
    Triangle_Array.push_back({v[0], v[1], v[2]});
    same_key.push_back(index);
    return index;
}

void TMesh::Load_Triangle(int Index, TVertex& Vertex_A, TVertex& Vertex_B, TVertex& Vertex_C) const
{
    // A bad index throws std::out_of_range here.
    const TTriangle& t = Triangle_Array.at(static_cast<std::size_t>(Index));
    Vertex_A = Vertex_Array[static_cast<std::size_t>(t.Vertex_A)];
    Vertex_B = Vertex_Array[static_cast<std::size_t>(t.Vertex_B)];
    Vertex_C = Vertex_Array[static_cast<std::size_t>(t.Vertex_C)];
}
