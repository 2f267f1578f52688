#include "compilers/grid/Grid_Map.h"

#include "compilers/common/Band_Color_Legend.h"
#include "compilers/common/Point_Map.h"
#include "compilers/common/Contour_Intervals.h"
#include "datasheet/XYZ_Extract.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "modelling/Render_Grid.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>

TGridMap::TGridMap(TSuperGrid* A_SuperGrid, Zb2D_Object* A_Zb2D, Zb3D_Object* A_Zb3D)
    : SuperGrid(A_SuperGrid), Zb2D(A_Zb2D), Zb3D(A_Zb3D)
{
    datasheet_x_column = Read_Opt_Int("MAP", "X_COLUMN", 0);
    datasheet_y_column = Read_Opt_Int("MAP", "Y_COLUMN", 0);
    datasheet_z_column = Read_Opt_Int("MAP", "Z_COLUMN", 0);
    if (Read_Opt_Int("GRIDDING", "METHOD", 0) == 13) {
        datasheet_azi_column = Read_Opt_Int("DIPS", "DIRECTION_COLUMN", 0);
        datasheet_dip_column = Read_Opt_Int("DIPS", "DIP_COLUMN", 0);
    }
    const std::string R = "RASTER_EXPORT", M = "MODPLOT";
    image_scale = Read_Opt_Float(R, "SCALE", 0.0);
    image_resolution = Read_Opt_Int(R, "IMAGE_RESOLUTION", 0);
    image_vertical_exaggeration = Read_Opt_Float(R, "VERTICAL_EXAGGERATION", 0.0);
    image_scaling_method = Read_Opt_Int(R, "SCALING_METHOD", 0);
    image_width = Read_Opt_Int(R, "IMAGE_WIDTH", 0);
    image_margin = Read_Opt_Float(R, "MARGIN", 0.0);
    include_color_filling = Read_Opt_Bool(M, "INCLUDE_BANDS", false);
    include_color_legend = Read_Opt_Bool("2D_COLOR_LEGEND", "ACTIVE", false);
    include_contour_lines = Read_Opt_Bool(M, "INCLUDE_CONTOURS", false);
    include_control_point_symbols = include_symbols = Read_Opt_Bool("SYMAP", "PLOT_SYMBOLS", false);
    include_labels = Read_Opt_Bool("RADLAB", "PLOT_LABELS", false);
    include_skirt = Read_Opt_Bool(M, "SKIRT", false);
    make_2d_diagram = Read_Opt_Bool("GENERAL", "CREATE_2D", false);
    make_3d_diagram = Read_Opt_Bool("GENERAL", "CREATE_3D", false);
    surface_flat = Read_Opt_Bool(M, "FLAT", false);
    surface_flat_elevation = Read_Opt_Float(M, "FLAT_Z", 0.0);
    grid_name.clear();
    image_name.clear();
    layer_name = "Grid-Based Surface Model";
}

TGridMap::~TGridMap() = default;

bool TGridMap::Confirm_Contour_Intervals(bool)
{
    if (!make_2d_diagram && !make_3d_diagram) return true;
    intervals_confirmed_ = Set_Contour_Intervals(z_min, z_max);
    return intervals_confirmed_;
}

bool TGridMap::Make_Grid_Diagram()
{
    if (!grid || (!make_2d_diagram && !make_3d_diagram)) return false;
    z_min = grid->Z_Min;
    z_max = grid->Z_Max;
    if (std::fabs(z_max - z_min) <= 1e-7) {
        z_min -= 10;
        z_max += 10;
    }
    if (!Confirm_Contour_Intervals(make_2d_diagram)) {
        grid.reset();
        return false;
    }
    return Create_Diagram();
}

bool TGridMap::Create_Diagram()
{
    // The builder stays the grid's one owner until both steps are done: the 3D surface is
    // drawn from it also after a failed 2D map. Freed however this ends; the next map asks
    // for its intervals again.
    struct TRelease {
        std::unique_ptr<TVN_Grid>& Grid;
        bool& Confirmed;
        ~TRelease()
        {
            Grid.reset();
            Confirmed = false;
        }
    } release{grid, intervals_confirmed_};
    if (!grid) return false;
    if (intervals_confirmed_) {
        // Asked once already: the confirmed intervals stand, only the range is the grid's own.
        Write_Opt_Double(nullptr, "MODPLOT", "V_MIN", grid->Z_Min);
        Write_Opt_Double(nullptr, "MODPLOT", "V_MAX", grid->Z_Max);
    } else if (!Set_Contour_Intervals(grid->Z_Min, grid->Z_Max)) {
        return false;
    }
    if (make_2d_diagram) Draw_2D();
    if (make_3d_diagram) Draw_3D();
    return true;
}

bool TGridMap::Draw_2D()
{
    if (include_color_filling || include_contour_lines) {
        bool drawn = false;
        {
            const TModPlot_Targets targets(Zb2D, nullptr);
            drawn = Zb2D && ModPlot.Load(Command, grid.get(), "", "MapMenu:192");
            if (drawn) {
                ModPlot.Layer_Name = layer_name;
                ModPlot.Create_3D = false;
                ModPlot.Create_2D = true;
                ModPlot.Zb2D = Zb2D;
                ModPlot.Zb3D = nullptr;
                drawn = Render_Grid();
            }
        }
        if (!drawn) {
            Devavu_Error_Or_Log("Contouring failed.");
            return false;
        }
    }
    if (SuperGrid && include_control_point_symbols && !Plot_Control_Points()) return false;
    if (include_color_filling && include_color_legend) Plot_Color_Legend();
    if (!image_name.empty()) Export_Raster();
    return true;
}

bool TGridMap::Plot_Control_Points()
{
    if (!Zb2D) return false;
    const std::string F = "SPATIAL_FILTER";
    const bool z_filtered = Read_Opt_Bool(F, "ACTIVE", false) &&
                            (Read_Opt_Bool(F, "Z_FILTER", false) || Read_Opt_Bool(F, "UPPER_SURFACE_FILTER", false) ||
                             Read_Opt_Bool(F, "LOWER_SURFACE_FILTER", false));
    // A failed extraction reports itself; the map goes on without symbols.
    if (!Datasheet_XYZ_To_Particles(SuperGrid, datasheet_x_column, datasheet_y_column,
                                    z_filtered ? datasheet_z_column : -1, datasheet_azi_column, datasheet_dip_column,
                                    1, false, Particles, "control point symbols"))
        return true;
    TPointMap map;
    map.Zb2D = Zb2D;
    return map.Create_Symbol_Map(Particles, SuperGrid, Zb2D->LayerNumber("Points"));
}

void TGridMap::Plot_Color_Legend()
{
    if (Zb2D) Save_Band_Color_Legend(*Zb2D, 0, true, z_min, z_max);
}

void TGridMap::Export_Raster()
{
    if (!Zb2D) return;
    Zb2D->Close(true, false, 1);
    Zb2D->Create_Bitmap(image_name, image_scale, image_resolution, image_vertical_exaggeration,
                        image_scaling_method == 0, image_width, image_margin);
}

bool TGridMap::Draw_3D()
{
    const TModPlot_Targets targets(nullptr, Zb3D);
    if (!Zb3D || !ModPlot.Load(Command, grid.get(), grid_name, "MapMenu:340")) return false;
    ModPlot.Create_2D = false;
    ModPlot.Create_3D = true;
    ModPlot.Zb2D = nullptr;
    ModPlot.Zb3D = Zb3D;
    ModPlot.Flat = surface_flat;
    ModPlot.Flat_Z = surface_flat_elevation;
    ModPlot.Skirt = include_skirt;
    return Render_Grid();
}
