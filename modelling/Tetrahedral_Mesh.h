#pragma once
// The 3D Delaunay mesh of the tetrahedral estimator, by incremental insertion (Bowyer-Watson):
// each data vertex in turn removes the tetrahedra whose circumsphere holds it (squared
// distance at most the squared radius times 1.00000000000001) and fills the cavity with
// tetrahedra from its boundary faces to the vertex.
//
// The mesh is a list; a bad tetrahedron is removed by moving the last one into its place, taken
// from the last bad one to the first, and the new tetrahedra come in the order of their faces'
// sorted vertex indices. The list therefore depends only on which tetrahedra are bad, and the
// two ways of finding them give the same list:
//   Walk: from the newest tetrahedron, step across the faces that separate it from the vertex
//     to the tetrahedron holding it, then spread over neighbours that are bad too. Neighbours
//     across faces are kept for this. Where the walk cannot go on (no neighbour across a face,
//     a step limit, a holding tetrahedron that is not bad) that vertex takes the full scan.
//   Full_Scan: every tetrahedron is tested.
// In exact arithmetic the bad tetrahedra are connected and hold the one that holds the vertex,
// so both find the same. Where all points lie on one sphere every test is a tie that rounding
// decides, the mesh is no longer a partition, and the two may differ.

#include <array>
#include <functional>
#include <string>
#include <vector>

struct TMesh_Vertex {
    double X = 0, Y = 0, Z = 0;
};

namespace Mesh_Vector {
using V3 = TMesh_Vertex;
inline V3 operator-(const V3& a, const V3& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
inline V3 operator+(const V3& a, const V3& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
inline V3 operator*(double k, const V3& a) { return {k * a.X, k * a.Y, k * a.Z}; }
inline double Dot(const V3& a, const V3& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
inline V3 Cross(const V3& a, const V3& b) { return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X}; }
}  // namespace Mesh_Vector

struct TMesh_Tetrahedron {
    std::array<int, 4> V{};
    TMesh_Vertex Centre;
    double Radius2 = 0;
};

enum class TCavity_Search { Walk, Full_Scan };

struct TMesh_Result {
    std::vector<TMesh_Tetrahedron> Mesh;  // every tetrahedron, the enclosing vertices' too
    std::string Error;                    // empty unless the build failed
    bool Aborted = false;
    int Full_Scans = 0;                   // vertices whose cavity the walk could not find
};

// Meshes Vertices: the first Data are inserted in order; the rest are the four corners of the
// enclosing tetrahedron. Step(i) runs before vertex i is inserted; returning false aborts.
TMesh_Result Build_Tetrahedral_Mesh(const std::vector<TMesh_Vertex>& Vertices, int Data, TCavity_Search Search,
                                    const std::function<bool(int)>& Step);

// The enclosing tetrahedron is finite, so tetrahedra of the points' hull whose circumsphere
// reaches one of its corners never form. Adds them to Kept (the tetrahedra between data
// vertices): from each face of Kept's boundary that has data vertices beyond it, the
// tetrahedron with the one whose sphere through the face bulges least beyond (the lowest index
// on a tie), until every boundary face has none beyond: a wall built outwards up to the hull.
// Returns how many were added.
int Complete_Hull(const std::vector<TMesh_Vertex>& Vertices, int Data, std::vector<TMesh_Tetrahedron>& Kept);
