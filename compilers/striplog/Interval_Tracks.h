#pragma once
// The interval-data bar tracks of a strip log: I-data (table "Interval") and T-data (table
// "TmInterval") as one horizontal bar per sampled interval, its length scaled by the value
// (automatic decade-snapped, manual, bar-graph scale table or uniform) and its fill by the
// track's scheme (none, one colour, cold to hot, pattern, colour table). Samples come from the
// data handler for the engine's current borehole with the track's value filter.

#include "compilers/common/L2_Vars.h"

class TBorePlot2D;

// The depths a sample is drawn over: a zero-thickness sample is centred on its depth with the
// replacement thickness, or skipped (false) when zeds are omitted.
bool Zed_Interval(const TMisc& Misc, double& top, double& base);

// Draws I-data (Time_Data false) or T-data bar track n.
void Plot_Interval_Bars(TBorePlot2D& Plot, int Track, bool Time_Data);
