#pragma once
// The stereonet commands' object: fills the plotter's point set from the datasheet (743) or
// from a grid's slope planes (273), then draws the net into Zb2D.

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

    std::vector<int> External_Columns;
};
