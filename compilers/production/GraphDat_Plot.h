#pragma once
// One time graph of one production series: a frame 1000 units wide and "ASPECT_RATIO" * 1000
// high at the record's origin, month labels and the time-axis title (only on the graph at the
// bottom of a stack, Y_Origin 0), value axes and titles, and the data as an area fill, monthly
// bars, a line and symbols. It is drawn into a chart document of its own and then merged into
// the caller's diagram by layer name, so several graphs stack in one diagram. Options shared by
// all series graphs come from section PRODUCTION (X_AXIS_*, LABELING_INTERVAL, X_DIVIDERS*,
// X_TITLE*, ASPECT_RATIO). A zero date, value or logarithmic span draws nothing.

#include "compilers/production/Production_GraphDat.h"

#include <memory>
#include <string>
#include <vector>

class Zb2D_Object;

// One month of a series: its date (day 15) and its value.
struct TDate_Value {
    double Date = 0;
    double Value = 0;
};

class TGraphDat_Plot {
public:
    TGraphDat_Plot();
    ~TGraphDat_Plot();

    // Draws the pairs (any order; those outside the month-widened date range are left out) with
    // the options of GraphDat, whose origin, date range and value range the caller has set, and
    // merges the graph into Zb2D_Parent; every item lands on the layer Main_Layer_Name. True when
    // a graph was drawn; false leaves Zb2D_Parent as it was.
    bool Process(const std::vector<TDate_Value>& Time_Stream, TGraphDat GraphDat, Zb2D_Object& Zb2D_Parent,
                 const std::string& Main_Layer_Name);

    // The graph's own document while it is drawn.
    std::unique_ptr<Zb2D_Object> Zb2D;
    // Frame height in diagram units, from the last Process.
    double Graph_Height = 0;
};

// Appends Source to Target (layers merged by name) and leaves Source empty, so freeing it
// frees only its own surface; answers the append's result.
bool Move_Diagram_Into(Zb2D_Object& Target, Zb2D_Object& Source);

// Whether the LABELING_INTERVAL value selects the month (1-12) for labels and dividers.
bool Production_Month_Labelled(int Labeling_Interval, int Month);
