#pragma once
// The grid multivariate map (972, section GRID_MULTIMAP): grids 1 and 2, and each of grids 3 to
// 6 whose INCLUDE_FILE_n is on, become the elements of the multivariate symbol map, with
// TITLE_n as the element's title and layer and PATTERN_n as its fill (FILE_n_NAME the grid).
// Every grid must have grid 1's XY dimensions; the symbol radius is grid 1's X spacing times
// DIAGRAM_RADII / 2, so neighbouring symbols touch. Nothing is drawn after a failure.

#include "compilers/common/MultiMap_Compiler.h"

#include <array>
#include <cstdint>
#include <string>

class TCommand_Registry;

class TGrid_MultiMap_Compiler : public TMultiMap_Compiler {
public:
    static constexpr int Grids = 6;

    explicit TGrid_MultiMap_Compiler(std::uint32_t aCommand);
    // Draws into Zb2D; false (nothing drawn) for grids of unequal dimensions, a first grid with
    // a spacing not above 0, or a grid that does not load.
    bool Process();

    // Index 0 is grid 1; grids 1 and 2 are always included.
    std::array<std::string, Grids> Grid_Name;
    std::array<bool, Grids> Grid_Include{};
    std::array<std::string, Grids> Grid_Title;
    std::array<Pattern_Rec, Grids> Grid_Pattern{};
};

// Row 972: the map output prepared, the compiler run into it, the map finished on success.
void Add_Grid_MultiMap_Rows(TCommand_Registry& Registry);
