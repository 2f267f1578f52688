#pragma once
// The lithology multivariate map (443, section LITH_MULTIMAP): every type of the lithology type
// table (by Name, at most 199) is one element, drawn with the type's pattern on a layer of its
// name. At model columns 0, DIAGRAM_RADII, 2 x DIAGRAM_RADII ... in X and Y one diagram shows
// the share of each type among the column's voxels whose value lies within 0.0001 of the type's
// GValue (a voxel near two types counts for both), with the thickness (Z spacing per voxel) and
// volume (voxel volume per voxel) for the labels. With G_FILTER only values within G_MIN ..
// G_MAX count. The model is the LITHOMOD one (CREATE_NEW_SOLID interpolates a new one).

#include "compilers/common/MultiMap_Compiler.h"

#include <cstdint>

class TCommand_Registry;
class TSuperGrid;

class TLith_MultiMap_Compiler : public TMultiMap_Compiler {
public:
    explicit TLith_MultiMap_Compiler(std::uint32_t aCommand);
    // Draws into Zb2D; false after too many types, without a model, for a model whose spacing is
    // not above 0, or for a DIAGRAM_RADII below 1.
    bool Process(TSuperGrid* SuperGrid);

    bool G_Filter = false;
    double G_Min = 0, G_Max = 0;
};

// Row 443: the map output prepared, the compiler run into it with the run's datasheet, the map
// finished on success.
void Add_Lith_MultiMap_Rows(TCommand_Registry& Registry);
