#pragma once
// The scene items that the geometry exports can turn into triangles, and the coordinate
// systems those exports accept (decimal degrees, local, State Plane and UTM coordinates in feet
// or metres, custom projections; degree-minute forms, PLSS and undefined are refused).

#include "core/VnUnits.h"

#include <string>
#include <vector>

class T3DBase;
class TZb3D_View;

struct TTriangle_Entity {
    // The node's caption, " - " and the display name of the item's kind.
    std::string Text;
    T3DBase* Item = nullptr;
};

// Every enabled item from the Data node to the end of the tree (inside groups too), in tree
// order: triangle kinds always, grids and slices filled solid, solid models drawn as planes or
// voxels, and with IncludeImages the bitmaps and drape grids.
std::vector<TTriangle_Entity> List_Triangle_Entities(const TZb3D_View& View, bool IncludeImages);

bool Geometry_Export_Accepts(TVN_Units XY_Units);
