#pragma once
// Algorithm 23, tetrahedralization: a 3D Delaunay mesh of the control points by incremental
// insertion (Tetrahedral_Mesh; normalised coordinates, an enclosing tetrahedron far outside,
// each cavity found by walking from the newest tetrahedron; the hull tetrahedra that the finite
// enclosing tetrahedron keeps from forming are added after), and every
// undefined voxel inside a tetrahedron given the barycentric blend of its four corners.
// Voxels outside the points' hull stay undefined. The mesh is built on the calling thread;
// with Core.MultiThread the voxels are set column by column on the pool, with the same result.

class TModeler_Core;

// False with an error message when the points cannot be meshed, or on abort.
bool Interpolate_Tetrahedral_Solid(TModeler_Core& Core);
