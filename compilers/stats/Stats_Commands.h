#pragma once
// The statistics commands of grids: the grid statistics report (322, GRID_STATS INPUT_GRID,
// written as ledger output) and the grid initialisation (296, section GRID_INIT: OUTPUT_GRID,
// HORIZONTAL, DEFAULT_Z, DIP_DIRECTION, DIP_AMOUNT, REFERENCE_X/Y/Z; always pivoted on the
// reference point; the grid is then shown and, with GRID_EXPORT EXPORT, exported), and the
// histograms written as charts (output kind 0): 328 of a datasheet column (HISTOGRAM
// INPUT_COLUMN, or the X_COLUMN of the HISTOGRAM DATA_SOURCE file) and 294 of a grid
// (GRID_HISTOGRAM INPUT_GRID, DATA_TYPE 1 values, 2 slope, 3 aspect, 4 strike), and the
// scattergram of two datasheet columns (666, also a chart), and the box plots: 1065 of datasheet
// columns and 1066-1068 of downhole tracks (charts), 1069-1071 of one track per borehole (diagrams
// of their own).

struct TFamily_Registrar;
class TCommand_Registry;

namespace Stats_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Stats_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
}
