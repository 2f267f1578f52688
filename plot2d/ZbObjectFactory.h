#pragma once
// The builder through which commands put items into a 2D document: one class operation per item
// kind or small figure. The first two arguments are the document and the layer id; an unknown
// layer id falls back to the document's first layer (a "Default" layer is made when there is
// none), except in the coordinate form of Save_Line, which stores the id as given. Save_Polyline
// and Save_Polyfill (and the figures built on them) read the document's working point list XyList
// from its start and always leave it empty. Azimuths are compass degrees clockwise from north;
// text directions are azimuths of the reading direction (90 reads left to right).
//
// A recorder (TZbFactory_Recorder) that a test installs receives one line per call, the name
// and the arguments, so that what a builder asked for can be compared as a table.

#include "core/TypeDefs.h"
#include "symbols/ColorFill.h"

#include <cstdint>
#include <string>
#include <vector>

class TGPrime;
class TZbLine;
class TZbPolyline;
class TZbPolyfill;
class TZbText;
class TZbScalebar;
class TZbRectangle;
class TZbRaster;
class TZbGrid;
class TZbDatebar;
class TZbCircle;
class TZbSymbol;
class TZbRasterSymbol;
class TZbTriangleFill;
class TZbQuadFill;
class TZbColorFill;
class TZbColorLegend;
class TZbIndexLegend;
class TZbPatternLegend;
class TZbTextTable;
class TMemoryStream;
struct TRect;

class TZbFactory_Recorder {
public:
    virtual ~TZbFactory_Recorder() = default;
    virtual void Record(const std::string& call) = 0;
};

// Installs the recorder (nullptr: none) and answers the one it replaces.
TZbFactory_Recorder* Set_Zb_Factory_Recorder(TZbFactory_Recorder* recorder);

// Collects the calls while it lives.
class TRecording_Object_Factory : public TZbFactory_Recorder {
public:
    TRecording_Object_Factory();
    ~TRecording_Object_Factory() override;
    void Record(const std::string& call) override { Calls.push_back(call); }
    // Only the calls whose name is one of these.
    std::vector<std::string> Calls_Named(const std::vector<std::string>& names) const;
    // The arguments of one recorded call, split at ", " (texts keep their quotes).
    static std::vector<std::string> Arguments(const std::string& call);
    std::vector<std::string> Calls;

private:
    TZbFactory_Recorder* fPrevious;
};

class TZbObjectFactory {
public:
    // The id of the layer that has LayerID, else of the first layer (made when there is none).
    static std::int64_t Resolve_Layer(TGPrime* Prime, std::int64_t LayerID);

    // ---- single items ----
    static TZbLine* Save_Line(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, const xy_type& P1,
                              const xy_type& P2, bool Visible);
    static TZbLine* Save_Line(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, double x1, double y1,
                              double x2, double y2, bool Visible);
    static void Save_Arrow_Ex(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, bool ClosedHead,
                              std::int32_t HeadAngle, double HeadLength, bool BiHead, TColor FillColor, double x1,
                              double y1, double x2, double y2, bool Visible);
    static void Save_Arrow(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, double x1, double y1,
                           double x2, double y2, double head_size, bool fill_head, bool Visible);
    // From XyList; nothing below 2 points.
    static TZbPolyline* Save_Polyline(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle,
                                      const std::string& Caption, TColor caption_font_color, double caption_font_size,
                                      bool caption_opaque, TColor caption_background, double caption_spacing,
                                      double z, std::int32_t smoothing_factor, TPLAppendage appendage_type,
                                      double appendage_size, double appendage_spacing, std::int32_t symbol_number,
                                      TColor symbol_color, bool Visible);
    // From XyList; nothing below 3 points.
    static TZbPolyfill* Save_Polyfill(TGPrime* Prime, std::int64_t LayerID, bool fill_background,
                                      TColor background_color, bool plot_border, const LType& BorderStyle,
                                      bool plot_pattern, std::int16_t pattern_number, const LType& PatternStyle,
                                      double pattern_size, std::int32_t Opacity, bool Visible);
    static TZbPolyfill* Save_Colorfill_Start(TGPrime* Prime, std::int64_t LayerID, TColor Color);
    // Four corners counter-clockwise from the lower left; the pattern's background is the fill
    // colour, its foreground and thickness the colour and width of PatternStyle.
    static TZbRectangle* Save_Rectangle(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle,
                                        const Rectangle_Type& Rectangle, bool fill_background, TColor fill_color,
                                        bool pattern, std::int32_t pat_number, const LType& PatternStyle,
                                        double pat_size, std::int32_t Opacity, bool Visible);
    // The picture of the file, through Save_Raster_B; nothing when the file is missing, cannot be
    // read or is empty.
    static TZbRaster* Save_Raster(TGPrime* Prime, std::int64_t LayerID, const std::string& file_name, double X_Min,
                                  double Y_Min, double X_Max, double Y_Max, bool clipped,
                                  const TRect& clipping_rectangle, bool border, const LType& BorderStyle,
                                  bool Stretch, std::int32_t Opacity, std::int32_t TransparentColor, bool Visible);
    // Upper-left corner first. Nothing for an empty stream; a picture that cannot be decoded
    // gives an item without one. A clip rectangle with a negative Left becomes the whole picture.
    static TZbRaster* Save_Raster_B(TGPrime* Prime, std::int64_t LayerID, const std::string& file_name, double X_Min,
                                    double Y_Min, double X_Max, double Y_Max, bool clipped,
                                    const TRect& clipping_rectangle, bool border, const LType& BorderStyle,
                                    bool Stretch, const TMemoryStream* ms, std::int32_t Opacity,
                                    std::int32_t TransparentColor, bool Visible);
    // Lower-left then upper-right. The "X" styles are those of the horizontal lines, the "Y"
    // styles those of the vertical lines.
    static TZbGrid* Save_Grid(TGPrime* Prime, std::int64_t LayerID, double X_Min, double X_Max, double Y_Min,
                              double Y_Max, double x_minor_spacing, double x_major_spacing, double y_minor_spacing,
                              double y_major_spacing, bool plot_major_hor, bool plot_minor_hor, bool plot_major_vert,
                              bool plot_minor_vert, const LType& X_MinorStyle, const LType& X_MajorStyle,
                              const LType& Y_MinorStyle, const LType& Y_MajorStyle, bool automatic_intervals,
                              bool Visible);
    // The tick and label increments stay 0.
    static TZbDatebar* Save_Datebar(TGPrime* Prime, std::int64_t LayerID, double p1_x, double p1_y, double p2_x,
                                    double p2_y, double date1, double date2, const LType& LineStyle,
                                    TColor label_foreground, bool label_opaque, TColor label_background,
                                    bool labels_right, double char_size, bool labels_parallel, double tick_size,
                                    TDateInterval tick_interval, TDateInterval label_interval,
                                    TColor title_foreground, bool title_opaque, TColor title_background,
                                    double title_char_size, bool title_parallel, const std::string& title,
                                    std::int32_t tick_style, TDateFormats date_format, const std::string& fontname,
                                    const std::string& Custom_Format, bool Visible);
    // Shape 0 circle, 1 square, 2 triangle, 3 diamond, 4 star.
    static TZbCircle* Save_Circle(TGPrime* Prime, std::int64_t LayerID, double origin_x, double origin_y,
                                  double radius, bool filled, TColor fill_color, bool border,
                                  const LType& BorderStyle, std::int32_t Shape, bool Visible);
    static TZbSymbol* Save_Symbol(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, double origin_x,
                                  double origin_y, std::int32_t index, double width, double height, double angle,
                                  bool Visible);
    static TZbRasterSymbol* Save_Raster_Symbol(TGPrime* Prime, std::int64_t LayerID, std::int32_t Symbol,
                                               double Radius, double x, double y, bool Visible);
    static TZbTriangleFill* Save_Triangle_Fill(TGPrime* Prime, std::int64_t LayerID, double p1_x, double p1_y,
                                               double p2_x, double p2_y, double p3_x, double p3_y, TColor Color);
    static TZbQuadFill* Save_Quad_Fill(TGPrime* Prime, std::int64_t LayerID, double p1_x, double p1_y, double p2_x,
                                       double p2_y, double p3_x, double p3_y, double p4_x, double p4_y,
                                       TColor Color);
    // From the document's TriangleList (nothing when it is empty; emptied otherwise). A table
    // scheme (3) takes the classes of the named project table; an opacity of 0 or less is 100.
    static TZbColorFill* Save_ColorCon(TGPrime* Prime, std::int64_t LayerID, double Z_Min, double Z_Max,
                                       std::int32_t color_scheme, double contour_interval, TColor false_color,
                                       TColor true_color, TColor min_color, TColor max_color, TColor mmm_min_color,
                                       TColor mmm_mid_color, TColor mmm_max_color, std::int32_t cycles,
                                       const std::string& contour_table_name, bool filter_low_values,
                                       double low_value_cutoff, bool filter_high_values, double high_value_cutoff,
                                       bool shaded_relief, std::int32_t illumination_angle,
                                       std::int32_t illumination, std::int32_t Opacity, bool Visible,
                                       bool Logarithmic_Table);
    // Upper-left corner first. The label format is exponent notation unless float_format.
    static TZbColorLegend* Save_Color_Legend(
        TGPrime* Prime, std::int64_t LayerID, double X_Min, double Y_Min, double X_Max, double Y_Max,
        bool plot_border, const LType& BorderStyle, bool plot_title, const std::string& title, double title_width,
        double title_height, double cell_width, double cell_spacing, double left_margin, double center_margin,
        double right_margin, double Z_Min, double Z_Max, std::int32_t color_scheme, double contour_interval,
        TColor false_color, TColor true_color, TColor min_color, TColor max_color, TColor mmm_min_color,
        TColor mmm_mid_color, TColor mmm_max_color, std::int32_t cycles, const std::string& contour_table_name,
        bool plot_rectangles, const LType& RectangleStyle, bool plot_ticks, const LType& TickStyle,
        bool manual_decimals, bool float_format, std::int32_t decimals, const std::string& Prefix,
        const std::string& Suffix, bool Manual_Labs, double Manual_Labs_Min, double Manual_Labs_Max,
        double Manual_Labs_Interval, bool Title_Bold, bool Title_Underlined, bool Fill_Background,
        TColor Background_Fill_Color, bool Descending, const std::string& Font_Name, bool Visible);
    // Nothing for a missing or empty record stream (32-byte index entries, one per caption).
    static TZbIndexLegend* Save_Index_Legend(TGPrime* Prime, std::int64_t LayerID, double X_Min, double Y_Min,
                                             double X_Max, double Y_Max, bool plot_border, const LType& BorderStyle,
                                             bool plot_title, const std::string& title, double title_width,
                                             double title_height, double cell_width, double cell_spacing,
                                             double left_margin, double center_margin, double right_margin,
                                             std::int32_t index_scheme, const TMemoryStream* index_table,
                                             const std::vector<std::string>& Captions,
                                             const std::string& table_name, bool plot_rectangles,
                                             const LType& RectangleStyle, bool Visible);
    // Moves every entry of the document's PatLegendList into the legend (nothing when it is
    // empty). TableType is not stored: the legend keeps the entries it was given.
    static TZbPatternLegend* Save_Pattern_Legend(TGPrime* Prime, std::int64_t LayerID, double X_Min, double Y_Min,
                                                 double X_Max, double Y_Max, bool fill_background, bool plot_border,
                                                 const LType& BorderStyle, bool plot_title, const std::string& title,
                                                 bool plot_patterns, double title_width, double title_height,
                                                 double cell_width, double cell_spacing, double left_margin,
                                                 double center_margin, double right_margin, bool plot_dividers,
                                                 TLayerTrackType TableType, bool Visible);
    // From the document's TextTableList (nothing when it is empty; emptied otherwise).
    static TZbTextTable* Save_Text_Table(TGPrime* Prime, std::int64_t LayerID, double X_Min, double Y_Min,
                                         double X_Max, double Y_Max, bool plot_border, const LType& BorderStyle,
                                         bool plot_title, const std::string& title, TColor title_color,
                                         bool plot_horiz_dividers, const LType& HorizDividerStyle,
                                         bool plot_vert_dividers, const LType& VertDividerStyle,
                                         std::int32_t left_justification, TColor left_color,
                                         std::int32_t right_justification, TColor right_color, bool Visible);
    // rect answers the bounds of the new text.
    static TZbText* Save_Text(TGPrime* Prime, std::int64_t LayerID, double origin_x, double origin_y, double angle,
                              double size, std::int32_t horz_align, std::int32_t vert_align, TColor foreground,
                              bool Opaque, TColor background, const std::string& text, Rectangle_Type& rect,
                              bool HaloMode, TColor HaloColor, bool Visible);
    static TZbText* Save_Txt(TGPrime* Prime, std::int64_t LayerID, double origin_x, double origin_y,
                             double text_direction, double text_size, std::int32_t horizontal_position,
                             std::int32_t vertical_position, TColor foreground, bool opaque, TColor background,
                             const std::string& st);
    static void Save_Anchor_Text(TGPrime* Prime, std::int64_t LayerID, double origin_x, double origin_y, double text_x,
                                 double text_y, double size, std::int32_t angle, TColor foreground, bool Border,
                                 const LType& BorderStyle, bool Fill, TColor FillColor, bool PlotLeader,
                                 const LType& LeaderStyle, const std::string& text, Rectangle_Type& Rect,
                                 bool HaloMode, TColor HaloColor, bool Visible, std::int32_t Horz_Align,
                                 std::int32_t Vert_Align);
    static void Save_Block_Text(TGPrime* Prime, std::int64_t LayerID, double origin_x, double origin_y, double text_x,
                                double text_y, double size, TColor foreground, bool Border, const LType& BorderStyle,
                                bool Fill, TColor FillColor, bool PlotLeader, const LType& LeaderStyle,
                                const std::vector<std::string>& text, bool Halo, TColor HaloColor,
                                Rectangle_Type& rect, bool Visible);
    static TZbScalebar* Save_Scalebar(
        TGPrime* Prime, std::int64_t LayerID, double p1_x, double p1_y, double p2_x, double p2_y, double v1, double v2,
        bool include_elevations, double elevation_scaler, double host_diagonal, const LType& LineStyle,
        TColor label_foreground, bool label_opaque, TColor label_background, bool labels_right,
        const std::string& endpoint_caption, double char_size, bool labels_parallel, double tick_size,
        bool manual_intervals, double tick_interval, double label_interval, TColor title_foreground,
        bool title_opaque, TColor title_background, double title_char_size, bool title_parallel,
        const std::string& title, bool plot_labels, bool manual_decimals, std::int32_t decimals, bool clip,
        std::int32_t tick_style, bool Opaque_Background, bool Visible, std::int32_t EndStyle,
        const std::string& fontname);

    // ---- figures ----
    // Points from min_azimuth to max_azimuth by increment and the exact end point; a step of 0
    // or less (or not a number) adds nothing.
    static void Save_Arc(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, double origin_x,
                         double origin_y, double radius, double min_azimuth, double max_azimuth, double increment);
    static void Save_Bolt(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, double origin_x,
                          double origin_y, double angle, double min_radius, double max_radius);
    static void Save_Wedge(TGPrime* Prime, std::int64_t LayerID, double origin_x, double origin_y, double min_radius,
                           double max_radius, double min_azimuth, double max_azimuth, bool fill_background,
                           TColor background_color, bool plot_border, const LType& BorderStyle, bool plot_pattern,
                           std::int16_t pattern_number, const LType& PatternStyle, double pattern_size,
                           std::int32_t Opacity);
    static void Save_Callout(TGPrime* Prime, std::int64_t LayerID, double pt_x, double pt_y, double bearing,
                             double offset, const Font2d& font, bool Opaque, TColor background,
                             const std::string& Caption, bool radial);
    static void Save_Strike_And_Dip_Symbol(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, double x,
                                           double y, double strike, double dip, double symbol_size,
                                           bool include_label, double label_size);
    static void Save_Triangle_Network(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle,
                                      const std::vector<triangle_type>& TIN);
    // Labels are measured in the font of the document's surface (the application font for a
    // plain container).
    static void Save_Logarithmic_Scalebar(TGPrime* Prime, std::int64_t LayerID, double X1, double Y1, double X2,
                                          double Y2, double Value_1, double Value_2, const LType& Line_Type,
                                          TColor Label_Foreground, bool Label_Opaque, TColor Label_Background,
                                          bool Labels_Right, double Char_Size, bool Labels_Parallel,
                                          bool Plot_Minor_Labels, std::int32_t Tick_Style);
};
