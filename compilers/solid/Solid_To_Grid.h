#pragma once
// Solids reduced to grids: every vertical column of a solid becomes one grid node by one of 17
// column statistics, optionally counting only the part of the column between an upper and a
// lower constraining grid (row 681, SOLID2GRID), and a grid repeated through a solid (row 271). The extreme trackers restart their elevation
// range at a strictly new extreme, so types 1, 2, 4 and 5 always name voxels that hold it.

#include <string>
#include <vector>

class TSolid;

// The node of one column: Voxels from the lowest layer up, their centre elevations Z, the
// constraining nodes (null-free use flags), the Z spacing and the conversion type. Null when
// no voxel was counted.
double Solid_Column_To_Node(const float* Voxels, int Layers, double Z_Min, double Z_Spacing, bool Use_Upper,
                            double Upper, bool Use_Lower, double Lower, int Conversion_Type);

bool Solid_To_Grid(TSolid& Solid, const std::string& Output_Grid, bool Use_Upper, const std::string& Upper_Grid,
                   bool Use_Lower, const std::string& Lower_Grid, int Conversion_Type);
bool Solid_File_To_Grid(const std::string& Input_Solid, const std::string& Output_Grid, bool Use_Upper,
                        const std::string& Upper_Grid, bool Use_Lower, const std::string& Lower_Grid,
                        int Conversion_Type);
bool Solid_File_To_Grid_Unconstrained(const std::string& Input_Solid, const std::string& Output_Grid,
                                      int Conversion_Type);

// Row 683: the grade-thickness grid, sum of value x Z spacing over the voxels of at least
// Min_Grade (null without one; 0 below Min_GT).
bool Grade_To_GT_Grid(const std::string& Input_Solid, const std::string& Output_Grid, double Min_Grade,
                      double Min_GT);
// Row 686: per column the thickness of the non-ore voxels (value below 0.1) at or below the
// ground surface down to the deepest ore voxel (value above 0.1); 0 without ore or ground.
bool Solid_Waste_To_Grid(const std::string& Surface_Grid, const std::string& Input_Solid,
                         const std::string& Output_Grid);
// Row 271: a solid of the project's model dimensions whose every layer repeats the grid's
// nodes (nulls stay null). The grid must have the solid's XY node counts, minima and spacings
// (within 1e-7); otherwise an error and false, nothing written.
bool Grid_To_Solid_File(const std::string& Input_Grid, const std::string& Output_Solid);
