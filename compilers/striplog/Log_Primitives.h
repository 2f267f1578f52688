#pragma once
// The drawing primitives of the strip-log track renderers. They work in (depth, offset)
// coordinates of the engine's current borehole, place points through its page geometry, clip
// to its snip and profile windows, and write items into the current log's layer of the target
// document through the object factory. Page heights are divided by the engine's Exaggeration
// so that a vertically stretched diagram keeps them right.
//
// Outline and polyline points gather in the document's vertex list (XyList); the factory's
// polyline and polygon calls empty it. Texts are measured in the document surface's font
// ("Arial" without a surface). Main thread only.

#include "compilers/common/L2_Vars.h"
#include "boreholes/Worm.h"
#include "core/TypeDefs.h"

#include <cstdint>
#include <string>

class TBorePlot2D;
class TGPrime;

// ---- what every renderer takes from the target document ----
// The name of the font the document's surface measures and draws texts in.
std::string Diagram_Font_Name(const TBorePlot2D& Plot);
// The diagram's scale factor: the vertical exaggeration of the document's surface (the engine's
// Exaggeration without a surface).
double Diagram_Scale(const TBorePlot2D& Plot);
// The map point of the current path at a depth; above the origin (depth < 0) on the straight
// continuation of the first path step.
TWormRec Log_Map_Point(const TBorePlot2D& Plot, double depth);
// The page elevation at a depth of the current path (extended above the origin likewise).
double Log_Elevation(const TBorePlot2D& Plot, double depth);
// A polyline from the vertex list with the line type and nothing else: no caption, no
// smoothing, no appendage, visible.
void Save_Plain_Polyline(const TBorePlot2D& Plot, const LType& Line_Type);
// The range of depths from top to the total depth that lies inside the snip window: with
// snipping on, starting at the depth of the snip top when the path rises above it, ending at
// the depth of the snip base when the path reaches below it.
void Snipped_Path_Range(const TBorePlot2D& Plot, double top, double& d1, double& d2);

// ---- the primitives ----
// One text along the path; nothing outside the snip window or when the point is clipped.
// Horizontal and vertical positions are the factory's (1 centred); with rotate set the reading
// direction turns by (90 - font angle). A direction past 180 is turned by 180 with the sides of
// the horizontal position swapped, so that texts never read upside down.
void Plot_Log_Text(const TBorePlot2D& Plot, double depth, double offset, const std::string& text, const Font2d& font,
                   std::int32_t horizontal_position, std::int32_t vertical_position, bool rotate);
// Appends the page point to the vertex list when the depth is inside the snip window and the
// point is not clipped.
void Add_Log_Vertex(const TBorePlot2D& Plot, double depth, double offset);
// One line; dropped when either page y is outside the snip window.
void Plot_Log_Line(const TBorePlot2D& Plot, double depth1, double offset1, double depth2, double offset2,
                   const LType& Line_Type);
// Fills the vertex list with the closed outline of the interval, following the path with about
// one vertex per path step on each side; empty when the interval lies wholly above or below the
// snip window.
void Build_Interval_Outline(const TBorePlot2D& Plot, double depth1, double depth2, double offset1, double offset2);
// One polyline along the path at the offset.
void Plot_Path_Line(const TBorePlot2D& Plot, double depth1, double depth2, double offset, const LType& Line_Type);
// Lines along the path from the top depth to the total depth, at start, start + spacing, ...
// up to end; nothing for a spacing of 0 or less.
void Plot_Vertical_Grid(const TBorePlot2D& Plot, double top, double start, double end, double spacing,
                        const LType& Line_Type);
// One line across the log; only when both ends are visible.
void Plot_Cross_Line(const TBorePlot2D& Plot, double depth, double offset1, double offset2, const LType& Line_Type);
// Cross lines at the multiples of the spacing from above the depth offset down to the greatest
// depth, where the path point lies in the snip window; nothing for a spacing of 0 or less.
void Plot_Depth_Grid(const TBorePlot2D& Plot, const LType& Line_Type, double depth_offset, double greatest,
                     double spacing, double offset1, double offset2);
// A data track's grid: cross lines at the major depth spacing, Intervals lines along the path.
// A grid of no intervals (GRID_INTERVALS 0) draws nothing and writes a warning.
void Plot_Track_Grid(const TBorePlot2D& Plot, const TColumn& Col, const TGrid& Grid, const std::string& Table_Name);
// Perimeter and title of an active column; the extra text goes in parentheses after the title,
// or below it where the title turns across the log.
void Plot_Column_Frame(const TBorePlot2D& Plot, const TColumn& Col, const std::string& Extra,
                       const std::string& Table_Name);
// "low to high" of a scale (right to left: "high to low"); logarithmic scales show the powers
// of ten.
std::string Range_Text(const TStats& Stats, bool Logarithmic, bool Left_To_Right, std::int32_t Decimals);
// The 1-based position of the last blank, comma, hyphen, full stop, colon or semicolon; 0 when
// there is none or the text has fewer than 2 characters.
std::int32_t Last_Break_Position(const std::string& s);
// Writes the text into the interval, word-wrapped to the column (upright text), with the
// optional border and background fill; answers the depth just below the last line.
// Placement: 0 top, 1 centred, any other the top without the border allowance.
double Plot_Interval_Text(const TBorePlot2D& Plot, double top, double bottom, double left, double width,
                          const Font2d& font, const std::string& text, bool border, std::int32_t placement, bool fill,
                          TColor fill_colour);
// One tadpole: its head across the column by the dip (0 at the left edge, 90 at the right), a
// tail of three radii in the azimuth.
void Plot_Tadpole(const TBorePlot2D& Plot, double left, double width, double depth, double azimuth, double dip,
                  double radius, const LType& Tail_Ltype, TColor fill_colour, const LType& Border_Ltype);

// The white of "no background".
inline constexpr TColor Log_White = 0xFFFFFF;
