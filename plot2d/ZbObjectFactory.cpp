/*
 * Turns plain coordinates and style records into plot items and hands them to a TGPrime. In
 * general a call is first noted as text for the installed recorder, then an item is created on a
 * layer, given its vertices, filled from the style and added. Polylines, polygons, pattern
 * legends, text tables and colour maps take their data from lists or meshes held by the TGPrime,
 * so the caller fills those before the call. The figures at the end (arc, bolt, wedge, callout,
 * strike and dip, network, logarithmic scale) create no item themselves: they compute points and
 * go through the simpler calls, so a recording holds the figure followed by its parts.
 */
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
#include <bit>
#include <cmath>
#include <cstdio>
#include <memory>
#include <type_traits>
#include <utility>

namespace {

// The recorder that Note reports to, shared by all factory calls in the process. Null means that
// nothing is recorded. The pointer is borrowed: nothing here deletes it, so whoever installs a
// recorder has to take it out again before it dies.
TZbFactory_Recorder* g_recorder = nullptr;

// The Arg overloads turn one argument into its recorded text. Doubles keep ten significant digits,
// so 0.1 + 0.2 is recorded as 0.3 and 45000.123456 as 45000.12346. Two calls whose values differ
// beyond the tenth digit therefore give the same text.
std::string Arg(double v)
{
    // Ten digits with sign, point and a three-digit exponent take fewer than 20 characters, so 40
    // leaves room for any double.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}
std::string Arg(bool v) { return v ? "true" : "false"; }
// The quotes mark text in the record and keep an empty string visible as a pair of quotes. Quotes
// inside the text are not escaped.
std::string Arg(const std::string& v) { return "\"" + v + "\""; }
// Needed for string literals: without this overload a const char* would convert to bool ahead of
// std::string, and the text would be recorded as true.
std::string Arg(const char* v) { return Arg(std::string(v)); }
std::string Arg(const LType& l) { return l.AsString(); }
// Takes the integer types and leaves bool to its own overload. Going through std::to_string makes
// a one-byte integer come out as a number, not as a character.
template <class T>
std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, std::string> Arg(T v)
{
    return std::to_string(v);
}
// An enum is not an integral type for std::is_integral, so the template above does not accept it.
// These overloads record the enumerator's number instead of its name.
std::string Arg(TPLAppendage v) { return std::to_string(static_cast<int>(v)); }
std::string Arg(TDateInterval v) { return std::to_string(static_cast<int>(v)); }
std::string Arg(TDateFormats v) { return std::to_string(static_cast<int>(v)); }
// A rectangle is recorded in its own parentheses as left, top, right, bottom, for example (0, 0,
// 640, 480).
std::string Arg(const TRect& r)
{
    return "(" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ", " + std::to_string(r.Right) + ", " +
           std::to_string(r.Bottom) + ")";
}

// Records a call as its name followed by the arguments in parentheses, so Note("Save_Line", 3,
// true) gives Save_Line(3, true). Recorded text is compared and split by the recorder's helpers,
// so changing the order of the arguments or the separator at one call changes what those helpers
// return.
template <class... A>
void Note(const char* name, const A&... args)
{
    // Leaving here spares the formatting when nobody records. The argument expressions themselves
    // have already been evaluated by the caller, so they must be valid even without a recorder,
    // which is why a possibly null stream is tested inside the Note calls.
    if (!g_recorder)
        return;
    std::string line = name;
    line += "(";
    // The fold over the comma operator runs from left to right. The flag keeps the separator away
    // from the first argument and is cleared after it.
    bool first = true;
    ((line += (first ? "" : ", ") + Arg(args), first = false), ...);
    line += ")";
    g_recorder->Record(line);
}

// Copies the frame, title, cell and margin settings that the colour, index and pattern legends
// have in common. A field added to TLegend_Layout has to be copied here to reach all three.
void Set_Legend_Layout(TZbCustomLegend& item, const TLegend_Layout& Layout)
{
    item.fPlotBorder = Layout.Plot_Border;
    item.fBorderLtype = Layout.Border_Style;
    item.fPlotTitle = Layout.Plot_Title;
    item.fTitle = Layout.Title;
    item.fTitleWidth = Layout.Title_Width;
    item.fTitleHeight = Layout.Title_Height;
    item.fCellWidth = Layout.Cell_Width;
    item.fCellSpacing = Layout.Cell_Spacing;
    item.fLeftMargin = Layout.Left_Margin;
    item.fCenterMargin = Layout.Center_Margin;
    item.fRightMargin = Layout.Right_Margin;
}

// The colour scheme of a band map or of its key; a table scheme (3) takes the classes of the
// named project table.
template <class Item>
void Set_Palette(Item& item, const TPalette& Palette)
{
    // The same routine serves the colour map and its legend, so both show the same colours when
    // they are given the same palette.
    item.SetColorScheme(Palette.Color_Scheme);
    item.fFalseColor = Palette.False_Color;
    item.fTrueColor = Palette.True_Color;
    item.fMinColor = Palette.Min_Color;
    item.fMaxColor = Palette.Max_Color;
    item.fmmmMinColor = Palette.MMM_Min_Color;
    item.fmmmMidColor = Palette.MMM_Mid_Color;
    item.fmmmMaxColor = Palette.MMM_Max_Color;
    item.fCycles = Palette.Cycles;
    item.SetTableName(Palette.Table_Name);
    // The project table is read at the moment the item is created, and the item keeps the classes
    // it got then. Under any other scheme the classes are left empty, although the table name is
    // still stored.
    item.CustomColors = Palette.Color_Scheme == 3 ? Load_MinMaxColor_Table(Palette.Table_Name) : TColorfill_Array{};
}

// The point at distance d from (x, y) in the direction az, an azimuth in degrees. The figures
// below build all their slanting points with it.
xy_type Along(double x, double y, double az, double d)
{
    xy_type r{};
    Offset_By_Azimuth(x, y, az, d, r.X, r.Y);
    return r;
}

}  // namespace

// Installs a recorder, or none when given null, and returns the one it replaces so that the caller
// can put it back.
TZbFactory_Recorder* Set_Zb_Factory_Recorder(TZbFactory_Recorder* recorder)
{
    TZbFactory_Recorder* old = g_recorder;
    g_recorder = recorder;
    return old;
}

// Recording starts with construction. The recorder in place before is remembered, so recorders can
// be nested: the innermost one gets the calls and the outer one receives nothing meanwhile.
TRecording_Object_Factory::TRecording_Object_Factory() : fPrevious(Set_Zb_Factory_Recorder(this)) {}

// Puts the remembered recorder back whatever is installed at that moment. Nested recorders
// therefore have to be destroyed in the reverse order of their creation, as local variables are.
TRecording_Object_Factory::~TRecording_Object_Factory() { Set_Zb_Factory_Recorder(fPrevious); }

// Returns the recorded calls with one of the given names, in the order they were made.
std::vector<std::string> TRecording_Object_Factory::Calls_Named(const std::vector<std::string>& names) const
{
    std::vector<std::string> out;
    // The opening parenthesis is part of the comparison, so asking for Save_Arrow does not also
    // return Save_Arrow_Ex, and Save_Raster does not return Save_Raster_B or Save_Raster_Symbol. A
    // name given twice in the list returns its calls twice.
    for (const std::string& c : Calls)
        for (const std::string& n : names)
            if (c.compare(0, n.size() + 1, n + "(") == 0)
                out.push_back(c);
    return out;
}

// Splits a recorded call back into the texts of its arguments. The split goes by the separator
// alone and knows nothing of nesting: a rectangle recorded as (0, 0, 640, 480) comes back as four
// pieces, the first with its opening and the last with its closing parenthesis. Texts keep their
// quotes.
std::vector<std::string> TRecording_Object_Factory::Arguments(const std::string& call)
{
    std::vector<std::string> out;
    // The first opening and the last closing parenthesis are taken, so that parentheses within the
    // arguments stay part of them. Text without such a pair gives an empty result.
    const std::size_t open = call.find('(');
    const std::size_t close = call.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) return out;
    const std::string inner = call.substr(open + 1, close - open - 1);
    std::size_t at = 0;
    // The comparison includes the end position, so a last piece that is empty still counts. A call
    // without arguments gives one empty string, not an empty list. After the last piece the
    // position lies two beyond the end, which stops the loop.
    while (at <= inner.size()) {
        std::size_t next = inner.find(", ", at);
        if (next == std::string::npos) next = inner.size();
        out.push_back(inner.substr(at, next - at));
        at = next + 2;
    }
    return out;
}

// Returns the ID of the layer that FindLayer finds for the given one, and the item is created with
// that ID. The found layer is dereferenced directly, so FindLayer has to deliver a layer for every
// ID passed in here.
std::int64_t TZbObjectFactory::Resolve_Layer(TGPrime* Prime, std::int64_t LayerID)
{
    return Prime->Header().Layers.FindLayer(LayerID)->ID;
}

// Both Save_Line overloads write the same kind of record, with the points spelt out as four
// numbers, so a reader of the recording cannot tell which one was called.
TZbLine* TZbObjectFactory::Save_Line(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, const xy_type& P1,
                                     const xy_type& P2, bool Visible)
{
    Note("Save_Line", LayerID, LineStyle, P1.X, P1.Y, P2.X, P2.Y, Visible);
    auto* item = TZbBase::Create<TZbLine>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex(P1);
    item->AddVertex(P2);
    item->SetLineStyle(LineStyle);
    item->SetVisible(Visible);
    // The item is complete before it is added. The pointer stays in use afterwards as the return
    // value, so an item has to remain valid through AddItem.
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

// The record lists the style values before the coordinates, unlike Save_Arrow, which puts the
// coordinates first. Code that reads arguments by position has to know which of the two it looks
// at.
void TZbObjectFactory::Save_Arrow_Ex(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, double x1, double y1,
                                     double x2, double y2, const TArrow_Style& Style)
{
    Note("Save_Arrow_Ex", LayerID, LineStyle, Style.Closed_Head, Style.Head_Angle, Style.Head_Length, Style.Bi_Head,
         Style.Fill_Color, x1, y1, x2, y2, Style.Visible);
    auto* item = TZbBase::Create<TZbArrow>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({x1, y1});
    item->AddVertex({x2, y2});
    item->ClosedHead = Style.Closed_Head;
    item->HeadAngle = Style.Head_Angle;
    item->HeadLength = Style.Head_Length;
    item->BiHead = Style.Bi_Head;
    item->SetLineStyle(LineStyle);
    // The fill colour of the head is kept as the item's background colour.
    item->SetBackground(Style.Fill_Color);
    Prime->AddItem(item);
}

// The short form of Save_Arrow_Ex: the head angle is fixed at 60 and a filled head takes the
// colour of the line. Style fields not named here keep their defaults. The recording gets two
// entries, Save_Arrow and then Save_Arrow_Ex.
void TZbObjectFactory::Save_Arrow(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, double x1, double y1,
                                  double x2, double y2, double head_size, bool fill_head, bool Visible)
{
    Note("Save_Arrow", LayerID, LineStyle, x1, y1, x2, y2, head_size, fill_head, Visible);
    Save_Arrow_Ex(Prime, LayerID, LineStyle, x1, y1, x2, y2,
                  {.Closed_Head = fill_head,
                   .Head_Angle = 60,
                   .Head_Length = head_size,
                   .Fill_Color = LineStyle.Color,
                   .Visible = Visible});
}

// Makes a polyline from the points collected in Prime->XyList. The list is emptied on every way
// out, also when nothing is drawn, so that the points of one line do not run into the next. The
// caller has to fill it again before each call and must be ready for a null result.
TZbPolyline* TZbObjectFactory::Save_Polyline(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle,
                                             const TPolyline_Style& Style)
{
    const std::int32_t n = Prime->XyList.Population();
    Note("Save_Polyline", LayerID, LineStyle, Style.Caption, Style.Caption_Font_Color, Style.Caption_Font_Size,
         Style.Caption_Opaque, Style.Caption_Background, Style.Caption_Spacing, Style.Z, Style.Smoothing_Factor,
         Style.Appendage_Type, Style.Appendage_Size, Style.Appendage_Spacing, Style.Symbol_Number, Style.Symbol_Color,
         Style.Visible, n);
    // One point or none makes no line. The call has been recorded by now, with the number of
    // points as its last argument, so a recording also shows the lines that came to nothing.
    if (n < 2) {
        Prime->XyList.Clear();
        return nullptr;
    }
    // The item is held by a unique_ptr until it is known to be worth adding; the early return
    // further down then deletes it.
    auto item = std::unique_ptr<TZbPolyline>(TZbBase::Create<TZbPolyline>(Prime, Resolve_Layer(Prime, LayerID)));
    item->SetLineStyle(LineStyle);
    // Appendages along the line are given the style of the line itself; the style record has no
    // separate one that is used here.
    item->fAppendage_Style = LineStyle;
    item->fCaption = Style.Caption;
    item->fCaption_Font_Color = Style.Caption_Font_Color;
    item->fCaption_Font_Size = Style.Caption_Font_Size;
    item->fCaption_Opaque = Style.Caption_Opaque;
    item->fCaption_Spacing = Style.Caption_Spacing;
    item->fZ = Style.Z;
    item->fSmoothing_Factor = Style.Smoothing_Factor;
    item->fAppendage_Type = Style.Appendage_Type;
    item->fAppendage_Size = Style.Appendage_Size;
    item->fAppendage_Spacing = Style.Appendage_Spacing;
    item->fSymbol_Number = Style.Symbol_Number;
    item->fSymbol_Color = Style.Symbol_Color;
    // The background colour of the item serves as the background of its caption.
    item->SetBackground(Style.Caption_Background);
    for (std::int32_t i = 0; i < n; ++i)
        item->AddVertex(Prime->XyList.Load(i));
    Prime->XyList.Clear();
    // The number of vertices is tested again because the points went through AddVertex, and what
    // counts is how many the item holds, not how many were in the list.
    if (item->Count() < 2)
        return nullptr;
    // Ownership leaves the unique_ptr here, before AddItem, so that the item is not deleted when
    // this function returns.
    TZbPolyline* p = item.release();
    Prime->AddItem(p);
    return p;
}

// Makes a filled polygon from the points in Prime->XyList, under the same rule as Save_Polyline:
// the list is emptied on every way out, and null is returned when no polygon results.
TZbPolyfill* TZbObjectFactory::Save_Polyfill(TGPrime* Prime, std::int64_t LayerID, const TPolyfill_Style& Style)
{
    const std::int32_t n = Prime->XyList.Population();
    Note("Save_Polyfill", LayerID, Style.Fill, Style.Fill_Color, Style.Border, Style.Border_Style, Style.Pattern,
         Style.Pattern_Number, Style.Pattern_Style, Style.Pattern_Size, Style.Opacity, Style.Visible, n);
    if (n < 3) {
        Prime->XyList.Clear();
        return nullptr;
    }
    auto item = std::unique_ptr<TZbPolyfill>(TZbBase::Create<TZbPolyfill>(Prime, Resolve_Layer(Prime, LayerID)));
    item->fFillBG = Style.Fill;
    item->SetBackground(Style.Fill_Color);
    item->fBorder = Style.Border;
    item->SetLineStyle(Style.Border_Style);
    item->fPlotPattern = Style.Pattern;
    // The pattern gets its colour and line width from Pattern_Style and is also given the fill
    // colour of the polygon.
    item->fPattern = New_Pattern_Rec(Style.Pattern_Number, Style.Pattern_Size, Style.Fill_Color,
                                     Style.Pattern_Style.Color, Style.Pattern_Style.Width);
    // Clamping comes before the narrowing to one byte, because a cast alone would wrap: 300 would
    // turn into 44, whereas clamped it becomes 255. Negative values become 0.
    item->SetOpacity(static_cast<std::uint8_t>(std::clamp(Style.Opacity, 0, 255)));
    for (std::int32_t i = 0; i < n; ++i)
        item->AddVertex(Prime->XyList.Load(i));
    Prime->XyList.Clear();
    // TZbPolyfill::AddVertex drops near repeats and merges collinear points, so three points in
    // the list need not give three vertices. With (0, 0), (1, 0) and (2, 0) the third replaces the
    // second, two vertices remain, and the item is deleted instead of added.
    if (item->Count() < 3)
        return nullptr;
    TZbPolyfill* p = item.release();
    Prime->AddItem(p);
    return p;
}

// Fills the polygon in Prime->XyList with one colour. In spite of its name it is a complete call:
// it uses up the list and adds the item through Save_Polyfill, with nothing to be finished
// afterwards.
TZbPolyfill* TZbObjectFactory::Save_Colorfill_Start(TGPrime* Prime, std::int64_t LayerID, TColor Color)
{
    Note("Save_Colorfill_Start", LayerID, Color);
    return Save_Polyfill(Prime, LayerID, {.Fill = true, .Fill_Color = Color, .Pattern_Number = 1, .Pattern_Size = 3.0});
}

// The rectangle is stored as four corner vertices instead of two opposite ones.
TZbRectangle* TZbObjectFactory::Save_Rectangle(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle,
                                               const Rectangle_Type& Rectangle, const TRectangle_Style& Style)
{
    Note("Save_Rectangle", LayerID, LineStyle, Rectangle.X_Min, Rectangle.Y_Min, Rectangle.X_Max, Rectangle.Y_Max,
         Style.Fill, Style.Fill_Color, Style.Pattern, Style.Pattern_Number, Style.Pattern_Style, Style.Pattern_Size,
         Style.Opacity, Style.Visible);
    auto* item = TZbBase::Create<TZbRectangle>(Prime, Resolve_Layer(Prime, LayerID));
    // The corners follow the outline: along Y_Min from X_Min to X_Max, then back along Y_Max.
    // Swapping the last two would make the edges cross.
    item->AddVertex({Rectangle.X_Min, Rectangle.Y_Min});
    item->AddVertex({Rectangle.X_Max, Rectangle.Y_Min});
    item->AddVertex({Rectangle.X_Max, Rectangle.Y_Max});
    item->AddVertex({Rectangle.X_Min, Rectangle.Y_Max});
    item->fLineStyle = LineStyle;
    item->fFillBG = Style.Fill;
    item->SetBackground(Style.Fill_Color);
    item->fPlotPattern = Style.Pattern;
    item->fPattern = New_Pattern_Rec(Style.Pattern_Number, Style.Pattern_Size, Style.Fill_Color,
                                     Style.Pattern_Style.Color, Style.Pattern_Style.Width);
    item->SetOpacity(static_cast<std::uint8_t>(std::clamp(Style.Opacity, 0, 255)));
    Prime->AddItem(item);
    return item;
}

// Loads a picture file into memory and passes it on to Save_Raster_B, which creates the item. A
// missing, unreadable or empty file gives null, and the recording then holds the Save_Raster entry
// alone.
TZbRaster* TZbObjectFactory::Save_Raster(TGPrime* Prime, std::int64_t LayerID, const std::string& file_name,
                                         double X_Min, double Y_Min, double X_Max, double Y_Max,
                                         const TRaster_Style& Style)
{
    Note("Save_Raster", LayerID, file_name, X_Min, Y_Min, X_Max, Y_Max, Style.Clipped, Style.Clipping_Rectangle,
         Style.Border, Style.Border_Style, Style.Stretch, Style.Opacity, Style.Transparent_Color, Style.Visible);
    if (!File_Exists(file_name))
        return nullptr;
    // The stream is local. That works because Save_Raster_B decodes the picture before it returns
    // and keeps no pointer to the stream.
    TMemoryStream ms;
    if (!Load_Stream_Logged(file_name, &ms) || ms.Size() == 0)
        return nullptr;
    TRaster_Style Picture = Style;
    Picture.Visible = true;
    return Save_Raster_B(Prime, LayerID, file_name, X_Min, Y_Min, X_Max, Y_Max, &ms, Picture);
}

// Creates the raster item from picture data in memory; file_name is merely stored with the item
// and not opened. No data at all gives null, while data that cannot be decoded still gives an item
// with its name and position.
TZbRaster* TZbObjectFactory::Save_Raster_B(TGPrime* Prime, std::int64_t LayerID, const std::string& file_name,
                                           double X_Min, double Y_Min, double X_Max, double Y_Max,
                                           const TMemoryStream* ms, const TRaster_Style& Style)
{
    Note("Save_Raster_B", LayerID, file_name, X_Min, Y_Min, X_Max, Y_Max, Style.Clipped, Style.Clipping_Rectangle,
         Style.Border, Style.Border_Style, Style.Stretch, static_cast<std::int64_t>(ms ? ms->Size() : 0), Style.Opacity,
         Style.Transparent_Color, Style.Visible);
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
    // The corners go in as (X_Min, Y_Max) and then (X_Max, Y_Min). The colour legend uses this
    // order too, whereas the grid and the other two legends start from the two minima.
    item->AddVertex({X_Min, Y_Max});
    item->AddVertex({X_Max, Y_Min});
    item->fFilename = file_name;
    item->fClipped = Style.Clipped;
    item->fClippingRect = Style.Clipping_Rectangle;
    item->fBorder = Style.Border;
    item->fBorderLtype = Style.Border_Style;
    item->fStretch = Style.Stretch;
    item->SetOpacity(static_cast<std::uint8_t>(std::clamp(Style.Opacity, 0, 255)));
    item->fTransparentColor = Style.Transparent_Color;
    // A negative left edge of the clipping rectangle stands for the whole picture and is replaced
    // by its size in pixels: for 640 by 480 it becomes 0, 0, 640, 480. The size is read from the
    // item's raster, so this has to come after the picture was moved in. Without a picture the
    // rectangle stays as given.
    if (item->fClippingRect.Left < 0 && item->Has_Picture())
        item->fClippingRect = {0, 0, item->raster->width(), item->raster->height()};
    Prime->AddItem(item);
    return item;
}

// Note the order of the limits: both X values come first, then both Y values, unlike
// Save_Rectangle and the legends, which take the minimum corner and then the maximum corner.
TZbGrid* TZbObjectFactory::Save_Grid(TGPrime* Prime, std::int64_t LayerID, double X_Min, double X_Max, double Y_Min,
                                     double Y_Max, const TGrid_Lines_Style& Style)
{
    Note("Save_Grid", LayerID, X_Min, X_Max, Y_Min, Y_Max, Style.X_Minor_Spacing, Style.X_Major_Spacing,
         Style.Y_Minor_Spacing, Style.Y_Major_Spacing, Style.Plot_Major_Horizontal, Style.Plot_Minor_Horizontal,
         Style.Plot_Major_Vertical, Style.Plot_Minor_Vertical, Style.X_Minor_Style, Style.X_Major_Style,
         Style.Y_Minor_Style, Style.Y_Major_Style, Style.Automatic_Intervals, Style.Visible);
    auto* item = TZbBase::Create<TZbGrid>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({X_Min, Y_Min});
    item->AddVertex({X_Max, Y_Max});
    item->fXMinorSpace = Style.X_Minor_Spacing;
    item->fXMajorSpace = Style.X_Major_Spacing;
    item->fYMinorSpace = Style.Y_Minor_Spacing;
    item->fYMajorSpace = Style.Y_Major_Spacing;
    item->fPlotMajorHorz = Style.Plot_Major_Horizontal;
    item->fPlotMinorHorz = Style.Plot_Minor_Horizontal;
    item->fPlotMajorVert = Style.Plot_Major_Vertical;
    item->fPlotMinorVert = Style.Plot_Minor_Vertical;
    item->fMinorHorz = Style.X_Minor_Style;
    item->fMajorHorz = Style.X_Major_Style;
    item->fMinorVert = Style.Y_Minor_Style;
    item->fMajorVert = Style.Y_Major_Style;
    item->fAutoIntervals = Style.Automatic_Intervals;
    Prime->AddItem(item);
    return item;
}

// The two vertices and the two dates belong together in order: date1 stands at p1 and date2 at p2.
TZbDatebar* TZbObjectFactory::Save_Datebar(TGPrime* Prime, std::int64_t LayerID, double p1_x, double p1_y, double p2_x,
                                           double p2_y, double date1, double date2, const TDatebar_Style& Style)
{
    Note("Save_Datebar", LayerID, p1_x, p1_y, p2_x, p2_y, date1, date2, Style.Line_Style, Style.Label_Foreground,
         Style.Label_Opaque, Style.Label_Background, Style.Labels_Right, Style.Char_Size, Style.Labels_Parallel,
         Style.Tick_Size, Style.Tick_Interval, Style.Label_Interval, Style.Title_Foreground, Style.Title_Opaque,
         Style.Title_Background, Style.Title_Char_Size, Style.Title_Parallel, Style.Title, Style.Tick_Style,
         Style.Date_Format, Style.Font_Name, Style.Custom_Format, Style.Visible);
    auto* item = TZbBase::Create<TZbDatebar>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({p1_x, p1_y});
    item->AddVertex({p2_x, p2_y});
    item->fDate1 = date1;
    item->fDate2 = date2;
    item->fLineType = Style.Line_Style;
    item->fLabelFG = Style.Label_Foreground;
    item->fLabelOpaque = Style.Label_Opaque;
    item->fLabelBG = Style.Label_Background;
    item->fLabelsRight = Style.Labels_Right;
    item->fCharSize = Style.Char_Size;
    item->fLabelsParallel = Style.Labels_Parallel;
    item->fTickSize = Style.Tick_Size;
    item->fTickInterval = Style.Tick_Interval;
    item->fLabelInterval = Style.Label_Interval;
    item->fTitleFG = Style.Title_Foreground;
    item->fTitleOpaque = Style.Title_Opaque;
    item->fTitleBG = Style.Title_Background;
    item->fTitleCharSize = Style.Title_Char_Size;
    item->fTitleParallel = Style.Title_Parallel;
    item->fTitle = Style.Title;
    item->fTickStyle = Style.Tick_Style;
    item->fDateFormat = Style.Date_Format;
    item->fFontName = Style.Font_Name;
    item->fCustomFormat = Style.Custom_Format;
    Prime->AddItem(item);
    return item;
}

// A circle has a single vertex, its centre; the size lies in fRadius.
TZbCircle* TZbObjectFactory::Save_Circle(TGPrime* Prime, std::int64_t LayerID, double origin_x, double origin_y,
                                         double radius, const TCircle_Style& Style)
{
    Note("Save_Circle", LayerID, origin_x, origin_y, radius, Style.Filled, Style.Fill_Color, Style.Border,
         Style.Border_Style, Style.Shape, Style.Visible);
    auto* item = TZbBase::Create<TZbCircle>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({origin_x, origin_y});
    item->fRadius = radius;
    item->fFilled = Style.Filled;
    item->fBorder = Style.Border;
    item->fBorderStyle = Style.Border_Style;
    item->SetBackground(Style.Fill_Color);
    // The shape arrives as a plain number. Anything outside the range sCircle to sStar is drawn as
    // a circle, so the item does not hold a value that is no enumerator of TShape.
    item->fShape = Style.Shape >= sCircle && Style.Shape <= sStar ? static_cast<TShape>(Style.Shape) : sCircle;
    Prime->AddItem(item);
    return item;
}

// The symbol number is stored in 16 bits, so index has to lie between 0 and 65535.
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

// Adds a symbol to a group item instead of creating one item per symbol, which keeps the document
// small when many symbols are posted in a row. Nothing is returned, since the symbol has no item
// of its own.
void TZbObjectFactory::Post_Symbol(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, double origin_x,
                                   double origin_y, std::int32_t index, double width, double height, double angle)
{
    // Recorded under the name Save_Symbol and with true for visible, so a recording reads the same
    // whichever of the two ways a visible symbol was made.
    Note("Save_Symbol", LayerID, LineStyle, origin_x, origin_y, index, width, height, angle, true);
    const std::int64_t layer = Resolve_Layer(Prime, LayerID);
    const double exaggeration = Prime->Header().VExag;
    // Only the last item of the document is considered, so a symbol is not moved in front of or
    // behind items added in between: anything else added after a group makes the next symbol start
    // a new one. The cast gives null for another type of item and also for a null pointer.
    auto* posted = dynamic_cast<TZbPosted_Symbols*>(Prime->Last());
    // The group is continued if layer, visibility and vertical exaggeration all agree. The
    // exaggeration is compared bit by bit, so a NaN equals itself; with an ordinary comparison it
    // would differ each time and every symbol would open a group of its own.
    if (!posted || posted->LayerID() != layer || !posted->Visible() ||
        std::bit_cast<std::uint64_t>(posted->Exaggeration()) != std::bit_cast<std::uint64_t>(exaggeration)) {
        posted = TZbBase::Create<TZbPosted_Symbols>(Prime, layer);
        posted->SetExaggeration(exaggeration);
        // The group is added while still empty and is filled through the pointer afterwards, so it
        // must stay where it is once added.
        Prime->Add(posted);
    }
    posted->Post({origin_x, origin_y}, LineStyle, static_cast<std::uint16_t>(index), width, height, angle);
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

// The three corners are kept in the order given, and foreground and background both get the one
// colour.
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

// The four points are taken as they come and are not sorted, so the caller passes them in order
// round the outline.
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

// Creates a colour map over triangles. They come from one of three places on the TGPrime, in this
// order of preference: the filled TriangleList, the lattice, the caller's own mesh. With no
// triangles in the chosen source the result is null.
TZbColorFill* TZbObjectFactory::Save_ColorCon(TGPrime* Prime, std::int64_t LayerID, double Z_Min, double Z_Max,
                                              const TColorCon_Style& Style)
{
    // The working triangles: the list, or when it is empty the lattice or the caller's list
    // handed over in its place (taken either way).
    std::shared_ptr<const TLattice_Mesh> lattice = std::move(Prime->TriangleLattice);
    // Both slots are emptied before anything is decided. A lattice or mesh thus serves one call,
    // even when it is passed over in favour of the list or the call returns null, and cannot turn
    // up in a later map.
    Prime->TriangleLattice.reset();
    TTriangleList* mesh = std::exchange(Prime->TriangleMesh, nullptr);
    // A filled list wins over anything handed over, and a lattice wins over a mesh. From here on
    // at most one of lattice and mesh is set.
    if (Prime->TriangleList.Population() > 0)
        lattice.reset(), mesh = nullptr;
    if (lattice)
        mesh = nullptr;
    TTriangleList& list = mesh ? *mesh : Prime->TriangleList;
    // Counted now because the lattice is moved into the item further down. With a lattice in use,
    // list still refers to the TGPrime's empty list and is not read.
    const std::int32_t working = lattice ? static_cast<std::int32_t>(lattice->Triangle_Count()) : list.Population();
    Note("Save_ColorCon", LayerID, Z_Min, Z_Max, Style.Palette.Color_Scheme, Style.Contour_Interval,
         Style.Palette.False_Color, Style.Palette.True_Color, Style.Palette.Min_Color, Style.Palette.Max_Color,
         Style.Palette.MMM_Min_Color, Style.Palette.MMM_Mid_Color, Style.Palette.MMM_Max_Color, Style.Palette.Cycles,
         Style.Palette.Table_Name, Style.Filter_Low_Values, Style.Low_Value_Cutoff, Style.Filter_High_Values,
         Style.High_Value_Cutoff, Style.Palette.Shaded_Relief, Style.Palette.Shaded_Angle,
         Style.Palette.Shaded_Intensity, Style.Opacity, Style.Visible, Style.Logarithmic_Table, working);
    if (working < 1)
        return nullptr;
    auto* item = TZbBase::Create<TZbColorFill>(Prime, Resolve_Layer(Prime, LayerID));
    item->fZMin = Z_Min;
    item->fZMax = Z_Max;
    Set_Palette(*item, Style.Palette);
    item->fContourInterval = Style.Contour_Interval;
    item->fLoFilter = Style.Filter_Low_Values;
    item->fLoCutOff = Style.Low_Value_Cutoff;
    item->fHiFilter = Style.Filter_High_Values;
    item->fHiCutOff = Style.High_Value_Cutoff;
    item->fShadedRelief = Style.Palette.Shaded_Relief;
    item->fIlluminationAngle = Style.Palette.Shaded_Angle;
    item->fIllumination = Style.Palette.Shaded_Intensity;
    item->fLogarithmicTable = Style.Logarithmic_Table;
    // Opacity follows another rule here than in the other calls: 0 or less is taken as 100 and not
    // as fully transparent, and values above 255 become 255. So 0 gives 100, 1 stays 1, and 300
    // gives 255.
    item->SetOpacity(static_cast<std::uint8_t>(Style.Opacity <= 0 ? 100 : std::min(Style.Opacity, 255)));
    // A lattice is moved into the item, not copied. Triangles from a list are copied; the second
    // argument is true for the TGPrime's own list and false for a mesh that belongs to the caller.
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

// The key to a colour map. Z limits, palette and contour interval are passed separately from those
// of the map, so the caller has to give both calls the same values for the key to fit.
TZbColorLegend* TZbObjectFactory::Save_Color_Legend(TGPrime* Prime, std::int64_t LayerID, double X_Min, double Y_Min,
                                                    double X_Max, double Y_Max, double Z_Min, double Z_Max,
                                                    const TColor_Legend_Style& Style)
{
    Note("Save_Color_Legend", LayerID, X_Min, Y_Min, X_Max, Y_Max, Style.Layout.Plot_Border, Style.Layout.Border_Style,
         Style.Layout.Plot_Title, Style.Layout.Title, Style.Layout.Title_Width, Style.Layout.Title_Height,
         Style.Layout.Cell_Width, Style.Layout.Cell_Spacing, Style.Layout.Left_Margin, Style.Layout.Center_Margin,
         Style.Layout.Right_Margin, Z_Min, Z_Max, Style.Palette.Color_Scheme, Style.Contour_Interval,
         Style.Palette.False_Color, Style.Palette.True_Color, Style.Palette.Min_Color, Style.Palette.Max_Color,
         Style.Palette.MMM_Min_Color, Style.Palette.MMM_Mid_Color, Style.Palette.MMM_Max_Color, Style.Palette.Cycles,
         Style.Palette.Table_Name, Style.Plot_Rectangles, Style.Rectangle_Style, Style.Plot_Ticks, Style.Tick_Style,
         Style.Manual_Decimals, Style.Float_Format, Style.Decimals, Style.Prefix, Style.Suffix, Style.Manual_Labels,
         Style.Manual_Labels_Min, Style.Manual_Labels_Max, Style.Manual_Labels_Interval, Style.Title_Bold,
         Style.Title_Underlined, Style.Fill_Background, Style.Background_Fill_Color, Style.Descending, Style.Font_Name,
         Style.Visible);
    auto* item = TZbBase::Create<TZbColorLegend>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({X_Min, Y_Max});
    item->AddVertex({X_Max, Y_Min});
    Set_Legend_Layout(*item, Style.Layout);
    item->fZMin = Z_Min;
    item->fZMax = Z_Max;
    Set_Palette(*item, Style.Palette);
    item->fContourInterval = Style.Contour_Interval;
    item->fPlotRectangles = Style.Plot_Rectangles;
    item->fRectangleLtype = Style.Rectangle_Style;
    item->fPlotTicks = Style.Plot_Ticks;
    item->fTickLtype = Style.Tick_Style;
    item->fManualDecimals = Style.Manual_Decimals;
    item->fFloatFormat = Style.Float_Format;
    // The item has two flags for the number format where the style has one. They are set as
    // opposites so that exactly one applies.
    item->fSciNot = !Style.Float_Format;
    item->fDecimals = Style.Decimals;
    item->fPrefix = Style.Prefix;
    item->fPostfix = Style.Suffix;
    item->fManual_Labs = Style.Manual_Labels;
    item->fManual_Labs_Min = Style.Manual_Labels_Min;
    item->fManual_Labs_Max = Style.Manual_Labels_Max;
    item->fManual_Labs_Interval = Style.Manual_Labels_Interval;
    // The styles are bits, so bold and underlined can be combined; with neither the value is 0.
    item->fTitleStyle =
        static_cast<TFontStyles>((Style.Title_Bold ? fsBold : 0) | (Style.Title_Underlined ? fsUnderline : 0));
    item->fFill = Style.Fill_Background;
    item->fFillColor = Style.Background_Fill_Color;
    item->fDescending = Style.Descending;
    item->FFontName = Style.Font_Name;
    Prime->AddItem(item);
    return item;
}

TZbIndexLegend* TZbObjectFactory::Save_Index_Legend(TGPrime* Prime, std::int64_t LayerID, double X_Min, double Y_Min,
                                                    double X_Max, double Y_Max, const TMemoryStream* index_table,
                                                    const std::vector<std::string>& Captions,
                                                    const TIndex_Legend_Style& Style)
{
    // The captions are joined with a bar for the recording alone. The item gets them as separate
    // strings.
    std::string joined;
    for (const std::string& c : Captions)
        joined += (joined.empty() ? "" : "|") + c;
    Note("Save_Index_Legend", LayerID, X_Min, Y_Min, X_Max, Y_Max, Style.Layout.Plot_Border, Style.Layout.Border_Style,
         Style.Layout.Plot_Title, Style.Layout.Title, Style.Layout.Title_Width, Style.Layout.Title_Height,
         Style.Layout.Cell_Width, Style.Layout.Cell_Spacing, Style.Layout.Left_Margin, Style.Layout.Center_Margin,
         Style.Layout.Right_Margin, Style.Index_Scheme, index_table ? index_table->Size() : 0, joined, Style.Table_Name,
         Style.Plot_Rectangles, Style.Rectangle_Style, Style.Visible);
    // Null as well as an empty table gives no legend; the recording shows a size of 0 in both
    // cases.
    if (!index_table || index_table->Size() < 1)
        return nullptr;
    auto* item = TZbBase::Create<TZbIndexLegend>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({X_Min, Y_Min});
    item->AddVertex({X_Max, Y_Max});
    Set_Legend_Layout(*item, Style.Layout);
    item->fIndexStyle = Style.Index_Scheme;
    item->SetIndexFileName(Style.Table_Name);
    // The item keeps its own copy of the index table. The bytes are taken from the start of the
    // memory over the full size, so the read position of the caller's stream does not matter and
    // is not changed.
    item->IndexItems.Clear();
    item->IndexItems.Write(index_table->Memory(), index_table->Size());
    item->Captions = Captions;
    item->fPlotCellBorder = Style.Plot_Rectangles;
    item->fCellBorderStyle = Style.Rectangle_Style;
    Prime->AddItem(item);
    return item;
}

// Makes a legend from the entries collected in Prime->PatLegendList. With no entries the result is
// null.
TZbPatternLegend* TZbObjectFactory::Save_Pattern_Legend(TGPrime* Prime, std::int64_t LayerID, double X_Min,
                                                        double Y_Min, double X_Max, double Y_Max,
                                                        const TPattern_Legend_Style& Style)
{
    Note("Save_Pattern_Legend", LayerID, X_Min, Y_Min, X_Max, Y_Max, Style.Fill_Background, Style.Layout.Plot_Border,
         Style.Layout.Border_Style, Style.Layout.Plot_Title, Style.Layout.Title, Style.Plot_Patterns,
         Style.Layout.Title_Width, Style.Layout.Title_Height, Style.Layout.Cell_Width, Style.Layout.Cell_Spacing,
         Style.Layout.Left_Margin, Style.Layout.Center_Margin, Style.Layout.Right_Margin, Style.Plot_Dividers,
         static_cast<int>(Style.Table_Type), Style.Visible, Prime->PatLegendList.Count());
    if (Prime->PatLegendList.Count() < 1)
        return nullptr;
    auto* item = TZbBase::Create<TZbPatternLegend>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({X_Min, Y_Min});
    item->AddVertex({X_Max, Y_Max});
    item->fFillBG = Style.Fill_Background;
    Set_Legend_Layout(*item, Style.Layout);
    item->fPlotPatterns = Style.Plot_Patterns;
    item->fPlotDividers = Style.Plot_Dividers;
    for (std::int32_t i = 0; i < Prime->PatLegendList.Count(); ++i)
        item->Items.AddItem(Prime->PatLegendList.Items(i));
    // The entries have been copied into the item, so the list can be emptied for the next legend.
    // Left filled, it would carry these entries into that one as well.
    Prime->PatLegendList.Clear();
    Prime->AddItem(item);
    return item;
}

// Makes a table from the rows collected in Prime->TextTableList. With no rows the result is null.
TZbTextTable* TZbObjectFactory::Save_Text_Table(TGPrime* Prime, std::int64_t LayerID, double X_Min, double Y_Min,
                                                double X_Max, double Y_Max, const TText_Table_Style& Style)
{
    Note("Save_Text_Table", LayerID, X_Min, Y_Min, X_Max, Y_Max, Style.Plot_Border, Style.Border_Style,
         Style.Plot_Title, Style.Title, Style.Title_Color, Style.Plot_Horizontal_Dividers,
         Style.Horizontal_Divider_Style, Style.Plot_Vertical_Dividers, Style.Vertical_Divider_Style,
         Style.Left_Justification, Style.Left_Color, Style.Right_Justification, Style.Right_Color, Style.Visible,
         Prime->TextTableList.Population());
    if (Prime->TextTableList.Population() < 1)
        return nullptr;
    auto* item = TZbBase::Create<TZbTextTable>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({X_Min, Y_Min});
    item->AddVertex({X_Max, Y_Max});
    item->fPlotBorder = Style.Plot_Border;
    item->fBorderLtype = Style.Border_Style;
    item->fPlotTitle = Style.Plot_Title;
    item->fTitle = Style.Title;
    item->fTitleColor = Style.Title_Color;
    item->fPlotHorzDividers = Style.Plot_Horizontal_Dividers;
    item->fHorzDividerLtype = Style.Horizontal_Divider_Style;
    item->fPlotVertDividers = Style.Plot_Vertical_Dividers;
    item->fVertDividerLtype = Style.Vertical_Divider_Style;
    item->fLeftJustify = Style.Left_Justification;
    item->fLeftColor = Style.Left_Color;
    item->fRightJustify = Style.Right_Justification;
    item->fRightColor = Style.Right_Color;
    // The whole list is copied first and cleared afterwards; the other way round the table would
    // be empty.
    item->LeftRightItems = Prime->TextTableList;
    Prime->TextTableList.Clear();
    Prime->AddItem(item);
    return item;
}

// Creates a text item and returns its extent through rect, so that the caller can place other
// things around it.
TZbText* TZbObjectFactory::Save_Text(TGPrime* Prime, std::int64_t LayerID, double origin_x, double origin_y,
                                     const std::string& text, Rectangle_Type& rect, const TText_Style& Style)
{
    Note("Save_Text", LayerID, origin_x, origin_y, Style.Direction, Style.Size, Style.Horz_Align, Style.Vert_Align,
         Style.Foreground, Style.Opaque, Style.Background, text, Style.Halo, Style.Halo_Color, Style.Visible);
    auto* item = TZbBase::Create<TZbText>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({origin_x, origin_y});
    // The direction is kept in whole degrees. Halves go to the even neighbour: 22.5 becomes 22 and
    // 23.5 becomes 24.
    item->fAngle = static_cast<std::int32_t>(Round_Half_Even(Style.Direction));
    item->SetSize(Style.Size);
    item->fHAlign = Style.Horz_Align;
    item->fVAlign = Style.Vert_Align;
    item->SetForeground(Style.Foreground);
    item->fOpaque = Style.Opaque;
    item->SetBackground(Style.Background);
    item->fHaloMode = Style.Halo;
    item->fHaloColor = Style.Halo_Color;
    item->fText = text;
    // Update has to run after the text, size, angle and alignment are set, because the extent
    // depends on them. The text is measured with an exaggeration of 1.0, while the anchored and
    // block texts below use the one from the document header.
    item->Update(1.0);
    Prime->AddItem(item);
    rect = item->Bounds();
    return item;
}

// For callers that do not need the extent. It makes no record of its own and appears in a
// recording as Save_Text.
TZbText* TZbObjectFactory::Save_Txt(TGPrime* Prime, std::int64_t LayerID, double origin_x, double origin_y,
                                    const std::string& st, const TText_Style& Style)
{
    Rectangle_Type r{};
    return Save_Text(Prime, LayerID, origin_x, origin_y, st, r, Style);
}

// Creates a text that stands apart from the point it belongs to, with an optional border and
// leader. The item is not returned; the caller gets its extent in Rect.
void TZbObjectFactory::Save_Anchor_Text(TGPrime* Prime, std::int64_t LayerID, double origin_x, double origin_y,
                                        double text_x, double text_y, const std::string& text, Rectangle_Type& Rect,
                                        const TAnchor_Text_Style& Style)
{
    Note("Save_Anchor_Text", LayerID, origin_x, origin_y, text_x, text_y, Style.Size, Style.Direction, Style.Foreground,
         Style.Border, Style.Border_Style, Style.Fill, Style.Fill_Color, Style.Plot_Leader, Style.Leader_Style, text,
         Style.Halo, Style.Halo_Color, Style.Visible, Style.Horz_Align, Style.Vert_Align);
    auto* item = TZbBase::Create<TZbAnchorText>(Prime, Resolve_Layer(Prime, LayerID));
    // The text position becomes the first vertex and the origin the second, the reverse of the
    // parameter order. Save_Block_Text stores them the same way.
    item->AddVertex({text_x, text_y});
    item->AddVertex({origin_x, origin_y});
    item->SetSize(Style.Size);
    item->fAngle = Style.Direction;
    item->SetForeground(Style.Foreground);
    item->fBorder = Style.Border;
    item->fBorderLine = Style.Border_Style;
    item->fFill = Style.Fill;
    item->SetBackground(Style.Fill_Color);
    item->fPlotLeader = Style.Plot_Leader;
    item->fLeaderLine = Style.Leader_Style;
    item->fText = text;
    item->fHAlign = Style.Horz_Align;
    item->fVAlign = Style.Vert_Align;
    item->fHaloMode = Style.Halo;
    item->fHaloColor = Style.Halo_Color;
    item->Update(Prime->Header().VExag);
    Prime->AddItem(item);
    Rect = item->Bounds();
}

// The counterpart of Save_Anchor_Text for several lines of text. It takes no direction and no
// alignment.
void TZbObjectFactory::Save_Block_Text(TGPrime* Prime, std::int64_t LayerID, double origin_x, double origin_y,
                                       double text_x, double text_y, const std::vector<std::string>& text,
                                       Rectangle_Type& rect, const TBlock_Text_Style& Style)
{
    // One string for the recording, with a bar between the lines; the item keeps the lines apart.
    std::string joined;
    for (const std::string& l : text)
        joined += (joined.empty() ? "" : "|") + l;
    Note("Save_Block_Text", LayerID, origin_x, origin_y, text_x, text_y, Style.Size, Style.Foreground, Style.Border,
         Style.Border_Style, Style.Fill, Style.Fill_Color, Style.Plot_Leader, Style.Leader_Style, joined, Style.Halo,
         Style.Halo_Color, Style.Visible);
    auto* item = TZbBase::Create<TZbBlockText>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({text_x, text_y});
    item->AddVertex({origin_x, origin_y});
    item->SetSize(Style.Size);
    item->SetForeground(Style.Foreground);
    item->fBorder = Style.Border;
    item->fBorderLine = Style.Border_Style;
    item->fFill = Style.Fill;
    item->SetBackground(Style.Fill_Color);
    item->fPlotLeader = Style.Plot_Leader;
    item->fLeaderLine = Style.Leader_Style;
    item->fLines = text;
    item->fHaloMode = Style.Halo;
    item->fHaloColor = Style.Halo_Color;
    item->Update(Prime->Header().VExag);
    Prime->AddItem(item);
    rect = item->Bounds();
}

// v1 is the value at p1 and v2 the value at p2. Most of the rest is a plain copy of the style, so
// a new style field has to be added both to the record and to the copying below.
TZbScalebar* TZbObjectFactory::Save_Scalebar(TGPrime* Prime, std::int64_t LayerID, double p1_x, double p1_y,
                                             double p2_x, double p2_y, double v1, double v2,
                                             const TScalebar_Style& Style)
{
    Note("Save_Scalebar", LayerID, p1_x, p1_y, p2_x, p2_y, v1, v2, Style.Include_Elevations, Style.Elevation_Scaler,
         Style.Host_Diagonal, Style.Line_Style, Style.Label_Foreground, Style.Label_Opaque, Style.Label_Background,
         Style.Labels_Right, Style.Endpoint_Caption, Style.Char_Size, Style.Labels_Parallel, Style.Tick_Size,
         Style.Manual_Intervals, Style.Tick_Interval, Style.Label_Interval, Style.Title_Foreground, Style.Title_Opaque,
         Style.Title_Background, Style.Title_Char_Size, Style.Title_Parallel, Style.Title, Style.Plot_Labels,
         Style.Manual_Decimals, Style.Decimals, Style.Clip, Style.Tick_Style, Style.Opaque_Background, Style.Visible,
         Style.End_Style, Style.Font_Name);
    auto* item = TZbBase::Create<TZbScalebar>(Prime, Resolve_Layer(Prime, LayerID));
    item->AddVertex({p1_x, p1_y});
    item->AddVertex({p2_x, p2_y});
    item->fValue1 = v1;
    item->fValue2 = v2;
    item->fIncludeElevations = Style.Include_Elevations;
    item->fElevationScaler = Style.Elevation_Scaler;
    item->fHostDiagonal = Style.Host_Diagonal;
    item->fLineType = Style.Line_Style;
    item->fLabelFG = Style.Label_Foreground;
    item->fLabelOpaque = Style.Label_Opaque;
    item->fLabelBG = Style.Label_Background;
    item->fLabelsRight = Style.Labels_Right;
    item->fEndCaption = Style.Endpoint_Caption;
    item->fCharSize = Style.Char_Size;
    item->fLabelsParallel = Style.Labels_Parallel;
    item->fTickSize = Style.Tick_Size;
    item->fManualIntervals = Style.Manual_Intervals;
    item->fTickInterval = Style.Tick_Interval;
    item->fLabelInterval = Style.Label_Interval;
    item->fTitleFG = Style.Title_Foreground;
    item->fTitleOpaque = Style.Title_Opaque;
    item->fTitleBG = Style.Title_Background;
    item->fTitleCharSize = Style.Title_Char_Size;
    item->fTitleParallel = Style.Title_Parallel;
    item->fTitle = Style.Title;
    item->fPlotLabels = Style.Plot_Labels;
    item->fManualDecimals = Style.Manual_Decimals;
    item->fDecimals = Style.Decimals;
    item->fClipLabels = Style.Clip;
    item->fTickStyle = Style.Tick_Style;
    // The end style arrives as a plain number. Outside the range esBoth to esNone it falls back to
    // esBoth, before the cast could produce a value that is no enumerator.
    item->fEndTextStyle =
        Style.End_Style >= esBoth && Style.End_Style <= esNone ? static_cast<TEndStyle>(Style.End_Style) : esBoth;
    item->fOpaque_Background = Style.Opaque_Background;
    item->fAdjustEnd = false;
    // While the document has a drawing surface, the font of that surface is used and
    // Style.Font_Name is ignored. The recording nevertheless shows the name from the style.
    const TVNSurface* s = Prime->Drawing_Surface();
    item->fFontName = s ? s->Font.Name : Style.Font_Name;
    Prime->AddItem(item);
    return item;
}

// ================================================================== figures

void TZbObjectFactory::Save_Arc(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, double origin_x,
                                double origin_y, double radius, double min_azimuth, double max_azimuth,
                                double increment)
{
    // An arc is a polyline with a point at each increment of azimuth and one at the exact end.
    // From 0 to 100 by 30 the points lie at 0, 30, 60, 90 and 100.
    Note("Save_Arc", LayerID, LineStyle, origin_x, origin_y, radius, min_azimuth, max_azimuth, increment);
    // Points still waiting in the list would otherwise become the start of the arc. They are
    // dropped even if the arc itself is then refused.
    Prime->XyList.Clear();
    // Written as a negated comparison so that a NaN increment is refused along with zero and
    // negative ones.
    if (!(increment > 0) || !std::isfinite(increment) || !std::isfinite(min_azimuth) || !std::isfinite(max_azimuth))
        return;  // a step that never reaches the end
    // Counted steps: adding a small increment to a large azimuth must still end.
    const double span = max_azimuth - min_azimuth;
    // The small addition makes up for rounding in the division: 0.3 / 0.1 comes out just below 3
    // and would be cut to 2. When the maximum lies below the minimum there are 0 steps, and the
    // arc becomes a straight line between its two end points.
    const double steps = span >= 0 ? std::floor(span / increment + 1e-9) : 0;
    // Limits the number of points to about a million and keeps the cast to long below within
    // range. An overflowing span, which gives infinity, ends here too.
    if (steps > 1e6)
        return;
    for (long k = 0; k <= static_cast<long>(steps); ++k)
        Prime->XyList.Add(Along(origin_x, origin_y, min_azimuth + k * increment, radius));
    // The end is added whether or not a step has hit it. From 0 to 90 by 30 the last point
    // therefore stands twice, which guarantees that the arc ends exactly at max_azimuth.
    Prime->XyList.Add(Along(origin_x, origin_y, max_azimuth, radius));
    Save_Polyline(Prime, LayerID, LineStyle,
                  {.Caption_Font_Size = 1.0,
                   .Caption_Opaque = true,
                   .Caption_Spacing = 100.0,
                   .Appendage_Size = 1.0,
                   .Appendage_Spacing = 10.0,
                   .Symbol_Number = 14});
}

// Draws a straight line along one azimuth, from min_radius to max_radius as seen from the origin.
void TZbObjectFactory::Save_Bolt(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle, double origin_x,
                                 double origin_y, double angle, double min_radius, double max_radius)
{
    Note("Save_Bolt", LayerID, LineStyle, origin_x, origin_y, angle, min_radius, max_radius);
    const xy_type a = Along(origin_x, origin_y, angle, min_radius), b = Along(origin_x, origin_y, angle, max_radius);
    Save_Line(Prime, LayerID, LineStyle, a.X, a.Y, b.X, b.Y, true);
}

// Draws a sector of a ring as one filled polygon: along the outer arc with rising azimuth, then
// back along the inner arc, or through the origin if there is no inner radius. The arcs are drawn
// in steps of one degree.
void TZbObjectFactory::Save_Wedge(TGPrime* Prime, std::int64_t LayerID, double origin_x, double origin_y,
                                  double min_radius, double max_radius, double min_azimuth, double max_azimuth,
                                  const TPolyfill_Style& Style)
{
    Note("Save_Wedge", LayerID, origin_x, origin_y, min_radius, max_radius, min_azimuth, max_azimuth, Style.Fill,
         Style.Fill_Color, Style.Border, Style.Border_Style, Style.Pattern, Style.Pattern_Number, Style.Pattern_Style,
         Style.Pattern_Size, Style.Opacity);
    // The loops below count upwards on the outer arc and downwards on the inner one, so the
    // smaller azimuth has to come first. The recording keeps the order as given.
    if (min_azimuth > max_azimuth)
        std::swap(min_azimuth, max_azimuth);
    // A wedge without thickness or without angle encloses no area and is left out. The limits on
    // the span keep the one-degree loops finite. Prime->XyList has not been touched at this point,
    // so its points survive a refused wedge.
    if (std::fabs(max_radius - min_radius) <= 1e-7 || std::fabs(max_azimuth - min_azimuth) <= 1e-7 ||
        !std::isfinite(max_azimuth - min_azimuth) || max_azimuth - min_azimuth > 1e6)
        return;
    Prime->XyList.Clear();
    double a = min_azimuth;
    // From 10 to 12.5 this adds 10, 11 and 12, and the line after the loop adds 12.5. The test is
    // strict, so with a whole end such as 0 to 2 the end point is not added twice.
    do {
        Prime->XyList.Add(Along(origin_x, origin_y, a, max_radius));
        a += 1.0;
    } while (a < max_azimuth);
    Prime->XyList.Add(Along(origin_x, origin_y, max_azimuth, max_radius));
    // With a practically zero inner radius the inner arc would be many copies of one point, so the
    // origin stands for it and the shape is a slice of pie.
    if (min_radius < 1e-5)
        Prime->XyList.Add({origin_x, origin_y});
    else {
        // The inner arc runs backwards so that the outline does not cross itself. From 12.5 down
        // to 10 it takes 12.5, 11.5 and 10.5, then the exact 10 after the loop.
        double b = max_azimuth;
        do {
            Prime->XyList.Add(Along(origin_x, origin_y, b, min_radius));
            b -= 1.0;
        } while (b > min_azimuth);
        Prime->XyList.Add(Along(origin_x, origin_y, min_azimuth, min_radius));
    }
    Save_Polyfill(Prime, LayerID, Style);
}

// Draws a leader from the point along the bearing and puts the caption at its far end. Line and
// text share the colour of the font.
void TZbObjectFactory::Save_Callout(TGPrime* Prime, std::int64_t LayerID, double pt_x, double pt_y, double bearing,
                                    double offset, const std::string& Caption, const TCallout_Label_Style& Style)
{
    Note("Save_Callout", LayerID, pt_x, pt_y, bearing, offset, Style.Font.name, Style.Font.size, Style.Font.color,
         Style.Opaque, Style.Background, Caption, Style.Radial);
    // Changes the local copy; the recording above holds the bearing as the caller gave it. The
    // comparisons below count on a bearing within one full circle.
    Normalize_Azimuth(bearing);
    const xy_type E = Along(pt_x, pt_y, bearing, offset);
    Save_Line(Prime, LayerID, LType{psSolid, 1, Style.Font.color, 0}, pt_x, pt_y, E.X, E.Y, true);
    double direction;
    int ha, va;
    // Radial captions run in line with the leader. Beyond 180 the text is turned by half a circle
    // and fastened at its other end, so that it is not upside down: a bearing of 200 gives
    // direction 20 with horizontal alignment 2.
    if (Style.Radial) {
        va = 1;
        if (bearing <= 180) {
            direction = bearing;
            ha = 0;
        } else {
            direction = bearing - 180;
            ha = 2;
        }
    } else {
        // Captions that are not radial stay at direction 90, and the sector of the bearing selects
        // how they are fastened. The horizontal code is 1 at 0, 180 and 360, 0 from 1 to 179 and 2
        // from 181 to 359. The vertical code is 2 up to 30 and from 331 on, 0 from 151 to 210 and
        // 1 in between.
        direction = 90.0;
        // Whole degrees give the exact tests for 0 and 180 a chance to match. A bearing of 359.7
        // rounds to 360, which is why that value is tested together with 0.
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
    Save_Txt(Prime, LayerID, E.X, E.Y, Caption,
             {.Direction = direction,
              .Size = Style.Font.size,
              .Horz_Align = ha,
              .Vert_Align = va,
              .Foreground = Style.Font.color,
              .Opaque = Style.Opaque,
              .Background = Style.Background});
}

// Draws the map symbol for a tilted plane, in one of three forms depending on the dip: nearly
// horizontal, inclined or nearly vertical. The sign of the dip is ignored; the side of the tick
// follows from the strike alone.
void TZbObjectFactory::Save_Strike_And_Dip_Symbol(TGPrime* Prime, std::int64_t LayerID, const LType& LineStyle,
                                                  double x, double y, double strike, double dip, double symbol_size,
                                                  bool include_label, double label_size)
{
    Note("Save_Strike_And_Dip_Symbol", LayerID, LineStyle, x, y, strike, dip, symbol_size, include_label, label_size);
    const double d = std::fabs(dip), s = symbol_size;
    // Nearly horizontal: there is no meaningful strike, so a circle of diameter symbol_size with
    // an upright cross is drawn and no label is added.
    if (d < 0.1) {
        Save_Circle(Prime, LayerID, x, y, s / 2, {.Border = true, .Border_Style = LineStyle});
        Save_Line(Prime, LayerID, LineStyle, x - s / 2, y, x + s / 2, y, true);
        Save_Line(Prime, LayerID, LineStyle, x, y - s / 2, x, y + s / 2, true);
        return;
    }
    const xy_type a = Along(x, y, strike - 180, s), b = Along(x, y, strike, s);
    Save_Line(Prime, LayerID, LineStyle, a.X, a.Y, b.X, b.Y, true);
    const xy_type t = Along(x, y, strike + 90, 0.33 * s);
    Save_Line(Prime, LayerID, LineStyle, x, y, t.X, t.Y, true);
    // Nearly vertical: a second tick on the opposite side turns the symbol into a cross, and the
    // dip is not written beside it.
    if (d > 89.9) {
        const xy_type t2 = Along(x, y, strike - 90, 0.33 * s);
        Save_Line(Prime, LayerID, LineStyle, x, y, t2.X, t2.Y, true);
    }
    if (include_label && d < 89.9) {
        // The label lies beyond the end of the tick, with a gap that grows with the text. For a
        // symbol size of 10 and a label size of 4 it stands at 4 + 1 = 5 from the point, while the
        // tick ends at 3.3.
        const xy_type p = Along(x, y, strike + 90, 0.4 * s + 0.25 * label_size);
        // One decimal below 1 keeps a small dip from being written as 0 or 1: 0.5 stays 0.5, while
        // 45.3 becomes 45.
        Save_Txt(Prime, LayerID, p.X, p.Y, Float_To_Text(d, d < 1.0 ? 1 : 0),
                 {.Size = label_size, .Horz_Align = strike + 90 < 180 ? 0 : 2, .Vert_Align = 1});
    }
}

// Draws three lines for each triangle. An edge shared by two triangles is drawn twice, so two
// neighbouring triangles give six line items, not five.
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

// Draws a logarithmic scale as separate lines and texts: the axis, a tick with a label at each
// power of ten, and smaller ticks at 2 to 9 times each power. Equal values at both ends are
// allowed; values that are not positive or not finite draw nothing.
void TZbObjectFactory::Save_Logarithmic_Scalebar(TGPrime* Prime, std::int64_t LayerID, double X1, double Y1, double X2,
                                                 double Y2, double Value_1, double Value_2,
                                                 const TLog_Scalebar_Style& Style)
{
    Note("Save_Logarithmic_Scalebar", LayerID, X1, Y1, X2, Y2, Value_1, Value_2, Style.Line_Style,
         Style.Label_Foreground, Style.Label_Opaque, Style.Label_Background, Style.Labels_Right, Style.Char_Size,
         Style.Labels_Parallel, Style.Plot_Minor_Labels, Style.Tick_Style);
    bool labels_right = Style.Labels_Right;
    // The rest assumes rising values. Reversing the axis also exchanges its left and right, so the
    // label side is flipped to keep the labels on the same side of the drawn line.
    if (Value_1 > Value_2) {
        std::swap(X1, X2);
        std::swap(Y1, Y2);
        std::swap(Value_1, Value_2);
        labels_right = !labels_right;
    }
    // A logarithm needs a positive value. After the exchange Value_1 is the smaller one, so
    // testing it covers both; NaN fails one of the two tests.
    if (!(Value_1 > 0) || !std::isfinite(Value_2))
        return;
    const double L0 = std::log10(Value_1);
    const double range = std::log10(Value_2) - L0;
    const double length = Distance_2D(X1, Y1, X2, Y2);
    const double A = Azimuth_Between(X1, Y1, X2, Y2);
    // T is the azimuth at right angles to the axis, pointing to the side of the labels. Ticks and
    // label positions are measured along it.
    double T = labels_right ? A + 90 : A - 90;
    Normalize_Azimuth(T);
    Save_Line(Prime, LayerID, Style.Line_Style, X1, Y1, X2, Y2, true);
    // Collects the rectangles of the labels already written, so that a later label which would
    // overlap one of them can be left out.
    Mask_Object_Type mask;
    const TVNSurface* surface = Prime->Drawing_Surface();
    const std::string font = surface ? surface->Font.Name : Application_Font_Name();
    // Draws one tick at value u, with h as the tick size and also the text height, and the label
    // if one is wanted and there is room for it.
    auto tick = [&](double u, double h, bool label, int decimals) {
        // Places the value in proportion to its logarithm. On a scale from 1 to 1000 that is 30
        // long, 10 lies at 1 / 3 * 30 = 10 from the start. With equal end values there is no range
        // to divide by, and the tick goes to the start.
        const double at = range > 0 ? (std::log10(u) - L0) / range * length : 0;
        xy_type P = Along(X1, Y1, A, at);
        xy_type Q;
        // Style 1 draws half a tick away from the label side and style 2 half a tick towards it.
        // Any other value draws the full length h across the axis, half on each side, by first
        // moving P back.
        if (Style.Tick_Style == 1)
            Q = Along(P.X, P.Y, T - 180, 0.5 * h);
        else if (Style.Tick_Style == 2)
            Q = Along(P.X, P.Y, T, 0.5 * h);
        else {
            P = Along(P.X, P.Y, T - 180, 0.5 * h);
            Q = Along(P.X, P.Y, T, h);
        }
        Save_Line(Prime, LayerID, Style.Line_Style, P.X, P.Y, Q.X, Q.Y, true);
        if (!label)
            return;
        const xy_type Qp = Along(Q.X, Q.Y, T, 0.25 * h);
        const std::string text = Float_To_Text(u, decimals);
        double dir;
        int ha, va;
        // A label parallel to the axis runs along A, or along A - 180 when it would otherwise be
        // upside down. The turn also exchanges above and below, so the vertical code changes with
        // it: with labels on the right, A = 90 gives direction 90 and code 0, and A = 270 gives
        // direction 90 and code 2.
        if (Style.Labels_Parallel) {
            ha = 1;
            const bool low = A < 180;
            dir = low ? A : A - 180;
            va = labels_right ? (low ? 0 : 2) : (low ? 2 : 0);
        } else {
            // Across the axis the label runs along T. For T = 270 it is turned to direction 90 and
            // fastened at its other end, with horizontal code 2 instead of 0.
            va = 1;
            dir = T < 180 ? T : T - 180;
            ha = T < 180 ? 0 : 2;
        }
        const Rectangle_Type r = Text_Bounding_Rectangle(h, font, 90, ha, va, text, Qp, 1.0);
        // The tick has already been drawn, so a crowded scale loses labels but no ticks. The
        // rectangle of a dropped label is not added and blocks nothing.
        if (mask.Overlap(r))
            return;
        mask.Add(r);
        Save_Txt(Prime, LayerID, Qp.X, Qp.Y, text,
                 {.Direction = dir,
                  .Size = h,
                  .Horz_Align = ha,
                  .Vert_Align = va,
                  .Foreground = Style.Label_Foreground,
                  .Opaque = Style.Label_Opaque,
                  .Background = Style.Label_Background});
    };
    // One extra decade on each side guards against the rounding of the logarithms and brings in
    // the decade below the start. For a scale from 5 to 2000 the range is 0 to 4: the decade of 1
    // is needed for the small ticks at 5 to 9, and the tests in the loops drop whatever lies
    // outside.
    const int k0 = static_cast<int>(Round_Half_Even(std::log10(Value_1))) - 1;
    const int k1 = static_cast<int>(Round_Half_Even(std::log10(Value_2))) + 1;
    for (int k = k0; k <= k1; ++k) {
        const double v = std::pow(10.0, k);
        // The slight tolerance keeps a power of ten that coincides with an end of the scale from
        // being lost to rounding. The label gets as many decimals as the power needs: k = -2
        // writes 0.01 and k = 3 writes 1000.
        if (Value_1 <= v * (1 + 1e-12) && v <= Value_2 * (1 + 1e-12))
            tick(v, Style.Char_Size, true, k <= 0 ? -k : 0);
    }
    // The small ticks come in a second pass so that the powers of ten have all claimed their label
    // space first. In a single pass the label of 9 could push out that of 10.
    for (int k = k0; k <= k1; ++k) {
        const double v = std::pow(10.0, k);
        for (int i = 2; i <= 9; ++i) {
            const double w = i * v;
            if (Value_1 <= w && w <= Value_2)
                tick(w, 0.5 * Style.Char_Size, Style.Plot_Minor_Labels, k <= 0 ? -k : 0);
        }
    }
}
