#pragma once
// The everyday voxel rows of the solid family: solid to grid (681), solid math (979) and
// solid-grid math (975) so far; each shows its output model after a success (GENERAL CREATE_3D).

class TCommand_Registry;

void Add_Solid_Core_Rows(TCommand_Registry& Registry);
