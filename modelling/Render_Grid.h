#pragma once
// The render dispatch of a grid map: after TModPlot_Rec::Load has filled ModPlot and the
// command has set its document and scene, Render_Grid builds the mesh, applies the circular
// clip (to a copy of the grid) and the polygon clip (to the mesh), runs the unit-map,
// true-colour, faulted or unfaulted 2D renderer, the cell labels and gradient vectors, and the
// 3D renderer (which lives with the scene writer above this library and is installed here). ModPlot.TriList and Clip_Polygon are empty again when it returns or raises.

#include "core/XyList.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// One row of a polygon lookup table; a blank coordinate is empty.
struct TClip_Polygon_Row {
    std::optional<double> X, Y;
};

// Where the map clipping polygon comes from. The project database layer installs the table
// readers (without them a table reads as missing); datasheet files are read by the program's
// own reader unless another is installed.
struct TMap_Clip_Polygon_Source {
    // A polygon lookup table of that name exists in the project.
    std::function<bool(const std::string& Name)> Table_Exists;
    // Its rows from the first.
    std::function<std::vector<TClip_Polygon_Row>(const std::string& Name)> Table_Rows;
    // The points of a datasheet file; false when it cannot be read.
    std::function<bool(const std::string& File_Name, TXYArray& Points)> Vndat_Points;
};
TMap_Clip_Polygon_Source Set_Map_Clip_Polygon_Source(TMap_Clip_Polygon_Source Source);

// The 3D branch of a grid map: writes ModPlot's grid into ModPlot.Zb3D; false when it fails.
// Without one installed, a 3D map fails as not built yet.
using TGrid_Map_3D_Renderer = std::function<bool()>;
TGrid_Map_3D_Renderer Set_Grid_Map_3D_Renderer(TGrid_Map_3D_Renderer Renderer);

// False when a renderer fails or the user stops it (or neither output was asked for). The
// polygon clip's failures raise EArgumentException (EAbort when the user cancels it).
bool Render_Grid();
