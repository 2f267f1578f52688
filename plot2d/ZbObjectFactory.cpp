#include "plot2d/ZbObjectFactory.h"

#include "core/Lattice_Mesh.h"

#include "core/Conversions.h"
#include "core/EnRasterTools.h"
#include "core/Geometry.h"
#include "core/Mask_Object.h"
#include "platform/MemoryStream.h"
#include "plot2d/GPrime.h"
#include "plot2d/VNSurface.h"
#include "plot2d/Zb_Project_Tables.h"
#include "plot2d/ZbFill.h"
#include "plot2d/ZbLegends.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbPoints.h"
#include "plot2d/ZbRects.h"
#include "plot2d/ZbDateBar.h"
#include "plot2d/ZbGrid.h"
#include "plot2d/ZbRaster.h"
#include "core/Logged_File_Ops.h"
#include "core/File_Paths.h"
#include "plot2d/ZbScalebar.h"
#include "plot2d/ZbText.h"
#include "plot2d/ZbTextTable.h"
#include "plot2d/ZbTextMetrics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <type_traits>
#include <utility>

namespace {

TZbFactory_Recorder* g_recorder = nullptr;

std::string Arg(double v)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}
std::string Arg(bool v) { return v ? "true" : "false"; }
std::string Arg(const std::string& v) { return "\"" + v + "\""; }
std::string Arg(const char* v) { return Arg(std::string(v)); }
std::string Arg(const LType& l) { return l.AsString(); }
template <class T>
std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, std::string> Arg(T v)
{
    return std::to_string(v);
}
std::string Arg(TPLAppendage v) { return std::to_string(static_cast<int>(v)); }
std::string Arg(TDateInterval v) { return std::to_string(static_cast<int>(v)); }
std::string Arg(TDateFormats v) { return std::to_string(static_cast<int>(v)); }
std::string Arg(const TRect& r)
{
    return "(" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ", " + std::to_string(r.Right) + ", " +
           std::to_string(r.Bottom) + ")";
}

template <class... A>
void Note(const char* name, const A&... args)
{
    if (!g_recorder)
        return;
    std::string line = name;
    line += "(";
    bool first = true;
    ((line += (first ? "" : ", ") + Arg(args), first = false), ...);
    line += ")";
    g_recorder->Record(line);
}

xy_type Along(double x, double y, double az, double d)
{
    xy_type r{};
    Offset_By_Azimuth(x, y, az, d, r.X, r.Y);
    return r;
}

}  // namespace

TZbFactory_Recorder* Set_Zb_Factory_Recorder(TZbFactory_Recorder* recorder)
{
    TZbFactory_Recorder* old = g_recorder;
    g_recorder = recorder;
    return old;
}

TRecording_Object_Factory::TRecording_Object_Factory() : fPrevious(Set_Zb_Factory_Recorder(this)) {}

TRecording_Object_Factory::~TRecording_Object_Factory() { Set_Zb_Factory_Recorder(fPrevious); }

std::vector<std::string> TRecording_Object_Factory::Calls_Named(const std::vector<std::string>& names) const
{
    std::vector<std::string> out;
    for (const std::string& c : Calls)
        for (const std::string& n : names)
            if (c.compare(0, n.size() + 1, n + "(") == 0)
                out.push_back(c);
    return out;
}

std::vector<std::string> TRecording_Object_Factory::Arguments(const std::string& call)
{
    std::vector<std::string> out;
    const std::size_t open = call.find('(');
    const std::size_t close = call.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) return out;
    const std::string inner = call.substr(open + 1, close - open - 1);
    std::size_t at = 0;
    while (at <= inner.size()) {
        std::size_t next = inner.find(", ", at);
        if (next == std::string::npos) next = inner.size();
        out.push_back(inner.substr(at, next - at));
        at = next + 2;
    }
    return out;
}

std::int64_t TZbObjectFactory::Resolve_Layer(TGPrime* Prime, std::int64_t LayerID)
{
    return Prime->Header().Layers.FindLayer(LayerID)->ID;
}

TZbLine* TZbObjectFactory::Save_Line(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, const xy_type& P1,
                                     const xy_type& P2, bool Visible)
{
    Note("Save_Line", LayerID, LineStyle, P1.X, P1.Y, P2.X, P2.Y, Visible);
    auto* item = TZbBase::Create<TZbLine>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex(P1);
    item->AddVertex(P2);
    item->SetLineStyle(LineStyle);
    item->SetVisible(Visible);
    Prime->AddItem(item);
    return item;
}

TZbLine* TZbObjectFactory::Save_Line(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, double x1,
                                     double y1, double x2, double y2, bool Visible)
{
    Note("Save_Line", LayerID, LineStyle, x1, y1, x2, y2, Visible);
    auto* item = TZbBase::Create<TZbLine>(Prime, LayerID);
    item->AddVertex({x1, y1});
    item->AddVertex({x2, y2});
    item->SetLineStyle(LineStyle);
    item->SetVisible(Visible);
    Prime->AddItem(item);
    return item;
}

void TZbObjectFactory::Save_Arrow_Ex(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, bool ClosedHead,
                                     std::int32_t HeadAngle, double HeadLength, bool BiHead, TColor FillColor,
                                     double x1, double y1, double x2, double y2, bool Visible)
{
    Note("Save_Arrow_Ex", LayerID, LineStyle, ClosedHead, HeadAngle, HeadLength, BiHead, FillColor, x1, y1, x2, y2,
         Visible);
    auto* item = TZbBase::Create<TZbArrow>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({x1, y1});
    item->AddVertex({x2, y2});
    item->ClosedHead = ClosedHead;
    item->HeadAngle = HeadAngle;
    item->HeadLength = HeadLength;
    item->BiHead = BiHead;
    item->SetLineStyle(LineStyle);
    item->SetBackground(FillColor);
    Prime->AddItem(item);
}

void TZbObjectFactory::Save_Arrow(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, double x1, double y1,
                                  double x2, double y2, double head_size, bool fill_head, bool Visible)
{
    Note("Save_Arrow", LayerID, LineStyle, x1, y1, x2, y2, head_size, fill_head, Visible);
    Save_Arrow_Ex(Prime, LayerID, LineStyle, fill_head, 60, head_size, false, LineStyle.Color, x1, y1, x2, y2, Visible);
}

TZbPolyline* TZbObjectFactory::Save_Polyline(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle,
                                             const std::string& Caption, TColor caption_font_color,
                                             double caption_font_size, bool caption_opaque, TColor caption_background,
                                             double caption_spacing, double z, std::int32_t smoothing_factor,
                                             TPLAppendage appendage_type, double appendage_size,
                                             double appendage_spacing, std::int32_t symbol_number, TColor symbol_color,
                                             bool Visible)
{
    const std::int32_t n = Prime->XyList.Population();
    Note("Save_Polyline", LayerID, LineStyle, Caption, caption_font_color, caption_font_size, caption_opaque,
         caption_background, caption_spacing, z, smoothing_factor, appendage_type, appendage_size, appendage_spacing,
         symbol_number, symbol_color, Visible, n);
    if (n < 2) {
        Prime->XyList.Clear();
        return nullptr;
    }
    auto item = std::unique_ptr<TZbPolyline>(TZbBase::Create<TZbPolyline>(Prime, Resolve_Layer(Prime, LayerID)));
    item->SetLineStyle(LineStyle);
    item->fAppendage_Style = LineStyle;
    item->fCaption = Caption;
    item->fCaption_Font_Color = caption_font_color;
    item->fCaption_Font_Size = caption_font_size;
    item->fCaption_Opaque = caption_opaque;
    item->fCaption_Spacing = caption_spacing;
    item->fZ = z;
    item->fSmoothing_Factor = smoothing_factor;
    item->fAppendage_Type = appendage_type;
    item->fAppendage_Size = appendage_size;
    item->fAppendage_Spacing = appendage_spacing;
    item->fSymbol_Number = symbol_number;
    item->fSymbol_Color = symbol_color;
    item->SetBackground(caption_background);
    for (std::int32_t i = 0; i < n; ++i)
        item->AddVertex(Prime->XyList.Load(i));
    Prime->XyList.Clear();
    if (item->Count() < 2)
        return nullptr;
    TZbPolyline* p = item.release();
    Prime->AddItem(p);
    return p;
}

TZbPolyfill* TZbObjectFactory::Save_Polyfill(TGPrime* Prime, std::int64_t LayerID, bool fill_background,
                                             TColor background_color, bool plot_border, const LType& BorderStyle,
                                             bool plot_pattern, std::int16_t pattern_number, const LType& PatternStyle,
                                             double pattern_size, std::int32_t Opacity, bool Visible)
{
    const std::int32_t n = Prime->XyList.Population();
    Note("Save_Polyfill", LayerID, fill_background, background_color, plot_border, BorderStyle, plot_pattern,
         pattern_number, PatternStyle, pattern_size, Opacity, Visible, n);
    if (n < 3) {
        Prime->XyList.Clear();
        return nullptr;
    }
    auto item = std::unique_ptr<TZbPolyfill>(TZbBase::Create<TZbPolyfill>(Prime, Resolve_Layer(Prime, LayerID)));
    item->fFillBG = fill_background;
    item->SetBackground(background_color);
    item->fBorder = plot_border;
    item->SetLineStyle(BorderStyle);
    item->fPlotPattern = plot_pattern;
    item->fPattern = New_Pattern_Rec(pattern_number, pattern_size, background_color, PatternStyle.Color,
                                     PatternStyle.Width);
    item->SetOpacity(static_cast<std::uint8_t>(std::clamp(Opacity, 0, 255)));
    for (std::int32_t i = 0; i < n; ++i)
        item->AddVertex(Prime->XyList.Load(i));
    Prime->XyList.Clear();
    if (item->Count() < 3)
        return nullptr;
    TZbPolyfill* p = item.release();
    Prime->AddItem(p);
    return p;
}

TZbPolyfill* TZbObjectFactory::Save_Colorfill_Start(TGPrime* Prime, std::int64_t LayerID, TColor Color)
{
    Note("Save_Colorfill_Start", LayerID, Color);
    return Save_Polyfill(Prime, LayerID, true, Color, false, Default_LType, false, 1, Default_LType, 3.0, 100, true);
}

TZbRectangle* TZbObjectFactory::Save_Rectangle(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle,
                                               const Rectangle_Type& Rectangle, bool fill_background,
                                               TColor fill_color, bool pattern, std::int32_t pat_number,
                                               const LType& PatternStyle, double pat_size, std::int32_t Opacity,
                                               bool Visible)
{
    Note("Save_Rectangle", LayerID, LineStyle, Rectangle.X_Min, Rectangle.Y_Min, Rectangle.X_Max, Rectangle.Y_Max,
         fill_background, fill_color, pattern, pat_number, PatternStyle, pat_size, Opacity, Visible);
    auto* item = TZbBase::Create<TZbRectangle>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({Rectangle.X_Min, Rectangle.Y_Min});
    item->AddVertex({Rectangle.X_Max, Rectangle.Y_Min});
    item->AddVertex({Rectangle.X_Max, Rectangle.Y_Max});
    item->AddVertex({Rectangle.X_Min, Rectangle.Y_Max});
    item->fLineStyle = LineStyle;
    item->fFillBG = fill_background;
    item->SetBackground(fill_color);
    item->fPlotPattern = pattern;
    item->fPattern = New_Pattern_Rec(pat_number, pat_size, fill_color, PatternStyle.Color, PatternStyle.Width);
    item->SetOpacity(static_cast<std::uint8_t>(std::clamp(Opacity, 0, 255)));
    Prime->AddItem(item);
    return item;
}

TZbRaster* TZbObjectFactory::Save_Raster(TGPrime* Prime, std::int64_t LayerID, const std::string& file_name,
                                         double X_Min, double Y_Min, double X_Max, double Y_Max, bool clipped,
                                         const TRect& clipping_rectangle, bool border, const LType& BorderStyle,
                                         bool Stretch, std::int32_t Opacity, std::int32_t TransparentColor,
                                         bool Visible)
{
    Note("Save_Raster", LayerID, file_name, X_Min, Y_Min, X_Max, Y_Max, clipped, clipping_rectangle, border,
         BorderStyle, Stretch, Opacity, TransparentColor, Visible);
    if (!File_Exists(file_name))
        return nullptr;
    TMemoryStream ms;
    if (!Load_Stream_Logged(file_name, &ms) || ms.Size() == 0)
        return nullptr;
    return Save_Raster_B(Prime, LayerID, file_name, X_Min, Y_Min, X_Max, Y_Max, clipped, clipping_rectangle, border,
                         BorderStyle, Stretch, &ms, Opacity, TransparentColor, true);
}

TZbRaster* TZbObjectFactory::Save_Raster_B(TGPrime* Prime, std::int64_t LayerID, const std::string& file_name,
                                           double X_Min, double Y_Min, double X_Max, double Y_Max, bool clipped,
                                           const TRect& clipping_rectangle, bool border, const LType& BorderStyle,
                                           bool Stretch, const TMemoryStream* ms, std::int32_t Opacity,
                                           std::int32_t TransparentColor, bool Visible)
{
    Note("Save_Raster_B", LayerID, file_name, X_Min, Y_Min, X_Max, Y_Max, clipped, clipping_rectangle, border,
         BorderStyle, Stretch, static_cast<std::int64_t>(ms ? ms->Size() : 0), Opacity, TransparentColor, Visible);
    if (!ms || ms->Size() < 1)
        return nullptr;
    std::unique_ptr<QImage> picture;
    try {
        picture = Load_Image_From_Stream(*ms);
    } catch (const std::exception&) {
        // A stream that is no picture gives an item without one.
    }
    auto* item = TZbBase::Create<TZbRaster>(Prime, Resolve_Layer(Prime, LayerID));
    if (picture)
        item->raster = std::move(picture);
    item->AddVertex({X_Min, Y_Max});
    item->AddVertex({X_Max, Y_Min});
    item->fFilename = file_name;
    item->fClipped = clipped;
    item->fClippingRect = clipping_rectangle;
    item->fBorder = border;
    item->fBorderLtype = BorderStyle;
    item->fStretch = Stretch;
    item->SetOpacity(static_cast<std::uint8_t>(std::clamp(Opacity, 0, 255)));
    item->fTransparentColor = TransparentColor;
    if (item->fClippingRect.Left < 0 && item->Has_Picture())
        item->fClippingRect = {0, 0, item->raster->width(), item->raster->height()};
    Prime->AddItem(item);
    return item;
}

TZbGrid* TZbObjectFactory::Save_Grid(TGPrime* Prime, std::int64_t LayerID, double X_Min, double X_Max, double Y_Min,
                                     double Y_Max, double x_minor_spacing, double x_major_spacing,
                                     double y_minor_spacing, double y_major_spacing, bool plot_major_hor,
                                     bool plot_minor_hor, bool plot_major_vert, bool plot_minor_vert,
                                     const LType& X_MinorStyle, const LType& X_MajorStyle, const LType& Y_MinorStyle,
                                     const LType& Y_MajorStyle, bool automatic_intervals, bool Visible)
{
    Note("Save_Grid", LayerID, X_Min, X_Max, Y_Min, Y_Max, x_minor_spacing, x_major_spacing, y_minor_spacing,
         y_major_spacing, plot_major_hor, plot_minor_hor, plot_major_vert, plot_minor_vert, X_MinorStyle,
         X_MajorStyle, Y_MinorStyle, Y_MajorStyle, automatic_intervals, Visible);
    auto* item = TZbBase::Create<TZbGrid>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({X_Min, Y_Min});
    item->AddVertex({X_Max, Y_Max});
    item->fXMinorSpace = x_minor_spacing;
    item->fXMajorSpace = x_major_spacing;
    item->fYMinorSpace = y_minor_spacing;
    item->fYMajorSpace = y_major_spacing;
    item->fPlotMajorHorz = plot_major_hor;
    item->fPlotMinorHorz = plot_minor_hor;
    item->fPlotMajorVert = plot_major_vert;
    item->fPlotMinorVert = plot_minor_vert;
    item->fMinorHorz = X_MinorStyle;
    item->fMajorHorz = X_MajorStyle;
    item->fMinorVert = Y_MinorStyle;
    item->fMajorVert = Y_MajorStyle;
    item->fAutoIntervals = automatic_intervals;
    Prime->AddItem(item);
    return item;
}

TZbDatebar* TZbObjectFactory::Save_Datebar(TGPrime* Prime, std::int64_t LayerID, double p1_x, double p1_y,
                                           double p2_x, double p2_y, double date1, double date2,
                                           const LType& LineStyle, TColor label_foreground, bool label_opaque,
                                           TColor label_background, bool labels_right, double char_size,
                                           bool labels_parallel, double tick_size, TDateInterval tick_interval,
                                           TDateInterval label_interval, TColor title_foreground,
                                           bool title_opaque, TColor title_background, double title_char_size,
                                           bool title_parallel, const std::string& title, std::int32_t tick_style,
                                           TDateFormats date_format, const std::string& fontname,
                                           const std::string& Custom_Format, bool Visible)
{
    Note("Save_Datebar", LayerID, p1_x, p1_y, p2_x, p2_y, date1, date2, LineStyle, label_foreground, label_opaque,
         label_background, labels_right, char_size, labels_parallel, tick_size, tick_interval, label_interval,
         title_foreground, title_opaque, title_background, title_char_size, title_parallel, title, tick_style,
         date_format, fontname, Custom_Format, Visible);
    auto* item = TZbBase::Create<TZbDatebar>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({p1_x, p1_y});
    item->AddVertex({p2_x, p2_y});
    item->fDate1 = date1;
    item->fDate2 = date2;
    item->fLineType = LineStyle;
    item->fLabelFG = label_foreground;
    item->fLabelOpaque = label_opaque;
    item->fLabelBG = label_background;
    item->fLabelsRight = labels_right;
    item->fCharSize = char_size;
    item->fLabelsParallel = labels_parallel;
    item->fTickSize = tick_size;
    item->fTickInterval = tick_interval;
    item->fLabelInterval = label_interval;
    item->fTitleFG = title_foreground;
    item->fTitleOpaque = title_opaque;
    item->fTitleBG = title_background;
    item->fTitleCharSize = title_char_size;
    item->fTitleParallel = title_parallel;
    item->fTitle = title;
    item->fTickStyle = tick_style;
    item->fDateFormat = date_format;
    item->fFontName = fontname;
    item->fCustomFormat = Custom_Format;
    Prime->AddItem(item);
    return item;
}

TZbCircle* TZbObjectFactory::Save_Circle(TGPrime* Prime, std::int64_t LayerID, double origin_x, double origin_y,
                                         double radius, bool filled, TColor fill_color, bool border,
                                         const LType& BorderStyle, std::int32_t Shape, bool Visible)
{
    Note("Save_Circle", LayerID, origin_x, origin_y, radius, filled, fill_color, border, BorderStyle, Shape, Visible);
    auto* item = TZbBase::Create<TZbCircle>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({origin_x, origin_y});
    item->fRadius = radius;
    item->fFilled = filled;
    item->fBorder = border;
    item->fBorderStyle = BorderStyle;
    item->SetBackground(fill_color);
    item->fShape = Shape >= sCircle && Shape <= sStar ? static_cast<TShape>(Shape) : sCircle;
    Prime->AddItem(item);
    return item;
}

TZbSymbol* TZbObjectFactory::Save_Symbol(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle,
                                         double origin_x, double origin_y, std::int32_t index, double width,
                                         double height, double angle, bool Visible)
{
    Note("Save_Symbol", LayerID, LineStyle, origin_x, origin_y, index, width, height, angle, Visible);
    auto* item = TZbBase::Create<TZbSymbol>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({origin_x, origin_y});
    item->fLine = LineStyle;
    item->fIndex = static_cast<std::uint16_t>(index);
    item->fWidth = width;
    item->fHeight = height;
    item->fAngle = angle;
    Prime->AddItem(item);
    return item;
}

TZbRasterSymbol* TZbObjectFactory::Save_Raster_Symbol(TGPrime* Prime, std::int64_t LayerID, std::int32_t Symbol,
                                                      double Radius, double x, double y, bool Visible)
{
    Note("Save_Raster_Symbol", LayerID, Symbol, Radius, x, y, Visible);
    auto* item = TZbBase::Create<TZbRasterSymbol>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({x, y});
    item->SetRadius(Radius);
    item->fSymbol = Symbol;
    Prime->AddItem(item);
    return item;
}

TZbTriangleFill* TZbObjectFactory::Save_Triangle_Fill(TGPrime* Prime, std::int64_t LayerID, double p1_x,
                                                      double p1_y, double p2_x, double p2_y, double p3_x,
                                                      double p3_y, TColor Color)
{
    Note("Save_Triangle_Fill", LayerID, p1_x, p1_y, p2_x, p2_y, p3_x, p3_y, Color);
    auto* item = TZbBase::Create<TZbTriangleFill>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({p1_x, p1_y});
    item->AddVertex({p2_x, p2_y});
    item->AddVertex({p3_x, p3_y});
    item->SetForeground(Color);
    item->SetBackground(Color);
    Prime->AddItem(item);
    return item;
}

TZbQuadFill* TZbObjectFactory::Save_Quad_Fill(TGPrime* Prime, std::int64_t LayerID, double p1_x, double p1_y,
                                              double p2_x, double p2_y, double p3_x, double p3_y, double p4_x,
                                              double p4_y, TColor Color)
{
    Note("Save_Quad_Fill", LayerID, p1_x, p1_y, p2_x, p2_y, p3_x, p3_y, p4_x, p4_y, Color);
    auto* item = TZbBase::Create<TZbQuadFill>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({p1_x, p1_y});
    item->AddVertex({p2_x, p2_y});
    item->AddVertex({p3_x, p3_y});
    item->AddVertex({p4_x, p4_y});
    item->SetForeground(Color);
    item->SetBackground(Color);
    Prime->AddItem(item);
    return item;
}

TZbColorFill* TZbObjectFactory::Save_ColorCon(TGPrime* Prime, std::int64_t LayerID, double Z_Min, double Z_Max,
                                              std::int32_t color_scheme, double contour_interval, TColor false_color,
                                              TColor true_color, TColor min_color, TColor max_color,
                                              TColor mmm_min_color, TColor mmm_mid_color, TColor mmm_max_color,
                                              std::int32_t cycles, const std::string& contour_table_name,
                                              bool filter_low_values, double low_value_cutoff,
                                              bool filter_high_values, double high_value_cutoff, bool shaded_relief,
                                              std::int32_t illumination_angle, std::int32_t illumination,
                                              std::int32_t Opacity, bool Visible, bool Logarithmic_Table)
{
    // The working triangles: the list, or when it is empty the lattice or the caller's list
    // handed over in its place (taken either way).
    std::shared_ptr<const TLattice_Mesh> lattice = std::move(Prime->TriangleLattice);
    Prime->TriangleLattice.reset();
    TTriangleList* mesh = std::exchange(Prime->TriangleMesh, nullptr);
    if (Prime->TriangleList.Population() > 0)
        lattice.reset(), mesh = nullptr;
    if (lattice)
        mesh = nullptr;
    TTriangleList& list = mesh ? *mesh : Prime->TriangleList;
    const std::int32_t working = lattice ? static_cast<std::int32_t>(lattice->Triangle_Count()) : list.Population();
    Note("Save_ColorCon", LayerID, Z_Min, Z_Max, color_scheme, contour_interval, false_color, true_color, min_color,
         max_color, mmm_min_color, mmm_mid_color, mmm_max_color, cycles, contour_table_name, filter_low_values,
         low_value_cutoff, filter_high_values, high_value_cutoff, shaded_relief, illumination_angle, illumination,
         Opacity, Visible, Logarithmic_Table, working);
    if (working < 1)
        return nullptr;
    auto* item = TZbBase::Create<TZbColorFill>(Prime, Resolve_Layer(Prime, LayerID));
    item->fZMin = Z_Min;
    item->fZMax = Z_Max;
    item->SetColorScheme(color_scheme);
    item->fContourInterval = contour_interval;
    item->fFalseColor = false_color;
    item->fTrueColor = true_color;
    item->fMinColor = min_color;
    item->fMaxColor = max_color;
    item->fmmmMinColor = mmm_min_color;
    item->fmmmMidColor = mmm_mid_color;
    item->fmmmMaxColor = mmm_max_color;
    item->fCycles = cycles;
    item->SetTableName(contour_table_name);
    item->CustomColors = color_scheme == 3 ? Load_MinMaxColor_Table(contour_table_name) : TColorfill_Array{};
    item->fLoFilter = filter_low_values;
    item->fLoCutOff = low_value_cutoff;
    item->fHiFilter = filter_high_values;
    item->fHiCutOff = high_value_cutoff;
    item->fShadedRelief = shaded_relief;
    item->fIlluminationAngle = illumination_angle;
    item->fIllumination = illumination;
    item->fLogarithmicTable = Logarithmic_Table;
    item->SetOpacity(static_cast<std::uint8_t>(Opacity <= 0 ? 100 : std::min(Opacity, 255)));
    if (lattice)
        item->Use_Lattice(std::move(lattice));
    else
        item->CopyTriangles(list, !mesh);
    // The caller's mesh is read on from its start, as it was handed over.
    if (mesh)
        mesh->SetPosition(0);
    Prime->AddItem(item);
    return item;
}

TZbColorLegend* TZbObjectFactory::Save_Color_Legend(
    TGPrime* Prime, std::int64_t LayerID, double X_Min, double Y_Min, double X_Max, double Y_Max, bool plot_border,
    const LType& BorderStyle, bool plot_title, const std::string& title, double title_width, double title_height,
    double cell_width, double cell_spacing, double left_margin, double center_margin, double right_margin,
    double Z_Min, double Z_Max, std::int32_t color_scheme, double contour_interval, TColor false_color,
    TColor true_color, TColor min_color, TColor max_color, TColor mmm_min_color, TColor mmm_mid_color,
    TColor mmm_max_color, std::int32_t cycles, const std::string& contour_table_name, bool plot_rectangles,
    const LType& RectangleStyle, bool plot_ticks, const LType& TickStyle, bool manual_decimals, bool float_format,
    std::int32_t decimals, const std::string& Prefix, const std::string& Suffix, bool Manual_Labs,
    double Manual_Labs_Min, double Manual_Labs_Max, double Manual_Labs_Interval, bool Title_Bold,
    bool Title_Underlined, bool Fill_Background, TColor Background_Fill_Color, bool Descending,
    const std::string& Font_Name, bool Visible)
{
    Note("Save_Color_Legend", LayerID, X_Min, Y_Min, X_Max, Y_Max, plot_border, BorderStyle, plot_title, title,
         title_width, title_height, cell_width, cell_spacing, left_margin, center_margin, right_margin, Z_Min, Z_Max,
         color_scheme, contour_interval, false_color, true_color, min_color, max_color, mmm_min_color, mmm_mid_color,
         mmm_max_color, cycles, contour_table_name, plot_rectangles, RectangleStyle, plot_ticks, TickStyle,
         manual_decimals, float_format, decimals, Prefix, Suffix, Manual_Labs, Manual_Labs_Min, Manual_Labs_Max,
         Manual_Labs_Interval, Title_Bold, Title_Underlined, Fill_Background, Background_Fill_Color, Descending,
         Font_Name, Visible);
    auto* item = TZbBase::Create<TZbColorLegend>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({X_Min, Y_Max});
    item->AddVertex({X_Max, Y_Min});
    item->fPlotBorder = plot_border;
    item->fBorderLtype = BorderStyle;
    item->fPlotTitle = plot_title;
    item->fTitle = title;
    item->fTitleWidth = title_width;
    item->fTitleHeight = title_height;
    item->fCellWidth = cell_width;
    item->fCellSpacing = cell_spacing;
    item->fLeftMargin = left_margin;
    item->fCenterMargin = center_margin;
    item->fRightMargin = right_margin;
    item->fZMin = Z_Min;
    item->fZMax = Z_Max;
    item->SetColorScheme(color_scheme);
    item->fContourInterval = contour_interval;
    item->fFalseColor = false_color;
    item->fTrueColor = true_color;
    item->fMinColor = min_color;
    item->fMaxColor = max_color;
    item->fmmmMinColor = mmm_min_color;
    item->fmmmMidColor = mmm_mid_color;
    item->fmmmMaxColor = mmm_max_color;
    item->fCycles = cycles;
    item->SetTableName(contour_table_name);
    item->CustomColors = color_scheme == 3 ? Load_MinMaxColor_Table(contour_table_name) : TColorfill_Array{};
    item->fPlotRectangles = plot_rectangles;
    item->fRectangleLtype = RectangleStyle;
    item->fPlotTicks = plot_ticks;
    item->fTickLtype = TickStyle;
    item->fManualDecimals = manual_decimals;
    item->fFloatFormat = float_format;
    item->fSciNot = !float_format;
    item->fDecimals = decimals;
    item->fPrefix = Prefix;
    item->fPostfix = Suffix;
    item->fManual_Labs = Manual_Labs;
    item->fManual_Labs_Min = Manual_Labs_Min;
    item->fManual_Labs_Max = Manual_Labs_Max;
    item->fManual_Labs_Interval = Manual_Labs_Interval;
    item->fTitleStyle = static_cast<TFontStyles>((Title_Bold ? fsBold : 0) | (Title_Underlined ? fsUnderline : 0));
    item->fFill = Fill_Background;
    item->fFillColor = Background_Fill_Color;
    item->fDescending = Descending;
    item->FFontName = Font_Name;
    Prime->AddItem(item);
    return item;
}

TZbIndexLegend* TZbObjectFactory::Save_Index_Legend(TGPrime* Prime, std::int64_t LayerID, double X_Min,
                                                    double Y_Min, double X_Max, double Y_Max, bool plot_border,
                                                    const LType& BorderStyle, bool plot_title,
                                                    const std::string& title, double title_width,
                                                    double title_height, double cell_width, double cell_spacing,
                                                    double left_margin, double center_margin, double right_margin,
                                                    std::int32_t index_scheme, const TMemoryStream* index_table,
                                                    const std::vector<std::string>& Captions,
                                                    const std::string& table_name, bool plot_rectangles,
                                                    const LType& RectangleStyle, bool Visible)
{
    std::string joined;
    for (const std::string& c : Captions)
        joined += (joined.empty() ? "" : "|") + c;
    Note("Save_Index_Legend", LayerID, X_Min, Y_Min, X_Max, Y_Max, plot_border, BorderStyle, plot_title, title,
         title_width, title_height, cell_width, cell_spacing, left_margin, center_margin, right_margin, index_scheme,
         index_table ? index_table->Size() : 0, joined, table_name, plot_rectangles, RectangleStyle, Visible);
    if (!index_table || index_table->Size() < 1)
        return nullptr;
    auto* item = TZbBase::Create<TZbIndexLegend>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({X_Min, Y_Min});
    item->AddVertex({X_Max, Y_Max});
    item->fPlotBorder = plot_border;
    item->fBorderLtype = BorderStyle;
    item->fPlotTitle = plot_title;
    item->fTitle = title;
    item->fTitleWidth = title_width;
    item->fTitleHeight = title_height;
    item->fCellWidth = cell_width;
    item->fCellSpacing = cell_spacing;
    item->fLeftMargin = left_margin;
    item->fCenterMargin = center_margin;
    item->fRightMargin = right_margin;
    item->fIndexStyle = index_scheme;
    item->SetIndexFileName(table_name);
    item->IndexItems.Clear();
    item->IndexItems.Write(index_table->Memory(), index_table->Size());
    item->Captions = Captions;
    item->fPlotCellBorder = plot_rectangles;
    item->fCellBorderStyle = RectangleStyle;
    Prime->AddItem(item);
    return item;
}

TZbPatternLegend* TZbObjectFactory::Save_Pattern_Legend(TGPrime* Prime, std::int64_t LayerID, double X_Min,
                                                        double Y_Min, double X_Max, double Y_Max,
                                                        bool fill_background, bool plot_border,
                                                        const LType& BorderStyle, bool plot_title,
                                                        const std::string& title, bool plot_patterns,
                                                        double title_width, double title_height, double cell_width,
                                                        double cell_spacing, double left_margin,
                                                        double center_margin, double right_margin,
                                                        bool plot_dividers, TLayerTrackType TableType, bool Visible)
{
    Note("Save_Pattern_Legend", LayerID, X_Min, Y_Min, X_Max, Y_Max, fill_background, plot_border, BorderStyle,
         plot_title, title, plot_patterns, title_width, title_height, cell_width, cell_spacing, left_margin,
         center_margin, right_margin, plot_dividers, static_cast<int>(TableType), Visible,
         Prime->PatLegendList.Count());
    if (Prime->PatLegendList.Count() < 1)
        return nullptr;
    auto* item = TZbBase::Create<TZbPatternLegend>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({X_Min, Y_Min});
    item->AddVertex({X_Max, Y_Max});
    item->fFillBG = fill_background;
    item->fPlotBorder = plot_border;
    item->fBorderLtype = BorderStyle;
    item->fPlotTitle = plot_title;
    item->fTitle = title;
    item->fPlotPatterns = plot_patterns;
    item->fTitleWidth = title_width;
    item->fTitleHeight = title_height;
    item->fCellWidth = cell_width;
    item->fCellSpacing = cell_spacing;
    item->fLeftMargin = left_margin;
    item->fCenterMargin = center_margin;
    item->fRightMargin = right_margin;
    item->fPlotDividers = plot_dividers;
    for (std::int32_t i = 0; i < Prime->PatLegendList.Count(); ++i)
        item->Items.AddItem(Prime->PatLegendList.Items(i));
    Prime->PatLegendList.Clear();
    Prime->AddItem(item);
    return item;
}

TZbTextTable* TZbObjectFactory::Save_Text_Table(TGPrime* Prime, std::int64_t LayerID, double X_Min, double Y_Min,
                                                double X_Max, double Y_Max, bool plot_border,
                                                const LType& BorderStyle, bool plot_title, const std::string& title,
                                                TColor title_color, bool plot_horiz_dividers,
                                                const LType& HorizDividerStyle, bool plot_vert_dividers,
                                                const LType& VertDividerStyle, std::int32_t left_justification,
                                                TColor left_color, std::int32_t right_justification,
                                                TColor right_color, bool Visible)
{
    Note("Save_Text_Table", LayerID, X_Min, Y_Min, X_Max, Y_Max, plot_border, BorderStyle, plot_title, title,
         title_color, plot_horiz_dividers, HorizDividerStyle, plot_vert_dividers, VertDividerStyle,
         left_justification, left_color, right_justification, right_color, Visible,
         Prime->TextTableList.Population());
    if (Prime->TextTableList.Population() < 1)
        return nullptr;
    auto* item = TZbBase::Create<TZbTextTable>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({X_Min, Y_Min});
    item->AddVertex({X_Max, Y_Max});
    item->fPlotBorder = plot_border;
    item->fBorderLtype = BorderStyle;
    item->fPlotTitle = plot_title;
    item->fTitle = title;
    item->fTitleColor = title_color;
    item->fPlotHorzDividers = plot_horiz_dividers;
    item->fHorzDividerLtype = HorizDividerStyle;
    item->fPlotVertDividers = plot_vert_dividers;
    item->fVertDividerLtype = VertDividerStyle;
    item->fLeftJustify = left_justification;
    item->fLeftColor = left_color;
    item->fRightJustify = right_justification;
    item->fRightColor = right_color;
    item->LeftRightItems = Prime->TextTableList;
    Prime->TextTableList.Clear();
    Prime->AddItem(item);
    return item;
}

TZbText* TZbObjectFactory::Save_Text(TGPrime* Prime, std::int64_t LayerID, double origin_x, double origin_y,
                                     double angle, double size, std::int32_t horz_align, std::int32_t vert_align,
                                     TColor foreground, bool Opaque, TColor background, const std::string& text,
                                     Rectangle_Type& rect, bool HaloMode, TColor HaloColor, bool Visible)
{
    Note("Save_Text", LayerID, origin_x, origin_y, angle, size, horz_align, vert_align, foreground, Opaque, background,
         text, HaloMode, HaloColor, Visible);
    auto* item = TZbBase::Create<TZbText>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({origin_x, origin_y});
    item->fAngle = static_cast<std::int32_t>(Round_Half_Even(angle));
    item->SetSize(size);
    item->fHAlign = horz_align;
    item->fVAlign = vert_align;
    item->SetForeground(foreground);
    item->fOpaque = Opaque;
    item->SetBackground(background);
    item->fHaloMode = HaloMode;
    item->fHaloColor = HaloColor;
    item->fText = text;
    item->Update(1.0);
    Prime->AddItem(item);
    rect = item->Bounds();
    return item;
}

TZbText* TZbObjectFactory::Save_Txt(TGPrime* Prime, std::int64_t LayerID, double origin_x, double origin_y,
                                    double text_direction, double text_size, std::int32_t horizontal_position,
                                    std::int32_t vertical_position, TColor foreground, bool opaque, TColor background,
                                    const std::string& st)
{
    Rectangle_Type r{};
    return Save_Text(Prime, LayerID, origin_x, origin_y, text_direction, text_size, horizontal_position,
                     vertical_position, foreground, opaque, background, st, r, false, 0xFFFFFF, true);
}

void TZbObjectFactory::Save_Anchor_Text(TGPrime* Prime, std::int64_t LayerID, double origin_x, double origin_y,
                                        double text_x, double text_y, double size, std::int32_t angle,
                                        TColor foreground, bool Border, const LType& BorderStyle, bool Fill,
                                        TColor FillColor, bool PlotLeader, const LType& LeaderStyle,
                                        const std::string& text, Rectangle_Type& Rect, bool HaloMode, TColor HaloColor,
                                        bool Visible, std::int32_t Horz_Align, std::int32_t Vert_Align)
{
    Note("Save_Anchor_Text", LayerID, origin_x, origin_y, text_x, text_y, size, angle, foreground, Border, BorderStyle,
         Fill, FillColor, PlotLeader, LeaderStyle, text, HaloMode, HaloColor, Visible, Horz_Align, Vert_Align);
    auto* item = TZbBase::Create<TZbAnchorText>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({text_x, text_y});
    item->AddVertex({origin_x, origin_y});
    item->SetSize(size);
    item->fAngle = angle;
    item->SetForeground(foreground);
    item->fBorder = Border;
    item->fBorderLine = BorderStyle;
    item->fFill = Fill;
    item->SetBackground(FillColor);
    item->fPlotLeader = PlotLeader;
    item->fLeaderLine = LeaderStyle;
    item->fText = text;
    item->fHAlign = Horz_Align;
    item->fVAlign = Vert_Align;
    item->fHaloMode = HaloMode;
    item->fHaloColor = HaloColor;
    item->Update(Prime->Header().VExag);
    Prime->AddItem(item);
    Rect = item->Bounds();
}

void TZbObjectFactory::Save_Block_Text(TGPrime* Prime, std::int64_t LayerID, double origin_x, double origin_y,
                                       double text_x, double text_y, double size, TColor foreground, bool Border,
                                       const LType& BorderStyle, bool Fill, TColor FillColor, bool PlotLeader,
                                       const LType& LeaderStyle, const std::vector<std::string>& text, bool Halo,
                                       TColor HaloColor, Rectangle_Type& rect, bool Visible)
{
    std::string joined;
    for (const std::string& l : text)
        joined += (joined.empty() ? "" : "|") + l;
    Note("Save_Block_Text", LayerID, origin_x, origin_y, text_x, text_y, size, foreground, Border, BorderStyle, Fill,
         FillColor, PlotLeader, LeaderStyle, joined, Halo, HaloColor, Visible);
    auto* item = TZbBase::Create<TZbBlockText>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({text_x, text_y});
    item->AddVertex({origin_x, origin_y});
    item->SetSize(size);
    item->SetForeground(foreground);
    item->fBorder = Border;
    item->fBorderLine = BorderStyle;
    item->fFill = Fill;
    item->SetBackground(FillColor);
    item->fPlotLeader = PlotLeader;
    item->fLeaderLine = LeaderStyle;
    item->fLines = text;
    item->fHaloMode = Halo;
    item->fHaloColor = HaloColor;
    item->Update(Prime->Header().VExag);
    Prime->AddItem(item);
    rect = item->Bounds();
}

TZbScalebar* TZbObjectFactory::Save_Scalebar(
    TGPrime* Prime, std::int64_t LayerID, double p1_x, double p1_y, double p2_x, double p2_y, double v1, double v2,
    bool include_elevations, double elevation_scaler, double host_diagonal, const LType& LineStyle,
    TColor label_foreground, bool label_opaque, TColor label_background, bool labels_right,
    const std::string& endpoint_caption, double char_size, bool labels_parallel, double tick_size,
    bool manual_intervals, double tick_interval, double label_interval, TColor title_foreground, bool title_opaque,
    TColor title_background, double title_char_size, bool title_parallel, const std::string& title, bool plot_labels,
    bool manual_decimals, std::int32_t decimals, bool clip, std::int32_t tick_style, bool Opaque_Background,
    bool Visible, std::int32_t EndStyle, const std::string& fontname)
{
    Note("Save_Scalebar", LayerID, p1_x, p1_y, p2_x, p2_y, v1, v2, include_elevations, elevation_scaler,
         host_diagonal, LineStyle, label_foreground, label_opaque, label_background, labels_right, endpoint_caption,
         char_size, labels_parallel, tick_size, manual_intervals, tick_interval, label_interval, title_foreground,
         title_opaque, title_background, title_char_size, title_parallel, title, plot_labels, manual_decimals,
         decimals, clip, tick_style, Opaque_Background, Visible, EndStyle, fontname);
    auto* item = TZbBase::Create<TZbScalebar>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({p1_x, p1_y});
    item->AddVertex({p2_x, p2_y});
    item->fValue1 = v1;
    item->fValue2 = v2;
    item->fIncludeElevations = include_elevations;
    item->fElevationScaler = elevation_scaler;
    item->fHostDiagonal = host_diagonal;
    item->fLineType = LineStyle;
    item->fLabelFG = label_foreground;
    item->fLabelOpaque = label_opaque;
    item->fLabelBG = label_background;
    item->fLabelsRight = labels_right;
    item->fEndCaption = endpoint_caption;
    item->fCharSize = char_size;
    item->fLabelsParallel = labels_parallel;
    item->fTickSize = tick_size;
    item->fManualIntervals = manual_intervals;
    item->fTickInterval = tick_interval;
    item->fLabelInterval = label_interval;
    item->fTitleFG = title_foreground;
    item->fTitleOpaque = title_opaque;
    item->fTitleBG = title_background;
    item->fTitleCharSize = title_char_size;
    item->fTitleParallel = title_parallel;
    item->fTitle = title;
    item->fPlotLabels = plot_labels;
    item->fManualDecimals = manual_decimals;
    item->fDecimals = decimals;
    item->fClipLabels = clip;
    item->fTickStyle = tick_style;
    item->fEndTextStyle = EndStyle >= esBoth && EndStyle <= esNone ? static_cast<TEndStyle>(EndStyle) : esBoth;
    item->fOpaque_Background = Opaque_Background;
    item->fAdjustEnd = false;
    const TVNSurface* s = Prime->Drawing_Surface();
    item->fFontName = s ? s->Font.Name : fontname;
    Prime->AddItem(item);
    return item;
}

// ================================================================== figures

void TZbObjectFactory::Save_Arc(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, double origin_x,
                                double origin_y, double radius, double min_azimuth, double max_azimuth,
                                double increment)
{
    Note("Save_Arc", LayerID, LineStyle, origin_x, origin_y, radius, min_azimuth, max_azimuth, increment);
    Prime->XyList.Clear();
    if (!(increment > 0) || !std::isfinite(increment) || !std::isfinite(min_azimuth) || !std::isfinite(max_azimuth))
        return;  // a step that never reaches the end
    // Counted steps: adding a small increment to a large azimuth must still end.
    const double span = max_azimuth - min_azimuth;
    const double steps = span >= 0 ? std::floor(span / increment + 1e-9) : 0;
    if (steps > 1e6)
        return;
    for (long k = 0; k <= static_cast<long>(steps); ++k)
        Prime->XyList.Add(Along(origin_x, origin_y, min_azimuth + k * increment, radius));
    Prime->XyList.Add(Along(origin_x, origin_y, max_azimuth, radius));
    Save_Polyline(Prime, LayerID, LineStyle, "", 0, 1.0, true, 0xFFFFFF, 100.0, 0.0, 0, plNone, 1.0, 10.0, 14, 0, true);
}

void TZbObjectFactory::Save_Bolt(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, double origin_x,
                                 double origin_y, double angle, double min_radius, double max_radius)
{
    Note("Save_Bolt", LayerID, LineStyle, origin_x, origin_y, angle, min_radius, max_radius);
    const xy_type a = Along(origin_x, origin_y, angle, min_radius), b = Along(origin_x, origin_y, angle, max_radius);
    Save_Line(Prime, LayerID, LineStyle, a.X, a.Y, b.X, b.Y, true);
}

void TZbObjectFactory::Save_Wedge(TGPrime* Prime, std::int64_t LayerID, double origin_x, double origin_y,
                                  double min_radius, double max_radius, double min_azimuth, double max_azimuth,
                                  bool fill_background, TColor background_color, bool plot_border,
                                  const LType& BorderStyle, bool plot_pattern, std::int16_t pattern_number,
                                  const LType& PatternStyle, double pattern_size, std::int32_t Opacity)
{
    Note("Save_Wedge", LayerID, origin_x, origin_y, min_radius, max_radius, min_azimuth, max_azimuth, fill_background,
         background_color, plot_border, BorderStyle, plot_pattern, pattern_number, PatternStyle, pattern_size, Opacity);
    if (min_azimuth > max_azimuth)
        std::swap(min_azimuth, max_azimuth);
    if (std::fabs(max_radius - min_radius) <= 1e-7 || std::fabs(max_azimuth - min_azimuth) <= 1e-7 ||
        !std::isfinite(max_azimuth - min_azimuth) || max_azimuth - min_azimuth > 1e6)
        return;
    Prime->XyList.Clear();
    double a = min_azimuth;
    do {
        Prime->XyList.Add(Along(origin_x, origin_y, a, max_radius));
        a += 1.0;
    } while (a < max_azimuth);
    Prime->XyList.Add(Along(origin_x, origin_y, max_azimuth, max_radius));
    if (min_radius < 1e-5)
        Prime->XyList.Add({origin_x, origin_y});
    else {
        double b = max_azimuth;
        do {
            Prime->XyList.Add(Along(origin_x, origin_y, b, min_radius));
            b -= 1.0;
        } while (b > min_azimuth);
        Prime->XyList.Add(Along(origin_x, origin_y, min_azimuth, min_radius));
    }
    Save_Polyfill(Prime, LayerID, fill_background, background_color, plot_border, BorderStyle, plot_pattern,
                  pattern_number, PatternStyle, pattern_size, Opacity, true);
}

void TZbObjectFactory::Save_Callout(TGPrime* Prime, std::int64_t LayerID, double pt_x, double pt_y, double bearing,
                                    double offset, const Font2d& font, bool Opaque, TColor background,
                                    const std::string& Caption, bool radial)
{
    Note("Save_Callout", LayerID, pt_x, pt_y, bearing, offset, font.name, font.size, font.color, Opaque, background,
         Caption, radial);
    Normalize_Azimuth(bearing);
    const xy_type E = Along(pt_x, pt_y, bearing, offset);
    Save_Line(Prime, LayerID, LType{psSolid, 1, font.color, 0}, pt_x, pt_y, E.X, E.Y, true);
    double direction;
    int ha, va;
    if (radial) {
        va = 1;
        if (bearing <= 180) {
            direction = bearing;
            ha = 0;
        } else {
            direction = bearing - 180;
            ha = 2;
        }
    } else {
        direction = 90.0;
        const int r = static_cast<int>(Round_Half_Even(bearing));
        if (r == 0 || r == 360) {
            ha = 1;
            va = 2;
        } else if (r <= 30) {
            ha = 0;
            va = 2;
        } else if (r <= 150) {
            ha = 0;
            va = 1;
        } else if (r <= 179) {
            ha = 0;
            va = 0;
        } else if (r == 180) {
            ha = 1;
            va = 0;
        } else if (r <= 210) {
            ha = 2;
            va = 0;
        } else if (r <= 330) {
            ha = 2;
            va = 1;
        } else {
            ha = 2;
            va = 2;
        }
    }
    Save_Txt(Prime, LayerID, E.X, E.Y, direction, font.size, ha, va, font.color, Opaque, background, Caption);
}

void TZbObjectFactory::Save_Strike_And_Dip_Symbol(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle,
                                                  double x, double y, double strike, double dip, double symbol_size,
                                                  bool include_label, double label_size)
{
    Note("Save_Strike_And_Dip_Symbol", LayerID, LineStyle, x, y, strike, dip, symbol_size, include_label, label_size);
    const double d = std::fabs(dip), s = symbol_size;
    if (d < 0.1) {
        Save_Circle(Prime, LayerID, x, y, s / 2, false, 0xFFFFFF, true, LineStyle, 0, true);
        Save_Line(Prime, LayerID, LineStyle, x - s / 2, y, x + s / 2, y, true);
        Save_Line(Prime, LayerID, LineStyle, x, y - s / 2, x, y + s / 2, true);
        return;
    }
    const xy_type a = Along(x, y, strike - 180, s), b = Along(x, y, strike, s);
    Save_Line(Prime, LayerID, LineStyle, a.X, a.Y, b.X, b.Y, true);
    const xy_type t = Along(x, y, strike + 90, 0.33 * s);
    Save_Line(Prime, LayerID, LineStyle, x, y, t.X, t.Y, true);
    if (d > 89.9) {
        const xy_type t2 = Along(x, y, strike - 90, 0.33 * s);
        Save_Line(Prime, LayerID, LineStyle, x, y, t2.X, t2.Y, true);
    }
    if (include_label && d < 89.9) {
        const xy_type p = Along(x, y, strike + 90, 0.4 * s + 0.25 * label_size);
        Save_Txt(Prime, LayerID, p.X, p.Y, 90.0, label_size, strike + 90 < 180 ? 0 : 2, 1, 0, false, 0xFFFFFF,
                 Float_To_Text(d, d < 1.0 ? 1 : 0));
    }
}

void TZbObjectFactory::Save_Triangle_Network(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle,
                                             const std::vector<triangle_type>& TIN)
{
    Note("Save_Triangle_Network", LayerID, LineStyle, static_cast<std::int64_t>(TIN.size()));
    for (const triangle_type& t : TIN) {
        Save_Line(Prime, LayerID, LineStyle, t.x1, t.y1, t.x2, t.y2, true);
        Save_Line(Prime, LayerID, LineStyle, t.x2, t.y2, t.x3, t.y3, true);
        Save_Line(Prime, LayerID, LineStyle, t.x3, t.y3, t.x1, t.y1, true);
    }
}

void TZbObjectFactory::Save_Logarithmic_Scalebar(TGPrime* Prime, std::int64_t LayerID, double X1, double Y1,
                                                 double X2, double Y2, double Value_1, double Value_2,
                                                 const LType& Line_Type, TColor Label_Foreground, bool Label_Opaque,
                                                 TColor Label_Background, bool Labels_Right, double Char_Size,
                                                 bool Labels_Parallel, bool Plot_Minor_Labels, std::int32_t Tick_Style)
{
    Note("Save_Logarithmic_Scalebar", LayerID, X1, Y1, X2, Y2, Value_1, Value_2, Line_Type, Label_Foreground,
         Label_Opaque, Label_Background, Labels_Right, Char_Size, Labels_Parallel, Plot_Minor_Labels, Tick_Style);
    if (Value_1 > Value_2) {
        std::swap(X1, X2);
        std::swap(Y1, Y2);
        std::swap(Value_1, Value_2);
        Labels_Right = !Labels_Right;
    }
    if (!(Value_1 > 0) || !std::isfinite(Value_2))
        return;
    const double L0 = std::log10(Value_1);
    const double range = std::log10(Value_2) - L0;
    const double length = Distance_2D(X1, Y1, X2, Y2);
    const double A = Azimuth_Between(X1, Y1, X2, Y2);
    double T = Labels_Right ? A + 90 : A - 90;
    Normalize_Azimuth(T);
    Save_Line(Prime, LayerID, Line_Type, X1, Y1, X2, Y2, true);
    Mask_Object_Type mask;
    const TVNSurface* surface = Prime->Drawing_Surface();
    const std::string font = surface ? surface->Font.Name : Application_Font_Name();
    auto tick = [&](double u, double h, bool label, int decimals) {
        const double at = range > 0 ? (std::log10(u) - L0) / range * length : 0;
        xy_type P = Along(X1, Y1, A, at);
        xy_type Q;
        if (Tick_Style == 1)
            Q = Along(P.X, P.Y, T - 180, 0.5 * h);
        else if (Tick_Style == 2)
            Q = Along(P.X, P.Y, T, 0.5 * h);
        else {
            P = Along(P.X, P.Y, T - 180, 0.5 * h);
            Q = Along(P.X, P.Y, T, h);
        }
        Save_Line(Prime, LayerID, Line_Type, P.X, P.Y, Q.X, Q.Y, true);
        if (!label)
            return;
        const xy_type Qp = Along(Q.X, Q.Y, T, 0.25 * h);
        const std::string text = Float_To_Text(u, decimals);
        double dir;
        int ha, va;
        if (Labels_Parallel) {
            ha = 1;
            const bool low = A < 180;
            dir = low ? A : A - 180;
            va = Labels_Right ? (low ? 0 : 2) : (low ? 2 : 0);
        } else {
            va = 1;
            dir = T < 180 ? T : T - 180;
            ha = T < 180 ? 0 : 2;
        }
        const Rectangle_Type r = Text_Bounding_Rectangle(h, font, 90, ha, va, text, Qp, 1.0);
        if (mask.Overlap(r))
            return;
        mask.Add(r);
        Save_Txt(Prime, LayerID, Qp.X, Qp.Y, dir, h, ha, va, Label_Foreground, Label_Opaque, Label_Background, text);
    };
    const int k0 = static_cast<int>(Round_Half_Even(std::log10(Value_1))) - 1;
    const int k1 = static_cast<int>(Round_Half_Even(std::log10(Value_2))) + 1;
    for (int k = k0; k <= k1; ++k) {
        const double v = std::pow(10.0, k);
        if (Value_1 <= v * (1 + 1e-12) && v <= Value_2 * (1 + 1e-12))
            tick(v, Char_Size, true, k <= 0 ? -k : 0);
    }
    for (int k = k0; k <= k1; ++k) {
        const double v = std::pow(10.0, k);
        for (int i = 2; i <= 9; ++i) {
            const double w = i * v;
            if (Value_1 <= w && w <= Value_2)
                tick(w, 0.5 * Char_Size, Plot_Minor_Labels, k <= 0 ? -k : 0);
        }
    }
}
