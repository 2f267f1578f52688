#pragma once
// The everyday voxel rows of the solid family: grid to solid (271), grids to solid (315),
// solid to grid (681), grade-thickness (683) and overburden (686) grids, the value filters
// (689, 692, 711, 717, 718, 725, 1034), the mining filters (707, 709, 710, 727, 728), solid
// math (979) and solid-grid math (975). Each shows its output after a success (271 and the
// solids only when GENERAL CREATE_3D is on); the grids of 681 and 683 are exported when
// GRID_EXPORT EXPORT is on.

class TCommand_Registry;

void Add_Solid_Core_Rows(TCommand_Registry& Registry);
