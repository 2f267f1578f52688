#pragma once
// The geometry of an iso-surface: the surface on which a voxel model's node values equal one
// level, marched cell by cell with each cell cut into six tetrahedra that share the diagonal
// between corners 0 and 6, closed where it meets the walked block's faces by caps in one colour
// or in bands, with triangles that touch null nodes cut into the colour table's classes, and
// normals taken from the model's gradient.
//
// The surface is an indexed mesh: a crossing point on a cell edge is computed once, with its
// gradient normal, and every triangle that meets the edge refers to it. Expanded corner by
// corner it is the triangle list the walk makes one triangle at a time (vertices in the order
// p2, p1, p0, the normal of each corner the gradient turned to the triangle's side). A
// triangle's colour is that of its value (ValueColor), taken when it is drawn; no colours are
// stored.
//
// Caps walk each face as the two triangles the tetrahedra cut it into, so a cap and the surface
// meet along the same edges even where the level line crosses the face's diagonal. Crossing
// points are computed from the edge's ends in one fixed order, so two cells (or a cap and a
// tetrahedron) that share an edge get the same point bit for bit.
//
// Geometry is held in drawing axes (X east, Y up, Z north); the lattice is in world axes.
//
// A block is walked one x plane of cells per slab: a first pass counts each slab's triangles
// and vertices, the arrays are sized once, then the slabs write their vertices and triangles in
// place (on the pool when it has several workers). The slabs and the vertex numbering follow
// the lattice alone, so the arrays come out the same bit for bit whatever the number of workers.

#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3DColorTable.h"
#include "core/Vector3.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <utility>
#include <vector>

enum TIsoStyle { isSolid, isContoured };

inline constexpr double Iso_Null_Limit = -9.99999e26;

// Node values indexed (x * YNodes + y) * ZNodes + z.
struct TIso_Lattice {
    int XNodes = 0, YNodes = 0, ZNodes = 0;
    double XMin = 0, YMin = 0, ZMin = 0, XSpacing = 1, YSpacing = 1, ZSpacing = 1;
    const double* Values = nullptr;

    double At(int x, int y, int z) const
    {
        return Values[(static_cast<std::size_t>(x) * YNodes + y) * ZNodes + z];
    }
};

// The cells walked: x from XStart to XNodes - 2, and so on.
struct TIso_Walk {
    int XStart = 0, XNodes = 0, YStart = 0, YNodes = 0, ZStart = 0, ZNodes = 0;
    bool operator==(const TIso_Walk&) const = default;
};

// The three blocks walked around a cut-out, each kept within the lattice's nodes.
std::array<TIso_Walk, 3> Cutout_Walk_Blocks(const TIso_Walk& full, const TCutout& cut, int XNodes, int YNodes,
                                            int ZNodes);

// The case table: the edges crossed (a bit per edge) and up to two triangles of edges.
struct TIso_Case {
    std::uint8_t EdgeMask;
    int Count;
    int Tri[2][3];
};
const TIso_Case& Iso_Case(int index);

// A corner whose normal differs from its vertex's: where the triangle faces against the
// gradient, lies flat on an axis, or has no gradient at the vertex.
struct TIso_Corner_Normal {
    std::size_t Corner;
    TFVector3 Normal;
};

// A vector whose new elements are left unset: the build writes every one of them, on the
// workers, so that the pages are first touched there rather than cleared on one thread.
template <typename T>
struct TIso_Unset_Allocator : std::allocator<T> {
    using value_type = T;
    template <typename U>
    struct rebind {
        using other = TIso_Unset_Allocator<U>;
    };
    TIso_Unset_Allocator() = default;
    template <typename U>
    TIso_Unset_Allocator(const TIso_Unset_Allocator<U>&) noexcept
    {
    }
    T* allocate(std::size_t n);
    void deallocate(T* p, std::size_t n) noexcept;
    template <typename U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... A>
    void construct(U* p, A&&... a)
    {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
};
template <typename T>
using TIso_Array = std::vector<T, TIso_Unset_Allocator<T>>;

// Large blocks on huge pages where the system grants them: a mesh of millions of triangles would
// otherwise spend its build in page faults.
void* Iso_Allocate(std::size_t bytes);
void Iso_Free(void* p) noexcept;

template <typename T>
T* TIso_Unset_Allocator<T>::allocate(std::size_t n)
{
    if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(Iso_Allocate(n * sizeof(T)));
}

template <typename T>
void TIso_Unset_Allocator<T>::deallocate(T* p, std::size_t) noexcept
{
    Iso_Free(p);
}

class TIso_Builder {
public:
    double IsoLevel = 0;
    TIsoStyle IsoStyle = isContoured;
    TCapStyle CapStyle = csSolid;
    double ContourInterval = 0;
    double GMax = 0;
    // The scheme is one colour: contoured cap bands all carry the level.
    bool SolidScheme = true;
    float Opacity = 1;
    // Classes and colours; without one every value is one class in the fill colour.
    const TColorTable* Table = nullptr;
    T3DColor Fill{1, 1, 1, 1};

    // The mesh, drawing axes. Vertices on cell edges are shared by every triangle of their
    // walked block that meets them; cap triangles and band-split pieces have vertices of their
    // own. Triangle t is corners 3t .. 3t + 2, each an index into Vertices.
    TIso_Array<TVector3> Vertices;
    // One per vertex: the gradient there reversed, toward the lower values, the side the
    // triangles face (zero where it cannot be taken).
    TIso_Array<TFVector3> Normals;
    TIso_Array<std::uint32_t> Indices;
    TIso_Array<double> TriValue;
    // In corner order; every other corner's normal is its vertex's.
    std::vector<TIso_Corner_Normal> CornerNormals;
    int TriCount = 0;

    // Walks the lattice (the three blocks around Cut when given); true when a triangle was
    // made. Runs on the program's pool when it has several workers.
    bool Build(const TIso_Lattice& L, const TIso_Walk& full, const TCutout* Cut);

    const TVector3& Corner(std::size_t k) const { return Vertices[Indices[k]]; }
    TFVector3 Corner_Normal(std::size_t k) const;

    // The colour of a value: its class colour (the table's fallback, else the fill) with the opacity.
    T3DColor ValueColor(double value) const;
};

// The crossing of level on the edge from (Pa, va) to (Pb, vb); the same point whichever end
// comes first. Exactly equal values give the middle; the fraction is not clamped.
TVector3 Iso_Crossing(const TVector3& Pa, double va, const TVector3& Pb, double vb, double level);
// The model's gradient at p, normalised, both in drawing axes; false where it cannot
// be taken (a null node in the cell, a flat cell, a degenerate lattice).
bool Iso_Gradient(const TIso_Lattice& L, const TVector3& p, TFVector3& g);
// Nodes at or above level times the cell volume.
double Iso_Volume(const TIso_Lattice& L, double level);
