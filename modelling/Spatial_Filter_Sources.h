#pragma once
// The loaders of the spatial filter's surfaces and polygon: surface grids through the logged grid
// loader (the node nearest in index, -1e27 beyond the grid or at a null node), the polygon from
// the project polygon table as a polygon stream. Installed once at start-up.

void Install_Spatial_Filter_Sources();
