#pragma once
// The data correlation panels of a log section: between each pair of neighbouring logs a panel
// grid of one downhole track (I-, P- or T-data) spans the gap and the elevation range, 101 x 101
// nodes (one column or row for an extent of 0), every node null (-1e27) at first. Each log's
// values go into its edge column (west: the first, east: the last); the inner columns take the
// inverse-distance-squared blend of the two edge values of their row, or one edge's value on
// that edge's half when only one is there. Then, in a section that is not hung, the snip range
// and the truncation grids blank nodes and the faults cut the panel; the panel is rendered as
// colour bands and contours on the layer "<track>.Contours", every panel on the track's one
// value range.
//
// Settings: IDATA_0 / PDATA_0 / TDATA_0 TRACK, the TDATA_0 value filter, LOG_SECTION
// UPPER_SURFACE_FILTER / LOWER_SURFACE_FILTER / INPUT_GRID_A / INPUT_GRID_B, LEGEND VMIN / VMAX
// (written), and the MODPLOT keys of the rendering.
//
// Edges: a log without data of the track leaves its edge column null; a hung section skips the
// surface truncation with a warning and shifts each log's values by its hang offset. A panel
// column whose map position lies outside a truncation grid (or over its null) is left
// untruncated. Main thread only.

#include "compilers/sections/Section_Compiler.h"
#include "database/DbDataDefs.h"

#include <cstdint>
#include <map>
#include <memory>

class TDataSet;
class TVN_Grid;
struct TParticles;

// The panel grid from X0 to X0 + Width and Z_Low to Z_High, spacings 1/100 of each extent.
std::unique_ptr<TVN_Grid> New_Panel_Grid(double X0, double Width, double Z_Low, double Z_High);
// One log's values into the first (West) or last column. Intervals (Points false) write every
// row whose half-spacing band meets [Z2 + Offset, Z1 + Offset], later intervals over earlier
// ones; points fill the rows between the lowest and highest point with the nearest point's
// value (the first of equally near ones). No-data values are ignored.
void Fill_Edge_Column(TVN_Grid& Panel, bool West, const TParticles& Data, bool Points, double Offset);
// Inner column i of n: (L/i^2 + R/(n-1-i)^2) / (1/i^2 + 1/(n-1-i)^2) with both edges, L for
// i < n div 2 or R for i > n div 2 with one, else null.
void Interpolate_Panel_Nodes(TVN_Grid& Panel);
// Nodes above Top or below Base become null.
void Snip_Panel_Grid(TVN_Grid& Panel, double Top, double Base);
// Column i of n lies i / (n - 1) of the way from the west collar to the east one; its nodes
// above (upper) or below (lower) the surface's node there become null. A column beyond the
// surface, or over its null, is left as it is.
void Truncate_Above_Surface(TVN_Grid& Panel, const TVN_Grid& Surface, double West_X, double West_Y, double East_X,
                            double East_Y);
void Truncate_Below_Surface(TVN_Grid& Panel, const TVN_Grid& Surface, double West_X, double West_Y, double East_X,
                            double East_Y);

// The panel as colour bands and contours on the layer "<Track>.Contours" of the compiler's
// diagram, on the compiler's value range (g_min .. g_max).
void Render_Track_Panel(TSection_Compiler& C, TVN_Grid& Panel, const std::string& Track, const char* Caller);

// One borehole's data of the track; false when the extraction fails.
bool Track_Data_Of_Borehole(TDataTrackType Kind, const std::string& Borehole, int Track, bool Value_Filter,
                            TParticles& Data);

// The panels of the log section's boreholes (Boreholes: the log section's dataset, read for
// a hung section) into the compiler's diagram. Offsets: BhId to the hang shift. False, with no
// panel drawn, when the data cannot be read, the picks or the contour intervals fail, or a
// truncation grid cannot be loaded.
bool Correlate_Track_Data(TSection_Compiler& C, TSection_Correlation Correlation, bool Hung,
                          const std::map<std::int32_t, double>& Offsets, TDataSet& Boreholes, bool Snip,
                          double Snip_Top, double Snip_Base);
