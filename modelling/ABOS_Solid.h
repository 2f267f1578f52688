#pragma once
// Algorithm 22, 3D ABOS: the control points approximated by iterative smoothing on the voxel
// lattice. Each voxel takes its nearest point; each iteration spreads the points' residuals as
// a nearest-point field, smooths it with a six-neighbour filter at radii shrinking to 1
// (adaptively near the data) and then by blending, and adds it with the largest step (1 down
// to 1/64) that lowers the largest sample residual. The sum goes into the undefined voxels
// that pass the cutoffs. Calling thread only.

class TModeler_Core;

// False without control points, for a solid without nodes or with a spacing not above 0, when
// the nearest-point search fails or on abort.
bool Interpolate_ABOS_Solid(TModeler_Core& Core);
