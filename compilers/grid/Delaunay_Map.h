#pragma once
// Maps and faults straight from the Delaunay triangulation of XYZ points, without a grid.
//
// TDelaunay_Map_Compiler (command 807) reads its points by TRICON DATA_SOURCE (1 a delimited
// text file: ASCII_X/Y/Z_COLUMN, ASCII_FILE, ASCII_DELIMITER; 2 a workbook: the TRICON EXCEL_*
// keys; otherwise the datasheet's MAP X/Y/Z_COLUMN), writes their value range to TRICON VMIN and
// VMAX, optionally widens them by interpolated edge points (EZMAP INTERPOLATE_EDGE_POINTS) and
// declusters them on the project lattice (DECLUSTER_XYZ ACTIVE), sets the contour intervals of
// that range and draws, in this layer order, the colour bands ("Map.Color Filled Contours"),
// the triangle network ("Map.Triangle Network", EZMAP INCLUDE_NETWORK, NETWORK_STYLE) and the
// contour lines ("Map.Contours") under the MODPLOT options. With MODPLOT SMOOTH the triangles are
// subdivided MODPLOT SMOOTHING_PASSES times, at most 5. Fewer than four points, no Z column or
// nothing switched on to draw stop it with false after a line that says why; a cancelled
// interval dialog stops it after TRICON VMIN and VMAX were written.
//
// TXyzToFault (command 849) triangulates the points of GRIDMAP DATA_SOURCE (0 the datasheet's
// MAP columns, 2 a workbook, otherwise a text file with the GRIDMAP ASCII_* keys), with edge
// points when EZMAP INTERPOLATE_EDGE_POINTS is on, into one new 3D fault of the project's
// fault collection, named and styled by the settings section SCRATCH, its triangles in
// triangulation order. Fewer than four points add no fault.
//
// Main thread only; both poll the program-wide abort flag after reading the points.

#include "core/TypeDefs.h"

#include <string>

class TCommand_Registry;
class TFaults;
class TGPrime;
class TSuperGrid;

class TDelaunay_Map_Compiler {
public:
    // Loads the grid-map record for command 807 and reads the MAP and EZMAP keys.
    explicit TDelaunay_Map_Compiler(TSuperGrid* Datasheet);
    bool Process();

    TSuperGrid* SuperGrid = nullptr;
    TGPrime* Zb2D = nullptr;
    std::string Layer_Name = "Map";
    int X_Column = 0, Y_Column = 0, Z_Column = 0;
    bool Estimate_Edge_Points = false;
    bool Include_Triangle_Network = false;
    LType Network_Ltype{};
};

class TXyzToFault {
public:
    explicit TXyzToFault(TFaults& Faults) : faults_(Faults) {}
    bool Process(TSuperGrid* Datasheet);

private:
    TFaults& faults_;
};

// The rows of 807 (a map output, finished after a true result) and 849 (the new fault shown
// after the run by GENERAL CREATE_2D / CREATE_3D).
void Add_Delaunay_Rows(TCommand_Registry& Registry);
