#pragma once
// The builder through which commands put items into a 2D document: one class operation per item
// kind or small figure. The first two arguments are the document and the layer id; an unknown
// layer id falls back to the document's first layer (a "Default" layer is made when there is
// none), except in the coordinate form of Save_Line, which stores the id as given. Save_Polyline
// and Save_Polyfill (and the figures built on them) read the document's working point list XyList
// from its start and always leave it empty. Azimuths are compass degrees clockwise from north;
// text directions are azimuths of the reading direction (90 reads left to right). How an item
// looks comes in its style record (ZbObjectFactory_Styles.h), of which a call sets what differs.
//
// A recorder (TZbFactory_Recorder) that a test installs receives one line per call, the name
// and the arguments, so that what a builder asked for can be compared as a table.

#include "core/TypeDefs.h"
#include "plot2d/ZbObjectFactory_Styles.h"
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
    static void Save_Arrow_Ex(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, double x1, double y1,
                              double x2, double y2, const TArrow_Style& Style = {});
    static void Save_Arrow(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, double x1, double y1,
                           double x2, double y2, double head_size, bool fill_head, bool Visible);
    // From XyList; nothing below 2 points.
    static TZbPolyline* Save_Polyline(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle,
                                      const TPolyline_Style& Style = {});
    // From XyList; nothing below 3 points.
    static TZbPolyfill* Save_Polyfill(TGPrime* Prime, std::int64_t LayerID, const TPolyfill_Style& Style = {});
    static TZbPolyfill* Save_Colorfill_Start(TGPrime* Prime, std::int64_t LayerID, TColor Color);
    // Four corners counter-clockwise from the lower left; the pattern's background is the fill
    // colour, its foreground and thickness the colour and width of Style.Pattern_Style.
    static TZbRectangle* Save_Rectangle(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle,
                                        const Rectangle_Type& Rectangle, const TRectangle_Style& Style = {});
    // The picture of the file, through Save_Raster_B; nothing when the file is missing, cannot be
    // read or is empty.
    static TZbRaster* Save_Raster(TGPrime* Prime, std::int64_t LayerID, const std::string& file_name, double X_Min,
                                  double Y_Min, double X_Max, double Y_Max, const TRaster_Style& Style = {});
    // Upper-left corner first. Nothing for an empty stream; a picture that cannot be decoded
    // gives an item without one. A clip rectangle with a negative Left becomes the whole picture.
    static TZbRaster* Save_Raster_B(TGPrime* Prime, std::int64_t LayerID, const std::string& file_name, double X_Min,
                                    double Y_Min, double X_Max, double Y_Max, const TMemoryStream* ms,
                                    const TRaster_Style& Style = {});
    // Lower-left then upper-right.
    static TZbGrid* Save_Grid(TGPrime* Prime, std::int64_t LayerID, double X_Min, double X_Max, double Y_Min,
                              double Y_Max, const TGrid_Lines_Style& Style = {});
    // The tick and label increments stay 0.
    static TZbDatebar* Save_Datebar(TGPrime* Prime, std::int64_t LayerID, double p1_x, double p1_y, double p2_x,
                                    double p2_y, double date1, double date2, const TDatebar_Style& Style = {});
    static TZbCircle* Save_Circle(TGPrime* Prime, std::int64_t LayerID, double origin_x, double origin_y, double radius,
                                  const TCircle_Style& Style = {});
    static TZbSymbol* Save_Symbol(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, double origin_x,
                                  double origin_y, std::int32_t index, double width, double height, double angle,
                                  bool Visible);
    // Save_Symbol for one of many points: the symbol joins the document's last item when that
    // holds posted symbols of the layer at the header's exaggeration, else a new such item.
    static void Post_Symbol(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, double origin_x,
                            double origin_y, std::int32_t index, double width, double height, double angle);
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
                                       const TColorCon_Style& Style = {});
    // Upper-left corner first.
    static TZbColorLegend* Save_Color_Legend(TGPrime* Prime, std::int64_t LayerID, double X_Min, double Y_Min,
                                             double X_Max, double Y_Max, double Z_Min, double Z_Max,
                                             const TColor_Legend_Style& Style = {});
    // Nothing for a missing or empty record stream (32-byte index entries, one per caption).
    static TZbIndexLegend* Save_Index_Legend(TGPrime* Prime, std::int64_t LayerID, double X_Min, double Y_Min,
                                             double X_Max, double Y_Max, const TMemoryStream* index_table,
                                             const std::vector<std::string>& Captions,
                                             const TIndex_Legend_Style& Style = {});
    // Moves every entry of the document's PatLegendList into the legend (nothing when it is
    // empty); the legend keeps the entries it was given.
    static TZbPatternLegend* Save_Pattern_Legend(TGPrime* Prime, std::int64_t LayerID, double X_Min, double Y_Min,
                                                 double X_Max, double Y_Max, const TPattern_Legend_Style& Style = {});
    // From the document's TextTableList (nothing when it is empty; emptied otherwise).
    static TZbTextTable* Save_Text_Table(TGPrime* Prime, std::int64_t LayerID, double X_Min, double Y_Min, double X_Max,
                                         double Y_Max, const TText_Table_Style& Style = {});
    // rect answers the bounds of the new text.
    static TZbText* Save_Text(TGPrime* Prime, std::int64_t LayerID, double origin_x, double origin_y,
                              const std::string& text, Rectangle_Type& rect, const TText_Style& Style = {});
    // Save_Text when the bounds are not needed.
    static TZbText* Save_Txt(TGPrime* Prime, std::int64_t LayerID, double origin_x, double origin_y,
                             const std::string& st, const TText_Style& Style = {});
    // Rect answers the bounds of the new text.
    static void Save_Anchor_Text(TGPrime* Prime, std::int64_t LayerID, double origin_x, double origin_y, double text_x,
                                 double text_y, const std::string& text, Rectangle_Type& Rect,
                                 const TAnchor_Text_Style& Style = {});
    static void Save_Block_Text(TGPrime* Prime, std::int64_t LayerID, double origin_x, double origin_y, double text_x,
                                double text_y, const std::vector<std::string>& text, Rectangle_Type& rect,
                                const TBlock_Text_Style& Style = {});
    static TZbScalebar* Save_Scalebar(TGPrime* Prime, std::int64_t LayerID, double p1_x, double p1_y, double p2_x,
                                      double p2_y, double v1, double v2, const TScalebar_Style& Style = {});

    // ---- figures ----
    // Points from min_azimuth to max_azimuth by increment and the exact end point; a step of 0
    // or less (or not a number) adds nothing.
    static void Save_Arc(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, double origin_x,
                         double origin_y, double radius, double min_azimuth, double max_azimuth, double increment);
    static void Save_Bolt(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, double origin_x,
                          double origin_y, double angle, double min_radius, double max_radius);
    static void Save_Wedge(TGPrime* Prime, std::int64_t LayerID, double origin_x, double origin_y, double min_radius,
                           double max_radius, double min_azimuth, double max_azimuth,
                           const TPolyfill_Style& Style = {});
    static void Save_Callout(TGPrime* Prime, std::int64_t LayerID, double pt_x, double pt_y, double bearing,
                             double offset, const std::string& Caption, const TCallout_Label_Style& Style = {});
    static void Save_Strike_And_Dip_Symbol(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, double x,
                                           double y, double strike, double dip, double symbol_size,
                                           bool include_label, double label_size);
    static void Save_Triangle_Network(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle,
                                      const std::vector<triangle_type>& TIN);
    // Labels are measured in the font of the document's surface (the application font for a
    // plain container).
    static void Save_Logarithmic_Scalebar(TGPrime* Prime, std::int64_t LayerID, double X1, double Y1, double X2,
                                          double Y2, double Value_1, double Value_2,
                                          const TLog_Scalebar_Style& Style = {});
};
