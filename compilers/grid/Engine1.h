#pragma once
// The grid engine's stratigraphy and metafile commands, one e1_object per run:
//   160  Structural_Contacts_3D: every shown unit's top contacts gridded, saved as the unit's
//        project grid and rendered as a coloured surface of the scene;
//   763  Structure_Surface: the top (Superface) or base grid of one unit, for the caller to save;
//   1005 Grids_To_Strat_Simple: one coloured surface per datasheet row naming a grid file;
//   574, 563 Zb2d_to_Wmf / Zb2d_to_Emf: a 2D document converted by the metafile export service.
// Main thread only.

#include "core/TypeDefs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TCommand_Registry;
class TSuperGrid;
class TVN_Grid;
class Zb2D_Object;
class Zb3D_Object;

class e1_object {
public:
    e1_object() = default;

    bool Structural_Contacts_3D(TLayerTrackType aLayerType, std::int32_t Command);
    // The caller owns the grid; none when the unit is unknown, has too few points or no grid
    // could be made.
    std::unique_ptr<TVN_Grid> Structure_Surface(TLayerTrackType aLayerType, std::int32_t Command,
                                                const std::string& Formation, bool Superface,
                                                const std::string& grid_file_name);
    bool Grids_To_Strat_Simple(std::int32_t Command, TSuperGrid* SuperGrid);
    // The conversion's own answer; false when the export is not built.
    bool Zb2d_to_Wmf();
    bool Zb2d_to_Emf();

    Zb2D_Object* Zb2D = nullptr;  // not used by the operations
    Zb3D_Object* Zb3D = nullptr;  // the scene that receives the surfaces; not owned
    TSuperGrid* SuperGrid = nullptr;
    // An external source's columns for 1005: caption, grid, colour.
    std::vector<std::int32_t> External_Stack_Columns;
};

// Rows 160, 763, 1005, 574 and 563.
void Add_Engine1_Rows(TCommand_Registry& Registry);
