#pragma once
// Command 868 (section GRID_2_FAULT): a grid surface as a new triangulated 3D fault. Every
// SAMPLING_INTERVAL-th row and column is sampled; a cell's corners (x0, y0), (x0, y1), (x1, y1),
// (x1, y0) that are not null give (V1, V2, V3) and, with all four, (V1, V3, V4). The last cells
// are shortened to reach the last node; cells that would collapse onto the last node line are
// left out. The fault row and all its triangles are saved in one transaction.

#include <string>

class TFaults;

class TGrid_2_Fault_Compiler {
public:
    // Reads INPUT_GRID and SAMPLING_INTERVAL.
    explicit TGrid_2_Fault_Compiler(TFaults& Owner);
    bool Process();

    std::string Input_Grid;
    int Sampling_Interval = 0;

private:
    TFaults& fFaults;
};
