#include "compilers/charts/Ternary_Plot.h"

#include "compilers/charts/Graph_Template.h"
#include "compilers/common/Point_Map.h"
#include "compilers/common/Contour_Intervals.h"
#include "core/Node_Arithmetic.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Methods.h"
#include "modelling/ModPlot.h"
#include "modelling/Render_Grid.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Devavu.h"
#include "settings/Settings.h"

#include <algorithm>
#include <vector>

namespace {

const std::string T = "TERNARY";
constexpr TColor White = 16777215;
constexpr double Side = 1000, Apex = 866;
// Method codes of the grid dispatch.
constexpr int Radial_Count = 17, Sample_Density = 12;

bool Holds_Value(double z) { return z > -9.99999e26; }

// One pass of the five-point mean over the valid nodes; reads the grid as it was before.
void Smooth_Five_Point(TVN_Grid& Grid)
{
    const TVN_Grid before = [&] {
        TVN_Grid copy;
        copy.Copy_Everything(Grid);
        return copy;
    }();
    static const int dx[] = {0, -1, 1, 0, 0}, dy[] = {0, 0, 0, -1, 1};
    for (int x = 0; x < Grid.X_Nodes; ++x)
        for (int y = 0; y < Grid.Y_Nodes; ++y) {
            if (!Holds_Value(before.Data[x][y])) continue;
            double sum = 0;
            int n = 0;
            for (int k = 0; k < 5; ++k) {
                const int i = x + dx[k], j = y + dy[k];
                if (!before.Inside(i, j) || !Holds_Value(before.Data[i][j])) continue;
                sum += before.Data[i][j];
                ++n;
            }
            Grid.Data[x][y] = sum / n;
        }
}

void Set_Z_Range(TVN_Grid& Grid)
{
    double lo = 1e27, hi = -1e27;
    for (int x = 0; x < Grid.X_Nodes; ++x)
        for (int y = 0; y < Grid.Y_Nodes; ++y)
            if (Holds_Value(Grid.Data[x][y])) lo = std::min(lo, Grid.Data[x][y]), hi = std::max(hi, Grid.Data[x][y]);
    Grid.Z_Min = lo;
    Grid.Z_Max = hi;
}

}  // namespace

blok_type Ternary_Density_Block(int grid_density)
{
    const double sx = Spacing_From_Nodes(0, Side, grid_density), sy = Spacing_From_Nodes(0, Apex, grid_density);
    blok_type b{};
    b.X_Min = -sx;
    b.X_Max = Side + sx;
    b.X_Spacing = sx;
    b.X_Nodes = Nodes_From_Spacing(b.X_Min, b.X_Max, sx);
    b.Y_Min = -sy;
    b.Y_Max = Apex + 2 * sy;
    b.Y_Spacing = sy;
    b.Y_Nodes = Nodes_From_Spacing(b.Y_Min, b.Y_Max, sy);
    return b;
}

TTernaryPlot::TTernaryPlot(std::uint32_t A_Command) : Command(A_Command)
{
    primary_title = Read_Opt_String("PERI2D", "PRIMARY_TITLE", "");
    secondary_title = Read_Opt_String("PERI2D", "SECONDARY_TITLE", "");
    left_title = Read_Opt_String(T, "LEFT_TITLE", "");
    right_title = Read_Opt_String(T, "RIGHT_TITLE", "");
    upper_title = Read_Opt_String(T, "UPPER_TITLE", "");
    plot_subdivisions = Read_Opt_Bool(T, "PLOT_SUBDIVISIONS", false);
    division_interval_10_2 = Read_Opt_Bool(T, "DIVISION_INTERVAL_10_2", false);
    plot_major_grid = Read_Opt_Bool(T, "PLOT_MAJOR_GRID", false);
    plot_minor_grid = Read_Opt_Bool(T, "PLOT_MINOR_GRID", false);
    major_grid_ltype = Read_Opt_LType(T, "MAJOR_GRID_LTYPE");
    minor_grid_ltype = Read_Opt_LType(T, "MINOR_GRID_LTYPE");
    perimeter_ltype = Read_Opt_LType(T, "PERIMETER_LTYPE");
    grid_density = Read_Opt_Int(T, "GRID_DENSITY", 0);
    Contours = Read_Opt_Bool(T, "CONTOURS", false);
    plot_perimeter = Read_Opt_Bool(T, "PLOT_PERIMETER", false);
    interior_color = Read_Opt_Color(T, "INTERIOR_COLOR", 0);
    label_axes = Read_Opt_Bool(T, "LABEL_AXES", false);
    plot_10_percent_labels = Read_Opt_Bool(T, "PLOT_10_PERCENT_LABELS", false);
    plot_ticks = Read_Opt_Bool(T, "PLOT_TICKS", false);
    plot_10_percent_ticks = Read_Opt_Bool(T, "PLOT_10_PERCENT_TICKS", false);
    internal_ticks = Read_Opt_Bool(T, "INTERNAL_TICKS", false);
    plot_classification_overlay = Read_Opt_Bool(T, "PLOT_CLASSIFICATION_OVERLAY", false);
    classification_type = Read_Opt_Int(T, "CLASSIFICATION_TYPE", 0);
    plot_folk_bw_polygons = Read_Opt_Bool(T, "PLOT_FOLK_BW_POLYGONS", false);
    plot_folk_labels = Read_Opt_Bool(T, "PLOT_FOLK_LABELS", false);
    plot_folk_labels_1 = Read_Opt_Bool(T, "PLOT_FOLK_LABELS_1", false);
    plot_schlee_bw_polygons = Read_Opt_Bool(T, "PLOT_SCHLEE_BW_POLYGONS", false);
    plot_schlee_labels = Read_Opt_Bool(T, "PLOT_SCHLEE_LABELS", false);
    plot_shepard_bw_polygons = Read_Opt_Bool(T, "PLOT_SHEPARD_BW_POLYGONS", false);
    plot_shepard_labels = Read_Opt_Bool(T, "PLOT_SHEPARD_LABELS", false);
    plot_usda_bw_polygons = Read_Opt_Bool(T, "PLOT_USDA_BW_POLYGONS", false);
    plot_usda_labels = Read_Opt_Bool(T, "PLOT_USDA_LABELS", false);
    primary_title_color = Read_Opt_Color(T, "PRIMARY_TITLE_COLOR", 0);
    secondary_title_color = Read_Opt_Color(T, "SECONDARY_TITLE_COLOR", 0);
    vertex_label_color = Read_Opt_Color(T, "VERTEX_LABEL_COLOR", 0);
    primary_title_size = Read_Opt_Float(T, "PRIMARY_TITLE_SIZE", 0);
    secondary_title_size = Read_Opt_Float(T, "SECONDARY_TITLE_SIZE", 0);
    vertex_label_size = Read_Opt_Float(T, "VERTEX_LABEL_SIZE", 0);
}

TTernaryPlot::~TTernaryPlot() = default;

bool TTernaryPlot::Create_Diagram()
{
    primary_title_size *= 10;
    secondary_title_size *= 10;
    vertex_label_size *= 10;
    Zb2D = std::make_unique<Zb2D_Object>(zbChart);
    if (plot_perimeter) Plot_Triangle(true);
    if (plot_classification_overlay) Plot_Overlay_Polygons();
    if (Contours) Plot_Density_Contours();
    if (plot_perimeter) Plot_Triangle(false);
    if (label_axes)
        Plot_Graph_Template(plot_10_percent_labels ? "TERNARY_10_PERCENT_LABELS_01" : "TERNARY_20_PERCENT_LABELS_01",
                            *Zb2D, false);
    if (plot_ticks) {
        const std::string name =
            std::string(plot_10_percent_ticks ? "TERNARY_10_PERCENT_TICKS_01" : "TERNARY_20_PERCENT_TICKS_01") +
            (internal_ticks ? "" : "_EXTERNAL");
        Plot_Graph_Template(name, *Zb2D, false);
    }
    if (plot_subdivisions) Plot_Subdivisions();
    Plot_Titles();
    if (plot_classification_overlay) Plot_Overlay_Labels();
    if (Read_Opt_Bool("SYMAP", "PLOT_SYMBOLS", false)) Plot_Points();
    return true;
}

void TTernaryPlot::Plot_Triangle(bool Filled)
{
    Zb2D->XyList.Clear();
    Zb2D->XyList.Add(xy_type{0, 0});
    Zb2D->XyList.Add(xy_type{Side / 2, Apex});
    Zb2D->XyList.Add(xy_type{Side, 0});
    TZbObjectFactory::Save_Polyfill(Zb2D.get(), 0,
                                    {.Fill = Filled,
                                     .Fill_Color = interior_color,
                                     .Border = true,
                                     .Border_Style = perimeter_ltype,
                                     .Pattern_Size = 3.0});
}

void TTernaryPlot::Plot_Overlay_Polygons()
{
    switch (classification_type) {
    case 1: Plot_Graph_Template("FOLK_POLYGONS_01", *Zb2D, plot_folk_bw_polygons); break;
    case 2: Plot_Graph_Template("SCHLEE_POLYGONS_01", *Zb2D, plot_schlee_bw_polygons); break;
    case 3: Plot_Graph_Template("SHEPARD_POLYGONS_01", *Zb2D, plot_shepard_bw_polygons); break;
    case 4: Plot_Graph_Template("USDA_POLYGONS_01", *Zb2D, plot_usda_bw_polygons); break;
    default: break;
    }
}

void TTernaryPlot::Plot_Overlay_Labels()
{
    switch (classification_type) {
    case 1:
        if (plot_folk_labels)
            Plot_Graph_Template(plot_folk_labels_1 ? "FOLK_LABELS_01" : "FOLK_LABELS_02", *Zb2D, false);
        break;
    case 2:
        if (plot_schlee_labels) Plot_Graph_Template("SCHLEE_LABELS_01", *Zb2D, false);
        break;
    case 3:
        if (plot_shepard_labels) Plot_Graph_Template("SHEPARD_LABELS_01", *Zb2D, false);
        break;
    case 4:
        if (plot_usda_labels) Plot_Graph_Template("USDA_LABELS_01", *Zb2D, false);
        break;
    default: break;
    }
}

void TTernaryPlot::Plot_Density_Contours()
{
    const blok_type block = Ternary_Density_Block(grid_density);
    std::unique_ptr<TVN_Grid> a = Create_Grid_By_Method(Particles, Radial_Count, block, false);
    if (!a) return;
    Smooth_Five_Point(*a);
    Smooth_Five_Point(*a);
    {
        const std::unique_ptr<TVN_Grid> b = Create_Grid_By_Method(Particles, Sample_Density, block, false);
        if (b)
            for (int x = 0; x < a->X_Nodes && x < b->X_Nodes; ++x)
                for (int y = 0; y < a->Y_Nodes && y < b->Y_Nodes; ++y)
                    if (b->Data[x][y] > 1e-9) a->Data[x][y] = b->Data[x][y];
    }
    Set_Z_Range(*a);
    if (!Set_Contour_Intervals(a->Z_Min, a->Z_Max)) return;
    bool rendered = false;
    {
        const TModPlot_Targets targets(Zb2D.get());
        if (ModPlot.Load(Command, a.get(), "", "TernPlot:471")) {
            ModPlot.Frequency_Grid = true;
            ModPlot.Create_2D = true;
            ModPlot.Create_3D = false;
            ModPlot.Zb2D = Zb2D.get();
            ModPlot.Zb3D = nullptr;
            rendered = Render_Grid();
        }
    }
    a.reset();
    if (!rendered) {
        Devavu_Error("Contouring failed.", 0);
        return;
    }
    // The renderer draws the whole grid block; white masks hide all of it outside the triangle.
    const double s = 2 * block.X_Spacing, h = Apex;
    const std::vector<std::vector<xy_type>> masks = {
        {{-s, -s}, {-s, h + s}, {0, h + s}, {0, -s}},
        {{0, h}, {0, h + s}, {Side, h + s}, {Side, h}},
        {{0, -s}, {0, 0}, {Side, 0}, {Side, -s}},
        {{Side, -s}, {Side, h + s}, {Side + s, h + s}, {Side + s, -s}},
        {{0, 0}, {0, h}, {Side / 2, h}},
        {{Side / 2, h}, {Side, h}, {Side, 0}},
    };
    for (const std::vector<xy_type>& m : masks) {
        Zb2D->XyList.Clear();
        for (const xy_type& p : m) Zb2D->XyList.Add(p);
        TZbObjectFactory::Save_Polyfill(Zb2D.get(), 0, {.Fill = true, .Pattern_Size = 3.0});
    }
}

void TTernaryPlot::Plot_Subdivision(double a, const LType& Line)
{
    const double f = a / 10;
    const double y = 86.6 * a;
    TZbObjectFactory::Save_Line(Zb2D.get(), 0, Line, y / 1.73, y, Side - y / 1.73, y, true);
    const double b = Apex * (1 - f);
    TZbObjectFactory::Save_Line(Zb2D.get(), 0, Line, b / 1.73, b, Side * (1 - f), 0, true);
    TZbObjectFactory::Save_Line(Zb2D.get(), 0, Line, b / 1.7321 + 100 * a, b, 100 * a, 0, true);
}

void TTernaryPlot::Plot_Subdivisions()
{
    if (plot_minor_grid) {
        const double step = division_interval_10_2 ? 0.2 : 0.5, last = division_interval_10_2 ? 9.8 : 9.5;
        // The step is accumulated, not multiplied: the last line is the one the sum still reaches.
        for (double a = step; a <= last; a += step) Plot_Subdivision(a, minor_grid_ltype);
    }
    if (plot_major_grid) {
        const int step = division_interval_10_2 ? 1 : 2, last = division_interval_10_2 ? 9 : 8;
        for (int a = step; a <= last; a += step) Plot_Subdivision(a, major_grid_ltype);
    }
}

void TTernaryPlot::Plot_Titles()
{
    const auto text = [&](double x, double y, double size, TColor color, const std::string& s) {
        TZbObjectFactory::Save_Txt(Zb2D.get(), 0, x, y, s,
                                   {.Size = size, .Horz_Align = 1, .Vert_Align = 2, .Foreground = color});
    };
    double primary_y = 950;
    if (!secondary_title.empty()) {
        text(Side / 2, 950, secondary_title_size, secondary_title_color, secondary_title);
        primary_y = 950 + 1.1 * secondary_title_size;
    }
    text(Side / 2, primary_y, primary_title_size, primary_title_color, primary_title);
    text(0, -1.1 * vertex_label_size, vertex_label_size, vertex_label_color, left_title);
    text(Side, -1.1 * vertex_label_size, vertex_label_size, vertex_label_color, right_title);
    text(Side / 2, 880, vertex_label_size, vertex_label_color, upper_title);
}

void TTernaryPlot::Plot_Points()
{
    TPointMap map;
    map.Zb2D = Zb2D.get();
    map.use_preset_range_for_size = true;
    map.Project_Size = Side;
    map.Create_Symbol_Map(Particles, DataGrid, Zb2D->LayerNumber("Points"));
}
