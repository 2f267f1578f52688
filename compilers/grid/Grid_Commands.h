#pragma once
// The grid commands: the grid-file tools (Boolean filter 256, correlation 284, normalisation
// 302, polygon clip 303, range filter 306, smoothing 319, standardisation 321), each writing
// the grid named by its section's OUTPUT_GRID and then showing it by the run's grid display
// step and, where GRID_EXPORT EXPORT is on, exporting it with GRID_EXPORT EXPORT_CMD; and the
// grid maps drawn into a 2D map: the strike/dip map (258, SD_GRID_MAP FIXED_COLORS,
// LINE_COLOR, LINE_THICKNESS) and the gradient-vector map (264). Options without a stored
// value are 0 or false.

class TCommand_Registry;

namespace Grid_Commands {
void Register_Commands(TCommand_Registry& Registry);
}
