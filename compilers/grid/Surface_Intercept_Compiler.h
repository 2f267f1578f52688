#pragma once
// The surface-intercept grids (157 colour, 238 fracture, 350 I-data, 452 lithology, 518 P-data,
// 764 stratigraphy, 793 T-data, 1020 an existing solid): for every node of a surface grid the
// value of the command's solid at the surface elevation, from an exact voxel hit, else from the
// nearest non-null voxels above and below (inverse-square weighted, or the nearer one for
// lithology and stratigraphy, whose codes must not blend). The result has the solid's XY lattice
// and is saved to the section's OUTPUT_GRID. Main thread only (progress, abort request).

#include "modelling/Engine2.h"

#include <cstdint>
#include <memory>
#include <string>

class TSolid;
class TVN_Grid;

// The option section of a surface-intercept command ("LITH_SURFACE" ...); empty for any other.
std::string Surface_Intercept_Section(int Command);

class TSurface_Intercept_Compiler : public E2_Object {
public:
    explicit TSurface_Intercept_Compiler(TLayerTrackType aLayerType);
    ~TSurface_Intercept_Compiler() override;

    std::unique_ptr<TSolid> Solid;
    std::unique_ptr<TVN_Grid> Topo;
    std::unique_ptr<TVN_Grid> Grid;
    // The file the solid came from: set only for 764 (its temporary file) and 1020, so it hides
    // the engine's own name on purpose.
    std::string Solid_Name;
    std::string Topo_Name;
    std::string Grid_Name;

    // Builds or loads the command's solid, then the intercept grid; false after the reason.
    bool Process(std::uint32_t Command);
    // The intercept of Solid with the surface grid of Section, saved to its OUTPUT_GRID.
    bool Intercept(const std::string& Section, bool Nearest);
};
