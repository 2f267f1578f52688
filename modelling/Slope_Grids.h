#pragma once
// Slope, aspect and second-derivative grids of a grid.

#include <memory>
#include <string>

class TVN_Grid;

// Dip and dip direction of the plane through node (X, Y) and its next column and row (the
// previous ones at the last column or row); null values when no plane can be formed.
void Node_Slope_Aspect(const TVN_Grid& Grid, int X, int Y, double& Dip, double& Direction);

// Slope_Units: 0 degrees, 1 percent, 2 radians. The requested grids are made (the slope grid
// also when only the derivative is asked for); the others stay empty. With Normalize the grid
// is first rescaled on a copy: to 0 .. its diagonal with Auto_Normalize, else to the range
// given. Always true.
bool Slope_Aspect_Grids(TVN_Grid& Grid, bool Normalize, bool Auto_Normalize, double Normalize_Min,
                        double Normalize_Max, int Slope_Units, std::unique_ptr<TVN_Grid>& Slope_Grid,
                        std::unique_ptr<TVN_Grid>& Aspect_Grid, std::unique_ptr<TVN_Grid>& Deriv_Grid, bool Want_Slope,
                        bool Want_Aspect, bool Want_Deriv);

// The same from a grid file to grid files; the result of the last save made.
bool Slope_Aspect_Grid_Files(const std::string& Input, bool Normalize, bool Auto_Normalize, double Normalize_Min,
                             double Normalize_Max, bool Want_Slope, const std::string& Slope_File, bool Want_Aspect,
                             const std::string& Aspect_File, bool Want_Deriv, const std::string& Deriv_File,
                             int Slope_Units);
