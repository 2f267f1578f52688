#pragma once
// Grids to solid (row 315, GRIDS_TO_SOLID): a solid over the project's model extent, every
// voxel null, then per enabled datasheet row the voxels strictly between the row's upper and
// lower surface grids take the row's G value (a number, or a G grid's node at the column), in
// datasheet order, so a later row wins where intervals overlap. The solid stays in memory and
// is saved once at the end; a row whose grids cannot be read at the solid's columns fails the
// command and leaves the old output file as it was.

#include <string>

class TSuperGrid;

class TGrids_2_Solid_Compiler {
public:
    // Reads the GRIDS_TO_SOLID options.
    TGrids_2_Solid_Compiler();

    // Raw datasheet columns (0 the row number, 1 the use flag); the executor replaces them with
    // an external source's columns.
    int Superface_Column = 0;
    int Subface_Column = 0;
    int G_Column = 0;
    std::string Solid_Name;
    bool Numeric = false;

    // False when the solid cannot be made or saved, a row's filter fails, or no row held usable
    // grid files (the output file is then deleted). A null datasheet has no rows.
    bool Process(const TSuperGrid* Datasheet);
};
