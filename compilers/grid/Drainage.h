#pragma once
// Drainage networks of a surface grid (section FLOW). TDrainage lets every node drain to one
// of its lowest eight neighbours (ties drawn, edge neighbours weighted 1 and diagonal ones
// 1/sqrt 2, from the program-wide generator: Seed_Random_Generator makes a run repeatable),
// counts the nodes draining through each node (its discharge, itself included; walks start at
// interior nodes only) and traces stream segments along the flow paths. Segments join two
// interior nodes, are kept once per pair of ends in the order they were first walked, and are
// filtered by slope, stratigraphic unit and discharge under the FLOW options.
//
// Process(Op_Type): 0 one line per segment on Zb2D (command 290), 1 one tube per segment in
// the "Drainage" group of Zb3D (291), 2 one row per segment on Ledger (262), 3 the discharge
// grid (discharge x cell area at interior nodes, border nodes missing) saved as FLOW
// OUTPUT_GRID (818). False only when a grid does not load, the unit is not in its type table
// or the discharge grid is not saved. Main thread only; the abort request is not polled.

#include "core/TypeDefs.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class TCommand_Registry;
class TGPrime;
class TSuperGrid;
class Zb3D_Object;

struct TMulti {
    double Elevation = 0;
    int Next_X = -1, Next_Y = -1;
    int Discharge = 0;
    bool Strat_OK = false;
};

// Both ends of a segment in one order, whichever way it was walked.
struct TStream_Key {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    static TStream_Key Create(int StartX, int StartY, int EndX, int EndY);
    std::int32_t Get_Hash_Code() const;
    bool Equals(const TStream_Key& Other) const;
    bool operator==(const TStream_Key& Other) const { return Equals(Other); }
};

struct TStream_Key_Hash {
    std::size_t operator()(const TStream_Key& k) const { return static_cast<std::uint32_t>(k.Get_Hash_Code()); }
};

// The first end is the upstream node of the walk that made the segment.
struct TSegment {
    int X1 = 0, Y1 = 0;
    double Z1 = 0;
    int X2 = 0, Y2 = 0;
    double Z2 = 0;
    int Discharge = 0;
};

class TDrainage {
public:
    // Reads the FLOW options (and STRAT_TYPE TABLE).
    TDrainage();
    bool Process(int Op_Type);

    // The steps of Process, for callers that look at the node array between them.
    bool Load_Surface_Grid();
    void Calculate_Flow_Directions();
    void Calculate_Flow_Accumulation();
    void Create_Net();

    double Node_X(int Column) const { return Grid_X_Min + Column * Grid_X_Spacing; }
    double Node_Y(int Row) const { return Grid_Y_Min + Row * Grid_Y_Spacing; }
    const TMulti& Node(int Column, int Row) const { return Grid[Column][Row]; }
    // The segments in the order they were added.
    const std::vector<TSegment>& Segments() const { return Segment_List; }

    // ---- options
    std::string Surface_Grid_Name, Discharge_Grid_Name, Strat_Grid_Name, Strat_Unit;
    bool Strat_Filter = false, LayerType = false;
    int Interval = 0;
    bool Discharge_Filter = false;
    double Discharge_Cutoff = 0;
    bool Isolate_Watershed = false, Autoshed = false;
    double Watershed_X_Double = 0, Watershed_Y_Double = 0;
    bool Gradient_Filter = false;
    double Min_Gradient = 0, Max_Gradient = 0;
    bool Negative_Gradients = false;
    bool Cold_To_Hot = false;
    TColor Line_Color = 0;
    int Line_Type = 0, Line_Min_Width = 0, Line_Max_Width = 0, Line_Width = 0;
    bool Tube_Continuous = false;
    TColor Tube_Color = 0;
    int Tube_Radius_Type = 0;
    double Tube_Min_Radius = 0, Tube_Max_Radius = 0, Tube_Radius = 0;

    // ---- state
    std::vector<std::vector<TMulti>> Grid;
    int X_Nodes = 0, Y_Nodes = 0;
    double Grid_X_Min = 0, Grid_Y_Min = 0, Grid_X_Spacing = 0, Grid_Y_Spacing = 0;
    double Cell_Area = 0;
    int Watershed_X = 0, Watershed_Y = 0;
    int Min_Discharge = 0, Max_Discharge = 0, Discharge_Range = 0;

    // ---- outputs, set by the caller, not owned
    TGPrime* Zb2D = nullptr;
    Zb3D_Object* Zb3D = nullptr;
    TSuperGrid* Ledger = nullptr;

private:
    bool Interior(int c, int r) const { return c >= 1 && r >= 1 && c <= X_Nodes - 2 && r <= Y_Nodes - 2; }
    bool Load_Strat_Filter();
    void Trace_Stream(int c, int r, int& Count);
    bool Make_Map();
    bool Make_3D();
    bool Make_Table();
    bool Save_Discharge_Grid();

    std::unordered_map<TStream_Key, std::size_t, TStream_Key_Hash> Stream_Segments;
    std::vector<TSegment> Segment_List;
};

// The rows of 290 (map), 291 (scene) and 262 (ledger); 818 is a grid tool: Drainage_Grid_Tool.
void Add_Drainage_Rows(TCommand_Registry& Registry);
bool Drainage_Grid_Tool();
