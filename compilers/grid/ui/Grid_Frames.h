#pragma once
// Registers the option frames of grid, solid and stratigraphy modelling: the grid-file and
// export frames, the gridding preparation and dimension frames, and the solid algorithm and
// options frames. Register_Compiler_Frames calls it.

void Register_Modelling_Frames();
