/*
 * Places each water sample at three points of one drawing and draws the frame around them. Process
 * reads the options, takes the sample list over from an ion builder, lets Position_Samples write
 * the coordinates and circle radius into each sample, and then calls Draw. Draw hands settings,
 * layers and position callbacks to the diagram kit, which plots the samples, while the diamond
 * grid, titles, labels and arrows are laid out here. Triangles and diamond share one coordinate
 * system with a triangle side of 1, and the shift constants tie them together.
 */
#include "compilers/hydrochem/Piper_Compiler.h"

#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>
#include <exception>

namespace {

const std::string P = "PIPER";
// Height of an equilateral triangle of side 1, the square root of 3 over 2, rounded.
constexpr double Apex = 0.866;
// The anion triangle's shift, and the diamond's offset from the triangles' joint frame.
constexpr double Anion_Shift = 1.2;
// These offsets match Anion_Shift. The shift leaves a gap of 0.2 between the triangles, and half
// of it, 0.1, centres the diamond at x 1.1. Moving by (0.1, 0.175) runs almost along azimuth 30,
// and relative to the shifted anion triangle the move is (-0.1, 0.175), almost along azimuth -30.
// The projection lines from both triangles therefore still lead to the moved diamond point, which
// would fail if only one constant were changed.
constexpr double Diamond_X = 0.1, Diamond_Y = 0.175;

// Used as indexes into Layers, which Draw fills from Piper_Layer_Names, so both lists must keep
// the same order and length.
enum TLayer {
    Axis_Titles, Axis_Labels, Axis_Arrows, Triangle_Border, Major_Triangle_Grid, Minor_Triangle_Grid,
    Diamond_Border, Major_Diamond_Grid, Minor_Diamond_Grid, Point_Symbols, TDS_Circles, Label_Leaders,
    Point_Labels, Point_Index, Scalebar, Border
};

}  // namespace

const std::vector<std::string>& Piper_Layer_Names()
{
    static const std::vector<std::string> names = {
        "Piper.Axis Titles",    "Piper.Axis Labels",        "Piper.Axis Arrows",        "Piper.Triangle Border",
        "Piper.Major Triangle Grid", "Piper.Minor Triangle Grid", "Piper.Diamond Border", "Piper.Major Diamond Grid",
        "Piper.Minor Diamond Grid",  "Piper.Point Symbols",       "Piper.TDS Circles",    "Piper.Label Leaders",
        "Piper.Point Labels",   "Piper.Point Index",        "Piper.Scalebar",           "Piper.Border"};
    return names;
}

// Only the shares of the sum count. With a = 1, b = 2, c = 1 the sum is 4, x is 1 - 0.5 - 0.125 =
// 0.375 and y is 0.866 * 0.25 = 0.2165. A sum within 1e-7 of zero would make the division
// meaningless and gives a fixed point inside the triangle instead.
xy_type Ternary_Point(double a, double b, double c)
{
    const double s = a + b + c;
    if (std::fabs(s) <= 1e-7) return {0.5, 0.5};
    return {1 - b / s - (a / s) / 2, Apex * a / s};
}

// Follows a line from the cation point parallel to its triangle's left edge, and one from the
// anion point parallel to its right edge, up to where they meet. The first keeps the Na + K share
// constant, the second the HCO3 + CO3 share. The anion point is moved by 1 here, not by
// Anion_Shift, so callers must pass it unshifted.
xy_type Piper_Diamond_Point(const xy_type& Cation, const xy_type& Anion)
{
    const xy_type anion{Anion.X + 1, Anion.Y};
    xy_type c_end{}, a_end{}, p{};
    // Length 2 is just enough for the farthest case: from (0, 0) and (2, 0) the lines meet at the
    // diamond's top, (1, 1.732), at a distance of 2 from both.
    Offset_By_Azimuth(Cation.X, Cation.Y, 30, 2, c_end.X, c_end.Y);
    Offset_By_Azimuth(anion.X, anion.Y, -30, 2, a_end.X, a_end.Y);
    if (Segment_Intersection(Cation.X, Cation.Y, c_end.X, c_end.Y, anion.X, anion.Y, a_end.X, a_end.Y, p.X, p.Y))
        return p;
    Current_Logger->Add("Warning: Piper line intersection calculation failed; using midpoint fallback.");
    return {(Cation.X + anion.X) / 2, (Cation.Y + anion.Y) / 2};
}

// Assigns every piper_ member again on each run, so values set by a caller beforehand are
// replaced. INCLUDE_NITRATE is read in Process, since the captions depend on it.
void TPiper_Compiler::Read_Options()
{
    piper_plot_points = Read_Opt_Bool(P, "PLOT_POINTS", false);
    piper_point_size = Read_Opt_Float(P, "POINT_SIZE", 0);
    piper_plot_labels = Read_Opt_Bool(P, "PLOT_LABELS", false);
    piper_point_label_color = Read_Opt_Color(P, "LABEL_COLOR", 0);
    piper_label_size = Read_Opt_Float(P, "LABEL_SIZE", 0);
    piper_include_leader_lines = Read_Opt_Bool(P, "PLOT_LEADERS", false);
    piper_leader_line_ltype = Read_Opt_LType(P, "LEADER_LTYPE");
    piper_auto_offset = Read_Opt_Bool(P, "AUTO_OFFSET", false);
    piper_plot_circles = Read_Opt_Bool(P, "PLOT_CIRCLES", false);
    piper_circle_ltype = Read_Opt_LType(P, "CIRCLE_LTYPE");
    piper_circle_scale_factor = Read_Opt_Float(P, "CIRCLE_SCALER", 0);
    piper_plot_scalebar = Read_Opt_Bool(P, "PLOT_SCALEBAR", false);
    piper_scalebar_color = Read_Opt_Color(P, "SCALEBAR_COLOR", 0);
    piper_plot_symbol_index = Read_Opt_Bool(P, "PLOT_INDEX", false);
    piper_plot_minor_subdivisions = Read_Opt_Bool(P, "PLOT_MINORS", false);
    piper_minor_divider_ltype = Read_Opt_LType(P, "MINOR_LTYPE");
    piper_minor_line_spacing = Read_Opt_Int(P, "MINOR_SPACING", 0);
    piper_plot_major_subdivisions = Read_Opt_Bool(P, "PLOT_MAJORS", false);
    piper_major_divider_ltype = Read_Opt_LType(P, "MAJOR_LTYPE");
    piper_major_line_spacing = Read_Opt_Int(P, "MAJOR_SPACING", 0);
    piper_plot_axis_titles = Read_Opt_Bool(P, "PLOT_AXIS_TITLES", false);
    piper_axis_title_color = Read_Opt_Color(P, "AXIS_TITLE_COLOR", 0);
    piper_plot_axis_labels = Read_Opt_Bool(P, "PLOT_AXIS_LABELS", false);
    piper_axis_label_color = Read_Opt_Color(P, "AXIS_LABEL_COLOR", 0);
    piper_plot_border = Read_Opt_Bool(P, "PLOT_BORDER", false);
    piper_border_ltype = Read_Opt_LType(P, "BORDER_LTYPE");
}

bool TPiper_Compiler::Process(TSuperGrid* DataGrid)
{
    if (!Zb2D) return false;
    const bool nitrate = Read_Opt_Bool(P, "INCLUDE_NITRATE", false);
    Chloride_Title = nitrate ? "Chloride + Nitrate (Cl + NO3)" : "Chloride (Cl)";
    Sulfate_Chloride_Title =
        nitrate ? "Sulfate + Chloride + Nitrate (SO4 + Cl + NO3)" : "Sulfate (SO4) + Chloride (Cl)";
    Chloride_Label = nitrate ? "Cl+NO3" : "Cl";
    Read_Options();
    // Cleared before the builder runs, so a failed run does not leave the previous samples behind.
    Samples.clear();
    {
        // The builder lives only in this block. Its list is moved out and its unit setting is read
        // before it is destroyed, and the drawing then works on Samples alone.
        TIon_Builder builder(532, DataGrid, false);
        if (!builder.ProcessMe()) return false;
        Samples = std::move(builder.List);
        TDS_Unit = TDS_Unit_Caption(builder.Convert_mgl_to_meql);
    }
    try {
        // Scales the option values, so that 2 becomes 0.02. Read_Options has just reloaded both
        // members, which keeps repeated runs from dividing them again.
        piper_point_size /= 100;
        piper_label_size /= 100;
        Position_Samples();
        THydrochem_Diagram_Kit kit(*Zb2D);
        Draw(kit);
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Warning: Piper diagram failed: ") + e.what());
        return false;
    }
    return true;
}

// For Mg 1, Ca 2, Na + K 1 the cation point is (0.375, 0.2165); for SO4 1, HCO3 + CO3 1, Cl + NO3
// 2 the anion point is (0.625, 0.2165). Their lines meet near (1, 1.299), so the stored diamond
// point is about (1.1, 1.474) and the stored anion x is 1.825.
void TPiper_Compiler::Position_Samples()
{
    for (TIon& ion : Samples) {
        const xy_type cation = Ternary_Point(ion.Mg, ion.Ca, ion.Na + ion.K);
        const xy_type anion = Ternary_Point(ion.SO4, ion.HCO3 + ion.CO3, ion.Cl + ion.NO3);
        // Needs both points in their own triangle's frame, so Anion_Shift is added only when the
        // anion point is stored.
        const xy_type diamond = Piper_Diamond_Point(cation, anion);
        ion.x_cation = cation.X, ion.y_cation = cation.Y;
        ion.x_anion = anion.X + Anion_Shift, ion.y_anion = anion.Y;
        ion.x_diamond = diamond.X + Diamond_X, ion.y_diamond = diamond.Y + Diamond_Y;
        // The factor is the TDS that gives a circle of diameter 1: TDS 500 with factor 5000 gives
        // a radius of 0.05. A factor of 0, the default, gives radius 0 instead of a division by
        // zero.
        ion.radius = piper_circle_scale_factor == 0 ? 0 : ion.TDS / piper_circle_scale_factor / 2;
    }
}

void TPiper_Compiler::Draw(THydrochem_Diagram_Kit& Kit)
{
    Layers.clear();
    // One number per name, in TLayer order; the indexing below relies on it.
    for (const std::string& name : Piper_Layer_Names()) Layers.push_back(Zb2D->LayerNumber(name));
    THydrochem_Diagram_Settings& s = Kit.Settings;
    s.plot_points = piper_plot_points;
    s.point_size = piper_point_size;
    s.symbol_thickness = 1;
    s.plot_labels = piper_plot_labels;
    s.label_color = piper_point_label_color;
    s.label_size = piper_label_size;
    s.plot_leaders = piper_include_leader_lines;
    s.leader_ltype = piper_leader_line_ltype;
    s.auto_offset = piper_auto_offset;
    s.plot_circles = piper_plot_circles;
    s.circle_ltype = piper_circle_ltype;
    s.circle_scaler = piper_circle_scale_factor;
    s.plot_scalebar = piper_plot_scalebar;
    s.scalebar_color = piper_scalebar_color;
    s.tds_unit = TDS_Unit;
    s.plot_index = piper_plot_symbol_index;
    s.border_ltype = piper_border_ltype;
    Kit.Symbol_Layer = Layers[Point_Symbols];
    Kit.Circle_Layer = Layers[TDS_Circles];
    Kit.Leader_Layer = Layers[Label_Leaders];
    Kit.Label_Layer = Layers[Point_Labels];
    Kit.Index_Layer = Layers[Point_Index];
    Kit.Scalebar_Layer = Layers[Scalebar];
    Kit.Border_Layer = Layers[Border];
    // Each sample is given three positions, one per field, while its TDS circle has only the
    // diamond position.
    Kit.Sample_Positions = [](const TIon& i) {
        return std::vector<xy_type>{{i.x_cation, i.y_cation}, {i.x_anion, i.y_anion}, {i.x_diamond, i.y_diamond}};
    };
    Kit.Circle_Position = [](const TIon& i) { return xy_type{i.x_diamond, i.y_diamond}; };
    Kit.Index_Origin = {1.9, 1.8};
    Kit.Scalebar_Origin = {0, 1.37};
    Kit.Scalebar_Label_Offset = 0.0175;
    Kit.Border_Margin = 0.1;

    if (piper_plot_minor_subdivisions) {
        for (double x : {0.0, Anion_Shift})
            Kit.Plot_Ternary_Grid(Layers[Minor_Triangle_Grid], piper_minor_divider_ltype, x, 0, 0,
                                  piper_minor_line_spacing);
        Plot_Diamond_Grid(Layers[Minor_Diamond_Grid], piper_minor_divider_ltype, piper_minor_line_spacing, true);
    }
    if (piper_plot_major_subdivisions) {
        for (double x : {0.0, Anion_Shift})
            Kit.Plot_Ternary_Grid(Layers[Major_Triangle_Grid], piper_major_divider_ltype, x, 0, 0,
                                  piper_major_line_spacing);
        Plot_Diamond_Grid(Layers[Major_Diamond_Grid], piper_major_divider_ltype, piper_major_line_spacing, false);
    }
    // A spacing of 100 percent leaves only the outline, so the grid routines also draw the
    // borders.
    for (double x : {0.0, Anion_Shift}) Kit.Plot_Ternary_Grid(Layers[Triangle_Border], Default_LType, x, 0, 0, 100);
    Plot_Diamond_Grid(Layers[Diamond_Border], Default_LType, 100, false);
    if (piper_plot_axis_titles) Plot_Axis_Titles(Kit);
    if (piper_plot_axis_labels) Plot_Axis_Labels(Kit);

    Kit.Plot_TDS_Scalebar();
    Kit.Plot_TDS_Circles(Samples);
    // The mask is created only for automatic label offsets, before the symbols and labels are
    // plotted, and is released after them. Free_Mask is called even when no mask was made.
    if (piper_auto_offset) Kit.Create_Mask();
    Kit.Plot_Sample_Symbols(Samples);
    Kit.Plot_Sample_Labels(Samples);
    Kit.Free_Mask();
    Kit.Plot_Point_Index(Samples);
    if (piper_plot_border) Kit.Plot_Diagram_Border(false);
}

// Works in the unshifted frame, with corners (0.5, 0.866), (1, 1.732), (1.5, 0.866) and (1, 0);
// the line helper adds the diamond offset. Spacing is in percent of a side and should divide 100,
// so that the last line falls on the edge.
void TPiper_Compiler::Plot_Diamond_Grid(std::int64_t Layer, const LType& Line, double Spacing, bool Horizontals)
{
    const double s = Spacing / 100;
    // A step of 0 would keep the loops below from ending. It is also the default of both spacing
    // options, and then no grid is drawn.
    if (!(s > 0)) return;
    const double ax = 0.5, ay = Apex, sx = 0.5 * s, sy = Apex * s;
    auto line = [&](double x1, double y1, double x2, double y2) {
        x1 += Diamond_X, x2 += Diamond_X, y1 += Diamond_Y, y2 += Diamond_Y;
        if (std::hypot(x2 - x1, y2 - y1) < 1e-6) return;
        TZbObjectFactory::Save_Line(Zb2D, Layer, Line, x1, y1, x2, y2, true);
    };
    // Lines rising to the right, starting along the lower left edge. The half step in the bound
    // keeps rounding from dropping the last one: spacing 20 gives sx 0.1 and starts at x 0.5 to
    // 1.0, six lines with both edges included.
    for (int k = 0; ax + k * sx < 1 + sx / 2; ++k) {
        const double x = ax + k * sx, y = ay - k * sy;
        line(x, y, x + ax, y + ay);
    }
    for (int k = 0; ax + k * sx < 1 + sx / 2; ++k) {
        const double x = ax + k * sx, y = ay + k * sy;
        line(x, y, x + ax, y - ay);
    }
    if (!Horizontals) return;
    const double tolerance = 1e-9;
    // Horizontal lines upward from the widest row at y 0.866, then downward, each step shortening
    // them by sx at both ends. The tolerance stops before the top and bottom corners, where the
    // length would be 0.
    for (int k = 0; ay + k * sy < 2 * ay - tolerance; ++k)
        line(ax + k * sx, ay + k * sy, ax + 1 - k * sx, ay + k * sy);
    for (int k = 0; ay - k * sy > tolerance; ++k) line(ax + k * sx, ay - k * sy, ax + 1 - k * sx, ay - k * sy);
}

void TPiper_Compiler::Plot_Axis_Titles(THydrochem_Diagram_Kit& Kit)
{
    struct TTitle {
        double x, y;
        int size_class, horizontal;
        double direction;
        std::string text;
    };
    // Positions are final diagram coordinates with the shifts already included, such as 1.7 for
    // the middle of the anion triangle, 0.5 + 1.2. They do not follow Anion_Shift or the diamond
    // offset and must be adjusted by hand if those change. Directions 30 and 150 run parallel to
    // the slanted edges.
    const TTitle titles[] = {
        {0.5, -0.165, 2, 1, 90, "C A T I O N S"},
        {1.7, -0.165, 2, 1, 90, "A N I O N S"},
        {1.1, -0.15, 3, 1, 90, "%meq/l"},
        {0.95, -0.055, 3, 1, 90, "Na+K"},
        // Subscripts as codes of one text: separate digits never met their letters at every size.
        {1.2, -0.055, 3, 1, 90, "HCO%%v3+CO%%v3"},
        {2.2, -0.055, 3, 1, 90, Chloride_Label},
        {0.5, 0.88, 3, 1, 90, "Mg"},
        {1.7, 0.88, 3, 1, 90, "SO%%v4"},
        {0, -0.055, 3, 1, 90, "Ca"},
        {0.5, -0.1, 3, 1, 90, "Calcium (Ca)"},
        {1.7, -0.1, 3, 1, 90, Chloride_Title},
        {0.65, 1.26, 3, 0, 30, Sulfate_Chloride_Title},
        {1.27, 1.75, 3, 0, 150, "Calcium (Ca) + Magnesium (Mg)"},
        {1.22, 0.17, 3, 0, 30, "Carbonate (CO3) + Bicarbonate (HCO3)"},
        {0.65, 0.72, 3, 0, 150, "Sodium (Na) + Potassium (K)"},
        {1.95, 0.57, 3, 0, 150, "Sulfate (SO4)"},
        {0.13, 0.35, 3, 0, 30, "Magnesium (Mg)"},
    };
    for (const TTitle& t : titles)
        Kit.Plot_Diagram_Text(Layers[Axis_Titles], t.x, t.y, t.size_class, t.horizontal, t.direction, t.text,
                              piper_axis_title_color);
}

void TPiper_Compiler::Plot_Axis_Labels(THydrochem_Diagram_Kit& Kit)
{
    struct TLabel {
        double x, y;
        const char* text;
    };
    struct TRow {
        double direction;
        std::vector<TLabel> labels;
    };
    // The labels stand at fixed steps of 20 percent, whatever MAJOR_SPACING is. Along the cation
    // base Ca grows to the left, so x 0.2 reads 80; along the anion base Cl grows to the right, so
    // x 1.4, which is 0.2 from that triangle's corner, reads 20.
    const TRow rows[] = {
        {90,
         {{0.2, -0.0321, "80"}, {0.4, -0.0321, "60"}, {0.6, -0.0321, "40"}, {0.8, -0.0321, "20"},
          {1.4, -0.0321, "20"}, {1.6, -0.0321, "40"}, {1.8, -0.0321, "60"}, {2.0, -0.0321, "80"}}},
        {30, {{1.29, 0.18, "80"}, {1.39, 0.36, "60"}, {1.49, 0.53, "40"}, {1.59, 0.7, "20"}}},
        {150, {{2.1069, 0.1796, "20"}, {2.0078, 0.3551, "40"}, {1.9087, 0.5241, "60"}, {1.8079, 0.7011, "80"}}},
        {30, {{0.0956, 0.1803, "20"}, {0.1972, 0.3529, "40"}, {0.2946, 0.5269, "60"}, {0.3962, 0.7008, "80"}}},
        {150, {{0.9077, 0.1809, "80"}, {0.8082, 0.3517, "60"}, {0.71, 0.53, "40"}, {0.6093, 0.6991, "20"}}},
        {30, {{0.6915, 1.2217, "20"}, {0.7942, 1.3929, "40"}, {0.8947, 1.5663, "60"}, {0.9964, 1.7408, "80"}}},
        {150, {{1.51, 1.22, "20"}, {1.405, 1.395, "40"}, {1.3075, 1.5656, "60"}, {1.2089, 1.7382, "80"}}},
        {150, {{0.96, 0.33, "80"}, {0.86, 0.51, "60"}, {0.76, 0.68, "40"}, {0.66, 0.85, "20"}}},
        {30, {{1.24, 0.32, "80"}, {1.34, 0.5, "60"}, {1.44, 0.67, "40"}, {1.54, 0.85, "20"}}},
    };
    for (const TRow& r : rows)
        for (const TLabel& l : r.labels)
            Kit.Plot_Diagram_Text(Layers[Axis_Labels], l.x, l.y, 4, 1, r.direction, l.text, piper_axis_label_color);

    // Four points per arrow, joined in order by three lines: the shaft from the first to the
    // second, then a one-sided head back to the third and in to the fourth beside the shaft. The
    // arrows have their own layer but depend on the axis label option and take its color.
    static const xy_type arrows[10][4] = {
        {{0.208194, 0.402923}, {0.260289, 0.492255}, {0.233109, 0.474694}, {0.245189, 0.467823}},
        {{0.80674, 1.453238}, {0.856611, 1.540279}, {0.833338, 1.52719}, {0.842204, 1.518028}},
        {{1.408146, 1.435513}, {1.352144, 1.530044}, {1.378278, 1.515864}, {1.366011, 1.508775}},
        {{2.006207, 0.397197}, {1.950434, 0.490019}, {1.973292, 0.481239}, {1.96232, 0.470577}},
        {{1.639829, -0.03861}, {1.758136, -0.03861}, {1.733408, -0.051363}, {1.734863, -0.039719}},
        {{0.562347, -0.039392}, {0.438221, -0.039392}, {0.458724, -0.05299}, {0.45817, -0.040628}},
        {{0.805036, 0.628562}, {0.855926, 0.53703}, {0.831301, 0.54912}, {0.845529, 0.556028}},
        {{0.751409, 0.492128}, {0.80613, 0.398869}, {0.800111, 0.434273}, {0.793544, 0.422184}},
        {{1.39971, 0.639697}, {1.342495, 0.540512}, {1.366254, 0.559709}, {1.357041, 0.563708}},
        {{1.458378, 0.494919}, {1.401164, 0.398133}, {1.408437, 0.435728}, {1.413771, 0.42213}},
    };
    const LType line{psSolid, 1, piper_axis_label_color, 0};
    for (const auto& a : arrows)
        for (int k = 0; k < 3; ++k) TZbObjectFactory::Save_Line(Zb2D, Layers[Axis_Arrows], line, a[k], a[k + 1], true);
}
