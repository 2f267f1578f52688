#pragma once
// One complete ternary diagram in a chart document of its own: the triangle of side 1000 with
// its corners left (0, 0), right (1000, 0) and upper (500, 866), the interior colour, a
// sediment-classification overlay (Folk, Schlee, Shepard or USDA), density contours of the
// points, subdivision lines, axis labels and ticks, titles, vertex labels and the point symbols.
// The overlay polygons and labels, the axis labels and the ticks are graph templates of
// "graftypes.xml". The points come in diagram units from the caller; nothing here reads rows.
//
// Options: section "TERNARY"; the two titles from "PERI2D", the symbol switch "SYMAP"
// "PLOT_SYMBOLS"; the contours also read "MODPLOT" (through the renderer) and "RADIAL_COUNT"
// "RADIUS" (through the gridding). Text sizes are percent of the side. Create_Diagram scales
// them in place, so it runs once per instance; it always answers true: a cancelled interval
// dialog drops the contours, a failed rendering is reported as "Contouring failed.".

#include "core/TypeDefs.h"
#include "datasheet/Particle_Core.h"

#include <cstdint>
#include <memory>
#include <string>

class TSuperGrid;
class Zb2D_Object;

// The lattice of the density grid: the triangle's bounding box with the spacings of
// grid_density nodes per side, widened by one spacing left, right and below and two above.
blok_type Ternary_Density_Block(int grid_density);

class TTernaryPlot {
public:
    explicit TTernaryPlot(std::uint32_t A_Command);
    ~TTernaryPlot();
    TTernaryPlot(const TTernaryPlot&) = delete;
    TTernaryPlot& operator=(const TTernaryPlot&) = delete;

    bool Create_Diagram();

    std::uint32_t Command = 0;
    TParticles Particles;
    TSuperGrid* DataGrid = nullptr;
    // Made by Create_Diagram.
    std::unique_ptr<Zb2D_Object> Zb2D;

    std::string primary_title, secondary_title;
    std::string left_title, right_title, upper_title;
    bool plot_subdivisions = false, division_interval_10_2 = false, plot_major_grid = false, plot_minor_grid = false;
    LType major_grid_ltype{}, minor_grid_ltype{}, perimeter_ltype{};
    std::int32_t grid_density = 0;
    bool Contours = false, plot_perimeter = false;
    TColor interior_color = 0;
    bool label_axes = false, plot_10_percent_labels = false, plot_ticks = false, plot_10_percent_ticks = false,
         internal_ticks = false;
    bool plot_classification_overlay = false;
    std::int32_t classification_type = 0;
    bool plot_folk_bw_polygons = false, plot_schlee_bw_polygons = false, plot_shepard_bw_polygons = false,
         plot_usda_bw_polygons = false;
    bool plot_folk_labels = false, plot_schlee_labels = false, plot_shepard_labels = false, plot_usda_labels = false;
    bool plot_folk_labels_1 = false;
    TColor primary_title_color = 0, secondary_title_color = 0, vertex_label_color = 0;
    double primary_title_size = 0, secondary_title_size = 0, vertex_label_size = 0;

private:
    void Plot_Triangle(bool Filled);
    void Plot_Overlay_Polygons();
    void Plot_Overlay_Labels();
    void Plot_Density_Contours();
    void Plot_Subdivisions();
    void Plot_Subdivision(double a, const LType& Line);
    void Plot_Titles();
    void Plot_Points();
};
