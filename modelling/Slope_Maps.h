#pragma once
// Slope services of grids: sink removal (closed depressions raised so that every interior node
// drains to the border), the slope and aspect grids that the gradient and strike/dip maps read,
// and the strike/dip map itself.

#include "core/TypeDefs.h"

#include <memory>
#include <string>

class TGPrime;
class TVN_Grid;

class TSlopeMap {
public:
    // Loads the input grid, raises single-node pits until stable, then fills every remaining
    // sink that a downhill walk ends in, and saves the result; false when the load or the
    // save fails (both report why).
    static bool Remove_Sinks(const std::string& input_grid_name, const std::string& output_grid_name);
    // In place on a grid in memory (what Remove_Sinks runs between loading and saving).
    static void Remove_Sinks_In_Grid(TVN_Grid& Grid);

    // Slope (degrees) and aspect (dip direction, degrees from north) of every node; the input
    // grid is not changed. Expects the directional grids to be unset.
    bool Create_Directional_Grids(TVN_Grid& Grid, bool normalize, bool auto_normalize, double normalization_z_min,
                                  double normalization_z_max);
    void Discard_Directional_Grids();

    // One strike/dip symbol per node of the grid SLOPE_ASPECT INPUT_GRID, into zb2d.
    bool sd_map(bool fixed_colors, TColor line_color, std::int32_t line_thickness);

    TGPrime* zb2d = nullptr;
    std::unique_ptr<TVN_Grid> Aspect_Grid;
    std::unique_ptr<TVN_Grid> Slope_Grid;
    std::unique_ptr<TVN_Grid> Deriv_Grid;
    double Min_Slope = 0;
    double Max_Slope = 0;
    double Slope_Range = 0;
};
