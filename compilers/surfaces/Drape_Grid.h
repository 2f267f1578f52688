#pragma once
// The colour grid draped over an elevation grid (command 971): every cell of the two grids of
// one geometry becomes up to four triangles round its centre, Z from the elevation grid and G
// from the colour grid, written into the scene as a triangle network coloured by G over the
// mesh's G range with the MODPLOT colours. Options: section "DRAPE_GRID".

#include <string>

class Zb3D_Object;

class TDrape_Grid_Compiler {
public:
    TDrape_Grid_Compiler();
    // True when the mesh was built and written.
    bool Process();

    Zb3D_Object* Zb3D = nullptr;
    std::string Color_Grid_Name, Elevation_Grid_Name;
};
