/*
 * Draws the band between two sampled surfaces as triangle strips. Sample_Formation_Profile fills
 * both point lists, and the loop then feeds them to the scene in pairs.
 */
#include "compilers/solid/Formation_Profile.h"

#include "Zembra3D/Zb3D_Object.h"
#include "modelling/Engine2.h"

#include <vector>

bool Create_3D_Formation_Profile(Zb3D_Object& Zb3D, TScene_Element* pElem, const std::string& name,
                                 const TVN_Grid& upper_grid, const TVN_Grid& lower_grid, double panel_x1, double panel_y1,
                                 double panel_x2, double panel_y2, const Pattern_Rec& pattern, int smoothing_passes)
{
    std::vector<xyz_type> upper, lower;
    Sample_Formation_Profile(upper_grid, lower_grid, panel_x1, panel_y1, panel_x2, panel_y2, smoothing_passes, upper, lower);
    if (upper.size() < 2) return true;
    TScene_Element* strip = Zb3D.TriList_Start(pElem, name, pattern.Background, 1.0);
    for (size_t i = 0; i < upper.size(); ++i) {
        // Both lists are read with one index, so lower needs a point for each one in upper.
        if (upper[i].Z > -9.99999e26 && lower[i].Z > -9.99999e26) {
            Zb3D.vertex(strip, upper[i]);
            Zb3D.vertex(strip, lower[i]);
        } else {
            // A fresh strip keeps triangles from bridging the gap.
            strip = Zb3D.TriList_Start(pElem, name, pattern.Background, 1.0);
        }
    }
    return true;
}
