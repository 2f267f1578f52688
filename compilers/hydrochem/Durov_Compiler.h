#pragma once
// The Durov diagram (command 200, a chart): the cation triangle (Na+K at (0, 0), Ca at (0, 1),
// Mg at (-0.866, 0.5)) left of the unit square and the anion triangle (Cl at (0, 1), HCO3+CO3 at
// (1, 1), SO4 at (0.5, 1.866)) on top of it. Every sample of the ion builder (section
// "HYDROCHEM", nitrate options of "DUROV") gets its cation and anion point and the crossing of
// the two in the square, written into its TIon, and is drawn with the hydrochemistry diagram kit
// on the sixteen "Durov." layers. Options: section "DUROV".
//
// With CONTOUR_DATA the central points are gridded over the square (point frequency, or simple
// inverse distance of TDS with CONTOUR_TDS), smoothed as GRIDDING SMOOTH asks, given a small
// jitter from the program-wide random generator (so a seeded generator repeats the overlay),
// and rendered as a grid map into the diagram with an optional colour legend. A failed overlay
// is a warning: the diagram is drawn without it.

#include "compilers/hydrochem/Hydrochem_Diagram_Kit.h"
#include "core/TypeDefs.h"

#include <cstdint>
#include <string>
#include <vector>

class TSuperGrid;
class Zb2D_Object;

// The layer names in their order of creation.
const std::vector<std::string>& Durov_Layer_Names();
// The point in the square: the crossing of the horizontal line east of the cation point with
// the vertical line south of the anion point (the midpoint, with a warning, when they miss).
xy_type Durov_Center_Point(const xy_type& Cation, const xy_type& Anion);

class TDurov_Compiler {
public:
    // False when the ion builder failed or the drawing raised.
    bool Process();

    std::string durov_graphic_font = "Arial";
    bool durov_plot_points = false;
    double durov_point_size = 0;
    int durov_symbol_thickness = 0;
    bool durov_plot_labels = false;
    TColor durov_point_label_color = 0;
    double durov_label_size = 0;
    bool durov_include_leader_lines = false;
    LType durov_leader_line_ltype{};
    bool durov_auto_offset = false;
    bool durov_plot_circles = false;
    LType durov_circle_ltype{};
    double durov_circle_scale_factor = 0;
    bool durov_plot_scalebar = false;
    TColor durov_scalebar_color = 0;
    bool durov_plot_symbol_index = false;
    bool durov_plot_minor_subdivisions = false;
    LType durov_minor_divider_ltype{};
    int durov_minor_line_spacing = 0;
    bool durov_plot_major_subdivisions = false;
    LType durov_major_divider_ltype{};
    int durov_major_line_spacing = 0;
    bool durov_plot_ternary_titles = false;
    bool durov_plot_vertex_labels = false;
    bool durov_plot_axis_titles = false;
    TColor durov_axis_title_color = 0;
    bool durov_plot_axis_labels = false;
    TColor durov_axis_label_color = 0;
    bool durov_plot_border = false;
    LType durov_border_ltype{};
    bool durov_contour_data = false;
    bool durov_contour_tds = false;
    int durov_grid_density = 0;
    bool durov_include_color_legend = true;
    int Command = 0;
    Zb2D_Object* Zb2D = nullptr;
    TSuperGrid* SuperGrid = nullptr;

    // The samples of the last run, with their positions.
    std::vector<TIon> Samples;
    std::string TDS_Unit = "(Parts Per Million)";

private:
    void Read_Options();
    void Position_Samples();
    void Draw(THydrochem_Diagram_Kit& Kit);
    // False (after its error) when no overlay was drawn.
    bool Plot_Contour_Overlay();
    void Plot_Color_Legend();
    void Plot_Texts(THydrochem_Diagram_Kit& Kit);

    bool Combine_Nitrate = false;
    std::string Chloride_Title, Chloride_Label;
    std::vector<std::int64_t> Layers;
    double Contour_Z_Min = 0, Contour_Z_Max = 0;
};
