#pragma once
// What the gridding driver does to the control points before gridding and to the grid after
// it: densification by triangle centroids, the signed logarithmic transform and its inverse,
// the high-fidelity filter that makes the grid honour the data at their nodes, the
// maximum-distance filter and the polygon filter. Points are the X3, Y3, Z3 channels of a
// point set; the lattice of densification is the driver's grid block. Main thread only.

#include "core/TypeDefs.h"

#include <optional>
#include <string>
#include <vector>

class TVN_Grid;
struct TParticles;

// ---- control points
// passes rounds of: one new point (id -1) at the centroid of every Delaunay triangle whose XY
// area is at least X_Spacing x Y_Spacing; later rounds see the earlier points. With Save_File
// non-empty, every point is then written as "x<TAB>y<TAB>z" (six decimals, '.', CR LF), the file
// replaced. False (after an error line) when the points cannot be triangulated.
bool Densify_Particles(TParticles& Particles, const blok_type& Blok, int Passes, const std::string& Save_File);
// sign(z) ln(1 + |z|) for every Z3, nulls kept; the channel's range recomputed.
void Log_Transform_Particles(TParticles& Particles);

// ---- the grid
// sign(g) (e^|g| - 1) for every node, nulls kept.
void Convert_Grid_From_Logs(TVN_Grid& Grid);
// Up to 20 passes that spread the residuals at the data nodes over the grid by inverse squared
// node distance (optionally clipped to the data range); every node holding points ends at
// their mean exactly.
void High_Fidelity_Filter(TVN_Grid& Grid, const TParticles& Particles, bool Clip_Lows, bool Clip_Highs);
// Every node (null or not) with no point within Cutoff in plan becomes Replacement.
void Max_Distance_Filter(TVN_Grid& Grid, const TParticles& Particles, double Cutoff, double Replacement);

// Where the clipping polygons come from.
enum TPolygon_Source {
    psConvex_Hull = 0,   // hull of the control points, edges moved out by Hull_Offset
    psPolygon_Table = 1, // the project polygon table Table
    psDatasheet = 2,     // X, Y of columns 2 and 3 of the datasheet file File
    psDiagram = 3        // every visible filled polygon of the 2D diagram file Diagram
};

struct TPolygon_Filter_Options {
    int Source = psConvex_Hull;
    std::string Table;
    std::string File;
    std::string Diagram;
    bool Ignore_Exterior = false;  // true: blank outside every polygon; false: blank inside
    double Hull_Offset = 0;
    double Replacement = 0;
};
// The options of section MOD (and TABLES POLYGON_TABLE).
TPolygon_Filter_Options Read_Polygon_Filter_Options();

// The non-null nodes inside (or outside) the polygons become the replacement value. False,
// after the error line of the source, when no usable polygon results; the grid is then as it
// was.
bool Polygon_Filter(TVN_Grid& Grid, const TParticles& Particles, const TPolygon_Filter_Options& Options);

// ---- polygon sources (the polygon streams of datasheet/LoadPoly.h and the diagram polygons of
// modelling/Diagram_Conversions.h, as vertex arrays)
// The vertices of a datasheet file's columns 2 and 3 in the project's output XY units, read as a
// polygon stream; false (after "Unable to load particles from <name>") when the file yields no
// point.
bool Load_Vndat_Polygon(const std::string& File_Name, TXYArray& Points);
// The vertex arrays of a diagram file's polygons; none when the file cannot be loaded.
std::optional<std::vector<TXYArray>> Diagram_Polygon_Vertices(const std::string& File_Name);
