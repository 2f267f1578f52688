#pragma once
// The colour bands that the table editor's palette commands write into a colour-fill table
// (MinValue, MaxValue, Color), built without a window: a single range cut into equal bands or
// hyperbolic steps, up to ten ranges of the colour table maker (settings COLOR_TABLE_MAKER
// INCLUDE_nn, MIN_nn, MAX_nn, INCREMENTS_nn, MIN_COLOR_nn, MAX_COLOR_nn, nn = 01 .. 10), or one
// narrow band per lithology and stratigraphy type. Write_Palette replaces a table's records by
// the bands in one transaction: a failure half way leaves the table as it was. Main thread.

#include "core/TypeDefs.h"
#include "symbols/ColorFill.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class TCustomMiscTable;

struct TPalette_Band {
    double MinValue = 0, MaxValue = 0;
    TColor Color = 0;
};
using TPalette_Bands = std::vector<TPalette_Band>;

// Equal bands from the smaller to the larger end (a negative increment runs from the larger
// down). An increment larger than the range is cut to it; the first band is always there, a
// last part narrower than one increment gets none. A zero or non-finite increment gives none.
std::vector<std::pair<double, double>> Single_Range_Steps(double Minimum, double Maximum, double Increment);

// What the palette window supplies.
struct TSingle_Range {
    double Minimum = 0, Maximum = 0, Increment = 0;
    bool Hyperbolic = false;
    double Threshold = 0;
    int Scheme = 0;  // 0 minimum -> maximum colour, 1 minimum -> middle -> maximum
    TColor Min_Color = 0, Mid_Color = 0, Max_Color = 0;
    int Cycles = 1;
    bool Reverse = false;
};
// The bands of the single-range palette: hyperbolic steps are the colour scheme's intervals
// from its last to its first; equal steps take the scheme's colour at their middle. Reverse
// gives the same bands in the opposite order.
TPalette_Bands Single_Range_Palette(const TSingle_Range& Range);

// One range of the colour table maker.
struct TColor_Range {
    double Low = 0, High = 0;
    int Increments = 0;
    TColor Low_Color = 0, High_Color = 0;
};
// The included ranges of the settings, in order 01 .. 10.
std::vector<TColor_Range> Read_Color_Table_Maker_Ranges();
// Each range (ends swapped when Low > High) in Increments equal bands coloured between its low
// and high colour at the band's middle; bands thinner than 1e-7 are dropped. EArgumentException
// (nothing built) when a range has fewer than one increment.
TPalette_Bands Multi_Range_Bands(const std::vector<TColor_Range>& Ranges);

// One band GValue - 0.005 .. GValue + 0.005 (decimal arithmetic) per type, in its background
// colour: the lithology types, then the stratigraphy types, each in the given order.
TPalette_Bands Type_Bands(const std::vector<TColor_Type_Row>& Lithology, const std::vector<TColor_Type_Row>& Stratigraphy);

// The records of the open table are replaced by the bands, the first record current afterwards.
// Aborted is asked before each record: when it answers true, writing stops and what was written
// stays. A failure rolls everything back (the table's old records are back) and is raised.
// True unless aborted.
bool Write_Palette(TCustomMiscTable& Table, const TPalette_Bands& Bands, const std::function<bool()>& Aborted = {});
