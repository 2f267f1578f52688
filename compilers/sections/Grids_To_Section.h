#pragma once
// TGU_Grids_To_Section: the grid-list rows drawn along one straight route segment of a grid
// section, from (X1, Y1) to (X2, Y2) in map coordinates, starting at the route distance
// X_Start. The rows and their columns are those of TGU_Grid_Profiles (GRID_SLICE keys, or
// External_Columns of exactly four entries). Main thread only.

#include "compilers/sections/Grid_Profiles.h"

class TGU_Grids_To_Section : public TGU_Grid_Profiles {
public:
    using TGU_Grid_Profiles::TGU_Grid_Profiles;

    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;

    void Process_Row(int GatorRow) override
    {
        P1 = xy_type{X1, Y1};
        P2 = xy_type{X2, Y2};
        TGU_Grid_Profiles::Process_Row(GatorRow);
    }
};
