#pragma once
// The project's spatial filter (section "SPATIAL_FILTER"): a point is removed when it lies
// outside a switched-on X, Y, Z or depth range, above the upper surface, below the lower
// surface, or on the wrong side of the polygon. The filter counts its removals by kind and
// writes the two text blocks of the extraction summaries. One filter serves one thread.
//
// The surface grids and the polygon belong to the gridding layer and the project tables, which
// plug in their loaders below; while none is installed, a switched-on surface or polygon test
// cannot be loaded and is switched off with a warning, as a grid that fails to load is.

#include <functional>
#include <string>

// The value of a surface at (x, y): the node nearest in index, -1e27 beyond the grid or at a
// null node.
using TSurface_Lookup = std::function<double(double x, double y)>;
// Loads a surface grid file; an empty function when it cannot be loaded (the loader reports why).
extern std::function<TSurface_Lookup(const std::string& file, const std::string& description)>
    Spatial_Filter_Surface_Loader;
// True when (x, y) lies inside the polygon.
using TPolygon_Test = std::function<bool(double x, double y)>;
// Loads the project polygon table of that name; an empty function when it cannot be loaded.
extern std::function<TPolygon_Test(const std::string& table)> Spatial_Filter_Polygon_Loader;

class TSpatial_Filter {
public:
    // Reads the options once; ForceActive switches the filter on whatever "ACTIVE" says.
    explicit TSpatial_Filter(bool ForceActive = false);

    // True when the point is removed; d is its depth, or -1e27 when it has none.
    bool Is_Spatially_Filtered(double x, double y, double z, double d);
    // "Spatial (XYZ) Filtering" block: lines each ending in a line break, then an empty line.
    std::string Report(int indent) const;
    // "Points Removed By Filters:" block with the four counters.
    std::string ReportRemovals(int indent) const;

    int xyz_removals() const { return xyz_removals_; }
    int upper_removals() const { return upper_removals_; }
    int lower_removals() const { return lower_removals_; }
    int poly_removals() const { return poly_removals_; }

    bool Active = false;
    bool Filter_X = false;
    double X_Min_Filter = 0, X_Max_Filter = 0;
    bool Filter_Y = false;
    double Y_Min_Filter = 0, Y_Max_Filter = 0;
    bool Filter_Z = false;
    double Z_Min_Filter = 0, Z_Max_Filter = 0;
    bool Filter_D = false;
    double D_Min_Filter = 0, D_Max_Filter = 0;
    bool Upper_Filter = false;
    std::string Upper_Filter_Grid_Name;
    bool Lower_Filter = false;
    std::string Lower_Filter_Grid_Name;
    bool Polygon_Filter = false;
    std::string Polygon_Name;
    bool Polygon_Inside = false;

    TSurface_Lookup SuperFace;
    TSurface_Lookup SubFace;
    TPolygon_Test Polystream;

private:
    int xyz_removals_ = 0;
    int upper_removals_ = 0;
    int lower_removals_ = 0;
    int poly_removals_ = 0;
};
