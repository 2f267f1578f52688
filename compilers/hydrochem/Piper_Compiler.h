#pragma once
// The Piper diagram (command 532): the cation triangle (Ca left, Na + K right, Mg at the apex)
// at (0, 0), the anion triangle (HCO3 + CO3 left, Cl (+ NO3) right, SO4 at the apex) at (1.2, 0)
// and the diamond between them from (0.6, 1.041) to (1.6, 1.041), each triangle of side 1. Every
// sample of the ion builder (section "HYDROCHEM", nitrate options of "PIPER") gets its cation,
// anion and diamond point, written into its TIon, and is drawn with the hydrochemistry diagram
// kit on the sixteen "Piper." layers; frame, grids, axis titles, labels and arrows are drawn
// here. Options: section "PIPER". An empty sample list still draws the frame.

#include "compilers/hydrochem/Hydrochem_Diagram_Kit.h"
#include "core/TypeDefs.h"

#include <string>
#include <vector>

class TSuperGrid;
class Zb2D_Object;

// The point of (a, b, c) in a unit triangle: a at the apex, b at the left corner, c at the right
// corner; (0.5, 0.5) when the sum is 0.
xy_type Ternary_Point(double a, double b, double c);
// The diamond point of a cation point and an anion point given in their own triangle's frame
// (the anion triangle right beside the cation triangle), before the diamond's offset.
xy_type Piper_Diamond_Point(const xy_type& Cation, const xy_type& Anion);
// The layer names in their order of creation and drawing.
const std::vector<std::string>& Piper_Layer_Names();

class TPiper_Compiler {
public:
    // False when the ion builder failed or the drawing raised.
    bool Process(TSuperGrid* DataGrid);

    Zb2D_Object* Zb2D = nullptr;
    // The samples of the last run, with their positions.
    std::vector<TIon> Samples;
    std::string TDS_Unit = "(Parts Per Million)";

    bool piper_plot_points = false;
    double piper_point_size = 0;
    bool piper_plot_labels = false;
    TColor piper_point_label_color = 0;
    double piper_label_size = 0;
    bool piper_include_leader_lines = false;
    LType piper_leader_line_ltype{};
    bool piper_auto_offset = false;
    bool piper_plot_circles = false;
    LType piper_circle_ltype{};
    double piper_circle_scale_factor = 0;
    bool piper_plot_scalebar = false;
    TColor piper_scalebar_color = 0;
    bool piper_plot_symbol_index = false;
    bool piper_plot_minor_subdivisions = false;
    LType piper_minor_divider_ltype{};
    int piper_minor_line_spacing = 0;
    bool piper_plot_major_subdivisions = false;
    LType piper_major_divider_ltype{};
    int piper_major_line_spacing = 0;
    bool piper_plot_axis_titles = false;
    TColor piper_axis_title_color = 0;
    bool piper_plot_axis_labels = false;
    TColor piper_axis_label_color = 0;
    bool piper_plot_border = false;
    LType piper_border_ltype{};

private:
    void Read_Options();
    void Position_Samples();
    void Draw(THydrochem_Diagram_Kit& Kit);
    void Plot_Diamond_Grid(std::int64_t Layer, const LType& Line, double Spacing, bool Horizontals);
    void Plot_Axis_Titles(THydrochem_Diagram_Kit& Kit);
    void Plot_Axis_Labels(THydrochem_Diagram_Kit& Kit);

    std::string Chloride_Title, Sulfate_Chloride_Title, Chloride_Label;
    std::vector<std::int64_t> Layers;
};
