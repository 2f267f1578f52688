#pragma once
// Bench volumetrics of a solid model by component. The model is sliced into horizontal benches
// (its own layers, or a fixed bench height from a top down to a base elevation) and every voxel
// that the project's spatial filter (section "SPATIAL_FILTER") keeps is counted, with the part
// of its volume inside the filter's ranges, in each component whose value range [min, max]
// holds its value (overlapping ranges count it more than once); a voxel in no range goes to the
// last component, the catch-all "Undefined" that the commands add. Per bench and component the
// report holds the voxel count, volume and mass (the project's volume and mass units), the share
// of the bench volume and the minimum, maximum and average value; a block of totals follows.
//
// The surface filters read their grids by the solid's column and row, so a surface grid must
// have the model's XY lattice: a grid of another lattice is refused, as is a bench height of 0 or
// less. Nulls (-1e27) take no part in the minimum, maximum and average.
//
// Columns are counted on the shared worker pool and summed in column order, so every worker
// count gives the same digits.

#include "core/VnUnits.h"
#include "datasheet/SpatialFilter.h"

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

class TSolid;
class TSuperGrid;
class TVN_Grid;

// The spatial filter's range tests on voxel and cell extents. Each test takes a (low, high)
// pair, answers true when the item is removed and otherwise may narrow the pair. A switched-off
// filter removes nothing.
class TVolSpatialFilter : public TSpatial_Filter {
public:
    TVolSpatialFilter();
    ~TVolSpatialFilter();

    bool XFilter(double& x_min, double& x_max);
    bool YFilter(double& y_min, double& y_max);
    bool ZFilter(double& z_min, double& z_max);
    // The surfaces at node (x_index, y_index) of the lattice given to Attach_Surfaces and the
    // polygon at (x, y).
    bool XYZFilter(int x_index, int y_index, double x, double y, double& z_min, double& z_max);

    // Loads the switched-on surface grids (once) and checks that each has that XY lattice. False with
    // the reason in Message when a grid cannot be loaded or has another lattice.
    bool Attach_Surfaces(int X_Nodes, int Y_Nodes, double X_Min, double Y_Min, double X_Spacing, double Y_Spacing,
                         std::string& Message);
    // The surfaces at a node without counting: +infinity above and -infinity below where a
    // surface test is off.
    double Upper_Limit(int x_index, int y_index) const;
    double Lower_Limit(int x_index, int y_index) const;
    // True when the polygon test removes (x, y); no counting.
    bool Polygon_Removes(double x, double y) const;
    // The column clip of XYZFilter: 0 kept (the pair narrowed), 1 above the upper surface, 2
    // below the lower one.
    static int Clip_Column(double upper, double lower, double& z_min, double& z_max);
    // True when a test needs the node's surfaces or polygon.
    bool Column_Tests() const { return Active && (Upper_Filter || Lower_Filter || Polygon_Filter); }

    int xyz_removals() const { return xyz_; }
    int upper_removals() const { return upper_; }
    int lower_removals() const { return lower_; }
    int poly_removals() const { return poly_; }

private:
    bool Range_Filter(bool On, double Axis_Min, double Axis_Max, double& low, double& high);
    std::unique_ptr<TVN_Grid> Upper_Grid, Lower_Grid;
    std::atomic<int> xyz_{0}, upper_{0}, lower_{0}, poly_{0};
};

struct component_type {
    std::string name;
    double min = 0, max = 0;
    double density = 0;
};

struct interval_type {
    double max_elevation = 0, min_elevation = 0;
};

struct reserves_type {
    std::int64_t nodes = 0;
    double volume = 0, Density = 0, Mass = 0, percent = 0;
    double minimum = 1e28, maximum = -1e28;
    // The sum of the non-null values and their number, until the report divides them.
    double average = 0;
    std::int64_t valued = 0;
};

class Solid_Volumetrics_Object {
public:
    Solid_Volumetrics_Object();
    virtual ~Solid_Volumetrics_Object();

    std::string model_name;
    int decimals = 0;
    bool show_nodes = false, show_volume = false, show_mass = false, show_percent = false, show_minimum = false,
         show_maximum = false, show_average = false;
    std::string elevation_suffix, node_suffix, volume_suffix, mass_suffix, percent_suffix, grade_suffix;
    bool all_layers = false;
    double top_elevation = 0, base_elevation = 0, bench_height = 0;
    bool Omit_Nonexistents = false;
    TVN_Units Density_Units = Units_Undefined;
    // Entry 0 is blank; the components follow from 1.
    std::vector<component_type> component_list;
    component_type component;
    int total_columns = 0;
    std::unique_ptr<TVolSpatialFilter> SpatialFilter;

    // Ignored for an empty name.
    void Add_Component(const std::string& Name, double Min, double Max, double Density);
    // Loads the model, counts and writes the report from the ledger's first data row. False when
    // the model cannot be loaded or the benches or filter grids are refused (nothing written).
    bool Compute(TSuperGrid& ledger);

    // Counts a loaded model into Benches and Reserves (volumes and masses in the project's
    // units); false with the reason in Message when refused or stopped.
    bool Count_Model(const TSolid& Model, std::string& Message);
    // The report of the last count into the ledger.
    void Write_Report(TSuperGrid& ledger) const;

    std::vector<interval_type> Benches;
    // Component c (1-based) of bench j (0-based) at j x total_columns + c - 1.
    std::vector<reserves_type> Reserves;
    const reserves_type& Entry(int c, int j) const
    {
        return Reserves[static_cast<std::size_t>(j) * static_cast<std::size_t>(total_columns) +
                        static_cast<std::size_t>(c - 1)];
    }

private:
    bool Make_Benches(const TSolid& Model, std::string& Message);
};

// The benches from Top down by Height until a bench bottom is at or below Base (at least one);
// false when Height is not above 0 or the benches would be too many to list.
bool Fixed_Benches(double Top, double Base, double Height, std::vector<interval_type>& Benches, std::string& Message);
