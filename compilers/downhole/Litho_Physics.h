#pragma once
// The lithophysical model and the lithology prediction from two point-data tracks.
//
// TLitho_Physics (section LITHOPHYSICS) pairs the samples of P1_TRACK and P2_TRACK whose depths
// differ by less than 0.01 inside every logged lithology interval, keeps the pairs in a scratch
// file of the private temporary folder, and builds a 100 x 100 grid over the two value ranges in
// which each node holds the lithology type seen there most often (a tie keeps the type whose
// name sorts first; untouched nodes take the nearest typed node in index distance). The grid is
// saved to OUTPUT_GRID; the cross-plot (model cells, samples, legend, two axes) goes into Zb2D
// and the accuracy report into Ledger.
//
// lithophysical_predictor (section LITHOPREDICT) applies INPUT_GRID to the same two tracks of
// every enabled borehole and rewrites, in one transaction, the lithology of the boreholes it
// predicted something for: INTERVAL-thick intervals from depth 0, each taking the type of the
// first pair deeper than its top and not deeper than its bottom, merged where equal. Boreholes
// without a prediction keep their lithology; the positions of the rewritten rows are
// recomputed afterwards. INTERVAL must be positive.
//
// Main thread only.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TSuperGrid;
class TVN_Grid;
class Zb2D_Object;

// A lithology type shown in legends, as the lithology commands draw it.
struct TLith_Type {
    int Id = 0;
    std::string Name;
    std::int32_t Background = 0, Foreground = 0;
    int Pattern = 0, Pattern_Thick = 1;
    double Pattern_Size = 0;
};
// The lithology types shown in legends, in order of Name.
std::vector<TLith_Type> Legend_Lithology_Types();
// One borehole's samples of a point track (default data filter): depths and values; false when
// the read fails.
bool Read_PData_Samples(const std::string& Borehole, int Track, std::vector<double>& Depths,
                        std::vector<double>& Values);

// One scratch record: 8 + 8 + 4 bytes padded to 24.
struct TLitho_Pair {
    double P1 = 0;
    double P2 = 0;
    std::int32_t Type = 0;
    std::int32_t Padding = 0;
};
static_assert(sizeof(TLitho_Pair) == 24);

// The pairs (i, j) of samples whose depths differ by less than 0.01, P1 samples outside.
std::vector<std::pair<int, int>> Litho_Depth_Matches(const std::vector<double>& P1_Depths,
                                                     const std::vector<double>& P2_Depths);

// Every node below 0 takes the value of the nearest node holding 0 or more (index distance,
// columns outside, rows inside, the first nearest wins); filled nodes never serve as sources; 0
// when no node holds a type.
void Fill_Litho_Model_Gaps(TVN_Grid& Model);

// The side of the sample squares for SYMBOL_SIZE (0, 1, 2: 0.5, 1, 2 % of the diagonal; 3:
// Other_Size %); Known false (and 0) for any other value.
double Litho_Symbol_Size(int Symbol_Size, double Other_Size, double Diagonal, bool& Known);

// The interval rows of one borehole: for top = 0, Interval, ... while Total_Depth > top, the
// first record (depth, type) with top < depth <= top + Interval gives the interval its type.
struct TLitho_Interval {
    double Top = 0, Bottom = 0;
    int Type = 0;
};
std::vector<TLitho_Interval> Litho_Prediction_Intervals(const std::vector<std::pair<double, int>>& Records,
                                                        double Interval, double Total_Depth);

class TLitho_Physics {
public:
    // Reads the LITHOPHYSICS options.
    TLitho_Physics();

    // False when no pair was found, the value ranges are empty or the grid could not be saved;
    // nothing is drawn then.
    bool Process();

    Zb2D_Object* Zb2D = nullptr;
    TSuperGrid* Ledger = nullptr;

    std::string P1_Track, P2_Track;
    int Symbol_Size = 0;
    double Other_Size = 0;
    double Pattern_Density = 0;
    double Width = 0, Height = 0;
    std::string Output_Grid;
    bool Show_Points = false, Show_Model = false, Include_Patterns = false, Include_Borders = false;
};

class lithophysical_predictor {
public:
    // False when INTERVAL is not positive, the grid cannot be loaded or a borehole's samples
    // cannot be read; nothing is rewritten then.
    bool Predict();
};

bool Run_Lithophysical_Predictor();
