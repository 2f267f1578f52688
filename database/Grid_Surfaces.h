#pragma once
// Grid surfaces as the borehole module reads them (the part of a borehole between two grids).
// Grid files belong to the gridding layer above, which installs the loader at start-up; while
// none is installed no grid can be loaded.

#include <functional>
#include <string>

// The node of the grid nearest in index to (x, y): -1e27 outside the grid or at a null node.
using TGrid_Surface = std::function<double(double x, double y)>;
// Loads a grid file; an empty function when it cannot be loaded (the loader reports why).
using TGrid_Surface_Loader = std::function<TGrid_Surface(const std::string& FileName)>;

// Installs the loader and returns the one it replaces.
TGrid_Surface_Loader Set_Grid_Surface_Loader(TGrid_Surface_Loader Loader);
const TGrid_Surface_Loader& Grid_Surface_Loader();
