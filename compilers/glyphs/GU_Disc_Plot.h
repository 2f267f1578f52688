#pragma once
// The disc plot (command 192, options DISC_PLOT, group name in DISCPLOT): each dip the dip
// extractor reads from the rows (its columns and scaling in DIPS, the spatial filter applied)
// becomes a disc on its point in its plane, with the dip's radius, aperture and colour and a
// title from the DISC_PLOT title column. No dip at all fails with the minimum-points message.

#include "datasheet/DataGator.h"

#include <vector>

class Zb3D_Object;

class TGU_DiscPlot : public TDataGator {
public:
    TGU_DiscPlot(int Command, TSuperGrid* Grid) : TDataGator(Command, Grid, false) {}

    bool ProcessMe() override;

    // X, Y, Z, direction, dip, title, colour, radius, aperture; used only with all nine.
    std::vector<int> External_Columns;
    Zb3D_Object* Zb3D = nullptr;
};
