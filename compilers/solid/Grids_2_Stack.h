#pragma once
// The grids of one datasheet column drawn as flat grid maps stacked in a 3D scene
// (GRIDS_TO_STACK, command 316): the first at the top elevation, each further one a spacing
// lower. A missing grid keeps its slot empty; a grid that cannot be loaded takes none.

class TSuperGrid;
class Zb3D_Object;

class TGrids_2_Stack_Compiler {
public:
    // False without a scene or for a spacing that is not positive, when the user cancels the
    // interval dialog or a map fails; the maps drawn so far stay in the scene.
    bool Process(Zb3D_Object* Scene, const TSuperGrid* Sheet, int Grid_Column, double Top_Elevation, double Spacing);
};
