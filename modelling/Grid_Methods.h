#pragma once
// Making and post-processing grids without knowing the gridding algorithms: the dispatch that
// fills a grid from a point set by a method code, the creators for any method and for
// kriging, and the grid-file operations of the grid commands and reports (load, change, save
// through the logged grid save).
//
// Method codes: 1 triangulation, 2 inverse distance, 6 directional weighting, 7 distance to
// point, 8 closest point, 11 cumulative frequency, 12 sample density, 13 dip direction, 15
// simple inverse distance, 16 radial basis functions, 17 radial count, 18 ABOS. Every other
// code (kriging has its own creator) leaves the grid as it is.

#include "core/TypeDefs.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TVN_Grid;
class TGeoStat;
struct TParticles;

// Fills Grid (its lattice set) by the method. The point set is copied: methods that rewrite
// it change only the copy. Any exception ends in "Error: Unable to interpolate grid." (after
// the exception's own message) and a null Grid; otherwise "Gridding completed.".
void Interpolate_Grid_By_Method(const TParticles& Particles, int Algorithm, bool Faulted,
                                std::unique_ptr<TVN_Grid>& Grid);
// A new grid sized by Blok and filled by the method; null after a failure.
std::unique_ptr<TVN_Grid> Create_Grid_By_Method(const TParticles& Particles, int Algorithm, const blok_type& Blok,
                                                bool Faulted);
// A new kriged grid on the lattice of Blok (minima, node counts, spacings; the gridding driver
// passes its current grid block). Null, after "<message> - unable to create grid.", when an
// exception arrives; an aborted kriging still gives the partly filled grid.
std::unique_ptr<TVN_Grid> Create_Kriged_Grid(const TParticles& Particles, const TGeoStat& GS, int VarioType,
                                             int number_of_neighbors, bool Faulted, const blok_type& Blok);

// ---- grid file operations: false when an input cannot be loaded; every grid loaded or made
// here is freed on every path
bool Load_Grid_File(const std::string& file_name, std::unique_ptr<TVN_Grid>& grid);
bool Correlate_Grid_Files(const std::string& grid_a, const std::string& grid_b, const std::string& output);
bool Normalize_Grid(TVN_Grid& grid, double Min_Value, double Max_Value);
bool Normalize_Grid_File(const std::string& input, const std::string& output, double Min_Value, double Max_Value);
bool Standardize_Grid_File(const std::string& input, const std::string& output, bool absolute_values,
                           bool threshold_filter, double threshold);
bool Round_Grid_File(const std::string& input, const std::string& output, double Rounding_Interval);
// Non-negative node values summed by the distance grid's node: <= L1, <= L2, <= L3, beyond.
bool Grid_Distance_Qualification(const std::string& value_grid, const std::string& distance_grid, double L1,
                                 double L2, double L3, double& S1, double& S2, double& S3, double& S4);

struct TGrid_Statistics {
    double Sum = 0;
    double Minimum = 1e27;
    double Min_Above_Zero = 1e27;  // smallest value greater than 1e-8
    double Maximum = -1e27;
    double Mean = 0;
    int Count = 0;
    double Cell_Area = 0;
    double Volume = 0;
    // Sample standard deviation; 0 for fewer than two non-null nodes.
    double Std_Dev = 0;
    int Null_Count = 0;
};
bool Grid_Statistics(const TVN_Grid& grid, TGrid_Statistics& stats);
bool Grid_Report_Stats(const std::string& file, TGrid_Statistics& stats);

bool Smooth_Grid_File(const std::string& input, const std::string& output, int Method, int filter_size,
                      int filter_passes, bool Exclude_Based_On_Z, double Exclude_Min_Z, double Exclude_Max_Z,
                      bool Smooth_Nulls, bool Faulted);

// The polygons of a clipping source: 0 the project polygon table of that name, 1 the polygons
// of a 2D diagram file, 2 the polygon of a datasheet file. The program's own readers serve
// unless another is installed (tests).
using TClip_Polygons = std::vector<std::vector<xy_type>>;
using TClip_Polygon_Reader = std::function<TClip_Polygons(int source, const std::string& name)>;
TClip_Polygon_Reader Set_Clip_Polygon_Reader(TClip_Polygon_Reader reader);
// The program's own readers: the polygon table through the clipper's table reader, the
// diagram file's polygons, the datasheet file's points.
TClip_Polygons Program_Clip_Polygons(int source, const std::string& name);

// Clip modes: 0 inside nodes take inside_value, 1 outside nodes take outside_value, 2 inside
// nodes take the inside grid's node, 3 outside nodes take the outside grid's node.
bool Clip_Grid_By_Polygons(const std::string& input, const std::string& output, int polygon_source,
                           const std::string& polygon_table, const std::string& diagram_file, int clip_mode,
                           double inside_value, double outside_value, const std::string& inside_grid_file,
                           const std::string& outside_grid_file, const std::string& datasheet_file);
bool Density_Convert_Grid_File(const std::string& input, double factor, const std::string& output);
bool Set_Grid_Fault_Flag_File(const std::string& input, const std::string& output, bool flag);
bool Range_Filter_Grid(TVN_Grid& grid, bool low_pass_filter, double low_pass_threshold, double low_pass_replacement,
                       bool high_pass_filter, double high_pass_threshold, double high_pass_replacement,
                       bool Ignore_Nulls);
bool Range_Filter_Grid_File(const std::string& input, const std::string& output, bool low_pass_filter,
                            double low_pass_threshold, double low_pass_replacement, bool high_pass_filter,
                            double high_pass_threshold, double high_pass_replacement, bool Ignore_Nulls);
bool Boolean_Filter_Grid_File(const std::string& input, const std::string& output, double min_value,
                              double max_value, double false_value, double true_value, bool Conventional,
                              TColor Color, int Tolerance);
// The full file name (a name without a folder is taken in the project folder), empty when the
// grid cannot be loaded; the range of the non-null nodes (+1e27/-1e27 when there is none).
std::string Grid_File_Z_Range(const std::string& file_name, double& Z_Min, double& Z_Max);
