/*
 * Turns hydrochemistry samples into a Durov diagram on a 2D drawing. Process reads the options,
 * takes the samples from the ion builder, works out three plot positions for each and hands a
 * diagram kit to Draw. The order matters: the options decide how nitrate is counted before
 * positions are computed, and Draw must fill the layer table before anything uses it. Draw puts in
 * the optional contour overlay first, then grid lines, texts, circles, symbols and labels. The
 * overlay leaves its Z range in members, from which the colour legend is drawn afterwards.
 */
#include "compilers/hydrochem/Durov_Compiler.h"

#include "compilers/common/Band_Color_Legend.h"
#include "compilers/common/Contour_Intervals.h"
#include "compilers/hydrochem/Piper_Compiler.h"
#include "core/Geometry_Shapes.h"
#include "core/TextHelpers.h"
#include "datasheet/Particle_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Methods.h"
#include "modelling/ModPlot.h"
#include "modelling/Render_Grid.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbHeader7.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <exception>
#include <memory>

namespace {

// Options section of this diagram. The overlay's smoothing options are the exception and come from
// GRIDDING.
const std::string D = "DUROV";

// Positions in Layers, which Draw fills by walking Durov_Layer_Names. The two lists must keep the
// same order and length, or items land on the wrong layer: Point_Symbols is 9 and must match the
// tenth name.
enum TLayer {
    Axis_Titles, Axis_Labels, Axis_Arrows, Triangle_Border, Major_Triangle_Grid, Minor_Triangle_Grid,
    Diamond_Border, Major_Diamond_Grid, Minor_Diamond_Grid, Point_Symbols, TDS_Circles, Label_Leaders,
    Point_Labels, Point_Index, Scalebar, Border
};

// Gridding method codes passed to Create_Grid_By_Method by the contour overlay: the first when TDS
// is contoured, the second when only the frequency of points counts.
constexpr int Simple_Inverse_Distance = 15, Sample_Density = 12;

}  // namespace

const std::vector<std::string>& Durov_Layer_Names()
{
    // A function-level static, so the returned reference stays valid for the whole run and the
    // list is built once.
    static const std::vector<std::string> names = {
        "Durov.Axis Titles",        "Durov.Axis Labels",        "Durov.Axis Arrows",   "Durov.Triangle Border",
        "Durov.Major Triangle Grid", "Durov.Minor Triangle Grid", "Durov.Diamond Border", "Durov.Major Diamond Grid",
        "Durov.Minor Diamond Grid",  "Durov.Point Symbols",       "Durov.TDS Circles",   "Durov.Label Leaders",
        "Durov.Point Labels",       "Durov.Point Index",        "Durov.Scalebar",      "Durov.Border"};
    return names;
}

// The result takes its X from the anion point and its Y from the cation point: cation (-0.3, 0.4)
// and anion (0.5, 1.2) meet at (0.5, 0.4). A reach of 2 is enough for points within the triangles.
// A cation at X -0.866 still gets to 1.134, past the right side of the square, and an anion at Y
// 1.866 gets down to -0.134, below its bottom.
xy_type Durov_Center_Point(const xy_type& Cation, const xy_type& Anion)
{
    xy_type p{};
    if (Segment_Intersection(Cation.X, Cation.Y, Cation.X + 2, Cation.Y, Anion.X, Anion.Y, Anion.X, Anion.Y - 2, p.X,
                             p.Y))
        return p;
    Current_Logger->Add("Warning: Durov line intersection calculation failed; using midpoint fallback.");
    return {(Cation.X + Anion.X) / 2, (Cation.Y + Anion.Y) / 2};
}

// Reloads the option fields at the start of a run, overwriting values a caller set beforehand.
// Sizes arrive here unscaled; Process divides them afterwards.
void TDurov_Compiler::Read_Options()
{
    durov_plot_points = Read_Opt_Bool(D, "PLOT_POINTS", false);
    durov_point_size = Read_Opt_Float(D, "POINT_SIZE", 0);
    durov_symbol_thickness = Read_Opt_Int(D, "SYMBOL_THICKNESS", 0);
    durov_plot_labels = Read_Opt_Bool(D, "PLOT_LABELS", false);
    durov_point_label_color = Read_Opt_Color(D, "LABEL_COLOR", 0);
    durov_label_size = Read_Opt_Float(D, "LABEL_SIZE", 0);
    durov_include_leader_lines = Read_Opt_Bool(D, "PLOT_LEADERS", false);
    durov_leader_line_ltype = Read_Opt_LType(D, "LEADER_LTYPE");
    durov_auto_offset = Read_Opt_Bool(D, "AUTO_OFFSET", false);
    durov_plot_circles = Read_Opt_Bool(D, "PLOT_CIRCLES", false);
    durov_circle_ltype = Read_Opt_LType(D, "CIRCLE_LTYPE");
    durov_circle_scale_factor = Read_Opt_Float(D, "CIRCLE_SCALER", 0);
    durov_plot_scalebar = Read_Opt_Bool(D, "PLOT_SCALEBAR", false);
    durov_scalebar_color = Read_Opt_Color(D, "SCALEBAR_COLOR", 0);
    durov_plot_symbol_index = Read_Opt_Bool(D, "PLOT_INDEX", false);
    durov_plot_minor_subdivisions = Read_Opt_Bool(D, "PLOT_MINORS", false);
    durov_minor_divider_ltype = Read_Opt_LType(D, "MINOR_LTYPE");
    durov_minor_line_spacing = Read_Opt_Int(D, "MINOR_SPACING", 0);
    durov_plot_major_subdivisions = Read_Opt_Bool(D, "PLOT_MAJORS", false);
    durov_major_divider_ltype = Read_Opt_LType(D, "MAJOR_LTYPE");
    durov_major_line_spacing = Read_Opt_Int(D, "MAJOR_SPACING", 0);
    durov_plot_ternary_titles = Read_Opt_Bool(D, "PLOT_TERNARY_TITLES", false);
    durov_plot_vertex_labels = Read_Opt_Bool(D, "PLOT_VERTEX_LABELS", false);
    durov_plot_axis_titles = Read_Opt_Bool(D, "PLOT_AXIS_TITLES", false);
    durov_axis_title_color = Read_Opt_Color(D, "AXIS_TITLE_COLOR", 0);
    durov_plot_axis_labels = Read_Opt_Bool(D, "PLOT_AXIS_LABELS", false);
    durov_axis_label_color = Read_Opt_Color(D, "AXIS_LABEL_COLOR", 0);
    durov_plot_border = Read_Opt_Bool(D, "PLOT_BORDER", false);
    durov_border_ltype = Read_Opt_LType(D, "BORDER_LTYPE");
    durov_contour_data = Read_Opt_Bool(D, "CONTOUR_DATA", false);
    durov_contour_tds = Read_Opt_Bool(D, "CONTOUR_TDS", false);
    durov_grid_density = Read_Opt_Int(D, "GRID_DENSITY", 0);
    durov_include_color_legend = Read_Opt_Bool(D, "INCLUDE_COLOR_LEGEND", true);
    // Nitrate joins chloride only when it is both included and combined. The flag drives the
    // captions below as well as the anion sum in Position_Samples, so the text and the plotted
    // points agree.
    Combine_Nitrate = Read_Opt_Bool(D, "INCLUDE_NITRATE", false) && Read_Opt_Bool(D, "COMBINE_NITRATE", false);
    Chloride_Title = Combine_Nitrate ? "Chloride + Nitrate (Cl + NO3)" : "Chloride (Cl)";
    Chloride_Label = Combine_Nitrate ? "Cl+NO3" : "Cl";
}

// Without a drawing nothing is touched, and Samples keeps its earlier content. After that point a
// failed load leaves Samples empty, while an exception during drawing is logged and leaves the
// loaded samples in place.
bool TDurov_Compiler::Process()
{
    if (!Zb2D) return false;
    Samples.clear();
    try {
        Read_Options();
        {
            // The builder lives only in this block. Its list is moved out and its unit caption
            // taken before it is destroyed, so drawing works from Samples alone.
            TIon_Builder builder(200, SuperGrid, false);
            if (!builder.ProcessMe()) {
                Current_Logger->Add("Warning: Durov diagram could not load valid hydrochemistry data.");
                return false;
            }
            Samples = std::move(builder.List);
            TDS_Unit = TDS_Unit_Caption(builder.Convert_mgl_to_meql);
        }
        // The options give sizes in hundredths of the square's side, which is 1 in diagram units:
        // a point size of 2 becomes 0.02. This is done once per run, on freshly read values;
        // repeating it without Read_Options would shrink them again.
        durov_point_size /= 100;
        durov_label_size /= 100;
        Position_Samples();
        THydrochem_Diagram_Kit kit(*Zb2D);
        Draw(kit);
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Warning: Durov diagram failed: ") + e.what());
        return false;
    }
    return true;
}

// Writes the positions and the circle radius into the samples themselves. The kit callbacks and
// the contour overlay read them from there, so this has to run before Draw.
void TDurov_Compiler::Position_Samples()
{
    for (TIon& ion : Samples) {
        const xy_type c = Ternary_Point(ion.Mg, ion.Na + ion.K, ion.Ca);
        // A quarter turn counterclockwise stands the triangle on the left side of the square. A
        // sample with only Mg has its ternary point at the apex (0.5, 0.866), which turns into
        // (-0.866, 0.5).
        const xy_type cation{-c.Y, c.X};
        const xy_type a = Ternary_Point(ion.SO4, Combine_Nitrate ? ion.Cl + ion.NO3 : ion.Cl, ion.HCO3 + ion.CO3);
        // Shifted up by 1, so the base of the anion triangle rests on the top side of the square.
        const xy_type anion{a.X, a.Y + 1};
        const xy_type center = Durov_Center_Point(cation, anion);
        ion.x_cation = cation.X, ion.y_cation = cation.Y;
        ion.x_anion = anion.X, ion.y_anion = anion.Y;
        ion.x_diamond = center.X, ion.y_diamond = center.Y;
        // The scale factor is the TDS that gives a circle of diameter 1: TDS 500 with a factor of
        // 5000 gives a radius of 0.05. A factor of 0, also the default, gives radius 0 instead of
        // a division by zero.
        ion.radius = durov_circle_scale_factor == 0 ? 0 : ion.TDS / durov_circle_scale_factor / 2;
    }
}

// Copies the options into the kit, then draws in a fixed order. The settings, layers and position
// callbacks have to be in place before the first kit plot call, since the kit draws from them.
void TDurov_Compiler::Draw(THydrochem_Diagram_Kit& Kit)
{
    // Cleared first because the enum indexes from the start of the list; leftovers from an earlier
    // run would shift nothing but keep stale numbers in use.
    Layers.clear();
    for (const std::string& name : Durov_Layer_Names()) Layers.push_back(Zb2D->LayerNumber(name));
    THydrochem_Diagram_Settings& s = Kit.Settings;
    s.plot_points = durov_plot_points;
    s.point_size = durov_point_size;
    s.symbol_thickness = durov_symbol_thickness;
    s.plot_labels = durov_plot_labels;
    s.label_color = durov_point_label_color;
    s.label_size = durov_label_size;
    s.plot_leaders = durov_include_leader_lines;
    s.leader_ltype = durov_leader_line_ltype;
    s.auto_offset = durov_auto_offset;
    s.plot_circles = durov_plot_circles;
    s.circle_ltype = durov_circle_ltype;
    s.circle_scaler = durov_circle_scale_factor;
    s.plot_scalebar = durov_plot_scalebar;
    s.scalebar_color = durov_scalebar_color;
    s.tds_unit = TDS_Unit;
    s.plot_index = durov_plot_symbol_index;
    s.border_ltype = durov_border_ltype;
    Kit.Symbol_Layer = Layers[Point_Symbols];
    Kit.Circle_Layer = Layers[TDS_Circles];
    Kit.Leader_Layer = Layers[Label_Leaders];
    Kit.Label_Layer = Layers[Point_Labels];
    Kit.Index_Layer = Layers[Point_Index];
    Kit.Scalebar_Layer = Layers[Scalebar];
    Kit.Border_Layer = Layers[Border];
    // Three positions per sample, in the order cation, anion, central point. The TDS circle below
    // uses the central point only.
    Kit.Sample_Positions = [](const TIon& i) {
        return std::vector<xy_type>{{i.x_cation, i.y_cation}, {i.x_anion, i.y_anion}, {i.x_diamond, i.y_diamond}};
    };
    Kit.Circle_Position = [](const TIon& i) { return xy_type{i.x_diamond, i.y_diamond}; };
    Kit.Index_Origin = {durov_include_color_legend ? 1.35 : 1.3, 1.8};
    Kit.Border_Margin = 0.02;

    // Remembers whether the overlay was really drawn. The legend depends on it, because the Z
    // range is set only on the way to a drawn overlay.
    bool contoured = false;
    if (durov_contour_data) {
        contoured = Plot_Contour_Overlay();
        if (!contoured)
            Current_Logger->Add("Warning: Unable to generate Durov contour overlay; continuing with the Durov diagram.");
    }

    struct TGrid_Pass {
        bool on;
        std::int64_t triangle_layer, square_layer;
        const LType& line;
        double spacing;
    };
    // Minor lines come before major ones, so a major line is drawn later where both fall on the
    // same place. The last pass is unconditional and puts the outlines on the border layers even
    // with both subdivisions off.
    const TGrid_Pass passes[] = {
        {durov_plot_minor_subdivisions, Layers[Minor_Triangle_Grid], Layers[Minor_Diamond_Grid],
         durov_minor_divider_ltype, static_cast<double>(durov_minor_line_spacing)},
        {durov_plot_major_subdivisions, Layers[Major_Triangle_Grid], Layers[Major_Diamond_Grid],
         durov_major_divider_ltype, static_cast<double>(durov_major_line_spacing)},
        {true, Layers[Triangle_Border], Layers[Diamond_Border], Default_LType, 100},
    };
    for (const TGrid_Pass& p : passes) {
        if (!p.on) continue;
        // The origins and angles of these calls must stay in step with Position_Samples: the
        // cation triangle is turned about (0, 0) and the anion triangle sits unturned at (0, 1).
        // Changing one side alone would separate the points from their grid.
        Kit.Plot_Ternary_Grid(p.triangle_layer, p.line, 0, 0, -90, p.spacing);
        Kit.Plot_Ternary_Grid(p.triangle_layer, p.line, 0, 1, 0, p.spacing);
        Kit.Plot_Square_Grid(p.square_layer, p.line, 0, 0, p.spacing);
    }
    Plot_Texts(Kit);

    Kit.Plot_TDS_Scalebar();
    Kit.Plot_TDS_Circles(Samples);
    Kit.Plot_Point_Index(Samples);
    // The mask exists only for automatic label offsets. It is created before the symbols and
    // labels are plotted and released after the labels; Free_Mask is also called when no mask was
    // made.
    if (durov_auto_offset) Kit.Create_Mask();
    Kit.Plot_Sample_Symbols(Samples);
    Kit.Plot_Sample_Labels(Samples);
    Kit.Free_Mask();
    if (durov_include_color_legend && contoured) Plot_Color_Legend();
    if (durov_plot_border) Kit.Plot_Diagram_Border(true);
}

// Places texts at fixed diagram coordinates around the unit square. The directions fit the edges
// as azimuths clockwise from north: 90 runs along the bottom, 0 up the right side, and 60 up the
// edge from Mg to Ca. The three title groups share one layer and colour, though each has its own
// switch.
void TDurov_Compiler::Plot_Texts(THydrochem_Diagram_Kit& Kit)
{
    struct TText {
        double x, y;
        int size_class, horizontal;
        double direction;
        std::string text;
    };
    auto plot = [&](const std::vector<TText>& texts, TLayer layer, TColor color) {
        for (const TText& t : texts)
            Kit.Plot_Diagram_Text(Layers[layer], t.x, t.y, t.size_class, t.horizontal, t.direction, t.text, color);
    };
    if (durov_plot_ternary_titles)
        plot({{-0.596, 0.058, 2, 1, 90, "C A T I O N S"},
              {-0.604, 0.017, 3, 1, 90, "(%meq/l)"},
              {0.925, 1.693, 2, 1, 90, "A N I O N S"},
              {0.925, 1.648, 3, 1, 90, "(%meq/l)"}},
             Axis_Titles, durov_axis_title_color);
    if (durov_plot_vertex_labels)
        plot({{0, -0.047, 3, 1, 90, "Na+K"},
              {-0.888, 0.486, 3, 2, 90, "Mg"},
              {-0.061, 0.989, 3, 1, 90, "Ca"},
              {-0.021, 1.032, 3, 1, 90, Chloride_Label},
              {0.5, 1.884, 3, 1, 90, "SO%%v4"},
              {1.022, 0.986, 3, 0, 90, "HCO%%v3+CO%%v3"}},
             Axis_Titles, durov_axis_title_color);
    if (durov_plot_axis_titles)
        plot({{-0.493, 0.171, 3, 1, 120, "Magnesium (Mg)"},
              {-0.472, 0.799, 3, 1, 60, "Calcium (Ca)"},
              {0.197, 1.46, 3, 1, 30, "Sulfate (SO%%v4)"},
              {0.82, 1.438, 3, 1, 150, "Carbonate (CO%%v3) + Bicarbonate (HCO%%v3)"},
              {0.5, -0.085, 3, 1, 90, Chloride_Title},
              {1.082, 0.527, 3, 1, 0, "Sodium (Na) + Potassium (K)"}},
             Axis_Titles, durov_axis_title_color);
    // The axis label switch governs the percentages and the arrows alike, so both are skipped
    // here.
    if (!durov_plot_axis_labels) return;

    struct TSide {
        double direction;
        xy_type at[4];
    };
    // The four points of a side are listed in the direction in which its ion share grows, to match
    // 20, 40, 60, 80. Along the bottom chloride grows to the left, so X 0.8 is labelled 20 and X
    // 0.2 is labelled 80.
    static const TSide sides[] = {
        {120, {{-0.194, 0.068}, {-0.373, 0.18}, {-0.545, 0.271}, {-0.717, 0.366}}},
        {60, {{-0.703, 0.617}, {-0.532, 0.71}, {-0.358, 0.814}, {-0.187, 0.913}}},
        {30, {{0.088, 1.178}, {0.184, 1.353}, {0.289, 1.529}, {0.389, 1.696}}},
        {150, {{0.615, 1.699}, {0.711, 1.526}, {0.809, 1.356}, {0.911, 1.183}}},
        {90, {{0.8, -0.037}, {0.6, -0.037}, {0.4, -0.037}, {0.2, -0.037}}},
        {0, {{1.034, 0.8}, {1.034, 0.6}, {1.034, 0.4}, {1.034, 0.2}}},
    };
    static const char* const percents[4] = {"20", "40", "60", "80"};
    for (const TSide& side : sides)
        for (int k = 0; k < 4; ++k)
            Kit.Plot_Diagram_Text(Layers[Axis_Labels], side.at[k].X, side.at[k].Y, 4, 1, side.direction, percents[k],
                                  durov_axis_label_color);
    // Start and end point of one arrow per side, in the same order as the sides above and running
    // the way the percentages increase.
    static const double arrows[6][4] = {
        {-0.417, 0.212, -0.503, 0.262}, {-0.504, 0.74, -0.4, 0.8},    {0.198, 1.397, 0.254, 1.49},
        {0.743, 1.493, 0.793, 1.404},   {0.559, -0.027, 0.436, -0.027}, {1.024, 0.551, 1.024, 0.444},
    };
    const LType line{psSolid, 1, durov_axis_label_color, 0};
    for (const auto& a : arrows)
        TZbObjectFactory::Save_Arrow(Zb2D, Layers[Axis_Arrows], line, a[0], a[1], a[2], a[3], 0.009, true, true);
}

// Grids the central points over the unit square and renders the result into the same drawing.
// Needs the positions from Position_Samples. A false return makes Draw warn and carry on without
// overlay and legend.
bool TDurov_Compiler::Plot_Contour_Overlay()
{
    TParticles points;
    points.Initialize(XYZ_Particles);
    // With TDS contouring a point carries its concentration; otherwise each has the value 1, since
    // only how densely the points lie matters. The ids start at 1.
    for (std::size_t i = 0; i < Samples.size(); ++i)
        points.Add_XYZ(static_cast<std::int32_t>(i + 1), Samples[i].x_diamond, Samples[i].y_diamond,
                       durov_contour_tds ? Samples[i].TDS : 1.0);
    if (!points.Finalize(1, false, false, "Durov contour overlay")) return false;
    // Fewer than two nodes per side cannot span the square, and a density of 1 would divide by
    // zero in the spacing below.
    if (durov_grid_density < 2) {
        Current_Logger->Add("Error: Durov contour grid density must be at least 2.");
        return false;
    }
    // The nodes include both ends of the side: a density of 11 leaves 10 gaps of 0.1, with nodes
    // at 0, 0.1 and so on up to 1.
    const double spacing = 1.0 / (durov_grid_density - 1);
    const blok_type block{0, 1, spacing, durov_grid_density, 0, 1, spacing, durov_grid_density};
    std::unique_ptr<TVN_Grid> grid =
        Create_Grid_By_Method(points, durov_contour_tds ? Simple_Inverse_Distance : Sample_Density, block, false);
    if (!grid) return false;
    const std::string G = "GRIDDING";
    if (Read_Opt_Bool(G, "SMOOTH", false))
        grid->Smooth(Read_Opt_Int(G, "SMOOTHING_METHOD", 0), Read_Opt_Int(G, "SMOOTHING_FILTER_SIZE", 0),
                     Read_Opt_Int(G, "SMOOTHING_PASSES", 0), Read_Opt_Bool(G, "SMOOTHING_EXCLUDE_BASED_ON_Z", false),
                     Read_Opt_Float(G, "SMOOTHING_EXCLUDE_Z_MIN", 0), Read_Opt_Float(G, "SMOOTHING_EXCLUDE_Z_MAX", 0),
                     Read_Opt_Bool(G, "SMOOTH_NULL_NODES", false), false);
    // The jitter keeps equal nodes (a single sample, even frequencies) from flattening the
    // contours; it comes from the program-wide generator so a seeded run repeats.
    for (int x = 0; x < grid->X_Nodes; ++x)
        for (int y = 0; y < grid->Y_Nodes; ++y) {
            const double z = grid->Node(x, y);
            // The addition shrinks as the drawn number grows: a draw of 0 adds 1, a draw of 99
            // adds 0.01. Null nodes are left alone, so blank areas stay blank.
            if (!TVN_Grid::Is_Null(z)) grid->Save_Node(x, y, z + 1.0 / (Random_Int(9999) + 1));
        }
    // Has to follow smoothing and jitter, because the contour intervals and the legend are taken
    // from the resulting minimum and maximum.
    grid->Compute_Stats();
    if (!Set_Contour_Intervals(grid->Z_Min, grid->Z_Max)) return false;
    Contour_Z_Min = grid->Z_Min;
    Contour_Z_Max = grid->Z_Max;
    const TModPlot_Targets targets;
    // ModPlot receives a plain pointer while this function keeps ownership of the grid, so
    // rendering has to finish before the return destroys it.
    if (!ModPlot.Load(static_cast<std::uint32_t>(Command), grid.get(), "", "DurovCompiler:848")) return false;
    ModPlot.Create_2D = true;
    ModPlot.Create_3D = false;
    ModPlot.Zb2D = Zb2D;
    ModPlot.Zb3D = nullptr;
    return Render_Grid();
}

// Valid only after a drawn overlay, whose Z range it shows; Draw checks this before calling. The
// legend goes on the drawing's first layer, not one chosen by a Durov name, with id 0 when the
// drawing has no layers.
void TDurov_Compiler::Plot_Color_Legend()
{
    const std::int64_t layer = Zb2D->Header().LayerCount() > 0 ? Zb2D->Header().GetLayerID(0) : 0;
    TColor_Legend_Style style = Band_Color_Legend_Style();
    style.Descending = true;
    style.Font_Name = durov_graphic_font;
    TZbObjectFactory::Save_Color_Legend(Zb2D, layer, 1.12, 0.9, 1.3, 0, Contour_Z_Min, Contour_Z_Max, style);
}
