#pragma once
// The gridded map builder: one grid as a 2D map (contour lines and/or colour bands drawn by the
// grid-map renderer, the datasheet's control points as symbols, a colour legend, optionally a
// raster image of the diagram) and/or the same surface in a 3D scene. The options are read
// once at construction (sections MAP, GRIDDING, DIPS, RASTER_EXPORT, MODPLOT, 2D_COLOR_LEGEND,
// SYMAP, RADLAB, GENERAL); the contour intervals are confirmed once per map.
//
// Use: construct with the datasheet and targets (each may be absent), hand over the grid (and
// Command, grid_name, image_name where wanted), then Make_Grid_Diagram. The builder owns the
// grid from then on and frees it when the diagrams are done, whatever the outcome. Main thread
// only.

#include "datasheet/Particle_Core.h"

#include <cstdint>
#include <memory>
#include <string>

class TSuperGrid;
class TVN_Grid;
class Zb2D_Object;
class Zb3D_Object;

class TGridMap {
public:
    TGridMap(TSuperGrid* A_SuperGrid, Zb2D_Object* A_Zb2D, Zb3D_Object* A_Zb3D);
    ~TGridMap();
    TGridMap(const TGridMap&) = delete;
    TGridMap& operator=(const TGridMap&) = delete;

    TSuperGrid* SuperGrid = nullptr;
    std::uint32_t Command = 0;
    int datasheet_x_column = 0, datasheet_y_column = 0, datasheet_z_column = 0;
    // -1 unless GRIDDING METHOD is the dip method.
    int datasheet_azi_column = -1, datasheet_dip_column = -1;
    std::string grid_name;
    // No raster export while empty.
    std::string image_name;
    double image_scale = 0;
    int image_resolution = 0;
    double image_vertical_exaggeration = 0;
    int image_scaling_method = 0;  // 0 billboard mode
    int image_width = 0;
    double image_margin = 0;
    bool include_cell_map = false;
    bool include_color_filling = false;
    bool include_color_legend = false;
    bool include_contour_lines = false;
    bool include_control_point_symbols = false;
    bool include_gradient_vectors = false;
    bool include_labels = false;
    bool include_skirt = false;
    bool include_symbols = false;
    std::string layer_name;
    bool make_2d_diagram = false, make_3d_diagram = false;
    Zb2D_Object* Zb2D = nullptr;
    Zb3D_Object* Zb3D = nullptr;
    bool surface_flat = false;
    double surface_flat_elevation = 0;
    TParticles Particles;
    double z_min = 0, z_max = 0;
    std::unique_ptr<TVN_Grid> grid;

    // The intervals for z_min .. z_max, asked for only when a diagram is requested: false when
    // the dialog was cancelled. two_dimensional is not used.
    bool Confirm_Contour_Intervals(bool two_dimensional);
    // The grid's range (widened by 10 either side when it is flat) confirmed, then the
    // diagrams; false without a grid, without any output requested or when cancelled.
    bool Make_Grid_Diagram();
    // The requested outputs of the grid. A failed 2D rendering is reported ("Contouring
    // failed.") and skips the symbols, legend and raster, but the 3D surface is still made
    // and the result stays true. Frees the grid.
    bool Create_Diagram();

private:
    // Set once the intervals were confirmed for this map, so that they are not asked again.
    bool intervals_confirmed_ = false;

    bool Draw_2D();
    bool Plot_Control_Points();
    void Plot_Color_Legend();
    void Export_Raster();
    bool Draw_3D();
};
