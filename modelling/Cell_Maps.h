#pragma once
// The labelled-cells overlay of a grid map: every node's value printed in the middle of its
// cell, optionally framed by the cell's rectangle. Colours come from a fixed colour, the
// spectrum over the grid's range, or a "MinMaxColor" table of the project. The options are
// those of section CELLMAP; an object is meant to be processed once.

#include "core/TypeDefs.h"

#include <memory>
#include <string>

class TGPrime;
class TVN_Grid;

// The spectrum colour of grid-map overlays: black for an empty range or a no-data value, else
// magenta (low) through blue, cyan, green and yellow to red (high).
TColor Map_Spectrum_Color(double value, double minimum, double range);

class TCellmap_Compiler {
public:
    TCellmap_Compiler();
    // True when every column was labelled.
    bool Process();

    TGPrime* Zb2D = nullptr;
    std::string grid_name;
    TVN_Grid* grid = nullptr;
    std::string layer_name = "Cell Map";
    bool plot_borders = false;
    bool monochrome_borders = false;
    bool table_borders = false;
    bool table_font = false;
    std::string border_table_name;
    std::string font_table_name;
    TColor border_color = 0;
    std::int32_t font_angle = 0;
    bool monochrome_font = false;
    TColor font_color = 0;
    bool opaque = false;
    TColor opaque_color = 0;
    bool auto_decimals = false;
    std::int32_t decimals = 0;
    bool no_zeds = false;
    bool no_nulls = false;

private:
    std::unique_ptr<TVN_Grid> loaded;
};
