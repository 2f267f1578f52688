#pragma once
// The stereonet commands' object: fills the plotter's point set from the datasheet (743), a
// grid's slope planes (273) or the fracture logs (468, and 744 per borehole on a map), then
// draws the net.

#include "compilers/structure/Stereo_Object.h"

#include <vector>

class Stereonet_Control_Object : public stereo_object {
public:
    using stereo_object::stereo_object;

    // Strike, dip and rake columns from STEREO, or from External_Columns when it holds three;
    // false when no orientation was read. SYMAP PLOT_SYMBOLS adds the points' symbols on the
    // layer "Points", sized on the 0..1000 net.
    bool Stereonet_From_Datasheet();
    // GRID_2_STEREONET INPUT_GRID: one pole per non-null node; false when the grid gives none.
    bool Stereonet_From_Grid();

    // The fractures of every enabled borehole on one net, named by STEREO TITLE. With SYMAP
    // PLOT_SYMBOLS each fracture's pole also shows its borehole's symbols on the layer "Points":
    // BOREHOLE_MAP PLOT_RASTER_SYMBOLS (the borehole's GEIcon with UNIQUE_RASTERS, else
    // RASTER_SYMBOL, RASTER_SIZE x 10 wide) and PLOT_VECTOR_SYMBOLS (SymbolTypeId and Color with
    // UNIQUE_SYMBOLS, else UNIFORM_SYMBOL; SYMBOL_SIZE x 10, SYMBOL_THICKNESS).
    bool Stereonet_From_Logs();
    // One small net per enabled borehole with at least one fracture and STEREONET_MAP
    // MINIMUM_FRACTURES of them, rescaled about its collar (keeping its aspect) into Zb2D_Map.
    bool Stereonet_Map_From_Logs(Zb2D_Object& Zb2D_Map);

    std::vector<int> External_Columns;

private:
    void Borehole_Symbols();
};
