#pragma once
// One lower-hemisphere stereonet of a set of orientations in a chart document: the reference
// net, one great circle per orientation, the mean lineation, the best-fit great circle, the
// statistics table and the title. The net has radius 500 about (500, 500), north up. The point
// set holds Azi1 (azimuth, radians) and Dip1 (angle from the vertical, radians) per orientation.

#include "core/TypeDefs.h"
#include "datasheet/Particle_Core.h"

#include <memory>
#include <string>

class TSuperGrid;
class Zb2D_Object;

// Degrees of the net spacings by index; 0 for an index outside the list.
int Azimuth_Line_Spacing(int index);
int Circle_Spacing(int index);

// The statistics of one set (all zero below two orientations). Angles in radians.
struct TOrientation_Statistics {
    double Mean_Trend = 0, Mean_Plunge = 0;
    double Girdle_Strike = 0, Girdle_Dip = 0;
    double E1 = 0, E2 = 0, E3 = 0;
    double Ln_E1_E2 = 0, Ln_E2_E3 = 0, Ratio = 0;
    double Spherical_Variance = 0, Rbar = 0;
};
TOrientation_Statistics Calculate_Orientation_Statistics(const TParticles& Particles);

class stereo_object {
public:
    // Reads the options; never fails.
    explicit stereo_object(TSuperGrid* A_SuperGrid);
    ~stereo_object();

    // Draws into Zb2D (a new chart document when there is none). Map mode puts every item on
    // the one layer diagram_name. Always true.
    bool Create_Stereonet_Diagram(bool map_mode, const std::string& diagram_name);
    // Strike in degrees (the plane dips to strike + 90), dip in radians.
    void Plot_Great_Circle(std::int64_t layer, TColor colour, int width, TPenStyle style, double strike, double dip);

    TSuperGrid* SuperGrid = nullptr;
    TParticles Particles;
    Zb2D_Object* Zb2D = nullptr; // not owned unless created here
    int data_type = 0;
    bool right_hand_rule = false;
    double declination = 0;
    bool equal_area_projection = false;
    bool plot_circles = false;
    bool fixed_circle_style = false;
    LType default_circle_ltype{};
    int cicle_color_column = 0;
    bool plot_contour_lines = false;
    bool plot_colorfill = false;
    bool colorfill_skip_lows = false;
    double colorfill_low_cutoff = 0;
    bool include_color_legend = false;
    bool plot_mean_lineation_vector = false;
    Symbol_Rec mean_symbol{};
    double mean_symbol_size = 0;
    std::string mean_label;
    TColor mean_label_color = 0;
    double mean_label_size = 0;
    bool plot_best_fit_great_circle = false;
    LType best_fit_circle_ltype{};
    bool plot_title = false;
    std::string title;
    TColor title_color = 0;
    double title_size = 0;
    int title_position = 0;
    bool plot_statistics = false;
    LType background_ltype{};
    bool plot_perimeter = false;
    bool plot_tick_marks = false;
    bool plot_north_indicator = false;
    bool plot_lambert = false;
    bool plot_azimuth_lines = false;
    int azimuth_line_spacing = 0;
    bool plot_dip_circles = false;
    int dip_circle_spacing = 0;
    bool step_function = false;
    double step_function_search_area = 0;
    double gaussian_weighting_factor = 0;
    double gaussian_min_value = 0;
    bool standard_deviation_units = false;
    double expected_points = 0;
    double colorfill_interval = 0;
    bool plot_small_circles = false;
    int small_circle_spacing = 0;

    // The 69 x 69 density grid (nodes 1..67 filled), i east and j north.
    double Density[69][69] = {};
    double Density_Min = 1e27, Density_Max = -1e27;
    // False, with a warning, when the counting options give no window.
    bool Density_Options_Valid() const;
    // Each node counts the orientations (and their opposites) within the counting cone about
    // the direction the node projects from: a cone with 1 - cos = the counting-circle area A
    // (the circle's share of the net), or the cone where the Gaussian weight reaches its
    // minimum value.
    void Grid_Orientation_Density();
    // The bands, the hemisphere background and the contour lines; false (nothing drawn) when
    // the density range is empty or the intervals or grid-map setup are refused.
    bool Contour_Density_Grid();

private:
    void Plot_Reference_Net();
    void Plot_Hemisphere_Background();
    void Statistics_Table(const TOrientation_Statistics& s);
    void Title();
    void Color_Legend();
    void Save_Points(std::int64_t layer, const LType& line, int smoothing);
    std::unique_ptr<Zb2D_Object> owned_;
    std::int64_t title_layer_ = 0, background_layer_ = 0, circles_layer_ = 0, mean_layer_ = 0, colorfill_layer_ = 0,
                 modplot_layer_ = 0, statistics_layer_ = 0, legend_layer_ = 0;
};
