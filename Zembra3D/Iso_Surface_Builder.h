#pragma once
// The geometry of an iso-surface: the surface on which a voxel model's node values equal one
// level, marched cell by cell with each cell cut into six tetrahedra that share the diagonal
// between corners 0 and 6, closed where it meets the walked block's faces by caps in one colour
// or in bands, with triangles that touch null nodes cut into the colour table's classes, and
// normals taken from the model's gradient.
//
// Caps walk each face as the two triangles the tetrahedra cut it into, so a cap and the surface
// meet along the same edges even where the level line crosses the face's diagonal. Crossing
// points are computed from the edge's ends in one fixed order, so two cells (or a cap and a
// tetrahedron) that share an edge get the same point bit for bit.
//
// Geometry is held in drawing axes (X east, Y up, Z north); the lattice is in world axes.
//
// On a pool of several workers a large walk runs a few rows of cells of one x plane per item,
// each into arrays of its own, and the items' triangles are joined in walk order; every cell's
// triangles depend on that cell alone, so the arrays come out the same bit for bit whatever the
// number of workers.

#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3DColorTable.h"
#include "core/Vector3.h"

#include <array>
#include <cstddef>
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

    std::vector<TVector3> Tris;
    std::vector<T3DColor> TriColor;
    std::vector<TFVector3> TriNormal;
    std::vector<double> TriValue;
    int TriCount = 0;

    // Walks the lattice (the three blocks around Cut when given) and smooths the normals; true
    // when a triangle was made. Runs on the program's pool when it has several workers.
    bool Build(const TIso_Lattice& L, const TIso_Walk& full, const TCutout* Cut);
    void Walk(const TIso_Walk& W);
    void ProcessCube(int x, int y, int z);
    // World positions and values of the four vertices.
    void ProcessTetrahedron(const TVector3 (&P)[4], const double (&v)[4]);
    void SplitIsoTriangle(TVector3 A, TVector3 B, TVector3 C, double vA, double vB, double vC, const TFVector3& N);
    // Drawing-axes vertices.
    void AddIsoTriangle(const TVector3& p0, const TVector3& p1, const TVector3& p2, const TFVector3& N, double value);
    void SmoothNormals();
    bool GradientNormal(const TVector3& p, TFVector3& n) const;

    // The colour of a value: its class colour (the table's fallback, else the fill) with the opacity.
    T3DColor ValueColor(double value) const;

private:
    // The cells of rows y = first .. last of plane x of W, in walk order.
    void Walk_Rows(const TIso_Walk& W, int x, int first, int last);
    // Every block on the pool in runs of rows, joined in walk order.
    void Walk_Parallel(const std::vector<TIso_Walk>& blocks);
    // SmoothNormals for vertices first .. end - 1.
    void Smooth_Vertices(std::size_t first, std::size_t end);
    void AddCaps(int x, int y, int z, const TVector3 (&P)[8], const double (&v)[8]);
    void AddSolidCap(const TVector3* P, const double* v, int n, const TFVector3& N);
    void AddContouredCap(const TVector3* P, const double* v, int n, const TFVector3& N);
    void Fan(const std::vector<TVector3>& pts, const TFVector3& N, double value);

    const TIso_Lattice* L_ = nullptr;
    TIso_Walk W_;
};

// The crossing of level on the edge from (Pa, va) to (Pb, vb); the same point whichever end
// comes first. Exactly equal values give the middle; the fraction is not clamped.
TVector3 Iso_Crossing(const TVector3& Pa, double va, const TVector3& Pb, double vb, double level);
// Nodes at or above level times the cell volume.
double Iso_Volume(const TIso_Lattice& L, double level);
