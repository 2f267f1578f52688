#pragma once
// The 3D strip logs: every borehole's downhole data drawn as columns along its path in a 3D
// scene, one scene group per borehole named after it. A column is a stack of cylinders, discs,
// curves, images or symbols at a fixed horizontal offset (OFFSET_DISTANCE toward the compass
// direction OFFSET_DIRECTION) and radius from the path: the depth bar, lithology,
// stratigraphy, hydrostratigraphy, well construction, four interval, four time-interval and
// four point data tracks, fractures, aquifers, vectors, rock colours, downhole images, special
// patterns and symbols; around them a collar image, titles and the borehole axis.
//
// Options: one section per column ("L3_TITLE", "L3_DEPTHBAR", "L3_LITH" ... "L3_PDATA_4",
// "L3_MISC"), "XYZ_CLIP" for the clip box; sizes marked in percent are of the project's 3D
// size. The included data columns' colour tracks are recorded in Striplog_Color_Legends(),
// refilled by every option read, for the 3D legends. Table depths become path depths as
// depth x the path's depth factor, less the stick-up where "DepthsMeasure" says so.
//
// Edges: a borehole without a path is skipped with a warning; a thinner interval than 0.001
// draws nothing; the path is stepped by at least 2 % of its total depth; with the clip box on
// every element keeps only what lies inside. A user abort ends the run with false, keeping what
// was drawn. Main thread only: the columns move the borehole module's queries.

#include "boreholes/Worm.h"
#include "compilers/striplog3d/Track_Limits.h"
#include "core/TypeDefs.h"

#include <memory>
#include <string>
#include <vector>

class TClientDataSet;
class TColorFill;
class TDataSet;
class Zb3D_Object;
struct TScene_Element;

// Placement and caption of one column.
struct log_type {
    bool include = false;
    double offset_direction = 0;
    double offset_distance = 0;
    double vert_offset = 0;
    double radius = 0;
    std::string column_title;
    bool label_intervals = false;
    double left = 0, right = 0;
    bool show_contacts = false;
    double contact_radius = 0;
    double contact_thickness = 0;
    TColor contact_color = 0;
    bool show_upper_contact = false, show_lower_contact = false;
    bool center_text = false;
};

class TStriplog_3D_Compiler {
public:
    TStriplog_3D_Compiler();
    ~TStriplog_3D_Compiler();
    TStriplog_3D_Compiler(const TStriplog_3D_Compiler&) = delete;
    TStriplog_3D_Compiler& operator=(const TStriplog_3D_Compiler&) = delete;

    // The current borehole (GENERAL BOREHOLE_NAME) under the scene's data group. A name that is
    // not in the borehole list is an error: nothing is drawn and the answer is false.
    bool Plot_Single_Log();
    // Every enabled borehole under the scene's apex group (else its data group), inside a group
    // "Logs" when asked.
    bool Plot_All_Logs(bool Include_Logs_Group);

    Zb3D_Object* Zb3D = nullptr;
    bool Cancelled = false;

    bool include_collar_raster = false, collar_raster_borehole = false;
    std::int32_t collar_raster_symbol = 0;
    double collar_raster_size = 0;

    bool include_titles = false;
    std::string title_fields;
    Font3d title_font{};
    bool title_symbol_color = false, title_auto_offset = false;
    double title_vertical_offset = 0;
    std::int32_t title_position = 0, title_angle = 0;

    bool include_log_axes = false, axis_polyline = false;
    std::int32_t axis_thickness = 0, axis_radius_style = 0;
    double axis_radius = 0, axis_radius_in_map_units = 0;
    std::int32_t axis_color_style = 0;
    TColor axis_color = 0;

    log_type depthbar;
    bool depth_labels_automatic = false;
    double depth_labels_interval = 0;
    Font3d depth_labels_font{};
    double depth_labels_offset = 0, depth_labels_tick_width = 0;
    bool convert_z = false;

    log_type strat;
    bool infer_missing_contacts = false;
    log_type zereziviri, lith;
    bool lith_include_keywords = false, lith_include_comments = false, lith_label_g_filter = false;
    double lith_label_g_min = 0, lith_label_g_max = 0;
    log_type construction;

    log_type idata[4];
    Striplog_3D::TIdata idat[4];
    log_type tdata[4];
    Striplog_3D::TIdata tdat[4];
    log_type pdata[4];
    Striplog_3D::TPdata pdat[4];

    log_type fractures;
    bool fracture_stretch = false, Fracture_Fixed_Radii = false;
    double Fracture_Radii = 0;
    bool Fracture_Fixed_Thickness = false;
    double Fracture_Thickness = 0;
    bool perpendicular_fractures = false;
    bool Fracture_Upper_Grid_Filter = false;
    std::string Fracture_Upper_Grid_File_Name;
    bool Fracture_Lower_Grid_Filter = false;
    std::string Fracture_Lower_Grid_File_Name;

    log_type aquifers;
    bool aquifer_clip = false, aquifer_plot_symbols = false, aquifer_set_colors = false;
    TColor aquifer_cone_color = 0, aquifer_disc_color = 0;
    double aquifer_symbol_height = 0;
    bool aquifer_plot_interval = false, plot_aquifer_captions = false;
    std::int32_t aquifer_caption_position = 0;
    bool aquifer_show_name = false, aquifer_show_date = false;

    log_type vectors;
    bool vector_fixed_length = false, vector_percentage_based = false;
    double vector_tube_radius = 0, vector_cone_radius = 0, vector_cone_height = 0;
    bool vector_fixed_color = false;
    TColor vector_color = 0;
    bool vector_automatic_color = false, vector_variable_inclination = false;

    log_type colors;

    log_type bitmaps;
    bool bitmaps_show_all = false;
    std::string bitmaps_type;
    bool bitmaps_cylinder = false, bitmaps_preserve_aspect = false, bitmap_border = false;
    TColor bitmap_border_tube_color = 0;
    double bitmap_border_tube_radius = 0;
    std::int32_t bitmap_facets = 0;

    log_type symbols;
    bool plot_symbol_captions = false;
    log_type patterns;
    bool plot_pattern_captions = false;

    bool plot_column_axes = false;
    TColor column_axis_color = 0;
    bool plot_column_borders = false;
    LType column_border_line_type{};
    bool plot_horizontal_dividers = false;
    LType horizontal_divider_ltype{};
    bool plot_vertical_dividers = false;
    LType vertical_divider_ltype{};
    std::int32_t vertical_divider_subdivisions = 0;
    Font3d column_title_font{};
    double column_title_offset = 0;
    bool plot_column_title_leaders = false;
    Font3d entity_label_font{};
    double entity_label_offset = 0;
    bool entity_label_plot_leaders = false;
    bool omit_zeds = false;
    double zed_replacement = 0;

    bool clip = false;
    double clip_x_min = -1e27, clip_x_max = 1e27, clip_y_min = -1e27, clip_y_max = 1e27, clip_z_min = -1e27,
           clip_z_max = 1e27;
    double major_depth_spacing = 0, minor_depth_spacing = 0;
    double vertical_diagonal = 0;
    double major_tick_width = 0, major_tick_left = 0, major_tick_right = 0;
    double minor_tick_width = 0, minor_tick_left = 0, minor_tick_right = 0;

    // The borehole list; one set from outside is used as it is and not freed.
    TDataSet* Location = nullptr;

    // ---- the pieces the columns share, open for the unit tests
    bool Read_Options();
    bool Check_Cancel();
    bool Inside_Clip_Box(const TWormRec& P) const;
    bool Clip_Interval(TWormRec& A, TWormRec& B, bool& Clipped) const;
    bool Find_Top_Point(TWormRec& P) const;
    bool Offset_Point(const log_type& Column, double Depth, TWormRec& P) const;
    double Interval_Value_Size(const Striplog_3D::TIdata& Track, const log_type& Column, double v) const;
    // Point_Value_Size of a track whose range was adjusted for drawing (Adjust_Point_Range).
    static double Point_Value_Size(const Striplog_3D::TPdata& Track, const log_type& Column, double v);
    // The copy of a point track's limits that its column draws with: manual limits floored and
    // ceiled, automatic linear ones snapped to decades, an empty range widened; Range follows.
    static void Adjust_Point_Range(Striplog_3D::TPdata& Track);

    // The column routines, each with the borehole group.
    void Plot_Collar_Raster(TScene_Element* Group);
    void Plot_Titles(TScene_Element* Group);
    void Plot_Depth_Bar(TScene_Element* Group);
    void Plot_Log_Axis(TScene_Element* Group);
    void Plot_Lithology(TScene_Element* Group);
    void Plot_Strata(TScene_Element* Group, bool Hydro);
    void Plot_Well_Construction(TScene_Element* Group);
    void Plot_Colors(TScene_Element* Group);
    void Plot_Patterns(TScene_Element* Group);
    void Plot_Interval_Data(TScene_Element* Group, const std::string& Caption, const log_type& Column,
                            const Striplog_3D::TIdata& Track, int Data_Kind);
    void Plot_Point_Data(TScene_Element* Group, const std::string& Caption, const log_type& Column,
                         const Striplog_3D::TPdata& Track);
    void Plot_Fractures(TScene_Element* Group);
    void Plot_Aquifers(TScene_Element* Group);
    void Plot_Vectors(TScene_Element* Group);
    void Plot_Symbols(TScene_Element* Group);
    void Plot_Bitmaps(TScene_Element* Group);

    void Plot_Interval(const log_type& Column, TScene_Element* Parent, double Top, double Base, TColor Color,
                       double Radius, bool Into_List, bool Label_On, const std::string& Label, int Label_Position,
                       bool Capped);
    void Plot_Interval_Label(const log_type& Column, TScene_Element* Parent, int Placement, int Position, double Top,
                             double Base, const std::string& Text);
    void Plot_Column_Decorations(TScene_Element* Parent, const log_type& Column, bool With_Border,
                                 bool With_Vertical_Dividers);
    void Plot_Path_Polyline(TScene_Element* Parent, const LType& Line, double Direction, double Distance);
    void Plot_Path_Cylinders(TScene_Element* Parent, const std::string& Name, TColor Color, double Radius);
    double Depth_Shift(const std::string& Table) const;

private:
    // Holds the borehole's path for the column routines, stepped by at least 2 % of its depth.
    void Set_Worm(std::unique_ptr<TWorm> Path, double Z_Factor);
    bool Plot_Logs(TScene_Element* Parent, int Mode, const std::string& Name);
    void Plot_Borehole(TScene_Element* Parent);
    void Plot_Borehole_Tracks(TScene_Element* Group);
    void Plot_Horizontal_Line(TScene_Element* Parent, const log_type& Column, double Depth, const LType& Line);
    void Plot_Depth_Ticks(TScene_Element* Group, double a, double b, double s, int Width, bool With_Labels);
    void Plot_Interval_Segment(const log_type& Column, TScene_Element* Parent, double t1, double t2, TColor Color,
                               double Radius, bool Into_List, bool Capped);
    // The path depths 0, fInc ... and once fTD.
    std::vector<double> Path_Depths() const;
    void Read_Interval_Track_Options(const std::string& Section, log_type& Column, Striplog_3D::TIdata& Track,
                                     int Kind);
    void Read_Point_Track_Options(const std::string& Section, log_type& Column, Striplog_3D::TPdata& Track);
    void Read_Column(const std::string& Section, log_type& Column, bool Radius, bool Title, bool Labels);
    void Record_Color_Legends();

    std::unique_ptr<TWorm> worm;
    double z_factor = 1;
    std::unique_ptr<TClientDataSet> owned_location;
    std::vector<std::string> depths_measure;
};

// The strip-log adder of the 3D extras and of the viewer: every enabled borehole into the
// scene (inside a group "Logs" when asked); "Warning: Unable to add 3D striplogs." when that
// fails and the user did not abort.
bool Add_3D_Striplogs(Zb3D_Object& Scene, bool Include_Logs_Group);
