#pragma once
// A triangle mesh with shared vertices: a vertex added again (X, Y and Z each within 1e-7) is
// reused with its first G, and a triangle added again, in any corner order, is stored once.
// The look-ups are hashed but answer the first match in array order.

#include <cstdint>
#include <unordered_map>
#include <vector>

class TMesh {
public:
    struct TVertex {
        double X = 0, Y = 0, Z = 0, G = 0;
    };
    struct TTriangle {
        int Vertex_A = 0, Vertex_B = 0, Vertex_C = 0;  // ascending
    };

    TMesh() { Clear(); }
    // No vertex or triangle; G range +1e27 .. -1e27 (widened by the user).
    void Clear();
    int Add_Vertex(const TVertex& Vertex);
    int Add_Triangle(double X1, double Y1, double Z1, double G1, double X2, double Y2, double Z2, double G2,
                     double X3, double Y3, double Z3, double G3);
    void Load_Triangle(int Index, TVertex& Vertex_A, TVertex& Vertex_B, TVertex& Vertex_C) const;

    std::vector<TVertex> Vertex_Array;
    std::vector<TTriangle> Triangle_Array;
    double G_Min = 0, G_Max = 0;

private:
    struct TKey_Hash {
        std::size_t operator()(const std::uint64_t k) const { return k * 0x9E3779B97F4A7C15ULL; }
    };
    std::unordered_map<std::uint64_t, std::vector<int>, TKey_Hash> vertex_cells_;
    std::unordered_map<std::uint64_t, std::vector<int>, TKey_Hash> triangle_keys_;
};
