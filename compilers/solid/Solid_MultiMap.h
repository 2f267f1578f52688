#pragma once
// The solid multivariate map (1009, section SOLID_MULTIMAP): solids 1 and 2, and each of solids
// 3 to 6 whose INCLUDE_FILE_n is on, are each reduced to a grid of column sums (the non-null
// voxels of each column, with USE_UPPER_GRID only those at or below UPPER_GRID_NAME's node,
// with USE_LOWER_GRID only those at or above LOWER_GRID_NAME's node), and these grids become
// the elements of the multivariate symbol map (TITLE_n, PATTERN_n). The solids must share solid
// 1's lattice and the surface grids its XY geometry; the symbol radius is solid 1's X spacing
// times DIAGRAM_RADII / 2. A null upper node lets no voxel through, a null lower node every one.

#include "compilers/common/MultiMap_Compiler.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TCommand_Registry;
class TVN_Grid;

class TSolid_MultiMap_Compiler : public TMultiMap_Compiler {
public:
    static constexpr int Solids = 6;

    explicit TSolid_MultiMap_Compiler(std::uint32_t aCommand);
    ~TSolid_MultiMap_Compiler();
    // Draws into Zb2D; false (nothing drawn) after any failed check or load.
    bool Process();
    // The column sums of the solid into a new grid on its XY lattice (0 where nothing counts),
    // bounded by Upper_Grid and Lower_Grid, read at the solid's column and row indexes.
    bool Solid_Column_Sum_Grid(const std::string& Solid_File, std::unique_ptr<TVN_Grid>& Grid);

    // Index 0 is solid 1; solids 1 and 2 are always included.
    std::array<std::string, Solids> Solid_Name;
    std::array<bool, Solids> Solid_Include{};
    std::array<std::string, Solids> Solid_Title;
    std::array<Pattern_Rec, Solids> Solid_Pattern{};
    bool Use_Upper_Grid = false, Use_Lower_Grid = false;
    std::string Upper_Grid_Name, Lower_Grid_Name;
    // The surfaces in use, loaded by Process and freed before it returns; none bounds nothing.
    std::unique_ptr<TVN_Grid> Upper_Grid, Lower_Grid;
};

// Row 1009: the map output prepared, the compiler run into it, the map finished on success.
void Add_Solid_MultiMap_Rows(TCommand_Registry& Registry);
