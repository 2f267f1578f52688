#pragma once
// The rose diagram: a list of lineations (bearing and length) drawn into a chart document as
// petals of equal sector width, with rings, rays, labels, the circular vector mean and its
// confidence arc, a title and a statistics legend. The drawing frame is fixed: centre (500, 500),
// outer circle radius 500, azimuths clockwise from north; the owner rescales the document.
//
// Bearings are filtered (azimuth windows; length windows for end-point data), rotated, reduced
// into 0..360 and, for axial (bidirectional) data, folded into 0..180; each axial lineation is
// then counted in two opposite sectors. An empty population gives percentages, means and
// R-mag of 0 and still draws the frame. Settings that would never let a drawing loop end (a
// sector width at or below 360/361 degrees, a ring, ray or label spacing of 0 or less, or a
// ring spacing that gives more than Max_Rose_Rings rings) are refused with an error before
// anything is drawn. The fields are read from the settings by the subclass
// Rose_Master_Object; the only state kept between calls is the automatic ring spacing.

#include "core/TypeDefs.h"
#include "gridding/VN_Grid.h"

#include <array>
#include <string>
#include <vector>

class Zb2D_Object;

inline constexpr int Max_Rose_Sectors = 361;
inline constexpr int Max_Rose_Rings = 10000;

// κ of the von Mises distribution for R-mag 0.00, 0.01 .. 0.99: the inverse of I1(κ)/I0(κ),
// computed on first use.
const std::array<double, 100>& Kappa_Table();

// The automatic ring spacing for the outer value E.
double Rose_Ring_Spacing(double E);
// The smallest positive multiple of Spacing at or above E (Spacing > 0).
double Rose_Outer_Ring_Value(double E, double Spacing);

struct TRose_Sector {
    double Count = 0, Length = 0, Count_Percent = 0, Length_Percent = 0, Start = 0, End = 0;
};

// Statistics of one sector quantity over the sectors: the mean and deviation are those of the
// non-empty sectors.
struct TRose_Bin_Stats {
    double Sum_Squares = 0, Sum = 0, Maximum = 0, Mean = 0, Std_Dev = 0;
};

// Count, count percent, length, length percent.
enum TRose_Quantity { rqCount, rqCount_Percent, rqLength, rqLength_Percent };

struct TRose_Summary {
    std::vector<TLineation> Filtered;  // reduced bearings
    double Total_Length = 0;
    std::vector<TRose_Sector> Sectors;
    int Binned_Entries = 0;
    double Binned_Length = 0;
    std::array<TRose_Bin_Stats, 4> Stats{};
    double Vector_Mean = 0;     // degrees
    double R_Mag = 0;           // 0..1
    double Standard_Error = 0;  // degrees
};

class TRose_Diagram {
public:
    virtual ~TRose_Diagram() = default;

    // Draws the list into Zb2D and answers the scale (drawing units per percent of the outer
    // ring value); 0, with an error and nothing drawn, when the settings are refused. The list
    // is only read.
    double Create_Rosegram(const std::vector<TLineation>& Initial_Lineations);
    // The filtering, vector mean, sectors and sector statistics of Create_Rosegram, without
    // drawing (bin_width must be above 360/361).
    TRose_Summary Summarise(const std::vector<TLineation>& Initial_Lineations) const;
    // False, after one error line, for settings under which a drawing loop would never end.
    bool Check_Spacings() const;
    // The standard-normal factor of expected_confidence; 0 after an error for other levels.
    double Confidence_Z() const;

    int rose_type = 1;
    bool full_diagram = false;
    bool Azimuth_Filter_1 = false;
    double Azimuth_Filter_min_1 = 0, Azimuth_Filter_max_1 = 0;
    bool Azimuth_Filter_2 = false;
    double Azimuth_Filter_min_2 = 0, Azimuth_Filter_max_2 = 0;
    bool min_length_filter = false;
    double length_filter_min = 0;
    bool max_length_filter = false;
    double length_filter_max = 0;
    double declination = 0;
    bool rotate_data = false;
    double rotation_amount = 0;
    bool bidirectional = false;
    bool plot_circles = false;
    TColor circle_color = 0;
    bool manual_circle_spacing = false;
    double circle_spacing = 0;
    bool circle_max_manual = false;
    double circle_max_size = 0;
    bool plot_axis_labels = false;
    TColor axis_label_color = 0;
    double axis_label_size = 0;
    bool plot_rays = false;
    TColor ray_color = 0;
    double ray_spacing = 0;
    bool plot_ray_labels = false;
    bool radial_ray_labels = false;
    TColor ray_label_color = 0;
    double ray_label_size = 0;
    double ray_label_spacing = 0;
    bool plot_petals = false;
    TColor petal_outline_color = 0;
    std::int32_t petal_outline_thickness = 0;
    bool transparent_petals = false;
    std::int32_t petal_fill_style = 0;
    TColor petal_fill_color = 0;
    bool petal_fill_banded = false;
    std::int32_t petal_fill_intervals = 0;
    TColor background_color = 0;
    TColor slightly_anomalous_color = 0;
    TColor moderately_anomalous_color = 0;
    TColor extremely_anomalous_color = 0;
    double bin_width = 0;
    bool plot_mean_ray = false;
    TColor mean_ray_color = 0;
    std::int32_t mean_ray_thickness = 0;
    bool mean_ray_arrowhead = false;
    double mean_ray_arrowhead_size = 0;
    bool plot_mean_arc = false;
    TColor mean_arc_color = 0;
    std::int32_t mean_arc_thickness = 0;
    std::int32_t expected_confidence = 95;
    bool plot_title = false;
    std::string diagram_title;
    TColor title_color = 0;
    double title_size = 0;
    double minimum_radius = 0;
    bool plot_legend = false;
    double legend_width = 0, legend_height = 0, legend_x_offset = 0, legend_y_offset = 0;
    bool legend_plot_border = false;
    LType legend_border_ltype{};
    bool legend_plot_title = false;
    std::string legend_title;
    TColor legend_title_color = 0;
    bool legend_plot_hor_dividers = false;
    LType legend_hor_divider_ltype{};
    bool legend_plot_vert_divider = false;
    LType legend_vert_divider_ltype{};
    std::int32_t legend_left_justification = 0;
    TColor legend_left_color = 0;
    std::int32_t legend_right_justification = 0;
    TColor legend_right_color = 0;
    bool radius_equals_max_value = false;
    bool omit_outermost_label = false;
    int diagram_type = 1;
    Zb2D_Object* Zb2D = nullptr;

private:
    void Draw_Frame(double r0, double scale) const;
    void Draw_Petals(const TRose_Summary& s, double r0, double scale) const;
    void Draw_Mean(const TRose_Summary& s, double r0) const;
    void Draw_Title_And_Legend(const TRose_Summary& s) const;
};
