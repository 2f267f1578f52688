#pragma once
// The 3D grid map in the scene ModPlot.Zb3D: its grid surface (with colour bands on) and its
// contour lines as 3D polylines at their elevations (or at one flat elevation): the faulted
// contour routine traces them, and each traced line goes into the scene's "Contours" group
// under the map's parent element instead of the 2D document. It is the 3D branch of the grid-map dispatch (modelling/Render_Grid.h), installed
// there by Install_Grid_Map_3D_Renderer.

#include "core/TypeDefs.h"
#include "modelling/Contours.h"

class Zb3D_Object;
struct TScene_Element;

// The buffered points (smoothed by Smoothing_Passes) as one "POLYLINE" under Group, named by
// its elevation with 6 decimals, at Flat_Z + Offset when Flat, else Z + Offset; true when it
// passed the significance test and was written.
bool Save_Contour_As_3D(const TContour_Buffer& Buffer, Zb3D_Object* Zb3D, TScene_Element* Group,
                        const LType& LineType, bool Flat, double Flat_Z, double Z, double Offset,
                        int Smoothing_Passes, bool Is_Open, double Cell_Area, double Minimum_Length);

class TRender_Grid_3D : public TRender_2D_Faulted {
public:
    // Expects ModPlot.Zb3D; false when the contour routine fails.
    bool Process();
    void Save_Polyline(bool Open) override;

    TScene_Element* Group = nullptr;  // "Contours", made at the first written contour
};

// Makes TRender_Grid_3D the grid-map dispatch's 3D branch.
void Install_Grid_Map_3D_Renderer();
