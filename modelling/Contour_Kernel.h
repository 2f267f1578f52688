#pragma once
// The contour kernel that both grid-map renderers and the benchmark share: the tolerances of a
// grid's spacing, the segments each level cuts through the triangles of the mesh, and the
// chaining of one level's segments into polylines (border chains, fault chains, open chains,
// closed rings). The tracer follows a line only while the next segment starts where the last
// one ended; where a level passes within the point tolerance of a node its tiny segments are
// dropped, and a border chain may start in the middle of a line. The pieces whose ends meet are
// therefore joined afterwards, so that a contour comes out as one polyline from border to border
// (or to a fault) or as one ring. Levels are chained on the thread pool; the result never
// depends on the number of workers.

#include "core/TypeDefs.h"

#include <cstddef>
#include <functional>
#include <vector>

struct TContour_Point {
    double X, Y;
};

// One contour segment.
struct TSeg_Type {
    double x1, y1, x2, y2;
};

struct TContour_Tolerances {
    double tb = 0;  // an end this close to the mesh box is on the border
    double tp = 0;  // points this close in both coordinates are one point
    double tj = 0;  // faulted: ends closer than this (planar) join
    double tf = 0;  // faulted: ends within tf + tp of a fault touch it
    double d8 = 0;  // faulted: clearance from faults with faults off
    double Lf = 0;  // faulted: shortest contour kept when it touches a fault
};
TContour_Tolerances Contour_Tolerances(double X_Spacing, double Y_Spacing);

// The segments of every level (indexed like Levels; NaN levels get none), in triangle order.
// Faulted selects the faulted segment rules; Faults_On the edge-point rule at faults (else the
// clearance test against Faults when there are any).
std::vector<std::vector<TSeg_Type>> Contour_Segments(const triangle_item_type* Triangles, std::size_t Count,
                                                     const std::vector<double>& Levels, bool Faulted, bool Faults_On,
                                                     const std::vector<XY_Line_Type>& Faults,
                                                     const TContour_Tolerances& Tol);

// The same for a mesh handed out in parts, in list order: Part(k, scratch) gives the triangles
// of part k (in scratch, or elsewhere) as a pointer and a count.
struct TTriangle_Span {
    const triangle_item_type* First;
    std::size_t Count;
};
using TMesh_Part = std::function<TTriangle_Span(int k, std::vector<triangle_item_type>& scratch)>;
std::vector<std::vector<TSeg_Type>> Contour_Segments(int Parts, const TMesh_Part& Part,
                                                     const std::vector<double>& Levels, bool Faulted, bool Faults_On,
                                                     const std::vector<XY_Line_Type>& Faults,
                                                     const TContour_Tolerances& Tol);

// One traced polyline: its points, whether it is written as open, and whether it is judged by
// the fault minimum length.
struct TTraced {
    std::vector<TContour_Point> Points;
    bool Open = true;
    bool Fault_Length = false;
};

// The box of the mesh, whose sides are the map border.
struct TContour_Box {
    double x0, x1, y0, y1;
};

// The polylines of every level, in level order; each level's segment list is used up.
std::vector<std::vector<TTraced>> Chain_Unfaulted_Levels(std::vector<std::vector<TSeg_Type>>& Segments,
                                                         const TContour_Tolerances& Tol, const TContour_Box& Box);
// Faults_On: contours end at the faults; Open_Fault_Rule: a lone segment touching a fault
// starts an open chain.
std::vector<std::vector<TTraced>> Chain_Faulted_Levels(std::vector<std::vector<TSeg_Type>>& Segments,
                                                       const TContour_Tolerances& Tol, const TContour_Box& Box,
                                                       const std::vector<XY_Line_Type>& Faults, bool Faults_On,
                                                       bool Open_Fault_Rule);

// The unfaulted tolerance within which the free ends of two traced pieces are the same point:
// each tiny segment dropped around a node leaves a gap of up to tp in each coordinate, and a
// node has at most eight triangles around it.
inline double Unfaulted_Join_Tolerance(const TContour_Tolerances& Tol) { return Tol.tp * 8; }
