#pragma once
// Surfaces gridded straight from the project's enabled boreholes and saved as grid files:
// Make_Limiting_Grid (the collars or the total-depth points, on a solid's plan lattice, to
// limit a solid from above or below) and Make_Borehole_Grid (the collar elevations or one field
// of the location table, on the gridding engine's own dimensions). Both take their points from
// Borehole_Locations_To_Particles (at least 3) and grid them with TGrid_Maker.
//
// The limiting grid is always gridded with an inverse-distance exponent of 2: GRIDDING
// INVERSE_EXPONENT is overridden for the gridding and written back by a scope guard, also when
// the gridding raises. Main thread only.

#include <memory>
#include <string>

class TSuperGrid;
class TVN_Grid;
struct TParticles;

bool Make_Limiting_Grid(const std::string& Grid_Name, double X_Min, double Y_Min, double X_Max, double Y_Max,
                        double X_Spacing, double Y_Spacing, int X_Nodes, int Y_Nodes, bool Collars,
                        TSuperGrid* SuperGrid);
// Steps after the point extraction: the grid block, the exponent override, the gridding and
// the save ("limiting grid"); "Unable to create the grid: <name>" when no grid results.
bool Grid_Limiting_Points(const TParticles& Points, const std::string& Grid_Name, double X_Min, double Y_Min,
                          double X_Max, double Y_Max, double X_Spacing, double Y_Spacing, int X_Nodes, int Y_Nodes,
                          TSuperGrid* SuperGrid);

// The saved grid, owned by the caller, or none.
std::unique_ptr<TVN_Grid> Make_Borehole_Grid(int Command, TSuperGrid* SuperGrid, const std::string& Field_Name,
                                             const std::string& Grid_Name);
