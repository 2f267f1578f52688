#pragma once
// The total-depth grid: the surface on which the enabled boreholes end, gridded from the point
// each reaches at its total depth along its path. TOTAL_DEPTH FILTER applies the cutoffs:
// LESS_THAN leaves out boreholes whose total depth is below LESS_THAN_DEPTH, GREATER_THAN those
// above GREATER_THAN_DEPTH (a total depth equal to a cutoff is kept). At least 3 points; the
// gridding options are the project's. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

class TSuperGrid;
class TVN_Grid;

// True when a grid came back (in Grid, the caller's to save and free). Fewer than 3 usable
// boreholes fail with the extraction's message; the gridding reports its own failures.
bool Make_Total_Depth_Grid(std::uint32_t Command, TSuperGrid* SuperGrid, std::unique_ptr<TVN_Grid>& Grid,
                           const std::string& Grid_Name, bool Set_Dimensions, TSuperGrid* Ledger);
